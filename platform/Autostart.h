// Stands in for the list of programs started when the user logs on: one
// desktop entry per program in "<user configuration folder>/autostart/"
// (the XDG autostart folder), named after the entry with every character
// that is not a letter, digit, ".", "_" or "-" replaced by "-".
#pragma once

#include <string>

namespace parlino::platform {

// The file of entry `name`; empty when the name gives no usable file name
// or there is no configuration folder.
std::string AutostartFile(const std::string& name);

// Whether the entry exists. Creates the autostart folder when it is
// missing and may be made.
bool IsAutostartEnabled(const std::string& name);
// Writes the entry that runs the command line `command`, replacing one of
// the same name; false when it could not be written or `command` holds a
// line break or another control character (it would add lines to the
// entry). A "%" of the command is written "%%", so the desktop runs it as
// given instead of reading a field code.
bool SetAutostart(const std::string& name, const std::string& command);
// Removes the entry; true when the autostart folder could be reached,
// whether or not the entry existed.
bool ClearAutostart(const std::string& name);

}  // namespace parlino::platform
