// Spanish verb-group inflection: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Conjugates a Spanish verb given by its infinitive through the conjugation library and writes
// the form of the given person into the buffer. (Also called ConjugarVerboEspanol.)
void ConjugarVerboEnTira(TArchivosDiccionario* contexto, int32_t verb, int32_t clase,
                         uint8_t tiempo, uint8_t persona, int32_t attribute1, int32_t attribute2,
                         int32_t attribute3, int32_t attribute4, int32_t& valor);

// The number of senses of the word whose category letter is the letter; 0 out of range.
int32_t ContarAcepcionesDeCategoria(TRegGlobalIng* estado, int32_t posicion, char letra);

// The translation of the sense begins with a verb ending in "se".
bool EsVerboPronominal(TRegGlobalIng* estado, int32_t posicion, int32_t senseindex);

// Clears the buffer and writes the Spanish text of the verb sense, conjugated by its tense and
// person (or the invariable adjective or participle form of the sense). (Also called
// ConstruirTextoVerboEspanol.)
void FlexionarGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t senseindex, int32_t output, int32_t formal);

}  // namespace parlino
