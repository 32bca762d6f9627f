/*
 * Turns the dictionary entries of a verb group into sense records and checks their category,
 * translation, tense and person. Most tests go through the fixture's helper, which searches the
 * group, copies the search results into the inflection options and lets FlexionarTraduccion fill a
 * list owned by the sentence. Two tests also look words up directly, to control which entries and
 * options the inflection sees. The closing test needs no dictionary and checks a plain predicate
 * on hand-made records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using prueba::Sentido;
using prueba::Texto;

// Opens the dictionary for each test. The assertion in SetUp is fatal, so a test body does not run
// when the dictionary failed to open. The outcome of the latest inflection made through the helper
// stays in agregada_.
class VerbGroupSenses : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  // The senses of the word at `indice` of the sentence: its verb group's
  // entries turned into senses (the list goes to the sentence, which frees
  // it).
  TColeccion* Sentidos(prueba::OracionTokenizada& o, int32_t indice, TOpcionesDeFlexion op = {}) {
    TGrupoVerbal g;
    TDLLList* entradas = BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), indice, g, 0);
    // Read after the search, because the search can join tokens: in "She has gone" the word at
    // index 1 has become "has gone". The local string must outlive the inflection, since the
    // options hold just a pointer to its characters.
    const std::string texto = o.Textos()[static_cast<std::size_t>(indice)];
    op.Texto = texto.c_str();
    op.CodigoModal = g.CodigoModal;
    op.Negado = g.Negado;
    op.Absorbido = g.Absorbido;
    op.NoSeparado = g.NoSeparado;
    op.DatoDeGrupo = g.DatoDeGrupo;
    op.GrupoEnGerundio = g.GrupoEnGerundio;
    auto* lista = new TColeccion(5, 2);
    // From here on the list belongs to the sentence, so the returned pointer is good only while
    // that sentence lives.
    o.AgregarPalabra(lista);
    agregada_ = FlexionarTraduccion(Contexto(), o.Estado(), entradas, lista, op);
    // The entries were a separate list, released here once their senses have been written.
    TerminarListaDeBusqueda(entradas);
    return lista;
  }

  prueba::DiccionarioDePrueba diccionario_;
  bool agregada_ = false;
};

TEST_F(VerbGroupSenses, APastParticipleAlsoReadsAsAnAdjective) {
  prueba::OracionTokenizada o(Contexto(), "painted");
  const TColeccion* s = Sentidos(o, 0);
  ASSERT_TRUE(agregada_);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  EXPECT_EQ(Sentido(s, 0).Letra(), 'K');
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "pintar");
  EXPECT_EQ(Sentido(s, 1).Letra(), 'A');
  EXPECT_EQ(Texto(Sentido(s, 1).Traduccion), "pintado") << "made by the conjugation library";
  EXPECT_EQ(Sentido(s, 1).Tiempo, 20);
  EXPECT_EQ(Sentido(s, 1).Subcategoria, 11);

  TOpcionesDeFlexion comoNombre;
  // With this option the second sense changes from an adjective of subcategory 11 to a noun of
  // subcategory 8. A new sentence is used because the first one already holds its senses.
  comoNombre.ParticipioComoSustantivo = 1;
  prueba::OracionTokenizada n(Contexto(), "painted");
  const TColeccion* sn = Sentidos(n, 0, comoNombre);
  ASSERT_EQ(sn->Count, 2);
  EXPECT_EQ(Sentido(sn, 1).Letra(), 'H');
  EXPECT_EQ(Sentido(sn, 1).Subcategoria, 8);
}

TEST_F(VerbGroupSenses, TheGroupsTenseAndPersonReachTheSense) {
  struct Caso {
    const char* oracion;
    int32_t indice;
    int tiempo;
    int persona;
    int numero;
  };
  // The group gives the tense and person, not the main verb alone: "has gone" yields 10 and 3,
  // "was raining" 2 and 3. A bare "go" comes out in tense 1 and a bare "be" in tense 0, both with
  // person and number 0.
  for (const Caso& c : {Caso{"She has gone", 1, 10, 3, 1}, Caso{"go", 0, 1, 0, 0},
                        Caso{"be", 0, 0, 0, 0}, Caso{"It was raining", 1, 2, 3, 1}}) {
    SCOPED_TRACE(c.oracion);
    prueba::OracionTokenizada o(Contexto(), c.oracion);
    const TColeccion* s = Sentidos(o, c.indice);
    ASSERT_GT(s->Count, 0);
    const TRegAcepcion& r = Sentido(s, 0);
    EXPECT_EQ(r.Letra(), 'K');
    EXPECT_EQ(r.Tiempo, c.tiempo);
    EXPECT_EQ(r.Persona, c.persona);
    EXPECT_EQ(r.Numero, c.numero);
  }
}

TEST_F(VerbGroupSenses, CanReadsAsPoderOnlyWhereTheModalAllowsIt) {
  // The group search reduces "can't" to "can", with a modal code of 101 and the negation set. The
  // helper passes both on, and they reappear as CodigoDeConstruccion and ModoDePersona.
  prueba::OracionTokenizada sola(Contexto(), "I can't");
  const TColeccion* s = Sentidos(sola, 1);
  ASSERT_EQ(s->Count, 1) << prueba::Describir(s);
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "poder");
  EXPECT_EQ(Sentido(s, 0).CodigoDeConstruccion, 101);
  EXPECT_EQ(Sentido(s, 0).ModoDePersona, 1) << "negated";

  prueba::OracionTokenizada lata(Contexto(), "can");
  // This lookup skips the group search, so the options keep their default modal code, and without
  // one "can" must not be read as poder.
  TDLLList* entradas = BuscarConDesconjugacion(Contexto(), "can", 0);
  auto* lista = new TColeccion(5, 2);
  lata.AgregarPalabra(lista);
  TOpcionesDeFlexion op;
  op.Texto = "can";
  FlexionarTraduccion(Contexto(), lata.Estado(), entradas, lista, op);
  TerminarListaDeBusqueda(entradas);
  for (int32_t j = 0; j < lista->Count; ++j) EXPECT_NE(Texto(Sentido(lista, j).Traduccion), "poder");
}

TEST_F(VerbGroupSenses, AnEntryWithoutTranslationHidesOnlyItself) {
  prueba::OracionTokenizada o(Contexto(), "go");
  // A hand-made list puts an entry without a translation between two that have one. Being a local,
  // it is not handed to TerminarListaDeBusqueda.
  TDLLList entradas(0, true, false, false);
  for (const char* palabra : {"go", "will", "see"}) {
    ListaDeBusqueda l(BuscarConDesconjugacion(Contexto(), palabra, 0));
    TRegistroPalabra r;
    // Just the first entry of each word is taken, so the list holds exactly three entries: go,
    // will, see.
    ASSERT_TRUE(l.lista->GetRecord(0, r)) << palabra;
    entradas.Insert(r);
  }
  auto* lista = new TColeccion(5, 2);
  o.AgregarPalabra(lista);
  TOpcionesDeFlexion op;
  op.Texto = "go";
  EXPECT_TRUE(FlexionarTraduccion(Contexto(), o.Estado(), &entradas, lista, op));
  // Three entries give two senses: "will" adds none, and the loop goes on to "see" instead of
  // stopping there.
  ASSERT_EQ(lista->Count, 2) << prueba::Describir(lista);
  EXPECT_EQ(Texto(Sentido(lista, 0).TextoIngles), "go");
  EXPECT_EQ(Texto(Sentido(lista, 1).TextoIngles), "see") << "read past the untranslated \"will\"";
}

TEST_F(VerbGroupSenses, EveryTranslationOfTheVerbIsASenseWithTheGroupsTense) {
  prueba::OracionTokenizada o(Contexto(), "She is here");
  const TColeccion* s = Sentidos(o, 1);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "ser");
  EXPECT_EQ(Texto(Sentido(s, 1).Traduccion), "estar");
  // One entry for "is" supplies both translations, so tense and person must agree between the two
  // senses.
  for (int32_t j = 0; j < 2; ++j) {
    EXPECT_EQ(Sentido(s, j).Letra(), 'K');
    EXPECT_EQ(Sentido(s, j).Subcategoria, 6) << "\"be\" whatever its translation";
    EXPECT_EQ(Sentido(s, j).Tiempo, Sentido(s, 0).Tiempo);
    EXPECT_EQ(Sentido(s, j).Persona, 3);
  }
}

TEST_F(VerbGroupSenses, TellMarksTheSentence) {
  prueba::OracionTokenizada o(Contexto(), "tell");
  // The returned senses are not needed here; the result is the mark left on the sentence state.
  Sentidos(o, 0);
  EXPECT_EQ(o.Estado()->IndicadorTell, 1);
}

// The verbs whose participle reads as an adjective of feeling or saying
// (subcategory 10): by their number byte 3, by name with byte 1, or by name
// alone. Names are whole words, compared in any case.
TEST(VerbsOfFeelingOrSaying, ByNumberByteAndByName) {
  // "Promise" passes with byte 3 and fails with 1. "Regret", "imagine" and "long" pass with 1,
  // while "fear", "see" and "answer" pass by name alone. "Longing", "sees" and "sing" show that a
  // listed name inside or near another word does not count.
  const struct {
    const char* verbo;
    uint8_t numero;
    bool esperado;
  } casos[] = {
      {"promise", 3, true}, {"promise", 1, false}, {"fear", 0, true},    {"FEAR", 2, true},
      {"regret", 1, true},  {"regret", 0, false},  {"regret", 2, false}, {"imagine", 1, true},
      {"see", 0, true},     {"answer", 2, true},   {"long", 1, true},    {"longing", 1, false},
      {"sees", 0, false},   {"sing", 1, false},    {"", 0, false},
  };
  for (const auto& c : casos) {
    TRegistroPalabra r;
    // For a name shorter than the limit strncpy fills the rest with zeros, so the copy is
    // terminated.
    std::strncpy(r.Palabra, c.verbo, sizeof r.Palabra - 1);
    r.NumeroIngles = c.numero;
    EXPECT_EQ(EsVerboDeSentimientoODecir(r), c.esperado) << c.verbo << " " << int{c.numero};
  }
}

}  // namespace
}  // namespace parlino
