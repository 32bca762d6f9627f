// The target-order fixture of the word-order and clause-rule tests: a
// sentence of committed words over the fixture dictionary, its text, and the
// source order copied into the target order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino::prueba {

inline std::string L(const char* utf8) { return Utf8ToCp1252(utf8); }

// A committed word: token, letter, translation, subcategory, gender, number;
// nouns head their group unless `modificador`.
struct Pal {
  const char* token;
  char letra;
  const char* traduccion;
  uint8_t sub = 0;
  uint8_t genero = 1;
  uint8_t numero = 1;
  bool modificador = false;
  std::function<void(TRegAcepcion&)> ajustar = nullptr;
};

class OrdenDestino : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dic_.Abierto()) GTEST_SKIP() << "libraries or fixture database not available";
  }

  // Builds and commits the words; clause 1 of `tipo` spans them all when
  // `tipo` is not negative.
  void Oracion(std::initializer_list<Pal> palabras, int tipo = 0) {
    for (const Pal& p : palabras) {
      const bool nucleo = p.letra == 'H' && !p.modificador;
      const auto ajustar = p.ajustar;
      const int32_t i = o_->Palabra(p.token, {{.Letra = p.letra,
                                              .Traduccion = L(p.traduccion),
                                              .Subcategoria = p.sub,
                                              .Genero = p.genero,
                                              .Numero = p.numero,
                                              .Ajustar = [nucleo, ajustar](TRegAcepcion& r) {
                                                r.MarcaAdjunto = nucleo ? 1 : 0;
                                                if (ajustar) ajustar(r);
                                              }}});
      o_->Confirmar(i, p.letra, 0);
    }
    if (tipo >= 0) o_->AbrirNivel(0, static_cast<uint8_t>(tipo));
    e()->AnalisisIniciado = 1;
  }

  std::string Traducir(uint8_t formal = 0) {
    OrdenarPalabrasDestino(dic_.Contexto(), e(), 0, 1);
    return Texto(formal);
  }
  std::string Texto(uint8_t formal = 0) {
    TTira t(1, 1);
    ConstruirTextoDeSalida(dic_.Contexto(), e(), t, 1, formal);
    return Cp1252ToUtf8(TextoDe(t));
  }
  std::string TextoPalabra(int32_t k, uint8_t formal = 0) {
    TTira t(1, 1);
    ConstruirTextoDeSalidaPalabra(dic_.Contexto(), e(), k, t, 1, formal);
    return Cp1252ToUtf8(TextoDe(t));
  }
  // Copies the source order into the target order, as the pass starts.
  void CopiarOrden() {
    for (int32_t k = -1; k <= kUltimaPalabra; ++k) {
      e()->LetrasDestino[k] = e()->LetrasAsignadas[k];
      e()->AcepcionesDestino[k] = e()->AcepcionElegida[k];
      e()->OrigenDeDestino[k] = k;
    }
  }
  // The words make clause 1 of the kind, from the first to the last target
  // word, in source order.
  void Clausula(std::initializer_list<Pal> palabras, uint8_t tipo = 0) {
    Oracion(palabras, tipo);
    CopiarOrden();
    e()->NivelesDeClausula[1].FinDeClausula = kFinDeClausulaAbierta;
  }
  // Clause 1 ends before `inicio`, where clause 2 of the kind starts.
  void SegundaClausula(int32_t inicio, uint8_t tipo, int32_t fin = kFinDeClausulaAbierta) {
    e()->NivelesDeClausula[1].FinDeClausula = inicio - 1;
    o_->AbrirNivel(inicio, tipo);
    e()->NivelesDeClausula[2].FinDeClausula = fin;
  }
  // The translation of the sense at target word k.
  std::string T(int32_t k) {
    const TRegAcepcion* r = RegistroDeAcepcion(e(), e()->OrigenDeDestino[k], e()->AcepcionesDestino[k]);
    return r == nullptr ? "" : Cp1252ToUtf8(TextoDe(r->Traduccion));
  }
  TRegGlobalIng* e() { return o_->Estado(); }
  void Nueva() { o_ = std::make_unique<OracionDePrueba>(); }

  prueba::DiccionarioDePrueba dic_;
  std::unique_ptr<OracionDePrueba> o_ = std::make_unique<OracionDePrueba>();
};

}  // namespace parlino::prueba
