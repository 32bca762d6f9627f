/*
 * Checks that a parse can be saved in numbered slots and taken back, and that endless retries are
 * stopped. A save copies the parse position, assigned letters, clause fields and senses; a restore
 * puts them back and empties the slot, except slot 6, which brings back less and stays filled. The
 * counters are not part of what is taken back: each restore adds to the commit count, and passing
 * the limit raises ExcepcionDeCiclado. A restart empties slots too, and its flag decides what
 * survives.
 */
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

void TresPalabras(OracionDePrueba& o) {
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros", .Numero = 2}});
  o.Palabra("bark", {{.Letra = 'K', .Traduccion = "ladran", .Tiempo = tiempo::kPresente}});
}

TEST(ParseCheckpoints, RestoreTakesTheParseBack) {
  OracionDePrueba o;
  TresPalabras(o);
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'I', 0);
  e->VerboDeClausula = -1;
  e->RanurasDeSujeto.PersonaDeSujeto[0] = 6;
  // Saved with one word committed, so the restore must return to position 1 and the letters "I",
  // whatever is committed or edited after this.
  GuardarPuntoDeControl(e, 3);

  o.Confirmar(1, 'H', 0);
  o.Confirmar(2, 'K', 0);
  e->VerboDeClausula = 2;
  e->RanurasDeSujeto.PersonaDeSujeto[0] = 3;
  o.Sentido(1, 0).Traduccion.AssignPChar("perro");
  e->Salidas[2].TextoDeSalida.AssignPChar("ladraron");
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHK");

  // The count goes up on a restore instead of returning to its saved value; otherwise a parse that
  // kept going back would never reach the limit.
  const int32_t antes = e->ContadorDeConfirmaciones;
  RestaurarPuntoDeControl(nullptr, e, 3);
  EXPECT_EQ(e->ContadorDeConfirmaciones, antes + 1);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "I");
  EXPECT_EQ(e->AcepcionElegida[1], kSinAcepcion);
  EXPECT_EQ(e->VerboDeClausula, -1);
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], 6);
  EXPECT_STREQ(o.Sentido(1, 0).Traduccion.Data, "perros") << "senses get their snapshot back";
  EXPECT_STREQ(e->Salidas[2].TextoDeSalida.Data, "");

  // The slot is now empty: a second restore changes nothing but the counters.
  o.Confirmar(1, 'H', 0);
  // The 40 shows that a restore resets the query count even when its slot is empty, while the word
  // committed just before stays.
  e->ContadorDeConsultas = 40;
  RestaurarPuntoDeControl(nullptr, e, 3);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->ContadorDeConsultas, 0);
  EXPECT_EQ(e->ContadorDeConfirmaciones, antes + 2);
}

TEST(ParseCheckpoints, SlotSixIsRestoredInItsReducedFormAndStays) {
  OracionDePrueba o;
  TresPalabras(o);
  TRegGlobalIng* e = o.Estado();
  e->OrdenInvertido = 2;
  e->IndicadorDeContexto1 = 1;
  GuardarPuntoDeControl(e, 6);
  o.Confirmar(0, 'I', 0);
  e->OrdenInvertido = 0;
  e->IndicadorDeContexto1 = 0;
  RestaurarPuntoDeControl(nullptr, e, 6);
  EXPECT_EQ(e->OrdenInvertido, 2);
  EXPECT_EQ(e->IndicadorDeContexto1, 1);
  EXPECT_EQ(e->PalabraActual, 1) << "slot 6 does not move the parse back";
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "I");
  // Undone a second time without a new save: the value can come back only because the first
  // restore left slot 6 filled.
  e->IndicadorDeContexto1 = 0;
  RestaurarPuntoDeControl(nullptr, e, 6);
  EXPECT_EQ(e->IndicadorDeContexto1, 1);
}

TEST(ParseCheckpoints, TheFiveThousandAndFirstRestoreRaises) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  // With a limit of 5000 the count starts at 4999: the first restore reaches 5000 and passes, the
  // second reaches 5001 and raises.
  e->ContadorDeConfirmaciones = kMaxConfirmaciones - 1;
  EXPECT_NO_THROW(RestaurarPuntoDeControl(nullptr, e, 0));  // the 5000th
  EXPECT_THROW(RestaurarPuntoDeControl(nullptr, e, 0), ExcepcionDeCiclado);
  // Out-of-range slots still count.
  e->ContadorDeConfirmaciones = 0;
  RestaurarPuntoDeControl(nullptr, e, 42);
  // A save does not count, and slot -1 is ignored, so the count of 1 below comes from the restore
  // of slot 42 alone.
  GuardarPuntoDeControl(e, -1);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 1);
}

TEST(ParseCheckpoints, CycleGuardsCountCommitsAndQueries) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  // The limit itself is allowed: the loop uses up exactly that many calls, and the next one
  // raises. The query guard below works alike.
  for (int k = 0; k < kMaxConfirmaciones; ++k) ContarConfirmacion(e);
  EXPECT_THROW(ContarConfirmacion(e), ExcepcionDeCiclado);
  e->ContadorDeConsultas = 0;
  for (int k = 0; k < kMaxConsultas; ++k) ContarConsulta(e);
  EXPECT_THROW(ContarConsulta(e), ExcepcionDeCiclado);
}

TEST(ParseCheckpoints, FlaggedRestartKeepsSlotSixAndSavesSlotSeven) {
  OracionDePrueba o;
  TresPalabras(o);
  TRegGlobalIng* e = o.Estado();
  GuardarPuntoDeControl(e, 6);
  // Slots 6 and 2 are both saved at word 0, so their different fate after the restart is due to
  // the slot number.
  GuardarPuntoDeControl(e, 2);
  o.Confirmar(0, 'I', 0);
  e->ReintentoDeExpresion[0] = 1;
  e->VerboDeClausula = 2;
  e->PalabraFijada = 1;
  ReiniciarAnalisis(nullptr, e, 1);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 1);
  EXPECT_EQ(e->VerboDeClausula, -1);
  EXPECT_EQ(e->PalabraFijada, -1);
  EXPECT_EQ(e->PosicionDeReinicio, 1);
  EXPECT_EQ(e->ReintentoDeExpresion[0], 1) << "kept by a flagged restart";
  // A PalabraActual of -1 marks an empty slot. Slot 7 holds 1, the position at the moment of the
  // restart, which is also the word whose sense gets the restart mark.
  EXPECT_EQ(e->PuntosDeControl[2].PalabraActual, -1);
  EXPECT_EQ(e->PuntosDeControl[6].PalabraActual, 0);
  EXPECT_EQ(e->PuntosDeControl[7].PalabraActual, 1);
  EXPECT_EQ(o.Sentido(1, 0).MarcaDeReinicio, 1);

  // Without the flag nothing is kept: the retry mark and slot 6, which survived the first restart,
  // are cleared now.
  ReiniciarAnalisis(nullptr, e, 0);
  EXPECT_EQ(e->ReintentoDeExpresion[0], 0);
  EXPECT_EQ(e->PuntosDeControl[6].PalabraActual, -1);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 1) << "an unflagged restart does not count";
}

}  // namespace
}  // namespace parlino
