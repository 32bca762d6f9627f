/*
 * Checks the search that joins auxiliaries and the verb form after them into one token and returns
 * the verb's entries with the tense and person of the whole group. Each test tokenizes a sentence,
 * calls BuscarGrupoVerbal at the index of the auxiliary and compares the remaining tokens, the
 * entries and the flags in TGrupoVerbal. The search rewrites the sentence it is given, so each
 * call gets a new one. The group tests run over two dictionaries, and those that need entries of
 * the bundled one skip themselves on the other. The last tests cover direct lookup with
 * deconjugation and the joining of source tokens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using Textos = std::vector<std::string>;

// Headword, tense and person of each entry of a list, which is freed.
std::vector<std::string> Entradas(TDLLList* lista) {
  std::vector<std::string> v;
  // A null list yields an empty result. Otherwise each entry becomes text such as "go/3/0":
  // headword go, tense 3, no person.
  for (int32_t k = 0; lista != nullptr && k < lista->Count(); ++k) {
    TRegistroPalabra r;
    lista->GetRecord(k, r);
    v.push_back(std::string(TextoDePalabra(r)) + "/" + std::to_string(r.Flexion[0]) + "/" +
                std::to_string(r.Flexion[1]));
  }
  TerminarListaDeBusqueda(lista);
  return v;
}

// A verb can have several entries with the same headword, tense and person. The set drops the
// repeats and the order, so the cases need not list them.
std::set<std::string> SinRepetir(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// Over the fixture dictionary (false) and the bundled one (true).
class VerbGroups : public ::testing::TestWithParam<bool> {
 protected:
  VerbGroups()
      : diccionario_(prueba::DiccionarioDePrueba::Carpeta(GetParam())) {}
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  prueba::DiccionarioDePrueba diccionario_;
};

// The index counts the tokens as they were before the call. A field left out of grupo is expected
// to hold its cleared value.
struct CasoDeGrupo {
  const char* oracion;
  int32_t indice;
  Textos fichas;                        // working tokens after the call
  std::set<std::string> entradas;       // headword/tense/person
  TGrupoVerbal grupo;
};

TEST_P(VerbGroups, AuxiliariesAndTheirVerbFormBecomeOneGroup) {
  // A form of "do" disappears: "didn't go" becomes the token "go", and its past and negation
  // survive as tense 3 and Negado. Forms of "have", "be", "will" and the modals stay in the token
  // text, as in "will have finished". An adverb in between is moved behind the group, so "has
  // already gone" becomes "has gone" followed by "already". The person comes from the auxiliary,
  // which is how "does not know" gives know/1/3.
  const CasoDeGrupo casos[] = {
      {"I didn't go", 1, {"I", "go"}, {"go/3/0"}, {.Negado = 1, .Absorbido = 1}},
      {"She has already gone",
       1,
       {"She", "has gone", "already"},
       {"go/10/3"},
       {.Absorbido = 1, .CodigoModal = 50}},
      {"They will have finished", 1, {"They", "will have finished"}, {"finish/13/0"}, {}},
      {"They would have gone", 1, {"They", "would have gone"}, {"go/14/0"}, {}},
      // After a modal, "have" is its present: a finite perfect the modal's code goes with.
      {"He must have gone", 1, {"He", "must have gone"}, {"go/10/0"}, {.Absorbido = 1, .CodigoModal = 22}},
      {"He could have gone", 1, {"He", "could have gone"}, {"go/3/0"}, {.Absorbido = 1, .CodigoModal = 25}},
      // An adverb before "have" stays after the group, as inside a have-group.
      {"He must already have gone",
       1,
       {"He", "must have gone", "already"},
       {"go/10/0"},
       {.Absorbido = 1, .CodigoModal = 22}},
      // The perfect gerund carries the have-group's code, which makes it "habiendo" + participle.
      {"Having eaten", 0, {"Having eaten"}, {"eat/21/0"}, {.CodigoModal = 50, .GrupoEnGerundio = 1}},
      {"He is reading", 1, {"He", "is reading"}, {"read/1/3"}, {.Absorbido = 1, .GrupoEnGerundio = 1}},
      {"It was raining", 1, {"It", "was raining"}, {"rain/2/3"}, {.Absorbido = 1, .GrupoEnGerundio = 1}},
      {"She had gone", 1, {"She", "had gone"}, {"go/11/0"}, {}},
      {"I'd gone", 1, {"I", "'d gone"}, {"go/11/0"}, {}},
      {"They will go", 1, {"They", "will go"}, {"go/4/0"}, {}},
      {"He does not know", 1, {"He", "know"}, {"know/1/3"}, {.Negado = 1, .Absorbido = 1}},
      {"Let's go", 0, {"Let", "us", "go"}, {"let/0/0", "let/3/0", "let/20/0"}, {.Absorbido = 1}},
      {"She has a dog", 1, {"She", "has", "a", "dog"}, {"have/1/3"}, {.DatoDeGrupo = 1}},
  };
  for (const CasoDeGrupo& c : casos) {
    SCOPED_TRACE(c.oracion);
    prueba::OracionTokenizada o(Contexto(), c.oracion);
    TGrupoVerbal g;
    g.CodigoModal = 77;  // every output starts cleared
    // The list is turned into text at once because the helper also frees it; the sentence is
    // compared afterwards, in its rewritten state.
    const std::vector<std::string> entradas =
        Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), c.indice, g, 0));
    EXPECT_EQ(o.Textos(), c.fichas);
    EXPECT_EQ(o.TextosFuente().size(), c.fichas.size()) << "the lists stay parallel";
    EXPECT_EQ(SinRepetir(entradas), c.entradas);
    EXPECT_EQ(g.Negado, c.grupo.Negado);
    EXPECT_EQ(g.Absorbido, c.grupo.Absorbido);
    EXPECT_EQ(g.CodigoModal, c.grupo.CodigoModal);
    EXPECT_EQ(g.DatoDeGrupo, c.grupo.DatoDeGrupo);
    EXPECT_EQ(g.GrupoEnGerundio, c.grupo.GrupoEnGerundio);
  }
}

// "The book is interesting": an -ing form with an adjective entry of its own, of a verb that
// wants an object, with no object after it, forms no progressive; with an object after it, or
// of a verb that takes none, it does.
TEST_P(VerbGroups, AnIngAdjectiveWithNothingToTakeFormsNoProgressive) {
  if (!GetParam()) GTEST_SKIP() << "the fixture dictionary has no -ing adjectives";
  // The same word goes both ways: "was boring" stays two tokens with the flag at 0, while "is
  // boring him" becomes one with the flag at 1. "Is eating" joins even with nothing after it.
  const struct {
    const char* oracion;
    int32_t be;
    Textos fichas;
    uint8_t progresivo;
  } casos[] = {
      {"The book is interesting", 2, {"The", "book", "is", "interesting"}, 0},
      {"The film was boring", 2, {"The", "film", "was", "boring"}, 0},
      {"She is boring him", 1, {"She", "is boring", "him"}, 1},
      {"The film is boring the children", 2, {"The", "film", "is boring", "the", "children"}, 1},
      {"She is eating", 1, {"She", "is eating"}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oracion);
    prueba::OracionTokenizada o(Contexto(), c.oracion);
    TGrupoVerbal g;
    // The call is made for its effect on the sentence and on the flags; the helper serves here to
    // free the entries.
    Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), c.be, g, 0));
    EXPECT_EQ(o.Textos(), c.fichas);
    EXPECT_EQ(g.GrupoEnGerundio, c.progresivo);
  }
}

// "have got" is its own verb (possession), not a perfect of "get".
TEST_P(VerbGroups, HaveGotTakesItsOwnEntryInTheAuxiliarysTense) {
  if (!GetParam()) GTEST_SKIP() << "the fixture dictionary has no \"have got\"";
  // "Has got" carries the tense of "has" itself (1, person 3) and "had got" that of "had" (2),
  // whereas the true perfect "has gone" gets 10. In "'s not got" the "not" is taken out and
  // becomes Negado. Before "gone", "book" or "not what" the "'s" is left alone: no entries come
  // back and the tokens do not change.
  const CasoDeGrupo casos[] = {
      {"He has got a car", 1, {"He", "has got", "a", "car"}, {"have got/1/3"}, {}},
      {"He had got a car", 1, {"He", "had got", "a", "car"}, {"have got/2/0"}, {}},
      {"He has gone", 1, {"He", "has gone"}, {"go/10/3"}, {}},
      // The contracted "'s" is "has" only before such a participle; otherwise it is left to
      // the clause rules (is, has or a possessive).
      {"He's got a car", 1, {"He", "'s got", "a", "car"}, {"have got/1/3"}, {}},
      {"He's not got a car", 1, {"He", "'s got", "a", "car"}, {"have got/1/3"}, {.Negado = 1}},
      {"He's gone", 1, {"He", "'s", "gone"}, {}, {}},
      {"John's book", 1, {"John", "'s", "book"}, {}, {}},
      {"That's not what I meant", 1, {"That", "'s", "not", "what", "I", "meant"}, {}, {}},
  };
  for (const CasoDeGrupo& c : casos) {
    SCOPED_TRACE(c.oracion);
    prueba::OracionTokenizada o(Contexto(), c.oracion);
    TGrupoVerbal g;
    const std::vector<std::string> entradas =
        Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), c.indice, g, 0));
    EXPECT_EQ(o.Textos(), c.fichas);
    EXPECT_EQ(SinRepetir(entradas), c.entradas);
    // The rows state no other flag than this one, so the remaining outputs are not compared.
    EXPECT_EQ(g.Negado, c.grupo.Negado);
  }
}

TEST_P(VerbGroups, TheSourceTokenCoversTheWholeGroup) {
  prueba::OracionTokenizada o(Contexto(), "I didn't go home");
  TGrupoVerbal g;
  Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), 1, g, 0));
  // The pairs are first and last character, counted from 0 and both included: "didn't" starts at 2
  // and "go" ends at 10.
  EXPECT_EQ(o.Extension(1), (std::pair<int32_t, int32_t>{2, 10})) << "didn't go";
  EXPECT_EQ(o.Extension(2), (std::pair<int32_t, int32_t>{12, 15})) << "home keeps its place";

  prueba::OracionTokenizada ya(Contexto(), "She has already gone");
  Entradas(BuscarGrupoVerbal(Contexto(), ya.Estado(), ya.Fichas(), 1, g, 0));
  // The source span runs from "has" at 4 to the end of "gone" at 19 and so includes "already",
  // although the working tokens place the adverb behind the group.
  EXPECT_EQ(ya.Extension(1), (std::pair<int32_t, int32_t>{4, 19}));
}

TEST_P(VerbGroups, AModalWithoutAVerbKeepsItsOwnEntries) {
  prueba::OracionTokenizada o(Contexto(), "I can't", '.');
  TGrupoVerbal g;
  // The contraction is split even without a verb to join: the token becomes "can", and the
  // negation remains as a flag.
  const std::vector<std::string> entradas =
      Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), 1, g, 0));
  EXPECT_EQ(o.Textos(), (Textos{"I", "can"}));
  EXPECT_EQ(g.CodigoModal, 101);
  EXPECT_EQ(g.Negado, 1);
  EXPECT_EQ(g.Absorbido, 1) << "absorbed by the contraction";
  // Fatal on purpose, since front() on an empty vector is undefined. The order counts here: the
  // entry in tense 0 must come first.
  ASSERT_FALSE(entradas.empty());
  EXPECT_EQ(entradas.front(), "can/0/0");

  prueba::OracionTokenizada sin(Contexto(), "I can", '.');
  // The same variable receives the new outputs; Absorbido goes back from 1 to 0 because each
  // search clears it first.
  const std::vector<std::string> todas =
      Entradas(BuscarGrupoVerbal(Contexto(), sin.Estado(), sin.Fichas(), 1, g, 0));
  EXPECT_EQ(g.CodigoModal, 101);
  EXPECT_EQ(g.Absorbido, 0) << "can and may stay readable on their own";
  EXPECT_EQ(todas.size(), entradas.size() + 1) << "only \"can't\" alone loses its second entry";
}

// The "not" leaves the token text, giving "must go", and the verb is returned in tense 0. The
// modal code is 2 here, while the perfect "must have gone" has 22.
TEST_P(VerbGroups, AModalWithAVerbTakesTheVerbsBaseForm) {
  prueba::OracionTokenizada o(Contexto(), "You must not go");
  TGrupoVerbal g;
  const std::vector<std::string> entradas =
      Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), 1, g, 0));
  EXPECT_EQ(o.Textos(), (Textos{"You", "must go"}));
  EXPECT_EQ(SinRepetir(entradas), (std::set<std::string>{"go/0/0"}));
  EXPECT_EQ(g.CodigoModal, 2);
  EXPECT_EQ(g.Negado, 1);
  EXPECT_EQ(g.Absorbido, 1);
}

TEST_P(VerbGroups, RedIsNeverAnAuxiliary) {
  prueba::OracionTokenizada o(Contexto(), "red gone");
  TGrupoVerbal g;
  EXPECT_TRUE(Entradas(BuscarGrupoVerbal(Contexto(), o.Estado(), o.Fichas(), 0, g, 0)).empty());
  EXPECT_EQ(o.Textos(), (Textos{"red", "gone"}));
  // Here "red" stands where a participle would follow "has". It must not be joined, or "has red"
  // would be taken for a perfect and the noun would lose its adjective.
  prueba::OracionTokenizada has(Contexto(), "She has red hair");
  Entradas(BuscarGrupoVerbal(Contexto(), has.Estado(), has.Fichas(), 1, g, 0));
  EXPECT_EQ(has.Textos(), (Textos{"She", "has", "red", "hair"})) << "nor a participle";
}

// The generator names the two runs; gtest requires such names to be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Dictionaries, VerbGroups, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Bundled" : "Fixture"; });

class Deconjugation : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  prueba::DiccionarioDePrueba diccionario_;
};

TEST_F(Deconjugation, LongTextsWithBlanksAreNotDeconjugated) {
  TArchivosDiccionario* c = diccionario_.Contexto();
  // The capital does not matter: "Went" is still traced back to go in tense 3.
  EXPECT_EQ(SinRepetir(Entradas(BuscarConDesconjugacion(c, "Went", 0))).count("go/3/0"), 1u);
  EXPECT_EQ(SinRepetir(Entradas(BuscarConDesconjugacion(c, "went ", 0))).count("go/3/0"), 1u)
      << "a trailing blank is no obstacle";
  // A blank inside a text of 60 characters. It begins with a real verb form, so an empty result
  // shows that the text was not cut at the blank and looked up in part.
  const std::string largo = "went " + std::string(55, 'x');
  EXPECT_TRUE(Entradas(BuscarConDesconjugacion(c, largo.c_str(), 0)).empty());
  // The remaining inputs also give an empty list: a single letter, a word of 100 letters and a
  // null pointer.
  EXPECT_TRUE(Entradas(BuscarConDesconjugacion(c, "x", 0)).empty());
  EXPECT_TRUE(Entradas(BuscarConDesconjugacion(c, std::string(100, 'a').c_str(), 0)).empty());
  EXPECT_TRUE(Entradas(BuscarConDesconjugacion(c, nullptr, 0)).empty());
}

TEST_F(Deconjugation, JoiningSourceTokensShortensTheSpansThatReachedThem) {
  prueba::OracionTokenizada o(diccionario_.Contexto(), "in spite of it");
  auto* lista = new TColeccion(5, 2);
  TRegAcepcion largo;
  // The sense belongs to the first word and covers two more, so it reaches words 0 to 2. The
  // pointer to it is kept to read the record again after each join.
  largo.PalabrasExtra = 2;  // "in spite of"
  auto* a = new TAcepcion();
  a->Escribir(largo);
  lista->Agregar(a);
  o.AgregarPalabra(lista);
  // Joins words 1 and 2, both inside the span. The phrase now takes up two tokens instead of
  // three, so the extra words drop from 2 to 1 while the same text stays covered.
  UnirFichaFuente(o.Estado(), 1, 2);
  EXPECT_EQ(o.TextosFuente(), (Textos{"in", "spite of", "it"}));
  EXPECT_EQ(o.Extension(1), (std::pair<int32_t, int32_t>{3, 10}));
  EXPECT_EQ(a->Registro().PalabrasExtra, 1);
  // This time "spite of" is joined with "it". The span ends at word 1, before the token that is
  // absorbed, so its length must not change.
  UnirFichaFuente(o.Estado(), 1, 2);
  EXPECT_EQ(a->Registro().PalabrasExtra, 1) << "a span that ends before the joined token stays";
}

}  // namespace
}  // namespace parlino
