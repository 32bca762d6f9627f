// Whether this build runs under the address sanitizer: the units that keep
// freed blocks for reuse keep none then, so that it still sees a use after
// release.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARLINO_CON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(PARLINO_CON_ASAN)
#define PARLINO_CON_ASAN 1
#endif
