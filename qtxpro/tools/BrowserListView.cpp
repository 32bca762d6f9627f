/*
 * Carries out the dictionary browser's requests on the window's widgets and hands back their
 * state, turning text from cp1252 to Qt on the way in and back on the way out. It holds no data
 * beyond the four widget pointers, so answers reflect what the widgets show now. BeginUpdate and
 * SetBusyCursor(true) each need their closing call, or the list stays unpainted and the wait
 * cursor stays up.
 */
#include "qtxpro/tools/BrowserListView.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

#include "forms/UiText.h"

namespace parlino {

TBrowserListView::TBrowserListView(QListWidget* list, QWidget* panel, QComboBox* entry,
                                   QTimer* timer)
    : list_(list), panel_(panel), entry_(entry), timer_(timer) {}

void TBrowserListView::BeginUpdate() { list_->setUpdatesEnabled(false); }

void TBrowserListView::EndUpdate() { list_->setUpdatesEnabled(true); }

void TBrowserListView::ClearItems() { list_->clear(); }

void TBrowserListView::AddItem(const std::string& headword) {
  list_->addItem(FromCp1252(headword));
}

int32_t TBrowserListView::ItemCount() const { return list_->count(); }

std::string TBrowserListView::Item(int32_t index) const {
  // QListWidget gives null for a row outside the list, so such an index reads as an empty string.
  const QListWidgetItem* item = list_->item(index);
  return item != nullptr ? ToCp1252(item->text()) : std::string();
}

void TBrowserListView::SelectItem(int32_t index) {
  // Qt tracks the current row apart from the highlight, so choosing nothing clears both.
  if (index < 0) {
    list_->setCurrentRow(-1);
    list_->clearSelection();
  } else {
    list_->setCurrentRow(index);
  }
}

void TBrowserListView::SetPanelVisible(bool visible) { panel_->setVisible(visible); }

void TBrowserListView::RepaintPanel() { panel_->update(); }

std::string TBrowserListView::EntryText() const { return ToCp1252(entry_->currentText()); }

void TBrowserListView::SetEntryText(const std::string& text, int32_t caret,
                                    int32_t selectionLength) {
  const QSignalBlocker blockEntry(entry_);
  QLineEdit* line = entry_->lineEdit();
  // A combo box that is not editable has no line edit. The blocker accepts null, and the caret
  // code below is then skipped.
  const QSignalBlocker blockLine(line);
  entry_->setEditText(FromCp1252(text));
  if (line == nullptr) return;
  // Every cp1252 character is one Qt character, so the offsets carry over.
  if (selectionLength > 0) {
    line->setSelection(caret, selectionLength);
  } else {
    line->setCursorPosition(caret);
  }
}

bool TBrowserListView::TimerEnabled() const { return timer_->isActive(); }

void TBrowserListView::ProcessMessages() { QCoreApplication::processEvents(); }

void TBrowserListView::SetBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace parlino
