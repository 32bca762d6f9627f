// The main window's commands that open the reference tools on the word of
// the active document, and put the word a tool hands back in its place.
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/base/StartUp.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The longest selection a tool takes as its word.
constexpr int kMaxToolWord = 50;

// The tools' help file while a tool is open; the program's own afterwards,
// and the direction the tool may have switched, put back on every way out.
class ToolScope {
 public:
  ToolScope() : helpFile_(ApplicationHelpFile), englishToSpanish_(GeneralOptions.EnglishToSpanish) {
    ApplicationHelpFile = HelpFolder() + "otools.hlp";
  }
  ~ToolScope() {
    ApplicationHelpFile = helpFile_;
    GeneralOptions.EnglishToSpanish = englishToSpanish_;
  }
  ToolScope(const ToolScope&) = delete;
  ToolScope& operator=(const ToolScope&) = delete;

 private:
  std::string helpFile_;
  bool englishToSpanish_;
};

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

void TfrPrincipal::OpenTool(const char* command, const TToolOpener& open, bool readBack) {
  QAction* action = Action(command);
  if (action == nullptr || !action->isVisible() || !open) return;
  ToolScope scope;
  TSpellDoubleEditor* editor = ActiveEditor();
  QPointer<QTextEdit> pane;
  TToolWordPane from = TToolWordPane::None;
  if (editor != nullptr) {
    pane = editor->ActiveEdit != nullptr ? editor->ActiveEdit : editor->SourceEdit;
    from = pane == editor->SourceEdit ? TToolWordPane::Source : TToolWordPane::Translation;
  }
  const std::string word = ToolWord();
  // The replacement goes to the selection the tool was opened on, whatever
  // has the focus when it closes.
  const QTextCursor selection = pane != nullptr ? pane->textCursor() : QTextCursor();
  const std::string replacement = open(word, word.empty() ? TToolWordPane::None : from);
  if (!readBack || replacement.empty() || pane == nullptr || pane->isReadOnly()) return;
  QTextCursor cursor = selection;
  cursor.insertText(FromCp1252(replacement));
  pane->setTextCursor(cursor);
}

void TfrPrincipal::acToolsOrvaneInterpretingDictionaryExecute() {
  OpenTool("acToolsOrvaneInterpretingDictionary", OpenDictionary, true);
}

void TfrPrincipal::acToolsOrvaneZelmarThesaurusExecute() {
  OpenTool("acToolsOrvaneZelmarThesaurus", OpenThesaurus, true);
}

void TfrPrincipal::acToolsOrvaneConjugateExecute() {
  OpenTool("acToolsOrvaneConjugate", OpenConjugator, true);
}

void TfrPrincipal::actionAddNewWordExecute() {
  OpenTool("actionAddNewWord", OpenAddNewWord, false);
}

void TfrPrincipal::acToolsOrvaneExpressionBuilderExecute() {
  OpenTool("acToolsOrvaneExpressionBuilder", OpenExpressionBuilder, false);
}

}  // namespace parlino
