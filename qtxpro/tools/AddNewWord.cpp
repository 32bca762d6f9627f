/*
 * Drives the adding of a word, its meanings and their translations to the user's dictionary, apart
 * from any widget. LoadWord looks the word up and BuildWordTree lays it out as a tree: parts of
 * speech at level 0, meanings at level 1, translations at level 2. The user's steps add nodes
 * whose records hold what is to be stored, and nothing new reaches the dictionary until Save
 * passes the tree on. page_ names the step shown, and selected_ is a tree index, so each insertion
 * or removal must leave it pointing at the right node.
 */
#include "qtxpro/tools/AddNewWord.h"

#include <algorithm>
#include <exception>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/PendingWords.h"

namespace parlino {
namespace {

// Part of speech codes that need special treatment below. They are also the row numbers of
// FPartOfSpeechIndex and the indexes of selectionButtons_.
constexpr int kInterjection = 3;
constexpr int kUnusedPartOfSpeech = 4;
constexpr int kPreposition = 6;
constexpr int kNoun = 7;

// The header goes in first and takes item 0, so the real choices start at 1. FillExtraInformation
// takes that one item off again when it counts the kinds.
std::vector<std::string> Items(const char* header, const char* list) {
  std::vector<std::string> items{InterfaceText(header)};
  SplitInterfaceList(list, items, false);
  return items;
}

// The word as the entry boxes take it: at most 50 characters, ends trimmed.
std::string Normalized(const std::string& typed) {
  // The cut comes before the trimming, so leading blanks use up part of the 50 characters.
  std::string text = typed.substr(0, std::min<std::size_t>(typed.size(), kMaxCaracteresPalabra));
  NormalizeSearchText(text, true);
  return text;
}

// Copies the records out so that the caller can end the library's list. A null list gives an empty
// result, and a record that cannot be read is left out, so the result may be shorter than Count().
std::vector<TRegistroPalabra> ListRecords(TDLLList* list) {
  std::vector<TRegistroPalabra> records;
  if (list == nullptr) return records;
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    if (list->GetRecord(i, r)) records.push_back(r);
  }
  return records;
}

// Every translation of the entry: the first, then the others by level.
std::vector<TRegistroPalabra> Translations(bool english, std::int32_t position) {
  if (DictionaryLibrary.SacarTraducciones == nullptr) return {};
  TDLLList* list = DictionaryLibrary.SacarTraducciones(
      &ArchivosDiccionario, english, nullptr, position, false, false,
      DictionaryOptions.DisplayUserWordsFirst, nullptr, 3);
  // The records have to be copied before TerminarTraduccion ends the list they are read from.
  std::vector<TRegistroPalabra> records = ListRecords(list);
  DictionaryLibrary.TerminarTraduccion(&list);
  return records;
}

// Keeps order and duplicates, which DeleteTranslation needs in order to compare two states of a
// meaning exactly.
std::vector<std::int32_t> Positions(const std::vector<TRegistroPalabra>& records) {
  std::vector<std::int32_t> positions;
  for (const TRegistroPalabra& r : records) positions.push_back(r.Posicion);
  return positions;
}

// The inflection values of an expression's first word, when the text has
// one (before its first blank, else its first hyphen) and the dictionary
// holds it; zeros when it does not. False for a single word: nothing set.
struct TFirstWordInflection {
  // Kept so that a translation's record can name the word its inflection values came from.
  std::string FirstWord;
  std::int32_t Number = 0;  // English: the 16-bit value; Spanish: the number
  std::uint8_t Flag = 0;    // English byte 107; Spanish byte 100
};
bool CopyFirstWordInflection(const std::string& text, bool english, TFirstWordInflection& out) {
  // A blank wins over a hyphen wherever they stand: "kick the bucket" gives "kick", and
  // "well-known fact" gives "well-known", not "well". With neither, the function returns before it
  // touches out.
  std::size_t cut = text.find(' ');
  if (cut == std::string::npos) cut = text.find('-');
  if (cut == std::string::npos) return false;
  out = {};
  out.FirstWord = text.substr(0, cut);
  const auto entries = WordEntries(ArchivosDiccionario, english, out.FirstWord,
                                   DictionaryOptions.DisplayUserWordsFirst);
  // Only the first entry of the word counts, whatever its part of speech, so DisplayUserWordsFirst
  // can change which values are copied.
  if (!entries.empty()) {
    out.Number = english ? entries[0].RasgoIngles1 : entries[0].Numero;
    out.Flag = english ? entries[0].RasgoIngles3 : entries[0].Rasgo7;
  }
  return true;
}

}  // namespace

// The order of the kinds matters: ExtraInformationCode turns the item number into the stored
// subcategory and ExtraInformationItem turns it back. Both languages must list the same kinds in
// the same order. Parts of speech without a case here get empty lists.
TExtraInformationLists ExtraInformationLists(int partOfSpeech) {
  static constexpr const char* kHeader =
      "[Extra Word Information]//[Informaci\xF3n Extra de Palabra]";
  TExtraInformationLists lists;
  switch (partOfSpeech) {
    case 0:
      lists.Kinds = Items(kHeader,
                          "Qualifying Adjective (with Estar)|Demonstrative Adjective|Quantity "
                          "Adjective|Possessive Adjective|Undetermined Adjective|Cardinal "
                          "Number|Number Adjective|Qualifying Adjective (with Ser)//Adjetivo "
                          "Calificativo (con Estar)|Adjetivo Demostrativo|Adjetivo "
                          "Cuantitativo|Adjetivo Posesivo|Adjetivo Indeterminado|N\xFAmero "
                          "Cardinal|Adjetivo Numeral|Adjetivo Calificativo (con Ser)");
      // The second list means something different for each part of speech, substance here, gender
      // for nouns and the kind of actor for verbs, but the choice always lands in the record's
      // Gender field.
      lists.Second = Items("[Substance]//[Substancia]", "thing|concept|person//cosa|concepto|persona");
      lists.NotebookPage = 2;
      break;
    case 1:
      lists.Kinds = Items(kHeader,
                          "Copulative Conjunction|Disjunctive Conjunction|Adversative "
                          "Conjunction|Causal Conjunction|Consecutive Conjunction|Conditional "
                          "Conjunction//Conjunci\xF3n Copulativa|Conjunci\xF3n "
                          "Disjuntiva|Conjunci\xF3n Adversativa|Conjunci\xF3n "
                          "Causale|Conjunci\xF3n Consecutiva|Conjunci\xF3n Condicional");
      break;
    case 2:
      lists.Kinds = Items(kHeader,
                          "Place Adverb|Time Adverb|Manner Adverb|Quantity Adverb|Interrogative "
                          "or Exclamatory Adverb//Adverbio de Lugar|Adverbio de Tiempo|Adverbio "
                          "de Modo|Adverbio de Cantidad|Adverbio Interrogativo o Exclamativo");
      break;
    case 5:
      lists.Kinds = Items(kHeader,
                          "Personal Pronoun|Derivative of Personal Pronoun|Possessive "
                          "Pronoun|Demonstrative Pronoun|Relative Pronoun|Interrogative "
                          "Pronoun|Indefinite Pronoun//Pronombre Personal|Derivado de Pronombre "
                          "Personal|Pronombre Posesivo|Pronombre Demostrativo|Pronombre "
                          "Relativo|Pronombre Interrogativo|Pronombre Indefinido");
      break;
    case kNoun:
      lists.Kinds = Items(kHeader,
                          "Concrete Noun|Abstract Noun (Concept or Idea)|Abstract Noun "
                          "(Feeling)|Proper Noun (Geography)|Proper Noun (Person)|Animal "
                          "Noun|Profession Noun|Person Noun|Group Noun//Sustantivo "
                          "Concreto|Sustantivo Abstracto (Concepto o Idea)|Sustantivo Abstracto "
                          "(Sensaci\xF3n)|Nombre Propio (Geograf\xED"
                          "a)|Nombre Propio (Persona)|Sustantivo de Animal|Sustantivo de "
                          "Profesi\xF3n|Sustantivo de Persona|Sustantivo de Grupo");
      lists.Second = Items("[Gender]//[G\xE9nero]",
                           "Masculine|Feminine|No Gender|Both "
                           "Genders//Masculino|Femenino|Sin G\xE9nero|Ambos G\xE9neros");
      // Nouns are the only part of speech with a number list. For the others the record's Number
      // is left to the inflection value copied from a first word.
      lists.Numbers = Items("[Number]//[N\xFAmero]", "Singular|Plural");
      lists.NotebookPage = 0;
      break;
    case 8:
      // The literals are split after \xED because a hex escape swallows every hex digit that
      // follows, and the c of "culo" is one.
      lists.Kinds = Items(kHeader,
                          "Definite Article|Indefinite Article//Art\xED" "culo Definido|Art\xED" "culo "
                          "Indefinido");
      break;
    case 9:
      lists.Kinds = Items(kHeader,
                          "Transitive Verb|Transitive Impersonal Verb|Defective Verb|Transitive "
                          "and Intransitive Verb|Copulative Verb|Reflex Verb|Reflexive "
                          "Verb|Impersonal Verb|Intransitive Verb//Verbo Transitivo|Verbo "
                          "Impersonal Transitivo|Verbo Defectivo|Verbo Transitivo e "
                          "Intransitivo|Verbo Copulativo|Verbo Reflejo|Verbo Reflexivo|Verbo "
                          "Impersonal|Verbo Intransitivo");
      lists.Second = Items("[Action performed by (to)]//[Acci\xF3n realizada por (a)]",
                           "something|an idea|somebody|person or idea//algo|una "
                           "idea|alguien|persona o idea");
      lists.NotebookPage = 1;
      break;
    default:
      break;
  }
  return lists;
}

// The direction is fixed here for the life of the editor. The index starts at -1, meaning no
// entry, since 0 is a valid index into entries_. A pending list that cannot be read counts as
// empty and does not stop the window from opening.
TAddNewWordEditor::TAddNewWordEditor(TAddNewWordQuestions& questions)
    : questions_(questions), english_(GeneralOptions.EnglishToSpanish) {
  for (auto& row : FPartOfSpeechIndex) row.fill(-1);
  try {
    pending_ = GetPendingWords(english_ ? 1 : 0);
  } catch (const std::exception&) {
    pending_.clear();
  }
}

// More than a label: a level 2 node with this text and no record is the placeholder of a meaning
// that has no translation yet. SearchTranslation and CloseAddTranslation recognise it by comparing
// the text.
std::string TAddNewWordEditor::EmptyMeaningText() {
  return InterfaceText("YOUR NEW EMPTY MEANING//SU NUEVA ACEPCI\xD3N VAC\xCD" "A");
}

bool TAddNewWordEditor::Expanded(int index) const {
  return index >= 0 && index < tree_.Count() && tree_.Node(index).Expanded;
}

bool TAddNewWordEditor::HasSelectionButton() const {
  return std::find(selectionButtons_.begin(), selectionButtons_.end(), true) !=
         selectionButtons_.end();
}

// A count that cannot be read is treated as no pending words, so the caller never sees the
// exception.
bool TAddNewWordEditor::CanUsePendingList() const {
  try {
    return GetPendingWordCount() > 0;
  } catch (const std::exception&) {
    return false;
  }
}

std::string TAddNewWordEditor::PartOfSpeechName(int partOfSpeech) const {
  return GetCategoryText(InterfaceIsEnglish(), english_, static_cast<std::uint8_t>(partOfSpeech), 0,
                         0, 0, nullptr, false);
}

// Finds the level 0 node by the code in its record, not by its text, which depends on the
// interface language. Returns -1 when the word has no such part of speech yet.
int TAddNewWordEditor::HeadingOf(int partOfSpeech) const {
  for (int i = 0; i < tree_.Count(); ++i) {
    const TWordTreeNode& node = tree_.Node(i);
    if (node.Level == 0 && node.Record != nullptr && node.Record->PartOfSpeech == partOfSpeech) {
      return i;
    }
  }
  return -1;
}

// Lets callers treat a selected meaning and a selected translation alike, since both lead to the
// same meaning node. A heading or an invalid index gives -1, because a heading may hold several
// meanings.
int TAddNewWordEditor::MeaningOf(int index) const {
  if (index < 0 || index >= tree_.Count()) return -1;
  if (tree_.Node(index).Level == 1) return index;
  if (tree_.Node(index).Level == 2) return tree_.Parent(index);
  return -1;
}

// Removal shifts the indexes of the nodes behind it, so the selection is dropped instead of being
// left on another node.
void TAddNewWordEditor::RemoveNode(int index) {
  tree_.Remove(index);
  selected_ = -1;
}

// Unsaved changes are settled before the typed text is looked at, so they may be saved or
// discarded even if that text turns out empty. If the user keeps editing, the current word stays.
void TAddNewWordEditor::SearchWord(const std::string& typed) {
  if (!ConfirmPendingChanges()) return;
  const std::string word = Normalized(typed);
  if (word.empty()) return;
  LoadWord(word);
}

// Shared by a new search and by Save, which reads the word again after storing it. entries_ is
// replaced at once, while FWord, the tree and the page change only if the word is accepted.
void TAddNewWordEditor::LoadWord(const std::string& word) {
  entries_ = WordEntries(ArchivosDiccionario, english_, word, DictionaryOptions.DisplayUserWordsFirst);
  bool declined = false;
  if (!entries_.empty()) {
    FWord = word;
    addToExisting_ = true;
  } else {
    bool add = true;
    // A word missing here but present in the other language may have been typed in the wrong
    // direction, so the user is asked. A word in neither dictionary is accepted without a
    // question.
    if (!WordEntries(ArchivosDiccionario, !english_, word, DictionaryOptions.DisplayUserWordsFirst)
             .empty()) {
      std::string message = InterfaceText(
          english_ ? "The word \"%s\" was found in the Spanish Dictionary.  Are you sure you want "
                     "to add it to the English Dictionary?//La palabra \"%s\" fue encontrada en "
                     "el Diccionario Espa\xF1ol.  \xBF" "Est\xE1 seguro que desea agregarla al "
                     "Diccionario Ingl\xE9s?"
                   : "The word \"%s\" was found in the English Dictionary.  Are you sure you want "
                     "to add it to the Spanish Dictionary?//La palabra \"%s\" fue encontrada en "
                     "el Diccionario Ingl\xE9s.  \xBF" "Est\xE1 seguro que desea agregarla al "
                     "Diccionario Espa\xF1ol?");
      message.replace(message.find("%s"), 2, word);
      add = questions_.AddFoundInOtherLanguage(message) == TAddNewWordQuestions::Yes;
      declined = !add;
    }
    if (add) {
      FWord = word;
      addToExisting_ = false;
      TFirstWordInflection first;
      // A new expression starts with the inflection values of its first word, so that "kick the
      // bucket" can be inflected like "kick". CreatePartOfSpeech hands these members on to the
      // records it makes.
      if (CopyFirstWordInflection(word, english_, first)) {
        if (english_) {
          FEnglish103 = first.Number;
          FEnglish107 = first.Flag;
        } else {
          FSpanish101 = first.Number;
          FSpanish100 = first.Flag;
        }
      }
    }
  }
  FillPartOfSpeechIndex(entries_, FPartOfSpeechIndex);
  // A start value meant to lie above any real index, so the minimum works without a special case.
  // If no entry is found it stays, and BuildWordTree sees that it lies outside entries_.
  FFirstEntryIndex = 1000000;
  for (const auto& row : FPartOfSpeechIndex) {
    for (std::int32_t index : row) {
      if (index >= 0) FFirstEntryIndex = std::min(FFirstEntryIndex, index);
    }
  }
  // After a refusal the tree, the page and the word being edited stay as they were.
  if (declined) return;
  editingWord_ = FWord;
  // Case is ignored with the Spanish lowering function, so accented capitals typed by the user can
  // still match the pending word.
  const auto at = std::find_if(pending_.begin(), pending_.end(), [&](const std::string& p) {
    return SpanishLowerCaseText(p) == SpanishLowerCaseText(FWord);
  });
  pendingSelected_ = at == pending_.end() ? -1 : static_cast<int>(at - pending_.begin());
  BuildWordTree();
  page_ = CanAddToExisting() ? kPageControls : kPageNewPartOfSpeech;
}

// Rebuilds everything from entries_ and FPartOfSpeechIndex, so both must belong to the same
// search. Unsaved nodes are lost, which is why Save stores them before it loads the word again.
// Walking part by part keeps each branch in one run, as the tree's index arithmetic needs.
void TAddNewWordEditor::BuildWordTree() {
  tree_.Clear();
  selected_ = -1;
  selectionButtons_.fill(false);
  const bool interfaceEnglish = InterfaceIsEnglish();
  int previous = -1;
  for (int p = 0; p < kPartsOfSpeech; ++p) {
    for (int n = 0; n < kEntriesShown; ++n) {
      const std::int32_t index = FPartOfSpeechIndex[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)];
      // The first -1 ends the row, so its entries must be filled from the left without gaps.
      if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) break;
      TRegistroPalabra entry = entries_[static_cast<std::size_t>(index)];
      const std::vector<TRegistroPalabra> translations = Translations(english_, entry.Posicion);
      // Subcategory and gender are taken from the Spanish record. For an English word that is its
      // first translation, and without one both are shown as zero.
      const TRegistroPalabra* spanishSide =
          english_ ? (translations.empty() ? nullptr : &translations[0]) : &entry;
      const std::uint8_t subcategory = spanishSide != nullptr ? spanishSide->Subcategoria : 0;
      const std::uint8_t gender = spanishSide != nullptr ? spanishSide->Genero : 0;
      const std::uint8_t number = english_ ? entry.NumeroIngles : entry.Numero;

      // The heading is added with the first entry of its part of speech, so parts without entries
      // get none. Its record carries the position of the word's earliest entry, not of this one.
      if (p != previous) {
        const std::int32_t first = FFirstEntryIndex < static_cast<std::int32_t>(entries_.size())
                                       ? entries_[static_cast<std::size_t>(FFirstEntryIndex)].Posicion
                                       : 0;
        tree_.Add(0, PartOfSpeechName(p),
                  std::make_unique<TNewWordRecord>(
                      NewNodeRecord(first, p, kInDictionary, 0, 0, 0, 0, english_)));
        previous = p;
      }
      // The number is the place within the part of speech, counted from 1. TreeClick later cuts
      // the label at " ->", so both branches below must write that arrow.
      std::string text = PartOfSpeechName(p) + " " + std::to_string(n + 1);
      TRegistroPalabra synonym;
      TRegistroPalabra* synonymPointer = &synonym;
      if (entry.MejorSinonimo != 0 &&
          DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english_, entry.MejorSinonimo,
                                         &synonymPointer)) {
        text += " = (" + std::string(TextoDePalabra(synonym)) + ") -> ";
      } else {
        text += " -> ";
      }
      text += GetCategoryText(interfaceEnglish, english_, static_cast<std::uint8_t>(p), subcategory,
                              gender, number, &entry, false);
      tree_.Add(1, text,
                std::make_unique<TNewWordRecord>(NewNodeRecord(
                    entry.Posicion, p, kInDictionary, entry.RasgoIngles3, entry.RasgoIngles1,
                    entry.Rasgo7, entry.Numero, english_)));
      for (std::size_t t = 0; t < translations.size(); ++t) {
        const TRegistroPalabra& translation = translations[t];
        std::unique_ptr<TNewWordRecord> record;
        // Only the last translation of an English word's meaning gets a record, with three
        // translations the one at t = 2. It serves as a pattern: SearchTranslation copies
        // subcategory, gender and number from it into a translation added after it.
        if (english_ && t + 1 == translations.size()) {
          record = std::make_unique<TNewWordRecord>(
              NewNodeRecord(-1, 255, kInDictionary, 0, -1, 0, -1, english_));
          record->Subcategory = translation.Subcategoria;
          if (translation.ParteDeLaOracion == kNoun) {
            record->Gender = translation.Genero;
            record->Number = translation.Numero;
          }
        }
        const int node = tree_.Add(2, std::string(TextoDePalabra(translation)), std::move(record));
        // DeleteTranslation finds the dictionary link through this position, since the text alone
        // could fit several entries.
        tree_.Node(node).Entry = translation.Posicion;
      }
      // The branch of the unused code is still shown in the tree; it just gets no button.
      if (p != kUnusedPartOfSpeech) selectionButtons_[static_cast<std::size_t>(p)] = true;
    }
  }
  // Only the headings open, so the user first sees the meanings without their translations.
  for (int i = 0; i < tree_.Count(); ++i) {
    if (tree_.Node(i).Level == 0) tree_.Node(i).Expanded = true;
  }
}

// Returns the word for the entry box and does not load it; the search is a separate step. A bad
// index gives an empty text, but the entry page is shown all the same.
std::string TAddNewWordEditor::ChoosePendingWord(int index) {
  page_ = kPageWordEntry;
  if (index < 0 || index >= static_cast<int>(pending_.size())) return {};
  pendingSelected_ = index;
  return pending_[static_cast<std::size_t>(index)];
}

void TAddNewWordEditor::AddToExistingTranslations() {
  page_ = kPagePartOfSpeechSelection;
  const auto enabled = std::count(selectionButtons_.begin(), selectionButtons_.end(), true);
  // With a single part of speech there is nothing to choose, so the selection page is passed over
  // at once.
  if (enabled == 1) {
    SelectPartOfSpeech(static_cast<int>(
        std::find(selectionButtons_.begin(), selectionButtons_.end(), true) - selectionButtons_.begin()));
  }
}

void TAddNewWordEditor::SelectPartOfSpeech(int partOfSpeech) {
  for (int i = 0; i < tree_.Count(); ++i) tree_.Node(i).Expanded = false;
  const int heading = HeadingOf(partOfSpeech);
  // The tree has already been collapsed at this point, but page and selection stay unchanged.
  if (heading < 0) return;
  const int end = tree_.EndOfBranch(heading);
  for (int i = heading; i < end; ++i) tree_.Node(i).Expanded = true;
  selected_ = heading;
  const int meaning = heading + 1;
  if (meaning < end && tree_.Node(meaning).Level == 1) {
    // EndOfBranch is the index just past the branch. With the meaning at 1 and its branch ending
    // at 3, 3 - 1 - 1 gives one translation, and the meaning is selected directly. Otherwise the
    // heading stays selected and TreeClick asks for a meaning.
    const int children = tree_.EndOfBranch(meaning) - meaning - 1;
    if (children == 1) selected_ = meaning;
  }
  // The page must be set first, because TreeClick does nothing on any other page.
  page_ = kPageAddTranslation;
  TreeClick();
}

// Adds a meaning to the current word, together with a heading if the part of speech is new.
// Nothing is stored yet: the meaning's record is marked kNewMeaning and waits for Save.
void TAddNewWordEditor::CreatePartOfSpeech(int partOfSpeech) {
  if (partOfSpeech < 0 || partOfSpeech >= kPartsOfSpeech) return;
  selectionButtons_[static_cast<std::size_t>(partOfSpeech)] = true;
  for (int i = 0; i < tree_.Count(); ++i) tree_.Node(i).Expanded = false;
  const std::string name = PartOfSpeechName(partOfSpeech);
  int heading = HeadingOf(partOfSpeech);
  std::string text;
  if (heading < 0) {
    heading = tree_.Add(0, name,
                        std::make_unique<TNewWordRecord>(NewNodeRecord(
                            0, partOfSpeech, kInDictionary, FEnglish107, FEnglish103, FSpanish100,
                            FSpanish101, english_)));
    text = name + " 1";
  } else {
    int meanings = 0;
    const int end = tree_.EndOfBranch(heading);
    // Counts the meanings only, not their translations, so a heading with two meanings gets a new
    // one numbered 3.
    for (int i = heading + 1; i < end; ++i) meanings += tree_.Node(i).Level == 1 ? 1 : 0;
    text = name + " " + std::to_string(meanings + 1);
  }
  auto record = std::make_unique<TNewWordRecord>(NewNodeRecord(
      0, partOfSpeech, kNewMeaning, FEnglish107, FEnglish103, FSpanish100, FSpanish101, english_));
  record->NewText = FWord;
  // Inserted at the end of the heading's branch, the meaning comes after its siblings and moves no
  // index in front of it, so heading is still valid below.
  const int meaning = tree_.Insert(tree_.EndOfBranch(heading), 1, text, std::move(record));
  // The placeholder has no record. The first translation replaces it, and if none comes,
  // CloseAddTranslation uses it to find the meaning and remove it.
  tree_.Insert(meaning + 1, 2, EmptyMeaningText());
  tree_.Node(heading).Expanded = true;
  tree_.Node(meaning).Expanded = true;
  selected_ = meaning;
  // The extra information belongs to the Spanish entry. For a Spanish word that is the meaning
  // just made, so it is asked for now; for an English word it waits until a translation is known.
  if (english_) {
    page_ = kPageAddTranslation;
  } else {
    EnterExtraInformation();
  }
  TreeClick();
}

// Brings the prompt and the entry box into line with selected_. Text can be entered only when the
// selection leads to a meaning, since a translation must have one to belong to.
void TAddNewWordEditor::TreeClick() {
  if (page_ != kPageAddTranslation) return;
  const int meaning = MeaningOf(selected_);
  if (meaning >= 0) {
    addUnder_ = InterfaceText("Add new translation under://Agregue nueva traducci\xF3n bajo:");
    const std::string& text = tree_.Node(meaning).Text;
    const std::size_t arrow = text.find(" ->");
    // The cut keeps the blank in front of the arrow. A meaning added in this session has no arrow
    // and is shown whole.
    selectedMeaning_ = arrow == std::string::npos ? text : text.substr(0, arrow + 1);
    translationEntryEnabled_ = true;
  } else {
    addUnder_ = InterfaceText("Select page number under://Seleccione el n\xFAmero de p\xE1gina bajo:");
    selectedMeaning_ = selected_ >= 0 ? tree_.Node(selected_).Text : std::string();
    translationEntryEnabled_ = false;
  }
}

// Adds the typed translation under the selected meaning, or under the meaning of the selected
// translation. With neither, or with an empty text, nothing happens.
void TAddNewWordEditor::SearchTranslation(const std::string& typed) {
  const int meaning = MeaningOf(selected_);
  if (meaning < 0 || tree_.Node(meaning).Record == nullptr) return;
  const std::string text = Normalized(typed);
  if (text.empty()) return;
  const TNewWordRecord& owner = *tree_.Node(meaning).Record;
  auto record = std::make_unique<TNewWordRecord>(
      NewNodeRecord(owner.Position, owner.PartOfSpeech, kNewTranslation, 0, -1, 0, -1, english_));
  record->NewText = text;
  int node = tree_.Insert(tree_.EndOfBranch(meaning), 2, text, std::move(record));
  // The new node was inserted behind its meaning, so node - 1 always exists and is either the
  // meaning itself or its last translation.
  const TWordTreeNode& before = tree_.Node(node - 1);
  if (before.Level == 2 && before.Record == nullptr && before.Text == EmptyMeaningText()) {
    tree_.Remove(node - 1);
    // Removing the placeholder in front moves the new node down by one.
    --node;
  } else if (english_) {
    // Searches backwards for the nearest translation with a record, which may be one added earlier
    // or the pattern set up by BuildWordTree. Gender and number are copied for nouns only, because
    // for other parts Number can hold an inflection value.
    for (int k = node - 1; k > meaning; --k) {
      const TWordTreeNode& sibling = tree_.Node(k);
      if (sibling.Level != 2 || sibling.Record == nullptr) continue;
      TNewWordRecord& added = *tree_.Node(node).Record;
      added.Subcategory = sibling.Record->Subcategory;
      if (added.PartOfSpeech == kNoun) {
        added.Gender = sibling.Record->Gender;
        added.Number = sibling.Record->Number;
      }
      break;
    }
  }
  tree_.Node(meaning).Expanded = true;
  selected_ = node;
  // Goes straight on to the choice of meaning, as if the user had double-clicked the new node.
  TreeDoubleClick();
}

// Looks the new translation up in the opposite language. If it has entries there, the user chooses
// between them and a new meaning; if not, it goes on to the extra information. Nodes that came
// from the dictionary are ignored.
void TAddNewWordEditor::TreeDoubleClick() {
  if (selected_ < 0 || tree_.Node(selected_).Record == nullptr) return;
  TNewWordRecord& record = *tree_.Node(selected_).Record;
  if (record.Kind != kNewTranslation) return;
  translationEntries_ = WordEntries(ArchivosDiccionario, !english_, record.NewText,
                                    DictionaryOptions.DisplayUserWordsFirst);
  if (!translationEntries_.empty()) {
    // MeaningChoice is a byte, so its special value for a new meaning is turned into -2, which
    // cannot be an item number. With two entries the list has items 0, 1 and 2: a choice of 1
    // selects 1, while -2 selects 2, the new meaning.
    FMeaningChoice = record.MeaningChoice == kNewMeaningChoice ? -2 : record.MeaningChoice;
    meaningItems_.clear();
    for (const TRegistroPalabra& entry : translationEntries_) {
      // The first translation is shown in brackets to tell apart entries spelled the same; without
      // one the brackets stay empty.
      const char* first = DictionaryLibrary.ObtenerPrimeraTraduccion(
          &ArchivosDiccionario, !english_, entry.Posicion, nullptr, 3);
      meaningItems_.push_back(std::string(TextoDePalabra(entry)) + " (" +
                              (first != nullptr ? first : "") + ")");
    }
    meaningItems_.push_back(InterfaceText("New Meaning//Nueva Acepci\xF3n"));
    meaningSelected_ = FMeaningChoice == -2 || FMeaningChoice >= static_cast<int>(meaningItems_.size())
                           ? static_cast<int>(meaningItems_.size()) - 1
                           : FMeaningChoice;
    page_ = kPageTranslationMeaning;
    return;
  }
  TFirstWordInflection first;
  // The translation has no entry of its own, so an expression borrows from its first word:
  // "estirar la pata" takes the values of "estirar". A single word leaves the record as it is.
  if (CopyFirstWordInflection(record.NewText, !english_, first)) {
    record.FirstWord = first.FirstWord;
    record.Number = first.Number;
    if (english_) {
      record.Spanish100 = first.Flag;
    } else {
      record.English107 = first.Flag;
    }
  }
  EnterExtraInformation();
}

// An item within the entries links the translation to that existing entry through Target. Anything
// else, including a negative item, means a new entry, marked by Target -1.
void TAddNewWordEditor::ChooseTranslationMeaning(int item) {
  const bool valid = selected_ >= 0 && tree_.Node(selected_).Record != nullptr;
  if (valid) {
    TNewWordRecord& record = *tree_.Node(selected_).Record;
    const int existing = static_cast<int>(translationEntries_.size());
    if (item >= 0 && item < existing) {
      record.MeaningChoice = static_cast<std::uint8_t>(item);
      record.Target = translationEntries_[static_cast<std::size_t>(item)].Posicion;
      record.ExistingEntry = 0;
      page_ = kPageAddTranslation;
      TreeClick();
    } else {
      record.MeaningChoice = kNewMeaningChoice;
      record.Target = -1;
      // A new meaning of a known word is spelled like the first entry found, so it starts with
      // that entry's inflection values.
      if (!translationEntries_.empty()) {
        const TRegistroPalabra& first = translationEntries_[0];
        if (english_) {
          record.Number = first.Numero;
          record.Spanish100 = first.Rasgo7;
        } else {
          record.Number = first.RasgoIngles1;
          record.English107 = first.RasgoIngles3;
        }
      }
      EnterExtraInformation();
    }
  } else {
    page_ = kPageAddTranslation;
  }
  // Cleared last, because the code above still reads the entries, both for their count and through
  // a reference.
  translationEntries_.clear();
  meaningItems_.clear();
}

// Withdraws the translation whose meaning was being chosen. The meaning's index is taken before
// the removal and stays valid after it, since a parent stands in front of its children.
void TAddNewWordEditor::CancelTranslationMeaning() {
  const int meaning = MeaningOf(selected_);
  if (selected_ >= 0 && tree_.Node(selected_).Level == 2 && tree_.Node(selected_).Record != nullptr &&
      tree_.Node(selected_).Record->Kind == kNewTranslation) {
    tree_.Remove(selected_);
  }
  selected_ = meaning;
  translationEntries_.clear();
  meaningItems_.clear();
  page_ = kPageAddTranslation;
  TreeClick();
}

// Decides whether the page is needed at all. It is shown only for a Spanish entry about to be
// created: a new meaning of a Spanish word, or a translation of an English word not linked to an
// existing entry.
void TAddNewWordEditor::EnterExtraInformation() {
  const TNewWordRecord* record =
      selected_ >= 0 && tree_.Node(selected_).Level > 0 ? tree_.Node(selected_).Record.get() : nullptr;
  const bool newSpanishEntry =
      record != nullptr && ((!english_ && record->Kind == kNewMeaning) ||
                            (english_ && record->Kind == kNewTranslation && record->Target == -1));
  // The order of the tests matters: newSpanishEntry can be true only when record is not null, so
  // the later tests may read through it. Prepositions, interjections and the unused code have no
  // lists to show.
  if (!newSpanishEntry || record->PartOfSpeech == kPreposition ||
      record->PartOfSpeech == kInterjection || record->PartOfSpeech == kUnusedPartOfSpeech) {
    CloseExtraInformation();
    return;
  }
  FillExtraInformation(selected_);
  page_ = kPageExtraInformation;
}

void TAddNewWordEditor::FillExtraInformation(int node) {
  extraNode_ = node;
  const TNewWordRecord& record = *tree_.Node(node).Record;
  extra_ = ExtraInformationLists(record.PartOfSpeech);
  // The header is not a kind. For a verb, the header and nine kinds make ten items, and 9 is
  // passed on.
  const int kinds = static_cast<int>(extra_.Kinds.size()) - 1;
  extraKind_ = ExtraInformationItem(record.PartOfSpeech, record.Subcategory, kinds);
  // A value outside its list is shown as item 0, the header, without changing the record. An
  // inflection value in Number, for example, finds no number list for a verb and shows 0.
  const auto shown = [](std::int32_t value, const std::vector<std::string>& list) {
    return value >= 0 && value < static_cast<std::int32_t>(list.size()) ? value : 0;
  };
  extraSecond_ = shown(record.Gender, extra_.Second);
  extraNumber_ = shown(record.Number, extra_.Numbers);
}

// Each choice is written to the record at once; there is no later step that accepts the page.
void TAddNewWordEditor::ExtraInformationChanged(int combo, int item) {
  if (extraNode_ < 0 || extraNode_ >= tree_.Count() || tree_.Node(extraNode_).Record == nullptr) return;
  TNewWordRecord& record = *tree_.Node(extraNode_).Record;
  switch (combo) {
    case 0:
      if (item < 0 || item >= static_cast<int>(extra_.Kinds.size())) return;
      extraKind_ = item;
      record.Subcategory = ExtraInformationCode(record.PartOfSpeech, item);
      break;
    case 1:
      if (item < 0 || item >= static_cast<int>(extra_.Second.size())) return;
      extraSecond_ = item;
      record.Gender = item;
      break;
    case 2:
      // For parts of speech without a number list the size is 0, so each item is turned away and
      // an inflection value held in Number survives.
      if (item < 0 || item >= static_cast<int>(extra_.Numbers.size())) return;
      extraNumber_ = item;
      record.Number = item;
      break;
    default:
      break;
  }
}

// Also the way past the page when EnterExtraInformation finds it is not needed. The selection goes
// back from the translation to its meaning, ready for the next translation.
void TAddNewWordEditor::CloseExtraInformation() {
  page_ = kPageAddTranslation;
  extraNode_ = -1;
  if (selected_ >= 0 && tree_.Node(selected_).Level == 2) selected_ = MeaningOf(selected_);
  TreeClick();
}

// Leaves the page, taking away a meaning that still has its placeholder, and the heading too if
// nothing else is under it.
void TAddNewWordEditor::CloseAddTranslation() {
  for (int i = 0; i < tree_.Count(); ++i) {
    const TWordTreeNode& node = tree_.Node(i);
    if (node.Level != 2 || node.Record != nullptr || node.Text != EmptyMeaningText()) continue;
    // Both parents are looked up before anything is removed. The heading stands in front of the
    // meaning, so its index still holds afterwards.
    const int meaning = tree_.Parent(i);
    const int heading = tree_.Parent(meaning);
    tree_.Remove(meaning);
    // A branch that ends right behind its heading is empty. The button goes off together with the
    // heading, so that no part of speech without a node can be chosen.
    if (heading >= 0 && tree_.EndOfBranch(heading) == heading + 1) {
      if (tree_.Node(heading).Record != nullptr) {
        selectionButtons_[static_cast<std::size_t>(tree_.Node(heading).Record->PartOfSpeech)] = false;
      }
      tree_.Remove(heading);
    }
    selected_ = -1;
    // The removal has shifted the nodes behind it, so the loop does not go on with its old index.
    break;
  }
  page_ = kPageControls;
}

// A translation not yet saved is only a node and is simply removed. One from the dictionary is
// deleted there at once, without waiting for Save.
void TAddNewWordEditor::DeleteTranslation(int index) {
  if (index < 0 || index >= tree_.Count() || tree_.Node(index).Level != 2) return;
  TWordTreeNode& node = tree_.Node(index);
  if (node.Record != nullptr && node.Record->Kind == kNewTranslation) {
    RemoveNode(index);
    return;
  }
  const int meaning = tree_.Parent(index);
  // Without a dictionary position, as with the placeholder, there is no link to look for.
  if (node.Entry == 0 || meaning < 0 || tree_.Node(meaning).Record == nullptr) return;
  const std::int32_t meaningPosition = tree_.Node(meaning).Record->Position;
  const std::string refused =
      InterfaceText("The translation \"%s\" belongs to the dictionary and cannot be deleted.//La "
                    "traducci\xF3n \"%s\" pertenece al diccionario y no puede ser borrada.");
  const auto named = [&](std::string message) {
    message.replace(message.find("%s"), 2, node.Text);
    return message;
  };
  // The library names a link by its place among the meaning's translations,
  // dictionary links first and never marked. Each user link is tried in
  // turn; the one whose deletion takes away exactly the translation shown
  // stays deleted, any other is put back at once.
  const auto sorted = [&] {
    // Sorted, so that two states compare equal when they hold the same positions, even if the
    // library lists them in a different order.
    std::vector<std::int32_t> positions = Positions(Translations(english_, meaningPosition));
    std::sort(positions.begin(), positions.end());
    return positions;
  };
  // What should be left after the deletion. With translations at 40, 75 and 90 and 75 shown,
  // expected becomes 40 and 90, and places is 3, so places 0 to 2 are tried.
  std::vector<std::int32_t> expected = sorted();
  const auto shown = std::find(expected.begin(), expected.end(), node.Entry);
  if (shown == expected.end()) return;
  expected.erase(shown);
  const std::int32_t places = static_cast<std::int32_t>(expected.size()) + 1;
  bool deleted = false;
  for (std::int32_t place = 0; place < places && !deleted; ++place) {
    // Zero means nothing was deleted at this place. Any other value names the link and is needed
    // to restore it.
    const std::int32_t link = DictionaryLibrary.BorrarTraduccionDePalabra(
        &ArchivosDiccionario, english_, meaningPosition, place);
    if (link == 0) continue;
    // If this place took away 90 instead of 75, then 40 and 75 are left, which differs from 40 and
    // 90, and the link is restored before the next place is tried.
    deleted = sorted() == expected;
    if (!deleted) DictionaryLibrary.RecuperarTraduccionBorrada(&ArchivosDiccionario, link, 0);
  }
  if (!deleted) {
    questions_.DeleteRefused(named(refused));
    return;
  }
  // The node goes only after the dictionary link is gone, so a refused deletion leaves the tree as
  // it was.
  RemoveNode(index);
}

// The order is fixed: the nodes are stored while the tree still holds them, LoadWord then reads
// the word again and rebuilds the tree, and FinishSave gets the fresh entries and index. Problems
// are gathered in the report on the way and shown together at the end.
void TAddNewWordEditor::Save() {
  TSaveReport report;
  SaveTreeNodes(ArchivosDiccionario, english_, tree_, report);
  // While this is set, ConfirmPendingChanges lets everything pass, so reading the word again
  // cannot lead to a question about the changes just stored.
  FReSearching = true;
  LoadWord(FWord);
  FReSearching = false;
  FinishSave(ArchivosDiccionario, english_, FWord, entries_, FPartOfSpeechIndex,
             DictionaryOptions.DisplayUserWordsFirst, report);
  try {
    pending_ = GetPendingWords(english_ ? 1 : 0);
  } catch (const std::exception& e) {
    // The word itself has been handled by now, so a pending list that cannot be read is only
    // reported, and the old list stays in use.
    report.Problems.push_back(std::string("pending.dic: ") + e.what());
  }
  pendingSelected_ = -1;
  // The window is back at word entry before any message appears.
  ResetWindow();
  if (report.NotStored.empty() && report.Problems.empty()) return;
  std::string message;
  if (!report.NotStored.empty()) {
    message = InterfaceText("These words could not be stored://Estas palabras no pudieron ser guardadas:");
    for (const std::string& word : report.NotStored) message += "\n  " + word;
  }
  // A line break goes in only when there is already text, so the message does not start with an
  // empty line.
  for (const std::string& problem : report.Problems) message += (message.empty() ? "" : "\n") + problem;
  questions_.SaveProblems(message);
}

// True means the caller may go on. With nothing to save it does so without a question, clearing
// whatever CanDiscard reports.
bool TAddNewWordEditor::ConfirmPendingChanges() {
  if (FReSearching) return true;
  if (!CanSave()) {
    if (CanDiscard()) ResetWindow();
    return true;
  }
  switch (questions_.ChangesMade(FWord)) {
    case TAddNewWordQuestions::SaveChanges:
      Save();
      return true;
    case TAddNewWordQuestions::DiscardChanges:
      ResetWindow();
      return true;
    // Any answer other than save or discard keeps the tree and stops the caller.
    default:
      return false;
  }
}

// False only when the user chooses to keep editing.
bool TAddNewWordEditor::CloseQuery() {
  // The question is asked once, also when answering it leads back here.
  if (FClosing) return true;
  FClosing = true;
  const bool close = ConfirmPendingChanges();
  FClosing = false;
  return close;
}

// Goes back to word entry. FWord, entries_ and the pending list are left alone; the next accepted
// search replaces the word and its entries.
void TAddNewWordEditor::ResetWindow() {
  tree_.Clear();
  selected_ = -1;
  editingWord_.clear();
  selectionButtons_.fill(false);
  page_ = kPageWordEntry;
}

}  // namespace parlino
