// The options window: what Ok, Cancel and the two resets write, the notice
// to the translator, the pages' controls and the favourite words.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/FavoritesFile.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "ovcc/OptionsWindow.h"
#include "ovcc/tests/CenterTests.h"
#include "platform/Autostart.h"

namespace parlino {
namespace {

using namespace center_test;

// Drives TFormMainCC through its named controls and compares the outcome with the options file,
// the window's records and the notices a listener thread receives. Each test function begins with
// no options file, English texts, fresh choosers and an empty error box. Values a window is to
// show are stored before Open, because the window reads them as it is built; after Ok they are
// read back from the file. The error box is a process-wide setting, so cleanup puts the former one
// back.
class OptionsWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TFormMainCC> Open(const std::vector<std::string>& arguments = {"0", "0", "1"}) {
    // The window is handed the address of a member, which outlives the windows the tests hold as
    // locals. The default arguments mean no owner to tell, page 0 and English.
    auto w = std::make_unique<TFormMainCC>(ParseCenterArguments(arguments), &choosers_);
    w->show();
    return w;
  }
  static void ShowPage(TFormMainCC& w, int code) {
    // The page is changed by making its tree node current, so the window's own reaction to a
    // selection runs as it would for a user.
    w.treeviewOptions->setCurrentItem(w.NodeOfPage(code));
  }

 private slots:
  void init() {
    // Without the speech library unless a test binds one.
    CenterProgram.LoadSpeechLibrary = [](const std::string&) { return false; };
    // Only the options file is removed here. The favourite words live in files of their own, and
    // the test that uses them clears them itself.
    QFile::remove(OptionsFile());
    SetInterfaceEnglish(true);
    // Assigning keeps the object's address and drops the answers and recorded errors of the test
    // before.
    choosers_ = TestChoosers{};
    // The call returns the box that was installed, which cleanup needs.
    previous_ = SetOptionsErrorBox(&box_);
    box_.texts.clear();
  }
  void cleanup() { SetOptionsErrorBox(previous_); }

  void okWithoutChangeRewritesItsSectionsAndKeepsTheRest() {
    Open().reset();  // the first reading stores the user's folders
    // Appends a comment, a section the center does not write, and a [General Options] header with
    // an unknown key. Ok has to carry all of them through its rewrite.
    WriteOptions(ReadOptions() +
                 "; kept by hand\n[Private Notes]\nwho=me\n\n[General Options]\nMy Key=7\n");
    auto w = Open();
    w->buttonOk->click();
    const QByteArray text = ReadOptions();
    for (const char* part : {"; kept by hand\n[Private Notes]\nwho=me\n", "My Key=7",
                             "[QTX General Options]", "[QTX Advanced Options]", "[Verbaro]",
                             "[Dictionary Options]", "[Expression Builder Options]",
                             "[Tapvoro Professional]", "[Text-to-Speech Options]",
                             "[Search Options]", "[Netvarel]"}) {
      // The first part spans three lines, so it also proves that the comment, the section and its
      // key stay together with their plain line ends. The second macro argument names the missing
      // part on failure.
      QVERIFY2(text.contains(part), part);
    }
    QVERIFY(!w->LastNotice);  // started without a window to tell
    QVERIFY(!w->isVisible());
    QVERIFY(box_.texts.empty());
  }

  void okKeepsTheWindowPlacesTheTranslatorSavedMeanwhile() {
    auto w = Open();
    // The change stays in the control until Ok; the records written next therefore still hold the
    // old toolbar value.
    Get<QCheckBox>(w.get(), "checkQTXStandardToolbar")->setChecked(false);
    TQTXGeneralOptions saved;
    TQTXAdvancedOptions advanced;
    ReadQTXOptions(saved, advanced);
    // Written while the window is open, so the window's own copy of the record does not have these
    // places. Ok must take them from the file and the toolbar from the control; writing its whole
    // record as first read would lose 123.
    saved.Left = 123;
    saved.Maximized = true;
    WriteQTXOptions(saved, advanced);
    WriteDictionaryWindowPosition(1, 2, 300, 400);
    w->buttonOk->click();

    // A fresh record, so that the values compared come from the file.
    TQTXGeneralOptions read;
    ReadQTXOptions(read, advanced);
    QCOMPARE(read.Left, 123);
    QVERIFY(read.Maximized);
    QVERIFY(!read.StandardToolbar);
    TRect dictionary;
    ReadDictionaryWindowPosition(dictionary);
    QCOMPARE(dictionary, (TRect{1, 2, 300, 400}));
  }

  void theResetsTakeTheDefaultsOfWhatTheyCover() {
    TGeneralOptions general;
    TFileLocations locations;
    ReadGeneralOptionsAndLocations(general, locations, "");
    general.ShowHints = false;
    // Differs from the default, which the first half below shows to be 3.
    general.Windows = 1;
    WriteGeneralOptions(general, locations, "");
    TSearchOptions search;
    ReadSearchOptions(search);
    search.PartsOfSpeech = 1 << 7;
    WriteSearchOptions(search);
    ReadSearchOptions(search);  // as stored
    WriteNetvarelPaths("/web/source/", "/web/translated/");
    TQTXGeneralOptions qtx;
    TQTXAdvancedOptions advanced;
    ReadQTXOptions(qtx, advanced);
    qtx.StandardToolbar = false;
    // Flipped instead of set, so it differs from the value just read whatever that is.
    qtx.CreateBackupCopy = !qtx.CreateBackupCopy;
    WriteQTXOptions(qtx, advanced);
    TQTXGeneralOptions qtxDefaults;
    SetDefaultQTXGeneralOptions(qtxDefaults);

    {  // All options: the records, not the search options or the folders.
      auto w = Open();
      // The reset changes the window's records and controls; the file follows with Ok, which is
      // why the values are read back after the click.
      w->AllOptionsToDefaults();
      QVERIFY(Get<QCheckBox>(w.get(), "CheckShowHints")->isChecked());
      w->buttonOk->click();
      TGeneralOptions read;
      ReadGeneralOptionsAndLocations(read, locations, "");
      QVERIFY(read.ShowHints);
      QCOMPARE(read.Windows, uint8_t{3});
      TSearchOptions searchRead;
      ReadSearchOptions(searchRead);
      // The search options and the Netvarel folders keep their stored values, since this reset
      // does not cover them.
      QCOMPARE(searchRead.PartsOfSpeech, search.PartsOfSpeech);
      std::string source, translated;
      ReadNetvarelPaths(source, translated);
      QCOMPARE(source, std::string("/web/source/"));
      QCOMPARE(translated, std::string("/web/translated/"));
    }
    // Ok has just stored the defaults, so the altered records are written again for the cases
    // below.
    WriteGeneralOptions(general, locations, "");
    WriteQTXOptions(qtx, advanced);

    // This page: only the groups whose key control lies on the page shown.
    struct Case {
      // Not used for a row that names a child node, hence the -1 there.
      int page;
      const char* parlinoNode;  // a child of "Parlino" instead of a page code
      bool hints, windowsKept, toolbarReset;
    };
    // Page 0 resets the hints and leaves the toolbar alone; page 1 does the reverse. The
    // "Toolbars" node and page 8 hold neither key control, so nothing checked here changes.
    for (const Case& c : {Case{0, nullptr, true, true, false},
                          Case{1, nullptr, false, true, true},
                          Case{-1, "Toolbars", false, true, false},
                          Case{8, nullptr, false, true, false}}) {
      auto w = Open();
      if (c.parlinoNode != nullptr) {
        w->treeviewOptions->setCurrentItem(w->Node(c.parlinoNode, w->Node("Parlino")));
      } else {
        ShowPage(*w, c.page);
      }
      // The records are compared without Ok, so the file keeps the altered values for the next
      // case: after page 0 turns the hints on, page 1 again expects them off.
      w->ResetThisPage();
      QCOMPARE(w->GeneralOptions.ShowHints, c.hints);
      // Windows stays at the stored 1 even on page 0, where the hints go back to their default.
      QCOMPARE(w->GeneralOptions.Windows, uint8_t{1});
      QCOMPARE(w->QTXGeneralOptions.StandardToolbar,
               c.toolbarReset ? qtxDefaults.StandardToolbar : false);
      // Checked along with the toolbar because both belong to one group and have to be reset
      // together.
      QCOMPARE(w->QTXGeneralOptions.CreateBackupCopy,
               c.toolbarReset ? qtxDefaults.CreateBackupCopy : qtx.CreateBackupCopy);
      w->close();
    }
  }

  void cancelWritesNothingAndOkTellsTheTranslator() {
    Open().reset();
    NoticeRecorder translator;
    // The owner is this very process, so the notice reaches the recorder above. The 7 is the
    // window number that has to come back in the notice.
    const std::string token = platform::OwnerToken(::getpid(), 7);
    {
      auto w = Open({token, "0", "1"});
      // Read after the window is open, so that anything opening stores does not count as written
      // by Cancel.
      const QByteArray before = ReadOptions();
      Get<QCheckBox>(w.get(), "CheckShowHints")->setChecked(false);
      w->buttonCancel->click();
      QCOMPARE(ReadOptions(), before);
      QCOMPARE(w->LastNotice, std::optional(platform::NoticeResult::Taken));
      QVERIFY(!w->isVisible());
    }
    {
      auto w = Open({token, "0", "1"});
      w->buttonOk->click();
      QCOMPARE(w->LastNotice, std::optional(platform::NoticeResult::Taken));
    }
    // Notices returns its list by value, so the checks work on a copy and not on what the listener
    // thread fills.
    const std::vector<platform::Notice> notices = translator.Notices();
    QCOMPARE(notices.size(), size_t{2});
    // The notices stand in the order of the clicks: Cancel from the first window, then Ok from the
    // second.
    QCOMPARE(notices[0].Kind, platform::NoticeKind::Cancelled);
    QCOMPARE(notices[1].Kind, platform::NoticeKind::OptionsChanged);
    QCOMPARE(notices[1].Window, int64_t{7});
  }

  void aTranslatorThatNeverAnswersDoesNotHoldOk() {
    // This recorder takes the connection but does not answer, so Ok can only end by its timeout.
    NoticeRecorder silent(false);
    auto w = Open({platform::OwnerToken(::getpid(), 7), "0", "1"});
    QElapsedTimer clock;
    clock.start();
    w->buttonOk->click();
    QCOMPARE(w->LastNotice, std::optional(platform::NoticeResult::TimedOut));
    QCOMPARE(choosers_.errors.size(), size_t{1});
    QVERIFY(choosers_.errors[0].startsWith("The translator that opened the options did not answer"));
    // The 100 ms below the timeout allow for timer inaccuracy. The 2 seconds above it leave room
    // for writing the options and closing, as the clock starts before the click.
    QVERIFY(clock.elapsed() >= platform::kNoticeAnswerTimeoutMs - 100);
    QVERIFY(clock.elapsed() < platform::kNoticeAnswerTimeoutMs + 2000);
    QVERIFY(!w->isVisible());
  }

  void anUnwritableFileShowsOneBoxPerWriterAndOkGoesOn() {
    NoticeRecorder translator;
    auto w = Open({platform::OwnerToken(::getpid(), 7), "0", "1"});
    // The window is already open and has read its options, so only the writing on Ok meets the
    // folder.
    QFile::remove(OptionsFile());
    QVERIFY(QDir().mkpath(OptionsFile()));  // a folder where the file should be
    w->buttonOk->click();
    // Removed before the checks, because a failed QCOMPARE leaves the function at once and the
    // file removal in init cannot delete a folder.
    QDir(OptionsFile()).removeRecursively();
    // One text for each of seven writers that failed; a failure does not keep the next writer from
    // trying, nor the notice from being sent.
    QCOMPARE(box_.texts.size(), size_t{7});
    QCOMPARE(w->LastNotice, std::optional(platform::NoticeResult::Taken));
    QVERIFY(!w->isVisible());
  }

  void storedValuesShowAndComeBack() {
    TCommonToolOptions tools;
    TDictionaryOptions dictionary;
    TThesaurusOptions thesaurus;
    TToolWindowPositions positions;
    TExpressionBuilderOptions builder;
    TConjugateOptions conjugate;
    ReadToolOptions(tools, dictionary, thesaurus, positions, builder, conjugate);
    // A value that none of the four tool buttons stands for. The window must show no choice and
    // give the 0 back unchanged.
    tools.StartupTool = 0;
    tools.InitialWordSelection = 0;
    tools.InitialWord = "casa";
    // Only bit 4 is stored. The button for level 4 stands for bits 4 to 7, so it shows as pressed
    // and comes back as 0xF0.
    builder.Levels = 1 << 4;
    // The list has no entry for 40, so the box shows nothing selected and the number has to
    // survive.
    conjugate.InitialTense = 40;
    WriteAllToolOptions(tools, dictionary, thesaurus, positions, builder, conjugate);
    TQTXGeneralOptions qtx;
    TQTXAdvancedOptions advanced;
    ReadQTXOptions(qtx, advanced);
    qtx.InterfaceOptions.Zoom = "no such zoom";
    WriteQTXOptions(qtx, advanced);
    TTapvoroOptions tapvoro;
    tapvoro.UseCtrl = tapvoro.UseShift = true;
    // Together with both modifiers this is shown as Ctrl+Shift and the left button; choosing the
    // right button below stores 516.
    tapvoro.MouseMessage = 513;
    WriteTapvoroOptions(tapvoro);

    auto w = Open();
    for (const char* name : {"radioInterpretingDictionary", "radioZelmarThesaurus",
                             "radioConjugate", "radioExpressionBuilder"}) {
      QVERIFY2(!Get<QRadioButton>(w.get(), name)->isChecked(), name);
    }
    // A stored selection of 0 is the random word. The word "casa" is still shown in its edit,
    // though it is not in use.
    QVERIFY(Get<QRadioButton>(w.get(), "radioRandomInitialWord")->isChecked());
    QCOMPARE(Get<QLineEdit>(w.get(), "editInitialWord")->text(), QStringLiteral("casa"));
    // An index of -1 means no entry is selected: an unknown zoom is neither added to the list nor
    // replaced by another entry.
    QCOMPARE(Get<QComboBox>(w.get(), "comboZoom")->currentIndex(), -1);
    QCOMPARE(Get<QComboBox>(w.get(), "comboInitialTense")->currentIndex(), -1);
    QVERIFY(Get<QToolButton>(w.get(), "buttonWordLevel4")->isChecked());
    QVERIFY(!Get<QToolButton>(w.get(), "buttonWordLevel1")->isChecked());
    QVERIFY(Get<QRadioButton>(w.get(), "radioCtrlShiftLeftMouseButton")->isChecked());

    Get<QLineEdit>(w.get(), "editInitialWord")->setText("perro");  // typing chooses the word
    QVERIFY(Get<QRadioButton>(w.get(), "radioInitialWord")->isChecked());
    Get<QRadioButton>(w.get(), "radioRightMouseButton")->setChecked(true);
    // Called directly, so the records can be checked without writing the file or closing the
    // window.
    w->ControlsToOptions();
    // Typing a word moved the choice from 0 to 2.
    QCOMPARE(w->ToolsOptions.InitialWordSelection, uint8_t{2});
    QCOMPARE(w->ToolsOptions.StartupTool, uint8_t{0});
    QCOMPARE(w->ExpressionBuilderOptions.Levels, uint16_t{0xF0});  // button 4: members 4 to 7
    // With nothing selected in the box, the record keeps its text. Storing the empty selection
    // would lose a value this window does not know.
    QCOMPARE(w->QTXGeneralOptions.InterfaceOptions.Zoom, std::string("no such zoom"));
    QCOMPARE(w->ConjugateOptions.InitialTense, 40);
    // The right button goes without modifiers, so choosing it must clear both flags.
    QVERIFY(!w->TapvoroOptions.UseCtrl && !w->TapvoroOptions.UseShift);
    QCOMPARE(w->TapvoroOptions.MouseMessage, 516);

    // Counterpart to the unknown zoom: a text the list does have is selected when a new window
    // opens.
    qtx.InterfaceOptions.Zoom = "75%";
    WriteQTXOptions(qtx, advanced);
    auto again = Open();
    QCOMPARE(Get<QComboBox>(again.get(), "comboZoom")->currentText(), QStringLiteral("75%"));
  }

  void withoutTheSpeechLibraryTheVoiceIsShownAndKept() {
    TTextToSpeechOptions speech;
    ReadTextToSpeechOptions(speech);
    speech.Speed = 77;
    // Voice 2 is shown as the child's voice, the one voice button left out of the disabled
    // controls below.
    speech.VoiceIndex = 2;
    WriteTextToSpeechOptions(speech);

    auto w = Open();
    auto* speed = Get<QSpinBox>(w.get(), "editSpeed");
    QCOMPARE(speed->value(), 77);
    QVERIFY(Get<QRadioButton>(w.get(), "radioChild")->isChecked());
    for (const char* name : {"radioAdultMale", "radioElderlyMale", "radioMale", "radioFemale",
                             "editHeadSize", "editVolume", "radioAmerican", "radioBritish",
                             "radioCastilian", "radioMexican"}) {
      // init makes the library fail to load. The voice controls still show the stored values but
      // cannot be changed.
      QVERIFY2(!Get<QWidget>(w.get(), name)->isEnabled(), name);
    }
    ShowPage(*w, 8);  // its key control is disabled: nothing to reset
    w->ResetThisPage();
    // The stored speed survives the reset, and Ok then writes it out again together with the
    // voice.
    QCOMPARE(w->SpeechOptions.Speed, 77);
    w->buttonOk->click();
    const QByteArray text = ReadOptions();
    QVERIFY(text.contains("Voice Index=2\r\n") && text.contains("Speed=77\r\n"));
  }

  void theTreeShowsThePagesInTheWindowsLanguage() {
    // Page 3 with Spanish given as the third argument, while init has set English for the rest of
    // the process.
    auto w = Open({"0", "3", "0"});
    QCOMPARE(w->labelCurrentTopic->text(), QStringLiteral("Diccionario"));
    QCOMPARE(w->treeviewOptions->currentItem(), w->NodeOfPage(3));
    QCOMPARE(w->buttonOk->text(), QStringLiteral("Aceptar"));
    // The list headers follow the options file, not the argument.
    QCOMPARE(Get<QTreeWidget>(w.get(), "listFavoriteWords")->headerItem()->text(0),
             QStringLiteral("Word"));

    QTreeWidgetItem* parlino = w->Node("Parlino");
    QVERIFY(!parlino->isExpanded());
    w->treeviewOptions->setCurrentItem(parlino);
    // Selecting the node is enough to open it; the test does not expand it itself.
    QVERIFY(parlino->isExpanded());
    QCOMPARE(parlino->data(0, Qt::UserRole + 1).toInt(), 0);  // the open folder
    QCOMPARE(w->imageProgramIcon->property("icon").toInt(), 0);
    // Closed from code while the node stays current, so the icon number has to follow the folding
    // and not the selection.
    parlino->setExpanded(false);
    QCOMPARE(parlino->data(0, Qt::UserRole + 1).toInt(), 1);

    auto unknown = Open({"0", "9", "1"});  // a code without a page
    // The window falls back to the General page and does not start without one.
    QCOMPARE(unknown->labelCurrentTopic->text(), QStringLiteral("General"));
  }

  void theFavouriteWordsChangeAtOnce() {
    TGeneralOptions general;
    TFileLocations locations;
    // Read for the locations: the favourites are stored in the user databases folder.
    ReadGeneralOptionsAndLocations(general, locations, "");
    {
      // The block ends this object before the window opens the same files.
      TFavoriteRecordFiles files;
      files.OpenFiles(locations[FileLocation::UserDatabases]);
      // These files are not removed between tests, so words left by an earlier run would spoil the
      // count of 3.
      files.ClearFavorites();
      // The final 1 marks an English word, as the exported line below shows.
      files.AddFavorite("house", "my note", 0, 812, 1);
      files.AddFavorite("casa", "", 0, 40, 0);
      files.AddFavorite("dog", "", 0, 9, 1);
    }
    auto w = Open({"0", "11", "0"});
    auto* list = Get<QTreeWidget>(w.get(), "listFavoriteWords");
    auto* remove = Get<QPushButton>(w.get(), "buttonDeleteSelectedWord");
    auto* comment = Get<QPushButton>(w.get(), "buttonWordComment");
    auto* exportTo = Get<QPushButton>(w.get(), "buttonExportFavoriteWords");
    QCOMPARE(list->topLevelItemCount(), 3);
    // Nothing is selected yet, so there is no word to delete, while the export needs only a list
    // that is not empty.
    QVERIFY(exportTo->isEnabled() && !remove->isEnabled());

    // The list says "No Comment" (the file's language); the Spanish window
    // takes it for a comment of its own.
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(comment->isEnabled());
    choosers_.comment = "una nota";
    // The chooser answers at once with the text set above and records what it was shown; the new
    // comment appears in the list without Ok.
    comment->click();
    QCOMPARE(choosers_.commentShown, QStringLiteral("No Comment"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("una nota"));

    choosers_.exportFile = QDir::temp().filePath("parlino-ovcc-favourites.txt");
    exportTo->click();
    QFile exported(*choosers_.exportFile);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // Fields are parted by two tabs and the line ends in CR LF. The labels are English like the
    // file's language, though the window is Spanish.
    QVERIFY(exported.readAll().startsWith("Word: house\t\tComment: my note\t\tEnglish Word\r\n"));
    exported.remove();

    for (int left = 2; left >= 0; --left) {
      // The top word is selected anew each time, as the one before it has gone; the counts run 2,
      // 1, 0.
      list->setCurrentItem(list->topLevelItem(0));
      remove->click();
      QCOMPARE(list->topLevelItemCount(), left);
    }
    // With the last word gone, neither exporting nor emptying has anything left to work on.
    QVERIFY(!exportTo->isEnabled());
    QVERIFY(!Get<QPushButton>(w.get(), "buttonEmptyFavoriteWordsNow")->isEnabled());
    // Cancel does not bring them back.
    w->buttonCancel->click();
    // A new object reads the files afresh, so -1, the last index of an empty list, shows that the
    // deletions reached the disk.
    TFavoriteRecordFiles files;
    files.OpenFiles(locations[FileLocation::UserDatabases]);
    QCOMPARE(files.LastFavoriteIndex(), -1);
  }

 private:
  TestChoosers choosers_;
  CountingBox box_;
  OptionsErrorBox* previous_ = nullptr;
};

}  // namespace

// Gives other files a test object of the class, which its unnamed namespace hides from them.
QObject* NewOptionsWindowTest() { return new OptionsWindowTest; }

}  // namespace parlino

#include "OptionsWindowTest.moc"
