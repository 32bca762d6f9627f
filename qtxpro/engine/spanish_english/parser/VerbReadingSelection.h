// Verb reading selection: once a clause candidate has its verb node, its
// subject, object and complements, the verb word's reading is chosen so that
// it fits the clause pattern (verb class, complement frame, subject person
// and semantic type). Every selector leaves its choice in the state's
// LecturaSeleccionada (255: none) and answers whether it found one.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the selectors are told about the clause.
struct TEleccionDeVerbo {
  TNodoEsp* Verbo = nullptr;  // kind 25
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Objeto = nullptr;
  TNodoEsp* Subordinada = nullptr;
  TNodoEsp* ComplementoConA = nullptr;
  uint8_t TipoDeClausula = 0;
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorDeReconocedor = 0;
  uint8_t IndicadorVerbalA = 0;
  uint8_t IndicadorVerbalB = 0;  // the subject's semantic type is never relaxed
  uint8_t IndicadorVerbalC = 0;  // the object's semantic type is never relaxed
  uint8_t IndicadorVerbalD = 0;
  uint8_t RevisarCliticos = 0;   // a reading with a pronominal headword may be chosen
  bool Reflexivo = false;
  bool CliticoSimple = false;
  uint8_t IndicadorF = 0;
  uint8_t IndicadorG = 0;
  uint8_t IndicadorH = 0;
  uint8_t Pasada = 0;
  int32_t Continuacion = -1;
  uint8_t TiempoPedido = 255;  // 255: any
  // An infinitive's governing verb's person, which stands for the person of
  // a subject neither clause writes ("quieres casarte"); 0 for none.
  uint8_t PersonaDelRector = 0;
};

// Chooses the verb reading by the group of the pattern type and commits it
// to the verb node (FijarLecturaDeVerbo); the verb node's subject and object
// links become copies of the subject and object.
bool ElegirLecturaVerbalPorTipo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                const TEleccionDeVerbo& eleccion);

// Commits the reading to the verb node, carrying the clitic codes across
// when one reading has a pronominal headword and the other not; answers it.
uint8_t FijarLecturaDeVerbo(TRegGlobalEsp* estado, TNodoEsp* verbo, uint8_t lectura);

// Groups 1 and 2 without a pronominal "se": the object the verb must take
// (from the object node or the clitics) and whether a transitive reading is
// wanted.
bool ElegirLecturaGeneral(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                          const TEleccionDeVerbo& eleccion);

// A verb that governs a further verb or clause; an undecided "querer" with a
// "se" ends with its "be about to" reading.
bool ElegirLecturaDeGrupo5(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                           uint8_t lecturaDada, TNodoEsp* sujeto, TNodoEsp* subordinada,
                           TNodoEsp* complementoConA, bool rector, uint8_t tipoDeClausula,
                           uint8_t pasada, int32_t continuacion, uint8_t tiempoPedido,
                           uint8_t indicadorVerbalA, uint8_t indicadorVerbalD);
// The same with no clause, complement or tense; true only when the given
// reading has a pronominal "se" (with a simple third-person clitic) and the
// selected one admits a free complement.
bool ElegirLecturaDeGrupo5ConSe(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                int32_t posicion, int32_t continuacion, uint8_t pasada,
                                uint8_t tipoDeClausula, bool rector, TNodoEsp* sujeto,
                                uint8_t lectura);
bool ElegirLecturaDeGrupo5ConCliticoSimple(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                           int32_t posicion, int32_t continuacion, uint8_t pasada,
                                           uint8_t tipoDeClausula, bool rector, TNodoEsp* sujeto,
                                           uint8_t lectura);

}  // namespace parlino
