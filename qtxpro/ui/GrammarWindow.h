// The grammar window: explains the grammar of the document's phrases one at
// a time. Each phrase is analysed in an analysis of the window's own; both
// panes show every word in the colour of the sentence part it belongs to, a
// tree of the parts lets the user collapse them and choose their colours,
// relative clauses can be marked, and a click on a noun or a verb lists its
// forms. The window never changes the document.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "qtxpro/ui/ColorPicker.h"
#include "qtxpro/ui/PaneOffsetMap.h"
#include "qtxpro/ui/PhraseAnalysis.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace parlino {

class TBiligualActionList;
class TDoubleEditor;
class TfrPrincipal;

class TfrGramatica : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kNodes = 17;
  static constexpr int kColours = 16;
  static constexpr int kNoArrow = 255;

  explicit TfrGramatica(TfrPrincipal* principal, QWidget* parent = nullptr);
  ~TfrGramatica() override;

  // Controls, by their form names.
  TDoubleEditor* deOracion = nullptr;
  QToolBar* tbHerramientas = nullptr;
  QToolButton* btTraducirAnteriorFrase = nullptr;
  QToolButton* btTraducirSiguienteFrase = nullptr;
  QToolButton* btMostrarNivel = nullptr;
  TBiligualActionList* taOpciones = nullptr;
  QAction* acGramaticPreviousPhrase = nullptr;
  QAction* acGramaticNextPhrase = nullptr;
  QAction* acGramaticRelativeClause = nullptr;
  QTabWidget* pcPaginas = nullptr;
  QWidget* tsGramatica = nullptr;
  QTreeWidget* tvPartesDeOracion = nullptr;
  TColorControl* ccColores = nullptr;
  QGroupBox* gbLeyenda = nullptr;
  std::array<QLabel*, 3> lbLeyenda{};
  QPushButton* btAceptar = nullptr;
  QPushButton* btPredeterminados = nullptr;
  QListWidget* lbInformacion = nullptr;
  QPixmap imFlecha;

  // The 16 colours of the node images, by image index.
  static const std::array<TColor, kColours>& ListaColores();
  // The default image of each node, by absolute index.
  static const std::array<int, kNodes>& DefaultImages();

  // Called by the main window once FraseActual stands one before the first
  // phrase to show: relabels, ends any analysis still held and loads the
  // next phrase.
  void StartGrammar();
  // The colour of node `node`, from the colour table its image is drawn
  // from.
  TColor PartColour(int node) const;
  // Colours both panes; with `reload` the texts (and the relative-clause
  // marks) are set again first.
  void PaintParts(bool reload);
  // The name of a form code in the chosen language; empty for a code
  // outside the list.
  static QString TenseName(int formCode, bool english);
  // Fills the information list for the selected word with labels in English
  // or Spanish; true when there is something to show.
  bool BuildWordInformation(bool english);

  // Loading a phrase.
  void acGramaticNextPhraseExecute();
  void acGramaticPreviousPhraseExecute();
  void acGramaticRelativeClauseExecute();
  void ccColoresClick();
  void btPredeterminadosClick();
  void btAceptarClick();
  // A press in a pane at document position `position` (the caret the press
  // places), as the mouse gives it.
  void PaneClicked(QTextEdit* pane, int position, bool rightButton);
  void HideInformation();

  // The node of the tree by absolute index, and its image index.
  QTreeWidgetItem* Node(int node) const;
  int NodeImage(int node) const;

  // State.
  TPhraseAnalysis* Analysis() const { return analysis_.get(); }
  int FilaDeFlecha() const { return arrowRow_; }
  const std::string& TextoFuente() const { return sourceText_; }
  const std::string& Traduccion() const { return translation_; }
  // How each pane's positions stand to the analysis's texts (the marks the
  // relative-clause button inserted).
  const TPaneOffsetMap& SourceMap() const { return sourceMap_; }
  const TPaneOffsetMap& TranslationMap() const { return translationMap_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildTree();
  void Relabel();
  void LoadPhrase(bool next);
  void AnalysePhrase();
  void EndAnalysis();
  void SetNodeImage(int node, int image);
  bool NodeVisible(int node) const;
  // Runs a handler so that nothing it raises reaches the event loop.
  template <typename F>
  void Guarded(F&& handler);

  TfrPrincipal* principal_;
  std::unique_ptr<TPhraseAnalysis> analysis_;
  std::array<QIcon, kColours> colourIcons_;
  std::array<QTreeWidgetItem*, kNodes> nodes_{};
  // The four text buffers: source text, phrase to translate, translation,
  // the phrase's separator (fetched and not used).
  std::string sourceText_;
  std::string phrase_;
  std::string translation_;
  std::string separator_;
  char closingMark_ = 0;
  int arrowRow_ = kNoArrow;
  TPaneOffsetMap sourceMap_;
  TPaneOffsetMap translationMap_;
};

}  // namespace parlino
