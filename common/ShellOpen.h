// Opening and printing a document through the desktop, with the messages the
// user sees when it cannot be done: the translator's shell services and the
// configuration center's mailing-list link both go through it. On Linux the
// document goes to xdg-open, or to lp for printing (platform/).
#pragma once

#include <string>
#include <string_view>

#include "platform/ProcessStart.h"

namespace parlino {

// Whether the request was carried out; when not, a message for the user in
// the interface language (UTF-8) that says why.
struct TShellResult {
  bool Ok = false;
  std::string Message;
};

// Opens `fileName` (a document, a folder or a web address) with the
// desktop's default application, or with `print` hands the file to the
// print system and waits until it has queued the job (Ok only then; its
// refusal comes back with its own words; stopped through `keepWaiting`, see
// RunProgramAndWait, it is not Ok and has no message). A program is never
// opened this way: it is refused with a message. A desktop that has no
// application for it says so, in `nothingToHandIt` when given (see
// ShellOutcome).
TShellResult ShellOpenFile(std::string_view fileName, bool print,
                           const platform::KeepWaiting& keepWaiting = {},
                           const char* nothingToHandIt = nullptr);

// What the other shell services share with it: a bilingual message (cp1252)
// in the interface language with `name` in place of "%s" and the system's
// words for `error` in place of "%e"; and the result of a start, with
// `programMissing` as the message when the program to start is not there.
// `nothingToHandIt` is the message when a desktop handler ran and found no
// program to hand the request to (empty: a general one).
std::string ShellMessage(const char* text, std::string_view name, int error = 0);
TShellResult ShellOutcome(const platform::StartResult& result, std::string_view name,
                          const char* programMissing, const char* nothingToHandIt = nullptr);

// How long a desktop handler (xdg-open, xdg-email) is watched for a failing
// end: long enough for one that finds nothing to say so, short enough not to
// hold the window.
inline constexpr int kDesktopHandlerWatchMs = 2000;

}  // namespace parlino
