// The dictionary browser's view (qtxpro/base/BrowserWrapper.h) over a tool
// window's Qt widgets: the list box, the panel that holds it, the word entry
// and the browser delay timer. Texts cross here between cp1252 and Qt.
#pragma once

#include "qtxpro/base/BrowserWrapper.h"

class QComboBox;
class QListWidget;
class QTimer;
class QWidget;

namespace parlino {

class TBrowserListView final : public TBrowserView {
 public:
  // The widgets belong to the window and outlive the view.
  TBrowserListView(QListWidget* list, QWidget* panel, QComboBox* entry, QTimer* timer);

  void BeginUpdate() override;
  void EndUpdate() override;
  void ClearItems() override;
  void AddItem(const std::string& headword) override;
  int32_t ItemCount() const override;
  std::string Item(int32_t index) const override;
  void SelectItem(int32_t index) override;
  void SetPanelVisible(bool visible) override;
  void RepaintPanel() override;
  std::string EntryText() const override;
  // The entry's signals are blocked meanwhile, so the window's change
  // handler does not see the browser's own text.
  void SetEntryText(const std::string& text, int32_t caret, int32_t selectionLength) override;
  bool TimerEnabled() const override;
  void ProcessMessages() override;
  void SetBusyCursor(bool busy) override;

 private:
  QListWidget* list_;
  QWidget* panel_;
  QComboBox* entry_;
  QTimer* timer_;
};

}  // namespace parlino
