/*
 * Picks the databases folder from an absolute path in the environment, else from the program's
 * data folder; a relative value is ignored like an unset one.
 */
#include "qtxpro/base/DefaultFolders.h"

#include <cstdlib>

#include "platform/ProgramFile.h"

namespace parlino {

std::string DefaultDatabasesFolder() {
  if (const char* value = std::getenv(kDefaultDatabasesVariable);
      value != nullptr && value[0] == '/') {
    std::string folder = value;
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  const std::string data = platform::ProgramDataFolder();
  return data.empty() ? std::string() : data + "dictionary/";
}

}  // namespace parlino
