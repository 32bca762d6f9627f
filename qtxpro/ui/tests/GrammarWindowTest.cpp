/*
 * Drives the grammar window through its panes, tree, palette and actions, and checks the painted
 * text, the word list and the calls that reach the engine. A Bench joins a main window, a
 * FakeEngine and the grammar window; a test scripts the engine if it needs to, calls Open, then
 * clicks or triggers and compares. A script has to be set before Open, because Open starts the
 * grammar and so requests the first analysis. Options outlive a single test, so they are reset
 * before each one.
 */
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <stdexcept>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/GrammarWindow.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "testing/ui/FakePhraseAnalysis.h"

namespace parlino {
namespace {

using testing_ui::FakeEngine;
using Grammar = std::array<uint8_t, 11>;

// A grammar record with the given bytes set to 1 (byte 10 takes `level`).
Grammar G(std::initializer_list<int> bytes, int level = 0) {
  Grammar g{};
  // Indexes must stay within 0 to 10, as operator[] does not check them.
  for (int b : bytes) g[static_cast<std::size_t>(b)] = 1;
  // Written last, so `level` wins over a 10 in the list: G({0}, 1) sets bytes 0 and 10 to 1 and
  // leaves the other nine at 0.
  g[10] = static_cast<uint8_t>(level);
  return g;
}

// Scripts an analysis of `words` (joined by blanks; the translation is the
// same words in capitals) with one grammar record per word.
void Script(prueba::FakePhraseAnalysis& a, const QStringList& words, const std::vector<Grammar>& grammar) {
  // FakeEngine has already filled both texts from the requested phrase when it calls the script,
  // so these assignments replace them and the document's own words no longer matter.
  a.Source = words.join(' ').toStdString();
  a.Translation = words.join(' ').toUpper().toStdString();
  a.Answers["ContarPalabrasDeSesion"] = static_cast<int>(words.size());
  int at = 0;
  for (int i = 0; i < words.size(); ++i) {
    // Spans are inclusive and count UTF-16 units, as QString and the panes do. For "a 🍕 c d" they
    // are 0-0, 2-3, 5-5 and 7-7. The same span serves both languages, so the capitals must be as
    // long as the words.
    const int end = at + static_cast<int>(words[i].size()) - 1;
    a.Positions[i] = TWordPositions{{{at, end}}, {at, end}};
    // A list shorter than `words` leaves the remaining words without a record; an empty list
    // scripts a phrase with no grammar at all.
    if (static_cast<std::size_t>(i) < grammar.size()) a.Grammar[i] = grammar[static_cast<std::size_t>(i)];
    // One step past the inclusive end and one over the blank.
    at = end + 2;
  }
}

QTextCharFormat FormatAt(QTextEdit* pane, int position) {
  QTextCursor c(pane->document());
  // charFormat() describes the character before the cursor, so the cursor goes one place further
  // to read the character at `position`.
  c.setPosition(position + 1);
  return c.charFormat();
}

// Reads the text colour alone; weight and underline need FormatAt.
TColor ColourAt(QTextEdit* pane, int position) {
  return FromQColor(FormatAt(pane, position).foreground().color());
}

// The call must match to the letter, arguments included. Calls pile up in the analysis, so clear
// them first when it matters which action made one. A null analysis counts as not called.
bool Called(const prueba::FakePhraseAnalysis* a, const std::string& call) {
  return a != nullptr && std::find(a->Calls.begin(), a->Calls.end(), call) != a->Calls.end();
}

QStringList Lines(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The position of the n-th word (from 0) of a pane's text.
int WordStart(QTextEdit* pane, const QString& word) {
  // Finds the first occurrence of the text, case-sensitive and also inside a longer word, or -1
  // when it is absent; choose a text that occurs once or whose first place is the one wanted.
  return static_cast<int>(pane->toPlainText().indexOf(word));
}

// Holds what a test needs, in an order that matters: members are destroyed from the last to the
// first, so the grammar window goes while the engine and the main window it was built on still
// exist.
struct Bench {
  TfrPrincipal w;
  FakeEngine engine;
  std::unique_ptr<TfrGramatica> g;
  Bench(const QString& text = "She speaks. They run. We sing.") {
    w.SetEngine(&engine);
    // QFAIL returns from the lambda alone: the test runs on but is recorded as failed, so an
    // unexpected error message cannot pass unnoticed.
    w.ShowError = [](const QString& t) { QFAIL(qPrintable(t)); };
    testing_ui::Edit(w.ActiveEditor()->SourceEdit, text);
  }
  // Opens the window on the document as the grammar command does.
  TfrGramatica& Open() {
    // The phrase tables come first, because the total below is counted from the source table.
    // FraseActual starts at -1, before the first phrase, and is 0 once the grammar has started.
    w.PrepararTablasDeFrases(2);
    w.FraseActual = -1;
    w.TotalDeFrases = CantidadDeFrases(w.ActiveEditor()->SourceTable.get());
    g = std::make_unique<TfrGramatica>(&w);
    g->resize(621, 363);
    g->show();
    (void)QTest::qWaitForWindowExposed(g.get());
    // Started after the window is exposed, so that later clicks find panes that are laid out.
    g->StartGrammar();
    return *g;
  }
  // Both panes belong to the grammar window, so they can be asked for only after Open.
  QTextEdit* Source() { return g->deOracion->SourceEdit; }
  QTextEdit* Target() { return g->deOracion->TranslationEdit; }
  // Null once the engine has ended the analysis; fetch it again after moving to another phrase
  // instead of keeping the pointer.
  prueba::FakePhraseAnalysis* A() { return engine.lastAnalysis; }
  void Click(QTextEdit* pane, int position, Qt::MouseButton button = Qt::LeftButton) {
    QTextCursor c(pane->document());
    c.setPosition(position);
    // The caret rectangle lies on the left edge of the character, in viewport coordinates. One
    // pixel to the right lands on the character at `position` and not on the one before it.
    const QPoint at = pane->cursorRect(c).center() + QPoint(1, 0);
    QTest::mouseClick(pane->viewport(), button, {}, at);
  }
};

// One slot per behaviour, each building its own window. As the class is defined in a .cpp file,
// the generated .moc has to be included at the end, where the class is already complete.
class GrammarWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row. Tests leave options such as
  // EnglishToSpanish changed and rely on it.
  void init() { testing_ui::ResetOptions(); }

  void theWindowStandsAsDesigned() {
    Bench b;
    TfrGramatica& g = b.Open();
    QCOMPARE(g.windowTitle(), QString("Grammar"));
    QVERIFY(g.btAceptar->isDefault());
    QVERIFY(g.lbInformacion->isHidden());
    QCOMPARE(g.FilaDeFlecha(), TfrGramatica::kNoArrow);
    QCOMPARE(static_cast<int>(g.taOpciones->Actions().size()), 3);
    QCOMPARE(g.acGramaticRelativeClause->toolTip(), QString("Shows or hides relative clause"));
    QCOMPARE(g.tvPartesDeOracion->topLevelItemCount(), 2);
    QCOMPARE(g.Node(9)->text(0), QString("Main object"));
    QCOMPARE(g.Node(9)->parent(), g.Node(7));
    QCOMPARE(g.Node(13)->parent(), g.Node(11));
    for (int n = 0; n < TfrGramatica::kNodes; ++n) {
      QCOMPARE(g.NodeImage(n), TfrGramatica::DefaultImages()[static_cast<std::size_t>(n)]);
    }
    QCOMPARE(g.PartColour(0), clBlue);
    QCOMPARE(g.PartColour(15), clTeal);
    QCOMPARE(g.PartColour(16), clGray);
    SetInterfaceEnglish(false);
    // Starting again on the same window has to bring the title, the tree and the tool tips into
    // the new language.
    g.StartGrammar();
    QCOMPARE(g.windowTitle(), QString::fromUtf8("Gramática"));
    QCOMPARE(g.Node(3)->text(0), QString::fromUtf8("Cláusula relativa"));
    QCOMPARE(g.acGramaticNextPhrase->toolTip(), QString("Frase siguiente"));
  }

  // The highest number with a name here is 17; 18, 20, 21 and -1 must give an empty string in
  // place of a name.
  void tenseNamesStayInsideTheirList() {
    QCOMPARE(TfrGramatica::TenseName(1, true), QString("Present Indicative"));
    QCOMPARE(TfrGramatica::TenseName(17, false), QString("Pluscuamperfecto Subjuntivo 2"));
    QCOMPARE(TfrGramatica::TenseName(18, true), QString());
    QCOMPARE(TfrGramatica::TenseName(20, true), QString());
    QCOMPARE(TfrGramatica::TenseName(21, false), QString());
    QCOMPARE(TfrGramatica::TenseName(-1, true), QString());
  }

  // Byte 0 or byte 1 picks the family of colours and the underline, the other bytes refine it.
  // Byte 7 changes what bytes 2 and 4 mean: {0, 2} is navy but {0, 7, 2} is yellow. Byte 5 gives
  // red in either family.
  void eachGrammarRecordPaintsItsPartsColour() {
    struct Row {
      Grammar g;
      TColor colour;
      bool underline;
    };
    // The order counts: rows 0 to 6 are the ones with byte 0, and rows 3 to 6 also have byte 7.
    // The folding checks below address them by index.
    const std::vector<Row> rows = {
        {G({0}), clBlue, false},       {G({0, 2}), clNavy, false},    {G({0, 4}), clLime, false},
        {G({0, 7}), clAqua, false},    {G({0, 7, 5}), clRed, false},  {G({0, 7, 2}), clYellow, false},
        {G({0, 7, 4}), clSilver, false}, {G({1}), clFuchsia, true},   {G({1, 5}), clRed, true},
        {G({1, 2}), clNavy, true},     {G({1, 4}), clLime, true},     {G({1, 7}), clAqua, true},
        {G({1, 7, 5}), clRed, true},   {G({1, 7, 2}), clYellow, true}, {G({1, 7, 4}), clSilver, true},
        {G({1, 6}), clTeal, true},     {G({}), clBlack, false}};
    QStringList words;
    std::vector<Grammar> records;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Two padded digits make every word three characters long, "w00" to "w16", so word i starts
      // at i * 4 in both panes: "w05" at 20.
      words << QString("w%1").arg(i, 2, 10, QChar('0'));
      records.push_back(rows[i].g);
    }
    Bench b("Many words.");
    // `words` and `records` are captured by reference, so they must stay alive while the engine
    // can still call the script.
    b.engine.scriptAnalysis = [&](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      Script(a, words, records);
    };
    TfrGramatica& g = b.Open();
    // Folding a node may change colours, but bold and underline must stay as the row says; they
    // are therefore compared on every call.
    auto check = [&](const std::vector<TColor>& expected) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        for (QTextEdit* pane : {b.Source(), b.Target()}) {
          const int at = static_cast<int>(i) * 4;
          const QTextCharFormat f = FormatAt(pane, at);
          QCOMPARE(FromQColor(f.foreground().color()), expected[i]);
          QCOMPARE(f.fontWeight(), static_cast<int>(QFont::Bold));
          QCOMPARE(f.fontUnderline(), rows[i].underline);
        }
      }
    };
    std::vector<TColor> expected;
    for (const Row& r : rows) expected.push_back(r.colour);
    check(expected);

    // Collapsed, the subject is painted whole in its own colour.
    g.Node(0)->setExpanded(false);
    std::vector<TColor> subject = expected;
    for (std::size_t i = 0; i < 7; ++i) subject[i] = clBlue;
    check(subject);
    g.Node(0)->setExpanded(true);
    check(expected);
    // Folding node 3 affects just the words with bytes 0 and 7. Row 3 is aqua already, so rows 4
    // to 6 are the ones that change.
    g.Node(3)->setExpanded(false);
    std::vector<TColor> relative = expected;
    relative[4] = relative[5] = relative[6] = clAqua;
    check(relative);
  }

  // "man" has the record {1, 2}, which belongs to node 9, so its colour follows that node's image:
  // 8 is navy, 9 is white.
  void choosingColoursAndDefaults() {
    Bench b("One phrase.");
    b.engine.scriptAnalysis = [](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      Script(a, {"the", "dog", "bites", "the", "man"}, {G({0}), G({0, 2}), G({1, 5}), G({1}), G({1, 2})});
    };
    TfrGramatica& g = b.Open();
    const int man = WordStart(b.Source(), "man");
    // No node selected: only a repaint.
    g.tvPartesDeOracion->clearSelection();
    g.tvPartesDeOracion->setCurrentItem(nullptr);
    // With cells of 17 pixels this is the point (59, 76), inside column 3 of row 4, counted from
    // 0. It leaves white selected in the palette, which the direct ccColoresClick call below then
    // applies to node 9.
    QTest::mouseClick(g.ccColores, Qt::LeftButton, {}, QPoint(3 * 17 + 8, 4 * 17 + 8));
    QCOMPARE(g.NodeImage(9), 8);
    QCOMPARE(ColourAt(b.Source(), man), clNavy);
    // "Main object" in white on the light pane.
    g.tvPartesDeOracion->setCurrentItem(g.Node(9));
    g.ccColoresClick();
    QCOMPARE(g.NodeImage(9), 9);
    QCOMPARE(ColourAt(b.Source(), man), clWhite);
    QCOMPARE(ColourAt(b.Target(), man), clWhite);
    // Recolouring one node must leave the words of the other parts alone.
    QCOMPARE(ColourAt(b.Source(), WordStart(b.Source(), "bites")), clRed);
    // A colour outside the sixteen changes nothing.
    g.ccColores->SetSelectedColor(0x123456);
    g.ccColoresClick();
    QCOMPARE(g.NodeImage(9), 9);
    // Shown by hand, so that the button has something to hide.
    g.lbInformacion->show();
    QTest::mouseClick(g.btPredeterminados, Qt::LeftButton);
    QVERIFY(g.lbInformacion->isHidden());
    QCOMPARE(g.NodeImage(9), 8);
    QCOMPARE(ColourAt(b.Source(), man), clNavy);
  }

  void relativeClauseMarksAndClicksAfterThem() {
    Bench b("One phrase.");
    b.engine.scriptAnalysis = [](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      // The level runs 0, 0, 1, 0: "/" is put before "c", where it rises, and "\" before "d",
      // where it falls. Byte 8 puts "|" before the second word.
      Script(a, {"a", QString::fromUtf8("🍕"), "c", "d"}, {G({0}), G({0, 8}), G({0}, 1), G({1})});
    };
    TfrGramatica& g = b.Open();
    g.acGramaticRelativeClause->trigger();
    QCOMPARE(b.Source()->toPlainText(), QString::fromUtf8("a  | 🍕  / c  \\ d"));
    QCOMPARE(b.Target()->toPlainText(), QString::fromUtf8("A  | 🍕  / C  \\ D"));
    // Each mark adds three characters, so "d" stands at 16 in the pane and 7 in the phrase; two
    // places before it is the "\".
    const int d = WordStart(b.Source(), "d");
    QCOMPARE(ColourAt(b.Source(), d), clFuchsia);
    QCOMPARE(ColourAt(b.Source(), d - 2), clBlack);
    // A click on "d" reaches the analysis at its own offset (the pizza counts two).
    b.A()->Calls.clear();
    b.Click(b.Source(), d);
    // 16 less the nine characters of three marks is 7. The second argument is 1 for the source
    // pane and 0 for the translation.
    QVERIFY(Called(b.A(), "ElegirPalabraPorPosicionDeTexto(7, 1)"));
    b.Click(b.Target(), WordStart(b.Target(), "C"));
    // "C" stands at 11 with two marks before it: 11 - 6 = 5.
    QVERIFY(Called(b.A(), "ElegirPalabraPorPosicionDeTexto(5, 0)"));
    // A repaint without reloading keeps the marks and draws them black.
    g.Node(0)->setExpanded(false);
    QCOMPARE(b.Source()->toPlainText(), QString::fromUtf8("a  | 🍕  / c  \\ d"));
    QCOMPARE(ColourAt(b.Source(), WordStart(b.Source(), "/")), clBlack);
    g.acGramaticRelativeClause->trigger();
    QCOMPARE(b.Source()->toPlainText(), QString::fromUtf8("a 🍕 c d"));
  }

  // No grammar records and no verb forms are scripted, so the relative clause action adds no marks
  // and a click on the verb lists labels with nothing after them and no arrow.
  void aSpanishPhraseStaysBlackAndShowsOnlyLabels() {
    GeneralOptions.EnglishToSpanish = false;
    Bench b("Ella habla.");
    b.engine.scriptAnalysis = [](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      Script(a, {"ella", "habla"}, {});
      a.Answers["ObtenerCategoriaDePalabraElegida"] = 9;
      a.Answers["ObtenerPalabraElegida"] = 1;
    };
    TfrGramatica& g = b.Open();
    g.acGramaticRelativeClause->trigger();
    QCOMPARE(b.Source()->toPlainText(), QString("ella habla"));
    QCOMPARE(ColourAt(b.Source(), 6), clBlack);
    b.Click(b.Source(), 6);
    QCOMPARE(Lines(g.lbInformacion),
             QStringList({"Verb", "  Tense: Infinitive", "  Irregular: No", "  Impersonal: No", "  Conjugation ",
                          "    I ", "    You ", "    He/She ", "    We ", "    You ", "    They "}));
    QCOMPARE(g.FilaDeFlecha(), TfrGramatica::kNoArrow);
  }

  void wordInformationOfAVerbInEitherLanguage() {
    Bench b;
    b.engine.scriptAnalysis = [](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      Script(a, {"She", "speaks"}, {G({0, 2}), G({1, 5})});
      a.Translation = "Ella habla";
      // The Spanish text replaces the capitals, so the second word needs its own span: "habla"
      // runs from 5 to 9 in "Ella habla".
      a.Positions[1].Translation = {5, 9};
      a.Answers["ObtenerCategoriaDePalabraElegida"] = 9;
      a.Answers["ObtenerPalabraElegida"] = 1;
      // The key is the word and whether English is asked for. The values are tense, person,
      // irregular, impersonal and the forms, where persons 1 to 6 sit at their own index.
      a.Verbs[{1, true}] = {1, 3, false, false, {"", "speak", "speak", "speaks", "speak", "speak", "speak", ""}};
      a.Verbs[{1, false}] = {1, 3, false, false,
                             {"", "hablo", "hablas", "habla", "hablamos", "habl\xC3\xA1is", "hablan", ""}};
    };
    // The interface is set to the opposite language of the pane clicked, both here and before the
    // second click. The labels must follow the pane, and the interface language must be back in
    // place afterwards.
    SetInterfaceEnglish(false);
    GeneralOptions.EnglishInterface = false;
    TfrGramatica& g = b.Open();
    b.Click(b.Source(), 5);
    QVERIFY(g.lbInformacion->isVisible() || !g.lbInformacion->isHidden());
    QCOMPARE(Lines(g.lbInformacion),
             QStringList({"Verb", "  Tense: Present Indicative", "  Irregular: No", "  Impersonal: No",
                          "  Conjugation ", "    I speak", "    You speak", "    He/She speaks", "    We speak",
                          "    You speak", "    They speak"}));
    // Five heading rows, 0 to 4, precede the persons, so person 3 is at row 4 + 3 = 7.
    QCOMPARE(g.FilaDeFlecha(), 7);
    QVERIFY(!InterfaceIsEnglish());
    SetInterfaceEnglish(true);
    b.Click(b.Target(), 6);
    QCOMPARE(Lines(g.lbInformacion),
             QStringList({"Verbo", "  Tiempo: Presente Indicativo", "  Irregularidad: No", "  Impersonal: No",
                          QString::fromUtf8("  Conjugación "), "    Yo hablo", QString::fromUtf8("    Tú hablas"),
                          QString::fromUtf8("    Él/Ella habla"), "    Nosotros hablamos",
                          QString::fromUtf8("    Vosotros habláis"), "    Ellos/Ellas hablan"}));
    QCOMPARE(g.FilaDeFlecha(), 7);
    QVERIFY2(InterfaceIsEnglish(), "the option is left as it was");
    // The list stands inside the window.
    QVERIFY(g.rect().contains(g.lbInformacion->geometry()));
    QCOMPARE(g.lbInformacion->size(), QSize(110, 200));
    // Hidden by a key in a pane, an action, the tree, OK.
    QTest::keyClick(b.Source(), Qt::Key_Right);
    QVERIFY(g.lbInformacion->isHidden());
    b.Click(b.Source(), 5);
    QVERIFY(!g.lbInformacion->isHidden());
    // A right click must close the list and not open it again for the word under it.
    b.Click(b.Source(), 5, Qt::RightButton);
    QVERIFY(g.lbInformacion->isHidden());
    b.Click(b.Source(), 5);
    g.acGramaticRelativeClause->trigger();
    QVERIFY(g.lbInformacion->isHidden());
    b.Click(b.Source(), 5);
    g.tvPartesDeOracion->setFocus();
    // Sent by hand, because setFocus() delivers no focus event while the window is not the active
    // one.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(g.tvPartesDeOracion, &in);
    QVERIFY(g.lbInformacion->isHidden());
  }

  void wordInformationRows_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("person");
    QTest::addColumn<bool>("impersonal");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("arrow");
    const QStringList head = {"Verb", "  Tense: Imperative", "  Irregular: Yes", "  Impersonal: No", "  Conjugation "};
    // The imperative has no first person, so persons 2 to 6 fill rows 5 to 9 and person 2 gets row
    // 5.
    QTest::newRow("imperative: five persons, the arrow on the person's")
        << 9 << true << 9 << 2 << false
        << (head + QStringList{"    (You) sing", "    (Let him) sing", "    (Let's) sing", "    (You) sing",
                               "    (Let them) sing"})
        << 5;
    QTest::newRow("imperative of the first person: no arrow")
        << 10 << true << 9 << 1 << false
        << (head + QStringList{"    (You) sing", "    (Let him) sing", "    (Let's) sing", "    (You) sing",
                               "    (Let them) sing"})
        << 255;
    // The single line follows the five heading rows, hence row 5 whatever the person.
    QTest::newRow("impersonal: one line with the arrow")
        << 9 << true << 1 << 3 << true
        << QStringList{"Verb", "  Tense: Present Indicative", "  Irregular: Yes", "  Impersonal: Yes",
                       "  Conjugation ", "    It sing"}
        << 5;
    QTest::newRow("an English plural noun") << 7 << true << 0 << 0 << false
                                            << QStringList{"Noun", "  Singular: house", "  Plural: houses"} << 2;
    // The masculine forms are empty and their lines are left out, which puts the feminine plural
    // at row 2.
    QTest::newRow("a Spanish noun without a masculine pair")
        << 7 << false << 0 << 0 << false
        << QStringList{"Sustantivo", "  Fem. singular: casa", "  Fem. plural: casas"} << 2;
    QTest::newRow("any other category") << 0 << true << 0 << 0 << false << QStringList() << 255;
  }
  void wordInformationRows() {
    QFETCH(int, category);
    QFETCH(bool, english);
    QFETCH(int, tense);
    QFETCH(int, person);
    QFETCH(bool, impersonal);
    QFETCH(QStringList, lines);
    QFETCH(int, arrow);
    Bench b;
    b.engine.scriptAnalysis = [&](prueba::FakePhraseAnalysis& a, const TAnalysisRequest&) {
      Script(a, {"x"}, {});
      a.Answers["ObtenerCategoriaDePalabraElegida"] = category;
      a.Answers["ObtenerPalabraElegida"] = 0;
      TVerbForms v{tense, person, true, impersonal, {}};
      // For tense 9 the filling starts at person 2, leaving the first person empty; other tenses
      // fill 1 to 6.
      for (std::size_t p = tense == 9 ? 2 : 1; p <= 6; ++p) v.Forms[p] = "sing";
      // Replaces the forms just filled: an impersonal verb keeps the third person alone.
      if (impersonal) v.Forms = {"", "", "", "sing", "", "", "", ""};
      a.Verbs[{0, english}] = v;
      // Both languages are scripted for every row, so a noun list in the wrong language would show
      // up as wrong lines.
      a.Nouns[{0, true}] = {0, 2, "house", "", "houses", ""};
      a.Nouns[{0, false}] = {2, 2, "", "casa", "", "casas"};
    };
    TfrGramatica& g = b.Open();
    // Called directly, without a click; the result tells whether there is anything to show, which
    // is false for category 0.
    QCOMPARE(g.BuildWordInformation(english), !lines.isEmpty());
    QCOMPARE(Lines(g.lbInformacion), lines);
    QCOMPARE(g.FilaDeFlecha(), arrow);
  }

  // Runs without a script, so FakeEngine builds each analysis from the requested phrase and the
  // requests show which phrases were asked for, without their full stops.
  void navigationOverThreePhrases() {
    Bench b;
    const QString document = b.w.ActiveEditor()->SourceEdit->toPlainText();
    TfrGramatica& g = b.Open();
    QCOMPARE(b.w.FraseActual, 0);
    QCOMPARE(b.engine.requests.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(b.engine.requests[0].Phrase), QString("She speaks"));
    QVERIFY(b.engine.requests[0].Translate);
    QVERIFY(!b.engine.requests[0].DisplayUserWordsFirst);
    QCOMPARE(b.Source()->toPlainText(), QString("She speaks"));
    QVERIFY(!g.acGramaticPreviousPhrase->isEnabled());
    QVERIFY(g.acGramaticNextPhrase->isEnabled());
    QCOMPARE(b.engine.contextCalls, (std::vector<std::string>{"reset"}));
    g.acGramaticNextPhrase->trigger();
    g.acGramaticNextPhrase->trigger();
    QCOMPARE(b.w.FraseActual, 2);
    QCOMPARE(QString::fromStdString(b.engine.requests.back().Phrase), QString("We sing"));
    QVERIFY(!g.acGramaticNextPhrase->isEnabled());
    QVERIFY(g.acGramaticPreviousPhrase->isEnabled());
    // Each phrase hands its context on, and one with a closing mark starts afresh.
    QCOMPARE(b.engine.contextCalls,
             (std::vector<std::string>{"reset", "end-keep", "reset", "end-keep", "reset"}));
    g.acGramaticPreviousPhrase->trigger();
    QCOMPARE(b.w.FraseActual, 1);
    QCOMPARE(QString::fromStdString(b.engine.requests.back().Phrase), QString("They run"));
    QVERIFY(g.acGramaticNextPhrase->isEnabled());
    // The selection follows the phrase; the document never changes.
    QCOMPARE(b.w.ActiveEditor()->SourceEdit->textCursor().selectedText(), QString("They run. "));
    QCOMPARE(b.w.ActiveEditor()->SourceEdit->toPlainText(), document);
    g.acGramaticPreviousPhrase->trigger();
    const std::size_t asked = b.engine.requests.size();
    // A disabled action ignores trigger(), so the handler is called directly to reach its own
    // check for the first phrase.
    g.acGramaticPreviousPhraseExecute();
    QCOMPARE(b.engine.requests.size(), asked);  // nothing before the first phrase
    QTest::mouseClick(g.btAceptar, Qt::LeftButton);
    QCOMPARE(b.engine.contextCalls.back(), std::string("end-keep"));
    // OK must end the analysis through the engine: the window lets go of it and the fake forgets
    // its pointer.
    QVERIFY(g.Analysis() == nullptr);
    QVERIFY(b.engine.lastAnalysis == nullptr);
  }

  void aPhraseThatFailsLeavesNoAnalysis() {
    Bench b;
    b.engine.scriptAnalysis = [](prueba::FakePhraseAnalysis& a, const TAnalysisRequest& r) {
      // Thrown after the engine has recorded the request, so the failed phrase still counts in
      // `requests`.
      if (r.Phrase == "They run") throw std::runtime_error("no analysis");
      Script(a, QString::fromStdString(r.Phrase).split(' '), {G({0}), G({1, 5})});
    };
    TfrGramatica& g = b.Open();
    g.acGramaticNextPhrase->trigger();
    QVERIFY(g.Analysis() == nullptr);
    // The window stays on the phrase that failed and keeps its tool bar enabled, so the user can
    // move on from it.
    QCOMPARE(b.w.FraseActual, 1);
    QVERIFY(g.tbHerramientas->isEnabled());
    // With no analysis held, a click must be harmless and open no list.
    b.Click(b.Source(), 1);
    QVERIFY(g.lbInformacion->isHidden());
    g.acGramaticNextPhrase->trigger();
    QVERIFY(g.Analysis() != nullptr);
    QCOMPARE(b.Source()->toPlainText(), QString("We sing"));
    // A second start ends the analysis still held.
    g.StartGrammar();
    // Three phrases, the failed one among them, and the second start.
    QCOMPARE(b.engine.requests.size(), std::size_t{4});
  }

  void theGrammarCommandOpensOnThePhraseAtTheCaret() {
    Bench b("Alpha one. Beta two. Gamma three.");
    QTXGeneralOptions.AllowBackgroundSave = true;
    b.w.acTranslationAutomaticallyExecute();
    QTextCursor c = b.w.ActiveEditor()->SourceEdit->textCursor();
    // "Gamma" starts at 21, so 23 lies inside the third phrase, index 2.
    c.setPosition(23);
    b.w.ActiveEditor()->SourceEdit->setTextCursor(c);
    // Live spelling and the autosave timer are on beforehand, so the checks at the end can tell
    // that the command leaves them on.
    b.w.ActiveEditor()->SetAddictLiveSpelling(true);
    b.w.tmAutoGuardado.start();
    int shown = 0;
    // Takes the place of running the window, so the state can be checked while the command is
    // still in progress: the phrase is analysed already and live spelling is off.
    b.w.RunGrammarWindow = [&](TfrGramatica& window) {
      ++shown;
      QCOMPARE(b.w.FraseActual, 2);
      QCOMPARE(window.Analysis()->SourceText(), std::string("Gamma three"));
      QVERIFY(!b.w.ActiveEditor()->AddictLiveSpelling());
      QVERIFY(!b.w.Traduciendo);
    };
    b.w.acTranslationGramaticExecute();
    // Without this count, the checks in the lambda would pass silently if the command never ran
    // the window.
    QCOMPARE(shown, 1);
    QCOMPARE(QString::fromStdString(b.engine.requests.at(0).Phrase), QString("Gamma three"));
    QVERIFY(b.w.ActiveEditor()->AddictLiveSpelling());
    QVERIFY(!b.w.Traduciendo);
    QVERIFY(b.w.tmAutoGuardado.isActive());
    QVERIFY2(b.engine.lastAnalysis == nullptr, "the window's analysis ends with it");
  }
};

}  // namespace

// The class is local to this file, so this function is the way to create it from elsewhere; the
// object has no parent and belongs to the caller.
QObject* NewGrammarWindowTest() { return new GrammarWindowTest; }

}  // namespace parlino

#include "GrammarWindowTest.moc"
