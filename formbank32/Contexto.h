// What the library reads from the database context: verbos.dic (its tables),
// the no-conjugation list and the irregular English forms of irreging.dic and
// of the program's built-in table. The tables are read once per verbos.dic
// stream and kept until the context holds another.
#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "formbank32/Desconjugacion.h"
#include "formbank32/MotorDeConjugacion.h"

namespace parlino::formbank {

// The context's verbos.dic stream; null when it has none.
FlujoDeDatos* FlujoDeVerbos(TArchivosDiccionario* contexto);

// The word (any case) is on the context's no-conjugation list.
bool EnListaSinConjugacion(TArchivosDiccionario* contexto, std::string_view palabra);

// irreging.dic's records and the built-in ones, as far as the context has them.
std::vector<FormaIrregularDeContexto> FormasIrregularesDeContexto(TArchivosDiccionario* contexto);

// The library's engine for the context's verbos.dic, or null when the
// context has none or it does not read (the entry points then answer with
// empty results). The caller holds the lock while it uses the engine.
MotorDeConjugacion* MotorDe(TArchivosDiccionario* contexto, std::unique_lock<std::mutex>& bloqueo);

}  // namespace parlino::formbank
