// What the main window needs of the translation engine, so that its runs can
// be driven by the real engine or, in tests, by a stand-in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace parlino {

// One source token and the translation characters it gave: 0-based offsets
// into the phrase and into the translation, ends inclusive; -1 for none.
struct TWordAlignment {
  int SourceStart = -1;
  int SourceEnd = -1;
  int TargetStart = -1;
  int TargetEnd = -1;
};

struct TPhraseTranslation {
  int32_t Error = 0;        // 0: translated
  std::string Source;       // the source as the engine read it (cp1252)
  std::string Translation;  // cp1252; characters it cannot hold stay marks (common/Cp1252.h)
  std::vector<std::string> Untranslated;
  std::vector<TWordAlignment> Alignment;
};

class TTranslationEngine {
 public:
  virtual ~TTranslationEngine() = default;
  // A run starts afresh: the sentence context carried between phrases is reset.
  virtual void BeginRun() = 0;
  // `phrase` is cp1252 table text; `closingMark` its closing sign or 0;
  // `translate` false asks for an interpretation.
  virtual void TranslatePhrase(const std::string& phrase, char closingMark, bool englishToSpanish,
                               bool translate, TPhraseTranslation& result) = 0;
};

}  // namespace parlino
