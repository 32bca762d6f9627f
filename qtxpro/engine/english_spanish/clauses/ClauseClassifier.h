// The clause classifier: decides what kind of clause or construction begins at
// the current word and answers the parse driver with the code of its next
// step. Most clause-level rules reach the driver through it: it calls them and
// translates each rule's own numbering into the driver's.
#pragma once

#include <cstdint>
#include <functional>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The three rules whose answers can send the classifier back into one of its
// own entries, and the test that lets "us all" be an object of all its
// persons, reached through this table so that a test can script them.
struct TLlamadasDelClasificador {
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*, uint8_t)> ClasificarConstruccion;
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*)> AnalizarPronombreConApostrofoS;
  std::function<int32_t(TArchivosDiccionario*, TRegGlobalIng*)> AplicarReglasThatWhichEverything;
  std::function<bool(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t)>
      AdmiteRelativoTrasPronombre;
};

// The table with the engine's own routines.
TLlamadasDelClasificador LlamadasRealesDelClasificador();
// The table in force.
const TLlamadasDelClasificador& LlamadasDelClasificador();

// Puts a table in force while it lives, then the previous one again.
class SustitucionDeLlamadasDelClasificador {
 public:
  explicit SustitucionDeLlamadasDelClasificador(TLlamadasDelClasificador llamadas);
  ~SustitucionDeLlamadasDelClasificador();
  SustitucionDeLlamadasDelClasificador(const SustitucionDeLlamadasDelClasificador&) = delete;
  SustitucionDeLlamadasDelClasificador& operator=(const SustitucionDeLlamadasDelClasificador&) =
      delete;

 private:
  TLlamadasDelClasificador llamadas_;
  const TLlamadasDelClasificador* anterior_;
};

// Action code 0..22 for the driver (never 2 or 19). `entrada` 1 starts at the
// construction rules, any other value at the pronoun-led analysis. The two
// middle integers are not read; `acepcionInicial` receives the sense of a
// clause-opening pronoun once the head-word tests reach it. May raise
// ExcepcionDeCiclado through the category test.
int32_t ClasificarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t entrada,
                           int32_t& sinUso1, int32_t& sinUso2, int32_t& acepcionInicial);

}  // namespace parlino
