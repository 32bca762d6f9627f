// The order the previous/next headword commands walk: the main entries of a
// language in their file order with the user's words woven in at their
// alphabetical places (the user-word indexes say where).
#pragma once

#include <cstdint>
#include <string>

namespace parlino {

// The position just before (`previous`) or after `position` in that order
// for the language (`english`), or -1 when the walk has nowhere to go: before
// position 1, past the last main entry without a user word after it, past
// the last user word, or a user word whose index names itself.
int32_t NeighbourHeadwordPosition(bool english, int32_t position, bool previous);

// What Previous Word looks for with root expressions on: the headword up to
// its first blank or hyphen; the headword itself when it has neither.
std::string HeadwordRoot(const std::string& headword);

}  // namespace parlino
