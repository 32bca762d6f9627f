// Spanish verb-group inflection: the Spanish text of a verb sense, conjugated
// in the tense and person the rules recorded, with the auxiliaries that
// English modals, compound tenses, the progressive and the passive need, the
// prefix, and the object pronouns before the verb or joined to it.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Conjugates the verb through the conjugation library and stores the form of
// the person (1..6; a non-finite form is person 1) into `salida`.
void ConjugarVerboEnTira(TArchivosDiccionario* contexto, const char* verbo, uint8_t clase,
                         uint8_t tiempo, uint8_t persona, uint8_t atributo1, uint8_t atributo2,
                         uint8_t atributo3, uint8_t atributo4, TTira& salida);

// The number of senses of the word whose category letter is the letter; 0 out of range.
int32_t ContarAcepcionesDeCategoria(TRegGlobalIng* estado, int32_t posicion, char letra);

// The translation of the sense begins with a verb ending in "se".
bool EsVerboPronominal(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);

// Empties `salida` and writes the Spanish verb group of sense `acepcion` of
// the word; `formal` 1 gives usted forms. (Also called ConstruirTextoVerboEspanol.)
void FlexionarGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t acepcion, TTira& salida, uint8_t formal);

// Inserts the prefix before the main verb of the group: after "no", a
// proclitic and a form of haber.
void InsertarPrefijoEnGrupoVerbal(std::string& grupo, const std::string& prefijo);

// The object pronouns of the verb at `posicion` from the two pronoun codes
// (1 yo .. 11 ustedes; 0 none): the clitics before the verb and the phrase
// that doubles an indirect object (" a él").
void ComponerPronombresDeComplemento(TRegGlobalIng* estado, int32_t posicion, uint8_t codigo1,
                                     uint8_t formal, std::string& duplicado, std::string& segundo,
                                     std::string& primero, uint8_t reflexivo, uint8_t codigo2);

// Appends `verbo` to `destino` with the reflexive pronoun of a pronominal
// verb adapted to the person, and a verb + adjective translation agreeing.
void AgregarInfinitivoConReflexivo(std::string& destino, const std::string& verbo, uint8_t persona,
                                   uint8_t categoria, uint8_t acento, uint8_t forzar,
                                   uint8_t tiempo, uint8_t atributo2, uint8_t genero);

// Joins the pronouns to the verb form `forma` (a conjugated text of the
// translation), at its first word when the translation has several.
void UnirEncliticosATraduccion(const std::string& traduccion, uint8_t acento, std::string& forma,
                               const std::string& pronombre1, const std::string& pronombre2);

}  // namespace parlino
