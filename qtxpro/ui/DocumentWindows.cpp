/*
 * Two dialogs: one shows a document's file data and text counts, the other the progress of a long
 * run, with buttons to cancel or minimize it. Both build their widgets without captions and set
 * these from "English//Spanish" pairs on each show, so a change of interface language appears at
 * the next opening. The properties dialog gets its editor through SetDocument and reads it afresh
 * on every show; it keeps a bare pointer, so the editor must still exist then. The progress dialog
 * does no work itself: its caller pushes the total and the count done, and hears of a cancel
 * through OnCancel.
 */
#include "qtxpro/ui/DocumentWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/PaneText.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Accented letters in the pairs are single bytes (\xED is í), not UTF-8, so a pair that holds them
// has to come through here: QString's own constructor would decode it as UTF-8.
QString Text(const char* bilingual) { return InterfaceQText(bilingual); }

QLineEdit* ReadOnlyField() {
  auto* field = new QLineEdit;
  field->setReadOnly(true);
  return field;
}

// The date is in the locale's long form and local time; "AP" makes the hours run to 12, so
// 15:04:05 is shown as 03:04:05 with the afternoon mark.
QString DateText(const QDateTime& time, bool withTime) {
  // Some file systems record no creation time, which Qt reports as an invalid date. A zero stamp
  // is treated alike, or the field would claim 1970.
  if (!time.isValid() || time.toSecsSinceEpoch() == 0) return QString();
  const QLocale locale;
  const QDateTime local = time.toLocalTime();
  QString text = locale.toString(local.date(), QLocale::LongFormat);
  if (withTime) text += " " + local.time().toString("hh:mm:ss AP");
  return text;
}

}  // namespace

// Judges by the caption alone, without opening the file: "LETTER.RTF" is rich text, while
// "page.htm" is Unknown.
QString DocumentTypeName(const QString& caption) {
  const QString lower = caption.toLower();
  if (lower.endsWith(".rtf")) return "Rich Text Format";
  if (lower.endsWith(".txt")) return "Text Format";
  return Text("Unknown//Desconocido");
}

// The division drops the remainder: 2999 bytes give "2 KBytes". 999 bytes or an empty file would
// give 0 and are raised to 1.
QString DocumentSizeText(int64_t bytes) {
  return QString::number(std::max<int64_t>(1, bytes / 1000)) + " KBytes";
}

TfrPropiedadesDelDocumento::TfrPropiedadesDelDocumento(QWidget* parent) : QDialog(parent) {
  setObjectName("frPropiedadesDelDocumento");
  pcEstadisticas = new QTabWidget(this);
  auto* general = new QWidget;
  auto* generalForm = new QFormLayout(general);
  tbNombre = new QLineEdit;
  tbTipo = ReadOnlyField();
  tbLocalizacion = ReadOnlyField();
  tbTamano = ReadOnlyField();
  tbNombreDOS = ReadOnlyField();
  tbCreado = ReadOnlyField();
  tbModificado = ReadOnlyField();
  tbAccesado = ReadOnlyField();
  generalForm->addRow(tbNombre);
  // ApplyInterfaceLanguage captions the labels by their index in labels_, so the order of this
  // list and the next one must match its captions array: these seven take 0 to 6.
  for (QLineEdit* field : {tbTipo, tbLocalizacion, tbTamano, tbNombreDOS, tbCreado, tbModificado, tbAccesado}) {
    auto* label = new QLabel;
    labels_.append(label);
    generalForm->addRow(label, field);
  }
  auto* statistics = new QWidget;
  auto* statisticsLayout = new QFormLayout(statistics);
  tbCreado2 = ReadOnlyField();
  tbModificado2 = ReadOnlyField();
  tbAccesado2 = ReadOnlyField();
  // These three labels take indexes 7 to 9.
  for (QLineEdit* field : {tbCreado2, tbModificado2, tbAccesado2}) {
    auto* label = new QLabel;
    labels_.append(label);
    statisticsLayout->addRow(label, field);
  }
  lvEstadisticas = new QTreeWidget;
  lvEstadisticas->setColumnCount(2);
  lvEstadisticas->setRootIsDecorated(false);
  statisticsLayout->addRow(lvEstadisticas);
  // The tabs get their titles later by position, General at 0 and Statistics at 1, so they must be
  // added in this order.
  pcEstadisticas->addTab(general, QString());
  pcEstadisticas->addTab(statistics, QString());
  btAceptar = new QPushButton;
  btCancelar = new QPushButton;
  connect(btAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btAceptar);
  buttons->addWidget(btCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcEstadisticas);
  layout->addLayout(buttons);
}

// Only stores the two values; the fields change at the next show or call of FillProperties.
void TfrPropiedadesDelDocumento::SetDocument(const TSpellDoubleEditor* editor, const QString& caption) {
  editor_ = editor;
  caption_ = caption;
}

void TfrPropiedadesDelDocumento::showEvent(QShowEvent* event) {
  // Captions come first because ApplyInterfaceLanguage empties and rebuilds the statistics rows;
  // run after FillProperties, it would wipe the counts.
  ApplyInterfaceLanguage();
  FillProperties();
  QDialog::showEvent(event);
}

void TfrPropiedadesDelDocumento::ApplyInterfaceLanguage() {
  pcEstadisticas->setCurrentIndex(0);
  btAceptar->setText(Text("&OK//&Aceptar"));
  btCancelar->setText(Text("&Cancel//&Cancelar"));
  pcEstadisticas->setTabText(0, "General");
  pcEstadisticas->setTabText(1, Text("Statistics//Estad\xEDsticas"));
  const char* captions[] = {"Type://Tipo:", "Location://Localizaci\xF3n:", "Size://Tama\xF1o:",
                            "MS-DOS name://Nombre MS-DOS:", "Created://Creado:", "Modified://Modificado:",
                            "Accessed://Accesado:", "Created://Creado:", "Modified://Modificado:",
                            "Accessed://Accesado:"};
  // The index is bounded by labels_ alone, so captions needs an entry for each label, now 7 + 3 =
  // 10. A row added in the constructor needs its caption at the same place here.
  for (qsizetype i = 0; i < labels_.size(); ++i) labels_[i]->setText(Text(captions[i]));
  lvEstadisticas->setHeaderLabels({Text("Statistic name//Nombre"), Text("Value//Cantidad")});
  // Clearing deletes the old rows; otherwise each show would add another set.
  lvEstadisticas->clear();
  // The language is picked first and the result split at "|", so both halves must name the same
  // statistics in the order of the values array in FillProperties.
  const QStringList rows =
      Text("Characters:|Lines:|Phrases:|Not found words://Caracteres:|L\xEDneas:|Frases:|Palabras no encontradas:")
          .split('|');
  for (const QString& row : rows) lvEstadisticas->addTopLevelItem(new QTreeWidgetItem({row, QString()}));
}

void TfrPropiedadesDelDocumento::FillProperties() {
  tbNombre->setText(caption_);
  // A placeholder is used because the name's place differs by language: "Notes.rtf properties" but
  // "Propiedades de Notes.rtf".
  setWindowTitle(Text("%s properties//Propiedades de %s").replace("%s", caption_));
  if (editor_ == nullptr) return;
  const QFileInfo file(editor_->FileName());
  if (!editor_->FileName().isEmpty() && file.exists()) {
    tbTipo->setText(DocumentTypeName(caption_));
    tbLocalizacion->setText(file.absolutePath());
    tbTamano->setText(DocumentSizeText(file.size()));
    tbNombreDOS->setText(file.fileName());  // no short names on this system
    tbCreado->setText(DateText(file.birthTime(), true));
    tbModificado->setText(DateText(file.lastModified(), true));
    tbAccesado->setText(DateText(file.lastRead(), false));
    tbCreado2->setText(tbCreado->text());
    tbModificado2->setText(tbModificado->text());
    tbAccesado2->setText(tbAccesado->text());
  }
  // The counts come from the text in the source pane, not from the file, so they include edits not
  // yet saved.
  const QTextDocument& source = *editor_->SourceEdit->document();
  // "Lines" counts text blocks, that is paragraphs: a long paragraph wrapped on screen counts
  // once, and an empty document still has one. The phrase count needs a loaded source table and
  // reads "N/A" without one.
  const QString values[] = {
      QString::number(TextoDePanel(source).size()), QString::number(source.blockCount()),
      editor_->SourceTable ? QString::number(CantidadDeFrases(editor_->SourceTable.get())) : QString("N/A"),
      QString::number(editor_->UntranslatedWords.Count())};
  // The second bound covers a call made before ApplyInterfaceLanguage has created the rows:
  // nothing is written then.
  for (int i = 0; i < 4 && i < lvEstadisticas->topLevelItemCount(); ++i) {
    lvEstadisticas->topLevelItem(i)->setText(1, values[i]);
  }
}

TfrTraduccionAutomatica::TfrTraduccionAutomatica(QWidget* parent) : QDialog(parent) {
  setObjectName("frTraduccionAutomatica");
  // CustomizeWindowHint with only a title leaves out the frame's close button, so the user leaves
  // by Cancel or Esc, both of which pass through reject.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  lblFrasesTotales = new QLabel;
  lblFrasesTraducidas = new QLabel;
  TotalNumberOfPhrasesDisplay = new QLabel("0");
  TranslatedPhrasesDisplay = new QLabel("0");
  TotalNumberOfPhrasesDisplay->setAlignment(Qt::AlignRight);
  TranslatedPhrasesDisplay->setAlignment(Qt::AlignRight);
  pbProgresoDeTraduccion = new QProgressBar;
  checkboxUpdateWindow = new QCheckBox;
  // The box only holds the user's choice; nothing in this class acts on it.
  checkboxUpdateWindow->setChecked(true);
  btCancelar = new QPushButton;
  buttonMinimize = new QPushButton;
  connect(btCancelar, &QPushButton::clicked, this, &TfrTraduccionAutomatica::reject);
  connect(buttonMinimize, &QPushButton::clicked, this, [this] {
    // The window it stands over (its parent, or the window it is kept over)
    // goes down with it.
    if (parentWidget() != nullptr) parentWidget()->window()->showMinimized();
    else if (windowHandle() != nullptr && windowHandle()->transientParent() != nullptr)
      windowHandle()->transientParent()->showMinimized();
    // Minimizing is no cancel: OnCancel is not called and the dialog stays open.
    showMinimized();
  });
  auto* form = new QFormLayout;
  form->addRow(lblFrasesTotales, TotalNumberOfPhrasesDisplay);
  form->addRow(lblFrasesTraducidas, TranslatedPhrasesDisplay);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(checkboxUpdateWindow);
  buttons->addStretch();
  buttons->addWidget(buttonMinimize);
  buttons->addWidget(btCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(pbProgresoDeTraduccion);
  layout->addLayout(buttons);
}

void TfrTraduccionAutomatica::showEvent(QShowEvent* event) {
  ApplyInterfaceLanguage();
  QDialog::showEvent(event);
}

// ProcessingMode chooses the title and the label of the running count. It is read only here, so
// set it before showing the dialog or call this again afterwards.
void TfrTraduccionAutomatica::ApplyInterfaceLanguage() {
  setWindowTitle(Text(ProcessingMode ? "Processing ...//Procesando ..." : "Translating ...//Traduciendo ..."));
  lblFrasesTraducidas->setText(
      Text(ProcessingMode ? "Processed phrases://Frases procesadas:" : "Translated phrases://Frases traducidas:"));
  lblFrasesTotales->setText(Text("Total number of phrases://N\xFAmero total de frases:"));
  checkboxUpdateWindow->setText(Text("&Update Window//&Actualizar Ventana"));
  btCancelar->setText(Text("&Cancel//&Cancelar"));
  buttonMinimize->setText(Text("&Minimize//&Minimizar"));
}

// Call this before SetTranslated: QProgressBar ignores a value outside its range, which is 0 to
// 100 at first, so a count of 150 would change the label but not the bar. A total of 0 turns the
// bar into Qt's busy indicator.
void TfrTraduccionAutomatica::SetTotal(int total) {
  pbProgresoDeTraduccion->setRange(0, total);
  TotalNumberOfPhrasesDisplay->setText(QString::number(total));
}

void TfrTraduccionAutomatica::SetTranslated(int done) {
  pbProgresoDeTraduccion->setValue(done);
  TranslatedPhrasesDisplay->setText(QString::number(done));
}

// QDialog also sends a close() of the visible window through here, so a caller that ends a
// finished run that way triggers OnCancel; hide() does not.
void TfrTraduccionAutomatica::reject() {
  // Runs while the dialog is still open. The test is needed because calling an empty std::function
  // throws.
  if (OnCancel) OnCancel();
  QDialog::reject();
}

}  // namespace parlino
