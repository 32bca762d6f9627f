// TControlDeBusqueda: the record through which the caller of a long
// dictionary search follows its progress and stops it.
//
// The library calls AtenderMensajes (when set) at the points where the
// search lets its caller run: after every record of a sequential scan of a
// headword's stretch, after every block of a whole-file scan. The callback
// may read the progress, keep the user interface alive and set Cancelar; the
// scan then ends and gives what it found so far. A search the callback
// starts on the same database context is refused (it gives its empty
// result); calls that only read or write positions are served.
#pragma once

#include <cstdint>

namespace parlino {

struct TControlDeBusqueda {
  // First position of the scan and its end bound, set by the library.
  std::int32_t Desde = 0;
  std::int32_t Hasta = 0;
  // Position reached, updated as the scan goes on.
  std::int32_t Actual = 0;
  // Non-zero stops the scan. BuscarPalabra clears it when it starts.
  std::uint8_t Cancelar = 0;
  void (*AtenderMensajes)(TControlDeBusqueda* control) = nullptr;
  // The caller's own, for its callback; the library never touches it.
  void* DatosDelLlamador = nullptr;
};

}  // namespace parlino
