// "All" opening a clause: the verb's object, "All the ...", "All who ...",
// "All that ..." and a word after it that no rule knows.
#include "qtxpro/engine/english_spanish/clauses/AllBeforeRelative.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

// Enters "All" with two readings: sense 0 is the pronoun (F) and sense 1 the adjective (A). The
// cases below differ in which of them, if either, the rule commits, so the order and the letters
// matter to every test here.
int32_t All(OracionDePrueba& o) {
  return o.Palabra("All", {{.Letra = 'F', .Traduccion = "todo", .Subcategoria = 5, .Ingles = "all"},
                           {.Letra = 'A', .Traduccion = "todos", .Subcategoria = 8, .Ingles = "all"}});
}

TEST(AllBeforeRelative, AfterAFiniteVerbWithNothingSubjectLikeAllIsItsObject) {
  OracionDePrueba o;
  o.Palabra("took", {{.Letra = 'K', .Traduccion = "tomar", .Subcategoria = 1, .Tiempo = 3}});
  All(o);
  o.Palabra(".", {{.Letra = 'N'}});
  ConfirmarPrimeras(o, "K");
  TRegGlobalIng* e = o.Estado();
  // Word 0, "took", is made the clause verb by hand, and no subject is set up after it. That
  // leaves "All", word 1, to be read as the verb's object.
  e->VerboFinito = 1;
  e->VerboDeClausula = 0;
  EXPECT_EQ(AnalizarAllAntesDeRelativo(nullptr, e, 0), 5);
  EXPECT_EQ(e->NuevoNivelDeSujeto, 0) << "no subject clause is opened for an object";
  // The cursor still stands on "All": answer 5 leaves the word for the caller to commit.
  EXPECT_EQ(e->PalabraActual, 1);
}

TEST(AllBeforeRelative, AllBeforeTheIsTheAdjectiveTodo) {
  OracionDePrueba o;
  All(o);
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("books", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1, .Numero = 2}});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAllAntesDeRelativo(nullptr, e, 0), 2);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  EXPECT_EQ(TraduccionDeAcepcion(e, 0, e->AcepcionElegida[0]), "todo");
  EXPECT_EQ(e->NuevoNivelDeSujeto, 0);
  EXPECT_EQ(e->ContadorDeSerie, 0);
}

TEST(AllBeforeRelative, AllWhoIsAPluralRelativeSubjectAndForcesItsVerbToThePlural) {
  // Runs once with an empty join table and once with a full one. The readings, mode and person
  // must come out the same; the join entry alone may differ.
  for (const int32_t lleno : {0, TRegGlobalIng::kMaxUnionesDeClausula}) {
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}});
    All(o);
    o.Palabra("who", {{.Letra = 'F', .Traduccion = "quien", .Subcategoria = 9}});
    o.Palabra("came", {{.Letra = 'K', .Tiempo = 3}});
    ConfirmarPrimeras(o, "K");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->NumeroDeUnionesDeClausula = lleno;
    // "came" right after "who" is the run the answer reports.
    EXPECT_EQ(AnalizarAllAntesDeRelativo(nullptr, e, 0), 1);
    // A blank is a commit without a category, unlike the '\0' that the last test expects for a
    // word not committed at all.
    EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "All goes without a category";
    EXPECT_EQ(e->LetrasAsignadas[2], 'F');
    // "who" was entered without a number, so the plural 2 has to come from the rule.
    EXPECT_EQ(ObtenerNumeroAcepcion(e, 2, e->AcepcionElegida[2]), 2);
    EXPECT_EQ(e->ModoDeClausula, 2);
    // Read after the call, so that the slots checked belong to the level the rule leaves current.
    // Person 6 is the third person plural.
    const int32_t n = e->NivelDeSujetoActual;
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[n], 6);
    EXPECT_EQ(e->RanurasDeSujeto.RasgoVerbalDeSujetoAlterno[n], 6);
    if (lleno == 0) {
      EXPECT_EQ(e->NumeroDeUnionesDeClausula, 1);
      // The first join goes into entry 1, matching the new count. Its verb is word 0, "saw", the
      // clause verb, and not "came" at word 3.
      EXPECT_EQ(e->VerbosDeUnion[1], 0);
      EXPECT_EQ(e->PersonasDeUnion[1], 6);
    } else {
      EXPECT_EQ(e->NumeroDeUnionesDeClausula, lleno) << "a full table takes no eleventh verb";
    }
  }
}

TEST(AllBeforeRelative, AllThatWithItsOwnSubjectAndVerbOpensASubjectLevel) {
  OracionDePrueba o;
  All(o);
  o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2},
                     {.Letra = 'F', .Traduccion = "que", .Subcategoria = 9}});
  o.Palabra("glitters", {{.Letra = 'K', .Traduccion = "brillar", .Subcategoria = 6, .Tiempo = 1,
                          .Persona = 3, .Numero = 1}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 5, .Tiempo = 1, .Persona = 3,
                    .Ingles = "be"}});
  o.Palabra("gold", {{.Letra = 'H', .Traduccion = "oro", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAllAntesDeRelativo(nullptr, e, 0), 1);
  // Here "All" is the pronoun; before "the" it was the adjective.
  EXPECT_EQ(e->LetrasAsignadas[0], 'F');
  // Word 2 is "glitters", so the verb of the inner clause is still to be analysed.
  EXPECT_EQ(e->PalabraActual, 2) << "All and that are both committed";
  EXPECT_EQ(e->NuevoNivelDeSujeto, 1);
}

TEST(AllBeforeRelative, AnUnknownWordAfterAllLeavesTheSubjectClauseOpen) {
  OracionDePrueba o;
  All(o);
  o.Palabra("cats", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  // Answer 0 does not mean an untouched state: the subject flag, the series count and the clause
  // mode stay set for whatever rule runs next, although "All" itself is still open.
  EXPECT_EQ(AnalizarAllAntesDeRelativo(nullptr, e, 0), 0);
  EXPECT_EQ(e->NuevoNivelDeSujeto, 1);
  EXPECT_EQ(e->MarcaDeClausulaAll[0], 1);
  EXPECT_EQ(e->ContadorDeSerie, 1);
  EXPECT_EQ(e->ModoDeClausula, 1);
  EXPECT_EQ(e->IndicadorDePasada2, 1);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0') << "nothing is committed";
}

}  // namespace
}  // namespace parlino
