// The degree dispatcher restarts its turn after every refused commit and every joined
// expression; only the cycle guards bound it. These 121-word sentences give it long runs of
// what it reads: adverbs, conjunctions, "as ... as", "than", "if"/"when" with participles and
// multiword adverbs. Measured through the engine entry over the bundled dictionary; the counter
// `guardStop` is 1 when the sentence ended through the cycle guard (result 25).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  return d;
}

// `inicio`, then `tramo` repeated, filled up with its first word to 120 words, and a full stop.
std::string Oracion(const std::string& inicio, const std::string& tramo) {
  auto Palabras = [](const std::string& t) {
    int32_t n = 0;
    bool dentro = false;
    for (char ch : t) {
      if (ch != ' ' && !dentro) ++n;
      dentro = ch != ' ';
    }
    return n;
  };
  std::string t = inicio;
  int32_t n = Palabras(inicio);
  const int32_t largo = Palabras(tramo);
  while (n + largo <= 120) {
    t += " " + tramo;
    n += largo;
  }
  const std::string primera = tramo.substr(0, tramo.find(' '));
  for (; n < 120; ++n) t += " " + primera;
  return t + ".";
}

const std::vector<std::string>& Oraciones() {
  static const std::vector<std::string> o = {
      Oracion("He", "very quickly, quietly and"),
      Oracion("If he runs", "and when she walks while they sleep because it rains"),
      Oracion("He is", "as tall as she is"),
      Oracion("He runs", "better than she does rather than"),
      Oracion("When finished,", "if opened when closed while tired"),
      Oracion("He", "a little at least so far so much too"),
  };
  return o;
}

void BM_DespachadorDeGrado(benchmark::State& estado) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  const std::string& texto = Oraciones()[static_cast<size_t>(estado.range(0))];
  const OracionDeEntrada oracion{texto, '.', {}};
  TContextoOracion contexto;
  OracionTraducida salida;
  for (auto _ : estado) {
    TraducirOracionDeEntrada(Diccionario().Contexto(), oracion, 1, 1, contexto, salida);
    benchmark::DoNotOptimize(salida.traduccion.Data);
  }
  estado.counters["guardStop"] = salida.resultado == 25 ? 1 : 0;
  estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_DespachadorDeGrado)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
