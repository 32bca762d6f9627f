#include "common/DLLList.h"

#include <algorithm>
#include <optional>

#include "common/CaracteresEspanoles.h"

namespace parlino {
namespace {

// How a listed item E stands to the item X being inserted.
struct Peso {
  bool duplicado = false;
  bool despues = false;     // X goes after E
  bool antes = false;       // X goes before E
  bool mismaClave = false;  // E has X's Posicion (key 1) or value
};

// The index after which X goes (-1: before everything), or nothing when X is
// refused. `contar` raises a matched duplicate's counter.
template <typename T, typename Pesar, typename Contar>
std::optional<std::int32_t> BuscarLugar(std::vector<T>& items, bool allowDuplicates, Pesar pesar,
                                        Contar contar) {
  std::int32_t lugar = -1;
  const Peso primero = pesar(items[0]);
  if (primero.duplicado) {
    // Counted here too, so a counter tells how often its entry was found
    // wherever it stands in the list.
    contar(items[0]);
    if (!allowDuplicates) return std::nullopt;
  }
  if (primero.despues || (primero.mismaClave && allowDuplicates)) lugar = 0;
  if (primero.antes) lugar = -1;
  for (std::size_t i = 1; i < items.size(); ++i) {
    const Peso peso = pesar(items[i]);
    if (peso.duplicado) {
      contar(items[i]);
      if (!allowDuplicates) return std::nullopt;
      break;
    }
    if (peso.despues) {
      lugar = static_cast<std::int32_t>(i);
    } else if (peso.antes) {
      break;
    }
  }
  return lugar;
}

}  // namespace

TDLLList::TDLLList(std::uint8_t sortKey, bool noCount, bool integerItems, bool noDuplicates)
    : AllowDuplicates(!noDuplicates),
      CountRepeats(!noCount),
      Sorted(sortKey != 0),
      SortKey(sortKey),
      recordItems_(!integerItems) {
  Crecer();
}

TDLLList::~TDLLList() { FreeItems(); }

// Capacity follows the list's rule of ten more items at a time, while the
// vectors grow by their own, geometric steps: a list filled to its limit
// would otherwise copy its items ten thousand times.
bool TDLLList::Crecer() {
  if (count_ >= kMaxItems) return false;
  if (count_ == capacity_) capacity_ += kIncremento;
  return true;
}

std::optional<std::int32_t> TDLLList::InsertarOrdenado(const TRegistroPalabra& x) {
  const auto pesar = [&](const TRegistroPalabra& e) {
    Peso p;
    const std::uint8_t clave = SortKey == 2 && e.Repeticiones == x.Repeticiones ? 1 : SortKey;
    p.duplicado = e.Posicion == x.Posicion ||
                  (!AllowDuplicates && (CountRepeats || SortKey == 2) &&
                   CompareDictionaryText(TextoDePalabra(e), TextoDePalabra(x), false) == 0);
    if (clave == 1) {
      p.despues = e.Posicion < x.Posicion;
      p.antes = e.Posicion > x.Posicion;
      p.mismaClave = e.Posicion == x.Posicion;
    } else if (clave == 2) {
      p.despues = e.Repeticiones > x.Repeticiones;
      p.antes = e.Repeticiones < x.Repeticiones;
    }
    return p;
  };
  const auto contar = [&](TRegistroPalabra& e) {
    if (CountRepeats) ++e.Repeticiones;
  };
  return BuscarLugar(registros_, AllowDuplicates, pesar, contar);
}

std::optional<std::int32_t> TDLLList::InsertarOrdenado(std::int32_t x) {
  const auto pesar = [x](std::int32_t e) {
    return Peso{.duplicado = e == x, .despues = e < x, .antes = e > x, .mismaClave = e == x};
  };
  return BuscarLugar(enteros_, AllowDuplicates, pesar, [](std::int32_t&) {});
}

template <typename T>
std::int32_t TDLLList::Agregar(std::vector<T>& items, const T& item) {
  if (!Crecer()) return kLlena;
  if (Sorted && count_ > 0) {
    const auto lugar = InsertarOrdenado(item);
    if (!lugar) return kDuplicado;
    items.insert(items.begin() + *lugar + 1, item);
    ++count_;
    return *lugar + 1;
  }
  items.push_back(item);
  ++count_;
  return Sorted ? kLlena : count_ - 1;
}

template <typename T>
std::int32_t TDLLList::AgregarEn(std::vector<T>& items, std::int32_t index, const T& item) {
  if (Sorted || index < 0) return count_;
  if (!Crecer()) return kLlena;
  items.insert(items.begin() + std::min(index, count_), item);
  return ++count_;
}

template <typename T>
std::int32_t TDLLList::AgregarVarios(std::vector<T>& items, const T* desde, std::int32_t n) {
  if (Sorted || n <= 0) return 0;
  const std::int32_t cabe = std::min(n, std::max(kMaxItems - count_, 0));
  items.insert(items.end(), desde, desde + cabe);
  count_ += cabe;
  // The capacity the insertions one by one would have reached.
  while (capacity_ < count_) capacity_ += kIncremento;
  return cabe;
}

std::int32_t TDLLList::AgregarRegistros(const TRegistroPalabra* items, std::int32_t n) {
  return recordItems_ ? AgregarVarios(registros_, items, n) : 0;
}

std::int32_t TDLLList::AgregarTodos(const TDLLList& otra) {
  if (this == &otra || recordItems_ != otra.recordItems_) return 0;
  return recordItems_ ? AgregarVarios(registros_, otra.registros_.data(), otra.count_)
                      : AgregarVarios(enteros_, otra.enteros_.data(), otra.count_);
}

std::int32_t TDLLList::Insert(const TRegistroPalabra& item) {
  return recordItems_ ? Agregar(registros_, item) : kDuplicado;
}

std::int32_t TDLLList::Insert(std::int32_t item) {
  return recordItems_ ? kDuplicado : Agregar(enteros_, item);
}

std::int32_t TDLLList::InsertAt(std::int32_t index, const TRegistroPalabra& item) {
  return recordItems_ ? AgregarEn(registros_, index, item) : count_;
}

std::int32_t TDLLList::InsertAt(std::int32_t index, std::int32_t item) {
  return recordItems_ ? count_ : AgregarEn(enteros_, index, item);
}

void TDLLList::Replace(std::int32_t index, const TRegistroPalabra& item) {
  if (!recordItems_ || index < 0 || index >= count_) return;
  registros_[static_cast<std::size_t>(index)] = item;
}

bool TDLLList::GetRecord(std::int32_t index, TRegistroPalabra& dest) const {
  if (!recordItems_ || index < 0 || index >= count_) return false;
  dest = registros_[static_cast<std::size_t>(index)];
  return true;
}

bool TDLLList::GetInteger(std::int32_t index, std::int32_t& dest) const {
  if (recordItems_ || index < 0 || index >= count_) return false;
  dest = enteros_[static_cast<std::size_t>(index)];
  return true;
}

void TDLLList::Delete(std::int32_t index) {
  if (index < 0 || index >= count_) return;
  if (recordItems_) {
    registros_.erase(registros_.begin() + index);
  } else {
    enteros_.erase(enteros_.begin() + index);
  }
  --count_;
}

void TDLLList::FreeItems() {
  registros_ = {};
  enteros_ = {};
  count_ = 0;
  capacity_ = 0;
}

}  // namespace parlino
