// A stand-in for a run-time library in the start-up tests: each entry point
// of a table answers 0 (false, null, nothing found), except the one named by
// PARLINO_STUB_TRUE, which answers 1. A dictionary library like that lets the
// database files open without finding a word.
//
// Each entry point keeps the exact function type of its binding slot: a call
// through a pointer of another type is undefined, and the sanitizers' function
// check rightly stops at it. A definition cannot take its type from an alias,
// so each name is an indirect symbol that the loader resolves to an instance
// of one template with that type.
#include <cstring>
#include <type_traits>

#include "qtxpro/base/DllProcs.h"

namespace {

template <class F>
struct Answering;

template <class R, class... Arguments>
struct Answering<R(Arguments...)> {
  template <const char* Name>
  static R Answer(Arguments...) {
    if constexpr (!std::is_void_v<R>) {
      if (std::strcmp(Name, PARLINO_STUB_TRUE) == 0) {
        if constexpr (std::is_pointer_v<R>) {
          return nullptr;  // no table answers "found" with a pointer
        } else {
          return static_cast<R>(1);
        }
      }
      return R{};
    }
  }
};

}  // namespace

#define PARLINO_STUB_SYMBOL(name, ...)                                                          \
  namespace {                                                                                   \
  constexpr char kName##name[] = #name;                                                         \
  }                                                                                             \
  extern "C" __attribute__((visibility("hidden"))) parlino::P##name parlino_resolve_##name() {  \
    return &Answering<std::remove_pointer_t<parlino::P##name>>::Answer<kName##name>;            \
  }                                                                                             \
  extern "C" __attribute__((visibility("default"), ifunc("parlino_resolve_" #name)))           \
  std::remove_pointer_t<parlino::P##name> name;

PARLINO_STUB_TABLE(PARLINO_STUB_SYMBOL)
