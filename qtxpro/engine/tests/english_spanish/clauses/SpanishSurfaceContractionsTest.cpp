/*
 * Runs a table of neighbouring text pieces through the Spanish seam correction, which edits both
 * pieces in place, and compares each piece and the returned flag with the expected row. Two
 * switches vary along with the texts: formal address, and whether a translation is being made.
 */
#include "qtxpro/engine/english_spanish/clauses/SpanishSurfaceContractions.h"

#include <gtest/gtest.h>

namespace parlino {
namespace {

// The flag is not a plain "text was edited" result: "vino y" before "hijos" becomes "vino e" and
// still expects false. That is why both final texts are compared as well.
struct Caso {
  const char* izquierdo;
  const char* derecho;
  bool formal;
  bool traduciendo;
  const char* izquierdoFinal;
  const char* derechoFinal;
  bool cambio;
};

// Accented letters are single bytes, and a literal is split after one when the next letter is also
// a hex digit, or the escape would swallow it. Near misses sit beside the rules: "y" changes
// before "hijos" but not before "hielo", and a leading space in " el" prevents the join with "a".
TEST(SpanishSurfaceContractions, SeamRules) {
  const Caso casos[] = {
      {"a", "el perro", false, true, "al", "perro", true},
      {"de", "El", false, true, "del", "", true},
      {"A", "el", false, true, "Al", "", true},
      {"de", "\xe9l", false, true, "de", "\xe9l", false},
      {"vino y", "hijos", false, true, "vino e", "hijos", false},
      {"Y", "Isabel", false, true, "e", "Isabel", false},
      {"vino y", "hielo", false, true, "vino y", "hielo", false},
      {"vino y", "\xed" "dolos", false, true, "vino y", "\xed" "dolos", false},
      {"uno o", "otro", false, true, "uno u", "otro", false},
      {"uno o", "hombre", false, true, "uno u", "hombre", false},
      {"para", "para ella", false, true, "para", "ella", true},
      {"de", "de la casa", false, true, "de", "la casa", true},
      {"y", "y luego", false, true, "y", "y luego", false},
      {"con", "con usted", false, true, "contigo", "", true},
      {"con", "con usted", true, true, "con", "usted", true},
      {"con", "m\xed", true, true, "conmigo", "", true},
      {"con", "ti", false, true, "contigo", "", true},
      {"con", "ti", true, true, "con", "ti", false},
      {"con", "s\xed", false, true, "con", "s\xed", false},
      {"ir con", "conmigo", false, true, "ir ", "conmigo", true},
      {"ir con", "contigo", true, true, "ir con", "usted", true},
      {"hablar", "contigo", true, true, "hablar", "con usted", true},
      {"hablar", "contigo mismo", true, true, "hablar", "contigo mismo", false},
      {"hablar", "con usted ma\xf1" "ana", false, true, "hablar", "contigo ma\xf1" "ana", true},
      {"hablar", "con ustedes", false, true, "hablar", "con ustedes", false},
      {"junto a el lado", "izquierdo", false, true, "junto al lado", "izquierdo", false},
      {"cerca de el", "r\xedo", false, true, "cerca del", "r\xedo", false},
      {"para el mundo a el", "x", false, true, "para el mundo a el", "x", false},
      {"A el", "x", false, true, "A el", "x", false},
      {"casa  ", "grande", false, true, "casa", "grande", false},
      {"a", " el", false, true, "a", " el", false},
      {"", "el", false, true, "", "el", false},
      {"a", "", false, true, "a", "", false},
      {"to", "to go", false, false, "to", "go", true},
      {"to ", "to", false, false, "to ", "", true},
      {"a", "el", false, false, "a", "el", false},
  };
  for (const Caso& c : casos) {
    // Each row needs fresh pieces because the call overwrites them.
    TTira izquierdo(1, 1);
    TTira derecho(1, 1);
    izquierdo.AssignPChar(c.izquierdo);
    derecho.AssignPChar(c.derecho);
    const bool cambio = CorregirContraccionesEspanolas(c.formal ? 1 : 0, izquierdo, derecho,
                                                       c.traduciendo ? 1 : 0);
    // Built from the table's inputs, as the pieces have already been edited. The label omits the
    // switches, so both "con | ti" rows print alike.
    const std::string caso = std::string(c.izquierdo) + " | " + c.derecho;
    EXPECT_STREQ(izquierdo.Data, c.izquierdoFinal) << caso;
    EXPECT_STREQ(derecho.Data, c.derechoFinal) << caso;
    EXPECT_EQ(cambio, c.cambio) << caso;
  }
}

}  // namespace
}  // namespace parlino
