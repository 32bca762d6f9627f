/*
 * Underlines misspelt words in a rich-text pane without counting the marks as edits, and lets the
 * user mend them while typing or from the context menu. The syntax highlighter marks a block when
 * it is edited; CheckSlice goes over the existing blocks in short slices after the speller, its
 * lists or the settings change. Both take their words from WantedMarks, so they agree on what is
 * marked. A pause holds both back: blocks edited meanwhile get a flag in their user data, which
 * the pass after the pause looks for and clears.
 */
#include "qtxpro/ui/SpellRichEdit.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/Spelling.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Letters with the apostrophes inside them (don't, l'eau).
const QRegularExpression& Palabra() {
  // An apostrophe counts only between letters, so don't is one word while 'tis gives tis. Digits
  // end a word: ab1cd gives ab and cd. Marks, menu and correction share the pattern and so agree
  // on where a word ends.
  static const QRegularExpression re(QStringLiteral("[\\p{L}\\p{M}]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"),
                                     QRegularExpression::UseUnicodePropertiesOption);
  return re;
}

// The marks of a block: (start in the block, length) of each, in order.
using TMarks = std::vector<std::pair<int, int>>;

// The words of a block live spelling marks.
TMarks WantedMarks(const TSpellRichEdit& pane, const QTextBlock& block, const QString& text) {
  TMarks marks;
  // The empty result is what clears old marks: once live spelling is off or the speller is gone,
  // the next pass finds the blocks that still show some and lays them out again.
  if (!pane.LiveSpelling() || pane.Speller() == nullptr) return marks;
  const int base = block.position();
  for (auto it = Palabra().globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const int start = static_cast<int>(m.capturedStart());
    const int length = static_cast<int>(m.capturedLength());
    // Marks count from the start of the block, ignored occurrences from the start of the document.
    // In a block at 100, a word at 7 is looked up as 107 but marked at 7.
    if (pane.IsMisspelt(m.captured()) && !pane.IsIgnoredHere(base + start, length)) marks.emplace_back(start, length);
  }
  return marks;
}

// The marks a block shows now.
TMarks ShownMarks(const QTextBlock& block, const QColor& color) {
  TMarks marks;
  for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
    // A start of -1 never equals a wanted mark, so a block underlined in the former colour
    // compares as different and is laid out again. A block that shows no marks and wants none
    // stays untouched by a colour change.
    if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && r.format.underlineColor() == color)
      marks.emplace_back(r.start, r.length);
    else
      return {{-1, -1}};  // something else: laid out again
  }
  // WantedMarks yields its marks in text order and the two vectors are compared element by
  // element, so the order has to match as well.
  std::sort(marks.begin(), marks.end());
  return marks;
}

// A block that changed while live spelling was paused: checked when it
// resumes.
struct TChangedWhilePaused : QTextBlockUserData {};

// Attached to the document the pane holds at construction. Qt calls highlightBlock after an edit,
// and CheckSlice reaches it through rehighlightBlock. The marks live in the block's layout, so the
// formatting of the text itself is not changed.
class LiveSpellingMarks : public QSyntaxHighlighter {
 public:
  explicit LiveSpellingMarks(TSpellRichEdit* pane) : QSyntaxHighlighter(pane->document()), pane_(pane) {}

 protected:
  void highlightBlock(const QString& text) override {
    if (pane_->LiveSpellingPaused()) {
      // The document owns the flag and deletes it with the block. Returning without setting a
      // format also drops the marks the block had.
      if (currentBlockUserData() == nullptr) setCurrentBlockUserData(new TChangedWhilePaused);
      return;
    }
    if (currentBlockUserData() != nullptr) setCurrentBlockUserData(nullptr);
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(pane_->LiveSpellingColor());
    for (const auto& [start, length] : WantedMarks(*pane_, currentBlock(), text)) setFormat(start, length, f);
  }

 private:
  TSpellRichEdit* pane_;
};

// What a check does before it lets the window go: all of a small document.
constexpr int kForegroundSliceMs = 20;
// A slice of the background check.
constexpr int kBackgroundSliceMs = 10;

}  // namespace

// A word that starts before `from` is passed over even if it reaches beyond it: with `from` at 6,
// a word at 4 to 8 is skipped. Only the speller is asked; occurrences a pane ignores one by one
// play no part here.
TMisspeltWord NextMisspeltWord(const QTextDocument& document, const platform::Speller& speller, int from, int to) {
  if (to < 0) to = document.characterCount();
  for (QTextBlock block = document.findBlock(std::max(from, 0)); block.isValid() && block.position() < to;
       block = block.next()) {
    for (auto it = Palabra().globalMatch(block.text()); it.hasNext();) {
      const auto m = it.next();
      const int start = block.position() + static_cast<int>(m.capturedStart());
      if (start < from) continue;
      // Words further on end later still, so the whole search is over, not just this word.
      if (start + m.capturedLength() > to) return {};
      if (!speller.Check(m.captured().toStdString())) return {start, static_cast<int>(m.capturedLength()), m.captured()};
    }
  }
  return {};
}

TSpellRichEdit::TSpellRichEdit(QWidget* parent)
    : QTextEdit(parent), slices_(new QTimer(this)), highlighter_(new LiveSpellingMarks(this)) {
  // Every edit (the marks are no edit) drops the ignored occurrences it
  // changed, so that they are checked again.
  connect(document(), &QTextDocument::undoCommandAdded, this, [this] { ForgetEditedIgnored(); });
  // With an interval of zero the timer fires once waiting window events are dealt with, and being
  // single-shot it leaves CheckSlice to decide whether another slice follows.
  slices_->setSingleShot(true);
  slices_->setInterval(0);
  connect(slices_, &QTimer::timeout, this, [this] { CheckSlice(kBackgroundSliceMs); });
}

bool TSpellRichEdit::IsIgnoredHere(int start, int length) const {
  // The stored selection moves with the edits around it. Its text is compared too, because after
  // an edit the same positions may hold another word.
  for (const IgnoredOccurrence& o : ignored_) {
    if (o.where.selectionStart() == start && o.where.selectionEnd() == start + length &&
        o.where.selectedText() == o.word) {
      return true;
    }
  }
  return false;
}

void TSpellRichEdit::ForgetEditedIgnored() {
  std::erase_if(ignored_, [](const IgnoredOccurrence& o) { return o.where.selectedText() != o.word; });
}

// On true the delimiter is already in the text, so the caller must not handle the key again; on
// false nothing has been changed.
bool TSpellRichEdit::CorrectBeforeCaret(const QString& typed) {
  if (speller_ == nullptr || isReadOnly()) return false;
  QTextCursor c = textCursor();
  if (c.hasSelection()) return false;
  const QString block = c.block().text();
  const int at = c.positionInBlock();
  // Never inside a word: the caret must stand at a word's end.
  if (at < block.size() && block[at].isLetterOrNumber()) return false;
  for (auto it = Palabra().globalMatch(block); it.hasNext();) {
    const auto m = it.next();
    // Matches do not overlap, so at most one ends at the caret, and that one decides the result.
    if (m.capturedEnd() != at) continue;
    const QString word = m.captured();
    const int start = c.block().position() + static_cast<int>(m.capturedStart());
    // If teh at 0 was corrected, undo brings it back; the next space finds the same start and word
    // and leaves it alone. Only the latest correction is remembered.
    if (start == correctedAt_ && word == correctedWord_) return false;  // the user undid it
    const QString with = QString::fromStdString(speller_->AutoCorrection(word.toStdString()));
    if (with.isEmpty() || with == word) return false;
    // One edit block joins the correction and the delimiter, so a single undo takes back both.
    c.beginEditBlock();
    c.setPosition(start);
    c.setPosition(start + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
    c.insertText(with);
    c.insertText(typed);
    c.endEditBlock();
    setTextCursor(c);
    correctedAt_ = start;
    correctedWord_ = word;
    return true;
  }
  return false;
}

void TSpellRichEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // An apostrophe may continue the word, as in don't, so it does not set off a correction.
  const bool delimiter =
      !typed.isEmpty() && (typed[0].isSpace() || typed[0].isPunct()) && typed[0] != '\'' && typed[0] != QChar(0x2019);
  // Enter is passed as a paragraph separator, which insertText turns into a new block. Keys held
  // with Ctrl or Alt are commands rather than typing and go straight to the base class.
  if (LiveCorrect && liveSpelling_ && (delimiter || enter) &&
      event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier) == false &&
      CorrectBeforeCaret(enter ? QString(QChar::ParagraphSeparator) : typed)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

QVariant TSpellRichEdit::loadResource(int, const QUrl& name) {
  // The empty variant makes QTextDocument decode the inline data itself.
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return {};
  return NamedResourcePlaceholder();
}

// Setting the same speller again starts no pass, so a change to its lists needs a call to Recheck.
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
  if (paused_ > 0) {
    // Requests made during a pause fold into one full pass, started by the last resume.
    fullPassWaiting_ = true;
    return;
  }
  StartPass(true);
}

void TSpellRichEdit::PauseLiveSpelling(bool pause) {
  if (pause) {
    ++paused_;
    // nextBlock_ and passAll_ keep their values, so a full pass cut short here is still a full one
    // when StartPass begins again.
    slices_->stop();
    return;
  }
  // A resume with no pause open does nothing. After two pauses the first resume leaves 1 and
  // returns; the second reaches 0 and starts the pass.
  if (paused_ == 0 || --paused_ > 0) return;
  const bool all = fullPassWaiting_;
  fullPassWaiting_ = false;
  StartPass(all);
}

// During a pause this checks nothing and the blocks go on waiting.
void TSpellRichEdit::FinishRecheck() { CheckSlice(-1); }

void TSpellRichEdit::StartPass(bool all) {
  // A pass under way starts again from the first block, still over every
  // block when it was.
  passAll_ = passAll_ || all;
  nextBlock_ = 0;
  CheckSlice(kForegroundSliceMs);
}

void TSpellRichEdit::CheckSlice(int budgetMs) {
  // A timer shot may still arrive after FinishRecheck or a foreground slice has ended the pass;
  // nextBlock_ is then -1 and the shot is ignored.
  if (nextBlock_ < 0 || paused_ > 0) return;
  QElapsedTimer clock;
  clock.start();
  // Marking words is no edit: the document keeps its modified flag and the
  // pane reports no text change.
  const bool modified = document()->isModified();
  const QSignalBlocker quiet(this);
  QTextBlock block = document()->findBlockByNumber(nextBlock_);
  // Counting from 1 puts the first look at the clock after the 16th block. A budget of -1 never
  // stops the loop early.
  for (int seen = 1; block.isValid(); ++seen) {
    const bool changed = block.userData() != nullptr;
    if (passAll_ || changed) {
      // A block is laid out again only when its marks change: a pass over
      // a large document that changes little costs little more than the
      // speller's look-ups.
      if (WantedMarks(*this, block, block.text()) != ShownMarks(block, color_)) {
        // This runs highlightBlock, which clears the flag itself. A changed block whose marks
        // already fit never gets there, hence the branch below.
        highlighter_->rehighlightBlock(block);
      } else if (changed) {
        block.setUserData(nullptr);
      }
    }
    block = block.next();
    // The clock is read every few blocks: a small document is done at once.
    if (budgetMs >= 0 && seen % 16 == 0 && clock.elapsed() >= budgetMs) break;
  }
  document()->setModified(modified);
  if (block.isValid()) {
    // The loop has already stepped on, so this is the first block not yet checked.
    nextBlock_ = block.blockNumber();
    slices_->start();
  } else {
    nextBlock_ = -1;
    // Left set, this would turn the next pass over changed blocks into a full one.
    passAll_ = false;
  }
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
    // Both ends count as inside, since a cursor stands between letters: a word at 4 to 8 is hit
    // from 4 through 8.
    if (at < m.capturedStart() || at > m.capturedEnd()) continue;
    const QString word = m.captured();
    if (!IsMisspelt(word)) return nullptr;
    const int start = c.block().position() + static_cast<int>(m.capturedStart());
    const int end = c.block().position() + static_cast<int>(m.capturedEnd());
    auto* menu = new QMenu(this);
    const std::vector<std::string> suggestions = speller_->Suggest(word.toStdString());
    // The positions are fixed when the menu is built, so the text up to the end of the word must
    // not change before an entry is chosen.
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
        // After insertText the cursor stands behind the new text and the search goes on from
        // there, so a replacement that contains the word is not found again.
        while (!(f = document()->find(word, f, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively)).isNull()) {
          f.insertText(with);
        }
      });
      a->setObjectName(QStringLiteral("spellChangeAll"));
    }
    if (LiveMenuOptions & spIgnore) {
      menu->addAction(InterfaceQText("Ignore//Omitir"), this, [this, start, end, word] {
            QTextCursor occurrence(document());
            // A cursor is kept rather than two numbers because it follows later edits, so the
            // occurrence stays ignored when text before it grows or shrinks.
            occurrence.setPosition(start);
            occurrence.setPosition(end, QTextCursor::KeepAnchor);
            ignored_.push_back({occurrence, word});
            Recheck();
          })->setObjectName(QStringLiteral("spellIgnore"));
    }
    if ((LiveMenuOptions & spAutoCorrect) && !suggestions.empty()) {
      QMenu* corrections = menu->addMenu(InterfaceQText("AutoCorrect//Autocorrecci\xF3n"));
      corrections->setObjectName(QStringLiteral("spellAutoCorrect"));
      for (const auto& s : suggestions) {
        const QString with = QString::fromStdString(s);
        corrections->addAction(with, this, [this, replace, word, with] {
          replace(with);
          speller_->AddAutoCorrect(word.toStdString(), with.toStdString());
        });
      }
    }
    if (LiveMenuOptions & spIgnoreAll) {
      menu->addAction(InterfaceQText("Ignore All//Omitir todas"), this, [this, word] {
            speller_->IgnoreAll(word.toStdString());
            // The text has not changed, so the highlighter would not run by itself; the pass
            // removes the marks from the word's other occurrences.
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
    // The standard menu owns the actions borrowed above and goes with the
    // spelling menu; as a child widget it would be drawn over it.
    connect(menu, &QObject::destroyed, standard, &QObject::deleteLater);
  }
  // popup returns at once, so nobody is left to delete the menu; it deletes itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace parlino
