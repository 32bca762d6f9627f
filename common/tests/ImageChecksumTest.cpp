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

// The sum taken the long way, a word at a time with every carry folded at
// once, against data whose sums carry often, never, or end on 0 and 0xFFFF,
// of every length around the eight bytes the sum reads at a time.
TEST(ImageChecksumTest, LongDataSumsAsWordByWordFolding) {
  const auto porPalabras = [](const std::vector<std::uint8_t>& b) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 2) {
      sum += b[i] | (i + 1 < b.size() ? static_cast<std::uint32_t>(b[i + 1]) << 8 : 0u);
      sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum + static_cast<std::uint32_t>(b.size());
  };
  struct Case {
    const char* name;
    std::size_t size;
    std::uint8_t (*byte)(std::size_t);
  };
  const Case cases[] = {
      {"all 0xFF, carries at every word", 1 << 20, [](std::size_t) -> std::uint8_t { return 0xFF; }},
      {"all zero", 100003, [](std::size_t) -> std::uint8_t { return 0; }},
      {"mixed", 300017, [](std::size_t i) { return static_cast<std::uint8_t>(i * 131 + (i >> 9)); }},
      {"high bytes only", 262151,
       [](std::size_t i) -> std::uint8_t { return i % 2 == 1 ? 0xFE : 0; }},
  };
  for (const Case& c : cases) {
    for (std::size_t extra = 0; extra < 17; ++extra) {
      std::vector<std::uint8_t> bytes(c.size + extra);
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = c.byte(i);
      EXPECT_EQ(ImageChecksum(bytes), porPalabras(bytes)) << c.name << " + " << extra;
    }
  }
  // A sum that comes to exactly 0xFFFF stays 0xFFFF (never 0).
  std::vector<std::uint8_t> unos(64, 0);
  unos[0] = 0xFF;
  unos[1] = 0xFF;
  EXPECT_EQ(ImageChecksum(unos), 0xFFFFu + 64);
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
