// The main window as the window tests drive it: its dialogs answer from the
// test and record what they show, and files are read and written whole.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/MainWindow.h"

namespace parlino::testing_ui {

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Replaces a pane's text as typing does (the document counts as changed).
inline void Edit(QTextEdit* pane, const QString& text) {
  pane->selectAll();
  pane->insertPlainText(text);
}

// The options every window test starts from: the defaults, an English
// interface, English to Spanish.
inline void ResetOptions() {
  SetDefaultQTXGeneralOptions(QTXGeneralOptions);
  SetDefaultQTXAdvancedOptions(QTXAdvancedOptions);
  GeneralOptions.EnglishInterface = true;
  GeneralOptions.EnglishToSpanish = true;
  SetInterfaceEnglish(true);
}

struct TestWindow {
  TfrPrincipal w;
  QStringList messages;
  QStringList written;
  int answer = QMessageBox::No;
  QString saveName;
  QString saveFormat;  // the filter chosen in the save dialog; empty keeps the one offered
  bool openBinary = false;
  QStringList binaryAsked;
  bool overwriteLeftOut = false;
  QStringList overwriteAsked;
  TestWindow() {
    w.AskSaveChanges = [this] { return answer; };
    w.ChooseSaveFile = [this](QString& format) {
      if (!saveFormat.isEmpty()) format = saveFormat;
      return saveName;
    };
    w.ConfirmOpenBinary = [this](const QString& name) {
      binaryAsked << QFileInfo(name).fileName();
      return openBinary;
    };
    w.ConfirmOverwriteLeftOut = [this](const QString& text) {
      overwriteAsked << text;
      return overwriteLeftOut;
    };
    w.ShowInformation = [this](const QString& t) { messages << t; };
    w.ShowError = [this](const QString& t) { messages << t; };
    w.ShowWarning = [this](const QString& t) { messages << t; };
    w.OnFileWritten = [this](const QString& p) { written << QFileInfo(p).fileName(); };
  }
  // Shown and active, so that the panes take the focus and keys reach the
  // window's shortcuts.
  void Show() {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
  }
  TSpellDoubleEditor* Editor() { return w.ActiveEditor(); }
  void Type(const QString& source, const QString& translation) {
    Edit(Editor()->SourceEdit, source);
    Edit(Editor()->TranslationEdit, translation);
  }
};

}  // namespace parlino::testing_ui
