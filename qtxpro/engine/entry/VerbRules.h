// Verb complement and subject rules: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The verb complement rules of the clause verb (this/that/which clauses, will, give, regret and
// others).
void AplicarReglasDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t conjugationclass);

// For an open verb word (letters K, M or L) finds a verb sense whose complement restriction fits
// the class; records it as the sense found. (Also called BuscarAcepcionVerbalConComplemento.)
bool BuscarAcepcionVerbalParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, int32_t withobject, int32_t tipo,
                                         int32_t tipo2);

// True when a equals b or either is 3.
bool CoincidenValoresOAmbos(int32_t posicion, int32_t posicion2);

// The verb rules' table of accepted pairs (type 255 accepts any).
bool EsClaseDeComplementoCompatible(TRegGlobalIng* estado, int32_t tipo, int32_t tipo2,
                                    int32_t role, int32_t rank);

// When the word at the position is an object pronoun, attaches it to the verb's sense as its
// clitic unless one is already attached; true when it is an object pronoun. (Also called
// UnirPronombreObjetoAVerbo.)
bool MarcarPronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                           int32_t role, int32_t verb, int32_t acepcion);

}  // namespace parlino
