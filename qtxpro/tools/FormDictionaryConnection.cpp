// The dictionary window connected to a document's word: the compact layout
// beside the document, and Replace and Cancel, which hand the chosen word
// (inflected and capitalised like the document's) back through DDEOut.
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/ReplacementInflection.h"
#include "qtxpro/tools/ToolCommands.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The centring sums below use halves of these sizes as plain numbers: 575 / 2 = 287, 285 / 2 = 142
// and 431 / 2 = 215. A change here needs those numbers changed with it.
constexpr int kConnectedWidth = 575;
constexpr int kConnectedHeight = 285;
constexpr int kNormalWidth = 575;
constexpr int kNormalHeight = 431;

// Without a primary screen a 1024 by 768 desktop is assumed, so the placing sums still get real
// sizes.
QRect Desktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// The panel is built hidden and its buttons without captions. SetConnectedWithWord shows it and
// writes the captions then, in the interface language of that moment.
void TFormDictionary::CreateConnectionPanel(QLayout* layout) {
  panelWordConnection = new QWidget(this);
  panelWordConnection->setObjectName("panelWordConnection");
  auto* row = new QHBoxLayout(panelWordConnection);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch();
  buttonReplaceInWord = new QPushButton(panelWordConnection);
  buttonReplaceInWord->setObjectName("buttonReplaceInWord");
  buttonCancel = new QPushButton(panelWordConnection);
  buttonCancel->setObjectName("buttonCancel");
  row->addWidget(buttonReplaceInWord);
  row->addWidget(buttonCancel);
  layout->addWidget(panelWordConnection);
  panelWordConnection->hide();
  // The buttons must not take the focus from the list the word is chosen in.
  for (QPushButton* button : {buttonReplaceInWord, buttonCancel}) {
    button->setFocusPolicy(Qt::NoFocus);
    // In a dialog Qt lets an auto-default button answer Enter; turned off, Enter in a list presses
    // neither Replace nor Cancel.
    button->setAutoDefault(false);
  }
  connect(buttonReplaceInWord, &QPushButton::clicked, this, &TFormDictionary::buttonReplaceInWordClick);
  connect(buttonCancel, &QPushButton::clicked, this, &TFormDictionary::buttonCancelClick);
}

// The two directions mirror each other: entering saves the margins, the spacing and the icon's
// visibility, and leaving puts them back. Calls must therefore alternate, for a second entry in a
// row would save the narrow layout as the normal one.
void TFormDictionary::SetConnectedWithWord(bool connected) {
  // The toolbar is looked up by name and may come back null, hence the null tests in both loops.
  QWidget* hidden[] = {buttonRootExpressions, buttonRelatedExpressions, SearchResultsList,
                       listRelatedExpressions, findChild<QToolBar*>("StandardToolbar"),
                       ControlBar2};
  const QRect desktop = Desktop();
  if (connected) {
    connected_ = true;
    // Set before the first resize and cleared after the last one on the way back, so the compact
    // size falls within the pause.
    place_->Paused = true;
    setFixedSize(kConnectedWidth, kConnectedHeight);
    // Narrow margins leave the fixed height to the meanings.
    normalMargins_ = layout()->contentsMargins();
    normalSpacing_ = layout()->spacing();
    layout()->setContentsMargins(4, 2, 4, 4);
    layout()->setSpacing(2);
    // On a desktop 768 high the top is 384 - 142 = 242. The low place gives 768 - 312 = 456, so
    // the window ends at 741; the high one gives 384 - 285 = 99, so it ends at the middle.
    int top = desktop.height() / 2 - 142;
    if (DictionaryWindowPosition == wpLow) top = desktop.height() - 312;
    if (DictionaryWindowPosition == wpHigh) top = desktop.height() / 2 - kConnectedHeight;
    move(desktop.width() / 2 - 287, top);
    QCoreApplication::processEvents();
    // Read before the icon is hidden, since leaving shows it again only if it was visible here.
    iconShown_ = AreaIconDisplay->isVisible();
    AreaIconDisplay->hide();
    panelWordConnection->show();
    buttonReplaceInWord->setText(InterfaceQText("Replace//Reemplazar"));
    buttonCancel->setText(InterfaceQText("&Cancel//&Cancelar"));
    for (QWidget* w : hidden) {
      if (w != nullptr) w->hide();
    }
    QCoreApplication::processEvents();
    return;
  }
  // The layout is restored with page 1 in front. The normal view is asked for at the very end, and
  // only if the page was changed here.
  const bool pageChanged = Views->currentIndex() != 1;
  if (pageChanged) Views->setCurrentIndex(1);
  AreaIconDisplay->setVisible(iconShown_);
  panelWordConnection->hide();
  for (QWidget* w : hidden) {
    if (w != nullptr) w->show();
  }
  layout()->setContentsMargins(normalMargins_);
  layout()->setSpacing(normalSpacing_);
  // setFixedSize pinned both bounds to 575 by 285. Both are lifted before setGeometry, which keeps
  // within them.
  setMinimumSize(kNormalWidth, kNormalHeight);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QCoreApplication::processEvents();
  setGeometry(desktop.width() / 2 - 287, desktop.height() / 2 - 215, kNormalWidth, kNormalHeight);
  QCoreApplication::processEvents();
  connected_ = false;
  place_->Paused = false;
  if (pageChanged) Action("actionNormalView")->trigger();
}

void TFormDictionary::SearchConnectedWord(const std::string& word) {
  // The document's word is looked up whatever the search restrictions say.
  DictionaryOptions.ApplyRestrictions = false;
  SearchWord(word);
  // The flag comes back as true, whatever it was before the call.
  DictionaryOptions.ApplyRestrictions = true;
}

// The source of the word is the list that has the focus on page 0, or the tree's current item on
// the other page. DDEOut is emptied first, so a click with nothing chosen leaves no earlier word
// in it.
void TFormDictionary::buttonReplaceInWordClick() {
  TFormImages& images = TFormImages::Instance();
  images.DDEOut.clear();
  std::string replacement;
  const QWidget* focused = focusWidget();
  if (Views->currentIndex() == 0) {
    if (focused == OutputList && OutputList->currentItem() != nullptr && meanings_ != nullptr) {
      // Stays as constructed if no tab is current; otherwise it gets the entry whose index the tab
      // carries as its data.
      TRegistroPalabra asked;
      if (const int tab = WordMeanings->currentIndex(); tab >= 0)
        search_.Entry(WordMeanings->tabData(tab).toInt(), asked);
      TRegistroPalabra chosen;
      if (meanings_->GetRecord(OutputList->currentRow(), chosen)) {
        // The chosen word is Spanish when the two flags agree: English to Spanish showing
        // translations, or Spanish to English showing synonyms. In the two mixed cases it is
        // English.
        const bool spanish = GeneralOptions.EnglishToSpanish == DictionaryOptions.DisplayTranslations;
        replacement = InflectReplacement(asked, chosen, spanish);
      }
    } else if (focused == SearchResultsList && SearchResultsList->currentItem() != nullptr) {
      replacement = ToCp1252(SearchResultsList->currentItem()->text());
    } else if (focused == listRelatedExpressions && listRelatedExpressions->currentItem() != nullptr) {
      replacement = ToCp1252(listRelatedExpressions->currentItem()->text());
    }
  } else if (const QTreeWidgetItem* node = TreeView->currentItem();
             node != nullptr && node->childCount() == 0) {
    // An item with children gives no replacement, so the window stays open on it.
    replacement = ToCp1252(node->text(0));
  }
  if (replacement.empty()) return;  // nothing chosen: the window stays
  // The word is in place before the status changes, so the new status never goes with a word still
  // to come.
  images.DDEOut = ApplyCapitalization(replacement, FCapitalization);
  images.DDEStatus = "unactive";
  close();
}

// An empty DDEOut together with the status "unactive" is what a cancel leaves behind; Replace sets
// that status only after a word was chosen.
void TFormDictionary::buttonCancelClick() {
  TFormImages& images = TFormImages::Instance();
  images.DDEOut.clear();
  images.DDEStatus = "unactive";
  close();
}

}  // namespace parlino
