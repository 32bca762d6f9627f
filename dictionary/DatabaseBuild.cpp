#include "dictionary/DatabaseBuild.h"

#include "dictionary/LexiconSources.h"

namespace parlino::builder {

bool BuildDatabase(const std::filesystem::path& sources, const std::filesystem::path& output,
                   const BuildOptions& options, Diagnostics& diagnostics) {
  const LexiconSources lexicon = ReadLexiconSources(sources, diagnostics);
  if (diagnostics.HasErrors()) return false;
  const DatabaseImage image = CompileDatabase(lexicon, options.compile, diagnostics);
  if (diagnostics.HasErrors()) return false;
  return WriteDatabase(image, output, options.write, diagnostics);
}

}  // namespace parlino::builder
