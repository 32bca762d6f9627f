// The phrase table of one editor pane and the splitter that builds it.
//
// A phrase is the unit of translation. The table gives each phrase by the
// positions of its first and last character; what lies between the end of
// one phrase and the start of the next is that phrase's separator, whose
// first character (the closing sign) goes to the engine with the phrase.
//
// Positions are 1-based and count the characters of the pane's text with
// every paragraph break written as CR LF. The text is cp1252, one byte per
// character; a character that cp1252 cannot hold stands as one byte of its
// own (the editor maps it), so it still counts as one character.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Room in each array of a table; it never grows.
inline constexpr int32_t kCapacidadDeTablaDeFrases = 150001;
// The splitter's own limit on phrases.
inline constexpr int32_t kMaximoDeFrasesDelDivisor = 150000;
// What the 16-bit count (and the phrase-pair file's) can hold: the splitter
// stops here, and the table then covers the text only up to the end of its
// last phrase and separator (`LongitudTotal`).
inline constexpr int32_t kMaximoDeFrases = 65535;

struct TTablaDeFrases {
  std::unique_ptr<int32_t[]> Inicios;  // first character of each phrase
  std::unique_ptr<int32_t[]> Finales;  // last character of each phrase (inclusive)
  int32_t LongitudTotal = 0;           // length of the text the table covers
  uint16_t Cantidad = 0;               // number of phrases
};

// A pane's table; null while it is still to be built.
using PTablaDeFrases = std::unique_ptr<TTablaDeFrases>;

PTablaDeFrases CrearTablaDeFrases();
void LiberarTablaDeFrases(PTablaDeFrases& tabla);

int32_t CantidadDeFrases(const TTablaDeFrases* tabla);
void PonerCantidadDeFrases(TTablaDeFrases* tabla, uint16_t cantidad);
void PonerLongitudTotal(TTablaDeFrases* tabla, int32_t longitud);

// Whether the text's lines break inside sentences (hard-wrapped text).
bool TextoConLineasPartidas(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto);

// Appends the phrases of the text; false (and nothing added) when the table
// has no arrays. The context serves the sentence-end test; `idioma` is 1 for
// English, 0 for Spanish; `enterTerminaFrase`: every line end closes a
// phrase; `textoPartido`: the text is hard-wrapped (TextoConLineasPartidas).
bool DividirEnFrases(TArchivosDiccionario* contexto, TTablaDeFrases& tabla, std::string_view texto,
                     bool enterTerminaFrase, bool textoPartido, uint8_t idioma);

// Whether text lies beyond a full table: the phrases past the limit.
bool TablaDeFrasesCortada(const TTablaDeFrases* tabla, std::string_view texto);

// The phrase that holds the position (a position in a separator belongs to
// the next phrase). Not found before the first phrase: indice 0, inicio and
// fin untouched.
bool BuscarFraseEnPosicion(const TTablaDeFrases* tabla, int32_t posicion, int32_t& inicio,
                           int32_t& fin, int32_t& indice);
bool LimitesDeFrase(const TTablaDeFrases* tabla, int32_t indice, int32_t& inicio, int32_t& fin);
int32_t LongitudDeSeparadorDeFrase(const TTablaDeFrases* tabla, int32_t indice);

// The phrase's text, and its closing sign (0 when its separator is empty).
// A phrase that ends in a sign followed by a closing quote comes out ending
// in the quote, with the sign as its closing sign.
bool TextoDeFrase(const TTablaDeFrases* tabla, int32_t indice, std::string_view texto,
                  TTira& frase, char& signoDeCierre);
bool TextoDeSeparador(const TTablaDeFrases* tabla, int32_t indice, std::string_view texto,
                      TTira& separador);
// A translation that ends in an abbreviation's period ("EE.UU.") before a
// separator that brings the sentence's period: one period serves both, as in
// the source ("in the U.S."), so the translation's own is the one to drop.
bool SobraPuntoFinal(std::string_view traduccion, std::string_view separador);

// Keeps the phrase limits in step with an edit of the pane's text: `quitados`
// characters at `posicion` replaced by `agregados`. The phrase the edit
// starts in (or, from a separator or a phrase's first character, the phrase
// it runs into) takes the new text in; a phrase the edit removes whole stays,
// empty, so that every later phrase keeps its number and its pair in the
// other pane; the later phrases move. Returns the number of the phrase that
// took the edit, or -1 when the edit lies in a separator or after the last
// phrase.
int32_t SeguirEdicionDeTabla(TTablaDeFrases* tabla, int32_t posicion, int32_t quitados, int32_t agregados);

// Keeps the table in step after the caller wrote a phrase and its separator
// into the pane at `posicion`, over `longitudAnterior` characters (0: at the
// end of the text).
void ActualizarTablaDeFrases(TTablaDeFrases* tabla, int32_t posicion, int32_t longitudAnterior,
                             std::string_view frase, std::string_view separador);

bool HayFinDeOracionEnTexto(TArchivosDiccionario* contexto, uint8_t idioma, const TTira& texto);

}  // namespace parlino
