// The print choice window: both documents, the source document, the
// translation, or the paired sentences.
#pragma once

#include <QDialog>

class QToolButton;

namespace parlino {

class TFormPrintWindow : public QDialog {
  Q_OBJECT

 public:
  // The results, also the modal results.
  static constexpr int kBoth = 1;
  static constexpr int kOriginal = 2;
  static constexpr int kTranslation = 3;
  static constexpr int kPairedSentences = 4;
  static constexpr int kNone = 20;  // closed without a button

  explicit TFormPrintWindow(QWidget* parent = nullptr);

  int Choice = kNone;

  QToolButton* buttonPrintBothDocuments;
  QToolButton* buttonPrintOriginalDocument;
  QToolButton* buttonPrintTranslatedDocument;
  QToolButton* buttonPrintPairedSentences;

  void buttonPrintBothDocumentsClick() { Choose(kBoth); }
  void buttonPrintOriginalDocumentClick() { Choose(kOriginal); }
  void buttonPrintTranslatedDocumentClick() { Choose(kTranslation); }
  void buttonPrintPairedSentencesClick() { Choose(kPairedSentences); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Centred on its screen, as the window manager would not place it.
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Esc, like the close box

 private:
  void Choose(int choice);
};

}  // namespace parlino
