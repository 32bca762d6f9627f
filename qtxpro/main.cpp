// The program's main block: start-up, the main window and its message loop,
// shutdown.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/StartUp.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/OptionsErrorMessageBox.h"
#include "qtxpro/ui/PlaceholderMainWindow.h"
#include "qtxpro/ui/StartUpWindows.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Without a display the window system cannot be reached, and Qt would abort
// with a core dump; a chosen platform (offscreen, vnc, ...) is the user's.
bool CanOpenWindows() {
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void ReleaseRequiredLibraries() {
  UnbindDictionaryLibrary();
  UnbindConjugationLibrary();
}

int ProgramMainBlock(int argc, char** argv) {
  if (!CanOpenWindows()) {
    std::fprintf(stderr,
                 "qtxpro: there is no display to open the program's windows on (neither "
                 "DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session.\n");
    return 1;
  }
  QApplication application(argc, argv);
  const QString title = FromCp1252(GetProductName(kThisProduct));
  application.setApplicationName(title);
  TOptionsErrorMessageBox errorBox;
  SetOptionsErrorBox(&errorBox);

  // Qt has taken its own options out of the command line.
  std::vector<std::string> arguments;
  const QStringList all = QApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());

  TQtStartUpWindows windows;
  const int32_t result = InitializeProgram(windows, arguments);
  if (result != kStartUpReady) {
    QMessageBox::critical(nullptr, title,
                          result == kStartUpNoLibraries ? kNoLibrariesMessage
                                                        : kNoDictionariesMessage,
                          QMessageBox::Ok);
    ReleaseRequiredLibraries();
    SetOptionsErrorBox(nullptr);
    return 1;
  }

  {
    // One load of the per-user copy serves all the sections read here.
    const std::unique_ptr<IniFile> options = LoadUserOptions();
    ReadQTXOptions(QTXGeneralOptions, QTXAdvancedOptions, options.get());
    ReadToolOptions(CommonToolOptions, DictionaryOptions, ThesaurusOptions, ToolWindowPositions,
                    ExpressionBuilderOptions, ConjugateOptions, options.get());
  }
  int exitCode = 0;
  {
    TPlaceholderMainWindow mainWindow;
    mainWindow.show();
    // The splash, when there is one, stays above the main window.
    if (windows.Splash() != nullptr) windows.Splash()->raise();
    exitCode = QApplication::exec();
  }
  delete windows.Splash();  // still up when the main window closed early
  FinalizeProgram();
  ReleaseRequiredLibraries();
  SetOptionsErrorBox(nullptr);
  return exitCode;
}

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::ProgramMainBlock(argc, argv); }
