// The commands of the dictionary and thesaurus windows over the fixture
// dictionary, with their dialogs answered by a stand-in that records what
// it was asked: part of speech, views, clipboard, printing to PDF,
// favourites, typed commands, headword stepping around a user word, the
// options reload and the window's place; the thesaurus window's search
// log, colour legend, keys and random first word.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <memory>

#include "common/Common_Ini.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/tests/BuilderTestDialogs.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "forms/UiText.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// What the windows asked of their dialogs.
struct DialogLog {
  // The page numbers in the order they were asked for, so a test can check a whole run of commands
  // at once.
  QList<int> Pages;
  QStringList Comments;
  // What the comment dialog answers; the favourites test expects to find it in the stored record.
  QString Comment = "my note";
  QString PdfFile;  // printing goes there; empty: the user cancels
  int SearchOptions = 0;
  QStringList AddedWords;
  int Builders = 0;
};

// Written once for both windows, whose dialog interfaces share these calls. WordNotFound is left
// to the derived classes because its parameters differ between the two. The log is held by
// reference, so it has to outlive the window that owns the dialogs.
template <typename Base>
class Recording : public Base {
 public:
  explicit Recording(DialogLog& log) : log_(log) {}
  QString WordComment(QWidget*, const QString& word) override {
    log_.Comments << word;
    return log_.Comment;
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    // False stands for a cancelled choice and leaves the printer untouched. Otherwise the output
    // is sent to a PDF file, so no test needs a real printer.
    if (log_.PdfFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(log_.PdfFile);
    return true;
  }
  bool SearchOptions(QWidget*, bool, QString& wildcard) override {
    ++log_.SearchOptions;
    // Answers as a confirmed dialog that gives no wildcard.
    wildcard.clear();
    return true;
  }
  void ConfigurationCenter(QWidget*, uint8_t page) override { log_.Pages << page; }
  void ShowLevelLegend(QWidget*) override {}
  void AddNewWord(QWidget*, const std::string& word) override {
    // An empty word is recorded too; that is how a test tells the empty word page from the page of
    // a given word.
    log_.AddedWords << QString::fromStdString(word);
  }
  void OpenExpressionBuilder(QWidget*) override { ++log_.Builders; }

 protected:
  DialogLog& log_;
};

class DictionaryDialogs : public Recording<TDictionaryDialogs> {
 public:
  using Recording::Recording;
  TNotFoundAnswer WordNotFound(QWidget*, const QString&, bool) override {
    // Answers Ignore with no suggestion and no change of language, so a search that fails goes on
    // without a dialog waiting for the user.
    return {kNotFoundIgnore, "", false};
  }
};

class ThesaurusDialogs : public Recording<TThesaurusDialogs> {
 public:
  using Recording::Recording;
  TNotFoundAnswer WordNotFound(QWidget*, const QString&) override {
    return {kNotFoundIgnore, "", false};
  }
};

// The texts from top to bottom, so comparing two results compares the order as well as the words.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Adds an English user word as the add-word window does and rebuilds the
// user-word indexes; its position.
int32_t AddEnglishUserWord(const char* headword) {
  TRegistroPalabra record;
  // The headword has to be shorter than kMaxCaracteresPalabra: strncpy cuts a longer one and adds
  // no end mark of its own.
  std::strncpy(record.Palabra, headword, kMaxCaracteresPalabra);
  record.ParteDeLaOracion = PartOfSpeech::Noun;
  TRegistroPalabra* pointer = &record;
  const int32_t position = DictionaryLibrary.MeterAcepIngles(&ArchivosDiccionario, &pointer, 0);
  // The indexes in memory were built before the word was added and do not know it, so they are
  // freed and then built again from the files.
  FreeUserIndexes();
  BuildUserIndexes(ArchivosDiccionario);
  return position;
}

// Each test opens its own window, triggers commands through Action() or keys, and reads the result
// from the controls, from log_ or from the global options. The dictionary, the favourites file and
// the user word "housetop" are opened or added once and shared; init() resets the options, log and
// favourites that tests change. The dialogs write to log_ through a reference, so the window must
// go before it.
class ToolWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
    FavoritesFiles.OpenFiles(user_.path().toStdString() + "/");
    // Needs the open dictionary. The word stays for the whole run and falls between "house" and
    // the headword after it, which the stepping test relies on.
    userWord_ = AddEnglishUserWord("housetop");
  }
  void cleanupTestCase() {
    FavoritesFiles.CloseFiles();
    tooltest::CloseDictionary();
  }
  void init() {
    tooltest::ResetOptions();
    CommonToolOptions.KeepSearchRecord = true;
    SetDefaultThesaurusOptions(ThesaurusOptions);
    // A new folder for each test, so the search logs of one test are not found by the next. It has
    // to exist before its path is stored in the line below.
    logs_ = std::make_unique<QTemporaryDir>();
    FileLocations[FileLocation::Logs] = logs_->path().toStdString();
    log_ = DialogLog{};
    // The favourites file is shared by the tests, and several of them expect their first favourite
    // at index 0.
    FavoritesFiles.ClearFavorites();
  }
  void cleanup() {
    // The window is destroyed first, while the log folder is still set, and only then is the path
    // emptied.
    dictionary_.reset();
    FileLocations[FileLocation::Logs].clear();
  }

  void choosingAPartOfSpeechShowsItsGroupOnce() {
    OpenDictionary();
    dictionary_->SearchWord("book");
    QVERIFY(dictionary_->Action("actionNou")->isEnabled());
    QVERIFY(dictionary_->Action("actionVrb")->isEnabled());
    // "book" is both noun and verb. The search shows the nouns first, 7, and the verb command
    // changes to 9.
    QCOMPARE(dictionary_->Search().CurrentPartOfSpeech(), uint8_t{7});
    const QStringList nouns = Items(dictionary_->OutputList);

    dictionary_->Action("actionVrb")->trigger();
    QCOMPARE(dictionary_->Search().CurrentPartOfSpeech(), uint8_t{9});
    QVERIFY(Items(dictionary_->OutputList) != nouns);
    QVERIFY(dictionary_->Action("actionVrb")->isChecked());
    // Choosing a part of speech that is already shown must not add a step to the history, so the
    // last index is noted before the command is repeated.
    const int32_t records = dictionary_->History().LastIndex();
    dictionary_->Action("actionVrb")->trigger();  // already shown: nothing recorded
    QCOMPARE(dictionary_->History().LastIndex(), records);

    dictionary_->Action("actionNou")->trigger();
    QCOMPARE(Items(dictionary_->OutputList), nouns);
  }

  void copyTakesWhatHasTheFocus() {
    OpenDictionary();
    // The copy command depends on which control has the focus, so the test works on a window that
    // is really shown.
    dictionary_->show();
    dictionary_->SearchWord("house");
    dictionary_->OutputList->setFocus();
    dictionary_->OutputList->setCurrentRow(0);
    dictionary_->Action("actionCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("casa"));

    // A line that shows its translation is cut before the arrow.
    dictionary_->OutputList->addItem("house => casa");
    // The added line is the last one, so its row is count - 1. From "house => casa" only "house"
    // is copied, without the arrow or the space before it.
    dictionary_->OutputList->setCurrentRow(dictionary_->OutputList->count() - 1);
    dictionary_->Action("actionCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("house"));

    // Cut and paste work in the entry only.
    QLineEdit* entry = dictionary_->WordEntry->lineEdit();
    entry->setFocus();
    entry->setText("big house");
    // Starts at character 4 and takes 5, which is "house" in "big house". Cutting leaves "big "
    // with the cursor at its end, so the paste restores the text.
    entry->setSelection(4, 5);
    dictionary_->Action("actionCut")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("house"));
    QCOMPARE(entry->text(), QStringLiteral("big "));
    dictionary_->Action("actionPaste")->trigger();
    QCOMPARE(entry->text(), QStringLiteral("big house"));
  }

  void printingWritesTheEntryToAPdf() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    const QString pdf = logs_->path() + "/house.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintWordInformation() returns the texts it put on the page, so the content can be checked
    // without reading the PDF itself.
    const QStringList printed = dictionary_->PrintWordInformation(printer);
    QCOMPARE(printed.front(), QStringLiteral("Verbaro Printed Results (Dictionary)"));
    // On a list indexOf() looks for a whole entry equal to "house", not for a part of one. The
    // check that it is above 0 has to come first, because the label before it is read at word - 1.
    const qsizetype word = printed.indexOf("house");
    QVERIFY(word > 0);
    QCOMPARE(printed.at(word - 1), QStringLiteral("Word: "));
    QVERIFY(printed.contains("Translations"));
    QVERIFY(printed.contains("casa"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, which shows that the printer really wrote a
    // document.
    QVERIFY(file.read(5) == "%PDF-");

    // The print command goes through the printer choice; a cancelled one
    // prints nothing.
    dictionary_->Action("actionPrint")->trigger();
    // The first command ran with an empty file name, the cancelled case. Naming a file now lets
    // the same command print.
    log_.PdfFile = logs_->path() + "/command.pdf";
    dictionary_->Action("actionPrint")->trigger();
    QVERIFY(QFile::exists(log_.PdfFile));

    // Nothing on display: only the title. The tree view prints its nodes.
    DictionaryOptions.View = 1;
    dictionary_->SearchWord("house");
    const QStringList tree = dictionary_->PrintWordInformation(printer);
    // The entry after the title is the caption of the display command, so the page says whether
    // translations or synonyms are printed.
    QCOMPARE(tree.at(1), dictionary_->Action("actionChangeDisplay")->text());
    QVERIFY(tree.contains("house"));
  }

  void theViewsAndTheDisplayToggle() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    dictionary_->Action("actionTreeView")->trigger();
    QCOMPARE(dictionary_->Views->currentIndex(), 1);
    QCOMPARE(dictionary_->TreeView->topLevelItem(0)->text(0), QStringLiteral("house"));
    dictionary_->Action("actionNormalView")->trigger();
    QCOMPARE(dictionary_->Views->currentIndex(), 0);

    // The command changes three things together: the option, its own check mark and the caption of
    // the toggle, which names what is being displayed.
    dictionary_->Action("actionSynonyms")->trigger();
    QVERIFY(!DictionaryOptions.DisplayTranslations);
    QVERIFY(dictionary_->Action("actionSynonyms")->isChecked());
    QCOMPARE(dictionary_->Action("actionChangeDisplay")->text(),
             QStringLiteral("Displaying Synonyms"));
    dictionary_->Action("actionTranslations")->trigger();
    QVERIFY(DictionaryOptions.DisplayTranslations);
    // The list is filled again by the command itself; the test does not search a second time.
    QCOMPARE(dictionary_->OutputList->item(0)->text(), QStringLiteral("casa"));
  }

  void theDirectionCommandJumpsToTheTranslation() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    // Turning the direction round also moves to the first translation, so "house" becomes "casa"
    // and is searched as a Spanish word.
    dictionary_->Action("actionChangeTranslationDirection")->trigger();
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("casa"));

    // The interface language is separate from the direction of translation: only the captions
    // change.
    dictionary_->Action("actionChangeInterfaceLanguage")->trigger();
    QVERIFY(!InterfaceIsEnglish());
    QCOMPARE(dictionary_->Action("actionPrint")->text(), QStringLiteral("&Imprimir"));
    // Turned back by the test itself, because cleanup() does not set the interface language.
    dictionary_->Action("actionChangeInterfaceLanguage")->trigger();
    QVERIFY(InterfaceIsEnglish());
  }

  // Another window turned the direction round meanwhile: activated, the
  // dictionary follows it to the translation of its word.
  void activationCatchesUpWithADirectionChangedElsewhere() {
    OpenDictionary();
    dictionary_->show();
    // The window has to be active once before the other one takes over, so that its return is a
    // real activation.
    QApplication::setActiveWindow(dictionary_.get());
    dictionary_->SearchWord("house");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    GeneralOptions.EnglishToSpanish = false;  // the conjugator's Ctrl+D
    QApplication::setActiveWindow(dictionary_.get());
    // The window follows the new direction and does not put its own back: the option stays false
    // and the word shown becomes "casa".
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("casa"));
    QCOMPARE(dictionary_->Action("actionChangeTranslationDirection")->data().toInt(), 24);
    // With synonyms shown, the word is searched again in the new direction.
    DictionaryOptions.DisplayTranslations = false;
    dictionary_->SearchWord("house");
    GeneralOptions.EnglishToSpanish = true;
    // Searched again with the direction turned back, so that the window is on the English word
    // when it loses the activation.
    dictionary_->SearchWord("house");
    QApplication::setActiveWindow(&other);
    GeneralOptions.EnglishToSpanish = false;
    QApplication::setActiveWindow(dictionary_.get());
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    // The direction is the same as in the first half, but the action's data is 26 here, with
    // synonyms shown, and 24 there, with translations.
    QCOMPARE(dictionary_->Action("actionChangeTranslationDirection")->data().toInt(), 26);
    GeneralOptions.EnglishToSpanish = true;
    dictionary_->hide();
  }

  // Ctrl+A in a word box selects its text, which what is typed next
  // replaces; the accents bar stays as it was.
  void ctrlAInAWordBoxSelectsAll() {
    // init() does not set the expression builder's options, so they get their defaults before the
    // builder is made.
    SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
    QStringList messages;
    OpenDictionary();
    // Holds plain pointers to three kinds of window. The first two belong to this test and are
    // deleted at the end; the third belongs to dictionary_ and must not be deleted here.
    std::vector<QDialog*> windows{
        new TFormThesaurus(nullptr, "big", std::make_unique<ThesaurusDialogs>(log_)),
        new TFormExpressionBuilder(nullptr, "make",
                                   std::make_unique<tooltest::RecordingBuilderDialogs>(&messages)),
        dictionary_.get()};
    for (QDialog* window : windows) {
      // Found by object name because the list holds plain QDialog pointers, through which the
      // windows' own members cannot be reached.
      auto* entry = window->findChild<QComboBox*>("WordEntry");
      QVERIFY(entry != nullptr);
      window->show();
      QApplication::setActiveWindow(window);
      entry->setFocus();
      // Gives the box something to replace: if Ctrl+A did not select it, typing "happy" after it
      // would leave "chappy".
      entry->setEditText("c");
      QVERIFY2(InToolEntry(QApplication::focusWidget(), entry), qPrintable(window->objectName()));
      const bool accents = GeneralOptions.ShowSpanishAccents;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), "happy");
      QCOMPARE(entry->currentText(), QString("happy"));
      QCOMPARE(GeneralOptions.ShowSpanishAccents, accents);
      window->hide();
    }
    delete windows[0];
    delete windows[1];
  }

  void favouritesAreAddedShownAndCleared() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    dictionary_->Action("actionAddToFavoriteWords")->trigger();
    QCOMPARE(log_.Comments, QStringList{"house"});
    // The index counts from 0, so 0 means one stored favourite, and -1, seen after clearing, means
    // none.
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), 0);
    const TFavoriteRecord stored = FavoritesFiles.ReadFavorite(0);
    QCOMPARE(stored.Word, std::string("house"));
    QCOMPARE(stored.Comment, std::string("my note"));
    QCOMPARE(stored.Language, uint8_t{1});
    QVERIFY(stored.Position > 0);
    QVERIFY(dictionary_->Action("actionClearFavoriteWords")->isEnabled());

    // Another word is searched first, so that "house" in the results list can only come from the
    // favourites.
    dictionary_->SearchWord("car");
    dictionary_->Action("actionViewFavoriteWords")->trigger();
    QVERIFY(dictionary_->Search().ListMode());
    QCOMPARE(Items(dictionary_->SearchResultsList), QStringList{"house"});
    QVERIFY(dictionary_->buttonRootExpressions->text().contains("Favorite Words"));

    // In list mode a favourite is the chosen item; with none chosen,
    // nothing is added.
    dictionary_->SearchResultsList->clearSelection();
    dictionary_->Action("actionAddToFavoriteWords")->trigger();
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), 0);

    // Added twice, a favourite is kept twice (with its two comments) but
    // listed once; the connected window, which has no room for the results
    // list otherwise, shows the list typed for.
    dictionary_->SearchWord("house");
    dictionary_->Action("actionAddToFavoriteWords")->trigger();
    dictionary_->SearchWord("dog");
    dictionary_->Action("actionAddToFavoriteWords")->trigger();
    // The file now holds "house", "house" and "dog", at indexes 0 to 2. The list below shows two
    // lines, in alphabetical order and with the repeated word once.
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), 2);
    dictionary_->show();
    // Connected, the window keeps the results list out of sight; the typed command has to bring it
    // into view, and the next plain search hides it again.
    dictionary_->SetConnectedWithWord(true);
    QApplication::setActiveWindow(dictionary_.get());
    dictionary_->WordEntry->setFocus();
    QVERIFY(!dictionary_->SearchResultsList->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "execute favorites");
    QVERIFY(dictionary_->Search().ListMode());
    QVERIFY(dictionary_->SearchResultsList->isVisible());
    QCOMPARE(Items(dictionary_->SearchResultsList), (QStringList{"dog", "house"}));
    dictionary_->SearchWord("car");
    QVERIFY(!dictionary_->SearchResultsList->isVisible());
    dictionary_->SetConnectedWithWord(false);

    dictionary_->Action("actionClearFavoriteWords")->trigger();
    // Clearing also disables the command, since no favourite is left to clear.
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), -1);
    QVERIFY(!dictionary_->Action("actionClearFavoriteWords")->isEnabled());
  }

  void typedCommandsRunTheirCommand() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    // Typed into the entry: the command leaves the entry's text.
    QTest::keyClicks(dictionary_->WordEntry, "execute tree view");
    // The command runs when its last letter is typed; the test never presses Return.
    QCOMPARE(dictionary_->Views->currentIndex(), 1);
    QCOMPARE(dictionary_->WordEntry->currentText(), QString());

    // "search" comes before "search options" in the list.
    QCOMPARE(dictionary_->ExecuteTypedCommand("execute search options", false), 14);
    // The result is the number of the command that answered, and 0 means none did. "execute search
    // options" stops at "search", which matches first, so the options dialog is never opened.
    QCOMPARE(log_.SearchOptions, 0);
    QCOMPARE(dictionary_->ExecuteTypedCommand("execute help", false), 12);
    QCOMPARE(dictionary_->ExecuteTypedCommand("execute dictionary", false), 0);  // not here
    QCOMPARE(dictionary_->ExecuteTypedCommand("house", false), 0);

    // The typed commands follow the interface language, so the Spanish wording is understood only
    // after this call.
    SetInterfaceEnglish(false);
    // Answered, but the search options are not this window's to open.
    QVERIFY(dictionary_->ExecuteTypedCommand(QString::fromUtf8("ejecutar opciones de búsqueda"),
                                             false) > 0);
    QCOMPARE(log_.SearchOptions, 0);
    SetInterfaceEnglish(true);
  }

  void commandsOpenTheirPagesAndWindows() {
    OpenDictionary();
    for (const char* name : {"actionGeneralOptions", "actionTextToSpeechOptions",
                             "actionMaintenanceofFavoriteWords"})
      dictionary_->Action(name)->trigger();
    // The pages come in the order of the commands above: 3 for the general options, 8 for speech
    // and 11 for the favourites.
    QCOMPARE(log_.Pages, (QList<int>{3, 8, 11}));
    // Add New Word opens the empty word page, Add New Translation the word shown.
    dictionary_->SearchWord("house");
    QCOMPARE(dictionary_->Action("actionAddNewWord")->shortcut(), QKeySequence("Ctrl+W"));
    QCOMPARE(dictionary_->Action("actionAddNewTranslation")->shortcut(), QKeySequence("Ctrl+Shift+N"));
    dictionary_->Action("actionAddNewWord")->trigger();
    dictionary_->Action("actionAddNewTranslation")->trigger();
    // The two commands open the same dialog and differ only in the word they pass.
    QCOMPARE(log_.AddedWords, (QStringList{"", "house"}));
    QCOMPARE(dictionary_->Action("actionExpressionBuilder")->shortcut(), QKeySequence("Ctrl+E"));
    dictionary_->Action("actionExpressionBuilder")->trigger();
    QCOMPARE(log_.Builders, 1);
    // The user's words are not listed here: the command does nothing.
    dictionary_->Action("actionDisplayUserNewWords")->trigger();
    QVERIFY(!dictionary_->Search().ListMode());
    // Translations not shown: no translation to add.
    dictionary_->Action("actionChangeDisplay")->trigger();
    QVERIFY(!dictionary_->Action("actionAddNewTranslation")->isEnabled());
    QVERIFY(dictionary_->Action("actionMirrorThesaurus")->isEnabled());
    QVERIFY(dictionary_->Action("actionVerbConjugator")->isEnabled());
  }

  void theBuilderTakesTheDictionarysSingleWord() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    {
      // The builder gets the dictionary window as its parent and takes its starting word from
      // there. The inner block ends this builder before the dictionary moves to another word.
      TFormExpressionBuilder builder(dictionary_.get());
      QCOMPARE(builder.Search().FSearchedWord, std::string("house"));
      QCOMPARE(int(CommonToolOptions.InitialWordSelection), 2);
      // What the dictionary takes back from it: the word, no phrase chosen.
      QCOMPARE(builder.CallerText(), std::string("house"));
    }
    dictionary_->SearchWord("look after");
    TFormExpressionBuilder builder(dictionary_.get());
    // "look after" is two words, which the builder does not take over; it starts at "a" instead.
    QCOMPARE(builder.Search().FSearchedWord, std::string("a"));
  }

  void stepsWeaveTheUserWordInAndStopAtTheEnds() {
    const int32_t house = tooltest::FirstEnglishPosition("house");
    // The user word has a position outside the plain count, so the walk cannot just add 1. Going
    // forward from "house" at position h it visits userWord_ and then h + 1; going back, with the
    // last argument true, it visits the same places in reverse.
    QCOMPARE(NeighbourHeadwordPosition(true, house, false), userWord_);
    QCOMPARE(NeighbourHeadwordPosition(true, userWord_, false), house + 1);
    QCOMPARE(NeighbourHeadwordPosition(true, house + 1, true), userWord_);
    QCOMPARE(NeighbourHeadwordPosition(true, userWord_, true), house);
    // Headword positions run from 1 to EnglishRecordCount, and a step beyond either end gives -1.
    QCOMPARE(NeighbourHeadwordPosition(true, 1, true), -1);
    QCOMPARE(NeighbourHeadwordPosition(true, ArchivosDiccionario.EnglishRecordCount, false), -1);
    // The root is the part before the first space or hyphen.
    QCOMPARE(HeadwordRoot("take off"), std::string("take"));
    QCOMPARE(HeadwordRoot("well-being"), std::string("well"));

    OpenDictionary();
    dictionary_->SearchWord("house");
    // The next headword is read from the dictionary rather than written here, so the test does not
    // depend on which word follows "house" in the fixture.
    const std::string after = HeadwordAt(true, house + 1);
    dictionary_->StepHeadword(false);
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("housetop"));
    dictionary_->StepHeadword(false);
    QCOMPARE(dictionary_->Search().SearchedWord(), after);
    dictionary_->StepHeadword(true);
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("housetop"));
    dictionary_->StepHeadword(true);
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("house"));

    // At the first and the last headword the walk stays where it is.
    const std::string first = HeadwordAt(true, 1);
    dictionary_->SearchWord(first);
    QVERIFY(!dictionary_->Action("actionPreviousWord")->isEnabled());
    // The searched word alone would not show a list that had scrolled, so the first position shown
    // is compared as well.
    const int32_t shown = dictionary_->Search().FirstShown();
    dictionary_->StepHeadword(true);
    QCOMPARE(dictionary_->Search().SearchedWord(), first);
    QCOMPARE(dictionary_->Search().FirstShown(), shown);
    const std::string last = HeadwordAt(true, ArchivosDiccionario.EnglishRecordCount);
    dictionary_->SearchWord(last);
    QVERIFY(!dictionary_->Action("actionNextWord")->isEnabled());
    dictionary_->StepHeadword(false);
    QCOMPARE(dictionary_->Search().SearchedWord(), last);
  }

  void theOptionsReloadKeepsTheDirection() {
    OpenDictionary();
    dictionary_->SearchWord("house");
    TDictionaryOptions stored = DictionaryOptions;
    // Two changes are written to the stored options while the window is open: the toolbar off and
    // the direction reversed. The reload must take over the first and ignore the second, because
    // the direction belongs to the word on display.
    stored.StandardToolbar = false;
    WriteDictionaryOptions(stored);
    TGeneralOptions general = GeneralOptions;
    general.EnglishToSpanish = false;
    WriteGeneralOptions(general, FileLocations, "");

    // Kept and put back around the reload, so that the later tests find the same user folder
    // whatever the reload reads.
    const std::string databases = FileLocations[FileLocation::UserDatabases];
    dictionary_->OptionsChanged();
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QVERIFY(!DictionaryOptions.StandardToolbar);
    QVERIFY(dictionary_->findChild<QToolBar*>("StandardToolbar")->isHidden());
    QCOMPARE(dictionary_->Search().SearchedWord(), std::string("house"));
    FileLocations[FileLocation::UserDatabases] = databases;
  }

  void thePlaceIsWrittenOnceTheMoveEnds() {
    OpenDictionary();
    dictionary_->show();
    dictionary_->move(41, 53);
    // The place is read back from the window, because the geometry leaves out the window frame and
    // need not equal the numbers given to move().
    const QRect place = dictionary_->geometry();
    TRect rect;
    ReadDictionaryWindowPosition(rect);
    QVERIFY(rect.Left != place.left());  // not at every move event
    // The macro keeps the event loop running while it waits, up to two seconds, which lets the
    // delayed write take place.
    QTRY_COMPARE_WITH_TIMEOUT(ToolWindowPositions.Dictionary.Left, place.left(), 2000);
    ReadDictionaryWindowPosition(rect);
    QCOMPARE(rect.Left, place.left());
    // Bottom is the top plus the height. QRect::bottom() would be one less: for a top of 60 and a
    // height of 100 it gives 159, while 160 is stored.
    QCOMPARE(rect.Bottom, place.top() + place.height());
  }

  // --- The thesaurus window ------------------------------------------------------

  void theThesaurusShowsATypedWordInColourAndLogsIt() {
    ThesaurusOptions.DisplayColorCode = true;
    TFormThesaurus window(nullptr, "house", std::make_unique<ThesaurusDialogs>(log_));
    QCOMPARE(window.History().LastIndex(), -1);  // the first word is not recorded
    QVERIFY(!window.panelColorCode->isHidden());
    // The star, the question mark and the digit are refused as they are typed, so "big" is left in
    // the entry.
    QTest::keyClicks(window.WordEntry, "b*i?g1");
    QCOMPARE(window.WordEntry->currentText(), QStringLiteral("big"));
    QTest::keyClick(window.WordEntry, Qt::Key_Return);
    QCOMPARE(window.Search().SearchedWord(), std::string("big"));
    // The two lists are joined because the test asks only that the words are offered, not whether
    // as synonyms or as related words.
    const QStringList synonyms = Items(window.ListBoxSynonyms1) + Items(window.ListBoxRelated1);
    QVERIFY(synonyms.contains("large"));
    QVERIFY(synonyms.contains("great"));
    QCOMPARE(window.WordEntry->itemText(0), QStringLiteral("big"));

    // Each synonym is painted in the colour of its band of the legend.
    QVERIFY(window.ListBoxSynonyms1->count() > 0);
    for (int i = 0; i < window.ListBoxSynonyms1->count(); ++i) {
      // The second user value of a line is its repetition count, which chooses its colour.
      const int count = window.ListBoxSynonyms1->item(i)->data(Qt::UserRole + 1).toInt();
      // Counts up to 6 have a label each, 7 to 10 share labelColor7, and higher counts share
      // labelColor11. A count of 9 is therefore looked up at 7 and a count of 12 at 11.
      const int band = count <= 6 ? count : count <= 10 ? 7 : 11;
      const QLabel* legend = window.findChild<QLabel*>(QString("labelColor%1").arg(band));
      QVERIFY(legend != nullptr);
      QVERIFY(legend->styleSheet().contains(QColor::fromRgb(RepetitionColor(count)).name()));
    }
    window.Action("actionColorCode")->trigger();
    QVERIFY(window.panelColorCode->isHidden());

    TThesaurusHistoryRecord record;
    // Index 0 is the search for "big", the first one typed by the user.
    QCOMPARE(window.History().LastIndex(), 0);
    QVERIFY(window.History().ReadCurrent(record));
    QCOMPARE(record.Word, std::string("big"));
    QVERIFY(QFile(logs_->path() + "/Thesaurus.log").size() > 0);
  }

  void theThesaurusKeysAndCommands() {
    TFormThesaurus window(nullptr, "house", std::make_unique<ThesaurusDialogs>(log_));
    const int tabs = window.WordMeanings->count();
    QVERIFY(tabs > 0);
    window.WordMeanings->setCurrentIndex(0);
    // From the first tab a step to the left goes round to the last one, and a step to the right
    // from there comes back to the first.
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.WordMeanings->currentIndex(), tabs - 1);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.WordMeanings->currentIndex(), 0);

    window.WordEntry->setEditText("xyz");
    window.WordEntry->lineEdit()->setFocus();
    QCOMPARE(window.ExecuteTypedCommand("xyz execute select verb"), 0);  // a dictionary command
    QCOMPARE(window.ExecuteTypedCommand("execute tree view"), 17);
    QCOMPARE(window.Views->currentIndex(), 1);

    window.Action("actionGeneralOptions")->trigger();
    // The same command opens page 5 from this window and page 3 from the dictionary.
    QCOMPARE(log_.Pages, QList<int>{5});
    window.Action("actionAddToFavoriteWords")->trigger();
    // The favourite comes from the word the window shows, "house", not from the "xyz" typed
    // earlier. Index 0 is right because init() has emptied the file.
    QCOMPARE(FavoritesFiles.ReadFavorite(0).Word, std::string("house"));

    const QString pdf = logs_->path() + "/thesaurus.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const QStringList printed = window.PrintWordInformation(printer);
    QCOMPARE(printed.front(), QStringLiteral("Verbaro Printed Results (Thesaurus)"));
    QVERIFY(printed.contains("Spanish Synonyms"));
    QVERIFY(QFile(pdf).size() > 0);
  }

  void theThesaurusSearchesAnActivatedWordAndCutsFromItsEntry() {
    TFormThesaurus window(nullptr, "big", std::make_unique<ThesaurusDialogs>(log_));
    QListWidget* list = Items(window.ListBoxSynonyms1).contains("large") ? window.ListBoxSynonyms1
                                                                          : window.ListBoxRelated1;
    // If neither list held the word, indexOf() would give -1, no line would be current, and the
    // check after the key would fail.
    list->setCurrentRow(static_cast<int>(Items(list).indexOf("large")));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window.Search().SearchedWord(), std::string("large"));
    // A word of the other language is searched in the other direction.
    QVERIFY(window.ListBoxSynonyms2->count() > 0);
    window.ListBoxSynonyms2->setCurrentRow(0);
    // Copied before the key is pressed, because the search fills the lists again and the item may
    // be gone afterwards.
    const QString spanish = window.ListBoxSynonyms2->item(0)->text();
    QTest::keyClick(window.ListBoxSynonyms2, Qt::Key_Return);
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    // The search keeps its words in code page 1252 while the list shows Unicode, so the text is
    // converted before it is compared.
    QCOMPARE(window.Search().SearchedWord(), ToCp1252(spanish));
    GeneralOptions.EnglishToSpanish = true;

    // The entry box hands its focus to its line: Cut still finds it.
    window.WordEntry->setEditText("big");
    window.WordEntry->setFocus();
    // The whole text is selected, so cutting must empty the entry as well as fill the clipboard.
    window.WordEntry->lineEdit()->selectAll();
    window.Action("actionCut")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("big"));
    QCOMPARE(window.WordEntry->currentText(), QString());
  }

  void listAndTreeItemsDropOnTheWordEntries() {
    QListWidget list;
    list.addItems({"large", "great"});
    QTreeWidget tree;
    auto* part = new QTreeWidgetItem(&tree, QStringList("adjective"));
    auto* leaf = new QTreeWidgetItem(part, QStringList("big"));
    QLabel label;
    QCOMPARE(DroppableItemText(&list), QString());  // nothing selected
    list.setCurrentRow(1);
    // The viewport is accepted in place of the list, since it is the part of a scrolling view that
    // receives the mouse.
    QCOMPARE(DroppableItemText(list.viewport()), QStringLiteral("great"));
    tree.setCurrentItem(part);
    QCOMPARE(DroppableItemText(tree.viewport()), QString());  // a node with children
    tree.setCurrentItem(leaf);
    QCOMPARE(DroppableItemText(&tree), QStringLiteral("big"));
    // A widget that is neither a list nor a tree has no text to drop, and neither has a null
    // pointer; both give an empty string.
    QCOMPARE(DroppableItemText(&label), QString());
    QCOMPARE(DroppableItemText(nullptr), QString());

    TFormThesaurus thesaurus(nullptr, "big", std::make_unique<ThesaurusDialogs>(log_));
    QVERIFY(thesaurus.ListBoxSynonyms1->dragEnabled() && thesaurus.TreeView2->dragEnabled());
    QVERIFY(thesaurus.ListBoxSynonyms1->count() > 0);
    thesaurus.ListBoxSynonyms1->setCurrentRow(0);
    const QString synonym = thesaurus.ListBoxSynonyms1->item(0)->text();
    thesaurus.show();
    // The drop replaces the text of the entry and moves the focus there, so the user can go on
    // from the dropped word.
    QVERIFY(DropOnWordEntry(thesaurus.WordEntry, thesaurus.ListBoxSynonyms1->viewport()));
    QCOMPARE(thesaurus.WordEntry->currentText(), synonym);
    QVERIFY(InToolEntry(thesaurus.focusWidget(), thesaurus.WordEntry));
    QVERIFY(thesaurus.Action("actionSearchWord")->isEnabled());  // its change handling ran
    // Text dragged from another program is refused.
    QMimeData text;
    text.setText("house");
    // An event built here and sent directly has no source widget, just like a drag that comes from
    // another program.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(thesaurus.WordEntry->lineEdit(), &enter);
    QVERIFY(!enter.isAccepted());
    // The drop is sent even though the enter event was refused, to check that it alone cannot
    // change the entry either.
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(thesaurus.WordEntry->lineEdit(), &drop);
    QCOMPARE(thesaurus.WordEntry->currentText(), synonym);
    thesaurus.hide();

    OpenDictionary();
    dictionary_->SearchWord("house");
    QVERIFY(dictionary_->OutputList->dragEnabled() && dictionary_->TreeView->dragEnabled());
    QVERIFY(dictionary_->OutputList->count() > 0);
    dictionary_->OutputList->setCurrentRow(0);
    QVERIFY(DropOnWordEntry(dictionary_->WordEntry, dictionary_->OutputList));
    QCOMPARE(dictionary_->WordEntry->currentText(), dictionary_->OutputList->item(0)->text());
  }

  void theThesaurusRandomStartIsNeverEmpty() {
    QTemporaryDir user;
    // The small fixture is closed first, since the dictionary files are global and the bundled
    // database takes their place for this test.
    tooltest::CloseDictionary();
    QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user));
    CommonToolOptions.InitialWordSelection = 0;
    CommonToolOptions.KeepSearchRecord = false;
    for (int draw = 0; draw < 25; ++draw) {
      // No word is given, so with InitialWordSelection at 0 the window has to draw one itself. A
      // single draw could succeed by luck, hence 25 of them.
      TFormThesaurus window(nullptr, {}, std::make_unique<ThesaurusDialogs>(log_));
      QVERIFY(!window.Search().SearchedWord().empty());
      QVERIFY(window.WordMeanings->count() > 0);
      // Sets the direction for the next draw. Draws 0 and 1 run from English, and after that they
      // alternate: even draws from Spanish, odd ones from English.
      GeneralOptions.EnglishToSpanish = draw % 2 == 0;
    }
    GeneralOptions.EnglishToSpanish = true;
    TFormThesaurus big(nullptr, "big", std::make_unique<ThesaurusDialogs>(log_));
    const QStringList words = Items(big.ListBoxSynonyms1) + Items(big.ListBoxRelated1);
    QVERIFY2(words.contains("large") && words.contains("great"), qPrintable(words.join(',')));
    tooltest::CloseDictionary();
    // Opens the fixture again as initTestCase() did, for any test that runs later. The bundled
    // database is closed before its temporary folder goes away at the end of the function.
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
  }

 private:
  void OpenDictionary() {
    // Called by the tests that need the dictionary window, after init() has set the options it
    // starts from. An earlier window, if there is one, is destroyed by the assignment.
    dictionary_ = std::make_unique<TFormDictionary>(nullptr, std::make_unique<DictionaryDialogs>(log_));
  }

  QTemporaryDir user_;
  std::unique_ptr<QTemporaryDir> logs_;
  DialogLog log_;
  int32_t userWord_ = 0;
  // Declared last and so destroyed first, before the log its dialogs refer to and the folders its
  // files are in.
  std::unique_ptr<TFormDictionary> dictionary_;
};

}  // namespace

// Gives other files access to a class that is local to this one; the caller owns the object.
QObject* NewToolWindowCommandsTest() { return new ToolWindowCommandsTest; }

}  // namespace parlino

#include "ToolWindowCommandsTest.moc"
