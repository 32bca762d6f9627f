/*
 * Starts searches in connected tool windows from one-line macros, and gathers keys typed into a
 * tool window so that the dictionary can find a command in them. DDEServerOpen registers this
 * object as the tool connection, through which answers reach DDEOut and DDEStatus; DDEServerClose
 * withdraws it. Keys pass from SendCommandKey through the text change of editCommand to
 * editCommandChange, which empties the box once a command was carried out.
 */
#include "qtxpro/tools/FormImages.h"

#include <QLineEdit>
#include <QWidget>

#include "qtxpro/tools/ReplacementInflection.h"

namespace parlino {
namespace {

constexpr int kCommandLength = 256;

struct PaintingSuspended {
  QWidget* window;
  explicit PaintingSuspended(QWidget* w) : window(w) {
    if (window != nullptr) window->setUpdatesEnabled(false);
  }
  ~PaintingSuspended() {
    if (window != nullptr) window->setUpdatesEnabled(true);
  }
};

bool StartsWith(const std::string& line, const char* keyword) { return line.rfind(keyword, 0) == 0; }

bool HasText(const std::string& word) { return word.find_first_not_of(' ') != std::string::npos; }

}  // namespace

// Created on first use and not deleted. The constructor makes a QLineEdit, so a QApplication must
// exist by then.
TFormImages& TFormImages::Instance() {
  static TFormImages* images = new TFormImages;
  return *images;
}

TFormImages::TFormImages() : editCommand(new QLineEdit) {
  editCommand->setObjectName("editCommand");
  editCommand->setVisible(false);
  connect(editCommand, &QLineEdit::textChanged, this, [this] {
    if (handlerAttached_) editCommandChange();
  });
}

void TFormImages::DDEServerOpen() {
  DDEStatus = "active";
  DDEIn.clear();
  DDEOut.clear();
  SetToolConnection(this);
}

void TFormImages::DDEServerClose() {
  DDEStatus = "unactive";
  DDEIn.clear();
  DDEOut.clear();
  // Only a connection that is still this object is withdrawn; one registered since stays in place.
  if (ToolConnection() == this) SetToolConnection(nullptr);
}

void TFormImages::DDEServerExecuteMacro(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::string& line = lines.front();
  TConnectedTool* tool = nullptr;
  const bool dictionary = StartsWith(line, "dsearch");
  if (dictionary) tool = Dictionary;
  else if (StartsWith(line, "tsearch")) tool = Thesaurus;
  else if (StartsWith(line, "csearch")) tool = Conjugator;
  if (tool == nullptr || tool->Busy()) return;
  // The window's painting waits for the first dictionary search, so that
  // its connected layout and the word show at once.
  const bool first = dictionary && FirstMacro;
  PaintingSuspended suspended(first ? tool->ToolWindow() : nullptr);
  tool->SetConnectedWithWord(true);
  // The three keywords have seven letters each, so "dsearch casa" leaves " casa", blank included.
  const std::string word = line.substr(7);
  if (HasText(word)) {
    // The word as sent: a blank after the keyword means "as chosen".
    tool->SetCapitalization(CapitalizationOf(word));
    tool->SearchConnectedWord(word);
  }
  // A macro refused above, for a missing or busy window, leaves FirstMacro set for the next
  // dictionary search.
  if (first) FirstMacro = false;
}

void TFormImages::SendCommandKey(QWidget* window, const QString& text) {
  // Set before setText, whose change signal runs editCommandChange at once and reads the target.
  CommandTarget = window;
  QString command = editCommand->text() + text;
  if (command.size() > kCommandLength) command = command.right(kCommandLength);
  editCommand->setText(command);
}

void TFormImages::editCommandChange() {
  // Keeps the clear() below from calling this handler again through textChanged.
  handlerAttached_ = false;
  QString text = editCommand->text();
  while (!text.isEmpty() && text.front() == ' ') text.remove(0, 1);
  if (CommandTarget != nullptr && Dictionary != nullptr && CommandTarget == Dictionary->ToolWindow() &&
      DictionaryTypedCommand && DictionaryTypedCommand(text) > 0) {
    editCommand->clear();
  }
  handlerAttached_ = true;
}

}  // namespace parlino
