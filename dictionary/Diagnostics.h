// Error list of one database build: every problem found in the sources, each
// with its place as "file:line:column: message", so a build reports what is
// wrong all at once instead of one error per run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlino::builder {

// A place in a source file. Line and column are 1-based; 0 means "unknown"
// and is left out of the message.
struct SourcePlace {
  std::string file;
  int line = 0;
  int column = 0;
};

class Diagnostics {
 public:
  // Messages kept; further errors are only counted.
  static constexpr int kMaxKept = 50;

  void Error(const SourcePlace& place, std::string_view message);
  // An error that belongs to no source line (a file that cannot be written).
  void Error(std::string_view message);

  bool HasErrors() const { return count_ > 0; }
  int Count() const { return count_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  // All kept messages, one per line, with a closing count when some were
  // dropped.
  std::string Report() const;

 private:
  std::vector<std::string> messages_;
  int count_ = 0;
};

}  // namespace parlino::builder
