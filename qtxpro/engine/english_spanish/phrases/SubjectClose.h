// Closing a noun phrase as the clause's subject by the verb that follows it:
// which noun of the phrase the verb agrees with ("were"/"are" plural, "was"
// singular, the verb's person otherwise), the commit of the subject, and the
// agreement left open when no noun fits.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The pending number, agreement number and gender come from the head's sense; the partitive
// rules run on it, and the subject's person and number are set when a noun may stand there.
void TomarValoresDelNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t nucleo,
                           int32_t acepcion);

// The person class the verb at the position asks of its subject: the verb's person 1..6; for a
// past form "were"/"are" give 4, "was" 3, any other the required number + 2 (7 without one); a
// subject number of 3 gives 7 (any head agrees). `acepcion` the verb's sense (-1: the chosen one).
int32_t ClaseDePersonaDelVerbo(TRegGlobalIng* estado, int32_t verbo, int32_t acepcion = -1);

// Answers 0 not applicable, 1 head left to the caller, 2 closed (or left open), 3 a commit
// failed. `modo` 1 for the end refinement and the coordination test, 0 for the predicate steps;
// `ranuraVerbo` the verb position (-1: the phrase end), `limiteDeNucleo` the last word a head may
// be (-1: the word before the verb).
int32_t CerrarSujetoPorConcordancia(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t modo, int32_t largoDePatron, int32_t& ranuraVerbo,
                                    int32_t& limiteDeNucleo, int32_t clase,
                                    std::span<uint8_t> acepciones, std::span<char> patron,
                                    uint8_t persona, int32_t posicion);

// Commits the words from the subject slot's start to `fin` as the clause's subject: 0 done, 1 a
// commit failed, 2 refused (a quantity level before the slot, or a word that is neither a noun
// nor "'s").
int32_t ConfirmarSujetoNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& fin,
                               uint8_t persona, int32_t ranura, uint8_t retroceder);

// Fills the computed phrase number; 1 when the verb lies beyond the current word + offset.
int32_t CalcularNumeroDeFrase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t desplazamiento);

// 1 when the phrase's number agrees with the person class.
int32_t NumeroDeFraseConcuerdaConVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t limiteDeNucleo, uint8_t orden, int32_t clase);

// No head, or a coordination pending: 0 go on, 1 restored to checkpoint 1 with the agreement
// open, 2 give up.
int32_t DejarConcordanciaAbierta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t& nucleo);

// The number of the verb after a coordinated phrase: 0 not applicable, 1 accepted, 2 refused.
int32_t ComprobarNumeroDelVerboTrasFrase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         uint8_t& bandera, int32_t finDeFrase, int32_t cuenta,
                                         int32_t modo);

}  // namespace parlino
