// The Spanish parse of a 120-word sentence of chained "de" phrases, "y" and
// commas: the noun-phrase, complement and prepositional-phrase recognizers
// call one another on every "de", each call remembered. One iteration parses
// the sentence from fresh memo tables.
#include <benchmark/benchmark.h>

#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/LongSpanishPhrase.h"

namespace parlino {
namespace {

void AnalisisDeFraseLarga(benchmark::State& estado) {
  prueba::OracionEspanolaDePrueba o;
  prueba::FraseLargaDeDe(o);
  for (auto _ : estado) {
    CrearTablasDeMemo(o.Estado());
    TNodoEsp* arbol = nullptr;
    benchmark::DoNotOptimize(ConstruirArbolDeAnalisis(nullptr, o.Estado(), 0, arbol, 0, 0));
    LiberarListaDeNodos(o.Estado(), arbol);
    LiberarTablasDeMemo(o.Estado());
  }
  estado.counters["palabras/s"] =
      benchmark::Counter(120.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AnalisisDeFraseLarga)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
