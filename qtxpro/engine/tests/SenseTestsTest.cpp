/*
 * Checks the small queries and setters that the translation rules use on a word's senses: text and
 * category tests, choice of a sense by its span, verb classes, "to" infinitives, and fixing the
 * clause verb. Each test builds a sentence, calls the function on word and sense positions and
 * reads back the answer together with the state it leaves, often AcepcionEncontrada. The verb
 * class tests also need the fixture dictionary, which supplies the class byte. Positions outside
 * the sentence are tried on purpose in several tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/spanish_out/SenseTests.h"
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
  // The sentence has one word, so -1 is before it, 1 is just past it and 200 is far beyond.
  for (int32_t i : {-1, 1, 200}) {
    EXPECT_EQ(ObtenerCantidadDeAcepciones(e, i), 0) << i;
    EXPECT_EQ(ObtenerMarcaNombrePropioAcepcion(e, i, 0), 0) << i;
    EXPECT_EQ(ObtenerMarcaDeModificadorAcepcion(e, i, 0), 0) << i;
    EXPECT_EQ(ObtenerOpcionAdjetivalPrimeraAcepcion(e, i), 255) << i;
    EXPECT_EQ(ObtenerMarcaNombrePropioEnLista(e->AcepcionesPorPalabra, i), 0) << i;
    PonerOpcionAdjetivalPrimeraAcepcion(e, i, 2);
    PonerTextoPrevioAcepcion(e, i, 0, "un");
  }
  EXPECT_EQ(ObtenerMarcaNombrePropioEnLista(nullptr, 0), 0);
  EXPECT_EQ(ObtenerCantidadDeAcepciones(e, 0), 1);
  // Word 0 still answers 255 after three setter calls with bad positions, so none of them landed
  // on it. It also shows that 255 is the answer for a word whose option was not set.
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
  // Of the 150 characters only the first 99 reach the caller. The cut is made on the copy, and the
  // sense keeps all 150.
  EXPECT_EQ(std::string(texto.Data), largo.substr(0, 99));
  EXPECT_EQ(std::string(o.Sentido(0, 0).TextoIngles.Data), largo) << "the sense keeps its text";
  // Sense 1 does not exist. The output must be emptied, or the caller would go on with the text of
  // the call before.
  ObtenerTextoInglesAcepcion(o.Estado(), 0, 1, texto);
  EXPECT_STREQ(texto.Data, "");
}

TEST(SenseTests, TextTestsIgnoreCaseAndNeedTheWholeLength) {
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'K', .Traduccion = "Dormir", .Ingles = "Sleep in"}});
  TRegGlobalIng* e = o.Estado();
  // n is the number of characters that must match. "sleep in!" with 9 fails although its first
  // eight match, because the sense has only eight. "dorm" matches just the translation. With n 0
  // all three tests hold for a sense that exists.
  const struct {
    const char* texto;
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
  // Length 0 matches any text, but the sense or the word must still be there: sense 1 and word 1
  // are both missing.
  EXPECT_FALSE(EmpiezaAcepcionCon(e, 0, 1, "s", 0));
  EXPECT_FALSE(TerminaAcepcionEn(e, 1, 0, "s", 0));
}

TEST(SenseTests, CapitalOnlyInEnglish) {
  OracionDePrueba o;
  // Sense 0 is the adjective that passes. Sense 1 changes only the capital of the Spanish text and
  // sense 2 only the subcategory, so each of them shows one condition. Sense 3 is the noun
  // counterpart.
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
  // A fatal failure here makes the test framework skip the test body, so no test looks up verbs in
  // a dictionary that did not open.
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  // Looks up the verb's entry and carries its class byte into the sense. The lambda captures the
  // byte by value because it is used after this function has returned.
  AcepcionDePrueba Verbo(const char* verbo, uint8_t persona = 3) {
    const uint8_t clase =
        prueba::EntradaInglesa(diccionario_.Contexto(), verbo, &TRegistroPalabra::NumeroIngles)
            .NumeroIngles;
    return {.Letra = 'K', .Persona = persona, .Ingles = verbo, .Ajustar = [clase](TRegAcepcion& r) {
              r.NumeroIngles = clase;
            }};
  }
  prueba::DiccionarioDePrueba diccionario_;
};

TEST_F(VerbClasses, ThatClauseAndCommunicationVerbs) {
  // No verb in this table is in both groups, and "eat" and "go" are in neither, so an answer that
  // is always true or always false fails.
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
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra(c.verbo, {Verbo(c.verbo)});
    EXPECT_EQ(EsVerboConOracionQue(o.Estado(), 1, 0), c.oracionQue) << c.verbo;
    EXPECT_EQ(EsVerboDeComunicacion(o.Estado(), 1, 0), c.comunicacion) << c.verbo;
    // This form gets no sense position but the dictionary context, and has to agree with the
    // answer given for sense 0.
    EXPECT_EQ(PuedeSerVerboConOracionQue(diccionario_.Contexto(), o.Estado(), 1), c.oracionQue)
        << c.verbo;
  }
}

// The class-1 list counts only with class 1; "seem" only after "it" in the
// third person.
TEST_F(VerbClasses, ClassOneListAndSeem) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  // A copy of the "regret" sense with its class forced to 0. The text still matches the list, so
  // only the class can make the test fail.
  AcepcionDePrueba sinClase = Verbo("regret");
  sinClase.Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 0; };
  // The four senses share one word after "it", so sense 1 differs from sense 0 in the person
  // alone. "seem like" passes as well as "seem".
  o.Palabra("seems", {Verbo("seem"), Verbo("seem", 1), sinClase, Verbo("seem like")});
  o.Palabra("he", {{.Letra = 'F'}});
  o.Palabra("seems", {Verbo("seem")});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsVerboConOracionQue(e, 1, 0));
  EXPECT_FALSE(EsVerboConOracionQue(e, 1, 1)) << "first person";
  EXPECT_FALSE(EsVerboConOracionQue(e, 1, 2)) << "regret without class 1";
  EXPECT_TRUE(EsVerboConOracionQue(e, 1, 3));
  // The sense is the same as the one that passed at word 1; only the word before it has changed.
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
  // "make sure" passes with class 0, so its text is enough. "see that" passes with class 3 and
  // fails with 0, while "see to" fails even with 3: here text and class must both fit.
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
  // With -1 no sense is named. "to" passes although its first sense is an adverb.
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 0, -1));
  // "into" has no translation here and counts through Complemento 4.
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 1, -1));
  // Without a named sense, the English text "to" of the second sense does not count; naming sense
  // 1 makes the same word pass. Word 3 below is past the end.
  EXPECT_FALSE(EsPreposicionTo(nullptr, e, 2, -1));
  EXPECT_TRUE(EsPreposicionTo(nullptr, e, 2, 1)) << "the sense asked for";
  EXPECT_FALSE(EsPreposicionTo(nullptr, e, 3, -1));
}

TEST(SenseTests, ChoosingBySpan) {
  OracionDePrueba o;
  // Senses 0 and 2 span the most words, with two extra each, but one is a verb and the other a
  // participle adjective. That leaves 1 and 3 with one extra word each, and the first of them
  // wins.
  o.Palabra("take", {{.Letra = 'K', .PalabrasExtra = 2, .Ingles = "take part in"},
                     {.Letra = 'H', .PalabrasExtra = 1, .Ingles = "take off"},
                     {.Letra = 'A', .Tiempo = tiempo::kParticipio, .PalabrasExtra = 2},
                     {.Letra = 'C', .PalabrasExtra = 1, .Ingles = "take on"},
                     {.Letra = 'K'}});
  o.Palabra("part", {{.Letra = 'H', .PalabrasExtra = 1}, {.Letra = 'C', .PalabrasExtra = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(ElegirAcepcionMasLarga(e, 0, false));
  EXPECT_EQ(e->AcepcionEncontrada, 1) << "no verb, no participle adjective; first of equals";
  EXPECT_TRUE(ElegirAcepcionSimple(e, 0));
  // Sense 4 is the only one without extra words. It is a verb, so the simple choice does not leave
  // verbs out as the longest one does.
  EXPECT_EQ(e->AcepcionEncontrada, 4);

  // A leftover 3 shows that a failed search overwrites AcepcionEncontrada with -1. Both senses of
  // word 1 span more than one word, and word 7 does not exist.
  e->AcepcionEncontrada = 3;
  EXPECT_FALSE(ElegirAcepcionSimple(e, 1));
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  EXPECT_FALSE(ElegirAcepcionSimple(e, 7));
  EXPECT_EQ(e->AcepcionEncontrada, -1);

  // A word whose literal reading is fixed has no multiword sense unless forced.
  o.Sentido(0, 0).ValorLiteral = 2;
  EXPECT_FALSE(ElegirAcepcionMasLarga(e, 0, false));
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  // Forcing lifts the block of the literal reading but not the other limits: the verb with two
  // extra words is still passed over for sense 1.
  EXPECT_TRUE(ElegirAcepcionMasLarga(e, 0, true));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
}

TEST(SenseTests, CategoryTestOnTheTranslationSubtype) {
  auto subtipo = [](uint8_t v) { return [v](TRegAcepcion& r) { r.AtributoTraduccion2 = v; }; };
  OracionDePrueba o;
  // Each sense has its own subtype, so the sense found tells which one matched. The participle is
  // the only sense with 6.
  o.Palabra("get", {{.Letra = 'K', .Ajustar = subtipo(7)},
                    {.Letra = 'K', .Ajustar = subtipo(5)},
                    {.Letra = 'K', .Tiempo = tiempo::kParticipio, .Ajustar = subtipo(6)}});
  o.Palabra("up", {{.Letra = 'C', .Ajustar = subtipo(5)}}, 'C', 0);
  TRegGlobalIng* e = o.Estado();
  const int32_t consultas = e->ContadorDeConsultas;
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 5, 'K'));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  // Subtype 0 asks for no subtype at all: the first 'K' sense is taken although its own is 7.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 0, 'K'));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  EXPECT_FALSE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 6, 'K')) << "a participle is no 'K'";
  // The same sense that was refused as 'K' is found when the caller asks for 'L'.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 0, 6, 'L'));
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 1, 5, 'C'));
  EXPECT_FALSE(PuedeSerCategoriaConSubtipo(nullptr, e, 1, 7, 'C'));
  // Word 2 is past the end and still answers true for 'N', whatever the subtype asked for.
  EXPECT_TRUE(PuedeSerCategoriaConSubtipo(nullptr, e, 2, 7, 'N'));
  // These questions must leave no trace in the query count, and expressions must still be allowed
  // after the last of them.
  EXPECT_EQ(e->ContadorDeConsultas, consultas);
  EXPECT_EQ(e->PermitirExpresiones, 1);
}

// "quickly, quietly and calmly to ..." reads the joiners as adverbs.
TEST(SenseTests, AdverbsJoinedBeforeToReadAsAdverbs) {
  for (const char* nexo : {",", "and"}) {
    OracionDePrueba o;
    o.Palabra("want", {{.Letra = 'K'}});
    o.Palabra("quickly", {{.Letra = 'C'}});
    // The joiner keeps its real letter, ',' or 'B', in its sense. Only the recognised pattern may
    // show it as 'C'.
    o.Palabra(nexo, {{.Letra = nexo[0] == ',' ? ',' : 'B', .Subcategoria = 1, .Ingles = nexo}});
    o.Palabra("quietly", {{.Letra = 'C'}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("go", {{.Letra = 'K'}});
    std::array<uint8_t, 11> acepciones{};
    std::array<char, 11> letras{};
    // With '?' in each slot, the terminator checked below must have been written by the call.
    letras.fill('?');
    int32_t longitud = -1;
    ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, letras, longitud);
    ASSERT_GE(longitud, 4) << nexo;
    // The pattern starts after "want": "quickly", the joiner and "quietly" give three 'C', and
    // "to" gives 'G'. What follows "to" is not fixed here, which is why the length only has to be
    // at least 4.
    EXPECT_EQ(std::string(letras.data(), 4), "CCCG") << nexo;
    EXPECT_EQ(letras[static_cast<std::size_t>(longitud)], '\0') << nexo;
  }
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
  EXPECT_FALSE(ReconocerInfinitivoConTo(nullptr, o.Estado(), 0, acepciones, corto, longitud));
  EXPECT_EQ(longitud, 0);
  EXPECT_EQ(corto[0], '\0');
}

// The verb tenses a clause verb leaves, and "it is to go": the verb after
// "to" takes the number, person, gender and subject type of "be".
TEST(SenseTests, SettingTheClauseVerb) {
  auto verbo = [](uint8_t t) { return AcepcionDePrueba{.Letra = 'K', .Tiempo = t}; };
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  o.Palabra("is", {{.Letra = 'K',
                    .Tiempo = tiempo::kPresente,
                    .Persona = 3,
                    .Genero = 3,
                    .Numero = 1,
                    .Ingles = "be",
                    .Ajustar = [](TRegAcepcion& r) { r.TipoSemanticoDeSujeto = 5; }}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "para", .Ingles = "to"}});
  // Five senses of one word show what happens to each tense. The last is a noun with a present
  // tense, there to prove that only verb senses are changed.
  o.Palabra("go", {verbo(tiempo::kGerundio),
                   verbo(tiempo::kPresente + tiempo::kTiempoCompuesto),
                   verbo(tiempo::kPresente),
                   verbo(tiempo::kPreterito),
                   {.Letra = 'H', .Tiempo = tiempo::kPresente}});
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  // The preterite, sense 3, is the committed one, so the values taken from "be" should land there
  // and on no other sense.
  o.Confirmar(3, 'K', 3);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  // The cursor is past "go", as it would be once the verb has been committed.
  e->PalabraActual = 4;
  FijarVerboActual(nullptr, e, 3);

  EXPECT_EQ(e->VerboDeClausula, 3);
  // The clause verb moves from "is" to "go", and the old position is kept as the verb before it.
  EXPECT_EQ(e->PosicionVerboAnterior, 1);
  // Gerund, compound present and simple present of the verb all become 0. The preterite keeps its
  // tense, and so does the noun.
  const uint8_t tiempos[] = {0, 0, 0, tiempo::kPreterito, tiempo::kPresente};
  for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(o.Sentido(3, j).Tiempo, tiempos[j]) << j;
  // The compound tense is wiped from Tiempo but leaves its mark as construction code 20.
  EXPECT_EQ(o.Sentido(3, 1).CodigoDeConstruccion, 20);
  const TRegAcepcion& go = o.Sentido(3, 3);
  EXPECT_EQ(go.Persona, 3);
  EXPECT_EQ(go.Numero, 1);
  EXPECT_EQ(go.Genero, 3);
  EXPECT_EQ(go.TipoSemanticoDeSujeto, 5);
  EXPECT_EQ(o.Sentido(3, 0).Persona, 0) << "only the chosen sense";
}

TEST(SenseTests, TheReferenceGerundKeepsItsTense) {
  OracionDePrueba o;
  o.Palabra("going", {{.Letra = 'K', .Tiempo = tiempo::kGerundio}});
  TRegGlobalIng* e = o.Estado();
  // The reference points at this very word, and that saves its tense; in the test above the gerund
  // sense of "go" was set to 0.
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
    // -1 means that the clause has no verb yet, so there is no "be" to copy from and the subject
    // slots are used.
    e->VerboDeClausula = -1;
    e->DentroDeSubordinada = subordinada;
    // The level picks the slot: with 1, the values are read from index 1 of the subject arrays
    // filled below.
    e->NivelDeSujetoActual = 1;
    e->RanurasDeSujeto.PersonaDeSujeto[1] = 6;
    e->RanurasDeSujeto.GeneroDeSujeto[1] = 2;
    e->RanurasDeSujeto.TipoDeSujeto[1] = 3;
    FijarVerboActual(nullptr, e, 1);
    const TRegAcepcion& go = o.Sentido(1, 0);
    // The number is worked out from the person, 6 giving 2, while gender and type are copied as
    // they are. Inside a subordinate clause nothing is taken over and all three stay 0.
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
    // The list is filled from index 1, so a count of 2 means entries 1 and 2. They hold word
    // positions: 0 for "so" and 2 for "much".
    e->PalabrasDeGrado[1] = 0;
    e->PalabrasDeGrado[2] = 2;
    VaciarListaDeComparativosSinHow(e);
    // The list is kept or dropped as a whole: with "very" before "much" the count goes to 0, not
    // to 1.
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
  // The slots are crossed on purpose: output 0 takes word 1 and output 1 takes word 0. Reading the
  // slot number as a word position would swap the lengths.
  e->OrigenDeDestino[0] = 1;
  e->AcepcionesDestino[0] = 0;
  e->OrigenDeDestino[1] = 0;
  e->AcepcionesDestino[1] = 0;
  // The length is that of TextoComplementario, 13 characters, and not of the shorter text of the
  // word itself.
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 0), 13);
  // Without a complementary text the English word counts: "dog" gives 3, while "perro" would give
  // 5.
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 1), 3);
  // A slot that points at a sense the word does not have gives 0, and so does slot 121.
  e->AcepcionesDestino[1] = 4;
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 1), 0);
  EXPECT_EQ(ObtenerLongitudTextoDeSalida(e, 121), 0);
}

}  // namespace
}  // namespace parlino
