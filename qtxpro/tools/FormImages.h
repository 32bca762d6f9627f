// The tools' hidden object: the items a connected tool window and its caller
// share (the word sent in, the word sent back, the conversation's status),
// the macro that starts a tool's search for a word, and the box that
// collects keys typed into a tool window outside its entry for the typed
// commands. No other program talks to it: the main window drives the
// handlers in-process, as a word processor's plug-in would have.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qtxpro/tools/ToolConnectionItems.h"

class QLineEdit;
class QWidget;

namespace parlino {

// What a tool window lends the macro: its connected mode, the
// capitalisation of the word asked for, and its search.
class TConnectedTool {
 public:
  virtual ~TConnectedTool() = default;
  virtual QWidget* ToolWindow() = 0;
  virtual void SetConnectedWithWord(bool connected) = 0;
  virtual void SetCapitalization(uint8_t capitalization) = 0;
  virtual void SearchConnectedWord(const std::string& word) = 0;
  // A search of the window is running: no macro may start another.
  virtual bool Busy() const = 0;
};

// The items are the service's answer: a window connected to a word writes
// them through TToolConnection while a conversation is open.
class TFormImages : public QObject, public TToolConnection {
  Q_OBJECT

 public:
  static TFormImages& Instance();

  // The items (cp1252 text).
  std::string DDEIn;
  std::string DDEOut;
  std::string DDEStatus = "unactive";
  bool FirstMacro = true;
  QPointer<QWidget> CommandTarget;
  // Hidden; keeps the last 256 characters typed.
  QLineEdit* editCommand;

  // The tool windows that exist now; each sets and clears its own.
  TConnectedTool* Dictionary = nullptr;
  TConnectedTool* Thesaurus = nullptr;
  TConnectedTool* Conjugator = nullptr;
  // The dictionary's typed-command check: the length of the command found
  // and carried out, 0 for none.
  std::function<int32_t(const QString& text)> DictionaryTypedCommand;

  void DDEServerOpen();
  void DDEServerClose();
  // Only the first line is read: "dsearch", "tsearch" or "csearch" (case
  // matters) followed by the word.
  void DDEServerExecuteMacro(const std::vector<std::string>& lines);
  // A key typed into `window` outside its entry.
  void SendCommandKey(QWidget* window, const QString& text);
  void editCommandChange();
  // TToolConnection
  void SetOutItem(const std::string& text) override { DDEOut = text; }
  void SetStatusItem(const std::string& text) override { DDEStatus = text; }

 private:
  TFormImages();
  bool handlerAttached_ = true;
};

}  // namespace parlino
