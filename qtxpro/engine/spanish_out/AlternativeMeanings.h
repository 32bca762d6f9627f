// Alternative meanings: part of the Spanish word order, agreement and further English rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The alternatives of the word selected in the windows: the dictionary
// entries of its readings (a result list of word records) and, per entry,
// its dictionary position, category and two bytes of marks, with one flag
// per category present. A sentence handle holds one.
struct TEntradaDeAlternativa {
  int32_t Posicion = 0;
  uint8_t Categoria = 0;
  uint8_t Marca1 = 0;
  uint8_t Marca2 = 0;
};

inline constexpr int kMaxEntradasDeAlternativas = 31;
inline constexpr int kCategoriasDeAlternativas = 11;

struct TListaDeAlternativas {
  TDLLList* Lista = nullptr;
  std::array<TEntradaDeAlternativa, kMaxEntradasDeAlternativas> Entradas{};
  std::array<uint8_t, kCategoriasDeAlternativas> CategoriasPresentes{};
};

// Applies a chosen translation to the word's sense; reports whether it applied, a second flag
// that the window receives, and whether the caller must reset and re-parse. (Also called
// AplicarTraduccionEnPalabra.)
void AplicarAlternativaElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               TColeccion* lista, int32_t quiet, int32_t found, int32_t spanchanged,
                               int32_t retranslate, int32_t englishposition, const char* texto,
                               int32_t itemindex, int32_t palabra, TRegAcepcion& registro);

// Adds to the word the sense of the chosen dictionary entry with that translation. (Also called
// AplicarAlternativaEnPalabra.)
int32_t InsertarAcepcionElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t* acepciones, int32_t direccion, int32_t verbasadjective,
                                const char* texto, int32_t englishposition, TRegAcepcion& registro,
                                int32_t oldsense);

// Free one display item and clear the variable; nothing for null.
void LiberarItemAlternativa(TItemAlternativa*& item);

// Free one display item and clear the variable; nothing for null.
void LiberarItemTraduccion(TItemAlternativa*& item);

// Gives number of alternative display items built for that category (reads entries with
// LeerPosicion). (Also called ConstruirItemsDeAlternativas.)
int32_t LlenarItemsDeAlternativas(TArchivosDiccionario* contexto, TColeccion* lista,
                                  int32_t categoria, int32_t items, int32_t showmeaning,
                                  int32_t dictionaryoption, int32_t direccion);

// Gives number of translation display items built, one per translation of the entry
// (SacarTraducciones, TerminarTraduccion). (Also called ConstruirItemsDeTraducciones.)
int32_t LlenarItemsDeTraduccion(TArchivosDiccionario* contexto, TRegAcepcion& registro,
                                int32_t items, int32_t direccion, int32_t dictionaryoption);

// Fills the list from the word's senses (multiword senses first), at most 31 entries, and sets
// the flag of each category present.
void LlenarListaDeAlternativas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t palabra, TColeccion* lista);

// The item's flag byte.
int32_t ObtenerMarcaItemAlternativa(int32_t item, uint8_t& valor);

// Gives the dictionary position stored in the item; 0 for a nil item.
int32_t ObtenerPosicionItemTraduccion(int32_t item);

// Copies the item's word record.
int32_t ObtenerRegistroItemAlternativa(int32_t item, TTira& texto);

// Copies the item's text (at most capacity - 1 characters).
int32_t ObtenerTextoItemAlternativa(int32_t item, TTira& texto, int32_t sizeCopiesAtMost);

// Copies the item's text.
int32_t ObtenerTextoItemTraduccion(int32_t item, TTira& texto, int32_t capacity);

}  // namespace parlino
