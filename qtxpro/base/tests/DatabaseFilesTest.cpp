// Opening the fixture databases into the database context through the built
// dictionary library, and what a damaged or incomplete folder does.
#include "qtxpro/base/DatabaseFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tests/OptionsTestFolders.h"
#include "common/tests/WrongFiles.h"
#include "common/DLLList.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// Stops at the first NUL, so padding blanks stay in the result: an eight-letter form such as
// "overpaid" comes back with three blanks behind it, eleven characters in all.
std::string Form(const char (&field)[13]) { return std::string(field); }

// Gives each test its own copy of the fixture database under root_, so a test can cut, change or
// remove files without touching the shared fixture. The context and the dictionary library binding
// live as long as one test.
class DatabaseFiles : public OptionsFilesTest {
 protected:
  void SetUp() override {
    // root_ comes from the base fixture and both folders below are built on it, so the base is set
    // up first.
    OptionsFilesTest::SetUp();
    // Only the entry points built so far: not every one is required here.
    ASSERT_TRUE(
        BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false));
    database_ = root_ / "database";
    fs::create_directories(database_);
    for (const auto& entry : fs::directory_iterator(fixtures::SmallDatabase())) {
      fs::copy_file(entry.path(), database_ / entry.path().filename());
    }
    // Two levels are missing, not one, so an open that succeeds must have created the parent
    // folder as well.
    user_ = root_ / "no such folder" / "user";
  }
  void TearDown() override {
    // Undoes SetUp in reverse: files, library, folders. Some tests get here with the context
    // closed already or never opened, so closing must accept that.
    CloseDatabaseFiles(context_);
    UnbindDictionaryLibrary();
    OptionsFilesTest::TearDown();
  }
  bool Open() {
    // Reads database_ and user_ at each call and reuses context_, so a test can point database_
    // elsewhere, or damage a file, and simply call this again. The paths carry no final slash, so
    // one is added.
    return OpenDatabaseFiles(database_.string() + "/", user_.string() + "/", context_);
  }

  // States what a released context looks like: no file slot set, and no index, word list or
  // irregular forms left over. It serves both after a close and after a failed open, which must
  // leave the same state.
  static void ExpectEmpty(const TArchivosDiccionario& c) {
    for (const auto* slot :
         {&c.spanish, &c.english, &c.refspa, &c.refeng, &c.extend, &c.extra, &c.verbos, &c.uspanish,
          &c.uenglish, &c.urefer, &c.ubasese, &c.ubasesi}) {
      EXPECT_EQ(*slot, nullptr);
    }
    EXPECT_TRUE(c.SpanishIndex.empty());
    EXPECT_TRUE(c.EnglishIndex.empty());
    EXPECT_TRUE(c.NoConjugationList.Palabras().empty());
    EXPECT_TRUE(c.IrregularForms.empty());
    EXPECT_TRUE(c.ExtraIrregularForms.empty());
    EXPECT_EQ(c.SpanishRecordCount, 0);
  }

  fs::path database_;
  fs::path user_;
  TArchivosDiccionario context_;
};

// Compares the loaded counts with sizes taken from disk, so the test keeps working when the
// fixture grows. The five user files must come into being empty.
TEST_F(DatabaseFiles, OpensEverythingAndCreatesTheMissingUserFolder) {
  ASSERT_TRUE(Open());
  for (const char* name :
       {"uspanish.dic", "uenglish.dic", "urefer.dic", "ubasese.dic", "ubasesi.dic"}) {
    EXPECT_TRUE(fs::exists(user_ / name)) << name;
    EXPECT_EQ(fs::file_size(user_ / name), 0u) << name;
  }
  // Records have a fixed length: 41 bytes in spanish.dic and 40 in english.dic, so 4100 bytes of
  // Spanish would be 100 records. Index keys take 8 bytes and irregular forms 30.
  EXPECT_EQ(context_.SpanishRecordCount,
            static_cast<std::int32_t>(fs::file_size(database_ / "spanish.dic") / 41));
  EXPECT_EQ(context_.EnglishRecordCount,
            static_cast<std::int32_t>(fs::file_size(database_ / "english.dic") / 40));
  EXPECT_EQ(context_.SpanishIndex.size(), fs::file_size(database_ / "indices.dic") / 8);
  EXPECT_EQ(context_.EnglishIndex.size(), fs::file_size(database_ / "indexes.dic") / 8);
  EXPECT_EQ(context_.IrregularForms.size(), fs::file_size(database_ / "irreging.dic") / 30);
  ASSERT_FALSE(context_.IrregularForms.empty());
  EXPECT_EQ(context_.DatabaseInfo.VersionMayor, 1);
  EXPECT_EQ(context_.TechnicalDictionaries, (std::array<std::uint8_t, 6>{1, 1, 1, 1, 1, 1}))
      << "flags missing from the options count as set";

  // Lookups in both letter cases succeed, and "new" fails although "NEWS" begins with it: whole
  // words are compared.
  EXPECT_TRUE(context_.NoConjugationList.Contiene("NEWS"));
  EXPECT_TRUE(context_.NoConjugationList.Contiene("species"));
  EXPECT_FALSE(context_.NoConjugationList.Contiene("new"));

  // Every built-in row but "redraw" (absent from the fixture) and the row
  // that shares its base.
  const auto& extra = context_.ExtraIrregularForms;
  ASSERT_EQ(extra.size(), 14u);
  EXPECT_EQ(Form(extra[0].FirstForm), "overpaid   ");
  EXPECT_EQ(Form(extra[2].FirstForm), "oversewed  ");
  // A form that does not exist is stored as eleven blanks, not as an empty string.
  EXPECT_EQ(Form(extra[2].SecondForm), std::string(11, ' '));
  EXPECT_EQ(extra[2].BasePosition, extra[1].BasePosition);
  EXPECT_EQ(Form(extra[5].FirstForm), "reeved     ") << "takes the place of redrawn";
  EXPECT_EQ(extra[5].BasePosition, extra[10].BasePosition) << "rove has reeve's base too";
  THeadwordEntries entries;
  // The position a headword search gives for the base verb must be the one the row stores; that is
  // the link between a form such as "overpaid" and "overpay".
  ASSERT_TRUE(FindHeadwordEntries(context_, "overpay", false, entries, true));
  EXPECT_EQ(extra[0].BasePosition, entries[0].Posicion);

  // The second close works on a context that is already empty and must do nothing harmful.
  CloseDatabaseFiles(context_);
  ExpectEmpty(context_);
  CloseDatabaseFiles(context_);
}

// Spoils one file per round, opens, then puts the file back. noconj.dic is the one file listed
// whose absence is tolerated: the open succeeds with an empty word list.
TEST_F(DatabaseFiles, AMissingOrDamagedFileFailsTheOpenAndReleasesEverything) {
  struct Case {
    const char* file;
    std::size_t keep;  // bytes kept; npos: the file is removed
    bool opens;
  };
  constexpr auto kRemoved = std::string::npos;
  // Removing a file and cutting it short are separate faults: summary.dic must fail the open both
  // when it is gone and when just its first 4000 bytes remain.
  const Case cases[] = {{"spanish.dic", kRemoved, false}, {"extend.dic", kRemoved, false},
                        {"verbos.dic", kRemoved, false},  {"indices.dic", kRemoved, false},
                        {"indexes.dic", kRemoved, false}, {"irreging.dic", kRemoved, false},
                        {"summary.dic", kRemoved, false}, {"summary.dic", 4000, false},
                        {"noconj.dic", kRemoved, true}};
  for (const Case& c : cases) {
    const std::string saved = ReadFile(database_ / c.file);
    if (c.keep == kRemoved) {
      fs::remove(database_ / c.file);
    } else {
      WriteFile(database_ / c.file, saved.substr(0, c.keep));
    }
    // From the second round on, context_ is still open from the restored database of the round
    // before. A failed open must therefore release those earlier files too, not just the ones it
    // opened itself.
    EXPECT_EQ(Open(), c.opens) << c.file;
    if (c.opens) {
      EXPECT_TRUE(context_.NoConjugationList.Palabras().empty()) << c.file;
    } else {
      ExpectEmpty(context_);
    }
    WriteFile(database_ / c.file, saved);
    // Opening again with the file restored shows that the failure left the context usable, and
    // that the next round starts with a single fault.
    EXPECT_TRUE(Open()) << "restored " << c.file;
  }
}

// One changed byte in a file that summary.dic keeps a checksum of still
// opens (the words are there) but is named; the files it does not cover,
// and a database as built, name nothing.
TEST_F(DatabaseFiles, AFileThatDoesNotMatchItsStoredChecksumIsNamedAtOpen) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(context_.FilesNotMatchingSummary.empty());
  EXPECT_EQ(DamagedDatabaseMessage(context_), "");
  for (const char* file : {"english.dic", "spanish.dic", "verbos.dic", "refeng.dic", "refspa.dic", "extra.dic"}) {
    const std::string saved = ReadFile(database_ / file);
    // The next step indexes the middle byte, which an empty file would not have.
    ASSERT_GT(saved.size(), 10u) << file;
    std::string damaged = saved;
    // Flips the lowest bit, for instance 0x61 to 0x60. The length stays the same, so record counts
    // cannot give the change away and the checksum has to.
    damaged[damaged.size() / 2] ^= 0x01;
    WriteFile(database_ / file, damaged);
    ASSERT_TRUE(Open()) << file;
    // Exactly one name is expected although context_ is reused: each open starts the list afresh,
    // so the file damaged in the round before is not named again.
    EXPECT_EQ(context_.FilesNotMatchingSummary, std::vector<std::string>{file});
    const std::string message = DamagedDatabaseMessage(context_);
    EXPECT_NE(message.find(std::string(file) + " does not match"), std::string::npos) << message;
    WriteFile(database_ / file, saved);
  }
  CloseDatabaseFiles(context_);
  EXPECT_TRUE(context_.FilesNotMatchingSummary.empty());
}

// Seven extra bytes are less than a 41-byte record and three less than an 8-byte key. With n whole
// records the file holds n * 41 + 7 bytes, and the division still gives n.
TEST_F(DatabaseFiles, PartialRecordsAndKeysAreNotCounted) {
  const std::string spanish = ReadFile(database_ / "spanish.dic");
  const auto n = static_cast<std::int32_t>(spanish.size() / 41);
  WriteFile(database_ / "spanish.dic", spanish + "1234567");
  const std::string keys = ReadFile(database_ / "indexes.dic");
  const std::size_t k = keys.size() / 8;
  WriteFile(database_ / "indexes.dic", keys + "xyz");
  ASSERT_TRUE(Open());
  EXPECT_EQ(context_.SpanishRecordCount, n);
  EXPECT_EQ(context_.EnglishIndex.size(), k);
}

// Runs the risky order on one context: failed open, good open, open over an open context, close.
// TearDown then closes it once more.
TEST_F(DatabaseFiles, AFailedOpenThenAnotherFolderReleasesNothingTwice) {
  const fs::path good = database_;
  database_ = root_ / "nothing here";
  EXPECT_FALSE(Open());
  database_ = good;
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Open()) << "opening again over an open context";
  CloseDatabaseFiles(context_);
  ExpectEmpty(context_);
}

// A pipe would block the open forever, /dev/zero or a sparse file would be
// read or scanned without end: each is refused at once, by name.
TEST_F(DatabaseFiles, AFileOfTheWrongKindOrSizeIsRefusedAtOnceByName) {
  const char* databaseFiles[] = {"spanish.dic", "english.dic", "refspa.dic",  "refeng.dic",
                                 "extend.dic",  "extra.dic",   "verbos.dic",  "indices.dic",
                                 "indexes.dic", "irreging.dic", "summary.dic", "noconj.dic"};
  const char* userFiles[] = {"uspanish.dic", "uenglish.dic", "urefer.dic", "ubasese.dic",
                             "ubasesi.dic"};
  // A first good open creates the user files, so there is something to move aside, and brings peak
  // memory up to its ordinary level before it is measured.
  ASSERT_TRUE(Open());
  CloseDatabaseFiles(context_);
  const long memory = test::PeakMemoryKiB();
  // Moves the real file aside, puts each wrong kind in its place, and expects a quick refusal that
  // names the file and leaves the context empty. The real file returns at the end, so the next
  // name is tested alone.
  const auto check = [&](const fs::path& folder, const char* name) {
    const fs::path file = folder / name;
    const fs::path aside = root_ / "aside";
    const bool existed = fs::exists(file);
    if (existed) fs::rename(file, aside);
    for (const test::WrongFile kind : test::kWrongFiles) {
      ASSERT_TRUE(test::PutWrongFile(file, kind)) << name;
      std::string error;
      // Starts as true, so the check below passes only when the call itself returned false.
      bool opened = true;
      const auto took = test::TimeOf([&] {
        opened = OpenDatabaseFiles(database_.string() + "/", user_.string() + "/", context_, &error);
      });
      EXPECT_FALSE(opened) << name << " as " << test::Name(kind);
      EXPECT_NE(error.find(name), std::string::npos) << error;
      EXPECT_LT(took.count(), 1000) << name << " as " << test::Name(kind);
      ExpectEmpty(context_);
    }
    // The last wrong file is still there and may be of a kind that plain removal does not take, so
    // remove_all clears the name before the real file goes back.
    fs::remove_all(file);
    if (existed) fs::rename(aside, file);
  };
  for (const char* name : databaseFiles) check(database_, name);
  for (const char* name : userFiles) check(user_, name);
  // The limit is 64 MiB above the level after a normal open. Peak memory does not go down, so one
  // check after the loops covers every file and kind tried.
  EXPECT_LT(test::PeakMemoryKiB() - memory, 64 * 1024);
  EXPECT_TRUE(Open()) << "everything put back";
}

TEST_F(DatabaseFiles, WithoutTheDictionaryLibraryNothingOpens) {
  UnbindDictionaryLibrary();
  EXPECT_FALSE(Open());
  ExpectEmpty(context_);
}

// The third argument chooses the language, true for Spanish. A result list ends at the entry whose
// Posicion is -1, so one hit for "go" puts the end mark in entries[1].
TEST_F(DatabaseFiles, FindHeadwordEntriesGivesVerbsOnly) {
  ASSERT_TRUE(Open());
  THeadwordEntries entries;
  ASSERT_TRUE(FindHeadwordEntries(context_, "go", false, entries, false));
  EXPECT_STREQ(entries[0].Palabra, "go");
  EXPECT_EQ(entries[0].ParteDeLaOracion, 9);
  EXPECT_GT(entries[0].Posicion, 0);
  EXPECT_EQ(entries[1].Posicion, -1);
  EXPECT_TRUE(FindHeadwordEntries(context_, "tener", true, entries, false));
  EXPECT_FALSE(FindHeadwordEntries(context_, "casa", true, entries, false)) << "a noun";
  // The search for "tener" had filled this entry. A search without a result must overwrite it with
  // the end mark, or a caller would read the old verb.
  EXPECT_EQ(entries[0].Posicion, -1);
  EXPECT_FALSE(FindHeadwordEntries(context_, "", true, entries, false));
}

// The entries of `word` the dictionary library gives over `context`.
int32_t EntriesOf(TArchivosDiccionario& context, bool english, const char* word,
                  int32_t* firstPosition = nullptr) {
  // A null list becomes -1, which keeps a failed search apart from one that ran and found nothing,
  // 0.
  TDLLList* list = DictionaryLibrary.BuscarPalabra(&context, english, word, false, false, 0, false,
                                                   false, nullptr, &SearchOptions, -1);
  if (list == nullptr) return -1;
  const int32_t count = list->Count();
  TRegistroPalabra first;
  // Count and first record are taken before the search is ended, since the list belongs to the
  // library. An empty list gives position 0.
  if (firstPosition != nullptr) *firstPosition = list->GetRecord(0, first) ? first.Posicion : 0;
  DictionaryLibrary.TerminarBusqueda(&list);
  return count;
}

// Stores a user word through the library and returns the position it got there. The library takes
// the address of a pointer to the record, hence the extra variable.
int32_t AddEnglishNoun(TArchivosDiccionario& context, const char* headword) {
  TRegistroPalabra record;
  std::strncpy(record.Palabra, headword, sizeof record.Palabra - 1);
  record.ParteDeLaOracion = 7;
  TRegistroPalabra* pointer = &record;
  return DictionaryLibrary.MeterAcepIngles(&context, &pointer, 0);
}

// Two contexts share the same folders. The one that adds a word finds it at the next lookup; the
// other finds it after RefreshUserFiles, whose result tells whether anything had changed.
TEST_F(DatabaseFiles, UserWordsAreFoundAtOnceHereAndAfterARefreshElsewhere) {
  ASSERT_TRUE(Open());
  TArchivosDiccionario other;  // another program on the same folders
  ASSERT_TRUE(OpenDatabaseFiles(database_.string() + "/", user_.string() + "/", other));
  EXPECT_EQ(EntriesOf(context_, true, "zorblat"), 0);
  EXPECT_EQ(EntriesOf(other, true, "zorblat"), 0);
  EXPECT_FALSE(RefreshUserFiles(other)) << "nothing changed yet";

  const int32_t position = AddEnglishNoun(context_, "zorblat");
  // User words are numbered after the records of the built dictionary: with 500 English records, a
  // user word would get a position above 500.
  ASSERT_GT(position, context_.EnglishRecordCount);
  int32_t found = 0;
  EXPECT_EQ(EntriesOf(context_, true, "zorblat", &found), 1) << "the next lookup, no reopen";
  EXPECT_EQ(found, position);
  EXPECT_EQ(EntriesOf(other, true, "zorblat"), 0) << "not before its next sentence";
  EXPECT_TRUE(RefreshUserFiles(other));
  EXPECT_EQ(EntriesOf(other, true, "zorblat", &found), 1);
  EXPECT_EQ(found, position);

  // And back: what the other program adds reaches this one.
  ASSERT_GT(AddEnglishNoun(other, "quonk"), position);
  RefreshUserFiles(context_);
  EXPECT_EQ(EntriesOf(context_, true, "quonk"), 1);
  EXPECT_EQ(EntriesOf(context_, true, "zorblat"), 1);
  CloseDatabaseFiles(other);

  // Closing and opening again drops what the context held in memory, so both words must now come
  // from the user files on disk.
  CloseDatabaseFiles(context_);
  ASSERT_TRUE(Open());
  EXPECT_EQ(EntriesOf(context_, true, "zorblat"), 1) << "survives a restart";
  EXPECT_EQ(EntriesOf(context_, true, "quonk"), 1);
}

// An open context must go on answering from the dictionary it opened. The file is first cut to two
// bytes in place, then replaced under the same name by one with another record length; count and
// positions must not move.
TEST_F(DatabaseFiles, ADictionaryFileReplacedOnDiskIsNeitherHalfReadNorSeen) {
  ASSERT_TRUE(Open());
  int32_t position = 0;
  const int32_t entries = EntriesOf(context_, true, "go", &position);
  ASSERT_GT(entries, 0);
  const int32_t count = context_.EnglishRecordCount;
  // Emptied in place, then replaced by another file.
  { std::ofstream(database_ / "english.dic", std::ios::binary | std::ios::trunc) << "xx"; }
  int32_t after = 0;
  EXPECT_EQ(EntriesOf(context_, true, "go", &after), entries);
  EXPECT_EQ(after, position);
  fs::remove(database_ / "english.dic");
  fs::copy_file(database_ / "spanish.dic", database_ / "english.dic");
  // A refresh concerns the user files. It must not pick up the new english.dic, whose contents
  // would no longer fit the index already loaded.
  RefreshUserFiles(context_);
  EXPECT_EQ(EntriesOf(context_, true, "go", &after), entries);
  EXPECT_EQ(after, position);
  EXPECT_EQ(context_.EnglishRecordCount, count);
}

}  // namespace
}  // namespace parlino
