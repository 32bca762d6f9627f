// The main of the Qt Test binaries: every test class of a module runs in one
// offscreen application, with the configuration folders pointed at a
// temporary folder so that no test reads or writes the user's own options.
#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <initializer_list>
#include <memory>

namespace parlino::qttest {

using TestFactory = QObject* (*)();

inline int RunQtTests(int argc, char** argv, std::initializer_list<TestFactory> tests) {
  QTemporaryDir config;
  if (!config.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", (config.path() + "/user").toUtf8());
  qputenv("XDG_CONFIG_DIRS", (config.path() + "/common").toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);

  int failed = 0;
  for (TestFactory make : tests) {
    std::unique_ptr<QObject> test(make());
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace parlino::qttest
