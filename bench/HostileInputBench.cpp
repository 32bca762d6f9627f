// Hostile sentences through the engine entry over the bundled dictionary:
// runs of opening signs in Spanish, a run of hyphens and a run of commas in
// English, and a line of a megabyte. Each case is taken at growing sizes, so
// that the times show how the work grows; "peak_MB" is the process's peak
// resident size after the case (run one case at a time with
// --benchmark_filter to read the peak of that case alone).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  return diccionario;
}

void Traducir(benchmark::State& estado, const std::string& oracion, uint8_t direccion) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("cannot open the bundled dictionary");
    return;
  }
  for (auto _ : estado) {
    TContextoOracion contexto;
    OracionTraducida salida;
    TraducirOracionDeEntrada(Diccionario().Contexto(), OracionDeEntrada{oracion, '.', {}}, direccion, 1,
                             contexto, salida);
    benchmark::DoNotOptimize(salida.traduccion.Data);
  }
  rusage uso{};
  ::getrusage(RUSAGE_SELF, &uso);
  estado.counters["peak_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
  estado.SetComplexityN(estado.range(0));
}

std::string Repetido(const std::string& trozo, int64_t veces) {
  std::string s;
  for (int64_t i = 0; i < veces; ++i) s += trozo;
  return s;
}

// "El ((((perro)))) come." with N levels.
void BM_ParentesisAnidados(benchmark::State& estado) {
  const int64_t n = estado.range(0);
  Traducir(estado, "El " + Repetido("(", n) + "perro" + Repetido(")", n) + " come", 0);
}
BENCHMARK(BM_ParentesisAnidados)->DenseRange(2, 12, 2)->Unit(benchmark::kMillisecond)->Complexity();

// N opening signs that never close.
void BM_ParentesisSinCerrar(benchmark::State& estado) {
  Traducir(estado, "El perro " + Repetido("( ", estado.range(0)) + "come carne", 0);
}
BENCHMARK(BM_ParentesisSinCerrar)->DenseRange(4, 20, 4)->Unit(benchmark::kMillisecond)->Complexity();

// Nested guillemets (cp1252 0xAB, 0xBB).
void BM_ComillasAnidadas(benchmark::State& estado) {
  const int64_t n = estado.range(0);
  Traducir(estado, "Dijo " + Repetido("\xAB", n) + "hola" + Repetido("\xBB", n), 0);
}
BENCHMARK(BM_ComillasAnidadas)->DenseRange(4, 12, 4)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Guiones(benchmark::State& estado) {
  Traducir(estado, "The house " + std::string(static_cast<std::size_t>(estado.range(0)), '-') + " is big", 1);
}
BENCHMARK(BM_Guiones)->RangeMultiplier(2)->Range(250, 4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Comas(benchmark::State& estado) {
  Traducir(estado, "The dog" + Repetido(", ", estado.range(0)) + " runs", 1);
}
BENCHMARK(BM_Comas)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();

// A line of about N kilobytes of ordinary words with no sentence end.
void BM_LineaLarga(benchmark::State& estado) {
  const std::string trozo = "the big dog runs to the house and ";
  Traducir(estado, Repetido(trozo, estado.range(0) * 1024 / static_cast<int64_t>(trozo.size())), 1);
}
BENCHMARK(BM_LineaLarga)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
