// The phrase-pair file beside a document: any bytes, against any two pane
// texts, read without a fault; every phrase and separator of a table read
// comes out of its own text (the translation run reads them so); what was
// read writes back to bytes that read to the same options and tables.
//
// Input: a length byte and the source text, a length byte and the
// translation text, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "common/MiTira.h"
#include "qtxpro/document/PhrasePairFile.h"
#include "qtxpro/document/PhraseTable.h"

using namespace parlino;

namespace {

bool SameTable(const TTablaDeFrases* a, const TTablaDeFrases* b) {
  if (a == nullptr || b == nullptr) return a == b;
  if (a->Cantidad != b->Cantidad || a->LongitudTotal != b->LongitudTotal) return false;
  for (int i = 0; i < a->Cantidad; ++i) {
    if (a->Inicios[i] != b->Inicios[i] || a->Finales[i] != b->Finales[i]) return false;
  }
  return true;
}

// Each phrase of a table read lies inside its text: its text and separator
// are no longer than the text itself (the phrase takes its closing sign).
void ReadEveryPhrase(const TTablaDeFrases* table, std::string_view text) {
  if (table == nullptr) return;
  for (int32_t i = 0; i < table->Cantidad; ++i) {
    TTira phrase;
    TTira separator;
    char closing = 0;
    PARLINO_FUZZ_CHECK(TextoDeFrase(table, i, text, phrase, closing));
    PARLINO_FUZZ_CHECK(TextoDeSeparador(table, i, text, separator));
    PARLINO_FUZZ_CHECK(static_cast<std::size_t>(phrase.Size()) <= text.size() + 1);
    PARLINO_FUZZ_CHECK(static_cast<std::size_t>(separator.Size()) <= text.size() + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto take = [&input]() {
    if (input.empty()) return std::string_view();
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(input[0]),
                                                 input.size() - 1);
    const std::string_view piece = input.substr(1, n);
    input.remove_prefix(1 + n);
    return piece;
  };
  const std::string_view source = take();
  const std::string_view translation = take();

  TOpcionesDeDocumento options;
  PTablaDeFrases sourceTable;
  PTablaDeFrases translationTable;
  LeerBytesDeArchivoDeFrases(input, options, sourceTable, translationTable, source, translation);
  ReadEveryPhrase(sourceTable.get(), source);
  ReadEveryPhrase(translationTable.get(), translation);

  const std::string again = BytesDeArchivoDeFrases(options, sourceTable.get(),
                                                   translationTable.get(), source, translation);
  TOpcionesDeDocumento options2;
  PTablaDeFrases sourceTable2;
  PTablaDeFrases translationTable2;
  LeerBytesDeArchivoDeFrases(again, options2, sourceTable2, translationTable2, source, translation);
  PARLINO_FUZZ_CHECK(options2 == options);
  if (sourceTable && translationTable) {
    PARLINO_FUZZ_CHECK(SameTable(sourceTable2.get(), sourceTable.get()));
    PARLINO_FUZZ_CHECK(SameTable(translationTable2.get(), translationTable.get()));
  } else {
    // A table whose text moved its periods is dropped alone on reading, but
    // phrases are written only in pairs: the survivor is not written back.
    PARLINO_FUZZ_CHECK(!sourceTable2 && !translationTable2);
  }
  return 0;
}
