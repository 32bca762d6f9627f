/*
 * Runs a build in three stages, each fed by the one before: read the sources, compile them into an
 * image, write the image. Errors gather in the shared diagnostics, which are checked after reading
 * and after compiling, so one stage can report several problems before the build stops. The
 * caller's report is assigned only after a successful write and otherwise keeps its old text.
 */
#include "dictionary/DatabaseBuild.h"

#include <array>
#include <string>
#include <vector>

#include "dictionary/LexiconSources.h"

namespace parlino::builder {

bool BuildDatabase(const std::filesystem::path& sources, const std::filesystem::path& output,
                   const BuildOptions& options, Diagnostics& diagnostics) {
  std::string report;
  return BuildDatabase(sources, output, options, diagnostics, report);
}

bool BuildDatabase(const std::filesystem::path& sources, const std::filesystem::path& output,
                   const BuildOptions& options, Diagnostics& diagnostics, std::string& report) {
  const LexiconSources lexicon = ReadLexiconSources(sources, diagnostics);
  if (diagnostics.HasErrors()) return false;
  const DatabaseImage image = CompileDatabase(lexicon, options.compile, diagnostics);
  if (diagnostics.HasErrors()) return false;
  if (!WriteDatabase(image, output, options.write, diagnostics)) return false;
  report = DescribeLexicon(lexicon);
  return true;
}

std::string DescribeLexicon(const LexiconSources& lexicon) {
  // Indexed by part of speech code, so the order is fixed: 0 is adjective, 7 noun, 9 verb.
  static constexpr const char* kNames[] = {"adjective", "conjunction", "adverb",  "interjection",
                                           "",          "pronoun",     "preposition", "noun",
                                           "article",   "verb"};
  std::string text;
  const auto language = [&](const char* name, const std::vector<SourceEntry>& entries) {
    std::array<std::size_t, 10> counts{};
    for (const SourceEntry& e : entries) {
      // A code of 10 or more has no slot. Its entry still counts in the total, so the parts can
      // add up to less than the number of entries.
      if (e.parteDeLaOracion < counts.size()) ++counts[e.parteDeLaOracion];
    }
    text += std::string(name) + ": " + std::to_string(entries.size()) + " entries (";
    bool first = true;
    for (std::size_t code = 0; code < counts.size(); ++code) {
      if (counts[code] == 0) continue;
      text += (first ? "" : ", ") + std::string(kNames[code]) + " " + std::to_string(counts[code]);
      first = false;
    }
    text += ")\n";
  };
  language("English", lexicon.english);
  language("Spanish", lexicon.spanish);
  text += "translation links: " + std::to_string(lexicon.links.size()) + "\n";
  return text;
}

}  // namespace parlino::builder
