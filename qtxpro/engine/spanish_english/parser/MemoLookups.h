// The lookup side of the recognizers' memo: for each of the ten memoized
// recognizers, how an earlier call at the same position is recognized as
// matching the current one and what the lookup hands back. A hit hands out
// a private copy of the stored result (nil for a stored failure) and answers
// true; the recognizer then succeeds only when it got a node. The tables are
// never changed here.
//
// A recognizer fills TLlamadaMemo with its arguments in the fixed layout of
// its kind below, for the lookup and for CrearFirmaMemo alike; bytes not
// named are compared plainly. Bytes the recognizer learns only by parsing
// (a consumed coordinator, the direct flag) are set when it stores.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"

namespace parlino {

// Byte layouts. Personales and Resumido hold the context nodes named.
namespace memo1 {  // noun phrase: Personales B, preceding context; Resumido C
inline constexpr int kCoordinar = 0;
inline constexpr int kConsumioCoordinador = 1;  // written on store
inline constexpr int kIndicador17 = 2;          // compared only with a node C
inline constexpr int kTipoDeClausula = 3;       // not compared
inline constexpr int kNivel = 4;                // not compared
}  // namespace memo1
namespace memo2 {  // pronoun phrase: Personales C, D, preceding context; Resumido B
inline constexpr int kCoordinar = 0;
inline constexpr int kConsumioCoordinador = 1;  // written on store
inline constexpr int kTipoDeClausula = 2;
inline constexpr int kIndicadorG = 3;
inline constexpr int kDerivado = 4;    // not compared
inline constexpr int kIndicadorC = 5;  // not compared
inline constexpr int kNivel = 6;       // not compared
inline constexpr int kDirecto = 7;     // the stored call's direct out-flag; written on store
}  // namespace memo2
namespace memo3 {  // prepositional phrase
inline constexpr int kCoordinacion1 = 0;
inline constexpr int kCoordinacion2 = 1;
inline constexpr int kTipoDeClausula = 2;
}  // namespace memo3
namespace memo4 {  // complement group: Copiado is the verb whose reading is kept
inline constexpr int kTipoDeClausula = 0;
inline constexpr int kSegundoTipo = 1;
}  // namespace memo4
namespace memo6 {  // clause complements: Copiado is the verb, which a re-examination may grow
inline constexpr int kTipoDeClausula = 0;
inline constexpr int kObjetosTomados = 8;  // objects with "a" the call counted; written on store
}  // namespace memo6
namespace memo8 {  // noun group
inline constexpr int kTipoDeClausula = 0;
// 1 when the stored recognition never read its clause type, so that its
// result holds for a call of any type; written on store.
inline constexpr int kTipoSinLeer = 8;
}  // namespace memo8
namespace memo10 {  // infinitive clause
inline constexpr int kTipoDeClausula = 0;
inline constexpr int kSegundoTipo = 1;
}  // namespace memo10

// The compare routines: the stored signature against the call at the
// position; `hayResultado` says whether the stored call found something
// (its context nodes are then compared leniently).
bool CoincideFirmaMemo1(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo2(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
// `resultado` is the stored phrase, whose continuation bytes relax the
// coordination flags.
bool CoincideFirmaMemo3(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        const TNodoEsp* resultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo4(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo5(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo6(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo7(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo8(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo9(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                        bool hayResultado, const TLlamadaMemo& llamada);
bool CoincideFirmaMemo10(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                         bool hayResultado, const TLlamadaMemo& llamada);

// The lookups. `resultado` is cleared first; on a hit it gets a copy of the
// stored result with its siblings, whose top nodes take `padre` as parent
// (kinds 3 and 4: none).
bool BuscarEnMemo1(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);
// The same lookup with no copy: `guardado` is the stored phrase with its
// siblings (nil for a stored failure), which the table owns and nothing
// changes while the table lasts.
bool ConsultarMemo1(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, const TNodoEsp*& guardado);
// Also the stored call's direct out-flag.
bool BuscarEnMemo2(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   uint8_t& directo);
bool BuscarEnMemo3(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp*& resultado);
// Also what the stored call kept of its verb (nil when none; the table
// owns it), the matching entry, and the conflict flag: a stored clause of
// type 1-4 that is not implicit answers a call of type 6, 8-11, 13 or 14 as
// found with no result.
bool BuscarEnMemo4(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp*& resultado, const TVerboDeMemo*& segundo,
                   const TEntradaMemo*& entrada, bool& conflicto);
bool BuscarEnMemo5(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);
// Also the copy's first pronoun-phrase child, how many objects the stored
// call counted, and what it left of its verb (nil when it kept none; the
// table owns it).
bool BuscarEnMemo6(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   TNodoEsp*& frasePronominal, uint8_t& objetosTomados,
                   const TVerboDeMemo*& verbo);
bool BuscarEnMemo7(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);
// Also the copy's person, gender, semantic type and subject field.
bool BuscarEnMemo8(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado,
                   uint8_t& persona, uint8_t& genero, uint8_t& tipoSemantico, int32_t& campo);
// The same lookup for a caller that only tests: `exito` says whether the
// stored call found a group, and the agreement is read off the stored group
// in place, with no copy to make and free.
bool ConsultarMemo8(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, bool& exito, uint8_t& persona, uint8_t& genero,
                    uint8_t& tipoSemantico, int32_t& campo);
bool BuscarEnMemo9(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                   const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);
bool BuscarEnMemo10(TRegGlobalEsp* estado, TColeccion* tabla, int32_t posicion,
                    const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado);

}  // namespace parlino
