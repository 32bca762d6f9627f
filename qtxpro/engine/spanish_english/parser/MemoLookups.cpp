/*
 * Answers a parser call from an earlier recognition at the same position, so that the stored tree
 * can be handed out instead of being built again. A lookup makes the call's key, walks the
 * position's entries, turns most away by their print, and compares the rest by the plain rules and
 * then by the rules of the entry's kind. The entry accepted is counted as a hit in the state, and
 * its tree is copied for the caller unless the call only consults it or ends in a conflict. The
 * compare routines apply the same kind rules to a single signature without a key, so a change to a
 * rule must hold for both paths.
 */
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

constexpr uint32_t Bit(int i) { return 1u << i; }

bool En(int32_t t, std::initializer_list<int32_t> c) {
  for (int32_t x : c) {
    if (t == x) return true;
  }
  return false;
}
// Both ends are included.
bool Entre(int32_t t, int32_t a, int32_t b) { return t >= a && t <= b; }

// The pattern types there are (a byte holds one).
constexpr int32_t kTiposDePatron = 64;
// The cast turns a negative value into a very large one, so a single comparison refuses both ends.
// What passes can index the table and serve as a shift count on 64 bits.
bool EsTipoDePatron(int32_t t) { return static_cast<uint32_t>(t) < kTiposDePatron; }

using TTablaDeCompatibles = std::array<uint64_t, kTiposDePatron>;

// Asks about all 64 x 64 ordered pairs. Row x, bit y holds the answer for (x, y) in that order, so
// nothing here assumes that compatibility is symmetric.
[[gnu::noinline, gnu::cold]] TTablaDeCompatibles CrearTablaDeCompatibles() {
  TTablaDeCompatibles t{};
  for (int32_t x = 0; x < kTiposDePatron; ++x) {
    for (int32_t y = 0; y < kTiposDePatron; ++y) {
      if (TiposDeClausulaCompatibles(x, y)) t[static_cast<std::size_t>(x)] |= uint64_t{1} << y;
    }
  }
  return t;
}

// TiposDeClausulaCompatibles over the pattern types, worked out once (bit b
// of row a for the pair a, b): the compare routines ask it of nearly every
// entry they compare, so all but its making is small enough to go in line.
const TTablaDeCompatibles& TablaDeCompatibles() {
  // A local static is built on the first call and only then, so later calls pay just for the check
  // that it exists.
  static const TTablaDeCompatibles tabla = CrearTablaDeCompatibles();
  return tabla;
}

bool Compatibles(int32_t a, int32_t b) {
  // A type byte can hold up to 255, but the table ends at 63: a larger row would read past the
  // array and a shift by 64 or more is undefined. Such pairs go to the predicate directly, so (1,
  // 64) is still answered, only more slowly.
  if (EsTipoDePatron(a) && EsTipoDePatron(b)) {
    return ((TablaDeCompatibles()[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
  }
  return TiposDeClausulaCompatibles(a, b);
}

// A byte past the end reads as 0, so a call that carries fewer bytes compares like one padded with
// zeros.
uint8_t Byte(const std::span<const uint8_t>& bytes, int i) {
  return static_cast<std::size_t>(i) < bytes.size() ? bytes[static_cast<std::size_t>(i)] : 0;
}
// The stored side follows the same rule as Byte, which keeps a short signature and a short call
// comparable.
uint8_t Guardado(const TFirmaMemo& f, int i) {
  return static_cast<std::size_t>(i) < f.Bytes.size() ? f.Bytes[static_cast<std::size_t>(i)] : 0;
}

// The newest entry of the kind at the position that `coincide` accepts.
// The call's key is made once for the position's entries, and most entries
// differ from the call in what is compared exactly: their print turns them
// away before `coincide(entry, key)` compares them in full.
template <uint8_t kTipo, typename F>
const TEntradaMemo* Buscar(TColeccion* tabla, int32_t posicion, const TLlamadaMemo& llamada, F coincide) {
  const TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla, posicion);
  // The key is filled only after this test, so a position with no entries costs no key.
  if (item == nullptr) return nullptr;
  TClaveMemo clave;
  LlenarClaveDeLlamadaMemo<kTipo>(clave, posicion, llamada);
  for (const TEntradaMemo* e = item->Entradas; e != nullptr; e = e->Siguiente) {
    // A differing print rules an entry out only if the entry has one; an entry without a print
    // must go on to the full compare.
    if (e->Huella != clave.Huella && e->ConHuella) continue;
    // Entries without a signature are dropped here, which is why the accepting functions can
    // dereference Firma without a test of their own.
    if (e->Tipo != kTipo || e->Firma == nullptr) continue;
    if (coincide(*e, clave)) return e;
  }
  return nullptr;
}

// The pattern types named (bytes of the argument) compatible.
template <typename... I>
bool TiposCompatibles(const TFirmaMemo& firma, const TLlamadaMemo& llamada, I... tipos) {
  // The asked type goes first and the stored one second, the order in which the table's rows and
  // bits were filled. The fold stops at the first incompatible pair.
  return (Compatibles(Byte(llamada.Bytes, tipos), Guardado(firma, tipos)) && ...);
}

// The plain rules with the kind's own bytes left out and its pattern types
// compared for compatibility.
bool CoincideConTipos(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                      bool hayResultado, const TLlamadaMemo& llamada,
                      std::initializer_list<int> tipos, bool parCompatible = false) {
  // The types must be taken out of the exact compare, or a compatible but unequal pair would be
  // refused before the loop below could accept it. For the list {3} the mask is 8, which is bit 3.
  uint32_t propios = 0;
  for (int i : tipos) propios |= Bit(i);
  if (!CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, propios, parCompatible)) return false;
  for (int i : tipos) {
    if (!TiposCompatibles(firma, llamada, i)) return false;
  }
  return true;
}

// A coordinate argument of 0 also accepts a stored call that asked for
// coordination and consumed no coordinator.
bool CoincideCoordinar(const TFirmaMemo& firma, const TLlamadaMemo& llamada, int coordinar,
                       int consumio) {
  // The rule works one way only. Asked 0 against a stored 1 matches if the stored call consumed no
  // coordinator, since asking for coordination then took nothing extra; asked 1 against a stored 0
  // does not match.
  const uint8_t pedido = Byte(llamada.Bytes, coordinar);
  return pedido == Guardado(firma, coordinar) || (pedido == 0 && Guardado(firma, consumio) == 0);
}

// Decides whether a complement group stored under type s can answer a call of type a.
// Compatibility alone is not enough: both must agree on taking an object and on lying in 1 to 4,
// and must belong to the same family. Asked 6 and stored 13, once past the first test, share the
// first list and match; 6 and 5 are in different lists and do not.
bool TiposDeGrupoDeComplementos(int32_t a, int32_t s, uint8_t segundo) {
  if (!Compatibles(a, s) ||
      EsTipoDeClausulaConObjeto(a) != EsTipoDeClausulaConObjeto(s) ||
      Entre(a, 1, 4) != Entre(s, 1, 4)) {
    return false;
  }
  auto ambos = [&](std::initializer_list<int32_t> c) { return En(a, c) && En(s, c); };
  auto igualPertenencia = [&](auto en) { return en(a) == en(s); };
  // Within 25 to 37 the four membership tests cut the range into smaller classes: 27 with 28, 31
  // with 32, each of 34, 35, 36 and 37 alone, and 25, 26, 29, 30 and 33 together. In 20 to 24 the
  // classes are 21 with 23, and 20 with 22 and 24. Types 3 and 4 match only themselves.
  const bool parecidos =
      a == s || ambos({6, 8, 9, 10, 11, 13, 14}) || ambos({5, 7, 12, 15}) || ambos({1, 2}) ||
      (Entre(a, 16, 19) && Entre(s, 16, 19)) ||
      (Entre(a, 25, 37) && Entre(s, 25, 37) &&
       igualPertenencia([](int32_t t) { return Entre(t, 34, 35); }) &&
       igualPertenencia([](int32_t t) { return Entre(t, 36, 37); }) &&
       igualPertenencia([](int32_t t) { return En(t, {27, 28, 35, 37}); }) &&
       igualPertenencia([](int32_t t) { return Entre(t, 31, 32); })) ||
      (Entre(a, 20, 24) && Entre(s, 20, 24) &&
       igualPertenencia([](int32_t t) { return En(t, {21, 23}); }));
  if (!parecidos) return false;
  // Types of one family may still differ on lying in 10 to 12, and that matters only when the
  // second type is 36 or 37. Asked 6 and stored 11 pass with a second type of 0 and fail with 36.
  return Entre(a, 10, 12) == Entre(s, 10, 12) || !Entre(segundo, 36, 37);
}

// These are the types of the first family in TiposDeGrupoDeComplementos. A group stored under 1 to
// 4 cannot match them there, so the pair is singled out as a conflict instead.
bool PedidoDeConflicto(int32_t pedido) { return En(pedido, {6, 8, 9, 10, 11, 13, 14}); }
bool GuardadoDeConflicto(int32_t guardado) { return Entre(guardado, 1, 4); }
bool PuedeSerConflicto(int32_t pedido, int32_t guardado) {
  return PedidoDeConflicto(pedido) && GuardadoDeConflicto(guardado);
}

// The pattern types a stored call of the complement-group kind may hold to
// match or conflict with a call of the asked type (bit t for type t).
uint64_t TiposAdmitidosDeGrupo(int32_t pedido) {
  // Sets bits 1 to 4, which makes the mask 30. It is derived from GuardadoDeConflicto so that the
  // mask and the predicate cannot drift apart.
  static const uint64_t guardadosDeConflicto = [] {
    uint64_t m = 0;
    for (int32_t t = 0; t < kTiposDePatron; ++t) {
      if (GuardadoDeConflicto(t)) m |= uint64_t{1} << t;
    }
    return m;
  }();
  // The asked type indexes the table unchecked, so the caller must have passed it through
  // EsTipoDePatron. The mask is only a first sieve: it admits every compatible type, and the
  // family rules still have to narrow these.
  return TablaDeCompatibles()[static_cast<std::size_t>(pedido)] |
         (PedidoDeConflicto(pedido) ? guardadosDeConflicto : 0);
}

bool EsConflicto(const TEntradaMemo& e, int32_t pedido) {
  const int32_t guardado = Guardado(*e.Firma, memo4::kTipoDeClausula);
  // Only a stored group that exists and is not implicit can conflict. Asked 6 against a stored 2
  // is a conflict with such a result, but not when the stored recognition failed.
  return e.Resultado != nullptr && e.Resultado->Implicito == 0 && PuedeSerConflicto(pedido, guardado);
}

void Copiar(TRegGlobalEsp* estado, const TEntradaMemo* e, TNodoEsp* padre, TNodoEsp*& resultado) {
  // The caller gets a tree of its own to attach under the parent, while the entry keeps its tree
  // for later calls. The lookups clear the output before they come here.
  CopiarArbol(estado, e->Resultado, resultado, true, padre);
}

// Each kind's own rules, beside the plain ones.
bool ReglasPropias1(const TFirmaMemo& firma, const TLlamadaMemo& llamada) {
  using namespace memo1;
  if (!CoincideCoordinar(firma, llamada, kCoordinar, kConsumioCoordinador)) return false;
  // The indicator byte counts only when the call carries a Resumido; without one, entries that
  // differ in it are interchangeable.
  return llamada.Resumido == nullptr ||
         Byte(llamada.Bytes, kIndicador17) == Guardado(firma, kIndicador17);
}

bool ReglasPropias2(const TFirmaMemo& firma, const TLlamadaMemo& llamada) {
  using namespace memo2;
  if (!CoincideCoordinar(firma, llamada, kCoordinar, kConsumioCoordinador)) return false;
  const int32_t pedido = Byte(llamada.Bytes, kTipoDeClausula);
  const int32_t guardado = Guardado(firma, kTipoDeClausula);
  // Asked 20 accepts a stored 20, 22 or 24 but not 21 or 23. The test looks from the asked side
  // only: asked 5 against a stored 22 is not refused here.
  if (Entre(pedido, 20, 24) &&
      (!Entre(guardado, 20, 24) || En(pedido, {21, 23}) != En(guardado, {21, 23}))) {
    return false;
  }
  // With the indicator set, an asked type from 1 to 4 must be met by exactly the same type;
  // otherwise this line refuses nothing.
  return Byte(llamada.Bytes, kIndicadorG) == 0 || pedido == guardado || !Entre(pedido, 1, 4);
}

bool ReglasPropias3(const TFirmaMemo& firma, const TNodoEsp* resultado, const TLlamadaMemo& llamada) {
  using namespace memo3;
  // A stored failure has no node to read, so its continuation marks count as 0.
  const uint8_t continuacion1 = resultado == nullptr ? 0 : resultado->MarcaDePreposicion1;
  const uint8_t continuacion2 = resultado == nullptr ? 0 : resultado->MarcaDePreposicion2;
  // A flag the call sets may be met by an entry stored without it, as long as the mark passed in
  // is 0. A flag the call leaves at 0 must be 0 in the entry as well.
  auto bandera = [&](int i, uint8_t continuacion) {
    const uint8_t pedido = Byte(llamada.Bytes, i);
    return pedido == Guardado(firma, i) || (pedido != 0 && continuacion == 0);
  };
  if (!bandera(kCoordinacion1, continuacion2) || !bandera(kCoordinacion2, continuacion1)) {
    return false;
  }
  const int32_t pedido = Byte(llamada.Bytes, kTipoDeClausula);
  const int32_t guardado = Guardado(firma, kTipoDeClausula);
  // Asked 15 may also be answered by a stored 14 whose second mark is 0. The exception does not
  // hold the other way round: asked 14 and stored 15 must be compatible.
  return Compatibles(pedido, guardado) ||
         (pedido == 15 && guardado == 14 && continuacion2 == 0);
}

bool ReglasPropias4(const TFirmaMemo& firma, const TLlamadaMemo& llamada) {
  using namespace memo4;
  return TiposDeGrupoDeComplementos(Byte(llamada.Bytes, kTipoDeClausula), Guardado(firma, kTipoDeClausula),
                                    Byte(llamada.Bytes, kSegundoTipo));
}

// A stored group whose recognition read no clause type answers a call of
// any type; the others, a call of a compatible type.
bool ReglasPropias8(const TFirmaMemo& firma, const TLlamadaMemo& llamada) {
  return Guardado(firma, memo8::kTipoSinLeer) != 0 || TiposCompatibles(firma, llamada, memo8::kTipoDeClausula);
}

bool ReglasPropias10(const TFirmaMemo& firma, const TLlamadaMemo& llamada) {
  using namespace memo10;
  if (!TiposCompatibles(firma, llamada, kTipoDeClausula, kSegundoTipo)) return false;
  const int32_t pedido = Byte(llamada.Bytes, kTipoDeClausula);
  const int32_t guardado = Guardado(firma, kTipoDeClausula);
  // After both types have proved compatible, a pair split by the range 10 to 12 is still refused
  // if the call has a second type. Asked 10 and stored 13 can match only when that byte is 0.
  return Entre(pedido, 10, 12) == Entre(guardado, 10, 12) || Byte(llamada.Bytes, kSegundoTipo) == 0;
}

// What CoincideFirmaMemoN answers for the kinds whose compare needs only
// the presence of a result, with the plain rules read through the call's
// key.
template <uint8_t kTipo>
bool CoincideConClave(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion, bool hayResultado,
                      const TLlamadaMemo& llamada, TClaveMemo& clave) {
  // Kinds 5 and 6 loosen the plain rules in this way, as CoincideFirmaMemo5 and CoincideFirmaMemo6
  // do; the two places must stay in step.
  constexpr bool parCompatible = kTipo == 5 || kTipo == 6;
  if (!CoincideFirmaConClaveDeTipoMemo<kTipo>(estado, firma, posicion, llamada, clave, hayResultado,
                                               parCompatible)) {
    return false;
  }
  if constexpr (kTipo == 1) return ReglasPropias1(firma, llamada);
  if constexpr (kTipo == 2) return ReglasPropias2(firma, llamada);
  if constexpr (kTipo == 4) return ReglasPropias4(firma, llamada);
  if constexpr (kTipo == 6) return TiposCompatibles(firma, llamada, memo6::kTipoDeClausula);
  if constexpr (kTipo == 8) return ReglasPropias8(firma, llamada);
  if constexpr (kTipo == 10) return ReglasPropias10(firma, llamada);
  // Kinds 5, 7 and 9 have no rules beyond the plain ones and end here. Kind 3 must not be sent
  // through this function: its rules need the stored node, not just its presence, and would be
  // skipped.
  return true;
}

// Counts a hit of the kind in the state.
template <uint8_t kTipo>
const TEntradaMemo* Acierto(TRegGlobalEsp* estado, const TEntradaMemo* entrada) {
  // A stored failure counts as a hit too, since it also spares a recognition. The state may be
  // null, and then nothing is counted.
  if (entrada != nullptr && estado != nullptr) ++estado->AciertosDeMemo[kTipo];
  return entrada;
}

template <uint8_t kTipo>
const TEntradaMemo* BuscarCon(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                              const TLlamadaMemo& llamada) {
  // The entry's result is reduced to whether it exists, which is all that CoincideConClave takes.
  return Acierto<kTipo>(
      estado, Buscar<kTipo>(tabla, posicion, llamada, [&](const TEntradaMemo& e, TClaveMemo& clave) {
        return CoincideConClave<kTipo>(estado, *e.Firma, posicion, e.Resultado != nullptr, llamada,
                                       clave);
      }));
}

template <uint8_t kTipo>
bool BuscarSimple(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion, const TLlamadaMemo& llamada,
                  TNodoEsp* padre, TNodoEsp*& resultado) {
  resultado = nullptr;
  const TEntradaMemo* e = BuscarCon<kTipo>(estado, tabla, posicion, llamada);
  // False means that no entry answers and the caller has to do the recognition. True can also come
  // from an entry stored without a result, which says that the recognition was already tried and
  // gave nothing.
  if (e == nullptr) return false;
  Copiar(estado, e, padre, resultado);
  return true;
}

}  // namespace

// ---- Compare routines -------------------------------------------------------

bool CoincideFirmaMemo1(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  // The mask takes the kind's own bytes out of the exact compare and leaves them to
  // ReglasPropias1. Without it, asked 0 against a stored 1 would be refused before the
  // coordination rule could accept it.
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, BytesPropiosDeMemo(1)) &&
         ReglasPropias1(firma, llamada);
}

bool CoincideFirmaMemo2(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, BytesPropiosDeMemo(2)) &&
         ReglasPropias2(firma, llamada);
}

bool CoincideFirmaMemo3(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        const TNodoEsp* resultado, const TLlamadaMemo& llamada) {
  // Takes the node itself and not a flag, because ReglasPropias3 reads the preposition marks from
  // it.
  return CoincideFirmaMemo(estado, firma, posicion, llamada, resultado != nullptr, BytesPropiosDeMemo(3)) &&
         ReglasPropias3(firma, resultado, llamada);
}

bool CoincideFirmaMemo4(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, BytesPropiosDeMemo(4)) &&
         ReglasPropias4(firma, llamada);
}

bool CoincideFirmaMemo5(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  // The empty list gives a mask of 0 and no type checks, so the last argument is all that sets
  // this kind apart from the plain rules.
  return CoincideConTipos(estado, firma, posicion, hayResultado, llamada, {}, true);
}

bool CoincideFirmaMemo6(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  // The clause type is taken out of the exact compare and judged by compatibility, as
  // CoincideConClave does for this kind.
  return CoincideConTipos(estado, firma, posicion, hayResultado, llamada,
                          {memo6::kTipoDeClausula}, true);
}

bool CoincideFirmaMemo7(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado);
}

bool CoincideFirmaMemo8(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, BytesPropiosDeMemo(8)) &&
         ReglasPropias8(firma, llamada);
}

bool CoincideFirmaMemo9(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado);
}

bool CoincideFirmaMemo10(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                         bool hayResultado, const TLlamadaMemo& llamada) {
  return CoincideFirmaMemo(estado, firma, posicion, llamada, hayResultado, BytesPropiosDeMemo(10)) &&
         ReglasPropias10(firma, llamada);
}

// ---- Lookups ----------------------------------------------------------------

bool BuscarEnMemo1(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  return BuscarSimple<1>(estado, tabla, posicion, llamada, padre, resultado);
}

bool ConsultarMemo1(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, const TNodoEsp*& guardado) {
  guardado = nullptr;
  const TEntradaMemo* e = BuscarCon<1>(estado, tabla, posicion, llamada);
  if (e == nullptr) return false;
  // This is the memo's own node and not a copy, so it must be neither changed nor attached to
  // another tree. It can be null on a hit, when the stored recognition gave nothing.
  guardado = e->Resultado;
  return true;
}

bool BuscarEnMemo2(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   uint8_t& directo) {
  resultado = nullptr;
  const TEntradaMemo* e = BuscarCon<2>(estado, tabla, posicion, llamada);
  if (e == nullptr) return false;
  Copiar(estado, e, padre, resultado);
  // Written only on a hit; after a miss the caller's variable still holds its former value.
  directo = Guardado(*e->Firma, memo2::kDirecto);
  return true;
}

bool BuscarEnMemo3(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp*& resultado) {
  resultado = nullptr;
  // Does its own compare instead of using BuscarCon, because the rules of this kind need the
  // stored node.
  const TEntradaMemo* e = Buscar<3>(tabla, posicion, llamada, [&](const TEntradaMemo& x, TClaveMemo& clave) {
    return CoincideFirmaConClaveDeTipoMemo<3>(estado, *x.Firma, posicion, llamada, clave, x.Resultado != nullptr) &&
           ReglasPropias3(*x.Firma, x.Resultado, llamada);
  });
  if (Acierto<3>(estado, e) == nullptr) return false;
  Copiar(estado, e, nullptr, resultado);
  return true;
}

bool BuscarEnMemo4(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp*& resultado, const TVerboDeMemo*& segundo,
                   const TEntradaMemo*& entrada, bool& conflicto) {
  resultado = nullptr;
  segundo = nullptr;
  entrada = nullptr;
  conflicto = false;
  const int32_t pedido = Byte(llamada.Bytes, memo4::kTipoDeClausula);
  // An asked type above 63 has no row in the table, so the mask stays 0 and the slower predicates
  // decide in the accepting function.
  const bool conTabla = EsTipoDePatron(pedido);
  const uint64_t admitidos = conTabla ? TiposAdmitidosDeGrupo(pedido) : 0;
  const TEntradaMemo* e = Buscar<4>(tabla, posicion, llamada, [&](const TEntradaMemo& x, TClaveMemo& clave) {
    // The entries of one verb differ mostly by pattern type: one that is
    // neither compatible nor a conflict is passed over before the full
    // compare.
    const int32_t guardado = Guardado(*x.Firma, memo4::kTipoDeClausula);
    // The mask is used only if both types are below 64, as the stored one is the shift count. The
    // other branch asks the same question through the predicates, so both let the same pairs
    // through.
    if (conTabla && EsTipoDePatron(guardado) ? ((admitidos >> guardado) & 1u) == 0
                                             : !Compatibles(pedido, guardado) && !PuedeSerConflicto(pedido, guardado)) {
      return false;
    }
    const bool hay = x.Resultado != nullptr;
    if (!CoincideFirmaConClaveDeTipoMemo<4>(estado, *x.Firma, posicion, llamada, clave, hay)) return false;
    // The conflict test must come first, since the family rules refuse every such pair: for asked
    // 6 and stored 2 only one lies in 1 to 4. The search stops at the first entry accepted, so a
    // newer conflict hides an older match. If the stored 2 has no result, the pair is no conflict,
    // the family rules refuse it and the walk goes on.
    if (EsConflicto(x, pedido)) {
      conflicto = true;
      return true;
    }
    return TiposDeGrupoDeComplementos(pedido, guardado, Byte(llamada.Bytes, memo4::kSegundoTipo));
  });
  if (Acierto<4>(estado, e) == nullptr) return false;
  entrada = e;
  // A conflict returns true and has been counted as a hit, but it leaves the result and the second
  // verb null. The caller must look at the flag before it reads a null result as a stored failure.
  if (conflicto) return true;
  Copiar(estado, e, nullptr, resultado);
  // Points into the entry's signature and not to a copy, so it is good only as long as the entry
  // is.
  if (e->Firma->HayCopiado) segundo = &e->Firma->Copiado;
  return true;
}

bool BuscarEnMemo5(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  return BuscarSimple<5>(estado, tabla, posicion, llamada, padre, resultado);
}

bool BuscarEnMemo6(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   TNodoEsp*& frasePronominal, uint8_t& objetosTomados,
                   const TVerboDeMemo*& verbo) {
  // All outputs are cleared before the search, so a miss leaves no value from an earlier call
  // behind.
  frasePronominal = nullptr;
  objetosTomados = 0;
  verbo = nullptr;
  resultado = nullptr;
  const TEntradaMemo* e = BuscarCon<6>(estado, tabla, posicion, llamada);
  if (e == nullptr) return false;
  Copiar(estado, e, padre, resultado);
  objetosTomados = Guardado(*e->Firma, memo6::kObjetosTomados);
  if (e->Firma->HayCopiado) verbo = &e->Firma->Copiado;
  // The pronominal phrase is looked for among the children of the copy, so the pointer belongs to
  // the tree the caller receives and not to the one in the memo. The first child of that type
  // wins, and there is none if the copy is null.
  for (TNodoEsp* h = resultado == nullptr ? nullptr : resultado->PrimerHijo; h != nullptr;
       h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePronominal) {
      frasePronominal = h;
      break;
    }
  }
  return true;
}

bool BuscarEnMemo7(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  return BuscarSimple<7>(estado, tabla, posicion, llamada, padre, resultado);
}

namespace {

// Both noun-group lookups: the stored group's agreement read in place (a
// copy carries its source's plain fields unchanged), and a copy made only
// when `resultado` asks for one.
bool BuscarGrupoEnMemo(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                       const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp** resultado,
                       bool& exito, uint8_t& persona, uint8_t& genero, uint8_t& tipoSemantico,
                       int32_t& campo) {
  // Two answers are kept apart: the return value says that an entry was found, and this flag that
  // its recognition had succeeded. A stored failure returns true with the flag false.
  exito = false;
  if (resultado != nullptr) *resultado = nullptr;
  const TEntradaMemo* e = BuscarCon<8>(estado, tabla, posicion, llamada);
  if (e == nullptr) return false;
  // The agreement values are written only when there is a stored group; after a miss or a stored
  // failure the caller's variables keep what they held.
  if (const TNodoEsp* guardado = e->Resultado) {
    exito = true;
    persona = guardado->Persona;
    genero = guardado->Genero;
    tipoSemantico = guardado->TipoSemantico;
    campo = guardado->CampoTematico;
  }
  // A null pointer here means that no copy is wanted, which is different from a pointer to a null
  // result.
  if (resultado != nullptr) Copiar(estado, e, padre, *resultado);
  return true;
}

}  // namespace

bool BuscarEnMemo8(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   uint8_t& persona, uint8_t& genero, uint8_t& tipoSemantico, int32_t& campo) {
  // The flag is needed only for the shared routine and is not passed on.
  bool exito = false;
  return BuscarGrupoEnMemo(estado, tabla, posicion, llamada, padre, &resultado, exito, persona, genero,
                           tipoSemantico, campo);
}

bool ConsultarMemo8(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, bool& exito, uint8_t& persona, uint8_t& genero,
                    uint8_t& tipoSemantico, int32_t& campo) {
  // With no place given for a result, no tree is copied: the caller learns the outcome and the
  // agreement alone, and the hit is counted all the same.
  return BuscarGrupoEnMemo(estado, tabla, posicion, llamada, nullptr, nullptr, exito, persona, genero,
                           tipoSemantico, campo);
}

bool BuscarEnMemo9(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  return BuscarSimple<9>(estado, tabla, posicion, llamada, padre, resultado);
}

bool BuscarEnMemo10(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  return BuscarSimple<10>(estado, tabla, posicion, llamada, padre, resultado);
}

}  // namespace parlino
