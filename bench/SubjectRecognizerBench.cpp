// The subject recognizer over adversarial sentences of 122 words: long coordinations, "and" and
// commas everywhere, relative words between nouns, nouns that read as verbs. One iteration asks
// for a subject at every word of the sentence, as the clause rules do while they walk it, in the
// modes the rules use most; the "worst call" counter is the slowest single recognition seen.
// Nested recognitions put the query counter back, so a runaway search would not be stopped by
// the cycle guard of the caller: this measures that it does not run away.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

constexpr int32_t kPalabras = 122;

AcepcionDePrueba Nombre(uint8_t numero) {
  return {.Letra = 'H',
          .Subcategoria = 1,
          .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
AcepcionDePrueba Presente(uint8_t numero, uint8_t sub = 1) {
  return {.Letra = 'K', .Subcategoria = sub, .Tiempo = tiempo::kPresente, .Numero = numero};
}

// Builds the sentence word by word from its position; the state holds 121 words, the last
// word of the 122 is the closing mark the entry keeps apart.
void Construir(OracionDePrueba& o, const std::function<void(OracionDePrueba&, int32_t)>& palabra) {
  for (int32_t i = 0; i < kPalabras - 1; ++i) palabra(o, i);
}

// dogs and cats and birds ... : every noun also a verb.
void Coordinacion(OracionDePrueba& o, int32_t i) {
  if (i % 2 == 1) {
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  } else {
    o.Palabra("plans", {Nombre(2), Presente(1)});
  }
}

// the plans, that tanks, which works, who ... : commas and relative words between nouns
// that read as verbs.
void Relativos(OracionDePrueba& o, int32_t i) {
  switch (i % 4) {
    case 0: o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}}); break;
    case 1: o.Palabra("tanks", {Nombre(2), Presente(1)}); break;
    case 2: o.Palabra(",", {{.Letra = ','}}); break;
    default:
      o.Palabra(i % 8 == 3 ? "that" : "which",
                {{.Letra = 'B', .Subcategoria = 2}, {.Letra = 'F', .Subcategoria = 5}});
      break;
  }
}

// city council tax office ... decided: a run of nouns, each a verb too, each able to start a
// subject of its own.
void Nombres(OracionDePrueba& o, int32_t i) {
  o.Palabra("works", {Nombre(1), Presente(1, 9), Presente(2, 1)});
  (void)i;
}

// A mix: article, nouns read as verbs, "and", commas, "not", "that".
void Mezcla(OracionDePrueba& o, int32_t i) {
  switch (i % 7) {
    case 0: o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}}); break;
    case 1: o.Palabra("fish", {Nombre(3), Presente(2)}); break;
    case 2: o.Palabra("tanks", {Nombre(2), Presente(1)}); break;
    case 3: o.Palabra(",", {{.Letra = ','}}); break;
    case 4: o.Palabra("not", {{.Letra = 'C', .Subcategoria = 3}}); break;
    case 5: o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}}); break;
    default: o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}, {.Letra = 'A', .Subcategoria = 2}}); break;
  }
}

void Medir(benchmark::State& estado, void (*palabra)(OracionDePrueba&, int32_t)) {
  OracionDePrueba o;
  Construir(o, palabra);
  TRegGlobalIng* e = o.Estado();
  double peor = 0;
  int64_t llamadas = 0;
  int64_t cicladas = 0;
  for (auto _ : estado) {
    for (const int32_t modo : {0, 1, 5, 6}) {
      for (int32_t inicio = 0; inicio < kPalabras - 1; ++inicio) {
        int32_t fin = -1;
        uint8_t marca = 0;
        e->ContadorDeConsultas = 0;
        const auto antes = std::chrono::steady_clock::now();
        try {
          benchmark::DoNotOptimize(ReconocerSujeto(nullptr, e, modo, 1, 1, fin, marca, inicio, 0, 1, 0));
        } catch (const ExcepcionDeCiclado&) {
          ++cicladas;
        }
        const std::chrono::duration<double, std::milli> t = std::chrono::steady_clock::now() - antes;
        peor = std::max(peor, t.count());
        ++llamadas;
      }
    }
  }
  estado.counters["worst call (ms)"] = peor;
  estado.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(llamadas), benchmark::Counter::kIsRate);
  estado.counters["cycle stops"] = static_cast<double>(cicladas);
}

void Coordinaciones(benchmark::State& estado) { Medir(estado, Coordinacion); }
void ComasYRelativos(benchmark::State& estado) { Medir(estado, Relativos); }
void NombresQueSonVerbos(benchmark::State& estado) { Medir(estado, Nombres); }
void Mezclas(benchmark::State& estado) { Medir(estado, Mezcla); }

BENCHMARK(Coordinaciones)->Unit(benchmark::kMillisecond);
BENCHMARK(ComasYRelativos)->Unit(benchmark::kMillisecond);
BENCHMARK(NombresQueSonVerbos)->Unit(benchmark::kMillisecond);
BENCHMARK(Mezclas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
