/*
 * Checks which dictionary senses AgregarAcepcionesDeDiccionario gathers for a word or expression
 * under different options. Sentidos gives the function a new list to fill and then adds that list
 * to the sentence as its next word, so within a test the order of calls builds the context that
 * later lookups see. The function's answer is kept in agregada_, which the next call overwrites.
 * The text can be changed too, as a long expression may be cut back.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/lexical/SenseGathering.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using prueba::Sentido;
using prueba::Texto;

class SenseGathering : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  // The senses that `texto` gets as the sentence's next word; `texto` is
  // left as the gathering left it.
  const TColeccion* Sentidos(prueba::OracionTokenizada& oracion, TTira& texto,
                             const TOpcionesDeDiccionario& o) {
    auto* lista = new TColeccion(5, 2);
    uint8_t propio = 0;
    // Runs before the word joins the sentence, so the function sees only the words gathered
    // earlier.
    agregada_ = AgregarAcepcionesDeDiccionario(Contexto(), oracion.Estado(), o, lista, texto, propio);
    oracion.AgregarPalabra(lista);
    return lista;
  }
  // Works on a local copy, so any shortening is lost; a test that checks the text left behind must
  // use the overload above.
  const TColeccion* Sentidos(prueba::OracionTokenizada& oracion, const char* texto,
                             const TOpcionesDeDiccionario& o) {
    TTira t(1, 1);
    t.AssignPChar(texto);
    return Sentidos(oracion, t, o);
  }

  prueba::DiccionarioDePrueba diccionario_;
  bool agregada_ = false;
};

TOpcionesDeDiccionario Expresion() {
  TOpcionesDeDiccionario o;
  o.Acepciones.ModoExpresion = 1;
  return o;
}

TEST_F(SenseGathering, ThankYouStandsAloneButNotInsideAClause) {
  prueba::OracionTokenizada sola(Contexto(), "thank you");
  TOpcionesDeDiccionario o = Expresion();
  o.InicioDeOracion = 1;
  o.SigueFin = 1;
  const TColeccion* s = Sentidos(sola, "thank you", o);
  ASSERT_TRUE(agregada_);
  EXPECT_EQ(Sentido(s, 0).Letra(), 'D');
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "gracias");
  // Counts the words beyond the first: 1 for "thank you", 2 for "take care of".
  EXPECT_EQ(Sentido(s, 0).PalabrasExtra, 1);

  prueba::OracionTokenizada dentro(Contexto(), "the man thank you for");
  TOpcionesDeDiccionario sinMarca;
  sinMarca.Acepciones.CategoriaPedida = 8;
  Sentidos(dentro, "the", sinMarca);
  sinMarca.Acepciones.CategoriaPedida = 7;
  Sentidos(dentro, "man", sinMarca);
  TOpcionesDeDiccionario tras = Expresion();
  tras.SiguePreposicion = 1;
  tras.SiguePalabra = 1;
  EXPECT_EQ(Sentidos(dentro, "thank you", tras)->Count, 0);
  EXPECT_FALSE(agregada_);
}

TEST_F(SenseGathering, MoreThanIsNeverTakenAsAPrepositionExpression) {
  prueba::OracionTokenizada o(Contexto(), "more than");
  EXPECT_EQ(Sentidos(o, "more than", Expresion())->Count, 0);
  const TColeccion* llano = Sentidos(o, "more than", TOpcionesDeDiccionario());
  // Stops the test on an empty list, before sense 0 is read.
  ASSERT_GT(llano->Count, 0) << "as a plain lookup it stays";
  EXPECT_EQ(Texto(Sentido(llano, 0).Traduccion), "m\xE1s que");
}

TEST_F(SenseGathering, AnExpressionThatFitsNowhereIsRetriedShorter) {
  prueba::OracionTokenizada o(Contexto(), "take care of");
  TOpcionesDeDiccionario varias = Expresion();
  varias.VariasExpresiones = 1;
  // Held by the test because the gathering shortens it in place: "take care of" becomes "take
  // care", which yields no sense either.
  TTira texto(1, 1);
  texto.AssignPChar("take care of");
  EXPECT_EQ(Sentidos(o, texto, varias)->Count, 0) << "verb expressions wait for the parse";
  EXPECT_EQ(Texto(texto), "take care") << "shortened once, never to one word";

  varias.Acepciones.ConRasgo7 = 1;
  // The first call left "take care" here, so the full text must be set again.
  texto.AssignPChar("take care of");
  const TColeccion* s = Sentidos(o, texto, varias);
  ASSERT_EQ(s->Count, 1);
  EXPECT_EQ(Texto(texto), "take care of");
  EXPECT_EQ(Sentido(s, 0).PalabrasExtra, 2);
}

TEST_F(SenseGathering, WordFormationKeepsTheAdjectivesThatAllowIt) {
  prueba::OracionTokenizada o(Contexto(), "careless");
  TOpcionesDeDiccionario formacion;
  // 3 is also the code that BuscarRaizDeComparativo gives for "hopeless"; the lookup gets the stem
  // "care", and the adjective found means "without care".
  formacion.Acepciones.Formacion = 3;
  const TColeccion* s = Sentidos(o, "care", formacion);
  ASSERT_EQ(s->Count, 1);
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "sin cuidado");
  EXPECT_EQ(Sentido(s, 0).Subcategoria, 11);

  TOpcionesDeDiccionario verbos;
  verbos.SoloVerbos = 1;
  const TColeccion* v = Sentidos(o, "book", verbos);
  ASSERT_EQ(v->Count, 1);
  EXPECT_EQ(Sentido(v, 0).Letra(), 'J');
}

TEST_F(SenseGathering, ANationalityNounLendsItsFieldToTheAdjectives) {
  prueba::OracionTokenizada o(Contexto(), "chemical");
  const TColeccion* s = Sentidos(o, "chemical", TOpcionesDeDiccionario());
  // Makes sure that index 1 exists before the loop, which asks for the field on both senses,
  // whatever their order.
  ASSERT_EQ(s->Count, 2);
  for (int32_t j = 0; j < 2; ++j) EXPECT_EQ(Sentido(s, j).CampoTematico, 146) << j;
}

}  // namespace
}  // namespace parlino
