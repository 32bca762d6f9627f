#include "common/MiTira.h"

#include "common/Saneador.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace parlino {
namespace {

constexpr int kApostrophe = 39;
constexpr unsigned char kApostropheVariants[] = {146, 145, 180, 96};

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Byte compare up to the end of `s` (its zero included), with the character
// at `swapAt` of `s` read as `swapWith`; -1 for no swap.
int32_t CompareFolded(const char* text, const char* s, std::ptrdiff_t swapAt,
                      unsigned char swapWith) {
  for (std::ptrdiff_t i = 0;; ++i) {
    const auto a = FoldAscii(static_cast<unsigned char>(text[i]));
    const auto b = FoldAscii(i == swapAt ? swapWith : static_cast<unsigned char>(s[i]));
    if (a != b) return static_cast<int32_t>(a) - static_cast<int32_t>(b);
    if (b == 0) return 0;
  }
}

// Every block holds at least this many bytes, whatever Capacity says, so a
// text that stays this short never needs the allocator again, and a block
// of a short text can serve any other short text. Likewise a text above
// that size and up to kBloqueMedio bytes holds a block of kBloqueMedio
// bytes (the working texts of the recognizers are made with 32 to 100), so
// that it grows or shrinks within that size without the allocator, and a
// freed one serves the next such text. The address sanitizer gets exact
// blocks and no reserve, so it still sees a write past Capacity and a use
// after release.
#ifdef PARLINO_CON_ASAN
constexpr int32_t kBloqueMinimo = 1;
constexpr int kBloquesReservados = 0;
constexpr int32_t kBloqueMedio = 0;  // no such size
constexpr int kBloquesMediosReservados = 0;
#else
constexpr int32_t kBloqueMinimo = 24;
constexpr int kBloquesReservados = 4096;
constexpr int32_t kBloqueMedio = 128;
constexpr int kBloquesMediosReservados = 512;
#endif

bool EsMedio(int64_t capacity) { return capacity > kBloqueMinimo && capacity <= kBloqueMedio; }

// Two capacities whose blocks are of one size: both short or both medium.
bool MismaClase(int64_t a, int64_t b) {
  return (a <= kBloqueMinimo && b <= kBloqueMinimo) || (EsMedio(a) && EsMedio(b));
}

// Blocks of one size freed on this thread, kept for the next text of that
// size: the sentence states and parse trees make and drop thousands of
// near-empty texts per sentence, which the allocator's own caches do not
// hold. Plain data, so that a text freed after the thread's destructors
// have run (a static one) still finds it, closed.
template <int32_t kTamano, int kMaximoDeBloques>
struct ReservaDeBloques {
  static constexpr int kMaximo = kMaximoDeBloques;
  char* bloques[kMaximo > 0 ? kMaximo : 1];
  int numero;
  bool abierta;
  bool cerrada;

  static ReservaDeBloques& DelHilo() {
    thread_local ReservaDeBloques reserva;
    return reserva;
  }

  // Hands the reserve's blocks back to the allocator at the thread's end.
  struct Cierre {
    ~Cierre() {
      ReservaDeBloques& r = DelHilo();
      r.cerrada = true;
      while (r.numero > 0) std::free(r.bloques[--r.numero]);
    }
  };

  static char* Tomar() {
    ReservaDeBloques& r = DelHilo();
    if (r.numero > 0) return r.bloques[--r.numero];
    auto* bloque = static_cast<char*>(std::malloc(kTamano));
    if (bloque == nullptr) throw std::bad_alloc();
    return bloque;
  }

  static void Devolver(char* bloque) {
    if constexpr (kMaximo == 0) {
      std::free(bloque);
      return;
    }
    ReservaDeBloques& r = DelHilo();
    if (!r.abierta) {
      r.abierta = true;
      thread_local Cierre cierre;  // registers the thread's cleanup
      (void)cierre;
    }
    if (r.cerrada || r.numero == kMaximo) {
      std::free(bloque);
      return;
    }
    r.bloques[r.numero++] = bloque;
  }
};

using ReservaPequena = ReservaDeBloques<kBloqueMinimo, kBloquesReservados>;
using ReservaMedia = ReservaDeBloques<(kBloqueMedio > 0 ? kBloqueMedio : 1), kBloquesMediosReservados>;

char* TomarBloquePequeno() { return ReservaPequena::Tomar(); }

bool PointsInto(const char* p, const char* block, int32_t capacity) {
  if (block == nullptr || p == nullptr) return false;
  const auto addr = reinterpret_cast<std::uintptr_t>(p);
  const auto base = reinterpret_cast<std::uintptr_t>(block);
  return addr >= base && addr < base + static_cast<std::uintptr_t>(capacity);
}

}  // namespace

TTira::TTira(const TTira& other) : Delta(other.Delta) {
  if (other.Data == nullptr) return;
  Resize(other.Capacity);
  std::memcpy(Data, other.Data, static_cast<std::size_t>(other.Capacity));
}

TTira& TTira::AssignCopy(const TTira& other) {
  if (this != &other && other.Data != nullptr && Data != nullptr &&
      MismaClase(Capacity, other.Capacity)) {
    // Both short or both medium: the text fits the block already held.
    Delta = other.Delta;
    Capacity = other.Capacity;
    std::memcpy(Data, other.Data, static_cast<std::size_t>(other.Capacity));
  } else if (this != &other) {
    TTira copy(other);
    *this = std::move(copy);
  }
  return *this;
}

TTira::TTira(TTira&& other) noexcept
    : Delta(other.Delta),
      Capacity(std::exchange(other.Capacity, 0)),
      Data(std::exchange(other.Data, nullptr)) {}

TTira& TTira::operator=(TTira&& other) noexcept {
  if (this != &other) {
    Done();
    Delta = other.Delta;
    Capacity = std::exchange(other.Capacity, 0);
    Data = std::exchange(other.Data, nullptr);
  }
  return *this;
}

void TTira::InitBlock(int32_t capacity, int32_t delta) {
  if (capacity == 0) capacity = 1;
  if (Data == nullptr && capacity >= 1 && capacity <= kBloqueMinimo) {
    // A new short text (every text of a new node or reading): a block of
    // the reserve when it has one, without the resize's general path.
    Delta = delta;
    Data = TomarBloquePequeno();
    Capacity = capacity;
    Data[0] = '\0';
    return;
  }
  if (Data != nullptr && capacity >= 1 && MismaClase(Capacity, capacity)) {
    // A short or medium text cleared for another of its size keeps its block.
    Delta = delta;
    Capacity = capacity;
    Data[0] = '\0';
    return;
  }
  Done();
  Delta = delta;
  if (capacity < 1) return;
  Resize(capacity);
  Data[0] = '\0';
}

void TTira::Release() {
  if (Capacity <= kBloqueMinimo) {
    ReservaPequena::Devolver(Data);
  } else if (EsMedio(Capacity)) {
    ReservaMedia::Devolver(Data);
  } else {
    std::free(Data);
  }
  Data = nullptr;
  Capacity = 0;
}

int32_t TTira::Size() const {
  if (Data == nullptr) return 0;
  return static_cast<int32_t>(std::strlen(Data)) + 1;
}

// Reallocates the block keeping its content. A step that would leave no
// room for the text (a negative Delta) is raised to what the text needs by
// the callers; a size beyond int32 is refused like any allocation failure.
void TTira::Resize(int64_t capacity) {
  if (capacity < 1 || capacity > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
  if (capacity <= kBloqueMinimo && (Data == nullptr || Capacity <= kBloqueMinimo)) {
    if (Data == nullptr) Data = TomarBloquePequeno();
    Capacity = static_cast<int32_t>(capacity);
    return;
  }
  if (EsMedio(capacity) && (Data == nullptr || EsMedio(Capacity))) {
    if (Data == nullptr) Data = ReservaMedia::Tomar();
    Capacity = static_cast<int32_t>(capacity);
    return;
  }
  // Any other block is the allocator's, of the size its capacity's class
  // holds, so that a block always holds what its class promises.
  const int64_t bytes =
      capacity <= kBloqueMinimo ? kBloqueMinimo : (EsMedio(capacity) ? kBloqueMedio : capacity);
  void* block = std::realloc(Data, static_cast<std::size_t>(bytes));
  if (block == nullptr) throw std::bad_alloc();
  Data = static_cast<char*>(block);
  Capacity = static_cast<int32_t>(capacity);
}

void TTira::Append(const TTira& other) {
  if (Data == nullptr || other.Data == nullptr) return;
  const int64_t l = static_cast<int64_t>(std::strlen(Data));
  const int64_t n = static_cast<int64_t>(std::strlen(other.Data));
  if ((l + 1) + (n + 1) > Capacity) {
    // Appending a buffer to itself: the block moves, so copy from the new one.
    const bool self = (&other == this);
    Resize(std::max(l + n + 1 + Delta, l + n + 1));
    std::memcpy(Data + l, self ? Data : other.Data, static_cast<std::size_t>(n));
  } else {
    std::memmove(Data + l, other.Data, static_cast<std::size_t>(n));
  }
  Data[l + n] = '\0';
}

void TTira::AppendPChar(const char* text) {
  if (Data == nullptr || text == nullptr) return;
  const int64_t l = static_cast<int64_t>(std::strlen(Data));
  const int64_t n = static_cast<int64_t>(std::strlen(text));
  if ((l + 1) + (n + 1) > Capacity) {
    // A text that lies in our own block has to be re-found after it moves.
    const bool inside = PointsInto(text, Data, Capacity);
    const std::ptrdiff_t offset = inside ? text - Data : 0;
    Resize(std::max(l + n + 2 + Delta, l + n + 1));
    if (inside) text = Data + offset;
  }
  std::memmove(Data + l, text, static_cast<std::size_t>(n));
  Data[l + n] = '\0';
}

void TTira::AssignBytes(const char* text, std::size_t n) {
  if (PointsInto(text, Data, Capacity)) {
    // Shrinking would cut off a source that lies in our own block.
    const std::string copy(text, n);
    AssignBytes(copy.data(), copy.size());
    return;
  }
  const int64_t needed = static_cast<int64_t>(n) + 1;
  if (needed > Capacity || Capacity - needed > Delta) {
    Resize(std::max(needed + Delta, needed));
  }
  std::memcpy(Data, text, n);
  Data[n] = '\0';
}

void TTira::Assign(const TTira& other) {
  if (Data == nullptr || other.Data == nullptr) return;
  AssignBytes(other.Data, std::strlen(other.Data));
}

void TTira::AssignPChar(const char* text) {
  if (Data == nullptr || text == nullptr) return;
  AssignBytes(text, std::strlen(text));
}

void TTira::AssignShortString(std::string_view s) {
  if (Data == nullptr) return;
  s = s.substr(0, 255);
  AssignBytes(s.data(), std::min(s.find('\0'), s.size()));
}

void TTira::AssignString(const std::string& s) {
  if (Data == nullptr) return;
  AssignBytes(s.data(), std::strlen(s.c_str()));
}

int32_t TTira::CompareTextAnyApostrophe(const char* s) const {
  const char* text = Data != nullptr ? Data : "";
  if (s == nullptr) s = "";
  // The plain compare, noting the literal's first apostrophe up to the first
  // difference: one that comes only after it leaves every variant's compare
  // where the plain one ends, so the variants are tried only when it does
  // not (most calls compare words with no apostrophe at all).
  std::ptrdiff_t apostrophe = -1;
  int32_t result = 0;
  for (std::ptrdiff_t i = 0;; ++i) {
    const auto literal = static_cast<unsigned char>(s[i]);
    if (literal == kApostrophe && apostrophe < 0) apostrophe = i;
    const auto a = FoldAscii(static_cast<unsigned char>(text[i]));
    const auto b = FoldAscii(literal);
    if (a != b) {
      result = static_cast<int32_t>(a) - static_cast<int32_t>(b);
      break;
    }
    if (b == 0) return 0;
  }
  if (apostrophe < 0) return result;
  // Every variant stands at the apostrophe's place, after a part the plain
  // compare found equal: where the text holds none of them there, each one
  // differs there and the last one tried gives the answer, with no compare.
  const auto there = FoldAscii(static_cast<unsigned char>(text[apostrophe]));
  if (std::find(std::begin(kApostropheVariants), std::end(kApostropheVariants), there) ==
      std::end(kApostropheVariants)) {
    return static_cast<int32_t>(there) - static_cast<int32_t>(std::end(kApostropheVariants)[-1]);
  }
  for (unsigned char variant : kApostropheVariants) {
    if (result == 0) break;
    result = CompareFolded(text, s, apostrophe, variant);
  }
  return result;
}

}  // namespace parlino
