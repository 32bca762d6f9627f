/*
 * Checks what committing a noun settles in the words and state around it: the subject's type,
 * gender and person, a verb waiting for its person, the stack of verbs with an object, and the
 * determiner before the noun. A sentence is built word by word and committed by letter, the test
 * sets a few state fields by hand, calls the rule on one word, and reads the same state and sense
 * records back. Positions are word indexes from 0, and -1 stands for none. Fields set by hand must
 * come after Votantes, because it ends with a restart of the analysis.
 */
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "ten percent of voters ..." with "voters" settled as the head noun.
void Votantes(OracionDePrueba& o, const char* partitivo) {
  // Callers rely on these indexes: 0 is "ten", 1 the partitive, 2 "of" and 3 "voters", the noun
  // the rule is called on.
  o.Palabra("ten", {{.Letra = 'A', .Subcategoria = 2}});
  o.Palabra(partitivo, {{.Letra = 'H', .Subcategoria = 3}});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  o.Palabra("voters", {{.Letra = 'H', .Subcategoria = 2, .Genero = 2, .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.GeneroTraduccion = 4; }}});
  // One letter per word in the order above, each confirming sense 0; a word added or changed above
  // needs its letter here too.
  const char* letras = "AHGH";
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, letras[i], 0);
  ReiniciarAnalisis(nullptr, o.Estado(), 0);
}

TEST(NounCommitRules, APartitiveNounHandsTheSubjectTypeToTheNounAfterOf) {
  for (const char* partitivo : {"percent", "group", "pile"}) {
    OracionDePrueba o;
    Votantes(o, partitivo);
    TRegGlobalIng* e = o.Estado();
    // "voters" has subcategory 2, which gives type 2, so a 9 still standing after the call means
    // the rule wrote nothing.
    e->RanurasDeSujeto.TipoDeSujeto[0] = 9;
    e->PreposicionAntesDeSujeto = 1;  // the "times" guard refuses: only the partitive rule sets it
    AjustarSustantivoPartitivo(nullptr, e, 3, 0, 1);
    // The noun's type is what the semantic-type query gives for it.
    const bool partitivoConocido = std::string(partitivo) != "pile";
    // Compares two yes/no values: the 9 must be gone for "percent" and "group" and must remain for
    // "pile".
    EXPECT_EQ(e->RanurasDeSujeto.TipoDeSujeto[0] != 9, partitivoConocido) << partitivo;
  }
}

TEST(NounCommitRules, ThePartitiveSubjectTakesTheTypeOfTheNounAfterOf) {
  const struct {
    uint8_t subcategoria;
    uint8_t tipo;
  } casos[] = {{2, 2}, {1, 1}, {5, 3}};
  // Subcategory 5 gives type 3, which shows that the type is not a copy of the subcategory; the
  // cases 1 and 2 alone could not tell the two apart.
  for (const auto& c : casos) {
    OracionDePrueba o;
    Votantes(o, "percent");
    // Replaces the 2 that Votantes gave "voters", so one sentence serves all three cases.
    o.Sentido(3, 0).Subcategoria = c.subcategoria;
    TRegGlobalIng* e = o.Estado();
    e->PreposicionAntesDeSujeto = 1;
    AjustarSustantivoPartitivo(nullptr, e, 3, 0, 1);
    EXPECT_EQ(e->RanurasDeSujeto.TipoDeSujeto[0], c.tipo) << int(c.subcategoria);
  }
}

// "... the verb that waits for its person, then "voters": a plural subject makes it plural.
TEST(NounCommitRules, APluralNounGivesTheWaitingVerbPersonSix) {
  // The verb starts with person 3: number 2 turns it into 6, number 1 leaves it at 3.
  for (uint8_t numero : {2, 1}) {
    OracionDePrueba o;
    o.Palabra("are", {{.Letra = 'K', .Persona = 3}});
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("voters", {{.Letra = 'H', .Subcategoria = 5, .Numero = numero}});
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'I', 0);
    o.Confirmar(2, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PosicionVerboDeClausula3 = 0;
    AjustarSustantivoPartitivo(nullptr, e, 2, 0, 1);
    EXPECT_EQ(o.Sentido(0, 0).Persona, numero == 2 ? 6 : 3) << int(numero);
    // The waiting mark is cleared in both cases, even when the person did not have to change.
    EXPECT_EQ(e->PosicionVerboDeClausula3, -1);
  }
}

TEST(NounCommitRules, WaitingWordsTakeTheNounsAgreement) {
  OracionDePrueba o;
  Votantes(o, "percent");
  TRegGlobalIng* e = o.Estado();
  o.Palabra("tall", {{.Letra = 'A'}});
  e->PosicionClausula3 = 4;
  // "tall" is word 4 and is never confirmed, so its chosen sense is set by hand to give the
  // waiting position a sense to agree.
  e->AcepcionElegida[4] = 0;
  e->PosicionVerboDeClausula3 = 1;
  e->VerboDeClausula = -1;
  AjustarSustantivoPartitivo(nullptr, e, 3, 0, 0);
  EXPECT_EQ(o.Sentido(4, 0).Genero, 2);
  EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujeto[0], 2);
  EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujetoAlterno[0], 2);
  EXPECT_EQ(e->PosicionClausula3, -1);
  EXPECT_EQ(e->PosicionVerboDeClausula3, 1) << "only a head settles the waiting verb";
  EXPECT_EQ(e->PosicionReglasAlsoSelfPlease2, -1) << "after \"of\" the noun is no subject head";
  EXPECT_EQ(o.Sentido(3, 0).MarcaAdjunto, 0);

  // The same noun again, now with the last argument 1: this is what releases the waiting verb and
  // sets MarcaAdjunto, both untouched by the call with 0.
  AjustarSustantivoPartitivo(nullptr, e, 3, 0, 1);
  EXPECT_EQ(e->PosicionVerboDeClausula3, -1);
  EXPECT_EQ(o.Sentido(3, 0).MarcaAdjunto, 1);
  AjustarSustantivoPartitivo(nullptr, e, 3, 3, 1);  // no such sense: nothing
  // Word 40 lies far past the five words. Nothing is compared after these two calls; they check
  // that such indexes are tolerated.
  AjustarSustantivoPartitivo(nullptr, e, 40, 0, 1);
}

// A noun of both genders waits for the gender the copula's predicate gives ("Las votantes son
// mujeres") only as the head of the subject: after a preposition, articles and adjectives
// between, it is a complement ("ten percent of (the) voters are women").
TEST(NounCommitRules, ANounAfterAPrepositionTakesNoGenderFromThePredicate) {
  // One letter per word, the last being "voters" itself, and the expected value is that noun's
  // index or -1. For "IH" the noun is word 1, so 1 is expected; for "GIAH" the search back passes
  // A and I, meets G, and the position stays -1.
  struct Caso {
    const char* que;
    const char* letras;
    int32_t esperada;
  } casos[] = {
      {"voters are", "H", 0},
      {"the voters are", "IH", 1},
      {"of voters are", "GH", -1},
      {"of the young voters are", "GIAH", -1},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    const auto n = static_cast<int32_t>(std::string(c.letras).size());
    // Stops one short of the end because the last letter belongs to "voters", added below: with
    // "GIAH" it builds words 0 to 2 and the noun becomes word 3.
    for (int32_t i = 0; i + 1 < n; ++i) {
      o.Palabra("w", {{.Letra = c.letras[i], .Traduccion = "de"}});
      o.Confirmar(i, c.letras[i], 0);
    }
    o.Palabra("voters", {{.Letra = 'H', .Subcategoria = 8, .Genero = 1, .Numero = 2,
                          .Ajustar = [](TRegAcepcion& r) { r.GeneroTraduccion = 4; }}});
    o.Confirmar(n - 1, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = -1;
    e->PosicionReglasAlsoSelfPlease2 = -1;
    AjustarSustantivoPartitivo(nullptr, e, n - 1, 0, 0);
    EXPECT_EQ(e->PosicionReglasAlsoSelfPlease2, c.esperada) << c.que;
  }
}

TEST(NounCommitRules, TheVerbObjectStackRefusesAPushWhenFull) {
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // The field holds the index of the top entry, so -1 is the empty stack and the first push lands
  // at 0.
  e->PosicionThenMaybeNeither = -1;
  for (int32_t k = 0; k < kEntradasDePilaDeObjetos; ++k) {
    EXPECT_TRUE(ApilarVerboDeObjeto(e, 10 + k)) << k;
  }
  EXPECT_FALSE(ApilarVerboDeObjeto(e, 99));
  EXPECT_EQ(e->PosicionThenMaybeNeither, kEntradasDePilaDeObjetos - 1);
  // The pushes store 10, 11 and so on, so a last entry of 20 means 11 entries; the refused 99
  // neither overwrote it nor moved the top.
  EXPECT_EQ(e->VerbosDeObjeto[kEntradasDePilaDeObjetos - 1], 20);
}

// "saw the dogs": the object after a transitive verb records the person a
// later relative pronoun needs.
TEST(NounCommitRules, AnObjectRecordsThePersonForALaterRelative) {
  // A singular object records 3 whatever the verb's complement class. A plural one records 6,
  // except after class 5, where it records 0.
  const struct {
    uint8_t numero;
    uint8_t claseDeComplemento;
    uint8_t persona;
  } casos[] = {{2, 0, 6}, {1, 0, 3}, {2, 3, 6}, {2, 5, 0}, {1, 5, 3}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1}});
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("dogs", {{.Letra = 'H', .Subcategoria = 5, .Numero = c.numero}});
    const char* letras = "KIH";
    for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, letras[i], 0);
    o.Sentido(0, 0).ClaseDeComplemento1 = c.claseDeComplemento;
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PosicionAuxiliarEliptico = -1;
    // Starts with an empty stack, so a top of 0 afterwards proves exactly one push; the entries
    // are read only once that holds.
    e->PosicionThenMaybeNeither = -1;
    AjustarSustantivoPartitivo(nullptr, e, 2, 0, 1);
    ASSERT_EQ(e->PosicionThenMaybeNeither, 0) << int(c.numero) << "/" << int(c.claseDeComplemento);
    EXPECT_EQ(e->VerbosDeObjeto[0], 0);
    EXPECT_EQ(e->PersonasDeObjeto[0], c.persona) << int(c.numero) << "/" << int(c.claseDeComplemento);
  }
}

// "gave the men books": the complement looked for after a plain object stays
// in the state for the rules that come later.
TEST(NounCommitRules, TheComplementAfterAnObjectStaysInTheState) {
  OracionDePrueba o;
  o.Palabra("gave", {{.Letra = 'K', .Subcategoria = 1}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("men", {{.Letra = 'H', .Subcategoria = 2, .Numero = 2}});
  o.Palabra("books", {{.Letra = 'H', .Subcategoria = 5, .Numero = 2}});
  const char* letras = "KIH";
  // "books", word 3, is left uncommitted: the rule has to find it by looking ahead from "men".
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, letras[i], 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->CabezaDeComplemento = -1;
  AjustarSustantivoPartitivo(nullptr, e, 2, 0, 1);
  EXPECT_EQ(e->CabezaDeComplemento, 3);
}

TEST(NounCommitRules, DeterminerBeforeANoun) {
  OracionDePrueba o;
  Votantes(o, "percent");
  TRegGlobalIng* e = o.Estado();
  // From "voters" the search goes back over "of" and "percent" to "ten" at word 0.
  EXPECT_EQ(BuscarDeterminanteAnterior(nullptr, e, 3, -1), 0);
  // The last argument is an exclusive lower limit: with 0, word 0 is no longer examined, while -1
  // lets the search reach it.
  EXPECT_EQ(BuscarDeterminanteAnterior(nullptr, e, 3, 0), -1);
  EXPECT_EQ(BuscarDeterminanteAnterior(nullptr, e, 0, -1), -1);
}

}  // namespace
}  // namespace parlino
