// Senses from dictionary entries: each translation of an English entry
// becomes a sense of the word, with the extra senses that
// particular words and classes call for (fractions, -mente adverbs, "the
// best", "but", number pronouns ...), and senses derived from others with
// another category.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"

namespace parlino {

// The senses the dictionary gives one word, so that every sense index stays
// below the marker bytes.
inline constexpr int32_t kMaxAcepcionesPorPalabra = kAcepcionDeVentana;

// What the caller knows of the word; stored in part in the senses so that
// they can be rebuilt later with the same arguments.
struct TOpcionesDeAcepciones {
  uint8_t PorGrupoVerbal = 0;   // verb entries are skipped (unless ConRasgo7)
  uint8_t Patron = 0;           // case pattern of the sentence: 0 mixed, 1 initials, 2 capitals
  uint8_t SustantivoSigue = 0;  // the next word is a capitalised dictionary noun
  uint8_t EntreComillas = 0;
  uint8_t ComoAdverbio = 0;  // every new sense becomes an adverb
  uint8_t ConRasgo7 = 0;
  uint8_t VerboComoAdjetivo = 0;
  uint8_t VerboComoSustantivo = 0;
  uint8_t CategoriaPedida = 255;  // part of speech wanted; 255 any
  uint8_t ApostrofoSigue = 0;     // the next token is an apostrophe token
  uint8_t PrimeraPalabra = 0;     // the first word of the sentence
  uint8_t Forzar = 0;             // skip the capitals and subcategory-13 tests
  uint8_t TipoMayusculas = 0;     // 0 none, 1 initial capital, 2 capitals
  const char* Texto = "";         // the word or expression as written
  int32_t PosicionIngles = -1;    // -1: the entries of the list
  int32_t PosicionTraduccion = -1;  // -1: each entry's first translation
  uint8_t HaciaMente = 0;         // adjectives become -mente adverbs
  uint8_t Prefijo = 0;
  uint8_t ModoExpresion = 0;  // the text is a multi-word expression
  // 1, 2 and above 4 comparative, 3 privative (-less), 4 as it stands;
  // 21 and above plural superlatives.
  int32_t Formacion = 0;
  uint8_t SoloPlural = 0;  // the plural reading of the word
  int32_t PalabrasPrevias = 0;
};

// Appends to `lista` the senses of `entradas` under the options, one for each
// translation of each entry in the dictionary's order, as long as the word
// holds fewer than kMaxAcepcionesPorPalabra senses; true when a sense was
// added. An entry without a translation gives no sense and hides no other.
// `usoNombrePropio` is set when a proper-name translation served a noun.
bool AgregarAcepcionesEspeciales(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TDLLList* entradas, TColeccion* lista,
                                 const TOpcionesDeAcepciones& opciones, uint8_t& usoNombrePropio);

// A new sense copied from `acepcion` with the category of `letra` and the
// three values (255 keeps the copied one); the caller appends (and owns) it.
TAcepcion* CrearAcepcionDerivada(TRegGlobalIng* estado, const TAcepcion* acepcion, char letra,
                                 int32_t subcategoria, int32_t generoTraduccion,
                                 int32_t tipoPlural);

// Copies into the fresh `destino` the fields a derived sense keeps of
// `origen`; every other field keeps its default.
void CopiarAcepcion(TRegAcepcion& destino, const TRegAcepcion& origen);

// The first translation's word record of the entry at `posicion` of one
// language (`ingles` 1 English, 0 Spanish); false, with the record cleared,
// when there is none.
bool SacarPrimeraTraduccion(TArchivosDiccionario* contexto, uint8_t ingles, int32_t posicion,
                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                            uint8_t soloPrimera, uint8_t agregadasPrimero);

// Copies into `registro` the first translation of the English entry at
// `posicion` (of that part of speech), as the library lists them; false when
// it has none or the library cannot say.
bool SacarPrimeraTraduccionDeEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion,
                                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                                            uint8_t soloPrimera, uint8_t agregadasPrimero);

// Every translation of the entry at `posicion` of one language (`ingles` 1
// English, 0 Spanish), as the library lists them: the first one first; empty
// when there is none or the library cannot say.
std::vector<TRegistroPalabra> SacarTodasLasTraducciones(TArchivosDiccionario* contexto,
                                                        uint8_t ingles, int32_t posicion,
                                                        uint8_t parteDeLaOracion,
                                                        uint8_t agregadasPrimero);

// Shared by the sense builders.
// The translations senses are built from: every translation of the entry, or
// only the Spanish record at `posicionTraduccion` when that is not -1.
std::vector<TRegistroPalabra> LeerTraduccionesDeEntrada(TArchivosDiccionario* contexto,
                                                        const TRegistroPalabra& entrada,
                                                        int32_t posicionTraduccion,
                                                        uint8_t agregadasPrimero);
// The eight flag bits as the sense keeps them (element k holds bit k - 1).
void CopiarIndicadores(std::array<uint8_t, 9>& destino, uint8_t bits);
// The sense list of the word before the one being built (the last list of
// LecturasPorPalabra), or null at the start of the sentence.
TColeccion* ListaAnterior(const TRegGlobalIng* estado);
// "dear", "dearest", "hi", "hello", or at most 4 characters ending in ".".
bool EsSaludoOAbreviatura(const char* texto);
// Appends a new sense holding `registro`.
void AgregarAcepcion(TColeccion* lista, const TRegAcepcion& registro);

}  // namespace parlino
