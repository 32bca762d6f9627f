#include "common/ImageChecksum.h"

#include <algorithm>
#include <array>

#include "common/FlujoDeDatos.h"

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

std::optional<std::uint32_t> MapFileAndCheckSum(const std::filesystem::path& file,
                                                std::int64_t maxBytes) {
  const auto in = FlujoDeArchivo::Abrir(file, FlujoDeArchivo::Modo::kSoloLectura, nullptr, maxBytes);
  if (in == nullptr) return std::nullopt;
  return ChecksumOfStream(*in);
}

std::optional<std::uint32_t> ChecksumOfStream(FlujoDeDatos& data) {
  // Only the size measured at the start is read: a file that grows meanwhile
  // cannot keep the sum running.
  const std::int64_t size = data.Tamano();
  Summer s;
  std::array<std::uint8_t, 65536> buffer;
  for (std::int64_t at = 0; at < size;) {
    const auto want = static_cast<std::size_t>(
        std::min<std::int64_t>(size - at, static_cast<std::int64_t>(buffer.size())));
    const std::int64_t got = data.LeerEn(at, std::span(buffer.data(), want));
    if (got <= 0) return std::nullopt;
    s.Add(std::span(buffer.data(), static_cast<std::size_t>(got)));
    at += got;
  }
  return s.Result();
}

}  // namespace parlino
