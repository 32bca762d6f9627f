#include "qtxpro/engine/english_spanish/phrases/OtherVerbsTail.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(OtherVerbsTail, CoordinatedObjectsOfAVerbEndingInAPrepositionBecomePronouns) {
  // "he looked after him and her" ("cuidar de"): with the objects counted, each becomes a
  // pronoun object with its first sense and the verb takes the pronoun class; a translation
  // without a final preposition ("vigilar") leaves them alone.
  for (const char* traduccion : {"cuidar de", "vigilar"}) {
    SCOPED_TRACE(traduccion);
    const bool convierte = std::string(traduccion) == "cuidar de";
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
    o.Palabra("looked", {{.Letra = 'K', .Traduccion = traduccion, .Tiempo = 3, .Persona = 3,
                          .Ajustar = [](TRegAcepcion& r) { r.ClaseDeComplemento1 = 3; }}});
    o.Palabra("him", {{.Letra = 'H', .Traduccion = "\xe9l"}, {.Letra = 'F', .Traduccion = "\xe9l"}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("her", {{.Letra = 'H', .Traduccion = "ella"}, {.Letra = 'F', .Traduccion = "ella"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 2;
    e->GetHavePendiente = 1;
    e->ContadorDePronombresObjeto = 2;
    e->ListaDePosicionesB[1] = 2;
    e->ListaDePosicionesB[2] = 4;
    e->AcepcionElegida[2] = 1;
    e->AcepcionElegida[4] = 1;
    TLlamadaDeConstruccion llamada;
    EtapaCola(nullptr, e, llamada);
    EXPECT_EQ(e->ObjetosComoPronombres, convierte ? 1 : 0);
    EXPECT_EQ(ObtenerClaseDeComplemento(e, 1, 0, 1), convierte ? 1 : 3);
    for (const int32_t w : {2, 4}) {
      EXPECT_EQ(e->LetrasAsignadas[w], convierte ? 'F' : '\0') << w;
      EXPECT_EQ(e->AcepcionElegida[w], convierte ? 0 : 1) << w;
    }
    EXPECT_EQ(e->ObjetosPorConvertir, convierte ? 2 : 0);
  }
}

}  // namespace
}  // namespace parlino
