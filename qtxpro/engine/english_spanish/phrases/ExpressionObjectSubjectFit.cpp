/*
 * Makes a candidate verb expression and the noun beside it agree, one remedy at a time.
 * AjustarObjetoYSujetoDeExpresion first measures the complement, then re-reads the object noun or
 * the subject noun through Releer, and at last shortens the expression; after a change it returns
 * 1 so that the caller chooses again. The caller keeps the measured flag, the object head and the
 * set of re-readings between calls, and they are what stops the same remedy from repeating. Two
 * separate queries look at modifier nouns and at the reach of a word's senses.
 */
#include "qtxpro/engine/english_spanish/phrases/ExpressionObjectSubjectFit.h"

#include <algorithm>
#include <vector>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Guards indexes into the per-word arrays. The upper bound is a constant, not the number of words
// in this sentence.
bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

// Re-reads the noun w for a class some candidate of the current length accepts; the sense
// found is preselected. False when no class fits or its re-reading was already made.
bool Releer(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w, uint8_t objectFlag,
            TRelecturasHechas* hechas, int32_t& acepcion) {
  const TLector l{c, e};
  const int32_t t = ObtenerTipoSemanticoDePalabra(c, e, w);
  const int32_t largo = e->ValorExpresionesCandidatas;
  auto cabe = [&](int32_t clase) {
    int32_t n = 0;
    return ElegirExpresionCandidata(e, largo, clase, objectFlag, 0, n);
  };
  int32_t clase = 0;
  // Classes are tried in the order 2, 3, 1, and the noun's present class is passed over, so a
  // success means a different class. The reader test comes last in each condition because it finds
  // the sense taken from AcepcionEncontrada below.
  if (t != 2 && cabe(2) && l.EnRango(w, 'H', 2, 3)) {
    clase = 2;
  } else if (t != 3 && cabe(3) && l.Mayor(w, 'H', 3)) {
    clase = 3;
  } else if (t != 1 && cabe(1) && (l.Es(w, 'H', 1) || l.Mayor(w, 'H', 3))) {
    clase = 1;
  }
  if (clase == 0) return false;
  // A pair already in the set makes insert report false, so noun 4 read as class 2 is not read
  // that way twice. With a null set nothing is remembered.
  if (hechas != nullptr && !hechas->insert({w, clase}).second) return false;
  acepcion = e->AcepcionEncontrada;
  e->LetraLexica[w] = 'H';
  e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(acepcion);
  return true;
}

// The subject's words walking back from the word before the verb; the nearest is the head.
bool ReleerSujeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t comoSujeto,
                  TRelecturasHechas* hechas) {
  const int32_t v = e->VerboDeClausula;
  int32_t cabeza = -1;
  std::vector<int32_t> palabras;
  // The walk ends at role 'P' or at a coordinating link, so in a coordinated subject just the part
  // nearest the verb counts. Words with other roles are stepped over.
  for (int32_t w = v - 1; w >= 0; --w) {
    const char rol = e->FuncionDePalabra[w];
    if (rol == 'P') break;
    if (rol == 's' && e->LetrasAsignadas[w] == 'B' &&
        EsNexoCoordinante(e, w, e->AcepcionElegida[w])) {
      break;
    }
    if (rol != 'S') continue;
    if (cabeza < 0) cabeza = w;
    palabras.push_back(w);
  }
  if (cabeza < 0 || !EsPalabraIndeterminada(e, cabeza, 'H')) return false;
  int32_t j = 0;
  if (!Releer(c, e, cabeza, comoSujeto != 0 ? 1 : 0, hechas, j)) return false;
  // The new sense is stored before the type and genders are read, since the loop below takes each
  // word's gender from its chosen sense.
  e->AcepcionElegida[cabeza] = static_cast<uint8_t>(j);
  AjustarSustantivoPartitivo(c, e, cabeza, j, 1);
  e->FuncionDePalabra[cabeza] = 'S';
  const int32_t tipo = ObtenerTipoSemanticoAcepcion(c, e, cabeza, j);
  // A subject of several words is feminine only when every word of it is.
  uint8_t genero = 2;
  for (const int32_t w : palabras) {
    if (ObtenerGeneroAcepcion(e, w, e->AcepcionElegida[w]) != 2) genero = 1;
  }
  // A single word keeps its own gender value, where the loop would have turned everything but 2
  // into 1.
  if (palabras.size() == 1) genero = ObtenerGeneroAcepcion(e, cabeza, j);
  // A subject-like complement passes type and gender on as pending antecedent values; otherwise
  // they are written on the verb's chosen sense.
  if (comoSujeto != 0) {
    e->TipoDeAntecedentePendiente = static_cast<uint8_t>(tipo);
    e->GeneroDeAntecedentePendiente = genero;
    e->GeneroPendiente = genero;
  } else if (EnOracion(v)) {
    PonerTipoDeSujetoAcepcion(e, v, e->AcepcionElegida[v], tipo);
    PonerGeneroAcepcion(e, v, e->AcepcionElegida[v], genero);
  }
  return true;
}

}  // namespace

int32_t AjustarObjetoYSujetoDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t& comoSujeto, int32_t& medido, int32_t& objeto,
                                        TRelecturasHechas* hechas) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  const bool abierto = e->ComplementoCerrado == 0;
  if (medido == 0 && objeto == -1 && e->ValorExpresionesCandidatas > 0 && abierto &&
      !(EnOracion(v) && EsTextoInglesAcepcion(e, v, e->AcepcionElegida[v], "be"))) {
    // Set before measuring, so that a complement without a head is not measured again on the next
    // call. In that case the remedies below get their turn in this one.
    medido = 1;
    int32_t hallado = 0;
    MedirComplementoDeExpresion(contexto, e, 0, hallado, comoSujeto, objeto);
    if (objeto > -1) return 1;
  }
  if (abierto && objeto >= 0 && comoSujeto == 0 && EsPalabraIndeterminada(e, objeto, 'H')) {
    int32_t j = 0;
    if (Releer(contexto, e, objeto, 1, hechas, j)) {
      // The noun has changed class, so the old measurement no longer holds and the next round may
      // measure again.
      medido = 0;
      return 1;
    }
  }
  if (abierto && objeto < 0 && ReleerSujeto(contexto, e, comoSujeto, hechas)) {
    medido = 0;
    return 1;
  }
  // At length 2 just the verb and one word are left, and no shorter expression is tried.
  if (e->ValorExpresionesCandidatas > 2 && abierto && ReducirExpresionCandidata(contexto, e)) {
    medido = 0;
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    // The first word after the shortened expression: PalabraActual 4 with a length of 2 gives 5.
    // The head of a list is preferred to a single head.
    const int32_t desde = e->PalabraActual + e->ValorExpresionesCandidatas - 1;
    objeto = BuscarComplemento(contexto, e, partido, lista, cabeza, false, false, false, desde,
                               true)
                 ? (lista >= 0 ? lista : cabeza)
                 : -1;
    return 1;
  }
  return 0;
}

bool EsNombreAdjuntoAntesDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (!EnOracion(v)) return false;
  int32_t w = v + 1;
  // The walk stops at the first noun whose chosen sense is marked as an adjunct, or at a word that
  // has no letter yet.
  while (EnOracion(w) && e->LetrasAsignadas[w] != '\0' &&
         !(e->LetrasAsignadas[w] == 'H' &&
           ObtenerMarcaAdjuntoAcepcion(e, w, e->AcepcionElegida[w]) != 0)) {
    ++w;
  }
  if (!EnOracion(w)) return false;
  const TLector l{contexto, e};
  if (!l.Subclase(w, 'H', 3)) return false;
  const int32_t siguiente = w + 1;
  const char letra = e->LetrasAsignadas[siguiente];
  return siguiente == e->PosicionExpresionesCandidatas || letra == 'G' ||
         (letra == 'B' && ObtenerSubcategoriaAcepcion(e, siguiente, e->AcepcionElegida[siguiente]) == 2);
}

int32_t ObtenerMayorAlcanceDePalabra(TRegGlobalIng* estado, int32_t palabra) {
  if (estado == nullptr || palabra < 0 || palabra >= ContarPalabrasDeOracion(estado)) return 0;
  int32_t mayor = 0;
  // Every sense counts, not just the chosen one: senses spanning 0, 2 and 1 further words give 2.
  for (int32_t j = 0; j < ContarAcepciones(estado, palabra); ++j) {
    mayor = std::max(mayor, ObtenerPalabrasExtraAcepcion(estado, palabra, j));
  }
  return mayor;
}

}  // namespace parlino
