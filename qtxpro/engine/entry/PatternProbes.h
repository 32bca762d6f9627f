// Adverb runs, coordination patterns and pattern probes: part of the engine entry and English
// analysis. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Class 1 to 11 of the English object pronoun at the word; 0 when it is none.
uint8_t ObtenerClasePronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion, int32_t& reflexive);

// Tests a pattern of category letters with one subcategory digit each on the words after the
// current one; on success returns true, the letters and the chosen senses (at most 7 senses) and
// stores the pattern length.
bool ProbarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                              int32_t digits, int32_t maxlength, int32_t pattern,
                              uint8_t* acepciones);

// Tests, for each letter i of the letters text, the category test on word p+1+i with that letter
// and the subcategory given by digit i ('0' = any);
bool ProbarPatronDeCategoriasDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, char* letras, int32_t digits,
                                   int32_t maxlength, int32_t pattern, uint8_t* acepciones);

// From the word after p, an optional run of adverbs joined by commas or copulative conjunctions
// (it stops at "neither", "not", "so" in the cases it tests), then a verb ('K') that agrees with
// mode d (0: the state's ConcordanciaEsperada, or 2 when SujetoPlural is ...
bool ReconocerSerieDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maxlength, int32_t pattern,
                               uint8_t* acepciones, int32_t& laterform);

// A run of verbs (with adverbs) joined by commas or conjunctions starts after the position.
bool ReconocerSerieDeVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            int32_t maxlength, int32_t pattern, uint8_t* acepciones);

// After p a noun (letter H), optional commas, conjunctions and adverbs, then a verb that agrees
// in mode m; writes the letter pattern ("H", ",", "B", "C", "CC", "K"), cut to n letters, and
// the senses; true when the verb is found.
bool ReconocerSustantivoYVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maxlength, int32_t pattern,
                               uint8_t* acepciones, int32_t& laterform);

}  // namespace parlino
