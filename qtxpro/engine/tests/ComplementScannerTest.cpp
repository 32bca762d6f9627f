/*
 * Checks two functions on small hand-built sentences: ObtenerEnlaceDeExpresion, which reads the
 * expression link stored in a word's senses, and RetrocederPalabra, which may take the parse back
 * one word. Outputs and parse state are set to known values before each call, so that a refusal
 * can be told from a partial write. Only refused step-backs are tried here.
 */
#include "qtxpro/engine/spanish_out/ComplementScanner.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/entry/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// The link sits on the second sense, so a lookup that stopped at sense 0 would miss it.
// DatoExpresion3, 1 and 2 come out as largo, clase and plural, in that order.
TEST(ComplementScanner, ExpressionLinkOfTheFirstLinkedSense) {
  OracionDePrueba o;
  o.Palabra("turned", {{.Letra = 'A'},
                       {.Letra = 'K', .Ajustar = [](TRegAcepcion& r) {
                          r.PosicionExpresion = 4711;
                          r.DatoExpresion3 = 2;
                          r.DatoExpresion1 = 7;
                          r.TipoDeEnlaceExpresion = 1;
                          r.DatoExpresion2 = 1;
                        }}});
  o.Palabra("off", {{.Letra = 'C'}});
  uint8_t largo = 9, clase = 9, plural = 9, tipo = 9;
  EXPECT_EQ(ObtenerEnlaceDeExpresion(o.Estado(), 0, largo, clase, plural, tipo), 4711);
  EXPECT_EQ(largo, 2);
  EXPECT_EQ(clase, 7);
  EXPECT_EQ(plural, 1);
  EXPECT_EQ(tipo, 1);
  // Word 1 has no linked sense, 2 is past the end and -1 is before the start. Four outputs left at
  // 9 add up to 36.
  for (int32_t p : {1, 2, -1}) {
    largo = clase = plural = tipo = 9;
    EXPECT_EQ(ObtenerEnlaceDeExpresion(o.Estado(), p, largo, clase, plural, tipo), -1) << p;
    EXPECT_EQ(largo + clase + plural + tipo, 36) << "outputs untouched at " << p;
  }
}

// "the light off": "light" committed as a noun, the parse at "off".
struct StepBack {
  OracionDePrueba o;
  // Sense 1 is committed whatever the letter, so a case can pass 'I', which neither sense of
  // "light" has.
  StepBack(char letra) {
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("light", {{.Letra = 'A'}, {.Letra = 'H'}});
    o.Palabra("off", {{.Letra = 'C'}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, letra, 1);
  }
};

TEST(ComplementScanner, StepBackChangesNothingUnlessTheRetryApplies) {
  struct Caso {
    char letra;
    int32_t reinicio;
    const char* por;
  } casos[] = {
      {'H', 2, "the current word is the last restart word"},
      {'I', 0, "the word before is neither an adjective nor a noun"},
      {'H', 0, "no split expression starts at the word before"},
  };
  for (const Caso& c : casos) {
    StepBack s(c.letra);
    TRegGlobalIng* e = s.o.Estado();
    // With 2 the restart word equals PalabraActual; with 0 that reason to refuse is gone and the
    // other two are reached.
    e->PosicionDeReinicio = c.reinicio;
    const std::string letras = e->LetrasAsignadas.Texto();
    EXPECT_FALSE(RetrocederPalabra(nullptr, e, 1)) << c.por;
    EXPECT_EQ(e->PalabraActual, 2) << c.por;
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), letras) << c.por;
    EXPECT_EQ(e->AcepcionElegida[1], 1) << c.por;
  }
  OracionDePrueba vacia;
  vacia.Palabra("off", {{.Letra = 'C'}});
  EXPECT_FALSE(RetrocederPalabra(nullptr, vacia.Estado(), 1)) << "no word before the first";
  EXPECT_EQ(vacia.Estado()->PalabraActual, 0);
}

}  // namespace
}  // namespace parlino
