// The conjugator over the fixture dictionary and the real conjugation
// library: the person column on its own, the tables the look-up builds for
// regular, irregular, impersonal, dative and reflexive verbs with the
// Negative, Interrogative and Formal options, and the window with its
// dialogs answered by a stand-in, never shown; then the ways in from the
// dictionary window and the main window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "common/OptionSections.h"
#include "qtxpro/tools/ConjugationTables.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "forms/UiText.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

using Rows = std::array<std::string, 6>;

// Two levels are tested here. The first tests give TConjugationTables this host, which supplies
// the typed text and counts what the tables report back, and compare the rows as Windows-1252
// strings; the later ones build TFormConjugate with StandInDialogs and read its widgets, mostly
// without showing it. Options, direction of translation and interface language are globals that
// tables and windows both read and change, so a test sets them before the look-up or the
// constructor that depends on them. The last tests start from the thesaurus, the dictionary and
// the main window and check which verb the conjugator receives.
class StandInHost : public TWordLookupHost {
 public:
  std::string Entry;
  std::vector<std::string> NotFound;
  TNotFoundAnswer Answer{kNotFoundIgnore, "", false};
  int DirectionChanges = 0;

  std::string EntryText() override { return Entry; }
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string& word) override {
    NotFound.push_back(word);
    return Answer;
  }
  void DirectionChanged() override { ++DirectionChanges; }
  void ProcessMessages() override {}
};

// Holds both directions of the traffic: NotFound, WildcardsOffered, Pages and Legends record what
// the window asked, while OptionsAccepted and Wildcard are the answers it gets.
struct DialogLog {
  QStringList NotFound;
  bool OptionsAccepted = true;
  bool WildcardsOffered = true;
  QString Wildcard;
  QList<int> Pages;
  int Legends = 0;
};

class StandInDialogs : public TConjugatorDialogs {
 public:
  explicit StandInDialogs(DialogLog& log) : log_(log) {}
  TNotFoundAnswer WordNotFound(QWidget*, const QString& word) override {
    log_.NotFound << word;
    return {kNotFoundIgnore, "", false};
  }
  // The wildcard goes back through the reference, whatever the return value says.
  bool SearchOptions(QWidget*, bool wildcards, QString& wildcard) override {
    log_.WildcardsOffered = wildcards;
    wildcard = log_.Wildcard;
    return log_.OptionsAccepted;
  }
  void ConfigurationCenter(QWidget*, uint8_t page) override { log_.Pages << page; }
  void ShowLevelLegend(QWidget*) override { ++log_.Legends; }

 private:
  DialogLog& log_;
};

// The row's text after its person column.
std::string Form(const std::string& row, std::size_t column) { return row.substr(column); }

// The modal window opened by `open`, captured and closed as soon as it runs.
template <typename Window>
QString CaptionOfModal(const std::function<void()>& open, std::string* verb = nullptr,
                       int* tab = nullptr) {
  // Filled by the timer's lambda while open() is still running, so it has to be declared before
  // both. It stays empty if no window of the wanted type was modal.
  QString caption;
  // Queued before open() is called, because open() does not return until the modal window closes.
  // The timer fires inside that window's own event loop, and since open() ends only afterwards,
  // capturing the locals by reference holds.
  QTimer::singleShot(0, [&] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      caption = window->windowTitle();
      // The verb and the tab are read before reject() ends the window's loop.
      if (verb != nullptr) *verb = window->Tables().CurrentVerb();
      if (tab != nullptr) *tab = window->Tables().SelectedTab();
      window->reject();
    }
  });
  open();
  return caption;
}

class ConjugatorTest : public QObject {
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
  // The defaults come first and ApplyRestrictions is switched off on top of them; the other way
  // round the defaults could bring it back. The host is assigned anew, which empties NotFound and
  // sets the direction count to 0.
  void init() {
    tooltest::ResetOptions();
    SetDefaultConjugateOptions(ConjugateOptions);
    ConjugateOptions.ApplyRestrictions = false;
    host_ = StandInHost{};
  }

  // The row counts the persons from 0 (yo) to 5 (ellos), and kind 7 is the dative. The text
  // matters only as empty or not, hence the plain "x" in most rows; prefix is the expected person
  // column with its padding.
  void thePersonColumnFollowsTenseLanguageAndOptions_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("formal");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    // Six blanks, "he" and one blank make nine characters, the usual width of the column: pronouns
    // are set flush right in it.
    QTest::newRow("English indicative") << 2 << true << 0 << 0 << false << false << "sings"
                                        << "      he ";
    // An English question leaves the nine characters blank, whereas the Spanish one below keeps
    // its pronoun and puts the opening mark before it.
    QTest::newRow("English question") << 2 << true << 12 << 0 << false << true << "x"
                                      << "         ";
    // Without a form there is no person either, but the width stays.
    QTest::newRow("empty indicative") << 0 << false << 0 << 0 << false << false << ""
                                      << "         ";
    QTest::newRow("informal") << 1 << false << 0 << 0 << false << false << "x" << "      t\u00fa ";
    // The formal option turns row 4 into "ustedes": one blank, seven letters and one blank, again
    // nine characters.
    QTest::newRow("formal") << 4 << false << 1 << 0 << true << false << "x" << " ustedes ";
    QTest::newRow("Spanish question") << 0 << false << 3 << 0 << false << true << "x"
                                      << "      \u00bfyo ";
    QTest::newRow("dative") << 1 << false << 0 << 7 << false << false << "x" << "      A ti ";
    // The formal option is on as well, but it changes nothing in the first person. The opening
    // mark stands before the "A".
    QTest::newRow("dative question")
        << 0 << false << 0 << 7 << true << true << "x" << "      \u00bfA m\u00ed ";
    // The subjunctive puts its conjunction before the nine-character column, and in a question the
    // opening mark comes before the conjunction.
    QTest::newRow("Spanish subjunctive") << 0 << false << 5 << 0 << false << true << "x"
                                         << "\u00bf(que)       yo ";
    QTest::newRow("dative subjunctive") << 2 << false << 14 << 7 << false << false << "x"
                                        << "(que)       A \u00e9l ";
    QTest::newRow("English subjunctive") << 3 << true << 6 << 0 << false << true << "x"
                                         << "(that)       we ";
    // Not every English subjunctive behaves alike in a question: tense 6 above keeps "(that)" and
    // the pronoun, while tense 15 gives nine blanks.
    QTest::newRow("English perfect subjunctive question")
        << 3 << true << 15 << 0 << false << true << "x" << "         ";
    // Sixteen blanks, as wide as "(that) " with its seven characters plus the usual nine, so an
    // empty row lines up with the filled ones.
    QTest::newRow("empty subjunctive") << 3 << true << 6 << 0 << false << false << ""
                                       << QString(16, ' ');
    // The imperative has no first person, so the prefix is empty even though a text was passed.
    QTest::newRow("imperative first person") << 0 << true << 8 << 0 << false << false << "x"
                                             << "";
    // The imperative column is twelve characters wide: six blanks, "(You)" and one blank.
    // "(Usted)" and "(que Ellos)" below fill the same twelve.
    QTest::newRow("English imperative") << 1 << true << 8 << 0 << false << false << "x"
                                        << "      (You) ";
    QTest::newRow("Spanish formal imperative")
        << 1 << false << 8 << 0 << true << false << "x" << "    (Usted) ";
    QTest::newRow("Spanish imperative") << 5 << false << 8 << 0 << false << false << "x"
                                        << "(que Ellos) ";
  }
  void thePersonColumnFollowsTenseLanguageAndOptions() {
    QFETCH(int, row);
    QFETCH(bool, english);
    QFETCH(int, tense);
    QFETCH(int, kind);
    QFETCH(bool, formal);
    QFETCH(bool, question);
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    // PersonPrefix takes and returns Windows-1252 bytes, so the text is converted on the way in
    // and the result on the way out.
    QCOMPARE(FromCp1252(PersonPrefix(row, english, tense, static_cast<uint8_t>(kind), formal,
                                     question, ToCp1252(text))),
             prefix);
  }

  void theTypeLabelReadsTheTag() {
    // The cases show two parts in the tag. A low part of 0 gives "Regular", while 4 and 21 give
    // "Irregular"; the part from bit 16 up adds the suffix, 3 for impersonal and 4 for defective.
    // The second argument chooses English or Spanish wording.
    QCOMPARE(VerbTypeText(0, true), std::string("Regular"));
    QCOMPARE(VerbTypeText(4, true), std::string("Irregular"));
    QCOMPARE(VerbTypeText(3u << 16, true), std::string("Regular - Impersonal"));
    QCOMPARE(VerbTypeText((4u << 16) | 21, false), std::string("Irregular - Defectivo"));
  }

  void aRegularVerbInPresentIndicative() {
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("conjugate"));
    QCOMPARE(tables.LookupResult(), uint8_t{1});
    QCOMPARE(tables.CurrentTranslation(), std::string("conjugar"));
    // Panel 0 holds the verb looked up and panel 1 its translation, so here English comes first.
    // The rows are copied because they are compared again after the options change.
    const Rows english = tables.Panel(0).Rows;
    QCOMPARE(english[0], std::string("       I conjugate"));
    QCOMPARE(english[2], std::string("      he conjugates"));
    QCOMPARE(english[5], std::string("    they conjugate"));
    const Rows spanish = tables.Panel(1).Rows;
    // The accented letters are single Windows-1252 bytes, so the nine-character person column is
    // also nine bytes wide. "\xFA" is the accented u of "tú".
    const Rows expected = {"      yo conjugo", "      t\xFA conjugas", "      \xE9l conjuga",
                           "nosotros conjugamos", "vosotros conjug\xE1is", "   ellos conjugan"};
    QCOMPARE(spanish, expected);
    QCOMPARE(tables.Panel(0).Type, std::string("Regular"));
    QCOMPARE(tables.Panel(1).Type, std::string("Regular"));
    QVERIFY(!tables.Panel(1).Gerund.empty());
    // "conjugate" is a base form and stands for no particular person, so no row is selected.
    QCOMPARE(tables.SelectedRow(), -1);

    ConjugateOptions.Formal = true;
    // Rebuilds the rows from the current options without looking the verb up again. Only Spanish
    // has formal persons: the English rows stay as they were, while rows 1 and 4 change to "usted"
    // and "ustedes".
    tables.ShowConjugation();
    QCOMPARE(tables.Panel(0).Rows, english);
    QVERIFY(tables.Panel(1).Rows[1].starts_with("   usted "));
    QVERIFY(tables.Panel(1).Rows[4].starts_with(" ustedes "));
    ConjugateOptions.Formal = false;

    ConjugateOptions.Interrogative = true;
    tables.ShowConjugation();
    for (const std::string& row : tables.Panel(0).Rows) QVERIFY(row.starts_with("         "));
    QVERIFY(tables.Panel(1).Rows[0].starts_with("      \xBFyo "));
    QVERIFY(tables.EffectiveInterrogative());

    tables.ChangeTense(kImperativePosition);
    // The Interrogative option is still set, but the imperative has no question form.
    // EffectiveInterrogative tells what applies to the tense shown, not what was chosen.
    QVERIFY(!tables.EffectiveInterrogative());
    // Changing the tense also stores it as the tense to start with.
    QCOMPARE(ConjugateOptions.InitialTense, kImperativePosition);
    for (int panel : {0, 1}) {
      // Row 0 is the first person, which the imperative lacks: it may be empty or hold some text,
      // but no person in brackets.
      QVERIFY2(tables.Panel(panel).Rows[0].empty() ||
                   tables.Panel(panel).Rows[0].find_first_of("(") == std::string::npos,
               tables.Panel(panel).Rows[0].c_str());
    }
    QVERIFY(tables.Panel(0).Rows[1].starts_with("      (You) "));
    // The first translation is the one shown, so there is none before it to move to.
    QVERIFY(!tables.MoveTranslation(-1));
  }

  void anInflectedFormShowsItsTenseAndPerson() {
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("went"));
    QVERIFY(tables.BaseFormsAdded());
    // The base form is brought in for the conjugation, yet the current verb remains the word that
    // was looked up.
    QCOMPARE(tables.CurrentVerb(), std::string("went"));
    QCOMPARE(tables.TensePosition(), 2);
    QCOMPARE(tables.CurrentTranslation(), std::string("ir"));
    const Rows expected = {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"};
    // Skips the nine-byte person column: "      yo fui" becomes "fui", and "nosotros fuimos",
    // whose pronoun fills eight bytes before the blank, becomes "fuimos".
    for (std::size_t i = 0; i < expected.size(); ++i)
      QCOMPARE(Form(tables.Panel(1).Rows[i], 9), expected[i]);
    QCOMPARE(tables.Panel(0).Type, std::string("Irregular"));
    // A past serves every person: no row to point at.
    QCOMPARE(tables.SelectedRow(), -1);
    QVERIFY(tables.LookUpVerb("goes"));
    QCOMPARE(tables.TensePosition(), 0);
    // "goes" fits one person only, so besides moving the tense to the present it selects row 2,
    // the third person singular.
    QCOMPARE(tables.SelectedRow(), 2);
    QCOMPARE(tables.Panel(0).Rows[2], std::string("      he goes"));
  }

  void spanishVerbsWithTheirOwnPersons() {
    // With Spanish as the source language, panel 0 holds the Spanish verb in this test.
    GeneralOptions.EnglishToSpanish = false;
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("llover"));
    for (int panel : {0, 1}) {
      // An impersonal verb has no persons to name, so the column is blank in both languages,
      // though it keeps its nine characters.
      for (const std::string& row : tables.Panel(panel).Rows)
        QVERIFY2(row.starts_with("         "), row.c_str());
    }
    QVERIFY(tables.Panel(0).Type.ends_with(" - Impersonal"));

    QVERIFY(tables.LookUpVerb("gustar"));
    QVERIFY(tables.Panel(0).Rows[0].starts_with("      A m\xED "));
    QVERIFY(tables.Panel(0).Rows[1].starts_with("      A ti "));
    tables.ChangeTense(5);
    // The conjunction goes before the whole dative column, whose padding is kept.
    QVERIFY(tables.Panel(0).Rows[1].starts_with("(que)       A ti "));

    QVERIFY(tables.LookUpVerb("lavarse"));
    std::vector<std::string> captions;
    for (const TConjugationTab& tab : tables.Tabs()) captions.push_back(tab.Caption);
    QVERIFY(captions.size() >= 2);
    // The part-of-speech row has one entry for each tab.
    QCOMPARE(tables.PartOfSpeechRow(9).size(), captions.size());
    TRegistroPalabra first, last;
    QVERIFY(tables.GetMeaningRecord(0, first));
    // Meanings are counted from 0, so the last one is at the number of tabs less one. A reflexive
    // verb lists its own entries first and those of the plain verb after them: lavarse at the
    // start, lavar at the end.
    QVERIFY(tables.GetMeaningRecord(static_cast<int32_t>(captions.size()) - 1, last));
    QCOMPARE(std::string(TextoDePalabra(first)), std::string("lavarse"));
    QCOMPARE(std::string(TextoDePalabra(last)), std::string("lavar"));
  }

  void aWordOfTheOtherLanguageFlipsTheDirection() {
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("hablar"));
    // The look-up changes the global direction itself and tells the host once. Spanish is then the
    // source, so "hablo" is found in panel 0.
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(host_.DirectionChanges, 1);
    QVERIFY(Form(tables.Panel(0).Rows[0], 9) == "hablo");
  }

  // A verb that only the conjugation data lists (with its class) is
  // conjugated by name, whichever language was current; it has no
  // dictionary neighbours to walk to.
  void aVerbOnlyTheConjugationDataListsConjugatesByName() {
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("ensangrentar"));
    QVERIFY(host_.NotFound.empty());
    QCOMPARE(tables.LookupResult(), uint8_t{1});
    QCOMPARE(tables.CurrentVerb(), std::string("ensangrentar"));
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    // Dictionary records are counted from 1, so position 0 says that the verb has none. That is
    // why the window below disables both walking commands.
    QCOMPARE(tables.CurrentVerbPosition(), 0);
    QCOMPARE(Form(tables.Panel(0).Rows[0], 9), std::string("ensangriento"));
    QVERIFY(tables.LookUpVerb("ensangrentarse"));
    QCOMPARE(tables.CurrentVerb(), std::string("ensangrentarse"));

    DialogLog log;
    TFormConjugate window(nullptr, "ensangrentar", std::make_unique<StandInDialogs>(log));
    QVERIFY(log.NotFound.isEmpty());
    QCOMPARE(window.Tables().CurrentVerb(), std::string("ensangrentar"));
    QVERIFY(!window.Action("actionNextVerb")->isEnabled());
    QVERIFY(!window.Action("actionPreviousVerb")->isEnabled());
    // Called directly, since a disabled action would swallow the trigger. The method has to leave
    // the verb alone by itself.
    window.actionNextVerbExecute();
    QCOMPARE(window.Tables().CurrentVerb(), std::string("ensangrentar"));
  }

  void anUnknownWordKeepsTheVerbShown() {
    TConjugationTables tables(host_);
    QVERIFY(tables.LookUpVerb("conjugate"));
    const Rows before = tables.Panel(1).Rows;
    // The look-up returns true although the word is unknown, because the word was dealt with: the
    // host was asked about it. LookupResult tells the two outcomes apart, 1 for a verb found and 2
    // for this one.
    QVERIFY(tables.LookUpVerb("zzzq"));
    QCOMPARE(host_.NotFound, std::vector<std::string>{"zzzq"});
    QCOMPARE(tables.LookupResult(), uint8_t{2});
    QCOMPARE(tables.CurrentVerb(), std::string("conjugate"));
    QCOMPARE(tables.Panel(1).Rows, before);
    // A word handed over beyond the entry's length is cut, not overrun.
    QVERIFY(tables.LookUpVerb(std::string(300, 'q')));
    // Of the 300 letters, the first 50 reach the host.
    QCOMPARE(host_.NotFound.back(), std::string(50, 'q'));
    // Nothing typed and nothing handed over: nothing happens.
    QVERIFY(!tables.LookUpVerb(""));
  }

  void theWindowShowsBothTablesAndFollowsItsCommands() {
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    QVERIFY(window.windowTitle().endsWith("[conjugate]"));
    QCOMPARE(window.listConjugations2->count(), 6);
    QCOMPARE(window.listConjugations2->item(0)->text(), QString("      yo conjugo"));
    QCOMPARE(window.LabelTypeOfVerb1->text(), QString("Regular"));
    QCOMPARE(window.Action("actionInterrogative")->shortcut(), QKeySequence("Ctrl+E"));
    window.Action("actionFormal")->trigger();
    QVERIFY(window.checkFormal->isChecked());
    QCOMPARE(window.listConjugations2->item(1)->text(), QString("   usted conjuga"));
    // Triggered a second time to switch the option off again for the steps that follow.
    window.Action("actionFormal")->trigger();

    window.Action("actionPreviousTense")->trigger();  // wraps to the last tense
    // One step back from tense 0 lands on the last index, kTenseCount - 1.
    QCOMPARE(window.ComboTenses->currentIndex(), kTenseCount - 1);
    window.ComboTenses->setCurrentIndex(kImperativePosition);
    // The question box is tied to the tense: disabled on the imperative and enabled again one
    // tense later.
    QVERIFY(!window.checkInterrogative->isEnabled());
    QCOMPARE(ConjugateOptions.InitialTense, kImperativePosition);
    window.Action("actionNextTense")->trigger();
    QVERIFY(window.checkInterrogative->isEnabled());

    window.WordEntry->setEditText("lavar");
    // An empty answer from the options dialog leaves the entry as it is, while a pattern replaces
    // its text.
    log.Wildcard.clear();
    window.Action("actionSearchOptions")->trigger();
    QCOMPARE(window.WordEntry->currentText(), QString("lavar"));
    log.Wildcard = "*ar";
    window.Action("actionSearchOptions")->trigger();
    QCOMPARE(window.WordEntry->currentText(), QString("*ar"));

    window.WordEntry->setEditText("goes");
    window.actionSearchVerbExecute();
    // A search empties the entry and puts the word at the top of its list, so the word is read
    // from item 0 afterwards.
    QCOMPARE(window.WordEntry->currentText(), QString());
    QCOMPARE(window.WordEntry->itemText(0), QString("goes"));
    QCOMPARE(window.ComboTenses->currentIndex(), 0);
    // The two tables share the row: "goes" is the third person singular, so row 2 is current in
    // both.
    QCOMPARE(window.listConjugations1->currentRow(), 2);
    QCOMPARE(window.listConjugations2->currentRow(), 2);
  }

  void theEntryTakesWordCharactersAndTypedCommands() {
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    // Typed keys reach the box, as the user's typing does.
    QTest::keyClicks(window.WordEntry, "go1*e?s");
    QCOMPARE(window.WordEntry->currentText(), QString("goes"));
    QVERIFY(window.Action("actionSearchVerb")->isEnabled());
    QTest::keyClick(window.WordEntry, Qt::Key_Return);
    QCOMPARE(window.Tables().CurrentVerb(), std::string("goes"));
    QCOMPARE(window.WordEntry->itemText(0), QString("goes"));

    // The command goes from the entry and runs on what is left.
    window.WordEntry->setEditText("goes execute search");
    QCOMPARE(window.Tables().CurrentVerb(), std::string("goes"));
    QCOMPARE(window.WordEntry->currentText(), QString());
    window.WordEntry->setEditText("execute formal");
    QVERIFY(window.checkFormal->isChecked());
    QCOMPARE(window.WordEntry->currentText(), QString());

    // The interface language and its option are set separately, and the window takes them over
    // only when SetCaptions is called. The typed commands below are then the Spanish ones.
    SetInterfaceEnglish(false);
    GeneralOptions.EnglishInterface = false;
    window.SetCaptions();
    window.show();
    window.WordEntry->setEditText("ejecutar tiempo de verbo");
    // This command only moves the focus, so the focus is what gets checked.
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(window.ComboTenses));
    // The command is taken out and walks to the next verb.
    window.WordEntry->setEditText("ejecutar verbo siguiente");
    QCOMPARE(window.WordEntry->currentText(), QString());
    QVERIFY(window.Tables().CurrentVerb() != "goes");
    window.WordEntry->setEditText("ejecutar opciones generales");
    QCOMPARE(log.Pages, QList<int>{4});
    window.hide();
    // The interface language is global to the program, so it is set back for the tests that
    // follow.
    SetInterfaceEnglish(true);
  }

  void theClipboardTakesTheEntryOrAFormWithoutItsMark() {
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    QClipboard* clipboard = QApplication::clipboard();
    window.ComboTenses->setCurrentIndex(5);  // present subjunctive: "(que)" rows
    QVERIFY(window.listConjugations2->item(0)->text().contains("(que)"));
    window.listConjugations2->setCurrentRow(0);
    // Copy takes its text from the widget that has the focus; the current row alone would not
    // decide it.
    window.listConjugations2->setFocus();
    window.Action("actionCopy")->trigger();
    // The row reads "(que)", padding, then "yo conjugue". The mark and the blanks before the
    // pronoun are left out of the copy.
    QCOMPARE(clipboard->text(), QString("yo conjugue"));

    // Cut and Paste work in the entry only.
    window.Action("actionCut")->trigger();
    // The table still has the focus, so Cut must leave the earlier copy on the clipboard.
    QCOMPARE(clipboard->text(), QString("yo conjugue"));
    QLineEdit* edit = window.WordEntry->lineEdit();
    edit->setFocus();
    window.WordEntry->setEditText("lavar");
    edit->selectAll();
    window.Action("actionCut")->trigger();
    QCOMPARE(clipboard->text(), QString("lavar"));
    QCOMPARE(window.WordEntry->currentText(), QString());
    window.Action("actionPaste")->trigger();
    QCOMPARE(window.WordEntry->currentText(), QString("lavar"));
  }

  void barsAccentsAndTheVerbBrowser() {
    // Both options are set before the window is built, since it reads them as it opens.
    ConjugateOptions.StandardToolbar = false;
    CommonToolOptions.DisplayDictionaryBrowser = true;
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    // isHidden() and not isVisible(): the window is not shown, so isVisible() would be false for
    // its children whatever their own state.
    QVERIFY(window.StandardToolbar->isHidden());
    QVERIFY(!window.Action("actionToolbarsStandard")->isChecked());
    window.Action("actionToolbarsStandard")->trigger();
    QVERIFY(!window.StandardToolbar->isHidden());
    QVERIFY(window.SpanishAccentsToolbar->isHidden());
    window.Action("actionToolbarsSpanishAccents")->trigger();
    QVERIFY(!window.SpanishAccentsToolbar->isHidden());
    window.Action("actionInsertMinN")->trigger();
    QCOMPARE(window.WordEntry->currentText(), QString("\u00f1"));

    // The browser lists verbs only, and a chosen one is looked up.
    window.WordEntry->setEditText("b");
    TDictionaryBrowserPanel* browser = window.panelDictionaryBrowser;
    // An edit starts the browser's timer instead of filling the list at once. The next line calls
    // the timer's handler directly rather than waiting for it.
    QVERIFY(browser->timerDisplayDictionaryBrowser->isActive());
    browser->timerDisplayDictionaryBrowserTimer();
    QStringList listed;
    for (int i = 0; i < browser->listDictionaryBrowser->count(); ++i)
      listed << browser->listDictionaryBrowser->item(i)->text();
    // The fixture's "bed" and "boy" begin with the same letter but are not verbs, so they must be
    // missing from the list.
    QVERIFY2(listed.contains("believe") && !listed.contains("bed") && !listed.contains("boy"),
             qPrintable(listed.join(',')));
    browser->listDictionaryBrowser->setCurrentRow(static_cast<int>(listed.indexOf("believe")));
    // The handler works on the current row, so the row is set first. The chosen verb goes into the
    // entry's list just as a typed one does.
    browser->listDictionaryBrowserClick();
    QCOMPARE(window.Tables().CurrentVerb(), std::string("believe"));
    QCOMPARE(window.WordEntry->itemText(0), QString("believe"));
  }

  void itFollowsLanguageAndDirectionChangedElsewhere() {
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    // With nothing changed elsewhere, the call must leave the verb as it is.
    window.SyncWithOtherWindows();
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugate"));
    SetInterfaceEnglish(false);
    GeneralOptions.EnglishInterface = false;
    window.SyncWithOtherWindows();
    QVERIFY(window.windowTitle().startsWith("Conjugador de Verbos"));
    SetInterfaceEnglish(true);
    GeneralOptions.EnglishInterface = true;

    // Another window turned the direction: the shown translation is looked
    // up in the other direction, once.
    GeneralOptions.EnglishToSpanish = false;
    window.SyncWithOtherWindows();
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugar"));
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    // Called again to show that the window remembers the direction it has followed. Otherwise a
    // second call would take the translation once more and return to "conjugate".
    window.SyncWithOtherWindows();
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugar"));
    // The window's own command does both steps itself: it turns the global direction and looks up
    // the translation shown.
    window.Action("actionChangeDirectionOfTranslation")->trigger();
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugate"));
  }

  void speechTakesTheRowTheLabelOrTheVerb() {
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    QVERIFY(!window.Action("actionPronounceVerb1")->isVisible());  // no speech library here
    // With no row selected, the verb of the panel is spoken: 0 for the one looked up, 1 for its
    // translation.
    QCOMPARE(window.SpokenText(0), std::string("conjugate"));
    QCOMPARE(window.SpokenText(1), std::string("conjugar"));
    window.listConjugations2->setCurrentRow(0);
    QCOMPARE(window.SpokenText(1), std::string("yo conjugo"));
    window.show();
    // The mouse click below needs a label that is laid out on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.labelGerund2, Qt::LeftButton);
    // Clicking a label clears the selection in its own table, so that the label and not the old
    // row becomes the text to speak.
    QVERIFY(window.listConjugations2->selectedItems().isEmpty());
    QCOMPARE(window.SpokenText(1), ToCp1252(window.labelGerund2->text()));
    QVERIFY(!window.labelGerund2->text().isEmpty());
    // The other table keeps the row the two share.
    QCOMPARE(window.SpokenText(0), std::string("I conjugate"));
    window.hide();
  }

  void theWindowOpensAtItsPlaceAndKeepsIt() {
    GeneralOptions.Windows = 0;
    // The fields are left, top, right and bottom: 680 less 30 gives the width of 650, and 442 less
    // 40 the height of 402, which the window may exceed.
    ToolWindowPositions.Conjugate = {30, 40, 680, 442};
    DialogLog log;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
    // The stored place with the window's own fixed height, which fits both
    // six-row tables.
    QVERIFY(window.height() >= 402);
    QCOMPARE(window.geometry(), QRect(30, 40, 650, window.height()));
    window.show();
    window.move(61, 73);
    const QRect place = window.geometry();
    // The new place is stored some time after the move, so the check is repeated for up to two
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(ToolWindowPositions.Conjugate.Left, place.left(), 2000);
    TRect stored;
    ReadConjugateWindowPosition(stored);
    QCOMPARE(stored.Top, place.top());
    // The stored right edge is left plus width. QRect::right() would be one less.
    QCOMPARE(stored.Right, place.left() + place.width());
    window.hide();
    ToolWindowPositions.Conjugate = {};
  }

  void theHistoryGoesBackAndOpensOnTheLastVerb() {
    // The history is written to this folder. It is declared before the windows so that it outlives
    // them, and the location is cleared again at the end.
    QTemporaryDir logs;
    FileLocations[FileLocation::Logs] = logs.path().toStdString();
    CommonToolOptions.KeepSearchRecord = true;
    CommonToolOptions.EmptyHistoryOnExit = false;
    DialogLog log;
    {
      TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log));
      QCOMPARE(window.History().LastIndex(), 0);
      // Changing the tense is recorded as a step of its own. The history then holds conjugate in
      // tense 0, conjugate in tense 2 and goes in tense 0, at indexes 0 to 2.
      window.ComboTenses->setCurrentIndex(2);
      window.WordEntry->setEditText("goes");
      window.actionSearchVerbExecute();
      QCOMPARE(window.History().LastIndex(), 2);
      QVERIFY(window.Action("actionBack")->isEnabled());
      QVERIFY(!window.Action("actionForward")->isEnabled());
      // The first step back returns to conjugate in tense 2, the second to the same verb in tense
      // 0. Two steps forward lead to goes again.
      window.Action("actionBack")->trigger();
      QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugate"));
      QCOMPARE(window.ComboTenses->currentIndex(), 2);
      window.Action("actionBack")->trigger();
      QCOMPARE(window.ComboTenses->currentIndex(), 0);
      QCOMPARE(window.History().LastIndex(), 2);  // going back records nothing
      window.Action("actionForward")->trigger();
      window.Action("actionForward")->trigger();
      QCOMPARE(window.Tables().CurrentVerb(), std::string("goes"));
    }
    // With no word handed over, this setting picks the opening verb; 1 takes the last one in the
    // history.
    CommonToolOptions.InitialWordSelection = 1;
    {
      TFormConjugate window(nullptr, {}, std::make_unique<StandInDialogs>(log));
      QCOMPARE(window.Tables().CurrentVerb(), std::string("goes"));
      // Opening on a verb from the history adds no new entry: the last index is still 2.
      QCOMPARE(window.History().LastIndex(), 2);
      window.Action("actionEmptyHistoryFile")->trigger();
      QVERIFY(!window.Action("actionEmptyHistoryFile")->isEnabled());
    }
    // An empty history opens on the default verb.
    TFormConjugate window(nullptr, {}, std::make_unique<StandInDialogs>(log));
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugate"));
    // With the history empty, the setting itself is moved from 1 to 2, besides the default verb
    // being shown.
    QCOMPARE(CommonToolOptions.InitialWordSelection, uint8_t{2});
    FileLocations[FileLocation::Logs].clear();
    CommonToolOptions.KeepSearchRecord = false;
  }

  void aDictionaryWithoutDrawableVerbsOpensOnTheInitialWord() {
    CommonToolOptions.InitialWordSelection = 0;
    CommonToolOptions.InitialWord = "conjugate";
    // Position 1 is an article: no draw can find a verb.
    const int32_t count = ArchivosDiccionario.EnglishRecordCount;
    // The draw picks a position within the record count, so a count of 1 leaves just the article.
    // It is lowered only while the constructor runs, because the opening verb is chosen there, and
    // is put back before the check can return.
    ArchivosDiccionario.EnglishRecordCount = 1;
    DialogLog log;
    TFormConjugate window(nullptr, {}, std::make_unique<StandInDialogs>(log));
    ArchivosDiccionario.EnglishRecordCount = count;
    QCOMPARE(window.Tables().CurrentVerb(), std::string("conjugate"));
  }

  void theThesaurusHandsOverItsWordWhenItIsAVerb() {
    DialogLog log;
    for (const auto& [word, verb] : {std::pair{"believe", "believe"}, {"big", "conjugate"}}) {
      TFormThesaurus thesaurus(nullptr, word);
      // The empty word makes the window turn to its parent. It accepts "believe" from the
      // thesaurus, but "big" is no verb, so it opens on its default. Being declared after its
      // parent, the window is destroyed first.
      TFormConjugate window(&thesaurus, {}, std::make_unique<StandInDialogs>(log));
      QCOMPARE(window.Tables().CurrentVerb(), std::string(verb));
    }
  }

  void theDictionaryAndTheMainWindowOpenTheConjugator() {
    CommonToolOptions.KeepSearchRecord = false;
    TFormDictionary dictionary;
    dictionary.SearchWord("went");
    QAction* command = dictionary.findChild<QAction*>("actionVerbConjugator");
    QVERIFY(command->isVisible() && command->isEnabled());
    QCOMPARE(command->shortcut(), QKeySequence("Ctrl+J"));
    command->trigger();
    // The command opens a window that does not block, so it can be fetched and examined straight
    // away.
    TFormConjugate* opened = ConjugatorWindow();
    QVERIFY(opened != nullptr && opened->parent() == &dictionary);
    QCOMPARE(opened->Tables().CurrentVerb(), std::string("went"));
    QCOMPARE(opened->Tables().SelectedTab(), 0);
    QVERIFY(opened->windowTitle().endsWith("[went]"));

    // From a list of results, the verb is the result selected there.
    dictionary.show();
    // Shortcuts go to the active window, and Ctrl+J is pressed further down.
    QApplication::setActiveWindow(&dictionary);
    // The wildcard yields several results, which puts the search into list mode.
    dictionary.SearchWord("w*");
    QVERIFY(dictionary.Search().ListMode());
    const QList<QListWidgetItem*> found =
        dictionary.SearchResultsList->findItems("write", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // visualItemRect() is relative to the viewport, so the item has to be scrolled into view
    // before its centre can be clicked.
    dictionary.SearchResultsList->scrollToItem(found.front());
    QTest::mouseClick(dictionary.SearchResultsList->viewport(), Qt::LeftButton, {},
                      dictionary.SearchResultsList->visualItemRect(found.front()).center());
    QVERIFY(dictionary.Action("actionVrb")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    // Fetched again, because the pointer from the first opening need not be the window that is
    // open now.
    opened = ConjugatorWindow();
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->Tables().CurrentVerb(), std::string("write"));
    std::string verb;

    TfrPrincipal main;
    TSpellDoubleEditor* editor = main.ActiveEditor();
    QVERIFY(editor != nullptr);
    editor->SourceEdit->setPlainText("They went home.");
    QTextCursor cursor = editor->SourceEdit->textCursor();
    // "They " takes up positions 0 to 4, so "went" starts at 5 and the selection ends at 9, just
    // behind it.
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    editor->SourceEdit->setTextCursor(cursor);
    // Set by hand, so the command takes the word from this pane without the pane having to get the
    // focus.
    editor->ActiveEdit = editor->SourceEdit;
    verb.clear();
    // The main window opens the conjugator through this hook. The replacement runs the real
    // window, has its verb read and the window closed at once, and returns an empty string as the
    // answer.
    main.OpenConjugator = [&](const std::string& word, TToolWordPane) {
      CaptionOfModal<TFormConjugate>([&] { RunConjugatorWindow(&main, word); }, &verb);
      return std::string();
    };
    QAction* tool = main.Action("acToolsOrvaneConjugate");
    QVERIFY(tool->isEnabled());
    tool->trigger();
    QCOMPARE(verb, std::string("went"));
  }

 private:
  QTemporaryDir user_;
  // The tables keep using the host they were built with, so it is a member that outlasts the
  // tables of each test.
  StandInHost host_;
};

}  // namespace

// The returned object has no parent; the caller has to delete it.
QObject* NewConjugatorTest() { return new ConjugatorTest; }

}  // namespace parlino

#include "ConjugatorTest.moc"
