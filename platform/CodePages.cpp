#include "platform/CodePages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace parlino::platform {
namespace {

struct Mapping {
  uintptr_t start = 0;
  uintptr_t end = 0;
  std::string permissions;
  std::string path;
  int64_t residentKb = 0;
  int64_t anonymousKb = 0;  // pages written over, the file's no more
};

// The process's mappings with their resident and anonymous sizes.
std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> mappings;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  while (std::getline(smaps, line)) {
    unsigned long start = 0;
    unsigned long end = 0;
    char permissions[8] = {};
    if (std::sscanf(line.c_str(), "%lx-%lx %7s", &start, &end, permissions) == 3 &&
        line.find('-') < line.find(' ')) {
      Mapping m;
      m.start = start;
      m.end = end;
      m.permissions = permissions;
      // The path is the sixth field and may hold spaces.
      std::istringstream fields(line);
      std::string skip;
      for (int i = 0; i < 5; ++i) fields >> skip;
      std::getline(fields >> std::ws, m.path);
      mappings.push_back(std::move(m));
      continue;
    }
    if (mappings.empty()) continue;
    long kb = 0;
    if (std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1) mappings.back().residentKb = kb;
    if (std::sscanf(line.c_str(), "Anonymous: %ld kB", &kb) == 1) mappings.back().anonymousKb = kb;
  }
  return mappings;
}

const std::string* FileHolding(const std::vector<Mapping>& mappings, const void* address) {
  const auto a = reinterpret_cast<uintptr_t>(address);
  for (const Mapping& m : mappings) {
    if (a >= m.start && a < m.end && !m.path.empty() && m.path.front() == '/') return &m.path;
  }
  return nullptr;
}

// A page of a private file mapping that was written to (a debugger's
// breakpoint) is the process's own copy, counted as anonymous: such a
// mapping is left alone. (A page cache still to be written back makes a
// freshly built file's pages look dirty: that is no copy of ours.)
bool IsCleanCode(const Mapping& m) { return m.permissions == "r-xp" && m.anonymousKb == 0; }

}  // namespace

int64_t ResidentCodeKb(const void* address) {
  const std::vector<Mapping> mappings = ReadMappings();
  const std::string* file = FileHolding(mappings, address);
  if (file == nullptr) return 0;
  int64_t kb = 0;
  for (const Mapping& m : mappings) {
    if (m.path == *file && m.permissions.find('x') != std::string::npos) kb += m.residentKb;
  }
  return kb;
}

int64_t ReleaseCodePages(std::span<const void* const> addresses) {
  const std::vector<Mapping> mappings = ReadMappings();
  std::vector<std::string> files;
  for (const void* address : addresses) {
    const std::string* file = FileHolding(mappings, address);
    if (file != nullptr && std::find(files.begin(), files.end(), *file) == files.end()) files.push_back(*file);
  }
  int64_t released = 0;
  for (const Mapping& m : mappings) {
    if (!IsCleanCode(m) || std::find(files.begin(), files.end(), m.path) == files.end()) continue;
    // A private mapping of a file that was never written to: dropping its
    // pages only means reading them again from the file cache.
    if (::madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) == 0) {
      released += m.residentKb;
    }
  }
  return released;
}

}  // namespace parlino::platform
