/*
 * Joins object pronouns to a Spanish verb form and works out afresh where the written accent goes.
 * UnirEncliticos drives the work: it strips the accents, drops a final s or d before certain
 * pronouns, has the form cut into syllables, picks the stressed one and accents its vowel if at
 * least two syllables follow. A form that comes out as one syllable is tried again with its
 * accents through SepararHiato, because stripping hides a hiatus. The two correction functions run
 * last, on the joined text. Nothing is kept between calls.
 */
#include "qtxpro/engine/core/SpanishSyllables.h"

#include <cstring>

namespace parlino {

namespace {

constexpr const char* kVocales = "aeiou\xE1\xE9\xED\xF3\xFA\xFC";
// í and ú count as strong here though i and u do not: an accented weak vowel stands in hiatus with
// a strong neighbour, so "oír" splits into o + ír.
constexpr const char* kVocalesFuertes = "aeo\xE1\xE9\xED\xF3\xFA";
constexpr const char* kVocalesDebiles = "ui\xFC";
constexpr const char* kVocalesSimples = "aeiou";
constexpr const char* kVocalesAcentuadas = "\xE1\xE9\xED\xF3\xFA";
constexpr const char* kConsonantes = "bcdfghjklmnpqrstvwxyz\xF1";
// Read in steps of two, as is kDiptongos: a single letter added or lost would shift every pair
// after it.
constexpr const char* kParesInseparables = "blbrchclcrdrflfrglgrklkrllplprrrtr";
constexpr const char* kDiptongos = "aiaueieuoiouiaieiouaueui";
constexpr const char* kTerminacionesLlanas = "aeiouns";

// Past the end it gives '\0', which the set and pair tests reject, so callers can look ahead
// without a bounds check.
char Letra(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

bool EsPar(const char* pares, char a, char b) {
  if (a == '\0' || b == '\0') return false;
  const char par[3] = {a, b, '\0'};
  return EsParDeConjunto(pares, par);
}

void Recortar(std::string& s, std::size_t maximo) {
  if (s.size() > maximo) s.resize(maximo);
}

}  // namespace

bool EstaLetraEnConjunto(const char* conjunto, char c) {
  return c != '\0' && std::strchr(conjunto, c) != nullptr;
}

bool EsParDeConjunto(const char* pares, const char* p) {
  if (p == nullptr || p[0] == '\0' || p[1] == '\0') return false;
  for (const char* q = pares; q[0] != '\0' && q[1] != '\0'; q += 2) {
    if (q[0] == p[0] && q[1] == p[1]) return true;
  }
  return false;
}

char AcentuarVocal(char c) {
  switch (c) {
    case 'a': return '\xE1';
    case 'e': return '\xE9';
    case 'i': return '\xED';
    case 'o': return '\xF3';
    case 'u': return '\xFA';
    default: return c;
  }
}

bool TieneTilde(const std::string& palabra) {
  for (char c : palabra) {
    if (EstaLetraEnConjunto(kVocalesAcentuadas, c)) return true;
  }
  return false;
}

int32_t PosicionDeTilde(const std::string& palabra) {
  for (const char* v = kVocalesAcentuadas; *v != '\0'; ++v) {
    const std::size_t p = palabra.find(*v);
    if (p != std::string::npos) return static_cast<int32_t>(p) + 1;
  }
  return 0;
}

void QuitarTildes(std::string& palabra, bool& finalAcentuada) {
  finalAcentuada = false;
  for (std::size_t i = 0; i < palabra.size(); ++i) {
    const char* v = std::strchr(kVocalesAcentuadas, palabra[i]);
    if (v == nullptr || palabra[i] == '\0') continue;
    // Both tables run in the same order, so the offset of an accented vowel in one finds its plain
    // vowel in the other.
    palabra[i] = kVocalesSimples[v - kVocalesAcentuadas];
    if (i + 2 >= palabra.size()) finalAcentuada = true;
  }
}

void SepararSilabas(const std::string& palabra, TSilabas& silabas) {
  silabas.Silabas.clear();
  std::size_t i = 0;
  while (i < palabra.size()) {
    const char c = palabra[i];
    const char siguiente = Letra(palabra, i + 1);
    const char anterior = i > 0 ? palabra[i - 1] : '\0';
    // A new piece opens with two letters at once: "comprar" gives co, which takes the m, then pr
    // opens the next, so com + prar. In the third case a vowel that pairs with both neighbours
    // goes with the one after it: "caia" gives ca + ia.
    const bool parNuevo =
        EsPar(kParesInseparables, c, siguiente) ||
        (EstaLetraEnConjunto(kConsonantes, c) && EstaLetraEnConjunto(kVocales, siguiente)) ||
        (EsPar(kDiptongos, anterior, c) && EsPar(kDiptongos, c, siguiente));
    if (parNuevo) {
      silabas.Silabas.emplace_back(palabra, i, 2);
      i += 2;
      continue;
    }
    if (i == 0 || silabas.Silabas.empty() ||
        (EstaLetraEnConjunto(kVocalesFuertes, c) && EstaLetraEnConjunto(kVocalesFuertes, anterior))) {
      silabas.Silabas.emplace_back();
    }
    silabas.Silabas.back().push_back(c);
    ++i;
  }
}

void SepararHiato(const std::string& palabra, TSilabas& silabas, uint8_t& despues) {
  despues = 0;
  bool hayVocal = false;
  for (char c : palabra) hayVocal = hayVocal || EstaLetraEnConjunto(kVocales, c);
  if (hayVocal) {
    for (std::size_t i = 0; i < palabra.size(); ++i) {
      if (!EstaLetraEnConjunto(kVocalesAcentuadas, palabra[i])) continue;
      std::size_t corte = std::string::npos;
      if (i > 0 && EstaLetraEnConjunto(kVocalesFuertes, palabra[i - 1])) {
        corte = i;
      } else if (EstaLetraEnConjunto(kVocalesFuertes, Letra(palabra, i + 1))) {
        corte = i + 1;
        despues = 1;
      }
      if (corte != std::string::npos) {
        silabas.Silabas = {palabra.substr(0, corte), palabra.substr(corte)};
        return;
      }
    }
  }
  if (silabas.Silabas.empty()) silabas.Silabas.emplace_back();
  silabas.Silabas.front() = palabra;
}

void CorregirTildeUi(std::string& palabra) {
  const std::size_t p = palabra.find('\xFA');
  if (p == std::string::npos) return;
  const char siguiente = Letra(palabra, p + 1);
  if (siguiente == 'i' || siguiente == '\xED') {
    palabra[p] = 'u';
    palabra[p + 1] = '\xED';
  }
}

void CorregirTildeQuie(std::string& palabra) {
  // The literal is in two parts because the hex escape would otherwise take the e as one more
  // digit.
  const std::size_t p = palabra.find("qu\xED" "e");
  if (p != std::string::npos) palabra.replace(p, 4, "qui\xE9");
}

void UnirEncliticos(std::string& verbo, std::size_t maximo, const std::string& pronombre1,
                    const std::string& pronombre2, uint8_t conservarTilde) {
  const int pronombres = (pronombre1.empty() ? 0 : 1) + (pronombre2.empty() ? 0 : 1);
  if (conservarTilde != 0 && PosicionDeTilde(verbo) > 0) {
    verbo += pronombre1;
    verbo += pronombre2;
    Recortar(verbo, maximo);
    return;
  }
  // Kept for SepararHiato: "oir" is one piece, but "oír" still shows its hiatus.
  const std::string conTildes = verbo;
  bool tildeFinal = false;
  QuitarTildes(verbo, tildeFinal);

  bool casoD = false;
  if (!verbo.empty()) {
    const char ultima = verbo.back();
    if (pronombre1 == "se" && ultima == 's') {
      verbo.pop_back();
    } else if (pronombre1 == "os" && ultima == 'd') {
      verbo.pop_back();
      // Without its d, "comprad" ends in a vowel and would pass for a form stressed on the
      // second-last syllable; casoD prevents that, so the result is compraos and not cómpraos.
      casoD = true;
    } else if (pronombre1 == "nos") {
      if (verbo == "vayamos") {
        verbo = "vamo";
      } else if (ultima == 's') {
        verbo.pop_back();
      }
    }
  }

  TSilabas silabas;
  SepararSilabas(verbo, silabas);
  uint8_t hiatoDespues = 0;
  if (silabas.Cuenta() == 1) {
    TSilabas hiato;
    hiato.Silabas = silabas.Silabas;
    SepararHiato(conTildes, hiato, hiatoDespues);
    if (hiato.Cuenta() == 2) {
      // The pieces of the accented copy keep its accent (oír + lo: oírlo).
      silabas = hiato;
    } else {
      hiatoDespues = 0;
    }
  }

  std::size_t n = silabas.Cuenta();
  if (!casoD && !verbo.empty() && EstaLetraEnConjunto(kTerminacionesLlanas, verbo.back()) &&
      n > 1 && pronombres > 0 && !tildeFinal) {
    --n;
  }
  // ríe + te + lo: the pieces are rí + e, and the stress is on the first. With n left at 2 the e
  // would get a second accent; with n = 1 the loop finds no plain vowel in "rí" and adds none.
  if (pronombres == 2 && silabas.Cuenta() > 1 && hiatoDespues == 1) n = 1;

  const std::size_t total = silabas.Cuenta() + static_cast<std::size_t>(pronombres);
  // Each pronoun counts as one syllable. compra + lo: n = 1, total = 3, so cómpralo; hablar + lo:
  // n = 2, total = 3, so no accent. An empty verb has n = 0 and is skipped.
  if (n >= 1 && total > n + 1) {
    std::string& s = silabas.Silabas[n - 1];
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (!EstaLetraEnConjunto(kVocalesSimples, s[i])) continue;
      std::size_t donde = i;
      const char siguiente = Letra(s, i + 1);
      if (s[i] == 'u' && i > 0 && (s[i - 1] == 'q' || s[i - 1] == 'g') &&
          EstaLetraEnConjunto(kVocalesDebiles, siguiente) &&
          EstaLetraEnConjunto(kVocalesFuertes, Letra(s, i + 2))) {
        donde = i + 2;
      } else if (siguiente == 'a' || siguiente == 'e' || siguiente == 'o') {
        // In a rising diphthong the accent belongs on the strong vowel: vuelve + lo gives
        // vuélvelo.
        donde = i + 1;
      }
      s[donde] = AcentuarVocal(s[donde]);
      break;
    }
  }

  verbo.clear();
  for (const auto& s : silabas.Silabas) verbo += s;
  Recortar(verbo, maximo);
  verbo += pronombre1;
  Recortar(verbo, maximo);
  verbo += pronombre2;
  Recortar(verbo, maximo);
  // The loop accents the first vowel of "ui", so cuida + lo arrives as cúidalo and becomes cuídalo
  // here. This step can also turn "qúie" into "quíe", which the next one puts right, so the order
  // matters. Both keep the length, so the cut to `maximo` still holds.
  CorregirTildeUi(verbo);
  CorregirTildeQuie(verbo);
}

}  // namespace parlino
