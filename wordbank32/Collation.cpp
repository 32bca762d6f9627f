/*
 * Each comparison here is built from per-character rules: the accent-strict match picks a rule for
 * each query letter, the suffix test hands the tail of the text to the dictionary collation, and
 * the substring test searches lowered copies. The trimming and lowercasing helpers work in place.
 */
#include "wordbank32/Collation.h"

#include <cstring>

#include "common/CaracteresEspanoles.h"

namespace parlino {
namespace {

// Query characters under which the headword's accent does not matter.
bool IgnoraAcento(char q) {
  switch (q) {
    case ' ': case '-':
    case 'A': case 'E': case 'I': case 'N': case 'O': case 'U':
    case 'a': case 'e': case 'i': case 'n': case 'o': case 'u':
      return true;
    default:
      return false;
  }
}

}  // namespace

void QuitarBlancosFinales(char* texto) {
  if (texto == nullptr) return;
  for (std::size_t n = std::strlen(texto); n > 0 && texto[n - 1] == ' '; --n) {
    texto[n - 1] = '\0';
  }
}

void QuitarBlancosFinales(std::string& texto) {
  const auto fin = texto.find_last_not_of(' ');
  // A text of blanks alone has no last non-blank, so it is erased from 0 and ends up empty.
  texto.erase(fin == std::string::npos ? 0 : fin + 1);
}

bool CoincidenciaDeAcentos(std::string_view palabra, std::string_view consulta) {
  const std::size_t comun = palabra.size() < consulta.size() ? palabra.size() : consulta.size();
  for (std::size_t i = 0; i < comun; ++i) {
    char p = SpanishUpCase(palabra[i]);
    char q = SpanishUpCase(consulta[i]);
    // The query letter alone decides: "a" strips both sides and so meets "á", while "á" keeps the
    // accents and rejects "a".
    if (IgnoraAcento(consulta[i])) {
      p = RemoveAccentChar(p);
      q = RemoveAccentChar(q);
    }
    if (CompareDictionaryChar(p, q, true) != 0) return false;
  }
  return true;
}

bool TerminaCon(std::string_view texto, std::string_view sufijo) {
  if (texto.size() < sufijo.size()) return false;
  return CompareDictionaryText(texto.substr(texto.size() - sufijo.size()), sufijo, false) == 0;
}

bool ContieneTexto(std::string_view texto, std::string_view parte) {
  // An empty `parte` is found at 0, so it occurs in every text.
  return SpanishLowerCaseText(texto).find(SpanishLowerCaseText(parte)) != std::string::npos;
}

void MinusculasEspanolas(char* texto) {
  if (texto == nullptr) return;
  for (; *texto != '\0'; ++texto) *texto = SpanishLowerCase(*texto);
}

}  // namespace parlino
