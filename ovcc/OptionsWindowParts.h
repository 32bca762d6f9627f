// What the options window's sources share beside the window's class.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "common/OptionSections.h"

namespace parlino::center {

// A bilingual caption ("English//Spanish", UTF-8) before the window is
// relabelled to one language.
inline QString Caption(const char* text) { return QString::fromUtf8(text); }

// The translator's default font and its colour as stored, and a chosen one
// into the record.
QFont StoredFont(const TQTXGeneralOptions& options);
QColor StoredFontColour(const TQTXGeneralOptions& options);
void StoreFont(const QFont& font, const QColor& colour, TQTXGeneralOptions& options);

// The sample the voice preview speaks.
inline constexpr const char* kVoiceSample = "Orvane Software";

}  // namespace parlino::center
