// Sentences given one per line of UTF-8 text, as the developer tools and the
// throughput benchmark feed them to the engine entry, and the one line of
// plain output each of them gives back.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineEntry.h"

namespace parlino {

// One input line as the engine takes it: the cp1252 text without trailing
// blanks and without its closing mark (".", "?", "!" or ":"; 0 for none).
// A character cp1252 cannot hold is a mark in the text and is kept in
// `ajenos` (common/Cp1252.h), so it never reads as a "?".
struct OracionDeEntrada {
  std::string texto;
  char signo = 0;
  std::vector<std::string> ajenos;
};
OracionDeEntrada LeerOracionDeLinea(std::string_view lineaUtf8);

// A cp1252 text the engine gave back for `oracion` (its translation, source
// or a piece of either) as UTF-8, with the input's characters outside cp1252
// back in place of their marks.
std::string SalidaUtf8(std::string_view cp1252, const OracionDeEntrada& oracion);

// Everything the entry gives back for one sentence.
struct OracionTraducida {
  int32_t resultado = 0;
  uint16_t longitudFuente = 0;
  uint16_t longitudTraduccion = 0;
  uint8_t vacia = 0;
  TTira fuente;
  TTira traduccion;
  std::vector<std::string> noTraducidas;
  int32_t numeroDeAlineaciones = 0;
  std::vector<TAlineacionDePalabra> alineacion;

  std::string Traduccion() const { return traduccion.Data == nullptr ? "" : traduccion.Data; }
};

// Translates through the entry as the document workbench does, for a
// masculine, singular author addressed informally, with the default word
// options and sensitivity. `direccion`: 1 English source, 0 Spanish source;
// `modo`: 1 translation, 0 interpretation. `contexto` carries the previous
// sentence's context in and this one's out. `soloTextos`: the untranslated
// words and the alignment are left empty (for a caller that prints the
// translation alone).
void TraducirOracionDeEntrada(TArchivosDiccionario* diccionario, const OracionDeEntrada& oracion,
                              uint8_t direccion, uint8_t modo, TContextoOracion& contexto,
                              OracionTraducida& salida, bool soloTextos = false);

// The line the plain output prints for the translation (cp1252) of
// `oracion`: UTF-8, no blank before a comma, the closing mark and the
// characters outside cp1252 put back, and no line break or other control
// character inside, so that the line count always holds.
std::string LineaPlana(std::string_view traduccion, const OracionDeEntrada& oracion);

// Writes one plain line per line of `entrada`, whatever the translation
// gives: an empty line stays empty without reaching the engine, a sentence
// the engine gives up on keeps its line with the text the engine gave back.
// A line holding a NUL (which would cut the engine's zero-terminated text)
// keeps an empty line and is reported on `errores` by its number.
// `traducir` answers the cp1252 translation of a sentence. With a
// dictionary `contexto`, each line is cut into phrases as a document
// translation cuts it (LineaPlanaPorFrases, `idioma` 1 English, 0 Spanish);
// without one, the line is one sentence. Returns the number of lines refused.
using TraductorDeOraciones = std::function<std::string(const OracionDeEntrada&)>;
int TraducirLineasPlanas(std::istream& entrada, std::ostream& salida,
                         const TraductorDeOraciones& traducir, std::ostream& errores,
                         TArchivosDiccionario* contexto = nullptr, uint8_t idioma = 1);

// One input line cut into phrases by the workbench's phrase splitter, as a
// document translation cuts it: what comes before the first phrase, then
// each phrase (its text and closing sign, ready for the engine) with its
// separator (the signs, quotation marks and blanks up to the next phrase).
// Texts are cp1252; `ajenos` holds the line's characters outside cp1252.
struct FraseDeLinea {
  OracionDeEntrada oracion;
  std::string separador;
};
struct LineaEnFrases {
  std::string inicio;
  std::vector<FraseDeLinea> frases;
  std::vector<std::string> ajenos;
};
// `idioma`: 1 English, 0 Spanish. A line without a phrase (blank, or signs
// only) gives no phrase and keeps its text in `inicio`.
LineaEnFrases PartirLineaEnFrases(TArchivosDiccionario* contexto, uint8_t idioma,
                                  std::string_view lineaUtf8);

// The plain line of a line of one or more sentences: each phrase translated
// by `traducir`, the translations joined with the line's own separators;
// UTF-8, one line, with no blank before a comma.
std::string LineaPlanaPorFrases(TArchivosDiccionario* contexto, uint8_t idioma,
                                std::string_view lineaUtf8, const TraductorDeOraciones& traducir);

// The message for input line `numero` when it holds a NUL, or "" when it
// holds none.
std::string LineaConNulo(std::string_view linea, long numero);

}  // namespace parlino
