// The main window's interactive run (the syntax-control window over the
// active document), the formatting of a phrase the user accepted there, and
// the document-options menu of the status bar.
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextCursor>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PhraseAnalysis.h"
#include "qtxpro/ui/SyntaxControlGuards.h"
#include "qtxpro/ui/SyntaxControlWindow.h"

namespace parlino {
namespace {

// Table offsets count a character beyond the BMP once; the analysis counts
// it as Qt does, twice.
int TableOffset(const QString& text, int utf16) {
  // A negative offset is passed through unchanged, so it cannot be mistaken for a real place in
  // the text.
  if (utf16 < 0) return utf16;
  int offset = utf16;
  for (int i = 0; i < utf16 && i < text.size(); ++i) {
    // A character beyond the BMP takes a high and a low unit, and dropping one for each low unit
    // before the offset counts it once. In such a character followed by "a", the "a" at 2 becomes
    // 1.
    if (text[i].isLowSurrogate()) --offset;
  }
  return offset;
}

// The name doubles as the action's object name and is the key by which a row and its menu item
// find each other. The row's place in its table is the option's value.
struct TMenuRow {
  const char* name;
  const char* english;
  const char* spanish;
};

// The order must match TEstilo, since the index is cast to it and back: choosing the second row
// stores value 1. The other tables are tied to their own types in the same way.
const TMenuRow kStyles[] = {{"menuitemEstiloTextoNormal", "Normal Text", "Texto Normal"},
                            {"menuitemEstiloNoticias", "News", "Noticias"},
                            {"menuitemEstiloGlosario", "Glossary", "Glosario"},
                            {"menuitemEstiloCorreoElectronico", "e-mail", "Correo Electrónico"}};
const TMenuRow kGenders[] = {{"menuitemGeneroDeAutorMasculino", "Masculine", "Masculino"},
                             {"menuitemGeneroDeAutorFemenino", "Feminine", "Femenino"}};
const TMenuRow kNumbers[] = {{"menuitemNumeroDeAutorSingular", "Singular", "Singular"},
                             {"menuitemNumeroDeAutorPlural", "Plural", "Plural"}};
const TMenuRow kAddresses[] = {{"menuitemModoFormal", "Formal", "Formal"},
                               {"menuitemModoInformal", "Informal", "Informal"}};
// The length 9 is written out wherever this table is passed, so adding a row means changing those
// calls too.
const TMenuRow kTopics[] = {{"menuitemNinguno", "None", "Ninguno"},
                            {"menuitemNegocios", "Business", "Negocios"},
                            {"menuitemLeyes", "Law", "Leyes"},
                            {"menuitemComputacionInternet", "Computer & Internet", "Computación e Internet"},
                            {"menuitemQuimica", "Chemistry", "Química"},
                            {"menuitemElectronica", "Electrical & Electronics", "Electrónica"},
                            {"menuitemMecanica", "Mechanics", "Mecánica"},
                            {"menuitemIngenieria", "Engineering", "Ingeniería"},
                            {"menuitemMedicina", "Medicine", "Medicina"}};

QString Caption(const TMenuRow& row) {
  // Qt reads a single & in a menu text as the mark of a shortcut key. Doubled, "Computer &&
  // Internet" is displayed with one plain &.
  return QString::fromUtf8(InterfaceIsEnglish() ? row.english : row.spanish).replace("&", "&&");
}

}  // namespace

void TfrPrincipal::ApplyPhraseFormatting(TPhraseAnalysis& analysis, TSpellDoubleEditor* editor) {
  if (editor == nullptr) return;
  // Both panes stay paused until the method returns, so the copying of formats is not painted step
  // by step.
  TPaintingPaused source(editor->SourceEdit);
  TPaintingPaused target(editor->TranslationEdit);
  const QString sourceText = QString::fromUtf8(analysis.SourceText());
  const QString translationText = QString::fromUtf8(analysis.TranslationText());
  // A local copy, so converting the offsets leaves the analysis as it was. Each side is converted
  // against its own text, because the characters that shift offsets can differ between source and
  // translation.
  std::vector<TWordAlignment> alignment = analysis.Alignment();
  for (TWordAlignment& a : alignment) {
    a.SourceStart = TableOffset(sourceText, a.SourceStart);
    a.SourceEnd = TableOffset(sourceText, a.SourceEnd);
    a.TargetStart = TableOffset(translationText, a.TargetStart);
    a.TargetEnd = TableOffset(translationText, a.TargetEnd);
  }
  CopiarFormatoPorAlineacion(alignment, editor);
}

// Later calls return the same window, which the member owns, so callers must not delete it. The
// style, gender, number and address handlers come through here too, and may be what creates it.
TfrControlDeSintaxis* TfrPrincipal::ControlDeSintaxis() {
  // Made at its first use: most sessions never open it, and its rows of
  // controls hold about a megabyte.
  if (!frControlDeSintaxis_) frControlDeSintaxis_ = std::make_unique<TfrControlDeSintaxis>(this);
  return frControlDeSintaxis_.get();
}

void TfrPrincipal::acTranslationInteractivelyExecute() {
  // Traduciendo stays set while a run is under way, so a second start from the menu returns here
  // at once.
  if (engine_ == nullptr || Traduciendo) return;
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  // Whatever ends the command, live spelling, the timer, the busy flag and
  // the phrase tables come back.
  struct TRunEnd {
    TfrPrincipal* w;
    TSpellDoubleEditor* e;
    // Separates the two ways out: if the checks refuse the run, just the live spelling is resumed,
    // while the timer, the busy flag and the tables, not yet touched, are left alone.
    bool running = false;
    ~TRunEnd() {
      if (running) {
        // The option is read when the run ends, so a change made meanwhile decides whether the
        // timer starts again.
        if (QTXGeneralOptions.AllowBackgroundSave) w->tmAutoGuardado.start();
        w->Traduciendo = false;
        w->deArchivoChange();
        w->PrepararTablasDeFrases(2);
      }
      e->PauseLiveSpelling(false);
    }
  } end{this, e};
  // Paused after the guard exists and before the checks, so a refusal on the next line still
  // resumes it.
  e->PauseLiveSpelling(true);
  if (!ChecksBeforeRun(e)) return;
  end.running = true;
  Traduciendo = true;
  tmAutoGuardado.stop();
  int result = 0;
  {
    TWaitCursor wait;
    e->UntranslatedWords.Clear();
    PrepararTablasDeFrases(2);
    FindRunStart();
    // Steps back by one phrase before the window starts; the branch for result 4 works with
    // FraseActual + 1 to match.
    FraseActual -= 1;
    TfrControlDeSintaxis* window = ControlDeSintaxis();
    window->StartInteractiveTranslation();
    // The normal cursor must be back before the modal window opens, or the user would work in it
    // under the wait cursor.
    wait.Restore();
    result = RunSyntaxControl ? RunSyntaxControl(*window) : window->exec();
  }
  // Result 4 means carrying on automatically: the next phrase is selected and made current first,
  // so that run takes over from there. With other results the command just ends.
  if (result == 4) {
    SeleccionarFrase(e, 2, FraseActual + 1, 2);
    FraseActual += 1;
    // The automatic run is a command of its own, with its own checks and
    // its own end.
    Traduciendo = false;
    // The guard is still alive during this call, so its closing steps run after the automatic run
    // has returned.
    acTranslationAutomaticallyExecute();
  }
}

void TfrPrincipal::CreateOptionsMenu() {
  popupmenuOpciones = new QMenu(this);
  popupmenuOpciones->setObjectName("popupmenuOpciones");
  // The items of a group share one handler and are told apart by the action passed to it. The
  // exclusive group keeps one item checked at a time.
  auto group = [this](QMenu* menu, const TMenuRow* rows, int count, void (TfrPrincipal::*click)(QObject*)) {
    auto* exclusive = new QActionGroup(menu);
    for (int i = 0; i < count; ++i) {
      // The English text is provisional: popupmenuOpcionesPopup sets the captions for the
      // interface language whenever the menu is about to show.
      QAction* a = menu->addAction(QString::fromUtf8(rows[i].english));
      a->setObjectName(rows[i].name);
      a->setCheckable(true);
      exclusive->addAction(a);
      // triggered comes from a user's choice and not from setChecked, so CheckOptionsMenuItems can
      // set the marks without calling the handlers again.
      connect(a, &QAction::triggered, this, [this, a, click] { (this->*click)(a); });
    }
  };
  menuitemEstilo = popupmenuOpciones->addMenu("Style");
  menuitemEstilo->menuAction()->setObjectName("menuitemEstilo");
  group(menuitemEstilo, kStyles, 4, &TfrPrincipal::menuitemEstiloTextoNormalClick);
  menuitemTraduccion = popupmenuOpciones->addMenu("Translation");
  menuitemTraduccion->menuAction()->setObjectName("menuitemTraduccion");
  menuitemGeneroDeAutor = menuitemTraduccion->addMenu("Author Gender");
  menuitemGeneroDeAutor->menuAction()->setObjectName("menuitemGeneroDeAutor");
  group(menuitemGeneroDeAutor, kGenders, 2, &TfrPrincipal::menuitemGeneroDeAutorMasculinoClick);
  menuitemNumeroDeAutor = menuitemTraduccion->addMenu("Author Number");
  menuitemNumeroDeAutor->menuAction()->setObjectName("menuitemNumeroDeAutor");
  group(menuitemNumeroDeAutor, kNumbers, 2, &TfrPrincipal::menuitemNumeroDeAutorSingularClick);
  menuitemModo = menuitemTraduccion->addMenu("Address");
  menuitemModo->menuAction()->setObjectName("menuitemModo");
  group(menuitemModo, kAddresses, 2, &TfrPrincipal::menuitemModoFormalClick);
  menuitemTopico = menuitemTraduccion->addMenu("Topic");
  menuitemTopico->menuAction()->setObjectName("menuitemTopico");
  group(menuitemTopico, kTopics, 9, &TfrPrincipal::menuitemNingunoClick);
  connect(popupmenuOpciones, &QMenu::aboutToShow, this, [this] { popupmenuOpcionesPopup(); });
  statusBar()->installEventFilter(this);
  // A press on a label is delivered to the label and not to the bar, so the labels need the filter
  // as well.
  for (QLabel* panel : panels_) panel->installEventFilter(this);
}

QAction* TfrPrincipal::OptionsMenuItem(const QString& name) const {
  // findChild also searches the submenus. It gives null for an unknown name, and the callers below
  // use the result untested, so the names in the tables must be those given in CreateOptionsMenu,
  // which has to run first.
  return popupmenuOpciones->findChild<QAction*>(name) != nullptr
             ? popupmenuOpciones->findChild<QAction*>(name)
             : nullptr;
}

void TfrPrincipal::popupmenuOpcionesPopup() {
  CheckOptionsMenuItems();
  const bool english = InterfaceIsEnglish();
  menuitemEstilo->setTitle(english ? "Style" : "Estilo");
  menuitemTraduccion->setTitle(english ? "Translation" : "Traducción");
  menuitemGeneroDeAutor->setTitle(english ? "Author Gender" : "Género de Autor");
  menuitemNumeroDeAutor->setTitle(english ? "Author Number" : "Número de Autor");
  menuitemModo->setTitle(english ? "Address" : "Modo");
  menuitemTopico->setTitle(english ? "Topic" : "Tópico");
  auto label = [this](const TMenuRow* rows, int count) {
    for (int i = 0; i < count; ++i) OptionsMenuItem(rows[i].name)->setText(Caption(rows[i]));
  };
  label(kStyles, 4);
  label(kGenders, 2);
  label(kNumbers, 2);
  label(kAddresses, 2);
  label(kTopics, 9);
}

void TfrPrincipal::CheckOptionsMenuItems() {
  const auto& o = QTXAdvancedOptions;
  auto check = [this](const TMenuRow* rows, int count, int value) {
    // The marks follow the stored option, not the last click. With a value of 2, the third row is
    // checked and the others are cleared.
    for (int i = 0; i < count; ++i) OptionsMenuItem(rows[i].name)->setChecked(i == value);
  };
  check(kStyles, 4, static_cast<int>(o.Style));
  check(kGenders, 2, static_cast<int>(o.AuthorGender));
  check(kNumbers, 2, static_cast<int>(o.AuthorNumber));
  check(kAddresses, 2, static_cast<int>(o.Address));
  check(kTopics, 9, static_cast<int>(o.Topic));
}

namespace {

// The item's place in its list, or -1 when the sender is none of them.
int IndexOf(const QObject* sender, const TMenuRow* rows, int count) {
  // A null sender also gives -1; the handlers then keep the stored option but still pass it on to
  // the document.
  if (sender == nullptr) return -1;
  for (int i = 0; i < count; ++i) {
    if (sender->objectName() == rows[i].name) return i;
  }
  return -1;
}

}  // namespace

void TfrPrincipal::menuitemEstiloTextoNormalClick(QObject* sender) {
  const int i = IndexOf(sender, kStyles, 4);
  // The global option is set first, because both the check marks and the document take their value
  // from it.
  if (i >= 0) QTXAdvancedOptions.Style = static_cast<TEstilo>(i);
  CheckOptionsMenuItems();
  if (TSpellDoubleEditor* e = ActiveEditor()) e->SetDocumentStyle(QTXAdvancedOptions.Style);
  deArchivoChange();
  // Marks the change for the interactive window, making that window if it does not exist yet.
  ControlDeSintaxis()->CambioEstilo = true;
}

void TfrPrincipal::menuitemGeneroDeAutorMasculinoClick(QObject* sender) {
  const int i = IndexOf(sender, kGenders, 2);
  if (i >= 0) QTXAdvancedOptions.AuthorGender = static_cast<TGenero>(i);
  // Row 0 is masculine and row 1 feminine, so TGenero must number them that way.
  CheckOptionsMenuItems();
  if (TSpellDoubleEditor* e = ActiveEditor()) e->SetDocumentAuthorGender(QTXAdvancedOptions.AuthorGender);
  deArchivoChange();
  ControlDeSintaxis()->CambioGeneroAutor = true;
}

void TfrPrincipal::menuitemNumeroDeAutorSingularClick(QObject* sender) {
  const int i = IndexOf(sender, kNumbers, 2);
  if (i >= 0) QTXAdvancedOptions.AuthorNumber = static_cast<TNumero>(i);
  CheckOptionsMenuItems();
  if (TSpellDoubleEditor* e = ActiveEditor()) e->SetDocumentAuthorNumber(QTXAdvancedOptions.AuthorNumber);
  deArchivoChange();
  ControlDeSintaxis()->CambioNumeroAutor = true;
}

void TfrPrincipal::menuitemModoFormalClick(QObject* sender) {
  const int i = IndexOf(sender, kAddresses, 2);
  if (i >= 0) QTXAdvancedOptions.Address = static_cast<TDireccion>(i);
  CheckOptionsMenuItems();
  if (TSpellDoubleEditor* e = ActiveEditor()) e->SetDocumentMode(QTXAdvancedOptions.Address);
  deArchivoChange();
  ControlDeSintaxis()->CambioTratamiento = true;
}

void TfrPrincipal::menuitemNingunoClick(QObject* sender) {
  const int i = IndexOf(sender, kTopics, 9);
  if (i >= 0) QTXAdvancedOptions.Topic = static_cast<TTopico>(i);
  CheckOptionsMenuItems();
  if (TSpellDoubleEditor* e = ActiveEditor()) e->SetDocumentTopic(QTXAdvancedOptions.Topic);
  // Unlike the other four option handlers, this one sets no change flag on the interactive window
  // and does not create it.
  deArchivoChange();
}

void TfrPrincipal::OpenOptionsMenu(const QPoint& at, QWidget*) {
  // A callable set here takes the place of the modal menu; otherwise exec holds the call until the
  // menu closes.
  if (ExecOptionsMenu) {
    ExecOptionsMenu(*popupmenuOpciones, at);
  } else {
    popupmenuOpciones->exec(at);
  }
}

bool TfrPrincipal::sbBarraDeEstadoMouseDown(const QPoint& statusBarPoint) {
  // The fourth panel as the bar lays it out, not as designed.
  QLabel* panel = panels_[3];
  if (panel == nullptr || !panel->isVisible()) return false;
  // The label's place is worked out at the moment of the press, in the bar's coordinates, so it
  // follows resizing.
  const QRect place(panel->mapTo(statusBar(), QPoint(0, 0)), panel->size());
  // The height is not tested. QRect::right is left + width - 1, so for a panel at 300 with width
  // 80 the points 300 to 379 count as inside.
  if (statusBarPoint.x() < place.left() || statusBarPoint.x() > place.right()) return false;
  panel->setFrameShadow(QFrame::Sunken);
  panel->setFrameShape(QFrame::Panel);
  optionsMenuOpen_ = true;
  // The y is negative so that the menu opens above the bar: a menu 120 high starts at -122 and
  // ends 2 pixels over the bar's top edge. The panel looks pressed until this call returns.
  OpenOptionsMenu(statusBar()->mapToGlobal(QPoint(place.left() + 1, -popupmenuOpciones->sizeHint().height() - 2)),
                  this);
  optionsMenuOpen_ = false;
  panel->setFrameShadow(QFrame::Plain);
  panel->setFrameShape(QFrame::NoFrame);
  return true;
}

bool TfrPrincipal::StatusBarEvent(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // Takes presses on the bar itself or on a widget inside it; others return false and go on to
  // their normal handling.
  if (w == nullptr || (w != statusBar() && !statusBar()->isAncestorOf(w))) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  // The press position is relative to the widget that was hit, so it is mapped to the bar, where
  // the panel test is made.
  return sbBarraDeEstadoMouseDown(w->mapTo(statusBar(), mouse->position().toPoint()));
}

void TfrPrincipal::RefreshSpellers() {
  // Open documents check against the dictionaries of the spelling folder
  // the options now name.
  for (int i = 0; i < pcArchivos->PageCount(); ++i) {
    if (TSpellDoubleEditor* e = EditorOf(pcArchivos->Pages(i))) {
      // Both languages are set whatever the translation direction is, since either can be needed
      // by the source or the translation pane.
      e->SetAddictSpellEnglish(SpellerFor(true));
      e->SetAddictSpellSpanish(SpellerFor(false));
    }
  }
}

}  // namespace parlino
