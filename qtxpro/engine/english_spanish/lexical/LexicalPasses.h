// Passes over the finished per-word sense lists of the English lexical
// analysis that look at neighbouring words: "dollar" after a "$" figure, verb
// particles moved back behind their verb, all-capitals senses first,
// proper names settled, the tokens a multiword sense covers, and "estar".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void InsertarDolarTrasCifra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
void AdelantarParticulasVerbales(TRegGlobalIng* estado);
void OrdenarAcepcionesEnMayusculas(TRegGlobalIng* estado);
void ResolverNombresPropios(TRegGlobalIng* estado);
void MarcarPalabrasCubiertas(TRegGlobalIng* estado);
void CorregirFormaDeEstar(TRegGlobalIng* estado);

}  // namespace parlino
