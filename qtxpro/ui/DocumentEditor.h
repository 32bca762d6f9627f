// One open document: the source text in the upper pane and its translation
// in the lower pane, with the splitter bar between them, and everything that
// belongs to the document rather than to the window: its options, the phrase
// tables of both panes with their stale flags, the untranslated words, its
// file name and format, the selections saved while its tab is not active and
// the files held open while it is open. The main window reads and writes
// these fields directly.
//
// TSpellDoubleEditor is the document tab, with live spelling in both panes;
// TDoubleEditor is its twin without spelling or document data, which the
// syntax-control and grammar windows use to show one phrase.
#pragma once

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "qtxpro/document/PhrasePairFile.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/NewSplitter.h"
#include "qtxpro/ui/SpellRichEdit.h"

class QTextEdit;

namespace parlino {

namespace platform {
class HeldFile;
class Speller;
}  // namespace platform

// The words the engine left untranslated, sorted, without regard to case,
// stored in lower case, each with its number of occurrences.
class TUntranslatedWords {
 public:
  // Records one occurrence.
  void AddWord(const QString& word);
  int Count() const { return static_cast<int>(words_.size()); }
  const QString& Word(int i) const { return words_.at(static_cast<std::size_t>(i)); }
  int Occurrences(int i) const { return counts_.at(static_cast<std::size_t>(i)); }
  void Clear();

 private:
  std::vector<QString> words_;
  std::vector<int> counts_;  // beside its word: counts_[i] belongs to words_[i]
};

using TKeyEvent = std::function<void(QObject* sender, QKeyEvent* event)>;
using TMouseEvent = std::function<void(QObject* sender, QMouseEvent* event)>;
using TFreeTableProc = void (*)(PTablaDeFrases& table);

// What both editors share: the panes, the bar, the hooks and forwarders, the
// phrase tables and the untranslated words.
class TDoubleEditorBase : public QWidget {
  Q_OBJECT

 public:
  ~TDoubleEditorBase() override;

  bool Modified = false;
  QTextEdit* ActiveEdit = nullptr;  // the pane that last changed selection or took the focus
  int CaretColumn = 0;              // 0-based, in the active pane
  int CaretLine = 0;

  TUntranslatedWords UntranslatedWords;
  PTablaDeFrases SourceTable;  // null: to be built
  PTablaDeFrases TranslationTable;
  TFreeTableProc FreeTable = nullptr;
  bool SourceTableStale = false;
  bool TranslationTableStale = false;
  // Translation phrases the user changed by hand since they were written,
  // by phrase number; a run leaves them alone unless the user asks.
  std::vector<bool> EditedTranslations;
  bool TranslationEdited(int phrase) const;
  QString FileFormat;
  // Off while the program itself writes into the translation pane and keeps
  // the table in step on its own.
  bool FollowTranslationEdits = true;

  QTextEdit* const SourceEdit;
  QTextEdit* const TranslationEdit;
  TNewSplitter* const Splitter;

  // A handler that accepts the event (event->accept()) has handled the key.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyPress;  // keys that type a character
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // Stored; while set, both panes' text, selection and focus changes reach
  // the editor (and through it the event); cleared, they are not followed.
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(TNotifyEvent handler);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);
  // Modified and both panes' modified flags.
  void SetModified(bool modified);

  virtual void SourceEditChange();
  virtual void TranslationEditChange();
  virtual void EditSelectionChange(QTextEdit* pane);

 protected:
  TDoubleEditorBase(QTextEdit* upper, QTextEdit* lower, QWidget* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void InstallChangeHooks();
  void ApplySelectionPalette(QTextEdit* pane, bool hide);
  // An edit of the translation pane moves the phrase limits with it: split
  // anew, the translation could pair its phrases with other source phrases.
  void FollowTranslationEdit(int position, int removed, int added);
  bool translationFollowed_ = false;

  TNotifyEvent onChange_;
  std::vector<QMetaObject::Connection> changeHooks_;
  bool readOnly_ = false;
  bool hideSelection_ = false;
};

class TSpellDoubleEditor : public TDoubleEditorBase {
  Q_OBJECT

 public:
  explicit TSpellDoubleEditor(QWidget* parent = nullptr);
  ~TSpellDoubleEditor() override;

  TSpellRichEdit* SpellSourceEdit() const;
  TSpellRichEdit* SpellTranslationEdit() const;

  // The live-spelling settings: read from the upper pane, written to both.
  bool AddictLiveCorrect() const;
  void SetAddictLiveCorrect(bool on);
  TSpellPopupOptions AddictLiveMenuOptions() const;
  void SetAddictLiveMenuOptions(TSpellPopupOptions options);
  // On, and not paused.
  bool AddictLiveSpelling() const;
  void SetAddictLiveSpelling(bool on);
  // Pauses live spelling in both panes while a run writes them: the marks
  // of what the run leaves alone stay, and only what it changed is checked
  // when it resumes (TSpellRichEdit::PauseLiveSpelling).
  void PauseLiveSpelling(bool pause);
  QColor AddictLiveSpellingColor() const;
  void SetAddictLiveSpellingColor(const QColor& color);

  // Not owned. The English speller serves the English pane, the Spanish one
  // the other (DocumentEnglishText says which pane is English).
  platform::Speller* AddictSpellEnglish() const { return spellEnglish_; }
  void SetAddictSpellEnglish(platform::Speller* speller);
  platform::Speller* AddictSpellSpanish() const { return spellSpanish_; }
  void SetAddictSpellSpanish(platform::Speller* speller);

  // The document's options; each setter marks the document modified.
  const TOpcionesDeDocumento& DocumentOptions() const { return options_; }
  TGenero DocumentAuthorGender() const { return options_.AuthorGender; }
  void SetDocumentAuthorGender(TGenero value);
  TNumero DocumentAuthorNumber() const { return options_.AuthorNumber; }
  void SetDocumentAuthorNumber(TNumero value);
  bool DocumentEnglishText() const { return options_.EnglishText != 0; }
  void SetDocumentEnglishText(bool value);
  TDireccion DocumentMode() const { return options_.Mode; }
  void SetDocumentMode(TDireccion value);
  TEstilo DocumentStyle() const { return options_.Style; }
  void SetDocumentStyle(TEstilo value);
  TTopico DocumentTopic() const { return options_.Topic; }
  void SetDocumentTopic(TTopico value);
  // All seven bytes at once, as read from the phrase-pair file.
  void SetDocumentOptions(const TOpcionesDeDocumento& options);

  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& name);

  // The selections saved while the tab is not active.
  int TranslationSelLength = 0;
  int SourceSelStart = 0;
  int TranslationSelStart = 0;
  int SourceSelLength = 0;
  void SetSourceSelStart(int v) { SourceSelStart = v; }
  void SetSourceSelLength(int v) { SourceSelLength = v; }
  void SetTranslationSelStart(int v) { TranslationSelStart = v; }
  void SetTranslationSelLength(int v) { TranslationSelLength = v; }

  // The translation file of a document: «letter.rtf» → «letter.Tra.rtf».
  static QString TranslationFileName(const QString& documentName);
  // Holds the document file and its translation file (when they exist) open
  // so that no other copy of the program writes them; false, with the reason
  // in `error`, when one is held elsewhere or cannot be opened.
  bool LockFiles(QString* error = nullptr);
  void UnlockFiles();
  bool FilesHeld() const { return heldDocument_ != nullptr; }

 private:
  void AssignSpellers();
  template <typename T>
  void SetOption(T& field, T value);

  TOpcionesDeDocumento options_;
  QString fileName_;
  platform::Speller* spellEnglish_ = nullptr;
  platform::Speller* spellSpanish_ = nullptr;
  std::unique_ptr<platform::HeldFile> heldDocument_;
  std::unique_ptr<platform::HeldFile> heldTranslation_;
};

class TDoubleEditor : public TDoubleEditorBase {
  Q_OBJECT

 public:
  explicit TDoubleEditor(QWidget* parent = nullptr);

  // Only stored.
  bool EnglishText = true;
  // Read from the upper pane, written to both.
  QCursor Cursor() const;
  void SetCursor(const QCursor& cursor);
};

}  // namespace parlino
