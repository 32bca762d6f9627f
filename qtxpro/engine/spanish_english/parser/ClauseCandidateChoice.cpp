/*
 * Picks one clause out of a list of candidates by a running duel: ElegirMejorClausula holds the
 * best so far and asks for each later entry whether it should replace it. ClausulaEsPreferible
 * answers for a challenger q against a best p, with tq and tp as their pattern types, and false
 * keeps p. It is a cascade in which the first rule that applies decides: implicit clauses,
 * pronominal and clitic verbs, types 25 to 37, types 20 to 24, and last SinReflexivo or
 * ConReflexivo. The later rules count on the earlier ones having taken their cases away, so their
 * order matters.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseCandidateChoice.h"

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseComparisons.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }
bool GrupoA(int32_t t) { return EsTipoDeClausulaConSujetoInicial(t); }
bool GrupoB(int32_t t) { return EsTipoDeClausulaConObjeto(t); }

// A missing phrase gives 0, so it never equals the type 3 that several rules look for.
uint8_t TipoDe(TNodoEsp* n) { return n == nullptr ? 0 : ObtenerTipoSemanticoDeNodo(n); }

// Pairs a verb node with the state so that rules can ask about a verb that may be missing: the
// answers are then false or 0. A missing verb therefore passes tests such as Sub() < 8.
struct Verbo {
  TRegGlobalEsp* e;
  TNodoEsp* n;
  bool Pronominal() const { return n != nullptr && TieneSePronominalLectura(e, n->PrimeraPalabra, n->LecturaElegida); }
  bool DeDiccionarioPronominal() const {
    return n != nullptr && EsPronominalLectura(e, n->PrimeraPalabra, n->LecturaElegida);
  }
  uint8_t Sub() const { return n == nullptr ? 0 : ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida); }
  int32_t Longitud() const {
    return n == nullptr ? 0 : ObtenerLongitudDeExpresion(e, n->PrimeraPalabra, n->LecturaElegida);
  }
};

// A clause of types 25 to 37 holds its subordinate clause; a rule that needs
// a missing one decides against the challenger.
bool Rango25a37(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, TNodoEsp* p, uint8_t tq, uint8_t tp) {
  TNodoEsp* sq = BuscarSubclausulaTipo13(e, q);
  TNodoEsp* sp = BuscarSubclausulaTipo13(e, p);
  // A best of the same four types stays, and so does one whose verb has 6 or 7 as second
  // translation trait.
  if (EsTipoDeClausula27o28o35o37(tq)) {
    if (EsTipoDeClausula27o28o35o37(tp)) return false;
    TNodoEsp* vp = BuscarVerboDeClausula(p);
    const uint8_t segundo = vp == nullptr ? 0 : ObtenerSegundoRasgoDeTraduccionDeLectura(e, vp->PrimeraPalabra, vp->LecturaElegida);
    if (segundo == 6 || segundo == 7) return false;
    if (sq == nullptr || sp == nullptr) return false;
    TNodoEsp* prq = BuscarFrasePronominalDeClausula(e, sq);
    TNodoEsp* prp = BuscarFrasePronominalDeClausula(e, sp);
    const Verbo v13q{e, BuscarVerboDeClausulaTipo13(e, sq)};
    const Verbo v13p{e, BuscarVerboDeClausulaTipo13(e, sp)};
    // Neither subordinate has a pronoun phrase, so the verbs decide. Against a non-pronominal verb
    // the longer expression wins and a tie goes to the challenger: 2 against 3, or 3 against 3,
    // gives true. Against a dictionary pronominal verb the challenger must be pronominal too.
    if (prq == nullptr && prp == nullptr) {
      if (!v13p.DeDiccionarioPronominal()) return v13p.Longitud() <= v13q.Longitud();
      return v13q.DeDiccionarioPronominal();
    }
    TNodoEsp* vq = BuscarVerboDeClausula(q);
    if (vq != nullptr && EsVerboConCliticoReflexivo(e, vq->PrimeraPalabra, vq->LecturaElegida) &&
        Entre(vq->CliticoSegundo, 6, 9)) {
      return true;
    }
    return prq != nullptr;
  }
  // From here on only the challenger's subordinate is required; the rules below handle a missing
  // one in the best themselves.
  if (sq == nullptr) return false;
  if (EsTipoDeClausula16a19(sq->TipoDePatron)) return true;
  if (GrupoA(tq)) {
    if (GrupoA(tp)) return false;
    if (GrupoB(tp)) {
      // The challenger loses only when the best has a noun phrase of type 3 while the challenger
      // puts type 3 in its pronoun phrase and not in its noun phrase.
      return !(TipoDe(BuscarFraseNominalDeClausula(p)) == 3 && TipoDe(BuscarFraseNominalDeClausula(q)) != 3 &&
               TipoDe(BuscarFrasePronominalDeClausula(e, q)) == 3);
    }
    return true;
  }
  if (GrupoB(tp)) {
    if (!EsTipoDeClausula1a4(sq->TipoDePatron)) return false;
    // A score of 1 favours the best's noun phrase as subject. A tie, 0, goes to the challenger.
    return PuntuarSujetoYComplemento2(contexto, e, BuscarFraseNominalDeClausula(p), BuscarVerboDeClausula(sq),
                                      sp == nullptr ? nullptr : BuscarVerboDeClausula(sp),
                                      BuscarFrasePronominalDeClausula(e, sq)) != 1;
  }
  if (GrupoB(tq)) return sp == nullptr || !EsTipoDeClausula1a4(sp->TipoDePatron);
  return false;
}

// The exception to a type-16 best: a challenger of types 0-12 whose
// pronoun phrase holds a relative head "preposition + article + que ..."
// ("con el que", "en la que"). After "en", a relative verb that names no
// reference word keeps the 16 reading.
bool De0a12ConGrupoDeRelativo(TRegGlobalEsp* e, TNodoEsp* prq, uint8_t tq) {
  if (!EsTipoDeClausula0a12(tq)) return false;
  TNodoEsp* grupo = BuscarNucleoDeFrase(prq);
  if (grupo == nullptr || EsPreposicionArticuloMasRelativo(e, grupo) == 0) return false;
  TNodoEsp* primero = grupo->PrimerHijo;
  // With any other preposition the challenger wins at once; only "en" needs the look at the
  // relative verb below.
  if (primero == nullptr || primero->Tipo != nodo::kPreposicion || !NodoTieneFormaEspanola(e, primero, "en")) return true;
  TNodoEsp* relativa = BuscarEnesimoNodoDeTipo(grupo, nodo::kClausulaRelativa, 1);
  TNodoEsp* verbo = relativa == nullptr ? nullptr : BuscarEnesimoNodoDeTipo(relativa, nodo::kVerbo, 1);
  // Only a verb that is found and has no reference word (-1) blocks the challenger. A missing
  // relative clause or verb does not.
  return !(verbo != nullptr && verbo->PalabraReferencia == -1);
}

// Crosses the two type groups, initial subject (aq, ap) and object (bq, bp), for a pair in which
// neither verb is reflexive. The groups are not taken as exclusive, which is why the object
// branches also test !aq. Each branch relies on the returns above it.
bool SinReflexivo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, TNodoEsp* p, uint8_t tq, uint8_t tp) {
  const bool aq = GrupoA(tq);
  const bool ap = GrupoA(tp);
  const bool bq = GrupoB(tq);
  const bool bp = GrupoB(tp);
  if (!aq && tp == 19) return false;
  if (!aq && !ap && !bq) {
    // A type 18 best that ends at the same word as the type 2 challenger or later stays; if it
    // ends earlier, the rules below decide.
    if (tq == 2 && tp == 18 && p->UltimaPalabra >= q->UltimaPalabra) return false;
    if (!EsTipoDeClausula1a4(tq)) {
      // The challenger wins only if it is of types 10 to 12 and the best is neither of those nor
      // of types 1 to 4: 11 beats 8, but 11 does not beat 3 or 12.
      return !(EsTipoDeClausula1a4(tp) || EsTipoDeClausula10a12(tp) || !EsTipoDeClausula10a12(tq));
    }
    if (bp) {
      // Spanish marks a personal object with "a", so a pronoun phrase that can be a person but
      // lacks it speaks against the challenger's reading.
      TNodoEsp* prq = BuscarFrasePronominalDeClausula(e, q);
      if (EsTipoDeClausula1a4(tp) ||
          (prq != nullptr && TipoSemanticoAdmitePersona(TipoDe(prq)) && !EsFrasePronominalConA(e, prq))) {
        return false;
      }
    }
    return true;
  }
  if (bq && bp && !aq) {
    if (tp == 18) return false;
    if (!EsTipoDeClausula16a19(tq)) {
      if (!EsTipoDeClausula1a4(tq)) return false;
      // Two clauses of types 1 to 4 are settled by score. Only 2 keeps the best, so a tie goes to
      // the challenger.
      if (EsTipoDeClausula1a4(tp) &&
          PuntuarSujetoYObjeto(contexto, e, BuscarFraseNominalDeClausula(q), BuscarVerboDeClausula(p), BuscarVerboDeClausula(q),
                               BuscarFraseNominalDeClausula(p), BuscarFrasePronominalDeClausula(e, p),
                               BuscarFrasePronominalDeClausula(e, q)) == 2) {
        return false;
      }
    }
    return true;
  }
  // Only the best has an initial subject. A challenger of types 1 to 4 without object can still
  // win, but only on a clear score of 2; the 0 given when the two readings do not cover the same
  // words keeps the best.
  if (ap && !aq) {
    if (bq || !EsTipoDeClausula1a4(tq)) return false;
    return PuntuarSujetoYComplemento(contexto, e, BuscarFraseNominalDeClausula(p), BuscarVerboDeClausula(q),
                                     BuscarVerboDeClausula(p), BuscarFrasePronominalDeClausula(e, q)) == 2;
  }
  if (aq && ap) {
    if (tp == 16) return De0a12ConGrupoDeRelativo(e, BuscarFrasePronominalDeClausula(e, q), tq);
    if (!EsTipoDeClausula16a19(tq) && !EsTipoDeClausula1a4(tq)) {
      return !(EsTipoDeClausula1a4(tp) || EsTipoDeClausula10a12(tp) || !EsTipoDeClausula10a12(tq));
    }
    return true;
  }
  // The best has no initial subject here, since pairs where both have one returned above.
  // Subcategory 6 wins without scoring; otherwise the score decides, and a tie falls to the
  // restriction test at the end.
  if (aq && tp == 7) {
    const Verbo vq{e, BuscarVerboDeClausula(q)};
    if (vq.Sub() == 6) return true;
    const uint8_t puntos = PuntuarSujetoYObjeto(contexto, e, BuscarFraseNominalDeClausula(q), BuscarVerboDeClausula(p),
                                                vq.n, BuscarFraseNominalDeClausula(p),
                                                BuscarFrasePronominalDeClausula(e, p),
                                                BuscarFrasePronominalDeClausula(e, q));
    if (puntos == 2) return false;
    if (puntos == 1) return true;
    // The score may have put re-read copies in place of the noun phrases.
    TNodoEsp* npq = BuscarFraseNominalDeClausula(q);
    TNodoEsp* npp = BuscarFraseNominalDeClausula(p);
    return !(TipoSemanticoCumpleRestriccion(TipoDe(npp), 3) && !TipoSemanticoCumpleRestriccion(TipoDe(npq), 3) &&
             !TipoSemanticoCumpleRestriccion(TipoDe(npp), 1));
  }
  // What is left is a challenger with an initial subject, or with an object, where the best has
  // none.
  return true;
}

// "me caso", "te sientas": a clause whose only object is the verb's own
// reflexive clitic, against the clause of the pronominal verb the dictionary
// gives the same word for what that reflexive means ("casarse", get married,
// not "marry oneself"). The third person's "se" of a verb that is not
// pronominal also reads types 8 and 9 ("se levantó temprano": "he got up",
// not "it was raised").
bool PronominalAnteReflexivo(TRegGlobalEsp* e, TNodoEsp* pronominal, TNodoEsp* reflexiva) {
  const uint8_t tipo = reflexiva->TipoDePatron;
  if (!EsTipoDeClausula13a15(pronominal->TipoDePatron) ||
      !(EsTipoDeClausula10a12(tipo) || tipo == 8 || tipo == 9) ||
      BuscarFrasePronominalDeClausula(e, reflexiva) != nullptr || !VerboDeClausulaEsReflexivo(e, reflexiva)) {
    return false;
  }
  const Verbo vp{e, BuscarVerboDeClausula(pronominal)};
  const Verbo vr{e, BuscarVerboDeClausula(reflexiva)};
  // Both readings must stand on the same word and only the first may be pronominal in the
  // dictionary. The test therefore cannot hold in both directions for one pair.
  return vp.n != nullptr && vr.n != nullptr && vp.n->PrimeraPalabra == vr.n->PrimeraPalabra &&
         vp.DeDiccionarioPronominal() && !vr.DeDiccionarioPronominal();
}

// Decides when at least one verb is reflexive. The pronominal exception is tried both ways first,
// then the initial-subject and object groups are crossed, and what remains is settled by type and
// verb subcategory.
bool ConReflexivo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, TNodoEsp* p, uint8_t tq, uint8_t tp,
                  uint8_t modo) {
  if (PronominalAnteReflexivo(e, q, p)) return true;
  if (PronominalAnteReflexivo(e, p, q)) return false;
  const bool aq = GrupoA(tq);
  const bool ap = GrupoA(tp);
  const bool bq = GrupoB(tq);
  const bool bp = GrupoB(tp);
  const Verbo vq{e, BuscarVerboDeClausula(q)};
  const Verbo vp{e, BuscarVerboDeClausula(p)};
  // True when y has type 3 in its noun phrase while x has it in its pronoun phrase but not in its
  // noun phrase: x has the two roles the other way round. The order of the arguments matters.
  auto personaInvertida = [&](TNodoEsp* x, TNodoEsp* y) {
    return TipoDe(BuscarFraseNominalDeClausula(y)) == 3 && TipoDe(BuscarFraseNominalDeClausula(x)) != 3 &&
           TipoDe(BuscarFrasePronominalDeClausula(e, x)) == 3;
  };
  if (aq && ap) {
    if (EsTipoDeClausula16a19(tp)) return false;
    if (EsTipoDeClausula16a19(tq)) return true;
    if (EsTipoDeClausula1a4(tq)) {
      // The best's verb is pronominal and has a reference word, so the sums of reading counter and
      // reference word are compared. With 2 + 5 against 1 + 6 both give 7, and the tie goes to the
      // challenger.
      if (vq.n != nullptr && vp.DeDiccionarioPronominal() && !vq.DeDiccionarioPronominal() &&
          vp.n->PalabraReferencia >= 0) {
        return ObtenerContadorDeLectura(e, vq.n->PrimeraPalabra, vq.n->LecturaElegida) + vq.n->PalabraReferencia >=
               ObtenerContadorDeLectura(e, vp.n->PrimeraPalabra, vp.n->LecturaElegida) + vp.n->PalabraReferencia;
      }
      return true;
    }
    if (EsTipoDeClausula1a4(tp)) return false;
    // Types 10 to 12 beat the other types still left, except a best above type 12 whose verb is
    // pronominal in the dictionary: 11 beats 8, but not 14 with such a verb.
    if (!EsTipoDeClausula10a12(tq) || EsTipoDeClausula10a12(tp)) return false;
    return EsTipoDeClausula0a12(tp) || !vp.DeDiccionarioPronominal();
  }
  if (aq && bp) return !personaInvertida(q, p);
  if (aq) return true;
  if (ap) {
    if (bq) return personaInvertida(p, q);
    // Only the best has an initial subject, and the challenger has no object. A pronoun phrase, an
    // object clitic, a subcategory of 8 or more, or a subject that can be a person each keeps the
    // best.
    if (BuscarFrasePronominalDeClausula(e, p) != nullptr) return false;
    if (vp.n != nullptr && VerboTieneCliticoDeObjeto(e, vp.n->PrimeraPalabra, vp.n->LecturaElegida)) return false;
    if (vp.Sub() >= 8) return false;
    return !TipoSemanticoAdmitePersona(TipoDe(BuscarFraseNominalDeClausula(p)));
  }
  if (bq) {
    if (!bp) return true;
    if (!EsTipoDeClausula10a12(tq) || EsTipoDeClausula10a12(tp)) return false;
    return EsTipoDeClausula0a12(tp) || !vp.DeDiccionarioPronominal();
  }
  if (bp) {
    // Only the best has an object. The challenger must be of types 1 to 4, or have a verb of
    // subcategory 1 with at least two pronoun phrases.
    if (!(EsTipoDeClausula1a4(tq) || (vq.Sub() == 1 && ContarNodosDeTipo(q, nodo::kFrasePronominal) > 1))) return false;
    if (TipoSemanticoCumpleRestriccion(TipoDe(BuscarFraseNominalDeClausula(p)), 3) ||
        (vp.DeDiccionarioPronominal() && !vq.DeDiccionarioPronominal())) {
      return EsTipoDeClausula0a12(tq) && EsTipoDeClausula0a12(tp);
    }
    // A verb read with "one's" needs an object that fixes whose.
    if (vq.n == nullptr || !FormaInglesaTieneOnes(e, vq.n->PrimeraPalabra, vq.n->LecturaElegida)) return true;
    TNodoEsp* prq = BuscarFrasePronominalDeClausula(e, q);
    return prq != nullptr && EsFraseDeterminadaCompatible(e, prq, vq.n->PersonaVerbo, false);
  }
  if (EsTipoDeClausula1a4(tq)) {
    if (EsTipoDeClausula16a19(tp)) return true;
    if (EsTipoDeClausula0a12(tq) && EsTipoDeClausula0a12(tp)) return true;
    return EmpiezaConPreposicionA(e, BuscarFrasePronominalDeClausula(e, q));
  }
  if (EsTipoDeClausula10a12(tq) && !EsTipoDeClausula1a4(tp) && !EsTipoDeClausula10a12(tp) &&
      !(vp.DeDiccionarioPronominal() && EsTipoDeClausula16a19(tp)) &&
      !(vq.n != nullptr && TieneSeNoPronominalLectura(e, vq.n->PrimeraPalabra, vq.n->LecturaElegida))) {
    return true;
  }
  // Only the yes or no of the lookup counts here; the clitic it stores is not used.
  int32_t segundo = 0;
  if (vq.n != nullptr && ObtenerSegundoCliticoSiReflexivo(e, vq.n->PrimeraPalabra, vq.n->LecturaElegida, segundo) &&
      EsTipoDeClausula0a12(tq) && EsTipoDeClausula13a15(tp)) {
    return true;
  }
  // The rules below read both verbs directly, so a missing one keeps the best.
  if (vq.n == nullptr || vp.n == nullptr) return false;
  if (modo != 0) return vq.DeDiccionarioPronominal() && !vp.DeDiccionarioPronominal();
  if (vp.Sub() == 10) return vq.Sub() != 10;
  if (ObtenerPersonaDeLectura(e, vp.n->PrimeraPalabra, vp.n->LecturaElegida) == 3 &&
      EsVerboQueRigeClausulaQue(contexto, e, vp.n->PrimeraPalabra, vp.n->LecturaElegida)) {
    // In other words, the best's verb must be of subcategory 8 or more and the challenger's below
    // 8.
    return !(vp.Sub() < 8 || vq.Sub() >= 8);
  }
  return (vp.Sub() > 7 || vp.Sub() == 5) && EsVerboDeComplementoConPreposicion(e, vp.n->PrimeraPalabra, vp.n->LecturaElegida, 0) &&
         vq.Sub() < 8;
}

}  // namespace

bool ClausulaEsPreferible(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, uint8_t modo,
                          TNodoEsp* p) {
  if (q == nullptr || p == nullptr) return false;
  const uint8_t tq = q->TipoDePatron;
  const uint8_t tp = p->TipoDePatron;
  // Two implicit clauses keep the best. A lone implicit best yields, unless it has an initial
  // subject that the challenger lacks. A lone implicit challenger needs an initial subject,
  // against a best with neither that nor an object. Marks other than 0 and 1 keep the best.
  if (p->Implicito != 0 || q->Implicito != 0) {
    if (p->Implicito == 1 && q->Implicito == 1) return false;
    if (p->Implicito == 1 && q->Implicito != 1) return !(GrupoA(tp) && !GrupoA(tq));
    if (q->Implicito == 1 && p->Implicito != 1) return GrupoA(tq) && !GrupoA(tp) && !GrupoB(tp);
    return false;
  }
  TNodoEsp* verboQ = BuscarVerboDeClausula(q);
  TNodoEsp* verboP = BuscarVerboDeClausula(p);
  const bool q25 = EsTipoDeClausula25a37(tq);
  const bool p25 = EsTipoDeClausula25a37(tp);
  // The challenger's pronominal verb sends the pair to its own comparison. The two zeros say that
  // neither clause is being compared as the subordinate of another.
  if (verboQ != nullptr &&
      (TieneSePronominalLectura(e, verboQ->PrimeraPalabra, verboQ->LecturaElegida) ||
       (q25 && ClausulaConSeEnVerboOInfinitivo(e, verboQ->PrimeraPalabra, verboQ->LecturaElegida,
                                               BuscarSubclausulaTipo13(e, q))))) {
    return CompararClausulasConVerboPronominal(contexto, e, q, p, 0, 0);
  }
  if ((verboQ != nullptr && EsVerboTerceraPersonaConCliticoSimple(e, verboQ->PrimeraPalabra, verboQ->LecturaElegida)) ||
      (q25 && p25 && EsCliticoDeVerboEnInfinitivo(e, verboP, BuscarSubclausulaTipo13(e, p)))) {
    return CompararClausulasPorComplemento(contexto, e, q, p);
  }
  if (q25) return !p25 || Rango25a37(contexto, e, q, p, tq, tp);
  if (p25) {
    // A challenger of types 20 to 24 must cover at least as many words: 7 against 7 wins, 6
    // against 7 does not.
    if (EsTipoDeClausula20a24(tq)) return ContarPalabrasDeNodo(q) >= ContarPalabrasDeNodo(p);
    return tq == 19 && tp == 34;
  }
  if (EsTipoDeClausula20a24(tq)) return !EsTipoDeClausula20a24(tp);
  if (EsTipoDeClausula20a24(tp)) return false;
  // Placed before the reflexive split, so that in this mode a type of 16 to 19 on one side
  // decides, whatever the verbs are. When both sides have one, the best stays.
  if (modo != 0) {
    if (EsTipoDeClausula16a19(tp)) return false;
    if (EsTipoDeClausula16a19(tq)) return true;
  }
  if (!VerboDeClausulaEsReflexivo(e, q) && !VerboDeClausulaEsReflexivo(e, p)) {
    return SinReflexivo(contexto, e, q, p, tq, tp);
  }
  return ConReflexivo(contexto, e, q, p, tq, tp, modo);
}

TNodoEsp* ElegirMejorClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TEntradaMemo*& candidatos) {
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  TEntradaMemo* mejor = candidatos;
  // Starts at the second entry because the head is already the best. A winner replaces it at once,
  // so later entries are measured against the new best, and an undecided pair keeps the earlier
  // entry.
  for (TEntradaMemo* c = candidatos == nullptr ? nullptr : candidatos->Siguiente; c != nullptr;
       c = c->Siguiente) {
    if (c->Resultado != nullptr &&
        s.PreferirCandidatoDeClausula(contexto, estado, c->Resultado, 0, mejor->Resultado)) {
      mejor = c;
    }
  }
  TNodoEsp* arbol = nullptr;
  if (mejor != nullptr) {
    arbol = mejor->Resultado;
    // Detached before the list is freed, so the chosen tree survives and passes to the caller.
    mejor->Resultado = nullptr;
  }
  LiberarCadenaDeMemo(estado, candidatos);
  return arbol;
}

}  // namespace parlino
