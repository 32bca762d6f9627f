// The rich-text reader of the document panes: any bytes read without a
// fault, and a document read writes out as RTF that reads back to the same
// document.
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
  const std::string written = WriteRtf(document);
  RichDocument again;
  PARLINO_FUZZ_CHECK(ReadRtf(written, again, error));
  PARLINO_FUZZ_CHECK(WriteRtf(again) == written);
  return 0;
}
