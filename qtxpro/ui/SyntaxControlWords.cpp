// The syntax-control window's words, meanings and translations: selecting a
// word, painting the marks, the category buttons, the meaning tabs, the
// translations list, the switches and the keys and mouse in the panes.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/SubjectFields.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/SyntaxControlGuards.h"
#include "qtxpro/ui/SyntaxControlWindow.h"

namespace parlino {
namespace {

// The size is passed along with the pointer, so a null byte inside the text does not cut it short.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Images 2 and 3 of the meaning tabs: a meaning of several words, of one.
QIcon TabImage(int image) {
  QPixmap pixmap(10, 10);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Any image number other than 2 draws the single dot.
  if (image == 2) {
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(0, 3, 4, 4);
    p.drawEllipse(6, 3, 4, 4);
  } else {
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(2, 2, 6, 6);
  }
  return QIcon(pixmap);
}

// Start and length count pane characters, marks included, and both ends are clamped to the
// document. characterCount() includes the closing paragraph separator, so for a text of 5
// characters it is 6 and `last` is 5; start 3 with length 10 then paints 3 to 5. The private
// cursor leaves the pane's caret and selection alone.
void Paint(QTextEdit* pane, int start, int length, const QTextCharFormat& format) {
  if (length <= 0) return;
  QTextCursor c(pane->document());
  const int last = pane->document()->characterCount() - 1;
  c.setPosition(std::clamp(start, 0, last));
  c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
  c.setCharFormat(format);
}

QTextCharFormat Format(const QColor& colour, bool underline) {
  QTextCharFormat f;
  f.setForeground(colour);
  f.setFontWeight(QFont::Bold);
  f.setFontUnderline(underline);
  return f;
}

// The character under a point of a pane, or -1.
int CharacterAt(QTextEdit* pane, const QPoint& viewportPoint) {
  // hitTest works in document coordinates, so the scroll offsets are added to the viewport point.
  // cursorForPosition below takes the viewport point as it is.
  const QPointF at = QPointF(viewportPoint) + QPointF(pane->horizontalScrollBar()->value(),
                                                      pane->verticalScrollBar()->value());
  int hit = pane->document()->documentLayout()->hitTest(at, Qt::ExactHit);
  // An exact hit fails beside or below the text; the nearest caret position is taken then, so a
  // click in the margin still gives a place in the text.
  if (hit < 0) hit = pane->cursorForPosition(viewportPoint).position();
  return hit;
}

}  // namespace

// Only the English action is read, so acMeaningsEnglish and acMeaningsSpanish have to exclude each
// other for the Spanish choice to show here.
bool TfrControlDeSintaxis::MeaningsInEnglish() const { return Action("acMeaningsEnglish")->isChecked(); }

// The ids of the button group are the category codes. A code without a button gives null, which
// callers test.
QToolButton* TfrControlDeSintaxis::CategoryButton(int code) const {
  return qobject_cast<QToolButton*>(categoryGroup->button(code));
}

// QButtonGroup::id takes a non-const pointer, hence the cast; the button is not changed. A button
// outside the group gives -1.
int TfrControlDeSintaxis::CategoryOf(const QToolButton* button) const {
  return categoryGroup->id(const_cast<QToolButton*>(button));
}

int TfrControlDeSintaxis::SelectedWord() { return sesion_ ? sesion_->ObtenerPalabraElegida() : -1; }

// Takes a pane offset when `byPosition` is set, else a word index; `inSource` matters only for an
// offset. Only when the engine's selection really changes are the categories, meanings and
// translations listed again and the marks recoloured. PermitirRefrescar carries `refreshModifiers`
// down the chain btVerboClick, MeaningsFolderChange, TranslationsListClick, where the modifiers
// would otherwise be refreshed.
void TfrControlDeSintaxis::SelectWord(int positionOrIndex, bool inSource, bool refreshModifiers, bool byPosition) {
  if (!sesion_) return;
  PermitirRefrescar = refreshModifiers;
  const int before = selectedWord_;
  if (byPosition) {
    const TPaneOffsetMap& map = inSource ? sourceMap_ : translationMap_;
    // The pane shows inserted marks that the session's text does not have, so the offset is turned
    // back into a text offset first.
    sesion_->ElegirPalabraPorPosicionDeTexto(map.ToText(positionOrIndex), inSource);
  } else {
    sesion_->ElegirPalabra(positionOrIndex);
  }
  selectedWord_ = sesion_->ObtenerPalabraElegida();
  if (selectedWord_ != before) {
    int current = -1;
    const std::vector<int> codes = ListCategories(current);
    if (current >= 0 && current < static_cast<int>(codes.size())) {
      if (QToolButton* b = CategoryButton(codes[static_cast<std::size_t>(current)])) {
        // With this flag btVerboClick only lists the meanings and translations of the new word.
        // Without it, merely selecting a word would apply a category and could change the
        // translation.
        TBusyFlag programmatic(ClickProgramatico);
        btVerboClick(b);
      }
    }
    PaintWordMarks(false);
  }
  // True is the resting state, so list clicks that come later from elsewhere may refresh the
  // modifiers again.
  PermitirRefrescar = true;
  if (refreshModifiers && ModifiersVisible()) RefreshModifiers();
}

// With `reload` the mark maps are rebuilt and both texts set anew; without it only colours and
// carets change, using the maps of the last reload. A change in the marks switch therefore needs a
// reload, since it shifts the offsets.
void TfrControlDeSintaxis::PaintWordMarks(bool reload) {
  if (!sesion_) return;
  QTextEdit* source = deOracionATraducir->SourceEdit;
  QTextEdit* translation = deOracionATraducir->TranslationEdit;
  TPaintingPaused sourcePaused(source);
  TPaintingPaused translationPaused(translation);
  const bool marks = Action("acSyntaxControlShowRelativeClause")->isChecked();
  const int words = sesion_->ContarPalabrasDeSesion();
  const int selected = sesion_->ObtenerPalabraElegida();
  std::vector<TWordPositions> positions;
  std::vector<std::array<uint8_t, 11>> grammar;
  for (int i = 0; i < words; ++i) {
    positions.push_back(sesion_->ObtenerPosicionesDePalabraEnTextos(i));
    grammar.push_back(sesion_->ObtenerDatosGramaticalesDePalabra(i));
  }
  if (reload) {
    // The marks stand before the words they belong to, where they apply.
    sourceMap_.Clear();
    translationMap_.Clear();
    if (marks) {
      int previousLevel = 0;
      for (int i = 0; i < words; ++i) {
        const auto& g = grammar[static_cast<std::size_t>(i)];
        const TWordPositions& w = positions[static_cast<std::size_t>(i)];
        auto add = [&](const QString& mark) {
          // A word with no place in one of the texts gets no mark there, but its level still
          // counts for the comparison with the next word. In the source only the first span
          // carries the mark.
          if (!w.Source.empty() && w.Source.front().Start >= 0) sourceMap_.AddMark(w.Source.front().Start, mark);
          if (w.Translation.Start >= 0) translationMap_.AddMark(w.Translation.Start, mark);
        };
        if (g[8] != 0) add(" | ");
        if (g[10] != previousLevel) add(g[10] != 0 ? " / " : " \\ ");
        previousLevel = g[10];
      }
    }
    // The stored texts are rendered with the new marks; the session is not asked for them here.
    // RefreshTexts is what brings them up to date.
    source->setPlainText(sourceMap_.Render(Utf8(TextoOrigen)));
    translation->clear();
    translation->setCurrentCharFormat(source->currentCharFormat());
    translation->setPlainText(translationMap_.Render(Utf8(TextoTraduccion)));
  }
  const QTextCharFormat plain = Format(Qt::blue, false);
  const QTextCharFormat chosen = Format(Qt::red, true);
  const QTextCharFormat marked = Format(QColor(0, 128, 0), false);
  const QTextCharFormat markFormat = Format(Qt::black, false);
  // Both panes are first painted plain from end to end, which wipes the colours of the previous
  // selection. Words are painted over that, then the marks.
  Paint(source, 0, source->document()->characterCount() - 1, plain);
  Paint(translation, 0, translation->document()->characterCount() - 1, plain);
  int sourceCaret = -1;
  int translationCaret = -1;
  for (int i = 0; i < words; ++i) {
    const auto& g = grammar[static_cast<std::size_t>(i)];
    const TWordPositions& w = positions[static_cast<std::size_t>(i)];
    // The selected word's format wins over the one for g[9]. All other words get no format of
    // their own and keep the plain blue.
    const QTextCharFormat* format = i == selected ? &chosen : (g[9] != 0 ? &marked : nullptr);
    for (const TTextSpan& span : w.Source) {
      // The first span without a start ends the word's list; spans after it are not looked at.
      if (span.Start < 0) break;
      const int start = sourceMap_.ToPane(span.Start);
      // Span ends are inclusive, hence the + 1: pane offsets 4 and 7 give 7 - 4 + 1 = 4
      // characters. Both ends go through the map, so marks shown before or inside the span are
      // allowed for.
      if (format != nullptr) Paint(source, start, sourceMap_.ToPane(span.End) - start + 1, *format);
      // For a word of several spans the caret goes to the first one.
      if (i == selected && sourceCaret < 0) sourceCaret = start;
    }
    if (w.Translation.Start >= 0) {
      const int start = translationMap_.ToPane(w.Translation.Start);
      if (format != nullptr) {
        Paint(translation, start, translationMap_.ToPane(w.Translation.End) - start + 1, *format);
      }
      if (i == selected) translationCaret = start;
    }
  }
  // Marks come last, so that one lying inside a painted word still ends up black.
  for (const auto& m : sourceMap_.PaneMarks()) Paint(source, m.Start, m.Length, markFormat);
  for (const auto& m : translationMap_.PaneMarks()) Paint(translation, m.Start, m.Length, markFormat);
  // A negative place means the selected word does not occur in that pane, whose caret then stays
  // where it is.
  auto caret = [](QTextEdit* pane, int at) {
    if (at < 0) return;
    QTextCursor c = pane->textCursor();
    c.setPosition(std::min(at, pane->document()->characterCount() - 1));
    pane->setTextCursor(c);
  };
  caret(source, sourceCaret);
  caret(translation, translationCaret);
}

// Reads both texts from the session before rendering them, so this is the call to make after the
// engine changed the words or the translation. Clearing Tecleado lets the next typed character
// turn the translation plain again.
void TfrControlDeSintaxis::RefreshTexts(bool refreshModifiers) {
  if (!sesion_) return;
  Tecleado = false;
  TextoOrigen = sesion_->SourceText();
  TextoTraduccion = sesion_->TranslationText();
  PaintWordMarks(true);
  if (refreshModifiers && ModifiersVisible()) RefreshModifiers();
}

// Serves real clicks and programmatic ones. A real click first applies the category, its first
// meaning and a translation; if the engine then asks for new categories or has changed the words,
// the refresh is handed on and the method ends. Otherwise, and for a programmatic click, it goes
// on to fill the meaning tabs and the translations list.
void TfrControlDeSintaxis::btVerboClick(QToolButton* button) {
  if (!sesion_ || button == nullptr) return;
  button->setChecked(true);
  const int code = CategoryOf(button);
  const auto found = std::find(Categorias.begin(), Categorias.end(), static_cast<int16_t>(code));
  // The engine takes the category's place in the list made by ListCategories, not its code. A code
  // that is not listed gives -1.
  const int position = found == Categorias.end() ? -1 : static_cast<int>(found - Categorias.begin());
  // However the click ends, the cursor comes back and the next change
  // re-translates.
  struct TClickEnd {
    TfrControlDeSintaxis* w;
    std::unique_ptr<TWaitCursor> wait;
    // This runs on each return below, including the one through EndAnalysis, so sesion_ is tested
    // again before it is used.
    ~TClickEnd() {
      wait.reset();
      if (w->sesion_) w->sesion_->PonerRetraducir(true);
    }
  } end{this, nullptr};
  // The value says whether the meanings are wanted in the source language. From English to Spanish
  // that is the English switch itself; from Spanish to English it is the opposite, so with English
  // meanings switched on it is false.
  const bool english = GeneralOptions.EnglishToSpanish ? MeaningsInEnglish() : !MeaningsInEnglish();
  if (!ClickProgramatico) {
    end.wait = std::make_unique<TWaitCursor>();
    sesion_->ElegirCategoriaDePalabra(position, true);
    sesion_->ElegirAlternativa(0);
    TChoiceResult r;
    const int apply = TraduccionAAplicar == kNoTranslationGiven ? kKeepChosenSense : TraduccionAAplicar;
    sesion_->ElegirTraduccionAlternativa(apply, r);
    if (!sesion_->Valid()) {
      EndAnalysis(false);
      return;
    }
    if (r.RebuildCategories) {
      // RebuildCategories clicks a category button in turn, and that click reads
      // TraduccionAAplicar. It is set to keep the chosen sense for that time and then put back.
      const int saved = TraduccionAAplicar;
      TraduccionAAplicar = kKeepChosenSense;
      RebuildCategories();
      TraduccionAAplicar = saved;
      return;
    }
    if (r.WordsChanged) {
      // The engine may have joined, split or moved words, so the selection is taken from it again
      // by index. The modifiers are left to RefreshTexts, which would otherwise repeat the work.
      SelectWord(sesion_->ObtenerPalabraElegida(), true, false, false);
      RefreshTexts(true);
      return;
    }
    end.wait.reset();
  }
  // Choosing the category again prepares its meanings in the language of
  // the meanings buttons (the analysis has no separate call for it).
  const int count = sesion_->ElegirCategoriaDePalabra(position, english);
  FillMeaningTabs(count);
  MeaningsFolderChange(true);
}

// Rebuilds the tabs from the first `count` meanings of the chosen category and selects the one the
// engine marks as current. tabsProgrammatic_ is held meanwhile, because removing, adding and
// selecting tabs makes the tab bar signal changes that are not the user's.
void TfrControlDeSintaxis::FillMeaningTabs(int count) {
  TBusyFlag quiet(tabsProgrammatic_);
  while (MeaningsFolder->count() > 0) MeaningsFolder->removeTab(0);
  const bool meaningsFlag = GeneralOptions.EnglishToSpanish ? MeaningsInEnglish() : !MeaningsInEnglish();
  const std::vector<std::string>* fields = GetSubjectFieldList();
  const std::vector<std::string> none;
  int current = 0;
  for (int i = 0; i < count; ++i) {
    const TMeaningText m =
        sesion_->ObtenerTextosDeAlternativa(i, meaningsFlag, InterfaceIsEnglish(), fields ? *fields : none);
    MarcaMultipalabra = m.ItemFlag;
    MeaningsFolder->addTab(TabImage(m.ItemFlag != 0 ? 2 : 3), Utf8(m.Text));
    if (m.Current) current = i;
  }
  // This tab stands after the meanings and has no entry among them. MeaningsFolderChange knows it
  // by its last place and its exact text, so both must stay in step with this line.
  if (sesion_->PalabraSinNombrePropio()) MeaningsFolder->addTab("literal");
  MeaningsFolder->setCurrentIndex(MeaningsFolder->count() > 0 ? current : -1);
}

// Changes the labels in place, so the selected tab and the icons stay. The loop stops at the
// number of meanings, which leaves a "literal" tab after them untouched.
void TfrControlDeSintaxis::RelabelMeaningTabs() {
  if (!sesion_) return;
  const bool meaningsFlag = GeneralOptions.EnglishToSpanish ? MeaningsInEnglish() : !MeaningsInEnglish();
  const std::vector<std::string>* fields = GetSubjectFieldList();
  const std::vector<std::string> none;
  const int count = sesion_->ContarAlternativas();
  for (int i = 0; i < count && i < MeaningsFolder->count(); ++i) {
    const TMeaningText m =
        sesion_->ObtenerTextosDeAlternativa(i, meaningsFlag, InterfaceIsEnglish(), fields ? *fields : none);
    MeaningsFolder->setTabText(i, Utf8(m.Text));
  }
}

// A user's change applies the meaning with its first translation and may end in a rebuild or a
// full refresh. A programmatic change skips that and only lists the translations of the current
// tab.
void TfrControlDeSintaxis::MeaningsFolderChange(bool programmatic) {
  if (!sesion_) return;
  if (!programmatic && MeaningsFolder->currentIndex() >= 0) {
    const int tab = MeaningsFolder->currentIndex();
    TWaitCursor wait;
    if (tab == MeaningsFolder->count() - 1 && MeaningsFolder->tabText(tab) == "literal" &&
        sesion_->PalabraSinNombrePropio()) {
      bool valid = true;
      sesion_->DejarPalabraSinTraducir(valid);
      if (!valid) {
        EndAnalysis(false);
        return;
      }
      btSustantivo->setEnabled(true);
      btSustantivo->setChecked(true);
      int current = -1;
      // Leaving the word untranslated changes its categories, so the list is read again, cut to
      // kMaxCategories and closed with -1, as ListCategories does.
      std::vector<int> codes = sesion_->PrepararAlternativasDePalabra(current);
      if (codes.size() > kMaxCategories) codes.resize(kMaxCategories);
      Categorias.assign(codes.begin(), codes.end());
      Categorias.push_back(-1);
      CategoriaActual = current;
      sesion_->ElegirCategoriaDePalabra(current, true);
      FillMeaningTabs(sesion_->ContarAlternativas());
      // FillMeaningTabs has selected the engine's current meaning and its own flag has ended, so a
      // new one covers the move back to the last tab.
      TBusyFlag quiet(tabsProgrammatic_);
      MeaningsFolder->setCurrentIndex(MeaningsFolder->count() - 1);
    }
    sesion_->ElegirAlternativa(MeaningsFolder->currentIndex());
    TChoiceResult r;
    sesion_->ElegirTraduccionAlternativa(0, r);
    if (!sesion_->Valid()) {
      EndAnalysis(false);
      return;
    }
    if (r.RebuildCategories) {
      const int saved = TraduccionAAplicar;
      // The click made by the rebuild must take the first translation, like the choice just made
      // here, instead of the value left from elsewhere.
      TraduccionAAplicar = 0;
      RebuildCategories();
      TraduccionAAplicar = saved;
      return;
    }
    if (r.WordsChanged) {
      SelectWord(sesion_->ObtenerPalabraElegida(), true, false, false);
      RefreshTexts(true);
      return;
    }
  }
  // The meaning's translations are prepared by choosing it (the analysis
  // has no separate call for it); the word's own meaning is chosen again.
  const int tab = MeaningsFolder->currentIndex();
  // With 3 meanings, tabs 0 to 2 are meanings and tab 3 is "literal". That tab, or no tab at all
  // (-1), chooses nothing and lists the translations the session already has.
  const bool meaning = tab >= 0 && tab < sesion_->ContarAlternativas();
  FillTranslations(meaning ? sesion_->ElegirAlternativa(tab) : sesion_->ContarTraducciones());
  // When the session can be retranslated, the programmatic list click just refreshes the
  // modifiers, if allowed. Otherwise the chosen sense is kept and the texts are read again.
  if (sesion_->PuedeRetraducirSesion()) {
    TranslationsListClick(true);
  } else {
    sesion_->ConservarAcepcionElegida();
    RefreshTexts(true);
  }
}

// Rows are added in engine order, so a row's index is the translation's index, which
// TranslationsListClick relies on. The list is emptied even without a session.
void TfrControlDeSintaxis::FillTranslations(int count) {
  TranslationsList->clear();
  if (!sesion_) return;
  // The opposite of the flag used for the meaning tabs: true when the switch asks for the target
  // language.
  const bool otherLanguage = GeneralOptions.EnglishToSpanish ? !MeaningsInEnglish() : MeaningsInEnglish();
  const bool descriptors = Action("acMeaningsDescriptor")->isChecked();
  int used = -1;
  for (int i = 0; i < count; ++i) {
    const TTranslationText t = sesion_->ObtenerTextoDeTraduccion(i, descriptors, otherLanguage);
    // The tree given as parent takes ownership of the item. Long texts are cut to 200 characters
    // for display only.
    auto* item = new QTreeWidgetItem(TranslationsList, QStringList{Utf8(t.Text).left(200)});
    (void)item;
    if (t.Used && used < 0) used = i;
  }
  if (count > 0) {
    // Selecting the row in use, or the first if none is, must not look like a user's choice, so
    // the list's signals are blocked.
    const QSignalBlocker quiet(TranslationsList);
    TranslationsList->setCurrentItem(TranslationsList->topLevelItem(used >= 0 ? used : 0));
  }
}

// A programmatic call changes nothing in the session and at most refreshes the modifiers. A user's
// click applies the row's translation and reads the texts again, whether or not the words changed.
void TfrControlDeSintaxis::TranslationsListClick(bool programmatic) {
  if (!sesion_ || TranslationsList->currentItem() == nullptr) return;
  if (programmatic) {
    if (PermitirRefrescar && ModifiersVisible()) RefreshModifiers();
    return;
  }
  TWaitCursor wait;
  TChoiceResult r;
  sesion_->ElegirTraduccionAlternativa(TranslationsList->indexOfTopLevelItem(TranslationsList->currentItem()), r);
  if (!sesion_->Valid()) {
    EndAnalysis(false);
    return;
  }
  if (r.WordsChanged) SelectWord(sesion_->ObtenerPalabraElegida(), true, false, false);
  RefreshTexts(true);
}

// The selected word's categories (at most kMaxCategories), their buttons
// enabled; `current` is the engine's choice among them.
std::vector<int> TfrControlDeSintaxis::ListCategories(int& current) {
  current = -1;
  std::vector<int> codes = sesion_->PrepararAlternativasDePalabra(current);
  // `current` is not adjusted to the cut, so it may lie past the end; callers check its range
  // before indexing.
  if (codes.size() > kMaxCategories) codes.resize(kMaxCategories);
  Categorias.assign(codes.begin(), codes.end());
  Categorias.push_back(-1);
  CategoriaActual = current;
  // All buttons are switched off first, so none stays enabled from the word selected before.
  for (QAbstractButton* b : categoryGroup->buttons()) b->setEnabled(false);
  for (int code : codes) {
    if (QToolButton* b = CategoryButton(code)) b->setEnabled(true);
  }
  return codes;
}

// Unless ClickProgramatico is set, the click made here applies the category like a user's, with
// the translation its caller left in TraduccionAAplicar.
void TfrControlDeSintaxis::RebuildCategories() {
  if (!sesion_) return;
  int current = -1;
  const std::vector<int> codes = ListCategories(current);
  // The click may ask for another rebuild; that one lists and paints but
  // clicks no more.
  if (!rebuilding_ && current >= 0 && current < static_cast<int>(codes.size())) {
    TBusyFlag nested(rebuilding_);
    if (QToolButton* b = CategoryButton(codes[static_cast<std::size_t>(current)])) btVerboClick(b);
  }
  PaintWordMarks(true);
}

void TfrControlDeSintaxis::SwitchMeaningsLanguage(bool english) {
  // The action is set first, because both refills below read the language from it.
  Action(english ? "acMeaningsEnglish" : "acMeaningsSpanish")->setChecked(true);
  if (!sesion_) return;
  RelabelMeaningTabs();
  FillTranslations(sesion_->ContarTraducciones());
}

void TfrControlDeSintaxis::SwitchDescriptors() {
  if (!sesion_) return;
  // Descriptors appear only in the translations, so the meaning tabs need no new labels.
  FillTranslations(sesion_->ContarTraducciones());
}

void TfrControlDeSintaxis::SwitchMode(bool translate) {
  // The action and both boxes are set before the session is tested, so the mode shows even when
  // there is no analysis.
  Action(translate ? "acPhraseTranslation" : "acPhraseInterpretation")->setChecked(true);
  checkboxTraduccion->setChecked(translate);
  checkboxInterpretacion->setChecked(!translate);
  if (!sesion_) return;
  TWaitCursor wait;
  if (!sesion_->PonerModoDeTraduccion(translate, true)) {
    EndAnalysis(false);
    return;
  }
  RefreshTexts(true);
}

void TfrControlDeSintaxis::MoveThat(bool left) {
  if (!sesion_) return;
  if (!sesion_->MoverFrase(left)) {
    EndAnalysis(false);
    return;
  }
  RefreshTexts(true);
}

// The marks are part of the pane's text, so switching them needs a reload and not just new
// colours.
void TfrControlDeSintaxis::ShowRelativeClause() { PaintWordMarks(true); }

// Returning true swallows the event and false leaves it to the pane. Each pane is watched both as
// a widget, which gets the keys, and through its viewport, which gets the mouse.
bool TfrControlDeSintaxis::eventFilter(QObject* watched, QEvent* event) {
  QTextEdit* source = deOracionATraducir->SourceEdit;
  QTextEdit* translation = deOracionATraducir->TranslationEdit;
  QTextEdit* pane = nullptr;
  if (watched == source || watched == source->viewport()) pane = source;
  if (watched == translation || watched == translation->viewport()) pane = translation;
  if (pane == nullptr) return QDialog::eventFilter(watched, event);
  // While an operation runs, keys and clicks are swallowed, so none can start a second change in
  // the middle of the first.
  if (Busy() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress ||
                 event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == pane->viewport()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || ModoEdicion) return false;
    // The press is swallowed below, so the pane would not take the focus or move its caret by
    // itself; both are done by hand.
    pane->setFocus();
    const int at = CharacterAt(pane, mouse->position().toPoint());
    if (at >= 0) {
      QTextCursor c = pane->textCursor();
      c.setPosition(at);
      // The caret is placed before the word is selected. SelectWord moves it to the word's start
      // only if the selection changes, so a click in the word already selected leaves it where the
      // user clicked.
      pane->setTextCursor(c);
      SelectWord(at, pane == source, true, true);
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Escape are handled before the test of ModoEdicion, so they work while editing too.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
      ChangeFocus();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Cancel();
      return true;
    }
    if (ModoEdicion) return false;
    if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier) {
      if (!sesion_) return false;
      const int word = key->key() == Qt::Key_Left ? sesion_->BuscarPalabraPrevia()
                                                  : sesion_->BuscarPalabraSiguiente(false);
      // A negative index means there is no word on that side; the key is still swallowed and the
      // selection stays.
      if (word >= 0) SelectWord(word, pane == source, true, false);
      return true;
    }
    // Outside edit mode printable characters are swallowed and do not enter the text. Keys without
    // printable text, such as Shift with an arrow, go on to the pane.
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
      if (pane == translation && !Tecleado) {
        // The translation no longer matches the marks; it is shown plain.
        QTextCursor keep = translation->textCursor();
        Paint(translation, 0, translation->document()->characterCount() - 1, Format(Qt::blue, false));
        translation->setTextCursor(keep);
        Tecleado = true;
      }
      return true;
    }
  }
  return false;
}

}  // namespace parlino
