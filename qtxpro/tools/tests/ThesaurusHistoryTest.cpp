// The thesaurus window's history over the bundled dictionary (Home, Back,
// Forward, the history menus, the start on the last record), keeping in
// step with the language and direction other windows chose, its menus and
// the search options; its dialogs answered by a stand-in, never shown.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/ToolConnection.h"
#include "qtxpro/tools/ToolConnectionItems.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Answers at once in place of the modal dialogs, which would otherwise wait for a user and block
// the test.
class StandInDialogs : public TThesaurusDialogs {
 public:
  int SearchOptionsShown = 0;
  TNotFoundAnswer WordNotFound(QWidget*, const QString&) override {
    return {kNotFoundIgnore, "", false};
  }
  bool SearchOptions(QWidget*, bool wildcards, QString& wildcard) override {
    ++SearchOptionsShown;
    // Returning true accepts the dialog; without wildcards the pattern goes back empty.
    if (!wildcards) wildcard.clear();
    return true;
  }
};

std::unique_ptr<TFormThesaurus> Open(const std::string& word) {
  return std::make_unique<TFormThesaurus>(nullptr, word, std::make_unique<StandInDialogs>());
}

// Goes through the entry box and the action, as a user would, so the search is recorded in the
// history like a typed one.
void Search(TFormThesaurus& window, const QString& word) {
  window.WordEntry->setEditText(word);
  window.Action("actionSearchWord")->trigger();
}

using tooltest::StandInItems;

// The menus are filled when they are about to show, so the signal is emitted by hand to get their
// items without opening a popup.
QStringList MenuCaptions(QMenu* menu) {
  emit menu->aboutToShow();
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << action->text();
  return captions;
}

// The windows read and write global options, the log folder and the interface language, so init
// and cleanup put these back around each test. Only the dictionary stays open for the whole class.
class ThesaurusHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_)); }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() {
    tooltest::ResetOptions();
    SetDefaultThesaurusOptions(ThesaurusOptions);
    // A new folder for each test; replacing the pointer deletes the previous folder with its logs,
    // so no test opens on records left by another.
    logs_ = std::make_unique<QTemporaryDir>();
    FileLocations[FileLocation::Logs] = logs_->path().toStdString();
    CommonToolOptions.KeepSearchRecord = true;
    CommonToolOptions.EmptyHistoryOnExit = false;
  }
  void cleanup() {
    FileLocations[FileLocation::Logs].clear();
    // cleanup runs after a failed check as well, so a test that stopped while in Spanish does not
    // pass the language on to the next.
    SetInterfaceEnglish(true);
  }

  void backForwardAndHomeRestoreWordAndTab() {
    auto window = Open("run");
    QVERIFY(window->WordMeanings->count() > 1);
    // Leaving "run" on its second tab gives Back something to restore beyond the word; on tab 0 a
    // lost tab would go unnoticed.
    window->WordMeanings->setCurrentIndex(1);
    Search(*window, "house");
    QCOMPARE(window->Search().SearchedWord(), std::string("house"));
    QVERIFY(window->Action("actionBack")->isEnabled());
    QVERIFY(!window->Action("actionForward")->isEnabled());
    // Kept to show later that Back and Forward only move Current and add no records.
    const int32_t records = window->History().LastIndex();

    window->Action("actionBack")->trigger();
    QCOMPARE(window->Search().SearchedWord(), std::string("run"));
    QCOMPARE(window->WordMeanings->currentIndex(), 1);
    QVERIFY(window->Action("actionForward")->isEnabled());
    window->Action("actionForward")->trigger();
    QCOMPARE(window->Search().SearchedWord(), std::string("house"));
    QCOMPARE(window->History().LastIndex(), records);  // moving records nothing
    // Home jumps to StartIndex, the record the window opened on, whatever the current position.
    window->Action("actionHome")->trigger();
    QCOMPARE(window->History().Current, window->History().StartIndex);
    QCOMPARE(window->Search().SearchedWord(), std::string("run"));
    // Restoring runs a search that must not be recorded. If the flag or the suspension stayed on
    // afterwards, later searches would be missing from the history.
    QVERIFY(!window->History().Restoring);
    QCOMPARE(window->History().SuspendCount, 0);
    QCOMPARE(ThesaurusOptions.ApplyRestrictions, true);

    // The back menu names each word once.
    window->Action("actionForward")->trigger();
    // Two steps forward from the start end on "house". Every record behind it is for "run", and
    // the menu still lists that word once.
    window->Action("actionForward")->trigger();
    QCOMPARE(window->Search().SearchedWord(), std::string("house"));
    QCOMPARE(MenuCaptions(window->popupmenuBackHistory), QStringList{"run"});
  }

  void aTreeRecordTakesTwoBacksAndASpanishRecordRelabels() {
    auto window = Open("big");
    window->Action("actionTreeView")->trigger();
    Search(*window, "house");
    window->Action("actionBack")->trigger();
    // The search made in the tree view takes up two positions, so the first Back still shows
    // "house" and only the second reaches "big".
    QCOMPARE(window->Search().SearchedWord(), std::string("house"));
    window->Action("actionBack")->trigger();
    QCOMPARE(window->Search().SearchedWord(), std::string("big"));
    // The record brings back its view as well as its word; 1 is the tree view.
    QCOMPARE(ThesaurusOptions.View, uint8_t{1});
    QCOMPARE(MenuCaptions(window->popupmenuForwardHistory), QStringList{"house"});

    // A record left while the interface was Spanish brings Spanish back.
    window->Action("actionNormalView")->trigger();
    window->Action("actionChangeInterfaceLanguage")->trigger();
    Search(*window, "big");
    Search(*window, "house");
    // The labels go back to English before Back is used, so the Spanish caption checked below can
    // only come from the restored record.
    window->Action("actionChangeInterfaceLanguage")->trigger();
    QCOMPARE(window->Action("actionExit")->text(), QString("E&xit"));
    window->Action("actionBack")->trigger();
    QCOMPARE(window->Search().SearchedWord(), std::string("big"));
    QCOMPARE(window->Action("actionExit")->text(), QString("Sa&lir"));
  }

  void aMenuChoiceLeavesTheLeftRecordsSnapshot() {
    auto window = Open("house");
    Search(*window, "big");
    Search(*window, "house");
    // The index of the "house" record about to be left; the checks read this record straight from
    // the log.
    const int32_t left = window->History().Current;
    // The option now differs from what the record holds, which shows whether leaving the record
    // writes it again.
    ThesaurusOptions.DisplayColorCode = !ThesaurusOptions.DisplayColorCode;
    const bool changed = ThesaurusOptions.DisplayColorCode;
    // Jumping through a menu does not save the record being left, so it still holds the old value
    // of the option.
    window->HistoryMenuItemClick(left - 1);
    QCOMPARE(window->Search().SearchedWord(), std::string("big"));
    TThesaurusHistoryRecord record;
    QVERIFY(window->History().ReadAt(record, left));
    QCOMPARE(record.Options.DisplayColorCode, !changed);
    // Back refreshes it.
    window->Action("actionForward")->trigger();
    // Restoring records in between may have put the stored value back, so the option is set again
    // before Back, which does save the record it leaves.
    ThesaurusOptions.DisplayColorCode = changed;
    window->Action("actionBack")->trigger();
    QVERIFY(window->History().ReadAt(record, left));
    QCOMPARE(record.Options.DisplayColorCode, changed);
  }

  void itOpensOnTheLastRecordAsItWasShown() {
    {
      auto window = Open("run");
      QVERIFY(window->WordMeanings->count() > 1);
      window->WordMeanings->setCurrentIndex(1);
      // The setting, the language in use and the labels are three separate steps;
      // ApplyInterfaceLanguage only renames what the window already shows.
      GeneralOptions.EnglishInterface = false;
      SetInterfaceEnglish(false);
      window->ApplyInterfaceLanguage();
      window->Action("actionTreeView")->trigger();
      window->Action("actionNormalView")->trigger();
      // The tab is chosen last, just before the block ends and destroys the window, so the log has
      // to hold this final state: "run", second tab, normal view, Spanish.
      window->WordMeanings->setCurrentIndex(1);
    }
    // The options start afresh, so the word and the tab of the second window have to come from the
    // log. Recording is switched on after the reset, as in init.
    tooltest::ResetOptions();
    SetDefaultThesaurusOptions(ThesaurusOptions);
    CommonToolOptions.KeepSearchRecord = true;
    // With this setting and an empty word, the window opens on the last record instead of choosing
    // a word itself.
    CommonToolOptions.InitialWordSelection = 1;
    auto window = Open({});
    QCOMPARE(window->Search().SearchedWord(), std::string("run"));
    QCOMPARE(window->WordMeanings->currentIndex(), 1);
    QCOMPARE(ThesaurusOptions.View, uint8_t{0});
    QVERIFY(!InterfaceIsEnglish());
    QCOMPARE(window->Action("actionExit")->text(), QString("Sa&lir"));
    QCOMPARE(window->History().SuspendCount, 0);
  }

  void itFollowsLanguageAndDirectionChangedElsewhere() {
    auto window = Open("house");
    GeneralOptions.EnglishInterface = false;
    SetInterfaceEnglish(false);
    // The window does not notice the change by itself; this call compares its state with the
    // global options and relabels it.
    window->SyncWithOtherWindows();
    QCOMPARE(window->Action("actionExit")->text(), QString("Sa&lir"));
    GeneralOptions.EnglishToSpanish = false;
    window->SyncWithOtherWindows();
    // Searching "house" again would find it in English and could turn the direction back, so the
    // window has to show another word and leave the option alone.
    QCOMPARE(GeneralOptions.EnglishToSpanish, false);
    QVERIFY(window->Search().SearchedWord() != "house");
    QVERIFY(!window->Search().SearchedWord().empty());
  }

  // "houses" is reached through its singular: its entries carry the
  // plural-of mark that the answer's inflection reads, and show no note.
  void entriesReachedThroughTheSingularAreMarked() {
    auto window = Open("houses");
    // The searched word stays as it was typed, while the entry found is the singular "house".
    QCOMPARE(window->Search().SearchedWord(), std::string("houses"));
    TRegistroPalabra entry;
    QVERIFY(window->Search().GetEntry(0, entry));
    QCOMPARE(std::string(TextoDePalabra(entry)), std::string("house"));
    QVERIFY(IsPluralOf(entry));
    QVERIFY(!IsFeminineOf(entry));
    // The same word searched directly serves as the control: no plural mark, and the same text in
    // the word label.
    auto plain = Open("house");
    QVERIFY(plain->Search().GetEntry(0, entry));
    QVERIFY(!IsPluralOf(entry));
    QCOMPARE(window->labelWordInfo->text(), plain->labelWordInfo->text());
  }

  // Through the service, as a document's word comes: the synonym chosen
  // answers inflected and cased like the word.
  void theNormalViewAnswersTheSynonymInflectedLikeTheWord_data() {
    QTest::addColumn<bool>("englishToSpanish");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("synonym");
    QTest::addColumn<QString>("answer");
    // "Houses" leads to "house" with the plural mark, so "home" becomes "homes" and then takes the
    // initial capital. "house" has no mark and no capitals, so "home" stays as it is.
    QTest::newRow("Houses") << true << "Houses" << "home" << "Homes";
    QTest::newRow("HOUSES") << true << "HOUSES" << "home" << "HOMES";
    QTest::newRow("house") << true << "house" << "home" << "home";
  }
  void theNormalViewAnswersTheSynonymInflectedLikeTheWord() {
    QFETCH(bool, englishToSpanish);
    QFETCH(QString, word);
    QFETCH(QString, synonym);
    QFETCH(QString, answer);
    GeneralOptions.EnglishToSpanish = englishToSpanish;
    // A QVERIFY inside the timer's function would only leave that function, with the modal window
    // still open, so failures are collected and checked after the tool returns.
    QStringList failures;
    QWidget owner;
    // RunConnectedTool blocks until its window closes, so the checks run from a timer inside its
    // event loop. The timer repeats until the window is up, then stops so that the steps run once.
    auto* timer = new QTimer(&owner);
    connect(timer, &QTimer::timeout, &owner, [&] {
      auto* window = qobject_cast<TFormThesaurus*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      timer->stop();
      if (!window->ConnectedWithWord()) failures << "not connected";
      QListWidget* list = window->ListBoxSynonyms1;
      const auto found = list->findItems(synonym, Qt::MatchExactly);
      if (found.isEmpty()) {
        QStringList listed;
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        failures << "not listed among: " + listed.join(' ');
        // The window has to be closed on this path too, or RunConnectedTool would not return.
        window->close();
        return;
      }
      // No list focused: nothing is answered and the window stays.
      window->WordEntry->setFocus();
      QTest::mouseClick(window->buttonReplaceInWord, Qt::LeftButton);
      if (!window->isVisible()) failures << "closed without an answer";
      list->setCurrentItem(found.front());
      // The answer is taken from the list that has the focus, so a current item alone is not
      // enough.
      list->setFocus();
      QTest::mouseClick(window->buttonReplaceInWord, Qt::LeftButton);
      if (window->isVisible()) {
        failures << "still open";
        window->close();
      }
    });
    timer->start(10);
    const std::string out =
        RunConnectedTool(&owner, TConnectedToolKind::Thesaurus, ToCp1252(word), wpCentered);
    // The collected failures come first, since they explain a wrong or empty answer better than
    // the comparison does.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
    QCOMPARE(FromCp1252(out), answer);
    // The tool drops its connection before it returns, so a window opened later is not taken for a
    // connected one.
    QVERIFY(ToolConnection() == nullptr);
  }

  // The answer's capitals keep the accents of a Spanish word (cp1252).
  void theAnswerIsCasedKeepingAccents_data() {
    QTest::addColumn<int>("wordCase");
    QTest::addColumn<QString>("answer");
    QTest::newRow("all capitals") << 1 << QString::fromUtf8("CÁMARA ÚTIL AÑO");
    QTest::newRow("initial capital") << 0 << QString::fromUtf8("Águila útil año");
    QTest::newRow("as chosen") << 2 << QString::fromUtf8("águila útil año");
  }
  void theAnswerIsCasedKeepingAccents() {
    QFETCH(int, wordCase);
    QFETCH(QString, answer);
    // The phrase must match the expected answer for the case under test; only the one for all
    // capitals starts with "cámara".
    const QString chosen = QString::fromUtf8(wordCase == 1 ? "cámara útil año" : "águila útil año");
    StandInItems items;
    // The connection is a plain pointer to this local object, so it has to be cleared before the
    // test ends.
    SetToolConnection(&items);
    QVERIFY(AnswerConnection(ToCp1252(chosen), static_cast<uint8_t>(wordCase)));
    SetToolConnection(nullptr);
    QCOMPARE(FromCp1252(items.Out), answer);
  }

  void theTreeViewAnswersTheNodeAsItStands() {
    StandInItems items;
    SetToolConnection(&items);
    // Set before the window is created, so it opens in the tree view directly.
    ThesaurusOptions.View = 1;
    auto window = Open("houses");
    window->show();
    window->SetConnectedWithWord(true);
    // 0 asks for an initial capital. The tree answers "Home" and not "Homes": the case is applied,
    // but the plural of "houses" is not.
    window->FCapitalization = 0;
    QTreeWidgetItem* home = nullptr;
    // Only a node without children can be an answer, so a "home" that heads a branch is passed
    // over.
    for (QTreeWidgetItemIterator it(window->TreeView1); *it != nullptr; ++it)
      if ((*it)->childCount() == 0 && (*it)->text(0) == "home") home = *it;
    QVERIFY(home != nullptr);
    // A node with children answers nothing.
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(0));
    QTest::mouseClick(window->buttonReplaceInWord, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(items.Out, std::string());
    window->TreeView1->setCurrentItem(home);
    QTest::mouseClick(window->buttonReplaceInWord, Qt::LeftButton);
    QCOMPARE(items.Out, std::string("Home"));
    QCOMPARE(items.Status, std::string("unactive"));
    QVERIFY(!window->isVisible());

    // Esc leaves the items; Cancel empties the answer.
    items.Out = "kept";
    // The answer closed the window, so it is shown again for each way of leaving it.
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(items.Out, std::string("kept"));
    window->show();
    QTest::mouseClick(window->buttonCancel, Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(items.Out, std::string());
    SetToolConnection(nullptr);
  }

  void theMenusAndTheSearchOptions() {
    auto window = Open("house");
    auto* views = window->findChild<QActionGroup*>("groupViews");
    QVERIFY(views != nullptr && views->isExclusive());
    QCOMPARE(views->actions().size(), 2);
    QVERIFY(views->actions().contains(window->Action("actionTreeView")));
    QMenu* toolbars = window->Action("actionToolbars")->menu();
    QVERIFY(toolbars != nullptr);
    // The ticks are set when the menu is about to show, so the toolbar is hidden before the
    // signal. The test does not call show(), so a tick cannot depend on the toolbar being on
    // screen.
    window->ControlsToolbar->hide();
    emit toolbars->aboutToShow();
    QCOMPARE(toolbars->actions().size(), 3);
    QVERIFY(window->Action("actionToolbarsStandard")->isChecked());
    QVERIFY(!window->Action("actionToolbarsControls")->isChecked());

    window->WordEntry->setEditText("hou");
    window->Action("actionSearchOptions")->trigger();
    QCOMPARE(window->WordEntry->currentText(), QString("hou"));
  }

 private:
  QTemporaryDir user_;
  std::unique_ptr<QTemporaryDir> logs_;
};

}  // namespace

// The class is local to this file, so the test runner gets it through this function, as a plain
// QObject that it has to delete.
QObject* NewThesaurusHistoryTest() { return new ThesaurusHistoryTest; }

}  // namespace parlino

#include "ThesaurusHistoryTest.moc"
