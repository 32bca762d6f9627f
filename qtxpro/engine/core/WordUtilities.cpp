/*
 * Holds the byte-level text tests and sentence-list operations of the English analysis. The text
 * half classifies blanks, quotes, dashes, numbers, capitals and Spanish prepositions, counts words
 * and splits off a first or last word; text is read one byte per character, with Windows-1252
 * codes for curly quotes and dashes. The other half works on TRegGlobalIng, where
 * LecturasPorPalabra holds one list of senses per token, AcepcionesPorPalabra lists the words of
 * the sentence and borrows those same lists, and AcepcionElegida gives the chosen sense by word
 * position. Snapshots have to be taken before RestaurarInstantaneasDesde can bring them back, and
 * LiberarListasDePalabras must release both outer lists together because their inner lists are
 * shared.
 */
#include "qtxpro/engine/core/WordUtilities.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"

namespace parlino {
namespace {

// Where char is signed, a code such as 146 or 160 would be negative and never equal the positive
// constant, so comparisons with high codes go through this conversion.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsMayusculaAscii(char c) { return c >= 'A' && c <= 'Z'; }
char MinusculaAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII letters alone, so an accented letter matches nothing but the same byte: its capital
// and small forms stay different.
bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (MinusculaAscii(a[k]) != MinusculaAscii(b[k])) return false;
  }
  return true;
}

bool EmpiezaSinMayusculas(std::string_view texto, std::string_view prefijo) {
  return texto.size() >= prefijo.size() &&
         IgualSinMayusculas(texto.substr(0, prefijo.size()), prefijo);
}

bool TerminaSinMayusculas(std::string_view texto, std::string_view sufijo) {
  return texto.size() >= sufijo.size() &&
         IgualSinMayusculas(texto.substr(texto.size() - sufijo.size()), sufijo);
}

// A TTira may hold a null Data; it is read as the empty string here so that callers can build a
// std::string or index the first character without a test of their own.
const char* Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// Code 160 is the no-break space, which separates words here just as the plain blank does.
bool EsBlanco(char c) { return c == ' ' || Byte(c) == 160; }

// An apostrophe sequence of a contraction ('s 'm 't 'd 'll 're 've) at p.
bool EmpiezaContraccion(const char* p) {
  // Five signs serve as apostrophe here: the straight one (39), the two curly single quotes (145,
  // 146), the grave accent (96) and the acute accent (180). EsApostrofo takes just 39 and 146.
  if (!(Byte(*p) == 39 || Byte(*p) == 146 || Byte(*p) == 145 || Byte(*p) == 96 ||
        Byte(*p) == 180)) {
    return false;
  }
  const std::string_view resto(p + 1);
  for (std::string_view fin : {"s", "m", "t", "d", "ll", "re", "ve"}) {
    if (EmpiezaSinMayusculas(resto, fin)) return true;
  }
  return false;
}

// The last word of `t` when it holds a blank at index 1 or later: "acerca de"
// for a text ending in those two words after more; empty otherwise.
std::string PalabraFinal(const std::string& t, bool conAcercaDe) {
  const std::size_t blanco = t.rfind(' ');
  if (blanco == std::string::npos || blanco < 1) return {};
  if (conAcercaDe && TerminaSinMayusculas(t, " acerca de")) {
    if (t.size() == std::strlen("acerca de")) return {};
    return "acerca de";
  }
  // The phrase standing alone has no word before it, so it gives the empty result and not "de".
  if (conAcercaDe && IgualSinMayusculas(t, "acerca de")) return {};
  return t.substr(blanco + 1);
}

std::string Recortar(const char* texto, std::size_t maximo) {
  std::string t(texto);
  if (t.size() > maximo) t.resize(maximo);
  return t;
}

}  // namespace

// Counts words by walking from one break to the next. Blanks, dashes and contraction apostrophes
// are breaks, so "don't go" counts 3 (don, t, go) and "well-known" 2. Null or blank text gives 0.
int32_t ContarPalabras(const char* texto, uint8_t ingles) {
  if (texto == nullptr) return 0;
  const char* p = texto;
  while (EsBlanco(*p)) ++p;
  if (*p == '\0') return 0;
  int32_t cuenta = 1;
  for (;;) {
    const char* inicio = p;
    bool comillaTrasS = false;
    while (*p != '\0' && !EsBlanco(*p)) {
      // A dash ends the word unless it directly follows a single initial e, so "e-mail" stays one
      // word. A dash standing between blanks is itself counted: "a - b" gives 3.
      if (EsGuion(*p) && !(p == inicio + 1 && (inicio[0] == 'e' || inicio[0] == 'E'))) break;
      // The possessive of a plural counts as a word of its own: "boys' house" gives 3, one for the
      // mark and two for the words.
      if (p > inicio && EsComilla(*p) && (p[-1] == 's' || p[-1] == 'S') &&
          (p[1] == '\0' || EsBlanco(p[1]))) {
        comillaTrasS = true;
        break;
      }
      if (p > inicio && EmpiezaContraccion(p)) break;
      ++p;
    }
    // In Spanish text "del" and "al" stand for two words each (de el, a el), so "voy al mercado"
    // counts 4.
    if (ingles == 0) {
      const std::string_view palabra(inicio, static_cast<std::size_t>(p - inicio));
      if ((IgualSinMayusculas(palabra, "del") || IgualSinMayusculas(palabra, "al")) &&
          (*p == '\0' || EsBlanco(*p))) {
        ++cuenta;
      }
    }
    if (*p == '\0') break;
    if (comillaTrasS) ++cuenta;
    // Steps over the single character that ended the word, be it a blank, dash or apostrophe. Text
    // that ends right after it must not add a further word, hence the second test for the end.
    ++p;
    while (EsBlanco(*p)) ++p;
    if (*p == '\0') break;
    ++cuenta;
  }
  return cuenta;
}

// The whole text has to match an entry, and 0 means no modal. "must" and "ought to" share class 2,
// so the class does not lead back to one word.
int32_t ObtenerClaseModal(const TTira& texto) {
  struct Modal {
    const char* palabra;
    int32_t clase;
  };
  static constexpr Modal kModales[] = {{"can", 1}, {"must", 2},  {"ought to", 2}, {"should", 3},
                                       {"may", 4}, {"could", 5}, {"might", 6}};
  for (const Modal& m : kModales) {
    if (texto.CompareTextAnyApostrophe(m.palabra) == 0) return m.clase;
  }
  return 0;
}

// Writes `clase` just when a pronoun matches; on false the caller's value stays as it was.
bool PersonaDePronombreSujeto(const char* texto, uint8_t& clase, uint8_t modo) {
  if (texto == nullptr) return false;
  struct Pronombre {
    const char* palabra;
    uint8_t clase;
  };
  static constexpr Pronombre kPronombres[] = {
      {"I", 1},        {"you", 2},      {"he", 3},       {"we", 4},      {"they", 6},
      {"she", 7},      {"it", 8},       {"we all", 4},   {"we both", 4}, {"you all", 5},
      {"you both", 5}, {"they all", 6}, {"they both", 6}};
  for (const Pronombre& p : kPronombres) {
    if (IgualSinMayusculas(texto, p.palabra)) {
      clase = p.clase;
      // A bare "you" is ambiguous in number. With `modo` 2 it gets the class of "you all" (5) in
      // place of 2.
      if (modo == 2 && clase == 2) clase = 5;
      return true;
    }
  }
  return false;
}

bool EsPreposicionEspanola(const char* texto) {
  return texto != nullptr && EsPreposicionEspanola(std::string_view(texto));
}

bool EsPreposicionEspanola(std::string_view t) {
  // Asked for the last word of every reading's text again and again: the
  // word, folded as IgualSinMayusculas folds it (ASCII letters only), is
  // packed into one number and looked for among the prepositions of its
  // length packed the same way. Every preposition fits in the number.
  constexpr std::size_t kMayor = 8;
  // Eight bytes fill the 64-bit key exactly. A longer preposition in the table would be shifted
  // out of the number, so the build stops instead.
  static_assert(std::all_of(PreposicionesEspanolas.begin(), PreposicionesEspanolas.end(),
                            [](const char* p) { return std::string_view(p).size() <= kMayor; }));
  auto empacar = [](std::string_view w) {
    std::uint64_t n = 0;
    for (std::size_t k = 0; k < w.size(); ++k)
      n |= static_cast<std::uint64_t>(Byte(w[k])) << (8 * k);
    // 'A' to 'Z' in every byte at once: a byte below 0x80 whose low seven
    // bits reach 0x41 but not 0x5B gets 0x20.
    constexpr std::uint64_t kUnos = 0x0101010101010101ULL;
    const std::uint64_t bajos = n & (0x7F * kUnos);
    // Adding 0x3F to a byte sets its high bit from 'A' upward, and the 0x25 added below does so
    // from '[' upward. Since the low seven bits are at most 0x7F, no sum carries into the next
    // byte. For 'D' (0x44) the sums are 0x83 and 0x69: the first has the high bit and the second
    // has not, so it is a capital.
    const std::uint64_t desdeA = bajos + (0x80 - 'A') * kUnos;
    const std::uint64_t trasZ = bajos + (0x80 - 'Z' - 1) * kUnos;
    const std::uint64_t mayusculas = desdeA & ~trasZ & ~n & (0x80 * kUnos);
    // The mark 0x80 moved two places right is 0x20, the distance between capital and small letter:
    // 0x44 becomes 0x64, 'd'. The ~n above keeps bytes of 0x80 and more out of the folding.
    return n | (mayusculas >> 2);
  };
  struct PorLongitud {
    // Each length has room for the whole table, so filling cannot overrun however the prepositions
    // are spread over the lengths.
    std::array<std::uint64_t, PreposicionesEspanolas.size()> claves{};
    std::size_t numero = 0;
  };
  // Built once, on the first call, and read without change afterwards. Sorting by length also
  // keeps words apart whose packed numbers could differ just in trailing zero bytes.
  static const auto preposiciones = [&] {
    std::array<PorLongitud, kMayor + 1> v{};
    for (const char* p : PreposicionesEspanolas) {
      PorLongitud& l = v[std::string_view(p).size()];
      l.claves[l.numero++] = empacar(p);
    }
    return v;
  }();
  // Has to come before the table is indexed: there are entries for lengths 0 to 8 and no more.
  if (t.size() > kMayor) return false;
  const PorLongitud& l = preposiciones[t.size()];
  if (l.numero == 0) return false;
  const std::uint64_t clave = empacar(t);
  for (std::size_t k = 0; k < l.numero; ++k) {
    if (l.claves[k] == clave) return true;
  }
  return false;
}

// Removes the last word together with the blank before it, when that word is a preposition. A text
// that is nothing but a preposition stays whole, since there must be something before the blank.
void QuitarPreposicionFinal(TTira& texto) {
  const std::string t(Texto(texto));
  const std::size_t blanco = t.rfind(' ');
  if (blanco == std::string::npos || blanco < 1) return;
  if (EsPreposicionEspanola(t.substr(blanco + 1).c_str())) texto.AssignString(t.substr(0, blanco));
}

// `salida` is emptied first, so a missing sense and a one-word translation both leave it empty.
// The text is cut to 99 characters before the search, so a longer one gives the last word of that
// part.
void ObtenerPalabraFinalTraduccion(TRegGlobalIng* estado, int32_t i, int32_t j, TTira& salida) {
  salida.AssignPChar("");
  const TAcepcion* a = AcepcionDePalabra(estado, i, j);
  if (a == nullptr) return;
  salida.AssignString(PalabraFinal(Recortar(Texto(a->Registro().Traduccion), 99), true));
}

// Works as ObtenerPalabraFinalTraduccion does, but on the English text, where the Spanish phrase
// "acerca de" needs no special care.
void ObtenerPalabraFinalTextoIngles(TRegGlobalIng* estado, int32_t i, int32_t j, TTira& salida) {
  salida.AssignPChar("");
  const TAcepcion* a = AcepcionDePalabra(estado, i, j);
  if (a == nullptr) return;
  salida.AssignString(PalabraFinal(Recortar(Texto(a->Registro().TextoIngles), 99), false));
}

// Moves the last word from `texto` to `salida`. It fails just when `soloPreposicion` is set and
// that word is no Spanish preposition, and then neither text has changed.
bool SepararPalabraFinal(TTira& texto, TTira& salida, uint8_t soloPreposicion) {
  const std::string t(Texto(texto));
  const std::size_t blanco = t.rfind(' ');
  const std::string ultima = blanco == std::string::npos ? t : t.substr(blanco + 1);
  if (soloPreposicion != 0 && !EsPreposicionEspanola(ultima.c_str())) return false;
  // A single word is copied to `salida` but also stays in `texto`, so the caller cannot take a
  // true result to mean that the text got shorter.
  if (blanco == std::string::npos) {
    salida.AssignString(t);
    return true;
  }
  std::size_t corte = blanco;
  std::string parte = ultima;
  // "acerca de" leaves as a unit: "hablar acerca de" has 16 characters, the cut falls at 6,
  // `salida` gets "acerca de" and `texto` keeps "hablar".
  if (TerminaSinMayusculas(t, " acerca de") && t.size() > std::strlen(" acerca de")) {
    corte = t.size() - std::strlen(" acerca de");
    parte = t.substr(corte + 1);
  }
  salida.AssignString(parte);
  texto.AssignString(t.substr(0, corte));
  return true;
}

// The counterpart at the front: "go out now" leaves "go" in `texto` and puts "out now" in
// `salida`. Without a blank it returns false and touches neither.
bool SepararRestoTrasPrimeraPalabra(TTira& texto, TTira& salida) {
  const std::string t(Texto(texto));
  const std::size_t blanco = t.find(' ');
  if (blanco == std::string::npos) return false;
  salida.AssignString(t.substr(blanco + 1));
  texto.AssignString(t.substr(0, blanco));
  return true;
}

bool EsOrdinalEnCifras(const char* texto) {
  if (texto == nullptr) return false;
  const std::string_view t(texto);
  if (t.size() <= 2) return false;
  const std::string_view fin = t.substr(t.size() - 2);
  if (!(IgualSinMayusculas(fin, "st") || IgualSinMayusculas(fin, "nd") ||
        IgualSinMayusculas(fin, "rd") || IgualSinMayusculas(fin, "th"))) {
    return false;
  }
  // What stands before the ending follows the same rules as a plain number, so "21st" and
  // "1,000th" pass while "north" fails at its letters.
  return EsNumeroConSeparadores(std::string(t.substr(0, t.size() - 2)).c_str());
}

// Accepts digits with at most one period and with commas. "1,234.5" passes; "12.", ".5" and "5,"
// fail, because a period or the last comma needs a digit on both sides.
bool EsNumeroConSeparadores(const char* texto) {
  if (texto == nullptr || *texto == '\0') return false;
  const std::string_view t(texto);
  std::size_t punto = std::string_view::npos;
  std::size_t ultimaComa = std::string_view::npos;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const char c = t[k];
    if (c == '.') {
      if (punto != std::string_view::npos) return false;
      punto = k;
    } else if (c == ',') {
      ultimaComa = k;
    } else if (!EsDigito(c)) {
      return false;
    }
  }
  auto entreDigitos = [&](std::size_t k) {
    return k > 0 && k + 1 < t.size() && EsDigito(t[k - 1]) && EsDigito(t[k + 1]);
  };
  if (punto != std::string_view::npos) {
    if (punto == 0) return false;
    if (ultimaComa != std::string_view::npos &&
        (ultimaComa + 1 == punto || punto + 1 == ultimaComa)) {
      return false;
    }
    return entreDigitos(punto);
  }
  // The position of the last comma is the one kept, so earlier commas are not tested for their
  // neighbours: "1,2,3" is accepted.
  if (ultimaComa != std::string_view::npos) return ultimaComa != 0 && entreDigitos(ultimaComa);
  return true;
}

bool ComprobarMayusculas(const char* palabra, bool inicial) {
  if (palabra == nullptr) return false;
  const char* p = palabra;
  // A leading period is passed over, so ".NET" is judged as "NET"; a period alone is judged as it
  // stands.
  if (p[0] == '.' && p[1] != '\0') ++p;
  // The second character must not be a capital, which holds for the end of the text too: "I"
  // counts as having an initial capital.
  if (inicial) return EsMayusculaAscii(p[0]) && !EsMayusculaAscii(p[1]);
  for (; *p != '\0'; ++p) {
    if (!EsMayusculaAscii(*p)) return false;
  }
  return true;
}

int32_t ObtenerTipoDeMayusculas(const char* palabra) {
  if (palabra == nullptr) return 0;
  // The order decides single letters: "A" passes both tests and gets 1. "USA" fails the first test
  // and gets 2, and "iPhone" gets 0.
  if (ComprobarMayusculas(palabra, true)) return 1;
  if (ComprobarMayusculas(palabra, false)) return 2;
  return 0;
}

bool EmpiezaConAdverbioDeModo(const char* texto) {
  if (texto == nullptr) return false;
  const std::string_view t(texto);
  std::size_t fin = 0;
  while (fin < t.size() && t[fin] != ' ' && !EsGuion(t[fin])) ++fin;
  const std::string_view primera = t.substr(0, fin);
  // At least one character has to stand before "ly". The word ends at a dash as well as at a
  // blank, so "newly-built" is recognised by "newly".
  if (primera.size() >= 3 && TerminaSinMayusculas(primera, "ly")) return true;
  // The blank inside each entry makes it match whole words: "well made" passes and "wellness" does
  // not.
  for (std::string_view inicio : {"very ", "well ", "non ", "out of "}) {
    if (EmpiezaSinMayusculas(t, inicio)) return true;
  }
  return false;
}

uint8_t ObtenerMarcaDeExpresionPrimeraAcepcion(TRegGlobalIng* estado, int32_t i) {
  const TAcepcion* a = AcepcionDePalabra(estado, i, 0);
  return a == nullptr ? 0 : a->Registro().MarcaDeExpresion;
}

uint8_t ObtenerOpcionDeBePrimeraAcepcion(TRegGlobalIng* estado, int32_t i) {
  const TAcepcion* a = AcepcionDePalabra(estado, i, 0);
  // With no first sense the answer is 255, not 0 as in the function above, so the two results
  // cannot be tested for absence in the same way.
  return a == nullptr ? 255 : a->Registro().OpcionDeBe;
}

namespace {

std::atomic<bool>& TrazaDelMotor() {
  // The environment variable is read once, when the flag is first used; later changes to it have
  // no effect, but ActivarTrazaDelMotor can still switch the flag. It is atomic because threads
  // may read it while another sets it.
  static std::atomic<bool> activa{[] {
    const char* valor = std::getenv("PARLINO_TRAZA_MOTOR");
    return valor != nullptr && std::strcmp(valor, "1") == 0;
  }()};
  return activa;
}

}  // namespace

void ActivarTrazaDelMotor(bool activa) { TrazaDelMotor() = activa; }

bool TrazaDelMotorActiva() { return TrazaDelMotor(); }

void InformarErrorInterno(int32_t valor, const char* mensaje) {
  if (!TrazaDelMotorActiva()) return;
  std::fprintf(stderr, "parlino engine: %s (%d)\n", mensaje == nullptr ? "" : mensaje, valor);
}

bool EsApostrofo(char c) { return Byte(c) == 39 || Byte(c) == 146; }

// Takes the text after the apostrophe. The ending must close the word, so "s " and "ll" are
// accepted but "some" is not, which tells a contraction from a word that opens a quotation.
bool EsTerminacionDeContraccion(const char* texto) {
  if (texto == nullptr) return false;
  auto separador = [](char c) { return c == '\0' || EsSeparadorDePalabra(c); };
  const char c0 = MinusculaAscii(texto[0]);
  if (c0 == '\0') return false;
  if ((c0 == 's' || c0 == 'm' || c0 == 't' || c0 == 'd') && separador(texto[1])) return true;
  if (texto[1] == '\0') return false;
  const std::string_view dos(texto, 2);
  return (IgualSinMayusculas(dos, "ll") || IgualSinMayusculas(dos, "re") ||
          IgualSinMayusculas(dos, "ve")) &&
         separador(texto[2]);
}

// True when the sign at p belongs to a word, false when it acts as a quotation mark or is no such
// sign. `estadoComilla` is 1 while a quotation is open and is carried by the caller from one sign
// to the next, so the signs must be passed in text order. `inicio` guards the look at the
// character before p.
bool EsApostrofoDePalabra(const char* p, const char* inicio, uint8_t& estadoComilla) {
  if (p == nullptr) return false;
  const bool trasSeparador = inicio != nullptr && p > inicio && EsSeparadorDePalabra(p[-1]);
  const bool trasS = inicio != nullptr && p > inicio && (p[-1] == 's' || p[-1] == 'S');
  auto invertir = [&] {
    estadoComilla = estadoComilla != 0 ? 0 : 1;
    return false;
  };
  switch (Byte(*p)) {
    case 39:
    case 146:
      if (trasSeparador && !EsTerminacionDeContraccion(p + 1)) return invertir();
      // A sign followed by more of the word, as in "don't", or standing at the very end of the
      // text is an apostrophe and leaves the quotation state alone.
      if (p[1] == '\0' || !EsSeparadorDePalabra(p[1])) return true;
      // An open quotation is closed before the plural possessive is considered. In "'the boys'
      // said" the second sign therefore ends the quotation, while without an open one the sign in
      // "boys' house" is part of the word.
      if (estadoComilla != 0) {
        estadoComilla = 0;
        return false;
      }
      if (trasS) return true;
      return invertir();
    case 145:
    case 180:
      // After a separator an opening sign starts a quotation outright: the state is set to 1, not
      // reversed, even if one was already open.
      if (trasSeparador) {
        estadoComilla = 1;
        return false;
      }
      if (estadoComilla != 0 || trasS) return true;
      for (const char* fin : {"'s", "'d", "'m", "'t", "'re", "'ll", "'ve"}) {
        if (CompararInicioConApostrofos(p, fin, static_cast<int32_t>(std::strlen(fin))) == 0)
          return true;
      }
      return invertir();
    case 96:
      // The grave accent closes an open quotation and otherwise counts as an apostrophe; it never
      // opens one.
      if (estadoComilla != 0) {
        estadoComilla = 0;
        return false;
      }
      return true;
    default:
      return false;
  }
}

// Covers double and single quotes, guillemets (171, 187) and the accents used in their place. The
// apostrophe signs are among them, so a true result alone does not tell a quotation from a
// contraction.
bool EsComilla(char c) {
  switch (Byte(c)) {
    case 34:
    case 39:
    case 146:
    case 96:
    case 145:
    case 180:
    case 147:
    case 148:
    case 171:
    case 187:
      return true;
    default:
      return false;
  }
}

bool EsComillaEnPosicion(const char* texto, int32_t posicion) {
  // Positions count from 1, and one outside the text is answered with false.
  if (texto == nullptr || posicion < 1) return false;
  const auto n = static_cast<int32_t>(std::strlen(texto));
  return posicion <= n && EsComilla(texto[posicion - 1]);
}

bool EsGuion(char c) { return c == '-' || Byte(c) == 150 || Byte(c) == 151; }

// The repeated sign must be the same one: "--" passes, a hyphen followed by an em dash does not,
// and neither does empty text.
bool EsTiraGuion(const TTira& texto) {
  const char* t = Texto(texto);
  if (!EsGuion(t[0])) return false;
  // "--" typed for a dash is the same sign as one.
  const char* c = t + 1;
  while (*c == t[0]) ++c;
  return *c == '\0';
}

void TomarInstantaneasIniciales(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    auto* acepciones = static_cast<TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(i)));
    if (acepciones == nullptr) continue;
    bool trasThe = false;
    if (i > 0) {
      auto* anteriores =
          static_cast<TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(i - 1)));
      auto* primera =
          anteriores == nullptr ? nullptr : static_cast<TAcepcion*>(anteriores->ObtenerEn(0));
      // Looks at the first sense of the preceding word to learn whether "the" stands before this
      // one.
      trasThe = primera != nullptr &&
                primera->Registro().TextoIngles.CompareTextAnyApostrophe("the") == 0;
    }
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      auto* a = static_cast<TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)));
      if (a == nullptr) continue;
      TRegAcepcion r;
      a->Leer(r);
      const std::string_view ingles(Texto(r.TextoIngles));
      if (r.Letra() == 'H' && r.Subcategoria == 5 && trasThe && !ingles.empty() &&
          (ingles.back() == 's' || ingles.back() == 'S')) {
        // Numero is corrected before the snapshot is taken, so that a later restore brings back 2
        // and not the value the dictionary gave.
        r.Numero = 2;
      }
      TomarInstantaneaAcepcion(r);
      a->Escribir(std::move(r));
    }
  }
}

// Returns the senses from word p onward to their saved values and clears the marks set since, so
// that those words can be analysed again. A negative p means the whole sentence.
void RestaurarInstantaneasDesde(TRegGlobalIng* estado, int32_t p) {
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  for (int32_t i = p < 0 ? 0 : p; i < palabras; ++i) {
    TColeccion* acepciones = AcepcionesDePalabra(estado, i);
    if (acepciones == nullptr) continue;
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      auto* a = static_cast<TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)));
      if (a == nullptr) continue;
      TRegAcepcion& r = a->Registro();
      // Two values share one byte, Genero in the low four bits and Numero in the high four: 0x21
      // gives Genero 1 and Numero 2.
      r.Genero = r.NumeroGeneroGuardado & 0x0F;
      r.Numero = r.NumeroGeneroGuardado >> 4;
      // The low two bits hold ModoDePersona and the rest Persona, so 21 gives mode 1 and person 5.
      r.ModoDePersona = r.PersonaGuardada & 0x03;
      // Tests the Tiempo in force now, so it has to be worked out before Tiempo is restored below.
      const bool conservarPersona = r.Tiempo == 9 && r.Persona == 5 && estado->AutorSingular == 0;
      if (!conservarPersona) r.Persona = r.PersonaGuardada >> 2;
      r.Tiempo = r.TiempoGuardado;
      r.CodigoDeConstruccion = r.CodigoDeConstruccionGuardado;
      r.Subcategoria = r.SubcategoriaGuardada;
      r.NumeroIngles = r.NumeroInglesGuardado;
      r.Complemento = r.ComplementoGuardado;
      r.NumeroTraduccion = r.NumeroTraduccionGuardado;
      r.Traduccion = r.TraduccionGuardada;
      r.TextoAdicional = r.TextoAdicionalGuardado;
      r.MarcaAdjunto = 0;
      r.Destino = -1;
      // Some marks outlive the restore: 10 and 11 here, 2 and 3 in ModoImperativo, and 3 or more
      // in MarcaDeEnlace.
      if (r.MarcaDeOrden != 10 && r.MarcaDeOrden != 11) r.MarcaDeOrden = 255;
      if (r.ModoImperativo != 2 && r.ModoImperativo != 3) r.ModoImperativo = 255;
      r.ReferenciaDeOrden = -1;
      r.PalabraAsociada = -1;
      r.MarcaDeParticipio = 0;
      r.FormaDeSalida = 0;
      r.ClaseDeComplemento1 = 0;
      r.ClaseDeComplemento2 = 0;
      r.ClaseDeComplemento3 = 0;
      r.MarcaDeClausula2 = 0;
      r.ClaseConcordancia = 255;
      if (r.MarcaDeEnlace < 3) r.MarcaDeEnlace = 0;
    }
  }
}

// Derives a sense with letter 'H' from the word's first one. It is added at the end, so sense
// indexes already chosen for the word stay valid, and the list takes ownership of it.
void AgregarLecturaDeSustantivo(TRegGlobalIng* estado, int32_t i) {
  TColeccion* lista = AcepcionesDePalabra(estado, i);
  const TAcepcion* primera = AcepcionDePalabra(estado, i, 0);
  if (lista == nullptr || primera == nullptr) return;
  TAcepcion* nueva = CrearAcepcionDerivada(estado, primera, 'H', 2, 255, 255);
  TRegAcepcion r;
  nueva->Leer(r);
  r.Numero = 1;
  r.Complemento = 12;
  // The snapshot follows the two assignments; taken earlier, a restore would undo them.
  TomarInstantaneaAcepcion(r);
  nueva->Escribir(std::move(r));
  lista->Agregar(nueva);
}

// Frees both outer lists, the inner lists and their senses. The pointers are set to null, so a
// second call does nothing.
void LiberarListasDePalabras(TColeccion*& acepciones, TColeccion*& lecturas) {
  std::vector<TColeccion*> liberadas;
  auto liberar = [&](TColeccion* lista) {
    if (lista == nullptr) return;
    // The same inner list can hang from both outer lists. Freed addresses are remembered and just
    // compared, never followed, so each list is deleted once.
    for (TColeccion* hecha : liberadas) {
      if (hecha == lista) return;
    }
    for (int32_t j = 0; j < lista->Count; ++j) {
      delete static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
    }
    liberadas.push_back(lista);
    delete lista;
  };
  for (TColeccion* externa : {lecturas, acepciones}) {
    if (externa == nullptr) continue;
    for (int32_t i = 0; i < externa->Count; ++i) {
      liberar(static_cast<TColeccion*>(externa->ObtenerEn(static_cast<uint16_t>(i))));
    }
  }
  if (acepciones != lecturas) delete acepciones;
  delete lecturas;
  acepciones = nullptr;
  lecturas = nullptr;
}

// Splits the senses into two groups and writes them back in place, keeping the order inside each
// group. Positions can change, so a sense index taken before the call may mean another sense
// afterwards.
void MoverLecturasDerivadasAlFinal(TRegGlobalIng*, TColeccion* acepciones) {
  if (acepciones == nullptr) return;
  std::vector<void*> primeras;
  std::vector<void*> derivadas;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    void* item = acepciones->ObtenerEn(static_cast<uint16_t>(j));
    const auto* a = static_cast<const TAcepcion*>(item);
    bool derivada = false;
    if (a != nullptr) {
      const TRegAcepcion& r = a->Registro();
      derivada = r.Categoria == 11 || r.Categoria == 12 || (r.Letra() == 'A' && r.Tiempo == 20) ||
                 (r.Letra() == 'H' && r.Tiempo == 21);
    }
    (derivada ? derivadas : primeras).push_back(item);
  }
  int32_t k = 0;
  for (auto* lista : {&primeras, &derivadas}) {
    for (void* item : *lista) acepciones->PonerEn(static_cast<uint16_t>(k++), item);
  }
}

namespace {

// Null for an index outside the token lists; the loops that add words take it as their signal to
// stop.
TColeccion* ListaLexica(const TRegGlobalIng* e, int32_t a) {
  if (e->LecturasPorPalabra == nullptr || a < 0 || a >= e->LecturasPorPalabra->Count)
    return nullptr;
  return static_cast<TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(a)));
}

const TRegAcepcion* Registro(const TColeccion* lista, int32_t j) {
  const auto* a = static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
  return a == nullptr ? nullptr : &a->Registro();
}

bool EsVerboMultipalabra(const TRegAcepcion& r) { return r.Letra() == 'K' && r.PalabrasExtra > 0; }

// Token a already stands in the sentence: a word's chosen sense covers it,
// and that word is not an auxiliary verb (whose tokens come back as words).
bool TokenRepresentado(TRegGlobalIng* e, int32_t a) {
  const int32_t w = BuscarPalabraDeTokenOriginal(e, a);
  if (w < 0) return false;
  // Categories are numbered from 'A' as 0, so the letter K is compared as 10.
  if (ObtenerCategoriaAcepcion(e, w, e->AcepcionElegida[w]) != 'K' - 'A') return true;
  const TAcepcion* primera = AcepcionDePalabra(e, w, 0);
  return primera == nullptr || primera->Registro().ValorAuxiliar == 255;
}

// The sense of the widest span that is not a multiword verb, the first of
// equals; with `soloSimples` only one-word senses count. From `desde` with
// its span when it is a sense of the list.
uint8_t AcepcionMasAmplia(const TColeccion* lista, bool soloSimples, uint8_t desde = kSinAcepcion) {
  uint8_t mejor = kSinAcepcion;
  // Starts below 0 so that a one-word sense, with no extra words, can win when nothing wider is
  // found. With spans 0, 2, 2 the result is index 1.
  int32_t alcance = -1;
  // A given sense starts with its own span and gives way to a strictly wider one, not to an equal.
  if (desde != kSinAcepcion && desde < lista->Count) {
    if (const TRegAcepcion* r = Registro(lista, desde)) {
      mejor = desde;
      alcance = r->PalabrasExtra;
    }
  }
  // The index must fit in a byte and stay below kSinAcepcion, which is reserved for "no sense".
  for (int32_t j = 0; j < lista->Count && j < kSinAcepcion; ++j) {
    const TRegAcepcion* r = Registro(lista, j);
    if (r == nullptr || EsVerboMultipalabra(*r) || (soloSimples && r->PalabrasExtra > 0)) continue;
    if (r->PalabrasExtra > alcance) {
      mejor = static_cast<uint8_t>(j);
      alcance = r->PalabrasExtra;
    }
  }
  return mejor;
}

}  // namespace

// `n` is a negative count: -3 handles tokens a to a+2. `c` is the position of the next added word
// and advances just when one is added, while tokens already in the sentence are counted in
// `saltados`.
void AgregarPalabrasDeTokens(TRegGlobalIng* estado, int32_t a, int32_t c, int32_t n,
                             int32_t& saltados) {
  if (estado == nullptr || estado->AcepcionesPorPalabra == nullptr) return;
  for (; n < 0; ++n, ++a) {
    TColeccion* lista = ListaLexica(estado, a);
    if (lista == nullptr) break;
    if (TokenRepresentado(estado, a)) {
      ++saltados;
      continue;
    }
    // The token's own list is added, not a copy, so a change to it is seen from both outer lists.
    estado->AcepcionesPorPalabra->Agregar(lista);
    // A position with a fixed letter keeps its preselected sense; an open one gets the widest.
    // This is stored before the next token is examined, because TokenRepresentado reads the chosen
    // senses.
    estado->AcepcionElegida[c] = estado->LetraLexica[c] == kLetraAbierta
                                     ? AcepcionMasAmplia(lista, EsLecturaLiteral(estado, c))
                                     : estado->AcepcionPreseleccionada[c];
    ++c;
  }
}

// Runs from token a to the last one instead of over a given count.
void AgregarPalabrasDeTokensConEleccion(TRegGlobalIng* estado, int32_t a, int32_t i,
                                        uint8_t conservarEleccion) {
  if (estado == nullptr || estado->AcepcionesPorPalabra == nullptr) return;
  const int32_t inicio = i;
  for (;; ++a) {
    TColeccion* lista = ListaLexica(estado, a);
    if (lista == nullptr) break;
    if (TokenRepresentado(estado, a)) continue;
    estado->AcepcionesPorPalabra->Agregar(lista);
    if (estado->LetraLexica[i] != kLetraAbierta) {
      // A position whose letter is open and whose LetrasAsignadas is a blank matches neither
      // branch, so its AcepcionElegida stays as it is.
      estado->AcepcionElegida[i] = estado->AcepcionPreseleccionada[i];
    } else if (estado->LetrasAsignadas[i] != ' ') {
      // An earlier choice is kept as the starting point just for positions before PalabraActual;
      // there a strictly wider sense can still replace it.
      const bool conservar =
          conservarEleccion != 0 && inicio < estado->PalabraActual && i < estado->PalabraActual;
      const TRegAcepcion* primera = lista->Count > 0 ? Registro(lista, 0) : nullptr;
      const bool literal = primera != nullptr && primera->ValorLiteral != 0;
      estado->AcepcionElegida[i] =
          AcepcionMasAmplia(lista, literal, conservar ? estado->AcepcionElegida[i] : kSinAcepcion);
    }
    ++i;
  }
}

// Cuts the closing run of blank tokens and "]" off into a new list, which the caller owns, and
// returns null when there is none. Then the blank tokens left inside are deleted: word, blank,
// word, "]", blank becomes word, word, with "]" and blank returned.
TColeccion* ApartarTokensFinales(TColeccion* tokens) {
  if (tokens == nullptr) return nullptr;
  auto esBlanco = [](const TFicha* f) {
    return f->Tipo == 0 || f->Tipo == 2 || f->Tipo == 3 || f->Tipo == 4;
  };
  int32_t inicio = tokens->Count;
  while (inicio > 0) {
    const auto* f =
        static_cast<const TFicha*>(tokens->ObtenerEn(static_cast<uint16_t>(inicio - 1)));
    const bool corchete = f->Tipo == 6 && std::strcmp(Texto(f->Texto), "]") == 0;
    if (!esBlanco(f) && !corchete) break;
    --inicio;
  }
  TColeccion* finales = nullptr;
  if (inicio < tokens->Count) {
    finales = new TColeccion(5, 2);
    for (int32_t k = inicio; k < tokens->Count; ++k)
      finales->Agregar(tokens->ObtenerEn(static_cast<uint16_t>(k)));
    // The moved tokens now belong to `finales`, so the list is shortened without deleting them.
    // Count is written directly, and the change is therefore reported by hand.
    tokens->Count = inicio;
    ContarCambioDeColeccion();
  }
  // Going backwards keeps the indexes still to be visited valid after each removal. The closing
  // tokens have already been moved, so they escape this deletion.
  for (int32_t k = tokens->Count - 1; k >= 0; --k) {
    auto* f = static_cast<TFicha*>(tokens->ObtenerEn(static_cast<uint16_t>(k)));
    if (esBlanco(f)) {
      tokens->BorrarEn(static_cast<uint16_t>(k));
      delete f;
    }
  }
  return finales;
}

// `indice` is the row in ReflexivosIngleses, from 1 to 9; row 0 is not searched. Without a match
// it keeps the caller's value.
bool BuscarPronombreReflexivo(const char* texto, int32_t& indice) {
  if (texto == nullptr) return false;
  for (int32_t k = 1; k < 10; ++k) {
    if (IgualesSinMayusculas(texto, ReflexivosIngleses[k][0])) {
      indice = k;
      return true;
    }
  }
  return false;
}

// Gives the first word whose chosen sense covers the token, or -1. The answer depends on
// AcepcionElegida: if word 2's chosen sense covers tokens 4 and 5, token 5 gives 2 until another
// sense is chosen.
int32_t BuscarPalabraDeTokenOriginal(TRegGlobalIng* estado, int32_t token) {
  if (estado == nullptr || token < 0 || token == kSinToken) return -1;
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  for (int32_t w = 0; w < palabras; ++w) {
    const TAcepcion* elegida = AcepcionDePalabra(estado, w, estado->AcepcionElegida[w]);
    if (elegida == nullptr) continue;
    for (const int32_t cubierto : elegida->Registro().TokensCubiertos) {
      // kSinToken closes the list of covered tokens, which is why it is refused as a search value
      // at the top.
      if (cubierto == kSinToken) break;
      if (cubierto == token) return w;
    }
  }
  return -1;
}

bool EsUnaDe(const char* palabra, std::initializer_list<const char*> textos) {
  if (palabra == nullptr) return false;
  for (const char* t : textos) {
    if (CompararConApostrofos(palabra, t) == 0) return true;
  }
  return false;
}

// The list holds singular forms alone, without plurals or compounds such as "grandmother".
bool EsParentesco(const char* palabra) {
  return EsUnaDe(palabra, {"father", "mother", "brother", "sister", "daughter", "son", "cousin",
                           "uncle", "aunt"});
}

}  // namespace parlino
