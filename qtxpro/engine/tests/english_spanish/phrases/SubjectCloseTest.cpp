#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectClose.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(SubjectClose, ThePersonClassOfTheVerb) {
  struct Caso {
    const char* token;
    uint8_t tiempo;
    uint8_t persona;
    int32_t requerido;
    int32_t numeroDeSujeto;
    int32_t clase;
  };
  const Caso casos[] = {
      {"were", 2, 0, 0, 0, 4}, {"are", 2, 0, 1, 0, 4}, {"was", 2, 0, 2, 0, 3},
      {"went", 3, 0, 2, 0, 4}, {"went", 3, 0, 1, 0, 3}, {"went", 3, 0, 0, 0, 7},
      {"runs", 1, 3, 0, 0, 3}, {"run", 1, 6, 0, 0, 6}, {"runs", 1, 3, 0, 3, 7},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.token, {{.Letra = 'K', .Tiempo = caso.tiempo, .Persona = caso.persona}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->NumeroRequerido = caso.requerido;
    e->NumeroDeSujeto = caso.numeroDeSujeto;
    EXPECT_EQ(ClaseDePersonaDelVerbo(e, 0), caso.clase) << caso.token << " required " << caso.requerido;
  }
}

TEST(SubjectClose, ThePhraseNumberAgainstThePersonClass) {
  struct Caso {
    int32_t numero;
    int32_t clase;
    int32_t concuerda;
  };
  for (const Caso& caso : {Caso{1, 3, 1}, Caso{2, 3, 0}, Caso{2, 7, 1}, Caso{1, 7, 1}, Caso{1, 4, 0},
                           Caso{2, 4, 1}}) {
    OracionDePrueba o;
    o.Palabra("dogs", {{.Letra = 'H'}});
    o.Palabra("tired", {{.Letra = 'K', .Tiempo = 20}, {.Letra = 'A', .Tiempo = 20}});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->NumeroDeSujeto = caso.numero;
    EXPECT_EQ(NumeroDeFraseConcuerdaConVerbo(nullptr, e, -1, 0, caso.clase), caso.concuerda)
        << caso.numero << " / " << caso.clase;
  }
}

// "three dogs run": the subject slot 1 starts at `inicio`.
struct Tres {
  OracionDePrueba o;
  TRegGlobalIng* e;
  explicit Tres(int32_t inicio) {
    o.Palabra("three", {{.Letra = 'A', .Subcategoria = 8}});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perro", .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Persona = 6}});
    e = o.Estado();
    e->PalabraActual = 1;
    e->FinDeFraseNominal = 1;
    e->LongitudDeFraseNominal = 1;
    e->InicioDeRanuraDeSujeto[1] = inicio;
  }
};

TEST(SubjectClose, ASubjectIsRefusedAfterAQuantityLevelOrAStrayWord) {
  {
    Tres t(0);
    int32_t fin = 1;
    EXPECT_EQ(ConfirmarSujetoNominal(nullptr, t.e, fin, 255, 1, 0), 2) << "three is no noun";
  }
  {
    Tres t(1);
    t.e->NivelDeRanuraDeSujeto[1] = 1;
    t.e->ProfundidadDeClausula = 1;
    t.e->NivelesDeClausula[1].InicioDeClausula = 0;
    t.e->NivelesDeClausula[1].MarcoDeClausula.Tipo = 1;
    int32_t fin = 1;
    EXPECT_EQ(ConfirmarSujetoNominal(nullptr, t.e, fin, 255, 1, 0), 2);
    EXPECT_EQ(t.e->PalabraActual, 1);
  }
  Tres t(1);
  int32_t fin = 1;
  EXPECT_EQ(ConfirmarSujetoNominal(nullptr, t.e, fin, 255, 1, 0), 0);
  EXPECT_EQ(t.e->LetrasAsignadas[1], 'H');
  EXPECT_EQ(t.e->SiguienteAlSujeto, 2);
  EXPECT_EQ(t.e->SujetoDeClausula, 1);
  EXPECT_EQ(t.e->NumeroPendiente, 2);
}

TEST(SubjectClose, NoHeadUnderACoordinationLeavesTheAgreementOpen) {
  Tres t(1);
  GuardarPuntoDeControl(t.e, 1);
  t.e->PalabraActual = 2;
  t.e->LetrasAsignadas[1] = 'H';
  t.e->LongitudDeCoordinacion = 1;
  int32_t nucleo = -1;
  EXPECT_EQ(DejarConcordanciaAbierta(nullptr, t.e, nucleo), 1);
  EXPECT_EQ(t.e->PalabraActual, 1) << "checkpoint 1 is back";
  EXPECT_EQ(t.e->NumeroDeSujeto, 1);
  EXPECT_EQ(t.e->RanurasDeSujeto.PersonaDeSujeto[0], 3);
  EXPECT_EQ(t.e->RanurasDeSujeto.GeneroDeSujeto[0], 1);
  EXPECT_EQ(t.e->RanurasDeSujeto.PersonaDeSujetoAlterna[0], 3);
  // Without a coordination there is nothing to leave open.
  Tres sin(1);
  EXPECT_EQ(DejarConcordanciaAbierta(nullptr, sin.e, nucleo), 2);
  EXPECT_EQ(sin.e->NumeroDeSujeto, 0);
}

// The close in mode 1 over a phrase of nouns from `inicio` to the word before
// the verb; 2 the head was committed, 1 it was left to the
// caller.
int32_t CerrarAnteVerbo(OracionDePrueba& o, int32_t inicio, int32_t verbo) {
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = inicio;
  e->FinDeFraseNominal = verbo - 1;
  e->LongitudDeFraseNominal = verbo - inicio;
  GuardarPuntoDeControl(e, 1);
  int32_t ranura = -1;
  int32_t limite = -1;
  return CerrarSujetoPorConcordancia(nullptr, e, 1, 0, ranura, limite, 7, {}, {}, 255, verbo);
}

auto Nombre(uint8_t sub, uint8_t numero) {
  return prueba::AcepcionDePrueba{.Letra = 'H', .Subcategoria = sub, .Numero = numero,
                                  .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}

TEST(SubjectClose, AOneWordPhraseAfterAQuantityWordTakesAnyVerb) {
  // "each dogs runs": the quantity word before the first slot's noun speaks
  // for the agreement; after an article, or before a concrete noun, the
  // plural noun cannot head a singular verb.
  struct Caso {
    char letraAntes;
    uint8_t subNombre;
    int32_t esperado;
  };
  for (const Caso& caso : {Caso{'A', 6, 2}, Caso{'I', 6, 1}, Caso{'A', 1, 1}}) {
    OracionDePrueba o;
    o.Palabra("each", {{.Letra = caso.letraAntes, .Subcategoria = 5,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("dogs", {Nombre(caso.subNombre, 2)});
    o.Palabra("runs", {{.Letra = 'K', .Tiempo = 1, .Persona = 3, .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRanuraDeSujeto[6] = 1;
    SCOPED_TRACE(std::string(1, caso.letraAntes) + " sub " + std::to_string(caso.subNombre));
    EXPECT_EQ(CerrarAnteVerbo(o, 1, 2), caso.esperado);
    EXPECT_EQ(e->ConcordanciaDeRanuraPrevia, caso.esperado == 2 ? 1 : 0);
    EXPECT_EQ(e->LetrasAsignadas[1], caso.esperado == 2 ? 'H' : '\0');
  }
}

TEST(SubjectClose, TheHeadSearchStopsWhereConsecutiveNounsBreak) {
  // A plural verb after two singular nouns and a plural one: when the second
  // singular noun has a lower subcategory than the first, the nouns break
  // into two phrases and no head is taken past the break.
  struct Caso {
    uint8_t primera;
    uint8_t segunda;
    int32_t esperado;
  };
  for (const Caso& caso : {Caso{8, 1, 1}, Caso{1, 8, 2}}) {
    OracionDePrueba o;
    o.Palabra("boy", {Nombre(caso.primera, 1)});
    o.Palabra("toy", {Nombre(caso.segunda, 1)});
    o.Palabra("cars", {Nombre(1, 2)});
    o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Persona = 6}});
    SCOPED_TRACE(std::to_string(caso.primera) + " then " + std::to_string(caso.segunda));
    EXPECT_EQ(CerrarAnteVerbo(o, 0, 3), caso.esperado);
    EXPECT_EQ(o.Estado()->LetrasAsignadas[2], caso.esperado == 2 ? 'H' : '\0');
  }
}

TEST(SubjectClose, ThePhraseClosesOnlyOnAVerbAfterIt) {
  // "boy cars run" closes on its plural head; with only an adverb after the
  // phrase there is no verb to agree with and the close does not apply.
  for (const bool conVerbo : {true, false}) {
    OracionDePrueba o;
    o.Palabra("boy", {Nombre(8, 1)});
    o.Palabra("cars", {Nombre(1, 2)});
    if (conVerbo) {
      o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Persona = 6}});
    } else {
      o.Palabra("quickly", {{.Letra = 'D'}});
    }
    SCOPED_TRACE(conVerbo ? "verb" : "adverb");
    EXPECT_EQ(CerrarAnteVerbo(o, 0, 2), conVerbo ? 2 : 0);
    EXPECT_EQ(o.Estado()->LetrasAsignadas[1], conVerbo ? 'H' : '\0');
  }
}

TEST(SubjectClose, BeforeTheSubjectLimitOnlyAParticipleAdjectiveOpensTheClose) {
  // "used toy cars run" with the subject limit past the current word: the
  // participle before it opens the close when the phrase end is a noun of a
  // subcategory above 1 and its verb reading ("used" as a past) does not
  // rank first.
  struct Caso {
    uint8_t subDelFin;
    uint8_t rangoDelVerbo;
    bool abre;
  };
  for (const Caso& caso : {Caso{2, 5, true}, Caso{1, 5, false}, Caso{2, 0, false}}) {
    OracionDePrueba o;
    o.Palabra("used", {{.Letra = 'K', .NivelDeUso = caso.rangoDelVerbo, .Tiempo = 3},
                       {.Letra = 'A', .NivelDeUso = 1, .Tiempo = 20}});
    o.Palabra("toy", {Nombre(8, 1)});
    o.Palabra("cars", {Nombre(caso.subDelFin, 2)});
    o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Persona = 6}});
    o.Estado()->LimiteDeSujeto = 3;
    SCOPED_TRACE(std::to_string(caso.subDelFin) + " verb rank " + std::to_string(caso.rangoDelVerbo));
    EXPECT_EQ(CerrarAnteVerbo(o, 1, 3), caso.abre ? 2 : 0);
  }
}

// The close in the mode over the phrase from `inicio` to `fin`, a pattern of
// `largo` letters at `posicion`.
int32_t CerrarFrase(TRegGlobalIng* e, int32_t modo, int32_t inicio, int32_t fin, int32_t largo, int32_t posicion) {
  e->PalabraActual = inicio;
  e->FinDeFraseNominal = fin;
  e->LongitudDeFraseNominal = fin - inicio + 1;
  GuardarPuntoDeControl(e, 1);
  int32_t ranura = -1;
  int32_t limite = -1;
  return CerrarSujetoPorConcordancia(nullptr, e, modo, largo, ranura, limite, 7, {}, {}, 255, posicion);
}

TEST(SubjectClose, APredicateAdjectiveBeforeThePhraseOpensTheCloseInTheClause) {
  // Mode 0 with no clause progress: only an adjective committed before the
  // phrase under the predicate-verb flag lets "dogs run" close.
  for (const uint8_t predicado : {uint8_t{1}, uint8_t{0}}) {
    OracionDePrueba o;
    o.Palabra("tired", {{.Letra = 'A'}});
    o.Palabra("boy", {Nombre(8, 1)});
    o.Palabra("dogs", {Nombre(1, 2)});
    o.Palabra("run", {{.Letra = 'K', .Tiempo = 1, .Persona = 6}});
    o.Confirmar(0, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->PredicadoTrasFrase = predicado;
    SCOPED_TRACE(predicado);
    EXPECT_EQ(CerrarFrase(e, 0, 1, 2, 0, 1), predicado != 0 ? 2 : 0);
  }
}

TEST(SubjectClose, ANumberedSubjectInAClauseWhoseVerbHasAVerbGroupAfterItIsNotClosed) {
  // "boy dogs like go": with a subject number, a clause mode and a main
  // verb of the common subcategories followed by a verb group, the close
  // does not apply.
  for (const bool modoDeClausula : {true, false}) {
    OracionDePrueba o;
    o.Palabra("boy", {Nombre(8, 1)});
    o.Palabra("dogs", {Nombre(1, 2)});
    o.Palabra("like", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 1, .Persona = 6}});
    o.Palabra("go", {{.Letra = 'K', .Subcategoria = 8, .Tiempo = 1, .Persona = 6}});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 2;
    e->NumeroDeSujeto = 2;
    e->ModoDeClausulaActivo = modoDeClausula ? 1 : 0;
    SCOPED_TRACE(modoDeClausula);
    EXPECT_EQ(CerrarFrase(e, 1, 0, 1, 1, 1), modoDeClausula ? 0 : 2);
  }
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// "man with the dogs runs": the verb after the phrase's complement says
// which noun it agrees with; 1 accepted, 2 refused, 0 not applicable.
TEST(SubjectClose, TheVerbAfterThePhrasesComplement) {
  const struct {
    const char* preposicion;
    const char* verbo;  // empty: none
    uint8_t persona;
    int32_t largo;
    int32_t esperado;
  } casos[] = {
      {"with", "runs", 3, 1, 1},  // singular verb
      {"with", "run", 0, 1, 0},   // a plural verb after a one-word phrase: not for this rule
      {"with", "run", 0, 2, 1},   // ... after a longer one: accepted with the flag
      {"with", "", 0, 1, 2},      // no verb after the complement
      {"and", "runs", 3, 1, 0},   // no preposition after the phrase
  };
  for (const auto& caso : casos) {
    OracionDePrueba o;
    o.Palabra("old", {{.Letra = 'H'}});
    o.Palabra("man", {{.Letra = 'H', .Numero = 1}});
    o.Palabra(caso.preposicion, {{.Letra = caso.preposicion[0] == 'w' ? 'G' : 'B', .Subcategoria = 1}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("dogs", {{.Letra = 'H', .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
    if (caso.verbo[0] != '\0') {
      o.Palabra(caso.verbo, {{.Letra = 'K', .Subcategoria = 5, .Tiempo = 1, .Persona = caso.persona}});
    }
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2 - caso.largo;
    e->FinDeFraseNominal = 1;
    e->LongitudDeFraseNominal = caso.largo;
    e->NumeroDeFrase = 1;
    uint8_t bandera = 0;
    SCOPED_TRACE(std::string(caso.preposicion) + " " + caso.verbo + " " + std::to_string(caso.largo));
    EXPECT_EQ(ComprobarNumeroDelVerboTrasFrase(nullptr, e, bandera, 1, 0, 0), caso.esperado);
    if (caso.esperado == 1) {
      EXPECT_EQ(e->PosicionVerbalDeFrase, 5);
    }
    EXPECT_EQ(bandera, caso.verbo[0] == 'r' && caso.persona == 0 && caso.largo == 2 ? 1 : 0);
  }
}

}  // namespace
}  // namespace parlino
