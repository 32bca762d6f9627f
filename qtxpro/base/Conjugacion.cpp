/*
 * Turns the conjugation library's function pointers into calls that take and return C++ records
 * and strings. The wrappers test the library pointer they are about to call and give an empty,
 * false or default result when it is null. Conjugation starts from a dictionary entry, packed into
 * a request by PeticionDeVerbo or PeticionDeVerboIngles, and ends in a table of forms read with
 * FormaDeTabla. Deconjugation goes the other way, from a typed form to a block of word records,
 * with lookups the library makes through callbacks from DictionaryLibrary.
 */
#include "qtxpro/base/Conjugacion.h"

#include <cstring>

#include "common/DLLList.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino {
namespace {

// Texts the library writes with a capacity, in buffers one byte longer.
constexpr std::int32_t kCapacidadDeTexto = 255;
using TTextoDeSalida = std::array<char, kCapacidadDeTexto + 1>;

// The length is bounded by the buffer, so a text without a terminator yields at most all 256 bytes
// and is never read past the end.
std::string Texto(const TTextoDeSalida& texto) {
  return std::string(texto.data(), strnlen(texto.data(), texto.size()));
}

// A record is unfilled by its Posicion alone: every reader stops at the
// first -1, so the rest of an unfilled record is left as it is.
void PrepararBloque(TBloqueDeDesconjugacion& bloque) {
  // Every record is marked, not just the first, because the block may hold results of an earlier
  // call: if the library now fills three, the fourth must read as the end.
  for (TRegistroPalabra& r : bloque) r.Posicion = -1;
}

// Counts up to the first -1, or the whole block when it is full. The count is only right if
// PrepararBloque ran before the library filled the block.
std::size_t Llenos(const TBloqueDeDesconjugacion& bloque) {
  std::size_t n = 0;
  while (n < bloque.size() && bloque[n].Posicion != -1) ++n;
  return n;
}

std::uint8_t Byte(bool valor) { return valor ? 1 : 0; }

}  // namespace

// The request points at the text of `verbo` instead of copying it, so that text must stay alive
// and unchanged until the request has been used. Fields not set here, such as Formal or Negativo,
// keep their defaults until the caller changes them.
TPeticionDeConjugacion PeticionDeVerbo(const TRegistroPalabra& verbo, std::uint8_t tiempo) {
  TPeticionDeConjugacion p;
  p.Verbo = verbo.Palabra;
  p.Clase = verbo.Numero;
  p.Tiempo = tiempo;
  p.Rasgo7 = verbo.Rasgo7;
  p.Subcategoria = verbo.Subcategoria;
  p.Genero = verbo.Genero;
  p.VerboDeNuevo = verbo.Palabra;
  p.Atributos = {verbo.Rasgo1, verbo.Rasgo2, verbo.Rasgo3, verbo.Rasgo4};
  return p;
}

// Borrows the verb's text just as PeticionDeVerbo does. Persona and the Spanish translation fields
// stay at their defaults for the caller to fill.
TPeticionDeConjugacionInglesa PeticionDeVerboIngles(const TRegistroPalabra& verbo, std::uint8_t tiempo) {
  TPeticionDeConjugacionInglesa p;
  p.Verbo = verbo.Palabra;
  p.Posicion = verbo.Posicion;
  p.Tiempo = tiempo;
  p.RasgoIngles1 = verbo.RasgoIngles1;
  p.RasgoIngles3 = verbo.RasgoIngles3;
  return p;
}

// The table is one run of fixed-width cells, so person 2 starts at byte 2 * kBytesPorFormaVerbal.
// The length stops at the cell's end, which keeps a form that fills its cell from running into the
// next; a person outside the table gives an empty text.
std::string FormaDeTabla(const TTablaDeFormas& tabla, std::size_t persona) {
  if (persona >= kFormasVerbales) return {};
  const char* texto = tabla.data() + persona * kBytesPorFormaVerbal;
  return std::string(texto, strnlen(texto, kBytesPorFormaVerbal));
}

std::size_t DesconjugarIngles(TArchivosDiccionario* contexto, const char* palabra,
                              TBloqueDeDesconjugacion& bloque, bool agregadasPrimero,
                              TResumenDesconjugacionInglesa* resumen) {
  PrepararBloque(bloque);
  TResumenDesconjugacionInglesa propio;
  // The library writes its summary through pointers, so a local record takes it when the caller
  // wants none. It is reset before the checks below, so an early return leaves no values from a
  // previous call.
  TResumenDesconjugacionInglesa& r = resumen != nullptr ? *resumen : propio;
  r = {};
  if (contexto == nullptr || palabra == nullptr ||
      ConjugationLibrary.DLLDesconjugarIngles == nullptr) {
    return 0;
  }
  std::uint8_t reservado = 0;
  // The lookup passed here is BuscarPalabra, unlike in DesconjugarEspanol. The two library
  // functions also take their callbacks in different orders.
  ConjugationLibrary.DLLDesconjugarIngles(
      contexto, palabra, bloque.data(), &r.Registros, &r.PrimerTiempo, &r.PrimeraPersona,
      &reservado, &r.FormasIrregulares, Byte(agregadasPrimero), DictionaryLibrary.BuscarPalabra,
      DictionaryLibrary.TerminarBusqueda, DictionaryLibrary.LeerPosicion);
  return Llenos(bloque);
}

std::size_t DesconjugarEspanol(TArchivosDiccionario* contexto, const char* palabra,
                               TBloqueDeDesconjugacion& bloque,
                               const TOpcionesDesconjugacionEspanola& o) {
  PrepararBloque(bloque);
  if (contexto == nullptr || palabra == nullptr ||
      ConjugationLibrary.DLLDesconjugarEspanol == nullptr) {
    return 0;
  }
  // The library remembers the entries of the infinitives it tries, most of
  // them words the dictionary lacks: the dictionary library's remembered
  // lookups are kept for the words the engine asks for again.
  ConjugationLibrary.DLLDesconjugarEspanol(
      contexto, palabra, bloque.data(), Byte(o.Encliticos), Byte(o.Procliticos),
      Byte(o.Pronominales), Byte(o.SinTildes), Byte(o.AgregadasPrimero), Byte(o.SoloPrimera),
      DictionaryLibrary.LeerPosicion, DictionaryLibrary.BuscarPalabraSinRecordar,
      DictionaryLibrary.TerminarBusqueda);
  return Llenos(bloque);
}

bool DebeProbarDesconjugar(TArchivosDiccionario* contexto, const char* palabra) {
  return contexto != nullptr && palabra != nullptr &&
         ConjugationLibrary.DLLDebeProbarDesconjugar != nullptr &&
         ConjugationLibrary.DLLDebeProbarDesconjugar(contexto, palabra);
}

// `clase` is left untouched when a check fails, so callers should read it only after a true
// result.
bool VerboDeLasTablas(TArchivosDiccionario* contexto, const char* infinitivo, std::uint8_t& clase) {
  return contexto != nullptr && infinitivo != nullptr &&
         ConjugationLibrary.DLLVerboDeLasTablas != nullptr &&
         ConjugationLibrary.DLLVerboDeLasTablas(contexto, infinitivo, &clase);
}

TFormasConjugadas Conjugar(TArchivosDiccionario* contexto, const TPeticionDeConjugacion& p) {
  TFormasConjugadas formas;
  if (contexto == nullptr || ConjugationLibrary.DLLConjugar == nullptr) return formas;
  // Zeroed buffers read as empty texts if the library writes nothing to them.
  TTextoDeSalida gerundio{};
  TTextoDeSalida participio{};
  ConjugationLibrary.DLLConjugar(
      contexto, p.Verbo != nullptr ? p.Verbo : "", p.Clase, p.Tiempo, p.Rasgo7, p.Subcategoria, 0,
      p.Genero, formas.Tabla.data(), 0, Byte(p.Formal), Byte(p.Interrogativo), Byte(p.Negativo),
      Byte(p.ParaMostrar), Byte(p.ConOnes), p.ClaseDeComplemento,
      p.VerboDeNuevo != nullptr ? p.VerboDeNuevo : "", p.Atributos[0], p.Atributos[1],
      p.Atributos[2], p.Atributos[3], gerundio.data(), kCapacidadDeTexto, participio.data(),
      kCapacidadDeTexto, DictionaryLibrary.Femenizar, DictionaryLibrary.Pluralizar);
  formas.Gerundio = Texto(gerundio);
  formas.Participio = Texto(participio);
  return formas;
}

TFormasConjugadas ConjugarIngles(TArchivosDiccionario* contexto,
                                 const TPeticionDeConjugacionInglesa& p) {
  TFormasConjugadas formas;
  if (contexto == nullptr || ConjugationLibrary.DLLConjugarIngles == nullptr) return formas;
  TTextoDeSalida gerundio{};
  TTextoDeSalida participio{};
  // SubcategoriaEspanola is passed in two places, on either side of the table. Null texts go in as
  // "", so the library never receives a null verb or translation.
  ConjugationLibrary.DLLConjugarIngles(contexto, p.Verbo != nullptr ? p.Verbo : "", p.Posicion,
                                       p.Tiempo, p.RasgoIngles1, p.RasgoIngles3,
                                       p.SubcategoriaEspanola, formas.Tabla.data(),
                                       p.SubcategoriaEspanola,
                                       p.TraduccionEspanola != nullptr ? p.TraduccionEspanola : "",
                                       0, Byte(p.Formal),
                                       Byte(p.Interrogativo), Byte(p.Negativo), 0, gerundio.data(),
                                       kCapacidadDeTexto, participio.data(), kCapacidadDeTexto);
  formas.Gerundio = Texto(gerundio);
  formas.Participio = Texto(participio);
  return formas;
}

// Produces the single form for p.Persona and p.Tiempo, with and without its subject, where
// ConjugarIngles fills a whole table.
TFormaInglesa ConjugarFormaInglesa(TArchivosDiccionario* contexto,
                                   const TPeticionDeConjugacionInglesa& p) {
  TFormaInglesa forma;
  if (contexto == nullptr || ConjugationLibrary.DLLConjIng == nullptr) return forma;
  TTextoDeSalida conSujeto{};
  TTextoDeSalida sola{};
  TTextoDeSalida trabajo1{};
  TTextoDeSalida trabajo2{};
  // The two work buffers are only lent to the library; their contents are dropped after the call.
  ConjugationLibrary.DLLConjIng(contexto, p.Verbo != nullptr ? p.Verbo : "", p.Persona, p.Tiempo,
                                p.RasgoIngles1, p.Posicion, p.RasgoIngles3, 0, conSujeto.data(),
                                sola.data(), nullptr, 0, "", 0, trabajo1.data(), kCapacidadDeTexto,
                                trabajo2.data(), kCapacidadDeTexto, Byte(p.Formal),
                                Byte(p.Interrogativo), Byte(p.Negativo), 0);
  forma.ConSujeto = Texto(conSujeto);
  forma.Forma = Texto(sola);
  return forma;
}

// Both outputs are cleared first, so a false result always leaves them empty. One text of the two
// is enough for true, so a caller that needs both must test each.
bool DemeParticipioYPasado(TArchivosDiccionario* contexto, std::uint16_t codigo,
                           std::string& participio, std::string& pasado) {
  participio.clear();
  pasado.clear();
  if (contexto == nullptr || codigo == 0 || ConjugationLibrary.DemeParticipioYPasado == nullptr) {
    return false;
  }
  TTextoDeSalida p{};
  TTextoDeSalida q{};
  ConjugationLibrary.DemeParticipioYPasado(contexto, codigo, p.data(), q.data());
  participio = Texto(p);
  pasado = Texto(q);
  return !participio.empty() || !pasado.empty();
}

// Both library pointers are checked before the search, because a list that could be opened but not
// closed would never be released.
std::vector<TRegistroPalabra> BuscarConjugacion(TArchivosDiccionario* contexto,
                                                const char* palabra) {
  std::vector<TRegistroPalabra> formas;
  if (contexto == nullptr || palabra == nullptr ||
      ConjugationLibrary.DLLBuscarConjugacion == nullptr ||
      ConjugationLibrary.DLLTerminarBuscarConjugacion == nullptr) {
    return formas;
  }
  TDLLList* lista = ConjugationLibrary.DLLBuscarConjugacion(contexto, palabra);
  if (lista == nullptr) return formas;
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < lista->Count(); ++i) {
    // Records that cannot be read are skipped, so the result may be shorter than Count().
    if (lista->GetRecord(i, r)) formas.push_back(r);
  }
  // The records were copied into `formas` above, so the result stays valid once the library has
  // taken its list back.
  ConjugationLibrary.DLLTerminarBuscarConjugacion(&lista);
  return formas;
}

// Unpacks one packed integer into tense, person, clitics, number, gender and Spanish position; the
// record keeps its defaults when the library function is absent.
TDatosDeConjugacion DescompactarDatosConjugacion(std::int32_t valor) {
  TDatosDeConjugacion d;
  if (ConjugationLibrary.DescompactarDatosConjugacion == nullptr) return d;
  ConjugationLibrary.DescompactarDatosConjugacion(valor, &d.Tiempo, &d.Persona, &d.Clitico1,
                                                  &d.Clitico2, &d.Plural, &d.Femenino,
                                                  &d.PosicionEspanola);
  return d;
}

}  // namespace parlino
