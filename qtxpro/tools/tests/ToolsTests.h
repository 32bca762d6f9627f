// The Qt Test classes of qtxtools, run one after another by main.cpp.
#pragma once

#include <QObject>

namespace parlino {

// Declares one factory per test class, each returning a QObject pointer, so a runner can create
// and execute the tests without seeing their class definitions. A new test class needs its factory
// declared here and defined beside the class.
QObject* NewDictionaryBrowserPanelTest();
QObject* NewSearchHistoryTest();
QObject* NewMeaningLinesTest();
QObject* NewFixtureSearchCases();
QObject* NewBundledSearchCases();
QObject* NewDictionarySearchTest();
QObject* NewToolDialogsTest();
QObject* NewFormDictionaryTest();
QObject* NewConjugatorTest();
QObject* NewThesaurusTest();
QObject* NewToolSpeechTest();
QObject* NewToolWindowCommandsTest();
QObject* NewConnectedToolsTest();
QObject* NewAmbiguityCheckTest();
QObject* NewConjugatorCommandsTest();
QObject* NewThesaurusHistoryTest();
QObject* NewToolWindowsTest();
QObject* NewNewWordSaveTest();
QObject* NewExpressionSearchTest();
QObject* NewExpressionBuilderWindowTest();
QObject* NewBundledExpressionBuilderCases();
QObject* NewAddNewWordTest();

}  // namespace parlino
