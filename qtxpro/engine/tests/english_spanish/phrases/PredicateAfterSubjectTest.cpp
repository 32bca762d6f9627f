#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// The verb-group pattern of one verb at the current word.
struct Predicado {
  std::array<char, 8> patron{'K'};
  std::array<uint8_t, 8> acepciones{};
  int32_t verbo = -1;
  int32_t limite = -1;
  int32_t rango = 0;
  int32_t En(TRegGlobalIng* e, int32_t c, uint8_t acepcion = 0) {
    e->PalabraActual = c;
    acepciones[0] = acepcion;
    return AnalizarPredicadoConLike(nullptr, e, 255, verbo, limite, rango, 7, acepciones, patron);
  }
};

// "people like <object> [make me happy]": the subject committed, the parse at "like".
void GenteComo(OracionDePrueba& o, const char* objeto, char letraObjeto, uint8_t subObjeto,
               bool grupoVerbal) {
  o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Genero = 2, .Numero = 2}});
  o.Palabra("like", {{.Letra = 'K', .Traduccion = "gustar", .Tiempo = 1, .Persona = 6, .Ingles = "like"},
                     {.Letra = 'G', .Traduccion = "como", .Ingles = "like"}});
  o.Palabra(objeto, {{.Letra = letraObjeto, .Subcategoria = subObjeto, .Genero = 1}});
  if (grupoVerbal) {
    o.Palabra("make", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 1, .Persona = 6}});
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2}});
  }
  o.Confirmar(0, 'H', 0);
  o.Estado()->SujetoDeClausula = 1;
  o.Estado()->FinDeFraseNominal = 0;
}

TEST(PredicateAfterSubject, AfterHaveAPastFormWithItsComplementClosesTheGroup) {
  // "the men have cooked dinner": the past form after "have" is committed
  // with the "have" reading kept; a present form drops that reading.
  struct Caso {
    const char* verbo;
    uint8_t tiempo;
    int32_t modoDespues;
  };
  for (const Caso& caso : {Caso{"cooked", 3, 1}, Caso{"cook", 1, 0}}) {
    OracionDePrueba o;
    o.Palabra("men", {{.Letra = 'H', .Traduccion = "hombre", .Numero = 2}});
    o.Palabra(caso.verbo, {{.Letra = 'K', .Traduccion = "cocinar", .Tiempo = caso.tiempo, .Persona = 6}});
    o.Palabra("dinner", {{.Letra = 'H', .Traduccion = "cena", .Numero = 1}});
    o.Confirmar(0, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    e->ModoDeVerboAuxiliar = 1;
    e->NivelDeSujetoActual = 1;
    SCOPED_TRACE(caso.verbo);
    Predicado p;
    p.En(e, 1);
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    EXPECT_EQ(e->ModoDeVerboAuxiliar, caso.modoDespues);
  }
}

TEST(PredicateAfterSubject, LikeBeforeAPhraseAndItsVerbIsThePreposition) {
  OracionDePrueba o;
  GenteComo(o, "dogs", 'H', 0, true);
  Predicado p;
  EXPECT_EQ(p.En(o.Estado(), 1), 1);
  EXPECT_EQ(o.Estado()->LetraLexica[1], 'G');
  EXPECT_EQ(o.Estado()->AcepcionPreseleccionada[1], kAcepcionPendiente);
  EXPECT_EQ(o.Estado()->PalabraActual, 1) << "nothing committed";
  // Without a verb group after the phrase "like" is the verb.
  OracionDePrueba sin;
  GenteComo(sin, "dogs", 'H', 0, false);
  Predicado q;
  q.En(sin.Estado(), 1);
  EXPECT_EQ(sin.Estado()->LetrasAsignadas[1], 'K');
  EXPECT_EQ(sin.Estado()->PalabraActual, 2);
}

TEST(PredicateAfterSubject, ADemonstrativeAfterLikeTakesTheGenderOfTheNounBefore) {
  OracionDePrueba o;
  GenteComo(o, "these", 'F', 4, true);
  o.Estado()->SujetoTrasVerbo = 1;  // the phrase after "like" is taken as read
  Predicado p;
  ASSERT_EQ(p.En(o.Estado(), 1), 1);
  EXPECT_EQ(o.Sentido(2, 0).Genero, 2);
}

TEST(PredicateAfterSubject, CourtesyWordsUnderAVerbAheadClauseAreNotThePredicate) {
  for (const char* palabra : {"please", "if you please", "pleases"}) {
    OracionDePrueba o;
    o.Palabra("you", {{.Letra = 'F', .Subcategoria = 2}});
    o.Palabra(palabra, {{.Letra = 'K', .Tiempo = 1, .Persona = 3, .Ingles = palabra},
                        {.Letra = 'D', .Ingles = palabra}});
    o.Confirmar(0, 'F', 0);
    o.Estado()->DentroDeSubordinada = 1;
    o.Estado()->SujetoDeClausula = 1;
    Predicado p;
    const int32_t r = p.En(o.Estado(), 1);
    const bool cortesia = std::string(palabra) != "pleases";
    EXPECT_EQ(r == 3, cortesia) << palabra;
    EXPECT_EQ(o.Estado()->PalabraActual, cortesia ? 1 : 2) << palabra;
  }
}

TEST(PredicateAfterSubject, TheRelativeEnglishLeavesOutIsWritten) {
  for (bool conjuncion : {false, true}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("cake", {{.Letra = 'H', .Traduccion = "pastel", .Numero = 1}});
    if (conjuncion) o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 3}});
    const int32_t yo = o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 2}});
    const int32_t v = o.Palabra("made", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 3, .Persona = 1}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    if (conjuncion) o.Estado()->LetrasAsignadas[2] = ' ';
    o.Confirmar(yo, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    e->SiguienteAlSujeto = yo;
    e->VerboDeClausula = v;
    Predicado p;
    EXPECT_EQ(p.En(e, v), 0);
    SCOPED_TRACE(conjuncion ? "the cake that I made" : "the cake I made");
    EXPECT_EQ(e->LetrasAsignadas[v], 'K');
    if (conjuncion) {
      EXPECT_EQ(e->LetrasAsignadas[2], 'B');
      EXPECT_STREQ(TextoDe(e->Salidas[yo].TextoInsertado), "");
    } else {
      EXPECT_EQ(e->Salidas[yo].ClaseDeInsercion, 1);
      EXPECT_EQ(e->Salidas[yo].Marca, 0) << "no \"de\" before the inserted \"que\"";
      EXPECT_STREQ(TextoDe(e->Salidas[yo].TextoInsertado), "que");
    }
  }
}

TEST(PredicateAfterSubject, AParticipleReadAsAnAdjectiveAfterTheCopulaEndsTheClause) {
  // "the man was very tired": the participle is the complement of the verb
  // that followed the subject, so the clause ends there (0), the participle
  // is taken as its adjective and the phrase before the verb is not closed
  // again. A present or base verb form is no verb after the copula either,
  // so its plain adjective reading is taken the same way ("the door is
  // open"). Without a copula, or with a past form whose adjective reading is
  // no participle, the step goes on to close the phrase (a nonzero code).
  struct Caso {
    const char* nombre;
    bool copula;
    uint8_t tiempoAdjetivo;
    bool termina;
    uint8_t tiempoVerbo = 3;
  };
  for (const Caso& caso : {Caso{"was very tired", true, 20, true}, Caso{"was very tall", true, 0, false},
                           Caso{"no copula", false, 20, false},
                           Caso{"a participle with no past form: was very written", true, 20, true, 20},
                           Caso{"a present form: is very open", true, 0, true, 1},
                           Caso{"a present form with no copula", false, 0, false, 1}}) {
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Numero = 1}});
    // Subcategory 6 makes the verb the copula that followed the subject.
    const uint8_t sub = caso.copula ? 6 : 5;
    const int32_t v =
        o.Palabra("was", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = sub, .Tiempo = 2, .Persona = 3}});
    o.Palabra("very", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 3}});
    o.Palabra("tired", {{.Letra = 'K', .Traduccion = "cansar", .Tiempo = caso.tiempoVerbo, .Persona = 3},
                        {.Letra = 'A', .Traduccion = "cansado", .Tiempo = caso.tiempoAdjetivo}});
    o.Confirmar(0, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 0;
    e->FinDeFraseNominal = 0;
    SCOPED_TRACE(caso.nombre);
    Predicado p;
    const int32_t r = p.En(e, v);
    ASSERT_EQ(e->VerboDeClausula, v);
    EXPECT_EQ(r == 0, caso.termina) << r;
    EXPECT_EQ(e->LetraLexica[v + 2] == 'A', caso.termina);
    if (caso.termina) {
      EXPECT_EQ(e->ProgresoDeClausula, 3);
      EXPECT_EQ(e->PalabraActual, v + 1) << "the adverb and the participle are left to the complement";
    }
  }
}

TEST(PredicateAfterSubject, TheParticipleAfterTheCopulaAgreesWithAOneNounSubject) {
  // "the house was sold": the participle is the predicate of a clause level
  // of its own that records the copula pair, and the copula carries the
  // subject noun's gender and number for the predicate agreement. A
  // coordinated subject is left as it was: no level, nothing of its last
  // noun on the copula.
  struct Caso {
    const char* nombre;
    bool coordinado;
    uint8_t numero;
  };
  for (const Caso& caso : {Caso{"the house was sold", false, 1}, Caso{"the houses were sold", false, 2},
                           Caso{"the man and the house were sold", true, 2}}) {
    OracionDePrueba o;
    int32_t sujeto = 0;
    if (caso.coordinado) {
      o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Genero = 1, .Numero = 1}});
      o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
      sujeto = 2;
    }
    o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Genero = 2, .Numero = caso.numero}});
    const int32_t v =
        o.Palabra("was", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 3, .Persona = 3}});
    o.Palabra("sold", {{.Letra = 'K', .Traduccion = "vender", .Tiempo = 3, .Persona = 3},
                       {.Letra = 'A', .Traduccion = "vendido", .Subcategoria = 11, .Tiempo = 20}});
    for (int32_t w = 0; w <= sujeto; ++w) o.Confirmar(w, w == 1 && caso.coordinado ? 'B' : 'H', 0);
    TRegGlobalIng* e = o.Estado();
    for (int32_t w = 0; w <= sujeto; ++w) e->FuncionDePalabra[w] = w == 1 && caso.coordinado ? 's' : 'S';
    e->SujetoDeClausula = 0;
    e->FinDeFraseNominal = sujeto;
    SCOPED_TRACE(caso.nombre);
    const int32_t profundidad = e->ProfundidadDeClausula;
    Predicado p;
    EXPECT_EQ(p.En(e, v), 0);
    const int32_t j = e->AcepcionElegida[v];
    if (caso.coordinado) {
      EXPECT_EQ(e->ProfundidadDeClausula, profundidad);
      EXPECT_EQ(ObtenerGeneroAcepcion(e, v, j), 0);
      continue;
    }
    ASSERT_EQ(e->ProfundidadDeClausula, profundidad + 1);
    const auto& nivel = e->NivelesDeClausula[profundidad + 1];
    EXPECT_EQ(nivel.InicioDeClausula, v + 1);
    EXPECT_EQ(nivel.PosicionesDeNivel[0], v);
    EXPECT_EQ(nivel.PosicionesDeNivel[1], v + 1);
    EXPECT_EQ(ObtenerGeneroAcepcion(e, v, j), 2);
    EXPECT_EQ(ObtenerNumeroAcepcion(e, v, j), ObtenerNumeroAcepcion(e, sujeto, e->AcepcionElegida[sujeto]));
  }
}

TEST(PredicateAfterSubject, InAQuestionTheWordAfterTheSubjectOfTheCopulaIsItsAdjective) {
  // "is the girl tired?", "is the girl open?": the copula came before its
  // subject, so the word after the subject is the copula's adjective, which
  // agrees with the subject noun; it is left to the adjective step (3) and
  // not committed as the subject's verb. A gerund stays the verb ("is the
  // girl running?"), and a statement reads the word as before.
  struct Caso {
    const char* nombre;
    uint8_t tiempoVerbo;
    int32_t tiempoAdjetivo;  // -1: no adjective reading
    uint8_t pregunta;
    bool adjetivo;
  };
  for (const Caso& caso : {Caso{"is the girl tired?", 3, 20, 2, true}, Caso{"is the girl open?", 1, 0, 2, true},
                           Caso{"is the girl running?", 21, -1, 2, false},
                           Caso{"a statement", 1, 0, 0, false}}) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    const int32_t v = o.Palabra(
        "is", {{.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    o.Palabra("girl", {{.Letra = 'H', .Traduccion = "chica", .Genero = 2, .Numero = 1}});
    if (caso.tiempoAdjetivo < 0) {
      o.Palabra("word", {{.Letra = 'K', .Traduccion = "correr", .Tiempo = caso.tiempoVerbo}});
    } else {
      o.Palabra("word", {{.Letra = 'K', .Traduccion = "cansar", .Tiempo = caso.tiempoVerbo, .Persona = 3},
                         {.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1,
                          .Tiempo = static_cast<uint8_t>(caso.tiempoAdjetivo)}});
    }
    o.Confirmar(v, 'K', 0);
    o.Confirmar(1, 'I', 0);
    o.Confirmar(2, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = v;
    e->VerboCopulativo = v;
    e->EsPregunta = caso.pregunta;
    Predicado p;
    const int32_t r = p.En(e, 3);
    if (caso.adjetivo) {
      EXPECT_EQ(r, 3);
      EXPECT_EQ(e->LetraLexica[3], 'A');
      EXPECT_EQ(e->LetrasAsignadas[3], '\0') << "nothing committed";
      EXPECT_EQ(ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]), 2) << "the copula agrees with the subject";
    } else {
      EXPECT_EQ(e->LetrasAsignadas[3], 'K');
    }
  }
}

TEST(PredicateAfterSubject, APhraseStillWaitingForItsSubjectCloseIsLeftOnlyWhenNoBeFollows) {
  // "boys seem [always be]": the verb after the subject leaves the waiting
  // phrase to the caller (2), unless adverbs and "be" follow it, when the
  // phrase is closed by agreement here (4).
  for (const bool be : {false, true}) {
    OracionDePrueba o;
    o.Palabra("boys", {{.Letra = 'H', .Traduccion = "chico", .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    const int32_t v = o.Palabra("seem", {{.Letra = 'K', .Traduccion = "parecer", .Subcategoria = 8, .Tiempo = 1,
                                          .Persona = 6}});
    if (be) {
      o.Palabra("always", {{.Letra = 'C', .Traduccion = "siempre", .Subcategoria = 3}});
      o.Palabra("be", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Ingles = "be"}});
    }
    TRegGlobalIng* e = o.Estado();
    e->FinDeFraseNominal = 0;
    e->LongitudDeFraseNominal = 1;
    e->PosicionVerbalDeFrase = v;
    e->VerboCopulativo = v;
    e->VerboDeClausula = v;
    e->ProgresoDeClausula = 3;
    GuardarPuntoDeControl(e, 1);
    SCOPED_TRACE(be ? "boys seem always be" : "boys seem");
    Predicado p;
    EXPECT_EQ(p.En(e, v), be ? 4 : 2);
  }
}

TEST(PredicateAfterSubject, AConjunctionAfterTheVerbOpensTheClauseAndItsSubjectSlot) {
  // "he said that she left", "he asked if she left": after a that-clause
  // verb "that" is committed as the conjunction and the second subject slot
  // starts after it; a conjunction of subcategory 2 before a clause with its
  // subject opens the clause too (committing "that" whatever the verb's
  // class), the slot starting where the clause's reading ended; "that"
  // before no clause after a verb of no that-clause class is left alone.
  struct Caso {
    uint8_t clase;
    const char* conjuncion;
    bool clausula;
    bool abre;
  };
  for (const Caso& caso : {Caso{3, "that", false, true}, Caso{1, "that", false, true}, Caso{0, "that", true, true},
                           Caso{0, "if", true, true}, Caso{0, "that", false, false}}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1}});
    const int32_t v = o.Palabra("said", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 3,
                                          .Persona = 3,
                                          .Ajustar = [&caso](TRegAcepcion& r) { r.NumeroIngles = caso.clase; }}});
    o.Palabra(caso.conjuncion, {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    if (caso.clausula) {
      o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1, .Numero = 1,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
      o.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Subcategoria = 9, .Tiempo = 3}});
    } else {
      o.Palabra("day", {{.Letra = 'H', .Traduccion = "día"}});
    }
    o.Confirmar(0, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    SCOPED_TRACE(std::to_string(caso.clase) + " " + caso.conjuncion + (caso.clausula ? " + clause" : ""));
    Predicado p;
    const int32_t codigo = p.En(e, v);
    if (!caso.abre) {
      EXPECT_NE(codigo, 5);
      EXPECT_EQ(e->InicioDeRanuraDeSujeto[7], -1);
      continue;
    }
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(e->LetrasAsignadas[v + 1] == 'B', caso.conjuncion[0] == 't');
    EXPECT_EQ(e->PuntosDeControl[6].PalabraActual >= 0, true);
    if (caso.clase != 0) {
      EXPECT_EQ(e->InicioDeRanuraDeSujeto[7], v + 2);
    } else {
      EXPECT_GT(e->InicioDeRanuraDeSujeto[7], v + 1);
      EXPECT_EQ(e->ModoDeClausulaActivo, 0);
    }
  }
}

TEST(PredicateAfterSubject, APrepositionBeforeASubjectWithItsVerbIsKeptAPreposition) {
  // "he left after she sang": the word after the verb gets the preposition's
  // lexical letter; before a plain noun it stays open.
  for (const bool clausula : {true, false}) {
    SCOPED_TRACE(clausula);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1}});
    const int32_t v =
        o.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Subcategoria = 9, .Tiempo = 3, .Persona = 3}});
    o.Palabra("after", {{.Letra = 'G', .Traduccion = "después de"}});
    if (clausula) {
      o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1, .Numero = 1,
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
      o.Palabra("sang", {{.Letra = 'K', .Traduccion = "cantar", .Subcategoria = 9, .Tiempo = 3}});
    } else {
      o.Palabra("lunch", {{.Letra = 'H', .Traduccion = "almuerzo"}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    o.Confirmar(0, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    Predicado p;
    p.En(e, v);
    EXPECT_EQ(e->LetraLexica[v + 1] == 'G', clausula);
  }
}

TEST(PredicateAfterSubject, APhraseWaitingForItsSubjectCloseIsLeftOnlyWhenNoPredicateFollowsTheVerb) {
  // "boys seem": the verb after the subject leaves the waiting phrase to the
  // caller (2); when the predicate test holds at the verb ("boys want", its
  // object still to come), the phrase is closed by agreement here (4).
  for (const bool predicado : {false, true}) {
    SCOPED_TRACE(predicado ? "boys want" : "boys seem");
    OracionDePrueba o;
    o.Palabra("boys", {{.Letra = 'H', .Traduccion = "chico", .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    const int32_t v = o.Palabra(predicado ? "want" : "seem",
                                {{.Letra = 'K', .Traduccion = predicado ? "querer" : "parecer",
                                  .Subcategoria = static_cast<uint8_t>(predicado ? 1 : 8), .Tiempo = 1,
                                  .Persona = 6}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    e->FinDeFraseNominal = 0;
    e->LongitudDeFraseNominal = 1;
    e->PosicionVerbalDeFrase = v;
    e->VerboCopulativo = v;
    e->VerboDeClausula = v;
    e->ProgresoDeClausula = 3;
    GuardarPuntoDeControl(e, 1);
    ASSERT_EQ(VerboConObjetoPendiente(nullptr, e, v, 0, 0), predicado ? 1 : 0);
    Predicado p;
    EXPECT_EQ(p.En(e, v), predicado ? 4 : 2);
  }
}

TEST(PredicateAfterSubject, AParticipleAfterACommaBeforeTheSubjectLimitClosesTheComplement) {
  // "he left, tired": with the comma before the subject limit and a verb that
  // can be an adjective, the complement is done and a clause level opens for
  // the participle; past the limit the complement stays open.
  for (const int32_t limite : {9, 0}) {
    SCOPED_TRACE(limite);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1}});
    const int32_t v = o.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Subcategoria = 9, .Tiempo = 3,
                                          .Persona = 3},
                                         {.Letra = 'A', .Traduccion = "izquierdo", .Subcategoria = 1}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("tired", {{.Letra = 'K', .Traduccion = "cansar", .Subcategoria = 1, .Tiempo = 20}});
    o.Palabra(".", {{.Letra = '.'}});
    o.Confirmar(0, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->SujetoDeClausula = 1;
    e->LimiteDeSujeto = limite;
    Predicado p;
    p.En(e, v);
    EXPECT_EQ(e->ComplementoCerrado, limite > 0 ? 1 : 0);
  }
}

TEST(PredicateAfterSubject, AnAdverbAfterTheVerbIsTakenWithIt) {
  // "he sings loudly": the adverb is committed with the verb. An adverb of
  // place or time, and any adverb after the copula, are left to the later
  // stages.
  struct Caso {
    const char* nombre;
    uint8_t subVerbo;
    uint8_t subAdverbio;
    bool tomado;
  };
  for (const Caso& caso : {Caso{"sings loudly", 5, 3, true}, Caso{"sings here", 5, 1, false},
                           Caso{"is loudly", 6, 3, false}}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 2}});
    const int32_t v = o.Palabra(
        "sings", {{.Letra = 'K', .Traduccion = "cantar", .Subcategoria = caso.subVerbo, .Tiempo = 1, .Persona = 3}});
    o.Palabra("loudly", {{.Letra = 'C', .Traduccion = "fuerte", .Subcategoria = caso.subAdverbio}});
    o.Confirmar(0, 'F', 0);
    o.Estado()->SujetoDeClausula = 1;
    SCOPED_TRACE(caso.nombre);
    Predicado p;
    EXPECT_EQ(p.En(o.Estado(), v), 0);
    EXPECT_EQ(o.Estado()->LetrasAsignadas[v + 1] == 'C', caso.tomado);
    EXPECT_EQ(o.Estado()->PalabraActual, caso.tomado ? v + 2 : v + 1);
  }
}

TEST(PredicateAfterSubject, TheNounsBeforeTheVerbAreRecordedAsTheyAreReadWhenItIsCommitted) {
  // "the bank closes early": the committed noun before the verb is recorded
  // with its chosen sense, lexical letter and preselected sense; words that
  // are no committed nouns are not.
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("bank", {{.Letra = 'H', .Traduccion = "orilla", .Numero = 1},
                     {.Letra = 'H', .Traduccion = "banco", .Numero = 1}},
            'H', 1);
  const int32_t v =
      o.Palabra("closes", {{.Letra = 'K', .Traduccion = "cerrar", .Subcategoria = 5, .Tiempo = 1, .Persona = 3}});
  o.Palabra("early", {{.Letra = 'C', .Traduccion = "temprano", .Subcategoria = 3}});
  o.Confirmar(0, 'I', 0);
  o.Confirmar(1, 'H', 1);
  TRegGlobalIng* e = o.Estado();
  e->SujetoDeClausula = 1;
  Predicado p;
  EXPECT_EQ(p.En(e, v), 0);
  const auto& lista = e->NominalesAntesDelVerbo;
  ASSERT_EQ(lista.Numero, 1);
  EXPECT_EQ(lista.Entradas[0].Posicion, 1);
  EXPECT_EQ(lista.Entradas[0].Acepcion, 1);
  EXPECT_EQ(lista.Entradas[0].LetraLexica, 'H');
  EXPECT_EQ(lista.Entradas[0].Preseleccionada, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 1) << "the complement reading puts the recorded sense back";
  EXPECT_EQ(e->LetrasAsignadas[v + 1], 'C') << "the adverb is still read";
}

TEST(PredicateAfterSubject, ARefusedCommitOfTheComplementGoesBackToTheRestartWithTheNounsAsRecorded) {
  // "John says the bank closes loudly": the adverb has an untried longer
  // reading, so its commit is refused and the analysis goes back to the
  // start of the second clause. The parse stands there with nothing of the
  // clause committed, and "John", committed before that start, keeps the
  // reading it had when the complement reading began, not the one the
  // clause start had saved.
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Traduccion = "Juan", .Subcategoria = 5},
                     {.Letra = 'H', .Traduccion = "Juanito", .Subcategoria = 5}});
  o.Palabra("says", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 5, .Tiempo = 1, .Persona = 3}});
  const int32_t inicio = o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("bank", {{.Letra = 'H', .Traduccion = "banco", .Numero = 1}});
  const int32_t v =
      o.Palabra("closes", {{.Letra = 'K', .Traduccion = "cerrar", .Subcategoria = 5, .Tiempo = 1, .Persona = 3}});
  o.Palabra("loudly", {{.Letra = 'C', .Traduccion = "fuerte", .Subcategoria = 3},
                       {.Letra = 'H', .Traduccion = "estruendo", .PalabrasExtra = 1}});
  o.Palabra("today", {{.Letra = 'C', .Traduccion = "hoy", .Subcategoria = 2}});
  o.Confirmar(0, 'H', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = inicio;
  e->InicioDeClausulaActual = inicio;
  GuardarPuntoDeControl(e, kPuntoDeInicioDeAnalisis);
  o.Confirmar(inicio, 'I', 0);
  o.Confirmar(inicio + 1, 'H', 0);
  e->AcepcionElegida[0] = 1;
  e->SujetoDeClausula = 1;
  // Expressions not in force: the one-word adverb is what the category test finds.
  e->PermitirExpresiones = 0;
  Predicado p;
  p.En(e, v);
  EXPECT_EQ(e->PalabraActual, inicio);
  EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), "HK");
  EXPECT_EQ(e->AcepcionElegida[0], 1) << "the reading John had when the complement reading began";
  EXPECT_EQ(e->NominalesParaReinicio.Numero, 0);
}

// The relative of the adjunct a committed noun of manner, place or time
// stands for; none for another noun or for a word not committed as a noun.
TEST(RelativoAdverbialOmitido, MannerAndTimeTakeEnQueAndPlaceDonde) {
  const struct {
    const char* nombre;
    bool confirmado;
    const char* relativo;
  } casos[] = {
      {"way", true, "en que"},   {"day", true, "en que"}, {"place", true, "donde"},
      {"cake", true, nullptr},   {"way", false, nullptr}, {"time", true, nullptr},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.nombre, {{.Letra = 'H', .Ingles = c.nombre}});
    TRegGlobalIng* e = o.Estado();
    if (c.confirmado) o.Confirmar(0, 'H', 0);
    const char* r = RelativoAdverbialOmitido(e, 0);
    EXPECT_EQ(r == nullptr ? std::string("-") : std::string(r),
              c.relativo == nullptr ? std::string("-") : std::string(c.relativo))
        << c.nombre << " " << c.confirmado;
  }
}

}  // namespace
}  // namespace parlino
