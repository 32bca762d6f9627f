// Spanish spelling rules the conjugation needs, over lower-case cp1252 words:
// vowels and syllable nuclei, where the stress falls, the written accent that
// a stress position asks for, enclitic pronouns joined to a verb form, and
// the accent of a monosyllable (current academy rules: "fie", "hui", "rio").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlino::formbank {

inline constexpr char kAAguda = '\xE1';
inline constexpr char kEAguda = '\xE9';
inline constexpr char kIAguda = '\xED';
inline constexpr char kOAguda = '\xF3';
inline constexpr char kUAguda = '\xFA';
inline constexpr char kUDieresis = '\xFC';
inline constexpr char kEnye = '\xF1';

bool EsVocal(char c);
// a e o, and every vowel with a written accent (an accented i or u stands
// on its own, as a strong vowel does).
bool EsVocalFuerte(char c);
// A small Spanish letter: a-z, the accented vowels, ü and ñ.
bool EsLetraEspanola(char c);
bool TieneTilde(char c);
// One vowel takes or loses its accent through AccentVowel and UnaccentVowel
// (common/CaracteresEspanoles.h).
std::string QuitarTildes(std::string_view palabra);
// Small letters A-Z and the capital Spanish letters to small.
std::string Minusculas(std::string_view texto);

// One syllable nucleus: the vowels [inicio, fin) and the one that carries
// the stress when the syllable is stressed.
struct Nucleo {
  int inicio = 0;
  int fin = 0;
  int tonica = 0;
};
// The nuclei in order. "u" is silent in que, qui, gue, gui; a final "y" after
// a vowel closes the nucleus; an "h" between vowels does not part them.
std::vector<Nucleo> Nucleos(std::string_view palabra);

// The u at `i` is silent: que, qui, gue, gui (also with é, í).
bool EsUMuda(std::string_view palabra, size_t i);

// Index of the stressed vowel: the one with a written accent, or where the
// default rules put it. -1 for a word without vowels.
int PosicionTonica(std::string_view palabra);

// The word with the written accent that a stress on `posicion` asks for, and
// no other (ü stays).
std::string ColocarTilde(std::string_view palabra, int posicion);

// A form that is one syllable keeps no written accent ("fié" is "fie"), except
// the two diacritic forms "dé" and "sé".
std::string NormalizarMonosilabo(std::string forma);

// Joins enclitic pronouns to a verb form and fixes the written accent:
// acuesta + te = acuéstate, sentemos + nos = sentémonos, sentad + os =
// sentaos (but id + os = idos), dé + me = deme.
std::string UnirEncliticos(std::string_view forma, std::string_view pronombres);

// A prefix before a model form: a monosyllable turns into the last syllable
// of a longer word (ten: detén, vio: previó); other forms keep their accents.
std::string AnteponerPrefijo(std::string_view prefijo, std::string_view forma);

// An unaccented infinitive with the accent its ending takes: the i of -ir
// stands on its own after a, e, o (oir: oír, reir: reír).
std::string TildeDeInfinitivo(std::string infinitivo);

// The last vowel of the text with a written accent (cantara -> cantá-ramos).
std::string AcentuarUltimaVocal(std::string_view texto);

}  // namespace parlino::formbank
