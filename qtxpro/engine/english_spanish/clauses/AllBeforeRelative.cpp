/*
 * Decides what a clause-opening "All" is by testing the verb before it and the word after it. If a
 * finite verb precedes, the step first checks whether "All" is its object; otherwise it marks a
 * subject as opened and branches on "what", "which", "who", a determiner or "that". The branches
 * commit one or more words and record agreement, clause mode and subject level in the shared
 * state, which the later clause steps read. Tests leave the sense they matched in
 * AcepcionEncontrada, so it is used or copied before the next test.
 */
#include "qtxpro/engine/english_spanish/clauses/AllBeforeRelative.h"

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr int32_t kRehusado = 6;
constexpr uint8_t kPersonaEllos = 6;

// Lives for one step. It keeps the pronoun sense of "All" and the clause mode found on entry,
// because AbrirSujeto may change the mode and one branch has to put it back.
class TAll : TLectorDeClausula {
 public:
  TAll(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t s)
      : TLectorDeClausula{{c, e}}, s_(s), modo_(e->ModoDeClausula) {}

  int32_t Analizar() {
    const int32_t p = Actual();
    if (e->VerboFinito != 0 && HayVerbo() && Comun(Verbo(), 'K')) {
      if (ObjetoDelVerbo(p)) return 5;
      e->InicioDeSujeto = -1;
    }
    // Changes the clause marks before any branch is chosen, so they are set even when no branch
    // applies and the result is 0.
    AbrirSujeto(p);
    if (PrimerTexto(p + 1, "what") || PrimerTexto(p + 1, "which")) return WhatWhich(p);
    if (PrimerTexto(p + 1, "who") && PuedeSerCategoriaSimple(e, p + 1, 'F', 0)) return Who();
    if (PrimerTexto(p + 1, "this") || PrimerTexto(p + 1, "these") || PrimerTexto(p + 1, "those") ||
        PrimerTexto(p + 1, "the")) {
      int32_t fin = -1;
      if (PuedeSerCategoriaSimple(e, p, 'A', 0) &&
          ReconocerClausulaConSujeto(c, e, 1, p + 1, fin, 0, 0) == 0) {
        if (Es(p, 'A')) {
          Pendiente('A', e->AcepcionEncontrada);
          PonerTraduccionAcepcion(e, p, e->AcepcionEncontrada, "todo");
          e->ContadorDeSerie = 0;
          if (modo_ == 0) e->ModoDeClausula = 0;
          if (!Confirmar()) return kRehusado;
          e->NuevoNivelDeSujeto = 0;
          return 2;
        }
        e->CodigoDeDiagnostico = 11;
      }
    }
    if (PrimerTexto(p + 1, "that")) return That(p);
    return 0;
  }

 private:
  int32_t s_;
  int32_t modo_;

  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e, p, j); }
  // The clause verb takes a that-clause: its sense is chosen again for one
  // and the analysis restarts with "All" as the end of the subject.
  bool ReelegirVerbo(int32_t p) const {
    // Returns false and changes nothing when the verb's chosen sense takes no that-clause.
    const int32_t cv = Verbo();
    if (!EsVerboConOracionQue(e, cv, Elegida(cv))) return false;
    ElegirAcepcionDeVerbo(c, e, cv, ObtenerClaseDeConjugacion(e, cv));
    ReiniciarAnalisis(c, e, 1);
    e->FinDeSujeto = p;
    return true;
  }

  // "I gave all ...": "All" is the object of the clause verb before it.
  bool ObjetoDelVerbo(int32_t p) {
    // Looks for a subject and verb after "All", with `fin` as the word where they end. If that
    // verb already has a complement, "All" must belong to the verb before it. The tests run from
    // the strongest sign to the weakest, and with no clause found the answer stays true.
    const int32_t cv = Verbo();
    int32_t fin = -1;
    bool objeto = true;
    // -2 is a request made in advance to take "All" as the object; it is cleared here so that it
    // works once.
    if (e->UmbralDeSerie == -2) {
      e->UmbralDeSerie = 0;
    } else if (Sujeto(5, p + 1, fin, 0, 1, 1) ||
               (Es(p + 1, 'B', 2) && Texto(p + 1, "who"))) {
      if (!EsVerboConObjetoEInfinitivo(c, e, fin) && HayComplemento(fin + 1)) {
        objeto = true;
      } else if (Mayor(fin, 'K', 7)) {
        ReelegirVerbo(p);
        objeto = true;
      } else if (GrupoVerbal(fin, 3) && VerboConObjetoPendiente(c, e, fin, 0, 1) == 0 &&
                 ReelegirVerbo(p)) {
        objeto = true;
      } else if (Es(p + 1, 'F') || EnRango(p + 1, 'H', 4, 5)) {
        objeto = false;
      } else if (Es(fin, 'H')) {
        // The noun's rank is read before the verb test replaces the sense found. The lower rank
        // wins, and 255 stands for no verb reading: 3 against 255 makes "All" the object, 3
        // against 1 does not.
        const int32_t nombre = ObtenerRangoAcepcion(e, fin, e->AcepcionEncontrada);
        const int32_t verbo = Es(fin, 'K') ? ObtenerRangoAcepcion(e, fin, e->AcepcionEncontrada) : 255;
        objeto = nombre < verbo;
      } else {
        objeto = Forma(fin, 'A', tiempo::kParticipio) && !HayComplemento(fin + 1) &&
                 (Es(fin - 1, 'H', 1) || EsVerboCausativo(c, e, cv, Elegida(cv)) ||
                  e->VerboResuelto != 0);
      }
    } else {
      fin = -1;
    }
    // Conjunctions strictly between "All" and `fin` get link mark 2, whichever answer is returned.
    // With no clause found `fin` is -1 and the loop does nothing.
    for (int32_t f = p + 1; f < fin; ++f) {
      if (Es(f, 'B', 1)) PonerMarcaDeEnlaceAcepcion(e, f, e->AcepcionEncontrada, 2);
    }
    return objeto;
  }

  void AbrirSujeto(int32_t p) const {
    // Tests the old value, so it has to come before the next line sets the field to 1.
    if (e->NuevoNivelDeSujeto == 0) e->InfinitivoEnNivelCero = 1;
    e->NuevoNivelDeSujeto = 1;
    e->MarcaDeClausulaAll[p] = 1;
    e->ContadorDeSerie = 1;
    if (e->ModoDeClausula == 0) e->ModoDeClausula = 1;
    e->IndicadorDePasada2 = 1;
    const int32_t antes = BuscarPalabraAnterior(e, p, 1);
    // -1 is a one-time request to skip the check of the preceding word. Otherwise a noun, or a
    // pronoun of a subcategory above 2 (255 meaning none), sets the threshold to 20, removes the
    // mark from "All" and prefers its adjective reading.
    if (e->UmbralDeSerie == -1) {
      e->UmbralDeSerie = 0;
    } else if (antes >= 0 && ((Asignada(antes) == 'F' && Sub(antes, Elegida(antes)) > 2 &&
                               Sub(antes, Elegida(antes)) != 255) ||
                              Asignada(antes) == 'H')) {
      e->UmbralDeSerie = 20;
      e->MarcaDeClausulaAll[p] = 0;
      if (Es(p, 'A')) Pendiente('A', e->AcepcionEncontrada);
    }
  }

  // "All what", "all which": both words go without a category ("All" as a
  // conjunction when it can be one).
  int32_t WhatWhich(int32_t p) {
    if (Es(p, 'B')) {
      if (!Confirmar('B', e->AcepcionEncontrada)) return kRehusado;
    } else if (!ConfirmarPalabraSinCategoria(c, e)) {
      return kRehusado;
    }
    if (!ConfirmarPalabraSinCategoria(c, e)) return kRehusado;
    e->ContadorDeSerie = 0;
    e->VerboFinito = 0;
    int32_t largo = 0;
    // Both words are committed by now, so Actual() - 1 is "what" or "which", and the adverb run is
    // looked for after it.
    return Serie(Actual() - 1, e->ModoDeClausula, largo, 0) ? 1 : 2;
  }

  // "All who ...": a plural relative subject.
  int32_t Who() {
    if (!ConfirmarPalabraSinCategoria(c, e)) return kRehusado;
    const int32_t q = Actual();
    if (Es(q, 'F')) {
      const int32_t hallada = e->AcepcionEncontrada;
      Pendiente('F', hallada);
      // "who" has no number of its own, so plural is set on its sense, and the third person plural
      // is written to both the working and the saved subject slots for the verb to agree with.
      PonerNumeroAcepcion(e, q, hallada, 2);
      e->ModoDeClausula = 2;
      TRanurasDeSujeto& r = e->RanurasDeSujeto;
      const int32_t nivel = e->NivelDeSujetoActual;
      r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujetoAlterno[nivel] = kPersonaEllos;
      r.PersonaDeSujeto[nivel] = r.PersonaDeSujetoAlterna[nivel] = kPersonaEllos;
      r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = 0;
      // The count is raised before it is used, so entries start at 1, and the check keeps the last
      // index within the maximum.
      if (HayVerbo() && e->NumeroDeUnionesDeClausula < TRegGlobalIng::kMaxUnionesDeClausula) {
        const int32_t n = ++e->NumeroDeUnionesDeClausula;
        e->VerbosDeUnion[n] = Verbo();
        e->PersonasDeUnion[n] = kPersonaEllos;
      }
      if (!Confirmar()) return kRehusado;
    } else {
      e->CodigoDeDiagnostico = 10;
    }
    e->ContadorDeSerie = 0;
    int32_t largo = 0;
    return Serie(Actual() - 1, 3, largo, 0) ? 1 : 4;
  }

  bool ConfirmarAll(uint8_t clase) const {
    Pendiente('F', s_);
    // The agreement class goes onto the sense before the commit, because afterwards Actual() is
    // the next word. Class 0 leaves it unchanged.
    if (clase != 0) PonerClaseConcordanciaAcepcion(e, Actual(), s_, clase);
    return Confirmar();
  }
  void AbrirClausulaDeThat() const {
    // Called once "that" is committed: AbrirNivelDeSujeto examines the current word, which must be
    // the first one of the new clause.
    e->NuevoNivelDeSujeto = 1;
    AbrirNivelDeSujeto(c, e);
    if (e->ModoDeClausula == 0) e->ModoDeClausula = 1;
  }

  int32_t That(int32_t p) {
    int32_t fin = -1;
    // The tests go from a full clause, to "that" as a pronoun before a verb group, to "that" as an
    // adjective before a singular noun, and last to a guess from the noun after it. Until one of
    // them commits, PalabraActual is still p.
    if (ReconocerClausulaConSujeto(c, e, 1, p + 1, fin, 1, 0) != 0) {
      // "All that glitters is not gold".
      if (!ConfirmarAll(6) || !ConfirmarPalabraSinCategoria(c, e)) return kRehusado;
      AbrirClausulaDeThat();
      return 1;
    }
    int32_t largo = 0;
    if (Serie(p + 1, 1, largo) && GrupoVerbal(p + 1 + largo, 3) && Es(p + 1, 'F')) {
      if (!ConfirmarAll(0) || !ConfirmarComo('F')) return kRehusado;
      return 1;
    }
    if (Es(p + 1, 'A') && Frase(p + 2, fin, 1, 0) && Es(fin, 'H')) {
      const int32_t h = e->AcepcionEncontrada;
      const int32_t sub = Sub(fin, h);
      // A noun of number 2 or of subcategory 4 or 5 is left to the clause test below. Otherwise
      // only "All" is committed, and it takes the noun's gender, so "that" remains for the next
      // step.
      if (sub != 4 && sub != 5 && ObtenerNumeroAcepcion(e, fin, h) != 2) {
        const uint8_t genero = ObtenerGeneroAcepcion(e, fin, h);
        if (!ConfirmarAll(0)) return kRehusado;
        PonerGeneroAcepcion(e, p, Elegida(p), genero);
        return 5;
      }
    }
    // A lexical letter 'B' settles it as a conjunction. Failing that, a noun phrase after "that"
    // opens a clause unless its noun is number 1 and outside subcategories 4 and 5.
    bool clausula = e->LetraLexica[p + 1] == 'B';
    if (!clausula && Frase(p + 2, fin, 1, 0) && Es(fin, 'H')) {
      const int32_t h = e->AcepcionEncontrada;
      const int32_t sub = Sub(fin, h);
      clausula = sub == 4 || sub == 5 || ObtenerNumeroAcepcion(e, fin, h) != 1;
    }
    if (clausula) {
      if (!ConfirmarAll(6) || !ConfirmarPalabraSinCategoria(c, e)) return kRehusado;
      AbrirClausulaDeThat();
    } else if (Es(Actual(), 'F')) {
      if (!ConfirmarAll(0) || !ConfirmarComo('F')) return kRehusado;
      if (e->ModoDeClausula == 0) e->ModoDeClausula = 1;
    }
    const int32_t q = Actual();
    const bool pronombre = Es(q, 'F');
    // When the pronoun now current is "that", it is committed too, and the finite verb is cleared
    // as a new one is to be read.
    if (pronombre && Texto(q, "that")) {
      if (!Confirmar('F', e->AcepcionEncontrada)) return kRehusado;
      e->VerboFinito = 0;
    }
    return pronombre ? 2 : 3;
  }
};

}  // namespace

int32_t AnalizarAllAntesDeRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t acepcion) {
  // The tables are indexed with the current word from here on, so a position outside the sentence
  // ends the step at once.
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 0;
  return TAll(contexto, estado, acepcion).Analizar();
}

}  // namespace parlino
