// The windows run the parse again on a sentence's own state. Every field the
// rules leave behind must be back at its new-sentence value when the second
// run starts: a clause mark, subject position or settled verb left over from
// the first run would make the second take another path.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/ParseTransferDriver.h"
#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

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

// The first column of an end-to-end table.
std::vector<std::string> Oraciones(const char* tabla) {
  std::ifstream archivo(std::string(PARLINO_END_TO_END_TABLES) + "/" + tabla);
  EXPECT_TRUE(archivo) << tabla;
  std::vector<std::string> oraciones;
  for (std::string linea; std::getline(archivo, linea);) {
    if (linea.empty() || linea[0] == '#') continue;
    oraciones.push_back(linea.substr(0, linea.find('\t')));
  }
  return oraciones;
}

std::string Traducir(prueba::DiccionarioDePrueba& diccionario, const std::string& linea,
                     uint8_t direccion) {
  const OracionDeEntrada oracion = LeerOracionDeLinea(linea);
  TContextoOracion contexto{};
  OracionTraducida salida;
  TraducirOracionDeEntrada(diccionario.Contexto(), oracion, direccion, 1, contexto, salida);
  return LineaPlana(salida.Traduccion(), oracion);
}

// What one sentence leaves behind in the program (the dictionary's
// remembered lookups, the conjugation library's tables, reused buffers)
// must not change the next: each sentence translated after all the others
// comes out as it does first thing in a freshly opened dictionary.
TEST(SentenceReRun, ASentenceAfterOthersTranslatesAsInAFreshDictionary) {
  for (const auto& [tabla, direccion] : {std::pair{"english-spanish.tsv", uint8_t{1}},
                                         std::pair{"spanish-english.tsv", uint8_t{0}}}) {
    const std::vector<std::string> oraciones = Oraciones(tabla);
    std::vector<std::string> frescas;
    for (const std::string& o : oraciones) {
      prueba::DiccionarioDePrueba fresco(PARLINO_BUNDLED_DATABASE);
      ASSERT_TRUE(fresco.Abierto());
      frescas.push_back(Traducir(fresco, o, direccion));
    }
    prueba::DiccionarioDePrueba usado(PARLINO_BUNDLED_DATABASE);
    ASSERT_TRUE(usado.Abierto());
    for (const std::string& o : oraciones) Traducir(usado, o, direccion);
    for (std::size_t k = oraciones.size(); k-- > 0;) {
      EXPECT_EQ(Traducir(usado, oraciones[k], direccion), frescas[k]) << tabla << ": "
                                                                     << oraciones[k];
    }
  }
}

}  // namespace
}  // namespace parlino
