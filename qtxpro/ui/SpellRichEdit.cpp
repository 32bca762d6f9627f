#include "qtxpro/ui/SpellRichEdit.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "platform/Spelling.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Letters with the apostrophes inside them (don't, l'eau).
const QRegularExpression& Palabra() {
  static const QRegularExpression re(QStringLiteral("[\\p{L}\\p{M}]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"),
                                     QRegularExpression::UseUnicodePropertiesOption);
  return re;
}

class LiveSpellingMarks : public QSyntaxHighlighter {
 public:
  explicit LiveSpellingMarks(TSpellRichEdit* pane) : QSyntaxHighlighter(pane->document()), pane_(pane) {}

 protected:
  void highlightBlock(const QString& text) override {
    if (!pane_->LiveSpelling() || pane_->Speller() == nullptr) return;
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(pane_->LiveSpellingColor());
    for (auto it = Palabra().globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      if (pane_->IsMisspelt(m.captured())) setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()), f);
    }
  }

 private:
  TSpellRichEdit* pane_;
};

}  // namespace

TMisspeltWord NextMisspeltWord(const QTextDocument& document, const platform::Speller& speller, int from, int to) {
  if (to < 0) to = document.characterCount();
  for (QTextBlock block = document.findBlock(std::max(from, 0)); block.isValid() && block.position() < to;
       block = block.next()) {
    for (auto it = Palabra().globalMatch(block.text()); it.hasNext();) {
      const auto m = it.next();
      const int start = block.position() + static_cast<int>(m.capturedStart());
      if (start < from) continue;
      if (start + m.capturedLength() > to) return {};
      if (!speller.Check(m.captured().toStdString())) return {start, static_cast<int>(m.capturedLength()), m.captured()};
    }
  }
  return {};
}

TSpellRichEdit::TSpellRichEdit(QWidget* parent) : QTextEdit(parent), highlighter_(new LiveSpellingMarks(this)) {}

QVariant TSpellRichEdit::loadResource(int, const QUrl& name) {
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return {};
  // Empty but not null, so that the document looks no further.
  return QByteArray("");
}

void TSpellRichEdit::SetSpeller(platform::Speller* speller) {
  if (speller_ == speller) return;
  speller_ = speller;
  Recheck();
}

void TSpellRichEdit::SetLiveSpelling(bool on) {
  if (liveSpelling_ == on) return;
  liveSpelling_ = on;
  Recheck();
}

void TSpellRichEdit::SetLiveSpellingColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  Recheck();
}

void TSpellRichEdit::Recheck() {
  // Marking words is no edit: the document keeps its modified flag and the
  // pane reports no text change.
  const bool modified = document()->isModified();
  const QSignalBlocker quiet(this);
  highlighter_->rehighlight();
  document()->setModified(modified);
}

bool TSpellRichEdit::IsMisspelt(const QString& word) const {
  return speller_ != nullptr && !speller_->Check(word.toStdString());
}

QMenu* TSpellRichEdit::CreateSpellingMenu(const QPoint& viewportPos) {
  if (speller_ == nullptr) return nullptr;
  QTextCursor c = cursorForPosition(viewportPos);
  const QString block = c.block().text();
  const int at = c.positionInBlock();
  for (auto it = Palabra().globalMatch(block); it.hasNext();) {
    const auto m = it.next();
    if (at < m.capturedStart() || at > m.capturedEnd()) continue;
    const QString word = m.captured();
    if (!IsMisspelt(word)) return nullptr;
    const int start = c.block().position() + static_cast<int>(m.capturedStart());
    const int end = c.block().position() + static_cast<int>(m.capturedEnd());
    auto* menu = new QMenu(this);
    const std::vector<std::string> suggestions = speller_->Suggest(word.toStdString());
    auto replace = [this, start, end](const QString& with) {
      QTextCursor r(document());
      r.setPosition(start);
      r.setPosition(end, QTextCursor::KeepAnchor);
      r.insertText(with);
    };
    if (LiveMenuOptions & spReplace) {
      for (const auto& s : suggestions) {
        const QString with = QString::fromStdString(s);
        QAction* a = menu->addAction(with, this, [replace, with] { replace(with); });
        a->setObjectName(QStringLiteral("spellSuggestion"));
      }
      if (suggestions.empty()) menu->addAction(InterfaceQText("(no suggestions)//(sin sugerencias)"))->setEnabled(false);
      menu->addSeparator();
    }
    if ((LiveMenuOptions & spChangeAll) && !suggestions.empty()) {
      const QString with = QString::fromStdString(suggestions.front());
      QAction* a = menu->addAction(InterfaceQText("Change All//Cambiar todas"), this, [this, word, with] {
        QTextCursor f(document());
        while (!(f = document()->find(word, f, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively)).isNull()) {
          f.insertText(with);
        }
      });
      a->setObjectName(QStringLiteral("spellChangeAll"));
    }
    if (LiveMenuOptions & spIgnoreAll) {
      menu->addAction(InterfaceQText("Ignore All//Omitir todas"), this, [this, word] {
            speller_->IgnoreAll(word.toStdString());
            Recheck();
          })->setObjectName(QStringLiteral("spellIgnoreAll"));
    }
    if (LiveMenuOptions & spAdd) {
      menu->addAction(InterfaceQText("Add//Agregar"), this, [this, word] {
            speller_->Add(word.toStdString());
            Recheck();
          })->setObjectName(QStringLiteral("spellAdd"));
    }
    return menu;
  }
  return nullptr;
}

void TSpellRichEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = liveSpelling_ ? CreateSpellingMenu(viewport()->mapFrom(this, event->pos())) : nullptr;
  QMenu* standard = createStandardContextMenu(event->pos());
  if (menu == nullptr) {
    menu = standard;
  } else {
    menu->addSeparator();
    for (QAction* a : standard->actions()) menu->addAction(a);
    standard->setParent(menu);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace parlino
