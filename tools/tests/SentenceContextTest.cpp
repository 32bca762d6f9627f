// A sentence hands its main verb's tense to the next one, which may move a
// conditional into the past ("I thought ... it would be" reads "era" after a
// past sentence). A participle after the copula is that copula's adjective,
// so it must not become the main verb whose tense is handed on.
#include <string>

#include <gtest/gtest.h>

#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

TEST(SentenceContext, AParticipleAfterTheCopulaLeavesTheNextConditionalAlone) {
  prueba::DiccionarioDePrueba d(PARLINO_BUNDLED_DATABASE);
  ASSERT_TRUE(d.Abierto());
  struct Par {
    const char* ingles;
    const char* espanol;
  };
  for (const Par& primera : {Par{"The bridge is built of wood.", "El puente es construido de madera."},
                             Par{"Tom is clearly disappointed.", "Tom está claramente decepcionado."}}) {
    SCOPED_TRACE(primera.ingles);
    TContextoOracion contexto{};
    for (const Par& par : {primera, Par{"It would be good.", "Sería bueno."}}) {
      const OracionDeEntrada oracion = LeerOracionDeLinea(par.ingles);
      OracionTraducida salida;
      TraducirOracionDeEntrada(d.Contexto(), oracion, 1, 1, contexto, salida);
      EXPECT_EQ(LineaPlana(salida.Traduccion(), oracion), par.espanol) << par.ingles;
    }
  }
}

}  // namespace
}  // namespace parlino
