/*
 * Checks the rules that put an English clause into Spanish order and make its words agree:
 * coordinated modifiers, noun groups, degree words, quantity groups and possessives. A typical
 * case builds a sentence with Clausula, whose last argument is the clause kind, runs one rule on
 * the state behind e(), and reads the result by target place through T, OrigenDe or Texto. Changes
 * to a level, such as a new InicioDeClausula or a SegundaClausula call, come after Clausula and
 * before the rule. A test with several sentences calls Nueva before the next one, because they
 * share the fixture's state. The CardinalDe test needs no clause and works on a sentence of its
 * own.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/CoordinatedModifiers.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeArticleOrder.h"
#include "qtxpro/engine/english_spanish/word_order/NounGroupRule.h"
#include "qtxpro/engine/english_spanish/word_order/PossessiveOrder.h"
#include "qtxpro/engine/english_spanish/word_order/QuantityGroup.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "testing/engine/TargetOrderFixture.h"

namespace parlino {
namespace {

using prueba::Pal;

class ReglasDeClausula : public prueba::OrdenDestino {
 protected:
  // Passed as the last argument to the rules that take it. Googletest builds a new fixture for
  // each TEST_F, so it starts at 1 in every test, but no test sets it again between two sentences.
  uint8_t primera_ = 1;
};

TEST_F(ReglasDeClausula, EarlierMembersAgreeWithTheSharedNoun) {
  // After the translation come subcategory, gender and number. Apples has gender 2 and number 2,
  // feminine plural, and the other words have to take that over: "el" becomes "las" and "rojo"
  // becomes "rojas".
  Clausula({{"the", 'I', "el"},
            {"red", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"the", 'I', "el"},
            {"green", 'A', "verde", 1},
            {"apples", 'H', "manzana", 0, 2, 2}},
           21);
  ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
  EXPECT_EQ(T(0), "las");
  EXPECT_EQ(T(1), "rojas");
  EXPECT_EQ(T(3), "las");
  // Green and apples change places, so source word 5 is read at place 4 and "verdes" at place 5.
  // The first member has no noun of its own and keeps its order.
  EXPECT_EQ(T(4), "manzanas") << "the last member is placed";
  EXPECT_EQ(T(5), "verdes");
  EXPECT_EQ(e()->MarcasDeDestino1[1], 0) << "an article stands before it";
}

// "his red and green cars": a pronoun right before the clause that is still
// open and can be read as an adjective belongs to the first member, so the
// adjective after it asks for no article.
TEST_F(ReglasDeClausula, AnOpenPronounBeforeTheClauseJoinsTheFirstMember) {
  for (const bool abierta : {true, false}) {
    SCOPED_TRACE(abierta);
    Nueva();
    // The word has a pronoun sense and an adjective sense. Confirmar picks the pronoun sense in
    // both runs, so the letter passed here is the only difference between them.
    const int32_t su = o_->Palabra("his",
                                   {{.Letra = 'F', .Traduccion = "su", .Subcategoria = 3},
                                    {.Letra = 'A', .Traduccion = "su", .Subcategoria = 4}},
                                   abierta ? kLetraAbierta : 'F');
    o_->Confirmar(su, 'F', 0);
    Oracion({{"red", 'A', "rojo", 1},
             {"and", 'B', "y", 1},
             {"green", 'A', "verde", 1},
             {"cars", 'H', "coche", 0, 1, 2}},
            -1);
    o_->AbrirNivel(1, 21);
    CopiarOrden();
    e()->NivelesDeClausula[1].FinDeClausula = kFinDeClausulaAbierta;
    ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
    // Place 1 is "red", the first word after "his". With the pronoun open, "his" serves as the
    // determiner and the mark stays 0; with the pronoun fixed as 'F' the adjective has none and
    // asks for an article.
    EXPECT_EQ(e()->MarcasDeDestino1[1], abierta ? 0 : 1);
  }
}

TEST_F(ReglasDeClausula, AnEarlierNounAsksForDeAndItsArticle) {
  Clausula({{"the", 'I', "el"},
            {"car", 'H', "coche", 0, 1, 1, true},
            {"and", 'B', "y", 1},
            {"bus", 'H', "autobus", 0, 1, 1, true},
            {"drivers", 'H', "conductor", 0, 1, 2}},
           21);
  ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
  // Car is singular and drivers is plural, so "los" shows that the article agrees with the shared
  // noun and not with the noun right after it.
  EXPECT_EQ(T(0), "los");
  EXPECT_EQ(e()->MarcasDeDestino4[1], 1) << "the noun asks for de";
  EXPECT_EQ(e()->MarcasDeDestino1[1], 0) << "after its article no article is asked for";

  Nueva();
  // With no article in the sentence, the earlier noun at place 0 has to ask for both "de" and an
  // article. Its own number is 1, so the 2 expected in MarcasDeDestino2 can only come from
  // drivers.
  Clausula({{"car", 'H', "coche", 0, 1, 1, true},
            {"and", 'B', "y", 1},
            {"drivers", 'H', "conductor", 0, 1, 2}},
           21);
  ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
  EXPECT_EQ(e()->MarcasDeDestino4[0], 1);
  EXPECT_EQ(e()->MarcasDeDestino1[0], 1);
  EXPECT_EQ(e()->MarcasDeDestino2[0], 2) << "the article takes the shared noun's number";
}

TEST_F(ReglasDeClausula, CoordinationNotEndingInANounIsLeftAlone) {
  Clausula({{"the", 'I', "el"},
            {"apples", 'H', "manzana", 0, 2, 2},
            {"red", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"green", 'A', "verde", 1}},
           21);
  ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
  // Apples stands inside the clause but is not its last word. Had the rule taken it as the shared
  // noun, "el" would read "las" and "rojo" would read "rojas".
  EXPECT_EQ(T(0), "el");
  EXPECT_EQ(T(2), "rojo");

  // No conjunction above the clause start.
  Nueva();
  // The clause does end in a noun this time, so the missing conjunction alone has to stop the
  // rule.
  Clausula({{"the", 'I', "el"}, {"apples", 'H', "manzana", 0, 2, 2}}, 21);
  ConcordarCoordinacionConUltimoNombre(dic_.Contexto(), e(), 1, 0, primera_);
  EXPECT_EQ(T(0), "el");
}

TEST_F(ReglasDeClausula, NounGroupPutsTheHeadFirst) {
  Clausula({{"the", 'I', "el"}, {"dog", 'H', "perro", 0, 1, 1, true}, {"food", 'H', "comida", 0, 2}},
           20);
  // The clause now starts at "dog", which leaves the article outside it at place 0. The rule still
  // has to reach back to it, since "el" must become "la" to agree with "comida".
  e()->NivelesDeClausula[1].InicioDeClausula = 1;
  OrdenarGrupoNominalDeClausula(dic_.Contexto(), e(), 1);
  EXPECT_EQ(Texto(), "La comida del perro");

  // The walk stops at the article: what stands before it is not touched.
  Nueva();
  Clausula({{"all", 'A', "todo", 2},
            {"the", 'I', "el"},
            {"dog", 'H', "perro", 0, 1, 1, true},
            {"food", 'H', "comida", 0, 2, 2}},
           20);
  OrdenarGrupoNominalDeClausula(dic_.Contexto(), e(), 1);
  // The head is feminine plural, so this word would read "todas" if agreement went past the
  // article.
  EXPECT_EQ(T(0), "todo");
  EXPECT_EQ(T(1), "las");
  EXPECT_EQ(T(2), "comidas");
}

// The head's order mark asks for an article and its order reference for a
// determiner; the group sets both on the place before the head.
TEST_F(ReglasDeClausula, NounGroupTakesBothTheArticleAndTheDeterminerOfItsHead) {
  Clausula({{"garden", 'H', "jard\xc3\xadn", 0, 1, 1, true},
            {"chairs", 'H', "silla", 0, 2, 2, false, [](TRegAcepcion& r) {
               // The two settings end up in different target arrays: the 1 is expected in
               // MarcasDeDestino1 and the 0 in ValorDeDestino, both at place 0, so neither request
               // may replace the other.
               r.MarcaDeOrden = 1;
               r.ReferenciaDeOrden = 0;
             }}},
           20);
  OrdenarGrupoNominalDeClausula(dic_.Contexto(), e(), 1);
  EXPECT_EQ(T(0), "sillas");
  EXPECT_EQ(e()->MarcasDeDestino1[0], 1) << "article request";
  EXPECT_EQ(e()->ValorDeDestino[0], 0) << "determiner source";
  // Garden has gender 1 and number 1 while chairs has 2 and 2. A 2 in both marks therefore shows
  // that they describe the head, although garden came first in English.
  EXPECT_EQ(e()->MarcasDeDestino2[0], 2);
  EXPECT_EQ(e()->MarcasDeDestino3[0], 2);
}

TEST_F(ReglasDeClausula, NounGroupKeepsEachCoordinatedNounWithItsAdjective) {
  Clausula({{"red", 'A', "rojo", 1},
            {"houses", 'H', "casa", 0, 2, 2, true},
            {"and", 'B', "y", 1},
            {"blue", 'A', "azul", 1},
            {"trucks", 'H', "cami\xc3\xb3n", 0, 1, 2}},
           20);
  OrdenarGrupoNominalDeClausula(dic_.Contexto(), e(), 1);
  // Trucks moves from place 4 to place 0 and the first member follows it, with its noun ahead of
  // its adjective. The places read "camiones", "casas", "rojas", "y", "azules".
  EXPECT_EQ(T(0), "camiones");
  EXPECT_EQ(T(1), "casas");
  EXPECT_EQ(T(2), "rojas") << "agrees with its own noun";
  // "Azules" is the same in both genders, so this line checks the plural only.
  EXPECT_EQ(T(4), "azules");
  EXPECT_EQ(e()->Salidas[1].Marca, 1) << "de before the modifying noun";
}

TEST_F(ReglasDeClausula, DegreeWordFollowsTheArticle) {
  struct Caso {
    const char* grado;
    const char* traduccion;
    const char* esperado;
  };
  // Both words must come out as "tan". For "how" the sense says "cómo", so the rule has to replace
  // the translation as well as move the word.
  const Caso casos[] = {{"so", "tan", "Una casa tan grande"}, {"how", "c\xc3\xb3mo", "Una casa tan grande"}};
  for (const Caso& c : casos) {
    Nueva();
    Clausula({{c.grado, 'C', c.traduccion, 8},
              {"big", 'A', "grande", 1},
              {"a", 'I', "un"},
              {"house", 'H', "casa", 0, 2}},
             6);
    AdelantarArticuloDeGrado(dic_.Contexto(), e(), 1, 0, primera_);
    EXPECT_EQ(Texto(), c.esperado) << c.grado;
  }
  // Without an article the clause is only placed.
  Nueva();
  // The noun still goes first and the adjective still agrees: "big" reads "grandes" after "casas",
  // and "tan" stays in front of it.
  Clausula({{"so", 'C', "tan", 8}, {"big", 'A', "grande", 1}, {"houses", 'H', "casa", 0, 2, 2}}, 6);
  AdelantarArticuloDeGrado(dic_.Contexto(), e(), 1, 0, primera_);
  EXPECT_EQ(Texto(), "Casas tan grandes");
}

TEST_F(ReglasDeClausula, QuantityGroupComesFirstWithDe) {
  Clausula({{"two", 'A', "dos", 8},
            {"kilo", 'H', "kilo", 0, 1, 1, true},
            {"rice", 'H', "arroz"},
            {"bags", 'H', "bolsa", 0, 2, 2}},
           1);
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
  // The sources are placed in the order 2, 0, 1, 3: rice goes first, then the quantity, with bags
  // last. "Kilo" and "bolsa" keep their base forms here, so the string checks order and the added
  // "de".
  EXPECT_EQ(Texto(), "Arroz de dos kilo bolsa");
}

TEST_F(ReglasDeClausula, QuantityGroupShortTakesMuy) {
  Clausula({{"a", 'I', "un"}, {"time", 'H', "vez", 0, 2, 1, true}, {"short", 'A', "corto", 1}}, 1);
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
  // The two sentences differ only in their adjective: "corto" is joined with "muy" and "largo"
  // with "de".
  EXPECT_EQ(Texto(), "Un vez muy corto");
  Nueva();
  Clausula({{"a", 'I', "un"}, {"time", 'H', "vez", 0, 2, 1, true}, {"long", 'A', "largo", 1}}, 1);
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
  EXPECT_EQ(Texto(), "Un vez de largo");
}

TEST_F(ReglasDeClausula, QuantityGroupWithAdverbAndMode) {
  Clausula({{"almost", 'C', "casi"},
            {"two", 'A', "dos", 8},
            {"kilo", 'H', "kilo", 0, 1, 1, true},
            {"rice", 'H', "arroz"},
            {"bags", 'H', "bolsa", 0, 2, 2}},
           1);
  // The start moves past "almost", so the adverb is outside the clause when the rule runs. The
  // rule must reach back for it, or "de" would land between "casi" and "dos".
  e()->NivelesDeClausula[1].InicioDeClausula = 1;
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
  EXPECT_EQ(Texto(), "Arroz de casi dos kilo bolsa") << "the adverb belongs to the quantity";
  // Mode 1 ends the group before the blank "'s": nothing after it moves.
  for (int32_t modo : {0, 1}) {
    Nueva();
    Clausula({{"two", 'A', "dos", 8},
              {"kilos", 'H', "kilo", 0, 1, 2, true},
              {"of", 'G', "de"},
              {"'s", ' ', ""},
              {"rice", 'H', "arroz"}},
             1);
    OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, modo);
    // In mode 0 the word that ends up first is word 3, the blank "'s". In mode 1 word 0, "two",
    // keeps its place.
    EXPECT_EQ(OrigenDe(e(), 0), modo == 0 ? 3 : 0) << modo;
  }
}

TEST_F(ReglasDeClausula, QuantityGroupHeadGoesBeforeTheNounsThatModifyIt) {
  // "two kilos of town market X": a common head goes first and the nouns
  // before it follow, each with "de"; a proper-name head stays behind them
  // and only the noun nearest to it moves in front.
  struct Caso {
    uint8_t subcategoriaDelNucleo;
    std::array<int32_t, 3> origenes;
  };
  // Read as words, 5, 4, 3 is "feria", "mercado", "pueblo", and 4, 3, 5 is "mercado", "pueblo",
  // "feria". Both fill the first three places with words 3 to 5, so the quantity has moved behind
  // them.
  for (const Caso& caso : {Caso{0, {5, 4, 3}}, Caso{4, {4, 3, 5}}}) {
    Nueva();
    Clausula({{"two", 'A', "dos", 8},
              {"kilos", 'H', "kilo", 0, 1, 2, true},
              {"of", 'G', "de"},
              {"town", 'H', "pueblo", 0, 1, 1, true},
              {"market", 'H', "mercado", 0, 1, 1, true},
              {"fair", 'H', "feria", caso.subcategoriaDelNucleo, 2, 1}},
             1);
    OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
    for (int32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(OrigenDe(e(), k), caso.origenes[k]) << int(caso.subcategoriaDelNucleo) << " at " << k;
    }
  }
}

// The trim edits the translation stored in the sense, which is why the result is read back from
// Sentido. It needs letter 'A', subcategory 8 and a final "de" as a separate word after other
// text, in either case.
TEST(CardinalDe, OnlyACardinalLosesItsTrailingDe) {
  struct Caso {
    char letra;
    uint8_t sub;
    const char* traduccion;
    const char* esperado;
  };
  // The first two entries are trimmed. Each of the others breaks one condition: the subcategory,
  // the letter, a translation that is nothing but "de", and an ending that only begins with "de".
  const Caso casos[] = {{'A', 8, "millones de", "millones"}, {'A', 8, "MILLONES DE", "MILLONES"},
                        {'A', 1, "millones de", "millones de"}, {'H', 8, "millones de", "millones de"},
                        {'A', 8, "de", "de"}, {'A', 8, "millones del", "millones del"}};
  for (const Caso& c : casos) {
    prueba::OracionDePrueba o;
    o.Palabra("million", {{.Letra = c.letra, .Traduccion = c.traduccion, .Subcategoria = c.sub}});
    o.Confirmar(0, c.letra, 0);
    QuitarDeDeCardinal(o.Estado(), 0, 0);
    EXPECT_STREQ(TextoDe(o.Sentido(0, 0).Traduccion), c.esperado) << c.traduccion << " " << c.letra;
  }
  // The sentence has no words, so index 5 is out of range. There is no expectation to check; the
  // case passes when the call returns normally.
  prueba::OracionDePrueba vacia;
  QuitarDeDeCardinal(vacia.Estado(), 5, 0);  // no such word: nothing happens
}

TEST_F(ReglasDeClausula, PossessedNounComesFirst) {
  struct Caso {
    // An initializer_list does not own its elements. They live as long as casos because the array
    // is brace-initialized in place, so a Caso must be used by reference and not copied out to
    // outlive it.
    std::initializer_list<Pal> palabras;
    const char* esperado;
  };
  // The possessive word has a blank letter and an empty translation, so its English text is what
  // tells it apart from another blank word.
  auto blanco = [](TRegAcepcion& r) { r.TextoIngles.AssignPChar("'s"); };
  const Caso casos[] = {
      {{{"John", 'H', "John", 5, 1, 1, true}, {"'s", ' ', "", 0, 1, 1, false, blanco}, {"car", 'H', "coche"}},
       "Coche de John"},
      {{{"the", 'I', "el"}, {"John", 'H', "John", 5, 1, 1, true}, {"'s", ' ', "", 0, 1, 1, false, blanco},
        {"car", 'H', "coche"}},
       "Coche de John"},  // the article before the possessor is dropped
      {{{"John", 'H', "John", 5, 1, 1, true}, {"'s", ' ', "", 0, 1, 1, false, blanco},
        {"and", 'B', "y", 1}, {"Mary", 'H', "Mary", 5, 2, 1, true}, {"'s", ' ', "", 0, 1, 1, false, blanco},
        {"car", 'H', "coche"}},
       "Coche de John y Mary"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula(c.palabras, 23);
    OrdenarPosesivo(dic_.Contexto(), e(), 1, 0, primera_);
    // With two possessors the noun is still placed once, at the front, and a single "de" covers
    // both: "Coche de John y Mary".
    EXPECT_EQ(Texto(), c.esperado);
  }
}

// Two proper names: the possessed name moves before the last possessor's
// "'s", the two swap their word-order marks, and "de" goes before the
// possessor; nothing moves behind the run.
TEST_F(ReglasDeClausula, PossessiveBetweenTwoProperNames) {
  auto blanco = [](TRegAcepcion& r) { r.TextoIngles.AssignPChar("'s"); };
  // Returns a setter, so that a name can carry its own order mark. The marks 4 for Mary and 7 for
  // Peter differ on purpose, since a swap of equal values could not be seen.
  auto propio = [](uint8_t orden = 255) {
    return [orden](TRegAcepcion& r) {
      r.NombrePropio = 1;
      r.MarcaDeOrden = orden;
    };
  };
  Clausula({{"John", 'H', "John", 5, 1, 1, true, propio()},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"and", 'B', "y", 1},
            {"Mary", 'H', "Mary", 5, 2, 1, true, propio(4)},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"Peter", 'H', "Peter", 5, 1, 1, false, propio(7)}},
           23);
  OrdenarPosesivo(dic_.Contexto(), e(), 1, 0, primera_);
  // Peter goes from place 5 to 3 and Mary from 3 to 5, with the blank "'s" still between them at
  // 4. John, at place 0, is outside the exchange.
  EXPECT_EQ(T(3), "Peter");
  EXPECT_EQ(T(5), "Mary");
  EXPECT_EQ(T(4), "");
  EXPECT_EQ(e()->Salidas[5].Marca, 1) << "de before the possessor";
  EXPECT_EQ(e()->Salidas[3].Marca, 0);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e(), 3), 7);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e(), 5), 4);

  // A possessed noun that is no proper name takes the common path.
  Nueva();
  Clausula({{"John", 'H', "John", 5, 1, 1, true, propio()},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"and", 'B', "y", 1},
            {"Mary", 'H', "Mary", 5, 2, 1, true, propio()},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"car", 'H', "coche"}},
           23);
  OrdenarPosesivo(dic_.Contexto(), e(), 1, 0, primera_);
  // On this path the possessed noun goes to the very front and the words before it shift right by
  // one: John from 0 to 1, Mary from 3 to 4.
  EXPECT_EQ(T(0), "coche");
  EXPECT_EQ(T(1), "John");
  EXPECT_EQ(T(4), "Mary");
}

TEST_F(ReglasDeClausula, PossessiveTakesInOfAndAgreesAll) {
  auto blanco = [](TRegAcepcion& r) { r.TextoIngles.AssignPChar("'s"); };
  Clausula({{"John", 'H', "John", 5, 1, 1, true},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"car", 'H', "coche"},
            {"of", 'G', "de"},
            {"Paris", 'H', "Par\xc3\xads", 5}},
           23);
  SegundaClausula(3, 0, 4);
  OrdenarPosesivo(dic_.Contexto(), e(), 1, 0, primera_);
  // The "of" phrase belongs to the car, so it is placed before the possessor; the other way round,
  // "de París" would describe John.
  EXPECT_EQ(Texto(), "Coche de Par\xc3\xads de John");
  // An end of 2 lies before the second clause's start at word 3, so that level is left with no
  // words once the possessive has taken them.
  EXPECT_EQ(e()->NivelesDeClausula[2].FinDeClausula, 2) << "the next clause is taken in";

  // "all John's books" (kind 25, after the quantity rule).
  Nueva();
  Clausula({{"all", 'A', "todo", 2},
            {"John", 'H', "John", 5, 1, 1, true},
            {"'s", ' ', "", 0, 1, 1, false, blanco},
            {"books", 'H', "libro", 0, 1, 2}},
           25);
  OrdenarPosesivoConCantidad(dic_.Contexto(), e(), 1, 0, primera_);
  EXPECT_EQ(Texto(), "Todos los libros de John") << "all agrees with books";
}

TEST_F(ReglasDeClausula, QuantityGroupReachesTheClauseBefore) {
  // The article of the clause before agrees with the group's head.
  Clausula({{"the", 'I', "el"},
            {"two", 'A', "dos", 8},
            {"kilo", 'H', "kilo", 0, 1, 1, true},
            {"apples", 'H', "manzana", 0, 2, 2}},
           0);
  // The quantity group starts at word 1 and becomes level 2, so the article is in the clause
  // before it. The rule is therefore run on level 2 and has to look back past its own start.
  SegundaClausula(1, 1);
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 2}, 0);
  EXPECT_EQ(T(0), "las");
  EXPECT_EQ(OrigenDe(e(), 1), 3);

  // Without a group it keeps its own sense and asks for "de" after it.
  Nueva();
  // The article's own sense is feminine plural while kilos is masculine. "Las" therefore shows
  // that the article does not take its agreement from the measure word.
  Clausula({{"the", 'I', "el", 0, 2, 2}, {"two", 'A', "dos", 8}, {"kilos", 'H', "kilo", 0, 1, 2, true}},
           0);
  SegundaClausula(1, 1);
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 2}, 0);
  EXPECT_EQ(T(0), "las");
  EXPECT_EQ(e()->Salidas[0].ClaseDeInsercion, 2);
  EXPECT_STREQ(TextoDe(e()->Salidas[0].TextoDeSalida), "de");
}

TEST_F(ReglasDeClausula, QuantityGroupHeadJoinsTheClauseBeforeAcrossAComma) {
  // "the red, two kilos apples": the comma before the group sends its head
  // after the article; without the comma it stays; a verb ends the walk and,
  // after a comma, takes the head's place before it.
  const auto ordenar = [&](int32_t inicio) {
    SegundaClausula(inicio, 1);
    OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 2}, 0);
    std::array<int32_t, 3> origenes{};
    for (int32_t k = 0; k < 3; ++k) origenes[k] = OrigenDe(e(), k);
    return origenes;
  };
  const Pal dos{"two", 'A', "dos", 8};
  const Pal kilos{"kilos", 'H', "kilo", 0, 1, 2, true};
  const Pal manzanas{"apples", 'H', "manzana", 0, 2, 2};

  Clausula({{"the", 'I', "el"}, {"red", 'A', "rojo", 1}, {",", ',', ","}, dos, kilos, manzanas}, 0);
  // Apples, word 5, lands between the article and "red", which gives "las manzanas rojas" ahead of
  // the comma and the quantity.
  EXPECT_EQ(ordenar(3), (std::array<int32_t, 3>{0, 5, 1}));
  EXPECT_EQ(T(0), "las");
  EXPECT_EQ(T(2), "rojas") << "the adjective agrees with the head";

  Nueva();
  Clausula({{"the", 'I', "el"}, {"red", 'A', "rojo"}, dos, kilos, manzanas}, 0);
  // Apples, word 4, only goes to the front of its own group, at place 2; "the" and "red" stay
  // where they were.
  EXPECT_EQ(ordenar(2), (std::array<int32_t, 3>{0, 1, 4}));

  Nueva();
  Clausula({{"eat", 'K', "comer"}, {",", ',', ","}, dos, kilos, manzanas}, 0);
  // Apples, word 4, takes place 0, and the verb and the comma each move one place to the right.
  EXPECT_EQ(ordenar(2), (std::array<int32_t, 3>{4, 0, 1}));
}

TEST_F(ReglasDeClausula, CoordinatedQuantityLosesTheCardinalDe) {
  Clausula({{"million", 'A', "millones de", 8}, {"and", 'B', "y", 1}, {"half", 'A', "medio", 8}}, 1);
  e()->NivelesDeClausula[1].MarcoDeClausula.Dato2 = 1;
  OrdenarGrupoDeCantidad({dic_.Contexto(), e(), 1}, 0);
  // "Millones" is followed by "y" and not by a counted noun, so its "de" has to go, with the same
  // result as in the CardinalDe test.
  EXPECT_EQ(T(0), "millones");
}

}  // namespace
}  // namespace parlino
