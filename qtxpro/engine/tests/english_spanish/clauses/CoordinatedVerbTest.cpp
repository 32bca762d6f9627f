#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

AcepcionDePrueba Verbo(uint8_t t, uint8_t persona = 3, std::string ingles = "", uint8_t sub = 9) {
  return {.Letra = 'K', .Subcategoria = sub, .Tiempo = t, .Persona = persona, .Numero = 1,
          .Ingles = std::move(ingles)};
}
AcepcionDePrueba Personal(uint8_t persona = 3) {
  return {.Letra = 'F', .Subcategoria = 1, .Persona = persona, .Numero = 1,
          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
}
const AcepcionDePrueba kY{.Letra = 'B', .Subcategoria = 1, .Ingles = "and"};

struct Coordinacion {
  bool hecho;
  int32_t accion;
  std::string patron;
};

Coordinacion Aplicar(TRegGlobalIng* e, int32_t juncion, int32_t primero, uint8_t aplicar = 1) {
  uint8_t movido = 9;
  int32_t accion = 9;
  TPatronCoordinado patron;
  const bool hecho =
      AplicarReglasAlsoSelfPlease(nullptr, e, movido, 0, patron, accion, aplicar, 0, juncion, primero);
  return {hecho, accion, patron.Letras};
}

TEST(CoordinatedVerb, TheSecondVerbTakesTheFirstOnesTenseAndPerson) {
  // "he sang and danced", "he will sing and dance" (the future is on the first verb).
  // The second verb's person is what its form says: 3 for "dances", none for a base form.
  struct Caso {
    uint8_t tiempo1;
    uint8_t tiempo2;
    uint8_t persona2;
    uint8_t esperado;
  } casos[] = {{tiempo::kPreterito, tiempo::kPreterito, 3, tiempo::kPreterito},
               {tiempo::kFuturo, tiempo::kPresente, 0, tiempo::kFuturo},
               {tiempo::kPresente, tiempo::kPresente, 3, tiempo::kPresente}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("sang", {Verbo(caso.tiempo1, 3, "sing")});
    o.Palabra("and", {kY});
    o.Palabra("danced", {Verbo(caso.tiempo2, caso.persona2, "dance")});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    const Coordinacion r = Aplicar(e, 2, 1);
    ASSERT_TRUE(r.hecho) << +caso.tiempo1;
    EXPECT_EQ(r.patron, "K");
    EXPECT_EQ(o.Sentido(3, 0).Tiempo, caso.esperado) << +caso.tiempo1;
    EXPECT_EQ(o.Sentido(3, 0).Persona, 3);
    EXPECT_EQ(e->VerboDeClausula, 3);
    // The verb resolution after the commit keeps that person instead of the emptied subject's.
    EXPECT_EQ(e->PersonaDelVerbo, 1);
  }
}

TEST(CoordinatedVerb, ASecondParticipleSharesTheAuxiliaryOfAPassive) {
  // "he was seen and heard": "heard" is read as the participle, agrees with "was" and is not
  // linked as a verb of its own while no expression spans the pair.
  OracionDePrueba o;
  o.Palabra("he", {Personal()});
  o.Palabra("was", {Verbo(tiempo::kPreterito, 3, "be")});
  o.Palabra("seen", {Verbo(tiempo::kParticipio, 0, "see")});
  o.Palabra("and", {kY});
  o.Palabra("heard", {Verbo(tiempo::kPreterito, 0, "hear"), Verbo(tiempo::kParticipio, 0, "hear")});
  prueba::ConfirmarPrimeras(o, "FKKB");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->PalabraActual = 4;
  const Coordinacion r = Aplicar(e, 3, 1);
  ASSERT_TRUE(r.hecho);
  EXPECT_EQ(o.Sentido(4, 1).Tiempo, tiempo::kParticipio);
  EXPECT_EQ(o.Sentido(4, 1).Persona, 3);
  EXPECT_EQ(o.Sentido(4, 0).Tiempo, tiempo::kPreterito);
  EXPECT_EQ(e->VerboDeClausula, 1);
}

TEST(CoordinatedVerb, ASecondVerbThatDisagreesIsReadAgainWithItsOtherTense) {
  // "they sing and read": the preterite reading of "read" cannot follow a present; its present
  // reading can, and is the one taken. Without a present reading the pair is no coordination.
  for (const bool presente : {true, false}) {
    OracionDePrueba o;
    o.Palabra("they", {Personal(6)});
    o.Palabra("sing", {Verbo(tiempo::kPresente, 6, "sing")});
    o.Palabra("and", {kY});
    std::vector<AcepcionDePrueba> read{Verbo(tiempo::kPreterito, 0, "read")};
    if (presente) read.push_back(Verbo(tiempo::kPresente, 0, "read"));
    o.Palabra("read", read);
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    const Coordinacion r = Aplicar(e, 2, 1);
    ASSERT_EQ(r.hecho, presente);
    if (!presente) continue;
    EXPECT_EQ(e->LetraLexica[3], 'K');
    EXPECT_EQ(e->AcepcionPreseleccionada[3], 1);
    EXPECT_EQ(o.Sentido(3, 1).Persona, 6);
    EXPECT_EQ(e->VerboDeClausula, 3);
  }
}

TEST(CoordinatedVerb, AnOpenFirstVerbTakesItsOtherTenseReadingAndTheRuleStartsAgainOnce) {
  // "to work but rested": the still open base form takes its preterite reading, the rule starts
  // again with it, and returns.
  OracionDePrueba o;
  o.Palabra("to", {{.Letra = 'G', .Ingles = "to"}});
  o.Palabra("work", {Verbo(tiempo::kInfinitivo, 0, "work"), Verbo(tiempo::kPreterito, 0, "work")});
  o.Palabra("but", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "but"}});
  o.Palabra("rested", {Verbo(tiempo::kPreterito, 0, "rest")});
  prueba::ConfirmarPrimeras(o, "G");
  TRegGlobalIng* e = o.Estado();
  e->IndicadorComplementoInfinitivo = 1;
  e->PosicionComplementoInfinitivo = 1;
  e->PalabraActual = 2;
  Aplicar(e, 2, 1);
  EXPECT_EQ(e->AcepcionElegida[1], 1);
}

TEST(CoordinatedVerb, AGerundAfterAPronominalVerbFollowsItsBeOption) {
  // "he gets up and going": the gerund after a pronominal first verb. With no "be" option yet
  // it becomes an infinitive and the first verb takes the progressive option; with option 2 a
  // simple first tense gives the infinitive, a compound one leaves the gerund; another option
  // copies a simple tense and leaves a compound one alone.
  struct Caso {
    uint8_t opcionBe;
    uint8_t tiempo1;
    uint8_t tiempo2;      // the gerund's tense afterwards
    uint8_t opcionDespues;
  } casos[] = {{255, 12, tiempo::kInfinitivo, 1},
               {2, tiempo::kPresente, tiempo::kInfinitivo, 2},
               {2, 12, tiempo::kGerundio, 2},
               {3, tiempo::kPresente, tiempo::kPresente, 3},
               {3, 12, tiempo::kGerundio, 3}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    AcepcionDePrueba got = Verbo(caso.tiempo1, 3, "get");
    got.Ajustar = [&caso](TRegAcepcion& r) {
      r.Pronominal = 1;
      r.OpcionDeBe = caso.opcionBe;
    };
    o.Palabra("got", {got});
    o.Palabra("and", {kY});
    o.Palabra("going", {Verbo(tiempo::kGerundio, 0, "go")});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    const Coordinacion r = Aplicar(e, 2, 1);
    ASSERT_TRUE(r.hecho) << +caso.opcionBe << " " << +caso.tiempo1;
    EXPECT_EQ(o.Sentido(3, 0).Tiempo, caso.tiempo2) << +caso.opcionBe << " " << +caso.tiempo1;
    EXPECT_EQ(o.Sentido(1, 0).OpcionDeBe, caso.opcionDespues) << +caso.opcionBe;
    EXPECT_EQ(o.Sentido(3, 0).Persona, 3);
    EXPECT_EQ(e->VerboDeClausula, 3);
  }
}

TEST(CoordinatedVerb, ASecondVerbThatWantsAnotherComplementBelongsToTheOuterClause) {
  // "I think he sleeps and wants more": at subject level 1 a second verb that takes what follows
  // stands with the main verb; without a main verb the rule stops.
  for (const int32_t principal : {0, -1}) {
    OracionDePrueba o;
    o.Palabra("think", {Verbo(tiempo::kPresente, 1, "think", 5)});
    o.Palabra("sleeps", {Verbo(tiempo::kPresente, 3, "sleep", 9)});
    o.Palabra("and", {kY});
    o.Palabra("wants", {Verbo(tiempo::kPresente, 3, "want", 5)});
    o.Palabra("bread", {{.Letra = 'H', .Numero = 1}});
    prueba::ConfirmarPrimeras(o, "KKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PosicionVerboPrincipal = principal;
    e->NivelDeSujetoActual = 1;
    e->PalabraActual = 3;
    uint8_t movido = 9;
    int32_t accion = 0;
    TPatronCoordinado patron;
    const bool hecho = AplicarReglasAlsoSelfPlease(nullptr, e, movido, 0, patron, accion, 0, 0, 2, 1);
    if (principal < 0) {
      EXPECT_FALSE(hecho);
      EXPECT_EQ(movido, 0);
    } else {
      EXPECT_EQ(movido, 1);
    }
  }
}

TEST(CoordinatedVerb, WhileTheVerbAwaitsAComplementASecondWordBetterReadAsANounIsNoVerb) {
  // "he sells and buys cheap goods": with a complement awaited, "buys" followed by neither a
  // comma nor a conjunction must head a verb group preferred as verbal; here its noun reading
  // ranks first. Without the awaited complement the pair is a coordination.
  for (const uint8_t esperado : {uint8_t{2}, uint8_t{0}}) {
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("sells", {Verbo(tiempo::kPresente, 3, "sell")});
    o.Palabra("and", {kY});
    AcepcionDePrueba verbo = Verbo(tiempo::kPresente, 3, "buy");
    verbo.NivelDeUso = 3;
    o.Palabra("buys", {{.Letra = 'H', .NivelDeUso = 0, .Numero = 2, .Ingles = "buy"}, verbo});
    o.Palabra("cheap", {{.Letra = 'A', .Ingles = "cheap"}});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    e->ValorComplementoVerbal = esperado;
    EXPECT_EQ(Aplicar(e, 2, 1, 0).hecho, esperado == 0) << +esperado;
  }
}

TEST(CoordinatedVerb, ANounListIsNoVerbList) {
  // "apples, pears and plums"
  OracionDePrueba o;
  o.Palabra("buy", {Verbo(tiempo::kPresente, 2, "buy")});
  o.Palabra("apples", {{.Letra = 'H', .Numero = 2}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("pears", {{.Letra = 'H', .Numero = 2}, Verbo(tiempo::kPresente, 2, "pear")});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("plums", {{.Letra = 'H', .Numero = 2}, Verbo(tiempo::kPresente, 2, "plum")});
  prueba::ConfirmarPrimeras(o, "KH,H,");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->PalabraActual = 5;
  EXPECT_FALSE(Aplicar(e, 4, 0).hecho);
}

TEST(CoordinatedVerb, SoBecomesTantoBeforeThatAndAsiTambienOtherwise) {
  for (const bool that : {true, false}) {
    // "... and so do I [that ...]"
    OracionDePrueba o;
    o.Palabra("they", {Personal(6)});
    o.Palabra("sing", {Verbo(tiempo::kPresente, 6, "sing")});
    o.Palabra("and", {kY});
    o.Palabra("so", {{.Letra = 'C', .Traduccion = "tan"},
                     {.Letra = 'C', .Traduccion = "tanto"},
                     {.Letra = 'C', .Traduccion = "as\xed tambi\xe9n"}});
    o.Palabra("do", {Verbo(tiempo::kPresente, 0, "do")});
    o.Palabra("I", {Personal(1)});
    if (that) o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    Aplicar(e, 2, 1);
    EXPECT_EQ(e->PosicionReglasAlsoSelfPlease, 3);
    EXPECT_EQ(e->LetraLexica[3], 'C');
    EXPECT_EQ(e->AcepcionPreseleccionada[3], that ? 1 : 2);
  }
}

TEST(CoordinatedVerb, NeitherGivesNiAndTheConjunctionGoesSilent) {
  // "neither ... and not sings"
  OracionDePrueba o;
  o.Palabra("neither", {{.Letra = 'C', .Ingles = "neither"}});
  o.Palabra("he", {Personal()});
  o.Palabra("dances", {Verbo(tiempo::kPresente, 3, "dance")});
  o.Palabra("and", {kY});
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Ingles = "not"}});
  o.Palabra("sings", {Verbo(tiempo::kPresente, 3, "sing")});
  prueba::ConfirmarPrimeras(o, "CFKB");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->PalabraActual = 4;
  e->PosicionEitherNeither = 0;
  const Coordinacion r = Aplicar(e, 3, 2);
  ASSERT_TRUE(r.hecho);
  EXPECT_EQ(r.patron, "CK");
  EXPECT_EQ(TraduccionDeAcepcion(e, 4, 0), "ni");
  EXPECT_EQ(TraduccionDeAcepcion(e, 3, 0), " ");
}

TEST(CoordinatedVerb, AnImperativeMarkOfOneOrThreeStopsTheRule) {
  for (const int32_t modo : {1, 2, 3, 255}) {
    // "sit and listen"
    OracionDePrueba o;
    o.Palabra("sit", {Verbo(tiempo::kPresente, 2, "sit")});
    o.Palabra("and", {kY});
    o.Palabra("listen", {Verbo(tiempo::kPresente, 2, "listen")});
    prueba::ConfirmarPrimeras(o, "KB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PalabraActual = 2;
    PonerModoImperativoPrimeraAcepcion(e, 2, modo);
    const Coordinacion r = Aplicar(e, 1, 0);
    if (modo == 1 || modo == 3) {
      EXPECT_FALSE(r.hecho) << modo;
      EXPECT_EQ(r.accion, 2) << modo;
      EXPECT_EQ(r.patron, "") << modo;
    }
    if (modo == 255) {
      EXPECT_EQ(HayOpcionImperativoPrimeraAcepcion(e, 2), 1);
    }
  }
}

TEST(CoordinatedVerb, AParticipleAfterWhenOrIfTakesTheFirstVerbsTenseMoved) {
  // "He will come when called" / "if called".
  for (const char* enlace : {"when", "if"}) {
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("will", {Verbo(tiempo::kFuturo, 3, "come")});
    o.Palabra("come", {Verbo(tiempo::kInfinitivo, 3, "come")});
    o.Palabra(enlace, {{.Letra = 'B', .Subcategoria = 3, .Ingles = enlace}});
    o.Palabra("called", {Verbo(tiempo::kPreterito, 0, "call"), Verbo(tiempo::kParticipio, 0, "call")});
    prueba::ConfirmarPrimeras(o, "FKKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 4;
    e->FuncionDePalabra[1] = 'V';
    ASSERT_TRUE(Aplicar(e, 3, 1).hecho) << enlace;
    // The participle takes the person of the first verb, not its roles.
    EXPECT_EQ(o.Sentido(4, 0).Persona, 3) << enlace;
    EXPECT_NE(e->FuncionDePalabra[4], 'V') << enlace;
    EXPECT_EQ(o.Sentido(4, 0).CodigoDeConstruccion, 7) << enlace;
    EXPECT_EQ(e->PosicionParticipioCoordinado, 4) << enlace;
    EXPECT_EQ(o.Sentido(4, 0).Tiempo,
              std::string(enlace) == "if" ? tiempo::kPresente : tiempo::kPresenteSubjuntivo)
        << enlace;
  }
}

// "she sang and cut pays": a subject at the second word opens a clause of its own, except
// inside a complement clause after "and" when the verb after that subject is singular.
TEST(CoordinatedVerb, ASubjectAtTheSecondWordEndsTheRuleOutsideAComplementClause) {
  const struct {
    uint8_t complemento;
    uint8_t numero;
    bool hecho;
  } casos[] = {{0, 1, false}, {1, 1, true}, {1, 2, false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.complemento) + " " + std::to_string(caso.numero));
    OracionDePrueba o;
    o.Palabra("she", {Personal()});
    o.Palabra("sang", {Verbo(tiempo::kPreterito, 3, "sing")});
    o.Palabra("and", {kY});
    o.Palabra("cut", {Verbo(tiempo::kPreterito, 0, "cut"),
                      {.Letra = 'H', .Subcategoria = 1, .Numero = caso.numero,
                       .Ajustar = [n = caso.numero](TRegAcepcion& r) { r.NumeroConcordancia = n; }}});
    o.Palabra("pays", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente,
                        .Persona = static_cast<uint8_t>(caso.numero == 1 ? 3 : 6),
                        .Numero = caso.numero, .Ingles = "pay"}});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    e->IndicadorComplementoDeClausula = caso.complemento;
    EXPECT_EQ(Aplicar(e, 2, 1, 0).hecho, caso.hecho);
  }
}

TEST(CoordinatedVerb, SmallTests) {
  OracionDePrueba o;
  o.Palabra("was", {Verbo(tiempo::kPreterito, 3, "be")});
  o.Palabra("never", {{.Letra = 'C'}});
  o.Palabra("seen", {Verbo(tiempo::kParticipio, 0, "see")});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("and", {kY});
  prueba::ConfirmarPrimeras(o, "KCK,B");
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsParticipioTrasAdverbios(nullptr, e, 1));
  EXPECT_FALSE(EsParticipioTrasAdverbios(nullptr, e, 3));
  EXPECT_EQ(BuscarComaSinConjuncion(e, 3, 0), 3);
  EXPECT_EQ(BuscarComaSinConjuncion(e, 4, 0), -1) << "a conjunction comes first";
  EXPECT_EQ(BuscarComaSinConjuncion(e, 0, 2), -1);
  EXPECT_EQ(HayOpcionImperativoPrimeraAcepcion(e, 9), 0);
  PonerModoImperativoPrimeraAcepcion(e, 2, 2);
  EXPECT_EQ(ObtenerModoImperativoPrimeraAcepcion(e, 2), 2);
  EXPECT_EQ(HayOpcionImperativoPrimeraAcepcion(e, 2), 1);
}

TEST(CoordinatedVerb, AnInfinitiveBeforeButTakesItsOtherReadingBeforeAnyPattern) {
  // "they want to read but sleep": after the infinitive of a complement, "but" sends the still
  // open first verb to its other tense reading at once; without that infinitive the pair is
  // decided as it stands.
  for (const bool infinitivo : {true, false}) {
    SCOPED_TRACE(infinitivo);
    OracionDePrueba o;
    o.Palabra("they", {Personal(6)});
    o.Palabra("want", {Verbo(tiempo::kPresente, 6, "want")});
    o.Palabra("to", {{.Letra = 'G', .Ingles = "to"}});
    o.Palabra("read", {Verbo(tiempo::kInfinitivo, 0, "read"), Verbo(tiempo::kPreterito, 0, "read")});
    o.Palabra("but", {{.Letra = 'B', .Subcategoria = 1, .Ingles = "but"}});
    o.Palabra("sleep", {Verbo(tiempo::kPresente, 0, "sleep")});
    prueba::ConfirmarPrimeras(o, "FKG");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 3;
    e->PalabraActual = 5;
    e->IndicadorComplementoInfinitivo = infinitivo ? 1 : 0;
    e->PosicionComplementoInfinitivo = infinitivo ? 3 : -1;
    const uint8_t antes = e->AcepcionElegida[3];
    Aplicar(e, 4, 3, 0);
    EXPECT_EQ(e->AcepcionElegida[3], infinitivo ? 1 : antes);
  }
}

TEST(CoordinatedVerb, AfterAVerbThatTurnsPronominalASecondOneWithoutThatReadingIsProgressive) {
  // "he got tired and also worried": "get" turns pronominal before an adjective; a pronominal
  // second verb without that reading of its own takes the progressive option, one with it is
  // left as it is.
  for (const uint8_t atributo : {0, 5}) {
    SCOPED_TRACE(+atributo);
    const auto pronominal = [](uint8_t a) {
      return [a](TRegAcepcion& r) {
        r.Pronominal = 1;
        r.AtributoTraduccion2 = a;
      };
    };
    AcepcionDePrueba got = Verbo(tiempo::kPreterito, 3, "get");
    got.Ajustar = pronominal(5);
    AcepcionDePrueba worried = Verbo(tiempo::kPreterito, 0, "worry");
    worried.Ajustar = pronominal(atributo);
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("got", {got});
    o.Palabra("and", {kY});
    o.Palabra("also", {{.Letra = 'C', .Ingles = "also"}});
    o.Palabra("worried", {worried});
    prueba::ConfirmarPrimeras(o, "FKB");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    ASSERT_TRUE(Aplicar(e, 2, 1).hecho);
    EXPECT_EQ(o.Sentido(4, 0).OpcionDeBe, atributo == 5 ? 255 : 2);
  }
}

TEST(CoordinatedVerb, InsideAnEmbeddedClauseASecondVerbAfterACommaWithNoClauseAfterItIsNotJoined) {
  // "(I know) he sings, dances": inside an embedded clause at subject level 1, a verb after a
  // comma belongs to the clause that goes on after it, unless another comma and verb follow or
  // the clause stands before its main clause.
  struct Caso {
    uint8_t subordinada;
    bool otraClausula;  // ", sleeps" after the second verb
    bool hecho;
  } casos[] = {{0, false, false}, {1, false, true}, {0, true, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << +caso.subordinada << " " << caso.otraClausula);
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("sings", {Verbo(tiempo::kPresente, 3, "sing")});
    o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
    o.Palabra("dances", {Verbo(tiempo::kPresente, 3, "dance")});
    if (caso.otraClausula) {
      o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
      o.Palabra("sleeps", {Verbo(tiempo::kPresente, 3, "sleep")});
    }
    prueba::ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 2;
    e->DentroDeSubordinada = 1;
    e->IndicadorThen = caso.subordinada;
    e->NivelDeSujetoActual = 1;
    EXPECT_EQ(Aplicar(e, 2, 1, 0).hecho, caso.hecho);
  }
}

TEST(CoordinatedVerb, ANounThatCouldBeAVerbInsideAListOfNounsIsNoSecondVerb) {
  // "buys bread and milk and eggs": "milk" could be a verb, but a noun follows it after another
  // "and" and nothing there is a second verb, so the list is of nouns. When the word after the
  // second "and" can be a verb, the pair is a coordination of verbs after all.
  for (const bool verboAlFinal : {false, true}) {
    SCOPED_TRACE(verboAlFinal);
    OracionDePrueba o;
    o.Palabra("buys", {Verbo(tiempo::kPresente, 3, "buy", 1)});
    o.Palabra("bread", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
    o.Palabra("and", {kY});
    o.Palabra("milks", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2},
                        Verbo(tiempo::kPresente, 3, "milk", 1)});
    o.Palabra("and", {kY});
    if (verboAlFinal) {
      o.Palabra("sleeps", {Verbo(tiempo::kPresente, 3, "sleep", 1)});
    } else {
      o.Palabra("eggs", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
    }
    prueba::ConfirmarPrimeras(o, "KH");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PalabraActual = 2;
    EXPECT_EQ(Aplicar(e, 2, 0, 0).hecho, verboAlFinal);
  }
}

TEST(CoordinatedVerb, AfterACommaAListOfOneWordNounsIsNoVerbWhileAComplementIsAwaited) {
  // "buys bread, milks, eggs": with the clause's complement still awaited, a one-word noun
  // phrase between commas is the next member of the list. A word that names a thing, between
  // commas after a noun, is that member whatever the complement: no run from the comma ends in it
  // as a verb. An activity word ("plays") after the comma is a member too once the list runs, so
  // only a word that reads as no noun is the second verb without an awaited complement.
  for (const uint8_t esperado : {uint8_t{2}, uint8_t{0}}) {
    SCOPED_TRACE(+esperado);
    OracionDePrueba o;
    o.Palabra("buys", {Verbo(tiempo::kPresente, 3, "buy", 1)});
    o.Palabra("bread", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
    o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
    o.Palabra("milks", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2},
                        Verbo(tiempo::kPresente, 3, "milk")});
    o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
    o.Palabra("eggs", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
    prueba::ConfirmarPrimeras(o, "KH");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PalabraActual = 2;
    e->ValorComplementoVerbal = esperado;
    EXPECT_FALSE(Aplicar(e, 2, 0, 0).hecho);
  }
  OracionDePrueba o;
  o.Palabra("buys", {Verbo(tiempo::kPresente, 3, "buy", 1)});
  o.Palabra("bread", {{.Letra = 'H', .Subcategoria = 1, .Numero = 1}});
  o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
  o.Palabra("sings", {Verbo(tiempo::kPresente, 3, "sing")});
  o.Palabra(",", {{.Letra = ',', .Ingles = ","}});
  o.Palabra("eggs", {{.Letra = 'H', .Subcategoria = 1, .Numero = 2}});
  prueba::ConfirmarPrimeras(o, "KH");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->PalabraActual = 2;
  e->ValorComplementoVerbal = 0;
  EXPECT_TRUE(Aplicar(e, 2, 0, 0).hecho) << "a word that reads as no noun";
}

TEST(CoordinatedVerb, ASecondParticipleThatEndsATwoWordExpressionOfBeTakesItsTranslation) {
  // "he was engaged and married": "be married" spans the auxiliary and the second participle, so
  // that participle takes the expression's translation and is fixed as a verb; a two-word
  // expression adds no blank items to the pattern.
  prueba::DiccionarioDePrueba d;
  ASSERT_TRUE(d.Abierto());
  const TRegistroPalabra be = prueba::EntradaInglesa(d.Contexto(), "be", &TRegistroPalabra::Rasgo6);
  AcepcionDePrueba was = Verbo(tiempo::kPreterito, 3, "be");
  was.PosicionInglesa = be.Posicion;
  was.Ajustar = [clase = be.Rasgo6](TRegAcepcion& r) { r.AtributoIngles6 = clase; };
  OracionDePrueba o;
  o.Palabra("he", {Personal()});
  o.Palabra("was", {was});
  o.Palabra("engaged", {Verbo(tiempo::kParticipio, 0, "engage")});
  o.Palabra("and", {kY});
  o.Palabra("married",
            {Verbo(tiempo::kPreterito, 0, "marry"), Verbo(tiempo::kParticipio, 0, "marry")});
  prueba::ConfirmarPrimeras(o, "FKKB");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->PalabraActual = 4;
  uint8_t movido = 0;
  int32_t accion = 0;
  TPatronCoordinado patron;
  ASSERT_TRUE(
      AplicarReglasAlsoSelfPlease(d.Contexto(), e, movido, 0, patron, accion, 1, 0, 3, 1));
  EXPECT_EQ(std::string(patron.Letras), "K");
  EXPECT_EQ(TraduccionDeAcepcion(e, 4, 1), "desposarse");
  EXPECT_EQ(o.Sentido(4, 1).Tiempo, tiempo::kParticipio);
  EXPECT_EQ(e->LetraLexica[4], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[4], 1);
}

}  // namespace
}  // namespace parlino
