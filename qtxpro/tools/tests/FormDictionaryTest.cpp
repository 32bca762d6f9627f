// The dictionary window over the fixture dictionary, its dialogs answered
// by a stand-in, never shown: the entry box, the browser, the not-found
// loop, the meanings list, the history commands; and the main window's
// dictionary command.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

struct DialogLog {
  QStringList NotFound;
  int Legends = 0;
  TNotFoundAnswer Answer{kNotFoundIgnore, "", false};
};

class StandInDialogs : public TDictionaryDialogs {
 public:
  // Only a reference is kept, so the log must outlive the window that owns these dialogs. init
  // assigns a fresh value to the same object instead of replacing it, which keeps the reference
  // valid.
  explicit StandInDialogs(DialogLog& log) : log_(log) {}
  // The same answer is given each time. A test that answers with a search must therefore name a
  // word the dictionary has, or the same question would come back.
  TNotFoundAnswer WordNotFound(QWidget*, const QString& word, bool) override {
    log_.NotFound << word;
    return log_.Answer;
  }
  void ShowLevelLegend(QWidget*) override { ++log_.Legends; }

 private:
  DialogLog& log_;
};

class FormDictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  // Opening once is enough because the tests only look words up; user_ is a member so that its
  // folder lasts as long as the open dictionary.
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
  }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() {
    tooltest::ResetOptions();
    // Set after the reset, which would otherwise overwrite it. A test that wants no recording
    // turns it off before Open.
    CommonToolOptions.KeepSearchRecord = true;
    logs_ = std::make_unique<QTemporaryDir>();
    FileLocations[FileLocation::Logs] = logs_->path().toStdString();  // no closing "/"
    log_ = DialogLog{};
  }
  void cleanup() {
    // The window goes first, while the log path still holds: with EmptyHistoryOnExit it empties
    // its log on closing.
    window_.reset();
    FileLocations[FileLocation::Logs].clear();
  }

  void itOpensOnTheInitialWordAndRecordsIt() {
    Open();
    QCOMPARE(window_->Search().SearchedWord(), std::string("a"));
    QVERIFY(window_->WordMeanings->count() > 0);
    QVERIFY(window_->windowTitle().endsWith("[a]"));
    // The log file is there from the start, although the history is still empty, which is what
    // index -1 means.
    QVERIFY(QFile::exists(logs_->path() + "/Dictionary.log"));
    QCOMPARE(window_->History().LastIndex(), -1);  // the start-up word is not recorded
    QCOMPARE(window_->size(), QSize(575, 431));    // no saved place: centred
  }

  void typingFillsTheBrowserAndTheEntryTakesOnlyWordCharacters() {
    Open();
    // The digits are dropped as they are typed, so "h1o2u" leaves "hou".
    QTest::keyClicks(window_->WordEntry, "h1o2u");
    QCOMPARE(window_->WordEntry->currentText(), QStringLiteral("hou"));
    QVERIFY(window_->panelDictionaryBrowser->timerDisplayDictionaryBrowser->isActive());
    QVERIFY(window_->Action("actionSearchWord")->isEnabled());
    // The browser is filled from a timer after typing. Calling its handler directly spares the
    // test the wait.
    window_->panelDictionaryBrowser->timerDisplayDictionaryBrowserTimer();
    QCOMPARE(window_->panelDictionaryBrowser->listDictionaryBrowser->item(0)->text(),
             QStringLiteral("house"));

    // Escape has to undo all that typing caused: the text, the open browser and the enabled search
    // command.
    QTest::keyClick(window_->WordEntry, Qt::Key_Escape);
    QVERIFY(window_->WordEntry->currentText().isEmpty());
    QVERIFY(window_->panelDictionaryBrowser->isHidden());
    QVERIFY(!window_->Action("actionSearchWord")->isEnabled());
  }

  void enterOnAnEmptyEntrySearchesNothing() {
    Open();
    // Taken before the key press, so the check shows that Enter added no record. The word from the
    // start must also remain the current one.
    const int32_t records = window_->History().LastIndex();
    QTest::keyClick(window_->WordEntry, Qt::Key_Return);
    QCOMPARE(window_->Search().SearchedWord(), std::string("a"));
    QCOMPARE(window_->History().LastIndex(), records);
    QVERIFY(log_.NotFound.isEmpty());
    QVERIFY(IdleProgress());
  }

  void aMisspeltWordLeadsToTheChosenSuggestion() {
    Open();
    log_.Answer = {kNotFoundSearch, "house", false};
    window_->WordEntry->setEditText("hause");
    QTest::keyClick(window_->WordEntry, Qt::Key_Return);
    QCOMPARE(log_.NotFound, QStringList{"hause"});
    QCOMPARE(window_->Search().SearchedWord(), std::string("house"));
    QCOMPARE(window_->WordMeanings->tabText(0), QStringLiteral("home"));
    QCOMPARE(window_->OutputList->item(0)->text(), QStringLiteral("casa"));
    QCOMPARE(window_->OutputList->item(0)->data(Qt::UserRole).toInt(), 58);
    QVERIFY(!window_->OutputList->item(0)->icon().isNull());
    // The drop-down list keeps what the user typed, not the suggestion that replaced it.
    QCOMPARE(window_->WordEntry->itemText(0), QStringLiteral("hause"));
  }

  void aRightClickOnTheMeaningsShowsTheLegend() {
    Open();
    // A scroll area receives its mouse events through the viewport, so the click is sent there and
    // not to the list itself.
    QTest::mouseClick(window_->OutputList->viewport(), Qt::RightButton);
    QCOMPARE(log_.Legends, 1);
  }

  void historyCommandsWalkTheSearches() {
    Open();
    // Gives the records house 0, home 1, house 2, car 3, with car as the current one.
    for (const char* word : {"house", "home", "house", "car"}) window_->SearchWord(word);
    THistory& history = window_->History();
    QCOMPARE(history.LastIndex(), 3);
    window_->FillHistoryMenu(true);
    QStringList back;
    for (QAction* a : window_->popupmenuBackHistory->actions()) back << a->text();
    // Read backwards from car the words are house, home, house. A repeated word is listed once, at
    // its most recent place.
    QCOMPARE(back, (QStringList{"house", "home"}));

    QVERIFY(window_->Action("actionBack")->isEnabled());
    QVERIFY(!window_->Action("actionForward")->isEnabled());
    window_->actionBackExecute();
    QCOMPARE(window_->Search().SearchedWord(), std::string("house"));
    QCOMPARE(history.Current, 2);
    QCOMPARE(history.LastIndex(), 3);  // going back records nothing
    QVERIFY(window_->Action("actionForward")->isEnabled());
    // The menu was filled while car was current and has not been filled again, so its second entry
    // is still "home", though the window now stands on record 2.
    window_->popupmenuBackHistory->actions().at(1)->trigger();
    QCOMPARE(window_->Search().SearchedWord(), std::string("home"));
    // Home returns to the record at StartIndex, wherever the walk has led.
    window_->actionHomeExecute();
    QCOMPARE(history.Current, history.StartIndex);

    window_->actionClearHistoryListExecute();
    QCOMPARE(history.LastIndex(), -1);
    QVERIFY(!window_->Action("actionClearHistoryList")->isEnabled());
  }

  void withoutRecordingTheLogIsLeftAlone() {
    CommonToolOptions.KeepSearchRecord = false;
    Open();
    window_->SearchWord("house");
    // QFile::size gives 0 for an empty file and for one that does not exist.
    QCOMPARE(QFile(logs_->path() + "/Dictionary.log").size(), 0);
    QVERIFY(!window_->Action("actionBack")->isEnabled());
  }

  void closingWithEmptyOnExitEmptiesTheLog() {
    CommonToolOptions.EmptyHistoryOnExit = true;
    Open();
    window_->SearchWord("house");
    // The record is written during the search, not saved up for closing; without this check the
    // final size of 0 would prove nothing.
    QVERIFY(QFile(logs_->path() + "/Dictionary.log").size() > 0);
    // Destroying the window is what empties the log. The later reset in cleanup then finds a null
    // pointer and does nothing.
    window_.reset();
    QCOMPARE(QFile(logs_->path() + "/Dictionary.log").size(), 0);
  }

  void theTreeViewShowsTheWordWithItsRelatedExpressions() {
    // Set before Open, so that the window is built with the tree view chosen.
    DictionaryOptions.View = 1;
    Open();
    window_->SearchWord("being");
    QTreeWidgetItem* root = window_->TreeView->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("being"));
    // The related expressions come after the meanings, so the node is found as the last child,
    // whatever the number of meanings. Its label keeps the plural even for 1.
    QCOMPARE(root->child(root->childCount() - 1)->text(0), QStringLiteral("1 Related Expressions"));
    QCOMPARE(root->child(root->childCount() - 1)->child(0)->text(0), QStringLiteral("well-being"));
  }

  void commandsHaveTheirTextsAndShortcuts() {
    Open();
    for (const char* name : {"actionExpressionBuilder", "actionAddNewWord"}) {
      QAction* action = window_->Action(name);
      QVERIFY2(action != nullptr && action->isEnabled() && !action->text().isEmpty(), name);
    }
    QCOMPARE(window_->Action("actionPrint")->shortcut(), QKeySequence("Ctrl+P"));
    QVERIFY(window_->Action("actionNou")->isEnabled() || window_->Action("actionArt")->isEnabled());

    SetInterfaceEnglish(false);
    // Changing the language does not by itself renew the texts of a window already built; this
    // call does.
    window_->ApplyInterfaceLanguage();
    QCOMPARE(window_->Action("actionBack")->text(), QString::fromUtf8("&Atrás"));
    QCOMPARE(window_->buttonStopProcess->text(), QStringLiteral("Detener"));
    // The language is global and would carry over into the next tests.
    SetInterfaceEnglish(true);
  }

  void theMainWindowsCommandOpensTheWindowOnTheSelection() {
    TfrPrincipal main;
    TSpellDoubleEditor* editor = main.ActiveEditor();
    QVERIFY(editor != nullptr);
    editor->SourceEdit->setPlainText("The house is big.");
    QTextCursor cursor = editor->SourceEdit->textCursor();
    // Positions 4 to 9 of "The house is big." enclose "house"; the end position lies after the
    // last letter.
    cursor.setPosition(4);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    editor->SourceEdit->setTextCursor(cursor);
    // The main window is never shown, so no editor gets the focus; the active one is named by
    // hand.
    editor->ActiveEdit = editor->SourceEdit;

    std::string shown;
    main.OpenDictionary = [&](const std::string& word, TToolWordPane) {
      // RunDictionaryWindow blocks in a modal loop. The timer is queued beforehand and fires
      // inside that loop, where it reads the word and closes the window so that the call can
      // return.
      QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<TFormDictionary*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        shown = window->Search().SearchedWord();
        window->close();
      });
      RunDictionaryWindow(&main, word);
      return std::string();
    };
    main.Action("acToolsOrvaneInterpretingDictionary")->trigger();
    QCOMPARE(shown, std::string("house"));

    // No selection: the word at the caret; more than 50 characters: none.
    cursor.setPosition(15);
    editor->SourceEdit->setTextCursor(cursor);
    // The mark tells a command that passed an empty word from one that never called the function.
    std::string asked = "?";
    main.OpenDictionary = [&](const std::string& word, TToolWordPane) {
      asked = word;
      return std::string();
    };
    main.Action("acToolsOrvaneInterpretingDictionary")->trigger();
    QCOMPARE(asked, std::string("big"));
    // Sixty letters exceed the limit of 50, so an empty word is passed rather than a shortened
    // one.
    editor->SourceEdit->setPlainText(QString(60, 'x'));
    editor->SourceEdit->selectAll();
    main.Action("acToolsOrvaneInterpretingDictionary")->trigger();
    QCOMPARE(asked, std::string());
  }

  // The window's menus and bars offer none of the commands it hides; those
  // with an effect here keep their shortcut, the others do nothing.
  void hiddenCommandsStayOutOfTheMenusAndBars() {
    Open();
    // Shortcuts work only in an active window with a focused widget, so this window has to be
    // shown and activated.
    window_->show();
    QApplication::setActiveWindow(window_.get());
    window_->WordEntry->setFocus();
    for (const char* name :
         {"actionMirrorThesaurus", "actionVerbConjugator", "actionExpressionBuilder",
          "actionDisplayUserNewWords", "actionTreeView", "actionViewFavoriteWords",
          "actionMeaningDescriptors", "actionToolbarsControls", "actionToolbarsProgressBar",
          "actionAddToFavoriteWords", "actionClearFavoriteWords",
          "actionMaintenanceofFavoriteWords", "actionSynonyms", "actionRootExpressions",
          "actionRelatedExpressions", "actionExpandedTree", "actionCollapsedTree",
          "actionSearchOptions", "actionTextToSpeechOptions"}) {
      // An action may still belong to the window itself, which is what keeps its shortcut alive;
      // only menus and tool bars are ruled out.
      for (QObject* holder : window_->Action(name)->associatedObjects())
        QVERIFY2(qobject_cast<QMenu*>(holder) == nullptr && qobject_cast<QToolBar*>(holder) == nullptr,
                 name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(window_->Views->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window_->Views->currentIndex(), 0);
    // Here the shortcut must have no effect: list mode stays off and the button text does not
    // change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
    QVERIFY(!window_->Search().ListMode());
    QVERIFY(!window_->buttonRootExpressions->text().contains("User Words"));
  }

  // A scan holds the menu, the bars and the part-of-speech buttons until it
  // ends or Stop; between scans the bar is empty and still.
  void aScanHoldsTheWindowButStopAndTheBarRestsEmpty() {
    Open();
    QVERIFY(IdleProgress());
    // No scan is running; its progress is imitated by writing into the search's own control block.
    // The reference matters, since a copy would not be seen by the timer handler.
    auto& control = const_cast<TControlDeBusqueda&>(window_->Search().Control());
    control.Desde = 10;
    control.Hasta = 110;
    control.Actual = 60;
    // The handler takes Desde, Hasta and Actual as minimum, maximum and value, so 60 in the range
    // 10 to 110 shows a bar half full, and it disables the held widgets.
    window_->ProgressTimerTimer();
    QCOMPARE(window_->ProgressBar->minimum(), 10);
    QCOMPARE(window_->ProgressBar->maximum(), 110);
    QCOMPARE(window_->ProgressBar->value(), 60);
    const QList<QWidget*> held = {window_->layout()->menuBar(),
                                  window_->findChild<QToolBar*>("StandardToolbar"),
                                  window_->findChild<QToolBar*>("SearchToolbar"),
                                  window_->ControlsToolbar,
                                  window_->findChild<QWidget*>("panelPartsOfSpeech")};
    for (QWidget* w : held) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(window_->buttonStopProcess->isEnabled());
    // Stop frees the window at once, without waiting for another timer call.
    QTest::mouseClick(window_->buttonStopProcess, Qt::LeftButton);
    for (QWidget* w : held) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(!window_->buttonStopProcess->isEnabled());
    // Clears the imitated numbers inside the search itself, so that the real search below starts
    // from a fresh control block.
    control = TControlDeBusqueda{};
    window_->SearchWord("house");
    QVERIFY(IdleProgress());
  }

  // Connected, the window keeps its fixed size; the browser opens over it
  // and goes with the search, the entry is left empty for the next word,
  // and the meanings and the part-of-speech buttons keep their room.
  void theConnectedWindowKeepsRoomForTheMeanings() {
    Open();
    window_->show();
    window_->SetConnectedWithWord(true);
    QApplication::setActiveWindow(window_.get());
    window_->WordEntry->setFocus();
    QCOMPARE(window_->size(), QSize(575, 285));
    // Taken before the browser opens. The same geometry afterwards proves that the browser lies
    // over the meanings and does not push them aside.
    const QRect views = window_->Views->geometry();
    QTest::keyClicks(QApplication::focusWidget(), "hous");
    window_->panelDictionaryBrowser->timerDisplayDictionaryBrowserTimer();
    QVERIFY(window_->panelDictionaryBrowser->isVisible());
    QCOMPARE(window_->Views->geometry(), views);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window_->panelDictionaryBrowser->isHidden());
    QCOMPARE(window_->WordEntry->currentText(), QString());
    // A timer left running would open the browser again after the search. The entry must be empty
    // as well, or typing "dog" would add to the old letters.
    QVERIFY(!window_->panelDictionaryBrowser->timerDisplayDictionaryBrowser->isActive());
    QTest::keyClicks(QApplication::focusWidget(), "dog");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window_->Search().SearchedWord(), std::string("dog"));
    QVERIFY(log_.NotFound.isEmpty());
    // Lets the pending layout work finish, so that the heights measured next are the final ones.
    QCoreApplication::processEvents();
    const int row = window_->OutputList->sizeHintForRow(0);
    // The meanings need room for at least three rows, measured by the height of the first.
    QVERIFY2(window_->OutputList->viewport()->height() >= 3 * row,
             qPrintable(QString::number(window_->OutputList->viewport()->height())));
    for (auto* button : window_->findChild<QWidget*>("panelPartsOfSpeech")->findChildren<QToolButton*>())
      QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->objectName()));
  }

 private:
  // The range must not be empty: with minimum and maximum both 0, QProgressBar shows a moving busy
  // sign, not an empty bar.
  bool IdleProgress() const {
    const QProgressBar* bar = window_->ProgressBar;
    return bar->maximum() > bar->minimum() && bar->value() == bar->minimum();
  }
  // Kept apart from init so that a test can change options before the window reads them.
  void Open() {
    window_ = std::make_unique<TFormDictionary>(nullptr, std::make_unique<StandInDialogs>(log_));
  }

  QTemporaryDir user_;
  std::unique_ptr<QTemporaryDir> logs_;
  DialogLog log_;
  // Declared last and so destroyed first, before the log and the folders it works with.
  std::unique_ptr<TFormDictionary> window_;
};

}  // namespace

// Gives access to a class that the unnamed namespace hides; the object has no parent, so the
// caller owns it.
QObject* NewFormDictionaryTest() { return new FormDictionaryTest; }

}  // namespace parlino

#include "FormDictionaryTest.moc"
