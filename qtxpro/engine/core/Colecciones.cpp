/*
 * Keeps an array of untyped pointers whose Count stays within Limit. Crear gives a list its slots,
 * InsertarEn enlarges them when they are full, and a list without an array ignores edits. An edit
 * that goes through moves the shared change counter on, while a refused one leaves it alone.
 */
#include "qtxpro/engine/core/Colecciones.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace parlino {
namespace {

constexpr uint32_t kMaxSlots = UINT16_MAX;

void** AllocateSlots(void** old, uint32_t slots) {
  // A null block makes realloc allocate afresh. On failure the old block stays valid, and the
  // throw comes before the caller has changed Items or Limit.
  void* block = std::realloc(old, slots * sizeof(void*));
  if (block == nullptr) throw std::bad_alloc();
  return static_cast<void**>(block);
}

}  // namespace

void TColeccion::Crear(uint16_t limit, uint16_t delta) {
  Terminar();
  Delta = delta;
  if (limit == 0) return;
  Items = AllocateSlots(nullptr, limit);
  Limit = limit;
  ContarCambioDeColeccion();
}

void TColeccion::Terminar() {
  std::free(Items);
  Items = nullptr;
  Count = 0;
  Delta = 0;
  Limit = 0;
  ContarCambioDeColeccion();
}

int32_t TColeccion::BuscarIndice(const void* item) const {
  if (Items == nullptr) return -1;
  for (int32_t i = 0; i < Count; ++i) {
    if (Items[i] == item) return i;
  }
  return -1;
}

void TColeccion::PonerEn(uint16_t index, void* item) {
  if (index >= Count || Items == nullptr) return;
  Items[index] = item;
  ContarCambioDeColeccion();
}

void TColeccion::BorrarEn(uint16_t index) {
  if (index >= Count || Items == nullptr) return;
  std::memmove(Items + index, Items + index + 1,
               static_cast<std::size_t>(Count - index - 1) * sizeof(void*));
  --Count;
  ContarCambioDeColeccion();
}

void TColeccion::InsertarEn(uint16_t index, void* item) {
  if (index > Count || Items == nullptr) return;
  if (Count == Limit) {
    // A step of 0 would never make room, and the slots are counted in 16
    // bits: grow by at least one slot, and refuse only a full 65535.
    const uint32_t step = Delta == 0 ? 1 : Delta;
    // The sum is 32 bits wide, so it cannot wrap: Limit 65530 with a step of 10 gives 65540, which
    // is cut to 65535.
    const uint32_t slots = Limit + step > kMaxSlots ? kMaxSlots : Limit + step;
    if (slots == Limit) return;
    Items = AllocateSlots(Items, slots);
    Limit = static_cast<uint16_t>(slots);
  }
  std::memmove(Items + index + 1, Items + index,
               static_cast<std::size_t>(Count - index) * sizeof(void*));
  Items[index] = item;
  ++Count;
  ContarCambioDeColeccion();
}

}  // namespace parlino
