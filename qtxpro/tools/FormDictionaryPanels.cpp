// The dictionary window's word panel (the word, its level and subject
// field, and the buttons that change what is shown), the tree view's
// expand and collapse buttons, and the bottom bar with the history and
// stepping commands and the progress panel.
#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/ToolCommands.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// With an action the button takes over its caption, hint and state, and a click triggers it.
// Without one the caller must give the button its text and connect it.
QToolButton* NewButton(QWidget* parent, const char* name, QAction* action = nullptr) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  if (action != nullptr) button->setDefaultAction(action);
  return button;
}

// A small button of the word panel: a short mark in place of the command's
// caption (the panel stands beside the word in a narrow window), the
// command's hint, state and effect.
QToolButton* NewPanelButton(QWidget* parent, const char* name, QAction* action, const QString& mark) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(mark);
  // Copies the action's state but not its text, which is why setDefaultAction is not used here: it
  // would put the full caption in place of the mark.
  const auto follow = [button, action] {
    button->setEnabled(action->isEnabled());
    button->setCheckable(action->isCheckable());
    button->setChecked(action->isChecked());
    button->setToolTip(action->toolTip());
  };
  follow();
  // Each connection has the object its lambda works on as its context, so it ends when that object
  // is destroyed.
  QObject::connect(action, &QAction::changed, button, follow);
  // clicked does not come from setChecked, so the copying above cannot trigger the action again.
  QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
  return button;
}

// The standard image a button shows, as the actions keep theirs.
void SetImage(QToolButton* button, int image) { button->setProperty("imageIndex", image); }

}  // namespace

// The actions must exist before this runs, because NewPanelButton reads the state of its action at
// once.
void TFormDictionary::CreateWordInformationPanel(QLayout* layout) {
  WordInformationPanel = new QWidget(this);
  WordInformationPanel->setObjectName("WordInformationPanel");
  auto* row = new QHBoxLayout(WordInformationPanel);
  row->setContentsMargins(0, 0, 0, 0);
  shapeWordLevel = new QFrame(WordInformationPanel);
  shapeWordLevel->setObjectName("shapeWordLevel");
  shapeWordLevel->setFixedSize(14, 14);
  labelWordDisplay = new QLabel(WordInformationPanel);
  labelWordDisplay->setObjectName("labelWordDisplay");
  labelWordInfo = new QLabel(WordInformationPanel);
  labelWordInfo->setObjectName("labelWordInfo");
  AreaIconDisplay = new QLabel(WordInformationPanel);
  AreaIconDisplay->setObjectName("AreaIconDisplay");
  // Hidden explicitly, so showing the panel does not bring it up along with the other children.
  AreaIconDisplay->hide();

  buttonShowMeaningDescriptors = NewButton(WordInformationPanel, "buttonShowMeaningDescriptors");
  buttonShowMeaningDescriptors->setCheckable(true);
  buttonShowMeaningDescriptors->setText("D");
  // A checkable button turns itself over at a click. The handler then sets its state from the
  // option, which has the last word.
  connect(buttonShowMeaningDescriptors, &QToolButton::clicked, this,
          [this] { buttonShowMeaningDescriptorsClick(); });
  buttonChangeDisplay = NewPanelButton(WordInformationPanel, "buttonChangeDisplay",
                                       Action("actionChangeDisplay"), "T/S");
  buttonChangeMeaningsLanguage =
      NewPanelButton(WordInformationPanel, "buttonChangeMeaningsLanguage",
                     Action("actionChangeMeaningsLanguage"), "EN");
  buttonAddTranslation = NewPanelButton(WordInformationPanel, "buttonAddTranslation",
                                        Action("actionAddNewTranslation"), "+T");
  buttonPronounceWord = NewPanelButton(WordInformationPanel, "buttonPronounceWord",
                                       Action("actionPronounceWord"), QString(QChar(0x266A)));
  // Copied once, here. The state that NewPanelButton keeps in step does not include visibility.
  buttonPronounceWord->setVisible(Action("actionPronounceWord")->isVisible());
  ViewToolbar = new QToolBar(WordInformationPanel);
  ViewToolbar->setObjectName("ViewToolbar");
  buttonNormalView =
      NewPanelButton(ViewToolbar, "buttonNormalView", Action("actionNormalView"), "N");
  buttonTreeView = NewPanelButton(ViewToolbar, "buttonTreeView", Action("actionTreeView"), "T");
  ViewToolbar->addWidget(buttonNormalView);
  ViewToolbar->addWidget(buttonTreeView);

  // One of the two is always down; collapsed at first.
  buttonExpand = NewButton(WordInformationPanel, "buttonExpand");
  buttonCollapse = NewButton(WordInformationPanel, "buttonCollapse");
  // The group makes the two buttons exclusive, so a click on one releases the other and a click on
  // the pressed one leaves it down.
  auto* expansion = new QButtonGroup(WordInformationPanel);
  expansion->setExclusive(true);
  for (QToolButton* button : {buttonExpand, buttonCollapse}) {
    button->setCheckable(true);
    expansion->addButton(button);
    // Connected to clicked and not to toggled, so pressing Collapse by code below does not touch
    // the tree while the panel is being built.
    connect(button, &QToolButton::clicked, this, [this] { ExpandTreeAsChosen(); });
  }
  buttonExpand->setText("+");
  buttonCollapse->setText("-");
  buttonCollapse->setChecked(true);

  row->addWidget(shapeWordLevel);
  // The stretch gives the word all the width that the other widgets leave.
  row->addWidget(labelWordDisplay, 1);
  row->addWidget(labelWordInfo);
  row->addWidget(AreaIconDisplay);
  for (QWidget* w : std::initializer_list<QWidget*>{
           buttonShowMeaningDescriptors, buttonChangeDisplay, buttonChangeMeaningsLanguage,
           buttonAddTranslation, buttonPronounceWord, buttonExpand, buttonCollapse, ViewToolbar})
    row->addWidget(w);
  layout->addWidget(WordInformationPanel);
}

// Back and Forward carry the full actions, with a history menu on the arrow beside each. The menus
// are filled each time they are about to open, so no other code has to keep them up to date.
void TFormDictionary::CreateControlBar2(QLayout* layout) {
  ControlBar2 = new QWidget(this);
  ControlBar2->setObjectName("ControlBar2");
  auto* row = new QHBoxLayout(ControlBar2);
  row->setContentsMargins(0, 0, 0, 0);
  ControlsToolbar = new QToolBar(ControlBar2);
  ControlsToolbar->setObjectName("ControlsToolbar");
  buttonBack = NewButton(ControlsToolbar, "buttonBack", Action("actionBack"));
  popupmenuBackHistory = new QMenu(buttonBack);
  popupmenuBackHistory->setObjectName("popupmenuBackHistory");
  buttonBack->setMenu(popupmenuBackHistory);
  // In this mode a click on the button itself runs the action and only the arrow opens the menu.
  buttonBack->setPopupMode(QToolButton::MenuButtonPopup);
  buttonForward = NewButton(ControlsToolbar, "buttonForward", Action("actionForward"));
  popupmenuForwardHistory = new QMenu(buttonForward);
  popupmenuForwardHistory->setObjectName("popupmenuForwardHistory");
  buttonForward->setMenu(popupmenuForwardHistory);
  buttonForward->setPopupMode(QToolButton::MenuButtonPopup);
  ControlsToolbar->addAction(Action("actionHome"));
  ControlsToolbar->addWidget(buttonBack);
  ControlsToolbar->addWidget(buttonForward);
  ControlsToolbar->addSeparator();
  ControlsToolbar->addAction(Action("actionPreviousWord"));
  ControlsToolbar->addAction(Action("actionNextWord"));
  connect(popupmenuBackHistory, &QMenu::aboutToShow, this, [this] { FillHistoryMenu(true); });
  connect(popupmenuForwardHistory, &QMenu::aboutToShow, this, [this] { FillHistoryMenu(false); });

  ProgressPanel = new QWidget(ControlBar2);
  ProgressPanel->setObjectName("ProgressPanel");
  auto* progress = new QHBoxLayout(ProgressPanel);
  progress->setContentsMargins(0, 0, 0, 0);
  ProgressBar = new QProgressBar(ProgressPanel);
  ProgressBar->setObjectName("ProgressBar");
  ShowIdleProgress(ProgressBar);
  ProgressBar->setTextVisible(false);
  buttonStopProcess = new QPushButton(ProgressPanel);
  buttonStopProcess->setObjectName("buttonStopProcess");
  buttonStopProcess->setEnabled(false);
  progress->addWidget(ProgressBar, 1);
  progress->addWidget(buttonStopProcess);
  connect(buttonStopProcess, &QPushButton::clicked, this, &TFormDictionary::buttonStopProcessClick);
  row->addWidget(ControlsToolbar);
  row->addWidget(ProgressPanel, 1);
  layout->addWidget(ControlBar2);
}

// The expansion buttons belong to the tree (view 1), the descriptor and translation buttons to the
// other view; exactly one pair is shown.
void TFormDictionary::ShowViewButtons() {
  const bool tree = DictionaryOptions.View == 1;
  buttonExpand->setVisible(tree);
  buttonCollapse->setVisible(tree);
  buttonShowMeaningDescriptors->setVisible(!tree);
  buttonAddTranslation->setVisible(!tree);
}

// Works from the state of buttonExpand alone, so it can be called after the tree is refilled as
// well as from a click. An empty tree has no root, and nothing is done.
void TFormDictionary::ExpandTreeAsChosen() {
  QTreeWidgetItem* root = TreeView->topLevelItem(0);
  if (root == nullptr) return;
  if (buttonExpand->isChecked()) {
    TreeView->expandAll();
  } else {
    TreeView->collapseAll();
  }
  // Collapsing closes the root too. It is opened again, so its direct children stay in sight.
  root->setExpanded(true);
  // Expanding or collapsing moves the rows, so the current item is brought back into view, or the
  // root if there is none.
  TreeView->scrollToItem(TreeView->currentItem() != nullptr ? TreeView->currentItem() : root);
}

// The option is turned over first, and the action and the button are then set from it. setChecked
// does not emit triggered or clicked, so neither handler runs a second time.
void TFormDictionary::buttonShowMeaningDescriptorsClick() {
  DictionaryOptions.DisplayMeaningDescriptors = !DictionaryOptions.DisplayMeaningDescriptors;
  Action("actionMeaningDescriptors")->setChecked(DictionaryOptions.DisplayMeaningDescriptors);
  buttonShowMeaningDescriptors->setChecked(DictionaryOptions.DisplayMeaningDescriptors);
  // Only the normal view is redrawn; the tree is left as it is.
  if (DictionaryOptions.View == 0) ShowMeaning(WordMeanings->currentIndex(), false);
}

// Carries the options into the controls and never the other way, so it can run again after any
// change of the options.
void TFormDictionary::ApplyPanelOptions() {
  ControlsToolbar->setVisible(DictionaryOptions.ControlsToolbar);
  ProgressPanel->setVisible(CommonToolOptions.ShowProgressBar);
  Action("actionMeaningDescriptors")->setChecked(DictionaryOptions.DisplayMeaningDescriptors);
  buttonShowMeaningDescriptors->setChecked(DictionaryOptions.DisplayMeaningDescriptors);
  SetMeaningsLanguageMark();
  ShowViewButtons();
}

// The mark is written here because the button made by NewPanelButton does not take its action's
// text. The image number and the mark change together.
void TFormDictionary::SetMeaningsLanguageMark() {
  SetImage(buttonChangeMeaningsLanguage, DictionaryOptions.EnglishMeanings ? 0 : 23);
  buttonChangeMeaningsLanguage->setText(DictionaryOptions.EnglishMeanings ? "EN" : "ES");
}

// The hint of buttonChangeDisplay names what a click would bring: while translations are shown it
// offers synonyms. NewPanelButton copies the action's hint over it at each change of the action,
// so this must run after the actions are relabelled.
void TFormDictionary::ApplyPanelHints() {
  const std::pair<QWidget*, const char*> hints[] = {
      {buttonChangeDisplay, DictionaryOptions.DisplayTranslations
                                ? "Display Synonyms//Desplegar Sin\xF3nimos"
                                : "Display Translations//Desplegar Traducciones"},
      {buttonShowMeaningDescriptors, "Meaning Descriptors//Descriptores de Acepciones"},
      {buttonExpand, "Expanded Tree//\xC1rbol Expandido"},
      {buttonCollapse, "Collapsed Tree//\xC1rbol Colapsado"}};
  for (const auto& [widget, hint] : hints) widget->setToolTip(InterfaceQText(hint));
  ControlsToolbar->setWindowTitle(InterfaceQText("Controls Toolbar//Barra de Controles"));
  ProgressPanel->setWindowTitle(InterfaceQText("Progress Toolbar//Barra de Progreso"));
}

void TFormDictionary::ShowViewOnlyCommands() {
  // The root and related expressions and the tree's expansion stay hidden
  // in either view: their commands do nothing here (the buttons act).
  const bool normal = DictionaryOptions.View != 1;
  // Only the actions are hidden. The panel button of the meanings' language stays, as its
  // visibility does not follow its action.
  for (const char* name : {"actionSelectPartOfSpeech", "actionChangeMeaningsLanguage"})
    Action(name)->setVisible(normal);
}

}  // namespace parlino
