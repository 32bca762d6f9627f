#include "qtxpro/engine/core/Tokenizer.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsLetra(char c) { return !EsSeparadorDePalabra(c) && !EsDigito(c) && c != '$'; }
bool EsFormaDeApostrofo(char c) {
  return Byte(c) == 39 || Byte(c) == 145 || Byte(c) == 146 || Byte(c) == 96 || Byte(c) == 180;
}
bool EsBlancoDeTexto(char c) { return c == ' ' || Byte(c) == 160; }

bool Empieza(const char* p, const char* literal) {
  return CompararInicioConApostrofos(p, literal, static_cast<int32_t>(std::strlen(literal))) == 0;
}
bool IgualSinMayusculas(const char* p, const char* literal) {
  return CompararConApostrofos(p, literal) == 0;
}

class Tokenizador {
 public:
  Tokenizador(TArchivosDiccionario* contexto, const char* texto, uint8_t ingles)
      : contexto_(contexto),
        texto_(texto),
        n_(static_cast<int32_t>(std::strlen(texto))),
        idioma_(ingles != 0 ? 1 : 0),
        ingles_(ingles != 0) {}

  void Separar(TColeccion* lista, char signoFinal) {
    lista_ = lista;
    signoFinal_ = signoFinal;
    int32_t k = 0;
    while (k < n_) k = UnaFicha(k);
    // The sentence's period, taken off before the text came here, is also
    // the last period of an abbreviation that ends it ("I live in the
    // U.S."): the word is looked up with it.
    if (signoFinal == '.' && lista_->Count > 0) {
      auto* ultima = static_cast<TFicha*>(lista_->ObtenerEn(static_cast<uint16_t>(lista_->Count - 1)));
      const std::string palabra = ultima->Texto.Data == nullptr ? "" : ultima->Texto.Data;
      if (ultima->Tipo == tipo_ficha::kPalabra && !palabra.empty() && palabra.back() != '.' &&
          EsAbreviatura(palabra)) {
        ultima->Texto.AppendPChar(".");
      }
    }
  }

 private:
  const char* P(int32_t k) const { return texto_ + k; }
  char C(int32_t k) const { return (k >= 0 && k < n_) ? texto_[k] : '\0'; }

  const TFicha* Anterior() const {
    if (lista_->Count == 0) return nullptr;
    return static_cast<const TFicha*>(lista_->ObtenerEn(static_cast<uint16_t>(lista_->Count - 1)));
  }

  // Appends a token of `largo` characters from `inicio`.
  TFicha* Agregar(int32_t inicio, int32_t largo, uint8_t tipo) {
    auto* f = new TFicha();
    f->Texto.AssignString(std::string(P(inicio), static_cast<std::size_t>(largo)));
    f->Inicio = inicio;
    f->Fin = inicio + largo - 1;
    f->Tipo = tipo;
    f->Longitud = static_cast<uint16_t>(largo);
    lista_->Agregar(f);
    return f;
  }

  // A run of characters equal to the one at k (or, for blanks, any blank).
  int32_t Corrida(int32_t k, bool blancos) const {
    int32_t m = k + 1;
    while (m < n_ && (blancos ? EsBlancoDeTexto(C(m)) : C(m) == C(k))) ++m;
    return m - k;
  }

  bool Corta(int32_t k) const {
    return EsSeparadorDePalabra(C(k)) && EsSignoDeCorteEnTexto(contexto_, texto_, P(k), idioma_);
  }

  int32_t UnaFicha(int32_t k);
  int32_t Palabra(int32_t k);
  bool EsAbreviatura(const std::string& palabra) const;
  bool AbreviaturaDentroDeOracion(int32_t k, int32_t punto) const;
  int32_t FinDeSiglasConBlanco(int32_t k, int32_t m) const;
  int32_t FinDeCorreo(int32_t arroba) const;
  int32_t FinDeDireccion(int32_t k) const;

  TArchivosDiccionario* contexto_;
  const char* texto_;
  int32_t n_;
  char signoFinal_ = 0;
  uint8_t idioma_;
  bool ingles_;
  TColeccion* lista_ = nullptr;
  uint8_t comillaSimple_ = 0;
  bool comillaDoble_ = false;
  int32_t profundidad_ = 0;
};

int32_t Tokenizador::UnaFicha(int32_t k) {
  const char c = C(k);
  // A contraction, or an apostrophe standing alone.
  if (EsFormaDeApostrofo(c) && EsApostrofoDePalabra(P(k), texto_, comillaSimple_)) {
    const char* p = P(k);
    for (const char* fin : {"'s ", "'m ", "'t ", "'d "}) {
      if (Empieza(p, fin)) return k + Agregar(k, 2, tipo_ficha::kPalabra)->Longitud;
    }
    for (const char* resto : {"'m", "'t", "'d"}) {
      if (IgualSinMayusculas(p, resto)) return k + Agregar(k, 2, tipo_ficha::kPalabra)->Longitud;
    }
    for (const char* fin : {"'ll", "'re", "'ve"}) {
      if (Empieza(p, fin)) return k + Agregar(k, 3, tipo_ficha::kPalabra)->Longitud;
    }
    return k + Agregar(k, 1, tipo_ficha::kApostrofo)->Longitud;
  }
  // A double quote or another quotation character.
  if (EsComilla(c)) {
    comillaDoble_ = !comillaDoble_;
    return k + Agregar(k, 1, tipo_ficha::kComilla)->Longitud;
  }
  // Brackets and dashes.
  const bool guion = EsGuion(c);
  bool aCorchete = c == '(' || c == ')' || c == '{' || c == '}' || Byte(c) == 150 || Byte(c) == 151;
  if (c == '-') {
    // A run of hyphens is a dash typed on a keyboard ("--", "---"): the
    // dash's token, which the rules read as one dash, never a separator
    // token that no rule reads and the translation drops.
    const TFicha* anterior = Anterior();
    const int32_t siguientes = ContarGuionesSiguientes(P(k));
    const bool trasPalabra = anterior != nullptr && anterior->Tipo == tipo_ficha::kPalabra &&
                             siguientes == 0 &&
                             (!EsSeparadorDePalabra(C(k + 1)) || profundidad_ == 0);
    aCorchete = !trasPalabra;
  }
  if (aCorchete) {
    if (guion) {
      const TFicha* anterior = Anterior();
      if (anterior != nullptr && anterior->Tipo != tipo_ficha::kPalabra) {
        ++profundidad_;
      } else if (profundidad_ > 0 &&
                 (SeparadorTrasRepeticion(P(k)) || ContarGuionesSiguientes(P(k)) == 1)) {
        --profundidad_;
      }
      return k + Agregar(k, Corrida(k, false), tipo_ficha::kCorchete)->Longitud;
    }
    return k + Agregar(k, 1, tipo_ficha::kCorchete)->Longitud;
  }
  // Blanks, tabs, commas, line breaks, words and other signs.
  if (EsBlancoDeTexto(c)) return k + Agregar(k, Corrida(k, true), tipo_ficha::kBlancos)->Longitud;
  if (c == '\t') return k + Agregar(k, Corrida(k, false), tipo_ficha::kTabulador)->Longitud;
  // Each comma is a token of its own: the rules know a comma, not a run.
  if (c == ',' && NoEsComaEntreDigitos(texto_, k)) return k + Agregar(k, 1, tipo_ficha::kComa)->Longitud;
  if (EsFinDeLinea(c)) {
    // Each step is a CR LF pair or a single CR or LF; the token counts steps
    // and ends on the last character of the last step.
    auto paso = [&](int32_t m) { return (C(m) == '\r' && C(m + 1) == '\n') ? 2 : 1; };
    const int32_t primero = paso(k);
    const std::string forma(P(k), static_cast<std::size_t>(primero));
    int32_t m = k + primero;
    uint16_t pasos = 1;
    while (m < n_ && std::strncmp(P(m), forma.c_str(), forma.size()) == 0 && paso(m) == primero) {
      m += primero;
      ++pasos;
    }
    TFicha* f = Agregar(k, m - k, tipo_ficha::kSaltoDeLinea);
    f->Longitud = pasos;
    return m;
  }
  const bool signoNoFinal =
      EsSignoDeOracion(c) && !EsFinDeOracionEnTexto(contexto_, idioma_, texto_, P(k));
  const bool separadorDentro = EsSeparadorDePalabra(c) && !Corta(k);
  if (signoNoFinal || !EsSeparadorDePalabra(c) || separadorDentro || EsComilla(c) ||
      EsSimboloDeCantidad(c)) {
    return Palabra(k);
  }
  return k + Agregar(k, Corrida(k, false), tipo_ficha::kSeparador)->Longitud;
}

// End (exclusive) of the part of an e-mail address that an at sign at
// `arroba` pulls into the word: up to its last period that a word character
// follows, before the next blank or control character or a pair of periods.
// 0 when there is no such period.
int32_t Tokenizador::FinDeCorreo(int32_t arroba) const {
  int32_t fin = 0;
  for (int32_t m = arroba + 1; m < n_ && Byte(C(m)) > 32; ++m) {
    if (C(m) == '.') {
      if (C(m + 1) == '.') break;
      if (!EsSeparadorDePalabra(C(m + 1)) && C(m + 1) != '\0') fin = m + 1;
    }
  }
  return fin;
}

// End (exclusive) of a web address that starts at `k` ("http://...",
// "www..."), or k when none starts there. The address runs to the next blank,
// control character or quotation mark; signs that close the sentence or a
// clause after it stay outside ("Go to www.example.com." keeps its period).
// The colon of the scheme would otherwise cut the address in two.
int32_t Tokenizador::FinDeDireccion(int32_t k) const {
  const char* p = P(k);
  bool direccion = false;
  for (const char* inicio : {"http://", "https://", "ftp://", "file://", "www."}) {
    const std::size_t largo = std::strlen(inicio);
    if (static_cast<int32_t>(largo) < n_ - k && Empieza(p, inicio) && !EsSeparadorDePalabra(p[largo])) {
      direccion = true;
    }
  }
  if (!direccion) return k;
  int32_t m = k;
  while (m < n_ && Byte(C(m)) > 32 && Byte(C(m)) != 160 && !EsComilla(C(m))) ++m;
  while (m > k && std::strchr(".,;:!?)]}'", C(m - 1)) != nullptr) --m;
  return m;
}

// A word that, with a period after it, is an abbreviation of the dictionary
// ("EE.UU.", "Inc."): one with a period inside, or one that is no word
// without its period ("no", "para" and "mar" stay words).
bool Tokenizador::EsAbreviatura(const std::string& palabra) const {
  if (contexto_ == nullptr || palabra.empty() || !EsLetra(palabra.back())) return false;
  uint8_t indicador = 0;
  if (!ExistePalabraEnDiccionario(contexto_, (palabra + '.').c_str(), idioma_, 255, indicador, 0)) {
    return false;
  }
  return palabra.find('.') != std::string::npos ||
         !ExistePalabraEnDiccionario(contexto_, palabra.c_str(), idioma_, 255, indicador, 0);
}

// A period before a small letter or a comma ends no sentence, so a word that
// the dictionary has with it ("etc.") keeps it: "pan, leche, etc. y vino"
// read "etc" and lost the period.
bool Tokenizador::AbreviaturaDentroDeOracion(int32_t k, int32_t punto) const {
  int32_t s = punto + 1;
  while (s < n_ && C(s) == ' ') ++s;
  if (s >= n_ || !(C(s) == ',' || (s > punto + 1 && C(s) >= 'a' && C(s) <= 'z'))) return false;
  if (contexto_ == nullptr) return false;
  uint8_t indicador = 0;
  const std::string palabra = std::string(P(k), static_cast<std::size_t>(punto - k)) + '.';
  return ExistePalabraEnDiccionario(contexto_, palabra.c_str(), idioma_, 255, indicador, 0);
}

// Initials written with a blank after each period ("EE. UU.", as Spanish
// spells them) are one word when the dictionary has them written together
// ("EE.UU."): apart, "EE." and "UU" were two unknown words. The word is cut
// at m, its period at m or before it; the end of the joined word, or m when
// there is none. The sentence's own period, taken off before, may close it.
int32_t Tokenizador::FinDeSiglasConBlanco(int32_t k, int32_t m) const {
  if (contexto_ == nullptr || m - k < 1 || !EsMayuscula(C(k))) return m;
  int32_t blanco = m;
  if (C(blanco) == '.') ++blanco;
  if (C(blanco - 1) != '.' || C(blanco) != ' ' || !EsMayuscula(C(blanco + 1))) return m;
  int32_t j = blanco + 1;
  while (j < n_ && EsMayuscula(C(j))) ++j;
  std::string unida = std::string(P(k), static_cast<std::size_t>(blanco - k)) +
                      std::string(P(blanco + 1), static_cast<std::size_t>(j - blanco - 1));
  if (C(j) == '.') {
    ++j;
  } else if (j != n_ || signoFinal_ != '.') {
    return m;
  }
  unida += '.';
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto_, unida.c_str(), idioma_, 255, indicador, 0) ? j : m;
}

int32_t Tokenizador::Palabra(int32_t k) {
  const char* p = P(k);
  if (const int32_t fin = FinDeDireccion(k); fin > k) {
    return k + Agregar(k, fin - k, tipo_ficha::kPalabra)->Longitud;
  }
  if (std::strncmp(p, "...", 3) == 0 ||
      (p[0] == '!' && p[1] == '"' && (p[2] == ',' || p[2] == ' '))) {
    return k + Agregar(k, 3, tipo_ficha::kComa)->Longitud;
  }
  int32_t m = k + 1;
  while (m < n_) {
    const char c = C(m);
    if (std::strncmp(P(m), "...", 3) == 0 && !EsMayuscula(C(m + 3))) break;
    if (c == '!' && C(m + 1) == '"') break;
    if (c == '"' && C(m - 1) == '!') break;
    if (c == '@') {
      const int32_t fin = FinDeCorreo(m);
      if (fin > m) {
        m = fin;
        continue;
      }
    }
    // A period that does not end the sentence belongs to the word before it,
    // so "Mr.", "Inc." and "e.g." are looked up whole; a run of periods is
    // an ellipsis, never part of a word, and a period before a closing quote
    // is left for the quote to end the sentence ("Yes, I can.").
    if (c == '.' && C(m - 1) != '.' && C(m + 1) != '.' && !EsComilla(C(m + 1)) &&
        (!EsFinDeOracionEnTexto(contexto_, idioma_, texto_, P(m)) ||
         EsAbreviatura(std::string(P(k), static_cast<std::size_t>(m - k))) ||
         AbreviaturaDentroDeOracion(k, m))) {
      ++m;
      continue;
    }
    // A currency or degree sign written right after a figure stays with it
    // ("5\x80", "20\xB0C"), as one before it does ("\x80" "5").
    if (EsSignoDeUnidad(c) && EsDigito(C(m - 1))) {
      ++m;
      if (c == '\xB0' && (C(m) == 'C' || C(m) == 'F') && EsSeparadorDePalabra(C(m + 1))) ++m;
      continue;
    }
    // A superscript two or three that ends a word is its power ("km\xB2",
    // "m\xB3"); cut off as a separator it was lost from the translation.
    if ((c == '\xB2' || c == '\xB3') && m > k && EsLetra(C(m - 1)) && EsSeparadorDePalabra(C(m + 1))) {
      ++m;
      continue;
    }
    if (Corta(m)) {
      if (EsComilla(c) && EsLetra(C(m + 1))) {
        const char* q = P(m);
        bool contraccion = false;
        for (const char* fin : {"'s ", "'d ", "'m ", "'t ", "'ll ", "'ve ", "'re "}) {
          if (Empieza(q, fin)) contraccion = true;
        }
        for (const char* resto : {"'s", "'d", "'m", "'t", "'ll", "'ve", "'re"}) {
          if (IgualSinMayusculas(q, resto)) contraccion = true;
        }
        if (!contraccion) {
          ++m;
          continue;
        }
      }
      if (c == '-' && m - k == 1 && (C(k) == 'e' || C(k) == 'E')) {
        ++m;
        continue;
      }
      break;
    }
    ++m;
  }
  if (const int32_t fin = FinDeSiglasConBlanco(k, m); fin > m) {
    TFicha* f = Agregar(k, fin - k, tipo_ficha::kPalabra);
    std::string unida = std::string(P(k), static_cast<std::size_t>(fin - k));
    unida.erase(unida.find(' '), 1);
    if (unida.back() != '.') unida += '.';
    f->Texto.AssignString(unida);
    return fin;
  }
  TFicha* f = Agregar(k, m - k, tipo_ficha::kPalabra);
  // Spanish "del" and "al" become "de" / "a" and "el"; "el" starts on the
  // last character of the first piece.
  if (!ingles_ &&
      (IgualSinMayusculas(f->Texto.Data, "del") || IgualSinMayusculas(f->Texto.Data, "al"))) {
    const std::string forma(f->Texto.Data);
    f->Texto.AssignString(forma.substr(0, forma.size() - 1));
    f->Longitud = static_cast<uint16_t>(f->Longitud - 1);
    f->Fin -= 1;
    auto* el = new TFicha();
    el->Texto.AssignPChar("el");
    el->Inicio = f->Fin;
    el->Fin = f->Fin + 1;
    el->Tipo = tipo_ficha::kPalabra;
    el->Longitud = 2;
    lista_->Agregar(el);
  }
  return m;
}

}  // namespace

TColeccion* SepararEnPalabras(TArchivosDiccionario* contexto, const char* texto, char signoFinal,
                              uint8_t ingles, uint8_t& tipoPregunta, uint8_t& exclamacion,
                              uint8_t& dosPuntos, char& copiaSignoFinal) {
  copiaSignoFinal = signoFinal;
  tipoPregunta = signoFinal == '?' ? 2 : 0;
  exclamacion = signoFinal == '!' ? 1 : 0;
  dosPuntos = signoFinal == ':' ? 1 : 0;
  auto* lista = new TColeccion(20, 5);
  if (texto == nullptr || *texto == '\0') return lista;
  Tokenizador(contexto, texto, ingles).Separar(lista, signoFinal);
  return lista;
}

TColeccion* CopiarListaDeTokens(const TColeccion* lista) {
  auto* copia = new TColeccion(20, 5);
  if (lista == nullptr) return copia;
  try {
    for (int32_t k = 0; k < lista->Count; ++k) {
      const auto* f = static_cast<const TFicha*>(lista->ObtenerEn(static_cast<uint16_t>(k)));
      copia->Agregar(new TFicha(*f));
    }
  } catch (...) {
    DestruirListaDeTokens(copia);
    throw;
  }
  return copia;
}

void DestruirListaDeTokens(TColeccion*& lista) {
  if (lista == nullptr) return;
  for (int32_t k = 0; k < lista->Count; ++k) {
    delete static_cast<TFicha*>(lista->ObtenerEn(static_cast<uint16_t>(k)));
  }
  lista->Vaciar();
  delete lista;
  lista = nullptr;
}

bool EsSimboloDeCantidad(char c) { return c == '%' || c == '$' || EsSignoDeMoneda(c); }

bool EsSignoDeMoneda(char c) { return c == '\x80' || c == '\xA3' || c == '\xA5'; }

bool EsSignoDeUnidad(char c) { return EsSignoDeMoneda(c) || c == '\xB0'; }

int32_t ContarGuionesSiguientes(const char* p) {
  if (p == nullptr || *p == '\0') return 0;
  int32_t cuenta = 0;
  for (const char* q = p + 1; *q != '\0' && EsGuion(*q); ++q) ++cuenta;
  return cuenta;
}

bool SeparadorTrasRepeticion(const char* p) {
  if (p == nullptr || *p == '\0') return true;
  const char* q = p + 1;
  while (*q == *p) ++q;
  return *q == '\0' || EsSeparadorDePalabra(*q);
}

}  // namespace parlino
