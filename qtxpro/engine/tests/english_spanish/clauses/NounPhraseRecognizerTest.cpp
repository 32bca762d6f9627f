/*
 * Checks which runs of words are accepted as a noun phrase and at which word the phrase ends.
 * Sentences are built word by word from hand-made senses, and a small wrapper runs the recognizer
 * on them and returns its answer with the end position. The recognizer reads the sentence state as
 * well as its arguments, so the gerund tests must first set the position of the clause's verb. The
 * last test fills a sentence to its limit and runs related scanners over it too, to prove that
 * each of them comes back.
 */
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void Concordancia(TRegAcepcion& r, uint8_t n) { r.NumeroConcordancia = n; }

// A noun sense whose agreement number is written into the record by the Ajustar hook. The lambda
// captures the number by value because it is stored in the returned sense and outlives this call.
AcepcionDePrueba Nombre(uint8_t concordancia = 1, uint8_t sub = 0) {
  return {.Letra = 'H',
          .Subcategoria = sub,
          .Numero = concordancia,
          .Ajustar = [concordancia](TRegAcepcion& r) { Concordancia(r, concordancia); }};
}

// A verb sense marked as a gerund twice, by its tense and by the DeGerundio field of the record.
AcepcionDePrueba Gerundio() {
  return {.Letra = 'K',
          .Subcategoria = 1,
          .Tiempo = tiempo::kGerundio,
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}

struct Resultado {
  bool hallada;
  int32_t fin;
};

// Passes p both as the start and as the argument after it. d is 1 in the cases with determiners
// already behind, and n is 1 where a singular is asked for.
Resultado Reconocer(OracionDePrueba& o, int32_t p, uint8_t d, uint8_t n) {
  // No word has this position, so an end that the recognizer failed to write would show up in the
  // checks.
  int32_t fin = -7;
  const bool r = ReconocerFraseNominal(nullptr, o.Estado(), p, p, fin, d, n);
  return {r, fin};
}

// Each block builds its own sentence, so no state passes from one case to the next. The end is the
// index of the head noun itself, not one past it: "such a good idea" ends at 3.
TEST(NounPhraseRecognizer, DeterminersModifiersAndHeads) {
  {
    OracionDePrueba o;  // such a good idea
    o.Palabra("such", {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
    o.Palabra("good", {{.Letra = 'A', .Subcategoria = 1}});
    o.Palabra("idea", {Nombre()});
    const Resultado r = Reconocer(o, 0, 0, 0);
    EXPECT_TRUE(r.hallada);
    EXPECT_EQ(r.fin, 3);
  }
  {
    OracionDePrueba o;  // a book / a books
    o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
    o.Palabra("book", {Nombre(1)});
    EXPECT_TRUE(Reconocer(o, 0, 0, 0).hallada);
    // Changes the noun in place and runs the recognizer again on the same sentence, so the refusal
    // can only come from the number 2 after "a".
    o.Sentido(1, 0).NumeroConcordancia = 2;
    EXPECT_FALSE(Reconocer(o, 0, 0, 0).hallada) << "\"a\" asks for a singular head";
    EXPECT_TRUE(Reconocer(o, 1, 0, 0).hallada) << "without the article any number heads";
  }
  {
    // The phrase must not stop at "John", a noun that could be a head by itself: past the
    // possessive the head is "car" at 2.
    OracionDePrueba o;  // John's car
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("'s", {{.Letra = 'H'}});
    o.Palabra("car", {Nombre()});
    const Resultado r = Reconocer(o, 0, 0, 0);
    EXPECT_TRUE(r.hallada);
    EXPECT_EQ(r.fin, 2);
  }
  // A determiner with determiners already behind: comparatives, and the quantifiers English
  // puts after a determiner ("these few letters", "his many friends", "those other books").
  struct TrasDeterminante {
    const char* det;
    uint8_t sub;
    bool admitido;
  } trasDeterminante[] = {
      {"more", 2, true}, {"less", 2, true},  {"fewer", 2, true},  {"few", 3, true},
      {"many", 3, true}, {"little", 3, true}, {"other", 5, true}, {"this", 2, false},
      {"much", 3, false}, {"some", 5, false},
  };
  // Each word is tried twice, with a determiner behind and without. The second call accepts all of
  // them, which shows that a refusal in the first comes from the determiner behind and not from
  // the word or its noun.
  for (const TrasDeterminante& c : trasDeterminante) {
    OracionDePrueba o;
    o.Palabra(c.det, {{.Letra = 'A', .Subcategoria = c.sub, .Numero = 2}});
    o.Palabra("books", {Nombre(2)});
    const Resultado r = Reconocer(o, 0, 1, 0);
    EXPECT_EQ(r.hallada, c.admitido) << c.det;
    if (c.admitido) {
      EXPECT_EQ(r.fin, 1) << c.det;
    }
    EXPECT_TRUE(Reconocer(o, 0, 0, 0).hallada) << c.det;
  }
  {
    OracionDePrueba o;  // the dog with determiners behind
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("dog", {Nombre()});
    // An article cannot follow another determiner, so the same two words are refused here and
    // accepted in the next call.
    EXPECT_FALSE(Reconocer(o, 0, 1, 0).hallada);
    EXPECT_EQ(Reconocer(o, 0, 0, 0).fin, 1);
  }
  {
    OracionDePrueba o;  // red, white and blue flags
    for (const char* color : {"red", ",", "white", "and", "blue", "flags"}) {
      const std::string t = color;
      if (t == ",")
        o.Palabra(t, {{.Letra = ','}});
      else if (t == "and")
        o.Palabra(t, {{.Letra = 'B', .Subcategoria = 1}});
      else if (t == "flags")
        o.Palabra(t, {Nombre(2)});
      else
        o.Palabra(t, {{.Letra = 'A', .Subcategoria = 1}});
    }
    // Comma and conjunction join the adjectives without ending the phrase, so the end is "flags"
    // at 5.
    const Resultado r = Reconocer(o, 0, 0, 0);
    EXPECT_TRUE(r.hallada);
    EXPECT_EQ(r.fin, 5);
  }
  {
    OracionDePrueba o;  // the stone wall: a noun that can modify extends over the next one
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    // The noun sense comes first and would make "stone" a head at 1; the adjective sense is what
    // lets the phrase go on to "wall" at 2.
    o.Palabra("stone", {Nombre(), {.Letra = 'A', .Subcategoria = 1}});
    o.Palabra("wall", {Nombre()});
    const Resultado r = Reconocer(o, 0, 0, 0);
    EXPECT_TRUE(r.hallada);
    EXPECT_EQ(r.fin, 2);
  }
  {
    OracionDePrueba o;  // ten percent, singular asked for
    o.Palabra("ten", {{.Letra = 'A', .Subcategoria = 8}});
    o.Palabra("percent", {Nombre(1)});
    // Asks for a singular although a numeral precedes the noun. The agreement number 1 of
    // "percent" satisfies it.
    const Resultado r = Reconocer(o, 0, 0, 1);
    EXPECT_TRUE(r.hallada);
    EXPECT_EQ(r.fin, 1);
  }
}

TEST(NounPhraseRecognizer, GerundAfterTheClauseVerb) {
  OracionDePrueba o;  // likes swimming
  o.Palabra("likes", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente}});
  o.Palabra("swimming", {Gerundio(), Nombre()});
  // Position 0 is "likes", directly before the gerund at 1. The recognizer compares against this
  // state, so it must be set before the call.
  o.Estado()->VerboDeClausula = 0;
  const Resultado r = Reconocer(o, 1, 0, 0);
  EXPECT_TRUE(r.hallada) << "the verb right before governs the gerund as a noun";
  EXPECT_EQ(r.fin, 1);
}

// The senses are those of the test above, but "often" now stands between the verb and the gerund,
// so the verb is no longer right before it.
TEST(NounPhraseRecognizer, GerundRefusedAfterAnAdverb) {
  OracionDePrueba o;
  o.Palabra("likes", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente}});
  o.Palabra("often", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("swimming", {Gerundio(), Nombre()});
  o.Estado()->VerboDeClausula = 0;
  EXPECT_FALSE(Reconocer(o, 2, 0, 0).hallada);
}

TEST(NounPhraseRecognizer, ALongRunOfNounsAndCommasReturns) {
  OracionDePrueba o;
  // Fills every position up to and including the last one. Each "stone" can be head or modifier
  // and each comma can continue the run, so a scan has a choice at every step and no natural end
  // before the limit.
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
    if (i % 2 == 0)
      o.Palabra("stone", {Nombre(), {.Letra = 'A', .Subcategoria = 1}});
    else
      o.Palabra(",", {{.Letra = ','}});
  }
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  // Each recognizer, from three starting points; the query bound ends a
  // runaway scan, and that is a return too.
  const std::function<void(int32_t)> recognizers[] = {
      [&](int32_t p) {
        int32_t fin = 0;
        ReconocerFraseNominal(nullptr, e, p, p, fin, 0, 0);
        EXPECT_GE(fin, 0) << p;
      },
      [&](int32_t p) {
        int32_t fin = 0;
        ReconocerFraseAdjetival(nullptr, e, 0, p, fin, true);
      },
      [&](int32_t p) {
        // The end goes in as the starting point, since this function gets no separate start
        // argument.
        int32_t fin = p;
        BuscarFinDeComplemento(nullptr, e, true, fin, 0, 0);
      },
      [&](int32_t p) { ReconocerGrupoVerbal(nullptr, e, -1, p, 5, 0); },
      [&](int32_t p) {
        uint8_t partido = 0;
        int32_t lista = -1;
        int32_t cabeza = -1;
        BuscarComplemento(nullptr, e, partido, lista, cabeza, true, false, false, p, true);
      },
      [&](int32_t p) {
        uint8_t persona = 0;
        int32_t genero = 0;
        int32_t nucleo = -1;
        ObtenerConcordanciaDeFraseNominal(nullptr, e, p, persona, 1, 0, 1, 1, 0, genero, nucleo);
      },
  };
  for (const auto& reconocer : recognizers) {
    // The beginning, the middle and the last word, where a scanner has no following word to look
    // at.
    for (int32_t p : {0, 60, kUltimaPalabra}) {
      // The count is reset before each call; otherwise the queries of earlier calls would use up
      // the bound and end a later scan too soon.
      e->ContadorDeConsultas = 0;
      // Only the cycle guard's exception is accepted as an ending. Any other exception fails the
      // test, and results go unchecked except for the noun phrase's end, which must not be
      // negative.
      try {
        reconocer(p);
      } catch (const ExcepcionDeCiclado&) {
      }
    }
  }
}

}  // namespace
}  // namespace parlino
