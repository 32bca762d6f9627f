/*
 * Compares single cells of the engine's word tables with the words they must hold. Plain words are
 * compared directly, accented ones through Utf8, because the tables are cp1252 and the literals
 * here UTF-8.
 */
#include "common/TablasDePalabrasDelMotor.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Cp1252.h"

namespace parlino {
namespace {

std::string Utf8(const char* cp1252) { return Cp1252ToUtf8(cp1252); }

// Spot checks of the transcribed tables: the accented words (hex escapes in
// the source) and the ends of each table.
TEST(TablasDePalabrasDelMotor, AccentedWordsAndTableEnds) {
  EXPECT_STREQ(PreposicionesEspanolas[0], "a");
  EXPECT_EQ(Utf8(PreposicionesEspanolas[15]), "según");
  EXPECT_STREQ(PreposicionesEspanolas[19], "tras");

  // The arguments are row, number and gender: in row 0, (1, 1) gives lo and (2, 3) the feminine
  // plural las.
  EXPECT_STREQ(FormaConcordada(0, 1, 1), "lo");
  EXPECT_STREQ(FormaConcordada(0, 2, 3), "las");
  EXPECT_EQ(Utf8(FormaConcordada(7, 1, 2)), "algún");
  EXPECT_EQ(Utf8(FormaConcordada(17, 2, 3)), "aquéllas");
  EXPECT_EQ(Utf8(FormaConcordada(19, 1, 3)), "la mía");
  EXPECT_EQ(Utf8(FormaConcordada(19, 2, 3)), "las mías");
  EXPECT_STREQ(FormaConcordada(13, 2, 2), "ninguno de los");
  EXPECT_STREQ(FormaConcordada(45, 1, 2), "primer");
  // An argument out of range must give an empty string, not null, which EXPECT_STREQ tells apart.
  EXPECT_STREQ(FormaConcordada(46, 1, 1), "");
  EXPECT_STREQ(FormaConcordada(-1, 1, 1), "");
  EXPECT_STREQ(FormaConcordada(0, 0, 1), "");
  EXPECT_STREQ(FormaConcordada(0, 1, 4), "");

  EXPECT_STREQ(ReflexivosIngleses[1][0], "myself");
  EXPECT_STREQ(ReflexivosIngleses[3][2], "mismo");
  EXPECT_STREQ(ReflexivosIngleses[9][2], "todas");

  EXPECT_STREQ(PrefijosIngleses[1], "extra");
  EXPECT_STREQ(PrefijosIngleses[40], "e-");
  EXPECT_EQ(Utf8(PrefijosEspanoles[40]), "electrónico");
  EXPECT_STREQ(PrefijosEspanoles[31], "bajo");
  for (int k = 1; k <= kNumeroDePrefijos; ++k) {
    // Prefixes count from 1; only 5 and 31 (bajo) hold false.
    EXPECT_EQ(PrefijosEspanolesSueltos[k], k != 5 && k != 31) << k;
  }
}

}  // namespace
}  // namespace parlino
