// The clause link step on hand-built sentences: the retries at one word, the
// marks, the readings of last resort, and the connector rules (relatives
// after a preposition, "as there", "for" before a pronoun).
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

TEST(ClauseLinkStep, ANinthTryAnswersNothingWithoutATestOrANewLevel) {
  OracionDePrueba o;
  o.Palabra("me", {{.Letra = 'F', .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  e->PasesSinConfirmar = 8;
  e->ContadorDeConsultas = 0;
  EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 1), 0);
  EXPECT_EQ(e->ContadorDeConsultas, 0);
  EXPECT_EQ(e->ProfundidadDeClausula, 0);
  EXPECT_EQ(e->PasesSinConfirmar, 8);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0');
}

TEST(ClauseLinkStep, MarksAreCommittedAsThemselvesFromTheSecondTryOn) {
  struct Caso {
    const char* texto;
    char letra;
  };
  const Caso casos[] = {{"(", '('}, {"{", '{'}, {")", ')'},   {"}", '}'},       {"-", '-'},
                        {"\x96", '\x96'}, {"|", '|'}, {"\x97", '\x97'}, {"\"", '"'}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.texto, {{.Letra = 'N'}});
    o.Palabra("x", {{.Letra = 'H'}});
    TRegGlobalIng* e = o.Estado();
    // The first try goes to the connector rules, which do not take a mark
    // for one (the clause restarts at it).
    AnalizarPronombreRelativo(nullptr, e, 0, 0);
    EXPECT_NE(e->LetrasAsignadas[0], caso.letra) << caso.texto;
    e->PalabraActual = 0;
    EXPECT_EQ(e->PasesSinConfirmar, 1);
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1) << caso.texto;
    EXPECT_EQ(e->LetrasAsignadas[0], caso.letra) << caso.texto;
    EXPECT_EQ(e->AcepcionElegida[0], 0);
    EXPECT_EQ(e->PalabraActual, 1);
  }
}

TEST(ClauseLinkStep, ThePlaceholderWordIsCommittedWithoutALetter) {
  OracionDePrueba o;
  o.Palabra("dummy", {{.Letra = 'N', .Ajustar = [](TRegAcepcion& r) { r.ClaseDeSegmento = 8; }}},
            ' ');
  TRegGlobalIng* e = o.Estado();
  e->PasesSinConfirmar = 1;
  EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
  EXPECT_EQ(e->LetrasAsignadas[0], ' ');
  EXPECT_EQ(e->PalabraActual, 1);
}

TEST(ClauseLinkStep, ReadingsOfLastResort) {
  {  // "me" as a personal pronoun reads "yo".
    OracionDePrueba o;
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2}});
    TRegGlobalIng* e = o.Estado();
    e->PasesSinConfirmar = 4;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
    EXPECT_EQ(e->LetrasAsignadas[0], 'F');
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), "yo");
    EXPECT_EQ(e->PasesSinConfirmar, 0) << "the commit starts the next word afresh";
  }
  {  // An adverb, then the word's own lexical letter.
    OracionDePrueba o;
    o.Palabra("soon", {{.Letra = 'C', .Subcategoria = 3}});
    o.Palabra("red", {{.Letra = 'A'}}, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->PasesSinConfirmar = 7;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    e->PalabraActual = 1;
    e->PasesSinConfirmar = 5;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
    EXPECT_EQ(e->LetrasAsignadas[1], 'A');
  }
  {  // An adjective or noun still open is read as one rather than end the
     // sentence there and lose it and the words after it.
    OracionDePrueba o;
    o.Palabra("big", {{.Letra = 'A', .Subcategoria = 11}});
    o.Palabra("travelling", {{.Letra = 'H', .Subcategoria = 2}});
    TRegGlobalIng* e = o.Estado();
    e->PasesSinConfirmar = 4;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
    EXPECT_EQ(e->LetrasAsignadas[0], 'A');
    e->PalabraActual = 1;
    e->PasesSinConfirmar = 4;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1);
    EXPECT_EQ(e->LetrasAsignadas[1], 'H');
  }
}

TEST(ClauseLinkStep, AParticipleAfterTheCopulaIsItsAdjectiveNotASecondVerb) {
  // "one was (widely) sent": when no rule has read the word after the
  // clause's linking verb, a word that can be its participle is fixed on the
  // adjective letter and tried afresh, so that the predicate rules read it
  // (agreement, agent); any reading would make it a preterite ("fue
  // envió"). An adverb of place is the copula's predicate itself ("what was
  // there surprised me"), a word with no participle reading stays a verb,
  // and so does every word of a clause with no linking verb.
  struct Caso {
    const char* nombre;
    bool copula;
    bool adverbio;
    uint8_t subAdverbio;
    bool participio;
    bool adjetivo;
  };
  for (const Caso& caso : {Caso{"was sent", true, false, 0, true, true},
                           Caso{"was widely sent", true, true, 3, true, true},
                           Caso{"was there sent", true, true, 1, true, false},
                           Caso{"was sent, no participle reading", true, false, 0, false, false},
                           Caso{"sent after no linking verb", false, false, 0, true, false}}) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    o.Palabra("one", {{.Letra = 'F', .Traduccion = "uno", .Subcategoria = 2}});
    o.Palabra("was", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = uint8_t(caso.copula ? 6 : 5),
                       .Tiempo = 3, .Persona = 3}});
    if (caso.adverbio) o.Palabra("widely", {{.Letra = 'C', .Subcategoria = caso.subAdverbio}});
    std::vector<AcepcionDePrueba> sentidos = {{.Letra = 'K', .Traduccion = "enviar", .Tiempo = 3, .Persona = 3}};
    if (caso.participio) sentidos.push_back({.Letra = 'A', .Traduccion = "enviado", .Subcategoria = 11, .Tiempo = 20});
    const int32_t p = o.Palabra("sent", sentidos);
    TRegGlobalIng* e = o.TrasSujetoYCopula('F');
    if (!caso.copula) e->VerboCopulativo = -1;
    if (caso.adverbio) o.Confirmar(2, 'C', 0);
    e->PasesSinConfirmar = 4;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), caso.adjetivo ? 1 : 4);
    if (caso.adjetivo) {
      EXPECT_EQ(e->LetraLexica[p], 'A');
      EXPECT_EQ(e->AcepcionPreseleccionada[p], kAcepcionPendiente);
      EXPECT_EQ(e->LetrasAsignadas[p], '\0') << "left to the predicate rules";
      EXPECT_EQ(e->PasesSinConfirmar, 0);
      EXPECT_EQ(e->PalabraActual, p);
    } else {
      EXPECT_EQ(e->LetrasAsignadas[p], 'K');
      EXPECT_EQ(e->LetraLexica[p], kLetraAbierta);
    }
  }
}

TEST(ClauseLinkStep, AWordNoReadingFitsEndsTheSentenceAndReportsOnlyWhenAsked) {
  for (uint8_t informe : {0, 1}) {
    OracionDePrueba o;
    o.Palabra("zzz", {{.Letra = 'G'}});
    TRegGlobalIng* e = o.Estado();
    e->PasesSinConfirmar = 4;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, informe), 100);
    EXPECT_EQ(e->CodigoDeDiagnostico, informe != 0 ? 23 : 0);
    EXPECT_EQ(e->LetrasAsignadas[0], '\0');
  }
}

// "the women to whom", "the houses in which": the preposition is committed,
// then the relative with the Spanish form of its antecedent.
TEST(ClauseLinkStep, ARelativeAfterAPrepositionTakesItsFormFromTheAntecedent) {
  struct Caso {
    const char* relativo;
    uint8_t genero;
    uint8_t numero;
    int32_t esperado;  // NumeroDeSustantivoPrincipal for "whom"
    const char* texto;
  };
  const Caso casos[] = {
      {"whom", 2, 2, 2, "quienes"}, {"whom", 2, 1, 1, "quien"},   {"which", 2, 2, 0, "las cuales"},
      {"which", 1, 2, 0, "los cuales"}, {"which", 2, 1, 0, "la cual"}, {"which", 1, 1, 0, "el cual"},
      // A subject before its verb has set no main-noun number: the plural antecedent decides.
      {"whom", 2, 2, 0, "quienes"},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("women", {{.Letra = 'H', .Traduccion = "mujer", .Genero = caso.genero,
                         .Numero = caso.numero}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
    o.Palabra(caso.relativo, {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
    ConfirmarPrimeras(o, "IH");
    TRegGlobalIng* e = o.Estado();
    e->NumeroDeSustantivoPrincipal = caso.esperado;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 1) << caso.relativo;
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHGB") << caso.relativo;
    EXPECT_EQ(TraduccionDeAcepcion(e, 3, 0), caso.texto) << caso.relativo << " " << int(caso.genero);
    EXPECT_EQ(e->SujetoSubordinado, 1);
    EXPECT_EQ(e->ClausulaRelativa, 1);
    EXPECT_EQ(e->SujetoRelativo, 1);
  }
}

TEST(ClauseLinkStep, NoRelativeRuleRightAfterTheClauseVerb) {
  OracionDePrueba o;
  o.Palabra("look", {{.Letra = 'K', .Tiempo = 1}});
  o.Palabra("at", {{.Letra = 'G'}});
  o.Palabra("which", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
  ConfirmarPrimeras(o, "K");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  AnalizarPronombreRelativo(nullptr, e, 0, 0);
  EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), "que");
  EXPECT_NE(e->LetrasAsignadas[2], 'B');
}

TEST(ClauseLinkStep, AsBeforeThereAndAVerbReadsYaQue) {
  for (bool verbo : {true, false}) {
    OracionDePrueba o;
    o.Palabra("as", {{.Letra = 'B', .Traduccion = "como", .Subcategoria = 2}});
    o.Palabra("there", {{.Letra = 'C', .Traduccion = "all\xed", .Subcategoria = 1}});
    if (verbo) {
      o.Palabra("was", {{.Letra = 'K', .Traduccion = "haber", .Tiempo = 3, .Persona = 3,
                         .Numero = 1, .Ingles = "be"}});
    } else {
      o.Palabra("bus", {{.Letra = 'H', .Traduccion = "autob\xfas"}});
    }
    TRegGlobalIng* e = o.Estado();
    const int32_t r = AnalizarPronombreRelativo(nullptr, e, 0, 0);
    if (verbo) {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), "ya que");
      EXPECT_EQ(e->LetrasAsignadas[0], 'B');
    } else {
      EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), "como");
      EXPECT_EQ(e->LetrasAsignadas[0], '\0');
    }
  }
}

// "bought it for <pronoun>" with "bought" the finite clause verb and "for" the current word.
TRegGlobalIng* CompradoPara(OracionDePrueba& o, const char* objeto, uint8_t sub) {
  o.Palabra("bought", {{.Letra = 'K', .Traduccion = "comprar", .Subcategoria = 1, .Tiempo = 3}});
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 2}});
  o.Palabra("for", {{.Letra = 'G', .Traduccion = "para"}});
  o.Palabra(objeto, {{.Letra = 'F', .Subcategoria = sub}});
  ConfirmarPrimeras(o, "KF");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->VerboFinito = 1;
  e->UltimaPosicionConExpresion = 5;
  return e;
}

TEST(ClauseLinkStep, ForBeforeAPersonalPronounAsksForTheInfinitiveComplement) {
  struct Caso {
    const char* objeto;
    uint8_t sub;
    int32_t expresion;
    int32_t esperado;
  };
  // "for him" gives 9; a pronoun of another kind, or a verb expression, does
  // not (-1: the later rules answer something else).
  const Caso casos[] = {{"him", 2, 0, 9}, {"this", 4, 0, -1}, {"him", 2, 1, -1}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    TRegGlobalIng* e = CompradoPara(o, caso.objeto, caso.sub);
    e->LongitudDeExpresionVerbal = caso.expresion;
    const int32_t r = AnalizarPronombreRelativo(nullptr, e, 0, 0);
    if (caso.esperado == 9) {
      EXPECT_EQ(r, 9) << caso.objeto;
    } else {
      EXPECT_NE(r, 9) << caso.objeto;
    }
    EXPECT_EQ(e->PosicionDeFor, 2);
  }
}

// The step reads its clause mode from the clause mode field: mode 1 (a clause inside a verb
// expression) keeps "for him" from asking for the infinitive; the clause kind (the "were" and
// question rules' field) has no say.
TEST(ClauseLinkStep, TheClauseModeNotTheClauseKindDecides) {
  struct Caso {
    int32_t modo;
    int32_t tipo;
    bool nueve;
  };
  for (const Caso& c : {Caso{0, 0, true}, Caso{1, 0, false}, Caso{0, 1, true}, Caso{3, 0, true}}) {
    OracionDePrueba o;
    TRegGlobalIng* e = CompradoPara(o, "him", 2);
    e->ClaseDeClausula = c.modo;
    e->TipoDeClausula = c.tipo;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0) == 9, c.nueve) << c.modo << c.tipo;
  }
}

// A word that is no preposition and starts no infinitive restarts the clause
// only where a clause truly opens: right after the verb stands its object ("saw
// us"), and a conjunction with no subject after it ("saw it that") opens
// nothing; both go back to the driver unread (0).
TEST(ClauseLinkStep, AWordThatIsNoPrepositionOpensAClauseOnlyWhereOneStarts) {
  struct Caso {
    const char* nombre;
    int32_t actual;
    int32_t esperado;
  };
  const Caso casos[] = {{"the object after the verb", 1, 0}, {"a conjunction before the end", 2, 0}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 8, .Tiempo = 3}});
    o.Palabra("it", {{.Letra = 'F', .Subcategoria = 2}});
    o.Palabra("because", {{.Letra = 'B', .Traduccion = "porque", .Subcategoria = 2}});
    ConfirmarPrimeras(o, caso.actual == 1 ? "K" : "KF");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), caso.esperado) << caso.nombre;
    EXPECT_EQ(e->NuevoNivelDeSujeto, caso.esperado) << caso.nombre;
    EXPECT_EQ(e->LetrasAsignadas[caso.actual], '\0') << caso.nombre;
  }
}

TEST(ClauseLinkStep, CodeTablesOfTheRulesTheStepHandsOn) {
  EXPECT_EQ(CodigoDeCierreCondicional(0), 4);
  EXPECT_EQ(CodigoDeCierreCondicional(2), 11);
  EXPECT_EQ(CodigoDeCierreCondicional(6), 5);
  EXPECT_EQ(CodigoDeCierreCondicional(7), 4) << "above its table";
  EXPECT_EQ(CodigoDeVerboCausativo(0), 0);
  EXPECT_EQ(CodigoDeVerboCausativo(9), 15);
  EXPECT_EQ(CodigoDeVerboCausativo(10), 0);
  EXPECT_EQ(CodigoDeConstruccionVerbal(12), 16);
  EXPECT_EQ(CodigoDeConstruccionVerbal(14), 0);
  EXPECT_EQ(CodigoDeClasificacionDeComplemento(13), 19);
  EXPECT_EQ(CodigoDeClasificacionDeComplemento(16), 2);
  EXPECT_EQ(CodigoDeComplementoDeClausula(14), 16);
  for (int32_t r : {0, 15, 17, -1}) EXPECT_EQ(CodigoDeComplementoDeClausula(r), 20) << r;
  EXPECT_EQ(CodigoDeWhoseSelf(5), 0);
  EXPECT_EQ(CodigoDeWhoseSelf(8), 5);
  EXPECT_EQ(CodigoDeWhoseSelf(10), 21);
  EXPECT_EQ(CodigoDeWhoseSelf(18), 0);
}

}  // namespace
}  // namespace parlino
