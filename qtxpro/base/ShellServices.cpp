#include "qtxpro/base/ShellServices.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/Cp1252.h"
#include "common/Textos.h"
#include "platform/MailHandler.h"
#include "platform/OptionsNotice.h"
#include "platform/ProgramFile.h"
#include "qtxpro/base/Common_Structures.h"

namespace parlino {
namespace {

constexpr const char* kFileMissing =
    "The file \"%s\" was not found.//No se encontr\xF3 el archivo \"%s\".";
constexpr const char* kProgramMissing =
    "The program \"%s\" was not found.//No se encontr\xF3 el programa \"%s\".";
constexpr const char* kNoBrowser =
    "No web browser is set up to show the tutorial \"%s\".//"
    "No hay un navegador web configurado para mostrar el tutorial \"%s\".";
constexpr const char* kNoMailProgram =
    "No mail program is set up: %s found none to take the message.//"
    "No hay un programa de correo configurado: %s no encontr\xF3 ninguno para recibir el mensaje.";

std::string Message(const char* text, std::string_view name) { return ShellMessage(text, name); }

// The path of a "path=display name" item. Both parts may hold "=": the
// longest path before an "=" that names a file wins.
std::string AttachmentPath(const std::string& item) {
  size_t equals = item.rfind('=');
  if (equals == std::string::npos) return item;
  for (size_t at = equals; at != std::string::npos && at > 0; at = item.rfind('=', at - 1)) {
    std::error_code error;
    if (std::filesystem::is_regular_file(item.substr(0, at), error)) return item.substr(0, at);
  }
  return item.substr(0, equals);
}

}  // namespace

std::string HelpFolder() {
  std::string folder = FileLocations[FileLocation::Help];
  if (folder.empty()) {
    const std::string program = platform::ProgramFilePath();
    if (program.empty()) return {};
    folder = (std::filesystem::path(program).parent_path().parent_path() / "share" / "parlino" /
              "help")
                 .string();
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

TShellResult OpenTutorial(bool english) {
  // The tutorial is a guide page, never a program: the desktop opens it in
  // the browser.
  const std::string folder = HelpFolder();
  const std::string page =
      folder + "Tutorials/" + GetEngineProgramName(kThisProduct, english);
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_regular_file(page, error)) {
    return {false, Message(kFileMissing, page)};
  }
  return ShellOpenFile(std::filesystem::absolute(page, error).string(), false, {}, kNoBrowser);
}

TShellResult ShellOpenWithParameters(std::string_view fileName,
                                     const std::vector<std::string>& parameters) {
  const std::string name(fileName);
  return ShellOutcome(platform::StartProgram(name, parameters), name, kProgramMissing);
}

bool SendMailByMAPI(std::string_view recipientName, std::string_view recipientAddress,
                    std::string_view subject, std::string_view noteText,
                    const std::vector<std::string>& attachments, int32_t attachmentCount,
                    int32_t /*sendFlags*/, std::string* failure) {
  platform::MailMessage message;
  // A name without an address leaves the recipient to the user.
  static_cast<void>(recipientName);
  message.recipientAddress = recipientAddress;
  message.subject = subject;
  message.body = noteText;
  const int32_t count = std::min<int32_t>(attachmentCount, static_cast<int32_t>(attachments.size()));
  for (int32_t i = 0; i < count; ++i) {
    message.attachments.push_back(AttachmentPath(attachments[static_cast<size_t>(i)]));
  }
  // Each attachment is looked at first, so that a missing one can be named.
  for (const std::string& path : message.attachments) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
      if (failure != nullptr) *failure = Message(kFileMissing, path);
      return false;
    }
  }
  const platform::StartResult started = platform::ComposeMail(message, kDesktopHandlerWatchMs);
  if (!started.Started() && failure != nullptr) {
    *failure = ShellOutcome(started, "xdg-email", kProgramMissing, kNoMailProgram).Message;
  }
  return started.Started();
}

std::string ConfigurationCenterProgram() {
  std::string folder = FileLocations[FileLocation::ConfigurationCenter];
  if (folder.empty()) {
    const std::string program = platform::ProgramFilePath();
    if (program.empty()) return {};
    folder = std::filesystem::path(program).parent_path().string();
  }
  // Like the libraries, the program is never looked for relative to the
  // current folder.
  if (folder.front() != '/') return {};
  return (std::filesystem::path(folder) / "ovcc").string();
}

TShellResult RunConfigurationCenter(int64_t window, uint8_t page) {
  const std::string program = ConfigurationCenterProgram();
  // The first argument names the window to notify: this process and the
  // window's number, read by the configuration center (OptionsNotice.h).
  const std::vector<std::string> parameters = {platform::OwnerToken(::getpid(), window),
                                               std::to_string(page),
                                               InterfaceIsEnglish() ? "1" : "0"};
  if (program.empty()) return {false, Message(kProgramMissing, "ovcc")};
  return ShellOpenWithParameters(program, parameters);
}

}  // namespace parlino
