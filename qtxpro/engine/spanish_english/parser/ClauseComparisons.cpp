/*
 * Compares two clauses read over the same stretch of words and scores which phrase makes the
 * better subject. The two CompararClausulas functions answer true when challenger q beats best p,
 * the first for pronominal verbs and the second for verbs with a clitic. The Puntuar functions
 * with a verdict add weighted evidence and turn its sign into 1 for the first reading, 2 for the
 * other and 0 for a tie. PuntuarSujetoYObjeto can also change the tree: it may put a noun phrase
 * re-read as a person in place of the old one and give the verb another reading.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseComparisons.h"

#include <cstdlib>
#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }
bool En(int32_t v, std::initializer_list<int32_t> conjunto) {
  for (int32_t x : conjunto) {
    if (x == v) return true;
  }
  return false;
}

bool GrupoA(int32_t t) { return EsTipoDeClausulaConSujetoInicial(t); }
bool GrupoB(int32_t t) { return EsTipoDeClausulaConObjeto(t); }
bool De0a12(int32_t t) { return EsTipoDeClausula0a12(t); }
bool De10a12(int32_t t) { return EsTipoDeClausula10a12(t); }
bool De13a15(int32_t t) { return EsTipoDeClausula13a15(t); }
bool De16a19(int32_t t) { return EsTipoDeClausula16a19(t); }
bool De20a24(int32_t t) { return EsTipoDeClausula20a24(t); }
bool De25a37(int32_t t) { return EsTipoDeClausula25a37(t); }
// The union of S25a and S34; keep the three in step when a type is added. Of the four S27 types,
// 27 falls in S25a, 35 and 37 in S34, and 28 in neither, and the branches of AmbosDe25a37 build on
// that.
bool S25(int32_t t) { return En(t, {25, 27, 29, 31, 34, 35, 36, 37}); }
bool S25a(int32_t t) { return En(t, {25, 27, 29, 31}); }
bool S34(int32_t t) { return Entre(t, 34, 37); }
bool S27(int32_t t) { return EsTipoDeClausula27o28o35o37(t); }
bool C(int32_t t) { return EsTipoDeClausula1a4o6o7o33(t); }
bool D(int32_t t) { return En(t, {2, 6, 8, 11, 14, 17, 19, 20, 21, 26, 28, 30, 32, 33}); }
// A subset of D, which adds 2, 6, 28, 30, 32 and 33.
bool E(int32_t t) { return En(t, {8, 11, 14, 17, 19, 20, 21, 26}); }
bool F(int32_t t) { return EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(t); }
bool G6(int32_t t) { return En(t, {6, 8, 9, 10, 11, 13, 14}); }
bool H(int32_t t) { return EsTipoDeClausulaConFrasePronominalInicial(t); }

int32_t Signo(int32_t s) { return s > 0 ? 1 : (s < 0 ? -1 : 0); }
// The size of the score is dropped and its sign coded without negatives: 5 gives 1, -5 gives 2,
// and 0 stays a tie.
uint8_t Resultado(int32_t s) { return s > 0 ? 1 : (s < 0 ? 2 : 0); }

uint8_t TipoDe(const TNodoEsp* n) { return n == nullptr ? 0 : ObtenerTipoSemanticoDeNodo(n); }
bool Persona(const TNodoEsp* n) { return TipoSemanticoAdmitePersona(TipoDe(n)); }

// The second classification byte of the clause's verb reading.
uint8_t Clase(TRegGlobalEsp* e, const TNodoEsp* clausula) {
  return clausula == nullptr ? 0 : ObtenerSegundoRasgoDeLectura(e, clausula->PalabraNucleo, clausula->LecturaNucleo);
}
uint8_t Sub(TRegGlobalEsp* e, const TNodoEsp* v) {
  // The 0 for a missing verb passes tests for subcategories below 8 and fails those for more than
  // 7.
  return v == nullptr ? 0 : ObtenerSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}
int32_t Longitud(TRegGlobalEsp* e, const TNodoEsp* v) {
  return v == nullptr ? 0 : ObtenerLongitudDeExpresion(e, v->PrimeraPalabra, v->LecturaElegida);
}
uint8_t Uso(TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  return ObtenerNivelDeLecturaONormal(e, palabra, static_cast<uint8_t>(lectura));
}
// Lower levels are more usual: +1 when the first is more usual, -1 when less,
// 0 when equal or when either is missing.
int32_t MasUsual(TRegGlobalEsp* e, const TNodoEsp* a, const TNodoEsp* b) {
  if (a == nullptr || b == nullptr) return 0;
  // The subtraction runs from b to a because a lower level is better: levels 0 for a and 2 for b
  // give +1.
  return Signo(Uso(e, b->PrimeraPalabra, b->LecturaElegida) - Uso(e, a->PrimeraPalabra, a->LecturaElegida));
}

// +1 when X's head is more animate than Y's, -1 when less, 0 when equal.
int32_t Animacion(TRegGlobalEsp* e, TNodoEsp* x, TNodoEsp* y) {
  // Asked both ways, because a single false answer does not tell "less animate" from "equal".
  int32_t iguales = 0;
  if (CompararPersonalidadDeNucleos(e, x, y, iguales)) return 1;
  if (CompararPersonalidadDeNucleos(e, y, x, iguales)) return -1;
  return 0;
}

// The defaults, reading 255 and word -1, stand for "no head" and are what comes back when there is
// no verb to search from.
struct Nucleo {
  int32_t lectura = 255;
  int32_t palabra = -1;
};

// The head of the verb's complement in the phrases handed (exactly one of
// them given, starting after the verb's word); none otherwise.
Nucleo NucleoDeComplemento(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* frase, TNodoEsp* otra,
                           bool sinTerceraPersona = false) {
  Nucleo n;
  if (verbo != nullptr) {
    ObtenerNucleoDeReferencia(e, verbo, frase, sinTerceraPersona ? 1 : 0, 0, 0, n.lectura, n.palabra, 0, otra);
  }
  return n;
}

// The phrase's head word, wherever the phrase stands.
Nucleo NucleoDeFrase(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* frase) {
  Nucleo n;
  if (verbo != nullptr && frase != nullptr) {
    ObtenerNucleoDeReferencia(e, verbo, frase, 1, 1, 1, n.lectura, n.palabra, 0, nullptr);
  }
  return n;
}

bool Admite(TRegGlobalEsp* e, const TNodoEsp* verbo, const Nucleo& n, uint8_t opcion, bool forzar) {
  return verbo != nullptr && CombinacionesAdmitenComplemento(e, verbo->PrimeraPalabra, verbo->LecturaElegida, false,
                                                             forzar, opcion, n.lectura, n.palabra);
}

// The verb combines with its complement among the clause's noun phrase and
// pronoun phrase (or with the one phrase given).
bool Combina(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* frase, TNodoEsp* otra, uint8_t opcion, bool forzar) {
  return Admite(e, verbo, NucleoDeComplemento(e, verbo, frase, otra), opcion, forzar);
}

// The combination test with every option set, against the phrase's head.
bool CombinaConNucleo(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* frase) {
  const Nucleo n = NucleoDeFrase(e, verbo, frase);
  // Unlike Admite, this gives up when no head word was found and does not ask the combination
  // table about word -1.
  return n.palabra >= 0 && verbo != nullptr &&
         CombinacionesAdmitenComplemento(e, verbo->PrimeraPalabra, verbo->LecturaElegida, true, true, 1, n.lectura,
                                         n.palabra);
}

// A pronoun phrase opened by "a" whose person a clitic of the verb repeats.
bool CliticoRepiteFraseConA(TRegGlobalEsp* e, const TNodoEsp* frase, const TNodoEsp* verbo) {
  if (frase == nullptr || verbo == nullptr || !EmpiezaConPreposicionA(e, frase)) return false;
  const uint8_t persona = ObtenerPersonaDeNodo(frase);
  const uint8_t c = verbo->CliticoPrimero;
  // A phrase of person 3 with clitic 7 matches, and so does person 6 with clitic 9; person 3 with
  // clitic 6 does not.
  return (persona == 3 && En(c, {3, 7, 8, 10})) || (persona == 6 && En(c, {6, 9, 11}));
}

// Looks up the parts of both clauses on demand and stores none of them, so a lookup made after a
// score has replaced a noun phrase finds the new one.
struct Par {
  TRegGlobalEsp* e;
  TNodoEsp* q;
  TNodoEsp* p;
  TNodoEsp* Vq() const { return BuscarVerboDeClausula(q); }
  TNodoEsp* Vp() const { return BuscarVerboDeClausula(p); }
  TNodoEsp* Nq() const { return BuscarFraseNominalDeClausula(q); }
  TNodoEsp* Np() const { return BuscarFraseNominalDeClausula(p); }
  TNodoEsp* Rq() const { return BuscarFrasePronominalDeClausula(e, q); }
  TNodoEsp* Rp() const { return BuscarFrasePronominalDeClausula(e, p); }
  TNodoEsp* Sq() const { return BuscarSubclausulaTipo13(e, q); }
  TNodoEsp* Sp() const { return BuscarSubclausulaTipo13(e, p); }
};

// Both readings' verbs against their complements: P's verb that combines
// keeps P; else Q wins when its verb combines.
bool DueloDeComplementos(const Par& x) {
  if (Combina(x.e, x.Vp(), x.Np(), x.Rp(), 1, false)) return false;
  return Combina(x.e, x.Vq(), x.Nq(), x.Rq(), 1, false);
}

// The -1 for a missing node sorts before every real word, so a missing phrase counts as ending
// first.
int32_t Ultima(const TNodoEsp* n) { return n == nullptr ? -1 : n->UltimaPalabra; }

// Both clauses govern a subordinate. The cases are split by S27: both types in it, only the
// challenger's, only the best's, or neither. Inside each, S25a is tested before S34, and whether a
// clause governs one of simple type settles most of the rest.
bool AmbosDe25a37(const Par& x, uint8_t tq, uint8_t tp) {
  TRegGlobalEsp* e = x.e;
  TNodoEsp* sq = x.Sq();
  TNodoEsp* sp = x.Sp();
  TNodoEsp* v13q = BuscarVerboDeClausulaTipo13(e, sq);
  TNodoEsp* v13p = BuscarVerboDeClausulaTipo13(e, sp);
  const int32_t lq = Longitud(e, v13q);
  const int32_t lp = Longitud(e, v13p);
  const bool sujetoQ = TieneClausulaRegidaDeTipoSimple(e, x.q);
  const bool sujetoP = TieneClausulaRegidaDeTipoSimple(e, x.p);
  if (S27(tq) && S27(tp)) {
    // A length below 1 means the subordinate's verb has no expression. When neither has one, the
    // challenger needs an S25 type against a best outside S25: 27 beats 28 but not 35.
    if (lq < 1) {
      if (lp < 1) return !S25(tp) && S25(tq);
      // Only the best's verb has an expression, so the challenger must have an object type from
      // S25 and a noun phrase that ends after the best's whole subordinate.
      return S25(tq) && GrupoB(tq) && x.Nq() != nullptr && sp != nullptr && Ultima(x.Nq()) > Ultima(sp);
    }
    // The mirror case: the challenger wins unless the best meets those same conditions against the
    // challenger's subordinate.
    if (lp < 1) return !(S25(tp) && GrupoB(tp) && x.Np() != nullptr && sq != nullptr && Ultima(x.Np()) > Ultima(sq));
    return !S25(tp) && S25(tq);
  }
  if (S27(tq)) {
    if (S25a(tq)) return !(S25a(tp) && sujetoP);
    if (S25a(tp)) return false;
    if (S34(tq)) {
      if (S34(tp)) return !sujetoP;
      if (!sujetoP) return true;
      if (TipoDe(x.Nq()) == 3) return true;
      const Nucleo sujeto = NucleoDeComplemento(e, x.Vp(), BuscarFrasePronominalDeClausulaRegida(e, x.p), nullptr);
      // The best's verb is asked first and can end the matter; only when it rejects its complement
      // does the challenger's own combination count.
      if (Admite(e, v13p, sujeto, 1, true)) return false;
      return Combina(e, v13q, BuscarFraseNominalDeClausulaORegida(e, x.q), nullptr, 0, true);
    }
    if (S34(tp)) return false;
    return !sujetoP;
  }
  // Only the best is in S27 now. The tests largely mirror the block above with the roles
  // exchanged.
  if (S27(tp)) {
    if (S25a(tp)) return S25a(tq) && sujetoQ;
    if (S25a(tq)) return true;
    if (S34(tp)) {
      if (S34(tq)) return sujetoQ;
      if (sujetoQ) {
        TNodoEsp* frase = BuscarFraseNominalDeClausulaORegida(e, x.p);
        if (TipoDe(frase) == 3) return false;
        if (Combina(e, v13p, frase, nullptr, 0, true)) return false;
        return Combina(e, v13q, BuscarFrasePronominalDeClausulaRegida(e, x.q), nullptr, 1, true);
      }
      // With no noun phrase in the best the left side is -1, so the comparison holds and the
      // expression length alone decides.
      return lq >= 1 && sq != nullptr && Ultima(x.Np()) <= Ultima(sq);
    }
    if (S34(tq)) return true;
    return sujetoQ;
  }
  if (S25a(tp)) return S25a(tq) && sujetoQ && !sujetoP;
  if (S25a(tq)) return true;
  if (S34(tp)) {
    if (S34(tq)) return sujetoQ;
    if (sujetoQ) {
      TNodoEsp* frase = BuscarFraseNominalDeClausulaORegida(e, x.p);
      if (TipoDe(frase) != 3) {
        TNodoEsp* vp = x.Vp();
        Nucleo n;
        if (vp != nullptr && EsVerboTerceraPersonaConCliticoSimple(e, vp->PrimeraPalabra, vp->LecturaElegida)) {
          n = NucleoDeComplemento(e, vp, frase, nullptr);
        } else if (EsCliticoDeVerboEnInfinitivo(e, vp, sp)) {
          n = NucleoDeComplemento(e, v13p, frase, nullptr, true);
        } else {
          n = NucleoDeComplemento(e, vp, frase, nullptr);
        }
        // Both halves are needed: the best's subordinate verb must reject the head, and the
        // challenger's must accept its own pronoun phrase.
        if (!Admite(e, v13p, n, 0, true) &&
            Combina(e, v13q, BuscarFrasePronominalDeClausulaRegida(e, x.q), nullptr, 1, true)) {
          return true;
        }
      }
    }
    return false;
  }
  if (S34(tq)) return true;
  return sujetoQ && !sujetoP;
}

// Handles a best of class 2 or 7. Equal classes are decided by type alone. For 7 against 2 the
// condition is used as it stands, for 2 against 7 it is negated, and any other challenger class
// loses.
bool PorClase2o7(const Par& x, uint8_t tq, uint8_t tp, uint8_t cq, uint8_t cp) {
  if (cq == cp) {
    if (cp == 7) {
      return (C(tp) && C(tq) && GrupoB(tp) && D(tq)) || (!C(tp) && C(tq)) || (!De10a12(tp) && De10a12(tq));
    }
    return D(tp) && !D(tq);
  }
  // One true part is enough. A best of type 3 is in C, so a class 7 challenger beats it at class
  // 2, while a class 2 challenger loses to it at class 7.
  const bool condicion = C(tp) || !D(tp) || Sub(x.e, x.Vp()) < 8 || Sub(x.e, x.Vq()) > 7;
  if (cq == 7 && cp == 2) return condicion;
  if (cq == 2 && cp == 7) return !condicion;
  return false;
}

bool PorOtraClase(TArchivosDiccionario* contexto, const Par& x, uint8_t tq, uint8_t tp, uint8_t cq) {
  TRegGlobalEsp* e = x.e;
  // Class 7 wins at once, class 2 only when its verb combines with the complement. A class 2
  // challenger that fails goes straight to the type rules, without the test of types 16 to 19
  // against 0 to 12.
  if (cq == 2 || cq == 7) {
    if (cq == 7 || Combina(e, x.Vq(), x.Nq(), x.Rq(), F(tq) ? 1 : 0, false)) return true;
  } else {
    if (De16a19(tq) && De0a12(tp)) return true;
    if (De16a19(tp) && De0a12(tq)) return false;
  }
  const bool cq20 = C(tq) || De20a24(tq);
  const bool cp20 = C(tp) || De20a24(tp);
  // The rest is a grid over D: both types in it, only the challenger's, only the best's, then
  // neither. Every branch returns, so each block can rely on the ones above having failed.
  if (D(tq)) {
    if (D(tp)) {
      if (cq20) {
        if (!cp20) return true;
        // With both types in H the complements decide; a challenger in H against a best outside it
        // loses.
        if (H(tq)) return H(tp) && DueloDeComplementos(x);
        if (H(tp)) return true;
        if (De20a24(tp)) return false;
        if (De20a24(tq)) return true;
        return DueloDeComplementos(x);
      }
      // Outside C and types 20 to 24 there is a ranking: types 10 to 12 first, then the rest of 0
      // to 12, then the others. Equal rank keeps the best.
      if (cp20 || De10a12(tp)) return false;
      if (De10a12(tq)) return true;
      return !De0a12(tp) && De0a12(tq);
    }
    if (GrupoA(tp)) return PuntuarSujetoYComplemento2(contexto, e, x.Np(), x.Vq(), x.Vp(), x.Rq()) == 2;
    TNodoEsp* vq = x.Vq();
    // Lets a C type through, except when it lies outside H, the best is a C type too, and the verb
    // has subcategory 1 with exactly two pronoun phrases.
    if (C(tq) && (H(tq) || !C(tp) || Sub(e, vq) != 1 || ContarNodosDeTipo(x.q, nodo::kFrasePronominal) != 2)) {
      TNodoEsp* np = x.Np();
      TNodoEsp* rq = x.Rq();
      // A best whose noun phrase has type 3 keeps its place when that noun is an animal; otherwise
      // the challenger needs a clear score of 2.
      if (TipoDe(np) == 3) {
        if (TieneNombreDeAnimal(e, np)) return false;
        return PuntuarSujetoYComplemento2(contexto, e, np, vq, x.Vp(), rq) == 2;
      }
      if (rq != nullptr && TieneNombreConCampoMarcado(e, rq)) {
        return vq != nullptr && EsFraseDeterminadaCompatible(e, rq, vq->CliticoPrimero, false);
      }
      TNodoEsp* grupo = BuscarNucleoDeFrase(rq);
      if (grupo != nullptr && NucleoTieneCombinacion(e, grupo, 5)) return EsFraseConArticuloDefinidoSinDe(e, rq);
      return Combina(e, vq, x.Nq(), rq, 1, false);
    }
    return false;
  }
  if (D(tp)) {
    if (C(tp) && !GrupoA(tq)) {
      if (TipoDe(x.Nq()) == 3) return true;
      if (Combina(e, x.Vp(), x.Np(), x.Rp(), 1, false)) return false;
      return Combina(e, x.Vq(), x.Nq(), x.Rq(), 0, false);
    }
    return true;
  }
  if (GrupoA(tp)) {
    if (!GrupoA(tq) || cp20) return false;
    if (cq20) return true;
    return !De10a12(tp) && De10a12(tq);
  }
  if (GrupoA(tq)) return true;
  if (cp20) {
    if (cq20) {
      TNodoEsp* nq = x.Nq();
      TNodoEsp* np = x.Np();
      TNodoEsp* rq = x.Rq();
      TNodoEsp* rp = x.Rp();
      // The two readings swap subject and object over the same words.
      if (nq != nullptr && np != nullptr && rq != nullptr && rp != nullptr && rq->PrimeraPalabra == np->PrimeraPalabra &&
          rp->PrimeraPalabra == nq->PrimeraPalabra) {
        // For example, the challenger has its subject at word 2 and its object at 5, and the best
        // has them the other way round. The challenger must have its subject first and also score
        // 1; a tie keeps the best.
        return nq->PrimeraPalabra < rq->PrimeraPalabra &&
               PuntuarSujetoYObjeto(contexto, e, nq, x.Vp(), x.Vq(), np, rp, rq) == 1;
      }
      return false;
    }
    if (!De20a24(tp)) {
      TNodoEsp* rp = x.Rp();
      // In the best, an "a" phrase without a semantic type that a clitic repeats counts against
      // it, so the challenger wins.
      if (rp != nullptr && TipoDe(rp) == 0 && CliticoRepiteFraseConA(e, rp, x.Vp())) return true;
    }
    return false;
  }
  if (cq20) {
    TNodoEsp* rq = x.Rq();
    // The challenger loses only when all four conditions hold together.
    return !(!De20a24(tq) && CliticoRepiteFraseConA(e, rq, x.Vq()) && TipoDe(rq) == 3 && Sub(e, x.Vp()) != 1);
  }
  return !De10a12(tp) && De10a12(tq);
}

// Looks past an opening preposition, so "a ella" counts as starting with a pronoun;
// HojaEsPronombre accepts only the bare pronoun.
bool EmpiezaConPronombre(TNodoEsp* frase) {
  TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(frase);
  if (hoja == nullptr) return false;
  if (hoja->Tipo == nodo::kPronombre) return true;
  if (hoja->Tipo != nodo::kPreposicion) return false;
  const TNodoEsp* siguiente = BuscarSiguienteNodoFueraDeSubarbol(hoja);
  return siguiente != nullptr && siguiente->Tipo == nodo::kPronombre;
}

bool HojaEsPronombre(TNodoEsp* frase) {
  const TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(frase);
  return hoja != nullptr && hoja->Tipo == nodo::kPronombre;
}

// The phrase is opened by the preposition "a": it names the object, so it
// earns nothing as a subject.
bool AbiertaPorA(TRegGlobalEsp* e, TNodoEsp* frase) {
  const TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(frase);
  return hoja != nullptr && hoja->Tipo == nodo::kPreposicion && NodoTieneFormaEspanola(e, hoja, "a");
}

bool Plural(const TNodoEsp* n) { return Entre(ObtenerPersonaDeNodo(n), 4, 6); }

// A copy of the noun phrase with its noun re-read as a person (subcategory
// 5 to 9, usage below 2) that the verb admits as subject with the
// complement; the copy hangs where the phrase does. Nil when there is none.
struct Relectura {
  // Owned by the holder until Adoptar either puts it in the tree or frees it.
  TNodoEsp* frase = nullptr;
  int32_t lecturaVerbo = -1;
};

Relectura ReleerComoPersona(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* frase, TNodoEsp* verbo,
                            TNodoEsp* complemento) {
  Relectura r;
  if (frase == nullptr || verbo == nullptr || frase->Padre == nullptr) return r;
  // Only a third person phrase with determiner type 2 that cannot already be a person is worth
  // re-reading.
  if (ObtenerTipoDeDeterminanteDeFrase(e, frase) != 2 || ObtenerPersonaDeNodo(frase) != 3 || Persona(frase)) return r;
  TNodoEsp* grupo = frase->PrimerHijo;
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return r;
  TNodoEsp* nombre = PrimeroDeTipo(grupo->PrimerHijo, nodo::kSustantivo);
  if (nombre == nullptr) return r;
  const int32_t w = nombre->PrimeraPalabra;
  if (!PalabraPuedeSerCategoriaConSubcategoriaEntre(contexto, e, w, 'H', 5, 9)) return r;
  // Saved here because the verb test further down writes its own choice to the same field, which
  // is read then as the verb's reading.
  const uint8_t lectura = e->LecturaSeleccionada;
  if (Uso(e, w, lectura) >= 2) return r;
  TNodoEsp* copia = nullptr;
  CopiarArbol(e, frase, copia, false, frase->Padre);
  // The copy has the shape of the original, whose group and noun were checked above, so these
  // links can be followed without new tests.
  TNodoEsp* nombreCopia = PrimeroDeTipo(copia->PrimerHijo->PrimerHijo, nodo::kSustantivo);
  nombreCopia->LecturaElegida = lectura;
  const uint8_t tipo = ObtenerTipoSemanticoDeLectura(e, w, lectura);
  // A single head: the re-read type is what the agreement rule passes up.
  for (TNodoEsp* n = nombreCopia; n != nullptr && n != frase->Padre; n = n->Padre) n->TipoSemantico = tipo;
  // The verb needs a reading that takes this type as subject with the complement. If it has none,
  // the copy is freed here, since nothing else would release it.
  if (!PalabraPuedeSerCategoriaConRestriccion(contexto, e, verbo->PrimeraPalabra, 'J', TipoDe(complemento), tipo)) {
    LiberarListaDeNodos(e, copia);
    return r;
  }
  r.frase = copia;
  r.lecturaVerbo = e->LecturaSeleccionada;
  return r;
}

// +1 when the verb word read with `lectura` is more usual than the node's
// reading, -1 when less.
int32_t MasUsualConLectura(TRegGlobalEsp* e, const TNodoEsp* verbo, int32_t lectura, const TNodoEsp* otro) {
  if (verbo == nullptr || otro == nullptr) return 0;
  return Signo(Uso(e, otro->PrimeraPalabra, otro->LecturaElegida) - Uso(e, verbo->PrimeraPalabra, lectura));
}

// Adopts the re-read copy when its score is at least as strong; frees it
// otherwise.
void Adoptar(TRegGlobalEsp* e, Relectura& r, int32_t alternativa, int32_t& s, TNodoEsp* frase, TNodoEsp* verbo) {
  if (r.frase == nullptr) return;
  // Strength is the distance from zero, not the direction. A re-reading at -6 replaces a score of
  // 5 and turns the verdict round; at equal strength the re-reading wins too.
  if (std::abs(alternativa) >= std::abs(s)) {
    s = alternativa;
    verbo->LecturaElegida = static_cast<uint8_t>(r.lecturaVerbo);
    // The old phrase is gone after this, so pointers to it must not be used again. The verb keeps
    // its new reading as well.
    ReemplazarNodo(e, frase->Padre, frase, r.frase);
  } else {
    LiberarListaDeNodos(e, r.frase);
  }
  r.frase = nullptr;
}

}  // namespace

// Ranks the clauses by the class of their verb reading, split at 8, and then by type. The last two
// parameters are the types of the enclosing clauses when subordinates are compared, and 0 at the
// outer level.
bool CompararClausulasConVerboPronominal(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, TNodoEsp* p,
                                         uint8_t o2, uint8_t o1) {
  if (q == nullptr || p == nullptr) return false;
  const Par x{e, q, p};
  const uint8_t tq = q->TipoDePatron;
  const uint8_t tp = p->TipoDePatron;
  if (De25a37(tq)) {
    TNodoEsp* vq = x.Vq();
    if (vq != nullptr && ClausulaConSeEnVerboOInfinitivo(e, vq->PrimeraPalabra, vq->LecturaElegida, x.Sq())) {
      // Steps down to the two subordinates and hands on the outer types. If either subordinate is
      // missing, the null test at the top keeps the best.
      if (De25a37(tp)) return CompararClausulasConVerboPronominal(contexto, e, x.Sq(), x.Sp(), tq, tp);
      return true;
    }
  } else if (De25a37(tp)) {
    return false;
  }
  const uint8_t cq = Clase(e, q);
  const uint8_t cp = Clase(e, p);
  if (cp < 8) {
    // With the best below class 8, a challenger of class 8 or more wins at once; so does a type
    // outside 10 to 12 against one of them.
    if (cq > 7 || (De10a12(tp) && !De10a12(tq))) return true;
    if (EsTipoDeClausula1a4(tq) && GrupoB(tp)) return true;
    // An enclosing type gets in the way unless it is 0, one of the G6 types or 26.
    auto fuera = [](uint8_t o) { return o != 0 && !G6(o) && o != 26; };
    if (cq != 0 || cp != 0 || fuera(o2) || fuera(o1)) return false;
    return G6(tq) && G6(tp) && Sub(e, x.Vp()) > 7 && Sub(e, x.Vq()) < 8;
  }
  // Below this line both classes are 8 or more.
  if (cq < 8) return false;
  if (De10a12(tp) && !De10a12(tq)) return true;
  if (cq > 8) {
    if ((o2 == 0 || E(o2)) && (o1 == 0 || E(o1)) && De0a12(tq) && E(tq) && De13a15(tp) && E(tp)) return true;
    // Class 9 beats class 10 unless the best has an initial subject or an object. The next line is
    // the same rule seen from the other side.
    if (cq == 9 && cp == 10) return !GrupoA(tp) && !GrupoB(tp);
    if (cq == 10 && cp == 9) return GrupoA(tq) || GrupoB(tq);
    // Type 3 against 4: a pronoun phrase that can be a person but lacks "a" decides for its own
    // clause, the challenger's opponent being asked first through rp. Without one, the more
    // animate noun phrase wins and a tie keeps the best.
    if (tq == 3 && tp == 4) {
      TNodoEsp* rp = x.Rp();
      if (Persona(rp) && !EmpiezaConPreposicionA(e, rp)) return true;
      TNodoEsp* rq = x.Rq();
      if (Persona(rq) && !EmpiezaConPreposicionA(e, rq)) return false;
      return Animacion(e, x.Nq(), x.Np()) > 0;
    }
    return o2 != 0 && o1 != 0 && GrupoA(o2) && H(o1);
  }
  if (cq == 8 && (cp == 10 || cp == 11)) {
    if (C(tq) || C(tp)) return true;
    return !(De13a15(tp) && De0a12(tq));
  }
  if (cq == 8 && cp == 8) {
    if (De25a37(tq) && De25a37(tp)) {
      TNodoEsp* sq = x.Sq();
      TNodoEsp* sp = x.Sp();
      const int32_t lq = Longitud(e, BuscarVerboDeClausulaTipo13(e, sq));
      const int32_t lp = Longitud(e, BuscarVerboDeClausulaTipo13(e, sp));
      // A subordinate verb with an expression beats one without: lengths 2 and 0 give true, 0 and
      // 2 false, 2 and 3 false. With none on either side, a C type beats one outside C.
      if (lq <= 0) {
        if (lp > 0) return false;
        return sq != nullptr && C(sq->TipoDePatron) && !(sp != nullptr && C(sp->TipoDePatron));
      }
      return lp <= 0;
    }
    return C(tq) && !C(tp);
  }
  return false;
}

bool CompararClausulasPorComplemento(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* q, TNodoEsp* p) {
  if (q == nullptr || p == nullptr) return false;
  const Par x{e, q, p};
  const uint8_t tq = q->TipoDePatron;
  const uint8_t tp = p->TipoDePatron;
  const bool q25 = De25a37(tq);
  const bool p25 = De25a37(tp);
  if (q25 && p25) return AmbosDe25a37(x, tq, tp);
  if (q25) return true;
  if (p25) return De20a24(tq) && ContarPalabrasDeNodo(q) >= ContarPalabrasDeNodo(p);
  // The clitic of a verb that heads a que-clause is the person told or
  // asked ("le pidio que viniera"): a reading that stops before the clause
  // and leaves its verb outside ("que" as the object) is no better, as a
  // clause of types 25 to 37 does not beat the que-clause it would cut.
  if (De20a24(tp) && !De20a24(tq) && ContarPalabrasDeNodo(q) < ContarPalabrasDeNodo(p)) return false;
  const uint8_t cq = Clase(e, q);
  const uint8_t cp = Clase(e, p);
  // The class of the best, not of the challenger, picks the set of rules.
  if (cp == 2 || cp == 7) return PorClase2o7(x, tq, tp, cq, cp);
  return PorOtraClase(contexto, x, tq, tp, cq);
}

uint8_t PuntuarSujetoYComplemento(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* n, TNodoEsp* v1,
                                  TNodoEsp* v2, TNodoEsp* r) {
  if (n == nullptr || r == nullptr || v1 == nullptr || v2 == nullptr) return 0;
  if (!VerboConCliticoPuedeSerNombre(contexto, e, v2->PrimeraPalabra, v2->LecturaElegida)) return 0;
  // Both readings must start on the same two words, each word being a noun in one and a verb in
  // the other. Otherwise there is nothing to weigh and the answer is 0.
  if (n->PrimeraPalabra != v1->PrimeraPalabra || r->PrimeraPalabra != v2->PrimeraPalabra) return 0;
  // Each term is positive when usage favours n as a noun and v2 as a verb. With +2 for the first
  // word and -3 for the second the sum is -1, verdict 2; if n can also be a person, +2 makes it 1,
  // verdict 1.
  int32_t s = 2 * Signo(Uso(e, v1->PrimeraPalabra, v1->LecturaElegida) - NivelDeNucleoDeFrase(e, n));
  s += 3 * Signo(NivelDeNucleoDeFrase(e, r) - Uso(e, v2->PrimeraPalabra, v2->LecturaElegida));
  if (Persona(n)) s += 2;
  return Resultado(s);
}

uint8_t PuntuarSujetoYComplemento2(TArchivosDiccionario*, TRegGlobalEsp* e, TNodoEsp* n, TNodoEsp* v1, TNodoEsp* v2,
                                   TNodoEsp* r) {
  int32_t s = 2 * MasUsual(e, v2, v1);
  s += 2 * Signo(NivelDeNucleoDeFrase(e, r) - NivelDeNucleoDeFrase(e, n));
  // Animacy outweighs either usage term alone: equal verbs, a more usual n (+2) and a less animate
  // n (-3) give -1, verdict 2. Both usage terms together outweigh it.
  s += 3 * Animacion(e, n, r);
  if (CombinaConNucleo(e, v1, r)) s -= 1;
  return Resultado(s);
}

// Positive when x suits the subject role better than y. Things and concepts gain from a determiner
// and lose when bare, while persons gain from being named, determined or a pronoun. The terms for
// y mostly carry the opposite sign.
int32_t PuntuarFraseComoSujeto(TRegGlobalEsp* e, TNodoEsp* x, TNodoEsp* y) {
  int32_t s = 3 * Animacion(e, x, y);
  const uint8_t tx = TipoDe(x);
  const uint8_t ty = TipoDe(y);
  const bool propioX = EsNucleoNombrePropioDePersona(e, x);
  const bool propioY = EsNucleoNombrePropioDePersona(e, y);
  const bool pronombreX = EmpiezaConPronombre(x);
  const bool pronombreY = EmpiezaConPronombre(y);
  const int32_t detX = x == nullptr ? 0 : ObtenerTipoDeDeterminanteDeFrase(e, x);
  const int32_t detY = y == nullptr ? 0 : ObtenerTipoDeDeterminanteDeFrase(e, y);
  if ((TipoSemanticoAdmiteCosa(tx) || TipoSemanticoAdmiteConcepto(tx)) && !propioX && !pronombreX) {
    // A bare thing or concept makes a poor subject, so determiner type 0 costs 4, while 2 earns 2,
    // 1 earns 1 and other types earn nothing.
    s += detX == 2 ? 2 : (detX == 1 ? 1 : (detX == 0 ? -4 : 0));
  }
  if (!Persona(x) && HojaEsPronombre(x)) s -= 1;
  if (!Persona(y) && HojaEsPronombre(y)) s += 1;
  if (TipoSemanticoAdmiteCosa(ty)) {
    if (detY == 2) s -= 1;
    if (detY == 0 && !propioY && !pronombreY) s += 4;
  }
  // Separate from the test for things above, so a bare y that admits both counts twice, 4 + 4.
  if (TipoSemanticoAdmiteConcepto(ty) && !propioY && !pronombreY) {
    if (detY == 2) s -= Plural(y) ? 2 : 1;
    if (detY == 0) s += 4;
  }
  if (Persona(x) && (propioX || detX == 2 || pronombreX) && !AbiertaPorA(e, x)) s += 8;
  if (Persona(y) && (propioY || detY == 2 || pronombreY) && !AbiertaPorA(e, y)) s -= 8;
  // Needs no test for "a", because the first leaf is a pronoun and so not a preposition.
  if (Persona(x) && HojaEsPronombre(x)) s += 8;
  if (Persona(y) && HojaEsPronombre(y)) s -= 8;
  // Adds to the 8 above: a person's proper name reaches 12 and a bare personal pronoun 20, while
  // determiner type 3 alone gets 4. There is no matching term for y.
  if (Persona(x) && (propioX || detX == 3 || pronombreX) && !AbiertaPorA(e, x)) s += 4;
  return s;
}

uint8_t PuntuarSujetoYObjeto(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* nq, TNodoEsp* vp,
                             TNodoEsp* vq, TNodoEsp* np, TNodoEsp* rp, TNodoEsp* rq) {
  auto hijos = [](const TNodoEsp* n) { return n == nullptr ? nullptr : n->PrimerHijo; };
  const int32_t comoSujetoQ = PuntuarFraseComoSujeto(e, nq, rq);
  int32_t s = 0;
  // When the clauses only swap the same two phrases, a second score would weigh the same evidence
  // twice, so the first is kept with a bonus of 2. Otherwise the best's pronoun phrase is also
  // scored as subject over its noun phrase, with a bonus of 4.
  if (ArbolesIguales(hijos(nq), hijos(rp)) && ArbolesIguales(hijos(rq), hijos(np))) {
    s = comoSujetoQ + 2;
  } else {
    s = comoSujetoQ + PuntuarFraseComoSujeto(e, rp, np) + 4;
  }
  s += 2 * MasUsual(e, vq, vp);
  if (CombinaConNucleo(e, vq, rq)) s += 2;
  if (CombinaConNucleo(e, vp, rp)) s -= 2;

  Relectura q = ReleerComoPersona(contexto, e, nq, vq, rq);
  int32_t s1 = 0;
  if (q.frase != nullptr) {
    // Scored afresh with the re-read phrase and the verb's matching reading. The two combination
    // terms are left out here and in s2.
    s1 = PuntuarFraseComoSujeto(e, q.frase, rq) + PuntuarFraseComoSujeto(e, rp, np) + 4 +
         2 * MasUsualConLectura(e, vq, q.lecturaVerbo, vp);
  }
  // The same phrase never stands in both clauses; if it did, adopting the
  // first copy would free the node the second re-reading hangs on.
  Relectura p = np == nq ? Relectura{} : ReleerComoPersona(contexto, e, np, vp, rp);
  int32_t s2 = 0;
  if (p.frase != nullptr) {
    // Subtracted because a more usual verb in p speaks for the other reading.
    s2 = comoSujetoQ + PuntuarFraseComoSujeto(e, rp, p.frase) + 4 - 2 * MasUsualConLectura(e, vp, p.lecturaVerbo, vq);
  }
  // Adoption waits until both alternatives are scored, because it removes nodes those scores read.
  // The second competes with the result of the first: from s = 3, s1 = -6 is adopted and s2 = 5 is
  // then too weak, giving verdict 2.
  Adoptar(e, q, s1, s, nq, vq);
  Adoptar(e, p, s2, s, np, vp);
  return Resultado(s);
}

// Compares two sibling lists in step, by node kind and, at one-word leaves, by chosen reading;
// word positions are not compared. Two empty lists are equal.
bool ArbolesIguales(const TNodoEsp* a, const TNodoEsp* b) {
  // Runs on while either list has nodes, so lists of different length reach the null test below
  // and come out unequal.
  for (; a != nullptr || b != nullptr; a = a->Siguiente, b = b->Siguiente) {
    if (a == nullptr || b == nullptr || a->Tipo != b->Tipo) return false;
    const bool hojaA = EsHojaDeUnaPalabra(a);
    const bool hojaB = EsHojaDeUnaPalabra(b);
    if (hojaA != hojaB) return false;
    if (hojaA ? a->LecturaElegida != b->LecturaElegida : !ArbolesIguales(a->PrimerHijo, b->PrimerHijo)) return false;
  }
  return true;
}

}  // namespace parlino
