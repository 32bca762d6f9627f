// Stands in for Simple MAPI: hands a message with its attachments to the
// desktop's mail handler (xdg-email), which opens it for the user to send.
#pragma once

#include <string>
#include <vector>

#include "platform/ProcessStart.h"

namespace parlino::platform {

// All texts UTF-8.
struct MailMessage {
  std::string recipientAddress;  // may be empty: the user fills it in
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // file paths
};

// The recipient as a mailto: address, each character outside the unreserved
// set and "@" percent-encoded, so that it can never read as an option.
std::string MailtoAddress(const std::string& address);

// Starts xdg-email with the message as an argument list. FileMissing when an
// attachment is not a regular file, ProgramMissing when xdg-email is not
// installed; EndedFailing (its exit status in `error`) when it ends within
// `watchMs` without having handed the message on.
StartResult ComposeMail(const MailMessage& message, int watchMs = 0);

}  // namespace parlino::platform
