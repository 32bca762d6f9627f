// Smaller commands of the main window: switching the direction and the
// interface language, the recent documents of the File menu, Save As, the
// Spanish accents, clearing both panes, the tab-leaving bookkeeping and the
// two tool windows (document explorer, untranslated words).
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "common/MakerPages.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/ui/DocumentExplorer.h"
#include "qtxpro/ui/FindReplaceDialog.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The accent bar's commands in button order: object name, character
// (UTF-8), shortcuts.
struct AccentEntry {
  const char* name;
  const char* letter;
  // A shortcut slot that isn't needed holds an empty string, which CreateCommands skips, so no
  // entry registers an empty key sequence.
  const char* keys[2];
};
// The letter with a diaeresis takes Y because U already belongs to the acute one, and each capital
// adds Shift to the keys of its small letter. A key sequence must stay unique in this table, since
// Qt treats a shortcut shared by two actions as ambiguous and triggers neither.
constexpr AccentEntry kAccents[] = {
    {"actionInsertMinA", "\u00E1", {"Ctrl+Alt+A", ""}},
    {"actionInsertMinE", "\u00E9", {"Ctrl+Alt+E", ""}},
    {"actionInsertMinI", "\u00ED", {"Ctrl+Alt+I", ""}},
    {"actionInsertMinO", "\u00F3", {"Ctrl+Alt+O", ""}},
    {"actionInsertMinU", "\u00FA", {"Ctrl+Alt+U", ""}},
    {"actionInsertMinU2", "\u00FC", {"Ctrl+Alt+Y", ""}},
    {"actionInsertMinN", "\u00F1", {"Ctrl+Alt+N", ""}},
    {"actionInsertA", "\u00C1", {"Shift+Ctrl+Alt+A", ""}},
    {"actionInsertE", "\u00C9", {"Shift+Ctrl+Alt+E", ""}},
    {"actionInsertI", "\u00CD", {"Shift+Ctrl+Alt+I", ""}},
    {"actionInsertO", "\u00D3", {"Shift+Ctrl+Alt+O", ""}},
    {"actionInsertU", "\u00DA", {"Shift+Ctrl+Alt+U", ""}},
    {"actionInsertU2", "\u00DC", {"Shift+Ctrl+Alt+Y", ""}},
    {"actionInsertN", "\u00D1", {"Shift+Ctrl+Alt+N", ""}},
    // With Shift held, the keyboard reports the shifted sign itself.
    {"actionInsertExclamation", "\u00A1", {"Shift+Ctrl+Alt+1", "Ctrl+Alt+!"}},
    {"actionInsertQuestion", "\u00BF", {"Shift+Ctrl+Alt+/", "Ctrl+Alt+?"}},
};

constexpr const char* kRecentMissing =
    "'%s' no longer exists; it has been removed from the list.//'%s' ya no existe; se quit\xF3 de la lista.";
// The literal is broken after \xF1 on purpose: a hex escape takes in every hex digit that follows,
// so an adjoining "a" would become part of the character code.
constexpr const char* kOpenElsewhere =
    "'%s' is open in another tab with unsaved changes//'%s' est\xE1 abierto en otra pesta\xF1"
    "a con cambios sin guardar";

// The language half is chosen before the path goes in, so a path that itself contains "//" can't
// be mistaken for the separator between the two texts.
QString WithPath(const char* bilingual, const QString& path) { return InterfaceQText(bilingual).replace("%s", path); }

// Stores one tool bar flag in the user's options file at once.
void StoreToolbarFlag(bool TQTXGeneralOptions::*flag, bool visible) {
  // The running options change first. The stored options are then read into fresh copies and only
  // this flag is altered in them, so other differences between memory and the file are not written
  // along with it.
  QTXGeneralOptions.*flag = visible;
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  ReadQTXOptions(general, advanced);
  general.*flag = visible;
  WriteQTXOptions(general, advanced);
}

}  // namespace

// Needs the action list, the accent tool bar, the page control and the File menu to exist already,
// because it looks them up and uses them without null checks.
void TfrPrincipal::CreateCommands() {
  for (const AccentEntry& entry : kAccents) {
    auto* a = new QAction(QString::fromUtf8(entry.letter), this);
    a->setObjectName(entry.name);
    QList<QKeySequence> keys;
    for (const char* k : entry.keys) {
      if (k[0] != '\0') keys << QKeySequence(k);
    }
    a->setShortcuts(keys);
    a->setToolTip(QString("Insertar '%1'").arg(a->text()));
    a->setStatusTip(a->toolTip());
    // The action is added to the window as well as to the bar, so its shortcut still works while
    // the accent bar is hidden.
    addAction(a);
    AccentsToolbar->addAction(a);
    connect(a, &QAction::triggered, this, [this, a] {
      TSpellDoubleEditor* e = ActiveEditor();
      // The editor is looked up at each trigger, so the letter goes to whichever document is
      // active then. It replaces any selection in that pane; with no document open nothing
      // happens.
      if (e != nullptr && e->ActiveEdit != nullptr) e->ActiveEdit->insertPlainText(a->text());
    });
  }

  // Handlers may take no argument or the action's checked state, since the signal carries a bool
  // and Qt lets a slot ignore it. The name must be one that Action() knows.
  auto on = [this](const char* name, auto handler) { connect(Action(name), &QAction::triggered, this, handler); };
  on("acChangeTranslationDirection", [this] { acChangeTranslationDirectionExecute(); });
  on("acChangeInterfaceLanguage", [this] { acChangeInterfaceLanguageExecute(); });
  on("acFileSaveAs", [this] { acFileSaveAsExecute(); });
  on("actionClearBothWindows", [this] { actionClearBothWindowsExecute(); });
  on("acHelpAbout", [this] {
    auto* about = new TFormSplash(this);
    about->AboutMode = true;
    about->exec();
    delete about;
  });
  // Captured by value in the handlers below, because they run long after this local has gone out
  // of scope.
  const auto shellResult = [this](const TShellResult& result) {
    if (!result.Ok) ShowError(QString::fromStdString(result.Message));
  };
  on("actionTutorial", [shellResult] { shellResult(OpenTutorial(InterfaceIsEnglish())); });
  const std::pair<const char*, TMakerPage> pages[] = {{"actionHomePage", TMakerPage::Start},
                                                     {"actionWhatsNew", TMakerPage::Start},
                                                     {"actionProducts", TMakerPage::Products},
                                                     {"actionRegisterNow", TMakerPage::MailingList}};
  for (const auto& [name, page] : pages) {
    on(name, [shellResult, page] {
      // The interface language is asked for at the click, so switching it changes the page opened
      // without reconnecting anything.
      shellResult(ShellOpenFile(MakerPageAddress(page, InterfaceIsEnglish()), false));
    });
  }
  on("actionInstallation", [this] {
    const TShellResult result = RunConfigurationCenter(TOptionsNotices::Instance().IdOf(this), 9);
    if (!result.Ok) ShowError(QString::fromStdString(result.Message));
  });
  // Without this the actions would not toggle, and their handlers would receive false each time,
  // so they could hide their window part but not show it.
  for (const char* name : {"acViewToolbarsSpanishAccents", "acViewDocumentExplorer"}) Action(name)->setCheckable(true);
  on("acViewToolbarsLanguage", [](bool visible) { StoreToolbarFlag(&TQTXGeneralOptions::LanguageToolbar, visible); });
  on("acViewToolbarsSpanishAccents", [this](bool visible) {
    AccentsToolbar->setVisible(visible);
    StoreToolbarFlag(&TQTXGeneralOptions::SpanishAccentsToolbar, visible);
  });

  frExploradorDeDocumentos = new TfrExploradorDeDocumentos(this);
  addDockWidget(Qt::LeftDockWidgetArea, frExploradorDeDocumentos);
  // Nodes are added in tab order, because SaveUnderNewName later finds a document's node by its
  // page index.
  for (int i = 0; i < pcArchivos->PageCount(); ++i) {
    const QString name = EditorOf(pcArchivos->Pages(i))->FileName();
    frExploradorDeDocumentos->AddDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments,
                                              name.isEmpty() ? InterfaceQText("Untitled//Sin t\xEDtulo") : name);
  }
  frExploradorDeDocumentos->setVisible(QTXGeneralOptions.ShowDocumentExplorerAtStartup);
  on("acViewDocumentExplorer", [this](bool visible) { frExploradorDeDocumentos->setVisible(visible); });
  frPalabrasNoTraducidas = new TfrPalabrasNoTraducidas(this);
  frPalabrasNoTraducidas->hide();
  on("acTranslationUntranslatedWords", [this] {
    frPalabrasNoTraducidas->show();
    frPalabrasNoTraducidas->raise();
  });

  QMenu* file = menuBar()->findChild<QMenu*>("btOpcion1");
  QAction* exit = Action("acFileExit");
  // Four hidden placeholders are made once and filled by File1Click. Inserting each one before
  // Exit keeps them in the order 1 to 4.
  for (int i = 1; i <= 4; ++i) {
    auto* item = new QAction(this);
    item->setObjectName(QString("menuitem%1").arg(i));
    item->setVisible(false);
    file->insertAction(exit, item);
    // Cuts off the three-character prefix that File1Click writes: "&2 /docs/a.txt" gives
    // "/docs/a.txt". The count holds only while item numbers have one digit.
    connect(item, &QAction::triggered, this, [this, item] { OpenRecentDocument(item->text().mid(3)); });
  }
  QAction* separator = file->insertSeparator(exit);
  separator->setObjectName("menuitem5");
  separator->setVisible(false);
  // The entries are refreshed just before the menu opens, so code that changes the recent list
  // needn't update the menu.
  connect(file, &QMenu::aboutToShow, this, [this] { File1Click(); });

  pcArchivos->OnChanging = [this](QObject*, bool& allow) {
    pcArchivosChanging();
    allow = true;
  };
}

// May run before all the widgets exist, hence the null checks.
void TfrPrincipal::RelabelCommands() {
  for (QAction* a : {btNegrita, btItalica, btSubrayado, btVinnetas, btParrafoIzquierda, btParrafoCentrado,
                     btParrafoDerecha}) {
    // Each button keeps both languages in its "bilingual" property, so the tool tip can be rebuilt
    // from it at any switch.
    if (a) a->setToolTip(InterfaceQText(a->property("bilingual").toByteArray().constData()));
  }
  if (fdBuscarPalabra) fdBuscarPalabra->Relabel();
  if (rdReemplazarPalabra) rdReemplazarPalabra->Relabel();
  if (frExploradorDeDocumentos) frExploradorDeDocumentos->ApplyInterfaceLanguage();
  if (frPalabrasNoTraducidas) frPalabrasNoTraducidas->ApplyInterfaceLanguage();
  if (AccentsToolbar) AccentsToolbar->setWindowTitle(InterfaceQText("Spanish accents//Acentos"));
}

void TfrPrincipal::acChangeTranslationDirectionExecute() {
  if (GeneralOptions.EnglishToSpanish) acTranslationDirectionSpanishToEnglishExecute();
  else acTranslationDirectionEnglishToSpanishExecute();
  if (TSpellDoubleEditor* e = ActiveEditor()) {
    // The flag is read again here, after the direction command has run, rather than kept from the
    // test above. Only the active document is given the language here.
    e->SetDocumentEnglishText(GeneralOptions.EnglishToSpanish);
    // Both panes are checked anew, each in its new language.
    e->SetAddictLiveSpelling(false);
    e->SetAddictLiveSpelling(true);
  }
  deArchivoChange();
}

void TfrPrincipal::acChangeInterfaceLanguageExecute() {
  if (InterfaceIsEnglish()) acToolsInterfaceLanguageSpanishExecute();
  else acToolsInterfaceLanguageEnglishExecute();
}

void TfrPrincipal::File1Click() {
  const QStringList recent = frExploradorDeDocumentos->Documents(TfrExploradorDeDocumentos::kRecentlyOpened);
  for (int i = 1; i <= 4; ++i) {
    QAction* item = findChild<QAction*>(QString("menuitem%1").arg(i));
    const bool shown = i <= recent.size();
    // With two recent documents, items 1 and 2 show entries 0 and 1 while 3 and 4 are hidden;
    // entries after the fourth are not offered.
    item->setVisible(shown);
    if (shown) item->setText(QString("&%1 ").arg(i) + recent[i - 1]);
  }
  findChild<QAction*>("menuitem5")->setVisible(!recent.isEmpty());
}

void TfrPrincipal::OpenRecentDocument(const QString& path) {
  // The file may have gone since it was listed, so a dead entry is dropped from the list and
  // reported instead of opened.
  if (!QFileInfo::exists(path)) {
    frExploradorDeDocumentos->RemoveDocumentNode(TfrExploradorDeDocumentos::kRecentlyOpened, path, false);
    ShowError(WithPath(kRecentMissing, path));
    return;
  }
  AbrirDocumento(path, QString());
}

bool TfrPrincipal::acFileSaveAsExecute() {
  TColorTabSheet* sheet = pcArchivos->ActivePage();
  if (sheet == nullptr) return false;
  QString format;
  const QString name = ChooseSaveFile(format);
  if (name.isEmpty()) return false;
  // Paints the window at once, before the save keeps the event loop from doing it.
  repaint();
  // Override cursors form a stack, so nothing may return between this call and the matching
  // restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = SaveUnderNewName(sheet, name, format);
  QApplication::restoreOverrideCursor();
  deArchivoChange();
  return saved;
}

// Name, format and modified state change only after the write succeeds; a failed save leaves the
// document as it was.
bool TfrPrincipal::SaveUnderNewName(TColorTabSheet* sheet, const QString& name, const QString& format) {
  TSpellDoubleEditor* d = EditorOf(sheet);
  TColorTabSheet* other = SheetOf(name, sheet);
  if (other != nullptr && EditorOf(other)->Modified) {
    // Closing it unasked would lose its changes.
    ShowError(WithPath(kOpenElsewhere, QFileInfo(name).fileName()));
    return false;
  }
  if (other != nullptr) DestroyPage(other);
  if (!GuardarDocumento(d, format, name)) return false;
  sheet->SetCaption(QFileInfo(name).fileName());
  d->SetFileName(name);
  d->FileFormat = format;
  d->SetModified(false);
  // The files held are now the new ones.
  d->UnlockFiles();
  d->LockFiles();
  MostrarEstadoDelDocumento(d->Modified, d->ReadOnly());
  frExploradorDeDocumentos->RemoveDocumentNode(TfrExploradorDeDocumentos::kRecentlyOpened, name, false);
  // The page index is read only now, after the other tab was destroyed: if that was tab 0 and this
  // one tab 2, this one is now tab 1.
  frExploradorDeDocumentos->RenameDocumentNode(TfrExploradorDeDocumentos::kOpenDocuments, name, sheet->PageIndex());
  return true;
}

void TfrPrincipal::actionClearBothWindowsExecute() {
  if (TSpellDoubleEditor* e = ActiveEditor()) {
    // Clearing a QTextEdit also empties its undo history, so the user can't undo this command.
    e->SourceEdit->clear();
    e->TranslationEdit->clear();
  }
}

void TfrPrincipal::pcArchivosChanging() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  StoreSelections(e);
  // Any focus other than the source pane, including none, counts as the translation pane. The
  // accent commands insert into the pane remembered here.
  e->ActiveEdit = FocusedPane() == e->SourceEdit ? e->SourceEdit : e->TranslationEdit;
}

}  // namespace parlino
