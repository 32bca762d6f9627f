/*
 * Checks two clause-opening routines on small hand-built sentences. Each test adds words with
 * their senses, sets the few state fields the routine starts from, calls it with a null dictionary
 * context, and then reads the return code and the state. Word positions count from 0 in the order
 * the words are added.
 */
#include <gtest/gtest.h>

#include "qtxpro/engine/spanish_out/ClauseOpeners.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// "when leaving the house" reads "al salir": the gerund stays open; "when he left" is a clause
// with its own subject and is left alone.
TEST(ClauseOpeners, WhenBeforeAGerundReadsAlAndLeavesTheGerundOpen) {
  OracionDePrueba o;
  o.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "salir", .Tiempo = 21, .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = o.Estado();
  e->InicioDeRangoVerbal = 0;
  EXPECT_EQ(IniciarClausulaIfWhen(nullptr, e), 1);
  EXPECT_EQ(e->LetrasAsignadas[0], 'G');
  // The text is read through AcepcionElegida because the sense chosen for "when" must now give
  // "al", not the "cuando" it was built with.
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "al");
  EXPECT_EQ(e->PalabraActual, 1);
  // The current word has moved on to "leaving", yet no letter is assigned there, which is what
  // leaves the gerund open for later rules.
  EXPECT_EQ(e->LetrasAsignadas[1], '\0');
  EXPECT_EQ(e->PreposicionAnteGerundio, -2);
  EXPECT_EQ(e->IndicadorClausulaIfWhen, 1);

  OracionDePrueba s;
  s.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  s.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3}});
  s.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Tiempo = 3}});
  // With "he" between "when" and the verb the routine returns 0 and must not advance the current
  // word.
  EXPECT_EQ(IniciarClausulaIfWhen(nullptr, s.Estado()), 0);
  EXPECT_EQ(s.Estado()->PalabraActual, 0);
}

TEST(ClauseOpeners, RatherOrBetterIsTheNearestCommittedAdverb) {
  OracionDePrueba o;
  o.Palabra("better", {{.Letra = 'C', .Traduccion = "mejor"}});
  o.Palabra("rather", {{.Letra = 'C', .Traduccion = "más bien"}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir"}});
  o.Palabra("than", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 3;
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 0) << "nothing committed yet";
  o.Confirmar(0, 'C', 0);
  // Only "better" at position 0 is committed, so the search from "than" passes over the
  // uncommitted "rather" and returns 2. Once "rather" at position 1 is committed too, it is the
  // nearer one and the result becomes 1.
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 2);
  o.Confirmar(1, 'C', 0);
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 1);
}

}  // namespace
}  // namespace parlino
