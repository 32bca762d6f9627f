// The C-linkage entry points of libwordbank32.so, which the program binds by
// name at run time. Every entry point reports failure through its result and
// lets no exception out. Texts are zero-terminated cp1252; Booleans are one
// byte; records cross by address.
#pragma once

#include <cstdint>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

#define WORDBANK32_EXPORT __attribute__((visibility("default")))

extern "C" {

// Clears the caller's record: `registro` is the address of the caller's
// pointer to it. A null pointer (or a null address) is left as it is.
WORDBANK32_EXPORT void InicializarRegistroPalabra(parlino::TRegistroPalabra** registro);

// Unpack a 41-byte Spanish or 40-byte English packed record into the
// caller's record, reading the headword's continuation through the context's
// extend.dic. Posicion stays 0. False, with the record cleared, when the
// continuation record cannot be read or an argument is null.
WORDBANK32_EXPORT bool DLLDescomprimirRegistroEspanol(parlino::TArchivosDiccionario* contexto,
                                                      const std::uint8_t* empacado,
                                                      parlino::TRegistroPalabra* registro);
WORDBANK32_EXPORT bool DLLDescomprimirRegistroIngles(parlino::TArchivosDiccionario* contexto,
                                                     const std::uint8_t* empacado,
                                                     parlino::TRegistroPalabra* registro);

}  // extern "C"
