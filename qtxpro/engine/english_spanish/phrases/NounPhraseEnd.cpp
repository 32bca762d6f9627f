#include "qtxpro/engine/english_spanish/phrases/NounPhraseEnd.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseExtent.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectClose.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr uint8_t kClausulaPosesiva = 23;
constexpr uint8_t kAdjetivoConSer = 8;
// Where a step of the refinement loop sends the phrase (a step code of the
// tree is returned as it is).
constexpr int32_t kACierre = -10;     // the closing steps
constexpr int32_t kAFinAqui = -11;    // the phrase ends here
constexpr int32_t kOtraVuelta = -12;  // the loop runs again
constexpr int32_t kSeguirPaso = -13;  // on with the next step
constexpr int32_t kAlNucleo = -14;    // straight to the head choice
constexpr int32_t kAlPredicado = -15;     // the tree's predicate step
constexpr int32_t kAdjetivoCerrado = -16; // the following-adjective rule closed the phrase
constexpr int32_t kRangoAusente = 20;


class TRefinado {
 public:
  TRefinado(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f)
      : ctx_(ctx), e_(e), f_(f) {}
  int32_t Refinar(TEntradaDeRefinado entrada);

 private:
  // "room number one": the phrase before a following adjective is committed
  // here. -1 when the rule does not apply, kAdjetivoCerrado when it closed the
  // phrase, kAlPredicado for the predicate step, else a step code.
  int32_t AdjetivoQueSigue();
  bool VerboAnteNumero(int32_t s, int32_t inicio, int32_t fin);
  bool VerboTrasNombrePropio(int32_t s, int32_t inicio, int32_t fin);
  bool VerboTrasSujetoSingular(int32_t s, int32_t inicio, int32_t fin);
  bool VerboDeTerceraTrasNombreSingular(int32_t fin);
  bool EsNumeroEnCifras(int32_t p);
  int32_t Cerrar();
  bool CerrarAntesDelAdjetivo();
  bool SujetoAbierto();
  int32_t VerboAlFinal();
  int32_t Coordinacion();
  int32_t CerrarCorto();
  int32_t CandidatoAVerbo(uint8_t numeroFinal);
  int32_t NombreYVerboTras();
  uint8_t NumeroComoNombre(int32_t p);
  bool SujetoEn(int32_t p, int32_t numero = 0);
  bool VerboConComplemento(int32_t verbo);
  int32_t GrupoVerbalTrasLaFrase();
  int32_t ConcordanciaConElVerbo();
  int32_t ReiniciarDesdeElPuntoDeControl();
  void AdjetivoAlFinal();
  void AdjuntosAnteInfinitivo();
  bool ClausulaDeComunicacionTras(int32_t fin);
  int32_t NucleoPorRango(int32_t nucleo);
  void FinAqui();
  bool SigueLaFrase();
  bool PatronEn(int32_t w, int32_t& verbo);
  bool Serie(int32_t p, int32_t numero, bool verbos);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  TFraseNominal& f_;
};

// The word at `fin` can be a present verb of the third person and the word
// before it a singular noun: the pair a noun compound and a subject with its
// verb both read.
bool TRefinado::VerboDeTerceraTrasNombreSingular(int32_t fin) {
  return PuedeSerCategoria(ctx_, e_, fin - 1, 'H', 0) &&
         ObtenerNumeroConcordanciaAcepcion(e_, fin - 1, e_->AcepcionEncontrada) == 1 &&
         PuedeSerCategoriaConTiempoComparado(ctx_, e_, fin, 'K', 1, 0) &&
         ObtenerPersonaAcepcion(e_, fin, e_->AcepcionEncontrada) == 3;
}

// "The park covers 19,500 km": a number after a phrase whose last word is a present verb that
// agrees with the noun before it, in a sentence with no word after the number that reads only as
// a verb (but after a comma or a copulative conjunction), counts what follows it; the phrase's last word is that noun's verb, not the head of a
// compound ("Las portadas del parque 19,500"). The word is fixed as a verb for the parse again.
bool TRefinado::VerboAnteNumero(int32_t s, int32_t inicio, int32_t fin) {
  if (fin <= inicio || e_->LetraLexica[fin] == 'K' || !EsNumeroEnCifras(s)) return false;
  if (!VerboDeTerceraTrasNombreSingular(fin)) return false;
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  for (int32_t k = s + 1; k < palabras; ++k) {
    // A verb after a comma or a copulative conjunction ("... km and is divided") is a second
    // predicate of the same subject, not the phrase's own verb.
    if (!PuedeSerCategoria(ctx_, e_, k, 'K', 0) || PuedeSerCategoria(ctx_, e_, k - 1, 'B', 1) ||
        PuedeSerCategoria(ctx_, e_, k - 1, ',', 0)) {
      continue;
    }
    bool otra = false;
    for (const char letra : {'H', 'A', 'F', 'C', 'G', 'B', 'I'}) {
      if (!otra) otra = PuedeSerCategoria(ctx_, e_, k, letra, 0);
    }
    if (!otra) return false;
  }
  return true;
}

// "The Sundarbans cover an area": after a plural proper name, a base-form present verb followed
// by an article is that name's verb; a common noun there would head a compound that an article
// cannot go on ("La portada Sundarbans un área").
bool TRefinado::VerboTrasNombrePropio(int32_t s, int32_t inicio, int32_t fin) {
  if (fin <= inicio || e_->LetraLexica[fin] == 'K' || !PuedeSerCategoria(ctx_, e_, s, 'I', 0)) {
    return false;
  }
  if (!PuedeSerCategoria(ctx_, e_, fin - 1, 'H', 5) && !PuedeSerCategoria(ctx_, e_, fin - 1, 'H', 4)) {
    return false;
  }
  if (ObtenerNumeroAcepcion(e_, fin - 1, e_->AcepcionEncontrada) != 2) return false;
  return PuedeSerCategoriaConTiempoComparado(ctx_, e_, fin, 'K', 1, 0) &&
         ObtenerPersonaAcepcion(e_, fin, e_->AcepcionEncontrada) != 3;
}

// "Technology offers the solution with field trips": in a phrase that opens its clause (no verb
// before it back to a comma or a conjunction), a present verb of the third person after a
// singular noun, with an article, a demonstrative or a possessive right after it, is that noun's
// verb: no noun compound goes on into an article. Left a compound head, a later -s word became
// the clause's verb ("Las ofertas de tecnología la solución con el campo virtual tropieza").
bool TRefinado::VerboTrasSujetoSingular(int32_t s, int32_t inicio, int32_t fin) {
  if (fin <= inicio || e_->LetraLexica[fin] == 'K') return false;
  if (!PuedeSerCategoria(ctx_, e_, s, 'I', 0) && !PuedeSerCategoria(ctx_, e_, s, 'A', 2) &&
      !PuedeSerCategoria(ctx_, e_, s, 'A', 4)) {
    return false;
  }
  if (!VerboDeTerceraTrasNombreSingular(fin)) return false;
  for (int32_t w = inicio - 1; w >= 0; --w) {
    const char letra = e_->LetrasAsignadas[w];
    if (letra == 'K') return false;
    if (letra == ',' || letra == 'B') break;
  }
  return true;
}

bool TRefinado::EsNumeroEnCifras(int32_t p) {
  if (!PuedeSerCategoria(ctx_, e_, p, 'A', kAdjetivoConSer)) return false;
  TTira t(100, 1);
  ObtenerTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, t);
  return t.Data != nullptr && t.Data[0] >= '0' && t.Data[0] <= '9';
}

int32_t TRefinado::AdjetivoQueSigue() {
  const int32_t s = f_.Exploracion;
  const int32_t inicio = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  if (VerboAnteNumero(s, inicio, fin)) {
    e_->LetraLexica[fin] = 'K';
    e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
    RestaurarInicioDeAnalisis(ctx_, e_);
    return 6;
  }
  bool adjetivo = PuedeSerCategoria(ctx_, e_, s, 'A', kAdjetivoConSer) &&
                  !(PuedeSerCategoria(ctx_, e_, s + 1, 'H', 0) &&
                    PuedeSerCategoria(ctx_, e_, s + 2, 'A', 0));
  if (adjetivo) {
    // "the dog that men feed fresh meat": the adjective opens the object of
    // a noun and its verb inside the phrase.
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    int32_t finDeFrase = -1;
    adjetivo = !(ReconocerSustantivoYVerbo(ctx_, e_, s - 3, 3, 6, patron, acepciones, posterior) &&
                 PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, s - 1, 'K') &&
                 ReconocerFraseNominal(ctx_, e_, s, s, finDeFrase, 0, 0));
  }
  // "the number one": the multiword noun keeps "number one" as an adjunct of
  // the word before it.
  const bool numeroUno = !adjetivo && s > 0 && fin > 0 &&
                         PuedeSerCategoria(ctx_, e_, fin, 'H', 0) &&
                         EsTextoInglesAcepcion(e_, fin, e_->AcepcionEncontrada, "number one");
  if (!adjetivo && !numeroUno) return -1;
  for (int32_t p = inicio; p <= fin; ++p) {
    if (EsTextoInglesAcepcion(e_, p, 0, "'s")) {
      PonerMarcaAdjuntoAcepcion(e_, p - 1, e_->AcepcionElegida[p - 1], 1);
      if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 6;
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = kClausulaPosesiva;
      return 15;
    }
    if (!PuedeSerCategoria(ctx_, e_, p, 'H', 0)) continue;
    e_->LetraPendiente = 'H';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 6;
  }
  if (adjetivo) {
    if (!PuedeSerCategoria(ctx_, e_, e_->PalabraActual, 'A', kAdjetivoConSer)) return -1;
    const int32_t palabraAdjetivo = e_->PalabraActual;
    const int32_t sentidoAdjetivo = e_->AcepcionEncontrada;
    e_->LetraPendiente = 'A';
    e_->AcepcionPendiente = sentidoAdjetivo;
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return 6;
    f_.Nucleo = fin;
    if (fin > inicio && EsPalabraDeNumero(e_, fin, e_->AcepcionElegida[fin])) {
      PonerMarcaAdjuntoAcepcion(e_, fin, e_->AcepcionElegida[fin], 1);
      --f_.Nucleo;
      if (EsTextoInglesAcepcion(e_, palabraAdjetivo, sentidoAdjetivo, "one")) {
        PonerTraduccionAcepcion(e_, palabraAdjetivo, sentidoAdjetivo, "uno");
      }
    }
  } else {
    PonerMarcaAdjuntoAcepcion(e_, fin, e_->AcepcionElegida[fin], 1);
    f_.Nucleo = fin - 1;
  }
  const int32_t nucleo = f_.Nucleo;
  int32_t pendiente = e_->AcepcionElegida[nucleo];
  if (e_->NumeroRequerido != 0) {
    ElegirAcepcionNominalConNumero(e_, nucleo, e_->NumeroRequerido, pendiente);
    if (nucleo < e_->PalabraActual) e_->AcepcionElegida[nucleo] = static_cast<uint8_t>(pendiente);
  }
  e_->AcepcionPendiente = pendiente;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, nucleo, pendiente);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, nucleo, pendiente);
  e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, nucleo, pendiente);
  AjustarSustantivoPartitivo(ctx_, e_, nucleo, pendiente, 1);
  if (AdmiteLecturaAnteTimes(ctx_, e_, nucleo, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual,
                                      e_->NumeroConcordantePendiente,
                                      static_cast<uint8_t>(e_->GeneroPendiente),
                                      e_->NumeroPendiente, nucleo, pendiente, -1, 0);
  }
  if (e_->SujetoTrasVerbo == 0 || e_->SujetoDeClausula != 0 || e_->ComplementoPendiente != 0) {
    // The phrase is a subject and its verb follows it.
    f_.PatronA.fill('\0');
    f_.AcepcionesA.fill(0);
    int32_t posterior = 0;
    if (ReconocerSerieDeAdverbios(ctx_, e_, e_->PalabraActual - 1, 0, 6, f_.PatronA.data(),
                                  f_.AcepcionesA.data(), posterior)) {
      return kAlPredicado;
    }
  } else if (PuedeSerCategoria(ctx_, e_, e_->PalabraActual, 'H', 0)) {
    return 12;
  }
  return kAdjetivoCerrado;
}

// "the house next to ...": an adjective at the phrase end that opens an
// adjective phrase with a preposition after it is no part of the phrase.
void TRefinado::AdjetivoAlFinal() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  if (e_->PredicadoTrasFrase != 0 || fin <= c) return;
  if (!PuedeSerCategoria(ctx_, e_, fin, 'A', 0)) return;
  uint8_t igual = 0;
  if (CompararRangoAdjetivoNombre(ctx_, e_, fin, igual)) return;
  if (c > 0 && e_->LetrasAsignadas[c - 1] == 'A') return;
  if (!PuedeSerCategoria(ctx_, e_, fin - 1, 'H', 0)) return;
  int32_t finAdjetivo = -1;
  if (!ReconocerFraseAdjetival(ctx_, e_, 0, fin, finAdjetivo, false)) return;
  if (!PuedeSerCategoria(ctx_, e_, finAdjetivo + 1, 'G', 0)) return;
  --fin;
  e_->LongitudDeFraseNominal = fin - c + 1;
}

// After the phrase, the clause of the main verb when that verb is one of
// communication: "that" read as a conjunction before a subject, or a subject.
bool TRefinado::ClausulaDeComunicacionTras(int32_t fin) {
  const int32_t v = e_->VerboDeClausula;
  if (v < 0 || !EsVerboDeComunicacion(e_, v, e_->AcepcionElegida[v])) return false;
  int32_t finDeSujeto = -1;
  uint8_t predicado = 0;
  if (PuedeSerCategoria(ctx_, e_, fin + 1, 'B', 2) &&
      EsTextoInglesAcepcion(e_, fin + 1, e_->AcepcionEncontrada, "that") &&
      ReconocerSujeto(ctx_, e_, 1, 0, 0, finDeSujeto, predicado, fin + 2, 0, 0, 0)) {
    return true;
  }
  return ReconocerSujeto(ctx_, e_, 5, 0, 0, finDeSujeto, predicado, fin + 1, 0, 0, 0);
}

// "they want the car park to open": before an infinitive whose subject the
// phrase is, its nouns before the head are adjuncts of it.
void TRefinado::AdjuntosAnteInfinitivo() {
  const int32_t fin = e_->FinDeFraseNominal;
  const int32_t largo = e_->LongitudDeFraseNominal;
  if (largo <= 1) return;
  // A phrase may take a complement of its own unless a communication verb's
  // clause follows it ("he told the man that he was late").
  if (!ClausulaDeComunicacionTras(fin)) e_->FraseConComplemento = 1;
  if (e_->ObjetoEInfinitivo == 0 || e_->ObjetoEInfinitivoHecho != 0) return;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const int32_t verbo = BuscarVerboTrasAdverbios(ctx_, e_, fin, 2, 6);
  const bool infinitivo =
      EsTextoInglesAcepcion(e_, fin + 1, 0, "to") &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, fin + 2, false) &&
      !(verbo >= 0 && EsVerboEnPresente(ctx_, e_, verbo));
  if (infinitivo) return;
  if (!MarcarSustantivoAdjunto(ctx_, e_, fin, largo)) return;
  const int32_t v = e_->VerboDeClausula;
  if (e_->ModoDeClausula != 0 && e_->PosicionDeOf > v && e_->PosicionDeOf < fin) {
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].FinDeClausula = -1;
  }
}

// With a proper noun in the phrase the head is chosen by proper-noun rank:
// "the river Thames" keeps "river", "Paris Hilton" ends at the name before a
// verb that follows.
int32_t TRefinado::NucleoPorRango(int32_t nucleo) {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  const int32_t b = f_.PosicionMejorRango;
  int32_t ultimo = b;
  while (ultimo + 1 <= fin && PuedeSerCategoriaEnRango(ctx_, e_, ultimo + 1, 'H', 4, 5)) ++ultimo;
  if (ultimo < fin && PuedeSerCategoria(ctx_, e_, ultimo + 1, 'H', 0) &&
      PuedeSerCategoria(ctx_, e_, ultimo + 1, 'K', 0) &&
      ObtenerTiempoVerbalAcepcion(e_, ultimo + 1, e_->AcepcionEncontrada) > 1) {
    fin = ultimo;
    nucleo = ultimo;
    e_->LongitudDeFraseNominal = fin - c + 1;
  }
  if (!PuedeSerCategoriaEnRango(ctx_, e_, nucleo, 'H', 4, 5)) return nucleo;
  if (b > c && b <= fin && PuedeSerCategoria(ctx_, e_, b - 1, 'H', 0) &&
      ObtenerGeneroTraduccionAcepcion(e_, b - 1, e_->AcepcionEncontrada) != 4) {
    const int32_t j = e_->AcepcionEncontrada;
    if (ObtenerNumeroAcepcion(e_, b - 1, j) != 2) {
      PonerGeneroYNumeroDeSujeto(e_, ObtenerNumeroAcepcion(e_, b - 1, j), ObtenerGeneroAcepcion(e_, b - 1, j));
      nucleo = b - 1;
    }
  } else if (PuedeSerCategoria(ctx_, e_, b, 'H', 0)) {
    const int32_t jb = e_->AcepcionEncontrada;
    const uint8_t genero = ObtenerGeneroAcepcion(e_, b, jb);
    PonerGeneroYNumeroDeSujeto(e_, ObtenerNumeroAcepcion(e_, b, jb), genero);
    if (b <= fin) nucleo = b;
    // "the Smith children": a word of either gender before the name takes its.
    if (b - 1 > c && PuedeSerCategoria(ctx_, e_, b - 1, 'H', 0) &&
        ObtenerGeneroTraduccionAcepcion(e_, b - 1, e_->AcepcionEncontrada) == 4) {
      PonerGeneroAcepcion(e_, b - 1, e_->AcepcionEncontrada, genero);
      PonerMarcaAdjuntoAcepcion(e_, b - 1, e_->AcepcionEncontrada, 1);
    }
  }
  if (b > c + 1 && f_.RangoExplorado == 3 && PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, b - 1, 'H', 6)) {
    --f_.PosicionMejorRango;
  }
  return nucleo;
}

// The parse goes back to the state saved when the phrase began: the words
// committed as adjectives just before it are taken back with it, and the
// subject level opens again with its agreement open.
int32_t TRefinado::ReiniciarDesdeElPuntoDeControl() {
  RestaurarPuntoDeControl(ctx_, e_, 1);
  while (e_->PalabraActual > 0 && e_->LetrasAsignadas[e_->PalabraActual - 1] == 'A' &&
         !EsTextoInglesAcepcion(e_, e_->PalabraActual - 1, e_->AcepcionElegida[e_->PalabraActual - 1],
                                "all")) {
    --e_->PalabraActual;
    AnularCategoriaDePalabra(e_, e_->PalabraActual);
  }
  e_->ReinicioDeClausula = 1;
  e_->SalidaDelVerbo = -1;
  e_->ComplementoPendiente = 0;
  e_->NumeroDeSujeto = 1;
  PonerConcordanciaDelNivel(e_, 3, 0);
  AbrirNivelDeSujeto(ctx_, e_);
  e_->ModoDeClausulaActivo = 0;
  e_->ModoDeClausulaDeNivel = 0;
  e_->ProgresoDeClausula = 0;
  return 7;
}

// "John and Mary | sing": after a coordinated phrase with its verb pending,
// where the verb group after it stands; a verb there that heads no group of
// its own sends the parse back to the coordination's start. kAlNucleo when
// the rule does not apply, kSeguirPaso when the next closing step follows.
int32_t TRefinado::GrupoVerbalTrasLaFrase() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  if (e_->PredicadoTrasFrase == 0 || e_->LongitudDeFraseNominal != e_->LongitudDeCoordinacion) {
    return kSeguirPaso;
  }
  const int32_t inicio6 = e_->InicioDeRanuraDeSujeto[6];
  const bool guardado = e_->PuntosDeControl[1].PalabraActual >= 0;
  if (e_->VerboPredicado >= 0 && inicio6 >= 0 && guardado) return ReiniciarDesdeElPuntoDeControl();
  const int32_t k = static_cast<int32_t>(std::strlen(f_.PatronA.data()));
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  int32_t d = 0;
  if (ReconocerSerieDeAdverbios(ctx_, e_, fin + k - 1, 1, 6, patron, acepciones, posterior)) {
    d = k - 1 + static_cast<int32_t>(std::strlen(patron));
  } else {
    int32_t tras = fin + k;
    if (BuscarFinDeComplemento(ctx_, e_, false, tras, 0, 0) && tras > fin) d = tras - fin;
  }
  e_->PosicionVerbalDeFrase = fin + d + 1;
  const int32_t o = fin + k - 1;
  bool reinicio = false;
  if ((e_->SujetoTrasVerbo == 0 || inicio6 < 0 || !guardado || inicio6 >= c) && d > 0) {
    e_->VerboCopulativo = o;
    const int32_t verbo = e_->PosicionVerbalDeFrase;
    int32_t finDePredicado = -1;
    const bool ser = EsTextoInglesAcepcion(e_, o, 0, "be");
    if (verbo < ContarPalabrasDeOracion(e_) &&
        (!ser || BuscarFinDePredicado(ctx_, e_, o, finDePredicado) == 1)) {
      const char letra = e_->LetraLexica[verbo];
      const uint8_t preseleccionada = e_->AcepcionPreseleccionada[verbo];
      e_->LetraLexica[verbo] = 'K';
      e_->AcepcionPreseleccionada[verbo] = kAcepcionPendiente;
      const bool grupoVerbal = ReconocerGrupoVerbal(ctx_, e_, 0, verbo, 3, 0);
      uint8_t dividido = 0;
      int32_t lista = -1;
      int32_t cabeza = -1;
      const bool libre =
          !PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, o, 'K') ||
          BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, o + 1, false);
      if (!grupoVerbal || libre || letra != kLetraAbierta) {
        e_->LetraLexica[verbo] = letra;
        e_->AcepcionPreseleccionada[verbo] = preseleccionada;
      }
      reinicio = grupoVerbal && !libre;
    }
  }
  if (reinicio && inicio6 >= 0 && guardado) return ReiniciarDesdeElPuntoDeControl();
  e_->LongitudDeCoordinacion = 0;
  e_->SujetoDeClausula = 0;
  e_->MarcaDeReapertura = 0;
  return kSeguirPaso;
}

// "the man, and the women who ... are": the subject after a comma or "and"
// past the phrase decides, by agreement with the verb, whether the phrase
// reaches one word further. kAlNucleo or kSeguirPaso: the head choice follows.
int32_t TRefinado::ConcordanciaConElVerbo() {
  int32_t& fin = e_->FinDeFraseNominal;
  const int32_t nexo = fin + 2;
  if (e_->PredicadoTrasFrase == 0 || !PuedeSerCategoria(ctx_, e_, fin + 1, 'H', 0)) return kSeguirPaso;
  uint8_t igual = 0;
  if (PrefiereLecturaVerbal(ctx_, e_, 2, igual, fin + 1)) return kSeguirPaso;
  const bool coma = PuedeSerCategoria(ctx_, e_, nexo, ',', 0);
  if (!coma && !PuedeSerCategoria(ctx_, e_, nexo, 'B', 1)) return kSeguirPaso;
  const int32_t tramo = e_->InicioDeTramoPendiente;
  if (tramo >= 0 && e_->InicioDeRanuraDeSujeto[6] < tramo) return kSeguirPaso;
  int32_t finSujeto = -1;
  uint8_t marca = 0;
  const int32_t modo = e_->SujetoPendiente != 0 ? 1 : 6;
  if (!ReconocerSujeto(ctx_, e_, modo, 0, 0, finSujeto, marca, nexo + 1, 0, 0, 0)) return kSeguirPaso;
  if (coma && !HayConjuncionCopulativaEntre(ctx_, e_, nexo + 1, finSujeto)) return kSeguirPaso;
  const auto alargar = [&] {
    ++fin;
    e_->LongitudDeFraseNominal = fin - e_->PalabraActual + 1;
    e_->SujetoPendiente = 0;
    e_->PredicadoTrasFrase = 0;
    return kAlNucleo;
  };
  if (marca != 0) return alargar();
  if (e_->SujetoPendiente == 0) {
    int32_t verbo = -1;
    int32_t finDePredicado = -1;
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    if (EsTextoInglesAcepcion(e_, finSujeto, 0, "be") &&
        BuscarFinDePredicado(ctx_, e_, finSujeto, finDePredicado) == 1) {
      verbo = finSujeto;
    } else if (ReconocerSerieDeAdverbios(ctx_, e_, nexo, e_->NumeroDeSujeto, 6, patron, acepciones,
                                         posterior)) {
      verbo = nexo + static_cast<int32_t>(std::strlen(patron));
    }
    int32_t limite = -1;
    switch (CerrarSujetoPorConcordancia(ctx_, e_, 1, 0, verbo, limite, 7, f_.AcepcionesA, f_.PatronA,
                                        f_.NombreVerbo, e_->PalabraActual)) {
      case 1: return kAlNucleo;
      case 2: return 7;
      case 3: return 6;
      default: return alargar();
    }
  }
  uint8_t otraMarca = 0;
  int32_t otroFin = -1;
  if (e_->SujetoTrasVerbo != 0 ||
      ReconocerSujeto(ctx_, e_, 5, 0, 0, otroFin, otraMarca, finSujeto + 1, 0, 0, 0)) {
    int32_t hasta = e_->InicioDeRanuraDeSujeto[6];
    ConfirmarSujetoNominal(ctx_, e_, hasta, 0, 1, 0);
    return 7;
  }
  return alargar();
}

int32_t TRefinado::Cerrar() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  e_->LongitudDeFraseNominal = fin - c + 1;
  AdjetivoAlFinal();
  AdjuntosAnteInfinitivo();
  const int32_t grupo = GrupoVerbalTrasLaFrase();
  if (grupo >= 0) return grupo;
  if (grupo != kAlNucleo) {
    const int32_t concordancia = ConcordanciaConElVerbo();
    if (concordancia >= 0) return concordancia;
  }
  int32_t nucleo = fin;
  if (f_.PosicionMejorRango >= 0) {
    nucleo = NucleoPorRango(nucleo);
  } else if (AdmiteLecturaAnteTimes(ctx_, e_, fin, 'H') && PuedeSerCategoria(ctx_, e_, fin, 'H', 0)) {
    // The predicate agrees with the head noun, unless the word whose
    // translation has both genders carries the user's gender.
    int32_t j = e_->AcepcionEncontrada;
    if (e_->NumeroRequerido != 0) ElegirAcepcionNominalConNumero(e_, fin, e_->NumeroRequerido, j);
    const int32_t fuente = e_->FuenteDeGenero;
    if (fuente >= 0 && e_->GeneroForzado[fuente] != 0 && e_->GeneroForzado[fin] == 0) {
      PonerGeneroAcepcion(e_, fin, j, e_->GeneroForzado[fuente]);
    } else {
      PonerGeneroYNumeroDeSujeto(e_, ObtenerNumeroAcepcion(e_, fin, j), ObtenerGeneroAcepcion(e_, fin, j));
    }
  }
  if (EsTextoInglesAcepcion(e_, nucleo, 0, "'s")) --nucleo;
  if (nucleo > c && EsTextoInglesAcepcion(e_, nucleo, 0, "[...]")) --nucleo;
  // A head inside quotes opened after the current word goes back to the last
  // word outside them.
  const int32_t marca = ObtenerMarcaEncierroAcepcion(e_, c, 0);
  while (nucleo > c && ObtenerMarcaEncierroAcepcion(e_, nucleo, 0) != marca) --nucleo;
  f_.Nucleo = nucleo;
  return kFraseCerrada;
}

// The tests before the following adjective: true when the phrase is closed
// where it stands.
bool TRefinado::CerrarAntesDelAdjetivo() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  const int32_t v = e_->VerboDeClausula;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  if (fin < e_->InicioDeConsecuente && e_->ConstruccionDeGrado != 0 && v >= 0 &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, v + 1, false)) {
    return true;
  }
  if (AplicarTramoPendiente(ctx_, e_, f_) == 1) return true;
  if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2) return true;
  if (e_->ComplementoPendiente == 0 && SujetoAbierto()) {
    if (e_->SujetoTrasVerbo != 0 || (e_->DentroDeSubordinada != 0 && e_->ConstruccionDeGrado != 0)) {
      return true;
    }
    // "the man the dog bit ...": a clause of its own after the phrase.
    int32_t siguiente = f_.Exploracion;
    switch (ReconocerClausulaSubordinada(ctx_, e_, siguiente, 1)) {
      case 1: return true;
      case 2: e_->ClaseDeContinuacion = 1; return true;
      default: break;
    }
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    if (ReconocerSerieDeAdverbios(ctx_, e_, fin, e_->NumeroDeSujeto, 6, patron, acepciones,
                                  posterior)) {
      const int32_t tras = fin + static_cast<int32_t>(std::strlen(patron)) + 1;
      if (PuedeSerCategoriaConTiempoComparado(ctx_, e_, tras, 'A', 20, 0)) {
        f_.AdverbiosYParticipio = 1;
        return true;
      }
    }
  }
  // "the teachers made up their minds": a verb expression ends two words on.
  if (fin - c + 1 > 2 && PuedeSerCategoria(ctx_, e_, fin - 1, 'K', 0) &&
      ObtenerContinuacionDeExpresionAcepcion(e_, fin - 1, e_->AcepcionEncontrada) != 0) {
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    if (ReconocerSustantivoYVerbo(ctx_, e_, fin - 3, 3, 6, patron, acepciones, posterior)) {
      const int32_t largo = BuscarExpresionVerbal(ctx_, e_, fin - 1, fin);
      e_->ValorExpresionesCandidatas = largo;
      if (largo > 2 || (largo == 2 && !BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false,
                                                          false, false, fin + 1, false))) {
        fin -= 2;
        f_.Exploracion -= 2;
      }
      e_->UltimaPosicionConExpresion = fin;
    }
  }
  if (e_->ObjetoEInfinitivo != 0 && fin > c) {
    uint8_t igual = 0;
    if (!PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, fin, 'K') ||
        !PrefiereLecturaVerbal(ctx_, e_, 3, igual, fin)) {
      return true;
    }
  }
  return false;
}

bool TRefinado::SujetoAbierto() {
  if (e_->SujetoEsperado != 0 || e_->PredicadoComprobado != 0 || f_.BanderaB != 0) return true;
  if (e_->ModoDeClausula == 0 || !PuedeSerCategoria(ctx_, e_, f_.Exploracion, ',', 0)) return false;
  int32_t fin = -1;
  uint8_t predicado = 0;
  return ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, f_.Exploracion + 1, 0, 0, 0);
}

// "the bank loans, ...": the last word of a longer phrase read as the verb
// when a comma or "and" follows it and the word before agrees as the subject.
int32_t TRefinado::VerboAlFinal() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  if (fin - c + 1 <= 2 || !PuedeSerCategoria(ctx_, e_, fin, 'K', 0)) return kSeguirPaso;
  if ((PuedeSerCategoria(ctx_, e_, fin + 2, 'B', 2) || PuedeSerCategoria(ctx_, e_, fin + 2, 'G', 0)) &&
      !EsTextoInglesAcepcion(e_, fin + 2, 0, "but")) {
    return kSeguirPaso;
  }
  const bool nexo = PuedeSerCategoria(ctx_, e_, fin + 1, ',', 0) ||
                    PuedeSerCategoria(ctx_, e_, fin + 1, 'B', 1);
  if (!nexo) return kSeguirPaso;
  if (PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, fin, 'K')) return Coordinacion();
  if (e_->SujetoTrasVerbo != 0) return kSeguirPaso;
  if (!PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, fin, 'K', 7)) return kSeguirPaso;
  int32_t finSujeto = -1;
  uint8_t predicado = 0;
  if (ReconocerSujeto(ctx_, e_, 1, 0, 0, finSujeto, predicado, fin, e_->NumeroDeSujeto, 0, 0)) {
    return kACierre;
  }
  if (PuedeSerCategoria(ctx_, e_, fin - 1, 'H', 0) &&
      CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e_, fin - 1, e_->AcepcionEncontrada),
                             e_->NumeroRequerido)) {
    e_->LetraLexica[fin] = 'K';
    e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
  }
  return kSeguirPaso;
}

uint8_t TRefinado::NumeroComoNombre(int32_t p) {
  if (!PuedeSerCategoria(ctx_, e_, p, 'H', 0)) return 0;
  return ObtenerNumeroConcordanciaAcepcion(e_, p, e_->AcepcionEncontrada);
}

bool TRefinado::SujetoEn(int32_t p, int32_t numero) {
  int32_t fin = -1;
  uint8_t predicado = 0;
  return ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, p, numero, 0, 0);
}

// The word as the clause's verb for a moment: one of the common
// subcategories with a complement after it.
bool TRefinado::VerboConComplemento(int32_t verbo) {
  const int32_t principal = e_->VerboDeClausula;
  e_->VerboDeClausula = verbo;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const bool si =
      PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, verbo, 'K') &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, verbo + 1, false);
  e_->VerboDeClausula = principal;
  return si;
}

// The phrase one word shorter is the clause's subject.
int32_t TRefinado::CerrarCorto() {
  int32_t& fin = e_->FinDeFraseNominal;
  --fin;
  int32_t hasta = fin;
  switch (ConfirmarSujetoNominal(ctx_, e_, hasta, 0, 1, 0)) {
    case 1: return 6;
    case 2:
      // The phrase-ends-here step reads the word before the phrase end from
      // the scan position: it must follow the shortened end, or that step
      // stretches the phrase back over the word just cut off.
      f_.Exploracion = fin + 1;
      return kAFinAqui;
    default: return 7;
  }
}

// The last word, read with the number it shows at the end, as the clause's
// verb: with a complement after it the phrase ends before it; otherwise it
// is settled as a noun and the loop runs again.
int32_t TRefinado::CandidatoAVerbo(uint8_t numeroFinal) {
  int32_t& fin = e_->FinDeFraseNominal;
  if (PuedeSerCategoria(ctx_, e_, fin, 'H', 0)) {
    PonerNumeroConcordanciaAcepcion(e_, fin, e_->AcepcionEncontrada, numeroFinal);
  }
  if (VerboConComplemento(fin)) {
    e_->LetraLexica[fin] = 'K';
    e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
    --fin;
    f_.FraseFijada = 1;
    return kAFinAqui;
  }
  e_->LetraLexica[fin] = 'H';
  e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
  return kOtraVuelta;
}

// "the men, women and children ...", "the bank loans and ...": a common
// verb reading of the last word before a comma or "and" is weighed against
// the numbers of the phrase's nouns.
int32_t TRefinado::Coordinacion() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  const uint8_t actual = NumeroComoNombre(c);
  const uint8_t interior = NumeroComoNombre(fin - 1);
  const uint8_t final = NumeroComoNombre(fin);
  const int32_t jFinal = e_->AcepcionEncontrada;
  const bool nombreFinal = PuedeSerCategoria(ctx_, e_, fin, 'H', 0);
  const int32_t rangoComun = PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, fin, 'K')
                                 ? ObtenerRangoAcepcion(e_, fin, e_->AcepcionEncontrada)
                                 : kRangoAusente;
  const int32_t rangoAlto = PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, fin, 'K', 7)
                                ? ObtenerRangoAcepcion(e_, fin, e_->AcepcionEncontrada)
                                : kRangoAusente;
  uint8_t igual = 0;
  bool preferido = PrefiereLecturaVerbal(ctx_, e_, 1, igual, fin);
  if (preferido && igual != 0) {
    preferido = ObtenerTipoSemanticoDePalabra(ctx_, e_, fin - 1) == 3 || interior == 2;
  }
  const int32_t requerido = e_->NumeroRequerido;
  if (e_->SujetoTrasVerbo != 0) {
    if (interior == final) return kSeguirPaso;
    if (fin - c + 1 == 3 && final != actual && requerido != 0) {
      if (requerido == actual) return CerrarCorto();
      if (requerido == final) return kACierre;
    }
    return preferido ? CerrarCorto() : kACierre;
  }
  if (interior == final) return SujetoEn(fin) ? kACierre : kSeguirPaso;
  int32_t siguiente = fin + 2;
  if (PuedeSerCategoria(ctx_, e_, siguiente, 'B', 1)) ++siguiente;
  if (preferido) {
    int32_t finClausula = -1;
    if (ReconocerClausulaConSujeto(ctx_, e_, 0, siguiente, finClausula, 0, 1) == 1) return CerrarCorto();
  }
  const auto renumerar = [&](uint8_t numero) {
    if (nombreFinal) PonerNumeroConcordanciaAcepcion(e_, fin, jFinal, numero);
  };
  if (SujetoEn(fin)) {
    if (actual == final) return kACierre;
    if (e_->NumeroDeSujeto != 0) return CandidatoAVerbo(final);
    renumerar(actual);
    const bool sigue = SujetoEn(fin);
    renumerar(final);
    if (sigue && (!preferido || !CoincidenValoresOAmbos(requerido, actual))) {
      if (rangoComun >= rangoAlto && SujetoEn(siguiente) && CoincidenValoresOAmbos(interior, requerido)) {
        f_.Causativo = 1;
        return kAFinAqui;
      }
      return kACierre;
    }
    return preferido ? CerrarCorto() : kACierre;
  }
  if (!(rangoComun + 1 < rangoAlto || preferido || !SujetoEn(siguiente) ||
        !CoincidenValoresOAmbos(interior, requerido))) {
    f_.Causativo = 1;
    return kAFinAqui;
  }
  renumerar(actual);
  if (CoincidenValoresOAmbos(actual, requerido) && SujetoEn(fin)) {
    renumerar(final);
    return CerrarCorto();
  }
  return CandidatoAVerbo(final);
}

// "the city council workers strike ...": a noun at the phrase end and its
// verb after it. kSeguirPaso when the phrase may go on (`SigueLaFrase`).
int32_t TRefinado::NombreYVerboTras() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  int32_t verbo = -1;
  if (fin <= c || !PatronEn(fin - 1, verbo)) return kSeguirPaso;
  const uint8_t actual = NumeroComoNombre(c);
  const uint8_t final = NumeroComoNombre(fin);
  const uint8_t interior = NumeroComoNombre(fin - 1);
  int32_t numero = e_->NumeroDeSujeto != 0 ? e_->NumeroDeSujeto : actual;
  int32_t siguiente = verbo + 1;
  if (PuedeSerCategoria(ctx_, e_, siguiente, ',', 0) || PuedeSerCategoria(ctx_, e_, siguiente, 'B', 1)) {
    if (PuedeSerCategoria(ctx_, e_, siguiente, 'B', 1)) numero = 2;
    ++siguiente;
  }
  // "the men eat, and women ...": a subject joined by "and" (not "and not")
  // or "or" is counted plural.
  if ((!PuedeSerCategoria(ctx_, e_, siguiente, 'B', 2) && !PuedeSerCategoria(ctx_, e_, siguiente, 'G', 0)) ||
      EsTextoInglesAcepcion(e_, siguiente, 0, "but")) {
    const bool y = EsTextoInglesAcepcion(e_, siguiente, 0, "and") &&
                   !(PuedeSerCategoria(ctx_, e_, siguiente + 1, 'C', 0) &&
                     EsTextoInglesAcepcion(e_, siguiente + 1, e_->AcepcionEncontrada, "not"));
    if (y || EsTextoInglesAcepcion(e_, siguiente, 0, "or")) {
      numero = 2;
      ++siguiente;
    }
  }
  const int32_t requerido = e_->NumeroRequerido;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  const int32_t numeroDeSerie = e_->NumeroDeSujeto != 0 ? e_->NumeroDeSujeto : final;
  if (e_->SujetoTrasVerbo == 0 &&
      ReconocerSerieDeAdverbios(ctx_, e_, verbo, numeroDeSerie, 6, patron, acepciones,
                                posterior)) {
    if (VerboConComplemento(verbo)) {
      e_->PredicadoTrasFrase = 1;
      return kACierre;
    }
    if (CoincidenValoresOAmbos(actual, requerido) &&
        ReconocerSerieDeAdverbios(ctx_, e_, verbo, final, 6, patron, acepciones, posterior) &&
        SujetoEn(siguiente, numero)) {
      return CerrarCorto();
    }
    if (PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, verbo, 'K', 7)) {
      e_->PredicadoTrasFrase = 1;
      return kACierre;
    }
    return CerrarCorto();
  }
  if (PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, verbo, 'K') && final != interior &&
      CoincidenValoresOAmbos(actual, requerido)) {
    return CerrarCorto();
  }
  return kSeguirPaso;
}

bool TRefinado::Serie(int32_t p, int32_t numero, bool verbos) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (verbos) return ReconocerSerieDeVerbos(ctx_, e_, p, 6, patron, acepciones);
  return ReconocerSerieDeAdverbios(ctx_, e_, p, numero, 6, patron, acepciones, posterior);
}

// The phrase ends here: "the dog sleeps", "the dog food cats eat": the
// nouns at the end that are the subject of a verb after them are trimmed off.
void TRefinado::FinAqui() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  if (e_->ConstruccionDeGrado != 0 && fin - c + 1 >= 2 && e_->DentroDeSubordinada != 0 &&
      !Serie(fin, 0, true) && !Serie(fin, e_->NumeroDeSujeto, false) && Serie(fin - 1, 0, true)) {
    --fin;
    return;
  }
  f_.Exploracion -= 2;
  int32_t& cursor = f_.Exploracion;
  const uint8_t causativo = f_.Causativo;
  f_.Causativo = 0;
  int32_t longitud = fin - c + 1;
  const int32_t numero = e_->NumeroDeSujeto;
  if (e_->VerboPredicado >= 0 && c < e_->VerboPredicado) {
    e_->PredicadoTrasFrase = 1;
    if (numero != 0 && e_->ModoDeClausula != 0 && PuedeSerCategoria(ctx_, e_, fin, 'H', 0) &&
        ObtenerNumeroAcepcion(e_, fin, e_->AcepcionEncontrada) != numero) {
      e_->NumeroDeSujeto = 3;
    }
  } else {
    int32_t concordante = -1;
    // The last noun stays the phrase's own when its verb reading heads no
    // verb group, with an object after it ("this dog bites") or without.
    const auto grupo = [&] {
      return ReconocerGrupoVerbal(ctx_, e_, 0, fin, 0, 0) ||
             ReconocerGrupoVerbal(ctx_, e_, 0, fin, 1, 0);
    };
    if (f_.FraseFijada == 0 && PuedeSerCategoria(ctx_, e_, fin, 'K', 0) &&
        !PuedeSerCategoria(ctx_, e_, fin + 1, 'B', 0) && !Serie(fin, numero, false) && !grupo() &&
        ConcuerdaNombreConNumeroRequerido(ctx_, e_, fin, false)) {
      concordante = fin;
    }
    int32_t atributo = 0;
    if (RecortarFraseAntesDeVerbo(ctx_, e_, longitud, f_.AcepcionesA, f_.PatronA, causativo,
                                  atributo, concordante, cursor, numero) == 1) {
      return;
    }
  }
  if (cursor <= c - 2) return;
  fin = cursor + 1;
  if (!PuedeSerCategoria(ctx_, e_, fin + 1, ',', 0)) e_->PredicadoTrasFrase = 1;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (cursor >= c && ReconocerSustantivoYVerbo(ctx_, e_, cursor, 3, 6, patron, acepciones, posterior)) {
    const int32_t tras = cursor + static_cast<int32_t>(std::strlen(patron)) + 1;
    if (PuedeSerCategoria(ctx_, e_, tras, 'K', 0) && PuedeSerCategoria(ctx_, e_, tras, 'C', 0)) {
      fin = cursor;
      return;
    }
  }
  if (e_->SujetoTrasVerbo != 0 &&
      ReconocerSerieDeAdverbios(ctx_, e_, fin, 2, 4, patron, acepciones, posterior)) {
    const int32_t tras = fin + static_cast<int32_t>(std::strlen(patron)) + 1;
    if (PuedeSerCategoria(ctx_, e_, tras, 'H', 0) &&
        ObtenerComplementoAcepcion(e_, tras, e_->AcepcionEncontrada) == 12) {
      e_->PredicadoTrasFrase = 0;
    }
  }
}

// A noun at w + 1 and the verb that agrees with it after.
bool TRefinado::PatronEn(int32_t w, int32_t& verbo) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (w < -1 || !ReconocerSustantivoYVerbo(ctx_, e_, w, 3, 6, patron, acepciones, posterior)) {
    return false;
  }
  verbo = w + static_cast<int32_t>(std::strlen(patron));
  return true;
}

// A phrase whose last word can be the verb of the word before it ("the
// man's dog bites", "the men with the dog run"): what follows says whether
// the phrase ends here (true: the trimming runs) or stays as it is (false).
bool TRefinado::SigueLaFrase() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  const int32_t v = e_->VerboDeClausula;
  int32_t verbo = -1;
  if (fin <= c || PatronEn(fin - 1, verbo) || !PatronEn(fin - 2, verbo)) return true;
  if (e_->DentroDeSubordinada != 0 && v >= 0 &&
      !EsVerboConOracionQue(e_, v, e_->AcepcionElegida[v])) {
    return true;
  }
  if (PuedeSerVerboConOracionQue(ctx_, e_, verbo) && PuedeSerCategoria(ctx_, e_, verbo + 1, 'B', 2)) {
    return true;
  }
  const int32_t largo = fin - c + 1;
  if (PuedeSerCategoria(ctx_, e_, fin, 'H', 0)) {
    e_->NumeroDeFrase = ObtenerNumeroConcordanciaAcepcion(e_, fin, e_->AcepcionEncontrada);
  }
  if (e_->BanderaDeSerie != 0 && e_->NumeroRequerido == 1) e_->NumeroRequerido = 2;
  if (e_->CierreDeFrase != 0) {
    f_.FraseFijada = 1;
    return true;
  }
  if (largo == 2 && e_->NumeroRequerido != 0 &&
      CoincidenValoresOAmbos(e_->NumeroDeFrase, e_->NumeroRequerido)) {
    return false;
  }
  if (f_.PosicionMejorRango >= 0) return true;
  int32_t m = fin + 1;
  while (PuedeSerCategoria(ctx_, e_, m, ',', 0) ||
         (PuedeSerCategoria(ctx_, e_, m, 'C', 0) &&
          (PuedeSerCategoria(ctx_, e_, m + 1, 'B', 0) || PuedeSerCategoria(ctx_, e_, m + 1, ',', 0)))) {
    ++m;
  }
  const int32_t o = fin + 1;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  if (e_->SujetoTrasVerbo == 0 &&
      (PuedeSerCategoria(ctx_, e_, o, 'C', 0) || PuedeSerCategoria(ctx_, e_, m, 'G', 0)) &&
      !PuedeSerCategoria(ctx_, e_, m, 'B', 0) &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, m, false)) {
    // "cat books about dogs sell well": a two-word phrase whose prepositional
    // complement runs up to the verb is closed as it stands.
    int32_t tras = m;
    if (PuedeSerCategoria(ctx_, e_, o, 'G', 0) && largo == 2 &&
        BuscarFinDeComplemento(ctx_, e_, false, tras, static_cast<uint8_t>(e_->NumeroDeFrase), 0) &&
        ReconocerGrupoVerbal(ctx_, e_, 0, tras, 3, 0)) {
      return false;
    }
    f_.FraseFijada = 1;
    return true;
  }
  // "the men with the dog, quickly gone ...": a qualifying adjective of
  // several words with its complement after the phrase; a verb left open
  // just before the complement's end is the clause's.
  if (e_->SujetoTrasVerbo == 0 &&
      (PuedeSerCategoria(ctx_, e_, m, 'A', 1) || PuedeSerCategoria(ctx_, e_, m, 'A', 11)) &&
      ObtenerPalabrasExtraAcepcion(e_, m, e_->AcepcionEncontrada) > 0) {
    int32_t finDeComplemento = m + ObtenerPalabrasExtraAcepcion(e_, m, e_->AcepcionEncontrada) + 1;
    if (BuscarFinDeComplemento(ctx_, e_, false, finDeComplemento, static_cast<uint8_t>(e_->NumeroDeFrase),
                               0)) {
      const int32_t antes = finDeComplemento - 1;
      if (antes > m && EsPalabraIndeterminada(e_, antes, 'K')) {
        e_->LetraLexica[antes] = 'K';
        e_->AcepcionPreseleccionada[antes] = kAcepcionPendiente;
      }
      return false;
    }
  }
  // A clause of its own after the phrase (over adverbs): the phrase ends
  // before it; a conjunction that opens it is read as one.
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  for (int32_t k = m; k < palabras; ++k) {
    int32_t finDeClausula = -1;
    if (ReconocerClausulaConSujeto(ctx_, e_, e_->NumeroDeFrase, k, finDeClausula, 1, 1) == 1) {
      e_->PosicionVerbalDeFrase = finDeClausula;
      f_.FraseFijada = 1;
      if (PuedeSerCategoria(ctx_, e_, k, 'B', 0) && EsPalabraIndeterminada(e_, k, 'B')) {
        e_->LetraLexica[k] = 'B';
        e_->AcepcionPreseleccionada[k] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      }
      // Before a comma and a clause, a two-word phrase goes through the phrase-end step as a
      // longer one does: its last word may be the verb of the first ("the dog runs, we stay",
      // "dogs bark, we stay"); left to the closing steps it stayed a noun ("las carreras del
      // perro").
      return largo > 2 || PuedeSerCategoria(ctx_, e_, o, ',', 0);
    }
    if ((e_->SujetoTrasVerbo != 0 || e_->SujetoDeClausula == 0) &&
        PuedeSerCategoria(ctx_, e_, k, 'B', 2) && !EsTextoInglesAcepcion(e_, k, 0, "but")) {
      const int32_t j = e_->AcepcionEncontrada;
      int32_t finDeSujeto = -1;
      uint8_t predicado = 0;
      if (ReconocerSujeto(ctx_, e_, 1, 0, 0, finDeSujeto, predicado, k + 1, 0, 0, 0)) {
        if (!EsTextoInglesAcepcion(e_, k, 0, "for") && EsPalabraIndeterminada(e_, k, 'B')) {
          e_->LetraLexica[k] = 'B';
          e_->AcepcionPreseleccionada[k] = static_cast<uint8_t>(j);
        }
        f_.FraseFijada = 1;
        return true;
      }
    }
    if (!PuedeSerCategoria(ctx_, e_, k, 'C', 0)) break;
  }
  // The verb after the phrase's complement may move the phrase end back to
  // the noun it agrees with; either way the phrase ends here.
  uint8_t bandera = 0;
  ComprobarNumeroDelVerboTrasFrase(ctx_, e_, bandera, fin, m - o, 0);
  return true;
}

int32_t TRefinado::Refinar(TEntradaDeRefinado entrada) {
  if (entrada == TEntradaDeRefinado::kBucle) {
    // A word settled as a noun by the verb-candidate test cannot send the
    // loop round again: the phrase's words bound it.
    for (int32_t vuelta = 0;; ++vuelta) {
      e_->FinDeFraseNominal = f_.Exploracion - 1;
      if (VerboTrasNombrePropio(f_.Exploracion, e_->PalabraActual, e_->FinDeFraseNominal) ||
          VerboTrasSujetoSingular(f_.Exploracion, e_->PalabraActual, e_->FinDeFraseNominal)) {
        e_->LetraLexica[e_->FinDeFraseNominal] = 'K';
        e_->AcepcionPreseleccionada[e_->FinDeFraseNominal] = kAcepcionPendiente;
        RestaurarInicioDeAnalisis(ctx_, e_);
        return 6;
      }
      if (CerrarAntesDelAdjetivo()) return Cerrar();
      const int32_t adjetivo = AdjetivoQueSigue();
      if (adjetivo == kAdjetivoCerrado) return kFraseCerrada;
      if (adjetivo == kAlPredicado) return kPasoDePredicado;
      if (adjetivo >= 0) return adjetivo;
      int32_t paso = VerboAlFinal();
      if (paso == kOtraVuelta && vuelta <= e_->FinDeFraseNominal - e_->PalabraActual) continue;
      if (paso == kSeguirPaso || paso == kOtraVuelta) paso = NombreYVerboTras();
      if (paso >= 0) return paso;
      if (paso == kACierre) return Cerrar();
      if (paso == kSeguirPaso && !SigueLaFrase()) return Cerrar();
      break;
    }
  }
  if (entrada == TEntradaDeRefinado::kCierre &&
      VerboTrasSujetoSingular(e_->FinDeFraseNominal + 1, e_->PalabraActual, e_->FinDeFraseNominal)) {
    e_->LetraLexica[e_->FinDeFraseNominal] = 'K';
    e_->AcepcionPreseleccionada[e_->FinDeFraseNominal] = kAcepcionPendiente;
    RestaurarInicioDeAnalisis(ctx_, e_);
    return 6;
  }
  if (entrada != TEntradaDeRefinado::kCierre) FinAqui();
  return Cerrar();
}

}  // namespace

int32_t RefinarFinDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TFraseNominal& frase, TEntradaDeRefinado entrada) {
  return TRefinado(contexto, estado, frase).Refinar(entrada);
}

namespace {

void LimpiarTramo(TRegGlobalIng* e) {
  e->InicioDeTramoPendiente = -1;
  e->PrimeraDeTramoPendiente = -1;
  e->UltimaDeTramoPendiente = -1;
  e->EstadoDeTramoPendiente = 0;
}

// The last of the nouns that follow word w without a break (w itself when
// none does), going no further than `hasta`.
int32_t UltimoNombreTras(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t w, int32_t hasta) {
  while (w < hasta && PuedeSerCategoria(ctx, e, w + 1, 'H', 0)) ++w;
  return w;
}

// After the span moved: a noun-verb pattern just before it makes the phrase
// the subject of that verb.
int32_t TramoMovido(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (ReconocerSustantivoYVerbo(ctx, e, e->InicioDeTramoPendiente - 1, 3, 6, patron, acepciones,
                                posterior)) {
    e->PredicadoTrasFrase = 1;
  }
  f.NombreVerbo = static_cast<uint8_t>(e->NumeroDeSujeto);
  return 1;
}

}  // namespace

int32_t AplicarTramoPendiente(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f) {
  const int32_t c = e->PalabraActual;
  int32_t& fin = e->FinDeFraseNominal;
  int32_t& inicio = e->InicioDeTramoPendiente;
  int32_t& ultima = e->UltimaDeTramoPendiente;
  int32_t& extra = e->FinExtraPendiente;
  e->LongitudDeFraseNominal = fin - c + 1;
  if (e->InicioDeRanuraDeSujeto[6] >= 0 && extra < 0) extra = fin;
  if ((e->LongitudDeFraseNominal > 1 || e->VerboPredicado >= 0) &&
      !PuedeSerCategoria(ctx, e, f.Exploracion, 'N', 0)) {
    e->FraseConComplemento = 1;
  }
  if (e->PrimeraBanderaDeTramo != 0 && inicio < 0) {
    inicio = c;
    fin = c;
    e->PrimeraBanderaDeTramo = 0;
    ultima = UltimoNombreTras(ctx, e, c, kUltimaPalabra);
    e->PrimeraDeTramoPendiente = c;
    f.Exploracion = ultima + 1;
    return 1;
  }
  if (extra >= 0) {
    if (UltimoNombreTras(ctx, e, c, extra) == extra) {
      // Only nouns still open as nouns take the extra end further.
      while (extra < kUltimaPalabra && PuedeSerCategoria(ctx, e, extra + 1, 'H', 0) &&
             e->LetraLexica[extra + 1] == 'H') {
        ++extra;
      }
      LimpiarTramo(e);
      fin = extra;
      extra = -1;
      f.FraseFijada = 1;
      e->PrimeraBanderaDeTramo = 1;
      e->SegundaBanderaDeTramo = 1;
      return 0;
    }
    extra = -1;
  }
  const auto limpiar = [&] {
    e->PrimeraBanderaDeTramo = 0;
    e->SegundaBanderaDeTramo = 0;
    return 0;
  };
  if (inicio >= 0 && e->LetraLexica[inicio] != kLetraAbierta && e->LetraLexica[inicio] != 'H') {
    LimpiarTramo(e);
    return limpiar();
  }
  const bool dentro = c >= e->PrimeraDeTramoPendiente && c <= ultima;
  if (e->PrimeraBanderaDeTramo != 0 && dentro) {
    if (inicio >= ultima - 1) {
      e->EstadoDeTramoPendiente = 1;
      inicio = ultima;
      fin = PuedeSerCategoria(ctx, e, ultima + 1, 'H', 0) ? ultima + 1 : ultima;
      f.FraseFijada = 1;
      e->SegundaBanderaDeTramo = 0;
      return TramoMovido(ctx, e, f);
    }
    inicio = (inicio < 0 ? c : inicio) + 1;
    if (PuedeSerCategoria(ctx, e, inicio, 'H', 0)) {
      fin = inicio;
      f.Exploracion = inicio + 1;
    }
    e->PrimeraBanderaDeTramo = 0;
    return 1;
  }
  if (e->SegundaBanderaDeTramo != 0 && e->PrimeraDeTramoPendiente < inicio && dentro) {
    --inicio;
    --ultima;
    if (PuedeSerCategoria(ctx, e, inicio, 'H', 0)) {
      fin = inicio;
      f.Exploracion = inicio + 1;
    }
    e->SegundaBanderaDeTramo = 0;
    return TramoMovido(ctx, e, f);
  }
  if (inicio < c || inicio > ultima) return limpiar();
  fin = inicio;
  f.NombreVerbo = static_cast<uint8_t>(e->NumeroDeSujeto);
  return 1;
}

bool HayConjuncionCopulativaEntre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                                  int32_t b) {
  for (int32_t w = a; w <= b; ++w) {
    if (PuedeSerCategoria(contexto, estado, w, 'B', 1)) return true;
  }
  return false;
}

}  // namespace parlino
