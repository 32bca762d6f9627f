// A rich-text pane with live spelling: the words its speller does not know
// are underlined in the live-spelling colour while the user types, and the
// context menu over such a word offers the speller's suggestions, Ignore
// (this occurrence), Ignore All, Add, AutoCorrect and Change All. With live
// correction a word of the speller's correction list is replaced when the
// user types a delimiter after it. The document editor's two panes are of
// this kind.
#pragma once

#include <QColor>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>
#include <cstdint>
#include <vector>

class QMenu;
class QSyntaxHighlighter;
class QTimer;

namespace parlino {

namespace platform {
class Speller;
}

// The entries the context menu may offer over a misspelt word.
enum TSpellPopupOption : uint8_t {
  spCancel = 1 << 0,
  spDialog = 1 << 1,
  spAutoCorrect = 1 << 2,
  spChangeAll = 1 << 3,
  spAdd = 1 << 4,
  spIgnoreAll = 1 << 5,
  spIgnore = 1 << 6,
  spReplace = 1 << 7,
};
using TSpellPopupOptions = uint8_t;

// A word the speller does not know: where it stands in the document.
struct TMisspeltWord {
  int Start = -1;  // -1: none
  int Length = 0;
  QString Word;
};
// The first word of `document` that starts at or after `from` and ends by
// `to` (-1: the end) which the speller does not know.
TMisspeltWord NextMisspeltWord(const QTextDocument& document, const platform::Speller& speller, int from,
                               int to = -1);

class TSpellRichEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit TSpellRichEdit(QWidget* parent = nullptr);

  // Not owned; null: no spelling.
  platform::Speller* Speller() const { return speller_; }
  void SetSpeller(platform::Speller* speller);

  bool LiveSpelling() const { return liveSpelling_; }
  void SetLiveSpelling(bool on);
  QColor LiveSpellingColor() const { return color_; }
  void SetLiveSpellingColor(const QColor& color);
  // Replaces a word of the correction list when a delimiter is typed after it.
  bool LiveCorrect = true;
  TSpellPopupOptions LiveMenuOptions =
      spCancel | spDialog | spChangeAll | spAdd | spIgnoreAll | spIgnore | spReplace;

  // Whether live spelling marks the word (UTF-8) as misspelt.
  bool IsMisspelt(const QString& word) const;
  // The spelling entries for the word at a viewport position, or null when
  // no misspelt word is there. The caller owns the menu.
  QMenu* CreateSpellingMenu(const QPoint& viewportPos);
  // Marks the words again (after the speller's lists changed, the speller,
  // the colour or live spelling itself): at once as far as a short slice of
  // time goes, the rest in the background, a slice at a time, so that a
  // large document never holds the window. Only blocks whose marks change
  // are laid out again.
  void Recheck();
  // While paused (a translation run writes the panes), the blocks that
  // change are left unmarked and remembered, and the marks of the others
  // stay; resumed, only the changed blocks are checked, as Recheck does.
  // Pauses nest.
  void PauseLiveSpelling(bool pause);
  bool LiveSpellingPaused() const { return paused_ > 0; }
  // Whether blocks are still waiting to be checked in the background.
  bool RecheckPending() const { return nextBlock_ >= 0; }
  // Checks at once what is still waiting.
  void FinishRecheck();
  // Whether this occurrence (document positions) is ignored.
  bool IsIgnoredHere(int start, int length) const;

  // A document opens no outside file: every style sheet or image it names
  // is answered with a placeholder (LoadNoNamedFiles). A data: URL names no
  // file and is left to the document.
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Replaces the word before the caret by its correction, together with
  // the delimiter typed; false when there is nothing to correct.
  bool CorrectBeforeCaret(const QString& typed);
  void ForgetEditedIgnored();

  // Occurrences ignored one by one: selections that follow the edits, with
  // the word each held.
  struct IgnoredOccurrence {
    QTextCursor where;
    QString word;
  };
  std::vector<IgnoredOccurrence> ignored_;
  // Starts a pass over the blocks: every block (`all`) or the changed ones.
  void StartPass(bool all);
  // Checks the waiting blocks for up to `budgetMs` milliseconds (-1: all).
  void CheckSlice(int budgetMs);
  // The next block of the background pass (-1: none), whether it checks
  // every block or only the changed ones, and whether a full pass waits
  // for the end of a pause.
  int nextBlock_ = -1;
  bool passAll_ = false;
  bool fullPassWaiting_ = false;
  int paused_ = 0;
  QTimer* slices_;
  // The last correction made: where, and the word it replaced, so that a
  // correction the user undid is not made again.
  int correctedAt_ = -1;
  QString correctedWord_;
  platform::Speller* speller_ = nullptr;
  bool liveSpelling_ = true;
  QColor color_ = Qt::red;
  QSyntaxHighlighter* highlighter_;
};

}  // namespace parlino
