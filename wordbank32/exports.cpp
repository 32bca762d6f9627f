// The C-linkage entry points of libwordbank32.so.
#include "wordbank32/exports.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "wordbank32/ArchivoDeInformacion.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/CacheDeBusquedas.h"
#include "wordbank32/FrasesIdiomaticas.h"
#include "wordbank32/PalabrasDeUsuario.h"
#include "wordbank32/PluralesYFemeninos.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/Sinonimos.h"
#include "wordbank32/Traducciones.h"

namespace {

using parlino::GuardaDeBusqueda;
using parlino::OpcionesDeBusqueda;
using parlino::TArchivosDiccionario;
using parlino::TControlDeBusqueda;
using parlino::TDLLList;
using parlino::TInformacionBaseDeDatos;
using parlino::TRegistroPalabra;
using parlino::TSearchOptions;

// Building a string_view from a null pointer is undefined, so a null text becomes an empty one
// before it reaches the library.
std::string_view Texto(const char* texto) { return texto != nullptr ? texto : ""; }

// A copy of the caller's restrictions, or the library's defaults for none.
// The copy's texts end within their fields whatever the caller left there.
TSearchOptions Restricciones(const TSearchOptions* restricciones) {
  // Null means the default restrictions for the calls that go through here, not a search without
  // restrictions.
  if (restricciones == nullptr) return parlino::RestriccionesPorDefecto();
  // The work is done on a copy because the caller's record is const and must stay as it was.
  TSearchOptions copia = *restricciones;
  for (parlino::TTextoCorto50* texto :
       {&copia.WildcardStartWith, &copia.WildcardContain, &copia.WildcardFinishWith}) {
    // Ends the text at index kMaximo, so at most kMaximo characters count even when the caller
    // filled the field without a terminator.
    texto->Datos[parlino::TTextoCorto50::kMaximo] = '\0';
  }
  return copia;
}

// Writes through a record "by pointer reference"; false when there is none.
bool Devolver(TRegistroPalabra** destino, const TRegistroPalabra& registro) {
  // Both levels of the pointer may be null. The false lets an entry point report failure when
  // there was nowhere to write the record.
  if (destino == nullptr || *destino == nullptr) return false;
  // Copies the record byte for byte, so the caller's storage must have room for a whole
  // TRegistroPalabra.
  std::memcpy(static_cast<void*>(*destino), &registro, sizeof registro);
  return true;
}

// Counterpart of Devolver for the failure paths: it zeroes the record, does nothing when either
// pointer is null and cannot throw, so the catch blocks can call it.
void Limpiar(TRegistroPalabra** destino) {
  if (destino != nullptr && *destino != nullptr) {
    // The size is taken from the record itself, two levels down, not from the pointer to it.
    std::memset(static_cast<void*>(*destino), 0, sizeof **destino);
  }
}

// The empty list a failed search gives; null only when even that cannot be
// had.
TDLLList* ListaVacia(bool ordenadaPorPosicion) {
  try {
    // Ownership passes to the caller, who gives the list back through TerminarBusqueda.
    return parlino::NuevaListaDeBusqueda(ordenadaPorPosicion).release();
  } catch (...) {
    return nullptr;
  }
}

// The packed record and the result are copied through buffers of our own, so
// a failure never leaves the caller's record half written.
template <std::size_t kBytes, typename Desempacar>
bool Descomprimir(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                  TRegistroPalabra* registro, Desempacar desempacar) {
  // Without a target there is nothing to clear or fill, so this is settled before anything else.
  if (registro == nullptr) return false;
  try {
    bool ok = false;
    TRegistroPalabra resultado{};
    if (contexto != nullptr && empacado != nullptr) {
      // The copy has exactly the size of the packed format, kBytes, and the caller's pointer must
      // have that many readable bytes behind it.
      std::array<std::uint8_t, kBytes> copia{};
      std::memcpy(copia.data(), empacado, kBytes);
      ok = desempacar(*contexto, std::span<const std::uint8_t, kBytes>(copia), resultado, nullptr);
    }
    // Runs on failure as well: with a null context or null packed data the caller gets the blank
    // record together with false, not its old contents.
    std::memcpy(static_cast<void*>(registro), &resultado, sizeof resultado);
    return ok;
  } catch (...) {
    // After an exception the record is zeroed, so a caller that overlooks the false still does not
    // read stale data.
    std::memset(static_cast<void*>(registro), 0, sizeof *registro);
    return false;
  }
}

// A new list of the library holding `items` in their order, whose sort key
// then stays what the list's kind says (2: most found first).
TDLLList* NuevaLista(const std::vector<TRegistroPalabra>& items, std::uint8_t sortKey) {
  // The flags after the key are, in order, no counting of repeats, items that are not plain
  // integers, and no duplicates. The unique_ptr frees the list if adding the records throws.
  auto lista = std::make_unique<TDLLList>(sortKey, true, false, true);
  // Sorted is off while the records go in, because they already come in the order the list must
  // keep.
  lista->Sorted = false;
  lista->AgregarRegistros(items.data(), static_cast<std::int32_t>(items.size()));
  // Key 0 leaves the list marked unsorted and key 2 marks it sorted; this sets a flag and moves no
  // records.
  lista->Sorted = sortKey != 0;
  return lista.release();
}

// The empty list a failed translation or synonym call gives.
TDLLList* ListaVaciaDeTraducciones(std::uint8_t sortKey) {
  try {
    // Same flags as in NuevaLista, so a failed call gives a list of the same kind as a successful
    // one, just without items.
    return new TDLLList(sortKey, true, false, true);
  } catch (...) {
    return nullptr;
  }
}

// The position an entry argument names: item `index` of `list` (a negative
// index names its first item), or `index` itself without a list. 0 when the
// list has no such item.
std::int32_t PosicionNombrada(const TDLLList* list, std::int32_t index) {
  // Without a list the index is already a position and goes through unchecked, zero and negative
  // values included.
  if (list == nullptr) return index;
  TRegistroPalabra item;
  // Indexes count from 0: index 3 names the fourth item and -1 is read as 0.
  return list->GetRecord(index < 0 ? 0 : index, item) ? item.Posicion : 0;
}

bool Liberar(TDLLList** list) {
  // Having nothing to free counts as success, and so does a pointer that is already null, since
  // deleting null does nothing.
  if (list == nullptr) return true;
  // The caller's pointer is cleared before the delete, so a second call with the same variable
  // finds null and does not free the list twice.
  TDLLList* lista = *list;
  *list = nullptr;
  delete lista;
  return true;
}

std::int32_t Meter(TArchivosDiccionario* contexto, bool english, TRegistroPalabra** record,
                   std::int32_t mainPosition) {
  try {
    if (contexto == nullptr || record == nullptr || *record == nullptr) return 0;
    TRegistroPalabra copia;
    // The library works on a copy, so the caller's record keeps its contents whatever happens
    // while the entry is stored.
    std::memcpy(static_cast<void*>(&copia), *record, sizeof copia);
    // The result goes back to the caller unchanged; 0 is also what null arguments and exceptions
    // give.
    return parlino::MeterAcepcion(*contexto, english, copia, mainPosition);
  } catch (...) {
    return 0;
  }
}

// Writes `forma` back into the caller's text, within the room it has.
void Devolver(char* text, std::size_t largoOriginal, const std::string& forma) {
  // The caller's buffer must have room for its original text, kEspacioParaFormas more characters
  // and the terminator. For a text of 3 characters, a form longer than 3 + kEspacioParaFormas is
  // cut there.
  const std::size_t largo = std::min(forma.size(), largoOriginal + parlino::kEspacioParaFormas);
  std::memcpy(text, forma.data(), largo);
  text[largo] = '\0';
}

// Writes a candidate headword into the caller's buffer of 51 bytes.
void DevolverPalabra(char* destino, const std::string& palabra) {
  // A longer candidate is cut to kMaxCaracteresPalabra characters, which puts the terminator at
  // that index at the furthest.
  const std::size_t largo = std::min(palabra.size(), parlino::kMaxCaracteresPalabra);
  std::memmove(destino, palabra.data(), largo);
  destino[largo] = '\0';
}

}  // namespace

extern "C" {

// Zeroes the record behind the pointer; a null at either level is accepted and does nothing.
void InicializarRegistroPalabra(TRegistroPalabra** registro) { Limpiar(registro); }

bool DLLDescomprimirRegistroEspanol(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                    TRegistroPalabra* registro) {
  // The first template argument fixes how many bytes are read from empacado, so it must belong to
  // the same language as the unpacking function beside it.
  return Descomprimir<parlino::kBytesEmpacadoEspanol>(contexto, empacado, registro,
                                                      parlino::DesempacarRegistroEspanol);
}

bool DLLDescomprimirRegistroIngles(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                   TRegistroPalabra* registro) {
  // English records have their own packed size, so a Spanish packed record must not be passed
  // here.
  return Descomprimir<parlino::kBytesEmpacadoIngles>(contexto, empacado, registro,
                                                     parlino::DesempacarRegistroIngles);
}

// --- Entries by position -------------------------------------------------

bool LeerPosicion(TArchivosDiccionario* contexto, bool english, std::int32_t position,
                  TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    // A null context skips the read but not the writing below, so the caller's record is still
    // replaced by a fresh one.
    const bool ok =
        contexto != nullptr && parlino::LeerPosicion(*contexto, english, position, leido);
    // Devolver stands first on purpose: with the operands swapped, a failed read would skip the
    // copy and leave the caller's old record in place.
    return Devolver(record, leido) && ok;
  } catch (...) {
    Limpiar(record);
    return false;
  }
}

bool GuardarPosicion(TArchivosDiccionario* contexto, bool english, std::int32_t position,
                     const TRegistroPalabra* record) {
  try {
    // The null checks must come first, as both pointers are dereferenced in the call that follows.
    return contexto != nullptr && record != nullptr &&
           parlino::GuardarPosicion(*contexto, english, position, *record);
  } catch (...) {
    return false;
  }
}

std::int32_t LeerPosiciones(TArchivosDiccionario* contexto, bool english, std::int32_t first,
                            std::int32_t count, std::uint8_t** block) {
  // Without somewhere to put the block there would be no way to release it, so nothing is read.
  if (block == nullptr) return 0;
  *block = nullptr;
  try {
    if (contexto == nullptr) return 0;
    std::int32_t leidos = 0;
    *block = parlino::LeerBloqueDePosiciones(*contexto, english, first, count, leidos);
    // Returns the number of positions actually read, as reported by the library, and 0 whenever
    // there is no block.
    return *block != nullptr ? leidos : 0;
  } catch (...) {
    *block = nullptr;
    return 0;
  }
}

void TerminarPosiciones(std::uint8_t* block) {
  try {
    // Blocks from LeerPosiciones must come back through here, because the library that allocated
    // them also knows how to release them.
    parlino::LiberarBloqueDePosiciones(block);
  } catch (...) {
  }
}

void ObtenerRegistroDePosiciones(TArchivosDiccionario* contexto, bool english,
                                 const std::uint8_t* block, std::int32_t position,
                                 std::int32_t first, std::int32_t count,
                                 TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    // The block carries no length of its own, so first and count must be the ones it was read
    // with. With a null context the block is not looked at and the caller gets a fresh record.
    if (contexto != nullptr) {
      parlino::ObtenerRegistroDePosiciones(*contexto, english, block, position, first, count,
                                           leido);
    }
    Devolver(record, leido);
  } catch (...) {
    Limpiar(record);
  }
}

bool LeerPosicionDeAgregadas(TArchivosDiccionario* contexto, bool english, std::int32_t n,
                             TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    const bool ok =
        contexto != nullptr && parlino::LeerPosicionDeAgregadas(*contexto, english, n, leido);
    // As in LeerPosicion, the record is written even when the read failed, so the result has to be
    // checked before the record is used.
    return Devolver(record, leido) && ok;
  } catch (...) {
    Limpiar(record);
    return false;
  }
}

bool Rango(TArchivosDiccionario* contexto, const char* word, bool english, bool prefix,
           std::int32_t* first, std::int32_t* last) {
  // The library fills these locals, not the caller's variables, so a half-finished search cannot
  // leave one new bound beside an old one.
  std::int32_t primera = 1;
  std::int32_t ultima = 1;
  bool ok = false;
  try {
    ok = contexto != nullptr &&
         parlino::Rango(*contexto, Texto(word), english, prefix, primera, ultima);
  } catch (...) {
    ok = false;
  }
  // On failure both bounds go back to 1. That looks like a range holding the first entry alone, so
  // callers must rely on the returned bool and not on the bounds.
  if (!ok) primera = ultima = 1;
  // Either bound may be left out by passing null; the result is the same.
  if (first != nullptr) *first = primera;
  if (last != nullptr) *last = ultima;
  return ok;
}

bool ObtenerRegistroAuxiliar(TArchivosDiccionario* contexto, std::int32_t n,
                             std::uint8_t* record41) {
  try {
    if (contexto == nullptr || record41 == nullptr) return false;
    // The bytes are read into a local array and copied only on success, so a failure leaves
    // record41 untouched. The caller must supply kBytesRegistroAuxiliar bytes.
    std::array<std::uint8_t, parlino::kBytesRegistroAuxiliar> leido{};
    if (!parlino::ObtenerRegistroAuxiliar(*contexto, n, leido)) return false;
    std::memcpy(record41, leido.data(), leido.size());
    return true;
  } catch (...) {
    return false;
  }
}

// --- Searches ----------------------------------------------------------------

extern "C++" {
namespace {

// BuscarPalabra and BuscarPalabraSinRecordar, by the search they make.
template <auto Buscar>
TDLLList* BuscarPalabraCon(TArchivosDiccionario* contexto, bool english, const char* word,
                           bool prefijo, bool todasLasEntradas, std::int32_t tipoDeFiltro,
                           bool agregadasPrimero, bool binaria, TControlDeBusqueda* control,
                           const TSearchOptions* restrictions, std::int32_t maximo) {
  try {
    // No context, a refused guard and an exception all end in an empty list marked as ordered by
    // position, so the caller cannot tell them from a search without hits.
    if (contexto == nullptr) return ListaVacia(true);
    // The guard lives until the function returns and so covers the whole search. It needs the
    // context, hence the null check before it.
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(true);
    // Takes the place of the control when the caller passes none, so the search can count on
    // having one.
    TControlDeBusqueda propio;
    // The fields are filled by position and several neighbours are bools, so a swapped pair would
    // compile without complaint. The order must follow OpcionesDeBusqueda.
    const OpcionesDeBusqueda opciones{
        english, prefijo, todasLasEntradas, tipoDeFiltro, agregadasPrimero, binaria, maximo};
    // The caller owns the returned list and frees it through TerminarBusqueda.
    return Buscar(*contexto, Texto(word), opciones, control != nullptr ? *control : propio,
                  Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(true);
  }
}

}  // namespace
}  // extern "C++"

TDLLList* BuscarPalabra(TArchivosDiccionario* contexto, bool english, const char* word,
                        bool prefijo, bool todasLasEntradas, std::int32_t tipoDeFiltro,
                        bool agregadasPrimero, bool binaria, TControlDeBusqueda* control,
                        const TSearchOptions* restrictions, std::int32_t maximo) {
  // The template argument picks the search; null handling, guard and failure result are those of
  // BuscarPalabraCon.
  return BuscarPalabraCon<parlino::BuscarPalabra>(contexto, english, word, prefijo,
                                                  todasLasEntradas, tipoDeFiltro,
                                                  agregadasPrimero, binaria, control,
                                                  restrictions, maximo);
}

TDLLList* BuscarPalabraSinRecordar(TArchivosDiccionario* contexto, bool english, const char* word,
                                   bool prefijo, bool todasLasEntradas, std::int32_t tipoDeFiltro,
                                   bool agregadasPrimero, bool binaria, TControlDeBusqueda* control,
                                   const TSearchOptions* restrictions, std::int32_t maximo) {
  // Takes the same arguments and fails in the same way as BuscarPalabra; only the library search
  // behind it differs.
  return BuscarPalabraCon<parlino::BuscarPalabraSinRecordar>(contexto, english, word, prefijo,
                                                             todasLasEntradas, tipoDeFiltro,
                                                             agregadasPrimero, binaria, control,
                                                             restrictions, maximo);
}

TDLLList* BuscBin(TArchivosDiccionario* contexto, bool english, const char* word,
                  std::int32_t first, std::int32_t last, bool prefijo, bool todasLasEntradas,
                  std::int32_t tipoDeFiltro, bool binaria, TControlDeBusqueda* control,
                  const TSearchOptions* restrictions, std::int32_t maximo) {
  // Worked out before the try so that the catch can use it too. Only a prefix search that is not
  // binaria gives false; for the other three combinations the empty list is marked as ordered by
  // position.
  const bool ordenada = !prefijo || binaria;
  try {
    if (contexto == nullptr) return ListaVacia(ordenada);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(ordenada);
    TControlDeBusqueda propio;
    // The false is agregadasPrimero, which this call does not offer to its caller.
    const OpcionesDeBusqueda opciones{english, prefijo, todasLasEntradas, tipoDeFiltro, false,
                                      binaria, maximo};
    return parlino::BuscBin(*contexto, Texto(word), first, last, opciones,
                            control != nullptr ? *control : propio, Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(ordenada);
  }
}

TDLLList* BuscBinDesde(TArchivosDiccionario* contexto, bool english, const char* word,
                       std::int32_t start, bool prefijo, std::int32_t tipoDeFiltro,
                       bool withUserEntries, bool binaria, const TSearchOptions* restrictions) {
  try {
    // Failure gives null here and not an empty list as in BuscBin, so callers must test the
    // pointer before using it.
    if (contexto == nullptr) return nullptr;
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return nullptr;
    // The caller cannot choose todasLasEntradas, agregadasPrimero or maximo here: they are fixed
    // at true, false and -1.
    const OpcionesDeBusqueda opciones{english, prefijo, true, tipoDeFiltro, false, binaria, -1};
    return parlino::BuscBinDesde(*contexto, Texto(word), start, opciones, withUserEntries,
                                 Restricciones(restrictions))
        .release();
  } catch (...) {
    return nullptr;
  }
}

TDLLList* BuscSeqDesde(TArchivosDiccionario* contexto, bool english, const char* word,
                       std::int32_t start, std::int32_t count, bool prefijo,
                       std::int32_t tipoDeFiltro, const TSearchOptions* restrictions) {
  try {
    // Follows the same rule as BuscBin with binaria off: the empty list is marked as ordered only
    // for a whole-word search.
    if (contexto == nullptr) return ListaVacia(!prefijo);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(!prefijo);
    // The two false values are agregadasPrimero and binaria, the latter because this is the
    // sequential search.
    const OpcionesDeBusqueda opciones{english, prefijo, true, tipoDeFiltro, false, false, -1};
    return parlino::BuscSeqDesde(*contexto, Texto(word), start, count, opciones,
                                 Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(!prefijo);
  }
}

bool ExistePalabra(TArchivosDiccionario* contexto, const char* word, bool english,
                   std::uint8_t partOfSpeech, bool agregadasPrimero,
                   const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return false;
    const GuardaDeBusqueda guarda(*contexto);
    // The guard is tested before the lookup runs. A false can therefore mean a refused search as
    // well as an absent word.
    return guarda.Concedida() &&
           parlino::ExistePalabra(*contexto, Texto(word), english, partOfSpeech, agregadasPrimero,
                                  Restricciones(restrictions));
  } catch (...) {
    return false;
  }
}

TDLLList* BusquedaMultiple(TArchivosDiccionario* contexto, bool english,
                           const std::vector<std::string>* words, std::int32_t tipoDeFiltro,
                           TControlDeBusqueda* control, const TSearchOptions* restrictions) {
  try {
    // Despite the C linkage, words is a std::vector of std::string, so the caller must be C++
    // built with a compatible standard library. An empty list marked as not ordered stands for
    // failure.
    if (contexto == nullptr || words == nullptr) return ListaVacia(false);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(false);
    TControlDeBusqueda propio;
    return parlino::BusquedaMultiple(*contexto, english, *words, tipoDeFiltro,
                                     control != nullptr ? *control : propio,
                                     Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(false);
  }
}

bool ObtenerCombosDePalabra(TArchivosDiccionario* contexto, std::int32_t n, char* word1,
                            char* word2, bool* flagA, bool* flagB) {
  try {
    // All four outputs are required here, unlike in Rango, where a null output is simply skipped.
    if (contexto == nullptr || word1 == nullptr || word2 == nullptr || flagA == nullptr ||
        flagB == nullptr) {
      return false;
    }
    // The spans are made from bare pointers with a fixed extent, so word1 and word2 must each have
    // kBytesPalabraDeCombinacion writable bytes; the length cannot be checked here.
    return parlino::ObtenerCombosDePalabra(*contexto, n,
                                           std::span<char, parlino::kBytesPalabraDeCombinacion>(
                                               word1, parlino::kBytesPalabraDeCombinacion),
                                           std::span<char, parlino::kBytesPalabraDeCombinacion>(
                                               word2, parlino::kBytesPalabraDeCombinacion),
                                           *flagA, *flagB);
  } catch (...) {
    return false;
  }
}

// --- Result lists ------------------------------------------------------------

TDLLList* CrearListaDeBusqueda(std::uint8_t sortKey, bool noCount, bool integerItems,
                               bool noDuplicates) {
  try {
    // The caller owns the list and gives it back through TerminarBusqueda. Null means it could not
    // be created.
    return new TDLLList(sortKey, noCount, integerItems, noDuplicates);
  } catch (...) {
    return nullptr;
  }
}

void ModificarListaDeBusqueda(TDLLList* list, std::uint8_t sortKey, bool noCount,
                              bool noDuplicates) {
  // Only the settings change below; records already in the list are neither reordered nor removed
  // to fit them.
  if (list == nullptr) return;
  list->SortKey = sortKey;
  // Key 1 alone turns Sorted on here, while NuevaLista turns it on for any key other than 0.
  list->Sorted = sortKey == 1;
  // The two arguments are negative and the fields positive, hence the inversion: noCount true
  // gives CountRepeats false.
  list->CountRepeats = !noCount;
  list->AllowDuplicates = !noDuplicates;
}

bool TerminarBusqueda(TDLLList** list) {
  try {
    // Clears the caller's pointer as well, so calling again with the same variable is harmless.
    return Liberar(list);
  } catch (...) {
    return false;
  }
}

// --- Restrictions ------------------------------------------------------------

void PonerRestriccionesDefault(TSearchOptions* restrictions) {
  try {
    // The record is written in place; a null pointer is ignored.
    if (restrictions != nullptr) parlino::PonerRestriccionesDefault(*restrictions);
  } catch (...) {
  }
}

void PonerWildCard(const char* contain, const char* finishWith, TSearchOptions* restrictions) {
  if (restrictions == nullptr) return;
  try {
    // One null text discards the other too: contain "ab" with a null finishWith sets both to empty
    // rather than keeping "ab".
    if (contain == nullptr || finishWith == nullptr) {
      parlino::PonerWildCard("", "", *restrictions);
      return;
    }
    parlino::PonerWildCard(contain, finishWith, *restrictions);
  } catch (...) {
  }
}

bool HayRestricciones(const TSearchOptions* restrictions) {
  try {
    // Null counts as having no restrictions here, whereas the search calls replace null with the
    // defaults.
    return restrictions != nullptr && parlino::HayRestricciones(*restrictions);
  } catch (...) {
    return false;
  }
}

bool CategoriaPermitidaEnDiccionariosInstalados(bool, const TRegistroPalabra* record,
                                                const TArchivosDiccionario* contexto) {
  try {
    // A null record or context gives false, which reads as not allowed. Note that this call takes
    // the context last, while the library function takes it first.
    return record != nullptr && contexto != nullptr &&
           parlino::CategoriaPermitidaEnDiccionariosInstalados(*contexto, *record);
  } catch (...) {
    return false;
  }
}

bool FiltrarWild(TArchivosDiccionario* contexto, bool english, TRegistroPalabra* record,
                 const TSearchOptions* restrictions) {
  try {
    // The record goes to the library by dereference, without a copy, while the restrictions are
    // copied and a null there means the defaults.
    return contexto != nullptr && record != nullptr &&
           parlino::FiltrarWild(*contexto, english, *record, Restricciones(restrictions));
  } catch (...) {
    return false;
  }
}

// --- Translations, synonyms and idioms ------------------------------------------

TDLLList* TraduccionesNuevas(TArchivosDiccionario* contexto, std::uint16_t head, bool toEnglish,
                             bool, bool firstOnly, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return ListaVaciaDeTraducciones(0);
    // The reader lasts for this one call. This path walks the chain directly and does not use the
    // saved results that SacarTraducciones consults.
    parlino::LectorDeEntradas lector(*contexto);
    // head is a 16-bit link number, so chains starting beyond link 65535 cannot be named through
    // this call. Kind 0 keeps the records in chain order.
    return NuevaLista(parlino::TraduccionesNuevas(lector, head, toEnglish, firstOnly,
                                                  Restricciones(restrictions)),
                      0);
  } catch (...) {
    return ListaVaciaDeTraducciones(0);
  }
}

TDLLList* SacarTraducciones(TArchivosDiccionario* contexto, bool english, const TDLLList* list,
                            std::int32_t index, bool, bool firstOnly, bool agregadasPrimero,
                            const TSearchOptions* restrictions, std::int32_t filterType) {
  try {
    if (contexto == nullptr) return ListaVaciaDeTraducciones(0);
    // Filled by position in the order of OpcionesDeTraduccion: soloPrimera, agregadasPrimero,
    // tipoDeFiltro. The first two are bools that would swap silently.
    const parlino::OpcionesDeTraduccion opciones{firstOnly, agregadasPrimero, filterType};
    // Without a list, index 7 means the entry at position 7; with one, it means the eighth item.
    // english is the language of that entry, and the results are in the other language.
    return NuevaLista(parlino::SacarTraducciones(*contexto, english, PosicionNombrada(list, index),
                                                 opciones, Restricciones(restrictions)),
                      0);
  } catch (...) {
    return ListaVaciaDeTraducciones(0);
  }
}

bool TerminarTraduccion(TDLLList** list) {
  try {
    // Frees a list in the same way as TerminarBusqueda and clears the caller's pointer.
    return Liberar(list);
  } catch (...) {
    return false;
  }
}

TDLLList* SacarSinonimos(TArchivosDiccionario* contexto, bool english, const TDLLList* list,
                         std::int32_t index, std::uint16_t limit, bool, bool firstOnly,
                         bool agregadasPrimero, const TSearchOptions* restrictions,
                         std::int32_t filterType) {
  try {
    if (contexto == nullptr) return ListaVaciaDeTraducciones(2);
    const parlino::OpcionesDeTraduccion opciones{firstOnly, agregadasPrimero, filterType};
    // The entry is named as in SacarTraducciones. The result has kind 2, and NuevaLista keeps the
    // order in which the library returned the synonyms.
    return NuevaLista(parlino::Sinonimos(*contexto, english, PosicionNombrada(list, index), limit,
                                         opciones, Restricciones(restrictions)),
                      2);
  } catch (...) {
    // The key matches the one used on success, so the caller can treat both lists alike.
    return ListaVaciaDeTraducciones(2);
  }
}

bool TerminarSinonimos(TDLLList** list) {
  try {
    // A null list, or one already freed through the same variable, is reported as success.
    return Liberar(list);
  } catch (...) {
    return false;
  }
}

void SacarMasSinonimos(TArchivosDiccionario* contexto, bool english, std::int32_t position,
                       std::uint8_t partOfSpeech, bool large, TDLLList** spanishList,
                       TDLLList** englishList, bool agregadasPrimero,
                       const TSearchOptions* restrictions, std::int32_t filterType) {
  // Both outputs are cleared before any check, so the early returns below leave null and not an
  // old pointer that might be freed again.
  if (spanishList != nullptr) *spanishList = nullptr;
  if (englishList != nullptr) *englishList = nullptr;
  // Both lists are required: asking for one language alone gives neither.
  if (contexto == nullptr || spanishList == nullptr || englishList == nullptr || position <= 0) {
    return;
  }
  // Owns the Spanish list while the English one is being built; if that throws, the Spanish list
  // is freed and the caller gets two nulls instead of half a result.
  std::unique_ptr<TDLLList> espanoles;
  try {
    const parlino::OpcionesDeTraduccion opciones{false, agregadasPrimero, filterType};
    const std::optional<parlino::ResultadoDeMasSinonimos> resultado = parlino::MasSinonimos(
        *contexto, english, position, partOfSpeech, large, opciones, Restricciones(restrictions));
    // No result leaves both pointers null, which differs from two empty lists.
    if (!resultado) return;
    espanoles.reset(NuevaLista(resultado->espanoles, 2));
    *englishList = NuevaLista(resultado->ingleses, 2);
    *spanishList = espanoles.release();
  } catch (...) {
    *spanishList = nullptr;
    *englishList = nullptr;
  }
}

bool TerminarMasSinonimos(TDLLList** list1, TDLLList** list2) {
  bool ok = true;
  // Each list gets its own try, so trouble with the first does not keep the second from being
  // freed.
  for (TDLLList** list : {list1, list2}) {
    try {
      // Liberar stands before ok so that it runs even after an earlier failure; the other way
      // round, the second list would be skipped.
      ok = Liberar(list) && ok;
    } catch (...) {
      if (list != nullptr) *list = nullptr;
      ok = false;
    }
  }
  return ok;
}

TDLLList* ObtenerFrasesIdiomaticas(TArchivosDiccionario* contexto, bool english,
                                   std::int32_t position, bool filtered,
                                   TControlDeBusqueda* control, const TSearchOptions* restrictions,
                                   std::int32_t maximo) {
  try {
    // A null context, a refused guard and an exception give null, not an empty list.
    if (contexto == nullptr) return nullptr;
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return nullptr;
    TControlDeBusqueda propio;
    // The caller's control is used when there is one, otherwise the local one, which lasts only
    // for this call.
    return parlino::ObtenerFrasesIdiomaticas(*contexto, english, position, filtered,
                                             control != nullptr ? *control : propio,
                                             Restricciones(restrictions), maximo)
        .release();
  } catch (...) {
    return nullptr;
  }
}

const char* ObtenerPrimeraTraduccion(TArchivosDiccionario* contexto, bool english,
                                     std::int32_t position, const TSearchOptions* restrictions,
                                     std::int32_t filterType) {
  // The returned pointer leads to this buffer, one per thread. It must not be freed, and the next
  // call on the same thread overwrites the text, so a caller who needs it longer must copy it.
  thread_local char texto[parlino::kMaxCaracteresPalabra + 1];
  // Starting empty makes "no translation" and a null context give an empty string; the result is
  // never null.
  texto[0] = '\0';
  try {
    TRegistroPalabra traduccion;
    if (contexto != nullptr &&
        parlino::PrimeraTraduccion(*contexto, english, position, Restricciones(restrictions),
                                   filterType, traduccion)) {
      const std::string_view palabra = parlino::TextoDePalabra(traduccion);
      // The word is cut to what the buffer holds, leaving the last byte for the terminator.
      const std::size_t largo = std::min(palabra.size(), parlino::kMaxCaracteresPalabra);
      std::memcpy(texto, palabra.data(), largo);
      texto[largo] = '\0';
    }
  } catch (...) {
    // An exception returns the buffer to the empty string, whatever had been written.
    texto[0] = '\0';
  }
  return texto;
}

std::int32_t ObtenerNumeroPrimeraTraduccion(TArchivosDiccionario* contexto, bool english,
                                            std::int32_t position,
                                            const TSearchOptions* restrictions,
                                            std::int32_t filterType) {
  // The library function catches its own exceptions, but the restrictions are copied before it is
  // entered, so this try covers that step.
  try {
    if (contexto == nullptr) return 0;
    return parlino::ObtenerNumeroPrimeraTraduccion(*contexto, english, position,
                                                   Restricciones(restrictions), filterType);
  } catch (...) {
    return 0;
  }
}

void BuscarYGuardarMejorSinonimo(TArchivosDiccionario* contexto, bool english,
                                 std::int32_t position, bool agregadasPrimero,
                                 const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return;
    // There is no result to report, so failures and a null context pass silently.
    parlino::BuscarYGuardarMejorSinonimo(*contexto, english, position, agregadasPrimero,
                                         Restricciones(restrictions));
  } catch (...) {
  }
}

// --- The user's words and translations -----------------------------------------

std::int32_t MeterAcepEspanol(TArchivosDiccionario* contexto, TRegistroPalabra** record,
                              std::int32_t mainPosition) {
  // false selects Spanish. Null checks, the copy of the record and the 0 on failure are in Meter.
  return Meter(contexto, false, record, mainPosition);
}

std::int32_t MeterAcepIngles(TArchivosDiccionario* contexto, TRegistroPalabra** record,
                             std::int32_t mainPosition) {
  // true selects English; otherwise the same path as MeterAcepEspanol.
  return Meter(contexto, true, record, mainPosition);
}

bool MeteTradu(TArchivosDiccionario* contexto, std::int32_t englishPosition,
               std::int32_t spanishPosition) {
  try {
    // The English position comes first whatever the direction of the translation. Swapped
    // arguments would still compile, as both are plain integers.
    return contexto != nullptr && parlino::MeteTradu(*contexto, englishPosition, spanishPosition);
  } catch (...) {
    return false;
  }
}

TDLLList* BuscarPalabraEnAgregados(TArchivosDiccionario* contexto, bool english, const char* word,
                                   bool prefix) {
  try {
    // Failure gives null here; a null word, on the other hand, is searched for as an empty text.
    if (contexto == nullptr) return nullptr;
    return parlino::BuscarPalabraEnAgregados(*contexto, english, Texto(word), prefix).release();
  } catch (...) {
    return nullptr;
  }
}

void ObtenerTamanoArchivosAgregados(TArchivosDiccionario* contexto, std::int32_t* spanishCount,
                                    std::int32_t* englishCount) {
  // Counting into locals lets the caller leave out either pointer.
  std::int32_t espanol = 0;
  std::int32_t ingles = 0;
  try {
    if (contexto != nullptr) parlino::ObtenerTamanoArchivosAgregados(*contexto, espanol, ingles);
  } catch (...) {
    // Both counts fall back to 0 together, so a failure after the first count does not hand out
    // one real number beside a 0.
    espanol = ingles = 0;
  }
  if (spanishCount != nullptr) *spanishCount = espanol;
  if (englishCount != nullptr) *englishCount = ingles;
}

void ObtenerTamanoArchivosAgregadosSinOrden(TArchivosDiccionario* contexto,
                                            std::int32_t* spanishCount,
                                            std::int32_t* englishCount) {
  std::int32_t espanol = 0;
  std::int32_t ingles = 0;
  try {
    // Handles null pointers and failures as ObtenerTamanoArchivosAgregados does; only the library
    // count behind it is different.
    if (contexto != nullptr) {
      parlino::ObtenerTamanoArchivosAgregadosSinOrden(*contexto, espanol, ingles);
    }
  } catch (...) {
    espanol = ingles = 0;
  }
  if (spanishCount != nullptr) *spanishCount = espanol;
  if (englishCount != nullptr) *englishCount = ingles;
}

TDLLList* ObtenerListaDePalabrasDeUsuario(TArchivosDiccionario* contexto, bool english) {
  try {
    if (contexto == nullptr) return nullptr;
    // The caller becomes the owner of the list; null means no context or an exception.
    return parlino::ObtenerListaDePalabrasDeUsuario(*contexto, english).release();
  } catch (...) {
    return nullptr;
  }
}

std::int32_t InsertarRegistroEnLista(TDLLList** list, TRegistroPalabra* record, bool sorted,
                                     bool skipIfPresent) {
  try {
    // Failure is -1 here, while InsertarRegistroEnListaAt gives 0, so the two results cannot be
    // tested in the same way.
    if (list == nullptr || *list == nullptr || record == nullptr) return -1;
    // The list object is changed in place; the caller's pointer to it stays the same.
    return parlino::InsertarRegistroEnLista(**list, *record, sorted, skipIfPresent);
  } catch (...) {
    return -1;
  }
}

std::int32_t InsertarRegistroEnListaAt(TDLLList** list, TRegistroPalabra* record,
                                       std::int32_t index, bool skipIfPresent) {
  try {
    // The list must already exist: a null list is refused and not created on the way.
    if (list == nullptr || *list == nullptr || record == nullptr) return 0;
    return parlino::InsertarRegistroEnListaAt(**list, *record, index, skipIfPresent);
  } catch (...) {
    return 0;
  }
}

std::int32_t BorrarTraduccionDePalabra(TArchivosDiccionario* contexto, bool english,
                                       std::int32_t position, std::int32_t index) {
  try {
    // 0 also covers a null context and an exception.
    return contexto != nullptr
               ? parlino::BorrarTraduccionDePalabra(*contexto, english, position, index)
               : 0;
  } catch (...) {
    return 0;
  }
}

void RecuperarTraduccionBorrada(TArchivosDiccionario* contexto, std::int32_t linkNumber,
                                std::uint8_t state) {
  try {
    // Nothing is returned, so a caller who must know whether the link changed has to read it
    // again.
    if (contexto != nullptr) parlino::RecuperarTraduccionBorrada(*contexto, linkNumber, state);
  } catch (...) {
  }
}

bool CrearArchivosAgregados(const char* folder, const char* extension) {
  try {
    // Both texts are required; a null is refused here rather than being turned into an empty text
    // as Texto does for search words.
    return folder != nullptr && extension != nullptr &&
           parlino::CrearArchivosAgregados(folder, extension);
  } catch (...) {
    return false;
  }
}

// --- Plural and feminine forms --------------------------------------------------

void Pluralizar(bool english, char* text, std::uint8_t partOfSpeech, std::uint8_t pluralType,
                bool oneMore, bool stopAfterChange, std::uint8_t articleForm, bool consonantS) {
  // The text is both input and output and is changed in place, so it needs the spare room
  // described at Devolver.
  if (text == nullptr) return;
  try {
    parlino::OpcionesDePlural opciones;
    opciones.parte = partOfSpeech;
    opciones.tipoPlural = pluralType;
    opciones.unaMas = oneMore;
    opciones.pararTrasCambio = stopAfterChange;
    // Only the exact value kFormaDeArticulo turns the article form on; any other number counts as
    // off.
    opciones.formaDeArticulo = articleForm == parlino::kFormaDeArticulo;
    opciones.consonanteS = consonantS;
    // Measured before anything is written, since the room left for the new form is reckoned from
    // the original length.
    const std::size_t largo = std::strlen(text);
    // The form is complete in a string of its own before the text is overwritten, so an exception
    // while making it leaves the caller's text as it was.
    Devolver(text, largo, parlino::Pluralizar(english, std::string_view(text, largo), opciones));
  } catch (...) {
  }
}

void Femenizar(char* text, bool keepLast, bool oneMore, std::uint8_t partOfSpeech,
               bool stopAfterChange, std::uint8_t articleForm, bool plain) {
  if (text == nullptr) return;
  try {
    // There is no language argument, unlike in Pluralizar. The options are set by name, because
    // the parameters here come in another order than in that call.
    parlino::OpcionesDeFemenino opciones;
    opciones.conservarUltima = keepLast;
    opciones.unaMas = oneMore;
    opciones.parte = partOfSpeech;
    opciones.pararTrasCambio = stopAfterChange;
    opciones.formaDeArticulo = articleForm == parlino::kFormaDeArticulo;
    opciones.simple = plain;
    const std::size_t largo = std::strlen(text);
    // The same limit applies as for plurals: original length plus kEspacioParaFormas, with
    // anything beyond it cut.
    Devolver(text, largo, parlino::Femenizar(std::string_view(text, largo), opciones));
  } catch (...) {
  }
}

bool Despluralizar(TArchivosDiccionario* contexto, const char* word, char* singular, bool english,
                   bool agregadasPrimero, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr || word == nullptr || singular == nullptr) return false;
    // Takes the guard like the searches do; if it is refused, the result is false and singular is
    // not touched.
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return false;
    std::string candidata;
    const bool ok = parlino::Despluralizar(*contexto, word, english, agregadasPrimero,
                                           Restricciones(restrictions), candidata);
    // The candidate is written even when the result is false, so the buffer alone does not show
    // whether a singular was found. It is written after the lookup has ended, which allows word
    // and singular to be the same buffer.
    DevolverPalabra(singular, candidata);
    return ok;
  } catch (...) {
    return false;
  }
}

bool Desfemenizar(TArchivosDiccionario* contexto, const char* word, char* masculine,
                  bool agregadasPrimero, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr || word == nullptr || masculine == nullptr) return false;
    // Held to the end of the call, as in Despluralizar.
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return false;
    std::string candidata;
    const bool ok = parlino::Desfemenizar(*contexto, word, agregadasPrimero,
                                          Restricciones(restrictions), candidata);
    // Here too the buffer receives the candidate in both cases; just null arguments, a refused
    // guard or an exception leave it alone.
    DevolverPalabra(masculine, candidata);
    return ok;
  } catch (...) {
    return false;
  }
}

// --- Database information ----------------------------------------------------

void CrearArchivoInformacionBaseDeDatos(const char* folder, const TInformacionBaseDeDatos* info) {
  try {
    // Either null makes the call do nothing, and since there is no result the caller is not told.
    if (folder != nullptr && info != nullptr) {
      parlino::CrearArchivoInformacionBaseDeDatos(folder, *info);
    }
  } catch (...) {
  }
}

bool ObtenerInformacionBaseDeDatos(const char* folder, TInformacionBaseDeDatos* info) {
  try {
    // False covers null arguments and exceptions too, so info should be used only after a true.
    return folder != nullptr && info != nullptr &&
           parlino::ObtenerInformacionBaseDeDatos(folder, *info);
  } catch (...) {
    return false;
  }
}

bool CheckSumsCoinciden(const char* folder, const TInformacionBaseDeDatos* info) {
  try {
    // False means either a difference or a check that could not be made; the caller cannot tell
    // the two apart.
    return folder != nullptr && info != nullptr && parlino::CheckSumsCoinciden(folder, *info);
  } catch (...) {
    return false;
  }
}

void GetNumberOfEntriesFromDictionary(const TInformacionBaseDeDatos* info, std::int32_t product,
                                      std::int32_t* count2, std::int32_t* count1) {
  // The second count comes before the first in the parameters, in the library call and in the
  // copies below; keep that order, because both are plain integers.
  std::int32_t segunda = 0;
  std::int32_t primera = 0;
  try {
    if (info != nullptr) {
      parlino::GetNumberOfEntriesFromDictionary(*info, product, segunda, primera);
    }
  } catch (...) {
    // Clears the two counts together, so that a failed call gives 0 and 0.
    segunda = primera = 0;
  }
  if (count2 != nullptr) *count2 = segunda;
  if (count1 != nullptr) *count1 = primera;
}

// Takes no context, so the forgetting cannot be limited to one open dictionary.
void OlvidarBusquedasGuardadas() { parlino::OlvidarTodasLasBusquedas(); }

}  // extern "C"
