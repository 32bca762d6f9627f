// The clause recognizer: which clause begins at a word in a given context.
// Every pattern type is tried in two passes (the second reads the verb as a
// multi-word expression), the candidates are pruned, the best is kept, and
// the answer, found or not, is remembered for the same call.
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

inline constexpr int kTiposDeClausula = 37;

// The arguments of one call, in the order callers fill them.
struct TArgumentosDeClausula {
  TArchivosDiccionario* Contexto = nullptr;
  TRegGlobalEsp* Estado = nullptr;
  int32_t Posicion = 0;
  // The clause is the body of a relative clause.
  uint8_t ModoRelativo = 0;
  // A type-6 or type-7 clause whose verb has subcategory 6 is refused.
  uint8_t IndicadorDeReconocedor = 0;
  uint8_t ClaveReservada = 0;  // in the memo key only
  // The antecedent rule of the builder does not apply.
  uint8_t IndicadorRelativo = 0;
  int32_t PalabraRelativa = -1;
  uint8_t LecturaRelativa = 255;
  const char* TextoDeComplemento = nullptr;  // nil: none
  uint8_t ClaveA = 0;                        // in the memo key only
  // 1: the subject found is not merged into the running subject copy.
  uint8_t ConservarSujetoDeContexto = 0;
  uint8_t SoloTiposSinFraseNominal = 0;
  uint8_t SoloTiposConFraseNominal = 0;
  TNodoEsp* SujetoDeContexto = nullptr;
  // Parent context; also the parent of a tree copied out of the memo.
  TNodoEsp* NodoDeContexto = nullptr;
  TNodoEsp* NodoDeContextoB = nullptr;
  TNodoEsp* Antecedente = nullptr;
  uint8_t MarcarSujetoPropio = 0;
  uint8_t IndicadorVerbalA = 0;
  // Only the answer counts: no tree is handed back.
  uint8_t SoloPrueba = 0;
  uint8_t ClaveB = 0;  // in the memo key only
  uint8_t IndicadorVerbalB = 0;
  uint8_t IndicadorVerbalC = 0;
  TNodoEsp* ContextoInicial = nullptr;
  // Whose person and gender a clause of types 10 to 12 may take.
  TNodoEsp* FuenteDeConcordancia = nullptr;
  TNodoEsp* ContextoDeComplemento = nullptr;
  // A clause's verb may take a pronominal ("-se") reading: the builder
  // clears this where it must not (reflexive verbs of types 20 and 21, some
  // relative clauses). Clear, every selector refuses such a reading, and
  // "Se va." could only be "ir" with an impersonal "se" ("One goes.").
  uint8_t RevisarCliticos = 1;
  uint8_t IndicadorDeComplementoA = 0;
  uint8_t IndicadorDeComplementoB = 0;
  uint8_t IndicadorVerbalD = 0;
  const TParDeContexto* Par = nullptr;
  int32_t Nivel = 0;
  // The tense the clause builder requires of the verb (255 any); the
  // statement opener asks for imperatives. The recognizer never sets it.
  uint8_t TiempoPedido = 255;
};

// The candidates of one call: per pass (0, 1) one slot per pattern type
// 1-37 (index 0 unused), a clause or nil. Removing one frees its tree.
struct TCandidatosDeClausula {
  std::array<std::array<TNodoEsp*, kTiposDeClausula + 1>, 2> Ranuras{};
};

// A private copy of the fields (always true), and its release (always true;
// the reference ends nil).
bool CrearArgumentosDeClausula(const TArgumentosDeClausula& campos,
                               TArgumentosDeClausula*& bloque);
bool LiberarArgumentosDeClausula(TArgumentosDeClausula*& bloque);

// True with the clause (kind 3 with its pattern type; nil in test-only
// mode) when one begins at the position. Not below nesting level 4, nor
// where the word can neither open a constituent nor be a preposition.
// (Also called ReconocerClausula.)
bool ReconocerClausulaEspanola(const TArgumentosDeClausula* bloque, TNodoEsp*& resultado);

}  // namespace parlino
