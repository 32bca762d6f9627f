// The best synonym of every entry, computed at build time the way the
// dictionary library computes and stores it for one entry: the entry's
// translations, their translations back, counted; the most found first.
#pragma once

#include <cstdint>

#include "dictionary/DatabaseImage.h"

namespace parlino::builder {

// Whether the library's translation filter, with the program's default
// options (every level, every technical dictionary enabled), lets a
// translation through.
bool DefaultTranslationFilter(const TRegistroPalabra& translation);

// Position of the best synonym of entry `position` (1-based) of one language
// of `image`, 0 when there is none. Reads only the entries and their
// translation lists.
int32_t ComputeBestSynonym(const DatabaseImage& image, Language language, int32_t position);

}  // namespace parlino::builder
