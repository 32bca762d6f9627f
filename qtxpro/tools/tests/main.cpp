// Runs every Qt Test class of qtxtools in one offscreen application, with the
// configuration folders pointed at a temporary folder.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "qtxpro/tools/tests/ToolsTests.h"

int main(int argc, char** argv) {
  QTemporaryDir config;
  if (!config.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", (config.path() + "/user").toUtf8());
  qputenv("XDG_CONFIG_DIRS", (config.path() + "/common").toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);

  int failed = 0;
  for (auto* make : {&parlino::NewDictionaryBrowserPanelTest}) {
    std::unique_ptr<QObject> test(make());
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
