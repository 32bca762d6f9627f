/*
 * Puts the parse state back to the start of a clause and answers two small queries.
 * RestaurarInicioDeAnalisis brings back the clause-start checkpoint, picks the word to resume from
 * and hands over to ReiniciarAnalisis, which clears the rules' working fields and, on a restart,
 * opens a clause level and saves checkpoint 7. The current word must be set before that reset,
 * which reads it. In position fields -1 stands for no position, since word 0 is a real one.
 */
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"

namespace parlino {

// Goes phrase by phrase from c. With the comma at 3 and c at 4, a phrase ending at 5 with a comma
// at 6 answers true; with a preposition at 6 instead, the next phrase can start at 7.
bool EsEnumeracionTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  if (estado == nullptr || !PuedeSerCategoria(contexto, estado, c - 1, ',', 0)) return false;
  // Decided before the walk, so such a word is refused even where the recognizer could read a noun
  // phrase from c; this exit also skips the verb-group test at the end.
  if (PuedeSerCategoriaEnSubcategoriasComunes(contexto, estado, c, 'K') &&
      (PuedeSerCategoria(contexto, estado, c + 1, 'I', 0) ||
       PuedeSerCategoria(contexto, estado, c + 1, 'A', 0))) {
    return false;
  }
  // Each phrase moves d on, so the walk ends within the sentence.
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  for (int32_t d = c; d < palabras;) {
    int32_t fin = -1;
    const bool frase = ReconocerFraseNominal(contexto, estado, d, d, fin, 1, 0) ||
                       (PuedeSerCategoria(contexto, estado, d, 'G', 0) &&
                        ReconocerFraseNominal(contexto, estado, d + 1, d + 1, fin, 1, 0));
    // A phrase ending before d would not move d on (fin = d - 1 gives d again), and the loop would
    // not end.
    if (!frase || fin < d) break;
    if (PuedeSerCategoria(contexto, estado, fin + 1, ',', 0) ||
        PuedeSerCategoria(contexto, estado, fin + 1, 'B', 1)) {
      return true;
    }
    d = fin + 1;
  }
  // Asked for what the verb-group test leaves recorded in the state.
  if (ReconocerGrupoVerbal(contexto, estado, -1, c, 3, 0)) {
    // igual only receives an output that is not used here: the answer is false whatever these two
    // calls find.
    uint8_t igual = 0;
    PrefiereLecturaVerbal(contexto, estado, 3, igual, c);
  }
  return false;
}

int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  return r == nullptr ? 0 : r->PosicionInglesa;
}

int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  TRegGlobalIng& e = *estado;
  // Read first, because ReiniciarAnalisis zeroes AlInicioDeOracion.
  const uint8_t marca = e.AlInicioDeOracion;
  RestaurarPuntoDeControl(contexto, estado, kPuntoDeInicioDeAnalisis);
  int32_t inicio = e.InicioDeClausulaActual;
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  // The restart may stay or go back, but not ahead of the current word. With 8 words and the
  // current word at 5, a start of 3 is kept, while 6, 9 or -1 becomes 0.
  if (inicio < 0 || inicio > palabras || inicio > e.PalabraActual) inicio = 0;
  // Both lines come before ReiniciarAnalisis, which marks the first sense of PalabraActual and
  // copies its position to PosicionDeReinicio.
  e.PalabraActual = inicio;
  e.LetrasAsignadas[inicio] = '\0';
  ReiniciarAnalisis(contexto, estado, 1);
  // Asked after the reset, which has already called AbrirNivelDeClausula; only a depth still at 0
  // on word 0 gets level 1 set by hand.
  if (e.ProfundidadDeClausula == 0 && e.PalabraActual == 0) {
    e.ProfundidadDeClausula = 1;
    e.NivelesDeClausula[1].InicioDeClausula = 0;
    e.NivelesDeClausula[1].FinDeClausula = kFinDeClausulaAbierta;
  }
  // Undoes the zero written by the reset. A null state also answers 0, the same as an unset mark.
  e.AlInicioDeOracion = marca;
  return marca;
}

namespace {

// The clause classifier's marks of the clause under way: a restart opens a new
// clause, which must not read the subject, verb settling or demonstrative
// positions of the clause before.
void ReiniciarMarcasDelClasificador(TRegGlobalIng& e) {
  // Cleared to -1 and not 0, because 0 would name the first word of the sentence or the first
  // sense of a word.
  for (int32_t* p :
       {&e.PosicionDeDemostrativo, &e.PosicionDeWho, &e.PosicionDeWhom,
        &e.PosicionDeCuantificador, &e.PosicionDeOf, &e.PosicionVerboSecundario,
        &e.PosicionDeNegacion, &e.InicioDeExploracionVerbal, &e.AdverbioPendiente,
        &e.AcepcionVerboDeClausula, &e.PrimeraDeSerie, &e.UltimaDeSerie}) {
    *p = -1;
  }
  for (int32_t* p :
       {&e.TipoPluralDeVerbo, &e.TipoPluralDeVerbo2}) {
    *p = 0;
  }
  for (uint8_t* p :
       {&e.SujetoPronominal, &e.SujetoGerundio, &e.PreposicionTrasSujeto,
        &e.ClausulaDeGerundioActiva, &e.IndicadorDemostrativo, &e.IndicadorDeExpresion,
        &e.VerboPrincipalFijado, &e.ReglaButAplicada, &e.ResolucionDeVerbo,
        &e.IndicadorCopulativo, &e.SubjuntivoSecundario, &e.ComprobacionPasiva,
        &e.ConcordanciaForzada, &e.MarcaDeSerie}) {
    *p = 0;
  }
}

}  // namespace

// PalabraActual is an input and must already be the word to resume from. With reinicio 0 the
// clearing goes further: checkpoint 6 and the per-word ReintentoDeExpresion are emptied too, and
// no clause level is opened.
void ReiniciarAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t reinicio) {
  if (estado == nullptr) return;
  TRegGlobalIng& e = *estado;
  // Runs ahead of the clearing, so AbrirNivelDeClausula still finds the working fields of the
  // clause being left.
  if (reinicio != 0) {
    ContarConfirmacion(estado);
    if (TAcepcion* primera = AcepcionDePalabra(estado, e.PalabraActual, 0)) {
      primera->Registro().MarcaDeReinicio = 1;
    }
    AbrirNivelDeClausula(contexto, estado);
  }
  e.NivelDeSujetoActual = 0;
  e.RanurasDeSujeto = TRanurasDeSujeto();
  // Has to follow the assignment above, which would overwrite it.
  e.RanurasDeSujeto.PosicionDeSujeto.Llenar(-1);
  for (int32_t ranura = 0; ranura < kPuntosDeControl; ++ranura) {
    // Slot 6 lives through a restart. Slot 7 is saved only after this loop, which would otherwise
    // empty it.
    if (reinicio != 0 && ranura == 6) continue;
    VaciarPuntoDeControl(e.PuntosDeControl[ranura]);
  }
  // Taken now because IndicadorAdjetivoSustantivado and IndicadorAdjetivoSustantivado3 are zeroed
  // further down. With both at 1 the value is kept; with 1 and 0 it is cleared, unless
  // IndicadorThen2 is set, which this function leaves alone.
  const bool conservarAdjetivo = e.IndicadorThen2 != 0 || (e.IndicadorAdjetivoSustantivado != 0 &&
                                                           e.IndicadorAdjetivoSustantivado3 != 0);
  if (!conservarAdjetivo) e.ValorAdjetivoSustantivado = 0;

  e.PosicionDeReinicio = e.PalabraActual;
  e.LetraPendiente = 0;
  e.AcepcionPendiente = 0;
  e.AcepcionEncontrada = 0;
  e.PalabraFijada = -1;
  e.PalabraAnterior = -1;
  e.AlInicioDeOracion = 0;
  e.UltimaPosicionConExpresion = -1;
  e.SujetoPlural = 0;
  e.SujetoPluralSubordinado = 0;
  e.NumeroDePalabrasDeSujeto = 0;
  e.VerboDeClausula = -1;
  e.PosicionVerboAnterior = -1;
  e.PosicionVerboPrincipal = -1;
  e.VerboCopulativo = -1;
  e.LongitudDeExpresionVerbal = 0;
  e.ModoDeClausula = 0;
  e.ModoDeClausulaPendiente = 0;
  e.ModoDeClausulaGuardado = 0;
  e.TipoDeClausula = 0;
  e.IndicadorDeContexto1 = 0;
  e.IndicadorDeContexto2 = 0;
  e.NumeroDeExpresiones = 0;
  // List and count are cleared together. -1 marks a free entry; the "the one to do" reading in
  // ArticleOne.cpp writes -2 into entry 0, which is a different state.
  e.PreposicionesPendientes.Llenar(-1);
  e.NumeroDePreposicionesPendientes = 0;
  e.PalabrasPendientes.Llenar(-1);
  e.UltimaPalabraPendiente = -1;
  // The rules' working fields.
  e.AntecedenteDetenido = 0;
  e.IndicadorClausulaIfWhen = 0;
  e.PosicionReglasDeVerbo = -1;
  e.IndicadorClausula = 0;
  e.IndicadorTheySelfTanto = 0;
  e.PosicionClausula = -1;
  e.PosicionComplementoDeClausula = -1;
  e.PosicionClausulaCondicional = -1;
  e.IndicadorVerboCausativo = 0;
  e.IndicadorReglasAlsoSelfPlease = 0;
  e.ContadorDePronombresObjeto = 0;
  e.PosicionComplementoInfinitivo = -1;
  e.PosicionThenMaybeNeither = -1;
  e.TipoDeSujetoSubordinado = 0;
  e.TipoDeSustantivoPrincipal = 0;
  // Starts at 1, as do IndicadorVerboCausativo2 and IndicadorClausula5 below, and
  // ValorComplementoInfinitivo starts at 2, so these fields cannot be folded into a block clear to
  // 0.
  e.IndicadorPalabraAbierta = 1;
  e.IndicadorReintentoDeExpresion = 0;
  e.IndicadorComplementoDeClausula4 = 0;
  e.PosicionClausulaConAdjetivo2 = -1;
  e.IndicadorClausulaConAdjetivo = 0;
  e.PosicionThen = -1;
  e.PosicionClausulaReducida = -1;
  e.PosicionExpresionDeSujeto = -1;
  e.PosicionRelativoOInterrogativo = -1;
  e.PosicionDeFrase2 = -1;
  e.PosicionVerboDeClausula = -1;
  e.PosicionThenMaybeNeither2 = -1;
  e.PosicionEitherNeither = -1;
  e.PosicionVerboDeClausula2 = -1;
  e.PosicionReglasAlsoSelfPlease = -1;
  e.ValorVerboCausativo = 0;
  e.IndicadorAdjetivoSustantivado = 0;
  e.IndicadorReglasAlsoSelfPlease2 = 0;
  e.IndicadorClausulaConAdjetivo2 = 0;
  e.IndicadorClausulaConAdjetivo3 = 0;
  e.IndicadorComplementoDeClausula = 0;
  e.IndicadorHaberTenerOSer = 0;
  e.IndicadorVerboCausativo2 = 1;
  e.PosicionClausula3 = -1;
  e.PosicionVerboDeClausula3 = -1;
  e.PosicionComplementoVerbal = -1;
  e.ValorThenMaybeNeither = 0;
  e.ValorWhoseSelf = 0;
  e.PosicionAuxiliarEliptico = -1;
  e.ValorComplementoInfinitivo = 2;
  e.PosicionVerboDeClausula4 = -1;
  e.PosicionPronombreRelativo = -1;
  e.PosicionPronombreRelativo2 = -1;
  e.PosicionClausula4 = -1;
  e.IndicadorWhoseSelf = 0;
  e.IndicadorRelativoOInterrogativo = 0;
  e.IndicadorFraseNominal = 0;
  e.IndicadorDeConstruccion2 = 0;
  e.IndicadorAdjetivoSustantivado2 = 0;
  e.IndicadorAccionDeComplementoVerbal = 0;
  e.IndicadorComplementoVerbal = 0;
  e.PosicionVerboCausativo = -1;
  e.PosicionComplementoDeClausula2 = -1;
  e.ValorConcordanciaVerbal = 0;
  e.PosicionElipsisDeVerboPrevio = -1;
  e.ValorTheySelfTanto = 0;
  e.IndicadorVerboDeClausula2 = 0;
  e.ValorThenMaybeNeither2 = 0;
  e.PosicionReglasAlsoSelfPlease2 = -1;
  e.IndicadorClausula4 = 0;
  e.IndicadorVerboDeClausula3 = 0;
  e.IndicadorClausulaConAdjetivo4 = 0;
  e.ValorComplementoVerbal = 0;
  e.PosicionFraseNominal = -1;
  e.ValorVerboCausativo2 = 0;
  e.ValorVerboCausativo3 = 0;
  e.PosicionComplementoVerbal2 = -1;
  e.PosicionExpresionesCandidatas = -1;
  e.ValorExpresionVerbal = 0;
  e.ValorExpresionesCandidatas = 0;
  e.PosicionNeitherEitherThen = -1;
  e.PosicionComplementoVerbal3 = -1;
  e.PosicionComplementoDeClausula3 = -1;
  e.PosicionVerboDeClausula6 = -1;
  e.PosicionDeHace = -1;
  e.PosicionDeRegla = -1;
  e.PalabraAdjetivaPendiente = -1;
  e.PosicionVerboDeClausula8 = -1;
  e.PosicionReglasAlsoSelfPlease4 = -1;
  e.PosicionSerOEstar = -1;
  e.PosicionVerboCausativo2 = -1;
  e.PosicionClausulaCondicional4 = -1;
  e.ValorVerboDeClausula2 = 0;
  e.PosicionVerboDeClausula11 = -1;
  e.PosicionVerboDeClausula12 = -1;
  e.ValorExpresionDeSujeto = 0;
  e.PosicionVerboEnAdjetivo = -1;
  e.ValorExpresionDeSujeto2 = 0;
  e.ValorDeOrden = 0;
  e.IndicadorConstruccionEnPalabra = 0;
  e.IndicadorVerboDeClausula4 = 0;
  e.IndicadorClausula5 = 1;
  e.IndicadorClausulaCondicional = 0;
  e.IndicadorThen = 0;
  e.IndicadorReglasThatWhichEverything = 0;
  e.IndicadorClausulaConAdjetivo5 = 0;
  e.IndicadorRelativoOInterrogativo5 = 0;
  e.ValorThenMaybeNeither3 = 0;
  e.ValorClausula2 = 0;
  e.IndicadorComplementoVerbal2 = 0;
  e.IndicadorUnoComparativo = 0;
  e.IndicadorFraseNominal2 = 0;
  e.IndicadorComplementoVerbal3 = 0;
  e.IndicadorClausula6 = 0;
  e.IndicadorClausula7 = 0;
  e.IndicadorComplementoDeClausula2 = 0;
  e.IndicadorClausula8 = 0;
  e.ValorSustantivoPartitivo = 0;
  e.PosicionFraseNominal2 = -1;
  e.ValorThenMaybeNeither4 = 0;
  e.ClaseDeFraseNominal = 0;
  e.ValorVerboDeClausula3 = 0;
  e.PosicionAdverbiosDeGrado = -1;
  e.PosicionFinDePredicado = -1;
  e.IndicadorComplementoInfinitivo2 = 0;
  e.IndicadorAdjetivoSustantivado3 = 0;
  e.IndicadorClausulaConAdjetivo6 = 0;
  e.IndicadorVerboDeClausula7 = 0;
  e.IndicadorThenMaybeNeither2 = 0;
  e.IndicadorComplementoVerbal4 = 0;
  e.IndicadorClausulaCondicional2 = 0;
  e.IndicadorClausula9 = 0;
  e.IndicadorComplementoDeClausula3 = 0;
  e.IndicadorComplementoVerbal5 = 0;
  e.ValorAdjetivoSustantivado2 = 0;
  // The article step in ArticleOne.cpp stores the number of "one" here and its pronoun step copies
  // it to the article, so a reset between the two leaves 0 to be copied.
  e.ValorFinDeComplemento2 = 0;
  e.ValorAdverbiosYParticipio = 0;
  e.PosicionReglasDeVerbo2 = -1;
  e.ValorFraseNominal2 = 0;
  e.PosicionRelativoOInterrogativo3 = -1;
  e.PosicionRelativoOInterrogativo4 = -1;
  e.ValorComplementoVerbal2 = 0;
  e.ValorThenMaybeNeither5 = 0;
  e.PosicionTheySelfTanto = -1;
  ReiniciarMarcasDelClasificador(e);

  // The per-word marks have an entry for -1 too, so the loop begins there, and it runs to
  // kUltimaPalabra whatever the length of the sentence. ReintentoDeExpresion outlasts a restart,
  // so what it records of a word is still there on the next pass.
  for (int32_t p = -1; p <= kUltimaPalabra; ++p) {
    e.MarcaDeCausativo[p] = 0;
    e.MarcaDeClausulaPalabra[p] = 0;
    e.MarcaDeConstruccion[p] = 0;
    if (reinicio == 0) e.ReintentoDeExpresion[p] = 0;
  }
  e.TraduccionDePreposicion.AssignPChar("");
  e.PosicionDePreposicion = -1;
  e.PosicionExpresionDeSujeto = -1;
  // Must stay last: saved earlier, the checkpoint would be taken before the resets that follow it.
  if (reinicio != 0) GuardarPuntoDeControl(estado, 7);
}

}  // namespace parlino
