// The expression builder window around its search, over the fixture
// dictionary: the entry and its keys, typed commands, the dictionary
// browser, progress and Stop, the tool bars, the history menus, the
// options-changed notice and the first word after a containing search.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/tests/BuilderTestDialogs.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

using SilentDialogs = tooltest::RecordingBuilderDialogs;

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

class ExpressionBuilderWindowTest : public QObject {
  Q_OBJECT

 private:
  // Both folders are made anew for each test, so neither user entries nor a search history pass
  // from one test to the next.
  QTemporaryDir* user_ = nullptr;
  QTemporaryDir* logs_ = nullptr;
  // The dialogs write their messages here through a pointer, so the list has to outlive the
  // windows that own them.
  QStringList messages_;

  // The window takes over the dialogs. The default word has phrases in the fixture, so opening a
  // window leaves no message behind to upset a later check of messages_.
  std::unique_ptr<TFormExpressionBuilder> NewWindow(const std::string& word = "make") {
    return std::make_unique<TFormExpressionBuilder>(nullptr, word,
                                                    std::make_unique<SilentDialogs>(&messages_));
  }

 private slots:
  void init() {
    tooltest::ResetOptions();
    SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
    messages_.clear();
    user_ = new QTemporaryDir;
    logs_ = new QTemporaryDir;
    FileLocations[FileLocation::Logs] = logs_->path().toStdString();
    // Has to come after ResetOptions, which turns the search record off. The history tests need it
    // on, with Logs already set to the temporary folder.
    CommonToolOptions.KeepSearchRecord = true;
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
  }
  // Qt Test calls this after a failed test as well, so a test that returns early in the Spanish
  // interface does not spoil the next one. The dictionary is closed before its user folder is
  // deleted, and Logs is cleared so that it does not go on naming a folder that is gone.
  void cleanup() {
    tooltest::CloseDictionary();
    FileLocations[FileLocation::Logs].clear();
    SetInterfaceEnglish(true);
    delete logs_;
    delete user_;
  }

  // One window is carried through the whole test, and each step starts from the entry, mode,
  // buttons and results the step before it left. A step added in between must leave these as the
  // next one expects them.
  void theEntryKeysAndTypedCommandsWorkTheWindow() {
    auto window = NewWindow();
    QLineEdit* line = window->WordEntry->lineEdit();
    window->WordEntry->setEditText(QString());
    line->setFocus();
    // Digits, hyphens and wildcards never reach the entry.
    QTest::keyClicks(line, "ma-k1*e");
    // Seven keys were sent and '-', '1' and '*' dropped, which leaves "make".
    QCOMPARE(window->WordEntry->currentText(), QString("make"));
    QVERIFY(window->Action("actionSearchPhrases")->isEnabled());
    // Typed straight after "make", so the entry reads "make execute search". The command runs as
    // soon as its last letter arrives, with no Enter, and the text in front of it is the word
    // searched for.
    QTest::keyClicks(line, " execute search");
    QCOMPARE(window->findChild<QLabel*>("labelFoundPhrases")->text(),
             QString("\"make\" 2 Matches Found"));
    QCOMPARE(window->WordEntry->currentText(), QString());
    QCOMPARE(window->WordEntry->itemText(0), QString());  // only the search command keeps words

    // "select noun" releases the other six buttons of the full set.
    QTest::keyClicks(line, "execute select noun");
    QVERIFY(window->findChild<QToolButton*>("buttonNou")->isChecked());
    QVERIFY(!window->findChild<QToolButton*>("buttonVrb")->isChecked());
    QCOMPARE(window->WordEntry->currentText(), QString("make"));  // the entry waits refilled
    // The entry holds "make" again after the last command. It is emptied so that the next text
    // typed is the command alone.
    window->WordEntry->setEditText(QString());
    QTest::keyClicks(line, "execute all parts of speech");
    QVERIFY(window->findChild<QToolButton*>("buttonVrb")->isChecked());
    window->WordEntry->setEditText(QString());
    QTest::keyClicks(line, "execute ending with");
    QVERIFY(window->Action("actionEndingWith")->isChecked());
    QCOMPARE(int(ExpressionBuilderOptions.PhraseType), 2);

    // Enter searches the entry and keeps the word in its drop-down list.
    window->Action("actionStartingWith")->trigger();
    window->WordEntry->setEditText("make");
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(window->WordEntry->itemText(0), QString("make"));
    // Esc empties the entry and disables the search.
    window->WordEntry->setEditText("look");
    line->setFocus();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(window->WordEntry->currentText(), QString());
    QVERIFY(!window->Action("actionSearchPhrases")->isEnabled());

    // Ctrl+Up and Ctrl+Down go round the phrases found.
    auto* phrases = window->findChild<QListWidget*>("listFoundPhrases");
    QCOMPARE(phrases->currentRow(), 0);
    // The fixture gives two phrases for "make", rows 0 and 1. Up from row 0 wraps round to the
    // last row, 1, and Down from there wraps back to 0.
    QTest::keyClick(window.get(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(phrases->currentRow(), 1);
    // Moving the row must also refill the meanings, not only shift the highlight.
    QVERIFY(window->findChild<QListWidget*>("listOutput")->item(0)->text().contains("make up one's mind"));
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(phrases->currentRow(), 0);

    // The window's commands win over the entry's line editing keys
    // (Ctrl+E goes to the end of the line on this platform).
    QKeyEvent dictionaryKey(QEvent::ShortcutOverride, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(IsWindowCommandKey(window.get(), &dictionaryKey));
    QKeyEvent endOfLine(QEvent::ShortcutOverride, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!IsWindowCommandKey(window.get(), &endOfLine));

    // A character typed in the lists goes to the tools' command box, with
    // the builder as the target.
    TFormImages& images = TFormImages::Instance();
    // The command box belongs to a single object shared by the tools, so its text would survive
    // this window. It is cleared before the keys are sent and again at the end.
    images.editCommand->clear();
    phrases->setFocus();
    QTest::keyClicks(phrases, "xy");
    QCOMPARE(images.editCommand->text(), QString("xy"));
    QCOMPARE(images.CommandTarget.data(), static_cast<QWidget*>(window.get()));
    QCOMPARE(phrases->currentRow(), 0);
    images.editCommand->clear();
  }

  // A blank after the word neither disables the search nor reaches it.
  void aTrailingBlankLeavesTheSearchToTheWord() {
    auto window = NewWindow();
    // The keys below go to whatever widget has the focus, as a user's would. focusWidget() gives
    // null unless a window of the program is active, so the window has to be shown and activated
    // first.
    window->show();
    QApplication::setActiveWindow(window.get());
    window->WordEntry->setEditText(QString());
    window->WordEntry->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "make ");
    QVERIFY(window->Action("actionSearchPhrases")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window->findChild<QLabel*>("labelFoundPhrases")->text(),
             QString("\"make\" 2 Matches Found"));
  }

  // Opened on the document's word, the window keeps its own first word as
  // the searched one until phrases of the document's word are found.
  void theDocumentsWordIsTheSearchedOneOnlyOnceFound() {
    // These two options make a window open on "care", whatever word the document offers. "qqz"
    // then finds no phrases and costs one message, and "care" remains the searched word; "make"
    // does find some and replaces it.
    CommonToolOptions.InitialWordSelection = 2;
    CommonToolOptions.InitialWord = "care";
    auto window = NewExpressionBuilderOnWord(nullptr, "qqz", std::make_unique<SilentDialogs>(&messages_));
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(window->Search().FSearchedWord, std::string("care"));
    // The second window is built before the assignment destroys the first, so for a moment both
    // exist and share messages_.
    window = NewExpressionBuilderOnWord(nullptr, "make", std::make_unique<SilentDialogs>(&messages_));
    QCOMPARE(window->Search().FSearchedWord, std::string("make"));
  }

  // The other windows' views, search options and meanings language are no
  // commands of this window.
  void anotherWindowsTypedCommandIsNotHandled() {
    auto window = NewWindow();
    for (const char* command : {"execute normal view", "execute tree view", "execute meanings language"}) {
      // 0 means the text is no command of this window; a command it carries out gives a positive
      // number.
      QCOMPARE(window->RunTypedCommand(command), 0);
    }
    // The counter-check: the same opening word with a command the window does have. It shows that
    // the zeros above come from the commands and not from "execute" being misread.
    QVERIFY(window->RunTypedCommand("execute all levels") > 0);
    // In English "search options" reads as "search"; in Spanish it stands alone.
    SetInterfaceEnglish(false);
    QCOMPARE(window->RunTypedCommand(QString::fromUtf8("ejecutar opciones de búsqueda")), 0);
    SetInterfaceEnglish(true);
  }

  void theBrowserListsSingleWordsThatLeadToPhrases() {
    CommonToolOptions.DisplayDictionaryBrowser = true;
    auto window = NewWindow();
    window->show();
    window->WordEntry->setEditText("mak");
    TDictionaryBrowserPanel* browser = window->panelDictionaryBrowser;
    // The timer's slot is called directly, so the test neither waits for the delay nor depends on
    // its length.
    browser->timerDisplayDictionaryBrowserTimer();
    const QStringList listed = Items(browser->listDictionaryBrowser);
    QVERIFY(!listed.isEmpty());
    QCOMPARE(listed.first(), QString("make"));
    for (const QString& word : listed) QVERIFY2(!word.contains(' ') && !word.contains('-'), qPrintable(word));
    window->WordEntry->setEditText("mak");
    browser->timerDisplayDictionaryBrowserTimer();
    // The click slot takes no item as an argument, so the row has to be made current before it is
    // called.
    browser->listDictionaryBrowser->setCurrentRow(0);
    browser->listDictionaryBrowserClick();
    QCOMPARE(window->Search().FSearchedWord, std::string("make"));
    QCOMPARE(window->WordEntry->itemText(0), QString("make"));
    // The search closed the browser and left the entry empty.
    QVERIFY(browser->isHidden());
    QCOMPARE(window->WordEntry->currentText(), QString());
  }

  void progressFollowsTheScanAndStopEndsTheSearch() {
    auto window = NewWindow();
    auto* stop = window->findChild<QPushButton*>("buttonStopProcess");
    // No search is running here. The fields are filled in by hand to look like a scan that began
    // at 10, ends at 110 and has reached 60, and one timer tick carries them to the progress bar
    // and locks the panel and the tool bar.
    TControlDeBusqueda& control = window->Search().FSearchControl;
    control.Desde = 10;
    control.Hasta = 110;
    control.Actual = 60;
    window->ProgressTimerTimer();
    QCOMPARE(window->ProgressBar->minimum(), 10);
    QCOMPARE(window->ProgressBar->maximum(), 110);
    QCOMPARE(window->ProgressBar->value(), 60);
    QVERIFY(stop->isEnabled());
    QVERIFY(!window->findChild<QWidget*>("Panel1")->isEnabled());
    QVERIFY(!window->SearchToolbar->isEnabled());
    // Stop unlocks the window at once, without waiting for the scan, and leaves two marks for the
    // search to notice: Cancelar for the scan itself and FStopRequested for the message
    // afterwards.
    stop->click();
    QVERIFY(!stop->isEnabled());
    QVERIFY(window->findChild<QWidget*>("Panel1")->isEnabled());
    QCOMPARE(int(control.Cancelar), 1);
    QVERIFY(window->Search().FStopRequested);
    // The search the Stop belonged to ends: the next one runs whole.
    window->SearchWordPhrases("qqz");
    // The pending stop is used up by this search, whose message has the extra sentence about it.
    // Both the flag and the bar are then back at their resting state, so "make" can run to its end
    // and give result 1.
    QCOMPARE(messages_, QStringList{"No phrases starting with the word \"qqz\" were found.  "
                                    "Process was terminated by user."});
    QVERIFY(!window->Search().FStopRequested);
    QCOMPARE(window->ProgressBar->value(), 0);
    window->SearchWordPhrases("make");
    QCOMPARE(window->Search().FSearchResult, std::uint8_t{1});
  }

  void aWindowClosedWhileASearchRunsGoesWhenItEnds() {
    // Held by a QPointer and not a unique_ptr, because WA_DeleteOnClose makes the window delete
    // itself. The QPointer turns null when that happens, which is what the test watches for.
    QPointer<TFormExpressionBuilder> window =
        new TFormExpressionBuilder(nullptr, "care", std::make_unique<SilentDialogs>(&messages_));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    bool closedDuringSearch = false;
    // The search command lets pending events run first; the containing
    // pass then scans the whole file and lets events run between blocks.
    QTimer::singleShot(0, window, [&] {
      // The outer timer is used up when the command lets pending events run. The one started
      // inside it has to wait for the next time events are let through, during the scan, so the
      // close arrives in the middle of the search. closedDuringSearch proves that it did.
      QTimer::singleShot(0, window, [&] {
        closedDuringSearch = window->Search().Searching();
        window->close();
      });
    });
    window->Action("actionContaining")->trigger();
    window->WordEntry->setEditText("care");
    window->Action("actionSearchPhrases")->trigger();
    QVERIFY(closedDuringSearch);
    // The close came while the window's own search was still on the stack, so the object must last
    // until that search has returned.
    QVERIFY(!window.isNull());
    // No event loop runs in the test at this point, so the postponed deletion is carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
  }

  void barsAccentsAndTheOptionsNotice() {
    auto window = NewWindow();
    // A child widget counts as visible only while its window is shown, so without this the tool
    // bar would read as invisible before and after the command.
    window->show();
    // The starting state is read and not assumed, so the test holds whatever the default for this
    // bar is.
    const bool accents = window->SpanishAccentsToolbar->isVisible();
    window->Action("actionToolbarsSpanishAccents")->trigger();
    QCOMPARE(window->SpanishAccentsToolbar->isVisible(), !accents);
    QCOMPARE(GeneralOptions.ShowSpanishAccents, !accents);
    window->WordEntry->setEditText("ni");
    window->WordEntry->lineEdit()->setFocus();
    window->Action("actionInsertMinN")->trigger();
    window->WordEntry->lineEdit()->insert("o");
    // "ni", the inserted letter and "o" make the whole word only if the command inserts at the
    // cursor and leaves the cursor behind the new letter.
    QCOMPARE(window->WordEntry->currentText(), QString::fromUtf8("ni\u00F1o"));
    window->Action("actionToolbarsProgressBar")->trigger();
    QVERIFY(window->ProgressPanel->isHidden());

    // The configuration center saved: the window follows the file, keeps
    // its direction and shows its word again.
    window->Action("actionEndingWith")->trigger();
    window->SearchWordPhrases("cream");
    QCOMPARE(window->Search().FoundPhrases, (std::vector<std::string>{"ice cream", "ice-cream"}));
    // The changes go into copies that are written to the stored options, while the program's own
    // options keep their old values. Only OptionsChanged can bring them in, as when another
    // program has saved them.
    TExpressionBuilderOptions stored = ExpressionBuilderOptions;
    stored.ControlsToolbar = false;
    stored.PhraseType = kStartingWith;
    WriteExpressionBuilderOptions(stored);
    TGeneralOptions general = GeneralOptions;
    general.EnglishToSpanish = false;
    WriteGeneralOptions(general, FileLocations, "");
    // OptionsChanged reads the general options again, and with them the file locations. The test's
    // two folders are kept aside and put back, so that what follows goes on using them.
    const std::string databases = FileLocations[FileLocation::UserDatabases];
    const std::string logs = FileLocations[FileLocation::Logs];
    window->OptionsChanged();
    FileLocations[FileLocation::UserDatabases] = databases;
    FileLocations[FileLocation::Logs] = logs;
    // The stored direction was Spanish to English, yet the window keeps the one it was working in.
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QVERIFY(window->ControlsToolbar->isHidden());
    QVERIFY(window->Action("actionStartingWith")->isChecked());
    // "cream" was found in the ending mode. The notice brings back the starting mode and searches
    // for the word again, and the fixture has no phrase that starts with it; hence the message,
    // while "cream" remains the searched word.
    QCOMPARE(messages_, QStringList{"No phrases starting with the word \"cream\" were found."});
    QCOMPARE(window->Search().FSearchedWord, std::string("cream"));
  }

  void historyMenusAndTheFirstWordAfterAContainingSearch() {
    {
      auto window = NewWindow();
      window->SearchWordPhrases("make");
      window->SearchWordPhrases("look");
      window->Action("actionEndingWith")->trigger();
      window->SearchWordPhrases("cream");
      // A mode chosen and not searched yet.
      window->Action("actionStartingWith")->trigger();
      // The menu is filled when it is about to open. Sending the signal by hand fills it without
      // popping anything up.
      emit window->popupmenuBackHistory->aboutToShow();
      QStringList captions;
      for (QAction* item : window->popupmenuBackHistory->actions()) captions << item->text();
      // The latest comes first, without the record being shown. "make" was searched on opening and
      // again right after, and appears once. The records are therefore make 0, look 1 and cream 2,
      // and the second menu item leads to record 0.
      QCOMPARE(captions, (QStringList{"look", "make"}));
      window->popupmenuBackHistory->actions().at(1)->trigger();
      QCOMPARE(window->Search().FSearchedWord, std::string("make"));
      QCOMPARE(int(ExpressionBuilderOptions.PhraseType), int(kStartingWith));
      QCOMPARE(window->History().Current, 0);
      // The record left by a menu item keeps its own mode.
      window->Action("actionForward")->trigger();
      // Two steps forward go from record 0 to 2, and the ending mode that "cream" was searched in
      // comes back with it.
      window->Action("actionForward")->trigger();
      QCOMPARE(window->Search().FSearchedWord, std::string("cream"));
      QCOMPARE(int(ExpressionBuilderOptions.PhraseType), int(kEndingWith));

      // A search in the containing mode outside the search command (a
      // browser click, a walk) is recorded in that mode.
      window->Action("actionContaining")->trigger();
      window->SearchWordPhrases("care");
      QCOMPARE(window->Search().FSearchResult, std::uint8_t{1});
    }
    // The block above has ended, so the first window is already gone when the option changes and
    // the next one opens.
    CommonToolOptions.InitialWordSelection = 1;
    // The empty braces stand for an empty word. The last search recorded was "care" in the
    // containing mode; the new window does not run it again but starts on "a".
    auto window = NewWindow({});
    QCOMPARE(window->Search().FSearchedWord, std::string("a"));
    QCOMPARE(window->WordEntry->currentText(), QString("a"));
  }
};


// The builder over the bundled dictionary, with the default options (all
// parts of speech and levels, "+" words, no variants, no synonyms).
class BundledExpressionBuilderCases : public QObject {
  Q_OBJECT

 private:
  // One dictionary stays open for all the tests of this class; only the options and the messages
  // start afresh before each.
  QTemporaryDir user_;
  QStringList messages_;

  std::unique_ptr<TFormExpressionBuilder> NewWindow() {
    return std::make_unique<TFormExpressionBuilder>(nullptr, "a",
                                                    std::make_unique<SilentDialogs>(&messages_));
  }
  // Goes the user's way, through the entry and the command. A disabled action ignores trigger(),
  // so this also relies on the new text having enabled the search.
  static void Search(TFormExpressionBuilder& window, const char* word) {
    window.WordEntry->setEditText(QString::fromLatin1(word));
    window.Action("actionSearchPhrases")->trigger();
  }

 private slots:
  void initTestCase() { QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_)); }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() {
    tooltest::ResetOptions();
    SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
    messages_.clear();
  }
  // Runs after a failed test too, so a test that stops while the interface is Spanish does not
  // affect the others.
  void cleanup() { SetInterfaceEnglish(true); }

  void thePhrasesOfEachModeAndOption() {
    struct Row {
      bool english;
      std::uint8_t mode;
      const char* word;
      bool inflections;
      int phraseWords;
      QStringList phrases;
    };
    const QStringList look{"look after", "look for", "look forward to",
                           "look forward to hearing from you", "look like", "look straight ahead"};
    QStringList lookFour = look;
    // The limit counts the words beside the searched one. "look forward to hearing from you" has
    // six, five of them beside "look", so a limit of 5 keeps it and a limit of 4 drops it.
    lookFour.removeAll("look forward to hearing from you");
    // The lists are compared whole, so order and repeats count: "take care of" is expected twice.
    // The pairs of rows for one word change a single option. With inflections, "short" also brings
    // the "shortly" phrases and "term" brings "terms of use"; without them both are left out.
    const Row rows[] = {
        {true, kStartingWith, "look", false, 5, look},
        {true, kStartingWith, "look", false, 4, lookFour},
        {true, kEndingWith, "cream", false, 5,
         {"ice cream", "ice-cream", "ice cream parlour", "whipped cream"}},
        {true, kStartingWith, "short", true, 5,
         {"short cut", "short film", "short story", "shortly after", "shortly afterwards",
          "shortly before"}},
        {true, kStartingWith, "short", false, 5, {"short cut", "short film", "short story"}},
        {true, kStartingWith, "term", true, 5, {"term of office", "term of reference", "terms of use"}},
        {true, kStartingWith, "term", false, 5, {"term of office", "term of reference"}},
        {false, kContaining, "pie", false, 5,
         {"al pie de la letra", "en pie de guerra", "a pie", "mantenerse en pie",
          "por su propio pie"}},
        // The dictionary keeps "take care" as a verb only: its adverb entry,
        // translated "a seguir bien", is left out of the bundled data.
        {true, kContaining, "care", false, 5,
         {"intensive care unit", "mobile intensive care unit", "take care of", "take care",
          "take care of"}},
    };
    for (const Row& row : rows) {
      // The options are set before the window exists, so it opens with them. Each row gets a
      // window of its own, because a search that finds nothing leaves the earlier phrases on show
      // and could pass for a result.
      GeneralOptions.EnglishToSpanish = row.english;
      ExpressionBuilderOptions.PhraseType = row.mode;
      ExpressionBuilderOptions.UseInflections = row.inflections;
      ExpressionBuilderOptions.PhraseWords = row.phraseWords;
      auto window = NewWindow();
      Search(*window, row.word);
      QCOMPARE(Items(window->findChild<QListWidget*>("listFoundPhrases")), row.phrases);
    }
    QVERIFY(messages_.isEmpty());
  }

  void theSpanishLevelsNarrowWhatIsFound() {
    GeneralOptions.EnglishToSpanish = false;
    auto window = NewWindow();
    Search(*window, "dar");
    auto* phrases = window->findChild<QListWidget*>("listFoundPhrases");
    // With the full set of levels there are 24 phrases. After the button leaves level 1 alone, the
    // repeated search gives 23, and the one missing is the phrase checked here.
    QCOMPARE(phrases->count(), 24);
    QVERIFY(Items(phrases).contains("dar demasiada cuerda a"));
    // Releasing level 1 from the full set keeps level 1 alone.
    window->findChild<QToolButton*>("buttonWordLevel1")->click();
    QVERIFY(!window->findChild<QToolButton*>("buttonWordLevel3")->isChecked());
    window->Action("actionSearchPhrases")->trigger();
    QCOMPARE(phrases->count(), 23);
    QVERIFY(!Items(phrases).contains("dar demasiada cuerda a"));
  }

  void aChosenPhraseShowsItsTranslationsUnderItsBestSynonym() {
    struct Row {
      bool english;
      const char* word;
      std::uint8_t mode;
      const char* phrase;
      QStringList firstLines;
    };
    const Row rows[] = {
        {true, "look", kStartingWith, "look for",
         {QString::fromUtf8("\u2022 look for  (Verb)"), "      buscar"}},
        {true, "look", kStartingWith, "look after",
         {QString::fromUtf8("\u2022 watch over  (Verb)"), "      cuidar de", "      cuidar",
          "      vigilar", "      velar por"}},
        {true, "cream", kEndingWith, "whipped cream",
         {QString::fromUtf8("\u2022 whipped cream  (Noun)"), "      crema batida"}},
        {false, "pie", kContaining, "a pie", {}},
    };
    // Choosing a phrase fills the meanings list: a heading with the bullet and the part of speech,
    // then its translations indented below. The heading may be another word, as "watch over" is
    // for "look after", or the phrase itself, as for "look for".
    for (const Row& row : rows) {
      GeneralOptions.EnglishToSpanish = row.english;
      ExpressionBuilderOptions.PhraseType = row.mode;
      auto window = NewWindow();
      Search(*window, row.word);
      auto* phrases = window->findChild<QListWidget*>("listFoundPhrases");
      const QList<QListWidgetItem*> found = phrases->findItems(row.phrase, Qt::MatchExactly);
      QVERIFY2(!found.isEmpty(), row.phrase);
      // A phrase can be listed more than once, so the first match is taken. Making it current is
      // what fills the output list.
      phrases->setCurrentItem(found.first());
      const QStringList lines = Items(window->findChild<QListWidget*>("listOutput"));
      // A row without expected lines asks only that "on foot" appears somewhere among the
      // translations, not where.
      if (row.firstLines.isEmpty()) {
        QVERIFY2(lines.contains("      on foot"), qPrintable(lines.join('|')));
      } else {
        QCOMPARE(lines.mid(0, row.firstLines.size()), row.firstLines);
      }
    }
  }

  void anotherWindowsLanguageAndDirectionAreTakenOnActivation() {
    auto window = NewWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    // Waits for the real activation, so that it cannot arrive later and take up the changes before
    // the event sent by the test.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The first activation after showing is the window's own.
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window.get(), &activation);
    // The data of the two actions tells which language and direction the window last showed, so a
    // changed value proves that it noticed.
    const int language = window->Action("actionChangeInterfaceLanguage")->data().toInt();
    const int direction = window->Action("actionChangeDirectionOfTranslation")->data().toInt();

    // Another tool window changed both while this one was in the background.
    SetInterfaceEnglish(false);
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    // The direction as the other window left it. On activation this window has to follow that
    // value; if it ran its own change command, it would turn the direction back.
    const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
    QCoreApplication::sendEvent(window.get(), &activation);
    QVERIFY(window->Action("actionChangeInterfaceLanguage")->data().toInt() != language);
    QVERIFY(window->Action("actionChangeDirectionOfTranslation")->data().toInt() != direction);
    QCOMPARE(GeneralOptions.EnglishToSpanish, englishToSpanish);
    QCOMPARE(window->Search().FSearchedWord, std::string("palabra"));
  }

  void theDirectionGoesToTheWordsTranslation() {
    // No word found yet: the other language's "word".
    auto window = NewWindow();
    // ResetOptions clears the stored window positions, so the window has no place of its own to
    // return to.
    QCOMPARE(window->size(), QSize(575, 430));  // no saved place: the minimum size
    window->Action("actionChangeDirectionOfTranslation")->trigger();
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(window->Search().FSearchedWord, std::string("palabra"));
    // Back to English: the first translation of "palabra" where it has phrases.
    window->Action("actionChangeDirectionOfTranslation")->trigger();
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QCOMPARE(window->Search().FSearchedWord, std::string("word"));
    QCOMPARE(window->windowTitle(), QString("Expression Builder - [word]"));
    QVERIFY(messages_.isEmpty());
  }

  void walksNotFoundHistoryAndPrinting() {
    // Declared before the window, so the folder is removed only after the window has been
    // destroyed.
    QTemporaryDir logs;
    FileLocations[FileLocation::Logs] = logs.path().toStdString();
    CommonToolOptions.KeepSearchRecord = true;
    auto window = NewWindow();
    Search(*window, "look");
    auto* phrases = window->findChild<QListWidget*>("listFoundPhrases");
    // Walking moves to a neighbouring word and shows its phrases at once: from "look" on to
    // "loose", back to "look" and further back to "long".
    window->Action("actionNextWord")->trigger();
    QCOMPARE(window->Search().FSearchedWord, std::string("loose"));
    QVERIFY(Items(phrases).contains("loose ball"));
    window->Action("actionPreviousWord")->trigger();
    QCOMPARE(window->Search().FSearchedWord, std::string("look"));
    window->Action("actionPreviousWord")->trigger();
    QCOMPARE(window->Search().FSearchedWord, std::string("long"));
    QCOMPARE(phrases->count(), 8);
    QCOMPARE(phrases->item(0)->text(), QString("long-awaited"));
    QCOMPARE(phrases->item(7)->text(), QString("long-windedly"));

    // Nothing found: the phrases shown stay.
    Search(*window, "mouse");
    QCOMPARE(messages_, QStringList{"No phrases starting with the word \"mouse\" were found."});
    // The 8 phrases still belong to "long", the last word that had any.
    QCOMPARE(phrases->count(), 8);
    // Leaves only nouns searched. The same failure then has a second sentence, because a
    // restriction could be the reason that nothing was found. The second click below lifts it
    // again, or the later search for "look" would miss its verbs.
    window->findChild<QToolButton*>("buttonNou")->click();
    Search(*window, "mouse");
    QCOMPARE(messages_.last(), QString("No phrases starting with the word \"mouse\" were found.  "
                                       "Try unrestricting your searches."));
    window->findChild<QToolButton*>("buttonNou")->click();

    Search(*window, "look");
    window->Action("actionEndingWith")->trigger();
    Search(*window, "cream");
    window->Action("actionBack")->trigger();
    QCOMPARE(window->Search().FSearchedWord, std::string("look"));
    // Going back restores the mode along with the word: "look" was searched as a start, although
    // the ending mode was the last one chosen. The 6 phrases are those of the starting mode.
    QVERIFY(window->Action("actionStartingWith")->isChecked());
    QCOMPARE(phrases->count(), 6);

    QTemporaryDir pdf;
    // Output goes to a PDF in a temporary folder, so no printer is needed. The folder is declared
    // first and so outlives the printer that writes into it. What is checked is the list of lines
    // the window returns, not the file.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.filePath("look.pdf"));
    QCOMPARE(window->PrintWordPhrases(printer),
             (QStringList{"Verbaro Printed Results (Expression Builder)", "Word: ", "look",
                          "\"look\" 6 Matches Found"}
              << Items(phrases)));
    // The class's cleanup does not reset this location, and the folder it names goes away when the
    // test ends.
    FileLocations[FileLocation::Logs].clear();
  }
};

}  // namespace

// As the classes are local to this source, these functions are the way to create them. The caller
// owns the object returned.
QObject* NewBundledExpressionBuilderCases() { return new BundledExpressionBuilderCases; }
QObject* NewExpressionBuilderWindowTest() { return new ExpressionBuilderWindowTest; }

}  // namespace parlino

#include "ExpressionBuilderWindowTest.moc"
