/*
 * Checks the sense queries, sense choices and verb bookkeeping of the English-Spanish word order
 * step. A test builds a sentence word by word with Palabra, takes the engine state from Estado(),
 * calls a function with zero-based word and sense indices, then checks its answer and the state
 * fields it wrote. Where a word must already be decided, Confirmar runs between building and
 * calling, since several functions treat a committed word differently from an open one. Searches
 * report their pick through the shared field AcepcionEncontrada, so the expectations on it depend
 * on the call just before. The VerbClasses tests take verb class bytes from a fixture dictionary,
 * while the others write the record fields themselves and pass a null dictionary context where one
 * is asked for.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

TEST(SenseTests, OutOfRangeGettersAnswerTheirNeutralValueAndSettersDoNothing) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  TRegGlobalIng* e = o.Estado();
  // The sentence has one word, so 1 is the first index past the end, -1 lies below the range and
  // 200 is far beyond it. The index is streamed into each message because the loop would otherwise
  // hide which one failed.
  for (int32_t i : {-1, 1, 200}) {
    EXPECT_EQ(ObtenerCantidadDeAcepciones(e, i), 0) << i;
    EXPECT_EQ(ObtenerMarcaNombrePropioAcepcion(e, i, 0), 0) << i;
    EXPECT_EQ(ObtenerMarcaDeModificadorAcepcion(e, i, 0), 0) << i;
    // The neutral value differs by getter: counts and marks give 0, but this option gives 255, the
    // same value a real word shows before its option is set. A caller can't tell a bad index from
    // an unset option by this result.
    EXPECT_EQ(ObtenerOpcionAdjetivalPrimeraAcepcion(e, i), 255) << i;
    EXPECT_EQ(ObtenerMarcaNombrePropioEnLista(e->AcepcionesPorPalabra, i), 0) << i;
    PonerOpcionAdjetivalPrimeraAcepcion(e, i, 2);
    PonerTextoPrevioAcepcion(e, i, 0, "un");
  }
  // This getter takes the sense list itself and not the state, so a null list is a case of its own
  // and must also give 0.
  EXPECT_EQ(ObtenerMarcaNombrePropioEnLista(nullptr, 0), 0);
  EXPECT_EQ(ObtenerCantidadDeAcepciones(e, 0), 1);
  // The three out-of-range setter calls above passed the value 2. Still reading 255 here proves
  // that none of them was redirected to word 0.
  EXPECT_EQ(ObtenerOpcionAdjetivalPrimeraAcepcion(e, 0), 255);
  PonerOpcionAdjetivalPrimeraAcepcion(e, 0, 2);
  PonerTextoPrevioAcepcion(e, 0, 0, "un");
  EXPECT_EQ(ObtenerOpcionAdjetivalPrimeraAcepcion(e, 0), 2);
  EXPECT_STREQ(o.Sentido(0, 0).TextoPrevio.Data, "un");
}

TEST(SenseTests, TheEnglishTextIsCopiedUpToNinetyNineCharacters) {
  const std::string largo(150, 'a');
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'H', .Ingles = largo}});
  TTira texto(4, 4);
  ObtenerTextoInglesAcepcion(o.Estado(), 0, 0, texto);
  // Of the 150 letters put into the sense, 99 arrive in the destination. The next check shows that
  // the cut applies to the copy alone: the sense still holds all 150.
  EXPECT_EQ(std::string(texto.Data), largo.substr(0, 99));
  EXPECT_EQ(std::string(o.Sentido(0, 0).TextoIngles.Data), largo) << "the sense keeps its text";
  // Sense 1 doesn't exist. The destination must come back empty and not keep the 99 letters of the
  // previous call, or a caller reusing one buffer would read the text of another sense.
  ObtenerTextoInglesAcepcion(o.Estado(), 0, 1, texto);
  EXPECT_STREQ(texto.Data, "");
}

TEST(SenseTests, TextTestsIgnoreCaseAndNeedTheWholeLength) {
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'K', .Traduccion = "Dormir", .Ingles = "Sleep in"}});
  TRegGlobalIng* e = o.Estado();
  const struct {
    const char* texto;
    // Number of characters of texto that must match. With 9, "sleep in!" is longer than the 8
    // characters of the sense and fails, though its first 8 agree. With 0 there is nothing to
    // compare, so all three tests succeed.
    int32_t n;
    bool empieza, termina, traduccion;
  } casos[] = {
      {"sleep", 5, true, false, false},
      {"SLEEP IN", 8, true, true, false},
      {"sleep in!", 9, false, false, false},
      {"IN", 2, false, true, false},
      {"dorm", 4, false, false, true},
      {"dormir y", 8, false, false, false},
      {"s", 0, true, true, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(EmpiezaAcepcionCon(e, 0, 0, c.texto, c.n), c.empieza) << c.texto;
    EXPECT_EQ(TerminaAcepcionEn(e, 0, 0, c.texto, c.n), c.termina) << c.texto;
    EXPECT_EQ(EmpiezaTraduccionCon(e, 0, 0, c.texto, c.n), c.traduccion) << c.texto;
  }
  // Zero length matches only where a sense exists: a missing sense, or a missing word as in the
  // next check, gives false even for the empty comparison that succeeded above.
  EXPECT_FALSE(EmpiezaAcepcionCon(e, 0, 1, "s", 0));
  EXPECT_FALSE(TerminaAcepcionEn(e, 1, 0, "s", 0));
}

TEST(SenseTests, CapitalOnlyInEnglish) {
  OracionDePrueba o;
  // Each sense after the first breaks one condition of the adjective test: sense 1 is capitalised
  // in Spanish too, sense 2 has subcategory 1 where 11 is wanted, and sense 3 is a noun, which
  // only the noun version accepts. The escape in the translations ends before the "s", because
  // that letter is no hexadecimal digit.
  o.Palabra("x",
            {{.Letra = 'A', .Traduccion = "franc\xe9s", .Subcategoria = 11, .Ingles = "French"},
             {.Letra = 'A', .Traduccion = "Franc\xe9s", .Subcategoria = 11, .Ingles = "French"},
             {.Letra = 'A', .Traduccion = "franc\xe9s", .Subcategoria = 1, .Ingles = "French"},
             {.Letra = 'H', .Traduccion = "lunes", .Subcategoria = 2, .Ingles = "Monday"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsAdjetivoConMayusculaSoloEnIngles(e, 0, 0));
  EXPECT_FALSE(EsAdjetivoConMayusculaSoloEnIngles(e, 0, 1));
  EXPECT_FALSE(EsAdjetivoConMayusculaSoloEnIngles(e, 0, 2));
  EXPECT_FALSE(EsAdjetivoConMayusculaSoloEnIngles(e, 0, 3));
  EXPECT_TRUE(EsNombreConMayusculaSoloEnIngles(e, 0, 3));
  EXPECT_FALSE(EsNombreConMayusculaSoloEnIngles(e, 0, 0));
}

// The verb lists, with each verb's class byte as the fixture dictionary
// gives it.
class VerbClasses : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so Verbo isn't called on a dictionary
  // that failed to open.
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  // Builds a verb sense whose class byte is looked up under the base form, so the word "seems" can
  // carry the entry of "seem". The byte is captured by value because Ajustar is applied after this
  // method has returned.
  AcepcionDePrueba Verbo(const char* verbo, uint8_t persona = 3) {
    const uint8_t clase =
        prueba::EntradaInglesa(diccionario_.Contexto(), verbo, &TRegistroPalabra::NumeroIngles)
            .NumeroIngles;
    return {.Letra = 'K', .Persona = persona, .Ingles = verbo, .Ajustar = [clase](TRegAcepcion& r) {
              r.NumeroIngles = clase;
            }};
  }
  // GoogleTest creates a new fixture object for each test, so each one opens its own dictionary.
  // The same object serves the lookups in Verbo and the context passed to the word-level query.
  prueba::DiccionarioDePrueba diccionario_;
};

TEST_F(VerbClasses, ThatClauseAndCommunicationVerbs) {
  const struct {
    const char* verbo;
    bool oracionQue, comunicacion;
  } casos[] = {
      {"think", true, false},   {"know", true, false},    {"say", true, false},
      {"believe", true, false}, {"fear", true, false},
      {"regret", true, false},  {"imagine", true, false}, {"see", true, false},
      {"realize", true, false}, {"tell", false, true},    {"explain", false, true},
      {"inform", false, true},  {"suggest", false, true}, {"eat", false, false},
      {"go", false, false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    // The pronoun puts the verb at word 1, which is the index used in all three queries.
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra(c.verbo, {Verbo(c.verbo)});
    EXPECT_EQ(EsVerboConOracionQue(o.Estado(), 1, 0), c.oracionQue) << c.verbo;
    EXPECT_EQ(EsVerboDeComunicacion(o.Estado(), 1, 0), c.comunicacion) << c.verbo;
    // This query names the word and no sense. As the word has a single sense, its answer has to
    // agree with the sense-level one.
    EXPECT_EQ(PuedeSerVerboConOracionQue(diccionario_.Contexto(), o.Estado(), 1), c.oracionQue)
        << c.verbo;
  }
}

// The class-1 list counts only with class 1; "seem" only after "it" in the
// third person.
TEST_F(VerbClasses, ClassOneListAndSeem) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  AcepcionDePrueba sinClase = Verbo("regret");
  // Replacing Ajustar discards the function that would have written the dictionary's class byte.
  // The sense keeps the text "regret" but has class 0, which separates the effect of the list from
  // that of the class.
  sinClase.Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 0; };
  // Sense 0 is the accepted case, sense 1 changes only the person, sense 2 lacks its class, and
  // sense 3 shows that "seem like" is treated as "seem" is. The second "seems" repeats sense 0
  // after "he", so only the preceding word differs.
  o.Palabra("seems", {Verbo("seem"), Verbo("seem", 1), sinClase, Verbo("seem like")});
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("seems", {Verbo("seem")});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsVerboConOracionQue(e, 1, 0));
  EXPECT_FALSE(EsVerboConOracionQue(e, 1, 1)) << "first person";
  EXPECT_FALSE(EsVerboConOracionQue(e, 1, 2)) << "regret without class 1";
  EXPECT_TRUE(EsVerboConOracionQue(e, 1, 3));
  EXPECT_FALSE(EsVerboConOracionQue(e, 3, 0)) << "after he";
}

TEST_F(VerbClasses, MultiwordVerbSenses) {
  OracionDePrueba o;
  auto expresion = [](const char* ingles, uint8_t clase) {
    return AcepcionDePrueba{
        .Letra = 'K', .PalabrasExtra = 1, .Ingles = ingles, .Ajustar = [clase](TRegAcepcion& r) {
          r.NumeroIngles = clase;
        }};
  };
  // Neither the text nor the class is enough by itself in these expressions. "make sure" passes
  // with class 0, "see that" passes with class 3 and fails with 0, and "see to" fails even with
  // class 3. PalabrasExtra is 1 because each expression covers one word beyond its first.
  o.Palabra("make", {expresion("make sure", 0), expresion("see that", 3), expresion("see to", 3),
                     expresion("see that", 0)});
  o.Palabra("sure", {{.Letra = 'A'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsVerboConOracionQue(e, 0, 0));
  EXPECT_TRUE(EsVerboConOracionQue(e, 0, 1));
  EXPECT_FALSE(EsVerboConOracionQue(e, 0, 2));
  EXPECT_FALSE(EsVerboConOracionQue(e, 0, 3));
  EXPECT_FALSE(EsVerboDeComunicacion(e, 0, 0));
}

TEST(SenseTests, PrepositionTo) {
  OracionDePrueba o;
  o.Palabra("to", {{.Letra = 'C'}, {.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("into", {{.Letra = 'G', .Complemento = 4}});
  o.Palabra("in", {{.Letra = 'G'}, {.Letra = 'G', .Ingles = "to"}});
  TRegGlobalIng* e = o.Estado();
  // The last argument names a sense, and -1 leaves it open. With -1 the word "in" is refused
  // although its sense 1 has the English text "to"; naming that sense makes the same word pass.
  // Index 3 is past the last word and gives false.
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 0, -1));
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 1, -1));
  EXPECT_FALSE(EsPreposicionTo(nullptr, e, 2, -1));
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 2, 1)) << "the sense asked for";
  EXPECT_FALSE(EsPreposicionTo(nullptr, e, 3, -1));
}

TEST(SenseTests, ChoosingBySpan) {
  OracionDePrueba o;
  o.Palabra("take", {{.Letra = 'K', .PalabrasExtra = 2, .Ingles = "take part in"},
                     {.Letra = 'H', .PalabrasExtra = 1, .Ingles = "take off"},
                     {.Letra = 'A', .Tiempo = tiempo::kParticipio, .PalabrasExtra = 2},
                     {.Letra = 'C', .PalabrasExtra = 1, .Ingles = "take on"},
                     {.Letra = 'K'}});
  o.Palabra("part", {{.Letra = 'H', .PalabrasExtra = 1}, {.Letra = 'C', .PalabrasExtra = 1}});
  TRegGlobalIng* e = o.Estado();
  // Senses 0 and 2 span three words but are ruled out as a verb and a participle adjective. Senses
  // 1 and 3 remain with two words each, and the earlier one wins the tie.
  EXPECT_TRUE(ElegirAcepcionMasLarga(e, 0, false));
  EXPECT_EQ(e->AcepcionEncontrada, 1) << "no verb, no participle adjective; first of equals";
  EXPECT_TRUE(ElegirAcepcionSimple(e, 0));
  EXPECT_EQ(e->AcepcionEncontrada, 4);

  // The field is given a leftover value on purpose. Both senses of "part" need an extra word, so
  // the simple search fails and must overwrite the 3 with -1; otherwise a caller would take the
  // old pick for a new one.
  e->AcepcionEncontrada = 3;
  EXPECT_FALSE(ElegirAcepcionSimple(e, 1));
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  EXPECT_FALSE(ElegirAcepcionSimple(e, 7));
  EXPECT_EQ(e->AcepcionEncontrada, -1);

  // A word whose literal reading is fixed has no multiword sense unless forced.
  o.Sentido(0, 0).ValorLiteral = 2;
  EXPECT_FALSE(ElegirAcepcionMasLarga(e, 0, false));
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  // Forcing lifts the literal-reading block and nothing else: the choice is again sense 1, so
  // verbs and participle adjectives are still excluded.
  EXPECT_TRUE(ElegirAcepcionMasLarga(e, 0, true));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
}

TEST(SenseTests, CategoryTestOnTheTranslationSubtype) {
  auto subtipo = [](uint8_t v) { return [v](TRegAcepcion& r) { r.AtributoTraduccion2 = v; }; };
  OracionDePrueba o;
  o.Palabra("get", {{.Letra = 'K', .Ajustar = subtipo(7)},
                    {.Letra = 'K', .Ajustar = subtipo(5)},
                    {.Letra = 'K', .Tiempo = tiempo::kParticipio, .Ajustar = subtipo(6)}});
  o.Palabra("up", {{.Letra = 'C', .Ajustar = subtipo(5)}}, 'C', 0);
  TRegGlobalIng* e = o.Estado();
  // Saved before the queries so that the check at the end can show that they leave the counter as
  // it was.
  const int32_t consultas = e->ContadorDeConsultas;
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 5, 'K'));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  // Subtype 0 accepts a sense whatever its subtype, so the first 'K' sense is found, although it
  // carries 7.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 0, 'K'));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  EXPECT_FALSE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 6, 'K')) << "a participle is no 'K'";
  // The participle with subtype 6 that was refused as 'K' is found under 'L'. A caller looking for
  // participles has to ask with that letter.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 6, 'L'));
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 1, 5, 'C'));
  EXPECT_FALSE(PuedeSerCategoriaConSubtipo(nullptr, e, 1, 7, 'C'));
  // Word 2 is the position just past the last word. It answers to 'N' even though there is no
  // sense there to carry subtype 7.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 2, 7, 'N'));
  EXPECT_EQ(e->ContadorDeConsultas, consultas);
  EXPECT_EQ(e->PermitirExpresiones, 1);
}

// "quickly, quietly and calmly to ..." reads the joiners as adverbs.
TEST(SenseTests, AdverbsJoinedBeforeToReadAsAdverbs) {
  for (const char* nexo : {",", "and"}) {
    OracionDePrueba o;
    o.Palabra("want", {{.Letra = 'K'}});
    o.Palabra("quickly", {{.Letra = 'C'}});
    o.Palabra(nexo, {{.Letra = nexo[0] == ',' ? ',' : 'B', .Subcategoria = 1, .Ingles = nexo}});
    o.Palabra("quietly", {{.Letra = 'C'}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("go", {{.Letra = 'K'}});
    std::array<uint8_t, 11> acepciones{};
    std::array<char, 11> letras{};
    // Filled with a visible character so that the terminator checked below must have been written
    // by the call. A zeroed array would pass that check by itself.
    letras.fill('?');
    int32_t longitud = -1;
    ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, letras, longitud);
    // Has to be fatal: the length is used as an index below, and the starting value -1 would turn
    // into a huge one when cast.
    ASSERT_GE(longitud, 4) << nexo;
    // The pattern starts after word 0: "quickly", the joiner, "quietly", "to" and "go" give C, C,
    // C, G and K. The joiner's own letter, ',' or 'B', doesn't appear.
    EXPECT_EQ(std::string(letras.data(), 5), "CCCGK") << nexo;
    EXPECT_EQ(letras[static_cast<std::size_t>(longitud)], '\0') << nexo;
  }
}

// "to really go": the adverbs after "to" and the verb close the pattern.
TEST(SenseTests, SplitInfinitiveGivesTheWholePattern) {
  OracionDePrueba o;
  o.Palabra("want", {{.Letra = 'K'}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
  o.Palabra("really", {{.Letra = 'C'}});
  o.Palabra("go", {{.Letra = 'K'}});
  std::array<uint8_t, 11> acepciones{};
  std::array<char, 11> letras{};
  int32_t longitud = -1;
  ASSERT_TRUE(ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, letras, longitud));
  // The string is cut with the returned length, so this checks the length too: "to", "really" and
  // "go" must give exactly three letters.
  EXPECT_EQ(std::string(letras.data(), static_cast<std::size_t>(longitud)), "GCK");
}

TEST(SenseTests, NoInfinitiveWithoutTo) {
  OracionDePrueba o;
  o.Palabra("want", {{.Letra = 'K'}});
  o.Palabra("quickly", {{.Letra = 'C'}});
  o.Palabra("go", {{.Letra = 'K'}});
  std::array<uint8_t, 11> acepciones{};
  std::array<char, 11> letras{};
  int32_t longitud = -1;
  EXPECT_FALSE(ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, letras, longitud));
  // A too small buffer is never overrun.
  std::array<char, 1> corto{'?'};
  // One character has room for the terminator alone. The call must still write it over the '?' and
  // report length 0.
  EXPECT_FALSE(ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, corto, longitud));
  EXPECT_EQ(longitud, 0);
  EXPECT_EQ(corto[0], '\0');
}

// A verb sense with the given complement code, subcategory and English class
// byte (3: takes a that-clause).
AcepcionDePrueba VerboCon(uint8_t complemento, uint8_t subcategoria, uint8_t claseInglesa = 0,
                          uint8_t atributo1 = 0, uint8_t rango = 0) {
  // The arguments come in another order than the members they fill: VerboCon(3, 9) means
  // complement 3 and subcategory 9, and the last argument goes to NivelDeUso. The class byte and
  // the attribute are written through Ajustar, captured by value because the function has returned
  // by then.
  return {.Letra = 'K',
          .Subcategoria = subcategoria,
          .NivelDeUso = rango,
          .Complemento = complemento,
          .Ajustar = [claseInglesa, atributo1](TRegAcepcion& r) {
            r.NumeroIngles = claseInglesa;
            r.AtributoIngles1 = atributo1;
          }};
}

// Kinds 0 and 5 stand for any complement; mode 1 wants a subcategory below 8,
// mode 2 one of 8..11 or a subcategory-5 sense whose first English attribute
// fits.
TEST(SenseTests, VerbSenseAcceptsAComplementKind) {
  OracionDePrueba o;
  // Sense 2 shows the subcategory-5 route. Its complement code is 2, so kind 3 is refused in mode
  // 0, but its first English attribute is 3 and mode 2 accepts it. Sense 1 is the opposite case:
  // subcategory 9 passes mode 2 and fails mode 1. Mode 7 is neither 0, 1 nor 2 and admits no
  // sense.
  o.Palabra("make", {VerboCon(3, 2), VerboCon(3, 9), VerboCon(2, 5, 0, 3), VerboCon(2, 1)});
  TRegGlobalIng* e = o.Estado();
  const struct {
    int32_t clase, modo;
    std::array<bool, 4> admite;
  } casos[] = {
      {3, 0, {true, true, false, false}}, {3, 1, {true, false, false, false}},
      {3, 2, {false, true, true, false}}, {0, 0, {true, true, true, true}},
      {5, 1, {true, false, true, true}},  {0, 2, {false, true, true, false}},
      {3, 7, {false, false, false, false}},
  };
  // The answers must be the same for both starting roles: this test of one sense doesn't depend on
  // the role, unlike the search over senses in the next test.
  for (const int32_t rol : {0, 3}) {
    e->RolInicialDeComplemento = static_cast<uint8_t>(rol);
    for (const auto& c : casos) {
      for (int32_t j = 0; j < 4; ++j) {
        EXPECT_EQ(AcepcionVerbalAdmiteComplemento(e, 0, j, c.clase, c.modo), c.admite[j])
            << "kind " << c.clase << " mode " << c.modo << " sense " << j << " role " << rol;
      }
    }
  }
}

TEST(SenseTests, CompatibleVerbSenseIsChosenRoleByRole) {
  // Sense 0 fits only the looser second role (code 0); sense 2 fits the first
  // one too, unless its rank is 2.
  for (const uint8_t rol : {0, 3}) {
    for (const uint8_t rango : {0, 2}) {
      OracionDePrueba o;
      o.Palabra("run", {VerboCon(0, 1), {.Letra = 'H', .Complemento = 3}, VerboCon(3, 1, 0, 0, rango)});
      TRegGlobalIng* e = o.Estado();
      e->RolInicialDeComplemento = rol;
      // Here the mode comes before the complement kind, the reverse of
      // AcepcionVerbalAdmiteComplemento. This call asks for mode 0 and kind 3.
      EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 0, 0, 3), 1);
      // Only role 3 with rank 0 gives sense 2. With rank 2 that sense is passed over and the
      // second role finds sense 0; starting at role 0 finds sense 0 at once. The noun at sense 1
      // has complement 3 and still isn't taken.
      EXPECT_EQ(e->AcepcionEncontrada, rol == 3 && rango != 2 ? 2 : 0)
          << "role " << int{rol} << " rank " << int{rango};
    }
  }

  OracionDePrueba o;
  o.Palabra("run", {{.Letra = 'H', .Complemento = 3}, VerboCon(2, 9), VerboCon(3, 9)});
  o.Palabra("ran", {VerboCon(2, 1), VerboCon(3, 1)});
  o.Palabra("runs", {VerboCon(3, 1)}, 'H', 0);
  TRegGlobalIng* e = o.Estado();
  e->AcepcionEncontrada = -1;
  EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 0, 1, 3), 0) << "no verb sense below 8 fits";
  EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 0, 0, 3), 1) << "the noun is passed over";
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  // The word's only sense is a verb that kind 0 would accept, but its lexical letter is 'H', and
  // that decides.
  EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 2, 0, 0), 0) << "fixed as a noun";

  // A committed verb keeps its sense or fails: no other sense is tried.
  o.Confirmar(1, 'K', 0);
  e->AcepcionEncontrada = -1;
  // Sense 1 has complement 3 and would fit, yet the committed sense 0 has complement 2, so the
  // call fails and AcepcionEncontrada stays -1.
  EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 1, 0, 3), 0);
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  o.Confirmar(1, 'K', 1);
  EXPECT_EQ(ElegirAcepcionVerbalCompatible(e, 1, 0, 3), 1);
  EXPECT_EQ(e->AcepcionEncontrada, 1);
}

// After "he thought" turns out to head a that-clause, the verb moves to the
// first sense of the same span that takes one.
TEST(SenseTests, SwitchingToTheThatClauseSenseOfAVerb) {
  const struct {
    const char* caso;
    char letraAsignada, letraLexica;
    uint8_t elegida, noFinitas;
    int32_t posicion;
    // The sense expected afterwards, where 0 means that the choice stays as it was. The rows that
    // use 0 also start from sense 0.
    int32_t esperada;
  } casos[] = {
      {"plain", 'K', kLetraAbierta, 0, 0, 1, 2},
      {"an incompatible tense is passed over", 'K', kLetraAbierta, 0, 1, 1, 4},
      {"a verb read as 'M'", 'M', kLetraAbierta, 0, 0, 1, 2},
      {"already a that-clause sense", 'K', kLetraAbierta, 4, 0, 1, 4},
      {"committed as a noun", 'H', kLetraAbierta, 0, 0, 1, 0},
      {"fixed as a noun", 'K', 'H', 0, 0, 1, 0},
      {"the current word", 'K', kLetraAbierta, 0, 0, 2, 0},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F'}});
    AcepcionDePrueba pasado = VerboCon(0, 1);
    pasado.Tiempo = tiempo::kPreterito;
    AcepcionDePrueba otroTiempo = VerboCon(0, 1, 3);
    otroTiempo.Tiempo = tiempo::kPresente;
    AcepcionDePrueba conOracion = VerboCon(0, 1, 3);
    conOracion.Tiempo = tiempo::kPreterito;
    AcepcionDePrueba masLarga = conOracion;
    masLarga.PalabrasExtra = 1;
    // The order of the senses carries the test. Sense 1 takes a that-clause but spans an extra
    // word and is skipped, so the plain case lands on sense 2. When AdmiteFormasNoFinitas is 1,
    // the present tense of sense 2 is skipped as well and the preterite at sense 4 is left.
    o.Palabra("thought", {pasado, masLarga, otroTiempo, {.Letra = 'H'}, conOracion},
              c.letraLexica, 0);
    o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, c.letraAsignada, c.elegida);
    TRegGlobalIng* e = o.Estado();
    e->AdmiteFormasNoFinitas = c.noFinitas;
    // Only position 2 changes the state: it makes the verb itself the current word, and then no
    // switch may happen.
    if (c.posicion == 2) e->PalabraActual = 1;
    ElegirAcepcionDeVerbo(nullptr, e, 1, 0);
    EXPECT_EQ(e->AcepcionElegida[1], c.esperada == 0 ? c.elegida : c.esperada) << c.caso;
  }
}

// "is": third person singular, gender 3, subject type 5.
AcepcionDePrueba BeEnPresente() {
  return {.Letra = 'K',
          .Tiempo = tiempo::kPresente,
          .Persona = 3,
          .Genero = 3,
          .Numero = 1,
          .Ingles = "be",
          .Ajustar = [](TRegAcepcion& r) { r.TipoSemanticoDeSujeto = 5; }};
}

// The verb tenses a clause verb leaves, and "it is to go": the verb after
// "to" takes the number, person, gender and subject type of "be".
TEST(SenseTests, SettingTheClauseVerb) {
  auto verbo = [](uint8_t t) { return AcepcionDePrueba{.Letra = 'K', .Tiempo = t}; };
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  o.Palabra("is", {BeEnPresente()});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "para", .Ingles = "to"}});
  // Of the verb senses, the gerund, the compound present and the present must all end with tense
  // 0, while the preterite, which is the chosen sense, keeps its own. The noun has the present
  // tense too, to show that only verb senses are touched.
  o.Palabra("go", {verbo(tiempo::kGerundio),
                   verbo(tiempo::kPresente + tiempo::kTiempoCompuesto),
                   verbo(tiempo::kPresente),
                   verbo(tiempo::kPreterito),
                   {.Letra = 'H', .Tiempo = tiempo::kPresente}});
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  o.Confirmar(3, 'K', 3);
  TRegGlobalIng* e = o.Estado();
  // Word 1 is "is". After the call "go" takes its place as clause verb and the old index moves to
  // PosicionVerboAnterior, so both values are needed to see the handover.
  e->VerboDeClausula = 1;
  e->PalabraActual = 4;
  FijarVerboActual(nullptr, e, 3);

  EXPECT_EQ(e->VerboDeClausula, 3);
  EXPECT_EQ(e->PosicionVerboAnterior, 1);
  const uint8_t tiempos[] = {0, 0, 0, tiempo::kPreterito, tiempo::kPresente};
  for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(o.Sentido(3, j).Tiempo, tiempos[j]) << j;
  // The compound present loses its tense like the others but leaves construction code 20 behind.
  EXPECT_EQ(o.Sentido(3, 1).CodigoDeConstruccion, 20);
  const TRegAcepcion& go = o.Sentido(3, 3);
  EXPECT_EQ(go.Persona, 3);
  EXPECT_EQ(go.Numero, 1);
  EXPECT_EQ(go.Genero, 3);
  EXPECT_EQ(go.TipoSemanticoDeSujeto, 5);
  EXPECT_EQ(o.Sentido(3, 0).Persona, 0) << "only the chosen sense";
}

// "it is said": a verb after a "be" that "it" or "that" opens takes the
// person, number, gender and subject type of "be"; after another subject it
// keeps its own.
TEST(SenseTests, AVerbAfterBeOpenedByItTakesItsAgreement) {
  for (const char* sujeto : {"it", "that", "he"}) {
    OracionDePrueba o;
    o.Palabra(sujeto, {{.Letra = 'F', .Ingles = sujeto}});
    o.Palabra("is", {BeEnPresente()});
    o.Palabra("said", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 3;
    FijarVerboActual(nullptr, e, 2);
    // The subject is a character pointer, so it is turned into a string to compare the text; a
    // plain comparison with the literal would compare addresses.
    const bool hereda = std::string(sujeto) != "he";
    const TRegAcepcion& said = o.Sentido(2, 0);
    EXPECT_EQ(said.Persona, hereda ? 3 : 0) << sujeto;
    EXPECT_EQ(said.Numero, hereda ? 1 : 0) << sujeto;
    EXPECT_EQ(said.Genero, hereda ? 3 : 0) << sujeto;
    EXPECT_EQ(said.TipoSemanticoDeSujeto, hereda ? 5 : 0) << sujeto;
  }
}

TEST(SenseTests, TheReferenceGerundKeepsItsTense) {
  OracionDePrueba o;
  o.Palabra("going", {{.Letra = 'K', .Tiempo = tiempo::kGerundio}});
  TRegGlobalIng* e = o.Estado();
  // Points to the word being set. With it the gerund keeps its tense, whereas in
  // SettingTheClauseVerb the tense of a gerund sense is cleared to 0.
  e->GerundioDeReferencia = 0;
  FijarVerboActual(nullptr, e, 0);
  EXPECT_EQ(o.Sentido(0, 0).Tiempo, tiempo::kGerundio);
  EXPECT_EQ(e->VerboDeReferencia, 0);
}

// Without a verb before it, a verb after "to" takes the active subject's
// number, gender and type.
TEST(SenseTests, AFirstVerbAfterToTakesTheSubject) {
  for (uint8_t subordinada : {0, 1}) {
    OracionDePrueba o;
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "para", .Ingles = "to"}});
    o.Palabra("go", {{.Letra = 'K'}});
    o.Confirmar(0, 'G', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    // With -1 there is no earlier verb to copy from, so the agreement comes from the subject slot
    // that NivelDeSujetoActual selects, here slot 1.
    e->VerboDeClausula = -1;
    e->DentroDeSubordinada = subordinada;
    e->NivelDeSujetoActual = 1;
    e->RanurasDeSujeto.PersonaDeSujeto[1] = 6;
    e->RanurasDeSujeto.GeneroDeSujeto[1] = 2;
    e->RanurasDeSujeto.TipoDeSujeto[1] = 3;
    FijarVerboActual(nullptr, e, 1);
    const TRegAcepcion& go = o.Sentido(1, 0);
    // The number is derived and not copied: the slot holds 6 in PersonaDeSujeto and the verb gets
    // 2. Gender 2 and type 3 pass over unchanged. Inside a subordinate clause all three stay 0.
    EXPECT_EQ(go.Numero, subordinada ? 0 : 2);
    EXPECT_EQ(go.Genero, subordinada ? 0 : 2);
    EXPECT_EQ(go.TipoSemanticoDeSujeto, subordinada ? 0 : 3);
  }
}

TEST(SenseTests, DegreeWordListKeptOnlyAfterHow) {
  for (bool tras_how : {false, true}) {
    OracionDePrueba o;
    o.Palabra("so", {{.Letra = 'C'}});
    o.Palabra(tras_how ? "how" : "very", {{.Letra = 'C'}});
    o.Palabra("much", {{.Letra = 'C'}});
    TRegGlobalIng* e = o.Estado();
    for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, 'C', 0);
    e->NumeroDePalabrasDeGrado = 2;
    // The list is used from index 1, with the count in NumeroDePalabrasDeGrado. It holds words 0
    // and 2, so the word that varies, "how" or "very", stands just before the last listed one.
    // Emptying the list shows as a count of 0.
    e->PalabrasDeGrado[1] = 0;
    e->PalabrasDeGrado[2] = 2;
    VaciarListaDeComparativosSinHow(e);
    EXPECT_EQ(e->NumeroDePalabrasDeGrado, tras_how ? 2 : 0);
  }
}

TEST(SenseTests, OutputTextLengthOfASlot) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  o.Palabra(
      "[...]",
      {{.Letra = 'H', .Traduccion = "[...]", .Ingles = "[...]", .Ajustar = [](TRegAcepcion& r) {
          r.TextoComplementario.AssignPChar("Big Apple Inc");
        }}});
  TRegGlobalIng* e = o.Estado();
  // The slots are crossed on purpose: slot 0 takes word 1 and slot 1 takes word 0. Code that used
  // the slot number as a word index would give the two lengths the wrong way round.
  e->OrigenDeDestino[0] = 1;
  e->AcepcionesDestino[0] = 0;
  e->OrigenDeDestino[1] = 0;
  e->AcepcionesDestino[1] = 0;
  // 13 is the length of the complementary text set through Ajustar, which here takes precedence
  // over the shorter translation.
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 0), 13);
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 1), 3);
  // Word 0 has one sense, so sense 4 doesn't exist and the length is 0. Slot 121, which the test
  // doesn't fill, gives 0 as well.
  e->AcepcionesDestino[1] = 4;
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 1), 0);
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 121), 0);
}


// "and <that> the man came", "that" read as a conjunction or a demonstrative.
void AndThatTheManCame(OracionDePrueba& o, const char* that) {
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  // The senses are the same whatever text is passed, so a different result for "this" can come
  // only from the spelling. The words take positions 0 to 4, with "that" at 1 and "came" at 4, and
  // the tests below rely on these indices.
  o.Palabra(that, {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2},
                   {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2}});
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
  o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Numero = 1}});
  o.Palabra("came", {{.Letra = 'K', .Traduccion = "vino", .Tiempo = tiempo::kPreterito}});
}

// "..., and that ...": after the main verb a "that" before a noun phrase
// opens a clause, and the word before it is committed as the conjunction
// that joins it; without the conjunction "that" nothing is decided.
TEST(SenseTests, ThatAfterTheMainVerbOpensAClause) {
  const struct {
    const char* that;
    int32_t estadoDeVerbo;
    // 2 means that the clause was opened: word 0 is then committed as 'B' and PalabraActual
    // advances from 0 to 1. With 0 neither changes.
    int32_t resultado;
    char letra;
  } casos[] = {{"that", 3, 2, 'B'}, {"that", 2, 2, 'B'}, {"this", 3, 0, '\0'}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    AndThatTheManCame(o, c.that);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 0;
    e->EstadoDeVerbo = c.estadoDeVerbo;
    EXPECT_EQ(DecidirThatDemostrativo(nullptr, e), c.resultado) << c.that << c.estadoDeVerbo;
    EXPECT_EQ(e->LetrasAsignadas[0], c.letra) << c.that << c.estadoDeVerbo;
    EXPECT_EQ(e->PalabraActual, c.resultado == 2 ? 1 : 0);
  }
}

// Before the main verb, "that the man came": the subject read from the noun
// phrase runs into the verb, so "that" is preset as the demonstrative and the
// subject's last word as the verb; nothing is committed.
TEST(SenseTests, ThatBeforeASubjectThatRunsIntoItsVerbIsTheDemonstrative) {
  OracionDePrueba o;
  AndThatTheManCame(o, "that");
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  // A result of 0 doesn't mean that the state is unchanged: the lexical letters of words 1 and 4
  // are set by this call. Only the letter is settled, as their preselected sense reads
  // kAcepcionPendiente.
  EXPECT_EQ(DecidirThatDemostrativo(nullptr, e), 0);
  EXPECT_EQ(e->LetraLexica[1], 'A');
  EXPECT_EQ(e->AcepcionPreseleccionada[1], kAcepcionPendiente);
  EXPECT_EQ(e->LetraLexica[4], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[4], kAcepcionPendiente);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0');
  EXPECT_EQ(e->ThatIntroduceClausula, 0);
}

// Before the main verb, "that" + noun phrase with no clause after it stays a
// determiner: the pronoun reading tried for the test leaves no trace.
TEST(SenseTests, ThatBeforeTheMainVerbWithoutAClauseIsLeftOpen) {
  OracionDePrueba o;
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  // Unlike in AndThatTheManCame, "that" also has an 'F' sense here, the one a trial reading as a
  // pronoun can use.
  o.Palabra("that", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2},
                     {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4},
                     {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2}});
  o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Numero = 1}});
  o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  // Read before the call, so the check compares with the word's own starting value and doesn't
  // depend on what the fixture puts there.
  const uint8_t antes = e->AcepcionPreseleccionada[1];
  EXPECT_EQ(DecidirThatDemostrativo(nullptr, e), 0);
  EXPECT_EQ(e->LetraLexica[1], kLetraAbierta);
  EXPECT_EQ(e->AcepcionPreseleccionada[1], antes);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0');
  EXPECT_EQ(e->ThatIntroduceClausula, 0);
}

}  // namespace
}  // namespace parlino
