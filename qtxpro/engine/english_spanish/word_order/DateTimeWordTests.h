// Word tests the English rules use around dates, times and counted expressions ("May 5", "two
// o'clock", "five times to see it"), the noun class the noun-phrase rules read off a subcategory,
// the verb sense of a causative, and the clause and expression marks of a sense.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// False when reading the word as noun or pronoun would break an adjective + times + to + verb
// construction.
bool AdmiteLecturaAnteTimes(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            char letra);

// The first sense's English form is a month name, whatever its category ("May" too).
bool EsNombreDeMes(TRegGlobalIng* estado, int32_t palabra);

// The first sense's English form is a weekday name.
bool EsNombreDeDia(TRegGlobalIng* estado, int32_t palabra);

// A count of time units starts at the word: a figure or number word, "a", "an", "several" or
// "many" before a time noun (subcategory 2, plural type 3: "ten years", "a week"), or such a
// noun in the plural alone ("years"). Records the senses it tested, as the category test does.
bool EsTramoDeTiempo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// The pending sense of "for" at `palabra` becomes its "durante" sense when a stretch of time
// follows it ("for ten years": "durante diez años", never the purpose "para").
void ElegirDuranteAnteTramoDeTiempo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t palabra);

// A word before the current one, still open for a verb and committed as 'K' or 'M', takes its
// causative verb sense (subcategory 2, English class 1, plural type 0, as many further words as
// the chosen sense); true when there was one.
bool ElegirAcepcionVerbalDeCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion);

// The noun class of a sense for the noun-phrase rules: subcategory 1 -> 3, 2 -> 2, 3 -> 1, 4 and 5
// -> 0, 6 to 8 -> 4, "company" and "group" 5; 255 otherwise and out of range.
int32_t ObtenerClaseDeSustantivo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The imperative mark of word i's first sense is nonzero (also when the word has no senses), or
// every sense of the word is a verb.
bool EsPalabraVerbal(TRegGlobalIng* estado, int32_t palabra);

// Set / get MarcaDeClausula (get: 0 out of range).
int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The mark the verb-expression rule leaves on a verb whose dictionary expression it applied
// (0 out of range). (Also called ObtenerMarcaExpresionAcepcion.)
int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                              int32_t acepcion);
void PonerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                         int32_t valor);

// Sets the byte of the sense that records whether the state was in a closed subordinate clause.
void PonerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t valor);

// The English form ends with "o'clock". (Also called EsHoraEnPunto.)
bool TerminaEnOClock(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
