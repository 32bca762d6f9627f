/*
 * Rewrites an English "for" + subject + "to" + verb as a Spanish finite clause, and supplies the
 * agreement tests that go with it. The rewriting reads the positions of "for", the governing verb
 * and the clause verb from the sentence state, so these must be set before it is called. It
 * gathers one person and gender from the words between "for" and "to", picks the Spanish
 * connective from what stands before "for", and then writes that person and gender onto the clause
 * verb. The agreement classes produced here are the same 0, 1 and 2 that the verb test accepts,
 * and the rewriting itself uses one when it chooses a sense for the verb. Everything is read from
 * and written to the shared sentence state.
 */
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

// Frame kind of the clause level in which a third-person present without a saved person gets class
// 0 instead of 2.
constexpr int32_t kMarcoDeClaseCero = 13;

// The word before c reads as a preposition or is "by": committed words by their letter and
// chosen sense, later ones (or one committed blank) by what they can be.
bool PreposicionAntes(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t palabra) {
  // The caller rules out position 0 first, so this index does not drop below zero.
  const int32_t p = palabra - 1;
  const char letra = e->LetrasAsignadas[p];
  // PalabraActual is the border: words before it have been committed and carry a letter, while
  // later ones can only be asked what they could be.
  if (p < e->PalabraActual) {
    if (letra == 'G' || EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "by")) return true;
    return (letra == ' ' || letra == '\0') && PuedeSerCategoria(c, e, p, 'G', 0);
  }
  return PuedeSerCategoria(c, e, p, 'G', 0);
}

}  // namespace

// Runs from the cheapest proof of agreement to the costliest and stops at the first that holds; 0
// means none did. Kind 0 is accepted before the state is even looked at, so it succeeds with a
// null state or a missing sense as well.
int32_t ConcuerdaVerboConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion, int32_t clase) {
  TRegGlobalIng* e = estado;
  if (clase == 0) return 1;
  if (e == nullptr || !ExisteAcepcion(e, palabra, acepcion)) return 0;
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, palabra, acepcion);
  const int32_t guardado = ObtenerTiempoVerbalGuardadoAcepcion(e, palabra, acepcion);
  const int32_t persona = ObtenerPersonaAcepcion(e, palabra, acepcion);
  const int32_t personaGuardada = ObtenerPersonaGuardadaAcepcion(e, palabra, acepcion);
  // Class 1 pairs with person 3 and class 2 with the other persons. A sense with person 3 passes
  // class 1 here, but for class 2 it must go on to the later tests.
  if ((persona == 3 && clase == 1) || (persona != 3 && clase == 2)) return 1;
  if (clase == 10 && t == tiempo::kPresente && personaGuardada != 3) return 1;
  // Relies on the numeric order of the tense codes: the participle and every code above it agree
  // with any subject.
  if (t == tiempo::kImperativo || t >= tiempo::kParticipio) return 1;
  // An infinitive made from an -ing word agrees unless a preposition governs it.
  if (t == tiempo::kInfinitivo && guardado == tiempo::kGerundio &&
      (palabra <= 0 || !PreposicionAntes(contexto, e, palabra))) {
    return 1;
  }
  if (EsTiempoFinito(e, palabra, acepcion, static_cast<uint8_t>(clase))) return 1;
  if (TieneCodigoDeConstruccionAcepcion(e, palabra, acepcion)) return 1;
  // A bare "be" agrees with any class as long as no "to" stands before it; after "to" it is an
  // ordinary infinitive and falls through.
  if (EsTextoInglesAcepcion(e, palabra, acepcion, "be") && t == tiempo::kInfinitivo &&
      !EsPreposicionTo(contexto, e, palabra - 1, -1)) {
    return 1;
  }
  // "need" and "dare" can stand without the third-person -s when a base form follows, so class 1
  // accepts them although their person is not 3.
  if (clase == 1 && (EsTextoInglesAcepcion(e, palabra, acepcion, "need") ||
                     EsTextoInglesAcepcion(e, palabra, acepcion, "dare")) &&
      SigueFormaBaseTrasVerbo(contexto, e, palabra)) {
    return 1;
  }
  return 0;
}

namespace {

// Positions outside the sentence table give a null letter, which matches no category, so callers
// can look at a neighbour without checking the range.
char Letra(const TRegGlobalIng* e, int32_t p) {
  return p < 0 || p > kUltimaPalabra ? '\0' : e->LetrasAsignadas[p];
}

// The 255 for a negative position would pass the "above 2" and "8 or above" tests made here, so
// callers check the letter or the position as well.
int32_t SubcategoriaElegida(TRegGlobalIng* e, int32_t p) {
  return p < 0 ? 255 : ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]);
}

bool ElegidaDice(TRegGlobalIng* e, int32_t p, const char* texto) {
  return p >= 0 && EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], texto);
}

// One step left over the adverbs, and over a comma or "and" that has adverbs before it.
int32_t RetrocederSobreAdverbios(const TRegGlobalIng* e, int32_t p, TRegGlobalIng* estado) {
  // Always moves at least one word, even when the word to the left is no adverb.
  --p;
  while (p > 1 && Letra(e, p) == 'C') --p;
  // A comma or "and" is crossed only when an adverb stands before it. With adverb 2, "and" 3,
  // adverb 4 and a verb at 5, the walk goes 4, 3, 2 and ends at 1.
  while (p > 1 &&
         (Letra(e, p) == ',' || (Letra(e, p) == 'B' && SubcategoriaElegida(estado, p) == 1)) &&
         Letra(e, p - 1) == 'C') {
    --p;
    while (p > 1 && Letra(e, p) == 'C') --p;
  }
  // The result never falls below 1, which is also what ends the caller's loop.
  return p < 1 ? 1 : p;
}

}  // namespace

// Each round consumes one verb and the "to" before it, so chained infinitives are followed back to
// their noun. In "a plan to try to win", if both verbs pass the present test, the walk goes from
// "win" at 5 over "to" at 4 to "try" at 3, then over "to" at 2 to the noun at 1.
bool HayNombreAntesDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t palabra) {
  TRegGlobalIng* e = estado;
  int32_t p = palabra;
  while (p > 1) {
    if (Letra(e, p) != 'K' || !EsVerboEnPresente(contexto, e, p)) return false;
    p = RetrocederSobreAdverbios(e, p, e);
    if (!ElegidaDice(e, p, "to")) {
      return p > 0 && Letra(e, p) == ' ' && PuedeSerCategoria(contexto, e, p, 'G', 0) &&
             Letra(e, p - 1) == 'F' &&
             (ElegidaDice(e, p - 1, "which ones") || ElegidaDice(e, p - 1, "the one"));
    }
    p = RetrocederSobreAdverbios(e, p, e);
    // Anything else found here must itself be a present verb, or the next round answers false.
    if (Letra(e, p) == 'H' || (Letra(e, p) == 'F' && SubcategoriaElegida(e, p) > 2)) return true;
  }
  return false;
}

// A null state or negative position gives 0 here, whereas the variant that takes the person gives
// 2 for them.
int32_t ObtenerClaseDeConjugacion(TRegGlobalIng* estado, int32_t palabra) {
  if (estado == nullptr || palabra < 0) return 0;
  const int32_t persona = ObtenerPersonaAcepcion(estado, palabra, estado->AcepcionElegida[palabra]);
  return ObtenerClaseDeConjugacionConPersona(estado, persona, palabra);
}

int32_t ObtenerClaseDeConjugacionConPersona(TRegGlobalIng* estado, int32_t persona,
                                            int32_t palabra) {
  // The person is tested before the state, so persons other than 3 never touch the sentence.
  if (persona != 3) return 2;
  if (estado == nullptr || palabra < 0) return 2;
  const int32_t s = estado->AcepcionElegida[palabra];
  if (ObtenerTiempoVerbalAcepcion(estado, palabra, s) != tiempo::kPresente) return 1;
  int32_t guardada = ObtenerPersonaGuardadaAcepcion(estado, palabra, s);
  if (guardada == 0 && ObtenerTiempoVerbalGuardadoAcepcion(estado, palabra, s) == tiempo::kGerundio) {
    guardada = 3;
  }
  if (guardada == 3) return 1;
  if (guardada == 0) {
    const int32_t nivel = BuscarClausulaDePosicion(estado, palabra);
    if (nivel >= 0 && estado->NivelesDeClausula[nivel].MarcoDeClausula.Tipo == kMarcoDeClaseCero) {
      return 0;
    }
  }
  return 2;
}

namespace {

// The rewriting of "for" + subject + "to" + verb into a Spanish finite clause.
class PropositoConFor {
 public:
  // The positions are copied once; later changes to the state's own fields do not move the words
  // this rewriting works on.
  PropositoConFor(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t to)
      : c_(c), e_(e), f_(e->PosicionDeFor), g_(e->PosicionVerboAnterior),
        v_(e->VerboDeClausula), t_(to) {}

  // Three outcomes are possible: a relative-like clause after a noun, a "que" or "para que" clause
  // after a governing verb or at the sentence start, or an early exit that leaves the verb
  // unconjugated. The person must be gathered first, since every branch depends on it.
  void Traducir() {
    if (f_ < 0) return;
    const int32_t p = BuscarPalabraAnterior(e_, f_, 1);
    const char lp = Letra(e_, p);
    const bool nominalAntes = lp == 'H' || (lp == 'F' && SubcategoriaElegida(e_, p) > 2);
    const bool apego = f_ == 0 || nominalAntes || lp == 'K';
    uint8_t concordancia = 0;
    int32_t primerTipo = 0;
    int32_t ultimoTipo = 0;
    AcumularPersonaDeSujetos(c_, e_, f_ + 1, t_ - 1, s_, genero_, concordancia, primerTipo,
                             ultimoTipo, 0, apego ? 1 : 0, "para", EsAntecedenteNoNominal);
    e_->PersonaDeSujetoDeFor = s_;

    if (f_ > 0 && s_ > 0 && ultimoTipo == 3 && nominalAntes) {
      // "a book for John to read"
      const bool pluralDePersonas = ObtenerTipoPluralAcepcion(e_, p, e_->AcepcionElegida[p]) == 3;
      // The noun can serve as the verb's missing object only when exactly that is pending and its
      // plural type is not 3; otherwise the clause is one of purpose and takes the subjunctive.
      if (VerboConObjetoPendiente(c_, e_, v_, 0, 0) != 1 || pluralDePersonas) {
        if (lp == 'H' && pluralDePersonas) e_->SujetoSubordinado = 1;
        TextoDeFor("para que");
        AnularCategoriaDePalabra(e_, t_);
        const int32_t nivel = e_->NivelDeSujetoActual;
        // The subject slots are written only for levels 0 to 2; at another level the verb is still
        // conjugated but no slot changes.
        if (nivel >= 0 && nivel <= 2) {
          e_->RanurasDeSujeto.PersonaDeSujeto[nivel] = s_;
          e_->RanurasDeSujeto.PersonaDeSujetoAlterna[nivel] = s_;
          e_->RanurasDeSujeto.GeneroDeSujeto[nivel] = genero_;
          e_->RanurasDeSujeto.GeneroDeSujetoAlterno[nivel] = genero_;
        }
        Conjugar(tiempo::kPresenteSubjuntivo);
        AnularForIntermedios();
        e_->MarcaDeVerboCondicional = 0;
      } else {
        TextoDeFor("que");
        AnularCategoriaDePalabra(e_, t_);
        PonerCodigoDeConstruccionAcepcion(e_, v_, Sentido(v_), 2);
        Conjugar(tiempo::kPresente);
        AnularForIntermedios();
        if (e_->SujetoSubordinado == 0) {
          // Must come after the conjugation, because the class passed in is derived from the
          // person and tense just written on the verb.
          ElegirAcepcionDeVerboParaComplemento(c_, e_, v_, ObtenerClaseDeConjugacion(e_, v_), 1, 1);
          e_->PosicionSujetoDeInfinitivo = v_;
        }
      }
      PronombresEnNominativo();
      return;
    }

    const bool gobiernaAlto = g_ >= 0 && SubcategoriaElegida(e_, g_) >= 8;
    if (f_ <= 0 || s_ <= 0 || g_ < 0 || !gobiernaAlto) {
      if (f_ <= 0 || s_ <= 0 || g_ < 0) {
        const bool alInicio = f_ == 0 || (f_ == 1 && EsTextoInglesAcepcion(e_, 0, 0, "in order"));
        // Without a governing verb, a finite clause is built only for a "for" that opens the
        // sentence or follows an opening "in order", and only when a person was found.
        if (!(alInicio && s_ > 0)) {
          // Nothing personal between "for" and "to": a plain "para".
          if (s_ > 0) AnularCategoriaDePalabra(e_, t_);
          TextoDeFor("para");
          return;
        }
        // "For him to win", "In order for them to come"
        if (e_->VerbosActuales[0] == f_) e_->VerbosActuales[0] = -1;
        // "para que" already renders the whole of "in order for", so the opening expression must
        // give no output of its own.
        if (f_ == 1) AnularCategoriaDePalabra(e_, 0);
        TextoDeFor("para que");
      } else {
        // A governing verb of subcategory below 8 that does not call for "que" leaves "for" and
        // "to" as they were.
        if (!GobernanteQuiereQue()) return;
        EscribirQue("que");
      }
    } else {
      // With subcategory 8 or above the clause is always rewritten, and the governor only decides
      // between the two connectives.
      EscribirQue(GobernanteQuiereQue() ? "que" : "para que");
    }
    AnularCategoriaDePalabra(e_, t_);
    Conjugar(tiempo::kPresenteSubjuntivo);
    AnularForIntermedios();
    PronombresEnNominativo();
  }

 private:
  int32_t Sentido(int32_t p) const { return p < 0 ? 0 : e_->AcepcionElegida[p]; }

  void TextoDeFor(const char* texto) { PonerTraduccionAcepcion(e_, f_, Sentido(f_), texto); }

  // The governing verb's entry or translation asks for "que" after it.
  bool GobernanteQuiereQue() {
    const int32_t j = Sentido(g_);
    const int32_t atributo = ObtenerAtributo2InglesAcepcion(e_, g_, j);
    if (atributo >= 1 && atributo <= 4) return true;
    const TAcepcion* a = AcepcionDePalabra(e_, g_, j);
    if (a != nullptr && TerminaEnPreposicion(a->Registro().Traduccion)) return true;
    return ObtenerPalabrasExtraAcepcion(e_, g_, j) > 0 && EmpiezaAcepcionCon(e_, g_, j, "be ", 3);
  }

  // "que" goes into the governing verb's own output when "for" belongs to its expression.
  void EscribirQue(const char* texto) {
    // If the governing sense already spans the word "for", text put on "for" would belong to a
    // word inside that expression, so it is attached to the governor instead.
    if (CubrePalabraAcepcion(e_, g_, Sentido(g_), f_)) {
      e_->Salidas[g_].ClaseDeInsercion = 2;
      e_->Salidas[g_].TextoDeSalida.AssignPChar(texto);
    } else {
      TextoDeFor(texto);
    }
  }

  void Conjugar(uint8_t tiempoVerbal) {
    if (v_ < 0) return;
    const int32_t j = Sentido(v_);
    PonerPersonaAcepcion(e_, v_, j, s_);
    // Persons 1 to 3 are singular and those from 4 up plural: person 3 gives number 1, person 5
    // gives number 2.
    PonerNumeroAcepcion(e_, v_, j, s_ < 4 ? 1 : 2);
    PonerGeneroAcepcion(e_, v_, j, genero_);
    PonerTiempoVerbalAcepcion(e_, v_, j, tiempoVerbal);
  }

  // A repeated "for", as in "for John and for Mary to come", is dropped, since the one connective
  // covers all the subjects.
  void AnularForIntermedios() {
    for (int32_t w = f_ + 1; w < t_; ++w) {
      if (ElegidaDice(e_, w, "for")) AnularCategoriaDePalabra(e_, w);
    }
  }

  // English has object forms after "for" ("for him"), but these words are now subjects of a finite
  // verb. The earlier sense choice and inserted text are cleared before the nominative is set.
  void PronombresEnNominativo() {
    for (int32_t w = f_ + 1; w < t_ && w <= kUltimaPalabra; ++w) {
      if (Letra(e_, w) != 'F') continue;
      e_->AcepcionElegida[w] = 0;
      e_->Salidas[w].ClaseDeInsercion = -1;
      e_->Salidas[w].TextoInsertado.AssignPChar("");
      PonerPronombreEnNominativo(c_, e_, w);
    }
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t f_;
  int32_t g_;
  int32_t v_;
  int32_t t_;
  uint8_t s_ = 0;
  uint8_t genero_ = 0;
};

}  // namespace

bool TraducirPropositoConFor(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicionTo) {
  // The constructor reads the state at once, so null has to be turned away here.
  if (estado == nullptr) return true;
  PropositoConFor(contexto, estado, posicionTo).Traducir();
  return true;
}

}  // namespace parlino
