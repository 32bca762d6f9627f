// Proper nouns, numbers and reading clean-up of the Spanish lexical pass:
// capitalised words get proper-noun readings or lose them, runs of names
// become one name, numbers with "mil", "millones" or "por ciento" become
// quantity readings, a verb that belongs after a following word is moved,
// and multi-word interjections inside a clause are dropped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Position of the readings these rules make (neither dictionary nor literal).
inline constexpr int32_t kPosicionDeRegla = -113;
// The joined name's texts stay within this many characters.
inline constexpr size_t kMaxTextoDeNombre = 100;

// Some reading has that letter and subcategory (255 any).
bool PalabraTieneLetraYSubcategoria(const TColeccion* lecturas, char letra, uint8_t subcategoria);
// Appends a proper-noun reading of `texto` (with `inicial` the text must be
// initially capitalised, without it all capitals); its index in `indice`.
bool CrearLecturaNombrePropio(TRegGlobalEsp* estado, const char* texto, TColeccion* lecturas,
                              int32_t& indice, bool inicial);
// Some noun reading written with an initial capital is not a proper name.
bool TieneNombreComunConMayuscula(const TColeccion* lecturas);
// Decides whether the word gets a proper-noun reading and adds it. Null
// neighbour texts stand for the sentence's ends.
void DecidirNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TColeccion* lecturas,
                         bool oracionEnTitulo, const char* siguiente, const char* anterior,
                         const char* textoDePalabra);
// DecidirNombrePropio with the texts of the tokens around token `indice`.
void TratarNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t indice,
                        bool oracionEnTitulo, const char* textoDePalabra, TColeccion* lecturas);

// The sentence-wide clean-up after the word loop, in the pass's order.
// True when an interjection reading was dropped.
bool QuitarInterjeccionesNoAisladas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void MoverVerbosTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void AjustarLecturasDeNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void UnirNombresPropiosEspanoles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void TratarNumeroConMultiplicador(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);
void TratarPorcentajesYMillones(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

}  // namespace parlino
