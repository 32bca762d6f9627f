// A second verb that shares the first one's subject after a comma or a conjunction (*he sings and
// dances*, *was seen and heard*), the words that may stand between the two, the imperative marks
// of a word's first sense and the small tests the rule group needs.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The words from the joining position + 1 up to the second verb: a letter and a sense index each,
// at most kMaxItemsCoordinados items and the terminator. The caller owns it.
inline constexpr int32_t kMaxItemsCoordinados = 7;
struct TPatronCoordinado {
  char Letras[kMaxItemsCoordinados + 1] = {};
  uint8_t Acepciones[kMaxItemsCoordinados + 1] = {};
  int32_t Largo() const;
  // Copies the items into a caller's letter and sense buffers of at least
  // kMaxItemsCoordinados + 1 entries each.
  void CopiarEn(char* letras, uint8_t* acepciones) const;
};

// A second verb after the joining position `juncion` that shares the subject of the first verb
// `primero` (*he sings and dances*, *sang and danced*, *was seen and heard*), with the words that
// may stand between ("so", "also", "not", "-self", "that", "please"). True when recognised; with
// `aplicar` the second verb takes the first one's tense, person, number and gender and becomes the
// clause verb. `movido` is 1 when the outer clause's verb stood in for the first verb; `accion` 1
// when a following expression word was opened as a verb, 2 when the second verb is or may be an
// imperative. `permitirThat` lets "that" stand between; `modoDeTiempo` lets a preterite second
// verb pull a compound first tense to the preterite.
bool AplicarReglasAlsoSelfPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t& movido, uint8_t permitirThat, TPatronCoordinado& patron,
                                 int32_t& accion, uint8_t aplicar, uint8_t modoDeTiempo,
                                 int32_t juncion, int32_t primero);

// The imperative-option flag of the word's first sense; 0 out of range.
int32_t HayOpcionImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Sets the imperative-option flag of the word's first sense; nothing out of range.
void PonerOpcionImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Gives the imperative mark of the word's first sense (the driver tests 1 and 3); 255 when the
// word has no sense.
int32_t ObtenerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Sets the imperative mark of the word's first sense (1 read as imperative; 2 and 3, the two
// answers of the syntax window's imperative choice, also set the imperative option).
void PonerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t tipo);

// Past the words committed as adverbs from the position, the first other word is committed as an
// adjective of participle form, or as a verb that reads as a past participle.
bool EsParticipioTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion);

// Word `palabra` after the first verb `verbo` reads better as a noun object of that verb than as a
// second verb (*... and buy apples*). With `registrar` the length of a verb expression found from
// `palabra` is recorded; `trasComa`: `palabra` follows a comma.
bool EsObjetoNominalDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verbo,
                             uint8_t registrar, uint8_t trasComa, int32_t palabra);

// Going back from `inicio` to `fin`, the first word committed as a comma; -1 when `inicio` < `fin`
// or when a word committed as a copulative conjunction comes first.
int32_t BuscarComaSinConjuncion(TRegGlobalIng* estado, int32_t inicio, int32_t fin);

// The adverb run from the word before the position (number `numero`) is the verb alone, and the
// word reads as no noun, adjective, conjunction, adverb, article, pronoun or preposition.
bool EsLecturaSoloVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         int32_t numero);

}  // namespace parlino
