/*
 * Turns a message into an argument list for xdg-email and starts it, with the recipient last.
 * Attachments are checked while the list is built, so one missing file stops the whole message
 * before anything starts.
 */
#include "platform/MailHandler.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace parlino::platform {

std::string MailtoAddress(const std::string& address) {
  std::string uri = "mailto:";
  // unsigned char keeps bytes above 127 positive for %02X: "é" in UTF-8 becomes "%C3%A9".
  for (const unsigned char c : address) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '@';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      // Holds "%", two hex digits and the terminating zero.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri;
}

StartResult ComposeMail(const MailMessage& message, int watchMs) {
  std::vector<std::string> arguments = {"--utf8"};
  // Empty parts are left out together with their option.
  if (!message.subject.empty()) arguments.insert(arguments.end(), {"--subject", message.subject});
  if (!message.body.empty()) arguments.insert(arguments.end(), {"--body", message.body});
  for (const std::string& attachment : message.attachments) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(attachment, error);
    if (attachment.empty() || error || !std::filesystem::is_regular_file(absolute, error)) {
      return {StartStatus::FileMissing, ENOENT};
    }
    // The absolute path begins with "/", so a file named like an option is still read as a file.
    arguments.insert(arguments.end(), {"--attach", absolute.string()});
  }
  if (!message.recipientAddress.empty()) arguments.push_back(MailtoAddress(message.recipientAddress));
  return StartProgram("xdg-email", arguments, watchMs);
}

}  // namespace parlino::platform
