/*
 * Looks up a verb in either dictionary direction and lays out its conjugation beside that of one
 * translation. LookUpVerb fills meanings_ and the tabs, then SelectMeaning loads the translations
 * of one tab and ShowConjugation builds both panels through BuildTable. Panel 0 holds the verb
 * looked up and panel 1 its translation, and GeneralOptions.EnglishToSpanish tells which of them
 * is English. Tense, translation and meaning changes all end in ShowConjugation, which needs the
 * meanings_ list of a successful look-up. Both lists come from the dictionary library and are
 * given back to it.
 */
#include "qtxpro/tools/ConjugationTables.h"

#include <algorithm>

#include "common/Textos.h"
#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/SearchHistory.h"

namespace parlino {
namespace {

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

constexpr uint16_t kVerbMember = 1u << PartOfSpeech::Verb;
// The value of the Spanish entry's Rasgo2 that selects the "A mí" pronouns in place of the "yo"
// ones.
constexpr uint8_t kDativePersons = 7;
// A bound on the passes of one look-up: each pass either ends it or takes a
// new word (the browser's, a suggestion, the initial verb).
constexpr int kMaxPasses = 16;

// The person texts, cp1252. The Spanish ones hold the formal half before
// "//" and the informal half after it.
constexpr const char* kEnglishPronouns =
    "       I |     you |      he |      we |     you |    they ";
constexpr const char* kSpanishPronouns =
    "      yo |   usted |      \xE9l |nosotros | ustedes |   ellos //"
    "      yo |      t\xFA |      \xE9l |nosotros |vosotros |   ellos ";
constexpr const char* kSpanishQuestionPronouns =
    "      \xBFyo |   \xBFusted |      \xBF\xE9l |\xBFnosotros | \xBFustedes |   \xBF"
    "ellos //"
    "      \xBFyo |      \xBFt\xFA |      \xBF\xE9l |\xBFnosotros |\xBFvosotros |   \xBF"
    "ellos ";
constexpr const char* kDativePronouns =
    "      A m\xED |   A usted |      A \xE9l |A nosotros | A ustedes |   A ellos //"
    "      A m\xED |      A ti |      A \xE9l |A nosotros |A vosotros |   A ellos ";
constexpr const char* kDativeQuestionPronouns =
    "      \xBF" "A m\xED |   \xBF" "A usted |      \xBF" "A \xE9l |\xBF" "A nosotros | \xBF"
    "A ustedes |   \xBF" "A ellos //"
    "      \xBF" "A m\xED |      \xBF" "A ti |      \xBF" "A \xE9l |\xBF" "A nosotros |\xBF"
    "A vosotros |   \xBF" "A ellos ";
constexpr const char* kEnglishImperative =
    "      (You) |  (Let him) |    (Let's) |      (You) | (Let them) ";
constexpr const char* kSpanishImperative =
    "    (Usted) |   (que \xC9l) | (Nosotros) |  (Ustedes) |(que Ellos) //"
    "       (T\xFA) |   (que \xC9l) | (Nosotros) | (Vosotros) |(que Ellos) ";
constexpr const char* kThat = "(that) ";
constexpr const char* kQue = "(que) ";
constexpr const char* kQuestionQue = "\xBF(que) ";
// Nine is the width of one English pronoun item as written above, and sixteen adds the seven
// characters of "(that) ", so rows without a pronoun still line up with the others.
const std::string kNineBlanks(9, ' ');
const std::string kSixteenBlanks(16, ' ');

// The flag picks the half before "//" when true and the half after it when false, so Spanish
// callers pass the formal option straight in. English lists have no "//" and are read with true.
std::string Item(const char* text, bool firstHalf, int32_t index) {
  std::vector<std::string> items;
  SplitLanguageList(firstHalf, text, items, true);
  return GetStringListItem(&items, index);
}

// These take the zero-based position in the tense list, not the tense number, which is one higher.
// A position in neither group, such as 8, is treated by PersonPrefix as an imperative.
bool IsIndicative(int32_t t) { return (t >= 0 && t <= 4) || (t >= 9 && t <= 13); }
bool IsSubjunctive(int32_t t) { return (t >= 5 && t <= 7) || (t >= 14 && t <= 16); }

int32_t CountOf(const TDLLList* list) { return list == nullptr ? 0 : list->Count(); }

// The "one's" test of the conjugation call: the paired English headword
// holds the possessive placeholder.
bool HoldsOnes(const std::string& english) { return english.find("one's") != std::string::npos; }

}  // namespace

std::vector<std::string> TenseNames(bool english) {
  std::vector<std::string> names;
  SplitLanguageList(english, TenseListText(), names, true);
  return names;
}

// Gives the text in front of one form of a table. An empty personText means the verb has no such
// form, so the row gets blanks or nothing instead of a pronoun standing alone.
std::string PersonPrefix(int32_t row, bool englishTable, int32_t t, uint8_t personKind,
                         bool formal, bool interrogative, std::string_view personText) {
  const bool dative = personKind == kDativePersons;
  if (IsIndicative(t)) {
    if (personText.empty()) return kNineBlanks;
    // The English table is settled before the dative test, so a verb with "A mí" in Spanish still
    // shows "I" in English. English questions get blanks only.
    if (englishTable) return interrogative ? kNineBlanks : Item(kEnglishPronouns, true, row);
    if (dative) return Item(interrogative ? kDativeQuestionPronouns : kDativePronouns, formal, row);
    return Item(interrogative ? kSpanishQuestionPronouns : kSpanishPronouns, formal, row);
  }
  if (IsSubjunctive(t)) {
    if (personText.empty()) return kSixteenBlanks;
    if (!englishTable) {
      // The opening question mark already stands before "(que)", so the plain pronoun lists serve
      // for questions too.
      return std::string(interrogative ? kQuestionQue : kQue) +
             Item(dative ? kDativePronouns : kSpanishPronouns, formal, row);
    }
    if (interrogative && t >= 14) return kNineBlanks;
    return kThat + Item(kEnglishPronouns, true, row);
  }
  // The imperative has no first person singular, so its lists hold five items and the row shifts
  // by one: row 1 reads item 0, "(Usted)" when formal and "(Tú)" when not.
  if (personText.empty() || row == 0) return {};
  return englishTable ? Item(kEnglishImperative, true, row - 1)
                      : Item(kSpanishImperative, formal, row - 1);
}

// The low 16 bits of the tag are zero for a regular verb and the high 16 bits hold the verb class.
// For example, 0x00030000 gives "Regular - Impersonal" and 0x00040001 gives "Irregular -
// Defective" in an English interface.
std::string VerbTypeText(uint32_t tag, bool interfaceEnglish) {
  // SelectLanguageText serves here as a plain two-way choice on regularity, not on language, since
  // both words are the same in English and Spanish.
  std::string text = SelectLanguageText((tag & 0xFFFFu) == 0, "Regular//Irregular");
  const uint32_t verbClass = tag >> 16;
  if (verbClass == 3) text += " - Impersonal";
  if (verbClass == 4) text += " - " + SelectLanguageText(interfaceEnglish, "Defective//Defectivo");
  return text;
}

TConjugationTables::TConjugationTables(TWordLookupHost& host, THistory* history)
    : host_(host), history_(history) {}

TConjugationTables::~TConjugationTables() {
  ReleaseMeanings();
  ReleaseTranslations();
}

// Search lists go back through TerminarBusqueda and translation lists through TerminarTraduccion,
// and the two must not be swapped. The pointer is nulled so that a second release does nothing.
void TConjugationTables::ReleaseMeanings() {
  if (meanings_ != nullptr) Library().TerminarBusqueda(&meanings_);
  meanings_ = nullptr;
}

void TConjugationTables::ReleaseTranslations() {
  if (translations_ != nullptr) Library().TerminarTraduccion(&translations_);
  translations_ = nullptr;
}

void TConjugationTables::ClearPartIndex() {
  for (auto& row : partIndex_) row.clear();
}

// A position outside the list is ignored and the tense shown before stays.
void TConjugationTables::SetTensePosition(int32_t position) {
  if (position >= 0 && position < kTenseCount) tensePosition_ = position;
}

// Searches for verbs only by narrowing the global part-of-speech mask during the call, then puts
// the user's mask back, which LookUpVerb reads right afterwards. Restrictions are passed on only
// when asked for. The caller owns the list returned, which may be null.
TDLLList* TConjugationTables::SearchVerb(const std::string& word, bool english,
                                         bool restricted) const {
  const uint16_t saved = SearchOptions.PartsOfSpeech;
  SearchOptions.PartsOfSpeech = kVerbMember;
  TDLLList* list = Library().BuscarPalabra(&ArchivosDiccionario, english, word.c_str(), false,
                                           false, restricted ? 1 : 2,
                                           DictionaryOptions.DisplayUserWordsFirst, false, nullptr,
                                           restricted ? &SearchOptions : nullptr, -1);
  SearchOptions.PartsOfSpeech = saved;
  return list;
}

// Last resort for a Spanish verb known only to the conjugation data: builds an entry by hand and
// adds it to the list, creating the list if there is none. Phrases are refused, as are words that
// would not fit the fixed Palabra buffer with its terminator.
bool TConjugationTables::AddVerbOfTheConjugationData(TDLLList*& list, const std::string& word) {
  uint8_t verbClass = 0;
  if (word.find(' ') != std::string::npos || word.size() >= sizeof(TRegistroPalabra::Palabra) ||
      !VerboDeLasTablas(&ArchivosDiccionario, word.c_str(), verbClass))
    return false;
  TRegistroPalabra verb;
  std::copy(word.begin(), word.end(), verb.Palabra);
  verb.Palabra[word.size()] = '\0';
  verb.ParteDeLaOracion = PartOfSpeech::Verb;
  // ShowConjugation reads Numero as the irregularity of a Spanish entry, so the class found in the
  // tables must go here.
  verb.Numero = verbClass;
  verb.Posicion = 0;
  if (list == nullptr) list = Library().CrearListaDeBusqueda(0, true, false, false);
  if (list == nullptr) return false;
  Library().InsertarRegistroEnLista(&list, &verb, false, false);
  // The conjugation data is Spanish, so the direction has to follow or the entry would be
  // conjugated as an English verb.
  if (GeneralOptions.EnglishToSpanish) {
    GeneralOptions.EnglishToSpanish = false;
    host_.DirectionChanged();
  }
  return CountOf(list) > 0;
}

// Returns false only when the library is not loaded or no word was chosen. A word that is not
// found still returns true, and lookupResult_ tells the two apart: 1 for found, 2 for not found.
bool TConjugationTables::LookUpVerb(std::string_view handed) {
  if (Library().BuscarPalabra == nullptr) return false;
  RefreshUserFilesForLookup();
  std::string word = CutToolWord(handed);
  bool firstPass = true;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    baseFormsAdded_ = false;
    word = ChooseLookupWord(host_, word, firstPass);
    if (word.empty()) return false;

    const bool english = GeneralOptions.EnglishToSpanish;
    TDLLList* list = SearchVerb(word, english, ConjugateOptions.ApplyRestrictions);
    const bool verbsAsked = (SearchOptions.PartsOfSpeech & kVerbMember) != 0;
    // Decides whether a Spanish word that was found may also be a form of another verb. "hablo"
    // qualifies, while "lavarse" fails on its final "e" and "coso" on the "s" before its last
    // letter. The word is not empty here, so back() is valid.
    const bool inflectable = word.find(' ') == std::string::npos && word.back() != 'e' &&
                             (word.size() < 2 || word[word.size() - 2] != 's');
    if (!WalkingVerbs && verbsAsked && (CountOf(list) == 0 || english || inflectable))
      baseFormsAdded_ = AddBaseFormsOfWord(ArchivosDiccionario, word, english, true, list, true, -1);
    Library().PonerWildCard("", "", &SearchOptions);
    if (CountOf(list) == 0 && !WalkingVerbs) {
      // The other direction is searched without the user's restrictions. A hit replaces the empty
      // list and turns the direction round, while an empty list that is not null must still be
      // released.
      TDLLList* other = SearchVerb(word, !english, false);
      if (CountOf(other) > 0) {
        Library().TerminarBusqueda(&list);
        list = other;
        GeneralOptions.EnglishToSpanish = !english;
        host_.DirectionChanged();
      } else if (other != nullptr) {
        Library().TerminarBusqueda(&other);
      }
    }
    // Verbs the dictionary lacks but the conjugation data lists (with their
    // class) conjugate by name.
    if (CountOf(list) == 0 && !WalkingVerbs) AddVerbOfTheConjugationData(list, word);

    if (CountOf(list) > 0) {
      translationIndex_ = 0;
      lookupResult_ = 1;
      currentVerb_ = word;
      ReleaseMeanings();
      meanings_ = list;
      TRegistroPalabra first;
      meanings_->GetRecord(0, first);
      // Spanish verbs also get the entries of their reflexive partner, merged into meanings_ so
      // that both appear as tabs. This has to happen before FillMeaningTabs, which sizes its
      // tables by the final count.
      if (!GeneralOptions.EnglishToSpanish && word.size() >= 3 && word.size() <= 48 &&
          first.ParteDeLaOracion == PartOfSpeech::Verb) {
        const std::string partner = ReflexivePartner(word);
        TDLLList* more = SearchVerb(partner, false, ConjugateOptions.ApplyRestrictions);
        TRegistroPalabra r;
        for (int32_t i = 0; more != nullptr && more->GetRecord(i, r); ++i)
          Library().InsertarRegistroEnLista(&meanings_, &r, false, false);
        if (more != nullptr) Library().TerminarBusqueda(&more);
      }
      ClearPartIndex();
      int32_t tab = FillMeaningTabs(true);
      // While opening, the remembered tab is used, but the new list may have fewer meanings than
      // that tab needs, and then the first one is taken.
      if (Opening && OpeningTab >= 0)
        tab = OpeningTab < static_cast<int32_t>(tabs_.size()) ? OpeningTab : 0;
      SelectMeaning(tab);
      return true;
    }

    if (list != nullptr) Library().TerminarBusqueda(&list);
    lookupResult_ = 2;
    // The first miss is not reported: the word is emptied and ChooseLookupWord is asked again.
    // Only a later miss reaches AnswerNotFound, whose true answer starts another pass with word.
    if (firstPass) {
      firstPass = false;
      word.clear();
      continue;
    }
    if (WalkingVerbs) return true;
    if (!AnswerNotFound(host_, history_, word,
                        GeneralOptions.EnglishToSpanish ? "conjugate" : "conjugar"))
      return true;
  }
  return true;
}

// Makes one tab per meaning, or with newTabs false refreshes the captions in place. That second
// use relies on an earlier call with true having sized the partIndex_ rows for this list, because
// at() throws beyond them. The result is the tab to select by default, the first.
int32_t TConjugationTables::FillMeaningTabs(bool newTabs) {
  const bool english = GeneralOptions.EnglishToSpanish;
  const int32_t count = CountOf(meanings_);
  if (newTabs) {
    tabs_.clear();
    for (auto& row : partIndex_) row.assign(static_cast<std::size_t>(count), -1);
  }
  std::vector<std::string> captions;
  TRegistroPalabra e;
  for (int32_t i = 0; i < count && meanings_->GetRecord(i, e); ++i) {
    if (e.ParteDeLaOracion < partIndex_.size())
      partIndex_[e.ParteDeLaOracion].at(static_cast<std::size_t>(i)) = i;
    // MeaningCaption also receives the full captions of the tabs before this one, so they are
    // collected unabbreviated and only the tab text is shortened.
    captions.push_back(MeaningCaption(e, english, ConjugateOptions.EnglishMeanings, captions));
    const TConjugationTab tab{AbbreviateText(captions.back()), e.Nivel};
    if (newTabs || static_cast<std::size_t>(i) >= tabs_.size()) {
      tabs_.push_back(tab);
    } else {
      tabs_[static_cast<std::size_t>(i)] = tab;
    }
  }
  return 0;
}

bool TConjugationTables::GetMeaningRecord(int32_t tab, TRegistroPalabra& record) const {
  return tab >= 0 && meanings_ != nullptr && meanings_->GetRecord(tab, record);
}

int32_t TConjugationTables::CurrentVerbPosition() const {
  TRegistroPalabra r;
  return GetMeaningRecord(selectedTab_, r) ? r.Posicion : 0;
}

int32_t TConjugationTables::TranslationCount() const { return CountOf(translations_); }

void TConjugationTables::SelectMeaning(int32_t tab) {
  selectedTab_ = tab;
  // The index belongs to the list of the previous meaning, so it returns to the first translation
  // before the new list is loaded and shown.
  translationIndex_ = 0;
  LoadTranslations();
  ShowConjugation();
}

void TConjugationTables::LoadTranslations() {
  // The old list goes before the checks, so with no meaning selected the translation count is zero
  // rather than that of the last verb.
  ReleaseTranslations();
  if (meanings_ == nullptr || selectedTab_ < 0) return;
  translations_ = Library().SacarTraducciones(&ArchivosDiccionario, GeneralOptions.EnglishToSpanish,
                                              meanings_, selectedTab_, false, false,
                                              DictionaryOptions.DisplayUserWordsFirst, nullptr, -1);
}

// Stops at both ends without wrapping: with three translations and index 2, a step of 1 gives
// target 3, which is refused and leaves the display as it was.
bool TConjugationTables::MoveTranslation(int32_t step) {
  const int32_t target = translationIndex_ + step;
  if (target < 0 || target >= TranslationCount()) return false;
  translationIndex_ = target;
  ShowConjugation();
  return true;
}

void TConjugationTables::ChangeTense(int32_t position) {
  // Without this flag ShowConjugation would jump back to the tense of the form that was looked up,
  // and the user could not leave it.
  tenseChanging_ = true;
  SetTensePosition(position);
  ConjugateOptions.InitialTense = tensePosition_;
  ShowConjugation();
  tenseChanging_ = false;
}

bool TConjugationTables::EffectiveInterrogative() const {
  return tensePosition_ != kImperativePosition && ConjugateOptions.Interrogative;
}

void TConjugationTables::ClearTables() {
  for (TConjugationPanel& p : panels_) p = TConjugationPanel{};
  selectedRow_ = -1;
}

void TConjugationTables::BuildTable(int32_t panel, const TRegistroPalabra& verb,
                                    const TRegistroPalabra& spanish,
                                    const TRegistroPalabra& english,
                                    const std::string& otherHeadword) {
  // The language is told by address, so verb must be the very object also passed as spanish or
  // english. A copy of the English entry would be conjugated as Spanish.
  const bool englishVerb = &verb == &english;
  const uint8_t tense = static_cast<uint8_t>(tensePosition_ + 1);
  TFormasConjugadas forms;
  if (englishVerb) {
    TPeticionDeConjugacionInglesa p = PeticionDeVerboIngles(verb, tense);
    // The English conjugation also needs the Spanish entry's class and headword, so both entries
    // are passed even though one verb is conjugated.
    p.SubcategoriaEspanola = spanish.Subcategoria;
    p.TraduccionEspanola = spanish.Palabra;
    p.Formal = ConjugateOptions.Formal;
    p.Interrogativo = EffectiveInterrogative();
    p.Negativo = ConjugateOptions.Negative;
    forms = ConjugarIngles(&ArchivosDiccionario, p);
  } else {
    TPeticionDeConjugacion p = PeticionDeVerbo(verb, tense);
    p.Formal = ConjugateOptions.Formal;
    p.Interrogativo = EffectiveInterrogative();
    p.Negativo = ConjugateOptions.Negative;
    p.ParaMostrar = true;
    p.ConOnes = HoldsOnes(otherHeadword);
    forms = Conjugar(&ArchivosDiccionario, p);
  }
  TConjugationPanel& out = panels_.at(static_cast<std::size_t>(panel));
  // Which pronouns a table takes follows its language, not its side.
  const bool impersonal = spanish.Subcategoria == 3 || spanish.Subcategoria == 10;
  for (std::size_t row = 0; row < out.Rows.size(); ++row) {
    const std::string text = FormaDeTabla(forms.Tabla, row + 1);
    const std::string person =
        impersonal
            ? kNineBlanks
            : PersonPrefix(static_cast<int32_t>(row), englishVerb, tensePosition_,
                           spanish.Rasgo2, ConjugateOptions.Formal,
                           ConjugateOptions.Interrogative, text);
    out.Rows[row] = person + text;
  }
  out.Participle = forms.Participio;
  out.Gerund = forms.Gerundio;
}

// Rebuilds both panels from the selected meaning and translation. With no meanings_ list the old
// tables stay, but a list without a record for the selected tab leaves them empty, since clearing
// comes first.
void TConjugationTables::ShowConjugation() {
  if (meanings_ == nullptr) return;
  ClearTables();
  TRegistroPalabra a;
  if (!GetMeaningRecord(selectedTab_, a)) return;
  // Flexion[0] is the tense number of an inflected form, counted from 1, so a value of 3 moves the
  // list to position 2. Zero leaves the tense alone.
  const uint8_t formTense = a.Flexion[0];
  // Participles and gerunds (20, 21) have no place in the list: it stays.
  if (formTense >= 1 && formTense <= kTenseCount && !tenseChanging_)
    tensePosition_ = formTense - 1;
  TRegistroPalabra b;
  // A meaning without a translation goes on with a blank record, so panel 1 is still built and no
  // old translation remains.
  if (translations_ == nullptr || !translations_->GetRecord(translationIndex_, b)) b = {};
  const bool english = GeneralOptions.EnglishToSpanish;
  // These are references rather than copies because BuildTable compares addresses. From English to
  // Spanish, a is the English entry and s refers to b.
  const TRegistroPalabra& s = english ? b : a;
  const TRegistroPalabra& e = english ? a : b;
  const std::string headA(TextoDePalabra(a));
  const std::string headB(TextoDePalabra(b));

  TConjugationPanel& p1 = panels_[0];
  TConjugationPanel& p2 = panels_[1];
  currentTranslation_ = headB;
  p1.Level = a.Nivel;
  p2.Level = b.Nivel;
  BuildTable(0, a, s, e, headB);
  BuildTable(1, b, s, e, headA);
  p1.Verb = GetHeadwordWithUsage(english, headA, headB, PartOfSpeech::Verb, s.Subcategoria,
                                 e.RasgoIngles2, s.Genero, english ? e.NumeroIngles : 0, false,
                                 false);
  p2.Verb = GetHeadwordWithUsage(!english, headB, headA, PartOfSpeech::Verb, s.Subcategoria,
                                 e.RasgoIngles2, s.Genero, !english ? e.NumeroIngles : 0, false,
                                 false);
  const auto irregularity = [](const TRegistroPalabra& r, bool inEnglish) -> uint32_t {
    return inEnglish ? r.RasgoIngles1 : r.Numero;
  };
  // Only the first tag carries the verb class, so "Impersonal" or "Defective" appears on panel 0
  // alone. An irregularity of 0 with class 3 gives 0x00030000.
  p1.TypeTag = irregularity(a, english) | (static_cast<uint32_t>(s.Subcategoria) << 16);
  p2.TypeTag = irregularity(b, !english);
  p1.Type = VerbTypeText(p1.TypeTag, InterfaceIsEnglish());
  p2.Type = VerbTypeText(p2.TypeTag, InterfaceIsEnglish());

  // Marks the row of the form the user typed, while its own tense is shown: Flexion values 1 and 3
  // select row 2 at tense position 0. Another tense drops the mark, and returning brings it back.
  // A blank row is not marked.
  if (baseFormsAdded_ && tensePosition_ + 1 == formTense && a.Flexion[1] >= 1 &&
      a.Flexion[1] <= 6) {
    selectedRow_ = a.Flexion[1] - 1;
    const std::string& row = p1.Rows[static_cast<std::size_t>(selectedRow_)];
    if (row.find_first_not_of(' ') == std::string::npos) selectedRow_ = -1;
  }
}

}  // namespace parlino
