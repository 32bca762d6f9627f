/*
 * Turns a place and a message into one line of text, counts every error and keeps the first
 * kMaxKept texts for the closing report.
 */
#include "dictionary/Diagnostics.h"

namespace parlino::builder {

void Diagnostics::Error(const SourcePlace& place, std::string_view message) {
  std::string text = place.file;
  if (place.line > 0) {
    text += ':' + std::to_string(place.line);
    if (place.column > 0) text += ':' + std::to_string(place.column);
  }
  if (!text.empty()) text += ": ";
  text += message;
  Error(text);
}

void Diagnostics::Error(std::string_view message) {
  ++count_;
  if (static_cast<int>(messages_.size()) < kMaxKept) messages_.emplace_back(message);
}

std::string Diagnostics::Report() const {
  std::string out;
  for (const std::string& m : messages_) out += m + '\n';
  if (count_ > static_cast<int>(messages_.size()))
    out += "... and " + std::to_string(count_ - static_cast<int>(messages_.size())) +
           " more errors\n";
  return out;
}

}  // namespace parlino::builder
