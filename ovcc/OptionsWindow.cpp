/*
 * Runs the configuration window: a tree of pages beside a stack of page widgets, with Ok, Cancel
 * and Reset below. The constructor reads the stored options into member structures, tries to bind
 * the speech library, builds the widgets and fills them; the first show event then picks the
 * caption language, selects the start page and fixes the size. Values travel between structures
 * and widgets through the Fill, After and Collect functions held in groups_. Ok collects the
 * widgets, writes the option files and notifies the owner window, while Cancel just notifies.
 * Dictionary switches and favourite word edits act at the click, outside that cycle.
 */
#include "ovcc/OptionsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <chrono>
#include <future>
#include <stdexcept>

#include "common/Common_Products.h"
#include "common/FavoritesMaintenance.h"
#include "common/MakerPages.h"
#include "common/ShellOpen.h"
#include "common/Textos.h"
#include "forms/FontColorDialog.h"
#include "forms/UiText.h"
#include "forms/WordComment.h"
#include "ovcc/OptionsWindowParts.h"
#include "platform/ProgramFile.h"
#include "platform/Spelling.h"
#include "qtxpro/base/ECI_Interface.h"

namespace parlino {

using namespace center;

// The window tests both speech functions before calling them, so empty ones leave it running
// without a voice engine.
TCenterProgram CenterProgram{
    {},
    {},
    {},
    [](const std::string& folder) { return BindSpeechLibrary(folder); },
    [] { UnbindSpeechLibrary(); }};

namespace {

// Data roles on column 0. Qt::UserRole itself is left out because the dictionary list keeps its
// product numbers there; kPictureRole also serves the rows of the favourites list.
constexpr int kPictureRole = Qt::UserRole + 1;
constexpr int kPageCodeRole = Qt::UserRole + 2;
constexpr int kPageRole = Qt::UserRole + 3;

// Node pictures: an open folder, a closed folder, a page.
void SetNodePicture(QTreeWidgetItem* node, int picture) {
  // Indexed directly by the picture number, so callers must pass 0, 1 or 2. Nothing checks the
  // range.
  static constexpr QStyle::StandardPixmap kPictures[] = {
      QStyle::SP_DirOpenIcon, QStyle::SP_DirClosedIcon, QStyle::SP_FileIcon};
  node->setData(0, kPictureRole, picture);
  node->setIcon(0, QApplication::style()->standardIcon(kPictures[picture]));
}

// Parses the whole text as a decimal number and keeps its low eight bits: "258" gives 2 and "-1"
// gives 255. Empty text, trailing characters as in "12x", a leading plus sign or a number too
// large for 64 bits give 0, which callers can't tell from a real "0".
uint8_t LowByte(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || next != end) return 0;
  return static_cast<uint8_t>(value & 0xFF);
}

// Picks one side of an "English//Spanish" text by the flag given, so the window's own language can
// be used even where it differs from the one in the options file.
QString Half(bool english, const char* text) {
  return QString::fromStdString(SelectLanguageText(english, text));
}

}  // namespace

QFont center::StoredFont(const TQTXGeneralOptions& options) {
  QFont font(QString::fromStdString(options.DefaultFontName));
  // QFont rejects sizes of zero or less, so an unset size leaves the font at the application's
  // default.
  if (options.DefaultFontSize > 0) font.setPointSize(options.DefaultFontSize);
  font.setBold((options.DefaultFontStyle & fsBold) != 0);
  font.setItalic((options.DefaultFontStyle & fsItalic) != 0);
  font.setUnderline((options.DefaultFontStyle & fsUnderline) != 0);
  font.setStrikeOut((options.DefaultFontStyle & fsStrikeOut) != 0);
  return font;
}

QColor center::StoredFontColour(const TQTXGeneralOptions& options) {
  return ColourFromColorRef(options.DefaultFontColor);
}

// Counterpart of StoredFont and StoredFontColour: what is stored here is what those two read back.
// Height and pitch are stored as well, although neither of them reads these.
void center::StoreFont(const QFont& font, const QColor& colour, TQTXGeneralOptions& options) {
  options.DefaultFontColor = ColorRefFromColour(colour);
  options.DefaultFontName = font.family().left(255).toStdString();
  // pointSize() is -1 for a font whose size was set in pixels; the size and height stored before
  // then stay as they are.
  if (font.pointSize() > 0) {
    // Adding 36, half of the divisor, rounds the height to the nearest pixel: 11 points give (1056
    // + 36) / 72 = 15, stored as -15.
    options.DefaultFontSize = font.pointSize();
    // The character height in pixels at 96 per inch, negative as stored.
    options.DefaultFontHeight = -(font.pointSize() * 96 + 36) / 72;
  }
  options.DefaultFontPitch = font.fixedPitch() ? 1 : 2;
  TFontStyles style = 0;
  if (font.bold()) style |= fsBold;
  if (font.italic()) style |= fsItalic;
  if (font.underline()) style |= fsUnderline;
  if (font.strikeOut()) style |= fsStrikeOut;
  options.DefaultFontStyle = style;
}

// --- The desktop's dialogs -----------------------------------------------------

std::optional<QString> TCenterChoosers::Folder(QWidget* owner) {
  // A cancelled dialog returns an empty string, which becomes nullopt. A chosen folder is returned
  // with exactly one slash added when it lacks one, so file names can be appended directly and the
  // root "/" is not doubled.
  const QString chosen = QFileDialog::getExistingDirectory(owner, {}, QDir::homePath());
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.endsWith('/') ? chosen : chosen + '/';
}

// Runs the dialog modally. Apply inside the dialog hands the current choice to the callback while
// the dialog stays open; cancelling afterwards returns nullopt but does not take back what the
// callback did.
std::optional<TCenterChoosers::FontChoice> TCenterChoosers::Font(
    QWidget* owner, const QFont& font, const QColor& colour,
    const std::function<void(const FontChoice&)>& apply) {
  TFontColorDialog dialog(owner);
  dialog.SetFont(font);
  dialog.SetColour(colour);
  // Capturing by reference holds because the dialog is both sender and context: the connection
  // ends with it, inside this call.
  QObject::connect(&dialog, &TFontColorDialog::Applied, &dialog, [&] {
    if (apply) apply({dialog.CurrentFont(), dialog.CurrentColour()});
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FontChoice{dialog.CurrentFont(), dialog.CurrentColour()};
}

// The result of exec() is not looked at, so the caller can't tell acceptance from cancelling and
// receives whatever dialog.Comment() returns after closing.
QString TCenterChoosers::Comment(QWidget* owner, const QString& word, const QString& comment) {
  TFormWordComment dialog(owner);
  dialog.Word = word;
  dialog.editWordComment->setText(comment);
  dialog.exec();
  return dialog.Comment();
}

std::optional<QString> TCenterChoosers::ExportFile(QWidget* owner) {
  QFileDialog dialog(owner, QStringLiteral("Export as..."), {}, QStringLiteral("Text Files (*.txt)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added by the dialog when the typed name has no extension, so "words" becomes "words.txt".
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

void TCenterChoosers::ShowError(QWidget* owner, const QString& text) {
  QMessageBox::warning(owner, QApplication::applicationName(), text);
}

// Reads the positional arguments: owner window, page code, language. The first two count only
// together, so a single argument is ignored. The language is read only when there are exactly
// three: {"77", "2", "0"} gives owner "77", page 2 and Spanish captions, while a fourth argument
// makes the language fall back to the options file.
TCenterArguments ParseCenterArguments(const std::vector<std::string>& arguments) {
  TCenterArguments parsed;
  if (arguments.size() >= 2) {
    parsed.OwnerWindow = arguments[0];
    parsed.StartPageCode = LowByte(arguments[1]);
  }
  if (arguments.size() == 3) {
    parsed.LanguageGiven = true;
    parsed.WindowEnglish = LowByte(arguments[2]) != 0;
  }
  return parsed;
}

// --- Creation ------------------------------------------------------------------

TFormMainCC::TFormMainCC(const TCenterArguments& arguments, TCenterChoosers* choosers)
    : QWidget(nullptr), Arguments(arguments) {
  // The default choosers live as long as the program. A pointer passed in is kept but not owned,
  // so that object must outlive the window. Replacing it lets a caller answer the dialogs without
  // showing them.
  static TCenterChoosers desktop;
  choosers_ = choosers != nullptr ? choosers : &desktop;
  setObjectName("FormMainCC");
  setAttribute(Qt::WA_QuitOnClose);

  // The databases folder is not the configuration center's: its product
  // names none, and it never writes [File Locations].
  ReadGeneralOptionsAndLocations(GeneralOptions, Locations,
                                 GetDatabasesPathKey(kConfigurationCenterProduct));
  // The folder this program runs from replaces the location read from the options; an unknown
  // program path leaves the read one in place.
  const std::string program = platform::ProgramFilePath();
  if (!program.empty()) {
    Locations[FileLocation::ConfigurationCenter] =
        std::filesystem::path(program).parent_path().string() + "/";
  }
  // These copies must be made before the speech library is loaded, because its folder is looked up
  // in CenterProgram.FileLocations.
  CenterProgram.GeneralOptions = GeneralOptions;
  CenterProgram.FileLocations = Locations;
  ReadToolOptions(ToolsOptions, DictionaryOptions, ThesaurusOptions, WindowPositions,
                  ExpressionBuilderOptions, ConjugateOptions);
  ReadQTXOptions(QTXGeneralOptions, QTXAdvancedOptions);
  ReadTapvoroOptions(TapvoroOptions);
  ReadTextToSpeechOptions(SpeechOptions);
  ReadSearchOptions(CenterProgram.SearchOptions);
  ReadNetvarelPaths(NetvarelSourceFolder, NetvarelTranslatedFolder);
  // Without the speech library the voice controls stay disabled (the pages
  // ask VoiceEngineBound) and no preview is possible.
  if (CenterProgram.LoadSpeechLibrary) {
    // The result is remembered so that the destructor frees the library only if this window
    // managed to load it.
    speechBound_ = CenterProgram.LoadSpeechLibrary(
        CenterProgram.FileLocations[FileLocation::TextToSpeech]);
  }

  // The order matters: BuildPages adds to the tree and notebook that BuildWindow creates, and
  // filling needs the finished controls. The window is still hidden here, which keeps
  // radioAdultMaleClick from speaking during the fill.
  BuildWindow();
  BuildPages();
  OptionsToControls(false);

  // A failure to open the word files is shown but does not stop the window: FillFavoritesList then
  // finds the store closed and leaves the list empty.
  try {
    Favorites.OpenFiles(Locations[FileLocation::UserDatabases]);
  } catch (const std::exception& failure) {
    choosers_->ShowError(this, QString::fromStdString(failure.what()));
  }
  FillFavoritesList();
  const bool any = Favorites.LastFavoriteIndex() >= 0;
  findChild<QPushButton*>("buttonEmptyFavoriteWordsNow")->setEnabled(any);
  findChild<QPushButton*>("buttonExportFavoriteWords")->setEnabled(any);

  QString title = QString::fromStdString(GetProductName(kConfigurationCenterProduct));
  int32_t major = 0;
  int32_t minor = 0;
  TFechaHora released{};
  if (GetProductVersion(kConfigurationCenterProduct, major, minor, released)) {
    // The minor number is padded to two digits: major 3 and minor 5 show as "3.05". Without
    // version data the title stays the bare product name.
    title += ' ' + QString::number(major) + '.' +
             QString::fromStdString(PadLeftWithZeros(std::to_string(minor), 2));
  }
  setWindowTitle(title);
}

// Closes the favourites files and releases the speech library if the constructor bound it. No
// options are written here, so closing the window by its frame button discards pending changes
// just as Cancel does, but without a notice to the owner.
TFormMainCC::~TFormMainCC() {
  Favorites.CloseFiles();
  if (speechBound_ && CenterProgram.FreeSpeechLibrary) CenterProgram.FreeSpeechLibrary();
}

void TFormMainCC::BuildWindow() {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  treeviewOptions = new QTreeWidget(this);
  treeviewOptions->setObjectName("treeviewOptions");
  treeviewOptions->setHeaderHidden(true);
  treeviewOptions->setRootIsDecorated(false);
  treeviewOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  treeviewOptions->setSelectionBehavior(QAbstractItemView::SelectRows);
  treeviewOptions->setFixedWidth(220);

  labelCurrentTopic = new QLabel(this);
  labelCurrentTopic->setObjectName("labelCurrentTopic");
  QFont bold = labelCurrentTopic->font();
  bold.setBold(true);
  labelCurrentTopic->setFont(bold);
  imageProgramIcon = new QLabel(this);
  imageProgramIcon->setObjectName("imageProgramIcon");
  // A page whose picture the style lacks must not make the header shorter.
  imageProgramIcon->setFixedSize(32, 32);
  notebookOptions = new QStackedWidget(this);
  notebookOptions->setObjectName("notebookOptions");

  buttonOk = new QPushButton(Caption("Ok//Aceptar"), this);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setDefault(true);
  buttonCancel = new QPushButton(Caption("Cancel//Cancelar"), this);
  buttonCancel->setObjectName("buttonCancel");
  buttonReset = new QToolButton(this);
  buttonReset->setObjectName("buttonReset");
  buttonReset->setText(Caption("Reset  //Reestablecer  "));
  buttonReset->setPopupMode(QToolButton::InstantPopup);
  popupmenuReset = new QMenu(buttonReset);
  popupmenuReset->setObjectName("popupmenuReset");
  QAction* all = popupmenuReset->addAction(
      Caption("All Options to Defaults//Todas las Opciones a Predeterminadas"));
  all->setObjectName("AllOptionstoDefaultsTodaslasOpcionesalasPredeterminadas1");
  QAction* page =
      popupmenuReset->addAction(Caption("This Page to Defaults//Esta Página a Predeterminados"));
  page->setObjectName("menuitemResetThisPage");
  buttonReset->setMenu(popupmenuReset);

  auto* header = new QHBoxLayout;
  header->addWidget(labelCurrentTopic, 1);
  header->addWidget(imageProgramIcon);
  auto* right = new QVBoxLayout;
  right->addLayout(header);
  right->addWidget(notebookOptions, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(treeviewOptions);
  top->addLayout(right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(buttonOk);
  buttons->addWidget(buttonCancel);
  buttons->addWidget(buttonReset);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  // The window always takes the layout's size hint and can't be resized by hand. FixSizeAndCentre
  // therefore sets the size through the notebook's minimum, not on the window itself.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(buttonOk, &QPushButton::clicked, this, &TFormMainCC::buttonOkClick);
  connect(buttonCancel, &QPushButton::clicked, this, &TFormMainCC::buttonCancelClick);
  connect(all, &QAction::triggered, this, &TFormMainCC::AllOptionsToDefaults);
  connect(page, &QAction::triggered, this, &TFormMainCC::ResetThisPage);
  // The current item may be null, for instance when the tree is emptied; treeviewOptionsChange
  // checks for that.
  connect(treeviewOptions, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { treeviewOptionsChange(node); });
  // The folder picture follows these two signals, so it stays right whether a node is opened by
  // mouse, keyboard or code.
  connect(treeviewOptions, &QTreeWidget::itemExpanded, this,
          [](QTreeWidgetItem* node) { SetNodePicture(node, 0); });
  connect(treeviewOptions, &QTreeWidget::itemCollapsed, this,
          [](QTreeWidgetItem* node) { SetNodePicture(node, 1); });
  connect(notebookOptions, &QStackedWidget::currentChanged, this,
          [this] { notebookOptionsPageChanged(); });
}

// Creates a page with an empty vertical layout and its tree node together. The node carries the
// page code, used to find a start page, and the notebook index, used to show the page. The icon
// number must index the table in notebookOptionsPageChanged.
QWidget* TFormMainCC::AddPage(const char* caption, QTreeWidgetItem* parent, int icon, int code) {
  auto* page = new QWidget(notebookOptions);
  new QVBoxLayout(page);
  // Must precede addWidget: the first page added to an empty notebook becomes current at once, and
  // the resulting signal reads this property.
  page->setProperty("icon", icon);
  const int index = notebookOptions->addWidget(page);
  auto* node = parent != nullptr ? new QTreeWidgetItem(parent)
                                 : new QTreeWidgetItem(treeviewOptions);
  node->setText(0, Caption(caption));
  node->setData(0, kPageCodeRole, code);
  node->setData(0, kPageRole, index);
  SetNodePicture(node, 2);
  // The node's constructor has already attached it, so a count of 1 means the parent has just
  // received its first child and turns from a page picture into a closed folder.
  if (parent != nullptr && parent->childCount() == 1) SetNodePicture(parent, 1);
  return page;
}

// Compares the displayed text exactly and looks only at the direct children of the parent, or at
// the top level when the parent is null. Since ApplyLanguage replaces the captions, the text to
// search for depends on whether it has run.
QTreeWidgetItem* TFormMainCC::Node(const QString& caption, QTreeWidgetItem* parent) const {
  const int count = parent != nullptr ? parent->childCount() : treeviewOptions->topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* node = parent != nullptr ? parent->child(i) : treeviewOptions->topLevelItem(i);
    if (node->text(0) == caption) return node;
  }
  return nullptr;
}

// Walks the whole tree from the top and returns the first match, so a code shared by two pages
// leads to the upper one. Returns null for an unknown code.
QTreeWidgetItem* TFormMainCC::NodeOfPage(int code) const {
  for (QTreeWidgetItemIterator it(treeviewOptions); *it != nullptr; ++it) {
    if ((*it)->data(0, kPageCodeRole).toInt() == code) return *it;
  }
  return nullptr;
}

// --- Showing -------------------------------------------------------------------

void TFormMainCC::showEvent(QShowEvent* event) {
  // Show events come again whenever the window is shown after being hidden. FormShow must run
  // once, since it would otherwise reselect the start page and recentre the window.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
  QWidget::showEvent(event);
}

// The language comes first: the spelling text and the dictionary rows are composed with
// WindowEnglish, and the page heading is copied from a tree node that must already be relabelled.
void TFormMainCC::FormShow() {
  // Only the window's own captions follow the argument; the texts of the
  // bilingual routines keep following the options file.
  WindowEnglish = Arguments.LanguageGiven ? Arguments.WindowEnglish : GeneralOptions.EnglishInterface;
  ApplyLanguage(WindowEnglish);
  ShowSpellingOptions();
  FillDictionaryList();
  // A code without a page opens "General".
  QTreeWidgetItem* node = NodeOfPage(Arguments.StartPageCode);
  if (node == nullptr) node = NodeOfPage(0);
  treeviewOptions->setCurrentItem(node);
  // Called directly as well, because setCurrentItem sends no signal when the node is already the
  // current one.
  treeviewOptionsChange(node);
  FixSizeAndCentre();
}

// A page's hint is only right once its style is applied, which happens when
// it is first shown: the notebook takes the largest hint of all pages at
// once, so that the window keeps one size from page to page, and the window
// then stands in the middle of its screen.
void TFormMainCC::FixSizeAndCentre() {
  QSize largest;
  for (int i = 0; i < notebookOptions->count(); ++i) {
    QWidget* page = notebookOptions->widget(i);
    // Pages not yet shown have no style applied, and their hints would come out wrong; the
    // children are polished too because the page's hint is built from theirs.
    page->ensurePolished();
    for (QWidget* child : page->findChildren<QWidget*>()) child->ensurePolished();
    if (page->layout() != nullptr) page->layout()->activate();
    largest = largest.expandedTo(page->sizeHint());
  }
  notebookOptions->setMinimumSize(largest);
  // Makes the window adopt the new notebook size now, so that the frame read below is centred with
  // its final dimensions.
  layout()->activate();
  if (const QScreen* shown = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
  }
}

// Replaces each two-language text by its chosen half, in place. The other half is then gone from
// the widget, so a second call with the opposite language can't switch the captions back.
void TFormMainCC::ApplyLanguage(bool english) {
  InstallQtTranslations(english);
  auto relabel = [english](const QString& text) {
    return QString::fromStdString(SelectLanguageText(english, text.toStdString()));
  };
  for (QTreeWidgetItemIterator it(treeviewOptions); *it != nullptr; ++it) {
    (*it)->setText(0, relabel((*it)->text(0)));
  }
  for (QAction* action : popupmenuReset->actions()) action->setText(relabel(action->text()));
  // Covers push buttons, radio buttons, check boxes and the Reset tool button alike, since they
  // share this base class.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    button->setText(relabel(button->text()));
  }
  for (QLabel* label : findChildren<QLabel*>()) {
    // A web address contains "//" itself and would be split as if it held two languages; this
    // label gets its complete text at the end of the method.
    if (label->objectName() != "labelMailingListLink") label->setText(relabel(label->text()));
  }
  for (QGroupBox* box : findChildren<QGroupBox*>()) box->setTitle(relabel(box->title()));
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, relabel(combo->itemText(i)));
  }
  // These headers go through InterfaceQText, which follows the options file and not the argument
  // of this method.
  findChild<QTreeWidget*>("listFavoriteWords")
      ->setHeaderLabels({InterfaceQText("Word//Palabra"), InterfaceQText("Comment//Comentario")});
  findChild<QTreeWidget*>("listAvailableDictionaries")
      ->setHeaderLabels({InterfaceQText("Dictionary//Diccionario"),
                         InterfaceQText("Status//Est\xE1tus")});
  findChild<QLabel*>("labelMailingListLink")
      ->setText(QString::fromStdString(MakerPageAddress(TMakerPage::MailingList, english)));
}

// Shows the page belonging to a node. Changing the notebook index triggers
// notebookOptionsPageChanged, which updates the header picture, so that is not done here.
void TFormMainCC::treeviewOptionsChange(QTreeWidgetItem* node) {
  if (node == nullptr) return;
  labelCurrentTopic->setText(node->text(0));
  notebookOptions->setCurrentIndex(node->data(0, kPageRole).toInt());
  if (node->childCount() > 0) {
    node->setExpanded(true);
    // Needed for a node that was already open, where setExpanded sends no signal to set the
    // picture.
    SetNodePicture(node, node->isExpanded() ? 0 : 1);
  }
}

void TFormMainCC::notebookOptionsPageChanged() {
  // Relies on a current page existing and on its icon number lying between 0 and 6, the bounds of
  // the table below.
  const int icon = notebookOptions->currentWidget()->property("icon").toInt();
  imageProgramIcon->setProperty("icon", icon);
  static constexpr QStyle::StandardPixmap kIcons[] = {
      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
      QStyle::SP_ComputerIcon,           QStyle::SP_DesktopIcon,
      QStyle::SP_DriveHDIcon,            QStyle::SP_DirLinkIcon,
      QStyle::SP_MediaVolume};
  imageProgramIcon->setPixmap(style()->standardIcon(kIcons[icon]).pixmap(32, 32));
}

void TFormMainCC::ShowSpellingOptions() {
  // The spelling pack's own settings dialog has no counterpart here
  // (Hunspell keeps no such settings): the page shows, per language, the
  // dictionary that spells it and the user's own lists with their sizes.
  const std::string& folder = Locations[FileLocation::Spelling];
  const std::string user = GetUserAppDataFolder();
  // Without a user data folder this stays empty, and both personal lists are then reported as not
  // existing.
  const std::string lists =
      user.empty() ? std::string() : user + "/" + kOptionsFolderName + "/spelling/";
  const QString none = Half(WindowEnglish, "none yet//ninguna todavía");
  // Formats one list line. A missing count shows "none yet", but an existing list with no entries
  // is still shown with its path and "(0)".
  auto list = [&](const std::string& file, bool corrections, const char* caption) {
    const std::optional<std::size_t> count =
        file.empty() ? std::nullopt : platform::CountListEntries(file, corrections);
    return "    " + Half(WindowEnglish, caption) + ": " +
           (count ? QString::fromStdString(file) + " (" + QString::number(*count) + ")" : none) +
           '\n';
  };
  QString text;
  for (auto [main, caption] : {std::pair{"english.adm", "English//Inglés"},
                               std::pair{"spanish.adm", "Spanish//Español"}}) {
    const std::string language = platform::HunspellNameFor(main);
    const std::string file = platform::FindSpellingDictionary(main, folder);
    text += Half(WindowEnglish, caption) + ": " + QString::fromStdString(language) + " \u2014 " +
            (file.empty() ? Half(WindowEnglish, "not installed//no instalado")
                          : QString::fromStdString(file)) +
            '\n';
    // The language name also names the user's files: the same base gets ".words" and
    // ".autocorrect". The suffix is left off an empty base, since ".words" alone would point into
    // the working directory.
    const std::string base = lists.empty() ? std::string() : lists + language;
    text += list(lists.empty() ? base : base + ".words", false,
                 "Personal word list//Lista personal de palabras");
    text += list(lists.empty() ? base : base + ".autocorrect", true,
                 "Autocorrect list//Lista de autocorrección");
  }
  findChild<QLabel*>("panelSpellCheckerOptions")->setText(text.trimmed());
}

void TFormMainCC::FillDictionaryList() {
  auto* list = findChild<QTreeWidget*>("listAvailableDictionaries");
  list->clear();
  // One reading for the whole list: a file that cannot be read shows one
  // box, and the rows then show every dictionary on, as the file is taken.
  TEnabledDictionaries flags;
  ReadEnabledDictionaries(flags);
  // Names and products are matched by position, so both calls need the same argument.
  const std::vector<std::string> names = GetTechnicalDictionaryNames(true);
  for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
    const int32_t product = GetTechnicalDictionaryProduct(i, true);
    // Product numbers start at 1 and the flags at 0, so product 1 reads flags[0]. The range test
    // comes first to keep the index inside the array; a product outside it shows as disabled.
    const bool enabled = product >= 1 && product <= kEnabledDictionaryCount && flags[product - 1];
    auto* row = new QTreeWidgetItem(
        list, {FromCp1252(names[i]),
               Half(WindowEnglish, enabled ? "Enabled//Habilitado" : "Disabled//Deshabilitado")});
    // The click handlers identify a dictionary by this number, not by its name or row.
    row->setData(0, Qt::UserRole, product);
  }
}

// Updates the toggle button for the selected row. The state is asked afresh through
// IsDictionaryEnabled, so the caption does not depend on the status text in the row, which varies
// with the language.
void TFormMainCC::listAvailableDictionariesChange() {
  auto* list = findChild<QTreeWidget*>("listAvailableDictionaries");
  auto* toggle = findChild<QPushButton*>("buttonEnableDisableSelectedDictionary");
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  toggle->setEnabled(!selected.isEmpty());
  if (selected.isEmpty()) return;
  const int32_t product = selected.front()->data(0, Qt::UserRole).toInt();
  toggle->setText(Half(WindowEnglish, IsDictionaryEnabled(product)
                                          ? "Disable Selected Dictionary//Deshabilitar "
                                            "Diccionario Seleccionado"
                                          : "Enable Selected Dictionary//Habilitar Diccionario "
                                            "Seleccionado"));
}

// Reverses the state of the selected dictionary. The product number is taken out beforehand
// because refilling the list deletes the selected row.
void TFormMainCC::buttonEnableDisableSelectedDictionaryClick() {
  auto* list = findChild<QTreeWidget*>("listAvailableDictionaries");
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return;
  const int32_t product = selected.front()->data(0, Qt::UserRole).toInt();
  if (IsDictionaryEnabled(product)) {
    DisableDictionary(product);
  } else {
    EnableDictionary(product);
  }
  FillDictionaryList();
}

// Switches the listed dictionaries one by one and stops at the first failure. Those already
// switched stay so; the refill at the end shows the state actually reached.
void TFormMainCC::SetAllDictionaries(bool enabled) {
  auto* list = findChild<QTreeWidget*>("listAvailableDictionaries");
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const int32_t product = list->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    // The first failure has shown its box; the same file would fail again.
    if (!(enabled ? EnableDictionary(product) : DisableDictionary(product))) break;
  }
  FillDictionaryList();
}

void TFormMainCC::buttonEnableAllInstalledDictionariesClick() { SetAllDictionaries(true); }

void TFormMainCC::buttonDisableAllInstalledDictionariesClick() { SetAllDictionaries(false); }

void TFormMainCC::labelMailingListLinkClick() {
  // The label's text is the address itself, as ApplyLanguage set it, so the page opened matches
  // the window's language.
  const QString address = findChild<QLabel*>("labelMailingListLink")->text();
  const TShellResult opened = ShellOpenFile(address.toStdString(), false);
  if (!opened.Ok) choosers_->ShowError(this, QString::fromStdString(opened.Message));
}

void TFormMainCC::ShowDefaultFont() {
  auto* preview = findChild<QLabel*>("labelCurrentDefaultFont");
  preview->setFont(StoredFont(QTXGeneralOptions));
  QPalette palette = preview->palette();
  palette.setColor(QPalette::WindowText, StoredFontColour(QTXGeneralOptions));
  preview->setPalette(palette);
}

// --- Voice presets -------------------------------------------------------------------

bool TFormMainCC::VoiceEngineBound() const {
  // Checks the library handle and the seven functions radioAdultMaleClick uses, which is why that
  // method calls them without testing each pointer.
  const TSpeechLibrary& e = SpeechLibrary;
  return e.Handle != nullptr && e.eciNew != nullptr && e.eciDelete != nullptr &&
         e.eciGetVoiceParam != nullptr && e.eciSetVoiceParam != nullptr &&
         e.eciAddText != nullptr && e.eciSynthesize != nullptr && e.eciSynchronize != nullptr;
}

// Loads a preset voice from the engine into the controls and, once the window is visible, speaks a
// sample with it. The preset is chosen by the button's voiceIndex property, so one handler serves
// several buttons.
void TFormMainCC::radioAdultMaleClick(QAbstractButton* button) {
  auto* panel = findChild<QWidget*>("Panel25");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The panel and the cursor come back on every way out.
  struct Restore {
    QWidget* panel;
    ~Restore() {
      panel->setEnabled(true);
      QApplication::restoreOverrideCursor();
    }
  } restore{panel};
  if (!VoiceEngineBound()) return;
  const TSpeechLibrary& engine = SpeechLibrary;
  ECIHand instance = engine.eciNew();
  if (instance == nullptr) return;  // a null instance has no voices to read
  // Declared after Restore and so destroyed before it: the engine instance is gone by the time the
  // panel accepts clicks again.
  struct Delete {
    ECIHand instance;
    ~Delete() { SpeechLibrary.eciDelete(instance); }
  } deleting{instance};

  // The button index starts at 0 but presets start at 1: index 0 reads voice 1. Voice 0 is the one
  // configured below for speaking.
  const int32_t voice = button->property("voiceIndex").toInt() + 1;
  const int32_t gender = engine.eciGetVoiceParam(instance, voice, 0) > 0 ? 1 : 0;
  findChild<QRadioButton*>(gender == 0 ? "radioMale" : "radioFemale")->setChecked(true);
  static constexpr const char* kEdits[] = {"editHeadSize",  "editPitchBaseLine",
                                           "editPitchFluctuation", "editRoughness",
                                           "editBreathiness", "editSpeed", "editVolume"};
  // The table order must match the engine's parameter numbers 1 to 7: parameter 1 fills
  // editHeadSize and parameter 7 fills editVolume. Clamping also turns a negative error result
  // into 0.
  for (int32_t parameter = 1; parameter <= 7; ++parameter) {
    const int32_t value = engine.eciGetVoiceParam(instance, voice, parameter);
    findChild<QSpinBox*>(kEdits[parameter - 1])->setValue(std::clamp(value, 0, 100));
  }

  if (!isVisible()) return;  // filling at creation: the stored values follow
  // Collects the controls of the whole window, not just the voice ones, so SpeechOptions holds the
  // values set above before they are sent to the engine.
  ControlsToOptions();
  panel->setEnabled(false);
  const TTextToSpeechOptions& o = SpeechOptions;
  // Listed in parameter order from 0, gender, to 7, volume; the loop passes the position as the
  // parameter number, so reordering this list would mix up the settings.
  const int32_t values[] = {o.Gender,    o.HeadSize,    o.PitchBaseline, o.PitchFluctuation,
                            o.Roughness, o.Breathiness, o.Speed,         o.Volume};
  for (int32_t parameter = 0; parameter <= 7; ++parameter) {
    engine.eciSetVoiceParam(instance, 0, parameter, values[parameter]);
  }
  engine.eciAddText(instance, kVoiceSample);
  // Lets the disabled panel be painted before the wait below blocks the event loop.
  QCoreApplication::processEvents();
  engine.eciSynthesize(instance);
  // Waits until the sample has been spoken; the instance is deleted on return and must not go
  // while it is still in use.
  engine.eciSynchronize(instance);
  // Enabled here ahead of Restore because a disabled button can't take the focus.
  panel->setEnabled(true);
  button->setFocus();
}

// --- Transfers and resets ----------------------------------------------------------

bool TFormMainCC::OnVisiblePage(QWidget* control) const {
  // Both conditions count: a group whose key control is disabled is skipped by a page reset even
  // when it is on the current page.
  return control->isEnabled() && notebookOptions->currentWidget()->isAncestorOf(control);
}

// Copies the structures into the controls, for the whole window or only for groups whose key
// control is usable on the current page. A group's After functions run once its controls are
// filled, so they can rely on the new values. The folders belong to no group and are refilled on
// either kind of call.
void TFormMainCC::OptionsToControls(bool onlyVisiblePage) {
  for (const Group& group : groups_) {
    if (onlyVisiblePage && !OnVisiblePage(group.Key)) continue;
    for (const auto& fill : group.Fill) fill();
    for (const auto& after : group.After) after();
  }
  fillFolders_();
}

// Reads back from hidden pages too, so edits made before changing page are not lost.
void TFormMainCC::ControlsToOptions() {
  for (const Group& group : groups_) {
    for (const auto& collect : group.Collect) collect();
  }
  collectFolders_();
}

// Resets the member structures only; controls and files are untouched until the caller moves the
// values on. Folder locations, window positions and search options are not passed to any of these
// calls.
void TFormMainCC::SetDefaults() {
  SetDefaultGeneralOptions(GeneralOptions);
  SetDefaultQTXGeneralOptions(QTXGeneralOptions);
  SetDefaultQTXAdvancedOptions(QTXAdvancedOptions);
  SetDefaultToolsOptions(ToolsOptions);
  SetDefaultDictionaryOptions(DictionaryOptions);
  SetDefaultThesaurusOptions(ThesaurusOptions);
  SetDefaultConjugateOptions(ConjugateOptions);
  SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
  SetDefaultTapvoroOptions(TapvoroOptions);
  SetDefaultTextToSpeechOptions(SpeechOptions);
}

void TFormMainCC::AllOptionsToDefaults() {
  SetDefaults();
  OptionsToControls(false);
}

// Defaults are set everywhere, but only the visible page is refilled; the final collect then
// restores the rest. If a hidden control shows 5 and its default is 3, the structure goes to 3 and
// back to 5, while a visible control goes to 3 and stays there.
void TFormMainCC::ResetThisPage() {
  SetDefaults();
  OptionsToControls(true);
  // The other pages' groups take back what their controls still show.
  ControlsToOptions();
}

// --- Leaving ---------------------------------------------------------------------

void TFormMainCC::buttonOkClick() {
  // Must run before the writers below, which save the structures and never look at the controls.
  ControlsToOptions();
  // The window places are not the options window's to set: those the
  // translator saved while it was open are kept. A file that cannot be read
  // now keeps the places read at start; the writers report the failure.
  const std::string file =
      GetUserAppDataFolder() + "/" + kOptionsFolderName + "/" + kOptionsFileName;
  // The error code overload keeps a missing or unreachable file from throwing; the places read at
  // start are then used.
  std::error_code missing;
  if (std::filesystem::is_regular_file(file, missing)) {
    IniFile current(file);
    try {
      current.Load();
      // Read into temporaries because the reader fills complete option sets. Copying just the five
      // place fields preserves the choices collected from the controls a moment ago.
      TQTXGeneralOptions now;
      TQTXAdvancedOptions unused;
      ReadQTXOptions(now, unused, &current);
      QTXGeneralOptions.Left = now.Left;
      QTXGeneralOptions.Top = now.Top;
      QTXGeneralOptions.Right = now.Right;
      QTXGeneralOptions.Bottom = now.Bottom;
      QTXGeneralOptions.Maximized = now.Maximized;
      ReadDictionaryWindowPosition(WindowPositions.Dictionary, &current);
      ReadThesaurusWindowPosition(WindowPositions.Thesaurus, &current);
      ReadConjugateWindowPosition(WindowPositions.Conjugate, &current);
      ReadExpressionBuilderWindowPosition(WindowPositions.ExpressionBuilder, &current);
    } catch (const IniFileError&) {
    }
  }

  // Each writer reports its own failure and the next one still runs.
  WriteGeneralOptions(GeneralOptions, Locations, {});
  WriteQTXOptions(QTXGeneralOptions, QTXAdvancedOptions);
  WriteAllToolOptions(ToolsOptions, DictionaryOptions, ThesaurusOptions, WindowPositions,
                      ExpressionBuilderOptions, ConjugateOptions);
  WriteTapvoroOptions(TapvoroOptions);
  WriteTextToSpeechOptions(SpeechOptions);
  WriteSearchOptions(CenterProgram.SearchOptions);
  WriteNetvarelPaths(NetvarelSourceFolder, NetvarelTranslatedFolder);
  // Sent after the files are written, so an owner that rereads them on this notice finds the new
  // values.
  SendOwnerNotice(platform::NoticeKind::OptionsChanged);
  close();
}

// Leaves the option files alone. Dictionaries switched and favourites edited in this session were
// handled when clicked and are not undone.
void TFormMainCC::buttonCancelClick() {
  SendOwnerNotice(platform::NoticeKind::Cancelled);
  close();
}

void TFormMainCC::SendOwnerNotice(platform::NoticeKind kind) {
  // An empty token or "0" means that no window asked to be told, so there is nobody to wait for.
  if (Arguments.OwnerWindow.empty() || Arguments.OwnerWindow == "0") return;
  // The answer is waited for (at most the notice's timeout) with the
  // window painted but taking no input.
  setEnabled(false);
  // The worker gets its own copies and does not touch the window's members, which belong to the
  // interface thread.
  const std::string token = Arguments.OwnerWindow;
  auto answer = std::async(std::launch::async, [token, kind] { return platform::SendNotice(token, kind); });
  // Checks for the answer about every 10 ms and handles painting and timers in between. Keyboard
  // and mouse events are held back, so a second click on Ok can't start another round.
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  LastNotice = answer.get();
  setEnabled(true);
  // Only a timeout is reported to the user; other results are merely kept in LastNotice.
  if (*LastNotice == platform::NoticeResult::TimedOut) {
    choosers_->ShowError(this, InterfaceQText("The translator that opened the options did not answer: "
                                              "it takes the new options when it starts again.//"
                                              "El traductor que abrió las opciones no respondió: "
                                              "tomará las nuevas opciones cuando vuelva a iniciarse."));
  }
}

// --- Favourite words ---------------------------------------------------------------

void TFormMainCC::FillFavoritesList() {
  auto* list = findChild<QTreeWidget*>("listFavoriteWords");
  list->clear();
  if (Favorites.IsOpen()) {
    // Row positions double as favourite indexes when deleting and commenting, so the rows must
    // keep this order; sorting the list would make those actions hit the wrong word.
    for (const TFavoriteListItem& item : FavoriteListItems(Favorites)) {
      auto* row = new QTreeWidgetItem(list, {FromCp1252(item.Word), FromCp1252(item.Comment)});
      row->setData(0, kPictureRole, item.Image);
    }
  }
  // The rebuilt list has no selection, so the two buttons that act on a selected word go off until
  // a row is picked.
  findChild<QPushButton*>("buttonDeleteSelectedWord")->setEnabled(false);
  findChild<QPushButton*>("buttonWordComment")->setEnabled(false);
}

void TFormMainCC::BindFavorites(QTreeWidget* list, QPushButton* emptyAll, QPushButton* remove,
                                QPushButton* comment, QPushButton* exportTo) {
  // Exceptions must not escape from a slot into Qt's event loop, so failures of the word store are
  // turned into an error box here.
  auto guarded = [this](const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& failure) {
      choosers_->ShowError(this, QString::fromStdString(failure.what()));
    }
  };
  // Captures by value because the connections outlive this call. It runs after failed actions too,
  // so the list and buttons show what the store really holds.
  auto refill = [=, this] {
    FillFavoritesList();
    const bool any = Favorites.LastFavoriteIndex() >= 0;
    emptyAll->setEnabled(any);
    exportTo->setEnabled(any);
  };
  connect(list, &QTreeWidget::itemSelectionChanged, this, [=] {
    const bool selected = !list->selectedItems().isEmpty();
    remove->setEnabled(selected);
    comment->setEnabled(selected);
  });
  connect(remove, &QPushButton::clicked, this, [=, this] {
    QTreeWidgetItem* item = list->currentItem();
    if (item == nullptr) return;
    // The row is turned into an index before the refill, which deletes the item.
    guarded([&] { DeleteFavorite(Favorites, list->indexOfTopLevelItem(item)); });
    refill();
  });
  connect(emptyAll, &QPushButton::clicked, this, [=, this] {
    guarded([&] { Favorites.ClearFavorites(); });
    refill();
  });
  connect(comment, &QPushButton::clicked, this, [=, this] {
    QTreeWidgetItem* item = list->currentItem();
    if (item == nullptr) return;
    const int index = list->indexOfTopLevelItem(item);
    // The placeholder of the window's language is not a comment; that of the
    // other language (the list follows the options file) is taken as one.
    QString current = item->text(1);
    if (current == Half(WindowEnglish, "No Comment//Sin Comentario")) current.clear();
    const QString text = choosers_->Comment(this, item->text(0), current);
    // Comments are stored in code page 1252 and converted back by FromCp1252 when listed. The
    // write happens after every closing of the dialog, even with unchanged text.
    guarded([&] { SetFavoriteComment(Favorites, ToCp1252(text), index); });
    refill();
  });
  connect(exportTo, &QPushButton::clicked, this, [=, this] {
    // No file chosen means no export. The list is not refilled afterwards, since exporting leaves
    // the words as they are.
    if (auto file = choosers_->ExportFile(this)) {
      guarded([&] { ExportFavorites(Favorites, file->toStdString()); });
    }
  });
}

}  // namespace parlino
