// A condition whose consequent never comes: "If the man and the old dog and ..." for 121
// words. While a condition is open the driver asks at every word whether a noun phrase runs
// into a consequent and whether the consequent begins there, so this is the dearest sentence
// for those rules. Measured through the engine entry over the bundled dictionary, and the two
// rules alone at every word of the analysed sentence.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  return d;
}

// 121 words: "If", then noun phrases joined by "and", with no main clause after them.
const std::string& CondicionSinConsecuente() {
  static const std::string texto = [] {
    std::string t = "If the man";
    int32_t palabras = 3;
    static const char* const kTramos[] = {" and the old dog", " and the tall tree",
                                          " and the small house", " and the red car"};
    for (int32_t i = 0; palabras + 4 <= 120; ++i) {
      t += kTramos[i % 4];
      palabras += 4;
    }
    while (palabras < 120) {
      t += " and";
      ++palabras;
    }
    return t + " rain.";
  }();
  return texto;
}

void BM_CondicionPorLaEntrada(benchmark::State& estado) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  const OracionDeEntrada oracion{CondicionSinConsecuente(), '.', {}};
  TContextoOracion contexto;
  OracionTraducida salida;
  for (auto _ : estado) {
    TraducirOracionDeEntrada(Diccionario().Contexto(), oracion, 1, 1, contexto, salida);
    benchmark::DoNotOptimize(salida.traduccion.Data);
  }
  estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_CondicionPorLaEntrada)->Unit(benchmark::kMillisecond);

// The two questions at every word of the analysed sentence, with the condition open.
void BM_ReglasDeCondicionEnCadaPalabra(benchmark::State& estado) {
  prueba::DiccionarioDePrueba& d = Diccionario();
  if (!d.Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  prueba::OracionTokenizada o(d.Contexto(), CondicionSinConsecuente().c_str());
  TRegGlobalIng* e = o.Estado();
  AnalizarLexicoIngles(d.Contexto(), e, e->ListaDeTokens2, 0, 0, 0, e->AcepcionesPorPalabra,
                       e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
  const int32_t palabras = ContarPalabrasDeOracion(e);
  for (auto _ : estado) {
    for (int32_t p = 1; p < palabras; ++p) {
      e->PalabraActual = p;
      e->PosicionDeThen = -1;
      e->PosicionThen = -1;
      e->IndicadorThen = 1;
      e->VerboDeClausula = -1;
      e->ContadorDeConsultas = 0;  // each word is a fresh step for the cycle guard
      int32_t accion = 0;
      benchmark::DoNotOptimize(NoHayConsecuenteTrasFraseNominal(d.Contexto(), e));
      benchmark::DoNotOptimize(AnalizarThen(d.Contexto(), e, 0, accion));
    }
  }
  estado.counters["words"] = palabras;
  estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ReglasDeCondicionEnCadaPalabra)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
