// Where the program finds the dictionary it ships with, the databases folder
// it opens when none is configured.
#pragma once

#include <string>

namespace parlino {

// The environment variable that names another default databases folder (an
// absolute path); `make run` points it at the test dictionary of the build
// tree until the bundled dictionary is built.
inline constexpr const char* kDefaultDatabasesVariable = "PARLINO_DEFAULT_DATABASES";

// The folder of $PARLINO_DEFAULT_DATABASES when it holds an absolute path,
// else "dictionary/" in the program's data folder (../share/parlino/ from
// the program). Ends with "/"; empty when neither can be found.
std::string DefaultDatabasesFolder();

}  // namespace parlino
