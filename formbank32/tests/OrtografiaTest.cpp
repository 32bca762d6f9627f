/*
 * Fixes the Spanish spelling rules that the conjugation relies on: counting syllable nuclei,
 * finding the stressed vowel, and adding or dropping written accents when pronouns or prefixes are
 * attached. Each test calls one free function on a list of words, and no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::U;

// Two weak vowels, or a weak one beside a strong one, share a nucleus unless the weak one of a
// mixed pair is accented: "leía" has 3. The u of "guerra" is silent and not counted, and an h does
// not separate vowels, so "ahumo" has 2 while "prohíbe" has 3.
TEST(Ortografia, SyllableNucleiFollowDiphthongsAndHiatus) {
  struct Caso {
    const char* palabra;
    size_t nucleos;
  } casos[] = {
      {"acuesta", 3}, {"leía", 3},   {"fiais", 1},  {"huí", 1},   {"sentaos", 3},
      {"vestios", 2}, {"quiero", 2}, {"guerra", 2}, {"averigüé", 4}, {"estoy", 2},
      {"prohíbe", 3}, {"ahumo", 2},  {"oír", 2},
  };
  for (const Caso& c : casos) EXPECT_EQ(Nucleos(C(c.palabra)).size(), c.nucleos) << c.palabra;
}

// Positions are zero-based: in "acuesta" the e of the diphthong is at 3. A word with no vowel
// gives -1, so callers must not index with the result unchecked.
TEST(Ortografia, StressFallsWhereTheRulesPutIt) {
  EXPECT_EQ(PosicionTonica(C("canta")), 1);     // penultimate: ends in a vowel
  EXPECT_EQ(PosicionTonica(C("cantad")), 4);    // last: ends in d
  EXPECT_EQ(PosicionTonica(C("cantó")), 4);     // written accent
  EXPECT_EQ(PosicionTonica(C("acuesta")), 3);   // the strong vowel of "ue"
  EXPECT_EQ(PosicionTonica(C("construye")), 6); // y between vowels is a consonant
  EXPECT_EQ(PosicionTonica("xyz"), -1);
}

// Covers the letters lost at the joint as well as the accents. "hagamos" drops its s before "selo"
// but keeps it before "lo"; "sentad" drops its d before "os" but "id" does not. "dé" loses its
// accent in "deme", and no pronouns leave the form unchanged.
TEST(Ortografia, EncliticsKeepTheStressAndWriteTheAccent) {
  struct Caso {
    const char* forma;
    const char* pronombres;
    const char* resultado;
  } casos[] = {
      {"acuesta", "te", "acuéstate"},     {"acostando", "se", "acostándose"},
      {"acostar", "se", "acostarse"},     {"sentemos", "nos", "sentémonos"},
      {"sentad", "os", "sentaos"},        {"id", "os", "idos"},
      {"vestid", "os", "vestíos"},        {"dé", "me", "deme"},
      {"da", "melo", "dámelo"},           {"di", "me", "dime"},
      {"oír", "lo", "oírlo"},             {"averigua", "lo", "averígualo"},
      {"construye", "lo", "constrúyelo"}, {"envía", "lo", "envíalo"},
      {"hagamos", "selo", "hagámoselo"},  {"hagamos", "lo", "hagámoslo"},
      {"arreglad", "oslas", "arregláoslas"}, {"pon", "te", "ponte"},
      {"vamos", "nos", "vámonos"},        {"canta", "", "canta"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(U(UnirEncliticos(C(c.forma), C(c.pronombres))), c.resultado) << c.forma << "+" << c.pronombres;
  }
}

// "fió" counts as one syllable and loses its accent. "dé" and "sé" keep theirs because it
// distinguishes them from "de" and "se".
TEST(Ortografia, MonosyllablesLoseTheirAccentExceptDiacritics) {
  EXPECT_EQ(U(NormalizarMonosilabo(C("fió"))), "fio");
  EXPECT_EQ(U(NormalizarMonosilabo(C("huí"))), "hui");
  EXPECT_EQ(U(NormalizarMonosilabo(C("guiáis"))), "guiais");
  EXPECT_EQ(U(NormalizarMonosilabo(C("dé"))), "dé");
  EXPECT_EQ(U(NormalizarMonosilabo(C("sé"))), "sé");
  EXPECT_EQ(U(NormalizarMonosilabo(C("fío"))), "fío");  // hiatus: two syllables
  EXPECT_EQ(U(NormalizarMonosilabo(C("leí"))), "leí");
}

// "detén" needs an accent because it is now stressed on its last syllable and ends in n;
// "sobresal" ends in l and needs none. The prefix "f" adds no syllable, so "frio" stays
// unaccented.
TEST(Ortografia, PrefixTurnsAMonosyllableIntoAStressedLastSyllable) {
  EXPECT_EQ(U(AnteponerPrefijo("de", "ten")), "detén");
  EXPECT_EQ(U(AnteponerPrefijo("pre", "vio")), "previó");
  EXPECT_EQ(U(AnteponerPrefijo("sobre", "sal")), "sobresal");
  EXPECT_EQ(U(AnteponerPrefijo("des", "haz")), "deshaz");
  EXPECT_EQ(U(AnteponerPrefijo("man", "tuvo")), "mantuvo");
  EXPECT_EQ(U(AnteponerPrefijo("f", "rio")), "frio");
  EXPECT_EQ(U(AnteponerPrefijo("", "ten")), "ten");
}

}  // namespace
}  // namespace parlino::formbank
