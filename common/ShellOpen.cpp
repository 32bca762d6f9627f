/*
 * Opens or prints a document through the desktop and turns each way it can fail into a message in
 * the interface language. ShellOpenFile starts the desktop handler or the print system.
 * ShellOutcome maps the status of a start to a result, and ShellMessage picks the language half
 * and fills in the name. Placeholders that ShellMessage does not know, "%c" and "%t", pass through
 * it untouched, and its caller fills them afterwards.
 */
#include "common/ShellOpen.h"

#include <cstring>

#include "common/Cp1252.h"
#include "common/Textos.h"
#include "platform/DesktopOpen.h"
#include "platform/PrintSystem.h"

namespace parlino {
namespace {

// These texts are cp1252, so accented letters are written as \x escapes. Such an escape swallows
// every hex digit that follows it: a letter a to f or a digit right after one needs a split
// literal.
constexpr const char* kRefusedProgram =
    "\"%s\" is a program. For your safety it is not opened from here.//"
    "\"%s\" es un programa. Por su seguridad no se abre desde aqu\xED.";
constexpr const char* kFileMissing =
    "The file \"%s\" was not found.//No se encontr\xF3 el archivo \"%s\".";
constexpr const char* kNoOpener =
    "No program is installed to open \"%s\" (xdg-open is missing).//"
    "No hay un programa instalado para abrir \"%s\" (falta xdg-open).";
constexpr const char* kNoPrinter =
    "\"%s\" cannot be printed: the print system (lp) is not installed.//"
    "\"%s\" no se puede imprimir: el sistema de impresi\xF3n (lp) no est\xE1 instalado.";
constexpr const char* kPrintRefused =
    "\"%s\" could not be printed: %t//No se pudo imprimir \"%s\": %t";
constexpr const char* kFailed =
    "\"%s\" could not be started: %e.//No se pudo iniciar \"%s\": %e.";
constexpr const char* kNoApplication =
    "No application is set up to open \"%s\".//No hay una aplicaci\xF3n configurada para abrir \"%s\".";
constexpr const char* kHandlerFailed =
    "\"%s\" could not be opened (the desktop's handler ended with status %c).//"
    "No se pudo abrir \"%s\" (el programa del escritorio termin\xF3 con el estado %c).";
// xdg-utils' status for "a required tool could not be found".
constexpr int kNoToolStatus = 3;

}  // namespace

// The template is converted to UTF-8 before the name goes in, so `name` must already be UTF-8;
// converting afterwards would garble its accented letters.
std::string ShellMessage(const char* text, std::string_view name, int error) {
  std::string message = Cp1252ToUtf8(InterfaceText(text));
  for (size_t at; (at = message.find("%s")) != std::string::npos;) message.replace(at, 2, name);
  if (const size_t at = message.find("%e"); at != std::string::npos) {
    message.replace(at, 2, std::strerror(error));
  }
  return message;
}

TShellResult ShellOutcome(const platform::StartResult& result, std::string_view name,
                          const char* programMissing, const char* nothingToHandIt) {
  using platform::StartStatus;
  switch (result.status) {
    case StartStatus::Started:
      return {true, {}};
    case StartStatus::ProgramMissing:
      return {false, ShellMessage(programMissing, name)};
    case StartStatus::FileMissing:
      return {false, ShellMessage(kFileMissing, name)};
    case StartStatus::RefusedProgram:
      return {false, ShellMessage(kRefusedProgram, name)};
    // Here `error` holds the handler's exit status, not a system error number, so it is printed as
    // a number and never goes through strerror.
    case StartStatus::EndedFailing: {
      if (result.error == kNoToolStatus)
        return {false, ShellMessage(nothingToHandIt != nullptr ? nothingToHandIt : kNoApplication, name)};
      std::string message = ShellMessage(kHandlerFailed, name);
      for (size_t at; (at = message.find("%c")) != std::string::npos;)
        message.replace(at, 2, std::to_string(result.error));
      return {false, message};
    }
    case StartStatus::Failed:
      break;
  }
  // Only Failed gets here, and for it `error` is a system error number that "%e" can put into
  // words.
  return {false, ShellMessage(kFailed, name, result.error)};
}

TShellResult ShellOpenFile(std::string_view fileName, bool print, const platform::KeepWaiting& keepWaiting,
                           const char* nothingToHandIt) {
  const std::string name(fileName);
  if (print) {
    const platform::RunResult printed = platform::PrintWithPrintSystem(name, keepWaiting);
    // A cancelled job is tested before its status, so that a stop the user asked for does not
    // bring up a failure message.
    if (printed.cancelled) return {false, {}};
    // A status other than Started means that lp never ran, so there are no words or exit status of
    // its own to report.
    if (printed.status != platform::StartStatus::Started) {
      return ShellOutcome({printed.status, printed.error}, name, kNoPrinter);
    }
    if (printed.Succeeded()) return {true, {}};
    // lp says why it refused the job; without a word, its status does.
    std::string why = printed.errorText;
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
    if (why.empty()) why = printed.timedOut ? "lp did not answer" : "lp ended with status " + std::to_string(printed.exitStatus);
    std::string message = ShellMessage(kPrintRefused, name);
    for (size_t at; (at = message.find("%t")) != std::string::npos;) message.replace(at, 2, why);
    return {false, message};
  }
  // xdg-open is watched for a limited time only, so Ok means that it started and no failing end
  // was seen, not that a document window appeared.
  return ShellOutcome(platform::OpenWithDesktop(name, kDesktopHandlerWatchMs), name, kNoOpener,
                      nothingToHandIt);
}

}  // namespace parlino
