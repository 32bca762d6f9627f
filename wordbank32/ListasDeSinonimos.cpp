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

// Whether a sorted TDLLList, scanning from its front for where `nueva`
// goes, meets the listed item keyed `repetida` and so counts `nueva` as its
// repeat: it meets every item before that place, the one at it and, at the
// head of the list, the second one too.
template <typename Clave, typename Valor>
bool EscaneoAlcanza(const std::map<Clave, Valor>& lista, const Clave& repetida,
                    const Clave& nueva) {
  const auto siguiente = lista.lower_bound(nueva);
  return repetida < nueva || (siguiente != lista.end() && repetida == siguiente->first) ||
         (siguiente == lista.begin() && lista.size() > 1 &&
          repetida == std::next(lista.begin())->first);
}

// Keeps per headword key the first place in the list's order.
template <typename Clave>
void RecordarPrimera(std::unordered_map<std::string, Clave>& primeras, const std::string& titulo,
                     const Clave& lugar) {
  const auto [primera, nueva] = primeras.try_emplace(titulo, lugar);
  if (!nueva && lugar < primera->second) primera->second = lugar;
}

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
  // The first entry of this headword the scan meets is the repeat.
  if (primera != primeraDeTitulo_.end() && !porPosicion_.empty() &&
      EscaneoAlcanza(porPosicion_, primera->second, posicion)) {
    ++porPosicion_[primera->second].Repeticiones;
    return false;
  }
  porPosicion_.emplace(posicion, registro);
  RecordarPrimera(primeraDeTitulo_, *clave, posicion);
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
    if (primera != primeraDeTitulo.end() &&
        EscaneoAlcanza(clasificadas, primera->second, orden)) {
      continue;
    }
    clasificadas.emplace(orden, &registros[i]);
    RecordarPrimera(primeraDeTitulo, claves[i], orden);
  }
  std::vector<TRegistroPalabra> items;
  items.reserve(clasificadas.size());
  for (const auto& [orden, registro] : clasificadas) items.push_back(*registro);
  return items;
}

}  // namespace parlino
