// What the dictionary window's tests share: the dictionary library bound
// from the build, a database folder opened with an empty user folder of its
// own, and the program's options as the window expects them.
#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "qtxpro/tools/ToolConnectionItems.h"

namespace parlino::tooltest {

// Binds the library and opens `database` (a folder ending without "/")
// with a new empty user folder; false on any failure.
bool OpenDictionary(const std::string& database, QTemporaryDir& userFolder);
void CloseDictionary();
// English to Spanish, English interface, the tool and dictionary options'
// defaults with root expressions off, the search restrictions' defaults,
// no history kept unless a test asks.
void ResetOptions();
// The bundled dictionary of the build.
std::string BundledDatabase();
// The first English record with that headword in the open dictionary, or -1.
int32_t FirstEnglishPosition(const char* headword);

// The connection service's two items as a connected tool leaves them.
struct StandInItems : TToolConnection {
  std::string Out = "untouched";
  std::string Status = "untouched";
  void SetOutItem(const std::string& text) override { Out = text; }
  void SetStatusItem(const std::string& text) override { Status = text; }
};

}  // namespace parlino::tooltest
