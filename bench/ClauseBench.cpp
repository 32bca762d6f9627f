// Spanish sentences of about 10, 40 and 120 words through the engine entry
// over the bundled dictionary: lexical analysis, parse (every clause pattern
// tried at each word) and transfer. Counters per sentence: clause builder
// runs, and the complement memos answered from the table (hits) or computed
// (misses).
#include <benchmark/benchmark.h>

#include <string>

#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  return diccionario;
}

// Ten words, repeated and joined by "y".
std::string Oracion(int repeticiones) {
  std::string texto;
  for (int i = 0; i < repeticiones; ++i) {
    if (i > 0) texto += " y ";
    texto += "Juan come una manzana y el perro duerme en casa";
  }
  return texto;
}

void ClausulasPorOracion(benchmark::State& estado) {
  const std::string texto = Oracion(static_cast<int>(estado.range(0)));
  double construcciones = 0;
  double aciertos = 0;
  double fallos = 0;
  for (auto _ : estado) {
    TContextoOracion anterior{};
    int32_t resultado = 0;
    TSesionOracion* s = CrearSesionYTraducir(Diccionario().Contexto(), texto.c_str(), '.', 0, 0, 1,
                                             0, 0, 0, 0, 0, 0, 0, 0, anterior, resultado, nullptr);
    if (const TRegGlobalEsp* e = ObtenerRegGlobalEspDeSesion(s); e != nullptr) {
      construcciones = e->ClausulasConstruidas;
      aciertos = e->AciertosDeMemoDeClausula;
      fallos = e->FallosDeMemoDeClausula;
    }
    TContextoOracion siguiente{};
    TerminarSesion(s, siguiente);
  }
  const double palabras = 10.0 * static_cast<double>(estado.range(0)) + static_cast<double>(estado.range(0) - 1);
  estado.counters["palabras"] = palabras;
  estado.counters["palabras/s"] =
      benchmark::Counter(palabras * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
  estado.counters["constructor"] = construcciones;
  estado.counters["memo_aciertos"] = aciertos;
  estado.counters["memo_fallos"] = fallos;
}
BENCHMARK(ClausulasPorOracion)->Arg(1)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
