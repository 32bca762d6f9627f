#include "qtxpro/engine/english/LinkingVerbExpressions.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/english/ConstructionDispatcher.h"
#include "qtxpro/engine/english/InfinitivesAgesSerEstar.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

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

}  // namespace
}  // namespace parlino
