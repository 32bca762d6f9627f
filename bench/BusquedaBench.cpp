// Dictionary searches: an exact headword lookup once the files are warm, a
// prefix lookup, and a whole-file wildcard scan. Over the generated fixture
// database, or the database folder named by PARLINO_BENCH_DATABASE.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/FlujoDeDatos.h"
#include "common/MarcasDeUsuario.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Restricciones.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, and the generated fixture database is used.
fs::path Carpeta() {
  const char* otra = std::getenv("PARLINO_BENCH_DATABASE");
  return otra != nullptr && *otra != '\0' ? fs::path(otra) : fixtures::GeneratedDatabase();
}

// Turns a failed open into an exception that carries the error text.
std::unique_ptr<FlujoDeDatos> Abrir(const fs::path& ruta) {
  std::string error;
  auto flujo = FlujoDeArchivo::Abrir(ruta, FlujoDeArchivo::Modo::kSoloLectura, &error);
  if (flujo == nullptr) throw std::runtime_error(error);
  return flujo;
}

// Copies the file's bytes straight into the keys, so TClaveDeIndice must have the layout of the
// file's records and be exactly kBytesClaveDeIndice bytes long. The division drops an incomplete
// record at the end. A file that cannot be opened gives no keys, without the exception that Abrir
// throws.
std::vector<TClaveDeIndice> Claves(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(entrada),
                          std::istreambuf_iterator<char>()};
  std::vector<TClaveDeIndice> claves(bytes.size() / kBytesClaveDeIndice);
  std::memcpy(claves.data(), bytes.data(), claves.size() * kBytesClaveDeIndice);
  return claves;
}

// The database's main files and indexes, opened once, and empty user files
// (searched on every lookup, as in the program).
struct Base {
  Base() {
    const fs::path carpeta = Carpeta();
    contexto.spanish = Abrir(carpeta / "spanish.dic");
    contexto.english = Abrir(carpeta / "english.dic");
    contexto.extend = Abrir(carpeta / "extend.dic");
    // The process id gives simultaneous runs a folder each, so one does not remove the other's
    // files.
    usuario = fs::temp_directory_path() / ("parlino-bench-" + std::to_string(::getpid()));
    fs::create_directories(usuario);
    const auto deUsuario = [&](const char* nombre) {
      return FlujoDeArchivo::Abrir(usuario / nombre, FlujoDeArchivo::Modo::kCrearSiFalta);
    };
    contexto.uspanish = deUsuario("uspanish.dic");
    contexto.uenglish = deUsuario("uenglish.dic");
    contexto.ubasese = deUsuario("ubasese.dic");
    contexto.ubasesi = deUsuario("ubasesi.dic");
    contexto.SpanishIndex = Claves(carpeta / "indices.dic");
    contexto.EnglishIndex = Claves(carpeta / "indexes.dic");
    contexto.TechnicalDictionaries.fill(1);
    // Every 37th headword of the English file: hits spread over the file.
    TRegistroPalabra r;
    // Positions start at 1, so this reads 1, 38, 75 and so on until LeerPosicion returns false.
    for (std::int32_t p = 1; LeerPosicion(contexto, true, p, r); p += 37) {
      palabras.emplace_back(TextoDePalabra(r));
    }
  }
  ~Base() {
    std::error_code ignorado;
    // The error code overload keeps a failed removal from throwing out of the destructor. The
    // streams in contexto are still open here, as members are destroyed after this body; POSIX
    // lets open files be unlinked.
    fs::remove_all(usuario, ignorado);
  }
  fs::path usuario;
  TArchivosDiccionario contexto;
  std::vector<std::string> palabras;
};

// Built on the first call and kept until the program exits, when the destructor removes the user
// folder. The benchmarks share this one object, so a change to contexto lasts into the next one
// unless it is undone.
Base& LaBase() {
  static Base base;
  return base;
}

// Runs one search per iteration, going round the sampled headwords in turn. The base is fetched
// before the loop, so opening the files is not timed. At least one headword must have been read,
// since the index is taken modulo their number.
void Buscar(benchmark::State& estado, const OpcionesDeBusqueda& opciones, bool recortar) {
  Base& base = LaBase();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  std::int64_t hallados = 0;
  for (auto _ : estado) {
    std::string_view palabra = base.palabras[i++ % base.palabras.size()];
    if (recortar) palabra = palabra.substr(0, 3);
    TControlDeBusqueda control;
    auto lista = BuscarPalabra(base.contexto, palabra, opciones, control, restricciones);
    hallados += lista->Count();
    benchmark::DoNotOptimize(lista);
  }
  // Shows the mean per search: 500 results over 100 iterations show as 5.
  estado.counters["found/search"] =
      benchmark::Counter(static_cast<double>(hallados), benchmark::Counter::kAvgIterations);
}

void BM_ExactLookup(benchmark::State& estado) {
  OpcionesDeBusqueda opciones;
  opciones.ingles = true;
  Buscar(estado, opciones, false);
}
BENCHMARK(BM_ExactLookup);

// The same with the user's marks on bundled entries (none, or 1,000 spread
// over the English file): every record the lookup unpacks is looked up in
// them.
void BM_ExactLookupWithMarks(benchmark::State& estado) {
  Base& base = LaBase();
  TMarcasDeUsuario& marcas = base.contexto.MarcasDeUsuario;
  // The library may call this function several times while it settles the iteration count, so each
  // call starts with no marks.
  marcas = TMarcasDeUsuario{};
  const std::int32_t registros = RegistrosPrincipales(base.contexto, true);
  const auto cuantas = static_cast<std::int32_t>(estado.range(0));
  for (std::int32_t k = 0; k < cuantas && registros > 0; ++k) {
    // With 20,000 records and 1,000 marks, k = 0, 1 and 999 give positions 1, 21 and 19,981; the
    // last record is never passed. The product is taken in 64 bits because it can outgrow 32.
    const std::int32_t posicion = 1 + static_cast<std::int32_t>(
                                          static_cast<std::int64_t>(k) * registros / cuantas);
    PonerMarca(marcas, {true, posicion, TCampoMarcado::Rasgo6, 3});
  }
  OpcionesDeBusqueda opciones;
  opciones.ingles = true;
  Buscar(estado, opciones, false);
  // The base is shared, so marks left here would carry over into the later benchmarks.
  marcas = TMarcasDeUsuario{};
}
BENCHMARK(BM_ExactLookupWithMarks)->Arg(0)->Arg(1000);

void BM_PrefixLookup(benchmark::State& estado) {
  OpcionesDeBusqueda opciones;
  opciones.ingles = true;
  opciones.prefijo = true;
  Buscar(estado, opciones, true);
}
BENCHMARK(BM_PrefixLookup);

void BM_Rango(benchmark::State& estado) {
  Base& base = LaBase();
  std::size_t i = 0;
  for (auto _ : estado) {
    std::int32_t primera = 0;
    std::int32_t ultima = 0;
    Rango(base.contexto, base.palabras[i++ % base.palabras.size()], true, false, primera, ultima);
    benchmark::DoNotOptimize(ultima);
  }
}
BENCHMARK(BM_Rango);

// Every headword containing the text, in one pass over the whole file.
void BM_WholeFileWildcardScan(benchmark::State& estado) {
  Base& base = LaBase();
  TSearchOptions restricciones = RestriccionesPorDefecto();
  PonerWildCard("ou", "", restricciones);
  OpcionesDeBusqueda opciones;
  opciones.ingles = true;
  const std::int32_t registros = RegistrosPrincipales(base.contexto, true);
  std::int64_t hallados = 0;
  for (auto _ : estado) {
    TControlDeBusqueda control;
    // The word is empty, so the wildcard in restricciones is what selects the entries.
    auto lista = BuscarPalabra(base.contexto, "", opciones, control, restricciones);
    hallados += lista->Count();
    benchmark::DoNotOptimize(lista);
  }
  // Counts records, not searches, so the rate reads as records scanned per second.
  estado.SetItemsProcessed(estado.iterations() * registros);
  estado.counters["found/scan"] =
      benchmark::Counter(static_cast<double>(hallados), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeFileWildcardScan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
