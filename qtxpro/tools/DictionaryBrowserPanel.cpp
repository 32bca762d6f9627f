/*
 * Builds the browser's list, button columns and delay timer, and turns their events into calls on
 * the shared BrowserWrapper. Typing reaches RestartDelay; when the timer fires, the list is filled
 * from the entry's text, while the buttons move the listing at once. Each of these calls takes its
 * settings from Parameters, which joins the window's filters with the panel's own view and
 * language. The timer also serves as a signal: started again during a fill, it makes that fill
 * give up. A clicked headword is passed on to the window through BrowserItemChosen.
 */
#include "qtxpro/tools/DictionaryBrowserPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/BrowserListView.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr const char* kBrowserHint = "Dictionary Browser//Navegador de Diccionario";
// The accented letters are cp1252 bytes written as hex escapes, \xE1 being a with an acute accent.
// A hex escape takes in every hex digit after it, so a letter from a to f directly behind one
// needs the string split in two.
constexpr const char* kFirstPageHint = "Go To First Page//Ir A Primera P\xE1gina";
constexpr const char* kPreviousPageHint = "Go To Previous Page//Ir A P\xE1gina Anterior";
constexpr const char* kPreviousLineHint = "Go To Previous Line//Ir A L\xEDnea Anterior";
constexpr const char* kNextLineHint = "Go To Next Line//Ir A L\xEDnea Siguiente";
constexpr const char* kNextPageHint = "Go To Next Page//Ir A P\xE1gina Siguiente";
constexpr const char* kLastPageHint = "Go To Last Page//Ir A \xDAltima P\xE1gina";

// Milliseconds; also used when the tool options hold no delay above zero.
constexpr int kDefaultDelay = 100;

// The parent widget owns the button and deletes it.
QToolButton* NewButton(QWidget* parent, const char* name, const QString& glyph) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(glyph);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

// Every child widget must exist before the view, the connections and ApplyHints at the end, since
// these use the pointers set here.
TDictionaryBrowserPanel::TDictionaryBrowserPanel(QComboBox* entry, bool withSkips, QWidget* parent)
    : QFrame(parent), entry_(entry) {
  setObjectName(QStringLiteral("panelDictionaryBrowser"));
  setFrameShape(QFrame::StyledPanel);

  listDictionaryBrowser = new QListWidget(this);
  listDictionaryBrowser->setObjectName(QStringLiteral("listDictionaryBrowser"));
  listDictionaryBrowser->setUniformItemSizes(true);

  auto* panel3 = new QWidget(this);
  panel3->setObjectName(QStringLiteral("Panel3"));
  auto* panel4 = new QWidget(this);
  panel4->setObjectName(QStringLiteral("Panel4"));
  buttonDictionaryBrowserFirstPage =
      NewButton(panel3, "buttonDictionaryBrowserFirstPage", QStringLiteral("\u2912"));
  buttonDictionaryBrowserPreviousPage =
      NewButton(panel3, "buttonDictionaryBrowserPreviousPage", QStringLiteral("\u21DE"));
  buttonDictionaryBrowserPreviousLine =
      NewButton(panel3, "buttonDictionaryBrowserPreviousLine", QStringLiteral("\u2191"));
  // Both skip pointers are set to null without skips, so the layout loops and the wiring below
  // test each button before using it.
  buttonDictionaryBrowserSkipBack =
      withSkips ? NewButton(panel3, "buttonDictionaryBrowserSkipBack", QStringLiteral("\u00AB"))
                : nullptr;
  buttonDictionaryBrowserSkipForward =
      withSkips ? NewButton(panel4, "buttonDictionaryBrowserSkipForward", QStringLiteral("\u00BB"))
                : nullptr;
  buttonDictionaryBrowserNextLine =
      NewButton(panel4, "buttonDictionaryBrowserNextLine", QStringLiteral("\u2193"));
  buttonDictionaryBrowserNextPage =
      NewButton(panel4, "buttonDictionaryBrowserNextPage", QStringLiteral("\u21DF"));
  buttonDictionaryBrowserLastPage =
      NewButton(panel4, "buttonDictionaryBrowserLastPage", QStringLiteral("\u2913"));

  auto* column3 = new QVBoxLayout(panel3);
  auto* column4 = new QVBoxLayout(panel4);
  for (auto* layout : {column3, column4}) {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  // The order in these two lists is the order of the buttons from top to bottom.
  for (QToolButton* button :
       {buttonDictionaryBrowserFirstPage, buttonDictionaryBrowserPreviousPage,
        buttonDictionaryBrowserPreviousLine, buttonDictionaryBrowserSkipBack}) {
    if (button != nullptr) column3->addWidget(button);
  }
  for (QToolButton* button : {buttonDictionaryBrowserSkipForward, buttonDictionaryBrowserNextLine,
                              buttonDictionaryBrowserNextPage, buttonDictionaryBrowserLastPage}) {
    if (button != nullptr) column4->addWidget(button);
  }
  // The stretch takes up the spare height, which keeps the buttons together at the top of their
  // column.
  column3->addStretch();
  column4->addStretch();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  row->addWidget(listDictionaryBrowser, 1);
  row->addWidget(panel3);
  row->addWidget(panel4);

  timerDisplayDictionaryBrowser = new QTimer(this);
  timerDisplayDictionaryBrowser->setObjectName(QStringLiteral("timerDisplayDictionaryBrowser"));
  timerDisplayDictionaryBrowser->setInterval(kDefaultDelay);

  view_ = std::make_unique<TBrowserListView>(listDictionaryBrowser, this, entry_,
                                             timerDisplayDictionaryBrowser);
  // SearchOptions is read when the function is called, once for each set of parameters, so changed
  // search options count from the next fill without setting the filter again.
  filters_ = [] {
    TBrowserParameters parameters;
    parameters.PartsOfSpeech = SearchOptions.PartsOfSpeech;
    parameters.WordStructure = SearchOptions.WordStructure;
    return parameters;
  };

  connect(timerDisplayDictionaryBrowser, &QTimer::timeout, this,
          &TDictionaryBrowserPanel::timerDisplayDictionaryBrowserTimer);
  connect(listDictionaryBrowser, &QListWidget::itemClicked, this,
          &TDictionaryBrowserPanel::listDictionaryBrowserClick);
  // Connects a button to a click handler without arguments and passes over the skip buttons that
  // were not made.
  const auto wire = [this](QToolButton* button, void (TDictionaryBrowserPanel::*handler)()) {
    if (button != nullptr) connect(button, &QToolButton::clicked, this, handler);
  };
  wire(buttonDictionaryBrowserFirstPage,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserFirstPageClick);
  wire(buttonDictionaryBrowserPreviousPage,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserPreviousPageClick);
  wire(buttonDictionaryBrowserPreviousLine,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserPreviousLineClick);
  wire(buttonDictionaryBrowserSkipBack,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserSkipBackClick);
  wire(buttonDictionaryBrowserSkipForward,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserSkipForwardClick);
  wire(buttonDictionaryBrowserNextLine,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserNextLineClick);
  wire(buttonDictionaryBrowserNextPage,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserNextPageClick);
  wire(buttonDictionaryBrowserLastPage,
       &TDictionaryBrowserPanel::buttonDictionaryBrowserLastPageClick);

  ApplyHints();
  hide();
}

// Defined here, where TBrowserListView is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the view.
TDictionaryBrowserPanel::~TDictionaryBrowserPanel() = default;

// Gives the list a fixed height from the current font: with a font height of 16 and 10 rows it is
// (16 + 2) * 10 + 4 = 184 pixels. A later change of font or row count therefore needs another
// call.
void TDictionaryBrowserPanel::ApplyOptions() {
  timerDisplayDictionaryBrowser->setInterval(
      CommonToolOptions.BrowserDelay > 0 ? CommonToolOptions.BrowserDelay : kDefaultDelay);
  const int rows = BrowserWordCount();
  const int rowHeight = listDictionaryBrowser->fontMetrics().height() + 2;
  listDictionaryBrowser->setFixedHeight(rowHeight * rows + 4);
}

void TDictionaryBrowserPanel::ApplyHints() {
  listDictionaryBrowser->setToolTip(InterfaceQText(kBrowserHint));
  buttonDictionaryBrowserFirstPage->setToolTip(InterfaceQText(kFirstPageHint));
  buttonDictionaryBrowserPreviousPage->setToolTip(InterfaceQText(kPreviousPageHint));
  buttonDictionaryBrowserPreviousLine->setToolTip(InterfaceQText(kPreviousLineHint));
  buttonDictionaryBrowserNextLine->setToolTip(InterfaceQText(kNextLineHint));
  buttonDictionaryBrowserNextPage->setToolTip(InterfaceQText(kNextPageHint));
  buttonDictionaryBrowserLastPage->setToolTip(InterfaceQText(kLastPageHint));
}

// Each call starts the interval from zero, so at a delay of 100 ms someone typing a letter every
// 80 ms sees no fill until they pause.
void TDictionaryBrowserPanel::RestartDelay() {
  if (!CommonToolOptions.DisplayDictionaryBrowser) return;
  timerDisplayDictionaryBrowser->stop();
  timerDisplayDictionaryBrowser->start();
}

void TDictionaryBrowserPanel::StopDelay() { timerDisplayDictionaryBrowser->stop(); }

// The panel's own members are set after the filters are fetched, so whatever the window's function
// put in them is overwritten. An empty filter function gives default parameters. `processMessages`
// is true for the timer's fill and the jumps to the first or last page, false for steps and skips.
TBrowserParameters TDictionaryBrowserPanel::Parameters(bool processMessages) const {
  TBrowserParameters parameters = filters_ ? filters_() : TBrowserParameters{};
  parameters.Language = GeneralOptions.EnglishToSpanish ? 1 : 0;
  parameters.View = view_.get();
  parameters.ProcessMessages = processMessages;
  parameters.SetComboText = true;
  return parameters;
}

void TDictionaryBrowserPanel::timerDisplayDictionaryBrowserTimer() {
  // The timer fired while a fill handles events: it keeps running, so the
  // running fill gives up and the next tick fills from the new text.
  if (filling_) return;
  // The local object clears the flag on every way out, an exception included; a flag left set
  // would make each later tick return at once.
  filling_ = true;
  struct TDone {
    bool& filling;
    ~TDone() { filling = false; }
  } done{filling_};
  // The timer repeats, so it is stopped before the fill begins. From here on a running timer means
  // that the entry has changed since.
  timerDisplayDictionaryBrowser->stop();
  // The entry's change handler stays attached during the fill: typing on
  // restarts the timer, which ends this fill. The browser's own changes to
  // the entry block its signals.
  BrowserWrapper.ShowFromWord(ArchivosDiccionario, view_->EntryText(), Parameters(true),
                              kBrowseFromWord);
}

void TDictionaryBrowserPanel::listDictionaryBrowserClick() {
  const QListWidgetItem* item = listDictionaryBrowser->currentItem();
  if (item != nullptr) emit BrowserItemChosen(item->text());
}

// Fills from a place given by `mode` instead of from the entry's text. filling_ is not set here;
// it marks the timer's fill alone.
void TDictionaryBrowserPanel::ShowFrom(int32_t mode) {
  BrowserWrapper.ShowFromWord(ArchivosDiccionario, "", Parameters(true), mode);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserFirstPageClick() {
  ShowFrom(kBrowseFirstPage);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserLastPageClick() { ShowFrom(kBrowseLastPage); }

// The last argument tells a whole page (true) from a single line (false), here and in the three
// handlers that follow.
void TDictionaryBrowserPanel::buttonDictionaryBrowserPreviousPageClick() {
  BrowserWrapper.PreviousWords(ArchivosDiccionario, Parameters(false), true);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserPreviousLineClick() {
  BrowserWrapper.PreviousWords(ArchivosDiccionario, Parameters(false), false);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserNextLineClick() {
  BrowserWrapper.NextWords(ArchivosDiccionario, Parameters(false), false);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserNextPageClick() {
  BrowserWrapper.NextWords(ArchivosDiccionario, Parameters(false), true);
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserSkipBackClick() {
  BrowserWrapper.SkipBack(ArchivosDiccionario, Parameters(false));
}

void TDictionaryBrowserPanel::buttonDictionaryBrowserSkipForwardClick() {
  BrowserWrapper.SkipForward(ArchivosDiccionario, Parameters(false));
}

}  // namespace parlino
