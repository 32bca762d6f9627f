// The translation engine as the main window reaches it.
#pragma once
#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/ui/TranslationEngine.h"

namespace parlino {

struct TArchivosDiccionario;

class TWorkbenchEngine : public TTranslationEngine {
 public:
  explicit TWorkbenchEngine(TArchivosDiccionario* context) : context_(context) {}
  void BeginRun() override;
  void EndRun() override;
  void TranslatePhrase(const std::string& phrase, char closingMark, bool englishToSpanish, bool translate,
                       TPhraseTranslation& result) override;
  void ResetSentenceContext() override;
  std::unique_ptr<TPhraseAnalysis> CreateAnalysis(const TAnalysisRequest& request,
                                                  int32_t& error) override;
  void EndAnalysis(std::unique_ptr<TPhraseAnalysis>& analysis, bool keepContext) override;

 private:
  TArchivosDiccionario* context_;
  TContextoOracion sentenceContext_;  // carried from phrase to phrase within a run
};

}  // namespace parlino
