// TColeccion: the engine's growable list of untyped pointers (token lists,
// word lists, sense and reading lists, memo tables). It never owns what it
// points to: whoever puts an item in frees it.
#pragma once

#include <atomic>
#include <cstdint>

namespace parlino {

// Moved on by every change to any list's count or slots, in any thread: an
// answer worked out from lists (a print of a word table's reading counts)
// stays good while this reads as it did then, and needs no walk to tell.
// The members below move it on; code that writes a count or a slot itself
// must too.
inline std::atomic<uint64_t> CambiosDeColecciones{0};
inline void ContarCambioDeColeccion() { CambiosDeColecciones.fetch_add(1, std::memory_order_relaxed); }
inline uint64_t LeerCambiosDeColecciones() { return CambiosDeColecciones.load(std::memory_order_relaxed); }

// A list holds its array whenever it holds any item (only Crear makes one,
// only Terminar drops it, and then with the count), and its count never
// passes its 16-bit slot count: hot readers may index Items straight after
// one test of the index against Count.
struct TColeccion {
  int32_t Count = 0;       // items held; 0 <= Count <= Limit
  uint16_t Delta = 0;      // slots added when the array is full
  void** Items = nullptr;  // the item array; null when made with Limit 0
  uint16_t Limit = 0;      // slots in the array

  TColeccion() = default;
  TColeccion(uint16_t limit, uint16_t delta) { Crear(limit, delta); }
  ~TColeccion() { Terminar(); }

  // The list owns only its array; copying it would share or duplicate
  // pointers nobody owns.
  TColeccion(const TColeccion&) = delete;
  TColeccion& operator=(const TColeccion&) = delete;

  // Makes the list empty with an array of `limit` slots (none for 0). An
  // array held before is released; its items are not.
  void Crear(uint16_t limit, uint16_t delta);
  // Count := 0; the array and the items stay.
  void Vaciar() {
    Count = 0;
    ContarCambioDeColeccion();
  }
  // Frees the array (never the items) and zeroes every field; the list then
  // accepts nothing until it is made again.
  void Terminar();

  // Index of the slot holding that very pointer (identity, not content), or
  // -1.
  int32_t BuscarIndice(const void* item) const;

  // Indexes are 16-bit: -1 from a caller arrives as 65535 and is out of
  // range like any index >= Count. Reads out of range give null; writes do
  // nothing.
  void* ObtenerEn(uint16_t index) const {
    if (index >= Count) return nullptr;  // a list holding any item has its array
    return Items[index];
  }
  void PonerEn(uint16_t index, void* item);
  // Removes the slot; later items move down. The item is not freed.
  void BorrarEn(uint16_t index);
  // Inserts before `index` (Count appends), growing the array by Delta slots
  // when it is full. Nothing happens for an index beyond Count or a list
  // with no array.
  void InsertarEn(uint16_t index, void* item);
  void Agregar(void* item) { InsertarEn(static_cast<uint16_t>(Count), item); }
};

}  // namespace parlino
