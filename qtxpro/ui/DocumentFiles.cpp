#include "qtxpro/ui/DocumentFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <optional>
#include <cstdint>
#include <cstring>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "common/FlujoDeDatos.h"
#include "common/LimitesDeArchivos.h"
#include "common/ReplaceFile.h"
#include "platform/RichText.h"
#include "qtxpro/ui/PaneText.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// A reader's fault names the byte it stopped at; a pane's limit has none.
QString RichTextErrorText(const platform::RichTextError& e) {
  const QString message = QString::fromStdString(e.message);
  return e.offset == std::string::npos ? message : QString("%1 (byte %2)").arg(message).arg(e.offset);
}

// "utf-8", "utf-8-bom", "utf-16le", "utf-16be" or "cp1252"
constexpr const char* kEncodingProperty = "parlinoPlainEncoding";
constexpr const char* kLineEndProperty = "parlinoPlainLineEnd";
// The pane shows no empty last line for a file that ends with a line end.
constexpr const char* kFinalLineEndProperty = "parlinoPlainFinalLineEnd";
// The file's bytes as read, and the pane's text right after reading them.
constexpr const char* kReadBytesProperty = "parlinoReadBytes";
constexpr const char* kReadTextProperty = "parlinoReadText";
// Where each line of a plain-text file starts and where its text ends (its
// line end runs to the next start), as byte offsets: the lines a save finds
// untouched are written back from the bytes read.
constexpr const char* kLineStartsProperty = "parlinoLineStarts";
constexpr const char* kLineTextEndsProperty = "parlinoLineTextEnds";
// What of the rich text read the pane could not hold (bits, below).
constexpr const char* kLossesProperty = "parlinoLeftOut";

int LossBits(const platform::RichTextLosses& l) {
  return (l.headersAndFooters ? 1 : 0) | (l.footnotes ? 2 : 0) | (l.pictures ? 4 : 0) |
         (l.objects ? 8 : 0) | (l.tables ? 16 : 0);
}

qsizetype ExtensionDot(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf('/');
  const qsizetype dot = fileName.lastIndexOf('.');
  return dot > slash ? dot : -1;
}

bool RepresentableInCp1252(const QString& text) { return FromCp1252(ToCp1252(text)) == text; }

// How deep Qt's HTML reader will nest the elements of a text, followed tag
// by tag as it reads them, up to a bound: the deepest level, or `bound` + 1
// as soon as that is passed. Where the reader's choice hangs on what a style
// says (whether an element is a block), it is counted the deeper way, so the
// count never falls short of the reader's.
class HtmlNesting {
 public:
  HtmlNesting(const QString& html, int bound) : t_(html), bound_(bound) {
    // A fragment marked as such is all the reader reads.
    const qsizetype start = t_.indexOf(QLatin1String("<!--StartFragment-->"));
    if (start >= 0) {
      const qsizetype end = t_.indexOf(QLatin1String("<!--EndFragment-->"));
      t_ = start < end ? t_.sliced(start, end - start) : t_.sliced(start);
    }
  }

  int Deepest() {
    while (pos_ < t_.size() && deepest_ <= bound_) {
      if (t_[pos_++] == u'<') Tag();
    }
    return deepest_;
  }

 private:
  bool At(QChar c, qsizetype ahead = 0) const { return pos_ + ahead < t_.size() && t_[pos_ + ahead] == c; }
  void EatSpace() {
    while (pos_ < t_.size() && t_[pos_].isSpace() && t_[pos_] != QChar::ParagraphSeparator) ++pos_;
  }
  // A tag or attribute word: quoted, or up to a blank, "<", ">", "=" or "/>".
  // A character reference in it is kept as written (see Tag).
  QString Word() {
    QString word;
    if (At(u'"') || At(u'\'')) {
      const QChar quote = t_[pos_++];
      const qsizetype end = t_.indexOf(quote, pos_);
      const qsizetype stop = end < 0 ? t_.size() : end;
      word = t_.sliced(pos_, stop - pos_);
      pos_ = end < 0 ? stop : end + 1;
      return word;
    }
    const qsizetype begin = pos_;
    while (pos_ < t_.size()) {
      const QChar c = t_[pos_];
      if (c == u'>' || (c == u'/' && At(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace()) break;
      ++pos_;
    }
    return t_.sliced(begin, pos_ - begin);
  }
  void SkipPast(QChar c) {
    while (pos_ < t_.size() && t_[pos_++] != c) {
    }
  }

  void Tag() {
    EatSpace();
    if (At(u'!')) {
      ++pos_;
      if (At(u'-') && At(u'-', 1)) {
        const qsizetype end = t_.indexOf(QLatin1String("-->"), pos_ + 2);
        pos_ = end < 0 ? t_.size() : end + 3;
      } else {
        SkipPast(u'>');
      }
      return;
    }
    const bool closing = At(u'/');
    if (closing) ++pos_;
    const QString name = closing ? Word().toLower().trimmed() : Word().toLower();
    // The reader would decode a character reference in an element's name;
    // no page writes one, so the text is taken as past the bound.
    if (name.contains(u'&')) {
      deepest_ = bound_ + 1;
      return;
    }
    if (closing) {
      SkipPast(u'>');
      Close(name);
      return;
    }
    if (pos_ < t_.size() && t_[pos_].isSpace()) Attributes();
    bool selfClosed = false;
    while (pos_ < t_.size() && t_[pos_] != u'>') {
      if (t_[pos_] == u'/') selfClosed = true;
      ++pos_;
    }
    ++pos_;
    Open(name, selfClosed);
  }

  void Attributes() {
    while (pos_ < t_.size()) {
      EatSpace();
      if (At(u'>') || At(u'/')) break;
      if (Word().isEmpty()) break;
      EatSpace();
      if (At(u'=')) {
        ++pos_;
        EatSpace();
        Word();
      }
    }
  }

  static bool Is(const QString& name, const char* what) { return name == QLatin1String(what); }
  static bool Empty(const QString& name) {
    return Is(name, "img") || Is(name, "hr") || Is(name, "br") || Is(name, "meta");
  }
  static bool IsBody(const QString& name) { return Is(name, "body") || Is(name, "qt"); }
  // Where the reader lets an element stand: some only inside others.
  static bool Allowed(const QString& name, const QString& parent) {
    if (Is(name, "dd") || Is(name, "dt")) return Is(parent, "dl");
    if (Is(name, "tr")) return Is(parent, "table") || Is(parent, "thead") || Is(parent, "tbody") || Is(parent, "tfoot");
    if (Is(name, "td") || Is(name, "th")) return Is(parent, "tr");
    if (Is(name, "thead") || Is(name, "tbody") || Is(name, "tfoot") || Is(name, "caption")) return Is(parent, "table");
    if (IsBody(name)) return !Is(parent, "head");
    return true;
  }
  bool Has(qsizetype depth, const char* name) const {
    for (qsizetype k = depth - 1; k >= 0; --k) {
      if (Is(open_[k], name)) return true;
    }
    return false;
  }
  void Push(const QString& name) {
    open_.push_back(name);
    deepest_ = std::max(deepest_, static_cast<int>(open_.size()));
  }

  void Open(const QString& name, bool selfClosed) {
    // A nameless element holds nothing: the next one is its sibling.
    if (name.isEmpty()) return;
    qsizetype parent = open_.size();  // the element's parent is open_[parent - 1]
    // A cell or a row outside a table gets the table (and row) it lacks.
    if (Is(name, "td") || Is(name, "th")) {
      if (!Has(parent, "tr")) {
        open_.resize(parent);
        Push(QStringLiteral("table"));
        Push(QStringLiteral("tr"));
        parent = open_.size();
      }
    } else if (Is(name, "tr") && !Has(parent, "table")) {
      open_.resize(parent);
      Push(QStringLiteral("table"));
      parent = open_.size();
    }
    // A paragraph or list item does not open inside one of its kind. (The
    // reader also closes the inline elements a paragraph left open before a
    // new one, unless a style made one a block: here they stay open.)
    if ((Is(name, "p") || Is(name, "li")) && parent > 0 && open_[parent - 1] == name) --parent;
    while (parent > 0 && !Allowed(name, open_[parent - 1])) --parent;
    open_.resize(parent);
    if (Empty(name) || selfClosed) {
      // Leaves no element open, but stands one level down for a moment.
      deepest_ = std::max(deepest_, static_cast<int>(parent) + 1);
      return;
    }
    Push(name);
  }

  void Close(const QString& name) {
    if (name.isEmpty()) return;
    for (qsizetype k = open_.size(); k > 0; --k) {
      if (open_[k - 1] == name) {
        open_.resize(k - 1);
        return;
      }
    }
  }

  QString t_;
  int bound_;
  qsizetype pos_ = 0;
  int deepest_ = 0;
  std::vector<QString> open_;
};

bool IsUtf16(const QByteArray& encoding) { return encoding.startsWith("utf-16"); }
bool IsLittleEndian(const QByteArray& encoding) { return encoding.startsWith("utf-16le"); }

// UTF-16 without a byte-order mark, told by the zero high bytes of the
// Latin letters, digits and signs that fill any text: most pairs of the
// first bytes have one on the same side, almost none on the other. Empty
// when the bytes do not look so.
QByteArray Utf16WithoutMark(const QByteArray& bytes) {
  const qsizetype pairs = std::min<qsizetype>(bytes.size(), 8192) / 2;
  if (pairs < 2) return {};
  qsizetype zeroFirst = 0, zeroSecond = 0;
  for (qsizetype i = 0; i < pairs; ++i) {
    zeroFirst += bytes[2 * i] == 0 ? 1 : 0;
    zeroSecond += bytes[2 * i + 1] == 0 ? 1 : 0;
  }
  if (zeroSecond * 10 >= pairs * 4 && zeroFirst * 20 < pairs) return "utf-16le-nomark";
  if (zeroFirst * 10 >= pairs * 4 && zeroSecond * 20 < pairs) return "utf-16be-nomark";
  return {};
}

QString DecodePlain(const QByteArray& bytes, const QByteArray& encoding) {
  if (IsUtf16(encoding)) {
    QStringDecoder decoder(IsLittleEndian(encoding) ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return decoder.decode(bytes);
  }
  if (encoding == "cp1252") return FromCp1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return QString::fromUtf8(bytes);
}

// Text in the file's encoding, without a byte-order mark; empty when a
// cp1252 file cannot hold it.
std::optional<QByteArray> EncodePlain(const QString& text, const QByteArray& encoding) {
  if (IsUtf16(encoding)) {
    QStringEncoder encoder(IsLittleEndian(encoding) ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return QByteArray(encoder.encode(text));
  }
  if (encoding == "cp1252") {
    if (!RepresentableInCp1252(text)) return std::nullopt;
    const std::string bytes = ToCp1252(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  return text.toUtf8();
}

// The lines of a plain-text file from `start` (past a byte-order mark):
// each runs to a line end (CR LF, CR or LF) or to a character the pane
// makes a paragraph of (U+2029, and U+FDD0 and U+FDD1, which the pane keeps
// for its frames). A file that ends with such an end has no empty last line.
// False, as soon as it is known, for a file of more lines than a pane opens.
bool SplitPlainLines(const QByteArray& bytes, qsizetype start, const QByteArray& encoding,
                     QList<qlonglong>& starts, QList<qlonglong>& textEnds) {
  const bool utf16 = IsUtf16(encoding);
  const bool little = IsLittleEndian(encoding);
  const bool utf8 = encoding.startsWith("utf-8");
  const qsizetype unit = utf16 ? 2 : 1;
  const qsizetype size = bytes.size();
  const auto at = [&](qsizetype i) -> char16_t {
    const auto b = [&](qsizetype k) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[k])); };
    if (!utf16) return b(i);
    return little ? static_cast<char16_t>(b(i) | b(i + 1) << 8) : static_cast<char16_t>(b(i) << 8 | b(i + 1));
  };
  const auto threeBytes = [&](qsizetype i, const char* sequence) {
    return i + 3 <= size && std::memcmp(bytes.constData() + i, sequence, 3) == 0;
  };
  qsizetype lineStart = start;
  qsizetype i = start;
  while (i + unit <= size) {
    const char16_t u = at(i);
    qsizetype end = 0;
    if (u == '\r') {
      end = i + 2 * unit <= size && at(i + unit) == '\n' ? 2 * unit : unit;
    } else if (u == '\n' || (utf16 && (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1))) {
      end = unit;
    } else if (utf8 && (threeBytes(i, "\xE2\x80\xA9") || threeBytes(i, "\xEF\xB7\x90") ||
                        threeBytes(i, "\xEF\xB7\x91"))) {
      end = 3;
    }
    if (end == 0) {
      i += unit;
      continue;
    }
    if (starts.size() == kMaxParrafosDeDocumento) return false;
    starts << lineStart;
    textEnds << i;
    i += end;
    lineStart = i;
  }
  if (lineStart < size || starts.isEmpty()) {
    if (starts.size() == kMaxParrafosDeDocumento) return false;
    starts << lineStart;
    textEnds << size;
  }
  return true;
}

// Fills a pane with a plain-text file, one paragraph per line, and keeps on
// the pane what a save needs to write untouched lines back as they were.
// False, with nothing read, for a file of more lines than a pane opens.
bool ReadPlainText(QTextEdit& pane, const QByteArray& bytes, const QByteArray& encoding,
                   const TProgresoDeCarga& progress) {
  const qsizetype mark = encoding == "utf-8-bom" ? 3 : (encoding == "utf-16le" || encoding == "utf-16be") ? 2 : 0;
  QList<qlonglong> starts, textEnds;
  if (!SplitPlainLines(bytes, mark, encoding, starts, textEnds)) return false;
  platform::RichDocument document;
  document.paragraphs.reserve(static_cast<std::size_t>(starts.size()));
  for (qsizetype k = 0; k < starts.size(); ++k) {
    platform::RichParagraph p;
    const QString text = DecodePlain(bytes.sliced(starts[k], textEnds[k] - starts[k]), encoding);
    if (!text.isEmpty()) p.runs.push_back(platform::RichRun{text.toStdString()});
    document.paragraphs.push_back(std::move(p));
  }
  PonerTextoRico(*pane.document(), document, progress);
  // Each line one paragraph, or no line is matched with the bytes read.
  const bool matched = pane.document()->blockCount() == starts.size();
  pane.setProperty(kLineStartsProperty, matched ? QVariant::fromValue(starts) : QVariant());
  pane.setProperty(kLineTextEndsProperty, matched ? QVariant::fromValue(textEnds) : QVariant());
  return true;
}

// The bytes of a plain-text pane whose text changed since it was read: the
// lines before the first changed one and after the last changed one are the
// bytes read, line ends included; the lines between are written in the
// file's encoding, each keeping the line end of the line it replaces (the
// file's usual one for added lines). Empty when the file's encoding cannot
// hold the new text or the lines were not matched when read.
std::optional<QByteArray> PlainTextWithUntouchedLines(const QTextEdit& pane, const QString& raw) {
  const auto starts = pane.property(kLineStartsProperty).value<QList<qlonglong>>();
  const auto textEnds = pane.property(kLineTextEndsProperty).value<QList<qlonglong>>();
  const QByteArray bytes = pane.property(kReadBytesProperty).toByteArray();
  const QByteArray encoding = pane.property(kEncodingProperty).toByteArray();
  const QStringList before = pane.property(kReadTextProperty).toString().split(QChar::ParagraphSeparator);
  const QStringList now = raw.split(QChar::ParagraphSeparator);
  if (starts.isEmpty() || starts.size() != textEnds.size() || starts.size() != before.size()) return std::nullopt;
  const qsizetype n = before.size(), m = now.size();
  qsizetype same = 0;
  while (same < n && same < m && before[same] == now[same]) ++same;
  qsizetype tail = 0;
  while (tail < n - same && tail < m - same && before[n - 1 - tail] == now[m - 1 - tail]) ++tail;
  const auto lineEnd = [&](qsizetype k) {
    const qsizetype next = k + 1 < n ? starts[k + 1] : bytes.size();
    return bytes.sliced(textEnds[k], next - textEnds[k]);
  };
  const std::optional<QByteArray> usualEnd =
      EncodePlain(pane.property(kLineEndProperty).toString(), encoding);
  // Through the end of line `same - 1`; when the lines after it went and
  // nothing follows, it takes the file's last line end instead of its own.
  QByteArray out = bytes.first(starts[0]);
  const bool lastLinesGone = tail == 0 && same == m && same > 0;
  out += bytes.sliced(starts[0], (same > 0 ? textEnds[same - 1] : starts[0]) - starts[0]);
  if (same > 0) out += lastLinesGone ? lineEnd(n - 1) : lineEnd(same - 1);
  for (qsizetype k = same; k < m - tail; ++k) {
    QString text = now[k];
    text.replace(QChar::LineSeparator, pane.property(kLineEndProperty).toString());
    const std::optional<QByteArray> encoded = EncodePlain(text, encoding);
    if (!encoded || !usualEnd) return std::nullopt;
    out += *encoded;
    if (k < m - tail - 1) {
      // A line where an old one stood keeps its end; the file's last end
      // may be none, and a line follows.
      const QByteArray end = k < n - tail ? lineEnd(k) : QByteArray();
      out += end.isEmpty() ? *usualEnd : end;
    } else {
      // The last new line ends as the last old one did: the file's end, or
      // the line end before the lines that follow.
      const qsizetype old = tail == 0 ? n - 1 : n - tail - 1;
      out += old >= 0 ? lineEnd(old) : *usualEnd;
    }
  }
  if (tail > 0) out += bytes.sliced(starts[n - tail]);
  return out;
}

}  // namespace

QVariant NamedResourcePlaceholder() {
  // A grey framed square: the reader sees where the picture was.
  static const QImage placeholder = [] {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    for (int k = 0; k < 16; ++k) {
      for (const auto& [x, y] : {std::pair{k, 0}, {k, 15}, {0, k}, {15, k}}) {
        image.setPixelColor(x, y, QColor(0x80, 0x80, 0x80));
      }
    }
    return image;
  }();
  return placeholder;
}

QVariant TNoNamedFiles::loadResource(int, const QUrl& name) {
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return {};
  return NamedResourcePlaceholder();
}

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

bool FileHead(const QString& fileName, QByteArray& head, QString& error) {
  head.clear();
  // Opened without waiting: a pipe or a device is refused here, as reading
  // the whole file would refuse it, before anything blocks on it.
  std::string cause;
  const auto file = FlujoDeArchivo::Abrir(QFile::encodeName(fileName).toStdString(),
                                          FlujoDeArchivo::Modo::kSoloLectura, &cause, kMaxDocumentBytes);
  if (file == nullptr) {
    error = QString::fromStdString(cause);
    return false;
  }
  head.resize(static_cast<qsizetype>(std::min<std::int64_t>(file->Tamano(), 8192)));
  const std::int64_t read = file->LeerEn(
      0, std::span(reinterpret_cast<std::uint8_t*>(head.data()), static_cast<std::size_t>(head.size())));
  head.resize(static_cast<qsizetype>(std::max<std::int64_t>(read, 0)));
  return true;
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

platform::RichTextLosses PaneLosses(const QTextEdit& pane) {
  const int bits = pane.property(kLossesProperty).toInt();
  platform::RichTextLosses l;
  l.headersAndFooters = (bits & 1) != 0;
  l.footnotes = (bits & 2) != 0;
  l.pictures = (bits & 4) != 0;
  l.objects = (bits & 8) != 0;
  l.tables = (bits & 16) != 0;
  return l;
}

void ForgetPaneLosses(QTextEdit& pane) { pane.setProperty(kLossesProperty, 0); }

QByteArray PaneReadBytes(const QTextEdit& pane) { return pane.property(kReadBytesProperty).toByteArray(); }

bool LoadConvertedText(QTextEdit& pane, const std::string& rtf, platform::RichTextLosses& losses,
                       QString& error) {
  platform::RichDocument rich;
  platform::RichTextError rtfError;
  const bool read = platform::ReadRtf(rtf, rich, rtfError, losses);
  pane.setProperty(kLossesProperty, LossBits(losses));
  pane.setProperty(kReadBytesProperty, QVariant());
  if (std::string beyond = EstructuraExcedida(rich); !beyond.empty()) {
    error = QString::fromStdString(beyond);
    return false;
  }
  PonerTextoRico(*pane.document(), rich);
  if (!read) error = RichTextErrorText(rtfError);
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
  pane.setProperty(kLossesProperty, 0);
  pane.setProperty(kReadBytesProperty, QVariant());
  if (html) {
    // The reader's work grows faster than the depth of the tree, so a
    // document nested past any real page's depth is refused.
    const QString text = QString::fromUtf8(bytes);
    if (HtmlNesting(text, kMaxHtmlNesting).Deepest() > kMaxHtmlNesting) {
      error = QString("'%1': its HTML elements nest deeper than %2 levels").arg(path).arg(kMaxHtmlNesting);
      return false;
    }
    // Each paragraph and each change of format takes a tag: a document of
    // few enough tags is read on its own first, so that one past the pane's
    // limits is refused before the pane lays it out.
    std::string beyond;
    if (text.count(u'<') > kMaxEtiquetasHtml) {
      beyond = "it has more than " + std::to_string(kMaxEtiquetasHtml) + " tags, the most an HTML document opens with";
    } else {
      TNoNamedFiles owner;
      QTextDocument apart(&owner);
      apart.setHtml(text);
      beyond = EstructuraExcedida(apart);
    }
    if (!beyond.empty()) {
      error = QString("'%1': %2").arg(path, QString::fromStdString(beyond));
      return false;
    }
    pane.setHtml(text);
    QuitarNulos(*pane.document());
    return true;
  }
  // The encoding is taken from a byte-order mark (UTF-8 or UTF-16), else
  // UTF-8 when the bytes are valid UTF-8, else cp1252; a save writes it back.
  // Plain text without a mark may still be UTF-16 (opened after the "not
  // text" question).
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
  } else if (const QByteArray utf16 = plainText ? Utf16WithoutMark(bytes) : QByteArray(); !utf16.isEmpty()) {
    encoding = utf16;
    body = DecodePlain(bytes, encoding).toUtf8();
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(body);  // decoding happens on conversion
    if (utf8.hasError()) encoding = "cp1252";
  }
  pane.setProperty(kEncodingProperty, encoding);
  const char* lineEnd = body.contains("\r\n") ? "\r\n" : (body.contains('\r') && !body.contains('\n')) ? "\r" : "\n";
  pane.setProperty(kLineEndProperty, lineEnd);
  pane.setProperty(kFinalLineEndProperty, body.endsWith('\n') || body.endsWith('\r'));
  if (plainText) {
    if (!ReadPlainText(pane, bytes, encoding, progress)) {
      error = QString("'%1': %2").arg(path, QString::fromStdString(ParrafosExcedidos(SIZE_MAX)));
      return false;
    }
    pane.setProperty(kReadBytesProperty, bytes);
    pane.setProperty(kReadTextProperty, pane.document()->toRawText());
    return true;
  }
  pane.setProperty(kLineStartsProperty, QVariant());
  pane.setProperty(kLineTextEndsProperty, QVariant());
  platform::RichTextError rtfError;
  platform::RichTextLosses losses;
  const bool read = CargarTextoDePanel(*pane.document(),
                                       std::string_view(loaded.constData(), static_cast<std::size_t>(loaded.size())),
                                       !plainText, rtfError, progress, &losses);
  pane.setProperty(kLossesProperty, LossBits(losses));
  if (!read) {
    error = QString("'%1': %2").arg(path, RichTextErrorText(rtfError));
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
  // A NUL pasted in is no more saved than one read.
  if (html) return pane.toHtml().remove(QChar(0)).toUtf8();
  if (!plainText) {
    const std::string rtf = platform::WriteRtf(TextoRicoDePanel(*pane.document()));
    return QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size()));
  }
  const QString raw = pane.document()->toRawText();
  if (pane.property(kReadTextProperty).isValid() && pane.property(kReadTextProperty).toString() == raw) {
    return pane.property(kReadBytesProperty).toByteArray();
  }
  if (pane.property(kLineStartsProperty).isValid()) {
    if (std::optional<QByteArray> kept = PlainTextWithUntouchedLines(pane, raw)) return *std::move(kept);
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
  if (IsUtf16(encoding)) {
    QStringEncoder utf16(IsLittleEndian(encoding) ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                         encoding.endsWith("nomark") ? QStringEncoder::Flag::Default : QStringEncoder::Flag::WriteBom);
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
