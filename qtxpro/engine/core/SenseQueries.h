// The word and sense query layer: small routines that read or write one
// field of sense j of word i of the English sentence state, searches over a
// word's senses, tests on a sense's texts, the class of a determiner and the
// two queries of the output order. They decide nothing about the language;
// they all behave alike at the edges: outside the sentence or the word's
// senses a getter answers its neutral value and a setter changes nothing.
#pragma once

#include <array>
#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The covered-token list of a sense as bytes (255 ends it).
using TPalabrasCubiertas = std::array<uint8_t, 16>;

// Getters (out-of-range value in brackets).
bool TieneSubcategoriaBajaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);  // below 8 [false]
uint8_t ObtenerMarcaEspecialAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);      // [0]
uint8_t ObtenerCategoriaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);          // [255]
uint8_t ObtenerOpcionDeFlexion8Acepcion(TRegGlobalIng* estado, int32_t i, int32_t j);   // [0]
uint8_t HayLecturaLiteralPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);             // [0]
uint16_t ObtenerNumeroTraduccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);  // [65535]
uint8_t ObtenerComplementoAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);        // [255]
uint8_t ObtenerNumeroInglesAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);       // [255]
uint8_t ObtenerCodigoDeConstruccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);  // [255]
uint8_t ObtenerTipoPluralAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);            // [255]
// ClaseDeComplemento1 for selector 1, else ClaseDeComplemento2 [255].
uint8_t ObtenerClaseDeComplemento(TRegGlobalIng* estado, int32_t i, int32_t j, int32_t selector);
uint8_t ObtenerClaseDeComplemento3(TRegGlobalIng* estado, int32_t i, int32_t j);       // [0]
uint8_t ObtenerMarcaDeOrdenPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);          // [255]
int32_t ObtenerReferenciaDeOrdenPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);     // [-1]
uint8_t ObtenerModoDePersonaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j);     // [0]
uint8_t ObtenerOpcionDeFlexion9Acepcion(TRegGlobalIng* estado, int32_t i, int32_t j);  // [0]
// The low byte of each covered token; all 255 out of range.
void ObtenerPalabrasCubiertasAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j,
                                      TPalabrasCubiertas& cubiertas);

// Setters.
void PonerCodigoDeConstruccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerLecturaLiteralPrimeraAcepcion(TRegGlobalIng* estado, int32_t i,
                                        uint8_t valor);  // ValorLiteral
void PonerHayLecturaLiteralPrimeraAcepcion(TRegGlobalIng* estado, int32_t i, uint8_t valor);
void PonerSubcategoriaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerGeneroAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerPalabrasCubiertasAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j,
                                    const TPalabrasCubiertas& cubiertas);
void PonerModoDePersonaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerOpcionDeFlexion9Acepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
// Leaves a mark of 10 or 11 in place.
void PonerMarcaDeOrdenLibrePrimeraAcepcion(TRegGlobalIng* estado, int32_t i, uint8_t valor);
void PonerMarcaDeOrdenPrimeraAcepcion(TRegGlobalIng* estado, int32_t i, uint8_t valor);
void PonerReferenciaDeOrdenPrimeraAcepcion(TRegGlobalIng* estado, int32_t i, int32_t valor);
void PonerMarcaDeClausula3Acepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerValorAuxiliarPrimeraAcepcion(TRegGlobalIng* estado, int32_t i, int32_t valor);
void PonerNumeroTraduccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerNumeroAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerNumeroConcordanciaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerTiempoVerbalAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerClaseConcordanciaAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t valor);
void PonerTextoInglesAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, const char* texto);
void PonerTraduccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, const char* texto);

// Text tests on one sense (false out of range).
bool EsTraduccionAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, const char* texto);
bool EsFeatureOBeat(TRegGlobalIng* estado, int32_t i, int32_t j);
// TextoIngles is longer than `texto` and ends with it.
bool TerminaTextoInglesEn(TRegGlobalIng* estado, int32_t i, int32_t j, const char* texto);
bool TraduccionDeVariasPalabras(TRegGlobalIng* estado, int32_t i, int32_t j);
bool TerminaTraduccionEnPreposicion(TRegGlobalIng* estado, int32_t i, int32_t j);
bool EmpiezaTraduccionConPreposicion(TRegGlobalIng* estado, int32_t i, int32_t j);
// True for a dictionary sense or an English form of letters A-Z only; true
// out of range.
bool TextoInglesSoloLetras(TRegGlobalIng* estado, int32_t i, int32_t j);
// The sense has no translation entry and its English form is letters A-Z
// only, not empty: a word the dictionary does not know ("zlotys") [false].
bool EsAcepcionAlfabeticaSinTraduccion(TRegGlobalIng* estado, int32_t i, int32_t j);
// The last word of the text is a Spanish preposition / is "que".
bool TerminaEnPreposicion(const TTira& texto);
bool TerminaEnQue(const TTira& texto);

// Tests on the first sense of word i (false without senses).
bool ContienePuntoPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);
bool PareceSiglaPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);

// Searches over the senses of word i.
uint8_t BuscarAcepcionSimpleDeCategoria(TRegGlobalIng* estado, int32_t i, char letra);
int32_t ObtenerMayorExtensionDeCategoria(TRegGlobalIng* estado, int32_t i, char letra,
                                         int32_t& indice);
int32_t BuscarAcepcionMasLargaDePalabra(TRegGlobalIng* estado, int32_t i, int32_t& longitud);
void ObtenerPalabrasCubiertasDePalabra(TRegGlobalIng* estado, int32_t i,
                                       TPalabrasCubiertas& cubiertas);
uint8_t BuscarAdverbioCompuestoConPreposicion(TRegGlobalIng* estado, int32_t i);
bool CubrePalabraAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, int32_t p);
int32_t ObtenerPosicionSiguienteEnUnidades(TRegGlobalIng* estado, int32_t i, int32_t j);
void QuitarVerbosCompuestos(TRegGlobalIng* estado, int32_t i);
// The English form under which word i enters a multiword verb expression.
bool ObtenerFormaParaExpresion(TRegGlobalIng* estado, int32_t i, int32_t& j, TTira& texto,
                               uint8_t& atributo, int32_t& posicion, uint8_t buscarExtension,
                               uint8_t preferirToken, uint8_t soloPosteriores);

// Positions and letters.
bool SoloAdverbiosHastaVerbo(TRegGlobalIng* estado, int32_t a, int32_t c);
bool SinCategoriasHasta(TRegGlobalIng* estado, int32_t n);
int32_t ObtenerOrigenDeDestino(TRegGlobalIng* estado, int32_t k);
int32_t BuscarDestinoDeOrigen(TRegGlobalIng* estado, int32_t p);

// The class of a determiner ("the" 0, "a" 1, ... -1 for none); a class byte
// other than 255 is returned as it is.
int32_t ClaseDeDeterminante(const TTira& texto, uint8_t clase, uint8_t modo);

// The token text behind word i, or null.
const TTira* TextoDeToken(const TRegGlobalIng* estado, int32_t i);

// Copies the text of the source token behind the word into the buffer; false,
// with the buffer untouched, outside the sentence or for a word merged into
// another.
bool ObtenerTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, TTira& texto);

// True when the position is at most 120 and the word is still open: LetraLexica 'X', or
// AcepcionPreseleccionada 250 with that letter (0 any).
bool EsPalabraIndeterminada(TRegGlobalIng* estado, int32_t posicion, char letter0Any);
// Some sense of the word, whatever its context, is a noun, an adjective or an
// article: a noun phrase may start there.
bool TieneSentidoNominal(const TRegGlobalIng* estado, int32_t posicion);

// The word is read word by word: its first sense has the literal flag, or it
// is fixed on a letter and chosen sense with no multiword sense of that letter.
bool EsLecturaLiteral(TRegGlobalIng* estado, int32_t posicion);

}  // namespace parlino
