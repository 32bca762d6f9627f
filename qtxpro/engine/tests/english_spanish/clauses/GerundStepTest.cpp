// The gerund step on hand-built sentences: how the -ing word is read and what the words after
// it become.
#include "qtxpro/engine/english_spanish/clauses/GerundStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Verbo(const char* ingles, const char* es, uint8_t t, uint8_t sub = 1,
                       uint8_t persona = 0, uint8_t tipoPlural = 0) {
  return {.Letra = 'K',
          .Traduccion = es,
          .Subcategoria = sub,
          .Tiempo = t,
          .Persona = persona,
          .Ingles = ingles,
          .Ajustar = [tipoPlural](TRegAcepcion& r) { r.TipoPlural = tipoPlural; }};
}
// An -ing form; `tiempo` 0 reads it as an infinitive.
AcepcionDePrueba Ing(const char* ingles, const char* es, uint8_t t = tiempo::kGerundio,
                     uint8_t sub = 1) {
  return {.Letra = 'K',
          .Traduccion = es,
          .Subcategoria = sub,
          .Tiempo = t,
          .Ingles = ingles,
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}
AcepcionDePrueba Pronombre(const char* es, uint8_t sub = 1) {
  return {.Letra = 'F', .Traduccion = es, .Subcategoria = sub};
}
std::string Antes(TRegGlobalIng* e, int32_t p) {
  const TTira& t = e->Salidas[p].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}
int32_t TiempoElegido(TRegGlobalIng* e, int32_t p) {
  return ObtenerTiempoVerbalAcepcion(e, p, e->AcepcionElegida[p]);
}
// Commits the words before `hasta` with their first sense and letter, the last verb as the
// clause verb; the -ing word at `hasta` becomes the current word.
void ConfirmarHasta(OracionDePrueba& o, int32_t hasta, const char* letras) {
  prueba::ConfirmarPrimeras(o, std::string(letras, static_cast<std::size_t>(hasta)));
  TRegGlobalIng* e = o.Estado();
  for (int32_t i = hasta - 1; i >= 0; --i) {
    if (letras[i] == 'K') {
      e->VerboDeClausula = i;
      break;
    }
  }
}

// "He got going": "ponerse a"; "He got them going": "poner a"; "He got the engine running": the
// noun stays between the verb and the -ing word, whose "a" the noun-with-gerund rule wrote, so
// the verb is "poner" alone.
TEST(GerundStep, GetBeforeAnIngWord) {
  enum class Objeto { kNinguno, kPronombre, kNombre };
  for (const Objeto objeto : {Objeto::kNinguno, Objeto::kPronombre, Objeto::kNombre}) {
    const bool conObjeto = objeto != Objeto::kNinguno;
    SCOPED_TRACE(!conObjeto ? "got going" : objeto == Objeto::kPronombre ? "got them going" : "got the engine running");
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    const int32_t got = o.Palabra("got", {Verbo("get", "poner", tiempo::kPreterito),
                                          Verbo("get", "ponerse", tiempo::kPreterito, 7)});
    if (objeto == Objeto::kPronombre) o.Palabra("them", {Pronombre("los", 2)});
    if (objeto == Objeto::kNombre) o.Palabra("engine", {{.Letra = 'H', .Traduccion = "motor", .Numero = 1}});
    const int32_t going = o.Palabra("going", {Ing("go", "ir")});
    ConfirmarHasta(o, going, !conObjeto ? "FK" : objeto == Objeto::kPronombre ? "FKF" : "FKH");
    TRegGlobalIng* e = o.Estado();
    if (objeto == Objeto::kNombre) {
      e->Salidas[going].ClaseDeInsercion = 1;
      e->Salidas[going].TextoInsertado.AssignPChar("a");
    }
    TraducirComplementoVerbal(nullptr, e);
    const uint8_t fijada = conObjeto ? 0 : 1;
    const char* verbo = !conObjeto ? "ponerse a" : objeto == Objeto::kPronombre ? "poner a" : "poner";
    EXPECT_EQ(e->PalabraFijada, got);
    EXPECT_EQ(e->AcepcionElegida[got], fijada);
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, got, fijada), verbo);
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, got, 1 - fijada), conObjeto ? "ponerse" : "poner");
    EXPECT_EQ(Antes(e, going), objeto == Objeto::kNombre ? "a" : "");
  }
}

// The preposition kind of the verb before an -ing word read as an infinitive.
TEST(GerundStep, PrepositionKindOfThePreviousVerb) {
  struct Caso {
    const char* caso;
    uint8_t tipoPlural;
    uint8_t subcategoria;
    bool subjuntiva;
    const char* antes;
  } casos[] = {
      {"kind 1", 1, 1, false, "a"},
      {"kind 3", 3, 1, false, "de"},
      {"no kind", 0, 1, false, ""},
      {"subjunctive clause", 1, 1, true, ""},
      {"previous verb of subcategory 6", 1, 6, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    o.Palabra("began", {Verbo("begin", "empezar", tiempo::kPreterito, c.subcategoria, 3,
                              c.tipoPlural)});
    const int32_t reading = o.Palabra("reading", {Ing("read", "leer", tiempo::kInfinitivo)});
    ConfirmarHasta(o, reading, "FK");
    TRegGlobalIng* e = o.Estado();
    e->ClausulaSubjuntiva = c.subjuntiva ? 1 : 0;
    TraducirComplementoVerbal(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[reading], 'K');
    EXPECT_EQ(Antes(e, reading), c.antes);
  }
}

// "was singing": the -ing word takes the tense of its "be" (a preterite becomes the
// imperfect: "estaba cantando") and absorbs it.
TEST(GerundStep, ProgressiveTakesTheTenseOfBe) {
  struct Caso {
    uint8_t tiempoBe;
    int32_t tiempo;
  } casos[] = {{tiempo::kPreterito, tiempo::kImperfecto}, {tiempo::kPresente, tiempo::kPresente}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    const int32_t was = o.Palabra("was", {Verbo("be", "estar", c.tiempoBe, 5, 3)});
    const int32_t singing = o.Palabra("singing", {Ing("sing", "cantar")});
    ConfirmarHasta(o, singing, "FK");
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), 2) << int(c.tiempoBe);
    EXPECT_EQ(TiempoElegido(e, singing), c.tiempo) << int(c.tiempoBe);
    EXPECT_EQ(ObtenerPersonaAcepcion(e, singing, e->AcepcionElegida[singing]), 3);
    EXPECT_EQ(ObtenerMarcaDeVerboAcepcion(e, singing, e->AcepcionElegida[singing]), 1);
    EXPECT_EQ(e->TipoDeGrupoVerbal, 2);
    EXPECT_EQ(e->PosicionAuxiliarDeRelativo, was);
    EXPECT_NE(e->LetrasAsignadas[was], 'K') << "the be is absorbed";
  }
}

// "The book is interesting": after "be", an -ing word that is also an adjective, of a verb that
// wants an object, with no object after it, goes on as the adjective (13) and "be" stays the
// verb; an object after it, an intransitive verb or no adjective reading keeps the progressive.
TEST(GerundStep, AnIngAdjectiveAfterBeWithoutAnObjectIsNoProgressive) {
  struct Caso {
    const char* nombre;
    uint8_t sub;        // subcategory of the -ing word's verb
    bool adjetivo;      // the word has an adjective reading too
    bool objeto;        // a pronoun follows
    int32_t resultado;
  } casos[] = {
      {"is interesting", 1, true, false, 13},
      {"is boring him", 1, true, true, 2},
      {"is working", 8, true, false, 2},
      {"is reading", 1, false, false, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("it", {Pronombre("eso")});
    const int32_t is = o.Palabra("is", {Verbo("be", "ser", tiempo::kPresente, 5, 3)});
    std::vector<AcepcionDePrueba> ing = {Ing("interest", "interesar", tiempo::kGerundio, c.sub)};
    if (c.adjetivo) ing.push_back({.Letra = 'A', .Traduccion = "interesante"});
    const int32_t w = o.Palabra("interesting", ing);
    if (c.objeto) o.Palabra("him", {Pronombre("le")});
    ConfirmarHasta(o, w, "FK");
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), c.resultado);
    EXPECT_EQ(e->LetrasAsignadas[is] == 'K', c.resultado == 13) << "be is absorbed only by a progressive";
  }
}

// "Flying planes are dangerous": the -ing word is the present verb of a clause of kind 3.
TEST(GerundStep, OpeningIngWordBeforeAPluralNounAndItsVerb) {
  OracionDePrueba o;
  o.Palabra("flying", {Ing("fly", "pilotar")});
  o.Palabra("planes", {{.Letra = 'H', .Traduccion = "aviones", .Numero = 2}});
  o.Palabra("are", {Verbo("be", "ser", tiempo::kPresente, 5, 6)});
  o.Palabra("dangerous", {{.Letra = 'A', .Traduccion = "peligroso"}});
  TRegGlobalIng* e = o.Estado();
  e->VerboFinito = 1;
  EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), 5);
  EXPECT_EQ(e->LetrasAsignadas[0], 'K');
  const int32_t s = e->AcepcionElegida[0];
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 0, s), tiempo::kPresente);
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 0, s), 3);
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 3);
}

// "tired of waiting": a one-word -ing noun phrase after "of" goes to the noun-phrase rules.
TEST(GerundStep, OfAndAOneWordIngPhrase) {
  OracionDePrueba o;
  o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado"}});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  o.Palabra("waiting", {Ing("wait", "esperar", tiempo::kGerundio, 9),
                        {.Letra = 'H', .Traduccion = "espera"}});
  ConfirmarHasta(o, 2, "AG");
  EXPECT_EQ(TraducirComplementoVerbal(nullptr, o.Estado()), 13);
}

// A subjunctive the clause before asked for: after a conjunction the -ing word takes it as the
// clause's verb (present subjunctive); right after a preposition ("in danger of failing") the word
// heads no finite clause, so the request is dropped and the word is no subjunctive.
TEST(GerundStep, APendingSubjunctiveStopsAtAPreposition) {
  for (const bool preposicion : {true, false}) {
    SCOPED_TRACE(preposicion ? "in danger of failing" : "so that failing");
    OracionDePrueba o;
    o.Palabra("tom", {{.Letra = 'H', .Traduccion = "Tom", .Subcategoria = 5, .Numero = 1}});
    o.Palabra("is", {Verbo("be", "estar", tiempo::kPresente, 1, 3)});
    if (preposicion) {
      o.Palabra("in danger", {{.Letra = 'C', .Traduccion = "en peligro"}});
      o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    } else {
      o.Palabra("so", {{.Letra = 'C', .Traduccion = "as\xed"}});
      o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    }
    const int32_t failing = o.Palabra("failing", {Ing("fail", "fallar")});
    o.Palabra(".", {{.Letra = '.'}});
    ConfirmarHasta(o, failing, preposicion ? "HKCG" : "HKCB");
    TRegGlobalIng* e = o.Estado();
    e->SubjuntivoPendiente = 1;
    TraducirComplementoVerbal(nullptr, e);
    EXPECT_EQ(e->SubjuntivoPendiente, 0);
    if (preposicion) EXPECT_NE(TiempoElegido(e, failing), tiempo::kPresenteSubjuntivo);
    else EXPECT_EQ(TiempoElegido(e, failing), tiempo::kPresenteSubjuntivo);
  }
}

// "He kept working": a gerund after "keep" and "continue".
TEST(GerundStep, KeepAndContinueTakeAGerund) {
  for (const char* verbo : {"keep", "continue"}) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    o.Palabra("kept", {Verbo(verbo, "seguir", tiempo::kPreterito, 1, 3)});
    const int32_t working = o.Palabra("working", {Ing("work", "trabajar", tiempo::kInfinitivo, 9)});
    ConfirmarHasta(o, working, "FK");
    TRegGlobalIng* e = o.Estado();
    TraducirComplementoVerbal(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[working], 'K') << verbo;
    EXPECT_EQ(TiempoElegido(e, working), tiempo::kGerundio) << verbo;
  }
}

// "saying that she left": "that" becomes "que" and opens the clause of its subject.
TEST(GerundStep, ThatAfterAVerbOfSaying) {
  OracionDePrueba o;
  o.Palabra("saying", {{.Letra = 'K',
                        .Traduccion = "decir",
                        .Subcategoria = 1,
                        .Tiempo = tiempo::kGerundio,
                        .Ingles = "say",
                        .Ajustar = [](TRegAcepcion& r) {
                          r.DeGerundio = 1;
                          r.NumeroIngles = 3;
                        }}});
  o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2, .Ingles = "that"}});
  o.Palabra("she", {Pronombre("ella")});
  o.Palabra("left", {Verbo("leave", "salir", tiempo::kPreterito, 9, 3)});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), 3);
  EXPECT_EQ(e->LetrasAsignadas[1], 'B');
  EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 1, e->AcepcionElegida[1]), "que");
  EXPECT_EQ(e->NuevoNivelDeSujeto, 1);
}

// "visiting Mary": the personal "a" before a proper noun after a transitive -ing verb.
TEST(GerundStep, ProperNounAfterATransitiveIngVerb) {
  OracionDePrueba o;
  o.Palabra("visiting", {Ing("visit", "visitar")});
  o.Palabra("Mary", {{.Letra = 'H', .Traduccion = "Mary", .Subcategoria = 5}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), 6);
  EXPECT_EQ(e->LetrasAsignadas[1], 'H');
  EXPECT_EQ(Antes(e, 1), "a");
}

// "he sat waiting | runs": after the -ing word the verb run is taken and the clause closed, unless
// a fronted if/when clause was recorded to end there: then the step leaves the word to the main
// clause (its subject slot third person). No rule records that end yet, so the test sets it.
TEST(GerundStep, TheRecordedEndOfAFrontedClauseStopsTheContinuation) {
  for (const bool marcado : {false, true}) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    o.Palabra("sat", {Verbo("sit", "sentarse", tiempo::kPreterito, 9, 3)});
    const int32_t waiting = o.Palabra("waiting", {Ing("wait", "esperar", tiempo::kGerundio, 9)});
    const int32_t runs = o.Palabra("runs", {{.Letra = 'K',
                                             .Traduccion = "correr",
                                             .Subcategoria = 9,
                                             .Tiempo = tiempo::kPresente,
                                             .Persona = 3,
                                             .Numero = 1,
                                             .Ingles = "run"}});
    ConfirmarHasta(o, waiting, "FK");
    TRegGlobalIng* e = o.Estado();
    if (marcado) e->FinDeSubordinadaInicial = runs;
    const int32_t r = TraducirComplementoVerbal(nullptr, e);
    if (!marcado) {
      EXPECT_EQ(r, 2);
      EXPECT_EQ(e->LetrasAsignadas[runs], 'K');
      EXPECT_EQ(e->ModoDeClausula, 0);
    } else {
      EXPECT_EQ(r, 3);
      EXPECT_EQ(e->LetrasAsignadas[runs], '\0');
      EXPECT_EQ(e->ModoDeClausula, 1);
    }
  }
}

// A word that is no -ing form, with nothing committed: 0 and the word left in place.
TEST(GerundStep, NothingToDoLeavesTheWord) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirComplementoVerbal(nullptr, e), 0);
  EXPECT_EQ(e->PalabraActual, 0);
}

// After an intransitive verb the -ing word waits among the pending gerunds; a full table takes
// nothing more.
TEST(GerundStep, PendingGerundsStayInTheirTable) {
  struct Caso {
    int32_t ultimo;
    int32_t ultimoDespues;
    bool anadido;
  } casos[] = {{-1, 0, true}, {19, 20, true}, {20, 20, false}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("\xe9l")});
    o.Palabra("sat", {Verbo("sit", "sentarse", tiempo::kPreterito, 9, 3)});
    const int32_t waiting = o.Palabra("waiting", {Ing("wait", "esperar", tiempo::kGerundio, 9)});
    ConfirmarHasta(o, waiting, "FK");
    TRegGlobalIng* e = o.Estado();
    e->UltimaPalabraPendiente = c.ultimo;
    for (int32_t k = 0; k <= 20; ++k) e->PalabrasPendientes[k] = 99;
    // The step's later passes may settle and empty the list; what matters is what it took.
    e->UltimaPalabraPendiente = c.ultimo;
    TraducirComplementoVerbal(nullptr, e);
    const int32_t ultimo = c.ultimoDespues;
    EXPECT_EQ(e->PalabrasPendientes[ultimo] == waiting, c.anadido) << c.ultimo;
  }
}

}  // namespace
}  // namespace parlino
