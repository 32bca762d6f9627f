// The configuration center's one window: a tree of topics on the left, the
// page of the selected topic on the right, and Ok, Cancel and Reset below.
// It keeps working copies of every option record; the pages show them, and
// only Ok writes them to the options file and tells the translator window
// that started the program (its owner token) to reload them.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Common_Ini.h"
#include "common/FavoritesFile.h"
#include "common/OptionSections.h"
#include "platform/OptionsNotice.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace parlino {

// What the configuration center keeps outside its window: the records the
// splash window and the bilingual texts read, the search options it writes
// back as read, and how it binds and frees the speech library (the binding
// is SpeechLibrary; tests put a recording engine in its place).
struct TCenterProgram {
  TGeneralOptions GeneralOptions;
  TFileLocations FileLocations;
  TSearchOptions SearchOptions;
  // Loads libeci.so from the "Text-to-Speech Path" given (absolute; empty
  // for the program's own library folder); true when it stays loaded.
  std::function<bool(const std::string& folder)> LoadSpeechLibrary;
  std::function<void()> FreeSpeechLibrary;
};
extern TCenterProgram CenterProgram;

// The dialogs the window asks the user through; tests replace them.
class TCenterChoosers {
 public:
  virtual ~TCenterChoosers() = default;
  // A folder, starting at the user's home; nothing when cancelled.
  virtual std::optional<QString> Folder(QWidget* owner);
  // The font dialog with colour, preset with `font` and `colour`; the chosen
  // font and colour, nothing when cancelled. `apply` takes them each time
  // the dialog's Apply is pressed.
  struct FontChoice {
    QFont Font;
    QColor Colour;
  };
  virtual std::optional<FontChoice> Font(QWidget* owner, const QFont& font, const QColor& colour,
                                         const std::function<void(const FontChoice&)>& apply);
  // The comment dialog for `word` with `comment` in its edit: the edit's
  // text, however the dialog was closed.
  virtual QString Comment(QWidget* owner, const QString& word, const QString& comment);
  // The file to export the favourites to; nothing when cancelled.
  virtual std::optional<QString> ExportFile(QWidget* owner);
  virtual void ShowError(QWidget* owner, const QString& text);
};

// The command line: the owner token of the window to notify ("0" none),
// the first page's code and the window's language.
struct TCenterArguments {
  std::string OwnerWindow = "0";
  uint8_t StartPageCode = 0;
  bool LanguageGiven = false;
  bool WindowEnglish = false;
};
// Arguments 1 and 2 count only when there are at least two, argument 3 only
// when there are exactly three. A page or language that is not a decimal
// number reads as 0; only the low byte of a number counts.
TCenterArguments ParseCenterArguments(const std::vector<std::string>& arguments);

class TFormMainCC : public QWidget {
  Q_OBJECT

 public:
  // Reads every option into the working copies, fills the controls and
  // opens the favourites. `choosers` (not owned) stays the window's; null
  // takes the desktop's dialogs.
  explicit TFormMainCC(const TCenterArguments& arguments, TCenterChoosers* choosers = nullptr);
  ~TFormMainCC() override;

  TCenterArguments Arguments;
  bool WindowEnglish = false;

  // The working copies.
  TGeneralOptions GeneralOptions;
  TFileLocations Locations;
  TQTXGeneralOptions QTXGeneralOptions;
  TQTXAdvancedOptions QTXAdvancedOptions;
  TCommonToolOptions ToolsOptions;
  TDictionaryOptions DictionaryOptions;
  TThesaurusOptions ThesaurusOptions;
  TConjugateOptions ConjugateOptions;
  TExpressionBuilderOptions ExpressionBuilderOptions;
  TToolWindowPositions WindowPositions;
  TTapvoroOptions TapvoroOptions;
  TTextToSpeechOptions SpeechOptions;
  std::string NetvarelSourceFolder;
  std::string NetvarelTranslatedFolder;
  TFavoriteRecordFiles Favorites;

  // What the last notice to the owner came to; nothing when none was sent.
  std::optional<platform::NoticeResult> LastNotice;

  // The tree of topics and the pages.
  QTreeWidget* treeviewOptions;
  QStackedWidget* notebookOptions;
  QLabel* labelCurrentTopic;
  QLabel* imageProgramIcon;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;
  QToolButton* buttonReset;
  QMenu* popupmenuReset;

  // The node of a page code; null for a code without a page.
  QTreeWidgetItem* NodeOfPage(int code) const;
  // The node whose caption reads `caption` (in the window's language) under
  // `parent` (null: a top node).
  QTreeWidgetItem* Node(const QString& caption, QTreeWidgetItem* parent = nullptr) const;

  void ApplyLanguage(bool english);
  void OptionsToControls(bool onlyVisiblePage);
  void ControlsToOptions();
  void FillFavoritesList();
  void FillDictionaryList();

  // Loads the engine's values of the preset `button` into the voice
  // controls and, while the window is on screen, speaks a sample with them.
  void radioAdultMaleClick(QAbstractButton* button);
  // The technical dictionaries' page.
  void listAvailableDictionariesChange();
  void buttonEnableDisableSelectedDictionaryClick();
  void buttonEnableAllInstalledDictionariesClick();
  void buttonDisableAllInstalledDictionariesClick();
  void labelMailingListLinkClick();

 public slots:
  void buttonOkClick();
  void buttonCancelClick();
  void AllOptionsToDefaults();
  void ResetThisPage();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Group {
    QWidget* Key;
    std::vector<std::function<void()>> Fill;
    std::vector<std::function<void()>> Collect;
    std::vector<std::function<void()>> After;
  };
  void BuildWindow();
  void BuildPages();
  QWidget* AddPage(const char* caption, QTreeWidgetItem* parent, int icon, int code = -1);
  void treeviewOptionsChange(QTreeWidgetItem* node);
  void notebookOptionsPageChanged();
  void FormShow();
  void FixSizeAndCentre();
  void SetDefaults();
  bool OnVisiblePage(QWidget* control) const;
  void SendOwnerNotice(platform::NoticeKind kind);
  void ShowSpellingOptions();
  void SetAllDictionaries(bool enabled);
  // The speech library is loaded with every entry point the preview calls.
  bool VoiceEngineBound() const;
  void ShowDefaultFont();
  void BindFavorites(QTreeWidget* list, QPushButton* emptyAll, QPushButton* remove,
                     QPushButton* comment, QPushButton* exportTo);

  // The group of controls filled and collected together; `key` decides in
  // the page-only fill.
  Group& NewGroup(QWidget* key);
  void Check(QCheckBox* box, bool& field);
  void Pair(QRadioButton* first, QRadioButton* second, bool& field);
  template <typename T>
  void Codes(const std::vector<QRadioButton*>& buttons, const std::vector<int>& codes, T& field);
  void Number(QSpinBox* edit, int32_t& field);
  void Text(QLineEdit* edit, std::string& field, std::size_t limit);
  void After(std::function<void()> handler);

  std::vector<Group> groups_;
  std::function<void()> fillFolders_;
  std::function<void()> collectFolders_;
  TCenterChoosers* choosers_;
  std::vector<QButtonGroup*> radioGroups_;
  bool shown_ = false;
  bool closing_ = false;
  bool speechBound_ = false;
};

}  // namespace parlino
