// The one window of each reference tool that the tool windows open for
// each other. Each window enters itself here when it is created; the entry
// clears itself when the window is destroyed. A request from another tool
// window brings an existing window forward (restored when minimised) and
// has it search the caller's word with its restrictions off for that call;
// otherwise it creates the window, modeless, owned by the caller (closing
// the caller closes it), on the caller's word. The main window's commands
// open their tools modally instead.
#pragma once

class QWidget;

namespace parlino {

// A tool window's searches and walks pump events, so the user can close
// the window meanwhile. A window deleted on close is then deleted only after
// the work that was running returns, never under it.
class TToolWindowLife {
 public:
  explicit TToolWindowLife(QWidget* window) : window_(window) {}
  class Busy {
   public:
    explicit Busy(TToolWindowLife& life) : life_(life) { ++life_.depth_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TToolWindowLife& life_;
  };
  bool IsBusy() const { return depth_ > 0; }
  // From the window's close event.
  void Closing();

 private:
  QWidget* window_;
  int depth_ = 0;
  bool deleteWhenIdle_ = false;
};

class TFormConjugate;
class TFormDictionary;
class TFormExpressionBuilder;
class TFormThesaurus;

// The present window of each tool, null when there is none.
TFormDictionary* DictionaryWindow();
TFormConjugate* ConjugatorWindow();
TFormThesaurus* ThesaurusWindow();
TFormExpressionBuilder* ExpressionBuilderWindow();
void RegisterToolWindow(TFormDictionary* window);
void RegisterToolWindow(TFormConjugate* window);
void RegisterToolWindow(TFormThesaurus* window);
void RegisterToolWindow(TFormExpressionBuilder* window);

// The tool asked for by `caller` (a tool window); the window shown.
TFormDictionary* ShowDictionaryFor(QWidget* caller);
TFormConjugate* ShowConjugatorFor(QWidget* caller);
TFormThesaurus* ShowThesaurusFor(QWidget* caller);
// A new builder searches its first word at once.
TFormExpressionBuilder* ShowExpressionBuilderFor(QWidget* caller);

}  // namespace parlino
