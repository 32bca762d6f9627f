#include "qtxpro/engine/spanish_in/MultiWordReadingsUserChoice.h"

#include "qtxpro/engine/english_out/TreeNodes.h"

namespace parlino {

// TODO(DeshacerExpresionesAdverbialesAntesDeDe): not built yet; answers "nothing decided".
void DeshacerExpresionesAdverbialesAntesDeDe(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(AplicarSignificadoElegido): not built yet; answers "nothing decided".
void AplicarSignificadoElegido(TArchivosDiccionario*, TRegGlobalEsp*, TColeccion*, int32_t, int32_t,
                               int32_t, const char*, int32_t, int32_t&, uint8_t&, uint8_t&) {}

TNodoEsp* BuscarNodoDePalabra(TNodoEsp* nodo, int32_t& n) {
  for (TNodoEsp* x = nodo; x != nullptr; x = x->Siguiente) {
    const bool palabra = nodo::EsHoja(x->Tipo) && x->Insertado == 0 && x->Implicito == 0;
    const bool repuesta = x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0 &&
                          x->PrimeraPalabra == x->UltimaPalabra;
    if (palabra || repuesta) {
      if (n == 0) return x;
      --n;
    } else if (x->Tipo == nodo::kExpresion) {
      if (n == 0) return x;
      n += x->PrimeraPalabra - x->UltimaPalabra;
      if (n < 0) return x;
    } else if (TNodoEsp* h = BuscarNodoDePalabra(x->PrimerHijo, n)) {
      return h;
    }
  }
  return nullptr;
}

// TODO(BuscarPalabraQueCubrePosicion): not built yet; answers "nothing decided".
int32_t BuscarPalabraQueCubrePosicion(TRegGlobalEsp*, int32_t) { return -1; }

// TODO(CambiarLecturaDeExpresion): not built yet; answers "nothing decided".
bool CambiarLecturaDeExpresion(TRegGlobalEsp*, int32_t, int32_t, int32_t, uint8_t&) { return {}; }

// TODO(DeshacerExpresionDePalabra): not built yet; answers "nothing decided".
bool DeshacerExpresionDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(LetraDeTipoDeNodo): not built yet; answers "nothing decided".
int32_t LetraDeTipoDeNodo(int32_t) { return {}; }

// TODO(ObtenerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t) { return 255; }

// TODO(ObtenerLetraDeNodoDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLetraDeNodoDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

TNodoEsp* ObtenerPrimeraHoja(TNodoEsp* nodo) {
  while (nodo != nullptr && nodo->PrimerHijo != nullptr) nodo = nodo->PrimerHijo;
  return nodo;
}

// TODO(PonerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
void PonerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t, int32_t) {}

}  // namespace parlino
