#include "qtxpro/engine/english_spanish/phrases/LinkingVerbExpressions.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

TEST(LinkingVerbExpressions, AnExpressionAwayFromBeGoesStraightToTheInfinitiveStep) {
  // "he is now well off": the participle checks after "be" + expression look only at an
  // expression that starts right after the verb and the adverbs the frame counted; one that
  // starts further on goes to the second look of the infinitive stage, nothing committed. Right
  // after them, with nothing that completes "be", the choice by what follows runs.
  struct Caso {
    int32_t inicio;     // where the expression starts
    int32_t adverbios;  // adverbs the clause frame counted after the verb
    int32_t paso;       // the step of the infinitive stage it goes on at
  } casos[] = {{3, 0, kPasoSegundaMirada}, {4, 1, kPasoSegundaMirada},
               {3, 1, kPasoInfinitivoTrasExpresion}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    o.Palabra("now", {{.Letra = 'C'}});
    o.Palabra("well", {{.Letra = 'C'}});
    o.Palabra("off", {{.Letra = 'C'}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = caso.inicio;
    e->ValorExpresionesCandidatas = 2;
    e->PosicionExpresionesCandidatas = caso.inicio;
    AdverbiosDelMarco(e) = caso.adverbios;
    TLlamadaDeConstruccion llamada;
    const TSalidaDeEtapa salida = EtapaVerbosCopulativos(nullptr, e, llamada);
    ASSERT_EQ(salida.Seguir, TSeguirConstruccion::kSaltar) << caso.inicio;
    EXPECT_EQ(salida.Etapa, kEtapaInfinitivoYSerOEstar) << caso.inicio;
    EXPECT_EQ(salida.Paso, caso.paso) << caso.inicio << " " << caso.adverbios;
    EXPECT_EQ(e->PalabraActual, caso.inicio);
    EXPECT_EQ(e->ValorExpresionesCandidatas, 2);
  }
}

TEST(LinkingVerbExpressions, WordsThatAreNotTheExpressionsComplementGiveTheAdverbsBack) {
  // "the plan is now such that few agree": what follows "such" is a clause, not its complement,
  // so the adverb this call committed is given back and the expression is looked at again from
  // it; with a negation the adverbs stay. A noun after the expression is its complement.
  struct Caso {
    const char* tras;       // the word after the expression
    char letra;             // its category
    bool negacion;
    int32_t paso;           // the step of the infinitive stage it goes on at
    int32_t actual;         // the current word afterwards
  } casos[] = {{"that", 'B', false, kPasoSegundaMirada, 2},
               {"that", 'B', true, kPasoSegundaMirada, 3},
               {"people", 'H', false, kPasoInfinitivoTrasExpresion, 3}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("plan", {{.Letra = 'H', .Persona = 3, .Numero = 1}});
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    o.Palabra("now", {{.Letra = 'C'}});
    o.Palabra("such", {{.Letra = 'A'}});
    o.Palabra(caso.tras, {{.Letra = caso.letra, .Subcategoria = 2}});
    o.Palabra("few", {{.Letra = 'A'}});
    o.Palabra("agree", {{.Letra = 'K', .Tiempo = 1}});
    o.Confirmar(0, 'H', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'C', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    e->ValorExpresionesCandidatas = 2;
    e->PosicionExpresionesCandidatas = 3;
    AdverbiosDelMarco(e) = 1;
    TLlamadaDeConstruccion llamada;
    llamada.PalabraDeEntrada = 2;
    llamada.Adverbios = 1;
    llamada.Negacion = caso.negacion;
    const TSalidaDeEtapa salida = EtapaVerbosCopulativos(nullptr, e, llamada);
    ASSERT_EQ(salida.Seguir, TSeguirConstruccion::kSaltar) << caso.tras << caso.negacion;
    EXPECT_EQ(salida.Paso, caso.paso) << caso.tras << caso.negacion;
    EXPECT_EQ(e->PalabraActual, caso.actual) << caso.tras << caso.negacion;
    const bool devueltos = caso.actual == 2;
    EXPECT_EQ(e->LetrasAsignadas[2], devueltos ? '\0' : 'C') << caso.tras << caso.negacion;
    EXPECT_EQ(llamada.Adverbios, devueltos ? 0 : 1) << caso.tras << caso.negacion;
  }
}

TEST(LinkingVerbExpressions, AComparativeAfterTheExpressionTakesTheCandidateOfThatAttribute) {
  // "the meeting is over sooner than planned": after a particle expression with its complement
  // found, a comparative right after it (an adjective in -er, a degree adverb other than "too")
  // chooses the candidate whose attribute allows one; otherwise the verb keeps its plain sense.
  struct Caso {
    const char* tras;
    AcepcionDePrueba sentido;
    int32_t elegida;  // the verb's sense afterwards
  } casos[] = {{"sooner", {.Letra = 'A'}, 1},
               {"much", {.Letra = 'C', .Subcategoria = 6}, 1},
               {"too", {.Letra = 'C', .Subcategoria = 6}, 0},
               {"soon", {.Letra = 'A'}, 0}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tras);
    OracionDePrueba o;
    o.Palabra("meeting", {{.Letra = 'H', .Persona = 3, .Numero = 1}});
    // The verb's own sense for the expression of entry 802 is its second one.
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be",
                      .Ajustar = [](TRegAcepcion& r) { r.ValorAuxiliar = 1; }},
                     {.Letra = 'K', .Traduccion = "acabar", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .PalabrasExtra = 1, .Ingles = "be over", .PosicionInglesa = 802}});
    o.Palabra("over", {{.Letra = 'G'}, {.Letra = 'C'}});
    o.Palabra(caso.tras, {caso.sentido});
    o.Palabra("than", {{.Letra = 'B'}});
    o.Palabra("planned", {{.Letra = 'K', .Tiempo = 20}});
    o.Confirmar(0, 'H', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 2;
    e->ValorExpresionesCandidatas = 2;
    e->PosicionExpresionesCandidatas = 2;
    e->UltimaPosicionConExpresion = 2;
    e->LongitudDeExpresionVerbal = 2;
    e->NumeroDeExpresiones = 0;
    for (const auto& [entrada, atributo] : {std::pair{801, 0}, std::pair{802, 5}}) {
      TExpresionCandidata& x = e->ExpresionesCandidatas[++e->NumeroDeExpresiones];
      x.Longitud = 2;
      x.SubcategoriaTraduccion = 8;  // nothing the complement's class would choose
      x.Atributo2 = static_cast<uint8_t>(atributo);
      x.TextoIngles.AssignPChar("be over");
      x.TextoEspanol.AssignPChar(entrada == 801 ? "terminar" : "acabar");
      x.PosicionDeEntrada = entrada;
    }
    TLlamadaDeConstruccion llamada;
    llamada.ComplementoHallado = true;
    llamada.NucleoDeComplemento = 3;
    const TSalidaDeEtapa salida = EtapaVerbosCopulativos(nullptr, e, llamada);
    ASSERT_EQ(salida.Seguir, TSeguirConstruccion::kSaltar);
    EXPECT_EQ(salida.Paso, kPasoInfinitivoTrasExpresion);
    EXPECT_EQ(e->AcepcionElegida[1], caso.elegida);
  }
}

TEST(LinkingVerbExpressions, AParticipleAfterItIsOpensTheClauseThatFollowsIt) {
  // "it is said he left": after "it" + the copula, a participle of a verb that takes a
  // that-clause, followed by a subject, is the verb of the clause (a participle, 'K'), and the
  // analysis starts again after it. After any other subject the rule leaves the participle open.
  for (const bool it : {true, false}) {
    SCOPED_TRACE(it);
    OracionDePrueba o;
    o.Palabra(it ? "it" : "he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    const auto dice = [](TRegAcepcion& r) { r.NumeroIngles = 3; };
    o.Palabra("said", {{.Letra = 'A', .Traduccion = "dicho", .Tiempo = 20, .Ingles = "say",
                        .Ajustar = dice},
                       {.Letra = 'K', .Traduccion = "decir", .Tiempo = tiempo::kPreterito,
                        .Ingles = "say", .Ajustar = dice},
                       {.Letra = 'K', .Traduccion = "decir", .Tiempo = tiempo::kParticipio,
                        .Ingles = "say", .Ajustar = dice}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Numero = 1,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("left", {{.Letra = 'K', .Traduccion = "marcharse", .Subcategoria = 9,
                        .Tiempo = tiempo::kPreterito, .Persona = 3, .Ingles = "leave"}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('F');
    e->ValorExpresionesCandidatas = 2;
    e->PosicionExpresionesCandidatas = 2;
    TLlamadaDeConstruccion llamada;
    const TSalidaDeEtapa salida = EtapaVerbosCopulativos(nullptr, e, llamada);
    if (it) {
      EXPECT_EQ(salida.Seguir, TSeguirConstruccion::kTerminar);
      EXPECT_EQ(salida.Codigo, 1);
      EXPECT_EQ(e->LetrasAsignadas[2], 'K');
      EXPECT_EQ(o.Sentido(2, e->AcepcionElegida[2]).Tiempo, tiempo::kParticipio);
      EXPECT_EQ(e->SalidaDelVerbo, 2) << "the analysis goes on from the participle";
    } else {
      EXPECT_NE(e->LetrasAsignadas[2], 'K');
      EXPECT_NE(e->SalidaDelVerbo, 2);
    }
  }
}

TEST(LinkingVerbExpressions, AParticipleThatOpensAnExpressionCompletesBe) {
  // "the child is looked after": "be" + a participle whose own verb opens an expression of the
  // dictionary ("look after") takes the participle as its complement, read as an adjective since
  // the expression's Spanish text ends in no preposition, and goes on at the tail. "looked at"
  // opens none, so the participle is left to the checks that follow.
  prueba::DiccionarioDePrueba d;
  ASSERT_TRUE(d.Abierto());
  const TRegistroPalabra look = prueba::EntradaInglesa(d.Contexto(), "look", &TRegistroPalabra::Rasgo6);
  ASSERT_NE(look.Rasgo6, 0);
  for (const char* particula : {"after", "at"}) {
    SCOPED_TRACE(particula);
    OracionDePrueba o;
    o.Palabra("child", {{.Letra = 'H', .Traduccion = "ni\xf1o", .Persona = 3, .Numero = 1}});
    o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    o.Palabra("looked", {{.Letra = 'K', .Traduccion = "mirar", .Tiempo = tiempo::kParticipio,
                          .Ingles = "look", .PosicionInglesa = look.Posicion,
                          .Ajustar = [&](TRegAcepcion& r) { r.AtributoIngles6 = look.Rasgo6; }}});
    o.Palabra(particula, {{.Letra = 'G'}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('H');
    e->ValorExpresionesCandidatas = 2;
    e->PosicionExpresionesCandidatas = 2;
    TLlamadaDeConstruccion llamada;
    const TSalidaDeEtapa salida = EtapaVerbosCopulativos(d.Contexto(), e, llamada);
    if (std::string_view(particula) == "after") {
      EXPECT_EQ(salida.Seguir, TSeguirConstruccion::kSaltar);
      EXPECT_EQ(salida.Etapa, kEtapaCola);
      EXPECT_EQ(e->LetrasAsignadas[2], 'A');
      EXPECT_EQ(e->ValorExpresionDeSujeto, 1) << "the expression's words after the participle";
    } else {
      EXPECT_NE(e->LetrasAsignadas[2], 'A');
      EXPECT_EQ(e->ValorExpresionDeSujeto, 0);
    }
  }
}

}  // namespace
}  // namespace parlino
