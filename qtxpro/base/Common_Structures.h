// The small types the program's options, engine entry and document windows
// share, and the program-wide instances of the option records and of the
// database context. The instances start zeroed; start-up fills the options
// from the options file and opens the databases into the context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/Common_Ini.h"
#include "common/DocumentProperties.h"
#include "common/OptionSections.h"
#include "common/SearchOptions.h"

namespace parlino {

// The character format of a stretch of rich text, copied to and from the
// editors' text attributes.
struct TFormatoTexto {
  uint8_t Charset = 0;
  int32_t Color = 0;
  int32_t Height = 0;
  std::string Name;
  uint8_t Pitch = 0;  // 0 default, 1 variable, 2 fixed
  bool Protected = false;
  int32_t Size = 0;  // points
  TFontStyles Style = 0;
};

// The dictionary positions of the entries a library search found.
using TArregloCardinalAbierto = std::vector<uint32_t>;

// One instance of each, owned by the program for its whole run.
extern TGeneralOptions GeneralOptions;
extern TFileLocations FileLocations;
extern TQTXGeneralOptions QTXGeneralOptions;
extern TQTXAdvancedOptions QTXAdvancedOptions;
extern TSearchOptions SearchOptions;
extern TCommonToolOptions CommonToolOptions;
extern TDictionaryOptions DictionaryOptions;
extern TThesaurusOptions ThesaurusOptions;
extern TConjugateOptions ConjugateOptions;
extern TExpressionBuilderOptions ExpressionBuilderOptions;
extern TToolWindowPositions ToolWindowPositions;
extern TTextToSpeechOptions TextToSpeechOptions;
extern TArchivosDiccionario ArchivosDiccionario;

}  // namespace parlino
