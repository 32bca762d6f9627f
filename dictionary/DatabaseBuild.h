// One whole build: read the sources of a folder, compile them and write the
// database folder, reporting every problem. The command-line tool and the
// tests call this.
#pragma once

#include <filesystem>

#include "dictionary/DatabaseCompiler.h"
#include "dictionary/DatabaseWriter.h"
#include "dictionary/Diagnostics.h"

namespace parlino::builder {

struct BuildOptions {
  CompileOptions compile;
  WriteOptions write;
};

// True when the database was written. Nothing is written when any source
// error was found.
bool BuildDatabase(const std::filesystem::path& sources, const std::filesystem::path& output,
                   const BuildOptions& options, Diagnostics& diagnostics);

}  // namespace parlino::builder
