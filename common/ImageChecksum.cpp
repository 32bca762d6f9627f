#include "common/ImageChecksum.h"

#include <array>
#include <fstream>

namespace parlino {
namespace {

class Summer {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    if (pending_ && !bytes.empty()) {
      AddWord(static_cast<std::uint32_t>(low_) | static_cast<std::uint32_t>(bytes[0]) << 8);
      pending_ = false;
      i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2)
      AddWord(static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8);
    if (i < bytes.size()) {
      low_ = bytes[i];
      pending_ = true;
    }
    length_ += bytes.size();
  }

  std::uint32_t Result() {
    if (pending_) {
      AddWord(low_);
      pending_ = false;
    }
    return (sum_ & 0xFFFF) + static_cast<std::uint32_t>(length_);
  }

 private:
  void AddWord(std::uint32_t word) {
    sum_ += word;
    sum_ = (sum_ & 0xFFFF) + (sum_ >> 16);
  }

  std::uint32_t sum_ = 0;
  std::uint64_t length_ = 0;
  std::uint8_t low_ = 0;
  bool pending_ = false;
};

}  // namespace

std::uint32_t ImageChecksum(std::span<const std::uint8_t> bytes) {
  Summer s;
  s.Add(bytes);
  return s.Result();
}

std::optional<std::uint32_t> MapFileAndCheckSum(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Summer s;
  std::array<char, 65536> buffer;
  while (in) {
    in.read(buffer.data(), buffer.size());
    const std::streamsize got = in.gcount();
    if (got > 0)
      s.Add(std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                      static_cast<std::size_t>(got)));
  }
  if (in.bad()) return std::nullopt;
  return s.Result();
}

}  // namespace parlino
