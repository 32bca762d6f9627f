// A clause that opens with a pronoun: a possessive standing for a noun, a
// relative "who"/"whom", a determiner before a noun phrase, or the subject
// itself. Internal to the clause classifier: each step ends in an answer for
// the driver or in a jump back into one of the classifier's entries.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Where the classifier goes next.
enum class SaltoDeClasificador : uint8_t {
  Respuesta,     // answer `valor` to the driver
  Construccion,  // the construction rules with flag `valor`
  Pronombre,     // the pronoun entry
  ThatWhich,     // the that/which rules
  FraseNominal,  // the noun-phrase fallback
  Avance,        // answer 21 when the call has advanced
  Final,         // 4 inside a clause of kind 1 or 3, else 0
  Determinante,  // the determiner-or-head analysis with the kept sense
};

struct TSaltoDeClasificador {
  SaltoDeClasificador a = SaltoDeClasificador::Respuesta;
  int32_t valor = 0;
};

inline TSaltoDeClasificador Responder(int32_t codigo) {
  return {SaltoDeClasificador::Respuesta, codigo};
}
inline TSaltoDeClasificador IrA(SaltoDeClasificador a, int32_t valor = 0) { return {a, valor}; }

// What one call of the classifier keeps between its steps.
struct TMarcasDeClasificador {
  bool SujetoFijado = false;       // the subject was worked out in this call
  bool SubcategoriaAlta = false;   // the opening pronoun had subcategory 7 or above
  int32_t ReferenteGuardado = -1;  // the pronoun-referent position before this call moved it
  int32_t Acepcion = -1;           // the opening pronoun's sense
  int32_t Subcategoria = 0;        // ... and its subcategory
  int32_t* AcepcionInicial = nullptr;  // the driver's cell for the opening sense
};

// From the possessive-pronoun test on, at the current word.
TSaltoDeClasificador AnalizarPronombreInicial(TArchivosDiccionario* contexto,
                                              TRegGlobalIng* estado, TMarcasDeClasificador& m);

// Determiner, adjective or head, with the opening sense kept in `m`.
TSaltoDeClasificador AnalizarDeterminanteONucleo(TArchivosDiccionario* contexto,
                                                 TRegGlobalIng* estado, TMarcasDeClasificador& m);

// The that/which rules' codes 2..16 in the classifier's terms; any other
// code answers 4.
TSaltoDeClasificador TraducirCodigoThatWhich(int32_t codigo);

}  // namespace parlino
