// A verb read as its past-participle adjective (*a broken window* -> "una
// ventana rota"), and the verb expressions kept only when one of their
// candidates fits the subject's semantic class.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The first candidate verb expression (1..count) of the length whose complement restriction
// accepts the class type (0 or 5: any) and whose translation subcategory is at most 7; the roles
// tried are 2 alone while Sensitivity is below 3, else 1 then 2. `indice` gets its number and
// `indicador` is cleared at each role. (Also called BuscarExpresionCandidataPorLongitud.)
bool BuscarCandidataPorLongitud(TRegGlobalIng* estado, int32_t length, int32_t& indice,
                                uint8_t& indicador, int32_t classtype);

// Reads the verb at the position as its participle adjective: applies the expression matched for
// it (ExpresionCandidataElegida), conjugates the Spanish translation as a past participle and
// gives the word the letter A. With `keeptense` only the expression is applied and the letter
// set; a sense before the verb's old one keeps its text. When the conjugation library answers no
// participle the word is left as it was. `splitfinal` splits a final Spanish preposition off the
// translation first. `applied` is 1 when the expression applied. Always -1.
int32_t ConvertirVerboEnAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t keeptense, int32_t& applied,
                                 int32_t splitfinal);

// For the verb right before the current word: measures its verb expression and keeps its length
// less one in ValorExpresionDeSujeto only when a candidate of that length fits the subject,
// re-reading the subject noun with a sense of the class the candidate asks for when the dictionary
// offers one. Otherwise the words the search joined are split again.
void MedirExpresionDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, uint8_t& indicador);

}  // namespace parlino
