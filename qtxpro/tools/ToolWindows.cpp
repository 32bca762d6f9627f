/*
 * Keeps a guarded pointer to the present window of each reference tool and serves requests from
 * other windows through it. A Show function brings the registered window forward and lets it
 * search for the caller, or creates a new one that is deleted on close. TToolWindowLife puts that
 * deletion off while work is running: Closing takes it over from Qt, and the last Busy to end
 * carries it out.
 */
#include "qtxpro/tools/ToolWindows.h"

#include <QPointer>
#include <QWidget>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormThesaurus.h"

namespace parlino {
namespace {

QPointer<TFormDictionary> dictionaryWindow;
QPointer<TFormConjugate> conjugatorWindow;
QPointer<TFormThesaurus> thesaurusWindow;
QPointer<TFormExpressionBuilder> expressionBuilderWindow;

void BringForward(QWidget* window) {
  // Raising and activating do not restore a minimised window, so this comes first.
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

template <class Window>
Window* CreateOwned(QWidget* caller) {
  auto* window = new Window(caller);
  // Closing then frees the window, and its QPointer turns null, so the next request creates a new
  // one.
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Modeless: a window owned by a modal one is not blocked by its loop.
  window->setModal(false);
  window->show();
  return window;
}

}  // namespace

// Busy objects may nest: with two alive, the first to end brings the depth to 1 and does nothing,
// the second brings it to 0 and deletes. deleteLater leaves the deletion to the event loop, so the
// code still returning can finish with the window.
TToolWindowLife::Busy::~Busy() {
  if (--life_.depth_ == 0 && life_.deleteWhenIdle_) {
    life_.deleteWhenIdle_ = false;
    life_.window_->deleteLater();
  }
}

// Without the attribute Qt only hides the window on closing. When no work is running, or the
// attribute was not set, nothing changes here.
void TToolWindowLife::Closing() {
  if (depth_ > 0 && window_->testAttribute(Qt::WA_DeleteOnClose)) {
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    deleteWhenIdle_ = true;
  }
}

TFormDictionary* DictionaryWindow() { return dictionaryWindow; }
TFormConjugate* ConjugatorWindow() { return conjugatorWindow; }
TFormThesaurus* ThesaurusWindow() { return thesaurusWindow; }
TFormExpressionBuilder* ExpressionBuilderWindow() { return expressionBuilderWindow; }
void RegisterToolWindow(TFormDictionary* window) { dictionaryWindow = window; }
void RegisterToolWindow(TFormConjugate* window) { conjugatorWindow = window; }
void RegisterToolWindow(TFormThesaurus* window) { thesaurusWindow = window; }
void RegisterToolWindow(TFormExpressionBuilder* window) { expressionBuilderWindow = window; }

TFormDictionary* ShowDictionaryFor(QWidget* caller) {
  if (TFormDictionary* window = dictionaryWindow) {
    BringForward(window);
    window->SearchForCaller(caller);
    return window;
  }
  return CreateOwned<TFormDictionary>(caller);
}

TFormConjugate* ShowConjugatorFor(QWidget* caller) {
  if (TFormConjugate* window = conjugatorWindow) {
    BringForward(window);
    window->LookUpForCaller(caller);
    return window;
  }
  return CreateOwned<TFormConjugate>(caller);
}

TFormThesaurus* ShowThesaurusFor(QWidget* caller) {
  if (TFormThesaurus* window = thesaurusWindow) {
    BringForward(window);
    window->SearchForCaller(caller);
    return window;
  }
  return CreateOwned<TFormThesaurus>(caller);
}

TFormExpressionBuilder* ShowExpressionBuilderFor(QWidget* caller) {
  if (TFormExpressionBuilder* window = expressionBuilderWindow) {
    BringForward(window);
    window->SearchForCaller(caller);
    return window;
  }
  TFormExpressionBuilder* window = CreateOwned<TFormExpressionBuilder>(caller);
  // The option is global, so it is off just for this first search and set on again right after it.
  ExpressionBuilderOptions.ApplyRestrictions = false;
  window->SearchWordPhrases(window->Search().FSearchedWord);
  ExpressionBuilderOptions.ApplyRestrictions = true;
  return window;
}

}  // namespace parlino
