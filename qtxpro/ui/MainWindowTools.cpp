// The main window's commands that open the reference tools on the word of
// the active document.
#include <QTextCursor>
#include <QTextEdit>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {
namespace {

// The longest selection a tool takes as its word.
constexpr int kMaxToolWord = 50;

}  // namespace

void TfrPrincipal::acToolsOrvaneInterpretingDictionaryExecute() {
  QAction* action = Action("acToolsOrvaneInterpretingDictionary");
  if (action == nullptr || !action->isVisible() || !OpenDictionary) return;
  const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
  QString word;
  if (TSpellDoubleEditor* editor = ActiveEditor()) {
    QTextEdit* pane = editor->ActiveEdit != nullptr ? editor->ActiveEdit : editor->SourceEdit;
    QTextCursor cursor = pane->textCursor();
    if (!cursor.hasSelection()) {
      // As a double click at the caret would: the word there.
      cursor.select(QTextCursor::WordUnderCursor);
      pane->setTextCursor(cursor);
    }
    word = cursor.selectedText().trimmed();
    if (word.size() > kMaxToolWord) word.clear();
  }
  OpenDictionary(ToCp1252(word));
  GeneralOptions.EnglishToSpanish = englishToSpanish;
}

}  // namespace parlino
