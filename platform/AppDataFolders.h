// Stands in for the shell's special folders: application data per user and for
// all users (through the XDG base directories) and the user's own folder.
#pragma once

#include <string>

namespace parlino::platform {

// The user's configuration folder: $XDG_CONFIG_HOME when it holds an absolute
// path, else $HOME/.config (the home from the password database when HOME is
// unset). No trailing "/". Empty when no home can be found.
std::string UserAppDataFolder();

// The user's home folder ($HOME, else the password database), no trailing
// "/"; empty when there is none.
std::string UserHomeFolder();

// The machine-wide configuration folder: the first absolute entry of
// $XDG_CONFIG_DIRS, else /etc/xdg. No trailing "/".
std::string CommonAppDataFolder();

}  // namespace parlino::platform
