// What the fuzz targets share: the check that stops a run on a broken
// property, and the fixture database opened through the built (sanitized)
// libraries, as the program opens its own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ArchivosDiccionario.h"

namespace parlino::fuzz {

// A broken property is a fault like a crash: libFuzzer keeps the input.
#define PARLINO_FUZZ_CHECK(condition)                                                 \
  do {                                                                                \
    if (!(condition)) {                                                               \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (false)

// Binds libwordbank32.so and libformbank32.so of this build and opens the
// small fixture database with an empty user folder of its own (removed at
// exit); aborts when that fails. The context lives for the whole run.
TArchivosDiccionario& FixtureContext();

}  // namespace parlino::fuzz
