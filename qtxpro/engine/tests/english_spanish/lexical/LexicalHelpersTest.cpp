/*
 * Exercises the lexical helpers separately: prefixes, hyphenated runs, stems, text clean-up,
 * literal senses, usage levels and the reset of a sentence between passes. Most tests run a table
 * of cases through one function and name the failing case in the message. Where a sentence is
 * needed, an OracionDePrueba is built word by word and the function changes its Estado() in place,
 * so the checks read the same state afterwards. Only the stem tests open a dictionary.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/english_spanish/lexical/LiteralSenses.h"
#include "qtxpro/engine/english_spanish/lexical/SentenceWordList.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// The exact lookup answers only when the whole text is a prefix, the initial one when the text
// begins with one; 0 means none. "retrofit" gives 3 and not the 26 of "re", so the longer prefix
// wins, and "Pre" shows that a capital does not matter.
TEST(EnglishPrefixes, TableOrderDecidesTheLongestPrefix) {
  const struct {
    const char* texto;
    int32_t igual;
    int32_t inicial;
  } kCasos[] = {{"undergo", 0, 31}, {"e-mail", 0, 40}, {"re", 26, 26},   {"retrofit", 0, 3},
                {"Pre", 7, 7},      {"book", 0, 0},    {"extra", 1, 1}};
  for (const auto& c : kCasos) {
    EXPECT_EQ(IndicePrefijo(c.texto), c.igual) << c.texto;
    EXPECT_EQ(IndicePrefijoInicial(c.texto), c.inicial) << c.texto;
  }
}

// Each word has a single sense, so the code rests on the categories alone. Subcategoria 8 makes a
// difference: "three days" gives 7, while "old house", also an adjective and a noun, gives 4. A
// pair that fits no kind gives 0.
TEST(HyphenSegments, KindFromTheCategoriesOfTheWords) {
  using A = prueba::AcepcionDePrueba;
  const struct {
    std::vector<std::pair<const char*, A>> palabras;
    int32_t codigo;
  } kCasos[] = {
      {{{"easy", A{.Letra = 'A'}}, {"to", A{.Letra = 'G'}}, {"read", A{.Letra = 'K', .Tiempo = 1}}}, 1},
      {{{"bird", A{.Letra = 'H'}}, {"watching", A{.Letra = 'K', .Tiempo = 21}}}, 8},
      {{{"red", A{.Letra = 'A'}}, {"and", A{.Letra = 'B'}}, {"blue", A{.Letra = 'A'}}}, 5},
      {{{"three", A{.Letra = 'A', .Subcategoria = 8}}, {"days", A{.Letra = 'H'}}}, 7},
      {{{"very", A{.Letra = 'C'}}, {"old", A{.Letra = 'A'}}}, 2},
      {{{"old", A{.Letra = 'A'}}, {"house", A{.Letra = 'H'}}}, 4},
      {{{"three", A{.Letra = 'A', .Subcategoria = 8}}, {"quickly", A{.Letra = 'C'}}}, 0},
  };
  for (const auto& c : kCasos) {
    OracionDePrueba o;
    for (const auto& [token, acepcion] : c.palabras) o.Palabra(token, {acepcion});
    // Starts at -1 so that an expected 0 proves the function wrote it.
    int32_t codigo = -1;
    // The bounds are word indexes, last before first, and both are included: three words are
    // passed as 2 and 0.
    ClasificarSegmento(o.Estado()->LecturasPorPalabra, codigo,
                       static_cast<int32_t>(c.palabras.size()) - 1, 0);
    EXPECT_EQ(codigo, c.codigo) << c.palabras[0].first << " " << c.palabras[1].first;
  }
}

TEST(WordFormationStems, ComparativesAgentNounsAndNess) {
  prueba::DiccionarioDePrueba d;
  ASSERT_TRUE(d.Abierto());
  // The code tells the suffix: 1 for -er, 2 for -est, 3 for -less. "hopeless" returns false and
  // still sets the code and the stem, so a caller can't take false to mean that nothing was found.
  // With "ever" the code is 0 and the stem is the word itself. A doubled consonant is undone
  // ("biggest" to "big") and "i" goes back to "y" ("happier" to "happy").
  const struct {
    const char* palabra;
    bool hallada;
    int32_t codigo;
    const char* raiz;
  } kComparativos[] = {{"biggest", true, 2, "big"}, {"happier", true, 1, "happy"},
                       {"bigger", true, 1, "big"},  {"ever", false, 0, "ever"},  {"hopeless", false, 3, "hope"}};
  for (const auto& c : kComparativos) {
    std::string raiz;
    int32_t codigo = -1;
    EXPECT_EQ(BuscarRaizDeComparativo(d.Contexto(), 0, c.palabra, raiz, codigo, nullptr, 0), c.hallada)
        << c.palabra;
    EXPECT_EQ(codigo, c.codigo) << c.palabra;
    EXPECT_EQ(raiz, c.raiz) << c.palabra;
  }
  std::string raiz;
  // 9 is no expected result, so the 0 checked below must come from the call.
  uint8_t plural = 9;
  EXPECT_TRUE(EsSustantivoEnNess(d.Contexto(), "happiness", raiz, plural, 0));
  EXPECT_EQ(raiz, "happy");
  EXPECT_EQ(plural, 0);
  // The agent test answers from the stem's shape without a further lookup.
  EXPECT_TRUE(EsSustantivoAgente(d.Contexto(), "runner", raiz, plural, 0));
  // The doubled consonant stays here, unlike in "bigger" above, so this stem is not always a word
  // that can be looked up.
  EXPECT_EQ(raiz, "runn");
  EXPECT_TRUE(EsSustantivoAgente(d.Contexto(), "worker", raiz, plural, 0));
  EXPECT_EQ(raiz, "work");
  EXPECT_FALSE(EsSustantivoAgente(d.Contexto(), "car", raiz, plural, 0));
}

// An -ly adverb reaches its adjective also where the spelling changes the
// adjective's ending; a changed ending must lead to an adjective.
TEST(WordFormationStems, LyAdverbsReachTheirAdjective) {
  prueba::DiccionarioDePrueba d;
  ASSERT_TRUE(d.Abierto());
  // "chemically" stops at "chemical", which is a word, while "electromagnetically" must also lose
  // its "al". "ly" has nothing before the suffix and must be refused.
  const struct {
    const char* palabra;
    bool hallada;
    const char* raiz;
  } kCasos[] = {{"quickly", true, "quick"},     {"happily", true, "happy"},
                {"easily", true, "easy"},       {"electromagnetically", true, "electromagnetic"},
                {"chemically", true, "chemical"}, {"bully", false, ""},
                {"wily", false, ""},            {"ly", false, ""}};
  for (const auto& c : kCasos) {
    std::string raiz;
    EXPECT_EQ(EsAdverbioEnLy(d.Contexto(), c.palabra, raiz, 0), c.hallada) << c.palabra;
    // The stem is checked only after a hit; on a miss the test makes no demand on what raiz holds.
    if (c.hallada) {
      EXPECT_EQ(raiz, c.raiz) << c.palabra;
    }
  }
}

// An -ly adverb whose adjective the suffix respelt finds that adjective:
// "-ic" + "ally", "-y" as "-ily", "-le" without its "e"; the bare stem is
// tried first and wins where it is a word.
TEST(WordFormationStems, LyAdverbsFindTheAdjectiveTheSuffixRespelt) {
  prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(d.Abierto());
  // The last two rows show that a fitting spelling is not enough: "xyzbly" has the shape of
  // "reliably", but no adjective stands behind it.
  const struct {
    const char* palabra;
    bool hallada;
    const char* raiz;
  } kCasos[] = {{"slowly", true, "slow"},       {"basically", true, "basic"},
                {"hungrily", true, "hungry"},   {"reliably", true, "reliable"},
                {"gently", true, "gentle"},     {"zorblaxly", false, ""},
                {"xyzbly", false, ""}};
  for (const auto& c : kCasos) {
    std::string raiz;
    EXPECT_EQ(EsAdverbioEnLy(d.Contexto(), c.palabra, raiz, 0), c.hallada) << c.palabra;
    if (c.hallada) {
      EXPECT_EQ(raiz, c.raiz) << c.palabra;
    }
  }
}

TEST(WordFormationStems, BracketsAndClosingQuotes) {
  TTira t(1, 1);
  // The blanks outside and inside the brackets go too, while the one between the words stays.
  t.AssignPChar(" [ Big Apple ] ");
  QuitarCorchetes(t);
  EXPECT_STREQ(t.Data, "Big Apple");
  t.AssignPChar("[only open");
  // Without the closing bracket the text must come back unchanged.
  QuitarCorchetes(t);
  EXPECT_STREQ(t.Data, "[only open");

  std::string cita = "He said go.\"";
  // 0 and 12 span the whole text, the second being one past its end: the period at 10 and the
  // quote at 11 change places. In the next case the length is 7, and the two periods at 4 and 5
  // prevent the change.
  AdelantarComillaDeCierre(cita, 0, 12);
  EXPECT_EQ(cita, "He said go\".");
  cita = "Wait..\"";
  AdelantarComillaDeCierre(cita, 0, 7);
  EXPECT_EQ(cita, "Wait..\"") << "two sentence signs stay";
}

TEST(LiteralSenses, LettersAndTionWordsAreFeminineNouns) {
  TColeccion lista(5, 2);
  AgregarAcepcionLiteral(nullptr, "x", &lista, 255, 1, 1);
  AgregarAcepcionLiteral(nullptr, "relaxation", &lista, 255, 1, 1);
  AgregarAcepcionLiteral(nullptr, "cars", &lista, 255, 1, 1);
  AgregarAcepcionLiteral(nullptr, "12", &lista, 13, 1, 1);
  const auto r = [&](int j) { return static_cast<TAcepcion*>(lista.ObtenerEn(static_cast<uint16_t>(j)))->Registro(); };
  EXPECT_EQ(r(0).Genero, 2);
  // \xF3 is "ó" in a single-byte Latin encoding, so the test does not depend on how the source
  // file is saved. The escape ends at "n", which is no hexadecimal digit.
  EXPECT_STREQ(r(1).Traduccion.Data, "relaxaci\xF3n");
  EXPECT_EQ(r(1).Genero, 2);
  EXPECT_EQ(r(2).Numero, 2);
  EXPECT_EQ(r(3).Letra(), 'N');
  // The test deletes the senses itself, here and in the tests below; the cast gives delete the
  // type whose destructor must run.
  for (int j = 0; j < lista.Count; ++j) delete static_cast<TAcepcion*>(lista.ObtenerEn(static_cast<uint16_t>(j)));
}

TEST(LiteralSenses, TitlesAndKinshipWordsGetNoProperName) {
  for (const char* palabra : {"Father", "Company", "Smith"}) {
    TColeccion lista(5, 2);
    // "went" stands before the word, so its capital can't be put down to the start of a sentence;
    // only the word itself decides.
    ComprobarNombrePropio(nullptr, &lista, palabra, "went", "left", 0);
    EXPECT_EQ(lista.Count, std::string(palabra) == "Smith" ? 1 : 0) << palabra;
    for (int j = 0; j < lista.Count; ++j) delete static_cast<TAcepcion*>(lista.ObtenerEn(static_cast<uint16_t>(j)));
  }
  TColeccion john(5, 2);
  // Starts at 0, a valid index, so that -1 shows the refusal was reported.
  int32_t indice = 0;
  EXPECT_FALSE(AgregarAcepcionNombrePropio(nullptr, "god", &john, 1, indice));
  EXPECT_EQ(indice, -1);
}

// A determiner, a preposition or a conjunction that opens the sentence owes
// its capital to it: "All John's books", "Both Tom and Mary", "In Japan",
// "While Goma ..." join no name; inside the sentence, or for a word that is
// none of them, the capital still makes one.
TEST(LiteralSenses, AClosedClassWordOpeningTheSentenceGetsNoProperName) {
  // A null anterior means that the word opens the sentence, and an opening quote before it counts
  // the same. The adjective rows differ in Subcategoria: 3 and 5 block the name, 1 does not.
  const struct {
    const char* palabra;
    const char* anterior;
    uint8_t categoria;
    uint8_t subcategoria;
    bool propio;
  } kCasos[] = {{"All", nullptr, PartOfSpeech::Adjective, 3, false},
                {"All", "\"", PartOfSpeech::Adjective, 5, false},
                {"All", "saw", PartOfSpeech::Adjective, 3, true},
                {"All", nullptr, PartOfSpeech::Adjective, 1, true},
                {"In", nullptr, PartOfSpeech::Preposition, 0, false},
                {"While", nullptr, PartOfSpeech::Conjunction, 2, false},
                {"In", "saw", PartOfSpeech::Preposition, 0, true}};
  for (const auto& c : kCasos) {
    TColeccion lista(5, 2);
    TRegAcepcion r;
    r.Categoria = c.categoria;
    r.Subcategoria = c.subcategoria;
    r.TextoIngles.AssignPChar(c.palabra);
    // The list starts with the word's ordinary sense, so a count of 2 means that a name was added
    // and 1 that it was not.
    AgregarAcepcion(&lista, r);
    ComprobarNombrePropio(nullptr, &lista, c.palabra, c.anterior, "John", 0);
    EXPECT_EQ(lista.Count, c.propio ? 2 : 1) << c.palabra << " after " << (c.anterior ? c.anterior : "(first)")
                                             << " " << int{c.subcategoria};
    for (int j = 0; j < lista.Count; ++j) delete static_cast<TAcepcion*>(lista.ObtenerEn(static_cast<uint16_t>(j)));
  }
}

// The higher NivelDeUso is the worse one. Hiding a sense sets its Categoria to 27 and leaves it in
// the list, so the indexes of the other senses hold. The unhidden values follow the letters
// counted from A = 0: K is 10 and H is 7.
TEST(UsageLevels, TheWorseCompetingCategoryIsHidden) {
  OracionDePrueba o;
  o.Palabra("run", {{.Letra = 'K', .NivelDeUso = 1}, {.Letra = 'H', .NivelDeUso = 2}});
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("run", {{.Letra = 'K', .NivelDeUso = 1}, {.Letra = 'H', .NivelDeUso = 2}});
  AjustarCategoriasPorNivel(o.Estado());
  const auto letra = [&](int32_t i, int32_t j) {
    const auto* l = static_cast<const TColeccion*>(o.Estado()->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
    return static_cast<const TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(j)))->Registro().Categoria;
  };
  EXPECT_EQ(letra(0, 0), 10);
  EXPECT_EQ(letra(0, 1), 27) << "the noun reading is hidden";
  EXPECT_EQ(letra(2, 1), 7) << "after an article the word is left alone";
}

// The three words differ only in their preselected sense. The pending one is opened; the window
// choice keeps its letter for this pass but becomes pending, which is the state that gets a word
// opened; the fixed sense 3 stays as it is.
TEST(SentenceReset, APassReopensUnfixedChoicesAndSavesCheckpointSeven) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'K'}}, 'K', kAcepcionPendiente);
  o.Palabra("b", {{.Letra = 'K'}}, 'K', kAcepcionDeVentana);
  o.Palabra("c", {{.Letra = 'K'}}, 'K', 3);
  TRegGlobalIng* e = o.Estado();
  e->ProfundidadDeClausula = 4;
  e->AcepcionElegida[1] = 0;
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  EXPECT_EQ(e->LetraLexica[0], kLetraAbierta);
  EXPECT_EQ(e->LetraLexica[1], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[1], kAcepcionPendiente);
  EXPECT_EQ(e->LetraLexica[2], 'K');
  EXPECT_EQ(e->AcepcionPreseleccionada[2], 3);
  EXPECT_EQ(e->ProfundidadDeClausula, 0);
  EXPECT_EQ(e->AcepcionElegida[1], kSinAcepcion);
  // Spoils the depth after the reset, so that only the saved checkpoint can bring back 0. It also
  // proves the order inside the reset: saved before the clearing, the checkpoint would give back
  // 4.
  e->ProfundidadDeClausula = 7;
  RestaurarPuntoDeControl(nullptr, e, 7);
  EXPECT_EQ(e->ProfundidadDeClausula, 0);
}

// The first preparation opens every word, whatever it held: the choices the
// later passes keep (250, 245) and the user's overrides are not there yet.
TEST(SentenceReset, AFirstPreparationOpensEveryWordWithoutOverrides) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'K'}}, 'K', kAcepcionPendiente);
  o.Palabra("b", {{.Letra = 'K'}}, 'K', kAcepcionDeVentana);
  o.Palabra("c", {{.Letra = 'K'}}, 'K', 3);
  TRegGlobalIng* e = o.Estado();
  // The three overrides do not share a neutral value: gender and number go back to 0, the tense to
  // 255.
  e->GeneroForzado[2] = 2;
  e->NumeroForzado[2] = 2;
  e->TiempoForzado[2] = 3;
  e->PalabraActual = 2;
  // The words are those of the pass test above; only the last argument differs, 0 for the first
  // preparation and 1 for a later pass.
  ReiniciarAnalisisDeOracion(nullptr, e, 0);
  EXPECT_EQ(e->PalabraActual, 0);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e->LetraLexica[i], kLetraAbierta) << i;
    EXPECT_EQ(e->AcepcionPreseleccionada[i], kSinAcepcion) << i;
  }
  EXPECT_EQ(e->GeneroForzado[2], 0);
  EXPECT_EQ(e->NumeroForzado[2], 0);
  EXPECT_EQ(e->TiempoForzado[2], 255);
}

// A finished run leaves per-pass values behind; a re-run from the windows
// must start from the values of a new pass.
TEST(SentenceReset, APassStartsFromPerPassValuesOnAReusedState) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'K'}}, 'K', 3);
  TRegGlobalIng* e = o.Estado();
  // Each field gets a value that differs from the one a new pass needs, so a field the reset
  // forgets fails its check. The position lists, PalabrasDeSujeto and ValorDeDestino rest at -1,
  // the counters and marks at 0; clearing them all to zero would be wrong.
  e->PasesSinConfirmar = 6;
  e->PalabrasDeSujeto[0] = 0;
  e->ListaDePosicionesA[1] = 0;
  e->ListaDePosicionesB[0] = 0;
  e->MarcaDeCoordinacion[0] = 1;
  e->MarcasDeDestino1[0] = 1;
  e->MarcasDeDestino4[0] = 1;
  e->ValorDeDestino[0] = 0;
  // A new state holds 0 here: left so, every parse would restart at its first word and lose a
  // question's inverted order there.
  e->PosicionDeReinicioPendiente = 0;
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  EXPECT_EQ(e->PasesSinConfirmar, 0);
  EXPECT_EQ(e->PosicionDeReinicioPendiente, -1);
  EXPECT_EQ(e->PalabrasDeSujeto[0], -1);
  EXPECT_EQ(e->ListaDePosicionesA[1], -1);
  EXPECT_EQ(e->ListaDePosicionesB[0], -1);
  EXPECT_EQ(e->MarcaDeCoordinacion[0], 0);
  EXPECT_EQ(e->MarcasDeDestino1[0], 0);
  EXPECT_EQ(e->MarcasDeDestino4[0], 0);
  EXPECT_EQ(e->ValorDeDestino[0], -1);
}

}  // namespace
}  // namespace parlino
