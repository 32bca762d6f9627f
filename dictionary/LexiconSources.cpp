/*
 * Loads a folder of TSV tables into plain structs, checking cell by cell and reporting faults
 * instead of stopping at the first. One entry function runs a reader per table; each reader
 * appends to its own part of the shared LexiconSources, so none depends on what another has read.
 * The two entry tables must exist, while the others may be absent and then leave their part at its
 * defaults. References between tables stay as id text, so a reference to an unknown id is not
 * noticed here. Rows with faults are sometimes stored and sometimes dropped, so the caller must
 * look at the diagnostics before using the result.
 */
#include "dictionary/LexiconSources.h"

#include <algorithm>
#include <map>
#include <set>

#include "dictionary/TsvTable.h"

namespace parlino::builder {
namespace {

namespace fs = std::filesystem;

constexpr TsvColumn kEnglishColumns[] = {
    {"id", true},         {"Palabra", true},      {"ParteDeLaOracion", true},
    {"Nivel"},            {"CampoTematico"},      {"Rasgo1"},
    {"Rasgo2"},           {"Rasgo3"},             {"Rasgo4"},
    {"Rasgo5"},           {"Rasgo6"},             {"Indicadores"},
    {"Combinaciones"},    {"MejorSinonimo"},      {"RasgoIngles1"},
    {"RasgoIngles2"},     {"NumeroIngles"},       {"RasgoIngles3"},
};
constexpr TsvColumn kSpanishColumns[] = {
    {"id", true},         {"Palabra", true},      {"ParteDeLaOracion", true},
    {"Nivel"},            {"CampoTematico"},      {"Rasgo1"},
    {"Rasgo2"},           {"Rasgo3"},             {"Rasgo4"},
    {"Rasgo5"},           {"Rasgo6"},             {"Indicadores"},
    {"Combinaciones"},    {"MejorSinonimo"},      {"Subcategoria"},
    {"RasgoDeSubcategoria"}, {"Genero"},          {"Numero"},
    {"Rasgo7"},
};
constexpr TsvColumn kLinkColumns[] = {{"english", true}, {"spanish", true}, {"direction", true}};
constexpr TsvColumn kIdiomColumns[] = {
    {"language", true}, {"phrase", true}, {"chain", true}, {"head", true}};
constexpr TsvColumn kCombinationColumns[] = {
    {"id", true}, {"list1", true}, {"list2", true}, {"FlagA"}, {"FlagB"}};
constexpr TsvColumn kIrregularColumns[] = {
    {"FirstForm", true}, {"SecondForm", true}, {"base", true}};
constexpr TsvColumn kNoConjugationColumns[] = {{"word", true}};
constexpr TsvColumn kFieldColumns[] = {{"code", true}, {"English", true}, {"Spanish"}};
constexpr TsvColumn kSimilarColumns[] = {{"kind", true}, {"key", true}, {"value", true}};
constexpr TsvColumn kDatabaseColumns[] = {{"key", true}, {"value", true}};

// The messages below spell these limits out as 50, 11 and 16, so a changed limit needs its message
// changed as well.
constexpr size_t kMaxHeadword = 50;
constexpr size_t kMaxIrregularForm = 11;
// Room for both code lists in an extra.dic record, bytes 24 to 40. The zero byte between the lists
// takes one of the 17, which leaves 16 codes.
constexpr size_t kCombinationBytes = 17;

// Checks the headword rules that the library's storage and searches need.
bool CheckHeadword(const TsvFields& f, std::string_view column, const std::string& text) {
  if (text.empty()) {
    f.Error(column, std::string(column) + " is empty");
    return false;
  }
  // The text is already cp1252 here, one byte per character, so size() is the character count and
  // accented letters do not count double.
  if (text.size() > kMaxHeadword) {
    f.Error(column, std::string(column) + " has " + std::to_string(text.size()) +
                        " characters, above its limit 50");
    return false;
  }
  for (char c : text) {
    // Where char is signed, cp1252 letters from 128 up are negative and would fall under the test
    // for values below 32; the cast keeps accented letters from being refused as control
    // characters.
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) {
      f.Error(column, std::string(column) + " holds a control character");
      return false;
    }
    if (c == '?') {
      f.Error(column, std::string(column) + " holds '?', which searches read as a wildcard");
      return false;
    }
  }
  return true;
}

// Reads one language's entry table. No row is skipped once the table is read: a faulty cell is
// reported, its field keeps a default or a stand-by value, and the entry is still appended, so the
// remaining cells of that row are checked in the same run.
void ReadEntries(const fs::path& folder, Language language, std::vector<SourceEntry>& out,
                 Diagnostics& diagnostics) {
  const bool english = language == Language::English;
  const fs::path path = folder / (english ? "english.tsv" : "spanish.tsv");
  if (!fs::exists(path)) {
    diagnostics.Error(SourcePlace{path.filename().string(), 0, 0}, "is missing");
    return;
  }
  std::optional<TsvTable> table = english ? TsvTable::Read(path, kEnglishColumns, diagnostics)
                                          : TsvTable::Read(path, kSpanishColumns, diagnostics);
  if (!table) return;

  // Maps each id to the line that used it first. A failed emplace leaves the old value alone, so a
  // third use of an id also points back to the first line. English and Spanish have separate maps,
  // so the same id may occur once in each table.
  std::map<std::string, int, std::less<>> ids;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    SourceEntry e;
    e.place = table->Place(row, "");
    // Equals the row number only because every row before this one was appended; skipping faulty
    // rows would shift the order of those after them.
    e.order = static_cast<int>(out.size());
    e.id = std::string(f.Raw("id"));
    if (e.id.empty()) {
      f.Error("id", "id is empty");
    } else if (auto [it, inserted] = ids.emplace(e.id, row.line); !inserted) {
      f.Error("id", "id '" + e.id + "' is already used on line " + std::to_string(it->second));
    }
    if (std::optional<std::string> word = f.Cp1252("Palabra")) {
      if (CheckHeadword(f, "Palabra", *word)) e.headword = std::move(*word);
    }
    // The code is -1 for an unknown name. After the error is reported, std::max turns it into 0 so
    // that the cast does not store 255; that 0 also means adjective, so the value says nothing
    // once an error is present.
    const int pos = PartOfSpeechCode(f.Raw("ParteDeLaOracion"));
    if (pos < 0)
      f.Error("ParteDeLaOracion", "ParteDeLaOracion '" + std::string(f.Raw("ParteDeLaOracion")) +
                                      "' is not a part of speech (0-3, 5-9 or its name)");
    e.parteDeLaOracion = static_cast<uint8_t>(std::max(pos, 0));
    e.nivel = static_cast<uint8_t>(f.Number("Nivel", 7));
    e.campoTematico = static_cast<uint8_t>(f.Number("CampoTematico", 255));
    e.rasgo[0] = static_cast<uint8_t>(f.Number("Rasgo1", 15));
    e.rasgo[1] = static_cast<uint8_t>(f.Number("Rasgo2", 15));
    e.rasgo[2] = static_cast<uint8_t>(f.Number("Rasgo3", 15));
    e.rasgo[3] = static_cast<uint8_t>(f.Number("Rasgo4", 15));
    e.rasgo[4] = static_cast<uint8_t>(f.Number("Rasgo5", 31));
    // An absent value must stay apart from a given 0, so rasgo6 keeps its -1, meaning computed,
    // unless the cell holds a number. The limit differs by language: 3 for English and 7 for
    // Spanish.
    if (std::optional<int64_t> r6 = f.OptionalNumber("Rasgo6", english ? 3 : 7))
      e.rasgo6 = static_cast<int>(*r6);
    e.indicadores = static_cast<uint8_t>(f.Number("Indicadores", 255));
    e.combinationId = std::string(f.Raw("Combinaciones"));
    e.combinationPlace = f.Place("Combinaciones");
    std::string_view synonym = f.Raw("MejorSinonimo");
    e.bestSynonymPlace = f.Place("MejorSinonimo");
    // Three cases share this cell: empty asks for a computed synonym, "0" says there is none, and
    // other text is taken as an entry id. An entry whose own id is "0" therefore cannot be named
    // as a best synonym.
    if (synonym.empty()) {
      e.bestSynonym = SourceEntry::Synonym::Computed;
    } else if (synonym == "0") {
      e.bestSynonym = SourceEntry::Synonym::None;
    } else {
      e.bestSynonym = SourceEntry::Synonym::Given;
      e.bestSynonymId = std::string(synonym);
    }
    // The tables differ in their last columns, so only the fields of the entry's own language are
    // filled; those of the other language keep their 0.
    if (english) {
      e.rasgoIngles1 = static_cast<uint16_t>(f.Number("RasgoIngles1", 1023));
      e.rasgoIngles2 = static_cast<uint8_t>(f.Number("RasgoIngles2", 15));
      e.numeroIngles = static_cast<uint8_t>(f.Number("NumeroIngles", 3));
      e.rasgoIngles3 = static_cast<uint8_t>(f.Number("RasgoIngles3", 1));
    } else {
      e.subcategoria = static_cast<uint8_t>(f.Number("Subcategoria", 63));
      e.rasgoDeSubcategoria = static_cast<uint8_t>(f.Number("RasgoDeSubcategoria", 127));
      e.genero = static_cast<uint8_t>(f.Number("Genero", 15));
      e.numero = static_cast<uint8_t>(f.Number("Numero", 63));
      e.rasgo7 = static_cast<uint8_t>(f.Number("Rasgo7", 1));
    }
    out.push_back(std::move(e));
  }
}

// Reads the translation pairs. Both ids are kept as text with the place of their cells, so that a
// later step can point at the exact cell when an id names no entry.
void ReadLinks(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "translations.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kLinkColumns, diagnostics);
  if (!table) return;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    SourceLink link;
    link.english = std::string(f.Raw("english"));
    link.spanish = std::string(f.Raw("spanish"));
    link.englishPlace = f.Place("english");
    link.spanishPlace = f.Place("spanish");
    // One direction word becomes two independent flags: "en-es" sets the first, "es-en" the second
    // and "both" sets the two. With any other word the row is dropped before its ids are checked,
    // so a link that is kept has at least one flag set.
    std::string_view direction = f.Raw("direction");
    if (direction == "en-es") {
      link.englishToSpanish = true;
    } else if (direction == "es-en") {
      link.spanishToEnglish = true;
    } else if (direction == "both") {
      link.englishToSpanish = link.spanishToEnglish = true;
    } else {
      f.Error("direction",
              "direction '" + std::string(direction) + "' is not en-es, es-en or both");
      continue;
    }
    if (link.english.empty()) f.Error("english", "english is empty");
    if (link.spanish.empty()) f.Error("spanish", "spanish is empty");
    s.links.push_back(std::move(link));
  }
}

// Reads which head word a phrase is listed under, and on which of its two chains. A wrong
// language, chain or head drops the row, while an empty phrase id is reported and the row goes on.
void ReadIdioms(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "idioms.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kIdiomColumns, diagnostics);
  if (!table) return;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    SourceIdiom idiom;
    std::string_view language = f.Raw("language");
    if (language == "en") {
      idiom.language = Language::English;
    } else if (language == "es") {
      idiom.language = Language::Spanish;
    } else {
      f.Error("language", "language '" + std::string(language) + "' is not en or es");
      continue;
    }
    idiom.phraseId = std::string(f.Raw("phrase"));
    idiom.phrasePlace = f.Place("phrase");
    if (idiom.phraseId.empty()) f.Error("phrase", "phrase is empty");
    std::string_view chain = f.Raw("chain");
    // Comparing the whole cell admits only these two one-character texts, so "01" is refused and
    // the subtraction yields exactly 1 or 2.
    if (chain == "1" || chain == "2") {
      idiom.chain = chain[0] - '0';
    } else {
      f.Error("chain", "chain '" + std::string(chain) + "' is not 1 or 2");
      continue;
    }
    idiom.headPlace = f.Place("head");
    std::optional<std::string> head = f.Cp1252("head");
    if (!head) continue;
    idiom.head = std::move(*head);
    // A space or hyphen anywhere makes the head more than one word. An empty head passes, since it
    // stands for a phrase that is on no chain of this number.
    if (idiom.head.find_first_of(" -") != std::string::npos) {
      f.Error("head", "head '" + std::string(f.Raw("head")) + "' is not a single word");
      continue;
    }
    s.idioms.push_back(std::move(idiom));
  }
}

// Splits a comma-separated cell into codes: "3,17" gives 3 and 17. An empty cell is a valid empty
// list, which callers must keep apart from nullopt, the result after a bad item has been reported.
// Parsing stops at the first bad item, so a cell yields one error at most.
std::optional<std::vector<uint8_t>> ParseCodeList(const TsvFields& f, std::string_view column) {
  std::vector<uint8_t> codes;
  std::string_view rest = f.Raw(column);
  if (rest.empty()) return codes;
  while (true) {
    const size_t comma = rest.find(',');
    // With no comma left, the count is npos and substr takes the whole rest, so the last item
    // needs no case of its own.
    const std::string_view item = rest.substr(0, comma);
    std::optional<int64_t> value = ParseDecimal(item);
    // Zero is refused because a zero byte separates the two lists in the extra.dic record and
    // fills its end; a code 0 would cut a list short there.
    if (!value || *value < 1 || *value > 255) {
      f.Error(column, std::string(column) + ": '" + std::string(item) +
                          "' is not a code from 1 to 255");
      return std::nullopt;
    }
    codes.push_back(static_cast<uint8_t>(*value));
    if (comma == std::string_view::npos) return codes;
    rest.remove_prefix(comma + 1);
  }
}

void ReadCombinations(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "combinations.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kCombinationColumns, diagnostics);
  if (!table) return;
  std::map<std::string, int, std::less<>> ids;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    SourceCombination c;
    c.place = f.Place("id");
    c.id = std::string(f.Raw("id"));
    if (c.id.empty()) {
      f.Error("id", "id is empty");
    } else if (auto [it, inserted] = ids.emplace(c.id, row.line); !inserted) {
      f.Error("id", "id '" + c.id + "' is already used on line " + std::to_string(it->second));
    }
    // Both lists are parsed before either result is tested, so faults in both cells are reported
    // together. If one fails, the combination is stored with two empty lists.
    std::optional<std::vector<uint8_t>> list1 = ParseCodeList(f, "list1");
    std::optional<std::vector<uint8_t>> list2 = ParseCodeList(f, "list2");
    if (list1 && list2) {
      c.list1 = std::move(*list1);
      c.list2 = std::move(*list2);
      // The 1 is the separating zero byte. Lists of 9 and 7 codes take 9 + 1 + 7 = 17 bytes and
      // fit; 10 and 7 take 18 and are reported.
      if (c.list1.size() + 1 + c.list2.size() > kCombinationBytes)
        f.Error("list2", "list1 and list2 hold " +
                             std::to_string(c.list1.size() + c.list2.size()) +
                             " codes, above their limit 16");
    }
    // The last arguments agree with the defaults in SourceCombination: flagA true, flagB false.
    c.flagA = f.Number("FlagA", 1, 1) != 0;
    c.flagB = f.Number("FlagB", 1, 0) != 0;
    s.combinations.push_back(std::move(c));
  }
}

// Reads irregular English forms with the id of their base verb. Length and emptiness faults are
// reported without dropping the row, so one row can show several of them.
void ReadIrregularForms(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "irregular.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kIrregularColumns, diagnostics);
  if (!table) return;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    SourceIrregularForm form;
    std::optional<std::string> first = f.Cp1252("FirstForm");
    std::optional<std::string> second = f.Cp1252("SecondForm");
    if (!first || !second) continue;
    if (first->empty()) f.Error("FirstForm", "FirstForm is empty");
    if (first->size() > kMaxIrregularForm)
      f.Error("FirstForm", "FirstForm has " + std::to_string(first->size()) +
                               " characters, above its limit 11");
    // Only the upper limit is checked here: an empty SecondForm is valid and is written as 11
    // blanks in irreging.dic.
    if (second->size() > kMaxIrregularForm)
      f.Error("SecondForm", "SecondForm has " + std::to_string(second->size()) +
                                " characters, above its limit 11");
    form.firstForm = std::move(*first);
    form.secondForm = std::move(*second);
    form.baseId = std::string(f.Raw("base"));
    form.basePlace = f.Place("base");
    if (form.baseId.empty()) f.Error("base", "base is empty");
    s.irregularForms.push_back(std::move(form));
  }
}

// Collects the words in file order, repeats included; a row with an empty word is reported and
// left out.
void ReadNoConjugation(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "noconj.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kNoConjugationColumns, diagnostics);
  if (!table) return;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    std::optional<std::string> word = f.Cp1252("word");
    if (!word) continue;
    if (word->empty()) {
      f.Error("word", "word is empty");
      continue;
    }
    s.noConjugation.push_back(std::move(*word));
  }
}

void ReadFields(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "fields.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kFieldColumns, diagnostics);
  if (!table) return;
  // Maps each code to the line that named it first, for the message about a second name. The later
  // row is dropped, so at most one name per code is stored.
  std::map<int, int> codes;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    std::optional<int64_t> code = f.OptionalNumber("code", 255);
    if (!code) {
      // OptionalNumber gives nothing for an empty cell as well as for one it cannot accept; Has
      // tells them apart, so that only the empty cell is reported here.
      if (!f.Has("code")) f.Error("code", "code is empty");
      continue;
    }
    if (auto [it, inserted] = codes.emplace(static_cast<int>(*code), row.line); !inserted) {
      f.Error("code", "code " + std::to_string(*code) + " is already named on line " +
                          std::to_string(it->second));
      continue;
    }
    std::optional<std::string> english = f.Cp1252("English");
    std::optional<std::string> spanish = f.Cp1252("Spanish");
    if (!english || !spanish) continue;
    // Looping over pointers avoids copying the names, and comparing the pointer, not the text,
    // tells which column to blame even when both names are equal.
    for (const std::string* text : {&*english, &*spanish}) {
      if (text->find("//") != std::string::npos)
        f.Error(text == &*english ? "English" : "Spanish", "a name cannot hold '//'");
    }
    s.fields.push_back(SourceField{static_cast<int>(*code), std::move(*english),
                                   spanish->empty() ? *english : std::move(*spanish)});
  }
}

// "id/tense/person/c1/c2/c3/c4", read from the right so that an id may hold
// a slash.
std::optional<SourceVerbForm> ParseVerbForm(std::string_view text) {
  // The loop fills numbers from index 5 down to 0, cutting one field off the end each time: 0 is
  // the tense, 1 the person and 2 to 5 the codes. "a/b/3/2/1/0/0/0" leaves the id "a/b" with tense
  // 3, person 2 and codes 1, 0, 0, 0.
  SourceVerbForm form;
  std::array<int64_t, 6> numbers{};
  for (int k = 5; k >= 0; --k) {
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::optional<int64_t> n = ParseDecimal(text.substr(slash + 1));
    if (!n || *n > 255) return std::nullopt;
    numbers[k] = *n;
    text = text.substr(0, slash);
  }
  // The loop admits up to 255 for every number, but a person only goes up to 7. What is left of
  // the text is the id, so "/3/2/1/0/0/0" fails for having none.
  if (text.empty() || numbers[1] > 7) return std::nullopt;
  form.id = std::string(text);
  form.tense = static_cast<uint8_t>(numbers[0]);
  form.person = static_cast<uint8_t>(numbers[1]);
  for (int k = 0; k < 4; ++k) form.codes[k] = static_cast<uint8_t>(numbers[2 + k]);
  return form;
}

// Fills one end of a similars row as an entry id or a verb form, as the caller decides from the
// kind. It returns false only after reporting the cell. The form's syntax is checked, but whether
// the id exists is not.
bool ReadSimilarEnd(const TsvFields& f, std::string_view column, bool isForm,
                    SourceSimilarEnd& end) {
  end.place = f.Place(column);
  end.isForm = isForm;
  std::string_view raw = f.Raw(column);
  if (raw.empty()) {
    f.Error(column, std::string(column) + " is empty");
    return false;
  }
  if (!isForm) {
    end.id = std::string(raw);
    return true;
  }
  std::optional<SourceVerbForm> form = ParseVerbForm(raw);
  if (!form) {
    f.Error(column, std::string(column) + " '" + std::string(raw) +
                        "' is not a verb form id/tense/person/code1/code2/code3/code4 "
                        "(person 0-7, the rest 0-255)");
    return false;
  }
  end.form = std::move(*form);
  return true;
}

void ReadSimilars(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "similars.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kSimilarColumns, diagnostics);
  if (!table) return;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    std::optional<int64_t> kind = f.OptionalNumber("kind", 3);
    if (!kind) {
      if (!f.Has("kind")) f.Error("kind", "kind is empty");
      continue;
    }
    SourceSimilar similar;
    similar.kind = static_cast<uint8_t>(*kind);
    // The kind fixes what each end is: 0 entry to entry, 1 entry to form, 2 form to entry, 3 form
    // to form.
    const bool keyIsForm = *kind >= 2;
    const bool valueIsForm = *kind == 1 || *kind == 3;
    // The two results are stored first because calling both readers inside one && would skip the
    // value whenever the key is bad, and its error would not show until the next run.
    const bool keyOk = ReadSimilarEnd(f, "key", keyIsForm, similar.key);
    const bool valueOk = ReadSimilarEnd(f, "value", valueIsForm, similar.value);
    if (keyOk && valueOk) s.similars.push_back(std::move(similar));
  }
}

// Reads the version and release date as key and value rows. A key that is not given keeps its
// default: version 1.0 and date 0.
void ReadDatabaseInfo(const fs::path& folder, LexiconSources& s, Diagnostics& diagnostics) {
  const fs::path path = folder / "database.tsv";
  if (!fs::exists(path)) return;
  std::optional<TsvTable> table = TsvTable::Read(path, kDatabaseColumns, diagnostics);
  if (!table) return;
  std::set<std::string, std::less<>> seen;
  for (const TsvTable::Row& row : table->Rows()) {
    TsvFields f(*table, row, diagnostics);
    std::string_view key = f.Raw("key");
    std::string_view value = f.Raw("value");
    // The key is recorded before its value is looked at, so a second "version" row is refused even
    // when the first one held a bad value.
    if (!seen.emplace(key).second) {
      f.Error("key", "key '" + std::string(key) + "' is given twice");
      continue;
    }
    if (key == "version") {
      // Splits at the first dot: "2.5" gives major 2 and minor 5. Without a dot both halves are
      // nullopt and the one test below reports it.
      const size_t dot = value.find('.');
      std::optional<int64_t> major =
          dot == value.npos ? std::nullopt : ParseDecimal(value.substr(0, dot));
      std::optional<int64_t> minor =
          dot == value.npos ? std::nullopt : ParseDecimal(value.substr(dot + 1));
      // Both halves are tested before either is stored, so a bad minor number cannot leave a new
      // major number beside the old minor one.
      if (!major || !minor || *major > 255 || *minor > 255) {
        f.Error("value", "version '" + std::string(value) +
                             "' is not major.minor with each from 0 to 255");
        continue;
      }
      s.info.majorVersion = static_cast<uint8_t>(*major);
      s.info.minorVersion = static_cast<uint8_t>(*minor);
    } else if (key == "date") {
      std::optional<double> date = OleDateOf(value);
      if (!date) {
        f.Error("value", "date '" + std::string(value) + "' is not a date YYYY-MM-DD");
        continue;
      }
      s.info.releaseDate = *date;
    } else {
      f.Error("key", "key '" + std::string(key) + "' is not version or date");
    }
  }
}

}  // namespace

// The position in kNames is the code, so the order of the names must not change. Names must match
// exactly, in lower case, and digits must stand alone: "9" and "verb" give 9, "09" gives -1.
int PartOfSpeechCode(std::string_view text) {
  static constexpr std::string_view kNames[] = {
      "adjective", "conjunction", "adverb",      "interjection", "",
      "pronoun",   "preposition", "noun",        "article",      "verb"};
  for (int code = 0; code < 10; ++code) {
    // The empty name only holds place 4. Without this skip an empty cell would match it and return
    // 4 instead of being refused.
    if (code == 4) continue;
    if (text == kNames[code]) return code;
    if (text.size() == 1 && text[0] == '0' + code) return code;
  }
  return -1;
}

// Checks the text as a calendar date, then counts days with integers only. For 2024-03-01 the
// steps give era 5, yoe 24, doy 0 and doe 8766, then 730485 + 8766 - 719468 = 19783 days since
// 1970, and 45352 as the result.
std::optional<double> OleDateOf(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  std::optional<int64_t> y = ParseDecimal(text.substr(0, 4));
  std::optional<int64_t> m = ParseDecimal(text.substr(5, 2));
  std::optional<int64_t> d = ParseDecimal(text.substr(8, 2));
  // The month range must be tested before kDays is indexed with it below.
  if (!y || !m || !d || *y < 1900 || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
  const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  if (*d > kDays[*m - 1] + (*m == 2 && leap ? 1 : 0)) return std::nullopt;
  // Days from the civil calendar (proleptic Gregorian), then shifted so that
  // 30 December 1899 is day 0.
  int64_t year = *y - (*m <= 2 ? 1 : 0);
  // The year is at least 1899 even after January and February are moved back to the previous year,
  // so plain division needs no care for negative years.
  const int64_t era = year / 400;
  const int64_t yoe = year - era * 400;
  // Months are counted from March as 0 to February as 11, which puts the leap day at the end of
  // the shifted year, where it moves no other month.
  const int64_t mp = (*m + 9) % 12;
  // The fraction gives the days before each month counted from 1 March: 0 for March, 31 for April,
  // 61 for May, 306 for January.
  const int64_t doy = (153 * mp + 2) / 5 + *d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years; 719468 is the distance from 1 March of
  // year 0 to 1 January 1970.
  const int64_t daysSince1970 = era * 146097 + doe - 719468;
  constexpr int64_t k1899To1970 = 25569;
  return static_cast<double>(daysSince1970 + k1899To1970);
}

LexiconSources ReadLexiconSources(const std::filesystem::path& folder, Diagnostics& diagnostics) {
  LexiconSources s;
  // Returning here gives one clear error instead of a message for each entry table that cannot be
  // found.
  if (!fs::is_directory(folder)) {
    diagnostics.Error("source folder " + folder.string() + " does not exist");
    return s;
  }
  // The order of these calls sets only the order of the errors. As Diagnostics keeps a limited
  // number of messages, a table with many faults can crowd out the texts of later ones, though
  // they are still counted.
  ReadEntries(folder, Language::English, s.english, diagnostics);
  ReadEntries(folder, Language::Spanish, s.spanish, diagnostics);
  ReadLinks(folder, s, diagnostics);
  ReadIdioms(folder, s, diagnostics);
  ReadCombinations(folder, s, diagnostics);
  ReadIrregularForms(folder, s, diagnostics);
  ReadNoConjugation(folder, s, diagnostics);
  ReadFields(folder, s, diagnostics);
  ReadSimilars(folder, s, diagnostics);
  ReadDatabaseInfo(folder, s, diagnostics);
  return s;
}

}  // namespace parlino::builder
