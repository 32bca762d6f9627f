#include "qtxpro/engine/spanish_english/transfer/ReflexiveClausePath.h"

#include <array>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr uint8_t kEl = 3;
constexpr uint8_t kEso = 8;

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

bool TiposConInfinitivaDeObjeto(int32_t t) { return Entre(t, 27, 32) || t == 35 || t == 37; }

constexpr std::array<const char*, 10> kObjetos = {"", "me", "you", "him", "us", "you", "them", "her", "it", "them"};

class TRutaReflexiva {
 public:
  TRutaReflexiva(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c, TRolesDeClausula& r)
      : ctx_(ctx), e_(e), dueno_(dueno), c_(c), r_(r), v_(r.Verbo), tipo_(c->TipoDePatron) {}

  void Ejecutar() {
    segundo_ = v_->CliticoSegundo;
    antecedente_ = v_->SujetoAntecedente;
    Orden();
    if (r_.InfinitivaTratada) return;
    if (EsVerboPronominal(e_, v_)) {
      Pronominal();
    } else if (r_.Sujeto == nullptr && r_.Pronombre1 == nullptr && antecedente_ == nullptr && segundo_ == 0 &&
               !EsSer() && v_->PersonaVerbo == 3 && Subcategoria() < 8) {
      Impersonal();
    } else if (Entre(tipo_, 20, 24)) {
      if (r_.Sujeto == nullptr) {
        Sujeto(kEso);
        Resuelto(v_);
      }
      v_->CliticoPrimero = 0;
    } else if (r_.Sujeto != nullptr || antecedente_ != nullptr) {
      ConSujeto();
    } else {
      SinSujeto();
    }
  }

 private:
  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TNodoEsp* dueno_;
  TNodoEsp* c_;
  TRolesDeClausula& r_;
  TNodoEsp* v_;
  int32_t tipo_;
  uint8_t segundo_ = 0;
  TNodoEsp* antecedente_ = nullptr;

  int32_t W() const { return v_->PrimeraPalabra; }
  uint8_t L() const { return v_->LecturaElegida; }
  uint8_t Subcategoria() const { return ObtenerSubcategoriaDeLectura(e_, W(), L()); }
  bool EsSer() const { return NodoTieneFormaEspanola(e_, v_, "ser"); }
  bool Precede(const TNodoEsp* x, const TNodoEsp* y) const { return r_.Precede(x, y); }
  void Despues(TNodoEsp* x, TNodoEsp* y) { MoverNodoDespues(x, y, dueno_); }
  void Resuelto(const TNodoEsp* v) { MarcarSujetoResueltoEnLectura(e_, v->PrimeraPalabra, v->LecturaElegida, 1); }
  void CliticoResuelto(const TNodoEsp* v) {
    MarcarCliticoResueltoEnLectura(e_, v->PrimeraPalabra, v->LecturaElegida, 1);
  }
  void Sujeto(uint8_t k) {
    v_->SujetoPropio = 1;
    PonerPronombreSujetoDeNodo(e_, v_, k);
  }
  static void Desplazar(TNodoEsp* v) {
    if (v == nullptr) return;
    v->CliticoPrimero = v->CliticoSegundo;
    v->CliticoSegundo = 0;
  }
  // The verb's person as a pronoun code: a feminine third person is "she".
  uint8_t PersonaConGenero() const {
    const uint8_t p = v_->PersonaVerbo;
    return p == kEl && v_->GeneroDeForma == 2 ? 7 : p;
  }
  bool Determinada(const TNodoEsp* frase, uint8_t persona) const {
    return frase != nullptr && EsFraseDeterminadaCompatible(e_, frase, persona, false);
  }
  // "arrancar de raíz" read with the particle after the object.
  bool ParticulaTras(TNodoEsp* x) {
    std::string particula;
    if (x == nullptr || !SepararParticulaInglesa(e_, W(), L(), particula, false)) return false;
    PonerTextoDespuesEnUltimaHoja(e_, x, particula.c_str(), 1);
    return true;
  }

  void Orden() {
    if (Entre(tipo_, 25, 37)) {
      TransferirInfinitivaConCliticoReflexivo(e_, c_, BuscarFraseNominalDeClausula(c_), r_.ConA, r_.Infinitiva, v_);
      r_.InfinitivaTratada = true;
      if (r_.Infinitiva != nullptr) TransferirArbol(ctx_, e_, nullptr, r_.Infinitiva);
    }
    if (Entre(tipo_, 13, 15)) {
      if (TieneSeNoPronominalLectura(e_, W(), L())) v_->CliticoPrimero = 0;
      if (r_.Adverbial != nullptr && NodoTieneFormaEspanola(e_, v_, "estar") && Precede(r_.Adverbial, v_)) {
        Despues(r_.Adverbial, v_);
      }
    }
    if (r_.Sujeto != nullptr && Precede(v_, r_.Sujeto)) MoverNodoAntes(r_.Sujeto, v_, dueno_);
    TNodoEsp* p1 = r_.Pronombre1;
    TNodoEsp* p2 = r_.Pronombre2;
    if (p1 != nullptr && Precede(p1, v_)) Despues(p1, v_);
    if (p1 != nullptr && p2 != nullptr) {
      if (Precede(p2, v_)) Despues(p2, v_);
      const bool expresion = ObtenerLongitudDeExpresionOCero(e_, W(), L()) > 0 &&
                             ObtenerNumeroDeTraduccionDeLectura(e_, W(), L()) == 1;
      if (Precede(p2, p1)) {
        if (expresion && ParticulaTras(p2)) {
          Despues(p1, p2);
        } else {
          Despues(p1, v_);
        }
      } else if (expresion) {
        ParticulaTras(p2);
      }
    }
    if (r_.ConA != nullptr) {
      if (Precede(r_.ConA, v_)) Despues(r_.ConA, v_);
      if (p1 != nullptr && Precede(p1, r_.ConA)) Despues(r_.ConA, v_);
    }
  }

  // "lavarse las manos": the clitic is the owner of the object.
  void Pronominal() {
    TNodoEsp* p1 = r_.Pronombre1;
    if (r_.Sujeto == nullptr) {
      v_->SujetoPropio = 1;
      if (antecedente_ != nullptr) {
        PonerPronombreSujetoDeNodo(e_, v_, ObtenerPronombreInglesDeNodo(e_, antecedente_));
      } else {
        uint8_t personal = 0;
        PonerPronombreSujetoDeNodo(e_, v_, ElegirPronombreDeTerceraPersona(e_, v_, v_, personal));
        if (personal != 0) v_->SujetoUno = 1;
      }
    }
    if (p1 == nullptr) {
      if (r_.ConA != nullptr && Subcategoria() < 7) {
        v_->CliticoPrimero = 0;
        PrepararObjetoConA(e_, r_.ConA);
      }
      return;
    }
    const bool delPrincipal = r_.CliticosDelPrincipal != 0;
    int32_t segundo = 0;
    if (FormaInglesaTieneOnes(e_, W(), L())) {
      // "one's" in the English ("wash one's hands") is said by the possessive.
      QuitarOnesDeFormaInglesa(e_, W(), L());
      if (!Determinada(p1, v_->PersonaVerbo)) {
        v_->CliticoPrimero = 0;
      } else if (ObtenerSegundoCliticoSiReflexivo(e_, W(), L(), segundo)) {
        PonerPosesivo(e_, p1, static_cast<uint8_t>(segundo), true, nullptr);
        v_->CliticoPrimero = 0;
      } else {
        PonerPosesivo(e_, p1, PersonaConGenero(), delPrincipal, nullptr);
      }
      return;
    }
    if (TieneIndicadorEspanolDeLectura(e_, W(), L(), 4)) {
      if (!Determinada(p1, v_->PersonaVerbo)) {
        v_->CliticoPrimero = 0;
        return;
      }
      uint8_t codigo = ObtenerCliticosDeLectura(e_, W(), L());
      if (codigo == 0) codigo = r_.CliticosDelPrincipal;
      if (codigo == 0) {
        PonerPosesivo(e_, p1, PersonaConGenero(), false, nullptr);
      } else if (c_->Tipo == nodo::kClausulaInfinitiva) {
        PonerPosesivo(e_, p1, static_cast<uint8_t>(codigo / 20), true, r_.ConA);
      } else if (ObtenerSegundoCliticoSiReflexivo(e_, W(), L(), segundo)) {
        PonerPosesivo(e_, p1, static_cast<uint8_t>(segundo), true, r_.ConA);
        v_->CliticoPrimero = 0;
      } else {
        PonerPosesivo(e_, p1, PersonaConGenero(), true, nullptr);
      }
      return;
    }
    const uint8_t k = v_->CliticoPrimero;
    if (k == 0) return;
    if (NodoTieneFormaEspanola(e_, v_, "llevarse")) {
      // "se lo llevó a Juan" → "took it from Juan".
      if (r_.ConA != nullptr) {
        Despues(r_.ConA, p1);
        PonerTextoAntesEnPrimeraHoja(e_, r_.ConA, "from ", 0);
        PrepararObjetoConA(e_, r_.ConA);
      } else if (k < kObjetos.size()) {
        PonerTextoDespuesEnUltimaHoja(e_, p1, (std::string("from ") + kObjetos[k]).c_str(), 2);
      }
    }
    v_->CliticoPrimero = 0;
  }

  // "se vende": the object's or the reading's own subject.
  void Impersonal() {
    uint8_t k = 0;
    if (v_->ObjetoAntecedente != nullptr) {
      k = ObtenerPronombreInglesDeNodo(e_, v_->ObjetoAntecedente);
    } else if (ObtenerPersonaDeLectura(e_, W(), L()) == 6) {
      k = 6;
    } else {
      k = ObtenerGeneroDeLectura(e_, W(), L()) == 3 ? kEl : kEso;
    }
    Sujeto(k);
    Resuelto(v_);
    v_->CliticoPrimero = 0;
  }

  // A finite verb whose only clitic is the "se" of a verb that is not
  // pronominal, and whose subject is of a known type that admits no person,
  // or a place name. An infinitive's subject is only the one it shares
  // ("consiste en despertarse"), and haber's own reading is what is left of a
  // compound tense whose participle was not found.
  bool SeDePasiva(const TNodoEsp* s) const {
    const uint8_t t = ObtenerTiempoDeNodo(e_, v_);
    if (s == nullptr || segundo_ != 0 || t < 1 || t > 19 || t == 9 ||
        !TieneSeNoPronominalLectura(e_, W(), L()) || Subcategoria() >= 8 ||
        NodoTieneFormaEspanola(e_, v_, "haber")) {
      return false;
    }
    const uint8_t tipo = s->TipoSemantico;
    return (tipo != 0 && !TipoSemanticoAdmitePersona(tipo)) || TieneNombreDeLugar(e_, s);
  }

  // The lone non-pronominal "se" of a finite intransitive verb (subcategory
  // 8 and above), with no object phrase or "a"-phrase beside it.
  bool SeDeIntransitivo() const {
    const uint8_t t = ObtenerTiempoDeNodo(e_, v_);
    return r_.Pronombre1 == nullptr && r_.ConA == nullptr && segundo_ == 0 && t >= 1 && t <= 19 && t != 9 &&
           TieneSeNoPronominalLectura(e_, W(), L()) && Subcategoria() >= 8 && !NodoTieneFormaEspanola(e_, v_, "haber");
  }

  void ConSujeto() {
    TNodoEsp* p1 = r_.Pronombre1;
    TNodoEsp* s = r_.Sujeto != nullptr ? r_.Sujeto : antecedente_;
    const uint8_t ingles = ObtenerPronombreInglesDeNodo(e_, s);
    if (r_.Sujeto == nullptr) {
      v_->SujetoPropio = 1;
      PonerPronombreSujetoDeNodo(e_, v_, ingles);
    }
    TNodoEsp* vi = Entre(tipo_, 25, 37) ? r_.VerboInfinitivo : nullptr;
    if (vi == nullptr && SeDePasiva(s)) {
      // "la capa se denomina corteza", "Apia se fund�": a thing or a
      // place does not act on itself, so the "se" of a verb that is not
      // pronominal is the passive one ("is called", "was founded").
      v_->CliticoPrimero = 0;
      Resuelto(v_);
      return;
    }
    if (vi == nullptr && SeDeIntransitivo()) {
      // "el vaso se cay�": a verb that takes no object has none for the "se"
      // to be, so the "se" is the verb's own and English says nothing for it
      // ("the glass fell", not "fell itself").
      v_->CliticoPrimero = 0;
      return;
    }
    if (p1 != nullptr || segundo_ != 0) {
      Desplazar(v_);
      if (TiposConInfinitivaDeObjeto(tipo_)) Desplazar(r_.VerboInfinitivo);
    }
    const uint8_t p = ObtenerPersonaDeNodo(s);
    if (p1 != nullptr && TieneNombreConCampoMarcado(e_, p1) && Determinada(p1, p)) {
      PonerPosesivo(e_, p1, ingles, ObtenerCliticosDeLectura(e_, W(), L()) != 0, nullptr);
      return;
    }
    if (r_.ConA == nullptr) {
      const bool pronominal = vi != nullptr ? EsVerboPronominal(e_, vi) : EsVerboPronominal(e_, v_);
      if (pronominal) return;
      if (p1 != nullptr && vi == nullptr && segundo_ == 0) {
        // The verb group says the reflexive right after the verb ("bought
        // himself a car"); written after the phrase it landed past the
        // object or a later phrase ("bought a car himself").
        CliticoResuelto(v_);
        PersonaDelReflexivo(ingles);
        return;
      }
      if (p1 != nullptr) {
        PonerTextoDespuesEnUltimaHoja(e_, p1, TextoReflexivoIngles(p == kEl ? ingles : p), 2);
      } else {
        CliticoResuelto(vi != nullptr ? vi : v_);
      }
    }
    if (p1 != nullptr || segundo_ != 0) return;
    if (vi != nullptr) {
      vi->CliticoPrimero = 0;
      CliticoResuelto(vi);
      return;
    }
    CliticoResuelto(v_);
    PersonaDelReflexivo(ingles);
  }

  // The person the verb group's reflexive names: the subject's pronoun, or
  // the clitic the clause recorded when the subject is written.
  void PersonaDelReflexivo(uint8_t ingles) {
    const uint8_t q = r_.Sujeto == nullptr ? ingles : r_.CliticoAlRegistrar;
    // The pronoun code is stored as the person it names: "she" (7) read as
    // a person above 6 made the verb first person ("she comb").
    if (!(q == kEl && v_->PersonaVerbo == 6)) v_->PersonaVerbo = PersonaVerbalDePronombre(q);
  }

  // "se venden casas", "las ruedas se cambiaron": a plural verb whose only
  // clitic is the "se" of a verb that is not pronominal agrees with its
  // object phrase, which is what the passive is said of, as a singular's
  // is ("the houses are sold", not "they sell the houses").
  // People may act on one another ("se llaman unos a otros"), and a phrase
  // after the verb that holds a clause of its own ("cuando ...") or runs
  // over a comma is no plain object: it is left where it stands.
  bool PasivaPlural() const {
    const TNodoEsp* p1 = r_.Pronombre1;
    const uint8_t t = ObtenerTiempoDeNodo(e_, v_);
    return v_->PersonaVerbo == 6 && p1 != nullptr && ObtenerPersonaDeNodo(p1) == 6 &&
           !TipoSemanticoAdmitePersona(p1->TipoSemantico) &&
           ContarNodosDeTipo(p1, nodo::kConstruccionConNexo) == 0 &&
           (Precede(p1, v_) || ContarNodosDeTipo(p1, nodo::kComa) == 0) &&
           segundo_ == 0 && t >= 1 && t <= 19 && t != 9 && TieneSeNoPronominalLectura(e_, W(), L()) &&
           Subcategoria() < 8 && !NodoTieneFormaEspanola(e_, v_, "haber");
  }

  // "se pronuncian de otra forma", "como se escriben": a plural verb whose
  // only clitic is the "se" of a verb that is not pronominal, with neither
  // subject nor object phrase, is the passive of the singular's "se
  // pronuncia" ("they are pronounced", not "they pronounce themselves").
  bool PasivaPluralSinObjeto() const {
    const uint8_t t = ObtenerTiempoDeNodo(e_, v_);
    return v_->PersonaVerbo == 6 && r_.Pronombre1 == nullptr && r_.Pronombre2 == nullptr && r_.ConA == nullptr &&
           v_->Anexo2 == nullptr && segundo_ == 0 && t >= 1 && t <= 19 && t != 9 &&
           TieneSeNoPronominalLectura(e_, W(), L()) && Subcategoria() < 8 && !NodoTieneFormaEspanola(e_, v_, "haber");
  }

  // A comparison says the verb has a subject of its own ("se siente
  // cansado") only when it is the clause's: one inside the object phrase
  // ("las ruedas hechas de hierro", a que-clause) or in a later clause
  // says nothing of this verb.
  bool ComparacionPropia(const TNodoEsp* comparacion) const {
    for (const TNodoEsp* n = comparacion; n != nullptr; n = n->Padre) {
      if (n == r_.Pronombre1) return false;
      if (n == c_) return true;
    }
    return false;
  }

  // The phrase opens with the "que" of a that-clause: the conjunction, or
  // the word alone read as a pronoun where the verb has no "que" entry of its
  // own ("se sostiene que ...", whose clause the parse leaves after it).
  bool EsClausulaQue(TNodoEsp* frase) const {
    TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(frase);
    if (hoja == nullptr || !NodoTieneFormaEspanola(e_, hoja, "que")) return false;
    return hoja->Tipo == nodo::kConjuncion ||
           (hoja->Tipo == nodo::kPronombre && frase->PrimerHijo == hoja && hoja->Siguiente == nullptr);
  }

  void SinSujeto() {
    TNodoEsp* p1 = r_.Pronombre1;
    uint8_t personal = 0;
    const uint8_t k = ElegirPronombreDeTerceraPersona(e_, v_, v_, personal);
    TNodoEsp* comparacion = BuscarNodoTipo11(c_);
    const bool campo = p1 != nullptr && TieneNombreConCampoMarcado(e_, p1);
    // After a "que" read as a pronoun, a second phrase is the subject of the
    // clause it opens, not a second object of this verb.
    const bool que = p1 != nullptr && EsClausulaQue(p1);
    const bool propio =
        (p1 == nullptr && Subcategoria() < 8 &&
         !TipoSemanticoCumpleRestriccion(1, ObtenerGeneroDeLectura(e_, W(), L()))) ||
        (campo && Determinada(p1, PersonaVerbalDePronombre(k))) || (ComparacionPropia(comparacion) && !EsSer()) ||
        segundo_ != 0 || (r_.Pronombre2 != nullptr && !que) ||
        (v_->PersonaVerbo != 3 && !PasivaPlural() && !PasivaPluralSinObjeto());
    if (propio) {
      Sujeto(RefinarPronombrePorComparacion(e_, k, comparacion, tipo_));
      if (personal != 0) v_->SujetoUno = 1;
      if (campo) PonerPosesivo(e_, p1, k, r_.CliticosDelPrincipal != 0, nullptr);
      if (TNodoEsp* anexo = v_->Anexo2) {
        uint8_t clitico = kEso;
        if (ObtenerPersonaDeNodo(anexo) == 6) {
          clitico = 6;
        } else if (anexo->TipoSemantico == 3) {
          clitico = TieneNombreDeAnimal(e_, anexo) ? kEso : anexo->Genero == 2 ? 7 : kEl;
        }
        v_->CliticoPrimero = clitico;
      } else {
        Desplazar(v_);
        if (TiposConInfinitivaDeObjeto(tipo_)) Desplazar(r_.VerboInfinitivo);
      }
      if (p1 == nullptr && v_->CliticoPrimero == 0 && Subcategoria() < 8) CliticoResuelto(v_);
      return;
    }
    if (p1 == nullptr) {
      Sujeto(v_->PersonaVerbo == 6 ? 6 : kEso);
      if (!EsSer() && Subcategoria() < 8) {
        Resuelto(v_);
      } else {
        v_->SujetoUno = 1;
      }
    } else if (FormaInglesaTerminaEnPreposicion(ctx_, e_, W(), L(), false)) {
      v_->SujetoPropio = 1;
    } else if (EsClausulaQue(p1)) {
      // "se sostiene que ...": English keeps the that-clause after the
      // passive and says "it" before it ("it is held that ..."), as it does
      // after "se dice que".
      Sujeto(kEso);
      Resuelto(v_);
    } else {
      // "se venden casas" → "houses are sold".
      MoverNodoAntes(p1, v_, dueno_);
      v_->SujetoPropio = 0;
      v_->PersonaVerbo = ObtenerPersonaDeNodo(p1);
      Resuelto(v_);
    }
    v_->CliticoPrimero = 0;
  }
};

}  // namespace

void TransferirClausulaReflexiva(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* clausula,
                                 TRolesDeClausula& r) {
  if (clausula == nullptr || r.Verbo == nullptr) return;
  TRutaReflexiva(ctx, e, dueno, clausula, r).Ejecutar();
}

}  // namespace parlino
