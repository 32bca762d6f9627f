#include "qtxpro/ui/DocumentFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextDocument>

#include "platform/RichText.h"
#include "qtxpro/ui/PaneText.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr const char* kEncodingProperty = "parlinoPlainEncoding";  // "utf-8" or "cp1252"
constexpr const char* kLineEndProperty = "parlinoPlainLineEnd";
// The pane shows no empty last line for a file that ends with a line end.
constexpr const char* kFinalLineEndProperty = "parlinoPlainFinalLineEnd";

qsizetype ExtensionDot(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf('/');
  const qsizetype dot = fileName.lastIndexOf('.');
  return dot > slash ? dot : -1;
}

bool RepresentableInCp1252(const QString& text) { return FromCp1252(ToCp1252(text)) == text; }

}  // namespace

QString ReplaceExtension(const QString& fileName, const QString& extension) {
  const qsizetype dot = ExtensionDot(fileName);
  return (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

QString FileExtension(const QString& fileName) {
  const qsizetype dot = ExtensionDot(fileName);
  return dot < 0 ? QString() : fileName.mid(dot);
}

QString SourceBackupName(const QString& fileName) { return ReplaceExtension(fileName, ".Bak"); }
QString TranslationBackupName(const QString& fileName) { return ReplaceExtension(fileName, ".Trb"); }

bool IsOwnFormat(const QString& formatName, const QString& fileName) {
  const QString ext = FileExtension(fileName).toUpper();
  return formatName.contains("Rich Text") || formatName.contains("Plain Text") || ext == ".RTF" ||
         ext == ".TXT";
}

bool PlainTextMode(const QString& formatName, const QString& fileName) {
  if (formatName.contains("Plain Text")) return true;
  return !fileName.isEmpty() && FileExtension(fileName).toUpper() == ".TXT";
}

bool IsHtmlFormat(const QString& formatName, const QString& fileName) {
  if (formatName.contains("HTML")) return true;
  if (!formatName.isEmpty()) return false;
  const QString ext = FileExtension(fileName).toUpper();
  return ext == ".HTM" || ext == ".HTML";
}

bool IsConverterFormat(const QString& formatName, const QString& fileName) {
  return !formatName.isEmpty() && !IsOwnFormat(formatName, fileName) &&
         !IsHtmlFormat(formatName, fileName);
}

QStringList QtFileFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Qt reads the patterns from the last parentheses of the description.
    QString description = parts[i];
    if (const qsizetype open = description.lastIndexOf('('); open >= 0 && description.endsWith(')')) {
      description = description.left(open).trimmed();
    }
    filters << description + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters;
}

bool LoadConvertedText(QTextEdit& pane, const std::string& rtf, bool& dropped, QString& error) {
  platform::RichDocument rich;
  platform::RichTextError rtfError;
  const bool read = platform::ReadRtf(rtf, rich, rtfError, dropped);
  PonerTextoRico(*pane.document(), rich);
  if (!read) {
    error = QString("%1 (byte %2)").arg(QString::fromStdString(rtfError.message)).arg(rtfError.offset);
  }
  return read;
}

bool ReadPaneFile(QTextEdit& pane, const QString& path, bool plainText, bool html,
                  QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QString("'%1': %2").arg(path, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (html) {
    pane.setHtml(QString::fromUtf8(bytes));
    return true;
  }
  QByteArray body = bytes;
  if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8.decode(body);  // decoding happens on conversion
  pane.setProperty(kEncodingProperty, utf8.hasError() ? "cp1252" : "utf-8");
  const char* lineEnd = body.contains("\r\n") ? "\r\n" : (body.contains('\r') && !body.contains('\n')) ? "\r" : "\n";
  pane.setProperty(kLineEndProperty, lineEnd);
  pane.setProperty(kFinalLineEndProperty, body.endsWith('\n') || body.endsWith('\r'));
  platform::RichTextError rtfError;
  if (!CargarTextoDePanel(*pane.document(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                          !plainText, rtfError)) {
    error = QString("'%1': %2 (byte %3)")
                .arg(path, QString::fromStdString(rtfError.message))
                .arg(rtfError.offset);
    return false;
  }
  return true;
}

QByteArray PaneFileBytes(const QTextEdit& pane, bool plainText, bool html) {
  if (html) return pane.toHtml().toUtf8();
  if (!plainText) {
    const std::string rtf = platform::WriteRtf(TextoRicoDePanel(*pane.document()));
    return QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
  }
  QString text = pane.document()->toPlainText();
  text.replace(QChar(0x2028), '\n');
  const QString lineEnd = pane.property(kLineEndProperty).isValid()
                              ? pane.property(kLineEndProperty).toString()
                              : QString("\n");
  if (pane.property(kFinalLineEndProperty).toBool() && !text.isEmpty() && !text.endsWith('\n')) text += '\n';
  text.replace('\n', lineEnd);
  // A cp1252 file keeps its encoding unless a character it cannot hold was
  // typed in: then UTF-8, so that nothing is lost.
  if (pane.property(kEncodingProperty).toString() == "cp1252" && RepresentableInCp1252(text)) {
    const std::string bytes = ToCp1252(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  return text.toUtf8();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QString("'%1': %2").arg(path, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}

}  // namespace parlino
