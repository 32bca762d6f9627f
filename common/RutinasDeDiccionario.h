// The dictionary library's routines that the conjugation library calls back
// (BuscarPalabra, TerminarBusqueda, LeerPosicion, Femenizar, Pluralizar): one
// declaration of each pointer type, which wordbank32/exports.h checks its
// entry points against and formbank32/exports.h takes. A call through a
// pointer of another type is undefined, even when only a const differs.
#pragma once

#include <cstdint>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"

extern "C" {

typedef parlino::TDLLList* (*TBuscarPalabra)(parlino::TArchivosDiccionario* contexto, bool ingles,
                                             const char* palabra, bool prefijo, bool todasLasEntradas,
                                             std::int32_t tipoDeFiltro, bool agregadasPrimero,
                                             bool binaria, parlino::TControlDeBusqueda* control,
                                             const parlino::TSearchOptions* restricciones,
                                             std::int32_t maximo);
typedef bool (*TTerminarBusqueda)(parlino::TDLLList** lista);
typedef bool (*TLeerPosicion)(parlino::TArchivosDiccionario* contexto, bool ingles, std::int32_t posicion,
                              parlino::TRegistroPalabra** registro);
typedef void (*TFemenizar)(char* texto, bool conservarUltima, bool unaMas, std::uint8_t parteDeLaOracion,
                           bool pararTrasCambio, std::uint8_t formaDeArticulo, bool simple);
typedef void (*TPluralizar)(bool ingles, char* texto, std::uint8_t parteDeLaOracion,
                            std::uint8_t tipoPlural, bool unaMas, bool pararTrasCambio,
                            std::uint8_t formaDeArticulo, bool consonanteS);

}  // extern "C"
