#include "qtxpro/engine/english_spanish/phrases/NounPhraseExtent.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr uint8_t kClausulaSinCausativo = 24;
constexpr int32_t kMaxPatron = 6;


class TExplorador {
 public:
  TExplorador(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f)
      : ctx_(ctx), e_(e), f_(f) {}
  int32_t Explorar();

 private:
  // The phrase ends before word p.
  int32_t Terminar(int32_t p, int32_t codigo) {
    e_->FinDeFraseNominal = p - 1;
    e_->LongitudDeFraseNominal = p - e_->PalabraActual;
    return codigo;
  }
  bool Nombre(int32_t p) { return PuedeSerCategoria(ctx_, e_, p, 'H', 0); }
  // The clause's subject follows its verb: the flag says so, and so does "there" next to "be"
  // ("there are", "is there"), whose noun phrase is the subject.
  bool SujetoTrasElVerbo() const {
    if (e_->SujetoTrasVerbo != 0) return true;
    const int32_t v = e_->VerboDeClausula;
    if (v < 0 || v >= e_->PalabraActual ||
        !EsTextoInglesAcepcion(e_, v, e_->AcepcionElegida[v], "be")) {
      return false;
    }
    auto there = [&](int32_t w) {
      return w >= 0 && w < e_->PalabraActual && e_->LetrasAsignadas[w] == ' ' &&
             EsTextoInglesAcepcion(e_, w, 0, "there");
    };
    return there(v - 1) || there(v + 1);
  }
  bool Puede(int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, p, letra, sub);
  }
  bool SujetoEn(int32_t p) {
    int32_t fin = -1;
    uint8_t predicado = 0;
    return ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, p, 0, 0, 0);
  }
  // The rounds that end the phrase before a clause or a verb of its own.
  int32_t RondaDeClausula(int32_t p);
  // -1: the round goes on to the next word; else the scan's answer.
  int32_t Ronda(int32_t p);
  bool AdverbioDeLugarOTiempo(int32_t p);
  bool NombreYVerbo(int32_t p);
  int32_t ExpresionDelCausativo(int32_t p);
  int32_t AdverbioTrasLaFrase(int32_t p);
  int32_t ObjetoDelCausativo(int32_t p);
  bool RelativoAntesDelVerbo();
  bool NombreConcretoAnteNombre(int32_t p, int32_t largo);
  bool ParticipioDeFrase(int32_t p);
  bool NombreYVerboTrasLaSerie(int32_t p, int32_t verbo, bool relativo);
  int32_t PatronDeVerboParaElObjeto(int32_t p, int32_t verbo, const char* patron,
                                    const uint8_t* acepciones);
  int32_t NombreYVerboAtras(int32_t q);
  int32_t ComplementoTrasNombre(int32_t p);
  bool VerboAntesDeAdverbio(int32_t p);
  bool ReglaCopulativa();
  bool ImperativoTrasSujeto(int32_t p);
  int32_t NombreConGerundio(int32_t p);
  int32_t TrasGradoOModo(int32_t p);
  int32_t SujetoTrasElUltimoNombre(int32_t p);
  int32_t SujetoPropioTrasLaFrase(int32_t p);
  bool VerboDeClausulaDescriptiva(int32_t verbo, bool sinObjeto = false);
  bool NombreDeAdjunto(int32_t p);
  int32_t PasoEstar(int32_t p);
  int32_t PredicadoTrasSujetoReabierto(int32_t p);
  int32_t NombreYGrupoVerbal(int32_t p);
  bool VerboDelNombre(int32_t verbo, int32_t nombre);
  bool FraseTrasPreposicion();
  bool VerboConSujetoPospuesto(int32_t verbo, int32_t finDeFrase, int32_t inicioDeFrase,
                               uint8_t continuacion);
  bool VerboOExpresionConSujetoPospuesto(int32_t verbo, int32_t finDeFrase);
  int32_t SujetoTrasLaFrase(int32_t p, bool& notaDeSujeto);
  int32_t PruebaDeThere(int32_t p, bool notaDeSujeto);
  int32_t CerrarAnteSujeto(int32_t finDeFrase, int32_t verbo);
  bool PuedeSerModificador(int32_t q);
  void PreseleccionarEstar(int32_t verbo);
  bool Todos(int32_t p);
  bool InfinitivoDelObjeto(int32_t verbo);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  TFraseNominal& f_;
  int32_t numeroDeFrase_ = 0;
  // The estar step examined a verb after a phrase governed by a preposition.
  bool pasoEstarAlcanzado_ = false;
};

// TrasGradoOModo's answer when the round goes straight to the next word.
constexpr int32_t kAvanzar = -2;

int32_t TExplorador::Ronda(int32_t p) {
  const int32_t v = e_->VerboDeClausula;
  // The word goes on with the main verb's dictionary expression ("make it up").
  if (v >= 0 && e_->ComplementoCerrado == 0 && v < p - 1 && Nombre(p)) {
    if (p != e_->UltimaPosicionConExpresion) {
      e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(ctx_, e_, v, p);
    }
    const int32_t largo = e_->ValorExpresionesCandidatas;
    if (largo > 0) {
      // An object stands between the verb and the rest of the expression:
      // only transitive readings remain.
      DescartarExpresionesPorGrupo(e_, largo, 0);
      DescartarExpresionesCandidatas(e_, 1, largo, 0, 0);
      DescartarExpresionesCandidatas(e_, 3, largo, 0, 0);
      if (e_->ValorExpresionesCandidatas > 0) return Terminar(p, 1);
    }
  }
  // "on Monday": a weekday after the verb's object starts an adjunct of time.
  if (v >= 0 && v < p - 1 && p > e_->PalabraActual && Nombre(p) &&
      ObtenerTipoPluralAcepcion(e_, p, e_->AcepcionEncontrada) == 3 &&
      EsNombreDeDia(e_, p)) {
    PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, p, 1);
    return Terminar(p, 1);
  }
  // "room number one": "one" after a number word.
  if (p > 0 && PuedeSerCategoria(ctx_, e_, p, 'A', 0) &&
      EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, "one") && EsPalabraDeNumero(e_, p - 1, 0)) {
    return Terminar(p, 4);
  }
  // "the news suggests they ...": a verb that takes a that-clause with its
  // subject after it is the predicate.
  if (Puede(p, 'K') && EsVerboConOracionQue(e_, p, e_->AcepcionEncontrada) && SujetoEn(p + 1)) {
    e_->VerboPredicado = p;
    return Terminar(p, 4);
  }
  if (p > 0 && v >= 0 &&
      (e_->IndicadorVerboCausativo != 0 ||
       EsTextoInglesAcepcion(e_, v, e_->AcepcionElegida[v], "make")) &&
      PuedeSerCategoria(ctx_, e_, p, 'A', 0) && !Nombre(p + 1)) {
    return Terminar(p, 4);
  }
  // "the news does not ...": "does" read as the plural of "doe" before adverbs
  // and a present verb is the auxiliary.
  if (Nombre(p) && EsPalabraIndeterminada(e_, p, 'H') &&
      EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, "doe") &&
      ObtenerNumeroAcepcion(e_, p, e_->AcepcionEncontrada) == 2) {
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    if (ReconocerSerieDeAdverbios(ctx_, e_, p, 2, kMaxPatron, patron, acepciones, posterior) &&
        EsVerboEnPresente(ctx_, e_, p + static_cast<int32_t>(std::strlen(patron)))) {
      e_->PredicadoTrasFrase = 1;
      return Terminar(p, 1);
    }
  }
  const uint8_t tipo = e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo;
  if (f_.Causativo == 0 && p > e_->PalabraActual + 2 && Puede(p - 2, 'K') &&
      e_->ModoDeClausula == 0 && tipo != kClausulaSinCausativo &&
      EsVerboCausativo(ctx_, e_, p - 2, e_->AcepcionEncontrada)) {
    f_.Causativo = 1;
  }
  const int32_t clausula = RondaDeClausula(p);
  if (clausula >= 0) return clausula;
  if (((e_->OrdenInvertido == 0 || e_->ModoDeVerboAuxiliar == 0) &&
       PuedeSerCategoria(ctx_, e_, p, 'B', 0)) ||
      PuedeSerCategoria(ctx_, e_, p, 'C', 9)) {
    return 0;
  }
  // "there are two apples left": in a clause whose subject follows its verb, "left" after the
  // phrase says what remains; the phrase ends before it and the rule tree reads it "sobrante".
  if (SujetoTrasElVerbo() && p > e_->PalabraActual && Nombre(p) &&
      EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, "left") && Puede(p, 'A')) {
    f_.Sobrante = 1;
    return Terminar(p, 1);
  }
  // The noun tests go from the strongest reading of p as the phrase's verb
  // to the weakest: an adverb reading of p decides only when none of them did.
  if (NombreYVerbo(p)) {
    f_.FraseFijada = 1;
    return Terminar(p, 5);
  }
  // Inverted clause with its auxiliary: an adjective phrase or a place or
  // time adverb is the predicate ("is the man here?").
  if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2) {
    int32_t fin = -1;
    if (ReconocerFraseAdjetival(ctx_, e_, 0, p, fin, false) || AdverbioDeLugarOTiempo(p)) {
      return Terminar(p, 1);
    }
  }
  if (VerboAntesDeAdverbio(p)) {
    e_->PredicadoTrasFrase = 1;
    return Terminar(p, 1);
  }
  if (ImperativoTrasSujeto(p)) return Terminar(p, 1);
  const int32_t causativa = ExpresionDelCausativo(p);
  if (causativa >= 0) return causativa;
  const int32_t adverbio = AdverbioTrasLaFrase(p);
  if (adverbio >= 0) return adverbio;
  if (f_.Causativo != 0) {
    const int32_t objeto = ObjetoDelCausativo(p);
    if (objeto >= 0) return objeto;
    f_.Causativo = 0;
  }
  // "John's running": the "'s" before a gerund is "is"; when it is not ("John's
  // running shoes", a possessive before a noun the gerund qualifies), the
  // gerund is read with the noun before it.
  if (Puede(p, 'M')) {
    bool es = false;
    if (p - 2 >= e_->PalabraActual && EsTextoInglesAcepcion(e_, p - 1, 0, "'s") &&
        e_->SujetoTrasVerbo == 0 && e_->NumeroConcordantePendiente != 2 &&
        e_->NumeroConcordantePendiente != 3) {
      char patron[11] = {};
      uint8_t acepciones[11] = {};
      int32_t posterior = 0;
      if (!ReconocerSustantivoYVerbo(ctx_, e_, p - 1, 3, kMaxPatron, patron, acepciones,
                                     posterior) &&
          !ParticipioDeFrase(p)) {
        AgregarAcepcionesDeIsOHas(ctx_, e_, p - 1, 1);
        es = true;
      }
    }
    if (!es) {
      const int32_t gerundio = NombreConGerundio(p);
      if (gerundio >= 0) return gerundio;
    }
  }
  const int32_t grado = TrasGradoOModo(p);
  if (grado == kAvanzar) return -1;
  if (grado >= 0) return grado;
  const int32_t j = e_->AcepcionEncontrada;
  const bool todos = Todos(p);
  if (todos) {
    const int32_t complemento = ComplementoTrasNombre(p);
    if (complemento >= 0) return complemento;
    const int32_t reabierto = PredicadoTrasSujetoReabierto(p);
    if (reabierto >= 0) return reabierto;
    Nombre(p);
  }
  f_.RangoExplorado = RangoDeNombrePropio(e_, p, j);
  const int32_t mejorAntes = f_.PosicionMejorRango;
  int32_t& mejor = *f_.MejorRango;
  if (mejor < f_.RangoExplorado ||
      (mejor == 3 && f_.RangoExplorado == 3 && f_.PosicionMejorRango < 0)) {
    f_.PosicionMejorRango = p;
  }
  if (!todos) return -1;
  const int32_t nombrePropio = SujetoPropioTrasLaFrase(p);
  if (nombrePropio >= 0) return nombrePropio;
  const int32_t grupo = NombreYGrupoVerbal(p);
  if (grupo >= 0) return grupo;
  const int32_t estar = PasoEstar(p);
  // A phrase that ends before p does not take p's rank.
  if (estar >= 0 && e_->FinDeFraseNominal < p) f_.PosicionMejorRango = mejorAntes;
  return estar;
}

// Whether the word's own tests (its rank and complement, a verb or a subject
// after it) apply: a phrase that is an expected subject and agrees with the
// required number is only scanned for where it ends.
bool TExplorador::Todos(int32_t p) {
  return e_->InicioDeRanuraDeSujeto[7] >= 0 || (f_.BanderaB == 0 && e_->SujetoEsperado == 0) ||
         e_->ComplementoPendiente != 0 || e_->ModoDeVerboAuxiliar != 0 ||
         e_->SujetoTrasVerbo != 0 || !ConcuerdaNombreConNumeroRequerido(ctx_, e_, p - 1, false);
}

// "the bank loans money": a plural noun that is also a verb, followed by a
// noun that is no subject of its own, is the clause's verb.
bool TExplorador::NombreYVerbo(int32_t p) {
  if (e_->SujetoTrasVerbo != 0 || !Nombre(p)) return false;
  const bool plural = ObtenerNumeroAcepcion(e_, p, e_->AcepcionEncontrada) == 2;
  const bool verbo = (plural && PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, p, 'K')) ||
                     PuedeSerVerboConOracionQue(ctx_, e_, p);
  if (!verbo || !Nombre(p + 1)) return false;
  const int32_t j = e_->AcepcionEncontrada;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const bool objeto =
      (e_->ModoDeClausula == 0 && e_->SujetoEsperado == 0 && f_.BanderaB == 0) ||
      ObtenerNumeroConcordanciaAcepcion(e_, p + 1, j) == 2 ||
      !BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, p + 1, false);
  if (!objeto) return false;
  if (Puede(p + 2, ',') || Puede(p + 2, 'B', 1)) return false;
  if (e_->NumeroRequerido != 0 && Nombre(p - 1) &&
      CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e_, p - 1, e_->AcepcionEncontrada),
                             e_->NumeroRequerido)) {
    return false;
  }
  return !SujetoEn(p) && !SujetoEn(p + 1);
}

// "make the children give up": the causative verb's expression goes on with
// a construction of another kind at p.
int32_t TExplorador::ExpresionDelCausativo(int32_t p) {
  const int32_t v = e_->VerboDeClausula;
  if (f_.Causativo == 0 || v < 0 || ObtenerPalabrasExtraAcepcion(e_, v, e_->AcepcionElegida[v]) != 0) {
    return -1;
  }
  const int32_t largo = BuscarExpresionVerbal(ctx_, e_, v, p);
  int32_t numero = 0;
  if (largo > 0 && BuscarExpresionDeOtraConstruccion(e_, largo, 3, 1, numero)) return Terminar(p, 1);
  return -1;
}

// An adverb after the phrase ("the man here"); one that can also be a verb
// ends the phrase as the predicate's verb when what follows says so.
int32_t TExplorador::AdverbioTrasLaFrase(int32_t p) {
  if (Puede(p, 'H', 5) || !Puede(p, 'C')) return -1;
  const int32_t rangoAdverbio = ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada);
  if (!Puede(p, 'K')) {
    if (e_->SujetoTrasVerbo != 0 || AdverbioDeLugarOTiempo(p)) return Terminar(p, 1);
    return -1;
  }
  const int32_t rangoNombre = Nombre(p) ? ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada) : -1;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  int32_t finDeComplemento = p + 1;
  if ((e_->SujetoTrasVerbo != 0 && rangoNombre >= rangoAdverbio) ||
      ReconocerSerieDeAdverbios(ctx_, e_, p, 0, kMaxPatron, patron, acepciones, posterior) ||
      BuscarFinDeComplemento(ctx_, e_, false, finDeComplemento, 0, 0)) {
    e_->PredicadoTrasFrase = 1;
    return Terminar(p, 1);
  }
  if (ReconocerSerieDeAdverbios(ctx_, e_, p - 1, numeroDeFrase_, kMaxPatron, patron, acepciones,
                                posterior) &&
      std::strlen(patron) == 1 && ReconocerGrupoVerbal(ctx_, e_, 0, p, 3, 0) &&
      Puede(p, 'K')) {
    e_->LetraLexica[p] = 'K';
    e_->AcepcionPreseleccionada[p] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    e_->PredicadoTrasFrase = 1;
    return Terminar(p, 1);
  }
  return -1;
}

// "made the boy paint the house": the verb after the causative's object is
// the infinitive; its pattern is kept for the verb complement.
int32_t TExplorador::ObjetoDelCausativo(int32_t p) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx_, e_, p - 1, 2, kMaxPatron, patron, acepciones, posterior)) {
    return -1;
  }
  const int32_t largo = static_cast<int32_t>(std::strlen(patron));
  const int32_t verbo = p - 1 + largo;
  if (largo == 0 || !ClausulaContinuaTrasVerbo(ctx_, e_, verbo, verbo + 1)) return -1;
  // "made the boy always work Sundays": a time noun after a longer run may
  // move in the Spanish order; the object's verb is settled elsewhere.
  if (largo > 1) {
    int32_t fin = -1;
    if (ReconocerFraseNominal(ctx_, e_, verbo + 1, verbo + 1, fin, 0, 0) && fin > verbo &&
        PuedeSerCategoriaConSubclase(ctx_, e_, fin, 'H', 3)) {
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, fin, 1);
      return -1;
    }
  }
  const int32_t t = ObtenerTiempoVerbalAcepcion(e_, verbo, acepciones[largo - 1]);
  const int32_t auxiliar = e_->ModoDeVerboAuxiliar;
  // "be" (unless its token is "be") and "like" in an inverted clause with its
  // auxiliary are no infinitive of the object.
  if (e_->OrdenInvertido != 0 && auxiliar != 0 &&
      ((EsTextoInglesAcepcion(e_, p, 0, "be") && !EsTextoDeTokenPalabra(e_, p, "be")) ||
       EsTextoInglesAcepcion(e_, p, 0, "like"))) {
    return -1;
  }
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const bool infinitivo =
      ((t <= 1 && (auxiliar == 0 || auxiliar > 2)) || (t == 4 && auxiliar == 3)) &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, verbo + 1, false) &&
      !NombreConcretoAnteNombre(p, largo) &&
      !NombreYVerboTrasLaSerie(p, verbo, RelativoAntesDelVerbo());
  if (!infinitivo) return PatronDeVerboParaElObjeto(p, verbo, patron, acepciones);
  std::copy(patron, patron + largo + 1, e_->PatronesDeTrabajo[0].begin());
  for (int32_t k = 0; k < largo; ++k) e_->PatronesDeTrabajo[1][static_cast<std::size_t>(k)] = static_cast<char>(acepciones[k]);
  if (e_->ProfundidadDeClausula == 0) e_->FinDeClausulaRegistrado = verbo + 1;
  if (e_->VerboDeClausula >= 0 || (e_->OrdenInvertido != 0 && auxiliar != 0)) {
    std::copy(patron, patron + largo + 1, f_.PatronB.begin());
    std::copy(acepciones, acepciones + largo, f_.AcepcionesB.begin());
    e_->PatronVerbalTrasFrase = 1;
    return Terminar(p, 1);
  }
  f_.Exploracion -= 2;
  e_->PredicadoTrasFrase = 1;
  return Terminar(f_.Exploracion, 1);
}

// A relative word before the main verb: a pending subject, complement or
// degree construction counts as one; in a clause a relative pronoun opened,
// the "that", "who", "whom" or "which" right before the verb (past adverbs).
bool TExplorador::RelativoAntesDelVerbo() {
  if (e_->SujetoPendiente != 0 || e_->ComplementoPendiente != 0 || e_->ConstruccionDeGrado != 0) return true;
  if (e_->ClausulaRelativa == 0) return false;
  int32_t w = std::min(e_->VerboDeClausula, kUltimaPalabra + 1) - 1;
  while (w >= 0 && e_->LetrasAsignadas[w] == 'C') --w;
  if (w < 0) return false;
  const int32_t j = e_->AcepcionElegida[w];
  if (e_->LetrasAsignadas[w] == 'B') return EsTextoInglesAcepcion(e_, w, j, "that");
  return EsTextoInglesAcepcion(e_, w, j, "who") || EsTextoInglesAcepcion(e_, w, j, "whom") ||
         EsTextoInglesAcepcion(e_, w, j, "which");
}

// A noun after the gerund makes it the participle of that noun's phrase
// ("John's running shoes") unless the gerund is a verb that takes it as its
// object ("John's eating apples").
bool TExplorador::ParticipioDeFrase(int32_t p) {
  if (!Nombre(p + 1)) return false;
  return !PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, p, 'M');
}

// "made the garden hose leak": a concrete noun before a one-word run whose
// word is also a noun, and does not read better as a verb than as one, makes
// a compound with it ("garden hose"); the run is no infinitive of the object.
bool TExplorador::NombreConcretoAnteNombre(int32_t p, int32_t largo) {
  if (largo != 1 || !PuedeSerCategoria(ctx_, e_, p - 1, 'H', 1) || !Nombre(p)) return false;
  uint8_t igual = 0;
  return !PrefiereLecturaVerbal(ctx_, e_, 0, igual, p);
}

// "made the school garden plants grow": a run verb that is also a noun,
// followed by a noun with its own verb (no causative or bare-infinitive
// one), is a noun of the object phrase, not the object's infinitive; after a
// relative word before the main verb the run stays the verb it reads as.
bool TExplorador::NombreYVerboTrasLaSerie(int32_t p, int32_t verbo, bool relativo) {
  if (relativo || !Nombre(p)) return false;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSustantivoYVerbo(ctx_, e_, verbo, 3, kMaxPatron, patron, acepciones, posterior)) return false;
  const int32_t largo = static_cast<int32_t>(std::strlen(patron));
  if (largo == 0) return false;
  const int32_t atributo = ObtenerAtributo2InglesAcepcion(e_, verbo + largo, acepciones[largo - 1]);
  return atributo != 6 && atributo != 7;
}

// "made the children feel at home": a verb above the common subcategories
// that fits the object as its subject is the object's verb too, with or
// without a complement after it. -1 when it is not.
int32_t TExplorador::PatronDeVerboParaElObjeto(int32_t p, int32_t verbo, const char* patron,
                                              const uint8_t* acepciones) {
  if (!PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, verbo, 'K', 3) ||
      !EsVerboParaSujeto(ctx_, e_, 0, verbo, p - 1)) {
    return -1;
  }
  const int32_t largo = static_cast<int32_t>(std::strlen(patron));
  std::copy(patron, patron + largo + 1, e_->PatronesDeTrabajo[0].begin());
  for (int32_t k = 0; k < largo; ++k) {
    e_->PatronesDeTrabajo[1][static_cast<std::size_t>(k)] = static_cast<char>(acepciones[k]);
  }
  if (e_->VerboDeClausula < 0 && (e_->OrdenInvertido == 0 || e_->ModoDeVerboAuxiliar <= 0)) {
    f_.Exploracion -= 2;
    e_->PredicadoTrasFrase = 1;
    return Terminar(f_.Exploracion, 1);
  }
  std::copy(patron, patron + largo + 1, f_.PatronB.begin());
  std::copy(acepciones, acepciones + largo, f_.AcepcionesB.begin());
  e_->PatronVerbalTrasFrase = 1;
  return Terminar(p, 1);
}

// A noun and its verb just before an adjective that opens a noun phrase
// ("... cats eat dry biscuits"): the phrase ends before the verb. The
// pattern's length, 0 when the rule does not apply.
int32_t TExplorador::NombreYVerboAtras(int32_t q) {
  if (q <= e_->PalabraActual + 2 || !Puede(q - 1, 'A')) return 0;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSustantivoYVerbo(ctx_, e_, q - 4, 3, kMaxPatron, patron, acepciones, posterior) ||
      !PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, q - 2, 'K')) {
    return 0;
  }
  int32_t fin = -1;
  if (!ReconocerFraseNominal(ctx_, e_, q - 1, q - 1, fin, 0, 0)) return 0;
  return static_cast<int32_t>(std::strlen(patron));
}

// A word that can be a noun but opens a complement of its own ends the
// phrase ("the house near the river"); "worth" before adverbs and a verb
// makes that word the verb ("worth ever seeing").
int32_t TExplorador::ComplementoTrasNombre(int32_t p) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  // A noun whose complement is a clause ("the fact ... that"), with adverbs
  // before what follows it, announces a complement.
  if (Nombre(p) && ObtenerComplementoAcepcion(e_, p, e_->AcepcionEncontrada) == 12 &&
      e_->SujetoTrasVerbo == 0 && p < ContarPalabrasDeOracion(e_) && e_->LetraLexica[p] != 'H' &&
      ReconocerSerieDeAdverbios(ctx_, e_, p - 1, 0, kMaxPatron, patron, acepciones, posterior) &&
      (Puede(p, 'C') ||
       !ReconocerSustantivoYVerbo(ctx_, e_, p - 1, 3, kMaxPatron, patron, acepciones, posterior)) &&
      !(e_->SujetoEsperado != 0 && e_->ComplementoPendiente == 0)) {
    e_->ComplementoNominal = 1;
  }
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  if (Puede(p, 'G') &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, p + 1, false)) {
    int32_t fin = -1;
    uint8_t predicado = 0;
    if (!ReconocerSujeto(ctx_, e_, 6, 0, 0, fin, predicado, p + 1, 0, 0, 0)) {
      e_->ComplementoNominal = 1;
      return Terminar(p, 1);
    }
  }
  if (!Nombre(p) || ObtenerComplementoAcepcion(e_, p, e_->AcepcionEncontrada) != 11 ||
      e_->SujetoTrasVerbo != 0 || Puede(p + 1, 'H', 5)) {
    return -1;
  }
  if (Puede(p, 'G') && EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, "worth") &&
      ReconocerSerieDeAdverbios(ctx_, e_, p, 1, kMaxPatron, patron, acepciones, posterior)) {
    const int32_t verbo = p + static_cast<int32_t>(std::strlen(patron));
    e_->LetraLexica[verbo] = 'K';
    e_->AcepcionPreseleccionada[verbo] = kAcepcionPendiente;
  }
  if (e_->ComplementoDeNombre < 0) {
    e_->ComplementoDeNombre = p;
  } else {
    e_->ComplementoNominal = 1;
  }
  return -1;
}

// "the dog barks loudly": a word that agrees as the phrase's verb and heads
// a verb group before an adverb is the verb, unless it begins a subject.
bool TExplorador::VerboAntesDeAdverbio(int32_t p) {
  if (f_.Causativo != 0 || e_->SujetoTrasVerbo != 0 || Puede(p + 1, 'H', 5) ||
      !Puede(p + 1, 'C') || Puede(p + 1, 'B', 2) || Puede(p + 1, 'F')) {
    return false;
  }
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx_, e_, p - 1, numeroDeFrase_, kMaxPatron, patron, acepciones,
                                 posterior) ||
      std::strlen(patron) != 1 || !ReconocerGrupoVerbal(ctx_, e_, -1, p, 3, 0)) {
    return false;
  }
  int32_t fin = -1;
  uint8_t predicado = 0;
  if (ReconocerSujeto(ctx_, e_, 1, 1, 0, fin, predicado, p, 0, 0, 0)) {
    uint8_t igual = 0;
    if (fin != p + 1 || !PrefiereLecturaVerbal(ctx_, e_, 2, igual, p) ||
        !EsVerboParaSujeto(ctx_, e_, 0, p, p - 1)) {
      return false;
    }
  }
  if (EsPalabraIndeterminada(e_, p, 'K')) {
    e_->LetraLexica[p] = 'K';
    e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  }
  return true;
}

// "the problem we have is ...": an abstract noun (or any noun after a
// communication verb) followed by a subject and its verb, when that verb is
// no predicate of the phrase, is the subject of a linking verb further on;
// the clause in between describes it.
bool TExplorador::ReglaCopulativa() {
  const int32_t c = e_->PalabraActual;
  const int32_t p = c + 1;
  const int32_t v = e_->VerboDeClausula;
  if (e_->ConstruccionDeGrado != 0 || p >= ContarPalabrasDeOracion(e_) || Puede(p, ',')) {
    return false;
  }
  const bool abstracto = Puede(c, 'H', 3) && !(c > 0 && e_->PosicionDeOf == c - 1) &&
                         ObtenerMarcaEncierroAcepcion(e_, c, 0) ==
                             ObtenerMarcaEncierroAcepcion(e_, p, 0);
  const bool comunicado = !abstracto && PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, c, 'H', 3) &&
                          e_->DentroDeSubordinada != 0 && v >= 0 &&
                          EsVerboDeComunicacion(e_, v, e_->AcepcionElegida[v]);
  if ((!abstracto && !comunicado) || Puede(p, 'B', 2)) return false;
  int32_t fin = -1;
  uint8_t predicado = 0;
  if (!ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, p, 0, 0, 0) || fin < 0) return false;
  if (VerboConObjetoPendiente(ctx_, e_, fin, 0, 0) != 0) return false;
  if (e_->SujetoTrasVerbo == 0) {
    const int32_t desde = e_->TipoDeGrupoVerbal == 1 && e_->FinDeGrupoVerbal >= 0
                              ? e_->FinDeGrupoVerbal + 1
                              : fin + 1;
    int32_t finDeAtributo = -1;
    if (ReconocerVerboCopulativoConAtributo(ctx_, e_, fin, desde, finDeAtributo, 3) == 0) {
      return false;
    }
  }
  Terminar(p, 1);
  e_->SujetoPendiente = 1;
  if (f_.BanderaA != nullptr) *f_.BanderaA = 0;
  e_->VerboCopulativo = fin;
  e_->FinDeClausulaRegistrado = -3;
  return true;
}

// "you people take the car": after an expected subject, a word that can be an
// imperative before its complement is the verb, unless the phrase after it
// fits it better as a verb of the third person.
bool TExplorador::ImperativoTrasSujeto(int32_t p) {
  if (e_->SujetoEsperado == 0 || e_->SujetoTrasVerbo != 0) return false;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx_, e_, p - 1, 2, kMaxPatron, patron, acepciones, posterior) ||
      std::strlen(patron) != 1 || !PuedeSerImperativo(ctx_, e_, p) ||
      !PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, p, 'K') || Nombre(p + 1)) {
    return false;
  }
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  if (!BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, p + 1, false) ||
      SujetoEn(p + 1)) {
    return false;
  }
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  ObtenerConcordanciaDeFraseNominal(ctx_, e_, p + 1, persona, 0, 0, 0, 0, 0, genero, nucleo);
  if (persona > 0 && PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, p, 'K', 7) &&
      ObtenerComplementoAcepcion(e_, p, e_->AcepcionEncontrada) != 0 && nucleo >= 0 &&
      ElegirAcepcionVerbalCompatible(e_, p, 2, ObtenerTipoSemanticoDePalabra(ctx_, e_, nucleo)) != 0 &&
      ReconocerSerieDeAdverbios(ctx_, e_, p - 1, persona == 3 ? 1 : 2, kMaxPatron, patron,
                                acepciones, posterior)) {
    return false;
  }
  e_->LetraLexica[p] = 'K';
  e_->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  return true;
}

// "the boys and girls run ...": early in the scan of a subject that a
// coordination may reopen, a noun and its verb just before are the
// predicate when no further verb group follows it; the refinement takes the
// phrase end from the word the verb was recorded at.
int32_t TExplorador::PredicadoTrasSujetoReabierto(int32_t p) {
  const int32_t c = e_->PalabraActual;
  if (e_->MarcaDeReapertura == 0 || p - c - 1 >= 2 || p <= 1) return -1;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSustantivoYVerbo(ctx_, e_, p - 2, 3, kMaxPatron, patron, acepciones, posterior)) {
    return -1;
  }
  const int32_t verbo = p - 2 + static_cast<int32_t>(std::strlen(patron));
  uint8_t igual = 0;
  if (!PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, verbo, 'K') ||
      !PrefiereLecturaVerbal(ctx_, e_, 3, igual, verbo) ||
      !EsVerboParaSujeto(ctx_, e_, 0, verbo, verbo - 1)) {
    return -1;
  }
  if (e_->SujetoTrasVerbo == 0 && ReconocerGrupoVerbal(ctx_, e_, 0, verbo + 1, 3, 0)) return -1;
  e_->VerboPredicado = p;
  return Terminar(p, 4);
}

// "the food cats like tastes good": a noun and its verb after the phrase's
// noun, followed by a verb group of their own that agrees with the phrase,
// are a clause that describes it. The predicate position is recorded and the
// refinement, which takes the phrase end from p, closes the phrase before
// them. -1 when the round goes on.
int32_t TExplorador::NombreYGrupoVerbal(int32_t p) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSustantivoYVerbo(ctx_, e_, p - 1, 3, kMaxPatron, patron, acepciones, posterior)) {
    return -1;
  }
  const int32_t largo = static_cast<int32_t>(std::strlen(patron));
  const int32_t verbo = p - 1 + largo;
  if (largo < 2 || verbo + 1 >= ContarPalabrasDeOracion(e_)) return -1;
  if (EsTextoInglesAcepcion(e_, verbo, acepciones[largo - 1], "be")) {
    int32_t finDePredicado = -1;
    if (BuscarFinDePredicado(ctx_, e_, verbo, finDePredicado) == 0) return -1;
  }
  uint8_t igual = 0;
  if (!PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, verbo, 'K') ||
      !PrefiereLecturaVerbal(ctx_, e_, 3, igual, verbo) ||
      !EsVerboParaSujeto(ctx_, e_, 0, verbo, p) ||
      !ReconocerGrupoVerbal(ctx_, e_, 0, verbo + 1, 3, 0)) {
    return -1;
  }
  f_.LongitudDePatron = largo;
  std::copy(patron, patron + largo + 1, f_.PatronC.begin());
  std::copy(acepciones, acepciones + largo, f_.AcepcionesC.begin());
  const int32_t siguiente = verbo + 1;
  uint8_t dividido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const bool be = Puede(siguiente, 'K') &&
                  EsTextoInglesAcepcion(e_, siguiente, e_->AcepcionEncontrada, "be");
  const bool complemento =
      e_->SujetoTrasVerbo != 0 &&
      BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, siguiente + 1, false);
  if (!be && !complemento && !VerboDelNombre(siguiente, p - 1)) return -1;
  e_->VerboPredicado = p;
  ++f_.Exploracion;
  return Terminar(p + 1, 4);
}

// The verb fits the noun as its subject, and a present verb agrees with its
// number.
bool TExplorador::VerboDelNombre(int32_t verbo, int32_t nombre) {
  if (!Nombre(nombre)) return false;
  const int32_t numeroDelNombre = ObtenerNumeroConcordanciaAcepcion(e_, nombre, e_->AcepcionEncontrada);
  if (!Puede(verbo, 'K')) return false;
  const int32_t j = e_->AcepcionEncontrada;
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e_, verbo, j);
  if ((tiempo == 1 || tiempo == 10) &&
      !CoincidenValoresOAmbos(ObtenerNumeroAcepcion(e_, verbo, j), numeroDelNombre)) {
    return false;
  }
  return EsVerboParaSujeto(ctx_, e_, 0, verbo, nombre);
}

// The noun-with-gerund rule in its scanner mode; -1 when the round goes on.
int32_t TExplorador::NombreConGerundio(int32_t p) {
  int32_t gerundio = p;
  int32_t marca = f_.PosicionMejorRango;
  switch (AnalizarNombreConGerundio(ctx_, e_, gerundio, 0, marca)) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 6;
    case 17: return 1;
    default: return -1;
  }
}

// "the cake I made is good": the scan stops at a word that is no noun, but a
// personal pronoun or an article ("I know the man the woman loves") that
// starts a subject of its own, whose verb can take an
// object and has none, still ends the phrase at its last noun, as the subject
// test would have had the scan examined that noun. Right after that verb comes
// the phrase's own verb, or, for a phrase after the main verb, the end of the
// clause ("I ate the cake I made").
int32_t TExplorador::SujetoTrasElUltimoNombre(int32_t p) {
  if (p - 1 < e_->PalabraActual || !Nombre(p - 1) || !Todos(p)) return 0;
  if (!Puede(p, 'F', 1) && !Puede(p, 'I', 0)) return 0;
  int32_t verbo = -1;
  uint8_t predicado = 0;
  if (!ReconocerSujeto(ctx_, e_, 5, 0, 0, verbo, predicado, p, 0, 0, 0) || verbo <= p ||
      !VerboDeClausulaDescriptiva(verbo, NombreDeAdjunto(p - 1))) {
    return 0;
  }
  return CerrarAnteSujeto(p - 1, verbo);
}

// A noun of manner, place or time ("the way he talks", "the place she lives"),
// whose clause needs no object of its verb: it says how, where or when.
bool TExplorador::NombreDeAdjunto(int32_t p) {
  return Nombre(p) && RelativoDeNombreDeAdjunto(e_, p, e_->AcepcionEncontrada) != nullptr;
}

// The verb of a clause that describes the phrase before its subject: it can
// take an object (any verb when `sinObjeto`), and right after it comes the phrase's own verb, or, for a
// phrase after the main verb, the end of the clause.
bool TExplorador::VerboDeClausulaDescriptiva(int32_t verbo, bool sinObjeto) {
  if (!sinObjeto && !Puede(verbo, 'K', 1) && !Puede(verbo, 'K', 3) && !Puede(verbo, 'K', 5)) {
    return false;
  }
  const int32_t tras = verbo + 1;
  const int32_t v = e_->VerboDeClausula;
  const bool finDeClausula = tras >= ContarPalabrasDeOracion(e_) || Puede(tras, ',');
  return finDeClausula ? v >= 0 && v < e_->PalabraActual
                       : !Nombre(tras) && Puede(tras, 'K') &&
                             ReconocerGrupoVerbal(ctx_, e_, -1, tras, 3, 0);
}

// "the book John wrote is good": a proper noun after the phrase's common noun
// that starts a subject of its own, with a verb that describes the phrase,
// ends the phrase before it. Tried before the noun-and-verb-group test, which
// would take the proper noun in as one more noun of the phrase and its verb
// as the phrase's predicate.
int32_t TExplorador::SujetoPropioTrasLaFrase(int32_t p) {
  if (p - 1 < e_->PalabraActual || !Nombre(p) || PuedeSerModificador(p)) return -1;
  int32_t verbo = -1;
  uint8_t predicado = 0;
  if (!ReconocerSujeto(ctx_, e_, 5, 0, 0, verbo, predicado, p, 0, 0, 0) || verbo <= p ||
      !VerboDeClausulaDescriptiva(verbo)) {
    return -1;
  }
  return CerrarAnteSujeto(p - 1, verbo);
}

// After a degree construction a noun and its verb two words back end the
// phrase; in a clause mode an adjective with no noun after it does; after an
// object-and-infinitive verb a verb reading of the next word is preferred.
// -1 when the round goes on.
int32_t TExplorador::TrasGradoOModo(int32_t p) {
  const int32_t inicio = e_->InicioDeTramoPendiente;
  const bool enTramo = (e_->PrimeraBanderaDeTramo != 0 || e_->SegundaBanderaDeTramo != 0) &&
                       inicio >= 0 && p >= inicio && p <= e_->UltimaDeTramoPendiente;
  if (enTramo && Nombre(p)) return -1;
  if (!Nombre(p)) return SujetoTrasElUltimoNombre(p);
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (e_->ConstruccionDeGrado != 0 && e_->DentroDeSubordinada == 0 &&
      ReconocerSustantivoYVerbo(ctx_, e_, p - 2, 3, kMaxPatron, patron, acepciones, posterior) &&
      Nombre(p - 2 + static_cast<int32_t>(std::strlen(patron)) + 1)) {
    f_.FraseFijada = 1;
    return Terminar(p, 5);
  }
  if ((e_->ModoDeClausula == 1 || e_->ModoDeClausula == 3) && Puede(p, 'A') && !Nombre(p + 1)) {
    return Terminar(p, 1);
  }
  // "saw the man cross the street": the object of a verb that takes an object
  // and an infinitive goes on until a word that reads as its verb; once that
  // word is found, the object has been delimited and the flag is spent.
  if (e_->ObjetoEInfinitivo != 0 && e_->LetraLexica[p + 1] != 'K') {
    if (!InfinitivoDelObjeto(p + 1)) {
      Nombre(p);
      return kAvanzar;
    }
    e_->ObjetoEInfinitivo = 0;
  }
  Nombre(p);
  return -1;
}

// The word reads as the verb of the noun before it: a verb of the common
// subcategories, preferred to its noun reading, agreeing with that noun.
bool TExplorador::InfinitivoDelObjeto(int32_t verbo) {
  uint8_t igual = 0;
  return PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, verbo, 'K') &&
         (!Nombre(verbo) || EsLecturaNominalDescartada(ctx_, e_, verbo) ||
          PrefiereLecturaVerbal(ctx_, e_, 1, igual, verbo)) &&
         EsVerboParaSujeto(ctx_, e_, 0, verbo, verbo - 1);
}

// The preselected "estar" reading of a "be" (sense 0 when it has none).
void TExplorador::PreseleccionarEstar(int32_t verbo) {
  const uint8_t estar = BuscarAcepcionPorTraduccion(e_, verbo, "estar", 'K');
  e_->AcepcionPreseleccionada[verbo] = estar == 255 ? 0 : estar;
  e_->LetraLexica[verbo] = 'K';
  e_->PalabraFijada = verbo;
}

// "on the table lies a book": the verb after the phrase agrees with the noun
// phrase at `inicioDeFrase`, which is the clause's subject.
bool TExplorador::VerboConSujetoPospuesto(int32_t verbo, int32_t finDeFrase,
                                          int32_t inicioDeFrase, uint8_t continuacion) {
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (!Puede(verbo, 'K')) return false;
  const int32_t jVerbo = e_->AcepcionEncontrada;
  if (ObtenerConcordanciaDeFraseNominal(ctx_, e_, inicioDeFrase, persona, 0, 0, 0, 0, 0, genero,
                                        nucleo) == 0 ||
      persona == 0) {
    return false;
  }
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e_, verbo, jVerbo);
  if (tiempo == 1 || tiempo == 10) {
    const int32_t numeroVerbo = ObtenerNumeroAcepcion(e_, verbo, jVerbo);
    const int32_t numeroFrase = persona <= 3 ? 1 : 2;
    if (!CoincidenValoresOAmbos(numeroVerbo, numeroFrase)) return false;
  }
  e_->PredicadoTrasFrase = 1;
  e_->SujetoTrasVerbo = 1;
  e_->DentroDeSubordinada = 1;
  Terminar(finDeFrase + 1, 1);
  PonerConcordanciaDelNivel(e_, persona, 1);
  e_->PosicionVerbalDeFrase = verbo;
  e_->LetraLexica[verbo] = 'K';
  e_->AcepcionPreseleccionada[verbo] = kAcepcionPendiente;
  ElegirAcepcionVerbalCompatible(e_, verbo, 2, ObtenerTipoSemanticoDePalabra(ctx_, e_, nucleo));
  e_->ClaseDeContinuacion = continuacion;
  if (EsTextoInglesAcepcion(e_, verbo, 0, "be")) PreseleccionarEstar(verbo);
  e_->SujetoEsperado = 1;
  return true;
}

// The verb alone, then each of its longer expressions ("on the hill stands
// out a tower"), with its subject after it. A search that leads
// nowhere leaves the main verb's candidates as they were.
bool TExplorador::VerboOExpresionConSujetoPospuesto(int32_t verbo, int32_t finDeFrase) {
  if (VerboConSujetoPospuesto(verbo, finDeFrase, verbo + 1, 2)) return true;
  if (!Puede(verbo, 'K')) return false;
  const auto candidatas = e_->ExpresionesCandidatas;
  const int32_t numero = e_->NumeroDeExpresiones;
  const int32_t valor = e_->ValorExpresionesCandidatas;
  const int32_t verboDeExpresion = e_->ValorExpresionVerbal;
  const int32_t inicio = e_->PosicionExpresionesCandidatas;
  const int32_t largo = BuscarExpresionVerbal(ctx_, e_, verbo, verbo + 1);
  for (int32_t l = 2; l <= largo; ++l) {
    bool hay = false;
    for (int32_t n = 1; n <= e_->NumeroDeExpresiones && !hay; ++n) {
      hay = e_->ExpresionesCandidatas[static_cast<std::size_t>(n)].Longitud == l;
    }
    if (hay && VerboConSujetoPospuesto(verbo, finDeFrase, verbo + l, 6)) return true;
  }
  if (e_->NumeroDePalabrasUnidas > 0) DeshacerUnionesDeExpresion(ctx_, e_, -1);
  e_->ExpresionesCandidatas = candidatas;
  e_->NumeroDeExpresiones = numero;
  e_->ValorExpresionesCandidatas = valor;
  e_->ValorExpresionVerbal = verboDeExpresion;
  e_->PosicionExpresionesCandidatas = inicio;
  return false;
}

// Whether the phrase is governed by a preposition (articles and adjectives
// between): only such a phrase can stand before a verb whose subject follows
// it; an ordinary clause's phrase is the verb's own subject.
bool TExplorador::FraseTrasPreposicion() {
  int32_t antes = e_->PalabraActual - 1;
  while (antes >= 0 && (e_->LetrasAsignadas[antes] == 'I' || e_->LetrasAsignadas[antes] == 'A')) {
    --antes;
  }
  return antes >= 0 && e_->LetrasAsignadas[antes] == 'G';
}

// A word that the phrase can take in as one more noun of a compound: a
// common noun. A proper noun after a common one, a pronoun, a determiner or
// an adjective cannot.
bool TExplorador::PuedeSerModificador(int32_t q) {
  if (!Nombre(q)) return false;
  if (!PuedeSerCategoriaEnRango(ctx_, e_, q, 'H', 4, 5)) return true;
  return q - 1 >= e_->PalabraActual && PuedeSerCategoriaEnRango(ctx_, e_, q - 1, 'H', 4, 5);
}

// The phrase ends at `finDeFrase` before a subject of its own whose verb is
// at `verbo`: the clause after it describes the phrase.
int32_t TExplorador::CerrarAnteSujeto(int32_t finDeFrase, int32_t verbo) {
  Terminar(finDeFrase + 1, 1);
  e_->ClaseDeContinuacion = 1;
  if (verbo >= 0 && EsTextoInglesAcepcion(e_, verbo, 0, "be")) {
    int32_t fin = -1;
    if (!ReconocerFraseAdjetival(ctx_, e_, 0, verbo + 1, fin, false)) PreseleccionarEstar(verbo);
  }
  e_->SujetoEsperado = 1;
  return 1;
}

// "the dog food my cats eat", "the book John wrote": a subject of its own
// after p, or at p, ends the phrase before it. A word the phrase can take in
// as a noun of its compound starts no subject ("dog food cats eat dry
// biscuits", "the staff union meets"). -1 when the round goes on;
// `notaDeSujeto` tells that a subject at p was seen but did not end the phrase.
int32_t TExplorador::SujetoTrasLaFrase(int32_t p, bool& notaDeSujeto) {
  int32_t fin = -1;
  uint8_t predicado = 0;
  if (!PuedeSerModificador(p + 1) &&
      ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, p + 1, 0, 0, 0)) {
    return CerrarAnteSujeto(p, fin);
  }
  fin = -1;
  if (ReconocerSujeto(ctx_, e_, 1, 0, 0, fin, predicado, p, 0, 0, 0)) {
    if (!PuedeSerModificador(p)) return CerrarAnteSujeto(p - 1, fin);
    notaDeSujeto = true;
  }
  return -1;
}

// "in the garden there grows a tree": after a comma and "there", a verb
// whose subject follows it (past a chain of predicates); or p itself a verb
// before a gerund and its subject. -1 when the round goes on.
int32_t TExplorador::PruebaDeThere(int32_t p, bool notaDeSujeto) {
  if (e_->ConstruccionDeGrado != 0) return -1;
  int32_t q = p + 1;
  if (Puede(q, ',')) ++q;
  if (Puede(q, 'C', 1) && EsTextoInglesAcepcion(e_, q, e_->AcepcionEncontrada, "there")) ++q;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (ReconocerSerieDeAdverbios(ctx_, e_, q - 1, 3, kMaxPatron, patron, acepciones, posterior)) {
    const int32_t verbo = q - 1 + static_cast<int32_t>(std::strlen(patron));
    int32_t finDeCadena = -1;
    int32_t cantidad = 0;
    int32_t inicio = verbo + 1;
    if (BuscarCadenaDePredicados(ctx_, e_, 0, finDeCadena, cantidad, 3, 0, verbo + 1) &&
        cantidad > 0) {
      inicio = verbo + 1 + cantidad;
    }
    // A subject seen at p keeps the phrase before it.
    if (VerboConSujetoPospuesto(verbo, notaDeSujeto ? p - 1 : p, inicio, 2)) return 1;
  }
  if (Puede(p, 'K') && Puede(p + 1, 'M') && VerboConSujetoPospuesto(p, p - 1, p + 2, 2)) return 1;
  return -1;
}

// The estar step: a verb after the phrase whose subject follows it, or a
// subject of its own after the phrase. -1 when the round goes on.
int32_t TExplorador::PasoEstar(int32_t p) {
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  const bool trasPreposicion = FraseTrasPreposicion();
  if (trasPreposicion &&
      ReconocerSerieDeAdverbios(ctx_, e_, p - 1, 3, kMaxPatron, patron, acepciones, posterior)) {
    pasoEstarAlcanzado_ = true;
    const int32_t verbo = p - 1 + static_cast<int32_t>(std::strlen(patron));
    if (VerboOExpresionConSujetoPospuesto(verbo, p - 1)) return 1;
  }
  bool notaDeSujeto = false;
  const int32_t sujeto = SujetoTrasLaFrase(p, notaDeSujeto);
  if (sujeto >= 0) return sujeto;
  return trasPreposicion ? PruebaDeThere(p, notaDeSujeto) : -1;
}

bool TExplorador::AdverbioDeLugarOTiempo(int32_t p) {
  if (!PuedeSerCategoriaEnRango(ctx_, e_, p, 'C', 1, 2)) return false;
  return !PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, p, 'B', 1);
}

int32_t TExplorador::RondaDeClausula(int32_t p) {
  const int32_t how = f_.AdverbioHow;
  // "how often does he ...": the clause of the question begins here.
  if (e_->OrdenInvertido != 0 && how >= 0) {
    int32_t fin = -1;
    if (ReconocerClausulaConSujeto(ctx_, e_, 0, p, fin, 0, 1) == 1) return Terminar(p, 1);
  }
  if (Puede(p, 'B', 2) && Nombre(p)) return Terminar(p, 1);
  // "how many books do you have": the auxiliary ends the phrase, and a
  // masculine plural noun makes the adverb "cuántos".
  if (e_->OrdenInvertido != 0 && how >= 0 && Puede(p, 'K') &&
      ObtenerClaseAuxiliar(e_, p, static_cast<uint8_t>(e_->AcepcionEncontrada)) >= 0) {
    const int32_t jHow = e_->AcepcionElegida[how];
    if (Nombre(p - 1) && ObtenerGeneroAcepcion(e_, p - 1, e_->AcepcionEncontrada) == 1 &&
        ObtenerNumeroAcepcion(e_, p - 1, e_->AcepcionEncontrada) == 2 &&
        EsTraduccionAcepcion(e_, how, jHow, "cu\xe1ntas")) {
      PonerTraduccionAcepcion(e_, how, jHow, "cu\xe1ntos");
    }
    return Terminar(p, 1);
  }
  return -1;
}

int32_t TExplorador::Explorar() {
  const int32_t c = e_->PalabraActual;
  const int32_t v = e_->VerboDeClausula;
  e_->PatronVerbalTrasFrase = 0;
  e_->IndicadorDemostrativo = 0;
  // A phrase that may turn out to be a subject closed by agreement keeps the
  // state it started from.
  if (Nombre(c + 1) || e_->LongitudDeCoordinacion > 0 || Nombre(c - 1)) {
    if (e_->InicioDeRanuraDeSujeto[6] < 0) {
      GuardarPuntoDeControl(e_, 1);
      f_.NombreVerbo =
          v < 0 ? 255 : static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, v, e_->AcepcionElegida[v]));
    }
    const int32_t inicio7 = e_->InicioDeRanuraDeSujeto[7];
    if (e_->BanderaDeSerie != 0 && inicio7 >= 0 && inicio7 < c) GuardarPuntoDeControl(e_, 6);
  }
  e_->PredicadoTrasFrase = 0;
  e_->VerboPredicado = -1;
  f_.Sobrante = 0;
  f_.PosicionMejorRango = -1;
  // A singular subject that a coordination may reopen sets no number yet.
  if (e_->NumeroDeSujeto == 1 && e_->MarcaDeReapertura != 0 && e_->IndicadorDeMedida == 0) {
    e_->NumeroDeSujeto = 0;
    e_->NumeroRequerido = 0;
  }
  if (e_->NumeroDeSujeto != 0) {
    numeroDeFrase_ = e_->NumeroDeSujeto;
  } else if (e_->NumeroRequerido != 0) {
    numeroDeFrase_ = e_->NumeroRequerido;
  } else {
    numeroDeFrase_ = e_->BanderaDeSerie != 0
                         ? 2
                         : ObtenerNumeroConcordanciaAcepcion(e_, c, f_.AcepcionPendiente);
  }
  f_.Exploracion = c + 1;
  if (ReglaCopulativa()) return 1;
  const uint8_t tipo = e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo;
  f_.Causativo = e_->ModoDeClausula == 0 && e_->ClaseDeContinuacion == 0 &&
                         tipo != kClausulaSinCausativo &&
                         ((v >= 0 && EsVerboCausativo(ctx_, e_, v, e_->AcepcionElegida[v])) ||
                          e_->ModoDeVerboAuxiliar > 2)
                     ? 1
                     : 0;
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  while (f_.Exploracion < palabras) {
    const int32_t p = f_.Exploracion;
    const int32_t r = Ronda(p);
    if (r >= 0) {
      // A phrase after a preposition whose following verb took no subject
      // of its own ends where the scan stopped.
      if (r == 0) return Terminar(p, pasoEstarAlcanzado_ ? 1 : 0);
      return r;
    }
    ++f_.Exploracion;
    const int32_t q = f_.Exploracion;
    if (EsTextoInglesAcepcion(e_, q, 0, "'s") && !PuedeSerCategoria(ctx_, e_, q, 'K', 0) &&
        EsPalabraIndeterminada(e_, q, 0)) {
      ++f_.Exploracion;
    } else {
      const int32_t atras = NombreYVerboAtras(q);
      if (atras > 0) {
        f_.Exploracion -= atras;
        f_.FraseFijada = 1;
        return Terminar(f_.Exploracion, 5);
      }
    }
    *f_.MejorRango = f_.RangoExplorado;
    if (e_->NumeroDeSujeto == 0 && e_->NumeroRequerido == 0 && Nombre(f_.Exploracion - 1)) {
      const int32_t n = ObtenerNumeroConcordanciaAcepcion(e_, f_.Exploracion - 1, e_->AcepcionEncontrada);
      if (n > numeroDeFrase_) numeroDeFrase_ = n;
    }
  }
  return Terminar(f_.Exploracion, 0);
}

}  // namespace

int32_t BuscarFinDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TFraseNominal& frase) {
  return TExplorador(contexto, estado, frase).Explorar();
}

bool ConcuerdaNombreConNumeroRequerido(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t a,
                                       bool moverFin) {
  if (!PuedeSerCategoria(contexto, e, a, 'H', 0)) return true;
  const int32_t j = e->AcepcionEncontrada;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, a, j);
  const bool discorde =
      (e->NumeroRequerido != 0 &&
       !CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e, a, j), e->NumeroRequerido)) ||
      (e->IndicadorDeMedida != 0 &&
       (sub == 4 || (sub == 5 && ObtenerPosicionInglesaAcepcion(e, a, j) > 0)));
  if (!discorde) return true;
  if (moverFin && a - 1 >= e->PalabraActual) --e->FinDeFraseNominal;
  return false;
}

}  // namespace parlino
