/*
 * These tests recognise English clauses in which an auxiliary stands before its subject after a
 * fronted adverb, negation or phrase such as "at no time", and one step commits that opening. The
 * tests read the words through a TLector and share the sentence state: a successful category test
 * leaves its sense in AcepcionEncontrada, and the auxiliary lookup, the commits and the pattern
 * score read it straight afterwards. ColocarAdverbioDeFrecuencia does all its probing first and
 * only then commits words, which moves PalabraActual. The remaining functions measure adverb runs,
 * look for nouns, score category patterns and translate "either" and "neither".
 */
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Classes 1 and 2 have verb tests of their own in HayVerboTrasAuxiliar; classes 3 to 12 share a
// third one.
constexpr int32_t kClaseHave = 1;
constexpr int32_t kClaseBe = 2;
constexpr int32_t kTipoAbstracto = 2;

const char* const kAdverbiosDeFrecuencia[] = {"never", "seldom", "no more", "always",
                                               "very seldom"};
const char* const kNegacionesFrontales[] = {"nor", "neither", "seldom", "very seldom"};

template <std::size_t N>
bool TextoEntre(const TLector& l, int32_t p, const char* const (&textos)[N]) {
  for (const char* t : textos) {
    if (l.Texto(p, t)) return true;
  }
  return false;
}

// The auxiliary class of the verb reading at p; 0 when p cannot be an auxiliary.
int32_t ClaseAuxiliar(const TLector& l, int32_t p) {
  if (!l.Es(p, 'K')) return 0;
  // The sense comes from the Es test just above, so no other category test may be put between the
  // two.
  const int32_t clase =
      ObtenerClaseAuxiliar(l.e, p, static_cast<uint8_t>(l.e->AcepcionEncontrada));
  return clase > 0 ? clase : 0;
}

// C with a sense that spans further words.
bool AdverbioDeVariasPalabras(const TLector& l, int32_t p) {
  if (!l.Es(p, 'C')) return false;
  const int32_t n = ContarAcepciones(l.e, p);
  for (int32_t j = 0; j < n; ++j) {
    const TAcepcion* a = AcepcionDePalabra(l.e, p, j);
    // Category 2 is the letter 'C', counting from 'A' as 0. The senses are walked one by one
    // because Es tells only that some adverb reading exists, not whether it covers further words.
    if (a != nullptr && a->Registro().Categoria == 2 && a->Registro().PalabrasExtra > 0) return true;
  }
  return false;
}

bool DosAdverbios(const TLector& l, int32_t c) {
  return l.Es(c, 'C') && (l.EnRango(c + 1, 'C', 1, 2) || AdverbioDeVariasPalabras(l, c + 1));
}

// "at no time": a preposition, "no" and an abstract noun phrase; e is its last word.
bool NingunMomento(const TLector& l, int32_t w, int32_t& e) {
  if (!l.Es(w, 'G') || !l.Es(w + 1, 'A') || !l.Texto(w + 1, "no")) return false;
  // For "at no time" with w = 3, the phrase is looked for from 5 and e becomes 5. When an earlier
  // test fails, e keeps the caller's value.
  if (!l.Frase(w + 2, e, 1, 0)) return false;
  return ObtenerTipoSemanticoDePalabra(l.c, l.e, e) == kTipoAbstracto;
}

bool EsExpresionPreposicionalNegativa(const TLector& l, int32_t w) {
  if (!UnirExpresionDePalabraAbierta(l.c, l.e, w)) return false;
  int32_t e = -1;
  // The answer is held in a variable so that SepararExpresionDePalabra runs whether or not the
  // phrase matched; returning directly would leave the state changed by the first call.
  const bool negativa = NingunMomento(l, w, e);
  SepararExpresionDePalabra(l.c, l.e, w, 0);
  return negativa;
}

// Commits the current word with the sense last found, so an Es test for the same word and letter
// must come right before it. False means the commit was refused, and callers then stop at once.
bool Confirmar(TArchivosDiccionario* c, TRegGlobalIng* e, char letra) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = e->AcepcionEncontrada;
  return ConfirmarPalabraYAvanzar(c, e);
}

}  // namespace

bool HayVerboTrasAuxiliar(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clase,
                          int32_t c) {
  const TLector l{contexto, e};
  // The recognizers take the position before the first word they read. With c = 5 and a pattern of
  // 2 words, s is 4 and the verb tested is at 6.
  const int32_t s = c - 1;
  char letras[16] = {};
  uint8_t acepciones[16] = {};
  if (clase == kClaseHave) return ReconocerAdverbiosYParticipio(contexto, e, s, nullptr, nullptr, 6);
  if (clase == kClaseBe) return ReconocerAdverbiosAntesDeVerbo(contexto, e, s, 6, letras, acepciones);
  if (clase < 3 || clase > 12) return false;
  int32_t largo = 0;
  return l.Serie(s, 2, largo) && EsVerboEnPresente(contexto, e, s + largo);
}

bool EsInversionConAdverbio(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TLector l{contexto, e};
  const int32_t r = e->PosicionDePreposicion;
  const int32_t actual = e->PalabraActual;
  // The fronted phrase is a committed preposition before the auxiliary. The
  // object rules after a verb may record the auxiliary itself ("who lives
  // here | is my father"): the adverb before it then ends the clause before,
  // and nothing is fronted.
  if (r <= 0 || r >= actual || e->LetrasAsignadas[r - 1] != 'C') return false;
  const int32_t clase = ClaseAuxiliar(l, actual);
  if (clase == 0) return false;
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (ObtenerConcordanciaDeFraseNominal(contexto, e, actual + 1, persona, 0, 0, 0, 0, 0, genero,
                                        nucleo) == 0 ||
      nucleo < 0) {
    return false;
  }
  // "Be" needs only the noun phrase after it; the other classes also need their verb form right
  // after the head of that phrase.
  return clase == kClaseBe || HayVerboTrasAuxiliar(contexto, e, clase, nucleo + 1);
}

bool EsInversionConNegacion(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c) {
  const TLector l{contexto, e};
  return l.Es(c, 'B', 1) && TextoEntre(l, c, kNegacionesFrontales) && ClaseAuxiliar(l, c + 1) > 0;
}

bool HayAuxiliarTrasAdverbioDeFrecuencia(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                         int32_t c) {
  const TLector l{contexto, e};
  int32_t w = -1;
  if (l.Es(c, 'C') && TextoEntre(l, c, kAdverbiosDeFrecuencia)) {
    // A listed adverb takes one position, even "very seldom", so the auxiliary is expected at c +
    // 1; an unlisted pair puts it at c + 2.
    w = c + 1;
  } else if (DosAdverbios(l, c)) {
    w = c + 2;
  } else {
    return false;
  }
  return ClaseAuxiliar(l, w) > 0;
}

// False means that no word was committed, though indicador may already be 1. True means that the
// opening was recognised, even if a commit was then refused, so the caller must not take it as
// proof that the cursor passed the adverbial.
bool ColocarAdverbioDeFrecuencia(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                 uint8_t& indicador) {
  const TLector l{contexto, e};
  indicador = 0;
  const int32_t n = e->PalabraActual;
  const int32_t b = l.Es(n, 'B', 1) ? 1 : 0;
  // A conjunction before the adverbial is counted in b and left out of k, so k + b is the first
  // word after the adverbial. For "and never have" from n = 3: b = 1, w = 4, k = 4 and the
  // auxiliary is at 5.
  const int32_t w = n + b;
  int32_t k = n;
  int32_t fin = -1;
  if (l.Es(w, 'C') && TextoEntre(l, w, kAdverbiosDeFrecuencia)) {
    k = n + 1;
  } else if (AdverbioDeVariasPalabras(l, w) && EsExpresionPreposicionalNegativa(l, w)) {
    k = n + 1;
  } else if (DosAdverbios(l, w)) {
    k = n + 2;
  } else if (NingunMomento(l, w, fin)) {
    // Here fin is already an absolute position, so b is taken off to keep k + b equal to fin + 1.
    k = fin - b + 1;
    e->FinDeAdverbialAnticipado = fin + 1;
    indicador = 1;
  }
  if (k == n) return false;

  // The verb after the fronted adverbial.
  int32_t v = -1;
  int32_t inicioDePatron = -1;
  const int32_t x = k + b;
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t posterior = 0;
  if (ReconocerSerieDeAdverbios(contexto, e, x - 1, 3, 6, patron, sentidos, posterior)) {
    // The pattern starts at x and its last word is the candidate auxiliary: a length of 1 gives v
    // = x.
    const int32_t m = std::max<int32_t>(e->ValorAdverbiosYParticipio, 0);
    v = x + m - 1;
    inicioDePatron = x;
  } else {
    int32_t y = x;
    // Without a verb pattern at x, a complement may stand between the adverbial and the auxiliary.
    // inicioDePatron stays -1 on this path, so no pattern is committed at the end.
    if (BuscarFinDeComplemento(contexto, e, false, y, 3, 0)) {
      v = y - 1;
      indicador = 1;
      e->FinDeAdverbialAnticipado = v - b;
    }
  }
  const int32_t clase = v >= 0 ? ClaseAuxiliar(l, v) : 0;
  if (clase == 0) return false;
  if (clase == kClaseBe) {
    // With "be", a "there" among the fronted adverbs rules the inversion out, so "there is" is not
    // taken for one. The walk goes back from the word before x and stops at the first word that is
    // no adverb.
    for (int32_t j = k + b - 1; j >= n && l.Es(j, 'C'); --j) {
      if (l.Texto(j, "there")) return false;
    }
  }
  if (EsPalabraIndeterminada(e, v, 'K')) {
    e->LetraLexica[v] = 'K';
    e->AcepcionPreseleccionada[v] = kAcepcionPendiente;
  }

  // The category is tested again because the probes above have overwritten AcepcionEncontrada. The
  // cursor is then read afresh, since this commit moves it.
  if (b == 1 && l.Es(e->PalabraActual, 'B', 1) && !Confirmar(contexto, e, 'B')) return true;
  const int32_t actual = e->PalabraActual;
  if (k + b == actual + 1) {
    if (l.Es(actual, 'C') && !Confirmar(contexto, e, 'C')) return true;
  } else if (k + b == actual + 2) {
    if (l.Es(actual, 'C')) {
      if (!Confirmar(contexto, e, 'C')) return true;
      if (l.Es(e->PalabraActual, 'C') && !Confirmar(contexto, e, 'C')) return true;
    }
  } else if (indicador != 0 && l.Es(e->PalabraActual, 'G')) {
    if (!Confirmar(contexto, e, 'G')) return true;
  }
  // An auxiliary alone before its subject ("never have I been", "seldom does
  // he smile") is left to the clause rules with the inverted order, as in a
  // question: committed here it was a plain verb ("nunca tiene yo ser") and
  // its participle or infinitive never joined it.
  const bool auxiliarSolo = e->ValorAdverbiosYParticipio == 1 && v == inicioDePatron;
  if (e->PalabraActual == inicioDePatron && !auxiliarSolo) {
    const auto largo = static_cast<std::size_t>(std::max<int32_t>(e->ValorAdverbiosYParticipio, 0));
    if (largo < sizeof patron) patron[largo] = '\0';
    ConfirmarPatron(contexto, e, patron, sentidos);
  }
  return true;
}

bool BuscarFinDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                          int32_t& ultima) {
  const TLector l{contexto, e};
  ultima = -1;
  int32_t d = c;
  // An adverb of subclass 1 with no adverb after it closes the search and is not counted in the
  // run.
  auto Final = [&](int32_t p) { return l.Subclase(p, 'C', 1) && !l.Es(p + 1, 'C'); };
  for (int32_t vueltas = 0; vueltas <= kUltimaPalabra; ++vueltas) {
    if (EsAdverbioDeAposicion(contexto, e, d) || !l.Es(d, 'C') || Final(d)) break;
    int32_t x = d + 1;
    if (!l.Subclase(x, 'C', 1) && l.Es(x, 'C')) x = d + 2;
    // LetraPendiente serves as working storage for the joining word and stays changed after the
    // call.
    e->LetraPendiente = l.Es(x, 'B', 1) ? 'B' : (l.Es(x, ',') ? ',' : '\0');
    if (e->LetraPendiente == '\0') {
      d = x;
      break;
    }
    d = x + 1;
    // A joiner belongs to the run only if a suitable adverb follows. In "quickly and he" from 4, d
    // falls back from 6 to 5 and ultima is 4; in "quickly, quietly spoke" it is 6.
    if (!l.Es(d, 'C') || Final(d)) {
      d = x;
      break;
    }
  }
  if (c < d && l.Es(d - 1, 'C') && !l.Subclase(d - 1, 'C', 1)) {
    ultima = d - 1;
    return true;
  }
  return false;
}

bool HayNombreEntre(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c, int32_t d) {
  // Both ends are included, and the search is also held to the words that already have a letter.
  if (d > e->PalabraActual) d = e->PalabraActual - 1;
  const auto confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  for (int32_t w = std::max(c, 0); w <= d && w < confirmadas; ++w) {
    const char letra = e->LetrasAsignadas[w];
    if (letra == 'H' || letra == 'F') return true;
    // A blank letter gives no category to compare, so the word's possible readings are tested
    // instead.
    if (letra == ' ' && PuedeSerCategoria(contexto, e, w, 'F', 2)) return true;
  }
  return false;
}

int32_t PuntuarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                                  const uint8_t* subcategorias, const uint8_t* acepciones,
                                  const char* letras) {
  int32_t suma = 0;
  for (int32_t i = 0; letras[i] != '\0'; ++i) {
    const int32_t w = p + i;
    int32_t s = acepciones[i];
    if (s == kSinAcepcion) {
      const uint8_t sub = subcategorias == nullptr ? 0 : subcategorias[i];
      // A failure at the third word returns -2, whatever the first two added to the sum.
      if (!PuedeSerCategoria(contexto, e, w, letras[i], sub)) return -i;
      s = e->AcepcionEncontrada;
    } else if (ObtenerCategoriaAcepcion(e, w, s) + 'A' != letras[i]) {
      return -i;
    }
    suma += ObtenerRangoAcepcion(e, w, s);
  }
  return suma;
}

void TraducirEitherNeither(TRegGlobalIng* e, int32_t a, const char* letras,
                           const uint8_t* acepciones) {
  for (int32_t i = 0; letras[i] != '\0'; ++i) {
    if (letras[i] != 'C') continue;
    const int32_t w = a + i;
    if (EsTextoInglesAcepcion(e, w, acepciones[i], "either")) {
      PonerTraduccionAcepcion(e, w, acepciones[i], "o");
    } else if (EsTextoInglesAcepcion(e, w, acepciones[i], "neither")) {
      PonerTraduccionAcepcion(e, w, acepciones[i], "ni");
    } else {
      continue;
    }
    // The position is recorded only on a match; otherwise PosicionEitherNeither keeps its former
    // value.
    e->PosicionEitherNeither = w;
    return;
  }
}

}  // namespace parlino
