/*
 * Keeps a set of actions labelled in the chosen interface language. The setters for texts and
 * language store their value and then relabel through ApplyLanguage; adding an action does not, so
 * its labels come with the next such call.
 */
#include "qtxpro/ui/BilingualActionList.h"

#include <QAction>

namespace parlino {

TBiligualActionList::TBiligualActionList(QObject* parent) : QObject(parent) { SetLanguage(TLanguage::lanEnglish); }

void TBiligualActionList::AddAction(QAction* action) { actions_.append(action); }

void TBiligualActionList::SetActionsCount(int) { NumActions = ActionsCount(); }

void TBiligualActionList::SetEnglishCaptions(const QStringList& lines) {
  englishCaptions_ = lines;
  ApplyLanguage();
}
void TBiligualActionList::SetSpanishCaptions(const QStringList& lines) {
  spanishCaptions_ = lines;
  ApplyLanguage();
}
void TBiligualActionList::SetEnglishHints(const QStringList& lines) {
  englishHints_ = lines;
  ApplyLanguage();
}
void TBiligualActionList::SetSpanishHints(const QStringList& lines) {
  spanishHints_ = lines;
  ApplyLanguage();
}

void TBiligualActionList::SetLanguage(TLanguage language) {
  language_ = language;
  ApplyLanguage();
}

void TBiligualActionList::ApplyLanguage() {
  const qsizetype n = actions_.size();
  // All four lists are checked, even those of the language not in use, so texts set one list at a
  // time take effect with the last one. Surplus lines are allowed: three actions accept lists of
  // three or more.
  for (const QStringList* l : {&englishHints_, &spanishHints_, &englishCaptions_, &spanishCaptions_}) {
    if (l->size() < n) return;
  }
  const bool english = language_ == TLanguage::lanEnglish;
  const QStringList& captions = english ? englishCaptions_ : spanishCaptions_;
  const QStringList& hints = english ? englishHints_ : spanishHints_;
  for (qsizetype i = 0; i < n; ++i) {
    actions_[i]->setText(captions[i]);
    // The hint is both the tooltip and the status-bar text.
    actions_[i]->setToolTip(hints[i]);
    actions_[i]->setStatusTip(hints[i]);
  }
}

}  // namespace parlino
