// Objects of one type freed on a thread, kept for the next one the thread
// makes: the engine makes and drops them by the thousand in each sentence,
// more than the allocator's small caches hold, so each would cost it a
// sorted free and a new allocation. The reserve is plain data, so that an
// object freed after the thread's destructors have run still finds it,
// closed, and frees the object itself; the cleanup that frees what is kept
// at the thread's end is registered at the thread's first free. It keeps at
// most kMaximo, so that what an idle thread holds stays bounded.
// A build under the address sanitizer keeps nothing, so that it still sees
// an object used after it was freed.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "common/Saneador.h"

namespace parlino {

// What a reserve keeps of a freed object.
enum class Guarda : uint8_t {
  // A raw block of the object's size, the object already destroyed: the
  // caller builds a new one in it, and frees it with plain delete.
  Bloque,
  // The whole object as it was left, with the blocks its members hold: the
  // caller gives it a new object's value, and frees it with delete.
  Objeto,
};

template <typename T, int kMaximo, Guarda kGuarda>
class ReservaPorHilo {
  static_assert(kMaximo > 0);

 public:
  using Puntero = std::conditional_t<kGuarda == Guarda::Objeto, T*, void*>;

  [[gnu::always_inline]] static bool Vacia() { return tDatos.numero == 0; }

  // The last thing kept (see Guarda), which the reserve no longer holds.
  // Not when Vacia: asking first spares a caller that has its own way for
  // an empty reserve the test of what it gets.
  [[gnu::always_inline]] static Puntero Sacar() {
    Datos& r = tDatos;
    return r.punteros[--r.numero];
  }

  // Something kept (see Guarda), or null when nothing is.
  [[gnu::always_inline]] static Puntero Tomar() { return Vacia() ? nullptr : Sacar(); }

  // Keeps a freed object (see Guarda), or frees it when the reserve is
  // full, closed or not kept at all. Not null.
  [[gnu::always_inline]] static void Devolver(Puntero p) {
    Datos& r = tDatos;
    if (r.numero < r.limite) {
      r.punteros[r.numero++] = p;
      return;
    }
    DevolverSinSitio(p);
  }

 private:
#ifdef PARLINO_CON_ASAN
  static constexpr int kLimite = 0;
#else
  static constexpr int kLimite = kMaximo;
#endif

  struct Datos {
    Puntero punteros[kLimite > 0 ? kLimite : 1];
    int numero;
    // How many it takes: 0 until its cleanup is registered and again once
    // that has run, so that a free needs one test only.
    int limite;
    bool cerrada;
  };
  static_assert(std::is_trivial_v<Datos>);
  static inline thread_local Datos tDatos;

  static void Soltar(Puntero p) {
    if constexpr (kGuarda == Guarda::Objeto) {
      delete p;
    } else {
      ::operator delete(p);
    }
  }

  struct Cierre {
    ~Cierre() {
      Datos& r = tDatos;
      r.cerrada = true;
      r.limite = 0;
      while (r.numero > 0) Soltar(r.punteros[--r.numero]);
    }
  };

  // A free that the reserve cannot take as it stands: the thread's first
  // (which registers the cleanup), one after the cleanup, or a full reserve.
  [[gnu::noinline]] static void DevolverSinSitio(Puntero p) {
    Datos& r = tDatos;
    if (kLimite > 0 && !r.cerrada && r.limite == 0) {
      thread_local Cierre cierre;  // registers the thread's cleanup
      (void)cierre;
      r.limite = kLimite;
    }
    if (r.numero < r.limite) {
      r.punteros[r.numero++] = p;
      return;
    }
    Soltar(p);
  }
};

}  // namespace parlino
