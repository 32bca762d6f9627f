/*
 * Keeps the no-conjugation words in a sorted vector, where adding and looking up are binary
 * searches under one case-blind order.
 */
#include "common/ArchivosDiccionario.h"

#include <algorithm>

#include "common/CaracteresEspanoles.h"

namespace parlino {
namespace {

// Like a byte compare of the two texts in Spanish capitals.
bool AntesSinMayusculas(std::string_view a, std::string_view b) {
  // Compares as unsigned bytes, so that accented letters (above 127) sort after the plain ones
  // even where char is signed.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(SpanishUpCase(x)) <
           static_cast<unsigned char>(SpanishUpCase(y));
  });
}

}  // namespace

void TListaSinConjugacion::Agregar(std::string_view palabra) {
  const auto lugar = std::lower_bound(
      palabras_.begin(), palabras_.end(), palabra,
      [](const std::string& e, std::string_view p) { return AntesSinMayusculas(e, p); });
  // The entry found is not below the word; if the word is not below it either, they are equal.
  // "Dar" after "dar" is dropped.
  if (lugar != palabras_.end() && !AntesSinMayusculas(palabra, *lugar)) return;
  palabras_.insert(lugar, std::string(palabra));
}

bool TListaSinConjugacion::Contiene(std::string_view palabra) const {
  const auto lugar = std::lower_bound(
      palabras_.begin(), palabras_.end(), palabra,
      [](const std::string& e, std::string_view p) { return AntesSinMayusculas(e, p); });
  return lugar != palabras_.end() && !AntesSinMayusculas(palabra, *lugar);
}

}  // namespace parlino
