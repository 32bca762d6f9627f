// The dictionary browser panel of the tool windows: the list of headwords
// under the word entry with its line, page, first/last page and (where the
// window has them) root-word skip buttons, and the delay timer that fills
// the list a moment after the user stops typing. The window keeps its word
// entry and its change handler, which calls RestartDelay; the panel fills
// itself through the program's one TBrowserWrapper.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "qtxpro/base/BrowserWrapper.h"

class QComboBox;
class QListWidget;
class QTimer;
class QToolButton;

namespace parlino {

class TBrowserListView;

class TDictionaryBrowserPanel : public QFrame {
  Q_OBJECT

 public:
  // The window's filters for every fill: part-of-speech set, word
  // structure, synonyms only, phrases only (the other members are the
  // panel's own).
  using FilterSource = std::function<TBrowserParameters()>;

  // `entry` is the window's word entry. `withSkips`: the two root-word skip
  // buttons (the expression builder has none). The panel starts hidden.
  TDictionaryBrowserPanel(QComboBox* entry, bool withSkips, QWidget* parent = nullptr);
  ~TDictionaryBrowserPanel() override;

  // By default the search options' part-of-speech set and word structure.
  void SetFilterSource(FilterSource source) { filters_ = std::move(source); }

  // The delay from the tool options, and room for their number of rows.
  void ApplyOptions();
  // The hints in the interface language.
  void ApplyHints();

  // The word entry changed: with the browser on, the fill starts again
  // after the delay.
  void RestartDelay();
  // Stops a pending fill (a search is about to run).
  void StopDelay();
  // Set while the timer's fill runs (the window waits for it before a
  // search).
  bool Filling() const { return filling_; }

  QListWidget* listDictionaryBrowser;
  QToolButton* buttonDictionaryBrowserFirstPage;
  QToolButton* buttonDictionaryBrowserPreviousPage;
  QToolButton* buttonDictionaryBrowserPreviousLine;
  QToolButton* buttonDictionaryBrowserSkipBack;  // null without skips
  QToolButton* buttonDictionaryBrowserSkipForward;
  QToolButton* buttonDictionaryBrowserNextLine;
  QToolButton* buttonDictionaryBrowserNextPage;
  QToolButton* buttonDictionaryBrowserLastPage;
  QTimer* timerDisplayDictionaryBrowser;

 signals:
  // The user clicked a headword of the list (the window searches it).
  void BrowserItemChosen(const QString& headword);

 public slots:
  void timerDisplayDictionaryBrowserTimer();
  void listDictionaryBrowserClick();
  void buttonDictionaryBrowserFirstPageClick();
  void buttonDictionaryBrowserPreviousPageClick();
  void buttonDictionaryBrowserPreviousLineClick();
  void buttonDictionaryBrowserSkipBackClick();
  void buttonDictionaryBrowserSkipForwardClick();
  void buttonDictionaryBrowserNextLineClick();
  void buttonDictionaryBrowserNextPageClick();
  void buttonDictionaryBrowserLastPageClick();

 private:
  TBrowserParameters Parameters(bool processMessages) const;
  void ShowFrom(int32_t mode);

  QComboBox* entry_;
  std::unique_ptr<TBrowserListView> view_;
  FilterSource filters_;
  bool filling_ = false;
};

}  // namespace parlino
