/*
 * Checks the path from English number words to Spanish cardinals: recognising a number word,
 * valuing one token, spelling out a digit string and translating a whole phrase of tokens. The
 * first test changes a dictionary opened with a temporary folder, to show that an answer given
 * earlier does not outlive the change. The phrase test builds its own token list and reads back
 * the senses that TraducirFraseNumerica appends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/word_order/NumberPhrases.h"
#include "testing/FixtureDatabases.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

// Digits are right-aligned, with the last one at index 25: "250" fills 23, 24 and 25 and the
// places before keep their empty value. The string may have at most 26 digits, or the index would
// fall below the start.
TCifras Cifras(const std::string& numero) {
  TCifras c = CifrasVacias();
  for (std::size_t k = 0; k < numero.size(); ++k) c[26 - numero.size() + k] = numero[k];
  return c;
}

// Whether a word is a number word is remembered for the dictionary it was
// read from: an adjective the program adds with a number's translation is
// one at the next question, and the figures flag is part of the question.
TEST(NumberWords, AWordAddedAsANumberIsOneAtTheNextQuestion) {
  prueba::DiccionarioDePrueba enlace;  // binds the libraries
  ASSERT_TRUE(enlace.Abierto());
  std::string carpeta = (std::filesystem::temp_directory_path() / "parlino-num-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the writable buffer, and the slash can
  // be added only afterwards because the template must end in them.
  ASSERT_NE(mkdtemp(carpeta.data()), nullptr);
  carpeta += "/";
  TArchivosDiccionario c;
  ASSERT_TRUE(OpenDatabaseFiles(fixtures::SmallDatabase().string() + "/", carpeta, c));
  // Asking twice tests the remembered answer as well as the first one. "1,250" is asked with both
  // flag values, so an answer stored without its flag would be wrong for one of them.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_FALSE(EsPalabraDeNumero(&c, nullptr, "blorg", 0)) << vez;
    EXPECT_TRUE(EsPalabraDeNumero(&c, nullptr, "1,250", 1)) << vez;
    EXPECT_FALSE(EsPalabraDeNumero(&c, nullptr, "1,250", 0)) << vez;
    EXPECT_TRUE(EsPalabraDeNumero(&c, nullptr, "millions", 0)) << vez;
  }
  auto agregar = [&](bool ingles, const char* palabra, uint8_t subcategoria) {
    TRegistroPalabra r;
    std::strncpy(r.Palabra, palabra, kMaxCaracteresPalabra);
    r.ParteDeLaOracion = PartOfSpeech::Adjective;
    r.Subcategoria = subcategoria;
    TRegistroPalabra* puntero = &r;
    return ingles ? DictionaryLibrary.MeterAcepIngles(&c, &puntero, 0)
                  : DictionaryLibrary.MeterAcepEspanol(&c, &puntero, 0);
  };
  // The Spanish word is added first because linking needs its position. "blorg" itself gets
  // subcategory 0, so only its translation "blorgo" can make it a number word.
  const int32_t blorgo = agregar(false, "blorgo", kSubcategoriaNumero);
  ASSERT_GT(blorgo, 0);
  ASSERT_TRUE(DictionaryLibrary.MeteTradu(&c, agregar(true, "blorg", 0), blorgo));
  // The same question was answered with false above, so these calls fail if the old answer is
  // still used after the insertions.
  for (int vez = 0; vez < 2; ++vez) EXPECT_TRUE(EsPalabraDeNumero(&c, nullptr, "blorg", 0)) << vez;
  CloseDatabaseFiles(c);
  // With an error_code, a failed removal is ignored instead of throwing, so cleaning up cannot
  // fail the test.
  std::error_code ignorado;
  std::filesystem::remove_all(carpeta, ignorado);
}

// Zero gives an empty text. The forms depend on what follows: 21 is "veintiuno" but "veintiún"
// before "mil", 100 is "cien" but "ciento" in 101, and 1000 is plain "mil" without "un".
// 5003000000 is read as 5003 millions, hence "cinco mil tres millones".
TEST(Cardinals, SpanishTextOfADigitString) {
  const struct {
    const char* numero;
    const char* texto;
  } kCasos[] = {{"0", ""},
                {"10", "diez"},
                {"16", "diecis\xE9is"},
                {"21", "veintiuno"},
                {"22", "veintid\xF3s"},
                {"31", "treinta y uno"},
                {"100", "cien"},
                {"101", "ciento uno"},
                {"1000", "mil"},
                {"21000", "veinti\xFAn mil"},
                {"31000000", "treinta y un millones"},
                {"1000000", "un mill\xF3n"},
                {"2000000", "dos millones"},
                {"1001000", "un mill\xF3n mil"},
                // Spanish counts in the long scale: 10^9 is "mil millones".
                {"1000000000", "mil millones"},
                {"5000000000", "cinco mil millones"},
                {"21000000000", "veinti\xFAn mil millones"},
                {"101000000000", "ciento un mil millones"},
                {"1001000000", "mil un millones"},
                {"5003000000", "cinco mil tres millones"},
                {"1000001000", "mil millones mil"},
                {"1000000000000", "un bill\xF3n"},
                {"2001000000000", "dos billones mil millones"},
                {"250", "doscientos cincuenta"}};
  for (const auto& c : kCasos) EXPECT_EQ(TextoDeCardinal(Cifras(c.numero)), c.texto) << c.numero;
}

TEST(Cardinals, ValueOfOneEnglishToken) {
  const struct {
    const char* token;
    double valor;
    const char* despues;
  } kCasos[] = {{"Forty", 40, "Forty"},  {"hundreds", 0, "hundreds"}, {"1,250", 1250, "1250"},
                {"1.5", 1.5, "1.5"},     {"banana", 0, "banana"},     {"BILLION", 1e9, "BILLION"}};
  for (const auto& c : kCasos) {
    // The function takes the string by reference and may rewrite it: "1,250" comes back as "1250",
    // while "Forty" and "BILLION" keep their capitals. A value of 0 stands for a token that is no
    // number, and for "hundreds" too.
    std::string t = c.token;
    EXPECT_EQ(ValorDeNumeroIngles(t), c.valor) << c.token;
    EXPECT_EQ(t, c.despues);
  }
}

// Tokens as the lexical pass holds them, and the senses a phrase makes.
struct FraseDePrueba {
  explicit FraseDePrueba(const std::vector<std::string>& textos) {
    for (const std::string& t : textos) {
      auto* f = new TFicha;
      f->Texto.AssignString(t);
      f->Tipo = t == "-" ? tipo_ficha::kSeparador : tipo_ficha::kPalabra;
      fichas.Agregar(f);
    }
  }
  // The collections hold untyped pointers, so each element is cast back to its own type before it
  // is deleted.
  ~FraseDePrueba() {
    for (int32_t j = 0; j < sentidos.Count; ++j) delete static_cast<TAcepcion*>(sentidos.ObtenerEn(static_cast<uint16_t>(j)));
    for (int32_t j = 0; j < fichas.Count; ++j) delete static_cast<TFicha*>(fichas.ObtenerEn(static_cast<uint16_t>(j)));
  }
  const TRegAcepcion& Sentido(int32_t j) {
    return static_cast<TAcepcion*>(sentidos.ObtenerEn(static_cast<uint16_t>(j)))->Registro();
  }
  TColeccion fichas{10, 5};
  TColeccion sentidos{10, 5};
};

std::string TextoDe(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

TEST(NumberPhrases, TokensOfANumberMakeSensesWithTheSpanishCardinal) {
  prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(d.Abierto());
  prueba::OracionDePrueba o;
  const struct {
    std::vector<std::string> fichas;
    // Index of the last token used. In "five hundred hundred" it is 1, because the second
    // "hundred" does not belong to the number.
    int32_t ultima;
    const char* numero;  // the translation of a number-adjective sense
    // The English text after the first word, with its spacing: a dash is attached without blanks,
    // giving "-one", while words keep one in front, as in " hundred and fifty".
    const char* resto;
  } kCasos[] = {
      {{"twenty", "-", "one", "books"}, 2, "veintiuno", "-one"},
      // Without a dash after the first word, a dash ends the phrase before
      // the word in front of it.
      {{"two", "hundred", "forty", "-", "five"}, 1, "doscientos", " hundred"},
      {{"three", "million", "people"}, 1, "tres millones de", " million"},
      {{"one", "million"}, 1, "un mill\xF3n de", " million"},
      {{"3", "million"}, 1, "3 millones de", " million"},
      {{"five", "hundred", "hundred"}, 1, "quinientos", " hundred"},
      {{"two", "hundred", "and", "fifty"}, 3, "doscientos cincuenta", " hundred and fifty"},
  };
  for (const auto& c : kCasos) {
    FraseDePrueba f(c.fichas);
    int32_t ultima = -5;
    ASSERT_TRUE(TraducirFraseNumerica(d.Contexto(), o.Estado(), 0, ultima, &f.fichas, &f.sentidos, 0))
        << c.fichas[0] << " " << c.fichas[1];
    EXPECT_EQ(ultima, c.ultima) << c.numero;
    // Other kinds of sense may be made as well and are checked only for the compound type and the
    // remaining text. This flag makes the case fail if no number adjective is among them.
    bool numero = false;
    for (int32_t j = 0; j < f.sentidos.Count; ++j) {
      const TRegAcepcion& r = f.Sentido(j);
      EXPECT_EQ(r.TipoDeCompuesto, 4) << c.numero;
      EXPECT_EQ(TextoDe(r.TextoAnexo2), c.resto) << c.numero;
      if (r.Categoria == 0 && r.Subcategoria == 8) {
        numero = true;
        EXPECT_EQ(TextoDe(r.Traduccion), c.numero);
      }
    }
    EXPECT_TRUE(numero) << c.numero;
  }
  // A single number word before another word, a phrase that does not start
  // with a number word, and two units in a row make nothing.
  for (const std::vector<std::string>& fichas :
       std::vector<std::vector<std::string>>{{"five", "books"}, {"a", "million"}, {"five", "six"}}) {
    FraseDePrueba f(fichas);
    // Starts at 7 so that the -1 expected after a refusal must have been written by the call.
    int32_t ultima = 7;
    EXPECT_FALSE(TraducirFraseNumerica(d.Contexto(), o.Estado(), 0, ultima, &f.fichas, &f.sentidos, 0))
        << fichas[0] << " " << fichas[1];
    EXPECT_EQ(ultima, -1);
    EXPECT_EQ(f.sentidos.Count, 0) << fichas[0] << " " << fichas[1];
  }
}

}  // namespace
}  // namespace parlino
