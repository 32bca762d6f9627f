// Sense accessors: the rules read and change one field of sense j of word i
// through these. Each checks both indexes: outside the sentence or the word's
// senses a getter answers the fixed value its comment gives in brackets and
// a setter changes nothing. "First sense" routines keep word-level data on
// sense 0 and need the word to have a sense. Beside them the small list
// operations of the sentence state that go with them.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Verb-form code; the word's TiempoForzado wins when it is not 255, for any
// sense index of a word in the sentence [0].
int32_t ObtenerTiempoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The verb-form code kept by the sense's snapshot [0].
int32_t ObtenerTiempoVerbalGuardadoAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                            int32_t acepcion);
// The same, -1 when the word or the sense is not in the sentence.
int32_t ObtenerTiempoGuardadoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The verb sense was built from an -ing form [0].
int32_t EsGerundioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Semantic type of the clause subject kept on a verb sense, 1 to 7 [0].
int32_t ObtenerTipoDeSujetoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Subject field of the English entry, 0 none [0].
int32_t ObtenerCampoTematicoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Dictionary position of the translation: -1 none, -113 not from the
// dictionary [-1].
int32_t ObtenerPosicionTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The bracket or quote opening / closing around the word [blank].
int32_t ObtenerSignoAperturaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
int32_t ObtenerSignoCierreAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
int32_t ObtenerSubcategoriaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);  // [255]
// 1 inside an enclosure, 2 first word after an opening in a special case [0].
int32_t ObtenerMarcaEncierroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
int32_t ObtenerMarcaDeVerboAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);  // [0]
// A noun used as modifier of the next noun [0].
int32_t ObtenerMarcaAdjuntoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The construction code is not 0 [false].
bool TieneCodigoDeConstruccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The extra-information bytes 1 to 4 of the translation's entry [0].
int32_t ObtenerAtributo1TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);
int32_t ObtenerAtributo2TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);
int32_t ObtenerAtributo3TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);
int32_t ObtenerAtributo4TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);
// The extra-information bytes 1 and 2 of the English entry [0].
int32_t ObtenerAtributo1InglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
int32_t ObtenerAtributo2InglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Flag k (1 to 8) of the translation's entry is 1 [false].
bool TieneAtributoIndexadoTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                             int32_t acepcion, int32_t indice);
// The English form is "less", "more" or "a lot", or flag k (1 to 8) of the
// English entry is 1 [false].
bool TieneAtributoIndexadoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                         int32_t indice);
// Usage rank; smaller is preferred [2].
int32_t ObtenerRangoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The rank of the sense by its subcategory, which the noun subcategories
// order from things (1) to persons and groups (8, 9): the subcategory itself
// [255].
inline int32_t ObtenerRangoDeSubcategoria(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t acepcion) {
  return ObtenerSubcategoriaAcepcion(estado, palabra, acepcion);
}
// How a dictionary expression goes on from the sense's English entry: 0 none,
// 1 sequential search, 2 binary search, 3 binary search with flag [0].
int32_t ObtenerContinuacionDeExpresionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                               int32_t acepcion);
// The expression-length byte of the sense [0].
int32_t ObtenerLongitudExpresionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// 1 masculine, 2 feminine, 3 none, 4 both [255].
int32_t ObtenerGeneroTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The saved person: the saved person-and-mode byte divided by 4 [255].
int32_t ObtenerPersonaGuardadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
int32_t ObtenerPersonaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);  // [255]
// The verb feature carried with person and gender in the subject slots [255].
int32_t ObtenerRasgoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The byte that travels with the translation number when a translation moves
// to another word [0].
int32_t ObtenerAtributoTrasladableAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);
// Nonzero on a verb that may take a reflexive object [0].
int32_t ObtenerIndicadorReflexivoAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t acepcion);
// Set on a causative verb whose object is its own subject ("I made myself
// heard") [0].
int32_t ObtenerMarcaObjetoReflexivoAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                            int32_t acepcion);
void PonerMarcaObjetoReflexivoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                       int32_t valor);
// On a clause verb, the number (1, 2) of a Spanish subject noun whose number
// differs from its English word ("people", "gente"): the verb form follows
// it [0 none].
int32_t ObtenerNumeroDeSujetoEspanolAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                             int32_t acepcion);
void PonerNumeroDeSujetoEspanolAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                        int32_t valor);
// Word i and its sense j exist.
bool ExisteAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Copy the whole translation / saved translation into the buffer, which
// grows as needed; the buffer is left as it was out of range.
void ObtenerTextoTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                    TTira& texto);
void ObtenerTraduccionGuardadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                       TTira& texto);

// First-sense getters [0, except as noted].
uint8_t EsPronominalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
int32_t ObtenerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
int32_t ObtenerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
int32_t ObtenerMarcaDeCliticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
// The word's first sense keeps its translation as it stands: a sense a rule
// made without a dictionary entry, whose text no rule may cut.
int32_t ObtenerMarcaTraduccionFijaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
// The HAVE choice with its two companion bytes in the outs [255, outs
// untouched].
int32_t ObtenerOpcionTenerPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t& companero1, int32_t& companero2);

// Setters.
void PonerTipoDeSujetoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               int32_t valor);
void PonerMarcaDeVerboAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               int32_t valor);
void PonerMarcaAdjuntoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               int32_t valor);
void PonerAtributoTrasladableAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                      int32_t valor);
void PonerPronominalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
void PonerOpcionProgresivoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
void PonerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
void PonerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
void PonerMarcaDeCliticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Cuts a final " de" (any case) from a translation longer than three
// characters.
void QuitarDeFinalTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Word p is in the pending-gerund list (false while it is empty or blocked).
bool EsGerundioPendiente(TRegGlobalIng* estado, int32_t palabra);
// Gives the chosen sense of every word of the pending-gerund list the gerund
// code 21 and empties the list, also when it was blocked.
void MarcarGerundiosPendientes(TRegGlobalIng* estado);
// Adds the word to the gerunds waiting for their clause; a full table keeps what it has.
void AgregarGerundioPendiente(TRegGlobalIng* estado, int32_t palabra);

// Keep / bring back the candidate verb expressions and their four counters,
// around a trial that may add candidates.
void GuardarExpresionesCandidatas(TRegGlobalIng* estado);
void RestaurarExpresionesCandidatas(TRegGlobalIng* estado);

// Stores the value into the target and answers the result.
template <typename T, typename R>
R AsignarYDevolver(T valor, T& destino, R resultado) {
  destino = valor;
  return resultado;
}

}  // namespace parlino
