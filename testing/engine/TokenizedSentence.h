// An English sentence state over the tokens of a real sentence, as the engine
// entry hands it to the lexical analysis: the source and working token lists
// cut by the tokenizer (blanks dropped) and an empty list of per-word senses.
// For the tests of the lexical rules, which work on these lists.
//
//   OracionTokenizada o(contexto, "She has already gone");
//   BuscarGrupoVerbal(contexto, o.Estado(), o.Fichas(), 1, grupo, 0);
//   EXPECT_EQ(o.Textos(), (std::vector<std::string>{"She", "has gone", "already"}));
#pragma once

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino::prueba {

class OracionTokenizada {
 public:
  OracionTokenizada(TArchivosDiccionario* contexto, const std::string& texto, char signoFinal = '.');
  ~OracionTokenizada();
  OracionTokenizada(const OracionTokenizada&) = delete;
  OracionTokenizada& operator=(const OracionTokenizada&) = delete;

  TRegGlobalIng* Estado() { return estado_; }
  // The working tokens (the state's ListaDeTokens2).
  TColeccion* Fichas();
  // The texts of the working or of the source tokens, in order.
  std::vector<std::string> Textos() const;
  std::vector<std::string> TextosFuente() const;
  // Source token i: its first and last character in the sentence.
  std::pair<int32_t, int32_t> Extension(int32_t i) const;
  // Hands a finished word's senses to the state, as the lexical analysis
  // does after each word (the state frees them).
  void AgregarPalabra(TColeccion* acepciones);

 private:
  TRegGlobalIng* estado_ = nullptr;
};

// The texts, English forms and categories of a sense list, for messages.
std::string Describir(const TColeccion* acepciones);
// Sense j of a list (the test must not ask outside it).
const TRegAcepcion& Sentido(const TColeccion* acepciones, int32_t j);
// A text as a string; "" for none.
std::string Texto(const TTira& texto);

}  // namespace parlino::prueba
