// One window of each tool over the bundled dictionary: the tool windows
// opening each other from a dictionary shown modally, as the main window
// shows it, an existing window brought forward and asked to search, the
// owner's word and sense taken by a new window, and the references cleared
// with the windows an owner takes with it.
#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string_view>
#include <memory>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

class HelpDialogs : public TDictionaryDialogs {
 public:
  explicit HelpDialogs(QStringList& opened) : opened_(opened) {}
  TNotFoundAnswer WordNotFound(QWidget*, const QString&, bool) override {
    return {kNotFoundIgnore, "", false};
  }
  void OpenHelpDocument(QWidget*, const QString& path) override { opened_ << path; }

 private:
  QStringList& opened_;
};

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_));
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
  }
  void cleanupTestCase() {
    UnbindConjugationLibrary();
    tooltest::CloseDictionary();
  }
  void init() {
    tooltest::ResetOptions();
    SetDefaultConjugateOptions(ConjugateOptions);
    SetDefaultThesaurusOptions(ThesaurusOptions);
  }

  void theToolsOpenOneWindowEachFromAModalDictionary() {
    QStringList failures;
    const auto check = [&failures](bool ok, const char* what) {
      if (!ok) failures << what;
    };
    {
      TFormDictionary dictionary;
      QTimer::singleShot(0, [&] {
        check(QApplication::activeModalWidget() == &dictionary, "dictionary modal");
        dictionary.SearchWord("conjugate");
        dictionary.Action("actionVerbConjugator")->trigger();
        TFormConjugate* conjugator = ConjugatorWindow();
        check(conjugator != nullptr && conjugator->parent() == &dictionary, "conjugator owned");
        if (conjugator == nullptr) return dictionary.reject();
        check(!conjugator->isModal() && conjugator->isVisible(), "conjugator modeless");
        check(QApplication::activeModalWidget() == &dictionary, "no second modal loop");
        check(conjugator->Tables().CurrentVerb() == "conjugate", "conjugator verb");

        // Again: the same window, on the dictionary's word.
        dictionary.SearchWord("connect");
        dictionary.Action("actionVerbConjugator")->trigger();
        check(ConjugatorWindow() == conjugator, "one conjugator");
        check(conjugator->Tables().CurrentVerb() == "connect", "conjugator follows");

        // The conjugator's Dictionary searches in that dictionary.
        conjugator->LookUpVerb("congregate");
        conjugator->Action("actionDictionary")->trigger();
        check(DictionaryWindow() == &dictionary, "one dictionary");
        check(dictionary.Search().SearchedWord() == "congregate", "dictionary searched");
        check(DictionaryOptions.ApplyRestrictions, "restrictions back on");

        // Its Mirror Thesaurus opens one thesaurus on the verb.
        conjugator->Action("actionMirrorThesaurus")->trigger();
        TFormThesaurus* thesaurus = ThesaurusWindow();
        check(thesaurus != nullptr && thesaurus->parent() == conjugator, "thesaurus owned");
        if (thesaurus == nullptr) return dictionary.reject();
        check(thesaurus->Search().SearchedWord() == "congregate", "thesaurus word");
        conjugator->Action("actionMirrorThesaurus")->trigger();
        check(ThesaurusWindow() == thesaurus, "one thesaurus");

        // On a noun the thesaurus leaves the conjugator's verb alone.
        thesaurus->SearchWord("house");
        thesaurus->Action("actionVerbConjugator")->trigger();
        check(conjugator->Tables().CurrentVerb() == "congregate", "noun leaves the verb");
        thesaurus->Action("actionDictionary")->trigger();
        check(dictionary.Search().SearchedWord() == "house", "thesaurus asks the dictionary");
        dictionary.reject();
      });
      dictionary.exec();
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
    // Closing the owner took its windows with it.
    QVERIFY(DictionaryWindow() == nullptr);
    QVERIFY(ConjugatorWindow() == nullptr);
    QVERIFY(ThesaurusWindow() == nullptr);
  }

  void hintsAndHelpContextsFollowTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("englishHint");
    QTest::addColumn<QString>("spanishHint");
    QTest::addColumn<int>("englishContext");
    QTest::addColumn<int>("spanishContext");
    QTest::newRow("conjugator previous verb")
        << "conjugator" << "actionPreviousVerb" << "Go to Previous Verb" << "Ir a Verbo Anterior"
        << 135 << 135;
    QTest::newRow("conjugator exit") << "conjugator" << "actionExit" << "Exit Verb Conjugator"
                                     << "Salir del Conjugador de Verbos" << 27 << 27;
    QTest::newRow("conjugator entry") << "conjugator" << "WordEntry" << "" << "" << 56 << 55;
    QTest::newRow("conjugator tenses") << "conjugator" << "ComboTenses" << "" << "" << 160 << 159;
    QTest::newRow("thesaurus exit") << "thesaurus" << "actionExit" << "Exit Program"
                                    << "Salir del Programa" << 28 << 27;
    QTest::newRow("thesaurus colours") << "thesaurus" << "actionColorCode" << "Display Color Codes"
                                       << "C\u00f3digo de Colores" << 120 << 119;
    QTest::newRow("dictionary print") << "dictionary" << "actionPrint" << "" << "" << 26 << 25;
  }
  void hintsAndHelpContextsFollowTheInterfaceLanguage() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, englishHint);
    QFETCH(QString, spanishHint);
    QFETCH(int, englishContext);
    QFETCH(int, spanishContext);
    std::unique_ptr<QWidget> shown;
    std::function<void()> relabel;
    if (window == "conjugator") {
      auto* conjugator = new TFormConjugate(nullptr, "conjugate");
      relabel = [conjugator] { conjugator->SetCaptions(); };
      shown.reset(conjugator);
    } else if (window == "thesaurus") {
      auto* thesaurus = new TFormThesaurus(nullptr, "house");
      relabel = [thesaurus] { thesaurus->ApplyInterfaceLanguage(); };
      shown.reset(thesaurus);
    } else {
      auto* dictionary = new TFormDictionary;
      relabel = [dictionary] { dictionary->Action("actionChangeInterfaceLanguage")->trigger(); };
      shown.reset(dictionary);
    }
    QObject* target = shown->findChild<QObject*>(name);
    QVERIFY(target != nullptr);
    auto* action = qobject_cast<QAction*>(target);
    if (action != nullptr && !englishHint.isEmpty()) QCOMPARE(action->toolTip(), englishHint);
    QCOMPARE(target->property("helpContext").toInt(), englishContext);
    if (window != "dictionary") {
      GeneralOptions.EnglishInterface = false;
      SetInterfaceEnglish(false);
    }
    relabel();  // the dictionary's command switches the language itself
    QVERIFY(!InterfaceIsEnglish());
    if (action != nullptr && !spanishHint.isEmpty()) QCOMPARE(action->toolTip(), spanishHint);
    QCOMPARE(target->property("helpContext").toInt(), spanishContext);
    SetInterfaceEnglish(true);
  }

  void closingRereadsOnlyTheWindowRectangles() {
    for (const char* kind : {"dictionary", "conjugator", "thesaurus"}) {
      std::unique_ptr<QWidget> window;
      if (std::string_view(kind) == "dictionary") window = std::make_unique<TFormDictionary>();
      if (std::string_view(kind) == "conjugator")
        window = std::make_unique<TFormConjugate>(nullptr, "conjugate");
      if (std::string_view(kind) == "thesaurus")
        window = std::make_unique<TFormThesaurus>(nullptr, "house");
      // Another window moved meanwhile; this one's commands changed options.
      WriteExpressionBuilderWindowPosition(11, 12, 611, 412);
      ConjugateOptions.Negative = true;
      DictionaryOptions.DisplayTranslations = false;
      window.reset();
      QCOMPARE(ToolWindowPositions.ExpressionBuilder.Right, 611);
      QCOMPARE(ToolWindowPositions.ExpressionBuilder.Top, 12);
      QVERIFY2(ConjugateOptions.Negative && !DictionaryOptions.DisplayTranslations, kind);
      init();
    }
  }

  void theManualIsTheHelpPathsRtf() {
    QStringList opened;
    FileLocations[FileLocation::Help] = "/opt/help";
    TFormDictionary dictionary(nullptr, std::make_unique<HelpDialogs>(opened));
    dictionary.actionManualExecute();
    FileLocations[FileLocation::Help].clear();
    QCOMPARE(opened, QStringList{"/opt/help/manual.rtf"});
  }

  void aNewWindowTakesItsOwnersWordAndSense() {
    {
      TFormThesaurus thesaurus(nullptr, "big");
      thesaurus.Action("actionDictionary")->trigger();
      QVERIFY(DictionaryWindow() != nullptr);
      QCOMPARE(DictionaryWindow()->parent(), &thesaurus);
      QCOMPARE(DictionaryWindow()->Search().SearchedWord(), std::string("big"));
    }
    QVERIFY(DictionaryWindow() == nullptr);

    // The second verb sense of "run" selected in the thesaurus: the
    // conjugator opens on its tab.
    TFormThesaurus thesaurus(nullptr, "run");
    int second = -1;
    int verbs = 0;
    for (int tab = 0; tab < thesaurus.WordMeanings->count(); ++tab) {
      TRegistroPalabra entry;
      if (thesaurus.Search().GetEntry(tab, entry) && entry.ParteDeLaOracion == PartOfSpeech::Verb &&
          ++verbs == 2)
        second = tab;
    }
    QVERIFY(second > 0);
    thesaurus.WordMeanings->setCurrentIndex(second);
    thesaurus.Action("actionVerbConjugator")->trigger();
    TFormConjugate* conjugator = ConjugatorWindow();
    QVERIFY(conjugator != nullptr);
    QCOMPARE(conjugator->Tables().CurrentVerb(), std::string("run"));
    QCOMPARE(conjugator->WordMeanings->currentIndex(), 1);
    QVERIFY(!conjugator->Tables().Opening);
  }

 private:
  QTemporaryDir user_;
};

}  // namespace

QObject* NewToolWindowsTest() { return new ToolWindowsTest; }

}  // namespace parlino

#include "ToolWindowsTest.moc"
