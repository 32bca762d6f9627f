// The small questions the clause rules ask about a verb reading (a present
// base form, a finite form, an imperative, a past participle), the search for
// the verb that agrees with a subject, the definite article written after a
// preposition, and a few one-field sense operations. The tests commit
// nothing; most record the sense they chose in AcepcionEncontrada.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Word p can be a verb in the infinitive, present or present perfect, its
// saved person is not 3, it has no construction code and person mode 0;
// "be" only as infinitive or present perfect. Records the sense found.
bool EsVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);
// The same on sense j without a category test: the saved person must be 0
// and "be" only the infinitive.
bool EsAcepcionVerboEnPresente(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The same on the saved verb-form code.
bool EsAcepcionVerboEnPresenteGuardado(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Mode 0 accepts every form but a "was" whose subject is neither first nor
// third person; the other modes only the finite forms (mode 2 checks "was"
// against the subjects of levels 0 and 1).
bool EsTiempoFinito(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, uint8_t modo);
// Word p can be an imperative.
bool PuedeSerImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);
// The verb at the end of an adverb run after "that" can be a finite verb there (a tense from
// present to the compound ones; no infinitive, participle or gerund) and is no participle read
// as an adjective, so "that" heads a clause ("that often happens") and is no degree word
// ("not that tired"). Records the sense found.
bool AdmiteFraseTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion);
// Before the que-clause rule reads the main verb's subcategory and attributes: a chosen sense
// that is no verb reading gives way to the verb reading the category test finds.
void ComprobarFormaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verbo);
// Sense j of word p can be read as a past participle; an irregular past
// that differs from the participle only as the participle itself and with
// mode 2 or more.
bool PuedeSerParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t acepcion, uint8_t modo);
// From v, skips what may stand between a subject and its verb and tests the
// verb for agreement with the number (0 the clause's own, 1, 2, 3 either).
bool BuscarVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t numero);

// Appends the definite article for person 3 or 6 and the gender (0 neuter,
// 1, 2) to the text; "a" and "de" contract with "el".
void AgregarArticuloDefinido(uint8_t persona, uint8_t genero, TTira& texto);
// Removes the reflexive "se" of the translation's verb.
void QuitarSeReflexivo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The translation has more than one word.
bool EsTraduccionDeVariasPalabras(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The number-free mark of a noun [0].
int32_t ObtenerMarcaNumeroLibreAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The English compound the sense was built from (0 none) [255].
int32_t ObtenerTipoDeCompuestoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The first source token the chosen sense of the word covers (sense 0 when
// none is chosen).
int32_t ObtenerPrimerTokenOriginal(TRegGlobalIng* estado, int32_t palabra);
// Set the person / verb feature of the sense; 7 is stored as 3.
void PonerPersonaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                          uint8_t persona);
void PonerRasgoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              uint8_t valor);
// A verb sense of word p whose translation is a pronominal verb becomes the
// found sense (on a fixed word, only its preselected sense).
bool BuscarAcepcionVerboPronominal(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
