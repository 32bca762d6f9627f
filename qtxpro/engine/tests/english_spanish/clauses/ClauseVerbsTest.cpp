// The subordinate verb's mood, the clause verb's settling and the auxiliary
// that stands for an omitted verb, on hand-built states.
#include <gtest/gtest.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void Empezar(TRegGlobalIng* e) {
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

std::string Traduccion(TRegGlobalIng* e, int32_t w) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, e->AcepcionElegida[w], t);
  return t.Data == nullptr ? "" : t.Data;
}

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

AcepcionDePrueba Verbo(const char* traduccion, uint8_t tiempo, const char* ingles = "") {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = tiempo,
          .Persona = 3, .Numero = 1, .Ingles = ingles};
}

AcepcionDePrueba Conjuncion(const char* traduccion, uint8_t sub = 2) {
  return {.Letra = 'B', .Traduccion = traduccion, .Subcategoria = sub};
}

AcepcionDePrueba Pronombre(const char* traduccion) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 1};
}

// main verb, conjunction, subordinate verb; the cursor on the last.
struct Subordinada {
  const char* conjuncion;
  uint8_t principal;  // the main verb's tense; 0 also for "none"
  uint8_t subordinado;
  bool quiere;  // "want to" before the main verb
  uint8_t subjuntivo;
  uint8_t salida;
};

TEST(SubjunctiveAfterConjunctions, DecidesTheSubordinateMood) {
  const Subordinada casos[] = {
      {"when", 4, 1, false, 1, 1},    // I will leave when he comes
      {"when", 5, 10, false, 1, 1},   // ... would leave when he has come
      {"when", 1, 1, false, 0, 0},    // I leave when he comes
      {"until", 9, 1, false, 1, 1},   // wait until he comes: the imperative looks ahead
      {"when", 9, 3, false, 0, 0},    // ... but not over a past: call me when you came
      {"unless", 1, 1, false, 1, 1},  // I leave unless he comes
      {"before", 1, 3, false, 1, 1},
      {"unless", 2, 1, false, 0, 0},  // a past main verb: no subjunctive
      {"unless", 3, 2, false, 0, 0},  // unless he came
      {"unless", 6, 1, false, 0, 0},
      {"before", 9, 1, false, 1, 1},  // call me before you leave: the imperative looks ahead
      {"unless", 255, 1, false, 0, 0},  // high codes count as high, not as negative
      {"when", 0, 1, true, 1, 1},       // want to leave when he comes
      {"when", 0, 1, false, 0, 0},
  };
  for (const Subordinada& c : casos) {
    SCOPED_TRACE(std::string(c.conjuncion) + " " + std::to_string(c.principal) + " " +
                 std::to_string(c.subordinado) + (c.quiere ? " want to" : ""));
    OracionDePrueba o;
    o.Palabra("want to", {Verbo("querer", 1, "want to")});
    o.Palabra("leave", {Verbo("salir", c.principal)});
    o.Palabra(c.conjuncion, {Conjuncion(c.conjuncion)});
    o.Palabra("comes", {Verbo("venir", c.subordinado)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'B', 0);
    e->PalabraActual = 3;
    e->AcepcionPendiente = 0;
    e->VerboDeClausula = 1;
    e->PosicionVerboAnterior = c.quiere ? 0 : -1;
    e->SubjuntivoPendiente = 7;
    uint8_t salida = 0;
    DecidirSubjuntivoTrasConjuncion(nullptr, e, 3, salida);
    EXPECT_EQ(e->SubjuntivoPendiente, c.subjuntivo);
    EXPECT_EQ(salida, c.salida);
    EXPECT_EQ(EsFuturoConPresente(nullptr, e, 3),
              (c.principal == 4 || c.principal == 5) && (c.subordinado == 1 || c.subordinado == 10));
  }
}

TEST(PonerSubjuntivo, IndicativeBecomesSubjunctive) {
  struct Caso {
    uint8_t tiempo;
    int32_t condicional;  // the condition's kind
    uint8_t elevar;
    int32_t si;  // an "if" position
    uint8_t fijado;
    uint8_t resultado;
  };
  const Caso casos[] = {
      {1, 0, 0, -1, 255, 6},   {2, 0, 0, -1, 255, 7},  {3, 0, 0, -1, 255, 8},
      {5, 0, 0, -1, 255, 8},   {10, 0, 0, -1, 255, 15}, {11, 0, 0, -1, 255, 16},
      {12, 0, 0, -1, 255, 17}, {14, 0, 0, -1, 255, 17}, {4, 0, 0, -1, 255, 4},
      {0, 0, 0, -1, 255, 0},   {1, 2, 0, -1, 255, 7},   {2, 2, 0, -1, 255, 8},
      {3, 2, 0, -1, 255, 8},   {12, 2, 0, -1, 255, 17}, {11, 0, 0, 0, 255, 17},
      {1, 1, 0, -1, 255, 6},   {1, 1, 1, -1, 255, 7},   {1, 0, 0, -1, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tiempo) + " kind " + std::to_string(c.condicional) +
                 " raise " + std::to_string(c.elevar) + " if " + std::to_string(c.si));
    OracionDePrueba o;
    o.Palabra("comes", {Verbo("venir", c.tiempo)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->ValorVerboDeClausula3 = c.condicional;
    e->PosicionAdverbiosDeGrado = c.si;
    e->TiempoForzado[0] = c.fijado;
    PonerSubjuntivo(nullptr, e, 0, c.elevar, 0);
    EXPECT_EQ(o.Sentido(0, 0).Tiempo, c.resultado);
  }
}

// "not to go": the verb's person mode says the negation is its own.
TEST(PonerSubjuntivo, NotToBeforeTheVerbSetsThePersonMode) {
  OracionDePrueba o;
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no"}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("go", {Verbo("ir", 1)});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, ' ', 0);
  o.Confirmar(1, 'G', 0);
  PonerSubjuntivo(nullptr, e, 2, 0, 0);
  EXPECT_EQ(o.Sentido(2, 0).Tiempo, 6);
  EXPECT_EQ(o.Sentido(2, 0).ModoDePersona, 1);
}

// "I were" and "he were" are the imperfect subjunctive; "they were" stays the past.
TEST(ClauseVerbResolution, WereAfterASingularSubject) {
  struct Caso {
    uint8_t persona;
    uint8_t tiempo;
    uint8_t numero;
  };
  for (const Caso& c : {Caso{1, 7, 0}, Caso{3, 7, 0}, Caso{6, 2, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.persona));
    OracionDePrueba o;
    o.Palabra("I", {Pronombre("yo")});
    o.Palabra("were", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 2,
                        .Persona = c.persona, .Numero = 1, .Ingles = "be"}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    e->PalabraActual = 2;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[0] = r.PersonaDeSujetoAlterna[0] = c.persona;
    r.RasgoVerbalDeSujeto[0] = r.RasgoVerbalDeSujetoAlterno[0] = c.persona;
    EXPECT_EQ(ResolverVerboDeClausula(nullptr, e, 0), 0);
    EXPECT_EQ(e->VerboDeClausula, 1);
    EXPECT_EQ(o.Sentido(1, 0).Tiempo, c.tiempo);
    EXPECT_EQ(o.Sentido(1, 0).Numero, c.numero);
    // The subjunctive "were" marks the clause kind; the clause mode, which the link step
    // reads, stays as it was.
    EXPECT_EQ(e->TipoDeClausula, c.persona == 6 ? 0 : 2);
    EXPECT_EQ(e->ClaseDeClausula, 0);
  }
}

// "she read", "he cut": after a third person singular subject a bare form that is also the
// past is the past; any other person, an inverted clause ("does he cut") or a tense the user
// fixed keeps the present.
TEST(ClauseVerbResolution, BareFormAfterAThirdPersonSingularIsThePast) {
  struct Caso {
    const char* nombre;
    uint8_t persona;
    uint8_t invertido;
    uint8_t forzado;
    int32_t elegida;
    uint8_t tiempo;
  };
  const Caso casos[] = {{"she read", 3, 0, 255, 1, 3},
                        {"they read", 6, 0, 255, 0, 1},
                        {"I read", 1, 0, 255, 0, 1},
                        {"does she read", 3, 2, 255, 0, 1},
                        {"present chosen by the user", 3, 0, 1, 0, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("she", {Pronombre("ella")});
    AcepcionDePrueba presente = Verbo("leer", 1, "read");
    presente.Persona = 0;
    AcepcionDePrueba pasado = Verbo("leer", 3, "read");
    pasado.Persona = 0;
    o.Palabra("read", {presente, pasado});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    e->PalabraActual = 2;
    e->OrdenInvertido = c.invertido;
    e->TiempoForzado[1] = c.forzado;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[0] = r.PersonaDeSujetoAlterna[0] = c.persona;
    r.RasgoVerbalDeSujeto[0] = r.RasgoVerbalDeSujetoAlterno[0] = c.persona;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(e->AcepcionElegida[1], c.elegida);
    EXPECT_EQ(o.Sentido(1, e->AcepcionElegida[1]).Tiempo, c.tiempo);
    EXPECT_EQ(o.Sentido(1, e->AcepcionElegida[1]).Persona, c.persona);
  }
}

// "when he came, he would come": the conditional after a past subordinate
// verb becomes the past (2) and the subordinate preterite follows it; a lone
// conditional follows the previous sentence's past.
TEST(ClauseVerbResolution, SequenceOfTenses) {
  {
    OracionDePrueba o;
    o.Palabra("when", {Conjuncion("cuando")});
    o.Palabra("he", {Pronombre("\xE9l")});
    AcepcionDePrueba vino = Verbo("venir", 3);
    vino.Ajustar = [](TRegAcepcion& r) { r.MarcaSubordinada = 1; };
    o.Palabra("came", {vino});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("he", {Pronombre("\xE9l")});
    o.Palabra("would come", {Verbo("venir", 5)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    const char letras[] = "BFK,FK";
    for (int32_t i = 0; i < 6; ++i) o.Confirmar(i, letras[i], 0);
    e->PalabraActual = 6;
    e->VerboDeClausula = 2;
    e->InicioDeClausulaActual = 4;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(o.Sentido(5, 0).Tiempo, 2);
    EXPECT_EQ(o.Sentido(2, 0).Tiempo, 2);
  }
  for (uint8_t previo : {2, 3, 1}) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xE9l")});
    o.Palabra("would come", {Verbo("venir", 5)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->ContextoAnterior.Bytes[TContextoOracion::kTiempo] = previo;
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    e->PalabraActual = 2;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(o.Sentido(1, 0).Tiempo, previo == 1 ? 5 : 2) << static_cast<int>(previo);
  }
}

// "he runs faster than I do": "do" stands for "run" and is "hacer"; in
// "he is taller than I am" the second "be" takes the first one's verb.
TEST(ClauseVerbResolution, AuxiliaryAtTheEndOfAComparison) {
  struct Caso {
    AcepcionDePrueba primero;
    AcepcionDePrueba auxiliar;
    const char* traduccion;
    uint8_t numero;
  };
  AcepcionDePrueba corre = Verbo("correr", 1);
  AcepcionDePrueba es = {.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                         .Persona = 3, .Numero = 1, .Ingles = "be"};
  es.Ajustar = [](TRegAcepcion& r) { r.NumeroTraduccion = 25; };
  AcepcionDePrueba hace = Verbo("hacer", 1, "do");
  AcepcionDePrueba soy = {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                          .Persona = 1, .Numero = 1, .Ingles = "be"};
  const Caso casos[] = {{corre, hace, "hacer", 29}, {es, soy, "ser", 25}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.traduccion);
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xE9l")});
    o.Palabra("runs", {c.primero});
    o.Palabra("faster", {{.Letra = 'C', .Traduccion = "m\xE1s r\xE1pido"}});
    o.Palabra("than", {Conjuncion("que", 1)});
    o.Palabra("I", {Pronombre("yo")});
    o.Palabra("do", {c.auxiliar});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    const char letras[] = "FKCBFK";
    for (int32_t i = 0; i < 6; ++i) o.Confirmar(i, letras[i], 0);
    e->PalabraActual = 6;
    e->VerboDeClausula = -1;
    e->InicioDeClausulaActual = 4;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(e->VerboDeClausula, 5);
    EXPECT_EQ(Traduccion(e, 5), c.traduccion);
    EXPECT_EQ(o.Sentido(5, 0).NumeroTraduccion, c.numero);
  }
}

// "they themselves came": the reflexive adverb agrees with the subject; a
// subject of no gender or of both reads as masculine.
TEST(ClauseVerbResolution, ReflexiveAdverbAgreesWithTheSubject) {
  struct Caso {
    const char* ingles;
    uint8_t genero;
    const char* traduccion;
  };
  const Caso casos[] = {{"themselves", 2, "mismas"}, {"themselves", 1, "mismos"},
                        {"themselves", 0, "mismos"}, {"themselves", 3, "mismos"},
                        {"themselves", 4, "mismos"}, {"herself", 1, "misma"},
                        {"himself", 2, "mismo"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ingles) + " " + std::to_string(c.genero));
    OracionDePrueba o;
    o.Palabra("they", {Pronombre("ellos")});
    o.Palabra(c.ingles, {{.Letra = 'C', .Traduccion = "mismo", .Subcategoria = 12}});
    o.Palabra("came", {Verbo("venir", 3)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'C', 0);
    o.Confirmar(2, 'K', 0);
    e->PalabraActual = 3;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[0] = r.PersonaDeSujetoAlterna[0] = 6;
    r.GeneroDeSujeto[0] = r.GeneroDeSujetoAlterno[0] = c.genero;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(Traduccion(e, 1), c.traduccion);
  }
}

// A noun subject whose Spanish translation has another number than the
// English word ("people" plural, "gente" singular) marks every sense of the
// clause verb with the Spanish number; the rules keep the English person.
// The slot's numbers must be those of the noun before the verb.
TEST(ClauseVerbResolution, ASubjectNounOfAnotherSpanishNumberMarksTheVerb) {
  struct Caso {
    const char* nombre;
    uint8_t ingles;  // the noun's agreement number
    uint8_t espanol;  // the number of its translation
    uint8_t ranura;   // the Spanish number the slot was given
    bool coordinado;
    bool cardinal;  // "nine million people"
    uint8_t persona;
    uint8_t marca;
  };
  const Caso casos[] = {
      {"people, gente", 2, 1, 1, false, false, 6, 1},
      {"news, noticias", 1, 2, 2, false, false, 3, 2},
      {"houses, casas", 2, 2, 2, false, false, 6, 0},
      {"a coordination", 2, 1, 1, true, false, 6, 0},
      {"after a cardinal", 2, 1, 1, false, true, 6, 0},
      {"the slot read from another word", 1, 1, 2, false, false, 3, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    if (c.cardinal) o.Palabra("nine", {{.Letra = 'A', .Traduccion = "nueve", .Subcategoria = 5}});
    const uint8_t ingles = c.ingles;
    const int32_t n = o.Palabra(
        "people", {{.Letra = 'H', .Traduccion = "gente", .Subcategoria = 9, .Genero = 2,
                    .Numero = c.espanol,
                    .Ajustar = [ingles](TRegAcepcion& r) { r.NumeroConcordancia = ingles; }}});
    const int32_t v = o.Palabra("make", {Verbo("hacer", 1), Verbo("realizar", 1)});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    if (c.cardinal) o.Confirmar(0, 'A', 0);
    o.Confirmar(n, 'H', 0);
    o.Confirmar(v, 'K', 0);
    e->PalabraActual = v + 1;
    DeterminarPersonaYNumeroDelSujeto(nullptr, e, 0, c.ingles, 2, c.ranura, n, 0, -1, 0);
    e->SujetoPlural = c.coordinado ? 1 : 0;
    ResolverVerboDeClausula(nullptr, e, 0);
    EXPECT_EQ(o.Sentido(v, 0).Persona, c.persona);
    EXPECT_EQ(o.Sentido(v, 0).NumeroDeSujetoEspanol, c.marca);
    EXPECT_EQ(o.Sentido(v, 1).NumeroDeSujetoEspanol, c.marca);
  }
}

TEST(ClauseVerbResolution, LinkedInfinitiveAfterTo) {
  OracionDePrueba o;
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("go", {Verbo("ir", 0)});
  o.Palabra("and", {Conjuncion("y", 1)});
  o.Palabra("see", {Verbo("ver", 0)});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, ' ', 0);
  o.Sentido(3, 0).PalabraEnlazada = 1;
  o.Sentido(1, 0).PalabraEnlazada = -1;
  EXPECT_TRUE(EsInfinitivoTrasToEnlazado(e, 3));
  // A chain that loops (3 -> 2 -> 3) ends.
  o.Sentido(3, 0).PalabraEnlazada = 2;
  o.Sentido(2, 0).PalabraEnlazada = 3;
  EXPECT_FALSE(EsInfinitivoTrasToEnlazado(e, 3));
}

// "I like it and so does he": the auxiliary says "lo" and the verb it stands
// for; "so" is committed as an adverb.
TEST(EllipticalAuxiliary, SoAuxiliarySubject) {
  struct Caso {
    AcepcionDePrueba anterior;
    AcepcionDePrueba auxiliar;
    const char* traduccion;
    uint8_t numero;
  };
  AcepcionDePrueba gusta = Verbo("gustar", 1);
  AcepcionDePrueba cansado = Verbo("estar cansado", 1);
  cansado.Ajustar = [](TRegAcepcion& r) { r.AtributoTraduccion2 = 5; };
  AcepcionDePrueba feliz = Verbo("ser feliz", 1);
  feliz.Ajustar = [](TRegAcepcion& r) { r.AtributoTraduccion2 = 5; };
  AcepcionDePrueba tiene = Verbo("tener", 1, "have");
  const Caso casos[] = {
      {gusta, Verbo("hacer", 1, "do"), "hacer", 29},
      {cansado, Verbo("hacer", 1, "do"), "estar", 28},
      {feliz, Verbo("hacer", 1, "do"), "ser", 25},
      {tiene, Verbo("haber", 1, "have"), "haber", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.traduccion);
    OracionDePrueba o;
    AcepcionDePrueba anterior = c.anterior;
    anterior.Persona = 1;  // "I like": the first verb is not of the third person
    o.Palabra("I", {Pronombre("yo")});
    o.Palabra("like", {anterior});
    o.Palabra("it", {Pronombre("lo")});
    o.Palabra("and", {Conjuncion("y", 1)});
    o.Palabra("so", {{.Letra = 'C', .Traduccion = "tambi\xE9n"}});
    o.Palabra("does", {c.auxiliar});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3,
                      .Numero = 1}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'F', 0);
    e->PalabraActual = 3;
    e->LetraPendiente = 'B';
    e->AcepcionPendiente = 0;
    e->VerboDeClausula = 1;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    const uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t salida = 0;
    EXPECT_TRUE(TraducirAuxiliarEliptico(nullptr, e, patron, salida, sentidos));
    EXPECT_EQ(salida, 0);
    EXPECT_EQ(e->LetrasAsignadas[4], 'C');
    EXPECT_EQ(Traduccion(e, 5), c.traduccion);
    EXPECT_EQ(o.Sentido(5, 0).NumeroTraduccion, c.numero);
    EXPECT_EQ(Insertado(e, 5), "lo");
  }
}

// "and so" with no verb after it: nothing changes, the "so" commit is undone.
TEST(EllipticalAuxiliary, NoVerbLeavesTheStateAsItWas) {
  OracionDePrueba o;
  o.Palabra("I", {Pronombre("yo")});
  o.Palabra("came", {Verbo("venir", 3)});
  o.Palabra("and", {Conjuncion("y", 1)});
  o.Palabra("so", {{.Letra = 'C', .Traduccion = "as\xED"}});
  o.Palabra("home", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  e->PalabraActual = 2;
  e->LetraPendiente = 'B';
  e->AcepcionPendiente = 0;
  e->PasesSinConfirmar = 2;
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  const uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t salida = 0;
  EXPECT_FALSE(TraducirAuxiliarEliptico(nullptr, e, patron, salida, sentidos));
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
  EXPECT_EQ(e->LetraPendiente, 'B');
  EXPECT_EQ(e->PasesSinConfirmar, 2);
}

}  // namespace
}  // namespace parlino

namespace parlino {
namespace {

// "five times to see it": "times" there is no subject; a preposition before
// the subject refuses any reading.
TEST(AdmiteLecturaAnteTimes, TimesBeforeAnInfinitive) {
  OracionDePrueba o;
  o.Palabra("five", {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8, .Numero = 2}});
  o.Palabra("times", {{.Letra = 'H', .Traduccion = "veces", .Numero = 2,
                       .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("see", {{.Letra = 'K', .Traduccion = "ver", .Tiempo = 1, .Persona = 6, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  EXPECT_FALSE(AdmiteLecturaAnteTimes(nullptr, e, 1, 'H'));
  EXPECT_TRUE(AdmiteLecturaAnteTimes(nullptr, e, 0, 'H'));
  EXPECT_TRUE(AdmiteLecturaAnteTimes(nullptr, e, 3, 'F'));
  e->PreposicionAntesDeSujeto = 1;
  EXPECT_FALSE(AdmiteLecturaAnteTimes(nullptr, e, 3, 'F'));
}

}  // namespace
}  // namespace parlino
