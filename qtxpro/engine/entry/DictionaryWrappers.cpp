#include "qtxpro/engine/entry/DictionaryWrappers.h"

#include "common/DLLList.h"

namespace parlino {

// TODO(BuscarPalabraLista): not built yet; answers "nothing decided".
TDLLList* BuscarPalabraLista(TArchivosDiccionario*, uint8_t, const char*, uint8_t, int32_t,
                             uint8_t) {
  return nullptr;
}

// TODO(BuscSeqDesdeLista): not built yet; answers "nothing decided".
TDLLList* BuscSeqDesdeLista(TArchivosDiccionario*, uint8_t, const char*, int32_t, int32_t, uint8_t,
                            int32_t) {
  return nullptr;
}

// TODO(BuscBinDesdeLista): not built yet; answers "nothing decided".
TDLLList* BuscBinDesdeLista(TArchivosDiccionario*, uint8_t, const char*, int32_t, uint8_t, int32_t,
                            uint8_t) {
  return nullptr;
}

void TerminarListaDeBusqueda(TDLLList*& lista) {
  delete lista;
  lista = nullptr;
}

// TODO(ExistePalabraEnDiccionario): not built yet; answers "nothing decided".
bool ExistePalabraEnDiccionario(TArchivosDiccionario*, const char*, uint8_t, uint8_t,
                                uint8_t& indicador, uint8_t) {
  indicador = 0;
  return false;
}

// TODO(AdmiteLecturaNoVerbal): not built yet; answers "nothing decided".
bool AdmiteLecturaNoVerbal(TArchivosDiccionario*, const char*, TDLLList*, uint8_t) { return false; }

// TODO(EsInicioDeVerboConGuion): not built yet; answers "nothing decided".
bool EsInicioDeVerboConGuion(TArchivosDiccionario*, char*) { return false; }

// TODO(TieneSustantivoConTraduccionPlural): not built yet; answers "nothing decided".
bool TieneSustantivoConTraduccionPlural(TArchivosDiccionario*, const char*) { return false; }

}  // namespace parlino
