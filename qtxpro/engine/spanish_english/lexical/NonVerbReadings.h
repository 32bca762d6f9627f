// Readings of nouns, adjectives, adverbs and articles: the companion of the
// verb-centred reading construction for every other word class. It keeps the
// dictionary records that fit the word as written (accents, capitals), makes
// one reading per record with the gender and number of the written form, and
// adds the derived readings of time adverbs and cardinal numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// How the word was reached and what the readings take besides the records.
struct TOpcionesDeCategoria {
  uint8_t GradoDiminutivo = 0;  // suffix code and byte of the suffix analysis
  uint8_t RasgoDiminutivo = 0;
  // 0: the reading's capitalization class is its headword's; 1 or 2: the
  // caller's class.
  uint8_t ModoDeMayusculas = 0;
  bool SinExploracion = false;  // skip the spelling scan and its filters
  uint8_t CodigoDeArticulo = 0;  // 1 los, 2 la, 3 lo, 4 las
  bool Agente = false;           // reached from an agent noun in -dor
  bool Mente = false;            // reached by cutting "mente"
  uint8_t IndicePrefijo = 0;
  uint8_t ClaseDeMayusculas = 0;  // the word's, as written
  bool MarcaFemenina = false;     // reached through Desfemenizar
  bool MarcaPlural = false;       // reached through Despluralizar
  uint8_t LongitudDeExpresion = 0;
  bool SinFiltro = false;
  int32_t PosicionDeTraduccion = -1;  // -1: each record's first translation
  int32_t PosicionDeRegistro = -1;    // an English record read in place of each in the scan
};

// Adds to `destino` one reading per record of `registros` that fits the word
// `texto` at `palabra`. True when at least one reading was added. (Also
// called AgregarLecturasDeEntradas.)
bool ConstruirLecturasDeCategoria(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  const char* texto, const std::vector<TRegistroPalabra>& registros,
                                  TColeccion* destino, int32_t palabra,
                                  const TOpcionesDeCategoria& opciones);

}  // namespace parlino
