/*
 * Builds the translations of one entry from two sources, the dictionary's own reference links and
 * the chains of links the user added, and puts them in listing order. SacarTraducciones looks for
 * a saved result first; without one, the list is built, grouped by level and then saved. Records
 * are read through a LectorDeEntradas, which lasts for one build and remembers failed reads as
 * well as good ones. The functions that want just the first translation take the same path with
 * soloPrimera set, so they go through the saved results too.
 */
#include "wordbank32/Traducciones.h"

#include <algorithm>
#include <unordered_set>

#include "wordbank32/CacheDeBusquedas.h"
#include "wordbank32/EnlacesDeTraduccion.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Restricciones.h"

namespace parlino {
namespace {

// Level n is bit n + 1 of TranslationLevels: level 2 tests bit 3 (value 8), and bit 0 stands for
// no level. The bound of 15 keeps the shift at 15 or less.
bool NivelPermitido(const TSearchOptions& restricciones, std::uint8_t nivel) {
  return nivel < 15 && (restricciones.TranslationLevels >> (nivel + 1) & 1) != 0;
}

// The same position number occurs in both languages, so English keys also carry bit 32: position 5
// gives 5 for Spanish and 4294967301 for English. The cast to unsigned stops a negative position
// from spreading its sign into that bit.
std::int64_t Clave(bool ingles, std::int32_t posicion) {
  return (ingles ? std::int64_t{1} << 32 : 0) | static_cast<std::uint32_t>(posicion);
}

// A list of translations that holds each entry once.
class ListaSinRepetir {
 public:
  ListaSinRepetir() = default;
  explicit ListaSinRepetir(std::vector<TRegistroPalabra> items) {
    for (const TRegistroPalabra& r : items) Agregar(r);
  }
  // The set decides and the first arrival keeps its place; the result tells the caller whether the
  // record was new. Just the position is compared, so one list must hold entries of a single
  // language.
  bool Agregar(const TRegistroPalabra& r) {
    if (!posiciones_.insert(r.Posicion).second) return false;
    items_.push_back(r);
    return true;
  }
  void Anadir(const std::vector<TRegistroPalabra>& otros) {
    for (const TRegistroPalabra& r : otros) Agregar(r);
  }
  bool Vacia() const { return items_.empty(); }
  // Moves the records out, so it can be called only on a list that is being given up.
  std::vector<TRegistroPalabra> Items() && { return std::move(items_); }

 private:
  std::vector<TRegistroPalabra> items_;
  std::unordered_set<std::int32_t> posiciones_;
};

// The entries of the dictionary's own links of a main entry: the links that
// follow its Traduccion and name it, those that pass the filter; when none
// passes, the first one read.
std::vector<TRegistroPalabra> TraduccionesDeReferencia(LectorDeEntradas& lector, bool ingles,
                                                       const TRegistroPalabra& entrada,
                                                       const OpcionesDeTraduccion& opciones,
                                                       const TSearchOptions& restricciones) {
  ListaSinRepetir lista;
  if (entrada.Traduccion < 1) return {};
  const TArchivosDiccionario& contexto = lector.Contexto();
  bool hayReserva = false;
  TRegistroPalabra reserva;
  TRegistroPalabra destino;
  for (const EnlaceDeReferencia& enlace :
       LeerEnlacesDeReferencia(contexto, ingles, entrada.Traduccion, kMaxEnlacesPorEntrada)) {
    // The links of one entry stand together from its Traduccion on, so the first link that names
    // another entry ends the run.
    if (enlace.Lado(ingles) != entrada.Posicion) break;
    // An unreadable target is passed over without ending the run, and it cannot become the
    // reserve.
    if (!lector.Leer(!ingles, enlace.Lado(!ingles), destino)) continue;
    if (!hayReserva) {
      reserva = destino;
      hayReserva = true;
    }
    const bool pasa = opciones.tipoDeFiltro == kTodasLasTraducciones ||
                      (NivelPermitido(restricciones, destino.Nivel) &&
                       CategoriaPermitidaEnDiccionariosInstalados(contexto, destino));
    // Agregar must come before the soloPrimera test: it does the adding, and only a target that
    // passed and was new ends the search.
    if (pasa && lista.Agregar(destino) && opciones.soloPrimera) break;
  }
  if (lista.Vacia() && hayReserva) lista.Agregar(reserva);
  return std::move(lista).Items();
}

}  // namespace

// Both counts are taken once here and serve the reader's whole life. The context is held by
// reference, so it must outlive the reader.
LectorDeEntradas::LectorDeEntradas(const TArchivosDiccionario& contexto)
    : contexto_(contexto),
      espanol_(RegistrosPrincipales(contexto, false)),
      ingles_(RegistrosPrincipales(contexto, true)) {}

bool LectorDeEntradas::Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro) {
  // The slot is made before the read and stays empty if the read fails, so a bad position is tried
  // once and later calls get the remembered failure.
  auto [lugar, nueva] = leidas_.try_emplace(Clave(ingles, posicion));
  if (nueva && LeerPosicion(contexto_, ingles, posicion, registro)) lugar->second = registro;
  if (!lugar->second) {
    // Clears whatever an earlier read left in the caller's record, which the loops here reuse from
    // link to link.
    registro = TRegistroPalabra{};
    return false;
  }
  registro = *lugar->second;
  return true;
}

std::vector<TRegistroPalabra> TraduccionesNuevas(LectorDeEntradas& lector, std::int32_t cabeza,
                                                 bool haciaIngles, bool soloPrimera,
                                                 const TSearchOptions& restricciones) {
  ListaSinRepetir lista;
  // The main count is that of the target language, since it is the target side of the link that
  // gets turned into a position.
  const std::int32_t principales = lector.Principales(haciaIngles);
  TRegistroPalabra destino;
  for (const EslabonDeCadena& eslabon : RecorrerCadena(lector.Contexto(), !haciaIngles, cabeza)) {
    if (eslabon.enlace.Borrado()) continue;
    const std::int32_t posicion = PosicionDelLado(eslabon.enlace, haciaIngles, principales);
    if (!lector.Leer(haciaIngles, posicion, destino)) continue;
    // The head is recognised by its link number, so it escapes the level test alone; a deleted or
    // unreadable head has already been skipped above.
    if (eslabon.numero != cabeza && !NivelPermitido(restricciones, destino.Nivel)) continue;
    if (lista.Agregar(destino) && soloPrimera) break;
  }
  return std::move(lista).Items();
}

std::vector<TRegistroPalabra> TraduccionesDeEntrada(LectorDeEntradas& lector, bool ingles,
                                                    const TRegistroPalabra& entrada,
                                                    const OpcionesDeTraduccion& opciones,
                                                    const TSearchOptions& restricciones) {
  const std::int32_t principales = lector.Principales(ingles);
  if (principales < 0 || entrada.Posicion < 1) return {};
  const bool soloPrimera = opciones.soloPrimera;
  // Main entries take positions 1 to principales and user entries follow: with 1000 main records,
  // 1000 is a main entry and 1001 a user entry.
  if (entrada.Posicion <= principales) {
    const std::int32_t cabeza = CadenaDeUsuario(lector.Contexto(), ingles, entrada, principales);
    std::vector<TRegistroPalabra> deUsuario;
    if (cabeza != 0) {
      deUsuario = TraduccionesNuevas(lector, cabeza, !ingles, soloPrimera, restricciones);
    }
    // With soloPrimera a user translation wins whatever agregadasPrimero says, and the dictionary
    // links are not read at all.
    if (soloPrimera && !deUsuario.empty()) return deUsuario;
    std::vector<TRegistroPalabra> principal =
        TraduccionesDeReferencia(lector, ingles, entrada, opciones, restricciones);
    // Only the chosen list is moved from; the other is still whole for the next line. An entry
    // present in both keeps its place from the list that goes first.
    ListaSinRepetir lista(opciones.agregadasPrimero ? std::move(deUsuario) : std::move(principal));
    lista.Anadir(opciones.agregadasPrimero ? principal : deUsuario);
    return std::move(lista).Items();
  }
  // A user entry: its first link, then the chain of the others.
  ListaSinRepetir lista;
  if (entrada.Traduccion > 0) {
    lista.Anadir(
        TraduccionesNuevas(lector, entrada.Traduccion, !ingles, soloPrimera, restricciones));
  }
  // The second chain is still read with soloPrimera when the first one gave nothing.
  if (entrada.TraduccionesDeUsuario != 0 && !(soloPrimera && !lista.Vacia())) {
    lista.Anadir(TraduccionesNuevas(lector, entrada.TraduccionesDeUsuario, !ingles, soloPrimera,
                                    restricciones));
  }
  return std::move(lista).Items();
}

namespace {

std::vector<TRegistroPalabra> SacarTraduccionesSinGuardar(const TArchivosDiccionario& contexto,
                                                          bool ingles, std::int32_t posicion,
                                                          const OpcionesDeTraduccion& opciones,
                                                          const TSearchOptions& restricciones) {
  LectorDeEntradas lector(contexto);
  TRegistroPalabra entrada;
  if (!lector.Leer(ingles, posicion, entrada)) return {};
  std::vector<TRegistroPalabra> construida =
      TraduccionesDeEntrada(lector, ingles, entrada, opciones, restricciones);
  if (opciones.soloPrimera || construida.size() < 2) return construida;
  // The first translation keeps the head whatever its level. Built levels 3, 5, 0, 9, 5 come out
  // as 3, 0, 5, 5: the 9 matches no pass and drops out.
  std::vector<TRegistroPalabra> ordenada{construida.front()};
  for (std::uint8_t nivel = 0; nivel <= kNivelMaximo; ++nivel) {
    for (std::size_t i = 1; i < construida.size(); ++i) {
      if (construida[i].Nivel == nivel) ordenada.push_back(construida[i]);
    }
  }
  return ordenada;
}

}  // namespace

std::vector<TRegistroPalabra> SacarTraducciones(const TArchivosDiccionario& contexto, bool ingles,
                                                std::int32_t posicion,
                                                const OpcionesDeTraduccion& opciones,
                                                const TSearchOptions& restricciones) {
  if (auto guardadas =
          TraduccionesGuardadas(contexto, ingles, posicion, opciones, restricciones)) {
    return *std::move(guardadas);
  }
  std::vector<TRegistroPalabra> lista =
      SacarTraduccionesSinGuardar(contexto, ingles, posicion, opciones, restricciones);
  // An empty list is handed over for saving too; an exception during the build skips this step.
  GuardarTraducciones(contexto, ingles, posicion, opciones, restricciones, lista);
  return lista;
}

bool PrimeraTraduccion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                       const TSearchOptions& restricciones, std::int32_t tipoDeFiltro,
                       TRegistroPalabra& traduccion) {
  traduccion = TRegistroPalabra{};
  OpcionesDeTraduccion opciones;
  // agregadasPrimero can stay false, because soloPrimera alone already puts the user's chain of a
  // main entry first.
  opciones.soloPrimera = true;
  opciones.tipoDeFiltro = tipoDeFiltro;
  const std::vector<TRegistroPalabra> lista =
      SacarTraducciones(contexto, ingles, posicion, opciones, restricciones);
  if (lista.empty()) return false;
  traduccion = lista.front();
  return true;
}

std::int32_t ObtenerNumeroPrimeraTraduccion(const TArchivosDiccionario& contexto, bool ingles,
                                            std::int32_t posicion,
                                            const TSearchOptions& restricciones,
                                            std::int32_t tipoDeFiltro) {
  // Turns an exception into 0, which cannot be mistaken for an entry because positions start at 1.
  try {
    TRegistroPalabra traduccion;
    return PrimeraTraduccion(contexto, ingles, posicion, restricciones, tipoDeFiltro, traduccion)
               ? traduccion.Posicion
               : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace parlino
