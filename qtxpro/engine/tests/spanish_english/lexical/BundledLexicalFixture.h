// Suites over the bundled dictionary: one dictionary opened per suite (the
// opening is the slow part of these tests), and the Spanish lexical pass run
// over it as the engine entry runs it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishLexicalPass.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino::prueba {

// Holds the dictionary in a static member, opened before the first test of a suite and deleted
// after its last, so the tests of a suite share one instance. Opening can fail without stopping
// the suite; each test asserts Abierto() itself.
class SuiteSobreDiccionarioEmpaquetado : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dic_ = new DiccionarioDePrueba(DiccionarioDePrueba::Empaquetado()); }
  static void TearDownTestSuite() {
    delete dic_;
    dic_ = nullptr;
  }
  static inline DiccionarioDePrueba* dic_ = nullptr;
};

class PasadaLexicaEspanola : public SuiteSobreDiccionarioEmpaquetado {
 protected:
  void TearDown() override { Liberar(); }

  // Returns the state the fixture keeps owning. The next call frees it first, so readings taken
  // from an earlier text must not be used after it.
  TRegGlobalEsp* Analizar(const char* texto) {
    Liberar();
    e_ = CrearRegGlobalEsp(0);
    e_->Fichas = SepararEnPalabras(dic_->Contexto(), texto, '.', 0, e_->Pregunta, e_->Exclamacion,
                                   e_->DosPuntos, e_->SignoFinal);
    // The final tokens come off before the working copy is made, so neither list holds them when
    // the lexical pass starts. They come back as a list of their own, which is destroyed here.
    TColeccion* finales = ApartarTokensFinales(e_->Fichas);
    DestruirListaDeTokens(finales);
    e_->FichasDeTrabajo = CopiarListaDeTokens(e_->Fichas);
    AnalizarLexicoEspanol(dic_->Contexto(), e_);
    return e_;
  }
  // Does nothing when there is no sentence, so it can run both before an analysis and at teardown.
  // The two token lists are destroyed before the state that points to them.
  void Liberar() {
    if (e_ == nullptr) return;
    DestruirListaDeTokens(e_->Fichas);
    DestruirListaDeTokens(e_->FichasDeTrabajo);
    LiberarRegGlobalEsp(e_, 1);
    e_ = nullptr;
  }
  std::vector<std::string> Fichas(const TColeccion* lista) {
    std::vector<std::string> v;
    for (int32_t k = 0; k < lista->Count; ++k) v.emplace_back(TextoDe(FichaEn(lista, k)->Texto));
    return v;
  }

  TRegGlobalEsp* e_ = nullptr;
};

}  // namespace parlino::prueba
