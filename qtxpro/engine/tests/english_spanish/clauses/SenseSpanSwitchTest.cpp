// Switching a word between senses of different span: the following words merge into it or come
// back, and every table and recorded position moves with them.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TColeccion* Lexica(TRegGlobalIng* e, int32_t a) {
  return static_cast<TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(a)));
}

// "look after the children", every word still open.
class SpanSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    o_.Palabra("look", {{.Letra = 'K', .Traduccion = "mirar"},
                        {.Letra = 'H', .Traduccion = "cuidado de", .PalabrasExtra = 1}});
    o_.Palabra("after", {{.Letra = 'G', .Traduccion = "después de"}});
    o_.Palabra("the", {{.Letra = 'I', .Traduccion = "los"}});
    o_.Palabra("children", {{.Letra = 'H', .Traduccion = "niños"}});
    TRegGlobalIng* e = o_.Estado();
    e->PermitirExpresiones = 1;
    e->AcepcionElegida[0] = 0;
    e->LetraLexica[2] = 'I';
    e->AcepcionPreseleccionada[2] = 0;
    e->PalabraSeleccionada = 3;
    e->NumeroDePosicionesDeExpresion = 2;
    e->PosicionesDeExpresion[1] = 3;
    e->PosicionesDeExpresion[2] = 0;
    e->PosicionDeExpresionRegistrada = 2;
  }
  TRegGlobalIng* E() { return o_.Estado(); }
  OracionDePrueba o_;
};

TEST_F(SpanSwitch, SameSpanOrNoMultiwordModeChangesNothing) {
  uint8_t division = 9;
  EXPECT_FALSE(CambiarAlcanceDeAcepcion(nullptr, E(), 0, 0, 0, division, 0));
  EXPECT_EQ(division, 0);
  E()->PermitirExpresiones = 0;
  EXPECT_FALSE(CambiarAlcanceDeAcepcion(nullptr, E(), 0, 1, 0, division, 0));
  E()->PermitirExpresiones = 1;
  EXPECT_FALSE(CambiarAlcanceDeAcepcion(nullptr, E(), 0, 7, 0, division, 0)) << "no such sense";
  EXPECT_FALSE(CambiarAlcanceDeAcepcion(nullptr, E(), 4, 1, 0, division, 0)) << "no such word";
  EXPECT_EQ(ContarPalabrasDeOracion(E()), 4);
  EXPECT_EQ(E()->PalabraSeleccionada, 3);
}

TEST_F(SpanSwitch, JoiningMovesLaterWordsDownAndSplittingBringsThemBack) {
  uint8_t division = 9;
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, E(), 0, 1, 0, division, 0));
  EXPECT_EQ(division, 0);
  ASSERT_EQ(ContarPalabrasDeOracion(E()), 3);
  EXPECT_EQ(AcepcionesDePalabra(E(), 1), Lexica(E(), 2)) << "\"after\" is gone";
  EXPECT_EQ(E()->AcepcionElegida[0], 1);
  EXPECT_EQ(E()->LetraLexica[1], 'I') << "the fixed letter of \"the\" moved with it";
  EXPECT_EQ(E()->LetraLexica[2], kLetraAbierta);
  EXPECT_EQ(E()->PalabraSeleccionada, 2);
  EXPECT_EQ(E()->PosicionesDeExpresion[1], 2);
  EXPECT_EQ(E()->PosicionesDeExpresion[2], 0) << "positions up to the word stay";
  EXPECT_EQ(E()->PosicionDeExpresionRegistrada, 1);

  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, E(), 0, 0, 1, division, 0));
  EXPECT_EQ(division, 0) << "not a verb";
  ASSERT_EQ(ContarPalabrasDeOracion(E()), 4);
  EXPECT_EQ(AcepcionesDePalabra(E(), 1), Lexica(E(), 1));
  EXPECT_EQ(E()->LetraLexica[1], kLetraAbierta);
  EXPECT_EQ(E()->AcepcionElegida[1], 0);
  EXPECT_EQ(E()->LetraLexica[2], 'I');
  EXPECT_EQ(E()->PalabraSeleccionada, 3);
  EXPECT_EQ(E()->PosicionesDeExpresion[1], 3);
  EXPECT_EQ(o_.Sentido(0, 0).MarcaDeDivision, 2);
}

// A rule joins "look after" and the analysis goes back to its start: the checkpoint taken before
// the join must not give "look" its one-word sense beside a list that has lost "after", or the
// next join takes "the" as well and every restart loses one more word.
TEST_F(SpanSwitch, AJoinOutlivesARestartAndIsNotMadeTwice) {
  E()->PalabraActual = 0;
  GuardarPuntoDeControl(E(), 7);
  ASSERT_TRUE(UnirExpresionDePalabraAbierta(nullptr, E(), 0));
  ASSERT_EQ(ContarPalabrasDeOracion(E()), 3);
  RestaurarPuntoDeControl(nullptr, E(), 7);
  EXPECT_EQ(E()->AcepcionElegida[0], 1);
  EXPECT_FALSE(UnirExpresionDePalabraAbierta(nullptr, E(), 0));
  EXPECT_EQ(ContarPalabrasDeOracion(E()), 3);
  EXPECT_EQ(AcepcionesDePalabra(E(), 1), Lexica(E(), 2));
}

// "give up", read as one verb and committed: splitting it to "give" drops its other multiword
// verb readings and brings "up" back.
TEST(SpanSwitchVerb, SplittingAVerbSetsTheFlag) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K', .Traduccion = "dar"},
                     {.Letra = 'K', .Traduccion = "abandonar", .PalabrasExtra = 1},
                     {.Letra = 'H', .Traduccion = "rendición", .PalabrasExtra = 1},
                     {.Letra = 'K', .Traduccion = "rendirse", .PalabrasExtra = 1}});
  o.Palabra("up", {{.Letra = 'C', .Traduccion = "arriba"}});
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 1;
  e->AcepcionesPorPalabra->BorrarEn(1);
  o.Confirmar(0, 'K', 1);
  uint8_t division = 0;
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 0, 0, 1, division, 1));
  EXPECT_EQ(division, 1);
  ASSERT_EQ(ContarPalabrasDeOracion(e), 2);
  EXPECT_EQ(AcepcionesDePalabra(e, 1), Lexica(e, 1));
  ASSERT_EQ(AcepcionesDePalabra(e, 0)->Count, 2) << "the noun reading stays";
  EXPECT_EQ(std::string(o.Sentido(0, 1).Traduccion.Data), "rendición");
  EXPECT_EQ(e->AcepcionElegida[0], 0);
  EXPECT_EQ(o.Sentido(0, 0).MarcaDeDivision, 1);
}

// When the verb's first reading is the multiword one, it stays: the first reading carries the
// split mark just written, and without it the expression search would join "give up" again.
TEST(SpanSwitchVerb, SplittingKeepsTheFirstReadingAndItsSplitMark) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K', .Traduccion = "abandonar", .PalabrasExtra = 1},
                     {.Letra = 'K', .Traduccion = "dar"},
                     {.Letra = 'K', .Traduccion = "rendirse", .PalabrasExtra = 1}});
  o.Palabra("up", {{.Letra = 'C', .Traduccion = "arriba"}});
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 1;
  e->AcepcionesPorPalabra->BorrarEn(1);
  o.Confirmar(0, 'K', 0);
  uint8_t division = 0;
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 0, 1, 0, division, 0));
  EXPECT_EQ(division, 1);
  ASSERT_EQ(AcepcionesDePalabra(e, 0)->Count, 2) << "only the later multiword verb goes";
  EXPECT_EQ(std::string(o.Sentido(0, 0).Traduccion.Data), "abandonar");
  EXPECT_EQ(o.Sentido(0, 0).MarcaDeDivision, 2);
  EXPECT_EQ(e->AcepcionElegida[0], 1);
  EXPECT_EQ(ContarPalabrasDeOracion(e), 2);
}

// A word merged before the one switched: its list index and its word position differ.
TEST(SpanSwitchVerb, AMergedWordBeforeTheSwitch) {
  OracionDePrueba o;
  o.Palabra("look", {{.Letra = 'K', .Traduccion = "cuidar de", .PalabrasExtra = 1}});
  o.Palabra("after", {{.Letra = 'G'}});
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("ice", {{.Letra = 'H', .Traduccion = "hielo"},
                    {.Letra = 'H', .Traduccion = "helado", .PalabrasExtra = 1}});
  o.Palabra("cream", {{.Letra = 'H', .Traduccion = "crema"}});
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 1;
  e->AcepcionesPorPalabra->BorrarEn(1);  // words: look after, the, ice, cream
  e->AcepcionElegida[2] = 0;
  e->AcepcionElegida[3] = 0;
  uint8_t division = 0;
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 2, 1, 0, division, 0));
  ASSERT_EQ(ContarPalabrasDeOracion(e), 3);
  EXPECT_EQ(AcepcionesDePalabra(e, 2), Lexica(e, 3));
  // Committed as far as the joined word, then split again: "cream" is a noun of its own.
  o.Confirmar(0, 'K', 0);
  o.Confirmar(1, 'I', 0);
  o.Confirmar(2, 'H', 1);
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 2, 0, 1, division, 0));
  ASSERT_EQ(ContarPalabrasDeOracion(e), 4);
  EXPECT_EQ(AcepcionesDePalabra(e, 3), Lexica(e, 4));
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "KIH") << "only committed words get letters";
  EXPECT_EQ(e->LetraLexica[3], kLetraAbierta);
}

// The longest sentence, joined near its end and at its start: every shift stays in the tables.
TEST(SpanSwitchVerb, JoinsInAFullSentence) {
  OracionDePrueba o;
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
    if (i == 1 || i == 119) {
      o.Palabra("w", {{.Letra = 'H'}, {.Letra = 'H', .PalabrasExtra = 1}});
    } else {
      o.Palabra("w", {{.Letra = 'H'}});
    }
  }
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 1;
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) e->AcepcionElegida[i] = 0;
  e->PalabraSeleccionada = 120;
  e->NumeroDePosicionesDeExpresion = 255;  // more than the list holds
  e->PosicionesDeExpresion.Llenar(120);
  uint8_t division = 0;
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 119, 1, 0, division, 0));
  EXPECT_EQ(ContarPalabrasDeOracion(e), 120);
  EXPECT_EQ(e->PalabraSeleccionada, 119);
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 1, 1, 0, division, 0));
  EXPECT_EQ(ContarPalabrasDeOracion(e), 119);
  EXPECT_EQ(e->PalabraSeleccionada, 118);
  EXPECT_EQ(e->PosicionesDeExpresion[59], 118);
  ASSERT_TRUE(CambiarAlcanceDeAcepcion(nullptr, e, 1, 0, 1, division, 0));
  EXPECT_EQ(ContarPalabrasDeOracion(e), 120);
  EXPECT_EQ(e->PalabraSeleccionada, 119);
  EXPECT_EQ(e->LetraLexica[kUltimaPalabra], kLetraAbierta);
}

TEST(SpanSwitchVerb, LastWordOfASense) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K'}, {.Letra = 'K', .PalabrasExtra = 1}});
  o.Palabra("up", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ObtenerUltimaPalabraDeAcepcion(e, 0, 0), 0);
  EXPECT_EQ(ObtenerUltimaPalabraDeAcepcion(e, 0, 1), 1);
}

}  // namespace
}  // namespace parlino
