// Stand-in for the image-help call MapFileAndCheckSum: the checksum of a
// whole file by the algorithm of executable-image headers, which the
// database information file (summary.dic) stores for six data files and
// compares to tell a damaged or foreign database.
//
// Algorithm: the file is read as little-endian 16-bit words (an odd last byte
// counts as a word of its own); each is added to a running sum whose carry
// out of 16 bits is folded back in after every addition; the folded 16-bit
// sum plus the file length in bytes is the checksum. Data files carry no
// image header, so the header's own checksum field never takes part.
// Example: the bytes 01 02 03 give 0x0201 + 0x0003 = 0x0204, plus length 3:
// 0x00000207.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace parlino {

std::uint32_t ImageChecksum(std::span<const std::uint8_t> bytes);

// The checksum of a file's whole content; nothing when it cannot be read, is
// not a regular file (a pipe or device is refused without reading it) or is
// larger than `maxBytes` (negative: no limit).
std::optional<std::uint32_t> MapFileAndCheckSum(const std::filesystem::path& file,
                                                std::int64_t maxBytes = -1);

class FlujoDeDatos;
// The checksum of what a stream holds, read from its start to the size it
// gives; nothing when a read fails.
std::optional<std::uint32_t> ChecksumOfStream(FlujoDeDatos& data);

}  // namespace parlino
