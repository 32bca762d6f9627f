// Spanish lookup with de-conjugation: the dictionary records behind a
// Spanish form, inflected or not (cantaban -> cantar, habérselo -> haber with
// its enclitics, "he cantado" -> the compound tense of cantar).
#pragma once

#include <cstdint>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A new list of the records behind the form (possibly empty, never null);
// the caller releases it with TerminarListaDeBusqueda. Only texts of 2 to 99
// characters of blanks and Spanish letters are looked up, in lower case.
TDLLList* BuscarFormaEspanola(TArchivosDiccionario* contexto, const char* texto,
                              uint8_t restriccion, uint8_t modoPronominal);
// The same records as a vector, for the rules that edit them.
std::vector<TRegistroPalabra> RegistrosDeFormaEspanola(TArchivosDiccionario* contexto,
                                                       const char* texto, uint8_t restriccion,
                                                       uint8_t modoPronominal);
// The lookup with restriction 1 and mode 0, keeping only the records with
// tense 0 (infinitives and words that are no verb forms).
std::vector<TRegistroPalabra> BuscarFormaEspanolaSinTiempo(TArchivosDiccionario* contexto,
                                                           const char* texto);
// The text's first word (up to the first blank) has records.
bool PrimeraPalabraTieneFormas(TArchivosDiccionario* contexto, const char* texto);

// Flexion bytes of a de-conjugated record (record bytes 108 to 111).
namespace flexion {
inline constexpr int kTiempo = 0;
inline constexpr int kPersona = 1;
inline constexpr int kClitico1 = 2;
inline constexpr int kClitico2 = 3;
}  // namespace flexion

}  // namespace parlino
