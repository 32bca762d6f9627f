// The dialog the tool windows show when a search finds nothing: why, and
// spelling suggestions in either language that the user can search. The
// caller fills Word, StoppedByUser and VerbMode, shows it modally and reads
// the result (5 ignore, 1010 search the selected suggestion, 2 closed),
// the suggestion and LanguageChanged; 1001 add the word now, 1002 later.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace parlino {

struct TNotFoundAnswer;

class TFormWordNotFound : public QDialog {
  Q_OBJECT

 public:
  // The spelling suggestions of a cp1252 word in English (`english`) or
  // Spanish, cp1252.
  using SuggestionSource =
      std::function<std::vector<std::string>(bool english, const std::string& word)>;

  explicit TFormWordNotFound(QWidget* parent = nullptr);

  QString Word;
  bool StoppedByUser = false;
  bool VerbMode = false;
  bool SuggestionsEnglish = true;
  bool LanguageChanged = false;
  int HelpContext = 0;

  // By default Hunspell's, through the spelling dictionaries of the
  // Spelling Path.
  void SetSuggestionSource(SuggestionSource source) { suggest_ = std::move(source); }
  // The suggestion chosen ("" none).
  QString SelectedSuggestion() const;

  QLabel* labelMessageDisplay;
  QWidget* panelSuggestions;
  QLabel* labelSuggestions;
  QListWidget* listboxSuggestions;
  QPushButton* buttonLanguage;
  QPushButton* buttonSearch;
  QPushButton* buttonAddWordNow;
  QPushButton* buttonAddWordLater;
  QPushButton* buttonIgnore;

  // What showing does: texts, message, suggestions in the search language
  // (else the other one), the panel only with suggestions.
  void Prepare();
  void FillSuggestions();

 public slots:
  void buttonLanguageClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  SuggestionSource suggest_;
  bool closing_ = false;
};

// Hunspell's suggestions through the spelling dictionaries "english.adm"
// and "spanish.adm" of the Spelling Path (or the system's), from the
// program's one speller of the language (SharedSpeller).
std::vector<std::string> SpellingSuggestions(bool english, const std::string& word);

// Shows the dialog modally for `word` and gives its answer.
TNotFoundAnswer RunWordNotFound(QWidget* owner, const QString& word, bool stoppedByUser = false);

}  // namespace parlino
