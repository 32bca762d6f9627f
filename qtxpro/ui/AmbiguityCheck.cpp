/*
 * Steps through the words of a text pane, looks each one up in the similars file and opens a
 * dialog for those that have candidates. RunAmbiguityCheck drives it: WordWalker selects a word
 * and remembers its range, the dialog collects the answer, and the walker rewrites that same
 * range. Answers given for a whole text are kept in two maps that live for one run and are
 * consulted before the next lookup. The dialog is reused from word to word and only borrows the
 * candidate list while it is shown. Dictionary texts and literals are Windows-1252 bytes and
 * become QString just before they reach a widget.
 */
#include "qtxpro/ui/AmbiguityCheck.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <map>

#include "common/FlujoDeDatos.h"
#include "common/Textos.h"
#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// Row is the tense byte minus one, column 0 is English and column 1 Spanish; AmbiguityTenseName
// depends on both orders.
constexpr const char* kTenses[17][2] = {
    {"Present Indicative", "Presente Indicativo"},
    {"Imperfect Indicative", "Imperfecto Indicativo"},
    {"Preterite Indicative", "Pret\xE9rito Indicativo"},
    {"Future Indicative", "Futuro Indicativo"},
    {"Conditional Indicative", "Potencial Simple Indicativo"},
    {"Present Subjunctive", "Presente Subjuntivo"},
    {"Imperfect Subjunctive", "Imperfecto Subjuntivo"},
    {"Imperfect Subjunctive 2", "Imperfecto Subjuntivo 2"},
    {"Imperative", "Imperativo"},
    {"Present Perfect Indicative", "Presente Perfecto Indicativo"},
    {"Past Perfect Indicative", "Pluscuamperfecto Indicativo"},
    {"Preterite Perfect Indicative", "Pret\xE9rito Anterior Indicativo"},
    {"Future Perfect Indicative", "Futuro Perfecto Indicativo"},
    {"Conditional Perfect Indicative", "Potencial Compuesto Indicativo"},
    {"Present Perfect Subjunctive", "Presente Perfecto Subjuntivo"},
    {"Past Perfect Subjunctive", "Pluscuamperfecto Subjuntivo"},
    {"Past Perfect Subjunctive 2", "Pluscuamperfecto Subjuntivo 2"},
};

// One nonzero byte is enough, so a record with a zero tense byte can still count as a verb form;
// its tense name is then empty.
bool IsVerbForm(const TRegistroPalabra& r) {
  return r.Flexion[0] != 0 || r.Flexion[1] != 0 || r.Flexion[2] != 0 || r.Flexion[3] != 0;
}

std::string FirstTranslation(const TRegistroPalabra& r) {
  // The function is reached through a pointer that may be unset; a candidate is then listed with
  // an empty translation instead of failing the check.
  if (DictionaryLibrary.ObtenerPrimeraTraduccion == nullptr) return {};
  const char* text = DictionaryLibrary.ObtenerPrimeraTraduccion(&ArchivosDiccionario, false, r.Posicion,
                                                                nullptr, 1);
  return text == nullptr ? std::string() : std::string(text);
}

QString Q(const std::string& cp1252) { return FromCp1252(cp1252); }

// A word of the text: letters, with an apostrophe inside.
bool IsWordCharacter(QChar c) { return c.isLetter() || c == '\'' || c == QChar(0x2019); }

// The words of a pane, one after another, as a spelling checker walks them.
class WordWalker {
 public:
  explicit WordWalker(QTextEdit& pane) : pane_(pane) {}
  // The next word, selected in the pane; empty at the end.
  QString Next() {
    const QTextDocument& doc = *pane_.document();
    // characterCount includes the final paragraph separator, so an empty document gives 1 and the
    // scan has an end of 0.
    const int end = doc.characterCount() - 1;
    int at = position_;
    while (at < end && !IsWordCharacter(doc.characterAt(at))) ++at;
    int last = at;
    while (last < end && IsWordCharacter(doc.characterAt(last))) ++last;
    // No apostrophe at either end of a word.
    while (last > at && !doc.characterAt(last - 1).isLetter()) --last;
    if (last <= at) return {};
    start_ = at;
    length_ = last - at;
    // The next scan resumes behind this word; Replace moves the mark again when the length
    // changes.
    position_ = last;
    QTextCursor c(pane_.document());
    c.setPosition(start_);
    c.setPosition(start_ + length_, QTextCursor::KeepAnchor);
    // The pane receives the selection itself, because SelectionRect later reads the pane's cursor
    // and the user must see which word is meant.
    pane_.setTextCursor(c);
    pane_.ensureCursorVisible();
    return c.selectedText();
  }
  // Rewrites the range found by the last Next, so it must follow a call that returned a word. The
  // scan then continues behind the new text, which is not checked itself: a 2-letter word at 10
  // replaced by 5 letters moves position_ from 12 to 15.
  void Replace(const QString& text) {
    QTextCursor c(pane_.document());
    c.setPosition(start_);
    c.setPosition(start_ + length_, QTextCursor::KeepAnchor);
    c.insertText(text);
    length_ = static_cast<int>(text.size());
    position_ = start_ + length_;
    // Inserting drops the selection, so the new text is selected again in the word's place.
    c.setPosition(start_);
    c.setPosition(position_, QTextCursor::KeepAnchor);
    pane_.setTextCursor(c);
  }
  // The selection's rectangle on the screen.
  QRect SelectionRect() const {
    // cursorRect works in viewport coordinates and gives the caret at the selection's end. Its top
    // and bottom are what the dialog placement uses, hence the mapping to the screen.
    const QRect r = pane_.cursorRect(pane_.textCursor());
    return QRect(pane_.viewport()->mapToGlobal(r.topLeft()), r.size());
  }

 private:
  QTextEdit& pane_;
  // Document position where the next scan begins.
  int position_ = 0;
  // Start and length of the last word found, the range that Replace overwrites.
  int start_ = 0;
  int length_ = 0;
};

// The replacement written like the occurrence it replaces: an initial
// capital, or all capitals.
QString LikeOccurrence(const QString& replacement, const QString& occurrence) {
  // A lower-case occurrence takes the replacement exactly as written.
  if (occurrence.isEmpty() || replacement.isEmpty() || !occurrence[0].isUpper()) return replacement;
  // The second character alone decides for all capitals: "ESTA" turns "está" into "ESTÁ", while
  // "Esta" gives "Está". A one-letter occurrence has no second character and gets only the initial
  // capital.
  if (occurrence.size() > 1 && occurrence[1].isUpper()) return replacement.toUpper();
  return replacement.left(1).toUpper() + replacement.mid(1);
}

}  // namespace

std::string AmbiguityTenseName(uint8_t tense, bool english) {
  if (tense < 1 || tense > 17) return {};
  // Tense 3 reads row 2, "Preterite Indicative" in English. The result is still Windows-1252 and
  // needs converting before display.
  return kTenses[tense - 1][english ? 0 : 1];
}

std::string CandidateForm(const TRegistroPalabra& candidate) {
  const std::string headword(TextoDePalabra(candidate));
  // Other words need no conjugation, and a person above 7 is turned away before the table of forms
  // is asked for it.
  if (!IsVerbForm(candidate) || candidate.Flexion[1] > 7) return headword;
  const TFormasConjugadas forms =
      Conjugar(&ArchivosDiccionario, PeticionDeVerbo(candidate, candidate.Flexion[0]));
  const std::string form = FormaDeTabla(forms.Tabla, candidate.Flexion[1]);
  // A verb may lack a form for this tense and person; the headword keeps the list entry from being
  // blank.
  return form.empty() ? headword : form;
}

// Builds the controls without visible captions. Each caption is stored as an "English//Spanish"
// pair in the "bilingual" property, and the closing call to ApplyInterfaceLanguage fills in one
// half, so the language can be switched later without rebuilding anything.
TFormAmbiguityCheckDialog::TFormAmbiguityCheckDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormAmbiguityCheckDialog");
  const auto label = [this](const char* name, const char* bilingual) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setProperty("bilingual", QByteArray(bilingual));
    return l;
  };
  // These labels show data and carry no "bilingual" property, which is how ApplyInterfaceLanguage
  // knows to leave them alone.
  const auto value = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  const auto button = [this](const char* name, const char* bilingual) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setProperty("bilingual", QByteArray(bilingual));
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter in the
    // replacement field would press one of them.
    b->setAutoDefault(false);
    return b;
  };
  labelAmbiguousWord = label("labelAmbiguousWord", "A&mbiguous Word://Palabra A&mbigua:");
  editAmbiguousWord = new QLineEdit(this);
  editAmbiguousWord->setObjectName("editAmbiguousWord");
  editAmbiguousWord->setReadOnly(true);
  labelReplaceWith = label("labelReplaceWith", "&Replace With://&Reemplazar con:");
  editReplaceWith = new QLineEdit(this);
  editReplaceWith->setObjectName("editReplaceWith");
  labelSuggestions = label("labelSuggestions", "&Suggestions://&Sugerencias:");
  listboxSuggestions = new QListWidget(this);
  listboxSuggestions->setObjectName("listboxSuggestions");
  buttonIgnore = button("buttonIgnore", "&Ignore//&Ignorar");
  buttonIgnoreAll = button("buttonIgnoreAll", "I&gnore All//I&gnorar Todas");
  buttonChange = button("buttonChange", "&Change//&Cambiar");
  buttonChangeAll = button("buttonChangeAll", "Change &All//Cambiar &Todas");
  buttonCancel = button("buttonCancel", "Cancel//Cancelar");
  groupBoxInformacion = new QGroupBox(this);
  groupBoxInformacion->setObjectName("groupBoxInformacion");
  groupBoxInformacion->setProperty("bilingual", QByteArray("  Information  //  Informaci\xF3n  "));
  labelTranslation = value("labelTranslation");
  notebookInformacion = new QStackedWidget(groupBoxInformacion);
  notebookInformacion->setObjectName("notebookInformacion");
  labelVerb = value("labelVerb");
  labelTense = value("labelTense");
  labelPerson = value("labelPerson");
  labelWord = value("labelWord");
  labelPartOfSpeech = value("labelPartOfSpeech");

  // Their "&" marks the key that reaches the field.
  labelAmbiguousWord->setBuddy(editAmbiguousWord);
  labelReplaceWith->setBuddy(editReplaceWith);
  labelSuggestions->setBuddy(listboxSuggestions);
  const auto row = [&](QGridLayout* grid, int r, QLabel* caption, QLabel* shown) {
    grid->addWidget(caption, r, 0);
    grid->addWidget(shown, r, 1);
  };
  auto* verbPage = new QWidget;
  auto* verbGrid = new QGridLayout(verbPage);
  row(verbGrid, 0, label("Label1", "Verb://Verbo:"), labelVerb);
  row(verbGrid, 1, label("Label2", "Tense://Tiempo:"), labelTense);
  row(verbGrid, 2, label("Label3", "Person://Persona:"), labelPerson);
  auto* wordPage = new QWidget;
  auto* wordGrid = new QGridLayout(wordPage);
  row(wordGrid, 0, label("Label5", "Word://Palabra:"), labelWord);
  row(wordGrid, 1, label("Label6", "Part of Speech://Parte de Oraci\xF3n:"), labelPartOfSpeech);
  // The order fixes the page numbers: listboxSuggestionsClick selects 0 for verb forms and 1 for
  // other words.
  notebookInformacion->addWidget(verbPage);
  notebookInformacion->addWidget(wordPage);
  auto* info = new QGridLayout(groupBoxInformacion);
  row(info, 0, label("Label4", "Translation://Traducci\xF3n:"), labelTranslation);
  info->addWidget(notebookInformacion, 1, 0, 1, 2);

  auto* grid = new QGridLayout(this);
  grid->addWidget(labelAmbiguousWord, 0, 0);
  grid->addWidget(editAmbiguousWord, 1, 0);
  grid->addWidget(labelReplaceWith, 2, 0);
  grid->addWidget(editReplaceWith, 3, 0);
  grid->addWidget(labelSuggestions, 4, 0);
  grid->addWidget(listboxSuggestions, 5, 0);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {buttonIgnore, buttonIgnoreAll, buttonChange, buttonChangeAll, buttonCancel})
    buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 1, 6, 1);
  grid->addWidget(groupBoxInformacion, 6, 0, 1, 2);

  // textChanged also fires for setText, so a replacement filled in from the list reaches
  // ReplaceText just as typed text does.
  connect(editReplaceWith, &QLineEdit::textChanged, this, [this](const QString& t) { ReplaceText = t; });
  connect(listboxSuggestions, &QListWidget::itemClicked, this, [this] { listboxSuggestionsClick(); });
  // The first click of the pair has already copied the suggestion into the replacement field, so
  // the double click only has to accept it.
  connect(listboxSuggestions, &QListWidget::itemDoubleClicked, this, [this] { Finish(kChange, true); });
  connect(buttonIgnore, &QPushButton::clicked, this, [this] { Finish(kIgnore, false); });
  connect(buttonIgnoreAll, &QPushButton::clicked, this, [this] { Finish(kIgnoreAll, false); });
  connect(buttonChange, &QPushButton::clicked, this, [this] { Finish(kChange, true); });
  connect(buttonChangeAll, &QPushButton::clicked, this, [this] { Finish(kChangeAll, true); });
  connect(buttonCancel, &QPushButton::clicked, this, [this] { Finish(kCancel, false); });
  ApplyInterfaceLanguage();
}

void TFormAmbiguityCheckDialog::Finish(int result, bool needsReplacement) {
  // Change and Change All do nothing while the replacement is empty: the dialog stays open and no
  // word is deleted by accident.
  if (needsReplacement && ReplaceText.isEmpty()) return;
  done(result);
}

// Uses the current EnglishInterface, so it has to be called again after that field changes; the
// constructor's own call sees the default.
void TFormAmbiguityCheckDialog::ApplyInterfaceLanguage() {
  const auto half = [this](const QByteArray& text) {
    return FromCp1252(SelectLanguageText(EnglishInterface, text.toStdString()));
  };
  // The literal is split because e, d and a are hexadecimal digits: written in one piece, the
  // escape would swallow the letters after \xFC.
  setWindowTitle(half("Ambiguity Check//Revisi\xF3n de Ambig\xFC" "edad"));
  // findChildren searches all levels, so captions that the layouts moved into the group box pages
  // are found too.
  for (QLabel* l : findChildren<QLabel*>()) {
    if (const QByteArray text = l->property("bilingual").toByteArray(); !text.isEmpty()) l->setText(half(text));
  }
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (const QByteArray text = b->property("bilingual").toByteArray(); !text.isEmpty()) b->setText(half(text));
  }
  // The group box is neither a label nor a button, so the loops above miss it.
  groupBoxInformacion->setTitle(half(groupBoxInformacion->property("bilingual").toByteArray()));
}

// Adds one row per entry in the same order, which lets listboxSuggestionsClick use the row number
// as an index into Entries. With no Entries the list stays empty.
void TFormAmbiguityCheckDialog::FillSuggestions() {
  editAmbiguousWord->setText(AmbiguousWord);
  listboxSuggestions->clear();
  if (Entries == nullptr) return;
  for (const TRegistroPalabra& candidate : *Entries) {
    // The form comes first and " (" separates it from the translation; the click handler cuts the
    // text at that mark to get the form back.
    listboxSuggestions->addItem(Q(CandidateForm(candidate) + " (" + FirstTranslation(candidate) + ")"));
  }
  if (listboxSuggestions->count() > 0) {
    listboxSuggestions->setCurrentRow(0);
    // Setting the row from code does not emit itemClicked, so the details and the replacement are
    // filled by a direct call.
    listboxSuggestionsClick();
  }
}

void TFormAmbiguityCheckDialog::listboxSuggestionsClick() {
  const int row = listboxSuggestions->currentRow();
  // currentRow is -1 when nothing is selected, and Entries is null between words.
  if (Entries == nullptr || row < 0 || row >= static_cast<int>(Entries->size())) return;
  TRegistroPalabra candidate = (*Entries)[static_cast<std::size_t>(row)];
  // Keeps the part before the first " (", so "está (is)" yields "está"; the change signal then
  // updates ReplaceText.
  editReplaceWith->setText(listboxSuggestions->item(row)->text().section(" (", 0, 0));
  const QString headword = Q(std::string(TextoDePalabra(candidate)));
  if (IsVerbForm(candidate)) {
    labelVerb->setText(headword);
    labelTense->setText(Q(AmbiguityTenseName(candidate.Flexion[0], EnglishInterface)));
    labelPerson->setText(QString::number(candidate.Flexion[1]));
    notebookInformacion->setCurrentIndex(0);
  } else {
    labelWord->setText(headword);
    labelPartOfSpeech->setText(Q(GetCategoryText(EnglishInterface, false, candidate.ParteDeLaOracion,
                                                 candidate.Subcategoria, candidate.Genero,
                                                 candidate.Numero, &candidate, false)));
    notebookInformacion->setCurrentIndex(1);
  }
  labelTranslation->setText(Q(FirstTranslation(candidate)));
}

bool RunAmbiguityCheck(TArchivosDiccionario& context, const std::string& databasesFolder,
                       bool englishInterface, bool caseSensitive, bool initialH, bool nOmission,
                       QTextEdit& pane, bool report, const TAmbiguityCheckHooks& hooks,
                       bool* replaced) {
  // Set before anything can return, so the caller gets a defined value even when the file does not
  // open.
  if (replaced != nullptr) *replaced = false;
  // A QTextCursor is adjusted by its document as text is inserted or removed, so after
  // replacements it still marks the text the user had selected.
  const QTextCursor selection = pane.textCursor();
  std::string error;
  const auto similars = FlujoDeArchivo::Abrir(databasesFolder + kSimilarsFileName,
                                              FlujoDeArchivo::Modo::kSoloLectura, &error);
  if (similars == nullptr) {
    // Reporting "0 words checked" here would call a failure a success.
    if (hooks.ShowError) hooks.ShowError(QString::fromStdString(error));
    return false;
  }
  TFormAmbiguityCheckDialog dialog(pane.window());
  dialog.EnglishInterface = englishInterface;
  // The constructor labelled the dialog in the default language; this applies the one just set.
  dialog.ApplyInterfaceLanguage();
  // Only the presence of a key counts here; the stored bool is not read. Lower-case keys make one
  // answer cover "esta", "Esta" and "ESTA".
  std::map<QString, bool> ignoreAll;            // lower case
  std::map<QString, QString> changeAll;         // lower case -> replacement
  WordWalker walker(pane);
  int32_t counted = 0;
  bool stopped = false;
  for (QString word; !(word = walker.Next()).isEmpty();) {
    // Counts words before any lookup, so those ignored or changed without a question are part of
    // the reported number.
    ++counted;
    const QString key = word.toLower();
    if (ignoreAll.count(key) > 0) continue;
    if (const auto change = changeAll.find(key); change != changeAll.end()) {
      // The stored replacement is fitted to the capitals of this occurrence, since the key has
      // lost them.
      walker.Replace(LikeOccurrence(change->second, word));
      if (replaced != nullptr) *replaced = true;
      continue;
    }
    const std::vector<TRegistroPalabra> entries = FindEntriesForInflectedWord(
        context, *similars, false, ToCp1252(word), caseSensitive, initialH, nOmission);
    if (entries.empty()) continue;
    // Below the word, or above it when the screen has no room below.
    const QRect word_rect = walker.SelectionRect();
    const QRect screen = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->geometry()
                                                                  : QRect(0, 0, 1024, 768);
    // The size must be settled first, because the placement below depends on the dialog's height
    // and width.
    dialog.adjustSize();
    int top = word_rect.bottom();
    // On a screen 768 high, a word from 684 to 700 and a dialog of 300 would end at 1000, past
    // 767, so the dialog moves up to 384. The 0 keeps its top on the screen when there is too
    // little room above as well.
    if (top + dialog.height() > screen.bottom()) top = std::max(0, word_rect.top() - dialog.height());
    dialog.move(screen.width() / 2 - dialog.width() / 2, top);
    dialog.AmbiguousWord = word;
    dialog.Entries = &entries;
    // Both clears must precede FillSuggestions, which writes the first candidate into them.
    // ReplaceText is cleared directly because clearing an already empty field emits no signal.
    dialog.ReplaceText.clear();
    dialog.editReplaceWith->clear();
    dialog.FillSuggestions();
    // A hook, when given, replaces the modal loop and must return one of the dialog's result
    // codes.
    const int result = hooks.ShowDialog ? hooks.ShowDialog(dialog) : dialog.exec();
    // The entries belong to this pass of the loop, so the dialog must not keep their address.
    dialog.Entries = nullptr;
    if (result == TFormAmbiguityCheckDialog::kChange) {
      // A single change is written exactly as it stands in the field, without adapting its
      // capitals.
      walker.Replace(dialog.ReplaceText);
    } else if (result == TFormAmbiguityCheckDialog::kChangeAll) {
      // Stored as entered rather than as written here, so that later occurrences are each fitted
      // to their own capitals.
      changeAll[key] = dialog.ReplaceText;
      walker.Replace(LikeOccurrence(dialog.ReplaceText, word));
    } else if (result == TFormAmbiguityCheckDialog::kIgnoreAll) {
      ignoreAll[key] = true;
      // Skips the line after the chain that sets `replaced`, as does the plain ignore below.
      continue;
    } else if (result == TFormAmbiguityCheckDialog::kIgnore) {
      continue;
    } else {
      // Takes in Cancel and any other result, such as the 0 that QDialog returns when closed with
      // Escape. Words already replaced stay replaced, and `replaced` still says so.
      stopped = true;
      break;
    }
    if (replaced != nullptr) *replaced = true;
  }
  if (stopped) return false;
  pane.setTextCursor(selection);
  if (report && hooks.ShowInformation) {
    hooks.ShowInformation(
        FromCp1252(SelectLanguageText(englishInterface, "The ambiguity check is complete//"
                                                        "Revisi\xF3n de ambig\xFC" "edad completada.")) +
        "\n\n" + FromCp1252(SelectLanguageText(englishInterface, "Words checked://Palabras revisadas:")) +
        " " + QString::number(counted));
  }
  return true;
}

}  // namespace parlino
