// Person, gender and semantic type of Spanish personal pronouns and of the
// pronouns derived from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

// Feeds pronoun forms, as one-word sentences, to the two pronoun analysers and checks the person,
// gender and semantic type they write into reference arguments. A flag in the table row picks the
// analyser, since one form can go to either: "Usted" and "usted" stand under both. The conversion
// of a code and the search for one are called directly, without a sentence.
struct Caso {
  std::string forma;
  bool derivado;
  uint8_t persona;
  uint8_t genero;
};

TEST(PronombresPersonales, PersonAndGenderOfTheForm) {
  const std::vector<Caso> casos = {
      {"ellas", false, 6, 2}, {"Usted", false, 2, 1},   {"ello", false, 3, 0},
      {"nadie", false, 3, 1}, {"\xc9L", false, 3, 1},   {"ustedes", false, 5, 1},
      {"m\xed", true, 1, 1},  {"ti", true, 2, 1},       {"usted", true, 2, 1},
      {"eso", true, 3, 0},    {"yo", true, 3, 1},       {"ella", true, 3, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    OracionEspanolaDePrueba o;
    o.Palabra(c.forma, {{.Letra = 'F', .Subcategoria = 1, .Espanol = c.forma}});
    uint8_t persona = 0;
    uint8_t genero = 0;
    // -1 marks a type that was not written, which is what the last check rules out. No row expects
    // person 0, so an unwritten person fails as well.
    int32_t tipo = -1;
    int32_t campo = -1;
    if (c.derivado) {
      AnalizarPronombreDerivado(o.Estado(), 0, 0, persona, genero, tipo, campo);
      EXPECT_EQ(campo, 0);
    } else {
      AnalizarPronombrePersonal(o.Estado(), 0, 0, persona, genero, tipo);
    }
    EXPECT_EQ(persona, c.persona);
    EXPECT_EQ(genero, c.genero);
    EXPECT_NE(tipo, -1);
  }
}

TEST(PronombresPersonales, ReadingOutOfRangeKeepsTheDefaults) {
  OracionEspanolaDePrueba o;
  o.Palabra("ellas", {{.Letra = 'F', .Subcategoria = 1, .Espanol = "ellas"}});
  uint8_t persona = 0;
  uint8_t genero = 0;
  // Starts at 9 so that the 0 below proves a write: for reading 5 of a word with one reading, the
  // defaults 3, 1 and 0 replace the caller's values.
  int32_t tipo = 9;
  AnalizarPronombrePersonal(o.Estado(), 0, 5, persona, genero, tipo);
  EXPECT_EQ(persona, 3);
  EXPECT_EQ(genero, 1);
  EXPECT_EQ(tipo, 0);
}

TEST(PronombresPersonales, CodesConvert) {
  uint8_t persona = 0;
  uint8_t genero = 0;
  ConvertirCodigoDePronombre(9, persona, genero);
  EXPECT_EQ(persona, 6);
  EXPECT_EQ(genero, 2);
  ConvertirCodigoDePronombre(12, persona, genero);
  EXPECT_EQ(persona, 3);
  EXPECT_EQ(genero, 1);
  ConvertirCodigoDePronombre(0, persona, genero);
  EXPECT_EQ(persona, 0);
  // 77 has to come back unchanged: a failed search leaves the caller's code alone.
  int32_t codigo = 77;
  EXPECT_FALSE(BuscarCodigoDePronombre("nadie", codigo));
  EXPECT_EQ(codigo, 77);
}

}  // namespace
}  // namespace parlino
