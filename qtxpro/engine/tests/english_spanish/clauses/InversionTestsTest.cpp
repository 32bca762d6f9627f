// Fronted negations and adverbs, adverb runs, pattern scores and either/neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// All the cases score the same three words from position 0, so scoring must leave the sentence as
// it found it. The last call adds wanted subcategories, which the table cases leave out by passing
// null.
TEST(InversionTests, PatternScoreSumsRanksAndTellsWhereItFails) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .NivelDeUso = 1}});
  // Two senses with different ranks, so that the score shows which one was matched: 2 for the
  // adjective, 4 for the noun.
  o.Palabra("old", {{.Letra = 'A', .NivelDeUso = 2}, {.Letra = 'H', .NivelDeUso = 4}});
  o.Palabra("dog", {{.Letra = 'H', .NivelDeUso = 3}});
  TRegGlobalIng* e = o.Estado();
  struct Caso {
    const char* letras;
    // 255 leaves the choice of sense to the function, which looks for one with the pattern's
    // letter; any other value names the sense to test.
    std::vector<uint8_t> sentidos;
    int32_t puntos;
  };
  // "IAH" adds 1 + 2 + 3 = 6, and "IHH" takes the noun sense of "old" for 1 + 4 + 3 = 8. A failure
  // gives the negated position of the word that did not fit: "dog" at 2 has no K sense, hence -2.
  // A failure at the first word therefore gives 0, which must not be read as a match.
  const Caso casos[] = {
      {"IAH", {255, 255, 255}, 6},
      {"IHH", {255, 1, 255}, 8},  // a given sense is taken as it is
      {"IAK", {255, 255, 255}, -2},
      {"IHH", {255, 0, 255}, -1},  // the given sense is no noun
      {"KAH", {255, 255, 255}, 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PuntuarPatronDeCategorias(nullptr, e, 0, nullptr, c.sentidos.data(), c.letras),
              c.puntos)
        << c.letras;
  }
  // The same letters scored 6 above. Asking for subcategory 5 at position 1 makes "old" fail
  // there, hence -1, while the 0 at position 0 lets "the" through.
  const uint8_t subcategorias[] = {0, 5, 0};
  const uint8_t sentidos[] = {255, 255, 255};
  EXPECT_EQ(PuntuarPatronDeCategorias(nullptr, e, 0, subcategorias, sentidos, "IAH"), -1);
}

// Each call starts at the given word and follows the pattern letters. At most one word is
// translated per call, and only where the pattern has an adverb, so three calls on one sentence
// show the effects building up.
TEST(InversionTests, EitherOrNeitherIsTranslatedOnce) {
  OracionDePrueba o;
  o.Palabra("either", {{.Letra = 'C', .Traduccion = "tampoco"}});
  o.Palabra("neither", {{.Letra = 'C', .Traduccion = "tampoco"}});
  o.Palabra("neither", {{.Letra = 'B', .Traduccion = "tampoco"}});
  TRegGlobalIng* e = o.Estado();
  // Starts at -1 so that the call with no adverb in its pattern can be seen to leave it alone.
  e->PosicionEitherNeither = -1;
  const uint8_t sentidos[] = {0, 0, 0};
  TraducirEitherNeither(e, 0, "BBB", sentidos);
  EXPECT_EQ(std::string(o.Sentido(2, 0).Traduccion.Data), "tampoco") << "no adverb in the pattern";
  EXPECT_EQ(e->PosicionEitherNeither, -1);
  // Both words fit "CC", but only the first is changed: "either" becomes "o", its position 0 is
  // recorded, and "neither" keeps "tampoco".
  TraducirEitherNeither(e, 0, "CC", sentidos);
  EXPECT_EQ(std::string(o.Sentido(0, 0).Traduccion.Data), "o");
  EXPECT_EQ(std::string(o.Sentido(1, 0).Traduccion.Data), "tampoco");
  EXPECT_EQ(e->PosicionEitherNeither, 0);
  // Starting at word 1 reaches "neither", which becomes "ni". The position recorded by the call
  // before does not stop a new call from translating.
  TraducirEitherNeither(e, 1, "C", sentidos);
  EXPECT_EQ(std::string(o.Sentido(1, 0).Traduccion.Data), "ni");
}

TEST(InversionTests, AdverbRunEndAndItsLastSeparator) {
  const AcepcionDePrueba modo{.Letra = 'C', .Subcategoria = 2};
  // Differs from the other adverb in its subcategory and in TipoPlural, which is set on the
  // finished record. "very" gets this sense and must not start a run.
  const AcepcionDePrueba grado{.Letra = 'C', .Subcategoria = 1,
                               .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 1; }};
  struct Caso {
    std::vector<std::string> palabras;
    bool encontrado;
    int32_t ultima;
    char separador;
  };
  // Positions count from 1 (a noun stands at 0); the separator is the one after the last item
  // looked at, 0 when the run ended without one.
  const std::vector<Caso> casos = {
      {{"quickly", "dogs"}, true, 1, '\0'},
      {{"quickly", ",", "quietly", "dogs"}, true, 3, '\0'},
      {{"quickly", "and", "quietly", "dogs"}, true, 3, '\0'},
      {{"quickly", "and", "dogs"}, true, 1, 'B'},
      {{"quickly", ",", "dogs"}, true, 1, ','},
      {{"very", "dogs"}, false, -1, 'Z'},
      {{"dogs"}, false, -1, 'Z'},
  };
  // A separator extends the run only if another adverb follows: "quickly , quietly dogs" ends at
  // 3, while "quickly , dogs" ends at 1 with the comma left as the pending letter.
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("x", {{.Letra = 'H'}});
    for (const std::string& w : c.palabras) {
      if (w == ",") o.Palabra(w, {{.Letra = ','}});
      else if (w == "and") o.Palabra(w, {{.Letra = 'B', .Subcategoria = 1}});
      else if (w == "dogs") o.Palabra(w, {{.Letra = 'H'}});
      else if (w == "very") o.Palabra(w, {grado});
      else o.Palabra(w, {modo});
    }
    TRegGlobalIng* e = o.Estado();
    // A letter that no word here carries: finding it afterwards shows that a failed search left
    // the field untouched, whereas a found run overwrites it, with 0 if need be.
    e->LetraPendiente = 'Z';
    // Neither a position in these sentences nor the -1 of a failed search, so the check also
    // proves that the end is written when nothing is found.
    int32_t ultima = 99;
    EXPECT_EQ(BuscarFinDeAdverbios(nullptr, e, 1, ultima), c.encontrado) << c.palabras.size();
    EXPECT_EQ(ultima, c.ultima);
    EXPECT_EQ(e->LetraPendiente, c.separador) << c.palabras.size();
  }
}

TEST(InversionTests, NounBetweenCommittedWords) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 2}});
  o.Palabra("said", {{.Letra = 'K'}});
  o.Palabra("quickly", {{.Letra = 'C'}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // Commits "he", "said" and "quickly" with the letters F, K and C. "dogs" stays uncommitted
  // although its only sense is a noun.
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "FKC"[i], 0);
  e->PalabraActual = 3;
  // The pronoun "he" at 0 counts as a noun here, and both ends of the range belong to it. From 1
  // on there are only a verb and an adverb.
  EXPECT_TRUE(HayNombreEntre(nullptr, e, 0, 2));
  EXPECT_FALSE(HayNombreEntre(nullptr, e, 1, 2));
  EXPECT_FALSE(HayNombreEntre(nullptr, e, 1, 50)) << "only what was committed";
  // Blanks the committed letter but keeps the senses, so the answer has to come from the F sense
  // the word still has.
  e->LetrasAsignadas[0] = ' ';
  EXPECT_TRUE(HayNombreEntre(nullptr, e, 0, 1)) << "a blank word that can be a pronoun";
}

// Nouns follow both "nor" and "seldom", so neither can open an inversion. The two queries take a
// position, while the placing function works from PalabraActual.
TEST(InversionTests, NegationNeedsAnAuxiliaryAfterIt) {
  OracionDePrueba o;
  o.Palabra("nor", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  o.Palabra("seldom", {{.Letra = 'C'}});
  o.Palabra("cats", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_FALSE(EsInversionConNegacion(nullptr, e, 0));
  EXPECT_FALSE(HayAuxiliarTrasAdverbioDeFrecuencia(nullptr, e, 2));
  // An odd starting value, so that the 0 expected below shows the flag is reset even when the
  // function returns false.
  uint8_t indicador = 9;
  e->PalabraActual = 2;
  EXPECT_FALSE(ColocarAdverbioDeFrecuencia(nullptr, e, indicador));
  EXPECT_EQ(indicador, 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "") << "nothing committed";
}

TEST(InversionTests, NorBeforeAnAuxiliaryInverts) {
  OracionDePrueba o;
  o.Palabra("nor", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("does", {{.Letra = 'K', .Tiempo = 1, .Persona = 3, .Ingles = "do"}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("know", {{.Letra = 'K', .Tiempo = 0}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsInversionConNegacion(nullptr, e, 0));
  EXPECT_FALSE(EsInversionConNegacion(nullptr, e, 2)) << "not a negation";
  // Only the English text of the sense changes; its letter, its subcategory and the auxiliary
  // after it stay. The text alone thus decides whether this conjunction is a negation.
  o.Sentido(0, 0).TextoIngles.AssignPChar("and");
  EXPECT_FALSE(EsInversionConNegacion(nullptr, e, 0));
}

// The auxiliary alone before its subject is fixed as a verb but left to the
// clause rules, which read it with the inverted order as in a question.
TEST(InversionTests, NeverHaveICommitsTheAdverbAndFixesTheAuxiliary) {
  OracionDePrueba o;
  o.Palabra("never", {{.Letra = 'C'}});
  o.Palabra("have", {{.Letra = 'K', .Tiempo = 1, .Persona = 1}});
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("seen", {{.Letra = 'K', .Tiempo = 20}});
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  // The adverb itself must be the current word at the call. On success the current word moves to
  // 1, so "have" is the next one to be handled.
  e->PalabraActual = 0;
  uint8_t indicador = 9;
  ASSERT_TRUE(ColocarAdverbioDeFrecuencia(nullptr, e, indicador));
  EXPECT_EQ(indicador, 0);
  // Just one letter is committed. The K of "have" goes into LetraLexica and not into the committed
  // letters.
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "C");
  EXPECT_EQ(e->LetraLexica[1], 'K') << "the auxiliary is fixed";
  EXPECT_EQ(e->PalabraActual, 1);
}

// "Rarely in here is a man ...": the committed preposition after the adverb is the
// fronted phrase. The object rules after a verb may record the auxiliary itself as
// that position ("who lives here | is my father"): then nothing is fronted.
TEST(InversionTests, TheFrontedPhraseStandsBeforeTheAuxiliary) {
  OracionDePrueba o;
  o.Palabra("rarely", {{.Letra = 'C'}});
  o.Palabra("in", {{.Letra = 'G'}});
  o.Palabra("here", {{.Letra = 'C'}});
  o.Palabra("is", {{.Letra = 'K', .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("a", {{.Letra = 'I'}});
  o.Palabra("man", {{.Letra = 'H', .Numero = 1}});
  TRegGlobalIng* e = o.Estado();
  // Commits the three words before "is", so that the current word, 3, is the auxiliary. The
  // function takes no position and reads everything from the state.
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "CGC"[i], 0);
  e->PalabraActual = 3;
  // "in" at 1 lies before the auxiliary and has the adverb "rarely" right before it, which is what
  // a fronted phrase needs. The two positions tried next each break one of these conditions.
  e->PosicionDePreposicion = 1;
  EXPECT_TRUE(EsInversionConAdverbio(nullptr, e));
  e->PosicionDePreposicion = 3;
  EXPECT_FALSE(EsInversionConAdverbio(nullptr, e)) << "recorded at the auxiliary";
  e->PosicionDePreposicion = 0;
  EXPECT_FALSE(EsInversionConAdverbio(nullptr, e)) << "no adverb before it";
}

// "At no time did he ...": the preposition, "no" and an abstract noun are the fronted
// adverbial; with a concrete noun there is none.
TEST(InversionTests, AtNoTimeIsAFrontedAdverbialOnlyWithAnAbstractNoun) {
  // The two rounds differ only in the noun's subcategory, 2 for abstract and 1 for concrete, so
  // nothing else can explain the different outcome.
  for (uint8_t subcategoria : {2, 1}) {
    OracionDePrueba o;
    o.Palabra("at", {{.Letra = 'G', .Traduccion = "en"}});
    o.Palabra("no", {{.Letra = 'A'}});
    o.Palabra("time", {{.Letra = 'H', .Subcategoria = subcategoria}});
    o.Palabra("did", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "do"}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    uint8_t indicador = 9;
    const bool abstracto = subcategoria == 2;
    SCOPED_TRACE(abstracto ? "abstract" : "concrete");
    EXPECT_EQ(ColocarAdverbioDeFrecuencia(nullptr, e, indicador), abstracto);
    // The flag tells this success from that of a lone adverb: "never have I" also returns true but
    // leaves 0.
    EXPECT_EQ(indicador, abstracto ? 1 : 0);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), abstracto ? "G" : "");
    if (abstracto) {
      // The end is one past the noun: "at" 0, "no" 1, "time" 2, so 3 is the auxiliary "did". Only
      // the preposition has been committed by then, which makes this field the record of how far
      // the adverbial reaches.
      EXPECT_EQ(e->FinDeAdverbialAnticipado, 3);
    }
  }
}

}  // namespace
}  // namespace parlino
