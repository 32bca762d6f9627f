#include "qtxpro/ui/DocumentFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/FlujoDeDatos.h"
#include "common/ReplaceFile.h"
#include "platform/RichText.h"
#include "qtxpro/ui/PaneText.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// "utf-8", "utf-8-bom", "utf-16le", "utf-16be" or "cp1252"
constexpr const char* kEncodingProperty = "parlinoPlainEncoding";
constexpr const char* kLineEndProperty = "parlinoPlainLineEnd";
// The pane shows no empty last line for a file that ends with a line end.
constexpr const char* kFinalLineEndProperty = "parlinoPlainFinalLineEnd";
// The file's bytes as read, and the pane's text right after reading them.
constexpr const char* kReadBytesProperty = "parlinoReadBytes";
constexpr const char* kReadTextProperty = "parlinoReadText";

qsizetype ExtensionDot(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf('/');
  const qsizetype dot = fileName.lastIndexOf('.');
  return dot > slash ? dot : -1;
}

bool RepresentableInCp1252(const QString& text) { return FromCp1252(ToCp1252(text)) == text; }

// Elements that never hold others, or whose end tag the reader supplies when
// the next one of their kind begins: neither deepens the tree.
bool OpensNoLevel(QByteArrayView name) {
  static const char* const kNames[] = {
      "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
      "track", "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option", "thead", "tbody", "tfoot",
      "colgroup", "caption", "html", "head", "body"};
  for (const char* n : kNames) {
    if (name.compare(QByteArrayView(n), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// How deep the elements of an HTML text nest, counted in one pass over its
// tags (comments, declarations and self-closed tags aside).
int HtmlNestingDepth(QByteArrayView html) {
  int depth = 0;
  int deepest = 0;
  qsizetype i = 0;
  const auto skipPast = [&](QByteArrayView end) {
    const qsizetype at = html.indexOf(end, i);
    i = at < 0 ? html.size() : at + end.size();
  };
  while ((i = html.indexOf('<', i)) >= 0) {
    ++i;
    if (html.sliced(i).startsWith("!--")) {
      skipPast("-->");
      continue;
    }
    const bool closing = i < html.size() && html[i] == '/';
    if (closing) ++i;
    const qsizetype start = i;
    while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) != 0)) ++i;
    const QByteArrayView name = html.sliced(start, i - start);
    skipPast(">");
    if (name.isEmpty() || OpensNoLevel(name)) continue;
    if (closing) {
      depth = std::max(depth - 1, 0);
    } else if (html[i - 2] != '/') {
      deepest = std::max(deepest, ++depth);
    }
  }
  return deepest;
}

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

QByteArray FileHead(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(8192);
}

QString DocumentFormatOf(const QString& fileName, const QByteArray& head) {
  QByteArray start = head;
  if (start.startsWith("\xEF\xBB\xBF")) start.remove(0, 3);
  start = start.trimmed();
  if (start.startsWith("{\\rtf")) return kRichTextFormat;
  const QByteArray lower = start.left(1024).toLower();
  if (lower.startsWith("<!doctype html") || lower.contains("<html")) return kHtmlFormat;
  const QString ext = FileExtension(fileName).toUpper();
  if (ext == ".HTM" || ext == ".HTML") return kHtmlFormat;
  return kPlainTextFormat;
}

QString SaveAsFormat(const QString& offered, const QString& chosen, const QString& fileName) {
  if (chosen != offered) return chosen;
  const QString ext = FileExtension(fileName).toUpper();
  if (ext == ".RTF") return kRichTextFormat;
  if (ext == ".TXT") return kPlainTextFormat;
  if (ext == ".HTM" || ext == ".HTML") return kHtmlFormat;
  return offered;
}

bool LooksBinary(const QByteArray& head) {
  if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) return false;
  qsizetype controls = 0;
  for (const char c : head) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) return true;
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A && b != 0x1B) ++controls;
  }
  return controls * 10 > head.size();
}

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
                  QString& error, const TProgresoDeCarga& progress) {
  std::vector<std::uint8_t> content;
  std::string cause;
  // A pipe or a device is refused before anything waits on it.
  if (!LeerArchivoCompleto(QFile::encodeName(path).toStdString(), kMaxDocumentBytes, content, &cause)) {
    error = QString::fromStdString(cause);
    return false;
  }
  const QByteArray bytes(reinterpret_cast<const char*>(content.data()), static_cast<qsizetype>(content.size()));
  content = {};
  if (html) {
    // The reader's work grows faster than the depth of the tree, so a
    // document nested past any real page's depth is refused.
    if (HtmlNestingDepth(bytes) > kMaxHtmlNesting) {
      error = QString("'%1': its HTML elements nest deeper than %2 levels").arg(path).arg(kMaxHtmlNesting);
      return false;
    }
    pane.setHtml(QString::fromUtf8(bytes));
    return true;
  }
  // The encoding is taken from a byte-order mark (UTF-8 or UTF-16), else
  // UTF-8 when the bytes are valid UTF-8, else cp1252; a save writes it back.
  QByteArray encoding = "utf-8";
  QByteArray body = bytes;
  QByteArray loaded = bytes;  // what the pane reads: UTF-8, cp1252 or RTF
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    encoding = "utf-8-bom";
    body.remove(0, 3);
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool little = bytes.startsWith("\xFF\xFE");
    encoding = little ? "utf-16le" : "utf-16be";
    QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    body = QString(utf16.decode(bytes.sliced(2))).toUtf8();
    loaded = body;
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(body);  // decoding happens on conversion
    if (utf8.hasError()) encoding = "cp1252";
  }
  pane.setProperty(kEncodingProperty, encoding);
  const char* lineEnd = body.contains("\r\n") ? "\r\n" : (body.contains('\r') && !body.contains('\n')) ? "\r" : "\n";
  pane.setProperty(kLineEndProperty, lineEnd);
  pane.setProperty(kFinalLineEndProperty, body.endsWith('\n') || body.endsWith('\r'));
  platform::RichTextError rtfError;
  if (!CargarTextoDePanel(*pane.document(), std::string_view(loaded.constData(), static_cast<std::size_t>(loaded.size())),
                          !plainText, rtfError, progress)) {
    error = QString("'%1': %2 (byte %3)")
                .arg(path, QString::fromStdString(rtfError.message))
                .arg(rtfError.offset);
    return false;
  }
  // The pane cannot hold every character a text file may (a no-break space
  // is given out as a blank, a paragraph separator becomes a line end): as
  // long as the text is what was read, the file's own bytes are saved.
  pane.setProperty(kReadBytesProperty, bytes);
  pane.setProperty(kReadTextProperty, pane.document()->toRawText());
  return true;
}

QByteArray PaneFileBytes(const QTextEdit& pane, bool plainText, bool html) {
  if (html) return pane.toHtml().toUtf8();
  if (!plainText) {
    const std::string rtf = platform::WriteRtf(TextoRicoDePanel(*pane.document()));
    return QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
  }
  const QString raw = pane.document()->toRawText();
  if (pane.property(kReadTextProperty).isValid() && pane.property(kReadTextProperty).toString() == raw) {
    return pane.property(kReadBytesProperty).toByteArray();
  }
  QString text = raw;
  text.replace(QChar::ParagraphSeparator, '\n');
  text.replace(QChar::LineSeparator, '\n');
  const QString lineEnd = pane.property(kLineEndProperty).isValid()
                              ? pane.property(kLineEndProperty).toString()
                              : QString("\n");
  // The pane shows no empty line for the file's last line end.
  if (pane.property(kFinalLineEndProperty).toBool()) text += '\n';
  text.replace('\n', lineEnd);
  const QByteArray encoding = pane.property(kEncodingProperty).toByteArray();
  if (encoding == "utf-16le" || encoding == "utf-16be") {
    QStringEncoder utf16(encoding == "utf-16le" ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                         QStringEncoder::Flag::WriteBom);
    return utf16.encode(text);
  }
  if (encoding == "utf-8-bom") return "\xEF\xBB\xBF" + text.toUtf8();
  // A cp1252 file keeps its encoding unless a character it cannot hold was
  // typed in: then UTF-8, so that nothing is lost.
  if (encoding == "cp1252" && RepresentableInCp1252(text)) {
    const std::string bytes = ToCp1252(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  return text.toUtf8();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error) {
  // The system's own reason: a full disk is named as one.
  const int failure = ReplaceFileContent(QFile::encodeName(path).toStdString(),
                                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (failure != 0) {
    error = QString("'%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(failure)));
    return false;
  }
  return true;
}

}  // namespace parlino
