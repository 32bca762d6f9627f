/*
 * Looks ahead over the words of an English sentence and writes what it finds into the sentence
 * state as marks, positions and verb slots, which the clause and noun-phrase rules then read. The
 * routines do not depend on one another, and each returns without effect on a null state. Category
 * tests leave the matching sense in AcepcionEncontrada. That field is shared, so a sense has to be
 * read straight after the test that found it, because the next test may replace it. Clause state
 * such as VerboDeClausula and NumeroDeSujeto must be up to date before the routines that read it
 * run.
 */
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

constexpr uint8_t kCompuestoDeOQue = 10;
// Longest adverb run the verb search asks for; its buffers are two bytes larger, which leaves room
// for the closing zero.
constexpr int32_t kMaxRecorrido = 6;

// The category tests every routine here asks, with the found sense after
// each.
class TConsulta {
 public:
  TConsulta(TArchivosDiccionario* contexto, TRegGlobalIng* estado) : c_(contexto), e_(estado) {}

  // False outside 0..kUltimaPalabra, so callers may probe p + 1 or p + 2 near the sentence's end
  // without a range test of their own.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  bool Frase(int32_t p, int32_t& fin) const {
    return p >= 0 && p <= kUltimaPalabra && ReconocerFraseNominal(c_, e_, p, p, fin, 0, 0);
  }
  // A run of adverbs from the word after p that ends at a verb form: the
  // verb's position, or -1.
  int32_t VerboTrasAdverbios(int32_t p, int32_t numero) const {
    // The buffers start zeroed and the pattern's length gives the distance: with p = 3 and a
    // pattern of two letters the verb is at 5. An empty pattern counts as no verb.
    char patron[kMaxRecorrido + 2] = {};
    uint8_t acepciones[kMaxRecorrido + 2] = {};
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, p, numero, kMaxRecorrido, patron, acepciones, forma)) {
      return -1;
    }
    const auto largo = static_cast<int32_t>(std::strlen(patron));
    return largo > 0 ? p + largo : -1;
  }
  // Any noun number other than 2 passes as singular. Es has to run first, because Hallada must be
  // the noun sense it has just found.
  bool Singular(int32_t p) const {
    return Es(p, 'H') && ObtenerNumeroAcepcion(e_, p, Hallada()) != 2;
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
};

// Tests the end of the sense's Spanish text, so that GuardarVerboSecundario can treat a verb whose
// translation closes with a preposition like one with a preposition of its own.
bool TieneTextoFinal(TRegGlobalIng* e, int32_t palabra, int32_t acepcion) {
  TTira traduccion(1, 1);
  ObtenerTextoTraduccionAcepcion(e, palabra, acepcion, traduccion);
  return TerminaEnPreposicion(traduccion);
}

// The class a word of compound kind 10 asks of the head after it.
int32_t ClaseRequerida(TRegGlobalIng* e, int32_t i) {
  // Only sense 0 is read. The result is a bound the head's class must stay below to take "de": a
  // required class of 1 gives 3, so head class 2 takes "de" and 3 takes "que". A missing record
  // falls to the default, where "company" and "group" give 5 and other words 4.
  const TRegAcepcion* r = RegistroDeAcepcion(e, i, 0);
  switch (r == nullptr ? 0 : r->ClaseDeNombreRequerida) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    case 4:
    case 5: return 0;
    default: break;
  }
  return EsTextoInglesAcepcion(e, i, 0, "company") || EsTextoInglesAcepcion(e, i, 0, "group") ? 5
                                                                                              : 4;
}

}  // namespace

// Only the word right after "Hello" is compared, by its first sense, so a kinship noun deeper in
// the phrase gets no mark. The result is true for any noun phrase there, marked or not.
bool AnalizarSaludoHello(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a) {
  if (estado == nullptr) return false;
  const TConsulta q(contexto, estado);
  if (!q.Es(a, 'D') || !EsTextoInglesAcepcion(estado, a, q.Hallada(), "Hello")) return false;
  int32_t fin = -1;
  if (!q.Frase(a + 1, fin)) return false;
  for (const char* pariente : {"aunt", "uncle", "mother", "father", "cousin", "brother"}) {
    if (EsTextoInglesAcepcion(estado, a + 1, 0, pariente)) {
      PonerMarcaDeOrdenLibrePrimeraAcepcion(estado, a + 1, 0);
      break;
    }
  }
  return true;
}

// Walks joiner by joiner: p is the last member accepted, p + 1 must be a comma or "and", and r is
// the candidate behind it. p grows by two words or more on each pass, so the walk ends. If "green"
// has subcategory 11, "red, green cars" moves p from "red" to "green"; "cars" is then no joiner
// and the loop stops with `inicio` as first set.
void BuscarAdjetivosCoordinados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t v, int32_t& inicio) {
  inicio = -1;
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  const TConsulta q(contexto, e);
  // A v that can also be a noun is not accepted yet; it still can be below, when a noun phrase
  // that does not open with a noun follows the series.
  if (q.Es(v, 'A') && !q.Es(v, 'H')) inicio = v;
  int32_t p = v;
  while (p < kUltimaPalabra) {
    bool tras_coma = false;
    if (q.Es(p + 1, ',')) {
      tras_coma = true;
    } else if (!q.Es(p + 1, 'B', 1)) {
      break;
    }
    int32_t r = p + 2;
    // An adverb of subcategory 1 or 8 is stepped over only when an adjective stands behind it;
    // otherwise r stays put and the tests below judge the adverb's own place.
    if ((PuedeSerCategoriaConSubclase(contexto, e, r, 'C', 1) || q.Es(r, 'C', 8)) &&
        q.Es(r + 1, 'A', 11)) {
      ++r;
    }
    if (!q.Es(r, 'A', 11)) {
      // After a comma a singular noun may also be a member, and the series goes on from it.
      if (tras_coma) {
        if (!q.Singular(r)) break;
        p = r;
        continue;
      }
      // "red and blue cars", "old and new": the series ends on an adjective
      // the conjunction joins to the ones before.
      if (q.Es(r, 'A') && (q.Es(r + 1, 'A') || q.Es(r + 1, 'H'))) {
        e->AdjetivosCoordinados = 1;
        e->SerieCoordinada = 1;
        e->MiembrosIguales = 1;
      }
      break;
    }
    p = r;
    // A singular noun behind the adjective belongs to the same member, so the next joiner is
    // looked for after the noun.
    if (q.Singular(r + 1)) {
      p = r + 1;
      continue;
    }
    int32_t fin = -1;
    if (!q.Es(r + 1, 'H') && q.Frase(r + 1, fin)) {
      inicio = v;
      break;
    }
  }
  // Written however the loop ends, so a -1 also clears what an earlier call had left.
  e->FinDeAdjetivosCoordinados = inicio;
}

// Works in three stages that share p, the last word passed: reach a preposition, skip what may
// stand after it, then settle on a verb or on the complement's end. The outputs are written only
// after the last stage, so a 0 from any stage leaves them alone.
int32_t BuscarFinDePredicado(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                             int32_t& fin) {
  if (estado == nullptr || p < -1 || p >= kUltimaPalabra) return 0;
  TRegGlobalIng* e = estado;
  const TConsulta q(contexto, e);
  const int32_t ultima = ContarPalabrasDeOracion(e) - 1;
  // The verb and complement searches need a number even when the subject's is not known: a single
  // subject counts as 1, any other count as 3.
  int32_t m = e->NumeroDeSujeto;
  if (m < 1) m = e->ContadorDeSujetos == 1 ? 1 : 3;

  int32_t g = -1;
  int32_t finFrase = -1;
  if (q.Es(p + 1, 'G')) {
    g = q.Hallada();
    ++p;
    if (q.Frase(p + 1, finFrase) && q.Es(finFrase + 1, 'G')) p = finFrase + 1;
  } else {
    const bool frase =
        q.Frase(p + 1, finFrase) ||
        ((q.Es(p + 1, 'I') || q.Es(p + 1, 'A')) && q.Frase(p + 2, finFrase)) ||
        (p + 1 <= kUltimaPalabra && ReconocerFraseAdjetival(contexto, e, m, p + 1, finFrase, false));
    // When no preposition comes first, only nouns and articles may stand between the phrase and
    // the next preposition. Reaching the sentence's end without finding one gives 0.
    if (!frase || finFrase < p + 1) return 0;
    int32_t r = finFrase + 1;
    while (r <= ultima && !q.Es(r, 'G')) {
      if (!q.Es(r, 'H') && !q.Es(r, 'I')) return 0;
      ++r;
    }
    if (r > ultima) return 0;
    g = q.Hallada();
    p = r;
  }

  while (p < ultima) {
    if (q.Es(p + 1, ',')) {
      ++p;
      continue;
    }
    if (q.Es(p + 1, 'C')) {
      const int32_t j = q.Hallada();
      const int32_t sub = ObtenerSubcategoriaAcepcion(e, p + 1, j);
      const int32_t extra = ObtenerPalabrasExtraAcepcion(e, p + 1, j);
      // A multi-word adverb is passed whole: with p = 4 and one extra word p becomes 6, the
      // adverb's last word.
      if (extra > 0) {
        p += 1 + extra;
        continue;
      }
      // "in" is not skipped as a one-word adverb, so the later stages still see it.
      if ((sub == 1 || sub == 2) && !EsTextoInglesAcepcion(e, p + 1, j, "in")) {
        ++p;
        continue;
      }
    }
    // An article or an adjective of subcategory 2, 5 or 6 is skipped together with its phrase when
    // the head is of plural type 3, the type of weekdays and measure nouns. The type is read with
    // the sense the 'H' test has just found.
    if ((q.Es(p + 1, 'I') || q.Es(p + 1, 'A', 2) || q.Es(p + 1, 'A', 5) || q.Es(p + 1, 'A', 6)) &&
        q.Frase(p + 2, finFrase) && q.Es(finFrase, 'H') &&
        ObtenerTipoPluralAcepcion(e, finFrase, q.Hallada()) == 3) {
      p = finFrase;
      continue;
    }
    break;
  }

  int32_t final = -1;
  const int32_t verbo = q.VerboTrasAdverbios(p, m);
  // The verb counts only if a verb group is recognized there and its noun reading is discarded;
  // failing either, the complement search decides.
  if (verbo >= 0 && ReconocerGrupoVerbal(contexto, e, 0, verbo, 3, 0) &&
      EsLecturaNominalDescartada(contexto, e, verbo)) {
    // A present form after "to" is an infinitive, so it does not close the predicate.
    if (EsPreposicionTo(contexto, e, p, g) && EsVerboEnPresente(contexto, e, verbo)) return 0;
    final = verbo;
  } else {
    int32_t x = p + 1;
    // The search leaves x one past the complement, hence x - 1 below; an x of 0 or less would put
    // the end before the first word.
    if (!BuscarFinDeComplemento(contexto, e, true, x, static_cast<uint8_t>(m), 0) || x <= 0) {
      return 0;
    }
    final = x - 1;
  }
  e->PosicionFinDePredicado = final;
  fin = final;
  return 1;
}

void CopiarPuntoDeControl(TRegGlobalIng* estado, int32_t origen, int32_t destino) {
  if (estado == nullptr || origen < 0 || origen >= kPuntosDeControl || destino < 0 ||
      destino >= kPuntosDeControl || origen == destino) {
    return;
  }
  estado->PuntosDeControl[destino] = estado->PuntosDeControl[origen];
}

// Only a word whose first sense is of kind 10 is considered, but the choice is written to each of
// its senses of that kind, so it holds whichever of them is picked later.
void ElegirDeOQueTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  const TConsulta q(contexto, e);
  const int32_t palabras = ContarPalabrasDeOracion(e);
  for (int32_t i = 0; i + 1 < palabras; ++i) {
    const TRegAcepcion* primera = RegistroDeAcepcion(e, i, 0);
    if (primera == nullptr || primera->TipoDeCompuesto != kCompuestoDeOQue) continue;
    int32_t h = -1;
    if (!q.Frase(i, h) || !q.Es(h, 'H')) continue;
    const bool de = ObtenerClaseDeSustantivo(e, h, q.Hallada()) < ClaseRequerida(e, i);
    const TColeccion* acepciones = AcepcionesDePalabra(e, i);
    for (int32_t j = 0; acepciones != nullptr && j < acepciones->Count; ++j) {
      const TRegAcepcion* r = RegistroDeAcepcion(e, i, j);
      if (r == nullptr || r->TipoDeCompuesto != kCompuestoDeOQue) continue;
      PonerTiempoVerbalAcepcion(e, i, j, de ? 0 : 1);
      PonerTextoPrevioAcepcion(e, i, j, de ? "de" : "que");
    }
  }
}

// `fin` is both the starting point and the result. It advances one noun at a time until a test
// shows that the next word does not belong to the group; if nothing is added it comes back as it
// was.
void ExtenderNombresSinVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t& fin) {
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  if (e->VerboDeClausula >= 0) {
    ExtenderSustantivosCompuestos(contexto, e, fin);
    return;
  }
  const TConsulta q(contexto, e);
  const int32_t inicio = fin;
  int32_t movido = fin;
  int32_t detenido = 0;
  if (ExtenderOrdinalesEnCifras(contexto, e, movido, false, false, detenido)) fin = movido;
  const int32_t ultima = ContarPalabrasDeOracion(e) - 1;
  // Probes with a copy, because the search moves the position it is given.
  auto complementoDesde = [&](int32_t p, uint8_t numero) {
    int32_t x = p;
    return p <= ultima && BuscarFinDeComplemento(contexto, e, false, x, numero, 0);
  };
  // A next word with an 'M' reading stops the group, except when it may be a transitive verb and
  // no complement starts behind it: without an object it is not taken for the verb.
  while (fin >= 0 && fin < ultima &&
         (!q.Es(fin + 1, 'M') ||
          (!complementoDesde(fin + 2, 0) && PuedeSerVerboTransitivo(e, fin + 1, 1)))) {
    // `inicio` was saved before the ordinal step, so the range also covers words that step added.
    // A previous head inside the range ends the group.
    const int32_t previo = e->PosicionDeNucleoPrevio;
    if (previo >= 0 && previo >= inicio && previo <= fin) break;
    if (!q.Es(fin + 1, 'H')) break;
    // A day name after the noun is a time phrase of its own, as in "the meeting Monday".
    if (ObtenerTipoPluralAcepcion(e, fin + 1, q.Hallada()) == 3 && EsNombreDeDia(e, fin + 1)) break;
    if (q.Es(fin, 'H') && ObtenerNumeroAcepcion(e, fin, q.Hallada()) == 2 && q.Singular(fin + 1)) {
      break;
    }
    // A verb found from fin but not from fin + 1 suggests that the next noun is itself the verb.
    // The group then ends before it if "of" follows or if no complement starts at fin + 2.
    if (q.VerboTrasAdverbios(fin, 3) >= 0 && q.VerboTrasAdverbios(fin + 1, 3) < 0) {
      if ((q.Es(fin + 2, 'G') && EsTextoInglesAcepcion(e, fin + 2, q.Hallada(), "of")) ||
          !complementoDesde(fin + 2, 3)) {
        break;
      }
    }
    ++fin;
  }
}

void GuardarVerboAnterior(TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  // The copy has to come before the reset, or the clause's verbs would be lost. Only one earlier
  // clause is kept, so a second call overwrites what the first one moved.
  for (int32_t k = 0; k < 4; ++k) estado->VerbosPrevios[k] = estado->VerbosActuales[k];
  estado->VerbosActuales[0] = estado->VerboDeClausula;
  for (int32_t k = 1; k < 4; ++k) estado->VerbosActuales[k] = -1;
}

void GuardarVerboSecundario(TRegGlobalIng* estado, int32_t a) {
  if (estado == nullptr || estado->DentroDeSubordinada == 0) return;
  TRegGlobalIng* e = estado;
  const int32_t previa = BuscarPalabraAnterior(e, a, 1);
  const bool conPreposicion =
      previa >= 0 && previa == e->VerboDeClausula && TieneTextoFinal(e, previa, e->AcepcionElegida[previa]);
  auto& slots = e->VerbosActuales;
  // Without a preposition only slot 1 is used and its first verb stays; later ones are not
  // recorded.
  if (e->PreposicionTrasSujeto == 0 && e->PreposicionAntesDeSujeto == 0 && !conPreposicion) {
    if (slots[1] == -1) slots[1] = a;
    return;
  }
  if (slots[2] == -1) {
    slots[2] = a;
    return;
  }
  // Slots 2 and 3 keep the two latest verbs: positions 4, 7 and 9 in turn give 4, then 4 and 7,
  // then 7 and 9.
  if (slots[3] != -1) slots[2] = slots[3];
  slots[3] = a;
}

bool MarcarSustantivoAdjunto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t h,
                             int32_t n) {
  if (estado == nullptr || h < 0 || h > kUltimaPalabra) return false;
  TRegGlobalIng* e = estado;
  const TConsulta q(contexto, e);
  auto adjunto = [&](int32_t k) {
    return k >= 0 && PuedeSerCategoriaConSubcategoriaMayor(contexto, e, k, 'H', 3);
  };
  int32_t i = -1;
  // Covers h - n + 1 to h - 1: with h = 5 and n = 3, words 3 and 4.
  for (int32_t k = h - n + 1; k < h; ++k) {
    if (adjunto(k)) {
      i = k;
      break;
    }
  }
  if (i < 0) return false;
  // Kept apart from the shared field, since the failed test that ends the run may replace the
  // found sense.
  int32_t acepcion = e->AcepcionEncontrada;
  while (i < h && adjunto(i + 1)) {
    ++i;
    acepcion = e->AcepcionEncontrada;
  }
  // A run that reaches h leaves no separate adjunct before the head. Nothing has been written to
  // the state up to here.
  if (i >= h || !q.Es(h, 'H')) return false;
  const int32_t nucleo = q.Hallada();
  if (ObtenerNumeroConcordanciaAcepcion(e, h, nucleo) == 1 &&
      ObtenerTipoPluralAcepcion(e, h, nucleo) != 2) {
    return false;
  }
  PonerMarcaAdjuntoAcepcion(e, i, acepcion, 1);
  PonerMarcaDeOrdenPrimeraAcepcion(e, h, 1);
  e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Posicion = i;
  return true;
}

void PrepararPronombreDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t acepcion) {
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  const TConsulta q(contexto, e);
  const int32_t w = e->PalabraActual;
  if (e->NumeroDeSujeto == 0) e->NumeroDeSujeto = 1;
  e->ClausulaDePronombre = 1;
  // Has to be tested before SujetoSubordinado is set to 1 further down, or the pending inversion
  // would not be set.
  if (e->SujetoSubordinado == 0) e->OrdenInvertidoPendiente = 1;
  // In these cases the routine leaves early and opens no subject level. The adverb reading is
  // asked for again inside, because the probe of w + 1 may have replaced the found sense.
  if ((e->OrdenInvertido != 0 && PuedeSerCategoriaSimple(e, w, 'C', 0)) || q.Es(w + 1, 'G')) {
    if (q.Es(w, 'C')) {
      e->LetraPendiente = 'C';
      e->AcepcionPendiente = q.Hallada();
    } else {
      e->MarcaDePronombreInicial = 4;
    }
    return;
  }
  e->SujetoSubordinado = 1;
  AbrirNivelDeSujeto(contexto, e);
  e->SujetoDeSubordinada = 1;
  e->VerboEnSubordinada = 0;
  e->LetraPendiente = 'F';
  e->AcepcionPendiente = acepcion;
  // The pronoun counts as isolated unless an 'F' word, an article or a 'K' word with no noun
  // reading follows it.
  if (!q.Es(w + 1, 'F') && !q.Es(w + 1, 'I') && (!q.Es(w + 1, 'K') || q.Es(w + 1, 'H'))) {
    e->PronombreAislado[w] = 1;
    e->HayPronombreAislado = 1;
  }
  e->PreposicionAntesDeSujeto = 0;
}

}  // namespace parlino
