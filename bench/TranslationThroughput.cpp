// Translation speed and memory through the engine entry over the bundled
// dictionary, on one thread, in both directions:
//
//   TranslationThroughput [benchmark options] [PAIRS_FILE...]
//
// Each PAIRS_FILE holds one sentence pair a line (English, tab, Spanish;
// lines starting with "#" are skipped) and is read in both directions.
// Without one, the sentences of the end-to-end tables are used, and the two
// development sets (dev-en-es.tsv, everyday sentences, and
// dev-news-en-es.tsv, long news sentences) when the build found them. Each
// set is translated once before it is timed. Words are the runs of
// characters between blanks of the source lines.
//
// - Palabras/SET/...: words per second over the whole set, sentence after
//   sentence with the context handed on, as the document workbench does.
// - OracionLarga/...: the same for the long sentence of the engine-entry
//   benchmark, which the entry cuts into pieces.
// - Retraduccion/...: the time to translate one sentence of the first set
//   again, as a median and a 99th percentile over the set.
// - MemoriaResidente: passes over the first set in both directions; the
//   peak resident size, and how much the resident size grew between the
//   first pass and the last.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/LongSentences.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

struct Conjunto {
  std::string origen;  // where the sentences came from, for the messages
  std::vector<OracionDeEntrada> oraciones;
  int64_t palabras = 0;
};

// One file of sentence pairs: its English and its Spanish side.
struct Pares {
  std::string nombre;
  Conjunto ingles;
  Conjunto espanol;
};

std::vector<Pares> g_pares;

int64_t ContarPalabras(std::string_view linea) {
  int64_t n = 0;
  bool dentro = false;
  for (const char c : linea) {
    const bool blanco = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    if (!blanco && !dentro) ++n;
    dentro = !blanco;
  }
  return n;
}

void Agregar(Conjunto& conjunto, std::string_view linea) {
  if (linea.find_first_not_of(" \t\r") == std::string_view::npos) return;
  conjunto.oraciones.push_back(LeerOracionDeLinea(linea));
  conjunto.palabras += ContarPalabras(linea);
}

// Column `columna` (from 0) of each line of a tab-separated file; false when
// the file cannot be read.
bool LeerColumna(const std::string& archivo, std::size_t columna, Conjunto& conjunto) {
  std::ifstream entrada(archivo);
  if (!entrada) return false;
  conjunto.origen = archivo;
  for (std::string linea; std::getline(entrada, linea);) {
    if (linea.starts_with('#')) continue;
    std::size_t inicio = 0;
    for (std::size_t k = 0; k < columna && inicio != std::string::npos; ++k) {
      inicio = linea.find('\t', inicio);
      if (inicio != std::string::npos) ++inicio;
    }
    if (inicio == std::string::npos) continue;
    Agregar(conjunto, std::string_view(linea).substr(inicio, linea.find('\t', inicio) - inicio));
  }
  return true;
}

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  return diccionario;
}

uint8_t Direccion(const Conjunto& c) {
  for (const Pares& p : g_pares) {
    if (&c == &p.espanol) return 0;
  }
  return 1;
}

// False, with the benchmark marked as failed, when there is nothing to run.
bool Preparado(benchmark::State& estado, const Conjunto& c) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("cannot open the bundled dictionary " PARLINO_BUNDLED_DATABASE);
    return false;
  }
  if (c.oraciones.empty()) {
    estado.SkipWithError(("no sentences in " + c.origen).c_str());
    return false;
  }
  return true;
}

void Pasada(const std::vector<OracionDeEntrada>& oraciones, uint8_t direccion,
            TContextoOracion& contexto, OracionTraducida& salida) {
  for (const OracionDeEntrada& o : oraciones) {
    TraducirOracionDeEntrada(Diccionario().Contexto(), o, direccion, 1, contexto, salida);
    benchmark::DoNotOptimize(salida.traduccion.Data);
  }
}

void PalabrasPorSegundo(benchmark::State& estado, const std::vector<OracionDeEntrada>& oraciones,
                        int64_t palabras, uint8_t direccion) {
  TContextoOracion contexto;
  OracionTraducida salida;
  Pasada(oraciones, direccion, contexto, salida);
  for (auto _ : estado) Pasada(oraciones, direccion, contexto, salida);
  const auto pasadas = static_cast<double>(estado.iterations());
  estado.counters["words/s"] =
      benchmark::Counter(pasadas * static_cast<double>(palabras), benchmark::Counter::kIsRate);
  estado.counters["sentences/s"] = benchmark::Counter(
      pasadas * static_cast<double>(oraciones.size()), benchmark::Counter::kIsRate);
}

void BM_Palabras(benchmark::State& estado, const Conjunto* c) {
  if (Preparado(estado, *c)) PalabrasPorSegundo(estado, c->oraciones, c->palabras, Direccion(*c));
}

void BM_OracionLarga(benchmark::State& estado, uint8_t direccion) {
  Conjunto largo;
  largo.origen = "the long sentence";
  Agregar(largo, direccion == 1 ? banco::OracionLargaInglesa() : banco::OracionLargaEspanola());
  if (Preparado(estado, largo)) PalabrasPorSegundo(estado, largo.oraciones, largo.palabras, direccion);
}

double Percentil(std::vector<double> valores, double p) {
  std::sort(valores.begin(), valores.end());
  const auto k = static_cast<std::size_t>(p * static_cast<double>(valores.size() - 1) + 0.5);
  return valores[std::min(k, valores.size() - 1)];
}

void BM_Retraduccion(benchmark::State& estado, const Conjunto* c) {
  if (!Preparado(estado, *c)) return;
  const uint8_t direccion = Direccion(*c);
  TContextoOracion contexto;
  OracionTraducida salida;
  Pasada(c->oraciones, direccion, contexto, salida);
  std::vector<double> milisegundos;
  milisegundos.reserve(static_cast<std::size_t>(estado.max_iterations));
  std::size_t k = 0;
  for (auto _ : estado) {
    const OracionDeEntrada& o = c->oraciones[k++ % c->oraciones.size()];
    const auto inicio = std::chrono::steady_clock::now();
    TraducirOracionDeEntrada(Diccionario().Contexto(), o, direccion, 1, contexto, salida);
    const std::chrono::duration<double> duracion = std::chrono::steady_clock::now() - inicio;
    benchmark::DoNotOptimize(salida.traduccion.Data);
    estado.SetIterationTime(duracion.count());
    milisegundos.push_back(duracion.count() * 1000.0);
  }
  estado.counters["median_ms"] = Percentil(milisegundos, 0.5);
  estado.counters["p99_ms"] = Percentil(milisegundos, 0.99);
}

// Resident size now, in KiB.
double ResidenteKiB() {
  long total = 0, residente = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%ld %ld", &total, &residente) != 2) residente = 0;
  std::fclose(f);
  return static_cast<double>(residente) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_MemoriaResidente(benchmark::State& estado, const Pares* p) {
  if (!Preparado(estado, p->ingles) || !Preparado(estado, p->espanol)) return;
  TContextoOracion contexto;
  OracionTraducida salida;
  auto ambas = [&] {
    Pasada(p->ingles.oraciones, 1, contexto, salida);
    Pasada(p->espanol.oraciones, 0, contexto, salida);
  };
  ambas();
  const double primera = ResidenteKiB();
  for (auto _ : estado) ambas();
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["peak_rss_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
  estado.counters["rss_growth_KiB"] = ResidenteKiB() - primera;
}

void Uso() {
  std::cout << "usage: TranslationThroughput [benchmark options] [PAIRS_FILE...]\n"
               "PAIRS_FILE: one sentence pair a line, English, tab, Spanish (default: the\n"
               "end-to-end tables of the engine's tests and the development sets).\n\n";
  benchmark::PrintDefaultHelp();
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// The English and Spanish columns of a pairs file; false when it cannot be
// read.
bool LeerPares(const std::string& archivo, Pares& p) {
  p.nombre = std::filesystem::path(archivo).stem().string();
  return LeerColumna(archivo, 0, p.ingles) && LeerColumna(archivo, 1, p.espanol);
}

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) {
  using namespace parlino;
  benchmark::Initialize(&argc, argv, Uso);
  for (int k = 1; k < argc; ++k) {
    if (argv[k][0] == '-') {
      std::cerr << "TranslationThroughput: unexpected argument " << argv[k] << "\n";
      return 2;
    }
  }
  for (int k = 1; k < argc; ++k) {
    if (!LeerPares(argv[k], g_pares.emplace_back())) {
      std::cerr << "TranslationThroughput: cannot read " << argv[k] << "\n";
      return 1;
    }
  }
  if (argc == 1) {
    const std::string tablas = PARLINO_END_TO_END_TABLES;
    Pares& tablasDePrueba = g_pares.emplace_back();
    tablasDePrueba.nombre = "end-to-end";
    for (auto [conjunto, archivo] :
         {std::pair{&tablasDePrueba.ingles, tablas + "/english-spanish.tsv"},
          std::pair{&tablasDePrueba.espanol, tablas + "/spanish-english.tsv"}}) {
      if (!LeerColumna(archivo, 0, *conjunto)) conjunto->origen = archivo + " (not found)";
    }
    const std::string desarrollo = PARLINO_DEVELOPMENT_SETS;
    for (const char* archivo : {"dev-en-es.tsv", "dev-news-en-es.tsv"}) {
      if (desarrollo.empty()) break;
      Pares p;
      if (LeerPares(desarrollo + "/" + archivo, p)) g_pares.push_back(std::move(p));
    }
  }

  for (const Pares& p : g_pares) {
    for (const Conjunto* c : {&p.ingles, &p.espanol}) {
      const std::string direccion = c == &p.ingles ? "english-spanish" : "spanish-english";
      benchmark::RegisterBenchmark(("Palabras/" + p.nombre + "/" + direccion).c_str(), BM_Palabras,
                                   c);
    }
  }
  benchmark::RegisterBenchmark("OracionLarga/english-spanish", BM_OracionLarga, uint8_t{1});
  benchmark::RegisterBenchmark("OracionLarga/spanish-english", BM_OracionLarga, uint8_t{0});
  const Pares& primeros = g_pares.front();
  for (const Conjunto* c : {&primeros.ingles, &primeros.espanol}) {
    const auto veces = static_cast<benchmark::IterationCount>(
        std::max<std::size_t>(2000, 4 * c->oraciones.size()));
    benchmark::RegisterBenchmark(
        c == &primeros.ingles ? "Retraduccion/english-spanish" : "Retraduccion/spanish-english",
        BM_Retraduccion, c)
        ->UseManualTime()
        ->Iterations(veces)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("MemoriaResidente", BM_MemoriaResidente, &primeros)
      ->Iterations(10)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
