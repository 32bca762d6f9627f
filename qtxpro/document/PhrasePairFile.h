// The phrase-pair file kept beside a document (its full name + ".qtx"): the
// document's options and the phrase tables of both panes, so that a reopened
// document keeps its phrase pairing without splitting it again.
//
// Because the panes' texts live in other files, the file also records where
// every "." stood in each text when it was saved; a table is trusted on
// reading only when the current text has its periods at the same places.
//
// Layout, little-endian, no header: the 7 option bytes; then, only when both
// panes had a table, for each table its count (16 bits), its total length
// (32 bits) and count starts and count ends (32 bits each); then for each
// text its number of periods (32 bits) and their positions (32 bits each).
//
// A .qtx file travels with its document, so nothing in it is trusted: a
// short, over-long or inconsistent file gives no tables (they are rebuilt
// from the text), and incomplete options give the default options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/DocumentProperties.h"
#include "qtxpro/document/PhraseTable.h"

namespace parlino {

// A document's options, stored as 7 bytes in this order.
struct TOpcionesDeDocumento {
  uint8_t Reservado = 0;
  uint8_t EnglishText = 1;  // 1: the source pane holds English
  TGenero AuthorGender = TGenero::Masculine;
  TNumero AuthorNumber = TNumero::Singular;
  TEstilo Style = TEstilo::esNormal;
  TDireccion Mode = TDireccion::Formal;
  TTopico Topic = TTopico::toNone;

  friend bool operator==(const TOpcionesDeDocumento&, const TOpcionesDeDocumento&) = default;
};
inline constexpr std::size_t kBytesDeOpcionesDeDocumento = 7;

// The positions of the periods of one text, at most 150000 of them.
struct TIndiceDePuntos {
  int32_t Cantidad = 0;
  std::vector<int32_t> Posiciones;
};
inline constexpr int32_t kMaximoDePuntos = 150000;

void ConstruirIndiceDePuntos(std::string_view texto, TIndiceDePuntos& indice);
bool IndicesDePuntosIguales(const TIndiceDePuntos& guardado, const TIndiceDePuntos& actual);
void LiberarIndiceDePuntos(TIndiceDePuntos& indice);

// The file's bytes for these options, tables and texts (both tables or
// neither are written).
std::string BytesDeArchivoDeFrases(const TOpcionesDeDocumento& opciones, const TTablaDeFrases* origen,
                                   const TTablaDeFrases* traduccion, std::string_view textoOrigen,
                                   std::string_view textoTraduccion);

// Reads the file's bytes: the options, and each table, or null when the file
// holds none, is damaged, or that table fails the period check.
void LeerBytesDeArchivoDeFrases(std::string_view bytes, TOpcionesDeDocumento& opciones,
                                PTablaDeFrases& origen, PTablaDeFrases& traduccion,
                                std::string_view textoOrigen, std::string_view textoTraduccion);

// Writes the file through a temporary file and a rename; false, with the
// system's reason in `causa` when given, when it could not be written (an
// earlier file then stays as it was).
bool GuardarArchivoDeFrases(const TOpcionesDeDocumento& opciones, const TTablaDeFrases* origen,
                            const TTablaDeFrases* traduccion, std::string_view textoOrigen,
                            std::string_view textoTraduccion, const std::string& nombre,
                            std::string* causa = nullptr);

// Reads the file; a missing or unreadable file, one that is no regular file
// (a pipe is never waited on) or one longer than the writer makes gives the
// default options and no tables.
void CargarArchivoDeFrases(TOpcionesDeDocumento& opciones, PTablaDeFrases& origen,
                           PTablaDeFrases& traduccion, std::string_view textoOrigen,
                           std::string_view textoTraduccion, const std::string& nombre);

}  // namespace parlino
