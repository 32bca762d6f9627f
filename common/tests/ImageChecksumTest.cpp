#include "common/ImageChecksum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "WrongFiles.h"

namespace parlino {
namespace {

TEST(ImageChecksumTest, SumsWordsFoldsCarriesAndAddsTheLength) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {{}, 0},
      {{0x01, 0x02, 0x03}, 0x0204 + 3},            // odd last byte is a word of its own
      {{0xFF, 0xFF, 0x02, 0x00}, 0x0002 + 4},      // 0xFFFF + 2 carries: 0x10001 -> 0x0002
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFF + 4},      // 0x1FFFE -> 0xFFFF
  };
  for (const Case& c : cases) EXPECT_EQ(ImageChecksum(c.bytes), c.expected);
}

TEST(ImageChecksumTest, FileChecksumMatchesTheBytesAcrossReadBlocks) {
  std::vector<std::uint8_t> bytes(200001);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  const auto path = std::filesystem::temp_directory_path() /
                    ("parlino-checksum-" + std::to_string(::getpid()) + ".bin");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(MapFileAndCheckSum(path), ImageChecksum(bytes));
  std::filesystem::remove(path);
  EXPECT_EQ(MapFileAndCheckSum(path), std::nullopt);
}

// The checksums are taken of whole files: a pipe or /dev/zero would never
// end, and a file beyond what its format allows is not summed.
TEST(ImageChecksumTest, AFileOfTheWrongKindOrSizeHasNoChecksum) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("parlino-checksum-wrong-" + std::to_string(::getpid()));
  for (const test::WrongFile kind : test::kWrongFiles) {
    ASSERT_TRUE(test::PutWrongFile(path, kind));
    const auto took = test::TimeOf(
        [&] { EXPECT_EQ(MapFileAndCheckSum(path, 1 << 20), std::nullopt) << test::Name(kind); });
    EXPECT_LT(took.count(), 1000) << test::Name(kind);
  }
  std::filesystem::remove_all(path);
}

}  // namespace
}  // namespace parlino
