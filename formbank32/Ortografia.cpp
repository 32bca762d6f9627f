/*
 * Spanish spelling rules on lower case cp1252 text: which letters sound as vowels, how they group
 * into syllable nuclei, where the stress falls and whether it is written. MarcarVocales feeds
 * RecorrerNucleos, and PosicionTonica and ColocarTilde rest on the nuclei. The functions that join
 * pronouns or prefixes find the stress of the bare form first, join the parts, and let
 * ColocarTilde decide on the accent anew. Positions are byte indexes, which hold because a letter
 * is one byte and changing an accent keeps the length.
 */
#include "formbank32/Ortografia.h"

#include <array>

#include "common/CaracteresEspanoles.h"

namespace parlino::formbank {

namespace {

bool EsVocalDebil(char c) { return c == 'i' || c == 'u' || c == kUDieresis; }

// Vowel letters of the word as they sound: the silent u of que, qui, gue, gui
// and a "y" that is a consonant are not vowels. `vocal` has a place for
// every letter.
template <class Marcas>
void MarcarVocalesEn(std::string_view p, Marcas& vocal) {
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    vocal[i] = false;
    if (EsUMuda(p, i)) continue;
    if (c == 'y') {
      // A "y" is a vowel only at the end of the word after another vowel: in "estoy", but not in
      // "yo" or in "y" alone.
      vocal[i] = i + 1 == p.size() && i > 0 && EsVocal(p[i - 1]);
      continue;
    }
    vocal[i] = EsVocal(c);
  }
}

std::vector<bool> MarcarVocales(std::string_view p) {
  std::vector<bool> vocal(p.size(), false);
  MarcarVocalesEn(p, vocal);
  return vocal;
}

// A final "y" counts as a consonant here although it sounds as a vowel, so "estoy" is stressed on
// its last nucleus without an accent.
bool TerminaEnVocalNoS(std::string_view p) {
  if (p.empty()) return false;
  char c = p.back();
  return (EsVocal(c) && c != 'y') || c == 'n' || c == 's';
}

// The vowel next to `i` on the given side, stepping over one "h"; -1 none.
int VecinaVocal(std::string_view p, const std::vector<bool>& vocal, int i, int paso) {
  int j = i + paso;
  if (j >= 0 && j < static_cast<int>(p.size()) && p[j] == 'h') j += paso;
  if (j < 0 || j >= static_cast<int>(p.size()) || !vocal[j]) return -1;
  return j;
}

bool EsFuerteSinTilde(char c) { return c == 'a' || c == 'e' || c == 'o'; }

}  // namespace

bool EsVocal(char c) {
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case kAAguda: case kEAguda: case kIAguda: case kOAguda: case kUAguda: case kUDieresis:
      return true;
    default:
      return false;
  }
}

// An accented í or ú counts as strong, so it does not merge with a strong vowel beside it: "oír"
// has two nuclei.
bool EsVocalFuerte(char c) { return EsFuerteSinTilde(c) || TieneTilde(c); }

bool TieneTilde(char c) {
  return c == kAAguda || c == kEAguda || c == kIAguda || c == kOAguda || c == kUAguda;
}

bool EsLetraEspanola(char c) {
  return (c >= 'a' && c <= 'z') || TieneTilde(c) || c == kUDieresis || c == kEnye;
}

// Only a plain "u" can be silent: the "ü" of "güe" sounds, and so does the "u" of "agua", where no
// e or i follows.
bool EsUMuda(std::string_view p, size_t i) {
  if (i >= p.size() || p[i] != 'u' || i == 0 || i + 1 >= p.size()) return false;
  char antes = p[i - 1];
  char despues = p[i + 1];
  return (antes == 'q' || antes == 'g') &&
         (despues == 'e' || despues == 'i' || despues == kEAguda || despues == kIAguda);
}

std::string QuitarTildes(std::string_view palabra) {
  std::string r(palabra);
  for (char& c : r) c = UnaccentVowel(c);
  return r;
}

std::string Minusculas(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') {
      c = static_cast<char>(u + 32);
    } else if (u >= 0xC0 && u <= 0xDE && u != 0xD7) {
      c = static_cast<char>(u + 32);
    }
  }
  return r;
}

namespace {

// Hands each nucleus of `p` in order to `agregar`; `vocal` marks its vowels.
template <class Marcas, class Agregar>
void RecorrerNucleos(std::string_view p, const Marcas& vocal, Agregar&& agregar) {
  int n = static_cast<int>(p.size());
  int i = 0;
  while (i < n) {
    if (!vocal[i]) {
      ++i;
      continue;
    }
    // The fields are the start, the end (one past the last vowel) and the vowel that carries the
    // stress.
    Nucleo actual{i, i + 1, i};
    bool conFuerte = EsVocalFuerte(p[i]);
    int j = i + 1;
    while (true) {
      int k = j;
      // An "h" between vowels does not part them: the "ohi" of "prohibir" is one nucleus.
      if (k < n && p[k] == 'h' && k + 1 < n && vocal[k + 1]) ++k;
      if (k >= n || !vocal[k]) break;
      char c = p[k];
      if (EsVocalFuerte(c)) {
        if (conFuerte) {
          // Two strong vowels: a new syllable starts here.
          agregar(actual);
          actual = Nucleo{k, k + 1, k};
          conFuerte = true;
          j = k + 1;
          continue;
        }
        conFuerte = true;
        // The strong vowel takes the stress from a weak one before it, as in "bien"; a weak vowel
        // after a strong one only lengthens the nucleus, as in "causa".
        actual.tonica = k;
      } else if (!conFuerte) {
        actual.tonica = k;  // iu, ui: the second one
      }
      actual.fin = k + 1;
      j = k + 1;
    }
    agregar(actual);
    i = j;
  }
}

// Words of up to this many letters mark their vowels on the stack: every
// form of a paradigm is counted for its nuclei.
constexpr size_t kLetrasSinMonton = 64;

// How many nuclei `p` has.
size_t ContarNucleos(std::string_view p) {
  size_t cuantos = 0;
  const auto contar = [&cuantos](const Nucleo&) { ++cuantos; };
  if (p.size() <= kLetrasSinMonton) {
    // Left without initial values on purpose: MarcarVocalesEn writes the first p.size() places,
    // and only those are read.
    std::array<bool, kLetrasSinMonton> vocal;
    MarcarVocalesEn(p, vocal);
    RecorrerNucleos(p, vocal, contar);
  } else {
    RecorrerNucleos(p, MarcarVocales(p), contar);
  }
  return cuantos;
}

}  // namespace

std::vector<Nucleo> Nucleos(std::string_view p) {
  std::vector<Nucleo> nucleos;
  RecorrerNucleos(p, MarcarVocales(p), [&nucleos](const Nucleo& x) { nucleos.push_back(x); });
  return nucleos;
}

// A written accent decides. Without one the stress is on the last nucleus but one if the word ends
// in a vowel, n or s (hablas: 1), and otherwise on the last (hablar: 4). -1 means the word has no
// vowel.
int PosicionTonica(std::string_view p) {
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    if (TieneTilde(p[i])) return i;
  }
  std::vector<Nucleo> nucleos = Nucleos(p);
  if (nucleos.empty()) return -1;
  if (nucleos.size() >= 2 && TerminaEnVocalNoS(p)) return nucleos[nucleos.size() - 2].tonica;
  return nucleos.back().tonica;
}

// Removes the accents the word has and writes one at the stressed vowel only if the rules ask for
// it. A position outside the word or on a letter that is no vowel gives the word without accents.
std::string ColocarTilde(std::string_view palabra, int posicion) {
  std::string r = QuitarTildes(palabra);
  if (posicion < 0 || posicion >= static_cast<int>(r.size()) || !EsVocal(r[posicion])) return r;
  std::vector<bool> vocal = MarcarVocales(r);
  char c = r[posicion];
  // This must come before the nuclei are counted: in "oido" with the stress on the i, "oi" would
  // pass for one nucleus in a regular position and the accent of "oído" would be lost.
  if (EsVocalDebil(c) && c != kUDieresis) {
    // A stressed i or u beside a strong vowel is a hiatus: always written.
    for (int paso : {-1, 1}) {
      int v = VecinaVocal(r, vocal, posicion, paso);
      if (v >= 0 && EsFuerteSinTilde(r[v])) {
        r[posicion] = AccentVowel(c);
        return r;
      }
    }
  }
  std::vector<Nucleo> nucleos = Nucleos(r);
  int k = -1;
  for (size_t i = 0; i < nucleos.size(); ++i) {
    if (posicion >= nucleos[i].inicio && posicion < nucleos[i].fin) k = static_cast<int>(i);
  }
  // A word of one nucleus takes no accent.
  if (k < 0 || nucleos.size() < 2) return r;
  int desdeElFinal = static_cast<int>(nucleos.size()) - 1 - k;
  // Third from the end or earlier is always written (sentémonos). On the last nucleus it is
  // written if the word ends in a vowel, n or s (habló), and on the one before it if the word does
  // not (árbol).
  bool tilde = desdeElFinal >= 2 || (desdeElFinal == 0) == TerminaEnVocalNoS(r);
  if (tilde) {
    // The mark goes on the nucleus's own stressed vowel, so `posicion` may name either vowel of
    // "iu" or "ui".
    int donde = nucleos[k].tonica;
    r[donde] = AccentVowel(r[donde]);
  }
  return r;
}

std::string NormalizarMonosilabo(std::string forma) {
  bool conTilde = false;
  for (char c : forma) conTilde = conTilde || TieneTilde(c);
  if (!conTilde) return forma;
  // These two keep the accent that tells them from "de" and "se"; other forms of one nucleus lose
  // it, so "dió" becomes "dio". "oí" has two nuclei and keeps its own.
  if (forma == "d\xE9" || forma == "s\xE9") return forma;
  if (ContarNucleos(forma) == 1) return QuitarTildes(forma);
  return forma;
}

std::string UnirEncliticos(std::string_view forma, std::string_view pronombres) {
  if (pronombres.empty()) return std::string(forma);
  // The stress is taken before anything is joined, since the pronouns must not move it. The index
  // stays good because letters are dropped and added only after the stressed vowel.
  int tonica = PosicionTonica(forma);
  std::string base(forma);
  // Sentemos + nos = sentémonos; sentad + os = sentaos (id + os keeps its d).
  if ((pronombres.starts_with("nos") || pronombres.starts_with("se")) && base.size() > 3 &&
      base.ends_with("mos")) {
    base.pop_back();
  } else if (pronombres.starts_with("os") && base.size() > 2 && base.back() == 'd') {
    base.pop_back();
  }
  std::string r = base + std::string(pronombres);
  return ColocarTilde(r, tonica);
}

// Only an unaccented form of one nucleus needs a new look: "com" + "pon" has its stress at 3 + 1 =
// 4 and becomes "compón". Longer or accented forms are simply joined.
std::string AnteponerPrefijo(std::string_view prefijo, std::string_view forma) {
  std::string r = std::string(prefijo) + std::string(forma);
  if (prefijo.empty()) return r;
  for (char c : forma) {
    if (TieneTilde(c)) return r;
  }
  if (Nucleos(forma).size() != 1) return r;
  int tonica = PosicionTonica(forma);
  if (tonica < 0) return r;
  return ColocarTilde(r, static_cast<int>(prefijo.size()) + tonica);
}

// After a, e or o the i of "-ir" is a hiatus: "oir" becomes "oír" and "reir" becomes "reír", while
// "huir" stays.
std::string TildeDeInfinitivo(std::string inf) {
  size_t n = inf.size();
  if (n >= 3 && inf.ends_with("ir")) {
    char antes = inf[n - 3];
    if (antes == 'a' || antes == 'e' || antes == 'o') inf[n - 2] = kIAguda;
  }
  return inf;
}

std::string AcentuarUltimaVocal(std::string_view texto) {
  std::string r(texto);
  for (int i = static_cast<int>(r.size()) - 1; i >= 0; --i) {
    if (EsVocal(r[i]) && r[i] != kUDieresis) {
      // The accent is taken off first so that an already accented vowel gives the same result; a
      // final "ü" is passed over, and accents earlier in the text stay.
      r[i] = AccentVowel(UnaccentVowel(r[i]));
      break;
    }
  }
  return r;
}

}  // namespace parlino::formbank
