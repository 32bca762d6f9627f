// The English parse-and-transfer driver: walks the words of an analysed
// English sentence with one cursor and, state by state, lets the rules settle
// each word's category and sense and write its Spanish translation. Each state
// runs one rule; the small number the rule answers picks the next state.
#pragma once

#include <cstdint>
#include <functional>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The states of the driver, in the order the walk first meets them.
enum class EstadoDelAnalisis : uint8_t {
  ComienzoDeClausula,
  SignoDeApertura,
  ClausulaNueva,
  PreguntaNueva,
  Pregunta,
  ReglasDeClausula,
  SiguientePalabra,
  ComprobarReinicio,
  Clasificacion,
  TheySelfTanto,
  UnicoMismo,
  ExpresionYCantidad,
  ComparativoPosesivo,
  FraseNominal,
  Inversion,
  ThatWhichEverything,
  Adverbio,
  PalabraAbierta,
  Gerundios,
  Relativo,
  PronombreRelativo,
  TerminarClausula,
  CierreDeClausula,
  VerboActual,
  RelativoOInterrogativo,
  NeitherEither,
  ComplementoInfinitivo,
  ComplementoVerbal,
  ThereIs,
  FinDeAnalisis,
};

const char* NombreDeEstado(EstadoDelAnalisis estado);

using TContexto = TArchivosDiccionario;

// The rules whose answers steer the driver, reached through this table so
// that a test can script them. Every member of ReglasRealesDelAnalisis() is
// the engine's own routine.
struct TReglasDelAnalisis {
  std::function<int32_t(TContexto*, TRegGlobalIng*)> ClasificarVerboEnPalabra;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AnalizarNever;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirPreguntaWhat;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirPreguntaQuienCual;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirCondicionalInvertido;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t)> AnalizarVerboCausativo;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AnalizarThenMaybeNeither;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t)> ClasificarComplementoVerbal;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AnalizarAdverbiosDeGrado;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t)> TraducirComplementoInfinitivo;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirComplementoVerbal;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirThereIs;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t, int32_t&, int32_t&, int32_t&)>
      ClasificarClausula;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AnalizarTheySelfTanto;
  std::function<bool(TContexto*, TRegGlobalIng*, int32_t&)> ConsumirPronombresObjeto;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t, char*, uint8_t*, int32_t&)>
      TraducirUnicoMismo;
  std::function<bool(TContexto*, TRegGlobalIng*, uint8_t)> ExpandirExpresionDividida;
  std::function<int32_t(TContexto*, TRegGlobalIng*, char*, uint8_t*)> TraducirGoodFirstMuch;
  std::function<int32_t(TContexto*, TRegGlobalIng*, char*, uint8_t*, int32_t&, uint8_t)>
      ClasificarComparativoPosesivo;
  std::function<int32_t(TContexto*, TRegGlobalIng*, int32_t)> TransferirFraseNominal;
  std::function<int32_t(TContexto*, TRegGlobalIng*, int32_t, uint8_t)> TraducirSoSuchThat;
  std::function<bool(TContexto*, TRegGlobalIng*)> EsInversionConAdverbio;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AplicarReglasThatWhichEverything;
  std::function<int32_t(TContexto*, TRegGlobalIng*, int32_t&, int32_t&, int32_t&, uint8_t)>
      AnalizarRelativos;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t, uint8_t)> AnalizarPronombreRelativo;
  std::function<void(TContexto*, TRegGlobalIng*, TTira&)> TerminarClausula;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> AnalizarRelativoOInterrogativo;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirNeitherEitherThen;
  std::function<int32_t(TContexto*, TRegGlobalIng*)> TraducirHaveTener;
  std::function<int32_t(TContexto*, TRegGlobalIng*, int32_t, int32_t)> BuscarExpresionVerbal;
  std::function<int32_t(TContexto*, TRegGlobalIng*, uint8_t, uint8_t, uint8_t)>
      ClasificarConstruccionEnPalabra;
  std::function<bool(TContexto*, TRegGlobalIng*, uint8_t&)> ColocarAdverbioDeFrecuencia;
  std::function<bool(TContexto*, TRegGlobalIng*, uint8_t, int32_t&)> AnalizarThen;
  // Told of every state the driver enters, with the mode byte it runs with
  // (0 for states without one); empty by default.
  std::function<void(EstadoDelAnalisis, uint8_t)> AlEntrarEnEstado;
};

// The table with the engine's own routines.
TReglasDelAnalisis ReglasRealesDelAnalisis();

// Puts a table in force for the driver while it lives, then the previous one
// again.
class SustitucionDeReglasDelAnalisis {
 public:
  explicit SustitucionDeReglasDelAnalisis(TReglasDelAnalisis reglas);
  ~SustitucionDeReglasDelAnalisis();
  SustitucionDeReglasDelAnalisis(const SustitucionDeReglasDelAnalisis&) = delete;
  SustitucionDeReglasDelAnalisis& operator=(const SustitucionDeReglasDelAnalisis&) = delete;

 private:
  TReglasDelAnalisis reglas_;
  const TReglasDelAnalisis* anterior_;
};

// The cursor has moved past the position.
bool HaAvanzadoDesde(const TRegGlobalIng* estado, int32_t posicion);

// `primeraPasada` is 1 from the engine entry and 0 on the windows' re-runs;
// the four choices go to OpcionDeReanalisis1..4. `palabraSeleccionada` is
// kept in the state during the run and written back at the end. May raise
// ExcepcionDeCiclado, which bounds every run: both cycle counters start at
// 0 on entry.
void AnalizarYTransferirOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modoTraduccion, uint8_t opcionDeConstruccion,
                                uint8_t primeraPasada, uint8_t eleccion1, uint8_t eleccion2,
                                uint8_t eleccion3, uint8_t eleccion4, int32_t opcionesDeAutor,
                                int32_t& palabraSeleccionada);

}  // namespace parlino
