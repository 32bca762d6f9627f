// That-clauses with and without "that", relatives after a comma, and the run of nouns before a
// verb.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Pronombre(uint8_t persona, uint8_t numero) {
  return {.Letra = 'F', .Subcategoria = 1, .Persona = persona, .Numero = numero};
}
AcepcionDePrueba Verbo(const char* traduccion, uint8_t tiempo, uint8_t persona, uint8_t numero,
                       uint8_t sub = 5) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = sub, .Tiempo = tiempo,
          .Persona = persona, .Numero = numero};
}

// "I think he is right": the clause has no "that", so "que" goes before "he".
TEST(ThatClauses, ClauseWithoutThatRecordsWhereQueGoes) {
  OracionDePrueba o;
  o.Palabra("I", {Pronombre(1, 1)});
  o.Palabra("think", {Verbo("pensar", 1, 1, 1, 1)});
  o.Palabra("he", {Pronombre(3, 1)});
  o.Palabra("is", {Verbo("estar", 1, 3, 1)});
  o.Palabra("right", {{.Letra = 'A', .Traduccion = "correcto", .Subcategoria = 1}});
  prueba::ConfirmarPrimeras(o, "FK");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  int32_t valor = 7;
  ASSERT_TRUE(AnalizarClausulaConThat(nullptr, e, 0, 0, valor));
  EXPECT_EQ(valor, 0);
  EXPECT_EQ(e->PosicionDeQue, 2);
}

// "... that they are ...": the main clause's gender goes on only when the numbers agree.
TEST(ThatClauses, CarriedGenderNeedsAgreeingNumbers) {
  struct Caso {
    uint8_t personaPrincipal, generoPrincipal;
    int32_t llevado;
  };
  for (const Caso& c : {Caso{3, 2, -1}, Caso{6, 2, 2}}) {
    OracionDePrueba o;
    o.Palabra("she", {Pronombre(3, 1)});
    o.Palabra("thinks", {Verbo("pensar", 1, 3, 1, 1)});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("they", {Pronombre(6, 2)});
    o.Palabra("are", {Verbo("estar", 1, 6, 2)});
    o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1}});
    prueba::ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = c.personaPrincipal;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = c.generoPrincipal;
    e->GeneroLlevado = 5;
    e->PosicionDeQue = -1;
    int32_t valor = 0;
    ASSERT_TRUE(AnalizarClausulaConThat(nullptr, e, 1, 0, valor));
    EXPECT_EQ(e->LetrasAsignadas[2], 'B');
    EXPECT_EQ(e->GeneroLlevado, c.llevado) << int(c.personaPrincipal);
    EXPECT_EQ(e->PosicionDeQue, -1);  // "that" is there
  }
}

// ", which was ...": what the decision leaves behind when it answers 0.
TEST(ThatClauses, RelativeAfterACommaUndoesItsCommitsWhenItDecidesNothing) {
  OracionDePrueba o;
  o.Palabra("he", {Pronombre(3, 1)});
  o.Palabra("bought", {Verbo("comprar", 3, 3, 1, 1)});
  o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
  o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Numero = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("which", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
  o.Palabra("was", {Verbo("ser", 3, 3, 1)});
  o.Palabra("red", {{.Letra = 'A', .Traduccion = "rojo", .Subcategoria = 8}});
  prueba::ConfirmarPrimeras(o, "FKIH");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->ContadorDeConfirmaciones = 40;
  // The kind of complement scan decides: 2 leaves the clause to the other rules, the comma stays
  // committed; 0 decides nothing and takes the comma back.
  for (const int32_t clase : {0, 2}) {
    e->ClaseDeExploracionDeComplemento = clase;
    int32_t fallo = 7;
    const int32_t decision = DecidirRelativoTrasComa(nullptr, e, 1, fallo);
    EXPECT_EQ(fallo, 0);
    if (clase == 0) {
      ASSERT_EQ(decision, 0);
      EXPECT_EQ(e->PalabraActual, 4);
      EXPECT_EQ(e->LetrasAsignadas[4], '\0');
      EXPECT_EQ(e->ContadorDeConfirmaciones, 40);
    } else {
      EXPECT_EQ(decision, 2);
      EXPECT_EQ(e->PalabraActual, 5);
      EXPECT_EQ(e->LetrasAsignadas[4], ',');
    }
  }
}

// "the price increase rates rose": the run ends at "rates", the nouns before it are committed.
TEST(ThatClauses, NounRunBeforeItsVerb) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("price", {{.Letra = 'H', .Traduccion = "precio", .Subcategoria = 2, .Numero = 1}});
  o.Palabra("increase", {{.Letra = 'H', .Traduccion = "aumento", .Subcategoria = 2, .Numero = 1}});
  o.Palabra("rates", {{.Letra = 'H', .Traduccion = "tasa", .Subcategoria = 2, .Numero = 2}});
  o.Palabra("rose", {Verbo("subir", 3, 6, 2, 9)});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = -1;
  EXPECT_EQ(DelimitarSustantivosAntesDeVerbo(nullptr, e, nullptr, nullptr), 0);
  EXPECT_EQ(e->FinDeFraseNominal, 3);
  EXPECT_EQ(e->LetrasAsignadas[1], 'H');
  EXPECT_EQ(e->LetrasAsignadas[2], 'H');
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->LetraPendiente, 'H');
  EXPECT_EQ(e->NumeroDeSustantivoPrincipal, 2);
}

// "the price increase rates rose" with "the" committed; "rates" also reads as a singular verb.
TRegGlobalIng* TasasSubieron(OracionDePrueba& o) {
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("price", {{.Letra = 'H', .Traduccion = "precio", .Subcategoria = 2, .Numero = 1}});
  o.Palabra("increase", {{.Letra = 'H', .Traduccion = "aumento", .Subcategoria = 2, .Numero = 1}});
  o.Palabra("rates", {{.Letra = 'H', .Traduccion = "tasa", .Subcategoria = 2, .Numero = 2},
                      Verbo("tasar", 1, 3, 1, 1)});
  o.Palabra("rose", {Verbo("subir", 3, 6, 2)});
  o.Confirmar(0, 'I', 0);
  return o.Estado();
}

// Inside a relative clause with its relative-pronoun code kept, the scan stops at a word that
// reads as a verb starting no plural run: "rates" (singular verb reading) ends the run before it.
TEST(ThatClauses, InsideARelativeClauseTheRunStopsAtASingularVerb) {
  for (const int32_t codigo : {0, 1}) {
    SCOPED_TRACE(codigo);
    OracionDePrueba o;
    TRegGlobalIng* e = TasasSubieron(o);
    e->VerboDeClausula = -1;
    e->ClausulaRelativa = 1;
    e->CodigoDeRelativo = codigo;
    DelimitarSustantivosAntesDeVerbo(nullptr, e, nullptr, nullptr);
    EXPECT_EQ(e->FinDeFraseNominal, codigo > 0 ? 2 : 3);
  }
}

// "the price increase rates rose": "rates" also reads as a verb after "increase". A run that the
// noun-phrase rules handed over (they keep the word right before it) ends at any noun with an
// agreeing verb, so "rose" is the verb; otherwise that verb must also be shown to close its
// clause, which this bare state cannot show, and the run stops before "rates".
TEST(ThatClauses, ARunHandedOverByTheNounPhraseRulesEndsAtAnAgreeingVerb) {
  const struct {
    int32_t anterior;
    int32_t cabeza;
  } casos[] = {{0, 3}, {-1, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.anterior);
    OracionDePrueba o;
    TRegGlobalIng* e = TasasSubieron(o);
    e->VerboDeClausula = -1;
    e->PalabraAnterior = c.anterior;
    EXPECT_EQ(DelimitarSustantivosAntesDeVerbo(nullptr, e, nullptr, nullptr), 0);
    EXPECT_EQ(e->PalabraActual, c.cabeza);
    EXPECT_EQ(e->LongitudDeFraseNominal, c.cabeza);
    EXPECT_EQ(e->LetraPendiente, 'H');
  }
}

// "(that) the ice cream melts": "ice" is linked to the dictionary expression "ice cream", split
// by the lexical analysis; once "ice" is committed as a modifier the head becomes the joined word
// one place back. Without the link the run keeps its two nouns.
TEST(ThatClauses, AModifierAndHeadThatFormOneExpressionAreJoined) {
  for (const bool enlazada : {true, false}) {
    SCOPED_TRACE(enlazada);
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    AcepcionDePrueba hielo{.Letra = 'H', .Traduccion = "hielo", .Subcategoria = 2, .Numero = 1};
    if (enlazada) {
      hielo.Ajustar = [](TRegAcepcion& r) {
        r.PosicionExpresion = 4711;
        r.DatoExpresion1 = 2;
        r.DatoExpresion3 = 2;
      };
    }
    o.Palabra("ice", {hielo,
                      {.Letra = 'H', .Traduccion = "helado", .Subcategoria = 2, .Numero = 1,
                       .PalabrasExtra = 1, .Ingles = "ice cream"}},
              'H', kAcepcionPendiente);
    o.Palabra("cream", {{.Letra = 'H', .Traduccion = "crema", .Subcategoria = 2, .Numero = 1}});
    o.Palabra("melts", {Verbo("derretirse", 1, 3, 1, 9)});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = -1;
    e->PermitirExpresiones = 1;
    e->SujetoDeClausula = 1;  // the joined reading is not to start a clause of its own
    EXPECT_EQ(DelimitarSustantivosAntesDeVerbo(nullptr, e, nullptr, nullptr), 0);
    EXPECT_EQ(e->LetraPendiente, 'H');
    if (enlazada) {
      EXPECT_EQ(e->PalabraActual, 1);
      EXPECT_EQ(e->LongitudDeFraseNominal, 1);
      EXPECT_EQ(prueba::TextoTraducido(e, 1, e->AcepcionPendiente), "helado");
    } else {
      EXPECT_EQ(e->PalabraActual, 2);
      EXPECT_EQ(e->LongitudDeFraseNominal, 2);
      EXPECT_EQ(e->LetrasAsignadas[1], 'H');
    }
  }
}

// The coordination check after the run is for heads that name no person: a head noun of a
// person marks its clause level and is left alone.
TEST(ThatClauses, CoordinationCheckAfterTheRunSkipsAPersonHead) {
  for (const uint8_t sub : {2, 8}) {
    SCOPED_TRACE(static_cast<int>(sub));
    OracionDePrueba o;
    o.Palabra("price", {{.Letra = 'H', .Traduccion = "precio", .Subcategoria = 2, .Numero = 1}});
    o.Palabra("rates", {{.Letra = 'H', .Traduccion = "tasa", .Subcategoria = sub, .Numero = 2}});
    o.Palabra("rose", {Verbo("subir", 3, 6, 2, 9)});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = -1;
    EXPECT_EQ(DelimitarSustantivosAntesDeVerbo(nullptr, e, nullptr, nullptr), 0);
    EXPECT_EQ(e->PalabraActual, 1);
    EXPECT_EQ(e->LetrasAsignadas[1], '\0');
    EXPECT_EQ(e->NumeroDeMiembros > 0, sub == 2);
  }
}

}  // namespace
}  // namespace parlino
