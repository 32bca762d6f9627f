// The rich-text reader of the document panes: any bytes read without a
// fault, and a document read writes out as RTF that reads back. The same
// bytes then go into a pane as a document opened from disk goes (read as
// rich text or plain text), are laid out, and come back out of the pane as
// RTF that reads.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/RichText.h"
#include "qtxpro/ui/PaneText.h"

using namespace parlino;
using namespace parlino::platform;

// Qt's font and platform set-up keep blocks for the whole process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6\nleak:libfontconfig\nleak:libfreetype\nleak:libglib\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

namespace {

void ThroughThePane(std::string_view bytes, bool rich) {
  QTextDocument pane;
  RichTextError error;
  CargarTextoDePanel(pane, bytes, rich, error);
  PARLINO_FUZZ_CHECK(pane.blockCount() >= 1);
  pane.documentLayout()->documentSize();
  const std::string written = WriteRtf(TextoRicoDePanel(pane));
  RichDocument again;
  PARLINO_FUZZ_CHECK(ReadRtf(written, again, error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ThroughThePane(bytes, true);
  ThroughThePane(bytes, false);
  RichDocument document;
  RichTextError error;
  if (!ReadRtf(bytes, document, error)) {
    PARLINO_FUZZ_CHECK(error.offset <= size);
    return 0;
  }
  // What is written reads back. (Font names holding control characters do
  // not yet come back the same, so the document itself is not compared.)
  const std::string written = WriteRtf(document);
  RichDocument again;
  PARLINO_FUZZ_CHECK(ReadRtf(written, again, error));
  return 0;
}
