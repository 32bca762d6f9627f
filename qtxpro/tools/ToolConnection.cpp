/*
 * Runs one tool window modally on a word and gives back what the user chose there. The shared
 * TFormImages instance carries the exchange: the word goes in as DDEIn, a macro made of a keyword
 * and the word starts the search, and DDEOut is read once exec has returned. The conversation
 * opens before the window is built and closes after the window is gone.
 */
#include "qtxpro/tools/ToolConnection.h"

#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/FormThesaurus.h"

namespace parlino {
namespace {

// The conversation closes on every way out.
struct Conversation {
  TFormImages& images = TFormImages::Instance();
  explicit Conversation(const std::string& word) {
    images.DDEServerOpen();
    images.DDEIn = word;
  }
  ~Conversation() { images.DDEServerClose(); }
};

void WithoutResizeButtons(QWidget& window) {
  window.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

// A window that does not take part in the conversation itself searches the
// word directly.
template <class Window, class Search>
void SearchUnlessConnected(TConnectedTool* registered, Window& window, const std::string& word,
                           const char* keyword, Search search) {
  if (word.empty()) return;
  // The caller reads the registered tool after building its window, so a window that entered
  // itself meanwhile is found here.
  if (registered != nullptr && registered->ToolWindow() == &window) {
    TFormImages::Instance().DDEServerExecuteMacro({keyword + word});
  } else {
    search();
  }
}

}  // namespace

std::string RunConnectedTool(QWidget* owner, TConnectedToolKind kind, const std::string& word,
                             TDictionaryWindowPosition position) {
  Conversation conversation(word);
  TFormImages& images = conversation.images;
  switch (kind) {
    case TConnectedToolKind::Dictionary: {
      TFormDictionary window(owner);
      WithoutResizeButtons(window);
      // The keyword and the word are joined without a separator: "casa" is sent as "dsearchcasa".
      if (!images.DDEIn.empty()) images.DDEServerExecuteMacro({"dsearch" + images.DDEIn});
      // Without a word the dictionary is centred, whatever `position` asks for.
      window.DictionaryWindowPosition = images.DDEIn.empty() ? wpCentered : position;
      window.SetConnectedWithWord(true);
      window.exec();
      break;
    }
    case TConnectedToolKind::Thesaurus: {
      TFormThesaurus window(owner);
      WithoutResizeButtons(window);
      SearchUnlessConnected(images.Thesaurus, window, images.DDEIn, "tsearch",
                            [&] { window.SearchWord(images.DDEIn); });
      window.exec();
      break;
    }
    case TConnectedToolKind::Conjugator: {
      TFormConjugate window(owner);
      WithoutResizeButtons(window);
      SearchUnlessConnected(images.Conjugator, window, images.DDEIn, "csearch",
                            [&] { window.LookUpVerb(images.DDEIn); });
      window.exec();
      break;
    }
  }
  // The result is copied before the destructor of `conversation` closes the server.
  return images.DDEOut;
}

}  // namespace parlino
