// Category tests per second on a hand-built sentence of 121 words with
// several senses each: the test the rules call hundreds of thousands of times
// per long sentence. Each round asks every word for every letter, as the
// rules do when they scan ahead. Beside them, commits per second: every word
// of the sentence committed in turn.
#include <benchmark/benchmark.h>

#include <string>

#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

// Four readings per word, one of them a two-word expression on every third
// word, so that the longest-multiword pass has work to do.
void Llenar(prueba::OracionDePrueba& o) {
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
    const std::string w = "w" + std::to_string(i);
    const uint8_t extra = (i % 3 == 0 && i < kUltimaPalabra) ? 1 : 0;
    o.Palabra(w, {{.Letra = 'A', .Subcategoria = 1, .NivelDeUso = 2},
                  {.Letra = 'H', .Subcategoria = 2, .NivelDeUso = 1, .PalabrasExtra = extra},
                  {.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente},
                  {.Letra = 'C', .Subcategoria = 3}});
  }
}

prueba::OracionDePrueba& Oracion() {
  static prueba::OracionDePrueba oracion;
  static const bool llena = (Llenar(oracion), true);
  (void)llena;
  return oracion;
}

constexpr char kLetras[] = {'A', 'B', 'C', 'H', 'K', 'M', ',', 'N'};

// Asks every word for every letter, round after round.
template <typename Prueba>
void Medir(benchmark::State& estado, Prueba prueba) {
  TRegGlobalIng* e = Oracion().Estado();
  int64_t pruebas = 0;
  for (auto _ : estado) {
    for (int32_t p = 0; p <= kUltimaPalabra; ++p) {
      for (char letra : kLetras) {
        benchmark::DoNotOptimize(prueba(e, p, letra));
        ++pruebas;
      }
    }
  }
  estado.counters["tests/s"] =
      benchmark::Counter(static_cast<double>(pruebas), benchmark::Counter::kIsRate);
}

void PruebasDeCategoria(benchmark::State& estado) {
  Medir(estado, [](TRegGlobalIng* e, int32_t p, char letra) {
    e->ContadorDeConsultas = 0;  // a commit between the rounds
    return PuedeSerCategoria(nullptr, e, p, letra, 0);
  });
}
BENCHMARK(PruebasDeCategoria);

void PruebasEnRango(benchmark::State& estado) {
  Medir(estado, [](TRegGlobalIng* e, int32_t p, char letra) {
    return PuedeSerCategoriaEnRango(nullptr, e, p, letra, 1, 2);
  });
}
BENCHMARK(PruebasEnRango);

void PruebasConTipo(benchmark::State& estado) {
  Medir(estado, [](TRegGlobalIng* e, int32_t p, char letra) {
    return PuedeSerCategoriaConTipo(nullptr, e, p, letra, 0);
  });
}
BENCHMARK(PruebasConTipo);

// Each round commits the 121 words as nouns with their noun sense, which
// also runs the longer-reading check on every word.
void Confirmaciones(benchmark::State& estado) {
  TRegGlobalIng* e = Oracion().Estado();
  int64_t confirmaciones = 0;
  for (auto _ : estado) {
    e->PalabraActual = 0;
    e->ContadorDeConfirmaciones = 0;
    e->LetrasAsignadas.Llenar('\0');
    for (int32_t p = 0; p <= kUltimaPalabra; ++p) {
      e->LetraPendiente = 'H';
      e->AcepcionPendiente = 1;
      benchmark::DoNotOptimize(ConfirmarPalabraYAvanzar(nullptr, e));
      ++confirmaciones;
    }
  }
  estado.counters["commits/s"] =
      benchmark::Counter(static_cast<double>(confirmaciones), benchmark::Counter::kIsRate);
}
BENCHMARK(Confirmaciones);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
