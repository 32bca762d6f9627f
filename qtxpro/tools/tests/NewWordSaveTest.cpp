// Filing expressions under their head words, the marks on bundled entries
// and the save of the add-new-word window's tree, over the fixture
// dictionary with a user folder of each test's own.
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/FlujoDeDatos.h"
#include "common/MarcasDeUsuario.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/PendingWords.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/HeadWordFinder.h"
#include "qtxpro/tools/NewWordSave.h"
#include "qtxpro/tools/WordLookup.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Opened in binary mode so that no byte is translated on the way in. A file that can't be opened
// gives an empty vector, not an error.
std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The library gets the address of a pointer to the local record, and the function returns that
// record, so the fields must be filled in place. The call's result isn't checked here.
TRegistroPalabra Read(bool english, std::int32_t position) {
  TRegistroPalabra r;
  TRegistroPalabra* p = &r;
  DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &p);
  return r;
}

// A new user entry of the language, as the save stores one.
std::int32_t AddEntry(bool english, const char* headword, std::int32_t partOfSpeech = 7) {
  // Only the entry itself is stored: it is on no phrase chain until LinkExpressionToHeadWord or
  // AppendToPhraseChain puts it there. The value returned is the new entry's position, and the
  // tests take a value above 0 as success.
  TNewWordRecord node;
  node.NewText = headword;
  node.PartOfSpeech = partOfSpeech;
  TRegistroPalabra record = NewEntryRecord(node, english);
  TRegistroPalabra* p = &record;
  return english ? DictionaryLibrary.MeterAcepIngles(&ArchivosDiccionario, &p, 0)
                 : DictionaryLibrary.MeterAcepEspanol(&ArchivosDiccionario, &p, 0);
}

// Positions of the phrase chain that starts at the first entry of `word`.
std::vector<std::int32_t> Chain(bool english, const std::string& word) {
  std::vector<std::int32_t> chain;
  // A word without entries gives the same empty result as a word whose first entry has no chain.
  const std::vector<TRegistroPalabra> entries = WordEntries(ArchivosDiccionario, english, word, false);
  if (entries.empty()) return chain;
  // Enlace1 holds the position of the next expression, and 0 ends the chain. The head word's own
  // position isn't included. The limit of 100 ends the walk when links form a loop.
  for (std::int32_t link = entries[0].Enlace1; link != 0 && chain.size() < 100;
       link = Read(english, link).Enlace1) {
    chain.push_back(link);
  }
  return chain;
}

bool InChain(bool english, const std::string& word, std::int32_t position) {
  const auto chain = Chain(english, word);
  return std::find(chain.begin(), chain.end(), position) != chain.end();
}

// The flag names the language of the entry at the position, not of the text returned: for the
// English entry "selfie" the result is the Spanish "selfi".
std::string FirstTranslation(bool english, std::int32_t position) {
  return DictionaryLibrary.ObtenerPrimeraTraduccion(&ArchivosDiccionario, english, position,
                                                    nullptr, 3);
}

std::int32_t UserCount(bool english) {
  std::int32_t spanish = 0;
  std::int32_t englishCount = 0;
  // One call fills both counts, the Spanish one first. They cover user entries only, so a fresh
  // user folder gives 0 for both.
  DictionaryLibrary.ObtenerTamanoArchivosAgregadosSinOrden(&ArchivosDiccionario, &spanish,
                                                           &englishCount);
  return english ? englishCount : spanish;
}

// A target of -1 marks a node whose text has no entry yet, so the save has to create one. The
// position of an existing entry makes the save link to it instead. The record is handed to the
// tree with std::move, which then owns it.
std::unique_ptr<TNewWordRecord> Node(std::uint8_t kind, const char* text, std::int32_t partOfSpeech,
                                     std::int32_t position = 0, std::int32_t target = -1) {
  auto r = std::make_unique<TNewWordRecord>();
  r->Kind = kind;
  r->NewText = text;
  r->PartOfSpeech = partOfSpeech;
  r->Position = position;
  r->Target = target;
  return r;
}

// Stands in for the lookup window and answers "add later" to every word not found, so
// AnswerNotFound can run without a user at a dialog.
class AddLaterHost : public TWordLookupHost {
 public:
  std::string EntryText() override { return {}; }
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string&) override { return {kNotFoundAddLater, "", false}; }
  void DirectionChanged() override {}
  void ProcessMessages() override {}
};

// Qt Test runs the private slots as tests, with init before and cleanup after each. As every test
// starts with an empty user folder, the first entry added in a language gets the position just
// past the bundled ones, RecordCount + 1, and several tests compute positions that way.
class NewWordSaveTest : public QObject {
  Q_OBJECT

 private:
  // Created in init and deleted in cleanup. It must outlive the open dictionary, which keeps its
  // user files there.
  QTemporaryDir* user_ = nullptr;

 private slots:
  void init() {
    // Options are global and outlive a test; addLaterPutsTheWordOnThePendingList, for one,
    // switches the direction and leaves it so.
    tooltest::ResetOptions();
    user_ = new QTemporaryDir;
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
  }
  void cleanup() {
    // The dictionary is closed first because deleting the QTemporaryDir removes the folder with
    // the files in it.
    tooltest::CloseDictionary();
    delete user_;
    user_ = nullptr;
  }

  void wordsOfAnExpressionAndTheShorteningRules() {
    // Word indexes start at 0, and both a space and a hyphen separate words. Two spaces enclose an
    // empty word: "a  b" has "a" at 0, "" at 1 and "b" at 2. An index past the end also gives "",
    // so an empty result alone doesn't mean the expression is over.
    QCOMPARE(ExpressionWord("well-known fact", 1), std::string("known"));
    QCOMPARE(ExpressionWord("a  b", 1), std::string(""));
    QCOMPARE(ExpressionWord("a  b", 2), std::string("b"));
    QCOMPARE(ExpressionWord("ice cream", 2), std::string(""));
    struct Row {
      void (*strip)(std::string&);
      const char* word;
      const char* result;
    };
    // The pairs set a rule that applies against one that leaves the word alone. "ed" and "or" come
    // back whole because they are too short to lose anything, and "walk" because it has no such
    // ending. StripLastLetter doesn't look at which letter it removes, so "actor" becomes "acto".
    const Row rows[] = {{StripFinalD, "used", "use"},       {StripFinalD, "ed", "ed"},
                        {StripFinalEd, "walked", "walk"},   {StripFinalEd, "walk", "walk"},
                        {StripLastLetter, "cares", "care"}, {StripLastLetter, "actor", "acto"},
                        {StripLastTwoLetters, "cares", "car"}, {StripLastTwoLetters, "or", "or"}};
    for (const Row& row : rows) {
      // The strip functions change their argument, so they work on a copy of the row's text.
      std::string word = row.word;
      row.strip(word);
      QCOMPARE(word, std::string(row.result));
    }
  }

  // Every row stores an expression as a new entry, files it, and then looks for its position on
  // the chain of the expected head word.
  void theHeadWordIsTriedFromTheEndWithItsForms() {
    struct Row {
      bool english;
      const char* expression;
      const char* head;  // "" filed nowhere
    };
    // After the loop the string holds 20 words, "ice" and 19 times "q". Adding " cream" makes 21,
    // with "cream" at index 20, the last index tried. Adding " q cream" makes 22 and moves "cream"
    // to index 21, out of reach.
    std::string words21 = "ice";
    for (int k = 1; k < 20; ++k) words21 += " q";
    const std::string twentyOne = words21 + " cream";            // word 21 is index 20
    const std::string twentyTwo = words21 + " q cream";        // word 22 is never tried
    // The rows keep bare pointers into twentyOne and twentyTwo, so those strings must stay alive
    // and unchanged while the rows are used.
    const Row rows[] = {
        {true, "ice cream", "cream"},
        {true, "go home quickly", "home"},  // an adverb after a noun gives way
        {true, "pocket watches", "watch"},  // the singular
        {true, twentyOne.c_str(), "cream"},
        {true, twentyTwo.c_str(), ""},
        {false, "mi perra", "perro"},  // the masculine ends the search
    };
    for (const Row& row : rows) {
      const std::int32_t position = AddEntry(row.english, row.expression);
      QVERIFY(position > 0);
      LinkExpressionToHeadWord(ArchivosDiccionario, row.expression, position, row.english);
      if (*row.head != 0) {
        QVERIFY2(InChain(row.english, row.head, position), row.expression);
      } else {
        // "cream" lies past the limit and "ice" is the first word, so neither chain may have
        // received the entry.
        QVERIFY(!InChain(row.english, "cream", position));
        QVERIFY(!InChain(row.english, "ice", position));
      }
    }
    // The first word is never the head word.
    QVERIFY(!InChain(true, "ice", ArchivosDiccionario.EnglishRecordCount + 1));
  }

  void anExpressionIsInItsChainOnceAndTheOtherEntriesShareTheFormerStart() {
    const std::int32_t position = AddEntry(true, "whipped cream");
    LinkExpressionToHeadWord(ArchivosDiccionario, "whipped cream", position, true);
    // Repeated on purpose: the second call must notice that the position is already on the chain.
    // If it were appended again, the count below would be above 1, also when the links had become
    // a loop.
    LinkExpressionToHeadWord(ArchivosDiccionario, "whipped cream", position, true);
    const auto chain = Chain(true, "cream");
    QCOMPARE(std::count(chain.begin(), chain.end(), position), 1);
    // Earlier expressions stay on the chain.
    std::vector<std::string> found;
    for (std::int32_t p : chain) found.emplace_back(TextoDePalabra(Read(true, p)));
    // This test adds neither of these two, so they come from the fixture and show that filing a
    // new expression keeps the rest of the chain reachable.
    QVERIFY(std::find(found.begin(), found.end(), "ice cream") != found.end());
    QVERIFY(std::find(found.begin(), found.end(), "ice-cream") != found.end());

    // "kick": two entries, neither with a chain of its own.
    const auto kicks = WordEntries(ArchivosDiccionario, true, "kick", false);
    QCOMPARE(kicks.size(), std::size_t{2});
    QCOMPARE(kicks[0].Enlace1 + kicks[1].Enlace1, 0);
    const std::int32_t freeKick = AddEntry(true, "free kick");
    QVERIFY(AppendToPhraseChain(ArchivosDiccionario, true, "kick", freeKick));
    // Read again because the kicks vector was filled before the append. The first entry had no
    // chain, so the new link goes into its own Enlace1. The second entry keeps 0, which is where
    // the first one's chain started before the call.
    QCOMPARE(Read(true, kicks[0].Posicion).Enlace1, freeKick);
    QCOMPARE(Read(true, kicks[1].Posicion).Enlace1, 0);
    // A word without entries and an empty word have nothing to hang a chain on, and the function
    // reports that with false.
    QVERIFY(!AppendToPhraseChain(ArchivosDiccionario, true, "qqz", freeKick));
    QVERIFY(!AppendToPhraseChain(ArchivosDiccionario, true, "", freeKick));
  }

  void aDamagedChainEndsTheWalk() {
    // Two user expressions linked to each other in a loop.
    const std::int32_t a = AddEntry(true, "qq one");
    const std::int32_t b = AddEntry(true, "qq two");
    TRegistroPalabra ra = Read(true, a);
    TRegistroPalabra rb = Read(true, b);
    // The links become a -> b -> a, so no entry in the loop has the 0 that ends a chain.
    ra.Enlace1 = b;
    rb.Enlace1 = a;
    QVERIFY(DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, a, &ra));
    QVERIFY(DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, b, &rb));
    const auto pockets = WordEntries(ArchivosDiccionario, true, "pocket", false);
    TRegistroPalabra pocket = Read(true, pockets[0].Posicion);
    pocket.Enlace1 = a;
    // "pocket" is a bundled entry. The save is accepted because only Enlace1 differs from the
    // stored record, and that is one of the fields that may be marked.
    QVERIFY(DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, pocket.Posicion, &pocket));
    const std::int32_t c = AddEntry(true, "qq three");
    QVERIFY(AppendToPhraseChain(ArchivosDiccionario, true, "pocket", c));  // returns, no hang
  }

  // The hyphen counts as a word break, so the parts of "well-known fact" are "well" and "well
  // known", the latter looked up with a space. The mark tells that a longer expression begins with
  // these words, which is why the full expression must not get it.
  void leadingPartsAreMarkedButNotTheWhole() {
    MarkLeadingParts(ArchivosDiccionario, true, "well-known fact");
    for (const char* part : {"well", "well known"}) {
      const auto entries = WordEntries(ArchivosDiccionario, true, part, false);
      QVERIFY(!entries.empty());
      for (const auto& e : entries) QCOMPARE(int(e.Rasgo6), int(kPhraseStartMark));
    }
    for (const auto& e : WordEntries(ArchivosDiccionario, true, "well-known fact", false)) {
      QVERIFY(e.Rasgo6 != kPhraseStartMark);
    }
  }

  void marksOnBundledEntriesLiveInTheUserFolderAndSurviveReopening() {
    const std::filesystem::path english = fixtures::SmallDatabase() / "english.dic";
    // Kept to compare with the file at the end: the bundled dictionary must stay the same byte for
    // byte, whatever is saved.
    const std::vector<char> before = FileBytes(english);
    const auto wells = WordEntries(ArchivosDiccionario, true, "well", false);
    TRegistroPalabra well = Read(true, wells[0].Posicion);
    // A position up to the main record count means a bundled entry; user entries come after it.
    // The rules below apply to the bundled kind.
    QVERIFY(well.Posicion <= ArchivosDiccionario.EnglishRecordCount);

    TRegistroPalabra changed = well;
    changed.Nivel = static_cast<std::uint8_t>(well.Nivel + 1);
    // Nivel is not a field that can be marked, so a record that differs in it is refused.
    QVERIFY(!DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, well.Posicion, &changed));

    well.Rasgo6 = kPhraseStartMark;
    well.Enlace1 = 4242;
    QVERIFY(DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, well.Posicion, &well));
    const std::filesystem::path marks = user_->filePath("umarks.dic").toStdString();
    // The file gets one fixed-size record per changed field, here Rasgo6 and Enlace1, hence two.
    QCOMPARE(std::filesystem::file_size(marks), std::uintmax_t{2 * kBytesMarcaDeUsuario});
    // Writing the same values again adds nothing.
    QVERIFY(DictionaryLibrary.GuardarPosicion(&ArchivosDiccionario, true, well.Posicion, &well));
    QCOMPARE(std::filesystem::file_size(marks), std::uintmax_t{2 * kBytesMarcaDeUsuario});

    // Closing and opening again makes the marks come from the file in the user folder and not from
    // memory. Both ways of reading, by word and by position, must then show them.
    tooltest::CloseDictionary();
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
    const auto again = WordEntries(ArchivosDiccionario, true, "well", false);
    QCOMPARE(int(again[0].Rasgo6), int(kPhraseStartMark));
    QCOMPARE(again[0].Enlace1, 4242);
    QCOMPARE(Read(true, well.Posicion).Enlace1, 4242);
    QVERIFY(FileBytes(english) == before);
  }

  void aDamagedMarksFileLosesOnlyWhatIsDamaged() {
    std::vector<std::uint8_t> bytes;
    // Builds the file image record by record with the encoder of the real format, so a test can
    // damage a chosen byte of a chosen record.
    const auto add = [&](TMarcaDeUsuario m) {
      std::array<std::uint8_t, kBytesMarcaDeUsuario> b{};
      CodificarMarca(m, b);
      bytes.insert(bytes.end(), b.begin(), b.end());
    };
    add({true, 1, TCampoMarcado::Enlace1, 42});
    add({true, 999, TCampoMarcado::Enlace1, 7});  // past the English main file: left out alone
    add({false, 2, TCampoMarcado::Rasgo6, 3});
    add({false, 3, TCampoMarcado::Rasgo6, 3});
    bytes[3 * kBytesMarcaDeUsuario + 5] = 9;    // unknown field: the tail is dropped
    add({false, 4, TCampoMarcado::Rasgo6, 3});
    FlujoEnMemoria file(bytes);
    TMarcasDeUsuario marks;
    std::vector<std::string> problems;
    // Damage doesn't make the read fail. Of the five records, the first and third are kept. The
    // position 999, above the limit of 100, is one problem and the unknown field in the fourth
    // record is the other; the fifth is lost with the tail although it is sound.
    QVERIFY(LeerMarcasDeUsuario(file, 100, 100, marks, problems));
    QCOMPARE(marks.Entradas.size(), std::size_t{2});
    QCOMPARE(problems.size(), std::size_t{2});
    TRegistroPalabra r;
    r.Posicion = 1;
    // A mark is matched by language and position together, so Posicion has to be set before the
    // call.
    AplicarMarcas(marks, true, r);
    QCOMPARE(r.Enlace1, 42);
    r = TRegistroPalabra{};
    r.Posicion = 1;
    AplicarMarcas(marks, false, r);  // the other language's entry 1 is unmarked
    QCOMPARE(r.Enlace1, 0);

    // A partial last record is reported and written over by the next mark.
    bytes.resize(2 * kBytesMarcaDeUsuario + 4);
    FlujoEnMemoria cut(bytes);
    problems.clear();
    QVERIFY(LeerMarcasDeUsuario(cut, 100, 100, marks, problems));
    QCOMPARE(problems.size(), std::size_t{2});
    const TMarcaDeUsuario next{true, 5, TCampoMarcado::MejorSinonimo, 8};
    QVERIFY(AnotarMarcas(cut, marks, std::span(&next, 1)));
    // The new record starts where the partial one did, at two record lengths, so the file ends at
    // exactly three. Appending after the four leftover bytes would misalign every later record.
    QCOMPARE(cut.Bytes().size(), 3 * kBytesMarcaDeUsuario);
  }

  void aNewWordWithANewTranslationWritesBothEntriesAndOneLink() {
    TWordTree tree;
    // The first argument is the depth in the tree: 0 for the part of speech, 1 for a meaning and 2
    // for a translation of the meaning above it.
    tree.Add(0, "Noun");
    tree.Add(1, "Noun 1", Node(kNewMeaning, "selfie", 7));
    auto translation = Node(kNewTranslation, "selfi", 7);
    translation->Subcategory = 1;
    translation->Gender = 2;
    translation->Number = 1;
    tree.Add(2, "selfi", std::move(translation));
    TSaveReport report;
    SaveTreeNodes(ArchivosDiccionario, true, tree, report);
    QVERIFY(report.NotStored.empty());
    // With no user entries yet, the first one stored in either language takes the position after
    // its main file.
    const std::int32_t selfie = ArchivosDiccionario.EnglishRecordCount + 1;
    const std::int32_t selfi = ArchivosDiccionario.SpanishRecordCount + 1;
    QCOMPARE(UserCount(true), 1);
    QCOMPARE(UserCount(false), 1);
    QCOMPARE(std::string(TextoDePalabra(Read(true, selfie))), std::string("selfie"));
    const TRegistroPalabra spanish = Read(false, selfi);
    QCOMPARE(std::string(TextoDePalabra(spanish)), std::string("selfi"));
    QCOMPARE(int(spanish.Subcategoria), 1);
    QCOMPARE(int(spanish.Genero), 2);
    QCOMPARE(int(spanish.Numero), 1);
    QCOMPARE(int(spanish.Nivel), 2);
    QCOMPARE(FirstTranslation(true, selfie), std::string("selfi"));
    // A tree that still has unsaved changes is accepted only if the meaning's node now points at
    // the stored entry.
    QVERIFY(!tree.HasUnsavedChanges() || tree.Node(1).Record->Target == selfie);
  }

  void anExistingMeaningGetsALinkAndNoEntry() {
    const auto relojes = WordEntries(ArchivosDiccionario, false, "reloj", false);
    QVERIFY(!relojes.empty());
    TWordTree tree;
    tree.Add(0, "Noun");
    tree.Add(1, "Noun 1", Node(kNewMeaning, "wristwatch", 7));
    // The target is the position of the bundled "reloj", so the save has only a link to write and
    // the Spanish user count stays 0.
    tree.Add(2, "reloj", Node(kNewTranslation, "reloj", 7, 0, relojes[0].Posicion));
    TSaveReport report;
    SaveTreeNodes(ArchivosDiccionario, true, tree, report);
    QVERIFY(report.NotStored.empty());
    QCOMPARE(UserCount(false), 0);
    QCOMPARE(FirstTranslation(true, ArchivosDiccionario.EnglishRecordCount + 1), std::string("reloj"));
  }

  void aMeaningThatCannotBeStoredIsNamedAndItsTranslationsSkipped() {
    const auto saved = DictionaryLibrary.MeterAcepIngles;
    // Replaces the library call with one that reports failure. A lambda can stand here because it
    // captures nothing and so converts to a plain function pointer.
    DictionaryLibrary.MeterAcepIngles = [](TArchivosDiccionario*, TRegistroPalabra**,
                                           std::int32_t) -> std::int32_t { return -1; };
    TWordTree tree;
    tree.Add(0, "Noun");
    tree.Add(1, "Noun 1", Node(kNewMeaning, "selfie", 7));
    tree.Add(2, "selfi", Node(kNewTranslation, "selfi", 7));
    TSaveReport report;
    SaveTreeNodes(ArchivosDiccionario, true, tree, report);
    // Restored before the checks: a failing QCOMPARE leaves the function at once, and the replaced
    // call would stay in the shared table for the tests that follow.
    DictionaryLibrary.MeterAcepIngles = saved;
    // The meaning is named first and then its translation, which is not stored either, as there is
    // no entry to link it to.
    QCOMPARE(report.NotStored, (std::vector<std::string>{"selfie", "selfi"}));
    QCOMPARE(UserCount(false), 0);
  }

  void anExpressionIsFiledAndTheSaveFinishes() {
    // List 1 holds English words and list 0 Spanish ones. The other words are there to show that
    // the save takes out only "pocket watch" and keeps the order of the rest.
    AddPendingWord(1, "qqa");
    AddPendingWord(0, "casa");
    AddPendingWord(1, "pocket watch");
    AddPendingWord(1, "qqb");
    TWordTree tree;
    tree.Add(0, "Noun");
    tree.Add(1, "Noun 1", Node(kNewMeaning, "pocket watch", 7));
    auto translation = Node(kNewTranslation, "reloj de bolsillo", 7);
    translation->Subcategory = 1;
    translation->Gender = 1;
    translation->Number = 1;
    tree.Add(2, "reloj de bolsillo", std::move(translation));
    TSaveReport report;
    SaveTreeNodes(ArchivosDiccionario, true, tree, report);
    // Looked up after the nodes are saved, so that the new entry is among those given to
    // FillPartOfSpeechIndex and FinishSave.
    const auto entries = WordEntries(ArchivosDiccionario, true, "pocket watch", false);
    TPartOfSpeechIndex table;
    FillPartOfSpeechIndex(entries, table);
    FinishSave(ArchivosDiccionario, true, "pocket watch", entries, table, false, report);
    QVERIFY(report.NotStored.empty());
    QVERIFY(report.Problems.empty());

    const std::int32_t english = ArchivosDiccionario.EnglishRecordCount + 1;
    const std::int32_t spanish = ArchivosDiccionario.SpanishRecordCount + 1;
    // Both expressions are filed under their last word, the new translation as well as the word
    // itself.
    QVERIFY(InChain(true, "watch", english));
    QVERIFY(InChain(false, "bolsillo", spanish));
    // "pocket" and "reloj" begin the two expressions just saved, so their entries carry the phrase
    // start mark.
    QCOMPARE(int(WordEntries(ArchivosDiccionario, true, "pocket", false)[0].Rasgo6), 3);
    QCOMPARE(int(WordEntries(ArchivosDiccionario, false, "reloj", false)[0].Rasgo6), 3);
    // Both entries of "watch" lead to the chain.
    const auto watches = WordEntries(ArchivosDiccionario, true, "watch", false);
    QCOMPARE(watches.size(), std::size_t{2});
    QCOMPARE(watches[0].Enlace1, watches[1].Enlace1);

    QCOMPARE(GetPendingWords(1), (std::vector<std::string>{"qqa", "qqb"}));
    QCOMPARE(GetPendingWords(0), (std::vector<std::string>{"casa"}));
    const std::filesystem::path folder = user_->path().toStdString();
    // Finishing the save writes the user indexes of both languages to disk and also fills the ones
    // in memory, checked next.
    QVERIFY(std::filesystem::exists(folder / kEnglishUserIndexFile));
    QVERIFY(std::filesystem::exists(folder / kSpanishUserIndexFile));
    QVERIFY(UserIndexes(true).NextTree.Count() > 0);
    QVERIFY(UserIndexes(false).NextTree.Count() > 0);
  }

  void addLaterPutsTheWordOnThePendingList() {
    TFormWordNotFound dialog;
    dialog.Word = "selfie";
    // An empty suggestion list keeps the dialog independent of what the fixture would suggest.
    dialog.SetSuggestionSource([](bool, const std::string&) { return std::vector<std::string>{}; });
    dialog.Prepare();
    QVERIFY(dialog.buttonAddWordLater->isEnabled());
    dialog.Word = "sel?ie";
    // Prepare must run again after Word changes, since it is what sets the button's state. A word
    // with "?" in it can't be put off for later.
    dialog.Prepare();
    QVERIFY(!dialog.buttonAddWordLater->isEnabled());

    AddLaterHost host;
    std::string word = "selfie";
    // False tells the caller that there is no word to go on with; the word has gone to the list of
    // the current direction, English at first and Spanish once the option is switched.
    QVERIFY(!AnswerNotFound(host, nullptr, word, ""));
    QCOMPARE(GetPendingWords(1), std::vector<std::string>{"selfie"});
    GeneralOptions.EnglishToSpanish = false;
    word = "selfi";
    AnswerNotFound(host, nullptr, word, "");
    QCOMPARE(GetPendingWords(0), std::vector<std::string>{"selfi"});
  }

  void extraInformationCombosMapTheirCodes() {
    // Verb items: 1 Transitive ... 6 Reflex, 7 Reflexive, 8 Impersonal, 9 Intransitive.
    struct Row {
      int partOfSpeech;
      int item;
      int code;
    };
    // Rows are checked both ways, from item to code and back. For verbs the two part after the
    // first items: item 6 is stored as 7, 7 as 8, 8 as 10 and 9 as 11.
    const Row stored[] = {{9, 1, 1}, {9, 6, 7}, {9, 7, 8}, {9, 8, 10}, {9, 9, 11},
                          {0, 5, 5}, {0, 6, 8}, {0, 8, 10}, {7, 3, 3}};
    for (const Row& row : stored) {
      QCOMPARE(ExtraInformationCode(row.partOfSpeech, row.item), row.code);
      QCOMPARE(ExtraInformationItem(row.partOfSpeech, row.code, 9), row.item);
    }
    // Not a two-way pair, so it can't be a row above: code 9 is shown as item 7, but item 7 is
    // stored as 8.
    QCOMPARE(ExtraInformationItem(9, 9, 9), 7);   // a stored 9 shows "Reflexive Verb"
    QCOMPARE(ExtraInformationItem(7, 40, 9), 0);  // outside the list: the header
    QCOMPARE(ExtraInformationItem(7, -1, 9), 0);
  }

  void thePartOfSpeechTableKeepsTwentyOneEntriesOfAKind() {
    std::vector<TRegistroPalabra> entries(25);
    for (auto& e : entries) e.ParteDeLaOracion = 7;
    entries[3].ParteDeLaOracion = 12;  // outside the table
    TPartOfSpeechIndex table;
    FillPartOfSpeechIndex(entries, table);
    // A slot holds an index into entries, counted from 0, and -1 when empty. Entry 3 is of another
    // kind, so slot 3 holds 4 and slot 20 holds 21. Entries 22 to 24 find no slot and are left
    // out.
    QCOMPARE(table[7][0], 0);
    QCOMPARE(table[7][3], 4);
    QCOMPARE(table[7][20], 21);
    QCOMPARE(table[0][0], -1);
  }
};

}  // namespace

// The class is local to this source file, so the test runner gets it as a plain QObject. The
// object has no parent, which leaves its deletion to the caller.
QObject* NewNewWordSaveTest() { return new NewWordSaveTest; }

}  // namespace parlino

#include "NewWordSaveTest.moc"
