// Verb-expression tests of the clause rules.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Checks the text rule on bare strings first, then the combined rule, which also weighs the verb's
// subcategory.
TEST(ClauseRuleTests, TextsEndingInQueOrAPreposition) {
  struct Caso {
    const char* texto;
    bool que;
  };
  // Only a separate "que" after another word counts, in either case: " que" has no word before it,
  // and "porque" merely ends in those letters.
  for (const Caso& c : {Caso{"antes que", true}, Caso{"ANTES QUE", true}, Caso{" que", false},
                        Caso{"porque", false}, Caso{"", false}}) {
    EXPECT_EQ(TiraTerminaEnQue(c.texto), c.que) << c.texto;
  }
  EXPECT_TRUE(TiraTerminaEnPreposicionOQue(nullptr, 1, "tratar de"));
  // "antes que" passes the text test above, so the refusal here comes from the subcategory; the
  // next call does the same with "tratar de", accepted under 1 and refused under 8.
  EXPECT_FALSE(TiraTerminaEnPreposicionOQue(nullptr, 9, "antes que")) << "subcategory 9";
  EXPECT_FALSE(TiraTerminaEnPreposicionOQue(nullptr, 8, "tratar de"));
  EXPECT_FALSE(TiraTerminaEnPreposicionOQue(nullptr, 1, "tratar"));
}

TEST(ClauseRuleTests, AnExpressionResumedAfterOtherWords) {
  prueba::OracionEspanolaDePrueba o;
  // "fijarse en", with the particle found further on: 2 words counted.
  o.Palabra("fija", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "fijarse en", .PalabrasExtra = 1,
                      .Ajustar = [](TLecturaEsp& l) { l.Contador = 2; }},
                     {.Letra = 'J', .Subcategoria = 1, .Espanol = "fijar"}});
  // The end must match exactly: with 5 given, position 6 passes while its neighbours 5 and 7 fail.
  // With -1 in place of 5, even 6 fails.
  for (int32_t posicion : {5, 6, 7}) {
    EXPECT_EQ(ExpresionTerminaAntesDe(o.Estado(), 0, 5, posicion, 0), posicion == 6) << posicion;
    EXPECT_FALSE(ExpresionTerminaAntesDe(o.Estado(), 0, -1, posicion, 0));
  }
  EXPECT_FALSE(ExpresionTerminaAntesDe(o.Estado(), 0, 5, 6, 1)) << "no preposition at the end";
  EXPECT_TRUE(LecturaTerminaEnPreposicionOQue(o.Estado(), 0, 0));
  // The word has readings 0 and 1, so index 2 is one past the last and must give false.
  EXPECT_FALSE(LecturaTerminaEnPreposicionOQue(o.Estado(), 0, 2)) << "no such reading";
}

// Stands for the preposition-term recognizer: a term wherever a pronoun is.
int32_t terminoPedidoCon = -1;
bool TerminoDePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, int32_t valor,
                        TNodoEsp*& termino) {
  // Recorded before the category check, so the value is kept even when the word is refused. It
  // starts at -1, so a later 7 shows that the call took place.
  terminoPedidoCon = valor;
  // Cleared first so that a refusal leaves no stale node with the caller.
  termino = nullptr;
  if (!PalabraPuedeSerCategoria(contexto, e, p, 'F', 0)) return false;
  termino = CrearNodo(e, nodo::kFrasePronominal, 0);
  return true;
}

TEST(ClauseRuleTests, AVerbExpressionFollowedByAPronoun) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.ReconocerTerminoDePreposicion = TerminoDePronombre;
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("hace", {{.Letra = 'J', .Subcategoria = 9, .Espanol = "hacer caso a", .PalabrasExtra = 2},
                     {.Letra = 'J', .Subcategoria = 5, .Espanol = "hacer falta a", .PalabrasExtra = 2},
                     {.Letra = 'J', .Subcategoria = 9, .Espanol = "hacer"}});
  o.Palabra("ella", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("ayer", {{.Letra = 'C'}});
  // The state holds a pointer, so the table must outlive its use; it is declared before the
  // sentence for that reason.
  o.Estado()->Servicios = &servicios;
  EXPECT_TRUE(EsExpresionVerbalSeguidaDePronombre(nullptr, o.Estado(), 0, 7, 0));
  EXPECT_EQ(terminoPedidoCon, 7);
  EXPECT_FALSE(EsExpresionVerbalSeguidaDePronombre(nullptr, o.Estado(), 0, 7, 1)) << "subcategory 5";
  // This reading shares subcategory 9 with the accepted one but has no extra words, so the
  // subcategory alone is not enough.
  EXPECT_FALSE(EsExpresionVerbalSeguidaDePronombre(nullptr, o.Estado(), 0, 7, 2)) << "one word";
  EXPECT_FALSE(EsExpresionVerbalSeguidaDePronombre(nullptr, o.Estado(), 1, 7, 0)) << "no term after it";
}

}  // namespace
}  // namespace parlino
