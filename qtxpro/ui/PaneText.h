// The text of a document pane as the phrase tables read it, and the mapping
// between its positions and the pane's QTextDocument positions.
//
// The phrase tables count 1-based characters with every paragraph break
// written as CR LF (two characters). A QTextDocument counts UTF-16 units from
// 0 with one position per paragraph break. In the table text:
// - a paragraph break is CR LF; a line break inside a paragraph is VT (11);
// - a character cp1252 holds is its cp1252 byte;
// - any other character (an emoji, a CJK character) is the one byte 0x7F:
//   one character, a word separator that is neither a letter nor a sentence
//   sign, so it neither joins words nor ends a sentence.
#pragma once

#include <string>
#include <string_view>

#include "platform/RichText.h"

class QTextDocument;

namespace parlino {

inline constexpr char kCaracterAjeno = '\x7F';

std::string TextoDePanel(const QTextDocument& document);

// The QTextDocument position of a 1-based table position. A position on the
// CR or the LF of a paragraph break gives the end of that paragraph; one
// past the text gives the end of the document.
int PosicionEnDocumento(const QTextDocument& document, int posicion);

// The 1-based table position of a QTextDocument position (the end of the
// document gives the length of the table text + 1).
int PosicionEnPanel(const QTextDocument& document, int posicionEnDocumento);

// A pane's rich text and the document model of the RTF reader and writer.
void PonerTextoRico(QTextDocument& document, const platform::RichDocument& rico);
platform::RichDocument TextoRicoDePanel(const QTextDocument& document);

// Fills a pane from a file's bytes. In rich mode a file that starts with
// "{\rtf" is read as rich text, anything else as plain text; in plain-text
// mode it is always plain text. Plain text is UTF-8 when it is valid UTF-8,
// else cp1252. False, with the reason and its byte offset in `error`, for a
// corrupt rich-text file (the pane then shows what was read before the fault).
bool CargarTextoDePanel(QTextDocument& document, std::string_view bytes, bool modoRico,
                        platform::RichTextError& error);

}  // namespace parlino
