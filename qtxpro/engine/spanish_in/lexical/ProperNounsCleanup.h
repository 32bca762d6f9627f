// Proper nouns, numbers and reading clean-up of the Spanish lexical pass.
// Only what the lexical pass calls is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether the word at token `indice` also gets a proper-noun reading.
void TratarNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t indice,
                        bool oracionEnTitulo, const char* textoDePalabra, TColeccion* lecturas);

// The sentence-wide clean-up after the word loop, in the pass's order.
void QuitarInterjeccionesNoAisladas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void MoverVerbosTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void AjustarLecturasDeNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void UnirNombresPropiosEspanoles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void TratarNumeroConMultiplicador(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void TratarPorcentajesYMillones(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

}  // namespace parlino
