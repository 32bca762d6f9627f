/*
 * Checks how a coordinated subject is judged once its last noun phrase has been read. Words are
 * committed first; then the phrase end, the phrase length and the member table are set by hand, as
 * the parser would have left them. ConcordarSujetoCoordinado compares the members and records its
 * verdict in the state, marking the clause level with kind 20 for a plural subject or 21 for
 * coordinated modifiers. ReabrirClausulaCoordinada works on the clause stack instead, and
 * FrasesNominalesParalelas is checked only for its refusal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qtxpro/engine/english_spanish/word_order/CoordinatedSubjects.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A word with a single sense, so the letter to commit can be taken from that sense.
struct PalabraComprometida {
  const char* texto;
  AcepcionDePrueba acepcion;
};

// The words committed with their one sense; the current word after them.
void Comprometer(OracionDePrueba& o, const std::vector<PalabraComprometida>& palabras) {
  // The sentence is complete before the first commit. Since each word has one sense, index 0 is
  // always the sense committed.
  for (const auto& p : palabras) o.Palabra(p.texto, {p.acepcion});
  for (int32_t w = 0; w < static_cast<int32_t>(palabras.size()); ++w) {
    o.Confirmar(w, palabras[w].acepcion.Letra, 0);
  }
}

// "the cat and the dog are": the second member has the class of the first;
// the plural subject gets person 6 and the level kind 20.
TEST(CoordinatedSubjects, TwoNounsOfOneClassMakeAPluralSubject) {
  OracionDePrueba o;
  Comprometer(o, {{"the", {.Letra = 'I'}},
                  {"cat", {.Letra = 'H', .Subcategoria = 1, .Numero = 1}},
                  {"and", {.Letra = 'B', .Subcategoria = 1}},
                  {"the", {.Letra = 'I'}},
                  {"dog", {.Letra = 'H', .Subcategoria = 1, .Numero = 1}}});
  o.Palabra("are", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  // The last phrase ends at word 4 and is 2 words long, so it covers "the dog" at 3 and 4.
  e->FinDeFraseNominal = 4;
  e->LongitudDeFraseNominal = 2;
  // Slots 2 and 3 hold the classes of "cat" and "dog". Both are 1, the Subcategoria given to the
  // nouns above.
  e->NumeroDeMiembros = 3;
  e->ClasesDeMiembros[2] = 1;
  e->ClasesDeMiembros[3] = 1;
  e->NumeroDeSujeto = 2;
  // The result is 0 here and also in the undecided cases below, so the verdict has to be read from
  // the state.
  EXPECT_EQ(ConcordarSujetoCoordinado(nullptr, e), 0);
  EXPECT_EQ(e->MiembrosIguales, 1);
  EXPECT_EQ(e->SerieCoordinada, 1);
  EXPECT_EQ(e->NivelesDeClausula[0].MarcoDeClausula.Tipo, 20);
  EXPECT_EQ(e->ProfundidadDeClausula, 1) << "a clause level is opened after the mark";
  // Slot 0 belongs to the level that was marked, not to the one opened after it.
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], 6);
  EXPECT_EQ(e->RanurasDeSujeto.RasgoVerbalDeSujeto[0], 6);

  // Members of different classes are not one plural kind.
  OracionDePrueba o2;
  Comprometer(o2, {{"the", {.Letra = 'I'}},
                   {"cat", {.Letra = 'H', .Subcategoria = 1}},
                   {"and", {.Letra = 'B', .Subcategoria = 1}},
                   {"the", {.Letra = 'I'}},
                   {"idea", {.Letra = 'H', .Subcategoria = 6}}});
  TRegGlobalIng* e2 = o2.Estado();
  e2->FinDeFraseNominal = 4;
  e2->LongitudDeFraseNominal = 2;
  e2->NumeroDeMiembros = 3;
  // The classes are now 1 for "cat" and 6 for "idea". This mismatch alone keeps the level unmarked
  // and the person at 0.
  e2->ClasesDeMiembros[2] = 1;
  e2->ClasesDeMiembros[3] = 6;
  EXPECT_EQ(ConcordarSujetoCoordinado(nullptr, e2), 0);
  EXPECT_EQ(e2->MiembrosIguales, 0);
  EXPECT_EQ(e2->NivelesDeClausula[0].MarcoDeClausula.Tipo, 0);
  EXPECT_EQ(e2->RanurasDeSujeto.PersonaDeSujeto[0], 0);
}

// "old men and women": a one-word member after an adjective that stands
// before the first one marks coordinated modifiers.
TEST(CoordinatedSubjects, AnAdjectiveBeforeTheFirstOneWordMemberMarksModifiers) {
  OracionDePrueba o;
  Comprometer(o, {{"old", {.Letra = 'A', .Subcategoria = 1}},
                  {"men", {.Letra = 'H', .Subcategoria = 1, .Numero = 2}},
                  {"and", {.Letra = 'B', .Subcategoria = 1}},
                  {"women", {.Letra = 'H', .Subcategoria = 1, .Numero = 2}}});
  TRegGlobalIng* e = o.Estado();
  // The phrase is just "women" at word 3, with length 1. The adjective is at 0, before "men" at 1,
  // so it may modify both nouns.
  e->FinDeFraseNominal = 3;
  e->LongitudDeFraseNominal = 1;
  e->SujetoCompuesto = 1;
  e->NumeroDeMiembros = 2;
  e->ClasesDeMiembros[2] = 1;
  EXPECT_EQ(ConcordarSujetoCoordinado(nullptr, e), 0);
  // The count goes from 2 to 3. Both nouns have class 1, yet the members are not reported as
  // equal, because the modifier reading with kind 21 takes precedence over the plural subject.
  EXPECT_EQ(e->NumeroDeMiembros, 3) << "the member's class is recorded";
  EXPECT_EQ(e->NivelesDeClausula[0].MarcoDeClausula.Tipo, 21);
  EXPECT_EQ(e->MiembrosIguales, 0);
}

// The last phrase is "the blue", words 3 and 4, and its article stands inside the coordination.
// The adjective flag is set beforehand to show that it gets cleared, while no member is recorded
// and no level is opened.
TEST(CoordinatedSubjects, AnArticleInsideTheCoordinationLeavesItUndecided) {
  OracionDePrueba o;
  Comprometer(o, {{"the", {.Letra = 'I'}},
                  {"red", {.Letra = 'A', .Subcategoria = 1}},
                  {"and", {.Letra = 'B', .Subcategoria = 1}},
                  {"the", {.Letra = 'I'}},
                  {"blue", {.Letra = 'A', .Subcategoria = 1}}});
  TRegGlobalIng* e = o.Estado();
  e->FinDeFraseNominal = 4;
  e->LongitudDeFraseNominal = 2;
  e->AdjetivosCoordinados = 1;
  EXPECT_EQ(ConcordarSujetoCoordinado(nullptr, e), 0);
  EXPECT_EQ(e->NumeroDeMiembros, 0);
  EXPECT_EQ(e->MiembrosIguales, 0);
  EXPECT_EQ(e->AdjetivosCoordinados, 0);
  EXPECT_EQ(e->NivelesDeClausula[0].MarcoDeClausula.Tipo, 0);
  EXPECT_EQ(e->ProfundidadDeClausula, 0);
}

// A count of 31 must stay as it is. Recording another member would write past the slots of the
// table, so the extra member is dropped without an error.
TEST(CoordinatedSubjects, MembersBeyondTheTableAreNotRecorded) {
  OracionDePrueba o;
  Comprometer(o, {{"big", {.Letra = 'H', .Subcategoria = 1}},
                  {"cat", {.Letra = 'H', .Subcategoria = 1}}});
  TRegGlobalIng* e = o.Estado();
  e->FinDeFraseNominal = 1;
  e->LongitudDeFraseNominal = 2;
  e->NumeroDeMiembros = 31;
  ConcordarSujetoCoordinado(nullptr, e);
  EXPECT_EQ(e->NumeroDeMiembros, 31);
}

// "he said that the cat and dog food ...": the level holding the first
// member takes the coordination up to the phrase end; deeper ones close.
TEST(CoordinatedSubjects, ReopeningTheLevelOfTheFirstMember) {
  OracionDePrueba o;
  Comprometer(o, {{"he", {.Letra = 'F', .Subcategoria = 1}},
                  {"said", {.Letra = 'K'}},
                  {"that", {.Letra = 'B', .Subcategoria = 2}},
                  {"cat", {.Letra = 'H', .Numero = 1}},
                  {"and", {.Letra = 'B', .Subcategoria = 1}},
                  {"dog", {.Letra = 'H', .Numero = 1}},
                  {"food", {.Letra = 'H', .Numero = 1}}});
  // One level opens at "that" (word 2) and a deeper one at "dog" (word 5). The phrase "dog food"
  // covers 5 and 6, and the first member "cat" is at 3, so it belongs to the level opened at 2.
  o.AbrirNivel(2, 3);
  o.AbrirNivel(5, 1);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->FinDeFraseNominal = 6;
  e->LongitudDeFraseNominal = 2;
  // Taken before the call: the level just below the top one, which is the one opened at "that".
  const int32_t nivel = e->ProfundidadDeClausula - 1;
  ReabrirClausulaCoordinada(e);
  // The depth ends where it began, but the entries change. The level from "that" goes from kind 3
  // to kind 20 and ends at word 6, while the slot above it loses its start at 5 and holds -1.
  EXPECT_EQ(e->ProfundidadDeClausula, nivel + 1);
  EXPECT_EQ(e->NivelesDeClausula[nivel].MarcoDeClausula.Tipo, 20);
  EXPECT_EQ(e->NivelesDeClausula[nivel].FinDeClausula, 6);
  EXPECT_EQ(e->NivelesDeClausula[nivel + 1].InicioDeClausula, -1);

  // A plural noun among the members leaves the stack alone.
  OracionDePrueba plural;
  // "cats" has Numero 2, while the singular members of the first sentence have 1.
  Comprometer(plural, {{"cats", {.Letra = 'H', .Numero = 2}},
                       {"and", {.Letra = 'B', .Subcategoria = 1}},
                       {"dog", {.Letra = 'H', .Numero = 1}},
                       {"food", {.Letra = 'H', .Numero = 1}}});
  TRegGlobalIng* p = plural.Estado();
  p->VerboDeClausula = -1;
  p->FinDeFraseNominal = 3;
  p->LongitudDeFraseNominal = 2;
  ReabrirClausulaCoordinada(p);
  EXPECT_EQ(p->NivelesDeClausula[0].MarcoDeClausula.Tipo, 0);
}

// The words themselves look like two parallel nouns. The -1 means that no phrase has ended yet, so
// there is nothing to compare with.
TEST(CoordinatedSubjects, NoParallelPhraseWithoutAnEarlierPhraseEnd) {
  OracionDePrueba o;
  o.Palabra("cats", {{.Letra = 'H'}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->FinDeFraseNominal = -1;
  EXPECT_FALSE(FrasesNominalesParalelas(nullptr, e, 1));
}

}  // namespace
}  // namespace parlino
