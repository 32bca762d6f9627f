// Sense gathering: a word or multi-word expression is looked up, the entries
// that do not fit where the text stands are thrown away, and the rest become
// the word's senses. An expression that fits nowhere is shortened by its last
// word and tried again; an expression rejected here can leave a link on the
// word's first sense for the parse to rebuild it.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The caller's knowledge of the word and of what follows the expression
// (ReconocerExpresionVerbal reports the latter).
struct TOpcionesDeDiccionario {
  // Handed on to the sense builder (its Texto, PrimeraPalabra, Forzar and
  // positions are set here).
  TOpcionesDeAcepciones Acepciones;
  uint8_t InicioDeOracion = 0;
  uint8_t CruzaGuion = 0;         // the expression was joined over a dash
  uint8_t VariasExpresiones = 0;  // several expressions matched: retry shorter
  uint8_t SigueY = 0;
  uint8_t SigueO = 0;
  uint8_t SiguePreposicion = 0;
  uint8_t SigueFuncional = 0;
  uint8_t SigueFin = 0;
  uint8_t SiguePosesivo = 0;
  uint8_t SiguePalabra = 0;
  uint8_t SoloVerbos = 0;
};

// Adds to `lista` the senses that the dictionary entries of `texto` give at
// this place of the sentence (the per-word lists of the state so far are the
// words before it); true when senses were added. When retrying, `texto` is
// shortened in place.
bool AgregarAcepcionesDeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    const TOpcionesDeDiccionario& opciones, TColeccion* lista,
                                    TTira& texto, uint8_t& usoNombrePropio);

// The list has a sense of that category (and subcategory, unless 255).
bool TieneAcepcionDeCategoria(const TColeccion* lista, char letra, uint8_t sub);

// On the first sense of `lista`: the expression at `posicion` of `palabras`
// words, part of speech and kind, which the parse may rebuild.
void EnlazarExpresion(TColeccion* lista, int32_t posicion, uint8_t palabras, uint8_t parte,
                      uint8_t plural, uint8_t clase);

}  // namespace parlino
