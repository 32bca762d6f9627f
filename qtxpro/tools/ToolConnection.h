// The main window's way into a tool window connected to a word of its
// document: the tools' conversation is opened, the word handed in and
// searched through the macro, the window shown modally, and the word the
// user chose handed back.
#pragma once

#include <string>

#include "qtxpro/tools/FormDictionary.h"

class QWidget;

namespace parlino {

enum class TConnectedToolKind { Dictionary, Thesaurus, Conjugator };

// Opens the tool modally on `word` (cp1252; at most 50 characters, "" for
// none) and answers DDEOut as the window left it: the replacement, or ""
// when the user chose nothing. `position` places the dictionary.
std::string RunConnectedTool(QWidget* owner, TConnectedToolKind kind, const std::string& word,
                             TDictionaryWindowPosition position);

}  // namespace parlino
