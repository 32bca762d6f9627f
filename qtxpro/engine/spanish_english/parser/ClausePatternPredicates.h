// Clause pattern predicates: the groups of the clause pattern types 1 to
// 37 and the named classes of types the clause builder, its rules and the
// transfer test, with three finders over a clause and the subordinate
// clause it governs.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The clause's noun phrase (BuscarFraseNominalDeClausula), else that of its kind-13 subclause;
// nil when neither. (Also called BuscarFraseNominalDeClausulaOSubclausula.)
TNodoEsp* BuscarFraseNominalDeClausulaORegida(TRegGlobalEsp* estado, TNodoEsp* clausula);

// For a pattern-33 clause its pronoun phrase (BuscarFrasePronominalDeClausula); for the other
// types named in ClausulaTieneSujetoEnSubclausula, the pronoun phrase of its kind-13 subclause
// when that subclause's pattern is of the subject-bearing set; else nil. (Also called
// BuscarSujetoDeSubclausula.)
TNodoEsp* BuscarFrasePronominalDeClausulaRegida(TRegGlobalEsp* estado, TNodoEsp* clausula);

// Types 0 to 12 (group 1). (Also called EsTipoDeClausulaMenorQue13.)
bool EsTipoDeClausula0a12(int32_t tipoDePatron);
// Types 16 to 19 (group 3).
bool EsTipoDeClausula16a19(int32_t tipoDePatron);
// Types 1 and 2. (Also called EsTipoDeClausula1o2.)
bool EsTipoDeClausula1a2(int32_t tipoDePatron);
bool EsTipoDeClausula1a4(int32_t tipoDePatron);
// Types 20 to 24 (group 4).
bool EsTipoDeClausula20a24(int32_t tipoDePatron);
// Types 25 to 37 (group 5).
bool EsTipoDeClausula25a37(int32_t tipoDePatron);
bool EsTipoDeClausula27a32o35o37(int32_t tipoDePatron);

// 3, 4, 5, 7, 12, 15, 18, 24, 34, 35, 36, 37. (Also called EsTipoDeClausulaDelGrupoB.)
bool EsTipoDeClausulaConObjeto(int32_t tipoDePatron);

// 1, 9, 10, 13, 16, 22, 23, 25, 27, 29, 31. (Also called EsTipoDeClausulaDelGrupoA.)
bool EsTipoDeClausulaConSujetoInicial(int32_t tipoDePatron);

// The type is in group A (1, 9, 10, 13, 16, 22, 23, 25, 27, 29, 31) or group B (3, 4, 5, 7, 12,
// 15, 18, 24, 34, 35, 36, 37). (Also called EsTipoDeClausulaDelGrupoAoB.)
bool EsTipoDeClausulaConSujetoUObjeto(int32_t tipoDePatron);

// Gives 1 for types 0-12 (and any type above 37), 2 for 13-15, 3 for 16-19, 4 for 20-24, 5 for
// 25-37.
int32_t ObtenerGrupoDeTipoDeClausula(int32_t tipoDePatron);
// 2, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 17, 19, 20, 21, 26, 28, 30, 32, 33.
bool EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(int32_t tipoDePatron);

// A clause of pattern type 33, or of pattern type 25, 26, 29 to 32, 34 or 36 whose kind-13
// subclause (BuscarSubclausulaTipo13) has a pattern type of the subject-bearing set {1 to 4, 6,
// 7, 33}. (Also called ClausulaTieneSujetoEnSubclausula.)
bool TieneClausulaRegidaDeTipoSimple(TRegGlobalEsp* estado, TNodoEsp* clausula);

// Further type sets of the clause builder and its rules.
bool EsTipoDeClausulaConFrasePronominalInicial(int32_t tipoDePatron);  // 6, 7, 33
bool EsTipoDeClausula1a4o6o7o33(int32_t tipoDePatron);
bool EsTipoDeClausula5o8o9(int32_t tipoDePatron);
bool EsTipoDeClausula10a12(int32_t tipoDePatron);
bool EsTipoDeClausula13a15(int32_t tipoDePatron);
bool EsTipoDeClausula27o28o35o37(int32_t tipoDePatron);
// 2, 6, 8, 11, 14, 17, 19, 20, 21, 26, 28, 30, 32, 33: neither a subject
// first nor an object.
bool EsTipoDeClausulaSinSujetoNiObjeto(int32_t tipoDePatron);
bool EsTipoDeClausula8o11o14o17o19a21o26(int32_t tipoDePatron);
bool EsTipoDeClausula1a12(int32_t tipoDePatron);
bool EsTipoDeClausula3(int32_t tipoDePatron);
bool EsTipoDeClausula4(int32_t tipoDePatron);
bool EsTipoDeClausula18(int32_t tipoDePatron);
bool EsTipoDeClausula19(int32_t tipoDePatron);
bool EsTipoDeClausula26(int32_t tipoDePatron);
bool EsTipoDeClausula5o7o12o15(int32_t tipoDePatron);
bool EsTipoDeClausula6o8a11o13o14(int32_t tipoDePatron);
bool EsTipoDeClausula21o23(int32_t tipoDePatron);
bool EsTipoDeClausula26o28o30o33(int32_t tipoDePatron);
bool EsTipoDeClausula31a32(int32_t tipoDePatron);
bool EsTipoDeClausula34a37(int32_t tipoDePatron);
bool EsTipoDeClausula34a35(int32_t tipoDePatron);
bool EsTipoDeClausula36a37(int32_t tipoDePatron);
bool EsTipoDeClausulaImpar25a31(int32_t tipoDePatron);  // 25, 27, 29, 31
bool EsTipoDeClausulaImpar25a31o34a37(int32_t tipoDePatron);

// The check every clause rule passes before it builds the rest of a clause
// after its verb: it answers true and touches nothing. The further values
// are the rule's pattern type, pass, relative mode and its two stop flags.
bool ComprobarInicioDeClausula(TRegGlobalEsp* estado, int32_t posicion, TNodoEsp* nodo, const char* texto,
                               uint8_t tipoDePatron, uint8_t pasada, uint8_t modoRelativo, uint8_t indicadorA,
                               uint8_t indicadorB);

}  // namespace parlino
