/*
 * Number and gender are tested one word at a time against a requirement that starts partly or
 * wholly open and is filled in by the readings met. The look-ahead walks the words from left to
 * right, takes those that agree, calls itself to try what follows an adverb or adjective, and
 * leaves the noun to the parser's services. Readings pass between steps through the state's
 * selected reading, so each agreement check must directly follow the category test that chose it.
 */
#include "qtxpro/engine/spanish_english/parser/Agreement.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr uint8_t kSingular = 1;
constexpr uint8_t kPlural = 2;
constexpr uint8_t kMasculino = 1;
constexpr uint8_t kFemenino = 2;

// Outside adjectives an unmarked form fails a set requirement. An adjective with a feature passes
// only if unmarked or equal.
bool CumpleNumero(uint8_t requerido, uint8_t forma, char letra, uint8_t rasgo, int32_t entrada) {
  if (requerido == 0 || forma == requerido) return true;
  if (letra != 'A') return false;
  if (rasgo != 0) return forma == 0;
  // A featureless adjective fails only as a plural form under a singular requirement, unless its
  // entry number is 2; a singular form under a plural requirement passes.
  return !(requerido == kSingular && forma == kPlural && entrada != 2);
}

bool CumpleGenero(uint8_t requerido, uint8_t numero, uint8_t forma, char letra, uint8_t rasgo,
                  int32_t entrada) {
  if (requerido == 0) return true;
  if (letra == 'H') {
    if (rasgo == 3) return true;
    if (rasgo == 5 && forma != requerido) {
      // The crossing depends on the form's own number: required masculine (1) with a feminine form
      // (2) agrees in the singular but not in the plural.
      return (requerido == kFemenino && forma == kMasculino && numero == kPlural) ||
             (requerido == kMasculino && forma == kFemenino && numero == kSingular);
    }
    return forma == requerido;
  }
  if (forma == requerido || (letra == 'A' && forma == 0)) return true;
  if (rasgo != 0) return false;
  // With entry number 0, a masculine form passes under a feminine requirement, but not the
  // reverse.
  return !(entrada == 0 && requerido == kMasculino && forma == kFemenino);
}

// The requirement completed from the selected reading, and whether that reading agrees.
bool TomaConcordante(TRegGlobalEsp* e, int32_t p, char letra, uint8_t& numero, uint8_t& genero,
                     bool conEntrada) {
  // The requirement is filled in before the test, even if the answer is no, so callers that may
  // back out pass copies.
  const uint8_t r = e->LecturaSeleccionada;
  const uint8_t n = ObtenerNumeroDeFormaDeLectura(e, p, r);
  const uint8_t g = ObtenerGeneroDeFormaDeLectura(e, p, r);
  CompletarNumeroYGenero(numero, genero, n, g);
  return CumpleConcordancia(numero, genero, n, g, letra,
                            conEntrada ? ObtenerRasgoDeSubcategoriaDeLectura(e, p, r) : 0,
                            conEntrada ? ObtenerNumeroDeLectura(e, p, r) : 0);
}

}  // namespace

bool CumpleConcordancia(uint8_t numeroRequerido, uint8_t generoRequerido, uint8_t numeroDeForma,
                        uint8_t generoDeForma, char letra, uint8_t rasgo, int32_t numeroDeEntrada) {
  return CumpleNumero(numeroRequerido, numeroDeForma, letra, rasgo, numeroDeEntrada) &&
         CumpleGenero(generoRequerido, numeroDeForma, generoDeForma, letra, rasgo, numeroDeEntrada);
}

bool SigueSustantivoConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                bool soloAdjetivos, uint8_t numero, uint8_t genero) {
  bool trasEnlace = false;
  int32_t articulo = -1;
  for (;;) {
    bool tomada = false;
    if (!soloAdjetivos) {
      if (PalabraPuedeSerCategoria(contexto, e, p, 'I', 0)) {
        if (!TomaConcordante(e, p, 'I', numero, genero, false)) return false;
        if (articulo < 0) articulo = p;
        ++p;
        tomada = true;
      }
      if (PuedeSerAdjetivoDeterminativo(contexto, e, p)) {
        if (articulo >= 0) InformarErrorInterno(p, "no puede venir un art. + adj-art");
        if (!TomaConcordante(e, p, 'A', numero, genero, true)) return false;
        ++p;
        tomada = true;
      }
      if (PuedeSerAdjetivoCalificativoConSer(contexto, e, p)) {
        if (!TomaConcordante(e, p, 'A', numero, genero, true)) return false;
        ++p;
        tomada = true;
      }
    }
    while (PuedeSerAdverbioDeGrado(contexto, e, p)) {
      // The look-ahead past the adjective keeps what the adjective fixed.
      uint8_t n = numero;
      uint8_t g = genero;
      if (!PuedeSerAdverbioDeGrado(contexto, e, p + 1) &&
          (!PuedeSerAdjetivoCalificativo(contexto, e, p + 1) ||
           !TomaConcordante(e, p + 1, 'A', n, g, true))) {
        break;
      }
      // Only the adverb is passed here: with it at 3 and an adjective at 4, the trial starts at 5,
      // then the adjective step takes 4.
      if (!SigueSustantivoConcordante(contexto, e, p + 2, true, n, g)) break;
      ++p;
      tomada = true;
    }
    if (PuedeSerAdjetivoCalificativo(contexto, e, p)) {
      uint8_t n = numero;
      uint8_t g = genero;
      // An adjective whose continuation fails is not taken, so the same word can still be tested
      // as the noun.
      if (TomaConcordante(e, p, 'A', n, g, true) &&
          SigueSustantivoConcordante(contexto, e, p + 1, true, n, g)) {
        numero = n;
        genero = g;
        ++p;
        tomada = true;
      }
    }
    if (tomada) trasEnlace = false;
    // A conjunction or comma must be followed by another accepted modifier; a noun directly after
    // it fails.
    if (trasEnlace) return false;
    if (PalabraPuedeSerCategoria(contexto, e, p, 'B', 1) || PalabraPuedeSerCategoria(contexto, e, p, ',', 0)) {
      trasEnlace = true;
      ++p;
      continue;
    }
    // In a trial after an adjective, a noun reading that is really an article or determiner ends
    // the search.
    if (soloAdjetivos && PalabraPuedeSerCategoria(contexto, e, p, 'H', 0) &&
        EsArticuloODeterminante(contexto, e, p, e->LecturaSeleccionada)) {
      return false;
    }
    return ServiciosDe(e).HaySustantivoConcordante(contexto, e, p, numero, genero);
  }
}

}  // namespace parlino
