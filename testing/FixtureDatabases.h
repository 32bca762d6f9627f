// Where the tests find the fixture databases that the build makes
// (testing/CMakeLists.txt): the hand-made lexicon of testing/fixtures/small
// and the generated one of thousands of entries per language. Link the
// `testing` library and they are built before the test binary.
#pragma once

#include <filesystem>

namespace parlino::fixtures {

// Database folders, ready to open.
std::filesystem::path SmallDatabase();
std::filesystem::path GeneratedDatabase();
// The source folders they were built from (dictionary/SOURCES.md format).
std::filesystem::path SmallSources();
std::filesystem::path GeneratedSources();

}  // namespace parlino::fixtures
