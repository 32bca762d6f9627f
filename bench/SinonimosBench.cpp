// Synonyms and translations. The synonym search gathers every entry reached
// by translating an entry and back, so its cost grows with the square of a
// dense entry's fan-out: a dictionary built here with one entry whose 100
// translations each lead back to 100 entries (thousands gathered, with
// repeats and shared headwords) measures that; the everyday entries of a real
// dictionary (PARLINO_BENCH_DATABASE, else the generated fixture) show the
// common case, also with 1,000 and 65,000 links the user added.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/FlujoDeDatos.h"
#include "dictionary/DatabaseBuild.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/EnlacesDeTraduccion.h"
#include "wordbank32/ListasDeSinonimos.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/Sinonimos.h"
#include "wordbank32/Traducciones.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// The dense entry: kTraducciones translations, each with kVuelta entries
// back, taken from a ring of kAnillo English entries so that windows overlap
// (an entry is reached about kTraducciones * kVuelta / kAnillo times); two
// entries share each headword.
constexpr int kTraducciones = 100;
constexpr int kVuelta = 100;
constexpr int kAnillo = 7000;
// Window i starts at i * 70 and covers 100 entries, so neighbours overlap by 30, and 100 windows
// go round the ring once (100 * 70 = 7000). Of the 7,000 entries, 3,000 are reached twice and
// 4,000 once, which makes the 10,000 links back. Changing one of these constants alone upsets that
// balance.
constexpr int kPaso = 70;

// The stream factory reports failure with a null pointer and a message; this turns it into an
// exception, so a Base is never left with a stream that did not open.
std::unique_ptr<FlujoDeDatos> Abrir(const fs::path& ruta, FlujoDeArchivo::Modo modo) {
  std::string error;
  auto flujo = FlujoDeArchivo::Abrir(ruta, modo, &error);
  if (flujo == nullptr) throw std::runtime_error(error);
  return flujo;
}

// Loads an index file whole and copies its bytes straight over the keys, which holds only while a
// key in memory has the same layout as its kBytesClaveDeIndice bytes on disk. The division drops
// an incomplete key at the end, and a file that cannot be opened gives an empty list instead of an
// error.
std::vector<TClaveDeIndice> Claves(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(entrada),
                          std::istreambuf_iterator<char>()};
  std::vector<TClaveDeIndice> claves(bytes.size() / kBytesClaveDeIndice);
  std::memcpy(claves.data(), bytes.data(), claves.size() * kBytesClaveDeIndice);
  return claves;
}

// A database folder opened as the program opens it, with empty user files.
struct Base {
  explicit Base(const fs::path& carpeta) {
    // Several bases live at once in this process (the dense one, the real one and those with user
    // links), so the object's address joins the process id in the folder name. Without it they
    // would write into the same user files.
    usuario = fs::temp_directory_path() / ("parlino-sinonimos-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(usuario);
    // The main files open read-only, so a real dictionary named by the environment is not altered;
    // whatever a benchmark writes goes to the user files in the temporary folder.
    const auto principal = [&](const char* nombre) {
      return Abrir(carpeta / nombre, FlujoDeArchivo::Modo::kSoloLectura);
    };
    const auto deUsuario = [&](const char* nombre) {
      return Abrir(usuario / nombre, FlujoDeArchivo::Modo::kCrearSiFalta);
    };
    contexto.spanish = principal("spanish.dic");
    contexto.english = principal("english.dic");
    contexto.refspa = principal("refspa.dic");
    contexto.refeng = principal("refeng.dic");
    contexto.extend = principal("extend.dic");
    contexto.uspanish = deUsuario("uspanish.dic");
    contexto.uenglish = deUsuario("uenglish.dic");
    contexto.urefer = deUsuario("urefer.dic");
    contexto.ubasese = deUsuario("ubasese.dic");
    contexto.ubasesi = deUsuario("ubasesi.dic");
    contexto.SpanishIndex = Claves(carpeta / "indices.dic");
    contexto.EnglishIndex = Claves(carpeta / "indexes.dic");
    contexto.TechnicalDictionaries.fill(1);
  }
  ~Base() {
    // The overload with an error code does not throw for a file system error, which matters in a
    // destructor. The streams in `contexto` are still open here, as members are destroyed after
    // this body; POSIX allows removing files that are open.
    std::error_code ignorado;
    fs::remove_all(usuario, ignorado);
  }
  fs::path usuario;
  TArchivosDiccionario contexto;
};

// Writes the dense dictionary's sources and builds it.
fs::path ConstruirDiccionarioDenso() {
  const fs::path raiz = fs::temp_directory_path() / ("parlino-denso-" + std::to_string(::getpid()));
  fs::create_directories(raiz / "fuentes");
  {
    // Every best synonym is given (0), so the build computes none.
    std::ofstream ingles(raiz / "fuentes" / "english.tsv");
    ingles << "id\tPalabra\tParteDeLaOracion\tMejorSinonimo\n";
    ingles << "hub\thub\tnoun\t0\n";
    // Integer division pairs the headwords: w0 and w1 are both "word0", w2 and w3 "word1", so
    // 7,000 entries share 3,500 headwords.
    for (int k = 0; k < kAnillo; ++k) ingles << "w" << k << "\tword" << k / 2 << "\tnoun\t0\n";
    std::ofstream espanol(raiz / "fuentes" / "spanish.tsv");
    espanol << "id\tPalabra\tParteDeLaOracion\tMejorSinonimo\n";
    for (int i = 0; i < kTraducciones; ++i)
      espanol << "s" << i << "\tpalabra" << i << "\tnoun\t0\n";
    std::ofstream enlaces(raiz / "fuentes" / "translations.tsv");
    enlaces << "english\tspanish\tdirection\n";
    for (int i = 0; i < kTraducciones; ++i) enlaces << "hub\ts" << i << "\ten-es\n";
    for (int i = 0; i < kTraducciones; ++i) {
      for (int j = 0; j < kVuelta; ++j) {
        // The remainder closes the ring: for i = 99 the window starts at 6930, and j = 70 gives
        // 7000 % 7000, that is w0. The last window thus overlaps the first as any other pair of
        // neighbours does.
        enlaces << "w" << (i * kPaso + j) % kAnillo << "\ts" << i << "\tes-en\n";
      }
    }
    // Ring entries get one translation of their own as well: w0, w100, w200 and so on lead to s0,
    // which makes 70 entries for each Spanish word.
    for (int k = 0; k < kAnillo; ++k)
      enlaces << "w" << k << "\ts" << k % kTraducciones << "\ten-es\n";
  }
  // The block above has ended, so its three output streams are closed and their contents flushed
  // before the build reads the files.
  builder::Diagnostics diagnostics;
  if (!builder::BuildDatabase(raiz / "fuentes", raiz / "db", builder::BuildOptions{},
                              diagnostics)) {
    throw std::runtime_error(diagnostics.Report());
  }
  return raiz;
}

// Builds the dense dictionary, opens it, and finds the position of "hub" by reading entries from 1
// upward, since the position is the build's to assign and is not known beforehand.
struct Denso {
  Denso() : raiz(ConstruirDiccionarioDenso()), base(raiz / "db") {
    TRegistroPalabra r;
    for (hub = 1; LeerPosicion(base.contexto, true, hub, r); ++hub) {
      if (std::strcmp(r.Palabra, "hub") == 0) break;
    }
  }
  ~Denso() {
    std::error_code ignorado;
    // This body runs before the members are destroyed, so the dictionary folder goes while `base`
    // still has it open; the destructor of `base` then removes its own user folder.
    fs::remove_all(raiz, ignorado);
  }
  // Must stay declared before `base`: members are initialized in declaration order, and `base`
  // opens the folder that initializing `raiz` builds.
  fs::path raiz;
  Base base;
  std::int32_t hub = 0;
};

// Built at the first call and shared from then on. The benchmark library may call a benchmark
// function several times while it settles the iteration count, and this keeps the build from being
// repeated; callers ask for it before their timed loop.
Denso& ElDenso() {
  static Denso denso;
  return denso;
}

fs::path CarpetaReal() {
  const char* otra = std::getenv("PARLINO_BENCH_DATABASE");
  // A variable that is set but empty counts as not set.
  return otra != nullptr && *otra != '\0' ? fs::path(otra) : fixtures::GeneratedDatabase();
}

// A real dictionary and its entries with the most translations back.
struct Real {
  Real() : base(CarpetaReal()) {
    LectorDeEntradas lector(base.contexto);
    struct Candidata {
      std::size_t vuelta;
      std::int32_t posicion;
    };
    std::vector<Candidata> candidatas;
    const std::int32_t total = RegistrosPrincipales(base.contexto, true);
    const TSearchOptions restricciones = RestriccionesPorDefecto();
    TRegistroPalabra r;
    // Weighs each readable entry by the total of translations its own translations have on the
    // other side, repeats included: an entry with two translations that lead back to 3 and 5
    // entries weighs 8. This total approximates the work of a synonym search.
    for (std::int32_t p = 1; p <= total; ++p) {
      if (!lector.Leer(true, p, r)) continue;
      std::size_t vuelta = 0;
      for (const TRegistroPalabra& t : TraduccionesDeEntrada(lector, true, r, {}, restricciones)) {
        vuelta += TraduccionesDeEntrada(lector, false, t, {}, restricciones).size();
      }
      candidatas.push_back({vuelta, p});
    }
    std::sort(candidatas.begin(), candidatas.end(),
              [](const Candidata& a, const Candidata& b) { return a.vuelta > b.vuelta; });
    // A dictionary with fewer than 64 readable entries gives a shorter list.
    for (std::size_t i = 0; i < candidatas.size() && i < 64; ++i) {
      densas.push_back(candidatas[i].posicion);
    }
    // Takes positions 1, 98, 195 and so on, a spread over the whole dictionary without regard to
    // density. The benchmarks use the sizes of `todas` and `densas` as divisors, so neither list
    // may be empty.
    for (std::int32_t p = 1; p <= total; p += 97) todas.push_back(p);
  }
  Base base;
  std::vector<std::int32_t> densas;  // the 64 densest entries
  std::vector<std::int32_t> todas;   // every 97th entry
};

Real& ElReal() {
  static Real real;
  return real;
}

// Runs the full search with the large limit on the densest entry. The counter shows how many
// synonyms the last pass returned, so a change of speed can be told from a change of result.
void BM_SinonimosDeEntradaDensa(benchmark::State& estado) {
  Denso& d = ElDenso();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t hallados = 0;
  for (auto _ : estado) {
    const auto lista = Sinonimos(d.base.contexto, true, d.hub, kLimiteGrande,
                                 OpcionesDeTraduccion{}, restricciones);
    hallados = lista.size();
    benchmark::DoNotOptimize(lista);
  }
  estado.counters["synonyms"] = static_cast<double>(hallados);
}
BENCHMARK(BM_SinonimosDeEntradaDensa)->Unit(benchmark::kMillisecond);

void BM_MasSinonimosDeEntradaDensa(benchmark::State& estado) {
  Denso& d = ElDenso();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  for (auto _ : estado) {
    const auto resultado =
        MasSinonimos(d.base.contexto, true, d.hub, 7, true, OpcionesDeTraduccion{}, restricciones);
    benchmark::DoNotOptimize(resultado);
  }
}
BENCHMARK(BM_MasSinonimosDeEntradaDensa)->Unit(benchmark::kMillisecond);

// The dense entry's gathering and ranking alone, on the 10,000 entries its
// translations lead back to: the result list (every insertion weighs the
// new entry against the listed ones) against the lists the search uses.
const std::vector<TRegistroPalabra>& VueltasDelDenso() {
  // Gathered once, before either timed loop, so that the two benchmarks below work on identical
  // input. Repeats are kept in the order in which the translations yield them, because merging
  // them is part of what is measured.
  static const std::vector<TRegistroPalabra> vueltas = [] {
    Denso& d = ElDenso();
    LectorDeEntradas lector(d.base.contexto);
    const TSearchOptions restricciones = RestriccionesPorDefecto();
    TRegistroPalabra hub;
    lector.Leer(true, d.hub, hub);
    std::vector<TRegistroPalabra> todas;
    for (const TRegistroPalabra& t : TraduccionesDeEntrada(lector, true, hub, {}, restricciones)) {
      for (const TRegistroPalabra& v : TraduccionesDeEntrada(lector, false, t, {}, restricciones)) {
        todas.push_back(v);
      }
    }
    return todas;
  }();
  return vueltas;
}

void BM_ReunirYClasificarConLaListaDeResultados(benchmark::State& estado) {
  const std::vector<TRegistroPalabra>& vueltas = VueltasDelDenso();
  for (auto _ : estado) {
    // Two stages: the first list takes all the gathered entries, then what it kept is read back by
    // index and inserted into the second, which ranks it. Both lists are made anew in each pass,
    // so building and releasing them counts in the time.
    TDLLList reunidas(1, false, false, true);
    for (const TRegistroPalabra& v : vueltas) reunidas.Insert(v);
    TDLLList clasificadas(2, true, false, true);
    TRegistroPalabra r;
    for (std::int32_t i = 0; i < reunidas.Count(); ++i) {
      reunidas.GetRecord(i, r);
      clasificadas.Insert(r);
    }
    benchmark::DoNotOptimize(clasificadas.Count());
  }
  // Counts the entries fed in, repeats included, not those left after merging.
  estado.counters["entries"] = static_cast<double>(vueltas.size());
}
BENCHMARK(BM_ReunirYClasificarConLaListaDeResultados)->Unit(benchmark::kMillisecond);

void BM_ReunirYClasificarConLasListasDeSinonimos(benchmark::State& estado) {
  const std::vector<TRegistroPalabra>& vueltas = VueltasDelDenso();
  for (auto _ : estado) {
    // The same two stages on the same input as the benchmark above, so the two times can be
    // compared directly.
    ReunionPorPosicion reunidas;
    for (const TRegistroPalabra& v : vueltas) reunidas.Insertar(v);
    benchmark::DoNotOptimize(ClasificarPorRepeticiones(reunidas.Items()));
  }
  estado.counters["entries"] = static_cast<double>(vueltas.size());
}
BENCHMARK(BM_ReunirYClasificarConLasListasDeSinonimos)->Unit(benchmark::kMillisecond);

void BM_SinonimosDeEntradasComunes(benchmark::State& estado) {
  Real& real = ElReal();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  for (auto _ : estado) {
    // Each pass takes the next sampled entry and starts over after the last, so the time is an
    // average over the sample and not the cost of one entry.
    const auto lista = Sinonimos(real.base.contexto, true, real.todas[i++ % real.todas.size()],
                                 kLimiteCorto, OpcionesDeTraduccion{}, restricciones);
    benchmark::DoNotOptimize(lista);
  }
}
BENCHMARK(BM_SinonimosDeEntradasComunes)->Unit(benchmark::kMicrosecond);

void BM_MejorSinonimoDeLasEntradasMasDensas(benchmark::State& estado) {
  Real& real = ElReal();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  for (auto _ : estado) {
    // Cycles through the densest entries of the real dictionary, the costly end of what it holds,
    // where the previous benchmark samples it evenly.
    benchmark::DoNotOptimize(MejorSinonimo(
        real.base.contexto, true, real.densas[i++ % real.densas.size()], false, restricciones));
  }
}
BENCHMARK(BM_MejorSinonimoDeLasEntradasMasDensas)->Unit(benchmark::kMicrosecond);

void BM_SacarTraducciones(benchmark::State& estado) {
  Real& real = ElReal();
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  for (auto _ : estado) {
    const auto lista =
        SacarTraducciones(real.base.contexto, true, real.todas[i++ % real.todas.size()],
                          OpcionesDeTraduccion{}, restricciones);
    benchmark::DoNotOptimize(lista);
  }
}
BENCHMARK(BM_SacarTraducciones)->Unit(benchmark::kMicrosecond);

// A real dictionary whose urefer.dic holds `enlaces` user links spread over
// its main entries, each chained after the earlier links of its two entries
// as the library chains them.
struct ConEnlacesDeUsuario {
  explicit ConEnlacesDeUsuario(std::int32_t enlaces) : base(CarpetaReal()) {
    const std::int32_t espanolas = RegistrosPrincipales(base.contexto, false);
    const std::int32_t inglesas = RegistrosPrincipales(base.contexto, true);
    // Links are numbered from 1, so link n sits at index n - 1 here and in the code below.
    std::vector<EnlaceDeUsuario> todos(static_cast<std::size_t>(enlaces));
    std::unordered_map<std::int64_t, std::int32_t> ultimos;  // side and position: last link
    for (std::int32_t n = 1; n <= enlaces; ++n) {
      EnlaceDeUsuario& e = todos[static_cast<std::size_t>(n - 1)];
      // The remainder keeps positions between 1 and the number of entries: with 1,000 Spanish
      // entries, link 100 goes to 1 + 1300 % 1000 = 301. Different multipliers for the two sides
      // vary the pairs. Both counts must be above zero.
      e.Espanol = 1 + static_cast<std::int32_t>(std::int64_t{n} * 13 % espanolas);
      e.Ingles = 1 + static_cast<std::int32_t>(std::int64_t{n} * 7 % inglesas);
      for (const bool ingles : {false, true}) {
        // Bit 32 marks the English side, so equal positions on the two sides get different keys:
        // Spanish entry 5 is 5, English entry 5 is 4294967301.
        const std::int64_t clave = (ingles ? std::int64_t{1} << 32 : 0) | e.Lado(ingles);
        // Adds n as the last link when this side of the entry has none yet, and otherwise leaves
        // the stored number alone, so `ultimo` still names the earlier link. If links 3 and 9
        // share an English entry, link 9 finds 3 there, sets 3's next English link to 9 and
        // becomes the last itself. The end of a chain keeps its initial next value.
        const auto [ultimo, primero] = ultimos.try_emplace(clave, n);
        if (primero) continue;
        todos[static_cast<std::size_t>(ultimo->second - 1)].PonerSiguiente(ingles, n);
        ultimo->second = n;
      }
    }
    // Writing waits until all chains are complete, since a later link changes the record of an
    // earlier one. Numbers go up from 1, so the records are written in order.
    for (std::int32_t n = 1; n <= enlaces; ++n) {
      if (!EscribirEnlaceDeUsuario(base.contexto, n, todos[static_cast<std::size_t>(n - 1)])) {
        throw std::runtime_error("urefer.dic could not be written");
      }
    }
    for (std::int32_t p = 1; p <= inglesas; p += 97) entradas.push_back(p);
  }
  Base base;
  std::vector<std::int32_t> entradas;  // every 97th English entry
};

ConEnlacesDeUsuario& ConEnlaces(std::int64_t enlaces) {
  static std::map<std::int64_t, std::unique_ptr<ConEnlacesDeUsuario>> hechas;
  // A reference to the map's own slot, null at the first request for this count. Filling it
  // through the reference stores the result for later calls; should the construction throw, the
  // slot stays null and the next call tries again.
  std::unique_ptr<ConEnlacesDeUsuario>& hecha = hechas[enlaces];
  if (hecha == nullptr) {
    hecha = std::make_unique<ConEnlacesDeUsuario>(static_cast<std::int32_t>(enlaces));
  }
  return *hecha;
}

// Every call that translates a main entry must find the head of its chain
// of user links.
void BM_PrimeraTraduccionConEnlacesDeUsuario(benchmark::State& estado) {
  // Runs with 1,000 and with 65,000 links over the same sampled entries, so the difference between
  // the two times shows what the number of user links costs.
  ConEnlacesDeUsuario& c = ConEnlaces(estado.range(0));
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(ObtenerNumeroPrimeraTraduccion(
        c.base.contexto, true, c.entradas[i++ % c.entradas.size()], restricciones, 0));
  }
}
BENCHMARK(BM_PrimeraTraduccionConEnlacesDeUsuario)
    ->Arg(1000)
    ->Arg(65000)
    ->Unit(benchmark::kMicrosecond);

// Fetches the whole list of translations where the benchmark above asks for the first one alone,
// on the same entries and the same cached databases.
void BM_SacarTraduccionesConEnlacesDeUsuario(benchmark::State& estado) {
  ConEnlacesDeUsuario& c = ConEnlaces(estado.range(0));
  const TSearchOptions restricciones = RestriccionesPorDefecto();
  std::size_t i = 0;
  for (auto _ : estado) {
    const auto lista = SacarTraducciones(c.base.contexto, true, c.entradas[i++ % c.entradas.size()],
                                         OpcionesDeTraduccion{}, restricciones);
    benchmark::DoNotOptimize(lista);
  }
}
BENCHMARK(BM_SacarTraduccionesConEnlacesDeUsuario)
    ->Arg(1000)
    ->Arg(65000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
