// Two small windows of the workbench: the active document's properties
// (file data and simple statistics) and the progress window of a long run.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace parlino {

class TSpellDoubleEditor;

// "Rich Text Format", "Text Format" or "Unknown" by the caption's extension.
QString DocumentTypeName(const QString& caption);
// The size in thousands of bytes, at least 1: "2 KBytes".
QString DocumentSizeText(int64_t bytes);

class TfrPropiedadesDelDocumento : public QDialog {
  Q_OBJECT

 public:
  explicit TfrPropiedadesDelDocumento(QWidget* parent = nullptr);

  // The document shown and its tab caption; set before showing.
  void SetDocument(const TSpellDoubleEditor* editor, const QString& caption);
  void ApplyInterfaceLanguage();
  void FillProperties();

  QTabWidget* pcEstadisticas;
  QLineEdit* tbNombre;
  QLineEdit* tbTipo;
  QLineEdit* tbLocalizacion;
  QLineEdit* tbTamano;
  QLineEdit* tbNombreDOS;
  QLineEdit* tbCreado;
  QLineEdit* tbModificado;
  QLineEdit* tbAccesado;
  QLineEdit* tbCreado2;
  QLineEdit* tbModificado2;
  QLineEdit* tbAccesado2;
  QTreeWidget* lvEstadisticas;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const TSpellDoubleEditor* editor_ = nullptr;
  QString caption_;
  QList<QLabel*> labels_;
  QPushButton* btAceptar;
  QPushButton* btCancelar;
};

class TfrTraduccionAutomatica : public QDialog {
  Q_OBJECT

 public:
  explicit TfrTraduccionAutomatica(QWidget* parent = nullptr);

  bool ProcessingMode = false;
  // Cancel (or Esc) runs this, then closes the window.
  std::function<void()> OnCancel;

  void ApplyInterfaceLanguage();
  void SetTotal(int total);
  void SetTranslated(int done);

  QLabel* lblFrasesTotales;
  QLabel* lblFrasesTraducidas;
  QLabel* TotalNumberOfPhrasesDisplay;
  QLabel* TranslatedPhrasesDisplay;
  QProgressBar* pbProgresoDeTraduccion;
  QCheckBox* checkboxUpdateWindow;
  QPushButton* btCancelar;
  QPushButton* buttonMinimize;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Esc
};

}  // namespace parlino
