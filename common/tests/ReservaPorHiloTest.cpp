#include "common/ReservaPorHilo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "common/Saneador.h"

namespace parlino {
namespace {

// Counts the objects destroyed, so that a test sees which were freed.
struct Contado {
  int valor = 0;
  ~Contado() { ++destruidos; }
  static inline std::atomic<int> destruidos{0};
};

constexpr int kMaximo = 4;
using Reserva = ReservaPorHilo<Contado, kMaximo, Guarda::Objeto>;

#ifdef PARLINO_CON_ASAN
constexpr bool kGuarda = false;
#else
constexpr bool kGuarda = true;
#endif

// Runs the body on a thread of its own, so that it starts with an empty
// reserve and its end runs the reserve's cleanup.
template <typename F>
void EnHilo(F cuerpo) {
  std::thread hilo(cuerpo);
  hilo.join();
}

// Kept objects come back whole, last freed first, until none is left; what
// does not fit is freed at once and the rest at the thread's end.
TEST(ReservaPorHilo, KeepsUpToItsLimitAndFreesTheRestAtTheThreadsEnd) {
  Contado::destruidos = 0;
  EnHilo([] {
    std::vector<Contado*> hechos;
    for (int i = 0; i < kMaximo + 2; ++i) {
      hechos.push_back(new Contado{i});
      Reserva::Devolver(hechos.back());
    }
    EXPECT_EQ(Contado::destruidos, kGuarda ? 2 : kMaximo + 2);
    if (!kGuarda) {
      EXPECT_EQ(Reserva::Tomar(), nullptr);
      return;
    }
    Contado* ultimo = Reserva::Tomar();
    ASSERT_EQ(ultimo, hechos[kMaximo - 1]);
    EXPECT_EQ(ultimo->valor, kMaximo - 1) << "kept whole, as it was left";
    Reserva::Devolver(ultimo);
    for (int i = kMaximo - 1; i >= 0; --i) EXPECT_EQ(Reserva::Tomar(), hechos[i]);
    EXPECT_EQ(Reserva::Tomar(), nullptr);
    for (int i = 0; i < kMaximo; ++i) Reserva::Devolver(hechos[i]);
    EXPECT_EQ(Contado::destruidos, 2);
  });
  EXPECT_EQ(Contado::destruidos, kMaximo + 2);
}

// Frees a kept object when the thread's destructors run, after the
// reserve's cleanup.
struct LiberaAlFinal {
  Contado* objeto = nullptr;
  ~LiberaAlFinal() { Reserva::Devolver(objeto); }
};

// An object freed after the reserve's cleanup is freed, not kept where
// nothing would free it.
TEST(ReservaPorHilo, AFreeAfterTheThreadsCleanupFreesTheObject) {
  Contado::destruidos = 0;
  EnHilo([] {
    // Built before the first free, so destroyed after the cleanup that free
    // registers.
    thread_local LiberaAlFinal alFinal;
    alFinal.objeto = new Contado{};
    Reserva::Devolver(new Contado{});
  });
  EXPECT_EQ(Contado::destruidos, 2);
}

// A raw block comes back as the same block, and its record is built anew.
TEST(ReservaPorHilo, KeepsARawBlockForTheNextRecord) {
  EnHilo([] {
    using Bloques = ReservaPorHilo<Contado, kMaximo, Guarda::Bloque>;
    void* bloque = ::operator new(sizeof(Contado));
    Bloques::Devolver(bloque);
    void* tomado = Bloques::Tomar();
    EXPECT_EQ(tomado, kGuarda ? bloque : nullptr);
    if (tomado != nullptr) Bloques::Devolver(tomado);
  });
}

}  // namespace
}  // namespace parlino
