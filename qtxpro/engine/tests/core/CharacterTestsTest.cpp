#include "qtxpro/engine/core/CharacterTests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

// Whether the sign at the first occurrence of `marca` in `texto` (counted
// after `desde` characters) ends the sentence, in the string form.
bool Fin(const std::string& texto, const std::string& marca, uint8_t idioma = 1) {
  const auto k = texto.find(marca);
  EXPECT_NE(k, std::string::npos) << marca;
  return EsFinDeOracion(nullptr, idioma, texto, 1, static_cast<int32_t>(k) + 1);
}

bool FinEnTexto(const std::string& texto, const std::string& marca, uint8_t idioma = 1) {
  const auto k = texto.find(marca);
  EXPECT_NE(k, std::string::npos) << marca;
  return EsFinDeOracionEnTexto(nullptr, idioma, texto.c_str(), texto.c_str() + k);
}

TEST(CharacterTests, Classes) {
  EXPECT_FALSE(EsSeparadorDePalabra('a'));
  EXPECT_FALSE(EsSeparadorDePalabra('$'));
  EXPECT_FALSE(EsSeparadorDePalabra('\xF1'));  // ñ
  EXPECT_FALSE(EsSeparadorDePalabra('\xEF'));  // ï
  EXPECT_FALSE(EsSeparadorDePalabra('\x9C'));  // œ
  EXPECT_TRUE(EsSeparadorDePalabra('\xF7'));   // ÷
  EXPECT_TRUE(EsSeparadorDePalabra('\x01'));
  EXPECT_TRUE(EsSeparadorDePalabra('-'));
  EXPECT_TRUE(EsSignoDeOracion('\xBF'));  // ¿
  EXPECT_FALSE(EsSignoDeOracion(','));
  EXPECT_TRUE(EsMinuscula('\xE1'));
  EXPECT_FALSE(EsMinuscula('\xFC'));  // ü is not in the class
  EXPECT_TRUE(EsMayuscula('\xD1'));
  EXPECT_FALSE(EsMayuscula('\xDC'));
  EXPECT_EQ(MayusculaEspanol('\xFC'), '\xDC');
  EXPECT_EQ(MayusculaEspanol('z'), 'Z');
  EXPECT_EQ(MayusculaEspanol('1'), '1');
}

TEST(CharacterTests, SignsThatStayInsideWords) {
  struct Caso {
    const char* texto;
    char signo;
    bool corta;
  };
  const Caso casos[] = {
      {"mail me at john@example.com", '@', false},
      {"me @ home.", '@', true},
      {"3.5", '.', false},
      {"1,000", ',', false},
      {"10:30", ':', false},
      {"a, b", ',', true},
      {"ISO/9001", '/', false},
      {"name.ext/page", '/', false},
      {"c:\\dir\\file", '\\', false},
      {"km/h", '/', false},  // neither side is a dictionary entry
  };
  for (const Caso& c : casos) {
    const std::string texto = c.texto;
    const auto pos = static_cast<int32_t>(texto.find(c.signo)) + 1;
    EXPECT_EQ(EsSignoDeCorte(nullptr, texto, 1, pos, 1), c.corta) << c.texto;
    EXPECT_EQ(EsSignoDeCorteEnTexto(nullptr, c.texto, c.texto + pos - 1, 1), c.corta) << c.texto;
  }
  // The terminating zero always cuts.
  const char* t = "ab";
  EXPECT_TRUE(EsSignoDeCorteEnTexto(nullptr, t, t + 2, 1));
}

TEST(CharacterTests, SentenceEnds) {
  struct Caso {
    const char* texto;
    const char* marca;
    bool fin;
  };
  const Caso casos[] = {
      {"He left. She stayed.", ". She", true},
      {"Ask Mr. Smith", ".", false},
      {"Ask Mrs. Smith", ".", false},
      {"us vs. them", ".", false},
      {"Acme Inc. said so", ".", false},
      {"Acme Corp., the firm", ".", false},
      {"It was late... and dark", "...", false},
      {"Wait...Then go", "...", true},
      {"Chapter XVI. The end", ".", false},
      {"Chapter XVI.\nThe end", ".", true},
      {"So do I. Then go", ".", true},
      {"It costs 3 dol. and more", ".", false},
      {"Version 3.x is out", ".", false},
      {"It is 3.5 now", ".", false},
      {"At 10:30 we met", ":", false},
      {"Listen: now", ":", true},
      {"Why? Because", "?", true},
      {"\"Stop!\" he said", "!", false},  // decided at the quote
      {"\"Stop!\" he said", "\" he", false},
      {"\"Stop!\" He said", "\" He", true},
      {"J. Smith came", ".", true},       // an initial before a capital
      {"the j. smith case", ".", false},  // an initial before a small letter
      {"Wow!!  then more", "!", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(Fin(c.texto, c.marca), c.fin) << c.texto;
  // A small letter more than a line away no longer continues the sentence.
  EXPECT_TRUE(Fin("Wow!" + std::string(200, '!') + " then more", "!"));
  EXPECT_TRUE(Fin("\"Wow!\"" + std::string(200, ' ') + "he said", "\" "));
}

TEST(CharacterTests, SpanishTiAndMiEndSentences) {
  EXPECT_TRUE(Fin("Es para ti. Luego", ".", 0));
  EXPECT_TRUE(FinEnTexto("Es para mi. Luego", ".", 0));
}

// A two-letter small word before a period ends the sentence when it is an
// entry or a conjugated Spanish verb ("va" is a form of "ir", no headword).
TEST(CharacterTests, ASpanishVerbFormBeforeAPeriodEndsTheSentence) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  TArchivosDiccionario* contexto = diccionario.Contexto();
  auto fin = [&](const std::string& texto, uint8_t idioma) {
    return EsFinDeOracion(contexto, idioma, texto, 1, static_cast<int32_t>(texto.find('.')) + 1);
  };
  EXPECT_TRUE(EsFormaVerbalEspanola(contexto, "Va"));
  EXPECT_FALSE(EsFormaVerbalEspanola(contexto, "xq"));
  EXPECT_TRUE(fin("Se va. Luego viene.", 0));
  EXPECT_TRUE(fin("Ella lo vi. Luego no.", 0));
  EXPECT_FALSE(fin("Se xq. Luego viene.", 0));
  // The pointer form asks the dictionary only.
  const std::string texto = "Se va. Luego viene.";
  EXPECT_FALSE(EsFinDeOracionEnTexto(contexto, 0, texto.c_str(), texto.c_str() + texto.find('.')));
}

// Initials with a blank after each period ("EE. UU.") that the dictionary
// has written together do not end the sentence at their first period; two
// capitals it has not together still may.
TEST(CharacterTests, InitialsWrittenWithABlankEndNoSentenceInside) {
  prueba::DiccionarioDePrueba diccionario(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(diccionario.Abierto());
  auto fin = [&](const std::string& texto) {
    return EsFinDeOracion(diccionario.Contexto(), 0, texto, 1, static_cast<int32_t>(texto.find('.')) + 1);
  };
  EXPECT_FALSE(fin("Vivo en EE. UU. desde hace un a\xf1o."));
  EXPECT_TRUE(fin("Vivo en XQ. ZW. Luego."));
}

TEST(CharacterTests, PointerFormDifferences) {
  // After blanks a small word still ends the sentence in the pointer form.
  EXPECT_TRUE(FinEnTexto("It costs 3 dol. and more", "."));
  // U.S.A and e.g. never end at an inner period.
  EXPECT_FALSE(FinEnTexto("In the U.S.A. today", ".S"));
  EXPECT_FALSE(FinEnTexto("e.g. this", "."));
  // "!" ends unless a quote follows directly.
  EXPECT_TRUE(FinEnTexto("Stop! he said", "!"));
  EXPECT_FALSE(FinEnTexto("\"Stop!\" he said", "!"));
  EXPECT_FALSE(FinEnTexto("Ask Mr. Smith", "."));
  EXPECT_FALSE(FinEnTexto("It was late... and dark", "..."));
}

TEST(CharacterTests, SentenceEndNeverReadsOutsideTheText) {
  EXPECT_FALSE(EsFinDeOracion(nullptr, 1, "abc.", 1, 0));
  EXPECT_FALSE(EsFinDeOracion(nullptr, 1, "abc.", 1, 9));
  EXPECT_TRUE(EsFinDeOracion(nullptr, 1, ".", 1, 1));
  const char t[] = "x. and more";
  const char* corto = t + 8;  // a sign before the text's start is refused
  EXPECT_FALSE(EsFinDeOracionEnTexto(nullptr, 1, corto, t + 1));
  EXPECT_FALSE(EsFinDeOracionEnTexto(nullptr, 1, nullptr, t));
}

TEST(CharacterTests, LinesAndParagraphs) {
  const std::string texto = "end\r\nNext line\r\n\r\nParagraph\n\tIndented";
  const auto crlf = static_cast<int32_t>(texto.find('\r')) + 1;
  EXPECT_TRUE(SiguienteLineaEmpiezaConMayuscula(nullptr, texto, crlf, 1));
  EXPECT_FALSE(EsCorteDeParrafo(nullptr, texto, crlf, 1));
  const auto vacia = static_cast<int32_t>(texto.find("\r\n\r\n")) + 1;
  EXPECT_TRUE(EsCorteDeParrafo(nullptr, texto, vacia, 1));
  const auto sangria = static_cast<int32_t>(texto.find("\n\t")) + 1;
  EXPECT_TRUE(EsCorteDeParrafo(nullptr, texto, sangria, 1));
  EXPECT_TRUE(LineaAcabaYSigueMayuscula(nullptr, "end  \nNext", 3, 1));
  EXPECT_FALSE(LineaAcabaYSigueMayuscula(nullptr, "end  \nnext", 3, 1));
}

TEST(CharacterTests, MissingSentenceEndBefore) {
  const std::string texto = "He left.  And";
  const auto pos = static_cast<int32_t>(texto.find("And")) + 1;
  EXPECT_FALSE(FaltaFinDeOracionAntes(nullptr, 1, texto, 1, pos));
  const std::string sin = "He left  And";
  EXPECT_TRUE(
      FaltaFinDeOracionAntes(nullptr, 1, sin, 1, static_cast<int32_t>(sin.find("And")) + 1));
}

TEST(CharacterTests, SpanishPrefixes) {
  TTira t(1, 1);
  ObtenerPrefijoEspanol(35, 0, t);
  EXPECT_STREQ(t.Data, "no ");
  ObtenerPrefijoEspanol(35, 10, t);
  EXPECT_STREQ(t.Data, "des");
  ObtenerPrefijoEspanol(5, 0, t);  // "non-Christians": "no cristianos"
  EXPECT_STREQ(t.Data, "no ");
  ObtenerPrefijoEspanol(14, 0, t);
  EXPECT_STREQ(t.Data, "meta");
  ObtenerPrefijoEspanol(20, 0, t);
  EXPECT_STREQ(t.Data, "auto-");
  ObtenerPrefijoEspanol(99, 0, t);
  EXPECT_STREQ(t.Data, "");
}

}  // namespace
}  // namespace parlino
