// English verb-group forms: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Writes the English verb group of a verb node (subject pronoun or "there"/"one", modal and
// auxiliary words, the verb form through the conjugation library, negation, "to"/"not to" for
// infinitives) into the buffer;
void GenerarGrupoVerbalIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* nodoVerbo, uint8_t restrictionFlag, TTira& texto);

// / PonerSujetoPropioDeNodo (state, node, value): set the node's PersonaVerbo / SujetoPropio;
// nothing for nil
void PonerPersonaDeNodo(TNodoEsp* nodo, uint8_t personCode);

// Sets the node's PronombreSujeto; code 3 ("he") is stored as 7 ("she") when the
// masculine-author byte of the state is 0 and the subcategory of the node's reading
// (PrimeraPalabra, LecturaElegida) is not 6; nothing for nil
void PonerPronombreSujetoDeNodo(TRegGlobalEsp* estado, TNodoEsp* nodo, TRegGlobalEsp* estado2);

// Sets the node's SujetoPropio; nothing for nil.
void PonerSujetoPropioDeNodo(TNodoEsp* nodo, uint8_t indicador);

}  // namespace parlino
