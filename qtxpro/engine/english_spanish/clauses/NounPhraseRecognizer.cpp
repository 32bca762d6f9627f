/*
 * Decides whether an English noun phrase can be read from a given word and reports the position of
 * its last word. A scan walks rightwards over articles, determiners, adjectives and separators
 * until a noun can serve as head, carrying the required number and the last modifier and separator
 * seen. A found head may then be extended over a following noun, and a final check can still
 * refuse it. The category tests leave the matching sense in the shared field AcepcionEncontrada,
 * so code that needs a sense must read it before the next test runs.
 */
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

// Adjectives and adverbs joined by commas and "and" before position a, with a
// comma between two adjectives among them.
bool HaySerieDeAdjetivosConComa(const TLector& l, int32_t a, int32_t inicio) {
  // The walk stops at inicio + 2, so with inicio 0 a comma at 2 does not count, while one at 3
  // after an adjective does.
  int32_t p = a;
  while (p > inicio + 2 && (l.Es(p, 'A') || l.Es(p, 'C') || l.Es(p, 'B', 1))) --p;
  return p > inicio + 2 && l.Es(p, ',') && l.Es(p - 1, 'A');
}

// The number a determiner gives its noun (0 none).
uint8_t ObtenerNumeroDeDeterminante(TRegGlobalIng* e, int32_t p, int32_t s) {
  switch (ObtenerSubcategoriaAcepcion(e, p, s)) {
    case 8:
      // The words "one" and "1" ask for a singular noun (1); other texts of this subcategory ask
      // for a plural (2).
      return EsTextoInglesAcepcion(e, p, s, "one") || EsTextoInglesAcepcion(e, p, s, "1") ? 1 : 2;
    case 5: {
      uint8_t n = ObtenerNumeroInglesAcepcion(e, p, s);
      // 255 means the sense has no number to read, and it becomes 0 so that the noun is left
      // unconstrained.
      return n == 255 ? 0 : n;
    }
    case 2: {
      uint8_t n = ObtenerNumeroAcepcion(e, p, s);
      return n == 255 ? 0 : n;
    }
    default:
      return 0;
  }
}

// English lets "few", "many", "little" and "other" follow a determiner ("these
// few letters", "his many friends", "those other books"); read as a second
// determiner the phrase was refused and the determiner taken as a pronoun.
bool EsCuantificadorTrasDeterminante(TRegGlobalIng* e, int32_t p, int32_t s) {
  return EsTextoInglesAcepcion(e, p, s, "few") || EsTextoInglesAcepcion(e, p, s, "many") ||
         EsTextoInglesAcepcion(e, p, s, "little") || EsTextoInglesAcepcion(e, p, s, "other");
}

bool CoincideNumero(TRegGlobalIng* e, int32_t p, int32_t s, uint8_t n) {
  return CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e, p, s), n);
}

// The sense's own number is set and differs from n.
bool NumeroPropioDistinto(TRegGlobalIng* e, int32_t p, int32_t s, uint8_t n) {
  const uint8_t propio = ObtenerNumeroAcepcion(e, p, s);
  // An unset number (0 or 255) never counts as a clash.
  return propio != 0 && propio != 255 && !CoincidenValoresOAmbos(propio, n);
}

// A gerund at P that the phrase must not take: a series of gerunds, or one that
// the clause verb governs as a verb.
bool RechazaGerundio(const TLector& l, int32_t p, uint8_t d) {
  TRegGlobalIng* e = l.e;
  if (!l.Es(p, 'M')) return false;
  // True when no article or determiner stands right before the gerund, nor, with a determiner
  // already seen, an article plus adjective. Otherwise the gerund sits inside a phrase and is not
  // refused.
  const bool abre = !l.Es(p - 1, 'I') && !l.EnRango(p - 1, 'A', 2, 9) &&
                    (d == 0 || !l.Es(p - 2, 'I') || !l.Es(p - 1, 'A'));
  // A conjunction or comma after the gerund may start a series. The comma in noun + "of" + gerund
  // is exempt, since there the gerund hangs from the noun.
  if (abre &&
      (l.Es(p + 1, 'B', 1) ||
       (l.Es(p + 1, ',') &&
        (p < 2 || !l.Es(p - 1, 'G') || !l.Texto(p - 1, "of") || !l.Es(p - 2, 'H'))))) {
    char letras[8] = {};
    uint8_t acepciones[8] = {};
    if (ReconocerAdverbiosAntesDeVerbo(l.c, e, p + 1, 6, letras, acepciones)) return true;
  }
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || !abre) return false;
  int32_t fin = 0;
  if (v < p - 1 && l.Es(p - 1, 'B', 2) && (l.Es(p, 'H') || l.Es(p, 'A')) &&
      l.Frase(p + 1, p + 1, fin, 0, 0))
    return false;
  // A following phrase that ends in a plural noun of subcategory above 3 lets the gerund stand as
  // its modifier. The test on fin comes last so that AcepcionEncontrada belongs to that noun.
  if (l.Frase(p + 1, p + 1, fin, 0, 0) && l.Es(fin, 'H') &&
      ObtenerNumeroAcepcion(e, fin, e->AcepcionEncontrada) == 2) {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, fin, e->AcepcionEncontrada);
    if (sub != 255 && sub > 3) return false;
  }
  if (p >= 1 && p == e->PalabraActual && e->LetrasAsignadas[p - 1] == 'G') return false;
  if (p == v + 1 && l.EnRango(v, 'K', 0, 7) &&
      ObtenerComplementoAcepcion(e, v, e->AcepcionEncontrada) != 3)
    return false;
  // With a clause verb and nothing before the gerund to make it nominal, refusal is the default;
  // the cases above are the exceptions.
  return true;
}

}  // namespace

// The phrase begins at inicio but scanning starts at posicion, so a caller can resume after words
// it has already accepted. A nonzero determinerFlag says a determiner is already behind, and
// numero is the number the noun must have, 0 for none.
bool ReconocerFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t inicio,
                           int32_t posicion, int32_t& fin, uint8_t determinerFlag,
                           uint8_t numero) {
  fin = 0;
  if (estado == nullptr) return false;
  const TLector l{contexto, estado};
  TRegGlobalIng* e = estado;
  const int32_t s0 = inicio;
  const int32_t p0 = posicion;
  uint8_t d = determinerFlag;
  uint8_t n = numero;
  // m is the last modifier or determiner and j the last separator. m + 1 == j with p == j + 1
  // means the current word directly follows a modifier and one separator.
  int32_t m = -1;
  int32_t j = -1;
  bool encontrado = false;
  if (RechazaGerundio(l, p0, d)) return false;

  const int32_t v = e->VerboDeClausula;
  int32_t p = p0;
  for (;;) {
    // Split expressions.
    if ((d != 0 || p == m + 1) && v >= 0 && p >= e->PalabraActual &&
        PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, v, 'K') &&
        (p == e->PalabraActual || !l.Es(p - 1, 'H') || !l.Es(p, 'M')) &&
        AdmiteExpresionSeparada(contexto, e, p, true))
      ExpandirExpresionEnPosicion(contexto, e, p);

    // "such a ..."
    if (d == 0 && l.Es(p, 'C') && l.Texto(p, "such") && l.Es(p + 1, 'I')) {
      int32_t f = 0;
      // The phrase is tested afresh after the article: for "such a big house" with "such" at 0,
      // the test starts at 2 and gives 3.
      if (l.Frase(p + 2, p + 2, f, 0, 0)) {
        fin = f;
        return true;
      }
    }

    // The head noun.
    bool aCompuestos = false;
    if (l.Es(p, 'H') && !l.Texto(p, "'s")) {
      // A noun right after "adjective and" is doubtful as a head unless another noun follows. In
      // "large and steel bridges" m is 0, j is 1 and p is 2, and "bridges" at 3 lets the phrase go
      // on.
      const bool trasSerie = m + 1 == j && p == j + 1 && !HaySerieDeAdjetivosConComa(l, m, s0);
      if (trasSerie &&
          (!l.Es(p + 1, 'H') ||
           (v >= 0 && l.Es(m, 'C') && PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, p, 'K'))))
        aCompuestos = true;
      if (!aCompuestos) {
        // Repeated for its side effect: the tests above may have moved AcepcionEncontrada away
        // from the noun sense.
        l.Es(p, 'H');
        const int32_t hallada = e->AcepcionEncontrada;
        int32_t s = 0;
        bool numeroVale = n == 0 || ObtenerNumeroConcordanciaAcepcion(e, p, hallada) == 0;
        // When the first noun sense disagrees with n, another noun sense of that number is tried,
        // and after that the mark that frees the first sense from number agreement.
        if (!numeroVale && BuscarAcepcionSustantivoPorNumero(e, p, n, s)) {
          e->AcepcionEncontrada = s;
          numeroVale = CoincideNumero(e, p, s, n);
        }
        if (!numeroVale) numeroVale = ObtenerMarcaNumeroLibreAcepcion(e, p, hallada) > 0;
        if (numeroVale) {
          const int32_t aceptada = e->AcepcionEncontrada;
          // A noun that can also be an adverb needs further evidence to be the head, such as extra
          // words in its sense, a following "'s", or an article or adjective before it.
          const bool nucleo =
              ObtenerPalabrasExtraAcepcion(e, p, aceptada) > 0 || l.EnRango(p, 'H', 4, 5) ||
              l.PrimerTexto(p + 1, "'s") || !l.Es(p, 'C') ||
              ((l.Es(p - 1, 'I') || l.Es(p - 1, 'A')) && (d != 0 || s0 < p)) ||
              PuedeSerAdverbioConTexto(contexto, e, p, "way") ||
              PuedeSerAdverbioConTexto(contexto, e, p, "cold") ||
              PuedeSerCategoriaConSubcategoriaMayor(contexto, e, p, 'F', 1);
          if (nucleo) {
            encontrado = true;
            int32_t nucleoFin = p;
            int32_t f = 0;
            // A possessor gives way to the thing possessed: in "the man 's car" the head "man" at
            // 1 yields fin 3. If no phrase follows the "'s", the possessor itself can close the
            // phrase.
            if (l.PrimerTexto(p + 1, "'s") && l.Frase(p + 2, p + 2, f, 1, n))
              nucleoFin = f;
            else if (m + 1 == j && p == j + 1 && l.Es(p + 1, 'H'))
              nucleoFin = p + 1;
            fin = nucleoFin;
            break;
          }
        }
      }
    }

    // Plural compounds.
    if (d != 0 && n == 2 && l.Es(p, 'H') && !l.Texto(p, "'s")) {
      bool hallado = false;
      for (int32_t k = p + 1; k <= p + 3 && l.Es(k, 'H') && !l.Texto(k, "'s"); ++k) {
        int32_t s = 0;
        if (BuscarAcepcionSustantivoPorNumero(e, k, 2, s) && CoincideNumero(e, k, s, 2)) {
          encontrado = hallado = true;
          fin = k;
          break;
        }
      }
      if (hallado) break;
    }

    // Adverbs of degree.
    if ((PuedeSerCategoriaConSubclase(contexto, e, p, 'C', 1) || l.Es(p, 'C', 8)) &&
        !l.Es(p, 'G')) {
      if ((l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1)) && l.Es(p + 2, 'C')) {
        p += 2;
        continue;
      }
      if (l.Es(p + 1, 'A', 1) || l.Es(p + 1, 'A', 6) ||
          PuedeSerCategoriaConSubcategoriaMayor(contexto, e, p + 1, 'A', 9)) {
        int32_t f = 0;
        // The search resumes after adverb and adjective with the determiner flag set, so a bare
        // noun there can complete the phrase. Success returns at once, skipping the extension and
        // the participle check below.
        if (l.Frase(s0, p + 2, f, 1, n)) {
          fin = f;
          return true;
        }
      }
    }
    if (n != 0) {
      int32_t s = 0;
      if (BuscarAcepcionSustantivoPorNumero(e, p, n, s) &&
          !EsTextoInglesAcepcion(e, p, s, "'s") && (m + 1 != j || p != j + 1 || l.Es(p + 1, 'H')) &&
          NumeroPropioDistinto(e, p, s, n)) {
        // A percentage closes the phrase despite the number clash; another clashing noun is
        // stepped over as a modifier of what follows.
        if (EsTextoInglesAcepcion(e, p, s, "percent") || EsTextoInglesAcepcion(e, p, s, "%")) {
          encontrado = true;
          fin = p;
        } else {
          ++p;
          continue;
        }
      }
    }

    // Determiners and modifiers.
    if (d == 0 && p == s0 && l.Es(p, 'I')) {
      // Only "a" and "an" fix the singular; other articles leave n as it came.
      if (n == 0 && (l.Texto(p, "a") || l.Texto(p, "an"))) n = 1;
      ++p;
      continue;
    }
    if (l.Es(p, 'A')) {
      int32_t sentido = e->AcepcionEncontrada;
      int32_t sub = ObtenerSubcategoriaAcepcion(e, p, sentido);
      if (sub != 1 && sub != 6 && sub < 8) {
        // A determiner of these subcategories must open the phrase. The listed comparatives and
        // quantifiers may follow an earlier determiner only when they stand at s0 itself, with the
        // flag passed in by the caller.
        const bool tarde =
            p > s0 || (d != 0 && !EsTextoInglesAcepcion(e, p, sentido, "more") &&
                       !EsTextoInglesAcepcion(e, p, sentido, "less") &&
                       !EsTextoInglesAcepcion(e, p, sentido, "fewer") &&
                       !EsCuantificadorTrasDeterminante(e, p, sentido));
        if (tarde && !(p > 0 && PuedeSerCategoriaConTipo(contexto, e, p - 1, 'A', 14))) return false;
      }
      if (sub > 1 && sub < 8) {
        int32_t x = 0;
        if (EsTextoInglesAcepcion(e, p, sentido, "that") &&
            ReconocerFraseAdjetival(contexto, e, n, p + 1, x, false) && l.Es(x + 1, 'A') &&
            l.Texto(x + 1, "that"))
          return false;
        // Joined determiners count as one: in "this and that" p goes from 0 to 2 and the sense of
        // the last one decides the number.
        while (l.Es(p + 1, 'B', 1) && l.EnRango(p + 2, 'A', 2, 7)) {
          p += 2;
          sentido = e->AcepcionEncontrada;
        }
        // The failed test that ends the loop may have changed the shared sense, so the
        // determiner's own is put back.
        e->AcepcionEncontrada = sentido;
        sub = ObtenerSubcategoriaAcepcion(e, p, sentido);
        d = 1;
      }
      if (n == 0 && (sub == 5 || sub == 2 || sub == 8)) {
        // The hyphenated word and its noun are passed together without setting n, so its number is
        // not demanded of the noun at p + 2.
        if (l.Es(p + 1, 'H') && EsPalabraConGuion(e, p)) {
          m = p;
          p += 2;
          continue;
        }
        n = ObtenerNumeroDeDeterminante(e, p, sentido);
      }
      m = p;
      ++p;
      continue;
    }
    if (l.Es(p, 'H', 5) && l.Es(p + 1, 'H')) {
      m = p;
      ++p;
      continue;
    }
    bool separador = l.Es(p, 'B', 1);
    if (!separador && l.Es(p, ',')) {
      uint8_t igual = 0;
      // A comma before a conjunction ends the phrase unless an adjective follows that has no
      // preferred noun reading and no 'F' reading.
      const bool cierra =
          l.Es(p + 1, 'B', 1) &&
          (!(l.Es(p + 2, 'A', 1) || l.Es(p + 2, 'A', 11)) ||
           (l.Es(p + 2, 'H') && !CompararRangoAdjetivoNombre(contexto, e, p + 2, igual) &&
            igual == 0) ||
           l.Es(p + 2, 'F'));
      separador = !cierra;
    }
    if (!separador || p <= s0) break;
    // When scanning starts on the conjunction, the word before it was accepted by the caller and
    // must count as the modifier, or the m + 1 == j tests would fail.
    if (p == p0 && d != 0 && l.Es(p, 'B', 1)) m = p0 - 1;
    j = p;
    if (l.Es(p + 1, 'B', 1)) {
      // Taking the second separator breaks m + 1 == j: with m 1, comma 2 and "and" 3, j is 3, so a
      // noun at 4 is not held back as doubtful.
      j = p + 1;
      p += 2;
      continue;
    }
    ++p;
  }

  // Extension over a following noun.
  while (encontrado && l.Es(fin, 'A') && !l.EnRango(fin, 'H', 4, 5)) {
    if (l.Es(fin + 1, ',')) {
      char letras[8] = {};
      uint8_t acepciones[8] = {};
      if (ReconocerAdverbiosAntesDeVerbo(contexto, e, fin + 1, 6, letras, acepciones)) {
        // The letters may fill the array without a terminator, hence the bounded length. They are
        // counted from the comma: with fin 3 and largo 2 the gerund is sought at 6 and its
        // complement from 7.
        const auto largo = static_cast<int32_t>(strnlen(letras, sizeof letras));
        uint8_t partida = 0;
        int32_t cabezaLista = -1;
        int32_t cabeza = -1;
        if (PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, fin + 1 + largo, 'M') &&
            BuscarComplemento(contexto, e, partida, cabezaLista, cabeza, false, false, false,
                              fin + 2 + largo, false))
          break;
      }
    }
    int32_t f = 0;
    char patron[8] = {};
    uint8_t acepciones[8] = {};
    int32_t posterior = 0;
    if (!l.Frase(s0, fin + 1, f, 1, n) ||
        ReconocerSustantivoYVerbo(contexto, e, fin - 1, 0, 6, patron, acepciones, posterior))
      break;
    fin = f;
  }

  // A proper noun after the participle of a verb that takes a that-clause is
  // that verb's object, not the head of this phrase.
  if (encontrado && s0 < fin && l.Es(fin, 'H', 5) &&
      PuedeSerCategoriaConTiempoComparado(contexto, e, fin - 1, 'A', 20, 0) &&
      l.Es(fin - 1, 'K') && EsVerboConOracionQue(e, fin - 1, e->AcepcionEncontrada))
    return false;
  // Callers must go by the result, not by fin: the refusal just above leaves fin set.
  return encontrado;
}

}  // namespace parlino
