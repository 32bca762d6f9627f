// What the Spanish side decides about the English words a verb will need:
// the subject pronoun of an unexpressed third-person subject (he, she, it)
// from what the predicate says, the object form of a pronoun, the
// auxiliaries of a tense, the kind of English verb group, and the order of
// two clitic persons.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// For a clause (kind 3), settles its verb's English subject pronoun (3, 7
// or 8) and in one case its first clitic code. (Also called
// FijarPronombreSujetoDeClausula.)
void ElegirPronombreSujetoPorPredicado(TRegGlobalEsp* estado, TNodoEsp* clausula);

// "I" -> "me", "he" -> "him", "she" -> "her", "we" -> "us", "they" ->
// "them"; any other text stays.
void PonerFormaObjetoDePronombre(std::string& texto);

// The reading's English verb is "be" (1) or a form beginning "be " (2, "be
// cold"); 0 otherwise. English asks with such a verb by inversion, as with
// "ser" and "estar", never with "do".
int FormaInglesaEsBe(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// The same test on an English text.
int TextoInglesEsBe(const char* ingles);

// The reading is "ser" or "estar" (alone or beginning its Spanish form) or
// its English is "be": the verbs English asks and negates by inversion.
bool EsSerOEstar(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);

// The auxiliary the verb's tense needs in English ("do", "is", "will" ...)
// and, for two tenses, a second one; both empty when none. "she" and "it"
// take the auxiliaries of "he" ("does it rain?", "is she tired?").
void ObtenerAuxiliaresIngleses(TRegGlobalEsp* estado, const TNodoEsp* verbo, std::string& primero,
                               std::string& segundo);

// Sets the node's CodigoVerbal and, for "ser" and "estar", its Oculto flag.
void ClasificarGrupoVerbalIngles(TRegGlobalEsp* estado, TNodoEsp* verbo);

// From the node's first adjective word: gender 2 (feminine) or 1 and type 3
// when its restriction admits a person, else gender 1 and type 1; both 0
// without one. (Also called ObtenerRasgosDeAdjetivoDeFrase.)
void ObtenerGeneroYTipoDeAdjetivo(TRegGlobalEsp* estado, TNodoEsp* nodo, uint8_t& genero,
                                  int32_t& tipoSemantico);

// Splits first * 20 + second into the order the two persons are rendered:
// a third person first, else by comparison with the verb's person.
void SepararPersonasDeCliticos(const TNodoEsp* nodoVerbo, int32_t par, uint8_t& primera,
                               uint8_t& segunda);

}  // namespace parlino
