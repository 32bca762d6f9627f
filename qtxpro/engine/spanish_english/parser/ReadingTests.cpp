/*
 * Answers questions about the forms, category, subcategory and usage level of a word's readings.
 * Tests of one reading go through Prueba, which turns a missing reading into false, and searches
 * over a word's readings go through PrimeraQue, which returns the lowest matching index. Nothing
 * here changes the sentence state.
 */
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"

#include <cstring>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {
namespace {

template <typename F>
bool Prueba(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura, F&& f) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && f(*l);
}

// Without a reading list the loop never starts and the answer is -1, the same as when no reading
// matches.
template <typename F>
int32_t PrimeraQue(const TRegGlobalEsp* estado, int32_t palabra, F&& f) {
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && f(*l)) return r;
  }
  return -1;
}

bool DeLetra(const TLecturaEsp& l, char letra) {
  // The category is stored as an offset from 'A', so a value of 9 stands for 'J'. Letter 0 accepts
  // every category.
  return letra == 0 || l.ParteDeOracion + 'A' == letra;
}

}  // namespace

bool LecturaTieneFormaInglesa(const TRegGlobalEsp* e, int32_t p, uint8_t r, const char* literal) {
  return Prueba(e, p, r, [&](const TLecturaEsp& l) {
    return l.FormaInglesa.CompareTextAnyApostrophe(literal) == 0;
  });
}

bool FormaInglesaContienePalabra(const TRegGlobalEsp* e, int32_t p, uint8_t r,
                                 const char* literal) {
  if (literal == nullptr || *literal == '\0') return false;
  return Prueba(e, p, r, [&](const TLecturaEsp& l) {
    const std::string forma = TextoDe(l.FormaInglesa);
    const std::size_t n = std::strlen(literal);
    // A form equal to the literal is refused here too, because the test asks for the word inside a
    // longer form.
    if (forma.size() <= n) return false;
    if (CompararInicioConApostrofos(forma.c_str(), literal, static_cast<int32_t>(n)) == 0 &&
        forma[n] == ' ') {
      return true;
    }
    // The search starts at 1 because the start of the form was tested above and k - 1 must be a
    // valid index. In "go out of" the literal "out" is found at 3 and ends at 6, with a space on
    // both sides.
    for (std::size_t k = forma.find(literal, 1); k != std::string::npos;
         k = forma.find(literal, k + 1)) {
      const std::size_t fin = k + n;
      if (forma[k - 1] == ' ' && (fin == forma.size() || forma[fin] == ' ')) return true;
    }
    return false;
  });
}

bool FormaEspanolaTerminaEnDe(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  // The space is part of the literal, hence the length 3; a word such as "sede" does not count.
  return TerminaFormaEspanolaDeLecturaEn(e, p, r, 3, " de");
}

bool FormaEspanolaTerminaEnSe(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Prueba(e, p, r, [](const TLecturaEsp& l) {
    const char* s = TextoDe(l.FormaEspanola);
    const std::size_t n = std::strlen(s);
    // The length test keeps the bare word "se" out. For "irse", n is 4 and the comparison starts
    // at offset 2.
    return std::strchr(s, ' ') == nullptr && n > 2 && CompararConApostrofos(s + n - 2, "se") == 0;
  });
}

bool EsSubcategoriaDeLecturaMenorQue8(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Prueba(e, p, r, [](const TLecturaEsp& l) { return l.Subcategoria < 8; });
}

bool EsSubcategoriaDeLecturaMayorQue7O5(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  // Subcategory 5 passes both this test and the one above, so the two are not opposites.
  return Prueba(e, p, r,
                [](const TLecturaEsp& l) { return l.Subcategoria > 7 || l.Subcategoria == 5; });
}

uint8_t ObtenerNivelDeLecturaONormal(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l == nullptr ? 2 : l->Nivel;
}

int32_t ContarLecturasDePalabra(const TRegGlobalEsp* e, int32_t p) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  return lecturas == nullptr ? 0 : lecturas->Count;
}

int32_t BuscarLecturaPorFormaEspanola(const TRegGlobalEsp* e, int32_t p, const char* texto,
                                      char letra) {
  // A null text is searched as the empty text.
  const std::string buscado = texto == nullptr ? "" : texto;
  return PrimeraQue(e, p, [&](const TLecturaEsp& l) {
    return DeLetra(l, letra) && CompareDictionaryText(TextoDe(l.FormaEspanola), buscado, false) == 0;
  });
}

uint8_t ObtenerLecturaPorFormaInglesa(const TRegGlobalEsp* e, int32_t p, const char* texto,
                                      char letra) {
  if (e == nullptr || p < 0 || p >= ContarPalabrasDeTabla(e)) return 255;
  uint8_t resultado = 255;
  // A decided word starts from its chosen reading, an undecided one from 255.
  if (!EsPalabraIndecisa(e, p, letra)) resultado = e->LecturaElegida[p];
  const char elegida = e->LetraElegida[p];
  // The search runs only while the chosen letter is 'X', or when the letter asked for was chosen
  // with reading 250. In other cases the first result is final, even if another reading has the
  // English form.
  if (elegida != 'X' && !(elegida == letra && e->LecturaElegida[p] == 250)) return resultado;
  const std::string buscado = texto == nullptr ? "" : texto;
  const int32_t hallada = PrimeraQue(e, p, [&](const TLecturaEsp& l) {
    return DeLetra(l, letra) && CompareDictionaryText(TextoDe(l.FormaInglesa), buscado, false) == 0;
  });
  // When the search finds nothing, the value from the first step stands.
  return hallada == -1 ? resultado : static_cast<uint8_t>(hallada);
}

}  // namespace parlino
