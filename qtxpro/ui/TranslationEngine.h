// What the main window needs of the translation engine, so that its runs can
// be driven by the real engine or, in tests, by a stand-in.
#pragma once
#include <cstdint>
#include <memory>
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

class TPhraseAnalysis;

// What an analysis is made from: the phrase (UTF-8) and the options of the
// translation, as the engine entry takes them.
struct TAnalysisRequest {
  std::string Phrase;
  char ClosingMark = 0;
  bool EnglishToSpanish = true;
  int32_t AuthorOptions = 0;  // bytes: masculine, singular, formal, style
  bool Translate = true;      // false: interpretation
  bool FirstWordIsProperNoun = false;
  bool NounsAreProperNouns = false;
  bool DisplayUserWordsFirst = false;
  bool WordsAreProperNouns = false;
  bool LiteralProperNouns = false;
  bool PreferNouns = false;
  uint8_t FormationOption = 0;
  uint8_t Sensitivity = 0;
};

class TTranslationEngine {
 public:
  virtual ~TTranslationEngine() = default;
  // A run starts afresh: the sentence context carried between phrases is reset.
  virtual void BeginRun() = 0;
  // A run is over (finished or stopped): what the engine kept only to go
  // faster within it may be let go.
  virtual void EndRun() {}
  // `phrase` is cp1252 table text; `closingMark` its closing sign or 0;
  // `translate` false asks for an interpretation.
  virtual void TranslatePhrase(const std::string& phrase, char closingMark, bool englishToSpanish,
                               bool translate, TPhraseTranslation& result) = 0;

  // The sentence context carried from one analysed phrase to the next is
  // reset.
  virtual void ResetSentenceContext() = 0;
  // Analyses one phrase for the interactive windows; `error` as for
  // TranslatePhrase. Null when not even the analysis could be made.
  virtual std::unique_ptr<TPhraseAnalysis> CreateAnalysis(const TAnalysisRequest& request,
                                                           int32_t& error) = 0;
  // Ends an analysis (null does nothing); with `keepContext` its sentence
  // hands its context to the next phrase, else the context is left alone.
  virtual void EndAnalysis(std::unique_ptr<TPhraseAnalysis>& analysis, bool keepContext) = 0;
};

}  // namespace parlino
