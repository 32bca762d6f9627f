// The files that make up a document on disk and how a pane reads and writes
// them: names derived from the document's name, the own-format tests, and
// writes that go through a temporary file in the same folder and a rename, so
// a failed write leaves the earlier file whole.
#pragma once
#include <QString>
#include <QStringList>
#include <string>
#include <QTextEdit>
#include <QVariant>

#include "qtxpro/ui/PaneText.h"

namespace parlino {

// The document's name with its extension (taken from the file name, never
// from a folder) replaced by `extension`: ("~/my.docs/Letter", ".Bak") gives
// "~/my.docs/Letter.Bak".
QString ReplaceExtension(const QString& fileName, const QString& extension);
// The extension from the last "." of the file name, or empty.
QString FileExtension(const QString& fileName);
inline QString PhrasePairFileName(const QString& fileName) { return fileName + ".qtx"; }
QString SourceBackupName(const QString& fileName);
QString TranslationBackupName(const QString& fileName);

// The format names a document is read and saved in, as the file choosers
// name them.
inline constexpr const char* kRichTextFormat = "Rich Text Format";
inline constexpr const char* kPlainTextFormat = "Plain Text";
inline constexpr const char* kHtmlFormat = "HTML Document";

// The format of a document from what its first bytes hold and, where they
// do not tell, its extension: rich text starts "{\rtf", HTML has its
// "<html" or doctype near the start (or is named .htm/.html), anything else
// is plain text. The file chooser's filter has no say.
QString DocumentFormatOf(const QString& fileName, const QByteArray& head);
// The format a Save As writes: the chooser's filter when the user moved it
// off the one offered (the document's format), else the format the new
// name's extension names (.rtf, .txt, .htm, .html), else the one offered.
QString SaveAsFormat(const QString& offered, const QString& chosen, const QString& fileName);
// The filter a save chooser starts on: the document's format, rich text for
// a document never saved.
inline QString OfferedSaveFormat(const QString& documentFormat) {
  return documentFormat.isEmpty() ? QString(kRichTextFormat) : documentFormat;
}
// Whether the first bytes of a file hold something other than text: a NUL
// byte (outside UTF-16 text with its byte-order mark), or many control
// characters.
bool LooksBinary(const QByteArray& head);
// The first bytes of a file that the two tests above look at. False, with
// the cause ReadPaneFile gives, when the file is no regular file of at most
// kMaxDocumentBytes or cannot be opened; nothing waits on a pipe.
bool FileHead(const QString& fileName, QByteArray& head, QString& error);

// Read and written by the pane itself: rich or plain text.
bool IsOwnFormat(const QString& formatName, const QString& fileName);
// Whether the source pane works as plain text for this format and file; the
// translation pane follows the source pane.
bool PlainTextMode(const QString& formatName, const QString& fileName);
// The HTML format, the one foreign format read and written through Qt.
bool IsHtmlFormat(const QString& formatName, const QString& fileName);

// The largest document file a pane reads, and the deepest nesting of an HTML
// document's elements.
inline constexpr std::int64_t kMaxDocumentBytes = std::int64_t{64} << 20;
inline constexpr int kMaxHtmlNesting = 1000;

// An HTML document loads no file it names (images, style sheets): one may be
// a pipe that never ends or a device that never stops giving, and reading
// the user's files is not the document's to ask. Every such name is answered
// with a placeholder image; a data: URL, which names no file, is read by Qt.
// Qt asks a document's owner first and reads the file itself when the owner
// gives nothing, so the owner must answer: a pane (TSpellRichEdit) does, and
// a document with no pane (the copy a print lays out) is given a
// TNoNamedFiles as its owner.
QVariant NamedResourcePlaceholder();
class TNoNamedFiles : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);
};

// Fills a pane from a file. Plain text remembers its encoding (UTF-8 when
// valid, else cp1252) and its line ends on the pane so that a save writes
// them back. False, with the cause, when the file cannot be read, is no
// regular file or is larger than kMaxDocumentBytes, its rich text is damaged
// or its HTML nests deeper than kMaxHtmlNesting. What rich text the pane
// cannot hold is told by PaneLosses; no NUL enters the pane. (A pane that
// reads HTML must answer for the files it names: TSpellRichEdit does.)
bool ReadPaneFile(QTextEdit& pane, const QString& path, bool plainText, bool html,
                  QString& error, const TProgresoDeCarga& progress = {});
// The bytes a pane saves as.
QByteArray PaneFileBytes(const QTextEdit& pane, bool plainText, bool html);
// Whether the format goes through a text converter: a format name that is
// neither the pane's own (rich, plain) nor HTML.
bool IsConverterFormat(const QString& formatName, const QString& fileName);
// Qt's file-dialog filters for a converter filter "description|patterns|...",
// one per description, in its order.
QStringList QtFileFilters(const std::string& filter);
// Fills a pane with a converter's rich text; `losses` tells what was
// flattened or left out (also kept on the pane: PaneLosses). False, with the
// cause, when the rich text is damaged.
bool LoadConvertedText(QTextEdit& pane, const std::string& rtf, platform::RichTextLosses& losses,
                       QString& error);
// What the file last read into the pane held that the pane could not: a
// save writes the file without it.
platform::RichTextLosses PaneLosses(const QTextEdit& pane);
// Once the pane's text was saved under another name, its file lost nothing.
void ForgetPaneLosses(QTextEdit& pane);
// The bytes of the file last read into the pane, as they were on disk
// (empty for HTML and a converter's text).
QByteArray PaneReadBytes(const QTextEdit& pane);
// Writes through a temporary file in the target's folder and a rename.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace parlino
