/*
 * Starts the test program by handing the command line and a fixed list of test functions to the
 * shared Qt runner.
 */
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/qt/QtTestMain.h"

int main(int argc, char** argv) {
  // The list holds function addresses, not calls, so nothing in it has run when the runner takes
  // over; the runner's result becomes the exit status of the process.
  return parlino::qttest::RunQtTests(
      argc, argv,
      {&parlino::NewDictionaryBrowserPanelTest, &parlino::NewSearchHistoryTest,
       &parlino::NewMeaningLinesTest, &parlino::NewFixtureSearchCases,
       &parlino::NewBundledSearchCases, &parlino::NewDictionarySearchTest,
       &parlino::NewToolDialogsTest, &parlino::NewFormDictionaryTest,
       &parlino::NewConjugatorTest, &parlino::NewThesaurusTest,
       &parlino::NewToolSpeechTest, &parlino::NewToolWindowCommandsTest,
       &parlino::NewConnectedToolsTest, &parlino::NewAmbiguityCheckTest,
       &parlino::NewConjugatorCommandsTest, &parlino::NewThesaurusHistoryTest,
       &parlino::NewToolWindowsTest, &parlino::NewNewWordSaveTest,
       &parlino::NewExpressionSearchTest, &parlino::NewExpressionBuilderWindowTest,
       &parlino::NewBundledExpressionBuilderCases, &parlino::NewAddNewWordTest});
}
