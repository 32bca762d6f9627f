// The conjugator's verb walk, favourites and printing over the bundled
// dictionary, and the walk's ends over the fixture; the dialogs answered by
// a stand-in, the window never shown.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/ToolConnectionItems.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/WordPrinting.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "forms/UiText.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

struct DialogLog {
  // The words a comment was asked for; the answer handed back is Comment below.
  QStringList Comments;
  QString Comment;
  QString PdfFile;
  int PrintFailures = 0;
};

class StandInDialogs : public TConjugatorDialogs {
 public:
  explicit StandInDialogs(DialogLog& log) : log_(log) {}
  // Answers "ignore" and keeps no record, so a word missing from the dictionary shows up in these
  // tests only through a later comparison.
  TNotFoundAnswer WordNotFound(QWidget*, const QString&) override {
    return {kNotFoundIgnore, "", false};
  }
  QString WordComment(QWidget*, const QString& word) override {
    log_.Comments << word;
    return log_.Comment;
  }
  // Turns whatever printer it is given into a PDF writer and accepts. The path is not checked
  // here, so a bad one comes to light only when the printing starts.
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(log_.PdfFile);
    return true;
  }
  void PrintFailed(QWidget*, const QPrinter&) override { ++log_.PrintFailures; }

 private:
  DialogLog& log_;
};

using tooltest::StandInItems;

// The rows keep the padding of their person column, so they can be compared with the printed
// strings as they stand.
QStringList Rows(const QListWidget* table) {
  QStringList rows;
  for (int i = 0; i < table->count(); ++i) rows << table->item(i)->text();
  return rows;
}

class ConjugatorCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // QVERIFY returns from the function when it fails, so the later steps rest on the dictionary
  // being open. QTemporaryDir::path() has no slash at its end, hence the one added for the
  // favourites.
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_));
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
    FavoritesFiles.OpenFiles(user_.path().toStdString() + "/");
  }
  // Closes in the reverse order of initTestCase.
  void cleanupTestCase() {
    FavoritesFiles.CloseFiles();
    UnbindConjugationLibrary();
    tooltest::CloseDictionary();
  }
  // Qt Test calls this before each test function and again before each data row. The options are
  // globals that a window changes, a chosen tense for instance, so without the reset one test's
  // choices would carry into the next.
  void init() {
    tooltest::ResetOptions();
    SetDefaultConjugateOptions(ConjugateOptions);
    log_ = DialogLog{};
  }

  // Both tables show their six rows, and the accents bar, shown, takes a
  // row of its own instead of covering the first verb's header.
  void theTablesShowSixRowsAndTheAccentsCoverNothing() {
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log_));
    window.show();
    // Sizes and positions are measured below, and they count only once the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int width : {575, 1000}) {
      window.resize(width, window.height());
      for (bool accents : {false, true}) {
        // The action toggles the bar, so it is triggered only when the state differs. The 575 px
        // pass ends with the bar shown; the 1000 px pass therefore starts by hiding it.
        if (window.SpanishAccentsToolbar->isVisible() != accents) {
          window.Action("actionToolbarsSpanishAccents")->trigger();
        }
        // Lets the layout settle after the resize and the toggle before anything is measured.
        QCoreApplication::processEvents();
        for (QListWidget* list : {window.listConjugations1, window.listConjugations2}) {
          QCOMPARE(list->count(), 6);
          // Row 5 is the last one; if its bottom edge lies inside the viewport, the six rows are
          // seen without scrolling.
          QVERIFY2(list->visualItemRect(list->item(5)).bottom() < list->viewport()->height(),
                   qPrintable(QString("%1 px, accents %2").arg(width).arg(accents)));
        }
        if (accents) {
          const QRect bar = window.SpanishAccentsToolbar->geometry();
          // The label's own position is relative to its parent widget, so it is mapped to the
          // window before being compared with the bar.
          const QRect header(window.labelVerbDisplay1->mapTo(&window, QPoint(0, 0)),
                             window.labelVerbDisplay1->size());
          const QRect type(window.LabelTypeOfVerb1->mapTo(&window, QPoint(0, 0)),
                           window.LabelTypeOfVerb1->size());
          QVERIFY(!bar.intersects(header));
          QVERIFY(window.rect().contains(bar));  // every letter in view
          QVERIFY(!bar.intersects(type));
        }
        QVERIFY(window.WordMeanings->isVisible() && window.WordMeanings->height() >= 10);
      }
    }
    // The last pass leaves the bar shown; this hides it again.
    window.Action("actionToolbarsSpanishAccents")->trigger();
  }

  void theWalkStepsToTheNeighbouringVerbs_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    // Nouns, adjectives and the verb's own other entries lie between.
    QTest::newRow("English") << true << "conjugate" << "connect" << "congregate";
    QTest::newRow("Spanish") << false << "conjugar" << "conllevar" << "congregarse";
  }
  // One Next and two Previous steps test both directions: conjugate, connect, back to conjugate,
  // then congregate. The middle step also shows that a walk starts from the verb reached last and
  // not from the one the window opened on.
  void theWalkStepsToTheNeighbouringVerbs() {
    QFETCH(bool, english);
    QFETCH(QString, verb);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    // Set before the window is built, because the constructor already looks the word up.
    GeneralOptions.EnglishToSpanish = english;
    TFormConjugate window(nullptr, ToCp1252(verb), std::make_unique<StandInDialogs>(log_));
    window.Action("actionNextVerb")->trigger();
    QCOMPARE(window.Tables().CurrentVerb(), ToCp1252(next));
    window.Action("actionPreviousVerb")->trigger();
    QCOMPARE(window.Tables().CurrentVerb(), ToCp1252(verb));
    window.Action("actionPreviousVerb")->trigger();
    QCOMPARE(window.Tables().CurrentVerb(), ToCp1252(previous));
    // The walking mark must be down again once a step is done, and the walk must not have turned
    // the direction of translation.
    QVERIFY(!window.Tables().WalkingVerbs);
    QCOMPARE(GeneralOptions.EnglishToSpanish, english);
  }

  void aFavouriteKeepsVerbCommentLanguageAndPosition() {
    // The favourites files are shared by the whole run. They are emptied before the window is
    // built, so the command that empties them must start out disabled.
    FavoritesFiles.ClearFavorites();
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log_));
    QVERIFY(!window.Action("actionEmptyFavoriteWords")->isEnabled());
    log_.Comment = "x";
    window.Action("actionAddCurrentVerbToFavoriteWords")->trigger();
    QCOMPARE(log_.Comments, QStringList{"conjugate"});
    // Favourites are counted from 0, so index 0 means one entry and -1, further down, means none.
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), 0);
    const TFavoriteRecord record = FavoritesFiles.ReadFavorite(0);
    QCOMPARE(record.Word, std::string("conjugate"));
    QCOMPARE(record.Comment, std::string("x"));
    QCOMPARE(record.Language, uint8_t{1});
    // The record keeps the place of the first English entry for the headword, next to the word
    // itself.
    QCOMPARE(record.Position, tooltest::FirstEnglishPosition("conjugate"));
    QVERIFY(window.Action("actionEmptyFavoriteWords")->isEnabled());
    window.Action("actionEmptyFavoriteWords")->trigger();
    QCOMPARE(FavoritesFiles.LastFavoriteIndex(), -1);
    QVERIFY(!window.Action("actionEmptyFavoriteWords")->isEnabled());
  }

  void thePrintoutHoldsBothTablesAndGoesOnOnANewPage() {
    QTemporaryDir folder;
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log_));
    QCOMPARE(window.ComboTenses->currentText(), QString("Present Indicative"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("conjugation.pdf"));
    TPrintPen pen;
    // Called directly with a pen of the test's own, which keeps the strings written and where they
    // went, so the layout can be checked without reading the PDF.
    QVERIFY(window.PrintVerbConjugation(printer, pen));
    const QStringList english = Rows(window.listConjugations1);
    const QStringList spanish = Rows(window.listConjugations2);
    QCOMPARE(english.size(), 6);
    QVERIFY(english.at(2).trimmed() == "he conjugates");
    // The verbs as their labels show them, complement marks included.
    QVERIFY(window.labelVerbDisplay1->text().startsWith("conjugate"));
    QVERIFY(window.labelVerbDisplay2->text().startsWith("conjugar"));
    // The printing order: title, tense and English verb make 5 strings, the English rows 6, the
    // Spanish heading and verb 2 and the Spanish rows 6, so 19 in all.
    QStringList expected{"Verbaro Printed results (Verb Conjugator)", "Conjugation Tense: ",
                         "Present Indicative", "English Verb: ", window.labelVerbDisplay1->text()};
    expected << english << "Spanish Verb: " << window.labelVerbDisplay2->text() << spanish;
    QCOMPARE(pen.Written(), expected);
    // The x of a place serves as the page number, counted from 0: here the last string is still on
    // the first page.
    QCOMPARE(pen.Places().last().x(), 0);

    // A page a few lines high: the rows go on at the top of the next pages.
    printer.setPageSize(QPageSize(QSizeF(100, 40), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    TPrintPen small;
    QVERIFY(window.PrintVerbConjugation(printer, small));
    QCOMPARE(small.Written(), expected);
    const QList<QPoint>& places = small.Places();
    QVERIFY(places.last().x() > 0);
    // Looks for the first string whose page differs from the one before it and checks that it
    // starts at the top. The loop stops there, so later page breaks are not looked at.
    for (qsizetype i = 1; i < places.size(); ++i) {
      if (places[i].x() != places[i - 1].x()) {
        QCOMPARE(places[i].y(), TPrintPen::kTopOfNextPage);
        break;
      }
    }

    // The command prints to the file the set-up chose; a file that cannot
    // be written is reported.
    log_.PdfFile = folder.filePath("command.pdf");
    window.Action("actionPrintVerbConjugation")->trigger();
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty printout.
    QVERIFY(QFileInfo(log_.PdfFile).size() > 0);
    QCOMPARE(log_.PrintFailures, 0);
    // The folders in this path are not created, so the file cannot be opened. The failure count
    // then goes from 0 to 1.
    log_.PdfFile = folder.filePath("missing/folder/command.pdf");
    window.Action("actionPrintVerbConjugation")->trigger();
    QCOMPARE(log_.PrintFailures, 1);
  }

  void theTenseAndToolbarSubmenusAreCheckedAsTheyOpen() {
    TFormConjugate window(nullptr, "conjugate", std::make_unique<StandInDialogs>(log_));
    window.ComboTenses->setCurrentIndex(3);
    QMenu* tenses = window.Action("actionSelectTense")->menu();
    QVERIFY(tenses != nullptr);
    QCOMPARE(tenses->actions().size(), 17);
    // The check marks are set when the menu is about to open. The menu is not popped up here, so
    // the signal is sent by hand.
    emit tenses->aboutToShow();
    for (int i = 0; i < 17; ++i) QCOMPARE(tenses->actions().at(i)->isChecked(), i == 3);
    tenses->actions().at(5)->trigger();
    QCOMPARE(window.ComboTenses->currentIndex(), 5);
    QMenu* toolbars = window.Action("actionToolbars")->menu();
    QVERIFY(toolbars != nullptr);
    QCOMPARE(toolbars->actions().size(), 3);
    // Hidden directly and not through its action, so the check mark can be right only if opening
    // the menu reads the bar's real state.
    window.SearchToolbar->hide();
    emit toolbars->aboutToShow();
    QVERIFY(!window.Action("actionToolbarsSearch")->isChecked());
    QVERIFY(window.Action("actionToolbarsStandard")->isChecked());
  }

  void theConnectedWindowAnswersTheChosenFormCasedLikeTheWord_data() {
    QTest::addColumn<int>("wordCase");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Went") << 0 << "Nosotros fuimos";
    QTest::newRow("WENT") << 1 << "NOSOTROS FUIMOS";
    QTest::newRow("went") << 2 << "nosotros fuimos";
  }
  // "went" opens the window on the past tense, where row 3 of the Spanish table reads "nosotros
  // fuimos". WordCase then shapes the answer: 0 gives a capital first letter, 1 capitals
  // throughout, 2 leaves it in small letters.
  void theConnectedWindowAnswersTheChosenFormCasedLikeTheWord() {
    QFETCH(int, wordCase);
    QFETCH(QString, answer);
    StandInItems items;
    SetToolConnection(&items);
    TFormConjugate window(nullptr, "went", std::make_unique<StandInDialogs>(log_));
    window.show();
    window.SetConnectedWithWord(true);
    window.WordCase = static_cast<uint8_t>(wordCase);
    QVERIFY(window.panelWordConnection->isVisible());
    QCOMPARE(window.buttonReplaceInWord->text(), QString("Replace"));
    window.listConjugations2->setCurrentRow(3);
    // The answer is taken from the table that has the focus, so selecting the row is not enough.
    window.listConjugations2->setFocus();
    QTest::mouseClick(window.buttonReplaceInWord, Qt::LeftButton);
    // The connection points at a local object. It is dropped before the comparisons, since a
    // failing QCOMPARE returns at once and would leave the global pointing at an object that is
    // gone.
    SetToolConnection(nullptr);
    QCOMPARE(FromCp1252(items.Out), answer);
    QCOMPARE(items.Status, std::string("unactive"));
    QVERIFY(!window.isVisible());
  }

  void withoutAChosenFormNothingIsAnswered() {
    StandInItems items;
    SetToolConnection(&items);
    TFormConjugate window(nullptr, "went", std::make_unique<StandInDialogs>(log_));
    window.show();
    window.SetConnectedWithWord(true);
    // The entry has the focus; then a table without a selected row.
    window.WordEntry->setFocus();
    QTest::mouseClick(window.buttonReplaceInWord, Qt::LeftButton);
    QVERIFY(window.isVisible());
    QCOMPARE(items.Out, std::string());
    // The status still reads "untouched": without a chosen form, the click neither answers nor
    // closes the window.
    QCOMPARE(items.Status, std::string("untouched"));
    // QListWidget keeps its current row when the selection is cleared, so the two have to be told
    // apart: a form counts as chosen only when its row is selected.
    window.listConjugations1->clearSelection();
    window.listConjugations1->setFocus();
    QTest::mouseClick(window.buttonReplaceInWord, Qt::LeftButton);
    QVERIFY(window.isVisible());

    // Esc closes the window and leaves the items alone.
    items.Out = "kept";
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(items.Out, std::string("kept"));

    window.show();
    // Unlike Esc, Cancel does write: "kept" is emptied and the status becomes "unactive". The
    // window was shown again first because Esc had hidden it.
    QTest::mouseClick(window.buttonCancel, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(items.Out, std::string());
    QCOMPARE(items.Status, std::string("unactive"));
    SetToolConnection(nullptr);
  }

  // The fixture's first and last verbs: the walk ends there and leaves the
  // verb shown; Next Verb is disabled on the last record of the main file.
  void theWalkEndsAtBothEndsOfTheDictionary() {
    QTemporaryDir user;
    // The dictionary lives in globals, so the bundled one is closed before the fixture takes its
    // place.
    tooltest::CloseDictionary();
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user));
    int32_t first = 0;
    int32_t last = 0;
    // Record positions run from 1 up to and including the count, which leaves 0 free to mean "no
    // verb found yet". Records that cannot be read or are not verbs are passed over; first stays
    // at the first hit while last moves on with each one.
    for (int32_t p = 1; p <= ArchivosDiccionario.EnglishRecordCount; ++p) {
      TRegistroPalabra record;
      TRegistroPalabra* pointer = &record;
      if (!DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, true, p, &pointer) ||
          record.ParteDeLaOracion != PartOfSpeech::Verb)
        continue;
      if (first == 0) first = p;
      last = p;
    }
    QVERIFY(first > 0 && last > first);
    const std::string firstVerb = HeadwordAt(true, first);
    const std::string lastVerb = HeadwordAt(true, last);
    {
      TFormConjugate window(nullptr, firstVerb, std::make_unique<StandInDialogs>(log_));
      window.Action("actionPreviousVerb")->trigger();
      QCOMPARE(window.Tables().CurrentVerb(), firstVerb);
    }
    {
      TFormConjugate window(nullptr, lastVerb, std::make_unique<StandInDialogs>(log_));
      window.Action("actionNextVerb")->trigger();
      QCOMPARE(window.Tables().CurrentVerb(), lastVerb);
      // The walk found no further verb, yet the command stays enabled: it goes by the verb's place
      // in the file, and other records follow this one.
      QVERIFY(window.Action("actionNextVerb")->isEnabled());
      // The same verb as the last record of the main file.
      const int32_t count = ArchivosDiccionario.EnglishRecordCount;
      // Lowering the global count to the verb's own position makes it the last record. The next
      // action is triggered to have the window set its commands anew.
      ArchivosDiccionario.EnglishRecordCount = window.Tables().CurrentVerbPosition();
      window.Action("actionChangeMeaningsLanguage")->trigger();
      const bool disabled = !window.Action("actionNextVerb")->isEnabled();
      // The true count is put back before QVERIFY can return from the test; the result waits in a
      // local until then.
      ArchivosDiccionario.EnglishRecordCount = count;
      QVERIFY(disabled);
      QVERIFY(window.Action("actionPreviousVerb")->isEnabled());
    }
    tooltest::CloseDictionary();
    QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_));
  }

 private:
  QTemporaryDir user_;
  DialogLog log_;
};

}  // namespace

// The class sits in an unnamed namespace, so this function is the way to create it from elsewhere.
// The object gets no parent, so the caller owns it.
QObject* NewConjugatorCommandsTest() { return new ConjugatorCommandsTest; }

}  // namespace parlino

#include "ConjugatorCommandsTest.moc"
