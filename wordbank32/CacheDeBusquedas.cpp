/*
 * Keeps finished lookups and translation lists in two maps per context, one keyed by word and one
 * by entry; the options and restrictions are then compared one by one within the key's bucket. The
 * four functions that read or store take gMutex, then get the context's cache from CacheAlDia,
 * which checks the file signature before anything is used. Both maps share one count, so filling
 * either one empties both.
 */
#include "wordbank32/CacheDeBusquedas.h"

#include <mutex>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/FirmaDeArchivos.h"

namespace parlino {
namespace {

// Contexts remembered at once; a process rarely has more than one open.
constexpr std::size_t kContextosGuardados = 4;

// Compares field by field: an option added to the struct must be added here too, or two lookups
// differing only in it would share one result.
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

// Looks a word up without making a string of it.
struct HashDeTexto {
  using is_transparent = void;
  // The map's find takes a string_view only because this hash and std::equal_to<> are both
  // transparent.
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Traducciones {
  OpcionesDeTraduccion opciones;
  TSearchOptions restricciones;
  std::vector<TRegistroPalabra> lista;
};

bool MismasOpciones(const OpcionesDeTraduccion& a, const OpcionesDeTraduccion& b) {
  return a.soloPrimera == b.soloPrimera && a.agregadasPrimero == b.agregadasPrimero &&
         a.tipoDeFiltro == b.tipoDeFiltro;
}

// An entry of either language.
std::int64_t ClaveDeEntrada(bool ingles, std::int32_t posicion) {
  // The language sits in bit 32: position 5 gives 5, or 4294967301 when ingles is set. The
  // unsigned cast keeps a negative position from sign-extending over that bit.
  return (static_cast<std::int64_t>(ingles ? 1 : 0) << 32) | static_cast<std::uint32_t>(posicion);
}

struct CacheDeContexto {
  TFirmaDeArchivos firma;
  std::unordered_map<std::string, std::vector<Consulta>, HashDeTexto, std::equal_to<>> porPalabra;
  std::unordered_map<std::int64_t, std::vector<Traducciones>> porEntrada;
  // Stored results in both maps, not keys: one word kept under two sets of options counts twice.
  std::size_t consultas = 0;
};

// Leaves firma alone; a caller emptying because the files changed sets the new one itself.
void Vaciar(CacheDeContexto& cache) {
  cache.porPalabra.clear();
  cache.porEntrada.clear();
  cache.consultas = 0;
}

// Guards gCaches and all it holds. CacheAlDia expects it held, and its pointer is good only until
// release, since another thread may then empty the maps.
std::mutex gMutex;
std::unordered_map<const TArchivosDiccionario*, CacheDeContexto> gCaches;

// The context's cache, emptied when its files changed; null when the
// context remembers nothing.
CacheDeContexto* CacheAlDia(const TArchivosDiccionario& contexto) {
  auto hallada = gCaches.find(&contexto);
  if (hallada != gCaches.end() && FirmaSigueIgual(contexto, hallada->second.firma))
    return &hallada->second;
  TFirmaDeArchivos firma;
  // A cache already in the map stays there unused; the next signature obtained decides whether its
  // results still hold.
  if (!FirmaDeArchivos(contexto, firma)) return nullptr;
  if (hallada == gCaches.end()) {
    // A fifth context drops the other four. The clear invalidates iterators, but hallada is end()
    // here and is reassigned just below.
    if (gCaches.size() >= kContextosGuardados) gCaches.clear();
    hallada = gCaches.emplace(&contexto, CacheDeContexto{}).first;
    hallada->second.firma = firma;
  }
  CacheDeContexto& cache = hallada->second;
  // True only for a cache that existed before; a new one has just received this signature.
  if (!(cache.firma == firma)) {
    Vaciar(cache);
    cache.firma = firma;
  }
  return &cache;
}

}  // namespace

void OlvidarTodasLasBusquedas() {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  // Swapping with a temporary also frees the bucket arrays, which clear() may keep.
  std::unordered_map<const TArchivosDiccionario*, CacheDeContexto>().swap(gCaches);
}

std::unique_ptr<TDLLList> BusquedaGuardada(const TArchivosDiccionario& contexto,
                                           std::string_view palabra,
                                           const OpcionesDeBusqueda& opciones,
                                           const TSearchOptions& restricciones) {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  CacheDeContexto* cache = CacheAlDia(contexto);
  if (cache == nullptr) return nullptr;
  const auto hallada = cache->porPalabra.find(palabra);
  if (hallada == cache->porPalabra.end()) return nullptr;
  for (const Consulta& c : hallada->second) {
    if (MismasOpciones(c.opciones, opciones) && c.restricciones == restricciones) {
      // Copied while the lock is held. A remembered empty list comes back as a list, so null
      // always means not remembered.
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
  // Must come before the bucket is taken, as emptying would destroy it. With 4096 results held,
  // the next one starts again from a count of 1.
  if (cache->consultas >= kBusquedasGuardadas) Vaciar(*cache);
  cache->porPalabra[std::string(palabra)].push_back(
      Consulta{opciones, restricciones, std::make_unique<TDLLList>(resultado)});
  ++cache->consultas;
}

std::optional<std::vector<TRegistroPalabra>> TraduccionesGuardadas(
    const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
    const OpcionesDeTraduccion& opciones, const TSearchOptions& restricciones) {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  CacheDeContexto* cache = CacheAlDia(contexto);
  if (cache == nullptr) return std::nullopt;
  const auto hallada = cache->porEntrada.find(ClaveDeEntrada(ingles, posicion));
  if (hallada == cache->porEntrada.end()) return std::nullopt;
  for (const Traducciones& t : hallada->second) {
    if (MismasOpciones(t.opciones, opciones) && t.restricciones == restricciones) return t.lista;
  }
  return std::nullopt;
}

void GuardarTraducciones(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                         const OpcionesDeTraduccion& opciones, const TSearchOptions& restricciones,
                         const std::vector<TRegistroPalabra>& traducciones) {
  const std::lock_guard<std::mutex> bloqueo(gMutex);
  CacheDeContexto* cache = CacheAlDia(contexto);
  if (cache == nullptr) return;
  if (cache->consultas >= kBusquedasGuardadas) Vaciar(*cache);
  cache->porEntrada[ClaveDeEntrada(ingles, posicion)].push_back(
      Traducciones{opciones, restricciones, traducciones});
  ++cache->consultas;
}

}  // namespace parlino
