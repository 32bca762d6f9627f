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
class QFrame;
class QProgressBar;
class QPushButton;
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

// The hint of a command or control of a tool window (cp1252, empty: the
// caption stands as the hint) and its help-context number: `HelpContext`,
// plus 1 under an English interface when `EnglishAddsOne`. There is no help
// file on this platform; the numbers are kept on the objects ("helpContext")
// for the day one comes.
struct TToolHint {
  const char* Name;
  const char* English;
  const char* Spanish;
  int HelpContext;
  bool EnglishAddsOne;
};
// The hints of the actions of `list` (in its order) that `rows` name, in
// place of their captions in `english` and `spanish`.
void SetToolHints(const TBiligualActionList* list, std::span<const TToolHint> rows,
                  QStringList& english, QStringList& spanish);
// Gives every object of `owner` that `rows` name (actions and controls)
// its help context for the interface language.
void SetToolHelpContexts(QWidget* owner, std::span<const TToolHint> rows, bool englishInterface);

// The word entry of a tool window on its search bar: an editable box of
// at most 50 characters whose drop-down list keeps the words found (the
// window inserts them), its keys going through `keys` first.
QComboBox* NewToolWordEntry(QToolBar* bar, QObject* keys);
// An empty, still progress bar between scans (a bar whose minimum and
// maximum are equal is Qt's busy indicator, which moves for ever).
void ShowIdleProgress(QProgressBar* bar);

// Puts `word` at the top of the entry's drop-down list and leaves the
// entry's text as it is.
void RememberFoundWord(QComboBox* entry, const QString& word);

// Whether a key event seen by a tool window's filter was typed into the
// word entry. A typed key reaches the box, which hands it to its line
// without passing the line's filters; a key sent to the line itself
// passes them.
bool IsToolEntryKeyTarget(const QObject* watched, const QComboBox* entry);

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

// A menu of the menu bar: its bilingual caption and its actions by name
// ("-" a separator).
struct TToolMenu {
  const char* Caption;
  std::initializer_list<const char*> Actions;
};
// The menu bar of `owner` (named "EnglishMenuToolbar") from its actions.
QMenuBar* NewToolMenuBar(QWidget* owner, std::span<const TToolMenu> menus);
// The panel of a window connected to a document's word, hidden: Replace
// and Cancel, one above the other or side by side. The buttons take no
// focus, so that the list chosen keeps it.
QFrame* NewConnectionPanel(QWidget* owner, bool vertical, QPushButton*& replace,
                           QPushButton*& cancel);
// Their captions in the interface language.
void CaptionConnectionButtons(QPushButton* replace, QPushButton* cancel);

// Turns `action` of `owner` into a submenu of the actions named; `opening`
// runs each time the submenu opens (to check its items).
QMenu* MakeToolSubmenu(QWidget* owner, const char* action,
                       std::initializer_list<const char*> actions,
                       const std::function<void()>& opening);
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

// Whether a key offered to a tool window's word entry before the window's
// shortcuts is one of the window's enabled commands. The entry's line
// editing keys of this platform (Ctrl+E to the end of the line, Ctrl+U...)
// would otherwise take it; the window's filter returns true to let the
// command run.
bool IsWindowCommandKey(const QWidget* window, const QEvent* event);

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

// What a closing tool window reads again: the four tool-window rectangles
// another window may have written meanwhile; every other option in memory
// stays as the window's commands left it.
void RereadToolWindowPositions();

}  // namespace parlino
