// Hyphen and slash compounds: a word W, a dash or slash and the next word X
// read as one adjective (blue-eyed, three-legged, sugar-free, London-based,
// self-made) or as a pair of nouns (student/teacher). A rule that succeeds
// has filled W's sense list; the lexical analysis then merges the tokens.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What every compound rule is told of W and X.
struct TCompuesto {
  int32_t Indice = 0;          // W's working-token index
  uint8_t ComillaInicial = 0;  // W lost a leading quote
  uint8_t SignoA = 0;          // the sentence was closed with the mark "A"
  uint8_t Prefijo = 0;
  TColeccion* Lista = nullptr;  // W's sense list, filled on success
  const char* Primera = "";     // W
  const char* Segunda = "";     // X
};

// Adjective or number W + "-" + X ending in "d" (blue-eyed, three-legged).
// A second dash after X may be dropped from both token lists.
bool UnirNumeroCompuesto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                         const TCompuesto& c, TColeccion* fichas, TColeccion* fichasFuente);
// W "/" X, both nouns: W's noun senses followed by "/" and X's translation.
bool UnirPalabrasConBarra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          const TCompuesto& c);
// "home-", "self-", -born, -year, -friendly and other noun/adjective pairs.
bool UnirCompuestoConPrefijo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             const TCompuesto& c);
// -like, -proof, -free.
bool UnirCompuestoComparativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              const TCompuesto& c);
// X = "based".
bool UnirCompuestoBased(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                        const TCompuesto& c);
// The noun entries behind a participle-like text ending in "d" (eyed: eye,
// legged: leg, haired: hair); the caller frees the list.
TDLLList* BuscarSustantivosDeParticipio(TArchivosDiccionario* contexto, const char* texto,
                                        uint8_t agregadasPrimero);

}  // namespace parlino
