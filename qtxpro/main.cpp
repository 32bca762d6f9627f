// The program's main block: start-up, the main window and its message loop,
// shutdown.
#include <QApplication>
#include <QMessageBox>
#include <QThreadPool>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "forms/Display.h"
#include "forms/OptionsErrorMessageBox.h"
#include "forms/UiText.h"
#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/StartUp.h"
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"
#include "qtxpro/tools/FormAddNewWord.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolConnection.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "qtxpro/ui/StartUpWindows.h"
#include "qtxpro/ui/SyntaxControlWindow.h"

namespace parlino {
namespace {

// --help and --version are answered on the terminal, without a display.
bool AnswerTerminalOptions(int argc, char** argv, int& exitCode) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("Usage: qtxpro [/MINIMIZED] [DOCUMENT...]\n"
                  "Opens the translation workbench with the documents named.\n"
                  "  /MINIMIZED   start-up switch (first argument only)\n"
                  "  --help       show this text and exit\n"
                  "  --version    show the version and exit\n");
      exitCode = 0;
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      int32_t major = 0;
      int32_t minor = 0;
      TFechaHora date;
      const std::string name = GetProductName(kThisProduct);
      if (GetProductVersion(kThisProduct, major, minor, date)) {
        std::printf("%s %d.%d\n", name.c_str(), major, minor);
      } else {
        std::printf("%s\n", name.c_str());
      }
      exitCode = 0;
      return true;
    }
  }
  return false;
}

void ReleaseRequiredLibraries() {
  UnbindDictionaryLibrary();
  UnbindConjugationLibrary();
}

int ProgramMainBlock(int argc, char** argv) {
  int answered = 0;
  if (AnswerTerminalOptions(argc, argv, answered)) return answered;
  if (!DisplayUsable("qtxpro")) return 1;
  QApplication application(argc, argv);
  // Qt's raster painting hands large fills and image conversions to the
  // global thread pool, which otherwise starts a thread per core, each
  // keeping a stack and a malloc arena (about 1 MB together) for a window
  // that paints as fast with one helper. Nothing of ours uses the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  const QString title = FromCp1252(GetProductName(kThisProduct));
  application.setApplicationName(title);
  TOptionsErrorMessageBox errorBox;
  SetOptionsErrorBox(&errorBox);

  // Qt has taken its own options out of the command line.
  std::vector<std::string> arguments;
  const QStringList all = QApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());

  TQtStartUpWindows windows;
  std::string failure;
  const int32_t result = InitializeProgram(windows, arguments, &failure);
  if (result != kStartUpReady) {
    // Start-up has written the file and the cause to the standard error; the
    // box names them too.
    if (result == kStartUpNoUserFolder) {
      QMessageBox::critical(nullptr, title, QString::fromLocal8Bit(failure), QMessageBox::Ok);
    } else if (result == kStartUpExit || result == kStartUpNoLibraries) {
      QString text = result == kStartUpNoLibraries ? kNoLibrariesMessage : kNoDictionariesMessage;
      if (!failure.empty()) text += "\n\n" + QString::fromLocal8Bit(failure);
      QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
    }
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
  // The configuration center tells the windows when it has saved; without
  // the socket they simply keep their options until the next start.
  std::string noticeError;
  if (!TOptionsNotices::Instance().Listen(&noticeError))
    std::fprintf(stderr, "qtxpro: option changes will show at the next start (%s)\n",
                 noticeError.c_str());
  int exitCode = 0;
  {
    TWorkbenchEngine engine(&ArchivosDiccionario);
    TfrPrincipal mainWindow;
    mainWindow.Contexto = &ArchivosDiccionario;
    mainWindow.SetEngine(&engine);
    // The engine's notices while the user chooses meanings show over the
    // syntax-control window; none reach a window that is gone.
    PonerInformeDeAlternativas([&mainWindow](const char* text, const char* caption) {
      mainWindow.ControlDeSintaxis()->Notice(FromCp1252(text), FromCp1252(caption));
    });
    struct TNoticesEnd {
      ~TNoticesEnd() { PonerInformeDeAlternativas({}); }
    } noticesEnd;
    const auto connected = [&mainWindow](TConnectedToolKind kind) {
      return [&mainWindow, kind](const std::string& word, TToolWordPane pane) {
        // The connected dictionary stands clear of the pane the word is in.
        const TDictionaryWindowPosition position = pane == TToolWordPane::Source        ? wpLow
                                                   : pane == TToolWordPane::Translation ? wpHigh
                                                                                        : wpCentered;
        return RunConnectedTool(&mainWindow, kind, word, position);
      };
    };
    mainWindow.OpenDictionary = connected(TConnectedToolKind::Dictionary);
    mainWindow.OpenConjugator = connected(TConnectedToolKind::Conjugator);
    mainWindow.OpenThesaurus = connected(TConnectedToolKind::Thesaurus);
    mainWindow.OpenExpressionBuilder = [&mainWindow](const std::string& word, TToolWordPane) {
      RunExpressionBuilderModal(&mainWindow, word);
      return std::string();
    };
    mainWindow.OpenAddNewWord = [&mainWindow](const std::string& word, TToolWordPane) {
      RunAddNewWord(&mainWindow, word);
      return std::string();
    };
    mainWindow.SetCommandLine(arguments);
    mainWindow.show();
    // The splash, when there is one, stays above the main window.
    if (windows.Splash() != nullptr) windows.Splash()->raise();
    exitCode = QApplication::exec();
  }
  TOptionsNotices::Instance().StopListening();
  delete windows.Splash();  // still up when the main window closed early
  FinalizeProgram();
  ReleaseRequiredLibraries();
  SetOptionsErrorBox(nullptr);
  return exitCode;
}

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::ProgramMainBlock(argc, argv); }
