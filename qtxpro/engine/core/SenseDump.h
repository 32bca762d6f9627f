// A readable dump of what the English lexical analysis left in a sentence
// state: per word its tokens and every sense with the fields the rules read
// most, then the word list of the parse with its groups and segments. The
// developer tool prints it; the tests compare its fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TSentidoVolcado {
  char Letra = 0;
  uint8_t Subcategoria = 0;
  std::string Ingles, Traduccion, Previo, Adicional, Complementario, Anexo, Anexo2;
  int32_t PalabrasExtra = 0;
  int32_t Tiempo = 0, Persona = 0, Numero = 0, Genero = 0, GeneroTraduccion = 0;
  int32_t TipoDeCompuesto = 0, NombrePropio = 0, ConGuion = 0, Encierro = 0, Orden = 0;
  int32_t ClaseDeSegmento = 0, Prefijo = 0;
  int32_t ExpresionNumerica = 0, Agente = 0, Able = 0;
  std::vector<int32_t> Tokens;  // TokensCubiertos up to the end mark
};

struct TPalabraVolcada {
  std::string Ficha;        // working token ("" once dropped)
  std::string FichaFuente;  // source token
  std::vector<TSentidoVolcado> Sentidos;
};

struct TVolcadoLexico {
  int32_t Patron = 0;
  std::string SimboloInicial;
  std::vector<TPalabraVolcada> Palabras;  // LecturasPorPalabra, in order
  std::vector<int32_t> ListaDePalabras;   // the words of AcepcionesPorPalabra, by index
  int32_t PalabrasPrincipales = 0;
  std::vector<int32_t> Grupos;     // InicioDeGrupo
  std::vector<int32_t> Segmentos;  // InicioDeSegmento
  int32_t InicioDeSegmentos = 0;
};

TVolcadoLexico VolcarAnalisisLexico(const TRegGlobalIng* estado);
// One line per word and per sense (cp1252 texts as they stand).
std::string FormatearVolcado(const TVolcadoLexico& v);

}  // namespace parlino
