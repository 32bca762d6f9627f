// The dialogs of the dictionary window, driven through their controls
// without being shown: the level legend, the word comment, the word-not-found
// dialog and the search options.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QImage>
#include <QSet>
#include <QtTest>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "platform/Spelling.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/FormLevelLegend.h"
#include "qtxpro/tools/FormSearchOptions.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/SharedSpellers.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// The tests work on forms that are never shown, so what a dialog offers is checked with
// isHidden(), which tells whether a control was hidden itself; isVisible() would be false for each
// control here. The usual path is to set public fields or the global SearchOptions, call Prepare()
// to bring them into the controls, act on the controls, and read back labels, result() or
// SearchOptions.
class ToolDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // A failed check here makes Qt Test skip the test functions, so none of them runs without the
  // fixture dictionary.
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
  }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() { tooltest::ResetOptions(); }
  // Runs even when a check has ended the test early, so a test that turned the interface to
  // Spanish cannot pass that on to the next one.
  void cleanup() { SetInterfaceEnglish(true); }

  void theLegendFollowsTheInterfaceLanguage() {
    // The language is set before the legend is built, because the test makes no later call that
    // would apply the texts again.
    SetInterfaceEnglish(false);
    TFormLevelLegend legend;
    QCOMPARE(legend.listLegend->count(), 9);
    QCOMPARE(legend.listLegend->item(0)->text(),
             QString::fromUtf8("Primera Traducción - Palabra de Uso Diario"));
    // The user role holds the level's code, not its row: row 0 carries 58 and row 8 carries 56.
    // LevelPicture() below takes codes of the same kind.
    QCOMPARE(legend.listLegend->item(0)->data(Qt::UserRole).toInt(), 58);
    QCOMPARE(legend.listLegend->item(8)->data(Qt::UserRole).toInt(), 56);
    QCOMPARE(legend.windowTitle(), QStringLiteral("Leyenda"));
  }

  // Each legend line shows its level's picture: the first translation's
  // framed, the five levels in their own colours.
  void theLegendShowsEachLevelsPicture() {
    TFormLevelLegend legend;
    // Collects the centre pixel of each 16x16 picture, a point that a frame along the border does
    // not touch. The nine lines give only five different colours, so some lines share one.
    QSet<QRgb> colours;
    for (int i = 0; i < legend.listLegend->count(); ++i) {
      const QIcon icon = legend.listLegend->item(i)->icon();
      QVERIFY2(!icon.isNull(), qPrintable(legend.listLegend->item(i)->text()));
      colours.insert(icon.pixmap(16, 16).toImage().pixel(8, 8));
    }
    QCOMPARE(colours.size(), 5);
    // A code that stands for no level gives a null icon, not a default picture.
    QVERIFY(LevelPicture(0).isNull());
    QVERIFY(LevelPicture(-1).isNull());
    const QImage first = LevelPicture(58).pixmap(16, 16).toImage();
    const QImage plain = LevelPicture(52).pixmap(16, 16).toImage();
    // Codes 58 and 52 have the same centre colour but not the same image, so the difference has to
    // lie elsewhere in the picture, as a frame does.
    QCOMPARE(first.pixel(8, 8), plain.pixel(8, 8));
    QVERIFY(first != plain);
  }

  void theCommentIsCutAndNamesItsWord() {
    TFormWordComment comment;
    comment.Word = QString::fromUtf8("casa");
    comment.ApplyTexts();
    QCOMPARE(comment.labelInsertComment->text(), QStringLiteral("Your comment for \"casa\""));
    // Keys are typed one by one, as a user would; of the 300 characters 255 are kept.
    QTest::keyClicks(comment.editWordComment, QString(300, 'x'));
    QCOMPARE(comment.Comment().size(), 255);
    QCOMPARE(comment.Tag, 0);
  }

  void aMisspeltWordOffersSuggestionsThatCanBeSearched() {
    TFormWordNotFound dialog;
    dialog.Word = "hause";
    dialog.Prepare();
    QCOMPARE(dialog.labelMessageDisplay->text(),
             QStringLiteral("The word \"hause\" has not been found."));
    // No suggestion source is set in this test, so the words come from the installed speller.
    // QSKIP leaves the function, so the checks below run only where that speller has something to
    // offer.
    if (dialog.listboxSuggestions->count() == 0) QSKIP("no English Hunspell dictionary installed");
    // They come from the speller the documents are checked with, so its
    // word list is read once in the program, not again for each dialog.
    QVERIFY(SharedSpeller(true) != nullptr && SharedSpeller(true)->WordListLoaded());
    const auto found = dialog.listboxSuggestions->findItems("house", Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QVERIFY(!dialog.buttonSearch->isEnabled());
    // Selecting has to come before the click: the search button is enabled only by a selection,
    // and click() does nothing on a disabled button.
    found.front()->setSelected(true);
    QVERIFY(dialog.buttonSearch->isEnabled());
    dialog.buttonSearch->click();
    QCOMPARE(dialog.result(), kNotFoundSearch);
    QCOMPARE(dialog.SelectedSuggestion(), QStringLiteral("house"));
    // The search language had suggestions of its own, so the dialog did not turn to the other one.
    QVERIFY(!dialog.LanguageChanged);
  }

  void suggestionsComeFromTheOtherLanguageWhenTheSearchLanguageHasNone() {
    TFormWordNotFound dialog;
    dialog.Word = "kasa";
    // Stands in for the spellers and has to be set before Prepare(), which asks it. It has nothing
    // for English and three entries for Spanish; "la casa" is dropped for its space, which leaves
    // "casa" and "caza".
    dialog.SetSuggestionSource([](bool english, const std::string&) {
      return english ? std::vector<std::string>{}
                     : std::vector<std::string>{"casa", "la casa", "caza"};
    });
    dialog.Prepare();
    QVERIFY(dialog.LanguageChanged);
    QCOMPARE(dialog.buttonLanguage->text(), QString::fromUtf8("Spanish"));
    QCOMPARE(dialog.listboxSuggestions->count(), 2);  // never one of two words
    QVERIFY(!dialog.panelSuggestions->isHidden());

    // Neither language has a suggestion here, so the whole panel is hidden. With a wildcard in the
    // word and the search stopped, the message takes its other wording and gains a second
    // sentence, and neither add button can be used.
    TFormWordNotFound none;
    none.Word = "*zzq";
    none.StoppedByUser = true;
    none.SetSuggestionSource([](bool, const std::string&) { return std::vector<std::string>{}; });
    none.Prepare();
    QCOMPARE(none.labelMessageDisplay->text(),
             QStringLiteral("No words were found searching \"*zzq\".  Process was terminated by user."));
    QVERIFY(none.panelSuggestions->isHidden());
    QVERIFY(!none.buttonAddWordNow->isEnabled() && !none.buttonAddWordLater->isEnabled());
    none.buttonIgnore->click();
    QCOMPARE(none.result(), kNotFoundIgnore);
  }

  void aVerbSearchKeepsOnlyVerbSuggestions() {
    TFormWordNotFound dialog;
    dialog.Word = "rum";
    // Set before Prepare(), which filters the list: of "run" and "car" only the first is a verb,
    // so one line is left.
    dialog.VerbMode = true;
    dialog.SetSuggestionSource(
        [](bool, const std::string&) { return std::vector<std::string>{"run", "car"}; });
    dialog.Prepare();
    QCOMPARE(dialog.listboxSuggestions->count(), 1);
    QCOMPARE(dialog.listboxSuggestions->item(0)->text(), QStringLiteral("run"));
  }

  void releasingOneOfAFullGroupKeepsOnlyIt() {
    TFormSearchOptions form;
    form.Prepare();
    // With the whole group down, a click does not release the clicked button but the eight others.
    // The combo boxes follow: only the one of the part still chosen stays in view.
    form.buttonAdv->click();
    for (QToolButton* b : {form.buttonAdj, form.buttonCnj, form.buttonInt, form.buttonPro,
                           form.buttonPre, form.buttonNou, form.buttonArt, form.buttonVrb})
      QVERIFY(!b->isChecked());
    QVERIFY(form.buttonAdv->isChecked());
    QVERIFY(!form.comboAdv->isHidden());
    QVERIFY(form.comboVrb->isHidden() && form.comboNou->isHidden() && form.comboGender->isHidden());

    form.buttonAdv->click();  // the only one: all go down
    QVERIFY(form.buttonVrb->isChecked() && form.buttonInt->isChecked());
    QVERIFY(!form.comboVrb->isHidden() && !form.comboGender->isHidden());
  }

  void levelSelectionsReadAsTheirLevels() {
    // Bit n stands for level n, so 1u << 8 reads as "Selection: 8".
    SearchOptions.WordLevels = 1u << 8;
    SearchOptions.TranslationLevels = (1u << 5) | (1u << 1);
    TFormSearchOptions form;
    form.Prepare();
    QCOMPARE(form.labelSelectedWordLevels->text(), QStringLiteral("Selection: 8"));
    QVERIFY(!form.buttonTranslationLevel[3]->isChecked());  // level 5 without 4
    form.buttonAllWordLevels->click();
    QCOMPARE(form.labelSelectedWordLevels->text(), QStringLiteral("Selection: 1,2,3,4,5,6,7,8"));
    form.buttonOk->click();
    // Levels 5 and 1 went in as 32 + 2 = 34 and only 2 comes back: level 5 without level 4 leaves
    // its button up, and OK stores what the buttons show.
    QCOMPARE(SearchOptions.TranslationLevels, uint16_t{1u << 1});
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

  void subKindsKeepTheirCodes() {
    // Several stored codes can share one line of the combo box, and OK writes the code of the
    // line, not the one that was read. So 2 comes back as 1 and 9 as 8, while 11 keeps its value.
    struct Row {
      int32_t Stored;
      QString Shown;
      int32_t Back;
    };
    for (const Row& row : {Row{2, "Transitive Verbs", 1}, Row{9, "Reflexive Verbs", 8},
                           Row{11, "Intransitive Verbs", 11}}) {
      // Slot 9 of ExtraParts belongs to the verbs, the same number as their bit in PartsOfSpeech;
      // slot 0, checked at the end, belongs to the adjectives.
      SearchOptions.ExtraParts[9] = row.Stored;
      TFormSearchOptions form;
      form.Prepare();
      QCOMPARE(form.comboVrb->currentText(), row.Shown);
      form.buttonOk->click();
      QCOMPARE(SearchOptions.ExtraParts[9], row.Back);
    }
    TFormSearchOptions form;
    form.Prepare();
    form.comboAdj->setCurrentText("Cardinal Numbers");
    form.buttonOk->click();
    QCOMPARE(SearchOptions.ExtraParts[0], 8);
  }

  void theWildcardIsBuiltFromItsThreeParts() {
    struct Row {
      // An empty part leaves its star open on that side: "ab" alone gives "ab*", "c" in the middle
      // gives "*c*". Three empty parts give an empty text, not a lone star.
      QString Start, Contain, Finish, Wildcard;
    };
    for (const Row& row : {Row{"ab", "", "", "ab*"}, Row{"", "c", "", "*c*"}, Row{"", "", "z", "*z"},
                           Row{"a", "b", "c", "a*b*c"}, Row{"", "", "", ""}}) {
      TFormSearchOptions form;
      form.editStartWith->setText(row.Start);
      form.editContain->setText(row.Contain);
      form.editFinishWith->setText(row.Finish);
      // The wildcard is rebuilt while the edits change; neither Prepare() nor OK is needed for it.
      QCOMPARE(form.ConstructedWildcard, row.Wildcard);
    }
    TFormSearchOptions form;
    // Typed rather than set, so that the characters pass through the key handling: the star and
    // the digit are refused and "ab" remains.
    QTest::keyClicks(form.editStartWith, "a*1b");
    QCOMPARE(form.editStartWith->text(), QStringLiteral("ab"));
  }

  void phraseLengthTopReadsPlus() {
    TFormSearchOptions form;
    form.Prepare();
    form.updownPhraseNumberOfWords->setValue(4);
    // 5 is the top value and shows as "+", yet it is stored as the number 5. Changing the value
    // also selects the phrases-only button, which the test never clicks.
    form.updownPhraseNumberOfWords->setValue(5);
    QCOMPARE(form.updownPhraseNumberOfWords->text(), QStringLiteral("+"));
    QVERIFY(form.radioPhrasesOnly->isChecked());
    form.buttonOk->click();
    QCOMPARE(SearchOptions.PhraseWords, 5);
    QCOMPARE(SearchOptions.WordStructure, uint8_t{1});
  }

  void saveWritesTheFileAndCancelKeepsTheProgramsOptions() {
    // A copy to compare with: Save writes the file only, and Cancel must leave the program's
    // options as they were. What was saved is therefore read back into a separate record.
    const TSearchOptions before = SearchOptions;
    TFormSearchOptions form;
    form.Prepare();
    form.buttonVrb->click();  // releases verbs of the full group: verbs only
    form.buttonSave->click();
    form.buttonCancel->click();
    QCOMPARE(SearchOptions, before);
    TSearchOptions saved;
    ReadSearchOptions(saved);
    QVERIFY((saved.PartsOfSpeech & (1u << 9)) != 0);
    QVERIFY((saved.PartsOfSpeech & (1u << 7)) == 0);
  }

  void aDisabledConstructorLeavesTheStoredWildcard() {
    SearchOptions.WildcardContain.Assign("kept");
    TFormSearchOptions form;
    // Disabled before Prepare(), so that OK does not write the empty constructor over "kept". The
    // second form has its constructor enabled, and there the same empty parts do clear the stored
    // text.
    form.groupWildcardConstructor->setEnabled(false);
    form.Prepare();
    form.buttonOk->click();
    QCOMPARE(form.ConstructedWildcard, QString());
    QCOMPARE(SearchOptions.WildcardContain.View(), std::string_view("kept"));

    TFormSearchOptions enabled;
    enabled.Prepare();
    enabled.buttonOk->click();
    QVERIFY(SearchOptions.WildcardContain.Empty());
  }

  void defaultsGiveTheDefaultRestrictions() {
    // Three fields are moved away from their defaults first. The comparison at the end covers the
    // whole record, so the fields not changed here must also come through the dialog with their
    // default values.
    SearchOptions.PartsOfSpeech = 1u << 9;
    SearchOptions.ExtraParts[7] = 3;
    SearchOptions.WordStructure = 0;
    TFormSearchOptions form;
    form.Prepare();
    form.buttonDefaultsClick();
    form.buttonOk->click();
    TSearchOptions defaults;
    SetDefaultSearchOptions(defaults);
    QCOMPARE(SearchOptions, defaults);
  }

 private:
  // Holds the user's files of the open dictionary and is removed with the test object, after
  // cleanupTestCase() has closed them.
  QTemporaryDir user_;
};

}  // namespace

// The class is local to its source file, so other files can only get the test through this
// function. The caller owns the object.
QObject* NewToolDialogsTest() { return new ToolDialogsTest; }

}  // namespace parlino

#include "ToolDialogsTest.moc"
