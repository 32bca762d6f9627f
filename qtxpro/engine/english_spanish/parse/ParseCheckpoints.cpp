/*
 * Saves and restores the parse so that a rule can try a reading and go back. Saving copies the
 * working fields, the current clause level and the whole tables of letters and chosen senses into
 * a slot. Restoring puts the fields back first, then rebuilds the clause levels, undoes each word
 * read since the save, and puts the word tables back near the end, because the undo step still
 * reads the letters of the abandoned reading. A field that must survive has to be copied in both
 * directions, by hand or through the shared macro list.
 */
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"

namespace parlino {
namespace {

// Restoring this slot returns before the clause levels, the words and the cursor are touched.
constexpr int32_t kRanuraReducida = 6;
constexpr int32_t kClausulaAbierta = -255;

bool RanuraValida(int32_t ranura) { return ranura >= 0 && ranura < kPuntosDeControl; }

// Positions are set to -1 because 0 is a real word index. The end uses its own value, so an open
// clause differs from a missing position.
void LimpiarNivel(TNivelDeClausula& nivel) {
  nivel.InicioDeClausula = -1;
  nivel.FinDeClausula = kClausulaAbierta;
  nivel.MarcoDeClausula = TMarcoDeClausula();
  nivel.MarcoDeClausula.Posicion = -1;
  nivel.MarcoDeClausula.Posicion2 = -1;
  nivel.MarcaDeNivel = 0;
  nivel.PosicionesDeNivel = {-1, -1};
}

// Undoes what the parse did to one word after the checkpoint was taken.
void DeshacerPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t w) {
  TSalidaDePalabra& salida = e->Salidas[w];
  salida.TextoInsertado.AssignPChar("");
  salida.TextoDeSalida.AssignPChar("");
  // Only a letter fixed while its preselected sense was still pending goes back to open. Other
  // fixed letters are kept.
  if (e->LetraLexica[w] != kLetraAbierta && e->AcepcionPreseleccionada[w] == kAcepcionPendiente) {
    e->LetraLexica[w] = kLetraAbierta;
    e->AcepcionPreseleccionada[w] = kSinAcepcion;
  }
  const char letra = e->LetrasAsignadas[w];
  if (letra == 'H') {
    // The noun rules run again, now on the state fields that were already put back, so the noun's
    // agreement and object entries are worked out from the saved situation.
    AjustarSustantivoPartitivo(contexto, e, w, e->AcepcionElegida[w], 1);
  } else if (letra == 'K') {
    const TAcepcion* elegida = AcepcionDePalabra(e, w, e->AcepcionElegida[w]);
    // A verb that took in further words loses its compound readings before the category test, so
    // the test chooses among what is left. If no verb reading remains, the chosen sense is not
    // changed here and the verb rules do not run.
    if (elegida != nullptr && elegida->Registro().PalabrasExtra > 0) {
      QuitarVerbosCompuestos(e, w);
      PonerLecturaLiteralPrimeraAcepcion(e, w, 1);
      PonerValorAuxiliarPrimeraAcepcion(e, w, 255);
      if (PuedeSerCategoria(contexto, e, w, 'K', 0)) {
        e->AcepcionElegida[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
        AplicarReglasDeVerbo(contexto, e, w, 255);
      }
    }
  }
}

}  // namespace

// A PalabraActual of -1 is what the restore reads as an empty slot, so it has to be set after the
// reset.
void VaciarPuntoDeControl(TPuntoDeControl& punto) {
  punto = TPuntoDeControl();
  punto.PalabraActual = -1;
}

// Overwrites whatever the slot held; there is no nesting within one slot.
void GuardarPuntoDeControl(TRegGlobalIng* estado, int32_t ranura) {
  if (estado == nullptr || !RanuraValida(ranura)) return;
  const TRegGlobalIng& e = *estado;
  TPuntoDeControl& p = estado->PuntosDeControl[ranura];
  p.PalabraActual = e.PalabraActual;
  p.NivelDeSujetoActual = e.NivelDeSujetoActual;
  p.RanurasDeSujeto = e.RanurasDeSujeto;
  p.PalabraFijada = e.PalabraFijada;
  p.VerboDeClausula = e.VerboDeClausula;
  p.PosicionVerboAnterior = e.PosicionVerboAnterior;
  p.PosicionVerboPrincipal = e.PosicionVerboPrincipal;
  p.ModoDeClausula = e.ModoDeClausula;
  p.ModoDeClausulaGuardado = e.ModoDeClausulaGuardado;
  p.IndicadorDeContexto1 = e.IndicadorDeContexto1;
  p.IndicadorDeContexto2 = e.IndicadorDeContexto2;
  p.OrdenInvertido = e.OrdenInvertido;
  p.NumeroDePreposicionesPendientes = e.NumeroDePreposicionesPendientes;
  p.PreposicionesPendientes = e.PreposicionesPendientes;
  for (int32_t k = 0; k < 6; ++k)
    p.ListaDePosicionesB[static_cast<std::size_t>(k)] = e.ListaDePosicionesB[k];
  p.VerboCopulativo = e.VerboCopulativo;
  p.PasesSinConfirmar = e.PasesSinConfirmar;
  p.UltimaPosicionConExpresion = e.UltimaPosicionConExpresion;
  p.TipoDeClausula = e.TipoDeClausula;
// The same list drives the save and the restore, so a field added to it is handled in both. It
// needs the same name in the state and in the checkpoint.
#define PARLINO_GUARDAR_CAMPO(tipo, nombre) p.nombre = e.nombre;
  PARLINO_CAMPOS_DE_TRABAJO_GUARDADOS(PARLINO_GUARDAR_CAMPO)
#undef PARLINO_GUARDAR_CAMPO
  p.ProfundidadDeClausula = e.ProfundidadDeClausula;
  // The depth must be a valid level here, since it is used directly as an index. Only this level
  // is copied: a restore leaves the outer levels as the tried reading left them.
  const TNivelDeClausula& nivel = e.NivelesDeClausula[e.ProfundidadDeClausula];
  p.InicioDeClausula = nivel.InicioDeClausula;
  p.FinDeClausula = nivel.FinDeClausula;
  p.MarcoDeClausula = nivel.MarcoDeClausula;
  p.LetrasAsignadas = e.LetrasAsignadas;
  p.AcepcionElegida = e.AcepcionElegida;
}

void RestaurarPuntoDeControl(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t ranura) {
  if (estado == nullptr) return;
  TRegGlobalIng& e = *estado;
  // Counted before the slot is checked, so restoring an invalid or empty slot also uses up the
  // guard, and it also clears PosicionClausulaReducida2.
  ContarConfirmacion(estado);
  e.PosicionClausulaReducida2 = -1;
  if (!RanuraValida(ranura)) return;
  // A copy, so that the rules run while undoing words cannot alter the values being restored.
  const TPuntoDeControl p = e.PuntosDeControl[ranura];
  if (p.PalabraActual < 0) return;

  // Taken before the macro overwrites the field, because slot 1 keeps the current position instead
  // of the saved one.
  const int32_t relativoActual = e.PosicionRelativoOInterrogativo4;
  e.NivelDeSujetoActual = p.NivelDeSujetoActual;
  e.RanurasDeSujeto = p.RanurasDeSujeto;
#define PARLINO_RESTAURAR_CAMPO(tipo, nombre) e.nombre = p.nombre;
  PARLINO_CAMPOS_DE_TRABAJO_GUARDADOS(PARLINO_RESTAURAR_CAMPO)
#undef PARLINO_RESTAURAR_CAMPO
  if (ranura == 1) e.PosicionRelativoOInterrogativo4 = relativoActual;
  e.PalabraFijada = p.PalabraFijada;
  e.VerboDeClausula = p.VerboDeClausula;
  e.PosicionVerboAnterior = p.PosicionVerboAnterior;
  e.PosicionVerboPrincipal = p.PosicionVerboPrincipal;
  e.VerboCopulativo = p.VerboCopulativo;
  e.ModoDeClausula = p.ModoDeClausula;
  e.ModoDeClausulaGuardado = p.ModoDeClausulaGuardado;
  e.TipoDeClausula = p.TipoDeClausula;
  e.IndicadorDeContexto1 = p.IndicadorDeContexto1;
  e.IndicadorDeContexto2 = p.IndicadorDeContexto2;
  e.NumeroDePreposicionesPendientes = p.NumeroDePreposicionesPendientes;
  e.PreposicionesPendientes = p.PreposicionesPendientes;
  for (int32_t k = 0; k < 6; ++k)
    e.ListaDePosicionesB[k] = p.ListaDePosicionesB[static_cast<std::size_t>(k)];
  // The saved count is not used: the next reading starts from zero.
  e.PasesSinConfirmar = 0;
  if (ranura == kRanuraReducida) {
    e.OrdenInvertido = p.OrdenInvertido;
    return;
  }

  // The clause stack from the saved depth on.
  const int32_t d =
      p.ProfundidadDeClausula < 0
          ? 0
          : (p.ProfundidadDeClausula > kMaxProfundidadDeClausula ? kMaxProfundidadDeClausula
                                                                 : p.ProfundidadDeClausula);
  // The saved depth is held within the table, so -1 becomes 0. Outer levels stay; this one and all
  // deeper ones are cleared.
  e.ProfundidadDeClausula = d;
  for (int32_t nivel = d; nivel <= kMaxProfundidadDeClausula; ++nivel)
    LimpiarNivel(e.NivelesDeClausula[nivel]);
  // Only frames of type 3 and 23 come back. With another type the level keeps the empty frame it
  // has just been given, though its start and end are restored.
  if (p.MarcoDeClausula.Tipo == 3 || p.MarcoDeClausula.Tipo == 23) {
    e.NivelesDeClausula[d].MarcoDeClausula = p.MarcoDeClausula;
  }
  e.NivelesDeClausula[d].InicioDeClausula = p.InicioDeClausula;
  e.NivelesDeClausula[d].FinDeClausula = p.FinDeClausula;

  // This word may lie before the saved cursor, where the loop below would not reach its inserted
  // text.
  if (p.PosicionRelativoOInterrogativo4 >= 0) {
    e.Salidas[p.PosicionRelativoOInterrogativo4].TextoInsertado.AssignPChar("");
  }
  // Uses the cursor of the abandoned reading, so it has to run before PalabraActual is put back.
  // Saved at 4 and now at 7, words 4 to 7 are undone.
  const int32_t ultima = e.PalabraActual > kUltimaPalabra ? kUltimaPalabra : e.PalabraActual;
  for (int32_t w = p.PalabraActual; w <= ultima; ++w) DeshacerPalabra(contexto, estado, w);

  e.PalabraActual = p.PalabraActual;
  e.UltimaPosicionConExpresion = p.UltimaPosicionConExpresion;
  RestaurarInstantaneasDesde(estado, p.PalabraActual);
  e.LetrasAsignadas[p.PalabraActual] = '\0';
  // Put back after the undo loop, which reads the letters and may change chosen senses; earlier,
  // the loop would see the saved reading instead of the one to undo.
  e.LetrasAsignadas = p.LetrasAsignadas;
  e.AcepcionElegida = p.AcepcionElegida;
  // A second restore without a new save finds the slot empty and changes nothing more than the
  // guard and PosicionClausulaReducida2.
  VaciarPuntoDeControl(e.PuntosDeControl[ranura]);
}

}  // namespace parlino
