// The shell services the main window and the tool windows share: opening and
// printing documents, starting a program with parameters, mailing documents
// and starting the configuration center on a page. On Linux they go through
// platform/: xdg-open, lp, xdg-email and a plain program start, each with an
// argument list. Paths and texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Opening and printing documents (ShellOpenFile, TShellResult).
#include "common/ShellOpen.h"

namespace parlino {

// The folder of the help files: "Help Path", else share/parlino/help/
// beside the program's bin/ folder. Ends with "/"; empty when neither is
// known.
std::string HelpFolder();

// Opens the tutorial of the interface language: the guide page named by the
// product table's tutorial column for this program, in "Tutorials/" of the
// help folder, through ShellOpenFile. The main window and the tool windows
// both call it. A missing page is reported by name.
TShellResult OpenTutorial(bool english);

// Starts the program `fileName` with `parameters`, one argument each.
TShellResult ShellOpenWithParameters(std::string_view fileName,
                                     const std::vector<std::string>& parameters);

// Hands a message to the desktop's mail handler, which shows it for the user
// to send: one recipient when a name or an address is given (the address is
// used), the subject and note text, and the first `attachmentCount` items
// of `attachments`, each "path=display name" (the handler shows the file's
// own name). `sendFlags` is accepted for the callers and not used: the
// message is always shown to the user. True when the handler started; when
// not, and `failure` is given, it receives why in the interface language
// (a missing attachment named, the handler missing).
bool SendMailByMAPI(std::string_view recipientName, std::string_view recipientAddress,
                    std::string_view subject, std::string_view noteText,
                    const std::vector<std::string>& attachments, int32_t attachmentCount,
                    int32_t sendFlags, std::string* failure = nullptr);

// The program file of the configuration center: "ovcc" in "Orvane
// Configuration Center Path", or beside this program when that is empty.
std::string ConfigurationCenterProgram();

// Starts the configuration center on `page` with the arguments: the owner
// token "pid:window" of this process and `window` (the caller's number for
// the options-changed notice; "0" when 0, no window), the page, and 1 or 0
// for the English interface. Pages: 1 translator, 3 dictionary,
// 4 conjugator, 5 thesaurus, 6 expression builder, 8 text-to-speech,
// 9 installation, 11 favourite words.
TShellResult RunConfigurationCenter(int64_t window, uint8_t page);

}  // namespace parlino
