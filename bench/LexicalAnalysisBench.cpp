// The English lexical analysis per sentence over the bundled dictionary:
// everyday sentences, and one of 121 words full of hyphen compounds and
// figures with a currency sign, the most the engine's tables hold.
#include <benchmark/benchmark.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  return d;
}

// One analysis of the text, tokenizing included (it costs little next to the
// dictionary lookups).
void AnalizarUnaVez(prueba::DiccionarioDePrueba& d, const char* texto) {
  prueba::OracionTokenizada o(d.Contexto(), texto);
  TRegGlobalIng* e = o.Estado();
  AnalizarLexicoIngles(d.Contexto(), e, e->ListaDeTokens2, 0, 0, 0, e->AcepcionesPorPalabra,
                       e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
  benchmark::DoNotOptimize(e->AcepcionesPorPalabra);
}

void Cotidianas(benchmark::State& estado) {
  static const char* const kOraciones[] = {
      "The man saw the dog in the park yesterday",
      "She has already gone to work because it was late",
      "It costs $5 now and the price will go up next year",
      "My blue-eyed sister bought two hundred and fifty books"};
  prueba::DiccionarioDePrueba& d = Diccionario();
  if (!d.Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  std::size_t k = 0;
  for (auto _ : estado) AnalizarUnaVez(d, kOraciones[k++ % 4]);
}
BENCHMARK(Cotidianas)->Unit(benchmark::kMicrosecond);

void CientoVeintiunPalabras(benchmark::State& estado) {
  std::string texto;
  const char* const kPalabras[] = {"blue-eyed", "$5", "students", "walk", "three-legged"};
  for (int k = 0; k <= kUltimaPalabra; ++k) texto += std::string(kPalabras[k % 5]) + " ";
  prueba::DiccionarioDePrueba& d = Diccionario();
  if (!d.Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  for (auto _ : estado) AnalizarUnaVez(d, texto.c_str());
}
BENCHMARK(CientoVeintiunPalabras)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
