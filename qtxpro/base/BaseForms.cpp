/*
 * Finds the dictionary entries behind an inflected word, and the entries that the sorted
 * similar-words records pair with a word. AddBaseFormsOfWord filters the deconjugated candidates
 * and puts them in a list of the dictionary library. FindEntriesForInflectedWord runs one
 * TSimilarSearch, which uses the positions of the word's own entries as keys, then the packed
 * values of the verb forms it spells, and last those of accented spellings. ReadSimilarRecords
 * does the file search for both sorts of key, and ConjugatesTo decides whether a record keyed by a
 * verb form applies to the word.
 */
#include "qtxpro/base/BaseForms.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino {
namespace {

constexpr size_t kMaxWordCharacters = 53;

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

// The record is cleared first, so a refused position leaves no data of an earlier read in it. The
// library fills the caller's record through the pointer.
bool ReadEntry(TArchivosDiccionario& context, bool english, int32_t position,
               TRegistroPalabra& record) {
  record = TRegistroPalabra{};
  if (Library().LeerPosicion == nullptr || position < 1) return false;
  TRegistroPalabra* pointer = &record;
  return Library().LeerPosicion(&context, english, position, &pointer);
}

bool HasInflection(const TRegistroPalabra& record) {
  return record.Flexion[0] != 0 || record.Flexion[1] != 0 || record.Flexion[2] != 0 ||
         record.Flexion[3] != 0;
}

// The level is one above the stored Nivel and selects a bit of WordLevels: Nivel 2 tests bit 3,
// value 8. A level above 15 is refused before the shift.
bool LevelAllowed(const TRegistroPalabra& record) {
  const int level = record.Nivel + 1;
  return level <= 15 && (SearchOptions.WordLevels & (1u << level)) != 0;
}

// Record `index` (from 0) of the file; false past its last whole record or
// on a failed read.
bool ReadSimilarRecord(FlujoDeDatos& similars, int64_t index, TSimilarRecord& record) {
  std::array<uint8_t, kSimilarRecordSize> bytes{};
  if (!LeerExacto(similars, index * kSimilarRecordSize, bytes)) return false;
  const auto u32 = [&](size_t at) {
    // Each byte is widened to unsigned before its shift, so a top byte of 80 hex or more does not
    // run into the sign bit of an int, and the result does not depend on the byte order of the
    // machine.
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  };
  record.Key = u32(0);
  record.Value = static_cast<int32_t>(u32(4));
  record.Kind = bytes[8];
  return true;
}

// The verb entry of a packed conjugation value, with the value's inflection.
bool ReadVerbForm(TArchivosDiccionario& context, bool english, int32_t packed,
                  TRegistroPalabra& record) {
  const TDatosDeConjugacion data = DescompactarDatosConjugacion(packed);
  if (!ReadEntry(context, english, data.PosicionEspanola, record)) return false;
  // The inflection goes in after the read, because ReadEntry clears the whole record. Bytes 0 to 3
  // take tense, person and the two clitics, bytes 6 and 7 the gender and number flags.
  record.Flexion[0] = data.Tiempo;
  record.Flexion[1] = data.Persona;
  record.Flexion[2] = data.Clitico1;
  record.Flexion[3] = data.Clitico2;
  record.Flexion[7] = data.Plural;
  record.Flexion[6] = data.Femenino;
  return true;
}

// Compares the first four bytes of Flexion, so two forms that differ just in the feminine or
// plural flag (bytes 6 and 7) count as the same.
bool SameInflection(const TRegistroPalabra& a, const TRegistroPalabra& b) {
  return std::equal(a.Flexion, a.Flexion + 4, b.Flexion);
}

bool BeginsWithH(std::string_view text) {
  return !text.empty() && SpanishLowerCase(text.front()) == 'h';
}

// One run of FindEntriesForInflectedWord.
class TSimilarSearch {
 public:
  // The word is kept as a view, so the caller's text must outlive the search. The candidates are
  // judged against this word even while an accented variant is being looked up.
  TSimilarSearch(TArchivosDiccionario& context, FlujoDeDatos& similars, bool english,
                 std::string_view word, bool keepCaseVariants, bool keepInitialHPairs,
                 bool keepSameLengthVariants)
      : context_(context),
        similars_(similars),
        english_(english),
        word_(word),
        keepCaseVariants_(keepCaseVariants),
        keepInitialHPairs_(keepInitialHPairs),
        keepSameLengthVariants_(keepSameLengthVariants) {}

  std::vector<TRegistroPalabra>& Result() { return result_; }

  // The pairs of every entry of the word itself.
  void AddPairsOfEntries() {
    // Both functions are needed: a list that could not be released must not be asked for.
    if (Library().BuscarPalabra == nullptr || Library().TerminarBusqueda == nullptr) return;
    const std::string word(word_);
    TDLLList* entries = Library().BuscarPalabra(&context_, english_, word.c_str(), false, false, 0,
                                                false, false, nullptr, nullptr, -1);
    if (entries == nullptr) return;
    const auto release = [](TDLLList* list) { Library().TerminarBusqueda(&list); };
    // The owner releases the list on every way out of the method, an exception included.
    const std::unique_ptr<TDLLList, decltype(release)> owner(entries, release);
    bool selfAdded = false;
    TRegistroPalabra entry;
    for (int32_t i = 0; entries->GetRecord(i, entry); ++i) {
      const auto key = static_cast<uint32_t>(entry.Posicion);
      for (const TSimilarRecord& similar : ReadSimilarRecords(context_, similars_, key, word_)) {
        TRegistroPalabra target;
        if (ReadTarget(similar, target)) AddCandidate(target);
      }
      // The word's own entry goes in front once there is something to compare it with. With two
      // entries for the word, the first without pairs and the second with one, the second is the
      // entry put in front. A word without pairs leaves the result empty.
      if (!selfAdded && !result_.empty()) {
        result_.insert(result_.begin(), entry);
        selfAdded = true;
      }
    }
  }

  // The pairs of each verb form that `word` spells; true when a record of
  // similars.dic was found.
  bool AddConjugatedMatches(std::string_view word) {
    TArregloCardinalAbierto packedValues;
    if (!FindConjugationPositions(context_, word, packedValues)) return false;
    bool found = false;
    for (const uint32_t packed : packedValues) {
      const std::vector<TSimilarRecord> similars =
          ReadSimilarRecords(context_, similars_, packed, word);
      if (similars.empty()) continue;
      // Finding records is what counts here, even when the filters of AddCandidate then drop every
      // target; it keeps the caller from trying accented spellings.
      found = true;
      // A record keyed by the verb form means that the word itself is that form, so the Spanish
      // verb is listed ahead of its similar entries. The records share one key, hence one look at
      // the front is enough for this.
      if (similars.front().Kind == 2 || similars.front().Kind == 3) {
        TRegistroPalabra verb;
        if (ReadVerbForm(context_, false, static_cast<int32_t>(packed), verb)) {
          AddCandidate(verb);
        }
      }
      for (const TSimilarRecord& similar : similars) {
        // Kinds 2 and 3 conjugate to the word, or they would not be here;
        // a record keyed by a position holds when that entry is the word.
        if (similar.Kind != 2 && similar.Kind != 3) {
          // A packed value can equal a dictionary position as a number. Reading the entry at that
          // position and comparing its text keeps out the pairs of an unrelated word.
          TRegistroPalabra keyed;
          if (!ReadEntry(context_, english_, static_cast<int32_t>(similar.Key), keyed) ||
              !SameDictionaryText(TextoDePalabra(keyed), word)) {
            continue;
          }
        }
        TRegistroPalabra target;
        if (ReadTarget(similar, target)) AddCandidate(target);
      }
    }
    return found;
  }

 private:
  // The entry a similar record points to: a verb form (kinds 1 and 3) or an
  // entry (kinds 0 and 2).
  bool ReadTarget(const TSimilarRecord& similar, TRegistroPalabra& target) {
    if (similar.Kind == 1 || similar.Kind == 3) {
      return ReadVerbForm(context_, english_, similar.Value, target);
    }
    return ReadEntry(context_, english_, similar.Value, target);
  }

  // Appends the candidate unless the ambiguity check's options drop it or it
  // is listed with the same inflection.
  void AddCandidate(const TRegistroPalabra& candidate) {
    const std::string_view headword = TextoDePalabra(candidate);
    // Drops "Ana" for the word "ana" unless case variants are kept; the identical spelling passes
    // this test.
    if (!keepCaseVariants_ && headword != word_ &&
        SpanishLowerCaseText(headword) == SpanishLowerCaseText(word_)) {
      return;
    }
    // Drops a pair such as "echo" and "hecho", where one of the two begins with h and the other
    // does not.
    if (!keepInitialHPairs_ && BeginsWithH(headword) != BeginsWithH(word_)) return;
    // Sizes are compared in bytes, which are characters in the single-byte text used here. A
    // candidate of another length passes, and so does one the collation holds equal to the word.
    if (!keepSameLengthVariants_ && CompareDictionaryText(headword, word_, false) != 0 &&
        headword.size() == word_.size()) {
      return;
    }
    // The same entry may stay listed several times as long as its inflections differ, as with two
    // forms of one verb.
    for (const TRegistroPalabra& listed : result_) {
      if (listed.Posicion == candidate.Posicion && SameInflection(listed, candidate)) return;
    }
    result_.push_back(candidate);
  }

  TArchivosDiccionario& context_;
  FlujoDeDatos& similars_;
  bool english_;
  std::string_view word_;
  bool keepCaseVariants_;
  bool keepInitialHPairs_;
  bool keepSameLengthVariants_;
  std::vector<TRegistroPalabra> result_;
};

}  // namespace

bool AddBaseFormsOfWord(TArchivosDiccionario& context, std::string_view word, bool english,
                        bool allEntries, TDLLList*& list, bool clearClitics, int32_t index) {
  std::array<char, kMaxWordCharacters + 1> text{};
  // The text ends at the first zero character or after 53 characters, whichever comes first. The
  // array has one element more and starts zeroed, so the copy stays terminated: a word of 60
  // characters fills elements 0 to 52 and leaves element 53 at zero.
  word = word.substr(0, std::min(word.find('\0'), kMaxWordCharacters));
  std::copy(word.begin(), word.end(), text.begin());

  TBloqueDeDesconjugacion block;
  if (english) {
    DesconjugarIngles(&context, text.data(), block, DictionaryOptions.DisplayUserWordsFirst);
  } else {
    TOpcionesDesconjugacionEspanola options;
    options.Encliticos = true;
    options.Procliticos = true;
    options.Pronominales = true;
    options.SinTildes = true;
    options.AgregadasPrimero = true;
    options.SoloPrimera = false;
    DesconjugarEspanol(&context, text.data(), block, options);
  }

  // A null list counts as empty here and at the end, so the comparison also works when no list was
  // ever created.
  const int32_t before = list != nullptr ? list->Count() : 0;
  for (TRegistroPalabra& record : block) {
    // Position -1 marks the end of the filled part of the block.
    if (record.Posicion == -1) break;
    if (!LevelAllowed(record) || !HasInflection(record)) continue;
    if (clearClitics) {
      record.Flexion[2] = 0;
      record.Flexion[3] = 0;
      record.Flexion[4] = 0;
    }
    // The list is created when the first record passes the filters, so a word without base forms
    // leaves a null list null.
    if (list == nullptr && Library().CrearListaDeBusqueda != nullptr) {
      list = Library().CrearListaDeBusqueda(0, true, false, false);
    }
    if (index == -1) {
      if (Library().InsertarRegistroEnLista != nullptr) {
        Library().InsertarRegistroEnLista(&list, &record, false, true);
      }
    } else if (Library().InsertarRegistroEnListaAt != nullptr) {
      Library().InsertarRegistroEnListaAt(&list, &record, index, true);
    }
    // The stop comes after the first record that passes the filters, whether or not the list took
    // it. If the list already held that entry, the result is false.
    if (!allEntries) break;
  }
  return (list != nullptr ? list->Count() : 0) != before;
}

// In the records that BuscarConjugacion returns, Posicion is read as a packed conjugation value,
// not as a dictionary position. Text past 255 characters is cut, and earlier contents of the
// positions are discarded.
bool FindConjugationPositions(TArchivosDiccionario& context, std::string_view word,
                              TArregloCardinalAbierto& positions) {
  positions.clear();
  const std::string text(word.substr(0, 255));
  for (const TRegistroPalabra& form : BuscarConjugacion(&context, text.c_str())) {
    positions.push_back(static_cast<uint32_t>(form.Posicion));
  }
  return !positions.empty();
}

// Goes the opposite way from a word lookup: it unpacks the value, reads the Spanish verb,
// conjugates it in the given tense and takes the form of the given person from the table. Case and
// accents must match.
bool ConjugatesTo(TArchivosDiccionario& context, std::string_view word, int32_t packed) {
  const TDatosDeConjugacion data = DescompactarDatosConjugacion(packed);
  TRegistroPalabra verb;
  if (!ReadEntry(context, false, data.PosicionEspanola, verb)) return false;
  // The request holds bare pointers into this copy, so it has to live until Conjugar returns.
  const std::string headword(TextoDePalabra(verb));
  TPeticionDeConjugacion request;
  request.Verbo = headword.c_str();
  request.Clase = verb.Numero;
  request.Tiempo = data.Tiempo;
  request.Rasgo7 = verb.Rasgo7;
  request.Subcategoria = verb.Subcategoria;
  request.Genero = 1;
  request.VerboDeNuevo = headword.c_str();
  const TFormasConjugadas forms = Conjugar(&context, request);
  std::string form = FormaDeTabla(forms.Tabla, data.Persona);
  // The table form may be padded with blanks. Those at both ends are cut, those between the words
  // of a form stay, and an all-blank form matches nothing.
  const size_t first = form.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  form = form.substr(first, form.find_last_not_of(' ') - first + 1);
  return form == word;
}

std::vector<TSimilarRecord> ReadSimilarRecords(TArchivosDiccionario& context,
                                               FlujoDeDatos& similars, uint32_t key,
                                               std::string_view word) {
  std::vector<TSimilarRecord> records;
  const int64_t size = similars.Tamano();
  if (size < kSimilarRecordSize) return records;
  const int64_t count = size / kSimilarRecordSize;

  int64_t low = 0;
  int64_t high = count;
  int64_t previousMiddle = -1;
  int64_t match = -1;
  TSimilarRecord record;
  for (;;) {
    // The search ends when the middle repeats, since low moves to the middle and not past it. With
    // keys 5 and 9 and a search for 7, the middles are 1, then 0, then 0 again, and nothing is
    // found.
    const int64_t middle = low + (high - low) / 2;
    if (middle == previousMiddle || !ReadSimilarRecord(similars, middle, record)) break;
    previousMiddle = middle;
    if (record.Key == key) {
      match = middle;
      break;
    }
    if (record.Key < key) {
      low = middle;
    } else {
      high = middle;
    }
  }
  if (match == -1) return records;

  const auto keep = [&](const TSimilarRecord& r) {
    if (r.Kind == 0 || r.Kind == 1) {
      records.push_back(r);
    } else if ((r.Kind == 2 || r.Kind == 3) &&
               ConjugatesTo(context, word, static_cast<int32_t>(r.Key))) {
      records.push_back(r);
    }
  };
  keep(record);
  // The search may land anywhere in a run of equal keys, so both directions are read. If records 3
  // to 6 share the key and 5 was met, the order is 5, 4, 3, 6.
  for (int64_t i = match - 1; i >= 0 && ReadSimilarRecord(similars, i, record) && record.Key == key;
       --i) {
    keep(record);
  }
  for (int64_t i = match + 1;
       i < count && ReadSimilarRecord(similars, i, record) && record.Key == key; ++i) {
    keep(record);
  }
  return records;
}

std::vector<TRegistroPalabra> FindEntriesForInflectedWord(
    TArchivosDiccionario& context, FlujoDeDatos& similars, bool english, std::string_view word,
    bool keepCaseVariants, bool keepInitialHPairs, bool keepSameLengthVariants) {
  TSimilarSearch search(context, similars, english, word, keepCaseVariants, keepInitialHPairs,
                        keepSameLengthVariants);
  search.AddPairsOfEntries();
  // The accented spellings depend on the conjugated match alone: they are tried even if the word's
  // own entries gave pairs.
  if (!search.AddConjugatedMatches(word)) {
    static constexpr std::string_view kVowels = "aeiou\xE1\xE9\xED\xF3\xFA";
    for (size_t i = 0; i < word.size(); ++i) {
      if (kVowels.find(word[i]) == std::string_view::npos) continue;
      // Each variant starts from the word as given, so one vowel at a time gets the accent:
      // "canto" is tried as "cánto", then as "cantó". The loop ends at the first variant with
      // records.
      std::string variant(word);
      SetWrittenAccent(variant.data(), static_cast<int32_t>(i));
      if (search.AddConjugatedMatches(variant)) break;
    }
  }
  return std::move(search.Result());
}

}  // namespace parlino
