#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <array>

namespace parlino::platform {
namespace {

// Data beside the code: its page must keep what was written to it.
int written = 0;

[[gnu::noinline]] int Twice(int n) { return 2 * n; }

TEST(CodePages, ReleasedCodeComesBackAtTheNextCallAndDataStays) {
  written = 41;
  ASSERT_EQ(Twice(21), 42);
  const void* code = reinterpret_cast<const void*>(&Twice);
  const int64_t before = ResidentCodeKb(code);
  ASSERT_GT(before, 0);

  const std::array<const void*, 2> addresses{code, code};  // one file named twice counts once
  const int64_t released = ReleaseCodePages(addresses);
  EXPECT_GT(released, 0);
  EXPECT_LE(released, before);
  // What runs from here on (this test, the reads of the mapping) faults back
  // in a few pages only.
  EXPECT_LT(ResidentCodeKb(code), before);

  EXPECT_EQ(Twice(21), 42);
  EXPECT_EQ(written, 41);
}

TEST(CodePages, AnAddressOutsideEveryFileReleasesNothing) {
  int onTheStack = 0;
  const std::array<const void*, 2> addresses{&onTheStack, nullptr};
  EXPECT_EQ(ResidentCodeKb(&onTheStack), 0);
  EXPECT_EQ(ReleaseCodePages(addresses), 0);
}

}  // namespace
}  // namespace parlino::platform
