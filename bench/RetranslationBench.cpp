// Re-translation after a choice of meaning in the syntax-control window,
// over the bundled dictionary: "bank" of a 20-word sentence takes "orilla"
// and "banco" in turn, and both texts are read back as the window reads
// them. The per-change figure, with its median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>
#include <string>

#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

constexpr const char* kOracion =
    "The old man walked slowly along the bank of the river and looked at the small boats that "
    "passed by";

// The translation item `traduccion` of the selected word's meanings, as the
// window finds it; -1 none (the meaning stays chosen).
int32_t BuscarTraduccion(TArchivosDiccionario* ctx, TSesionOracion* s, const char* traduccion) {
  std::array<int16_t, 12> categorias{};
  PrepararAlternativasDePalabra(ctx, s, categorias);
  const int32_t n = ConstruirAlternativasDeCategoria(ctx, s, 1);
  for (int32_t m = 0; m < n; ++m) {
    ElegirAlternativa(ctx, s, m);
    for (int32_t t = 0; t < ContarTraducciones(s); ++t) {
      std::string texto;
      uint8_t usada = 0;
      ObtenerTextoDeTraduccion(ctx, s, t, texto, 100, usada, 0, 0);
      if (texto == traduccion) return t;
    }
  }
  return -1;
}

void RetraduccionTrasElegirSignificado(benchmark::State& state) {
  prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  if (!diccionario.Abierto()) {
    state.SkipWithError("the bundled dictionary cannot be opened");
    return;
  }
  TArchivosDiccionario* ctx = diccionario.Contexto();
  int32_t resultado = 0;
  TSesionOracion* s = CrearSesionYTraducir(ctx, kOracion, '.', 1, 0x0101, 1, 0, 0, 0, 0, 0, 0, 0,
                                           2, TContextoOracion(), resultado, nullptr);
  const std::string fuente = TextoFuenteDeSesion(s);
  const uint32_t banco = static_cast<uint32_t>(fuente.find("bank"));
  std::array<char, 2048> textoFuente{};
  std::array<char, 2048> textoDestino{};
  int vuelta = 0;
  for (auto _ : state) {
    ElegirPalabraPorPosicionDeTexto(ctx, s, banco, 1);
    const int32_t t = BuscarTraduccion(ctx, s, vuelta++ % 2 == 0 ? "orilla" : "banco");
    if (t < 0) {
      state.SkipWithError("no translation of bank to choose");
      break;
    }
    uint8_t primera = 0;
    uint8_t segunda = 0;
    ElegirTraduccionAlternativa(ctx, s, t, primera, segunda);
    uint16_t largoFuente = 0;
    uint16_t largoDestino = 0;
    uint8_t vacia = 0;
    ObtenerLongitudesDeTextos(ctx, s, largoFuente, largoDestino, vacia);
    ObtenerTextosDeSesion(ctx, s, textoFuente.data(), static_cast<int32_t>(textoFuente.size()),
                          textoDestino.data(), static_cast<int32_t>(textoDestino.size()));
    benchmark::DoNotOptimize(textoDestino);
  }
  TContextoOracion contexto;
  TerminarSesion(s, contexto);
}
BENCHMARK(RetraduccionTrasElegirSignificado)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(200)
    ->Iterations(1)
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& v) {
                          std::vector<double> o(v);
                          std::sort(o.begin(), o.end());
                          return o[static_cast<std::size_t>(0.99 * (o.size() - 1))];
                        })
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
