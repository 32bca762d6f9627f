// The commands of a tool window as a table: each row becomes an action of
// the window and of its bilingual action list, captioned in both languages.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class QComboBox;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QString;
class QTreeWidgetItem;
class QWidget;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;
class THistory;
class TToolDialogs;

// Name, English and Spanish caption (cp1252), shortcut, and whether the
// window drives it yet (the rest stay disabled).
struct TToolCommand {
  const char* Name;
  const char* English;
  const char* Spanish;
  const char* Shortcut;
  bool Enabled;
};

// Adds one action per row to `owner` and `list`, and the captions to
// `english` and `spanish`, which the caller hands to the list when every
// action is in.
void AddToolCommands(QWidget* owner, TBiligualActionList* list,
                     std::span<const TToolCommand> rows, QStringList& english,
                     QStringList& spanish);

// The word entry of a tool window on its search bar: an editable box of
// at most 50 characters whose drop-down list keeps the words found (the
// window inserts them), its line's keys going through `keys` first.
QComboBox* NewToolWordEntry(QToolBar* bar, QObject* keys);

// Connects the commands every tool window runs alike: Cut and Paste, which
// work in the word entry only, the Spanish accents, which go into it, the
// maker's pages and About.
void ConnectCommonToolCommands(QWidget* window, QComboBox* entry, TToolDialogs& dialogs);

// The fourteen Spanish accent commands of a tool window's accents bar:
// lower case on Ctrl+Alt+letter (Ctrl+Alt+Y for ü), capitals with Shift.
// Each inserts its caption into the word entry.
extern const TToolCommand kSpanishAccentCommands[14];

// Places a tool window as the "Windows" general option says: 0 at its
// saved rectangle (centred at its minimum size when none was saved), 1
// minimised, 2 maximised, 3 normal, the last three centred at the minimum
// size. "/MINIMIZED" as the program's first argument counts as 1.
struct TRect;
void PlaceToolWindow(QWidget* window, const TRect& saved, int minimumWidth, int minimumHeight);

// A menu of the menu bar: its bilingual caption and its actions by name.
struct TToolMenu {
  const char* Caption;
  std::initializer_list<const char*> Actions;
};
// The menu bar of `owner` (named "EnglishMenuToolbar") from its actions.
QMenuBar* NewToolMenuBar(QWidget* owner, std::span<const TToolMenu> menus);
// Captions every menu of `owner` in the interface language.
void RelabelToolMenus(QWidget* owner);

// A typed "execute <command>" (FindTypedCommand) in `text` of a tool
// window: when `fromEntry`, the command is cut out of the word entry. The
// window's own commands run through `own` (true when it handled the index);
// the others that every tool window has run here, `search` for "search".
// The length of the text matched when a command ran, else 0.
int32_t ExecuteToolTypedCommand(QWidget* window, QComboBox* entry,
                                TDictionaryBrowserPanel* browser, const QString& text,
                                bool fromEntry, const std::function<void()>& search,
                                const std::function<bool(int32_t)>& own);

// Whether a key's text may go into a tool window's word entry: letters
// (Spanish ones too), blank, apostrophe, hyphen, full stop, the slashes
// and control keys; the wildcards "*" and "?" only where `wildcards`.
bool AcceptedInToolEntry(const QString& text, bool wildcards);

// A key pressed in a tool window's word entry that pages or moves the
// dictionary browser while its panel shows: Page Up/Down and Up/Down
// without modifiers, Ctrl+Home/End. True when the browser took it.
bool BrowseWithEntryKey(TDictionaryBrowserPanel* browser, const QKeyEvent* key);

// Dragging onto a tool window's word entry: `source` (the drag's source
// widget, or its viewport) may be dropped when it is a list with a
// selected item or a tree whose selected node has no children; the text
// the drop brings, empty when the source is refused.
QString DroppableItemText(const QObject* source);
// Drops `source`'s item on `entry`: the entry takes its text (through its
// usual change handling) and the focus. False when the source is refused.
bool DropOnWordEntry(QComboBox* entry, const QObject* source);
// Lets the lists and trees of a tool window drag their items (they only
// start drags; nothing is dropped on them) and makes `entry` take such
// drops and no others.
void EnableWordEntryDrops(QComboBox* entry, std::initializer_list<QWidget*> sources);

// Refills the drop-down menu of a window's Back (or Forward) button from
// its history; choosing an item calls `choose` with its record index.
void FillHistoryMenu(QMenu* menu, const THistory& history, bool back,
                     const std::function<void(int32_t)>& choose);

// Whether `focus` (a window's focus widget) is the word entry: the entry
// box forwards its focus to its line.
bool InToolEntry(const QWidget* focus, const QComboBox* entry);

// The depth of a tree node: 0 for a top-level node.
int TreeLevel(const QTreeWidgetItem* item);

// Sets a command's running flag for its duration, cleared on every way
// out: a command that lets events run meanwhile is not entered twice.
class TRunningCommand {
 public:
  explicit TRunningCommand(bool& flag) : flag_(flag) { flag_ = true; }
  ~TRunningCommand() { flag_ = false; }
  TRunningCommand(const TRunningCommand&) = delete;
  TRunningCommand& operator=(const TRunningCommand&) = delete;

 private:
  bool& flag_;
};

// Keeps a tool window's rectangle in the options file: written once a move
// or resize has been still for a moment, and when the window closes or
// hides, not at every event; nothing is written while the rectangle stays
// the same.
// A character typed into a tool window outside its entry goes to the tools'
// command box (FormImages.h) for the typed commands; true when it went.
bool ForwardCommandKey(QWidget* window, QKeyEvent* event);

class TWindowPlaceKeeper : public QObject {
 public:
  using Writer = void (*)(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // `kept` is the rectangle the program holds in memory for the window.
  TWindowPlaceKeeper(QWidget* window, Writer write, TRect& kept);
  // The window's present place counts as written (after placing it).
  void Remember();
  // Writes the present place now when it changed.
  void Save();
  // While set, the window's moves are not its place (a connected window
  // stands where its caller put it).
  bool Paused = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Writer write_;
  TRect& kept_;
  QTimer* timer_;
  QRect saved_;
};

// What a tool window reads again when the configuration center has saved:
// [General Options] and the folders, every tool section and window
// rectangle, [Text-to-Speech Options], [Search Options] and the enabled
// technical dictionaries. The translation direction stays as it was: each
// window keeps its own.
void ReloadToolOptions();

}  // namespace parlino
