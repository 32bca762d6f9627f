// The tool windows' history logs: the four record layouts byte by byte, the
// insertion after the current record, the menus, a torn log, the option
// that switches recording off, and two copies sharing a log.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/tests/ToolsTests.h"

namespace parlino {
namespace {

// Every field but the word keeps its default, so tests that compare words need no other setup.
TDictionaryHistoryRecord Record(const std::string& word) {
  TDictionaryHistoryRecord r;
  r.Word = word;
  return r;
}

// Each test works on its own log: init builds a new path in log_, while folder_ lives as long as
// the object and removes all the logs at the end.
class SearchHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The option is global and one test switches it off; a failed check there would return before
    // switching it on again.
    CommonToolOptions.KeepSearchRecord = true;
    QVERIFY(folder_.isValid());
    // The numbered folder does not exist yet, so THistory has to create it. The file's name
    // matters too, since the record size is chosen by it.
    log_ = folder_.path().toStdString() + "/Logs/" + std::to_string(++run_) + "/Dictionary.log";
  }

  void eachLayoutPutsItsFieldsWhereTheLogsHaveThem() {
    TGeneralOptions general;
    general.EnglishToSpanish = true;
    // Four different bytes show the byte order: the low byte 4 must come first, at 59 + 7, and the
    // high byte 1 last, at 59 + 10.
    general.HintDelay = 0x01020304;
    general.Windows = 3;

    TDictionaryHistoryRecord d{"casa", 7, 1, general, {}};
    d.Options.EnglishMeanings = true;
    d.Options.View = 1;
    // A length byte and fifty characters fill 0 to 50, two four-byte numbers start at 51 and 55,
    // the general options take 59 to 74 and the window's own options 75 to 85, which makes 86
    // bytes.
    const auto db = PackHistoryRecord(d);
    QCOMPARE(int(db[0]), 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&db[1]), 4), QByteArray("casa"));
    QCOMPARE(int(db[51]), 7);
    QCOMPARE(int(db[55]), 1);
    QCOMPARE(int(db[59 + 1]), 1);
    QCOMPARE(int(db[59 + 7]), 4);  // little-endian HintDelay
    QCOMPARE(int(db[59 + 10]), 1);
    QCOMPARE(int(db[74]), 3);
    QCOMPARE(int(db[75 + 9]), 1);
    QCOMPARE(int(db[85]), 1);

    TConjugateHistoryRecord c{"ir", 2, 16, general, {}};
    c.Options.InitialTense = 5;
    const auto cb = PackHistoryRecord(c);
    QCOMPARE(int(cb[51]), 2);
    QCOMPARE(int(cb[55]), 16);
    QCOMPARE(int(cb[83]), 5);

    TThesaurusHistoryRecord t{3, "big", general, {}};
    t.Options.View = 1;
    // Here the number comes first, which moves the word's length byte to 4 and its text to 5.
    const auto tb = PackHistoryRecord(t);
    QCOMPARE(int(tb[0]), 3);
    QCOMPARE(int(tb[4]), 3);
    QCOMPARE(char(tb[5]), 'b');
    QCOMPARE(int(tb[78]), 1);

    TExpressionBuilderHistoryRecord e{"take", general, {}};
    e.Options.PartsOfSpeech = 0x03EF;
    e.Options.PhraseWords = 4;
    // With no numbers after the word, the general options start at 51 and the window's own at 67.
    // PartsOfSpeech 0x03EF is stored low byte first.
    const auto eb = PackHistoryRecord(e);
    QCOMPARE(int(eb[67 + 8]), 0xEF);
    QCOMPARE(int(eb[67 + 9]), 0x03);
    QCOMPARE(int(eb[67 + 12]), 4);

    // Each comes back as it went.
    TDictionaryHistoryRecord d2;
    UnpackHistoryRecord(db.data(), d2);
    QCOMPARE(d2, d);
    TConjugateHistoryRecord c2;
    UnpackHistoryRecord(cb.data(), c2);
    QCOMPARE(c2, c);
    TThesaurusHistoryRecord t2;
    UnpackHistoryRecord(tb.data(), t2);
    QCOMPARE(t2, t);
    TExpressionBuilderHistoryRecord e2;
    UnpackHistoryRecord(eb.data(), e2);
    QCOMPARE(e2, e);
  }

  void longWordsAndLengthBytesStayWithinFifty() {
    const auto bytes = PackHistoryRecord(Record(std::string(60, 'w')));
    QCOMPARE(int(bytes[0]), 50);
    auto forged = bytes;
    // A length of 200 would run past the word's field into the numbers behind it, so unpacking has
    // to cap it at 50.
    forged[0] = 200;
    TDictionaryHistoryRecord r;
    UnpackHistoryRecord(forged.data(), r);
    QCOMPARE(r.Word, std::string(50, 'w'));
    QCOMPARE(HistoryRecordSize("/x/Expression Builder.log"), 83);
    // A name that is not matched exactly, here for its small d, gives a size of 1.
    QCOMPARE(HistoryRecordSize("/x/dictionary.log"), 1);
  }

  void addingInTheMiddleKeepsTheForwardRecords() {
    THistory h;
    h.Init(log_);
    QCOMPARE(h.Current, -1);
    QVERIFY(h.Add(Record("A")));
    QCOMPARE(h.Current, 0);
    QCOMPARE(h.StartIndex, 0);
    h.Add(Record("B"));
    h.Add(Record("C"));
    // Back on "A", the new record goes in at index 1, and "B" and "C" move up instead of being
    // dropped.
    h.Current = 0;
    QVERIFY(h.Add(Record("D")));
    QCOMPARE(h.Current, 1);
    QCOMPARE(Words(h), (std::vector<std::string>{"A", "D", "B", "C"}));
    QCOMPARE(h.WordAt(h.Current + 1), std::string("B"));
    h.Current = h.LastIndex();
    h.Add(Record("E"));
    QCOMPARE(Words(h).back(), std::string("E"));

    h.Suspend();
    QVERIFY(!h.Add(Record("F")));
    h.Resume();
    // A count below 0 would cancel out a later Suspend and let its records through.
    h.Resume();  // never below 0
    QCOMPARE(h.SuspendCount, 0);

    h.Clear();
    QCOMPARE(QFile(QString::fromStdString(log_)).size(), 0);
    QCOMPARE(h.Current, -1);
    QCOMPARE(h.StartIndex, -1);
  }

  void aTornLogKeepsItsWholeRecords() {
    THistory first;
    first.Init(log_);
    for (const char* w : {"a", "b", "c"}) first.Add(Record(w));
    first.Done();
    {
      // The block closes the file, so the five bytes are on disk before Init measures it: 263
      // bytes, cut back to 258.
      QFile file(QString::fromStdString(log_));
      QVERIFY(file.open(QIODevice::Append));
      file.write("12345");
    }
    THistory h;
    h.Init(log_);
    QCOMPARE(QFile(QString::fromStdString(log_)).size(), 86 * 3);
    QCOMPARE(h.Current, 2);
    QCOMPARE(Words(h), (std::vector<std::string>{"a", "b", "c"}));
  }

  void withRecordingOffNothingIsWrittenOrOffered() {
    THistory h;
    h.Init(log_);
    h.Add(Record("kept"));
    CommonToolOptions.KeepSearchRecord = false;
    const qint64 size = QFile(QString::fromStdString(log_)).size();
    QVERIFY(!h.Add(Record("lost")));
    // Records have a fixed size, so the size check alone would miss an overwrite; reading "kept"
    // back at the end covers that.
    h.UpdateCurrent(Record("changed"));
    QCOMPARE(QFile(QString::fromStdString(log_)).size(), size);
    QCOMPARE(h.LastIndex(), -1);
    TDictionaryHistoryRecord r = Record("unchanged");
    QVERIFY(!h.ReadCurrent(r));
    QCOMPARE(r.Word, std::string());  // the dictionary's record reads as empty
    QVERIFY(h.MenuItems(false).empty());
    // LastIndex gives -1 while recording is off, so the words can be read only after switching it
    // on.
    CommonToolOptions.KeepSearchRecord = true;
    QCOMPARE(Words(h), std::vector<std::string>{"kept"});
  }

  void theMenusShowEachWordOnceNearestFirst() {
    THistory h;
    h.Init(log_);
    for (const char* w : {"car", "house", "home", "house", "now"}) h.Add(Record(w));
    // Current is 4, on "now". Going back from 3, "house" is taken at 3 and skipped at 1.
    QCOMPARE(h.MenuItems(true), (std::vector<THistoryMenuItem>{{"house", 3}, {"home", 2}, {"car", 0}}));
    h.Current = 0;
    QCOMPARE(h.MenuItems(false).front(), (THistoryMenuItem{"house", 1}));

    THistory many;
    many.Init(log_ + ".many/Dictionary.log");
    for (int i = 0; i < 31; ++i) many.Add(Record("w" + std::to_string(i)));
    // Thirty different words lie before the current one, but the menu stops at 11.
    QCOMPARE(many.MenuItems(true).size(), std::size_t{11});
  }

  void twoCopiesAppendWholeRecordsToOneLog() {
    THistory one, two;
    one.Init(log_);
    two.Init(log_);
    // Both opened the log while it was empty, so each Add has to allow for records the other has
    // written since, or it would overwrite them.
    for (int i = 0; i < 20; ++i) {
      one.Add(Record("one"));
      two.Add(Record("two"));
    }
    QCOMPARE(QFile(QString::fromStdString(log_)).size(), 86 * 40);
    int ones = 0;
    for (const std::string& w : Words(one)) ones += w == "one" ? 1 : 0;
    QCOMPARE(ones, 20);
  }

 private:
  // An empty history has LastIndex -1, so the loop does not run.
  static std::vector<std::string> Words(const THistory& h) {
    std::vector<std::string> words;
    for (int32_t i = 0; i <= h.LastIndex(); ++i) words.push_back(h.WordAt(i));
    return words;
  }

  QTemporaryDir folder_;
  std::string log_;
  int run_ = 0;
};

}  // namespace

QObject* NewSearchHistoryTest() { return new SearchHistoryTest; }

}  // namespace parlino

#include "SearchHistoryTest.moc"
