// Over the bundled dictionary, after the English lexical analysis of each
// sentence: the verb-expression search at the sentence's verb (time and
// dictionary lookups per call), and the noun-phrase transfer at the
// sentence's first noun (time per sentence). The analysis itself is not
// timed.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseTransfer.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

// Opened on the first call and kept until the program ends, so both benchmarks share one
// dictionary and its opening is not repeated for each of them.
prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  return d;
}

// Every call into the dictionary library's searches and record reads.
int64_t gConsultas = 0;
// Holds the function a slot pointed to before it was wrapped. N tells apart slots whose functions
// have the same type; without it they would share one variable.
template <typename F, int N>
F gOriginal = nullptr;
template <typename F, int N>
struct Contar;
template <typename R, typename... A, int N>
struct Contar<R (*)(A...), N> {
  // Has the wrapped function's exact signature, so its address fits the slot. It counts the call
  // and passes the arguments on unchanged.
  static R Llamar(A... a) {
    ++gConsultas;
    return gOriginal<R (*)(A...), N>(a...);
  }
};
template <int N, typename F>
void Envolver(F& ranura) {
  // Medir asks for the wrapping on each run. Wrapping a slot twice would store Llamar as its own
  // original and make it call itself without end. A null slot has nothing to call and stays null.
  if (ranura == nullptr || gOriginal<F, N> != nullptr) return;
  gOriginal<F, N> = ranura;
  ranura = &Contar<F, N>::Llamar;
}
// Each slot needs its own number: two slots of one type under the same number would leave the
// second one uncounted.
void ContarConsultas() {
  Envolver<0>(DictionaryLibrary.BuscarPalabra);
  Envolver<1>(DictionaryLibrary.BuscSeqDesde);
  Envolver<2>(DictionaryLibrary.BuscBinDesde);
  Envolver<3>(DictionaryLibrary.LeerPosicion);
  Envolver<4>(DictionaryLibrary.SacarTraducciones);
}

struct TCaso {
  const char* texto;
  int32_t posicion;  // the verb, or the noun the phrase starts at
};

// The sentence analysed, with the parse at `posicion`.
struct TAnalizada {
  prueba::OracionTokenizada o;
  TAnalizada(prueba::DiccionarioDePrueba& d, const TCaso& c) : o(d.Contexto(), c.texto) {
    TRegGlobalIng* e = o.Estado();
    AnalizarLexicoIngles(d.Contexto(), e, e->ListaDeTokens2, 0, 0, 0, e->AcepcionesPorPalabra,
                         e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
    // The noun-phrase step ignores its position argument, so this field is how the starting word
    // reaches it.
    e->PalabraActual = c.posicion;
  }
};

// Runs `paso` once per iteration on a newly analysed sentence, so what one call writes into the
// state does not reach the next.
template <typename Paso>
void Medir(benchmark::State& estado, const TCaso* casos, std::size_t n, Paso paso) {
  prueba::DiccionarioDePrueba& d = Diccionario();
  if (!d.Abierto()) {
    estado.SkipWithError("the bundled dictionary did not open");
    return;
  }
  ContarConsultas();
  int64_t llamadas = 0;
  std::size_t k = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    // Takes the cases in turn: with six of them, iteration 7 is back at the first. The reported
    // time is thus a mean over the mix.
    const TCaso& c = casos[k++ % n];
    TAnalizada a(d, c);
    estado.ResumeTiming();
    benchmark::DoNotOptimize(paso(d.Contexto(), a.o.Estado(), c.posicion));
    ++llamadas;
  }
  estado.counters["calls"] = static_cast<double>(llamadas);
}

constexpr TCaso kVerbos[] = {{"I make up my mind", 1},
                             {"They take care of the children", 1},
                             {"He gave up smoking last year", 1},
                             {"We are about to leave", 1},
                             {"She runs errands every day", 1},
                             {"You had better go now", 1}};

void BusquedaDeExpresion(benchmark::State& estado) {
  int64_t consultas = 0;
  Medir(estado, kVerbos, std::size(kVerbos),
        [&](TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t v) {
          // The lexical analysis goes through the same counted slots, so only the difference
          // across this one call is added.
          const int64_t antes = gConsultas;
          const int32_t r = BuscarExpresionVerbal(ctx, e, v, v + 1);
          consultas += gConsultas - antes;
          return r;
        });
  // kAvgIterations divides the total by the iterations: 60 lookups in 20 iterations show as 3.
  estado.counters["lookups/call"] =
      benchmark::Counter(static_cast<double>(consultas), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BusquedaDeExpresion)->Unit(benchmark::kMicrosecond);

constexpr TCaso kFrases[] = {{"We have little water", 3},
                             {"Mr. Brown is here", 1},
                             {"The big dog sleeps", 2},
                             {"He fixed the car door yesterday", 3}};

void TransferenciaDeFraseNominal(benchmark::State& estado) {
  int64_t consultas = 0;
  Medir(estado, kFrases, std::size(kFrases), [&](TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t) {
    const int64_t antes = gConsultas;
    const int32_t r = TransferirFraseNominal(ctx, e, 0);
    consultas += gConsultas - antes;
    return r;
  });
  estado.counters["lookups/sentence"] =
      benchmark::Counter(static_cast<double>(consultas), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TransferenciaDeFraseNominal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
