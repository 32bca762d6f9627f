// The dialog in which the user edits the search restrictions of the
// reference tools: the parts of speech and their sub-kinds, gender and
// number, the levels of headwords and translations, single words or
// phrases, and a small wildcard constructor. It works on a copy of the
// program's SearchOptions; OK copies it back, Save writes it to the options
// file, Cancel drops it.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "common/SearchOptions.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace parlino {

// List index <-> stored sub-kind code of the verb and adjective lists,
// whose codes have gaps.
int32_t VerbCodeToIndex(int32_t code);
int32_t VerbIndexToCode(int32_t index);
int32_t AdjectiveCodeToIndex(int32_t code);
int32_t AdjectiveIndexToCode(int32_t index);
// The wildcard the three constructor texts make ("" for none).
QString ConstructWildcard(const QString& start, const QString& contain, const QString& finish);

class TFormSearchOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSearchOptions(QWidget* parent = nullptr);

  TSearchOptions Options;
  QString ConstructedWildcard;
  int HelpContext = 0;
  // Writes [Search Options] of the per-user options file; tests may
  // replace it.
  std::function<void(const TSearchOptions&)> SaveOptions;

  QTabWidget* pages;
  // In the order adjective, conjunction, adverb, interjection, pronoun,
  // preposition, noun, article, verb (their part-of-speech codes 0-3, 5-9).
  QToolButton* buttonAdj;
  QToolButton* buttonCnj;
  QToolButton* buttonAdv;
  QToolButton* buttonInt;
  QToolButton* buttonPro;
  QToolButton* buttonPre;
  QToolButton* buttonNou;
  QToolButton* buttonArt;
  QToolButton* buttonVrb;
  QPushButton* buttonAll;
  QComboBox* comboAdj;
  QComboBox* comboCnj;
  QComboBox* comboAdv;
  QComboBox* comboPro;
  QComboBox* comboNou;
  QComboBox* comboArt;
  QComboBox* comboVrb;
  QComboBox* comboGender;
  QComboBox* comboNumber;
  std::array<QToolButton*, 5> buttonWordLevel{};
  std::array<QToolButton*, 5> buttonTranslationLevel{};
  std::array<QLabel*, 5> labelWordLevel{};
  std::array<QLabel*, 5> labelTranslationLevel{};
  QPushButton* buttonAllWordLevels;
  QPushButton* buttonAllTranslationLevels;
  QLabel* labelSelectedWordLevels;
  QLabel* labelSelectedTranslationLevels;
  QRadioButton* radioSingleWordsOnly;
  QRadioButton* radioPhrasesOnly;
  QRadioButton* radioBoth;
  QSpinBox* updownPhraseNumberOfWords;
  QGroupBox* groupWildcardConstructor;
  QLineEdit* editStartWith;
  QLineEdit* editContain;
  QLineEdit* editFinishWith;
  QLabel* labelConstructedWildCard;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;
  QPushButton* buttonSave;
  QPushButton* buttonDefaults;

  // What showing does: the texts, then the controls from SearchOptions.
  void Prepare();
  void OptionsToControls();
  void ControlsToOptions();

 public slots:
  void buttonOkClick();
  void buttonSaveClick();
  void buttonDefaultsClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetInterfaceTexts();
  // A button of a group was toggled by the user: the group rule, then what
  // depends on the buttons.
  void Toggled(const std::array<QToolButton*, 9>& group, QToolButton* clicked);
  void LevelToggled(const std::array<QToolButton*, 5>& group, QToolButton* clicked);
  void PressAll(QToolButton* const* buttons, std::size_t count);
  void RefreshDependents();
  void ConstructWildcardText();

  std::array<QToolButton*, 9> partButtons_{};
};

}  // namespace parlino
