// Storage for a large object that is made and freed one at a time, such as
// the state of one sentence: freeing it keeps its block for the next one,
// so translating a sentence costs no large allocation (a large request
// also makes the allocator sort all its small free blocks first). The
// object is built afresh in the block each time, exactly as a newly
// allocated one; each thread keeps its own block, and the block is
// compatible with plain delete.
#pragma once

#include <new>
#include <utility>

namespace parlino {

template <typename T>
class BloqueReutilizable {
 public:
  // A value-initialised T, like new (std::nothrow) T(); null without memory.
  static T* Crear() {
    void* bloque = std::exchange(Guardado().bloque, nullptr);
    if (bloque == nullptr) bloque = ::operator new(sizeof(T), std::nothrow);
    if (bloque == nullptr) return nullptr;
    try {
      return new (bloque) T();
    } catch (...) {
      Devolver(bloque);
      throw;
    }
  }

  // Destroys the object and keeps its block, or frees it when one is kept
  // already. Nothing for null.
  static void Destruir(T* objeto) {
    if (objeto == nullptr) return;
    objeto->~T();
    Devolver(objeto);
  }

 private:
  struct Bloque {
    void* bloque = nullptr;
    ~Bloque() { ::operator delete(bloque); }
  };
  static Bloque& Guardado() {
    thread_local Bloque guardado;
    return guardado;
  }
  static void Devolver(void* bloque) {
    Bloque& guardado = Guardado();
    if (guardado.bloque == nullptr) {
      guardado.bloque = bloque;
    } else {
      ::operator delete(bloque);
    }
  }
};

}  // namespace parlino
