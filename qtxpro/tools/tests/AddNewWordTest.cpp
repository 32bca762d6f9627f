// The add-new-word window over the fixture dictionary with a user folder of
// each test's own: loading words, building meanings and translations, the
// extra grammar information, deleting translations, the save with its
// reload, and the window's unsaved-changes question.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/PendingWords.h"
#include "qtxpro/tools/AddNewWord.h"
#include "qtxpro/tools/FormAddNewWord.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Stands in for the editor's dialogs, so that no test waits for a user. A test sets the answers
// beforehand; until then a word of the other language is declined and unsaved changes keep the
// editor where it is. Three of the dialogs put their text in the same list, so its size counts
// found-elsewhere questions, save problems and refused deletions together.
class Answers : public TAddNewWordDialogs {
 public:
  TYesNoCancel otherLanguage = No;
  TChangesAnswer changes = KeepEditing;
  // The unsaved-changes question is counted here and leaves nothing in messages.
  int changesAsked = 0;
  std::vector<std::string> messages;
  TYesNoCancel AddFoundInOtherLanguage(const std::string& message) override {
    messages.push_back(message);
    return otherLanguage;
  }
  TChangesAnswer ChangesMade(const std::string&) override {
    ++changesAsked;
    return changes;
  }
  void SaveProblems(const std::string& message) override { messages.push_back(message); }
  void DeleteRefused(const std::string& message) override { messages.push_back(message); }
};

// Flattens the tree into one text for each row, indented two blanks a level, so a single
// comparison checks order, nesting and wording: "    reloj" is a row of level 2.
std::vector<std::string> TreeTexts(TAddNewWordEditor& editor) {
  std::vector<std::string> texts;
  for (int i = 0; i < editor.Tree().Count(); ++i) {
    texts.push_back(std::string(static_cast<std::size_t>(editor.Tree().Node(i).Level) * 2, ' ') +
                    editor.Tree().Node(i).Text);
  }
  return texts;
}

// Reads the translations through the dictionary library and not from an editor's tree, so it shows
// what was really stored. The lists of all the word's entries are joined in entry order, and a
// null list adds nothing.
std::vector<std::string> TranslationsOf(bool english, const std::string& word) {
  std::vector<std::string> texts;
  for (const TRegistroPalabra& entry : WordEntries(ArchivosDiccionario, english, word, false)) {
    TDLLList* list = DictionaryLibrary.SacarTraducciones(&ArchivosDiccionario, english, nullptr,
                                                         entry.Posicion, false, false, false,
                                                         nullptr, 3);
    TRegistroPalabra r;
    for (std::int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
      if (list->GetRecord(i, r)) texts.emplace_back(TextoDePalabra(r));
    }
    // Each entry gets a list of its own, which must be ended before the next one is fetched.
    DictionaryLibrary.TerminarTraduccion(&list);
  }
  return texts;
}

// Compares the text without indentation and returns the first row that matches, or -1. Rows move
// when the tree changes, so the index has to be looked up again after an edit.
int IndexOf(TAddNewWordEditor& editor, const std::string& text) {
  for (int i = 0; i < editor.Tree().Count(); ++i) {
    if (editor.Tree().Node(i).Text == text) return i;
  }
  return -1;
}

class AddNewWordTest : public QObject {
  Q_OBJECT

 private:
  // Held by pointer so that each test can get a new folder and have it removed at a chosen moment.
  QTemporaryDir* user_ = nullptr;
  Answers answers_;

  // Closes the dictionary and opens it again on the same user folder, so that only what reached
  // the files can still be found.
  void Reopen() {
    tooltest::CloseDictionary();
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
  }

  // "selfie" with a new feminine concrete noun "selfi", through the pages.
  void AddSelfie(TAddNewWordEditor& editor) {
    // A failed check in this helper returns from the helper alone; the calling test goes on to its
    // next statement.
    editor.SearchWord("selfie");
    QCOMPARE(editor.Page(), int(kPageNewPartOfSpeech));
    editor.CreatePartOfSpeech(7);
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
    QVERIFY(editor.TranslationEntryEnabled());
    editor.SearchTranslation("selfi");
    QCOMPARE(editor.Page(), int(kPageExtraInformation));
    editor.ExtraInformationChanged(0, 1);  // Concrete Noun
    editor.ExtraInformationChanged(1, 2);  // Feminine
    editor.ExtraInformationChanged(2, 1);  // Singular
    editor.CloseExtraInformation();
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
  }

 private slots:
  void init() {
    // The options are global, and the test of Spanish entries leaves EnglishToSpanish false, so
    // each test starts from reset options.
    tooltest::ResetOptions();
    answers_ = Answers();
    user_ = new QTemporaryDir;
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
  }
  void cleanup() {
    // The dictionary is closed first, because deleting the QTemporaryDir removes the folder that
    // holds the user's files.
    tooltest::CloseDictionary();
    delete user_;
    user_ = nullptr;
  }

  void wordsAreLoadedByWhereTheyAre() {
    TAddNewWordEditor editor(answers_);
    // In neither dictionary: straight to a new part of speech.
    editor.SearchWord("  qqzz- ");
    QCOMPARE(editor.Page(), int(kPageNewPartOfSpeech));
    // The blanks on both sides and the trailing hyphen are gone from the word that is kept.
    QCOMPARE(editor.Word(), std::string("qqzz"));
    QCOMPARE(editor.Tree().Count(), 0);
    QVERIFY(!editor.CanAddToExisting());
    QVERIFY(answers_.messages.empty());

    // Only in the other language: No leaves nothing loaded.
    editor.ResetWindow();
    editor.SearchWord("reloj");
    // The question was put once and answered No, so the editor stays on the word entry page.
    QCOMPARE(answers_.messages.size(), std::size_t{1});
    QVERIFY(answers_.messages[0].find("\"reloj\" was found in the Spanish Dictionary") !=
            std::string::npos);
    QCOMPARE(editor.Page(), int(kPageWordEntry));
    QVERIFY(editor.EditingWord().empty());
    answers_.otherLanguage = TAddNewWordQuestions::Yes;
    editor.SearchWord("reloj");
    // With Yes the same word is taken as a new one for the current direction, and so goes to the
    // page for a new part of speech.
    QCOMPARE(editor.Page(), int(kPageNewPartOfSpeech));
    QCOMPARE(editor.EditingWord(), std::string("reloj"));

    // In the dictionary: its meanings and translations, page 2.
    editor.SearchWord("watch");
    QCOMPARE(editor.Page(), int(kPageControls));
    QVERIFY(editor.CanAddToExisting());
    const auto texts = TreeTexts(editor);
    // Two parts of speech, each with a heading, one meaning and one translation, make the six
    // rows.
    QCOMPARE(texts.size(), std::size_t{6});
    QCOMPARE(texts[0], std::string("Noun"));
    QVERIFY(texts[1].rfind("  Noun 1 ", 0) == 0);
    QCOMPARE(texts[2], std::string("    reloj"));
    QCOMPARE(texts[3], std::string("Verb"));
    QCOMPARE(texts[5], std::string("    vigilar"));
    // The buttons go by part of speech: 7 is the noun and 9 the verb, which the word has, while 0
    // is the adjective, which it lacks.
    QVERIFY(editor.SelectionButtonEnabled(7) && editor.SelectionButtonEnabled(9));
    QVERIFY(!editor.SelectionButtonEnabled(0));
    // The last translation read carries the Spanish grammar for new ones.
    QVERIFY(editor.Tree().Node(2).Record != nullptr);
    QCOMPARE(editor.Tree().Node(2).Record->PartOfSpeech, 255);
  }

  // Seventeen entries are one more than the tree takes, which puts the limit itself to the test.
  void aRowOfMoreThanSixteenEntriesShowsSixteen() {
    for (int i = 0; i < 17; ++i) {
      TNewWordRecord node;
      node.NewText = "qqzz";
      node.PartOfSpeech = 7;
      TRegistroPalabra record = NewEntryRecord(node, true);
      TRegistroPalabra* p = &record;
      // The entries go straight into the library, past the editor, as separate records with the
      // same text. A result above zero means that the entry was stored.
      QVERIFY(DictionaryLibrary.MeterAcepIngles(&ArchivosDiccionario, &p, 0) > 0);
    }
    TAddNewWordEditor editor(answers_);
    editor.SearchWord("qqzz");
    int meanings = 0;
    // Meanings are the rows of level 1, so the heading above them is not counted.
    for (int i = 0; i < editor.Tree().Count(); ++i) meanings += editor.Tree().Node(i).Level == 1;
    QCOMPARE(meanings, 16);
    // Row 0 is the heading and the entries have no translation rows, so the sixteenth meaning is
    // row 16. An rfind that starts at 0 and returns 0 means that the text begins with the prefix.
    QCOMPARE(editor.Tree().Node(16).Text.rfind("Noun 16 -> ", 0), std::size_t{0});
  }

  void aNewEnglishWordWithANewSpanishTranslationIsSavedAndSurvivesReopening() {
    // List 1 holds English words and list 0 Spanish ones. Saving "selfie" must take that word off
    // its list and leave "qqa" and the Spanish "casa" where they are.
    AddPendingWord(1, "qqa");
    AddPendingWord(1, "selfie");
    AddPendingWord(0, "casa");
    {
      // The editor lives only in this block, so the checks after it cannot lean on anything it
      // still holds.
      TAddNewWordEditor editor(answers_);
      AddSelfie(editor);
      QCOMPARE(TreeTexts(editor),
               (std::vector<std::string>{"Noun", "  Noun 1", "    selfi"}));
      QVERIFY(editor.CanSave());
      editor.Save();
      QCOMPARE(editor.Page(), int(kPageWordEntry));
      QCOMPARE(editor.Tree().Count(), 0);
      QVERIFY(answers_.messages.empty());
      QCOMPARE(editor.PendingWords(), std::vector<std::string>{"qqa"});
    }
    QCOMPARE(GetPendingWords(0), std::vector<std::string>{"casa"});
    // The first pass reads the dictionary as the save left it and the second after it was opened
    // again. The second pass ends with another Reopen, so the editor below also starts from the
    // files.
    for (int pass = 0; pass < 2; ++pass) {
      QCOMPARE(TranslationsOf(true, "selfie"), std::vector<std::string>{"selfi"});
      const auto selfi = WordEntries(ArchivosDiccionario, false, "selfi", false);
      QCOMPARE(selfi.size(), std::size_t{1});
      // The four numbers are the choices made in AddSelfie: part of speech 7, then items 1, 2 and
      // 1 of the three lists.
      QCOMPARE(int(selfi[0].ParteDeLaOracion), 7);
      QCOMPARE(int(selfi[0].Subcategoria), 1);
      QCOMPARE(int(selfi[0].Genero), 2);
      QCOMPARE(int(selfi[0].Numero), 1);
      // The link must work both ways, so the new Spanish entry leads back to the English word.
      QCOMPARE(TranslationsOf(false, "selfi"), std::vector<std::string>{"selfie"});
      Reopen();
    }
    // Loaded again, the word shows what was saved, with no unsaved change.
    TAddNewWordEditor editor(answers_);
    editor.SearchWord("selfie");
    QCOMPARE(editor.Page(), int(kPageControls));
    QCOMPARE(editor.Tree().Node(2).Text, std::string("selfi"));
    // Loading fills the tree without counting as a change.
    QVERIFY(!editor.CanSave());
  }

  void anExistingTranslationIsChosenAmongItsMeanings() {
    TAddNewWordEditor editor(answers_);
    editor.SearchWord("wristwatch");
    editor.CreatePartOfSpeech(7);
    editor.SearchTranslation("reloj");
    // "reloj" is already in the Spanish dictionary, so the editor asks which of its meanings is
    // wanted instead of going to the grammar of a new entry.
    QCOMPARE(editor.Page(), int(kPageTranslationMeaning));
    QCOMPARE(editor.TranslationMeanings(),
             (std::vector<std::string>{"reloj (watch)", "New Meaning"}));
    // The existing meaning is preselected and New Meaning comes last, here as item 1.
    QCOMPARE(editor.TranslationMeaningSelected(), 0);
    // New Meaning goes on to the grammar of the new Spanish entry.
    editor.ChooseTranslationMeaning(1);
    QCOMPARE(editor.Page(), int(kPageExtraInformation));
    editor.CloseExtraInformation();
    // Chosen again, the list remembers New Meaning; an existing one instead.
    editor.Select(IndexOf(editor, "reloj"));
    editor.TreeDoubleClick();
    QCOMPARE(editor.TranslationMeaningSelected(), 1);
    editor.ChooseTranslationMeaning(0);
    // An existing Spanish entry has its grammar already, so the extra information page is skipped.
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
    std::int32_t spanish = 0;
    std::int32_t english = 0;
    editor.Save();
    DictionaryLibrary.ObtenerTamanoArchivosAgregadosSinOrden(&ArchivosDiccionario, &spanish, &english);
    // Only the English entry was added. Going back from New Meaning to the existing one must leave
    // no Spanish entry behind.
    QCOMPARE(spanish, 0);
    QCOMPARE(english, 1);
    QCOMPARE(TranslationsOf(true, "wristwatch"), std::vector<std::string>{"reloj"});

    // Cancelling the meaning list drops the translation typed.
    editor.SearchWord("qqzz");
    editor.CreatePartOfSpeech(7);
    editor.SearchTranslation("reloj");
    editor.CancelTranslationMeaning();
    QCOMPARE(TreeTexts(editor), (std::vector<std::string>{"Noun", "  Noun 1"}));
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
  }

  void newSpanishEntriesGetTheirGrammar() {
    // From Spanish to English the word itself is the Spanish side, so its grammar is asked for as
    // soon as the part of speech is created, before any translation.
    GeneralOptions.EnglishToSpanish = false;
    TAddNewWordEditor editor(answers_);
    editor.SearchWord("qqzz");
    editor.CreatePartOfSpeech(7);
    QCOMPARE(editor.Page(), int(kPageExtraInformation));
    const TExtraInformationLists& noun = editor.ExtraLists();
    QCOMPARE(noun.Kinds[0], std::string("[Extra Word Information]"));
    QCOMPARE(noun.Second[0], std::string("[Gender]"));
    QCOMPARE(noun.Numbers[0], std::string("[Number]"));
    QCOMPARE(noun.NotebookPage, 0);
    // Item 0 of each list is its bracketed title, so a sum of 0 means that nothing has been chosen
    // yet.
    QCOMPARE(editor.ExtraKindItem() + editor.ExtraSecondItem() + editor.ExtraNumberItem(), 0);
    editor.CloseExtraInformation();

    editor.CreatePartOfSpeech(9);
    const TExtraInformationLists& verb = editor.ExtraLists();
    QCOMPARE(verb.NotebookPage, 1);
    struct Row {
      const char* kind;
      int item;
      int code;
    };
    // The position in the list is not the code stored: items 6, 7, 8 and 9 are stored as 7, 8, 10
    // and 11. Code 9 has no item of its own and shares item 7 with code 8.
    const Row rows[] = {{"Reflex Verb", 6, 7}, {"Reflexive Verb", 7, 8},
                        {"Impersonal Verb", 8, 10}, {"Intransitive Verb", 9, 11}};
    // The row is remembered here because the loop and the checks after it read the record of this
    // same meaning.
    const int meaning = editor.Selected();
    for (const Row& row : rows) {
      QCOMPARE(verb.Kinds[static_cast<std::size_t>(row.item)], std::string(row.kind));
      editor.ExtraInformationChanged(0, row.item);
      QCOMPARE(editor.Tree().Node(meaning).Record->Subcategory, row.code);
    }
    QCOMPARE(verb.Second[3], std::string("somebody"));
    editor.ExtraInformationChanged(1, 3);
    QCOMPARE(editor.Tree().Node(meaning).Record->Gender, 3);
    // A stored 9 shows as "Reflexive Verb".
    editor.Tree().Node(meaning).Record->Subcategory = 9;
    // Entering the page again sets its items from the record, which is how the 9 written by hand
    // reaches the list. The second item still shows the 3 chosen before.
    editor.EnterExtraInformation();
    QCOMPARE(editor.ExtraKindItem(), 7);
    QCOMPARE(editor.ExtraSecondItem(), 3);

    // Prepositions take no extra information: back to the translation page.
    editor.CreatePartOfSpeech(6);
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
  }

  void okLeavesNoEmptyMeaningBehind() {
    TAddNewWordEditor editor(answers_);
    editor.SearchWord("qqzz");
    editor.CreatePartOfSpeech(7);
    editor.CreatePartOfSpeech(0);
    // The translation goes to the selected meaning, Adjective 1, so Noun 1 and the later Adjective
    // 2 are the two left empty.
    editor.SearchTranslation("qqes");
    editor.CreatePartOfSpeech(0);
    QCOMPARE(TreeTexts(editor),
             (std::vector<std::string>{"Noun", "  Noun 1", "    " + TAddNewWordEditor::EmptyMeaningText(),
                                       "Adjective", "  Adjective 1", "    qqes", "  Adjective 2",
                                       "    " + TAddNewWordEditor::EmptyMeaningText()}));
    // Each OK removes the first empty meaning, and its heading when alone.
    editor.CloseAddTranslation();
    QCOMPARE(editor.Page(), int(kPageControls));
    // Noun 1 was the only noun, so its heading went with it and the button for nouns is off again.
    QVERIFY(!editor.SelectionButtonEnabled(7));
    // This time Adjective 2 goes, but the heading stays because Adjective 1 still stands under it.
    editor.CloseAddTranslation();
    QCOMPARE(TreeTexts(editor),
             (std::vector<std::string>{"Adjective", "  Adjective 1", "    qqes"}));
    QVERIFY(editor.SelectionButtonEnabled(0));
  }

  void translationsAreDeletedOnlyWhereTheUserMadeThem() {
    TAddNewWordEditor editor(answers_);
    // An unsaved one simply goes.
    editor.SearchWord("watch");
    editor.AddToExistingTranslations();
    QCOMPARE(editor.Page(), int(kPagePartOfSpeechSelection));
    editor.SelectPartOfSpeech(7);
    QCOMPARE(editor.Page(), int(kPageAddTranslation));
    // Choosing a part of speech selects a meaning and not the heading, so the next translation has
    // a place to go.
    QCOMPARE(editor.Tree().Node(editor.Selected()).Level, 1);
    editor.SearchTranslation("qqreloj");
    editor.CloseExtraInformation();
    const int added = IndexOf(editor, "qqreloj");
    QVERIFY(added > 0);
    editor.DeleteTranslation(added);
    QCOMPARE(IndexOf(editor, "qqreloj"), -1);
    // The deleted translation was the only change, so nothing is left to save.
    QVERIFY(!editor.CanSave());

    // The dictionary's own is refused.
    editor.DeleteTranslation(IndexOf(editor, "reloj"));
    // The refusal is a message and the row stays in the tree.
    QCOMPARE(answers_.messages.size(), std::size_t{1});
    QVERIFY(IndexOf(editor, "reloj") > 0);

    // One the user saved earlier is marked deleted.
    editor.SelectPartOfSpeech(7);
    editor.SearchTranslation("cronometro");
    editor.CloseExtraInformation();
    editor.Save();
    // The two translations of the dictionary and the user's new one make three.
    QCOMPARE(TranslationsOf(true, "watch").size(), std::size_t{3});
    editor.SearchWord("watch");
    editor.DeleteTranslation(IndexOf(editor, "cronometro"));
    // The count is still the one from the earlier refusal, so this deletion raised no message.
    QCOMPARE(answers_.messages.size(), std::size_t{1});
    QCOMPARE(IndexOf(editor, "cronometro"), -1);
    // No Save comes between, so the deletion has reached the dictionary by itself.
    QCOMPARE(TranslationsOf(true, "watch"), (std::vector<std::string>{"reloj", "vigilar"}));
  }

  void unsavedChangesAreAskedAbout() {
    {
      TAddNewWordEditor editor(answers_);
      editor.SearchWord("qqzz");
      editor.CreatePartOfSpeech(7);
      editor.SearchTranslation("qqes");
      QVERIFY(editor.CanSave());
      // Keep editing: the next word is not loaded.
      editor.SearchWord("watch");
      QCOMPARE(answers_.changesAsked, 1);
      QCOMPARE(editor.Word(), std::string("qqzz"));
      // Discard: the next word is.
      answers_.changes = TAddNewWordQuestions::DiscardChanges;
      editor.SearchWord("watch");
      QCOMPARE(editor.Word(), std::string("watch"));
    }
    // The discarded word must not have left an entry behind.
    QCOMPARE(WordEntries(ArchivosDiccionario, true, "qqzz", false).size(), std::size_t{0});

    auto dialogs = std::make_unique<Answers>();
    // The window takes ownership of the dialogs. This plain pointer stays behind so that the
    // answer can be changed later, and is good only while the window lives.
    Answers* answers = dialogs.get();
    TFormAddNewWord window(nullptr, "qqzz", std::move(dialogs));
    window.show();
    // Runs the event loop until the page appears, so the test does not depend on the word being
    // loaded when show returns.
    QTRY_COMPARE(window.Editor().Page(), int(kPageNewPartOfSpeech));
    QCOMPARE(window.Actions->currentIndex(), int(kPageNewPartOfSpeech));
    window.creationButtons[7]->click();
    window.TranslationEntry->setText("qqes");
    window.Action("actionSearchTranslation")->trigger();
    // Cancelling the grammar page keeps the translation, as the next check of the tree shows.
    window.Action("actionCancelExtraWordInformation")->trigger();
    QCOMPARE(window.WordTree->topLevelItem(0)->child(0)->child(0)->text(0), QString("qqes"));
    QVERIFY(window.Action("actionSave")->isEnabled());
    window.Action("actionCancelAddNewTranslation")->trigger();
    // The answer is still to keep editing, so close must return false and leave the window open.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(answers->changesAsked, 1);
    answers->changes = TAddNewWordQuestions::SaveChanges;
    QVERIFY(window.close());
    QCOMPARE(TranslationsOf(true, "qqzz"), std::vector<std::string>{"qqes"});

    TFormChangesMadeToWord changes(nullptr, "qqzz");
    QCOMPARE(changes.windowTitle(), QString("There are changes"));
    QCOMPARE(changes.labelMessage->text(), QString("The word \"qqzz\" has been changed."));
    // exec blocks until the dialog ends, so the click is queued beforehand and runs inside the
    // dialog's own loop.
    QTimer::singleShot(0, changes.buttonDiscard, &QPushButton::click);
    QCOMPARE(changes.exec(), int(TAddNewWordQuestions::DiscardChanges));
  }

  void thePendingListFeedsTheWordEntry() {
    AddPendingWord(1, "selfie");
    AddPendingWord(0, "selfi");
    TFormAddNewWord window(nullptr, {}, std::make_unique<Answers>());
    QVERIFY(window.Action("actionUsePendingList")->isEnabled());
    window.Action("actionUsePendingList")->trigger();
    QCOMPARE(window.Actions->currentIndex(), int(kPagePendingList));
    // Two words are pending, but only the English one fits the current direction.
    QCOMPARE(window.listPendingWords->count(), 1);
    window.listPendingWords->setCurrentRow(0);
    // Setting the current row does not emit itemClicked, so the test emits it as a mouse click
    // would.
    emit window.listPendingWords->itemClicked(window.listPendingWords->item(0));
    QCOMPARE(window.WordEntry->text(), QString("selfie"));
    QCOMPARE(window.Actions->currentIndex(), int(kPageWordEntry));
    window.Action("actionSearchWord")->trigger();
    // Once searched, the word leaves the entry box and shows in the label instead.
    QVERIFY(window.WordEntry->text().isEmpty());
    QCOMPARE(window.labelEditingWord->text(), QString("selfie"));
  }

  void theNotFoundDialogOffersAddingNow() {
    TFormWordNotFound dialog;
    // An empty source keeps suggestions out of the test, leaving the word alone to decide about
    // the button.
    dialog.SetSuggestionSource([](bool, const std::string&) { return std::vector<std::string>{}; });
    dialog.Word = "selfie";
    dialog.Prepare();
    QVERIFY(dialog.buttonAddWordNow->isEnabled());
    // A search pattern with "*" is not a word that could be added.
    dialog.Word = "sel*";
    dialog.Prepare();
    QVERIFY(!dialog.buttonAddWordNow->isEnabled());
  }
};

}  // namespace

// The class is hidden in the unnamed namespace, so a runner gets it through this function. It has
// no parent, so the caller owns it.
QObject* NewAddNewWordTest() { return new AddNewWordTest; }

}  // namespace parlino

#include "AddNewWordTest.moc"
