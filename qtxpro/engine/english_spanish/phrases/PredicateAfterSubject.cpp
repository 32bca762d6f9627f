#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectClose.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kSeguir = -1;

int32_t Elegida(TRegGlobalIng* e, int32_t w) { return e->AcepcionElegida[w]; }

// The nouns committed before the current word, as they are read now, the
// nearest first: a later reading of the clause can put them back.
void RegistrarNominales(TRegGlobalIng* e, TNominalesRegistrados& lista) {
  lista = {};
  for (int32_t w = std::min(e->PalabraActual, kUltimaPalabra + 1) - 1;
       w >= 0 && lista.Numero < TNominalesRegistrados::kCapacidad; --w) {
    if (e->LetrasAsignadas[w] != 'H') continue;
    lista.Entradas[static_cast<std::size_t>(lista.Numero++)] = {.Posicion = w,
                                                                .Acepcion = e->AcepcionElegida[w],
                                                                .LetraLexica = e->LetraLexica[w],
                                                                .Preseleccionada = e->AcepcionPreseleccionada[w]};
  }
}

class TPredicado {
 public:
  TPredicado(TArchivosDiccionario* ctx, TRegGlobalIng* e, uint8_t nombreVerbo, int32_t& verbo,
             int32_t& limite, std::span<uint8_t> acepciones, std::span<char> patron)
      : ctx_(ctx), e_(e), nombreVerbo_(nombreVerbo), verbo_(verbo), limite_(limite),
        acepciones_(acepciones), patron_(patron) {}
  int32_t Analizar();

 private:
  bool Puede(int32_t w, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, w, letra, sub);
  }
  int32_t Largo() const {
    return patron_.empty() ? 0 : static_cast<int32_t>(strnlen(patron_.data(), patron_.size()));
  }
  bool GrupoVerbalEn(int32_t w) { return ReconocerGrupoVerbal(ctx_, e_, 0, w, 3, 0); }
  bool SerieConGrupo(int32_t w, int32_t numero) {
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> p{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> a{};
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(ctx_, e_, w, numero, kMaxLetrasDePatronDeSondeo, p.data(), a.data(),
                                   posterior)) {
      return false;
    }
    return GrupoVerbalEn(w + static_cast<int32_t>(strnlen(p.data(), p.size())));
  }
  // The adverb run (any number) after w; its verb's position in `verbo`.
  bool SerieTrasVerbo(int32_t w, int32_t* verbo) {
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> p{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> a{};
    int32_t posterior = 0;
    if (w < 0 || !ReconocerSerieDeAdverbios(ctx_, e_, w, 3, kMaxLetrasDePatronDeSondeo, p.data(), a.data(),
                                            posterior)) {
      return false;
    }
    const std::size_t largo = strnlen(p.data(), p.size());
    if (largo == 0) return false;
    if (verbo != nullptr) *verbo = w + static_cast<int32_t>(largo);
    acepcionDeSerie_ = a[largo - 1];
    return true;
  }
  // An adverb run after the word ending at a verb of the subject's number.
  bool SerieTrasSujeto(int32_t w) {
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> p{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> a{};
    int32_t posterior = 0;
    return ReconocerSerieDeAdverbios(ctx_, e_, w, e_->NumeroDeSujeto, kMaxLetrasDePatronDeSondeo, p.data(),
                                     a.data(), posterior) &&
           p[0] != '\0';
  }
  // The number a reduced clause after the verb agrees with: the subject's,
  // the one required, the plural of a coordination, or the phrase head's.
  int32_t NumeroDeFraseReducida() {
    if (e_->NumeroDeSujeto != 0) return e_->NumeroDeSujeto;
    if (e_->NumeroRequerido != 0) return e_->NumeroRequerido;
    if (e_->BanderaDeSerie != 0) return 2;
    const int32_t fin = e_->FinDeFraseNominal;
    return fin >= 0 && fin <= kUltimaPalabra ? ObtenerNumeroAcepcion(e_, fin, Elegida(e_, fin)) : 0;
  }
  bool ComplementoTrasVerbo(int32_t v) {
    int32_t p = v + 1;
    return v >= 0 && v < kUltimaPalabra && BuscarFinDeComplemento(ctx_, e_, false, p, 0, 0);
  }
  // After the noted position, adverbs and then "be".
  bool BeTrasSerie(int32_t anotada) {
    int32_t verbo = -1;
    return anotada >= 0 && SerieTrasVerbo(anotada, &verbo) &&
           EsTextoInglesAcepcion(e_, verbo, acepcionDeSerie_, "be");
  }
  // "the man the woman loves": the noun-phrase tree noted the start of this
  // subject as the word after the phrase before it, where English leaves out
  // the relative; it is written once the subject's verb stands, as after a
  // pronoun subject ("the cake I made"). Only a note that is the first word
  // of this very subject counts.
  void RelativoOmitidoAnteElSujeto(int32_t verbo) {
    const int32_t tras = e_->SiguienteAlSujeto;
    if (tras <= 0 || tras >= verbo) return;
    for (int32_t w = tras; w < verbo; ++w) {
      const char letra = e_->LetrasAsignadas[w];
      if (letra != 'I' && letra != 'A' && letra != 'H') return;
    }
    EscribirRelativoOmitido(ctx_, e_);
  }
  bool CierraNiveles() {
    const int32_t v = e_->VerboDeClausula;
    return e_->ProgresoDeClausula == 1 ||
           (v >= 0 && EsVerboConObjetoEInfinitivo(ctx_, e_, v) && GrupoVerbalEn(e_->PalabraActual - 1));
  }
  void CerrarNivelesAbiertos(uint8_t segundo) {
    // Each pass lowers the level by one, so the walk ends at level 0.
    while (e_->NivelDeSujetoActual > 0) CerrarNivelDeSujeto(e_);
    (void)segundo;
  }
  bool ParticipioComoAdjetivo();
  void AdjetivoDeCopula(int32_t v, int32_t fin, int32_t nucleo);
  bool CopulaAntesDelSujeto(int32_t c) const;
  int32_t NucleoDeSujetoSimple(int32_t v);
  int32_t ComplementoDelVerbo();
  int32_t ReiniciarLecturaDeComplemento();
  int32_t Like(int32_t m);
  int32_t ParticipioTrasHave(int32_t c, int32_t largo);
  int32_t TrasConfirmar();
  int32_t FinNormal();
  bool Confirmar() {
    RegistrarNominales(e_, e_->NominalesAntesDelVerbo);
    return ConfirmarPatron(ctx_, e_, patron_.data(), acepciones_.data());
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  uint8_t nombreVerbo_;
  int32_t& verbo_;
  int32_t& limite_;
  std::span<uint8_t> acepciones_;
  std::span<char> patron_;
  int32_t acepcionDeSerie_ = 0;
};

// "like" followed by a noun phrase, its complement and a verb group is the
// preposition "como".
int32_t TPredicado::Like(int32_t m) {
  if (!EsTextoInglesAcepcion(e_, m, Elegida(e_, m), "like") && !EsTextoInglesAcepcion(e_, m, 0, "like")) {
    return kSeguir;
  }
  if (e_->LetraLexica[m] == 'K') return kSeguir;
  bool preposicion = e_->SujetoTrasVerbo != 0;
  if (!preposicion) {
    int32_t fin = -1;
    preposicion = BuscarFinDeFraseNominalYComplemento(ctx_, e_, m + 1, 0, 0, 0,
                                                      static_cast<uint8_t>(e_->NumeroDeFrase), fin) &&
                  fin >= 0 && GrupoVerbalEn(fin);
  }
  if (!preposicion || !Puede(m, 'G')) return kSeguir;
  e_->LetraLexica[m] = 'G';
  e_->AcepcionPreseleccionada[m] = kAcepcionPendiente;
  if (Puede(m + 1, 'F', 4)) {
    const int32_t j = e_->AcepcionEncontrada;
    uint8_t genero = e_->RanurasDeSujeto.GeneroDeSujeto[0];
    if (m > 0 && Puede(m - 1, 'H')) genero = ObtenerGeneroAcepcion(e_, m - 1, e_->AcepcionEncontrada);
    PonerGeneroAcepcion(e_, m + 1, j, genero);
  }
  return 1;
}

// The complement classifier's answer after a participle, as this step's code
// (0 nothing decided).
int32_t CodigoDeClasificacion(int32_t codigo) {
  static constexpr std::array<int32_t, 6> kPrimeros = {0, 6, 1, 4, 8, 5};
  if (codigo >= 1 && codigo <= 5) return kPrimeros[static_cast<std::size_t>(codigo)];
  return codigo >= 6 && codigo <= 16 ? codigo + 3 : 0;
}

// "have" + past participle: the participle closes the verb group when an
// adverb run, the verb's expression or a complement follows it.
int32_t TPredicado::ParticipioTrasHave(int32_t c, int32_t largo) {
  if (e_->ModoDeVerboAuxiliar != 1 || e_->NivelDeSujetoActual != 1) return kSeguir;
  const int32_t m = c + largo - 1;
  const int32_t j = acepciones_.size() >= static_cast<std::size_t>(largo) ? acepciones_[static_cast<std::size_t>(largo - 1)]
                                                                         : e_->AcepcionElegida[m];
  const int32_t t = ObtenerTiempoVerbalAcepcion(e_, m, j);
  const bool irregular = ObtenerFormaVerbalAcepcion(e_, m, j) > 0;
  const bool participio = ((t == 3 || t == 8) && !irregular) || (t == 3 && irregular && Puede(m, 'L'));
  if (participio) {
    const int32_t tras = c + largo;
    const int32_t numero = e_->NumeroDeSujeto;
    std::array<char, 6> p{};
    std::array<uint8_t, 6> a{};
    int32_t posterior = 0;
    int32_t fin = -1;
    int32_t finDeComplemento = tras;
    const bool sigue =
        ReconocerSerieDeAdverbios(ctx_, e_, tras - 1, numero, 5, p.data(), a.data(), posterior) ||
        BuscarFinDeExpresionVerbalConComplemento(ctx_, e_, numero, m, tras, fin) ||
        BuscarFinDeComplemento(ctx_, e_, false, finDeComplemento, static_cast<uint8_t>(numero), 0);
    if (!sigue) return kSeguir;
    if (!Confirmar() || ContinuarClausulaRelativa(ctx_, e_) == 1) return 5;
    const int32_t codigo = CodigoDeClasificacion(
        IniciarClasificacionDeComplemento(ctx_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual)));
    return codigo != 0 ? codigo : TrasConfirmar();
  }
  if (e_->OrdenInvertido != 0 && e_->VerboDeClausula != e_->PosicionAuxiliarDeRelativo) {
    if (!Confirmar() || ContinuarClausulaRelativa(ctx_, e_) == 1) return 5;
    return TrasConfirmar();
  }
  e_->ModoDeVerboAuxiliar = 0;
  return kSeguir;
}

// "he was very tired": after the verb that followed the subject, adverbs
// and a participle read as an adjective end the clause; the participle is
// the copula's complement, not a verb of its own.
// The noun before the verb v (past any adverbs) that is the subject when the
// subject is that one phrase; -1 for a pronoun, a subject with a comma or a
// coordinating conjunction back to the verb before it, or none.
int32_t TPredicado::NucleoDeSujetoSimple(int32_t v) {
  int32_t w = v - 1;
  while (w >= 0 && e_->LetrasAsignadas[w] == 'C') --w;
  if (w < 0 || e_->LetrasAsignadas[w] != 'H' || e_->FuncionDePalabra[w] != 'S') return -1;
  for (int32_t i = w - 1; i >= 0 && e_->LetrasAsignadas[i] != 'K'; --i) {
    const char letra = e_->LetrasAsignadas[i];
    // The joining word is asked by its sense: a coordinated subject can
    // stand committed as one noun run.
    const int32_t j = Elegida(e_, i);
    if (letra == ',' || EsNexoCoordinante(e_, i, j) ||
        (ObtenerCategoriaAcepcion(e_, i, j) == 'B' - 'A' && ObtenerSubcategoriaAcepcion(e_, i, j) == 1)) {
      return -1;
    }
  }
  return w;
}

// A question whose copula is the clause's verb and stands right before the
// subject phrase that ends before word c ("Is the old man ..."). The
// question rules may have let the inversion mark go by then, so the
// committed letters tell it: only articles, adjectives and nouns between.
bool TPredicado::CopulaAntesDelSujeto(int32_t c) const {
  const int32_t v = e_->VerboDeClausula;
  if (e_->EsPregunta == 0 || v < 0 || v >= c - 1 || v != e_->VerboCopulativo) return false;
  for (int32_t w = v + 1; w < c; ++w) {
    const char letra = e_->LetrasAsignadas[w];
    if (letra != 'I' && letra != 'A' && letra != 'H') return false;
  }
  return true;
}

bool TPredicado::ParticipioComoAdjetivo() {
  const int32_t v = e_->VerboDeClausula;
  if (v < 0 || e_->VerboCopulativo != v) return false;
  const int32_t fin = BuscarAdjetivoTrasCopula(ctx_, e_, e_->PalabraActual - 1);
  if (fin < 0) return false;
  // The participle is read as that adjective from here on: left open, the
  // next stage commits it as a second finite verb ("es construyó"), which
  // also hands its past tense to the next sentence as the main verb's.
  AdjetivoDeCopula(v, fin, NucleoDeSujetoSimple(v));
  return true;
}

void TPredicado::AdjetivoDeCopula(int32_t v, int32_t fin, int32_t nucleo) {
  LeerComoAdjetivoDeCopula(e_, fin);
  // As the copula's predicate the participle agrees with a one-noun subject
  // ("la casa fue vendida"): the predicate is a clause level of its own that
  // records the copula pair, and the copula carries the noun's gender and
  // number for that agreement.
  if (nucleo >= 0) {
    AbrirNivelDeClausula(ctx_, e_);
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].PosicionesDeNivel = {v, fin};
    const int32_t j = Elegida(e_, nucleo);
    PonerGeneroAcepcion(e_, v, Elegida(e_, v), ObtenerGeneroAcepcion(e_, nucleo, j));
    const uint8_t numero = ObtenerNumeroAcepcion(e_, nucleo, j);
    if (numero == 1 || numero == 2) PonerNumeroAcepcion(e_, v, Elegida(e_, v), numero);
  }
}

// A noun committed before the current word takes back the reading recorded
// for it before the verb; a noun the lexicon step had fixed gets its fixed
// sense back too.
void RestaurarNominales(TArchivosDiccionario* ctx, TRegGlobalIng* e, const TNominalesRegistrados& lista) {
  const int32_t n = std::min(lista.Numero, TNominalesRegistrados::kCapacidad);
  for (int32_t i = 0; i < n; ++i) {
    const auto& r = lista.Entradas[static_cast<std::size_t>(i)];
    const int32_t w = r.Posicion;
    if (w < 0 || w >= e->PalabraActual || e->LetrasAsignadas[w] != 'H') continue;
    // A noun still read as recorded has nothing to take back.
    if (e->AcepcionElegida[w] == r.Acepcion &&
        (r.LetraLexica != 'H' ||
         (e->LetraLexica[w] == r.LetraLexica && e->AcepcionPreseleccionada[w] == r.Preseleccionada))) {
      continue;
    }
    e->AcepcionElegida[w] = r.Acepcion;
    if (r.LetraLexica == 'H') {
      e->AcepcionPreseleccionada[w] = r.Preseleccionada;
      e->LetraLexica[w] = r.LetraLexica;
    }
    AjustarSustantivoPartitivo(ctx, e, w, r.Acepcion, 1);
  }
}

// The measure and time phrases and the adverbs right after a verb that takes
// them ("he works every day"), unless the verb is a copula or "get", whose
// complements the later stages read.
int32_t TPredicado::ComplementoDelVerbo() {
  if (e_->SujetoTrasVerbo != 0 && e_->VerboDeClausula == e_->VerboCopulativo) return kSeguir;
  const int32_t previa = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  if (previa < 0 || e_->LetrasAsignadas[previa] != 'K') return kSeguir;
  const int32_t j = e_->AcepcionElegida[previa];
  // "the man said that he left": "that" after a verb that takes a
  // that-clause is its conjunction, and the clause's subject starts after it.
  const int32_t clasePrevia = ObtenerNumeroInglesAcepcion(e_, previa, j);
  const int32_t c = e_->PalabraActual;
  if ((clasePrevia == 1 || clasePrevia == 3) && EsTextoDeTokenPalabra(e_, c, "that") && Puede(c, 'B')) {
    e_->LetraPendiente = 'B';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 5;
    GuardarPuntoDeControl(e_, 6);
    ReiniciarAnalisis(ctx_, e_, 1);
    e_->InicioDeRanuraDeSujeto[7] = e_->PalabraActual;
    return 5;
  }
  // "the man asked if she was ready": a conjunction of subcategory 2 before a
  // clause whose subject has the verb's number opens that clause; the second
  // subject slot starts where the clause's reading ended.
  if (Puede(c, 'B', 2)) {
    int32_t fin = -1;
    if (ReconocerClausulaConSujeto(ctx_, e_, ObtenerNumeroAcepcion(e_, previa, j), c + 1, fin, 0, 0) != 0) {
      LeerComoAdjetivoPalabraPendiente(ctx_, e_, 1);
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 10;
      AbrirNivelDeClausula(ctx_, e_);
      ActivarModoDeClausula(e_, 0);
      GuardarPuntoDeControl(e_, 6);
      // "that" is the clause's conjunction whatever the verb's class: left
      // open it was read as the demonstrative ("encontrado esas mujeres").
      if (EsTextoDeTokenPalabra(e_, c, "that") && Puede(c, 'B')) {
        e_->LetraPendiente = 'B';
        e_->AcepcionPendiente = e_->AcepcionEncontrada;
        if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 5;
      }
      ReiniciarAnalisis(ctx_, e_, 1);
      e_->InicioDeRanuraDeSujeto[7] = fin;
      return 5;
    }
  }
  // "he left after the guests ate": a subject with its own agreeing verb
  // after the word keeps it a preposition, not the conjunction.
  if (Puede(c, 'G')) {
    int32_t verbo = -1;
    uint8_t marca = 0;
    if (ReconocerSujeto(ctx_, e_, 5, 0, 0, verbo, marca, c + 1, 0, 0, 0) && verbo > c + 1 &&
        SerieTrasSujeto(verbo - 1)) {
      e_->LetraLexica[c] = 'G';
      e_->AcepcionPreseleccionada[c] = kAcepcionPendiente;
    }
  }
  // "the letters he wrote, signed by the king": a reduced clause after the
  // complement. Its own reading already opened the clause; a verb that can
  // stand as the adjective before the subject limit closes the complement.
  const bool separador = (Puede(c, 'G') || Puede(c, ',') || EsTextoDeTokenPalabra(e_, c, "and")) &&
                         c < kUltimaPalabra && Puede(c + 1, 'L');
  if (separador) {
    const bool reducida = ReconocerClausulaReducida(ctx_, e_, c, NumeroDeFraseReducida(), c);
    const int32_t v = e_->VerboDeClausula;
    if (c < e_->LimiteDeSujeto && v >= 0 && Puede(v, 'A')) {
      e_->ComplementoCerrado = 1;
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 10;
      AbrirNivelDeClausula(ctx_, e_);
      return kSeguir;
    }
    if (reducida) return kSeguir;
  }
  if (e_->PosicionDeExpresionAbierta >= 0 || e_->PosicionInicioDeComplemento >= 0 ||
      EsTextoInglesAcepcion(e_, previa, j, "be") || EsTextoInglesAcepcion(e_, previa, j, "get") ||
      (e_->ProgresoDeClausula != 1 && e_->SujetoPendiente != 0) || previa == e_->VerboCopulativo ||
      HayMuchEnAdverbios(ctx_, e_, e_->PalabraActual)) {
    return kSeguir;
  }
  // Only a preposition with its complement or an adverb other than one of
  // place or time opens the run; an article or a pronoun is the object the
  // later stages read.
  const int32_t w = e_->PalabraActual;
  uint8_t partido = 0;
  const bool preposicion =
      Puede(w, 'G') && BuscarComplemento(ctx_, e_, partido, e_->CabezaDeListaDeComplemento, e_->CabezaDeComplemento,
                                         false, false, false, w + 1, false);
  const bool adverbio = Puede(w, 'C') && !Puede(w, 'C', 1) && !Puede(w, 'C', 2);
  if (!preposicion && !adverbio) return kSeguir;
  RestaurarNominales(ctx_, e_, e_->NominalesAntesDelVerbo);
  // What a refused commit of the reading must give back.
  RegistrarNominales(e_, e_->NominalesParaReinicio);
  e_->PasesDeLecturaDeComplemento = e_->PasesSinConfirmar;
  uint8_t consumido = 0;
  switch (ConsumirFraseNominal(ctx_, e_, consumido)) {
    case 1: return ReiniciarLecturaDeComplemento();
    case 2: return 17;
    default: return kSeguir;
  }
}

// A commit the complement reading asked for was refused and the analysis
// restarted: the parse stands at the word the restart recorded, with the
// retry counter of the reading's start and the nouns before that word read
// as they were when the reading began.
int32_t TPredicado::ReiniciarLecturaDeComplemento() {
  const int32_t w = e_->PosicionDeReinicio;
  if (w < 0 || w > kUltimaPalabra) return kSeguir;
  e_->PalabraActual = w;
  e_->PasesSinConfirmar = e_->PasesDeLecturaDeComplemento;
  // The letters are the committed words: nothing from w on stands.
  e_->LetrasAsignadas[w] = '\0';
  RestaurarNominales(ctx_, e_, e_->NominalesParaReinicio);
  e_->NominalesParaReinicio.Numero = 0;
  if (e_->PosicionVerboCausativo >= 0 && e_->PosicionVerboCausativo == e_->PosicionAuxiliarDeRelativo) {
    e_->ModoDeVerboAuxiliar = 0;
  }
  const int32_t previa = BuscarPalabraAnterior(e_, w, 1);
  const int32_t profundidad = e_->ProfundidadDeClausula;
  const uint8_t tipo = e_->NivelesDeClausula[profundidad].MarcoDeClausula.Tipo;
  const uint8_t tipoPrevio = profundidad > 0 ? e_->NivelesDeClausula[profundidad - 1].MarcoDeClausula.Tipo : tipo;
  const int32_t nivel = e_->NivelDeSujetoActual;
  const bool nivelPedido = e_->SujetoPendiente != 0 || (nivel == 1 && tipo != 10) || (nivel > 1 && tipoPrevio != 10) ||
                           previa < 0 || e_->LetrasAsignadas[previa] != 'A';
  if (!nivelPedido) return 0;
  e_->OfertaDeParticipio = 0;
  e_->PosicionDePatronPendiente = -1;
  AsentarConjuncionPendiente(ctx_, e_);
  return kSeguir;
}

int32_t TPredicado::FinNormal() {
  if (e_->LongitudDeCoordinacion > 0) {
    if (e_->ProgresoDeClausula <= 0) {
      e_->ProgresoDeClausula = 1;
      e_->LongitudDeCoordinacion += 1;
    } else {
      e_->LongitudDeCoordinacion += 10;
      e_->ProgresoDeClausula = 3;
    }
  } else if (e_->VerboDeClausula >= 0) {
    e_->ProgresoDeClausula = 3;
    e_->ComplementoPendiente = 0;
    const int32_t enlace = e_->SalidaDelVerbo;
    if (enlace >= 0 && enlace > e_->PosicionInicioDeComplemento) {
      e_->Salidas[enlace].ClaseDeInsercion = 1;
      e_->Salidas[enlace].TextoInsertado.AssignPChar("que");
    }
    e_->SalidaDelVerbo = -1;
    EscribirRelativoOmitido(ctx_, e_);
  }
  e_->SujetoEsperado = 0;
  return 0;
}

int32_t TPredicado::Analizar() {
  const int32_t largo = Largo();
  if (largo == 0) return 3;
  const int32_t c = e_->PalabraActual;
  const int32_t m = c + largo - 1;
  // "Is the man tired?": with the copula before its subject, the word after
  // the subject is the copula's adjective, not the subject's own verb.
  if (CopulaAntesDelSujeto(c) && BuscarAdjetivoTrasCopula(ctx_, e_, c - 1) == m) {
    AdjetivoDeCopula(e_->VerboDeClausula, m, e_->LetrasAsignadas[c - 1] == 'H' ? c - 1 : -1);
    return 3;
  }
  const int32_t participio = ParticipioTrasHave(c, largo);
  if (participio != kSeguir) return participio;
  // Courtesy words and adverbs are not the predicate's verb.
  if (e_->ProgresoDeClausula > 0 && Puede(m, 'C') && !EsTextoInglesAcepcion(e_, m, 0, "like")) return 3;
  if (e_->DentroDeSubordinada != 0 && e_->LetraLexica[m] == kLetraAbierta &&
      (EsTextoInglesAcepcion(e_, m, 0, "please") || EsTextoInglesAcepcion(e_, m, 0, "if you please"))) {
    return 3;
  }
  if (e_->NumeroDeSujeto != 0) e_->NumeroDeFrase = e_->NumeroDeSujeto;
  const int32_t like = Like(m);
  if (like != kSeguir) return like;
  const bool adverbio = Puede(m, 'C');
  if (adverbio && e_->SujetoTrasVerbo == 0 && SerieConGrupo(m, 3)) return 3;
  if (e_->ConstruccionDeGrado != 0 && e_->DentroDeSubordinada != 0 &&
      !(e_->InicioDeConsecuente >= 0 && e_->InicioDeConsecuente >= m) &&
      ObtenerTiempoVerbalAcepcion(e_, m, acepciones_.empty() ? 0 : acepciones_[static_cast<std::size_t>(largo - 1)]) < 2 &&
      ObtenerPersonaAcepcion(e_, m, 0) != 3) {
    return 3;
  }
  TraducirEitherNeither(e_, c, patron_.data(), acepciones_.data());
  if (!Confirmar()) return 5;
  RelativoOmitidoAnteElSujeto(c);
  return TrasConfirmar();
}

int32_t TPredicado::TrasConfirmar() {
  const int32_t ultima = e_->PalabraActual - 1;
  DeducirNumeroDelSujeto(e_, ultima);
  // A pending join whose first verb takes an object and an infinitive is
  // settled now that the main clause has its verb.
  if (e_->NumeroDeUnionesDeClausula > 0 && e_->NivelDeSujetoActual == 1) {
    const int32_t primero = e_->VerbosDeUnion[e_->VerbosDeUnion.Primero()];
    if (primero >= 0 && EsVerboConObjetoEInfinitivo(ctx_, e_, primero)) ResolverUnionesDeClausulas(ctx_, e_, 1);
  }
  ComprobarPredicadoPendiente(ctx_, e_, ultima);
  const int32_t participio = e_->VerboDeRelativo;
  if (participio >= 0) e_->PreguntaDeGerundio = 0;
  if (CierraNiveles()) {
    e_->PreguntaDeClausula = 0;
    if (e_->CierreDeFrase != 0) e_->PosicionInicioDeComplemento = -1;
    CerrarNivelesAbiertos(e_->ThatEnNivelNuevo);
    if (e_->ModoDeClausulaActivo != 0) e_->ProgresoDeClausula = 3;
  }
  const uint8_t dado = e_->AlInicioDeOracion != 0 || e_->SujetoTrasVerbo != 0 ||
                               e_->ModoDeClausulaActivo != 0 || e_->ProgresoDeClausula == 1
                           ? 1
                           : 0;
  // "had the men already gone": an inverted have + participle continues the
  // relative clause the way a longer auxiliary does.
  const bool invertido =
      e_->OrdenInvertido != 0 &&
      (e_->ModoDeVerboAuxiliar > 2 ||
       (e_->ModoDeVerboAuxiliar == 1 && ReconocerAdverbiosYParticipio(ctx_, e_, e_->PalabraActual - 2, nullptr,
                                                                     nullptr, kMaxLetrasDePatronDeSondeo)));
  if (invertido) {
    if (ContinuarClausulaRelativa(ctx_, e_) == 1) return 5;
  } else if (ResolverVerboDeClausula(ctx_, e_, dado) == 1) {
    return 5;
  }
  if (participio >= 0 && participio == e_->PalabraActual - 1) {
    ElegirAcepcionDeVerboParaComplemento(ctx_, e_, participio, ObtenerClaseDeConjugacion(e_, participio), 0, 0);
  }
  BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  AnularPreposicionesPendientes(e_);
  LeerComoAdjetivoPalabraPendiente(ctx_, e_, 1);
  if (ParticipioComoAdjetivo()) {
    e_->ProgresoDeClausula = 3;
    AsentarSalidaDelVerbo(e_);
    return 0;
  }
  const int32_t complemento = ComplementoDelVerbo();
  if (complemento != kSeguir) return complemento;
  // A phrase still waiting to be the subject: the verb closes it, unless the
  // verb is the one the phrase was found for.
  if (e_->SujetoDeClausula == 0 && e_->FinDeFraseNominal >= 0) {
    const int32_t v = e_->VerboDeClausula;
    // Where a "be" after adverbs would show a verb of its own: the verb
    // after the subject, or the comma right after it.
    int32_t anotada = -1;
    if (v >= 0 && v == e_->VerboCopulativo) {
      anotada = v < kUltimaPalabra && Puede(v + 1, ',') ? v + 1 : v;
    }
    const bool adjetivoDelPredicado = e_->PalabraAnterior >= 0 && e_->PalabraAnterior <= kUltimaPalabra &&
                                      e_->LetrasAsignadas[e_->PalabraAnterior] == 'A' && e_->PredicadoTrasFrase != 0;
    if (e_->SujetoPendiente == 0 && e_->ObjetoEInfinitivo == 0 && e_->VerboPredicado < 0 &&
        v >= e_->PosicionVerbalDeFrase &&
        (v == e_->VerboCopulativo || !PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, v, 'K') ||
         (ComplementoTrasVerbo(v) && !SerieTrasVerbo(v, nullptr))) &&
        !adjetivoDelPredicado && VerboConObjetoPendiente(ctx_, e_, v, 0, 0) == 0 &&
        !BeTrasSerie(anotada)) {
      // The verb closes the phrase as its subject: the "que" English leaves
      // out before a that-clause ("I think the man left") is due now, as at
      // the normal end of the clause (and after a participle read as the
      // predicate above: "I think the man is tired").
      AsentarSalidaDelVerbo(e_);
      return 2;
    }
    const int32_t cierre = CerrarSujetoPorConcordancia(ctx_, e_, 0, 0, verbo_, limite_, 7, acepciones_,
                                                       patron_, nombreVerbo_, e_->PalabraActual);
    return cierre == 1 ? 1 : cierre == 2 ? 4 : cierre == 3 ? 5 : 2;
  }
  return FinNormal();
}

}  // namespace

void LeerComoAdjetivoDeCopula(TRegGlobalIng* e, int32_t posicion) {
  e->LetraLexica[posicion] = 'A';
  e->AcepcionPreseleccionada[posicion] = kAcepcionPendiente;
}

int32_t BuscarAdjetivoTrasCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t desde) {
  TRegGlobalIng* e = estado;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> p{};
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> a{};
  int32_t posterior = 0;
  // The run ends in the participle itself, which has no finite form when
  // the verb's participle is its own word ("written", "seen"): non-finite
  // forms count as its verb here.
  const uint8_t noFinitas = e->AdmiteFormasNoFinitas;
  e->AdmiteFormasNoFinitas = 1;
  const bool serie = ReconocerSerieDeAdverbios(contexto, e, desde, 3, kMaxLetrasDePatronDeSondeo, p.data(),
                                               a.data(), posterior);
  e->AdmiteFormasNoFinitas = noFinitas;
  if (!serie || p[0] == '\0') return -1;
  const std::size_t largo = strnlen(p.data(), p.size());
  const int32_t fin = desde + static_cast<int32_t>(largo);
  if (PuedeSerCategoriaConTiempoComparado(contexto, e, fin, 'A', 20, 0)) return fin;
  // English puts no present or base verb form right after the copula: a
  // word that reads so and is also an adjective ("the door is open", "the
  // rooms are clean") is the copula's adjective, never a second verb.
  const int32_t tiempoDelVerbo = ObtenerTiempoVerbalAcepcion(e, fin, a[largo - 1]);
  if (tiempoDelVerbo > tiempo::kPresente || !PuedeSerCategoriaConTiempoComparado(contexto, e, fin, 'A', 0, 0)) {
    return -1;
  }
  return fin;
}

int32_t AnalizarPredicadoConLike(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t nombreVerbo, int32_t& posicionVerbo,
                                 int32_t& limiteDeNucleo, int32_t& mejorRango, int32_t,
                                 std::span<uint8_t> acepciones, std::span<char> patron) {
  (void)mejorRango;
  return TPredicado(contexto, estado, nombreVerbo, posicionVerbo, limiteDeNucleo, acepciones, patron)
      .Analizar();
}

void EscribirRelativoOmitido(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  const int32_t tras = estado->SiguienteAlSujeto;
  if (tras > 0) {
    if (PuedeSerCategoria(contexto, estado, tras - 1, 'B', 0)) {
      estado->LetrasAsignadas[tras - 1] = 'B';
      estado->AcepcionElegida[tras - 1] = static_cast<uint8_t>(estado->AcepcionEncontrada);
    } else {
      estado->Salidas[tras].ClaseDeInsercion = 1;
      estado->Salidas[tras].TextoInsertado.AssignPChar("que");
    }
  }
  estado->SiguienteAlSujeto = -1;
}

const char* RelativoDeNombreDeAdjunto(TRegGlobalIng* estado, int32_t p, int32_t j) {
  // "time" is left out: as "vez" it takes a plain "que" ("la primera vez que la vi").
  static constexpr const char* kEnQue[] = {"way", "manner", "day", "year", "moment",
                                           "week", "month", "night", "morning"};
  for (const char* nombre : kEnQue) {
    if (EsTextoInglesAcepcion(estado, p, j, nombre)) return "en que";
  }
  return EsTextoInglesAcepcion(estado, p, j, "place") ? "donde" : nullptr;
}

const char* RelativoAdverbialOmitido(TRegGlobalIng* estado, int32_t antecedente) {
  if (antecedente < 0 || antecedente > kUltimaPalabra ||
      estado->LetrasAsignadas[antecedente] != 'H') {
    return nullptr;
  }
  return RelativoDeNombreDeAdjunto(estado, antecedente, estado->AcepcionElegida[antecedente]);
}

bool HayMuchEnAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a) {
  for (int32_t w = a; w <= kUltimaPalabra && PuedeSerCategoria(contexto, estado, w, 'C', 0); ++w) {
    if (TerminaAcepcionEn(estado, w, estado->AcepcionEncontrada, "much", 4)) return true;
  }
  return false;
}

}  // namespace parlino
