// Routines asked about a word, sense or reading that does not exist answer
// their own "none", never a value that is also a real answer: -1 for a
// position or index, 255 for a byte field, the table's own default, false or
// an empty text. The calls go out of range on purpose, so the answers hold
// for the routines not built yet and for the built ones alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

constexpr int32_t kFuera = 99;  // a word of neither sentence

class NothingDecided : public ::testing::Test {
 protected:
  void SetUp() override {
    ingles_.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros"}});
    espanol_ = CrearRegGlobalEsp(0);
    ASSERT_NE(espanol_, nullptr);
  }
  void TearDown() override { LiberarRegGlobalEsp(espanol_, 1); }

  prueba::OracionDePrueba ingles_;
  TRegGlobalEsp* espanol_ = nullptr;
};

TEST_F(NothingDecided, EachKindOfAnswerHasItsOwnNone) {
  TRegGlobalIng* e = ingles_.Estado();
  TRegGlobalEsp* esp = espanol_;
  struct Caso {
    const char* rutina;
    std::function<int32_t()> llamada;
    int32_t ninguno;
  };
  const Caso casos[] = {
      // Word positions, sense and reading indexes, dictionary positions.
      {"BuscarPalabraAnterior", [&] { return BuscarPalabraAnterior(e, 0, 1); }, -1},
      {"BuscarClausulaDePosicion", [&] { return BuscarClausulaDePosicion(e, kFuera); }, -1},
      {"ObtenerPalabraFuenteDeSalida", [&] { return ObtenerPalabraFuenteDeSalida(esp, kFuera); },
       -1},
      {"ObtenerPosicionTraduccionAcepcion",
       [&] { return ObtenerPosicionTraduccionAcepcion(e, kFuera, 0); }, -1},
      {"ObtenerClaseAuxiliar", [&] { return ObtenerClaseAuxiliar(e, kFuera, 0); }, -1},
      // Byte fields whose none is 255.
      {"ObtenerSubcategoriaAcepcion", [&] { return ObtenerSubcategoriaAcepcion(e, kFuera, 0); },
       255},
      {"ObtenerPersonaAcepcion", [&] { return ObtenerPersonaAcepcion(e, kFuera, 0); }, 255},
      {"ObtenerLecturaElegidaDePalabra",
       [&] { return ObtenerLecturaElegidaDePalabra(esp, kFuera); }, 255},
      {"ObtenerParteDeOracionDeLectura",
       [&] { return ObtenerParteDeOracionDeLectura(esp, kFuera, 0); }, 255},
      // Fields whose table sets another default.
      {"ObtenerRangoAcepcion", [&] { return ObtenerRangoAcepcion(e, kFuera, 0); }, 2},
      {"ObtenerGeneroAcepcion", [&] { return ObtenerGeneroAcepcion(e, kFuera, 0); }, 1},
      {"ObtenerSignoAperturaAcepcion", [&] { return ObtenerSignoAperturaAcepcion(e, kFuera, 0); },
       ' '},
      {"ObtenerCodigoDePreposicionDeLectura",
       [&] { return ObtenerCodigoDePreposicionDeLectura(esp, kFuera, 0); }, 2},
      // Counts and flags.
      {"ContarAcepciones", [&] { return ContarAcepciones(e, kFuera); }, 0},
      {"EsPalabraIndeterminada", [&] { return int32_t{EsPalabraIndeterminada(e, 200, 0)}; }, 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.llamada(), c.ninguno) << c.rutina;
}

TEST_F(NothingDecided, TextAnswersComeBackEmpty) {
  TTira texto(20, 10);
  texto.AssignPChar("left over");
  CopiarFormaInglesaEnTira(espanol_, kFuera, 0, texto);
  EXPECT_STREQ(texto.Data, "");

  texto.AssignPChar("left over");
  ObtenerTextoInglesAcepcion(ingles_.Estado(), kFuera, 0, texto);
  EXPECT_STREQ(texto.Data, "");
}

}  // namespace
}  // namespace parlino
