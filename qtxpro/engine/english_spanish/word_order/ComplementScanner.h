// Complement scanner: whether a complement (objects, prepositional objects,
// demonstratives and pronouns, lists of them) starts at a word and where its
// head is; and the split dictionary expressions ("turn ... off") the scan may
// join on its way. Commits nothing: the current word, the end of the assigned
// letters and the previous-word result are as they were on return.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether word c, which begins a dictionary expression split over the sentence, may take it
// here (`separatedBool`: its words stand apart).
bool AdmiteExpresionSeparada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, bool separatedBool);

// Scans the complement at `inicio`. True when found: `head` is its head (of the last item of a
// list) and, in list mode, `listhead` the head of the first item; false leaves head -1, split 0.
// `listhead` is -1 until an item is found. List mode follows commas and "and", and checks the
// head's verb reading; `keepyouitBool` takes "you"/"it" before a verb as objects;
// `acceptpluraltype3Bool` accepts a head of plural type 3; `retrypastverbBool` retries after a
// comma or "and", adverbs and a verb (split then 1). May join a split expression and settle the
// letter of a demonstrative.
bool BuscarComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& split,
                       int32_t& listhead, int32_t& head, bool retrypastverbBool,
                       bool acceptpluraltype3Bool, bool keepyouitBool, int32_t inicio,
                       bool listmodeBool);

// At the current word, applies its split expression of the kind (1, 2, or 255 either): reads the
// entry, rebuilds the senses and takes the one spanning most words; true applied.
bool ExpandirExpresionDividida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo);

// The same at the position, trying kinds 1 and 2; the current word and the end of the assigned
// letters are put back afterwards.
bool ExpandirExpresionEnPosicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion);

// An ordinal in figures, an adjective and a noun phrase from the position: true with the
// position on the phrase's end. With `commitBool` at the current word the words are committed;
// a refused commit gives false with `stopped` 1. (Also called AvanzarSobreAdjetivosAntepuestos,
// ExtenderGrupoAdjetival.)
bool ExtenderOrdinalesEnCifras(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& posicion, bool skipclausetestBool, bool commitBool,
                               int32_t& stopped);

// Extends the noun group ending at the position over following nouns; always true.
bool ExtenderSustantivosCompuestos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t& fin);

// Gives dictionary position of the expression linked to word i's first sense; -1 when none.
int32_t ObtenerEnlaceDeExpresion(TRegGlobalIng* estado, int32_t posicion, uint8_t& length,
                                 uint8_t& clase, uint8_t& plural, uint8_t& tipo);

// Steps back over the previous word and retries it as a split multiword unit; false with the
// state restored.
bool RetrocederPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo);

}  // namespace parlino
