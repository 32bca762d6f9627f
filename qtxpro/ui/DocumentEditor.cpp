/*
 * Pairs a source pane above a translation pane in a splitter and reports their edits, caret moves,
 * keys and mouse events to the owner through callbacks. Signals from both panes end in
 * EditSelectionChange, which refreshes the shared state (active pane, modified flag, caret line
 * and column) before the owner is told. Edits of the translation first try to adjust its phrase
 * table in place; where that fails, the table is marked stale if the document is modified. One
 * subclass adds spell checking, document options and holds on the files, another uses plain text
 * panes. A separate sorted list counts words.
 */
#include "qtxpro/ui/DocumentEditor.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "platform/HeldFile.h"
#include "qtxpro/ui/PaneText.h"

namespace parlino {

// ---------------------------------------------------------------------------
// TUntranslatedWords

void TUntranslatedWords::AddWord(const QString& word) {
  // words_ stays sorted without regard to case and counts_ runs parallel to it, so both must
  // change at the same index. Adding "Casa" and then "casa" leaves one entry, "casa", with the
  // count 2.
  const QString lower = word.toLower();
  const auto at = std::lower_bound(words_.begin(), words_.end(), lower, [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  // Taken as an index now, because inserting into words_ can invalidate `at` before counts_ is
  // updated.
  const auto i = static_cast<std::size_t>(at - words_.begin());
  if (at != words_.end() && QString::compare(*at, lower, Qt::CaseInsensitive) == 0) {
    ++counts_[i];
    return;
  }
  words_.insert(at, lower);
  counts_.insert(counts_.begin() + static_cast<std::ptrdiff_t>(i), 1);
}

void TUntranslatedWords::Clear() {
  words_.clear();
  counts_.clear();
}

// ---------------------------------------------------------------------------
// TDoubleEditorBase

namespace {

void PreparePane(QTextEdit* pane, QWidget* editor) {
  pane->setParent(editor);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setTabChangesFocus(false);  // accepts TAB characters
  pane->setFocusPolicy(Qt::StrongFocus);
  QPalette p = pane->palette();
  p.setColor(QPalette::Base, Qt::white);
  pane->setPalette(p);
}

// The display line that holds a document position, counted over the whole
// document, and the position of that line's first character.
void LineOf(const QTextDocument& document, int position, int& line, int& lineStart) {
  line = 0;
  const QTextBlock block = document.findBlock(position);
  for (QTextBlock b = document.begin(); b.isValid() && b != block; b = b.next()) {
    const QTextLayout* l = b.layout();
    // A block that has not been laid out yet has no line count and is taken as one line.
    line += (l != nullptr && l->lineCount() > 0) ? l->lineCount() : 1;
  }
  lineStart = block.position();
  const QTextLayout* l = block.layout();
  if (l != nullptr && l->lineCount() > 0) {
    // The layout works with positions relative to its block. If the blocks before hold 3 display
    // lines and the position is on this block's second line, the result is 3 + 1 = 4, counting
    // from 0.
    const QTextLine tl = l->lineForTextPosition(position - block.position());
    if (tl.isValid()) {
      line += tl.lineNumber();
      lineStart = block.position() + tl.textStart();
    }
  }
}

}  // namespace

TDoubleEditorBase::TDoubleEditorBase(QTextEdit* upper, QTextEdit* lower, QWidget* parent)
    : QWidget(parent), SourceEdit(upper), TranslationEdit(lower), Splitter(new TNewSplitter(this)) {
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(false);
  PreparePane(upper, this);
  PreparePane(lower, this);
  ActiveEdit = upper;
  Splitter->SetAlign(TAlign::alBottom);
  Splitter->SetMinSize(50);
  Splitter->SetBeveled(true);
  Splitter->addWidget(upper);
  Splitter->addWidget(lower);
  Splitter->setChildrenCollapsible(false);
  for (QTextEdit* pane : {upper, lower}) {
    pane->installEventFilter(this);
    // Keys and focus arrive at the pane itself but mouse events at its viewport, so the filter has
    // to watch both.
    pane->viewport()->installEventFilter(this);
  }
  InstallChangeHooks();
}

TDoubleEditorBase::~TDoubleEditorBase() {
  // The child panes are destroyed later, by the QWidget destructor, when this class's members are
  // gone. Cutting the hooks first keeps a late signal from calling into them.
  for (auto& c : changeHooks_) disconnect(c);
  if (FreeTable != nullptr) {
    FreeTable(SourceTable);
    FreeTable(TranslationTable);
  }
}

void TDoubleEditorBase::InstallChangeHooks() {
  // Drops the old connections first, so that calling this again never makes a handler run twice
  // for one signal.
  for (auto& c : changeHooks_) disconnect(c);
  changeHooks_.clear();
  changeHooks_.push_back(connect(SourceEdit, &QTextEdit::textChanged, this, [this] { SourceEditChange(); }));
  // contentsChange comes before textChanged for the same edit, so FollowTranslationEdit has set
  // translationFollowed_ by the time TranslationEditChange reads it. The hook belongs to the
  // pane's present document: after setDocument the hooks have to be installed again.
  changeHooks_.push_back(connect(TranslationEdit->document(), &QTextDocument::contentsChange, this,
                                 [this](int position, int removed, int added) {
                                   FollowTranslationEdit(position, removed, added);
                                 }));
  changeHooks_.push_back(
      connect(TranslationEdit, &QTextEdit::textChanged, this, [this] { TranslationEditChange(); }));
  for (QTextEdit* pane : {SourceEdit, TranslationEdit}) {
    changeHooks_.push_back(
        connect(pane, &QTextEdit::cursorPositionChanged, this, [this, pane] { EditSelectionChange(pane); }));
    changeHooks_.push_back(
        connect(pane, &QTextEdit::selectionChanged, this, [this, pane] { EditSelectionChange(pane); }));
  }
}

void TDoubleEditorBase::SetOnChange(TNotifyEvent handler) {
  onChange_ = std::move(handler);
  // Without a handler the hooks go too, so the stale flags, Modified and the caret position are no
  // longer updated by the panes until a handler is set again.
  if (onChange_) {
    InstallChangeHooks();
  } else {
    for (auto& c : changeHooks_) disconnect(c);
    changeHooks_.clear();
  }
}

void TDoubleEditorBase::SourceEditChange() {
  // Follows the document's modified flag, so a change that leaves the document unmodified also
  // clears the stale mark.
  SourceTableStale = SourceEdit->document()->isModified();
  EditSelectionChange(SourceEdit);
}

void TDoubleEditorBase::TranslationEditChange() {
  // The flag counts for one edit only. When the table has followed that edit, its stale mark stays
  // as it was.
  if (translationFollowed_) translationFollowed_ = false;
  else TranslationTableStale = TranslationEdit->document()->isModified();
  EditSelectionChange(TranslationEdit);
}

bool TDoubleEditorBase::TranslationEdited(int phrase) const {
  // EditedTranslations grows only as far as the last phrase marked, so a phrase past its end
  // counts as not edited.
  return phrase >= 0 && static_cast<std::size_t>(phrase) < EditedTranslations.size() &&
         EditedTranslations[static_cast<std::size_t>(phrase)];
}

void TDoubleEditorBase::FollowTranslationEdit(int position, int removed, int added) {
  // Cleared before any early return, so that an edit the table could not follow reaches
  // TranslationEditChange as not followed.
  translationFollowed_ = false;
  TTablaDeFrases* table = TranslationTable.get();
  if (!FollowTranslationEdits || TranslationTableStale || table == nullptr) return;
  const QTextDocument& doc = *TranslationEdit->document();
  // characterCount includes the final paragraph separator, so `last` is the end of the text. The
  // reported `added` can reach past it, which is why the end is capped below.
  const int last = doc.characterCount() - 1;
  const int start = PosicionEnPanel(doc, position);
  const int addedInTable = PosicionEnPanel(doc, std::min(position + added, last)) - start;
  const int total = PosicionEnPanel(doc, last) - 1;
  // The removed text is already gone and cannot be measured in the table's units, so its length
  // comes from the change in the total. If the table covered 100, the text now has 103 and 5 were
  // added, then 5 - (103 - 100) = 2 were removed.
  const int removedInTable = addedInTable - (total - table->LongitudTotal);
  if (removedInTable < 0) return;  // the table did not cover the text: split anew
  if (total == 0) {
    // An emptied pane starts its pairs afresh.
    PonerCantidadDeFrases(table, 0);
    PonerLongitudTotal(table, 0);
    EditedTranslations.clear();
  } else {
    const int phrase = SeguirEdicionDeTabla(table, start, removedInTable, addedInTable);
    // Equal counts are a change of format, or the highlighter repainting:
    // no text of the phrase changed.
    if (phrase >= 0 && removed != added) {
      // Grown on demand; the phrases in between start out as not edited.
      if (EditedTranslations.size() <= static_cast<std::size_t>(phrase))
        EditedTranslations.resize(static_cast<std::size_t>(phrase) + 1, false);
      EditedTranslations[static_cast<std::size_t>(phrase)] = true;
    }
  }
  // Set only once the table matches the text again, which tells TranslationEditChange not to mark
  // it stale.
  translationFollowed_ = true;
}

void TDoubleEditorBase::EditSelectionChange(QTextEdit* pane) {
  ActiveEdit = pane;
  Modified = SourceEdit->document()->isModified() || TranslationEdit->document()->isModified();
  // With a selection the reported place is its start, even when the caret stands at its end.
  const int start = pane->textCursor().selectionStart();
  int lineStart = 0;
  LineOf(*pane->document(), start, CaretLine, lineStart);
  // Characters, not UTF-16 units: an emoji before the caret counts once.
  CaretColumn = PosicionEnPanel(*pane->document(), start) - PosicionEnPanel(*pane->document(), lineStart);
  // Called last, so the handler sees the new state. It may be empty here, since the constructor
  // installs the hooks before any handler is set.
  if (onChange_) onChange_(this);
}

bool TDoubleEditorBase::eventFilter(QObject* watched, QEvent* event) {
  QTextEdit* pane = nullptr;
  for (QTextEdit* p : {SourceEdit, TranslationEdit}) {
    if (watched == p || watched == p->viewport()) pane = p;
  }
  if (pane != nullptr) {
    switch (event->type()) {
      case QEvent::FocusIn:
        // Moving the focus changes the active pane without any cursor signal, so it is reported
        // here, but only while the hooks are installed.
        if (!changeHooks_.empty()) EditSelectionChange(pane);
        break;
      case QEvent::KeyPress: {
        // A handler that accepts the key has handled it: it does not reach
        // the pane.
        auto* k = static_cast<QKeyEvent*>(event);
        // Key events arrive accepted, so the flag is cleared to make a later accept come from a
        // handler. OnKeyPress gets only keys that carry text and that OnKeyDown left alone.
        k->ignore();
        if (OnKeyDown) OnKeyDown(pane, k);
        if (OnKeyPress && !k->isAccepted() && !k->text().isEmpty()) OnKeyPress(pane, k);
        if (k->isAccepted()) return true;
        // Nobody took the key: the flag goes back to its usual state before the pane handles the
        // event.
        k->accept();
        break;
      }
      case QEvent::MouseButtonPress:
        // The mouse handlers only look on: whatever they do, the event goes on to the pane.
        if (OnMouseDown) OnMouseDown(pane, static_cast<QMouseEvent*>(event));
        break;
      case QEvent::MouseMove:
        if (OnMouseMove) OnMouseMove(pane, static_cast<QMouseEvent*>(event));
        break;
      case QEvent::MouseButtonRelease:
        if (OnMouseUp) OnMouseUp(pane, static_cast<QMouseEvent*>(event));
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TDoubleEditorBase::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Splitter->setGeometry(rect());
  // Every resize puts the split back in the middle: the lower pane takes
  // half the editor's height.
  const int lower = height() / 2;
  // The handle's width comes out of the upper pane. A height of 401 with a handle of 5 gives 200
  // below and 401 - 5 - 200 = 196 above; the max keeps a very low editor from asking for a
  // negative size.
  Splitter->setSizes({std::max(0, height() - Splitter->handleWidth() - lower), lower});
}

void TDoubleEditorBase::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The editor takes focus only to hand it to the upper pane, passing on the reason so the pane
  // can tell Tab from a click.
  SourceEdit->setFocus(event->reason());
}

void TDoubleEditorBase::SetReadOnly(bool readOnly) {
  if (readOnly_ == readOnly) return;
  readOnly_ = readOnly;
  SourceEdit->setReadOnly(readOnly);
  TranslationEdit->setReadOnly(readOnly);
}

void TDoubleEditorBase::ApplySelectionPalette(QTextEdit* pane, bool hide) {
  QPalette p = pane->palette();
  const QPalette::ColorGroup shown = QPalette::Active;
  // Hiding keeps the selection itself: the inactive colours are set to the plain background and
  // text colours, so it looks like unselected text. The source is the active group, which is not
  // changed here, so showing it again can restore the highlight.
  p.setColor(QPalette::Inactive, QPalette::Highlight,
             hide ? p.color(shown, QPalette::Base) : p.color(shown, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             hide ? p.color(shown, QPalette::Text) : p.color(shown, QPalette::HighlightedText));
  pane->setPalette(p);
}

void TDoubleEditorBase::SetHideSelection(bool hide) {
  if (hideSelection_ == hide) return;
  hideSelection_ = hide;
  ApplySelectionPalette(SourceEdit, hide);
  ApplySelectionPalette(TranslationEdit, hide);
}

void TDoubleEditorBase::SetModified(bool modified) {
  Modified = modified;
  // Both documents need the flag as well, since EditSelectionChange works Modified out from them
  // again at the next caret move.
  SourceEdit->document()->setModified(modified);
  TranslationEdit->document()->setModified(modified);
}

// ---------------------------------------------------------------------------
// TSpellDoubleEditor

TSpellDoubleEditor::TSpellDoubleEditor(QWidget* parent)
    : TDoubleEditorBase(new TSpellRichEdit, new TSpellRichEdit, parent) {
  // Takes the dialog entry out of the live menu of both panes and leaves the other options as they
  // are.
  SetAddictLiveMenuOptions(AddictLiveMenuOptions() & ~spDialog);
  // Through the setters, so a new document starts out modified.
  SetDocumentAuthorGender(TGenero::Masculine);
  SetDocumentAuthorNumber(TNumero::Singular);
  SetDocumentEnglishText(true);
  SetDocumentStyle(TEstilo::esNormal);
  SetDocumentMode(TDireccion::Formal);
  SetDocumentTopic(TTopico::toNone);
}

TSpellDoubleEditor::~TSpellDoubleEditor() { UnlockFiles(); }

// The casts hold because the constructor gives the base two TSpellRichEdit panes; both pointers
// must go on pointing to that type.
TSpellRichEdit* TSpellDoubleEditor::SpellSourceEdit() const { return static_cast<TSpellRichEdit*>(SourceEdit); }
TSpellRichEdit* TSpellDoubleEditor::SpellTranslationEdit() const {
  return static_cast<TSpellRichEdit*>(TranslationEdit);
}

// The live spelling settings are written to both panes but read from the source pane alone, so a
// change made directly on one pane would break the pairing.
bool TSpellDoubleEditor::AddictLiveCorrect() const { return SpellSourceEdit()->LiveCorrect; }
void TSpellDoubleEditor::SetAddictLiveCorrect(bool on) {
  SpellSourceEdit()->LiveCorrect = on;
  SpellTranslationEdit()->LiveCorrect = on;
}
TSpellPopupOptions TSpellDoubleEditor::AddictLiveMenuOptions() const { return SpellSourceEdit()->LiveMenuOptions; }
void TSpellDoubleEditor::SetAddictLiveMenuOptions(TSpellPopupOptions options) {
  SpellSourceEdit()->LiveMenuOptions = options;
  SpellTranslationEdit()->LiveMenuOptions = options;
}
bool TSpellDoubleEditor::AddictLiveSpelling() const {
  // Reads false while paused, even if live spelling is still switched on in the pane.
  return SpellSourceEdit()->LiveSpelling() && !SpellSourceEdit()->LiveSpellingPaused();
}
void TSpellDoubleEditor::PauseLiveSpelling(bool pause) {
  SpellSourceEdit()->PauseLiveSpelling(pause);
  SpellTranslationEdit()->PauseLiveSpelling(pause);
}
void TSpellDoubleEditor::SetAddictLiveSpelling(bool on) {
  SpellSourceEdit()->SetLiveSpelling(on);
  SpellTranslationEdit()->SetLiveSpelling(on);
}
QColor TSpellDoubleEditor::AddictLiveSpellingColor() const { return SpellSourceEdit()->LiveSpellingColor(); }
void TSpellDoubleEditor::SetAddictLiveSpellingColor(const QColor& color) {
  SpellSourceEdit()->SetLiveSpellingColor(color);
  SpellTranslationEdit()->SetLiveSpellingColor(color);
}

void TSpellDoubleEditor::AssignSpellers() {
  // The language of the source text decides which pane is English, so this has to run after a
  // change of language as well as after a change of speller.
  TSpellRichEdit* english = DocumentEnglishText() ? SpellSourceEdit() : SpellTranslationEdit();
  TSpellRichEdit* spanish = DocumentEnglishText() ? SpellTranslationEdit() : SpellSourceEdit();
  // A pane keeps its speller when the one it should get is not there.
  if (spellEnglish_ != nullptr) english->SetSpeller(spellEnglish_);
  if (spellSpanish_ != nullptr) spanish->SetSpeller(spellSpanish_);
}

void TSpellDoubleEditor::SetAddictSpellEnglish(platform::Speller* speller) {
  // The pointer is kept without taking ownership, so the speller must live as long as the editor
  // uses it.
  spellEnglish_ = speller;
  AssignSpellers();
}

void TSpellDoubleEditor::SetAddictSpellSpanish(platform::Speller* speller) {
  spellSpanish_ = speller;
  AssignSpellers();
}

// Every document option is stored and marks the document modified.
template <typename T>
void TSpellDoubleEditor::SetOption(T& field, T value) {
  field = value;
  Modified = true;
}

void TSpellDoubleEditor::SetDocumentAuthorGender(TGenero value) { SetOption(options_.AuthorGender, value); }
void TSpellDoubleEditor::SetDocumentAuthorNumber(TNumero value) { SetOption(options_.AuthorNumber, value); }
void TSpellDoubleEditor::SetDocumentEnglishText(bool value) {
  // Stored before AssignSpellers, which reads the language to choose the panes. The SetOption call
  // then writes the same value back just to mark the document modified.
  options_.EnglishText = value ? 1 : 0;
  AssignSpellers();
  SetOption(options_.EnglishText, options_.EnglishText);
}
void TSpellDoubleEditor::SetDocumentMode(TDireccion value) { SetOption(options_.Mode, value); }
void TSpellDoubleEditor::SetDocumentStyle(TEstilo value) { SetOption(options_.Style, value); }
void TSpellDoubleEditor::SetDocumentTopic(TTopico value) { SetOption(options_.Topic, value); }
void TSpellDoubleEditor::SetDocumentOptions(const TOpcionesDeDocumento& options) {
  options_ = options;
  // Going through the setter assigns the spellers for the new language, marks the document
  // modified and reduces EnglishText to 0 or 1.
  SetDocumentEnglishText(options.EnglishText != 0);
}

void TSpellDoubleEditor::SetFileName(const QString& name) {
  // Holds already taken are not touched: they stay on the files of the former name until LockFiles
  // or UnlockFiles runs.
  if (name != fileName_) fileName_ = name;
}

QString TSpellDoubleEditor::TranslationFileName(const QString& documentName) {
  // ".Tra" goes in place of the extension, and the extension after it.
  const auto slash = documentName.lastIndexOf('/');
  const auto dot = documentName.lastIndexOf('.');
  // A dot before the last slash belongs to a folder, not to an extension: "a.b/doc" gives
  // "a.b/doc.Tra", while "a.b/doc.txt" gives "a.b/doc.Tra.txt". With neither dot nor slash both
  // are -1 and the suffix is simply appended.
  if (dot <= slash) return documentName + ".Tra";
  return documentName.left(dot) + ".Tra" + documentName.mid(dot);
}

bool TSpellDoubleEditor::LockFiles(QString* error) {
  // Earlier holds go first, so after a change of name only files of the present name are held. An
  // unnamed document succeeds with nothing held, and a file that does not exist yet is passed
  // over.
  UnlockFiles();
  if (fileName_.isEmpty()) return true;
  std::string reason;
  const std::string document = fileName_.toStdString();
  if (QFileInfo::exists(fileName_)) {
    heldDocument_ = platform::HeldFile::Hold(document, &reason);
    if (!heldDocument_) {
      // The caller may pass null when it does not need the reason.
      if (error) *error = QString::fromStdString(reason);
      return false;
    }
  }
  const QString translation = TranslationFileName(fileName_);
  if (QFileInfo::exists(translation)) {
    heldTranslation_ = platform::HeldFile::Hold(translation.toStdString(), &reason);
    if (!heldTranslation_) {
      if (error) *error = QString::fromStdString(reason);
      return false;
    }
  }
  return true;
}

void TSpellDoubleEditor::UnlockFiles() {
  heldDocument_.reset();
  heldTranslation_.reset();
}

// ---------------------------------------------------------------------------
// TDoubleEditor

TDoubleEditor::TDoubleEditor(QWidget* parent) : TDoubleEditorBase(new QTextEdit, new QTextEdit, parent) {
  // The property reads true from the start; the panes keep their own
  // setting until it is written.
  SetHideSelection(true);
  for (QTextEdit* pane : {SourceEdit, TranslationEdit}) {
    QPalette p = pane->palette();
    // Gives the inactive selection its highlight back directly in the palette, so hideSelection_
    // still reads true.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    pane->setPalette(p);
  }
}

// The cursor is kept on the viewports, because they cover the text area and a cursor of their own
// wins over the pane's.
QCursor TDoubleEditor::Cursor() const { return SourceEdit->viewport()->cursor(); }

void TDoubleEditor::SetCursor(const QCursor& cursor) {
  SourceEdit->viewport()->setCursor(cursor);
  TranslationEdit->viewport()->setCursor(cursor);
}

}  // namespace parlino
