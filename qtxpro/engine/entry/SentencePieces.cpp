#include "qtxpro/engine/entry/SentencePieces.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/Tokenizer.h"

namespace parlino {
namespace {

bool EsBlancoDeCorte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) == 160;
}

bool EsBlanco(const TFicha& f) {
  return f.Tipo == tipo_ficha::kBlancos || f.Tipo == tipo_ficha::kTabulador ||
         f.Tipo == tipo_ficha::kSaltoDeLinea;
}

int32_t PalabrasDeFicha(const TFicha& f) {
  if (EsBlanco(f)) return 0;
  const char* t = f.Texto.Data == nullptr ? "" : f.Texto.Data;
  return std::strchr(t, '$') != nullptr ? 2 : 1;
}

// A token after which a clause may end.
bool CierraInciso(const TFicha& f) {
  if (f.Tipo == tipo_ficha::kComa || f.Tipo == tipo_ficha::kCorchete) return true;
  const char* t = f.Texto.Data == nullptr ? "" : f.Texto.Data;
  return std::strcmp(t, ";") == 0 || std::strcmp(t, ":") == 0;
}

// An upper bound of the words of a text, found without the tokenizer: a run
// of word characters is one token (two for a Spanish "del" or "al"), any
// other sign that is not white space at most one, and an amount adds one.
int32_t CotaDePalabras(const char* texto, int32_t n, uint8_t ingles) {
  int32_t cota = 0;
  bool enPalabra = false;
  for (int32_t k = 0; k < n; ++k) {
    const char c = texto[k];
    if (EsBlancoDeCorte(c)) {
      enPalabra = false;
    } else if (EsSeparadorDePalabra(c)) {
      enPalabra = false;
      ++cota;
    } else {
      if (!enPalabra) cota += ingles != 0 ? 1 : 2;
      enPalabra = true;
      if (c == '$') ++cota;
    }
  }
  return cota;
}

const TFicha& Ficha(const TColeccion& lista, int32_t j) {
  return *static_cast<const TFicha*>(lista.ObtenerEn(static_cast<uint16_t>(j)));
}

// Length of the first piece of `ventana`, which ends between tokens (or at
// the end of the text when `final`).
int32_t LargoDelPrimerTramo(TArchivosDiccionario* contexto, const std::string& ventana,
                            uint8_t ingles, int32_t maxPalabras) {
  uint8_t pregunta = 0, exclamacion = 0, dosPuntos = 0;
  char signo = 0;
  TColeccion* fichas = SepararEnPalabras(contexto, ventana.c_str(), 0, ingles, pregunta,
                                         exclamacion, dosPuntos, signo);
  const auto largo = static_cast<int32_t>(ventana.size());
  int32_t corte = largo;
  int32_t palabras = 0;
  int32_t ultimoCorte = -1;  // after the last run of white space
  int32_t mejorCorte = -1;   // after white space that follows a clause mark
  for (int32_t j = 0; j < fichas->Count; ++j) {
    const TFicha& f = Ficha(*fichas, j);
    const int32_t n = PalabrasDeFicha(f);
    if (palabras + n > maxPalabras) {
      if (mejorCorte > 0) {
        corte = mejorCorte;
      } else if (ultimoCorte > 0) {
        corte = ultimoCorte;
      } else {
        corte = std::max(f.Inicio, 1);
      }
      break;
    }
    if (n == 0 && palabras > 0) {
      ultimoCorte = f.Fin + 1;
      if (j > 0 && CierraInciso(Ficha(*fichas, j - 1)) && palabras * 2 >= maxPalabras) {
        mejorCorte = ultimoCorte;
      }
    }
    palabras += n;
  }
  DestruirListaDeTokens(fichas);
  return std::clamp(corte, 1, largo);
}

}  // namespace

std::vector<TTramoDeTexto> DividirEnTramos(TArchivosDiccionario* contexto, const char* texto,
                                           uint8_t ingles, int32_t maxPalabras) {
  std::vector<TTramoDeTexto> tramos;
  const int32_t n = texto == nullptr ? 0 : static_cast<int32_t>(std::strlen(texto));
  if (n == 0) {
    tramos.push_back({0, 0});
    return tramos;
  }
  maxPalabras = std::max(maxPalabras, 2);
  if (n <= kMaxBytesPorTramo && CotaDePalabras(texto, n, ingles) <= maxPalabras) {
    tramos.push_back({0, n});
    return tramos;
  }
  int32_t pos = 0;
  while (pos < n) {
    // The tokenizer sees at most one piece's worth of text at a time, ending
    // after white space where there is any, so its lists stay small.
    int32_t fin = std::min(n, pos + kMaxBytesPorTramo);
    if (fin < n) {
      int32_t k = fin;
      while (k > pos && !EsBlancoDeCorte(texto[k - 1])) --k;
      if (k > pos) fin = k;
    }
    const std::string ventana(texto + pos, static_cast<std::size_t>(fin - pos));
    const int32_t largo = LargoDelPrimerTramo(contexto, ventana, ingles, maxPalabras);
    tramos.push_back({pos, largo});
    pos += largo;
  }
  return tramos;
}

}  // namespace parlino
