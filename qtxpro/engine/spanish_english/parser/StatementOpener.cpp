/*
 * Reads a stretch of a sentence as an imperative with what may stand before it, and builds a
 * container node for it. Apertura moves a cursor over the optional leading pieces, adding a node
 * for each, then requires an imperative verb, has the parser services build candidate clauses by
 * pattern, picks one and judges it. The flags left by the leading pieces steer the later steps, so
 * the order in Ejecutar matters. The selected reading in the shared sentence state has to be
 * copied before the next category test. A separate tree test looks for an infinitive clause
 * without a preposition.
 */
#include "qtxpro/engine/spanish_english/parser/StatementOpener.h"

#include <array>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/CoordinatedContinuation.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

// Only the first infinitive clause in child order counts, and only its direct children are
// searched for a preposition. A clause without an infinitive answers false.
bool TieneInfinitivoSinPreposicion(const TNodoEsp* clausula) {
  if (clausula == nullptr || clausula->Tipo != nodo::kClausula) return false;
  const TNodoEsp* infinitiva = nullptr;
  for (const TNodoEsp* n = clausula->PrimerHijo; n != nullptr && infinitiva == nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kClausulaInfinitiva) {
      infinitiva = n;
    } else if (n->Tipo == nodo::kGrupoDeComplementos) {
      for (const TNodoEsp* g = n->PrimerHijo; g != nullptr; g = g->Siguiente) {
        if (g->Tipo == nodo::kClausulaInfinitiva) {
          infinitiva = g;
          break;
        }
      }
    }
  }
  if (infinitiva == nullptr) return false;
  for (const TNodoEsp* n = infinitiva->PrimerHijo; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kPreposicion) return false;
  }
  return true;
}

namespace {

// Puts back, on every way out of the opener (a thrown cycle guard
// included), the present-subjunctive readings that a "nunca" turned into
// imperatives, unless the opener succeeded.
class TImperativoProvisional {
 public:
  explicit TImperativoProvisional(TRegGlobalEsp* e) : e_(e) {}
  // Touches only readings that are 9 now and were 6 originally, so genuine imperatives of the same
  // word keep their tense. A negative palabra_ means nothing was converted.
  ~TImperativoProvisional() {
    if (palabra_ < 0 || confirmado_) return;
    const int32_t n = ObtenerNumeroDeLecturas(e_, palabra_);
    for (int32_t r = 0; r < n; ++r) {
      if (ObtenerTiempoVerbalDeLectura(e_, palabra_, r) == 9 &&
          ObtenerTiempoOriginalDeLectura(e_, palabra_, r) == 6) {
        PonerTiempoVerbalDeLectura(e_, palabra_, r, 6);
      }
    }
  }
  // A copy would carry its own confirmado_ and could undo a conversion that the other object had
  // confirmed.
  TImperativoProvisional(const TImperativoProvisional&) = delete;
  TImperativoProvisional& operator=(const TImperativoProvisional&) = delete;

  // The word is noted before the first change, so the destructor can restore the readings even if
  // a later step throws.
  void Convertir(int32_t palabra) {
    palabra_ = palabra;
    const int32_t n = ObtenerNumeroDeLecturas(e_, palabra);
    for (int32_t r = 0; r < n; ++r) {
      if (ObtenerTiempoVerbalDeLectura(e_, palabra, r) == 6) PonerTiempoVerbalDeLectura(e_, palabra, r, 9);
    }
  }
  void Confirmar() { confirmado_ = true; }

 private:
  TRegGlobalEsp* e_;
  int32_t palabra_ = -1;
  bool confirmado_ = false;
};

// Persons 4, 5 and 6 are the plural ones. The fallback 6 serves "ustedes", which takes
// third-person verb forms in Spanish.
uint8_t PersonaDePlural(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  if (LecturaTieneFormaEspanola(e, p, r, "nosotros") || LecturaTieneFormaEspanola(e, p, r, "todos nosotros")) return 4;
  if (LecturaTieneFormaEspanola(e, p, r, "vosotros") || LecturaTieneFormaEspanola(e, p, r, "todos vosotros")) return 5;
  return 6;
}

// Candidate slots, in the order of the patterns asked.
enum Ranura { k17, k20, k26, k2, k11, k14, k8, kRanuras };
// Runs parallel to Ranura: kPatrones[k14] is 14. A new or moved slot means changing both, and the
// seven handles in the constructor as well.
constexpr std::array<uint8_t, kRanuras> kPatrones{17, 20, 26, 2, 11, 14, 8};

// One object serves one attempt at one position. The cursor p_ is advanced by the leading pieces
// and then stays on the first word of the verb's clause until that clause has been accepted.
class Apertura {
 public:
  Apertura(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* arbol)
      : ctx_(ctx), e_(e), p_(p), nivel_(nivel), arbol_(arbol), contenedor_(e), prueba8_(e),
        ranuras_{TNodoPropio(e), TNodoPropio(e), TNodoPropio(e), TNodoPropio(e), TNodoPropio(e),
                 TNodoPropio(e), TNodoPropio(e)},
        imperativo_(e) {}

  bool Ejecutar(TNodoEsp*& resultado) {
    resultado = nullptr;
    contenedor_.Reset(CrearNodo(e_, nodo::kApertura, 0));
    contenedor_.get()->PrimeraPalabra = p_;
    Adverbio();
    Peticion();
    SujetoNombrado();
    SujetoPronominal();
    Coma();
    if (!PasoVerbal()) return false;
    if (!Candidatos()) return false;
    TNodoEsp* elegido = Elegir();
    if (elegido == nullptr || !Aceptar(elegido)) return false;
    p_ += ContarPalabrasDeNodo(elegido);
    AgregarHijo(contenedor_.get(), elegido);
    // The chosen clause now belongs to the container, so its slot must let go of it or the node
    // would have two owners. The losing candidates stay in their slots.
    for (TNodoPropio& r : ranuras_) {
      if (r.get() == elegido) r.Soltar();
    }
    contenedor_.get()->UltimaPalabra = p_;
    imperativo_.Confirmar();
    resultado = contenedor_.Soltar();
    return true;
  }

 private:
  bool Puede(int32_t p, char letra, uint8_t sub) { return PalabraPuedeSerCategoria(ctx_, e_, p, letra, sub); }
  // Meaningful only right after a successful category test, since the next test may select another
  // reading. This is why callers copy it into a local before testing again.
  uint8_t Sel() const { return e_->LecturaSeleccionada; }
  void Hoja(uint8_t tipo, int32_t p, uint8_t r) { AgregarHijo(contenedor_.get(), CrearHojaDePalabra(e_, tipo, p, r)); }

  // A clause the recognizer builds on its own at the word (owned by the caller).
  TNodoEsp* ClausulaEn(int32_t p) {
    TNodoEsp* c = nullptr;
    if (!ServiciosDe(e_).ReconocerClausula(ctx_, e_, p, nivel_ + 1, arbol_, c)) {
      // Whatever a failed attempt left in c is freed here, so the caller gets either a clause to
      // own or null.
      LiberarListaDeNodos(e_, c);
      return nullptr;
    }
    return c;
  }
  // A mere trial: the clause is built one level deeper and discarded with its handle.
  bool HayClausulaEn(int32_t p) {
    TNodoPropio c(e_, ClausulaEn(p));
    return c.get() != nullptr;
  }

  // Takes at most one adverb. The nunca_ flag later lets PasoVerbal accept a subjunctive as a
  // command.
  void Adverbio() {
    if (Puede(p_, 'C', 8) || PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'C', 0, {"nunca", "siempre"})) {
      const uint8_t r = Sel();
      Hoja(nodo::kAdverbio, p_, r);
      nunca_ = LecturaTieneFormaEspanola(e_, p_, r, "nunca");
      ++p_;
    }
  }

  // "Por favor" asks the hearer, as a vocative does: what follows it is a
  // request. Read as a statement, its verb got a third-person subject
  // ("Por favor, cierra la puerta." "Please, he closes the door.").
  bool EsPorFavor(int32_t p) {
    return PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'C', 0, {"por favor"}) ||
           PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'D', 0, {"por favor"});
  }

  // The range is half-open: the word at hasta is not tested.
  bool PorFavorEntre(int32_t desde, int32_t hasta) {
    for (int32_t p = desde; p < hasta; ++p) {
      if (EsPorFavor(p)) return true;
    }
    return false;
  }

  // "Por favor" fills one word position and its optional comma a second. The flag set here
  // switches off the second-person filter and makes JuicioPrincipal accept at once.
  void Peticion() {
    if (!EsPorFavor(p_)) return;
    Hoja(nodo::kAdverbio, p_, Sel());
    ++p_;
    if (Puede(p_, ',', 0)) {
      Hoja(nodo::kComa, p_, Sel());
      ++p_;
    }
    peticion_ = true;
  }

  // The person stored here is later compared with the verb of each candidate by PersonaAdmitida.
  // The name is taken without a trial clause; PasoVerbal makes that trial from primerSujeto_ when
  // no comma follows.
  void SujetoNombrado() {
    if (!Puede(p_, 'H', 5) && !Puede(p_, 'H', 7)) return;
    const uint8_t r = Sel();
    Hoja(nodo::kSustantivo, p_, r);
    persona_ = ObtenerNumeroDeFormaDeLectura(e_, p_, r) == 2 ? 6 : 3;
    if (primerSujeto_ == -1) primerSujeto_ = p_;
    ++p_;
  }

  bool TodosConPronombre() {
    const bool dos = PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 0, {"todos"}) &&
                     PalabraPuedeSerCategoriaConForma(ctx_, e_, p_ + 1, 'F', 1, {"ustedes", "vosotros", "nosotros"});
    const bool expresion =
        PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 0, {"todos ustedes", "todos vosotros", "todos nosotros"});
    return (dos || expresion) && !HayClausulaEn(p_);
  }

  void SujetoPronominal() {
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 1, {"ustedes", "vosotros", "nosotros"})) {
      const uint8_t r = Sel();
      if (Puede(p_ + 1, 'A', 8)) {
        const uint8_t a = Sel();
        Hoja(nodo::kPronombre, p_, r);
        Hoja(nodo::kAdjetivo, p_ + 1, a);
        persona_ = PersonaDePlural(e_, p_, r);
        pronombre_ = true;
        p_ += 2;
        return;
      }
    }
    // The byte \xfa is "ú" in Latin-1. The pronoun is taken only if no clause can be built from
    // it, and its reading is copied before that trial.
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 1, {"t\xfa", "usted", "nosotros", "vosotros", "ustedes"})) {
      const uint8_t r = Sel();
      if (!HayClausulaEn(p_)) {
        Hoja(nodo::kPronombre, p_, r);
        // "Usted" gets 3, not 2, because it takes third-person verb forms.
        persona_ = LecturaTieneFormaEspanola(e_, p_, r, "t\xfa") ? 2
                   : LecturaTieneFormaEspanola(e_, p_, r, "usted") ? 3
                                                                   : PersonaDePlural(e_, p_, r);
        pronombre_ = true;
        ++p_;
        return;
      }
    }
    if (!TodosConPronombre()) {
      if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'B', 2, {"si", "cuando"})) {
        TNodoPropio nexo(e_);
        if (ServiciosDe(e_).ReconocerConstruccionConNexo(ctx_, e_, p_, nivel_ + 1, nexo.ref()) &&
            nexo.get() != nullptr) {
          const int32_t tras = p_ + ContarPalabrasDeNodo(nexo.get());
          // Without a comma right after it, the linked clause is dropped with its handle and the
          // cursor does not move. With four words from position 0, the comma is at 4 and p_
          // becomes 5.
          if (Puede(tras, ',', 0)) {
            const uint8_t coma = Sel();
            AgregarHijo(contenedor_.get(), nexo.Soltar());
            Hoja(nodo::kComa, tras, coma);
            siCuando_ = true;
            p_ = tras + 1;
          }
        }
      }
      return;
    }
    // "todos" with a plural pronoun, as one expression or as two words.
    PalabraPuedeSerCategoria(ctx_, e_, p_, 'F', 0);
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 0, {"todos ustedes", "todos vosotros", "todos nosotros"})) {
      const uint8_t r = Sel();
      Hoja(nodo::kPronombre, p_, r);
      persona_ = PersonaDePlural(e_, p_, r);
    } else {
      // The form tests are repeated because each leaf needs the reading selected for its own word.
      PalabraPuedeSerCategoriaConForma(ctx_, e_, p_, 'F', 0, {"todos"});
      Hoja(nodo::kPronombre, p_, Sel());
      PalabraPuedeSerCategoriaConForma(ctx_, e_, p_ + 1, 'F', 1, {"ustedes", "vosotros", "nosotros"});
      const uint8_t r = Sel();
      Hoja(nodo::kPronombre, p_ + 1, r);
      persona_ = PersonaDePlural(e_, p_ + 1, r);
    }
    pronombre_ = true;
    p_ += 2;
  }

  // Only a subject lets a comma be taken here. The comma after "por favor" or after a "si" clause
  // is consumed by its own step.
  void Coma() {
    if ((pronombre_ || primerSujeto_ != -1) && Puede(p_, ',', 0)) {
      Hoja(nodo::kComa, p_, Sel());
      coma_ = true;
      ++p_;
    }
  }

  bool SinSe(uint8_t r) const { return EsLecturaSinIndicador8NiSe(e_, p_, r); }

  bool PasoVerbal() {
    bool imperativo = PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p_, 'J', 9, 0, 0) && SinSe(Sel());
    // Spanish forms negative commands with the subjunctive, as in "Nunca digas eso". After "nunca"
    // the tense-6 readings are therefore turned into 9, and the word is tested again so that Sel()
    // gives an imperative reading.
    if (!imperativo && nunca_ && PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p_, 'J', 6, 0, 0) && SinSe(Sel())) {
      imperativo_.Convertir(p_);
      imperativo = PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p_, 'J', 9, 0, 0);
    }
    if (!imperativo) return false;
    lecturaVerbal_ = Sel();
    // A name directly before the verb is left to the statement reading if a clause can be built
    // from that name. A comma after the name, or a "si" or "cuando" clause, skips this trial.
    if (primerSujeto_ != -1 && !coma_ && !siCuando_ && HayClausulaEn(primerSujeto_)) return false;
    return !FiltroDeSegundaPersona();
  }

  // A lone 2nd-person singular verb that opens a clause the recognizer builds is left to it.
  bool FiltroDeSegundaPersona() {
    // True means the opener gives up. A subject, a linked clause or a request before the verb
    // switches the filter off.
    if (primerSujeto_ != -1 || pronombre_ || coma_ || siCuando_ || peticion_) return false;
    const TLecturaEsp* l = LecturaDePalabra(e_, p_, lecturaVerbal_);
    if (l == nullptr || ObtenerPersonaDeLectura(e_, p_, lecturaVerbal_) != 2) return false;
    const bool grupo = l->TipoDeGrupoVerbal != 0 || l->EsFormaCompuesta != 0 || l->TieneGerundio != 0;
    if (grupo && HayClausulaEn(p_)) return true;
    if (PalabraPuedeSerCategoriaConSegundoRasgo(ctx_, e_, p_, 'J', 5)) {
      // The clause stays in prueba8_ even when its type does not settle the matter, because Elegir
      // weighs its level against the pattern-2 candidate.
      prueba8_.Reset(ClausulaEn(p_));
      if (prueba8_.get() != nullptr && EsTipoDeClausula25a37(prueba8_.get()->TipoDePatron)) return true;
    }
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, p_, lecturaVerbal_);
    if ((sub == 3 || sub == 6 || LecturaEsEstarOLucir(e_, p_, lecturaVerbal_)) && HayClausulaEn(p_)) return true;
    return PalabraPuedeSerCategoriaConSegundoRasgo(ctx_, e_, p_, 'J', 7) && HayClausulaEn(p_);
  }

  // Person 0 means no subject was read, and then every clause passes. After "ustedes" the person
  // is 6, so a verb reading of person 2 is refused, as is a clause in which no verb is found.
  bool PersonaAdmitida(TNodoEsp* c) const {
    if (persona_ == 0) return true;
    const TNodoEsp* v = BuscarVerboDeClausula(c);
    return v != nullptr && ObtenerPersonaDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) == persona_;
  }

  // The verb of the last clause already in the analysis root.
  TNodoEsp* VerboDeUltimaClausula() const {
    // Later matches overwrite earlier ones, so the last clause in child order wins, whether it is
    // a direct child or sits in a linked construction.
    TNodoEsp* ultima = nullptr;
    for (TNodoEsp* n = arbol_ != nullptr ? arbol_->PrimerHijo : nullptr; n != nullptr; n = n->Siguiente) {
      if (n->Tipo == nodo::kClausula) {
        ultima = n;
      } else if (n->Tipo == nodo::kConstruccionConNexo) {
        for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
          if (h->Tipo == nodo::kClausula) ultima = h;
        }
      }
    }
    return ultima != nullptr ? BuscarVerboDeClausula(ultima) : nullptr;
  }

  // The new verb's clitic takes its antecedent from the previous clause: the object's first, and
  // the subject's if the setter answers false for that. Without a previous verb nothing is set.
  void AntecedenteDelPatron11(TNodoEsp* c) {
    TNodoEsp* nuevo = BuscarVerboDeClausula(c);
    TNodoEsp* previo = VerboDeUltimaClausula();
    if (nuevo == nullptr || previo == nullptr) return;
    if (!PonerAntecedenteDeClitico(e_, nuevo, previo->ObjetoAntecedente)) {
      PonerAntecedenteDeClitico(e_, nuevo, previo->SujetoAntecedente);
    }
  }

  // The pattern-2 candidate is dropped when the recognizer finds a better-founded clause.
  void RevisarPatron2() {
    TNodoEsp* c = ranuras_[k2].get();
    if (c == nullptr) return;
    bool quitar = false;
    // An implicit clause yields only to one that is not implicit. Otherwise the candidate is in
    // doubt only if its pronoun phrase can be a person and lacks "a", and it then yields to a
    // clause of a type with object.
    if (c->Implicito != 0) {
      TNodoPropio otra(e_, ClausulaEn(p_));
      quitar = otra.get() != nullptr && otra.get()->Implicito == 0;
    } else {
      const TNodoEsp* frase = PrimeroDeTipo(c->PrimerHijo, nodo::kFrasePronominal);
      if (frase != nullptr && TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(frase)) &&
          !EmpiezaConPreposicionA(e_, frase)) {
        TNodoPropio otra(e_, ClausulaEn(p_));
        quitar = otra.get() != nullptr && EsTipoDeClausulaConObjeto(otra.get()->TipoDePatron);
      }
    }
    if (quitar) {
      ranuras_[k2].Reset();
      // Slot k8 comes after k2, so this bars pattern 8 from the current pass. It also bars it from
      // a second pass, as nothing sets the flag again.
      patron8_ = false;
    }
  }

  bool Pasada(uint8_t pasada) {
    bool alguno = false;
    bool ultimoGuardado = false;
    for (int i = 0; i < kRanuras; ++i) {
      if (i == k8 && !patron8_) continue;
      TArgumentosDeClausula a;
      a.Contexto = ctx_;
      a.Estado = e_;
      a.Posicion = p_;
      a.NodoDeContexto = arbol_;
      a.Nivel = nivel_;
      a.TiempoPedido = 9;
      TNodoPropio c(e_);
      bool hecho = ServiciosDe(e_).ConstruirClausulaDeTipo(a, pasada, kPatrones[i], c.ref()) && c.get() != nullptr;
      // This slot serves two patterns: 21 is asked only when 20 builds nothing.
      if (!hecho && i == k20) {
        c.Reset();
        hecho = ServiciosDe(e_).ConstruirClausulaDeTipo(a, pasada, 21, c.ref()) && c.get() != nullptr;
      }
      if (!hecho) continue;
      alguno = true;
      // Pattern 11 is exempt from the person test. Each clause built overwrites the flag, so the
      // last one decides the whole pass: if pattern 2 is kept and pattern 14 is then refused as
      // the last one built, all slots are emptied.
      ultimoGuardado = i == k11 || PersonaAdmitida(c.get());
      if (!ultimoGuardado) continue;
      ranuras_[i].Reset(c.Soltar());
      if (i == k2) RevisarPatron2();
      if (i == k11) AntecedenteDelPatron11(ranuras_[i].get());
    }
    if (alguno && ultimoGuardado) return true;
    for (TNodoPropio& r : ranuras_) r.Reset();
    return false;
  }

  bool Candidatos() {
    if (Pasada(0)) return true;
    // A failed pass empties the slots, so candidates of the two passes never mix. The flag makes
    // Aceptar stricter with what the second pass yields.
    segundaPasada_ = true;
    return Pasada(1);
  }

  // Elegir prefers the lower level. A clause in which no verb is found counts as 2.
  uint8_t Nivel(TNodoEsp* c) const {
    const TNodoEsp* v = BuscarVerboDeClausula(c);
    return v == nullptr ? 2 : ObtenerNivelDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida);
  }

  // Goes by a fixed preference and can return null although a slot is filled. If only pattern 2 is
  // there with level 1 and prueba8_ also has level 1, the test 1 > 1 fails, no other slot steps
  // in, and the opener is refused.
  TNodoEsp* Elegir() {
    auto r = [this](Ranura i) { return ranuras_[i].get(); };
    if (r(k17) != nullptr) return r(k17);
    if (r(k20) != nullptr) return r(k20);
    if (r(k26) != nullptr) return r(k26);
    if (TNodoEsp* c = r(k2); c != nullptr && (c->Implicito == 0 || r(k14) == nullptr) &&
                             (prueba8_.get() == nullptr || Nivel(prueba8_.get()) > Nivel(c))) {
      return c;
    }
    if (r(k11) != nullptr) {
      const TNodoEsp* v14 = r(k14) != nullptr ? BuscarVerboDeClausula(r(k14)) : nullptr;
      // Pattern 11 gives way only to a pattern-14 clause whose verb reading is pronominal with
      // "se".
      if (v14 == nullptr || !TieneSePronominalLectura(e_, v14->PrimeraPalabra, v14->LecturaElegida)) return r(k11);
    }
    // On equal levels pattern 14 wins over pattern 8.
    if (r(k14) != nullptr && (r(k8) == nullptr || Nivel(r(k8)) >= Nivel(r(k14)))) return r(k14);
    return r(k8);
  }

  bool AbreNexoSiCuando(int32_t p) {
    if (!PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'B', 2, {"si", "cuando"})) return false;
    TNodoPropio nexo(e_);
    return ServiciosDe(e_).ReconocerConstruccionConNexo(ctx_, e_, p, nivel_ + 1, nexo.ref()) && nexo.get() != nullptr;
  }

  // Pendiente leaves the decision to UltimaPrueba.
  enum class Juicio { Aceptada, Rechazada, Pendiente };

  Juicio JuicioPrincipal(TNodoEsp* c, const TNodoEsp* v) {
    const int32_t w = v->PrimeraPalabra;
    // A leading subject, linked clause or request is evidence enough for a command, so the finer
    // tests below are reached only by a bare verb.
    if (primerSujeto_ != -1 || pronombre_ || siCuando_ || peticion_ || !PalabraNoEsSoloImperativo(e_, w)) {
      return Juicio::Aceptada;
    }
    if (!PalabraPuedeSerVerboNoImperativo(e_, w)) return Juicio::Pendiente;
    const uint8_t persona = ObtenerPersonaDeLectura(e_, w, v->LecturaElegida);
    const int32_t tipo = c->TipoDePatron;
    if (persona == 5) return Juicio::Aceptada;
    // "Vamos" is both a command and a plain statement in Spanish, so the form of "ir" has to go
    // through the tests below.
    if (persona == 4 && !LecturaTieneFormaEspanola(e_, w, v->LecturaElegida, "ir")) return Juicio::Aceptada;
    // This refusal comes before the signs of a command are looked at, so neither a clitic nor a
    // final exclamation mark can save such a clause.
    if (TieneInfinitivoSinPreposicion(c) &&
        (tipo == 26 || tipo == 28 || tipo == 30 || tipo == 33 || !EsTipoDeClausulaConSujetoUObjeto(tipo))) {
      return Juicio::Rechazada;
    }
    const int32_t tras = p_ + ContarPalabrasDeNodo(c);
    // Signs of a command: a subjunctive reading of the same word, as the formal commands have, an
    // attached clitic, a closing exclamation mark, or "por favor" inside the clause.
    if (PalabraPuedeSerCategoriaConTiempo(ctx_, e_, w, 'J', 6, 0, 0) ||
        ObtenerCliticosDeLectura(e_, w, v->LecturaElegida) != 0 || e_->SignoFinal == '!' ||
        PorFavorEntre(p_, tras)) {
      return Juicio::Aceptada;
    }
    // A comma followed by someone addressed, "por favor" or a linked clause supports the command.
    // In "Cierra la puerta, Juan" from position 0, a clause of three words puts the comma at 3 and
    // the name at 4.
    if (Puede(tras, ',', 0)) {
      const int32_t s = tras + 1;
      if (Puede(s, 'H', 5) || Puede(s, 'H', 7) || Puede(s, 'F', 1) || EsPorFavor(s) || AbreNexoSiCuando(s)) {
        return Juicio::Aceptada;
      }
      return tipo == 8 ? Juicio::Aceptada : Juicio::Rechazada;
    }
    return tipo == 8 ? Juicio::Aceptada : Juicio::Rechazada;
  }

  // Decides the doubtful cases by what else the word at the cursor could be. A word with no
  // reading outside the verbs passes; one that may be a pronoun or noun is refused if a clause can
  // be built from it.
  bool UltimaPrueba(const TNodoEsp* v) {
    if (!PalabraPuedeSerNoVerbo(e_, p_)) return true;
    if (Puede(p_, 'F', 0) && HayClausulaEn(p_)) return false;
    if (!Puede(p_, 'H', 0)) return true;
    if (HayClausulaEn(p_) || ObtenerNivelDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) == 2) return false;
    TNodoPropio frase(e_);
    if (ServiciosDe(e_).ReconocerFraseNominal(ctx_, e_, p_, nivel_ + 1, 0, nullptr, frase.ref()) && frase.get() != nullptr) {
      // A noun phrase of two or more words speaks for the noun and refuses the command; a single
      // word does not.
      return ContarPalabrasDeNodo(frase.get()) < 2;
    }
    return true;
  }

  // A word that opens the clause as the preposition of a phrase, with a
  // clause after that phrase, is not read as the imperative of a verb of the
  // same spelling: "Entre los animales hay perros." was "Go in the animals
  // there are dogs.", "Sobre la mesa hay un libro." "Be left over the
  // table ...". Without a clause after the phrase the imperative stays
  // ("Entre en la casa.").
  bool PreposicionAnteClausula(const TNodoEsp* v) {
    if (v->PrimeraPalabra != p_ || primerSujeto_ != -1 || pronombre_ || siCuando_ || !Puede(p_, 'G', 0)) {
      return false;
    }
    TNodoPropio frase(e_);
    if (!ServiciosDe(e_).ReconocerFrasePreposicional(ctx_, e_, p_, nullptr, false, nivel_ + 1, frase.ref()) ||
        frase.get() == nullptr) {
      return false;
    }
    // In "Sobre la mesa hay un libro" from position 0 the phrase covers words 0 to 2, so the
    // clause is sought at 3, at "hay".
    return HayClausulaEn(frase.get()->PrimeraPalabra + ContarPalabrasDeNodo(frase.get()));
  }

  bool Aceptar(TNodoEsp* c) {
    const TNodoEsp* v = BuscarVerboDeClausula(c);
    if (v == nullptr) return false;
    // Has to come before JuicioPrincipal, which can accept at once: "entre" is also a subjunctive
    // form, and that alone counts there as a sign of a command.
    if (PreposicionAnteClausula(v)) return false;
    Juicio j = JuicioPrincipal(c, v);
    if (j == Juicio::Rechazada) return false;
    // A clause from the second pass is not accepted outright when its verb could be another part
    // of speech; it must pass UltimaPrueba too.
    if (j == Juicio::Aceptada && segundaPasada_ && PalabraPuedeSerNoVerbo(e_, v->PrimeraPalabra)) j = Juicio::Pendiente;
    return j == Juicio::Aceptada || UltimaPrueba(v);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  int32_t nivel_;
  // The analysis root is only borrowed. It may be null, in which case no earlier clause is found
  // for antecedents.
  TNodoEsp* arbol_;
  TNodoPropio contenedor_;
  TNodoPropio prueba8_;  // the clause of the second-person filter's second test
  std::array<TNodoPropio, kRanuras> ranuras_;
  // Declared last and so destroyed first: the tenses are put back before the candidate and
  // container handles are destroyed.
  TImperativoProvisional imperativo_;
  // 0 until a subject is read, then 2 to 6, the person the verb must have.
  uint8_t persona_ = 0;
  int32_t primerSujeto_ = -1;
  bool pronombre_ = false;
  bool coma_ = false;
  bool siCuando_ = false;
  bool peticion_ = false;  // a leading "por favor"
  bool nunca_ = false;
  bool patron8_ = true;
  bool segundaPasada_ = false;
  // Holds 255 until PasoVerbal has found the imperative reading; the second-person filter relies
  // on it.
  uint8_t lecturaVerbal_ = 255;
};

}  // namespace

bool ReconocerApertura(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                       int32_t nivel, TNodoEsp* arbol, TNodoEsp*& contenedor) {
  contenedor = nullptr;
  if (estado == nullptr || posicion < 0) return false;
  // The temporary lives until the call has finished, so its destructor restores any unconfirmed
  // tense before the caller goes on.
  return Apertura(contexto, estado, posicion, nivel, arbol).Ejecutar(contenedor);
}

}  // namespace parlino
