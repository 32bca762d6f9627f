#include "qtxpro/engine/spanish_english/lexical/NumberWords.h"

#include <cstring>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"

namespace parlino {
namespace {

// cp1252 lower case: ASCII and the accented capitals 0xC0-0xDE (not 0xD7).
char Minuscula(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

std::string EnMinusculas(const char* texto) {
  std::string s(texto == nullptr ? "" : texto);
  for (char& c : s) c = Minuscula(c);
  return s;
}

struct Fila {
  const char* espanol;
  const char* ingles;
};

// Whole words, in the order they are tried.
constexpr Fila kPalabras[] = {
    {"uno", "one "},        {"una", "one "},         {"un", "one "},
    {"dos", "two "},        {"tres", "three "},      {"cuatro", "four "},
    {"cinco", "five "},     {"seis", "six "},        {"siete", "seven "},
    {"ocho", "eight "},     {"nueve", "nine "},      {"diez", "ten "},
    {"once", "eleven "},    {"doce", "twelve "},     {"trece", "thirteen "},
    {"catorce", "fourteen "}, {"quince", "fifteen "},
};

constexpr Fila kDieci[] = {
    {"seis", "sixteen "}, {"s\xE9is", "sixteen "}, {"siete", "seventeen "},
    {"ocho", "eighteen "}, {"nueve", "nineteen "},
};

constexpr Fila kDecenasPrefijo[] = {
    {"veinti", "twenty "},   {"treinti", "thirty "}, {"cuarenti", "forty "},
    {"cincuenti", "fifty "}, {"sesenti", "sixty "},  {"setenti", "seventy "},
    {"ochenti", "eighty "},  {"noventi", "ninety "},
};

// The unit after a tens prefix. The written forms carry an accent where
// the stress falls on the last syllable ("veintitrés", "veintidós",
// "veintiséis", "veintiún"), so both spellings are read.
constexpr Fila kUnidades[] = {
    {"uno", "one "},    {"un", "one "},       {"\xFAn", "one "},     {"dos", "two "},
    {"d\xF3s", "two "}, {"tres", "three "},   {"tr\xE9s", "three "}, {"cuatro", "four "},
    {"cinco", "five "}, {"seis", "six "},     {"s\xE9is", "six "},   {"siete", "seven "},
    {"ocho", "eight "}, {"nueve", "nine "},
};

constexpr Fila kGrandes[] = {
    {"cien", "one hundred "},  {"ciento", "one hundred "}, {"cientos", "hundred "},
    {"mil", "thousand "},      {"mill\xF3n", "million "},  {"millon", "million "},
    {"millones", "million "},  {"bill\xF3n", "billion "},  {"billon", "billion "},
    {"billones", "billion "},
    {"doscientos", "two hundred "},    {"docientos", "two hundred "},
    {"trescientos", "three hundred "}, {"trecientos", "three hundred "},
    {"cuatrocientos", "four hundred "}, {"quinientos", "five hundred "},
    {"seiscientos", "six hundred "},   {"seicientos", "six hundred "},
    {"setecientos", "seven hundred "}, {"ochocientos", "eight hundred "},
    {"novecientos", "nine hundred "},
    {"veinte", "twenty "},     {"treinta", "thirty "},     {"cuarenta", "forty "},
    {"cincuenta", "fifty "},   {"sesenta", "sixty "},      {"setenta", "seventy "},
    {"ochenta", "eighty "},    {"noventa", "ninety "},
};

// Asked for every word of the sentence: a row whose first letter differs
// is passed without measuring it (an empty text's first byte is its
// terminator, which no row starts with).
const char* Buscar(const Fila* filas, size_t n, const std::string& texto) {
  for (size_t k = 0; k < n; ++k) {
    if (texto[0] == filas[k].espanol[0] && texto == filas[k].espanol) return filas[k].ingles;
  }
  return nullptr;
}

// The English words of one number word (lower case); null when it is none.
// "y" is handled by the caller.
std::string InglesDePalabra(const std::string& w, bool& esNumero) {
  esNumero = true;
  if (const char* i = Buscar(kPalabras, std::size(kPalabras), w)) return i;
  if (w.rfind("dieci", 0) == 0) {
    if (const char* i = Buscar(kDieci, std::size(kDieci), w.substr(5))) return i;
    esNumero = false;
    return {};
  }
  for (const Fila& f : kDecenasPrefijo) {
    if (w[0] != f.espanol[0]) continue;
    const size_t n = std::strlen(f.espanol);
    if (w.compare(0, n, f.espanol) == 0) {
      std::string ingles = f.ingles;
      if (const char* u = Buscar(kUnidades, std::size(kUnidades), w.substr(n))) ingles += u;
      return ingles;
    }
  }
  if (const char* i = Buscar(kGrandes, std::size(kGrandes), w)) return i;
  esNumero = false;
  return {};
}

}  // namespace

bool ConvertirNumeroEnPalabras(TRegGlobalEsp* estado, int32_t inicio, std::string& espanol,
                               std::string& ingles) {
  espanol.clear();
  ingles.clear();
  if (estado == nullptr || FichaEn(estado->FichasDeTrabajo, inicio) == nullptr) return false;

  const TColeccion* fichas = estado->FichasDeTrabajo;
  bool yPendiente = false;
  int32_t numeros = 0;
  int32_t fin = inicio;  // one past the last token of the run
  std::string primeraPalabra;
  for (int32_t k = inicio; k < fichas->Count; ++k) {
    const TFicha* f = FichaEn(fichas, k);
    const std::string w = EnMinusculas(TextoDe(f->Texto));
    if (w == "y") {
      if (k == inicio || yPendiente) break;
      yPendiente = true;
      continue;
    }
    bool esNumero = false;
    std::string palabraInglesa = InglesDePalabra(w, esNumero);
    if (!esNumero) break;
    // "mil" at the head of a run is one thousand, as "cien" is one hundred.
    if (numeros == 0 && w == "mil") palabraInglesa = "one " + palabraInglesa;

    std::string nuevoEspanol = espanol;
    if (numeros > 0 && !yPendiente) nuevoEspanol += ' ';
    if (yPendiente) nuevoEspanol += numeros > 0 ? " y " : "y ";
    nuevoEspanol += TextoDe(f->Texto);
    const std::string nuevoIngles = ingles + palabraInglesa;
    if (nuevoEspanol.size() > kMaxTextoDeNumero || nuevoIngles.size() > kMaxTextoDeNumero) break;
    espanol = std::move(nuevoEspanol);
    ingles = nuevoIngles;
    yPendiente = false;
    if (numeros == 0) primeraPalabra = w;
    ++numeros;
    fin = k + 1;
  }
  if (numeros == 0 || (numeros == 1 && primeraPalabra == "un")) {
    espanol.clear();
    ingles.clear();
    return false;
  }

  for (TColeccion* lista : {estado->FichasDeTrabajo, estado->Fichas}) {
    TFicha* primera = FichaEn(lista, inicio);
    for (int32_t n = inicio + 1; primera != nullptr && n < fin; ++n) {
      if (const TFicha* f = FichaEn(lista, n)) {
        primera->Texto.AppendPChar(" ");
        primera->Texto.AppendPChar(TextoDe(f->Texto));
        primera->Fin = f->Fin;
      }
    }
  }
  for (int32_t n = inicio + 1; n < fin; ++n) BorrarFichaDeAmbasListas(estado, inicio + 1);
  return true;
}

}  // namespace parlino
