#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"

#include <algorithm>
#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseTransfer.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

class TUnion {
 public:
  TUnion(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{c, e}, p_{c, e}, c_(c), e_(e) {}

  int32_t Analizar();

 private:
  int32_t Cursor() const { return e_->PalabraActual; }
  int32_t Elegida(int32_t p) const { return p >= 0 ? e_->AcepcionElegida[p] : 0; }
  // The step every path without a code of its own ends with.
  int32_t NotAlso() {
    for (int32_t vez = 0; vez < kMaxPalabrasPorOracion; ++vez) {
      if (!RepetirPreposicionTrasNotAlso(c_, e_, 1)) break;
    }
    return 0;
  }
  void Reiniciar() { ReiniciarAnalisis(c_, e_, 1); }
  bool Inversion();
  bool Particula();
  int32_t Segunda();
  int32_t CierreDeConcordancia(bool sigueSujeto);
  int32_t AperturaDeClausula(int32_t informe);
  int32_t Paso16() {
    e_->NumeroDeSujeto = e_->ContadorDeCoordinaciones < 2 ? 0 : 3;
    return NotAlso();
  }
  bool Causativa(int32_t c, int32_t segunda) const;
  bool VerboDeUnion(int32_t v) const;
  bool TrasRelativoCoordinado(int32_t c) const;
  void ObjetosCoordinados(int32_t c, int32_t segunda, int32_t fin, uint8_t serie);
  bool SigueLaClausula(int32_t c) const;
  bool MiembroSinVerbo(int32_t c) const;

  TLector l_;
  PasosDeRegla p_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t f_ = 0;
  int32_t s_ = 0;
  uint8_t serieGuardada_ = 0;
  char letras_[kMaxLetrasDePatronDeSondeo + 4] = {};
};

// "..., nor can he": the comma is in; the join reads as an inversion.
bool TUnion::Inversion() {
  e_->OrdenInvertido = 1;
  const int32_t c = Cursor();
  if (l_.Es(c, 'B', 1)) p_.ConfirmarHallada('B');
  Reiniciar();
  return true;
}

// "He looked up and down": the particle of the verb's expression repeats.
bool TUnion::Particula() {
  const int32_t c = Cursor();
  const int32_t v = e_->VerboDeClausula;
  if (v < 0 || !l_.Es(c, 'G') || e_->SujetoTrasVerbo == 0 ||
      ObtenerPalabrasExtraAcepcion(e_, v, Elegida(v)) <= 0) {
    return false;
  }
  const uint8_t g = e_->AcepcionEncontrada;
  if (l_.Es(c, 'B', 2) && l_.Sujeto(2, c + 1)) return false;
  TTira ultima(1, 1);
  ObtenerPalabraFinalTextoIngles(e_, v, Elegida(v), ultima);
  if (ultima.Data == nullptr || ultima.Data[0] == '\0' || !EsTextoInglesAcepcion(e_, c, g, ultima.Data)) {
    return false;
  }
  e_->LetraPendiente = 'G';
  TTira traduccion(1, 1);
  ObtenerPalabraFinalTraduccion(e_, v, Elegida(v), traduccion);
  const char* t = traduccion.Data == nullptr ? "" : traduccion.Data;
  PonerTraduccionAcepcion(e_, c, g, EsPreposicionEspanola(t) ? t : "");
  return true;
}

// The exception of a causative verb: "made him go and stay" keeps one
// clause when the clause goes on from the verb to the infinitive.
bool TUnion::Causativa(int32_t c, int32_t segunda) const {
  const int32_t v = e_->VerboDeClausula;
  return v >= 0 && EsVerboCausativo(c_, e_, v, Elegida(v)) && EsVerboEnPresente(c_, e_, c) &&
         !HayPronombrePersonalEnRango(c_, e_, Cursor(), segunda) &&
         ClausulaContinuaTrasVerbo(c_, e_, v, c);
}

bool TUnion::VerboDeUnion(int32_t v) const {
  const int32_t n = std::min<int32_t>(e_->NumeroDeUnionesDeClausula, TRegGlobalIng::kMaxUnionesDeClausula);
  for (int32_t k = 1; k <= n; ++k) {
    if (e_->VerbosDeUnion[k] == v) return true;
  }
  return false;
}

// "the man that came and saw": walking back from the join over adverbs and the words of the
// subject to the verb before it; a "that" or "which" right before that verb already opened the
// relative clause the join continues, so no second "que" is written.
bool TUnion::TrasRelativoCoordinado(int32_t c) const {
  int32_t k = c - 2;
  while (k >= 0 && e_->LetrasAsignadas[k] != 'K') --k;
  if (k < 0 || ObtenerTiempoVerbalAcepcion(e_, k, Elegida(k)) == 21) return false;
  const int32_t antes = k - 1;
  return antes >= 0 && (EsTextoInglesAcepcion(e_, antes, Elegida(antes), "that") ||
                        EsTextoInglesAcepcion(e_, antes, Elegida(antes), "which"));
}

// "told the boy and the girl to go": two objects of a verb that takes an object and an
// infinitive. When the verb after them does not agree with the second alone, or the two nouns
// are not of one kind, they are one coordinated object: the subject level closes and the
// number becomes plural; otherwise the coordination flag is what it was.
void TUnion::ObjetosCoordinados(int32_t c, int32_t segunda, int32_t fin, uint8_t serie) {
  bool unir = false;
  if (e_->NumeroDeSujeto != 2 && fin >= 0) {
    const int32_t persona = ObtenerPersonaAcepcion(e_, fin, Elegida(fin));
    const uint8_t construccion = ObtenerCodigoDeConstruccionAcepcion(e_, fin, Elegida(fin));
    unir = persona != 3 && (construccion == 0 || construccion == 255);
  }
  if (!unir) {
    const int32_t antes = segunda - 2;
    const int32_t tipoAntes = ObtenerTipoSemanticoDePalabra(c_, e_, antes);
    // The noun after the word is the head of its phrase, not its article.
    int32_t nucleo = -1;
    if (!l_.FraseConPersona(c, nucleo) || nucleo < c) nucleo = c;
    const int32_t tipoDespues = ObtenerTipoSemanticoDePalabra(c_, e_, nucleo);
    unir = tipoAntes != 0 && tipoDespues != 0 && tipoAntes != tipoDespues;
  }
  if (!unir) {
    e_->BanderaDeSerie = serie;
    return;
  }
  CerrarNivelDeSujeto(e_);
  if (f_ == 1) {
    e_->NumeroDeSujeto = 2;
    e_->BanderaDeSerie = 1;
  }
}

// After a join that opens no clause: a noun or pronoun ahead with a verb of its own that takes
// nothing after it ("and the dog barked") lets the clause go on; a copulative conjunction, a
// relative or a comma before a subject ends the look.
bool TUnion::SigueLaClausula(int32_t c) const {
  const int32_t ultima = ContarPalabrasDeOracion(e_) - 2;
  for (int32_t k = c; k <= ultima; ++k) {
    if (l_.Es(k, 'B', 1)) return false;
    if ((l_.Es(k, 'F') || l_.Es(k, 'B')) &&
        (l_.Texto(k, "that") || l_.Texto(k, "who") || l_.Texto(k, "which"))) {
      return false;
    }
    if (l_.Es(k, ',') && l_.Sujeto(1, k + 1)) return false;
    if (!l_.Es(k, 'H') && !l_.Es(k, 'F', 1)) continue;
    int32_t largo = 0;
    if (!l_.Serie(k, 0, largo) || largo < 1 || largo > 1) continue;
    const int32_t verbo = k + largo;
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t longitud = 0;
    if (!p_.ComplementoDesde(verbo + 1) && !l_.Mayor(verbo, 'K', 4) &&
        !ReconocerInfinitivoConTo(c_, e_, verbo + 1, acepciones, letras, longitud)) {
      return true;
    }
  }
  return false;
}

int32_t TUnion::CierreDeConcordancia(bool sigueSujeto) {
  const int32_t c = Cursor();
  if (l_.Es(c, 'G')) {
    // "and with the children and the dogs": the complement may be a list.
    if (!sigueSujeto && p_.ComplementoDesde(c + 1, true)) return NotAlso();
  } else {
    e_->BanderaDeSerie = static_cast<uint8_t>(f_);
    e_->RespuestaDeInversion = 0;
    if (e_->SujetoDeClausula != 0) {
      e_->NumeroDeSujetoFijo = 1;
      if (e_->ModoDeClausulaDeNivel == 0) e_->NumeroDeClausula = 2;
    } else if (e_->ModoDeClausulaActivo == 0 && e_->ComplementoPendiente == 0 &&
               e_->SujetoEsperado == 0 && e_->DentroDeSubordinada == 0 && e_->NumeroDeSujeto == 1) {
      e_->NumeroDeSujeto = 2;
    }
    // "The man and the woman were": the main clause's subject is a
    // coordination, and its verb takes the members' joint person, not the
    // last member's.
    if (f_ == 1 && e_->SujetoDeClausula == 0 && e_->NivelDeSujetoActual == 0) e_->SujetoPlural = 1;
    if (c > 0 && l_.PrimerTexto(c - 1, "or")) {
      e_->IndicadorOr = 1;
      e_->BanderaDeSerie = 0;
    }
    // A number still open at "singular" may now be either.
    if (e_->SujetoDeClausula != 0 && e_->ModoDeClausulaDeNivel != 0) {
      if (e_->NumeroDeClausula == 1) e_->NumeroDeClausula = 3;
    } else if (e_->SujetoDeClausula == 0 && e_->ModoDeClausulaActivo != 0) {
      if (e_->NumeroDeSujeto == 1) e_->NumeroDeSujeto = 3;
    }
  }
  return RepetirPreposicionTrasNotAlso(c_, e_, 1) ? NotAlso() : 0;
}

int32_t TUnion::AperturaDeClausula(int32_t informe) {
  ResolverUnionesDeClausulas(c_, e_, 1);
  e_->PosicionDeUnion = -1;
  AbrirNivelDeClausula(c_, e_);
  if (letras_[0] != '\0') {
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 4] = {};
    for (size_t k = 0; k < std::strlen(letras_); ++k) {
      PuedeSerCategoria(c_, e_, Cursor() + static_cast<int32_t>(k), letras_[k], 0);
      sentidos[k] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
    if (!ConfirmarPatron(c_, e_, letras_, sentidos)) return NotAlso();
  }
  if (e_->ParticipioPendiente != 0 && e_->VerboDeClausula >= 0) {
    LimpiarMarcaSegunTiempo(e_, e_->VerboDeClausula);
  }
  if (ResolverVerboDeClausula(c_, e_, 0) == 1) return NotAlso();
  e_->MarcaDeGrupoDeReglas = 0;
  e_->SujetoVisto = 0;
  e_->SujetoEsperado = 0;
  e_->ConcordanciasDeClausula.fill(0);
  e_->ConcordanciasDeSujeto = 0;
  e_->ConcordanciaAbierta = 0;
  if (informe == 1) return 14;
  if (e_->ProgresoDeClausula == 1) return 2;
  e_->ProgresoDeClausula = 0;
  return 11;
}

// What follows the committed join.
int32_t TUnion::Segunda() {
  int32_t c = Cursor();
  const uint8_t serie = serieGuardada_;
  const int32_t v = e_->VerboDeClausula;
  e_->NumeroRequerido = 0;
  const int32_t segunda = c;
  // A reflexive pronoun right after the join.
  const int32_t reflexivo = AnalizarPronombreReflexivo(c_, e_);
  if (reflexivo == 1) return NotAlso();
  static const int32_t kCodigos[16] = {0, 0, 2, 4, 11, 0, 8, 10, 17, 5, 7, 9, 12, 13, 14, 16};
  if (reflexivo >= 2 && reflexivo <= 15 && reflexivo != 5) return kCodigos[reflexivo];
  if (Cursor() != c) return NotAlso();
  // 2.
  const int32_t q = c + (l_.Es(c, 'B', 2) && l_.Texto(c, "so") ? 1 : 0);
  const int32_t m = (l_.Es(c, 'C', 8) || (l_.Es(c, 'C') && l_.Texto(c, "maybe"))) ? 1 : 0;
  // A new subject: "He sings and she dances", "maybe he will".
  bool sigueSujeto = false;
  if (l_.Sujeto(2, q + m)) {
    int32_t largo = 0;
    if (!(e_->ComplementoPendiente != 0 && l_.Serie(segunda - 1, 1, largo))) {
      sigueSujeto = true;
      if (m == 1) {
        l_.Es(c, 'C');
        if (!p_.ConfirmarHallada('C')) return NotAlso();
      }
      e_->FuenteDeGenero = -1;
      e_->FuenteDeGenero2 = -1;
      if (e_->DentroDeSubordinada != 0 && e_->ParticipioPendiente == 0 && !Causativa(c, segunda)) {
        ResolverUnionesDeClausulas(c_, e_, 0);
        PonerMarcaDeEnlaceAcepcion(e_, segunda - 1, Elegida(segunda - 1), 1);
        // "He was singing and she danced": the gerunds waiting on "be" are its progressive.
        const int32_t antes = e_->PosicionVerboAnterior;
        if (antes >= 0 && EsTextoInglesAcepcion(e_, antes, Elegida(antes), "be") && VerboDeUnion(v) &&
            !l_.Es(Cursor(), 'G')) {
          MarcarGerundiosPendientes(e_);
        }
        Reiniciar();
        return NotAlso();
      }
    }
  }
  c = Cursor();
  // "neither" waiting at the pending pattern position.
  if (e_->PosicionDePatronPendiente >= 0) {
    const int32_t n = e_->PosicionDePatronPendiente;
    if (l_.Es(n, 'B')) {
      e_->LetraLexica[n] = 'B';
      e_->AcepcionPreseleccionada[n] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
    if (l_.PrimerTexto(n, "neither") && v >= 0) PonerModoDePersonaAcepcion(e_, v, Elegida(v), 1);
    e_->PosicionDePatronPendiente = -1;
  }
  // No clause verb yet.
  if (v < 0 || (e_->ProgresoDeClausula == 1 && e_->SujetoPendiente == 0)) {
    if (e_->NivelDeSujetoActual == 1 || (e_->ProgresoDeClausula == 1 && v >= 0)) {
      const int32_t r = AplicarReglasThatWhichEverything(c_, e_);
      if (r == 1) return 2;
      if (r == 2) return 3;
      if (r == 3) return NotAlso();
      if (r >= 4 && r <= 16) return r;
    }
    if (e_->ProgresoDeClausula != 1) return CierreDeConcordancia(sigueSujeto);
    int32_t fin = -1;
    if (e_->NivelDeSujetoActual > 0 && !TrasRelativoCoordinado(c) && l_.Sujeto(6, c)) {
      e_->SujetoDeClausula = 1;
      p_.Insertar(c, "que");
    } else if (v >= 0 && EsVerboConObjetoEInfinitivo(c_, e_, v) && HayNombreEntre(c_, e_, v, c) &&
               l_.Sujeto(1, c, fin, 2)) {
      ObjetosCoordinados(c, segunda, fin, serie);
    }
    e_->ProgresoDeClausula = 0;
    return NotAlso();
  }
  // "It is cold and wet": coordinated adjectives.
  if (ObtenerSubcategoriaAcepcion(e_, v, Elegida(v)) < 7 &&
      (l_.Forma(c, 'A', 20) ||
       (l_.Forma(c, 'A', 0) && (l_.Es(c, 'A', 1) || l_.Es(c, 'A', 10) || l_.Es(c, 'A', 11)) &&
        !l_.Texto(c, "neither")))) {
    int32_t fin = 0;
    if (l_.Frase(c + 1, fin, 0, 0) && !l_.EnRango(fin, 'H', 4, 5) &&
        !CompararRangoAdjetivoVerbo(c_, e_, c)) {
      return CierreDeConcordancia(sigueSujeto);
    }
  }
  // An elliptical auxiliary: "and so does she".
  if (e_->DentroDeSubordinada != 0) {
    if (l_.Es(c, 'C') && (l_.Texto(c, "so") || l_.Texto(c, "neither"))) {
      e_->LetraPendiente = 'C';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
    }
    int32_t valor = 0;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    const uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (TraducirAuxiliarEliptico(c_, e_, patron, valor, sentidos) || valor == 1) {
      return NotAlso();
    }
  }
  // A clause after "then", or after the join.
  uint8_t movido = 0;
  int32_t informe = 0;
  TPatronCoordinado patron;
  letras_[0] = '\0';
  const bool trasThen = l_.Es(c, 'C') && l_.Texto(c, "then") &&
                        AplicarReglasAlsoSelfPlease(c_, e_, movido, 7, patron, informe, 0, 0, c, v);
  std::memcpy(letras_, patron.Letras, sizeof(patron.Letras));
  if (trasThen) {
    l_.Es(c, 'C');
    if (!p_.ConfirmarHallada('C')) return NotAlso();
    return AperturaDeClausula(informe);
  }
  informe = 0;
  const bool coordinado = AplicarReglasAlsoSelfPlease(c_, e_, movido, 7, patron, informe, 0, 0, c - 1, v);
  std::memcpy(letras_, patron.Letras, sizeof(patron.Letras));
  if (coordinado) {
    return AperturaDeClausula(informe);
  }
  if (informe == 2) {
    e_->MarcaDeGrupoDeReglas = 0;
    return Paso16();
  }
  // "He is not rich but poor".
  if (!sigueSujeto && EsTextoInglesAcepcion(e_, s_, Elegida(s_), "but") &&
      ObtenerModoDePersonaAcepcion(e_, v, Elegida(v)) == 1) {
    PonerTraduccionAcepcion(e_, s_, Elegida(s_), "sino");
  }
  e_->MarcaDeGrupoDeReglas = 0;
  ++e_->ContadorDeCoordinaciones;
  // "Close the window and open the door": no subject after the join, so the
  // second part is a clause of its own that starts at the cursor.
  int32_t fin = -1;
  if (!SigueLaClausula(c) && !MiembroSinVerbo(c) && !(l_.Sujeto(2, c, fin, 1) && !Causativa(c, segunda))) {
    e_->FuenteDeGenero = -1;
    e_->FuenteDeGenero2 = -1;
    PonerMarcaDeEnlaceAcepcion(e_, c - 1, Elegida(c - 1), 1);
    e_->BanderaDeSerie = 0;
    if (e_->VerboDeClausula != e_->VerboCopulativo) e_->PosicionVerboAnterior = e_->VerboDeClausula;
    Reiniciar();
  }
  return NotAlso();
}

// "I bought apples and plums", "I drink wine and milk": a noun phrase after the join (or a word
// that could be a verb but ends a list of nouns) with no verb anywhere after it is one more member of the phrase before it; restarted as a
// clause of its own, its noun read as a subject without a verb and took the
// generic article ("manzanas y las ciruelas").
bool TUnion::MiembroSinVerbo(int32_t c) const {
  int32_t fin = -1;
  if ((l_.Es(c, 'K') && !EsMiembroDeListaDeNombres(c_, e_, c - 1, c)) || !l_.Frase(c, fin, 0, 0)) {
    return false;
  }
  const int32_t ultima = ContarPalabrasDeOracion(e_) - 1;
  for (int32_t k = fin + 1; k <= ultima; ++k) {
    if (l_.Es(k, 'K')) return false;
  }
  return true;
}

int32_t TUnion::Analizar() {
  int32_t c = Cursor();
  // The kind of join.
  const uint8_t j = static_cast<uint8_t>(e_->AcepcionEncontrada);
  const bool then = EsTextoInglesAcepcion(e_, c, j, "then");
  e_->LetraPendiente = then ? 'C' : 'B';
  e_->AcepcionPendiente = j;
  f_ = then ? 0 : 1;
  s_ = c;
  serieGuardada_ = e_->BanderaDeSerie;
  if (EsTextoInglesAcepcion(e_, c, j, "but")) f_ = 0;
  if (EsTextoInglesAcepcion(e_, c, j, "and") && l_.Es(c + 1, 'C') && l_.PrimerTexto(c + 1, "not")) {
    f_ = 0;
  }
  // 2.
  if (!MantieneModoDeClausula(c_, e_, c)) {
    e_->ModoDeClausulaActivo = 0;
    e_->ModoDeClausulaDeNivel = 0;
    e_->ContadorDeSerie = 0;
  }
  // 3 to 5.
  if (EsInversionConNegacion(c_, e_, c)) {
    Inversion();
    return NotAlso();
  }
  const int32_t that = DecidirThatDemostrativo(c_, e_);
  if (that == 2) return 3;
  if (that == 1) return NotAlso();
  if (l_.Es(c, ',')) {
    if (!p_.ConfirmarHallada(',')) return NotAlso();
    e_->FinDeClausulaIncrustada = -1;
    if (EsInversionConNegacion(c_, e_, Cursor())) {
      Inversion();
      return NotAlso();
    }
  }
  // "either ... or", "neither ... nor".
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 4] = {};
  const int32_t eitherNeither = AnalizarEitherNeither(c_, e_, 0, sentidos, 0);
  if (eitherNeither == 1 || eitherNeither == 3) return NotAlso();
  if (eitherNeither == 2) return 0;
  // Commit the join.
  c = Cursor();
  char letra = 'B';
  if (l_.PrimerTexto(c, "then")) {
    f_ = 0;
    letra = 'C';
    l_.Es(c, 'C');
  } else {
    l_.Es(c, 'B', 1);
    if (!l_.Texto(c, "and") && !l_.Texto(c, "nor")) f_ = 0;
  }
  s_ = c;
  e_->RespuestaDeInversion = 0;
  e_->RepetirUnion = 0;
  if (!p_.ConfirmarHallada(letra)) return NotAlso();
  // 8.
  if (Particula()) return NotAlso();
  // 9.
  c = Cursor();
  uint8_t despues = 0;
  if (ColocarAdverbioDeFrecuencia(c_, e_, despues)) {
    Reiniciar();
    if (despues == 0) e_->OrdenInvertido = 1;
    return NotAlso();
  }
  if (EsNexoCoordinante(e_, c - 1, Elegida(c - 1))) {
    Reiniciar();
    e_->ParticipioPendiente = 0;
    return NotAlso();
  }
  // 10.
  if (!EsNexoDeClausula(e_, c - 1, Elegida(c - 1)) || e_->SujetoTrasVerbo != 0) return Segunda();
  e_->BanderaDeSerie = static_cast<uint8_t>(f_);
  e_->RespuestaDeInversion = 0;
  return Paso16();
}

}  // namespace

bool HayPronombrePersonalEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t desde, int32_t hasta) {
  for (int32_t p = desde < 0 ? 0 : desde; p < hasta && p < kMaxPalabrasPorOracion; ++p) {
    if (PuedeSerCategoria(contexto, estado, p, 'F', 1)) return true;
  }
  return false;
}

void ElegirSinoOPero(TRegGlobalIng* estado, int32_t nexo, int32_t verbo) {
  TRegGlobalIng* e = estado;
  const int32_t n = ContarPalabrasDeOracion(e);
  if (e == nullptr || nexo < 0 || nexo >= n || e->LetrasAsignadas[nexo] != 'B') return;
  const uint8_t elegida = e->AcepcionElegida[nexo];
  const bool but = EsTextoInglesAcepcion(e, nexo, elegida, "but");
  if (!but && !EsTextoInglesAcepcion(e, nexo, elegida, "yet")) return;
  const bool sino = but && verbo >= 0 && verbo < n &&
                    ObtenerModoDePersonaAcepcion(e, verbo, e->AcepcionElegida[verbo]) == 1;
  const uint8_t sentido = BuscarAcepcionPorTraduccion(e, nexo, sino ? "sino" : "pero", 'B');
  if (sentido != 255) e->AcepcionElegida[nexo] = sentido;
}

int32_t AnalizarThenMaybeNeither(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return TUnion(contexto, estado).Analizar();
}

}  // namespace parlino
