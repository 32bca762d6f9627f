/*
 * Looks ahead from a word in or after an open condition for the place where its main clause
 * begins, and records that place in PosicionDeThen. BuscarInicioDeConsecuente is the core search;
 * the other functions first pass a noun phrase, a subject with its verb, a chain of imperatives or
 * a series of coordinated conditions, and then ask it about the word they reach. It and
 * ConfirmarConsecuenteImperativo can call each other, so a nested search may write the shared
 * start too. While PosicionThen is set, each search puts back the start it found on entry.
 */
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"

#include <cstring>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionReader.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// An imperative after adverbs from p - 1 that also opens a verb group; `imperativo` gets it.
bool ImperativoConGrupo(const TLectorDeCondicion& l, int32_t p, int32_t& imperativo) {
  imperativo = -1;
  return HayImperativoTrasAdverbios(l.c, l.e, p, imperativo) && l.GrupoVerbal(imperativo, 0, -1, 0);
}

// The start after a condition verb that takes an object and an infinitive (*if he asks you to
// come, come*): the complement is passed first. -1 leaves the start where it was.
int32_t InicioTrasObjetoEInfinitivo(const TLectorDeCondicion& l, int32_t cabeza, int32_t d) {
  // With the head at 4 and a comma at 5, tras is 5 and x is 6. Without the comma both are 5; an
  // imperative is then not tried and d stands.
  const int32_t tras = cabeza + 1;
  int32_t x = tras;
  if (l.Es(x, ',')) ++x;
  if (l.PrimerTexto(x, "then") || (!l.Es(x - 1, 'B', 1) && l.Sujeto(1, x))) return x;
  int32_t imperativo = -1;
  if (tras >= x || !ImperativoConGrupo(l, x, imperativo)) return d;
  return ConfirmarConsecuenteImperativo(l.c, l.e, imperativo) ? x : -1;
}

}  // namespace

bool BuscarInicioDeConsecuente(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t verbo,
                               int32_t palabra) {
  const TLectorDeCondicion l{{contexto, e}};
  const int32_t recordado = e->PosicionDeThen;
  // In *if you see him, tell him* the comma is word 4, so a call with 4 or with 5 gives d = 5 and
  // enlace = 4. Only the call that points at the comma can reach the imperative branch below.
  const bool coma = l.Es(palabra, ',');
  const int32_t d = coma ? palabra + 1 : palabra;
  const int32_t enlace = coma ? palabra : palabra - 1;

  bool hay = false;
  if (l.PrimerTexto(d, "then")) {
    e->PosicionDeThen = d;
    hay = true;
  } else if (!l.Es(enlace, 'B', 1) &&
             (l.Sujeto(1, d) || ((l.Subclase(d, 'C', 1) || l.Es(d, 'C', 8)) && l.Sujeto(1, d + 1)))) {
    hay = true;
    int32_t inicio = d;
    int32_t cabeza = -1;
    // With such a verb the start need not be d, so the words after its complement are tried as
    // well. A verbo of -1 skips this.
    if (l.ObjetoEInfinitivo(verbo) && l.Complemento(verbo + 1, true, cabeza) && cabeza > verbo) {
      inicio = InicioTrasObjetoEInfinitivo(l, cabeza, d);
    }
    if (inicio >= 0) e->PosicionDeThen = inicio;
  } else if (coma) {
    int32_t imperativo = -1;
    if (ImperativoConGrupo(l, d, imperativo)) {
      hay = true;
      // A refusal means that a nested search found a consequent after the imperatives. That search
      // has already recorded the later start, so d must not overwrite it, and the answer stays
      // true.
      if (ConfirmarConsecuenteImperativo(contexto, e, imperativo)) e->PosicionDeThen = d;
    }
  }
  // Undoes the writes of nested searches as well as this one's, since recordado was read before
  // any of them.
  if (e->PosicionThen >= 0) e->PosicionDeThen = recordado;
  return hay;
}

bool ConfirmarConsecuenteImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                    int32_t palabra) {
  const TLectorDeCondicion l{{contexto, e}};
  const int32_t v = e->VerboDeClausula;
  // Without a clause verb that can be imperative there is no chain to tell apart from the
  // consequent, so the start is accepted.
  if (v < 0 || !PuedeSerImperativo(contexto, e, v)) return true;
  int32_t x = palabra;
  if (!l.Es(x - 1, 'B', 1)) {
    // Imperatives joined by commas, until one joined by a conjunction.
    for (;;) {
      // In *call, write and visit, we...* with "call" at 4, the links are 5 and 7 and x goes 4, 6,
      // 8. The conjunction at 7 ends the loop, the comma at 9 is found below, and the last search
      // looks at 10.
      const int32_t d = l.SaltarHastaEnlace(x + 1);
      int32_t siguiente = -1;
      // An imperative that does not lie beyond x would stop the walk from advancing, so it ends
      // the chain like a missing one.
      if (d < 0 || !HayImperativoTrasAdverbios(contexto, e, d + 1, siguiente) || siguiente <= x) {
        return true;
      }
      x = siguiente;
      if (l.Es(d, ',')) continue;
      if (l.Es(d, 'B', 1)) break;
      return true;
    }
  }
  const int32_t d = l.SaltarHastaEnlace(x + 1);
  if (d < 0 || !l.Es(d, ',')) return true;
  // A consequent after the imperatives refuses this start.
  return !BuscarInicioDeConsecuente(contexto, e, x, d + 1);
}

bool NoHayConsecuenteTrasFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const TLectorDeCondicion l{{contexto, e}};
  int32_t fin = -1;
  if (!l.FraseConPersona(e->PalabraActual, fin)) return true;
  // The destructor runs after the return value is computed, so the search's write to the start is
  // undone and its answer kept.
  const TConservarCampo<int32_t> inicio(e->PosicionDeThen);
  return !BuscarInicioDeConsecuente(contexto, e, -1, fin);
}

bool NoHayConsecuenteTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                uint8_t relativa) {
  const TLectorDeCondicion l{{contexto, e}};
  const int32_t p = e->PalabraActual;
  int32_t v = -1;
  if (!l.Sujeto(5, p, v, 1, 0, relativa) || v < 0) return false;
  BuscarPalabraAnterior(e, p, 1);
  bool pasiva = false;
  if (l.Es(v, 'K', 6) && l.Texto(v, "be")) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (ReconocerAdverbiosAntesDeVerbo(contexto, e, v, 6, letras, sentidos)) {
      // The pattern has one letter per word, so its length moves v to the last word of the run:
      // "be" at 3 and two letters give 5. The searches below then take that word as the
      // condition's verb.
      v += static_cast<int32_t>(std::strlen(letras));
      pasiva = true;
    }
  }
  auto consecuente = [&](int32_t q) { return BuscarInicioDeConsecuente(contexto, e, v, q); };
  if (consecuente(v + 1)) return false;

  int32_t largo = 0;
  int32_t fin = -1;
  int32_t cabeza = -1;
  // The sum counts the pattern from the word after v: with v = 4 and a length of 2, the search
  // begins at 7. This answer is final, and complements are not tried.
  if (l.InfinitivoConTo(v, largo)) return !consecuente(v + largo + 1);
  if (((pasiva && l.Es(v, 'M', 6)) || l.Es(v, 'K', 6)) && l.Adjetival(v + 1, fin)) {
    return !consecuente(fin + 1);
  }
  if (l.Comun(v, 'K') && l.Complemento(v + 1, true, cabeza)) {
    if (consecuente(cabeza + 1)) return false;
    int32_t segunda = -1;
    // A second complement follows the first directly after an object-and-infinitive verb; after
    // other verbs it needs a G word between them, hence cabeza + 2.
    if (l.ObjetoEInfinitivo(v)) {
      if (l.Complemento(cabeza + 1, true, segunda) && consecuente(segunda + 1)) return false;
    } else if (l.Es(cabeza + 1, 'G') && l.Complemento(cabeza + 2, true, segunda) &&
               consecuente(segunda + 1)) {
      return false;
    }
  }
  return true;
}

bool ReconocerCondicionCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                  int32_t palabra) {
  const TLectorDeCondicion l{{contexto, e}};
  const int32_t verbo = e->VerboDeClausula;
  if (verbo < 0) return false;
  // One joiner per coordinated condition; positions only grow, so a word is never listed twice.
  std::vector<int32_t> enlaces;
  // The joiner may stand just before palabra or further on; -1 means none was found, and the loop
  // below is skipped.
  int32_t j = -1;
  if (l.Es(palabra - 1, 'B', 1) || l.Es(palabra - 1, ',', 1)) {
    j = palabra - 1;
  } else {
    j = l.SaltarHastaEnlace(palabra + 1);
  }
  // Past the subject and its verb at j + 1: the end of the noun phrase after the verb, when it
  // takes one, else the verb.
  auto pasarSujeto = [&](int32_t& verboDeSujeto) {
    if (!l.Sujeto(5, j + 1, verboDeSujeto, 1, 1, 1) || verboDeSujeto <= j) return -1;
    int32_t nucleo = -1;
    if (l.Comun(verboDeSujeto, 'K') && l.FraseConPersona(verboDeSujeto + 1, nucleo) &&
        nucleo > verboDeSujeto) {
      return nucleo;
    }
    return verboDeSujeto;
  };
  // For *if it rains, it snows and it hails, we stay* with palabra 1, j is 3, then 6, and k is 9,
  // so the consequent is sought at 10. Commas may repeat, but the first conjunction must bring the
  // last condition; a series with commas alone ends in false.
  while (j >= 0) {
    int32_t verboDeSujeto = -1;
    if (l.Es(j, ',')) {
      const int32_t tras = pasarSujeto(verboDeSujeto);
      if (tras < 0) return false;
      enlaces.push_back(j);
      j = l.SaltarHastaEnlace(tras + 1);
      continue;
    }
    if (!l.Es(j, 'B', 1)) return false;
    const int32_t tras = pasarSujeto(verboDeSujeto);
    if (tras < 0) return false;
    // A conjunction that joins two verbs of one causative clause.
    if (EsVerboCausativo(contexto, e, verbo, e->AcepcionElegida[verbo]) &&
        EsVerboEnPresente(contexto, e, verboDeSujeto) &&
        ClausulaContinuaTrasVerbo(contexto, e, verbo, verboDeSujeto)) {
      return false;
    }
    enlaces.push_back(j);
    const int32_t k = l.SaltarHastaEnlace(tras + 1);
    if (k < 0 || !l.Es(k, ',') || !BuscarInicioDeConsecuente(contexto, e, verboDeSujeto, k + 1)) {
      return false;
    }
    for (const int32_t enlace : enlaces) {
      // Testing the joiner again sets AcepcionEncontrada to its own sense, which the mark needs
      // after so many other probes. Marks are put only here, so a series that fails leaves none
      // behind.
      if (l.Es(enlace, 'B', 1) || l.Es(enlace, ',')) {
        PonerMarcaDeEnlaceAcepcion(e, enlace, e->AcepcionEncontrada, 1);
      }
    }
    return true;
  }
  return false;
}

}  // namespace parlino
