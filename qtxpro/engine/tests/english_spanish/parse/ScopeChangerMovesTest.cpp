// The two moves of the scope changer: the lexical lists of tokens that no
// word stands for any more come back as words of the sentence.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "look after the children" read as one verb "look after" over tokens 0 and
// 1: the sentence holds "look after" and "the", token 3 still to come back.
class MovimientosDeAlcance : public ::testing::Test {
 protected:
  void SetUp() override {
    o_.Palabra("look", {{.Letra = 'K', .Traduccion = "mirar"},
                        {.Letra = 'K', .Traduccion = "cuidar", .PalabrasExtra = 1}});
    o_.Palabra("after", {{.Letra = 'G', .Traduccion = "después de"}});
    o_.Palabra("the", {{.Letra = 'I', .Traduccion = "los"}});
    o_.Palabra("children", {{.Letra = 'H', .Traduccion = "niño"},
                            {.Letra = 'H', .Traduccion = "niños", .PalabrasExtra = 0},
                            {.Letra = 'H', .Traduccion = "hijos", .PalabrasExtra = 2}});
    TRegGlobalIng* e = o_.Estado();
    // Word 1 ("after") is merged into the verb; word 1 is now "the".
    e->AcepcionesPorPalabra->BorrarEn(1);
    e->AcepcionesPorPalabra->Count = 2;
    o_.Confirmar(0, 'K', 1);
    o_.Confirmar(1, 'I', 0);
  }
  TRegGlobalIng* Estado() { return o_.Estado(); }
  // Sense j of lexical list a.
  TRegAcepcion& Lexica(int32_t a, int32_t j) {
    auto* lista = static_cast<TColeccion*>(Estado()->LecturasPorPalabra->ObtenerEn(a));
    return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
  }
  OracionDePrueba o_;
};

TEST_F(MovimientosDeAlcance, TheCoveringWordOfAToken) {
  EXPECT_EQ(BuscarPalabraDeTokenOriginal(Estado(), 0), 0);
  EXPECT_EQ(BuscarPalabraDeTokenOriginal(Estado(), 1), 0) << "covered by the verb's span";
  EXPECT_EQ(BuscarPalabraDeTokenOriginal(Estado(), 3), -1) << "no word chose it yet";
  EXPECT_EQ(BuscarPalabraDeTokenOriginal(Estado(), -1), -1);
}

TEST_F(MovimientosDeAlcance, TokensThatNoWordStandsForComeBack) {
  int32_t saltados = 0;
  AgregarPalabrasDeTokens(Estado(), 1, 2, -3, saltados);
  EXPECT_EQ(saltados, 2) << "token 1 is the verb's, token 2 is word 1";
  ASSERT_EQ(ContarPalabrasDeOracion(Estado()), 3);
  EXPECT_EQ(AcepcionesDePalabra(Estado(), 2), Estado()->LecturasPorPalabra->ObtenerEn(3));
  EXPECT_EQ(Estado()->AcepcionElegida[2], 2) << "the widest sense of the open word";

  // A word whose letter is fixed takes its preselected sense.
  Estado()->AcepcionesPorPalabra->Count = 2;
  Estado()->LetraLexica[2] = 'H';
  Estado()->AcepcionPreseleccionada[2] = 1;
  saltados = 0;
  AgregarPalabrasDeTokens(Estado(), 3, 2, -1, saltados);
  EXPECT_EQ(saltados, 0);
  EXPECT_EQ(Estado()->AcepcionElegida[2], 1) << "a fixed word keeps its preselected sense";
}

TEST_F(MovimientosDeAlcance, AnAuxiliarysTokensComeBackToo) {
  o_.Sentido(0, 0).ValorAuxiliar = 1;
  Estado()->AcepcionesPorPalabra->Count = 1;
  AgregarPalabrasDeTokensConEleccion(Estado(), 1, 1, 0);
  ASSERT_EQ(ContarPalabrasDeOracion(Estado()), 4);
  EXPECT_EQ(AcepcionesDePalabra(Estado(), 1), Estado()->LecturasPorPalabra->ObtenerEn(1));
  EXPECT_EQ(Estado()->AcepcionElegida[1], 0) << "the widest sense of the open word";
}

TEST_F(MovimientosDeAlcance, ChoiceStartsFromTheCurrentOneOnlyBehindTheCursor) {
  Estado()->AcepcionesPorPalabra->Count = 2;
  Estado()->LetrasAsignadas[2] = 'H';
  Estado()->AcepcionElegida[2] = 1;
  Estado()->PalabraActual = 3;
  // With the first sense read literally only one-word senses can win.
  Lexica(3, 0).ValorLiteral = 1;
  AgregarPalabrasDeTokensConEleccion(Estado(), 3, 2, 1);
  EXPECT_EQ(Estado()->AcepcionElegida[2], 1) << "the current choice stands among equals";
  Lexica(3, 0).ValorLiteral = 0;
  Estado()->AcepcionesPorPalabra->Count = 2;
  AgregarPalabrasDeTokensConEleccion(Estado(), 3, 2, 1);
  EXPECT_EQ(Estado()->AcepcionElegida[2], 2) << "a wider sense wins";
}

}  // namespace
}  // namespace parlino
