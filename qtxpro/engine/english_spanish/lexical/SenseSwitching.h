// Changing the sense of a word already committed: a later rule learns that
// another sense of the same category and span fits better, and the switch
// carries over to it what the parse has established on the old sense. Only
// words before the current one that were still open after the lexical
// analysis, and never the pinned word, are switched.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when the open, unpinned word has the subcategory in its chosen sense, or after it
// switches the chosen sense to a sense of the same category and span that has it; false
// otherwise.
bool AjustarSubcategoriaDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, int32_t subcategoria);

// Switches the open word to a sense of its category whose class byte has the value; no result.
void AjustarSubclaseDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t valor);

// For an open word before the current one (not the pinned word), switches to a sense of the same
// span with the given translation attribute and low-subcategory class. (Also called
// ElegirAcepcionPorAtributo.)
void AjustarVerboPorModoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion, int32_t transitive, uint8_t modo);

// Gives true and the sense chosen when the word is open and the sense spans as many further
// words as the chosen one. (Also called CambiarAcepcionMismoAlcance.)
bool CambiarAcepcionDeIgualAlcance(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, int32_t acepcion);

// Makes the sense the word's chosen sense; for a word assigned 'K' it first copies the old
// sense's tense, person, number, subject type and complement classes to it.
void CambiarAcepcionElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            int32_t acepcion, int32_t keeptense);

// Keeps or chooses a verb sense of the position that accepts the complement kind.
bool ElegirAcepcionDeVerboParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, int32_t transitive, int32_t keep,
                                          int32_t tipo);

// A verb sense filed under a subject field ("leave" read "salir de", under the field of places)
// is taken only with an object of that field: switches the open verb at `posicion` to such a
// sense, of the same span and tense, when the noun at `objeto` belongs to its field. True when it
// switched. The other sense choosers never switch into such a sense nor out of it.
bool ElegirAcepcionPorCampoDelObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion, int32_t objeto);

// Pins the word and makes the sense whose Spanish text equals the text its chosen sense; nothing
// when none matches.
void FijarAcepcionPorTraduccion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, const char* texto);

// Sets complement class 1 or 2 of the sense to the kind, passes it to the linked word and sets
// the object-pronoun mark for kinds 1 and 2.
void PonerClaseDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t acepcion, int32_t role, int32_t tipo,
                             int32_t pronountype, int32_t mapkinds);

// Whether a verb sense of tense `nuevo` (saved tense `guardadoNuevo`) may take over the tense
// `anterior` of the sense it replaces.
bool SonTiemposCompatibles(int32_t anterior, int32_t nuevo, int32_t guardadoNuevo);

// Sets the third complement class of one sense; nothing out of range.
void PonerTercerComplementoAcepcion(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion,
                                    uint8_t valor);

}  // namespace parlino
