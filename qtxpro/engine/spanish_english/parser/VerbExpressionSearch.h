// Verb expression search: which multi-word verb entries of the Spanish
// dictionary ("echar de menos", "darse cuenta de") fit the sentence from a
// verb on, recorded in the sentence state's candidate table, with a phrase
// cache that answers a repeated question of one parse without a dictionary
// search. Also the small queries on a reading's associated word positions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"

namespace parlino {

// The inputs of one search; they are also the phrase cache's key.
struct TBusquedaDeExpresionVerbal {
  int32_t Palabra = -1;
  int32_t Lectura = 0;
  int32_t Segunda = -1;       // where the fixed words are expected
  int32_t PalabraExtra = -1;  // the word the extra text stands for; -1 none
  int32_t LecturaExtra = 255;
  const char* TextoExtra = nullptr;  // one more word known to the caller; null none
  bool SoloEstaLectura = false;
  bool TextoDeVerbo = false;
  bool EtapaPronominal = false;
  uint8_t Clave = 0;  // only tells cache entries apart
};

// One cached candidate, owning its two texts.
struct TCandidataGuardada {
  TExpresionCandidataEsp Candidata;
  TCandidataGuardada* Siguiente = nullptr;
};

inline constexpr int32_t kTextoDeCache = 16;  // 15 characters and the terminator

struct TEntradaCacheDeFrases {
  int32_t Palabra = -1;
  int32_t IndiceFuente = -1;  // the word's original position when it was asked
  int32_t Lectura = 0;
  int32_t Segunda = -1;
  int32_t PalabraExtra = -1;
  uint8_t LecturaExtra = 255;
  std::array<char, kTextoDeCache> TextoExtra{};
  uint8_t SoloEstaLectura = 0;
  uint8_t TextoDeVerbo = 0;
  uint8_t EtapaPronominal = 0;
  uint8_t Clave = 0;
  TCandidataGuardada* Candidatas = nullptr;  // the last candidate first
};

struct TEslabonDeCache {
  TEntradaCacheDeFrases* Entrada = nullptr;
  TEslabonDeCache* Siguiente = nullptr;
};

// A verb the expression finder found nothing for, as the finder read it:
// the question, every field of the word's readings its tests read, and the
// searches it asked, in order. Kept with the phrase cache: it holds only
// while the searches it names are answered as they were.
struct TLecturaDeVerboSinExpresion {
  std::array<uint8_t, 16> Campos{};
  std::string Forma;
};

// One search of the finder: the reading, the "se" mark, and whether the
// cache's answer held no candidate at all.
struct TBusquedaSinExpresion {
  int32_t Lectura = 0;
  uint8_t Marca = 0;
  bool Vacia = false;
};

struct TVerboSinExpresion {
  int32_t Palabra = -1;
  int32_t Continuacion = -1;
  int32_t Fuente = -1;  // the word's original position
  std::array<uint8_t, 8> Pregunta{};
  std::vector<TLecturaDeVerboSinExpresion> Lecturas;
  std::vector<TBusquedaSinExpresion> Busquedas;
};

// What the state's phrase-cache slot holds: the searches answered in the
// parse (the newest first) and the finder's empty answers. Put aside and
// freed as one, so that nothing outlives the answers it rests on.
struct TCacheDeFrases {
  TEslabonDeCache* Cabeza = nullptr;
  std::vector<TVerboSinExpresion> VerbosSinExpresion;
};

// Fills the candidate table with the verb expressions that fit from the
// verb at `b.Palabra` on and answers the span of the best one (the words
// covered from the second position on; 0 none). Sets the state's expression
// continuation position when an expression was found (a span of 1 or more:
// the verb and one word or more) or the second position lies before the
// word. A failing lookup answers 0; nothing is raised.
int32_t BuscarExpresionesVerbalesEnPosicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            const TBusquedaDeExpresionVerbal& b);

// The expression-start flag of the word's first reading; true for a word
// that does not exist or has no readings.
bool PalabraPuedeIniciarExpresion(const TRegGlobalEsp* estado, int32_t palabra);

// Sixteen 255 bytes, then the low bytes of the reading's associated
// positions when word and reading exist.
void ObtenerPalabrasAsociadasDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                       std::array<uint8_t, 16>& salida);
// The position is among the reading's associated positions (before the
// first 255); false when word or reading does not exist.
bool LecturaTienePalabraAsociada(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 int32_t posicion);
// The reading's second associated position is the position. (Also called
// ExpresionContinuaEn.)
bool SegundaPalabraAsociadaEs(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                              int32_t posicion);
// The associated positions of the word's decisive reading (16 bytes, 255
// after the end).
void ObtenerPalabrasAsociadasDePalabra(const TRegGlobalEsp* estado, int32_t palabra,
                                       std::array<uint8_t, 16>& salida);

// The phrase cache.
bool EntradaCacheCoincide(const TEntradaCacheDeFrases& entrada, const TBusquedaDeExpresionVerbal& b,
                          int32_t indiceFuente);
// On a hit, restores the cached candidates into the table; true then.
// `cache` is the state's phrase-cache slot (a TCacheDeFrases or null).
bool BuscarEnCacheDeFrases(TRegGlobalEsp* estado, const void* cache, const TBusquedaDeExpresionVerbal& b);
// A new entry with the inputs and copies of the table's candidates; null
// when no memory is left.
TEntradaCacheDeFrases* CrearEntradaCacheDeFrases(TRegGlobalEsp* estado, const TBusquedaDeExpresionVerbal& b);
// Pushes the entry at the head of the cache in the slot, made when the slot
// is empty (the entry is the cache's from then on; on failure it is freed).
void AgregarACacheDeFrases(void*& cache, TEntradaCacheDeFrases* entrada);
// The cache in the slot, made when the slot is empty; null when no memory
// is left.
TCacheDeFrases* ObtenerCacheDeFrases(void*& cache);
// Frees every entry with its candidates and texts and clears the variable.
void LiberarCacheDeFrases(void*& cache);

}  // namespace parlino
