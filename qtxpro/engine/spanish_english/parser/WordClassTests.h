// Word-class tests of the parser: small category tests (each selects the
// reading it accepts, so that a literal comparison right after it looks at
// that reading), literal tests on the selected reading, and the agreement
// helpers of the noun-phrase recognizers.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {

// The bit of a category letter ('A' to 'Z') in a set of letters.
constexpr uint32_t LetraDeCategoria(char letra) { return 1u << (letra - 'A'); }
// The category letters a category test of the word can answer yes to, or
// change anything for: the letter the word was decided as and those of its
// readings ('N' alone where the word has no readings). A test of any other
// letter ('L' and 'M' ask 'J') answers no and leaves the state as it was.
uint32_t LetrasPosiblesDePalabra(const TRegGlobalEsp* estado, int32_t palabra);
// Whether a category test of the letter ('A' to 'Z') at the word can answer
// yes or change anything: these tests are asked at nearly every word, mostly
// of words with no reading of the letter, where they need not be run. The
// letter's bit of LetrasPosiblesDePalabra, read inline up to the first
// reading that has it.
inline bool PalabraPuedeTenerLetra(const TRegGlobalEsp* estado, int32_t palabra, char letra) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr) return letra == 'N';
  if (estado->LetraElegida[palabra] == letra) return true;
  if (lecturas->Items == nullptr) return false;
  const int parte = letra - 'A';
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const auto* l = static_cast<const TLecturaEsp*>(lecturas->Items[k]);
    if (l != nullptr && l->ParteDeOracion == parte) return true;
  }
  return false;
}
// A category test asking the word for a verb of the tense ('J', tense
// `tiempo` exactly) can answer yes or change anything: the word was decided
// as a verb, or one of its verb readings has the tense or a form the
// context test weighs first (one that starts with "u", as "unir" does).
// Otherwise such a test answers no and leaves the state as it was.
bool PuedeResponderTiempoVerbal(const TRegGlobalEsp* estado, int32_t palabra, uint8_t tiempo);
// The same for an infinitive (tense 0).
inline bool PuedeResponderInfinitivo(const TRegGlobalEsp* estado, int32_t palabra) {
  return PuedeResponderTiempoVerbal(estado, palabra, 0);
}

// Adjective of subcategory 2 to 7 (demonstrative, quantity, possessive,
// undetermined, cardinal, number adjective).
bool PuedeSerAdjetivoDeterminativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t palabra);
// The same without the possessives (subcategory 4).
bool PuedeSerAdjetivoDeterminativoNoPosesivo(TArchivosDiccionario* contexto,
                                             TRegGlobalEsp* estado, int32_t palabra);
// Adjective of subcategory 1, else of subcategory 10 to 11.
bool PuedeSerAdjetivoCalificativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t palabra);
// Adjective of subcategory 8 to 9.
bool PuedeSerAdjetivoCalificativoConSer(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t palabra);
// Adverb of subcategory 8, else an adverb whose record attribute is 1.
bool PuedeSerAdverbioDeGrado(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t palabra);

// "ningún" 1, "ninguna" 2; 0 otherwise (also without an adjective reading).
int32_t ClasificarNingunAdjetivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra);
// "nadie" 1, "ninguno" 2, "ninguna" 3; 0 otherwise.
int32_t ClasificarNadiePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra);
bool EsNunca(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra);
// "al menos", "a lo más", "a lo sumo", "cuando más", "cuando menos",
// "cuando mucho".
bool EsLocucionDeLimite(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra);
// "aproximadamente", "casi", "alrededor de".
bool EsAdverbioDeAproximacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t palabra);

// The reading's record attribute is 1, its subcategory 5, 6 or 8, or it is
// "además", "incluso", "inclusive" or "hasta". (Also called
// EsAdverbioDePosicionLibre.)
bool EsAdverbioDeInclusion(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// A plural (singular) number needs person 6 (3) when a person is given; two
// genders given must be equal.
bool ConcuerdaConNumeroYGenero(uint8_t persona, uint8_t genero, uint8_t numero,
                               uint8_t generoDePalabra);
// Fills an unset number and gender; always true.
bool CompletarNumeroYGenero(uint8_t& numero, uint8_t& genero, uint8_t numeroDado,
                            uint8_t generoDado);

// A qualifying adjective follows, after degree adverbs (and runs of them
// joined by "y" or commas).
bool SigueAdjetivoCalificativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               int32_t palabra);

}  // namespace parlino
