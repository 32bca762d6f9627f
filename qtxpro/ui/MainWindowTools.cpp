// The main window's commands that open the reference tools on the word of
// the active document.
#include <QTextCursor>
#include <QTextEdit>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The longest selection a tool takes as its word.
constexpr int kMaxToolWord = 50;

}  // namespace

std::string TfrPrincipal::ToolWord() {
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
  return ToCp1252(word);
}

void TfrPrincipal::OpenTool(const char* command,
                            const std::function<void(const std::string&)>& open) {
  QAction* action = Action(command);
  if (action == nullptr || !action->isVisible() || !open) return;
  const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
  open(ToolWord());
  GeneralOptions.EnglishToSpanish = englishToSpanish;
}

void TfrPrincipal::acToolsOrvaneInterpretingDictionaryExecute() {
  OpenTool("acToolsOrvaneInterpretingDictionary", OpenDictionary);
}

void TfrPrincipal::acToolsOrvaneZelmarThesaurusExecute() {
  OpenTool("acToolsOrvaneZelmarThesaurus", OpenThesaurus);
}

void TfrPrincipal::acToolsOrvaneConjugateExecute() {
  OpenTool("acToolsOrvaneConjugate", OpenConjugator);
}

}  // namespace parlino
