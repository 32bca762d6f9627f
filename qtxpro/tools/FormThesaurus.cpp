#include "qtxpro/tools/FormThesaurus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {
namespace {

constexpr int kMaxEntry = 50;
constexpr int kRepetitionRole = Qt::UserRole + 1;

QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }
QColor Rgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Paints a synonym in the colour of its repetition count, white while
// selected.
class RepetitionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int count = index.data(kRepetitionRole).toInt();
    option->palette.setColor(QPalette::Text, Rgb(SynonymTextColor(count, false)));
    option->palette.setColor(QPalette::HighlightedText, Rgb(SynonymTextColor(count, true)));
  }
};

struct ViewCommand {
  const char* Name;
  const char* Caption;
};
constexpr ViewCommand kActions[] = {
    {"actionNormalView", "&Normal View//Vista &Normal"},
    {"actionTreeView", "&Tree View//Vista de &\xC1rbol"},
    {"actionExpandTree", "&Expand Tree//&Expandir \xC1rbol"},
    {"actionCollapseTree", "&Collapse Tree//&Colapsar \xC1rbol"},
    {"actionColorCode", "Color &Code//C\xF3" "digo de &Colores"},
    {"actionDisplayMaximumNumberOfSynonyms",
     "Display &Maximum Number of Synonyms//Mostrar N\xFAmero &M\xE1ximo de Sin\xF3nimos"},
    {"actionChangeMeaningsLanguage", "Change &Meanings Language//Cambiar Idioma de &Acepciones"},
};

class ModalThesaurusDialogs : public TThesaurusDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) override {
    return RunWordNotFound(owner, word);
  }
};

void FillTree(QTreeWidget* tree, const TThesaurusTreeNode& root) {
  tree->clear();
  const std::function<void(QTreeWidgetItem*, const TThesaurusTreeNode&)> add =
      [&](QTreeWidgetItem* parent, const TThesaurusTreeNode& node) {
        auto* item = new QTreeWidgetItem(parent, QStringList(Q(node.Caption)));
        item->setData(0, Qt::UserRole, node.Image);
        for (const TThesaurusTreeNode& child : node.Children) add(item, child);
      };
  for (const TThesaurusTreeNode& node : root.Children) {
    auto* item = new QTreeWidgetItem(tree, QStringList(Q(node.Caption)));
    item->setData(0, Qt::UserRole, node.Image);
    for (const TThesaurusTreeNode& child : node.Children) add(item, child);
  }
}

void FillList(QListWidget* list, const std::vector<TRegistroPalabra>& words, bool counted) {
  list->clear();
  for (const TRegistroPalabra& r : words) {
    auto* item = new QListWidgetItem(Q(TextoDePalabra(r)), list);
    if (counted) item->setData(kRepetitionRole, static_cast<int>(r.Repeticiones));
  }
}

}  // namespace

std::unique_ptr<TThesaurusDialogs> NewThesaurusDialogs() {
  return std::make_unique<ModalThesaurusDialogs>();
}

TFormThesaurus::TFormThesaurus(QWidget* parent, const std::string& word,
                               std::unique_ptr<TThesaurusDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), search_(*this) {
  setObjectName("FormThesaurus");
  CreateActions();
  CreateControls();
  std::string first = word;
  if (auto* dictionary = qobject_cast<TFormDictionary*>(parent); dictionary != nullptr && first.empty()) {
    // The dictionary's tab counts meanings of its shown part of speech.
    const TDictionarySearch& shown = dictionary->Search();
    first = shown.SearchedWord();
    const uint8_t part = shown.CurrentPartOfSpeech();
    const int tab = dictionary->WordMeanings->currentIndex();
    if (part < 10 && tab >= 0 && tab < static_cast<int>(shown.PartOfSpeechRow(part).size()))
      search_.CallerTab = shown.PartOfSpeechRow(part)[static_cast<std::size_t>(tab)];
  }
  if (auto* conjugator = qobject_cast<TFormConjugate*>(parent); conjugator != nullptr) {
    const TConjugationTables& tables = conjugator->Tables();
    const int32_t tab = tables.SelectedTab();
    const std::vector<int32_t>& verbs = tables.PartOfSpeechRow(PartOfSpeech::Verb);
    if (tab >= 0 && tab < static_cast<int32_t>(verbs.size()))
      search_.CallerVerbIndex = verbs[static_cast<std::size_t>(tab)];
  }
  if (first.empty())
    first = CommonToolOptions.InitialWord.empty() ? std::string("a") : CommonToolOptions.InitialWord;
  SetView(ThesaurusOptions.View);
  ThesaurusOptions.ApplyRestrictions = false;
  SearchWord(first);
  ThesaurusOptions.ApplyRestrictions = true;
  search_.CallerTab = -1;
  search_.CallerVerbIndex = -1;
}

TFormThesaurus::~TFormThesaurus() = default;

QAction* TFormThesaurus::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void TFormThesaurus::CreateActions() {
  auto* menus = new QMenuBar(this);
  menus->setObjectName("EnglishMenuToolbar");
  QMenu* view = menus->addMenu(QString());
  view->setProperty("bilingual", QByteArray("&View//&Ver"));
  for (const ViewCommand& command : kActions) {
    auto* action = new QAction(this);
    action->setObjectName(command.Name);
    action->setProperty("bilingual", QByteArray(command.Caption));
    action->setCheckable(QString(command.Name) != "actionChangeMeaningsLanguage");
    addAction(action);
    view->addAction(action);
  }
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionNormalView", [this] { SetView(0); SearchWord(search_.SearchedWord()); });
  on("actionTreeView", [this] { SetView(1); SearchWord(search_.SearchedWord()); });
  on("actionExpandTree", [this] {
    Action("actionExpandTree")->setChecked(true);
    Action("actionCollapseTree")->setChecked(false);
    TreeView1->expandAll();
    TreeView2->expandAll();
  });
  on("actionCollapseTree", [this] {
    Action("actionCollapseTree")->setChecked(true);
    Action("actionExpandTree")->setChecked(false);
    TreeView1->collapseAll();
    TreeView2->collapseAll();
  });
  on("actionColorCode", [this] {
    ThesaurusOptions.DisplayColorCode = !ThesaurusOptions.DisplayColorCode;
    Action("actionColorCode")->setChecked(ThesaurusOptions.DisplayColorCode);
    panelColorCode->setVisible(ThesaurusOptions.DisplayColorCode);
  });
  on("actionDisplayMaximumNumberOfSynonyms", [this] {
    ThesaurusOptions.DisplayMaximumSynonyms = !ThesaurusOptions.DisplayMaximumSynonyms;
    Action("actionDisplayMaximumNumberOfSynonyms")
        ->setChecked(ThesaurusOptions.DisplayMaximumSynonyms);
    if (!search_.HasResults()) return;
    search_.GetSynonyms(-1, -1);
    ShowSynonyms();
  });
  on("actionChangeMeaningsLanguage", [this] {
    ThesaurusOptions.EnglishMeanings = !ThesaurusOptions.EnglishMeanings;
    search_.BuildMeaningTabs(false);
    ShowTabs();
  });
}

void TFormThesaurus::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(findChild<QMenuBar*>("EnglishMenuToolbar"));
  WordEntry = new QComboBox(this);
  WordEntry->setObjectName("WordEntry");
  WordEntry->setEditable(true);
  WordEntry->setInsertPolicy(QComboBox::NoInsert);
  WordEntry->lineEdit()->setMaxLength(kMaxEntry);
  connect(WordEntry->lineEdit(), &QLineEdit::returnPressed, this, [this] { SearchWord({}); });
  layout->addWidget(WordEntry);

  auto* word = new QHBoxLayout;
  shapeWordLevel = new QFrame(this);
  shapeWordLevel->setObjectName("shapeWordLevel");
  shapeWordLevel->setFixedSize(10, 10);
  labelWordDisplay = new QLabel(this);
  labelWordDisplay->setObjectName("labelWordDisplay");
  labelWordInfo = new QLabel(this);
  labelWordInfo->setObjectName("labelWordInfo");
  word->addWidget(shapeWordLevel);
  word->addWidget(labelWordDisplay, 1);
  word->addWidget(labelWordInfo);
  layout->addLayout(word);

  panelColorCode = new QWidget(this);
  panelColorCode->setObjectName("panelColorCode");
  auto* legend = new QHBoxLayout(panelColorCode);
  auto* repetition = new QLabel(panelColorCode);
  repetition->setObjectName("labelWordRepetition");
  repetition->setText(Q(InterfaceText("Word Repetition//Repetici\xF3n de Palabras")));
  legend->addWidget(repetition);
  for (const auto& [count, caption] : {std::pair{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                       {5, "5"}, {6, "6"}, {7, "7..10"}, {11, "11+"}}) {
    auto* panel = new QLabel(caption, panelColorCode);
    panel->setStyleSheet(QString("background-color: %1; color: white;")
                             .arg(Rgb(RepetitionColor(count)).name()));
    legend->addWidget(panel);
  }
  panelColorCode->setVisible(ThesaurusOptions.DisplayColorCode);
  layout->addWidget(panelColorCode);

  Views = new QStackedWidget(this);
  Views->setObjectName("Views");
  auto* normal = new QWidget;
  auto* grid = new QGridLayout(normal);
  const auto list = [normal](QListWidget*& box, QLabel*& label, const char* name,
                             const char* labelName, bool painted) {
    label = new QLabel(normal);
    label->setObjectName(labelName);
    box = new QListWidget(normal);
    box->setObjectName(name);
    if (painted) box->setItemDelegate(new RepetitionDelegate(box));
  };
  list(ListBoxSynonyms1, LabelSynonyms1, "ListBoxSynonyms1", "LabelSynonyms1", true);
  list(ListBoxSynonyms2, LabelSynonyms2, "ListBoxSynonyms2", "LabelSynonyms2", true);
  list(ListBoxRelated1, LabelRelated1, "ListBoxRelated1", "LabelRelated1", false);
  list(ListBoxRelated2, LabelRelated2, "ListBoxRelated2", "LabelRelated2", false);
  grid->addWidget(LabelSynonyms1, 0, 0);
  grid->addWidget(ListBoxSynonyms1, 1, 0);
  grid->addWidget(LabelRelated1, 2, 0);
  grid->addWidget(ListBoxRelated1, 3, 0);
  grid->addWidget(LabelSynonyms2, 0, 1);
  grid->addWidget(ListBoxSynonyms2, 1, 1);
  grid->addWidget(LabelRelated2, 2, 1);
  grid->addWidget(ListBoxRelated2, 3, 1);
  Views->addWidget(normal);

  auto* trees = new QWidget;
  auto* treeGrid = new QGridLayout(trees);
  for (auto [tree, label, column] :
       {std::tuple{&TreeView1, &labelTreeView1, 0}, std::tuple{&TreeView2, &labelTreeView2, 1}}) {
    *label = new QLabel(trees);
    (*label)->setObjectName(column == 0 ? "labelTreeView1" : "labelTreeView2");
    *tree = new QTreeWidget(trees);
    (*tree)->setObjectName(column == 0 ? "TreeView1" : "TreeView2");
    (*tree)->setHeaderHidden(true);
    (*tree)->setIndentation(19);
    treeGrid->addWidget(*label, 0, column);
    treeGrid->addWidget(*tree, 1, column);
  }
  Views->addWidget(trees);
  layout->addWidget(Views, 1);

  WordMeanings = new QTabBar(this);
  WordMeanings->setObjectName("WordMeanings");
  WordMeanings->setShape(QTabBar::RoundedSouth);
  layout->addWidget(WordMeanings);
  connect(WordMeanings, &QTabBar::currentChanged, this, &TFormThesaurus::WordMeaningsChange);
}

void TFormThesaurus::SetView(uint8_t view) {
  ThesaurusOptions.View = view == 1 ? 1 : 0;
  Views->setCurrentIndex(ThesaurusOptions.View);
  Action("actionNormalView")->setChecked(ThesaurusOptions.View == 0);
  Action("actionTreeView")->setChecked(ThesaurusOptions.View == 1);
  Action("actionExpandTree")->setVisible(ThesaurusOptions.View == 1);
  Action("actionCollapseTree")->setVisible(ThesaurusOptions.View == 1);
}

void TFormThesaurus::SearchWord(const std::string& word) {
  if (!search_.SearchWord(word)) return;
  WordEntry->setEditText(QString());
  ShowTabs();
}

void TFormThesaurus::ShowTabs() {
  showing_ = true;
  {
    const QSignalBlocker block(WordMeanings);
    while (WordMeanings->count() > 0) WordMeanings->removeTab(0);
    for (const TThesaurusTab& tab : search_.Tabs()) {
      const int index = WordMeanings->addTab(Q(tab.Caption));
      WordMeanings->setTabData(index, LevelTabImage(tab.Level));
    }
    WordMeanings->setCurrentIndex(search_.SelectedTab());
  }
  showing_ = false;
  ShowSynonyms();
}

void TFormThesaurus::WordMeaningsChange(int index) {
  if (showing_ || index < 0) return;
  search_.SelectTab(index);
  ShowSynonyms();
}

void TFormThesaurus::ShowSynonyms() {
  const bool english = GeneralOptions.EnglishToSpanish;
  const auto synonymsCaption = [](std::size_t count, bool language) {
    return QString::number(count) + ' ' +
           Q(InterfaceText(language ? "English Synonyms//Sin\xF3nimos en Ingl\xE9s"
                                    : "Spanish Synonyms//Sin\xF3nimos en Espa\xF1ol"));
  };
  if (ThesaurusOptions.View == 1) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TThesaurusTreeNode source, target;
    search_.BuildTrees(source, target);
    FillTree(TreeView1, source);
    FillTree(TreeView2, target);
    if (Action("actionExpandTree")->isChecked()) {
      TreeView1->expandAll();
      TreeView2->expandAll();
    }
    shapeWordLevel->hide();
    labelWordDisplay->setText(Q(search_.SearchedWord()));
    labelWordInfo->clear();
    labelTreeView1->setText(
        synonymsCaption(static_cast<std::size_t>(search_.SourceTreeTotal()), english));
    labelTreeView2->setText(
        synonymsCaption(static_cast<std::size_t>(search_.TargetTreeTotal()), !english));
    QApplication::restoreOverrideCursor();
    return;
  }
  TRegistroPalabra r;
  if (search_.GetEntry(search_.SelectedTab(), r)) {
    uint32_t rgb = 0;
    if (LevelColor(r.Nivel, rgb))
      shapeWordLevel->setStyleSheet(QString("background-color: %1;").arg(Rgb(rgb).name()));
    shapeWordLevel->show();
  }
  labelWordDisplay->setText(Q(search_.WordDisplayText()));
  labelWordInfo->setText(Q(search_.WordInfoText()));
  const TSynonymSplit source = SplitSynonyms(search_.SourceList());
  const TSynonymSplit target = SplitSynonyms(search_.TargetList());
  FillList(ListBoxSynonyms1, source.Synonyms, true);
  FillList(ListBoxRelated1, source.Related, false);
  FillList(ListBoxSynonyms2, target.Synonyms, true);
  FillList(ListBoxRelated2, target.Related, false);
  LabelSynonyms1->setText(synonymsCaption(source.Synonyms.size(), english));
  LabelSynonyms2->setText(synonymsCaption(target.Synonyms.size(), !english));
  const QString related = ' ' + Q(InterfaceText("Related Words//Palabras Relacionadas"));
  LabelRelated1->setText(QString::number(source.Related.size()) + related);
  LabelRelated2->setText(QString::number(target.Related.size()) + related);
  SetCaptions();
}

void TFormThesaurus::SetCaptions() {
  for (QAction* action : actions()) {
    const QByteArray bilingual = action->property("bilingual").toByteArray();
    if (!bilingual.isEmpty()) action->setText(Q(InterfaceText(bilingual.toStdString())));
  }
  RelabelToolMenus(this);
  setWindowTitle(Q(InterfaceText("Thesaurus - [%s]//Diccionario de Sin\xF3nimos - [%s]"))
                     .replace("%s", Q(search_.SearchedWord())));
}

std::string TFormThesaurus::EntryText() { return ToCp1252(WordEntry->currentText()); }

TNotFoundAnswer TFormThesaurus::WordNotFound(const std::string& word) {
  return dialogs_->WordNotFound(this, Q(word));
}

void TFormThesaurus::DirectionChanged() { SetCaptions(); }

void TFormThesaurus::ProcessMessages() { QApplication::processEvents(); }

void RunThesaurusWindow(QWidget* owner, const std::string& word) {
  TFormThesaurus window(owner, word);
  window.exec();
}

}  // namespace parlino
