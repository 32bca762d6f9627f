// English lexical analysis driver: walks the working token list of a
// sentence, merges tokens that form one lexical unit and gives every word its
// senses. Only what the engine entry calls is declared so far; it answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Fills `lecturas` (the new LecturasPorPalabra) and, from it, `acepciones`
// (AcepcionesPorPalabra); the two token lists are kept parallel. `signoA`:
// the caller passed "A" as the closing mark. `ajustarPorNivel` is the state's
// AjustarPorNivelDeUso; `numeroDeAutor` is byte 1 of the author options.
void AnalizarLexicoIngles(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          TColeccion* fichasDeTrabajo, uint8_t signoA,
                          uint8_t primeraPalabraEsPropia, uint8_t ajustarPorNivel,
                          TColeccion*& acepciones, TColeccion*& lecturas, TColeccion* fichasFuente,
                          uint8_t sensibilidad, uint8_t numeroDeAutor);

}  // namespace parlino
