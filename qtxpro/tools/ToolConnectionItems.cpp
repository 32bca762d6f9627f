/*
 * Holds the one pointer to the installed items and ends an exchange through it, writing the
 * replacement before the status.
 */
#include "qtxpro/tools/ToolConnectionItems.h"

#include "common/CaracteresEspanoles.h"

namespace parlino {
namespace {
TToolConnection* connection = nullptr;
}

TToolConnection* ToolConnection() { return connection; }
void SetToolConnection(TToolConnection* items) { connection = items; }

bool AnswerConnection(const std::string& answer, uint8_t wordCase) {
  if (connection == nullptr) return false;
  // Emptied first, so that an empty answer leaves no earlier replacement behind.
  connection->SetOutItem({});
  if (answer.empty()) return false;
  connection->SetOutItem(CaseLikeCaller(answer, wordCase));
  connection->SetStatusItem(kConnectionEnded);
  return true;
}

void CancelConnection() {
  if (connection == nullptr) return;
  connection->SetOutItem({});
  connection->SetStatusItem(kConnectionEnded);
}

// "casa" becomes "Casa" for 0 and "CASA" for 1; empty text is left alone.
std::string CaseLikeCaller(std::string text, uint8_t wordCase) {
  if (wordCase == 1) {
    for (char& c : text) c = SpanishUpCase(c);
  } else if (wordCase == 0 && !text.empty()) {
    text.front() = SpanishUpCase(text.front());
  }
  return text;
}

}  // namespace parlino
