#include "qtxpro/engine/core/CharacterTests.h"

#include <cstring>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "common/RegistroPalabra.h"
#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsMinusculaAscii(char c) { return c >= 'a' && c <= 'z'; }
bool EsMayusculaAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool EsLetraAscii(char c) { return EsMinusculaAscii(c) || EsMayusculaAscii(c); }
bool EsCaracterDePalabra(char c) { return !EsSeparadorDePalabra(c); }
bool EsBarra(char c) { return c == '/' || c == '\\'; }
char MayusculaAscii(char c) { return EsMinusculaAscii(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// A text read with 1-based positions 1..n; position n + 1 and beyond read as
// the end (0), and so does anything before position 1.
struct Lector {
  std::string_view s;
  int32_t n;
  TArchivosDiccionario* contexto;
  uint8_t idioma;
  bool puntero;  // the pointer form's rules

  Lector(std::string_view texto, TArchivosDiccionario* ctx, uint8_t lengua, bool formaPuntero)
      : s(texto),
        n(static_cast<int32_t>(texto.size())),
        contexto(ctx),
        idioma(lengua),
        puntero(formaPuntero) {}

  char At(int32_t k) const {
    return (k >= 1 && k <= n) ? s[static_cast<std::size_t>(k - 1)] : '\0';
  }
  std::string Sub(int32_t desde, int32_t hasta) const {  // inclusive; empty when reversed
    if (desde < 1) desde = 1;
    if (hasta > n) hasta = n;
    if (hasta < desde) return {};
    return std::string(
        s.substr(static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(hasta - desde + 1)));
  }

  bool SignoDeCorte(int32_t pos, int32_t inicio) const;
  bool Corte(int32_t k, int32_t inicio) const {
    if (k > n) return puntero;  // the terminating zero
    return EsSeparadorDePalabra(At(k)) && SignoDeCorte(k, inicio);
  }
  bool BarraDeRuta(int32_t pos, int32_t inicio) const;
  bool BarraTrasSiglas(int32_t pos, int32_t inicio) const;
  bool BarraEntreDesconocidas(int32_t pos, int32_t inicio) const;
  bool FinDeOracion(int32_t inicio, int32_t pos) const;
  bool EsPalabraOFormaVerbal(const std::string& palabra) const;
  bool EsPalabraConocida(const std::string& palabra) const;
};

bool Lector::SignoDeCorte(int32_t pos, int32_t inicio) const {
  if (pos > n) return true;
  const char c = At(pos);
  if (c == '@') {
    for (int32_t k = pos + 1; k <= n && Byte(At(k)) > 32; ++k) {
      if (At(k) == '.') return false;
    }
    return true;
  }
  if (pos > inicio && pos < n && c != ' ' && EsDigito(At(pos - 1)) && EsDigito(At(pos + 1))) {
    return false;
  }
  const bool dentro = pos < n || (puntero && pos == n);
  if (pos > inicio && dentro && EsBarra(c)) {
    const bool siguienteCorta =
        pos < n && EsSeparadorDePalabra(At(pos + 1)) && SignoDeCorte(pos + 1, inicio);
    if (!siguienteCorta && (BarraDeRuta(pos, inicio) || BarraTrasSiglas(pos, inicio) ||
                            BarraEntreDesconocidas(pos, inicio))) {
      return false;
    }
  }
  return true;
}

bool Lector::BarraDeRuta(int32_t pos, int32_t inicio) const {
  int32_t k = pos - 1;
  while (k >= inicio && (EsCaracterDePalabra(At(k)) || EsBarra(At(k)))) --k;
  return k >= inicio && k >= 1 && (At(k) == '.' || At(k) == ':');
}

bool Lector::BarraTrasSiglas(int32_t pos, int32_t inicio) const {
  int32_t k = pos - 1;
  while (k >= inicio && k >= 1 && EsCaracterDePalabra(At(k))) --k;
  if (k + 1 > pos - 1) return false;
  for (int32_t m = k + 1; m < pos; ++m) {
    if (!EsMayuscula(At(m))) return false;
  }
  return EsDigito(At(pos + 1));
}

bool Lector::BarraEntreDesconocidas(int32_t pos, int32_t inicio) const {
  int32_t a = pos - 1;
  while (a >= inicio && a >= 1 && EsCaracterDePalabra(At(a))) --a;
  int32_t b = pos + 1;
  while (b <= n && EsCaracterDePalabra(At(b))) ++b;
  const std::string antes = Sub(a + 1, pos - 1);
  const std::string despues = Sub(pos + 1, b - 1);
  return !EsPalabraConocida(antes) && !EsPalabraConocida(despues);
}

// A word of the dictionary as written or, an English plural, through its
// singular: the two sides of "yards/meters" are words, not a path or a code,
// and the English compound rules join them again as one noun pair. (The
// Spanish pass would keep no slash between two words: a pair it does not
// know as written stays one token.)
bool Lector::EsPalabraConocida(const std::string& palabra) const {
  uint8_t indicador = 0;
  if (ExistePalabraEnDiccionario(contexto, palabra.c_str(), idioma, 255, indicador, 1)) return true;
  if (idioma == 0 || contexto == nullptr || palabra.size() < 3 || DictionaryLibrary.Despluralizar == nullptr) {
    return false;
  }
  std::string singular(palabra.size() + kMaxCaracteresPalabra + 1, '\0');
  if (!DictionaryLibrary.Despluralizar(contexto, palabra.c_str(), singular.data(), true, false, nullptr)) {
    return false;
  }
  return ExistePalabraEnDiccionario(contexto, singular.c_str(), idioma, PartOfSpeech::Noun, indicador, 1);
}

bool Lector::EsPalabraOFormaVerbal(const std::string& palabra) const {
  uint8_t indicador = 0;
  if (ExistePalabraEnDiccionario(contexto, palabra.c_str(), idioma, 255, indicador, 0)) return true;
  return !puntero && EsFormaVerbalEspanola(contexto, palabra.c_str());
}

bool IgualSinMayusculas(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (MayusculaAscii(a[k]) != MayusculaAscii(b[k])) return false;
  }
  return true;
}

// How far after "!" (and a quote after it) a small letter still continues
// the sentence: about a line.
constexpr int32_t kAlcanceTrasExclamacion = 80;

bool Lector::FinDeOracion(int32_t I, int32_t P) const {
  const char signo = At(P);
  // The end, if any, is decided at the quote that follows.
  if (P < n && At(P + 1) == '"') return false;
  // A time or a drive.
  if (signo == ':') {
    if (P > I) {
      if (EsDigito(At(P - 1)) && EsDigito(At(P + 1))) return false;
      if (P < n && EsBarra(At(P + 1))) return false;
    }
    return true;
  }
  // "!" followed by a small letter (after a quote and a comma). A letter
  // further than a line's width away no longer continues the sentence: each
  // sign of a long run of signs would otherwise walk the whole run.
  if (signo == '!') {
    if (puntero) return true;
    int32_t k = P + 1;
    auto saltar = [&] {
      while (k < n && k - P <= kAlcanceTrasExclamacion && Corte(k, I)) ++k;
    };
    saltar();
    if (k - P > kAlcanceTrasExclamacion) return true;
    if (k < n) {
      if (At(k) == '"') {
        ++k;
        saltar();
      }
      if (At(k) == ',' && k < n) {
        ++k;
        saltar();
      }
      if (EsMinusculaAscii(At(k))) return false;
    }
    return true;
  }
  // A closing double quote.
  if (signo == '"') {
    if (!puntero && P > I && At(P - 1) == '!') {
      int32_t k = P + 1;
      auto saltar = [&] {
        while (k <= n && k - P <= kAlcanceTrasExclamacion && Corte(k, I)) ++k;
      };
      saltar();
      if (At(k) == ',') {
        ++k;
        saltar();
      }
      return k - P > kAlcanceTrasExclamacion || !EsMinusculaAscii(At(k));
    }
    if (P == I) return false;
    const char antes = At(P - 1);
    return EsSignoDeOracion(antes) && antes != '"';
  }
  // Every other sign but the period.
  if (signo != '.') return true;

  bool resultado = true;
  // Initials written with a blank after each period ("EE. UU.", as Spanish
  // spells them) that the dictionary has written together: the first
  // period ends no sentence.
  if (contexto != nullptr && P > I && P + 2 <= n && At(P + 1) == ' ' && EsMayusculaAscii(At(P - 1)) &&
      EsMayusculaAscii(At(P + 2))) {
    int32_t a = P - 1;
    while (a > I && EsMayusculaAscii(At(a - 1))) --a;
    int32_t b = P + 2;
    while (b < n && EsMayusculaAscii(At(b + 1))) ++b;
    if (P - a <= 3 && b - P <= 4) {
      const std::string unidas = Sub(a, P) + Sub(P + 2, b) + ".";
      uint8_t indicador = 0;
      if (ExistePalabraEnDiccionario(contexto, unidas.c_str(), idioma, 255, indicador, 0)) return false;
    }
  }
  // Name.ext, e.g
  if (P > I && P < n) {
    auto vecino = [&](char c) { return EsMinusculaAscii(c) || (puntero && EsDigito(c)); };
    if (vecino(At(P - 1)) && vecino(At(P + 1))) return false;
  }
  // The word before the period. Only a word of two or three letters counts
  // in the string form, so its walk stops after four: a long run of words
  // joined by periods ("1.1.1...") stays linear.
  int32_t W = P;
  const int32_t tope = puntero ? I : std::max(I, P - 4);
  while (W > tope && !Corte(W - 1, I)) --W;
  if (puntero) {
    if (W > I && At(W - 1) == '.' && !Corte(P + 1, I)) {
      if (W - 1 > I && EsCaracterDePalabra(At(W - 2))) return false;  // U.S.A
    } else {
      int32_t k = P + 1;
      while (k <= n && !Corte(k, I)) ++k;
      if (At(k) == '.') return false;  // e.g., or a period right after
    }
  }
  // Short words.
  const int32_t largo = P - W;
  const std::string palabra = Sub(W, P - 1);
  if (largo == 3) {
    if (EsMayusculaAscii(At(W)) && EsMinusculaAscii(At(W + 1)) && EsMinusculaAscii(At(W + 2)) &&
        !EsPalabraDelDiccionario(contexto, palabra.c_str())) {
      return false;  // Jan., Ltd.
    }
  } else if (largo == 2) {
    const bool tiMi = IgualSinMayusculas(palabra, "ti") || IgualSinMayusculas(palabra, "mi");
    if (puntero) {
      if (idioma == 0 && tiMi) return true;
    }
    if (EsMinusculaAscii(At(W + 1))) {
      if (!puntero && idioma == 0 && tiMi) return true;
      if (EsMayusculaAscii(At(W))) {
        if (puntero) return false;
        if (palabra != "Me") resultado = false;
      } else if (EsMinusculaAscii(At(W))) {
        if (!EsPalabraOFormaVerbal(palabra)) return false;
      }
    }
  }
  // What follows the period.
  bool saltarRegla9 = P > I && Corte(P - 1, I);
  if (puntero && P - 1 > I && EsLetraAscii(At(P - 1))) {
    const char c = At(P - 2);
    if (c == '.' || EsBarra(c)) saltarRegla9 = true;
  }
  if (!saltarRegla9) {
    if (!puntero) {
      int32_t k = P + 1;
      while (k < n && (At(k) == ' ' || At(k) == '\t')) ++k;
      const char c = At(k);
      const bool apostrofoS =
          k < n &&
          (Byte(c) == 39 || Byte(c) == 96 || Byte(c) == 145 || Byte(c) == 146 || Byte(c) == 180) &&
          (At(k + 1) == 's' || At(k + 1) == 'S');
      if (c == ',' || apostrofoS) {
        int32_t r = P - 1;
        while (r >= I && r >= 1 && P - 1 - r < 5 && (EsLetraAscii(At(r)) || EsDigito(At(r)))) --r;
        const int32_t corrida = P - 1 - r;
        if (corrida > 0 && EsMayusculaAscii(At(r + 1)) && corrida < 5)
          return false;  // Corp., Inc.'s
      }
    }
    bool nota = false;
    int32_t k = P;
    while (k <= n && !EsFinDeLinea(At(k)) && Corte(k, I)) {
      const char c = At(k);
      if (puntero ? (c != ' ' && Byte(c) != 8) : (c != ' ' && c != '.' && c != '\t')) nota = true;
      ++k;
    }
    if (k <= n && EsMinuscula(At(k)) && (k == n || At(k + 1) != '.')) return nota;
  }
  // Inside an ellipsis. Only an ellipsis of exactly three periods counts, so
  // the walk back stops after three: a long run of periods stays linear.
  int32_t R = P;
  while (P - R < 3 && R - 1 >= I && R - 1 >= 1 && At(R - 1) == '.') --R;
  if (At(R) == '.' && At(R + 1) == '.' && At(R + 2) == '.' && P - R < 3 && At(R + 3) != '.') {
    if (!(R + 3 <= n && EsMayusculaAscii(At(R + 3)))) return false;
  }
  // Abbreviations.
  if (I + 1 < P && P - 2 >= I) {
    const std::string dos{MayusculaAscii(At(P - 2)), MayusculaAscii(At(P - 1))};
    if (dos == "MR" || dos == "VS") return false;
    const bool sola = P - 2 == I || EsSeparadorDePalabra(At(P - 3));
    if ((dos == "MS" || dos == "ST" || dos == "CO") && sola) return false;
  }
  if (I + 2 < P && P - 3 >= I) {
    const std::string tres{MayusculaAscii(At(P - 3)), MayusculaAscii(At(P - 2)),
                           MayusculaAscii(At(P - 1))};
    if (tres == "MRS" || tres == "INC" || tres == " MS") return false;
  }
  // A period between digits.
  if (P > I && P < n && EsDigito(At(P - 1)) && EsDigito(At(P + 1))) return false;
  // A capital I: the pronoun, or a Roman numeral (XVI).
  bool saltarRegla14 = false;
  if (P > I && At(P - 1) == 'I') {
    const bool sola = P - 1 == I || EsSeparadorDePalabra(At(P - 2));
    const char siguiente = At(P + 1);
    if (sola) {
      if (P < n && siguiente != ' ' && !EsFinDeLinea(siguiente)) return false;
    } else if (!EsFinDeLinea(siguiente)) {
      return false;
    }
    saltarRegla14 = true;
  }
  // S.A and initials.
  if (!saltarRegla14) {
    if (!puntero && P - 3 >= I && MayusculaAscii(At(P - 3)) == 'S' && At(P - 2) == '.' &&
        MayusculaAscii(At(P - 1)) == 'A') {
      return false;
    }
    if (P > I && EsLetraAscii(At(P - 1)) && (P - 1 == I || EsSeparadorDePalabra(At(P - 2)))) {
      int32_t k = P + 1;
      while (k <= n && EsEspacio(At(k))) ++k;
      resultado = !EsMinusculaAscii(At(k));
    }
  }
  // A letter or digit right after the period (3.x, name.ext).
  if (resultado && P > I && P < n) {
    const char c = At(P + 1);
    const bool neutral = c == ' ' || EsFinDeLinea(c) || Byte(c) == 8 || c == '\t' ||
                         EsSignoDeOracion(c) || EsComilla(c) || c == ')' || c == ']';
    if (!neutral && (EsLetraAscii(c) || EsDigito(c))) resultado = false;
  }
  return resultado;
}

// The 1-based position of `signo` in the zero-terminated text from `inicio`,
// measured once into `texto`; 0 when `signo` lies outside the text and its
// terminating zero.
int32_t PosicionEnTexto(const char* inicio, const char* signo, std::string_view& texto) {
  if (inicio == nullptr || signo == nullptr || signo < inicio) return 0;
  texto = std::string_view(inicio);
  if (signo > inicio + texto.size()) return 0;
  return static_cast<int32_t>(signo - inicio) + 1;
}

}  // namespace

char MayusculaEspanol(char c) { return SpanishUpCase(c); }

bool EsSeparadorDePalabra(char c) {
  if (EsLetraAscii(c) || EsDigito(c) || c == '$') return false;
  // A character cp1252 cannot hold belongs to its (unknown) word.
  if (c == kMarcaDeAjeno) return false;
  // Every letter of cp1252, not only the Spanish ones: English text carries
  // naïve, façade, Zoë, and cutting there would split such a word in three.
  // The ordinal indicators, the micro sign and the florin sign are letters
  // to Unicode but symbols in use, and stay separators.
  switch (const unsigned char b = Byte(c)) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
    case 0x9F:  // Ÿ
      return false;
    default:
      return b < 0xC0 || b == 0xD7 || b == 0xF7;  // × and ÷ are signs
  }
}

bool EsSignoDeOracion(char c) {
  switch (Byte(c)) {
    case '!':
    case '"':
    case '.':
    case ':':
    case ';':
    case '?':
    case 161:
    case 191:
      return true;
    default:
      return false;
  }
}

bool EsMinuscula(char c) {
  if (EsMinusculaAscii(c)) return true;
  switch (Byte(c)) {
    case 225:
    case 233:
    case 237:
    case 241:
    case 243:
    case 250:
      return true;
    default:
      return false;
  }
}

bool EsMayuscula(char c) {
  if (EsMayusculaAscii(c)) return true;
  switch (Byte(c)) {
    case 193:
    case 201:
    case 205:
    case 209:
    case 211:
    case 218:
      return true;
    default:
      return false;
  }
}

bool EsFinDeLinea(char c) { return c == '\r' || c == '\n'; }

void ObtenerPrefijoEspanol(int32_t codigo, uint8_t categoria, TTira& texto) {
  const char* forma = "";
  switch (codigo) {
    case 5:
      // "non-" denies the word ("non-Christians": "no cristianos"); "poco"
      // would grade it ("poco cristianos", little Christian).
      forma = "no ";
      break;
    case 11:
      forma = "archi-";
      break;
    case 13:
      forma = "hipo-";
      break;
    case 16:
      forma = "sobre-";
      break;
    case 17:
      forma = "poli";
      break;
    case 20:
      forma = "auto-";
      break;
    case 23:
      forma = "hiper-";
      break;
    case 31:
      forma = "poco ";
      break;
    case 32:
      forma = "contra";
      break;
    case 34:
      forma = "mal-";
      break;
    case 35:
      forma = categoria < 9 ? "no " : "des";
      break;
    case 39:
      forma = "ciber";
      break;
    default:
      if (codigo >= 1 && codigo <= kNumeroDePrefijos)
        forma = PrefijosIngleses[static_cast<std::size_t>(codigo)];
      break;
  }
  texto.AssignPChar(forma);
}

bool EsSignoDeCorte(TArchivosDiccionario* contexto, std::string_view texto, int32_t inicio,
                    int32_t pos, uint8_t idioma) {
  return Lector(texto, contexto, idioma, false).SignoDeCorte(pos, inicio);
}

bool EsSignoDeCorteEnTexto(TArchivosDiccionario* contexto, const char* inicio, const char* signo,
                           uint8_t idioma) {
  std::string_view texto;
  const int32_t pos = PosicionEnTexto(inicio, signo, texto);
  if (pos == 0) return true;
  return Lector(texto, contexto, idioma, true).SignoDeCorte(pos, 1);
}

bool EsBarraDeRuta(std::string_view texto, int32_t inicio, int32_t pos) {
  return Lector(texto, nullptr, 1, false).BarraDeRuta(pos, inicio);
}

bool EsBarraDeRutaEnTexto(const char* inicio, const char* signo) {
  std::string_view texto;
  const int32_t pos = PosicionEnTexto(inicio, signo, texto);
  return pos != 0 && Lector(texto, nullptr, 1, true).BarraDeRuta(pos, 1);
}

bool EsBarraTrasSiglas(std::string_view texto, int32_t inicio, int32_t pos) {
  return Lector(texto, nullptr, 1, false).BarraTrasSiglas(pos, inicio);
}

bool EsBarraTrasSiglasEnTexto(const char* inicio, const char* signo) {
  std::string_view texto;
  const int32_t pos = PosicionEnTexto(inicio, signo, texto);
  return pos != 0 && Lector(texto, nullptr, 1, true).BarraTrasSiglas(pos, 1);
}

bool EsBarraEntreDesconocidas(TArchivosDiccionario* contexto, std::string_view texto,
                              int32_t inicio, int32_t pos, uint8_t idioma) {
  return Lector(texto, contexto, idioma, false).BarraEntreDesconocidas(pos, inicio);
}

bool EsBarraEntreDesconocidasEnTexto(TArchivosDiccionario* contexto, const char* inicio,
                                     const char* signo, uint8_t idioma) {
  std::string_view texto;
  const int32_t pos = PosicionEnTexto(inicio, signo, texto);
  return pos != 0 && Lector(texto, contexto, idioma, true).BarraEntreDesconocidas(pos, 1);
}

bool EsFinDeOracion(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto,
                    int32_t inicio, int32_t pos) {
  const auto n = static_cast<int32_t>(texto.size());
  if (pos < 1 || pos > n || inicio > pos) return false;
  if (inicio < 1) inicio = 1;
  return Lector(texto, contexto, idioma, false).FinDeOracion(inicio, pos);
}

bool EsFinDeOracionEnTexto(TArchivosDiccionario* contexto, uint8_t idioma, const char* inicio,
                           const char* signo) {
  std::string_view texto;
  const int32_t pos = PosicionEnTexto(inicio, signo, texto);
  if (pos == 0 || *signo == '\0') return false;
  return Lector(texto, contexto, idioma, true).FinDeOracion(1, pos);
}

bool ContieneFinDeOracion(TArchivosDiccionario* contexto, uint8_t idioma, const char* texto) {
  if (texto == nullptr) return false;
  for (const char* p = texto; *p != '\0'; ++p) {
    if ((*p == '.' || *p == '?' || *p == '!') && EsFinDeOracionEnTexto(contexto, idioma, texto, p)) {
      return true;
    }
  }
  return false;
}

bool FaltaFinDeOracionAntes(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto,
                            int32_t inicio, int32_t pos) {
  const Lector l(texto, contexto, idioma, false);
  if (inicio < 1) inicio = 1;
  auto esFin = [&](int32_t k) { return EsSignoDeOracion(l.At(k)) && l.FinDeOracion(inicio, k); };
  int32_t k = pos - 1;
  if (k > l.n) k = l.n;
  while (k >= inicio && l.Corte(k, inicio) && !esFin(k)) --k;
  return k >= inicio && !esFin(k);
}

bool SiguienteLineaEmpiezaConMayuscula(TArchivosDiccionario* contexto, std::string_view texto,
                                       int32_t pos, uint8_t idioma) {
  const Lector l(texto, contexto, idioma, false);
  int32_t k = (l.At(pos) == '\r' && l.At(pos + 1) == '\n') ? pos + 2 : pos + 1;
  while (k < l.n && l.Corte(k, pos)) ++k;
  return k < l.n && EsMayuscula(l.At(k));
}

bool LineaAcabaYSigueMayuscula(TArchivosDiccionario* contexto, std::string_view texto, int32_t pos,
                               uint8_t idioma) {
  const Lector l(texto, contexto, idioma, false);
  int32_t k = pos + 1;
  while (k <= l.n && !EsFinDeLinea(l.At(k)) && l.Corte(k, pos)) ++k;
  return k <= l.n && EsFinDeLinea(l.At(k)) &&
         SiguienteLineaEmpiezaConMayuscula(contexto, texto, k, idioma);
}

bool EsCorteDeParrafo(TArchivosDiccionario* contexto, std::string_view texto, int32_t pos,
                      uint8_t idioma) {
  const Lector l(texto, contexto, idioma, false);
  int32_t k = (l.At(pos) == '\r' && l.At(pos + 1) == '\n') ? pos + 2 : pos + 1;
  if (k > l.n) return false;
  if (l.At(k) == '\t') return true;
  if (k + 3 < l.n && l.At(k) == ' ' && l.At(k + 1) == ' ' && l.At(k + 2) == ' ' &&
      l.At(k + 3) == ' ') {
    return true;
  }
  for (; k <= l.n && l.Corte(k, pos); ++k) {
    if (EsFinDeLinea(l.At(k))) return true;
  }
  return false;
}

bool EsFormaVerbalEspanola(TArchivosDiccionario* contexto, const char* palabra) {
  if (contexto == nullptr || palabra == nullptr || *palabra == '\0') return false;
  std::string minusculas(palabra);
  for (char& c : minusculas) {
    if (EsMayusculaAscii(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  TBloqueDeDesconjugacion bloque;
  TOpcionesDesconjugacionEspanola opciones;
  opciones.Pronominales = true;
  opciones.SinTildes = true;
  opciones.AgregadasPrimero = true;
  opciones.SoloPrimera = true;
  DesconjugarEspanol(contexto, minusculas.c_str(), bloque, opciones);
  return bloque[0].Posicion != -1;
}

}  // namespace parlino
