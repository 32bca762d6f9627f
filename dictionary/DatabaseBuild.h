// One whole build: read the sources of a folder, compile them and write the
// database folder, reporting every problem. The command-line tool and the
// tests call this.
#pragma once

#include <string>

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

// What a build holds, as the tool reports it: per language, the entries of
// each part of speech ("English: 31000 entries (adjective 4400, ...)") and
// the translation links, one line each.
std::string DescribeLexicon(const LexiconSources& lexicon);

// As BuildDatabase, and `report` receives DescribeLexicon of the sources
// when the database was written.
bool BuildDatabase(const std::filesystem::path& sources, const std::filesystem::path& output,
                   const BuildOptions& options, Diagnostics& diagnostics, std::string& report);

}  // namespace parlino::builder
