#include "qtxpro/WorkbenchEngine.h"

#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "qtxpro/WorkbenchAnalysis.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/ui/PhraseAnalysis.h"

namespace parlino {

void TWorkbenchEngine::BeginRun() { ResetSentenceContext(); }

void TWorkbenchEngine::ResetSentenceContext() { InicializarContextoOracion(sentenceContext_); }

std::unique_ptr<TPhraseAnalysis> TWorkbenchEngine::CreateAnalysis(const TAnalysisRequest& request,
                                                                  int32_t& error) {
  TTextoConAjenos input = Utf8ToCp1252ConAjenos(request.Phrase);
  error = 0;
  TSesionOracion* session = CrearSesionYTraducir(
      context_, input.Texto.c_str(), request.ClosingMark, request.EnglishToSpanish ? 1 : 0,
      request.AuthorOptions, request.Translate ? 1 : 0, request.FirstWordIsProperNoun,
      request.NounsAreProperNouns, request.DisplayUserWordsFirst, request.WordsAreProperNouns,
      request.LiteralProperNouns, request.PreferNouns, request.FormationOption, request.Sensitivity,
      sentenceContext_, error, nullptr);
  if (session == nullptr) return nullptr;
  // A stop of the cycle guard keeps what the analysis reached; any other
  // failure leaves no analysis to work on.
  if (error == kResultadoSinMemoria || error == kResultadoFalloInterno) {
    TContextoOracion discarded;
    TerminarSesion(session, discarded);
    return nullptr;
  }
  try {
    return std::make_unique<TWorkbenchAnalysis>(context_, session, std::move(input), error);
  } catch (...) {
    TContextoOracion discarded;
    TerminarSesion(session, discarded);
    error = kResultadoSinMemoria;
    return nullptr;
  }
}

void TWorkbenchEngine::EndAnalysis(std::unique_ptr<TPhraseAnalysis>& analysis, bool keepContext) {
  if (auto* own = dynamic_cast<TWorkbenchAnalysis*>(analysis.get())) {
    TContextoOracion discarded;
    own->End(keepContext ? sentenceContext_ : discarded);
  }
  analysis.reset();
}

}  // namespace parlino
