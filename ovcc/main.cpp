// The configuration center's main block: one copy per user, the options
// window and its message loop.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Common_Products.h"
#include "forms/Display.h"
#include "forms/OptionsErrorMessageBox.h"
#include "ovcc/CenterStart.h"

int main(int argc, char** argv) {
  using namespace parlino;
  if (!DisplayUsable("ovcc")) return 1;
  QApplication application(argc, argv);

  // A later copy brings the running one to the front and ends, writing
  // nothing; without the guard's folder the program runs unguarded.
  TSingleCopy copy;
  if (copy.Acquire() == platform::InstanceGuard::Outcome::Running) {
    platform::RequestRaise(kCenterInstanceName);
    return 0;
  }
  TOptionsErrorMessageBox errorBox;
  SetOptionsErrorBox(&errorBox);

  std::vector<std::string> arguments;
  const QStringList all = QApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  int exitCode = 0;
  {
    TCenterStart started = StartConfigurationCenter(arguments);
    copy.Window = started.Window.get();
    exitCode = QApplication::exec();
  }
  SetOptionsErrorBox(nullptr);
  return exitCode;
}
