// "cualquiera que" and "cualquier cosa que" read as one word: their
// agreement, and the noun group that stands for them.
#include <gtest/gtest.h>

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/parser/RelativeWordClausesAttachedConstructions.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Checks how the fixed relative expressions are recognized and which agreement their noun group
// receives. Each case is a one-word sentence whose single reading carries the whole form, spaces
// included.
TEST(CualquieraQue, PersonGenderAndTypeOfEachForm) {
  struct Caso {
    const char* forma;
    bool es;
    uint8_t persona, genero, tipo;
  };
  for (const Caso& c : {Caso{"cualquier cosa que", true, 3, 2, 1}, Caso{"cualquiera que", true, 3, 0, 5},
                        Caso{"que", false, 0, 0, 0}}) {
    prueba::OracionEspanolaDePrueba o;
    o.Palabra(c.forma, {{.Letra = 'F', .Espanol = c.forma}});
    TRegGlobalEsp* e = o.Estado();
    EXPECT_EQ(EsCualquieraQue(e, 0, 0), c.es) << c.forma;
    // The group is built for plain "que" too, with person, gender and type all 0. A result that is
    // not null therefore does not prove a match; EsCualquieraQue decides that.
    TNodoEsp* g = CrearGrupoCualquieraQue(e, 0, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Tipo, nodo::kGrupoNominal);
    ASSERT_NE(g->PrimerHijo, nullptr);
    EXPECT_EQ(g->PrimerHijo->Tipo, nodo::kSustantivo);
    EXPECT_EQ(g->Persona, c.persona) << c.forma;
    EXPECT_EQ(g->Genero, c.genero) << c.forma;
    EXPECT_EQ(g->TipoSemantico, c.tipo) << c.forma;
    LiberarListaDeNodos(e, g);
  }
}

}  // namespace
}  // namespace parlino
