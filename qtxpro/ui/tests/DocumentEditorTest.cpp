#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/LimitesDeArchivos.h"
#include "platform/Spelling.h"
#include "testing/PipeWatchdog.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "qtxpro/ui/PaneText.h"
#include "qtxpro/ui/Printing.h"
#include "qtxpro/ui/SpellingDialog.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

// The spell-check underlines of a block: (start, length) of each.
QList<QPair<int, int>> Underlined(const QTextBlock& block) {
  QList<QPair<int, int>> out;
  for (const auto& r : block.layout()->formats()) {
    if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) out.append({r.start, r.length});
  }
  return out;
}

// A file of the folder with these bytes, by its path.
QString WrittenFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

// UTF-16 text as a file holds it, with or without its byte-order mark.
QByteArray Utf16Bytes(const char16_t* text, bool little, bool mark) {
  QByteArray out = !mark ? QByteArray() : little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const char16_t* c = text; *c != 0; ++c) {
    const char hi = static_cast<char>(*c >> 8), lo = static_cast<char>(*c & 0xFF);
    out.append(little ? lo : hi);
    out.append(little ? hi : lo);
  }
  return out;
}

class DocumentEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    english_ = platform::Speller::Open("english.adm", "");
    spanish_ = platform::Speller::Open("spanish.adm", "");
    QVERIFY(english_ && spanish_);
  }

  void aNewEditorIsModifiedWithTheDefaultOptions() {
    TSpellDoubleEditor e;
    QVERIFY(e.Modified);
    QCOMPARE(e.DocumentOptions(), TOpcionesDeDocumento{});
    QVERIFY(!e.SourceTable && !e.TranslationTable);
    QVERIFY(e.ActiveEdit == e.SourceEdit);
    QVERIFY(!e.HideSelection());
    QCOMPARE(e.Splitter->MinSize(), 50);
    QVERIFY(e.Splitter->FindSizedControl() == e.TranslationEdit);
    QVERIFY(!(e.AddictLiveMenuOptions() & spDialog));
    e.SetModified(false);
    e.SetDocumentTopic(TTopico::toLaw);
    QVERIFY(e.Modified);
  }

  void typingFollowsOnlyWhileOnChangeIsSet() {
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    int changes = 0;
    e.SetOnChange([&](QObject* sender) {
      QVERIFY(sender == &e);
      ++changes;
    });
    e.SetModified(false);
    e.TranslationEdit->setFocus();
    QTest::keyClicks(e.SourceEdit, QStringLiteral("ab"));
    QTest::keyClick(e.SourceEdit, Qt::Key_Return);
    QTest::keyClicks(e.SourceEdit, QStringLiteral("xyz"));
    QVERIFY(e.SourceTableStale);
    QVERIFY(!e.TranslationTableStale);
    QVERIFY(e.Modified);
    QVERIFY(e.ActiveEdit == e.SourceEdit);
    QCOMPARE(e.CaretLine, 1);
    QCOMPARE(e.CaretColumn, 3);
    QVERIFY(changes > 0);

    e.SetOnChange(nullptr);
    e.SetModified(false);
    e.SourceTableStale = false;
    e.ActiveEdit = e.TranslationEdit;
    e.CaretLine = e.CaretColumn = 7;
    changes = 0;
    QTest::keyClicks(e.SourceEdit, QStringLiteral("more"));
    QVERIFY(!e.SourceTableStale);
    QVERIFY(!e.Modified);
    QVERIFY(e.ActiveEdit == e.TranslationEdit);
    QCOMPARE(e.CaretLine, 7);
    QCOMPARE(changes, 0);
    // The key forwarders stay.
    QObject* keySender = nullptr;
    e.OnKeyPress = [&](QObject* sender, QKeyEvent*) { keySender = sender; };
    QTest::keyClicks(e.TranslationEdit, QStringLiteral("k"));
    QVERIFY(keySender == e.TranslationEdit);
  }

  void theEnglishTextFlagSwapsTheSpellers() {
    TSpellDoubleEditor e;
    e.SetAddictSpellEnglish(english_.get());
    e.SetAddictSpellSpanish(spanish_.get());
    QVERIFY(e.SpellSourceEdit()->Speller() == english_.get());
    QVERIFY(e.SpellTranslationEdit()->Speller() == spanish_.get());
    e.SetModified(false);
    e.SetDocumentEnglishText(false);
    QVERIFY(e.Modified);
    QVERIFY(e.SpellSourceEdit()->Speller() == spanish_.get());
    QVERIFY(e.SpellTranslationEdit()->Speller() == english_.get());
    // Marking the words again for another speller is no change of the text.
    e.SourceEdit->setPlainText(QStringLiteral("Helo mundo"));
    e.SetModified(false);
    int changes = 0;
    e.SetOnChange([&](QObject*) { ++changes; });
    e.SetAddictLiveSpellingColor(Qt::blue);
    QCOMPARE(changes, 0);
    QVERIFY(!e.Modified && !e.SourceEdit->document()->isModified());
    // A pane keeps its speller when the one it should get is missing.
    e.SetAddictSpellEnglish(nullptr);
    e.SetDocumentEnglishText(true);
    QVERIFY(e.SpellSourceEdit()->Speller() == spanish_.get());
    QVERIFY(e.SpellTranslationEdit()->Speller() == spanish_.get());
  }

  void aResizePutsTheSplitAtHalfHeight() {
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    QCOMPARE(e.Splitter->sizes().at(1), 150);
    e.Splitter->setSizes({60, 237});
    e.resize(400, 301);
    QCOMPARE(e.Splitter->sizes().at(1), 150);
    QCOMPARE(e.TranslationEdit->height(), 150);
  }

  void untranslatedWordsKeepTheirCountsBesideThem() {
    TUntranslatedWords w;
    for (const char* word : {"The", "the", "THE"}) w.AddWord(QString::fromLatin1(word));
    QCOMPARE(w.Count(), 1);
    QCOMPARE(w.Word(0), QStringLiteral("the"));
    QCOMPARE(w.Occurrences(0), 3);
    TUntranslatedWords v;
    for (const char* word : {"b", "b", "a"}) v.AddWord(QString::fromLatin1(word));
    QCOMPARE(v.Count(), 2);
    QCOMPARE(v.Word(0), QStringLiteral("a"));
    QCOMPARE(v.Occurrences(0), 1);
    QCOMPARE(v.Word(1), QStringLiteral("b"));
    QCOMPARE(v.Occurrences(1), 2);
  }

  void aMisspeltWordIsUnderlinedUntilIgnored() {
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(english_.get());
    e.SourceEdit->setPlainText(QStringLiteral("Helo world"));
    const QTextBlock block = e.SourceEdit->document()->begin();
    QCOMPARE(Underlined(block), (QList<QPair<int, int>>{{0, 4}}));
    QCOMPARE(block.layout()->formats().first().format.underlineColor(), QColor(Qt::red));

    const QPoint onWord = e.SourceEdit->cursorRect(QTextCursor(block)).center() + QPoint(3, 0);
    std::unique_ptr<QMenu> menu(e.SpellSourceEdit()->CreateSpellingMenu(onWord));
    QVERIFY(menu);
    QAction* found = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QLatin1String("spellIgnoreAll")) found = a;
    }
    QVERIFY(found);
    found->trigger();
    QVERIFY(Underlined(block).isEmpty());

    // A suggestion replaces the word.
    e.SourceEdit->setPlainText(QStringLiteral("Hoose"));
    menu.reset(e.SpellSourceEdit()->CreateSpellingMenu(onWord));
    QVERIFY(menu);
    QAction* suggestion = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QLatin1String("spellSuggestion") && a->text() == QLatin1String("House")) suggestion = a;
    }
    QVERIFY(suggestion);
    suggestion->trigger();
    QCOMPARE(e.SourceEdit->toPlainText(), QStringLiteral("House"));
    // No menu over a correct word, nor with live spelling off.
    QVERIFY(!e.SpellSourceEdit()->CreateSpellingMenu(onWord));
    e.SetAddictLiveSpelling(false);
    e.SourceEdit->setPlainText(QStringLiteral("Helo"));
    QVERIFY(Underlined(e.SourceEdit->document()->begin()).isEmpty());
  }

  void aSpellerIsReadAtTheFirstWordItHasToCheck() {
    auto english = platform::Speller::Open("english.adm", "");
    auto spanish = platform::Speller::Open("spanish.adm", "");
    QVERIFY(english && spanish);
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(english.get());
    e.SetAddictSpellSpanish(spanish.get());
    QVERIFY(!english->WordListLoaded() && !spanish->WordListLoaded());
    // The first word typed is marked as it is typed.
    e.SourceEdit->setFocus();
    QTest::keyClicks(e.SourceEdit, QStringLiteral("Helo"));
    QVERIFY(english->WordListLoaded());
    QCOMPARE(Underlined(e.SourceEdit->document()->begin()), (QList<QPair<int, int>>{{0, 4}}));
    // Text that comes while live spelling is off is checked, and the word
    // list read, when it is back on.
    e.SetAddictLiveSpelling(false);
    e.TranslationEdit->setPlainText(QStringLiteral("Hola mundo cancion"));
    QVERIFY(!spanish->WordListLoaded());
    e.SetAddictLiveSpelling(true);
    QVERIFY(spanish->WordListLoaded());
    QCOMPARE(Underlined(e.TranslationEdit->document()->begin()), (QList<QPair<int, int>>{{11, 7}}));
  }

  // A large pane is checked a slice at a time: the call returns with the
  // rest waiting, and every block is marked once the events have run.
  void aLargePaneIsCheckedInTheBackground() {
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(english_.get());
    e.SetAddictLiveSpelling(false);
    QStringList lines;
    for (int i = 0; i < 20000; ++i) lines << QString("Line %1 has a zorblat in it.").arg(i);
    e.SourceEdit->setPlainText(lines.join('\n'));
    e.SetAddictLiveSpelling(true);
    TSpellRichEdit* pane = e.SpellSourceEdit();
    QVERIFY(pane->RecheckPending());
    QTRY_VERIFY_WITH_TIMEOUT(!pane->RecheckPending(), 120000);
    const QList<QPair<int, int>> zorblat{{static_cast<int>(lines.last().indexOf("zorblat")), 7}};
    QCOMPARE(Underlined(e.SourceEdit->document()->lastBlock()), zorblat);
  }

  // Paused while a run writes, a pane keeps the marks of what the run
  // leaves alone; resumed, it checks only the blocks that changed.
  void afterAPauseOnlyTheChangedBlocksAreChecked() {
    auto english = platform::Speller::Open("english.adm", "");
    QVERIFY(english);
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(english.get());
    e.SourceEdit->setPlainText(QStringLiteral("Helo one.\nHelo two.\nHelo three.\nHelo four."));
    QTextDocument* document = e.SourceEdit->document();
    const QList<QPair<int, int>> helo{{0, 4}};
    QCOMPARE(Underlined(document->findBlockByNumber(1)), helo);
    e.PauseLiveSpelling(true);
    QVERIFY(!e.AddictLiveSpelling());
    // The speller's lists change while paused (a word accepted) and the
    // run writes the second line.
    english->IgnoreAll("Helo");
    QTextCursor second(document->findBlockByNumber(1));
    second.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    second.insertText(QStringLiteral("Helo twoo."));
    QVERIFY(Underlined(document->findBlockByNumber(1)).isEmpty());
    QCOMPARE(Underlined(document->findBlockByNumber(0)), helo);
    e.PauseLiveSpelling(false);
    QVERIFY(e.AddictLiveSpelling());
    QTRY_VERIFY(!e.SpellSourceEdit()->RecheckPending());
    // Only the changed line (and the one its end touches) was checked
    // again; the lines before and after kept their marks.
    QCOMPARE(Underlined(document->findBlockByNumber(1)), (QList<QPair<int, int>>{{5, 4}}));
    QCOMPARE(Underlined(document->findBlockByNumber(0)), helo);
    QCOMPARE(Underlined(document->findBlockByNumber(3)), helo);
    // A full check, asked for, reaches them too.
    e.SpellSourceEdit()->Recheck();
    e.SpellSourceEdit()->FinishRecheck();
    QVERIFY(Underlined(document->findBlockByNumber(0)).isEmpty());
  }

  void ignoreHoldsForOneOccurrenceUntilItIsEdited() {
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(english_.get());
    e.SourceEdit->setPlainText(QStringLiteral("speling and speling"));
    const QTextBlock block = e.SourceEdit->document()->begin();
    const QPoint onFirst = e.SourceEdit->cursorRect(QTextCursor(block)).center() + QPoint(3, 0);
    std::unique_ptr<QMenu> menu(e.SpellSourceEdit()->CreateSpellingMenu(onFirst));
    QVERIFY(menu);
    QAction* ignore = menu->findChild<QAction*>(QStringLiteral("spellIgnore"));
    QVERIFY(ignore);
    ignore->trigger();
    QCOMPARE(Underlined(block), (QList<QPair<int, int>>{{12, 7}}));
    // Typing before it moves it along; typing inside checks it again.
    QTextCursor c(e.SourceEdit->document());
    c.insertText(QStringLiteral("A "));
    QCOMPARE(Underlined(e.SourceEdit->document()->begin()), (QList<QPair<int, int>>{{14, 7}}));
    c.setPosition(5);
    c.insertText(QStringLiteral("l"));
    c.deleteChar();
    QCOMPARE(Underlined(e.SourceEdit->document()->begin()), (QList<QPair<int, int>>{{2, 7}, {14, 7}}));
  }

  void autoCorrectionsAreOfferedKeptAndAppliedAtTheNextDelimiter() {
    QTemporaryDir dir;
    auto speller = platform::Speller::Open("english.adm", "");
    QVERIFY(speller);
    QVERIFY(speller->UseAutoCorrectList(dir.filePath("en_US.autocorrect").toStdString()));
    TSpellDoubleEditor e;
    e.resize(400, 300);
    e.show();
    e.SetAddictSpellEnglish(speller.get());
    e.SetAddictLiveMenuOptions(spIgnore | spAutoCorrect | spAdd | spChangeAll | spIgnoreAll | spReplace);
    QTextEdit* pane = e.SourceEdit;
    pane->setPlainText(QStringLiteral("teh"));
    const QPoint onWord = pane->cursorRect(QTextCursor(pane->document()->begin())).center() + QPoint(3, 0);
    std::unique_ptr<QMenu> menu(e.SpellSourceEdit()->CreateSpellingMenu(onWord));
    QVERIFY(menu);
    auto* corrections = menu->findChild<QMenu*>(QStringLiteral("spellAutoCorrect"));
    QVERIFY(corrections);
    QAction* the = nullptr;
    for (QAction* a : corrections->actions()) {
      if (a->text() == QLatin1String("the")) the = a;
    }
    QVERIFY(the);
    the->trigger();
    QCOMPARE(pane->toPlainText(), QStringLiteral("the"));
    QCOMPARE(speller->AutoCorrection("teh"), std::string("the"));

    pane->clear();
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("teh "));
    QCOMPARE(pane->toPlainText(), QStringLiteral("the "));
    // One undo step takes the correction back with its blank; the word then
    // stays as typed.
    pane->undo();
    QCOMPARE(pane->toPlainText(), QStringLiteral("teh"));
    QTest::keyClicks(pane, QStringLiteral(" "));
    QCOMPARE(pane->toPlainText(), QStringLiteral("teh "));
    // Never inside a word.
    pane->setPlainText(QStringLiteral("tehx"));
    QTextCursor c = pane->textCursor();
    c.setPosition(3);
    pane->setTextCursor(c);
    QTest::keyClicks(pane, QStringLiteral(","));
    QCOMPARE(pane->toPlainText(), QStringLiteral("teh,x"));

    // The spelling dialog's AutoCorrect changes the word and keeps the pair.
    pane->setPlainText(QStringLiteral("A wrod here."));
    TSpellingDialog dialog(pane, speller.get());
    QCOMPARE(dialog.CurrentWord(), QStringLiteral("wrod"));
    dialog.SetChangeTo(QStringLiteral("word"));
    dialog.AutoCorrect();
    QCOMPARE(pane->toPlainText(), QStringLiteral("A word here."));

    auto restarted = platform::Speller::Open("english.adm", "");
    QVERIFY(restarted->UseAutoCorrectList(dir.filePath("en_US.autocorrect").toStdString()));
    QCOMPARE(restarted->AutoCorrection("teh"), std::string("the"));
    QCOMPARE(restarted->AutoCorrection("wrod"), std::string("word"));
  }

  void aKeyTheHandlerAcceptsNeverReachesThePane() {
    TSpellDoubleEditor e;
    e.OnKeyDown = [](QObject*, QKeyEvent* k) {
      if (k->key() == Qt::Key_Return) k->accept();
    };
    e.SourceEdit->setPlainText(QStringLiteral("One"));
    QTest::keyClick(e.SourceEdit, Qt::Key_Return);
    QTest::keyClick(e.SourceEdit, Qt::Key_A);
    QCOMPARE(e.SourceEdit->document()->blockCount(), 1);
    QVERIFY(e.SourceEdit->toPlainText().contains('a'));
  }

  void positionsMapAcrossParagraphsAndCharactersOutsideCp1252() {
    QTextDocument d;
    d.setPlainText(QString::fromUtf8("Hi \xF0\x9F\x98\x80 there.\nSecond \xE6\x97\xA5\xE6\x9C\xAC \xC3\xB1."));
    QCOMPARE(TextoDePanel(d), std::string("Hi \x81 there.\r\nSecond \x81\x81 \xF1."));
    const struct {
      int panel;
      int documento;
    } pares[] = {{1, 0}, {4, 3}, {5, 5}, {11, 11}, {14, 13}, {21, 20}, {23, 22}, {25, 24}, {26, 25}};
    for (const auto& p : pares) {
      QCOMPARE(PosicionEnDocumento(d, p.panel), p.documento);
      QCOMPARE(PosicionEnPanel(d, p.documento), p.panel);
    }
    QCOMPARE(PosicionEnDocumento(d, 12), 12);  // CR and LF: the end of the first paragraph
    QCOMPARE(PosicionEnDocumento(d, 13), 12);
    QCOMPARE(PosicionEnDocumento(d, 99), 25);
  }

  void positionsStayRightAsCharactersBeyondTheBmpComeAndGo() {
    QTextDocument d;
    d.setPlainText("Ab.\nCd.");
    struct Par {
      int panel;
      int documento;
    };
    auto check = [&d](std::initializer_list<Par> pares) {
      for (const Par& p : pares) {
        QCOMPARE(PosicionEnDocumento(d, p.panel), p.documento);
        QCOMPARE(PosicionEnPanel(d, p.documento), p.panel);
      }
    };
    check({{1, 0}, {3, 2}, {6, 4}, {8, 6}, {9, 7}});
    QCOMPARE(PosicionEnDocumento(d, 5), 3);  // LF: the end of the first paragraph
    QCOMPARE(PosicionEnDocumento(d, 0), 0);
    QCOMPARE(PosicionEnPanel(d, -3), 1);
    QTextCursor c(&d);
    c.insertText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    check({{1, 0}, {2, 2}, {7, 6}, {10, 9}});
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    check({{1, 0}, {3, 2}, {6, 4}, {8, 6}, {9, 7}});
  }

  void richTextSurvivesThePane() {
    platform::RichDocument rico;
    platform::RichRun a;
    a.text = "Bold \xF0\x9F\x98\x80";
    a.bold = true;
    a.font = "DejaVu Sans";
    a.sizeHalfPoints = 22;
    platform::RichRun b;
    b.text = "red\ttab";
    b.color = 0xCC0000;
    b.underline = true;
    b.italic = true;
    rico.paragraphs.push_back({platform::ParagraphAlignment::Center, false, {a, b}});
    rico.paragraphs.push_back({platform::ParagraphAlignment::Left, true, {b}});
    rico.paragraphs.push_back({platform::ParagraphAlignment::Right, true, {a}});
    rico.paragraphs.push_back({platform::ParagraphAlignment::Justify, false, {}});
    QTextDocument d;
    PonerTextoRico(d, rico);
    QVERIFY(TextoRicoDePanel(d) == rico);
  }

  void filesAreReadAsRichTextOnlyInRichMode() {
    const std::string rtf = "{\\rtf1 {\\b Hola}\\par mundo}";
    QTextDocument d;
    platform::RichTextError e;
    QVERIFY(CargarTextoDePanel(d, rtf, true, e));
    QCOMPARE(d.toPlainText(), QStringLiteral("Hola\nmundo"));
    QVERIFY(CargarTextoDePanel(d, rtf, false, e));
    QCOMPARE(d.toPlainText(), QString::fromStdString(rtf));
    QVERIFY(CargarTextoDePanel(d, "a\xF1o\r\nya", true, e));  // not UTF-8: cp1252
    QCOMPARE(d.toPlainText(), QString::fromUtf8("a\xC3\xB1o\nya"));
    QVERIFY(!CargarTextoDePanel(d, "{\\rtf1 bien\\par \\'zz", true, e));
    QCOMPARE(e.offset, std::size_t{16});
    QCOMPARE(d.toPlainText(), QStringLiteral("bien"));
  }

  // Laid out again after each run, this load took minutes.
  void manyShortRunsLoadInOneLayout() {
    platform::RichParagraph p;
    for (int i = 0; i < 40000; ++i) {
      platform::RichRun r;
      r.text = "ab ";
      r.bold = i % 2 == 0;
      p.runs.push_back(r);
    }
    platform::RichDocument rico;
    rico.paragraphs.push_back(p);
    QTextEdit pane;
    pane.resize(600, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    PonerTextoRico(*pane.document(), rico);
    QCOMPARE(pane.document()->characterCount(), 3 * 40000 + 1);
    QVERIFY(pane.document()->documentLayout()->documentSize().height() > 0);
    QVERIFY(TextoRicoDePanel(*pane.document()) == rico);
  }

  // A pipe, a device, a folder or a file past the limit is refused at once,
  // with the file named; nothing is read into the pane.
  void onlyRegularFilesOfABoundedSizeAreRead() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.txt");
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString big = dir.filePath("big.rtf");
    {
      QFile f(big);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(kMaxDocumentBytes + 1));  // sparse: nothing written
    }
    const struct {
      QString path;
      QString cause;
    } cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {dir.path(), "is not a regular file"},
        {big, QString("is too large (%1 bytes; at most %2)").arg(kMaxDocumentBytes + 1).arg(kMaxDocumentBytes)},
        {dir.filePath("missing.txt"), "cannot be opened"},
    };
    for (const auto& c : cases) {
      QTextEdit pane;
      pane.setPlainText("before");
      QString error;
      QVERIFY2(!ReadPaneFile(pane, c.path, true, false, error), qPrintable(c.path));
      QVERIFY2(error.contains(c.path) && error.contains(c.cause), qPrintable(error));
      QCOMPARE(pane.toPlainText(), QStringLiteral("before"));
    }
  }

  // An HTML document names outside files: none is opened, not even a pipe
  // that would never end, when the text is read or laid out, in a pane or
  // in the plain editor and the copy that printing lays out. A readable
  // picture is not shown either: a placeholder stands in for every one.
  void anHtmlDocumentLoadsNothingFromOutside() {
    QTemporaryDir dir;
    testing_support::PipeWatchdog style(QFile::encodeName(dir.filePath("style.css")).toStdString());
    testing_support::PipeWatchdog pipe(QFile::encodeName(dir.filePath("pipe.png")).toStdString());
    QVERIFY(style.Made() && pipe.Made());
    const QString zero = dir.filePath("zero.png");
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString picture = dir.filePath("picture.png");
    {
      QImage big(1200, 1500, QImage::Format_RGB32);
      big.fill(Qt::red);
      QVERIFY(big.save(picture));
    }
    const QString page = dir.filePath("page.html");
    {
      QFile f(page);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QString("<html><head><link rel=stylesheet href=\"%4\"></head>"
                      "<body style=\"background-image: url(%5)\"><p>Hola <img src=\"%5\"> "
                      "<img src=\"%1\"> <img src=\"file://%2\"> <img src=\"%3\"> mundo</p></body></html>")
                  .arg(zero, QString(QUrl::toPercentEncoding(picture, "/")), picture,
                       QString::fromStdString(style.Path()), QString::fromStdString(pipe.Path()))
                  .toUtf8());
    }
    // The picture is 1500 pixels high, in twips 22,500 on paper; the text
    // with placeholders is a few lines.
    const auto small = [](const QTextDocument& document) {
      return document.documentLayout()->documentSize().height() < 400;
    };
    const auto smallOnPaper = [](const QTextDocument& document) {
      return document.documentLayout()->documentSize().height() < 6000;
    };
    QElapsedTimer clock;
    clock.start();
    TSpellRichEdit pane;
    pane.resize(600, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QString error;
    QVERIFY2(ReadPaneFile(pane, page, false, true, error), qPrintable(error));
    pane.repaint();
    QVERIFY(pane.toPlainText().contains("Hola"));
    QVERIFY(pane.toPlainText().contains("mundo"));
    QVERIFY(small(*pane.document()));
    // What is pasted in names files too.
    pane.textCursor().insertHtml(
        QString("<img src=\"%1\"><img src=\"%2\">").arg(picture, QString::fromStdString(pipe.Path())));
    pane.repaint();
    QVERIFY(small(*pane.document()));
    QVERIFY(smallOnPaper(TPaneLayout(*pane.document()).Document()));

    TSpellRichEdit hidden;  // printing reads the file into one, never shown
    QVERIFY2(ReadPaneFile(hidden, page, false, true, error), qPrintable(error));
    TPaneLayout printed(*hidden.document());
    printed.SetPageArea(QSize(9000, 12000));
    QVERIFY(smallOnPaper(printed.Document()));
    QCOMPARE(style.Releases() + pipe.Releases(), 0);
    QVERIFY(clock.elapsed() < 1500);
  }

  // The reader's work grows faster than the nesting: past the limit the
  // document is refused with the reason, below it read.
  void deeplyNestedHtmlIsRefused() {
    QTemporaryDir dir;
    const auto nested = [&dir](const QString& name, const char* tag, int depth) {
      const QString path = dir.filePath(name);
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly)) return QString();
      QByteArray open = QByteArray("<") + tag + ">";
      QByteArray close = QByteArray("</") + tag + ">";
      f.write("<html><body><!-- <div><div> --><p>a<br/>b</p>");
      f.write(open.repeated(depth) + "deep" + close.repeated(depth));
      f.write("</body></html>");
      return path;
    };
    QString error;
    QTextEdit pane;
    // html and body are levels too.
    QVERIFY2(ReadPaneFile(pane, nested("fine.html", "div", kMaxHtmlNesting - 2), false, true, error),
             qPrintable(error));
    QVERIFY(pane.toPlainText().contains("deep"));
    QVERIFY(!ReadPaneFile(pane, nested("one-more.html", "div", kMaxHtmlNesting - 1), false, true, error));
    for (const char* tag : {"div", "b", "DIV", "body", "html", "input"}) {
      const QString path = nested(QString("deep-%1.html").arg(tag), tag, 100000);
      QVERIFY(!ReadPaneFile(pane, path, false, true, error));
      QVERIFY2(error.contains(path) && error.contains(QString::number(kMaxHtmlNesting)), qPrintable(error));
    }
  }

  // What the reader nests is counted, not what the tags say: a closing tag
  // of an element that is not open closes nothing, a body opens inside a
  // body. Such texts are refused at once; what the reader keeps flat (open
  // paragraphs, list items, cells, empty elements) is read, also at once.
  void htmlNestingIsCountedAsTheReaderNests() {
    QTemporaryDir dir;
    const auto page = [&dir](const QString& name, const QByteArray& body) {
      const QString path = dir.filePath(name);
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly)) return QString();
      f.write(body);
      return path;
    };
    const struct {
      const char* name;
      QByteArray text;
      bool read;
    } cases[] = {
        {"stray-closings", QByteArray("<div></i>").repeated(30000), false},
        {"bodies", QByteArray("<body>").repeated(20000), false},
        {"closing-other", QByteArray("<div></span>").repeated(3000), false},
        {"cells-in-divs", QByteArray("<div><td>x").repeated(3000), true},
        {"paragraph-in-div", QByteArray("<p><div>").repeated(3000), false},
        {"items-in-lists", QByteArray("<li><ul>").repeated(3000), false},
        {"named-by-reference", QByteArray("<&#100;l><dt>").repeated(10), false},
        {"open-paragraphs", "<html><body>" + QByteArray("<p>one").repeated(3000), true},
        {"open-items", "<ul>" + QByteArray("<li>item").repeated(3000), true},
        {"rows-and-cells", "<table>" + QByteArray("<tr><td>a<td>b").repeated(1500), true},
        {"empty-elements", QByteArray("<br><img src=x><hr><meta><div/>").repeated(1500), true},
        {"closed-divs", QByteArray("<div><b>x</b></div>").repeated(3000), true},
        {"comments", "<!--" + QByteArray("<div>").repeated(20000) + "-->text", true},
        {"quoted-brackets", QByteArray("<span title=\"a>b\">x</span>").repeated(3000), true},
    };
    for (const auto& c : cases) {
      QTextEdit pane;
      QString error;
      const QString path = page(QString(c.name) + ".html", c.text);
      QElapsedTimer clock;
      clock.start();
      QCOMPARE(ReadPaneFile(pane, path, false, true, error), c.read);
      if (!c.read) {
        QVERIFY2(clock.elapsed() < 2000, c.name);  // before the reader starts
        QVERIFY2(error.contains(QString::number(kMaxHtmlNesting)), qPrintable(error));
      }
    }
  }

  // A document within the byte cap may still hold more paragraphs (lines) or
  // changes of format in one paragraph than a pane can lay out and keep
  // responsive: it is refused with its name and the limit, before the pane
  // is filled; one at the limit opens.
  void aDocumentPastThePanesLimitsIsRefusedWithItsNameAndTheLimit() {
    QTemporaryDir dir;
    const qsizetype lines = kMaxParrafosDeDocumento;
    const QByteArray runs = "{\\rtf1 " + QByteArray("{\\b x}y").repeated(kMaxTramosPorParrafo / 2);
    const struct {
      const char* name;
      QByteArray bytes;
      bool plain, html, read;
      std::int64_t limit;
    } cases[] = {
        {"lines.txt", QByteArray("\n").repeated(lines), true, false, true, 0},
        {"more-lines.txt", QByteArray("\n").repeated(lines + 1), true, false, false, lines},
        {"separators.txt", QByteArray("\xE2\x80\xA9").repeated(lines + 1), true, false, false, lines},
        {"rich-mode-lines.txt", QByteArray("\r\n").repeated(lines + 1), false, false, false, lines},
        {"paragraphs.rtf", "{\\rtf1 " + QByteArray("\\par ").repeated(lines + 1) + "}", false, false, false,
         lines},
        {"runs.rtf", runs + "}", false, false, true, 0},
        {"more-runs.rtf", runs + "{\\i z}}", false, false, false, kMaxTramosPorParrafo},
        {"tags.html", QByteArray("<p>").repeated(kMaxEtiquetasHtml + 1), false, true, false, kMaxEtiquetasHtml},
        {"runs.html", QByteArray("<b>x</b>y").repeated(kMaxTramosPorParrafo), false, true, false,
         kMaxTramosPorParrafo},
    };
    for (const auto& c : cases) {
      const QString path = dir.filePath(c.name);
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
      f.close();
      QTextEdit pane;
      pane.setPlainText("before");
      QString error;
      QVERIFY2(ReadPaneFile(pane, path, c.plain, c.html, error) == c.read, c.name);
      if (c.read) continue;
      QVERIFY2(error.contains(path) && error.contains(QString::number(c.limit)), qPrintable(error));
      QCOMPARE(pane.toPlainText(), QString("before"));
    }
  }

  // A text file read into a pane and saved unchanged is the same byte for
  // byte; once the text changes, it keeps its encoding, line ends, no-break
  // spaces and empty last lines.
  void plainTextFilesComeBackAsTheyWere() {
    const auto utf16 = [](const char16_t* text, bool little) { return Utf16Bytes(text, little, true); };
    const struct {
      const char* name;
      QByteArray bytes;
      QString typed;     // what the pane holds after "!" is typed at its end
      QByteArray saved;  // what is saved then
    } cases[] = {
        {"no-break space", "a\xC2\xA0" "b\n", "a\u00A0b!", "a\xC2\xA0" "b!\n"},
        {"separators", "x\xE2\x80\xA8y\xE2\x80\xA9z\xEF\xB7\x90w\r\n", {}, {}},
        {"empty last lines", "a\n\n\n", "a\n\n!", "a\n\n!\n"},
        {"one line end", "\n", "!", "!\n"},
        {"byte-order mark", "\xEF\xBB\xBF" "caf\xC3\xA9\r\n", "caf\u00E9!", "\xEF\xBB\xBF" "caf\xC3\xA9!\r\n"},
        {"cp1252", "caf\xE9\r\nya", "caf\u00E9\nya!", "caf\xE9\r\nya!"},
        {"utf-16le", utf16(u"a\r\nb\u00F1\r", true), "a\nb\u00F1!", utf16(u"a\r\nb\u00F1!\r", true)},
        {"utf-16be", utf16(u"\u20AC\n", false), "\u20AC!", utf16(u"\u20AC!\n", false)},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
      const QString path = WrittenFile(dir, QString("%1.txt").arg(c.name), c.bytes);
      QTextEdit pane;
      QString error;
      QVERIFY2(ReadPaneFile(pane, path, true, false, error), qPrintable(error));
      QVERIFY2(PaneFileBytes(pane, true, false) == c.bytes, c.name);
      if (c.typed.isEmpty()) continue;
      QTextCursor cursor(pane.document());
      cursor.movePosition(QTextCursor::End);
      cursor.insertText("!");
      QCOMPARE(pane.document()->toRawText().replace(QChar::ParagraphSeparator, '\n'), c.typed);
      QVERIFY2(PaneFileBytes(pane, true, false) == c.saved, c.name);
      cursor.deletePreviousChar();
      QVERIFY2(PaneFileBytes(pane, true, false) == c.bytes, c.name);
    }
  }

  // What the pane cannot hold as the file had it (separators that become
  // paragraphs, a lone surrogate, an odd last byte, a doubled CR, mixed line
  // ends, UTF-16 without a byte-order mark) comes back byte for byte when
  // only the first line is edited: "!" typed at its end.
  void untouchedLinesOfAPlainTextFileAreSavedAsTheyWereRead() {
    const auto units = Utf16Bytes;
    const struct {
      const char* name;
      QByteArray bytes;
      QByteArray saved;
    } cases[] = {
        {"separators", "Edit\nx\xE2\x80\xA8y\xE2\x80\xA9z\xEF\xB7\x90w\xEF\xB7\x91v\n",
         "Edit!\nx\xE2\x80\xA8y\xE2\x80\xA9z\xEF\xB7\x90w\xEF\xB7\x91v\n"},
        {"doubled CR", "Edit\r\na\r\r\nb", "Edit!\r\na\r\r\nb"},
        {"mixed line ends", "Edit\na\r\nb\rc\n", "Edit!\na\r\nb\rc\n"},
        {"lone surrogate", units(u"Edit\r\na\xD800" u"b\r\n", true, true), units(u"Edit!\r\na\xD800" u"b\r\n", true, true)},
        {"odd last byte", units(u"Edit\nab", false, true) + "\x41", units(u"Edit!\nab", false, true) + "\x41"},
        {"utf-16le without mark", units(u"Edit\r\nSecond line\r\n", true, false),
         units(u"Edit!\r\nSecond line\r\n", true, false)},
        {"utf-16be without mark", units(u"Edit\nSegunda l\u00EDnea\n", false, false),
         units(u"Edit!\nSegunda l\u00EDnea\n", false, false)},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
      const QString path = WrittenFile(dir, QString("%1.txt").arg(c.name), c.bytes);
      QTextEdit pane;
      QString error;
      QVERIFY2(ReadPaneFile(pane, path, true, false, error), qPrintable(error));
      QCOMPARE(pane.document()->firstBlock().text(), QString("Edit"));
      QTextCursor cursor(pane.document()->firstBlock());
      cursor.movePosition(QTextCursor::EndOfBlock);
      cursor.insertText("!");
      QVERIFY2(PaneFileBytes(pane, true, false) == c.saved, c.name);
      // A line typed after the last keeps the file's own ends around it.
      if (QByteArray(c.name) == "mixed line ends") {
        QTextCursor end(pane.document());
        end.movePosition(QTextCursor::End);
        end.insertText("\nnew");
        QCOMPARE(PaneFileBytes(pane, true, false), QByteArray("Edit!\na\r\nb\rc\nnew\n"));
      }
    }
  }

  // "&#0;" in an HTML file and \u0 or \'00 in a rich-text file: the pane holds
  // no NUL, and none is saved.
  void aNulNeverEntersADocument() {
    QTemporaryDir dir;
    const struct {
      const char* name;
      QByteArray bytes;
      bool html;
    } cases[] = {
        {"nul.html", "<html><body><p>a&#0;b&#x0;c</p></body></html>", true},
        {"nul.rtf", "{\\rtf1 a\\u0?b\\'00c\\par}", false},
    };
    for (const auto& c : cases) {
      const QString path = WrittenFile(dir, c.name, c.bytes);
      QTextEdit pane;
      QString error;
      QVERIFY2(ReadPaneFile(pane, path, false, c.html, error), qPrintable(error));
      QVERIFY2(!pane.document()->toRawText().contains(QChar(0)), c.name);
      QCOMPARE(pane.toPlainText().trimmed(), QString("abc"));
      QVERIFY2(!PaneFileBytes(pane, false, c.html).contains('\0'), c.name);
    }
  }

  // A write the system stops part way (here at a file size limit, as a full
  // disk would) names the file and the system's reason, and leaves the old
  // file as it was.
  void aFailedWriteSaysWhyAndKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("letter.txt");
    QString error;
    QVERIFY(WriteFileAtomically(path, "old", error));
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteFileAtomically(path, QByteArray(100000, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!written);
    QCOMPARE(error, QString("'%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
  }

  void theDocumentFilesAreHeldByOneEditorAtATime() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("letter.rtf"));
    for (const QString& f : {name, TSpellDoubleEditor::TranslationFileName(name)}) {
      QFile file(f);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.setPermissions(QFile::ReadOwner);
    }
    QCOMPARE(TSpellDoubleEditor::TranslationFileName(name), dir.filePath(QStringLiteral("letter.Tra.rtf")));
    QCOMPARE(TSpellDoubleEditor::TranslationFileName(QStringLiteral("/a.b/letter")), QStringLiteral("/a.b/letter.Tra"));
    TSpellDoubleEditor first, second;
    first.SetFileName(name);
    second.SetFileName(name);
    QVERIFY(first.LockFiles());
    QVERIFY(first.FilesHeld());
    QString error;
    QVERIFY(!second.LockFiles(&error));
    QVERIFY(!error.isEmpty());
    first.UnlockFiles();
    QVERIFY(second.LockFiles());
  }

  void theTablesAreFreedThroughTheHook() {
    static int freed = 0;
    freed = 0;
    {
      TDoubleEditor e;
      QVERIFY(e.HideSelection());
      e.SourceTable = CrearTablaDeFrases();
      e.FreeTable = [](PTablaDeFrases& t) {
        ++freed;
        LiberarTablaDeFrases(t);
      };
    }
    QCOMPARE(freed, 2);
  }

 private:
  std::unique_ptr<platform::Speller> english_;
  std::unique_ptr<platform::Speller> spanish_;
};

}  // namespace

QObject* NewDocumentEditorTest() { return new DocumentEditorTest; }

}  // namespace parlino

#include "DocumentEditorTest.moc"
