// Alternative meanings of one word of an English sentence, for the
// syntax-control window: the dictionary entries the word's English forms can
// stand for, grouped by part of speech; the Spanish translations of the entry
// the user picks; and the step that makes the picked translation the word's
// sense. Nothing here lies on the road of an automatic translation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

inline constexpr int kMaxAlternativas = 31;
inline constexpr int kCategoriasDeAlternativas = 11;
inline constexpr std::size_t kMaxTextoDeItem = 100;
// "Not an entry" in ItemAEntrada.
inline constexpr uint8_t kSinAlternativa = 255;

// Per alternative: the English position of the sense it came from (or of the
// entry itself for entries of another part of speech) and its category code;
// position -1 and category 255 mark a free slot.
struct TEntradaDeAlternativa {
  int32_t Posicion = -1;
  uint8_t Categoria = 255;
};

// The alternatives of the word selected in the window (one per sentence
// handle). Alternative k is the word record at index k of Registros and
// Entradas[k]; at most kMaxAlternativas are kept, further ones are refused.
struct TListaDeAlternativas {
  TDLLList* Registros = nullptr;
  std::array<TEntradaDeAlternativa, kMaxAlternativas> Entradas{};
  // For each display item of the last LlenarItemsDeAlternativas, the index
  // of its alternative.
  std::array<uint8_t, kMaxAlternativas> ItemAEntrada = SinItems();
  // Per category code 0..10: some alternative has it (the window shows a tab).
  std::array<uint8_t, kCategoriasDeAlternativas> HayCategoria{};

  static constexpr std::array<uint8_t, kMaxAlternativas> SinItems() {
    std::array<uint8_t, kMaxAlternativas> a{};
    a.fill(kSinAlternativa);
    return a;
  }
};

// Display items: texts of at most kMaxTextoDeItem characters.
struct TItemAlternativa {
  std::string Texto;
  uint8_t VariasPalabras = 0;  // the entry's headword has several words
  TRegistroPalabra Registro{};
};
struct TItemTraduccion {
  std::string Texto;
  int32_t Posicion = -1;  // dictionary position of the translation; -1 / -113 none
};

// The category under which a sense or an entry is listed: codes of 20 and
// more count 20 less, and the verb codes 10 to 12 count as 9.
uint8_t CategoriaDeAlternativa(uint8_t categoria);

// Where the messages of these routines go ("Error" or "error" as the
// caption): the window shows them; the engine itself shows nothing. An empty
// function drops them.
using TInformeDeAlternativas = std::function<void(const char* mensaje, const char* titulo)>;
void PonerInformeDeAlternativas(TInformeDeAlternativas informe);

// Items are value-initialised; the release routines free the item and clear
// the variable (nothing for null). A translation item that cannot be
// allocated reports "Falta memoria 6" and gives null.
TItemAlternativa* CrearItemAlternativa();
void LiberarItemAlternativa(TItemAlternativa*& item);
TItemTraduccion* CrearItemTraduccion();
void LiberarItemTraduccion(TItemTraduccion*& item);

// Item accessors; each does nothing (or answers its neutral value) for a
// null item. Texts are cut to kMaxTextoDeItem characters, and a read gives
// at most `capacidad` - 1 of them.
void PonerTextoItemAlternativa(TItemAlternativa* item, const char* texto);
void PonerMarcaItemAlternativa(TItemAlternativa* item, uint8_t marca);
void PonerRegistroItemAlternativa(TItemAlternativa* item, const TRegistroPalabra& registro);
void ObtenerTextoItemAlternativa(const TItemAlternativa* item, std::string& texto,
                                 int32_t capacidad);
void ObtenerMarcaItemAlternativa(const TItemAlternativa* item, uint8_t& marca);
void ObtenerRegistroItemAlternativa(const TItemAlternativa* item, TRegistroPalabra& registro);
void PonerTextoItemTraduccion(TItemTraduccion* item, const char* texto);
void PonerPosicionItemTraduccion(TItemTraduccion* item, int32_t posicion);
void ObtenerTextoItemTraduccion(const TItemTraduccion* item, std::string& texto,
                                int32_t capacidad);
int32_t ObtenerPosicionItemTraduccion(const TItemTraduccion* item);  // 0 for null

// Refills the list (the old records are released) with the alternatives of
// word `palabra` of the English sentence state: multiword senses first, an
// entry met for two senses once. The word's senses are left as they are.
void LlenarListaDeAlternativas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t palabra, TListaDeAlternativas* lista);

// Fills `items` (the old items there are released first) with the
// alternatives of one category and answers how many. With `mostrarSentido`
// an item shows the English headword (or its best synonym's), without it the
// entry's first translation. `opcionDeDiccionario`: the user's words first;
// `direccion` 1 English entries, 0 Spanish.
int32_t LlenarItemsDeAlternativas(TArchivosDiccionario* contexto, TListaDeAlternativas* lista,
                                  int32_t categoria, std::span<TItemAlternativa*> items,
                                  uint8_t mostrarSentido, uint8_t opcionDeDiccionario,
                                  uint8_t direccion);

// Fills `items` (old ones released) with the translations of the picked
// entry and answers how many; a proper-noun translation adds one item with
// the entry's own headword. A record that is no entry gives itself.
int32_t LlenarItemsDeTraduccion(TArchivosDiccionario* contexto, const TRegistroPalabra& registro,
                                std::span<TItemTraduccion*> items, uint8_t direccion,
                                uint8_t opcionDeDiccionario);

// Builds the senses of the picked entry `registro` with the picked
// translation (`texto`, at dictionary position `posicionTraduccion`), keeping
// what sense `acepcionAnterior` of the list carried, and appends them to
// `acepciones`. Answers the index of the new sense of the old sense's
// category, or -1 (the failure is reported).
int32_t InsertarAcepcionElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TColeccion* acepciones, uint8_t direccion,
                                uint8_t verboComoAdjetivo, const char* texto,
                                int32_t posicionTraduccion, const TRegistroPalabra& registro,
                                int32_t acepcionAnterior);

// What AplicarAlternativaElegida reports: the pick was found among the
// senses (else the caller does not re-translate), the word's span changed,
// and the analysis must be reset before re-translating.
struct TResultadoDeAlternativa {
  uint8_t Hallada = 0;
  uint8_t AlcanceCambiado = 0;
  uint8_t Reiniciar = 0;
};

// Makes the picked translation of alternative item `indiceDeItem` (record
// `registro`) the sense of word `palabra`. `silencioso` keeps back the two
// messages of a pick that is not among the senses.
TResultadoDeAlternativa AplicarAlternativaElegida(TArchivosDiccionario* contexto,
                                                  TRegGlobalIng* estado,
                                                  const TListaDeAlternativas& lista,
                                                  bool silencioso, int32_t posicionTraduccion,
                                                  const char* texto, int32_t indiceDeItem,
                                                  int32_t& palabra,
                                                  const TRegistroPalabra& registro);

}  // namespace parlino
