// TTira: the growable, always zero-terminated cp1252 text buffer that the
// engine and the dictionary library keep their working texts in.
//
// Unlike a bare pointer record, TTira is a value type: copying one copies its
// text, so a record copied out of a list never shares (or later dangles on)
// the original's block. The growth arithmetic is exact because owners and
// tests rely on the Capacity it produces:
//
//   operation            grows when              new Capacity
//   Append               (L+1) + (N+1) > Cap     L + N + 1 + Delta
//   AppendPChar          (L+1) + (N+1) > Cap     L + N + 2 + Delta
//   Assign*              N+1 > Cap or            N + 1 + Delta
//                        Cap - (N+1) > Delta
//
// (L: current length, N: length of the new text.) Appends only grow; assigns
// also shrink a buffer holding more than Delta spare bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace parlino {

struct TTira {
  int32_t Delta = 0;     // growth step, fixed at Init
  int32_t Capacity = 0;  // bytes allocated for Data; 0 while Data is null
  char* Data = nullptr;  // zero-terminated text, or null before Init / after Done

  // A buffer with no block yet (Data null); every operation but Init and
  // Done leaves it alone.
  TTira() = default;
  TTira(int32_t capacity, int32_t delta) { Init(capacity, delta); }
  ~TTira() { Done(); }

  TTira(const TTira& other);
  // Inline for a block of the same size as the source's (the empty texts
  // of the parse trees, copied by the million): the text is copied into
  // the block held, which is what a new block would hold.
  // (A text holds a block exactly when its Capacity is above 0.)
  TTira& operator=(const TTira& other) {
    if (Capacity != other.Capacity || Capacity <= 0) return AssignCopy(other);
    Delta = other.Delta;
    if (Capacity == 1) {
      Data[0] = other.Data[0];
    } else if (this != &other) {
      std::memcpy(Data, other.Data, static_cast<std::size_t>(Capacity));
    }
    return *this;
  }
  TTira(TTira&& other) noexcept;
  TTira& operator=(TTira&& other) noexcept;

  // Sets Delta and allocates an empty text of `capacity` bytes (0 is taken as
  // 1; a negative capacity allocates nothing). A block held before is
  // released first; one of the asked size is kept and cleared inline, as
  // every node and sense record made again does.
  void Init(int32_t capacity, int32_t delta) {
    if (Data != nullptr && capacity >= 1 && capacity == Capacity) {
      Delta = delta;
      Data[0] = '\0';
      return;
    }
    InitBlock(capacity, delta);
  }
  // Releases Data; safe to call twice.
  void Done() {
    if (Data != nullptr) Release();
  }

  // Length of the text plus its terminating zero; 0 while Data is null.
  int32_t Size() const;

  void Append(const TTira& other);
  void AppendPChar(const char* text);
  void Assign(const TTira& other);
  void AssignPChar(const char* text);
  // A length-prefixed short string: at most its first 255 characters count,
  // and, like every assign, the text ends at its first zero byte.
  void AssignShortString(std::string_view s);
  void AssignString(const std::string& s);

  // Three-way compare of the text with `s`, folding only 'a'..'z' to upper
  // case. When `s` holds an apostrophe, its FIRST apostrophe is also tried as
  // the characters 146, 145, 180 and 96 in turn, so a word typed with a
  // typographic apostrophe matches a literal written with the plain one.
  // Callers test the result against 0. A null Data or `s` reads as "".
  int32_t CompareTextAnyApostrophe(const char* s) const;

 private:
  TTira& AssignCopy(const TTira& other);
  void InitBlock(int32_t capacity, int32_t delta);
  void Release();
  void Resize(int64_t capacity);
  void AssignBytes(const char* text, std::size_t n);
};

}  // namespace parlino
