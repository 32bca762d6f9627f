/*
 * Two windows beside the documents: a tree of the open and the recently used documents, and a list
 * of the words left untranslated in the active one. In the tree, child i of the open group stands
 * for tab i of the main window's page control, so selecting and closing go by index. The recent
 * group is read from the options file at construction and written back on request. The word list
 * is refilled when its window is shown; choosing a word sends both panes' carets to the start, and
 * clicking it searches on from the caret.
 */
#include "qtxpro/ui/DocumentExplorer.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Common_Ini.h"
#include "common/Textos.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/FindReplaceDialog.h"
#include "qtxpro/ui/MainWindow.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// English and Spanish halves joined by "//", the form InterfaceQText takes; \xED is í in
// Windows-1252. IsUntitled repeats both halves, so the two places have to change together.
constexpr const char* kUntitledNode = "Untitled//Sin t\xEDtulo";

// Keys count from 0: Document0, Document1 and so on. Saving and loading both build them here, so
// the names agree.
std::string DocumentKey(int i) { return "Document" + std::to_string(i); }

// Tests both languages, because after a language switch a node still carries the text of the
// language before.
bool IsUntitled(const QString& text) {
  return text == FromCp1252("Untitled") || text == FromCp1252("Sin t\xEDtulo");
}

// The options file to use: the one given, or the user's own opened for it.
template <class Use>
void WithOptionsFile(IniFile* file, bool write, Use&& use) {
  // Stays empty when the caller passes a file, and so also tells who saves: a file opened here is
  // saved here after a write, one passed in is left for the caller to save. If the user's file
  // can't be opened, `use` isn't run at all.
  std::unique_ptr<IniFile> own;
  if (file == nullptr) {
    own = OpenOptionsFile(GetUserAppDataFolder());
    if (!own) return;
    file = own.get();
  }
  use(*file);
  if (write && own) SaveOptionsFile(*own);
}

}  // namespace

// --- The document explorer --------------------------------------------------

TfrExploradorDeDocumentos::TfrExploradorDeDocumentos(TfrPrincipal* main) : QDockWidget(main), main_(main) {
  setObjectName("frExploradorDeDocumentos");
  tvListaDocumentos = new QTreeWidget(this);
  tvListaDocumentos->setObjectName("tvListaDocumentos");
  tvListaDocumentos->setHeaderHidden(true);
  tvListaDocumentos->setIndentation(28);
  tvListaDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvListaDocumentos->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets eventFilter see Return and Enter before the tree does.
  tvListaDocumentos->installEventFilter(this);
  setWidget(tvListaDocumentos);
  // The two group nodes have to exist before LoadClosedDocuments and ApplyInterfaceLanguage run
  // below, since both write to them. They get their texts in the latter.
  open_ = new QTreeWidgetItem(tvListaDocumentos);
  recent_ = new QTreeWidgetItem(tvListaDocumentos);

  taAccionesDelExplorador = new TBiligualActionList(this);
  const struct {
    const char* name;
    const char* english;
    const char* spanish;
  } actions[] = {
      {"acExplorerOpenDocument", "&Open", "&Abrir"},
      {"acExplorerEmptyClosedDocuments", "&Clear closed documents folder", "&Vaciar la carpeta de documentos cerrados"},
      {"acExplorerExpandTree", "&Expand", "&Expandir"},
      {"acExplorerCollapseTree", "C&ollapse", "&Contraer"},
  };
  // Parallel lists, one entry per action in the order of the table above. The same order gives the
  // indices 0 to 3 used for the connections below and in UpdateActions, so a new action belongs at
  // the end, or those indices must move.
  QStringList english, spanish, hints;
  auto* menu = new QMenu(this);
  for (const auto& entry : actions) {
    auto* a = new QAction(this);
    a->setObjectName(entry.name);
    taAccionesDelExplorador->AddAction(a);
    english << FromCp1252(entry.english);
    spanish << FromCp1252(entry.spanish);
    hints << QString();
    // True once only: two entries stand in the menu when the third action comes, the separator
    // makes them three and the action four. Opening and clearing are thus set apart from expanding
    // and collapsing.
    if (menu->actions().size() == 2) menu->addSeparator();
    menu->addAction(a);
  }
  menu->setDefaultAction(taAccionesDelExplorador->Actions().at(0));
  taAccionesDelExplorador->SetEnglishHints(hints);
  taAccionesDelExplorador->SetSpanishHints(hints);
  taAccionesDelExplorador->SetEnglishCaptions(english);
  taAccionesDelExplorador->SetSpanishCaptions(spanish);
  const auto& list = taAccionesDelExplorador->Actions();
  connect(list[0], &QAction::triggered, this, [this] { acExplorerOpenDocumentExecute(); });
  connect(list[1], &QAction::triggered, this, [this] { acExplorerEmptyClosedDocumentsExecute(); });
  connect(list[2], &QAction::triggered, this, [this] { acExplorerExpandTreeExecute(); });
  connect(list[3], &QAction::triggered, this, [this] { acExplorerCollapseTreeExecute(); });
  connect(tvListaDocumentos, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(tvListaDocumentos->viewport()->mapToGlobal(at)); });
  connect(tvListaDocumentos, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { tvListaDocumentosChange(node); });
  connect(tvListaDocumentos, &QTreeWidget::itemDoubleClicked, this, [this] { acExplorerOpenDocumentExecute(); });

  LoadClosedDocuments();
  ApplyInterfaceLanguage();
  tvListaDocumentos->expandAll();
  // expandAll has just opened both groups; the recent one starts closed.
  recent_->setExpanded(false);
}

// Null for a group number that is neither of the two; the callers check for it and then do
// nothing.
QTreeWidgetItem* TfrExploradorDeDocumentos::GetGroupNode(int group) const {
  if (group == kOpenDocuments) return open_;
  if (group == kRecentlyOpened) return recent_;
  return nullptr;
}

QStringList TfrExploradorDeDocumentos::Documents(int group) const {
  QStringList out;
  if (QTreeWidgetItem* root = GetGroupNode(group)) {
    for (int i = 0; i < root->childCount(); ++i) out << root->child(i)->text(0);
  }
  return out;
}

// The node has no parent yet, so the caller must insert it into a group, which then owns it.
QTreeWidgetItem* TfrExploradorDeDocumentos::NewNode(const QString& path) {
  auto* node = new QTreeWidgetItem(QStringList(path));
  node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  return node;
}

// The program's own changes to the tree select no tab: only the user's do.
void TfrExploradorDeDocumentos::AddDocumentNode(int group, const QString& path) {
  QTreeWidgetItem* root = GetGroupNode(group);
  if (root == nullptr) return;
  const QSignalBlocker quiet(tvListaDocumentos);
  QTreeWidgetItem* node = NewNode(path);
  // Open documents go to the end, to keep child i beside tab i. Recent ones go to the top, so the
  // newest comes first.
  if (group == kOpenDocuments) root->addChild(node);
  else root->insertChild(0, node);
  tvListaDocumentos->setCurrentItem(node);
  // With the tree's signals blocked, tvListaDocumentosChange doesn't run, so the actions are
  // brought up to date by hand.
  UpdateActions(node);
}

void TfrExploradorDeDocumentos::RemoveDocumentNodeAt(int group, int index) {
  QTreeWidgetItem* root = GetGroupNode(group);
  if (root == nullptr || index < 0 || index >= root->childCount()) return;
  const QSignalBlocker quiet(tvListaDocumentos);
  // takeChild hands the node over to the caller, hence the delete. If it was the current node the
  // tree picks another, and the line below sets the actions for that one.
  delete root->takeChild(index);
  UpdateActions(tvListaDocumentos->currentItem());
}

void TfrExploradorDeDocumentos::RenameDocumentNode(int group, const QString& path, int index) {
  QTreeWidgetItem* root = GetGroupNode(group);
  if (root != nullptr && index >= 0 && index < root->childCount()) root->child(index)->setText(0, path);
}

// Removes the first node whose path matches, without regard to case. With `close`, the node's tab
// is destroyed too, but the active tab is passed over: with the same path in tabs 1 and 3 and tab
// 1 active, tab 3 goes.
void TfrExploradorDeDocumentos::RemoveDocumentNode(int group, const QString& path, bool close) {
  QTreeWidgetItem* root = GetGroupNode(group);
  if (root == nullptr) return;
  const int active = main_->pcArchivos->ActivePageIndex();
  for (int i = 0; i < root->childCount(); ++i) {
    if (root->child(i)->text(0).compare(path, Qt::CaseInsensitive) != 0) continue;
    if (close && i == active) continue;
    // A node with no tab at its index has nothing to close and is just removed.
    if (close && i < main_->pcArchivos->PageCount()) {
      main_->DestroyPage(main_->pcArchivos->Pages(i));  // takes its node with it
    } else {
      RemoveDocumentNodeAt(group, i);
    }
    // Leaving at once also matters because the removal has shifted the later children, so the
    // loop's index no longer fits.
    return;
  }
}

void TfrExploradorDeDocumentos::SaveClosedDocuments(IniFile* file) {
  WithOptionsFile(file, true, [this](IniFile& f) {
    const int count = recent_->childCount();
    f.WriteInteger(kClosedDocumentsSection, "Count", count);
    // Written from the bottom up, oldest first, because loading inserts at the top. A, B, C in the
    // tree become Document0=C, Document1=B, Document2=A; reading them in that order gives C, then
    // B, C, then A, B, C again.
    for (int k = count - 1; k >= 0; --k) {
      f.WriteString(kClosedDocumentsSection, DocumentKey(count - k - 1), recent_->child(k)->text(0).toStdString());
    }
  });
}

// Adds to the nodes already there and doesn't clear them, so a second call would list the paths
// twice.
void TfrExploradorDeDocumentos::LoadClosedDocuments(IniFile* file) {
  WithOptionsFile(file, false, [this](IniFile& f) {
    // Paths are kept whole: cutting them at some length names another file.
    const int count = f.ReadInteger(kClosedDocumentsSection, "Count", 0);
    for (int i = 0; i != count; ++i) {
      const std::string path = f.ReadString(kClosedDocumentsSection, DocumentKey(i), "");
      // A missing key reads as empty and ends the list, even if Count promises more.
      if (path.empty()) break;
      recent_->insertChild(0, NewNode(QString::fromStdString(path)));
    }
  });
  recent_->setExpanded(false);
}

void TfrExploradorDeDocumentos::ApplyInterfaceLanguage() {
  taAccionesDelExplorador->SetLanguage(InterfaceIsEnglish() ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  setWindowTitle(InterfaceQText("Documents explorer//Explorador de documentos"));
  open_->setText(0, InterfaceQText("Opened documents//Documentos abiertos"));
  recent_->setText(0, InterfaceQText("Recently opened//Abiertos recientemente"));
  for (int i = 0; i < open_->childCount(); ++i) {
    // Only placeholder names are translated; nodes that show a path keep it.
    if (IsUntitled(open_->child(i)->text(0))) open_->child(i)->setText(0, InterfaceQText(kUntitledNode));
  }
}

void TfrExploradorDeDocumentos::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  ApplyInterfaceLanguage();
  // Keeps the check mark of the menu command in step however the panel was shown; hideEvent does
  // the reverse.
  if (QAction* a = main_->Action("acViewDocumentExplorer")) a->setChecked(true);
  tvListaDocumentos->expandAll();
}

void TfrExploradorDeDocumentos::hideEvent(QHideEvent* event) {
  QDockWidget::hideEvent(event);
  if (QAction* a = main_->Action("acViewDocumentExplorer")) a->setChecked(false);
}

bool TfrExploradorDeDocumentos::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvListaDocumentos && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && tvListaDocumentos->currentItem()) {
      acExplorerOpenDocumentExecute();
      // The key is used up here, so the tree doesn't act on it as well. Without a current node it
      // goes on to the tree as usual.
      return true;
    }
  }
  return QDockWidget::eventFilter(watched, event);
}

// Open is for recent documents only, as an open one is reached by selecting it. Expand and
// Collapse need a node with children and exclude each other; a document node has none, so both are
// off for it.
void TfrExploradorDeDocumentos::UpdateActions(QTreeWidgetItem* node) {
  const auto& a = taAccionesDelExplorador->Actions();
  a[0]->setEnabled(node != nullptr && node->parent() == recent_);
  const bool children = node != nullptr && node->childCount() > 0;
  a[2]->setEnabled(children && !node->isExpanded());
  a[3]->setEnabled(children && node->isExpanded());
}

void TfrExploradorDeDocumentos::tvListaDocumentosChange(QTreeWidgetItem* node) {
  UpdateActions(node);
  // Only a document under the open group selects a tab. Group nodes, recent documents and changes
  // made while ExpandSelected is at work stop here.
  if (expanding_ || node == nullptr || node->parent() != open_) return;
  const int index = open_->indexOfChild(node);
  // CanChange is asked last, so only when the tab would really change. The page's change handler
  // is then called directly after the new page is set.
  if (index < main_->pcArchivos->PageCount() && index != main_->pcArchivos->ActivePageIndex() &&
      main_->pcArchivos->CanChange()) {
    main_->pcArchivos->SetActivePage(main_->pcArchivos->Pages(index));
    main_->pcArchivosChange();
  }
}

void TfrExploradorDeDocumentos::acExplorerOpenDocumentExecute() {
  QTreeWidgetItem* node = tvListaDocumentos->currentItem();
  // The parent is tested again because a double click and the Return key come here without passing
  // through the action's enabled state. text(0) returns a string of its own, so the path outlives
  // the node should opening the document remove it.
  if (node != nullptr && node->parent() == recent_) main_->OpenRecentDocument(node->text(0));
}

void TfrExploradorDeDocumentos::ExpandSelected(bool expand) {
  if (QTreeWidgetItem* node = tvListaDocumentos->currentItem()) {
    expanding_ = true;
    node->setExpanded(expand);
    expanding_ = false;
    // Expanding doesn't change the current node, so nothing else would swap the enabled states of
    // Expand and Collapse.
    UpdateActions(node);
  }
}

void TfrExploradorDeDocumentos::acExplorerExpandTreeExecute() { ExpandSelected(true); }
void TfrExploradorDeDocumentos::acExplorerCollapseTreeExecute() { ExpandSelected(false); }

void TfrExploradorDeDocumentos::acExplorerEmptyClosedDocumentsExecute() {
  // The document keys stay in the file; the count alone empties the list.
  WithOptionsFile(nullptr, true, [](IniFile& f) { f.WriteInteger(kClosedDocumentsSection, "Count", 0); });
  while (recent_->childCount() > 0) RemoveDocumentNodeAt(kRecentlyOpened, 0);
}

// --- The untranslated words ---------------------------------------------------

TfrPalabrasNoTraducidas::TfrPalabrasNoTraducidas(TfrPrincipal* main)
    : QWidget(main, Qt::Tool | Qt::WindowStaysOnTopHint), main_(main) {
  setObjectName("frPalabrasNoTraducidas");
  lvListaPalabrasSinTraducir = new QTreeWidget(this);
  lvListaPalabrasSinTraducir->setObjectName("lvListaPalabrasSinTraducir");
  lvListaPalabrasSinTraducir->setRootIsDecorated(false);
  lvListaPalabrasSinTraducir->setColumnCount(2);
  lvListaPalabrasSinTraducir->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvListaPalabrasSinTraducir->header()->setSectionsClickable(false);
  lvListaPalabrasSinTraducir->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  lvListaPalabrasSinTraducir->setCursor(Qt::PointingHandCursor);
  QPalette palette = lvListaPalabrasSinTraducir->palette();
  palette.setColor(QPalette::Base, QColor(0xEF, 0xEF, 0xEF));
  lvListaPalabrasSinTraducir->setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lvListaPalabrasSinTraducir);
  // Pressing on another word makes it current first, and the click follows on release. The first
  // click on a word therefore searches from the start of the text, and further clicks on the same
  // word go on to its next occurrences.
  connect(lvListaPalabrasSinTraducir, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { lvListaPalabrasSinTraducirChange(item); });
  connect(lvListaPalabrasSinTraducir, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { lvListaPalabrasSinTraducirClick(item); });
  ApplyInterfaceLanguage();
}

namespace {
QString NoWordsLine() { return InterfaceQText("Total words: %d//Total de palabras: %d").replace("%d", "0"); }
}  // namespace

void TfrPalabrasNoTraducidas::ApplyInterfaceLanguage() {
  setWindowTitle(InterfaceQText("Untranslated words//Palabras no traducidas"));
  lvListaPalabrasSinTraducir->setHeaderLabels(
      {InterfaceQText("Word//Palabra"), InterfaceQText("Count//Cantidad")});
  // The empty list's one line is a text of the interface too.
  if (!lvListaPalabrasSinTraducir->isEnabled() && lvListaPalabrasSinTraducir->topLevelItemCount() == 1)
    lvListaPalabrasSinTraducir->topLevelItem(0)->setText(0, NoWordsLine());
}

void TfrPalabrasNoTraducidas::FillList() {
  // Clearing and refilling would otherwise reach the change handler, which moves the carets in
  // both panes.
  const QSignalBlocker quiet(lvListaPalabrasSinTraducir);
  lvListaPalabrasSinTraducir->clear();
  TSpellDoubleEditor* e = main_->ActiveEditor();
  const int n = e ? e->UntranslatedWords.Count() : 0;
  if (n == 0) {
    lvListaPalabrasSinTraducir->addTopLevelItem(
        new QTreeWidgetItem(QStringList(NoWordsLine())));
    // Being disabled marks the single line as a message and not a word: the click handler ignores
    // it and ApplyInterfaceLanguage knows it may translate it.
    lvListaPalabrasSinTraducir->setEnabled(false);
    lvListaPalabrasSinTraducir->setToolTip(QString());
    return;
  }
  lvListaPalabrasSinTraducir->setEnabled(true);
  for (int i = 0; i < n; ++i) {
    lvListaPalabrasSinTraducir->addTopLevelItem(
        new QTreeWidgetItem({e->UntranslatedWords.Word(i), QString::number(e->UntranslatedWords.Occurrences(i))}));
  }
}

void TfrPalabrasNoTraducidas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FillList();
  ApplyInterfaceLanguage();
  // A tool tip left from the last showing would name a word that may no longer be listed.
  lvListaPalabrasSinTraducir->setToolTip(QString());
}

void TfrPalabrasNoTraducidas::lvListaPalabrasSinTraducirChange(QTreeWidgetItem* item) {
  TSpellDoubleEditor* e = main_->ActiveEditor();
  if (item == nullptr || e == nullptr) {
    lvListaPalabrasSinTraducir->setToolTip(QString());
    return;
  }
  for (QTextEdit* pane : {e->SourceEdit, e->TranslationEdit}) {
    QTextCursor c = pane->textCursor();
    // Moving without keeping the anchor also drops the pane's selection.
    c.setPosition(0);
    pane->setTextCursor(c);
  }
  lvListaPalabrasSinTraducir->setToolTip(
      InterfaceQText("Click to find next word '%s'//Presione para encontrar la siguiente palabra '%s'")
          .replace("%s", item->text(0)));
}

void TfrPalabrasNoTraducidas::lvListaPalabrasSinTraducirClick(QTreeWidgetItem* item) {
  TSpellDoubleEditor* e = main_->ActiveEditor();
  if (item == nullptr || e == nullptr || !lvListaPalabrasSinTraducir->isEnabled()) return;
  const QString word = item->text(0);
  // Words are looked for inside others too; the user's match-case choice holds.
  const bool wholeWord = main_->fdBuscarPalabra->WholeWord();
  // Changed only for the searches below and put back before the message, since the find dialog
  // shares this setting.
  main_->fdBuscarPalabra->SetWholeWord(false);
  e->SourceEdit->setFocus();
  // Goes on from the caret, and if nothing follows, once more from the start. With the word at 10
  // and 50 and the caret past 50, the first search fails and the second finds the one at 10.
  bool found = main_->BuscarTexto(e->SourceEdit, word, false);
  if (!found) {
    QTextCursor c = e->SourceEdit->textCursor();
    c.setPosition(0);
    e->SourceEdit->setTextCursor(c);
    found = main_->BuscarTexto(e->SourceEdit, word, false);
  }
  if (found) {
    e->TranslationEdit->setFocus();
    // A word left untranslated should stand in the translation as well, so it is looked for there
    // too. The result isn't used: only a miss in the source text is reported.
    main_->BuscarTexto(e->TranslationEdit, word, false);
  }
  main_->fdBuscarPalabra->SetWholeWord(wholeWord);
  if (!found) main_->ShowInformation(InterfaceQText("The word '%s' was not found.//La palabra '%s' no se encontr\xF3.").replace("%s", word));
}

}  // namespace parlino
