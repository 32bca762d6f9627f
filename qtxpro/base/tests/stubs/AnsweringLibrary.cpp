// A stand-in for a run-time library in the start-up tests: each entry point
// of a table answers 0 (false, null, nothing found), except the one named by
// PARLINO_STUB_TRUE, which answers 1. A dictionary library like that lets the
// database files open without finding a word.
#include <cstring>

#include "qtxpro/base/EntryPoints.h"

namespace {
long Answer(const char* name) { return std::strcmp(name, PARLINO_STUB_TRUE) == 0 ? 1 : 0; }
}  // namespace

#define PARLINO_STUB_SYMBOL(name, ...) \
  extern "C" __attribute__((visibility("default"))) long name() { return Answer(#name); }

PARLINO_STUB_TABLE(PARLINO_STUB_SYMBOL)
