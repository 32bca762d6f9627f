// Sentences per second through the engine entry (TraducirOracion) over the
// small fixture database, as the document workbench calls it: a mix of
// everyday English sentences, a Spanish one, and a run-on sentence that the
// entry cuts into pieces.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "bench/LongSentences.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba diccionario;
  return diccionario;
}

const std::vector<std::string>& Oraciones() {
  static const std::vector<std::string> oraciones = {
      "The dog runs to the house",
      "I can't go with you, but she will take care of the book",
      "If the bank is closed, we will come back at 10 o'clock",
      "Zorblax quibbled over the well-known fact and the man left",
      "Mr. Smith paid $5 for the 1,000th copy of the e-mail (see page 3)",
  };
  return oraciones;
}

void Traducir(benchmark::State& estado, const std::vector<std::string>& oraciones,
              uint8_t direccion) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("cannot open the fixture database");
    return;
  }
  TContextoOracion contexto;
  OracionTraducida salida;
  int64_t traducidas = 0;
  for (auto _ : estado) {
    for (const std::string& oracion : oraciones) {
      TraducirOracionDeEntrada(Diccionario().Contexto(), OracionDeEntrada{oracion, '.', {}}, direccion, 1,
                               contexto, salida);
      benchmark::DoNotOptimize(salida.traduccion.Data);
      ++traducidas;
    }
  }
  estado.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(traducidas), benchmark::Counter::kIsRate);
}

void BM_OracionesInglesas(benchmark::State& estado) { Traducir(estado, Oraciones(), 1); }
BENCHMARK(BM_OracionesInglesas);

void BM_OracionEspanola(benchmark::State& estado) {
  Traducir(estado, {"El perro del niño corre a la casa"}, 0);
}
BENCHMARK(BM_OracionEspanola);

// 400 words: four pieces.
void BM_OracionLarga(benchmark::State& estado) {
  Traducir(estado, {banco::OracionLargaInglesa()}, 1);
}
BENCHMARK(BM_OracionLarga);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
