#include "forms/UiText.h"

#include "common/Cp1252.h"
#include "common/Textos.h"

namespace parlino {

QString InterfaceQText(std::string_view text) { return FromCp1252(InterfaceText(text)); }

QString FromCp1252(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace parlino
