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
#include "qtxpro/engine/core/EngineTypes.h"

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
  bool SegundaClasificacion = false;  // the complement of "be" was measured a second time
  int32_t CodigoDeReglasDeAdverbio = 0;  // out code of the adverb rule group in this call
  int32_t CodigoDeAdverbiosConsumidos = 0;
  int32_t PasoDeEntrada = 0;  // the step a jump asked the stage to start at (0 its first)
};

// What a stage decides: go on with the next stage, end the call with a code,
// measure the verb expression again and run the stages from the first, or
// jump to a later stage.
enum class TSeguirConstruccion { kSiguiente, kTerminar, kMedirDeNuevo, kSaltar };
struct TSalidaDeEtapa {
  TSeguirConstruccion Seguir = TSeguirConstruccion::kSiguiente;
  int32_t Codigo = 0;
  int32_t Etapa = 0;  // with kSaltar: the stage to go on at (0-based)
  int32_t Paso = 0;   // with kSaltar: the step of that stage to start at
};

inline TSalidaDeEtapa TerminarConstruccion(int32_t codigo) {
  return {.Seguir = TSeguirConstruccion::kTerminar, .Codigo = codigo};
}
inline TSalidaDeEtapa SaltarAEtapa(int32_t etapa, int32_t paso = 0) {
  return {.Seguir = TSeguirConstruccion::kSaltar, .Etapa = etapa, .Paso = paso};
}
inline TSalidaDeEtapa MedirDeNuevo() { return {.Seguir = TSeguirConstruccion::kMedirDeNuevo}; }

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
inline constexpr int kEtapaExpresionEnCurso = 0;
inline constexpr int kEtapaAdverbios = 1;
inline constexpr int kEtapaBalanceDeAdverbios = 2;
inline constexpr int kEtapaFinDeExpresion = 3;
inline constexpr int kEtapaVerbosCopulativos = 4;
inline constexpr int kEtapaInfinitivoYSerOEstar = 5;
inline constexpr int kEtapaOtrosVerbos = 6;
inline constexpr int kEtapaEleccionPorComplemento = 7;
inline constexpr int kEtapaAboutYNumero = 8;
inline constexpr int kEtapaVerboTrasTo = 9;
inline constexpr int kEtapaCola = 10;
struct TEtapasDeConstruccion {
  std::array<TEtapaDeConstruccion, kEtapasDeConstruccion> Etapas{};
};
// The table in use; null puts back the construction rules themselves.
const TEtapasDeConstruccion& EtapasDeConstruccion();
void SustituirEtapasDeConstruccion(const TEtapasDeConstruccion* etapas);

// The code of the choice by the complement in the frame's codes; -1 go on.
int32_t CodigoDeEleccionPorComplemento(int32_t codigo);

// Helpers the stages share. The verb is the current verb with its chosen sense.
// The English form of the verb is the text.
bool EsVerboConTexto(TRegGlobalIng* estado, const char* texto);
// The English form of the sense of the word that the last category test
// found is the text.
bool EsHalladaConTexto(TRegGlobalIng* estado, int32_t palabra, const char* texto);
// The English form of the word's first sense is the text.
bool EsPrimeraConTexto(TRegGlobalIng* estado, int32_t palabra, const char* texto);
// Commits the current word with the letter and the sense the last category
// test found; false when the analysis was restarted instead.
bool ConfirmarComo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char letra);
// An infinitive after the word: adverbs and a present verb form recognised
// into the state's pattern buffers. The pattern's length, 0 when none.
int32_t InfinitivoTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra);
// A noun phrase starts at the word; `fin` gets its last word.
bool FraseNominalDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                       int32_t& fin, uint8_t modo = 0);
// Applies candidate n (0: the longest that fits) with the complement's
// subject-like value; the complement-done flag is set when it applied.
bool AplicarCandidatoDeConstruccion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    const TLlamadaDeConstruccion& llamada, int32_t n);
// Measures the complement after the open expression into the call's values.
void MedirComplementoDeLlamada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               TLlamadaDeConstruccion& llamada, uint8_t segundaVez);
// The out code of the adverb rule group in the frame's codes: 1 → 9, 2 → 1,
// 3 → 2 (only `conTres`), 4 → 4; -1 go on.
int32_t CodigoDeReglasDeAdverbio(int32_t codigo, bool conTres);
// The adverb count of the clause frame of the current level.
int32_t& AdverbiosDelMarco(TRegGlobalIng* estado);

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
