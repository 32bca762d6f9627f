// The text of a document pane as the phrase tables read it, and the mapping
// between its positions and the pane's QTextDocument positions.
//
// The phrase tables count 1-based characters with every paragraph break
// written as CR LF (two characters). A QTextDocument counts UTF-16 units from
// 0 with one position per paragraph break. In the table text:
// - a paragraph break is CR LF; a line break inside a paragraph is VT (11);
// - a character cp1252 holds is its cp1252 byte;
// - any other character (an emoji, a CJK character) is the one byte
//   kMarcaDeAjeno, as everywhere text meets the engine: a letter of an
//   unknown word, never a sentence sign; the character itself comes back
//   into the translation (TextoDeTablaParaPanel).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "common/Cp1252.h"
#include "platform/RichText.h"

class QTextDocument;

namespace parlino {

std::string TextoDePanel(const QTextDocument& document);

// The characters that the table text of a stretch of a pane
// (QTextCursor::selectedText) marks with kMarcaDeAjeno, in order, as UTF-8.
std::vector<std::string> CaracteresAjenos(QString tramo);

// Table text coming back from the engine (cp1252, CR LF, VT, marks) as pane
// text. `enviado` is the table text sent with the characters of its marks:
// each mark of `tabla` takes its character back from there, as the engine's
// other callers put them back (Cp1252ToUtf8ConAjenos).
QString TextoDeTablaParaPanel(std::string_view tabla, const TTextoConAjenos& enviado);

// The QTextDocument position of a 1-based table position. A position on the
// CR or the LF of a paragraph break gives the end of that paragraph; one
// past the text gives the end of the document.
int PosicionEnDocumento(const QTextDocument& document, int posicion);

// The 1-based table position of a QTextDocument position (the end of the
// document gives the length of the table text + 1).
int PosicionEnPanel(const QTextDocument& document, int posicionEnDocumento);

// Told, while a long text fills a pane, how many of its paragraphs are in
// (every few thousand, and once at the end) and how many there are.
using TProgresoDeCarga = std::function<void(std::size_t hechos, std::size_t total)>;

// A pane's rich text and the document model of the RTF reader and writer.
void PonerTextoRico(QTextDocument& document, const platform::RichDocument& rico,
                    const TProgresoDeCarga& progreso = {});
platform::RichDocument TextoRicoDePanel(const QTextDocument& document);

// Why a document of this structure does not open in a pane (more paragraphs
// than kMaxParrafosDeDocumento, or a paragraph of more runs of different
// formats than kMaxTramosPorParrafo); empty when it opens.
std::string EstructuraExcedida(const platform::RichDocument& rico);
std::string ParrafosExcedidos(std::size_t parrafos);
std::string EstructuraExcedida(const QTextDocument& document);

// Fills a pane from a file's bytes. In rich mode a file that starts with
// "{\rtf" is read as rich text, anything else as plain text; in plain-text
// mode it is always plain text. Plain text is UTF-8 when it is valid UTF-8,
// else cp1252. False, with the reason and its byte offset in `error`, for a
// corrupt rich-text file (the pane then shows what was read before the fault),
// and with the reason alone (at offset npos) for a document past
// EstructuraExcedida's limits (the pane is left as it was).
// `perdidas`, when given, tells what of a rich-text file the pane cannot hold.
bool CargarTextoDePanel(QTextDocument& document, std::string_view bytes, bool modoRico,
                        platform::RichTextError& error, const TProgresoDeCarga& progreso = {},
                        platform::RichTextLosses* perdidas = nullptr);

// Takes every NUL character out of a document: what an HTML "&#0;" leaves
// would be saved as a raw NUL byte.
void QuitarNulos(QTextDocument& document);

}  // namespace parlino
