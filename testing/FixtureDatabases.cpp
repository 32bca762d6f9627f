/*
 * Turns build-time macros into filesystem paths, so the macros must be defined by the build
 * wherever this source is compiled.
 */
#include "testing/FixtureDatabases.h"

namespace parlino::fixtures {

std::filesystem::path SmallDatabase() { return PARLINO_FIXTURE_SMALL_DB; }
std::filesystem::path GeneratedDatabase() { return PARLINO_FIXTURE_GENERATED_DB; }
std::filesystem::path SmallSources() { return PARLINO_FIXTURE_SMALL_SOURCES; }
std::filesystem::path GeneratedSources() { return PARLINO_FIXTURE_GENERATED_SOURCES; }

}  // namespace parlino::fixtures
