/*
 * Looks up one English dictionary entry through the dictionary library and hands back only its
 * first translation record, giving the library's list back before it returns.
 */
#include "qtxpro/engine/entry/SensesDictionaryEntries.h"

#include "common/DLLList.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino {

// TODO(AgregarAcepcionesEspeciales): not built yet; answers "nothing decided".
void AgregarAcepcionesEspeciales() {}

// TODO(CrearAcepcionDerivada): not built yet; answers "nothing decided".
int32_t CrearAcepcionDerivada(TRegGlobalIng*, int32_t, char, int32_t, int32_t, int32_t) {
  return {};
}

bool SacarPrimeraTraduccionDeEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion,
                                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                                            uint8_t soloPrimera, uint8_t agregadasPrimero) {
  // Blanked before any check, so an early false return leaves no data from a previous word.
  registro = TRegistroPalabra();
  // Both calls are required up front: a list obtained without the releasing call could not be
  // given back.
  if (contexto == nullptr || DictionaryLibrary.SacarTraducciones == nullptr ||
      DictionaryLibrary.TerminarTraduccion == nullptr) {
    return false;
  }
  // The library takes the entry as a one-record list.
  TDLLList entrada(0, true, false, false);
  TRegistroPalabra clave;
  clave.Posicion = posicion;
  clave.ParteDeLaOracion = parteDeLaOracion;
  entrada.Insert(clave);
  TDLLList* traducciones = DictionaryLibrary.SacarTraducciones(
      contexto, true, &entrada, -1, false, soloPrimera != 0, agregadasPrimero != 0, nullptr, 0);
  if (traducciones == nullptr) return false;
  const bool hay = traducciones->RecordItems() && traducciones->GetRecord(0, registro);
  // The library made this list, so the library frees it; the record must be taken out before this
  // call.
  DictionaryLibrary.TerminarTraduccion(&traducciones);
  return hay;
}

}  // namespace parlino
