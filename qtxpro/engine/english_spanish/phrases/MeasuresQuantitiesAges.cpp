/*
 * Translates a number together with what it counts or measures: ages, distances, sizes and
 * amounts. Traducir tries its steps in a fixed order, and the first that answers anything but
 * kSeguir ends the work and gives the caller its result code. A step probes the words ahead first
 * and commits them only once it has accepted the reading, so none commits a word and then answers
 * kSeguir. Commits go through the pending letter and sense in the shared sentence state and move
 * PalabraActual, which is why positions are kept relative to the number's own word. Distances and
 * measure phrases finish in Cierre, which settles agreement and the verb or passes the clause on.
 */
#include "qtxpro/engine/english_spanish/phrases/MeasuresQuantitiesAges.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// A step's answer that it does not apply. Zero cannot serve for this, because 0 is itself a result
// that ends the work.
constexpr int32_t kSeguir = -1;
constexpr uint8_t kCampoDeMedidas = ':';
constexpr int32_t kSegmentoDeGuion = 7;
using TPatron = std::array<char, kMaxLetrasDePatronDeSondeo + 1>;
using TAcepcionesDePatron = std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1>;

// Turns the answer of ClasificarComplementoDeClausula into this module's result codes. 13 and 15
// already have their own use in UltimasPruebas, so they move to 16 and 17, and 16 moves on to 18.
// What is not listed becomes 2.
int32_t CodigoDeComplementoDeClausula(int32_t codigo) {
  switch (codigo) {
    case 13: return 16;
    case 15: return 17;
    case 16: return 18;
    case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
    case 14:
      return codigo;
    default: return 2;
  }
}

// Does the same for CerrarClausulaCondicional. The pairs follow no arithmetic (3 gives 7, but 4
// gives 5), so each has to be written out; other answers become 2.
int32_t CodigoDeClausulaCondicional(int32_t codigo) {
  switch (codigo) {
    case 2: return 8;
    case 3: return 7;
    case 4: return 5;
    case 5: return 6;
    case 6: return 4;
    default: return 2;
  }
}

// Holds one attempt at one number and lives for a single call. The agreeing word and the class are
// references into the caller's variables, and the spans are the caller's buffers. The state
// pointer must not be null, since Traducir reads it at once.
class TMedidas {
 public:
  TMedidas(TArchivosDiccionario* ctx, TRegGlobalIng* e, std::span<char> letras,
           std::span<uint8_t> acepciones, uint8_t desdeAdjetivo, int32_t& concordante,
           int32_t& clase, int32_t limite)
      : ctx_(ctx), e_(e), letras_(letras), acepciones_(acepciones), desdeAdjetivo_(desdeAdjetivo),
        concordante_(concordante), clase_(clase), limite_(limite) {}
  int32_t Traducir();

 private:
  // A match leaves its sense in AcepcionEncontrada, and the next test may replace it; callers that
  // need the sense later copy it first.
  bool Puede(int32_t w, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, w, letra, sub);
  }
  bool Lee(int32_t w, int32_t j, const char* texto) { return EsTextoInglesAcepcion(e_, w, j, texto); }
  // Compares with the sense chosen for the word. A negative position answers false, so callers can
  // pass the word before the first one.
  bool LeeElegida(int32_t w, const char* texto) {
    return w >= 0 && Lee(w, e_->AcepcionElegida[w], texto);
  }
  // A noun phrase that starts at w; fin receives where it ends and is -1 until the recogniser
  // fills it.
  bool FraseEn(int32_t w, int32_t& fin) {
    fin = -1;
    return ReconocerFraseNominal(ctx_, e_, w, w, fin, 0, 0);
  }
  bool FraseEn(int32_t w) {
    int32_t fin = -1;
    return FraseEn(w, fin);
  }
  // After a successful commit the word just committed is at PalabraActual - 1, which is how the
  // steps find it again. On false the steps give up with 5.
  bool Confirmar(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(ctx_, e_);
  }
  // Commits the current word with the pending letter and sense the caller set.
  bool ConfirmarPendiente() { return ConfirmarPalabraYAvanzar(ctx_, e_); }
  // The noun reading of subcategory 2, 1 or any, in that order.
  bool NombreDeMedida(int32_t w) { return Puede(w, 'H', 2) || Puede(w, 'H', 1) || Puede(w, 'H'); }
  // Commits the current word as the measure noun: singular after "one".
  bool ConfirmarNombreDeMedida() {
    // Word and sense are copied before the commit moves on. The sense is the one the caller's
    // NombreDeMedida test has just found, so no other test may come between the two.
    const int32_t w = e_->PalabraActual;
    const int32_t j = e_->AcepcionEncontrada;
    PonerNumeroAcepcion(e_, w, j, LeeElegida(w - 1, "one") ? 1 : 2);
    AjustarSustantivoPartitivo(ctx_, e_, w, j, 1);
    return Confirmar('H', j);
  }
  // The pattern covers the words after x and ends in the verb: from x = 6 a length of 2 puts the
  // verb at word 8. The answer is -1 when the run is not recognised.
  int32_t LargoDeSerie(int32_t x, int32_t numero, TPatron& patron, TAcepcionesDePatron& acepciones) {
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(ctx_, e_, x, numero, kMaxLetrasDePatronDeSondeo, patron.data(),
                                   acepciones.data(), posterior)) {
      return -1;
    }
    return static_cast<int32_t>(strnlen(patron.data(), patron.size()));
  }
  int32_t LargoDeSerie(int32_t x, int32_t numero) {
    TPatron p{};
    TAcepcionesDePatron a{};
    return LargoDeSerie(x, numero, p, a);
  }
  // The length of the noun, adverbs and agreeing verb after w; -1 when none follows.
  int32_t LargoDeNombreYVerbo(int32_t w, int32_t numero = 3) {
    TPatron p{};
    TAcepcionesDePatron a{};
    int32_t posterior = 0;
    if (!ReconocerSustantivoYVerbo(ctx_, e_, w, numero, kMaxLetrasDePatronDeSondeo, p.data(), a.data(),
                                   posterior)) {
      return -1;
    }
    return static_cast<int32_t>(strnlen(p.data(), p.size()));
  }
  bool NombreYVerboTras(int32_t w, int32_t numero = 3) { return LargoDeNombreYVerbo(w, numero) >= 0; }
  // Copies a probe's pattern into the caller's buffers, cut to the limit and
  // to the buffers' own sizes.
  void CopiarPatron(const TPatron& patron, const TAcepcionesDePatron& acepciones) {
    // An empty buffer has no room even for the terminator, and size() - 1 below would wrap round
    // to a huge value.
    if (letras_.empty()) return;
    auto cabe = static_cast<std::size_t>(std::max(0, limite_));
    // The smallest room wins: with a limit of 6, ten letters of buffer and four senses, four
    // entries are copied. One place in the letters is kept for the terminator; the senses get
    // none.
    cabe = std::min({cabe, letras_.size() - 1, acepciones_.size(), patron.size() - 1});
    const std::size_t largo = std::min(strnlen(patron.data(), patron.size()), cabe);
    std::copy_n(patron.begin(), largo, letras_.begin());
    std::copy_n(acepciones.begin(), largo, acepciones_.begin());
    letras_[largo] = '\0';
  }
  void EscribirAntes(int32_t w, const char* texto) {
    e_->Salidas[w].ClaseDeInsercion = 1;
    e_->Salidas[w].TextoInsertado.AssignPChar(texto);
  }
  // The frame is looked up at the depth of the moment, so after AbrirNivelDeClausula it has to be
  // asked for again rather than kept from before.
  TMarcoDeClausula& Marco() {
    return e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula;
  }
  // The word that agrees with the measure takes the number and gender.
  void Concordar(int32_t numero, int32_t genero) {
    const int32_t w = concordante_;
    // A position outside the sentence means there is no word to agree, and nothing is changed.
    if (w < 0 || w > kUltimaPalabra) return;
    PonerNumeroAcepcion(e_, w, e_->AcepcionElegida[w], static_cast<uint8_t>(numero));
    PonerGeneroAcepcion(e_, w, e_->AcepcionElegida[w], static_cast<uint8_t>(genero));
  }

  void ConcordarTrasGrupoVerbal(int32_t verbo, int32_t acepcionDelVerbo);
  int32_t EdadConGuion(int32_t c);
  int32_t MasOMenos(int32_t c);
  int32_t Distancia(int32_t c);
  int32_t FraseDeMedida(int32_t c);
  int32_t Cierre(int32_t c, bool trasVerboPrincipal = false);
  int32_t Cantidades(int32_t c);
  int32_t UltimasPruebas(int32_t c);
  // Sets the number that the counted noun must have: for class 8, 1 after "one" or "1" and 2 after
  // anything else; for class 5, the number of the sense itself. Other classes leave
  // NumeroRequerido as it was.
  void NumeroRequeridoPorElNumero(int32_t c) {
    const int32_t j = e_->AcepcionPendiente;
    if (clase_ == 8) {
      e_->NumeroRequerido = Lee(c, j, "one") || Lee(c, j, "1") ? 1 : 2;
    } else if (clase_ == 5) {
      e_->NumeroRequerido = ObtenerNumeroInglesAcepcion(e_, c, j);
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  std::span<char> letras_;
  std::span<uint8_t> acepciones_;
  uint8_t desdeAdjetivo_;
  int32_t& concordante_;
  int32_t& clase_;
  int32_t limite_;
  // NumeroRequerido as it stood on entry. The steps put it back when they open a clause level, so
  // that the plural asked for by "five" does not carry over to what follows the measure.
  int32_t requerido_ = 0;
};

// "a five-year-old boy": "de" before the adjective, "edad" for "old".
int32_t TMedidas::EdadConGuion(int32_t c) {
  if (!EsPalabraConGuion(e_, c) || ObtenerClaseDeSegmentoPalabra(e_, c) != kSegmentoDeGuion) {
    return kSeguir;
  }
  // The first noun of the hyphenated group has to be the word right after the number, as "year" is
  // in "five-year-old"; a noun found further on does not count.
  int32_t nombre = -1;
  for (int32_t k = c + 1; k <= kUltimaPalabra && ObtenerClaseDeSegmentoPalabra(e_, k) == kSegmentoDeGuion;
       ++k) {
    if (Puede(k, 'H')) {
      nombre = k;
      break;
    }
  }
  if (nombre != c + 1) return kSeguir;
  if (!ConfirmarPendiente()) return 5;
  const int32_t w = e_->PalabraActual;
  // Only a failed commit ends the step here. If the word has no noun reading, the step goes on to
  // the adjective.
  if (NombreDeMedida(w) && !ConfirmarNombreDeMedida()) return 5;
  const int32_t a = e_->PalabraActual;
  if (Puede(a, 'A')) {
    EscribirAntes(a, "de");
    if (!Confirmar('A', e_->AcepcionEncontrada)) return 5;
    const int32_t previa = e_->PalabraActual - 1;
    // The "de" goes before whatever adjective closes the group, but only "old" has its translation
    // replaced.
    if (LeeElegida(previa, "old")) PonerTraduccionAcepcion(e_, previa, e_->AcepcionElegida[previa], "edad");
  }
  return 5;
}

// "two more books", "two more large books".
int32_t TMedidas::MasOMenos(int32_t c) {
  if (clase_ != 8 || !Puede(c + 1, 'A')) return kSeguir;
  // The sense of "more" is kept here because the tests below overwrite AcepcionEncontrada, and the
  // commit at the end still needs it.
  const int32_t j = e_->AcepcionEncontrada;
  if (!Lee(c + 1, j, "more") && !Lee(c + 1, j, "less") && !Lee(c + 1, j, "fewer")) return kSeguir;
  if (EsPalabraConGuion(e_, c + 1)) {
    if (Puede(c + 1, 'C') && EsPalabraIndeterminada(e_, c + 1, 'C')) {
      // Inside a hyphenated group the word is only prepared with a letter and a pending sense;
      // nothing is committed and the answer is 3.
      e_->LetraLexica[c + 1] = 'C';
      e_->AcepcionPreseleccionada[c + 1] = kAcepcionPendiente;
      return 3;
    }
    return kSeguir;
  }
  int32_t fin = -1;
  if (!FraseEn(c + 2, fin)) return kSeguir;
  // The sense is changed only now that a noun phrase is known to follow, since no path from here
  // answers kSeguir.
  PonerMarcaOrdinalAcepcion(e_, c + 1, j, 1);
  PonerSubcategoriaAcepcion(e_, c + 1, j, 11);
  // A phrase of one word gives 14: in "two more books" with the number at 0, the phrase starts and
  // ends at 2. One that opens with an adjective, as in "two more large books", gives 3, and others
  // give 9.
  const int32_t codigo = fin == c + 2 ? 14 : Puede(c + 2, 'A') ? 3 : 9;
  if (!ConfirmarPendiente() || !Confirmar('A', j)) return 5;
  return codigo;
}

// "is ten miles away from here", "lives ten miles away from here": "a" after
// the verb. Any main verb takes a measure before "away" ("vive a diez
// millas"), where a plain "diez millas fuera" is wrong Spanish; an object
// before "away" stays one ("threw ten balls away"), and "from" alone stays
// with the linking verb ("walked ten miles from the station").
int32_t TMedidas::Distancia(int32_t c) {
  const int32_t v = e_->VerboDeClausula;
  // The verb must stand right before the number: in "lives ten miles away" with the verb at 1, the
  // number is at 2.
  if (v < 0 || v != c - 1 || v == e_->BeSinExpresion) return kSeguir;
  if (!Puede(c + 2, 'C') && !Puede(c + 2, 'G')) return kSeguir;
  if (!Puede(c + 1, 'H')) return kSeguir;
  // The word has not been committed yet, so its chosen sense may not be the one that holds this
  // text; sense 0 is tried as well.
  const bool away = Lee(c + 2, e_->AcepcionElegida[c + 2], "away") || Lee(c + 2, 0, "away");
  const bool from = Lee(c + 2, e_->AcepcionElegida[c + 2], "from") || Lee(c + 2, 0, "from");
  const bool copulativo = v == e_->VerboCopulativo;
  if (copulativo ? !away && !from
                 : !away || !PuedeSerCategoriaConCampoTematico(ctx_, e_, c + 1, 'H', kCampoDeMedidas)) {
    return kSeguir;
  }
  e_->Salidas[v].ClaseDeInsercion = 1;
  // The text goes into the verb's own output and so comes after the verb, where EscribirAntes
  // would put it ahead.
  e_->Salidas[v].TextoDeSalida.AssignPChar("a");
  AbrirNivelDeClausula(ctx_, e_);
  Marco().Tipo = 1;
  e_->NumeroRequerido = requerido_;
  if (!ConfirmarPendiente()) return 5;
  if (!Puede(e_->PalabraActual, 'H')) return 5;
  e_->PalabraFijada = -1;
  if (copulativo) ElegirSerOEstar(ctx_, e_, v, 0);
  if (!Confirmar('H', e_->AcepcionEncontrada)) return 5;
  // With "away" present only that word is committed here; a "from" after it is left for the steps
  // that follow.
  if (away) {
    if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 5;
  } else if (!Puede(e_->PalabraActual, 'G') || !Confirmar('G', e_->AcepcionEncontrada)) {
    return 5;
  }
  // The flag sends Cierre to its after-the-verb branch even when the verb is not a linking one, as
  // with "lives".
  return Cierre(c, true);
}

// "five feet long", "three years old".
int32_t TMedidas::FraseDeMedida(int32_t c) {
  const int32_t a = c + 2;
  const bool adjetivo = Puede(a, 'A', 1) || PuedeSerCategoriaEnRango(ctx_, e_, a, 'A', 10, 255) ||
                        Puede(a, 'A', 3);
  if (!adjetivo || Puede(a, 'G') || Lee(a, 0, "left") || Lee(a, 0, "only") ||
      PuedeSerCategoriaConTiempoComparado(ctx_, e_, a, 'A', 20, 0) ||
      PuedeSerCategoriaConTiempoComparado(ctx_, e_, a, 'K', 3, 0) || !Puede(c + 1, 'H')) {
    return kSeguir;
  }
  // "old", "long" and "short" may close the phrase by themselves; other adjectives need a noun
  // phrase after them.
  if (!FraseEn(c + 3) && !Lee(a, 0, "old") && !Lee(a, 0, "long") && !Lee(a, 0, "short")) {
    return kSeguir;
  }
  // Records that a measure reading was possible, whether or not it is taken below. MedidaForzada
  // then takes it without the tests.
  e_->MedidaOfrecida = 1;
  const int32_t jn = e_->AcepcionEncontrada;
  bool toma = e_->MedidaForzada != 0;
  if (!toma) {
    const int32_t largo = LargoDeNombreYVerbo(c);
    // A plural noun is refused only when a noun and verb run follows the number and a verb group
    // starts right after that run. With the number at 3 and a run of 2, the group is tested at
    // word 6.
    const bool numero = ObtenerNumeroAcepcion(e_, c + 1, jn) != 2 || largo < 0 ||
                        !ReconocerGrupoVerbal(ctx_, e_, 0, c + largo + 1, 0, 0);
    const bool nombre = (!Puede(c + 1, 'H') || PuedeSerCategoriaEnRango(ctx_, e_, c + 1, 'H', 0, 3)) &&
                        ObtenerTipoPluralAcepcion(e_, c + 1, jn) != 2 && !Puede(c + 1, 'M');
    toma = numero && nombre;
  }
  if (!toma) return kSeguir;
  AbrirNivelDeClausula(ctx_, e_);
  if (desdeAdjetivo_ != 0) EscribirAntes(c, "de");
  // An "about" already committed before the number gets its letter changed to go with the amount,
  // provided it can be read that way.
  if (c > 0 && LeeElegida(c - 1, "about") && EsPalabraIndeterminada(e_, c - 1, 'C')) {
    e_->LetrasAsignadas[c - 1] = 'C';
  }
  if (!ConfirmarPendiente()) return 5;
  if (NombreDeMedida(e_->PalabraActual) && !ConfirmarNombreDeMedida()) return 5;
  if (Puede(e_->PalabraActual, 'A') && !Confirmar('A', e_->AcepcionEncontrada)) return 5;
  Marco().Tipo = 1;
  e_->NumeroRequerido = requerido_;
  const int32_t previa = e_->PalabraActual - 1;
  if (LeeElegida(previa, "old")) PonerTraduccionAcepcion(e_, previa, e_->AcepcionElegida[previa], "edad");
  const int32_t w = e_->PalabraActual;
  // With no noun phrase next, another clause level is opened, unless a comma or a conjunction
  // leads to a phrase long enough: with the connector at 5, the phrase starts at 6 and must end at
  // 8 or later.
  if (!FraseEn(w)) {
    const bool nexo = Puede(w, ',') || Puede(w, 'B', 1);
    int32_t fin = -1;
    if (!nexo || !FraseEn(w + 1, fin) || fin <= w + 2) AbrirNivelDeClausula(ctx_, e_);
  }
  // A "one" that stands for the noun is taken into the measure, and its number becomes the
  // required one.
  if (Puede(e_->PalabraActual, 'H') && Lee(e_->PalabraActual, e_->AcepcionEncontrada, "one")) {
    e_->NumeroRequerido = ObtenerNumeroAcepcion(e_, e_->PalabraActual, e_->AcepcionEncontrada);
    if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 5;
  }
  return Cierre(c);
}

// What the measure leaves to the verb: "tener" for an age or a size after
// the verb, "de" before a measure, or the clause rules after it.
int32_t TMedidas::Cierre(int32_t c, bool trasVerboPrincipal) {
  const int32_t v = e_->VerboDeClausula;
  const int32_t w = e_->PalabraActual;
  // This branch serves a measure that does not follow its verb, so the verb still has to be found
  // ahead.
  if (e_->VerboCopulativo != v && !trasVerboPrincipal) {
    // With no number required, 3 is used, the value the noun and verb probe also takes by default.
    e_->NumeroDeFrase = e_->NumeroRequerido == 0 ? 3 : e_->NumeroRequerido;
    TPatron patron{};
    TAcepcionesDePatron acepciones{};
    const int32_t largo = LargoDeSerie(w - 1, e_->NumeroDeFrase, patron, acepciones);
    if (largo >= 0 && e_->SujetoDeClausula != 0) {
      int32_t fin = w + 1;
      if (LargoDeSerie(w, e_->NumeroDeSujeto) >= 0 ||
          BuscarFinDeComplemento(ctx_, e_, false, fin, static_cast<uint8_t>(e_->NumeroDeSujeto), 0)) {
        // The probe began at the last committed word: with w = 4 and a length of 2 the verb is
        // word 5, and its sense is the second of the run.
        const int32_t verbo = w - 1 + largo;
        e_->NumeroPendiente =
            ObtenerPersonaAcepcion(e_, verbo, acepciones[static_cast<std::size_t>(largo - 1)]) == 3 ? 1 : 2;
        DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual, e_->NumeroPendiente, 1,
                                          e_->NumeroPendiente, verbo, 0, -1, 0);
        Concordar(e_->NumeroPendiente, 1);
        // If the run still holds with the number just settled, the last word is taken back: it
        // becomes current and pending again and its assigned letter is cleared, so that the
        // classifier starts from it.
        if (LargoDeSerie(w - 1, e_->NumeroConcordantePendiente) >= 0 && w > 0) {
          e_->PalabraActual = w - 1;
          e_->LetraPendiente = e_->LetrasAsignadas[w - 1];
          e_->AcepcionPendiente = e_->AcepcionElegida[w - 1];
          e_->LetrasAsignadas[w - 1] = '\0';
          CopiarPatron(patron, acepciones);
          return CodigoDeComplementoDeClausula(
              ClasificarComplementoDeClausula(ctx_, e_, letras_, acepciones_, 0, 0, limite_));
        }
      }
    }
    // A noun and verb run counted from the word before the number blocks this path, unless the
    // word after the number can be read as 'C'.
    if (largo >= 0 && (!NombreYVerboTras(c - 1) || Puede(c + 1, 'C')) &&
        ReconocerGrupoVerbal(ctx_, e_, 0, w - 1 + largo, static_cast<uint8_t>(e_->NivelDeSujetoActual), 0)) {
      if (desdeAdjetivo_ == 0) {
        ConcordarTrasGrupoVerbal(w - 1 + largo, acepciones[static_cast<std::size_t>(largo - 1)]);
      }
      CopiarPatron(patron, acepciones);
      // The probe's own buffers hold the whole run, whatever room the caller's have.
      return CodigoDeClausulaCondicional(
          CerrarClausulaCondicional(ctx_, e_, patron.data(), 0, largo, acepciones.data()));
    }
    return 5;
  }
  const int32_t n = e_->PosicionDeNumero;
  // The verb is right before the number or has one 'C' word between them: in "is about ten", verb
  // at 2 and number at 4. Asking for v >= 0 also keeps n - 1 inside the sentence.
  const bool trasVerbo = v >= 0 && (v == n - 1 || (v == n - 2 && e_->LetrasAsignadas[n - 1] == 'C'));
  // The number itself was read as a number, not as a noun ("ten" also
  // reads "decenas"): what counts is how it was committed.
  if (!trasVerbo || e_->LetrasAsignadas[c] == 'H') return 5;
  const int32_t previa = w - 1;
  if (LeeElegida(previa, "old") || LeeElegida(previa, "long")) {
    PonerTraduccionAcepcion(e_, v, e_->AcepcionElegida[v], "tener");
    // "Tener" replaces the verb here, as Spanish has a person "have" years: "tiene cinco años".
    PonerNumeroTraduccionAcepcion(e_, v, e_->AcepcionElegida[v], 41);
  } else if (!LeeElegida(previa, "away") && !LeeElegida(previa, "from")) {
    // "away" and "from" are left out because Distancia has already put "a" after the verb.
    EscribirAntes(n, "de");
  }
  Concordar(ObtenerNumeroAcepcion(e_, v, e_->AcepcionElegida[v]),
            ObtenerGeneroAcepcion(e_, v, e_->AcepcionElegida[v]));
  return 9;
}

// The measure before a verb group agrees with what the group leads to: the
// noun phrase after its verb, else the number the phrase already requires,
// else the verb's own person.
void TMedidas::ConcordarTrasGrupoVerbal(int32_t verbo, int32_t acepcionDelVerbo) {
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  int32_t numero = 0;
  if (ObtenerConcordanciaDeFraseNominal(ctx_, e_, verbo + 1, persona, 0, 0, 0, 0, 0, genero, nucleo) != 0) {
    // Persons 1 to 3 are singular and the higher ones plural, so a phrase in person 6 gives number
    // 2.
    numero = persona <= 3 ? 1 : 2;
  } else if (e_->NumeroRequerido != 0) {
    numero = e_->NumeroRequerido;
    genero = 1;
    const int32_t n = e_->NivelDeSujetoActual;
    TRanurasDeSujeto& r = e_->RanurasDeSujeto;
    if (n >= 0 && n <= r.PersonaDeSujeto.Ultimo()) {
      // The subject slots take third person to match the number: 3 for the singular, 6 for the
      // plural. The main and alternate slots are written alike so that they cannot disagree.
      const uint8_t rasgo = numero == 1 ? 3 : 6;
      r.RasgoVerbalDeSujeto[n] = r.PersonaDeSujeto[n] = rasgo;
      r.RasgoVerbalDeSujetoAlterno[n] = r.PersonaDeSujetoAlterna[n] = rasgo;
      r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = 1;
    }
  } else {
    numero = ObtenerPersonaAcepcion(e_, verbo, acepcionDelVerbo) == 3 ? 1 : 2;
    genero = 1;
  }
  // The pending values are set along with the agreeing word, so that later agreement starts from
  // the same number and gender.
  e_->NumeroPendiente = e_->NumeroConcordantePendiente = numero;
  e_->GeneroPendiente = genero;
  Concordar(numero, genero);
}

// "three million dollars", "20 %", "two dollars".
int32_t TMedidas::Cantidades(int32_t c) {
  // Coming from the adjective rule, 0 ends the whole attempt; UltimasPruebas is not reached.
  if (desdeAdjetivo_ != 0) return 0;
  const bool guion = EsPalabraConGuion(e_, c);
  if (!((clase_ == 5 && guion) || clase_ == 8)) return kSeguir;
  TPatron patron{};
  TAcepcionesDePatron acepciones{};
  // Two nouns after the number, as in "three million dollars", put the measure two words on. The
  // other way in is a current word that is itself a large number; then n stays 0 and the measure
  // is that word.
  const bool hh = ProbarPatronDeCategorias(ctx_, e_, "HH", "00", kMaxLetrasDePatronDeSondeo,
                                           patron.data(), acepciones.data());
  const bool grande = EsNumeroGrande(ctx_, e_, c) &&
                      ((c > 0 && e_->LetrasAsignadas[c - 1] == 'I') || guion || FraseEn(c + 1));
  if (!hh && !grande) return kSeguir;
  int32_t n = hh ? 2 : 0;
  if (!hh) patron[0] = '\0';
  // The measure is the last of the singular nouns that follow the pair.
  while (hh && n < kMaxLetrasDePatronDeSondeo && Puede(c + n + 1, 'H') &&
         ObtenerNumeroAcepcion(e_, c + n + 1, e_->AcepcionEncontrada) != 2) {
    // n is below the maximum here and the arrays hold one entry more, so both this letter and the
    // terminator after it fit.
    patron[static_cast<std::size_t>(n)] = 'H';
    acepciones[static_cast<std::size_t>(n)] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    patron[static_cast<std::size_t>(n) + 1] = '\0';
    ++n;
    e_->NumeroRequerido = 2;
  }
  if (Puede(c + n + 1, 'A', 9)) return kSeguir;
  // Where a clause is under way and expects its subject, an amount followed
  // by a subject of its own is no unit of that clause.
  if ((e_->ModoDeClausulaActivo != 0 || e_->SujetoEsperado != 0) && TLector{ctx_, e_}.Sujeto(1, c + n + 1)) {
    return kSeguir;
  }
  const int32_t m = c + n;
  // "two apples left" counts apples: "left" is no unit, as the measure phrase above already
  // holds ("five feet long" but not "two apples left").
  if (hh && Puede(m, 'H') && Lee(m, e_->AcepcionEncontrada, "left")) return kSeguir;
  // The offer is recorded before the refusal is looked at, so it is noted even when the caller has
  // ruled the measure out.
  e_->MedidaOfrecida = 1;
  if (e_->MedidaRehusada != 0) return kSeguir;
  if (e_->MedidaForzada == 0) {
    if (Puede(m + 1, 'C')) return kSeguir;
    if (!Puede(m, 'H')) return kSeguir;
    const int32_t j = e_->AcepcionEncontrada;
    const bool campo = PuedeSerCategoriaConCampoTematico(ctx_, e_, m, 'H', kCampoDeMedidas);
    if (!guion) {
      // Without a hyphen the noun needs some sign of being a unit: a number that clashes with the
      // required one, the measures field, a subcategory 5 noun after a fitting word, or one of
      // three fixed texts. "20 %" passes by the last.
      const bool cuenta = !CoincidenValoresOAmbos(ObtenerNumeroAcepcion(e_, m, j), e_->NumeroRequerido) || campo ||
                          (Puede(m, 'H', 5) && m > 0 &&
                           (e_->LetrasAsignadas[m - 1] == 'I' || Puede(m - 1, 'A', 5) || Puede(m - 1, 'A', 8))) ||
                          Lee(m, j, "year") || Lee(m, j, "%") || Lee(m, j, "meter");
      if (!cuenta) return kSeguir;
    }
    if (ObtenerTipoPluralAcepcion(e_, m, j) == 2) return kSeguir;
  }
  if (PuedeSerCategoriaConCampoTematico(ctx_, e_, m, 'H', kCampoDeMedidas)) {
    // The sense is stored while AcepcionEncontrada still holds the one that matched the measures
    // field; the plain noun test below may find another.
    e_->LetraLexica[m] = 'H';
    e_->AcepcionPreseleccionada[m] = static_cast<uint8_t>(e_->AcepcionEncontrada);
  }
  if (!Puede(m, 'H')) return kSeguir;
  const int32_t jm = e_->AcepcionEncontrada;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, m, jm);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, m, jm);
  if (Puede(m, 'M')) return kSeguir;
  // When the measure can also be an adjective and a noun phrase lies beyond it, only the number is
  // committed. IndicadorDeMedida stays set, and Traducir reads it when it handles a number.
  if ((FraseEn(m + 2) || (Puede(m + 1, ',') && FraseEn(m + 2))) &&
      (Puede(m, 'A', 5) || Puede(m, 'A', 8))) {
    if (!ConfirmarPendiente()) return 5;
    e_->IndicadorDeMedida = 1;
    return 3;
  }
  AbrirNivelDeClausula(ctx_, e_);
  Marco().Tipo = 1;
  if (n == 0) Marco().Dato2 = 1;
  e_->NumeroRequerido = requerido_;
  // With nouns in the pattern, the measure's sense is the last one there: for n = 2, entry 1. With
  // none, the measure is the current word and its sense is still the pending one.
  const int32_t js = n > 0 ? acepciones[static_cast<std::size_t>(n - 1)] : e_->AcepcionPendiente;
  if (EsAcepcionAlfabeticaSinTraduccion(e_, m, js)) {
    PonerNumeroAcepcion(e_, m, js, Lee(c, e_->AcepcionPendiente, "one") ? 1 : 2);
  }
  CopiarPatron(patron, acepciones);
  // The number and the nouns of the pattern are committed together. The pattern is read from the
  // caller's buffer, so the cut made by CopiarPatron also limits how many nouns go in.
  if (!ConfirmarPalabraYPatron(ctx_, e_, letras_.empty() ? "" : letras_.data(), acepciones_.data())) {
    return 5;
  }
  return 14;
}

// Runs when no step has claimed the number. Only its last exit commits the number; the others
// return a code and leave it pending.
int32_t TMedidas::UltimasPruebas(int32_t c) {
  // "two is enough": a number with a verb of its own and no noun to count is
  // itself the noun.
  if (ObtenerSubcategoriaAcepcion(e_, c, e_->AcepcionPendiente) == 8) {
    TPatron patron{};
    TAcepcionesDePatron acepciones{};
    const bool nombreSolo = ProbarPatronDeCategorias(ctx_, e_, "H", "0", kMaxLetrasDePatronDeSondeo,
                                                     patron.data(), acepciones.data());
    const bool participioConFrase =
        PuedeSerCategoriaConTiempoComparado(ctx_, e_, c + 1, 'A', 20, 0) && FraseEn(c + 1);
    if (!nombreSolo && LargoDeSerie(c, 1) >= 0 && !participioConFrase) {
      AgregarLecturaDeSustantivo(e_, c);
      return 14;
    }
  }
  if (e_->OpcionDeNumero != 0) return 15;
  // Traducir does this only when nothing was required on entry; here the number's own requirement
  // replaces an earlier one.
  NumeroRequeridoPorElNumero(c);
  if (!Puede(c + 1, 'C') ||
      (!Puede(c + 1, 'C', 8) && ObtenerTipoPluralAcepcion(e_, c + 1, e_->AcepcionEncontrada) != 1)) {
    return 13;
  }
  if (!ConfirmarPendiente()) return 5;
  e_->IndicadorDeMedida = 1;
  return 9;
}

int32_t TMedidas::Traducir() {
  const int32_t c = e_->PalabraActual;
  const int32_t j = e_->AcepcionPendiente;
  // These are not numbers to measure with, so the answer comes before anything in the state is
  // changed.
  if (Lee(c, j, "all") || Lee(c, j, "some")) return 0;
  // Has to be saved before NumeroRequeridoPorElNumero can overwrite it.
  requerido_ = e_->NumeroRequerido;
  // Of the caller's word and the determiner, the one further to the right is the one that will
  // agree; the change is seen by the caller.
  if (e_->MarcaDeDeterminante > concordante_) concordante_ = e_->MarcaDeDeterminante;
  e_->PosicionDeNumero = c;
  if (e_->IndicadorDeMedida == 0) {
    e_->NumeroDeMedida = 0;
  } else if (e_->NumeroRequerido == 0) {
    e_->NumeroDeMedida = Lee(c, j, "one") ? 1 : 2;
  }
  if (e_->NumeroRequerido == 0) NumeroRequeridoPorElNumero(c);
  // A refused measure skips the phrase steps, but Cantidades is still tried and looks at the
  // refusal itself.
  if (e_->MedidaRehusada == 0) {
    for (auto paso : {&TMedidas::EdadConGuion, &TMedidas::MasOMenos}) {
      const int32_t r = (this->*paso)(c);
      if (r != kSeguir) return r;
    }
    // This exit stands between the two pairs of steps: hyphenated ages and "two more books" have
    // their chance first, while distances and measure phrases are not tried before such an
    // adjective.
    if (PuedeSerCategoriaEnRango(ctx_, e_, c + 1, 'A', 2, 9)) return 0;
    for (auto paso : {&TMedidas::Distancia, &TMedidas::FraseDeMedida}) {
      const int32_t r = (this->*paso)(c);
      if (r != kSeguir) return r;
    }
  }
  const int32_t r = Cantidades(c);
  if (r != kSeguir) return r;
  return UltimasPruebas(c);
}

}  // namespace

// Builds a fresh object for each call, so what lasts is in the sentence state, the caller's
// buffers and the two references.
int32_t TraducirMedidasYEdad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             std::span<char> letras, uint8_t desdeReglaAdjetiva,
                             int32_t& palabraConcordante, int32_t& clase, int32_t limite,
                             std::span<uint8_t> acepciones) {
  return TMedidas(contexto, estado, letras, acepciones, desdeReglaAdjetiva, palabraConcordante, clase,
                  limite)
      .Traducir();
}

// Looks for the words inside the English text of the number's adjective sense, so "millions"
// counts as well as "million". A missing sense record answers false.
bool EsNumeroGrande(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t i) {
  if (!PuedeSerCategoria(contexto, estado, i, 'A', 8)) return false;
  const TRegAcepcion* r = RegistroDeAcepcion(estado, i, estado->AcepcionEncontrada);
  if (r == nullptr) return false;
  const char* texto = TextoDe(r->TextoIngles);
  for (const char* grande : {"billion", "million", "thousand"}) {
    if (std::strstr(texto, grande) != nullptr) return true;
  }
  return false;
}

}  // namespace parlino
