// The Qt Test classes of ovcc, and what they share: the options file of the
// temporary configuration folder, choosers that answer from the test, and a
// listener standing in for the translator.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/Common_Ini.h"
#include "ovcc/OptionsWindow.h"
#include "platform/OptionsNotice.h"

namespace parlino {

QObject* NewOptionsWindowTest();
QObject* NewCenterStartTest();
QObject* NewCenterPagesTest();

namespace center_test {

// The window's control of that name; a test that asks for one the window
// does not have stops there.
template <typename T>
T* Get(QWidget* w, const char* name) {
  T* found = w->findChild<T*>(name);
  if (found == nullptr) qFatal("no control %s", name);
  return found;
}

inline QString OptionsFile() {
  return QString::fromStdString(GetUserAppDataFolder() + "/" + kOptionsFolderName + "/" +
                                kOptionsFileName);
}

inline QByteArray ReadOptions() {
  QFile f(OptionsFile());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteOptions(const QByteArray& text) {
  QFile f(OptionsFile());
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
}

class TestChoosers : public TCenterChoosers {
 public:
  std::optional<QString> folder;
  std::optional<FontChoice> font;
  QFont fontShown;
  QColor colourShown;
  QString comment;           // what the comment dialog's edit holds at its close
  QString commentShown;      // what it was opened with
  std::optional<QString> exportFile;
  std::vector<QString> errors;

  std::optional<QString> Folder(QWidget*) override { return folder; }
  std::optional<FontChoice> Font(QWidget*, const QFont& shown, const QColor& colour,
                                 const std::function<void(const FontChoice&)>&) override {
    fontShown = shown;
    colourShown = colour;
    return font;
  }
  QString Comment(QWidget*, const QString&, const QString& shown) override {
    commentShown = shown;
    return comment;
  }
  std::optional<QString> ExportFile(QWidget*) override { return exportFile; }
  void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }
};

// Counts the options error boxes.
class CountingBox final : public OptionsErrorBox {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Listens for this process as the translator does, on a thread of its own,
// and records the notices; with `answer` off it takes the connection and
// never answers.
class NoticeRecorder {
 public:
  explicit NoticeRecorder(bool answer = true);
  ~NoticeRecorder();
  std::vector<platform::Notice> Notices() const;

 private:
  platform::NoticeListener listener_;
  std::vector<platform::Notice> notices_;
  mutable std::mutex mutex_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace center_test
}  // namespace parlino
