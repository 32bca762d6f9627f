/*
 * Checks how a text is cut into phrases and how the resulting table is read, searched and kept in
 * step with edits. Dividir runs the splitter and copies the limits into pairs for comparison;
 * Frase and Separador then read the pieces back from the same text, since the table holds offsets
 * and not characters. Offsets count from 1 and include the last character, while phrase numbers
 * count from 0. Later tests build tables by appending instead, then replace phrases or follow
 * edits and compare the shifted limits.
 */
#include "qtxpro/document/PhraseTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "testing/InstrumentedBuild.h"

namespace parlino {
namespace {

using Frases = std::vector<std::pair<int32_t, int32_t>>;

// The pairs are a copy taken after the split; changing the table later does not change them.
struct Division {
  PTablaDeFrases tabla = CrearTablaDeFrases();
  Frases frases;
};

// A refused split is reported here, but the helper still returns, so callers that index the pairs
// assert their number first.
Division Dividir(const std::string& texto, bool enter = false, bool partido = false) {
  Division d;
  EXPECT_TRUE(DividirEnFrases(nullptr, *d.tabla, texto, enter, partido, 1));
  for (int32_t i = 0; i < d.tabla->Cantidad; ++i) d.frases.emplace_back(d.tabla->Inicios[i], d.tabla->Finales[i]);
  return d;
}

// The closing sign starts as 'x', so a 0 seen by the caller was written by the call and means that
// the phrase has no sign.
std::string Frase(const TTablaDeFrases& t, int32_t i, const std::string& texto, char* signo = nullptr) {
  TTira tira;
  char cierre = 'x';
  EXPECT_TRUE(TextoDeFrase(&t, i, texto, tira, cierre));
  if (signo) *signo = cierre;
  return tira.Data;
}

// The separator is what stands between a phrase and the next one, sign and blanks together; after
// the last phrase it runs to the end of the covered text.
std::string Separador(const TTablaDeFrases& t, int32_t i, const std::string& texto) {
  TTira tira;
  EXPECT_TRUE(TextoDeSeparador(&t, i, texto, tira));
  return tira.Data;
}

TEST(PhraseSplitter, OnePhraseWithoutSignHasAnEmptySeparator) {
  const std::string texto = "Hello";
  auto d = Dividir(texto);
  EXPECT_EQ(d.frases, (Frases{{1, 5}}));
  EXPECT_EQ(d.tabla->LongitudTotal, 5);
  char signo = 'x';
  EXPECT_EQ(Frase(*d.tabla, 0, texto, &signo), "Hello");
  EXPECT_EQ(signo, 0);
  EXPECT_EQ(Separador(*d.tabla, 0, texto), "");
}

TEST(PhraseSplitter, SentencesAndTheirSeparators) {
  const std::string texto = "Hello world. Good day.";
  auto d = Dividir(texto);
  EXPECT_EQ(d.frases, (Frases{{1, 11}, {14, 21}}));
  EXPECT_EQ(d.tabla->LongitudTotal, 22);
  // Phrase 0 ends at 11 and phrase 1 starts at 14, so this separator is characters 12 and 13. The
  // last one is character 22 alone, where the total length ends.
  EXPECT_EQ(Separador(*d.tabla, 0, texto), ". ");
  EXPECT_EQ(Separador(*d.tabla, 1, texto), ".");
  char signo = 0;
  EXPECT_EQ(Frase(*d.tabla, 1, texto, &signo), "Good day");
  EXPECT_EQ(signo, '.');
  TTira tira;
  // With two phrases the valid numbers are 0 and 1; the count itself is already refused.
  EXPECT_FALSE(TextoDeFrase(d.tabla.get(), 2, texto, tira, signo));
  EXPECT_FALSE(TextoDeSeparador(d.tabla.get(), 2, texto, tira));
}

struct CasoDeDivision {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores, as GoogleTest requires.
  const char* nombre;
  std::string texto;
  bool enter;
  bool partido;
  Frases esperadas;
  // Without this GoogleTest would print the parameter as raw bytes in its messages.
  friend void PrintTo(const CasoDeDivision& c, std::ostream* os) { *os << c.nombre; }
};

class PhraseSplitterCases : public ::testing::TestWithParam<CasoDeDivision> {};

TEST_P(PhraseSplitterCases, Splits) {
  const auto& c = GetParam();
  EXPECT_EQ(Dividir(c.texto, c.enter, c.partido).frases, c.esperadas) << c.texto;
}

const std::string kLineaLarga = "This is a rather long first line of the text";  // 44 characters

// The first flag is enter, the second partido. After the 44-character line the line end takes 45
// and 46, so the next line starts at 47, or at 48 behind a tab. With both flags off, a lower-case
// continuation joins the long line and gives {1, 60}, while a capital breaks it into {1, 44} and
// {47, 60}. With partido alone even the short "Title" joins the line below it; enter breaks there
// regardless, and so does an indented next line.
INSTANTIATE_TEST_SUITE_P(
    Breaks, PhraseSplitterCases,
    ::testing::Values(
        // An opening bracket, quote or dash begins the next phrase.
        CasoDeDivision{"bracket_opens", "It ends here. (Note)", false, false, {{1, 12}, {15, 20}}},
        CasoDeDivision{"no_end_in_brackets", "See [it. Now] here. Next", false, false, {{1, 18}, {21, 24}}},
        // The line end resets the bracket flag: the period after it ends a sentence.
        CasoDeDivision{"line_end_resets_bracket", "[x\r\nDone. Two", true, false, {{1, 2}, {5, 8}, {11, 13}}},
        CasoDeDivision{"short_line", "Title\r\nThe text goes here", false, false, {{1, 5}, {8, 25}}},
        CasoDeDivision{"short_line_wrapped", "Title\r\nthe text goes here", false, true, {{1, 25}}},
        CasoDeDivision{"long_line_lower_joins", kLineaLarga + "\r\ncontinues here", false, false, {{1, 60}}},
        CasoDeDivision{"long_line_upper_breaks", kLineaLarga + "\r\nContinues here", false, false, {{1, 44}, {47, 60}}},
        CasoDeDivision{"indented_next_line_breaks_wrapped", kLineaLarga + "\r\n\tcontinues", true, true, {{1, 44}, {48, 56}}},
        CasoDeDivision{"indented_next_line_breaks_wrapped_no_enter", kLineaLarga + "\r\n\tcontinues", false, true, {{1, 44}, {48, 56}}},
        CasoDeDivision{"enter_breaks_wrapped", kLineaLarga + "\r\ncontinues", true, true, {{1, 44}, {47, 55}}},
        CasoDeDivision{"tab_after_word", "Name\tValue", false, false, {{1, 4}, {6, 10}}},
        CasoDeDivision{"tab_after_sentence_end", "Stop.\tNext", false, false, {{1, 4}, {7, 10}}},
        CasoDeDivision{"repeated_signs", "Really?! Fine", false, false, {{1, 6}, {10, 13}}},
        CasoDeDivision{"trailing_text_joins_last", "One. two", false, false, {{1, 8}}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(PhraseSplitter, OverlongPhraseIsCutIntoAdjacentPieces) {
  std::string texto;
  for (int i = 0; i < 70; ++i) texto += "word, ";
  auto d = Dividir(texto);
  ASSERT_EQ(d.frases.size(), 2u);
  // 56 comma runs weigh 112: the cut falls on the blank after the 56th comma.
  EXPECT_EQ(d.frases[0], (std::pair<int32_t, int32_t>{1, 56 * 6 - 1}));
  // The 56th comma is character 335, so the second piece starts at 336, on the blank itself. With
  // an empty separator between them, the two pieces still cover all 420 characters.
  EXPECT_EQ(d.frases[1].first, d.frases[0].second + 1);
  EXPECT_EQ(LongitudDeSeparadorDeFrase(d.tabla.get(), 0), 0);
  EXPECT_EQ(d.frases[1].second, static_cast<int32_t>(texto.size()));
}

TEST(PhraseSplitter, QuoteAfterQuestionMarkBecomesPartOfThePhrase) {
  const std::string texto = "He asked \"why?\" Then left.";
  auto d = Dividir(texto);
  ASSERT_EQ(d.frases.size(), 2u);
  char signo = 0;
  // The text has the question mark before the closing quote, yet the quote is handed out with the
  // phrase and the mark with the separator. Phrase text is thus not always a plain slice of the
  // source, and phrase plus separator gives the two signs in the other order.
  EXPECT_EQ(Frase(*d.tabla, 0, texto, &signo), "He asked \"why\"");
  EXPECT_EQ(signo, '?');
  EXPECT_EQ(Separador(*d.tabla, 0, texto), "? ");
}

// A Spanish opening sign begins its sentence's phrase as an opening bracket
// does: the separator before it keeps only the blanks, which a translation
// writes unchanged, so no "¿" reaches the English.
TEST(PhraseSplitter, ASpanishOpeningSignBeginsItsPhrase) {
  struct Caso {
    const char* texto;
    std::vector<std::string> frases;
    std::vector<std::string> separadores;
  };
  // The literals are split after \xBF because a hex escape takes every hex digit that follows, and
  // the "d" of the next word is one. The texts hold one byte per letter, so offsets in bytes and
  // in characters agree.
  for (const Caso& c : {Caso{"Perdone, \xBF" "d\xF3nde est\xE1?", {"Perdone,", "\xBF" "d\xF3nde est\xE1"}, {" ", "?"}},
                        Caso{"Hola. \xBFQu\xE9 tal?", {"Hola", "\xBFQu\xE9 tal"}, {". ", "?"}},
                        Caso{"\xA1Hola!", {"\xA1Hola"}, {"!"}}}) {
    const std::string texto = c.texto;
    auto d = Dividir(texto);
    std::vector<std::string> frases, separadores;
    for (int32_t i = 0; i < d.tabla->Cantidad; ++i) {
      frases.push_back(Frase(*d.tabla, i, texto));
      separadores.push_back(Separador(*d.tabla, i, texto));
    }
    EXPECT_EQ(frases, c.frases) << texto;
    EXPECT_EQ(separadores, c.separadores) << texto;
  }
}

// Past the count limit the table stops after its last phrase and separator:
// the rest is not folded into one last phrase, and the cut is told.
TEST(PhraseSplitter, StopsAtTheCountLimitAndTellsTheRestIsOutside) {
  std::string texto;
  // Each "Stop. " is six characters, so phrase i covers 6i+1 to 6i+4 and its separator ends at
  // 6i+6. The expected end and total length below follow from this.
  for (int i = 0; i < 70000; ++i) texto += "Stop. ";
  auto d = Dividir(texto);
  ASSERT_EQ(d.tabla->Cantidad, kMaximoDeFrases);
  EXPECT_EQ(d.tabla->Inicios[0], 1);
  EXPECT_EQ(d.tabla->Finales[kMaximoDeFrases - 1], 6 * (kMaximoDeFrases - 1) + 4);
  EXPECT_EQ(d.tabla->LongitudTotal, 6 * kMaximoDeFrases);
  EXPECT_EQ(Separador(*d.tabla, kMaximoDeFrases - 1, texto), ". ");
  // Stops at the first phrase out of order instead of reporting thousands of them.
  for (int32_t i = 0; i + 1 < kMaximoDeFrases; ++i) ASSERT_GT(d.tabla->Inicios[i + 1], d.tabla->Finales[i]) << i;
  EXPECT_TRUE(TablaDeFrasesCortada(d.tabla.get(), texto));

  // Exactly as many phrases as the table holds: the whole text is covered.
  texto.resize(6 * static_cast<std::size_t>(kMaximoDeFrases));
  // The count is the same as in the cut table, so it cannot tell a full table from a cut one. The
  // difference is that the covered length now reaches the end of the text.
  auto lleno = Dividir(texto);
  ASSERT_EQ(lleno.tabla->Cantidad, kMaximoDeFrases);
  EXPECT_EQ(lleno.tabla->LongitudTotal, static_cast<int32_t>(texto.size()));
  EXPECT_FALSE(TablaDeFrasesCortada(lleno.tabla.get(), texto));
}

// A long run of sentence signs, or of numbers joined by periods, is split and
// read for hard wraps in time linear in its length, as a short one is: a run
// of signs is the first phrase's separator, numbers joined by periods are the
// end of its last word.
TEST(PhraseSplitter, ALongRunOfSignsIsSplitInLinearTime) {
  const struct {
    std::string unidad;
    bool palabra;
  } casos[] = {{".", false}, {"!", false}, {"?", false}, {"! ", false}, {"1.", true}};
  for (const auto& c : casos) {
    // The short run shows the expected limits on a small scale, the long one puts time at stake:
    // work that grew with the square of 200000 characters would take 40 thousand million steps and
    // overrun the limit.
    for (const std::size_t veces : {std::size_t{4}, std::size_t{200000} / c.unidad.size()}) {
      std::string texto = "It ends";
      for (std::size_t i = 0; i < veces; ++i) texto += c.unidad;
      texto += " Then more.";
      const auto inicio = std::chrono::steady_clock::now();
      auto d = Dividir(texto);
      EXPECT_FALSE(TextoConLineasPartidas(nullptr, 1, texto));
      EXPECT_LT(std::chrono::steady_clock::now() - inicio,
                std::chrono::seconds(5) * testing_support::kInstrumentedSlowdown)
          << c.unidad << veces;
      const auto fin = static_cast<int32_t>(texto.size());
      // The tail " Then more." is 11 characters. After four "1." the text has 26, its last digit
      // is at 14 = 26 - 12, and the second phrase is {17, 25}. Runs of plain signs leave the first
      // phrase at the 7 characters of "It ends".
      const int32_t finDeLaPrimera = c.palabra ? fin - 12 : 7;
      EXPECT_EQ(d.frases, (Frases{{1, finDeLaPrimera}, {fin - 9, fin - 1}})) << c.unidad << veces;
    }
  }
}

TEST(PhraseSplitter, TableWithoutArraysIsRefused) {
  // Declared directly, the table has no arrays to write into; CrearTablaDeFrases is what supplies
  // them. The refusal leaves the count at zero.
  TTablaDeFrases vacia;
  EXPECT_FALSE(DividirEnFrases(nullptr, vacia, "Hello.", false, false, 1));
  EXPECT_EQ(vacia.Cantidad, 0);
}

TEST(HardWrapDetector, RatioOfWrapPointsToSentenceEnds) {
  const std::string envuelta = kLineaLarga + "\r\nand it ends here. ";
  // One wrap point against two sentence ends: 0.5.
  EXPECT_TRUE(TextoConLineasPartidas(nullptr, 1, envuelta + "Second one."));
  // One against four: 0.25 is not enough.
  EXPECT_FALSE(TextoConLineasPartidas(nullptr, 1, envuelta + "Second one. Third one. Fourth one."));
  // Without a sentence end there is no ratio.
  EXPECT_FALSE(TextoConLineasPartidas(nullptr, 1, kLineaLarga + "\r\nand on"));
  // Three wrap points decide at once, short lines through their indentation.
  EXPECT_TRUE(TextoConLineasPartidas(nullptr, 1, "a\r\n    b\r\n    c\r\n    d"));
  // If the break after this short line counted as a wrap point, one against two sentence ends
  // would give 0.5 and the answer would be true. A short line followed by an unindented capital
  // does not count.
  EXPECT_FALSE(TextoConLineasPartidas(nullptr, 1, "Title\r\nThe text. More text."));
}

TEST(PhraseLookup, PositionsInSeparatorsAndOutsideThePhrases) {
  const std::string texto = "Hello world. Good day.";
  auto d = Dividir(texto);
  int32_t inicio = -1, fin = -1, indice = -1;
  // Character 12 is the period between the phrases: a position in a separator belongs to the
  // phrase after it. Past the end of the text, as with 40 below, the last phrase is given.
  ASSERT_TRUE(BuscarFraseEnPosicion(d.tabla.get(), 12, inicio, fin, indice));
  EXPECT_EQ(indice, 1);
  EXPECT_EQ(inicio, 14);
  ASSERT_TRUE(BuscarFraseEnPosicion(d.tabla.get(), 5, inicio, fin, indice));
  EXPECT_EQ(indice, 0);
  EXPECT_EQ(fin, 11);
  ASSERT_TRUE(BuscarFraseEnPosicion(d.tabla.get(), 40, inicio, fin, indice));
  EXPECT_EQ(indice, 1);

  // Moving the first start to 3 leaves position 2 ahead of every phrase. The search then fails and
  // leaves both limits untouched, but still sets the number to 0.
  d.tabla->Inicios[0] = 3;
  inicio = fin = -7;
  EXPECT_FALSE(BuscarFraseEnPosicion(d.tabla.get(), 2, inicio, fin, indice));
  EXPECT_EQ(indice, 0);
  EXPECT_EQ(inicio, -7);

  EXPECT_FALSE(LimitesDeFrase(d.tabla.get(), 2, inicio, fin));
  EXPECT_FALSE(LimitesDeFrase(d.tabla.get(), -1, inicio, fin));
  // A number outside the table and a null table count as zero length and zero phrases, so callers
  // need no check of their own for these two.
  EXPECT_EQ(LongitudDeSeparadorDeFrase(d.tabla.get(), 5), 0);
  EXPECT_EQ(CantidadDeFrases(nullptr), 0);
}

TEST(PhraseTableUpdate, AppendThenReplaceShiftsLaterPhrases) {
  auto tabla = CrearTablaDeFrases();
  // The third argument is the number of characters replaced, and 0 appends: both calls pass
  // position 1, yet the second phrase lands at 7, after the six characters of "Hola. ".
  ActualizarTablaDeFrases(tabla.get(), 1, 0, "Hola", ". ");
  ActualizarTablaDeFrases(tabla.get(), 1, 0, "Adios", ".");
  ASSERT_EQ(tabla->Cantidad, 2);
  EXPECT_EQ(tabla->Inicios[0], 1);
  EXPECT_EQ(tabla->Finales[0], 4);
  EXPECT_EQ(tabla->Inicios[1], 7);
  EXPECT_EQ(tabla->Finales[1], 11);
  EXPECT_EQ(tabla->LongitudTotal, 12);

  // "Hola. " (6 characters) becomes "Buenos dias. " (13): the later phrase moves by 7.
  ActualizarTablaDeFrases(tabla.get(), 1, 6, "Buenos dias", ". ");
  EXPECT_EQ(tabla->Finales[0], 11);
  EXPECT_EQ(tabla->Inicios[1], 14);
  EXPECT_EQ(tabla->Finales[1], 18);
  EXPECT_EQ(tabla->LongitudTotal, 19);

  // A position before every phrase changes nothing.
  tabla->Inicios[0] = 2;
  // Position 1 now lies before the first start, 2, so no phrase is found to replace and the three
  // characters are not taken off the total.
  ActualizarTablaDeFrases(tabla.get(), 1, 3, "x", "");
  EXPECT_EQ(tabla->LongitudTotal, 19);
  ActualizarTablaDeFrases(nullptr, 1, 0, "x", "");
}

// "AAAAA BBBBB CCCCC": three phrases [1,5] [7,11] [13,17], each edited as
// the user does; every phrase keeps its number.
TEST(PhraseTableUpdate, AnEditMovesTheLimitsAndKeepsTheNumbers) {
  using Limits = std::vector<std::pair<int32_t, int32_t>>;
  // The number in tomada is the phrase that took the edit, or -1 when it fell in a separator or
  // after the last phrase. Deleting characters 6 to 14 empties phrase 2, which stays as {6, 5},
  // its end one before its start, so that phrase 3 keeps its number; of that phrase 15 to 17
  // remain, now {6, 8}. In the case typed over, the new character goes to the first phrase
  // touched.
  const struct {
    const char* picture;
    int32_t posicion, quitados, agregados, tomada;
    Limits after;
  } cases[] = {
      {"a word in phrase 2 grows", 8, 2, 5, 1, {{1, 5}, {7, 14}, {16, 20}}},
      {"typed at phrase 2's first character", 7, 0, 3, 1, {{1, 5}, {7, 14}, {16, 20}}},
      {"typed right after phrase 1: its separator", 6, 0, 1, -1, {{1, 5}, {8, 12}, {14, 18}}},
      {"phrase 2 and the start of 3 deleted", 6, 9, 0, 1, {{1, 5}, {6, 5}, {6, 8}}},
      {"a selection over phrases 1 and 2 typed over", 3, 7, 1, 0, {{1, 3}, {4, 5}, {7, 11}}},
      {"text added after the last phrase", 18, 0, 4, -1, {{1, 5}, {7, 11}, {13, 17}}},
  };
  for (const auto& c : cases) {
    auto tabla = CrearTablaDeFrases();
    for (const char* frase : {"AAAAA", "BBBBB", "CCCCC"}) ActualizarTablaDeFrases(tabla.get(), 1, 0, frase, " ");
    // Each append added a blank, which makes 18; the text in the picture has none after the last
    // phrase.
    tabla->LongitudTotal = 17;
    EXPECT_EQ(SeguirEdicionDeTabla(tabla.get(), c.posicion, c.quitados, c.agregados), c.tomada) << c.picture;
    Limits after;
    for (int32_t k = 0; k < tabla->Cantidad; ++k) after.push_back({tabla->Inicios[k], tabla->Finales[k]});
    EXPECT_EQ(after, c.after) << c.picture;
    EXPECT_EQ(tabla->LongitudTotal, 17 - c.quitados + c.agregados) << c.picture;
  }
  EXPECT_EQ(SeguirEdicionDeTabla(nullptr, 1, 0, 1), -1);
}

TEST(PhraseTableUpdate, AppendingToAFullTableExtendsTheLastPhrase) {
  auto tabla = CrearTablaDeFrases();
  for (int32_t i = 0; i < kMaximoDeFrases; ++i) ActualizarTablaDeFrases(tabla.get(), 1, 0, "a", " ");
  ActualizarTablaDeFrases(tabla.get(), 1, 0, "bc", ".");
  EXPECT_EQ(tabla->Cantidad, kMaximoDeFrases);
  // With "a " repeated, the full table covers twice its count in characters. "bc" takes the next
  // two and its period one more, so the last phrase also swallows the blank that used to follow
  // it.
  EXPECT_EQ(tabla->Finales[kMaximoDeFrases - 1], 2 * kMaximoDeFrases + 2);
  EXPECT_EQ(tabla->LongitudTotal, 2 * kMaximoDeFrases + 3);
}

TEST(SentenceEndInBuffer, FindsTheFirstRealEnd) {
  TTira tira(16, 8);
  // A capital follows the period in both texts, so it is the abbreviation before it that keeps
  // "Mr." from ending a sentence.
  tira.AssignPChar("Mr. Smith");
  EXPECT_FALSE(HayFinDeOracionEnTexto(nullptr, 1, tira));
  tira.AssignPChar("He left. Then");
  EXPECT_TRUE(HayFinDeOracionEnTexto(nullptr, 1, tira));
  EXPECT_FALSE(HayFinDeOracionEnTexto(nullptr, 1, TTira()));
}

// One period closes both an abbreviation that ends a translation and the
// sentence; an ellipsis on either side is left as written.
TEST(PhraseJoin, AnAbbreviationsPeriodServesAsTheSentences) {
  // The answer is true when the translation ends in a single period and the separator is a single
  // period with or without blanks, as joining them would write two. A question mark or an empty
  // separator adds no second period, so nothing is left over.
  const struct {
    const char* traduccion;
    const char* separador;
    bool sobra;
  } casos[] = {
      {"Vivo en los EE.UU.", ".", true}, {"Vivo en los EE.UU.", ".  ", true},
      {"Vivo en casa", ".", false},      {"Vivo en los EE.UU.", "? ", false},
      {"Vivo en los EE.UU.", "...", false}, {"Espera..", ".", false},
      {"EE.UU.", "", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(SobraPuntoFinal(c.traduccion, c.separador), c.sobra)
        << c.traduccion << "|" << c.separador;
  }
}

}  // namespace
}  // namespace parlino
