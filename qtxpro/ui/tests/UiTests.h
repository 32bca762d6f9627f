// The Qt Test classes of qtxui, run one after another by main.cpp.
#pragma once

#include <QObject>

namespace parlino {

QObject* NewDatabaseLocationTest();
QObject* NewSplashTest();
QObject* NewStartUpWindowsTest();
QObject* NewNewSplitterTest();
QObject* NewDocumentEditorTest();
QObject* NewColorPageControlTest();
QObject* NewBilingualActionListTest();
QObject* NewMainWindowTest();
QObject* NewTranslationRunTest();
QObject* NewMainWindowCommandsTest();
QObject* NewOptionsNoticeTest();
QObject* NewPrintingTest();
QObject* NewSpeechAndMailTest();
QObject* NewPaneOffsetMapTest();
QObject* NewPropertyListTest();
QObject* NewSyntaxControlTest();
QObject* NewColorPickerTest();
QObject* NewGrammarWindowTest();

}  // namespace parlino
