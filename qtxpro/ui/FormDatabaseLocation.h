// The dialog that asks for the databases folder when the database files
// cannot be opened at start-up: the user types or locates the folder and
// loads the program with it, or exits.
#pragma once

#include <QDialog>
#include <functional>

#include "qtxpro/base/StartUp.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlino {

class TFormDatabaseLocation : public QDialog {
  Q_OBJECT

 public:
  // Modal results: load the program with the folder typed, or exit. Esc and
  // the close box give ModalExit.
  static constexpr int ModalLoadProgram = kLocationLoadProgram;
  static constexpr int ModalExit = kLocationExit;

  // Chooses a folder, starting at `start`; empty when the user cancels.
  using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;

  // `location` is the current databases path (UTF-8).
  explicit TFormDatabaseLocation(const QString& location, QWidget* parent = nullptr);

  // Replaces the folder-browse dialog of the Locate button (tests).
  void SetFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
  // The help topic of the dialog: 189, or 190 for the English interface.
  int HelpContext() const { return helpContext_; }

  QLabel* labelMessage;
  QLabel* labelLocation;
  QLineEdit* editLocation;
  QPushButton* buttonLocate;
  QPushButton* buttonLoadProgram;
  QPushButton* buttonExit;

 public slots:
  void buttonLocateClick();
  void buttonLoadProgramClick();
  void reject() override;

 private:
  FolderChooser chooseFolder_;
  int helpContext_ = 189;
};

}  // namespace parlino
