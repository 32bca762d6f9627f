#include "qtxpro/tools/ToolCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {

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
