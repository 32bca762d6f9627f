#include "qtxpro/engine/english_spanish/phrases/NounPhraseTransfer.h"

#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhrasePossessiveParticiple.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/CoordinatedSubjects.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kSeguir = -1;
constexpr int32_t kReiniciar = -2;
constexpr int32_t kRestablecer = -3;
constexpr int32_t kDiagnosticoSinNombre = 18;
constexpr uint8_t kClausulaDeAposicion = 7;
constexpr int32_t kMaxPatron = 6;
constexpr uint8_t kClausulaDeAdjetivo = 10;

// The per-phrase fields a first call clears.
void LimpiarCamposDeFrase(TRegGlobalIng* e) {
  e->PredicadoTrasFrase = 0;
  e->NumeroDeFrasesNominales = 0;
  e->ComplementoNominal = 0;
  e->ComplementoDeNombre = -1;
  e->AdjetivoAnteNombre = 0;
  e->ObjetoEInfinitivoHecho = 0;
}

// The code of the complement dispatcher in the driver's codes.
int32_t CodigoDelDespachador(int32_t codigo) {
  static constexpr std::array<int32_t, 16> kCodigos = {kSeguir, 2,  1,  5,  9,  3,  10, 11,
                                                       12,      7,  15, 16, 17, 19, kRestablecer, 20};
  if (codigo == 16) return 4;
  if (codigo >= 1 && codigo <= 15) return kCodigos[static_cast<std::size_t>(codigo)];
  return kSeguir;
}

// The then/maybe/neither rules' code in the driver's codes.
int32_t CodigoDeThen(int32_t codigo) {
  static constexpr std::array<int32_t, 18> kCodigos = {3,  14, 1,  4,  7,  5,  18, 2,  9,
                                                       10, 11, 12, 15, 16, 17, 19, kRestablecer, 13};
  if (codigo >= 0 && codigo <= 17) return kCodigos[static_cast<std::size_t>(codigo)];
  return 0;
}

class TTransferencia {
 public:
  TTransferencia(TArchivosDiccionario* ctx, TRegGlobalIng* e) : ctx_(ctx), e_(e) {}
  int32_t Transferir();

 private:
  bool Nombre(int32_t p, uint8_t sub = 0) { return PuedeSerCategoria(ctx_, e_, p, 'H', sub); }
  bool Puede(int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, p, letra, sub);
  }
  bool Confirmar(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(ctx_, e_);
  }
  bool SerieDeAdverbios(int32_t p, int32_t numero) {
    int32_t posterior = 0;
    return ReconocerSerieDeAdverbios(ctx_, e_, p, numero, 6, patron_.data(), acepciones_.data(),
                                     posterior);
  }
  // One pass of the stages; kReiniciar / kRestablecer to run them again.
  int32_t Etapas();
  void Poco(int32_t c);
  int32_t AdverbioAnteNombre(int32_t c, int32_t pendiente);
  void ValoresDelNucleo(int32_t c);
  int32_t ConfirmarPorSuCuenta(int32_t c);
  void CerrarFrase(bool propios);
  bool RetrocederSobreExpresion();
  int32_t TrasLaFrase();
  int32_t NombreQueSigue();
  int32_t ClausulaInvertida();
  int32_t NombreConVerbo(int32_t c, int32_t pendiente);
  int32_t AdjetivoConRelativo(int32_t w);
  int32_t ConfirmarODespachar(int32_t w, char letra, int32_t acepcion);
  TMarcoDeClausula& MarcoActual() {
    return e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula;
  }
  int32_t Despachar();
  int32_t TrasComaOConjuncion();
  bool PreposicionConComplemento(int32_t c);
  bool AdverbioYSujeto(int32_t c);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  int32_t clase_ = 0;  // the phrase kind handed to the tree
  uint8_t plural3_ = 0;
  uint8_t esperado_ = 0;
  std::array<char, 11> patron_{};
  std::array<uint8_t, 11> acepciones_{};
  int32_t posterior_ = 0;
};

void TTransferencia::Poco(int32_t c) {
  // "little water" is "poca agua"; "nice little house" and "little boy" keep
  // the adjective.
  if (c <= 0) return;
  const int32_t q = c - 1;
  const int32_t j = e_->AcepcionElegida[q];
  if (!EsTextoInglesAcepcion(e_, q, j, "little") || !EsPalabraIndeterminada(e_, q, 0)) return;
  if (e_->IndicadorDeMedida != 0 || e_->NumeroRequerido != 0) return;
  if (c >= 2 && e_->LetrasAsignadas[c - 2] == 'A') return;
  if (PuedeSerCategoriaEnRango(ctx_, e_, c, 'H', 4, 255)) return;
  PonerTraduccionAcepcion(e_, q, j, "poco");
  CambiarCampoDeAcepcion(e_, q, j, [](TRegAcepcion& r) { r.Subcategoria = 5; });
}

int32_t TTransferencia::AdverbioAnteNombre(int32_t c, int32_t pendiente) {
  const int32_t q = BuscarPalabraAnterior(e_, c, 1);
  if (q >= 0 && e_->LetrasAsignadas[q] == 'C' && EsPalabraIndeterminada(e_, q, 'C')) {
    if (Puede(q, 'A') && ObtenerPalabrasExtraAcepcion(e_, q, e_->AcepcionEncontrada) > 0) {
      e_->LetrasAsignadas[q] = 'A';
      e_->AcepcionElegida[q] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    } else if (ObtenerPalabrasExtraAcepcion(e_, q, e_->AcepcionElegida[q]) == 0 ||
               ObtenerSubcategoriaAcepcion(e_, q, e_->AcepcionElegida[q]) == 5) {
      if (ObtenerPalabrasExtraAcepcion(e_, c, pendiente) > 0 &&
          UnirExpresionDePalabraAbierta(ctx_, e_, c)) {
        RestaurarInicioDeAnalisis(ctx_, e_);
        return 3;
      }
    } else if (c == q + 1) {
      // The adverb may open a multiword unit that takes the noun in.
      int32_t fin = -1;
      uint8_t predicado = 0;
      if (!ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, c, 0, 0, 0)) {
        e_->PalabraActual = q;
        e_->LetrasAsignadas[q] = '\0';
        if (UnirExpresionDePalabraAbierta(ctx_, e_, q)) {
          RestaurarInicioDeAnalisis(ctx_, e_);
          return 3;
        }
        e_->LetrasAsignadas[q] = 'C';
        e_->PalabraActual = c;
        e_->LetrasAsignadas[c] = '\0';
      }
    }
  }
  // A conjunction the clause rules committed ("aware that | dogs bite") opens a clause: read as
  // an adjective of the noun it gave "consciente ese perros".
  if (q > 0 && (e_->IndicadorDeMedida != 0 || e_->LetrasAsignadas[q - 1] == 'A') &&
      e_->LetrasAsignadas[q] != 'B' && Puede(q, 'A')) {
    e_->LetrasAsignadas[q] = 'A';
    e_->AcepcionElegida[q] = static_cast<uint8_t>(e_->AcepcionEncontrada);
  }
  return kSeguir;
}

void TTransferencia::ValoresDelNucleo(int32_t c) {
  Nombre(c);
  const int32_t j = e_->AcepcionEncontrada;
  e_->AcepcionPendiente = j;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, c, j);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, c, j);
  const int32_t v = e_->VerboDeClausula;
  if (e_->VerboCopulativo >= 0 && e_->VerboCopulativo < c && e_->VerboCopulativo == v &&
      e_->NumeroRequerido == 0 &&
      ObtenerNivelDeSujetoPrimeraAcepcion(e_, v) == e_->NivelDeSujetoActual) {
    e_->NumeroRequerido = ObtenerNumeroAcepcion(e_, v, e_->AcepcionElegida[v]);
  }
  if (e_->ConstruccionDeGrado == 0 && e_->InicioDeConsecuente >= 0 &&
      e_->InicioDeConsecuente < c && ObtenerTipoPluralAcepcion(e_, c, j) == 3) {
    e_->SujetoPendiente = 1;
    plural3_ = 1;
    esperado_ = e_->SujetoEsperado;
    e_->SujetoEsperado = 0;
    if (e_->ReferenciaDeConcordancia >= 0) e_->ReferenciaDeConcordancia -= 20;
    if (e_->DentroDeSubordinada == 0) {
      for (int32_t w = c - 1; w >= c - 4 && w >= 0; --w) {
        if (PuedeSerCategoriaEnRango(ctx_, e_, w, 'A', 2, 8)) {
          e_->AdjetivoAnteNombre = 1;
          break;
        }
      }
    }
  }
  clase_ = ObtenerSubcategoriaAcepcion(e_, c, j);
}

// The clause has its subject: the phrase's words are committed here.
int32_t TTransferencia::ConfirmarPorSuCuenta(int32_t c) {
  e_->BanderaDeSerie = 0;
  const uint8_t siguiente = Nombre(c + 1) ? ObtenerComplementoAcepcion(e_, c + 1, e_->AcepcionEncontrada) : 0;
  Nombre(c);
  const uint8_t propio = ObtenerComplementoAcepcion(e_, c, e_->AcepcionEncontrada);
  if (e_->LetraLexica[c + 1] != 'H' && (siguiente == 12 || (propio == 11 && !Nombre(c + 1, 5))) &&
      !EsPalabraConGuion(e_, c) && e_->SujetoTrasVerbo == 0) {
    e_->ComplementoNominal = 1;
  }
  int32_t& fin = e_->FinDeFraseNominal;
  for (int32_t k = c; k <= fin - 2; ++k) {
    if (!Nombre(k + 1)) {
      fin = k;
      break;
    }
  }
  e_->InicioDeFraseNominal = c;
  e_->LongitudDeFraseNominal = fin - c + 1;
  int32_t confirmadas = 0;
  for (int32_t k = c; k < fin; ++k) {
    if (!Nombre(e_->PalabraActual)) {
      e_->CodigoDeDiagnostico = kDiagnosticoSinNombre;
      continue;
    }
    e_->LetraPendiente = 'H';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    RetrocederSobreExpresion();
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 3;
    ++confirmadas;
  }
  if (e_->PalabraActual == fin || confirmadas > 0) {
    Nombre(fin);
    const int32_t j = e_->AcepcionEncontrada;
    e_->LetraPendiente = 'H';
    e_->AcepcionPendiente = j;
    e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, fin, j);
    e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, fin, j);
    e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, fin, j);
    if (e_->LongitudDeFraseNominal > 1 &&
        (Puede(c, 'A', 1) || PuedeSerCategoriaEnRango(ctx_, e_, c, 'A', 8, 255)) &&
        c < e_->PalabraActual) {
      e_->LetrasAsignadas[c] = 'A';
      e_->AcepcionElegida[c] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
    if (e_->LongitudDeFraseNominal > 1 && e_->ObjetoEInfinitivo != 0) {
      MarcarSustantivoAdjunto(ctx_, e_, fin, e_->LongitudDeFraseNominal);
    }
    if (MarcoActual().Tipo == 0 && c + 1 >= e_->LimiteDeSujeto) {
      // Asked as if the word after the head were the current one.
      const int32_t actual = e_->PalabraActual;
      const char letra = e_->LetrasAsignadas[actual];
      e_->PalabraActual = c + 1;
      if (ConcordarSujetoCoordinado(ctx_, e_) == 1) return 3;
      e_->PalabraActual = actual;
      e_->LetrasAsignadas[actual] = letra;
    }
    AjustarSustantivoPartitivo(ctx_, e_, fin, j, 1);
    return kSeguir;
  }
  if (!EsTextoInglesAcepcion(e_, c, 0, "'s") && Puede(c + 1, 'M')) {
    int32_t gerundio = c + 1;
    int32_t marca = -1;
    const int32_t codigo =
        CodigoDeNombreConGerundio(AnalizarNombreConGerundio(ctx_, e_, gerundio, 1, marca));
    if (codigo != kSeguir) return codigo;
  }
  if (DelimitarSustantivosAntesDeVerbo(ctx_, e_, patron_.data(), nullptr) == 1) return 3;
  return kSeguir;
}

// The word before may be the first half of a split multiword noun: stepped
// back over, it is the phrase's last noun, one word shorter.
bool TTransferencia::RetrocederSobreExpresion() {
  if (!AdmiteExpresionEnPalabraAnterior(ctx_, e_) || !RetrocederPalabra(ctx_, e_, 255)) {
    return false;
  }
  if (Nombre(e_->PalabraActual)) e_->AcepcionPendiente = e_->AcepcionEncontrada;
  if (e_->LongitudDeFraseNominal > 0) --e_->LongitudDeFraseNominal;
  if (e_->ContadorDeSerie > 0) --e_->ContadorDeSerie;
  return true;
}

void TTransferencia::CerrarFrase(bool propios) {
  if (e_->LetraPendiente != 'H') return;
  RetrocederSobreExpresion();
  const int32_t c = e_->PalabraActual;
  // A phrase that ran to the sentence's end was closed on its head by the
  // rule tree: past the last word there is no noun left to record.
  if (c >= ContarPalabrasDeOracion(e_)) return;
  AjustarSustantivoPartitivo(ctx_, e_, c, e_->AcepcionPendiente, 1);
  const uint8_t sub = ObtenerSubcategoriaAcepcion(e_, c, e_->AcepcionPendiente);
  if (propios && (sub == 4 || sub == 5)) {
    for (int32_t k = c - 1; k > c - e_->LongitudDeFraseNominal && k >= 0; --k) {
      AjustarSustantivoPartitivo(ctx_, e_, k, e_->AcepcionElegida[k], 1);
    }
  }
  if (AdmiteLecturaAnteTimes(ctx_, e_, c, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual,
                                      e_->NumeroConcordantePendiente,
                                      static_cast<uint8_t>(e_->GeneroPendiente),
                                      e_->NumeroPendiente, c, e_->AcepcionPendiente, -1, 0);
  }
}

int32_t TTransferencia::Despachar() {
  if (e_->ConcordanciasDeSujeto > 0 && e_->SujetoVisto != 0) {
    // A subject already agreed with reopens its agreement.
    e_->ConcordanciaAbierta = 10;
    e_->MarcaDeReinicioDeConcordancia = 1;
  }
  CerrarFrase(true);
  const int32_t codigo = ClasificarComplementoDeClausula(ctx_, e_, patron_, acepciones_, 0, 0, 7);
  return CodigoDelDespachador(codigo);
}

// A preposition (c) with a complement after it.
bool TTransferencia::PreposicionConComplemento(int32_t c) {
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  return Puede(c, 'G') &&
         BuscarComplemento(ctx_, e_, partido, lista, cabeza, false, false, false, c + 1, false);
}

// An adverb (c) and a subject after it.
bool TTransferencia::AdverbioYSujeto(int32_t c) {
  int32_t fin = -1;
  uint8_t predicado = 0;
  return Puede(c, 'C') && ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, predicado, c + 1, 0, 0, 0);
}

int32_t TTransferencia::TrasComaOConjuncion() {
  const int32_t c = e_->PalabraActual;
  // ", as well as in ...": a multiword preposition after the comma that
  // reads as a conjunction opens a coordinated member.
  if (Puede(c, ',') && Puede(c + 1, 'G') &&
      ObtenerPalabrasExtraAcepcion(e_, c + 1, e_->AcepcionEncontrada) > 0 &&
      UnirExpresionDePalabraAbierta(ctx_, e_, c + 1)) {
    if (Puede(c + 1, 'B', 1) && (PreposicionConComplemento(c + 2) || AdverbioYSujeto(c + 2))) {
      RestaurarInicioDeAnalisis(ctx_, e_);
      return 3;
    }
    SepararExpresionDePalabra(ctx_, e_, c + 1, 0);
  }
  const bool adverbio = Puede(c, 'C');
  const bool but = EsTextoInglesAcepcion(e_, c, 0, "but");
  bool then = false;
  if (adverbio && EsTextoInglesAcepcion(e_, c, e_->AcepcionEncontrada, "then")) {
    uint8_t movido = 0;
    int32_t informe = 0;
    TPatronCoordinado patron;
    then = AplicarReglasAlsoSelfPlease(ctx_, e_, movido, 7, patron, informe, 0, 0, c,
                                       e_->VerboDeClausula);
  }
  if (!adverbio || but || then) {
    const bool butYMiembro = EsTextoInglesAcepcion(e_, c + 1, 0, "but") &&
                             (PreposicionConComplemento(c + 2) || AdverbioYSujeto(c + 2));
    const bool sinNexo =
        !Puede(c, 'B', 1) && (!Puede(c, ',', 1) || !Puede(c + 1, 'B', 1) || butYMiembro);
    if (!sinNexo) return CodigoDeThen(AnalizarThenMaybeNeither(ctx_, e_));
  }
  if (RepetirPreposicionTrasNotAlso(ctx_, e_, 0)) return 3;
  e_->FuenteDeGenero = -1;
  return 0;
}

int32_t TTransferencia::NombreQueSigue() {
  const int32_t c = e_->PalabraActual;
  // The tree commits the phrase up to its head and leaves the noun letter
  // pending: a word after it that is no noun ("the man | and the woman",
  // "the number | of cars") must not take that letter, nor be read as one
  // more noun of the phrase because a noun follows it.
  const bool caduca = e_->LetraPendiente == 'H' && c < ContarPalabrasDeOracion(e_) && !Nombre(c);
  // A participle after the head ("the book written | by him") leaves the
  // adjective letter pending in the same way: the preposition right after it
  // takes no adjective letter (with one it wrote nothing).
  if (e_->LetraPendiente == 'A' && c > 0 && c < ContarPalabrasDeOracion(e_) &&
      e_->LetrasAsignadas[c - 1] == 'A' &&
      ObtenerTiempoVerbalAcepcion(e_, c - 1, e_->AcepcionElegida[c - 1]) == tiempo::kParticipio &&
      Puede(c, 'G') && !Puede(c, 'A')) {
    e_->LetraPendiente = 0;
  }
  if (caduca) e_->LetraPendiente = 0;
  // A participle the lexical pass read as a reduced relative, a noun phrase after it ("a man
  // called | John"): the phrase ends on the participle, which is the head's and agrees with it,
  // and what follows is its complement, read in a level of its own. Taken as one more phrase
  // with the participle before its head, the name moved before it and gave it its gender ("un
  // hombre John llamado", "una chica nombrado Mary").
  if (caduca && c > 0 && e_->LetrasAsignadas[c - 1] == 'H' && e_->LetraLexica[c] == 'A' &&
      Puede(c, 'A') &&
      ObtenerTiempoVerbalAcepcion(e_, c, e_->AcepcionEncontrada) == tiempo::kParticipio &&
      !Puede(c + 1, 'G')) {
    if (!Confirmar('A', e_->AcepcionEncontrada)) return 3;
    e_->LetraPendiente = 0;
    MarcoActual().Tipo = kClausulaDeAdjetivo;
    AbrirNivelDeClausula(ctx_, e_);
  }
  if (!caduca && Nombre(c) && Nombre(c + 1) &&
      (e_->ClausulaDeAdjetivo == 0 || Puede(c + 2, 'F') || Puede(c + 2, 'A') || Puede(c + 2, 'I'))) {
    if (!Confirmar('H', e_->AcepcionPendiente)) return 3;
    return kReiniciar;
  }
  CerrarFrase(false);
  // A phrase that ran to the sentence's end leaves its letter pending with
  // no word left to take it.
  if (c >= ContarPalabrasDeOracion(e_)) {
    e_->LetraPendiente = 0;
  } else if (e_->LetraPendiente != 0 && !ConfirmarPalabraYAvanzar(ctx_, e_)) {
    return 3;
  }
  const int32_t w = e_->PalabraActual;
  if (e_->FinDeAdjetivosCoordinados < 0 && w >= e_->LimiteDeSujeto) {
    int32_t inicio = -1;
    BuscarAdjetivosCoordinados(ctx_, e_, w, inicio);
  }
  const int32_t relativo = AdjetivoConRelativo(w);
  if (relativo != kSeguir) return relativo;
  // "-self" adverbs stay with the phrase.
  if (Puede(w, 'C', 12) && (TerminaAcepcionEn(e_, w, e_->AcepcionEncontrada, "self", 4) ||
                            TerminaAcepcionEn(e_, w, e_->AcepcionEncontrada, "selves", 6))) {
    MarcoActual().Tipo = kClausulaDeAposicion;
    const int32_t d = ConfirmarODespachar(w, 'C', e_->AcepcionEncontrada);
    return d != kSeguir ? d : TrasComaOConjuncion();
  }
  // "a friend of his": the possessive pronoun after the phrase.
  if (!Puede(w, 'A') && Puede(w, 'F', 3)) {
    const int32_t j = e_->AcepcionEncontrada;
    if ((EsTextoInglesAcepcion(e_, w, j, "of her") || EsTextoInglesAcepcion(e_, w, j, "of his")) &&
        ((Nombre(w + 1) && !SerieDeAdverbios(w + 1, e_->NumeroDeSujeto) &&
          !ReconocerSustantivoYVerbo(ctx_, e_, w + 1, 3, 6, patron_.data(), acepciones_.data(),
                                     posterior_)) ||
         (Puede(w + 1, 'A') && !Nombre(w + 2))) &&
        UnirExpresionDePalabraAbierta(ctx_, e_, w)) {
      RestaurarInicioDeAnalisis(ctx_, e_);
      return 3;
    }
    MarcoActual().Tipo = kClausulaDeAposicion;
    const int32_t d = ConfirmarODespachar(w, 'F', j);
    return d != kSeguir ? d : TrasComaOConjuncion();
  }
  // "room number one": an adjective after the phrase; after a number word the
  // noun before it is the subject's head.
  if (Puede(w, 'A', 8)) {
    const int32_t j = e_->AcepcionEncontrada;
    if (w >= 2 && EsPalabraDeNumero(e_, w - 1, 0) && e_->LetrasAsignadas[w - 2] == 'H') {
      const int32_t h = w - 2;
      const int32_t jh = e_->AcepcionElegida[h];
      LimpiarConcordanciaDelNivel(e_, e_->NivelDeSujetoActual);
      AjustarSustantivoPartitivo(ctx_, e_, h, jh, 1);
      if (AdmiteLecturaAnteTimes(ctx_, e_, h, 'H')) {
        DeterminarPersonaYNumeroDelSujeto(
            ctx_, e_, e_->NivelDeSujetoActual, ObtenerNumeroConcordanciaAcepcion(e_, h, jh),
            ObtenerGeneroAcepcion(e_, h, jh), ObtenerNumeroAcepcion(e_, h, jh), h, jh, -1, 0);
      }
    }
    const int32_t d = ConfirmarODespachar(w, 'A', j);
    if (d != kSeguir) return d;
  }
  return TrasComaOConjuncion();
}

// An adjective that opens a relative of its own ("the people present at the
// meeting"): committed, and a clause of adjective kind opened for what follows.
int32_t TTransferencia::AdjetivoConRelativo(int32_t w) {
  if (!Puede(w, 'A', 1) && !Puede(w, 'A', 11)) return kSeguir;
  const int32_t j = e_->AcepcionEncontrada;
  if (ObtenerPalabrasExtraAcepcion(e_, w, j) == 0) return kSeguir;
  int32_t fin = -1;
  const bool nominalTrasComa = Puede(w + 1, ',') && !Puede(w + 2, 'B', 1);
  if (!nominalTrasComa && ReconocerFraseNominal(ctx_, e_, w + 2, w + 2, fin, 0, 0)) return kSeguir;
  if (ReconocerFraseNominal(ctx_, e_, w + 1, w + 1, fin, 0, 0)) return kSeguir;
  if (!Confirmar('A', j)) return 3;
  MarcoActual().Tipo = kClausulaDeAdjetivo;
  AbrirNivelDeClausula(ctx_, e_);
  if (SerieDeAdverbios(w, e_->NumeroDeSujeto)) {
    // The adjective's verb follows at once: the adjective goes back to the
    // complement dispatcher with its letter pending.
    e_->PalabraActual = w;
    e_->LetrasAsignadas[w] = '\0';
    e_->LetraPendiente = 'A';
    e_->AcepcionPendiente = j;
    return Despachar();
  }
  return kSeguir;
}

// Commits word w with the letter, or, when an adverb run and its verb follow,
// leaves it pending for the complement dispatcher.
int32_t TTransferencia::ConfirmarODespachar(int32_t w, char letra, int32_t acepcion) {
  e_->LetraPendiente = letra;
  e_->AcepcionPendiente = acepcion;
  if (SerieDeAdverbios(w, e_->NumeroDeSujeto)) return Despachar();
  if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 3;
  return kSeguir;
}

int32_t TTransferencia::TrasLaFrase() {
  e_->VerboPredicado = -1;
  const int32_t c = e_->PalabraActual;
  // A rule of the phrase that committed a comma after it leaves the comma's letter pending; the
  // word after the comma is no part of the phrase and must not take that letter.
  if (e_->LetraPendiente == ',' && c > 0 && e_->LetrasAsignadas[c - 1] == ',' && !Puede(c, ',')) {
    e_->LetraPendiente = 0;
    return TrasComaOConjuncion();
  }
  // The tree commits the phrase and leaves its noun letter pending: a word after it that cannot
  // be a noun ("a car | which was red") is no head for the verb after it and must not be
  // dispatched with that letter; stage 15 drops the letter. A copulative conjunction ("the
  // window | and open the door") is the dispatcher's own to read.
  const bool enOracion = c < ContarPalabrasDeOracion(e_);
  const bool sinNombre = e_->LetraPendiente == 'H' && enOracion && !Nombre(c);
  const bool caduca = sinNombre && !Puede(c, 'B', 1);
  if (!caduca && SerieDeAdverbios(c, e_->NumeroDeSujeto) &&
      (!Puede(c + 1, 'K') || ObtenerComplementoAcepcion(e_, c + 1, e_->AcepcionEncontrada) != 12 ||
       e_->LetraLexica[c + 1] == 'K')) {
    // The conjunction goes to the dispatcher as what it is: with the noun
    // letter still pending it was committed as a noun and its "y" was lost
    // ("gives the city its name | and is the main attraction").
    if (sinNombre && Puede(c, 'B', 1)) {
      e_->LetraPendiente = 'B';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
    }
    const int32_t d = Despachar();
    if (d != kSeguir) return d;
  }
  return NombreQueSigue();
}

int32_t TTransferencia::Etapas() {
  const int32_t c = e_->PalabraActual;
  if (!Nombre(c)) return 0;
  int32_t pendiente = e_->AcepcionEncontrada;
  e_->AcepcionPendiente = pendiente;
  if (ObtenerPalabrasExtraAcepcion(e_, c, pendiente) > 0) {
    int32_t fin = -1;
    if (ReconocerFraseNominal(ctx_, e_, c + 1, c + 1, fin, 0, 0) &&
        UnirExpresionDePalabraAbierta(ctx_, e_, c)) {
      int32_t fin2 = -1;
      if (Puede(c, 'I') && Puede(c + 1, 'A') && ReconocerFraseNominal(ctx_, e_, c, c, fin2, 0, 0)) {
        RestaurarInicioDeAnalisis(ctx_, e_);
        return 3;
      }
      SepararExpresionDePalabra(ctx_, e_, c, 0);
    }
    // A multiword head that a preposition follows ("point of view of ...").
    const int32_t n = ObtenerPalabrasExtraAcepcion(e_, c, pendiente);
    int32_t fin2 = -1;
    uint8_t predicado = 0;
    if (BuscarComplemento(ctx_, e_, e_->ResultadoDeComplemento, e_->CabezaDeListaDeComplemento,
                          e_->CabezaDeComplemento, false, false, false, c + 1, false) &&
        !ReconocerSujeto(ctx_, e_, 1, 0, 0, fin2, predicado, c, 0, 0, 0) &&
        UnirExpresionDePalabraAbierta(ctx_, e_, c)) {
      if (Puede(c + n, 'G')) {
        RestaurarInicioDeAnalisis(ctx_, e_);
        return 3;
      }
      SepararExpresionDePalabra(ctx_, e_, c, 0);
    }
  }
  if (e_->BanderaDeSerie != 0 && e_->InicioDeCoordinacion == -1) e_->InicioDeCoordinacion = c;
  const int32_t v = e_->VerboDeClausula;
  if (e_->ObjetoEInfinitivo != 0 && v >= 0 &&
      (e_->LetrasAsignadas[v + 1] == 'F' ||
       (e_->FinDeFraseNominal > v && !HayComaOConjuncionEnRango(e_, e_->FinDeFraseNominal, c)) ||
       (e_->LetrasAsignadas[v + 1] == ' ' && Puede(v + 1, 'F', 2)))) {
    e_->ObjetoEInfinitivoHecho = 1;
    e_->ObjetoEInfinitivo = 0;
    int32_t fin = -1;
    uint8_t predicado = 0;
    if (e_->SujetoDeClausula != 0 &&
        ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, predicado, c + 1, 0, 0, 0)) {
      // The phrase is the object, and what follows it the subject of the verb.
      e_->SiguienteAlSujeto = -1;
      e_->SalidaDelVerbo = -1;
      e_->SujetoDeClausula = 0;
      e_->SujetoTrasVerbo = 1;
    }
  }
  Poco(c);
  const int32_t adverbio = AdverbioAnteNombre(c, pendiente);
  if (adverbio != kSeguir) return adverbio;
  const int32_t compuesto = NombreConVerbo(c, e_->AcepcionPendiente);
  if (compuesto != kSeguir) return compuesto;
  ValoresDelNucleo(c);
  const int32_t posesivo = AnalizarPosesivoTrasNucleo(ctx_, e_);
  if (posesivo == kEtapaReinicia) return kReiniciar;
  if (posesivo != kEtapaSigue) return posesivo;
  clase_ = clase_ == 4 ? 2 : clase_ == 5 ? 3 : 1;
  const uint8_t complemento = ObtenerComplementoAcepcion(e_, c, e_->AcepcionPendiente);
  ++e_->NumeroDeFrasesNominales;
  pendiente = e_->AcepcionPendiente;
  e_->LetraPendiente = 0;
  if (ObtenerTiempoVerbalAcepcion(e_, c, pendiente) == 21) e_->LetraPendiente = 'H';
  const int32_t participio = AnalizarParticipioJuntoAlNucleo(ctx_, e_, complemento);
  if (participio == kEtapaReinicia) return kReiniciar;
  if (participio != kEtapaSigue) return participio;
  pendiente = e_->AcepcionPendiente;
  if (e_->SujetoDeClausula == 0 ||
      (e_->ClausulaModal != 0 && c >= e_->FinDeFraseNominal)) {
    GuardarPuntoDeControl(e_, 0);
    int32_t rango = clase_;
    const int32_t codigo =
        CodigoDelArbolNominal(ResolverFraseNominal(ctx_, e_, pendiente, plural3_, esperado_, rango));
    clase_ = rango;
    if (codigo != kSeguir) return codigo;
  } else {
    const int32_t propia = ConfirmarPorSuCuenta(c);
    if (propia != kSeguir) return propia;
  }
  const int32_t invertida = ClausulaInvertida();
  if (invertida != kSeguir) return invertida;
  return TrasLaFrase();
}

// "have the children gone ...": in an inverted clause the verb after the
// phrase settles the clause, and the complement starter takes over.
int32_t TTransferencia::ClausulaInvertida() {
  if (e_->OrdenInvertido == 0) return kSeguir;
  const int32_t c = e_->PalabraActual;
  const bool verbo =
      (e_->ModoDeVerboAuxiliar > 2 && SerieDeAdverbios(c, 2)) ||
      (e_->ModoDeVerboAuxiliar == 1 &&
       ReconocerAdverbiosYParticipio(ctx_, e_, c, nullptr, nullptr, kMaxPatron));
  if (!verbo) return kSeguir;
  CerrarFrase(true);
  if (!ConfirmarPalabraYPatron(ctx_, e_, patron_.data(), acepciones_.data())) return 3;
  ResolverVerboDeClausula(ctx_, e_, 0);
  if (ContinuarClausulaRelativa(ctx_, e_) == 1) return 3;
  const int32_t codigo = CodigoDelDespachador(
      IniciarClasificacionDeComplemento(ctx_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual)));
  return codigo;
}

// A head whose multiword entry takes a noun and a verb after it: read as that
// entry unless nothing after it shows the longer reading is meant.
int32_t TTransferencia::NombreConVerbo(int32_t c, int32_t pendiente) {
  if (ObtenerComplementoAcepcion(e_, c, pendiente) != 8 ||
      ObtenerPalabrasExtraAcepcion(e_, c, pendiente) == 0) {
    return kSeguir;
  }
  std::array<char, 11> patron{};
  std::array<uint8_t, 11> acepciones{};
  int32_t posterior = 0;
  bool aplica = !ReconocerSustantivoYVerbo(ctx_, e_, c - 1, 3, kMaxPatron, patron.data(),
                                           acepciones.data(), posterior) ||
                e_->DentroDeSubordinada != 0;
  const int32_t largo = static_cast<int32_t>(std::strlen(patron.data()));
  if (!aplica && largo <= 2) {
    const int32_t ultimo = c - 1 + largo;
    int32_t fin = -1;
    uint8_t predicado = 0;
    aplica = !ReconocerGrupoVerbal(ctx_, e_, 0, ultimo, 3, 0) ||
             ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, predicado, ultimo, 0, 0, 0);
  }
  if (!aplica) return kSeguir;
  int32_t fin = -1;
  const bool sinArticulo = !Nombre(c + 1) || (!EmpiezaAcepcionCon(e_, c, pendiente, "the ", 4) &&
                                              !EmpiezaAcepcionCon(e_, c, pendiente, "a ", 2));
  const bool adjetivoRaro = Puede(c + 2, 'A') && !Puede(c + 2, 'A', 1) && !Puede(c + 2, 'A', 10) &&
                            !Puede(c + 2, 'A', 11);
  const bool sinFraseTrasComa = !Puede(c + 1, ',') || adjetivoRaro ||
                                !ReconocerFraseNominal(ctx_, e_, c + 3, c + 3, fin, 0, 0);
  const bool sinFraseTrasAdjetivo = !PuedeSerCategoriaConTiempoComparado(ctx_, e_, c + 1, 'A', 0, 0) ||
                                    !ReconocerFraseNominal(ctx_, e_, c + 2, c + 2, fin, 0, 0);
  if (sinArticulo && sinFraseTrasComa && sinFraseTrasAdjetivo) return kSeguir;
  if (!UnirExpresionDePalabraAbierta(ctx_, e_, c)) return kSeguir;
  RestaurarInicioDeAnalisis(ctx_, e_);
  return 3;
}

int32_t TTransferencia::Transferir() {
  // A restart follows a commit or a rule that changed the phrase; the bound
  // keeps a rule that asks again without moving from looping for ever.
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
    const int32_t codigo = Etapas();
    if (codigo == kRestablecer) {
      LimpiarCamposDeFrase(e_);
      continue;
    }
    if (codigo == kReiniciar) continue;
    return codigo;
  }
  return 0;
}

}  // namespace

int32_t CodigoDelArbolNominal(int32_t codigo) {
  static constexpr std::array<int32_t, 23> kCodigos = {
      kSeguir, kSeguir, 4,  1,  6,  8,  3, 5,  9,  2,  10, 11,
      kReiniciar, 12, 13, 7, 15, 16, kRestablecer, 17, 19, 20, 21};
  if (codigo >= 0 && codigo <= 22) return kCodigos[static_cast<std::size_t>(codigo)];
  return kSeguir;
}

int32_t TransferirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t continuing) {
  if (continuing != 1) LimpiarCamposDeFrase(estado);
  return TTransferencia(contexto, estado).Transferir();
}

bool HayComaOConjuncionEnRango(TRegGlobalIng* e, int32_t a, int32_t b) {
  for (int32_t w = a; w <= b; ++w) {
    const char letra = e->LetrasAsignadas[w];
    if (letra == ',') return true;
    if (letra == 'B' && ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]) == 1) return true;
  }
  return false;
}

bool RepetirPreposicionTrasNotAlso(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                   uint8_t noConjunction) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return false;
  const int32_t preposicion = e->PosicionDePreposicion;
  const int32_t jv = e->AcepcionElegida[v];
  if (v >= preposicion &&
      (ObtenerPalabrasExtraAcepcion(e, v, jv) <= 0 || !TerminaTraduccionEnPreposicion(e, v, jv))) {
    return false;
  }
  const int32_t c = e->PalabraActual;
  if (!PuedeSerCategoria(contexto, e, c, 'C', 0)) return false;
  const int32_t adverbio = e->AcepcionEncontrada;
  if (!EsTextoInglesAcepcion(e, c, adverbio, "not") && !EsTextoInglesAcepcion(e, c, adverbio, "also")) {
    return false;
  }
  int32_t fin = -1;
  if (!ReconocerFraseNominal(contexto, e, c + 1, c + 1, fin, 0, 0)) return false;
  TSalidaDePalabra& salida = e->Salidas[c];
  if (noConjunction == 0) {
    salida.ClaseDeInsercion = 1;
    salida.TextoInsertado.AppendPChar("y");
  }
  TTira repetida(1, 1);
  if (v < preposicion) {
    ObtenerTextoTraduccionAcepcion(e, preposicion, e->AcepcionElegida[preposicion], repetida);
  } else {
    ObtenerPalabraFinalTraduccion(e, v, jv, repetida);
  }
  salida.TextoDeSalida.Append(repetida);
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = adverbio;
  ConfirmarPalabraYAvanzar(contexto, e);
  return true;
}

}  // namespace parlino
