// The ambiguity check of a Spanish text: each word that "similars.dic" pairs
// with easily confused dictionary entries (a written accent, an initial h,
// an ñ typed as n, a capital) is selected and offered with its candidates;
// the user ignores it, replaces it, or stops. The main window runs it on F8
// and before a Spanish-to-English run.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextEdit;

namespace parlino {

// The name of a tense byte (1 to 17) in the language; "" outside.
std::string AmbiguityTenseName(uint8_t tense, bool english);
// A candidate as the list shows it: its headword, or for a verb form (any of
// its bytes 108 to 111 set) the verb conjugated in that tense and person;
// the headword when the person is outside the forms.
std::string CandidateForm(const TRegistroPalabra& candidate);

class TFormAmbiguityCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // Modal results.
  static constexpr int kChange = 1;
  static constexpr int kCancel = 2;
  static constexpr int kIgnore = 5;
  static constexpr int kIgnoreAll = 9;
  static constexpr int kChangeAll = 10;

  explicit TFormAmbiguityCheckDialog(QWidget* parent = nullptr);

  QString AmbiguousWord;
  QString ReplaceText;  // follows editReplaceWith
  const std::vector<TRegistroPalabra>* Entries = nullptr;  // not owned
  bool EnglishInterface = true;

  QLabel* labelAmbiguousWord;
  QLineEdit* editAmbiguousWord;
  QLabel* labelReplaceWith;
  QLineEdit* editReplaceWith;
  QLabel* labelSuggestions;
  QListWidget* listboxSuggestions;
  QPushButton* buttonIgnore;
  QPushButton* buttonIgnoreAll;
  QPushButton* buttonChange;
  QPushButton* buttonChangeAll;
  QPushButton* buttonCancel;
  QGroupBox* groupBoxInformacion;
  QLabel* labelTranslation;
  QStackedWidget* notebookInformacion;  // page 0 verb forms, page 1 other words
  QLabel* labelVerb;
  QLabel* labelTense;
  QLabel* labelPerson;
  QLabel* labelWord;
  QLabel* labelPartOfSpeech;

  void ApplyInterfaceLanguage();
  // Fills the list from Entries, selects the word's own entry and shows it.
  void FillSuggestions();
  void listboxSuggestionsClick();

 private:
  void Finish(int result, bool needsReplacement);
  QStringList captions_;  // bilingual texts of the captions, by object name
};

// What the check needs from its window: the dialog shown modally (its
// modal result), and the messages.
struct TAmbiguityCheckHooks {
  std::function<int(TFormAmbiguityCheckDialog&)> ShowDialog;
  std::function<void(const QString&)> ShowInformation;
  std::function<void(const QString&)> ShowError;
};

// Walks the words of `pane`. False when the check was stopped or could not
// run (an unopenable similars.dic is shown as one error, and no report);
// then the last word examined stays selected. Otherwise the selection is
// put back and, with `report`, the number of words checked is shown.
// `replaced` tells whether a word was changed.
bool RunAmbiguityCheck(TArchivosDiccionario& context, const std::string& databasesFolder,
                       bool englishInterface, bool caseSensitive, bool initialH, bool nOmission,
                       QTextEdit& pane, bool report, const TAmbiguityCheckHooks& hooks,
                       bool* replaced = nullptr);

}  // namespace parlino
