// The main window's editing commands: the edit menu on the focused pane, the
// formatting bar (which shows the selection's format and changes it), find
// and replace, the spelling check and the focus switch between the panes.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <memory>

#include "common/Common_Ini.h"
#include "common/Textos.h"
#include "platform/Spelling.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/FindReplaceDialog.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/SharedSpellers.h"
#include "qtxpro/ui/SpellingDialog.h"
#include "forms/FontColorDialog.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Connects menu actions, format bar controls and two search dialogs to the text panes of the
// active document. CreateEditingCommands makes the connections, and the handlers look up their
// pane when they run, so no pane pointer is kept. Buttons and edit actions go to the pane with the
// focus, while the boxes and the font dialog go to the editor's ActiveEdit, since using a box
// moves the focus to the box. UpdateFormatBar works the other way, from the caret to the controls,
// with ActualizandoFormato raised so that their signals change no text. Searches use the end of
// the current selection as their position.
constexpr const char* kNotFound =
    "Parlino has finished searching the document. The search item was not found.//Parlino finaliz\xF3 la "
    "b\xFAsqueda en el documento. La palabra buscada no se encontr\xF3.";
// The literal is split after \xE1 because a hex escape takes in the hex digits that follow it:
// joined up, the f of "fica" would become part of the escape.
constexpr const char* kSpellingDone = "The spelling check is complete.//La revisi\xF3n ortogr\xE1" "fica ha terminado.";

// Sets a flag for a scope and clears it on every way out.
struct FlagScope {
  // Held by reference, so the flag must outlive the scope. The destructor writes false rather than
  // the earlier value, so an inner scope on the same flag would clear it for the outer one too.
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

struct WaitCursor {
  // Qt stacks override cursors, so each set needs its own restore. Tying the pair to a scope keeps
  // the stack level even on an early return.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The spelling command takes a null result to mean that the dictionary is missing, and reports it.
platform::Speller* TfrPrincipal::SpellerFor(bool english) { return SharedSpeller(english); }

QTextEdit* TfrPrincipal::FocusedPane() const {
  // QWidget::focusWidget gives this window's own focus child even while another window is active.
  // That lets the find and replace dialogs act on the pane the user came from. Null means that no
  // text pane has the focus, and callers must test for it.
  auto* pane = qobject_cast<QTextEdit*>(focusWidget());
  return pane != nullptr && isAncestorOf(pane) ? pane : nullptr;
}

void TfrPrincipal::CreateEditingCommands() {
  auto button = [this](const char* name, const char* text, const char* hint) {
    auto* a = new QAction(FromCp1252(text), this);
    a->setObjectName(name);
    a->setCheckable(true);
    // The hint is stored as undecoded bytes holding both languages, divided by "//", and not
    // turned into display text here.
    a->setProperty("bilingual", QByteArray(hint));
    tbFormato->addAction(a);
    return a;
  };
  cbFuentes = new QFontComboBox(tbFormato);
  cbFuentes->setObjectName("cbFuentes");
  tbFormato->addWidget(cbFuentes);
  tbTamannoFuente = new QSpinBox(tbFormato);
  tbTamannoFuente->setObjectName("tbTamannoFuente");
  // QSpinBox clamps to this range, so text of size 1 would show as 2. The start value is set
  // before valueChanged is connected further down, and therefore formats nothing.
  tbTamannoFuente->setRange(2, 1638);
  tbTamannoFuente->setValue(10);
  // A size takes effect when typed in full, not at its first digit.
  tbTamannoFuente->setKeyboardTracking(false);
  tbFormato->addWidget(tbTamannoFuente);
  cbColorFuente = new QComboBox(tbFormato);
  cbColorFuente->setObjectName("cbColorFuente");
  for (QRgb rgb : FontBoxColours()) {
    // The colour travels as item data: the change handler reads it back by index, and
    // UpdateFormatBar finds the item by it. The caption stays empty because the swatch shows the
    // colour.
    cbColorFuente->addItem(ColourSwatch(QColor::fromRgb(rgb)), QString(), QColor::fromRgb(rgb));
  }
  tbFormato->addWidget(cbColorFuente);
  tbFormato->addSeparator();
  btNegrita = button("btNegrita", "B", "Bold//Negrita");
  btItalica = button("btItalica", "I", "Italic//Cursiva");
  btSubrayado = button("btSubrayado", "U", "Underline//Subrayado");
  QFont f = btNegrita->font();
  f.setBold(true);
  btNegrita->setFont(f);
  f = btItalica->font();
  f.setItalic(true);
  btItalica->setFont(f);
  f = btSubrayado->font();
  f.setUnderline(true);
  btSubrayado->setFont(f);
  tbFormato->addSeparator();
  btParrafoIzquierda = button("btParrafoIzquierda", "\xAB", "Align left//Alinear a la izquierda");
  btParrafoCentrado = button("btParrafoCentrado", "=", "Center//Centrar");
  btParrafoDerecha = button("btParrafoDerecha", "\xBB", "Align right//Alinear a la derecha");
  // A QActionGroup is exclusive by default, so checking one alignment unchecks the other two.
  // UpdateFormatBar relies on this and checks just the one that applies.
  auto* alignment = new QActionGroup(this);
  for (QAction* a : {btParrafoIzquierda, btParrafoCentrado, btParrafoDerecha}) alignment->addAction(a);
  btVinnetas = button("btVinnetas", "\x95", "Bullets//Vi\xF1" "etas");

  // Buttons: on the focused pane, and only when one has the focus.
  auto style = [this](QAction* a, auto set) {
    connect(a, &QAction::triggered, this, [this, set](bool on) {
      if (ActualizandoFormato || FocusedPane() == nullptr) return;
      // The format starts empty and receives one property, so the merge leaves the others alone:
      // making a selection of mixed sizes bold keeps the sizes.
      QTextCharFormat format;
      set(format, on);
      FocusedPane()->mergeCurrentCharFormat(format);
    });
  };
  style(btNegrita, [](QTextCharFormat& c, bool on) { c.setFontWeight(on ? QFont::Bold : QFont::Normal); });
  style(btItalica, [](QTextCharFormat& c, bool on) { c.setFontItalic(on); });
  style(btSubrayado, [](QTextCharFormat& c, bool on) { c.setFontUnderline(on); });
  const std::pair<QAction*, Qt::Alignment> aligns[] = {
      {btParrafoIzquierda, Qt::AlignLeft}, {btParrafoCentrado, Qt::AlignHCenter}, {btParrafoDerecha, Qt::AlignRight}};
  for (const auto& [a, align] : aligns) {
    connect(a, &QAction::triggered, this, [this, align = align] {
      if (!ActualizandoFormato && FocusedPane() != nullptr) FocusedPane()->setAlignment(align);
    });
  }
  connect(btVinnetas, &QAction::triggered, this, [this](bool on) {
    QTextEdit* pane = FocusedPane();
    if (ActualizandoFormato || pane == nullptr) return;
    QTextCursor c = pane->textCursor();
    if (on) {
      c.createList(QTextListFormat::ListDisc);
    } else if (QTextList* list = c.currentList()) {
      // The walk takes in blocks that start at or before the selection's end. With blocks at 0, 10
      // and 20 and a selection of 3 to 10, those at 0 and 10 are treated. Without a selection both
      // ends are the caret, which gives one block.
      for (QTextBlock b = pane->document()->findBlock(c.selectionStart());
           b.isValid() && b.position() <= c.selectionEnd(); b = b.next()) {
        list->remove(b);
        // Read after the removal, so that this copy no longer carries the list membership; an
        // earlier copy would put the block back into the list. QTextList::remove leaves the list's
        // indent on the paragraph, hence the reset to 0.
        QTextBlockFormat plain = b.blockFormat();
        plain.setIndent(0);
        QTextCursor(b).setBlockFormat(plain);
      }
    }
  });

  // Boxes: on the active pane, which then takes the focus back.
  connect(tbTamannoFuente, &QSpinBox::valueChanged, this, [this](int size) {
    ApplyFormat([size](QTextCharFormat& c) { c.setFontPointSize(size); });
  });
  connect(cbColorFuente, &QComboBox::currentIndexChanged, this, [this](int index) {
    const QColor colour = cbColorFuente->itemData(index).value<QColor>();
    // Index -1, which UpdateFormatBar sets for a colour outside the box, yields no item data and
    // so an invalid colour, which is ignored here.
    if (colour.isValid()) ApplyFormat([colour](QTextCharFormat& c) { c.setForeground(colour); });
  });
  connect(cbFuentes, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    const QString family = font.family();
    ApplyFormat([family](QTextCharFormat& c) { c.setFontFamilies({family}); });
  });

  auto on = [this](const char* name, auto handler) { connect(Action(name), &QAction::triggered, this, handler); };
  // The pane is looked up at the moment of the command and not captured, so the handler follows
  // the user between panes and documents. Without a focused pane the command does nothing.
  auto onPane = [this, on](const char* name, auto handler) {
    on(name, [this, handler] {
      if (QTextEdit* pane = FocusedPane()) handler(pane);
    });
  };
  onPane("acEditUndo", [](QTextEdit* p) { p->undo(); });
  onPane("acEditCut", [](QTextEdit* p) {
    WaitCursor wait;
    p->cut();
  });
  onPane("acEditCopy", [](QTextEdit* p) {
    WaitCursor wait;
    p->copy();
  });
  onPane("acEditPaste", [](QTextEdit* p) {
    WaitCursor wait;
    p->paste();
  });
  // textCursor returns a copy, but the copy edits the same document. The text is removed without
  // touching the clipboard.
  onPane("acEditClear", [](QTextEdit* p) { p->textCursor().removeSelectedText(); });
  onPane("acEditSelectAll", [](QTextEdit* p) { p->selectAll(); });
  on("acEditorChangeFocus", [this] { acEditorChangeFocusExecute(); });
  on("acFormatFonts", [this] { acFormatFontsExecute(); });
  on("acToolsSpellChecker", [this] { acToolsSpellCheckerExecute(); });

  fdBuscarPalabra = new TFindReplaceDialog(false, this);
  rdReemplazarPalabra = new TFindReplaceDialog(true, this);
  auto open = [this](TFindReplaceDialog* dialog, int above) {
    QTextEdit* pane = FocusedPane();
    TSpellDoubleEditor* e = ActiveEditor();
    if (pane == nullptr || e == nullptr) return;
    const int x = (geometry().left() + width()) / 2 - 175;
    const int top = e->SourceEdit->mapToGlobal(QPoint(0, e->SourceEdit->y())).y() + e->SourceEdit->height();
    // The dialog is put on the far side of the pane being searched. With top at 500, Find opens at
    // 505 for the source pane and at 365 for the translation pane, where the 135 leaves room for
    // the dialog.
    dialog->move(x, pane == e->SourceEdit ? top + 5 : top - above);
    dialog->SetFindText(pane->textCursor().selectedText());
    dialog->show();
    dialog->raise();
  };
  on("acEditFind", [open, this] { open(fdBuscarPalabra, 135); });
  on("acEditReplace", [open, this] { open(rdReemplazarPalabra, 185); });
  connect(fdBuscarPalabra, &TFindReplaceDialog::FindNext, this, [this] {
    if (QTextEdit* pane = FocusedPane()) BuscarTexto(pane, fdBuscarPalabra->FindText(), true);
  });
  connect(rdReemplazarPalabra, &TFindReplaceDialog::FindNext, this, [this] { rdReemplazarPalabraFind(); });
  connect(rdReemplazarPalabra, &TFindReplaceDialog::Replace, this, [this] { rdReemplazarPalabraReplace(); });
  connect(rdReemplazarPalabra, &TFindReplaceDialog::ReplaceAll, this, [this] { rdReemplazarPalabraReplaceAll(); });
  // A running ReplaceAll tests this flag after handling pending events, which is how closing the
  // dialog stops it.
  connect(rdReemplazarPalabra, &TFindReplaceDialog::Closed, this, [this] { DetenerReemplazo = true; });

  // The modal steps are kept in callable members, so the commands can run with something else in
  // place of a real dialog.
  RunSpellingDialog = [](TSpellingDialog& dialog) { dialog.exec(); };
  ChooseFont = [this](QFont& font, QColor& colour) {
    TFontColorDialog dialog(this);
    dialog.SetFont(font);
    dialog.SetColour(colour);
    // The lambda holds the dialog by reference. That is valid because the connection ends when the
    // dialog, its sender, is destroyed.
    connect(&dialog, &TFontColorDialog::Applied, this,
            [this, &dialog] { fdFuentesApply(dialog.CurrentFont(), dialog.CurrentColour()); });
    // On a cancel the caller's font and colour stay as they were, but formats already sent through
    // Applied remain in the text.
    if (dialog.exec() != QDialog::Accepted) return false;
    font = dialog.CurrentFont();
    colour = dialog.CurrentColour();
    return true;
  };
}

void TfrPrincipal::ApplyFormat(const std::function<void(QTextCharFormat&)>& change) {
  TSpellDoubleEditor* e = ActiveEditor();
  // The flag test breaks the loop between bar and text: UpdateFormatBar sets the boxes, their
  // signals arrive here, and without it the displayed values would be written into the document.
  if (ActualizandoFormato || e == nullptr || e->ActiveEdit == nullptr) return;
  QTextCharFormat format;
  change(format);
  e->ActiveEdit->mergeCurrentCharFormat(format);
  // The box took the focus when it was used; giving it back lets the user type on in the new
  // format.
  e->ActiveEdit->setFocus();
}

void TfrPrincipal::UpdateFormatBar(QTextEdit* pane) {
  FlagScope updating(ActualizandoFormato);
  const QTextCharFormat f = pane->currentCharFormat();
  const QFont font = f.font();
  btNegrita->setChecked(font.bold());
  btItalica->setChecked(font.italic());
  btSubrayado->setChecked(font.underline());
  const QTextCursor c = pane->textCursor();
  btVinnetas->setChecked(c.currentList() != nullptr);
  // A point size of 0 means that the format sets none, so the document's default font decides.
  // That one can be -1 when the font is sized in pixels, and the box then keeps its value. The box
  // holds whole numbers: 10.5 shows as 11.
  const double size = f.fontPointSize() > 0 ? f.fontPointSize() : pane->document()->defaultFont().pointSizeF();
  if (size > 0) tbTamannoFuente->setValue(qRound(size));
  const QColor colour = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
  // findData gives -1 for a colour that is not in the box, which leaves the box without a current
  // item rather than showing a wrong colour.
  cbColorFuente->setCurrentIndex(cbColorFuente->findData(colour));
  cbFuentes->setCurrentFont(font);
  // The mask drops the vertical bits. What is neither centred nor right, justified text included,
  // shows as left.
  const Qt::Alignment align = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  if (align & Qt::AlignHCenter) btParrafoCentrado->setChecked(true);
  else if (align & Qt::AlignRight) btParrafoDerecha->setChecked(true);
  else btParrafoIzquierda->setChecked(true);
  if (isEnabled()) {
    const bool selection = c.hasSelection();
    Action("acEditCut")->setEnabled(selection);
    Action("acEditCopy")->setEnabled(selection);
    Action("acEditClear")->setEnabled(selection);
    // Undo follows the document's modified mark, not its undo stack.
    Action("acEditUndo")->setEnabled(pane->document()->isModified());
  }
}

bool TfrPrincipal::BuscarTexto(QTextEdit* pane, const QString& text, bool showMessage) {
  const QTextCursor c = pane->textCursor();
  // The search starts after the current selection, or at the top of the document when nothing is
  // selected, not at the caret. With a hit at 0 to 4 selected, the next search starts at 4 and so
  // moves past it.
  const QTextCursor found = FindInDocument(*pane->document(), text, c.hasSelection() ? c.selectionEnd() : 0,
                                           fdBuscarPalabra->WholeWord(), fdBuscarPalabra->MatchCase());
  if (found.isNull()) {
    if (showMessage) ShowInformation(InterfaceQText(kNotFound));
    return false;
  }
  pane->setTextCursor(found);
  return true;
}

void TfrPrincipal::rdReemplazarPalabraFind() {
  QTextEdit* pane = FocusedPane();
  if (pane == nullptr) return;
  const QTextCursor c = pane->textCursor();
  // Follows the same starting rule as BuscarTexto, but takes the text and both options from the
  // replace dialog, and reports a failure in every case.
  const QTextCursor found = FindInDocument(*pane->document(), rdReemplazarPalabra->FindText(),
                                           c.hasSelection() ? c.selectionEnd() : 0, rdReemplazarPalabra->WholeWord(),
                                           rdReemplazarPalabra->MatchCase());
  if (found.isNull()) {
    ShowInformation(InterfaceQText(kNotFound));
    return;
  }
  pane->setFocus();
  pane->setTextCursor(found);
}

void TfrPrincipal::rdReemplazarPalabraReplace() {
  rdReemplazarPalabraFind();
  QTextEdit* pane = FocusedPane();
  if (pane == nullptr || !pane->textCursor().hasSelection()) return;
  // The replacement stays selected, so the next search starts after it:
  // no occurrence is skipped and none inside the replacement is found.
  QTextCursor c = pane->textCursor();
  // Must be read before insertText, which replaces the selection and leaves the cursor without
  // one.
  const int start = c.selectionStart();
  c.insertText(rdReemplazarPalabra->ReplaceText());
  // After the insertion, anchor and position both stand at its end, so moving the position back
  // selects the new text. Replacing 5 to 9 with five letters leaves 5 to 10 selected, and the next
  // search starts at 10.
  c.setPosition(start, QTextCursor::KeepAnchor);
  pane->setTextCursor(c);
}

int TfrPrincipal::rdReemplazarPalabraReplaceAll() {
  QTextEdit* pane = FocusedPane();
  if (pane == nullptr) return 0;
  // Clears a stop left by an earlier closing of the dialog, which would otherwise end this run
  // after one replacement.
  DetenerReemplazo = false;
  const QString search = rdReemplazarPalabra->FindText();
  const QString replacement = rdReemplazarPalabra->ReplaceText();
  const QTextCursor selection = pane->textCursor();
  // Replacing begins after the selection and does not wrap, so occurrences before that point stay
  // as they are.
  int start = selection.hasSelection() ? selection.selectionEnd() : 0;
  int count = 0;
  pane->setFocus();
  for (;;) {
    QTextCursor found = FindInDocument(*pane->document(), search, start, rdReemplazarPalabra->WholeWord(),
                                       rdReemplazarPalabra->MatchCase());
    if (found.isNull()) break;
    // Taken before the insertion moves the cursor. Replacing "a" by "aa" in "a b a" gives at 0 and
    // start 2; the second hit is then at 5, start becomes 7 and the count is 2.
    const int at = found.selectionStart();
    found.insertText(replacement);
    pane->setTextCursor(found);
    ++count;
    // Searching on after the inserted text: a replacement that holds the
    // search text is never searched again.
    start = at + static_cast<int>(replacement.size());
    // Lets the window repaint and the dialog's closing be handled during a long run. The flag is
    // tested just after, so the replacement already made is counted.
    QCoreApplication::processEvents();
    if (DetenerReemplazo) break;
  }
  ShowInformation(InterfaceIsEnglish()
                      ? QString("Parlino has completed its search of the document and has made %1 replacements.").arg(count)
                      : QString("Parlino complet\u00F3 la b\u00FAsqueda en el documento y realiz\u00F3 %1 reemplazos.").arg(count));
  return count;
}

void TfrPrincipal::acEditorChangeFocusExecute() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  // When neither pane has the focus, the source pane gets it.
  if (FocusedPane() == e->SourceEdit) e->TranslationEdit->setFocus();
  else e->SourceEdit->setFocus();
}

void TfrPrincipal::acFormatFontsExecute() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr || e->ActiveEdit == nullptr) return;
  const QTextCharFormat current = e->ActiveEdit->currentCharFormat();
  QFont font = current.font();
  // Text without a colour of its own is shown in the pane's palette colour, so the dialog opens
  // with what the user sees.
  QColor colour = current.foreground().style() != Qt::NoBrush
                      ? current.foreground().color()
                      : e->ActiveEdit->palette().color(QPalette::Text);
  if (ChooseFont(font, colour)) fdFuentesApply(font, colour);
}

void TfrPrincipal::fdFuentesApply(const QFont& font, const QColor& colour) {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr || e->ActiveEdit == nullptr) return;
  // Unlike ApplyFormat, this sets family, size, weight, italics, underline and strikeout together,
  // so a mixed selection becomes uniform. An invalid colour leaves the text colours alone.
  QTextCharFormat format;
  format.setFontFamilies({font.family()});
  format.setFontPointSize(font.pointSizeF());
  format.setFontWeight(font.weight());
  format.setFontItalic(font.italic());
  format.setFontUnderline(font.underline());
  format.setFontStrikeOut(font.strikeOut());
  if (colour.isValid()) format.setForeground(colour);
  e->ActiveEdit->mergeCurrentCharFormat(format);
  e->ActiveEdit->setFocus();
}

bool TfrPrincipal::acToolsSpellCheckerExecute() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return false;
  QToolBar* bars[] = {tbEstandar, tbIdioma, tbControlesDeTraduccion, tbFormato, tbHerramientasOrvanas};
  for (QToolBar* bar : bars) bar->setEnabled(false);
  // Turns the bars back on at every return below, the missing dictionary included. The 5 in its
  // loop must match the length of the bars array.
  struct BarsBack {
    QToolBar** bars;
    ~BarsBack() {
      for (int i = 0; i < 5; ++i) bars[i]->setEnabled(true);
    }
  } back{bars};
  QTextEdit* pane = FocusedPane() == e->TranslationEdit ? e->TranslationEdit : e->SourceEdit;
  const bool sourceEnglish = GeneralOptions.EnglishToSpanish;
  // The translation pane holds the opposite language of the source: with EnglishToSpanish false,
  // the source is checked as Spanish and the translation as English.
  const bool english = pane == e->SourceEdit ? sourceEnglish : !sourceEnglish;
  platform::Speller* speller = SpellerFor(english);
  if (speller == nullptr) {
    ShowError(InterfaceQText(english ? "The English spelling dictionary cannot be found.//No se encuentra el diccionario "
                             "ortogr\xE1" "fico de ingl\xE9s."
                           : "The Spanish spelling dictionary cannot be found.//No se encuentra el diccionario "
                             "ortogr\xE1" "fico de espa\xF1ol."));
    return false;
  }
  TSpellingDialog dialog(pane, speller, this);
  // The dialog can be finished as soon as it is built, and is then not opened. If the user leaves
  // it early, Finished stays false and no closing message appears, yet the command still returns
  // true.
  if (!dialog.Finished()) RunSpellingDialog(dialog);
  if (dialog.Finished() && SpellCheckEndMessage) ShowInformation(InterfaceQText(kSpellingDone));
  // Words ignored or added during the check are no longer marked.
  e->SpellSourceEdit()->Recheck();
  e->SpellTranslationEdit()->Recheck();
  return true;
}

}  // namespace parlino
