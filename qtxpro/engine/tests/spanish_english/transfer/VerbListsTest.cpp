// Reading tests, verb lists, English particles, leaf texts and the edits of
// the reading table used by the Spanish parser and the English output.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Builds short hand-made sentences and checks how the parser's word tests, verb lists, leaf text
// writers and reading table edits answer on them. A word is added together with its readings,
// single fields are then overwritten through Lectura or a choice is set with Decidir, and the code
// under test reads or changes the state that Estado returns. Words and readings are addressed by
// position, counted from zero in the order listed, so reordering a list shifts the expected
// results. The helper makes verb readings, by default in tense 1 and third person with translation
// number 0.
LecturaDePrueba Verbo(const char* espanol, const char* ingles = "", uint8_t tiempo = 1,
                      uint8_t persona = 3, uint8_t numero = 0) {
  // The number is captured by value because the callback travels inside the returned reading and
  // runs after this function's parameters are gone.
  return {.Letra = 'J', .Subcategoria = 1, .Espanol = espanol, .Ingles = ingles, .Tiempo = tiempo,
          .Persona = persona, .Ajustar = [numero](TLecturaEsp& l) { l.NumeroDeTraduccion = numero; }};
}

// A text appended after a leaf's empty after-text is the text alone: the
// unit text writes the blank in front of it ("I live in", never "live  in").
TEST(TextoDespues, AppendingAddsABlankOnlyAfterATextAlreadyThere) {
  struct Caso {
    const char* antes;
    const char* agregado;
    const char* queda;
  };
  for (const Caso& c : {Caso{"", "in", "in"}, Caso{"up", "in", "up in"}}) {
    TNodoEsp hoja;
    hoja.Tipo = nodo::kVerbo;
    hoja.TextoDespues.AssignPChar(c.antes);
    // The node passed in is itself the leaf, so the search for the last leaf has to work on a tree
    // of a single node.
    PonerTextoDespuesEnUltimaHoja(nullptr, &hoja, c.agregado, 2);
    EXPECT_STREQ(hoja.TextoDespues.Data, c.queda) << c.antes;
  }
}

TEST(EnglishParticle, ASecondWordIsCutOffOnlyWhereTheReadingAllowsIt) {
  OracionEspanolaDePrueba o;
  o.Palabra("rinde", {Verbo("rendirse", "give up "), Verbo("dar", "give"), Verbo("quedar", "end up", 1, 3, 3)});
  std::string resto;
  // Splitting "give up " changes the reading itself: it keeps "give", while " up" goes to resto
  // with its leading blank and without the trailing one.
  ASSERT_TRUE(SepararParticulaInglesa(o.Estado(), 0, 0, resto, false));
  EXPECT_EQ(resto, " up");
  EXPECT_STREQ(o.Lectura(0, 0).FormaInglesa.Data, "give");
  // A marker value shows that a refusal leaves the caller's string as it was; the one-word form
  // "give" has nothing to cut off.
  resto = "untouched";
  EXPECT_FALSE(SepararParticulaInglesa(o.Estado(), 0, 1, resto, false));
  EXPECT_EQ(resto, "untouched");
  EXPECT_FALSE(SepararParticulaInglesa(o.Estado(), 0, 2, resto, false)) << "translation number 3";
  // The last argument lifts the refusal for translation number 3. This also shows that the refused
  // call before it left "end up" whole in the reading.
  EXPECT_TRUE(SepararParticulaInglesa(o.Estado(), 0, 2, resto, true));
  EXPECT_EQ(resto, " up");
  EXPECT_FALSE(SepararParticulaInglesa(o.Estado(), 0, 3, resto, true)) << "out of range";
}

// An English form of three words or more whose second word is a
// preposition carries a prepositional particle ("get in touch"); two words,
// or a second word that is no preposition, do not; nor a form whose
// translation number says otherwise.
TEST(EnglishParticle, APrepositionSecondInAFormOfThreeWords) {
  prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(d.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("contactar", {Verbo("contactar", "get in touch", 1), Verbo("contactar", "give up", 1),
                          Verbo("contactar", "take good care", 1), Verbo("contactar", "get in touch", 1)});
  // The third argument of Verbo is the tense, so all four readings start with translation number
  // 0. Reading 3 now differs from reading 0 in that number alone, which isolates it as the cause
  // of the different answer.
  o.Lectura(0, 3).NumeroDeTraduccion = 1;
  EXPECT_TRUE(TieneParticulaPreposicional(d.Contexto(), o.Estado(), 0, 0));
  EXPECT_FALSE(TieneParticulaPreposicional(d.Contexto(), o.Estado(), 0, 1));
  EXPECT_FALSE(TieneParticulaPreposicional(d.Contexto(), o.Estado(), 0, 2));
  EXPECT_FALSE(TieneParticulaPreposicional(d.Contexto(), o.Estado(), 0, 3));
  EXPECT_FALSE(TieneParticulaPreposicional(d.Contexto(), o.Estado(), 0, 4)) << "out of range";
}

TEST(TextComparison, AccentsCaseAndADashForABlank) {
  struct Caso {
    const char* a;
    const char* b;
    bool iguales;
  };
  // The bytes are code page 1252: \xf3 is an accented o and matches a plain one, while \xf1
  // matches its capital \xd1 but not n. A dash in the first text matches a blank in the second,
  // not the other way round, so the argument order matters. "camion" without its accent is the
  // beginning of "camiones", and both orders are tried because a shared beginning must not count
  // as equal.
  for (const Caso& c : {Caso{"cortafuegos", "CORTAFUEGOS", true}, Caso{"anti-virus", "anti virus", true},
                        Caso{"anti virus", "anti-virus", false}, Caso{"acci\xf3n", "ACCION", true},
                        Caso{"ni\xf1o", "NI\xd1O", true}, Caso{"ni\xf1o", "nino", false},
                        Caso{"cami\xf3n", "camiones", false}, Caso{"camiones", "cami\xf3n", false},
                        Caso{"anti\x96virus", "anti\xa0virus", true}}) {
    EXPECT_EQ(CompararSinAcentos(c.a, c.b), c.iguales) << c.a << " / " << c.b;
  }
}

TEST(VerbLists, VerbsThatTakeAQueClause) {
  OracionEspanolaDePrueba o;
  o.Palabra("v", {Verbo("decir", "", 1, 3, 0), Verbo("decir", "", 1, 3, 2), Verbo("parecer", "", 1, 6),
                  Verbo("parecer", "", 1, 3), Verbo("esperar", "", 1, 3, 1), Verbo("esperar", "", 1, 3, 0),
                  Verbo("temer"), Verbo("ser", "", 1, 3, 3), Verbo("estar seguro de que")});
  // One entry for each reading above, in order. "decir" passes with translation number 0 and fails
  // with 2, "parecer" passes in person 3 and fails in person 6, and "esperar" passes with number 1
  // and fails with 0.
  const bool esperado[] = {true, false, false, true, true, false, true, false, true};
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(EsVerboQueRigeClausulaQue(nullptr, o.Estado(), 0, r), esperado[r]) << r;
  }
  EXPECT_TRUE(EsVerboDeDecir(o.Estado(), 0, 0));
  EXPECT_FALSE(EsVerboDeDecir(o.Estado(), 0, 7));
  // Readings 2 and 1 were both refused a que-clause above, yet count here as copulative and as a
  // verb of transmission: what blocks the clause does not block these narrower tests.
  EXPECT_TRUE(EsVerboCopulativo(o.Estado(), 0, 2));
  EXPECT_TRUE(EsVerboDeTransmision(o.Estado(), 0, 1));
  EXPECT_FALSE(EsVerboDeTransmision(o.Estado(), 0, 2));
  // This variant receives the verb as a string instead of taking it from a reading, and matches it
  // in capitals too.
  EXPECT_TRUE(TextoRigeClausulaQue(nullptr, o.Estado(), "ESPERAR", 0, 1, 1, 0, 0));
  EXPECT_FALSE(TextoRigeClausulaQue(nullptr, o.Estado(), "comer", 0, 3, 0, 0, 0));

  // The translation number 1 governs the first list only: "ver" takes a
  // clause with any number, "desear" only with 1.
  OracionEspanolaDePrueba p;
  p.Palabra("v", {Verbo("ver", "", 1, 3, 2), Verbo("ver", "", 1, 3, 0), Verbo("desear", "", 1, 3, 2),
                  Verbo("desear", "", 1, 3, 1)});
  const bool listas[] = {true, true, false, true};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(EsVerboQueRigeClausulaQue(nullptr, p.Estado(), 0, r), listas[r]) << r;
  // "responder" and "desear" are asked with identical remaining arguments, so the different
  // answers come from the verb alone.
  EXPECT_TRUE(TextoRigeClausulaQue(nullptr, p.Estado(), "responder", 0, 1, 2, 0, 0));
  EXPECT_FALSE(TextoRigeClausulaQue(nullptr, p.Estado(), "desear", 0, 1, 2, 0, 0));
}

// A verb whose English takes an object and an infinitive ("ask") takes a
// que-clause when its clitic names the person asked ("le pido que me
// ayude": "I ask him to help me"); without a personal clitic, or with
// another translation number, it stays a verb without one.
TEST(VerbLists, AVerbOfAskingWithAPersonalCliticTakesAQueClause) {
  struct Caso {
    uint8_t numero;
    uint8_t clitico;
    bool rige;
  };
  // With number 2, clitic codes 2, 3 and 11 name the person asked, while 0 and 7 do not. The last
  // two cases keep clitic 3 and change only the number.
  for (const Caso& c : {Caso{2, 3, true}, Caso{2, 2, true}, Caso{2, 11, true}, Caso{2, 0, false},
                        Caso{2, 7, false}, Caso{0, 3, false}, Caso{1, 3, false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("v", {Verbo("pedir", "ask", 3, 1, c.numero)});
    o.Lectura(0, 0).Clitico1 = c.clitico;
    // Both functions must agree in every case, since the clitic is what opens the que-clause for
    // "pedir". The unary plus prints the uint8_t values as numbers instead of characters.
    EXPECT_EQ(PideObjetoEInfinitivoConClitico(o.Estado(), 0, 0), c.rige) << +c.numero << " " << +c.clitico;
    EXPECT_EQ(EsVerboQueRigeClausulaQue(nullptr, o.Estado(), 0, 0), c.rige) << +c.numero << " " << +c.clitico;
  }
}

TEST(WordTests, ImperativeAndNonVerbReadingsOfDecidedAndUndecidedWords) {
  OracionEspanolaDePrueba o;
  // Tense 9 is the imperative: "canta" has one reading outside it, "ven" has none.
  o.Palabra("canta", {Verbo("cantar", "", 1), Verbo("cantar", "", 9, 2)});
  o.Palabra("ven", {Verbo("venir", "", 9, 2)});
  struct Caso {
    int32_t palabra;
    char letra;
    uint8_t lectura;
    bool noSoloImperativo, verboNoImperativo, noVerbo;
  };
  // The cases share one sentence, and each Decidir replaces the previous choice. 'X' with 255
  // makes the word undecided, so all its readings count; with a chosen reading only that one does.
  // The third flag is true for "canta" decided on its tense 1 verb reading and false while it is
  // undecided between its two verb readings.
  for (const Caso& c : {Caso{0, 'J', 0, true, true, true}, Caso{0, 'J', 1, false, false, false},
                        Caso{0, 'X', 255, true, true, false}, Caso{1, 'X', 255, false, false, false},
                        Caso{1, 'J', 250, false, false, false}}) {
    o.Decidir(c.palabra, c.letra, c.lectura);
    EXPECT_EQ(PalabraNoEsSoloImperativo(o.Estado(), c.palabra), c.noSoloImperativo) << c.palabra << int{c.lectura};
    EXPECT_EQ(PalabraPuedeSerVerboNoImperativo(o.Estado(), c.palabra), c.verboNoImperativo)
        << c.palabra << int{c.lectura};
    EXPECT_EQ(PalabraPuedeSerNoVerbo(o.Estado(), c.palabra), c.noVerbo) << c.palabra << int{c.lectura};
  }
  EXPECT_FALSE(PalabraPuedeSerNoVerbo(o.Estado(), 2)) << "out of range";
}

TEST(WordTests, AReadingByItsEnglishFormOnlyWhileTheChoiceIsOpen) {
  OracionEspanolaDePrueba o;
  o.Palabra("vino", {{.Letra = 'H', .Ingles = "wine"}, Verbo("venir", "Came")});
  // Letter 0 accepts a reading of any category, and "came" finds "Came" because case is ignored.
  // The next call restricts the search to nouns and gets 255, the value for nothing found.
  EXPECT_EQ(BuscarLecturaPorFormaInglesa(o.Estado(), 0, "came", 0), 1);
  EXPECT_EQ(BuscarLecturaPorFormaInglesa(o.Estado(), 0, "came", 'H'), 255);
  // Reading 250 means that the category is settled but the reading within it is still pending, so
  // the search stays open for that category.
  o.Decidir(0, 'J', 250);
  EXPECT_EQ(BuscarLecturaPorFormaInglesa(o.Estado(), 0, "came", 'J'), 1);
  EXPECT_EQ(BuscarLecturaPorFormaInglesa(o.Estado(), 0, "came", 'H'), 255);
  o.Decidir(0, 'J', 1);
  EXPECT_EQ(BuscarLecturaPorFormaInglesa(o.Estado(), 0, "came", 'J'), 255) << "decided, not pending";
}

// A noun reading with the article mark: the chosen one of a decided noun,
// else the one of lowest usage level (the first of equals) becomes the
// selected reading; the longest expression of a category, the first of
// equals; an article-marked reading or an expression that opens with an
// article reads as a determiner.
TEST(WordTests, ArticleMarksAndTheLongestExpressionOfACategory) {
  OracionEspanolaDePrueba o;
  auto conMarca = [](uint8_t nivel) {
    return LecturaDePrueba{.Letra = 'H', .Ajustar = [nivel](TLecturaEsp& l) {
                             l.MarcaDeArticulo = 1;
                             l.Nivel = nivel;
                           }};
  };
  o.Palabra("Rioja", {{.Letra = 'H'}, conMarca(2), conMarca(1), conMarca(1)});
  EXPECT_TRUE(PalabraPuedeSerSustantivoConMarca(o.Estado(), 0));
  // Readings 2 and 3 share the lowest level, 1, and the earlier one wins. The result is left in
  // the sentence state, so it has to be read before another call replaces it.
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 2);
  o.Decidir(0, 'H', 0);
  EXPECT_FALSE(PalabraPuedeSerSustantivoConMarca(o.Estado(), 0)) << "the chosen noun has no mark";
  o.Decidir(0, 'H', 1);
  EXPECT_TRUE(PalabraPuedeSerSustantivoConMarca(o.Estado(), 0));
  // The chosen reading is taken although its level, 2, is higher than that of readings 2 and 3: a
  // decision outranks the level.
  EXPECT_EQ(o.Estado()->LecturaSeleccionada, 1);

  o.Palabra("el", {{.Letra = 'I', .Ajustar = [](TLecturaEsp& l) { l.MarcaDeArticulo = 1; }},
                   {.Letra = 'B', .Espanol = "el que", .PalabrasExtra = 1},
                   {.Letra = 'H', .Espanol = "el resto de", .PalabrasExtra = 2},
                   {.Letra = 'H', .Espanol = "el fin de", .PalabrasExtra = 2}});
  int32_t indice = -1;
  // The return value is the count of extra words and indice receives the reading. Readings 2 and 3
  // both have two extra words, so the first is reported.
  EXPECT_EQ(BuscarExpresionMasLargaDeCategoria(o.Estado(), 1, 'H', indice), 2);
  EXPECT_EQ(indice, 2);
  // A miss returns 0 and also sets indice to 0, which is a valid reading position. Callers must
  // therefore test the returned length, not the index.
  EXPECT_EQ(BuscarExpresionMasLargaDeCategoria(o.Estado(), 1, 'C', indice), 0);
  EXPECT_EQ(indice, 0);
  // Reading 0 passes through its article mark, reading 3 because "el fin de" opens with an
  // article.
  EXPECT_TRUE(EsArticuloODeterminante(nullptr, o.Estado(), 1, 0));
  EXPECT_TRUE(EsArticuloODeterminante(nullptr, o.Estado(), 1, 3));
}

TEST(WordTests, QuotationMarksAreSingleCodePageCharacters) {
  OracionEspanolaDePrueba o;
  // The order matches the two arrays below. Straight quotes both open and close, \xb4 only opens
  // and the backtick only closes. A doubled quote and the three UTF-8 bytes of a curly quote are
  // neither, because a mark must be exactly one byte.
  for (const char* marca : {"\"", "'", "\x91", "\x93", "\xab", "\xb4", "\x92", "\x94", "\xbb", "`", "\"\"", "\xe2\x80\x9c"}) {
    o.Palabra(marca, {{.Letra = 'E'}});
  }
  const bool apertura[] = {true, true, true, true, true, true, false, false, false, false, false, false};
  const bool cierre[] = {true, true, false, false, false, false, true, true, true, true, false, false};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(LecturaEsComillaDeApertura(o.Estado(), i, 0), apertura[i]) << i;
    EXPECT_EQ(LecturaEsComillaDeCierre(o.Estado(), i, 0), cierre[i]) << i;
  }
}

TEST(SubjectFieldGroups, CodesCompareByGroup) {
  struct Caso {
    int32_t a, c, resultado;
  };
  // Equal codes give 0, codes of one group give 1 and codes of different groups give 2: 2 and 8
  // belong together, while the neighbours 8 and 9 do not. Code 20 gives 2 against 4 but 3 against
  // 30, so the result depends on both codes.
  for (const Caso& x : {Caso{0, 4, 3}, Caso{7, 7, 0}, Caso{2, 8, 1}, Caso{9, 14, 1}, Caso{8, 9, 2},
                        Caso{15, 3, 2}, Caso{20, 4, 2}, Caso{20, 30, 3}}) {
    EXPECT_EQ(CompararCodigosPorGrupo(x.a, x.c), x.resultado) << x.a << " " << x.c;
  }
}

TEST(LeafTexts, FirstAndLastLeafByMode) {
  // The leaves sit two levels below the phrase, so the writers have to descend through the group
  // to reach them.
  TNodoEsp* frase = CrearNodo(nullptr, nodo::kFraseNominal, 0);
  TNodoEsp* grupo = CrearNodo(nullptr, nodo::kGrupoNominal, 0);
  TNodoEsp* primera = CrearNodo(nullptr, nodo::kArticulo, 0);
  TNodoEsp* ultima = CrearNodo(nullptr, nodo::kSustantivo, 0);
  AgregarHijo(grupo, primera);
  AgregarHijo(grupo, ultima);
  AgregarHijo(frase, grupo);
  // Mode 0 sets "b", mode 1 puts "a" in front, mode 2 appends "c" without a blank, and mode 3
  // leaves the existing text alone.
  PonerTextoAntesEnPrimeraHoja(nullptr, frase, "b", 0);
  PonerTextoAntesEnPrimeraHoja(nullptr, frase, "a", 1);
  PonerTextoAntesEnPrimeraHoja(nullptr, frase, "c", 2);
  PonerTextoAntesEnPrimeraHoja(nullptr, frase, "x", 3);
  EXPECT_STREQ(primera->TextoAntes.Data, "abc");
  // The modes differ from those of the text before: mode 2 appends with a blank, giving "too and",
  // and mode 3 appends without one, giving "too and!". Mode 1 again writes in front.
  PonerTextoDespuesEnUltimaHoja(nullptr, frase, "too", 0);
  PonerTextoDespuesEnUltimaHoja(nullptr, frase, "and", 2);
  PonerTextoDespuesEnUltimaHoja(nullptr, frase, "!", 3);
  PonerTextoDespuesEnUltimaHoja(nullptr, frase, "(", 1);
  EXPECT_STREQ(ultima->TextoDespues.Data, "(too and!");
  EXPECT_STREQ(primera->TextoDespues.Data, "");
  LiberarListaDeNodos(nullptr, frase);
}

TEST(ExpressionSearchText, TokenOrFormWithTheCliticsWrittenBefore) {
  OracionEspanolaDePrueba o;
  o.Palabra("sabe", {Verbo("saber"), {.Letra = 'H', .Espanol = "saber"}, {.Letra = 'H', .Espanol = "sabe"},
                           Verbo("conocer")});
  o.Lectura(0, 3).ConPalabrasPrevias = 1;
  o.Lectura(0, 3).Negada = 1;
  o.Lectura(0, 3).Clitico1 = 8;
  o.Lectura(0, 3).RasgoEspanol94 = 2;
  // The reading index is passed by reference because a search may move it forward, so it is set
  // again before each search.
  int32_t r = 3;
  std::string texto;
  uint8_t modo = 0;
  int32_t posicion = 0;
  // With these fields set on reading 3, "no lo" is written before its form "conocer".
  ASSERT_TRUE(ObtenerTextoDePalabraParaExpresion(o.Estado(), 0, r, texto, modo, posicion, false, false, false));
  EXPECT_EQ(texto, "no lo conocer");
  EXPECT_EQ(modo, 2);
  ASSERT_TRUE(ObtenerTextoDePalabraParaExpresion(o.Estado(), 0, r, texto, modo, posicion, false, true, false));
  EXPECT_EQ(texto, "no lo sabe") << "the verb's own token";

  // Searching skips a repeated form and a non-verb reading after the first.
  r = 1;
  // From reading 1, "saber" repeats the form of reading 0 and reading 2 is another noun, so the
  // index moves to 3. In a search the form comes back bare, without "no lo".
  ASSERT_TRUE(ObtenerTextoDePalabraParaExpresion(o.Estado(), 0, r, texto, modo, posicion, true, false, false));
  EXPECT_EQ(r, 3);
  EXPECT_EQ(texto, "conocer");
  // Index 4 is past the last reading: the call fails and empties the text instead of leaving the
  // old one.
  EXPECT_FALSE(ObtenerTextoDePalabraParaExpresion(o.Estado(), 0, r = 4, texto, modo, posicion, true, false, false));
  EXPECT_EQ(texto, "");
}

TEST(ReadingTable, AnExpressionEntryBecomesAReadingSpanningItsWords) {
  prueba::DiccionarioDePrueba dic;
  ASSERT_TRUE(dic.Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("sin", {{.Letra = 'G'}});
  o.Palabra("embargo", {{.Letra = 'H', .Subcategoria = 1}});
  EXPECT_FALSE(AgregarLecturaDeExpresion(dic.Contexto(), o.Estado(), 0, "sin embargo", 'J')) << "no verb entry";
  EXPECT_EQ(ObtenerNumeroDeLecturas(o.Estado(), 0), 1);
  // Built, but the word is not switched to it until the expression choice
  // can be changed.
  AgregarLecturaDeExpresion(dic.Contexto(), o.Estado(), 0, "sin embargo", 'B');
  // The count must hold before reading 1 is taken by reference below, hence an assertion that
  // stops the test.
  ASSERT_EQ(ObtenerNumeroDeLecturas(o.Estado(), 0), 2);
  const TLecturaEsp& expresion = o.Lectura(0, 1);
  // The length counts only the words after the first, so two words give 1. The associated words
  // are sentence positions closed by an end mark.
  EXPECT_EQ(expresion.LongitudDeExpresion, 1);
  EXPECT_EQ(expresion.PalabrasAsociadas[0], 0);
  EXPECT_EQ(expresion.PalabrasAsociadas[1], 1);
  EXPECT_EQ(expresion.PalabrasAsociadas[2], kFinDeAsociadas);
}

TEST(ReadingTable, AssociatedWordsStopAtSixteen) {
  OracionEspanolaDePrueba o;
  for (int i = 0; i < 12; ++i) {
    o.Palabra("w", {{.Letra = 'H', .Ajustar = [](TLecturaEsp& l) {
                       // Slot 0 is left alone because it holds the word's own position; each word
                       // thus contributes three entries, such as 4, 51, 52.
                       for (int k = 1; k < 3; ++k) l.PalabrasAsociadas[static_cast<std::size_t>(k)] = 50 + k;
                     }}});
  }
  o.Palabra("objetivo", {{.Letra = 'H'}, {.Letra = 'H'}});
  AcumularPalabrasAsociadas(o.Estado(), 12, 0, 99, 11, 0, 1);
  const auto& lista = o.Lectura(12, 1).PalabrasAsociadas;
  EXPECT_EQ(lista[0], 12);
  // Position 12 of the target comes first, then three entries for each word, so word w starts at
  // slot 1 + 3w. Word 4 starts at slot 13 and its 52 fills slot 15, the last one.
  EXPECT_EQ(lista[1], 0);
  EXPECT_EQ(lista[2], 51);
  EXPECT_EQ(lista[13], 4);
  EXPECT_EQ(lista[15], 52) << "positions past sixteen, the extra word among them, are dropped";

  // A short merge keeps every position and ends with the extra word.
  AcumularPalabrasAsociadas(o.Estado(), 12, 0, 99, 2, 1, 0);
  const auto& corta = o.Lectura(12, 0).PalabrasAsociadas;
  // Only word 1 contributes here: the list is 12, then 1, 51, 52, then the extra 99 and the end
  // mark.
  EXPECT_EQ(corta[0], 12);
  EXPECT_EQ(corta[1], 1);
  EXPECT_EQ(corta[4], 99);
  EXPECT_EQ(corta[5], kFinDeAsociadas);
}

// Each word between contributes the positions of its decisive reading: for
// a word still undecided, its longest expression, not its first reading.
TEST(ReadingTable, AssociatedWordsOfAnUndecidedWordAreThoseOfItsLongestExpression) {
  OracionEspanolaDePrueba o;
  o.Palabra("dejar", {{.Letra = 'J'}, {.Letra = 'J'}});
  o.Palabra("de", {{.Letra = 'G'},
                   {.Letra = 'G', .PalabrasExtra = 1, .Ajustar = [](TLecturaEsp& l) { l.PalabrasAsociadas[1] = 2; }}});
  o.Palabra("lado", {{.Letra = 'H'}});
  // The first reading of "de" would give only position 1; its expression gives 1 and 2. The extra
  // word -1 adds no entry, so the end mark follows directly.
  AcumularPalabrasAsociadas(o.Estado(), 0, 0, -1, 1, 1, 1);
  const auto& lista = o.Lectura(0, 1).PalabrasAsociadas;
  EXPECT_EQ(lista[0], 0);
  EXPECT_EQ(lista[1], 1);
  EXPECT_EQ(lista[2], 2);
  EXPECT_EQ(lista[3], kFinDeAsociadas);
}

TEST(ReadingTable, CuttingReadingsDropsChoicesThatPointedPastTheCut) {
  OracionEspanolaDePrueba o;
  o.Palabra("vino", {{.Letra = 'H', .Ingles = "wine"}, Verbo("venir", "came"), Verbo("venir", "come")});
  o.Decidir(0, 'J', 2);
  TNodoEsp* hoja = CrearNodo(o.Estado(), nodo::kVerbo, 0);
  hoja->PrimeraPalabra = 0;
  hoja->LecturaElegida = 2;
  // The cut receives only the sentence state, so the leaf has to hang from the state's own tree
  // for its choice to be reset.
  o.Estado()->ArbolDeAnalisis = CrearNodo(o.Estado(), nodo::kRaiz, 0);
  AgregarHijo(o.Estado()->ArbolDeAnalisis, hoja);

  // The last argument is the last reading kept, not the first one removed: 0 leaves one reading.
  RecortarLecturasDesde(o.Estado(), 0, 0);
  EXPECT_EQ(ObtenerNumeroDeLecturas(o.Estado(), 0), 1);
  // Both the word's choice and the leaf held reading 2, which no longer exists. They return to 'X'
  // and 255, the values for no choice, so neither points beyond the shortened list.
  EXPECT_EQ(o.Estado()->LetraElegida[0], 'X');
  EXPECT_EQ(hoja->LecturaElegida, 255);
  EXPECT_FALSE(PalabraPuedeSerNoVerbo(o.Estado(), 5));
  EXPECT_TRUE(PalabraPuedeSerNoVerbo(o.Estado(), 0));  // reads what is left, nothing freed
  RecortarLecturasDesde(o.Estado(), 7, 0);              // out of range: nothing
}

}  // namespace
}  // namespace parlino
