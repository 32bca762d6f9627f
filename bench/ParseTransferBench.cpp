// The English parse-and-transfer driver through the engine entry over the
// bundled dictionary: everyday sentences, one sentence of 121 words (as many
// as the tables hold), and a sentence whose rules never let the walk advance,
// which runs until the cycle guard stops it (code 25).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/ParseTransferDriver.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  return diccionario;
}

// As the workbench translates: masculine, singular author, informal address.
int32_t Traducir(const std::string& oracion) {
  TContextoOracion contexto;
  OracionTraducida salida;
  TraducirOracionDeEntrada(Diccionario().Contexto(), OracionDeEntrada{oracion, '.', {}}, 1, 1,
                           contexto, salida);
  benchmark::DoNotOptimize(salida.traduccion.Data);
  return salida.resultado;
}

void Oraciones(benchmark::State& estado, const std::vector<std::string>& oraciones) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("cannot open the bundled dictionary");
    return;
  }
  int64_t traducidas = 0;
  for (auto _ : estado) {
    for (const std::string& oracion : oraciones) {
      Traducir(oracion);
      ++traducidas;
    }
  }
  estado.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(traducidas), benchmark::Counter::kIsRate);
}

void BM_OracionesCotidianas(benchmark::State& estado) {
  Oraciones(estado, {"There is no milk", "Who are they", "The one man is here",
                     "I have three red cars", "The children are playing in the park",
                     "Were I rich, I would buy a house", "John's car is red"});
}
BENCHMARK(BM_OracionesCotidianas);

// 121 words: clauses joined by commas and "and", questions words, "there is".
void BM_Oracion121Palabras(benchmark::State& estado) {
  std::string texto;
  const char* const trozos[] = {"there is a big dog in the garden",
                                "and",
                                "the man who",
                                "had gone",
                                "saw the same one",
                                ","};
  int palabras = 0;
  for (int k = 0; palabras < 121; ++k) {
    const std::string t = trozos[k % 6];
    for (std::size_t i = 0, j = 0; palabras < 121 && i <= t.size(); ++i) {
      if (i == t.size() || t[i] == ' ') {
        if (!texto.empty()) texto += ' ';
        texto += t.substr(j, i - j);
        ++palabras;
        j = i + 1;
      }
    }
  }
  Oraciones(estado, {texto});
}
BENCHMARK(BM_Oracion121Palabras);

// A rule that hands the word back to the clause rules for ever: the time the
// cycle guard takes to stop the sentence.
void BM_HastaElCodigo25(benchmark::State& estado) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("cannot open the bundled dictionary");
    return;
  }
  TReglasDelAnalisis reglas = ReglasRealesDelAnalisis();
  reglas.TraducirComplementoVerbal = [](TContexto*, TRegGlobalIng*) { return 18; };
  SustitucionDeReglasDelAnalisis sustitucion(reglas);
  for (auto _ : estado) {
    if (Traducir("The dog sleeps") != kResultadoCiclado) {
      estado.SkipWithError("the sentence was not stopped");
      return;
    }
  }
}
BENCHMARK(BM_HastaElCodigo25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
