/*
 * Builds and runs what the tool windows have in common: the word entry, commands, menus, hints,
 * window placement and option reloading. AddToolCommands comes first, because the menu builders,
 * ConnectCommonToolCommands and ExecuteToolTypedCommand look the actions up by object name among
 * the window's direct children and pass over names they do not find. Menu titles are stored in
 * both languages and filled in later by RelabelToolMenus. Keys, drags and window moves arrive
 * through event filters on the entry and the window. The state shared between windows is the
 * global option records, which PlaceToolWindow and the reload functions at the end change.
 */
#include "qtxpro/tools/ToolCommands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QWidget>

#include "qtxpro/tools/FormImages.h"
#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/ToolDialogs.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "forms/UiText.h"

namespace parlino {

// Judges one typed character. Empty or longer text, such as a paste or a key without text, passes
// unchecked, so a caller that must restrict pasted words has to do that itself.
bool AcceptedInToolEntry(const QString& text, bool wildcards) {
  static const QString kLetters = QString::fromUtf8("ÁÉÍÑÓÚÜáéíñóúü");
  if (text.size() != 1) return true;
  const QChar c = text.front();
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (QStringLiteral(" '-./\\\b\r").contains(c)) return true;
  // The wildcards are refused unless the caller asks for them: "ca*a" can be typed with wildcards
  // true, while with false the star is rejected and the letters still pass.
  if (wildcards && (c == '*' || c == '?')) return true;
  if (kLetters.contains(c)) return true;
  return c.unicode() < 0x20;  // control keys the entry handles itself
}

// Turns a paging key pressed in the word entry into a click on the matching browser button. True
// means the key is used up; false leaves it to the entry, as when the panel is hidden or the key
// has another modifier.
bool BrowseWithEntryKey(TDictionaryBrowserPanel* browser, const QKeyEvent* key) {
  // The panel counts as showing while the window itself is not shown yet.
  const bool browsing = browser->isVisible() || (!browser->isHidden() && !browser->window()->isVisible());
  if (!browsing) return false;
  // Arrow and page keys on the numeric keypad carry KeypadModifier; without masking it they would
  // match neither NoModifier nor ControlModifier below.
  const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
  QToolButton* button = nullptr;
  if (modifiers == Qt::NoModifier) {
    switch (key->key()) {
      case Qt::Key_PageUp: button = browser->buttonDictionaryBrowserPreviousPage; break;
      case Qt::Key_PageDown: button = browser->buttonDictionaryBrowserNextPage; break;
      case Qt::Key_Up: button = browser->buttonDictionaryBrowserPreviousLine; break;
      case Qt::Key_Down: button = browser->buttonDictionaryBrowserNextLine; break;
      default: break;
    }
  } else if (modifiers == Qt::ControlModifier) {
    if (key->key() == Qt::Key_Home) button = browser->buttonDictionaryBrowserFirstPage;
    if (key->key() == Qt::Key_End) button = browser->buttonDictionaryBrowserLastPage;
  }
  if (button == nullptr) return false;
  // click() does nothing on a disabled button, yet the key still counts as handled, so at the
  // first or last page it does not fall through to the entry.
  button->click();
  return true;
}

// Gives the text a drag from `source` would drop, or an empty string when it has none to offer.
// The item must be both current and selected. A null source, as for a drag from another
// application, fails every cast and ends at the empty result.
QString DroppableItemText(const QObject* source) {
  // A drag starts from an item view's viewport.
  const QObject* view = source;
  // The viewport's parent is the view itself. A source that already is an item view is used as it
  // stands.
  if (source != nullptr && qobject_cast<const QAbstractItemView*>(source) == nullptr)
    view = source->parent();
  if (const auto* list = qobject_cast<const QListWidget*>(view)) {
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString();
  }
  if (const auto* tree = qobject_cast<const QTreeWidget*>(view)) {
    const QTreeWidgetItem* node = tree->currentItem();
    // Nodes with children are headings, so a leaf alone yields a word.
    return node != nullptr && node->isSelected() && node->childCount() == 0 ? node->text(0)
                                                                             : QString();
  }
  if (const auto* other = qobject_cast<const QListView*>(view)) {
    const QModelIndex index = other->currentIndex();
    return index.isValid() && other->selectionModel() != nullptr &&
                   other->selectionModel()->isSelected(index)
               ? index.data().toString()
               : QString();
  }
  return {};
}

// Replaces the whole text of the entry rather than inserting at the cursor, and takes the focus so
// that typing can go on there. Nothing changes when the source has no text to give.
bool DropOnWordEntry(QComboBox* entry, const QObject* source) {
  const QString text = DroppableItemText(source);
  if (text.isEmpty()) return false;
  entry->setEditText(text);
  entry->setFocus();
  return true;
}

namespace {

// Stands between the word entry and the drags it is offered.
class EntryDropFilter : public QObject {
 public:
  // The entry is also the parent, so the filter is deleted together with the box it points to.
  explicit EntryDropFilter(QComboBox* entry) : QObject(entry), entry_(entry) {}

 protected:
  // Returns true for the drag events it handles, which keeps them from the line edit; that would
  // otherwise insert dropped text at the cursor instead of replacing the word.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // The enter and move events both derive from QDropEvent, so this one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppableItemText(drag->source()).isEmpty()) {
          drag->ignore();
        } else {
          // Copy, not move: after a move the source view would remove the dragged item from its
          // list.
          drag->setDropAction(Qt::CopyAction);
          drag->accept();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (DropOnWordEntry(entry_, drop->source())) {
          drop->setDropAction(Qt::CopyAction);
          drop->accept();
        } else {
          drop->ignore();
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QComboBox* entry_;
};

}  // namespace

// Needs an editable entry, since lineEdit() is null otherwise. Sources that are not item views are
// skipped without notice.
void EnableWordEntryDrops(QComboBox* entry, std::initializer_list<QWidget*> sources) {
  entry->setAcceptDrops(true);
  entry->lineEdit()->setAcceptDrops(true);
  auto* filter = new EntryDropFilter(entry);
  entry->installEventFilter(filter);
  // The line edit covers most of the box and gets the drag events first, so the filter has to sit
  // on both widgets.
  entry->lineEdit()->installEventFilter(filter);
  for (QWidget* source : sources) {
    if (auto* view = qobject_cast<QAbstractItemView*>(source)) {
      // DragOnly lets words leave the view but keeps it from accepting drops itself.
      view->setDragEnabled(true);
      view->setDragDropMode(QAbstractItemView::DragOnly);
      view->setDefaultDropAction(Qt::CopyAction);
    }
  }
}

// Passes a printable key on as a command key. Shift is allowed, so capitals go through; Ctrl and
// Alt combinations, keys without text such as the arrows, and control characters such as Return
// are refused with false.
bool ForwardCommandKey(QWidget* window, QKeyEvent* event) {
  const QString text = event->text();
  if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0 || text.isEmpty() ||
      !text.at(0).isPrint()) {
    return false;
  }
  TFormImages::Instance().SendCommandKey(window, text);
  return true;
}

// Writes the window's place once it has come to rest. Each move or resize restarts the single-shot
// timer, so a drag with a hundred move events ends in one write 400 ms after the last one.
TWindowPlaceKeeper::TWindowPlaceKeeper(QWidget* window, Writer write, TRect& kept)
    : QObject(window), window_(window), write_(write), kept_(kept), timer_(new QTimer(this)) {
  // Long enough for a drag of the title bar to end.
  constexpr int kSettleMs = 400;
  timer_->setObjectName("placeTimer");
  timer_->setSingleShot(true);
  timer_->setInterval(kSettleMs);
  connect(timer_, &QTimer::timeout, this, &TWindowPlaceKeeper::Save);
  window->installEventFilter(this);
}

// Takes the present geometry as already saved. Called after the window is placed, it keeps that
// placement from being written back as if the user had moved it.
void TWindowPlaceKeeper::Remember() { saved_ = window_->geometry(); }

void TWindowPlaceKeeper::Save() {
  // A save on closing may come while the timer is still running; stopping it avoids a second call.
  timer_->stop();
  const QRect place = window_->geometry();
  // While Paused, saved_ keeps its old value, so a place changed in the meantime is still noticed
  // by the first Save after the pause.
  if (Paused || place == saved_ || !place.isValid()) return;
  saved_ = place;
  // QRect::right() is left + width - 1, so the edges are computed instead. Left 100 and width 300
  // give Right 400, and PlaceToolWindow gets the 300 back by subtracting.
  const TRect rect{place.left(), place.top(), place.left() + place.width(),
                   place.top() + place.height()};
  write_(rect.Left, rect.Top, rect.Right, rect.Bottom);
  kept_ = rect;
}

bool TWindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    // Moves made before the window is shown are placements by the program and start no timer.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        window_->isVisible())
      timer_->start();
    // A dialog that is accepted or rejected hides without a close event.
    if (event->type() == QEvent::Close || event->type() == QEvent::Hide) Save();
  }
  // The filter just listens: the window must still receive its own events. When a close is
  // followed by a hide, the second Save finds the place unchanged and writes nothing.
  return false;
}

// Rebuilds the menu from the history, so it is to be called again whenever the history has
// changed. clear() also deletes the old actions, which belong to the menu, and their connections
// with them.
void FillHistoryMenu(QMenu* menu, const THistory& history, bool back,
                     const std::function<void(int32_t)>& choose) {
  menu->clear();
  for (const THistoryMenuItem& item : history.MenuItems(back)) {
    QAction* action = menu->addAction(FromCp1252(item.Caption));
    action->setData(item.Index);
    const int32_t index = item.Index;
    // `choose` and `index` are captured by copy because the action is triggered long after this
    // function and its arguments are gone.
    QObject::connect(action, &QAction::triggered, menu, [choose, index] { choose(index); });
  }
}

// Accepts a null entry, since a window's event filter can run before the window has stored its
// entry.
bool IsToolEntryKeyTarget(const QObject* watched, const QComboBox* entry) {
  return entry != nullptr && (watched == entry || watched == entry->lineEdit());
}

// Tells whether a key about to be offered to the focused widget belongs to one of the window's
// commands. Qt sends ShortcutOverride before it looks for shortcuts, which is the moment to decide
// between the word box and the window.
bool IsWindowCommandKey(const QWidget* window, const QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) return false;
  // Select All stays the word box's own, though the accents bar's command
  // shares its key: a word typed next replaces the whole text.
  if (key->matches(QKeySequence::SelectAll)) return false;
  const QKeySequence pressed(key->keyCombination());
  // Disabled actions do not claim the key, so the word box can still use it then.
  for (const QAction* action : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
    if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
      return true;
  }
  return false;
}

bool InToolEntry(const QWidget* focus, const QComboBox* entry) {
  return focus != nullptr && (focus == entry || focus == entry->lineEdit());
}

// Counts the ancestors: a top-level item is level 0, its child 1 and a grandchild 2. The item must
// not be null.
int TreeLevel(const QTreeWidgetItem* item) {
  int level = 0;
  for (const QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent()) ++level;
  return level;
}

// The caption doubles as the text to insert, so it must stay the bare letter, the same in both
// languages. The names must begin with "actionInsert", the prefix by which
// ConnectCommonToolCommands finds them.
const TToolCommand kSpanishAccentCommands[14] = {
    {"actionInsertMinA", "\xE1", "\xE1", "Ctrl+Alt+A", true},
    {"actionInsertMinE", "\xE9", "\xE9", "Ctrl+Alt+E", true},
    {"actionInsertMinI", "\xED", "\xED", "Ctrl+Alt+I", true},
    {"actionInsertMinO", "\xF3", "\xF3", "Ctrl+Alt+O", true},
    {"actionInsertMinU", "\xFA", "\xFA", "Ctrl+Alt+U", true},
    {"actionInsertMinU2", "\xFC", "\xFC", "Ctrl+Alt+Y", true},
    {"actionInsertMinN", "\xF1", "\xF1", "Ctrl+Alt+N", true},
    {"actionInsertA", "\xC1", "\xC1", "Ctrl+Shift+Alt+A", true},
    {"actionInsertE", "\xC9", "\xC9", "Ctrl+Shift+Alt+E", true},
    {"actionInsertI", "\xCD", "\xCD", "Ctrl+Shift+Alt+I", true},
    {"actionInsertO", "\xD3", "\xD3", "Ctrl+Shift+Alt+O", true},
    {"actionInsertU", "\xDA", "\xDA", "Ctrl+Shift+Alt+U", true},
    {"actionInsertU2", "\xDC", "\xDC", "Ctrl+Shift+Alt+Y", true},
    {"actionInsertN", "\xD1", "\xD1", "Ctrl+Shift+Alt+N", true},
};

// `keys` is the object whose event filter sees the keys of both the box and its line edit. The
// tool bar owns the new entry.
QComboBox* NewToolWordEntry(QToolBar* bar, QObject* keys) {
  auto* entry = new QComboBox(bar);
  entry->setObjectName("WordEntry");
  entry->setEditable(true);
  // Return must not add the typed text to the list; RememberFoundWord does that for words that
  // were found.
  entry->setInsertPolicy(QComboBox::NoInsert);
  entry->lineEdit()->setMaxLength(static_cast<int>(kHistoryWordLength));
  entry->setMinimumWidth(200);
  bar->addWidget(entry);
  // Only now: placing the box sends it events, and the window's filter
  // looks at its entry, which the window has not stored yet.
  entry->installEventFilter(keys);
  entry->lineEdit()->installEventFilter(keys);
  return entry;
}

void ShowIdleProgress(QProgressBar* bar) {
  // An empty bar at rest. A range of 0 to 0 would make Qt show the moving busy indicator instead.
  bar->setRange(0, 1);
  bar->setValue(0);
}

void RememberFoundWord(QComboBox* entry, const QString& word) {
  // Into an empty list Qt makes the new item the current one and writes it
  // into the entry: the word just searched would come back, start the
  // browser again and have the next typing appended to it.
  const QString shown = entry->currentText();
  const QSignalBlocker quiet(entry);
  entry->insertItem(0, word);
  // Written back only when it differs, because setting the text moves the cursor to the end and
  // drops the selection.
  if (entry->currentText() != shown) entry->setEditText(shown);
}

// Call it after AddToolCommands, as actions created later are not connected. `entry` and `dialogs`
// are used by the handlers whenever a command runs, so both must live as long as the window's
// commands do.
void ConnectCommonToolCommands(QWidget* window, QComboBox* entry, TToolDialogs& dialogs) {
  const auto on = [window](const char* name, auto handler) {
    if (auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
      QObject::connect(action, &QAction::triggered, window, handler);
  };
  QLineEdit* edit = entry->lineEdit();
  on("actionCut", [window, entry, edit] {
    // The window's own focus widget is asked for, so the entry still counts while a menu is open.
    // Cut does nothing without a selection, which leaves the clipboard as it was.
    if (!InToolEntry(window->focusWidget(), entry) || !edit->hasSelectedText()) return;
    QApplication::clipboard()->setText(edit->selectedText());
    edit->del();
  });
  on("actionPaste", [window, entry, edit] {
    if (InToolEntry(window->focusWidget(), entry)) edit->insert(QApplication::clipboard()->text());
  });
  on("actionOrvaneHomePage", [window, &dialogs] { dialogs.OpenMakerPage(window, false); });
  on("actionWhatsNew", [window, &dialogs] { dialogs.OpenMakerPage(window, false); });
  on("actionOrvaneProducts", [window, &dialogs] { dialogs.OpenMakerPage(window, true); });
  on("actionTutorial", [window, &dialogs] { dialogs.Tutorial(window); });
  on("actionAbout", [window, &dialogs] { dialogs.About(window); });
  for (QAction* action : window->actions()) {
    if (action->objectName().startsWith("actionInsert"))
      QObject::connect(action, &QAction::triggered, window,
                       [edit, action] { edit->insert(action->text()); });
  }
}

// Places the window by the start mode in GeneralOptions.Windows: 0 restores the saved place, 1
// minimizes, 2 maximizes, 3 opens it normal and centred; another value leaves it alone.
void PlaceToolWindow(QWidget* window, const TRect& saved, int minimumWidth, int minimumHeight) {
  const QStringList arguments = QCoreApplication::arguments();
  // The switch counts only as the first argument, in upper or lower case. It changes the global
  // option, so windows placed later start minimized too.
  if (arguments.size() > 1 && arguments.at(1).toUpper() == "/MINIMIZED") GeneralOptions.Windows = 1;
  const auto centre = [&] {
    window->resize(minimumWidth, minimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect desktop = screen->geometry();
      // On a screen 1920 wide, a window 800 wide goes to 960 - 400 = 560.
      window->move(desktop.width() / 2 - window->width() / 2,
                   desktop.height() / 2 - window->height() / 2);
    }
  };
  switch (GeneralOptions.Windows) {
    case 0:
      // An all-zero record means nothing was saved. A window at the left edge still has a Right
      // above 0 and is restored.
      if (saved.Left != 0 || saved.Right != 0) {
        window->setGeometry(saved.Left, saved.Top, saved.Right - saved.Left,
                            saved.Bottom - saved.Top);
      } else {
        centre();
      }
      break;
    case 1:
      window->setWindowState(Qt::WindowMinimized);
      centre();
      break;
    case 2:
      window->setWindowState(Qt::WindowMaximized);
      centre();
      break;
    case 3:
      window->setWindowState(Qt::WindowNoState);
      centre();
      break;
    default:
      break;
  }
}

// Appends to the list and to both text lists in the same order, so that entry i of each belongs to
// the same action. SetToolHints pairs them by that index, so nothing else may be added to one of
// them alone.
void AddToolCommands(QWidget* owner, TBiligualActionList* list,
                     std::span<const TToolCommand> rows, QStringList& english,
                     QStringList& spanish) {
  for (const TToolCommand& command : rows) {
    auto* action = new QAction(owner);
    action->setObjectName(command.Name);
    if (command.Shortcut[0] != '\0') action->setShortcut(QKeySequence(command.Shortcut));
    action->setEnabled(command.Enabled);
    // Adding the action to the widget makes its shortcut work even if no menu shows it, and lets
    // IsWindowCommandKey and ConnectCommonToolCommands deal with it.
    owner->addAction(action);
    list->AddAction(action);
    english << FromCp1252(command.English);
    spanish << FromCp1252(command.Spanish);
  }
}

QMenuBar* NewToolMenuBar(QWidget* owner, std::span<const TToolMenu> menus) {
  auto* bar = new QMenuBar(owner);
  bar->setObjectName("EnglishMenuToolbar");
  for (const TToolMenu& row : menus) {
    QMenu* menu = bar->addMenu(QString());
    // The title stays empty until RelabelToolMenus turns this two-language caption into the
    // current one, so that has to run before the bar is shown and after each change of language.
    menu->setProperty("bilingual", QByteArray(row.Caption));
    for (const char* name : row.Actions) {
      // Wrapped in a string_view to compare the characters; two char pointers would be compared by
      // address.
      if (std::string_view(name) == "-") {
        menu->addSeparator();
        continue;
      }
      if (auto* action = owner->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
        menu->addAction(action);
    }
  }
  return bar;
}

// Replaces the captions gathered by AddToolCommands with longer hints where a row has one. A row
// with a null English text leaves both languages as they were, and the shortest of the three lists
// sets the limit.
void SetToolHints(const TBiligualActionList* list, std::span<const TToolHint> rows,
                  QStringList& english, QStringList& spanish) {
  const QList<QAction*>& actions = list->Actions();
  for (qsizetype i = 0; i < actions.size() && i < english.size() && i < spanish.size(); ++i) {
    for (const TToolHint& row : rows) {
      if (actions[i]->objectName() != row.Name || row.English == nullptr) continue;
      english[i] = FromCp1252(row.English);
      spanish[i] = FromCp1252(row.Spanish);
    }
  }
}

// Unlike the command lookups, this searches the whole widget tree, so rows may name buttons and
// boxes as well as actions. A context of 120 becomes 121 in the English interface if the row asks
// for it; 0 means no help topic.
void SetToolHelpContexts(QWidget* owner, std::span<const TToolHint> rows, bool englishInterface) {
  for (const TToolHint& row : rows) {
    QObject* target = row.HelpContext == 0 ? nullptr : owner->findChild<QObject*>(row.Name);
    if (target == nullptr) continue;
    target->setProperty("helpContext",
                        row.HelpContext + (englishInterface && row.EnglishAddsOne ? 1 : 0));
  }
}

// The two buttons are handed back through the reference arguments and belong to the panel. The
// panel starts hidden, and the caller shows it when there is a word to replace.
QFrame* NewConnectionPanel(QWidget* owner, bool vertical, QPushButton*& replace,
                           QPushButton*& cancel) {
  auto* panel = new QFrame(owner);
  panel->setObjectName("panelWordConnection");
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(panel))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(panel));
  layout->setContentsMargins(0, 0, 0, 0);
  replace = new QPushButton(panel);
  replace->setObjectName("buttonReplaceInWord");
  cancel = new QPushButton(panel);
  cancel->setObjectName("buttonCancel");
  for (QPushButton* button : {replace, cancel}) {
    // Without NoFocus a click would take the focus from the word entry; without the next line
    // Return in a dialog could press one of the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    layout->addWidget(button);
  }
  CaptionConnectionButtons(replace, cancel);
  panel->hide();
  return panel;
}

void CaptionConnectionButtons(QPushButton* replace, QPushButton* cancel) {
  replace->setText(InterfaceQText("Replace//Reemplazar"));
  cancel->setText(InterfaceQText("&Cancel//&Cancelar"));
}

// Hangs a menu under an existing action. `opening` runs each time just before the menu shows,
// which is the time to bring its items up to date.
QMenu* MakeToolSubmenu(QWidget* owner, const char* action,
                       std::initializer_list<const char*> actions,
                       const std::function<void()>& opening) {
  auto* parent = owner->findChild<QAction*>(action, Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(owner);
  // "actionHistory", for example, would give "menuHistory".
  menu->setObjectName(QString(action).replace("action", "menu"));
  for (const char* name : actions) {
    if (auto* item = owner->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
      menu->addAction(item);
  }
  QObject::connect(menu, &QMenu::aboutToShow, owner, opening);
  // setMenu() does not take ownership, so the menu belongs to `owner`. It is returned even if the
  // parent action was not found.
  if (parent != nullptr) parent->setMenu(menu);
  return menu;
}

void RelabelToolMenus(QWidget* owner) {
  for (QMenu* menu : owner->findChildren<QMenu*>()) {
    const QByteArray caption = menu->property("bilingual").toByteArray();
    // Menus without the property, such as those of MakeToolSubmenu, keep their titles.
    if (!caption.isEmpty()) menu->setTitle(InterfaceQText(caption.toStdString()));
  }
}

// Finds a typed command in `text` and runs it. Returns the length of the command when it was
// handled, or 0 when there is none or it belongs to another window. The window's `own` handler is
// asked first, then the shared table, then the switch.
int32_t ExecuteToolTypedCommand(QWidget* window, QComboBox* entry,
                                TDictionaryBrowserPanel* browser, const QString& text,
                                bool fromEntry, const std::function<void()>& search,
                                const std::function<bool(int32_t)>& own) {
  int32_t index = -1;
  int32_t position = 0;
  const std::string matched = FindTypedCommand(ToCp1252(text), index, position);
  if (matched.empty()) return 0;
  if (fromEntry) {
    // Signals are blocked so that taking the command out does not look like typing. It happens
    // before anything runs, so a search started by the command sees just the word that is left.
    const QSignalBlocker quiet(entry);
    QString rest = entry->currentText();
    // The position counts from 1: a command of 6 characters at position 5 is removed from index 4,
    // leaving the first 4. cp1252 has one byte per character, so the byte length fits the QString.
    rest.remove(position - 1, static_cast<qsizetype>(matched.size()));
    entry->setEditText(rest);
  }
  const auto has = [window](const char* name) {
    return window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) != nullptr;
  };
  const auto run = [window](const char* name, bool onlyWhenEnabled) {
    auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (action != nullptr && (!onlyWhenEnabled || action->isEnabled())) action->trigger();
  };
  const auto browse = [browser](QToolButton* button) {
    if (browser->isVisible()) button->click();
  };
  const auto view = [window, &run](const char* name) {
    auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    // Triggering a checked action would switch it off, so a view already shown is left alone.
    if (action != nullptr && !action->isChecked()) run(name, false);
  };
  // The commands every tool window runs the same way: index, action, and
  // whether it runs only while enabled.
  static constexpr std::pair<int32_t, std::pair<const char*, bool>> kShared[] = {
      {20, {"actionPrint", false}},          {22, {"actionHome", true}},
      {23, {"actionBack", true}},            {24, {"actionForward", true}},
      {26, {"actionAddToFavoriteWords", false}}, {27, {"actionPreviousWord", true}},
      {28, {"actionNextWord", true}},        {30, {"actionVerbConjugator", true}},
      {31, {"actionToolbarsSpanishAccents", false}}, {32, {"actionGeneralOptions", false}},
      {33, {"actionSearchOptions", false}},  {34, {"actionCut", false}},
      {35, {"actionCopy", false}},           {36, {"actionPaste", false}},
      {37, {"actionChangeInterfaceLanguage", false}},
      {38, {"actionChangeTranslationDirection", false}},
      {40, {"actionChangeMeaningsLanguage", false}}};
  // Asked before the table, so a window can replace a shared command with its own by returning
  // true.
  if (own(index)) return static_cast<int32_t>(matched.size());
  // A command of a window that has no such action is another window's.
  for (const auto& [shared, command] : kShared) {
    if (shared != index) continue;
    if (!has(command.first)) return 0;
    // A disabled action that is not run still counts as handled, unlike a missing one.
    run(command.first, command.second);
    return static_cast<int32_t>(matched.size());
  }
  switch (index) {
    case 0:
      if (!entry->currentText().trimmed().isEmpty()) search();
      break;
    case 1:
      entry->setEditText(QString());
      // With the entry emptied there is no word left to search for.
      if (auto* action = window->findChild<QAction*>("actionSearchWord")) action->setEnabled(false);
      entry->setFocus();
      break;
    case 2: browse(browser->buttonDictionaryBrowserNextLine); break;
    case 3: browse(browser->buttonDictionaryBrowserPreviousLine); break;
    case 4: browse(browser->buttonDictionaryBrowserNextPage); break;
    case 5: browse(browser->buttonDictionaryBrowserPreviousPage); break;
    case 6: entry->setFocus(); break;
    case 16:
    case 17: {
      const char* name = index == 16 ? "actionNormalView" : "actionTreeView";
      if (!has(name)) return 0;
      view(name);
      break;
    }
    case 21: break;  // help: nothing, but handled
    case 44: window->close(); break;
    case 45: window->setWindowState(Qt::WindowMinimized); break;
    case 46: window->setWindowState(Qt::WindowMaximized); break;
    case 47: window->setWindowState(Qt::WindowNoState); break;
    default: return 0;  // another window's command
  }
  return static_cast<int32_t>(matched.size());
}

void ReloadToolOptions() {
  // Reading the options overwrites the translation direction with the stored one. It is set aside
  // here and put back last, so a reload does not turn round the direction in use.
  const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
  ReadGeneralOptionsAndLocations(GeneralOptions, FileLocations, GetDatabasesPathKey(kThisProduct));
  ReadToolOptions(CommonToolOptions, DictionaryOptions, ThesaurusOptions, ToolWindowPositions,
                  ExpressionBuilderOptions, ConjugateOptions);
  ReadTextToSpeechOptions(TextToSpeechOptions);
  ReadSearchOptions(SearchOptions);
  ArchivosDiccionario.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
  GeneralOptions.EnglishToSpanish = englishToSpanish;
}

// ReadToolOptions fills all the records in one go. The others go into locals that are dropped, so
// the window positions are refreshed without disturbing the options in use.
void RereadToolWindowPositions() {
  TCommonToolOptions common;
  TDictionaryOptions dictionary;
  TThesaurusOptions thesaurus;
  TExpressionBuilderOptions builder;
  TConjugateOptions conjugate;
  ReadToolOptions(common, dictionary, thesaurus, ToolWindowPositions, builder, conjugate);
}

}  // namespace parlino
