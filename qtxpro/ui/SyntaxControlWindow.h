// The syntax-control window: the modal window of interactive translation.
// It walks the active document phrase by phrase, translating each in an
// analysis of its own; the user picks words, reads them as other parts of
// speech, chooses meanings, translations and modifiers, or retypes the
// translation, and each accepted phrase is written back into the document.
// Created once with the main window and reused for every run.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qtxpro/ui/PaneOffsetMap.h"
#include "qtxpro/ui/PhraseAnalysis.h"

class QAction;
class QButtonGroup;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace parlino {

class TBiligualActionList;
class TDoubleEditor;
class TItemProperties;
class TListProperties;
class TfrPrincipal;
class TSpellDoubleEditor;

class TfrControlDeSintaxis : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNoTranslationGiven = 250;
  static constexpr int kKeepChosenSense = 245;
  static constexpr int kMaxCategories = 30;

  explicit TfrControlDeSintaxis(TfrPrincipal* principal);
  ~TfrControlDeSintaxis() override;

  // Controls, by their form names.
  TDoubleEditor* deOracionATraducir = nullptr;
  QTabBar* MeaningsFolder = nullptr;
  QTreeWidget* TranslationsList = nullptr;
  QWidget* cpPartesDeOracion = nullptr;
  QButtonGroup* categoryGroup = nullptr;
  QToolButton* btVerbo = nullptr;
  QToolButton* btSustantivo = nullptr;
  QToolButton* btAdjetivo = nullptr;
  QToolButton* btAdverbio = nullptr;
  QToolButton* btPronombre = nullptr;
  QToolButton* btPreposicion = nullptr;
  QToolButton* btConjuncion = nullptr;
  QToolButton* btArticulo = nullptr;
  QToolButton* btInterjeccion = nullptr;
  QMainWindow* cpModificadores = nullptr;  // the dock site around the left part
  QDockWidget* pcModificadores = nullptr;
  QWidget* tsModificadores = nullptr;
  TListProperties* lpModificadores = nullptr;
  QLabel* lblSensitividad = nullptr;
  std::array<QRadioButton*, 5> radios{};  // radio0 ... radio4
  QPushButton* buttonOptions = nullptr;
  QPushButton* buttonSplit = nullptr;
  QToolBar* tbOpciones = nullptr;
  QRadioButton* checkboxTraduccion = nullptr;
  QRadioButton* checkboxInterpretacion = nullptr;
  TBiligualActionList* taOpciones = nullptr;

  // The modifier rows, in table order.
  TItemProperties *ipGenero, *ipArticulo, *ipVerboSubjuntivo, *ipTiempo, *ipGerundio, *ipProgresivo,
      *ipPosesivoHAVE, *ipFraseSubjuntivo, *ipBEParticipio, *ipAdjetival1, *ipAdjetival2,
      *ipAdjetival3, *ipImperativo, *ipNombresPropios, *ipGeneroAutor, *ipNumeroAutor,
      *ipFormatoNoticias, *ipHAVE;

  // The action of that object name in `taOpciones`, or null.
  QAction* Action(const QString& name) const;

  // Window state.
  TPhraseAnalysis* Sesion() const { return sesion_.get(); }
  std::string TextoOrigen;      // the analysis's source text (UTF-8)
  std::string FraseATraducir;   // the phrase as the document holds it (UTF-8)
  std::string TextoTraduccion;  // the analysis's translation (UTF-8)
  QString Separador;            // what follows the phrase in the document
  char SignoDeCierre = 0;
  bool ModoEdicion = false;
  QString SeparadorGuardado;  // the separator when edit mode began
  bool Tecleado = false;
  std::vector<int16_t> Categorias{-1};  // up to 30 codes, ended by -1
  int CategoriaActual = -1;
  bool ClickProgramatico = false;
  bool PermitirRefrescar = true;
  int TraduccionAAplicar = kNoTranslationGiven;
  uint8_t MarcaMultipalabra = 0;
  // Written by the main window's document-options menu while it is open here.
  bool CambioTratamiento = false;
  bool CambioNumeroAutor = false;
  bool CambioGeneroAutor = false;
  bool CambioEstilo = false;

  // The dialog interface: engine notices and messages.
  std::function<void(const QString& text, const QString& caption)> ShowMessage;
  // Opens the main window's document-options menu at a screen point and
  // returns when it has closed; tests replace it.
  std::function<void(const QPoint& at)> OpenOptionsMenu;

  // An engine notice (a sense added to the dictionary and the like).
  void Notice(const QString& text, const QString& caption) {
    if (ShowMessage) ShowMessage(text, caption);
  }

  // The run.
  void StartInteractiveTranslation();
  void Next();
  void Previous();
  void Reset();
  void CommitPhrase(bool keepSelection);
  void Edit();
  void Ok();
  void Cancel();
  void Automatically();
  void UpdateControlStates();
  void SensitivityClick(int tag);
  void OptionsClick();
  void ShowModifiers(bool show);
  void ChangeFocus();
  bool Committing() const { return committing_; }

  // Words, meanings and translations.
  void SelectWord(int positionOrIndex, bool inSource, bool refreshModifiers, bool byPosition);
  void PaintWordMarks(bool reload);
  void RefreshTexts(bool refreshModifiers);
  void btVerboClick(QToolButton* button);
  void MeaningsFolderChange(bool programmatic = false);
  void FillMeaningTabs(int count);
  void RelabelMeaningTabs();
  void FillTranslations(int count);
  void TranslationsListClick(bool programmatic = false);
  void RebuildCategories();
  std::vector<int> ListCategories(int& current);
  QToolButton* CategoryButton(int code) const;
  int CategoryOf(const QToolButton* button) const;
  void SwitchMeaningsLanguage(bool english);
  void SwitchDescriptors();
  void SwitchMode(bool translate);
  void MoveThat(bool left);
  void ShowRelativeClause();
  // The pane-to-text maps of the marks painted last.
  const TPaneOffsetMap& SourceMap() const { return sourceMap_; }
  const TPaneOffsetMap& TranslationMap() const { return translationMap_; }
  bool MeaningsInEnglish() const;
  bool ModifiersVisible() const;

  // Modifiers.
  void RefreshModifiers();
  static void ShowOnOffValue(TItemProperties* row, bool value);
  static int FirstValueChosen(const TItemProperties* row);
  static int ChosenValueIndex(const TItemProperties* row);
  void Split();
  void ModifierChanged(TItemProperties* row);

  void Relabel();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void CreateControls();
  void CreateActions();
  void CreateModifierRows();
  void LoadPhrase();
  bool FetchPhrase();
  void ShowCurrentPhrase();
  void CountAndSave();
  void EndAnalysis(bool keepContext);
  void WriteIntoDocument(const QString& text, const QString& separator, bool format, bool keepSelection);
  bool SelectFirstWordWithCategory();
  int SelectedWord();
  TSpellDoubleEditor* Editor() const;
  // A command that arrives while a commit pumps events is refused.
  bool Busy() const { return committing_; }

  TfrPrincipal* principal_;
  std::unique_ptr<TPhraseAnalysis> sesion_;
  int selectedWord_ = -1;  // as the window last selected it
  bool phraseShown_ = false;  // this run has shown a phrase (one is there to commit)
  bool committing_ = false;
  bool tabsProgrammatic_ = false;
  bool rebuilding_ = false;
  bool imperativeChosen_ = false;
  TPaneOffsetMap sourceMap_;
  TPaneOffsetMap translationMap_;
  std::vector<TItemProperties*> rows_;
  friend class SyntaxControlModifiers;
};

}  // namespace parlino
