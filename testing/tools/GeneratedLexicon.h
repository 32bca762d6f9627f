// The generated fixture lexicon: thousands of made-up entries per language,
// with a fixed pseudo-random sequence so that every build writes the same
// sources. It gives the sparse indexes many keys, the block reads and long
// scans real stretches, and holds what the small fixture is too small for:
// an expression start whose continuations lie farther than a sequential
// search reaches.
#pragma once

#include <filesystem>

namespace parlino::fixtures {

// Entries written per language.
inline constexpr int kGeneratedEntries = 2400;
// Headwords with many continuations ("zap ..." in English, "tras ..." in
// Spanish) and with a few ("mop ...", "sol ...").
inline constexpr int kFarContinuations = 30;
inline constexpr int kNearContinuations = 3;

// Writes english.tsv, spanish.tsv, translations.tsv and database.tsv into
// `folder` (created when missing). False when a file cannot be written.
bool WriteGeneratedLexicon(const std::filesystem::path& folder);

}  // namespace parlino::fixtures
