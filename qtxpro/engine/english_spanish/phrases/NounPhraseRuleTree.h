// The noun-phrase rule tree: when the current word can begin a noun phrase,
// how far the phrase reaches and which word is its head, the commit of its
// words, and what follows it (a verb group, a complement, a causative verb's
// infinitive). It answers a step code that the noun-phrase transfer maps to
// the driver's own.
//
// The extent scanner and the end refinement with the head choice are reached
// through a replaceable table, so that tests can fix the phrase end and the
// head; the defaults are the real routines.
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The locals that the tree shares with the scanner and the end refinement.
struct TFraseNominal {
  int32_t Exploracion = 0;   // the word after the phrase while it is being found
  int32_t AdverbioHow = -1;  // an interrogative adverb before the phrase
  std::array<int32_t, 31> Candidatas{};
  // Three category-letter patterns of up to 7 letters with their senses.
  std::array<char, 8> PatronA{};
  std::array<uint8_t, 8> AcepcionesA{};
  std::array<char, 8> PatronB{};
  std::array<uint8_t, 8> AcepcionesB{};
  std::array<char, 8> PatronC{};
  std::array<uint8_t, 8> AcepcionesC{};
  uint8_t Causativo = 0;   // the phrase may be a causative verb's object
  uint8_t Sobrante = 0;    // "left" ends the phrase
  uint8_t AdverbiosYParticipio = 0;
  uint8_t FraseFijada = 0;     // a rule fixed the phrase end
  uint8_t NombreVerbo = 255;   // the main verb's person when the scan began
  int32_t LongitudDePatron = 0;
  int32_t RangoExplorado = 0;
  int32_t PosicionMejorRango = -1;  // first word whose proper-noun rank beat the one before
  int32_t Nucleo = -1;              // the head
  // What the caller handed in.
  int32_t AcepcionPendiente = 0;
  uint8_t* BanderaA = nullptr;
  uint8_t BanderaB = 0;
  int32_t* MejorRango = nullptr;
};

// Where the end refinement starts: its loop, its last step (the phrase ends
// here) or straight at its closing steps.
enum class TEntradaDeRefinado { kBucle, kFinAqui, kCierre };
// What the refinement hands back besides a step code of its own.
inline constexpr int32_t kFraseCerrada = -1;   // phrase end, length and head settled
inline constexpr int32_t kPasoDePredicado = -2;  // go on with the predicate step

using TExploradorDeFrase = int32_t (*)(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        TFraseNominal& frase);
using TRefinadorDeFrase = int32_t (*)(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       TFraseNominal& frase, TEntradaDeRefinado entrada);
struct TReglasDeFraseNominal {
  TExploradorDeFrase Explorar = nullptr;
  TRefinadorDeFrase Refinar = nullptr;
};
const TReglasDeFraseNominal& ReglasDeFraseNominal();
// Null puts the real routines back.
void SustituirReglasDeFraseNominal(const TReglasDeFraseNominal* reglas);

// The tree. `flagA` is the driver's plural-type-3 mark (the scanner may clear
// it), `flagB` the subject-expected flag the driver saved; `mejorRango` the
// proper-noun rank of the best word so far. Answers a step code 0 to 22.
int32_t ResolverFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t acepcionPendiente, uint8_t& flagA, uint8_t flagB,
                             int32_t& mejorRango);

// With a required number n that the sense of word p does not agree with: the
// noun reading of p of that number, when p is still open as a noun.
// `acepcion` is left alone otherwise.
void ElegirAcepcionNominalConNumero(TRegGlobalIng* estado, int32_t p, int32_t n,
                                    int32_t& acepcion);

// Sense j of word p is "number", "numeral", "size", "#" or "No.".
bool EsPalabraDeNumero(TRegGlobalIng* estado, int32_t p, int32_t j);

// The proper-noun rank of a noun sense: 3 person, 2 geography, 1 other.
int32_t RangoDeNombrePropio(TRegGlobalIng* estado, int32_t p, int32_t acepcion);

}  // namespace parlino
