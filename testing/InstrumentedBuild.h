// How many times slower code runs when built under the sanitizers (the fuzz
// tree's, not optimised and with coverage, most of all) than in a regular
// build. A test that bounds an algorithm's time, to catch one that grows too
// fast, multiplies its bound by this: it then fails on the growth, which is
// thousands of times over the bound, and not on the instruments. A test that
// reads through a large input reads one part in this many there.
#pragma once

#include "common/Saneador.h"

namespace parlino::testing_support {

#ifdef PARLINO_CON_ASAN
inline constexpr int kInstrumentedSlowdown = 20;
#else
inline constexpr int kInstrumentedSlowdown = 1;
#endif

}  // namespace parlino::testing_support
