#include "qtxpro/tools/ToolCommands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "forms/UiText.h"

namespace parlino {

bool AcceptedInToolEntry(const QString& text, bool wildcards) {
  static const QString kLetters = QString::fromUtf8("ÁÉÍÑÓÚÜáéíñóúü");
  if (text.size() != 1) return true;
  const QChar c = text.front();
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (QStringLiteral(" '-./\\\b\r").contains(c)) return true;
  if (wildcards && (c == '*' || c == '?')) return true;
  if (kLetters.contains(c)) return true;
  return c.unicode() < 0x20;  // control keys the entry handles itself
}

int TreeLevel(const QTreeWidgetItem* item) {
  int level = 0;
  for (const QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent()) ++level;
  return level;
}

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

void PlaceToolWindow(QWidget* window, const TRect& saved, int minimumWidth, int minimumHeight) {
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1 && arguments.at(1).toUpper() == "/MINIMIZED") GeneralOptions.Windows = 1;
  const auto centre = [&] {
    window->resize(minimumWidth, minimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect desktop = screen->geometry();
      window->move(desktop.width() / 2 - window->width() / 2,
                   desktop.height() / 2 - window->height() / 2);
    }
  };
  switch (GeneralOptions.Windows) {
    case 0:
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

void AddToolCommands(QWidget* owner, TBiligualActionList* list,
                     std::span<const TToolCommand> rows, QStringList& english,
                     QStringList& spanish) {
  for (const TToolCommand& command : rows) {
    auto* action = new QAction(owner);
    action->setObjectName(command.Name);
    if (command.Shortcut[0] != '\0') action->setShortcut(QKeySequence(command.Shortcut));
    action->setEnabled(command.Enabled);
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
    menu->setProperty("bilingual", QByteArray(row.Caption));
    for (const char* name : row.Actions) {
      if (auto* action = owner->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
        menu->addAction(action);
    }
  }
  return bar;
}

void RelabelToolMenus(QWidget* owner) {
  for (QMenu* menu : owner->findChildren<QMenu*>()) {
    const QByteArray caption = menu->property("bilingual").toByteArray();
    if (!caption.isEmpty()) menu->setTitle(InterfaceQText(caption.toStdString()));
  }
}

int32_t ExecuteToolTypedCommand(QWidget* window, QComboBox* entry,
                                TDictionaryBrowserPanel* browser, const QString& text,
                                bool fromEntry, const std::function<void()>& search,
                                const std::function<bool(int32_t)>& own) {
  int32_t index = -1;
  int32_t position = 0;
  const std::string matched = FindTypedCommand(ToCp1252(text), index, position);
  if (matched.empty()) return 0;
  if (fromEntry) {
    const QSignalBlocker quiet(entry);
    QString rest = entry->currentText();
    rest.remove(position - 1, static_cast<qsizetype>(matched.size()));
    entry->setEditText(rest);
  }
  const auto run = [window](const char* name, bool onlyWhenEnabled) {
    auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (action != nullptr && (!onlyWhenEnabled || action->isEnabled())) action->trigger();
  };
  const auto browse = [browser](QToolButton* button) {
    if (browser->isVisible()) button->click();
  };
  const auto view = [window, &run](const char* name) {
    auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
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
  if (own(index)) return static_cast<int32_t>(matched.size());
  for (const auto& [shared, command] : kShared) {
    if (shared != index) continue;
    run(command.first, command.second);
    return static_cast<int32_t>(matched.size());
  }
  switch (index) {
    case 0:
      if (!entry->currentText().trimmed().isEmpty()) search();
      break;
    case 1:
      entry->setEditText(QString());
      if (auto* action = window->findChild<QAction*>("actionSearchWord")) action->setEnabled(false);
      entry->setFocus();
      break;
    case 2: browse(browser->buttonDictionaryBrowserNextLine); break;
    case 3: browse(browser->buttonDictionaryBrowserPreviousLine); break;
    case 4: browse(browser->buttonDictionaryBrowserNextPage); break;
    case 5: browse(browser->buttonDictionaryBrowserPreviousPage); break;
    case 6: entry->setFocus(); break;
    case 16: view("actionNormalView"); break;
    case 17: view("actionTreeView"); break;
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
  const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
  ReadGeneralOptionsAndLocations(GeneralOptions, FileLocations, GetDatabasesPathKey(kThisProduct));
  ReadToolOptions(CommonToolOptions, DictionaryOptions, ThesaurusOptions, ToolWindowPositions,
                  ExpressionBuilderOptions, ConjugateOptions);
  ReadTextToSpeechOptions(TextToSpeechOptions);
  ReadSearchOptions(SearchOptions);
  ArchivosDiccionario.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
  GeneralOptions.EnglishToSpanish = englishToSpanish;
}

}  // namespace parlino
