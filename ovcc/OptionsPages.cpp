// The pages of the options window and what each control shows: built once,
// each control bound to its field of the working copies in the group that
// fills and collects it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <QVBoxLayout>
#include <string>
#include <type_traits>

#include "common/Common_Products.h"
#include "common/FavoritesMaintenance.h"
#include "common/Textos.h"
#include "forms/UiText.h"
#include "ovcc/OptionsWindow.h"
#include "ovcc/OptionsWindowParts.h"
#include "platform/Autostart.h"

namespace parlino {

using namespace center;

namespace {

// The short texts standing for the pictures of the radio pairs: languages,
// directions and views.
const char* const kStandardPictures[] = {"EN", "ES", "EN > ES", "ES > EN", "List", "Tree"};
// Indexed by the tag of the position buttons on the Tapvoro page, so the order must match
// kPositions there and the codes 0 to 5 kept in WindowPosition: tag 3 shows "Left-Bottom".
const char* const kWindowPositionPictures[] = {"Mouse", "Left-Top", "Right-Top", "Left-Bottom",
                                                "Right-Bottom", "Centred"};

// The new layout attaches itself to the box through its parent argument, which is what lets Add
// reach it later with box->layout(). The page must already have a layout of its own; boxes stack
// in it in the order of the calls.
QGroupBox* Box(QWidget* page, const char* caption) {
  auto* box = new QGroupBox(Caption(caption), page);
  new QVBoxLayout(box);
  page->layout()->addWidget(box);
  return box;
}

// Appends the widget to the layout of `box` and gives back the same typed pointer, so creating and
// placing fit in one expression. `box` may be a group box, a row or a page, but a layout must
// already be set on it: layout() would otherwise be null here.
template <typename W>
W* Add(QWidget* box, W* widget) {
  box->layout()->addWidget(widget);
  return widget;
}

// Qt copies the object name, so callers may pass c_str() of a string that ends with the statement,
// as toolbarChecks does with its built names.
QCheckBox* NewCheck(QWidget* box, const char* name, const char* caption) {
  auto* c = Add(box, new QCheckBox(Caption(caption), box));
  c->setObjectName(name);
  return c;
}

// The button comes without a QButtonGroup. Pair, Codes and the Tapvoro block give it one, and
// these are also what ties it to a stored value; a button passed to none of them would show a
// choice that is never saved.
QRadioButton* NewRadio(QWidget* box, const char* name, const char* caption) {
  auto* r = Add(box, new QRadioButton(Caption(caption), box));
  r->setObjectName(name);
  return r;
}

QPushButton* NewButton(QWidget* box, const char* name, const char* caption) {
  auto* b = Add(box, new QPushButton(Caption(caption), box));
  b->setObjectName(name);
  return b;
}

// A number edit with its up-down buttons, after a caption label.
QSpinBox* NewNumber(QWidget* box, const char* name, const char* label, int low, int high,
                    QLabel** labelOut = nullptr) {
  // The box stacks its children vertically, so caption and edit need a row widget with a
  // horizontal layout to stand side by side. Its margins are zero to line the row up with the
  // check boxes above and below, and the closing stretch keeps both at the left.
  auto* row = new QWidget(box);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(Caption(label), row);
  auto* edit = new QSpinBox(row);
  edit->setObjectName(name);
  edit->setRange(low, high);
  layout->addWidget(caption);
  layout->addWidget(edit);
  layout->addStretch(1);
  box->layout()->addWidget(row);
  // Callers that grey the edit through Dependants ask for the label too, so that caption and
  // number are greyed together. The others leave labelOut null.
  if (labelOut != nullptr) *labelOut = caption;
  return edit;
}

// A read-only text edit with a button beside it.
QLineEdit* NewPathEdit(QWidget* box, const char* name, const char* buttonName,
                       QPushButton** button, const char* buttonCaption = "...") {
  auto* row = new QWidget(box);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* edit = new QLineEdit(row);
  edit->setObjectName(name);
  // The user cannot type a path: the text changes through setText alone, from a Fill or from the
  // chooser behind the button. `button` is written without a test, so unlike labelOut in NewNumber
  // it must not be null.
  edit->setReadOnly(true);
  *button = new QPushButton(Caption(buttonCaption), row);
  (*button)->setObjectName(buttonName);
  layout->addWidget(edit, 1);
  layout->addWidget(*button);
  box->layout()->addWidget(row);
  return edit;
}

QToolButton* NewPicture(QWidget* box, const char* name) {
  auto* p = Add(box, new QToolButton(box));
  p->setObjectName(name);
  // -1 means no picture; it stays until the first refresh of BindPicture puts an index in its
  // place.
  p->setProperty("picture", -1);
  return p;
}

// `index` is -1 for an empty button or 0 to 5 into kStandardPictures. The upper end is not tested,
// so a pair must start at 0, 2 or 4 to keep both its pictures inside the table. The property keeps
// the number beside the text, which lets other code read the state without comparing texts.
void ShowPicture(QAbstractButton* picture, int index) {
  picture->setProperty("picture", index);
  picture->setText(index < 0 ? QString() : QString::fromLatin1(kStandardPictures[index]));
}

// The picture of a radio pair follows its checked button; clicking the
// picture checks the other one.
void BindPicture(QToolButton* picture, QRadioButton* first, QRadioButton* second, int firstPicture,
                 std::vector<std::function<void()>>& handlers) {
  // Captures the pointers and the index by value, because the handler outlives this call. With
  // firstPicture 2, the directions, a checked first button shows entry 2, "EN > ES", a checked
  // second one entry 3, "ES > EN", and with neither checked the index is -1 and the text is
  // emptied.
  auto refresh = [=] {
    ShowPicture(picture, first->isChecked()    ? firstPicture
                         : second->isChecked() ? firstPicture + 1
                                               : -1);
  };
  // The picture is the context object of the connections, so Qt drops them when it is destroyed
  // and refresh never runs on a dead widget.
  QObject::connect(first, &QRadioButton::toggled, picture, refresh);
  QObject::connect(second, &QRadioButton::toggled, picture, refresh);
  // With neither button checked the click checks the first one, since the test asks about the
  // first alone. The two buttons must share an exclusive group by then, or the old choice would
  // stay checked beside the new one.
  QObject::connect(picture, &QToolButton::clicked, picture, [=] {
    (first->isChecked() ? second : first)->setChecked(true);
    refresh();
  });
  // toggled is sent on a change only. A Fill that finds the buttons already as stored sends
  // nothing and would leave the picture at -1, so the caller also gets refresh to register with
  // After.
  handlers.push_back(refresh);
}

// Each dependant is enabled exactly while the check box is checked.
std::function<void()> Dependants(QCheckBox* box, std::vector<QWidget*> dependants) {
  // Copies the list of widgets, since the handler is kept both by the connection and by the
  // caller. It is returned as well as connected because toggled is silent when a Fill leaves the
  // box unchanged, for example unchecked at creation and stored as false; run from After, it still
  // greys the dependants.
  auto apply = [box, dependants] {
    for (QWidget* d : dependants) d->setEnabled(box->isChecked());
  };
  QObject::connect(box, &QCheckBox::toggled, box, apply);
  return apply;
}

// The search goes through all depths, so controls inside boxes and rows are found, but just those
// that exist at the time of the call: call it after the page is built. QAbstractButton covers
// check, radio, push and tool buttons. Labels are left as they are and stay readable. A Dependants
// handler would enable its widgets again, so the pages that call this have none.
void DisableAll(QWidget* page) {
  for (QWidget* child : page->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QSpinBox*>(child) ||
        qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child) ||
        qobject_cast<QTreeWidget*>(child)) {
      child->setEnabled(false);
    }
  }
}

// Runs `clicked` when the watched widget is released under the left button.
class TClickFilter : public QObject {
 public:
  // The parent owns the filter. Passing the watched widget itself as parent ties the two lifetimes
  // together, as the mailing list link does.
  TClickFilter(QObject* parent, std::function<void()> clicked)
      : QObject(parent), clicked_(std::move(clicked)) {}

 protected:
  // The event type is tested before the cast, which is valid for mouse events only. Returning true
  // ends the handling of a left release, so the watched widget never sees it; all other events, a
  // right release among them, take their usual way.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      clicked_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> clicked_;
};

// The rows of the technical dictionaries: a selected or focused row black
// with white text; any other on the window colour, its status grey when
// disabled and green when enabled. Texts start 6 pixels into their column.
class TDictionaryListDelegate : public QStyledItemDelegate {
 public:
  // Keeps a reference to the language flag, not its value, so each paint compares with the texts
  // of the language in force at that moment. The flag must therefore outlive the delegate; never
  // pass a temporary.
  TDictionaryListDelegate(QObject* parent, const bool& windowEnglish)
      : QStyledItemDelegate(parent), windowEnglish_(windowEnglish) {}

  // Draws the whole cell itself and does not call the base class, so icons, check marks and focus
  // frames of an item would not appear. Anything a row should show beyond its text has to be drawn
  // here.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool marked = (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) != 0;
    // The view is null when the option carries no widget or one of another kind; the font then
    // comes from the option. The colour for ordinary text is taken from the palette, so it follows
    // the desktop's theme.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    QColor text = marked ? QColor(Qt::white) : option.palette.color(QPalette::Text);
    if (!marked && index.column() == 1) {
      const QString status = index.data().toString();
      // The status is recognised by its displayed text, so whoever fills column 1 must use these
      // same words in the window's language. In an English window "Disabled" turns grey, while
      // "Deshabilitado" matches nothing and keeps the palette's text colour. Marked rows skip the
      // test and stay white on black.
      if (status == Half(windowEnglish_, "Disabled//Deshabilitado")) text = QColor(128, 128, 128);
      if (status == Half(windowEnglish_, "Enabled//Habilitado")) text = QColor(0, 128, 0);
    }
    painter->save();
    // The background covers the full cell, while the text below gets a rectangle whose left edge
    // alone is moved: a column 230 wide leaves 224 for the text. Filling first matters, since the
    // fill would cover text drawn before it.
    painter->fillRect(option.rect, marked ? QColor(Qt::black)
                                          : option.palette.color(QPalette::Base));
    painter->setPen(text);
    painter->setFont(view != nullptr ? view->font() : option.font);
    painter->drawText(option.rect.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    // Gives the painter back with its old pen and font; the view goes on to use the same painter
    // for the next cells.
    painter->restore();
  }

 private:
  // Picks one half of a text written as "English//Spanish", the form used for the captions of the
  // pages too.
  static QString Half(bool english, const char* text) {
    return QString::fromStdString(SelectLanguageText(english, text));
  }
  const bool& windowEnglish_;
};

}  // namespace

// Opens the group that the binders after it fill in. Check, Pair, Codes, Number, Text and After
// work on groups_.back(), so the first of them on a page must come after this call; a control
// bound too early would land in the group of the page before.
TFormMainCC::Group& TFormMainCC::NewGroup(QWidget* key) {
  groups_.push_back({key, {}, {}, {}});
  return groups_.back();
}

// Both handlers keep a reference to `field`, so it must be a member of options that live as long
// as the window, never a local. Nothing is copied at the time of the call: Fill moves the field
// into the box, Collect moves the box into the field, and the field stays untouched in between.
void TFormMainCC::Check(QCheckBox* box, bool& field) {
  groups_.back().Fill.push_back([box, &field] { box->setChecked(field); });
  groups_.back().Collect.push_back([box, &field] { field = box->isChecked(); });
}

// `first` is the button that stands for true. With EnglishToSpanish false, Fill checks the second
// button, "Spanish to English", and Collect then reads false because the first is unchecked.
// Swapping the two arguments would turn the stored option around without any error. The button
// group makes the pair exclusive whatever else shares its parent.
void TFormMainCC::Pair(QRadioButton* first, QRadioButton* second, bool& field) {
  auto* group = new QButtonGroup(this);
  group->addButton(first);
  group->addButton(second);
  groups_.back().Fill.push_back([=, &field] { (field ? first : second)->setChecked(true); });
  groups_.back().Collect.push_back([first, &field] { field = first->isChecked(); });
}

// The stored code is the button's id in the group, so codes need not start at 0 or follow the
// order on the page. `codes` must be at least as long as `buttons`, without duplicates or negative
// numbers, since -1 is Qt's answer for no button. For StartupTool, whose codes are 1 to 4, a
// stored 3 checks the third button.
template <typename T>
void TFormMainCC::Codes(const std::vector<QRadioButton*>& buttons, const std::vector<int>& codes,
                        T& field) {
  auto* group = new QButtonGroup(this);
  for (size_t i = 0; i < buttons.size(); ++i) group->addButton(buttons[i], codes[i]);
  groups_.back().Fill.push_back([group, &field] {
    QAbstractButton* button = group->button(static_cast<int>(field));
    if (button != nullptr) {
      button->setChecked(true);
      return;
    }
    // A value of no button checks none.
    group->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so it has to be non-exclusive for
    // this loop; turning it back on afterwards makes later clicks exclusive again.
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
  });
  groups_.back().Collect.push_back([group, &field] {
    // When nothing is checked the field keeps its value. A code this page does not know, say 7
    // where the buttons go up to 4, thus survives Fill and Collect until the user picks a button.
    if (group->checkedId() != -1) field = static_cast<T>(group->checkedId());
  });
}

// A spin box holds its value within its range, so this binder does not keep unknown values the way
// Codes does. With a range of 1 to 5000 a stored 0 is shown as 1, and Collect writes 1 back even
// if the user touched nothing.
void TFormMainCC::Number(QSpinBox* edit, int32_t& field) {
  groups_.back().Fill.push_back([edit, &field] { edit->setValue(field); });
  groups_.back().Collect.push_back([edit, &field] { field = edit->value(); });
}

// The limit counts UTF-16 units, not bytes, and is applied before the change to UTF-8. With a
// limit of 255, a text of 255 times "ñ" is stored as 510 bytes. The cut is made in Collect; the
// edit itself goes on showing the full text.
void TFormMainCC::Text(QLineEdit* edit, std::string& field, std::size_t limit) {
  groups_.back().Fill.push_back([edit, &field] { edit->setText(QString::fromStdString(field)); });
  groups_.back().Collect.push_back([edit, &field, limit] {
    field = edit->text().left(static_cast<int>(limit)).toStdString();
  });
}

// For what depends on several controls or must hold after a Fill that changed nothing, such as
// pictures and greyed widgets. It joins the latest group, in the order of the calls.
void TFormMainCC::After(std::function<void()> handler) {
  groups_.back().After.push_back(std::move(handler));
}

// Builds the pages one after the other, each block creating its controls first and then binding
// them. A page must be added before Node can hand out its tree item as parent for others. Handlers
// kept after the return capture widget pointers by value and options by reference; a local
// captured by reference would be gone when they run. Nothing is filled in here, so the controls
// hold Qt's defaults until the Fill handlers run.
void TFormMainCC::BuildPages() {
  std::vector<std::function<void()>> pictures;

  // --- General -------------------------------------------------------------
  QWidget* general = AddPage("General", nullptr, 3, 0);
  {
    QGroupBox* language = Box(general, "Interface Language//Idioma de la Interfaz");
    auto* english = NewRadio(language, "RadioEnglishLanguage", "English//Inglés");
    auto* spanish = NewRadio(language, "RadioSpanishLanguage", "Spanish//Español");
    auto* languagePicture = NewPicture(language, "imageInterfaceLanguage");
    QGroupBox* direction = Box(general, "Direction of Translation//Dirección de Traducción");
    auto* toSpanish =
        NewRadio(direction, "RadioEnglishToSpanish", "English to Spanish//Inglés a Español");
    auto* toEnglish =
        NewRadio(direction, "RadioSpanishToEnglish", "Spanish to English//Español a Inglés");
    auto* directionPicture = NewPicture(direction, "imageDirectionOfTranslation");
    QGroupBox* hints = Box(general, "Popup Hints//Ayudas Flotantes");
    auto* showHints = NewCheck(hints, "CheckShowHints", "Show Hints//Mostrar Ayudas Flotantes");
    auto* shortcuts =
        NewCheck(hints, "CheckShowShortcuts", "Show Shortcuts//Mostrar Teclas Rápidas");
    QLabel* pause = nullptr;
    // The range begins at 1, so a pause of 0 cannot be entered. The label is fetched because it is
    // greyed together with the edit below.
    auto* hintDelay = NewNumber(hints, "EntryHintDelay", "Pause (ms)://Pausa (ms):", 1, 5000, &pause);
    QGroupBox* other = Box(general, "Other Options//Otras Opciones");
    auto* logo = NewCheck(other, "CheckShowLogoAtStartUp",
                          "Show Logo at Startup for//Mostrar Logo al Arranque por");
    QLabel* seconds = nullptr;
    // The caption is the unit, "seconds", and belongs to the check box before it: "Show Logo at
    // Startup for", then the number. The value is the LogoTime that the splash window hands to
    // StartClosing.
    auto* logoTime = NewNumber(other, "editLogoTime", "seconds//segundos", 1, 99, &seconds);
    auto* accents = NewCheck(other, "CheckShowSpanishAccents",
                             "Show Spanish Accents//Mostrar Acentos en Español");

    NewGroup(english);
    // In both pairs the button named first in the option comes first: EnglishInterface true checks
    // "English", EnglishToSpanish true checks "English to Spanish".
    Pair(english, spanish, GeneralOptions.EnglishInterface);
    Pair(toSpanish, toEnglish, GeneralOptions.EnglishToSpanish);
    Check(showHints, GeneralOptions.ShowHints);
    Check(shortcuts, GeneralOptions.ShowShortcuts);
    Number(hintDelay, GeneralOptions.HintDelay);
    Check(logo, GeneralOptions.ShowLogoAtStartup);
    Number(logoTime, GeneralOptions.LogoTime);
    Check(accents, GeneralOptions.ShowSpanishAccents);
    // BindPicture appends one refresh for each pair. 0 selects the pictures "EN" and "ES" and 2
    // selects "EN > ES" and "ES > EN"; the refreshes then go into this group's After list, so that
    // the pictures are right after a Fill that toggled nothing.
    std::vector<std::function<void()>> own;
    BindPicture(languagePicture, english, spanish, 0, own);
    BindPicture(directionPicture, toSpanish, toEnglish, 2, own);
    for (auto& f : own) After(f);
    After(Dependants(showHints, {shortcuts, pause, hintDelay}));
    After(Dependants(logo, {logoTime, seconds}));
  }

  // --- Spell Checker ---------------------------------------------------------
  QWidget* spelling =
      AddPage("Spell Checker//Corrector Ortográfico", Node("General"), 0, 13);
  {
    QGroupBox* box = Box(spelling, "Spelling Dictionaries//Diccionarios de Ortografía");
    // This page binds no field and opens no group. The latest group is still the one of the
    // General page, so a binder added here without a NewGroup before it would join that one.
    auto* panel = Add(box, new QLabel(box));
    panel->setObjectName("panelSpellCheckerOptions");
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setWordWrap(true);
  }

  // --- Parlino ---------------------------------------------------------------
  QWidget* parlino = AddPage("Parlino", nullptr, 0, 1);
  // The subpages hang below this item, so it is fetched after the Parlino page was added. They are
  // all created here, ahead of their contents, which settles their order in one place.
  QTreeWidgetItem* parlinoNode = Node("Parlino");
  QWidget* toolbars = AddPage("Toolbars//Barras de Herramientas", parlinoNode, 0);
  QWidget* interface = AddPage("Interface//Interfaz", parlinoNode, 0);
  QWidget* advanced = AddPage("Advanced//Avanzado", parlinoNode, 0);
  QWidget* interactive = AddPage("Interactive Mode//Modo Interactivo", parlinoNode, 0);
  QWidget* translation = AddPage("Translation//Traducción", parlinoNode, 0);
  {
    QGroupBox* save = Box(parlino, "Save Options//Opciones de Guardado");
    auto* backup = NewCheck(save, "checkAlwaysCreateBackupCopy",
                            "Always Create Backup Copy//Siempre Crear Copia de Respaldo");
    auto* background = NewCheck(save, "checkAllowBackgroundSaves",
                                "Allow Background Saves//Permitir Auto-Guardado");
    auto* saveEach = NewCheck(save, "checkSaveEach", "Save each//Guardar cada");
    QLabel* phrases = nullptr;
    auto* saveEachPhrases = NewNumber(save, "editSaveEach",
                                      "Translated Phrases//Frases Traducidas", 1, 10000, &phrases);
    QGroupBox* documents = Box(parlino, "Documents Location//Ubicación de Documentos");
    Add(documents, new QLabel(Caption("Documents Folder://Carpeta de Documentos:"), documents));
    QPushButton* browse = nullptr;
    // The edit is bound with Text further down, while the button comes back through `browse` and
    // is connected at the end of the block.
    auto* folder = NewPathEdit(documents, "editDocumentsFolder", "buttonBrowseDocumentsFolder",
                               &browse);
    QGroupBox* printing = Box(parlino, "Printing Options//Opciones de Impresión");
    auto* own = NewRadio(printing, "radioPrintUsingQTX", "Print Using Parlino//Imprimir Usando Parlino");
    auto* processor = NewRadio(
        printing, "radioPrintUsingWordProcessor",
        "Print Using Favorite Word Processor//Imprimir Usando Procesador de Palabras Favorito");
    auto* ask = NewRadio(printing, "radioAlwaysAsk", "Always Ask//Siempre Preguntar");

    QGroupBox* bars = Box(toolbars, "Toolbars//Barras de Herramientas");
    // One row for each check box, with a pointer to the option's member, so a single loop can
    // create, grey and bind them. A new toolbar needs just a new row here.
    struct Bar {
      const char* name;
      const char* caption;
      bool TQTXGeneralOptions::*field;
      // False shows the box greyed, so the user cannot change it.
      bool enabled;
    };
    const Bar kBars[] = {
        {"checkQTXStandardToolbar", "Standard//Estándar", &TQTXGeneralOptions::StandardToolbar, true},
        {"checkQTXOrvaneToolsToolbar", "Orvane Tools", &TQTXGeneralOptions::ToolsToolbar, true},
        {"checkQTXFormattingToolbar", "Formatting//Formato",
         &TQTXGeneralOptions::FormattingToolbar, true},
        {"checkQTXStatusBar", "Status Bar//Barra de Estado", &TQTXGeneralOptions::StatusBar, true},
        {"checkQTXLanguageToolbar", "Language//Idioma", &TQTXGeneralOptions::LanguageToolbar, true},
        {"checkQTXSpanishAccentsToolbar", "Spanish Accents//Acentos de Español",
         &TQTXGeneralOptions::SpanishAccentsToolbar, true},
        {"checkQTXTranslationControlsToolbar", "Translation Controls//Controles de Traducción",
         &TQTXGeneralOptions::TranslationControlsToolbar, true},
        {"checkQTXTableToolbar", "Tables and Borders//Tablas y Bordes",
         &TQTXGeneralOptions::TableToolbar, false},
        {"checkQTXAdvancedToolbar", "Advanced//Avanzada", &TQTXGeneralOptions::AdvancedToolbar,
         false},
    };

    // This group also takes the check boxes of the Toolbars page, which are bound in the loop
    // below. Both pages are therefore filled and collected together, and Toolbars has no key of
    // its own.
    NewGroup(backup);
    Check(backup, QTXGeneralOptions.CreateBackupCopy);
    Check(background, QTXGeneralOptions.AllowBackgroundSave);
    Check(saveEach, QTXGeneralOptions.SaveEach);
    Number(saveEachPhrases, QTXGeneralOptions.SaveEachPhrases);
    Text(folder, QTXGeneralOptions.DocumentLocation, 255);
    Codes({own, processor, ask}, {0, 1, 2}, QTXGeneralOptions.Print);
    for (const Bar& bar : kBars) {
      QCheckBox* box = NewCheck(bars, bar.name, bar.caption);
      // Greying does not take the box out of the group: it is still filled and collected, so the
      // stored values of the last two toolbars come back unchanged.
      box->setEnabled(bar.enabled);
      // The member pointer is resolved to a reference into QTXGeneralOptions right here. The
      // handlers keep that reference and not `bar`, which ends with this block.
      Check(box, QTXGeneralOptions.*bar.field);
    }
    After(Dependants(saveEach, {saveEachPhrases, phrases}));
    connect(browse, &QPushButton::clicked, this, [this, folder] {
      // An empty answer from the chooser leaves the old path in place. A chosen one goes into the
      // edit alone; the option follows when the group is collected.
      if (auto chosen = choosers_->Folder(this)) folder->setText(*chosen);
    });
  }
  {
    QGroupBox* layout = Box(interface, "Initial Document Layout//Diseño Inicial del Documento");
    auto* normal = NewRadio(layout, "radioNormalLayout", "Normal");
    auto* print = NewRadio(layout, "radioPrintLayout", "Print//Impresión");
    auto* full = NewRadio(layout, "radioFullPageLayout", "Full Page//Página Completa");
    QGroupBox* view = Box(interface, "View//Ver");
    auto* gridlines =
        NewCheck(view, "checkShowGridlines", "Show Gridlines//Mostrar Líneas de Cuadrícula ");
    auto* symbols = NewCheck(view, "checkShowParagraphSymbols",
                             "Show Paragraph Symbols//Mostrar Símbolos de Párrafo");
    auto* anchors = NewCheck(view, "checkShowAnchorsAndCodes",
                             "Show Anchors and Codes//Mostrar Anclas y Códigos");
    auto* watermark =
        NewCheck(view, "checkShowWatermark", "Show Watermark//Mostrar la Marca de Agua");
    auto* ruler = NewCheck(view, "checkShowRuler", "Show Ruler//Mostrar Regla");
    QGroupBox* arrangement = Box(interface, "Editor Arrangement//Disposición de los Editores");
    auto* vertical = NewRadio(arrangement, "radioVertical", "Vertical");
    auto* horizontal = NewRadio(arrangement, "radioHorizontal", "Horizontal");
    QGroupBox* zoomBox = Box(interface, "Zoom");
    auto* zoom = Add(zoomBox, new QComboBox(zoomBox));
    zoom->setObjectName("comboZoom");
    // These texts are also what is stored for Zoom, taken from the item as displayed. The first
    // eight read the same in both languages; the last two are stored in the language their
    // captions were made in.
    for (const char* item : {"500%", "200%", "150%", "100%", "75%", "50%", "25%", "10%",
                             "Page Width//Ancho de Página", "Full Page//Página Completa"}) {
      zoom->addItem(Caption(item));
    }
    QGroupBox* image = Box(interface, "Background Image//Imagen de Fondo");
    Add(image, new QLabel(Caption("Select Background Image://Seleccione Imagen de Fondo:"), image));
    QPushButton* select = nullptr;
    auto* imageEdit = NewPathEdit(image, "editBackgroundImage", "buttonSelectBackgroundImage", &select);
    NewButton(image, "buttonClearBackgroundImage", "Clear//Borrar");

    NewGroup(normal);
    // The numbers are the stored layout codes, in the order the buttons were made: 0 normal, 1
    // print, 2 full page. EditorArrangement below works the same way, with 0 for vertical and 1
    // for horizontal.
    Codes({normal, print, full}, {0, 1, 2}, QTXGeneralOptions.InterfaceOptions.DocumentLayout);
    Check(gridlines, QTXGeneralOptions.InterfaceOptions.ShowGridlines);
    Check(symbols, QTXGeneralOptions.InterfaceOptions.ShowParagraphSymbols);
    Check(anchors, QTXGeneralOptions.InterfaceOptions.ShowAnchorsAndCodes);
    Check(watermark, QTXGeneralOptions.InterfaceOptions.ShowWatermark);
    Check(ruler, QTXGeneralOptions.InterfaceOptions.ShowRuler);
    Codes({vertical, horizontal}, {0, 1}, QTXGeneralOptions.InterfaceOptions.EditorArrangement);
    // A named reference for the two handlers below. It refers to the option itself, so capturing
    // it by reference stays valid after this block has ended.
    std::string& zoomText = QTXGeneralOptions.InterfaceOptions.Zoom;
    groups_.back().Fill.push_back([zoom, &zoomText] {
      // MatchFixedString compares whole texts without regard to case. "75%" selects index 4; a
      // text such as "80%" gives -1, which leaves the combo box without a selection.
      zoom->setCurrentIndex(zoom->findText(QString::fromStdString(zoomText), Qt::MatchFixedString));
    });
    // A stored text that matches no item is kept rather than emptied.
    groups_.back().Collect.push_back([zoom, &zoomText] {
      if (zoom->currentIndex() >= 0) zoomText = zoom->currentText().toStdString();
    });
    Text(imageEdit, QTXGeneralOptions.InterfaceOptions.BackgroundImage, 255);
    // Comes last so that it finds every control of the page. The group still fills and collects
    // them, which keeps the stored interface options as they were, apart from what the binders
    // themselves adjust.
    DisableAll(interface);
  }
  {
    QGroupBox* other = Box(advanced, "Other Options//Otras Opciones");
    auto* explorer = NewCheck(other, "checkShowDocumentExplorerAtStartup",
                              "Show Document Explorer at Startup//Mostrar Explorador de "
                              "Documentos al Arranque");
    auto* descriptors = NewCheck(other, "checkShowMeaningDescriptors",
                                 "Show Meaning Descriptors//Mostrar Descriptores de Acepciones");
    auto* selectFont = NewButton(other, "buttonSelectDefaultFont",
                                 "Select Default Font//Seleccionar Fuente Predeterminada");
    // A plain label whose text is a sample; the Fill handler below has ShowDefaultFont bring it up
    // to date.
    auto* preview = Add(other, new QLabel(Caption("  Current Font  //  Fuente Actual  "), other));
    preview->setObjectName("labelCurrentDefaultFont");
    QGroupBox* checks = Box(advanced, "Pre-translation Checks//Revisiones antes de Traducción");
    auto* spell = NewCheck(checks, "checkSpellCheckBeforeTranslation",
                           "Spell Check before Translation//Revisión de Ortografía antes de "
                           "Traducción");
    auto* detect = NewCheck(checks, "checkAutoDetectDocumentLanguage",
                            "Auto-Detect Document Language//Detectar Automáticamente Idioma del "
                            "Documento");
    QGroupBox* ambiguity = Box(advanced, "Ambiguity Check//Revisión de Ambigüedad");
    auto* before = NewCheck(ambiguity, "checkAmbiguityCheckBeforeTranslation",
                            "Ambiguity Check before Translation (Spanish to English)//Revisión "
                            "de Ambigüedad antes de Traducción (Español a Inglés)");
    auto* caseSensitive = NewCheck(ambiguity, "checkAmbiguityCheckCaseSensitive",
                                   "Case Sensitive//Sensitivo a Mayúsculas y Minúsculas");
    auto* initialH = NewCheck(ambiguity, "checkCheckForInitialH",
                              "Check for initial 'h'//Revisar 'h' al inicio");
    auto* omission = NewCheck(ambiguity, "checkCheckForNOmission",
                              "Check for 'ñ' omission//Revisar omisión de 'ñ'");

    // The page mixes two option sets: the document explorer belongs to QTXGeneralOptions, the
    // remaining check boxes to QTXAdvancedOptions. Binding one to the wrong set would fail to
    // compile only if the member did not exist there.
    NewGroup(explorer);
    Check(explorer, QTXGeneralOptions.ShowDocumentExplorerAtStartup);
    Check(descriptors, QTXAdvancedOptions.ShowMeaningDescriptors);
    Check(spell, QTXAdvancedOptions.SpellCheckBeforeTranslation);
    Check(detect, QTXAdvancedOptions.AutoDetectLanguage);
    Check(before, QTXAdvancedOptions.AmbiguityCheckBeforeTranslation);
    Check(caseSensitive, QTXAdvancedOptions.AmbiguityCheckCaseSensitive);
    Check(initialH, QTXAdvancedOptions.CheckForInitialH);
    Check(omission, QTXAdvancedOptions.CheckForNOmission);
    // The font has a Fill handler but no Collect: the choice is written to QTXGeneralOptions at
    // the moment it is made, so there is nothing left in a control to gather.
    groups_.back().Fill.push_back([this] { ShowDefaultFont(); });
    connect(selectFont, &QPushButton::clicked, this, [this] {
      // The chosen font is taken at once, not at Ok.
      auto take = [this](const TCenterChoosers::FontChoice& chosen) {
        StoreFont(chosen.Font, chosen.Colour, QTXGeneralOptions);
        ShowDefaultFont();
      };
      // `take` goes to the chooser as well, which may apply a font before it returns, and the
      // final choice is applied once more here. Taking the same font twice has no further effect,
      // because it stores the same values. An empty answer changes nothing at this point, but it
      // does not undo what an earlier call of `take` stored.
      if (auto chosen = choosers_->Font(this, StoredFont(QTXGeneralOptions),
                                        StoredFontColour(QTXGeneralOptions), take)) {
        take(*chosen);
      }
    });
  }
  {
    QGroupBox* operation = Box(interactive, "Default Operation//Operación Predeterminada");
    auto* translate = NewRadio(operation, "radioTranslation", "Translation//Traducción");
    auto* interpret = NewRadio(operation, "radioInterpretation", "Interpretation//Interpretación");
    QGroupBox* meanings = Box(interactive, "Meanings Language//Idioma de las Acepciones");
    auto* english = NewRadio(meanings, "radioQTXEnglishMeaningsLanguage", "English//Inglés");
    auto* spanish = NewRadio(meanings, "radioQTXSpanishMeaningsLanguage", "Spanish//Español");
    NewGroup(translate);
    // Translation is 0 and interpretation 1. The language of the meanings is a bool instead, so it
    // goes through Pair, where the first button, English, stands for true.
    Codes({translate, interpret}, {0, 1}, QTXAdvancedOptions.DefaultOperation);
    Pair(english, spanish, QTXAdvancedOptions.EnglishMeanings);
  }
  {
    QGroupBox* addressing = Box(translation, "Addressing//Tratamiento");
    auto* formal = NewRadio(addressing, "radioFormal", "Formal");
    auto* informal = NewRadio(addressing, "radioInformal", "Informal");
    QGroupBox* gender = Box(translation, "Author Gender//Género del Autor");
    auto* masculine = NewRadio(gender, "radioMasculine", "Masculine//Masculino");
    auto* feminine = NewRadio(gender, "radioFeminine", "Feminine//Femenino");
    QGroupBox* number = Box(translation, "Author Number//Número del Autor");
    auto* singular = NewRadio(number, "radioSingular", "Singular");
    auto* plural = NewRadio(number, "radioPlural", "Plural");
    QGroupBox* sensitivity = Box(translation, "Sensitivity//Sensibilidad");
    std::vector<QRadioButton*> levels;
    // The button's place, its caption and its stored code are the same number, 0 to 4. The codes
    // list given to Codes below must grow with this loop, because it is indexed by the button's
    // position.
    for (int i = 0; i < 5; ++i) {
      const std::string name = "radioSensitivity" + std::to_string(i);
      const std::string caption = std::to_string(i);
      levels.push_back(NewRadio(sensitivity, name.c_str(), caption.c_str()));
    }
    QGroupBox* format = Box(translation, "Format Options//Opciones de Formato");
    // The same scheme as the toolbar table, here with members of TQTXAdvancedOptions and without
    // an enabled column.
    struct Flag {
      const char* name;
      const char* caption;
      bool TQTXAdvancedOptions::*field;
    };
    const Flag kFlags[] = {
        {"checkENTEREndOfPhrase", "<ENTER> = End of Phrase//<RETORNO> = Fin de Frase",
         &TQTXAdvancedOptions::EnterEndsPhrase},
        {"checkPreferNouns", "Prefer Nouns (List of Nouns)//Preferir Sustantivos (Lista)",
         &TQTXAdvancedOptions::PreferNouns},
        {"checkFirstWordIsAlsoProperNoun",
         "First Word is also Proper Noun//Primer Palabra es también Nombre Propio",
         &TQTXAdvancedOptions::FirstWordIsProperNoun},
        {"checkAllNounsAreAlsoProperNouns",
         "All Nouns are also Proper Nouns//Todos los Sustantivos son también Nombres Propios",
         &TQTXAdvancedOptions::NounsAreProperNouns},
        {"checkAllWordsAreOnlyProperNouns",
         "All Words are only Proper Nouns//Todas las Palabras son sólo Nombres Propios",
         &TQTXAdvancedOptions::WordsAreProperNouns},
        {"checkLiteralProperNouns", "Literal Proper Nouns//Nombres Propios Literales",
         &TQTXAdvancedOptions::LiteralProperNouns},
    };
    // One group serves the whole page: the four sets of codes and the check boxes made in the loop
    // at the end.
    NewGroup(formal);
    Codes({formal, informal}, {0, 1}, QTXAdvancedOptions.Address);
    Codes({masculine, feminine}, {0, 1}, QTXAdvancedOptions.AuthorGender);
    Codes({singular, plural}, {0, 1}, QTXAdvancedOptions.AuthorNumber);
    Codes(levels, {0, 1, 2, 3, 4}, QTXAdvancedOptions.Sensitivity);
    for (const Flag& flag : kFlags) {
      // Creates the box and binds it in one step, so the order of kFlags is the order on the page.
      // The reference leads into QTXAdvancedOptions and does not depend on the local table.
      Check(NewCheck(format, flag.name, flag.caption), QTXAdvancedOptions.*flag.field);
    }
  }

  // --- Lumetra and the reference tools --------------------------------------
  QWidget* tools = AddPage("Lumetra", nullptr, 1, 2);
  // Fetched after the Lumetra page exists; the tool pages below all take it as their parent.
  QTreeWidgetItem* toolsNode = Node("Lumetra");
  QWidget* toolsAdvanced = AddPage("Advanced//Avanzado", toolsNode, 1);
  QWidget* favorites = AddPage("Favorite Words//Palabras Favoritas", toolsNode, 1, 11);
  QWidget* dictionary = AddPage("Dictionary//Diccionario", toolsNode, 1, 3);
  QWidget* thesaurus = AddPage("Thesaurus//Sinónimos", toolsNode, 1, 5);
  QWidget* conjugator = AddPage("Verb Conjugator//Conjugador de Verbos", toolsNode, 1, 4);
  QWidget* builder =
      AddPage("Expression Builder//Constructor de Expresiones", toolsNode, 1, 6);
  {
    QGroupBox* search = Box(tools, "Search//Búsqueda");
    auto* progress = NewCheck(search, "CheckShowProgressBar",
                              "Show Progress Bar during Long Searches//Mostrar Barra de Progreso "
                              "durante Búsquedas Extensas");
    auto* checkSpelling = NewCheck(search, "checkCheckSpelling",
                              "Verify Spelling of Words Not Found//Verificar Ortografía de "
                              "Palabras no Encontradas");
    QGroupBox* startup = Box(tools, "Startup Tool//Herramienta de Inicio");
    auto* interpreting = NewRadio(startup, "radioInterpretingDictionary",
                                  "Interpreting Dictionary//Diccionario Intérprete");
    auto* zelmar = NewRadio(startup, "radioZelmarThesaurus", "Zelmar Thesaurus//Sinónimos Zelmar");
    auto* conjugate = NewRadio(startup, "radioConjugate", "Conjugate!//Conjugar!");
    auto* expression = NewRadio(startup, "radioExpressionBuilder",
                                "Expression Builder//Constructor de Expresiones");
    QGroupBox* windows = Box(tools, "Windows//Ventanas");
    auto* last = NewRadio(windows, "radioLastSizeAndPosition",
                          "Last Size and Position//Último Tamaño y Posición");
    auto* minimized = NewRadio(windows, "radioMinimized", "Minimized//Minimizada");
    auto* maximized = NewRadio(windows, "radioMaximized", "Maximized//Maximizada");
    auto* centred = NewRadio(windows, "radioScreenCentered", "Screen Centered//Centrada en Pantalla");
    NewGroup(progress);
    Check(progress, ToolsOptions.ShowProgressBar);
    Check(checkSpelling, ToolsOptions.CheckSpelling);
    // These codes start at 1. A stored 0 therefore checks no button and is kept by Collect until
    // the user chooses a tool.
    Codes({interpreting, zelmar, conjugate, expression}, {1, 2, 3, 4}, ToolsOptions.StartupTool);
    // The window state is kept in GeneralOptions, although the rest of this page belongs to
    // ToolsOptions. Whoever saves or resets one of the two sets has to keep in mind that this page
    // touches both.
    Codes({last, minimized, maximized, centred}, {0, 1, 2, 3}, GeneralOptions.Windows);
  }
  {
    QGroupBox* browser = Box(toolsAdvanced, "Dictionary Browser//Navegador de Diccionario");
    auto* display = NewCheck(browser, "checkDisplayDictionaryBrowser",
                             "Display Dictionary Browser//Desplegar Navegador de Diccionario");
    auto* complete = NewCheck(browser, "checkCompleteWordWhileYouWrite",
                              "Complete Word While You Write//Completar la Palabra Mientras Escribe");
    QLabel* delayLabel = nullptr;
    QLabel* wordsLabel = nullptr;
    auto* delay = NewNumber(browser, "entryDictionaryBrowserDelay",
                            "Delay (in milliseconds)://Pausa (en milisegundos):", 1, 5000,
                            &delayLabel);
    // At least 8 and at most 50 words: a stored 5 is shown as 8 and collected as 8.
    auto* words = NewNumber(browser, "entryWordsToDisplay",
                            "Words to Display://Palabras a Desplegar:", 8, 50, &wordsLabel);
    QGroupBox* history = Box(toolsAdvanced, "History File//Archivo Historial");
    auto* keep = NewCheck(history, "checkKeepRecordOfAllSearches",
                          "Keep Record of Searches//Guardar Historial de Búsquedas");
    auto* empty = NewCheck(history, "checkEmptyHistoryFileOnExit",
                           "Empty History File On Exit//Vaciar Archivo Historial al Salir");
    QGroupBox* initial = Box(toolsAdvanced, "Initial Word//Palabra Inicial");
    auto* random = NewRadio(initial, "radioRandomInitialWord", "Random//Al Azar");
    auto* lastWord = NewRadio(initial, "radioLastSearchedWord",
                              "Last Searched Word//Última Palabra Buscada");
    auto* given = NewRadio(initial, "radioInitialWord", "Initial Word//Palabra Inicial");
    auto* word = Add(initial, new QLineEdit(initial));
    word->setObjectName("editInitialWord");

    NewGroup(display);
    Check(display, ToolsOptions.DisplayDictionaryBrowser);
    // Greys the two number labels with their edits, and the word completion too, while the browser
    // is switched off. Their values are still collected, so switching it on again brings back the
    // old settings.
    After(Dependants(display, {complete, delayLabel, delay, wordsLabel, words}));
    Check(complete, ToolsOptions.CompleteWord);
    Number(delay, ToolsOptions.BrowserDelay);
    Number(words, ToolsOptions.BrowserWords);
    Check(keep, ToolsOptions.KeepSearchRecord);
    Check(empty, ToolsOptions.EmptyHistoryOnExit);
    Codes({random, lastWord, given}, {0, 1, 2}, ToolsOptions.InitialWordSelection);
    // Loading the stored word must not change the choice: the edit's own
    // handler is kept out while it is set.
    std::string& stored = ToolsOptions.InitialWord;
    // Not bound with Text, because this word is stored as cp1252 and Text works with UTF-8.
    // Without the blocker, textChanged would check "Initial Word" during the Fill and turn a
    // stored choice of 0 or 1 into 2.
    groups_.back().Fill.push_back([word, &stored] {
      const QSignalBlocker quiet(word);
      word->setText(FromCp1252(stored));
    });
    // Cuts to 50 characters before the conversion, so the limit is applied to what the user sees
    // in the edit.
    groups_.back().Collect.push_back(
        [word, &stored] { stored = ToCp1252(word->text().left(50)); });
    After(Dependants(keep, {empty}));
    // Typing a word implies wanting it: any change of the text selects "Initial Word", including
    // one that empties the edit.
    connect(word, &QLineEdit::textChanged, given, [given] { given->setChecked(true); });
    // clicked, unlike toggled, is not sent by setChecked. A Fill or the connection above can thus
    // check the button without moving the focus; only the user's own click does, and only while
    // the window is on screen.
    connect(given, &QRadioButton::clicked, word, [this, word] {
      if (isVisible()) word->setFocus();
    });
  }
  {
    // Placed straight on the page without a group box. The list opens no group either: the
    // favourites are handled by BindFavorites and not by Fill and Collect.
    auto* list = Add(favorites, new QTreeWidget(favorites));
    list->setObjectName("listFavoriteWords");
    list->setRootIsDecorated(false);
    list->setSortingEnabled(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(2);
    auto* row = new QWidget(favorites);
    // The layout has to be set on the row before the buttons are made, since NewButton places them
    // through row->layout().
    new QHBoxLayout(row);
    favorites->layout()->addWidget(row);
    auto* emptyAll = NewButton(row, "buttonEmptyFavoriteWordsNow",
                               "Empty Favorite Words//Vaciar Palabras Favoritas");
    auto* remove = NewButton(row, "buttonDeleteSelectedWord",
                             "Delete Selected Word//Borrar Palabra Seleccionada");
    auto* comment = NewButton(row, "buttonWordComment", "Comment//Comentario");
    auto* exportTo = NewButton(row, "buttonExportFavoriteWords", "Export to File//Exportar a Archivo");
    // The four buttons start greyed, and nothing else in this function enables them.
    for (QPushButton* b : {emptyAll, remove, comment, exportTo}) b->setEnabled(false);
    BindFavorites(list, emptyAll, remove, comment, exportTo);
  }
  // What the tool pages share: their three toolbars (the first of which
  // keys the page's group when `key` is set), a view pair and a meanings
  // pair with their pictures; controls named after the tool's `suffix`.
  auto toolbarChecks = [this](QWidget* page, const std::string& suffix, bool key, bool& standard,
                         bool& controls, bool& search) {
    QGroupBox* bars = Box(page, "Toolbars//Barras de Herramientas");
    // The suffix makes the names unique across the tool pages: "Dictionary" gives
    // checkStandardDictionary, "Conjugate" gives checkStandardConjugate.
    auto* first = NewCheck(bars, ("checkStandard" + suffix).c_str(), "Standard//Estándar");
    auto* second = NewCheck(bars, ("checkControls" + suffix).c_str(), "Controls//Controles");
    auto* third = NewCheck(bars, ("checkSearch" + suffix).c_str(), "Search//Búsqueda");
    // Must come before the three binders, which would otherwise write into the group of the page
    // before. The expression builder passes false, because it has already opened its group with
    // another button and a second one would split the page.
    if (key) NewGroup(first);
    Check(first, standard);
    Check(second, controls);
    Check(third, search);
  };
  // `picture` does two jobs: it is the first index into kStandardPictures and it chooses the
  // captions, 4 for the view pair and any other value for the languages. For the suffix
  // "Dictionary" the view pair is named radioNormalViewDictionary and radioTreeViewDictionary,
  // with the picture imageDictionaryView.
  auto pictured = [this](QWidget* page, const std::string& suffix, const char* box,
                         const char* first, const char* second, const char* kind, int picture,
                         auto& field) {
    QGroupBox* group = Box(page, box);
    auto* a = NewRadio(group, ("radio" + std::string(first) + suffix).c_str(),
                       picture == 4 ? "Normal View//Vista Normal" : "English//Inglés");
    auto* b = NewRadio(group, ("radio" + std::string(second) + suffix).c_str(),
                       picture == 4 ? "Tree View//Vista de Árbol" : "Spanish//Español");
    auto* image = NewPicture(group, ("image" + suffix + kind).c_str());
    // The type of the field decides how the pair is stored. A bool makes the first button true; a
    // number such as the uint8_t view makes the first button 0 and the second 1. if constexpr is
    // needed because Pair would not accept a uint8_t field, and the branch not taken is left
    // uncompiled for that type.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, bool>) {
      Pair(a, b, field);
    } else {
      Codes({a, b}, {0, 1}, field);
    }
    std::vector<std::function<void()>> own;
    BindPicture(image, a, b, picture, own);
    for (auto& f : own) After(f);
  };
  // Captures `pictured` by reference, which is fine for a helper called during the building alone.
  // Do not keep `view` or `meanings` in a handler that runs later.
  auto view = [&pictured](QWidget* page, const std::string& suffix, uint8_t& field) {
    pictured(page, suffix, "View//Vista", "NormalView", "TreeView", "View", 4, field);
  };
  auto meanings = [&pictured](QWidget* page, const std::string& suffix, bool& field) {
    pictured(page, suffix, "Meanings Language//Idioma de las Acepciones", "EnglishMeanings",
             "SpanishMeanings", "MeaningsLanguage", 0, field);
  };
  {
    // Has to be the first call for the page, since `true` makes it open the group that everything
    // below binds to.
    toolbarChecks(dictionary, "Dictionary", true, DictionaryOptions.StandardToolbar,
             DictionaryOptions.ControlsToolbar, DictionaryOptions.SearchToolbar);
    view(dictionary, "Dictionary", DictionaryOptions.View);
    QGroupBox* show = Box(dictionary, "Display//Desplegar");
    Check(NewCheck(show, "checkDisplayRootExpressions", "Root Expressions//Expresiones Derivadas"),
          DictionaryOptions.DisplayRootExpressions);
    Check(NewCheck(show, "checkDisplayRelatedExpressions",
                   "Related Expressions//Frases Idiomáticas"),
          DictionaryOptions.DisplayRelatedExpressions);
    Check(NewCheck(show, "checkDisplayUserWordsFirst", "User Words First//Agregados de Primero"),
          DictionaryOptions.DisplayUserWordsFirst);
    Check(NewCheck(show, "checkDisplayMeaningDescriptors",
                   "Meaning Descriptors//Descriptores de Acepciones"),
          DictionaryOptions.DisplayMeaningDescriptors);
    QGroupBox* output = Box(dictionary, "Output//Resultado");
    auto* translations = NewRadio(output, "radioTranslations", "Translations//Traducciones");
    auto* synonyms = NewRadio(output, "radioSynonyms", "Synonyms//Sinónimos");
    // DisplayTranslations true means translations, false synonyms. The expression builder and the
    // Tapvoro page store their output choice in the same way.
    Pair(translations, synonyms, DictionaryOptions.DisplayTranslations);
    meanings(dictionary, "Dictionary", DictionaryOptions.EnglishMeanings);
  }
  {
    toolbarChecks(thesaurus, "ZelmarThesaurus", true, ThesaurusOptions.StandardToolbar,
             ThesaurusOptions.ControlsToolbar, ThesaurusOptions.SearchToolbar);
    view(thesaurus, "ZelmarThesaurus", ThesaurusOptions.View);
    QGroupBox* show = Box(thesaurus, "Display//Desplegar");
    Check(NewCheck(show, "checkColorCode", "Color Code//Código de Colores"),
          ThesaurusOptions.DisplayColorCode);
    Check(NewCheck(show, "checkMaximumNumberOfSynonyms",
                   "Maximum Number of Synonyms//Máximo Número de Sinónimos"),
          ThesaurusOptions.DisplayMaximumSynonyms);
    meanings(thesaurus, "ZelmarThesaurus", ThesaurusOptions.EnglishMeanings);
  }
  {
    // Again opens the group first. This page has no view pair, so its pictures are limited to the
    // meanings language.
    toolbarChecks(conjugator, "Conjugate", true, ConjugateOptions.StandardToolbar,
             ConjugateOptions.ControlsToolbar, ConjugateOptions.SearchToolbar);
    QGroupBox* conjugation = Box(conjugator, "Conjugation//Conjugación");
    auto* negative = NewCheck(conjugation, "checkNegative", "Negative//Negativo");
    auto* interrogative = NewCheck(conjugation, "checkInterrogative", "Interrogative//Interrogativo");
    auto* formal = NewCheck(conjugation, "checkFormal", "Formal");
    Add(conjugation, new QLabel(Caption("Initial Tense://Tiempo Inicial:"), conjugation));
    auto* tense = Add(conjugation, new QComboBox(conjugation));
    tense->setObjectName("comboInitialTense");
    // The stored tense is the position in this list, counted from 0: 0 is the present indicative,
    // 8 the imperative and 16 the last entry. Moving an entry would change the meaning of stored
    // options, so new ones belong at the end.
    for (const char* item :
         {"Present Indicative//Presente Indicativo", "Imperfect Indicative//Imperfecto Indicativo",
          "Preterite Indicative//Pretérito Indicativo", "Future Indicative//Futuro Indicativo",
          "Conditional Indicative//Potencial Simple Indicativo",
          "Present Subjunctive//Presente Subjuntivo",
          "Imperfect Subjunctive//Imperfecto Subjuntivo",
          "Imperfect Subjunctive 2//Imperfecto Subjuntivo 2", "Imperative//Imperativo",
          "Present Perfect Indicative//Presente Perfecto Indicativo",
          "Past Perfect Indicative//Pluscuamperfecto Indicativo",
          "Preterite Perfect Indicative//Pretérito Anterior Indicativo",
          "Future Perfect Indicative//Futuro Perfecto Indicativo",
          "Conditional Perfect Indicative//Potencial Compuesto Indicativo",
          "Present Perfect Subjunctive//Presente Perfecto Subjuntivo",
          "Past Perfect Subjunctive//Pluscuamperfecto Subjuntivo",
          "Past Perfect Subjunctive 2//Pluscuamperfecto Subjuntivo 2"}) {
      tense->addItem(Caption(item));
    }
    Check(negative, ConjugateOptions.Negative);
    Check(interrogative, ConjugateOptions.Interrogative);
    Check(formal, ConjugateOptions.Formal);
    int32_t& initial = ConjugateOptions.InitialTense;
    groups_.back().Fill.push_back([tense, &initial] {
      // Accepts 0 to 16, the indexes of the 17 entries. A stored 17 or a negative number selects
      // nothing.
      tense->setCurrentIndex(initial >= 0 && initial < tense->count() ? initial : -1);
    });
    // A stored tense outside the list stays as it was.
    groups_.back().Collect.push_back([tense, &initial] {
      if (tense->currentIndex() >= 0) initial = tense->currentIndex();
    });
    meanings(conjugator, "Conjugate", ConjugateOptions.EnglishMeanings);
  }
  {
    QGroupBox* type = Box(builder, "Type of Phrase//Tipo de Frase");
    auto* starting = NewRadio(type, "radioPhrasesStartingWithSearchedWord",
                              "Phrases Starting with Searched Word//Frases que Comienzan con la "
                              "Palabra Buscada");
    auto* containing = NewRadio(type, "radioPhrasesContainingSearchedWord",
                                "Phrases Containing Searched Word//Frases que Contienen la "
                                "Palabra Buscada");
    auto* ending = NewRadio(type, "radioPhrasesEndingWithSearchedWord",
                            "Phrases Ending with Searched Word//Frases que Terminan con la "
                            "Palabra Buscada");
    QGroupBox* output = Box(builder, "Output//Resultado");
    auto* translations =
        NewRadio(output, "radioExpressionBuilderTranslations", "Translations//Traducciones");
    auto* synonyms = NewRadio(output, "radioExpressionBuilderSynonyms", "Synonyms//Sinónimos");
    // Opened by hand, because the phrase types are bound before the toolbars; that is why
    // toolbarChecks is told below not to open another.
    NewGroup(starting);
    Codes({starting, containing, ending}, {0, 1, 2}, ExpressionBuilderOptions.PhraseType);
    Pair(translations, synonyms, ExpressionBuilderOptions.DisplayTranslations);
    toolbarChecks(builder, "ExpressionBuilder", false, ExpressionBuilderOptions.StandardToolbar,
             ExpressionBuilderOptions.ControlsToolbar, ExpressionBuilderOptions.SearchToolbar);
    QGroupBox* levelBox = Box(builder, "Search Level//Nivel de Búsqueda");
    // Button "4" stands for the members 4 to 7 together.
    const std::pair<const char*, uint16_t> kLevels[] = {{"buttonWordLevel1", 1 << 1},
                                                        {"buttonWordLevel2", 1 << 2},
                                                        {"buttonWordLevel3", 1 << 3},
                                                        {"buttonWordLevel4", 0xF0},
                                                        {"buttonWordLevel5", 1 << 8}};
    // The numbers are bit positions in PartsOfSpeech. Position 4 has no button, so "Pro" stands
    // fifth on the page but uses bit 5, the value 32. kPartCaptions runs parallel to this table
    // and must be kept in the same order.
    const std::pair<const char*, int> kParts[] = {{"buttonAdj", 0}, {"buttonCnj", 1},
                                                  {"buttonAdv", 2}, {"buttonInt", 3},
                                                  {"buttonPro", 5}, {"buttonPre", 6},
                                                  {"buttonNou", 7}, {"buttonArt", 8},
                                                  {"buttonVrb", 9}};
    const char* const kPartCaptions[] = {"Adj", "Cnj", "Adv", "Int", "Pro",
                                         "Pre", "Nou//Sus", "Art", "Vrb"};
    // Each button is kept with the mask of the members it stands for, which is all that the shared
    // handlers below need to know about it.
    std::vector<std::pair<QToolButton*, uint16_t>> levelButtons;
    auto* levelRow = new QWidget(levelBox);
    new QHBoxLayout(levelRow);
    levelBox->layout()->addWidget(levelRow);
    // The caption is the position plus one, while the mask comes from the table: buttons 1, 2 and
    // 3 carry 2, 4 and 8, button 4 carries 0xF0 and button 5 carries 256. Bit 0 belongs to no
    // button.
    for (int i = 0; i < 5; ++i) {
      auto* b = Add(levelRow, new QToolButton(levelRow));
      b->setObjectName(kLevels[i].first);
      b->setText(QString::number(i + 1));
      b->setCheckable(true);
      levelButtons.emplace_back(b, kLevels[i].second);
    }
    auto* allLevels = NewButton(levelRow, "buttonAllWordLevels", "All//Todos");
    QGroupBox* partBox = Box(builder, "Part of Speech//Categoría Gramatical");
    auto* partRow = new QWidget(partBox);
    new QHBoxLayout(partRow);
    partBox->layout()->addWidget(partRow);
    std::vector<std::pair<QToolButton*, uint16_t>> partButtons;
    for (int i = 0; i < 9; ++i) {
      auto* b = Add(partRow, new QToolButton(partRow));
      b->setObjectName(kParts[i].first);
      b->setText(Caption(kPartCaptions[i]));
      b->setCheckable(true);
      // Turns the bit position into a mask: 7 for the nouns becomes 128.
      partButtons.emplace_back(b, static_cast<uint16_t>(1u << kParts[i].second));
    }
    auto* allParts = NewButton(partRow, "buttonAll", "All//Todas");
    QGroupBox* other = Box(builder, "Other Options//Otras Opciones");
    auto* inflections = NewCheck(other, "checkUsePluralFeminineAndConjugations",
                                 "Use Plural/Feminine/Conjugations//Usar Plural/Femenino/"
                                 "Conjugaciones");
    // The caption speaks of synonyms, while the name and the bound field MaximumPhrases speak of a
    // maximum. They are one and the same option.
    auto* maximum = NewCheck(other, "checkMaximumNumberOfPhrases",
                             "Use Synonyms of Word//Usar Sinónimos de Palabra");
    auto* phraseWords = NewNumber(other, "editPhraseNumberOfWords",
                                  "Maximum Words Contained://Máximo de Palabras Contenidas:", 2, 5);
    // Only the number's text is read-only: the arrows and the arrow keys
    // still step it.
    phraseWords->findChild<QLineEdit*>()->setReadOnly(true);

    // Levels and parts of speech are both 16-bit sets shown by buttons, so one loop binds them.
    // The pairs hold copies of the button lists and the address of the option.
    for (const auto& group : {std::pair{levelButtons, &ExpressionBuilderOptions.Levels},
                              std::pair{partButtons, &ExpressionBuilderOptions.PartsOfSpeech}}) {
      // Named copies: clang 14 lets no lambda capture a structured binding.
      const auto buttons = group.first;
      // Captured by value, the pointer stays good after the loop variable is gone, because it
      // leads to the option itself.
      uint16_t* const field = group.second;
      // A button is down when its (first) member is in the set; the set is
      // built anew from the buttons that are down.
      groups_.back().Fill.push_back([buttons, field] {
        // members & -members keeps the lowest bit of the mask: 0xF0 gives 0x10. Button 4 is thus
        // down when member 4 is in the set; a stored 0x20 alone leaves it up, and a stored 0x10
        // puts it down and is collected as the full 0xF0.
        for (auto [b, members] : buttons) b->setChecked((*field & (members & -members)) != 0);
      });
      groups_.back().Collect.push_back([buttons, field] {
        // Starting from 0 drops whatever has no button. With buttons 1 and 4 down the result is
        // 0x02 | 0xF0 = 0xF2.
        uint16_t set = 0;
        for (auto [b, members] : buttons) {
          if (b->isChecked()) set |= members;
        }
        *field = set;
      });
    }
    Check(inflections, ExpressionBuilderOptions.UseInflections);
    Check(maximum, ExpressionBuilderOptions.MaximumPhrases);
    Number(phraseWords, ExpressionBuilderOptions.PhraseWords);
    // Puts the buttons down and never lifts them, so a second click changes nothing. With all five
    // levels down, Collect yields 0x1FE; all nine parts of speech yield 0x3EF, where bit 4 is
    // missing. The lists are captured by copy, since the originals end with this block.
    connect(allLevels, &QPushButton::clicked, this, [levelButtons] {
      for (auto [b, members] : levelButtons) b->setChecked(true);
    });
    connect(allParts, &QPushButton::clicked, this, [partButtons] {
      for (auto [b, members] : partButtons) b->setChecked(true);
    });
  }

  // --- Tapvoro ---------------------------------------------------------------
  QWidget* tapvoro = AddPage("Tapvoro", nullptr, 2, 7);
  {
    QGroupBox* invoke = Box(tapvoro, "Invoke Program With//Invocar Programa Con");
    auto* right = NewRadio(invoke, "radioRightMouseButton",
                           "Right Mouse Button//Botón Derecho del Ratón");
    auto* ctrlRight = NewRadio(invoke, "radioCtrlShiftRightMouseButton",
                               "Ctrl+Shift+Right Mouse Button//Ctrl+Shift+Botón Derecho del Ratón");
    auto* ctrlLeft = NewRadio(invoke, "radioCtrlShiftLeftMouseButton",
                              "Ctrl+Shift+Left Mouse Button//Ctrl+Shift+Botón Izquierdo del Ratón");
    QGroupBox* output = Box(tapvoro, "Output//Resultado");
    auto* translations = NewRadio(output, "radioPCTranslations", "Translations//Traducciones");
    auto* synonyms = NewRadio(output, "radioPCSynonyms", "Synonyms//Sinónimos");
    QGroupBox* position = Box(tapvoro, "Window Position//Posición de la Ventana");
    // The row number is the tag, the stored code and the index into kWindowPositionPictures, so
    // all three have to stay in step.
    const char* const kPositions[][2] = {
        {"radioMousePosition", "Mouse Pointer Position//Posición del Puntero del Ratón"},
        {"radioLeftTop", "Left-Top of Screen//Izquierda-Arriba de Pantalla"},
        {"radioRightTop", "Right-Top of Screen//Derecha-Arriba de Pantalla"},
        {"radioLeftBottom", "Left-Bottom of Screen//Izquierda-Abajo de Pantalla"},
        {"radioRightBottom", "Right-Bottom of Screen//Derecha-Abajo de Pantalla"},
        {"radioPCScreenCentered", "Screen Centered//Centrada en Pantalla"}};
    std::vector<QRadioButton*> positions;
    // Created ahead of the radio buttons because their handlers capture it, but added to the
    // layout after the loop, so it appears below them.
    auto* picture = new QLabel(position);
    picture->setObjectName("imageWindowPosition");
    for (int tag = 0; tag < 6; ++tag) {
      auto* r = NewRadio(position, kPositions[tag][0], kPositions[tag][1]);
      connect(r, &QRadioButton::toggled, picture, [picture, tag](bool on) {
        // A change of choice sends toggled twice, once for the button going off and once for the
        // one going on. Acting on the second kind alone keeps the old button from writing its own
        // text.
        if (!on) return;
        picture->setProperty("picture", tag);
        picture->setText(QString::fromLatin1(kWindowPositionPictures[tag]));
      });
      positions.push_back(r);
    }
    position->layout()->addWidget(picture);
    QGroupBox* other = Box(tapvoro, "Other Options//Otras Opciones");
    auto* autostart = NewCheck(other, "checkboxLoadWithWindows",
                               "Load at Windows Startup//Cargar al Inicio de Windows");
    // The entry would start the pop-up translator, which this system does
    // not have: the box shows whether an entry exists and changes nothing.
    autostart->setEnabled(false);
    auto* startupWindow = NewCheck(other, "checkboxShowStartupWindow",
                                   "Show Startup Window//Mostrar Ventana de Inicio");

    NewGroup(right);
    // Used without ids: the choice is stored in three fields together, so the handlers below
    // compare the buttons themselves and Codes would not do.
    auto* invokeGroup = new QButtonGroup(this);
    for (QRadioButton* r : {right, ctrlRight, ctrlLeft}) invokeGroup->addButton(r);
    // A short name for TapvoroOptions itself. The handlers capture it by reference and so reach
    // the options, not a local copy.
    TTapvoroOptions& t = TapvoroOptions;
    groups_.back().Fill.push_back([=, &t] {
      QRadioButton* chosen = nullptr;
      // 516 goes with the right button and 513 with the left. Ctrl and Shift have to be both off
      // or both on: both on with 513 selects the last button, while Ctrl alone matches none of the
      // three and leaves `chosen` null. UseAlt is not looked at here.
      if (!t.UseCtrl && !t.UseShift && t.MouseMessage == 516) chosen = right;
      if (t.UseCtrl && t.UseShift && t.MouseMessage == 516) chosen = ctrlRight;
      if (t.UseCtrl && t.UseShift && t.MouseMessage == 513) chosen = ctrlLeft;
      // Lifted so that the loop can uncheck all three when no combination matched; an exclusive
      // group would hold on to its checked button.
      invokeGroup->setExclusive(false);
      for (QRadioButton* r : {right, ctrlRight, ctrlLeft}) r->setChecked(r == chosen);
      invokeGroup->setExclusive(true);
    });
    groups_.back().Collect.push_back([=, &t] {
      if (QAbstractButton* chosen = invokeGroup->checkedButton()) {
        // The first button means no modifier keys, the other two mean Ctrl and Shift together.
        // Choosing the last one therefore stores true, true and 513. With no button checked this
        // block is skipped, and an unusual stored combination stays as it was.
        t.UseCtrl = t.UseShift = chosen != right;
        t.MouseMessage = chosen == ctrlLeft ? 513 : 516;
        t.UseAlt = false;
      }
    });
    Pair(translations, synonyms, t.DisplayTranslations);
    Codes(positions, {0, 1, 2, 3, 4, 5}, t.WindowPosition);
    // A Fill without a Collect: the state is asked for anew at each filling and never written
    // back.
    groups_.back().Fill.push_back([autostart] {
      autostart->setChecked(platform::IsAutostartEnabled(GetProductName(4)));
    });
    Check(startupWindow, t.DisplayStartupWindow);
  }

  // --- Text-to-Speech ----------------------------------------------------------
  QWidget* speech = AddPage("Text-to-Speech//Texto-a-Voz", nullptr, 6, 8);
  {
    QGroupBox* voices = Box(speech, "Available Voices//Voces Disponibles");
    voices->setObjectName("Panel25");
    // In the page's order, with the VoiceIndex each stands for; the engine
    // voice is VoiceIndex + 1.
    struct Voice {
      const char* name;
      const char* caption;
      int voiceIndex;
    };
    const Voice kVoices[] = {{"radioAdultMale", "Adult Male//Hombre Adulto", 0},
                             {"radioAdultFemale", "Adult Female//Mujer Adulta", 1},
                             {"radioChild", "Child//Niño", 2},
                             {"radioDeepMale", "Deep Male//Hombre Grande", 3},
                             {"radioElderlyMale", "Elderly Male//Hombre Mayor", 7},
                             {"radioElderlyFemale", "Elderly Female//Mujer Mayor", 6},
                             {"radioFastFemale", "Fast Female//Mujer Rápida", 5},
                             {"radioFastMale", "Fast Male//Hombre Rápido", 4}};
    // Filled side by side in one loop, so that each button and its code share a position, as Codes
    // requires. The codes are not in rising order: the fifth button, radioElderlyMale, has code 7.
    std::vector<QRadioButton*> presets;
    std::vector<int> presetCodes;
    for (const Voice& voice : kVoices) {
      QRadioButton* preset = NewRadio(voices, voice.name, voice.caption);
      preset->setProperty("voiceIndex", voice.voiceIndex);
      presets.push_back(preset);
      presetCodes.push_back(voice.voiceIndex);
      // A preset that becomes checked, by a click or by the filling of the
      // controls, loads its voice; checking the checked one does nothing.
      connect(preset, &QRadioButton::toggled, this, [this, preset](bool on) {
        // One handler serves all eight presets, whatever its name suggests, and gets the button to
        // tell them apart. The button going off is ignored, so a change of preset loads one voice.
        if (on) radioAdultMaleClick(preset);
      });
    }
    QGroupBox* options = Box(speech, "Voice Options//Opciones de Voz");
    Add(options, new QLabel(Caption("Gender://Género:"), options));
    auto* male = NewRadio(options, "radioMale", "Male//Masculino");
    auto* female = NewRadio(options, "radioFemale", "Female//Femenino");
    // Ties each number edit to its member of TTextToSpeechOptions. All share the range 0 to 100,
    // so a stored value beyond that is moved to the nearer end when it is shown.
    struct Parameter {
      const char* name;
      const char* caption;
      int32_t TTextToSpeechOptions::*field;
    };
    const Parameter kParameters[] = {
        {"editHeadSize", "Head Size://Tamaño de la Cabeza:", &TTextToSpeechOptions::HeadSize},
        {"editPitchBaseLine", "Pitch Baseline://Línea Base del Tono:",
         &TTextToSpeechOptions::PitchBaseline},
        {"editPitchFluctuation", "Pitch Fluctuation://Fluctuación del Tono:",
         &TTextToSpeechOptions::PitchFluctuation},
        {"editRoughness", "Roughness://Aspereza:", &TTextToSpeechOptions::Roughness},
        {"editBreathiness", "Breathiness://Respiración:", &TTextToSpeechOptions::Breathiness},
        {"editSpeed", "Speed://Velocidad:", &TTextToSpeechOptions::Speed},
        {"editVolume", "Volume://Volumen:", &TTextToSpeechOptions::Volume}};
    QGroupBox* english = Box(speech, "English Pronunciation//Pronunciación del Inglés");
    auto* american = NewRadio(english, "radioAmerican", "American//Americana");
    auto* british = NewRadio(english, "radioBritish", "British//Británica");
    QGroupBox* spanish = Box(speech, "Spanish Pronunciation//Pronunciación del Español");
    auto* castilian = NewRadio(spanish, "radioCastilian", "Castilian//Castiza");
    auto* mexican = NewRadio(spanish, "radioMexican", "Mexican//Mejicana");

    // The presets are filled first: at creation their engine values are
    // then overwritten by the stored ones; after a reset with the window on
    // screen the preview has already collected the controls, as the reset's
    // behaviour relies on.
    NewGroup(presets[0]);
    Codes(presets, presetCodes, SpeechOptions.VoiceIndex);
    Codes({male, female}, {0, 1}, SpeechOptions.Gender);
    // Comes after the presets on purpose: in a Fill the handlers run in this order, so the stored
    // numbers are set after a preset has loaded its own.
    for (const Parameter& p : kParameters) {
      Number(NewNumber(options, p.name, p.caption, 0, 100), SpeechOptions.*p.field);
    }
    Pair(american, british, SpeechOptions.AmericanEnglish);
    Pair(castilian, mexican, SpeechOptions.CastilianSpanish);
    // Without the engine the page can be read but not changed. The call comes after everything is
    // built and bound; the group goes on filling and collecting the greyed controls.
    if (!VoiceEngineBound()) DisableAll(speech);
  }

  // --- Veltrano: the word-processor plug-ins, which this system has not ------
  QWidget* plugins = AddPage("Veltrano//Veltrano", nullptr, 4, 14);
  {
    QGroupBox* installation = Box(plugins, "Installation//Instalación");
    NewButton(installation, "buttonInstallPlugins", "Install Plugins//Instalar Plugins");
    NewButton(installation, "buttonUninstallPlugins", "Uninstall Plugins//Desinstalar Plugins");
    // The two buttons have no handlers and the page binds no field. The explaining label is not
    // among the kinds of widget that DisableAll greys, so it stays easy to read.
    DisableAll(plugins);
    auto* why = Add(installation,
                    new QLabel(Caption("Word-processor plug-ins are not part of this system on "
                                       "Linux.//Los plugins para procesadores de palabras no "
                                       "forman parte de este sistema en Linux."),
                               installation));
    why->setObjectName("labelNoPlugins");
    why->setWordWrap(true);
  }

  // --- Netvarel --------------------------------------------------------------
  QWidget* netvarel = AddPage("Netvarel//Netvarel", nullptr, 5, 15);
  {
    QGroupBox* source = Box(netvarel, "Source files path//Ruta de archivos fuente");
    QPushButton* locateSource = nullptr;
    auto* sourceEdit =
        NewPathEdit(source, "editSourceFilesPath", "buttonLocateSourceFilesPath", &locateSource);
    QGroupBox* translated = Box(netvarel, "Translated files path//Ruta de archivos traducidos");
    QPushButton* locateTranslated = nullptr;
    auto* translatedEdit = NewPathEdit(translated, "editTranslatedFilesPath",
                                       "buttonLocateTranslatedFilesPath", &locateTranslated);
    // The two folders are kept outside the groups, with a handler of their own for each direction.
    // Code that fills or collects the groups must call these as well, or the edits and the folders
    // drift apart.
    fillFolders_ = [=, this] {
      sourceEdit->setText(QString::fromStdString(NetvarelSourceFolder));
      translatedEdit->setText(QString::fromStdString(NetvarelTranslatedFolder));
    };
    // Takes the paths whole, without the limit that Text applies to the documents folder.
    collectFolders_ = [=, this] {
      NetvarelSourceFolder = sourceEdit->text().toStdString();
      NetvarelTranslatedFolder = translatedEdit->text().toStdString();
    };
    // Gives both buttons the same behaviour: ask for a folder and, if one was chosen, show it in
    // the edit that belongs to the button. The folder variables follow when collectFolders_ runs.
    for (const auto& [button, target] : {std::pair{locateSource, sourceEdit},
                                         std::pair{locateTranslated, translatedEdit}}) {
      auto* const edit = target;  // a named copy: clang 14 captures no binding
      connect(button, &QPushButton::clicked, this, [this, edit] {
        if (auto chosen = choosers_->Folder(this)) edit->setText(*chosen);
      });
    }
  }

  // --- Enable Dictionaries ----------------------------------------------------
  QWidget* enable = AddPage("Enable Dictionaries//Habilitar Diccionarios", nullptr, 3, 10);
  {
    QGroupBox* installed = Box(enable, "Installed Dictionaries//Diccionarios Instalados");
    auto* list = Add(installed, new QTreeWidget(installed));
    list->setObjectName("listAvailableDictionaries");
    list->setRootIsDecorated(false);
    // Column 1 holds the status, the one column the delegate colours; exchanging the columns would
    // mean changing the delegate too.
    list->setColumnCount(2);
    list->setColumnWidth(0, 230);
    list->setColumnWidth(1, 120);
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the list is passed as parent to have it
    // deleted. The second argument is kept as a reference.
    list->setItemDelegate(new TDictionaryListDelegate(list, WindowEnglish));
    auto* toggle = NewButton(installed, "buttonEnableDisableSelectedDictionary",
                             "Enable Selected Dictionary//Habilitar Diccionario Seleccionado");
    // No row is selected at the start, so there is nothing yet for this button to act on.
    toggle->setEnabled(false);
    auto* enableAll =
        NewButton(installed, "buttonEnableAllInstalledDictionaries", "Enable All//Habilitar Todos");
    auto* disableAll = NewButton(installed, "buttonDisableAllInstalledDictionaries",
                                 "Disable All//Deshabilitar Todos");
    // itemSelectionChanged is sent when the selection is cleared too, so the slot has to expect a
    // list without a selected row. This page opens no group; its work goes through these four
    // slots.
    connect(list, &QTreeWidget::itemSelectionChanged, this,
            &TFormMainCC::listAvailableDictionariesChange);
    connect(toggle, &QPushButton::clicked, this,
            &TFormMainCC::buttonEnableDisableSelectedDictionaryClick);
    connect(enableAll, &QPushButton::clicked, this,
            &TFormMainCC::buttonEnableAllInstalledDictionariesClick);
    connect(disableAll, &QPushButton::clicked, this,
            &TFormMainCC::buttonDisableAllInstalledDictionariesClick);
  }

  // --- Mailing List ----------------------------------------------------------
  QWidget* mailing = AddPage("Mailing List//Lista de Correo", nullptr, 3);
  {
    QGroupBox* join = Box(mailing, "Mailing List//Lista de Correo");
    auto* text = Add(join, new QLabel(Caption("Please click on the link below to join our mailing "
                                              "list//Por favor haga clic en el vínculo de abajo "
                                              "para unirse a nuestra lista de correo"),
                                      join));
    text->setWordWrap(true);
    auto* link = Add(join, new QLabel(join));
    link->setObjectName("labelMailingListLink");
    // font() gives no access to change the font in place, so a copy is altered and set again. The
    // palette below is treated the same way; WindowText is the role a label draws its text with.
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blue);
    link->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, hence the filter. The label owns it, so it is deleted along
    // with the widget it watches.
    link->installEventFilter(new TClickFilter(link, [this] { labelMailingListLinkClick(); }));
  }

  // Runs last, because widgets added after the stretch would end up below the empty space at the
  // bottom. The cast relies on each page having a vertical box layout, and a page added after this
  // loop would have its boxes spread over its full height.
  for (int i = 0; i < notebookOptions->count(); ++i) {
    static_cast<QVBoxLayout*>(notebookOptions->widget(i)->layout())->addStretch(1);
  }
}

}  // namespace parlino
