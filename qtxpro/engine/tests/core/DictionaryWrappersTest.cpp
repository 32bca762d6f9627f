/*
 * Runs the dictionary search wrappers, the word tests and the per-thread memos, mostly against a
 * small fixture database that must open before each test. A search hands back a TDLLList which the
 * caller has to end with TerminarListaDeBusqueda; Titulos reads a list and ends it, so a list
 * given to it is spent. Without a dictionary the same calls must still answer, with an empty list
 * or false. The last test sends a whole sentence through TraducirOracion over the same fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/DLLList.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

// The wrappers over the small fixture database, through the dictionary
// library as the program binds it.
class DictionaryWrappers : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on a dictionary
  // that did not open.
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  // The pointer comes by value, so ending the list nulls the local copy alone and the caller's own
  // pointer must not be used afterwards. A multiset keeps duplicates: a noun and a verb entry for
  // "book" count as two, in whatever order they come.
  std::multiset<std::string> Titulos(TDLLList* lista) {
    std::multiset<std::string> titulos;
    EXPECT_NE(lista, nullptr);
    // EXPECT_NE records the failure but does not stop, and a fatal ASSERT cannot be used in a
    // function that returns a value, so a null list needs its own way out.
    if (lista == nullptr) return titulos;
    for (int32_t k = 0; k < lista->Count(); ++k) {
      TRegistroPalabra r;
      EXPECT_TRUE(lista->GetRecord(k, r));
      titulos.insert(std::string(TextoDePalabra(r)));
    }
    TerminarListaDeBusqueda(lista);
    EXPECT_EQ(lista, nullptr);
    return titulos;
  }

  prueba::DiccionarioDePrueba diccionario_;
};

TEST_F(DictionaryWrappers, SearchesGiveListsTheEngineOwns) {
  TDLLList* libro = BuscarPalabraLista(Contexto(), 1, "book", 0, 0, 0);
  ASSERT_NE(libro, nullptr);
  ASSERT_EQ(libro->Count(), 2) << "noun and verb";
  TRegistroPalabra primero;
  ASSERT_TRUE(libro->GetRecord(0, primero));
  // The position is copied now because Titulos ends the list below, while the searches that start
  // from a position still need it.
  const int32_t posicion = primero.Posicion;
  EXPECT_GT(posicion, 0);
  EXPECT_EQ(Titulos(libro), (std::multiset<std::string>{"book", "book"}));

  EXPECT_GE(Titulos(BuscarPalabraLista(Contexto(), 0, "casa", 0, 0, 0)).count("casa"), 2u);
  EXPECT_TRUE(Titulos(BuscarPalabraLista(Contexto(), 1, "zorblax", 0, 0, 0)).empty());
  // Starting at the position of the first "book" record, both kinds of search must still find the
  // two entries, so the start itself is included.
  EXPECT_EQ(Titulos(BuscSeqDesdeLista(Contexto(), 1, "book", posicion, 10, 0, 0)).size(), 2u);
  EXPECT_EQ(Titulos(BuscBinDesdeLista(Contexto(), 1, "book", posicion, 0, 0, 1)).size(), 2u);
  EXPECT_TRUE(Titulos(BuscBinDesdeLista(Contexto(), 1, "", 1, 0, 0, 0)).empty())
      << "the library gives no list; the engine still gets one";
}

TEST_F(DictionaryWrappers, AOneCharacterPrefixIsSearchedAsAWordAndABlank) {
  // The 1 after the text asks for a prefix search, yet "a" must not bring "an" or "and".
  const std::multiset<std::string> conA = Titulos(BuscarPalabraLista(Contexto(), 1, "a", 1, 0, 0));
  EXPECT_EQ(conA.count("an"), 0u);
  EXPECT_EQ(conA.count("and"), 0u);
  // With two letters the same flag does match by prefix. This also proves that the fixture holds
  // "and", so the zero count above is not just a missing word.
  EXPECT_GT(Titulos(BuscarPalabraLista(Contexto(), 1, "an", 1, 0, 0)).count("and"), 0u);
}

TEST_F(DictionaryWrappers, WordTestsOverTheDictionary) {
  struct Caso {
    const char* palabra;
    uint8_t parte;
    bool existe;
  };
  // The part decides as much as the word: "book" is found with 255 and with 9 but not with 0,
  // while an unknown or empty word is not found even with 255.
  for (const Caso& c : {Caso{"book", 255, true}, Caso{"book", 9, true}, Caso{"book", 0, false},
                        Caso{"zorblax", 255, false}, Caso{"", 255, false}}) {
    // Starting from 7 shows that the call itself writes the 0, on a miss and on an empty word as
    // well as on a hit.
    uint8_t indicador = 7;
    EXPECT_EQ(ExistePalabraEnDiccionario(Contexto(), c.palabra, 1, c.parte, indicador, 0), c.existe)
        << c.palabra << " " << int(c.parte);
    EXPECT_EQ(indicador, 0);
  }

  EXPECT_TRUE(EsPalabraDelDiccionario(Contexto(), "Book")) << "case is ignored";
  // "boo" begins "book" but is no entry, so the test has to match whole words.
  EXPECT_FALSE(EsPalabraDelDiccionario(Contexto(), "boo"));
  EXPECT_FALSE(EsPalabraDelDiccionario(Contexto(), ""));
  EXPECT_TRUE(TieneEntradaDeCategoria(Contexto(), "book", 'H', 255, 0));
  EXPECT_TRUE(TieneEntradaDeCategoria(Contexto(), "book", 'J', 255, 0));
  EXPECT_FALSE(TieneEntradaDeCategoria(Contexto(), "book", 'A', 255, 0));

  // A word with a noun entry can be read as something other than a verb; a
  // verb alone cannot, unless the lookup is skipped.
  EXPECT_TRUE(AdmiteLecturaNoVerbal(Contexto(), "book", nullptr, 0));
  EXPECT_FALSE(AdmiteLecturaNoVerbal(Contexto(), "leave", nullptr, 0));
  // With 1 as the last argument the noun entry no longer helps: the same word that answered true
  // above now answers false.
  EXPECT_FALSE(AdmiteLecturaNoVerbal(Contexto(), "book", nullptr, 1));
}

TEST_F(DictionaryWrappers, HyphenatedVerbStartGivesTheSuffixBack) {
  // An array rather than a literal, so that the call may edit the text in place; after a negative
  // answer it has to read as it did before.
  char palabra[] = "kicking";
  EXPECT_FALSE(EsInicioDeVerboConGuion(Contexto(), palabra));
  EXPECT_STREQ(palabra, "kicking");
  char corta[] = "ed";
  EXPECT_FALSE(EsInicioDeVerboConGuion(Contexto(), corta));
  EXPECT_FALSE(EsInicioDeVerboConGuion(Contexto(), nullptr));
}

// The end of a run lets every memo of the thread go at once: each answers
// its next question afresh, and one that is gone has left the list whole.
TEST_F(DictionaryWrappers, ForgettingEveryMemoOfTheThreadAsksAfresh) {
  int asked = 0;
  // Each run of ask gives the next number, so a result tells whether it was computed now or
  // remembered from before.
  const auto ask = [&asked] { return ++asked; };
  TRecuerdosDeDiccionario<std::string, int> first(16);
  EXPECT_EQ(first.Recordado(Contexto(), "book", ask), 1);
  {
    // This memo dies before the general forgetting below; if it stayed linked, OlvidarTodos would
    // reach a destroyed object.
    TRecuerdosDeDiccionario<std::string, int> gone(16);
    // The answer is 2 although first already holds "book": memos of the same type and thread do
    // not share what they remember.
    EXPECT_EQ(gone.Recordado(Contexto(), "book", ask), 2);
  }
  TRecuerdosDeDiccionario<std::string, int> last(16);
  EXPECT_EQ(last.Recordado(Contexto(), "casa", ask), 3);
  EXPECT_EQ(first.Recordado(Contexto(), "book", ask), 1) << "remembered until forgotten";

  TRecuerdosDelHilo::OlvidarTodos();
  EXPECT_EQ(first.Recordado(Contexto(), "book", ask), 4);
  EXPECT_EQ(last.Recordado(Contexto(), "casa", ask), 5);
  // Forgetting empties a memo without disabling it: the answer 5 computed just above is kept
  // again.
  EXPECT_EQ(last.Recordado(Contexto(), "casa", ask), 5);
}

// No fixture here: the context is null, and callers may still count and end the list they get
// without a check of their own.
TEST(DictionaryWrappersWithoutDictionary, AnswerNothingFound) {
  TDLLList* lista = BuscarPalabraLista(nullptr, 1, "book", 0, 0, 0);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count(), 0);
  TerminarListaDeBusqueda(lista);
  // The first call left the pointer null, so ending the same variable twice must do nothing.
  TerminarListaDeBusqueda(lista);
  uint8_t indicador = 1;
  EXPECT_FALSE(ExistePalabraEnDiccionario(nullptr, "book", 1, 255, indicador, 0));
  EXPECT_FALSE(EsPalabraDelDiccionario(nullptr, "book"));
  EXPECT_FALSE(TieneSustantivoConTraduccionPlural(nullptr, "book"));
}

// The entry over a real dictionary: the tokenizer's dictionary tests run,
// and nothing fails.
TEST_F(DictionaryWrappers, TheEntryTranslatesOverTheFixture) {
  TContextoOracion contexto;
  int32_t resultado = -1;
  uint16_t lf = 0, lt = 0;
  uint8_t vacia = 0;
  TTira fuente, traduccion;
  std::vector<std::string> noTraducidas;
  int32_t n = 0;
  std::vector<TAlineacionDePalabra> alineacion;
  // The closing full stop travels as an argument of its own and is not part of the text.
  TraducirOracion(Contexto(), "The dog runs at 10 km/h, and/or the man reads a book", '.', 1, 0, 1,
                  0, 0, 0, 0, 0, 0, 0, 2, contexto, resultado, lf, lt, vacia, fuente, traduccion,
                  noTraducidas, n, alineacion, nullptr);
  EXPECT_EQ(resultado, kResultadoCorrecto);
  EXPECT_EQ(n, static_cast<int32_t>(alineacion.size()));
  // Split at blanks alone the sentence has twelve pieces, so the bound leaves some room for how
  // the slashes and the comma are divided.
  EXPECT_GT(n, 10);
  EXPECT_STRNE(fuente.Data, "");
}

}  // namespace
}  // namespace parlino
