/*
 * Collects the entries chained to a headword into a list without duplicates. It reads the
 * headword's record, then follows the Enlace1 chain and after it the Enlace2 chain, each from the
 * headword again, optionally passing each entry through the restrictions.
 */
#include "wordbank32/FrasesIdiomaticas.h"

#include <algorithm>

#include "common/RegistroPalabra.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"

namespace parlino {

std::unique_ptr<TDLLList> ObtenerFrasesIdiomaticas(const TArchivosDiccionario& contexto,
                                                   bool ingles, std::int32_t posicion,
                                                   bool filtrada, TControlDeBusqueda& control,
                                                   const TSearchOptions& restricciones,
                                                   std::int32_t maximo) {
  TRegistroPalabra palabra;
  if (posicion < 1 || !LeerPosicion(contexto, ingles, posicion, palabra)) return nullptr;
  // Headwords with a blank or hyphen give a null pointer, whereas a single word with no phrases
  // gives an empty list.
  if (TextoDePalabra(palabra).find_first_of(" -") != std::string_view::npos) return nullptr;
  auto frases = std::make_unique<TDLLList>(1, /*noCount=*/true, /*integerItems=*/false,
                                           /*noDuplicates=*/true);
  // A chain never passes more entries than the language holds: a longer walk
  // is going round a damaged chain.
  const std::int64_t pasosMaximos =
      std::int64_t{RegistrosPrincipales(contexto, ingles)} +
      std::max(0, ContarRegistros(ArchivoDeUsuario(contexto, ingles), kBytesRegistroDeUsuario));
  // A negative `maximo` sets no limit; 0 stops before the first entry.
  const auto completa = [&] { return maximo >= 0 && frases->Count() >= maximo; };
  for (const auto enlace : {&TRegistroPalabra::Enlace1, &TRegistroPalabra::Enlace2}) {
    TRegistroPalabra actual = palabra;
    for (std::int64_t pasos = 0; pasos < pasosMaximos; ++pasos) {
      const std::int32_t siguiente = actual.*enlace;
      if (siguiente == 0 || control.Cancelar != 0 || completa()) break;
      // A failed read ends this chain only; the other one is still walked.
      if (!LeerPosicion(contexto, ingles, siguiente, actual)) break;
      // The filter gets a copy, so the record inserted and followed stays as it was read.
      TRegistroPalabra candidata = actual;
      if (!filtrada || FiltrarWild(contexto, ingles, candidata, restricciones)) {
        frases->Insert(actual);
      }
      if (control.AtenderMensajes != nullptr) control.AtenderMensajes(&control);
    }
  }
  return frases;
}

}  // namespace parlino
