// Which sense of a word the translation uses once the clause around it is known: "be" as "ser"
// or "estar", a verb sense that fits its subject, a multiword reading instead of the single word,
// a sense with a wanted attribute; and the run of adverbs before a gerund.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The open word's chosen sense has translation attribute 2 = value, or it switches to a sense of
// the same span and letter that has it.
bool AjustarAtributo2DePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t palabra, char letra, int32_t valor);

bool BuscarExpresionCandidataPorPosicion(TRegGlobalIng* estado, int32_t dictionaryPosition,
                                         int32_t& number);

// Switches an open, unpinned "be" at the position to its "ser" sense (adjective class above 1 with
// a test on the next word) or its "estar" sense (a preterite then reads as imperfect), copying
// tense, person, gender, construction code, number and person mode to the new sense, and pins the
// word. Always 0.
int32_t ElegirSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t adjectiveClass);

// A predicate adjective committed right after the clause's copula decides ser
// or estar by its subcategory (1 estar); after a noun subject no other rule
// reaches the copula. Nothing happens for any other word or a pinned copula.
void ElegirSerOEstarTrasAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t adjetivo);

// The adjective class that decides ser or estar for a predicate adjective of subcategory
// `subcategoria`: a state adjective that is also a participle ("closed") with its agent after
// it ("by John") is the passive and reads as the participle's 11 ("fue cerrada por John");
// otherwise the subcategory itself.
int32_t ClaseDePredicadoParaSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t adjetivo, int32_t subcategoria);

// The verb at p is "be" with "it" or "that" before it, or with a personal subject and word c an
// adjective of subcategory 1.
bool EsBeConAdjetivoDePersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                              int32_t palabra2);

// After adverbs from c - 1, an imperative reading: end is its position.
bool HayImperativoTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t& fin);

// The word at the place is an assigned pronoun that is not possessive.
bool EsPronombreNoPosesivo(TRegGlobalIng* estado, int32_t posicion, uint8_t flagUseOutputSlots);

// A verb reading that fits the person and the subject's semantic type, or a linking verb before
// an adjective phrase.
bool EsVerboParaSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                       int32_t transitivityKind, int32_t palabra, int32_t subjectWord);

// Adverbs (with commas and conjunctions) after the position up to a gerund reading in the
// clause's verb range; pattern and senses as in.
bool ReconocerAdverbiosAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t palabra, int32_t limit, char* letras,
                                    uint8_t* acepciones);

// An open word not read literally, with PermitirExpresiones set, is switched from its first
// single-word sense to its longest non-verb multiword sense; true when done.
bool UnirExpresionDePalabraAbierta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t palabra);

}  // namespace parlino
