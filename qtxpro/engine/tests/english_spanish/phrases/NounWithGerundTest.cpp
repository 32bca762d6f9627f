/*
 * Checks how a noun followed by an -ing word is analysed when translating English to Spanish. Each
 * test builds a short sentence word by word with its candidate senses, confirms the words already
 * settled, and then sets by hand the cursor and verb positions that an earlier pass would have
 * left. One call follows, and the tests compare its return code and the changed sentence state.
 * Word positions count from 0. In the noun cases PalabraActual starts on the noun and the position
 * passed in is the -ing word right after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// DeGerundio is set through the Ajustar hook, directly on the sense record. The value returned is
// a copy, so a test can still change other fields before adding the word.
AcepcionDePrueba Gerundio(const char* traduccion, const char* ingles = "") {
  return {.Letra = 'K', .Traduccion = traduccion, .Tiempo = 21, .Ingles = ingles,
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}

// A mark of -1 means no earlier stopping place. Position and mark are local here, so a test cannot
// see anything written back to them.
int32_t Analizar(TRegGlobalIng* e, int32_t p, int32_t modo = 1) {
  int32_t marca = -1;
  return AnalizarNombreConGerundio(nullptr, e, p, modo, marca);
}

TEST(NounWithGerund, WorthBeforeAGerundLeavesEverythingToTheCaller) {
  OracionDePrueba o;
  o.Palabra("worth", {{.Letra = 'G', .Traduccion = "digno de", .Ingles = "worth"}});
  o.Palabra("seeing", {Gerundio("ver", "see")});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(Analizar(e, 1), 0);
  // With a result of 0 the cursor and the -ing word's letter must stay as they were, since the
  // caller carries on from that state.
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->LetraLexica[1], kLetraAbierta);
}

TEST(NounWithGerund, GetTakesPonerAndTheGerundItsA) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 2}});
  // "conseguir" is listed first, so finding "poner" afterwards shows that the call changed the
  // choice of sense.
  o.Palabra("got", {{.Letra = 'K', .Traduccion = "conseguir", .Tiempo = 3, .Ingles = "get"},
                    {.Letra = 'K', .Traduccion = "poner", .Tiempo = 3, .Ingles = "get"}});
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Numero = 1}});
  // The noun reading "carrera" competes with the gerund, so the K expected at the end is a real
  // choice.
  o.Palabra("running", {Gerundio("funcionar", "run"),
                        {.Letra = 'H', .Traduccion = "carrera", .Numero = 1}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  // "car" is deliberately left unconfirmed: the call itself must assign its H and end the noun
  // phrase at 3.
  e->PalabraActual = 3;
  e->VerboDeClausula = 1;
  EXPECT_EQ(Analizar(e, 4), 2);
  EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), "poner");
  // The inserted word is recorded on the gerund, word 4, giving "poner el coche a funcionar".
  EXPECT_STREQ(TextoDe(e->Salidas[4].TextoInsertado), "a");
  EXPECT_EQ(e->Salidas[4].ClaseDeInsercion, 1);
  EXPECT_EQ(e->LetrasAsignadas[3], 'H');
  EXPECT_EQ(e->FinDeFraseNominal, 3);
  EXPECT_EQ(e->PalabraActual, 4);
  EXPECT_EQ(e->LetraLexica[4], 'K') << "the gerund is prepared as the verb";
}

TEST(NounWithGerund, AGerundWithoutANounReadingClosesThePhraseBeforeIt) {
  for (bool preposicion : {false, true}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perro", .Numero = 2}});
    if (preposicion) {
      o.Palabra("regarding", {Gerundio("considerar"), {.Letra = 'G', .Traduccion = "acerca de"}});
    } else {
      o.Palabra("barking", {Gerundio("ladrar")});
    }
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    SCOPED_TRACE(preposicion ? "gerund that is also a preposition" : "plain gerund");
    // Only the return code tells the two cases apart: 1 when the word also has a G sense, 2 when
    // it has none. The state checked below is the same for both.
    EXPECT_EQ(Analizar(e, 2), preposicion ? 1 : 2);
    EXPECT_EQ(e->LetrasAsignadas[1], 'H');
    // The 2 comes from the plural "dogs", whose number is kept pending once the phrase closes.
    EXPECT_EQ(e->NumeroPendiente, 2);
    EXPECT_EQ(e->FinDeFraseNominal, 1);
    EXPECT_EQ(e->PalabraActual, 2);
    EXPECT_EQ(e->ModoDeClausulaDeNivel, 1);
  }
}

// "improves student writing": a singular person noun with no determiner before an -ing word that
// is a noun of its own, with nothing after it, is that noun's modifier: nothing is done and the
// noun-phrase rules read the compound. With "the" before it ("saw the student writing") or with
// an object after the -ing word, the phrase closes before the gerund as before.
TEST(NounWithGerund, ABareSingularPersonNounBeforeAnIngNounIsItsModifier) {
  struct Caso {
    bool articulo;
    bool objeto;
    bool modificador;
  } casos[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.articulo << k.objeto);
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
    o.Palabra("improves", {{.Letra = 'K', .Traduccion = "mejorar", .Tiempo = 1}});
    if (k.articulo) o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("student", {{.Letra = 'H', .Traduccion = "estudiante", .Subcategoria = 8, .Numero = 1}});
    AcepcionDePrueba escribir = Gerundio("escribir", "write");
    escribir.Subcategoria = 5;
    o.Palabra("writing", {escribir,
                          {.Letra = 'H', .Traduccion = "escritura", .Subcategoria = 2, .Numero = 1}});
    if (k.objeto) o.Palabra("letters", {{.Letra = 'H', .Traduccion = "carta", .Numero = 2}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    if (k.articulo) o.Confirmar(2, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    // The article moves the noun from 2 to 3, while the verb stays at 1 in all three cases.
    const int32_t nombre = k.articulo ? 3 : 2;
    e->PalabraActual = nombre;
    e->VerboDeClausula = 1;
    const int32_t r = Analizar(e, nombre + 1);
    if (k.modificador) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(e->PalabraActual, nombre);
      EXPECT_EQ(e->LetraLexica[nombre + 1], kLetraAbierta);
    } else {
      EXPECT_NE(e->LetraLexica[nombre + 1], kLetraAbierta) << "the -ing word is prepared as a verb";
    }
  }
}

TEST(NounWithGerund, TheScannersEarlierMarkClosesThePhraseAtOnce) {
  // "the city building of": the -ing word reads as a noun and the phrase
  // goes on over it, unless the scanner already marked a place to stop.
  struct Caso {
    int32_t modo;
    int32_t marca;
    int32_t esperado;
  };
  // The last two rows differ only in the mark. Mark 0 already counts as a place to stop, which is
  // why "none" has to be -1.
  for (const Caso& caso : {Caso{1, -1, 0}, Caso{0, -1, 0}, Caso{0, 0, 2}}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("city", {{.Letra = 'H', .Traduccion = "ciudad", .Numero = 1}});
    o.Palabra("building", {{.Letra = 'H', .Traduccion = "edificio", .Numero = 1}, Gerundio("construir")});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    SCOPED_TRACE("mode " + std::to_string(caso.modo) + " mark " + std::to_string(caso.marca));
    // Called directly because the helper above fixes the mark at -1.
    int32_t p = 2;
    int32_t marca = caso.marca;
    EXPECT_EQ(AnalizarNombreConGerundio(nullptr, e, p, caso.modo, marca), caso.esperado);
    EXPECT_EQ(e->PalabraActual, caso.esperado == 2 ? 2 : 1);
    if (caso.esperado == 2) {
      EXPECT_EQ(e->ModoDeClausulaActivo, 1) << "the scanner's clause mode";
      EXPECT_EQ(e->LetraLexica[2], 'K');
    }
  }
}

TEST(NounWithGerund, TheAgreeingVerbTakesTheNumberOfTheNounOnlyWhenItIsTheClauseVerb) {
  // The verb is word 0. With -1 it is not registered as the agreeing verb and keeps its own number
  // 1; with 0 it matches VerboDeClausula and takes 2 from "books".
  for (int32_t atributo7 : {-1, 0}) {
    OracionDePrueba o;
    o.Palabra("there", {{.Letra = 'K', .Traduccion = "haber", .Tiempo = 1, .Numero = 1,
                         .Ajustar = [](TRegAcepcion& r) { r.AtributoTraduccion2 = 7; }}});
    o.Palabra("books", {{.Letra = 'H', .Traduccion = "libro", .Numero = 2}});
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    // One past the last word, so the noun to copy from is the word just before the cursor.
    e->PalabraActual = 2;
    e->VerboDeClausula = 0;
    e->VerboConAtributo7 = atributo7;
    CopiarNumeroAlVerbo(nullptr, e);
    // Read back through the sentence builder, so the number must have been written into the verb's
    // stored sense.
    EXPECT_EQ(o.Sentido(0, 0).Numero, atributo7 < 0 ? 1 : 2);
  }
}

}  // namespace
}  // namespace parlino
