// The category test, asked before every English rule acts on a word: can
// word p be read as a part of speech, and with which sense. Beside it the
// word tests that look for particular English words.
#pragma once

#include <cstdint>
#include <span>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Can word p be read with the letter (A adjective, B conjunction, C adverb,
// D interjection, F pronoun, G preposition, H noun, I article, K verb; L a
// past participle and M a gerund, tested as K; ',' a comma reading; N a
// sign, also every position outside the sentence) and subcategory (0 any)?
// On true AcepcionEncontrada holds the chosen sense. Every call counts one
// query; the 20001st since the last commit raises ExcepcionDeCiclado.
bool PuedeSerCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                       char letra, uint8_t subcategoria);

// The same on the sense's subject field (255 any) instead of its
// subcategory; counts no query.
bool PuedeSerCategoriaConCampoTematico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion, char letra, uint8_t campoTematico);

// The English form of the sense equals the text ignoring case (a literal
// with an apostrophe also matches the typographic ones); "be" also matches
// "'s". False out of range.
bool EsTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                           const char* texto);

// The word can be an adverb and the sense found is the text.
bool PuedeSerAdverbioConTexto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, const char* texto);

// The English form is "still", "even", "only" or "just" (any category).
bool EsAdverbioStillEvenOnlyJust(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The word's source token is the text (ignoring case and apostrophe forms).
bool EsTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, const char* texto);

// The source token is "is" or "was" (kind 1), "are" or "were" (kind 2).
bool EsTokenFormaDeBe(TRegGlobalIng* estado, int32_t palabra, int32_t tipo);

// AdmiteNombreSinTraduccion of the word's first sense; 1 outside the
// sentence or without senses.
uint8_t AdmiteNombreSinTraduccionPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// One byte per committed word (as many as LetrasAsignadas holds, at most the
// span's size): 1 for a word committed as a common noun, 0 for every other.
void MarcarSustantivosComunes(TRegGlobalIng* estado, std::span<uint8_t> marcas);

}  // namespace parlino
