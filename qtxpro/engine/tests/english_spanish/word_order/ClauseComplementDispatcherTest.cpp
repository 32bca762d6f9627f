#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// "he sleeps" with the verb committed and the current word after it.
void VerboConfirmado(OracionDePrueba& o) {
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l"}});
  o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "duerme", .Tiempo = tiempo::kPresente}});
  o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->PosicionVerboAnterior = -1;
  e->PalabraActual = 2;
}

TEST(ClauseComplementDispatcher, NothingAfterTheVerbEndsTheClause) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->DestinoPendiente = 4;
  EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoTerminado);
  EXPECT_EQ(e->EstadoDeVerbo, 0);
  EXPECT_EQ(e->DestinoPendiente, 4) << "classifying only leaves the verb's steps alone";
  EXPECT_EQ(e->PalabraActual, 2);

  // Any other mode only marks the clause as classified.
  EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 0), kComplementoTerminado);
  EXPECT_EQ(e->EstadoDeVerbo, 3);
}

// A commit the commit step refuses (here: past the word table) restarts the
// clause analysis before anything of the verb is done.
TEST(ClauseComplementDispatcher, ARefusedCommitRestartsTheClause) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = kUltimaPalabra + 1;
  e->LetraPendiente = 'F';
  e->DestinoPendiente = 4;
  char letras[11] = "K";
  uint8_t acepciones[11] = {};
  EXPECT_EQ(ClasificarComplementoDeClausula(nullptr, e, letras, acepciones, 0, 0, 7),
            kComplementoReiniciar);
  EXPECT_EQ(e->DestinoPendiente, 4);
  EXPECT_EQ(e->EstadoDeVerbo, 0);
}

TEST(ClauseComplementDispatcher, CycleGuardsPassThrough) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->ContadorDeConsultas = kMaxConsultas;
  EXPECT_THROW(IniciarClasificacionDeComplemento(nullptr, e, 1), ExcepcionDeCiclado);
}

// "everything that he said ...": "que" is written before the clause word and
// "todo" becomes "todo lo", once.
TEST(ClauseComplementDispatcher, EverythingThatIsWrittenTodoLoQue) {
  const struct {
    const char* traduccion;
    int32_t posicionDeTodo;
    const char* esperada;
  } casos[] = {{"todo", -1, "todo lo"}, {"todo", 0, "todo"}, {"cada cosa", -1, "cada cosa"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("everything", {{.Letra = 'F', .Traduccion = c.traduccion}});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que"}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l"}});
    o.Palabra("said", {{.Letra = 'K', .Traduccion = "dijo", .Tiempo = tiempo::kPreterito}});
    o.Palabra("was", {{.Letra = 'K', .Traduccion = "era", .Ingles = "be"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'B', 0);
    o.Confirmar(2, 'F', 0);
    o.Confirmar(3, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 3;
    e->PosicionVerboAnterior = -1;
    e->PalabraActual = 4;
    e->PosicionDeReinicio = 2;
    e->PosicionDeQue = 1;
    e->PosicionDeTodo = c.posicionDeTodo;
    // "was" goes on as the verb of the clause around the relative one.
    EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoClausula);
    EXPECT_EQ(std::string(o.Sentido(0, 0).Traduccion.Data), c.esperada) << c.traduccion;
    EXPECT_STREQ(e->Salidas[1].TextoInsertado.Data, "que");
    EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, 1);
  }
}


// "the house was sold" reads "se vendió la casa": "be" gives way to the
// participle, which takes its person, the preterite and the subject's gender.
TEST(ClauseComplementDispatcher, PassiveBeGivesWayToThePronominalVerb) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Genero = 2}});
  o.Palabra("was",
            {{.Letra = 'K', .Traduccion = "fue", .Tiempo = tiempo::kPreterito, .Persona = 3,
              .Ingles = "be"}},
            'K', kAcepcionPendiente);
  // "sold" is a participle and a preterite; the participle alone is no
  // finite reading here.
  o.Palabra("sold",
            {{.Letra = 'K', .Traduccion = "vendido", .Tiempo = tiempo::kParticipio},
             {.Letra = 'K', .Traduccion = "vendi\xf3", .Tiempo = tiempo::kPreterito}},
            'K', kAcepcionPendiente);
  o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
  o.Confirmar(0, 'I', 0);
  o.Confirmar(1, 'H', 0);
  o.Confirmar(2, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->PosicionVerboAnterior = -1;
  e->RanurasDeSujeto.GeneroDeSujeto[0] = 2;
  e->PosicionAuxiliarDeRelativo = 2;
  EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoTerminado);
  EXPECT_NE(e->LetrasAsignadas[2], 'K') << "\"be\" is cleared";
  EXPECT_EQ(e->LetrasAsignadas[3], 'K');
  EXPECT_EQ(e->VerboDeClausula, 3);
  EXPECT_EQ(e->AcepcionElegida[3], 1);
  const TRegAcepcion& r = o.Sentido(3, 1);
  EXPECT_EQ(r.Persona, 3);
  EXPECT_EQ(r.Tiempo, tiempo::kPreterito);
  EXPECT_EQ(r.Genero, 2);
  EXPECT_EQ(e->Salidas[3].ClaseDeInsercion, 1);
  EXPECT_STREQ(e->Salidas[3].TextoInsertado.Data, "se");
  EXPECT_EQ(e->PosicionAuxiliarDeRelativo, -1);
}

// "he talks like a man thinks": "like" after the caller's verb pattern,
// followed by a noun phrase and its verb, is a preposition, and the step
// answers 0 before it commits anything; "like" ending the sentence is left
// to the rest of the step.
TEST(ClauseComplementDispatcher, LikeAndANounPhraseAfterThePatternCommitsNothing) {
  for (const bool frase : {true, false}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l"}});
    o.Palabra("talks", {{.Letra = 'K', .Traduccion = "habla", .Tiempo = tiempo::kPresente}});
    o.Palabra("like", {{.Letra = 'G', .Traduccion = "como"}, {.Letra = 'K', .Traduccion = "gustar"}});
    if (frase) {
      o.Palabra("a", {{.Letra = 'I', .Traduccion = "un"}});
      o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Numero = 1}});
      o.Palabra("thinks", {{.Letra = 'K', .Traduccion = "piensa", .Tiempo = tiempo::kPresente,
                            .Persona = 3, .Numero = 1}});
    }
    o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->LetraPendiente = 'F';
    e->AcepcionPendiente = 0;
    e->VerboDeClausula = -1;
    e->PosicionVerboAnterior = -1;
    char letras[11] = "K";
    uint8_t acepciones[11] = {};
    const int32_t r = ClasificarComplementoDeClausula(nullptr, e, letras, acepciones, 0, 0, 7);
    if (frase) {
      EXPECT_EQ(r, kComplementoNinguno);
      EXPECT_EQ(e->LetrasAsignadas[0], '\0') << "nothing committed";
      EXPECT_EQ(e->LetrasAsignadas[1], '\0');
      EXPECT_EQ(e->LetraLexica[2], 'G');
      EXPECT_EQ(e->AcepcionPreseleccionada[2], kAcepcionPendiente);
    } else {
      EXPECT_NE(r, kComplementoNinguno);
      EXPECT_EQ(e->LetrasAsignadas[1], 'K') << "the pattern is committed";
    }
  }
}

// "if you have any money": inside a subordinate clause whose verb has person
// mode 1, "any" after the verb becomes "ningún" and the mood is left to
// decide; outside one, or with another person mode, nothing changes.
TEST(ClauseComplementDispatcher, AnyAfterTheVerbOfASubordinateClause) {
  const struct {
    uint8_t subordinada;
    uint8_t modoDePersona;
    const char* traduccion;
    uint8_t decidir;
  } casos[] = {{1, 1, "ning\xfan", 1}, {0, 1, "alg\xfan", 0}, {1, 0, "alg\xfan", 0}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("if", {{.Letra = 'B', .Traduccion = "si"}});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xfa"}});
    o.Palabra("have", {{.Letra = 'K', .Traduccion = "tienes", .Tiempo = tiempo::kPresente,
                        .Ajustar = [&](TRegAcepcion& r) { r.ModoDePersona = c.modoDePersona; }}});
    o.Palabra("any", {{.Letra = 'A', .Traduccion = "alg\xfan"}});
    o.Palabra("money", {{.Letra = 'H', .Traduccion = "dinero"}});
    o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
    o.Confirmar(0, 'B', 0);
    o.Confirmar(1, 'F', 0);
    o.Confirmar(2, 'K', 0);
    o.Confirmar(3, 'A', 0);
    TRegGlobalIng* e = o.Estado();
    e->LetraPendiente = 'H';
    e->AcepcionPendiente = 0;
    e->VerboDeClausula = 2;
    e->PosicionVerboAnterior = -1;
    e->DentroDeSubordinada = c.subordinada;
    char letras[11] = {};
    uint8_t acepciones[11] = {};
    ClasificarComplementoDeClausula(nullptr, e, letras, acepciones, 0, 0, 7);
    EXPECT_EQ(std::string(o.Sentido(3, 0).Traduccion.Data), c.traduccion)
        << int(c.subordinada) << int(c.modoDePersona);
    EXPECT_EQ(e->DecidirSubjuntivo, c.decidir);
  }
}

// "here comes the girl ... sleeps": a subject right after the clause verb,
// with nothing after the verb that ends it, is a postponed subject; that verb
// takes the complement class of the subject's number and gender (plural 6,
// plural feminine 9, singular feminine 7, singular 8) and the clause analysis
// starts again. Adverbs and a further verb after it leave the clause to end
// as usual.
TEST(ClauseComplementDispatcher, APostponedSubjectGivesTheClassByNumberAndGender) {
  struct Caso {
    uint8_t persona;
    uint8_t genero;
    bool sigue;
    int32_t resultado;
    uint8_t clase;
  };
  const Caso kCasos[] = {{6, 2, false, kComplementoReiniciar, 9},
                         {6, 1, false, kComplementoReiniciar, 6},
                         {3, 2, false, kComplementoReiniciar, 7},
                         {3, 1, false, kComplementoReiniciar, 8},
                         {3, 1, true, kComplementoTerminado, 0}};
  for (const Caso& c : kCasos) {
    OracionDePrueba o;
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed"}});
    o.Palabra("comes", {{.Letra = 'K', .Traduccion = "viene", .Tiempo = tiempo::kPresente}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
    o.Palabra("girl", {{.Letra = 'H', .Traduccion = "chica", .Subcategoria = 3, .Genero = 2, .Numero = 1}});
    o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "duerme", .Subcategoria = 5, .Tiempo = tiempo::kPresente,
                          .Persona = 3}});
    if (c.sigue) {
      o.Palabra("often", {{.Letra = 'C', .Traduccion = "a menudo"}});
      o.Palabra("snores", {{.Letra = 'K', .Traduccion = "ronca", .Subcategoria = 5,
                            .Tiempo = tiempo::kPresente, .Persona = 3}});
    }
    o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
    o.Confirmar(0, 'C', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PosicionVerboAnterior = -1;
    e->PalabraActual = 2;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = c.persona;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = c.genero;
    e->NumeroDeSujeto = 3;
    EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), c.resultado) << int{c.clase};
    EXPECT_EQ(o.Sentido(4, 0).ClaseDeComplemento1, c.clase) << int{c.persona} << " " << int{c.genero};
  }
}

// "the man who likes the girl sleeps": the relative pronoun before the verb
// is its subject, so the noun phrase after the verb is its object and the
// verb after that belongs to the main clause; it takes no complement class
// ("la duerme", as "lo es rico" in "the man who has a car is rich").
TEST(ClauseComplementDispatcher, ARelativePronounSubjectLeavesNoPostponedSubject) {
  for (const char* relativo : {"who", "which", "that"}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 3, .Numero = 1}});
    o.Palabra(relativo, {{.Letra = 'B', .Traduccion = "que", .Ingles = relativo}});
    o.Palabra("likes", {{.Letra = 'K', .Traduccion = "quiere", .Tiempo = tiempo::kPresente}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
    o.Palabra("girl", {{.Letra = 'H', .Traduccion = "chica", .Subcategoria = 3, .Genero = 2, .Numero = 1}});
    o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "duerme", .Subcategoria = 5, .Tiempo = tiempo::kPresente,
                          .Persona = 3}});
    o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    o.Confirmar(2, 'B', 0);
    o.Confirmar(3, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 3;
    e->PosicionVerboAnterior = -1;
    e->PalabraActual = 4;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = 3;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = 1;
    e->NumeroDeSujeto = 3;
    EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoTerminado) << relativo;
    EXPECT_EQ(o.Sentido(6, 0).ClaseDeComplemento1, 0) << relativo;
  }
}

}  // namespace
}  // namespace parlino
