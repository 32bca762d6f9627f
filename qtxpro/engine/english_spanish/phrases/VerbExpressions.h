// Verb expressions: which dictionary expressions ("take care of", "make up
// one's mind", "pride oneself on") start at a verb and go on at a given word.
// Every matching entry becomes a candidate of the sentence state; the rules
// read and prune the candidates (CandidateVerbExpressions.h) and apply the
// one they settle on (ApplyVerbExpression.h).
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The expressions that start at the verb at word v and go on at word c
// (usually v + 1; further on when an object stands between, "make it up").
// Every match is recorded as a candidate; the answer is the largest
// candidate length in words, the verb counted (0 none, 1 counts as none).
// Words switched to a multiword reading while walking are split again,
// except those inside the expression found.
int32_t BuscarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t posicion2);

// Word p, right after the clause verb and not searched from it yet, is an adverb
// (no adjective, noun or preposition) through which one of the verb's expressions goes
// on ("is yet to"): such a word belongs to the expression, as a preposition there does
// ("is about to"). The search records its candidates as every search does.
bool AdverbioDeExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t p);

// Word p, right after the clause verb and not searched from it yet, can be a
// noun through which one of the verb's expressions goes on ("takes place",
// "took part in"): the expression's object, not the verb's. The search records
// its candidates as every search does.
bool SustantivoDeExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t p);

// What a search records for one matching entry; the translation subcategory
// and number and, when `TextoEspanol` is left empty, the Spanish text come
// from the entry's first translation.
struct TDatosDeCandidata {
  int32_t AcepcionVerbal = 0;
  int32_t PosicionDeEntrada = 0;
  int32_t Longitud = 0;
  uint8_t RestriccionDeComplemento = 0;
  uint8_t Indicadores = 0;  // flag k from bit k - 1
  uint8_t Atributo1 = 0;
  uint8_t Atributo2 = 0;
  uint8_t Rango = 0;
  uint8_t TipoDeConstruccion = 0;
  const char* TextoIngles = "";
  const char* TextoEspanol = nullptr;  // null: the first translation's headword
};

// Records one candidate; false (nothing recorded) when the list is full, the
// entry has no first translation or a candidate of that entry exists.
bool RegistrarExpresionCandidata(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 const TDatosDeCandidata& datos);

// Drops the candidates whose translation needs a third person (subcategory
// 3 or 10) when the verb at v has another known person.
void FiltrarExpresionesPorPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t v);

// Splits every verb-expression join recorded after position `limit` and
// marks its entry; with -1 it also clears their count and the working
// expression length. (Also called DeshacerExpresionesAplicadas.)
void DeshacerUnionesDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t limit);

// Switches word c from its longest multiword reading back to its single-word
// reading, so that the words it absorbed stand alone again; true when done.
bool SepararExpresionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t cantidad);

// The reverse: word c goes from its single-word reading to its longest
// multiword reading, absorbing the words that reading covers; false when
// there was nothing to switch (a word already joined stays as it is).
bool UnirExpresionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t cantidad);

// The text is the headword, or its start up to a word boundary ("take care"
// of "take care of", not of "take cares"; "one" of "one's").
bool EsPrefijoDeExpresion(const char* texto, const char* entrada);

// Word c may be joined to its multiword reading: not a "to" that begins a
// split infinitive ("to" + adverbs + present verb).
bool PuedeUnirsePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c);

}  // namespace parlino
