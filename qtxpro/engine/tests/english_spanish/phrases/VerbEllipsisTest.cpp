// The verb-ellipsis step and the person of the listed subject words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

TEST(VerbEllipsis, NothingHappensWithoutAPendingEllipsis) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("did", {{.Letra = 'K', .Tiempo = 3, .Ingles = "do"}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->ElipsisPendiente = -1;
  e->PosicionElipsisDeVerboPrevio = -1;
  EXPECT_EQ(AplicarElipsisDeVerboPrevio(nullptr, e), 0);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, 0), 3);
  EXPECT_EQ(e->PosicionElipsisDeVerboPrevio, -1);

  // Pending, but the clause-verb rule does not settle it: the verb is put in
  // the present and every position comes back.
  e->ElipsisPendiente = 1;
  e->PosicionVerboAnterior = 0;
  EXPECT_EQ(AplicarElipsisDeVerboPrevio(nullptr, e), 0);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, 0), 1);
  EXPECT_EQ(e->PosicionElipsisDeVerboPrevio, -1);
  EXPECT_EQ(e->VerboDeClausula, 1);
  EXPECT_EQ(e->PosicionVerboAnterior, 0);
}

TEST(VerbEllipsis, PersonOfTheListedWords) {
  struct Caso {
    std::vector<std::string> palabras;
    uint8_t serie;
    int32_t preposicion;
    int32_t clase;
  };
  const Caso casos[] = {
      {{}, 0, -1, 0},
      {{}, 1, -1, 0},
      {{"him", "me"}, 0, -1, 4},   // él + yo: nosotros
      {{"me"}, 1, -1, 4},          // yo, coordinated: nosotros
      {{"her"}, 1, -1, 6},         // ella, coordinated: ellos
      {{"him"}, 0, -1, 3},
      {{"her", "her"}, 0, -1, 9},  // ella + ella: ellas
      {{"him", "her"}, 0, 0, 3},   // the word after the object preposition ends the list
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    int32_t n = 0;
    for (const std::string& w : c.palabras) {
      const int32_t p = o.Palabra(w, {{.Letra = 'F', .Subcategoria = 2}});
      ++n;
      o.Estado()->ListaDePosicionesA[n] = p;
    }
    TRegGlobalIng* e = o.Estado();
    e->ValorTheySelfTanto = n;
    e->BanderaDeSerie = c.serie;
    e->PosicionDePreposicion = c.preposicion;
    EXPECT_EQ(CalcularPersonaDeSujetos(nullptr, e), c.clase) << o.Texto() << int(c.serie);
    EXPECT_EQ(e->BanderaDeSerie, c.serie);
  }
}

}  // namespace
}  // namespace parlino
