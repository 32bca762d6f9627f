#include "wordbank32/ListasDeSinonimos.h"

#include <iterator>
#include <optional>

#include "common/CaracteresEspanoles.h"

namespace parlino {
namespace {

// The headword as the collation compares it: two headwords without "?" are
// equal under the dictionary collation exactly when their keys are equal
// (each character folded on its own, ñ apart from n). Nothing for a
// headword with "?", which equals others that differ from each other.
std::optional<std::string> ClaveDeTitulo(const TRegistroPalabra& registro) {
  const std::string_view titulo = TextoDePalabra(registro);
  std::string clave;
  clave.reserve(titulo.size());
  for (char c : titulo) {
    if (c == '?') return std::nullopt;
    clave += DictionaryFoldChar(c, c);
  }
  return clave;
}

std::vector<TRegistroPalabra> ItemsDe(const TDLLList& lista) {
  std::vector<TRegistroPalabra> items(static_cast<std::size_t>(lista.Count()));
  for (std::int32_t i = 0; i < lista.Count(); ++i) {
    lista.GetRecord(i, items[static_cast<std::size_t>(i)]);
  }
  return items;
}

// The order of a list sorted by repeats: more repeats first, then position.
struct Orden {
  int repeticiones;
  std::int32_t posicion;
  bool operator<(const Orden& o) const {
    return repeticiones != o.repeticiones ? repeticiones > o.repeticiones : posicion < o.posicion;
  }
  bool operator==(const Orden&) const = default;
};

}  // namespace

ReunionPorPosicion::ReunionPorPosicion() = default;
ReunionPorPosicion::~ReunionPorPosicion() = default;

void ReunionPorPosicion::PasarALista() {
  lista_ = std::make_unique<TDLLList>(1, /*noCount=*/false, /*integerItems=*/false,
                                      /*noDuplicates=*/true);
  lista_->Sorted = false;  // the items are in order already
  for (const auto& [posicion, registro] : porPosicion_) lista_->Insert(registro);
  lista_->Sorted = true;
  porPosicion_.clear();
  primeraDeTitulo_.clear();
}

bool ReunionPorPosicion::Insertar(const TRegistroPalabra& registro) {
  const std::optional<std::string> clave = ClaveDeTitulo(registro);
  if (!clave && lista_ == nullptr) PasarALista();
  if (lista_ != nullptr) {
    const std::int32_t antes = lista_->Count();
    lista_->Insert(registro);
    return lista_->Count() > antes;
  }
  if (static_cast<std::int64_t>(porPosicion_.size()) >= TDLLList::kMaxItems) return false;
  const std::int32_t posicion = registro.Posicion;
  const auto primera = primeraDeTitulo_.find(*clave);
  if (primera != primeraDeTitulo_.end() && !porPosicion_.empty()) {
    // The scan meets every entry before this one's place, the one at it and,
    // at the head of the list, the second one too; the first it meets with
    // this headword (or this position) is the repeat.
    const std::int32_t repetida = primera->second;
    const auto siguiente = porPosicion_.lower_bound(posicion);
    const bool alcanzada = repetida < posicion ||
                           (siguiente != porPosicion_.end() && repetida == siguiente->first) ||
                           (siguiente == porPosicion_.begin() && porPosicion_.size() > 1 &&
                            repetida == std::next(porPosicion_.begin())->first);
    if (alcanzada) {
      ++porPosicion_[repetida].Repeticiones;
      return false;
    }
  }
  porPosicion_.emplace(posicion, registro);
  if (primera == primeraDeTitulo_.end()) {
    primeraDeTitulo_.emplace(*clave, posicion);
  } else if (posicion < primera->second) {
    primera->second = posicion;
  }
  return true;
}

std::vector<TRegistroPalabra> ReunionPorPosicion::Items() const {
  if (lista_ != nullptr) return ItemsDe(*lista_);
  std::vector<TRegistroPalabra> items;
  items.reserve(porPosicion_.size());
  for (const auto& [posicion, registro] : porPosicion_) items.push_back(registro);
  return items;
}

std::vector<TRegistroPalabra> ClasificarPorRepeticiones(
    const std::vector<TRegistroPalabra>& registros) {
  std::vector<std::string> claves;
  claves.reserve(registros.size());
  for (const TRegistroPalabra& r : registros) {
    std::optional<std::string> clave = ClaveDeTitulo(r);
    if (!clave) {
      TDLLList lista(2, /*noCount=*/true, /*integerItems=*/false, /*noDuplicates=*/true);
      for (const TRegistroPalabra& x : registros) lista.Insert(x);
      return ItemsDe(lista);
    }
    claves.push_back(std::move(*clave));
  }
  std::map<Orden, const TRegistroPalabra*> clasificadas;
  // Per headword key, the first entry with it in the list's order.
  std::unordered_map<std::string, Orden> primeraDeTitulo;
  for (std::size_t i = 0; i < registros.size(); ++i) {
    if (static_cast<std::int64_t>(clasificadas.size()) >= TDLLList::kMaxItems) break;
    const Orden orden{registros[i].Repeticiones, registros[i].Posicion};
    const auto primera = primeraDeTitulo.find(claves[i]);
    if (primera != primeraDeTitulo.end()) {
      const Orden repetida = primera->second;
      const auto siguiente = clasificadas.lower_bound(orden);
      const bool alcanzada = repetida < orden ||
                             (siguiente != clasificadas.end() && repetida == siguiente->first) ||
                             (siguiente == clasificadas.begin() && clasificadas.size() > 1 &&
                              repetida == std::next(clasificadas.begin())->first);
      if (alcanzada) continue;
    }
    clasificadas.emplace(orden, &registros[i]);
    if (primera == primeraDeTitulo.end()) {
      primeraDeTitulo.emplace(claves[i], orden);
    } else if (orden < primera->second) {
      primera->second = orden;
    }
  }
  std::vector<TRegistroPalabra> items;
  items.reserve(clasificadas.size());
  for (const auto& [orden, registro] : clasificadas) items.push_back(*registro);
  return items;
}

}  // namespace parlino
