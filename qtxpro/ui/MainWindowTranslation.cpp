// The main window's translation runs: the phrase tables of the active
// document, phrase selection, the translation of one phrase with its
// formatting carried over, and the automatic run with its progress window.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "common/Common_Ini.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "common/MiTira.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/AmbiguityCheck.h"
#include "qtxpro/ui/DocumentExplorer.h"
#include "qtxpro/ui/DocumentWindows.h"
#include "qtxpro/ui/GrammarWindow.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PaneText.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

QString PhraseErrorMessage(const char* what) {
  return QString("Error in phrase.  Please report to ") + kSupportAddress + "\nError: " +
         QString::fromUtf8(what);
}

std::string TiraText(const TTira& tira) { return tira.Data != nullptr ? std::string(tira.Data) : std::string(); }

// Selects the table positions [first, last] (1-based, inclusive) of a pane.
void SelectTableRange(QTextEdit* pane, int first, int last) {
  QTextDocument& doc = *pane->document();
  QTextCursor c(&doc);
  c.setPosition(PosicionEnDocumento(doc, first));
  c.setPosition(PosicionEnDocumento(doc, last + 1), QTextCursor::KeepAnchor);
  pane->setTextCursor(c);
}

void CaretToEnd(QTextEdit* pane) {
  QTextCursor c = pane->textCursor();
  c.movePosition(QTextCursor::End);
  pane->setTextCursor(c);
}

// Selects phrase i of a table with its separator; false when there is none.
bool SelectPhrase(QTextEdit* pane, const TTablaDeFrases* table, int i) {
  int32_t s = 0;
  int32_t e = 0;
  if (!LimitesDeFrase(table, i, s, e)) return false;
  SelectTableRange(pane, s, e + LongitudDeSeparadorDeFrase(table, i));
  return true;
}

void RemoveBlanksBeforeCommas(std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ',') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    out += c;
  }
  text.swap(out);
}

}  // namespace

void TfrPrincipal::SetEngine(TTranslationEngine* engine) {
  engine_ = engine;
  for (const char* name : {"acTranslationSelectPreviousPhrase", "acTranslationSelectCurrentPhrase",
                           "acTranslationSelectNextPhrase"}) {
    Action(name)->setEnabled(engine != nullptr);
  }
  RefreshRunCommands();
}

void TfrPrincipal::PrepararTablasDeFrases(int panes) {
  TSpellDoubleEditor* e = ActiveEditor();
  const bool english = GeneralOptions.EnglishToSpanish;
  const bool enter = QTXAdvancedOptions.EnterEndsPhrase;
  auto prepare = [&](PTablaDeFrases& table, bool& stale, QTextEdit* pane, bool sourceLanguage) {
    if (stale) e->FreeTable(table);
    if (!table) {
      if (!sourceLanguage) e->EditedTranslations.clear();
      table = CrearTablaDeFrases();
      const std::string text = TextoDePanel(*pane->document());
      const uint8_t language = (sourceLanguage == english) ? 1 : 0;
      DividirEnFrases(Contexto, *table, text, enter,
                      TextoConLineasPartidas(Contexto, language, text), language);
    }
    stale = false;
  };
  if (panes == 0 || panes == 2) prepare(e->SourceTable, e->SourceTableStale, e->SourceEdit, true);
  if (panes == 1 || panes == 2) prepare(e->TranslationTable, e->TranslationTableStale, e->TranslationEdit, false);
}

int TfrPrincipal::SeleccionarFrase(TSpellDoubleEditor* editor, int kind, int index, int panes) {
  PrepararTablasDeFrases(panes);
  const TTablaDeFrases* source = editor->SourceTable.get();
  const int count = CantidadDeFrases(source);
  int32_t i = 0;
  if (index < 0) {
    const QTextDocument& doc = *editor->SourceEdit->document();
    const int position = PosicionEnPanel(doc, editor->SourceEdit->textCursor().selectionStart());
    int32_t s = 0;
    int32_t e = 0;
    if (!BuscarFraseEnPosicion(source, position, s, e, i) && count > 0 && position > source->Inicios[0]) {
      i = count - 1;
    }
  } else {
    i = index;
  }
  if (kind == 3 && i + 1 < count) ++i;
  if (kind == 4 && i - 1 >= 0 && i - 1 < count) --i;
  if (panes == 0 || panes == 2) SelectPhrase(editor->SourceEdit, source, i);
  if (panes != 0 && !SelectPhrase(editor->TranslationEdit, editor->TranslationTable.get(), i)) {
    CaretToEnd(editor->TranslationEdit);
  }
  return i;
}

void TfrPrincipal::SeleccionarFraseTraducida(TSpellDoubleEditor* editor) {
  if (!SelectPhrase(editor->SourceEdit, editor->SourceTable.get(), FraseActual)) CaretToEnd(editor->SourceEdit);
  if (!SelectPhrase(editor->TranslationEdit, editor->TranslationTable.get(), FraseActual)) {
    CaretToEnd(editor->TranslationEdit);
  }
}

void TfrPrincipal::TraducirFrase(TSpellDoubleEditor* editor, bool translate, int i) {
  // A failure in one phrase is reported and ends only that phrase: what was
  // written stays, and a run goes on with the next one.
  try {
    TraducirUnaFrase(editor, translate, i);
  } catch (const std::exception& error) {
    ShowError(PhraseErrorMessage(error.what()));
  } catch (...) {
    ShowError(PhraseErrorMessage("unknown"));
  }
}

void TfrPrincipal::TraducirUnaFrase(TSpellDoubleEditor* editor, bool translate, int i) {
  const QTextDocument& sourceDoc = *editor->SourceEdit->document();
  // The source does not change during a run: its table text is taken once.
  if (!Traduciendo || runSourceText_.empty()) runSourceText_ = TextoDePanel(sourceDoc);
  const std::string& sourceText = runSourceText_;
  TTira phrase(256, 256);
  char closing = 0;
  TextoDeFrase(editor->SourceTable.get(), i, sourceText, phrase, closing);
  int32_t s = 0;
  int32_t e = 0;
  TTextoConAjenos sent{TiraText(phrase), {}};
  if (LimitesDeFrase(editor->SourceTable.get(), i, s, e)) {
    QTextCursor c(editor->SourceEdit->document());
    c.setPosition(PosicionEnDocumento(sourceDoc, s));
    c.setPosition(PosicionEnDocumento(sourceDoc, e + 1), QTextCursor::KeepAnchor);
    sent.Ajenos = CaracteresAjenos(c.selectedText());
  }
  TPhraseTranslation result;
  // An engine that fails leaves the phrase as an engine error does: its
  // source text is written, so the phrase tables stay paired; the failure is
  // reported once the phrase is in place.
  std::string failure;
  try {
    engine_->TranslatePhrase(TiraText(phrase), closing, GeneralOptions.EnglishToSpanish, translate, result);
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown";
  }
  if (!failure.empty()) {
    result = TPhraseTranslation{};
    result.Error = -1;
  }
  std::string translation = result.Translation;
  // A failed phrase keeps its source text rather than vanishing.
  if (result.Error != 0) {
    translation = result.Source.empty() ? TiraText(phrase) : result.Source;
    result.Alignment.clear();
    result.Untranslated.clear();
  }
  RemoveBlanksBeforeCommas(translation);
  QTextEdit* pane = editor->TranslationEdit;
  if (!pane->textCursor().hasSelection()) CaretToEnd(pane);
  TTira separator(64, 64);
  TextoDeSeparador(editor->SourceTable.get(), FraseActual, sourceText, separator);
  const std::string separatorText = TiraText(separator);
  if (SobraPuntoFinal(translation, separatorText)) translation.pop_back();
  const QTextDocument& doc = *pane->document();
  const int selStart = PosicionEnPanel(doc, pane->textCursor().selectionStart());
  const int selLength = PosicionEnPanel(doc, pane->textCursor().selectionEnd()) - selStart;
  ActualizarTablaDeFrases(editor->TranslationTable.get(), pane->textCursor().hasSelection() ? selStart : 0,
                          selLength, translation, separatorText);
  {
    // Nothing is painted from here to the processEvents below: Qt paints the
    // panes only from the event loop, so the edits show at once, as one
    // change. The pane's updates are not switched off and on around them:
    // switched on again, the whole pane would be repainted (and its text
    // shaped again) for every phrase, where only the changed lines need it.
    editor->FollowTranslationEdits = false;  // the table was kept in step above
    QTextCursor c = pane->textCursor();
    c.insertText(TextoDeTablaParaPanel(translation + separatorText, sent));
    editor->TranslationTableStale = false;
    SeleccionarFraseTraducida(editor);
    CopiarFormatoPorAlineacion(result.Alignment, editor);
    editor->FollowTranslationEdits = true;
    if (static_cast<std::size_t>(i) < editor->EditedTranslations.size())
      editor->EditedTranslations[static_cast<std::size_t>(i)] = false;
  }
  editor->TranslationTableStale = false;
  QApplication::processEvents();
  for (const std::string& word : result.Untranslated) editor->UntranslatedWords.AddWord(TextoDeTablaParaPanel(word, sent));
  if (!failure.empty()) ShowError(PhraseErrorMessage(failure.c_str()));
}

void TfrPrincipal::CopiarFormatoPorAlineacion(const std::vector<TWordAlignment>& alignment,
                                              TSpellDoubleEditor* editor) {
  QTextEdit* source = editor->SourceEdit;
  QTextEdit* target = editor->TranslationEdit;
  QTextDocument& sourceDoc = *source->document();
  QTextDocument& targetDoc = *target->document();
  const int ss = PosicionEnPanel(sourceDoc, source->textCursor().selectionStart());
  const int se = PosicionEnPanel(sourceDoc, source->textCursor().selectionEnd());
  const int ts = PosicionEnPanel(targetDoc, target->textCursor().selectionStart());
  const int te = PosicionEnPanel(targetDoc, target->textCursor().selectionEnd());
  const int span = te - ts;  // the written translation with its separator
  if (span <= 0) return;
  // Document positions of the written stretch, table offset by offset (a
  // paragraph break is two table characters, a character beyond the BMP two
  // document positions), so that the loops below need no search per character.
  const int docTs = PosicionEnDocumento(targetDoc, ts);
  std::vector<int> docAt(static_cast<std::size_t>(span) + 1, docTs);
  {
    QTextCursor range(&targetDoc);
    range.setPosition(docTs);
    range.setPosition(PosicionEnDocumento(targetDoc, te), QTextCursor::KeepAnchor);
    const QString written = range.selectedText();
    int k = 0;
    int doc = docTs;
    for (qsizetype i = 0; i < written.size() && k < span; ++i) {
      docAt[static_cast<std::size_t>(k)] = doc;
      if (written[i] == QChar::ParagraphSeparator) {
        if (k + 1 < span) docAt[static_cast<std::size_t>(k + 1)] = doc;
        k += 2;
        doc += 1;
      } else if (written[i].isHighSurrogate()) {
        ++i;
        k += 1;
        doc += 2;
      } else {
        k += 1;
        doc += 1;
      }
    }
    for (; k <= span; ++k) docAt[static_cast<std::size_t>(k)] = doc;
  }
  const int docLast = targetDoc.characterCount() - 1;
  auto sourceFormatAt = [&sourceDoc](int p) {
    QTextCursor c(&sourceDoc);
    const int at = PosicionEnDocumento(sourceDoc, p);
    c.setPosition(std::min(at + 1, sourceDoc.characterCount() - 1));
    return c.charFormat();
  };
  // The formats the phrase ends with are worked out first, by document
  // position over the written stretch, and then written only where they
  // differ from what the pane holds: the phrases of a plain document change
  // nothing, and the pane's undo history keeps nothing for them (it held
  // about a hundred bytes a word).
  const int docEnd = std::max(docTs, std::min(docAt[static_cast<std::size_t>(span)], docLast));
  std::vector<QTextCharFormat> wanted(static_cast<std::size_t>(docEnd - docTs));
  // What a cursor at k's character reads: the character before it, or the
  // character itself at the start of a block that has one.
  auto targetFormatAt = [&](int k) {
    const int p = std::min(docAt[static_cast<std::size_t>(k)] + 1, docLast);
    const QTextBlock block = targetDoc.findBlock(p);
    const int read = p == block.position() && block.length() > 1 ? p : p - 1;
    if (read >= docTs && read < docEnd) return wanted[static_cast<std::size_t>(read - docTs)];
    QTextCursor c(&targetDoc);
    c.setPosition(p);
    return c.charFormat();
  };
  // Applies over the table offsets [first, last] of the written stretch.
  auto apply = [&](int first, int last, const QTextCharFormat& format) {
    const int from = std::max(docAt[static_cast<std::size_t>(first)], docTs);
    const int to = std::min(docAt[static_cast<std::size_t>(last + 1)], docEnd);
    for (int p = from; p < to; ++p) wanted[static_cast<std::size_t>(p - docTs)] = format;
  };
  apply(0, span - 1, QTextCharFormat());
  // Each aligned word takes its source word's format together with the
  // character after it; the covered marks reach one further. Nothing before
  // the written stretch or past it is read or written.
  std::vector<bool> covered;
  for (const TWordAlignment& a : alignment) {
    if (a.SourceStart < 0 || a.TargetStart < 0 || a.TargetEnd < 0 || a.TargetStart >= span) continue;
    const int c = a.TargetStart;
    const int length = std::clamp(a.TargetEnd - c + 2, 0, span - c);
    if (length > 0) apply(c, c + length - 1, sourceFormatAt(ss + a.SourceStart));
    if (covered.size() < static_cast<std::size_t>(c + length + 1)) covered.resize(static_cast<std::size_t>(c + length + 1));
    for (int k = c; k <= c + length; ++k) covered[static_cast<std::size_t>(k)] = true;
  }
  // A gap at mark k (the character at offset k - 1) takes the format of the
  // character before the nearest mark below it, else above it.
  const int marks = static_cast<int>(covered.size());
  for (int k = 0; k < marks; ++k) {
    if (covered[static_cast<std::size_t>(k)]) continue;
    int m = k - 1;
    while (m >= 0 && !covered[static_cast<std::size_t>(m)]) --m;
    if (m < 0) {
      m = k + 1;
      while (m < marks && !covered[static_cast<std::size_t>(m)]) ++m;
      if (m >= marks) break;  // nothing aligned
    }
    const int to = k - 1;
    const int from = m - 1;
    if (to < 0 || to >= span || from < 0 || from >= span) continue;
    apply(to, to, targetFormatAt(from));
  }
  // What the pane holds now, by the same positions: a paragraph break
  // carries the character format of the block it opens.
  std::vector<QTextCharFormat> held(wanted.size());
  for (QTextBlock block = targetDoc.findBlock(docTs); block.isValid() && block.position() < docEnd;
       block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int from = std::max(f.position(), docTs);
      const int to = std::min(f.position() + f.length(), docEnd);
      for (int p = from; p < to; ++p) held[static_cast<std::size_t>(p - docTs)] = f.charFormat();
    }
    const int separator = block.position() + block.length() - 1;
    if (separator >= docTs && separator < docEnd && block.next().isValid()) {
      held[static_cast<std::size_t>(separator - docTs)] = block.next().charFormat();
    }
  }
  // A format set on the pane keeps each character's own object index.
  auto changes = [&](std::size_t i) {
    QTextCharFormat f = wanted[i];
    f.setObjectIndex(held[i].objectIndex());
    return !(f == held[i]);
  };
  // The phrase's character and paragraph formats change as one edit: the
  // pane lays the paragraph out once for them all rather than once per word,
  // and the cursors below move without measuring their line each time. The
  // undo history takes them as one step.
  struct OneEdit {
    QTextCursor c;
    bool open = true;
    void End() {
      if (open) c.endEditBlock();
      open = false;
    }
    ~OneEdit() { End(); }
  } edit{QTextCursor(&targetDoc)};
  edit.c.beginEditBlock();
  for (std::size_t i = 0; i < wanted.size();) {
    if (!changes(i)) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < wanted.size() && changes(j) && wanted[j] == wanted[i]) ++j;
    QTextCursor c(&targetDoc);
    c.setPosition(docTs + static_cast<int>(i));
    c.setPosition(docTs + static_cast<int>(j), QTextCursor::KeepAnchor);
    c.setCharFormat(wanted[i]);
    i = j;
  }
  QTextCursor paragraph = target->textCursor();
  const QTextBlockFormat blockFormat = source->textCursor().blockFormat();
  bool sameBlocks = blockFormat.objectIndex() == -1;
  for (QTextBlock b = targetDoc.findBlock(paragraph.selectionStart()); sameBlocks && b.isValid(); b = b.next()) {
    sameBlocks = b.blockFormat() == blockFormat;
    if (b.contains(paragraph.selectionEnd())) break;
  }
  if (!sameBlocks) paragraph.setBlockFormat(blockFormat);
  edit.End();
  QTextCursor sc = source->textCursor();
  sc.setPosition(PosicionEnDocumento(sourceDoc, std::max(1, se - 1)));
  source->setTextCursor(sc);
  QTextCursor tc = target->textCursor();
  tc.setPosition(PosicionEnDocumento(targetDoc, te));
  target->setTextCursor(tc);
}

void TfrPrincipal::FindRunStart() {
  TSpellDoubleEditor* e = ActiveEditor();
  ModoDeInicio = (e->SourceEdit->textCursor().hasSelection() || !e->TranslationEdit->document()->isEmpty()) ? 2 : 0;
  if (ModoDeInicio == 0) {
    QTextCursor c = e->SourceEdit->textCursor();
    c.setPosition(0);
    e->SourceEdit->setTextCursor(c);
  }
  FraseActual = SeleccionarFrase(e, 2, -1, ModoDeInicio);
  // Phrases pair by their order: a run started past the last translated
  // phrase would write its first translation in the place of the first
  // missing one. It starts at the first phrase without a translation.
  const int translated = CantidadDeFrases(e->TranslationTable.get());
  if (ModoDeInicio == 2 && FraseActual > translated) FraseActual = SeleccionarFrase(e, 2, translated, 2);
  TotalDeFrases = CantidadDeFrases(e->SourceTable.get());
  FrasesDesdeGuardado = 0;
}

bool TfrPrincipal::ChecksBeforeRun(TSpellDoubleEditor* e) {
  if (QTXAdvancedOptions.SpellCheckBeforeTranslation) {
    QTextEdit* source = e->SourceEdit;
    const int start = source->textCursor().selectionStart();
    const int length = source->textCursor().selectionEnd() - start;
    source->setFocus();
    const bool endMessage = SpellCheckEndMessage;
    SpellCheckEndMessage = false;
    const bool checked = acToolsSpellCheckerExecute();
    SpellCheckEndMessage = endMessage;
    // Corrections may have shortened the text.
    const int last = source->document()->characterCount() - 1;
    QTextCursor c(source->document());
    c.setPosition(std::min(start, last));
    c.setPosition(std::min(start + length, last), QTextCursor::KeepAnchor);
    source->setTextCursor(c);
    if (!checked) return false;
  }
  if (QTXAdvancedOptions.AmbiguityCheckBeforeTranslation && !GeneralOptions.EnglishToSpanish &&
      !AmbiguityCheck(e, false)) {
    return false;
  }
  return true;
}

bool TfrPrincipal::AmbiguityCheck(TSpellDoubleEditor* editor, bool report) {
  if (editor == nullptr || Contexto == nullptr) return false;
  std::string folder = FileLocations[FileLocation::Databases];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  TAmbiguityCheckHooks hooks;
  hooks.ShowDialog = RunAmbiguityDialog;
  hooks.ShowInformation = ShowInformation;
  hooks.ShowError = ShowError;
  bool replaced = false;
  const bool done = RunAmbiguityCheck(*Contexto, folder, InterfaceIsEnglish(),
                                      QTXAdvancedOptions.AmbiguityCheckCaseSensitive,
                                      QTXAdvancedOptions.CheckForInitialH,
                                      QTXAdvancedOptions.CheckForNOmission, *editor->SourceEdit, report,
                                      hooks, &replaced);
  if (replaced) editor->SourceTableStale = true;
  return done;
}

bool TfrPrincipal::actionTranslationAmbiguityCheckExecute() {
  if (GeneralOptions.EnglishToSpanish) return false;
  return AmbiguityCheck(ActiveEditor(), true);
}

namespace {

// Live spelling is paused from the checks to the end of a command, and back
// however the command ends: then only what the command changed is checked,
// in the background.
struct LiveSpellingBack {
  TSpellDoubleEditor* e;
  explicit LiveSpellingBack(TSpellDoubleEditor* editor) : e(editor) { e->PauseLiveSpelling(true); }
  ~LiveSpellingBack() { e->PauseLiveSpelling(false); }
  LiveSpellingBack(const LiveSpellingBack&) = delete;
  LiveSpellingBack& operator=(const LiveSpellingBack&) = delete;
};

// Written over an earlier translation in the middle of a pane, each phrase
// would have Qt move every line after it (a re-run of a large document went
// twenty times slower than its first run): the translation pane's layout
// waits while a run writes it, and is made once at the end, by Qt's own
// layout, a step at a time. Shown, the pane is laid out and painted once a
// second meanwhile; in between it keeps the picture it had, never one of
// lines not laid out.
class TTranslationLayoutPaused {
 public:
  explicit TTranslationLayoutPaused(QTextEdit* pane)
      : pane_(pane), document_(pane->document()), size_(document_->pageSize()) {
    Pause();
    shown_.start();
  }
  ~TTranslationLayoutPaused() { Resume(); }
  TTranslationLayoutPaused(const TTranslationLayoutPaused&) = delete;
  TTranslationLayoutPaused& operator=(const TTranslationLayoutPaused&) = delete;
  void ShowNowAndThen(bool updating) {
    if (!updating || shown_.elapsed() < kShowEveryMs) return;
    Resume();
    QApplication::processEvents();
    size_ = document_->pageSize();
    Pause();
    shown_.restart();
  }

 private:
  static constexpr int kShowEveryMs = 1000;
  void Pause() {
    pane_->viewport()->setUpdatesEnabled(false);
    document_->setPageSize(QSizeF(0, 0));
  }
  void Resume() {
    // A pane resized meanwhile has set its own size already.
    if (document_->pageSize() == QSizeF(0, 0)) document_->setPageSize(size_);
    pane_->viewport()->setUpdatesEnabled(true);
  }
  QTextEdit* pane_;
  QTextDocument* document_;
  QSizeF size_;
  QElapsedTimer shown_;
};

QString InterpretationWarning() {
  if (InterfaceIsEnglish()) {
    return QString::fromUtf8(
               "Spanish to English direction is still in a very elementary state.  It will "
               "translate only short, simple sentences. It could even cause a crash.  ") +
           QString::fromUtf8(
               "On future upgrades this function will be progressively improved until the final "
               "Version 2.0, which will be released without additional cost to all registered "
               "Users.");
  }
  return QString::fromUtf8(
             "La dirección español a inglés está todavía en un estado muy elemental.  Traducirá "
             "solamente frases cortas y simples.  Inclusive puede causar caídas del sistema.  ") +
         QString::fromUtf8(
             "En actualizaciones futuras esta función será progresivamente mejorada hasta la "
             "versión final 2.0, la cual será lanzada sin costo adicional para todos los "
             "usuarios registrados.");
}

}  // namespace

void TfrPrincipal::RefreshRunCommands() {
  const bool on = engine_ != nullptr && !Traduciendo;
  for (const char* name : {"acTranslationAutomatically", "acTranslationInteractively", "actionInterpretation",
                           "acTranslationGramatic"})
    Action(name)->setEnabled(on);
}

void TfrPrincipal::acTranslationAutomaticallyExecute() {
  if (engine_ == nullptr) return;
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  LiveSpellingBack liveSpelling(e);
  if (!ChecksBeforeRun(e)) return;
  RunAutomatic(e, true, true);
}

void TfrPrincipal::actionInterpretationExecute() {
  if (engine_ == nullptr || Traduciendo) return;
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  // However the command ends, the document is refreshed and its tables
  // rebuilt, and live spelling comes back.
  struct Refresh {
    TfrPrincipal* w;
    ~Refresh() {
      try {
        w->deArchivoChange();
        w->PrepararTablasDeFrases(2);
      } catch (...) {
      }
    }
  };
  LiveSpellingBack liveSpelling(e);
  Refresh refresh{this};
  if (!ChecksBeforeRun(e)) return;
  if (!GeneralOptions.EnglishToSpanish && !ConfirmInformation(InterpretationWarning())) return;
  RunAutomatic(e, false, false);
}

void TfrPrincipal::acTranslationGramaticExecute() {
  if (engine_ == nullptr || Traduciendo) return;
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  LiveSpellingBack liveSpelling(e);
  if (!ChecksBeforeRun(e)) return;
  PrepararTablasDeFrases(2);
  FindRunStart();
  FraseActual = FraseActual - 1;
  TfrGramatica window(this);
  {
    // The hourglass while the first phrase is analysed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorBack {
      ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursor;
    window.StartGrammar();
  }
  RunGrammarWindow(window);
}

void TfrPrincipal::RunAutomatic(TSpellDoubleEditor* e, bool translate, bool watchUpdateWindow) {
  // Whatever ends the run, the window comes back enabled and painting, the
  // progress window goes, and the editor is followed again.
  struct RunGuard {
    TfrPrincipal* w;
    TSpellDoubleEditor* e;
    TNotifyEvent onChange;
    std::vector<QToolBar*> hiddenBars;
    ~RunGuard() {
      e->setUpdatesEnabled(true);
      for (QToolBar* bar : hiddenBars) bar->show();
      w->setEnabled(true);
      delete w->progress_;
      w->progress_ = nullptr;
      e->SetOnChange(onChange);
      QApplication::restoreOverrideCursor();
      if (QTXGeneralOptions.AllowBackgroundSave) w->tmAutoGuardado.start();
      w->Traduciendo = false;
      w->RefreshRunCommands();
      w->runSourceText_.clear();
      e->setFocus();
      if (onChange) onChange(e);
      w->PrepararTablasDeFrases(2);
      if (w->engine_ != nullptr) w->engine_->EndRun();
    }
  };
  Traduciendo = true;
  RefreshRunCommands();
  tmAutoGuardado.stop();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  RunGuard guard{this, e, e->OnChange(), {}};
  e->SetOnChange(nullptr);
  e->UntranslatedWords.Clear();
  PrepararTablasDeFrases(2);
  FindRunStart();
  DetenerTraduccion = false;
  runSourceText_.clear();
  // Floating tool bars would stay usable over the disabled window.
  for (QToolBar* bar : {tbEstandar, tbControlesDeTraduccion, tbFormato}) {
    if (bar->isFloating() && bar->isVisible()) {
      bar->hide();
      guard.hiddenBars.push_back(bar);
    }
  }
  // A window of its own, kept over this one: as a child it would be
  // disabled with this window and take no click (Cancel, Minimize, Update
  // Window).
  progress_ = new TfrTraduccionAutomatica(nullptr);
  progress_->winId();
  if (progress_->windowHandle() != nullptr && windowHandle() != nullptr)
    progress_->windowHandle()->setTransientParent(windowHandle());
  progress_->SetTotal(TotalDeFrases);
  progress_->SetTranslated(FraseActual);
  progress_->OnCancel = [this] { DetenerTraduccion = true; };
  setEnabled(false);
  progress_->setEnabled(true);
  progress_->show();
  QApplication::processEvents();
  // Phrases the user edited by hand are kept unless the user asks for them
  // to be translated again.
  bool overEdits = false;
  for (int i = FraseActual; i < TotalDeFrases && !overEdits; ++i) {
    if (e->TranslationEdited(i)) {
      overEdits = AskRetranslateEdited();
      break;
    }
  }
  engine_->BeginRun();
  std::optional<TTranslationLayoutPaused> layoutPaused(std::in_place, e->TranslationEdit);
  while (FraseActual < TotalDeFrases && !DetenerTraduccion) {
    auto updating = [&] {
      return !watchUpdateWindow || progress_ == nullptr || progress_->checkboxUpdateWindow->isChecked();
    };
    const bool update = updating();
    if (overEdits || !e->TranslationEdited(FraseActual)) TraducirFrase(e, translate, FraseActual);
    SeleccionarFrase(e, 2, FraseActual + 1, 2);
    ++FraseActual;
    if (progress_ != nullptr) progress_->SetTranslated(FraseActual);
    ++FrasesDesdeGuardado;
    if (QTXGeneralOptions.SaveEach && FrasesDesdeGuardado == QTXGeneralOptions.SaveEachPhrases) {
      FrasesDesdeGuardado = 0;
      if (!e->FileName().isEmpty()) acFileSaveExecute();
    }
    const bool nowUpdate = updating();
    if (nowUpdate != update) e->setUpdatesEnabled(nowUpdate);
    layoutPaused->ShowNowAndThen(nowUpdate);
  }
  layoutPaused.reset();
  e->setUpdatesEnabled(true);
  QTextCursor sc = e->SourceEdit->textCursor();
  sc.clearSelection();
  e->SourceEdit->setTextCursor(sc);
  QTextCursor tc = e->TranslationEdit->textCursor();
  if (FraseActual >= TotalDeFrases) {
    // The last written phrase ends where the translation table says, with
    // its separator.
    int written = 0;
    int32_t s = 0;
    int32_t last = 0;
    if (TotalDeFrases > 0) {
      // Without the last phrase's place nothing is known to be left over.
      written = LimitesDeFrase(e->TranslationTable.get(), TotalDeFrases - 1, s, last)
                    ? PosicionEnDocumento(*e->TranslationEdit->document(),
                                          last + LongitudDeSeparadorDeFrase(e->TranslationTable.get(),
                                                                            TotalDeFrases - 1) + 1)
                    : e->TranslationEdit->document()->characterCount() - 1;
    }
    // Text left over from an earlier, longer translation goes.
    tc.setPosition(written);
    tc.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tc.removeSelectedText();
    tc.setPosition(0);
    e->TranslationEdit->setTextCursor(tc);
    sc.setPosition(0);
    e->SourceEdit->setTextCursor(sc);
    if (e->TranslationTable) {
      if (CantidadDeFrases(e->TranslationTable.get()) > TotalDeFrases) {
        PonerCantidadDeFrases(e->TranslationTable.get(), static_cast<uint16_t>(TotalDeFrases));
      }
      PonerLongitudTotal(e->TranslationTable.get(),
                         static_cast<int32_t>(TextoDePanel(*e->TranslationEdit->document()).size()));
    }
    e->TranslationTableStale = false;
  } else {
    tc.clearSelection();
    e->TranslationEdit->setTextCursor(tc);
  }
  e->Modified = true;
  if (frPalabrasNoTraducidas->isVisible()) frPalabrasNoTraducidas->FillList();
  const QTextDocument& sourceDocument = *e->SourceEdit->document();
  if (FraseActual >= TotalDeFrases &&
      TablaDeFrasesCortada(e->SourceTable.get(), TextoDePanel(sourceDocument)) && ShowInformation) {
    // The phrase table holds no more phrases: say where the translation
    // stopped rather than leave the rest silently untranslated.
    const int position = PosicionEnDocumento(sourceDocument, e->SourceTable->LongitudTotal + 1);
    const int line = sourceDocument.findBlock(position).blockNumber() + 1;
    ShowInformation(InterfaceQText("This document has more phrases than one translation can hold: its first %d "
                                   "phrases were translated, up to line %l; the text from there on was not "
                                   "translated.//Este documento tiene m\xE1s frases de las que caben en una "
                                   "traducci\xF3n: se tradujeron sus primeras %d frases, hasta la l\xEDnea %l; "
                                   "el texto que sigue no se tradujo.")
                        .replace("%d", QString::number(TotalDeFrases))
                        .replace("%l", QString::number(line)));
  }
}

}  // namespace parlino
