// Storage for a large object that is made and freed one at a time, such as
// the state of one sentence: freeing it keeps it for the next one, so
// translating a sentence costs no large allocation (a large request also
// makes the allocator sort all its small free blocks first). Each thread
// keeps its own, what is kept is compatible with plain delete, and a build
// under the address sanitizer keeps nothing, so that it still sees an
// object used after it was freed.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "common/Saneador.h"

namespace parlino {

// How a kept object is made ready for its next use.
enum class Reinicio : uint8_t {
  // Destroyed when freed, its block kept, and built afresh in the block,
  // exactly as a newly allocated one.
  Construyendo,
  // Kept whole when freed, with the blocks its members hold, and given a
  // new object's value by assignment, so that members such as texts of
  // the initial size keep their blocks too.
  Asignando,
};

template <typename T, Reinicio kReinicio = Reinicio::Construyendo>
class BloqueReutilizable {
 public:
  // A value-initialised T, like new (std::nothrow) T(); null without memory.
  static T* Crear() {
    void* bloque = std::exchange(Guardado().bloque, nullptr);
    if constexpr (kReinicio == Reinicio::Asignando) {
      if (bloque != nullptr) {
        auto* objeto = static_cast<T*>(bloque);
        try {
          *objeto = Inicial();
        } catch (...) {
          delete objeto;
          throw;
        }
        return objeto;
      }
    }
    if (bloque == nullptr) bloque = ::operator new(sizeof(T), std::nothrow);
    if (bloque == nullptr) return nullptr;
    try {
      return new (bloque) T();
    } catch (...) {
      ::operator delete(bloque);
      throw;
    }
  }

  // Keeps the object (or its block) when nothing is kept yet, else frees
  // it. Nothing for null.
  static void Destruir(T* objeto) {
    if (objeto == nullptr) return;
#ifndef PARLINO_CON_ASAN
    Bloque& guardado = Guardado();
    if (guardado.bloque == nullptr) {
      if constexpr (kReinicio == Reinicio::Construyendo) objeto->~T();
      guardado.bloque = objeto;
      return;
    }
#endif
    delete objeto;
  }

 private:
  // What Destruir kept: a raw block, or a whole object when reset by
  // assignment.
  struct Bloque {
    void* bloque = nullptr;
    ~Bloque() {
      if constexpr (kReinicio == Reinicio::Asignando) {
        delete static_cast<T*>(bloque);
      } else {
        ::operator delete(bloque);
      }
    }
  };
  static Bloque& Guardado() {
    thread_local Bloque guardado;
    return guardado;
  }
  // The value a reset assigns: an object as built.
  static const T& Inicial() {
    static const T inicial{};
    return inicial;
  }
};

}  // namespace parlino
