// Search by headword: every dictionary lookup of the program ends here. A
// search narrows the main file of a language to a stretch with the sparse
// index (Rango), reads it in blocks, compares headwords in dictionary order,
// passes each candidate through an entry filter (wordbank32/Restricciones.h),
// then searches the user's entries and merges both into a new result list.
//
// Long scans report their progress through the caller's TControlDeBusqueda
// and end when its Cancelar is set (common/ControlDeBusqueda.h).
//
// Words are zero-free cp1252 text; "?" in a word matches any one character.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/SearchOptions.h"

namespace parlino {

// While one is held, the context counts as searching: a second guard on the
// same context is not granted, and the search that asked for it gives its
// empty result instead of running. A flag and not a lock, so a search
// started from the progress callback on the same thread is refused rather
// than deadlocked or run inside the first.
class GuardaDeBusqueda {
 public:
  explicit GuardaDeBusqueda(TArchivosDiccionario& contexto);
  ~GuardaDeBusqueda();
  GuardaDeBusqueda(const GuardaDeBusqueda&) = delete;
  GuardaDeBusqueda& operator=(const GuardaDeBusqueda&) = delete;
  bool Concedida() const { return concedida_; }

 private:
  TArchivosDiccionario& contexto_;
  bool concedida_;
};

// How the entries of one search are chosen and how far it goes.
struct OpcionesDeBusqueda {
  bool ingles = false;
  // An entry matches when the word is a prefix of its headword.
  bool prefijo = false;
  // In prefix mode, keep every entry of a headword, not only the first.
  bool todasLasEntradas = false;
  std::int32_t tipoDeFiltro = 0;
  // User entries before the main ones in the merged result.
  bool agregadasPrimero = false;
  // Binary search of the stretch instead of a sequential scan.
  bool binaria = false;
  // Stop after this many entries; negative: no limit.
  std::int32_t maximo = -1;
};

// A new empty result list: sorted by position or in insertion order, no
// duplicates, no counting.
std::unique_ptr<TDLLList> NuevaListaDeBusqueda(bool ordenadaPorPosicion);

// The entries of `palabra` in the main file and the user file, merged. With
// an empty word, the whole main file is scanned for the restrictions'
// contain and finish-with parts (nothing is searched when both are empty).
// Clears the control's Cancelar first. Never null: an empty list when
// nothing is found or on a failure.
std::unique_ptr<TDLLList> BuscarPalabra(const TArchivosDiccionario& contexto,
                                        std::string_view palabra,
                                        const OpcionesDeBusqueda& opciones,
                                        TControlDeBusqueda& control,
                                        const TSearchOptions& restricciones);

// The same search, neither answered from nor kept among the remembered
// lookups: for a caller that remembers what it asks itself and asks mostly
// for words the dictionary does not hold (the conjugation library's
// candidate infinitives), which would only push the frequent words out.
std::unique_ptr<TDLLList> BuscarPalabraSinRecordar(const TArchivosDiccionario& contexto,
                                                   std::string_view palabra,
                                                   const OpcionesDeBusqueda& opciones,
                                                   TControlDeBusqueda& control,
                                                   const TSearchOptions& restricciones);

// The main-file entries of `palabra` between positions First and Last.
std::unique_ptr<TDLLList> BuscBin(const TArchivosDiccionario& contexto, std::string_view palabra,
                                  std::int32_t primera, std::int32_t ultima,
                                  const OpcionesDeBusqueda& opciones, TControlDeBusqueda& control,
                                  const TSearchOptions& restricciones);

// Every entry of `palabra` in the main file from position `inicio` on (when
// it lies inside the word's stretch), with the user's entries when asked.
// Null for an empty word or when the stretch cannot be found.
std::unique_ptr<TDLLList> BuscBinDesde(const TArchivosDiccionario& contexto,
                                       std::string_view palabra, std::int32_t inicio,
                                       const OpcionesDeBusqueda& opciones, bool conAgregadas,
                                       const TSearchOptions& restricciones);

// The first run of consecutive entries of `palabra` among the `cuantos`
// (at most one block) main records from position `inicio`.
std::unique_ptr<TDLLList> BuscSeqDesde(const TArchivosDiccionario& contexto,
                                       std::string_view palabra, std::int32_t inicio,
                                       std::int32_t cuantos, const OpcionesDeBusqueda& opciones,
                                       const TSearchOptions& restricciones);

// Whether the word has an entry (of part of speech `parte`, or any when
// `parte` is 255).
bool ExistePalabra(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
                   std::uint8_t parte, bool agregadasPrimero, const TSearchOptions& restricciones);

// The main-file entries whose headword contains any of `palabras` (each cut
// to 50 characters), one entry per headword, in one scan of the whole file.
std::unique_ptr<TDLLList> BusquedaMultiple(const TArchivosDiccionario& contexto, bool ingles,
                                           const std::vector<std::string>& palabras,
                                           std::int32_t tipoDeFiltro, TControlDeBusqueda& control,
                                           const TSearchOptions& restricciones);

// The user's entries of `palabra`: the user index gives the first entry of
// each matching headword, whose chain gives the others. Sorted by position;
// null for an empty word or when none is found.
std::unique_ptr<TDLLList> BuscarEnAgregadas(const TArchivosDiccionario& contexto, bool ingles,
                                            std::string_view palabra, std::int32_t tipoDeFiltro,
                                            const TSearchOptions& restricciones, bool prefijo);

// Word combinations of extra.dic record `n`: two words of at most 16
// characters in 17-byte buffers, and two flags. True when both words are
// non-empty.
inline constexpr std::size_t kBytesPalabraDeCombinacion = 17;
bool ObtenerCombosDePalabra(const TArchivosDiccionario& contexto, std::int32_t n,
                            std::span<char, kBytesPalabraDeCombinacion> palabra1,
                            std::span<char, kBytesPalabraDeCombinacion> palabra2, bool& banderaA,
                            bool& banderaB);

}  // namespace parlino
