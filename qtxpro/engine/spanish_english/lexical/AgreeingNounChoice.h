// Choosing, among a word's noun (or adjective) readings, the one that agrees
// with what precedes it and fits the verb it goes with ("banco" a bench or a
// bank, "pero" a conjunction or a pear tree). Like the category tests, the
// answers leave the chosen index in the state's LecturaSeleccionada (255:
// none).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether the word at the position can be read with the letter ('H' or 'A')
// in agreement with the required number and gender (0: not required), and
// which reading fits best. A given restriction or subject field (non-zero)
// ranks the candidates; otherwise, with a verb node, `tipo` says how the
// noun relates to it (1 its subject, 2 its object, 3 no verb test, 4 the
// verb's first classification byte restricts) and `personaEvitada` 0 in kind
// 2 disfavours person readings. `indicador` lets the verb test ask for a
// multi-word verb reading. A word unknown to the dictionary agrees with
// anything in a second pass.
bool HaySustCompatibleNumGen(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t posicion, char letra, int32_t numeroRequerido,
                             uint8_t generoRequerido, uint8_t restriccion, uint8_t campoTematico,
                             TNodoEsp* nodo, uint8_t indicador, uint8_t tipo, uint8_t personaEvitada,
                             uint8_t valorDePaso);

// A noun reading of the word that the verb node accepts as its object (255
// selected when none).
bool BuscarLecturaCompatibleConNodo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    int32_t posicion, uint8_t valorDePaso, uint8_t indicador,
                                    TNodoEsp* nodo);

// A noun of subcategory 5, 7, 8 or 9 (the classes that name persons).
bool EsNombreDeClasePersonal(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The reading's Spanish form is "tener" or "contratar".
bool EsTenerOContratar(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Whether candidate reading `candidata` should replace the current choice
// `actual` (255: none yet) under the restriction and subject field.
bool PreferirLecturaPorAjuste(const TRegGlobalEsp* estado, int32_t palabra, int32_t candidata,
                              int32_t actual, uint8_t restriccion, int32_t campoTematico,
                              uint8_t tipo, uint8_t personaEvitada);

// Whether the verb node accepts a one-word noun node made of the reading:
// as its subject (kind 1) or as its object (kind 2); other kinds false.
bool NodoAceptaLecturaNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* nodo, uint8_t tipo, int32_t palabra, int32_t lectura,
                              uint8_t indicador, uint8_t valorDePaso);

}  // namespace parlino
