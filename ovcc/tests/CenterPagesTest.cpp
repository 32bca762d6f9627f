// The pages that act through the speech engine, the options file's
// [Installation] flags, the desktop and the user's spelling lists: the
// voice presets against a recording engine (voice v answers 10 v + p for
// parameter p, v mod 2 for the gender), the technical dictionaries, the
// mailing-list link, the default font, the spelling lists and the autostart
// box that the window never applies.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/MakerPages.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "ovcc/OptionsWindow.h"
#include "ovcc/tests/CenterTests.h"
#include "platform/Autostart.h"
#include "qtxpro/base/ECI_Interface.h"

namespace parlino {
namespace {

using namespace center_test;

// Drives the real options window through its widgets and checks what comes out: control values,
// the working copies, the options file's text, drawn pixels and the log of engine calls. The plain
// functions below take the place of the speech library and write each call into the shared list
// `calls`, which the tests clear just before the action they measure. `init` puts them behind
// CenterProgram's load hook before a window exists, because the window loads the library as it
// opens. A test stores its options first, then opens a window, acts on it and reads the results.
std::vector<std::string> calls;
// Only the address matters: it serves both as the instance handle `New` returns and as the library
// handle.
int engineInstance = 0;
// Set by a test to make `New` fail although the library itself counts as loaded.
bool noInstance = false;

// The call is logged before the outcome is decided, so a failed creation still leaves one "new" in
// the list.
ECIHand New() {
  calls.push_back("new");
  return noInstance ? nullptr : &engineInstance;
}
ECIHand Delete(ECIHand) {
  calls.push_back("delete");
  return nullptr;
}
// Results differ for every voice and parameter from 1 up, so a mixed-up read shows in the value:
// voice 3 gives 31 to 37 for parameters 1 to 7, voice 4 gives 41 to 47.
int32_t GetVoiceParam(ECIHand, int32_t voice, int32_t p) {
  calls.push_back("get " + std::to_string(voice) + " " + std::to_string(p));
  return p == 0 ? voice % 2 : 10 * voice + p;
}
// Only logs, with the value last; a later GetVoiceParam does not see what was set here.
int32_t SetVoiceParam(ECIHand, int32_t voice, int32_t p, int32_t v) {
  calls.push_back("set " + std::to_string(voice) + " " + std::to_string(p) + " " +
                  std::to_string(v));
  return 0;
}
bool AddText(ECIHand, const char* text) {
  calls.push_back(std::string("text ") + text);
  return true;
}
bool Synthesize(ECIHand) {
  calls.push_back("synthesize");
  return true;
}
bool Synchronize(ECIHand) {
  calls.push_back("synchronize");
  return true;
}

// Looks at the log since the last `calls.clear()`, so clear it first when only one action is
// meant.
bool Spoke() { return std::find(calls.begin(), calls.end(), "synthesize") != calls.end(); }

// Some pixel of `image` inside `area` is exactly `colour`.
bool Shows(const QImage& image, const QRect& area, QColor colour) {
  // QRect's bottom and right are the last row and column inside the area, hence `<=`. An empty
  // area has bottom above top and gives false.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Comparing rgb() leaves alpha out and ignores how each QColor stores its components.
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
    }
  }
  return false;
}

// Qt Test runs each private slot as a test, with `init` before and `cleanup` after it. The helpers
// stand above the slots section so that they are not taken for tests.
class CenterPagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TFormMainCC> Open(const std::vector<std::string>& arguments = {"0", "0", "1"},
                                    bool show = true) {
    // All three arguments are passed because the language counts only when there are exactly
    // three; the defaults mean no owner, page 0 and English. With `show` false the window stays
    // off screen, where a preset loads its values without speaking.
    auto w = std::make_unique<TFormMainCC>(ParseCenterArguments(arguments), &choosers_);
    if (show) w->show();
    return w;
  }
  // Reads, changes and writes the whole record, so fields the change leaves alone keep their
  // stored values. Call it before Open: the window copies the options when it is created.
  static void StoreSpeech(const std::function<void(TTextToSpeechOptions&)>& change) {
    TTextToSpeechOptions speech;
    ReadTextToSpeechOptions(speech);
    change(speech);
    WriteTextToSpeechOptions(speech);
  }
  // Ends at the equals sign; callers append 0 or 1 for the state they expect.
  static QString Flag(int product) {
    return QStringLiteral("Enabled Dictionary %1=").arg(product);
  }

 private slots:
  // Removes the user's options file and resets the shared log, counters and dialogs, so nothing a
  // former test stored or chose reaches the next one.
  void init() {
    QFile::remove(OptionsFile());
    SetInterfaceEnglish(true);
    choosers_ = TestChoosers{};
    // The setter hands back the box that was installed, which `cleanup` puts back.
    previous_ = SetOptionsErrorBox(&box_);
    box_.texts.clear();
    calls.clear();
    noInstance = false;
    loadedFrom_.clear();
    freed_ = 0;
    // Notes the folder asked for and binds the recording functions. It captures this object, so
    // `cleanup` has to replace it.
    CenterProgram.LoadSpeechLibrary = [this](const std::string& folder) {
      loadedFrom_.push_back(folder);
      SpeechLibrary = TSpeechLibrary{};
      SpeechLibrary.Handle = &engineInstance;
      SpeechLibrary.eciNew = &New;
      SpeechLibrary.eciDelete = &Delete;
      SpeechLibrary.eciGetVoiceParam = &GetVoiceParam;
      SpeechLibrary.eciSetVoiceParam = &SetVoiceParam;
      SpeechLibrary.eciAddText = &AddText;
      SpeechLibrary.eciSynthesize = &Synthesize;
      SpeechLibrary.eciSynchronize = &Synchronize;
      return true;
    };
    // Counts the releases and empties the table, so a freed library no longer looks bound.
    CenterProgram.FreeSpeechLibrary = [this] {
      ++freed_;
      SpeechLibrary = TSpeechLibrary{};
    };
  }
  // A test's windows are locals and are gone by now, so their destructors still reached the hooks
  // set for that test.
  void cleanup() {
    SetOptionsErrorBox(previous_);
    SpeechLibrary = TSpeechLibrary{};
    CenterProgram.LoadSpeechLibrary = [](const std::string&) { return false; };
    CenterProgram.FreeSpeechLibrary = [] {};
  }

  // --- Voice presets ---------------------------------------------------------

  void aPresetClickedOnScreenLoadsSpeaksAndIsSaved() {
    auto w = Open({"0", "8", "1"});
    QCOMPARE(loadedFrom_.size(), size_t{1});
    // Drops whatever opening the window logged; the comparison below is of the click alone.
    calls.clear();
    Get<QRadioButton>(w.get(), "radioChild")->click();

    // The whole conversation in order: the child preset has VoiceIndex 2 and is read from engine
    // voice 3, then copied into voice 0, which speaks the sample. The gender is 3 mod 2 = 1, and
    // parameter 1 becomes "set 0 1 31".
    std::vector<std::string> expected = {"new"};
    for (int p = 0; p <= 7; ++p) expected.push_back("get 3 " + std::to_string(p));
    expected.push_back("set 0 0 1");
    for (int p = 1; p <= 7; ++p) expected.push_back("set 0 " + std::to_string(p) + " " + std::to_string(30 + p));
    for (const char* last : {"text Orvane Software", "synthesize", "synchronize", "delete"}) {
      expected.push_back(last);
    }
    QCOMPARE(calls, expected);
    QVERIFY(Get<QRadioButton>(w.get(), "radioFemale")->isChecked());
    QCOMPARE(Get<QSpinBox>(w.get(), "editHeadSize")->value(), 31);
    QCOMPARE(Get<QSpinBox>(w.get(), "editVolume")->value(), 37);
    QCOMPARE(w->SpeechOptions.VoiceIndex, 2);
    // Whatever the preview does to the page while speaking, it must end with the presets usable
    // and no override cursor left.
    QVERIFY(Get<QGroupBox>(w.get(), "Panel25")->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The values written are the engine's: 36 is parameter 6 of voice 3 and 37 its parameter 7.
    w->buttonOk->click();
    const QByteArray text = ReadOptions();
    for (const char* part : {"[Text-to-Speech Options]", "Voice Index=2\r\n", "Gender=1\r\n",
                             "Head Size=31\r\n", "Speed=36\r\n", "Volume=37\r\n"}) {
      QVERIFY2(text.contains(part), part);
    }
    // Destroying the window must release the library exactly once.
    w.reset();
    QCOMPARE(freed_, 1);
  }

  void eachPresetReadsItsEngineVoice() {
    // radioAdultMale comes last so that it is the checked button when it is clicked again below.
    auto w = Open({"0", "8", "1"});
    // In the page's order: the button, its VoiceIndex.
    const std::pair<const char*, int> kPresets[] = {
        {"radioAdultFemale", 1}, {"radioChild", 2},          {"radioDeepMale", 3},
        {"radioElderlyMale", 7}, {"radioElderlyFemale", 6},  {"radioFastFemale", 5},
        {"radioFastMale", 4},    {"radioAdultMale", 0}};
    for (auto [name, voiceIndex] : kPresets) {
      calls.clear();
      Get<QRadioButton>(w.get(), name)->click();
      // Entry 0 is "new", so entry 1 is the first read. The engine numbers voices from 1:
      // VoiceIndex 7 must ask for "get 8 0".
      QCOMPARE(calls.at(1), "get " + std::to_string(voiceIndex + 1) + " 0");
      QCOMPARE(w->SpeechOptions.VoiceIndex, voiceIndex);
    }
    // The checked preset clicked again: no engine call.
    calls.clear();
    Get<QRadioButton>(w.get(), "radioAdultMale")->click();
    QVERIFY(calls.empty());
  }

  void theStoredVoiceWinsAtCreation() {
    // The engine would answer 41 for this preset's head size (voice 4, parameter 1), so 55 in the
    // edit proves that creation shows the stored value and does not load the preset.
    StoreSpeech([](TTextToSpeechOptions& s) {
      s.VoiceIndex = 3;
      s.HeadSize = 55;
    });
    auto w = Open({"0", "8", "1"});
    QVERIFY(Get<QRadioButton>(w.get(), "radioDeepMale")->isChecked());
    QCOMPARE(Get<QSpinBox>(w.get(), "editHeadSize")->value(), 55);
    QVERIFY(!Spoke());

    // A VoiceIndex of no preset checks none and is written back as it is.
    StoreSpeech([](TTextToSpeechOptions& s) { s.VoiceIndex = 9; });
    auto other = Open({"0", "8", "1"});
    for (QRadioButton* preset : Get<QGroupBox>(other.get(), "Panel25")->findChildren<QRadioButton*>()) {
      QVERIFY2(!preset->isChecked(), qPrintable(preset->objectName()));
    }
    // With no preset checked, collecting the controls has to leave the 9 in the record.
    other->buttonOk->click();
    QVERIFY(ReadOptions().contains("Voice Index=9\r\n"));
  }

  void aPresetReplacesAValueEditedByHand() {
    auto w = Open({"0", "8", "1"});
    calls.clear();
    // Editing a number by hand must not reach the engine; the click that follows replaces the 77
    // with voice 4's 41.
    Get<QSpinBox>(w.get(), "editHeadSize")->setValue(77);
    QVERIFY(calls.empty());
    Get<QRadioButton>(w.get(), "radioDeepMale")->click();
    QCOMPARE(Get<QSpinBox>(w.get(), "editHeadSize")->value(), 41);
  }

  void resettingWithTheWindowOnScreenPreviewsTheDefaultPreset() {
    StoreSpeech([](TTextToSpeechOptions& s) {
      s.VoiceIndex = 2;
      s.AmericanEnglish = false;
    });
    auto w = Open({"0", "8", "1"});
    QVERIFY(Get<QRadioButton>(w.get(), "radioBritish")->isChecked());
    calls.clear();
    w->AllOptionsToDefaults();
    // The preview collected the controls before the filling reached the
    // pronunciation: British stays, and the parameters are the engine's.
    QVERIFY(Get<QRadioButton>(w.get(), "radioAdultMale")->isChecked());
    QVERIFY(Spoke());
    // The default preset is VoiceIndex 0, read as engine voice 1, so the head size below is 10 * 1
    // + 1 = 11, in the edit and in the record alike.
    QCOMPARE(calls.at(1), std::string("get 1 0"));
    QVERIFY(Get<QRadioButton>(w.get(), "radioBritish")->isChecked());
    QVERIFY(!w->SpeechOptions.AmericanEnglish);
    QCOMPARE(Get<QSpinBox>(w.get(), "editHeadSize")->value(), 11);
    QCOMPARE(w->SpeechOptions.HeadSize, 11);
  }

  void anEngineWithoutAnInstanceLoadsNothing() {
    auto w = Open({"0", "8", "1"});
    const int head = Get<QSpinBox>(w.get(), "editHeadSize")->value();
    calls.clear();
    noInstance = true;
    Get<QRadioButton>(w.get(), "radioChild")->click();
    // Without an instance the preview ends after "new": no reads, no sample, and no "delete"
    // because there is nothing to release. The controls keep their values.
    QCOMPARE(calls, std::vector<std::string>{"new"});
    QCOMPARE(Get<QSpinBox>(w.get(), "editHeadSize")->value(), head);
    QVERIFY(Get<QGroupBox>(w.get(), "Panel25")->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void theBundledEngineGivesItsPresetValues() {
    // The real library, loaded from "Text-to-Speech Path" of the all-users
    // file as the program does; not shown, so nothing is spoken.
    CenterProgram.LoadSpeechLibrary = [](const std::string& folder) {
      return BindSpeechLibrary(folder);
    };
    CenterProgram.FreeSpeechLibrary = [] { UnbindSpeechLibrary(); };
    // The path has to be in the all-users file before Open, since the window loads the library
    // from it on creation.
    const QString common = QString::fromStdString(GetCommonAppDataFolder() + "/" +
                                                  kOptionsFolderName + "/" + kOptionsFileName);
    QDir().mkpath(QFileInfo(common).path());
    QFile file(common);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[File Locations]\nText-to-Speech Path=" PARLINO_ECI_FOLDER "\n");
    file.close();

    auto w = Open({"0", "8", "1"}, false);
    QVERIFY(SpeechAvailable());
    ECIHand probe = SpeechLibrary.eciNew();
    // QSKIP leaves the function at once, so the all-users file is removed before it and not only
    // at the end.
    if (probe == nullptr) {
      QFile::remove(common);
      QSKIP("espeak-ng cannot start here: the engine gives no instance");
    }
    std::vector<int> preset;
    // Voice 3 is the one radioChild reads. A separate instance fetches the expected values and is
    // deleted before the click creates the window's own.
    for (int p = 1; p <= 7; ++p) preset.push_back(SpeechLibrary.eciGetVoiceParam(probe, 3, p));
    const int gender = SpeechLibrary.eciGetVoiceParam(probe, 3, 0);
    SpeechLibrary.eciDelete(probe);
    Get<QRadioButton>(w.get(), "radioChild")->click();
    QCOMPARE(Get<QRadioButton>(w.get(), "radioFemale")->isChecked(), gender == 1);
    // Listed in the order of engine parameters 1 to 7, so index p here matches `preset[p]`, which
    // holds parameter p + 1.
    const char* const kEdits[] = {"editHeadSize",    "editPitchBaseLine", "editPitchFluctuation",
                                  "editRoughness",   "editBreathiness",   "editSpeed",
                                  "editVolume"};
    for (int p = 0; p < 7; ++p) QCOMPARE(Get<QSpinBox>(w.get(), kEdits[p])->value(), preset[p]);
    // Destroying the window unbinds the real library; checking here, before `cleanup` empties the
    // table itself, shows that the window did it.
    w.reset();
    QVERIFY(!SpeechAvailable());
    QFile::remove(common);
  }

  // --- Technical dictionaries ------------------------------------------------

  void theListShowsTheSixDictionariesInTheWindowsLanguage() {
    // The user's options file is absent here, and a dictionary without a stored flag counts as
    // enabled.
    for (auto [language, enabled] : {std::pair{"1", "Enabled"}, std::pair{"0", "Habilitado"}}) {
      auto w = Open({"0", "10", language});
      auto* list = Get<QTreeWidget>(w.get(), "listAvailableDictionaries");
      QCOMPARE(list->topLevelItemCount(), 6);
      for (int row = 0; row < 6; ++row) {
        // Rows 0 to 5 are products 17 to 22.
        QCOMPARE(list->topLevelItem(row)->text(0),
                 QString::fromStdString(GetProductName(17 + row)));
        QCOMPARE(list->topLevelItem(row)->text(1), QString::fromUtf8(enabled));
      }
      QVERIFY(!Get<QPushButton>(w.get(), "buttonEnableDisableSelectedDictionary")->isEnabled());
    }
  }

  void theToggleAndTheTwoAllButtonsWriteAtOnce() {
    auto w = Open({"0", "10", "1"});
    auto* list = Get<QTreeWidget>(w.get(), "listAvailableDictionaries");
    auto* toggle = Get<QPushButton>(w.get(), "buttonEnableDisableSelectedDictionary");
    // Row 2 is product 17 + 2 = 19, the flag looked for after the click.
    list->setCurrentItem(list->topLevelItem(2));
    QVERIFY(toggle->isEnabled());
    QCOMPARE(toggle->text(), QStringLiteral("Disable Selected Dictionary"));
    toggle->click();
    QVERIFY(ReadOptions().contains((Flag(19) + "0\r\n").toUtf8()));
    QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("Disabled"));
    // The toggle also drops the selection, so a second click has no dictionary to act on.
    QVERIFY(list->selectedItems().isEmpty());
    // Without a selection the toggle does nothing, whatever it shows.
    toggle->setEnabled(true);
    const QByteArray before = ReadOptions();
    toggle->click();
    QCOMPARE(ReadOptions(), before);

    // Starting without a file shows that the button writes every flag by itself, not just those
    // that changed.
    QFile::remove(OptionsFile());
    Get<QPushButton>(w.get(), "buttonDisableAllInstalledDictionaries")->click();
    w->buttonCancel->click();  // Cancel takes nothing back
    const QByteArray text = ReadOptions();
    // All 50 product flags are written: 17 to 22 get 0, the others 1.
    for (int product = 1; product <= 50; ++product) {
      const bool technical = product >= 17 && product <= 22;
      QVERIFY2(text.contains((Flag(product) + (technical ? "0" : "1") + "\r\n").toUtf8()),
               qPrintable(Flag(product)));
    }
    auto again = Open({"0", "10", "1"});
    Get<QPushButton>(again.get(), "buttonEnableAllInstalledDictionaries")->click();
    QVERIFY(IsDictionaryEnabled(17) && IsDictionaryEnabled(22));
  }

  void theRowsAreDrawnInTheirColours() {
    // Gives one row of each kind: product 18 is row 1 and disabled, row 0 stays enabled, and row 2
    // is selected below.
    WriteOptions("[Installation]\nEnabled Dictionary 18=0\n");
    auto w = Open({"0", "10", "1"});
    w->treeviewOptions->setCurrentItem(w->NodeOfPage(10));
    auto* list = Get<QTreeWidget>(w.get(), "listAvailableDictionaries");
    list->setCurrentItem(list->topLevelItem(2));
    const QImage image = list->viewport()->grab().toImage();
    // The item's rectangle spans all columns, so it is cut with the column's strip. Both are in
    // viewport coordinates, which share their origin with the grabbed image.
    auto cell = [&](int row, int column) {
      return list->visualItemRect(list->topLevelItem(row))
          .intersected(QRect(list->columnViewportPosition(column), 0, list->columnWidth(column),
                             image.height()));
    };
    QVERIFY(Shows(image, cell(0, 1), QColor(0, 128, 0)));
    QVERIFY(!Shows(image, cell(0, 1), QColor(128, 128, 128)));
    QVERIFY(Shows(image, cell(1, 1), QColor(128, 128, 128)));
    QVERIFY(!Shows(image, cell(1, 1), QColor(0, 128, 0)));
    // The cell's corner lies outside the text and so shows the background. On a selected row white
    // on black replaces the state's own colour.
    QCOMPARE(image.pixelColor(cell(2, 0).topLeft()), QColor(Qt::black));
    QVERIFY(Shows(image, cell(2, 0), QColor(Qt::white)));
    QVERIFY(!Shows(image, cell(2, 1), QColor(0, 128, 0)));
  }

  void aFileThatCannotBeWrittenShowsOneBox() {
    // Readable, but on a file system where nothing can be written.
    QFile::remove(OptionsFile());
    QDir().mkpath(QFileInfo(OptionsFile()).path());
    QVERIFY(QFile::link("/proc/version", OptionsFile()));
    auto w = Open({"0", "10", "1"});
    // Only what the click reports is to be counted, not anything shown while the window opened.
    box_.texts.clear();
    Get<QPushButton>(w.get(), "buttonDisableAllInstalledDictionaries")->click();
    // One click tries to write many flags, yet the user must see a single message.
    QCOMPARE(box_.texts.size(), size_t{1});
    auto* list = Get<QTreeWidget>(w.get(), "listAvailableDictionaries");
    for (int row = 0; row < 6; ++row) {
      // After the failed write the rows show the state still in effect, not the one asked for.
      QCOMPARE(list->topLevelItem(row)->text(1), QStringLiteral("Enabled"));
    }
    w->close();
    // Removes the link, not its target, so later tests can write their options file again.
    QFile::remove(OptionsFile());
  }

  // --- Veltrano, the mailing list, the font, the spelling lists ---------------

  void thePluginPageSaysWhyItsButtonsAreOff() {
    auto w = Open({"0", "14", "0"});
    QVERIFY(!Get<QPushButton>(w.get(), "buttonInstallPlugins")->isEnabled());
    QVERIFY(!Get<QPushButton>(w.get(), "buttonUninstallPlugins")->isEnabled());
    QCOMPARE(Get<QLabel>(w.get(), "labelNoPlugins")->text(),
             QStringLiteral("Los plugins para procesadores de palabras no forman parte de este "
                            "sistema en Linux."));
  }

  void theMailingListLinkOpensItsAddress() {
    // A stand-in for xdg-open that notes what it was given.
    QTemporaryDir bin;
    const QString noted = bin.filePath("opened.txt");
    QFile opener(bin.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    // The script writes to a second name and renames it, so the file appears under its final name
    // only when complete. printf adds no line end, which keeps the comparison exact.
    opener.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + ".new' && mv '" + noted +
                  ".new' '" + noted + "'\n")
                     .toUtf8());
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Puts the script's folder first in the search path, ahead of any real xdg-open; the old value
    // is restored after the loop.
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    for (bool english : {true, false}) {
      // A file left from the first language would satisfy the wait below before the second click
      // had any effect.
      QFile::remove(noted);
      auto w = Open({"0", "0", english ? "1" : "0"});
      auto* link = Get<QLabel>(w.get(), "labelMailingListLink");
      const QString address = QString::fromStdString(MakerPageAddress(TMakerPage::MailingList, english));
      QCOMPARE(link->text(), address);
      QVERIFY(link->isEnabled() && link->font().underline());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QTest::mouseClick(link, Qt::LeftButton);
      // The opener runs as its own process, so its result is polled for while events are handled.
      QTRY_VERIFY(QFile::exists(noted));
      QFile got(noted);
      QVERIFY(got.open(QIODevice::ReadOnly));
      QCOMPARE(QString::fromUtf8(got.readAll()), address);
      QVERIFY(choosers_.errors.empty());
    }
    qputenv("PATH", path);
  }

  void theDefaultFontIsTakenAtOnceWithItsColour() {
    auto w = Open({"0", "1", "1"});
    QFont chosen("Arial", 12);
    chosen.setBold(true);
    choosers_.font = TCenterChoosers::FontChoice{chosen, QColor(Qt::blue)};
    Get<QPushButton>(w.get(), "buttonSelectDefaultFont")->click();
    QCOMPARE(w->QTXGeneralOptions.DefaultFontName, std::string("Arial"));
    // The record keeps blue in the high byte and red in the low one: pure blue is 255 * 65536 =
    // 16711680.
    QCOMPARE(w->QTXGeneralOptions.DefaultFontColor, 16711680);
    auto* preview = Get<QLabel>(w.get(), "labelCurrentDefaultFont");
    QVERIFY(preview->font().bold());
    QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Choosing the font changes the working copy and the preview; the file gets it only with Ok.
    QVERIFY(!ReadOptions().contains("Default Font Name=Arial"));
    w->buttonOk->click();
    const QByteArray text = ReadOptions();
    for (const char* part : {"Default Font Name=Arial\r\n", "Default Font Size=12\r\n",
                             "Default Font Style Bold=1\r\n", "Default Font Color=16711680\r\n"}) {
      QVERIFY2(text.contains(part), part);
    }
    // The dialog opens on the stored font and colour.
    auto again = Open({"0", "1", "1"});
    // An empty choice acts as a cancelled dialog. What counts here is the font and colour the
    // dialog was given.
    choosers_.font.reset();
    Get<QPushButton>(again.get(), "buttonSelectDefaultFont")->click();
    QCOMPARE(choosers_.fontShown.family(), QStringLiteral("Arial"));
    QCOMPARE(choosers_.colourShown, QColor(Qt::blue));
  }

  void theSpellingPageCountsTheUsersLists() {
    const std::string lists = GetUserAppDataFolder() + "/" + kOptionsFolderName + "/spelling/";
    std::filesystem::create_directories(lists);
    const std::string words = lists + "es_ES.words";
    {
      // The inner block closes the file, so its three words are on disk before the window counts
      // them.
      QFile file(QString::fromStdString(words));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("casita\nperrito\nParlino\n");
    }
    auto w = Open({"0", "13", "1"});
    const QString text = Get<QLabel>(w.get(), "panelSpellCheckerOptions")->text();
    QVERIFY2(text.contains(QString::fromStdString(words) + " (3)"), qPrintable(text));
    QVERIFY2(text.contains("Autocorrect list: none yet"), qPrintable(text));
    // Removed so that later tests start without word lists.
    std::filesystem::remove_all(lists);
  }

  // --- The window's frame -----------------------------------------------------

  // Only the number's text is read-only: the keyboard's arrows still step it.
  void theMaximumWordsStepsButTakesNoTyping() {
    auto w = Open({"0", "6", "1"});
    w->activateWindow();
    // Keyboard focus goes only to widgets of the active window, which the key clicks below depend
    // on.
    QApplication::setActiveWindow(w.get());
    auto* words = Get<QSpinBox>(w.get(), "editPhraseNumberOfWords");
    words->setValue(2);
    words->setFocus();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    // Keys are sent to whichever widget really holds the focus, as a user's would be. The arrow
    // steps 2 to 3; Backspace and 5 must then change neither the value nor the text.
    QTest::keyClick(focused, Qt::Key_Up);
    QCOMPARE(words->value(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(words->value(), 3);
    QCOMPARE(words->text(), QString("3"));
  }

  void theWindowKeepsOneSizeOnEveryPageAndStandsCentred() {
    auto w = Open();
    const QSize size = w->size();
    for (QTreeWidgetItemIterator it(w->treeviewOptions); *it != nullptr; ++it) {
      // Walks every node of the tree, nested ones included, so a page with larger contents cannot
      // stretch the window unnoticed.
      w->treeviewOptions->setCurrentItem(*it);
      QCOMPARE(w->size(), size);
    }
    // Measured with the window's frame against the screen area left free by panels; two pixels are
    // allowed for rounding of the centres.
    const QPoint middle = w->screen()->availableGeometry().center();
    QVERIFY2((w->frameGeometry().center() - middle).manhattanLength() <= 2,
             qPrintable(QString("%1,%2").arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));
  }

  // --- The autostart box -------------------------------------------------------

  void theWindowNeverAppliesTheAutostartBox() {
    const std::string entry = GetProductName(4);
    // Both states are tried, since a window that wrote the box's state in one direction only would
    // pass with the other.
    for (bool present : {true, false}) {
      if (present) {
        QVERIFY(platform::SetAutostart(entry, "true"));
      } else {
        platform::ClearAutostart(entry);
      }
      auto w = Open({"0", "7", "1"});
      auto* box = Get<QCheckBox>(w.get(), "checkboxLoadWithWindows");
      QCOMPARE(box->isChecked(), present);
      QVERIFY(!box->isEnabled());
      // Resetting the page, collecting the controls through the preview and pressing Ok are each a
      // chance to change the autostart entry; it must come out as it went in.
      w->ResetThisPage();
      w->treeviewOptions->setCurrentItem(w->NodeOfPage(8));
      Get<QRadioButton>(w.get(), "radioChild")->click();  // the preview collects the controls
      QVERIFY(Spoke());
      w->buttonOk->click();
      QCOMPARE(platform::IsAutostartEnabled(entry), present);
    }
  }

 private:
  // The window does not own its choosers, so they are a member here and outlive every window a
  // test opens.
  TestChoosers choosers_;
  CountingBox box_;
  OptionsErrorBox* previous_ = nullptr;
  // One entry for each load request, holding the folder it named.
  std::vector<std::string> loadedFrom_;
  int freed_ = 0;
};

}  // namespace

// The class is local to this source, so this function is how the test program gets at it; the
// caller receives a new object.
QObject* NewCenterPagesTest() { return new CenterPagesTest; }

}  // namespace parlino

#include "CenterPagesTest.moc"
