/*
 * Finds dictionary phrases that start with, contain or end with a word and puts their texts in
 * FoundPhrases. SearchWordPhrases runs one search: it turns the controls into restrictions, takes
 * the branch for the phrase type, and copies the outcome from a Work object to the members once
 * something was found. A branch can widen the word with synonyms and inflected variants; starting
 * and ending search each variant as it comes, while containing collects patterns for one multiple
 * search. CombinedSearch chains the three types into one list. The host handles window events
 * during long scans, so Stop or a second call can arrive midway.
 */
#include "qtxpro/tools/ExpressionSearch.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/CaracteresEspanoles.h"
#include "common/RegistroPalabra.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino {
namespace {

constexpr std::uint8_t kAdjective = 0;
constexpr std::uint8_t kNoun = 7;
constexpr std::uint8_t kVerb = 9;
// Each bit is a part-of-speech code: verb 9, noun 7, adjective 0 and so on. Pronoun (5) and
// article (8) have no button of their own and come in only through kAllPartsOfSpeech.
constexpr std::uint16_t kSevenButtons =
    (1u << 9) | (1u << 7) | (1u << 0) | (1u << 2) | (1u << 6) | (1u << 1) | (1u << 3);
constexpr std::uint16_t kAllPartsOfSpeech = kSevenButtons | (1u << 5) | (1u << 8);
constexpr std::uint16_t kSynonymLimit = 30000;
constexpr std::uint8_t kSimpleTenses = 9;
constexpr std::size_t kPersons = 6;

// Lets unique_ptr hand a list back to the library that made it. It fits search lists only;
// translations and synonyms go back through TerminarTraduccion and TerminarSinonimos.
struct ListDeleter {
  void operator()(TDLLList* list) const {
    if (list != nullptr) DictionaryLibrary.TerminarBusqueda(&list);
  }
};
using ResultList = std::unique_ptr<TDLLList, ListDeleter>;

bool English() { return GeneralOptions.EnglishToSpanish; }
bool UserFirst() { return DictionaryOptions.DisplayUserWordsFirst; }

std::string Trim(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  return text.substr(first);
}

bool EndsWith(const std::string& word, char c) { return !word.empty() && word.back() == c; }
std::string WithoutLast(const std::string& word) { return word.substr(0, word.size() - 1); }
bool IsPhrase(std::string_view headword) { return headword.find_first_of(" -") != std::string_view::npos; }

// Copies the records out, so the result outlives the list. A null list gives an empty vector, and
// a record that cannot be read is left out.
std::vector<TRegistroPalabra> Records(const TDLLList* list) {
  std::vector<TRegistroPalabra> records;
  if (list == nullptr) return records;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    TRegistroPalabra r;
    if (list->GetRecord(i, r)) records.push_back(r);
  }
  return records;
}

// Looks the word up without restrictions, so what is learned about the word itself does not depend
// on the user's filters. The result may be null; callers test it or pass it through Records.
ResultList Exact(const std::string& word, TControlDeBusqueda* control = nullptr) {
  return ResultList(DictionaryLibrary.BuscarPalabra(&ArchivosDiccionario, English(), word.c_str(),
                                                    false, false, 0, UserFirst(), false, control,
                                                    nullptr, -1));
}

// The pointer refers into `entries`, so it is valid only while that vector lives unchanged.
const TRegistroPalabra* FirstOf(const std::vector<TRegistroPalabra>& entries, std::uint8_t part) {
  for (const TRegistroPalabra& e : entries) {
    if (e.ParteDeLaOracion == part) return &e;
  }
  return nullptr;
}

void AddOnce(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

// State of one search, kept apart from the object's members so that a search that finds nothing
// leaves the previous word, positions and phrases in place. `first` and `last` stay 0 when the
// word has no entry of its own.
struct TExpressionSearch::Work {
  std::vector<std::string> searchList;
  std::vector<std::string> containList;
  std::vector<TRegistroPalabra> synonyms;
  ResultList result;
  std::int32_t first = 0;
  std::int32_t last = 0;
  bool verb = false;
};

// `typeOfPhrase` indexes the messages, so their order must follow the phrase type values; a larger
// value yields only the notes about restriction and stopping.
std::string NoPhrasesFoundText(const std::string& word, std::uint8_t typeOfPhrase,
                               bool restricted, bool stopped) {
  const char* messages[] = {
      "No phrases starting with the word \"%s\" were found.//Ninguna frase fue encontrada "
      "comenzando con la palabra \"%s\".",
      "No phrases containing the word \"%s\" were found.//Ninguna frase fue encontrada "
      "conteniendo la palabra \"%s\".",
      "No phrases ending with the word \"%s\" were found.//Ninguna frase fue encontrada "
      "terminando en la palabra \"%s\"."};
  std::string text;
  if (typeOfPhrase <= kEndingWith) {
    text = InterfaceText(messages[typeOfPhrase]);
    // Only the first %s is filled in, which is enough because each language's half of the message
    // holds one.
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, word);
  }
  if (restricted) {
    text += InterfaceText(
        "  Try unrestricting your searches.//  Intente quitando la restricci\xF3n de sus b\xFAsquedas.");
  }
  if (stopped) {
    text += InterfaceText(
        "  Process was terminated by user.//  El proceso fue finalizado por el usuario.");
  }
  return text;
}

// Both spellings are offered because the ending cannot be told from the verb: "act" gives "acter"
// and "actor", "bake" gives "baker" and "bakor". In a starting search the one that is not a word
// just finds nothing.
std::vector<std::string> AgentNouns(const std::string& w) {
  if (w.empty()) return {};
  return {EndsWith(w, 'e') ? w + "r" : w + "er", EndsWith(w, 'e') ? WithoutLast(w) + "or" : w + "or"};
}

// English spelling is decided by the last letter alone: "large" gives "larger", "happy" gives
// "happier", "big" gives "bigger", and "ly" is added to the unchanged word. Spanish swaps the last
// letter for "amente", so "lento" gives "lentamente".
std::vector<std::string> AdjectiveForms(const std::string& w, bool english) {
  if (w.empty()) return {};
  if (!english) return {WithoutLast(w) + "amente"};
  const auto form = [&](const char* ending) {
    if (EndsWith(w, 'e')) return w + (ending + 1);  // "r", "st"
    if (EndsWith(w, 'y')) return WithoutLast(w) + "i" + ending;
    if (EndsWith(w, 'g')) return w + "g" + ending;
    return w + ending;
  };
  return {form("er"), form("est"), w + "ly"};
}

TExpressionSearch::TExpressionSearch(TExpressionSearchHost& host) : host_(host) {
  SetDefaultSearchOptions(FRestrictions);
  // The library's long scans let the window run (progress, Stop) between
  // their blocks.
  FSearchControl.AtenderMensajes = [](TControlDeBusqueda* control) {
    static_cast<TExpressionSearch*>(control->DatosDelLlamador)->host_.ProcessMessages();
  };
  // The control record keeps this object's address for the callback above, so the object must stay
  // where it is while a search can run.
  FSearchControl.DatosDelLlamador = this;
}

// Empty unless the last successful search was for a word with an entry of its own, since
// FFirstPosition is 0 otherwise. The word is looked up again and the translations of its first
// entry are fetched.
std::string TExpressionSearch::FirstTranslation() const {
  if (FFirstPosition <= 0 || FSearchedWord.empty()) return {};
  const ResultList entries = Exact(FSearchedWord);
  if (entries == nullptr || entries->Count() == 0) return {};
  TDLLList* translations = DictionaryLibrary.SacarTraducciones(
      &ArchivosDiccionario, English(), entries.get(), 0, true, false, UserFirst(), nullptr, 0);
  const std::vector<TRegistroPalabra> found = Records(translations);
  DictionaryLibrary.TerminarTraduccion(&translations);
  return found.empty() ? std::string() : std::string(TextoDePalabra(found.front()));
}

// Reads the options that BuildRestrictions stores, so it describes the controls as they were at
// the last search, not as they stand now.
bool TExpressionSearch::Restricted() const {
  return ExpressionBuilderOptions.PartsOfSpeech != kAllPartsOfSpeech ||
         ExpressionBuilderOptions.Levels != kAllLevels;
}

// Two flags are needed: FStopRequested is tested here between variants, while Cancelar travels in
// the control record to the library scan under way.
void TExpressionSearch::Stop() {
  FStopRequested = true;
  FSearchControl.Cancelar = 1;
}

void TExpressionSearch::BuildRestrictions() {
  std::uint16_t parts = 0;
  if (Controls.Vrb) parts |= 1u << 9;
  if (Controls.Nou) parts |= 1u << 7;
  if (Controls.Adj) parts |= 1u << 0;
  if (Controls.Adv) parts |= 1u << 2;
  if (Controls.Pre) parts |= 1u << 6;
  if (Controls.Cnj) parts |= 1u << 1;
  if (Controls.Int) parts |= 1u << 3;
  // All seven buttons on means no restriction, so pronouns and articles are let in too: 719
  // becomes 1007. With any button off, those two stay out.
  if (parts == kSevenButtons) parts = kAllPartsOfSpeech;
  FRestrictions.PartsOfSpeech = parts;
  std::fill(std::begin(FRestrictions.ExtraParts), std::end(FRestrictions.ExtraParts), 0);
  FRestrictions.Gender = 0;
  FRestrictions.Number = 0;
  std::uint16_t levels = 0;
  if (Controls.Levels[0]) levels |= 1u << 1;
  if (Controls.Levels[1]) levels |= 1u << 2;
  if (Controls.Levels[2]) levels |= 1u << 3;
  // One button covers four levels. Buttons 0 and 3 together, for instance, give 2 + 240 = 242.
  if (Controls.Levels[3]) levels |= (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7);
  if (Controls.Levels[4]) levels |= 1u << 8;
  FRestrictions.WordLevels = levels;
  FRestrictions.TranslationLevels = kAllLevels;
  FRestrictions.WordStructure = 1;
  // Keeps the number of words within 2 to 5: 0 becomes 2 and 9 becomes 5.
  FRestrictions.PhraseWords = std::clamp(Controls.PhraseWords, 2, 5);
  ExpressionBuilderOptions.PartsOfSpeech = parts;
  ExpressionBuilderOptions.Levels = levels;
  ExpressionBuilderOptions.PhraseWords = FRestrictions.PhraseWords;
}

void TExpressionSearch::ExactFacts(const std::string& word, Work& work) {
  // The temporary list lives until the end of this statement, long enough for Records to copy it.
  const std::vector<TRegistroPalabra> entries = Records(Exact(word).get());
  work.verb = FirstOf(entries, kVerb) != nullptr;
  if (!entries.empty()) {
    work.first = entries.front().Posicion;
    work.last = entries.back().Posicion;
  }
}

// Collects synonyms for each entry of the word whose part of speech is in FSynonymPartsOfSpeech.
// The same synonym may be collected for several entries; AddOnce later keeps the word lists free
// of repeats.
void TExpressionSearch::GatherSynonyms(Work& work, const std::string& word) {
  const ResultList entries = Exact(word, &FSearchControl);
  const std::vector<TRegistroPalabra> records = Records(entries.get());
  for (std::size_t i = 0; i < records.size(); ++i) {
    if ((FSynonymPartsOfSpeech & (1u << records[i].ParteDeLaOracion)) == 0) continue;
    TDLLList* synonyms = DictionaryLibrary.SacarSinonimos(
        &ArchivosDiccionario, English(), entries.get(), static_cast<std::int32_t>(i), kSynonymLimit,
        false, false, UserFirst(), nullptr, 0);
    const std::vector<TRegistroPalabra> found = Records(synonyms);
    DictionaryLibrary.TerminarSinonimos(&synonyms);
    // When the first synonym has Repeticiones 0 it is dropped and all after it are kept; when it
    // is above 0, only those above 0 are kept. So counts 0, 0, 3 keep the last two, and 2, 0, 1
    // keep the first and third. A list of exactly two is kept whole.
    bool keep = false;
    for (std::size_t j = 0; j < found.size(); ++j) {
      if (keep || found[j].Repeticiones > 0 || found.size() == 2) work.synonyms.push_back(found[j]);
      if (j == 0 && found[0].Repeticiones == 0) keep = true;
    }
  }
}

// Empty or overlong variants are ignored. When containing, nothing is searched yet: the variant is
// only stored between spaces, " cat ", for the multiple search that StartingOrContaining runs at
// the end.
void TExpressionSearch::VariantSearch(Work& work, const std::string& variant, bool containing) {
  if (variant.empty() || variant.size() > kMaxVariantLength) return;
  if (containing) {
    AddOnce(work.containList, " " + variant + " ");
    return;
  }
  std::string start;
  std::string contain;
  std::string finish;
  // The space before the star asks for the whole word followed by more: "cat *" takes "cat nap"
  // but not "catalog". The middle and end of the pattern must be set with PonerWildCard before the
  // search, which receives only the start.
  SplitWildcardPattern(variant + " *", start, contain, finish);
  DictionaryLibrary.PonerWildCard(contain.c_str(), finish.c_str(), &FRestrictions);
  const bool apply = ExpressionBuilderOptions.ApplyRestrictions;
  ResultList hits(DictionaryLibrary.BuscarPalabra(
      &ArchivosDiccionario, English(), start.c_str(), true, false, apply ? 1 : 0, UserFirst(),
      false, &FSearchControl, apply ? &FRestrictions : nullptr, -1));
  if (hits == nullptr || hits->Count() == 0) return;
  // Recorded only after a hit, so searchList holds the searched word plus the variants that
  // produced phrases.
  AddOnce(work.searchList, variant);
  if (work.result == nullptr) {
    work.result = std::move(hits);
    return;
  }
  // The first hits are adopted as the result; later ones are inserted one by one. The library
  // takes the address of the list pointer and may change it, so ownership is released for the call
  // and taken back afterwards.
  for (TRegistroPalabra r : Records(hits.get())) {
    TDLLList* list = work.result.release();
    DictionaryLibrary.InsertarRegistroEnLista(&list, &r, true, false);
    work.result.reset(list);
  }
}

// The ending search's counterpart of VariantSearch: it fetches the idiomatic phrases tied to the
// position of the variant's first entry. An entry that is itself a phrase, with a space or hyphen,
// is skipped, and searchList receives the entry's headword rather than the variant as typed.
void TExpressionSearch::AddPhrasesOfFirstEntry(Work& work, const std::string& variant) {
  if (variant.empty() || variant.size() > kMaxVariantLength) return;
  const std::vector<TRegistroPalabra> entries = Records(Exact(variant).get());
  if (entries.empty()) return;
  const TRegistroPalabra& entry = entries.front();
  if (IsPhrase(TextoDePalabra(entry))) return;
  ResultList phrases(DictionaryLibrary.ObtenerFrasesIdiomaticas(
      &ArchivosDiccionario, English(), entry.Posicion, true, nullptr, &FRestrictions, -1));
  if (phrases == nullptr || phrases->Count() == 0) return;
  AddOnce(work.searchList, std::string(TextoDePalabra(entry)));
  if (work.result == nullptr) {
    work.result = std::move(phrases);
    return;
  }
  for (TRegistroPalabra r : Records(phrases.get())) {
    TDLLList* list = work.result.release();
    DictionaryLibrary.InsertarRegistroEnLista(&list, &r, true, false);
    work.result.reset(list);
  }
}

// Derives the inflected forms of `w` and sends each through `search`, which drops it once Stop was
// pressed and otherwise picks the method for the mode. It needs work.verb, so ExactFacts must have
// run first.
void TExpressionSearch::Variants(Work& work, const std::string& w, std::uint8_t mode) {
  const bool english = English();
  const bool ending = mode == kEndingWith;
  const auto search = [&](const std::string& v) {
    if (FStopRequested) return;
    if (ending) {
      AddPhrasesOfFirstEntry(work, v);
    } else {
      VariantSearch(work, v, mode == kContaining);
    }
  };
  // The list must exist and be set up before variants arrive, so that their hits are merged into
  // it. Containing skips this because it only gathers patterns here.
  if (mode != kContaining) {
    if (work.result == nullptr) {
      work.result.reset(DictionaryLibrary.CrearListaDeBusqueda(1, true, false, true));
    }
    DictionaryLibrary.ModificarListaDeBusqueda(work.result.get(), 1, true, true);
  }
  const std::vector<TRegistroPalabra> entries = Records(Exact(w).get());
  if (!ending) {
    if (english && FirstOf(entries, kVerb) != nullptr) {
      for (const std::string& v : AgentNouns(w)) search(v);
    }
    if (FirstOf(entries, kAdjective) != nullptr) {
      for (const std::string& v : AdjectiveForms(w, english)) search(v);
    }
  }
  const TRegistroPalabra* noun = FirstOf(entries, kNoun);
  const TRegistroPalabra* adjective = FirstOf(entries, kAdjective);
  // A noun entry is preferred for the plural. An adjective serves only in Spanish, where
  // adjectives take a plural; English ones do not.
  if (!entries.empty() && (noun != nullptr || (!english && adjective != nullptr))) {
    const TRegistroPalabra& e = noun != nullptr ? *noun : *adjective;
    // The library rewrites the word in place, so the buffer starts with the word and has zeroed
    // room for a longer form and its terminator.
    std::vector<char> plural(w.begin(), w.end());
    plural.resize(w.size() + kMaxVariantLength + 4, '\0');
    DictionaryLibrary.Pluralizar(english, plural.data(), e.ParteDeLaOracion, e.RasgoDeSubcategoria,
                                 false, false, e.Genero,
                                 e.ParteDeLaOracion == kNoun && (e.Indicadores & 1) != 0);
    search(plural.data());
    char singular[64] = {};
    // Copies at most 63 characters, so the last zero of the buffer always ends the string.
    std::strncpy(singular, w.c_str(), sizeof singular - 1);
    if (!FStopRequested && DictionaryLibrary.Despluralizar(&ArchivosDiccionario, w.c_str(), singular,
                                                           english, UserFirst(), nullptr)) {
      search(singular);
    }
  }
  // Spanish only. Here the adjective entry is preferred over the noun, the reverse of the choice
  // made for the plural.
  if (!english && (adjective != nullptr || noun != nullptr) && !FStopRequested) {
    const TRegistroPalabra& e = adjective != nullptr ? *adjective : *noun;
    std::vector<char> feminine(w.begin(), w.end());
    feminine.resize(w.size() + kMaxVariantLength + 4, '\0');
    DictionaryLibrary.Femenizar(feminine.data(), false, false, e.Subcategoria, false, e.Genero,
                                e.ParteDeLaOracion != 0);
    search(feminine.data());
    char masculine[64] = {};
    std::strncpy(masculine, w.c_str(), sizeof masculine - 1);
    if (!FStopRequested &&
        DictionaryLibrary.Desfemenizar(&ArchivosDiccionario, w.c_str(), masculine, UserFirst(), nullptr)) {
      search(masculine);
    }
  }
  if (work.verb && !FStopRequested && !entries.empty()) {
    const ResultList lookup = Exact(w);
    TDLLList* translations = DictionaryLibrary.SacarTraducciones(
        &ArchivosDiccionario, english, lookup.get(), 0, true, false, UserFirst(), nullptr, 0);
    const std::vector<TRegistroPalabra> firstTranslation = Records(translations);
    DictionaryLibrary.TerminarTraduccion(&translations);
    const TRegistroPalabra& verb = entries.front();
    if (english) {
      TPeticionDeConjugacionInglesa request = PeticionDeVerboIngles(verb, 1);
      if (!firstTranslation.empty()) {
        request.SubcategoriaEspanola = firstTranslation[0].Subcategoria;
        request.TraduccionEspanola = firstTranslation[0].Palabra;
      }
      const TFormasConjugadas forms = ConjugarIngles(&ArchivosDiccionario, request);
      if (!ending) search(FormaDeTabla(forms.Tabla, 3));
      search(forms.Gerundio);
      search(forms.Participio);
    } else {
      // Up to 9 tenses by 6 persons, 54 forms, are searched, hence the stop tests in both loops.
      // `forms` is declared outside them because the gerund and participle are taken from the last
      // conjugation made.
      TFormasConjugadas forms;
      for (std::uint8_t tense = 1; tense <= kSimpleTenses && !FStopRequested; ++tense) {
        forms = Conjugar(&ArchivosDiccionario, PeticionDeVerbo(verb, tense));
        for (std::size_t person = 1; person <= kPersons && !FStopRequested; ++person) {
          search(FormaDeTabla(forms.Tabla, person));
        }
      }
      search(forms.Gerundio);
      search(forms.Participio);
    }
  }
}

// With MaximumPhrases the synonyms from GatherSynonyms are searched in place of the single word,
// merging into a list created beforehand. UseInflections then adds the variants of the word
// itself, not those of its synonyms.
void TExpressionSearch::StartingOrContaining(Work& work, const std::string& w, bool containing) {
  ExactFacts(w, work);
  if (!ExpressionBuilderOptions.MaximumPhrases) {
    VariantSearch(work, w, containing);
  } else {
    GatherSynonyms(work, w);
    work.result.reset(DictionaryLibrary.CrearListaDeBusqueda(1, true, false, true));
    for (const TRegistroPalabra& s : work.synonyms) {
      if (FStopRequested) break;
      VariantSearch(work, std::string(TextoDePalabra(s)), containing);
    }
  }
  if (ExpressionBuilderOptions.UseInflections && !FStopRequested) Variants(work, w, containing ? 1 : 0);
  // Up to here a containing search has only filled containList. All its patterns, such as " cat "
  // and " cats ", are now searched together, and this result replaces any list created above.
  if (containing) {
    const bool apply = ExpressionBuilderOptions.ApplyRestrictions;
    work.result.reset(DictionaryLibrary.BusquedaMultiple(&ArchivosDiccionario, English(),
                                                         &work.containList, apply ? 1 : 0,
                                                         &FSearchControl,
                                                         apply ? &FRestrictions : nullptr));
  }
}

void TExpressionSearch::EndingWith(Work& work, const std::string& w) {
  ExactFacts(w, work);
  if (!ExpressionBuilderOptions.MaximumPhrases) {
    AddPhrasesOfFirstEntry(work, w);
  } else {
    GatherSynonyms(work, w);
    work.result.reset(DictionaryLibrary.CrearListaDeBusqueda(1, true, false, true));
    for (const TRegistroPalabra& s : work.synonyms) {
      if (FStopRequested) break;
      AddPhrasesOfFirstEntry(work, std::string(TextoDePalabra(s)));
    }
  }
  if (ExpressionBuilderOptions.UseInflections && !FStopRequested) Variants(work, w, kEndingWith);
}

// Returns false only when refused because another search is running; a blank word or an empty
// result also returns true. The outcome is in FSearchResult: 1 found, 2 nothing found, unchanged
// for a blank word.
bool TExpressionSearch::SearchWordPhrases(const std::string& word) {
  if (searching_) return false;
  searching_ = true;
  // Copied because events handled during the scan could change FStepping, and the start and end
  // notices must agree.
  const bool stepping = FStepping;
  // Runs on every way out. searching_ is cleared before the host is told, so the host may start a
  // new search from SearchEnded. A stepping search leaves the stop request standing for its caller
  // to see.
  struct Finish {
    TExpressionSearch& self;
    bool stepping;
    ~Finish() {
      self.searching_ = false;
      if (!stepping) self.FStopRequested = false;
      self.host_.SearchEnded(stepping);
    }
  } finish{*this, stepping};
  host_.SearchStarted(CommonToolOptions.ShowProgressBar && !stepping, stepping);

  std::string w = Trim(word);
  if (w.empty()) w = Trim(host_.EntryText());
  if (w.empty()) return true;
  // Declared after `finish`, so its result list is released before the host hears that the search
  // ended.
  Work work;
  work.searchList.push_back(w);
  BuildRestrictions();
  const std::uint8_t type = ExpressionBuilderOptions.PhraseType;
  if (type == kStartingWith || type == kContaining) {
    StartingOrContaining(work, w, type == kContaining);
  } else if (type == kEndingWith) {
    EndingWith(work, w);
  }
  if (work.result == nullptr || work.result->Count() == 0) {
    FSearchResult = 2;
    // Shown before `finish` clears FStopRequested, so the message can still say that the user
    // stopped the search.
    if (!stepping && FShowNotFound) host_.NoPhrasesFound(w, type, Restricted(), FStopRequested);
    return true;
  }
  SearchList = type == kContaining ? work.containList : work.searchList;
  FSearchResult = 1;
  FFirstPosition = work.first;
  FLastPosition = work.last;
  FWordIsVerb = work.verb;
  FSearchedWord = w;
  // Normally each successful search replaces the phrases. In a combined search, where
  // FShowNotFound is off, the first success clears the list and turns clearing off, so the later
  // searches add to it.
  if (FClearList) {
    FoundPhrases.clear();
    if (!FShowNotFound) FClearList = false;
  }
  for (const TRegistroPalabra& r : Records(work.result.get())) {
    // Without DisplayTranslations only phrases with MejorSinonimo above 0 are listed, so a search
    // can count as found and still add no phrase.
    if (ExpressionBuilderOptions.DisplayTranslations || r.MejorSinonimo > 0) {
      FoundPhrases.emplace_back(TextoDePalabra(r));
    }
  }
  host_.PhrasesFound();
  return true;
}

// Runs the containing, starting and ending searches for one word and reports failure once, if none
// of them succeeded. The first runs as a normal search, with the progress display if enabled; the
// other two run as stepping searches.
void TExpressionSearch::CombinedSearch(const std::string& word) {
  FSearchedWord = Trim(word.empty() ? host_.EntryText() : word);
  const std::string searched = FSearchedWord;
  host_.SuspendHistory();
  // Puts the flags back even if a search throws. Its block closes before the final message, so the
  // history is active again and the flags are reset when the host shows it. The phrase type is
  // left at containing, whatever it was before.
  struct Restore {
    TExpressionSearch& self;
    ~Restore() {
      ExpressionBuilderOptions.PhraseType = kContaining;
      self.FStepping = false;
      self.FShowNotFound = true;
      self.FClearList = true;
      self.host_.ResumeHistory();
    }
  };
  bool found = false;
  {
    Restore restore{*this};
    FClearList = true;
    FShowNotFound = false;
    ExpressionBuilderOptions.PhraseType = kContaining;
    SearchWordPhrases(searched);
    // Each search overwrites FSearchResult, so it must be read after each one.
    found = FSearchResult == 1;
    FStepping = true;
    ExpressionBuilderOptions.PhraseType = kStartingWith;
    SearchWordPhrases(searched);
    found = found || FSearchResult == 1;
    ExpressionBuilderOptions.PhraseType = kEndingWith;
    SearchWordPhrases(searched);
    found = found || FSearchResult == 1;
  }
  if (!found) host_.NoPhrasesFound(searched, kContaining, Restricted(), FStopRequested);
}

}  // namespace parlino
