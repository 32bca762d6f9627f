// Coordinated continuation: what continues a clause after a copulative
// conjunction or a comma (an infinitive of the same construction, a clause
// whose subject or clitic refers back, an elliptical clause), and the clitic
// antecedent tests the openers and relative clauses share.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True with the clause (or infinitive clause) that continues `anterior` at
// the position after the coordinator; it carries in its verb's side lists
// copies of what it shares with the first clause. False and nil otherwise.
bool ReconocerContinuacionCoordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t posicion, int32_t nivel, TNodoEsp* anterior,
                                     TNodoEsp* arbol, TNodoEsp*& resultado);

// The phrase can be what the verb's 3rd-person clitic stands for: clitic
// code (the first, or the second of a reflexive verb that is not
// pronominal), person and number, gender, and the verb's restriction on
// the phrase's semantic type. (Also called ConcuerdaCliticoConNodo.)
bool AntecedenteDeCliticoEsCompatible(TRegGlobalEsp* estado, TNodoEsp* verbo, const TNodoEsp* frase);
// When compatible: a copy of the phrase becomes the verb's clitic
// antecedent (`ContextoVerbal`) and the clitic code follows its semantic type.
bool PonerAntecedenteDeClitico(TRegGlobalEsp* estado, TNodoEsp* verbo, const TNodoEsp* frase);
// The same where the clitic sits on another verb (the infinitive that
// carries it): its code and restriction are read and adjusted there, while
// the copy goes to `verbo`.
bool AntecedenteDeCliticoDeOtroVerboEsCompatible(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* otro,
                                                 const TNodoEsp* frase);
bool PonerAntecedenteDeCliticoDeOtroVerbo(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* otro,
                                          const TNodoEsp* frase);

// A 3rd-person clitic of the new verb that stands for the previous verb's
// subject: with compatible restriction codes, the singular case chooses the
// English pronoun ("it", "she", "he") for both verbs.
bool ConcordarCliticoConVerbo(TRegGlobalEsp* estado, TNodoEsp* anterior, TNodoEsp* nuevo);

// Equal genders (0 counting as 1) and compatible semantic types.
bool ConcuerdanGeneroYTipo(const TNodoEsp* a, const TNodoEsp* b);

}  // namespace parlino
