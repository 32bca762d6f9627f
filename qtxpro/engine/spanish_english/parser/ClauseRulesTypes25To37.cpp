#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes25To37.h"

#include <initializer_list>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseComparisons.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// A reading of the verb "unir": the category test of such a word weighs the
// words after it (the "una casa" veto), which may leave more behind than the
// selected reading.
bool TieneLecturaDeUnir(const TRegGlobalEsp* e, int32_t p) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  for (int32_t k = 0; lecturas != nullptr && k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr) continue;
    const char inicial = TextoDe(l->FormaEspanola)[0];
    if ((inicial == 'u' || inicial == 'U') && l->FormaEspanola.CompareTextAnyApostrophe("unir") == 0) return true;
  }
  return false;
}

// A verb reading of the word whose English takes a bare infinitive after
// its object ("make", "let").
bool PuedeSerCausativo(const TRegGlobalEsp* e, int32_t p) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  for (int32_t k = 0; lecturas != nullptr && k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l != nullptr && l->ParteDeOracion == PartOfSpeech::Verb &&
        (l->SegundoRasgoDeTraduccion == 6 || l->SegundoRasgoDeTraduccion == 7)) {
      return true;
    }
  }
  return false;
}

// A slot: the clause kept for a group of requested types, and whether it was
// found in the first sweep.
struct TRanuraDeSubordinada {
  explicit TRanuraDeSubordinada(TRegGlobalEsp* e) : n(e) {}
  TNodoEsp* get() const { return n.get(); }
  explicit operator bool() const { return n.get() != nullptr; }
  void Poner(TNodoEsp* c, uint8_t barrida) {
    n.Reset(c);
    primera = c != nullptr && barrida == 1;
  }
  void Quitar() { Poner(nullptr, 0); }
  TNodoPropio n;
  bool primera = false;
};

class ReglaDeSubordinada {
 public:
  ReglaDeSubordinada(const TContextoDeClausula& c, int32_t posicion)
      : r_(c, posicion), e_(c.Estado), t_(c.TipoDeClausula), r1_(c.Estado), r2_(c.Estado), r3_(c.Estado),
        r4_(c.Estado) {
    const TNodoEsp* v = c.Verbo;
    w_ = v->PrimeraPalabra;
    lectura_ = v->LecturaElegida;
    reflexivo_ = EsVerboConCliticoReflexivo(e_, w_, lectura_);
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    // Both ask one reading choice, asked at every verb for each of these
    // types, and can answer yes only for a verb of its own "se" or of a
    // third person's lone clitic. Without its own "se" the choice leaves
    // nothing behind but the selected reading, put back below; with it, it
    // may add a "be about to" reading, so then both are asked as ever.
    const bool se = TieneSePronominalLectura(e_, w_, lectura_);
    if (se) {
      conSe_ = ElegirLecturaDeGrupo5ConSe(c.Contexto, e_, w_, v->PalabraReferencia, c.Pasada, t_, true, c.Sujeto,
                                          lectura_);
    }
    if (se || EsVerboTerceraPersonaConCliticoSimple(e_, w_, lectura_)) {
      conCliticoSimple_ = ElegirLecturaDeGrupo5ConCliticoSimple(c.Contexto, e_, w_, v->PalabraReferencia, c.Pasada,
                                                               t_, true, c.Sujeto, lectura_);
    }
    e_->LecturaSeleccionada = seleccionada;
    causativo_ = (t_ == 27 || t_ == 28 || t_ == 35 || t_ == 37) && PuedeSerCausativo(e_, w_);
    permiso_ = c.IndicadorA != 0 && c.PalabraRelativa != -1 && (v->PersonaVerbo == 3 || v->PersonaVerbo == 6) &&
                       EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(t_)
                   ? 0
                   : 1;
  }

  bool Completar(TNodoEsp*& salida) {
    const TContextoDeClausula& c = r_.c;
    if ((t_ == 34 || t_ == 35) && c.Sujeto == nullptr && !FraseConcordante(true)) return r_.Fallo(salida);
    if (!AlgunaSubordinadaPuedeEmpezar()) return r_.Fallo(salida);
    const bool directo33 = PrimerosIntentos();
    if (!directo33) {
      Intentos14y15();
      Pedir(r3_, 16, 1, 0, 1);
      Pedir(r3_, 16, 0, 0, 1);
      Pedir(r4_, 20, 1, 0, 1);
      Pedir(r4_, 20, 0, 0, 1);
    }
    if (!r1_ && !r2_ && !r3_ && !r4_) return r_.Fallo(salida);
    TRanuraDeSubordinada* elegida = Elegir();
    if (elegida == nullptr) return r_.Fallo(salida);
    r_.Agregar(elegida->n.Soltar());
    for (TRanuraDeSubordinada* s : {&r1_, &r2_, &r3_, &r4_}) s->Quitar();
    if ((t_ == 36 || t_ == 37) && c.Sujeto == nullptr) {
      if (!FraseConcordante(false)) return r_.Fallo(salida);
      ObjetoConA();
    }
    return r_.Exito(salida);
  }

 private:
  // Every request below is asked at this one word with the same governing
  // verb and "a" option, and opens with the entry test, which sees of the
  // type only the infinitive's subcategory, which "any" covers, and nothing
  // of the sweep. Where the test of any type fails, each request fails at
  // its own, the parts of it that passed having selected what they select
  // here: the state is as after them all, and mostly nothing can begin
  // after the verb. A word of "unir" here or next is left to the requests.
  bool AlgunaSubordinadaPuedeEmpezar() {
    const int32_t p = r_.pos;
    if (TieneLecturaDeUnir(e_, p) || TieneLecturaDeUnir(e_, p + 1)) return true;
    TArgumentosDeInfinitiva a = ArgumentosDeSubordinada(r_.c, 2, 0);
    a.ObjetoConA = Entre(t_, 29, 32);
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    if (!PuedeEmpezarClausulaDeInfinitivo(r_.ctx, e_, p, a)) return false;
    e_->LecturaSeleccionada = seleccionada;
    return true;
  }

  // The subordinate clause of the type in the sweep, into the slot when
  // the slot is still empty.
  void Pedir(TRanuraDeSubordinada& s, uint8_t tipo, uint8_t barrida, uint8_t persona, uint8_t permiso,
             bool tipo33 = false, bool sinTercerNodo = false) {
    if (s) return;
    TArgumentosDeInfinitiva a = ArgumentosDeSubordinada(r_.c, tipo, barrida);
    // The clause reads of the governing type only whether it is 36 or 37:
    // one value for the rest keeps one memo entry for the request of all
    // eleven types at this verb.
    a.TipoRector = t_ == 36 || t_ == 37 ? 36 : 25;
    a.PronombreImplicito = persona;
    a.RevisarCliticos = permiso;
    a.ObjetoConA = Entre(t_, 29, 32);
    // After a verb that makes or lets its clitic do something ("me hizo
    // llorar", "me dejo salir") the clause without object may hold an
    // intransitive infinitive, which the type's group leaves out.
    a.CualquierInfinitivo = tipo == 14 && causativo_;
    a.SeleccionG = conSe_ ? 1 : 0;
    a.SeleccionH = conCliticoSimple_ ? 1 : 0;
    if (tipo33) {
      a.ContextoB = r_.c.FrasePronominalInicial;
      a.IndicadorA = 1;
      a.IndicadorB = 0;
    } else if (!sinTercerNodo && tipo == 11) {
      a.ContextoB = r_.c.FrasePronominalInicial;
    }
    TNodoEsp* n = nullptr;
    if (!ReconocerClausulaDeInfinitivo(r_.ctx, e_, r_.pos, a, n)) {
      LiberarListaDeNodos(e_, n);
      n = nullptr;
    }
    s.Poner(n, barrida);
  }

  uint8_t PermisoDe(uint8_t tipo) const {
    if (tipo == 2 || tipo == 8) return permiso_;
    if (tipo == 11 && (r_.c.IndicadorB == 0 || Entre(t_, 34, 37))) return permiso_;
    return 1;
  }

  void PedirEnDosBarridas(TRanuraDeSubordinada& s, uint8_t tipo, uint8_t persona = 0) {
    Pedir(s, tipo, 1, persona, PermisoDe(tipo));
    Pedir(s, tipo, 0, persona, PermisoDe(tipo));
  }

  // The clitic person that stands as the subordinate clause's subject
  // ("le dejo entrar": "le" enters).
  uint8_t PersonaDeClitico() const {
    const TNodoEsp* v = r_.c.Verbo;
    if (reflexivo_) {
      return !EsPronominalLectura(e_, w_, lectura_) && v->CliticoSegundo != 0 ? v->CliticoSegundo : v->CliticoPrimero;
    }
    const uint8_t par = ObtenerCliticosDeLectura(e_, w_, lectura_);
    if (par != 0) {
      uint8_t primera = 0;
      uint8_t segunda = 0;
      SepararPersonasDeCliticos(v, par, primera, segunda);
      return primera;
    }
    return v->CliticoSegundo != 0 ? v->CliticoSegundo : v->CliticoPrimero;
  }

  // Slot R1; true when type 33 goes straight to the choice.
  bool PrimerosIntentos() {
    const TContextoDeClausula& c = r_.c;
    const TNodoEsp* v = c.Verbo;
    if (t_ == 27 || t_ == 28 || t_ == 35 || t_ == 37) {
      PedirEnDosBarridas(r1_, 8, PersonaDeClitico());
      if (!r1_ && c.IndicadorA == 0 && Entre(v->CliticoPrimero, 1, 5) && v->CliticoSegundo == 0) {
        PedirEnDosBarridas(r1_, 2);
      }
      return false;
    }
    if (reflexivo_ && VerboTieneCliticoDeObjeto(e_, w_, lectura_)) return false;
    if (c.IndicadorA == 0 || c.IndicadorRelativo != 0) {
      if (t_ == 33) {
        Pedir(r1_, 8, 1, 0, PermisoDe(8), true);
        Pedir(r1_, 8, 0, 0, PermisoDe(8), true);
        return true;
      }
      PedirEnDosBarridas(r1_, 2);
    } else {
      if (c.PalabraRelativa != -1) PedirEnDosBarridas(r1_, 2);
      Pedir(r1_, 8, 1, 0, 1);
      if (c.PalabraRelativa == -1) Pedir(r1_, 8, 0, 0, PermisoDe(8));
    }
    // The subordinate verb that carries the governing verb's person as its
    // first clitic and a second one is no reading of this clause.
    if (r1_) {
      const TNodoEsp* sv = BuscarVerboDeClausulaTipo13(e_, r1_.get());
      if (sv != nullptr && sv->CliticoPrimero == v->PersonaVerbo && sv->CliticoSegundo != 0) r1_.Quitar();
    }
    if (!r1_ || (r1_.get()->Implicito != 0 && Entre(r1_.get()->TipoDePatron, 1, 4) && conCliticoSimple_)) {
      TRanuraDeSubordinada r11(e_);
      const bool sinTercero = c.IndicadorB != 0;
      Pedir(r11, 11, 1, 0, PermisoDe(11), false, sinTercero);
      Pedir(r11, 11, 0, 0, PermisoDe(11), false, sinTercero);
      if (r11) r1_.Poner(r11.n.Soltar(), r11.primera ? 1 : 0);
    }
    if (Entre(t_, 34, 37) && r1_ && Entre(r1_.get()->TipoDePatron, 1, 4)) {
      TRanuraDeSubordinada r11(e_);
      Pedir(r11, 11, 0, 0, permiso_);
      if (r11) r1_.Poner(r11.n.Soltar(), 0);
    }
    return false;
  }

  // Slot R2: a gerund clause (14) or, for a verb that asks for it, 15.
  void Intentos14y15() {
    const bool con15 = (EstaEn26o28o30o33() && conSe_) || TieneIndicadorEspanolDeLectura(e_, w_, lectura_, 5);
    for (const uint8_t barrida : {uint8_t{1}, uint8_t{0}}) {
      Pedir(r2_, 14, barrida, 0, 1);
      if (con15) Pedir(r2_, 15, barrida, 0, 1);
    }
    if (!r2_ || t_ == 27 || t_ == 28 || t_ == 35 || t_ == 37 || ObtenerCodigoDePreposicionDeClausula(e_, r2_.get()) != 0) {
      return;
    }
    const TNodoEsp* v = r_.c.Verbo;
    bool fuera = false;
    if (reflexivo_) {
      fuera = VerboTieneCliticoDeObjeto(e_, w_, lectura_);
    } else {
      const uint8_t traduccion = ObtenerSegundoRasgoDeTraduccionDeLectura(e_, w_, lectura_);
      const TNodoEsp* sv = BuscarVerboDeClausulaTipo13(e_, r2_.get());
      fuera = (v->PersonaVerbo == 0 || v->PersonaVerbo != ObtenerCliticosDeLectura(e_, w_, lectura_) / 20) &&
              !TieneSePronominalLectura(e_, w_, lectura_) && v->CliticoPrimero != 0 && traduccion != 6 &&
              traduccion != 7 && ObtenerSegundoRasgoDeLectura(e_, w_, lectura_) != 7 &&
              (!EsVerboTerceraPersonaConCliticoSimple(e_, w_, lectura_) || sv == nullptr ||
               !EsExpresionVerbalSeguidaDePronombre(r_.ctx, e_, sv->PrimeraPalabra, r_.c.Nivel, sv->LecturaElegida));
    }
    if (fuera) r2_.Quitar();
  }

  bool EstaEn26o28o30o33() const { return t_ == 26 || t_ == 28 || t_ == 30 || t_ == 33; }

  bool TraduccionCausativa() const {
    const uint8_t b = ObtenerSegundoRasgoDeTraduccionDeLectura(e_, w_, lectura_);
    return b == 6 || b == 7;
  }

  TNodoEsp* Verbo(const TRanuraDeSubordinada& s) const { return s ? BuscarVerboDeClausulaTipo13(e_, s.get()) : nullptr; }

  bool ReflexivoEn(const TRanuraDeSubordinada& s) const {
    return reflexivo_ || (Entre(t_, 25, 37) && s && VerboDeClausulaEsReflexivo(e_, s.get()));
  }

  TRanuraDeSubordinada* Elegir() {
    const TContextoDeClausula& c = r_.c;
    const bool primeras = r1_.primera || r2_.primera || r3_.primera || r4_.primera;
    if (!primeras && r1_ && r2_) {
      const TNodoEsp* v1 = Verbo(r1_);
      const TNodoEsp* v2 = Verbo(r2_);
      if (r1_.get()->Implicito != 0 || (BuscarComplementoConA(r2_.get()) != nullptr && TraduccionCausativa()) ||
          (v1 != nullptr && v2 != nullptr && !EsPronominalLectura(e_, v1->PrimeraPalabra, v1->LecturaElegida) &&
           EsPronominalLectura(e_, v2->PrimeraPalabra, v2->LecturaElegida) && Entre(r1_.get()->TipoDePatron, 10, 12)) ||
          (TraduccionCausativa() && BuscarFraseNominalDeClausula(r2_.get()) != nullptr)) {
        r1_.Quitar();
      }
    }
    // Among the first-sweep results when there are any.
    auto hay = [primeras](const TRanuraDeSubordinada& s) { return s && (!primeras || s.primera); };
    const TNodoEsp* referencia = hay(r4_)   ? Verbo(r4_)
                                 : hay(r3_) ? Verbo(r3_)
                                 : hay(r1_) ? (hay(r2_) && r1_.get()->Implicito != 0 ? Verbo(r2_) : Verbo(r1_))
                                            : Verbo(r2_);
    if (referencia != nullptr && TieneSePronominalLectura(e_, referencia->PrimeraPalabra, referencia->LecturaElegida)) {
      if (hay(r4_)) return &r4_;
      if (hay(r1_)) {
        if (hay(r2_) && !CompararClausulasConVerboPronominal(r_.ctx, e_, r1_.get(), r2_.get(), 0, 0)) return &r2_;
        return &r1_;
      }
      if (hay(r3_)) return &r3_;
      return hay(r2_) ? &r2_ : nullptr;
    }
    if (hay(r1_) && hay(r2_)) {
      if (c.IndicadorA != 0 && c.PalabraRelativa != -1 && ReflexivoEn(r2_)) return &r2_;
      if (c.IndicadorB != 0 && !r4_ && ReflexivoEn(r2_)) {
        return r1_.get()->TipoDePatron == 10 || r1_.get()->TipoDePatron == 11 ? &r2_ : &r1_;
      }
    }
    if (primeras) {
      for (TRanuraDeSubordinada* s : {&r4_, &r1_, &r3_, &r2_}) {
        if (hay(*s)) return s;
      }
      return nullptr;
    }
    if (r4_) return &r4_;
    if (r3_) return &r3_;
    if (EsTipoDeClausulaConObjeto(t_) && r1_ && r2_) {
      const TNodoEsp* frase = BuscarFrasePronominalDeClausula(e_, r1_.get());
      const TNodoEsp* v2 = Verbo(r2_);
      if (frase != nullptr && v2 != nullptr) {
        const int32_t w = v2->PrimeraPalabra;
        const uint8_t l = v2->LecturaElegida;
        if (CumpleRestriccionDeSujeto(ObtenerTipoSemanticoDeNodo(frase), ObtenerPrimerRasgoDeLectura(e_, w, l),
                                      ObtenerGeneroDeLectura(e_, w, l), ObtenerSubcategoriaDeLectura(e_, w, l))) {
          return &r2_;
        }
      }
    }
    if (r1_) return &r1_;
    return r2_ ? &r2_ : nullptr;
  }

  // The noun phrase after the verb that types 34 to 37 place there: in the
  // pass of single-word verbs the verb must agree with it.
  bool FraseConcordante(bool requerida) {
    TNodoEsp* frase = r_.FraseNominal();
    if (frase == nullptr) return !requerida;
    TNodoEsp* v = r_.c.Verbo;
    if (r_.c.Pasada == 0) {
      uint8_t persona = 0;
      uint8_t marca = 0;
      const uint8_t seleccionada = e_->LecturaSeleccionada;
      if (!PuedeSerVerboConcordante(r_.ctx, e_, v->PrimeraPalabra, frase, ObtenerGrupoDeTipoDeClausula(t_), persona,
                                    marca, EsSubjuntivoLectura(e_, v->PrimeraPalabra, v->LecturaElegida), false, t_,
                                    false, -1, false)) {
        e_->LecturaSeleccionada = seleccionada;
        LiberarListaDeNodos(e_, frase);
        return false;
      }
      FijarLecturaDeVerbo(e_, v, e_->LecturaSeleccionada);
      e_->LecturaSeleccionada = seleccionada;
    }
    r_.Agregar(frase);
    return true;
  }

  void ObjetoConA() {
    if (!PalabraPuedeSerCategoriaConForma(r_.ctx, e_, r_.pos, 'G', 0, {"a"})) return;
    TNodoEsp* frase = r_.FrasePronominal();
    if (frase == nullptr) return;
    frase->Tipo = nodo::kAConFraseNominal;
    r_.pos += ContarPalabrasDeNodo(frase);
    AgregarHijoPartido(r_.Grupo(), frase, nodo::kRelativaQuienComo);
  }

  TReglaDeClausula r_;
  TRegGlobalEsp* e_;
  uint8_t t_;
  int32_t w_ = 0;
  uint8_t lectura_ = 255;
  bool reflexivo_ = false;
  bool conSe_ = false;
  bool conCliticoSimple_ = false;
  bool causativo_ = false;
  uint8_t permiso_ = 1;
  TRanuraDeSubordinada r1_;
  TRanuraDeSubordinada r2_;
  TRanuraDeSubordinada r3_;
  TRanuraDeSubordinada r4_;
};

}  // namespace

bool CompletarClausulaTipos25a37(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  salida = nullptr;
  if (c.Estado == nullptr || c.Verbo == nullptr) return false;
  ReglaDeSubordinada regla(c, posicion);
  return regla.Completar(salida);
}

}  // namespace parlino
