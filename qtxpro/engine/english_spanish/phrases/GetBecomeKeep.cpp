/*
 * Chooses the Spanish verb for English verbs whose meaning hangs on what follows, as when "get"
 * turns into "llegar", "llevar", "quedar" or "poner". TraducirGetBecomeKeep compares the text of
 * the verb's chosen sense and hands over to one method of TGetBecomeKeep, which tests the words at
 * PalabraActual, may commit them and rewrites the verb at v_. The methods return a code, 3
 * standing for a refused commit among other things, and raise resuelto on the paths that settle
 * the verb. Agreement with the referent is written after the verb's sense is chosen, because it is
 * stored on that sense.
 */
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"

#include <array>
#include <string_view>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// Lies outside the codes 0 to 5 that the methods return, so it cannot be mistaken for a result.
constexpr int32_t kSeguir = -1;
constexpr uint8_t kCampoPersona = 146;
constexpr uint8_t kCampoDeObjeto = 116;

// Lives for one call. It writes to the caller's flag through resuelto_, and codigo_ carries the
// outcome of Grupo to MapaDelGrupo and Respaldo, which give their neutral answers as long as Grupo
// has not run.
class TGetBecomeKeep {
 public:
  TGetBecomeKeep(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t v, uint8_t& resuelto)
      : c_(ctx), e_(e), v_(v), resuelto_(resuelto) {}

  int32_t Get();
  int32_t Keep();
  int32_t Ask();
  int32_t Become();
  int32_t Go();
  int32_t Make();
  int32_t Have();
  int32_t OtroVerbo();
  // After "have" + object: the participle read as an adjective, and the
  // clause it closes.
  void ParticipioDeHave(int32_t p);
  int32_t ClausulaDeHave();

 private:
  // Read anew at each use because commits move the current word; a method that needs the old
  // position saves it first.
  int32_t C() const { return e_->PalabraActual; }
  bool Puede(int32_t p, char letra, uint8_t sub = 0) { return PuedeSerCategoria(c_, e_, p, letra, sub); }
  int32_t Elegida(int32_t p) const { return e_->AcepcionElegida[p]; }
  void Tomar(const char* texto) { FijarAcepcionPorTraduccion(c_, e_, v_, texto); }
  // A gerund whose translation is not of the pronominal kind 5.
  bool GerundioLlano(int32_t p) {
    // A success leaves the gerund's sense in AcepcionEncontrada, which Keep goes on to use.
    return Puede(p, 'M') && ObtenerAtributo2TraduccionAcepcion(e_, p, e_->AcepcionEncontrada) != 5;
  }
  // The complement rule group on the words after the verb; its code in
  // `codigo_`.
  bool Grupo() {
    codigo_ = 0;
    return AplicarReglasBothEnoughOwn(c_, e_, v_, codigo_) != 0;
  }
  // The group's code once it applied: kSeguir to go on.
  int32_t MapaDelGrupo() const {
    // The group's codes are renumbered for the caller: 1 becomes 2, 2 becomes 3, 3 becomes 1 and 4
    // becomes 5.
    switch (codigo_) {
      case 1:
        return 2;
      case 2:
        return 3;
      case 3:
        return 1;
      case 4:
        return 5;
      default:
        return kSeguir;
    }
  }
  // When a test or the group failed.
  int32_t Respaldo() const { return codigo_ == 1 ? 2 : codigo_ == 2 ? 3 : 0; }
  // After the group applied: the reflexive reading when the complement
  // starts right after the verb and no article follows, else the plain one
  // agreeing with the referent.
  int32_t ReflexivaOLlana(int32_t s, const char* reflexiva, const char* llana) {
    resuelto_ = 1;
    // The argument s is where the complement began, while C() is the word after what the group
    // took. With the verb at 2, a complement at 3 as in "get angry" gives the reflexive; one at 4,
    // after an object, gives the plain verb.
    if (s == v_ + 1 && !Puede(C(), 'I')) {
      Tomar(reflexiva);
    } else {
      e_->PalabraFijada = -1;
      Tomar(llana);
      PonerGeneroYNumeroDeReferente(e_, s, v_);
    }
    return 0;
  }
  // One arrives or brings something "a casa", not "en casa": a place adverb
  // that also reads as a destination (its Spanish text opens with "a ")
  // takes that reading after "llegar" or "llevar"; otherwise the place sense
  // found stands.
  int32_t AcepcionDeDestino(int32_t p, int32_t encontrada) const {
    const int32_t destino = AcepcionDeLugarDeDestino(e_, p);
    return destino >= 0 ? destino : encontrada;
  }
  void CopiarTraduccion(int32_t p, int32_t j) {
    TTira texto{100, 1};
    ObtenerTextoTraduccionAcepcion(e_, p, j, texto);
    const int32_t jv = Elegida(v_);
    PonerTraduccionAcepcion(e_, v_, jv, TextoDe(texto));
    // The number belongs to the copied translation, so text and number have to move together.
    PonerNumeroTraduccionAcepcion(e_, v_, jv, static_cast<uint8_t>(ObtenerNumeroTraduccionAcepcion(e_, p, j)));
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t v_;
  uint8_t& resuelto_;
  int32_t codigo_ = 0;
};

int32_t TGetBecomeKeep::Get() {
  // Stays raised when the method gets as far as the rule group at its end; the branches that
  // settle the verb earlier lower it again.
  e_->GetHavePendiente = 1;
  const int32_t c = C();
  if (Puede(c, 'G') && (Puede(c + 1, 'I') || Puede(c + 1, 'F'))) {
    Tomar("poner");
    e_->GetHavePendiente = 0;
    resuelto_ = 1;
    return 0;
  }
  int32_t fin = 0;
  // An adjective with its noun right after it belongs to that phrase, so the place adverb reading
  // is not tried.
  const bool adjetivoDeFrase = Puede(c, 'A') && ReconocerFraseNominal(c_, e_, c + 1, c + 1, fin, 1, 0);
  if (!adjetivoDeFrase && Puede(c, 'C', 1)) {
    // Saved before the next test, which may look at the word before and replace
    // AcepcionEncontrada.
    e_->AcepcionPendiente = AcepcionDeDestino(c, e_->AcepcionEncontrada);
    e_->LetraPendiente = 'C';
    // With the verb at 2, "get home" has the adverb at 3 and "get back home" has it at 4 after
    // another adverb, so both are "llegar". In "get him home" an object stands between, which
    // gives "llevar".
    const bool llegar = c == v_ + 1 || (c == v_ + 2 && Puede(c - 1, 'C'));
    Tomar(llegar ? "llegar" : "llevar");
    e_->GetHavePendiente = 0;
    if (!ConfirmarPalabraYAvanzar(c_, e_)) return 3;
    resuelto_ = 1;
    return 0;
  }
  const int32_t s = c;
  if (PuedeSerCategoriaConTiempoComparado(c_, e_, c, 'A', 20, 0)) {
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    e_->LetraPendiente = 'A';
    e_->GetHavePendiente = 0;
    resuelto_ = 1;
    // Without an object the participle describes the subject, so the verb becomes "quedar".
    if (s == v_ + 1 && !Puede(c + 1, 'I')) {
      if (!Grupo()) return Respaldo();
      // A "quedar" sense of the verb is preferred. When there is none, 255 comes back and the text
      // is written over the chosen sense instead.
      const uint8_t quedar = BuscarAcepcionPorTraduccion(e_, v_, "quedar", 'K');
      if (quedar != 255) {
        CambiarAcepcionElegida(c_, e_, v_, quedar, 0);
        e_->AcepcionElegida[v_] = quedar;
      } else {
        PonerTraduccionAcepcion(e_, v_, Elegida(v_), "quedar");
        PonerNumeroTraduccionAcepcion(e_, v_, Elegida(v_), 0);
      }
      const int32_t r = MapaDelGrupo();
      return r == kSeguir ? 0 : r;
    }
    // "get it done": the participle's verb becomes the verb's translation.
    const int32_t posicion = ObtenerPosicionTraduccionAcepcion(e_, c, e_->AcepcionPendiente);
    // The first sense that shares the found sense's translation position is used, which may be an
    // earlier one than the test returned.
    const int32_t n = ContarAcepciones(e_, c);
    for (int32_t j = 0; j < n; ++j) {
      if (ObtenerPosicionTraduccionAcepcion(e_, c, j) == posicion) {
        e_->AcepcionPendiente = j;
        break;
      }
    }
    CopiarTraduccion(c, e_->AcepcionPendiente);
    // Committed without a category because its meaning now sits in the verb, whose translation was
    // copied just before.
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return 3;
    PonerGeneroYNumeroDeReferente(e_, s, v_);
    return 0;
  }
  // The group has not run yet, so this returns 0 and leaves the gerund alone.
  if (GerundioLlano(c)) return Respaldo();
  if (!Grupo()) return Respaldo();
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  return ReflexivaOLlana(s, "ponerse", "poner");
}

int32_t TGetBecomeKeep::Keep() {
  e_->GetHavePendiente = 0;
  const int32_t c = C();
  // "keep working" becomes "continuar" plus the gerund: the word is left pending as a verb form
  // with tense 21, not committed here. Code 4 is returned nowhere else in the class.
  if (GerundioLlano(c)) {
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    e_->LetraPendiente = 'K';
    PonerTiempoVerbalAcepcion(e_, c, e_->AcepcionEncontrada, 21);
    Tomar("continuar");
    return 4;
  }
  // A preposition or an article right after the verb settles on "mantener" without running the
  // group, and resuelto_ stays 0.
  if (Puede(c, 'G') || Puede(c, 'I')) {
    Tomar("mantener");
    return 0;
  }
  const int32_t s = c;
  if (!Grupo()) return Respaldo();
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  return ReflexivaOLlana(s, "mantenerse", "mantener");
}

int32_t TGetBecomeKeep::Ask() {
  const int32_t c = C();
  char patron[8] = {};
  uint8_t acepciones[8] = {};
  // A question word after "ask", or a preposition with a pronoun behind it, points to asking a
  // question and not to a request. If the verb has no "preguntar" sense, its choice stands.
  if (Puede(c, 'F', 2) ||
      (Puede(c, 'G') && ProbarPatronDeCategoriasDesde(c_, e_, c, "F", "0", 1, patron, acepciones))) {
    const uint8_t preguntar = BuscarAcepcionPorTraduccion(e_, v_, "preguntar", 'K');
    if (preguntar != 255) {
      CambiarAcepcionElegida(c_, e_, v_, preguntar, 0);
      e_->AcepcionElegida[v_] = preguntar;
    }
  }
  return 0;
}

int32_t TGetBecomeKeep::Become() {
  if (!Grupo()) return Respaldo();
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  resuelto_ = 1;
  // The search uses the letter already assigned to the verb, so the sense found keeps its
  // category. Failing that, the text and its number are written over the chosen sense.
  const uint8_t ponerse = BuscarAcepcionPorTraduccion(e_, v_, "ponerse", e_->LetrasAsignadas[v_]);
  e_->AcepcionEncontrada = ponerse;
  if (ponerse != 255) {
    CambiarAcepcionElegida(c_, e_, v_, ponerse, 0);
    e_->AcepcionElegida[v_] = ponerse;
  } else {
    PonerTraduccionAcepcion(e_, v_, Elegida(v_), "ponerse");
    PonerNumeroTraduccionAcepcion(e_, v_, Elegida(v_), 34);
  }
  return 0;
}

int32_t TGetBecomeKeep::Go() {
  const int32_t c = C();
  if (Puede(c, 'C')) {
    // One goes "a casa": the place adverb is fixed to its reading of
    // destination for whatever rule commits it.
    if (Puede(c, 'C', 1)) {
      // Passing -1 makes a missing destination reading visible, so that the word's preselection is
      // left untouched in that case.
      const int32_t destino = AcepcionDeDestino(c, -1);
      if (destino >= 0) {
        e_->LetraLexica[c] = 'C';
        e_->AcepcionPreseleccionada[c] = static_cast<uint8_t>(destino);
      }
    }
    return 0;
  }
  if (GerundioLlano(c)) return Respaldo();
  if (!Grupo()) return Respaldo();
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  resuelto_ = 1;
  // Reached after the group has applied and given no code of its own; an adverb after "go" has
  // returned long before.
  AjustarSubcategoriaDePalabra(c_, e_, v_, 6);
  return 0;
}

int32_t TGetBecomeKeep::Make() {
  const int32_t s = C();
  const int32_t principal = e_->VerboDeClausula;
  // At least one word must stand between the verb and the current word: with "make" at 2, the rule
  // needs a current word of 4 or more.
  if (s - 1 <= principal) return Respaldo();
  int32_t fallo = 0;
  const bool avanzo = ConsumirAdverbiosTrasVerbo(c_, e_, fallo);
  // There are three outcomes: adverbs were taken, a commit was refused (fallo 1), or nothing was
  // there and the group gets its turn. After adverbs the group has not run, so MapaDelGrupo
  // answers kSeguir.
  if (!avanzo && fallo != 1) {
    if (GerundioLlano(C()) || !Grupo()) return Respaldo();
  }
  if (fallo == 1) return 3;
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  resuelto_ = 1;
  // The change to "poner" is considered only while the verb is still undetermined.
  if (EsPalabraIndeterminada(e_, v_, 'K')) {
    const int32_t js = Elegida(s);
    const uint8_t tipo = e_->RanurasDeSujeto.TipoDeSujeto[e_->NivelDeSujetoActual];
    const bool persona = ObtenerSubcategoriaAcepcion(e_, s, js) == 1 ||
                         ObtenerCampoTematicoAcepcion(e_, s, js) == kCampoPersona;
    const int32_t antes = s - 1;
    // A noun before the complement does not count when its subcategory is above 4.
    const bool sinNombreAntes =
        e_->LetrasAsignadas[antes] != 'H' ||
        ObtenerSubcategoriaAcepcion(e_, antes, Elegida(antes)) > 4;
    const int32_t fin = e_->FinDeFraseNominal;
    // FinDeFraseNominal may still point to a phrase before the verb; comparing it with the verb's
    // position keeps that one out.
    const bool objeto = fin > principal &&
                        ObtenerCampoTematicoAcepcion(e_, fin, Elegida(fin)) == kCampoDeObjeto &&
                        ObtenerCampoTematicoAcepcion(e_, s, js) == kCampoPersona;
    if ((tipo == 3 && persona && sinNombreAntes) || objeto) Tomar("poner");
  }
  PonerGeneroYNumeroDeReferente(e_, s, v_);
  return 0;
}

int32_t TGetBecomeKeep::Have() {
  const int32_t principal = e_->VerboDeClausula;
  if (e_->ModoDeVerboAuxiliar == 1 || principal < 0 ||
      !EsTextoInglesAcepcion(e_, principal, Elegida(principal), "have")) {
    return 0;
  }
  e_->GetHavePendiente = 1;
  const int32_t s = C();
  const int32_t t = ObtenerTiempoVerbalAcepcion(e_, principal, Elegida(principal));
  int32_t companero1 = 0;
  int32_t companero2 = 0;
  const int32_t h = ObtenerOpcionTenerPrimeraAcepcion(e_, principal, companero1, companero2);
  // "I had my hair cut": causative unless the user chose otherwise; with
  // nothing chosen, a present "have" + participle is the perfect.
  if (PuedeSerCategoria(c_, e_, s, 'L', 0) && (h == 1 || (h == 255 && t != 1))) {
    resuelto_ = 1;
    e_->GetHavePendiente = 0;
    // With no word between verb and participle there is no object, so the verb counts as settled
    // and its translation is left as it is.
    if (s <= v_ + 1) return 0;
    // The participle's verb becomes the translation of "have", so it must be copied before the
    // word is committed without a category.
    CopiarTraduccion(s, e_->AcepcionEncontrada);
    PonerOpcionParticipioPrimeraAcepcion(e_, v_, static_cast<uint8_t>(s));
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return 3;
    PonerGeneroYNumeroDeReferente(e_, s, v_);
    const int32_t jp = Elegida(principal);
    // The verb's person and tense are stored beside the causative choice.
    PonerOpcionTenerPrimeraAcepcion(e_, principal, 1,
                                    static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, principal, jp)),
                                    static_cast<uint8_t>(t));
    return 0;
  }
  // "he has the house painted", "they had it clean": the word after the
  // object read as an adjective, or adverbs ending in a participle.
  const bool abiertaComoAdjetivo = EsPalabraIndeterminada(e_, s, 'A');
  // The word must come after an object, and one still open as an adjective must also read as a
  // participle. The adjective test is placed last so that AcepcionEncontrada holds the adjective
  // sense.
  if (s > v_ + 1 && (!abiertaComoAdjetivo || Puede(s, 'L')) && Puede(s, 'A')) {
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    e_->LetraPendiente = 'A';
    if (!ConfirmarPalabraYAvanzar(c_, e_)) return 3;
    if (Puede(s, 'L')) ParticipioDeHave(s);
    return ClausulaDeHave();
  }
  // One extra place in each array, zero from the start, ends the pattern even at its full length.
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
  if (s > 0 && ReconocerAdverbiosYParticipio(c_, e_, s - 1, acepciones.data(), patron.data(),
                                              kMaxLetrasDePatronDeSondeo)) {
    ConfirmarPatron(c_, e_, patron.data(), acepciones.data());
    // The commit moved the current word past the run, so its last word is one back. Its letter
    // becomes 'A', as in the branch for a single word.
    const int32_t ultima = e_->PalabraActual - 1;
    if (ultima >= 0) e_->LetrasAsignadas[ultima] = 'A';
    ParticipioDeHave(ultima);
    return ClausulaDeHave();
  }
  int32_t fallo = 0;
  ConsumirAdverbiosTrasVerbo(c_, e_, fallo);
  return fallo == 1 ? 3 : 0;
}

void TGetBecomeKeep::ParticipioDeHave(int32_t p) {
  if (p < 0) return;
  uint8_t r = 0;
  MedirExpresionDeSujeto(c_, e_, p, r);
  // With no expression measured on the participle there is nothing to convert, and the complement
  // stays open.
  if (e_->ValorExpresionDeSujeto <= 0) return;
  int32_t aplicada = 0;
  ConvertirVerboEnAdjetivo(c_, e_, p, r, aplicada, 0);
  // Closing the complement also makes a later call of TraducirGetBecomeKeep return at once.
  if (aplicada != 0) e_->ComplementoCerrado = 1;
}

int32_t TGetBecomeKeep::ClausulaDeHave() {
  // The type goes on the level that is current before the new one is opened.
  e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 10;
  AbrirNivelDeClausula(c_, e_);
  return 0;
}

int32_t TGetBecomeKeep::OtroVerbo() {
  const int32_t s = C();
  int32_t fallo = 0;
  if (!ConsumirAdverbiosTrasVerbo(c_, e_, fallo) && fallo != 1) {
    const int32_t c = C();
    if (Puede(c, 'C')) {
      int32_t fin = 0;
      // An adverb is passed on to the group only if it is a single word that opens an adjective
      // phrase, as in "very happy".
      if (ObtenerPalabrasExtraAcepcion(e_, c, e_->AcepcionEncontrada) != 0 ||
          !ReconocerFraseAdjetival(c_, e_, 0, c, fin, false)) {
        return Respaldo();
      }
    }
    if (!Grupo()) return Respaldo();
  }
  if (fallo == 1) return 3;
  const int32_t r = MapaDelGrupo();
  if (r != kSeguir) return r;
  PonerGeneroYNumeroDeReferente(e_, s, v_);
  return 0;
}

}  // namespace

int32_t PonerGeneroYNumeroDeReferente(TRegGlobalIng* estado, int32_t posicion, int32_t verbo) {
  TRegGlobalIng* e = estado;
  if (verbo < 0) return 0;
  const int32_t jv = e->AcepcionElegida[verbo];
  const int32_t antes = posicion - 1;
  const bool serie = e->BanderaDeSerie != 0;
  // A noun just before the position is the referent: the verb takes its number, or the plural in a
  // series, and the gender of the current subject slot.
  if (antes >= 0 && e->LetrasAsignadas[antes] == 'H') {
    const uint8_t numero = serie ? 2 : ObtenerNumeroAcepcion(e, antes, e->AcepcionElegida[antes]);
    PonerNumeroAcepcion(e, verbo, jv, numero);
    PonerGeneroAcepcion(e, verbo, jv, e->RanurasDeSujeto.GeneroDeSujeto[e->NivelDeSujetoActual]);
    return 0;
  }
  // Without such a noun the class of the complement decides. Class 7 gives gender 2, the feminine,
  // and the singular; class 4 gives gender 1 and the plural. A series is plural in either case.
  const uint8_t clase = ObtenerClaseDeComplemento(e, verbo, jv, 1);
  PonerGeneroAcepcion(e, verbo, jv, clase == 7 ? 2 : 1);
  const bool plural = clase == 4 || clase == 5 || clase == 6 || clase == 9 || serie;
  PonerNumeroAcepcion(e, verbo, jv, plural ? 2 : 1);
  return 0;
}

int32_t AcepcionDeLugarDeDestino(TRegGlobalIng* estado, int32_t posicion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr) return -1;
  // Sense numbers are kept in bytes and 255 is used for no sense, so the search stops at 254.
  for (int32_t j = 0; j < acepciones->Count && j < 255; ++j) {
    const TRegAcepcion& r = static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
    // The space is part of the test: "a casa" qualifies, while "arriba" does not.
    if (r.Letra() == 'C' && r.Subcategoria == 1 && std::string_view(TextoDe(r.Traduccion)).starts_with("a ")) {
      return j;
    }
  }
  return -1;
}

int32_t AcepcionDeDestinoTrasVerbo(TRegGlobalIng* estado, int32_t verbo, int32_t posicion) {
  // The adverb must directly follow the verb; with an object in between the answer is -1.
  if (verbo < 0 || posicion != verbo + 1) return -1;
  const uint8_t jv = estado->AcepcionElegida[verbo];
  if (!EsTextoInglesAcepcion(estado, verbo, jv, "go") && !EsTextoInglesAcepcion(estado, verbo, jv, "get")) {
    return -1;
  }
  return AcepcionDeLugarDeDestino(estado, posicion);
}

int32_t TraducirGetBecomeKeep(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t verbo, uint8_t& resuelto, bool cualquierVerbo) {
  // Cleared before the early returns, so the caller never sees an old value.
  resuelto = 0;
  TRegGlobalIng* e = estado;
  if (e->ComplementoCerrado != 0 || verbo < 0) return 0;
  TGetBecomeKeep regla(contexto, e, verbo, resuelto);
  const auto es = [&](const char* texto) {
    // The text compared is that of the verb's chosen sense, so a change of sense can change which
    // rule runs.
    return EsTextoInglesAcepcion(e, verbo, e->AcepcionElegida[verbo], texto);
  };
  if (es("get")) return regla.Get();
  if (es("keep")) return regla.Keep();
  if (es("ask")) return regla.Ask();
  if (es("become")) return regla.Become();
  if (es("go")) return regla.Go();
  if (es("make")) return regla.Make();
  if (es("have")) return regla.Have();
  // Other verbs get the general treatment, which sets agreement but leaves resuelto at 0, and only
  // when the caller asks for it.
  return cualquierVerbo ? regla.OtroVerbo() : 0;
}

}  // namespace parlino
