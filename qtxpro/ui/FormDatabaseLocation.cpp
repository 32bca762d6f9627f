/*
 * Asks for the folder of the database files when they were not found at the given location. The
 * constructor puts that location in the field and sets the captions once, in the language then in
 * force. Locate only changes the field; the other two buttons end the dialog through done(), whose
 * code tells the caller to try again or give up. The text stays in the field as entered and is not
 * checked here.
 */
#include "qtxpro/ui/FormDatabaseLocation.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/Textos.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr const char* kCaption = "Database Location//Localizaci\xF3n de Base de Datos";
// The message quotes the Locate button by name in both languages, so a change to kLocate must be
// made here too.
constexpr const char* kMessage =
    "The database files were not found under the specified location.  Please write the "
    "location in the entry box below or click on \"Locate\".  Be sure to have the complete "
    "version of this program.//Las bases de datos no fueron encontradas bajo la "
    "localizaci\xF3n especificada.  Por favor escriba la localizaci\xF3n abajo o presione "
    "\"Localizar\".  Aseg\xFArese de tener la versi\xF3n completa de este programa.";
constexpr const char* kLocation = "&Location://&Localizaci\xF3n:";
constexpr const char* kLocate = "L&ocate//L&ocalizar";
constexpr const char* kLoadProgram = "Lo&ad Program//C&argar Programa";
constexpr const char* kExit = "E&xit//Sa&lir";

QString DesktopFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

}  // namespace

TFormDatabaseLocation::TFormDatabaseLocation(const QString& location, QWidget* parent)
    : QDialog(parent),
      labelMessage(new QLabel(this)),
      labelLocation(new QLabel(this)),
      editLocation(new QLineEdit(this)),
      buttonLocate(new QPushButton(this)),
      buttonLoadProgram(new QPushButton(this)),
      buttonExit(new QPushButton(this)),
      chooseFolder_([](QWidget* owner, const QString& start) {
        // Gives an empty string when the user cancels, which buttonLocateClick relies on.
        return QFileDialog::getExistingDirectory(owner, QString(), start);
      }) {
  setObjectName("FormDatabaseLocation");
  labelMessage->setObjectName("labelMessage");
  labelLocation->setObjectName("labelLocation");
  editLocation->setObjectName("editLocation");
  buttonLocate->setObjectName("buttonLocate");
  buttonLoadProgram->setObjectName("buttonLoadProgram");
  buttonExit->setObjectName("buttonExit");

  setWindowTitle(InterfaceQText(kCaption));
  labelMessage->setText(InterfaceQText(kMessage));
  labelMessage->setWordWrap(true);
  labelLocation->setText(InterfaceQText(kLocation));
  labelLocation->setBuddy(editLocation);
  buttonLocate->setText(InterfaceQText(kLocate));
  buttonLoadProgram->setText(InterfaceQText(kLoadProgram));
  buttonExit->setText(InterfaceQText(kExit));
  buttonLoadProgram->setDefault(true);
  // Push buttons in a dialog are auto-default and take Enter while focused. With that off here and
  // on Exit, Enter goes to Load Program.
  buttonLocate->setAutoDefault(false);
  buttonExit->setAutoDefault(false);
  editLocation->setText(location);
  // Fixed at construction, like the captions.
  helpContext_ = InterfaceIsEnglish() ? 190 : 189;

  auto* entry = new QHBoxLayout;
  entry->addWidget(editLocation, 1);
  entry->addWidget(buttonLocate);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(buttonLoadProgram);
  buttons->addWidget(buttonExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelMessage);
  layout->addWidget(labelLocation);
  layout->addLayout(entry);
  layout->addLayout(buttons);
  setMinimumWidth(480);

  connect(buttonLocate, &QPushButton::clicked, this, &TFormDatabaseLocation::buttonLocateClick);
  connect(buttonLoadProgram, &QPushButton::clicked, this,
          &TFormDatabaseLocation::buttonLoadProgramClick);
  connect(buttonExit, &QPushButton::clicked, this, &TFormDatabaseLocation::reject);
}

void TFormDatabaseLocation::buttonLocateClick() {
  const QString folder = chooseFolder_(this, DesktopFolder());
  // A cancelled chooser leaves the typed location as it was.
  if (folder.isEmpty()) return;
  // A chosen folder ends in exactly one added slash at most: "/home/data" becomes "/home/data/",
  // while the root "/" stays as it is. Text typed by hand gets no such treatment.
  editLocation->setText(folder.endsWith('/') ? folder : folder + '/');
}

void TFormDatabaseLocation::buttonLoadProgramClick() { done(ModalLoadProgram); }

// Esc and the window's close button arrive here as well as Exit, so the caller gets ModalExit for
// each of them instead of QDialog's own Rejected.
void TFormDatabaseLocation::reject() { done(ModalExit); }

}  // namespace parlino
