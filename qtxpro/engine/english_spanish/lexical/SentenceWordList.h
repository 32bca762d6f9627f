// The two steps that end the English lexical analysis: hiding the readings of
// a word whose usage level is worse than that of a competing category, and
// turning the per-word readings into the word list that the parser walks
// (quoted passages marked, bracketed and dash-enclosed passages moved after
// the main sentence, multiword readings absorbing the words they span).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Per word (except right after a word with an article reading): the
// readings of the worse of two competing categories (verb, noun, adjective)
// and the rare adverb readings are hidden by adding 20 to their category and
// part of speech.
void AjustarCategoriasPorNivel(TRegGlobalIng* estado);

// Builds the state's AcepcionesPorPalabra (a new list whose entries are the
// per-word lists of `lecturas` themselves) and the group and segment
// fields. The two token lists and `lecturas` stay parallel.
void ConstruirListaDePalabras(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              TColeccion* fichasDeTrabajo, TColeccion* fichasFuente,
                              TColeccion* lecturas, TColeccion*& acepciones, uint8_t patron);

// The most words among the single-word readings of a word's list (a reading
// "o'clock" or "can't" counts its words): how far a multiword reading of an
// earlier word reaches over it.
int32_t PalabrasDeLecturaSimple(const TColeccion* lista);

}  // namespace parlino
