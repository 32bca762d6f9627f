// The browser panel of the tool windows over the small fixture dictionary
// (with one user word), driven through its handlers as the window's entry,
// timer and buttons drive it. No test waits for the timer: each calls the
// timer's handler itself.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Each test types with Type(), calls the timer's handler to fill the list from the entry's text,
// and reads the top rows with Items(). The database is opened once for the whole class, while
// init() builds a new window, entry and panel for every test and resets the shared options that
// tests change.
class DictionaryBrowserPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(user_.isValid());
    QVERIFY(
        BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false));
    // The path ends in a slash, like the fixture folder passed below.
    FileLocations[FileLocation::UserDatabases] = user_.path().toStdString() + "/";
    QVERIFY(OpenDatabaseFiles(fixtures::SmallDatabase().string() + "/",
                              FileLocations[FileLocation::UserDatabases], ArchivosDiccionario));
    TRegistroPalabra housefly;
    std::strcpy(housefly.Palabra, "housefly");
    housefly.ParteDeLaOracion = 7;
    TRegistroPalabra* pointer = &housefly;
    // A number above the count of English records shows that the word was stored as an addition
    // after them.
    QVERIFY(DictionaryLibrary.MeterAcepIngles(&ArchivosDiccionario, &pointer, 0) >
            ArchivosDiccionario.EnglishRecordCount);
    // Built after the insertion so that the index includes "housefly"; the tests expect it between
    // "house" and "human".
    BuildUserIndexes(ArchivosDiccionario);
  }
  void cleanupTestCase() {
    // Undone in the reverse order of the setup: indexes, then files, then the library.
    FreeUserIndexes();
    CloseDatabaseFiles(ArchivosDiccionario);
    UnbindDictionaryLibrary();
  }

  void init() {
    GeneralOptions.EnglishToSpanish = true;
    CommonToolOptions.DisplayDictionaryBrowser = true;
    CommonToolOptions.CompleteWord = false;
    CommonToolOptions.BrowserWords = 8;
    CommonToolOptions.BrowserDelay = 100;
    SearchOptions = TSearchOptions{};
    SearchOptions.PartsOfSpeech = kDefaultPartsOfSpeech;
    SearchOptions.WordStructure = 2;
    window_ = std::make_unique<QWidget>();
    entry_ = new QComboBox(window_.get());
    // A combo box that isn't editable has no line edit, and the tests need one to type in and to
    // read the selection from.
    entry_->setEditable(true);
    // The `true` asks for the two skip buttons. The panel gets its options in ApplyOptions(), so
    // they have to be set before that call.
    panel_ = new TDictionaryBrowserPanel(entry_, true, window_.get());
    panel_->ApplyOptions();
  }
  // Deletes the entry and the panel too, as children of the window. Their pointers aren't valid
  // again until the next init().
  void cleanup() { window_.reset(); }

  void typingThenTheDelayFillsTheListWithTheUserWordWovenIn() {
    QVERIFY(panel_->isHidden());
    Type("hou");
    QVERIFY(panel_->timerDisplayDictionaryBrowser->isActive());
    QCOMPARE(panel_->timerDisplayDictionaryBrowser->interval(), 100);
    panel_->timerDisplayDictionaryBrowserTimer();
    QVERIFY(!panel_->timerDisplayDictionaryBrowser->isActive());
    QVERIFY(!panel_->Filling());
    QCOMPARE(panel_->listDictionaryBrowser->count(), 8);
    // The list starts at the first headword matching "hou" and runs on in alphabetical order past
    // the prefix, as "human" shows, until it has the eight rows of BrowserWords.
    QCOMPARE(Items(3), (QStringList{"house", "housefly", "human"}));
    QCOMPARE(panel_->listDictionaryBrowser->currentRow(), 0);
    QVERIFY(!panel_->isHidden());
    QCOMPARE(entry_->currentText(), QStringLiteral("hou"));

    // No headword begins with "hx". The list is left empty and the panel hides, rather than
    // showing the words that would come next.
    Type("hx");
    panel_->timerDisplayDictionaryBrowserTimer();
    QCOMPARE(panel_->listDictionaryBrowser->count(), 0);
    QVERIFY(panel_->isHidden());
  }

  void typingOnDuringAFillEndsItAndTheNextTickFillsAgain() {
    Type("hou");
    // The user types again while the fill handles events, and the timer
    // fires in the middle of that fill.
    QMetaObject::invokeMethod(
        panel_,
        [this] {
          Type("hum");
          panel_->timerDisplayDictionaryBrowserTimer();
        },
        Qt::QueuedConnection);
    // The queued call waits until this fill handles events, then types "hum" and ticks inside it.
    // The outer fill stops short of eight rows, and the timer stays active because the nested tick
    // didn't fill the list in its place. The tick after that starts again from "hum".
    panel_->timerDisplayDictionaryBrowserTimer();
    QVERIFY(panel_->listDictionaryBrowser->count() < 8);
    QVERIFY(panel_->timerDisplayDictionaryBrowser->isActive());

    panel_->timerDisplayDictionaryBrowserTimer();
    QCOMPARE(Items(1), QStringList{"human"});
    QCOMPARE(panel_->listDictionaryBrowser->count(), 8);
  }

  void theCompletedWordDoesNotReachTheEntrysChangeHandler() {
    CommonToolOptions.CompleteWord = true;
    Type("hou");
    // The spy is made after Type(), so it doesn't count the typed text. Completing "hou" to
    // "house" selects the added "se", which the next key would overwrite, and must emit no change:
    // the window's handler would take it for typing and restart the delay.
    QSignalSpy changes(entry_, &QComboBox::editTextChanged);
    panel_->timerDisplayDictionaryBrowserTimer();
    QCOMPARE(entry_->currentText(), QStringLiteral("house"));
    QCOMPARE(entry_->lineEdit()->selectedText(), QStringLiteral("se"));
    QCOMPARE(changes.count(), 0);
  }

  void theButtonsMoveTheListAndSetTheEntry() {
    Type("hou");
    panel_->timerDisplayDictionaryBrowserTimer();
    panel_->buttonDictionaryBrowserNextLine->click();
    QCOMPARE(Items(1), QStringList{"housefly"});
    QCOMPARE(entry_->currentText(), QStringLiteral("housefly"));
    panel_->buttonDictionaryBrowserPreviousLine->click();
    QCOMPARE(Items(1), QStringList{"house"});
    // A page forward and a page back must end at "house" again. The word in between is kept to
    // show that the first click really moved the list.
    panel_->buttonDictionaryBrowserNextPage->click();
    const QString seventh = Items(1).front();
    panel_->buttonDictionaryBrowserPreviousPage->click();
    QCOMPARE(Items(1), QStringList{"house"});
    QVERIFY(seventh != QStringLiteral("house"));

    panel_->buttonDictionaryBrowserFirstPage->click();
    QCOMPARE(Items(1), QStringList{"a"});
    QCOMPARE(entry_->currentText(), QStringLiteral("a"));
    // Row 7, the last of the eight, is the dictionary's final headword "you", but the entry takes
    // the word at the top of the list.
    panel_->buttonDictionaryBrowserLastPage->click();
    QCOMPARE(panel_->listDictionaryBrowser->item(7)->text(), QStringLiteral("you"));
    QCOMPARE(entry_->currentText(), Items(1).front());
  }

  void theSkipButtonsPassTheRootWordsGroup() {
    CommonToolOptions.BrowserWords = 3;
    Type("well-known");
    panel_->timerDisplayDictionaryBrowserTimer();
    // "well known" and "well-known" compare alike: both lead the group.
    QCOMPARE(Items(3), (QStringList{"well known", "well-known", "well-known fact"}));
    // One step passes the rest of the group, "well-known fact" included, and lands on "what".
    // Going back from there stops at the group's last headword, not its first.
    panel_->buttonDictionaryBrowserSkipForward->click();
    QCOMPARE(Items(1), QStringList{"what"});
    QCOMPARE(entry_->currentText(), QStringLiteral("what"));
    // From the first headword of a group, back to the headword before it.
    panel_->buttonDictionaryBrowserSkipBack->click();
    QCOMPARE(Items(1), QStringList{"well-known fact"});
    QCOMPARE(entry_->currentText(), QStringLiteral("well-known fact"));
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Built with `false`, so neither skip button exists, as a member or as a child. As a local it
    // is destroyed before the window that is its parent.
    TDictionaryBrowserPanel withoutSkips(entry_, false, window_.get());
    QVERIFY(withoutSkips.buttonDictionaryBrowserSkipBack == nullptr);
    QVERIFY(withoutSkips.findChild<QToolButton*>("buttonDictionaryBrowserSkipForward") == nullptr);
  }

  void theWindowsFiltersDecideWhatIsListed() {
    panel_->SetFilterSource([] {
      TBrowserParameters parameters;
      parameters.WordStructure = 0;  // single words, as the expression builder
      parameters.RequireLinks = true;
      return parameters;
    });
    // init() sets WordStructure to 2 in the shared options, so the jump from "go" straight to
    // "ice" comes from the source's own parameters.
    Type("go");
    panel_->timerDisplayDictionaryBrowserTimer();
    QCOMPARE(Items(2), (QStringList{"go", "ice"}));
  }

  void clickingAHeadwordChoosesIt() {
    Type("hou");
    panel_->timerDisplayDictionaryBrowserTimer();
    QSignalSpy chosen(panel_, &TDictionaryBrowserPanel::BrowserItemChosen);
    // Row 1 is "housefly". The handler is called directly and reports the current row, so the row
    // has to be set first.
    panel_->listDictionaryBrowser->setCurrentRow(1);
    panel_->listDictionaryBrowserClick();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.front().front().toString(), QStringLiteral("housefly"));
  }

  void withTheBrowserOffTypingStartsNoFill() {
    // Changed after ApplyOptions() with no second call, so the option has to be read when the
    // typing restarts the delay.
    CommonToolOptions.DisplayDictionaryBrowser = false;
    Type("hou");
    QVERIFY(!panel_->timerDisplayDictionaryBrowser->isActive());
  }

  void theHintsFollowTheInterfaceLanguage() {
    QCOMPARE(panel_->buttonDictionaryBrowserLastPage->toolTip(), QStringLiteral("Go To Last Page"));
    SetInterfaceEnglish(false);
    panel_->ApplyHints();
    QCOMPARE(panel_->buttonDictionaryBrowserLastPage->toolTip(),
             QString::fromUtf8("Ir A \xC3\x9Altima P\xC3\xA1gina"));
    QCOMPARE(panel_->listDictionaryBrowser->toolTip(), QStringLiteral("Navegador de Diccionario"));
    // The language is shared and init() doesn't reset it, so it is put back for the tests that
    // follow.
    SetInterfaceEnglish(true);
  }

 private:
  // What the window's change handler does with a typed word.
  void Type(const QString& text) {
    entry_->setEditText(text);
    // Nothing in these tests is connected to the entry's change signal, so the delay has to be
    // restarted by hand.
    panel_->RestartDelay();
  }
  // Stops at the end of a shorter list, so a comparison fails on the difference instead of reading
  // a missing row. Callers that take front() need at least one row.
  QStringList Items(int count) const {
    QStringList items;
    for (int i = 0; i < count && i < panel_->listDictionaryBrowser->count(); ++i) {
      items << panel_->listDictionaryBrowser->item(i)->text();
    }
    return items;
  }

  QTemporaryDir user_;
  // Owns the entry and the panel; the two pointers below only refer to its children.
  std::unique_ptr<QWidget> window_;
  QComboBox* entry_ = nullptr;
  TDictionaryBrowserPanel* panel_ = nullptr;
};

}  // namespace

// Gives other files access to a class local to this one. The caller owns the object.
QObject* NewDictionaryBrowserPanelTest() { return new DictionaryBrowserPanelTest; }

}  // namespace parlino

#include "DictionaryBrowserPanelTest.moc"
