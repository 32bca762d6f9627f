#include "qtxpro/engine/spanish_in/lexical/SuffixStripping.h"

namespace parlino {

// TODO(AnalizarDiminutivo): not built yet; answers "nothing decided".
std::vector<TRegistroDeSufijo> AnalizarDiminutivo(TArchivosDiccionario*, const char*, bool, bool,
                                                  uint8_t) {
  return {};
}

// TODO(AnalizarAumentativo): not built yet; answers "nothing decided".
std::vector<TRegistroDeSufijo> AnalizarAumentativo(TArchivosDiccionario*, const char*, bool,
                                                   uint8_t) {
  return {};
}

}  // namespace parlino
