// The adjective and adverb rule group on hand-built sentences: what it takes, what it puts back
// when it gives up, and the hand-overs between its rules where a sentence cannot reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

AcepcionDePrueba Be(std::string traduccion = "ser", uint8_t genero = 1) {
  return {.Letra = 'K',
          .Traduccion = std::move(traduccion),
          .Subcategoria = 6,
          .Tiempo = tiempo::kPresente,
          .Persona = 3,
          .Genero = genero,
          .Numero = 1,
          .Ingles = "be"};
}
AcepcionDePrueba Adjetivo(std::string traduccion, uint8_t sub = 1, std::string ingles = "") {
  return {.Letra = 'A',
          .Traduccion = std::move(traduccion),
          .Subcategoria = sub,
          .Ingles = std::move(ingles)};
}
AcepcionDePrueba Pronombre(std::string ingles, uint8_t persona = 3, uint8_t sub = 1) {
  return {.Letra = 'F', .Subcategoria = sub, .Persona = persona, .Ingles = std::move(ingles)};
}
AcepcionDePrueba Gerundio(std::string ingles) {
  return {.Letra = 'K',
          .Subcategoria = 9,
          .Tiempo = tiempo::kGerundio,
          .Ingles = std::move(ingles),
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}
const AcepcionDePrueba kPunto{.Letra = 'N'};
const AcepcionDePrueba kComa{.Letra = ','};

// "He is ..." with "he" and "is" committed, "is" the clause verb and its linking verb, the
// current word after it.
void TrasElVerbo(OracionDePrueba& o, uint8_t genero = 1) {
  o.Palabra("he", {Pronombre("he")});
  o.Palabra("is", {Be("ser", genero)});
}
// "not" as an adverb and as an adjective of subcategory 9.
const std::vector<AcepcionDePrueba> kNot = {
    {.Letra = 'C', .Traduccion = "no", .Subcategoria = 2, .Ingles = "not"},
    {.Letra = 'A', .Traduccion = "no", .Subcategoria = 9, .Ingles = "not"}};
TRegGlobalIng* Preparar(OracionDePrueba& o) {
  TRegGlobalIng* e = o.TrasSujetoYCopula('F');
  e->PosicionDeCuantificador = -1;
  e->PosicionDeReinicioPendiente = -1;
  e->PosicionDeThen = -1;
  return e;
}

// What the group puts back when it gives up.
struct TFoto {
  int32_t actual, pases, cuantificador;
  std::string letras;
  uint8_t modoDelVerbo;
  int32_t tiempoDelVerbo;
  std::array<int32_t, 2> rango;
  char pendiente;
  int32_t acepcionPendiente;
  bool operator==(const TFoto&) const = default;
};
TFoto Foto(TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  return {e->PalabraActual,
          e->PasesSinConfirmar,
          e->PosicionDeCuantificador,
          e->LetrasAsignadas.Texto(),
          ObtenerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v]),
          ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]),
          e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel,
          e->LetraPendiente,
          e->AcepcionPendiente};
}

// The group set up at the current word, as its callers call it.
struct TGrupoDePrueba {
  explicit TGrupoDePrueba(TRegGlobalIng* e, int32_t verbo = 1) : g(nullptr, e, verbo, salida) {
    PrepararGrupo(g);
  }
  int32_t salida = 0;
  TGrupoAdjetivo g;
};

TEST(AdjectiveAdverbGroup, BeforeAGerundAfterBeItGivesUpAtOnceAndLeavesOutAlone) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("singing", {Gerundio("sing")});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 77;
  EXPECT_EQ(AplicarReglasBothEnoughOwn(nullptr, e, 1, salida), 0);
  EXPECT_EQ(salida, 77);
  EXPECT_EQ(e->PalabraActual, 2);
}

TEST(AdjectiveAdverbGroup, WordsTakenAndThenGivenUpArePutBack) {
  // "not" read as an adjective of subcategory 9 is committed with a blank letter and the verb's
  // person mode becomes 1; nothing after it is taken, so all of it is undone. "all" without an
  // adjective phrase after it gives up the same way, and so does "which" read as a determiner
  // before a verb, whose reading it had made the pending one: a later commit took that
  // letter ("un coche, qu\xe9 fue rojo").
  struct Caso {
    const char* palabra;
    std::vector<AcepcionDePrueba> sentidos;
    const char* despues;
    std::vector<AcepcionDePrueba> sentidosDespues;
  };
  const std::vector<Caso> casos = {
      {"not", kNot, "rich", {Adjetivo("rico")}},
      {"all", {{.Letra = 'C', .Traduccion = "todo", .Subcategoria = 2, .Ingles = "all"}}, nullptr, {}},
      {"which", {Adjetivo("qu\xe9", 5, "which")}, "was", {Be()}},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    TrasElVerbo(o);
    o.Palabra(caso.palabra, caso.sentidos);
    if (caso.despues != nullptr) o.Palabra(caso.despues, caso.sentidosDespues);
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    e->LetraPendiente = ',';
    e->AcepcionPendiente = 4;
    e->PasesSinConfirmar = 3;
    e->PosicionDeCuantificador = 7;
    e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel = {-1, -1};
    const TFoto antes = Foto(e);
    int32_t salida = 9;
    EXPECT_EQ(AplicarReglasBothEnoughOwn(nullptr, e, 1, salida), 0) << caso.palabra;
    EXPECT_EQ(salida, 0) << caso.palabra;
    EXPECT_EQ(Foto(e), antes) << caso.palabra;
  }
}

TEST(AdjectiveAdverbGroup, ThePersonModeHoldsWhileNotIsTaken) {
  // The hand-over from "not" to the complement check: the mode is 1 until the end processing.
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("not", kNot);
  o.Palabra("rich", {Adjetivo("rico")});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  PrepararGrupo(g);
  EXPECT_EQ(ReglasDeGrado(g), TPuntoDelGrupo::kComplemento);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ');
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 1);
  EXPECT_EQ(EjecutarGrupo(g, TPuntoDelGrupo::kFin), 0);
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 0);
  EXPECT_EQ(e->PalabraActual, 2);
}

// "very surprised that ...": after the degree adverb, a participle of a that-clause verb is taken
// with its participle reading, not with the plain adjective reading listed first.
TEST(AdjectiveAdverbGroup, ADegreeAdverbBeforeAThatClauseParticipleTakesTheParticipleReading) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("very", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 6, .Ingles = "very"}});
  o.Palabra("surprised",
            {Adjetivo("sorprendente", 1, "surprised"),
             {.Letra = 'A',
              .Traduccion = "sorprendido",
              .Subcategoria = 1,
              .Tiempo = tiempo::kParticipio,
              .Ingles = "surprise",
              .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 3; }}});
  o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2, .Ingles = "that"}});
  o.Palabra("he", {Pronombre("he")});
  o.Palabra("left", {{.Letra = 'K', .Traduccion = "irse", .Subcategoria = 9, .Tiempo = 3, .Persona = 3}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  TGrupoDePrueba prueba(e);
  TGrupoAdjetivo& g = prueba.g;
  EXPECT_EQ(ReglasDeGrado(g), TPuntoDelGrupo::kComplemento);
  EXPECT_EQ(g.r, 1);
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(e->LetrasAsignadas[3], 'A');
  EXPECT_EQ(e->AcepcionElegida[3], 1) << "the participle reading";
}

// "he kept quiet": "keep" before an adjective becomes the verb in the participle form of its
// "mantenerse" sense; a "keep" without such a sense keeps the reading the test found rather than
// being committed with no reading at all.
TEST(AdjectiveAdverbGroup, KeepBeforeAnAdjectiveTakesItsMantenerseSense) {
  for (const bool conMantenerse : {true, false}) {
    OracionDePrueba o;
    o.Palabra("he", {Pronombre("he")});
    std::vector<AcepcionDePrueba> kept = {
        {.Letra = 'K', .Traduccion = "guardar", .Subcategoria = 1, .Tiempo = 3, .Ingles = "keep"},
        {.Letra = 'L', .Traduccion = "guardado", .Subcategoria = 1, .Tiempo = 20, .Ingles = "keep"}};
    if (conMantenerse) {
      kept.push_back(
          {.Letra = 'K', .Traduccion = "mantenerse", .Subcategoria = 9, .Tiempo = 3, .Ingles = "keep"});
    }
    o.Palabra("kept", kept);
    o.Palabra("quiet", {Adjetivo("tranquilo")});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'F', 0);
    e->PalabraActual = 1;
    e->PosicionDeCuantificador = -1;
    TGrupoDePrueba prueba(e, -1);
    TGrupoAdjetivo& g = prueba.g;
    EXPECT_EQ(ReglasDeParticipios(g), TPuntoDelGrupo::kPreparacion) << conMantenerse;
    EXPECT_EQ(e->LetrasAsignadas[1], 'K') << conMantenerse;
    const int32_t elegida = e->AcepcionElegida[1];
    EXPECT_EQ(elegida, conMantenerse ? 2 : 0) << conMantenerse;
    EXPECT_EQ(o.Sentido(1, elegida).Tiempo, 20) << conMantenerse;
    EXPECT_EQ(e->PalabraActual, 2) << conMantenerse;
  }
}

// "they are well known people": a multiword adjective before a complement is joined and stays
// joined (the word it covers no longer stands alone).
TEST(AdjectiveAdverbGroup, AMultiwordAdjectiveBeforeAComplementStaysJoined) {
  OracionDePrueba o;
  o.Palabra("they", {Pronombre("they", 6)});
  o.Palabra("are", {Be()});
  o.Palabra("well", {Adjetivo("bien", 1, "well"),
                     {.Letra = 'A', .Traduccion = "conocido", .Subcategoria = 1,
                      .PalabrasExtra = 1, .Ingles = "well known"}});
  o.Palabra("known", {Adjetivo("conocido", 1, "known")});
  o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Subcategoria = 8, .Numero = 2}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  e->PermitirExpresiones = 1;
  ASSERT_EQ(ContarPalabrasDeOracion(e), 6);
  TGrupoDePrueba prueba(e);
  TGrupoAdjetivo& g = prueba.g;
  ReglasGenerales(g);
  EXPECT_EQ(ContarPalabrasDeOracion(e), 5) << "known is part of well known";
}

// After the adjective, a word that can be a noun and an adjective of subcategory 9 sends the group
// to the linking-verb and "enough" rules, which take nothing here; one of subcategory 10 as well;
// an adjective of subcategory 8 only leads to the coordination rules, which commit the adjective.
TEST(AdjectiveAdverbGroup, AnAdjectiveOfASubcategoryAbove8AfterTheWordIsNoCoordination) {
  struct Caso {
    uint8_t sub;
    uint8_t r;
  };
  for (const Caso& c : {Caso{9, 0}, Caso{10, 0}, Caso{8, 1}}) {
    OracionDePrueba o;
    TrasElVerbo(o);
    o.Palabra("tall", {Adjetivo("alto", 1, "tall")});
    o.Palabra("still", {{.Letra = 'H', .Traduccion = "alambique", .Subcategoria = 1},
                        Adjetivo("quieto", c.sub, "still")});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    TGrupoDePrueba prueba(e);
    TGrupoAdjetivo& g = prueba.g;
    EXPECT_EQ(EjecutarGrupo(g, TPuntoDelGrupo::kGenerales), c.r) << static_cast<int>(c.sub);
  }
}

// "it is here the fish swim": after a linking "be" with "it", an adverb before a subject whose head
// is a noun of plural type 3 is left to the "enough" rule, which takes nothing; the plural type
// is the noun reading's, not that of the head's first (verb) reading.
TEST(AdjectiveAdverbGroup, AnAdverbBeforeAPluralType3NounHeadIsNotCoordinated) {
  struct Caso {
    uint8_t tipoDelNombre;
    uint8_t tipoDelVerbo;
    uint8_t r;
    const char* letras;
  };
  for (const Caso& c : {Caso{3, 0, 0, "FK"}, Caso{0, 3, 1, "FKA"}}) {
    OracionDePrueba o;
    o.Palabra("it", {Pronombre("it")});
    o.Palabra("is", {Be()});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed", .Subcategoria = 1, .Ingles = "here"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("fish", {{.Letra = 'K',
                        .Traduccion = "pescar",
                        .Subcategoria = 1,
                        .Tiempo = 1,
                        .Persona = 6,
                        .Numero = 2,
                        .Ingles = "fish",
                        .Ajustar = [&c](TRegAcepcion& r) { r.TipoPlural = c.tipoDelVerbo; }},
                       {.Letra = 'H',
                        .Traduccion = "peces",
                        .Subcategoria = 6,
                        .Numero = 2,
                        .Ingles = "fish",
                        .Ajustar = [&c](TRegAcepcion& r) { r.TipoPlural = c.tipoDelNombre; }}});
    o.Palabra("swim", {{.Letra = 'K',
                        .Traduccion = "nadar",
                        .Subcategoria = 9,
                        .Tiempo = 1,
                        .Persona = 6,
                        .Numero = 2,
                        .Ingles = "swim"}});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    TGrupoDePrueba prueba(e);
    EXPECT_EQ(EjecutarGrupo(prueba.g, TPuntoDelGrupo::kGenerales), c.r) << static_cast<int>(c.tipoDelNombre);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), c.letras) << static_cast<int>(c.tipoDelNombre);
  }
}

TEST(AdjectiveAdverbGroup, AThatClauseVerbTriedAsAParticipleIsPutBackOnce) {
  // "He is said happy." with nothing the rest of the group takes: "said" is tried as a
  // participle, given back its form and tried once more from the participle rules.
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("said", {{.Letra = 'K',
                      .Traduccion = "decir",
                      .Subcategoria = 8,
                      .Tiempo = tiempo::kPreterito,
                      .Ingles = "say"}});
  o.Palabra("happy", {Adjetivo("feliz")});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  g.w = 2;
  g.sentidoDeW = 0;
  g.formaDeW = tiempo::kPreterito;
  PonerTiempoVerbalAcepcion(e, 2, 0, 20);
  e->PalabraActual = 3;
  g.s = 3;
  EXPECT_EQ(TerminarGrupo(g), TPuntoDelGrupo::kParticipios);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 2, 0), tiempo::kPreterito);
  EXPECT_EQ(e->PalabraActual, 2);
  // The second time the participle is not given back again.
  EXPECT_EQ(TerminarGrupo(g), TPuntoDelGrupo::kSalida);
}

// "He is said the man ...": right after the copula a that-clause verb before a noun phrase is a
// participle. Reached past a comma after the predicate adjective ("It is cold, said the man") it
// is the verb of a reporting clause, and its past stays.
TEST(AdjectiveAdverbGroup, AThatClauseVerbAfterACommaIsNoParticipleBeforeANounPhrase) {
  for (const bool coma : {false, true}) {
    OracionDePrueba o;
    TrasElVerbo(o);
    if (coma) {
      o.Palabra("cold", {Adjetivo("fr\xEDo")});
      o.Palabra(",", {kComa});
    }
    const int32_t said = o.Palabra(
        "said", {{.Letra = 'K',
                  .Traduccion = "decir",
                  .Subcategoria = 8,
                  .Tiempo = tiempo::kPreterito,
                  .Ingles = "say",
                  .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 3; }},
                 {.Letra = 'L', .Traduccion = "decir", .Subcategoria = 8, .Tiempo = 20, .Ingles = "say"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1, .Ingles = "the"}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 1, .Genero = 1,
                       .Numero = 1, .Ingles = "man"}});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    if (coma) {
      o.Confirmar(2, 'A', 0);
      o.Confirmar(3, ',', 0);
    }
    e->PalabraActual = said;
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    g.s = said;
    EjecutarGrupo(g, TPuntoDelGrupo::kParticipios);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, said, 0),
              coma ? tiempo::kPreterito : 20) << (coma ? "after a comma" : "after the copula");
  }
}

TEST(AdjectiveAdverbGroup, ShortenedAdjectivesGetTheirFullForm) {
  struct Caso {
    const char* corto;
    uint8_t sub;
    uint8_t genero;
    const char* completo;
  };
  const std::vector<Caso> casos = {
      {"buen", 9, 2, "buena"}, {"mal", 10, 2, "mala"},  {"primer", 9, 2, "primera"},
      {"buen", 9, 1, "bueno"}, {"gran", 10, 2, "grande"}, {"san", 9, 1, "santo"},
      {"gris", 9, 2, "gris"},  {"buen", 1, 2, "buen"},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    TrasElVerbo(o, caso.genero);
    o.Palabra("x", {Adjetivo(caso.corto, caso.sub)});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    o.Confirmar(2, 'A', 0);
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    g.s = 2;
    g.r = 1;
    e->PalabraActual = 3;
    EXPECT_EQ(EjecutarGrupo(g, TPuntoDelGrupo::kFin), 1);
    EXPECT_EQ(TextoTraducido(e, 2, 0), caso.completo) << caso.corto << int(caso.genero);
  }
}

TEST(AdjectiveAdverbGroup, WeAreAllGivesTodosNosotros) {
  struct Caso {
    const char* pronombre;
    const char* todos;
  };
  for (const Caso& caso : std::vector<Caso>{{"we", "todos nosotros"},
                                            {"they", "todos ellos"},
                                            {"you", "todos ustedes"},
                                            {"he", "él"}}) {
    OracionDePrueba o;
    o.Palabra(caso.pronombre, {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1,
                                .Ingles = caso.pronombre}});
    o.Palabra("are", {Be()});
    o.Palabra("all", {{.Letra = 'C', .Traduccion = "todo", .Subcategoria = 2, .Ingles = "all"}});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aquí", .Subcategoria = 1}});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    o.Confirmar(2, 'C', 0);
    o.Confirmar(3, 'C', 0);
    e->PalabraActual = 4;
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    g.s = 2;
    g.r = 1;
    EXPECT_EQ(EjecutarGrupo(g, TPuntoDelGrupo::kCierre), 1) << caso.pronombre;
    EXPECT_EQ(TextoTraducido(e, 0, 0), caso.todos);
    EXPECT_EQ(TextoTraducido(e, 2, 0), std::string(caso.todos) == "él" ? "todo" : "");
  }
}

TEST(AdjectiveAdverbGroup, AConsequentAfterAConditionGetsEntonces) {
  // "If he comes, we stay.": the closing restarts the clause and writes "entonces" after the
  // comma before the consequent; without the comma the consequent is left to the driver.
  for (const bool coma : {true, false}) {
    OracionDePrueba o;
    o.Palabra("if", {{.Letra = 'B', .Subcategoria = 3, .Ingles = "if"}});
    o.Palabra("he", {Pronombre("he")});
    o.Palabra("comes", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente}});
    if (coma) o.Palabra(",", {kComa});
    const int32_t p = o.Palabra("we", {Pronombre("we", 4)});
    o.Palabra("stay", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente}});
    o.Palabra(".", {kPunto});
    for (int32_t i = 0; i < p; ++i) o.Confirmar(i, "BFK,"[i], 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 2;
    e->VerboCopulativo = -1;
    e->PalabraActual = p;
    e->IndicadorClausulaCondicional = 1;
    e->IndicadorThen3 = 1;
    e->PosicionDeThen = -1;
    e->PosicionDeReinicioPendiente = -1;
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 2, salida);
    g.s = 2;
    g.r = 1;
    g.f = 1;
    EjecutarGrupo(g, TPuntoDelGrupo::kCierre);
    EXPECT_EQ(salida, 2);
    if (coma) {
      EXPECT_STREQ(e->Salidas[p].TextoInsertado.Data, "entonces");
      EXPECT_EQ(e->PosicionThen, p);
      EXPECT_EQ(e->ConsecuenteIniciado, 1);
      EXPECT_EQ(e->IndicadorThen3, 0);
    } else {
      // Without the comma the restart leaves the consequent to the driver.
      EXPECT_EQ(e->IndicadorThen3, 1);
    }
  }
}

TEST(AdjectiveAdverbGroup, APrepositionAfterThePredicateUnderInvertedOrderGoesToTheCaller) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("happy", {Adjetivo("feliz")});
  o.Palabra("in", {{.Letra = 'G', .Traduccion = "en", .Ingles = "in"}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  o.Confirmar(2, 'A', 0);
  e->PalabraActual = 3;
  e->OrdenInvertido = 1;
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  g.s = 2;
  g.r = 1;
  EXPECT_EQ(EjecutarGrupo(g, TPuntoDelGrupo::kCierre), 1);
  EXPECT_EQ(salida, 3);
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->LetrasAsignadas[3], '\0') << "the preposition stays uncommitted";
}

TEST(AdjectiveAdverbGroup, MuchBeforeAComparativeReadsMucho) {
  struct Caso {
    const char* adjetivo;
    const char* esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{"better", "mucho"}, {"big", "muy"}}) {
    OracionDePrueba o;
    TrasElVerbo(o);
    o.Palabra("much", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 6, .Ingles = "much"}});
    o.Palabra(caso.adjetivo, {Adjetivo("mejor", 1, caso.adjetivo)});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    PrepararGrupo(g);
    EXPECT_EQ(ReglasDeCuantificadores(g), TPuntoDelGrupo::kComplemento) << caso.adjetivo;
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(g.grado, 0);
    EXPECT_EQ(TextoTraducido(e, 2, 0), caso.esperado);
  }
}

TEST(AdjectiveAdverbGroup, ADegreeWordBeforeAnAdjectiveAndAnArticleIsLeftToTheNounRules) {
  // "He is too big a man.": the group takes nothing.
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("too", {{.Letra = 'C', .Traduccion = "demasiado", .Subcategoria = 6, .Ingles = "too"}});
  o.Palabra("big", {Adjetivo("grande")});
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 8}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 5;
  EXPECT_EQ(AplicarReglasBothEnoughOwn(nullptr, e, 1, salida), 0);
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

TEST(AdjectiveAdverbGroup, ThePronounAgentOfAPassiveWithSerGetsTheMarkerA) {
  // "I am told ...": "told" is committed as the verb, "be" reads "ser", and the agent "I" gets
  // "mí" with "a" before it; "you" gets "ti" only when the text is not addressed formally.
  struct Caso {
    const char* pronombre;
    uint8_t formal;
    const char* esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{"I", 0, "m\xED"}, {"you", 0, "ti"}, {"you", 1, "tú"}}) {
    OracionDePrueba o;
    o.Palabra(caso.pronombre, {{.Letra = 'F', .Traduccion = caso.esperado == std::string("m\xED") ? "yo" : "tú",
                                .Subcategoria = 1, .Persona = 1, .Ingles = caso.pronombre}});
    o.Palabra("am", {Be("estar"), Be("ser")});
    o.Palabra("told", {{.Letra = 'L', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 20,
                        .Ingles = "tell"},
                       {.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 20,
                        .Ingles = "tell"}});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    e->TratamientoFormal = caso.formal;
    e->NivelDeSujetoActual = 1;
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    PrepararGrupo(g);
    ReglasDeParticipios(g);
    EXPECT_EQ(g.r, 1) << caso.pronombre;
    EXPECT_EQ(e->AcepcionElegida[1], 1) << "ser";
    EXPECT_EQ(TextoTraducido(e, 0, 0), caso.esperado) << caso.pronombre << int(caso.formal);
    EXPECT_STREQ(e->Salidas[0].TextoInsertado.Data, "a");
  }
}

TEST(AdjectiveAdverbGroup, QuiteBeforeForPreselectsParaAndTakesNothing) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("quite", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 6,
                       .Ingles = "quite"}});
  const int32_t para = o.Palabra("for", {{.Letra = 'G', .Traduccion = "por", .Ingles = "for"},
                                         {.Letra = 'G', .Traduccion = "para", .Ingles = "for"}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("boy", {{.Letra = 'H', .Traduccion = "chico"}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  PrepararGrupo(g);
  EXPECT_EQ(ReglasDeGrado(g), TPuntoDelGrupo::kFin);
  EXPECT_EQ(g.r, 0);
  EXPECT_EQ(e->AcepcionPreseleccionada[para], 1);
  EXPECT_EQ(e->LetraLexica[para], 'G');
}

TEST(AdjectiveAdverbGroup, EnoughAfterTheAdjectiveGoesBeforeItAsLoSuficientemente) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("old", {Adjetivo("viejo")});
  o.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 4,
                        .Ingles = "enough"}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  PrepararGrupo(g);
  EXPECT_EQ(ReglasGenerales(g), TPuntoDelGrupo::kCierre);
  EXPECT_EQ(g.r, 1);
  EXPECT_STREQ(e->Salidas[2].TextoInsertado.Data, "lo suficientemente");
  EXPECT_EQ(e->LetrasAsignadas[2], 'A');
  EXPECT_EQ(e->LetrasAsignadas[3], ' ');
  EXPECT_EQ(e->PalabraActual, 4);
}

TEST(AdjectiveAdverbGroup, ANounReadingCanWinOverTheAdjectiveReading) {
  // The word after "is" can be an adjective and a noun: a noun of subcategory 2 that can also be
  // one of 4 or 5 wins at once; with the subject's type byte 2 the better-ranked noun wins; a
  // worse-ranked noun leaves the adjective to the general rules.
  struct Caso {
    std::vector<AcepcionDePrueba> sentidos;
    uint8_t tipoDeSujeto;
    TPuntoDelGrupo esperado;
    const char* por;
  };
  const AcepcionDePrueba adjetivo{.Letra = 'A', .Traduccion = "claro", .Subcategoria = 1,
                                  .NivelDeUso = 3};
  const std::vector<Caso> casos = {
      {{adjetivo, {.Letra = 'H', .Subcategoria = 2}, {.Letra = 'H', .Subcategoria = 4}}, 0,
       TPuntoDelGrupo::kCierre, "nouns of subcategory 2 and 4"},
      {{adjetivo, {.Letra = 'H', .Subcategoria = 1, .NivelDeUso = 1}}, 2, TPuntoDelGrupo::kCierre,
       "the noun ranks better"},
      {{adjetivo, {.Letra = 'H', .Subcategoria = 1, .NivelDeUso = 5}}, 2,
       TPuntoDelGrupo::kGenerales, "the adjective ranks better"},
      {{adjetivo, {.Letra = 'H', .Subcategoria = 1, .NivelDeUso = 1}}, 0,
       TPuntoDelGrupo::kGenerales, "no subject class to compare with"},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    TrasElVerbo(o);
    o.Palabra("clear", caso.sentidos);
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    e->RanurasDeSujeto.TipoDeSujeto[0] = caso.tipoDeSujeto;
    e->VerboCopulativo = -1;
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    PrepararGrupo(g);
    EXPECT_EQ(ElegirLecturaAdjetiva(g), caso.esperado) << caso.por;
    EXPECT_EQ(e->NumeroDeAdjetivosDelGrupo, caso.esperado == TPuntoDelGrupo::kCierre ? 0 : 1)
        << caso.por;
  }
}

TEST(AdjectiveAdverbGroup, AnAdverbRightAfterTheVerbIsCommittedWhenNothingFollows) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("out", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'C', .Subcategoria = 1}});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  PrepararGrupo(g);
  EXPECT_EQ(ElegirLecturaAdjetiva(g), TPuntoDelGrupo::kCierre);
  EXPECT_EQ(g.r, 1);
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(e->AcepcionElegida[2], 1);
}

TEST(AdjectiveAdverbGroup, AnAdjectiveBeforeAGerundLeavesTheGerundOpenAsAVerb) {
  OracionDePrueba o;
  TrasElVerbo(o);
  o.Palabra("busy", {Adjetivo("ocupado")});
  o.Palabra("working", {Gerundio("work")});
  o.Palabra(".", {kPunto});
  TRegGlobalIng* e = Preparar(o);
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, 1, salida);
  PrepararGrupo(g);
  EXPECT_EQ(ReglasGenerales(g), TPuntoDelGrupo::kCierre);
  EXPECT_EQ(e->LetrasAsignadas[2], 'A');
  EXPECT_EQ(e->LetraLexica[3], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[3], 250);
  EXPECT_EQ(e->GerundioRequerido, 1);
}

TEST(AdjectiveAdverbGroup, OwnFormsChooseThePossessiveSense) {
  struct Caso {
    const char* ingles;
    std::vector<std::string> traducciones;
    int32_t elegida;
  };
  const std::vector<Caso> casos = {
      {"my own", {"mi propio", "m\xEDo"}, 1},
      {"your own", {"tu propio", "suyo"}, 1},
      {"your own", {"tu propio", "suyo", "tuyo"}, 2},
      {"her own", {"su propio", "suyo de ella"}, 1},
      {"their own", {"su propio"}, 0},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    TrasElVerbo(o);
    std::vector<AcepcionDePrueba> sentidos;
    for (const std::string& t : caso.traducciones) sentidos.push_back(Adjetivo(t, 1, caso.ingles));
    o.Palabra(caso.ingles, sentidos);
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    PrepararGrupo(g);
    g.z = 0;
    g.adjetivo = 2;
    EXPECT_EQ(ConfirmarAdjetivo(g), TPuntoDelGrupo::kCierre);
    EXPECT_EQ(g.r, 1);
    EXPECT_EQ(e->AcepcionElegida[2], caso.elegida) << caso.ingles << caso.traducciones.size();
  }
}

TEST(AdjectiveAdverbGroup, ButBetweenAdjectivesReadsSinoAfterANegatedVerbAndYetPero) {
  struct Caso {
    const char* nexo;
    uint8_t modo;
    const char* esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{"but", 1, "sino"}, {"but", 0, "pero"},
                                            {"yet", 1, "pero"}}) {
    OracionDePrueba o;
    TrasElVerbo(o);
    o.Palabra("rich", {Adjetivo("rico")});
    o.Palabra(caso.nexo, {{.Letra = 'B', .Traduccion = "sin embargo", .Subcategoria = 1,
                           .Ingles = caso.nexo},
                          {.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1,
                           .Ingles = caso.nexo},
                          {.Letra = 'B', .Traduccion = "sino", .Subcategoria = 1,
                           .Ingles = caso.nexo}});
    o.Palabra("poor", {Adjetivo("pobre")});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    PonerModoDePersonaAcepcion(e, 1, 0, caso.modo);
    int32_t salida = 0;
    TGrupoAdjetivo g(nullptr, e, 1, salida);
    PrepararGrupo(g);
    g.z = 0;
    g.adjetivo = 2;
    EXPECT_EQ(PatronDeCoordinacion(g), TPuntoDelGrupo::kComplemento) << caso.nexo;
    EXPECT_EQ(g.b, 3);
    EXPECT_EQ(TextoTraducido(e, 3, e->AcepcionElegida[3]), caso.esperado)
        << caso.nexo << int(caso.modo);
  }
}

TEST(AdjectiveAdverbGroup, TheAdjectiveListTakesNoMoreThanOneEntryPerWord) {
  OracionDePrueba o;
  o.Palabra("red", {Adjetivo("rojo")});
  TRegGlobalIng* e = o.Estado();
  int32_t salida = 0;
  TGrupoAdjetivo g(nullptr, e, -1, salida);
  for (int32_t i = 0; i < kEntradasPorPalabra + 5; ++i) g.AgregarAdjetivo(i);
  g.AgregarAdjetivo(3);
  EXPECT_EQ(e->NumeroDeAdjetivosDelGrupo, kEntradasPorPalabra);
}

TEST(AdjectiveAdverbGroup, ALongSentenceOfAdjectivesEndsAtEveryWord) {
  // Adjectives, "and", commas, participles and "enough" for 121 words: every call returns.
  OracionDePrueba o;
  o.Palabra("he", {Pronombre("he")});
  o.Palabra("is", {Be()});
  for (int32_t i = 2; i < 121; ++i) {
    switch (i % 5) {
      case 0: o.Palabra("red", {Adjetivo("rojo")}); break;
      case 1: o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "and"}}); break;
      case 2: o.Palabra(",", {kComa}); break;
      case 3:
        o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1,
                             .Tiempo = 20, .Ingles = "tire"},
                            {.Letra = 'L', .Traduccion = "cansar", .Subcategoria = 1,
                             .Tiempo = 20, .Ingles = "tire"}});
        break;
      default:
        o.Palabra("enough", {{.Letra = 'C', .Subcategoria = 2, .Ingles = "enough"}});
        break;
    }
  }
  for (int32_t p = 2; p < 121; ++p) {
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->VerboCopulativo = 1;
    e->PalabraActual = p;
    int32_t salida = 0;
    try {
      AplicarReglasBothEnoughOwn(nullptr, e, 1, salida);
    } catch (const ExcepcionDeCiclado&) {
    }
  }
  SUCCEED();
}

// "which is red sleeps": an adjective before an agreeing verb is taken at once when the clause
// mode (1) hands its agreement number on; the clause-mode flag of the noun-phrase rules does not.
TEST(AdjectiveAdverbGroup, AnAdjectiveBeforeAVerbGroupIsTakenOnlyInClauseModeOne) {
  struct Caso {
    int32_t claseDeClausula;
    uint8_t modoActivo;
    uint8_t r;
    const char* letras;
  };
  for (const Caso& c : {Caso{1, 0, 1, "FKA"}, Caso{0, 1, 0, "FK"}, Caso{3, 1, 0, "FK"}}) {
    OracionDePrueba o;
    o.Palabra("which", {Pronombre("which", 3, 5)});
    o.Palabra("is", {Be()});
    o.Palabra("red", {Adjetivo("rojo"), {.Letra = 'H', .Traduccion = "rojo", .Subcategoria = 1}});
    o.Palabra("sleeps", {{.Letra = 'K',
                          .Traduccion = "dormir",
                          .Subcategoria = 9,
                          .Tiempo = tiempo::kPresente,
                          .Persona = 3,
                          .Numero = 1,
                          .Ingles = "sleep"}});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = Preparar(o);
    e->ModoDeClausula = 1;
    e->ClaseDeClausula = c.claseDeClausula;
    e->ModoDeClausulaActivo = c.modoActivo;
    int32_t salida = 77;
    EXPECT_EQ(AplicarReglasBothEnoughOwn(nullptr, e, 1, salida), c.r) << c.claseDeClausula;
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), c.letras) << c.claseDeClausula;
  }
}

}  // namespace
}  // namespace parlino
