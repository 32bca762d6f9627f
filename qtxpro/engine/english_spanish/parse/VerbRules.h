// The verb rules of the English parser: the choice of a verb's sense from
// what surrounds it, and the small tests they share on complement classes,
// subject types and object pronouns.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Chooses the sense of the verb at the position from its complement and subject
// (conjugation class 255: worked out here).
void AplicarReglasDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t claseDeConjugacion);

// For a verb still open for 'K', 'M' or 'L': the first verb sense that takes the complement kind
// and whose complement type fits (withObject: as a transitive verb) goes to AcepcionEncontrada.
// A decided verb answers whether its chosen sense accepts a subject of the type.
bool BuscarAcepcionVerbalParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, int32_t conObjeto, int32_t tipo,
                                         int32_t clase);

// a equals b, or either is 3 (both).
bool CoincidenValoresOAmbos(int32_t a, int32_t b);

// Whether a complement of the kind fits the type a verb sense asks for in the role (1 or 2); a
// sense of rank 2 takes no role-1 complement.
bool EsClaseDeComplementoCompatible(TRegGlobalIng* estado, int32_t tipo, int32_t clase,
                                    int32_t papel, int32_t rango);

// When the word is an object pronoun, its class becomes the verb sense's complement class of the
// role unless one is set; true when it is an object pronoun.
bool MarcarPronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                           int32_t papel, int32_t verbo, int32_t acepcion);

// Whether the noun has another reading whose semantic type the verb accepts; AcepcionEncontrada
// then holds that reading.
bool ReinterpretarSujetoParaVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t verbo, int32_t nombre, int32_t modo, int32_t clase);

// Whether the verb accepts every subject word back from the start to the restart point.
bool VerboAdmiteSujetosPrevios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t verbo, int32_t inicio, int32_t modo, int32_t clase);

}  // namespace parlino
