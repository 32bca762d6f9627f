#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

const std::vector<AcepcionDePrueba> kThat = {
    {.Letra = 'B', .Traduccion = "que", .Subcategoria = 2},
    {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4},
    {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2},
};

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

// "If it rains(,) (then) we will stay": the main clause after a fronted
// "if" clause gets "entonces", with its own comma when none was written.
TEST(ThatAndClauseClosing, TheMainClauseAfterAFrontedIfGetsEntonces) {
  const struct {
    std::vector<const char*> palabras;
    uint8_t conjuncionEsIf;
    const char* esperado;
  } casos[] = {
      {{"if", "it", "rains", ",", "we"}, 1, "entonces"},
      {{"if", "it", "rains", "we"}, 1, ", entonces"},
      {{"if", "it", "rains", ",", "then", "we"}, 1, ""},
      {{"when", "it", "rains", ",", "we"}, 0, ""},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    for (const char* p : c.palabras) o.Palabra(p, {{.Letra = p[0] == ',' ? ',' : 'H'}});
    const auto principal = static_cast<int32_t>(c.palabras.size()) - 1;
    o.Palabra("stay", {{.Letra = 'K'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = principal;
    e->SubordinadaInicial = 1;
    e->FinDeSubordinadaInicial = principal;
    e->ConjuncionEsIf = c.conjuncionEsIf;
    char patron[8] = "K";
    uint8_t sentidos[8] = {};
    EXPECT_EQ(CerrarClausulaCondicional(nullptr, e, patron, 0, 7, sentidos), 4);
    EXPECT_EQ(Insertado(e, principal), c.esperado) << c.palabras.size() << c.esperado;
  }
}

TEST(ThatAndClauseClosing, AnInvertedMainClauseRestartsTheAnalysisInQuestionOrder) {
  OracionDePrueba o;
  o.Palabra("had", {{.Letra = 'K'}});
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  e->InicioDeClausulaInvertida = 0;
  EXPECT_EQ(CerrarClausulaCondicional(nullptr, e, nullptr, 0, 0, nullptr), 4);
  EXPECT_EQ(e->InicioDeClausulaInvertida, -1);
  EXPECT_EQ(e->OrdenInvertido, 1);
}

// "it looks like he is tired": inside a subordinate clause the final "like"
// of the verb group reads as the preposition.
TEST(ThatAndClauseClosing, AFinalLikeBeforeAClauseBecomesAPreposition) {
  OracionDePrueba o;
  o.Palabra("looks", {{.Letra = 'K', .Traduccion = "parecer"}});
  o.Palabra("like", {{.Letra = 'K', .Traduccion = "gustar"}, {.Letra = 'G', .Traduccion = "como"}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("is", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  e->VerboEnSubordinada = 1;
  char patron[8] = "KK";
  uint8_t sentidos[8] = {0, 0};
  EXPECT_EQ(CerrarClausulaCondicional(nullptr, e, patron, 0, 7, sentidos), 1);
  EXPECT_EQ(e->LetraLexica[1], 'G');
  EXPECT_EQ(e->AcepcionPreseleccionada[1], 1);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0') << "nothing is committed";
}

// The caller's buffers end at the index it gives: letters after it are
// neither read nor committed, however the buffer goes on.
TEST(ThatAndClauseClosing, ThePatternIsReadOnlyUpToTheGivenLastIndex) {
  OracionDePrueba o;
  for (const char* v : {"had", "been", "seen", "there"}) o.Palabra(v, {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  char patron[4] = {'K', 'K', 'K', 'K'};
  uint8_t sentidos[4] = {};
  CerrarClausulaCondicional(nullptr, e, patron, 0, 1, sentidos);
  EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  EXPECT_EQ(e->LetrasAsignadas[2], '\0');
  EXPECT_EQ(patron[2], 'K') << "nothing written past the last index";
}

// A committed verb group settles the clause verb (state 2); the predicate
// start is recorded only under the lexical counter 10.
TEST(ThatAndClauseClosing, ACommittedVerbGroupLeavesTheVerbSettled) {
  for (const int32_t contador : {0, 10}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "dormir"}});
    o.Confirmar(0, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->ContadorDeLexico = contador;
    e->InicioDePredicado = -1;
    char patron[8] = "K";
    uint8_t sentidos[8] = {};
    CerrarClausulaCondicional(nullptr, e, patron, 0, 7, sentidos);
    EXPECT_EQ(e->LetrasAsignadas[1], 'K') << contador;
    EXPECT_EQ(e->EstadoDeVerbo, 2) << contador;
    EXPECT_EQ(e->InicioDePredicado, contador == 10 ? 1 : -1) << contador;
  }
}

// "to be (widely) loved", "being loved": a verb the closing commits right
// after a form of "be" without a subject of its own is its participle,
// committed as the adjective with the participle's sense; after a finite
// "is", before a comma, or with no participle reading it stays the verb.
TEST(ThatAndClauseClosing, AVerbAfterANonFiniteBeIsItsParticiple) {
  struct Caso {
    const char* nombre;
    const char* be;
    bool adverbio;
    bool participio;
    bool coma;
    char letra;
  } casos[] = {{"to be loved", "be", false, true, false, 'A'},
               {"to be widely loved", "be", true, true, false, 'A'},
               {"being loved", "being", false, true, false, 'A'},
               {"is loved", "is", false, true, false, 'K'},
               {"to be loved,", "be", false, true, true, 'K'},
               {"to be loved, no participle reading", "be", false, false, false, 'K'}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    o.Palabra(caso.be, {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Ingles = "be"}});
    if (caso.adverbio) o.Palabra("widely", {{.Letra = 'C', .Subcategoria = 3}});
    std::vector<AcepcionDePrueba> sentidos = {{.Letra = 'K', .Traduccion = "amar", .Tiempo = 3}};
    if (caso.participio) sentidos.push_back({.Letra = 'A', .Traduccion = "amado", .Subcategoria = 11, .Tiempo = 20});
    const int32_t p = o.Palabra("loved", sentidos);
    if (caso.coma) o.Palabra(",", {{.Letra = ','}});
    for (int32_t w = 0; w < p; ++w) o.Confirmar(w, w == 0 ? 'K' : 'C', 0);
    TRegGlobalIng* e = o.Estado();
    char patron[8] = "K";
    uint8_t acepciones[8] = {};
    CerrarClausulaCondicional(nullptr, e, patron, 0, 7, acepciones);
    EXPECT_EQ(e->LetrasAsignadas[p], caso.letra);
    EXPECT_EQ(e->AcepcionElegida[p], caso.letra == 'A' ? 1 : 0);
  }
}

TEST(ThatAndClauseClosing, ThatBeforeADemonstrativeIsAConjunctionWithTheSubjunctive) {
  OracionDePrueba o;
  o.Palabra("said", {{.Letra = 'K', .Traduccion = "decir"}});
  o.Palabra("that", kThat);
  o.Palabra("this", {{.Letra = 'A', .Traduccion = "este", .Subcategoria = 2},
                     {.Letra = 'F', .Traduccion = "esto", .Subcategoria = 4}});
  o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche"}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ClasificarThat(nullptr, e), 4);
  EXPECT_EQ(e->LetrasAsignadas[1], 'B');
  EXPECT_EQ(e->NexoDeNivel[e->ProfundidadDeClausula], 1);
  EXPECT_EQ(e->SubjuntivoPendiente, 1);
  EXPECT_EQ(e->SujetoSubordinado, 1);
}

// "that that he said": the first "that" waits as a conjunction; the clause
// with its own subject after the second shows it was the pronoun.
TEST(ThatAndClauseClosing, TheFirstOfTwoThatIsKeptUntilTheSecondDecides) {
  OracionDePrueba o;
  o.Palabra("that", kThat);
  o.Palabra("that", kThat);
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
  o.Palabra("said", {{.Letra = 'K', .Traduccion = "decir"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ClasificarThat(nullptr, e), 7);
  EXPECT_EQ(e->LetrasAsignadas[0], 'F');
  EXPECT_EQ(e->AcepcionElegida[0], 1);
  EXPECT_EQ(e->LetrasAsignadas[1], 'B');
  EXPECT_EQ(e->PosicionDeThatPendiente, -1);
}

// "that woman is tall", "that old woman is tall": a bare singular common noun,
// with or without adjectives before it, is no subject of a clause of its own,
// so "that" is its demonstrative; a proper noun keeps the clause.
TEST(ThatAndClauseClosing, ThatBeforeABareSingularNounIsItsDemonstrative) {
  struct Caso {
    const char* adjetivo;  // before the noun, or none
    const char* nombre;
    uint8_t subcategoria;
    int32_t resultado;
    char letra;  // of "that" afterwards
  } casos[] = {{nullptr, "woman", 1, 9, '\0'},
               {"old", "woman", 1, 9, '\0'},
               {nullptr, "John", 4, 3, 'B'},
               {"old", "John", 4, 3, 'B'}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("that", kThat);
    if (c.adjetivo != nullptr) {
      o.Palabra(c.adjetivo, {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 11}});
    }
    o.Palabra(c.nombre, {{.Letra = 'H', .Traduccion = c.nombre, .Subcategoria = c.subcategoria,
                          .Numero = 1, .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6,
                      .Tiempo = tiempo::kPresente, .Persona = 3, .Numero = 1, .Ingles = "be"}});
    o.Palabra("tall", {{.Letra = 'A', .Traduccion = "alto", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    const std::string caso = std::string(c.adjetivo == nullptr ? "" : c.adjetivo) + " " + c.nombre;
    EXPECT_EQ(ClasificarThat(nullptr, e), c.resultado) << caso;
    EXPECT_EQ(e->LetrasAsignadas[0], c.letra) << caso;
  }
}

// The mood of a that-clause after the clause verb: a verb of saying or knowing
// (the that-clause class 3) leaves it in the indicative unless negated (person
// mode 1); remembering does too, though its entry stands outside the class, and
// forgetting even when negated ("No olvides que hay una prueba"); a verb of
// wish, any other verb and no verb keep the subjunctive.
TEST(ThatAndClauseClosing, TheClauseVerbDecidesTheIndicativeAfterThat) {
  const struct {
    const char* verbo;
    uint8_t clase;  // that-clause class of the entry
    uint8_t modo;   // person mode: 1 negated
    bool indicativo;
  } casos[] = {
      {"say", 3, 0, true},       {"say", 3, 1, false},       {"hope", 3, 0, false},
      {"remember", 0, 0, true},  {"remember", 0, 1, false},  {"recall", 0, 0, true},
      {"forget", 0, 0, true},    {"forget", 0, 1, true},     {"want", 2, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.verbo) + " mode " + std::to_string(c.modo));
    OracionDePrueba o;
    const uint8_t clase = c.clase;
    const uint8_t modo = c.modo;
    o.Palabra(c.verbo, {{.Letra = 'K', .Ajustar = [clase, modo](TRegAcepcion& r) {
                           r.NumeroIngles = clase;
                           r.ModoDePersona = modo;
                         }}});
    o.Palabra("that", kThat);
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    EXPECT_EQ(RigeIndicativo(e), c.indicativo);
  }
  OracionDePrueba o;
  o.Palabra("that", kThat);
  o.Estado()->VerboDeClausula = -1;
  EXPECT_FALSE(RigeIndicativo(o.Estado())) << "no clause verb before it";
}

}  // namespace
}  // namespace parlino
