/*
 * Finds synonyms by a round trip through the other language: an entry's translations are
 * translated back, and the entries reached are gathered, counted and ranked. SinonimosDeEntrada
 * does this for Sinonimos, MasSinonimos and MejorSinonimo, once each has opened a reader and read
 * the starting entry. MasSinonimos goes one leg further, from the synonyms to their own
 * translations. BuscarYGuardarMejorSinonimo writes the chosen position back into the entry, and
 * BuscarYContarEnLista does similar counting on a TDLLList.
 */
#include "wordbank32/Sinonimos.h"

#include <cstring>
#include <unordered_map>

#include "wordbank32/ListasDeSinonimos.h"
#include "wordbank32/Posiciones.h"

namespace parlino {
namespace {

// A record as it enters a counted gathering: its count starts at 0 (a user
// entry is read with the low byte of its record number there).
TRegistroPalabra SinCuenta(TRegistroPalabra r) {
  r.Repeticiones = 0;
  return r;
}

// The entries reached back from `traducciones`, gathered by position with
// their counts, until `limite` entries were added.
std::vector<TRegistroPalabra> Reunir(LectorDeEntradas& lector, bool ingles,
                                     const std::vector<TRegistroPalabra>& traducciones,
                                     std::int32_t limite, const OpcionesDeTraduccion& opciones,
                                     const TSearchOptions& restricciones) {
  ReunionPorPosicion reunidas;
  std::int32_t agregadas = 0;
  for (const TRegistroPalabra& traduccion : traducciones) {
    // The limit is tested between translations, not inside one, so the result can exceed it: with
    // a limit of 20 and 19 gathered, a translation that adds 5 leaves 24.
    if (agregadas >= limite) break;
    for (const TRegistroPalabra& vuelta :
         TraduccionesDeEntrada(lector, !ingles, traduccion, opciones, restricciones)) {
      if (reunidas.Insertar(SinCuenta(vuelta))) ++agregadas;
    }
  }
  return reunidas.Items();
}

std::vector<TRegistroPalabra> SinonimosDeEntrada(LectorDeEntradas& lector, bool ingles,
                                                 const TRegistroPalabra& entrada,
                                                 std::int32_t limite,
                                                 const OpcionesDeTraduccion& opciones,
                                                 const TSearchOptions& restricciones) {
  const std::vector<TRegistroPalabra> traducciones =
      TraduccionesDeEntrada(lector, ingles, entrada, opciones, restricciones);
  if (traducciones.empty()) return {};
  OpcionesDeTraduccion deVuelta = opciones;
  // First-only narrows the way out, not the way back; otherwise each translation could return just
  // one entry, often the starting one.
  deVuelta.soloPrimera = false;
  std::vector<TRegistroPalabra> reunidas =
      Reunir(lector, ingles, traducciones, limite, deVuelta, restricciones);
  // Done before ranking, so Spanish entries of another part of speech take no place in it. English
  // results keep their mixed parts.
  if (!ingles) {
    std::erase_if(reunidas, [&](const TRegistroPalabra& r) {
      return r.ParteDeLaOracion != entrada.ParteDeLaOracion;
    });
  }
  return ClasificarPorRepeticiones(reunidas);
}

}  // namespace

std::vector<TRegistroPalabra> Sinonimos(const TArchivosDiccionario& contexto, bool ingles,
                                        std::int32_t posicion, std::int32_t limite,
                                        const OpcionesDeTraduccion& opciones,
                                        const TSearchOptions& restricciones) {
  LectorDeEntradas lector(contexto);
  TRegistroPalabra entrada;
  // An unreadable entry gives the same empty list as one without translations; MasSinonimos tells
  // the two apart with nullopt.
  if (!lector.Leer(ingles, posicion, entrada)) return {};
  return SinonimosDeEntrada(lector, ingles, entrada, limite, opciones, restricciones);
}

std::optional<ResultadoDeMasSinonimos> MasSinonimos(const TArchivosDiccionario& contexto,
                                                    bool ingles, std::int32_t posicion,
                                                    std::uint8_t parte, bool grande,
                                                    const OpcionesDeTraduccion& opciones,
                                                    const TSearchOptions& restricciones) {
  LectorDeEntradas lector(contexto);
  TRegistroPalabra entrada;
  if (!lector.Leer(ingles, posicion, entrada)) return std::nullopt;
  const std::int32_t limite = grande ? kLimiteGrande : kLimiteCorto;
  OpcionesDeTraduccion todas = opciones;
  // Set before the synonyms are sought, so here even the entry's own translations are all
  // followed, whatever the caller asked.
  todas.soloPrimera = false;
  std::vector<TRegistroPalabra> sinonimos =
      SinonimosDeEntrada(lector, ingles, entrada, limite, todas, restricciones);

  // The words in the order first reached, each with its count; found by
  // position as BuscarYContarEnLista finds them, through an index.
  std::vector<TRegistroPalabra> reunidas;
  std::unordered_map<std::int32_t, std::size_t> indice;
  std::int32_t repetidas = 0;
  // Checked before each word is handled, so unlike Reunir this gathering never passes the limit: a
  // short search holds at most 20 words.
  const auto lleno = [&] {
    return repetidas >= limite || static_cast<std::int64_t>(reunidas.size()) >= limite;
  };
  for (const TRegistroPalabra& sinonimo : sinonimos) {
    if (lleno()) break;
    // Synonyms of another part of speech are not translated further, but they remain in the
    // returned list.
    if (sinonimo.ParteDeLaOracion != parte) continue;
    for (const TRegistroPalabra& traduccion :
         TraduccionesDeEntrada(lector, ingles, sinonimo, todas, restricciones)) {
      if (lleno()) break;
      // The index stores a place in the vector, not a pointer, because push_back may move the
      // records. For a position already known, try_emplace keeps the old place and ignores the new
      // size.
      const auto [lugar, nueva] = indice.try_emplace(traduccion.Posicion, reunidas.size());
      if (nueva) {
        reunidas.push_back(SinCuenta(traduccion));
        continue;
      }
      TRegistroPalabra& repetida = reunidas[lugar->second];
      // Counts words that came back, not the returns: a word reached three times ends with
      // Repeticiones 2 but raises repetidas once, on its second arrival.
      if (repetida.Repeticiones == 0) ++repetidas;
      ++repetida.Repeticiones;
    }
  }
  std::vector<TRegistroPalabra> otras = ClasificarPorRepeticiones(reunidas);
  ResultadoDeMasSinonimos resultado;
  // The synonyms share the entry's language and the gathered words have the other one, so the flag
  // decides which list goes where. Moving is possible only now that the loop over sinonimos has
  // ended.
  resultado.espanoles = ingles ? std::move(otras) : std::move(sinonimos);
  resultado.ingleses = ingles ? std::move(sinonimos) : std::move(otras);
  return resultado;
}

std::int32_t MejorSinonimo(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                           bool agregadasPrimero, const TSearchOptions& restricciones) {
  LectorDeEntradas lector(contexto);
  TRegistroPalabra entrada;
  if (!lector.Leer(ingles, posicion, entrada)) return 0;
  OpcionesDeTraduccion opciones;
  opciones.agregadasPrimero = agregadasPrimero;
  opciones.tipoDeFiltro = -1;
  const std::vector<TRegistroPalabra> sinonimos =
      SinonimosDeEntrada(lector, ingles, entrada, kLimiteGrande, opciones, restricciones);
  // A lone synonym gives 0 even when its headword differs from the entry's.
  if (sinonimos.size() < 2) return 0;
  // The entry often comes back as its own synonym. For "casa", a ranking of "casa", "hogar" gives
  // the position of "hogar"; with "hogar" first, that one is taken directly. Only the first place
  // is compared.
  const bool mismaPalabra =
      std::strncmp(sinonimos[0].Palabra, entrada.Palabra, sizeof entrada.Palabra) == 0;
  return mismaPalabra ? sinonimos[1].Posicion : sinonimos[0].Posicion;
}

void BuscarYGuardarMejorSinonimo(const TArchivosDiccionario& contexto, bool ingles,
                                 std::int32_t posicion, bool agregadasPrimero,
                                 const TSearchOptions& restricciones) {
  try {
    const std::int32_t mejor =
        MejorSinonimo(contexto, ingles, posicion, agregadasPrimero, restricciones);
    TRegistroPalabra entrada;
    // The entry is read after the search and just before the write, so its other fields go back as
    // they were read. A result of 0 is stored too and replaces an earlier synonym.
    if (!LeerPosicion(contexto, ingles, posicion, entrada)) return;
    entrada.MejorSinonimo = mejor;
    GuardarPosicion(contexto, ingles, posicion, entrada);
  } catch (...) {
  }
}

std::int32_t BuscarYContarEnLista(TDLLList& lista, const TRegistroPalabra& registro, bool contar,
                                  std::int32_t& contador) {
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    // Integer lists hold bare positions with no count to raise, so `contar` and `contador` have no
    // effect on them.
    if (!lista.RecordItems()) {
      std::int32_t valor = 0;
      if (lista.GetInteger(i, valor) && valor == registro.Posicion) return i;
      continue;
    }
    TRegistroPalabra item;
    if (!lista.GetRecord(i, item) || item.Posicion != registro.Posicion) continue;
    // The item is a local copy, so the raised count reaches the list only through Replace. On the
    // first repeat Repeticiones goes from 0 to 1 and `contador` rises; on the next it goes to 2
    // and `contador` stays.
    if (contar) {
      if (item.Repeticiones == 0) ++contador;
      ++item.Repeticiones;
      lista.Replace(i, item);
    }
    return i;
  }
  return -1;
}

}  // namespace parlino
