// Stands in for the module file name of the running program: where the
// program file lives, and the folder of its own libraries beside it.
#pragma once

#include <string>

namespace parlino::platform {

// The absolute path of the running program (through /proc/self/exe); empty
// when it cannot be read.
std::string ProgramFilePath();

// The program's own library folder, "../lib/" from the program's folder,
// with a trailing "/"; empty when the program's path is unknown.
std::string ProgramLibraryFolder();

// The program's own data folder, "../share/parlino/" from the program's
// folder, with a trailing "/"; empty when the program's path is unknown.
std::string ProgramDataFolder();

}  // namespace parlino::platform
