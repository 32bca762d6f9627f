/*
 * Asks the user what to do about a word that a search did not find and hands the choice back as a
 * dialog result code. The constructor builds only widgets and connections. Prepare, run on each
 * show, writes the texts and fills the suggestions, so Word, StoppedByUser and VerbMode must be
 * set before the dialog is shown. Suggestions go from the speller through the filters of
 * FillSuggestions into the list box, whose selection then decides whether Search is enabled.
 * SuggestionsEnglish and LanguageChanged carry the language state between filling, the language
 * button and the caller.
 */
#include "qtxpro/tools/FormWordNotFound.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Cp1252.h"
#include "common/DLLList.h"
#include "common/Textos.h"
#include "platform/Spelling.h"
#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/ui/SharedSpellers.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Whether `word` is a verb of the language, or the form of one.
bool IsVerbOrVerbForm(bool english, const std::string& word) {
  const TDictionaryLibrary& library = DictionaryLibrary;
  // With the search procedure unbound nothing counts as a verb, so in VerbMode every suggestion is
  // filtered out.
  if (library.BuscarPalabra == nullptr) return false;
  TDLLList* verbs = library.BuscarPalabra(&ArchivosDiccionario, english, word.c_str(), false, false,
                                          2, false, false, nullptr, nullptr, -1);
  const bool found = verbs != nullptr && verbs->Count() > 0;
  // A returned list must be given back even when it is empty, so the count is taken first and the
  // release does not depend on it.
  if (verbs != nullptr) library.TerminarBusqueda(&verbs);
  if (found) return true;
  TDLLList* bases = nullptr;
  // Only the yes or no matters here; the list that may come back in `bases` is released unread.
  const bool based = AddBaseFormsOfWord(ArchivosDiccionario, word, english, false, bases, false, -1);
  if (bases != nullptr) library.TerminarBusqueda(&bases);
  return based;
}

}  // namespace

// The dictionary side works in cp1252 and the speller in UTF-8, so the word is converted on the
// way in and each suggestion on the way out. Without a speller for the language the result is
// empty, which the dialog treats like a word without suggestions.
std::vector<std::string> SpellingSuggestions(bool english, const std::string& word) {
  platform::Speller* speller = SharedSpeller(english);
  std::vector<std::string> out;
  if (speller == nullptr) return out;
  for (const std::string& s : speller->Suggest(Cp1252ToUtf8(word))) out.push_back(Utf8ToCp1252(s));
  return out;
}

TFormWordNotFound::TFormWordNotFound(QWidget* parent)
    : QDialog(parent), suggest_(SpellingSuggestions) {
  setObjectName("FormWordNotFound");
  // Gives 56 with the English interface and 55 otherwise.
  HelpContext = 55 + (InterfaceIsEnglish() ? 1 : 0);
  labelMessageDisplay = new QLabel(this);
  labelMessageDisplay->setObjectName("labelMessageDisplay");
  labelMessageDisplay->setAlignment(Qt::AlignCenter);
  labelMessageDisplay->setWordWrap(true);
  labelMessageDisplay->setMinimumHeight(44);

  panelSuggestions = new QWidget(this);
  panelSuggestions->setObjectName("panelSuggestions");
  labelSuggestions = new QLabel(panelSuggestions);
  listboxSuggestions = new QListWidget(panelSuggestions);
  listboxSuggestions->setObjectName("listboxSuggestions");
  buttonLanguage = new QPushButton(panelSuggestions);
  buttonLanguage->setObjectName("buttonLanguage");
  buttonSearch = new QPushButton(panelSuggestions);
  buttonSearch->setObjectName("buttonSearch");
  // Nothing is selected yet; the selection handler below enables the button once there is a
  // suggestion to search.
  buttonSearch->setEnabled(false);
  auto* suggestions = new QHBoxLayout(panelSuggestions);
  suggestions->addWidget(labelSuggestions);
  suggestions->addWidget(listboxSuggestions, 1);
  suggestions->addWidget(buttonLanguage);
  suggestions->addWidget(buttonSearch);

  buttonAddWordNow = new QPushButton(this);
  buttonAddWordNow->setObjectName("buttonAddWordNow");
  buttonAddWordNow->setDefault(true);
  buttonAddWordLater = new QPushButton(this);
  buttonAddWordLater->setObjectName("buttonAddWordLater");
  buttonIgnore = new QPushButton(this);
  buttonIgnore->setObjectName("buttonIgnore");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonAddWordNow);
  buttons->addWidget(buttonAddWordLater);
  buttons->addWidget(buttonIgnore);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelMessageDisplay);
  layout->addWidget(panelSuggestions);
  layout->addLayout(buttons);
  // Ties the dialog to the layout's size hint, so it shrinks when Prepare hides the suggestion
  // panel.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  resize(403, 144);

  connect(buttonLanguage, &QPushButton::clicked, this, &TFormWordNotFound::buttonLanguageClick);
  connect(buttonSearch, &QPushButton::clicked, this, [this] { done(kNotFoundSearch); });
  connect(buttonIgnore, &QPushButton::clicked, this, [this] { done(kNotFoundIgnore); });
  connect(buttonAddWordNow, &QPushButton::clicked, this, [this] { done(kNotFoundAddNow); });
  connect(buttonAddWordLater, &QPushButton::clicked, this, [this] { done(kNotFoundAddLater); });
  connect(listboxSuggestions, &QListWidget::itemSelectionChanged, this,
          [this] { buttonSearch->setEnabled(!listboxSuggestions->selectedItems().isEmpty()); });
  // A double click can leave its item unselected, for instance with Ctrl held; Search would then
  // return an empty suggestion, so the click is ignored.
  connect(listboxSuggestions, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item != nullptr && item->isSelected()) done(kNotFoundSearch);
  });
}

// Reads the list box directly, so it still answers after the dialog has closed, as long as the
// object lives.
QString TFormWordNotFound::SelectedSuggestion() const {
  const auto selected = listboxSuggestions->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

void TFormWordNotFound::Prepare() {
  // Each showing starts again from the current search direction, dropping a language switch made
  // in an earlier one. This must come before FillSuggestions, which reads SuggestionsEnglish.
  SuggestionsEnglish = GeneralOptions.EnglishToSpanish;
  LanguageChanged = false;
  setWindowTitle(InterfaceQText("Word not Found//Palabra no Encontrada"));
  buttonAddWordNow->setText(InterfaceQText("&Add Now//&Agregar Ahora"));
  buttonAddWordLater->setText(InterfaceQText("Add &Later//Agregar &Luego"));
  buttonIgnore->setText(InterfaceQText("&Ignore//&Ignorar"));
  labelSuggestions->setText(InterfaceQText("Suggestions://Sugerencias:"));
  buttonSearch->setText(InterfaceQText("&Search//&Buscar"));

  const bool restricted = DictionaryLibrary.HayRestricciones != nullptr &&
                          DictionaryLibrary.HayRestricciones(&SearchOptions);
  QString message;
  // Patterns are tested before VerbMode, so a pattern gets this message in either mode. Only a
  // pattern search reports being stopped by the user.
  if (Word.contains('*') || Word.contains('?')) {
    message = InterfaceQText(
        "No words were found searching \"%s\".//No se encontraron palabras buscando \"%s\".");
    if (StoppedByUser)
      message += InterfaceQText(
          "  Process was terminated by user.//  El proceso fue finalizado por el usuario.");
  } else if (VerbMode) {
    message = restricted
                  ? InterfaceQText(
                        "The word \"%s\" has not been found as a verb.  Try unrestricting your "
                        "searches.//La palabra \"%s\" no ha sido encontrada como verbo.  Intente "
                        "quitando la restricci\xF3n de las b\xFAsquedas.")
                  : InterfaceQText(
                        "The word \"%s\" has not been found as a verb.  Please try searching it "
                        "in the dictionary.//La palabra \"%s\" no ha sido encontrada como verbo.  "
                        "Por favor intente buscarla en el diccionario.");
  } else {
    message = restricted ? InterfaceQText(
                               "The word \"%s\" has not been found.  Try unrestricting your "
                               "searches.//La palabra \"%s\" no ha sido encontrada.  Intente "
                               "quitando la restricci\xF3n de las b\xFAsquedas.")
                         : InterfaceQText(
                               "The word \"%s\" has not been found.//La palabra \"%s\" no ha "
                               "sido encontrada.");
  }
  labelMessageDisplay->setText(message.replace("%s", Word));

  FillSuggestions();
  // With no suggestions in the search language the other one is tried as if the user had pressed
  // the button, which also sets LanguageChanged, so the caller knows which language a chosen
  // suggestion belongs to.
  if (listboxSuggestions->count() == 0) buttonLanguageClick();
  panelSuggestions->setVisible(listboxSuggestions->count() > 0);
  // A pattern is no word to add.
  const bool word = !Word.contains('*') && !Word.contains('?');
  buttonAddWordNow->setEnabled(word);
  buttonAddWordLater->setEnabled(word);
}

void TFormWordNotFound::FillSuggestions() {
  // Leaves the list and the button caption untouched when spelling checks are off.
  if (!CommonToolOptions.CheckSpelling) return;
  // The caption names the language of the suggestions now listed, not the one a click switches to.
  buttonLanguage->setText(InterfaceQText(SuggestionsEnglish ? "English//Ingl\xE9s"
                                                            : "Spanish//Espa\xF1ol"));
  std::vector<std::string> found;
  // An empty source is allowed and gives no suggestions; calling an empty std::function would
  // throw.
  if (suggest_) found = suggest_(SuggestionsEnglish, ToCp1252(Word));
  if (VerbMode) {
    // The test uses the suggestions' language, which after a switch differs from the search
    // language.
    std::erase_if(found, [this](const std::string& s) {
      return !IsVerbOrVerbForm(SuggestionsEnglish, s);
    });
  }
  // Drops suggestions that split the word in several, such as "a lot".
  std::erase_if(found, [](const std::string& s) { return s.find(' ') != std::string::npos; });
  listboxSuggestions->clear();
  for (const std::string& s : found) listboxSuggestions->addItem(FromCp1252(s));
}

void TFormWordNotFound::buttonLanguageClick() {
  SuggestionsEnglish = !SuggestionsEnglish;
  // Compared with the search direction rather than just set: searching from English, the first
  // click gives true and a second one, back to English, false.
  LanguageChanged = SuggestionsEnglish != GeneralOptions.EnglishToSpanish;
  // The refilled list starts without a selection.
  buttonSearch->setEnabled(false);
  FillSuggestions();
}

void TFormWordNotFound::showEvent(QShowEvent* event) {
  // Runs before the base handler so that texts and panel are settled when the dialog appears.
  Prepare();
  QDialog::showEvent(event);
}

// Esc is the Ignore button; the title bar's close gives 2.
void TFormWordNotFound::reject() {
  // Both Esc and the title bar end up here; closing_ is what tells them apart.
  if (closing_) {
    done(kNotFoundClosed);
  } else {
    done(kNotFoundIgnore);
  }
}

void TFormWordNotFound::closeEvent(QCloseEvent* event) {
  // QDialog::closeEvent calls reject() before it returns, so the flag needs to be up only around
  // that call. Lowering it afterwards keeps a later Esc from counting as a close.
  closing_ = true;
  QDialog::closeEvent(event);
  closing_ = false;
}

// VerbMode keeps its default of false here; a caller that needs the verb messages has to use the
// dialog class itself.
TNotFoundAnswer RunWordNotFound(QWidget* owner, const QString& word, bool stoppedByUser) {
  TFormWordNotFound dialog(owner);
  dialog.Word = word;
  dialog.StoppedByUser = stoppedByUser;
  TNotFoundAnswer answer;
  answer.Result = dialog.exec();
  // Filled from the selection whatever button ended the dialog, so a suggestion may come with
  // Ignore too; Result tells whether it is to be searched.
  answer.Suggestion = ToCp1252(dialog.SelectedSuggestion());
  answer.LanguageChanged = dialog.LanguageChanged;
  return answer;
}

}  // namespace parlino
