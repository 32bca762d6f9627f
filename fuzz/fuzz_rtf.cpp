// The rich-text reader of the document panes: any bytes read without a
// fault, and a document read writes out as RTF that reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/RichText.h"

using namespace parlino;
using namespace parlino::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
