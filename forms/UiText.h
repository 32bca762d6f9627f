// Bilingual texts of our own (cp1252 "English//Spanish") as Qt strings in
// the interface language: the one conversion between the program's texts and
// the widgets.
#pragma once

#include <QString>
#include <string_view>

namespace parlino {

// The interface-language half of `text` (cp1252), as a Qt string.
QString InterfaceQText(std::string_view text);
// A cp1252 text as a Qt string, and back (characters cp1252 lacks become "?").
QString FromCp1252(std::string_view text);
std::string ToCp1252(const QString& text);

// Qt's own dialogs and buttons (file choosers, message-box buttons) speak the
// interface language where Qt's translations are installed; without them,
// or with `english`, they stay in English.
void InstallQtTranslations(bool english);

}  // namespace parlino
