/*
 * Builds the window for adding a word and its translations, and keeps it in step with an editor
 * object that holds the state and takes the decisions. A button, key or tree event calls one
 * editor command, then Refresh redraws the tree, the current page and the enabled states from the
 * editor. The editor asks its questions through the dialogs object, so that must exist first.
 * Construction builds the controls, then sets their texts, then refreshes, because each step uses
 * what the one before created. A word passed in is searched by a timer once the event loop runs,
 * and both ways of closing ask the editor first.
 */
#include "qtxpro/tools/FormAddNewWord.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <QVBoxLayout>

#include "common/CaracteresEspanoles.h"
#include "common/Textos.h"
#include "forms/UiText.h"
#include "qtxpro/tools/WordLookup.h"

namespace parlino {
namespace {

QString Q(const std::string& cp1252) { return FromCp1252(cp1252); }
// Takes "English//Spanish" in cp1252 and returns the half for the interface language as a QString.
// Plain literals in this code must therefore be cp1252 too, with accented letters written as hex
// escapes.
QString Text(const char* bilingual) { return FromCp1252(InterfaceText(bilingual)); }

struct TActionText {
  const char* name;
  const char* english;
  const char* spanish;
  const char* hintEnglish;
  const char* hintSpanish;
};

// Each name becomes a QAction's object name, by which the rest of the window finds it, so a name
// changed here must change at its uses too. The entries with empty texts are skipped by
// ApplyInterfaceTexts and keep the "..." given in BuildControls. In the cp1252 texts a hex escape
// also swallows any following letter a to f, so such a letter would need the literal to be split
// before it.
constexpr TActionText kActions[] = {
    {"actionUsePendingList", "Use &Pending List", "Usar Lista &Pendiente", "Use Pending Words List",
     "Usar Lista de Palabras Pendientes"},
    {"actionClose", "&Close", "&Cerrar", "Close Window", "Cerrar Ventana"},
    {"actionCancelPendingList", "&Cancel", "&Cancelar", "Cancel", "Cancelar"},
    {"actionCancelAddToExistingTranslations", "&Cancel", "&Cancelar", "Cancel", "Cancelar"},
    {"actionCancelSelectTranslationMeaning", "&Cancel", "&Cancelar", "Cancel", "Cancelar"},
    {"actionCancelAddNewTranslation", "&OK", "&Aceptar", "OK", "Aceptar"},
    {"actionCancelExtraWordInformation", "&OK", "&Aceptar", "OK", "Aceptar"},
    {"actionAddToExistingTranslations", "&Add to Existing Translations",
     "&Agregar a Traducciones Existentes", "Add Translation to Existing Translations",
     "Agregar Traducci\xF3n a Traducciones Existentes"},
    {"actionOpenNewMeaningPage", "&Open New Meaning Page", "A&brir Nueva Acepci\xF3n",
     "Open New Meaning Page", "Abrir Nueva Acepci\xF3n"},
    {"actionDelete", "&Delete", "&Borrar", "Delete Translations", "Borrar Traducciones"},
    {"actionSave", "&Save", "&Guardar", "Save Changes", "Guardar Cambios"},
    {"actionDiscard", "D&iscard", "&Descartar", "Discard Changes", "Descartar Cambios"},
    {"actionSearchWord", "", "", "", ""},
    {"actionSearchTranslation", "", "", "", ""},
};

// The part-of-speech buttons in their order on the page, with their codes.
struct TPartButton {
  int code;
  const char* caption;
};
// The array order is the order on the page; the code is the index into selectionButtons and
// creationButtons. Codes run from 0 to 9 but 4 is absent, so slot 4 gets no button and loops over
// the codes must skip it.
constexpr TPartButton kPartButtons[] = {{9, "Vrb"}, {3, "Int"}, {8, "Art"}, {1, "Cnj"}, {6, "Pre"},
                                        {5, "Pro"}, {2, "Adv"}, {0, "Adj"}, {7, "Nou//Sus"}};
constexpr const char* kPartNames[] = {"Adj", "Cnj", "Adv", "Int", "", "Pro", "Pre", "Nou", "Art", "Vrb"};

// The letters the entry boxes take; every other key is discarded.
QRegularExpressionValidator* WordValidator(QObject* parent) {
  // The pattern is UTF-8, unlike the cp1252 texts around it, hence fromUtf8. The star also accepts
  // an empty box. Besides letters it lets through space, apostrophe, hyphen, dot, slash and
  // backslash.
  return new QRegularExpressionValidator(
      QRegularExpression(QString::fromUtf8("[A-Za-z '\\-./\\\\ÁÉÍÑÓÚÜáéíñóúü]*")), parent);
}

// The trash of the delete page: takes the translation dragged from the tree.
class TTrash : public QLabel {
 public:
  // The label knows its tree only to compare drag sources, and it owns neither the tree nor the
  // item. What is deleted is left to the callback, so nothing is read from the dragged data.
  TTrash(QTreeWidget* tree, std::function<void()> dropped)
      : tree_(tree), dropped_(std::move(dropped)) {
    setAcceptDrops(true);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    // A drag from another widget or program is left unaccepted, so Qt offers no drop here.
    if (event->source() == tree_) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (event->source() == tree_) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    if (event->source() != tree_) return;
    // The tree must not remove the item itself: the editor decides.
    event->setDropAction(Qt::CopyAction);
    // accept() keeps the copy action set just before, whereas acceptProposedAction() would put the
    // proposed one back. An item view removes the dragged rows itself only after a move.
    event->accept();
    dropped_();
  }

 private:
  QTreeWidget* tree_;
  std::function<void()> dropped_;
};

}  // namespace

// Escape or the box's close button counts as Cancel, since Cancel is one of the buttons, and every
// answer other than Yes or No is mapped to it as well.
TAddNewWordQuestions::TYesNoCancel TAddNewWordDialogs::AddFoundInOtherLanguage(
    const std::string& message) {
  const auto answer =
      QMessageBox::warning(Owner, Text("Add New Word//Agregar Palabra Nueva"), Q(message),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return answer == QMessageBox::Yes ? Yes : answer == QMessageBox::No ? No : Cancel;
}

// The dialog returns the editor's own answer codes through done(). Any result other than
// SaveChanges or DiscardChanges, such as the one left by reject(), means that editing goes on, so
// dismissing the question loses nothing.
TAddNewWordQuestions::TChangesAnswer TAddNewWordDialogs::ChangesMade(const std::string& word) {
  TFormChangesMadeToWord dialog(Owner, Q(word));
  const int result = dialog.exec();
  return result == SaveChanges ? SaveChanges : result == DiscardChanges ? DiscardChanges : KeepEditing;
}

void TAddNewWordDialogs::SaveProblems(const std::string& message) {
  QMessageBox::warning(Owner, Text("Add New Word//Agregar Palabra Nueva"), Q(message));
}

void TAddNewWordDialogs::DeleteRefused(const std::string& message) {
  QMessageBox::information(Owner, Text("Add New Word//Agregar Palabra Nueva"), Q(message));
}

TFormChangesMadeToWord::TFormChangesMadeToWord(QWidget* parent, const QString& word)
    : QDialog(parent) {
  setObjectName("FormChangesMadeToWord");
  setWindowTitle(Text("There are changes//Hay cambios"));
  // The word is put in after the language half has been chosen, so slashes within the word cannot
  // be mistaken for the separator between the two languages.
  labelMessage = new QLabel(
      Text("The word \"%s\" has been changed.//La palabra \"%s\" ha sido modificada.").replace("%s", word),
      this);
  buttonSave = new QPushButton(Text("&Save//&Guardar"), this);
  buttonDiscard = new QPushButton(Text("Discard//Descartar"), this);
  buttonCancel = new QPushButton(Text("&Cancel//&Cancelar"), this);
  buttonSave->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {buttonSave, buttonDiscard, buttonCancel}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelMessage);
  layout->addLayout(buttons);
  // The help number depends on the interface language: 66 in English, 65 in Spanish.
  HelpContext = 65 + (InterfaceIsEnglish() ? 1 : 0);
  connect(buttonSave, &QPushButton::clicked, this, [this] { done(TAddNewWordQuestions::SaveChanges); });
  connect(buttonDiscard, &QPushButton::clicked, this,
          [this] { done(TAddNewWordQuestions::DiscardChanges); });
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialogs object is owned here and must not be null. It gets this window as Owner before the
// editor is built on it, so that any question appears over this window. The word is cut by
// CutToolWord at once, and the timer later searches that cut form.
TFormAddNewWord::TFormAddNewWord(QWidget* parent, const std::string& word,
                                 std::unique_ptr<TAddNewWordDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), presetWord_(CutToolWord(word)) {
  setObjectName("FormAddNewWord");
  dialogs_->Owner = this;
  editor_ = std::make_unique<TAddNewWordEditor>(*dialogs_);
  BuildControls();
  ApplyInterfaceTexts();
  Refresh();
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  // The timer can fire only when exec() runs the event loop, so the search of a preset word never
  // starts inside the constructor.
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, &TFormAddNewWord::TimerTimer);
  Timer->start();
}

TFormAddNewWord::~TFormAddNewWord() = default;

QAction* TFormAddNewWord::NewAction(const char* name) {
  auto* action = new QAction(this);
  action->setObjectName(name);
  addAction(action);
  return action;
}

// Returns null for a name that was not created by NewAction. The callers use the result unchecked,
// so they must pass names listed in kActions.
QAction* TFormAddNewWord::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// The common path of commands without arguments: the editor changes its state, then the whole
// window is redrawn from it. Commands with arguments or text boxes to clear have their own
// handlers, which also end in Refresh.
void TFormAddNewWord::Run(void (TAddNewWordEditor::*command)()) {
  (editor_.get()->*command)();
  Refresh();
}

void TFormAddNewWord::BuildControls() {
  // The actions come first because the buttons and connections below look them up by name.
  for (const TActionText& a : kActions) NewAction(a.name);
  const auto button = [this](const char* action) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(Action(action));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Dropping the six letters of "action" turns "actionSave" into "buttonSave". An action shown
    // on two pages, such as actionClose, gives two buttons of the same name, so a search by that
    // name is ambiguous.
    b->setObjectName(QStringLiteral("button") + QString(action).mid(6));
    return b;
  };

  WordTree = new QTreeWidget(this);
  WordTree->setObjectName("WordTree");
  WordTree->setHeaderHidden(true);
  WordTree->setDragEnabled(true);
  WordTree->setDragDropMode(QAbstractItemView::DragOnly);
  WordTree->setDefaultDropAction(Qt::CopyAction);
  labelEditingWord = new QLabel(this);
  labelEditingWord->setObjectName("labelEditingWord");
  QFont bold = labelEditingWord->font();
  bold.setBold(true);
  labelEditingWord->setFont(bold);

  Actions = new QStackedWidget(this);
  Actions->setObjectName("Actions");
  // Pages get their index from the order of these calls, and Refresh passes the editor's Page()
  // straight to setCurrentIndex. A page added or moved here must match the editor's page numbers.
  // setLayout also gives the page the widgets that were created as children of the window.
  const auto page = [this](QLayout* layout) {
    auto* w = new QWidget(Actions);
    w->setLayout(layout);
    Actions->addWidget(w);
  };

  // 0: word entry.
  labelTypeWordToSearch = new QLabel(this);
  WordEntry = new QLineEdit(this);
  WordEntry->setObjectName("WordEntry");
  WordEntry->setMaxLength(static_cast<int>(kMaxToolWord));
  WordEntry->setValidator(WordValidator(WordEntry));
  auto* entryRow = new QHBoxLayout;
  entryRow->addWidget(WordEntry, 1);
  entryRow->addWidget(button("actionSearchWord"));
  Action("actionSearchWord")->setText("...");
  auto* p0 = new QVBoxLayout;
  p0->addWidget(labelTypeWordToSearch);
  p0->addLayout(entryRow);
  p0->addWidget(button("actionUsePendingList"));
  p0->addWidget(button("actionClose"));
  p0->addStretch();
  page(p0);

  // 1: pending list.
  labelSelectWordToAdd = new QLabel(this);
  labelSelectWordToAdd->setWordWrap(true);
  listPendingWords = new QListWidget(this);
  listPendingWords->setObjectName("listPendingWords");
  auto* p1 = new QVBoxLayout;
  p1->addWidget(labelSelectWordToAdd);
  p1->addWidget(listPendingWords, 1);
  p1->addWidget(button("actionCancelPendingList"));
  page(p1);

  // 2: controls.
  auto* p2 = new QVBoxLayout;
  for (const char* a : {"actionAddToExistingTranslations", "actionOpenNewMeaningPage", "actionSave",
                        "actionDelete", "actionDiscard", "actionClose"}) {
    p2->addWidget(button(a));
  }
  p2->addStretch();
  page(p2);

  // 3 and 4: the part-of-speech buttons, choosing and creating.
  for (int creating = 0; creating < 2; ++creating) {
    auto* grid = new QVBoxLayout;
    auto* row = new QHBoxLayout;
    int inRow = 0;
    for (const TPartButton& part : kPartButtons) {
      auto* b = new QToolButton(this);
      // The name uses the English caption whatever the interface language, so it stays fixed:
      // "Nou//Sus" gives buttonNouSelection on page 3 and buttonNouCreation on page 4.
      b->setObjectName(QString("button%1%2").arg(Q(SelectLanguageText(true, part.caption)),
                                                 creating ? "Creation" : "Selection"));
      (creating ? creationButtons : selectionButtons)[static_cast<std::size_t>(part.code)] = b;
      const int code = part.code;
      connect(b, &QToolButton::clicked, this, [this, code, creating] {
        if (creating) {
          editor_->CreatePartOfSpeech(code);
        } else {
          editor_->SelectPartOfSpeech(code);
        }
        Refresh();
      });
      row->addWidget(b);
      // Starts a new row after five buttons. With nine parts the first row holds Vrb to Pre and
      // the second the remaining four, which are added after the loop.
      if (++inRow == 5) {
        grid->addLayout(row);
        row = new QHBoxLayout;
      }
    }
    grid->addLayout(row);
    grid->addWidget(button("actionCancelAddToExistingTranslations"));
    grid->addStretch();
    page(grid);
  }

  // 5: a new translation.
  labelAddNewTranslationUnder = new QLabel(this);
  labelSelectedMeaning = new QLabel(this);
  labelSelectedMeaning->setFont(bold);
  labelTypeYourNewTranslationHere = new QLabel(this);
  TranslationEntry = new QLineEdit(this);
  TranslationEntry->setObjectName("TranslationEntry");
  TranslationEntry->setMaxLength(static_cast<int>(kMaxToolWord));
  TranslationEntry->setValidator(WordValidator(TranslationEntry));
  auto* translationRow = new QHBoxLayout;
  translationRow->addWidget(TranslationEntry, 1);
  translationRow->addWidget(button("actionSearchTranslation"));
  Action("actionSearchTranslation")->setText("...");
  auto* p5 = new QVBoxLayout;
  p5->addWidget(labelAddNewTranslationUnder);
  p5->addWidget(labelSelectedMeaning);
  p5->addWidget(labelTypeYourNewTranslationHere);
  p5->addLayout(translationRow);
  p5->addWidget(button("actionCancelAddNewTranslation"));
  p5->addStretch();
  page(p5);

  // 6: deleting translations.
  labelSelectTranslationToDelete = new QLabel(this);
  labelSelectTranslationToDelete->setWordWrap(true);
  // The translation deleted is the tree's current item, which the press that began the drag has
  // selected. Its UserRole value is the node's index in the editor's tree, and Refresh then
  // rebuilds the items so that the indexes match again.
  Trash = new TTrash(WordTree, [this] {
    const QTreeWidgetItem* item = WordTree->currentItem();
    if (item == nullptr) return;
    editor_->DeleteTranslation(item->data(0, Qt::UserRole).toInt());
    Refresh();
  });
  Trash->setObjectName("Trash");
  Trash->setAlignment(Qt::AlignCenter);
  Trash->setMinimumSize(64, 64);
  Trash->setFrameShape(QFrame::Box);
  Trash->setText(QString::fromUtf8("\xF0\x9F\x97\x91"));
  auto* p6 = new QVBoxLayout;
  p6->addWidget(labelSelectTranslationToDelete);
  p6->addWidget(Trash, 1);
  auto* back = new QPushButton(this);
  back->setObjectName("buttonCancelDelete");
  connect(back, &QPushButton::clicked, Action("actionCancelAddToExistingTranslations"), &QAction::trigger);
  // This button is not tied to the action as its default, so its caption is copied whenever the
  // action changes. It is blank until ApplyInterfaceTexts sets the action's text, which must
  // therefore happen after this connection is made.
  connect(Action("actionCancelAddToExistingTranslations"), &QAction::changed, back,
          [this, back] { back->setText(Action("actionCancelAddToExistingTranslations")->text()); });
  p6->addWidget(back);
  page(p6);

  // 7: extra word information.
  comboExtraWordInformation = new QComboBox(this);
  comboExtraWordInformation->setObjectName("comboExtraWordInformation");
  WordInformationNotebook = new QTabWidget(this);
  WordInformationNotebook->setObjectName("WordInformationNotebook");
  comboGender = new QComboBox(this);
  comboNumber = new QComboBox(this);
  comboActionPerformedBy = new QComboBox(this);
  comboSubstance = new QComboBox(this);
  auto* noun = new QWidget;
  auto* nounLayout = new QVBoxLayout(noun);
  nounLayout->addWidget(comboGender);
  nounLayout->addWidget(comboNumber);
  auto* verb = new QWidget;
  (new QVBoxLayout(verb))->addWidget(comboActionPerformedBy);
  auto* adjective = new QWidget;
  (new QVBoxLayout(adjective))->addWidget(comboSubstance);
  WordInformationNotebook->addTab(noun, "Noun");
  WordInformationNotebook->addTab(verb, "Verb");
  WordInformationNotebook->addTab(adjective, "Adjective");
  // The user cannot switch tabs: FillExtraCombos picks the page from the editor's lists. With the
  // bar hidden the tab titles are never seen, so they are not translated.
  WordInformationNotebook->tabBar()->hide();
  auto* p7 = new QVBoxLayout;
  p7->addWidget(comboExtraWordInformation);
  p7->addWidget(WordInformationNotebook);
  p7->addWidget(button("actionCancelExtraWordInformation"));
  p7->addStretch();
  page(p7);
  // The number tells the editor which choice changed: 0 the kind, 1 the second list, 2 the number.
  // Gender, performer and substance share 1 because only one of their tabs is shown at a time. The
  // activated signal comes from the user alone, so refilling the combos in code does not call the
  // editor back.
  const auto changed = [this](QComboBox* combo, int which) {
    connect(combo, &QComboBox::activated, this, [this, which](int item) {
      editor_->ExtraInformationChanged(which, item);
      Refresh();
    });
  };
  changed(comboExtraWordInformation, 0);
  changed(comboGender, 1);
  changed(comboActionPerformedBy, 1);
  changed(comboSubstance, 1);
  changed(comboNumber, 2);

  // 8: the translation's meanings.
  labelSelectTranslationMeaning = new QLabel(this);
  labelSelectTranslationMeaning->setWordWrap(true);
  listTranslationMeanings = new QListWidget(this);
  listTranslationMeanings->setObjectName("listTranslationMeanings");
  auto* p8 = new QVBoxLayout;
  p8->addWidget(labelSelectTranslationMeaning);
  p8->addWidget(listTranslationMeanings, 1);
  p8->addWidget(button("actionCancelSelectTranslationMeaning"));
  page(p8);

  auto* left = new QVBoxLayout;
  left->addWidget(labelEditingWord);
  left->addWidget(WordTree, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 3);
  layout->addWidget(Actions, 2);
  resize(640, 400);

  // Commands.
  const auto on = [this](const char* action, auto handler) {
    connect(Action(action), &QAction::triggered, this, handler);
  };
  on("actionSearchWord", [this] {
    // The text is copied before the box is cleared. Clearing emits textChanged, which runs a
    // Refresh of its own, and that Refresh sees an empty box and disables the search.
    const std::string typed = ToCp1252(WordEntry->text());
    editor_->SearchWord(typed);
    WordEntry->clear();
    Refresh();
  });
  on("actionSearchTranslation", [this] {
    const std::string typed = ToCp1252(TranslationEntry->text());
    TranslationEntry->clear();
    editor_->SearchTranslation(typed);
    Refresh();
  });
  on("actionUsePendingList", [this] { Run(&TAddNewWordEditor::UsePendingList); });
  on("actionCancelPendingList", [this] {
    WordEntry->clear();
    Run(&TAddNewWordEditor::CancelPendingList);
  });
  on("actionAddToExistingTranslations", [this] { Run(&TAddNewWordEditor::AddToExistingTranslations); });
  on("actionOpenNewMeaningPage", [this] { Run(&TAddNewWordEditor::OpenNewMeaningPage); });
  on("actionDelete", [this] { Run(&TAddNewWordEditor::OpenDeletePage); });
  on("actionCancelAddToExistingTranslations", [this] { Run(&TAddNewWordEditor::BackToControls); });
  on("actionClose", [this] { close(); });
  on("actionDiscard", [this] { Run(&TAddNewWordEditor::Discard); });
  on("actionSave", [this] { Run(&TAddNewWordEditor::Save); });
  on("actionCancelAddNewTranslation", [this] { Run(&TAddNewWordEditor::CloseAddTranslation); });
  on("actionCancelExtraWordInformation", [this] { Run(&TAddNewWordEditor::CloseExtraInformation); });
  on("actionCancelSelectTranslationMeaning", [this] { Run(&TAddNewWordEditor::CancelTranslationMeaning); });

  // A disabled action ignores trigger(), so Return does nothing while Refresh finds no searchable
  // text in the box.
  connect(WordEntry, &QLineEdit::returnPressed, Action("actionSearchWord"), &QAction::trigger);
  connect(TranslationEntry, &QLineEdit::returnPressed, Action("actionSearchTranslation"),
          &QAction::trigger);
  connect(WordEntry, &QLineEdit::textChanged, this, [this] { Refresh(); });
  connect(TranslationEntry, &QLineEdit::textChanged, this, [this] { Refresh(); });
  // Connected to both signals so that the keyboard works as well as a click. The word is only
  // placed in the entry box; it is searched when the user starts the search. The explicit Refresh
  // is needed because setText emits no signal when the text is unchanged.
  const auto pendingChosen = [this] {
    const std::string word = editor_->ChoosePendingWord(listPendingWords->currentRow());
    WordEntry->setText(Q(word));
    Refresh();
  };
  connect(listPendingWords, &QListWidget::itemClicked, this, pendingChosen);
  connect(listPendingWords, &QListWidget::itemActivated, this, pendingChosen);
  const auto meaningChosen = [this] {
    editor_->ChooseTranslationMeaning(listTranslationMeanings->currentRow());
    Refresh();
  };
  connect(listTranslationMeanings, &QListWidget::itemClicked, this, meaningChosen);
  connect(listTranslationMeanings, &QListWidget::itemActivated, this, meaningChosen);
  connect(WordTree, &QTreeWidget::itemSelectionChanged, this, &TFormAddNewWord::TreeSelectionChanged);
  // The press has already changed the selection, so TreeSelectionChanged has told the editor which
  // node is meant before TreeClick runs.
  connect(WordTree, &QTreeWidget::itemClicked, this, [this] {
    editor_->TreeClick();
    Refresh();
  });
  connect(WordTree, &QTreeWidget::itemDoubleClicked, this, [this] {
    editor_->TreeDoubleClick();
    Refresh();
  });
  // The state is stored in the editor's node because Refresh throws the items away and builds new
  // ones. Expansions made by Refresh itself are ignored, and the range check guards against an
  // index that no longer fits the tree.
  const auto expansion = [this](QTreeWidgetItem* item, bool expanded) {
    if (refreshing_) return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index >= 0 && index < editor_->Tree().Count()) editor_->Tree().Node(index).Expanded = expanded;
  };
  connect(WordTree, &QTreeWidget::itemExpanded, this,
          [expansion](QTreeWidgetItem* item) { expansion(item, true); });
  connect(WordTree, &QTreeWidget::itemCollapsed, this,
          [expansion](QTreeWidgetItem* item) { expansion(item, false); });
}

void TFormAddNewWord::ApplyInterfaceTexts() {
  const bool english = InterfaceIsEnglish();
  setWindowTitle(Text("Add New Word//Agregar Palabra Nueva"));
  for (const TActionText& a : kActions) {
    if (*a.english == '\0') continue;
    QAction* action = Action(a.name);
    action->setText(FromCp1252(english ? a.english : a.spanish));
    action->setToolTip(FromCp1252(english ? a.hintEnglish : a.hintSpanish));
  }
  // Two languages meet here: the editor's decides which language the prompt names, the interface's
  // decides the language it is written in. An English editor under a Spanish interface shows the
  // Spanish prompt asking for an English word.
  labelTypeWordToSearch->setText(Text(editor_->English()
                                          ? "Type English Word://Escriba Palabra en Ingl\xE9s:"
                                          : "Type Spanish Word://Escriba Palabra en Espa\xF1ol:"));
  labelSelectWordToAdd->setText(
      Text("Words pending insertion in dictionary.  Click to select.//Palabras pendientes de "
           "inserci\xF3n al diccionario.  Haga clic para seleccionar."));
  labelTypeYourNewTranslationHere->setText(
      Text("Type Your New Translation Here://Escriba Su Nueva Traducci\xF3n Aqu\xED:"));
  labelSelectTranslationToDelete->setText(
      Text("Select Translation to Delete and Drag it to Trash Can//Seleccione Traducci\xF3n a "
           "Borrar y Arr\xE1strela al Basurero"));
  labelSelectTranslationMeaning->setText(
      Text("Select either a new or an existing meaning with Click//Seleccione ya sea una nueva "
           "acepci\xF3n o una existente con clic"));
  for (const TPartButton& part : kPartButtons) {
    for (auto* buttons : {&selectionButtons, &creationButtons}) {
      (*buttons)[static_cast<std::size_t>(part.code)]->setText(Text(part.caption));
    }
  }
}

// With a preset word the pending list is of no use, so it and its label are disabled, and Refresh
// does not enable them again. setText must come before trigger(): its textChanged signal runs
// Refresh, which enables the search action, and a disabled action would ignore the call.
void TFormAddNewWord::TimerTimer() {
  Timer->stop();
  if (presetWord_.empty()) return;
  labelSelectWordToAdd->setEnabled(false);
  listPendingWords->setEnabled(false);
  WordEntry->setText(Q(presetWord_));
  Action("actionSearchWord")->trigger();
}

// Only tells the editor, with -1 for no item. It does not call Refresh, which would delete the
// tree's items while the tree is still reporting the change. The guard drops the signals caused by
// Refresh clearing and reselecting.
void TFormAddNewWord::TreeSelectionChanged() {
  if (refreshing_) return;
  const QTreeWidgetItem* item = WordTree->currentItem();
  editor_->Select(item != nullptr ? item->data(0, Qt::UserRole).toInt() : -1);
}

// Selects by node index from code. No mouse click follows to redraw the window, so it refreshes
// here.
void TFormAddNewWord::SelectNode(int index) {
  editor_->Select(index);
  Refresh();
}

// Lists.Second belongs to just one of gender, performer or substance, chosen by NotebookPage 0, 1
// or 2; the other two combos are emptied. A negative page means that the kind has no further
// choices, and the notebook is hidden.
void TFormAddNewWord::FillExtraCombos() {
  const TExtraInformationLists& lists = editor_->ExtraLists();
  const auto fill = [](QComboBox* combo, const std::vector<std::string>& items, int current) {
    combo->clear();
    for (const std::string& item : items) combo->addItem(Q(item));
    // Adding the first item makes a combo select it, so the editor's choice is set after filling.
    // An empty list takes -1, no selection.
    combo->setCurrentIndex(items.empty() ? -1 : current);
  };
  fill(comboExtraWordInformation, lists.Kinds, editor_->ExtraKindItem());
  comboExtraWordInformation->setEnabled(!lists.Kinds.empty());
  fill(comboGender, lists.NotebookPage == 0 ? lists.Second : std::vector<std::string>{},
       editor_->ExtraSecondItem());
  fill(comboNumber, lists.Numbers, editor_->ExtraNumberItem());
  fill(comboActionPerformedBy, lists.NotebookPage == 1 ? lists.Second : std::vector<std::string>{},
       editor_->ExtraSecondItem());
  fill(comboSubstance, lists.NotebookPage == 2 ? lists.Second : std::vector<std::string>{},
       editor_->ExtraSecondItem());
  WordInformationNotebook->setVisible(lists.NotebookPage >= 0);
  if (lists.NotebookPage >= 0) WordInformationNotebook->setCurrentIndex(lists.NotebookPage);
}

// Rebuilds the window from the editor's state and may be called after any change. While
// refreshing_ is set, the selection and expansion handlers ignore the signals that the rebuilding
// causes, which would otherwise write back into the editor.
void TFormAddNewWord::Refresh() {
  refreshing_ = true;
  TAddNewWordEditor& e = *editor_;
  labelEditingWord->setText(Q(e.EditingWord()));

  WordTree->clear();
  std::vector<QTreeWidgetItem*> parents;
  QTreeWidgetItem* selected = nullptr;
  for (int i = 0; i < e.Tree().Count(); ++i) {
    const TWordTreeNode& node = e.Tree().Node(i);
    // Holds the path to the current node: cutting it to Level leaves the parent last. For levels
    // 0, 1, 2, 1 the fourth node cuts three entries to one and lands under the first. Level may
    // rise by only one from node to node, since a larger jump would fill the path with null
    // parents.
    parents.resize(static_cast<std::size_t>(node.Level));
    auto* item = parents.empty() ? new QTreeWidgetItem(WordTree) : new QTreeWidgetItem(parents.back());
    item->setText(0, Q(node.Text));
    // The link back to the editor, read by the selection, expansion and trash handlers. It holds
    // only until the editor's tree changes, so a Refresh must follow each change.
    item->setData(0, Qt::UserRole, i);
    // Italics mark records that are not yet plain dictionary entries; nodes without a record stay
    // upright.
    if (node.Record != nullptr && node.Record->Kind != kInDictionary) {
      QFont font = item->font(0);
      font.setItalic(true);
      item->setFont(0, font);
    }
    parents.push_back(item);
    if (i == e.Selected()) selected = item;
  }
  // Items in tree order: the i-th item of a pre-order walk is node i.
  QTreeWidgetItemIterator it(WordTree);
  for (int i = 0; *it != nullptr; ++it, ++i) (*it)->setExpanded(e.Expanded(i));
  if (selected != nullptr) WordTree->setCurrentItem(selected);

  Actions->setCurrentIndex(e.Page());
  Action("actionSave")->setEnabled(e.CanSave());
  // Deleting also reaches links saved earlier, so it needs only a word.
  Action("actionDelete")->setEnabled(e.CanDiscard());
  Action("actionDiscard")->setEnabled(e.CanDiscard());
  Action("actionAddToExistingTranslations")->setEnabled(e.CanAddToExisting());
  Action("actionOpenNewMeaningPage")->setEnabled(true);
  Action("actionUsePendingList")->setEnabled(e.CanUsePendingList());
  // A copy is normalized, so the box keeps what the user typed. Text that normalizes to nothing
  // leaves the search disabled.
  std::string typed = ToCp1252(WordEntry->text());
  NormalizeSearchText(typed, true);
  Action("actionSearchWord")->setEnabled(!typed.empty());
  typed = ToCp1252(TranslationEntry->text());
  NormalizeSearchText(typed, true);
  Action("actionSearchTranslation")->setEnabled(!typed.empty() && e.TranslationEntryEnabled());
  for (int p = 0; p < 10; ++p) {
    // Slot 4 has no button. Only the selection buttons depend on the word; the creation buttons
    // stay enabled.
    if (selectionButtons[static_cast<std::size_t>(p)] != nullptr)
      selectionButtons[static_cast<std::size_t>(p)]->setEnabled(e.SelectionButtonEnabled(p));
  }

  // Refilled only when the number of words differs, so a click that merely moves the selection
  // keeps the items. This relies on the count changing whenever the words do.
  if (listPendingWords->count() != static_cast<int>(e.PendingWords().size())) {
    listPendingWords->clear();
    for (const std::string& word : e.PendingWords()) listPendingWords->addItem(Q(word));
  }
  listPendingWords->setCurrentRow(e.PendingSelected());

  labelAddNewTranslationUnder->setText(Q(e.AddUnderText()));
  labelSelectedMeaning->setText(Q(e.SelectedMeaningText()));
  TranslationEntry->setEnabled(e.TranslationEntryEnabled());

  if (e.Page() == kPageTranslationMeaning) {
    listTranslationMeanings->clear();
    for (const std::string& item : e.TranslationMeanings()) listTranslationMeanings->addItem(Q(item));
    listTranslationMeanings->setCurrentRow(e.TranslationMeaningSelected());
  }
  if (e.Page() == kPageExtraInformation) FillExtraCombos();
  refreshing_ = false;
  // Comes last because a disabled box, or one on a page not shown, cannot take the focus.
  if (e.Page() == kPageAddTranslation && e.TranslationEntryEnabled()) TranslationEntry->setFocus();
}

// QDialog::closeEvent calls reject() on a visible dialog. closeApproved_ tells reject() that
// CloseQuery has already agreed; without it the user would be asked about unsaved changes twice.
// When the editor refuses, the event is ignored and the window is redrawn, as the question may
// have changed the editor's state.
void TFormAddNewWord::closeEvent(QCloseEvent* event) {
  if (!editor_->CloseQuery()) {
    event->ignore();
    Refresh();
    return;
  }
  closeApproved_ = true;
  QDialog::closeEvent(event);
  closeApproved_ = false;
}

void TFormAddNewWord::reject() {
  // Escape closes as the window's close button does: unsaved changes first.
  if (closeApproved_ || editor_->CloseQuery()) {
    QDialog::reject();
  } else {
    Refresh();
  }
}

// Blocks until the window closes. The window lives on the stack, so the editor and the dialogs it
// owns end with this call.
void RunAddNewWord(QWidget* owner, const std::string& word) {
  TFormAddNewWord window(owner, word);
  window.exec();
}

}  // namespace parlino
