// One window of each tool over the bundled dictionary: the tool windows
// opening each other from a dictionary shown modally, as the main window
// shows it, an existing window brought forward and asked to search, the
// owner's word and sense taken by a new window, and the references cleared
// with the windows an owner takes with it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <functional>
#include <string_view>
#include <memory>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "forms/UiText.h"
#include "platform/tests/FakeProgramsFolder.h"

namespace parlino {
namespace {

class HelpDialogs : public TDictionaryDialogs {
 public:
  // Keeps a reference, so the list must outlive the window that owns these dialogs; the test
  // declares the list first, and it is therefore destroyed last.
  explicit HelpDialogs(QStringList& opened) : opened_(opened) {}
  TNotFoundAnswer WordNotFound(QWidget*, const QString&, bool) override {
    return {kNotFoundIgnore, "", false};
  }
  void OpenHelpDocument(QWidget*, const QString& path) override { opened_ << path; }

 private:
  QStringList& opened_;
};

// The user closes the conjugator while its not-found dialog is up, then
// picks a suggestion: the look-up goes on in the window.
class ClosingDialogs : public TConjugatorDialogs {
 public:
  // Set by the test after construction, because the dialogs are handed to the window's constructor
  // before the window can be pointed at. It turns null by itself if the window is deleted.
  QPointer<QWidget> Window;
  // Closes the window from inside its own look-up, then answers with a replacement verb, so the
  // caller still has work to do on a window that is already closed.
  TNotFoundAnswer WordNotFound(QWidget*, const QString&) override {
    if (Window != nullptr) Window->close();
    return {kNotFoundSearch, "connect", false};
  }
};

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // A failed check here makes Qt Test skip the test functions, so none of them runs without the
  // dictionary and the conjugation library.
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(tooltest::BundledDatabase(), user_));
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
  }
  // Undoes initTestCase in reverse order, the library before the dictionary files.
  void cleanupTestCase() {
    UnbindConjugationLibrary();
    tooltest::CloseDictionary();
  }
  // Qt Test calls this before each test function and each data row. The options are globals, so
  // without it a value changed by one test would reach the next.
  void init() {
    tooltest::ResetOptions();
    SetDefaultConjugateOptions(ConjugateOptions);
    SetDefaultThesaurusOptions(ThesaurusOptions);
  }

  void theToolsOpenOneWindowEachFromAModalDictionary() {
    QStringList failures;
    // Failures are collected instead of using QVERIFY inside the timer's lambda: QVERIFY would
    // return from the lambda alone, skip the final reject() and leave exec() waiting.
    const auto check = [&failures](bool ok, const char* what) {
      if (!ok) failures << what;
    };
    {
      TFormDictionary dictionary;
      // A zero timer fires only once an event loop runs, here the one inside exec(), so the whole
      // body executes while the dictionary is modal.
      QTimer::singleShot(0, [&] {
        check(QApplication::activeModalWidget() == &dictionary, "dictionary modal");
        dictionary.SearchWord("conjugate");
        dictionary.Action("actionVerbConjugator")->trigger();
        TFormConjugate* conjugator = ConjugatorWindow();
        check(conjugator != nullptr && conjugator->parent() == &dictionary, "conjugator owned");
        // The later steps need the conjugator, so the dictionary is rejected to let exec() return
        // and the collected failures be reported.
        if (conjugator == nullptr) return dictionary.reject();
        check(!conjugator->isModal() && conjugator->isVisible(), "conjugator modeless");
        // If the conjugator had started a modal loop of its own, trigger() would not have returned
        // yet or the active modal widget would be another one.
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
        // Dictionary and thesaurus now stand on different words than the conjugator: the command
        // was triggered on "house", yet the verb must still be "congregate".
        check(conjugator->Tables().CurrentVerb() == "congregate", "noun leaves the verb");
        thesaurus->Action("actionDictionary")->trigger();
        check(dictionary.Search().SearchedWord() == "house", "thesaurus asks the dictionary");
        // Ends exec(). The dictionary then leaves its block and, as a QObject parent, deletes the
        // conjugator, which in turn deletes the thesaurus it owns.
        dictionary.reject();
      });
      dictionary.exec();
    }
    // Checked after the block, so the first failure cannot cut the modal session short, and the
    // message lists every failed step at once.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
    // Closing the owner took its windows with it.
    QVERIFY(DictionaryWindow() == nullptr);
    QVERIFY(ConjugatorWindow() == nullptr);
    QVERIFY(ThesaurusWindow() == nullptr);
  }

  // An empty hint means the row checks the help context alone. The values in each row must follow
  // the order of the columns added here.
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
    // The tools, options and language commands had no topic.
    for (const auto& [name, context] : {std::pair{"actionDictionary", 153}, {"actionMirrorThesaurus", 155},
                                       {"actionExpressionBuilder", 157}, {"actionSearchOptions", 71},
                                       {"actionGeneralOptions", 79}, {"actionChangeInterfaceLanguage", 97},
                                       {"actionChangeDirectionOfTranslation", 99},
                                       {"actionChangeMeaningsLanguage", 101}}) {
      // One number serves as both contexts, so these rows prove that the topic survives the
      // language switch; "actionDictionary", for example, expects 153 before and after it.
      QTest::newRow(name) << "conjugator" << name << "" << "" << context << context;
    }
    // Both values change with the language here: the context goes from 28 in English to 27 in
    // Spanish, unlike the conjugator's exit row, which keeps 27.
    QTest::newRow("thesaurus exit") << "thesaurus" << "actionExit" << "Exit Program"
                                    << "Salir del Programa" << 28 << 27;
    QTest::newRow("thesaurus colours") << "thesaurus" << "actionColorCode" << "Display Color Codes"
                                       << "C\u00f3digo de Colores" << 120 << 119;
    QTest::newRow("dictionary print") << "dictionary" << "actionPrint" << "" << "" << 26 << 25;
  }
  // Builds the row's window in English and compares, switches the language, relabels the same
  // window and compares again. This catches captions or contexts that are set only at
  // construction.
  void hintsAndHelpContextsFollowTheInterfaceLanguage() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, englishHint);
    QFETCH(QString, spanishHint);
    QFETCH(int, englishContext);
    QFETCH(int, spanishContext);
    std::unique_ptr<QWidget> shown;
    // Each window is relabelled through a different call, so the branch below stores the right
    // one. The lambdas hold plain pointers, valid because the window lives in shown until the
    // function ends.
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
    // Rows may name an action or a widget such as "WordEntry". The cast below gives null for a
    // widget, and the tool tip comparison is then skipped.
    QObject* target = shown->findChild<QObject*>(name);
    QVERIFY(target != nullptr);
    auto* action = qobject_cast<QAction*>(target);
    if (action != nullptr && !englishHint.isEmpty()) QCOMPARE(action->toolTip(), englishHint);
    QCOMPARE(target->property("helpContext").toInt(), englishContext);
    // The dictionary is left out because its relabel step triggers the language command itself;
    // switching here as well would make that command start from Spanish.
    if (window != "dictionary") {
      GeneralOptions.EnglishInterface = false;
      SetInterfaceEnglish(false);
    }
    relabel();  // the dictionary's command switches the language itself
    QVERIFY(!InterfaceIsEnglish());
    if (action != nullptr && !spanishHint.isEmpty()) QCOMPARE(action->toolTip(), spanishHint);
    QCOMPARE(target->property("helpContext").toInt(), spanishContext);
    // The interface language is shared by the whole process, and the next row's first comparison
    // expects English.
    SetInterfaceEnglish(true);
  }

  // Each window is opened first, then a stored position and two options change behind it, and then
  // it is destroyed. The new position must be picked up while the options in memory stay as they
  // are.
  void closingRereadsOnlyTheWindowRectangles() {
    for (const char* kind : {"dictionary", "conjugator", "thesaurus"}) {
      std::unique_ptr<QWidget> window;
      // Wrapped in string_view to compare the text; comparing two char pointers with == would
      // compare addresses.
      if (std::string_view(kind) == "dictionary") window = std::make_unique<TFormDictionary>();
      if (std::string_view(kind) == "conjugator")
        window = std::make_unique<TFormConjugate>(nullptr, "conjugate");
      if (std::string_view(kind) == "thesaurus")
        window = std::make_unique<TFormThesaurus>(nullptr, "house");
      // Another window moved meanwhile; this one's commands changed options.
      WriteExpressionBuilderWindowPosition(11, 12, 611, 412);
      // Changed in memory only. If closing read the options again along with the rectangles, these
      // two values could be overwritten and the check below would fail.
      ConjugateOptions.Negative = true;
      DictionaryOptions.DisplayTranslations = false;
      // Destroys the window without calling close(), so the rereading has to happen on this path
      // too.
      window.reset();
      // The arguments above run left, top, right, bottom: of 11, 12, 611, 412 the third must come
      // back as Right and the second as Top.
      QCOMPARE(ToolWindowPositions.ExpressionBuilder.Right, 611);
      QCOMPARE(ToolWindowPositions.ExpressionBuilder.Top, 12);
      QVERIFY2(ConjugateOptions.Negative && !DictionaryOptions.DisplayTranslations, kind);
      // Called by hand because Qt Test runs it once per test function, not per loop pass; the next
      // window would otherwise start from the changed options.
      init();
    }
  }

  void theManualIsTheHelpPathsRtf() {
    QStringList opened;
    // Given without a trailing slash, so the expected "/opt/help/manual.rtf" also shows that a
    // separator is put in. The dialogs only record the path, and the file need not exist.
    FileLocations[FileLocation::Help] = "/opt/help";
    TFormDictionary dictionary(nullptr, std::make_unique<HelpDialogs>(opened));
    dictionary.actionManualExecute();
    // Cleared before the comparison, since a failing QCOMPARE returns at once and would leave the
    // invented folder to later tests.
    FileLocations[FileLocation::Help].clear();
    QCOMPARE(opened, QStringList{"/opt/help/manual.rtf"});
  }

  // Closing a window deleted on close while its own look-up or walk pumps
  // events deletes it only after that work returned.
  void aWindowClosedDuringItsOwnWorkIsDeletedAfterIt() {
    auto dialogs = std::make_unique<ClosingDialogs>();
    // Taken before the unique_ptr is moved into the window; afterwards this plain pointer is the
    // test's only way to reach the dialogs.
    ClosingDialogs* closing = dialogs.get();
    QPointer<TFormConjugate> conjugator = new TFormConjugate(nullptr, "conjugate", std::move(dialogs));
    // With this attribute close() schedules a deferred delete instead of deleting at once, so
    // nothing here deletes the window by hand and the QPointer shows when it went.
    conjugator->setAttribute(Qt::WA_DeleteOnClose);
    conjugator->show();
    closing->Window = conjugator.data();
    conjugator->WordEntry->setEditText("zzqxw");
    // The unknown "zzqxw" leads to WordNotFound, which closes the window and answers "connect".
    // All of this happens before trigger() returns.
    conjugator->Action("actionSearchVerb")->trigger();
    // Still alive here, closed but not deleted, with the replacement verb loaded: the look-up
    // finished on a valid object.
    QVERIFY(conjugator != nullptr);
    QCOMPARE(conjugator->Tables().CurrentVerb(), std::string("connect"));
    QVERIFY(!conjugator->isVisible());
    // Deferred deletes normally wait for control to return to an event loop. The test has none at
    // this level, so it delivers them explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(conjugator == nullptr);
    QVERIFY(ConjugatorWindow() == nullptr);

    QPointer<TFormThesaurus> thesaurus = new TFormThesaurus(nullptr, "house");
    thesaurus->setAttribute(Qt::WA_DeleteOnClose);
    thesaurus->show();
    // The timer cannot fire until events are processed, which happens inside StepHeadword, so the
    // close arrives in the middle of the walk.
    QTimer::singleShot(0, thesaurus.data(), [&thesaurus] { thesaurus->close(); });
    thesaurus->StepHeadword(false);
    QVERIFY(thesaurus != nullptr);
    // A word other than "house" shows that the walk reached another headword although the window
    // was closed on the way.
    QVERIFY(thesaurus->Search().SearchedWord() != "house");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(thesaurus == nullptr);
    QVERIFY(ThesaurusWindow() == nullptr);
  }

  // Another program adds a verb to the user's files while the tools are
  // open: each tool's next look-up finds it.
  void eachToolsLookUpSeesWhatAnotherProgramAdded() {
    // Both windows exist before the verb is written, so finding it later cannot be put down to a
    // window that opened the files afterwards.
    TFormDictionary dictionary;
    TFormConjugate conjugator(nullptr, "conjugate");
    TArchivosDiccionario other;
    const std::string user = user_.path().toStdString() + "/";
    // A second, independent set of files over the same bundled and user folders plays the other
    // program.
    QVERIFY(OpenDatabaseFiles(tooltest::BundledDatabase() + "/", user, other));
    TRegistroPalabra verb;
    std::strcpy(verb.Palabra, "zorblate");
    verb.ParteDeLaOracion = PartOfSpeech::Verb;
    TRegistroPalabra* pointer = &verb;
    QVERIFY(DictionaryLibrary.MeterAcepIngles(&other, &pointer, 0) > 0);
    // Closed before the look-ups, so the tools must find the verb through their own files and not
    // through this set.
    CloseDatabaseFiles(other);

    dictionary.SearchWord("zorblate");
    QCOMPARE(dictionary.Search().SearchResult(), uint8_t{1});
    conjugator.LookUpVerb("zorblate");
    QCOMPARE(conjugator.Tables().CurrentVerb(), std::string("zorblate"));
  }

  // The word panel's buttons and the menu commands of one view follow the
  // view; the tree is expanded as its two buttons choose.
  void theDictionaryShowsWhatEachViewOffers() {
    TFormDictionary dictionary;
    // isVisible() is false for any widget whose window is not shown, so the visibility checks
    // below need this first.
    dictionary.show();
    dictionary.SearchWord("house");
    const auto shown = [&dictionary](const char* name) {
      return dictionary.Action(name)->isVisible();
    };
    QVERIFY(dictionary.buttonShowMeaningDescriptors->isVisible());
    QVERIFY(!dictionary.buttonExpand->isVisible() && !dictionary.buttonCollapse->isVisible());
    QVERIFY(shown("actionSelectPartOfSpeech") && shown("actionChangeMeaningsLanguage"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             dictionary.buttonChangeDisplay, dictionary.buttonChangeMeaningsLanguage,
             dictionary.ViewToolbar, dictionary.ControlsToolbar, dictionary.ProgressPanel})
      QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(dictionary.buttonChangeMeaningsLanguage->property("imageIndex").toInt(), 0);
    // At the default size no button is cut short.
    QCOMPARE(dictionary.size(), QSize(575, 431));
    // Lets pending layout work finish, so that the widths read next are the laid-out ones.
    QCoreApplication::processEvents();
    for (const char* name : {"buttonVrb", "buttonNou", "buttonAdj", "buttonAdv", "buttonPro",
                             "buttonPre", "buttonCnj", "buttonArt", "buttonInt"}) {
      auto* button = dictionary.findChild<QToolButton*>(name);
      QVERIFY2(button != nullptr && button->width() >= button->sizeHint().width(), name);
    }
    // Hidden buttons are exempt: a layout gives them no space, so their width says nothing about
    // clipping.
    for (QToolButton* button : dictionary.WordInformationPanel->findChildren<QToolButton*>())
      QVERIFY2(!button->isVisible() || button->width() >= button->sizeHint().width(),
               qPrintable(button->objectName()));

    // Select Part of Speech: the nine commands, the shown one checked.
    QMenu* parts = dictionary.Action("actionSelectPartOfSpeech")->menu();
    QVERIFY(parts != nullptr);
    // Emitted by hand to run whatever fills or updates the menu, without popping it up and waiting
    // for the user.
    emit parts->aboutToShow();
    QCOMPARE(parts->actions().size(), 9);
    QVERIFY(dictionary.Action("actionNou")->isChecked());
    QVERIFY(!dictionary.Action("actionVrb")->isChecked());
    QMenu* bars = dictionary.Action("actionToolbars")->menu();
    emit bars->aboutToShow();
    QCOMPARE(bars->actions().size(), 3);

    dictionary.Action("actionTreeView")->trigger();
    QVERIFY(!dictionary.buttonShowMeaningDescriptors->isVisible());
    QVERIFY(!dictionary.buttonAddTranslation->isVisible());
    QVERIFY(dictionary.buttonExpand->isVisible() && dictionary.buttonCollapse->isVisible());
    QVERIFY(!shown("actionSelectPartOfSpeech") && !shown("actionChangeMeaningsLanguage"));

    // Collapsed: only the root is open, one level.
    const auto openNodes = [&dictionary] {
      int open = 0;
      for (QTreeWidgetItemIterator it(dictionary.TreeView); *it != nullptr; ++it)
        open += (*it)->childCount() > 0 && (*it)->isExpanded() ? 1 : 0;
      return open;
    };
    QVERIFY(dictionary.buttonCollapse->isChecked());
    QCOMPARE(openNodes(), 1);
    QTest::mouseClick(dictionary.buttonExpand, Qt::LeftButton);
    // The word is searched again after the click, so the count covers a tree filled while the
    // expand button was the chosen one.
    dictionary.SearchWord("house");
    int parents = 0;
    for (QTreeWidgetItemIterator it(dictionary.TreeView); *it != nullptr; ++it)
      parents += (*it)->childCount() > 0 ? 1 : 0;
    // Guards the next comparison: with a single parent, an expanded tree and a collapsed one would
    // both count 1.
    QVERIFY(parents > 2);
    QCOMPARE(openNodes(), parents);
    QTest::mouseClick(dictionary.buttonCollapse, Qt::LeftButton);
    dictionary.SearchWord("house");
    QCOMPARE(openNodes(), 1);

    dictionary.Action("actionNormalView")->trigger();
    QVERIFY(dictionary.buttonShowMeaningDescriptors->isVisible());
    QVERIFY(!dictionary.buttonExpand->isVisible());
    // Connected, the bottom bar goes.
    dictionary.SetConnectedWithWord(true);
    QVERIFY(!dictionary.ControlBar2->isVisible());
  }

  void theTutorialOpensTheInterfaceLanguagesPage() {
    platform::FakeProgramsFolder programs;
    // Puts a recording program in place of "xdg-open", so the test reads the arguments it was
    // started with and no browser opens.
    programs.AddRecorder("xdg-open");
    const std::filesystem::path help = programs.Folder() / "help";
    std::filesystem::create_directories(help / "Tutorials");
    const std::filesystem::path english = help / "Tutorials" / "qtxeng.html";
    // The temporary stream closes at the end of the statement, so the page is complete on disk
    // before any window looks for it.
    std::ofstream(english) << "<html></html>";
    FileLocations[FileLocation::Help] = help.string();
    // Clears the help folder on every way out, including the early return of a failed QVERIFY2.
    struct Restore {
      ~Restore() { FileLocations[FileLocation::Help].clear(); }
    } restore;
    TFormDictionary dictionary;
    TFormConjugate conjugator(nullptr, "conjugate");
    TFormThesaurus thesaurus(nullptr, "house");
    for (QWidget* window : std::initializer_list<QWidget*>{&dictionary, &conjugator, &thesaurus}) {
      // Removes the previous window's record; otherwise a window that started nothing would pass
      // on the arguments left by the one before.
      std::filesystem::remove(programs.Folder() / "xdg-open.args");
      window->findChild<QAction*>("actionTutorial", Qt::FindDirectChildrenOnly)->trigger();
      const auto arguments = programs.Arguments("xdg-open");
      QVERIFY2(arguments && *arguments == std::vector<std::string>{english.string()},
               qPrintable(window->objectName()));
    }
    // No Spanish page: the message names it.
    SetInterfaceEnglish(false);
    QString message;
    // The message box blocks inside trigger(), so it has to be read and closed from a timer that
    // fires in the box's own loop. If no box appears, message stays empty and the last check
    // fails.
    QTimer::singleShot(0, [&message] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->close();
      }
    });
    thesaurus.Action("actionTutorial")->trigger();
    SetInterfaceEnglish(true);
    QVERIFY2(message.contains((help / "Tutorials" / "qtxspa.html").c_str()), qPrintable(message));
  }

  void aNewWindowTakesItsOwnersWordAndSense() {
    {
      // Lives in its own block so that the dictionary it owns goes with it, and the second half
      // starts without one.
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
    // Finds the tab of the second verb sense. The counter rises only for verbs, because && stops
    // at the first false part: with tabs verb, noun, verb it reads 1, 1, 2 and second becomes 2.
    int second = -1;
    int verbs = 0;
    for (int tab = 0; tab < thesaurus.WordMeanings->count(); ++tab) {
      TRegistroPalabra entry;
      if (thesaurus.Search().GetEntry(tab, entry) && entry.ParteDeLaOracion == PartOfSpeech::Verb &&
          ++verbs == 2)
        second = tab;
    }
    // Rejects -1, meaning no second verb was found; 0 is impossible too, since a first verb must
    // come before it.
    QVERIFY(second > 0);
    thesaurus.WordMeanings->setCurrentIndex(second);
    thesaurus.Action("actionVerbConjugator")->trigger();
    TFormConjugate* conjugator = ConjugatorWindow();
    QVERIFY(conjugator != nullptr);
    QCOMPARE(conjugator->Tables().CurrentVerb(), std::string("run"));
    // The index counts verb senses from zero, so the second one is 1 whatever tab it had in the
    // thesaurus, where other parts of speech may stand between.
    QCOMPARE(conjugator->WordMeanings->currentIndex(), 1);
    QVERIFY(!conjugator->Tables().Opening);
  }

 private:
  // Holds the user's files for the whole class. As a member it outlasts cleanupTestCase, so the
  // dictionary is closed before the folder is removed.
  QTemporaryDir user_;
};

}  // namespace

// The class sits in an unnamed namespace, so other files can create it only through this function.
// The caller receives the object without a parent.
QObject* NewToolWindowsTest() { return new ToolWindowsTest; }

}  // namespace parlino

#include "ToolWindowsTest.moc"
