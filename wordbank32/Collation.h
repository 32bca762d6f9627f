// Headword comparison and character rules that only the dictionary library
// needs. The Spanish case, accent and collation rules it builds on are the
// program's own, in common/CaracteresEspanoles.h, used unchanged.
#pragma once

#include <string>
#include <string_view>

namespace parlino {

// Blanks at the end of a zero-terminated text become zero bytes, from the
// last character backwards up to the first non-blank. A null pointer is left
// alone.
void QuitarBlancosFinales(char* texto);
// The same for a std::string: the trailing blanks are erased.
void QuitarBlancosFinales(std::string& texto);

// Accent-strict match over the common length of the two texts: an unaccented
// query vowel (or n, blank, "-") matches the headword letter with or without
// its accent, while a query letter written with an accent, or ñ, must be
// that very letter. Case is ignored and "?" in either matches anything.
bool CoincidenciaDeAcentos(std::string_view palabra, std::string_view consulta);

// Whether `texto` ends with `sufijo` under the dictionary collation (case,
// accents and the characters it takes as blanks ignored).
bool TerminaCon(std::string_view texto, std::string_view sufijo);

// Whether `parte` occurs in `texto` once both are in Spanish lower case.
bool ContieneTexto(std::string_view texto, std::string_view parte);

// Every character of a zero-terminated text to Spanish lower case, in place.
void MinusculasEspanolas(char* texto);

}  // namespace parlino
