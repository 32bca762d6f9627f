// The memo tables of the Spanish recognizers: per word position, what a
// recognizer returned for a given set of inputs, so that the same call at
// the same position gets a private copy of the remembered result (or the
// remembered failure) without running again. A table is a TColeccion of
// TPosicionMemo; it owns its items, each item its chain of entries, each
// entry its result copy and its signature.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"

namespace parlino {

struct TFirmaMemo;

// One remembered call, or (kind 0, no signature) one item of a plain list of
// candidate subtrees.
struct TEntradaMemo {
  TNodoEsp* Resultado = nullptr;  // private copy with its siblings; nil for a failure
  TEntradaMemo* Siguiente = nullptr;  // older
  uint8_t Tipo = 0;               // memo kind 1-10
  TFirmaMemo* Firma = nullptr;
  // The signature's print when it has one and is of the entry's kind, kept
  // beside the links: a lookup passes over most entries on it alone.
  bool ConHuella = false;
  uint64_t Huella = 0;
};

struct TPosicionMemo {
  int32_t Posicion = 0;
  TEntradaMemo* Entradas = nullptr;  // newest first
};

// What a recognizer call hands to the memo: its arguments, grouped as the
// signature keeps them. Each kind keeps a fixed number of each group
// (arguments past it are not kept, missing ones count as 0 or as no node).
struct TLlamadaMemo {
  std::span<const uint8_t> Bytes;
  std::span<const int32_t> Enteros;
  const char* Texto = nullptr;  // nil: no text
  std::span<const TNodoEsp* const> Personales;  // compared by person, gender and type
  const TNodoEsp* Resumido = nullptr;           // compared by its reading
  const TParDeContexto* Par = nullptr;
  const TNodoEsp* Copiado = nullptr;            // its reading and reference word kept (kind 4)
};

// What a complement-group signature keeps of the verb node its call was
// made for: the reading chosen and the reference word, which a hit gives
// back to the caller's verb.
struct TVerboDeMemo {
  uint8_t LecturaElegida = 0;
  int32_t PalabraReferencia = 0;
};

// A signature's share of one argument group: at most N values, kept in the
// signature itself (a signature is made for every memoized call).
template <typename T, std::size_t N>
class TValoresDeFirma {
 public:
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  const T* data() const { return v_.data(); }
  const T* begin() const { return v_.data(); }
  const T* end() const { return v_.data() + n_; }
  const T& operator[](std::size_t i) const { return v_[i]; }
  T& operator[](std::size_t i) { return v_[i]; }
  // Past N nothing is kept.
  void push_back(const T& v) {
    if (n_ < N) v_[n_++] = v;
  }
  // Keeps the first `cuantos` of the values (at most N) in place of what
  // was kept, those the values do not reach as T{}.
  void Poner(std::span<const T> valores, std::size_t cuantos) {
    n_ = std::min(cuantos, N);
    // Most callers give at least what is kept: then every length is the
    // caller's constant.
    const std::size_t dados = valores.size() >= n_ ? n_ : valores.size();
    std::copy_n(valores.data(), dados, v_.data());
    std::fill(v_.data() + dados, v_.data() + N, T{});
  }

 private:
  std::array<T, N> v_{};
  std::size_t n_ = 0;
};

// What a kind compares exactly, as words in the kind's own layout: the
// position with the integer; the argument bytes that are not the kind's own;
// the agreement values, two to a word; the presence and first word of the
// summarized node; with a pair, its presence, first node, agreement and
// first value. Two keys of a kind are equal exactly when those are.
inline constexpr std::size_t kPalabrasDeClaveMemo = 10;
using TPalabrasDeClaveMemo = std::array<uint64_t, kPalabrasDeClaveMemo>;

// A call as its lookup compares it: its kind, its key and the key's print,
// made once for all the entries of the position; and the position state,
// asked of the sentence at the first entry that needs it. Only the kind's
// own words are written and read: a lookup's key is not cleared first.
struct TClaveMemo {
  uint8_t Tipo;
  TPalabrasDeClaveMemo Palabras;
  uint64_t Huella;
  bool ConEstadoDePosicion;
  int32_t EstadoDePosicion;
};

// The signature of one call: its position, the position state (the first
// original word the current word covers, so that an entry made before words
// were merged or split is not reused) and the kind's share of its arguments.
struct TFirmaMemo {
  TFirmaMemo() = default;
  // Contexto points into the signature itself.
  TFirmaMemo(const TFirmaMemo&) = delete;
  TFirmaMemo& operator=(const TFirmaMemo&) = delete;

  uint8_t Tipo = 0;
  int32_t Posicion = 0;
  int32_t EstadoDePosicion = 0;
  TValoresDeFirma<uint8_t, 18> Bytes;
  TValoresDeFirma<int32_t, 1> Enteros;
  bool HayTexto = false;
  std::string Texto;  // kept whole, whatever its length
  TValoresDeFirma<ResumenPersonal, 5> Personales;
  ResumenDeNodo Nodo;
  TResumenDeContexto* Contexto = nullptr;  // nil when no pair was given, else the one below
  TResumenDeContexto ResumenDeContexto;
  bool HayCopiado = false;  // a node was given to keep (kind 4)
  TVerboDeMemo Copiado;
  // The key of what it keeps and its print (HuellaDeLlamadaMemo of the call
  // it was made from); a signature built by hand has neither.
  bool ConHuella = false;
  uint64_t Huella = 0;
  TPalabrasDeClaveMemo Clave{};
};

// A new empty table (room for 50 positions, growing by 10).
TColeccion* CrearTablaMemo();
// Frees every item with its chain, then the table; sets the reference to nil.
void LiberarTablaMemo(TRegGlobalEsp* estado, TColeccion*& tabla);
// The item of the position; nil for a nil table or none. (A position below
// 128 is kept at its own index, nil where it has no item.)
TPosicionMemo* BuscarEntradaDeMemoPorPosicion(TColeccion* tabla, int32_t posicion);
// Pushes a new entry for the position. Without a table nothing is kept: the
// signature and the result copy are freed.
void GuardarEnMemo(TRegGlobalEsp* estado, TColeccion*& tabla, int32_t posicion, TFirmaMemo* firma,
                   uint8_t tipo, TNodoEsp* copia);
void AgregarEntradaMemo(TEntradaMemo*& cadena, TNodoEsp* resultado, uint8_t tipo,
                        TFirmaMemo* firma);
// Frees every entry with its signature and result; the head ends nil.
void LiberarCadenaDeMemo(TRegGlobalEsp* estado, TEntradaMemo*& cadena);
// Frees a signature of a kind 1-10; nothing for kind 0 and other values.
void LiberarFirmaMemo(TRegGlobalEsp* estado, TFirmaMemo*& firma, uint8_t tipo);

// A node against a stored node summary: both absent, or the same first word
// and the same reading, or compatible subcategories (equal, or one 5 and the
// other neither 6 nor 3) with equal classification and entry gender bytes
// (lenient: a current 0 also passes).
bool CoincideResumenDeNodo(TRegGlobalEsp* estado, const TNodoEsp* nodo,
                           const ResumenDeNodo& guardado, bool indulgente);
// A node against a stored person-gender-type summary: both absent, or both
// present and equal.
bool CoincidePersonaGeneroYTipo(const TNodoEsp* nodo, const ResumenPersonal& guardado);

// The signature of a call of the kind (1-10) at the position. The
// recognizers' CrearFirmaMemo1 ... CrearFirmaMemo10 are this with their kind.
TFirmaMemo* CrearFirmaMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                           const TLlamadaMemo& llamada);

// Remembers a recognizer call of the kind at the position in the state's
// table of that kind: a private copy of `resultado` with its siblings, or a
// failure when it is nil.
void RecordarEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada,
                    const TNodoEsp* resultado);

// Ends a phrase recogniser's call: on success the phrase is marked as a noun
// phrase ending at `fin` (one word back when a coordinator was taken that
// nothing followed), and the outcome is remembered as RecordarEnMemo does.
void TerminarFraseEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                         const TLlamadaMemo& llamada, TNodoEsp* frase, bool exito,
                         bool devolverCoordinador, int32_t& fin);

// The argument bytes the kind's compare routine judges by rules of its own
// (bit i for byte i); the others must be equal.
uint32_t BytesPropiosDeMemo(uint8_t tipo);

// A print of what a call of the kind compares exactly against a signature:
// position, the bytes not the kind's own, integers, agreement summaries, the
// presence and first word of the summarized node and of the pair's nodes,
// and the pair's first byte. A signature can match the call only when its
// print is the same, so lookups compare the print first and the full
// signature only on a match; the print of a call is made once per lookup.
uint64_t HuellaDeLlamadaMemo(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada);
inline bool PuedeCoincidirFirmaMemo(const TFirmaMemo& firma, uint64_t huella) {
  return !firma.ConHuella || firma.Huella == huella;
}
// The call's key and print for a lookup of the kind (1-10) at the position
// (the words past the kind's are 0).
TClaveMemo ClaveDeLlamadaMemo(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada);
// The same written into `clave`, for a kind known when compiling: a lookup
// makes one for every call.
template <uint8_t kTipo>
void LlenarClaveDeLlamadaMemo(TClaveMemo& clave, int32_t posicion, const TLlamadaMemo& llamada);

// The plain matching rules shared by the kinds: same position and position
// state, equal bytes, integers and texts (unaccented letters compared without
// case; in kind 4 a call without text does not compare it), equal agreement
// summaries, and the node summary by its reading (lenient: a current
// attribute 0 also passes).
// `propios` names (bit i for byte i) the argument bytes a kind compares by
// rules of its own; with `parCompatible` the pair's second byte, a pattern
// type, need only be compatible (TiposDeClausulaCompatibles).
bool CoincideFirmaMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                       const TLlamadaMemo& llamada, bool indulgente, uint32_t propios = 0,
                       bool parCompatible = false);
// The same with the kind's own bytes, for the call whose key `clave` is
// (ClaveDeLlamadaMemo of the same kind, position and call): a signature of
// the kind with a key is compared a word at a time, then by what the key
// leaves out.
bool CoincideFirmaConClaveMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                               const TLlamadaMemo& llamada, TClaveMemo& clave, bool indulgente,
                               bool parCompatible = false);
template <uint8_t kTipo>
bool CoincideFirmaConClaveDeTipoMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                                     const TLlamadaMemo& llamada, TClaveMemo& clave, bool indulgente,
                                     bool parCompatible = false);

// The plain lookup: the newest entry of the kind at the position whose
// signature matches (lenient when it holds a result). On a hit `resultado`
// gets a private copy of the stored result with its siblings under the
// parent (nil for a stored failure) and the answer is true.
bool BuscarEnMemo(TRegGlobalEsp* estado, TColeccion* tabla, uint8_t tipo, int32_t posicion,
                  const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);

}  // namespace parlino
