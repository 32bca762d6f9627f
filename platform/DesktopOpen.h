// Stands in for the shell's "open" verb: hands a document, a folder or a web
// address to the desktop's default application (xdg-open). A program is
// never started this way.
#pragma once

#include <string>

#include "platform/ProcessStart.h"

namespace parlino::platform {

// Whether `path` names a program rather than a document: a regular file with
// any execute bit, one that begins like a program (ELF "\x7f" "ELF", a "#!"
// script, a Windows "MZ" image), or one whose extension marks a program or a
// launcher (.desktop, .exe, .com, .bat, .cmd, .msi, .scr, .pif, .jar,
// .appimage, .sh, .run). A folder is not a program.
bool IsProgramFile(const std::string& path);

// An address with a scheme the desktop opens in a browser or mail program
// (http, https, ftp, mailto), compared without regard to case.
bool IsWebAddress(const std::string& text);

// Opens `target` (a web address, or a file or folder path, UTF-8) with
// xdg-open. A path is made absolute first, so it can never read as an
// option. RefusedProgram for a program (IsProgramFile), FileMissing for a
// path that does not exist, ProgramMissing when xdg-open is not installed.
// `watchMs` as for StartProgram.
StartResult OpenWithDesktop(const std::string& target, int watchMs = 0);

}  // namespace parlino::platform
