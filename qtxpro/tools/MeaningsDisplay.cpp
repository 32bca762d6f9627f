/*
 * Turns the entries that a dictionary search has grouped into captions, icon numbers, list lines
 * and tree nodes. Entries are taken from the search by index, and what else is needed about them
 * is read from the dictionary library through the shared ArchivosDiccionario and SearchOptions.
 * The search direction is read afresh from GeneralOptions in each call, so a list has to be
 * rendered under the same direction it was fetched with. GetMeanings hands out a library list that
 * MeaningLines only reads; the code that fetched it releases it, as BuildMeaningsTree does with
 * its own.
 */
#include "qtxpro/tools/MeaningsDisplay.h"

#include <algorithm>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/SubjectFields.h"
#include "qtxpro/tools/DictionarySearch.h"

namespace parlino {
namespace {

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

bool SearchEnglish() { return GeneralOptions.EnglishToSpanish; }

// A null list gives an empty vector, and reading stops at the first index that GetRecord refuses.
// The records are copies, so they outlive the list.
std::vector<TRegistroPalabra> Records(const TDLLList* list) {
  std::vector<TRegistroPalabra> records;
  TRegistroPalabra r;
  for (int32_t i = 0; list != nullptr && list->GetRecord(i, r); ++i) records.push_back(r);
  return records;
}

std::string FirstTranslationOf(bool english, int32_t position) {
  const char* text = Library().ObtenerPrimeraTraduccion(&ArchivosDiccionario, english, position,
                                                        &SearchOptions, 1);
  return text == nullptr ? std::string() : std::string(text);
}

// The entry's first translation, read as the library orders them.
TRegistroPalabra FirstTranslationRecord(const TDictionarySearch& search, int32_t index) {
  TRegistroPalabra first;
  TDLLList* list = Library().SacarTraducciones(
      &ArchivosDiccionario, SearchEnglish(), search.CurrentEntries(), index, false, true,
      DictionaryOptions.DisplayUserWordsFirst, &SearchOptions, 3);
  // Record 0 is copied out before the list is released. With no list the record keeps its default
  // values, and callers use it in that state.
  if (list != nullptr) {
    list->GetRecord(0, first);
    Library().TerminarTraduccion(&list);
  }
  return first;
}

}  // namespace

int32_t FirstTranslationIcon(uint8_t level) {
  switch (level) {
    case 0:
      return 58;
    case 1:
      return 57;
    case 2:
      return 44;
    default:
      return 45;
  }
}

// Levels 0 to 2 give 52 to 54, levels 3 to 6 share 55 and level 7 gets 56. Higher levels count on
// from their own number, so 8 gives 60.
int32_t OtherLineIcon(uint8_t level) {
  if (level <= 2) return 52 + level;
  if (level <= 6) return 55;
  if (level == 7) return 56;
  return level + 52;
}

int32_t LevelTabImage(uint8_t level) {
  if (level <= 2) return level;
  if (level <= 6) return 3;
  return level == 7 ? 4 : level;
}

bool LevelColor(uint8_t level, uint32_t& rgb) {
  constexpr uint32_t kYellow = 0xFFFF00, kRed = 0xFF0000, kAqua = 0x00FFFF, kLime = 0x00FF00,
                     kSilver = 0xC0C0C0;
  // Leaving before the assignment keeps the caller's colour, and it means the closing kLime below
  // applies to levels 3 to 6 only.
  if (level > 7) return false;
  rgb = level == 0 ? kYellow : level == 1 ? kRed : level == 2 ? kAqua : level == 7 ? kSilver : kLime;
  return true;
}

std::string HeadwordAt(bool english, int32_t position) {
  // Callers pass MejorSinonimo here untested: a position below 1 stands for no entry and gives the
  // same empty text as a failed read.
  if (position < 1) return {};
  TRegistroPalabra record;
  TRegistroPalabra* pointer = &record;
  if (!Library().LeerPosicion(&ArchivosDiccionario, english, position, &pointer)) return {};
  return std::string(TextoDePalabra(record));
}

std::string MeaningCaption(const TRegistroPalabra& e, bool english, bool englishMeanings,
                           const std::vector<std::string>& earlier) {
  const bool interfaceEnglish = InterfaceIsEnglish();
  if (englishMeanings == english) {
    const std::string synonym = HeadwordAt(english, e.MejorSinonimo);
    const bool field = e.CampoTematico != 0;
    // With a subject field, its name wins for levels above 2 and over a synonym that is too long
    // for a tab. At level 1 a synonym of 15 characters is still shown, while one of 16 gives way
    // to the field.
    if ((e.Nivel > 2 && field) || (synonym.size() > 15 && field))
      return GetSubjectFieldName(e.CampoTematico, interfaceEnglish);
    if (synonym.empty())
      return field ? GetSubjectFieldName(e.CampoTematico, interfaceEnglish)
                   : std::string(TextoDePalabra(e));
    return synonym;
  }
  std::string caption = FirstTranslationOf(english, e.Posicion);
  // Two meanings may share their first translation, which would make their tabs look alike. The
  // later one then shows the best synonym of that translation, or keeps the repeated caption when
  // there is none.
  if (std::find(earlier.begin(), earlier.end(), caption) != earlier.end()) {
    const int32_t translation = Library().ObtenerNumeroPrimeraTraduccion(
        &ArchivosDiccionario, english, e.Posicion, &SearchOptions, 1);
    TRegistroPalabra t;
    TRegistroPalabra* pointer = &t;
    // The translation's position counts in the opposite language, hence the negated flag here and
    // in the synonym lookup.
    if (translation > 0 &&
        Library().LeerPosicion(&ArchivosDiccionario, !english, translation, &pointer) &&
        t.MejorSinonimo > 0) {
      caption = HeadwordAt(!english, t.MejorSinonimo);
    }
  }
  return caption;
}

std::vector<TMeaningTab> MeaningTabs(const TDictionarySearch& search, bool englishMeanings) {
  std::vector<TMeaningTab> tabs;
  const uint8_t part = search.CurrentPartOfSpeech();
  if (part >= 10) return tabs;
  const bool english = SearchEnglish();
  std::vector<std::string> captions;
  for (int32_t index : search.PartOfSpeechRow(part)) {
    TRegistroPalabra e;
    // An entry that cannot be read gets no tab, so a tab's place may differ from its place in the
    // row; the index stored in the tab is what leads back to the entry.
    if (!search.Entry(index, e)) continue;
    // Tabs compare their full captions; only the shown text is shortened.
    captions.push_back(MeaningCaption(e, english, englishMeanings, captions));
    tabs.push_back({captions.back(), index, e.Nivel});
  }
  for (TMeaningTab& tab : tabs) tab.Caption = AbbreviateText(tab.Caption);
  return tabs;
}

// The index refers to the search's current entries, so it must not be kept across a new search.
TDLLList* GetMeanings(const TDictionarySearch& search, int32_t index, bool translations) {
  const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
  if (translations)
    return Library().SacarTraducciones(&ArchivosDiccionario, SearchEnglish(),
                                       search.CurrentEntries(), index, false, false, userFirst,
                                       &SearchOptions, 1);
  return Library().SacarSinonimos(&ArchivosDiccionario, SearchEnglish(), search.CurrentEntries(),
                                  index, 15, false, false, userFirst, &SearchOptions, 1);
}

std::vector<TMeaningLine> MeaningLines(const TDLLList* meanings, std::string_view headword,
                                       bool translations, bool descriptors,
                                       bool englishDescriptors) {
  std::vector<TMeaningLine> lines;
  // Translations are written in the language opposite to the searched one, synonyms in the
  // searched one.
  const bool lineEnglish = translations ? !SearchEnglish() : SearchEnglish();
  uint8_t previousLevel = 0;
  for (const TRegistroPalabra& m : Records(meanings)) {
    TMeaningLine line;
    line.Text = std::string(TextoDePalabra(m));
    line.Position = m.Posicion;
    if (descriptors) {
      // A descriptor in the line's own language is its best synonym; in the other language it is
      // the line's first translation.
      const std::string d = lineEnglish == englishDescriptors
                                ? HeadwordAt(lineEnglish, m.MejorSinonimo)
                                : FirstTranslationOf(lineEnglish, m.Posicion);
      const std::string marked = "(" + d + ")";
      // Searching with the parentheses included compares whole descriptors: "(car)" is not found
      // in a line that ends in "(cart)".
      const bool shown = std::any_of(lines.begin(), lines.end(), [&](const TMeaningLine& l) {
        return l.Text.find(marked) != std::string::npos;
      });
      if (!d.empty() && d != headword && !shown) line.Text += "  =>  " + marked;
    }
    if (!translations) {
      line.Icon = OtherLineIcon(m.Nivel);
    } else if (lines.empty()) {
      // The first translation has its own icon set, so the second line shows its icon even at the
      // same level. From the third line on, a repeated level shows none: levels 1, 1, 1, 2 give
      // 57, 53, -1, 54.
      line.Icon = FirstTranslationIcon(m.Nivel);
    } else if (lines.size() >= 2 && m.Nivel == previousLevel) {
      line.Icon = -1;
    } else {
      line.Icon = OtherLineIcon(m.Nivel);
    }
    previousLevel = m.Nivel;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string WordDisplayText(const TDictionarySearch& search, int32_t index) {
  TRegistroPalabra e;
  if (!search.Entry(index, e)) return {};
  const bool english = SearchEnglish();
  const TRegistroPalabra t = FirstTranslationRecord(search, index);
  // Gender and subcategory are taken from the Spanish entry and RasgoIngles2 from the English one,
  // so the two records swap roles with the search direction.
  const TRegistroPalabra& spanishSide = english ? t : e;
  const TRegistroPalabra& englishSide = english ? e : t;
  return GetHeadwordWithUsage(english, TextoDePalabra(e), TextoDePalabra(t), e.ParteDeLaOracion,
                              spanishSide.Subcategoria, englishSide.RasgoIngles2,
                              spanishSide.Genero, english ? e.NumeroIngles : 0, IsPluralOf(e),
                              IsFeminineOf(e));
}

std::string WordInfoText(const TDictionarySearch& search, int32_t index) {
  TRegistroPalabra e;
  if (!search.Entry(index, e)) return {};
  return GetCategoryText(InterfaceIsEnglish(), SearchEnglish(), e.ParteDeLaOracion,
                         e.Subcategoria, e.Genero, e.Numero, &e, false);
}

std::string SubjectFieldPicture(const std::string& imagesFolder, uint8_t field) {
  if (field == 0) return {};
  // Field 1 gives "000.bmp" and field 12 gives "011.bmp". The folder is joined as it stands, so it
  // must end with a separator.
  return imagesFolder + PadLeftWithZeros(std::to_string(field - 1), 3) + ".bmp";
}

TMeaningsTreeNode BuildMeaningsTree(const TDictionarySearch& search, const TDLLList* related,
                                    bool showingUserWords, bool showingFavorites) {
  TMeaningsTreeNode root;
  // A results list makes a flat tree with the count in its title; the related phrases are not used
  // here.
  if (search.ListMode()) {
    const char* title = showingUserWords   ? "User Words//Palabras del Usuario"
                        : showingFavorites ? "Favorite Words//Palabras Favoritas"
                                           : "Search Results//Resultados de B\xFAsqueda";
    const std::vector<TRegistroPalabra> items = Records(search.Results());
    root.Caption = InterfaceText(title) + " (" + std::to_string(items.size()) + ")";
    for (const TRegistroPalabra& r : items)
      root.Children.push_back({std::string(TextoDePalabra(r)), 2, r.Posicion, {}});
    return root;
  }
  const bool english = SearchEnglish();
  const bool interfaceEnglish = InterfaceIsEnglish();
  int32_t previousPart = -1;
  bool rootMade = false;
  for (uint8_t code = 0; code < 10; ++code) {
    for (int32_t index : search.PartOfSpeechRow(code)) {
      TRegistroPalabra e;
      if (!search.Entry(index, e)) continue;
      // The first readable entry names the root. The flag also records that there is a word for
      // the phrases to hang under.
      if (!rootMade) {
        root.Caption = std::string(TextoDePalabra(e));
        rootMade = true;
      }
      // Rows are visited by part of speech, so a change of code opens the next heading. The start
      // value -1 lies outside the codes 0 to 9, which gives the first entry a heading too.
      if (e.ParteDeLaOracion != previousPart) {
        root.Children.push_back(
            {GetCategoryText(interfaceEnglish, english, e.ParteDeLaOracion, 0, 0, 0, nullptr, false),
             0, 0, {}});
        previousPart = e.ParteDeLaOracion;
      }
      std::string caption = WordDisplayText(search, index);
      const std::string synonym = HeadwordAt(english, e.MejorSinonimo);
      caption += synonym.empty() ? " -> " : " = (" + synonym + ") -> ";
      caption += GetCategoryText(interfaceEnglish, english, e.ParteDeLaOracion, e.Subcategoria,
                                 e.Genero, e.Numero, &e, false);
      TMeaningsTreeNode node{caption, 0, e.Posicion, {}};
      TDLLList* meanings = GetMeanings(search, index, DictionaryOptions.DisplayTranslations);
      for (const TRegistroPalabra& m : Records(meanings))
        node.Children.push_back({std::string(TextoDePalabra(m)), 2, m.Posicion, {}});
      // The child nodes hold their own strings, so the list can be released before the node is
      // attached.
      if (meanings != nullptr) Library().TerminarTraduccion(&meanings);
      // The last child is the heading of this part of speech, because the phrases node is added
      // only after the loops.
      root.Children.back().Children.push_back(std::move(node));
    }
  }
  const std::vector<TRegistroPalabra> phrases = Records(related);
  if (rootMade && !phrases.empty()) {
    TMeaningsTreeNode node{std::to_string(phrases.size()) + " " +
                               InterfaceText("Related Expressions//Frases Idiom\xE1ticas"),
                           0, 0, {}};
    for (const TRegistroPalabra& p : phrases)
      node.Children.push_back({std::string(TextoDePalabra(p)), 2, p.Posicion, {}});
    root.Children.push_back(std::move(node));
  }
  return root;
}

}  // namespace parlino
