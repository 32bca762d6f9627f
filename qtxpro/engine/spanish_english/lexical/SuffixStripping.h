// Suffix stripping: diminutives and augmentatives back to their dictionary
// base forms.
// Only what the lexical pass calls is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// One base record reached by cutting a suffix, with the suffix's code and
// flags and the written-form marks of the word.
struct TRegistroDeSufijo {
  TRegistroPalabra Registro;
  uint8_t Codigo = 0;
  uint8_t Banderas = 0;
  bool Plural = false;
  bool Femenino = false;
};

std::vector<TRegistroDeSufijo> AnalizarDiminutivo(TArchivosDiccionario* contexto,
                                                  const char* palabra, bool modoParticipio,
                                                  bool modoGerundio, uint8_t agregadasPrimero);
std::vector<TRegistroDeSufijo> AnalizarAumentativo(TArchivosDiccionario* contexto,
                                                   const char* palabra, bool modoParticipio,
                                                   uint8_t agregadasPrimero);

}  // namespace parlino
