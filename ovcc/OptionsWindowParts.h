// What the options window's sources share beside the window's class.
#pragma once

#include <QFont>
#include <QString>

#include "common/OptionSections.h"

namespace parlino::center {

// A bilingual caption ("English//Spanish", UTF-8) before the window is
// relabelled to one language.
inline QString Caption(const char* text) { return QString::fromUtf8(text); }

// The translator's default font as stored, and a chosen one into the record.
QFont StoredFont(const TQTXGeneralOptions& options);
void StoreFont(const QFont& font, TQTXGeneralOptions& options);

}  // namespace parlino::center
