// Two lookups through the conjugation library (Conjugacion.h): the
// dictionary entries an inflected word comes from (English went, Spanish
// cantábamos), for a word typed in a tool window and not found; and the
// entries the similar-words file pairs with a word, for the ambiguity check
// of the main window.
//
// similars.dic: records of 9 bytes, no header, sorted by Key (unsigned),
// several records per key, little-endian:
//
//   offset  width  field  content
//   0       4      Key    uint32: kinds 0 and 1 a 1-based dictionary position,
//                         kinds 2 and 3 a packed conjugation value
//   4       4      Value  int32: kinds 0 and 2 the 1-based position of the
//                         similar entry, kinds 1 and 3 a packed conjugation
//                         value of the similar form
//   8       1      Kind   0 to 3; records of other kinds are ignored
//
// Kinds 2 and 3 hold only when the packed Key conjugates to the very word
// looked up. Example: "ano" at position 12 similar to "año" at 13, kind 0:
// 0C 00 00 00 | 0D 00 00 00 | 00. A trailing piece shorter than a record is
// not read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"
#include "common/FlujoDeDatos.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/Common_Structures.h"

namespace parlino {

struct TSimilarRecord {
  uint32_t Key = 0;
  int32_t Value = 0;
  uint8_t Kind = 0;

  bool operator==(const TSimilarRecord&) const = default;
};

inline constexpr int64_t kSimilarRecordSize = 9;
inline constexpr const char* kSimilarsFileName = "similars.dic";

// Adds to `list` (a list of the dictionary library; created when null, and
// then the caller's to release with TerminarBusqueda) the dictionary entries
// of which `word` (at most 53 characters) is an inflected form, each with its
// inflection in Flexion: only entries whose level the search restrictions
// allow, and only the first one unless `allEntries`. `clearClitics` clears
// the clitic codes (Flexion bytes 2 to 4). Index -1 appends, another index
// inserts there; an entry whose position the list holds is skipped. True
// when the list grew.
bool AddBaseFormsOfWord(TArchivosDiccionario& context, std::string_view word, bool english,
                        bool allEntries, TDLLList*& list, bool clearClitics, int32_t index);

// The entries that `similars` (an open similars.dic) pairs with `word` of
// the language: the pairs of every entry of the word, then the pairs of
// each verb form the word spells, and when neither gives anything, those of
// the word with a written accent on one of its vowels (the first vowel that
// finds something). The three flags keep the candidates the ambiguity check
// would otherwise drop: those that differ from the word only in case, those
// of which exactly one of the two begins with "h", and those of the word's
// length that the dictionary collation tells apart.
std::vector<TRegistroPalabra> FindEntriesForInflectedWord(
    TArchivosDiccionario& context, FlujoDeDatos& similars, bool english, std::string_view word,
    bool keepCaseVariants, bool keepInitialHPairs, bool keepSameLengthVariants);

// The pieces of the lookup.

// The packed conjugation values of the Spanish verb forms that spell `word`;
// true when there is one.
bool FindConjugationPositions(TArchivosDiccionario& context, std::string_view word,
                              TArregloCardinalAbierto& positions);
// Whether the form that `packed` names (verb, tense, person) is `word`,
// exactly.
bool ConjugatesTo(TArchivosDiccionario& context, std::string_view word, int32_t packed);
// The records of `key` (the one the search meets, those before it, then
// those after it), without the records of kinds 2 and 3 whose key does not
// conjugate to `word`, nor those of other kinds.
std::vector<TSimilarRecord> ReadSimilarRecords(TArchivosDiccionario& context,
                                               FlujoDeDatos& similars, uint32_t key,
                                               std::string_view word);

}  // namespace parlino
