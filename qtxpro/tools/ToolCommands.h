// The commands of a tool window as a table: each row becomes an action of
// the window and of its bilingual action list, captioned in both languages.
#pragma once

#include <QStringList>
#include <initializer_list>
#include <span>

class QMenuBar;
class QWidget;

namespace parlino {

class TBiligualActionList;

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

// A menu of the menu bar: its bilingual caption and its actions by name.
struct TToolMenu {
  const char* Caption;
  std::initializer_list<const char*> Actions;
};
// The menu bar of `owner` (named "EnglishMenuToolbar") from its actions.
QMenuBar* NewToolMenuBar(QWidget* owner, std::span<const TToolMenu> menus);
// Captions every menu of `owner` in the interface language.
void RelabelToolMenus(QWidget* owner);

// What a tool window reads again when the configuration center has saved:
// [General Options] and the folders, every tool section and window
// rectangle, [Text-to-Speech Options], [Search Options] and the enabled
// technical dictionaries. The translation direction stays as it was: each
// window keeps its own.
void ReloadToolOptions();

}  // namespace parlino
