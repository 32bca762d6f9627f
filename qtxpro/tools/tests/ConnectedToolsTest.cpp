// The tools connected to a document's word: the macro of the tools' hidden
// object, the dictionary's connected layout with Replace and Cancel, the
// main window's dictionary command, and keys typed outside a tool's entry.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolConnection.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "testing/FixtureDatabases.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// A tool that records what the macro asked of it.
class RecordingTool : public TConnectedTool {
 public:
  // Handed out by ToolWindow(), so a caller that switches this widget's updates on or off changes
  // what SearchConnectedWord samples below.
  QWidget window;
  bool connected = false;
  int capitalization = -1;
  QStringList searched;
  // One entry for each search, holding whether the window was painting at that moment. The macro
  // test clears `searched` between cases but not this list, so first() belongs to the first search
  // of the whole run.
  QList<bool> paintingWhenSearched;
  bool busy = false;
  QWidget* ToolWindow() override { return &window; }
  void SetConnectedWithWord(bool on) override { connected = on; }
  void SetCapitalization(uint8_t code) override { capitalization = code; }
  // The word arrives as Windows-1252 bytes and is kept as a QString. Painting has to be sampled
  // here, during the call, because the macro turns it back on before it returns.
  void SearchConnectedWord(const std::string& word) override {
    searched << FromCp1252(word);
    paintingWhenSearched << window.updatesEnabled();
  }
  bool Busy() const override { return busy; }
};

// Answers at once in place of the real dialogs, so a search that finds nothing goes on instead of
// blocking the test on a modal box. Each dictionary window takes ownership of its own copy.
class NoDialogs : public TDictionaryDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget*, const QString&, bool) override {
    return {kNotFoundIgnore, "", false};
  }
  void ShowLevelLegend(QWidget*) override {}
};

// Runs `act` on the dictionary window once it is shown modally (the window
// runs pending events while it searches, before its modal loop).
void WhenModal(QObject* context, std::function<void(TFormDictionary*)> act) {
  // Polls every 10 ms, because the code that opens the window blocks and the test can't act after
  // it. It has to be called before the command that opens the window. As a child of `context`, the
  // timer goes away with it even if no dictionary ever appears.
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
    // The cast gives null both when nothing is modal and when another kind of window is, so in
    // either case the timer goes on polling.
    auto* window = qobject_cast<TFormDictionary*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    // Stopped before `act`, which may run events: a second tick would otherwise run `act` again on
    // the same window.
    timer->stop();
    timer->deleteLater();
    act(window);
  });
  timer->start(10);
}

// Exact, case-sensitive match, first row wins. Tests that go on to use the row check for -1 first
// or pass it straight to setCurrentRow, where -1 means no current row.
int RowOf(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text) return i;
  }
  return -1;
}

// Most tests build a window with Connected(), choose a row, call a button's handler and read the
// answer from TFormImages. The two that go through RunConnectedTool block in a modal loop, so
// their steps run from a timer started beforehand. TFormImages and GeneralOptions are shared by
// all the tests, which is why init() resets them.
class ConnectedToolsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
  }
  void cleanupTestCase() {
    UnbindConjugationLibrary();
    tooltest::CloseDictionary();
  }
  // Qt Test runs this before each test function. The service is a single shared object, so it is
  // closed and its first-macro flag raised again here; the macro test depends on that flag
  // whatever ran before it.
  void init() {
    tooltest::ResetOptions();
    TFormImages::Instance().DDEServerClose();
    TFormImages::Instance().FirstMacro = true;
  }

  void theMacroNamesTheToolAndTheCapitalisationComesFromTheWordAsSent() {
    TFormImages& images = TFormImages::Instance();
    RecordingTool tool;
    // The service keeps a plain pointer to this local, so it must be set back to null before the
    // function ends.
    images.Dictionary = &tool;
    // Code 0 is an initial capital, 1 all capitals and 2 neither. The word is whatever follows
    // "dsearch", untouched: " house" keeps its space and so counts as 2. \xC1 is a capital A with
    // an acute accent in Windows-1252, so accented capitals count as well. The macro name is
    // case-sensitive, and "dsearch" with no word connects the tool without searching.
    const struct {
      const char* line;
      int code;          // -1: not set
      const char* word;  // nullptr: no search
      bool connected;
    } cases[] = {
        {"dsearchHouse", 0, "House", true},
        {"dsearchHOUSE", 1, "HOUSE", true},
        {"dsearch house", 2, " house", true},
        {"dsearchH", 0, "H", true},  // one capital: an initial capital
        {"dsearch\xC1RBOL", 1, "\xC1RBOL", true},
        {"Dsearch house", -1, nullptr, false},
        {"dsearch", -1, nullptr, true},
        {"tsearchhouse", -1, nullptr, false},  // no thesaurus window
    };
    for (const auto& c : cases) {
      // Cleared to values the macro never produces, so that a case expecting no call can't pass on
      // what the previous case left.
      tool.connected = false;
      tool.capitalization = -1;
      tool.searched.clear();
      // The second line would add "ignored" to `searched` if it ran; the comparison below
      // therefore also shows that just the first line of a macro is executed.
      images.DDEServerExecuteMacro({c.line, "dsearchignored"});
      QCOMPARE(tool.connected, c.connected);
      QCOMPARE(tool.capitalization, c.code);
      QCOMPARE(tool.searched, c.word ? QStringList{FromCp1252(c.word)} : QStringList{});
    }
    // Only the first dictionary macro held the painting back, and it was
    // given back.
    QCOMPARE(tool.paintingWhenSearched.first(), false);
    QVERIFY(!tool.paintingWhenSearched.mid(1).contains(false));
    QVERIFY(tool.window.updatesEnabled());
    QVERIFY(!images.FirstMacro);
    // A search of the window running: the macro waits for nothing, it is
    // refused.
    tool.busy = true;
    tool.searched.clear();
    images.DDEServerExecuteMacro({"dsearchhouse"});
    QVERIFY(tool.searched.isEmpty());
    QCOMPARE(images.DDEStatus, std::string("unactive"));
    QVERIFY(images.DDEOut.empty());
    images.Dictionary = nullptr;
  }

  void replaceHandsBackTheChoiceInflectedAndCapitalisedLikeTheDocumentsWord() {
    // "Houses" finds "casa"; the answer takes the plural and the initial capital from the word
    // sent, giving "Casas". "RUNNING" turns "correr" into the gerund in capitals, and the Spanish
    // past "Comi\xF3" turns "eat" into "Ate".
    const struct {
      const char* sent;
      bool englishToSpanish;
      const char* chosen;
      const char* expected;
    } cases[] = {
        {"Houses", true, "casa", "Casas"},
        {"RUNNING", true, "correr", "CORRIENDO"},
        {"Comi\xF3", false, "eat", "Ate"},
    };
    for (const auto& c : cases) {
      // Set before Connected(), which runs the search and so needs the direction already in place.
      GeneralOptions.EnglishToSpanish = c.englishToSpanish;
      auto window = Connected(c.sent);
      const int row = RowOf(window->OutputList, FromCp1252(c.chosen));
      QVERIFY2(row >= 0, c.sent);
      // Both the current row and the focus are set, as a user's click on the row would leave them,
      // before the Replace handler is called directly.
      window->OutputList->setCurrentRow(row);
      window->OutputList->setFocus();
      window->buttonReplaceInWordClick();
      TFormImages& images = TFormImages::Instance();
      QCOMPARE(images.DDEOut, std::string(c.expected));
      QCOMPARE(images.DDEStatus, std::string("unactive"));
      QVERIFY(!window->isVisible());
    }
  }

  void replaceTakesTheResultsListAsIsAndWaitsForAChoice() {
    TFormImages& images = TFormImages::Instance();
    auto window = Connected("hou*");
    // The asterisk makes the search list matching headwords instead of showing one entry, so the
    // choice is taken from SearchResultsList rather than from OutputList.
    QVERIFY(window->Search().ListMode());
    const int row = RowOf(window->SearchResultsList, "house");
    QVERIFY(row >= 0);
    window->SearchResultsList->show();  // hidden while connected; a user may bring it back
    window->SearchResultsList->setCurrentRow(row);
    window->SearchResultsList->setFocus();
    // "hou*" has no capital of its own, so the code for an initial capital is set by hand. The row
    // "house" then comes back as "House", cased but not inflected.
    window->FCapitalization = 0;
    window->buttonReplaceInWordClick();
    QCOMPARE(images.DDEOut, std::string("House"));

    // Nothing chosen: the window stays open and connected.
    window = Connected("house");
    // Row -1 clears the current item, so Replace has nothing to hand back.
    window->OutputList->setCurrentRow(-1);
    window->buttonReplaceInWordClick();
    QVERIFY(window->isVisible());
    QVERIFY(images.DDEOut.empty());
    QCOMPARE(images.DDEStatus, std::string("active"));
    // Cancel empties the answer and ends the connection.
    images.DDEOut = "stale";
    window->buttonCancelClick();
    QVERIFY(images.DDEOut.empty());
    QCOMPARE(images.DDEStatus, std::string("unactive"));
    QVERIFY(!window->isVisible());
    // Esc, connected, closes and leaves the items as they are.
    window = Connected("house");
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(images.DDEStatus, std::string("active"));
  }

  void theConnectedLayoutIsCompactAndDisconnectingRestoresTheView() {
    auto window = Connected("house");
    // The compact size. Disconnecting raises the height from 285 to 431 and makes that the minimum
    // too, while the width stays at 575.
    QCOMPARE(window->size(), QSize(575, 285));
    QVERIFY(window->panelWordConnection->isVisible());
    QVERIFY(!window->SearchResultsList->isVisible());
    QCOMPARE(window->buttonReplaceInWord->text(), QString("Replace"));

    // From normal view the window goes through the tree page back to the
    // normal one, which searches the word again.
    window->SetConnectedWithWord(false);
    // Page 0 is the normal view and page 1 the tree.
    QCOMPARE(window->Views->currentIndex(), 0);
    QCOMPARE(window->Search().SearchedWord(), std::string("house"));
    QCOMPARE(window->minimumSize(), QSize(575, 431));
    QCOMPARE(window->size(), QSize(575, 431));
    QVERIFY(!window->panelWordConnection->isVisible());
    QVERIFY(window->SearchResultsList->isVisible());

    // From tree view the page stays.
    window = Connected("house");
    // Switches to page 1 while still connected, so the disconnection starts from the tree.
    window->Action("actionTreeView")->trigger();
    window->SetConnectedWithWord(false);
    QCOMPARE(window->Views->currentIndex(), 1);
  }

  void theMainWindowPutsTheChosenWordInThePaneItCameFrom() {
    TfrPrincipal main;
    // Stands in for the main window's own way to open the dictionary. The pane decides where the
    // tool appears: low for a word from the source pane, high for one from the translation. The
    // returned string is what the main window puts in the text.
    main.OpenDictionary = [&main](const std::string& word, TToolWordPane pane) {
      return RunConnectedTool(&main, TConnectedToolKind::Dictionary, word,
                              pane == TToolWordPane::Source ? wpLow : wpHigh);
    };
    TSpellDoubleEditor* editor = main.ActiveEditor();
    editor->SourceEdit->setPlainText("The house is big.");
    QTextCursor cursor = editor->SourceEdit->textCursor();
    // Position 6 falls between the "o" and the "u" of "house". Nothing is selected, so the command
    // has to find the word round the cursor itself.
    cursor.setPosition(6);  // inside "house"
    editor->SourceEdit->setTextCursor(cursor);
    editor->ActiveEdit = editor->SourceEdit;
    GeneralOptions.EnglishToSpanish = true;

    QString connectedWord;
    QSize size;
    // Registered before the command is triggered, since trigger() returns only once the dictionary
    // has closed. The lambda runs inside that call, so the locals it captures by reference are
    // still alive.
    WhenModal(&main, [&](TFormDictionary* window) {
      connectedWord = FromCp1252(window->Search().SearchedWord());
      size = window->size();
      window->OutputList->setCurrentRow(RowOf(window->OutputList, "casa"));
      window->OutputList->setFocus();
      // The focus moves on and the direction is switched inside the tool:
      // neither changes where the word goes or the direction afterwards.
      editor->TranslationEdit->setFocus();
      editor->ActiveEdit = editor->TranslationEdit;
      window->buttonReplaceInWordClick();
      GeneralOptions.EnglishToSpanish = false;
    });
    main.Action("acToolsOrvaneInterpretingDictionary")->trigger();
    QCOMPARE(connectedWord, QString("house"));
    QCOMPARE(size, QSize(575, 285));
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QCOMPARE(editor->SourceEdit->toPlainText(), QString("The casa is big."));
    QCOMPARE(editor->TranslationEdit->toPlainText(), QString());
    // The lambda moved the active pane to the translation; the second half needs the source pane
    // again.
    editor->ActiveEdit = editor->SourceEdit;

    // A selection of 60 characters: no word, centred.
    editor->SourceEdit->setPlainText(QString(60, 'x'));
    editor->SourceEdit->selectAll();
    // Neither -1 nor "?" is an expected result, so the checks below fail if the lambda never ran.
    int top = -1;
    std::string searched = "?";
    WhenModal(&main, [&](TFormDictionary* window) {
      top = window->y();
      searched = TFormImages::Instance().DDEIn;
      window->buttonCancelClick();
    });
    main.Action("acToolsOrvaneInterpretingDictionary")->trigger();
    QVERIFY(searched.empty());
    // 142 is half the connected height of 285, rounded down. On a screen 800 high the window's top
    // would be at 400 - 142 = 258.
    QCOMPARE(top, QApplication::primaryScreen()->geometry().height() / 2 - 142);
    QCOMPARE(editor->SourceEdit->toPlainText(), QString(60, 'x'));
  }

  // The conjugator and the thesaurus take the word through their macros and
  // answer through the service's items, cased like the document's word (the
  // thesaurus's rows run over the bundled dictionary, with its history).
  void theConjugatorAndTheThesaurusAnswerThroughTheService_data() {
    // Qt Test finds this function by its _data suffix and runs the test once per row. The values
    // streamed into a row must follow the order and types of these columns.
    QTest::addColumn<bool>("conjugator");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("answer");
    QTest::newRow("conjugator Went") << true << "Went" << "nosotros fuimos" << "Nosotros fuimos";
    QTest::newRow("conjugator WENT") << true << "WENT" << "nosotros fuimos" << "NOSOTROS FUIMOS";
  }
  // RunConnectedTool blocks until the tool closes, so the choice is made from a timer. Problems
  // found there are collected in `failures` and checked afterwards: a QVERIFY inside the lambda
  // would leave just the lambda, with the window still open and the call never returning.
  void theConjugatorAndTheThesaurusAnswerThroughTheService() {
    QFETCH(bool, conjugator);
    QFETCH(QString, word);
    QFETCH(QString, chosen);
    QFETCH(QString, answer);
    TFormImages& images = TFormImages::Instance();
    QStringList failures;
    QWidget owner;
    auto* timer = new QTimer(&owner);
    connect(timer, &QTimer::timeout, &owner, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // Any modal window is accepted here, unlike in WhenModal; the casts below sort out which
      // tool it is.
      if (modal == nullptr) return;
      timer->stop();
      // The service has to be installed while the tool is open. The last check of the test wants
      // it gone again once the call has returned.
      if (ToolConnection() != &images) failures << "service not installed";
      QListWidget* list = nullptr;
      if (auto* window = qobject_cast<TFormConjugate*>(modal)) {
        if (!window->ConnectedWithWord()) failures << "not connected";
        list = window->listConjugations2;
      } else if (auto* thesaurus = qobject_cast<TFormThesaurus*>(modal)) {
        if (!thesaurus->ConnectedWithWord()) failures << "not connected";
        list = thesaurus->ListBoxSynonyms1;
      }
      QListWidgetItem* found = nullptr;
      // A window of neither kind leaves `list` null, so the loop is skipped and the case ends as
      // "not listed". Rows are trimmed before comparing, and with several equal rows the last one
      // is taken.
      for (int row = 0; list != nullptr && row < list->count(); ++row)
        if (list->item(row)->text().trimmed() == chosen) found = list->item(row);
      if (found == nullptr) {
        failures << "not listed";
        // Without this the modal loop would go on and the test would hang instead of failing.
        modal->close();
        return;
      }
      list->setCurrentItem(found);
      list->setFocus();
      QTest::mouseClick(modal->findChild<QPushButton*>("buttonReplaceInWord"), Qt::LeftButton);
      if (modal->isVisible()) {
        failures << "still open";
        modal->close();
      }
    });
    timer->start(10);
    // The timer is already running at this point. The word goes in and the answer comes out as
    // Windows-1252 bytes, hence the conversions on both sides.
    const std::string out = RunConnectedTool(
        &owner, conjugator ? TConnectedToolKind::Conjugator : TConnectedToolKind::Thesaurus,
        ToCp1252(word), wpCentered);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
    QCOMPARE(FromCp1252(out), answer);
    QCOMPARE(images.DDEStatus, std::string("unactive"));
    QVERIFY(ToolConnection() == nullptr);
  }

  // Keys as a keyboard sends them, to the widget with the focus.
  void escFromTheEntryClosesTheConnectedWindow() {
    auto window = Connected("house");
    // focusWidget() gives null unless the application has an active window with a focused widget,
    // so the window is activated before the focus is set.
    QApplication::setActiveWindow(window.get());
    window->WordEntry->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

  void commandsTypedWhileAListOrTheTreeHasTheFocusRun() {
    auto window = std::make_unique<TFormDictionary>(nullptr, std::make_unique<NoDialogs>());
    window->show();
    QApplication::setActiveWindow(window.get());
    window->SearchWord("house");
    // The command field belongs to the shared service, so text from an earlier test would be put
    // in front of what is typed here.
    TFormImages::Instance().editCommand->clear();
    window->OutputList->setFocus();
    // The letters go to the list, not to an entry, and still switch to page 1. The same is then
    // done from the tree, back to page 0, and the field must end empty because a command that ran
    // is cleared from it.
    QTest::keyClicks(QApplication::focusWidget(), "execute tree view");
    QCOMPARE(window->Views->currentIndex(), 1);
    window->TreeView->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "execute normal view");
    QCOMPARE(window->Views->currentIndex(), 0);
    QVERIFY(TFormImages::Instance().editCommand->text().isEmpty());
  }

  void aCommandTypedOutsideTheEntryRunsOnlyInTheDictionary() {
    TFormImages& images = TFormImages::Instance();
    auto window = std::make_unique<TFormDictionary>(nullptr, std::make_unique<NoDialogs>());
    window->show();
    window->OutputList->setFocus();
    images.editCommand->clear();
    // Sent to the window itself rather than to the focused widget, as in the test above.
    QTest::keyClicks(window.get(), "execute tree view");
    QCOMPARE(window->Views->currentIndex(), 1);
    QVERIFY(images.editCommand->text().isEmpty());
    // Destroyed first, so that no dictionary is there to run the command typed in the thesaurus.
    window.reset();

    TFormThesaurus thesaurus;
    thesaurus.show();
    images.editCommand->clear();
    QTest::keyClicks(&thesaurus, "execute tree view");
    // The thesaurus collects the same letters in the shared field but runs nothing, so the whole
    // text stays there until it is cleared below.
    QCOMPARE(images.editCommand->text(), QString("execute tree view"));
    images.editCommand->clear();
  }

 private:
  // A shown dictionary window connected to `word`, as the macro leaves it.
  std::unique_ptr<TFormDictionary> Connected(const char* word) {
    // The window is made first, then the service is opened and given the word, and the macro, such
    // as "dsearchhouse", comes last. The caller owns the result. In `window = Connected(...)` the
    // new window is complete before the old one is destroyed, so the two exist together for a
    // moment.
    auto window = std::make_unique<TFormDictionary>(nullptr, std::make_unique<NoDialogs>());
    window->show();
    TFormImages& images = TFormImages::Instance();
    images.DDEServerOpen();
    images.DDEIn = word;
    images.DDEServerExecuteMacro({std::string("dsearch") + word});
    window->SetConnectedWithWord(true);
    return window;
  }

  // Holds the user's files for the dictionary opened in initTestCase. The folder is deleted along
  // with the test object.
  QTemporaryDir user_;
};

}  // namespace

// The class sits in an unnamed namespace, so other files get the test through this function. The
// object has no parent and belongs to the caller.
QObject* NewConnectedToolsTest() { return new ConnectedToolsTest; }

}  // namespace parlino

#include "ConnectedToolsTest.moc"
