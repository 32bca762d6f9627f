/*
 * Starts the widget tests by handing RunQtTests the command line and the list of factories, and
 * returns its result as the exit code. The list holds functions, not objects, so no test object is
 * built before RunQtTests begins.
 */
#include "qtxpro/ui/tests/UiTests.h"
#include "testing/qt/QtTestMain.h"

int main(int argc, char** argv) {
  return parlino::qttest::RunQtTests(
      argc, argv, {&parlino::NewDatabaseLocationTest, &parlino::NewSplashTest, &parlino::NewStartUpWindowsTest,
       &parlino::NewNewSplitterTest, &parlino::NewDocumentEditorTest,
       &parlino::NewColorPageControlTest, &parlino::NewBilingualActionListTest,
       &parlino::NewMainWindowTest, &parlino::NewTranslationRunTest,
       &parlino::NewMainWindowCommandsTest, &parlino::NewOptionsNoticeTest,
       &parlino::NewPrintingTest, &parlino::NewSpeechAndMailTest,
       &parlino::NewPaneOffsetMapTest, &parlino::NewPropertyListTest,
       &parlino::NewSyntaxControlTest, &parlino::NewColorPickerTest,
       &parlino::NewGrammarWindowTest});
}
