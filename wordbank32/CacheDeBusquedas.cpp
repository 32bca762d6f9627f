#include "wordbank32/CacheDeBusquedas.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/FlujoDeImagen.h"

namespace parlino {
namespace {

// Contexts remembered at once; a process rarely has more than one open.
constexpr std::size_t kContextosGuardados = 4;

constexpr std::size_t kArchivosPrincipales = 7;
constexpr std::size_t kArchivos = 12;

// What a context's results depend on besides the lookup itself.
struct Firma {
  std::array<std::uint64_t, kArchivos> identidades{};
  std::array<std::uint64_t, kArchivos - kArchivosPrincipales> versiones{};
  std::array<std::uint8_t, 6> tecnicos{};
  bool operator==(const Firma&) const = default;
};

// False when a file of the context is not an image: its content can change
// unseen, and nothing is remembered.
bool FirmaDe(const TArchivosDiccionario& c, Firma& firma) {
  const FlujoDeDatos* flujos[kArchivos] = {
      c.spanish.get(), c.english.get(),  c.refspa.get(), c.refeng.get(),
      c.extend.get(),  c.extra.get(),    c.verbos.get(), c.uspanish.get(),
      c.uenglish.get(), c.urefer.get(),  c.ubasese.get(), c.ubasesi.get()};
  for (std::size_t k = 0; k < kArchivos; ++k) {
    if (flujos[k] == nullptr) continue;
    const auto* imagen = dynamic_cast<const FlujoDeImagen*>(flujos[k]);
    if (imagen == nullptr) return false;
    firma.identidades[k] = imagen->Identidad();
    if (k >= kArchivosPrincipales) firma.versiones[k - kArchivosPrincipales] = imagen->Version();
  }
  firma.tecnicos = c.TechnicalDictionaries;
  return true;
}

bool MismasOpciones(const OpcionesDeBusqueda& a, const OpcionesDeBusqueda& b) {
  return a.ingles == b.ingles && a.prefijo == b.prefijo &&
         a.todasLasEntradas == b.todasLasEntradas && a.tipoDeFiltro == b.tipoDeFiltro &&
         a.agregadasPrimero == b.agregadasPrimero && a.binaria == b.binaria &&
         a.maximo == b.maximo;
}

struct Consulta {
  OpcionesDeBusqueda opciones;
  TSearchOptions restricciones;
  std::unique_ptr<TDLLList> resultado;
};

struct CacheDeContexto {
  Firma firma;
  std::unordered_map<std::string, std::vector<Consulta>> porPalabra;
  std::size_t consultas = 0;
};

std::mutex gMutex;
std::unordered_map<const TArchivosDiccionario*, CacheDeContexto> gCaches;

// The context's cache, emptied when its files changed; null when the
// context remembers nothing.
CacheDeContexto* CacheAlDia(const TArchivosDiccionario& contexto) {
  Firma firma;
  if (!FirmaDe(contexto, firma)) return nullptr;
  auto hallada = gCaches.find(&contexto);
  if (hallada == gCaches.end()) {
    if (gCaches.size() >= kContextosGuardados) gCaches.clear();
    hallada = gCaches.emplace(&contexto, CacheDeContexto{}).first;
    hallada->second.firma = firma;
  }
  CacheDeContexto& cache = hallada->second;
  if (!(cache.firma == firma)) {
    cache.porPalabra.clear();
    cache.consultas = 0;
    cache.firma = firma;
  }
  return &cache;
}

}  // namespace

std::unique_ptr<TDLLList> BusquedaGuardada(const TArchivosDiccionario& contexto,
                                           std::string_view palabra,
                                           const OpcionesDeBusqueda& opciones,
                                           const TSearchOptions& restricciones) {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  CacheDeContexto* cache = CacheAlDia(contexto);
  if (cache == nullptr) return nullptr;
  const auto hallada = cache->porPalabra.find(std::string(palabra));
  if (hallada == cache->porPalabra.end()) return nullptr;
  for (const Consulta& c : hallada->second) {
    if (MismasOpciones(c.opciones, opciones) && c.restricciones == restricciones) {
      return std::make_unique<TDLLList>(*c.resultado);
    }
  }
  return nullptr;
}

void GuardarBusqueda(const TArchivosDiccionario& contexto, std::string_view palabra,
                     const OpcionesDeBusqueda& opciones, const TSearchOptions& restricciones,
                     const TDLLList& resultado) {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  CacheDeContexto* cache = CacheAlDia(contexto);
  if (cache == nullptr) return;
  if (cache->consultas >= kBusquedasGuardadas) {
    cache->porPalabra.clear();
    cache->consultas = 0;
  }
  cache->porPalabra[std::string(palabra)].push_back(
      Consulta{opciones, restricciones, std::make_unique<TDLLList>(resultado)});
  ++cache->consultas;
}

void OlvidarBusquedas() {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  gCaches.clear();
}

}  // namespace parlino
