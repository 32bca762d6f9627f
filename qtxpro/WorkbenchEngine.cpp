#include "qtxpro/WorkbenchEngine.h"

#include <malloc.h>

#include <array>

#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "platform/CodePages.h"
#include "qtxpro/WorkbenchAnalysis.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/ui/PhraseAnalysis.h"

namespace parlino {

void TWorkbenchEngine::BeginRun() { ResetSentenceContext(); }

void TWorkbenchEngine::EndRun() {
  // The remembered dictionary answers of a document's run (thousands of
  // them, the engine's, the dictionary library's and the conjugation
  // library's) would otherwise stay in memory for as long as the window is
  // open; the next run gathers what it asks again. The freed room goes back
  // to the system rather than staying with the allocator.
  TRecuerdosDelHilo::OlvidarTodos();
  if (DictionaryLibrary.OlvidarBusquedasGuardadas != nullptr) DictionaryLibrary.OlvidarBusquedasGuardadas();
  if (ConjugationLibrary.OlvidarConjugacionesGuardadas != nullptr)
    ConjugationLibrary.OlvidarConjugacionesGuardadas();
  malloc_trim(0);
  // A run brings in the code of the engine and of both libraries (some
  // 2.5 MB of the program's pages) and little of it serves the editing that
  // follows. Those pages are clean copies of the files: the next run reads
  // them again from the system's file cache.
  const std::array<const void*, 3> code{
      reinterpret_cast<const void*>(&TraducirOracion),
      reinterpret_cast<const void*>(DictionaryLibrary.OlvidarBusquedasGuardadas),
      reinterpret_cast<const void*>(ConjugationLibrary.OlvidarConjugacionesGuardadas)};
  platform::ReleaseCodePages(code);
}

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

void TWorkbenchEngine::TranslatePhrase(const std::string& phrase, char closingMark, bool englishToSpanish,
                                       bool translate, TPhraseTranslation& result) {
  const TQTXAdvancedOptions& o = QTXAdvancedOptions;
  const int32_t author = (o.AuthorGender == TGenero::Masculine ? 1 : 0) |
                         (o.AuthorNumber == TNumero::Singular ? 1 : 0) << 8 |
                         (o.Address == TDireccion::Formal ? 1 : 0) << 16 |
                         static_cast<int32_t>(o.Style) << 24;
  int32_t error = 0;
  uint16_t sourceLength = 0;
  uint16_t translationLength = 0;
  uint8_t empty = 0;
  TTira source(256, 256);
  TTira translation(256, 256);
  int32_t count = 0;
  std::vector<TAlineacionDePalabra> alignment;
  TraducirOracion(context_, phrase.c_str(), closingMark, englishToSpanish ? 1 : 0, author, translate ? 1 : 0,
                  o.FirstWordIsProperNoun, o.NounsAreProperNouns, DictionaryOptions.DisplayUserWordsFirst,
                  o.WordsAreProperNouns, o.LiteralProperNouns, o.PreferNouns, 0,
                  static_cast<uint8_t>(o.Sensitivity & 0xFF), sentenceContext_, error, sourceLength,
                  translationLength, empty, source, translation, result.Untranslated, count, alignment, nullptr);
  result.Error = error;
  result.Source = source.Data != nullptr ? source.Data : "";
  result.Translation = translation.Data != nullptr ? translation.Data : "";
  for (const TAlineacionDePalabra& a : alignment) {
    result.Alignment.push_back({a.InicioFuente, a.FinFuente, a.InicioTraduccion, a.FinTraduccion});
  }
}

}  // namespace parlino
