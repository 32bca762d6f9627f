// Causative and volitive verbs on hand-built states.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/QueClauseObjectSubject.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

std::string Traduccion(TRegGlobalIng* e, int32_t w) {
  return prueba::TextoTraducido(e, w, e->AcepcionElegida[w]);
}

std::string Antes(TRegGlobalIng* e, int32_t w) {
  const char* t = e->Salidas[w].TextoInsertado.Data;
  return t == nullptr ? "" : t;
}

// Words 0 .. n-1 committed with their first sense, the cursor after them; word 1 is the verb.
void HastaEl(OracionDePrueba& o, int32_t n) {
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  for (int32_t i = 0; i < n; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  o.Estado()->PalabraActual = n;
  o.Estado()->VerboDeClausula = 1;
}

AcepcionDePrueba Verbo(const char* ingles, const char* traduccion, uint8_t tiempo = 1,
                       uint8_t atributo = 0) {
  return {.Letra = 'K',
          .Traduccion = traduccion,
          .Subcategoria = 1,
          .Tiempo = tiempo,
          .Ingles = ingles,
          .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoIngles2 = atributo; }};
}

void Sujeto(OracionDePrueba& o) {
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
}

// "I made him go" / "I had him go": "a" before the object, the infinitive becomes the clause's
// verb, and "have" turns into "hacer" of class 29.
TEST(CausativeVerbs, ObjectAndBareInfinitiveAreCommitted) {
  struct Caso {
    const char* token;
    const char* ingles;
    const char* traduccion;
    const char* esperada;
    uint8_t numero;
  };
  for (const Caso& k : {Caso{"made", "make", "hacer", "hacer", 0},
                        Caso{"had", "have", "tener", "hacer", 29}}) {
    SCOPED_TRACE(k.ingles);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra(k.token, {Verbo(k.ingles, k.traduccion, 3, 6)});
    o.Palabra("him", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 2, .Persona = 3}});
    o.Palabra("go", {Verbo("go", "ir", 0)});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 8);
    // The object pronoun goes over to the verb as its clitic ("lo hizo ir").
    EXPECT_EQ(e->LetrasAsignadas[2], ' ');
    EXPECT_EQ(e->LetrasAsignadas[3], 'K');
    EXPECT_EQ(e->VerboDeClausula, 3);
    EXPECT_EQ(Traduccion(e, 1), k.esperada);
    EXPECT_EQ(ObtenerNumeroTraduccionAcepcion(e, 1, 0), k.numero);
  }
}

// The infinitive displaces the causative verb as the clause's verb: after "help" it takes "a"
// ("me ayudo a llevar"); after any other causative that text is cleared ("lo hice ir").
TEST(CausativeVerbs, HelpWritesAAndAnotherCausativeClearsIt) {
  for (const char* causa : {"help", "let"}) {
    SCOPED_TRACE(causa);
    const bool help = std::string(causa) == "help";
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra(causa, {Verbo(causa, help ? "ayudar" : "dejar", 1, 6)});
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2, .Persona = 1}});
    o.Palabra("carry", {Verbo("carry", "llevar", 0)});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->Salidas[3].TextoInsertado.AssignPChar("x");
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 8);
    EXPECT_EQ(e->PosicionVerboAnterior, 1);
    EXPECT_EQ(e->MarcaHelp, help ? 1 : 0);
    EXPECT_EQ(Antes(e, 3), help ? "a" : "");
    EXPECT_EQ(e->Salidas[3].ClaseDeInsercion, help ? 1 : -1);
    EXPECT_EQ(Antes(e, 1), "");
  }
}

// "I hope you come": "you" starts the subject of a clause without "that", so nothing is taken
// as the verb's object.
TEST(CausativeVerbs, HopeOrWishBeforeASubjectLeavesItAlone) {
  for (const char* verbo : {"hope", "wish"}) {
    SCOPED_TRACE(verbo);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra(verbo, {Verbo(verbo, "esperar", 1)});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "tÃº", .Subcategoria = 1, .Persona = 2},
                      {.Letra = 'F', .Traduccion = "te", .Subcategoria = 2, .Persona = 2}});
    o.Palabra("come", {Verbo("come", "venir", 1)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 0);
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
    EXPECT_EQ(e->PalabraActual, 2);
  }
}

// "he said it was good": after a verb that takes a that-clause, "it" with its own verb opens that
// clause (6, nothing taken); after any other verb it is the object.
TEST(CausativeVerbs, ItBeforeItsVerbOpensTheThatClause) {
  for (bool que : {true, false}) {
    SCOPED_TRACE(que ? "say" : "want");
    OracionDePrueba o;
    Sujeto(o);
    AcepcionDePrueba verbo = Verbo(que ? "say" : "want", que ? "decir" : "querer", 3);
    verbo.Ajustar = [que](TRegAcepcion& r) { r.NumeroIngles = que ? 3 : 0; };
    o.Palabra(que ? "said" : "wanted", {verbo});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3},
                     {.Letra = 'F', .Traduccion = "ello", .Subcategoria = 2, .Persona = 3,
                      .Ingles = "it"}});
    o.Palabra("was", {Verbo("be", "ser", 3)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    const int32_t codigo = AnalizarVerboCausativo(nullptr, e, 0);
    EXPECT_EQ(e->PalabraActual, que ? 2 : 3);
    if (que) {
      EXPECT_EQ(codigo, 6);
    }
  }
}

// "he wants me to come": a verb whose translation takes a que-clause (subcategory 2) and whose
// entry asks for the subjunctive (that-clause code 1 to 4) makes its object the subject of that
// clause: "que" after the verb, "yo" for "me", "to" without a word, and the infinitive's present
// reading (not the participle of the same spelling) kept for the subjunctive, the imperfect one
// after a past verb ("quiso que yo viniera"). Without the code the object stays the verb's.
TEST(CausativeVerbs, AnObjectBeforeToAndAnInfinitiveHeadsAQueClause) {
  struct Caso {
    uint8_t atributo;
    uint8_t tiempoDelVerbo;
    uint8_t tiempoDelInfinitivo;
  };
  for (const Caso& k : {Caso{1, tiempo::kPresente, tiempo::kPresente},
                        Caso{1, tiempo::kPreterito, tiempo::kImperfectoSubjuntivo},
                        Caso{0, tiempo::kPresente, tiempo::kPresente}}) {
    SCOPED_TRACE(testing::Message() << int(k.atributo) << "/" << int(k.tiempoDelVerbo));
    OracionDePrueba o;
    o.Palabra("He", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
    AcepcionDePrueba verbo = Verbo("want", "querer", k.tiempoDelVerbo, k.atributo);
    verbo.Subcategoria = 2;
    o.Palabra("wants", {verbo});
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2, .Persona = 1,
                      .Ingles = "me"}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("come", {Verbo("come", "venir", tiempo::kParticipio),
                       Verbo("come", "venir", tiempo::kPresente)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    const int32_t codigo = AnalizarVerboCausativo(nullptr, e, 0);
    const char* tras = e->Salidas[1].TextoDeSalida.Data;
    if (k.atributo == 1) {
      EXPECT_EQ(codigo, 2);
      EXPECT_STREQ(tras, "que");
      EXPECT_EQ(Traduccion(e, 2), "yo");
      EXPECT_EQ(e->LetrasAsignadas[3], ' ');
      EXPECT_EQ(e->PalabraActual, 4);
      EXPECT_EQ(e->LetraLexica[4], 'K');
      EXPECT_EQ(e->AcepcionPreseleccionada[4], 1);
      EXPECT_EQ(o.Sentido(4, 1).Tiempo, k.tiempoDelInfinitivo);
      EXPECT_EQ(e->SubjuntivoPendiente, 1);
      EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual], 1);
    } else {
      EXPECT_NE(codigo, 2);
      EXPECT_TRUE(tras == nullptr || std::string(tras).empty());
      EXPECT_EQ(e->SubjuntivoPendiente, 0);
    }
  }
}

// "I want the children to sleep": a noun object is in no pronoun list, so its own number gives
// the person of the que-clause it heads ("que los niños duerman"), not the empty list's 0.
TEST(CausativeVerbs, ANounObjectBeforeToHeadsAQueClauseInItsNumber) {
  for (const auto& [numero, persona] : {std::pair<uint8_t, uint8_t>{1, 3}, {2, 6}}) {
    SCOPED_TRACE(int(numero));
    OracionDePrueba o;
    Sujeto(o);
    AcepcionDePrueba verbo = Verbo("want", "querer", tiempo::kPresente, 1);
    verbo.Subcategoria = 2;
    o.Palabra("want", {verbo});
    o.Palabra("children", {{.Letra = 'H', .Traduccion = "ni\xF1os", .Subcategoria = 8,
                            .Numero = numero}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("sleep", {Verbo("sleep", "dormir", tiempo::kPresente)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 3);
    // The noun phrase left its third person in the subject slot.
    e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual] = 3;
    EXPECT_EQ(AnalizarObjetoComoSujetoDeQue(nullptr, e, 3, 1), 2);
    EXPECT_STREQ(e->Salidas[1].TextoDeSalida.Data, "que");
    EXPECT_EQ(e->LetrasAsignadas[3], ' ');
    EXPECT_EQ(e->PersonaDeClausulaQue, persona);
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual], persona);
    EXPECT_EQ(e->SubjuntivoPendiente, 1);
  }
}

// "I told him to go": a verb of saying keeps its object as the dative ("le", with "a" before
// the pronoun) and the infinitive after "to" heads the que-clause in the subjunctive, with the
// object's person as its unsaid subject. A verb that is neither of saying nor volitive is left.
TEST(CausativeVerbs, AVerbOfSayingWithAnObjectAndToHeadsAQueClause) {
  struct Caso {
    const char* ingles;
    uint8_t tiempoDelVerbo;
    uint8_t tiempoDelInfinitivo;
  };
  for (const Caso& k : {Caso{"tell", tiempo::kPreterito, tiempo::kImperfectoSubjuntivo},
                        Caso{"tell", tiempo::kPresente, tiempo::kPresente},
                        Caso{"decide", tiempo::kPreterito, tiempo::kPresente}}) {
    SCOPED_TRACE(testing::Message() << k.ingles << "/" << int(k.tiempoDelVerbo));
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    o.Palabra("told", {Verbo(k.ingles, "decir", k.tiempoDelVerbo)});
    o.Palabra("him", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Persona = 3,
                       .Ingles = "him"}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("go", {Verbo("go", "ir", tiempo::kParticipio), Verbo("go", "ir", tiempo::kPresente)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    const int32_t codigo = AnalizarVerboCausativo(nullptr, e, 0);
    if (std::string(k.ingles) == "tell") {
      EXPECT_EQ(codigo, 2);
      EXPECT_EQ(Antes(e, 4), "que");
      EXPECT_EQ(Antes(e, 2), "a");
      EXPECT_EQ(ObtenerClaseDeComplemento(e, 1, e->AcepcionElegida[1], 1), 3) << "le, not me";
      EXPECT_EQ(e->LetrasAsignadas[3], ' ');
      EXPECT_EQ(e->PalabraActual, 4);
      EXPECT_EQ(e->AcepcionPreseleccionada[4], 1);
      EXPECT_EQ(o.Sentido(4, 1).Tiempo, k.tiempoDelInfinitivo);
      EXPECT_EQ(e->SubjuntivoPendiente, 1);
      EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual], 3);
    } else {
      EXPECT_NE(codigo, 2);
      EXPECT_EQ(Antes(e, 4), "");
      EXPECT_EQ(e->SubjuntivoPendiente, 0);
    }
  }
}

// "He wanted me to be happy": "be" has no present reading of its own spelling, and after a past
// verb it still takes the imperfect subjunctive ("quiso que yo fuera feliz", not "sea").
TEST(CausativeVerbs, BeAfterAPastVerbAndToTakesTheImperfectSubjunctive) {
  for (const char* ingles : {"want", "tell"}) {
    SCOPED_TRACE(ingles);
    OracionDePrueba o;
    o.Palabra("He", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
    AcepcionDePrueba verbo = Verbo(ingles, "querer", tiempo::kPreterito, 1);
    verbo.Subcategoria = 2;
    o.Palabra("wanted", {verbo});
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2, .Persona = 1,
                      .Ingles = "me"}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("be", {Verbo("be", "ser", tiempo::kInfinitivo)});
    o.Palabra("happy", {{.Letra = 'A', .Traduccion = "feliz"}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 2);
    EXPECT_EQ(e->PalabraActual, 4);
    EXPECT_EQ(o.Sentido(4, 0).Tiempo, tiempo::kImperfectoSubjuntivo);
    EXPECT_EQ(e->SubjuntivoPendiente, 1);
  }
}

// "I decided never to go": the adverbs before "to" + infinitive are committed and "never" or
// "nothing" marks the verb's person mode; another adverb leaves it.
TEST(CausativeVerbs, NeverOrNothingBeforeToSetsThePersonMode) {
  struct Caso {
    const char* adverbio;
    uint8_t modo;
  };
  for (const Caso& k : {Caso{"never", 1}, Caso{"nothing", 1}, Caso{"quickly", 0}}) {
    SCOPED_TRACE(k.adverbio);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra("decided", {Verbo("decide", "decidir", 3)});
    o.Palabra(k.adverbio, {{.Letra = 'C',
                            .Traduccion = "nunca",
                            .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 1; }}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("go", {Verbo("go", "ir", 0)});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 0);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(e->PalabraActual, 3);
    EXPECT_EQ(o.Sentido(1, 0).ModoDePersona, k.modo);
  }
}

// "I think you know": "you" is the subject of the next clause; the keep flag turns the
// "subject settled" answer into "nothing special".
TEST(CausativeVerbs, KeepFlagTurnsTheSubjectOutcomeIntoZero) {
  for (uint8_t mantener : {0, 1}) {
    SCOPED_TRACE(mantener);
    OracionDePrueba o;
    Sujeto(o);
    AcepcionDePrueba think = Verbo("think", "pensar", 1);
    think.Subcategoria = 2;
    o.Palabra("think", {think});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "tÃº", .Subcategoria = 1, .Persona = 2},
                      {.Letra = 'F', .Traduccion = "te", .Subcategoria = 2, .Persona = 2}});
    o.Palabra("know", {Verbo("know", "saber", 1)});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, mantener), mantener != 0 ? 0 : 6);
    EXPECT_EQ(e->ValorTheySelfTanto, 0);
  }
}

// "you" with a verb after it, read through the subject test: a verb that takes an object and an
// infinitive keeps "you" as its object and notes it; "please" after "you" in a clause with its
// verb ahead is no verb of a subject; otherwise the clause opens at "you" (6) and the main verb
// takes its sense of the common subcategory 5 for it.
TEST(CausativeVerbs, YouBeforeAVerbByWhatTheMainVerbTakes) {
  struct Caso {
    const char* caso;
    uint8_t numeroIngles;
    uint8_t verboDelante;
    const char* siguiente;
    int32_t codigo;
    bool objeto;
    int32_t sentidoDelVerbo;
  };
  const Caso casos[] = {
      {"think you know: a clause, think switches sense", 0, 0, "know", 6, false, 1},
      {"expect you: object and infinitive", 2, 0, "know", 0, true, 0},
      {"you please, verb ahead: an object", 0, 1, "please", 0, true, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    OracionDePrueba o;
    Sujeto(o);
    AcepcionDePrueba verbo = Verbo("think", "pensar", 1);
    verbo.Subcategoria = 2;
    const uint8_t numero = k.numeroIngles;
    verbo.Ajustar = [numero](TRegAcepcion& r) { r.NumeroIngles = numero; };
    AcepcionDePrueba otro = Verbo("think", "creer", 1);
    otro.Subcategoria = 5;
    o.Palabra("think", {verbo, otro});
    o.Palabra("you", {{.Letra = 'F', .Traduccion = "tú", .Subcategoria = 1, .Persona = 2},
                      {.Letra = 'F', .Traduccion = "te", .Subcategoria = 2, .Persona = 2}});
    o.Palabra(k.siguiente, {Verbo(k.siguiente, "saber", 1)});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->DentroDeSubordinada = k.verboDelante;
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), k.codigo);
    EXPECT_EQ(e->PalabraActual, k.objeto ? 3 : 2) << "an object is taken past, a subject stays";
    EXPECT_EQ(e->AcepcionElegida[1], k.sentidoDelVerbo);
    if (k.numeroIngles == 2) {
      EXPECT_EQ(e->ObjetoEInfinitivo, 1);
    }
  }
}

// "He listened to me": "to" before an object pronoun is committed on its own and recorded as
// the object's preposition; when the verb has an expression with "to" of construction type 1
// ("listen to"), the expression takes the "to" instead.
TEST(CausativeVerbs, ToBeforeAnObjectPronounGoesToTheVerbsExpressionWhenThereIsOne) {
  for (bool expresion : {false, true}) {
    SCOPED_TRACE(expresion);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra("listened", {Verbo("listen", "escuchar", 3)});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("me", {{.Letra = 'F', .Traduccion = "m\xED", .Subcategoria = 2, .Persona = 1,
                      .Ingles = "me"}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->UltimaPosicionConExpresion = 2;  // the search at "to" is done
    if (expresion) {
      TExpresionCandidata& x = e->ExpresionesCandidatas[1];
      x.Longitud = 2;
      x.TipoDeConstruccion = 1;
      x.RestriccionDeComplemento = 4;
      x.PalabraDeInicio = 1;
      e->NumeroDeExpresiones = 1;
      e->ValorExpresionesCandidatas = 2;
      e->PosicionExpresionesCandidatas = 2;
    }
    AnalizarVerboCausativo(nullptr, e, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], expresion ? '\0' : ' ');
    EXPECT_EQ(e->ComplementoCerrado, expresion ? 1 : 0);
    EXPECT_EQ(e->ExpresionTipo1EnTo, expresion ? 1 : 0);
    EXPECT_EQ(e->RestriccionDeExpresion, expresion ? 4 : 0);
    EXPECT_EQ(e->PosicionDePreposicion, 2);
    if (!expresion) {
      EXPECT_EQ(e->PalabraActual, 4);  // the pronoun was taken as the object too
    }
  }
}

AcepcionDePrueba Her() {
  return {.Letra = 'F', .Traduccion = "ella", .Subcategoria = 2, .Persona = 3, .Genero = 2};
}
AcepcionDePrueba Su() { return {.Letra = 'A', .Traduccion = "su", .Subcategoria = 4}; }

// "her" that can also be a determiner. Before a noun it is left to the noun-phrase rules (1,
// nothing committed); before an adjective it is the object ("found her tired", committed and then
// left blank: the verb carries it as its clitic, "la encontré cansada"); after a
// causative verb, with an adverb run and a verb before a noun phrase, a clause level opens for
// the infinitive (7).
TEST(CausativeVerbs, HerBeforeANounAnAdjectiveOrACausativeInfinitive) {
  struct Caso {
    const char* nombre;
    const char* verbo;
    uint8_t atributo;
    std::vector<std::pair<const char*, std::vector<AcepcionDePrueba>>> resto;
    int32_t codigo;
    char letraHer;
  };
  const AcepcionDePrueba hermano{.Letra = 'H', .Traduccion = "hermano", .Subcategoria = 1};
  const AcepcionDePrueba cansado{.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1};
  const AcepcionDePrueba rapido{.Letra = 'C', .Traduccion = "r\xE1pido", .Subcategoria = 1,
                                .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 1; }};
  const AcepcionDePrueba rapidoA{.Letra = 'A', .Traduccion = "r\xE1pido", .Subcategoria = 1};
  const AcepcionDePrueba papeles{.Letra = 'H', .Traduccion = "papeles", .Subcategoria = 1};
  for (const Caso& k : {Caso{"saw her brother", "see", 0, {{"brother", {hermano}}}, 1, '\0'},
                        Caso{"found her tired", "find", 0, {{"tired", {cansado}}}, 0, ' '},
                        Caso{"had her fast sign papers", "have", 6,
                             {{"fast", {rapido, rapidoA}},
                              {"sign", {Verbo("sign", "firmar", 1)}},
                              {"papers", {papeles}}},
                             7, '\0'}}) {
    SCOPED_TRACE(k.nombre);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra(k.verbo, {Verbo(k.verbo, "ver", 3, k.atributo)});
    o.Palabra("her", {Her(), Su()});
    for (const auto& [palabra, sentidos] : k.resto) o.Palabra(palabra, sentidos);
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->NumeroDeSujeto = 0;  // no verb run after "her" is then read as its own
    const int32_t profundidad = e->ProfundidadDeClausula;
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), k.codigo);
    EXPECT_EQ(e->LetrasAsignadas[2], k.letraHer);
    EXPECT_EQ(e->ProfundidadDeClausula, profundidad + (k.codigo == 7 ? 1 : 0));
  }
}

// "wants her son to study": the phrase after "her" is what the infinitive's clause takes as its
// subject, so "her" is left to the noun-phrase rules as its determiner (1, nothing committed).
// Without the infinitive ("wants her son") or before a bare object pronoun the old readings hold.
TEST(CausativeVerbs, HerBeforeTheSubjectOfAnInfinitiveIsItsDeterminer) {
  const AcepcionDePrueba hijo{.Letra = 'H', .Traduccion = "hijo", .Subcategoria = 1, .Numero = 1};
  const AcepcionDePrueba to{.Letra = 'G', .Traduccion = "a"};
  struct Caso {
    const char* nombre;
    bool conNombre;
    bool conInfinitivo;
    int32_t codigo;
    char letraHer;
  };
  for (const Caso& k : {Caso{"wants her son to study", true, true, 1, '\0'},
                        Caso{"wants her son", true, false, 0, ' '},
                        Caso{"wants her to study", false, true, 0, ' '}}) {
    SCOPED_TRACE(k.nombre);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra("wants", {{.Letra = 'K',
                         .Traduccion = "querer",
                         .Subcategoria = 1,
                         .Tiempo = 1,
                         .Ingles = "want",
                         .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 2; }}});
    o.Palabra("her", {Her(), Su()});
    if (k.conNombre) o.Palabra("son", {hijo});
    if (k.conInfinitivo) {
      o.Palabra("to", {to});
      o.Palabra("study", {Verbo("study", "estudiar", 1)});
    }
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->NumeroDeSujeto = 0;
    const int32_t codigo = AnalizarVerboCausativo(nullptr, e, 0);
    if (k.codigo == 1) EXPECT_EQ(codigo, 1);
    else EXPECT_NE(codigo, 1);
    EXPECT_EQ(e->LetrasAsignadas[2] == '\0', k.letraHer == '\0');
  }
}

// "made you people wait": a noun phrase headed by a person noun between the object and the
// infinitive takes the free word order, and the verb is no causative there (nothing is
// committed as object + bare infinitive).
TEST(CausativeVerbs, APersonNounAfterTheObjectTakesTheFreeOrder) {
  OracionDePrueba o;
  Sujeto(o);
  o.Palabra("made", {Verbo("make", "hacer", 3, 6)});
  o.Palabra("you", {{.Letra = 'F', .Traduccion = "te", .Subcategoria = 2, .Persona = 2}});
  o.Palabra("people", {{.Letra = 'C', .Traduccion = "gente", .Subcategoria = 1,
                        .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 1; }},
                       {.Letra = 'H', .Traduccion = "gente", .Subcategoria = 4,
                        .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}});
  o.Palabra("wait", {Verbo("wait", "esperar", 1)});
  o.Palabra(".", {{.Letra = '.'}});
  TRegGlobalIng* e = o.Estado();
  HastaEl(o, 2);
  EXPECT_NE(AnalizarVerboCausativo(nullptr, e, 0), 8);
  EXPECT_EQ(e->LetraLexica[3], 'H');
  EXPECT_EQ(e->AcepcionPreseleccionada[3], 1);
  EXPECT_EQ(o.Sentido(3, 0).MarcaDeOrden, 1);
  EXPECT_EQ(e->VerboDeClausula, 1);
}

// "told him and her": the conjunction between two objects is committed and both join the list;
// "made him and the boys go": a separator that no object follows is given back at the end.
TEST(CausativeVerbs, ASeparatorStaysOnlyBetweenObjects) {
  for (bool otroPronombre : {true, false}) {
    SCOPED_TRACE(otroPronombre);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra("made", {Verbo("make", "hacer", 3, 6)});
    o.Palabra("him", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 2, .Persona = 3}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
    if (otroPronombre) {
      o.Palabra("her", {Her()});
    } else {
      o.Palabra("boys", {{.Letra = 'H', .Traduccion = "chicos", .Subcategoria = 1}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    AnalizarVerboCausativo(nullptr, e, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], 'F');
    if (otroPronombre) {
      EXPECT_EQ(e->LetrasAsignadas[3], 'B');
      EXPECT_EQ(e->LetrasAsignadas[4], 'F');
      EXPECT_EQ(e->BanderaDeSerie, 1);
    } else {
      EXPECT_EQ(e->PalabraActual, 3);
      EXPECT_EQ(e->LetrasAsignadas[3], '\0');
      EXPECT_EQ(e->BanderaDeSerie, 0);
    }
  }
}

// "I like it": after the verb whose Spanish takes what is liked as its subject, "it" keeps its
// reading without a translation ("me gusta"); after any other verb it stays open.
TEST(CausativeVerbs, ItAfterALikeVerbIsTheUnsaidSubject) {
  for (bool gustar : {true, false}) {
    SCOPED_TRACE(gustar);
    OracionDePrueba o;
    Sujeto(o);
    o.Palabra("like", {Verbo("like", gustar ? "gustar" : "querer", 1)});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3},
                     {.Letra = 'F', .Traduccion = "", .Subcategoria = 1, .Persona = 3}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->VerboConAtributo7 = gustar ? 1 : -1;
    EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 0);
    EXPECT_EQ(e->LetraLexica[2], gustar ? 'F' : 'X');
    if (gustar) {
      EXPECT_EQ(e->AcepcionPreseleccionada[2], 1);
    }
  }
}

// "I made him well": a word after the object that can also be an adverb, with no verb group
// starting there, is no bare infinitive; nothing is committed as the causative construction.
TEST(CausativeVerbs, AnAdverbReadingAfterTheObjectIsNoInfinitive) {
  OracionDePrueba o;
  Sujeto(o);
  o.Palabra("made", {Verbo("make", "hacer", 3, 6)});
  o.Palabra("him", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 2, .Persona = 3}});
  o.Palabra("well", {{.Letra = 'C', .Traduccion = "bien", .Subcategoria = 3}, Verbo("well", "manar", 1)});
  TRegGlobalIng* e = o.Estado();
  HastaEl(o, 2);
  EXPECT_NE(AnalizarVerboCausativo(nullptr, e, 0), 8);
  EXPECT_EQ(e->VerboDeClausula, 1);
  EXPECT_NE(e->LetrasAsignadas[3], 'K');
}

// "I want some water": "some" opens the noun phrase that ends at "water", so "water" is
// no bare infinitive after an object ("Quiero abrevar"); nothing is committed.
TEST(CausativeVerbs, ADeterminerBeforeItsNounIsNoObjectOfAnInfinitive) {
  OracionDePrueba o;
  Sujeto(o);
  o.Palabra("want", {Verbo("want", "querer")});
  o.Palabra("some", {{.Letra = 'A', .Traduccion = "alguno", .Subcategoria = 5},
                     {.Letra = 'F', .Traduccion = "alguno", .Subcategoria = 7}});
  o.Palabra("water", {{.Letra = 'H', .Traduccion = "agua", .Subcategoria = 1, .Numero = 1},
                      Verbo("water", "abrevar")});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = o.Estado();
  HastaEl(o, 2);
  EXPECT_EQ(AnalizarVerboCausativo(nullptr, e, 0), 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->ProfundidadDeClausula, 0) << "no clause opened for an infinitive";
}

// "It provides health care": a singular common noun before a word that can be a noun modifies
// it; it is no object before a bare infinitive ("Proporciona importarle"), and nothing is
// committed. A plural noun ("provides children care") is still taken as the object.
TEST(CausativeVerbs, ASingularNounBeforeAnotherNounIsNoObjectOfAnInfinitive) {
  for (const uint8_t numero : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(+numero);
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1, .Persona = 3}});
    o.Palabra("provides", {Verbo("provide", "proporcionar")});
    o.Palabra("health", {{.Letra = 'H', .Traduccion = "salud", .Subcategoria = 2, .Numero = numero}});
    o.Palabra("care", {Verbo("care", "importar"),
                       {.Letra = 'H', .Traduccion = "cuidado", .Subcategoria = 2, .Numero = 1}});
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    const int32_t codigo = AnalizarVerboCausativo(nullptr, e, 0);
    if (numero == 1) {
      EXPECT_EQ(codigo, 0);
      EXPECT_EQ(e->PalabraActual, 2);
      EXPECT_EQ(e->ProfundidadDeClausula, 0) << "no clause opened for an infinitive";
    } else {
      EXPECT_TRUE(codigo != 0 || e->ProfundidadDeClausula > 0);
    }
  }
}

// "He has never seen it": the have-group leaves "never" between the merged verb and "it". The
// adverb the group skipped is the verb's own, so the pronoun after it is still its object; an
// adverb after a verb that is no such group is left to the later stages.
TEST(CausativeVerbs, AnAdverbLeftInsideAHaveGroupLetsTheObjectPronounThrough) {
  for (uint8_t codigo : {uint8_t{50}, uint8_t{0}}) {
    SCOPED_TRACE(codigo);
    OracionDePrueba o;
    o.Palabra("He", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
    AcepcionDePrueba visto = Verbo("see", "ver", 10);
    visto.CodigoDeConstruccion = codigo;
    o.Palabra("has seen", {visto});
    o.Palabra("never", {{.Letra = 'C', .Traduccion = "nunca", .Subcategoria = 9, .Ingles = "never"}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Persona = 3, .Ingles = "it"},
                     {.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3, .Ingles = "it"}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    AnalizarVerboCausativo(nullptr, e, 0);
    if (codigo == 50) {
      EXPECT_EQ(e->LetrasAsignadas[2], 'C');
      // "it" went with the verb as its object (a clitic, no letter of its own).
      EXPECT_EQ(e->LetrasAsignadas[3], ' ');
      EXPECT_GE(e->PalabraActual, 4);
      EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, e->AcepcionElegida[1]), 1);
    } else {
      EXPECT_NE(e->LetrasAsignadas[2], 'C');
      EXPECT_NE(e->LetrasAsignadas[3], ' ');
      EXPECT_EQ(e->PalabraActual, 2);
    }
  }
}

}  // namespace
}  // namespace parlino
