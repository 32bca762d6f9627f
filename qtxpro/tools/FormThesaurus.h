// The thesaurus window: the word entry, one tab per sense, and either the
// normal view (synonyms and related words in both languages, painted by
// how often each word was reached) or the tree view (every sense of both
// languages grouped by part of speech). The search and the synonyms are a
// plain object (ThesaurusSearch.h); this window lays them out.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/ThesaurusSearch.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QWidget;

namespace parlino {

// The dialog the window opens modally; tests replace it.
class TThesaurusDialogs {
 public:
  virtual ~TThesaurusDialogs() = default;
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) = 0;
};
std::unique_ptr<TThesaurusDialogs> NewThesaurusDialogs();

class TFormThesaurus : public QDialog, private TWordLookupHost {
  Q_OBJECT

 public:
  // `word` (cp1252) is searched first; empty: the initial word of the tool
  // options, or the owner's word (a dictionary or conjugator window).
  explicit TFormThesaurus(QWidget* parent = nullptr, const std::string& word = {},
                          std::unique_ptr<TThesaurusDialogs> dialogs = NewThesaurusDialogs());
  ~TFormThesaurus() override;

  const TThesaurusSearch& Search() const { return search_; }
  void SearchWord(const std::string& word);
  void ShowSynonyms();
  QAction* Action(const QString& name) const;

  QComboBox* WordEntry;
  QTabBar* WordMeanings;
  QStackedWidget* Views;
  QListWidget* ListBoxSynonyms1;
  QListWidget* ListBoxSynonyms2;
  QListWidget* ListBoxRelated1;
  QListWidget* ListBoxRelated2;
  QLabel* LabelSynonyms1;
  QLabel* LabelSynonyms2;
  QLabel* LabelRelated1;
  QLabel* LabelRelated2;
  QTreeWidget* TreeView1;
  QTreeWidget* TreeView2;
  QLabel* labelTreeView1;
  QLabel* labelTreeView2;
  QLabel* labelWordDisplay;
  QLabel* labelWordInfo;
  QFrame* shapeWordLevel;
  QWidget* panelColorCode;

 public slots:
  void WordMeaningsChange(int index);

 private:
  // TWordLookupHost
  std::string EntryText() override;
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string& word) override;
  void DirectionChanged() override;
  void ProcessMessages() override;

  void CreateActions();
  void CreateControls();
  void ShowTabs();
  void SetView(uint8_t view);
  void SetCaptions();

  std::unique_ptr<TThesaurusDialogs> dialogs_;
  TThesaurusSearch search_;
  bool showing_ = false;
};

// Opens the thesaurus modally on `word` (cp1252; empty: the initial word)
// with the restrictions off for that search.
void RunThesaurusWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
