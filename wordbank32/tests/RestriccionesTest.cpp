// The restrictions record and the entry filters.
#include "wordbank32/Restricciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace parlino {
namespace {

// Builds restriction records and small word entries in memory and checks which entries each filter
// lets through. RestriccionesPorDefecto gives the neutral starting record, a test changes one or
// two fields or calls PonerWildCard, and the filter under test answers true or false for an entry
// made by Entrada. ElegirFiltro is checked by the address of the function it returns. The contexts
// are default constructed here, with no fixture database behind them.
TRegistroPalabra Entrada(const char* palabra, std::uint8_t parte = 7, std::uint8_t nivel = 0) {
  TRegistroPalabra r;
  // strncpy pads a short word with zeros up to the limit, but a word that fills the limit gets no
  // terminator from this call, so the test words stay shorter.
  std::strncpy(r.Palabra, palabra, kMaxCaracteresPalabra);
  r.ParteDeLaOracion = parte;
  r.Nivel = nivel;
  return r;
}

TEST(Restricciones, DefaultsWildcardsAndWhatCountsAsRestricting) {
  TSearchOptions r = RestriccionesPorDefecto();
  EXPECT_FALSE(HayRestricciones(r));
  r.Number = 2;
  r.PhraseWords = 3;
  r.Wildcards = 1;
  EXPECT_FALSE(HayRestricciones(r)) << "number, phrase length and the flag are not considered";

  // PonerRestriccionesDefault works on an existing record: it puts -1 in the gender and the number
  // and leaves the 4 alone. That -1 counts as a restriction, so the result is not interchangeable
  // with the record from RestriccionesPorDefecto.
  r.PhraseWords = 4;
  PonerRestriccionesDefault(r);
  EXPECT_EQ(r.Gender, -1);
  EXPECT_EQ(r.Number, -1);
  EXPECT_EQ(r.PhraseWords, 4);
  EXPECT_TRUE(HayRestricciones(r)) << "its gender is -1";

  // Starts again from a neutral record, since the -1 gender would make HayRestricciones true
  // whatever the wildcard did.
  r = RestriccionesPorDefecto();
  PonerWildCard("", "abcd", r);
  EXPECT_EQ(r.WildcardLength, 4);
  EXPECT_EQ(r.Wildcards, 1);
  EXPECT_TRUE(HayRestricciones(r));
  // The containing text is cut to 50 characters and the length adds up what was kept: 50 + 2 = 52,
  // not 62.
  PonerWildCard(std::string(60, 'x'), "ab", r);
  EXPECT_EQ(r.WildcardContain.View().size(), 50u);
  EXPECT_EQ(r.WildcardLength, 52);
  // Two empty parts switch the wildcard off and also clear the 52 left by the previous call.
  PonerWildCard("", "", r);
  EXPECT_EQ(r.Wildcards, 0);
  EXPECT_EQ(r.WildcardLength, 0);
}

TEST(Restricciones, FilterTypesChooseTheirFilter) {
  TSearchOptions r = RestriccionesPorDefecto();
  EXPECT_EQ(ElegirFiltro(kFiltroRestricciones, r), &FiltroPorDefecto);
  r.Number = 1;
  EXPECT_EQ(ElegirFiltro(kFiltroRestricciones, r), &FiltroPorDefecto) << "number alone";
  r.Gender = 2;
  EXPECT_EQ(ElegirFiltro(kFiltroRestricciones, r), &FiltrarWild);
  EXPECT_EQ(ElegirFiltro(kFiltroVerbos, r), &FiltroVerbos);
  EXPECT_EQ(ElegirFiltro(kFiltroTodos, r), &FiltroTodos);
  // An unknown type falls back to FiltroPorDefecto even though the gender is still set, which
  // under kFiltroRestricciones would choose FiltrarWild.
  EXPECT_EQ(ElegirFiltro(7, r), &FiltroPorDefecto);
}

TEST(FiltrarWild, EachRestriction) {
  const TArchivosDiccionario contexto;
  const TSearchOptions base = RestriccionesPorDefecto();
  struct Caso {
    const char* que;
    bool ingles;
    TRegistroPalabra entrada;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*restringir)(TSearchOptions&);
    bool pasa;
  };
  auto conGenero = [](std::uint8_t genero) {
    TRegistroPalabra r = Entrada("casa");
    r.Genero = genero;
    return r;
  };
  auto conSubcategoria = [](std::uint8_t parte, std::uint8_t sub) {
    TRegistroPalabra r = Entrada("x", parte);
    r.Subcategoria = sub;
    return r;
  };
  // PartsOfSpeech has one bit per part: 1 << 7 admits part 7 and refuses 9. WordLevels is shifted
  // by one more: 1 << 3 admits level 2 and refuses level 1, whose bit is 1 << 2.
  const Caso casos[] = {
      {"noun among nouns", false, Entrada("casa", 7),
       [](TSearchOptions& r) { r.PartsOfSpeech = 1 << 7; }, true},
      {"verb among nouns", false, Entrada("ir", 9),
       [](TSearchOptions& r) { r.PartsOfSpeech = 1 << 7; }, false},
      {"gender equal", false, conGenero(2), [](TSearchOptions& r) { r.Gender = 2; }, true},
      {"gender other", false, conGenero(1), [](TSearchOptions& r) { r.Gender = 2; }, false},
      {"English has no gender", true, conGenero(1), [](TSearchOptions& r) { r.Gender = 2; }, true},
      {"level allowed", false, Entrada("x", 7, 2), [](TSearchOptions& r) { r.WordLevels = 1 << 3; },
       true},
      {"level refused", false, Entrada("x", 7, 1), [](TSearchOptions& r) { r.WordLevels = 1 << 3; },
       false},
      {"adjective 6 counts as 5", false, conSubcategoria(0, 6),
       [](TSearchOptions& r) {
         // No slot holds 6, so the entry passes only if its 6 is taken as 5 and the search gets as
         // far as index 4.
         std::fill(std::begin(r.ExtraParts), std::end(r.ExtraParts), 3);
         r.ExtraParts[4] = 5;
       },
       true},
      {"verb 9 counts as 8", false, conSubcategoria(9, 9),
       [](TSearchOptions& r) { std::fill(std::begin(r.ExtraParts), std::end(r.ExtraParts), 8); },
       true},
      {"noun 9 is 9", false, conSubcategoria(7, 9),
       [](TSearchOptions& r) { std::fill(std::begin(r.ExtraParts), std::end(r.ExtraParts), 8); },
       false},
      {"single word, words only", false, Entrada("casa"),
       [](TSearchOptions& r) { r.WordStructure = 0; }, true},
      {"phrase, words only", false, Entrada("casa de campo"),
       [](TSearchOptions& r) { r.WordStructure = 0; }, false},
      {"word, phrases only", false, Entrada("casa"), [](TSearchOptions& r) { r.WordStructure = 1; },
       false},
      {"two words of two", false, Entrada("well-known"),
       [](TSearchOptions& r) {
         // The hyphen separates words too: "well-known" counts as two.
         r.WordStructure = 1;
         r.PhraseWords = 2;
       },
       true},
      {"three words of two", false, Entrada("casa de campo"),
       [](TSearchOptions& r) {
         r.WordStructure = 1;
         r.PhraseWords = 2;
       },
       false},
      {"any number of words", false, Entrada("a b c d e f"),
       [](TSearchOptions& r) {
         // 5 is not an exact count: this phrase has six words and passes.
         r.WordStructure = 1;
         r.PhraseWords = 5;
       },
       true},
      {"specialised entry", false, Entrada("x", 7, 3), [](TSearchOptions&) {}, false},
  };
  for (const Caso& caso : casos) {
    // Each case restricts its own copy of the base record, so nothing carries over to the next
    // row.
    TSearchOptions r = base;
    caso.restringir(r);
    TRegistroPalabra entrada = caso.entrada;
    EXPECT_EQ(FiltrarWild(contexto, caso.ingles, entrada, r), caso.pasa) << caso.que;
  }
}

TEST(FiltroPorDefecto, WildcardPartsApplyOnlyWithTheFlag) {
  const TArchivosDiccionario contexto;
  TSearchOptions r = RestriccionesPorDefecto();
  // Writes the text directly, without PonerWildCard, so the flag stays off and "zz" is not looked
  // for.
  r.WildcardContain.Assign("zz");
  TRegistroPalabra casa = Entrada("canci\xF3n");
  EXPECT_TRUE(FiltroPorDefecto(contexto, false, casa, r));
  // Turns the flag on and replaces "zz" with an empty text; had it stayed, the entry would now be
  // refused.
  PonerWildCard("", "cion", r);
  EXPECT_TRUE(FiltroPorDefecto(contexto, false, casa, r)) << "accents ignored at the end";
  // Upper case matches the lower case start of the word.
  PonerWildCard("CAN", "", r);
  EXPECT_TRUE(FiltroPorDefecto(contexto, false, casa, r));
  // The word has 7 characters, one byte each, so a minimum of 8 refuses it although "CAN" still
  // matches.
  r.WildcardLength = 8;
  EXPECT_FALSE(FiltroPorDefecto(contexto, false, casa, r)) << "shorter than the length";
  // "ir" has two letters and no "can", yet FiltroVerbos accepts it: the part of speech decides,
  // not the wildcard still set in r.
  TRegistroPalabra verbo = Entrada("ir", 9);
  EXPECT_TRUE(FiltroVerbos(contexto, false, verbo, r));
  EXPECT_FALSE(FiltroVerbos(contexto, false, casa, r));
}

TEST(CamposTecnicos, RowsOfTheTechnicalDictionaries) {
  EXPECT_TRUE(CamposTecnicos(21).test(8));
  EXPECT_TRUE(CamposTecnicos(21).test(11));
  // With 8 and 11 already tested, a count of 2 proves that the row has no other field.
  EXPECT_EQ(CamposTecnicos(21).count(), 2u);
  EXPECT_EQ(CamposTecnicos(20).count(), 18u);
  EXPECT_EQ(CamposTecnicos(22).count(), 10u);
  EXPECT_EQ(CamposTecnicos(1), CamposTecnicos(20) | CamposTecnicos(21) | CamposTecnicos(22));
  EXPECT_EQ(CamposTecnicos(23), CamposTecnicos(1));
  // Numbers without a row, negative or too large ones included, give an empty set instead of
  // failing.
  for (int vacia : {17, 18, 19, 2, 24, 70, -1}) EXPECT_TRUE(CamposTecnicos(vacia).none()) << vacia;
}

}  // namespace
}  // namespace parlino
