// What stands after a verb or a noun without being a noun phrase: an
// adjective phrase (kind 11: qualifying adjectives and participles with
// their degree adverbs, coordinated, and a comparison "más/menos ... que" +
// noun group) and a predicative list (kind 12: adverbs or adjectives as in
// "habla clara y lentamente", "es alto, fuerte y rápido", each optionally
// followed by "como" + noun phrase).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeFraseAdjetival {
  // The person the adjectives' written number must fit (see
  // EsNumeroCompatible); 0 any.
  uint8_t Persona = 0;
  // With a verb node: an adjective that a determinerless noun group follows
  // still counts when the word after it agrees as a finite verb with that
  // node (the noun group was a subject of its own).
  TNodoEsp* Verbo = nullptr;
  bool ComprobarVerbo = false;
  // The adjective before a determinerless noun group is not tested against
  // it: the caller wants the adjective alone.
  bool Parada = false;
  int32_t Nivel = 0;
};

// The adjective phrase (kind 11) at the position; true with it.
bool ReconocerFraseAdjetivalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t posicion, const TArgumentosDeFraseAdjetival& argumentos,
                                     TNodoEsp*& nodo);

struct TArgumentosDeListaDePredicativos {
  // The clause's verb: with "ser" its subject's person bounds the
  // adjectives' number; a word right after its continuation preposition is
  // no member.
  TNodoEsp* Verbo = nullptr;
  int32_t Nivel = 0;
  // A word whose noun reading is more common than the member reading ends
  // the list.
  bool CompararNivel = false;
  bool AdjetivosPermitidos = false;
};

// The predicative list (kind 12) at the position; true with it. (Also
// called ReconocerFraseAdverbial.)
bool ReconocerListaDePredicativos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, const TArgumentosDeListaDePredicativos& argumentos,
                                  TNodoEsp*& nodo);

// The word can be an adverb of manner (a manner adverb between a subject
// and its verb is skipped by the verb search).
bool PuedeSerAdverbioDeModo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion);

// The reading's written number fits the person: 0 and 10 take any number,
// 1-3 a singular or unmarked form, 4 and above a plural or unmarked one.
bool EsNumeroCompatible(const TRegGlobalEsp* estado, int32_t posicion, uint8_t persona, uint8_t lectura);

}  // namespace parlino
