// The commands of a window (menu entries and toolbar buttons) with their
// captions and hints in both interface languages: setting the list's
// Language relabels all of its actions at once. The class keeps the name it
// has always had, without the n of its unit's name.
#pragma once

#include <QObject>
#include <QStringList>

class QAction;

namespace parlino {

enum class TLanguage { lanEnglish, lanSpanish };

class TBiligualActionList : public QObject {
  Q_OBJECT

 public:
  explicit TBiligualActionList(QObject* parent = nullptr);

  // The list's actions, in list order: line i of each text list belongs to
  // action i. Not owned.
  void AddAction(QAction* action);
  const QList<QAction*>& Actions() const { return actions_; }

  int ActionsCount() const { return static_cast<int>(actions_.size()); }
  // Sets NumActions to the number of actions; the value written is ignored.
  void SetActionsCount(int);

  // Writing a list copies the lines and applies the language.
  const QStringList& EnglishCaptions() const { return englishCaptions_; }
  void SetEnglishCaptions(const QStringList& lines);
  const QStringList& SpanishCaptions() const { return spanishCaptions_; }
  void SetSpanishCaptions(const QStringList& lines);
  const QStringList& EnglishHints() const { return englishHints_; }
  void SetEnglishHints(const QStringList& lines);
  const QStringList& SpanishHints() const { return spanishHints_; }
  void SetSpanishHints(const QStringList& lines);

  // The number of lines of a list; writing one has no effect.
  int EnglishCaptionsCount() const { return static_cast<int>(englishCaptions_.size()); }
  void SetEnglishCaptionsCount(int) {}
  int SpanishCaptionsCount() const { return static_cast<int>(spanishCaptions_.size()); }
  void SetSpanishCaptionsCount(int) {}
  int EnglishHintsCount() const { return static_cast<int>(englishHints_.size()); }
  void SetEnglishHintsCount(int) {}
  int SpanishHintsCount() const { return static_cast<int>(spanishHints_.size()); }
  void SetSpanishHintsCount(int) {}

  TLanguage Language() const { return language_; }
  // Stores the language and relabels the actions.
  void SetLanguage(TLanguage language);

  int NumActions = 0;
  QString NumLineas;

 private:
  // Relabels every action, but only when each of the four lists has a line
  // for every action; otherwise nothing changes, not even in part.
  void ApplyLanguage();

  QList<QAction*> actions_;
  QStringList englishHints_;
  QStringList spanishHints_;
  QStringList englishCaptions_;
  QStringList spanishCaptions_;
  TLanguage language_ = TLanguage::lanEnglish;
};

}  // namespace parlino
