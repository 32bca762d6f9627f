/*
 * Sorts clause pattern types, given as plain numbers, into groups and named sets, and finds the
 * noun or pronoun phrase of a clause or of the clause it governs. The set tests depend on the
 * number alone, through range checks, bit masks built at compile time or a constant group table.
 * The finders and TieneClausulaRegidaDeTipoSimple start from a tree node, check its TipoDePatron
 * where the type matters, and reach the governed clause through BuscarSubclausulaTipo13.
 */
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Group 5 (25 to 37) without 27, 28, 35 and 37.
bool EsTipoConSujetoEnRegida(int32_t t) {
  return t == 25 || t == 26 || (t >= 29 && t <= 34) || t == 36;
}

// Shares its name with the public test further down. The call in RegidaDeTipoSimple binds to this
// one, because lookup stops at the unnamed namespace; an unqualified call after that namespace
// closes would be ambiguous.
bool EsTipoDeClausula1a4o6o7o33(int32_t t) {
  return (t >= 1 && t <= 4) || t == 6 || t == 7 || t == 33;
}

// The governed clause whose subject the clause shares, when it has one.
TNodoEsp* RegidaDeTipoSimple(TRegGlobalEsp* estado, TNodoEsp* clausula) {
  // The null test must come first, since the type is read from the node.
  if (clausula == nullptr || !EsTipoConSujetoEnRegida(clausula->TipoDePatron)) return nullptr;
  TNodoEsp* regida = BuscarSubclausulaTipo13(estado, clausula);
  return regida != nullptr && EsTipoDeClausula1a4o6o7o33(regida->TipoDePatron) ? regida : nullptr;
}

}  // namespace

// The clause's own phrase wins. Unlike the pronoun finder, the fallback has no type condition, and
// it passes on the subclause search result even when that is null.
TNodoEsp* BuscarFraseNominalDeClausulaORegida(TRegGlobalEsp* estado, TNodoEsp* clausula) {
  if (clausula == nullptr) return nullptr;
  if (TNodoEsp* frase = BuscarFraseNominalDeClausula(clausula); frase != nullptr) return frase;
  return BuscarFraseNominalDeClausula(BuscarSubclausulaTipo13(estado, clausula));
}

TNodoEsp* BuscarFrasePronominalDeClausulaRegida(TRegGlobalEsp* estado, TNodoEsp* clausula) {
  if (clausula == nullptr || !EsTipoConSujetoEnRegida(clausula->TipoDePatron)) return nullptr;
  // Type 33 also passes the test above, so it must be handled before the descent: its phrase comes
  // from the clause itself, and a null result does not lead on to the subclause.
  if (clausula->TipoDePatron == 33) return BuscarFrasePronominalDeClausula(estado, clausula);
  TNodoEsp* regida = RegidaDeTipoSimple(estado, clausula);
  return regida != nullptr ? BuscarFrasePronominalDeClausula(estado, regida) : nullptr;
}

bool EsTipoDeClausula0a12(int32_t t) { return t >= 0 && t <= 12; }

bool EsTipoDeClausula16a19(int32_t t) { return t >= 16 && t <= 19; }

bool EsTipoDeClausula1a2(int32_t t) { return t >= 1 && t <= 2; }

bool EsTipoDeClausula1a4(int32_t t) { return t >= 1 && t <= 4; }

bool EsTipoDeClausula20a24(int32_t t) { return t >= 20 && t <= 24; }

bool EsTipoDeClausula25a37(int32_t t) { return t >= 25 && t <= 37; }

namespace {

// The pattern types (all below 64) as a mask made when compiling: these
// tests are asked for every clause type tried at every verb.
consteval uint64_t Tipos(std::initializer_list<int32_t> tipos) {
  uint64_t m = 0;
  // Type x sets bit x, so {1, 2} gives binary 110. Repeated types do no harm; a type of 64 or more
  // would not compile.
  for (int32_t x : tipos) m |= uint64_t{1} << x;
  return m;
}

// The range is tested before the shift, which is undefined for negative counts or counts of 64 and
// up. With {6, 7, 33}, type 7 brings a set bit down to position 0 and type 5 a clear one.
constexpr bool EstaEn(int32_t t, uint64_t tipos) { return t >= 0 && t < 64 && ((tipos >> t) & 1u) != 0; }

}  // namespace

bool EsTipoDeClausula27a32o35o37(int32_t t) { return (t >= 27 && t <= 32) || t == 35 || t == 37; }

bool EsTipoDeClausulaConObjeto(int32_t t) {
  return EstaEn(t, Tipos({3, 4, 5, 7, 12, 15, 18, 24, 34, 35, 36, 37}));
}

bool EsTipoDeClausulaConSujetoInicial(int32_t t) {
  return EstaEn(t, Tipos({1, 9, 10, 13, 16, 22, 23, 25, 27, 29, 31}));
}

bool EsTipoDeClausulaConSujetoUObjeto(int32_t t) {
  return EsTipoDeClausulaConSujetoInicial(t) || EsTipoDeClausulaConObjeto(t);
}

namespace {

// The group of each pattern type, read from a table: it is asked for every
// verb test of every type tried.
consteval std::array<uint8_t, 38> GruposDeTipos() {
  std::array<uint8_t, 38> g{};
  for (int32_t t = 0; t < 38; ++t) {
    // The tests run in order, so 22 fails the first two and gives 4; 0 to 12 fail them all and
    // give 1.
    g[t] = t >= 13 && t <= 15 ? 2 : t >= 16 && t <= 19 ? 3 : t >= 20 && t <= 24 ? 4 : t >= 25 ? 5 : 1;
  }
  return g;
}

constexpr std::array<uint8_t, 38> kGruposDeTipos = GruposDeTipos();

}  // namespace

int32_t ObtenerGrupoDeTipoDeClausula(int32_t t) {
  // The cast turns a negative type into a huge index, so one comparison guards both ends: -1 and
  // 38 both give 1.
  return static_cast<uint32_t>(t) < kGruposDeTipos.size() ? kGruposDeTipos[t] : 1;
}

// The types with neither initial subject nor object, plus the object types of groups 1 and 2 (3,
// 4, 5, 7, 12, 15). Object types 18, 24 and 34 to 37 stay out.
bool EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(int32_t t) {
  return EstaEn(t, Tipos({2, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 17, 19, 20, 21, 26, 28, 30, 32, 33}));
}

// Type 33 answers true without a subclause search, so true does not promise that a pronoun phrase
// will be found.
bool TieneClausulaRegidaDeTipoSimple(TRegGlobalEsp* estado, TNodoEsp* clausula) {
  return clausula != nullptr &&
         (clausula->TipoDePatron == 33 || RegidaDeTipoSimple(estado, clausula) != nullptr);
}

bool EsTipoDeClausulaConFrasePronominalInicial(int32_t t) { return EstaEn(t, Tipos({6, 7, 33})); }
bool EsTipoDeClausula1a4o6o7o33(int32_t t) { return EstaEn(t, Tipos({1, 2, 3, 4, 6, 7, 33})); }
bool EsTipoDeClausula5o8o9(int32_t t) { return EstaEn(t, Tipos({5, 8, 9})); }
bool EsTipoDeClausula10a12(int32_t t) { return t >= 10 && t <= 12; }
bool EsTipoDeClausula13a15(int32_t t) { return t >= 13 && t <= 15; }
bool EsTipoDeClausula27o28o35o37(int32_t t) { return EstaEn(t, Tipos({27, 28, 35, 37})); }
// The range test is needed because 0 and 38 are in neither set and would otherwise pass.
bool EsTipoDeClausulaSinSujetoNiObjeto(int32_t t) {
  return t >= 1 && t <= 37 && !EsTipoDeClausulaConSujetoUObjeto(t);
}
bool EsTipoDeClausula8o11o14o17o19a21o26(int32_t t) { return EstaEn(t, Tipos({8, 11, 14, 17, 19, 20, 21, 26})); }
// Leaves out 0, which EsTipoDeClausula0a12 accepts.
bool EsTipoDeClausula1a12(int32_t t) { return t >= 1 && t <= 12; }
bool EsTipoDeClausula3(int32_t t) { return t == 3; }
bool EsTipoDeClausula4(int32_t t) { return t == 4; }
bool EsTipoDeClausula18(int32_t t) { return t == 18; }
bool EsTipoDeClausula19(int32_t t) { return t == 19; }
bool EsTipoDeClausula26(int32_t t) { return t == 26; }
bool EsTipoDeClausula5o7o12o15(int32_t t) { return EstaEn(t, Tipos({5, 7, 12, 15})); }
bool EsTipoDeClausula6o8a11o13o14(int32_t t) { return EstaEn(t, Tipos({6, 8, 9, 10, 11, 13, 14})); }
bool EsTipoDeClausula21o23(int32_t t) { return t == 21 || t == 23; }
bool EsTipoDeClausula26o28o30o33(int32_t t) { return EstaEn(t, Tipos({26, 28, 30, 33})); }
bool EsTipoDeClausula31a32(int32_t t) { return t == 31 || t == 32; }
bool EsTipoDeClausula34a37(int32_t t) { return t >= 34 && t <= 37; }
bool EsTipoDeClausula34a35(int32_t t) { return t == 34 || t == 35; }
bool EsTipoDeClausula36a37(int32_t t) { return t == 36 || t == 37; }
bool EsTipoDeClausulaImpar25a31(int32_t t) { return EstaEn(t, Tipos({25, 27, 29, 31})); }
bool EsTipoDeClausulaImpar25a31o34a37(int32_t t) { return EsTipoDeClausulaImpar25a31(t) || EsTipoDeClausula34a37(t); }

bool ComprobarInicioDeClausula(TRegGlobalEsp*, int32_t, TNodoEsp*, const char*, uint8_t, uint8_t, uint8_t, uint8_t,
                               uint8_t) {
  return true;
}

}  // namespace parlino
