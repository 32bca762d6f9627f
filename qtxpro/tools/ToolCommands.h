// The commands of a tool window as a table: each row becomes an action of
// the window and of its bilingual action list, captioned in both languages.
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class QComboBox;
class QMenuBar;
class QString;
class QTreeWidgetItem;
class QWidget;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;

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

// What a tool window reads again when the configuration center has saved:
// [General Options] and the folders, every tool section and window
// rectangle, [Text-to-Speech Options], [Search Options] and the enabled
// technical dictionaries. The translation direction stays as it was: each
// window keeps its own.
void ReloadToolOptions();

}  // namespace parlino
