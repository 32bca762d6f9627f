#include "qtxpro/engine/english_spanish/phrases/PronounSubject.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SentenceContext.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/GovernedVerbAfterAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// What a recogniser's code leads to inside the rule.
constexpr int32_t kReiniciar = -1;    // the rule again from its first step
constexpr int32_t kSeguir = -2;       // the next step
constexpr int32_t kConfirmacion = -3; // the commit stage
constexpr int32_t kPasoFinal = -4;    // the rule's last step

using Tabla = std::array<int32_t, 19>;  // codes 0..17, then every code above

// ClasificarComplementoDeClausula and IniciarClasificacionDeComplemento.
constexpr Tabla kComplementoDeClausula = {kConfirmacion, kReiniciar, 1, 2, 3, 4, 5, 6, 7, 9, 10,
                                          11, 14, 15, 16, 17, 12, kConfirmacion, kConfirmacion};
// ClasificarComplementoVerbal.
constexpr Tabla kComplementoVerbal = {kSeguir, 4,  2,  3,  kReiniciar, 1,  5,  7,  10, 11,
                                      6,       9,  16, 14, kSeguir,    kSeguir, kSeguir, kSeguir,
                                      kSeguir};
// AnalizarThenMaybeNeither.
constexpr Tabla kThenMaybeNeither = {4,  8,  1,  12, 9,  2,  13, kReiniciar, 3, 5,
                                     6,  7,  10, 11, 14, 15, 16, 19,         kPasoFinal};

int32_t Traducir(const Tabla& t, int32_t codigo) {
  if (codigo < 0) return t[0];
  return codigo >= 18 ? t[18] : t[static_cast<std::size_t>(codigo)];
}

// "it", "they", "I", "we": the subject pronouns Spanish leaves unsaid.
bool EsItTheyIWe(const PasosDeRegla& r, int32_t a) {
  return r.Texto(a, 0, "it") || r.Texto(a, 0, "they") || r.Texto(a, 0, "I") || r.Texto(a, 0, "we");
}

class Regla {
 public:
  Regla(TArchivosDiccionario* c, TRegGlobalIng* e) : r_{c, e}, c_(c), e_(e) {}

  int32_t Correr() {
    // A restart runs the rule again from its first step; the restarts are
    // bounded like the driver's own passes, and each counts a query.
    for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
      const int32_t r = Una();
      if (r != kReiniciar) return r;
      ContarConsulta(e_);
    }
    return 4;
  }

 private:
  PasosDeRegla r_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  std::array<char, 9> letras_{};
  std::array<uint8_t, 9> acep_{};
  int32_t inicio_ = 0;
  int32_t pendiente_ = 0;  // the pronoun's sense

  int32_t C() const { return e_->PalabraActual; }
  int32_t M() const { return e_->VerboDeClausula; }
  bool Puede(int32_t p, char letra, uint8_t sub = 0) const { return r_.Puede(p, letra, sub); }
  bool Texto(int32_t p, int32_t j, const char* t) const { return r_.Texto(p, j, t); }
  bool Texto0(int32_t p, const char* t) const { return r_.Texto(p, 0, t); }
  bool HayFraseNominalTrasHer(int32_t c) const {
    int32_t fin = 0;
    return ReconocerFraseNominal(c_, e_, c + 1, c + 1, fin, 1, 0);
  }
  int32_t Largo() const { return static_cast<int32_t>(std::strlen(letras_.data())); }
  int32_t Nivel() const { return e_->NivelDeSujetoActual; }
  TRanurasDeSujeto& Ranuras() { return e_->RanurasDeSujeto; }
  bool SoloSujeto(int32_t p) const {
    return Texto0(p, "I") || Texto0(p, "he") || Texto0(p, "she") || Texto0(p, "we") ||
           Texto0(p, "they");
  }
  bool EsItTheyIWe(int32_t p) const { return parlino::EsItTheyIWe(r_, p); }

  // The verb pattern after word q (adverbs, then a verb agreeing with the
  // number) into the work arrays; one place is kept for an adverb in front.
  bool Serie(int32_t q, int32_t numero) {
    letras_.fill(0);
    acep_.fill(0);
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, q, numero, kMaxLetrasDePatronDeSondeo - 1,
                                     letras_.data(), acep_.data(), forma) &&
           letras_[0] != '\0';
  }
  bool SerieAparte(int32_t q, int32_t numero) const {
    std::array<char, 9> l{};
    std::array<uint8_t, 9> a{};
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, q, numero, kMaxLetrasDePatronDeSondeo, l.data(),
                                     a.data(), forma) &&
           l[0] != '\0';
  }
  // An adverb of subcategory 12 ending in "self" or "selves", or "all".
  bool AdverbioSelfOAll(int32_t q) const {
    if (Puede(q, 'C', 12)) {
      const int32_t j = e_->AcepcionEncontrada;
      if (TerminaAcepcionEn(e_, q, j, "self", 4) || TerminaAcepcionEn(e_, q, j, "selves", 6)) return true;
    }
    return Puede(q, 'C') && r_.TextoHallado(q, "all");
  }
  bool SoSelfOAll(int32_t q) const {
    return (Puede(q, 'C') && r_.TextoHallado(q, "so")) || AdverbioSelfOAll(q);
  }
  // The adverb at c+1 goes in front of the pattern; "so" reads "tanto" when
  // the word has such a sense.
  void AdverbioDelante(int32_t q, int32_t acepcion) {
    for (int32_t i = kMaxLetrasDePatronDeSondeo - 1; i > 0; --i) {
      letras_[static_cast<std::size_t>(i)] = letras_[static_cast<std::size_t>(i - 1)];
      acep_[static_cast<std::size_t>(i)] = acep_[static_cast<std::size_t>(i - 1)];
    }
    letras_[static_cast<std::size_t>(kMaxLetrasDePatronDeSondeo)] = '\0';
    letras_[0] = 'C';
    acep_[0] = static_cast<uint8_t>(acepcion);
    if (EsPalabraIndeterminada(e_, q, 'C') && Texto(q, acepcion, "so")) {
      const uint8_t tanto = BuscarAcepcionPorTraduccion(e_, q, "tanto", 'C');
      if (tanto != 255) acep_[0] = tanto;
    }
  }
  bool Participio(int32_t p) {
    return ReconocerAdverbiosYParticipio(c_, e_, p, nullptr, nullptr, kMaxLetrasDePatronDeSondeo);
  }
  // The adverbs and participle after p become the work pattern, as the
  // commit that follows expects ("have you seen him": the pronoun alone
  // matched no finite series, so the pattern was empty and "seen" stayed open).
  // largo gets the pattern's length, 0 when it was empty or did not fit.
  bool ParticipioEnPatron(int32_t p, std::size_t* largo = nullptr) {
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> sentidos{};
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
    if (largo != nullptr) *largo = 0;
    if (!ReconocerAdverbiosYParticipio(c_, e_, p, sentidos.data(), patron.data(),
                                       kMaxLetrasDePatronDeSondeo)) {
      return false;
    }
    const std::size_t n = std::strlen(patron.data());
    if (n > 0 && n < kMaxLetrasDePatronDeSondeo) {
      letras_.fill(0);
      acep_.fill(0);
      std::copy_n(patron.begin(), n, letras_.begin());
      std::copy_n(sentidos.begin(), n, acep_.begin());
      if (largo != nullptr) *largo = n;
    }
    return true;
  }
  bool AbiertaComoVerbo(int32_t p) const { return EsPalabraIndeterminada(e_, p, 'K'); }
  bool ConfirmarPronombre() {
    if (C() != inicio_) return true;
    e_->LetraPendiente = 'F';
    e_->AcepcionPendiente = pendiente_;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  bool ConfirmarPronombreYPatron() {
    e_->LetraPendiente = 'F';
    e_->AcepcionPendiente = pendiente_;
    return ConfirmarPalabraYPatron(c_, e_, letras_.data(), acep_.data());
  }
  bool InvertidaConAuxiliar() {
    return e_->OrdenInvertido != 0 &&
           (e_->ModoDeVerboAuxiliar > 2 || (e_->ModoDeVerboAuxiliar == 1 && Participio(C() - 2)));
  }
  void Ajustar(int32_t a, bool ajustar) {
    AjustarAcepcionDePronombre(c_, e_, a, ajustar, pendiente_);
  }

  // "the cake I made": the noun phrase before the pronoun noted it as the
  // word after its subject, where English leaves out the relative.
  void RelativoOmitido() {
    if (e_->SiguienteAlSujeto == inicio_ && inicio_ > 0) EscribirRelativoOmitido(c_, e_);
  }

  int32_t Una();
  void GeneroDeItOThey(int32_t c);
  bool PersonaDiferida(int32_t c);
  void Concordancia(int32_t c);
  void GeneroDelPronombre(int32_t c, bool diferida);
  void ApostrofoS(int32_t c);
  int32_t SujetoReconocido(int32_t c);
  int32_t SinSujeto(int32_t c);
  int32_t PatronAceptado(int32_t c);
  int32_t Confirmacion();
  int32_t Final();
};

int32_t Regla::Una() {
  const int32_t c = C();
  inicio_ = c;
  letras_.fill(0);
  acep_.fill(0);
  // 1.
  // "Her ring fell": "her" before a noun phrase is the possessive, never a
  // subject pronoun ("Ella suena cayó"). Tested first: the phrase test
  // moves the sense found that the pronoun test leaves pending.
  if (Texto0(c, "her") && HayFraseNominalTrasHer(c)) return 0;
  if (!Puede(c, 'F', 1)) return 0;
  pendiente_ = e_->AcepcionEncontrada;
  e_->AcepcionPendiente = pendiente_;
  e_->LetraPendiente = 'F';
  // 2.
  if (e_->PasesSinConfirmar > 2 && e_->AnclaDeExpresion >= 0) e_->AnclaDeExpresion = -1;
  if (e_->AnclaDeExpresion >= 0 && !Puede(c, 'F', 2)) return 0;
  // 3.
  if (e_->ComplementoPendiente != 0) {
    if (e_->SujetoDeClausula == 0) {
      AbrirNivelDeSujeto(c_, e_);
      e_->ModoDeClausulaActivo = 0;
      e_->ModoDeClausulaDeNivel = 0;
    }
    e_->SujetoDeClausula = 1;
    const int32_t m = M();
    if (m >= 0 && c == m + 1) {
      const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e_, m, e_->AcepcionElegida[m]);
      const int32_t sub = ObtenerSubcategoriaAcepcion(e_, m, e_->AcepcionElegida[m]);
      if ((tiempo == 0 || tiempo == 21) && sub > 7 && sub != 255) e_->PosicionRelativoPendiente = c;
    }
    if (e_->NumeroDeSujeto == 0) e_->NumeroDeSujeto = 1;
  }
  // 4.
  GeneroDeItOThey(c);
  // 5.
  const bool diferida = PersonaDiferida(c);
  // 6.
  Concordancia(c);
  // 7.
  GeneroDelPronombre(c, diferida);
  // 8.
  if (Texto0(c, "you")) e_->PosicionDeYou = c;
  ApostrofoS(c);
  // 9.
  if (AdmiteLecturaAnteTimes(c_, e_, c, 'F')) {
    const bool itThey = Texto0(c, "it") || Texto0(c, "they");
    Ranuras().TipoDeSujeto[Nivel()] =
        static_cast<uint8_t>(itThey ? ObtenerTipoSemanticoDePalabra(c_, e_, c) : 3);
  }
  // 10.
  if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2 && Nivel() == 0 &&
      !PuedeSerCategoriaConTiempoComparado(c_, e_, c + 1, 'K', 21, 0)) {
    if (!ConfirmarPronombre()) return 4;
    switch (AnalizarVerboDeClausulaCoordinada(c_, e_)) {
      case 1: return 7;
      case 2: return 4;
      case 3: return 1;
      case 4: return 3;
      default:
        e_->PalabraActual = C() - 1;
        e_->LetrasAsignadas[C()] = '\0';
        break;
    }
  }
  // "Is he tired?", "Is it open?": with the copula before its subject, the
  // word after the pronoun is the copula's adjective, not a verb the pronoun
  // is the subject of ("¿Es él cansó?").
  // The copula is the clause's verb by now, or still the pending auxiliary
  // when an adverb follows the pronoun ("Is it always open?").
  const int32_t m = M();
  const int32_t auxiliar = e_->PosicionAuxiliarDeRelativo;
  const bool copulaAntes =
      (m >= 0 && m < c && m == e_->VerboCopulativo) ||
      (auxiliar >= 0 && auxiliar < c && EsTextoInglesAcepcion(e_, auxiliar, e_->AcepcionElegida[auxiliar], "be"));
  if (e_->OrdenInvertido != 0 && copulaAntes) {
    const int32_t adjetivo = BuscarAdjetivoTrasCopula(c_, e_, c);
    if (adjetivo >= 0) LeerComoAdjetivoDeCopula(e_, adjetivo);
  }
  // 11 and 12.
  const int32_t r = e_->SujetoDeClausula != 0 ? SujetoReconocido(c) : SinSujeto(c);
  if (r == kSeguir) return PatronAceptado(c);
  if (r == kConfirmacion) return Confirmacion();
  return r;
}

void Regla::GeneroDeItOThey(int32_t c) {
  const bool it = Texto0(c, "it");
  const bool they = Texto0(c, "they");
  if (Texto0(c, "we")) e_->PosicionItTheyWe = c;
  if (!it && !they) return;
  e_->PosicionItTheyWe = c;
  uint8_t genero = 0;
  ObtenerTipoDeAntecedente(c_, e_, c, genero);
  if (genero != 0 && r_.SujetoEn(c, 5)) {
    PonerGeneroAcepcion(e_, c, pendiente_, genero);
    return;
  }
  const auto& previa = e_->ContextoAnterior.Bytes;
  const uint8_t generoPrevio = previa[TContextoOracion::kGenero];
  const uint8_t personaPrevia = previa[TContextoOracion::kPersona];
  const uint8_t tipoPrevio = previa[TContextoOracion::kTipoSemanticoDeSujeto];
  const bool dePrevia = generoPrevio != 255 && ((personaPrevia < 4 && it && tipoPrevio < 3) ||
                                                (personaPrevia > 3 && personaPrevia != 255 && they));
  if (e_->PistaDeGenero == 0 && !dePrevia) return;
  const int32_t m = M();
  const bool copula = m >= 0 && ObtenerSubcategoriaAcepcion(e_, m, e_->AcepcionElegida[m]) == 6;
  if (copula || r_.SujetoEn(c, 5)) {
    PonerGeneroAcepcion(e_, c, pendiente_, e_->PistaDeGenero > 0 ? e_->PistaDeGenero : generoPrevio);
  }
}

bool Regla::PersonaDiferida(int32_t c) {
  const int32_t d = e_->PalabraDiferida;
  if (d < 0 || c != d + 1) return false;
  uint8_t persona = 0;
  if (Texto0(c, "I")) persona = 1;
  else if (Texto0(c, "you")) persona = 2;
  else if (Texto0(c, "we")) persona = 4;
  else if (Texto0(c, "they")) persona = 6;
  if (persona != 0) PonerPersonaAcepcion(e_, d, e_->AcepcionElegida[d], persona);
  e_->PalabraDiferida = -1;
  return true;
}

void Regla::Concordancia(int32_t c) {
  if (!AdmiteLecturaAnteTimes(c_, e_, c, 'F')) return;
  const int32_t j = pendiente_;
  DeterminarPersonaYNumeroDelSujeto(c_, e_, Nivel(), ObtenerNumeroConcordanciaAcepcion(e_, c, j),
                                    ObtenerGeneroAcepcion(e_, c, j), ObtenerNumeroAcepcion(e_, c, j),
                                    c, j, -1, 0);
  const int32_t n = std::min<int32_t>(e_->NumeroDeAdjetivosComodin, 16);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t w = e_->AdjetivosComodin[k];
    if (r_.LetraDe(w) != 'A' || !PuedeSerCategoriaConTipo(c_, e_, w, 'A', 3)) continue;
    e_->AcepcionElegida[w] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    PonerConcordanciaDeComodin(c_, e_, w, e_->AcepcionElegida[w], 255, 255, 3);
  }
  e_->NumeroDeAdjetivosComodin = 0;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, c, j);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, c, j);
  const int32_t persona = Ranuras().PersonaDeSujeto[Nivel()];
  const int32_t rasgo = Ranuras().RasgoVerbalDeSujeto[Nivel()];
  if (e_->NumeroPendiente == 0 && (persona == 1 || persona == 2)) e_->NumeroPendiente = 2;
  if (e_->NumeroConcordantePendiente == 0 && (rasgo == 1 || rasgo == 2)) {
    e_->NumeroConcordantePendiente = 2;
  }
}

void Regla::GeneroDelPronombre(int32_t c, bool diferida) {
  const int32_t p = BuscarPalabraAnterior(e_, c, 1);
  const bool siguienteNoNombre = !Puede(c + 1, 'H') || Puede(c + 1, 'K');
  if (e_->LetraLexica[c] != 'X' || !siguienteNoNombre) return;
  if (!EsItTheyIWe(c) && e_->OracionComparativa == 0) return;
  if (diferida) return;
  const bool lugar = c == 0 || c == e_->PosicionDeReinicio ||
                     (!Puede(p, ',') && !Puede(p, 'B', 1)) ||
                     (e_->OrdenInvertido == 0 && !Puede(p, 'B', 1) && SerieAparte(c, 0));
  if (!lugar) return;
  if (Puede(c + 1, ',') || Puede(c + 1, 'B', 1) || AdverbioSelfOAll(c + 1)) return;
  uint8_t genero = 1;
  if (!(p >= 0 && r_.TextoElegido(p, "all")) && (Nivel() == 0 || e_->PistaDeGenero > 0)) {
    genero = ObtenerGeneroAcepcion(e_, c, pendiente_);
  }
  if (ObtenerPalabrasExtraAcepcion(e_, c, pendiente_) == 0) {
    pendiente_ = BuscarAcepcionSinEntradaInglesa(e_, c);
    e_->AcepcionPendiente = pendiente_;
  }
  PonerGeneroAcepcion(e_, c, pendiente_, genero);
}

void Regla::ApostrofoS(int32_t c) {
  if (!EsTextoDeTokenPalabra(e_, c + 1, "'s")) return;
  if (!Texto(c, pendiente_, "he") && !Texto(c, pendiente_, "she") && !Texto(c, pendiente_, "it")) {
    return;
  }
  if (Participio(c + 1)) {
    if (AbiertaComoVerbo(c + 1)) {
      AgregarAcepcionesDeIsOHas(c_, e_, c + 1, 2);
      AgregarAcepcionesDeIsOHas(c_, e_, c + 1, 1);
      ElegirHaberTenerOSer(c_, e_, c + 1, c + 1 + e_->ValorAdverbiosYParticipio);
    }
  } else if (AbiertaComoVerbo(c + 1)) {
    AgregarAcepcionesDeIsOHas(c_, e_, c + 1, 1);
  }
}

int32_t Regla::SujetoReconocido(int32_t c) {
  e_->BanderaDeSerie = 0;
  // "so", "self" or "all" after the pronoun: an adverb before the verb.
  if (Serie(c + 1, e_->ModoDeClausula) && SoSelfOAll(c + 1)) {
    AdverbioDelante(c + 1, e_->AcepcionEncontrada);
    return kSeguir;
  }
  // A clause with its own subject after the pronoun.
  int32_t numeroDePatron = e_->ModoDeClausula;
  if (numeroDePatron == 0 && e_->OrdenInvertido != 0 && e_->PosicionAuxiliarDeRelativo >= 0) {
    numeroDePatron = 2;
  }
  int32_t fin = 0;
  if (ReconocerClausulaConSujeto(c_, e_, e_->NumeroDeSujeto, c, fin, 0, 0) != 0 &&
      (e_->SujetoPendiente != 0 || !r_.ComplementoDesde(fin + 1)) &&
      RegistrarNucleoDeSujeto(c_, e_, c + 1, fin) &&
      (e_->SujetoPendiente != 0 || PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, fin, 'K'))) {
    if (AbiertaComoVerbo(fin)) {
      e_->LetraLexica[fin] = 'K';
      e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
    }
    int32_t finDeFrase = 0;
    if (!r_.FraseNominalEn(c + 1, finDeFrase) || !Puede(finDeFrase, 'H')) return kConfirmacion;
    if (RegistrarNucleoDeSujeto(c_, e_, c + 1, fin) || !SerieAparte(c, e_->ModoDeClausula)) {
      Ajustar(c, true);
      auto& s = Ranuras();
      const int32_t lv = Nivel();
      const int32_t u = fin - 1;
      const int32_t ju = e_->AcepcionEncontrada;
      if (s.PersonaDeSujeto[lv] == 2 && ObtenerNumeroAcepcion(e_, u, ju) == 2) {
        s.PersonaDeSujeto[lv] = s.PersonaDeSujetoAlterna[lv] = 5;
      }
      if (s.RasgoVerbalDeSujeto[lv] == 2 && ObtenerNumeroConcordanciaAcepcion(e_, u, ju) == 2) {
        s.RasgoVerbalDeSujeto[lv] = s.RasgoVerbalDeSujetoAlterno[lv] = 5;
      }
      if (ObtenerGeneroAcepcion(e_, u, ju) == 2) {
        PonerGeneroAcepcion(e_, c, pendiente_, 2);
        s.GeneroDeSujeto[lv] = s.GeneroDeSujetoAlterno[lv] = 2;
      }
    }
    return kConfirmacion;
  }
  if (!Serie(c, numeroDePatron)) return kConfirmacion;
  // The pronoun is the subject of the verb series after it.
  e_->NucleoDeSujeto = -1;
  if (e_->ConcordanciasDeSujeto > 0 && e_->ComprobarConcordancia != 0) e_->ConcordanciasDeSujeto = 10;
  int32_t codigo = 0;
  if (InvertidaConAuxiliar()) {
    if (!ConfirmarPronombreYPatron()) return 4;
    ResolverVerboDeClausula(c_, e_, 0);
    if (ContinuarClausulaRelativa(c_, e_) == 1) return 4;
    codigo = IniciarClasificacionDeComplemento(c_, e_, static_cast<uint8_t>(Nivel()));
  } else {
    codigo = ClasificarComplementoDeClausula(c_, e_, std::span<char>(letras_.data(), 8),
                                             std::span<uint8_t>(acep_.data(), 8), 0, 0, 7);
  }
  const int32_t destino = Traducir(kComplementoDeClausula, codigo);
  return destino;
}

int32_t Regla::SinSujeto(int32_t c) {
  GuardarPuntoDeControl(e_, 0);
  // "so", "self" or "all" after the pronoun: an adverb before the verb.
  const bool serie = Serie(c + 1, e_->ModoDeClausula) ||
                     (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar > 2 && Serie(c + 1, 2));
  if (serie && SoSelfOAll(c + 1)) {
    AdverbioDelante(c + 1, e_->AcepcionEncontrada);
    return kSeguir;
  }
  // A subject after the pronoun, and its number.
  auto& s = Ranuras();
  const int32_t lv = Nivel();
  const int32_t n = s.RasgoVerbalDeSujeto[lv] == 3 ? 1 : 2;
  bool h = false;
  int32_t fin = 0;
  uint8_t marca = 0;
  if (ReconocerSujeto(c_, e_, 1, 0, 0, fin, marca, c + 1, n, 0, 0)) {
    int32_t fin2 = 0;
    if (!ReconocerSujeto(c_, e_, 1, 0, 0, fin2, marca, c + 2, n, 0, 0)) {
      h = RegistrarNucleoDeSujeto(c_, e_, c + 1, fin);
      if (h && s.PersonaDeSujeto[lv] == 2 && Puede(c + 1, 'F', 5)) {
        PonerNumeroAcepcion(e_, c, pendiente_, 2);
        s.PersonaDeSujeto[lv] = s.PersonaDeSujetoAlterna[lv] = 5;
      }
    }
  }
  // No verb series for the subject.
  if (!Serie(c, e_->NumeroDeSujeto)) {
    Ajustar(c, true);
    // "Had I known": the participle after the inverted subject is no finite
    // series, yet it is the verb the condition turns into "si" + subjunctive.
    std::size_t largo = 0;
    if (e_->TipoDeClausula == 3 && ParticipioEnPatron(c, &largo) && largo > 0) {
      PonerSiCondicional(c_, e_, c + static_cast<int32_t>(largo), acep_[largo - 1]);
      Ajustar(c, false);
      return kSeguir;
    }
    return kConfirmacion;
  }
  // The series is accepted or the pronoun read otherwise.
  Ajustar(c, true);
  const int32_t largo = Largo();
  const int32_t ultimo = c + largo;
  const int32_t sentidoUltimo = largo > 0 ? acep_[static_cast<std::size_t>(largo - 1)] : 0;
  bool a = largo == 1 && s.PersonaDeSujeto[lv] != 1 &&
           !EsVerboConOracionQue(e_, ultimo, sentidoUltimo) && h;
  if (!a && largo <= 1 && Puede(c + 1, 'H')) {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, c + 1, e_->AcepcionEncontrada);
    a = sub >= 6 && sub != 255 &&
        !ReconocerGrupoVerbal(c_, e_, -1, c + 1, static_cast<uint8_t>(lv), 0);
  }
  if (!a) {
    Ajustar(c, false);
    return kSeguir;
  }
  if ((e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar >= 3 && SerieAparte(c, 2)) ||
      (e_->TipoDeClausula == 3 && Participio(c))) {
    return kSeguir;
  }
  return kConfirmacion;
}

int32_t Regla::PatronAceptado(int32_t c) {
  e_->NucleoDeSujeto = -1;
  const int32_t largo = Largo();
  if (largo == 0) return Confirmacion();
  const int32_t e = c + largo;
  const int32_t je = acep_[static_cast<std::size_t>(largo - 1)];
  int32_t n = e_->NumeroDeSujeto;
  if (n < 1) n = Ranuras().RasgoVerbalDeSujeto[0] == 3 ? 1 : 2;
  const bool like = Texto(e, je, "like");
  // "like" after the pattern: a preposition before a noun phrase and its verb group.
  if (like) {
    int32_t fin = 0;
    const bool frase = e_->SujetoTrasVerbo != 0 ||
                       (BuscarFinDeFraseNominalYComplemento(c_, e_, e + 1, 0, 0, 0,
                                                            static_cast<uint8_t>(n), fin) &&
                        ReconocerGrupoVerbal(c_, e_, -1, fin, static_cast<uint8_t>(Nivel()), 0));
    if (frase && Puede(e, 'G')) {
      e_->LetraLexica[e] = 'G';
      e_->AcepcionPreseleccionada[e] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      if (Puede(e + 1, 'F', 4)) {
        PonerGeneroAcepcion(e_, e + 1, e_->AcepcionEncontrada, Ranuras().GeneroDeSujeto[0]);
      }
      return Confirmacion();
    }
  }
  // A verb that can also be an adverb ("left", "back") waits after an
  // object pronoun ("give it back"); after "he", "she", "I", "we" or "they",
  // which are only ever subjects, or a pronoun the that-less clause of the
  // verb before starts with ("I know you left": its "que" link is the
  // pronoun), it is the pronoun's verb ("dijo que él se fue", not "él a la
  // izquierda").
  if (!Puede(e, 'C') || e_->ProgresoDeClausula < 1 || like || SoloSujeto(c) ||
      e_->SalidaDelVerbo == c) {
    if (!(e_->TipoDeClausula == 1 && Puede(e + 1, 'A'))) {
      PonerSiCondicional(c_, e_, e + 1, e_->AcepcionElegida[e + 1]);
    }
    e_->PreguntaDeVerbo = 0;
    e_->PosicionDePatronPendiente = -1;
    TraducirEitherNeither(e_, c + 1, letras_.data(), acep_.data());
    if (!ConfirmarPronombreYPatron()) return 4;
    e_->ProgresoDeClausula = 3;
    if (InvertidaConAuxiliar()) {
      if (ContinuarClausulaRelativa(c_, e_) == 1) return 4;
    } else if (ResolverVerboDeClausula(c_, e_, 1) == 1) {
      return 4;
    }
    const int32_t pendientes = std::min<int32_t>(e_->NumeroDeCategoriasPendientes, 16);
    for (int32_t k = 0; k < pendientes; ++k) AnularCategoriaDePalabra(e_, e_->CategoriasPendientes[k]);
    e_->NumeroDeCategoriasPendientes = 0;
    e_->ProgresoDeClausula = 3;
    if (e_->ConcordanciasDeSujeto > 0) e_->ConcordanciasDeSujeto += 10;
    AsentarSalidaDelVerbo(e_);
    LeerComoAdjetivoPalabraPendiente(c_, e_, 0);
    e_->VerboDeExpresionPendiente = -1;
    if (e_->VerboCopulativo == M() && M() >= 0 &&
        PuedeSerCategoriaConTiempoComparado(c_, e_, C(), 'A', 20, 0)) {
      e_->ProgresoDeClausula = 3;
      // "It was sold": the participle is the copula's adjective, as after a noun subject; left
      // open, a later step commits it as a second finite verb ("Fue vendió"). An expression of
      // the copula and the participle ("be born": "nació") stays the verb rules' to read.
      const int32_t adjetivo = BuscarAdjetivoTrasCopula(c_, e_, M());
      if (adjetivo == C() && BuscarExpresionVerbal(c_, e_, M(), C()) <= 1) {
        LeerComoAdjetivoDeCopula(e_, adjetivo);
      }
    } else {
      AsentarConjuncionPendiente(c_, e_);
      e_->ContinuacionDePregunta = 0;
      AsentarRelativoPendiente(c_, e_);
      e_->ClausulaDeParticipio = 0;
    }
    RelativoOmitido();
    e_->ClausulaRelativa = 0;
    return 1;
  }
  // Otherwise the pattern is confirmed.
  return Confirmacion();
}

int32_t Regla::Confirmacion() {
  // The pronoun and "self"/"all" confirmed.
  if (!ConfirmarPronombre()) return 4;
  uint8_t abierto = 1;
  if (AnalizarSelfOAll(c_, e_, abierto) == 1) return 4;
  // A question with a pending auxiliary: its verb expression.
  const int32_t aux = e_->ModoDeVerboAuxiliar;
  const int32_t pendiente = e_->PosicionAuxiliarDeRelativo;
  if ((aux == 1 || aux == 2) && e_->ComplementoCerrado == 0 && pendiente >= 0 &&
      e_->EsPregunta != 0) {
    const int32_t largo = BuscarExpresionVerbal(c_, e_, pendiente, C());
    e_->ValorExpresionesCandidatas = largo;
    if (largo > 0) {
      e_->UltimaPosicionConExpresion = C();
      e_->VerboDeClausula = pendiente;
      e_->DentroDeSubordinada = 1;
      e_->SujetoTrasVerbo = 1;
      e_->ProgresoDeClausula = 3;
      const int32_t destino = Traducir(kComplementoVerbal, ClasificarComplementoVerbal(c_, e_, 1));
      if (destino != kSeguir) return destino;
    }
  }
  // A participle after the auxiliary.
  if (aux == 1 && ParticipioEnPatron(C() - 1)) {
    if (Largo() > 0 && !ConfirmarPatron(c_, e_, letras_.data(), acep_.data())) return 4;
    uint8_t informado = 0;
    if (ContinuarClausulaRelativa(c_, e_, &informado) == 1) return 4;
    if (informado != 0) {
      const int32_t codigo = IniciarClasificacionDeComplemento(c_, e_, static_cast<uint8_t>(Nivel()));
      const int32_t destino = Traducir(kComplementoDeClausula, codigo);
      if (destino != kConfirmacion) return destino;
    }
  }
  // An inverted clause: the verb after the auxiliary reads as a gerund.
  if (e_->OrdenInvertido != 0 && aux == 2) {
    std::array<char, 9> patron{};
    std::array<uint8_t, 9> sentidos{};
    const int32_t desde = C();
    if (ReconocerVerboTrasAuxiliar(c_, e_, desde, patron.data(), sentidos.data(),
                                   kMaxLetrasDePatronDeSondeo, kMaxLetrasDePatronDeSondeo)) {
      const int32_t largo = static_cast<int32_t>(std::strlen(patron.data()));
      if (largo > 0 && desde + largo - 1 == M()) {
        if (!ConfirmarPatron(c_, e_, patron.data(), sentidos.data())) return 4;
        const int32_t previa = C() - 1;
        PonerTiempoVerbalAcepcion(e_, previa, e_->AcepcionElegida[previa], 21);
        e_->LetrasAsignadas[previa] = 'K';
        if (ContinuarClausulaRelativa(c_, e_) == 1) return 4;
      }
    }
  }
  // "then", "maybe", "neither" after the clause; else its end.
  const int32_t c = C();
  if (Puede(c, 'C') ||
      (!Puede(c, 'B', 1) &&
       (!Puede(c, ',', 1) || !Puede(c + 1, 'B', 1) || r_.TextoHallado(c + 1, "but")))) {
    return Final();
  }
  const int32_t destino = Traducir(kThenMaybeNeither, AnalizarThenMaybeNeither(c_, e_));
  if (destino == kPasoFinal) return Final();
  return destino;
}

int32_t Regla::Final() {
  // The end.
  if (e_->TipoDeClausula != 1 && e_->TipoDeClausula != 3) return C() > inicio_ ? 18 : 0;
  if (e_->TipoDeClausula == 3 && Puede(C(), 'G')) e_->ProgresoDeClausula = 0;
  return 1;
}

}  // namespace

bool AjustarAcepcionDePronombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t a, bool ajustar, int32_t& acepcion) {
  if (estado == nullptr) return true;
  PasosDeRegla r{contexto, estado};
  if (!EsPalabraIndeterminada(estado, a, 'F')) return true;
  if (!ajustar) {
    int32_t j = 0;
    const bool larga = ObtenerMayorExtensionDeCategoria(estado, a, 'F', j) > 0;
    if (larga && !EsLecturaLiteral(estado, a)) return true;
  }
  if (ajustar) {
    if (BuscarAcepcionSinEntradaInglesa(estado, a) == acepcion && r.Puede(a, 'F', 1)) {
      acepcion = estado->AcepcionEncontrada;
    }
    return true;
  }
  if ((r.Puede(a - 1, 'B', 1) || r.Puede(a - 1, ',')) &&
      (r.Puede(a - 2, 'H') || r.Puede(a - 2, 'F', 1)) && r.Puede(a - 1, 'B')) {
    return true;
  }
  if (r.Puede(a + 1, 'B', 1) || r.Puede(a + 1, ',')) return true;
  // Under the comparison flag ("the more you eat, the more you want") any subject pronoun goes
  // unsaid, as the gender step decided before the flag-set pass put the found sense back.
  if (EsItTheyIWe(r, a) || estado->OracionComparativa != 0) {
    acepcion = BuscarAcepcionSinEntradaInglesa(estado, a);
  }
  return true;
}

bool RegistrarNucleoDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t inicio, int32_t fin) {
  if (estado == nullptr) return false;
  PasosDeRegla r{contexto, estado};
  estado->NucleoDeSujeto = -1;
  auto nucleo = [&](int32_t k) {
    return PuedeSerCategoriaConSubcategoriaMayor(contexto, estado, k, 'H', 3) ||
           r.Puede(k, 'F', 5);
  };
  if (fin == inicio + 1) {
    if (!nucleo(inicio)) return false;
    estado->NucleoDeSujeto = inicio;
    return true;
  }
  if (fin <= inicio + 1) return false;
  int32_t k = inicio;
  while (k + 1 < fin && r.Puede(k + 1, 'H')) ++k;
  if (!nucleo(k)) return false;
  if (PuedeSerCategoriaSegunTransitividad(contexto, estado, inicio, 'K', 0, 3) ||
      EsVerboCausativo(contexto, estado, inicio, 0) || estado->LetraLexica[inicio] == 'K') {
    return false;
  }
  estado->NucleoDeSujeto = k;
  return true;
}

int32_t AnalizarTheySelfTanto(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  return Regla(contexto, estado).Correr();
}

}  // namespace parlino
