#include "qtxpro/ui/PaneText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocument>

#include <algorithm>
#include <cctype>

#include "common/Cp1252.h"
#include "common/LimitesDeArchivos.h"

namespace parlino {
namespace {

constexpr char16_t kSeparadorDeLinea = 0x2028;

// Characters (code points) of `text` in [0, units).
int Caracteres(const QString& text, int units) {
  int n = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++n;
  }
  return n;
}

// The UTF-16 units of `text` that its first `chars` characters take.
int Unidades(const QString& text, int chars) {
  int i = 0;
  for (int c = 0; c < chars && i < text.size(); ++c) {
    i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
  }
  return i;
}

bool HasSurrogates(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

// Whether a document holds characters beyond the BMP (two UTF-16 units for
// one table character). Kept from the document's changes, so that position
// mapping, in the usual document that holds none, counts no characters and
// walks no blocks: a run maps positions for every phrase, and a walk from
// the top each time would make a run's cost grow with the square of the
// document.
class SurrogateWatch : public QObject {
 public:
  static constexpr const char* kName = "parlino-surrogate-watch";

  explicit SurrogateWatch(QTextDocument* document) : QObject(document), document_(document) {
    setObjectName(kName);
    // A document reports its changes only once it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &SurrogateWatch::Changed);
  }

  static SurrogateWatch& Of(const QTextDocument& document) {
    // A cache of the document's own content, so logically part of it.
    auto* d = const_cast<QTextDocument*>(&document);
    if (QObject* w = d->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return *static_cast<SurrogateWatch*>(w);
    return *new SurrogateWatch(d);
  }

  bool Any() {
    if (state_ == State::Unknown) state_ = HasSurrogates(document_->toPlainText()) ? State::Some : State::None;
    return state_ == State::Some;
  }

 private:
  enum class State { Unknown, None, Some };

  void Changed(int position, int removed, int added) {
    // Text taken away from a document without such characters leaves it
    // without; text taken away from one with them may have taken the last.
    if (state_ == State::Some && removed > 0) state_ = State::Unknown;
    if (state_ == State::None && added > 0) {
      QTextCursor c(document_);
      const int last = document_->characterCount() - 1;
      c.setPosition(std::clamp(position, 0, last));
      c.setPosition(std::clamp(position + added, 0, last), QTextCursor::KeepAnchor);
      if (HasSurrogates(c.selectedText())) state_ = State::Some;
    }
  }

  QTextDocument* document_;
  State state_ = State::Unknown;
};

// The table position of the first character of block `number`, in a
// document without surrogates: each earlier block adds its length and one
// more, its break being two table characters against one position.
int InicioEnPanel(const QTextDocument& document, int number) {
  return 1 + document.findBlockByNumber(number).position() + number;
}

}  // namespace

std::string TextoDePanel(const QTextDocument& document) {
  std::string out;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b != document.begin()) out += "\r\n";
    const QString t = b.text();
    for (int i = 0; i < t.size(); ++i) {
      char32_t cp = t.at(i).unicode();
      if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
        cp = QChar::surrogateToUcs4(t.at(i), t.at(i + 1));
        ++i;
      }
      if (cp == kSeparadorDeLinea) {
        out += '\v';
        continue;
      }
      // U+0081 is marked as well, so that every mark stands for one character.
      const int byte = CodePointToCp1252(cp);
      out += byte < 0 ? kMarcaDeAjeno : static_cast<char>(byte);
    }
  }
  return out;
}

std::vector<std::string> CaracteresAjenos(QString tramo) {
  // Paragraph and line breaks are CR LF and VT in the table text, no marks.
  tramo.replace(QChar(0x2029), QChar('\n')).replace(kSeparadorDeLinea, QChar('\n'));
  return Utf8ToCp1252ConAjenos(tramo.toStdString()).Ajenos;
}

QString TextoDeTablaParaPanel(std::string_view tabla, const TTextoConAjenos& enviado) {
  QString out = QString::fromStdString(Cp1252ToUtf8ConAjenos(tabla, enviado));
  out.remove(QChar('\r'));
  out.replace(QChar('\v'), kSeparadorDeLinea);
  return out;
}

int PosicionEnDocumento(const QTextDocument& document, int posicion) {
  if (!SurrogateWatch::Of(document).Any()) {
    // The last block that starts at or before the position.
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
      const int mid = low + (high - low + 1) / 2;
      if (InicioEnPanel(document, mid) <= posicion) low = mid;
      else high = mid - 1;
    }
    const QTextBlock b = document.findBlockByNumber(low);
    return b.position() + std::clamp(posicion - InicioEnPanel(document, low), 0, b.length() - 1);
  }
  int inicioEnPanel = 1;  // table position of the block's first character
  QTextBlock b = document.begin();
  for (; b.isValid(); b = b.next()) {
    const QString t = b.text();
    const int caracteres = Caracteres(t, static_cast<int>(t.size()));
    if (posicion < inicioEnPanel + caracteres + 2 || !b.next().isValid()) {
      const int dentro = std::max(0, std::min(posicion - inicioEnPanel, caracteres));
      return b.position() + Unidades(t, dentro);
    }
    inicioEnPanel += caracteres + 2;
  }
  return 0;
}

int PosicionEnPanel(const QTextDocument& document, int posicionEnDocumento) {
  if (!SurrogateWatch::Of(document).Any()) {
    QTextBlock b = posicionEnDocumento < 0 ? document.begin() : document.findBlock(posicionEnDocumento);
    if (!b.isValid()) b = document.lastBlock();
    return 1 + b.position() + b.blockNumber() + std::clamp(posicionEnDocumento - b.position(), 0, b.length() - 1);
  }
  int inicioEnPanel = 1;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const QString t = b.text();
    if (posicionEnDocumento < b.position() + b.length() || !b.next().isValid()) {
      const int dentro = std::max(0, std::min(posicionEnDocumento - b.position(), static_cast<int>(t.size())));
      return inicioEnPanel + Caracteres(t, dentro);
    }
    inicioEnPanel += Caracteres(t, static_cast<int>(t.size())) + 2;
  }
  return 1;
}

namespace {

Qt::Alignment AlineacionQt(platform::ParagraphAlignment a) {
  switch (a) {
    case platform::ParagraphAlignment::Center:
      return Qt::AlignHCenter;
    case platform::ParagraphAlignment::Right:
      return Qt::AlignRight;
    case platform::ParagraphAlignment::Justify:
      return Qt::AlignJustify;
    default:
      return Qt::AlignLeft;
  }
}

platform::ParagraphAlignment AlineacionRica(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return platform::ParagraphAlignment::Center;
  if (a & Qt::AlignRight) return platform::ParagraphAlignment::Right;
  if (a & Qt::AlignJustify) return platform::ParagraphAlignment::Justify;
  return platform::ParagraphAlignment::Left;
}

QTextCharFormat FormatoDe(const platform::RichRun& r) {
  QTextCharFormat f;
  if (!r.font.empty()) f.setFontFamilies({QString::fromStdString(r.font)});
  if (r.sizeHalfPoints > 0) f.setFontPointSize(r.sizeHalfPoints / 2.0);
  if (r.color) f.setForeground(QColor(static_cast<QRgb>(*r.color)));
  f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(r.italic);
  f.setFontUnderline(r.underline);
  return f;
}

platform::RichRun TramoDe(const QTextCharFormat& f) {
  platform::RichRun r;
  if (f.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList familias = f.fontFamilies().toStringList();
    if (!familias.isEmpty()) r.font = familias.first().toStdString();
  }
  if (f.hasProperty(QTextFormat::FontPointSize)) r.sizeHalfPoints = static_cast<int>(f.fontPointSize() * 2 + 0.5);
  if (f.hasProperty(QTextFormat::ForegroundBrush)) r.color = f.foreground().color().rgb() & 0xFFFFFFu;
  r.bold = f.fontWeight() >= QFont::Bold;
  r.italic = f.fontItalic();
  r.underline = f.fontUnderline();
  return r;
}

}  // namespace

void PonerTextoRico(QTextDocument& document, const platform::RichDocument& rico,
                    const TProgresoDeCarga& progreso) {
  constexpr std::size_t kParrafosPorAviso = 4096;
  std::size_t hechos = 0;
  document.clear();
  QTextCursor c(&document);
  // Without one edit block the document lays the block out again after
  // every run, and a load of many short runs grows with their square.
  c.beginEditBlock();
  QTextList* lista = nullptr;
  bool primero = true;
  for (const auto& p : rico.paragraphs) {
    QTextBlockFormat bloque;
    bloque.setAlignment(AlineacionQt(p.alignment));
    if (primero) {
      c.setBlockFormat(bloque);
    } else {
      c.insertBlock(bloque, QTextCharFormat());
    }
    primero = false;
    if (p.bullet) {
      // Consecutive bullet paragraphs form one list.
      if (lista != nullptr) {
        lista->add(c.block());
      } else {
        lista = c.createList(QTextListFormat::ListDisc);
      }
    } else {
      lista = nullptr;
    }
    for (const auto& r : p.runs) c.insertText(QString::fromStdString(r.text), FormatoDe(r));
    if (progreso && ++hechos % kParrafosPorAviso == 0) progreso(hechos, rico.paragraphs.size());
  }
  c.endEditBlock();
  if (progreso) progreso(rico.paragraphs.size(), rico.paragraphs.size());
}

platform::RichDocument TextoRicoDePanel(const QTextDocument& document) {
  platform::RichDocument rico;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    platform::RichParagraph p;
    p.alignment = AlineacionRica(b.blockFormat().alignment());
    p.bullet = b.textList() != nullptr;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid() || f.text().isEmpty()) continue;
      platform::RichRun r = TramoDe(f.charFormat());
      r.text = f.text().toStdString();
      if (!p.runs.empty() && p.runs.back().SameFormat(r)) {
        p.runs.back().text += r.text;
      } else {
        p.runs.push_back(std::move(r));
      }
    }
    rico.paragraphs.push_back(std::move(p));
  }
  return rico;
}

std::string ParrafosExcedidos(std::size_t parrafos) {
  if (parrafos <= static_cast<std::size_t>(kMaxParrafosDeDocumento)) return {};
  return "it has more than " + std::to_string(kMaxParrafosDeDocumento) +
         " paragraphs or lines, the most a document opens with";
}

namespace {

// Counted on the bytes, before a paragraph is made for each: the lines of
// plain text (CR LF, CR, LF or U+2029 end one), the paragraph marks of rich
// text (an upper bound of its paragraphs).
std::size_t LineasDeTexto(std::string_view texto) {
  // A text that ends with a line end has no empty last line.
  std::size_t lineas = texto.empty() || (texto.back() != '\n' && texto.back() != '\r') ? 1 : 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\n' || (texto[i] == '\r' && (i + 1 == texto.size() || texto[i + 1] != '\n'))) ++lineas;
    // A paragraph separator is a paragraph in the pane too.
    if (texto.compare(i, 3, "\xE2\x80\xA9") == 0) ++lineas;
  }
  return lineas;
}
std::size_t MarcasDeParrafo(std::string_view rtf) {
  std::size_t marcas = 0;
  for (std::size_t i = rtf.find("\\par"); i != std::string_view::npos; i = rtf.find("\\par", i + 4)) {
    if (i + 4 == rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[i + 4]))) ++marcas;
  }
  return marcas;
}

std::string TramosExcedidos() {
  return "a paragraph of it has more than " + std::to_string(kMaxTramosPorParrafo) +
         " runs of different formats, the most a paragraph opens with";
}

}  // namespace

std::string EstructuraExcedida(const platform::RichDocument& rico) {
  if (std::string motivo = ParrafosExcedidos(rico.paragraphs.size()); !motivo.empty()) return motivo;
  for (const auto& p : rico.paragraphs) {
    // Runs of one format in a row make one run in the pane.
    std::int64_t tramos = p.runs.empty() ? 0 : 1;
    for (std::size_t k = 1; k < p.runs.size(); ++k) tramos += !p.runs[k].SameFormat(p.runs[k - 1]);
    if (tramos > kMaxTramosPorParrafo) return TramosExcedidos();
  }
  return {};
}

std::string EstructuraExcedida(const QTextDocument& document) {
  if (std::string motivo = ParrafosExcedidos(static_cast<std::size_t>(document.blockCount())); !motivo.empty())
    return motivo;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    std::int64_t tramos = 0;
    for (auto it = b.begin(); !it.atEnd(); ++it) ++tramos;
    if (tramos > kMaxTramosPorParrafo) return TramosExcedidos();
  }
  return {};
}

bool CargarTextoDePanel(QTextDocument& document, std::string_view bytes, bool modoRico,
                        platform::RichTextError& error, const TProgresoDeCarga& progreso,
                        platform::RichTextLosses* perdidas) {
  error = {};
  if (perdidas != nullptr) *perdidas = {};
  if (modoRico && platform::LooksLikeRtf(bytes)) {
    if (std::string motivo = ParrafosExcedidos(MarcasDeParrafo(bytes)); !motivo.empty()) {
      error = {std::string::npos, std::move(motivo)};
      return false;
    }
    platform::RichDocument rico;
    platform::RichTextLosses omitido;
    const bool leido = platform::ReadRtf(bytes, rico, error, omitido);
    if (perdidas != nullptr) *perdidas = omitido;
    if (std::string motivo = EstructuraExcedida(rico); !motivo.empty()) {
      error = {std::string::npos, std::move(motivo)};
      return false;
    }
    PonerTextoRico(document, rico, progreso);
    return leido;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  bool utf8 = true;
  for (std::size_t i = 0; i < bytes.size() && utf8;) utf8 = DecodeUtf8(bytes, i).has_value();
  if (std::string motivo = ParrafosExcedidos(LineasDeTexto(bytes)); !motivo.empty()) {
    error = {std::string::npos, std::move(motivo)};
    return false;
  }
  const std::string texto = utf8 ? std::string(bytes) : Cp1252ToUtf8(bytes);
  const platform::RichDocument plano = platform::PlainTextDocument(texto);
  if (std::string motivo = EstructuraExcedida(plano); !motivo.empty()) {
    error = {std::string::npos, std::move(motivo)};
    return false;
  }
  PonerTextoRico(document, plano, progreso);
  return true;
}

void QuitarNulos(QTextDocument& document) {
  if (!document.toRawText().contains(QChar(0))) return;
  QTextCursor c(&document);
  c.beginEditBlock();
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const QString t = b.text();
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
      if (t.at(i) != QChar(0)) continue;
      c.setPosition(b.position() + static_cast<int>(i));
      c.deleteChar();
    }
  }
  c.endEditBlock();
}

}  // namespace parlino
