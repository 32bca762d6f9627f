// What a tool window connected to a word in a word processor (or in the
// main window's document) writes back: the tools' service keeps an out item
// with the replacement and a status item that says the exchange ended. The
// service installs its items here; the windows only write them.
#pragma once

#include <cstdint>
#include <string>

namespace parlino {

class TToolConnection {
 public:
  virtual ~TToolConnection() = default;
  // cp1252 texts.
  virtual void SetOutItem(const std::string& text) = 0;
  virtual void SetStatusItem(const std::string& text) = 0;
};

// The service's items; null while no service is running.
TToolConnection* ToolConnection();
void SetToolConnection(TToolConnection* connection);

// The status a window writes when it has answered or cancelled.
inline constexpr const char* kConnectionEnded = "unactive";

// Ends the exchange with `answer` (cp1252) cased like the caller's word;
// false, with the out item emptied, when there is no answer. Nothing
// happens while no service is running.
bool AnswerConnection(const std::string& answer, uint8_t wordCase);
// Ends the exchange without an answer.
void CancelConnection();

// `text` cased like the word the caller sent: 0 the first character in
// capitals, 1 every character, 2 as it stands.
std::string CaseLikeCaller(std::string text, uint8_t wordCase);

}  // namespace parlino
