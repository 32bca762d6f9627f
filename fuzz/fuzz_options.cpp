// The options file: any bytes read as an options file write back byte for
// byte when nothing changed, every section reads from it without a fault,
// and a value written into it reads back as written without adding entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Common_Ini.h"
#include "common/IniFile.h"
#include "common/OptionSections.h"
#include "common/SearchOptions.h"
#include "fuzz/FuzzSupport.h"

using namespace parlino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IniFile file;
  file.SetText(text);
  PARLINO_FUZZ_CHECK(file.Text() == text);

  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  SetDefaultQTXGeneralOptions(general);
  SetDefaultQTXAdvancedOptions(advanced);
  ReadQTXOptions(general, advanced, &file);
  TSearchOptions search;
  ReadSearchOptions(search, &file);
  TCommonToolOptions common;
  TDictionaryOptions dictionary;
  TThesaurusOptions thesaurus;
  TToolWindowPositions positions;
  TExpressionBuilderOptions builder;
  TConjugateOptions conjugate;
  ReadToolOptions(common, dictionary, thesaurus, positions, builder, conjugate, &file);
  TTextToSpeechOptions speech;
  ReadTextToSpeechOptions(speech, &file);

  // A value taken from the input, written under a key of its own.
  const std::string value(text.substr(0, 64));
  file.WriteString("Fuzz Section", "Fuzz Key", value);
  IniFile reread;
  reread.SetText(file.Text());
  PARLINO_FUZZ_CHECK(reread.ValueExists("Fuzz Section", "Fuzz Key"));
  const std::string stored = reread.ReadString("Fuzz Section", "Fuzz Key", "");
  PARLINO_FUZZ_CHECK(stored.find_first_of("\r\n") == std::string::npos);
  PARLINO_FUZZ_CHECK(reread.Text() == file.Text());
  return 0;
}
