// Look-ahead recognizers of the English parser: what a stretch of words
// after a position can be (adverbs joined by commas or conjunctions, then an
// agreeing verb; a noun, adverbs and its verb; a given row of letters) without
// committing anything. Each builds a pattern of category letters with the
// sense of each word, which the caller hands to the commit operations. Also
// the classifier of English object pronouns.
//
// Pattern buffers: the letters are written zero-terminated and the senses one
// byte per letter; at most kMaxLetrasDePatronDeSondeo letters are written, so
// the caller's buffers need that many bytes (plus the terminator).
// ValorAdverbiosYParticipio holds the length written (0 after a failure).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

inline constexpr int32_t kMaxLetrasDePatronDeSondeo = 7;

// Class 1 to 11 of the English object pronoun at the word ("me" 1, "you" 2, "him" 3, "us" 4,
// "yourselves" 5, "them" 6, "her" 7, "it" 8, "to him" 10, "to them" 11; "it" and "them" after a
// feminine antecedent 7 and 9); 0 when it is none. A reflexive form sets `reflexivo` to 1.
uint8_t ObtenerClasePronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion, int32_t& reflexivo);

// The words after the current one can be read one by one with the letters and with the
// subcategories of the digits ('0' any).
bool ProbarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              const char* letras, const char* digitos, int32_t maximo,
                              char* patron, uint8_t* acepciones);

// The same after the given position.
bool ProbarPatronDeCategoriasDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, const char* letras, const char* digitos,
                                   int32_t maximo, char* patron, uint8_t* acepciones);

// After the position, a run of adverbs (joined by commas or conjunctions) and then a verb that
// agrees with the number (0 the subject's, 1 singular, 2 plural, 3 either). `formaPosterior` is 1
// when only a verb reading of a later tense agreed.
bool ReconocerSerieDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maximo, char* patron,
                               uint8_t* acepciones, int32_t& formaPosterior);

// "bought bread, milk and water": after a committed noun and the joining word at `union_` (a
// comma, or a copulative or disjunctive conjunction), word v, which can be a noun and has nothing
// of its own after it (the sentence ends, or a comma or a conjunction follows that does not go on
// with a word read only as a verb, or a form of "be" follows), is the list's next
// member, not a verb that shares the clause's subject. A past or participle reading is the verb
// ("opened the door and left"). A word that names a thing (concrete noun, animal) is listed at
// once; one that may name an activity ("ate lunch and rest") only once the list runs ("A, B and
// C", "A, B, ..."). Leaves the found sense as it was.
bool EsMiembroDeListaDeNombres(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t union_, int32_t v);

// From the position itself, adverbs joined by commas or conjunctions and then a present-tense
// verb (EsVerboEnPresente: base form or present perfect, not a third-person singular form) of
// either number: "to always say", "who often come". The pattern ends with that verb's sense.
bool ReconocerAdverbiosYVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t inicio, char* patron, uint8_t* acepciones);

// After the position, an optional "but" or "so", adverbs, then an imperative.
bool ReconocerSerieDeVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            int32_t maximo, char* patron, uint8_t* acepciones);

// The verb that ReconocerSerieDeAdverbios / ReconocerSustantivoYVerbo find after the position
// (at most `maximo` letters): its position, or -1.
int32_t BuscarVerboTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t numero, int32_t maximo);
int32_t BuscarVerboTrasSustantivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, int32_t numero, int32_t maximo);

// "need go", "need not go": a run of adverbs after the verb at the position (or after a "not"
// there) ends on a present base form. The pattern-length field is left as it was.
bool SigueFormaBaseTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion);

// After the position, a noun, adverbs, then a verb that agrees with the noun.
bool ReconocerSustantivoYVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maximo, char* patron,
                               uint8_t* acepciones, int32_t& formaPosterior);

}  // namespace parlino
