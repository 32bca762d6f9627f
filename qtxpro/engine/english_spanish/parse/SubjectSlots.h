// The subject slots of the English parser, one per subject level (0 the
// main clause, 1 and 2 subordinate ones): the person and gender of the
// subject combined over coordinated subjects, and where it starts. With them,
// a few small queries over the committed letters and the clause stack.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Opens a clause level as if the current word were the position (when it is above 0), then puts
// the current word back.
void AbrirClausulaEnPosicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion);

// The last word before `limite` committed as 'A', also kept in PalabraAnterior; -1 none.
int32_t BuscarAdjetivoAnterior(TRegGlobalIng* estado, int32_t limite);

// Going back from the word before the position over committed adjectives, adverbs, and
// conjunctions or commas after an adjective: the word reached when it is above 0 and its chosen
// sense is "'s"; else -1.
int32_t BuscarGenitivoAnterior(TRegGlobalIng* estado, int32_t posicion);

// The first clause level (1 to the depth) that starts at or before the position and ends at or
// after it or is still open; -1 none.
int32_t BuscarClausulaDePosicion(TRegGlobalIng* estado, int32_t posicion);

// The adjectives waiting in the pending list take the adjective reading of their person set
// (with "bastante" carried over) and their placeholder's agreement; the list is emptied.
void ConcordarAdjetivosPendientes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t personas);

// Records one subject word (position -1: the subject the numbers and gender describe) into the
// slot: numero1 and numero2 (1 singular, 2 plural) for the two person values, the gender, the
// word and sense, the subject's end, and whether the word is in its object form.
void DeterminarPersonaYNumeroDelSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t ranura, int32_t numero1, uint8_t genero,
                                       int32_t numero2, int32_t posicion, int32_t acepcion,
                                       int32_t fin, int32_t formaObjeto);

// Person and gender of the slot (negative: slot 0) and its start: the last recorded values
// unless the subject of that level is a coordination, then the combined ones. A slot beyond 2
// reads as unset.
void ObtenerDatosDeSujeto(TRegGlobalIng* estado, uint8_t& persona, uint8_t& genero,
                          int32_t ranura, int32_t& inicio);

// Both copies of the current subject level's agreement (the verb's person, the person and the
// gender) take the values; nothing while the level lies outside the slots.
void PonerConcordanciaDelNivel(TRegGlobalIng* estado, uint8_t persona, uint8_t genero);

// From the position on, the first word committed as 'K' takes the gender on its chosen sense.
void PonerGeneroDeVerboSiguiente(TRegGlobalIng* estado, int32_t posicion, uint8_t genero);

// Whether the word after the position is to be read as the verb of a subject of the number
// (d when above 0; else 2 when the main subject is a coordination; else the base number c).
bool PuedeSerVerboTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t numero, int32_t numeroBase);

}  // namespace parlino
