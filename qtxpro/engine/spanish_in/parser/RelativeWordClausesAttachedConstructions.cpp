#include "qtxpro/engine/spanish_in/parser/RelativeWordClausesAttachedConstructions.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_in/parser/WordNodes.h"

namespace parlino {

// TODO(ReconocerClausulaNoPersonal): not built yet; answers "nothing decided".
bool ReconocerClausulaNoPersonal(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*, int32_t,
                                 uint8_t&, int32_t, TNodoEsp*&, TArchivosDiccionario*) {
  return {};
}

// TODO(ReconocerClausulaRelativa): not built yet; answers "nothing decided".
bool ReconocerClausulaRelativa(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, uint8_t, int32_t,
                               int32_t, TNodoEsp*& nodo, const char*, uint8_t, int32_t, TNodoEsp*,
                               TNodoEsp*) {
  nodo = nullptr;
  return false;
}

// TODO(ReconocerInciso): not built yet; answers "nothing decided".
bool ReconocerInciso(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TArchivosDiccionario*,
                     TNodoEsp*&) {
  return {};
}

bool ReconocerSegmentoEntreSignos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, int32_t nivel, TNodoEsp*& nodo) {
  nodo = nullptr;
  const uint8_t apertura = ObtenerAperturaDeParentesis(estado, posicion);
  if (apertura == 0) return false;
  TNodoEsp* interior = nullptr;
  if (!ConstruirArbolDeAnalisis(contexto, estado, posicion + 1, interior, apertura, nivel)) {
    return false;
  }
  nodo = CrearNodo(estado, nodo::kSegmento, 0);
  nodo->PrimeraPalabra = posicion;
  TNodoEsp* signo = CrearNodo(estado, nodo::kSustantivo, 0);
  signo->PrimeraPalabra = signo->UltimaPalabra = posicion;
  signo->LecturaElegida = 0;
  AgregarHijo(nodo, signo);
  CopiarHijosANodo(estado, interior, nodo);
  nodo->UltimaPalabra = interior->UltimaPalabra;
  LiberarListaDeNodos(estado, interior);
  return true;
}

}  // namespace parlino
