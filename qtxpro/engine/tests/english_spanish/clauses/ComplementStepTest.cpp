// The complement step on hand-built sentences: prepositions and their pronouns, the infinitive
// with "to" and the Spanish preposition it becomes, and "that" after the clause verb.
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A preposition; "not to" is read as one, with the complement code of "to".
AcepcionDePrueba Preposicion(const char* es, const char* ingles = "") {
  const uint8_t complemento = std::string(ingles) == "not to" ? 4 : 0;
  return {.Letra = 'G', .Traduccion = es, .Complemento = complemento, .Ingles = ingles};
}
AcepcionDePrueba Verbo(uint8_t t, const char* es = "", uint8_t persona = 0, uint8_t sub = 1,
                       const char* ingles = "") {
  return {.Letra = 'K',
          .Traduccion = es,
          .Subcategoria = sub,
          .Tiempo = t,
          .Persona = persona,
          .Numero = persona == 3 ? uint8_t{1} : uint8_t{0},
          .Ingles = ingles,
          .Ajustar = [t](TRegAcepcion& r) {
            if (t == tiempo::kGerundio) r.DeGerundio = 1;
          }};
}
// "to" with the senses the infinitive kinds choose among.
int32_t To(OracionDePrueba& o, const char* token = "to") {
  return o.Palabra(token, {Preposicion("a", token), Preposicion("para", token),
                           Preposicion("de", token), Preposicion("en", token),
                           Preposicion("por", token)});
}
std::string TraduccionElegida(TRegGlobalIng* e, int32_t p) {
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(e, p, e->AcepcionElegida[p], t);
  return t.Data == nullptr ? "" : t.Data;
}
std::string TraduccionPendiente(TRegGlobalIng* e, int32_t p) {
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(e, p, e->AcepcionPendiente, t);
  return t.Data == nullptr ? "" : t.Data;
}

TEST(ComplementStep, ToByInfinitiveKind) {
  struct Caso {
    int32_t tipo;
    bool negado;
    const char* texto;
  } casos[] = {
      {0, false, "para"},  {1, false, "a"},     {2, false, "para"},  {3, false, "de"},
      {4, false, "en"},    {5, false, "para"},  {6, false, "por"},   {7, false, "a"},
      {8, false, "para"},  {-1, false, "para"}, {0, true, "no"},     {1, true, "a no"},
      {2, true, "para"},   {3, true, "de no"},  {4, true, "en no"},  {5, true, "no"},
      {6, true, "por no"}, {7, true, "que no"}, {8, true, "para"},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;  // "to" read with its "para" sense
    const int32_t to = To(o, c.negado ? "not to" : "to");
    TRegGlobalIng* e = o.Estado();
    e->AcepcionPendiente = 1;
    TraducirTo(e, to, c.tipo, c.negado, 1);
    EXPECT_EQ(TraduccionPendiente(e, to), c.texto) << "kind " << c.tipo << (c.negado ? " not" : "");
  }
  // Kind 7 leaves "que" on the sense that was pending before "a" took its place.
  OracionDePrueba o;
  const int32_t to = To(o);
  o.Estado()->AcepcionPendiente = 2;
  TraducirTo(o.Estado(), to, 7, false, 2);
  EXPECT_EQ(o.Estado()->AcepcionPendiente, 0);
  TTira t(100, 1);
  ObtenerTextoTraduccionAcepcion(o.Estado(), to, 2, t);
  EXPECT_STREQ(t.Data, "que");
}

TEST(ComplementStep, UponAndAGerundTakeAl) {
  OracionDePrueba o;
  o.Palabra("upon", {Preposicion("sobre"), Preposicion("al")});
  o.Palabra("arriving", {Verbo(tiempo::kGerundio, "llegar")});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, e, 0), 5);
  EXPECT_EQ(e->LetrasAsignadas[0], 'G');
  EXPECT_EQ(TraduccionElegida(e, 0), "al");
}

TEST(ComplementStep, PrepositionAndObjectPronouns) {
  {
    OracionDePrueba o;  // with her dog: "her" is a possessive
    o.Palabra("with", {Preposicion("con")});
    o.Palabra("her", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 2}, {.Letra = 'A', .Subcategoria = 4}});
    o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
    EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, o.Estado(), 0), 9);
    EXPECT_EQ(o.Estado()->LetrasAsignadas[0], 'G');
    EXPECT_EQ(o.Estado()->PalabraActual, 1);
  }
  {
    OracionDePrueba o;  // For it rains, ...: "it" is left to the subject rules
    o.Palabra("for", {Preposicion("para")});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2},
                     {.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
    o.Palabra("rains", {Verbo(tiempo::kPresente, "llover", 3, 8)});
    EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, o.Estado(), 0), 1);
    EXPECT_EQ(o.Estado()->PosicionDeFor, 0);
    EXPECT_EQ(o.Estado()->PalabraActual, 1);
  }
}

// Nothing taken and the word left in place: code 0, the retry count as it was.
TEST(ComplementStep, NothingTakenLeavesTheWord) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  TRegGlobalIng* e = o.Estado();
  e->PasesSinConfirmar = 2;
  EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, e, 0), 0);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->PasesSinConfirmar, 2);
}

// The verb before "to" decides its Spanish preposition: a one-word translation of plural type 3
// takes "de"; "not to" becomes "de no".
TEST(ComplementStep, TheVerbChoosesThePrepositionOfTo) {
  for (const bool negado : {false, true}) {
    OracionDePrueba o;
    o.Palabra("decided", {{.Letra = 'K',
                           .Traduccion = "decidir",
                           .Subcategoria = 1,
                           .Tiempo = tiempo::kPreterito,
                           .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}});
    const int32_t to = To(o, negado ? "not to" : "to");
    o.Palabra("go", {Verbo(tiempo::kInfinitivo, "ir")});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    TraducirComplementoInfinitivo(nullptr, e, 0);
    EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()).substr(0, 3), "KGK") << negado;
    EXPECT_EQ(TraduccionElegida(e, to), negado ? "de no" : "de");
    EXPECT_EQ(e->VerboDeClausula, 2);
  }
}

// A "to" right after the predicate adjective of "be" is the adjective's "de" ("fácil de leer"),
// even though "to" has no sense "de" of its own; after "it" the infinitive is the subject and
// "to" says nothing ("Es fácil leer"); after "too" it is a purpose.
TEST(ComplementStep, ToAfterAPredicateAdjectiveTakesDe) {
  struct Caso {
    std::vector<const char*> palabras;  // subject, "is", then the attribute
    bool de;
  };
  const Caso casos[] = {{{"book", "is", "easy"}, true},
                        {{"he", "is", "very", "happy"}, true},
                        {{"it", "is", "easy"}, false},
                        {{"he", "is", "too", "old"}, false}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.palabras[0], {{.Letra = 'H', .Traduccion = "libro"}});
    o.Palabra("is", {Verbo(tiempo::kPresente, "ser", 3, 6)});
    for (size_t k = 2; k < caso.palabras.size(); ++k) {
      const bool adverbio = k + 1 < caso.palabras.size();
      o.Palabra(caso.palabras[k],
                {{.Letra = adverbio ? 'C' : 'A', .Traduccion = caso.palabras[k]}});
    }
    const int32_t to = o.Palabra("to", {Preposicion("a", "to"), Preposicion("para", "to")});
    o.Palabra("read", {Verbo(tiempo::kInfinitivo, "leer")});
    TRegGlobalIng* e = o.TrasSujetoYCopula('H');
    for (int32_t k = 2; k < to; ++k) o.Confirmar(k, k + 1 < to ? 'C' : 'A', 0);
    e->PalabraActual = to;
    TraducirComplementoInfinitivo(nullptr, e, 0);
    const std::string texto = caso.palabras.back();
    EXPECT_EQ(TraduccionElegida(e, to) == "de", caso.de) << texto << " " << caso.palabras.size();
    // The clause records its copula pair, so that the adjective still agrees with the subject
    // ("Son capaces de nadar", not "capaz").
    bool registrado = false;
    for (int32_t d = 0; d <= kMaxProfundidadDeClausula; ++d) {
      const auto& par = e->NivelesDeClausula[d].PosicionesDeNivel;
      registrado = registrado || (par[0] == 1 && par[1] == 1);
    }
    EXPECT_EQ(registrado, caso.de) << texto;
  }
}

// "to" before a third-person reading is an ordinary preposition.
TEST(ComplementStep, AThirdPersonReadingIsNoInfinitive) {
  OracionDePrueba o;
  o.Palabra("went", {Verbo(tiempo::kPreterito, "ir", 3, 9)});
  const int32_t to = To(o);
  o.Palabra("school", {Verbo(tiempo::kPresente, "escolarizar", 3), {.Letra = 'H', .Traduccion = "escuela"}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  TraducirComplementoInfinitivo(nullptr, e, 0);
  EXPECT_EQ(e->LetrasAsignadas[to], 'G');
  EXPECT_EQ(e->VerboDeClausula, 0);
}

// Stage B steps back over the word before; when that word starts no infinitive it is committed
// again with its own letter and sense ("the man who came | is": "came" is no preposition).
TEST(ComplementStep, SteppingBackKeepsAWordThatStartsNoInfinitive) {
  OracionDePrueba o;
  o.Palabra("came", {Verbo(tiempo::kPreterito, "venir", 3, 11)});
  o.Palabra("is", {Verbo(tiempo::kPresente, "ser", 3, 6)});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  TraducirComplementoInfinitivo(nullptr, e, 4);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(e->LetrasAsignadas[0], 'K');
  EXPECT_EQ(TraduccionElegida(e, 0), "venir");
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 0, e->AcepcionElegida[0]), tiempo::kPreterito);
}

// After "continue" and "persist" the infinitive is a gerund and "to" has no Spanish word; after
// "it is" + adjective, and after "how", "to" has none either.
TEST(ComplementStep, ToWithoutSpanishWord) {
  {
    OracionDePrueba o;
    o.Palabra("continued", {Verbo(tiempo::kPreterito, "seguir", 3, 1, "continue")});
    const int32_t to = To(o);
    const int32_t verbo = o.Palabra("work", {Verbo(tiempo::kInfinitivo, "trabajar")});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    TraducirComplementoInfinitivo(nullptr, e, 0);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, verbo, e->AcepcionElegida[verbo]), tiempo::kGerundio);
    EXPECT_NE(e->LetrasAsignadas[to], 'G');
  }
  {
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1}});
    o.Palabra("is", {Verbo(tiempo::kPresente, "ser", 3, 6, "be")});
    o.Palabra("hard", {{.Letra = 'A', .Traduccion = "difícil", .Subcategoria = 1}});
    const int32_t to = To(o);
    o.Palabra("say", {Verbo(tiempo::kInfinitivo, "decir")});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = e->VerboCopulativo = 1;
    TraducirComplementoInfinitivo(nullptr, e, 0);
    EXPECT_EQ(e->TipoDeInfinitivo, 0);
    EXPECT_NE(e->LetrasAsignadas[to], 'G');
  }
  {
    OracionDePrueba o;
    o.Palabra("how", {{.Letra = 'C', .Traduccion = "cómo", .Subcategoria = 5}});
    To(o);
    o.Palabra("swim", {Verbo(tiempo::kInfinitivo, "nadar")});
    o.Confirmar(0, 'C', 0);
    TRegGlobalIng* e = o.Estado();
    TraducirComplementoInfinitivo(nullptr, e, 0);
    EXPECT_EQ(e->TipoDeInfinitivo, 0);
  }
}

// "that" + a subject after the clause verb: a verb that takes a that-clause restarts the
// analysis at "that"; another verb gets "que" written on "that".
TEST(ComplementStep, ThatAndASubjectAfterTheVerb) {
  for (const bool conQue : {true, false}) {
    OracionDePrueba o;
    o.Palabra("said", {{.Letra = 'K',
                        .Traduccion = "decir",
                        .Subcategoria = 1,
                        .Tiempo = tiempo::kPreterito,
                        .Persona = 3,
                        .Ajustar = [conQue](TRegAcepcion& r) {
                          if (conQue) r.NumeroIngles = 3;
                        }}});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1, .Numero = 1}});
    o.Palabra("left", {Verbo(tiempo::kPreterito, "salir", 3, 9)});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, e, 1), 3) << conQue;
    EXPECT_EQ(e->LetrasAsignadas[1], 'B') << conQue;
    if (conQue) {
      EXPECT_EQ(e->FinDeSujeto, 2) << "the subject of the new clause starts after \"that\"";
    } else {
      EXPECT_EQ(TraduccionElegida(e, 1), "que");
      EXPECT_EQ(e->ModoDeClausula, 1);
    }
  }
}

// "thinks that | children learn": after the "that" the verb expression took in, a noun with a
// finite verb after it is the clause's subject, which the noun-phrase step reads (10); read as an
// infinitive it was left without a word ("cree que aprender"). A plain infinitive still is one.
TEST(ComplementStep, ANounAfterThatIsTheSubjectOfItsClause) {
  for (const bool sujeto : {true, false}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Numero = 1}});
    o.Palabra("thinks", {Verbo(tiempo::kPresente, "creer que", 3, 1, "think that")});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    if (sujeto) {
      o.Palabra("children", {{.Letra = 'H', .Traduccion = "ni\xf1o", .Subcategoria = 8,
                              .Numero = 2}});
    } else {
      To(o);
    }
    o.Palabra("learn", {Verbo(tiempo::kPresente, "aprender", 0, 1)});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, ' ', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    const int32_t r = TraducirComplementoInfinitivo(nullptr, e, 2);
    if (sujeto) {
      EXPECT_EQ(r, 10);
      EXPECT_EQ(e->LetrasAsignadas[3], '\0') << "the subject is left to the noun-phrase step";
    } else {
      EXPECT_NE(r, 10);
    }
  }
}

// "be" + a verb + a present verb after the clause verb, in a long coordination: once the clause
// closing before it has taken the first verb, the present verb after it becomes the clause verb
// (clause mode 3), but only when the infinitive-level flag is set or the main subject is abstract
// ("my plan is to go"); after a person subject the step answers 2 and leaves the word. The verb
// the new one displaces is then the previous verb, and without a person it takes the third.
TEST(ComplementStep, BeToAndAnInfinitiveAfterTheClauseVerb) {
  struct Caso {
    uint8_t nivelCero;
    uint8_t tipo;
    bool construccion;
  } casos[] = {{0, 3, false}, {1, 3, true}, {0, 2, true}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("what", {{.Letra = 'F', .Traduccion = "lo que", .Subcategoria = 5}});
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    o.Palabra("want", {Verbo(tiempo::kPresente, "querer", 1, 1, "want")});
    o.Palabra("is", {Verbo(tiempo::kPresente, "ser", 3, 6, "be")});
    const int32_t go = o.Palabra("go", {Verbo(tiempo::kInfinitivo, "ir", 0, 9)});
    const int32_t see = o.Palabra("see", {Verbo(tiempo::kInfinitivo, "ver", 0, 9)});
    for (int32_t i = 0; i < go; ++i) o.Confirmar(i, "FFKK"[i], 0);
    TRegGlobalIng* e = o.Estado();
    e->PosicionVerboAnterior = 2;
    e->VerboDeClausula = e->VerboCopulativo = 3;
    e->ModoDeClausula = 3;
    e->ContadorDeSerie = 11;
    e->InfinitivoEnNivelCero = c.nivelCero;
    e->RanurasDeSujeto.TipoDeSujeto[0] = c.tipo;
    const std::string caso = std::to_string(c.nivelCero) + "/" + std::to_string(c.tipo);
    EXPECT_EQ(TraducirComplementoInfinitivo(nullptr, e, 1), 2) << caso;
    EXPECT_EQ(e->LetrasAsignadas[go], 'K') << caso;
    if (!c.construccion) {
      EXPECT_EQ(e->LetrasAsignadas[see], '\0') << caso;
      EXPECT_EQ(ObtenerPersonaAcepcion(e, go, 0), 0) << caso;
      continue;
    }
    EXPECT_EQ(e->LetrasAsignadas[see], 'K') << caso;
    EXPECT_EQ(e->VerboDeClausula, see) << caso;
    EXPECT_EQ(e->PosicionVerboAnterior, go) << caso;
    EXPECT_EQ(e->ClaseDeClausula, 3) << caso;
    EXPECT_EQ(ObtenerPersonaAcepcion(e, go, 0), 3) << caso;
  }
}

}  // namespace
}  // namespace parlino
