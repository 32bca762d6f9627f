/*
 * Shows one phrase of the active editor at a time, source beside translation, with each word
 * coloured by its part in the sentence. LoadPhrase moves the main window's FraseActual and cuts
 * out the phrase, AnalysePhrase asks the engine for an analysis, and PaintParts turns that into
 * text, marks and colours. The tree is both legend and filter: a node's image picks its colour,
 * and a collapsed parent switches off the nodes below it. A click in a pane chooses a word in the
 * same analysis and lists its forms. Because marks are inserted into the panes, positions must
 * pass through the two offset maps, which are valid only for the text last rendered. One analysis
 * is held at a time, until the next phrase loads or the window ends.
 */
#include "qtxpro/ui/GrammarWindow.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Common_Ini.h"
#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PaneText.h"

namespace parlino {
namespace {

constexpr const char* kCaption = "Grammar//Gram\u00e1tica";
// The position in each half is the node number, 0 to 16, shared with kParents, DefaultImages and
// the rules in PaintParts. Adding or moving an entry means changing all of them, and both
// languages, together.
constexpr const char* kTree =
    "Subject|Main subject|Prepositional phrase|Relative clause|Verb|Relative subject|"
    "Prepositional phrase|Predicate|Verb|Main object|Prepositional phrase|Relative clause|Verb|"
    "Relative subject|Prepositional phrase|Adjectival phrase|Adverbial phrase//Sujeto|Sujeto "
    "principal|Frase preposicional|Cl\u00e1usula relativa|Verbo|Sujeto relativo|Frase "
    "preposicional|Predicado|Verbo|Objeto principal|Frase preposicional|Cl\u00e1usula "
    "relativa|Verbo|Sujeto relativo|Frase preposicional|Frase adjetival|Frase adverbial";
// Indexed by the tense code of a verb: 0 is the infinitive, 9 the imperative, 17 the last entry.
// Both halves must keep the same order.
constexpr const char* kTenses =
    "Infinitive|Present Indicative|Imperfect Indicative|Preterite Indicative|Future "
    "Indicative|Conditional Indicative|Present Subjunctive|Imperfect Subjunctive|Imperfect "
    "Subjunctive 2|Imperative|Present Perfect Indicative|Past Perfect Indicative|Preterite "
    "Perfect Indicative|Future Perfect Indicative|Conditional Perfect Indicative|Present Perfect "
    "Subjunctive|Past Perfect Subjunctive|Past Perfect Subjunctive 2//Infinitivo|Presente "
    "Indicativo|Imperfecto Indicativo|Pret\u00e9rito Indicativo|Futuro Indicativo|Potencial "
    "Simple Indicativo|Presente Subjuntivo|Imperfecto Subjuntivo|Imperfecto Subjuntivo "
    "2|Imperativo|Presente Perfecto Indicativo|Pluscuamperfecto Indicativo|Pret\u00e9rito "
    "Anterior Indicativo|Futuro Perfecto Indicativo|Potencial Compuesto Indicativo|Presente "
    "Perfecto Subjuntivo|Pluscuamperfecto Subjuntivo|Pluscuamperfecto Subjuntivo 2";
// Person p, from 1 to 6, has its label at p - 1. The leading blanks indent the rows under their
// heading.
constexpr const char* kPersons =
    "    I |    You |    He/She |    We |    You |    They //    Yo |    T\u00fa |    "
    "\u00c9l/Ella |    Nosotros |    Vosotros |    Ellos/Ellas ";
// The first entry is blank because the imperative has no first person singular. It keeps the same
// p - 1 indexing as kPersons.
constexpr const char* kImperativePersons =
    " |    (You) |    (Let him) |    (Let's) |    (You) |    (Let them) // |    (T\u00fa) |    "
    "(que \u00c9l/Ella) |    (Nosotros) |    (Vosotros) |    (que Ellos/Ellas) ";
// The position of the imperative in kTenses.
constexpr int kImperative = 9;
// The parent of each node, -1 for the two roots, subject (0) and predicate (7). A parent must have
// a lower number than its children, as BuildTree creates the items in this order.
constexpr int kParents[TfrGramatica::kNodes] = {-1, 0, 0, 0, 3, 3, 3, -1, 7, 7, 7, 7, 11, 11, 11, 7, 7};
constexpr TColor kPaneBackground = 0xEFEFEF;
constexpr TColor kTreeBackground = 0xEEEEEE;
constexpr int kInformationWidth = 110;
constexpr int kInformationHeight = 200;

QString Half(bool english, const char* bilingual) {
  return QString::fromStdString(SelectLanguageText(english, bilingual));
}

QString Interface(const char* bilingual) { return Half(InterfaceIsEnglish(), bilingual); }

QStringList Items(bool english, const char* bilingual) {
  std::vector<std::string> items;
  SplitLanguageList(english, bilingual, items, true);
  QStringList out;
  for (const std::string& item : items) out << QString::fromStdString(item);
  return out;
}

QIcon ColourSquare(TColor colour) {
  QPixmap square(16, 16);
  square.fill(Qt::transparent);
  QPainter p(&square);
  // The black outline keeps light colours such as white visible against the pale tree.
  p.setPen(Qt::black);
  p.setBrush(ToQColor(colour));
  p.drawRect(1, 1, 13, 13);
  return QIcon(square);
}

// A small right-pointing arrow on magenta, magenta drawn transparent.
QPixmap Arrow() {
  QPixmap arrow(10, 10);
  arrow.fill(QColor(0xFF, 0x00, 0xFF));
  {
    // The painter lives in its own block so that it has finished with the pixmap before the mask
    // is set below. No antialiasing is asked for, so no pixel is a blend of navy and magenta that
    // the mask would miss.
    QPainter p(&arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(clNavy));
    const QPoint head[] = {QPoint(1, 1), QPoint(8, 5), QPoint(1, 9)};
    p.drawPolygon(head, 3);
  }
  arrow.setMask(arrow.createMaskFromColor(QColor(0xFF, 0x00, 0xFF)));
  return arrow;
}

void SetPaneBackground(QTextEdit* pane) {
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Base, ToQColor(kPaneBackground));
  pane->setPalette(palette);
}

// Colours the document positions [first, last].
void Format(QTextEdit* pane, int first, int last, const QTextCharFormat& format) {
  QTextDocument* doc = pane->document();
  // characterCount includes the paragraph separator that ends every document, so `end` is the last
  // position a cursor can take. An empty pane has end 0, and every range is then refused by the
  // test below.
  const int end = doc->characterCount() - 1;
  if (first < 0 || first >= end || last < first) return;
  QTextCursor c(doc);
  c.setPosition(first);
  // `last` is inclusive while a cursor selection ends before its position, hence the + 1: first 3
  // and last 5 select from 3 to 6, three characters. The minimum cuts off a range that runs past
  // the text.
  c.setPosition(std::min(last + 1, end), QTextCursor::KeepAnchor);
  c.setCharFormat(format);
}

// Weight and underline are set even when they are off, because setCharFormat replaces the whole
// format and would otherwise leave them to the default.
QTextCharFormat Coloured(TColor colour, bool bold, bool underline) {
  QTextCharFormat f;
  f.setForeground(ToQColor(colour));
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontUnderline(underline);
  return f;
}

// The information list's lines: line 0 bold, underlined and navy, the arrow
// at the left of its row, the text after the arrow's width + 4.
class InformationDelegate : public QStyledItemDelegate {
 public:
  explicit InformationDelegate(TfrGramatica* window) : QStyledItemDelegate(window), window_(window) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The base class paint is not called, so the background, selected or not, has to be filled
    // here.
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    QFont font = option.font;
    QColor colour = Qt::black;
    if (index.row() == 0) {
      font.setBold(true);
      font.setUnderline(true);
      colour = ToQColor(clNavy);
    }
    if (selected) colour = Qt::white;
    // FilaDeFlecha is read at paint time, so BuildWordInformation only has to set the row before
    // the list is redrawn.
    if (index.row() == window_->FilaDeFlecha()) {
      p->drawPixmap(option.rect.left(), option.rect.top() + (option.rect.height() - window_->imFlecha.height()) / 2,
                    window_->imFlecha);
    }
    p->setFont(font);
    p->setPen(colour);
    QRect text = option.rect;
    // Rows without the arrow are indented too, by 10 + 4 = 14 pixels, so that all the texts line
    // up.
    text.setLeft(text.left() + window_->imFlecha.width() + 4);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(14);
    return size;
  }

 private:
  TfrGramatica* window_;
};

}  // namespace

// ---- The window ----

const std::array<TColor, TfrGramatica::kColours>& TfrGramatica::ListaColores() {
  // A node stores an index into this list, not a colour, and the same index selects its icon in
  // colourIcons_. Reordering the entries changes the colours of DefaultImages.
  static const std::array<TColor, kColours> colours = {
      clBlue, clFuchsia, clRed,   clYellow, clLime,  clAqua,  clSilver, clOlive,
      clNavy, clWhite,   clTeal,  clGray,   clBlack, clMaroon, clGreen, clPurple};
  return colours;
}

const std::array<int, TfrGramatica::kNodes>& TfrGramatica::DefaultImages() {
  // Like parts share a colour under subject and predicate: the three verb nodes 4, 8 and 12 all
  // have image 2, red, and main subject and main object both have 8, navy. The underline
  // PaintParts gives the predicate tells the two sides apart.
  static const std::array<int, kNodes> images = {0, 8, 4, 5, 2, 3, 6, 1, 2, 8, 4, 5, 2, 3, 6, 10, 11};
  return images;
}

TfrGramatica::TfrGramatica(TfrPrincipal* principal, QWidget* parent)
    : QDialog(parent != nullptr ? parent : principal), principal_(principal) {
  setObjectName("frGramatica");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // The order of the calls matters: the icons must exist before BuildTree assigns them,
  // BuildControls must create the tree widget before BuildTree fills it, and Relabel writes into
  // the finished nodes.
  for (int i = 0; i < kColours; ++i) colourIcons_[static_cast<std::size_t>(i)] = ColourSquare(ListaColores()[static_cast<std::size_t>(i)]);
  imFlecha = Arrow();
  BuildControls();
  BuildTree();
  resize(621, 363);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  Relabel();
  // Keys reach the window first, wherever the focus is.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Covers a window destroyed without passing through done. After done there is nothing left to end
// and the call returns at once.
TfrGramatica::~TfrGramatica() { EndAnalysis(); }

void TfrGramatica::BuildControls() {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  taOpciones = new TBiligualActionList(this);
  taOpciones->setObjectName("taOpciones");
  acGramaticPreviousPhrase = new QAction(this);
  acGramaticPreviousPhrase->setObjectName("acGramaticPreviousPhrase");
  acGramaticNextPhrase = new QAction(this);
  acGramaticNextPhrase->setObjectName("acGramaticNextPhrase");
  acGramaticRelativeClause = new QAction(this);
  acGramaticRelativeClause->setObjectName("acGramaticRelativeClause");
  acGramaticRelativeClause->setCheckable(true);
  for (QAction* a : {acGramaticPreviousPhrase, acGramaticNextPhrase, acGramaticRelativeClause}) {
    a->setProperty("category", "Gramatic");
    taOpciones->AddAction(a);
  }
  // Listed in the order the actions were added above. The same lists serve as captions and as
  // hints.
  const QStringList english = {"Previous phrase", "Next phrase", "Shows or hides relative clause"};
  const QStringList spanish = {"Frase anterior", "Frase siguiente",
                               QString::fromUtf8("Muestra u oculta la cl\u00e1usula relativa")};
  taOpciones->SetEnglishCaptions(english);
  taOpciones->SetSpanishCaptions(spanish);
  taOpciones->SetEnglishHints(english);
  taOpciones->SetSpanishHints(spanish);
  connect(acGramaticPreviousPhrase, &QAction::triggered, this,
          [this] { Guarded([this] { acGramaticPreviousPhraseExecute(); }); });
  connect(acGramaticNextPhrase, &QAction::triggered, this,
          [this] { Guarded([this] { acGramaticNextPhraseExecute(); }); });
  connect(acGramaticRelativeClause, &QAction::triggered, this,
          [this] { Guarded([this] { acGramaticRelativeClauseExecute(); }); });

  tbHerramientas = new QToolBar(this);
  tbHerramientas->setObjectName("tbHerramientas");
  auto button = [this](QAction* action, QStyle::StandardPixmap icon, const char* name) {
    action->setIcon(style()->standardIcon(icon));
    auto* b = new QToolButton(tbHerramientas);
    b->setObjectName(name);
    // The button follows its action from here on, so LoadPhrase and StartGrammar enable or disable
    // the actions and never touch the buttons.
    b->setDefaultAction(action);
    tbHerramientas->addWidget(b);
    return b;
  };
  btTraducirAnteriorFrase = button(acGramaticPreviousPhrase, QStyle::SP_ArrowBack, "btTraducirAnteriorFrase");
  btTraducirSiguienteFrase = button(acGramaticNextPhrase, QStyle::SP_ArrowForward, "btTraducirSiguienteFrase");
  btMostrarNivel = button(acGramaticRelativeClause, QStyle::SP_FileDialogDetailedView, "btMostrarNivel");

  deOracion = new TDoubleEditor(this);
  deOracion->setObjectName("deOracion");
  deOracion->SetReadOnly(true);
  for (QTextEdit* pane : {deOracion->SourceEdit, deOracion->TranslationEdit}) {
    pane->setFont(fixed);
    SetPaneBackground(pane);
    // Mouse presses on a text edit arrive at its viewport, while keys arrive at the edit itself,
    // so both are watched. eventFilter reads the panes of deOracion on every event, so the filters
    // go in only once deOracion exists.
    pane->viewport()->installEventFilter(this);
    pane->installEventFilter(this);
  }

  pcPaginas = new QTabWidget(this);
  tsGramatica = new QWidget(pcPaginas);
  tsGramatica->setObjectName("tsGramatica");
  // The tab has no title until Relabel sets it in the interface language.
  pcPaginas->addTab(tsGramatica, QString());
  tvPartesDeOracion = new QTreeWidget(tsGramatica);
  tvPartesDeOracion->setObjectName("tvPartesDeOracion");
  tvPartesDeOracion->setHeaderHidden(true);
  QPalette treePalette = tvPartesDeOracion->palette();
  treePalette.setColor(QPalette::Base, ToQColor(kTreeBackground));
  tvPartesDeOracion->setPalette(treePalette);
  tvPartesDeOracion->installEventFilter(this);
  // Opening or closing a node changes which parts may colour words but not the text, so a repaint
  // without reload is enough.
  connect(tvPartesDeOracion, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem*) { Guarded([this] { PaintParts(false); }); });
  connect(tvPartesDeOracion, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem*) { Guarded([this] { PaintParts(false); }); });
  ccColores = new TColorControl(tsGramatica);
  ccColores->setObjectName("ccColores");
  ccColores->OnClick = [this] { Guarded([this] { ccColoresClick(); }); };
  gbLeyenda = new QGroupBox(tsGramatica);
  gbLeyenda->setObjectName("gbLeyenda");
  auto* legend = new QVBoxLayout(gbLeyenda);
  // Taken by reference to the pointer, so that each new label is stored in the member array for
  // Relabel.
  for (QLabel*& label : lbLeyenda) {
    label = new QLabel(gbLeyenda);
    legend->addWidget(label);
  }
  auto* side = new QHBoxLayout;
  side->addWidget(ccColores, 0, Qt::AlignTop);
  side->addWidget(gbLeyenda, 1);
  auto* page = new QVBoxLayout(tsGramatica);
  page->addWidget(tvPartesDeOracion, 1);
  page->addLayout(side);

  btAceptar = new QPushButton(this);
  btAceptar->setObjectName("btAceptar");
  btAceptar->setDefault(true);
  btAceptar->setAutoDefault(true);
  connect(btAceptar, &QPushButton::clicked, this, [this] { Guarded([this] { btAceptarClick(); }); });
  btPredeterminados = new QPushButton(this);
  btPredeterminados->setObjectName("btPredeterminados");
  // Without this, Enter would press Defaults whenever that button has the focus. Now Enter goes to
  // the default button, OK.
  btPredeterminados->setAutoDefault(false);
  connect(btPredeterminados, &QPushButton::clicked, this,
          [this] { Guarded([this] { btPredeterminadosClick(); }); });

  lbInformacion = new QListWidget(this);
  lbInformacion->setObjectName("lbInformacion");
  lbInformacion->setFont(fixed);
  lbInformacion->setItemDelegate(new InformationDelegate(this));
  lbInformacion->setUniformItemSizes(true);
  // Kept out of the layouts: the list floats over the other controls, and PaneClicked places it by
  // hand at this same fixed size.
  lbInformacion->resize(kInformationWidth, kInformationHeight);
  lbInformacion->hide();

  auto* main = new QVBoxLayout(this);
  main->addWidget(tbHerramientas);
  auto* middle = new QHBoxLayout;
  middle->addWidget(deOracion, 3);
  middle->addWidget(pcPaginas, 2);
  main->addLayout(middle, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btPredeterminados);
  buttons->addWidget(btAceptar);
  main->addLayout(buttons);
}

void TfrGramatica::BuildTree() {
  for (int i = 0; i < kNodes; ++i) {
    // The parent's item is already in nodes_ because kParents gives every child a higher number
    // than its parent.
    QTreeWidgetItem* item = kParents[i] < 0 ? new QTreeWidgetItem(tvPartesDeOracion)
                                            : new QTreeWidgetItem(nodes_[static_cast<std::size_t>(kParents[i])]);
    nodes_[static_cast<std::size_t>(i)] = item;
    SetNodeImage(i, DefaultImages()[static_cast<std::size_t>(i)]);
  }
  // Shown whole at first.
  tvPartesDeOracion->expandAll();
}

// Runs in the constructor and again at each StartGrammar, so a change of interface language
// between two uses shows up. Node images and expansion are left as the user set them.
void TfrGramatica::Relabel() {
  const bool english = InterfaceIsEnglish();
  taOpciones->SetLanguage(english ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  setWindowTitle(Interface(kCaption));
  pcPaginas->setTabText(0, Interface(kCaption));
  gbLeyenda->setTitle(Interface(" Legend // Leyenda "));
  // The signs in these three lines must match the marks that PaintParts inserts.
  lbLeyenda[0]->setText("/ : " + Interface("Begin relative clause//Inicio cl\u00e1usula relativa"));
  lbLeyenda[1]->setText("\\ : " + Interface("End relative clause//Fin cl\u00e1usula relativa"));
  lbLeyenda[2]->setText("| : " + Interface("End of sentence//Fin de oraci\u00f3n"));
  btAceptar->setText(Interface("&OK//&Aceptar"));
  btPredeterminados->setText(Interface("&Defaults//Pre&determinados"));
  const QStringList texts = Items(english, kTree);
  for (int i = 0; i < kNodes && i < texts.size(); ++i) nodes_[static_cast<std::size_t>(i)]->setText(0, texts[i]);
}

QTreeWidgetItem* TfrGramatica::Node(int node) const {
  return node < 0 || node >= kNodes ? nullptr : nodes_[static_cast<std::size_t>(node)];
}

int TfrGramatica::NodeImage(int node) const {
  const QTreeWidgetItem* item = Node(node);
  return item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
}

// The image number kept in the item's UserRole is what decides the colour, and the icon merely
// shows it. Numbers outside the colour list are ignored, so PartColour can index ListaColores with
// whatever it finds stored.
void TfrGramatica::SetNodeImage(int node, int image) {
  QTreeWidgetItem* item = Node(node);
  if (item == nullptr || image < 0 || image >= kColours) return;
  item->setData(0, Qt::UserRole, image);
  item->setIcon(0, colourIcons_[static_cast<std::size_t>(image)]);
}

// Looks at the ancestors only, since a collapsed node is itself still in view. For node 5 it tests
// 3 and then 0, and either one collapsed hides it. The node number is not checked and must be 0 to
// 16.
bool TfrGramatica::NodeVisible(int node) const {
  for (int p = kParents[node]; p >= 0; p = kParents[p]) {
    if (!nodes_[static_cast<std::size_t>(p)]->isExpanded()) return false;
  }
  return true;
}

TColor TfrGramatica::PartColour(int node) const {
  const int image = NodeImage(node);
  return image < 0 ? clBlack : ListaColores()[static_cast<std::size_t>(image)];
}

// A code outside the list gives an empty name, so the tense line then shows its label alone.
QString TfrGramatica::TenseName(int formCode, bool english) {
  const QStringList names = Items(english, kTenses);
  return formCode >= 0 && formCode < names.size() ? names[formCode] : QString();
}

// Exceptions must not travel through Qt's event dispatch, so the signal handlers and pane clicks
// run inside this. StartGrammar loads its phrase without it, and a failure there can reach its
// caller.
template <typename F>
void TfrGramatica::Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    // A failure leaves the window as it stands; nothing reaches the event
    // loop.
    QApplication::restoreOverrideCursor();
  }
}

// ---- Starting and loading ----

void TfrGramatica::StartGrammar() {
  Relabel();
  SetPaneBackground(deOracion->SourceEdit);
  SetPaneBackground(deOracion->TranslationEdit);
  sourceText_.clear();
  phrase_.clear();
  translation_.clear();
  separator_.clear();
  // An analysis still held from an earlier start is ended, not forgotten.
  EndAnalysis();
  // Both are switched on first, and LoadPhrase then sets them to suit the phrase it arrives at.
  acGramaticPreviousPhrase->setEnabled(true);
  acGramaticNextPhrase->setEnabled(true);
  // Loading the next phrase raises FraseActual by one before using it, so the caller must leave it
  // one below the phrase wanted: -1 opens the window on phrase 0.
  acGramaticNextPhraseExecute();
}

// Gives the analysis back through the engine if there still is one, and drops it in either case.
// It may be called repeatedly, as it does nothing without an analysis.
void TfrGramatica::EndAnalysis() {
  if (!analysis_) return;
  if (principal_ != nullptr && principal_->Engine() != nullptr) {
    principal_->Engine()->EndAnalysis(analysis_, true);
  }
  analysis_.reset();
}

void TfrGramatica::acGramaticNextPhraseExecute() {
  HideInformation();
  LoadPhrase(true);
}

void TfrGramatica::acGramaticPreviousPhraseExecute() {
  HideInformation();
  LoadPhrase(false);
}

void TfrGramatica::LoadPhrase(bool next) {
  TSpellDoubleEditor* editor = principal_ != nullptr ? principal_->ActiveEditor() : nullptr;
  if (editor == nullptr) return;
  // Stepping back stops at phrase 0. Stepping forward has no such test here and relies on the Next
  // action being disabled at the last phrase.
  if (!next && principal_->FraseActual <= 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tbHerramientas->setEnabled(false);
  // Puts the toolbar, the actions and the cursor right on every way out, including the return
  // without an engine and an exception. It reads FraseActual at that moment, after the step has
  // been made.
  struct Restore {
    TfrGramatica* w;
    bool next;
    ~Restore() {
      TfrPrincipal* p = w->principal_;
      if (next) {
        // With 5 phrases, arriving at index 4 gives 4 + 1 >= 5 and turns Next off. Stepping back
        // always turns it on again, since a phrase then follows.
        if (p->FraseActual + 1 >= p->TotalDeFrases) w->acGramaticNextPhrase->setEnabled(false);
      } else {
        w->acGramaticNextPhrase->setEnabled(true);
      }
      w->acGramaticPreviousPhrase->setEnabled(p->FraseActual != 0);
      w->tbHerramientas->setEnabled(true);
      QApplication::restoreOverrideCursor();
    }
  } restore{this, next};

  const std::string text = TextoDePanel(*editor->SourceEdit->document());
  TTira phrase(1, 1);
  char closing = 0;
  if (next) {
    ++principal_->FraseActual;
    TextoDeFrase(editor->SourceTable.get(), principal_->FraseActual, text, phrase, closing);
    principal_->SeleccionarFraseTraducida(editor);
  } else {
    --principal_->FraseActual;
    principal_->SeleccionarFraseTraducida(editor);
    TextoDeFrase(editor->SourceTable.get(), principal_->FraseActual, text, phrase, closing);
  }
  // The phrase as the engine reads it, with the characters cp1252 cannot
  // hold taken from the pane.
  TTextoConAjenos sent{phrase.Data != nullptr ? phrase.Data : "", {}};
  int32_t s = 0;
  int32_t e = 0;
  // Both limits belong to the phrase, so e + 1 closes the selection after its last character.
  // PosicionEnDocumento converts them first, as document positions are counted differently. If no
  // limits are found, Ajenos stays empty and the cp1252 text is used as it is.
  if (LimitesDeFrase(editor->SourceTable.get(), principal_->FraseActual, s, e)) {
    const QTextDocument& doc = *editor->SourceEdit->document();
    QTextCursor c(editor->SourceEdit->document());
    c.setPosition(PosicionEnDocumento(doc, s));
    c.setPosition(PosicionEnDocumento(doc, e + 1), QTextCursor::KeepAnchor);
    sent.Ajenos = CaracteresAjenos(c.selectedText());
  }
  phrase_ = Cp1252ToUtf8ConAjenos(sent.Texto, sent);
  closingMark_ = closing;
  TTranslationEngine* engine = principal_->Engine();
  // Without an engine the step has still been taken: FraseActual and the editor's selection have
  // moved, while the panes keep their earlier content.
  if (engine == nullptr) return;
  // The earlier analysis is ended before the new one is created, so that its context can carry
  // over to the phrase that follows it.
  if (analysis_) {
    engine->EndAnalysis(analysis_, true);
    // As the window always did: a phrase with a closing mark starts from a
    // fresh context after all.
    if (closingMark_ != 0) engine->ResetSentenceContext();
  } else {
    // No phrase came before this one in the window, so nothing from earlier work with the engine
    // may influence it.
    engine->ResetSentenceContext();
  }
  try {
    AnalysePhrase();
  } catch (...) {
    // The panes keep what they had; the window is left without an analysis.
    analysis_.reset();
  }
}

void TfrGramatica::AnalysePhrase() {
  TTranslationEngine* engine = principal_->Engine();
  const TQTXAdvancedOptions& o = QTXAdvancedOptions;
  TAnalysisRequest request;
  request.Phrase = phrase_;
  request.ClosingMark = closingMark_;
  request.EnglishToSpanish = GeneralOptions.EnglishToSpanish;
  // Four options packed one to a byte, lowest first: gender, number, address, style. Masculine,
  // plural and formal with style 2 give 1 + 0 + 65536 + 33554432, which is 0x02010001.
  request.AuthorOptions = (o.AuthorGender == TGenero::Masculine ? 1 : 0) |
                          (o.AuthorNumber == TNumero::Singular ? 1 : 0) << 8 |
                          (o.Address == TDireccion::Formal ? 1 : 0) << 16 |
                          static_cast<int32_t>(o.Style) << 24;
  request.Translate = true;
  request.FirstWordIsProperNoun = o.FirstWordIsProperNoun;
  request.NounsAreProperNouns = o.NounsAreProperNouns;
  request.DisplayUserWordsFirst = false;
  request.WordsAreProperNouns = o.WordsAreProperNouns;
  request.LiteralProperNouns = o.LiteralProperNouns;
  request.PreferNouns = o.PreferNouns;
  // Only the low byte is passed on, so a setting of 300 would arrive as 44.
  request.Sensitivity = static_cast<uint8_t>(o.Sensitivity & 0xFF);
  int32_t error = 0;
  analysis_ = engine->CreateAnalysis(request, error);
  // On failure the texts and panes stay as they were, but with no analysis held a click in them
  // lists nothing.
  if (!analysis_) return;
  analysis_->PonerModoDeTraduccion(true, false);
  sourceText_ = analysis_->SourceText();
  translation_ = analysis_->TranslationText();
  TSpellDoubleEditor* editor = principal_->ActiveEditor();
  TTira separator(1, 1);
  TextoDeSeparador(editor->SourceTable.get(), principal_->FraseActual,
                   TextoDePanel(*editor->SourceEdit->document()), separator);
  separator_ = separator.Data != nullptr ? separator.Data : "";
  // The texts are new, so the marks and offset maps have to be rebuilt along with the colours.
  PaintParts(true);
}

// ---- Painting ----

void TfrGramatica::PaintParts(bool reload) {
  // With reload the marks, maps and pane texts are built anew. Without it only the colours change,
  // and the maps from the last reload are used, so any change to the text or the marks needs
  // reload.
  QTextEdit* panes[2] = {deOracion->SourceEdit, deOracion->TranslationEdit};
  TPaneOffsetMap* maps[2] = {&sourceMap_, &translationMap_};
  // The maps are emptied together with the panes, so no stale offsets outlive the text they
  // described.
  if (!analysis_ || !analysis_->Valid()) {
    for (int k = 0; k < 2; ++k) {
      panes[k]->clear();
      maps[k]->Clear();
    }
    return;
  }
  // Holds back redrawing while the formats change word by word, which would flicker. The
  // destructor turns updates on again even if a call below throws.
  struct Painting {
    QTextEdit* const* panes;
    explicit Painting(QTextEdit* const* p) : panes(p) {
      for (int k = 0; k < 2; ++k) panes[k]->setUpdatesEnabled(false);
    }
    ~Painting() {
      for (int k = 0; k < 2; ++k) panes[k]->setUpdatesEnabled(true);
    }
  } painting(panes);
  // Each word's spans (its source tokens; its part of the translation) and
  // grammar record.
  struct Word {
    std::vector<TTextSpan> spans[2];
    std::array<uint8_t, 11> g{};
  };
  // A negative count is raised to 0, as it would become an enormous size once converted to size_t.
  std::vector<Word> words(static_cast<std::size_t>(std::max(0, analysis_->ContarPalabrasDeSesion())));
  for (std::size_t i = 0; i < words.size(); ++i) {
    const TWordPositions where = analysis_->ObtenerPosicionesDePalabraEnTextos(static_cast<int>(i));
    words[i].spans[0] = where.Source;
    // A negative start means the word has no place in the translation. Its span list stays empty
    // and it is coloured in the source alone.
    if (where.Translation.Start >= 0) words[i].spans[1].push_back(where.Translation);
    words[i].g = analysis_->ObtenerDatosGramaticalesDePalabra(static_cast<int>(i));
  }
  if (reload) {
    // The marks stand at the start of a word's first span: " | " at a clause
    // end, then " / " or " \ " where the relative-clause level changes.
    for (int k = 0; k < 2; ++k) maps[k]->Clear();
    if (acGramaticRelativeClause->isChecked()) {
      // Levels 0, 1, 1, 0 put a slash before the second word and a backslash before the fourth.
      // The level is followed in the order of the analysis' words for both panes, so a mark in the
      // translation stands at its word even where the word order differs.
      int previousLevel = 0;
      for (const Word& w : words) {
        for (int k = 0; k < 2; ++k) {
          if (w.spans[k].empty() || w.spans[k].front().Start < 0) continue;
          const int at = w.spans[k].front().Start;
          if (w.g[8] != 0) maps[k]->AddMark(at, " | ");
          if (w.g[10] != previousLevel) maps[k]->AddMark(at, w.g[10] != 0 ? " / " : " \\ ");
        }
        previousLevel = w.g[10];
      }
    }
    // The marks must all be in the maps by now: Render inserts them, and from here on ToPane
    // accounts for the shift they cause.
    panes[0]->setPlainText(sourceMap_.Render(QString::fromStdString(sourceText_)));
    panes[1]->setPlainText(translationMap_.Render(QString::fromStdString(translation_)));
  }
  // Everything black and bold first: the marks and the words of no part
  // stay so.
  const QTextCharFormat plain = Coloured(clBlack, true, false);
  // This also wipes the colours of the previous pass, which a repaint without reload would
  // otherwise leave on words whose node has just been hidden.
  for (int k = 0; k < 2; ++k) {
    QTextCursor all(panes[k]->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(plain);
  }
  for (const Word& w : words) {
    // Nonzero bytes place the word, going by the nodes they select: g[0] subject, g[1] predicate,
    // g[2] main or relative subject or main object, g[4] prepositional phrase, g[5] verb, g[6]
    // adjectival phrase, g[7] relative clause.
    const std::array<uint8_t, 11>& g = w.g;
    TColor colour = clBlack;
    bool coloured = false;
    bool underline = false;
    // A later rule overrides an earlier one; a node hidden in the tree
    // colours nothing.
    auto node = [&](bool when, int n) {
      if (when && NodeVisible(n)) {
        colour = PartColour(n);
        coloured = true;
      }
    };
    // The calls run from the general part to the particular. A verb in the subject's relative
    // clause tries nodes 0, 3 and 4 and takes the colour of 4, red by default. With node 3
    // collapsed, node 4 is hidden and the word falls back to the colour of 3, aqua.
    if (g[0] != 0) {
      node(true, 0);
      node(g[2] != 0, 1);
      node(g[4] != 0, 2);
      if (g[7] != 0) {
        node(true, 3);
        node(g[5] != 0, 4);
        node(g[2] != 0, 5);
        node(g[4] != 0, 6);
      }
    }
    // Tested after the subject, so a word flagged as both takes the predicate's colour. Node 7 is
    // a root and cannot be hidden, so each predicate word is coloured and underlined.
    if (g[1] != 0) {
      node(true, 7);
      underline = true;
      node(g[5] != 0, 8);
      node(g[2] != 0, 9);
      node(g[4] != 0, 10);
      if (g[7] != 0) {
        node(true, 11);
        node(g[5] != 0, 12);
        node(g[2] != 0, 13);
        node(g[4] != 0, 14);
      }
      // Comes last, so an adjectival phrase wins over any other part of the predicate while its
      // node is visible.
      node(g[6] != 0, 15);
    }
    if (!coloured) continue;
    const QTextCharFormat format = Coloured(colour, true, underline);
    for (int k = 0; k < 2; ++k) {
      for (const TTextSpan& span : w.spans[k]) {
        if (span.Start < 0 || span.End < span.Start) continue;
        // A span's end is its last character, as Format expects. Both ends are mapped separately,
        // because a mark may have been inserted before either of them.
        Format(panes[k], maps[k]->ToPane(span.Start), maps[k]->ToPane(span.End), format);
      }
    }
  }
}

// ---- Tree and colours ----

void TfrGramatica::ccColoresClick() {
  QTreeWidgetItem* selected = tvPartesDeOracion->currentItem();
  // The current item can be unselected, and then no node is recoloured.
  if (selected != nullptr && selected->isSelected()) {
    const TColor colour = ccColores->SelectedColor();
    const auto& colours = ListaColores();
    // The position of the colour in the list becomes the node's image: red is found at 2. A colour
    // that is not in the list leaves the node alone. Just the selected node changes, even if
    // others share its colour.
    const auto it = std::find(colours.begin(), colours.end(), colour);
    if (it != colours.end()) {
      for (int i = 0; i < kNodes; ++i) {
        if (nodes_[static_cast<std::size_t>(i)] == selected) SetNodeImage(i, static_cast<int>(it - colours.begin()));
      }
    }
  }
  PaintParts(false);
}

void TfrGramatica::btPredeterminadosClick() {
  HideInformation();
  // Only the colours go back. Which nodes are open and whether the marks are shown stay as they
  // are.
  for (int i = 0; i < kNodes; ++i) SetNodeImage(i, DefaultImages()[static_cast<std::size_t>(i)]);
  PaintParts(false);
}

void TfrGramatica::acGramaticRelativeClauseExecute() {
  HideInformation();
  // The marks are part of the pane text, so showing or hiding them needs the full reload. The
  // action has already switched its checked state when this runs, and PaintParts reads the new
  // one.
  PaintParts(true);
}

void TfrGramatica::btAceptarClick() {
  HideInformation();
  // Leads to done, which ends the analysis.
  accept();
}

// ---- Word information ----

void TfrGramatica::HideInformation() { lbInformacion->hide(); }

// Fills the list for the word currently chosen in the analysis and returns false when there is
// nothing to show, in which case PaneClicked hides the list. Categories 9 and 10 are treated as
// verbs and 7 as a noun, and any other gives no lines.
bool TfrGramatica::BuildWordInformation(bool english) {
  // Reset first, or the row found for an earlier word would still carry the arrow.
  arrowRow_ = kNoArrow;
  lbInformacion->clear();
  if (!analysis_) return false;
  QStringList lines;
  const int category = analysis_->ObtenerCategoriaDePalabraElegida();
  const int word = analysis_->ObtenerPalabraElegida();
  auto yesNo = [english](bool yes) { return yes ? Half(english, "Yes//S\u00ed") : QString("No"); };
  if (category == 9 || category == 10) {
    const TVerbForms verb = analysis_->ObtenerConjugacionDeVerbo(english, word);
    lines << Half(english, "Verb//Verbo")
          << Half(english, "  Tense: //  Tiempo: ") + TenseName(verb.Tense, english)
          << Half(english, "  Irregular: //  Irregularidad: ") + yesNo(verb.Irregular)
          << QString("  Impersonal: ") + yesNo(verb.Impersonal)
          << Half(english, "  Conjugation //  Conjugaci\u00f3n ");
    auto form = [&verb](int person) {
      return QString::fromStdString(verb.Forms[static_cast<std::size_t>(person)]);
    };
    if (verb.Impersonal) {
      // Its single form: the third person's, else the first one there is.
      int person = 3;
      for (int p = 0; p < 8 && verb.Forms[3].empty(); ++p) {
        if (!verb.Forms[static_cast<std::size_t>(p)].empty()) {
          person = p;
          break;
        }
      }
      // The size before adding is the index of the row about to be added. The verb heading takes
      // rows 0 to 4, so this is row 5.
      arrowRow_ = static_cast<int>(lines.size());
      lines << Half(english, "    It //     ") + form(person);
    } else {
      const bool imperative = verb.Tense == kImperative;
      const QStringList persons = Items(english, imperative ? kImperativePersons : kPersons);
      // The imperative starts at person 2, skipping the blank first label. Elsewhere person 1 is
      // row 5, so a verb in person 3 has its arrow at row 7. A person outside the loop's range
      // leaves the list without an arrow.
      for (int p = imperative ? 2 : 1; p <= 6; ++p) {
        if (p == verb.Person) arrowRow_ = static_cast<int>(lines.size());
        lines << (p - 1 < persons.size() ? persons[p - 1] : QString()) + form(p);
      }
    }
  } else if (category == 7) {
    const TNounForms noun = analysis_->ObtenerFormasDeSustantivo(english, word);
    lines << Half(english, "Noun//Sustantivo");
    auto line = [&](const QString& label, const std::string& text, bool own) {
      // Missing forms get no row, so the arrow's row has to be taken as each line is added and
      // cannot be a fixed number. A noun with only feminine forms has its singular at row 1,
      // straight after the heading.
      if (text.empty()) return;
      if (own) arrowRow_ = static_cast<int>(lines.size());
      lines << label + QString::fromStdString(text);
    };
    if (english) {
      line("  Singular: ", noun.Singular, noun.Number == 1);
      line("  Plural: ", noun.Plural, noun.Number == 2);
    } else {
      // Gender and number together pick one of the four rows for the arrow. Number 1 is singular,
      // 2 is plural, and any gender other than 2 counts as masculine.
      const bool feminine = noun.Gender == 2;
      line(Half(false, "  Singular masc.: //  Masc. singular: "), noun.Singular, noun.Number == 1 && !feminine);
      line(Half(false, "  Singular fem.: //  Fem. singular: "), noun.FeminineSingular, noun.Number == 1 && feminine);
      line(Half(false, "  Plural masc.: //  Masc. plural: "), noun.Plural, noun.Number == 2 && !feminine);
      line(Half(false, "  Plural fem.: //  Fem. plural: "), noun.FemininePlural, noun.Number == 2 && feminine);
    }
  }
  lbInformacion->addItems(lines);
  return !lines.isEmpty();
}

void TfrGramatica::PaneClicked(QTextEdit* pane, int position, bool rightButton) {
  const bool inSource = pane == deOracion->SourceEdit;
  const int end = pane->document()->characterCount() - 1;
  // `end` is the last cursor position, so a click there or beyond has no character under it. With
  // a selection in the pane the user is marking text rather than asking about a word.
  if (rightButton || !analysis_ || pane->textCursor().hasSelection() || position >= end) {
    HideInformation();
    return;
  }
  const TPaneOffsetMap& map = inSource ? sourceMap_ : translationMap_;
  // The click counts pane characters, marks included, and ToText takes it back to the analysis'
  // own text. The choice is kept inside the analysis, where BuildWordInformation reads it, so it
  // must come first.
  analysis_->ElegirPalabraPorPosicionDeTexto(map.ToText(position), inSource);
  if (!BuildWordInformation(inSource)) {
    HideInformation();
    return;
  }
  QTextCursor caret(pane->document());
  caret.setPosition(position);
  const QRect at = pane->cursorRect(caret);
  // cursorRect is relative to the viewport, while the list is a child of the window, so the point
  // is converted before use.
  QPoint place = pane->viewport()->mapTo(this, at.topLeft());
  // Moves the list slightly right and below the clicked line, so that the word stays readable.
  place += QPoint(4, QFontMetrics(pane->currentCharFormat().font()).height() + 9);
  // Kept inside the window.
  place.setX(std::max(0, std::min(place.x(), width() - kInformationWidth)));
  // In a window 363 high the top can be at most 363 - 200 = 163, so a click at 250 puts the list
  // at 163. In a window lower than the list the limit turns negative, and 0 is used.
  place.setY(std::max(0, std::min(place.y(), height() - kInformationHeight)));
  lbInformacion->setGeometry(place.x(), place.y(), kInformationWidth, kInformationHeight);
  lbInformacion->raise();
  lbInformacion->show();
}

bool TfrGramatica::eventFilter(QObject* watched, QEvent* event) {
  QTextEdit* panes[2] = {deOracion->SourceEdit, deOracion->TranslationEdit};
  if (event->type() == QEvent::MouseButtonPress) {
    for (QTextEdit* pane : panes) {
      if (watched != pane->viewport()) continue;
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The word under the mouse: the caret this press places.
      const int position = pane->cursorForPosition(mouse->position().toPoint()).position();
      const bool right = mouse->button() == Qt::RightButton;
      const bool extending = (mouse->modifiers() & Qt::ShiftModifier) != 0;
      // The filter sees the press before the pane does, so the caret is set here. That also drops
      // an old selection, which would make PaneClicked hide the list. With Shift or the right
      // button the selection is left as it is.
      if (!right && !extending) {
        QTextCursor c = pane->textCursor();
        c.setPosition(position);
        pane->setTextCursor(c);
      }
      Guarded([&] { PaneClicked(pane, position, right); });
      // Not consumed, so the pane still handles the press itself and selecting by dragging goes on
      // working.
      return false;
    }
  }
  // Any key takes the list away except one typed in the list itself, which can then be scrolled by
  // keyboard. The key goes on to its own widget afterwards.
  if (event->type() == QEvent::KeyPress && watched != lbInformacion) HideInformation();
  if (event->type() == QEvent::FocusIn && watched == tvPartesDeOracion) HideInformation();
  return QDialog::eventFilter(watched, event);
}

// Accepting and rejecting the dialog both come through here, which makes it the one place to
// release the analysis when the window is dismissed.
void TfrGramatica::done(int result) {
  HideInformation();
  // The analysis ends with the window, handing its context on.
  EndAnalysis();
  QDialog::done(result);
}

void TfrGramatica::closeEvent(QCloseEvent* event) {
  HideInformation();
  // For a visible dialog the base class calls reject, which arrives at done, so the analysis needs
  // no separate handling here.
  QDialog::closeEvent(event);
}

}  // namespace parlino
