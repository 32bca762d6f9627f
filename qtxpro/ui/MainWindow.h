// The workbench's main window: every open document is one tab of a coloured
// page control holding a two-pane document editor (source above, translation
// below), with the menus and tool bars driven by one bilingual action list,
// and the status bar.
#pragma once
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/ColorPageControl.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/Printing.h"
#include "qtxpro/ui/TranslationEngine.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace parlino {

class TFindReplaceDialog;
class TFormAmbiguityCheckDialog;
class TSpellingDialog;
class TfrExploradorDeDocumentos;
class TfrPalabrasNoTraducidas;
class TfrPropiedadesDelDocumento;
class TfrGramatica;
class TfrTraduccionAutomatica;
class TfrControlDeSintaxis;
class TPhraseAnalysis;
struct TArchivosDiccionario;

// The rectangle stored for the window at close: a maximized window keeps a
// smaller rectangle inside its bounds so that restoring it shows its frame.
struct TStoredWindowRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TStoredWindowRect&, const TStoredWindowRect&) = default;
};
TStoredWindowRect StoredWindowRect(const QRect& bounds, bool maximized);

// The documents named on the command line: a leading "/MINIMIZED" (any case)
// is the start-up switch, not a document.
QStringList DocumentArguments(const std::vector<std::string>& arguments);

// The pane a tool's word comes from; the connected dictionary stands clear
// of it.
enum class TToolWordPane { None, Source, Translation };

class TfrPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrPrincipal(QWidget* parent = nullptr);
  ~TfrPrincipal() override;

  // Shared with the translation and interactive windows.
  int FraseActual = 0;
  int TotalDeFrases = 0;
  int FrasesDesdeGuardado = 0;
  uint8_t ModoDeInicio = 0;
  bool Traduciendo = false;
  bool DetenerTraduccion = false;
  TColorTabSheet* PaginaAGuardar = nullptr;

  TColorPageControl* pcArchivos = nullptr;
  TBiligualActionList* taAccionesDelMenu = nullptr;
  QTimer tmAutoGuardado;
  QToolBar* tbEstandar = nullptr;
  QToolBar* tbFormato = nullptr;
  QToolBar* tbControlesDeTraduccion = nullptr;
  QToolBar* tbHerramientasOrvanas = nullptr;
  QToolBar* tbIdioma = nullptr;
  QToolBar* AccentsToolbar = nullptr;
  TfrPropiedadesDelDocumento* frPropiedadesDelDocumento = nullptr;

  // The action of that object name, or null.
  QAction* Action(const QString& name) const;
  // The text of a status bar panel (0 to 4).
  QString PanelText(int panel) const;

  // Dialogs, as replaceable hooks (tests answer them).
  // Yes (QMessageBox::Yes), No or Cancel for "save the changes?".
  std::function<int()> AskSaveChanges;
  // The chosen file and the format name of the chooser's filter; an empty
  // name cancels. The save chooser starts on the filter of the format it is
  // given.
  std::function<QString(QString& formatName)> ChooseOpenFile;
  std::function<QString(QString& formatName)> ChooseSaveFile;
  // Whether a run translates again the phrases the user edited by hand.
  std::function<bool()> AskRetranslateEdited;
  // Whether to open a file that is not a text document after all.
  std::function<bool(const QString& fileName)> ConfirmOpenBinary;
  // Whether to write over a file that held what its pane could not show
  // (the text says which file and what would be lost).
  std::function<bool(const QString& text)> ConfirmOverwriteLeftOut;
  std::function<void(const QString& text)> ShowInformation;
  std::function<void(const QString& text)> ShowError;
  std::function<void(const QString& text)> ShowWarning;
  // Each file a save writes, in order, once it is in place.
  std::function<void(const QString& path)> OnFileWritten;
  // Open a tool window modally, connected to a word of the active document
  // (cp1252; "" for none) taken from `pane`, and answer the word the user
  // chose to replace it with ("" for none). The tools live above this
  // library, so the program sets them. The expression builder only searches.
  using TToolOpener = std::function<std::string(const std::string& word, TToolWordPane pane)>;
  TToolOpener OpenDictionary;
  TToolOpener OpenConjugator;
  TToolOpener OpenThesaurus;
  TToolOpener OpenExpressionBuilder;
  TToolOpener OpenAddNewWord;

  // The documents to open when the window is first shown.
  void SetCommandLine(const std::vector<std::string>& arguments);

  TSpellDoubleEditor* ActiveEditor() const;
  static TSpellDoubleEditor* EditorOf(const TColorTabSheet* sheet);

  void RotularVentana();
  void AplicarOpcionesDeVentana();
  // The configuration center's options-changed notice: every option record
  // is read again (the databases folder from the same key as at start-up)
  // and the window options applied anew. The spellers follow the spelling
  // folder by themselves: each is opened for its folder at first use.
  void OptionsChanged();
  void MostrarPosicion(const TDoubleEditorBase* editor);
  void MostrarEstadoDelDocumento(bool modified, bool readOnly);

  // Documents and their files.
  // Opens a document in the format its contents and extension give; the
  // chooser's filter has no say.
  bool AbrirDocumento(const QString& fileName, const QString& chooserFilter = QString());
  bool DocumentoAbierto(const QString& fileName) const;
  bool GuardarDocumento(TSpellDoubleEditor* editor, const QString& formatName,
                        const QString& fileName);
  void acFileNewExecute();
  void acFileOpenExecute();
  // False when the document was not saved (cancelled, refused or failed).
  bool acFileSaveExecute();
  void acFileSaveAllExecute();
  // False when the user cancelled.
  bool acFileCloseExecute();
  bool acFileCloseAllExecute();
  void acFileReadOnlyExecute();
  // The dictionary on the active editor's selection, or the word at its
  // caret.
  void acToolsOrvaneInterpretingDictionaryExecute();
  void acToolsOrvaneConjugateExecute();
  void acToolsOrvaneZelmarThesaurusExecute();
  void acToolsOrvaneExpressionBuilderExecute();
  void actionAddNewWordExecute();
  void pcArchivosChange();
  void deArchivoChange();
  void tmAutoGuardadoTimer();

  // Translation. The engine is not owned; without one the translation
  // commands stay disabled.
  void SetEngine(TTranslationEngine* engine);
  // The dictionaries the phrase splitter asks about sentence ends; may be null.
  TArchivosDiccionario* Contexto = nullptr;
  TTranslationEngine* Engine() const { return engine_; }
  // Panes: 0 source, 1 translation, 2 both.
  void PrepararTablasDeFrases(int panes);
  // Kind: 2 current, 3 next, 4 previous; index < 0: the phrase at the caret.
  int SeleccionarFrase(TSpellDoubleEditor* editor, int kind, int index, int panes);
  // Translates phrase `i` and writes it at the translation pane's caret; a
  // failure is shown ("Error in phrase") and ends only this phrase.
  void TraducirFrase(TSpellDoubleEditor* editor, bool translate, int i);
  void SeleccionarFraseTraducida(TSpellDoubleEditor* editor);
  void CopiarFormatoPorAlineacion(const std::vector<TWordAlignment>& alignment, TSpellDoubleEditor* editor);
  void acTranslationAutomaticallyExecute();
  // The automatic run in interpretation mode (the engine's rougher,
  // word-by-word rendering); Spanish to English asks first.
  void actionInterpretationExecute();
  // The grammar window on the phrase where a run would start.
  void acTranslationGramaticExecute();
  // A message with the information icon and OK and Cancel; true for OK.
  std::function<bool(const QString& text)> ConfirmInformation;
  // Shows the grammar window modally once it is prepared; tests replace it.
  std::function<void(TfrGramatica& window)> RunGrammarWindow;
  // F8: the ambiguity check of the active document's source pane, with its
  // report; nothing in English to Spanish. False when it stopped or could
  // not run.
  bool actionTranslationAmbiguityCheckExecute();
  // The ambiguity check's dialog, shown modally; tests answer it.
  std::function<int(TFormAmbiguityCheckDialog& dialog)> RunAmbiguityDialog;
  // The interactive run: the syntax-control window over the active
  // document; with its answer 4 the rest is translated automatically.
  void acTranslationInteractivelyExecute();
  // The syntax-control window, made once and reused.
  TfrControlDeSintaxis* ControlDeSintaxis();
  // Shows the syntax-control window modally and answers its result; tests
  // drive the window here instead.
  std::function<int(TfrControlDeSintaxis& window)> RunSyntaxControl;
  // Carries the source formatting over to the phrase the translation
  // pane's selection covers, by the analysis's alignment.
  void ApplyPhraseFormatting(TPhraseAnalysis& analysis, TSpellDoubleEditor* editor);

  // The document-options menu of the status bar's fourth panel (and of the
  // syntax-control window's options button).
  QMenu* popupmenuOpciones = nullptr;
  QMenu* menuitemEstilo = nullptr;
  QMenu* menuitemTraduccion = nullptr;
  QMenu* menuitemGeneroDeAutor = nullptr;
  QMenu* menuitemNumeroDeAutor = nullptr;
  QMenu* menuitemModo = nullptr;
  QMenu* menuitemTopico = nullptr;
  // The menu's item of that object name, or null.
  QAction* OptionsMenuItem(const QString& name) const;
  void popupmenuOpcionesPopup();
  void CheckOptionsMenuItems();
  // The five item handlers: the sender is the item clicked.
  void menuitemEstiloTextoNormalClick(QObject* sender);
  void menuitemGeneroDeAutorMasculinoClick(QObject* sender);
  void menuitemNumeroDeAutorSingularClick(QObject* sender);
  void menuitemModoFormalClick(QObject* sender);
  void menuitemNingunoClick(QObject* sender);
  // Opens the menu at a screen point; returns when it has closed.
  void OpenOptionsMenu(const QPoint& at, QWidget* from);
  // Runs the menu instead of QMenu::exec; tests choose an item here.
  std::function<void(QMenu& menu, const QPoint& at)> ExecOptionsMenu;
  // A press on the status bar (its own coordinates): true when it fell in
  // the fourth panel and opened the menu.
  bool sbBarraDeEstadoMouseDown(const QPoint& statusBarPoint);
  bool OptionsMenuOpen() const { return optionsMenuOpen_; }
  QLabel* StatusPanel(int panel) const { return panels_.at(static_cast<std::size_t>(panel)); }

  // The progress window while a run is on, else null.
  TfrTraduccionAutomatica* ProgressWindow() const { return progress_; }
  // The window the main window's questions and messages belong to: the
  // progress window while a run shows it, else the main window.
  QWidget* DialogOwner();

  void acToolsInterfaceLanguageEnglishExecute();
  void acToolsInterfaceLanguageSpanishExecute();
  // The user's choice of interface language: applied and kept for the next
  // start.
  void ChooseInterfaceLanguage(bool english);
  void acTranslationDirectionEnglishToSpanishExecute();
  void acTranslationDirectionSpanishToEnglishExecute();

  // Editing, formatting, find and spelling (MainWindowEditing.cpp).
  bool ActualizandoFormato = false;  // the formatting bar is showing the selection's format
  bool DetenerReemplazo = false;     // stops a running replace-all
  QFontComboBox* cbFuentes = nullptr;
  QComboBox* cbColorFuente = nullptr;
  QSpinBox* tbTamannoFuente = nullptr;
  QAction* btNegrita = nullptr;
  QAction* btItalica = nullptr;
  QAction* btSubrayado = nullptr;
  QAction* btVinnetas = nullptr;
  QAction* btParrafoIzquierda = nullptr;
  QAction* btParrafoCentrado = nullptr;
  QAction* btParrafoDerecha = nullptr;
  TFindReplaceDialog* fdBuscarPalabra = nullptr;
  TFindReplaceDialog* rdReemplazarPalabra = nullptr;
  // Shows the spelling dialog (modal); tests answer it.
  std::function<void(TSpellingDialog& dialog)> RunSpellingDialog;
  // The font dialog: true when the user confirmed `font` and `colour`. Its
  // Apply button calls fdFuentesApply.
  std::function<bool(QFont& font, QColor& colour)> ChooseFont;
  // The window's rich-text pane that has (or last had) the focus, or null.
  QTextEdit* FocusedPane() const;
  // Selects the next occurrence of `text` in the pane after its selection
  // (from the start without one), with the find dialog's options.
  bool BuscarTexto(QTextEdit* pane, const QString& text, bool showMessage);
  void rdReemplazarPalabraFind();
  void rdReemplazarPalabraReplace();
  // The number of replacements made.
  int rdReemplazarPalabraReplaceAll();
  // False when the check could not run (no speller for the pane).
  bool acToolsSpellCheckerExecute();
  // Whether the spelling check says when it has gone through the text.
  bool SpellCheckEndMessage = true;
  void acEditorChangeFocusExecute();
  void acFormatFontsExecute();
  // Gives the active pane's selection the font's name, size and style, and
  // `colour` when it is valid.
  void fdFuentesApply(const QFont& font, const QColor& colour);

  // Direction, language, recent files, Save As, accents and the tool windows
  // (MainWindowCommands.cpp).
  TfrExploradorDeDocumentos* frExploradorDeDocumentos = nullptr;
  TfrPalabrasNoTraducidas* frPalabrasNoTraducidas = nullptr;
  void acChangeTranslationDirectionExecute();
  void acChangeInterfaceLanguageExecute();
  // False when nothing was saved.
  bool acFileSaveAsExecute();
  // Rebuilds the recent-document entries of the File menu.
  void File1Click();
  void OpenRecentDocument(const QString& path);
  void actionClearBothWindowsExecute();
  void pcArchivosChanging();
  // The speller of a language: the program's one (SharedSpeller).
  platform::Speller* SpellerFor(bool english);

  // Printing (MainWindowPrinting.cpp). The print dialog's settings, kept
  // between prints.
  TPrintSettings DialogoDeImpresion;
  // The printer: a QPrinter kept for the whole run unless a test puts its
  // own target here.
  void SetPrintTarget(std::unique_ptr<TPrintTarget> target);
  TPrintTarget& PrintTarget();
  // The print dialog on the settings: false when cancelled.
  std::function<bool(TPrintSettings& settings)> ShowPrintDialog;
  std::function<void()> psdConfigurarImpresora;
  // Yes, No or Cancel for "print with the word processor?".
  std::function<int()> AskPrintWay;
  // The print choice window's result (TFormPrintWindow::kBoth ... kNone).
  std::function<int()> RunPrintWindow;
  // Each paired sentence collected, with their count so far.
  std::function<void(int count)> OnPairedSentence;
  void acFilePrintExecute();
  void acFilePrintSetupExecute();
  // False when the print dialog was cancelled.
  bool ImprimirEditor(QTextEdit* pane, const QString& title, bool skipDialog);
  void actionPrintSentenceBySentenceExecute();
  // Hands a document file to the print system, laid out into a PDF first
  // when the print system cannot read it; false, with a message, when it
  // was not queued.
  bool PrintWithPrintSystem(const QString& fileName);
  // The page table of the last pane printed, and the phrases the last
  // paired-sentence print collected.
  std::vector<TPrintPage> UltimaTablaDePaginas;
  int UltimaCuentaPorPares = 0;

  // Speech and e-mail (MainWindowSpeech.cpp). The stop request of a
  // reading.
  bool DetenerLectura = false;
  // The audio-file dialog: the chosen file, or empty when cancelled.
  std::function<QString()> ChooseAudioFile;
  void acPronounceOriginalDocumentExecute();
  void acSaveAudioToDiskExecute();
  // The click of a speech button while it speaks.
  void StopSpeaking();
  void acTextToSpeechOptionsExecute();
  bool Speaking() const { return speechHandle_ != nullptr; }
  // The tool button of a speech action.
  QToolButton* SpeechButton(const char* action) const;
  void actionemailExecute();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The word a tool window opens on: the active pane's selection, or the
  // word at the caret; a selection longer than a tool's entry counts as none.
  std::string ToolWord();
  // Opens a tool on the active pane's word; with `readBack`, the word it
  // answers replaces that pane's selection.
  void OpenTool(const char* command, const TToolOpener& open, bool readBack);
  void CreateActions();
  void CreateMenusAndToolBars();
  void CreateStatusBar();
  TSpellDoubleEditor* NewEditor(TColorTabSheet* sheet);
  void PrepareEditor(TSpellDoubleEditor* editor);
  void ResetEditor(TSpellDoubleEditor* editor);
  TOpcionesDeDocumento CurrentDocumentOptions() const;
  void RefreshCloseAction();
  void StoreSelections(TSpellDoubleEditor* editor);
  bool CanWriteBack(const TSpellDoubleEditor* editor) const;
  TColorTabSheet* SheetOf(const QString& fileName, const TColorTabSheet* except) const;
  void DestroyPage(TColorTabSheet* sheet);
  bool WriteDocumentFile(QTextEdit* pane, const QString& formatName, const QString& fileName,
                         const QString& target);

  void CreateEditingCommands();
  void CreateCommands();
  void RelabelCommands();
  // Saves the document of `sheet` under a new name: refused while another
  // tab holding that name has unsaved changes; an unmodified one is closed.
  bool SaveUnderNewName(TColorTabSheet* sheet, const QString& name, const QString& format);
  void ApplyFormat(const std::function<void(QTextCharFormat&)>& change);
  void UpdateFormatBar(QTextEdit* pane);
  QString lastFolder_;  // where the open and save dialogs start next
  friend class TfrExploradorDeDocumentos;

  // The spelling check a run asks for first, on the source pane; false when
  // it could not run, which ends the command.
  bool ChecksBeforeRun(TSpellDoubleEditor* editor);
  void TraducirUnaFrase(TSpellDoubleEditor* editor, bool translate, int i);
  bool AmbiguityCheck(TSpellDoubleEditor* editor, bool report);
  void FindRunStart();
  // The automatic run from the phrase the run starts at: `translate` false
  // interprets; with `watchUpdateWindow` the progress window's "Update
  // Window" box may freeze the document while it is cleared.
  void RunAutomatic(TSpellDoubleEditor* editor, bool translate, bool watchUpdateWindow);
  // Enables the run commands when there is an engine and no run is on.
  void RefreshRunCommands();
  void CreatePrintingHooks();
  // The paired-sentence text of the document in `hidden`; the number of
  // phrases collected.
  int CollectPairedSentences(TSpellDoubleEditor* editor, QTextEdit& hidden);
  std::unique_ptr<TPrintTarget> printTarget_;
  void CreateSpeechCommands();
  // Reads the active document aloud, or into `audioFile` when one is given.
  void Speak(const QString& audioFile);
  // One text in one language; returns when it has been spoken.
  void SpeakText(const QString& text, bool english);
  void* speechHandle_ = nullptr;
  const TSpellDoubleEditor* speechEditor_ = nullptr;  // the document being read
  QString audioFile_;
  QAction* stopSpeaking_ = nullptr;

  void CreateOptionsMenu();
  bool StatusBarEvent(QObject* watched, QEvent* event);
  void RefreshSpellers();
  std::unique_ptr<TfrControlDeSintaxis> frControlDeSintaxis_;
  bool optionsMenuOpen_ = false;

  TTranslationEngine* engine_ = nullptr;
  TfrTraduccionAutomatica* progress_ = nullptr;
  std::string runSourceText_;
  bool creating_ = false;
  bool shown_ = false;
  QStringList commandLine_;
  std::array<QLabel*, 5> panels_{};
};

}  // namespace parlino
