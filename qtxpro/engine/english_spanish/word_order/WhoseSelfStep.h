// The words right after a clause's verb: commas and adverbs, "whose" + noun, reflexive adverbs
// (himself, themselves), possessive pronouns, adjective phrases, the verb's complement action
// and a comma followed by a further verb run. The clause drivers and the noun-phrase rule tree
// run the same decisions; each gets its own action codes.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Pattern buffers the callers hand in: letters and one sense per letter, eight bytes each. The
// adverb-run recognizers write into them; nothing is written past them.
inline constexpr int32_t kBytesDePatronWhoseSelf = 8;

// The clause drivers' step (codes 0 to 17; 1 a commit was refused or the analysis restarted).
// Mode 1 starts at the comma followed by a verb run.
int32_t AnalizarWhoseSelf(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                          char* letras, uint8_t* acepciones);

// The noun-phrase rule tree's step (codes 0 to 23; 9 a commit was refused or the analysis
// restarted). `claseVerbal` receives the second extra-information byte of the main verb's English
// entry (0 without a main verb); `q` set keeps the final participle case from answering 4.
int32_t AnalizarThenThereWhose(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               char* letras, uint8_t* acepciones, int32_t& claseVerbal,
                               int32_t q);

// Commits the degree words, adjectives, commas and conjunctions from the current word up to
// `last` ("so" is written "tan"); with `openclause` a clause of adjective kind opens after them.
// 1 when a commit was refused. (Also called ConfirmarFraseDeGrado.)
int32_t ConsumirModificadoresHasta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t last, int32_t openclause);

// The word can be an adjective opening a noun phrase, and after the phrase a comma and a verb
// run (subject number, at most 6 words) or the end of a complement follow. (Also called
// ReconocerAdjetivoYPredicado.)
bool HayFraseNominalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, char* letras, uint8_t* acepciones);

// An adverb run with "all" and the reflexive adverb after the current word ("they all came
// themselves"); the reflexive pronoun of the verb's own person is read "por sí mismo". 1 when a
// commit was refused; `abierto` becomes 0 when the reflexive word was committed.
int32_t AnalizarSelfOAll(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& abierto);

// The rules whose codes the two steps translate by their tables; a test replaces them to see
// every code through (null puts the real ones back).
struct TLlamadasWhoseSelf {
  int32_t (*AccionDeComplemento)(TArchivosDiccionario*, TRegGlobalIng*);
  int32_t (*MedidasYEdad)(TArchivosDiccionario*, TRegGlobalIng*, std::span<char>, uint8_t,
                          int32_t&, int32_t&, int32_t, std::span<uint8_t>);
  int32_t (*CierreCondicional)(TArchivosDiccionario*, TRegGlobalIng*, char*, int32_t,
                               int32_t, uint8_t*);
};
void SustituirLlamadasWhoseSelf(const TLlamadasWhoseSelf* llamadas);

}  // namespace parlino
