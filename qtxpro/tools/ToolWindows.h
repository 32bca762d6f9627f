// The one window of each reference tool that the tool windows open for
// each other. Each window enters itself here when it is created; the entry
// clears itself when the window is destroyed. A request from another tool
// window brings an existing window forward (restored when minimised) and
// has it search the caller's word with its restrictions off for that call;
// otherwise it creates the window, modeless, owned by the caller (closing
// the caller closes it), on the caller's word. The main window's commands
// open their tools modally instead.
#pragma once

class QWidget;

namespace parlino {

class TFormConjugate;
class TFormDictionary;
class TFormThesaurus;

// The present window of each tool, null when there is none.
TFormDictionary* DictionaryWindow();
TFormConjugate* ConjugatorWindow();
TFormThesaurus* ThesaurusWindow();
void RegisterToolWindow(TFormDictionary* window);
void RegisterToolWindow(TFormConjugate* window);
void RegisterToolWindow(TFormThesaurus* window);

// The tool asked for by `caller` (a tool window); the window shown.
TFormDictionary* ShowDictionaryFor(QWidget* caller);
TFormConjugate* ShowConjugatorFor(QWidget* caller);
TFormThesaurus* ShowThesaurusFor(QWidget* caller);

}  // namespace parlino
