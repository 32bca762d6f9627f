// Complement scanner: part of the Spanish word order, agreement and further English rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Whether word c, linked to a dictionary expression of that kind split over the sentence, may
// take it.
bool AdmiteExpresionSeparada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, bool separatedBool);

// Scans the complement at the start; head positions through the out arguments (-1 none).
bool BuscarComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& split,
                       int32_t& listhead, int32_t& head, bool retrypastverbBool,
                       bool acceptpluraltype3Bool, bool keepyouitBool, int32_t inicio,
                       bool listmodeBool);

// The word at the cursor is linked to a dictionary expression of the given kind (the callers ask
// 1 and 2): reads the entry, rebuilds the senses and takes the one spanning most words with
// agreeing marks; true applied.
bool ExpandirExpresionDividida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo);

// From the position, passes adjectives whose sense carries the attributive mark (a flag byte of
// the sense) while the next word is one too; the last of them must carry the mark; (Also called
// AvanzarSobreAdjetivosAntepuestos.)
bool ExtenderOrdinalesEnCifras(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& posicion, bool skipclausetestBool, bool commitBool,
                               int32_t& stopped);

// Extends the noun group ending at the position over following nouns.
bool ExtenderSustantivosCompuestos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t& fin);

// Gives dictionary position of the expression linked to word i's first sense; -1 when none.
int32_t ObtenerEnlaceDeExpresion(TRegGlobalIng* estado, int32_t posicion, uint8_t& length,
                                 uint8_t& clase, uint8_t& plural, uint8_t& tipo);

// Steps back over the previous word and retries it as a split multiword unit; false with the
// state restored.
bool RetrocederPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo);

}  // namespace parlino
