// Clause complement step, "have"/"'s" before a participle, verb sense from the dictionary: part of
// the English clause and complement rules.
#pragma once

#include <cstdint>
#include <functional>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives word p a verb sense built from sense j and the English verb entry at the dictionary
// position (or, when that is no verb, the last verb entry of the headword `texto`), with the entry's
// first translation; `wordCount` words, `expression` the byte after the span, `searchFlag` the
// user-words choice of the lookup. The new sense's index, or -1 (nothing added) when the position,
// the word or a translation is missing.
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t palabra, int32_t acepcion,
                                              int32_t dictionaryPosition, TTira& texto,
                                              uint8_t wordCount, uint8_t expression,
                                              uint8_t searchFlag);

// The rules the clause complement step asks, reached through this table so that a test can
// script their answers.
struct TReglasDeComplementoDeClausula {
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*)> ObtenerAccionDeComplementoVerbal;
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*, uint8_t)> AnalizarVerboCausativo;
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t&)>
      TraducirGetBecomeKeep;
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*, char*, int32_t, int32_t, uint8_t*)>
      CerrarClausulaCondicional;
};

// The table with the engine's own routines.
const TReglasDeComplementoDeClausula& ReglasRealesDeComplementoDeClausula();

// The clause complement step at the current word: the verb's complement action (1 to 14, the
// driver's codes), the get/become/keep + adjective rules, a that-clause after a verb that takes
// one (2); 0 when nothing was decided.
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      const TReglasDeComplementoDeClausula& reglas);

// True when a subject starts at the current word and its verb still lacks its object.
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "'s" or "has" at p before the participle at l (-1 none) reads "haber" (no participle), "tener"
// (got + object, or a participle of another kind; the state's tener flag is set) or "ser".
void ElegirHaberTenerOSer(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t havePositionP, int32_t participlePosition);

// After the position, a run of adverbs (commas and copulative conjunctions between them) that
// ends in a past participle ("'s already been", "has not yet finished"). The pattern holds C, CC,
// "," and B items and ends in K for the participle, one sense per letter; both buffers may be
// null and, when given, need room for kMaxLetrasDePatronDeSondeo letters and the terminator.
// ValorAdverbiosYParticipio gets the item count cut to `maximo` (the participle stands at
// `posicion` + that count), or 0 when there is no participle; then the pattern is emptied.
bool ReconocerAdverbiosYParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, uint8_t* acepciones, char* patron,
                                   int32_t maximo);

}  // namespace parlino
