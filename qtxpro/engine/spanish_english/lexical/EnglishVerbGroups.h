// The English verb group of a Spanish verb node, as the English output
// writes it: subject pronoun or "to", the modal or periphrastic auxiliaries
// that stand for "poder" and "deber", the English verb in the tense of the
// Spanish reading, negation, object and reflexive pronouns for the clitics,
// the possessive for "one's" and the "Let's" of a first-person-plural
// imperative; and the setters the transfer uses on a verb node's subject.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Writes the verb group into the buffer, which stays empty when the node's
// word or reading does not exist. `restriccion` turns clitic objects that
// the verb's complement restriction does not admit as persons into "it".
// A verb-group code above 50 on the node drops a leading "be " of the
// English form for this call; the node keeps its code.
void GenerarGrupoVerbalIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* nodoVerbo, bool restriccion, TTira& texto);

// Inserts an object pronoun into a verb group: after its main verb word
// (past the subject, auxiliaries and negation) when the verb's particle may
// follow it, else after the group.
void ColocarObjetoEnGrupoVerbal(TArchivosDiccionario* contexto, std::string& texto,
                                const std::string& objeto, bool colocacion, bool perfecto,
                                uint8_t particula, bool negada, uint8_t tiempo, bool enSitio,
                                uint8_t subcategoria, std::size_t desplazamiento);

// Whether an object may stand between the verb and its particle.
bool PuedeSepararParticula(TArchivosDiccionario* contexto, const std::string& texto,
                           uint8_t particula, uint8_t subcategoria);

// Replaces the first "one's" by the possessive of the person (1-6; for 3 by
// the subject's gender and semantic type); other persons leave the text.
void SustituirOnes(std::string& texto, uint8_t persona, uint8_t genero, uint8_t tipoSemantico);

// The transfer's setters of a verb node; nothing for no node.
void PonerPersonaDeNodo(TNodoEsp* nodo, uint8_t persona);
// Code 3 ("he") is stored as 7 ("she") unless the author is masculine or the
// node's reading has subcategory 6.
void PonerPronombreSujetoDeNodo(TRegGlobalEsp* estado, TNodoEsp* nodo, uint8_t codigo);
void PonerSujetoPropioDeNodo(TNodoEsp* nodo, uint8_t indicador);
// 1 for no node.
uint8_t TieneSujetoPropioNodo(const TNodoEsp* nodo);

}  // namespace parlino
