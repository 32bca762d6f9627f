// A stand-in for a run-time library in the binding tests: it exports one
// empty function under each name of an entry-point table. A build that
// defines a name as another leaves that entry point out.
#include "qtxpro/base/EntryPoints.h"

#define PARLINO_STUB_SYMBOL(name, ...) \
  extern "C" __attribute__((visibility("default"))) void name() {}

PARLINO_STUB_TABLE(PARLINO_STUB_SYMBOL)
