/*
 * Converts cp1252 program texts to Qt strings and back by way of UTF-8, and switches Qt's own
 * Spanish translation on or off. The installed translator is kept in a static pointer, so a later
 * call first removes and frees it.
 */
#include "forms/UiText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "common/Cp1252.h"
#include "common/Textos.h"

namespace parlino {

QString InterfaceQText(std::string_view text) { return FromCp1252(InterfaceText(text)); }

QString FromCp1252(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

void InstallQtTranslations(bool english) {
  static QTranslator* installed = nullptr;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (english || QCoreApplication::instance() == nullptr) return;
  auto translator = std::make_unique<QTranslator>();
  // Ownership passes to the static pointer only when both loading and installing succeed;
  // otherwise the translator is freed on return.
  if (translator->load(QLocale(QLocale::Spanish), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator.get()))
    installed = translator.release();
}

}  // namespace parlino
