/*
 * Puts the shared sentence state back to a starting point, with the mode deciding how much is
 * cleared. Mode 1 runs ReiniciarAnalisis first and then lets the local helpers write their own
 * values over clause levels, candidate expressions and working fields, before clearing each word's
 * output. Mode 0 instead drops the preselected sense, the forced agreement values and the letter
 * of each word. Any other mode reaches only the current word, the inverted-order flag and the two
 * letter tables.
 */
#include "qtxpro/engine/spanish_out/SentenceReset.h"

#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/ParseCheckpoints.h"
#include "qtxpro/engine/entry/WordUtilities.h"

namespace parlino {
namespace {

// The loop includes kMaxProfundidadDeClausula itself, so level 0 and the deepest level are both
// reset. The end, -255, lies below the start, -1, so a reset level covers no words.
void ReiniciarClausulas(TRegGlobalIng& e) {
  for (int32_t c = 0; c <= kMaxProfundidadDeClausula; ++c) {
    TNivelDeClausula& n = e.NivelesDeClausula[c];
    n.InicioDeClausula = -1;
    n.FinDeClausula = -255;
    n.MarcoDeClausula = TMarcoDeClausula();
    // Both positions must be set after the whole frame is replaced, since that assignment would
    // overwrite them.
    n.MarcoDeClausula.Posicion = -1;
    n.MarcoDeClausula.Posicion2 = -1;  // no split point
    n.MarcaDeNivel = 0;
    n.PosicionesDeNivel = {-1, -1};
    n.TextoDeNivel.AssignPChar("");
  }
}

// Slots count from 1, so entry 0 is left as it is. The saved table is cleared along with the
// working one, so neither keeps a candidate from the sentence before.
void ReiniciarExpresiones(TRegGlobalIng& e) {
  for (auto* tabla : {&e.ExpresionesCandidatas, &e.ExpresionesCandidatasGuardadas}) {
    for (int32_t n = 1; n <= kMaxExpresionesCandidatas; ++n) {
      TExpresionCandidata& x = (*tabla)[n];
      x = TExpresionCandidata();
      x.PosicionDeEntrada = -1;
    }
  }
}

// The working fields that get a value of their own for a new sentence (the
// restart leaves them alone): a guard position left at 0 would refuse a verb
// at the first word.
void ReiniciarCamposDeOracion(TRegGlobalIng& e) {
  for (int32_t* p :
       {&e.PosicionComplementoDeClausula, &e.PosicionDeThen, &e.PosicionCadenaDePredicados,
        &e.PosicionClausulaConAdjetivo, &e.PosicionPredicadoConSujeto, &e.PosicionDeFrase3,
        &e.PosicionClausulaReducida2, &e.PosicionClausulaCondicional3, &e.PosicionClausulaReducida3,
        &e.PosicionNeitherEitherThen2}) {
    *p = -1;
  }
  e.IndicadorClausulaIfWhen = 0;
  e.ValorAdjetivoSustantivado = 0;
  e.ValorClausulaCondicional = 0;
  e.ValorThen = 0;
  e.IndicadorVerboDeClausula5 = 0;
  e.IndicadorRelativoOInterrogativo2 = 0;
  e.IndicadorComplementoInfinitivo = 0;
  e.IndicadorThen2 = 0;
  e.IndicadorThen3 = 0;
  e.IndicadorVerboDeClausula6 = 0;
  e.IndicadorHaveLeft = 0;
  e.ValorDeFrase = 0;
}

}  // namespace

void ReiniciarAnalisisDeOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modo) {
  if (estado == nullptr) return;
  TRegGlobalIng& e = *estado;
  e.PalabraActual = 0;
  if (modo == 1) {
    ReiniciarAnalisis(contexto, estado, 0);
    e.ProfundidadDeClausula = 0;
    ReiniciarClausulas(e);
    ReiniciarExpresiones(e);
    ReiniciarCamposDeOracion(e);
  }
  // Read after the mode 1 restart, so the flag follows whatever value EsPregunta has once that
  // restart is done.
  e.OrdenInvertido = e.EsPregunta;
  const int32_t primera = TablaPorPalabra<uint8_t>::Primero();
  const int32_t ultima = TablaPorPalabra<uint8_t>::Ultimo();
  // The bounds come from the table type, not from the sentence length, so entries beyond the last
  // word of a short sentence are reset too.
  for (int32_t i = primera; i <= ultima; ++i) {
    if (modo == 1) {
      TSalidaDePalabra& s = e.Salidas[i];
      s.Marca = 0;
      s.ClaseDeInsercion = 0;
      s.TextoDeSalida.AssignPChar("");
      s.TextoInsertado.AssignPChar("");
      s.TextoAdicional.AssignPChar("");
      e.AcepcionElegida[i] = kSinAcepcion;
      e.FuncionDePalabra2[i] = ' ';
      // 250: taken by the last pass but not fixed; 245: kept one pass more.
      if (e.LetraLexica[i] != kLetraAbierta) {
        // A word ages by one step per mode 1 call: kAcepcionDeVentana becomes kAcepcionPendiente
        // and keeps its letter, and the next call opens the letter. The else keeps both steps from
        // happening in one call.
        if (e.AcepcionPreseleccionada[i] == kAcepcionPendiente) {
          e.LetraLexica[i] = kLetraAbierta;
        } else if (e.AcepcionPreseleccionada[i] == kAcepcionDeVentana) {
          e.AcepcionPreseleccionada[i] = kAcepcionPendiente;
        }
      }
    } else if (modo == 0) {
      e.AcepcionPreseleccionada[i] = kSinAcepcion;
      e.GeneroForzado[i] = 0;
      e.NumeroForzado[i] = 0;
      // No forced tense is 255, while gender and number use 0.
      e.TiempoForzado[i] = 255;
      e.LetraLexica[i] = kLetraAbierta;
    }
  }
  e.LetrasAsignadas.Llenar('\0');
  e.LetrasDestino.Llenar('\0');
  // Saved last, so that slot 7 holds the finished reset.
  if (modo == 1) GuardarPuntoDeControl(estado, 7);
}

}  // namespace parlino
