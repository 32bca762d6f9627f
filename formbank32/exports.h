// The C-linkage entry points of libformbank32.so, the conjugation library,
// which the program binds by name at run time. README.md gives the meaning
// of every code and option byte. Every entry point lets no exception out and
// reports nothing: an empty output means nothing was found.
//
// Conventions:
// - Texts are zero-terminated cp1252. A verb may also be passed as the
//   address of its TRegistroPalabra, whose headword comes first.
// - A forms table is 408 bytes: 8 zero-terminated texts of at most 50
//   characters, 51 bytes apart; text p is the form of person p (1 to 6), a
//   non-finite form is text 1 (and text 0), text 7 is empty. Null: not wanted.
// - An output text given with a capacity receives at most that many
//   characters and a zero (the buffer holds capacity + 1 bytes).
// - A de-conjugation block is 50 records: the library fills them from the
//   first and sets Posicion -1 in the one after the last it fills.
// - Lists the library hands out are released with the Terminar call named.
#pragma once

#include <cstdint>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "common/RutinasDeDiccionario.h"
#include "common/SearchOptions.h"

#define FORMBANK32_EXPORT __attribute__((visibility("default")))

extern "C" {

// The dictionary library's routines the library calls back have the types
// of common/RutinasDeDiccionario.h.

// Conjugates a Spanish verb or verb phrase (`verbo`, else `verboDeNuevo`) of
// conjugation class `clase` in `tiempo`: the six persons of a finite tense,
// or the infinitive (0), participle (20) or gerund (21) in text 1.
// `gerundio` and `participio` receive the gerund and participle as the
// conjugator shows them (acostándose). The option values are described in
// README.md; `femenizar` and `pluralizar` make an agreeing adjective and may
// be null.
FORMBANK32_EXPORT void DLLConjugar(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                   std::uint8_t clase, std::uint8_t tiempo, std::uint8_t rasgo7,
                                   std::uint8_t subcategoria, std::uint8_t reservado7,
                                   std::uint8_t genero, char* formas, std::uint8_t reservado10,
                                   std::uint8_t formal, std::uint8_t interrogativo,
                                   std::uint8_t negativo, std::uint8_t paraMostrar,
                                   std::uint8_t conOnes, std::uint8_t claseDeComplemento1,
                                   const char* verboDeNuevo, std::uint8_t atributo1,
                                   std::uint8_t atributo2, std::uint8_t atributo3,
                                   std::uint8_t atributo4, char* gerundio,
                                   std::int32_t capacidadGerundio, char* participio,
                                   std::int32_t capacidadParticipio, TFemenizar femenizar,
                                   TPluralizar pluralizar);

// The Spanish gerund and participle as the conjugator shows them.
FORMBANK32_EXPORT void DLLDemeGerundio(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                       std::uint8_t clase, char* salida, std::int32_t capacidad);
FORMBANK32_EXPORT void DLLDemeParticipio(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                         std::uint8_t clase, char* salida, std::int32_t capacidad);

// Conjugates an English verb or verb phrase in `tiempo` (the same codes).
// `rasgoIngles1` is the verb's irregular-verb code (0 regular), `rasgoIngles3`
// its doubling flag. The Spanish bytes and record are accepted and not used.
FORMBANK32_EXPORT void DLLConjugarIngles(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                         std::int32_t posicion, std::uint8_t tiempo,
                                         std::uint16_t rasgoIngles1, std::uint8_t rasgoIngles3,
                                         std::uint8_t subcategoriaEspanola, char* formas,
                                         std::uint8_t subcategoriaDeNuevo, const char* traduccion,
                                         std::uint8_t reservado11, std::uint8_t formal,
                                         std::uint8_t interrogativo, std::uint8_t negativo,
                                         std::uint8_t paraMostrar, char* gerundio,
                                         std::int32_t capacidadGerundio, char* participio,
                                         std::int32_t capacidadParticipio);

// The English gerund of a verb.
FORMBANK32_EXPORT void Gerundio(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                std::uint16_t rasgoIngles1, std::uint8_t rasgoIngles3, char* salida,
                                std::int32_t capacidad);

// One English form: `salida2` (256 bytes) receives the form of `persona` (1-6;
// 0 is the third) in `tiempo`, `salida1` (256 bytes) the same with its
// subject pronoun in front (finite tenses); `tablaDeTrabajo`, when not null,
// the whole forms table. The last four values are formal, interrogative,
// negative and a reserved 0.
FORMBANK32_EXPORT void DLLConjIng(parlino::TArchivosDiccionario* contexto, const char* verbo,
                                  std::uint8_t persona, std::uint8_t tiempo, std::uint16_t rasgoIngles1,
                                  std::int32_t posicion, std::uint8_t rasgoIngles3,
                                  std::uint8_t reservado8, char* salida1, char* salida2,
                                  char* tablaDeTrabajo, std::uint8_t byteDeTraduccion,
                                  const char* traduccion, std::uint8_t reservado14, char* trabajo1,
                                  std::int32_t capacidad1, char* trabajo2, std::int32_t capacidad2,
                                  std::uint8_t formal, std::uint8_t interrogativo,
                                  std::uint8_t negativo, std::uint8_t reservado22);

// The past participle and past of the irregular verb with that code
// (RasgoIngles1); both outputs 256 bytes. Empty for an unknown code.
FORMBANK32_EXPORT void DemeParticipioYPasado(parlino::TArchivosDiccionario* contexto,
                                             std::uint16_t codigo, char* participio, char* pasado);

// The base entries of an English word: the verb entries of the word itself
// (tense 0) and of the verbs it is a form of, with tense and person in
// Flexion. The five bytes receive the number of records, the first one's
// tense and person, 0, and the number of irregular forms met (the fourth and
// fifth may be one byte).
FORMBANK32_EXPORT void DLLDesconjugarIngles(parlino::TArchivosDiccionario* contexto, const char* palabra,
                                            parlino::TRegistroPalabra* registros, std::uint8_t* cuantos,
                                            std::uint8_t* primerTiempo, std::uint8_t* primeraPersona,
                                            std::uint8_t* reservado, std::uint8_t* irregulares,
                                            std::uint8_t agregadasPrimero, TBuscarPalabra buscarPalabra,
                                            TTerminarBusqueda terminarBusqueda,
                                            TLeerPosicion leerPosicion);

// The same for Spanish: tense, person and the two pronoun codes in Flexion.
// The six option bytes: enclitics, proclitics, pronominal headwords, missing
// written accents, user words first, first entry only.
FORMBANK32_EXPORT void DLLDesconjugarEspanol(parlino::TArchivosDiccionario* contexto, const char* palabra,
                                             parlino::TRegistroPalabra* registros, std::uint8_t encliticos,
                                             std::uint8_t procliticos, std::uint8_t pronominales,
                                             std::uint8_t sinTildes, std::uint8_t agregadasPrimero,
                                             std::uint8_t soloPrimero, TLeerPosicion leerPosicion,
                                             TBuscarPalabra buscarPalabra,
                                             TTerminarBusqueda terminarBusqueda);

// Whether de-conjugating the Spanish word is worth a try.
FORMBANK32_EXPORT bool DLLDebeProbarDesconjugar(parlino::TArchivosDiccionario* contexto,
                                                const char* palabra);

// Whether the tables list the Spanish infinitive (with or without "se")
// among the verbs whose conjugation class they give; its class in `clase`.
// Such a verb conjugates by name even when no dictionary entry holds it.
FORMBANK32_EXPORT bool DLLVerboDeLasTablas(parlino::TArchivosDiccionario* contexto,
                                           const char* infinitivo, std::uint8_t* clase);

// The English irregular verbs of the tables: records with the base in
// Palabra and the code in RasgoIngles1. The caller releases the list with
// DLLTerminarListaIrregularidadesIngles.
FORMBANK32_EXPORT parlino::TDLLList* DLLObtenerListaIrregularidadesIngles(
    parlino::TArchivosDiccionario* contexto);
FORMBANK32_EXPORT bool DLLTerminarListaIrregularidadesIngles(parlino::TDLLList** lista);

// The forms of the database's Spanish verbs that spell the word, one record
// each, the packed conjugation value in Posicion (DatosConjugacion.h) and the
// verb in Palabra. Never null; the caller releases it with
// DLLTerminarBuscarConjugacion.
FORMBANK32_EXPORT parlino::TDLLList* DLLBuscarConjugacion(parlino::TArchivosDiccionario* contexto,
                                                          const char* palabra);
FORMBANK32_EXPORT bool DLLTerminarBuscarConjugacion(parlino::TDLLList** lista);

// Unpacks a packed conjugation value.
FORMBANK32_EXPORT void DescompactarDatosConjugacion(std::int32_t valor, std::uint8_t* tiempo,
                                                    std::uint8_t* persona, std::uint8_t* clitico1,
                                                    std::uint8_t* clitico2, std::uint8_t* plural,
                                                    std::uint8_t* femenino, std::int32_t* posicion);

// Drops the de-conjugations, conjugations and analyses the library remembers
// and frees their memory; the tables stay read, later calls work the answers
// out again (the same answers).
FORMBANK32_EXPORT void OlvidarConjugacionesGuardadas();

}  // extern "C"
