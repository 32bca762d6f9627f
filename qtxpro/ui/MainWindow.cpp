/*
 * Builds the main window from a table of commands and keeps one two-pane document on each tab
 * page. Handlers work on the active page, except that a save first looks at PaginaAGuardar.
 * Opening fills the source pane, then the translation and the phrase pairs; saving writes the same
 * set in that order, with optional backups before the pairs, and stops at the first failure. The
 * explorer's list of open documents runs parallel to the tabs. The global option records follow
 * the active document, so each page change copies its options into them.
 */
#include "qtxpro/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/FlujoDeDatos.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/document/PhrasePairFile.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/document/TextConverters.h"
#include "qtxpro/ui/AmbiguityCheck.h"
#include "qtxpro/ui/DocumentExplorer.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "qtxpro/ui/DocumentWindows.h"
#include "qtxpro/ui/GrammarWindow.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "qtxpro/ui/PaneText.h"
#include "qtxpro/ui/ProgramWait.h"
#include "qtxpro/ui/SyntaxControlWindow.h"
#include "forms/FontColorDialog.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Bilingual literals hold the English text before "//" and the Spanish after it, in Cp1252 bytes
// written as hex escapes. Text() chooses the half at the moment of the call, so text already shown
// has to be set again when the language changes.
constexpr const char* kUntitled = "Untitled//Sin t\xEDtulo";
// Here %s stands for the bare file name and %k for the list of what was lost; LeftOutText fills in
// both.
constexpr const char* kLeftOut =
    "'%s' holds what cannot be shown here, and it was left out: %k. The file is written again only "
    "when you change its text, and you are asked first.//'%s' contiene lo que no se puede mostrar "
    "aqu\xED y se omiti\xF3: %k. El archivo solo se vuelve a escribir si cambia su texto, y se le "
    "pregunta antes.";
constexpr const char* kOverwriteLeftOut =
    "Saving writes '%s' without what was left out when it was opened: %k. The backup copy, when "
    "one is made, keeps the file as it was. Save anyway?//Al guardar, '%s' se escribe sin lo que se "
    "omiti\xF3 al abrirlo: %k. La copia de seguridad, si se hace, conserva el archivo como estaba. "
    "\xBFGuardar de todos modos?";
constexpr const char* kAlreadyOpened = "'%s' is already opened//'%s' se ya se encuentra abierto";
constexpr const char* kRetranslateEdited =
    "You changed some phrases of the translation by hand. Translate them again?//"
    "Cambi\xF3 a mano algunas frases de la traducci\xF3n. \xBF" "Traducirlas de nuevo?";
// The literal is broken after \xBF because a hex escape takes in as many hex digits as follow it,
// and the A of "Abrirlo" is one. The same split stands before "Desea" below.
constexpr const char* kNotText =
    "'%s' is not a text document. Open it anyway?//'%s' no es un documento de texto. \xBF" "Abrirlo de todos modos?";
constexpr const char* kSaveChanges =
    "Do you want to save the changes you made?//\xBF" "Desea guardar los cambios realizados al "
    "documento?";
constexpr const char* kInformation = "Information//Informaci\xF3n";
constexpr const char* kOpening = "Opening '%s' ...//Abriendo '%s' ...";

// One command: its object name, its captions, its fixed shortcut, the menu
// it stands in (-1: none) and whether a separator comes before it there.
struct ActionSpec {
  // Serves as the action's object name and as the key that Action() looks up, so a renamed entry
  // must be renamed in the menu, toolbar and connection lists too.
  const char* name;
  const char* english;
  const char* spanish;
  // Empty means no fixed key. New, Open, Save, Close and Select All are empty here since their
  // keys change with the interface language; RotularVentana sets them.
  const char* shortcut;
  // A Menu value, used as an index into the menu array of CreateMenusAndToolBars. Entries with -1
  // are left out of the main menus and are reached through a submenu, a toolbar or a shortcut.
  int menu;
  bool separator;
};

// The order must match the titles array in CreateMenusAndToolBars, because the value is used there
// as the index: mEdit is 1 and lands in the menu titled "&Edit".
enum Menu { mFile, mEdit, mView, mFormat, mTranslation, mTools, mLanguage, mHelp };

// Cp1252 captions, in list order.
constexpr ActionSpec kActions[] = {
    {"acFileNew", "&New", "&Nuevo", "", mFile, false},
    {"acFileOpen", "&Open ...", "&Abrir ...", "", mFile, false},
    {"acFileSave", "&Save", "&Guardar", "", mFile, false},
    {"acFileSaveAs", "Save &As ...", "Guardar &como ...", "", mFile, false},
    {"acFileSaveAll", "Sa&ve All", "Guardar &todo", "", mFile, false},
    {"acFileCloseAll", "Close A&ll", "Cerrar t&odo", "", mFile, false},
    {"acFileClose", "&Close", "Ce&rrar", "", mFile, false},
    {"actionemail", "Send by e-&mail ...", "Enviar por correo ...", "", mFile, true},
    {"acFilePrint", "&Print ...", "&Imprimir ...", "Ctrl+P", mFile, true},
    {"acFilePrintSetup", "Print set&up ...", "Con&figurar impresora ...", "", mFile, false},
    {"acFileProperties", "Prop&erties", "&Propiedades", "", mFile, true},
    {"acFileExit", "E&xit", "&Salir", "", mFile, true},
    {"acEditUndo", "&Undo", "&Deshacer", "Ctrl+Z", mEdit, false},
    {"acEditCut", "Cu&t", "Cor&tar", "Ctrl+X", mEdit, true},
    {"acEditCopy", "&Copy", "&Copiar", "Ctrl+C", mEdit, false},
    {"acEditPaste", "&Paste", "&Pegar", "Ctrl+V", mEdit, false},
    {"acEditClear", "C&lear", "&Borrar", "Del", mEdit, true},
    {"acEditSelectAll", "Select &All", "&Seleccionar todo", "", mEdit, false},
    {"actionClearBothWindows", "Clear &both windows", "Borrar &ambas ventanas", "", mEdit, false},
    {"acEditFind", "&Find ...", "B&uscar ...", "Ctrl+F", mEdit, true},
    {"acEditReplace", "R&eplace ...", "R&eemplazar ...", "Ctrl+H", mEdit, false},
    {"acViewToolbars", "&Toolbars", "&Barras de herramientas", "", mView, false},
    {"acViewToolbarsStandard", "&Standard", "&Est\xE1ndar", "", -1, false},
    {"acViewToolbarsFormatting", "&Formatting", "&Formato", "", -1, false},
    {"acViewToolbarsLanguage", "&Language", "&Idioma", "", -1, false},
    {"acViewToolbarsTranslateControls", "&Translate controls", "&Controles de traducci\xF3n", "", -1, false},
    {"acViewToolbarsOrvaneTools", "&Orvane Tools", "&Herramientas de Orvane", "", -1, false},
    {"acViewDocumentExplorer", "&Document explorer", "Explorador de &documentos", "Shift+Ctrl+D", mView, true},
    {"acFormatFonts", "&Font ...", "&Fuente ...", "", mFormat, false},
    {"acTranslationInteractively", "Translate &interactively", "Traducir &interactivamente", "Ctrl+I", mTranslation, false},
    {"acTranslationAutomatically", "Translate &automatically", "Traducir &autom\xE1ticamente", "Ctrl+T", mTranslation, false},
    {"actionInterpretation", "In&terpret", "I&nterpretar", "", mTranslation, false},
    {"acTranslationGramatic", "&Grammar interpreter", "Int\xE9rprete &gramatical", "", mTranslation, true},
    {"acTranslationUntranslatedWords", "&Untranslated words", "Palabras no &traducidas", "", mTranslation, true},
    {"acTranslationSelectPreviousPhrase", "&Previous phrase", "Frase ant&erior", "Ctrl+Alt+Left", mTranslation, true},
    {"acTranslationSelectCurrentPhrase", "&Current phrase", "Frase a&ctual", "Ctrl+Alt+Up", mTranslation, false},
    {"acTranslationSelectNextPhrase", "&Next phrase", "Frase &siguiente", "Ctrl+Alt+Right", mTranslation, false},
    {"acPronounceOriginalDocument", "P&ronounce document", "P&ronunciar documento", "Shift+Ctrl+Alt+P", mTranslation, true},
    {"acSaveAudioToDisk", "Save au&dio ...", "Guardar a&udio ...", "", mTranslation, false},
    {"acToolsSpellChecker", "&Spelling ...", "&Ortograf\xED" "a ...", "F7", mTools, false},
    {"actionTranslationAmbiguityCheck", "&Ambiguity check", "Revisi\xF3n de &ambig\xFC" "edades", "F8", mTools, false},
    {"acViewToolbarsSpanishAccents", "Spanis&h accents", "A&centos", "", mTools, true},
    {"acToolsOrvane", "&Tools", "Herramientas", "", mTools, true},
    {"actionAddNewWord", "Add &new word ...", "Agregar palabra &nueva ...", "", -1, false},
    {"acToolsOrvaneInterpretingDictionary", "&Dictionary", "&Diccionario", "", -1, true},
    {"acToolsOrvaneZelmarThesaurus", "&Thesaurus", "Diccionario de &sin\xF3nimos", "", -1, false},
    {"acToolsOrvaneConjugate", "&Conjugator", "&Conjugador", "", -1, false},
    {"acToolsOrvaneExpressionBuilder", "&Expression builder", "Constructor de &expresiones", "", -1, false},
    {"acToolsOptions", "&Options ...", "O&pciones ...", "", mTools, true},
    {"acTextToSpeechOptions", "Text-to-speech o&ptions ...", "Opciones de &voz ...", "", mTools, false},
    {"actionInstallation", "&Installation", "&Instalaci\xF3n", "", mTools, true},
    {"acToolsInterfaceLanguage", "&Interface language", "&Lenguaje de interfaz", "", mLanguage, false},
    {"acToolsInterfaceLanguageEnglish", "&English", "&Ingl\xE9s", "", -1, false},
    {"acToolsInterfaceLanguageSpanish", "&Spanish", "&Espa\xF1ol", "", -1, false},
    {"acToolsTranslationDirection", "&Translation direction", "&Direcci\xF3n de traducci\xF3n", "", mLanguage, false},
    {"acTranslationDirectionEnglishToSpanish", "&English to spanish", "&Ingl\xE9s a espa\xF1ol", "", -1, false},
    {"acTranslationDirectionSpanishToEnglish", "&Spanish to english", "&Espa\xF1ol a ingl\xE9s", "", -1, false},
    {"actionTutorial", "&Tutorial", "&Tutorial", "", mHelp, false},
    {"actionHomePage", "&Home page", "&P\xE1gina principal", "", mHelp, true},
    {"actionWhatsNew", "&What's new", "&Novedades", "", mHelp, false},
    {"actionProducts", "&Products", "P&roductos", "", mHelp, false},
    {"actionRegisterNow", "&Register now", "Re&gistrarse", "", mHelp, false},
    {"acHelpAbout", "&About ...", "&Acerca de ...", "", mHelp, true},
    {"acFileReadOnly", "&Read only", "&S\xF3lo lectura", "", -1, false},
    {"actionPrintSentenceBySentence", "Print sentence by sentence", "Imprimir oraci\xF3n por oraci\xF3n", "", -1, false},
    {"acEditorChangeFocus", "", "", "F6", -1, false},
    {"acEditorNextDocument", "", "", "Ctrl+F6", -1, false},
    {"acEditorPreviousDocument", "", "", "Shift+Ctrl+F6", -1, false},
    {"acChangeInterfaceLanguage", "Interface language", "Lenguaje de interfaz", "Ctrl+L", -1, false},
    {"acChangeTranslationDirection", "Translation direction", "Direcci\xF3n de traducci\xF3n", "Ctrl+D", -1, false},
};

// The commands whose windows and handlers come with later work: shown in
// the menus, not yet enabled.
constexpr const char* kNotYetEnabled[] = {
    "acTranslationInteractively", "acTranslationAutomatically",
    "actionInterpretation", "acTranslationGramatic",
    "acTranslationSelectPreviousPhrase", "acTranslationSelectCurrentPhrase",
    "acTranslationSelectNextPhrase"};

QString Text(const char* bilingual) { return InterfaceQText(bilingual); }

// The language is chosen before the name goes in, so a file name that happens to contain "//"
// cannot disturb the split between the two languages.
QString WithName(const char* bilingual, const QString& name) {
  QString text = Text(bilingual);
  return text.replace("%s", name);
}

QString BareName(const QString& fileName) { return QFileInfo(fileName).fileName(); }

// What a file held that its pane cannot show, in words.
QString LeftOutKinds(const platform::RichTextLosses& l) {
  // Kinds are added in a fixed order and joined with commas; with no flag set the result is an
  // empty string, so callers test Any() before they show it.
  QStringList kinds;
  if (l.headersAndFooters) kinds << Text("headers and footers//encabezados y pies de p\xE1gina");
  if (l.footnotes) kinds << Text("footnotes//notas al pie");
  if (l.pictures) kinds << Text("pictures//im\xE1genes");
  if (l.objects) kinds << Text("objects (the text they show is kept)//objetos (se conserva el texto que muestran)");
  if (l.tables) {
    kinds << Text("the layout of tables (the text of their cells is kept)//"
                  "la estructura de las tablas (se conserva el texto de sus celdas)");
  }
  return kinds.join(", ");
}

QString LeftOutText(const char* bilingual, const QString& fileName, const platform::RichTextLosses& l) {
  return WithName(bilingual, BareName(fileName)).replace("%k", LeftOutKinds(l));
}

// Gives the union of two sets of losses. The first is taken by value, so the flags are raised in a
// copy and neither argument changes.
platform::RichTextLosses Both(platform::RichTextLosses a, const platform::RichTextLosses& b) {
  a.headersAndFooters |= b.headersAndFooters;
  a.footnotes |= b.footnotes;
  a.pictures |= b.pictures;
  a.objects |= b.objects;
  a.tables |= b.tables;
  return a;
}

// Set once the user agreed to write a pane's file without what it lost:
// later saves do not ask again, and the backup still gets the bytes read.
constexpr const char* kLeftOutAgreedProperty = "parlinoLeftOutAgreed";
// Holds a file's bytes from before the first save that drops something from it, for use as the
// backup. It is filled once per opened document and cleared on opening and after saving under
// another name.
constexpr const char* kOriginalBytesProperty = "parlinoOriginalBytes";

}  // namespace

// Right and bottom are stored as left plus width and top plus height, one past QRect's own right()
// and bottom(), so that Right - Left is the width. A maximized window is stored smaller, to have
// something to shrink back to: bounds at 0,0 of 1920 by 1040 give 20, 20, 1880, 1000, a rectangle
// of 1860 by 980.
TStoredWindowRect StoredWindowRect(const QRect& bounds, bool maximized) {
  if (maximized) {
    return {bounds.left() + 20, bounds.top() + 20, bounds.left() + bounds.width() - 40,
            bounds.top() + bounds.height() - 40};
  }
  return {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
          bounds.top() + bounds.height()};
}

// The switch is dropped in first place alone, in upper or lower case: "/minimized", "a.txt" gives
// just "a.txt", while "a.txt", "/minimized" keeps both and treats the second as a document name.
QStringList DocumentArguments(const std::vector<std::string>& arguments) {
  QStringList out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const QString argument = QString::fromStdString(arguments[i]);
    if (i == 0 && argument.toUpper() == "/MINIMIZED") continue;
    out.append(argument);
  }
  return out;
}

TfrPrincipal::TfrPrincipal(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frPrincipal");
  // Stays true until the end of the constructor, when the commands and dialog hooks are in place.
  creating_ = true;
  move(0, 0);
  pcArchivos = new TColorPageControl(this);
  pcArchivos->setObjectName("pcArchivos");
  setCentralWidget(pcArchivos);
  // The order counts: menus and toolbars look the actions up by name and attach them, so the
  // actions have to exist first.
  CreateActions();
  CreateMenusAndToolBars();
  CreateStatusBar();
  CreateOptionsMenu();
  CreateEditingCommands();
  // 300000 milliseconds are five minutes. This sets just the interval; AplicarOpcionesDeVentana
  // starts or stops the timer according to the options.
  tmAutoGuardado.setInterval(300000);
  connect(&tmAutoGuardado, &QTimer::timeout, this, [this] { tmAutoGuardadoTimer(); });

  // The window starts with one blank page and keeps at least one from then on: closing the last
  // document empties its page instead of removing it. Code that uses ActivePage() without a test
  // relies on that.
  auto* sheet = new TColorTabSheet(pcArchivos);
  sheet->setObjectName("ColorTabSheet1");
  sheet->SetParentColor(false);
  sheet->SetColor(Qt::white);
  TSpellDoubleEditor* deArchivo = NewEditor(sheet);
  deArchivo->setObjectName("deArchivo");
  deArchivo->SetDocumentOptions(CurrentDocumentOptions());
  // The blank page has to count as unchanged, because AbrirDocumento loads the first file into it
  // only while it has no name and no changes.
  deArchivo->SetModified(false);
  pcArchivos->SetActivePage(sheet);
  // Connected only now, so that a page change during the lines above cannot reach pcArchivosChange
  // while the commands it works with are still to be created.
  pcArchivos->OnChange = [this](QObject*) { pcArchivosChange(); };
  CreateCommands();
  // The technical dictionaries are switched on and off at once in the
  // configuration center, whatever button closes it: after Cancel the
  // searches must not go on in one just switched off.
  TOptionsNotices::Instance().Register(this, [this] { OptionsChanged(); }, [] {
    // This second callback refreshes the dictionary list alone; the remaining options are read
    // again by OptionsChanged, the first callback.
    ArchivosDiccionario.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
  });

  RotularVentana();
  AplicarOpcionesDeVentana();
  const auto& o = QTXGeneralOptions;
  // A stored rectangle without a positive width and height, such as one of zeros, is passed over
  // and the default size stays. The maximized state is set after the geometry, so the window has a
  // normal size to return to.
  if (o.Right > o.Left && o.Bottom > o.Top) setGeometry(o.Left, o.Top, o.Right - o.Left, o.Bottom - o.Top);
  if (o.Maximized) setWindowState(windowState() | Qt::WindowMaximized);

  // The handlers ask their questions through function members instead of opening dialogs
  // themselves. DialogOwner() is called inside the function, at the time of the question, because
  // the right owner depends on whether a run's progress window is showing then.
  AskSaveChanges = [this] {
    return QMessageBox::question(DialogOwner(), Text(kInformation), Text(kSaveChanges),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  };
  // The dialogs start where the last one ended; the process's own folder
  // stays put, so relative paths of the options keep their meaning.
  auto startFolder = [this] {
    // lastFolder_ is empty until a chooser has ended with a name; up to then the folder from the
    // options is used.
    return lastFolder_.isEmpty() ? QString::fromStdString(QTXGeneralOptions.DocumentLocation) : lastFolder_;
  };
  // The filters and format names of the installed converters; the chosen
  // filter's index picks the format name.
  auto choose = [this, startFolder](int direction, QString& format) {
    // filters and names run parallel: the filter at index i belongs to the format named names[i].
    // Whatever is appended to filters must come after the converters' own entries, or the index
    // would pick the wrong format.
    QStringList filters = QtFileFilters(BuildConverterFilter(direction));
    std::vector<std::string> names;
    GetConverterNames(direction, names);
    QString chosen;
    QString start = startFolder();
    if (direction == kConverterImport) {
      // Every file is listed at first; a format's own filter narrows the
      // list. Chosen, it names no format, and the file's extension and
      // contents decide how it is read.
      filters.append(Text("All files (*)//Todos los archivos (*)"));
      // The chooser reads this as the filter to start on and writes the user's choice back into
      // it.
      chosen = filters.back();
    } else {
      // Save As offers the document's own name.
      const TColorTabSheet* page = PaginaAGuardar != nullptr ? PaginaAGuardar : pcArchivos->ActivePage();
      // PaginaAGuardar comes first because the document being saved need not be the one in front.
      const TSpellDoubleEditor* saved = page != nullptr ? EditorOf(page) : nullptr;
      if (saved != nullptr && !saved->FileName().isEmpty()) start = saved->FileName();
      // The save chooser starts on the filter of the format it is given.
      for (std::size_t i = 0; i < names.size() && i < static_cast<std::size_t>(filters.size()); ++i) {
        // With no matching format, chosen stays empty and the dialog falls back on its own first
        // filter.
        if (!format.isEmpty() && QString::fromStdString(names[i]) == format) chosen = filters[static_cast<qsizetype>(i)];
      }
    }
    const QString name =
        direction == kConverterImport
            ? QFileDialog::getOpenFileName(this, Text("Open ...//Abrir ..."), start, filters.join(";;"), &chosen)
            : QFileDialog::getSaveFileName(this, Text("Save as ...//Guardar como ..."), start, filters.join(";;"),
                                           &chosen);
    // The index is tested against names, not filters. With three converters "All files" has index
    // 3, which is not below 3, so the format comes out empty. A filter that is not found gives -1,
    // which turns into a huge unsigned number and ends in the same empty format.
    const auto index = static_cast<std::size_t>(filters.indexOf(chosen));
    format = index < names.size() ? QString::fromStdString(names[index]) : QString();
    // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
    if (!name.isEmpty()) lastFolder_ = QFileInfo(name).absolutePath();
    return name;
  };
  ChooseOpenFile = [choose](QString& format) { return choose(kConverterImport, format); };
  ChooseSaveFile = [choose](QString& format) { return choose(kConverterExport, format); };
  SetConverterUserInterface({[this](const std::string& message) { ShowError(QString::fromStdString(message)); },
                             [](bool busy) {
                               // Override cursors form a stack, so each call with busy true needs
                               // one with false, or the wait cursor stays over the whole program.
                               if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
                               else QApplication::restoreOverrideCursor();
                             },
                             [this](const std::string& program) {
                               return TProgramWait::For(this, QString::fromStdString(program));
                             }});
  ShowInformation = [this](const QString& text) {
    QMessageBox::information(DialogOwner(), Text(kInformation), text);
  };
  ShowError = [this](const QString& text) { QMessageBox::critical(DialogOwner(), windowTitle(), text); };
  // No is the default button: pressing Enter without reading keeps the phrases edited by hand.
  AskRetranslateEdited = [this] {
    return QMessageBox::question(DialogOwner(), Text(kInformation), Text(kRetranslateEdited),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
  ConfirmOverwriteLeftOut = [this](const QString& text) {
    return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  };
  ConfirmOpenBinary = [this](const QString& fileName) {
    return QMessageBox::warning(this, windowTitle(), WithName(kNotText, BareName(fileName)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  };
  ShowWarning = [this](const QString& text) { QMessageBox::warning(DialogOwner(), windowTitle(), text); };
  RunAmbiguityDialog = [](TFormAmbiguityCheckDialog& dialog) { return dialog.exec(); };
  ConfirmInformation = [this](const QString& text) {
    return QMessageBox::information(DialogOwner(), Text(kInformation), text,
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
  RunGrammarWindow = [](TfrGramatica& window) { window.exec(); };

  CreatePrintingHooks();
  CreateSpeechCommands();
  creating_ = false;
  // With the single blank page there is nothing to close, so the Close command starts disabled.
  RefreshCloseAction();
}

TfrPrincipal::~TfrPrincipal() {
  // The syntax-control window ends its analysis through this window's engine.
  frControlDeSintaxis_.reset();
  // The converters must not call back into a window that is gone.
  SetConverterUserInterface({});
}

QWidget* TfrPrincipal::DialogOwner() {
  // During a run the progress window stands over this one: a question
  // owned by this window would open behind it.
  if (progress_ != nullptr && progress_->isVisible()) return progress_;
  return this;
}

// Searches the action list from its start and returns nullptr for an unknown name. Callers here
// use the result without a test, so a name passed in must be one that was put in the list.
QAction* TfrPrincipal::Action(const QString& name) const {
  for (QAction* a : taAccionesDelMenu->Actions()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

// at() throws std::out_of_range for a bad panel number; a negative one becomes a huge index and is
// caught the same way.
QString TfrPrincipal::PanelText(int panel) const { return panels_.at(static_cast<std::size_t>(panel))->text(); }

// Turns each kActions entry into an action owned by the window, hands the texts of both languages
// to the action list and connects the handlers. The connections look actions up by name, so they
// have to follow the loop.
void TfrPrincipal::CreateActions() {
  taAccionesDelMenu = new TBiligualActionList(this);
  taAccionesDelMenu->setObjectName("taAccionesDelMenu");
  // A command's hint (its tooltip and status-bar text) is its caption
  // without the access key and the trailing dots.
  auto hint = [](const QString& caption) {
    // "Save &As ..." loses the ampersand, then the three dots, then the space left at the end, and
    // becomes "Save As".
    QString text = caption;
    text.remove('&');
    if (text.endsWith("...")) text.chop(3);
    return text.trimmed();
  };
  // The four lists are matched to the actions by position. The loop adds one action and one text
  // to each list per entry, and skipping an entry in one of them would shift the captions that
  // follow.
  QStringList english, spanish, englishHints, spanishHints;
  for (const ActionSpec& entry : kActions) {
    auto* action = new QAction(this);
    action->setObjectName(entry.name);
    if (entry.shortcut[0] != '\0') action->setShortcut(QKeySequence(entry.shortcut));
    addAction(action);  // shortcuts work without a visible menu entry
    taAccionesDelMenu->AddAction(action);
    english.append(FromCp1252(entry.english));
    spanish.append(FromCp1252(entry.spanish));
    englishHints.append(hint(english.back()));
    spanishHints.append(hint(spanish.back()));
  }
  taAccionesDelMenu->SetEnglishHints(englishHints);
  taAccionesDelMenu->SetSpanishHints(spanishHints);
  taAccionesDelMenu->SetEnglishCaptions(english);
  taAccionesDelMenu->SetSpanishCaptions(spanish);
  for (const char* name : kNotYetEnabled) Action(name)->setEnabled(false);
  // Ctrl+F4 holds in both interface languages. RotularVentana sets the pair again whenever the
  // language is applied, with Ctrl+R in place of Ctrl+W in Spanish.
  Action("acFileClose")->setShortcuts({QKeySequence("Ctrl+W"), QKeySequence("Ctrl+F4")});

  // The window is the context of the connection, so a handler is disconnected when the window is
  // destroyed and cannot run on a dead pointer.
  auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("acFileNew", [this] { acFileNewExecute(); });
  on("acFileOpen", [this] { acFileOpenExecute(); });
  on("acFileSave", [this] { acFileSaveExecute(); });
  on("acFileSaveAll", [this] { acFileSaveAllExecute(); });
  on("acFileClose", [this] { acFileCloseExecute(); });
  on("acFileCloseAll", [this] { acFileCloseAllExecute(); });
  on("acFileReadOnly", [this] { acFileReadOnlyExecute(); });
  on("acFileExit", [this] {
    // close() leads to closeEvent, which closes the documents a second time. By then one blank
    // unchanged page is left, so the user is not asked again. If a question was cancelled, the
    // window stays open.
    if (acFileCloseAllExecute()) close();
  });
  on("acToolsInterfaceLanguageEnglish", [this] { ChooseInterfaceLanguage(true); });
  on("acToolsInterfaceLanguageSpanish", [this] { ChooseInterfaceLanguage(false); });
  // From the menu, a new direction takes the active document's panes with
  // it, as the direction button does; the same direction only re-checks its item.
  on("acTranslationDirectionEnglishToSpanish", [this] {
    // A checkable action flips its own mark before it emits triggered, so choosing the direction
    // already in force would leave its item unchecked. Its handler therefore runs even when
    // nothing changes.
    if (GeneralOptions.EnglishToSpanish) acTranslationDirectionEnglishToSpanishExecute();
    else acChangeTranslationDirectionExecute();
  });
  on("acTranslationDirectionSpanishToEnglish", [this] {
    if (!GeneralOptions.EnglishToSpanish) acTranslationDirectionSpanishToEnglishExecute();
    else acChangeTranslationDirectionExecute();
  });
  on("acEditorNextDocument", [this] { pcArchivos->SelectNextPage(true); });
  on("acEditorPreviousDocument", [this] { pcArchivos->SelectNextPage(false); });
  on("acTranslationAutomatically", [this] { acTranslationAutomaticallyExecute(); });
  on("acTranslationInteractively", [this] { acTranslationInteractivelyExecute(); });
  on("actionInterpretation", [this] { actionInterpretationExecute(); });
  on("acTranslationGramatic", [this] { acTranslationGramaticExecute(); });
  on("acTranslationSelectPreviousPhrase", [this] { SeleccionarFrase(ActiveEditor(), 4, -1, 2); });
  on("acTranslationSelectCurrentPhrase", [this] { SeleccionarFrase(ActiveEditor(), 2, -1, 2); });
  on("acTranslationSelectNextPhrase", [this] { SeleccionarFrase(ActiveEditor(), 3, -1, 2); });
  on("acFileProperties", [this] {
    // Created at first use and kept, with the window as parent. SetDocument has to run before each
    // exec, because the dialog still holds the document of the previous time.
    if (frPropiedadesDelDocumento == nullptr) frPropiedadesDelDocumento = new TfrPropiedadesDelDocumento(this);
    frPropiedadesDelDocumento->SetDocument(ActiveEditor(), pcArchivos->ActivePage()->Caption());
    frPropiedadesDelDocumento->exec();
  });
  on("acFilePrint", [this] { acFilePrintExecute(); });
  on("acFilePrintSetup", [this] { acFilePrintSetupExecute(); });
  on("actionPrintSentenceBySentence", [this] { actionPrintSentenceBySentenceExecute(); });
  on("actionemail", [this] { actionemailExecute(); });
  on("acToolsOrvaneInterpretingDictionary", [this] { acToolsOrvaneInterpretingDictionaryExecute(); });
  on("acToolsOrvaneConjugate", [this] { acToolsOrvaneConjugateExecute(); });
  on("acToolsOrvaneZelmarThesaurus", [this] { acToolsOrvaneZelmarThesaurusExecute(); });
  on("acToolsOrvaneExpressionBuilder", [this] { acToolsOrvaneExpressionBuilderExecute(); });
  on("actionAddNewWord", [this] { actionAddNewWordExecute(); });
  on("actionTranslationAmbiguityCheck", [this] { actionTranslationAmbiguityCheckExecute(); });
  on("acToolsOptions", [this] {
    // The window passes the id it got when it registered for option notices. Changed options come
    // back through the registered callbacks, so just a failure is dealt with here.
    const TShellResult result = RunConfigurationCenter(TOptionsNotices::Instance().IdOf(this), 1);
    if (!result.Ok) ShowError(QString::fromStdString(result.Message));
  });
  // For the toolbar entries the checked state is also the bool that triggered carries to
  // setVisible; an action that is not checkable would send false each time and could hide its bar
  // but not bring it back.
  for (const char* name : {"acFileReadOnly", "acToolsInterfaceLanguageEnglish", "acToolsInterfaceLanguageSpanish",
                           "acTranslationDirectionEnglishToSpanish", "acTranslationDirectionSpanishToEnglish",
                           "acViewToolbarsStandard", "acViewToolbarsFormatting", "acViewToolbarsLanguage",
                           "acViewToolbarsTranslateControls", "acViewToolbarsOrvaneTools"}) {
    Action(name)->setCheckable(true);
  }
}

void TfrPrincipal::CreateMenusAndToolBars() {
  // In the order of the Menu enumeration, whose values index the menus built from this list.
  const char* titles[] = {"&File//&Archivo",       "&Edit//&Edici\xF3n",      "&View//&Ver",
                          "F&ormat//F&ormato",     "T&ranslation//T&raducci\xF3n", "&Tools//&Herramientas",
                          "&Language//I&dioma",    "&Help//A&yuda"};
  const char* names[] = {"btOpcion1", "btOpcion2", "btOpcion3", "btOpcion4",
                         "btOpcion5", "btOpcion6", "btOpcion8", "btOpcion7"};
  std::array<QMenu*, 8> menus{};
  for (int i = 0; i < 8; ++i) {
    // Created without a title. The bilingual text is kept as a property of the menu, and
    // RotularVentana picks the half to show, so a language change needs no list of titles
    // elsewhere.
    menus[i] = menuBar()->addMenu(QString());
    menus[i]->setObjectName(names[i]);
    menus[i]->setProperty("bilingual", QByteArray(titles[i]));
  }
  // Hangs a menu on an action that already stands in a main menu. A child name that begins with
  // '-' becomes a separator and is not looked up. The window is the menu's parent and so frees it.
  auto submenu = [this](const char* parent, std::initializer_list<const char*> children) {
    auto* menu = new QMenu(this);
    for (const char* child : children) {
      if (child[0] == '-') menu->addSeparator(); else menu->addAction(Action(child));
    }
    Action(parent)->setMenu(menu);
  };
  submenu("acViewToolbars", {"acViewToolbarsStandard", "acViewToolbarsFormatting", "acViewToolbarsLanguage",
                             "acViewToolbarsTranslateControls", "acViewToolbarsOrvaneTools"});
  submenu("acToolsOrvane", {"actionAddNewWord", "-", "acToolsOrvaneInterpretingDictionary",
                            "acToolsOrvaneZelmarThesaurus", "acToolsOrvaneConjugate", "acToolsOrvaneExpressionBuilder"});
  submenu("acToolsInterfaceLanguage", {"acToolsInterfaceLanguageEnglish", "acToolsInterfaceLanguageSpanish"});
  submenu("acToolsTranslationDirection", {"acTranslationDirectionEnglishToSpanish", "acTranslationDirectionSpanishToEnglish"});
  for (const ActionSpec& entry : kActions) {
    if (entry.menu < 0) continue;
    // The separator belongs to the entry that follows it: acFilePrint has the flag, so the line
    // appears above Print. Table order is menu order.
    if (entry.separator) menus[static_cast<std::size_t>(entry.menu)]->addSeparator();
    menus[static_cast<std::size_t>(entry.menu)]->addAction(Action(entry.name));
  }

  auto bar = [this](const char* name, std::initializer_list<const char*> actions) {
    auto* toolBar = addToolBar(QString());
    // The object name stays the same in both languages, while the visible title depends on the
    // language and is set apart from it.
    toolBar->setObjectName(name);
    for (const char* a : actions) toolBar->addAction(Action(a));
    return toolBar;
  };
  tbEstandar = bar("tbEstandar", {"acFileNew", "acFileOpen", "acFileClose", "acFileSave", "acFileSaveAll",
                                  "actionemail", "acFilePrint", "acToolsSpellChecker", "acEditCut", "acEditCopy",
                                  "acEditPaste", "acEditClear", "acEditUndo", "acEditFind", "actionTutorial"});
  tbFormato = bar("tbFormato", {});
  // The standard and formatting bars fill a row of their own: sharing it,
  // they pushed the translation commands behind the overflow arrow.
  addToolBarBreak();
  tbControlesDeTraduccion = bar("tbControlesDeTraduccion",
      {"acTranslationInteractively", "acTranslationAutomatically", "actionInterpretation", "acTranslationGramatic",
       "acTranslationSelectPreviousPhrase", "acTranslationSelectCurrentPhrase", "acTranslationSelectNextPhrase",
       "acPronounceOriginalDocument", "acSaveAudioToDisk"});
  tbHerramientasOrvanas = bar("tbHerramientasOrvanas",
      {"actionAddNewWord", "acToolsOrvaneInterpretingDictionary", "acToolsOrvaneZelmarThesaurus",
       "acToolsOrvaneConjugate", "acToolsOrvaneExpressionBuilder"});
  // widgetForAction can return null, so the name is given only when the bar has made a button for
  // the action.
  if (QWidget* button = tbControlesDeTraduccion->widgetForAction(Action("actionInterpretation")))
    button->setObjectName("buttonInterpret");
  tbIdioma = bar("tbIdioma", {"acChangeTranslationDirection", "acChangeInterfaceLanguage"});
  AccentsToolbar = bar("AccentsToolbar", {});
  const std::pair<const char*, QToolBar*> toggles[] = {
      {"acViewToolbarsStandard", tbEstandar}, {"acViewToolbarsFormatting", tbFormato},
      {"acViewToolbarsLanguage", tbIdioma}, {"acViewToolbarsTranslateControls", tbControlesDeTraduccion},
      {"acViewToolbarsOrvaneTools", tbHerramientasOrvanas}};
  for (const auto& [name, toolBar] : toggles) {
    // A plain copy of the pointer for the lambda to hold by value, because the loop's own variable
    // no longer exists when the action is triggered.
    QToolBar* target = toolBar;
    connect(Action(name), &QAction::triggered, this, [target](bool on) { target->setVisible(on); });
  }
  // The marks are brought up to date as the menu opens, because the options can also show or hide
  // a bar without going through these actions. The lambda takes its own copy of the table, since
  // the local array ends with this method.
  connect(Action("acViewToolbars")->menu(), &QMenu::aboutToShow, this, [this, toggles] {
    for (const auto& [name, toolBar] : toggles) Action(name)->setChecked(toolBar->isVisible());
  });
}

void TfrPrincipal::CreateStatusBar() {
  // One minimum width per panel, so panels_ cannot grow past five without a new entry here. Panel
  // 0 shows the caret position, panel 1 the document's state and panel 3 the word for options.
  const int widths[] = {120, 90, 21, 55, 0};
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setMinimumWidth(widths[i]);
    if (i == 1 || i == 3) panels_[i]->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(panels_[i]);
  }
  statusBar()->setObjectName("sbBarraDeEstado");
}

// Copies the global options into a record for a new document. pcArchivosChange does the reverse
// when a page comes forward, so a new document starts with the settings of the one that was active
// before it.
TOpcionesDeDocumento TfrPrincipal::CurrentDocumentOptions() const {
  TOpcionesDeDocumento options;
  options.AuthorGender = QTXAdvancedOptions.AuthorGender;
  options.AuthorNumber = QTXAdvancedOptions.AuthorNumber;
  options.EnglishText = GeneralOptions.EnglishToSpanish ? 1 : 0;
  options.Mode = QTXAdvancedOptions.Address;
  options.Style = QTXAdvancedOptions.Style;
  options.Topic = QTXAdvancedOptions.Topic;
  return options;
}

// Runs for new editors and again from ResetEditor, so its steps must bear repeating. Installing
// the same event filter twice is one such step: Qt keeps a single entry for it.
void TfrPrincipal::PrepareEditor(TSpellDoubleEditor* editor) {
  // The options' default font is what both panes type in and show plain text
  // with: its name, size, style and colour.
  const TQTXGeneralOptions& o = QTXGeneralOptions;
  QFont font(QString::fromStdString(o.DefaultFontName));
  // Qt refuses a point size of zero or less, so such a value leaves the font's default size.
  if (o.DefaultFontSize > 0) font.setPointSize(o.DefaultFontSize);
  // The style is a set of bits, and each one is tested by itself, since bold and italic can be on
  // together.
  font.setBold((o.DefaultFontStyle & fsBold) != 0);
  font.setItalic((o.DefaultFontStyle & fsItalic) != 0);
  font.setUnderline((o.DefaultFontStyle & fsUnderline) != 0);
  font.setStrikeOut((o.DefaultFontStyle & fsStrikeOut) != 0);
  const QColor colour = ColourFromColorRef(o.DefaultFontColor);
  // The document's default font covers text without a format of its own; this format goes to the
  // cursor, so what the user types next has the same look.
  QTextCharFormat typing;
  typing.setFont(font);
  typing.setForeground(colour);
  for (QTextEdit* pane : {editor->SourceEdit, editor->TranslationEdit}) {
    pane->document()->setDefaultFont(font);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Text, colour);
    pane->setPalette(palette);
    pane->setCurrentCharFormat(typing);
    pane->setAlignment(Qt::AlignLeft);
    // The window has to see a pane's key events ahead of the pane for the shortcut rule in
    // eventFilter to work.
    pane->installEventFilter(this);
  }
  // AbrirDocumento and ResetEditor call FreeTable without a test, so it has to be set before an
  // editor reaches them.
  editor->FreeTable = &LiberarTablaDeFrases;
  editor->SetAddictSpellEnglish(SpellerFor(true));
  editor->SetAddictSpellSpanish(SpellerFor(false));
  editor->SetHideSelection(false);
  editor->SetAddictLiveCorrect(true);
  editor->SetAddictLiveMenuOptions(spIgnore | spAutoCorrect | spAdd | spChangeAll | spIgnoreAll | spReplace);
  // The handler refreshes the display for the active editor, whichever editor reports the change.
  editor->SetOnChange([this](QObject*) { deArchivoChange(); });
}

TSpellDoubleEditor* TfrPrincipal::NewEditor(TColorTabSheet* sheet) {
  // The sheet is the parent of the editor and its layout: deleting the sheet deletes them too, and
  // EditorOf finds the editor by looking among the sheet's children.
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* editor = new TSpellDoubleEditor(sheet);
  layout->addWidget(editor);
  PrepareEditor(editor);
  // Fonts and formats applied during preparation are not the user's work and must not lead to a
  // question about saving.
  editor->SetModified(false);
  return editor;
}

// Returns nullptr both for no sheet and for a sheet that holds no editor yet.
TSpellDoubleEditor* TfrPrincipal::EditorOf(const TColorTabSheet* sheet) {
  return sheet ? sheet->findChild<TSpellDoubleEditor*>() : nullptr;
}

TSpellDoubleEditor* TfrPrincipal::ActiveEditor() const { return EditorOf(pcArchivos->ActivePage()); }

// The names are just stored here. showEvent opens them when the window is first shown.
void TfrPrincipal::SetCommandLine(const std::vector<std::string>& arguments) {
  commandLine_ = DocumentArguments(arguments);
}

// Sets the window's language-dependent texts and keys again from the language now in force. It can
// run repeatedly, and a language change has to switch the language first and call this afterwards.
void TfrPrincipal::RotularVentana() {
  const bool english = InterfaceIsEnglish();
  Action("acToolsInterfaceLanguageEnglish")->setChecked(english);
  Action("acToolsInterfaceLanguageSpanish")->setChecked(!english);
  if (TSpellDoubleEditor* e = ActiveEditor()) MostrarEstadoDelDocumento(e->Modified, e->ReadOnly());
  // Pages without a file carry the word for "untitled" as their caption and need it translated;
  // pages with a file keep the file's name.
  for (int i = 0; i < pcArchivos->PageCount(); ++i) {
    if (EditorOf(pcArchivos->Pages(i))->FileName().isEmpty()) pcArchivos->Pages(i)->SetCaption(Text(kUntitled));
  }
  // Looks at the menu bar's direct children; a menu without the bilingual property is passed over,
  // so it keeps its title.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    const QByteArray title = menu->property("bilingual").toByteArray();
    if (!title.isEmpty()) menu->setTitle(Text(title.constData()));
  }
  taAccionesDelMenu->SetLanguage(english ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  tbEstandar->setWindowTitle(Text("Standard//Est\xE1ndar"));
  tbFormato->setWindowTitle(Text("Formatting//Formato"));
  tbIdioma->setWindowTitle(Text("Language//Idioma"));
  tbControlesDeTraduccion->setWindowTitle(Text("Translate controls//Controles de Traducci\xF3n"));
  tbHerramientasOrvanas->setWindowTitle("Brixwell");
  panels_[3]->setText(Text("Options//Opciones"));
  setWindowTitle(FromCp1252(GetProductName(kThisProduct)));
  // Ctrl+A selects all in English and opens a file in Spanish. The five commands are therefore
  // changed together: if one kept its old key, two commands would share it, and Qt runs neither
  // when a shortcut is ambiguous.
  const char* selectAll = english ? "Ctrl+A" : "Ctrl+E";
  const char* fileNew = english ? "Ctrl+N" : "Ctrl+U";
  const char* fileOpen = english ? "Ctrl+O" : "Ctrl+A";
  const char* fileSave = english ? "Ctrl+S" : "Ctrl+G";
  const char* fileClose = english ? "Ctrl+W" : "Ctrl+R";
  Action("acEditSelectAll")->setShortcut(QKeySequence(selectAll));
  Action("acFileNew")->setShortcut(QKeySequence(fileNew));
  Action("acFileOpen")->setShortcut(QKeySequence(fileOpen));
  Action("acFileSave")->setShortcut(QKeySequence(fileSave));
  Action("acFileClose")->setShortcuts({QKeySequence(fileClose), QKeySequence("Ctrl+F4")});
  RelabelCommands();
  // The position panel contains the words for row and column, so it has to be written again as
  // well.
  if (TSpellDoubleEditor* e = ActiveEditor()) MostrarPosicion(e);
  InstallQtTranslations(english);
}

bool TfrPrincipal::eventFilter(QObject* watched, QEvent* event) {
  if (StatusBarEvent(watched, event)) return true;
  // A pane claims its standard keys (Ctrl+A selects all, Ctrl+E goes to the
  // line's end) before the window's shortcuts; a key that the interface
  // language gives to one of the window's own commands (in Spanish Ctrl+A
  // opens, Ctrl+E selects all) goes to the command.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The key and its modifiers become a sequence of one step, which can be compared directly with
    // the actions' shortcuts.
    const QKeySequence typed(key->keyCombination());
    for (const char* name : {"acFileNew", "acFileOpen", "acFileSave", "acFileClose", "acEditSelectAll"}) {
      const QAction* a = Action(name);
      // Returning true keeps the event from the pane without accepting it, and Qt then goes on to
      // run the shortcut. A disabled command does not claim its key: while Save is disabled, its
      // key goes to the pane as usual.
      if (a->isEnabled() && a->shortcuts().contains(typed)) return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Applies the language at once and then stores it, unlike the two Execute methods, which change
// nothing on disk.
void TfrPrincipal::ChooseInterfaceLanguage(bool english) {
  if (english) acToolsInterfaceLanguageEnglishExecute();
  else acToolsInterfaceLanguageSpanishExecute();
  // The stored options are read into local records and written back with one field changed.
  // Writing GeneralOptions instead would also store its translation direction, which follows
  // whichever document is active.
  TGeneralOptions stored;
  TFileLocations locations;
  ReadGeneralOptionsAndLocations(stored, locations, "");
  stored.EnglishInterface = english;
  WriteGeneralOptions(stored, locations, "");
  SetInterfaceEnglish(english);  // reading the file set it from the stored value
}

// Replaces the options in memory with the stored ones and then applies them. The reading has to
// come first, because AplicarOpcionesDeVentana and the spellers work from the global records.
void TfrPrincipal::OptionsChanged() {
  ReadGeneralOptionsAndLocations(GeneralOptions, FileLocations, GetDatabasesPathKey(kThisProduct));
  ReadQTXOptions(QTXGeneralOptions, QTXAdvancedOptions);
  ReadTextToSpeechOptions(TextToSpeechOptions);
  ReadSearchOptions(SearchOptions);
  ArchivosDiccionario.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
  AplicarOpcionesDeVentana();
  RefreshSpellers();
}

void TfrPrincipal::AplicarOpcionesDeVentana() {
  if (GeneralOptions.EnglishInterface) acToolsInterfaceLanguageEnglishExecute();
  else acToolsInterfaceLanguageSpanishExecute();
  if (GeneralOptions.EnglishToSpanish) acTranslationDirectionEnglishToSpanishExecute();
  else acTranslationDirectionSpanishToEnglishExecute();
  const auto& o = QTXGeneralOptions;
  tbEstandar->setVisible(o.StandardToolbar);
  tbFormato->setVisible(o.FormattingToolbar);
  tbIdioma->setVisible(o.LanguageToolbar);
  tbControlesDeTraduccion->setVisible(o.TranslationControlsToolbar);
  tbHerramientasOrvanas->setVisible(o.ToolsToolbar);
  statusBar()->setVisible(o.StatusBar);
  AccentsToolbar->setVisible(o.SpanishAccentsToolbar);
  Action("acViewToolbarsSpanishAccents")->setChecked(o.SpanishAccentsToolbar);
  // Starting a timer that is already running begins its interval anew, so the next automatic save
  // comes five minutes after the options were applied.
  if (o.AllowBackgroundSave) tmAutoGuardado.start(); else tmAutoGuardado.stop();
}

// Both the option and the interface language are set before RotularVentana runs, since it asks
// InterfaceIsEnglish() for each choice it makes.
void TfrPrincipal::acToolsInterfaceLanguageEnglishExecute() {
  GeneralOptions.EnglishInterface = true;
  SetInterfaceEnglish(true);
  RotularVentana();
}

void TfrPrincipal::acToolsInterfaceLanguageSpanishExecute() {
  GeneralOptions.EnglishInterface = false;
  SetInterfaceEnglish(false);
  RotularVentana();
}

// Changes the check marks and the global option and leaves the document's own options and panes
// alone. That lets pcArchivosChange call it to show the direction of the page that came forward.
void TfrPrincipal::acTranslationDirectionEnglishToSpanishExecute() {
  Action("acTranslationDirectionEnglishToSpanish")->setChecked(true);
  Action("acTranslationDirectionSpanishToEnglish")->setChecked(false);
  GeneralOptions.EnglishToSpanish = true;
}

void TfrPrincipal::acTranslationDirectionSpanishToEnglishExecute() {
  Action("acTranslationDirectionEnglishToSpanish")->setChecked(false);
  Action("acTranslationDirectionSpanishToEnglish")->setChecked(true);
  GeneralOptions.EnglishToSpanish = false;
}

void TfrPrincipal::MostrarPosicion(const TDoubleEditorBase* editor) {
  char text[64];
  std::snprintf(text, sizeof text, InterfaceIsEnglish() ? "Row: %3d   Col: %3d" : "Fil: %3d   Col: %3d",
                editor->CaretLine + 1, editor->CaretColumn + 1);
  panels_[0]->setText(QString::fromLatin1(text));
}

void TfrPrincipal::MostrarEstadoDelDocumento(bool modified, bool readOnly) {
  // Read only wins over modified, so a document that is both shows as read only.
  if (readOnly) panels_[1]->setText(Text("Read only//S\xF3lo lectura"));
  else if (modified) panels_[1]->setText(Text("Modified//Modificado"));
  else panels_[1]->clear();
}

void TfrPrincipal::RefreshCloseAction() {
  const TSpellDoubleEditor* e = ActiveEditor();
  // A lone page can be closed when it has a file or unsaved changes. A lone blank page cannot,
  // since closing it would just produce the same page again.
  Action("acFileClose")->setEnabled(pcArchivos->PageCount() > 1 || (e && (!e->FileName().isEmpty() || e->Modified)));
}

// Brings what the window shows about the active document into line with it: format bar, Save,
// Close, state and caret position. It changes nothing in the document, so it can be called after
// other handlers at will.
void TfrPrincipal::deArchivoChange() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  if (QTextEdit* pane = FocusedPane()) UpdateFormatBar(pane);
  Action("acFileSave")->setEnabled(e->Modified);
  RefreshCloseAction();
  MostrarEstadoDelDocumento(e->Modified, e->ReadOnly());
  MostrarPosicion(e);
}

void TfrPrincipal::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window gets a show event each time it reappears, but the files of the command line are
  // opened at the first one only.
  if (shown_) return;
  shown_ = true;
  for (const QString& name : std::as_const(commandLine_)) {
    // The first file that fails to open ends the list; the names after it are not tried.
    if (!AbrirDocumento(name)) break;
  }
  deArchivoChange();
}

void TfrPrincipal::closeEvent(QCloseEvent* event) {
  if (Speaking()) StopSpeaking();
  // A cancelled question or a failed save leaves the event ignored, which keeps the window open.
  // Documents closed before that point stay closed.
  if (!acFileCloseAllExecute()) {
    event->ignore();
    return;
  }
  // Read afresh into local records, because the global ones hold the active document's author,
  // style and topic; writing those would turn one document's settings into the stored defaults.
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  ReadQTXOptions(general, advanced);
  advanced.Style = TEstilo::esNormal;
  const bool maximized = isMaximized();
  const TStoredWindowRect r = StoredWindowRect(frameGeometry(), maximized);
  general.Left = r.Left;
  general.Top = r.Top;
  general.Right = r.Right;
  general.Bottom = r.Bottom;
  general.Maximized = maximized;
  WriteQTXOptions(general, advanced);
  // Comes after the documents are closed, since acFileCloseExecute puts each named one on the list
  // of recent documents on its way out.
  frExploradorDeDocumentos->SaveClosedDocuments();
  event->accept();
}

// --- Documents --------------------------------------------------------------

void TfrPrincipal::StoreSelections(TSpellDoubleEditor* e) {
  // Saves both panes' selections in the editor so that pcArchivosChange can put them back when the
  // page returns. Start and length are kept, not which end held the caret; the restored caret
  // stands at the end.
  if (e == nullptr) return;
  e->SetSourceSelStart(e->SourceEdit->textCursor().selectionStart());
  e->SetSourceSelLength(e->SourceEdit->textCursor().selectionEnd() - e->SourceEdit->textCursor().selectionStart());
  e->SetTranslationSelStart(e->TranslationEdit->textCursor().selectionStart());
  e->SetTranslationSelLength(e->TranslationEdit->textCursor().selectionEnd() -
                             e->TranslationEdit->textCursor().selectionStart());
}

void TfrPrincipal::acFileNewExecute() {
  StoreSelections(ActiveEditor());
  auto* sheet = new TColorTabSheet(pcArchivos);
  sheet->SetParentColor(false);
  sheet->SetColor(Qt::white);
  sheet->SetCaption(Text(kUntitled));
  TSpellDoubleEditor* editor = NewEditor(sheet);
  editor->SetDocumentOptions(CurrentDocumentOptions());
  editor->SetModified(false);
  panels_[1]->clear();
  // The explorer's node is added before the page is activated, because pcArchivosChange looks for
  // the node whose index equals the page's index.
  frExploradorDeDocumentos->AddDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments, sheet->Caption());
  pcArchivos->SetActivePage(sheet);
  pcArchivosChange();
  editor->SourceEdit->setFocus();
}

bool TfrPrincipal::DocumentoAbierto(const QString& fileName) const {
  return SheetOf(fileName, nullptr) != nullptr;
}

// Returns the first page, other than `except`, whose stored file name equals the given one without
// regard to case. An empty name matches a page that has no file yet.
TColorTabSheet* TfrPrincipal::SheetOf(const QString& fileName, const TColorTabSheet* except) const {
  for (int i = 0; i < pcArchivos->PageCount(); ++i) {
    TColorTabSheet* sheet = pcArchivos->Pages(i);
    if (sheet != except && EditorOf(sheet)->FileName().toLower() == fileName.toLower()) return sheet;
  }
  return nullptr;
}

void TfrPrincipal::acFileOpenExecute() {
  QString format;
  // The format the chooser reports is not passed on, as AbrirDocumento works out the format from
  // the file itself.
  const QString name = ChooseOpenFile(format);
  if (name.isEmpty()) return;
  if (DocumentoAbierto(name)) {
    ShowInformation(WithName(kAlreadyOpened, BareName(name)));
    return;
  }
  AbrirDocumento(name);
}

bool TfrPrincipal::AbrirDocumento(const QString& fileName, const QString& /*chooserFilter*/) {
  // A pipe, a device or a file past the limit is refused before any reader
  // or converter could wait on it.
  QByteArray head;
  QString error;
  // The first bytes read here are kept in head, and the choice of format further down uses them
  // again.
  if (!FileHead(fileName, head, error)) {
    ShowError(error);
    return false;
  }
  // A Word or OpenDocument file with no program to convert it would only
  // show its raw bytes.
  if (const std::string missing = MissingConverterMessage(fileName.toStdString()); !missing.empty()) {
    ShowError(QString::fromStdString(missing));
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor puts the cursor back on each way out of the method, so the early returns below
  // need no call of their own.
  struct CursorBack {
    ~CursorBack() { QApplication::restoreOverrideCursor(); }
  } cursorBack;
  TSpellDoubleEditor* current = ActiveEditor();
  // A single page without file or changes takes the document itself. After a fresh start the first
  // file fills the blank page and the second gets a new tab.
  const bool reuse = pcArchivos->PageCount() == 1 && current->FileName().isEmpty() && !current->Modified;
  TColorTabSheet* sheet = pcArchivos->ActivePage();
  TSpellDoubleEditor* editor = current;
  if (!reuse) {
    StoreSelections(current);
    sheet = new TColorTabSheet(pcArchivos);
    // The tab stays hidden until the file has been read, so a failure can remove the page without
    // its ever having been seen.
    sheet->SetTabVisible(false);
    sheet->SetParentColor(false);
    sheet->SetColor(Qt::white);
    sheet->SetCaption(BareName(fileName));
    editor = NewEditor(sheet);
  }
  bool plain = false;
  bool html = false;
  bool refused = false;
  // The handler is taken off while the panes are filled, or each insertion would refresh the
  // window for a half-loaded document. Both the failing and the successful path put it back.
  const auto onChange = editor->OnChange();
  editor->SetOnChange(nullptr);
  // The format follows the file's contents and extension: an installed
  // converter that recognises the file reads it, whatever the filter said.
  platform::RichTextLosses dropped;
  std::string rtf;
  bool converterFailed = false;
  // An empty name means that no converter took the file; converterFailed tells that case apart
  // from a converter that took it and could not finish. The first goes on to the program's own
  // readers, the second ends the opening.
  QString format = QString::fromStdString(ImportWithAnyConverter(fileName.toStdString(), rtf, &converterFailed));
  bool read = false;
  if (converterFailed) {
    refused = true;  // the converter's own error is shown: nothing to ask
  } else if (!format.isEmpty()) {
    read = LoadConvertedText(*editor->SourceEdit, rtf, dropped, error);
    if (!read) error = QString("'%1': %2").arg(fileName, error);
  } else {
    // No converter took it: the bytes and the extension give the format,
    // never the chooser's filter; what is not text opens only when asked.
    refused = LooksBinary(head) && !ConfirmOpenBinary(fileName);
    // After a refusal read stays false, so the common clean-up below runs, and refused keeps it
    // from showing an error the user has no need of.
    if (!refused) {
      format = DocumentFormatOf(fileName, head);
      plain = PlainTextMode(format, fileName);
      html = IsHtmlFormat(format, fileName);
      // A long document fills its pane in steps: a progress window says so
      // and the window keeps painting (it takes no input meanwhile).
      std::unique_ptr<QProgressDialog> progress;
      const auto opening = [&](std::size_t done, std::size_t total) {
        if (!progress) {
          // The window is created at the first report that leaves work to do; a file that is done
          // in one step never shows it.
          if (done >= total) return;
          progress = std::make_unique<QProgressDialog>(WithName(kOpening, BareName(fileName)), QString(), 0,
                                                       static_cast<int>(total), this);
          progress->setObjectName("OpeningProgress");
          progress->setWindowModality(Qt::WindowModal);
          // Without this the dialog would wait to see whether the work takes long before it
          // appears.
          progress->setMinimumDuration(0);
          progress->setCancelButton(nullptr);
        }
        progress->setValue(static_cast<int>(done));
      };
      read = ReadPaneFile(*editor->SourceEdit, fileName, plain, html, error, opening);
      dropped = PaneLosses(*editor->SourceEdit);
    }
  }
  const QString translation = TSpellDoubleEditor::TranslationFileName(fileName);
  if (read && QFileInfo::exists(translation)) {
    // The translation is read in the format found for the source. If the converter does not take
    // it, it goes to the program's own reader instead of failing the opening.
    if (IsConverterFormat(format, fileName) &&
        ImportWithConverter(translation.toStdString(), format.toStdString(), rtf, true)) {
      platform::RichTextLosses translationDropped;
      read = LoadConvertedText(*editor->TranslationEdit, rtf, translationDropped, error);
      if (!read) error = QString("'%1': %2").arg(translation, error);
    } else {
      read = ReadPaneFile(*editor->TranslationEdit, translation, plain, html, error);
    }
    dropped = Both(dropped, PaneLosses(*editor->TranslationEdit));
  } else if (read) {
    // Without a translation file the pane is emptied, and the document still counts as read.
    editor->TranslationEdit->clear();
  }
  if (!read) {
    editor->SetOnChange(onChange);
    // A page made for this file is removed again; a reused one is emptied, since part of the file
    // may already stand in its panes.
    if (!reuse) DestroyPage(sheet);
    else ResetEditor(editor);
    if (!refused) ShowError(error);
    return false;
  }
  // A reused page may still hold phrase tables that describe its former text, so they are dropped
  // before the pair file can supply new ones.
  editor->FreeTable(editor->SourceTable);
  editor->FreeTable(editor->TranslationTable);
  editor->EditedTranslations.clear();
  const QString pairs = PhrasePairFileName(fileName);
  if (QFileInfo::exists(pairs)) {
    TOpcionesDeDocumento options;
    // The saved pairs are loaded against the text now in the panes, so both panes must be filled
    // by this point.
    CargarArchivoDeFrases(options, editor->SourceTable, editor->TranslationTable,
                          TextoDePanel(*editor->SourceEdit->document()),
                          TextoDePanel(*editor->TranslationEdit->document()), pairs.toStdString());
    // Options saved with the document take precedence over those in force, and pcArchivosChange
    // below makes them the global ones.
    editor->SetDocumentOptions(options);
  } else {
    editor->SetDocumentOptions(CurrentDocumentOptions());
  }
  // A table that was not loaded counts as stale, which marks it as one that has to be built from
  // the text.
  editor->SourceTableStale = editor->SourceTable == nullptr;
  editor->TranslationTableStale = editor->TranslationTable == nullptr;
  editor->SetOnChange(onChange);
  // Filling the panes is no change by the user, so the flag is cleared once the loading is over.
  editor->SetModified(false);
  editor->SetFileName(fileName);
  editor->FileFormat = format;
  for (QTextEdit* pane : {editor->SourceEdit, editor->TranslationEdit}) {
    // Consent and original bytes belong to one opened file. ResetEditor does not clear them, so a
    // pane used again would otherwise carry over those of its previous document.
    pane->setProperty(kLeftOutAgreedProperty, QVariant());
    pane->setProperty(kOriginalBytesProperty, QVariant());
  }
  if (dropped.Any()) ShowInformation(LeftOutText(kLeftOut, fileName, dropped));
  // A failed lock does not stop the opening: the reason goes to the error stream and the document
  // stays open.
  if (!editor->LockFiles(&error)) std::fprintf(stderr, "qtxpro: %s\n", error.toLocal8Bit().constData());
  if (!reuse) sheet->SetTabVisible(true);
  sheet->SetCaption(BareName(fileName));
  frExploradorDeDocumentos->RemoveDocumentNode(TfrExploradorDeDocumentos::kRecentlyOpened, fileName, false);
  // A page is reused only when it is the sole one, so its node is the first, number 0. A new page
  // gets a new node at the end.
  if (reuse) frExploradorDeDocumentos->RenameDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments, fileName, 0);
  else frExploradorDeDocumentos->AddDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments, fileName);
  pcArchivos->SetActivePage(sheet);
  pcArchivosChange();
  editor->SourceEdit->setFocus();
  deArchivoChange();
  return true;
}

void TfrPrincipal::DestroyPage(TColorTabSheet* sheet) {
  // References to the page are dropped first, and its node is removed while PageIndex() can still
  // be asked. The sheet is deleted last, together with the editor inside it.
  if (PaginaAGuardar == sheet) PaginaAGuardar = nullptr;
  if (speechEditor_ != nullptr && speechEditor_ == EditorOf(sheet)) StopSpeaking();
  // The explorer's open documents follow the tabs one for one.
  frExploradorDeDocumentos->RemoveDocumentNodeAt(TfrExploradorDeDocumentos::kOpenDocuments, sheet->PageIndex());
  delete sheet;
}

bool TfrPrincipal::CanWriteBack(const TSpellDoubleEditor* editor) const {
  // Formats the program writes by itself need no converter. For the others, being able to read a
  // format is not enough: an export converter with exactly the same name must be installed.
  if (!IsConverterFormat(editor->FileFormat, editor->FileName())) return true;
  const std::string format = editor->FileFormat.toStdString();
  for (const TConverterEntry& entry : InstalledConverters(kConverterExport)) {
    if (entry.Name == format) return true;
  }
  return false;
}

bool TfrPrincipal::WriteDocumentFile(QTextEdit* pane, const QString& formatName, const QString& fileName,
                                     const QString& target) {
  // The format is judged by the document's name, not by the target: a backup is written under a
  // name of its own, whose extension might suggest another format.
  const bool plain = PlainTextMode(formatName, fileName);
  const bool html = IsHtmlFormat(formatName, fileName);
  QString error;
  if (IsConverterFormat(formatName, fileName)) {
    // The converter shows its own failure.
    const QByteArray rtf = PaneFileBytes(*pane, false, false);
    if (!ExportWithConverter(target.toStdString(), formatName.toStdString(), rtf.toStdString())) return false;
  } else if (!WriteFileAtomically(target, PaneFileBytes(*pane, plain, html), error)) {
    ShowError(error);
    return false;
  }
  if (OnFileWritten) OnFileWritten(target);
  return true;
}

bool TfrPrincipal::GuardarDocumento(TSpellDoubleEditor* editor, const QString& formatName,
                                    const QString& fileName) {
  // The locks come off for the writing, and Relock takes them again on each way out, failed saves
  // included.
  editor->UnlockFiles();
  struct Relock {
    TSpellDoubleEditor* editor;
    ~Relock() { editor->LockFiles(); }
  } relock{editor};
  // Each file lands whole or not at all; a failure stops the save there.
  // Tables, pictures and objects do not survive a converter's way through
  // the pane, so a converted source goes back to its own file only when its
  // text was changed.
  // The same holds for a rich-text file that held what its pane cannot.
  const bool sameFile = fileName == editor->FileName();
  // For a converted document in which just the translation was edited, this is true: the source
  // file stays untouched and the translation is written. A missing file is written in any case,
  // since there is nothing to keep.
  const bool keepSource = (IsConverterFormat(formatName, fileName) || PaneLosses(*editor->SourceEdit).Any()) &&
                          sameFile && !editor->SourceEdit->document()->isModified() && QFileInfo::exists(fileName);
  // Writing over such a file loses what was left out: only with the user's
  // consent, once, and the backup keeps the file's bytes as they were.
  const QString translationFile = TSpellDoubleEditor::TranslationFileName(fileName);
  struct Pane {
    QTextEdit* edit;
    QString file;
    bool written;
  };
  const Pane panes[] = {{editor->SourceEdit, fileName, !keepSource}, {editor->TranslationEdit, translationFile, true}};
  // Gathers losses from the panes about to be written over their own file and not yet agreed to.
  // Once agreed, a pane adds nothing here, and the next save asks no question.
  platform::RichTextLosses losing;
  for (const Pane& p : panes) {
    if (sameFile && p.written && !p.edit->property(kLeftOutAgreedProperty).toBool()) {
      losing = Both(losing, PaneLosses(*p.edit));
    }
  }
  if (losing.Any() && !ConfirmOverwriteLeftOut(LeftOutText(kOverwriteLeftOut, fileName, losing))) return false;
  // Has to run before the first write, while the files on disk are still as they were opened.
  for (const Pane& p : panes) {
    if (!sameFile || !PaneLosses(*p.edit).Any()) continue;
    if (p.written) p.edit->setProperty(kLeftOutAgreedProperty, true);
    // The bytes are taken once. A second save would find the file already reduced, and storing
    // that would spoil the backup.
    if (p.edit->property(kOriginalBytesProperty).isValid()) continue;
    // The file as it was opened: a converter's file, never read as bytes,
    // is still whole on disk at the first save.
    QByteArray original = PaneReadBytes(*p.edit);
    std::vector<std::uint8_t> bytes;
    // Tried when the pane kept no bytes of its own, and limited to the largest document size. If
    // the reading fails, an empty value is stored and the backup is written from the pane instead.
    if (original.isEmpty() &&
        LeerArchivoCompleto(QFile::encodeName(p.file).toStdString(), kMaxDocumentBytes, bytes, nullptr)) {
      original = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    p.edit->setProperty(kOriginalBytesProperty, original);
  }
  if (!keepSource && !WriteDocumentFile(editor->SourceEdit, formatName, fileName, fileName)) return false;
  // Cleared as soon as the source is dealt with, so a later failure does not make it count as
  // edited. The document's own flag is cleared by the caller after the whole save has succeeded.
  editor->SourceEdit->document()->setModified(false);
  if (!WriteDocumentFile(editor->TranslationEdit, formatName, fileName, translationFile)) {
    return false;
  }
  editor->TranslationEdit->document()->setModified(false);
  if (QTXGeneralOptions.CreateBackupCopy) {
    const auto backUp = [&](QTextEdit* pane, const QString& backup) {
      // After a change of name the stored bytes belong to the old file, so the backup is written
      // from the pane, as it is when no bytes were stored.
      if (!sameFile || pane->property(kOriginalBytesProperty).toByteArray().isEmpty()) {
        return WriteDocumentFile(pane, formatName, fileName, backup);
      }
      QString error;
      if (!WriteFileAtomically(backup, pane->property(kOriginalBytesProperty).toByteArray(), error)) {
        ShowError(error);
        return false;
      }
      if (OnFileWritten) OnFileWritten(backup);
      return true;
    };
    if (!backUp(editor->SourceEdit, SourceBackupName(fileName)) ||
        !backUp(editor->TranslationEdit, TranslationBackupName(fileName))) {
      return false;
    }
  }
  const QString pairs = PhrasePairFileName(fileName);
  std::string cause;
  // The pair file comes last and is written from the text of the panes as just saved, the same
  // text AbrirDocumento hands over when it loads the pairs.
  if (!GuardarArchivoDeFrases(editor->DocumentOptions(), editor->SourceTable.get(),
                              editor->TranslationTable.get(), TextoDePanel(*editor->SourceEdit->document()),
                              TextoDePanel(*editor->TranslationEdit->document()), pairs.toStdString(),
                              &cause)) {
    ShowError(QString("'%1': could not be written: %2").arg(pairs, QString::fromLocal8Bit(cause.c_str())));
    return false;
  }
  if (OnFileWritten) OnFileWritten(pairs);
  if (!sameFile) {
    // The document's files are now the ones written from its panes.
    for (QTextEdit* pane : {editor->SourceEdit, editor->TranslationEdit}) {
      ForgetPaneLosses(*pane);
      pane->setProperty(kLeftOutAgreedProperty, QVariant());
      pane->setProperty(kOriginalBytesProperty, QVariant());
    }
  }
  return true;
}

bool TfrPrincipal::acFileSaveExecute() {
  // A caller that wants another page saved sets PaginaAGuardar beforehand. It is filled in here as
  // well, because the save chooser takes the document's name from it.
  if (PaginaAGuardar == nullptr) PaginaAGuardar = pcArchivos->ActivePage();
  TColorTabSheet* sheet = PaginaAGuardar;
  TSpellDoubleEditor* d = EditorOf(sheet);
  bool saved = false;
  if (!d->FileName().isEmpty()) {
    // A format that cannot be written back waits for Save As.
    if (CanWriteBack(d) && GuardarDocumento(d, d->FileFormat, d->FileName())) {
      // Reached only when each step of the save succeeded; after a partial save the document stays
      // marked as modified.
      d->SetModified(false);
      saved = true;
    }
  } else {
    const QString offered = OfferedSaveFormat(d->FileFormat);
    // Goes in as the format the chooser starts on and comes back as the one chosen, or empty.
    // SaveAsFormat then decides from the offer, the choice and the name.
    QString format = offered;
    const QString name = ChooseSaveFile(format);
    // A cancelled chooser gives an empty name and saved stays false, which acFileCloseExecute
    // takes as a reason to keep the document open.
    if (!name.isEmpty()) saved = SaveUnderNewName(sheet, name, SaveAsFormat(offered, format, name));
  }
  if (TSpellDoubleEditor* e = EditorOf(sheet)) MostrarEstadoDelDocumento(e->Modified, e->ReadOnly());
  // Cleared so that the next save goes to the active page again; callers that save several pages
  // must set it before each call.
  PaginaAGuardar = nullptr;
  deArchivoChange();
  return saved;
}

void TfrPrincipal::acFileSaveAllExecute() {
  for (int i = 0; i < pcArchivos->PageCount(); ++i) {
    if (EditorOf(pcArchivos->Pages(i))->Modified) {
      // The page is brought forward before it is saved, so that a chooser or question refers to
      // the document in view. A page that could not be saved does not stop the rest.
      pcArchivos->SetActivePage(pcArchivos->Pages(i));
      acFileSaveExecute();
    }
  }
  deArchivoChange();
}

// Makes an editor blank again without replacing it, for the last remaining page and for a reused
// page whose file failed to load.
void TfrPrincipal::ResetEditor(TSpellDoubleEditor* e) {
  if (speechEditor_ != nullptr && speechEditor_ == e) StopSpeaking();
  const auto onChange = e->OnChange();
  e->SetOnChange(nullptr);
  // The files are released while the editor still has its file name, which the next line erases.
  e->UnlockFiles();
  e->SetFileName(QString());
  e->FileFormat.clear();
  e->SourceEdit->clear();
  e->TranslationEdit->clear();
  e->FreeTable(e->SourceTable);
  e->FreeTable(e->TranslationTable);
  e->EditedTranslations.clear();
  // Both tables are gone, yet neither counts as stale, since an empty document has no phrases to
  // find.
  e->SourceTableStale = e->TranslationTableStale = false;
  // Applied again so that the blank page takes the default font as the options have it now.
  PrepareEditor(e);
  e->SetOnChange(onChange);
  e->SetReadOnly(false);
  e->SetModified(false);
}

// Returns true when the document was closed and false when it stays open, which
// acFileCloseAllExecute and closeEvent rely on to stop.
bool TfrPrincipal::acFileCloseExecute() {
  TColorTabSheet* sheet = pcArchivos->ActivePage();
  TSpellDoubleEditor* e = EditorOf(sheet);
  if (e->Modified) {
    const int answer = AskSaveChanges();
    if (answer == QMessageBox::Cancel) return false;
    // A save that did not happen (its dialog cancelled, or it failed) keeps
    // the document open: closing would lose the changes.
    if (answer == QMessageBox::Yes && !acFileSaveExecute()) return false;
  }
  if (!e->FileName().isEmpty()) {
    if (pcArchivos->PageCount() == 1) {
      frExploradorDeDocumentos->RenameDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments, Text(kUntitled), 0);
    }
    // The name is handed to the recent list before the page is emptied or destroyed, since either
    // one takes the name away.
    frExploradorDeDocumentos->AddDocumentNode(TfrExploradorDeDocumentos::kRecentlyOpened, e->FileName());
  }
  // The last page is emptied and kept, so the window is never without a document.
  if (pcArchivos->PageCount() == 1) {
    ResetEditor(e);
    sheet->SetCaption(Text(kUntitled));
    panels_[1]->clear();
  } else {
    DestroyPage(sheet);
    // Deleting the active page can leave none active; the first one then takes over, as the code
    // that follows needs an active editor.
    if (pcArchivos->ActivePage() == nullptr && pcArchivos->PageCount() > 0) {
      pcArchivos->SetActivePage(pcArchivos->Pages(0));
    }
    pcArchivosChange();
  }
  if (TSpellDoubleEditor* active = ActiveEditor()) active->SourceEdit->setFocus();
  RefreshCloseAction();
  // The window of untranslated words shows the active document, which has just changed.
  if (frPalabrasNoTraducidas->isVisible()) frPalabrasNoTraducidas->FillList();
  return true;
}

bool TfrPrincipal::acFileCloseAllExecute() {
  // The count is taken once, because PageCount() shrinks during the loop and never falls below
  // one. With three pages the first two calls remove a page each and the third empties the last.
  const int count = pcArchivos->PageCount();
  pcArchivos->SetActivePage(pcArchivos->Pages(0));
  for (int i = 0; i < count; ++i) {
    if (!acFileCloseExecute()) return false;
  }
  return true;
}

void TfrPrincipal::acFileReadOnlyExecute() {
  TSpellDoubleEditor* e = ActiveEditor();
  // The action has already flipped its mark when the handler runs, so isChecked() is the state the
  // user wants.
  e->SetReadOnly(Action("acFileReadOnly")->isChecked());
  MostrarEstadoDelDocumento(e->Modified, e->ReadOnly());
}

// Brings the window into line with the page that came forward: explorer, word list, global
// options, direction, selections and focus. It must follow each activation, or commands would work
// with the previous document's options.
void TfrPrincipal::pcArchivosChange() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  if (QTreeWidgetItem* open = frExploradorDeDocumentos->GetGroupNode(TfrExploradorDeDocumentos::kOpenDocuments)) {
    if (QTreeWidgetItem* node = open->child(pcArchivos->ActivePageIndex())) {
      // Setting the current item would otherwise signal a choice by the user in the explorer while
      // the page change is still going on.
      const QSignalBlocker quiet(frExploradorDeDocumentos->tvListaDocumentos);
      frExploradorDeDocumentos->tvListaDocumentos->setCurrentItem(node);
    }
  }
  if (frPalabrasNoTraducidas->isVisible()) frPalabrasNoTraducidas->FillList();
  const TOpcionesDeDocumento& o = e->DocumentOptions();
  QTXAdvancedOptions.AuthorGender = o.AuthorGender;
  QTXAdvancedOptions.AuthorNumber = o.AuthorNumber;
  GeneralOptions.EnglishToSpanish = o.EnglishText != 0;
  QTXAdvancedOptions.Address = o.Mode;
  QTXAdvancedOptions.Style = o.Style;
  QTXAdvancedOptions.Topic = o.Topic;
  if (o.EnglishText != 0) acTranslationDirectionEnglishToSpanishExecute();
  else acTranslationDirectionSpanishToEnglishExecute();
  auto restore = [](QTextEdit* pane, int start, int length) {
    QTextCursor c = pane->textCursor();
    // characterCount() includes the closing paragraph mark, so the last valid position is one
    // less. With 45 characters of text the count is 46 and the end 45, and a stored selection from
    // 40 of length 10 becomes 40 to 45. An empty pane gives 0.
    const int end = pane->document()->characterCount() - 1;
    c.setPosition(std::min(start, end));
    c.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    pane->setTextCursor(c);
  };
  restore(e->TranslationEdit, e->TranslationSelStart, e->TranslationSelLength);
  restore(e->SourceEdit, e->SourceSelStart, e->SourceSelLength);
  // Returns to the pane last used; a page where none was used keeps the focus where it is.
  if (e->ActiveEdit) e->ActiveEdit->setFocus();
  deArchivoChange();
}

void TfrPrincipal::tmAutoGuardadoTimer() {
  // Stopped during the saving, because a save can open a message box whose event loop would let
  // the timer fire again in the middle. It starts again below if automatic saving is still
  // switched on.
  tmAutoGuardado.stop();
  if (QTXGeneralOptions.AllowBackgroundSave) {
    for (int i = 0; i < pcArchivos->PageCount(); ++i) {
      TSpellDoubleEditor* e = EditorOf(pcArchivos->Pages(i));
      // A document without a name would open the save chooser while the user is working, so it is
      // left out, as are unchanged ones and those whose format cannot be written back.
      if (!CanWriteBack(e) || e->FileName().isEmpty() || !e->Modified) continue;
      // Saves the page without bringing it forward, so the user's view stays. It is set anew for
      // each page because acFileSaveExecute clears it.
      PaginaAGuardar = pcArchivos->Pages(i);
      acFileSaveExecute();
    }
    PaginaAGuardar = nullptr;
    tmAutoGuardado.start();
  }
}

}  // namespace parlino
