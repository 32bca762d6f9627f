// The construction rules run at the current word once the clause has a verb:
// what the words after the verb are to it (adverbs and negations, the rest
// of a verb expression, degree and age constructions, copula readings, a
// bare infinitive after go, come, need, dare, help, run). This unit is the
// frame: the order of the stages, the codes they hand back and the end
// steps every call passes through. The stages themselves are reached
// through a replaceable table whose entries answer "go on" until the rules
// that fill them are plugged in.
#pragma once

#include <array>
#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code for the caller: 0, 1, 2, 4, 6, 7, 8, 9, 12, 13 or 14 (0 nothing
// decided; 1 look at the word again; 8 a new verb was made current ...).
int32_t ClasificarConstruccionEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t fromDriverFlag, uint8_t infinitiveStepFlag,
                                        uint8_t coordinationFlag);

// The working values of one call, shared by the stages.
struct TLlamadaDeConstruccion {
  uint8_t DesdeElConductor = 0;
  uint8_t PasoDeInfinitivo = 0;
  uint8_t Coordinacion = 0;
  TTira Borrador{100, 1};
  int32_t PalabraDeEntrada = -1;
  int32_t ReintentosGuardados = 0;
  uint8_t ModoDePersonaDeEntrada = 0;
  int32_t Adverbios = 0;  // adverbs committed after the verb in this call
  bool Negacion = false;
  bool Conservar = false;
  bool NegacionEnBlanco = false;
  int32_t FinDeAdverbios = -1;  // the current word when the adverb stage ended
  bool ComplementoHallado = false;
  bool ComplementoComoSujeto = false;
  int32_t NucleoDeComplemento = -1;
  bool PrimerReintento = false;
};

// What a stage decides: go on with the next stage, end the call with a code,
// measure the verb expression again and run the stages from the first, or
// jump to a later stage.
enum class TSeguirConstruccion { kSiguiente, kTerminar, kMedirDeNuevo, kSaltar };
struct TSalidaDeEtapa {
  TSeguirConstruccion Seguir = TSeguirConstruccion::kSiguiente;
  int32_t Codigo = 0;
  int32_t Etapa = 0;  // with kSaltar: the stage to go on at (0-based)
};

using TEtapaDeConstruccion = TSalidaDeEtapa (*)(TArchivosDiccionario* contexto,
                                                 TRegGlobalIng* estado,
                                                 TLlamadaDeConstruccion& llamada);

// The eleven stages in their order: the expression in progress (be about,
// had better), adverbs and negations, their bookkeeping, the end of the
// expression, verbs of the class of "be", the infinitive after the
// expression and the copula readings, other verbs, the choice by the
// complement, "about" + number, a verb after "to" read as a noun, the tail.
// The choice by the complement answers that rule's own code, which the frame
// translates; every other stage answers in the frame's codes.
inline constexpr int kEtapasDeConstruccion = 11;
inline constexpr int kEtapaEleccionPorComplemento = 7;
struct TEtapasDeConstruccion {
  std::array<TEtapaDeConstruccion, kEtapasDeConstruccion> Etapas{};
};
// The table in use; with null every stage goes back to answering "go on".
const TEtapasDeConstruccion& EtapasDeConstruccion();
void SustituirEtapasDeConstruccion(const TEtapasDeConstruccion* etapas);

// The code of the choice by the complement in the frame's codes; -1 go on.
int32_t CodigoDeEleccionPorComplemento(int32_t codigo);

// The rules the stages call whose codes the frame translates.
enum class TReglaDeConstruccion {
  kGetBecomeKeep,
  kCierreCondicional,
  kBothEnoughOwn,
  kSoSuchThat,
  kConjuncionOPreposicion,
};
// The rule's code in the frame's codes; -1 go on with the next stage.
int32_t CodigoDeReglaDeConstruccion(TReglaDeConstruccion regla, int32_t codigo);

}  // namespace parlino
