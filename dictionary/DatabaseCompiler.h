// Turns checked sources into a DatabaseImage: sorts each language with the
// library's collation, numbers positions, resolves ids, lays out the link
// groups, continuation records and combination records, files idioms on
// their chains and computes the expression-start classes, best synonyms,
// sparse-index keys and the auxiliary tables. Everything is a function of the
// sources alone, so the same sources always give the same image.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "dictionary/DatabaseImage.h"
#include "dictionary/Diagnostics.h"
#include "dictionary/LexiconSources.h"

namespace parlino::builder {

// Packs a Spanish verb form of similars.tsv into the conjugation library's
// packed conjugation value, given the verb's position; nothing when the form
// does not fit.
using ConjugationPacker =
    std::function<std::optional<uint32_t>(const SourceVerbForm& form, int32_t verbPosition)>;

struct CompileOptions {
  // Without a packer, verb forms in similars.tsv are reported as errors.
  ConjugationPacker packConjugation;
};

// Problems (unknown ids, over-full link groups, conflicting chains, values
// that exceed their fields) go to `diagnostics`; the image is complete only
// when none was reported.
DatabaseImage CompileDatabase(const LexiconSources& sources, const CompileOptions& options,
                              Diagnostics& diagnostics);

// Sort key of a headword for grouping: every character folded as the
// dictionary collation folds it, ñ kept apart from n. Two headwords compare
// equal under the collation exactly when their keys are equal.
std::string CollationKey(std::string_view headword);

// Whether a headword is an expression: it holds a blank or a hyphen.
bool IsMultiWord(std::string_view headword);

}  // namespace parlino::builder
