// Verb senses of verb groups: the entries a verb group returns become
// conjugated-verb senses (letter K) carrying the group's tense, person,
// negation and modal code; a past participle also becomes an adjective (or
// noun) whose Spanish text the conjugation library makes.
#pragma once

#include <cstdint>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the caller knows of the word and its group (TGrupoVerbal and the
// lexical analysis' per-word flags).
struct TOpcionesDeFlexion {
  const char* Texto = "";  // the word (or merged group) as written
  int32_t CodigoModal = 0;
  uint8_t Negado = 0;
  uint8_t NoSeparado = 0;
  uint8_t Absorbido = 0;
  uint8_t DatoDeGrupo = 0;
  uint8_t ContarPalabras = 0;  // store the headword's further words
  uint8_t Prefijo = 0;
  uint8_t AceptarPoder = 0;  // the sentence was closed with the mark "A"
  uint8_t EsPreposicion = 0;
  // When set, replaces every entry of the list.
  const TRegistroPalabra* EntradaFija = nullptr;
  // -1: each entry's first translation; else the Spanish record there.
  int32_t PosicionTraduccion = -1;
  uint8_t GrupoEnGerundio = 0;
  uint8_t ConPersona = 0;
  uint8_t GerundioComoSustantivo = 0;
  uint8_t ParticipioComoSustantivo = 0;
  uint8_t TipoMayusculas = 0;
  uint8_t EntreComillas = 0;
};

// Appends to `lista` the verb senses of `entradas`, one for each translation
// of each entry (and the participle and gerund readings they call for); true
// when a sense was added. An entry without a translation gives no sense and
// hides no other.
bool FlexionarTraduccion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                         TDLLList* entradas, TColeccion* lista, const TOpcionesDeFlexion& opciones);

// The verb takes a that-clause of feeling or saying (fear, regret, see ...).
bool EsVerboDeSentimientoODecir(const TRegistroPalabra& entrada);

}  // namespace parlino
