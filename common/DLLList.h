// TDLLList: the result list of dictionary searches, in which the dictionary
// library hands out entries and the program gathers them. It holds copies of
// word records, or 32-bit integers, optionally kept sorted by dictionary
// position or by hit count, with rules for duplicates and for counting
// repeated finds.
//
// Creating and disposing: the constructor is the list's Init, the virtual
// destructor its Done. A list is released by the side that created it: the
// library's lists through its Terminar* entry points.
//
// Sorted insertion (Insert on a list whose Sorted is set) weighs each listed
// item E against the new item X from the front:
// - Records: the key is SortKey, except that under key 2 an E with X's
//   Repeticiones is weighed by key 1. Key 1: X goes after an E of smaller
//   Posicion and before one of greater. Key 2: X goes after an E with more
//   Repeticiones and before one with fewer. E is a duplicate of X when it has
//   X's Posicion, or when duplicates are refused, its headword equals X's
//   under the dictionary collation and repeats are counted or the key is 2.
// - Integers: X goes after a smaller E and before a greater one; an equal E
//   is a duplicate.
// - Meeting a duplicate ends the scan: a record list that counts repeats
//   raises that E's Repeticiones (wrapping after 255), and a list that refuses
//   duplicates stores nothing and answers kDuplicado. When duplicates are
//   allowed, X goes before a duplicate met after the first item and right
//   after a first item of the same key.
// - Otherwise X is stored after the last item it goes after.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/RegistroPalabra.h"

namespace parlino {

class TDLLList {
 public:
  // A list never holds more items than this; at this count every insertion
  // is refused with kLlena.
  static constexpr std::int32_t kMaxItems = 99999;
  // Items added to the capacity at each growth, and the first capacity.
  static constexpr std::int32_t kIncremento = 10;

  // Results of Insert besides an index. kLlena also answers the insertion
  // that stores the first item of a sorted list, which callers rely on.
  static constexpr std::int32_t kLlena = -2;
  static constexpr std::int32_t kDuplicado = -1;

  // SortKey 0 keeps insertion order, 1 sorts by ascending Posicion, 2 by
  // descending Repeticiones (ties by ascending Posicion). Sorted is set when
  // SortKey is not 0. NoCount: repeats are not counted. IntegerItems: the
  // list holds int32 values instead of records. NoDuplicates: duplicates of
  // a sorted insertion are refused.
  TDLLList(std::uint8_t sortKey, bool noCount, bool integerItems, bool noDuplicates);
  virtual ~TDLLList();

  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }
  bool RecordItems() const { return recordItems_; }

  // Adds a copy of the item: a sorted list places it as the header says, an
  // unsorted one appends it and answers its index. kLlena when the list is
  // full; kDuplicado for a refused duplicate, and for an item of the other
  // kind than the list holds (nothing is stored then).
  std::int32_t Insert(const TRegistroPalabra& item);
  std::int32_t Insert(std::int32_t item);

  // Appends copies of `n` records, or of every item of `otra` (a list of the
  // same kind), as Insert of each in turn would on an unsorted list, and
  // answers how many were stored: fewer once the list is full, none on a
  // sorted list or one of the other kind.
  std::int32_t AgregarRegistros(const TRegistroPalabra* items, std::int32_t n);
  std::int32_t AgregarTodos(const TDLLList& otra);

  // Inserts a copy before `index` (an index at or past Count appends) and
  // answers the new Count. A sorted list, a negative index or an item of the
  // other kind stores nothing and answers Count; a full list answers kLlena.
  std::int32_t InsertAt(std::int32_t index, const TRegistroPalabra& item);
  std::int32_t InsertAt(std::int32_t index, std::int32_t item);

  // Overwrites record `index` of a record list; otherwise does nothing.
  void Replace(std::int32_t index, const TRegistroPalabra& item);
  // Copy item `index` into `dest`; false, `dest` untouched, for an index
  // outside 0 .. Count - 1 or a list of the other kind.
  bool GetRecord(std::int32_t index, TRegistroPalabra& dest) const;
  bool GetInteger(std::int32_t index, std::int32_t& dest) const;
  // Removes item `index`; later items move down one place. Out of range: no-op.
  void Delete(std::int32_t index);
  // Releases every item; the list is empty and grows again from nothing.
  void FreeItems();

  // Duplicates are stored instead of refused.
  bool AllowDuplicates;
  // A duplicate raises the Repeticiones of the record it matches; an equal
  // headword then also counts as a duplicate.
  bool CountRepeats;
  // Keep the items in SortKey order. The library may set it for a single
  // insertion.
  bool Sorted;
  // 0, 1 or 2 as for the constructor; other values order nothing.
  std::uint8_t SortKey;

 private:
  bool Crecer();
  // The index after which a sorted insertion goes; nothing when refused.
  std::optional<std::int32_t> InsertarOrdenado(const TRegistroPalabra& x);
  std::optional<std::int32_t> InsertarOrdenado(std::int32_t x);
  // Insert and InsertAt on the vector of the list's own kind.
  template <typename T>
  std::int32_t Agregar(std::vector<T>& items, const T& item);
  template <typename T>
  std::int32_t AgregarEn(std::vector<T>& items, std::int32_t index, const T& item);
  template <typename T>
  std::int32_t AgregarVarios(std::vector<T>& items, const T* desde, std::int32_t n);

  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
  bool recordItems_;
  std::vector<TRegistroPalabra> registros_;
  std::vector<std::int32_t> enteros_;
};

}  // namespace parlino
