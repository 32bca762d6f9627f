#include "qtxpro/engine/core/Tokenizer.h"

#include <gtest/gtest.h>

#include "testing/engine/DictionaryFixture.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace parlino {
namespace {

struct Ficha {
  std::string texto;
  int tipo;
  int inicio;
  int fin;
  bool operator==(const Ficha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ficha& f) {
  return os << "{\"" << f.texto << "\", " << f.tipo << ", " << f.inicio << ", " << f.fin << "}";
}

std::vector<Ficha> Separar(const char* texto, uint8_t ingles = 1) {
  uint8_t pregunta = 0, exclamacion = 0, dosPuntos = 0;
  char signo = 0;
  TColeccion* lista =
      SepararEnPalabras(nullptr, texto, '.', ingles, pregunta, exclamacion, dosPuntos, signo);
  std::vector<Ficha> fichas;
  for (int32_t k = 0; k < lista->Count; ++k) {
    const auto* f = static_cast<const TFicha*>(lista->ObtenerEn(static_cast<uint16_t>(k)));
    fichas.push_back({f->Texto.Data, f->Tipo, f->Inicio, f->Fin});
  }
  DestruirListaDeTokens(lista);
  EXPECT_EQ(lista, nullptr);
  return fichas;
}

TEST(Tokenizer, ContractionsAreTokensOfTheirOwn) {
  EXPECT_EQ(Separar("I can't go"), (std::vector<Ficha>{{"I", 1, 0, 0},
                                                       {" ", 4, 1, 1},
                                                       {"can", 1, 2, 4},
                                                       {"'t", 1, 5, 6},
                                                       {" ", 4, 7, 7},
                                                       {"go", 1, 8, 9}}));
  EXPECT_EQ(Separar("They'll"), (std::vector<Ficha>{{"They", 1, 0, 3}, {"'ll", 1, 4, 6}}));
  EXPECT_EQ(
      Separar("He's here"),
      (std::vector<Ficha>{{"He", 1, 0, 1}, {"'s", 1, 2, 3}, {" ", 4, 4, 4}, {"here", 1, 5, 8}}));
  // A typographic apostrophe works like the plain one.
  EXPECT_EQ(Separar("don\x92t"), (std::vector<Ficha>{{"don", 1, 0, 2}, {"\x92t", 1, 3, 4}}));
  EXPECT_EQ(Separar("rock'n'roll"), (std::vector<Ficha>{{"rock'n'roll", 1, 0, 10}}));
  EXPECT_EQ(Separar("O'Neil"), (std::vector<Ficha>{{"O'Neil", 1, 0, 5}}));
}

TEST(Tokenizer, CopiedListHoldsItsOwnEqualTokens) {
  uint8_t pregunta = 0, exclamacion = 0, dosPuntos = 0;
  char signo = 0;
  TColeccion* lista = SepararEnPalabras(nullptr, "I can't go\r\n, now", '.', 1, pregunta,
                                        exclamacion, dosPuntos, signo);
  TColeccion* copia = CopiarListaDeTokens(lista);
  ASSERT_EQ(copia->Count, lista->Count);
  for (int32_t k = 0; k < lista->Count; ++k) {
    const auto* a = static_cast<const TFicha*>(lista->ObtenerEn(static_cast<uint16_t>(k)));
    const auto* b = static_cast<const TFicha*>(copia->ObtenerEn(static_cast<uint16_t>(k)));
    EXPECT_NE(a, b);
    EXPECT_NE(a->Texto.Data, b->Texto.Data);
    EXPECT_STREQ(a->Texto.Data, b->Texto.Data);
    EXPECT_EQ(std::tie(a->Inicio, a->Fin, a->Tipo, a->Longitud),
              std::tie(b->Inicio, b->Fin, b->Tipo, b->Longitud));
  }
  DestruirListaDeTokens(lista);
  DestruirListaDeTokens(copia);
  TColeccion* vacia = CopiarListaDeTokens(nullptr);
  EXPECT_EQ(vacia->Count, 0);
  DestruirListaDeTokens(vacia);
}

TEST(Tokenizer, PossessiveApostropheAfterSStandsAlone) {
  EXPECT_EQ(
      Separar("dogs' food"),
      (std::vector<Ficha>{{"dogs", 1, 0, 3}, {"'", 8, 4, 4}, {" ", 4, 5, 5}, {"food", 1, 6, 9}}));
}

TEST(Tokenizer, NumbersKeepTheirSeparators) {
  EXPECT_EQ(Separar("1,000"), (std::vector<Ficha>{{"1,000", 1, 0, 4}}));
  EXPECT_EQ(Separar("3.5 kg"),
            (std::vector<Ficha>{{"3.5", 1, 0, 2}, {" ", 4, 3, 3}, {"kg", 1, 4, 5}}));
  EXPECT_EQ(Separar("10:30"), (std::vector<Ficha>{{"10:30", 1, 0, 4}}));
  EXPECT_EQ(Separar("3-4"), (std::vector<Ficha>{{"3-4", 1, 0, 2}}));
  EXPECT_EQ(Separar("a, b"),
            (std::vector<Ficha>{{"a", 1, 0, 0}, {",", 7, 1, 1}, {" ", 4, 2, 2}, {"b", 1, 3, 3}}));
}

// A currency sign before a figure, and a currency or degree sign written
// right after one, stay on the figure's word (Windows-1252 text).
TEST(Tokenizer, CurrencyAndUnitSignsStayWithTheirFigure) {
  EXPECT_EQ(Separar("\x80" "5"), (std::vector<Ficha>{{"\x80" "5", 1, 0, 1}}));
  EXPECT_EQ(Separar("\xA3" "5"), (std::vector<Ficha>{{"\xA3" "5", 1, 0, 1}}));
  EXPECT_EQ(Separar("5\x80"), (std::vector<Ficha>{{"5\x80", 1, 0, 1}}));
  EXPECT_EQ(Separar("20\xB0" "C"), (std::vector<Ficha>{{"20\xB0" "C", 1, 0, 3}}));
  EXPECT_EQ(Separar("90\xB0"), (std::vector<Ficha>{{"90\xB0", 1, 0, 2}}));
  // A degree sign after a letter is no unit of a figure.
  EXPECT_EQ(Separar("n\xB0 5").front(), (Ficha{"n", 1, 0, 0}));
}

// A period that does not end the sentence stays on its word, so titles and
// abbreviations reach the dictionary whole; one that ends it, an ellipsis and
// a period before a closing quote stand apart.
TEST(Tokenizer, APeriodThatEndsNoSentenceStaysOnItsWord) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> casos = {
      {"Mr. Brown is here", {"Mr.", "Brown", "is", "here"}},
      {"ask mrs. Smith", {"ask", "mrs.", "Smith"}},
      {"Acme Inc. said", {"Acme", "Inc.", "said"}},
      {"tools, e.g. hammers", {"tools", ",", "e.g.", "hammers"}},
      {"He left. She stayed", {"He", "left", ".", "She", "stayed"}},
      {"wait... Now", {"wait", "...", "Now"}},
      {"\"Yes, I can.\" he said", {"\"", "Yes", ",", "I", "can", ".", "\"", "he", "said"}},
  };
  for (const auto& [texto, palabras] : casos) {
    std::vector<std::string> vistas;
    for (const Ficha& f : Separar(texto)) {
      if (f.tipo != 4) vistas.push_back(f.texto);
    }
    EXPECT_EQ(vistas, palabras) << texto;
  }
}

// Before a small letter or a comma a period ends no sentence, so a word the
// dictionary has with its period keeps it ("etc." in a list that goes on);
// elsewhere the period stays apart.
TEST(Tokenizer, AnAbbreviationKeepsItsPeriodInsideTheSentence) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  const std::vector<std::tuple<const char*, uint8_t, std::vector<std::string>>> casos = {
      {"pan, leche, etc. y vino", 0, {"pan", ",", "leche", ",", "etc.", "y", "vino"}},
      {"pan, etc., y vino", 0, {"pan", ",", "etc.", ",", "y", "vino"}},
      {"bread, milk, etc. and wine", 1, {"bread", ",", "milk", ",", "etc.", "and", "wine"}},
      // No entry with the period: it stays apart.
      {"pan y vino. y luego", 0, {"pan", "y", "vino", ".", "y", "luego"}},
  };
  for (const auto& [texto, ingles, palabras] : casos) {
    uint8_t pregunta = 0, exclamacion = 0, dosPuntos = 0;
    char signo = 0;
    TColeccion* lista = SepararEnPalabras(diccionario.Contexto(), texto, '.', ingles, pregunta,
                                          exclamacion, dosPuntos, signo);
    std::vector<std::string> vistas;
    for (int32_t k = 0; k < lista->Count; ++k) {
      const auto* f = static_cast<const TFicha*>(lista->ObtenerEn(static_cast<uint16_t>(k)));
      if (f->Tipo != 4) vistas.push_back(f->Texto.Data);
    }
    DestruirListaDeTokens(lista);
    EXPECT_EQ(vistas, palabras) << texto;
  }
}

TEST(Tokenizer, EmailAddressIsOneWord) {
  EXPECT_EQ(Separar("write to smith@mail.example.com now"),
            (std::vector<Ficha>{{"write", 1, 0, 4},
                                {" ", 4, 5, 5},
                                {"to", 1, 6, 7},
                                {" ", 4, 8, 8},
                                {"smith@mail.example.com", 1, 9, 30},
                                {" ", 4, 31, 31},
                                {"now", 1, 32, 34}}));
  // An at sign with no period before the next blank cuts.
  EXPECT_EQ(
      Separar("me @ home"),
      (std::vector<Ficha>{
          {"me", 1, 0, 1}, {" ", 4, 2, 2}, {"@", 6, 3, 3}, {" ", 4, 4, 4}, {"home", 1, 5, 8}}));
  EXPECT_EQ(Separar("e-mail"), (std::vector<Ficha>{{"e-mail", 1, 0, 5}}));
}

// A web address is one word: the colon of its scheme does not cut it, and the
// signs that close the sentence or a clause after it stay outside.
TEST(Tokenizer, WebAddressIsOneWord) {
  const struct {
    const char* texto;
    std::vector<std::string> palabras;
  } casos[] = {
      {"go to http://example.com/page now", {"go", "to", "http://example.com/page", "now"}},
      {"see www.example.com.", {"see", "www.example.com", "."}},
      {"HTTPS://a.org/x?y=1, then", {"HTTPS://a.org/x?y=1", ",", "then"}},
      {"(ftp://host/f.txt)", {"(", "ftp://host/f.txt", ")"}},
      {"\"http://a.b\"", {"\"", "http://a.b", "\""}},
      // Ordinary text keeps cutting at a colon.
      {"Note: he left", {"Note", ":", "he", "left"}},
      {"http: no", {"http", ":", "no"}},
  };
  for (const auto& c : casos) {
    std::vector<std::string> palabras;
    for (const Ficha& f : Separar(c.texto)) {
      if (f.tipo != 4) palabras.push_back(f.texto);
    }
    EXPECT_EQ(palabras, c.palabras) << c.texto;
  }
}

TEST(Tokenizer, RunsAndDashes) {
  EXPECT_EQ(Separar("a   b"),
            (std::vector<Ficha>{{"a", 1, 0, 0}, {"   ", 4, 1, 3}, {"b", 1, 4, 4}}));
  EXPECT_EQ(Separar("well-known"),
            (std::vector<Ficha>{{"well", 1, 0, 3}, {"-", 6, 4, 4}, {"known", 1, 5, 9}}));
  EXPECT_EQ(Separar("a -- b"),
            (std::vector<Ficha>{
                {"a", 1, 0, 0}, {" ", 4, 1, 1}, {"--", 9, 2, 3}, {" ", 4, 4, 4}, {"b", 1, 5, 5}}));
  // A run of hyphens is the dash's token wherever it stands, and a run of
  // commas is one comma token each: the rules read those signs, not runs.
  EXPECT_EQ(Separar("word---"), (std::vector<Ficha>{{"word", 1, 0, 3}, {"---", 9, 4, 6}}));
  EXPECT_EQ(Separar("a --- b"),
            (std::vector<Ficha>{
                {"a", 1, 0, 0}, {" ", 4, 1, 1}, {"---", 9, 2, 4}, {" ", 4, 5, 5}, {"b", 1, 6, 6}}));
  EXPECT_EQ(Separar("a,, b"), (std::vector<Ficha>{
                                  {"a", 1, 0, 0}, {",", 7, 1, 1}, {",", 7, 2, 2}, {" ", 4, 3, 3}, {"b", 1, 4, 4}}));
  EXPECT_EQ(Separar("(("), (std::vector<Ficha>{{"(", 9, 0, 0}, {"(", 9, 1, 1}}));
  EXPECT_EQ(Separar("a\tb"), (std::vector<Ficha>{{"a", 1, 0, 0}, {"\t", 3, 1, 1}, {"b", 1, 2, 2}}));
}

TEST(Tokenizer, LineBreaksCountStepsAndStayInsideTheText) {
  const auto fichas = Separar("a\r\n\r\nb");
  ASSERT_EQ(fichas.size(), 3u);
  EXPECT_EQ(fichas[1], (Ficha{"\r\n\r\n", 2, 1, 4}));
  const auto lf = Separar("a\n\nb");
  ASSERT_EQ(lf.size(), 3u);
  EXPECT_EQ(lf[1], (Ficha{"\n\n", 2, 1, 2}));
}

TEST(Tokenizer, ClosingMarksAndQuotes) {
  EXPECT_EQ(Separar("\"Stop!\", he said"), (std::vector<Ficha>{{"\"", 10, 0, 0},
                                                               {"Stop", 1, 1, 4},
                                                               {"!\",", 7, 5, 7},
                                                               {" ", 4, 8, 8},
                                                               {"he", 1, 9, 10},
                                                               {" ", 4, 11, 11},
                                                               {"said", 1, 12, 15}}));
  EXPECT_EQ(
      Separar("wait... and"),
      (std::vector<Ficha>{{"wait", 1, 0, 3}, {"...", 7, 4, 6}, {" ", 4, 7, 7}, {"and", 1, 8, 10}}));
  EXPECT_EQ(Separar("\x93hi\x94"),
            (std::vector<Ficha>{{"\x93", 10, 0, 0}, {"hi", 1, 1, 2}, {"\x94", 10, 3, 3}}));
}

TEST(Tokenizer, SpanishContractionsSplit) {
  EXPECT_EQ(
      Separar("del libro", 0),
      (std::vector<Ficha>{{"de", 1, 0, 1}, {"el", 1, 1, 2}, {" ", 4, 3, 3}, {"libro", 1, 4, 8}}));
  EXPECT_EQ(Separar("al", 0), (std::vector<Ficha>{{"a", 1, 0, 0}, {"el", 1, 0, 1}}));
  // English text keeps them.
  EXPECT_EQ(Separar("del", 1), (std::vector<Ficha>{{"del", 1, 0, 2}}));
}

// Every cp1252 letter belongs to its word, in either language; the signs ×
// and ÷ and the symbol-like ª º µ still cut, as does a superscript power
// that does not end its word.
TEST(Tokenizer, LettersOfWesternEuropeanWordsStayInsideTheWord) {
  struct Caso {
    const char* texto;
    std::vector<std::string> palabras;  // the word tokens (kind 1), in order
  };
  const Caso casos[] = {
      {"na\xEFve", {"na\xEFve"}},                      // naïve
      {"caf\xE9", {"caf\xE9"}},                        // café
      {"fa\xE7" "ade", {"fa\xE7" "ade"}},              // façade
      {"Zo\xEB and No\xEBl", {"Zo\xEB", "and", "No\xEBl"}},
      {"d\xE9j\xE0 vu", {"d\xE9j\xE0", "vu"}},         // déjà vu
      {"h\xF4tel r\xF4le", {"h\xF4tel", "r\xF4le"}},   // hôtel rôle
      {"Stra\xDF" "e", {"Stra\xDF" "e"}},              // Straße
      {"\xC5ngstr\xF6m", {"\xC5ngstr\xF6m"}},          // Ångström
      {"\x8C" "uvre \x9C" "uvre", {"\x8C" "uvre", "\x9C" "uvre"}},  // Œuvre œuvre
      {"\x8A" "koda \x9E" "ivot", {"\x8A" "koda", "\x9E" "ivot"}},  // Škoda život
      {"Ma\xF1" "ana ping\xFC" "ino", {"Ma\xF1" "ana", "ping\xFC" "ino"}},
      {"a\xD7" "b", {"a", "b"}},                       // a×b
      {"1\xBA", {"1"}},                                // 1º
      // A superscript power ends its unit's word; elsewhere it still cuts.
      {"3 km\xB2, 5 m\xB3 of", {"3", "km\xB2", "5", "m\xB3", "of"}},
      {"a\xB2" "b", {"a", "b"}},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> palabras;
    for (const Ficha& f : Separar(c.texto)) {
      if (f.tipo == 1) palabras.push_back(f.texto);
    }
    EXPECT_EQ(palabras, c.palabras) << c.texto;
    std::vector<std::string> enEspanol;
    for (const Ficha& f : Separar(c.texto, 0)) {
      if (f.tipo == 1) enEspanol.push_back(f.texto);
    }
    EXPECT_EQ(enEspanol, c.palabras) << c.texto << " (Spanish)";
  }
}

TEST(Tokenizer, ClosingMarkSetsTheFlags) {
  struct Caso {
    char signo;
    uint8_t pregunta, exclamacion, dosPuntos;
  };
  for (const Caso& c : {Caso{'?', 2, 0, 0}, Caso{'!', 0, 1, 0}, Caso{':', 0, 0, 1},
                        Caso{'.', 0, 0, 0}, Caso{'\0', 0, 0, 0}}) {
    uint8_t pregunta = 9, exclamacion = 9, dosPuntos = 9;
    char copia = 'x';
    TColeccion* lista =
        SepararEnPalabras(nullptr, "go", c.signo, 1, pregunta, exclamacion, dosPuntos, copia);
    EXPECT_EQ(pregunta, c.pregunta);
    EXPECT_EQ(exclamacion, c.exclamacion);
    EXPECT_EQ(dosPuntos, c.dosPuntos);
    EXPECT_EQ(copia, c.signo);
    DestruirListaDeTokens(lista);
  }
}

TEST(Tokenizer, EmptyOrNullTextGivesAnEmptyList) {
  EXPECT_TRUE(Separar("").empty());
  uint8_t a = 0, b = 0, c = 0;
  char d = 0;
  TColeccion* lista = SepararEnPalabras(nullptr, nullptr, 0, 1, a, b, c, d);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Count, 0);
  DestruirListaDeTokens(lista);
}

TEST(Tokenizer, AnyBytesGiveTokensThatTileTheText) {
  std::string texto;
  for (int b = 1; b < 256; ++b) texto.push_back(static_cast<char>(b));
  texto += " it's 1,000.5 a@b.c \"x\" -- (y) ...";
  const auto fichas = Separar(texto.c_str());
  ASSERT_FALSE(fichas.empty());
  for (const Ficha& f : fichas) {
    EXPECT_LE(0, f.inicio);
    EXPECT_LE(f.inicio, f.fin);
    EXPECT_LT(f.fin, static_cast<int>(texto.size()));
  }
}

}  // namespace
}  // namespace parlino
