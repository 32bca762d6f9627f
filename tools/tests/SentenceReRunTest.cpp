// The windows run the parse again on a sentence's own state. Every field the
// rules leave behind must be back at its new-sentence value when the second
// run starts: a clause mark, subject position or settled verb left over from
// the first run would make the second take another path.
#include <string>

#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/ParseTransferDriver.h"
#include "qtxpro/engine/spanish_out/TargetWordOrder.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

TEST(SentenceReRun, ASecondRunOnTheSameStateTranslatesTheSame) {
  prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  ASSERT_TRUE(diccionario.Abierto());
  TArchivosDiccionario* c = diccionario.Contexto();
  // Sentences whose parse goes through the classifier, the pronoun-led
  // clause, relative and subordinate clauses, the passive and the clause
  // joins, which set the fields the reset clears.
  const char* oraciones[] = {
      "Both came",
      "Theirs are red",
      "I know the man who was here",
      "I will call when he comes",
      "The house was sold",
      "Everything that he said was true",
      "He said that she was tired",
      "I think that he is tired",
      "They themselves came and we left",
  };
  for (const char* texto : oraciones) {
    int32_t resultado = -1;
    TSesionOracion* s = CrearSesionYTraducir(c, texto, '.', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2,
                                             TContextoOracion(), resultado, nullptr);
    ASSERT_NE(s, nullptr) << texto;
    const std::string primera = TraduccionDeSesion(c, s);
    uint8_t direccion = 0;
    uint8_t modoDeCreacion = 0;
    TRegGlobalIng* e = ObtenerRegGlobalIngDeSesion(s, direccion, modoDeCreacion);
    ASSERT_NE(e, nullptr) << texto;
    for (int vez = 2; vez <= 3; ++vez) {
      int32_t palabra = 0;
      AnalizarYTransferirOracion(c, e, 1, 0, 1, 0, 0, 0, 0, 0, palabra);
      OrdenarPalabrasDestino(c, e, 0, 1);
      EXPECT_EQ(TraduccionDeSesion(c, s), primera) << texto << " (run " << vez << ")";
    }
    TContextoOracion siguiente;
    TerminarSesion(s, siguiente);
  }
}

}  // namespace
}  // namespace parlino
