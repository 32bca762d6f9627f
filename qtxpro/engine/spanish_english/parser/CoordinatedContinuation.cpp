/*
 * Recognizes what follows a coordination as a continuation of an earlier clause, supplying from
 * that clause the subject or clitic antecedent the new one leaves out. A call runs in stages: an
 * infinitive parallel to the earlier one, a full clause with its own noun phrase, elliptical
 * clauses parsed with borrowed subjects, and a fallback parse without a borrowed subject. The
 * stages share the earlier clause's verb, three candidate subjects with their parses, and flags by
 * which one stage blocks a later one, so their order matters. The clitic tests ahead of the class
 * decide whether a phrase can be what a clitic refers to, and record the link.
 */
#include "qtxpro/engine/spanish_english/parser/CoordinatedContinuation.h"

#include <array>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeClauseWithAntecedent.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

bool Entre(int32_t x, int32_t a, int32_t b) { return x >= a && x <= b; }
// Codes 3, 7, 8 and 10 go with a third person singular phrase, 6, 9 and 11 with a plural one. The
// feminine codes 7, 9 and 11 cut across both sets, so number and gender are tested separately.
bool CodigoSingular(uint8_t c) { return c == 3 || c == 7 || c == 8 || c == 10; }
bool CodigoPlural(uint8_t c) { return c == 6 || c == 9 || c == 11; }
bool CodigoFemenino(uint8_t c) { return c == 7 || c == 9 || c == 11; }

bool Pronominal(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return v != nullptr && TieneSePronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}
bool Reflexivo(TRegGlobalEsp* e, const TNodoEsp* v) {
  return v != nullptr && EsVerboConCliticoReflexivo(e, v->PrimeraPalabra, v->LecturaElegida);
}
bool CliticoDeObjeto(TRegGlobalEsp* e, const TNodoEsp* v) {
  return v != nullptr && VerboTieneCliticoDeObjeto(e, v->PrimeraPalabra, v->LecturaElegida);
}
// Unlike the helpers above, this one does not accept a null node; callers check first. The value
// read as gender serves here as the verb's semantic restriction code.
uint8_t Restriccion(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return ObtenerGeneroDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}

// The clitic byte that stands for the antecedent: the first, or the second of
// a reflexive verb that is not pronominal.
uint8_t& CliticoUsado(TRegGlobalEsp* e, TNodoEsp* v) {
  // The result is a reference into the node because Poner rewrites the code in place; both must
  // pick the same byte, so the choice is made only here.
  return Reflexivo(e, v) && !Pronominal(e, v) ? v->CliticoSegundo : v->CliticoPrimero;
}

// Tests whether the clitic on portador can refer to frase: number, gender and semantic restriction
// must all agree. For example, code 9 needs a phrase of person 6 whose gender is not 1, and code 8
// one of person 3 whose gender is not 2. Nothing is written, so callers can probe several phrases
// in turn.
bool Compatible(TRegGlobalEsp* e, TNodoEsp* portador, const TNodoEsp* frase) {
  if (frase == nullptr || portador == nullptr) return false;
  // A reflexive verb without an object clitic has only the reflexive one, which refers to its own
  // subject and not to an outside phrase.
  if (Reflexivo(e, portador) && !CliticoDeObjeto(e, portador)) return false;
  const uint8_t codigo = CliticoUsado(e, portador);
  if (codigo != 3 && !Entre(codigo, 6, 11)) return false;
  const uint8_t persona = ObtenerPersonaDeNodo(frase);
  if (!((persona == 3 && CodigoSingular(codigo)) || (persona == 6 && CodigoPlural(codigo)))) return false;
  const uint8_t genero = ObtenerGeneroDeNodo(frase);
  // Only the opposite gender is refused, so a phrase with any gender value other than 1 or 2
  // passes with both kinds of code.
  if (CodigoFemenino(codigo) ? genero == 1 : genero == 2) return false;
  return TipoSemanticoCumpleRestriccion(ObtenerTipoSemanticoDeNodo(frase), Restriccion(e, portador));
}

// Links verbo to frase once the clitic on portador is found compatible. The two nodes may differ:
// verbo receives the context, while the clitic code changes on portador. On false neither node has
// been changed.
bool Poner(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* portador, const TNodoEsp* frase) {
  if (verbo == nullptr || !Compatible(e, portador, frase)) return false;
  PonerContextoVerbal(e, verbo, frase);
  uint8_t& codigo = CliticoUsado(e, portador);
  // Singular codes are settled by whether the phrase can be a person: 8 becomes 3 for a person, 7
  // stays 7 for a person and becomes 8 otherwise, and 10 becomes 8 in both cases. Code 3 and the
  // plural codes are left as they are.
  if (codigo == 7 || codigo == 8 || codigo == 10) {
    const bool persona = TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(frase));
    codigo = codigo == 8 && persona ? 3 : codigo == 7 && persona ? 7 : 8;
  }
  return true;
}

// Restriction codes that may describe the same referent.
bool RestriccionesCompatibles(uint8_t a, uint8_t b) {
  // The relation is symmetric, and a change must keep it so: 1 accepts 5 and 5 accepts 1. Equal
  // codes and 0 are not covered here, since the caller settles those before asking; 2 against 2
  // answers false.
  switch (a) {
    case 1: return Entre(b, 3, 6);
    case 2: return b == 4 || b == 6;
    case 3: return b == 1 || b == 4;
    case 4: return Entre(b, 1, 3) || b == 6;
    case 5: return b == 1 || b == 6;
    case 6: return b == 1 || b == 2 || b == 4 || b == 5;
    default: return false;
  }
}

}  // namespace

bool AntecedenteDeCliticoEsCompatible(TRegGlobalEsp* estado, TNodoEsp* verbo, const TNodoEsp* frase) {
  return Compatible(estado, verbo, frase);
}
bool PonerAntecedenteDeClitico(TRegGlobalEsp* estado, TNodoEsp* verbo, const TNodoEsp* frase) {
  return Poner(estado, verbo, verbo, frase);
}
// For a clitic sitting on another verb, such as a dependent infinitive; verbo is only checked for
// presence, and the whole agreement test runs on otro.
bool AntecedenteDeCliticoDeOtroVerboEsCompatible(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* otro,
                                                 const TNodoEsp* frase) {
  return verbo != nullptr && Compatible(estado, otro, frase);
}
bool PonerAntecedenteDeCliticoDeOtroVerbo(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* otro,
                                          const TNodoEsp* frase) {
  return Poner(estado, verbo, otro, frase);
}

// Used when the earlier clause has no subject phrase to point at: the new verb's clitic is matched
// with the earlier verb's unexpressed subject by person and restriction. On success in the
// singular both verbs get the same pronoun code, so they keep naming one referent.
bool ConcordarCliticoConVerbo(TRegGlobalEsp* e, TNodoEsp* anterior, TNodoEsp* nuevo) {
  if (anterior == nullptr || nuevo == nullptr) return false;
  const uint8_t codigo = nuevo->CliticoPrimero;
  const uint8_t persona = anterior->PersonaVerbo;
  if (codigo == 0 || (persona != 3 && persona != 6)) return false;
  if (ObtenerSubcategoriaDeLectura(e, nuevo->PrimeraPalabra, nuevo->LecturaElegida) > 7) return false;
  const int32_t w = anterior->PrimeraPalabra;
  const uint8_t r = anterior->LecturaElegida;
  // The restriction on the earlier verb's subject sits in a different field depending on
  // subcategory: up to 7 it is the first feature, above 7 the value read as gender.
  const uint8_t previa = ObtenerSubcategoriaDeLectura(e, w, r) <= 7 ? ObtenerPrimerRasgoDeLectura(e, w, r)
                                                                      : ObtenerGeneroDeLectura(e, w, r);
  const uint8_t nueva = Restriccion(e, nuevo);
  // A zero restriction says nothing and so conflicts with nothing. Codes 2 and 3 are refused,
  // while 2 and 4 pass.
  if (previa != 0 && nueva != 0 && previa != nueva && !RestriccionesCompatibles(previa, nueva)) return false;
  // A plural match is accepted without touching either node; only the singular needs a choice of
  // pronoun.
  if (persona == 6 && CodigoPlural(codigo)) return true;
  if (persona != 3 || !CodigoSingular(codigo)) return false;
  // The earlier verb's restriction decides, and the new verb's counts only when the earlier one is
  // 0. With previa 1 and clitic 8 the pronoun becomes 3; with previa 2 and clitic 7 it becomes 8.
  const bool admitePersona =
      previa == 1 || previa == 3 || previa == 4 || (previa == 0 && (nueva == 0 || nueva == 1 || nueva == 3 || nueva == 4));
  const uint8_t pronombre = !admitePersona ? 8 : codigo == 7 ? 7 : 3;
  anterior->PronombreSujeto = pronombre;
  anterior->SujetoFijado = 1;
  nuevo->CliticoPrimero = pronombre;
  return true;
}

bool ConcuerdanGeneroYTipo(const TNodoEsp* a, const TNodoEsp* b) {
  if (a == nullptr || b == nullptr) return false;
  // An unset gender counts as 1, so 0 agrees with 1 but not with 2.
  auto genero = [](uint8_t g) { return g == 0 ? uint8_t{1} : g; };
  return genero(ObtenerGeneroDeNodo(a)) == genero(ObtenerGeneroDeNodo(b)) &&
         TiposSemanticosCompatibles(ObtenerTipoSemanticoDeNodo(a), ObtenerTipoSemanticoDeNodo(b));
}

namespace {

// Pattern types of an infinitive clause that is rebuilt with a preset subject.
bool TipoReconstruible(int32_t t) {
  // Types 10 to 12 are split on purpose of the callers' logic: 11 and 12 are rebuilt, whereas an
  // infinitive of type 10 falls to the clitic treatment in SinClitico.
  return Entre(t, 2, 8) || t == 11 || t == 12 || t == 14 || t == 15 || t == 17 || Entre(t, 19, 21) || t == 26 ||
         t == 28 || t == 30 || t == 32 || t == 33;
}

// The first infinitive clause of a clause, or of its complement group.
TNodoEsp* InfinitivaDe(TNodoEsp* c) {
  if (c == nullptr) return nullptr;
  // Children are visited in order and a complement group is searched when reached, so an
  // infinitive inside an early group wins over a later direct child.
  for (TNodoEsp* n = c->PrimerHijo; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kClausulaInfinitiva) return n;
    if (n->Tipo == nodo::kGrupoDeComplementos) {
      if (TNodoEsp* i = PrimeroDeTipo(n->PrimerHijo, nodo::kClausulaInfinitiva)) return i;
    }
  }
  return nullptr;
}

class Continuacion {
 public:
  Continuacion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* anterior,
               TNodoEsp* arbol)
      : ctx_(ctx), e_(e), p_(p), nivel_(nivel), anterior_(anterior), arbol_(arbol), c2_(e), c3_(e), c4_(e), c5_(e) {
    // The earlier verb is found once and steers each later stage. An infinitive clause needs its
    // own search function, and anterior must not be null here.
    v_ = anterior->Tipo == nodo::kClausulaInfinitiva ? BuscarVerboDeClausulaTipo13(e, anterior)
                                                      : BuscarVerboDeClausula(anterior);
  }

  bool Ejecutar(TNodoEsp*& resultado) {
    if (v_ == nullptr) return false;
    if (anterior_->Tipo == nodo::kClausulaInfinitiva || anterior_->TipoDePatron == 19 ||
        EsTipoDeClausula25a37(anterior_->TipoDePatron)) {
      // Failure at this stage is not final: the same position is then tried as a finite or
      // elliptical clause.
      if (TNodoEsp* r = Infinitiva()) {
        resultado = r;
        return true;
      }
    }
    switch (ClausulaCompleta()) {
      case Paso::Fallo: return false;
      case Paso::Hecho: resultado = hecho_.Soltar(); return true;
      case Paso::Seguir: break;
    }
    // A null here means no elliptical clause was chosen, and the fallback decides. Eliptica must
    // run first even then, because it fills the candidate subjects and the failure flag that
    // Respaldo reads.
    TNodoPropio* r = Eliptica();
    if (r == nullptr) {
      if (!Respaldo()) return false;
      resultado = hecho_.Soltar();
      return true;
    }
    resultado = r->Soltar();
    return resultado != nullptr;
  }

 private:
  // Fallo ends the whole recognition, Hecho means the result waits in hecho_, and Seguir passes on
  // to the elliptical stage.
  enum class Paso { Fallo, Hecho, Seguir };

  // Parses a clause at p with an optional preset subject and hands the tree to the caller. A
  // failed parse may leave nodes in c, so they are freed before null is returned.
  TNodoEsp* Clausula(int32_t p, const TNodoEsp* sujeto) {
    TArgumentosDeClausula a;
    a.Contexto = ctx_;
    a.Estado = e_;
    a.Posicion = p;
    a.NodoDeContexto = arbol_;
    a.SujetoDeContexto = const_cast<TNodoEsp*>(sujeto);
    // The driver handed this continuation its level + 1 already.
    a.Nivel = nivel_;
    TNodoEsp* c = nullptr;
    if (!ReconocerClausulaEspanola(&a, c)) {
      LiberarListaDeNodos(e_, c);
      return nullptr;
    }
    return c;
  }

  // After an infinitive clause: an infinitive of the same construction.
  TNodoEsp* Infinitiva() {
    const uint8_t patrones[] = {2, 14, 16, 20};
    for (const uint8_t pasada : {uint8_t{0}, uint8_t{1}}) {
      // All four patterns are parsed before choosing, because the choice depends on which others
      // succeeded. The holders not chosen still own their trees when the pass ends.
      std::array<TNodoPropio, 4> r{TNodoPropio(e_), TNodoPropio(e_), TNodoPropio(e_), TNodoPropio(e_)};
      for (int i = 0; i < 4; ++i) {
        TArgumentosDeInfinitiva a;
        a.VerboRector = v_;
        a.TipoDeClausula = patrones[i];
        a.Reflexivo = Reflexivo(e_, v_);
        a.Pasada = pasada;
        a.Nivel = nivel_;
        if (!ReconocerClausulaDeInfinitivo(ctx_, e_, p_, a, r[i].ref())) r[i].Reset();
      }
      // Pattern 2 is preferred, unless its result is marked implicit and pattern 14 also fits.
      // Without pattern 2 the order is 16, 20, 14: if only 14 and 20 fit, 20 is taken. The second
      // pass runs only when the first finds none.
      TNodoPropio* elegido = r[0].get() != nullptr ? (r[1].get() != nullptr && r[0].get()->Implicito != 0 ? &r[1] : &r[0])
                             : r[2].get() != nullptr ? &r[2]
                             : r[3].get() != nullptr ? &r[3]
                             : r[1].get() != nullptr ? &r[1]
                                                     : nullptr;
      if (elegido == nullptr) continue;
      TNodoEsp* c = elegido->Soltar();
      TNodoEsp* verbo = c->Tipo == nodo::kClausulaInfinitiva ? BuscarVerboDeClausulaTipo13(e_, c) : BuscarVerboDeClausula(c);
      if (verbo != nullptr) PonerClausulaDeReferencia(e_, verbo, anterior_);
      return c;
    }
    return nullptr;
  }

  // A clitic antecedent for `verbo` from the first clause: its object, else its subject.
  bool AntecedenteDelAnterior(TNodoEsp* verbo, TNodoEsp* portador) {
    // The object comes first because a clitic in the new clause more readily resumes it; the
    // second call runs only if the first linked nothing.
    return PonerAntecedenteDeCliticoDeOtroVerbo(e_, verbo, portador, v_->ObjetoAntecedente) ||
           PonerAntecedenteDeCliticoDeOtroVerbo(e_, verbo, portador, v_->SujetoAntecedente);
  }

  // Parses the clause with no borrowed subject and accepts it when it stands by itself or its
  // clitic finds an antecedent in the earlier clause. Even when it returns Seguir it leaves fin_
  // and necesario_ behind, which restrain the elliptical stage.
  Paso ClausulaCompleta() {
    c2_.Reset(Clausula(p_, nullptr));
    TNodoEsp* c = c2_.get();
    if (c == nullptr) return Paso::Seguir;
    TNodoEsp* w = BuscarVerboDeClausula(c);
    TNodoEsp* n = BuscarFraseNominalDeClausula(c);
    const int32_t tipo = c->TipoDePatron;
    if (w == nullptr) return Paso::Seguir;
    // Remembers how far this reading reached. With p_ 5 and a clause of 4 words fin_ is 9, and an
    // elliptical candidate whose UltimaPalabra is 9 or less gives way to the fallback.
    if (EsTipoDeClausula16a19(tipo) && n != nullptr) fin_ = p_ + ContarPalabrasDeNodo(c);
    if (n != nullptr && EsVerboTerceraPersonaConCliticoSimple(e_, w->PrimeraPalabra, w->LecturaElegida)) {
      const TNodoEsp* nucleo = BuscarPrimeraHojaDeUnaPalabra(BuscarNucleoDeFrase(n));
      const bool sigue = n->PrimeraPalabra > w->PrimeraPalabra;
      const bool noCoinciden =
          nucleo != nullptr && CombinacionesNoCoinciden(e_, w->PrimeraPalabra, w->LecturaElegida, nucleo->LecturaElegida,
                                                        nucleo->PrimeraPalabra);
      // The noun phrase is tolerated only if it follows the verb, its head fails to match the
      // verb's reading, and it is not of semantic type 3. A missing head leaves noCoinciden false
      // and so also ends the recognition.
      if (!sigue || !noCoinciden || ObtenerTipoSemanticoDeNodo(n) == 3) return Paso::Fallo;
    }
    // For a third person reflexive verb this decides whether the clause may borrow a subject.
    // Setting necesario_ makes Eliptica give up its candidates, leaving the clause read without a
    // preset to the fallback.
    if (Reflexivo(e_, w) && (w->PersonaVerbo == 3 || w->PersonaVerbo == 6)) {
      sinPresetSinFlag_ = Pronominal(e_, w) && CliticoDeObjeto(e_, w);
      if (n != nullptr || EsTipoDeClausula20a24(tipo)) {
        necesario_ = true;
      } else if (Pronominal(e_, w) || CliticoDeObjeto(e_, w)) {
        necesario_ = false;
      } else if (EsTipoDeClausula13a15(tipo)) {
        necesario_ = true;
      } else if (TNodoEsp* pp = PrimeroDeTipo(c->PrimerHijo, nodo::kFrasePronominal)) {
        necesario_ = !(TieneNombreConCampoMarcado(e_, pp) && EsFraseDeterminadaCompatible(e_, pp, w->PersonaVerbo, true));
      } else {
        // With nothing in the clause to serve as subject, the earlier object and then the earlier
        // subject are tried as presets; the first that parses is final.
        for (const TNodoEsp* s : {v_->ObjetoAntecedente, v_->SujetoAntecedente}) {
          if (s == nullptr) continue;
          TNodoEsp* r = Clausula(p_, s);
          if (r == nullptr) continue;
          if (TNodoEsp* rv = BuscarVerboDeClausula(r)) rv->MarcaDeVerbo = 0;
          hecho_.Reset(r);
          return Paso::Hecho;
        }
      }
    }
    if (n == nullptr) return Paso::Seguir;
    bool puesto = false;
    if (EsTipoDeClausula10a12(tipo)) {
      puesto = AntecedenteDelAnterior(w, w);
    } else if (!EsTipoDeClausula25a37(tipo)) {
      TNodoEsp* inf = EsTipoDeClausula20a24(tipo) ? InfinitivaDe(c) : nullptr;
      // The clitic belongs to the dependent infinitive in this case, so the antecedent is set on
      // the infinitive's verb, not on the main one.
      if (inf != nullptr && EsTipoDeClausula10a12(inf->TipoDePatron)) {
        TNodoEsp* r = BuscarVerboDeClausulaTipo13(e_, inf);
        puesto = r != nullptr && AntecedenteDelAnterior(r, r);
      }
    } else {
      TNodoEsp* r = BuscarVerboDeClausulaTipo13(e_, InfinitivaDe(c));
      if (r != nullptr && (w->CliticoPrimero != 0 || CliticoDeObjeto(e_, w) || r->CliticoPrimero != 0)) {
        // Here the infinitive's verb carries the clitic while the main verb receives the context.
        puesto = AntecedenteDelAnterior(w, r);
      }
    }
    if (!puesto) {
      // A noun phrase alone does not justify the reading; without a linked clitic the tree is
      // dropped and the elliptical stage starts afresh.
      c2_.Reset();
      return Paso::Seguir;
    }
    hecho_.Reset(c2_.Soltar());
    return Paso::Hecho;
  }

  // Ci's verb takes Si as its subject antecedent; Ci becomes the result.
  TNodoPropio* ConPreset(TNodoPropio& c, const TNodoEsp* s, uint8_t tipo) {
    if (TNodoEsp* v = BuscarVerboDeClausula(c.get()); v != nullptr && s != nullptr) {
      PonerSujetoAntecedente(e_, v, s, 1);
      const bool copulativo = ObtenerSubcategoriaDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) == 6 ||
                              LecturaEsEstarOLucir(e_, v->PrimeraPalabra, v->LecturaElegida);
      // A copulative verb gets subject type 3 whichever phrase was borrowed; otherwise the value
      // is 0 for the earlier subject and 1 for the other two candidates.
      v->TipoDeSujeto = copulativo ? 3 : tipo;
    }
    return &c;
  }
  TNodoPropio* C3() { return ConPreset(c3_, s3_, 0); }
  TNodoPropio* C4() { return ConPreset(c4_, s4_, 1); }
  TNodoPropio* C5() { return ConPreset(c5_, s5_, 1); }
  TNodoEsp* Verbo(const TNodoPropio& c) const { return c.get() != nullptr ? BuscarVerboDeClausula(c.get()) : nullptr; }

  // The elliptical clause; nil sends the call to the fallback (or, through
  // `fallo_`, to failure).
  TNodoPropio* Eliptica() {
    s3_ = v_->SujetoAntecedente;
    // The object is a candidate only if it begins before the continuation, so a phrase from the
    // new clause cannot become its own borrowed subject.
    s4_ = v_->ObjetoAntecedente != nullptr && v_->ObjetoAntecedente->PrimeraPalabra < p_ ? v_->ObjetoAntecedente : nullptr;
    TNodoEsp* pp = s4_ != nullptr ? BuscarFrasePreposicionalDeComplemento(s4_) : nullptr;
    // A prepositional phrase attached to the object is preferred to one attached to the clause;
    // its noun phrase is the third candidate.
    if (pp == nullptr) pp = BuscarFrasePreposicionalDeComplemento(anterior_);
    s5_ = pp != nullptr ? PrimeroDeTipo(pp->PrimerHijo, nodo::kFraseNominal) : nullptr;
    c3_.Reset(Clausula(p_, s3_));
    // Without a known subject there is nothing to preset, so agreement in person between the two
    // verbs is the only evidence that they share one.
    if (c3_.get() != nullptr && s3_ == nullptr && !VerboCompartePersona(ctx_, e_, v_, Verbo(c3_))) c3_.Reset();
    if (s4_ != nullptr) c4_.Reset(Clausula(p_, s4_));
    if (s5_ != nullptr) c5_.Reset(Clausula(p_, s5_));
    // This return comes after the candidates are set, since the fallback still needs them as
    // antecedents.
    if ((c3_.get() == nullptr && c4_.get() == nullptr && c5_.get() == nullptr) || necesario_) return nullptr;
    TNodoPropio& primero = c3_.get() != nullptr ? c3_ : c4_.get() != nullptr ? c4_ : c5_;
    TNodoEsp* x = Verbo(primero);
    if (x == nullptr) return nullptr;
    if (!ImperativoTrasComa(primero)) {
      // Setting fallo_ keeps the fallback from accepting the clause just refused.
      fallo_ = true;
      return nullptr;
    }
    if (fin_ >= 0 && primero.get()->UltimaPalabra <= fin_) return nullptr;
    return Eleccion(primero, x);
  }

  // An imperative after a comma continues only when a coordinated continuation follows later.
  bool ImperativoTrasComa(const TNodoPropio& candidato) {
    // The position test must come first, because the comma test looks at p_ - 1. True here means
    // the restriction does not apply.
    if (p_ == 0 || !PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p_, 'J', 9, 0, 0) ||
        !PalabraPuedeSerCategoria(ctx_, e_, p_ - 1, ',', 0)) {
      return true;
    }
    const TNodoEsp* x = Verbo(candidato);
    if (ObtenerCliticosDeLectura(e_, x->PrimeraPalabra, x->LecturaElegida) != 0) return false;
    const uint8_t t = ObtenerTiempoVerbalDeLectura(e_, x->PrimeraPalabra, x->LecturaElegida);
    if ((t == 1 || t == 6) && ObtenerTiempoVerbalDeLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida) == 4) return false;
    const int32_t palabras = ContarPalabrasDeTabla(e_);
    // Each possible coordinator further on is tested by a trial recognition whose tree is
    // discarded. The level rises by one per nesting, and the entry function refuses level 4, which
    // bounds the recursion.
    for (int32_t q = candidato.get()->UltimaPalabra; q + 1 < palabras; ++q) {
      if (!PalabraPuedeSerCategoria(ctx_, e_, q, 'B', 1)) continue;
      TNodoPropio prueba(e_);
      if (ReconocerContinuacionCoordinada(ctx_, e_, q + 1, nivel_ + 1, anterior_, arbol_, prueba.ref())) return true;
    }
    return false;
  }

  bool Copulativo(const TNodoEsp* x) const {
    return ObtenerSubcategoriaDeLectura(e_, x->PrimeraPalabra, x->LecturaElegida) == 6 ||
           LecturaEsEstarOLucir(e_, x->PrimeraPalabra, x->LecturaElegida);
  }

  TNodoPropio* Eleccion(TNodoPropio& primero, TNodoEsp* x) {
    // With a copulative verb the adjective chooses the subject: the earlier subject, then the
    // prepositional noun phrase, then the object, whichever agrees first in gender and type. A
    // missing adjective agrees with none of them.
    if (Copulativo(x)) {
      TNodoEsp* a = BuscarFraseAdjetivalDeComplemento(primero.get());
      if (c3_.get() != nullptr && s3_ != nullptr && ConcuerdanGeneroYTipo(s3_, a)) return C3();
      if (c5_.get() != nullptr && ConcuerdanGeneroYTipo(s5_, a)) return C5();
      if (c4_.get() != nullptr && ConcuerdanGeneroYTipo(s4_, a)) return C4();
      if (c3_.get() != nullptr && s3_ == nullptr) {
        TNodoEsp* v3 = Verbo(c3_);
        if (v3->PersonaVerbo == 3 && a != nullptr) {
          const uint8_t t = ObtenerTipoSemanticoDeNodo(a);
          // With no subject phrase the adjective supplies the pronoun: 8 if its type admits a
          // thing or concept, otherwise 7 for gender 2, otherwise none. Both verbs receive it so
          // that they agree on the subject.
          const uint8_t pron = TipoSemanticoAdmiteCosa(t) || TipoSemanticoAdmiteConcepto(t) ? 8
                               : ObtenerGeneroDeNodo(a) == 2                                ? 7
                                                                                            : 0;
          if (pron != 0) {
            for (TNodoEsp* v : {v_, v3}) {
              v->PronombreSujeto = pron;
              v->SujetoFijado = 1;
            }
          }
        }
        return &c3_;
      }
      fallo_ = true;
      return nullptr;
    }
    const int32_t w = x->PrimeraPalabra;
    const uint8_t r = x->LecturaElegida;
    // In an expression built on estar or ser the form's own gender must equal the subject's; a
    // form of gender 2 with a subject of gender 1 ends the recognition. The lengths 6 and 4
    // include the trailing space.
    if (s3_ != nullptr && ObtenerLongitudDeExpresion(e_, w, r) > 0 &&
        (EmpiezaFormaEspanolaDeLecturaCon(e_, w, r, 6, "estar ") || EmpiezaFormaEspanolaDeLecturaCon(e_, w, r, 4, "ser ")) &&
        ObtenerGeneroDeFormaDeLectura(e_, w, r) != ObtenerGeneroDeNodo(s3_)) {
      fallo_ = true;
      return nullptr;
    }
    // A lone reflexive clitic needs no antecedent, so such a verb is treated as having no clitic.
    const bool sinClitico = x->CliticoPrimero == 0 || (Reflexivo(e_, x) && !CliticoDeObjeto(e_, x));
    if (sinClitico) return SinClitico();
    return c3_.get() == nullptr ? ConCliticoSinC3() : ConCliticoYC3(x);
  }

  TNodoPropio* SinClitico() {
    // At least one candidate exists on entry, so with the first two absent the third must be
    // there.
    if (c3_.get() == nullptr) return c4_.get() != nullptr ? C4() : C5();
    if (s3_ == nullptr) {
      fallo_ = true;
      return nullptr;
    }
    if (s4_ != nullptr && EsTipoDeClausula20a24(c3_.get()->TipoDePatron)) {
      if (TNodoEsp* inf = InfinitivaDe(c3_.get())) {
        // The subject stays with the main verb and the object goes to the infinitive: as its
        // preset subject where the type can be rebuilt, otherwise as antecedent of its clitic. The
        // main clause is returned even if neither succeeds.
        if (!TipoReconstruible(inf->TipoDePatron)) {
          if (TNodoEsp* r = BuscarVerboDeClausulaTipo13(e_, inf)) PonerAntecedenteDeClitico(e_, r, s4_);
        } else {
          Reconstruir(inf, s4_);
        }
      }
      return C3();
    }
    if (c4_.get() == nullptr) return C3();
    const bool p3 = Pronominal(e_, Verbo(c3_));
    if (p3 && !Pronominal(e_, Verbo(c4_))) return C3();
    // The first clause's subject goes on being the subject while the new
    // verb admits it: taking the object instead whenever the verb is not
    // pronominal made "María come pan y bebe su leche" say that the bread
    // drinks ("and it drinks its milk"). The object takes over where the
    // verb refuses the subject and admits the object.
    if (AdmiteSujeto(Verbo(c3_), s3_) || !AdmiteSujeto(Verbo(c4_), s4_)) return C3();
    return C4();
  }

  bool AdmiteSujeto(const TNodoEsp* v, const TNodoEsp* sujeto) const {
    if (v == nullptr || sujeto == nullptr) return false;
    const int32_t w = v->PrimeraPalabra;
    const uint8_t l = v->LecturaElegida;
    return CumpleRestriccionDeSujeto(ObtenerTipoSemanticoDeNodo(sujeto), ObtenerPrimerRasgoDeLectura(e_, w, l),
                                     ObtenerGeneroDeLectura(e_, w, l), ObtenerSubcategoriaDeLectura(e_, w, l));
  }

  // The infinitive clause rebuilt by the clause recognizer with a preset subject.
  bool Reconstruir(TNodoEsp* inf, const TNodoEsp* preset) {
    // The replacement is parsed completely before the tree is touched, so a failure leaves the old
    // infinitive in place. After success inf is no longer part of the tree and must not be used.
    TNodoEsp* nueva = Clausula(inf->PrimeraPalabra, preset);
    if (nueva == nullptr) return false;
    if (TNodoEsp* v = BuscarVerboDeClausula(nueva)) PonerSujetoAntecedente(e_, v, preset, 1);
    ReemplazarNodo(e_, inf->Padre, inf, nueva);
    return true;
  }

  TNodoPropio* ConCliticoSinC3() {
    if (c4_.get() != nullptr) {
      TNodoEsp* v4 = Verbo(c4_);
      // The object is already the subject of this candidate, so only the other two phrases are
      // tried for the clitic. If neither fits, the roles are swapped, and failing that the clause
      // is kept with its clitic unlinked.
      if (PonerAntecedenteDeClitico(e_, v4, s5_) || PonerAntecedenteDeClitico(e_, v4, s3_)) return C4();
      if (c5_.get() != nullptr && PonerAntecedenteDeClitico(e_, Verbo(c5_), s4_)) return C5();
      return C4();
    }
    TNodoEsp* v5 = Verbo(c5_);
    if (!PonerAntecedenteDeClitico(e_, v5, s4_)) PonerAntecedenteDeClitico(e_, v5, s3_);
    return C5();
  }

  TNodoPropio* ConCliticoYC3(TNodoEsp* x) {
    TNodoEsp* v3 = Verbo(c3_);
    if (PonerAntecedenteDeClitico(e_, v3, s4_) || PonerAntecedenteDeClitico(e_, v3, s5_)) return C3();
    if (c4_.get() != nullptr || c5_.get() != nullptr) {
      TNodoPropio& otro = c4_.get() != nullptr ? c4_ : c5_;
      TNodoPropio* (Continuacion::*preset)() = c4_.get() != nullptr ? &Continuacion::C4 : &Continuacion::C5;
      // If the clitic can only refer to the earlier subject, that phrase cannot also be the new
      // subject, so the object or prepositional phrase takes the subject role.
      if (s3_ != nullptr && AntecedenteDeCliticoEsCompatible(e_, v3, s3_)) {
        PonerAntecedenteDeClitico(e_, Verbo(otro), s3_);
        return (this->*preset)();
      }
      if (s3_ == nullptr) {
        const uint8_t codigo = x->CliticoPrimero;
        const bool singular = v_->PersonaVerbo == 3 && CodigoSingular(codigo);
        if (singular || (v_->PersonaVerbo == 6 && CodigoPlural(codigo))) {
          if (singular) ConcordarCliticoConVerbo(e_, v_, Verbo(otro));
          return (this->*preset)();
        }
      }
    }
    // Reached with a compatible s3_ only when there is no other candidate subject. Null without
    // fallo_ sends the clause to Respaldo, which parses it without a preset and can make s3_ the
    // clitic's antecedent.
    if (AntecedenteDeCliticoEsCompatible(e_, x, s3_)) return nullptr;
    return C3();
  }

  bool Respaldo() {
    if (fallo_) return false;
    // The holder is local, so each false return below releases the parsed clause; only Soltar lets
    // it outlive the call.
    TNodoPropio c(e_, Clausula(p_, nullptr));
    if (c.get() == nullptr) return false;
    TNodoEsp* inf = EsTipoDeClausula20a24(c.get()->TipoDePatron) ? InfinitivaDe(c.get()) : nullptr;
    if (inf != nullptr && TipoReconstruible(inf->TipoDePatron)) {
      const TNodoEsp* preset = v_->ObjetoAntecedente;
      if (preset == nullptr && (v_->SujetoAntecedente != nullptr || VerboCompartePersona(ctx_, e_, v_, BuscarVerboDeClausula(c.get())))) {
        preset = v_->SujetoAntecedente;
      }
      // Without a preset (or when none rebuilds it) the infinitive clause stays as found.
      if (preset != nullptr) Reconstruir(inf, preset);
      hecho_.Reset(c.Soltar());
      return true;
    }
    TNodoEsp* l = BuscarVerboDeClausula(c.get());
    if (l == nullptr) return false;
    const bool reflexivo6 = Reflexivo(e_, l) && l->PersonaVerbo == 6;
    // The order is prepositional noun phrase, object, subject, and the first compatible phrase
    // ends the search. The subject is skipped for a reflexive verb of person 6, and the agreement
    // between verbs is tried only when there is no subject phrase.
    bool resultado = PonerAntecedenteDeClitico(e_, l, s5_) || PonerAntecedenteDeClitico(e_, l, s4_) ||
                     (!reflexivo6 && PonerAntecedenteDeClitico(e_, l, s3_)) ||
                     (s3_ == nullptr && ConcordarCliticoConVerbo(e_, v_, l));
    // This runs even if an antecedent was linked above, and it is enough by itself to accept the
    // clause.
    if (s3_ != nullptr && l->PersonaVerbo == 6 && CliticoDeObjeto(e_, l)) {
      PonerAnexo2(e_, l, s3_);
      resultado = true;
    }
    if (!resultado) return false;
    hecho_.Reset(c.Soltar());
    return true;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  int32_t nivel_;
  TNodoEsp* anterior_;
  TNodoEsp* arbol_;
  TNodoEsp* v_ = nullptr;
  TNodoPropio c2_;
  TNodoPropio c3_;
  TNodoPropio c4_;
  TNodoPropio c5_;
  // The initializer reads e_, so e_ must stay declared before this member.
  TNodoPropio hecho_{e_};
  TNodoEsp* s3_ = nullptr;
  TNodoEsp* s4_ = nullptr;
  TNodoEsp* s5_ = nullptr;
  int32_t fin_ = -1;
  bool necesario_ = false;
  bool fallo_ = false;
  bool sinPresetSinFlag_ = false;
};

}  // namespace

bool ReconocerContinuacionCoordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     int32_t nivel, TNodoEsp* anterior, TNodoEsp* arbol, TNodoEsp*& resultado) {
  resultado = nullptr;
  // The constructor reads anterior at once, so null has to be refused here. Levels up to 3 are
  // accepted; resultado is already null on each refusal.
  if (estado == nullptr || anterior == nullptr || nivel >= 4) return false;
  return Continuacion(contexto, estado, posicion, nivel, anterior, arbol).Ejecutar(resultado);
}

}  // namespace parlino
