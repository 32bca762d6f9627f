#include "common/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace parlino {
namespace {

// 0x80..0x9F; the undefined slots keep their C1 control value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (char c : cp1252) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& i) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  const unsigned char b = p[i];
  int extra;
  char32_t cp;
  char32_t min;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    extra = 1, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3, cp = b & 0x07, min = 0x10000;
  } else {
    ++i;  // stray continuation byte or invalid lead byte
    return std::nullopt;
  }
  std::size_t j = 1;
  for (; j <= static_cast<std::size_t>(extra); ++j) {
    if (i + j >= n || (p[i + j] & 0xC0) != 0x80) {
      i += j;  // skip the lead and the continuation bytes that were there
      return std::nullopt;
    }
    cp = (cp << 6) | (p[i + j] & 0x3F);
  }
  i += j;
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto cp = DecodeUtf8(utf8, i);
    const int byte = cp ? CodePointToCp1252(*cp) : -1;
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

namespace {

// A byte that belongs to a word for the restoring: not a blank, a control
// character or ASCII punctuation.
bool DePalabra(unsigned char c) {
  return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The words of a cp1252 text that hold marks, in order.
std::vector<std::string_view> PalabrasConMarcas(std::string_view texto) {
  std::vector<std::string_view> palabras;
  for (std::size_t i = 0; i < texto.size();) {
    if (!DePalabra(static_cast<unsigned char>(texto[i]))) {
      ++i;
      continue;
    }
    std::size_t fin = i;
    while (fin < texto.size() && DePalabra(static_cast<unsigned char>(texto[fin]))) ++fin;
    const std::string_view palabra = texto.substr(i, fin - i);
    if (palabra.find(kMarcaDeAjeno) != std::string_view::npos) palabras.push_back(palabra);
    i = fin;
  }
  return palabras;
}

std::size_t Marcas(std::string_view texto) {
  std::size_t n = 0;
  for (char c : texto) n += c == kMarcaDeAjeno;
  return n;
}

constexpr const char* kSustituto = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

TTextoConAjenos Utf8ToCp1252ConAjenos(std::string_view utf8) {
  TTextoConAjenos r;
  r.Texto.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t inicio = i;
    const auto cp = DecodeUtf8(utf8, i);
    const int byte = cp ? CodePointToCp1252(*cp) : -1;
    if (byte >= 0 && static_cast<char>(byte) != kMarcaDeAjeno) {
      r.Texto.push_back(static_cast<char>(byte));
      continue;
    }
    r.Texto.push_back(kMarcaDeAjeno);
    r.Ajenos.emplace_back(cp ? utf8.substr(inicio, i - inicio) : std::string_view(kSustituto));
  }
  return r;
}

std::string Cp1252ToUtf8ConAjenos(std::string_view salida, const TTextoConAjenos& entrada) {
  // Nearly every input has no characters outside cp1252: with none to place
  // there are no words to match (a caller converting piece by piece would
  // otherwise scan the whole input for every piece), and every mark of the
  // output gets the substitute, as it would below.
  if (entrada.Ajenos.empty()) {
    std::string out;
    out.reserve(salida.size() + salida.size() / 4);
    for (char c : salida) {
      if (c == kMarcaDeAjeno) {
        out += kSustituto;
      } else {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
      }
    }
    return out;
  }
  // Where each input word's characters start in Ajenos.
  const std::vector<std::string_view> deEntrada = PalabrasConMarcas(entrada.Texto);
  std::vector<std::size_t> primero;
  std::size_t k = 0;
  for (std::string_view palabra : deEntrada) {
    primero.push_back(k);
    k += Marcas(palabra);
  }
  std::vector<bool> usado(entrada.Ajenos.size(), false);
  std::vector<bool> palabraUsada(deEntrada.size(), false);
  // The characters each mark of the output takes, in output order; every
  // mark lies in a word, since the mark is a word byte.
  std::vector<std::size_t> orden;
  for (std::string_view palabra : PalabrasConMarcas(salida)) {
    std::size_t w = 0;
    while (w < deEntrada.size() && (palabraUsada[w] || deEntrada[w] != palabra)) ++w;
    if (w < deEntrada.size()) {
      palabraUsada[w] = true;
      for (std::size_t m = 0; m < Marcas(palabra); ++m) {
        usado[primero[w] + m] = true;
        orden.push_back(primero[w] + m);
      }
      continue;
    }
    for (std::size_t m = 0; m < Marcas(palabra); ++m) orden.push_back(SIZE_MAX);
  }
  // Words the engine changed take what is left, in input order.
  std::size_t siguiente = 0;
  for (std::size_t& o : orden) {
    if (o != SIZE_MAX) continue;
    while (siguiente < usado.size() && usado[siguiente]) ++siguiente;
    if (siguiente < usado.size()) {
      usado[siguiente] = true;
      o = siguiente;
    }
  }
  std::string out;
  out.reserve(salida.size() + salida.size() / 4);
  std::size_t marca = 0;
  for (char c : salida) {
    if (c != kMarcaDeAjeno) {
      AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
      continue;
    }
    const std::size_t o = marca < orden.size() ? orden[marca] : SIZE_MAX;
    ++marca;
    out += o != SIZE_MAX ? entrada.Ajenos[o] : std::string(kSustituto);
  }
  return out;
}

}  // namespace parlino
