// Favourites, pending words and subject fields: round trips through their
// files, and what survives a damaged file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/tests/OptionsTestFolders.h"
#include "common/tests/WrongFiles.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/PendingWords.h"
#include "qtxpro/base/SubjectFields.h"

namespace parlino {
namespace {

using Bytes = std::vector<uint8_t>;

// A missing file gives no bytes at all, so the tests assert the size before they take a range from
// the result.
Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content of the file. The temporary stream closes at the end of the statement,
// so the code under test finds the bytes on disk.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The library's list routines, as the program reaches them through its
// binding, played by the list class itself.
TDLLList* TestCreateList(uint8_t sortKey, bool noCount, bool integerItems, bool noDuplicates) {
  // The list lives on the heap, and whoever receives it has to give it back through TestRelease.
  return new TDLLList(sortKey, noCount, integerItems, noDuplicates);
}
// The sort setting applies to this one insertion: the list's own flag is saved, replaced and put
// back. The last argument is ignored.
int32_t TestInsert(TDLLList** list, TRegistroPalabra* record, bool sorted, bool) {
  const bool was = (*list)->Sorted;
  (*list)->Sorted = sorted;
  const int32_t result = (*list)->Insert(*record);
  (*list)->Sorted = was;
  return result;
}
// Also clears the caller's pointer, so the same variable can be passed on to another load, and
// releasing it twice does no harm.
bool TestRelease(TDLLList** list) {
  delete *list;
  *list = nullptr;
  return true;
}
void TestClear(TRegistroPalabra** record) { **record = TRegistroPalabra{}; }

// The code under test works on global state: the file locations, the library binding, the open
// favourites files and the loaded subject fields. The fixture points these at a folder of its own
// and puts them back afterwards, so the tests don't depend on their order.
class UserLists : public OptionsFilesTest {
 protected:
  void SetUp() override {
    // Has to come first, because the folder below is made inside root_, which the base class
    // provides.
    OptionsFilesTest::SetUp();
    folder_ = root_ / "User Dictionaries";
    std::filesystem::create_directories(folder_);
    savedLocations_ = FileLocations;
    FileLocations[FileLocation::UserDatabases] = folder_.string() + "/";
    // The whole binding is saved, but just the four routines set below are replaced. The other
    // entries keep the values they had.
    savedLibrary_ = DictionaryLibrary;
    DictionaryLibrary.CrearListaDeBusqueda = &TestCreateList;
    DictionaryLibrary.InsertarRegistroEnLista = &TestInsert;
    DictionaryLibrary.TerminarBusqueda = &TestRelease;
    DictionaryLibrary.InicializarRegistroPalabra = &TestClear;
    // Subject fields are loaded once and then kept, so a list left by an earlier test would be
    // used in place of this test's file.
    FreeSubjectFields();
  }
  void TearDown() override {
    // Closes the files while their folder is still in place. The saved globals follow, and the
    // base class comes last, in the reverse order of SetUp.
    FavoritesFiles.CloseFiles();
    FreeSubjectFields();
    DictionaryLibrary = savedLibrary_;
    FileLocations = savedLocations_;
    OptionsFilesTest::TearDown();
  }

  std::filesystem::path folder_;

 private:
  TFileLocations savedLocations_;
  TDictionaryLibrary savedLibrary_;
};

// --- Favourites ------------------------------------------------------------

TEST_F(UserLists, FavouritesRoundTripThroughTheFile) {
  // The folder is given with a slash at the end here and without one when the files are opened
  // again below. Both must lead to the same files.
  FavoritesFiles.OpenFiles(folder_.string() + "/");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Favorites.dic"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "FavoriteCategories.dic"));
  EXPECT_EQ(FavoritesFiles.LastFavoriteIndex(), -1);

  // Both texts are longer than their fields, and the third record reads back cut to 53 and 255
  // characters.
  const std::string longWord(60, 'w');
  const std::string longComment(300, 'c');
  FavoritesFiles.AddFavorite("house", "", 0, 812, 1);
  // \xE1 is a single byte, the Latin-1 code of á. The text goes through the file byte by byte, not
  // as UTF-8.
  FavoritesFiles.AddFavorite("\xE1rbol", "el \xE1rbol verde", 0, 77, 0);
  FavoritesFiles.AddFavorite(longWord, longComment, 9, 5, 1);
  EXPECT_EQ(FavoritesFiles.LastFavoriteIndex(), 2);

  // The layout of the file, byte for byte, for the first record.
  const Bytes file = ReadBytes(folder_ / "Favorites.dic");
  // A record has 319 bytes. Byte 0 is the word's length, followed by 53 bytes of characters; byte
  // 54 is the comment's length, followed by 255 bytes of characters; the numbers begin at byte
  // 310.
  ASSERT_EQ(file.size(), 3u * 319);
  Bytes house(319, 0);
  house[0] = 5;
  std::memcpy(&house[1], "house", 5);
  // The position 812 is 0x032C and is stored low byte first, so 0x2C comes before 0x03. The last
  // byte holds the language, 1.
  house[314] = 0x2C;
  house[315] = 0x03;
  house[318] = 1;
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 319), house);

  // Closed and opened again, everything is there.
  FavoritesFiles.CloseFiles();
  FavoritesFiles.OpenFiles(folder_.string());
  EXPECT_EQ(FavoritesFiles.ReadFavorite(1), (TFavoriteRecord{"\xE1rbol", "el \xE1rbol verde", 0, 77, 0}));
  EXPECT_EQ(FavoritesFiles.ReadFavorite(2),
            (TFavoriteRecord{std::string(53, 'w'), std::string(255, 'c'), 9, 5, 1}));
}

TEST_F(UserLists, FavouritesLoadIntoAListOfTheirLanguage) {
  FavoritesFiles.OpenFiles(folder_.string());
  FavoritesFiles.AddFavorite("zebra", "", 0, 900, 1);
  FavoritesFiles.AddFavorite("casa", "", 0, 40, 0);
  FavoritesFiles.AddFavorite(std::string(53, 'a'), "", 0, 12, 1);

  TDLLList* list = nullptr;
  FavoritesFiles.LoadFavorites(1, list);
  ASSERT_NE(list, nullptr);
  // Of the three favourites, "casa" has language 0 and is left out. The other two come back
  // sorted, so the word added last stands first.
  ASSERT_EQ(list->Count(), 2);
  TRegistroPalabra first;
  ASSERT_TRUE(list->GetRecord(0, first));
  EXPECT_EQ(TextoDePalabra(first), std::string(50, 'a'));  // a headword holds 50
  EXPECT_EQ(first.Posicion, 12);
  TRegistroPalabra second;
  ASSERT_TRUE(list->GetRecord(1, second));
  EXPECT_EQ(TextoDePalabra(second), "zebra");
  EXPECT_EQ(second.Posicion, 900);
  // Sets list back to null, so the null pointer after the next load shows that no list was made.
  TestRelease(&list);

  // A language without favourites gives no list at all.
  FavoritesFiles.LoadFavorites(7, list);
  EXPECT_EQ(list, nullptr);
}

TEST_F(UserLists, ClearingFavouritesLeavesAnEmptyOpenFile) {
  FavoritesFiles.OpenFiles(folder_.string());
  FavoritesFiles.AddFavorite("one", "", 0, 1, 1);
  FavoritesFiles.ClearFavorites();
  EXPECT_EQ(FavoritesFiles.LastFavoriteIndex(), -1);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "Favorites.dic"), 0u);
  // Works without opening the files again, and the new record takes index 0, so clearing has also
  // reset the count.
  FavoritesFiles.AddFavorite("two", "", 0, 2, 1);
  EXPECT_EQ(FavoritesFiles.ReadFavorite(0).Word, "two");
}

TEST_F(UserLists, ClosedFavouritesRefuseWorkWithAnError) {
  EXPECT_FALSE(FavoritesFiles.IsOpen());
  // Asking for the last index is allowed while the files are closed and gives -1, the same as for
  // an empty file. The calls below need the files and throw.
  EXPECT_EQ(FavoritesFiles.LastFavoriteIndex(), -1);
  TDLLList* list = nullptr;
  EXPECT_THROW(FavoritesFiles.AddFavorite("x", "", 0, 1, 1), RecordFileError);
  EXPECT_THROW(FavoritesFiles.LoadFavorites(1, list), RecordFileError);
  EXPECT_THROW(FavoritesFiles.ClearFavorites(), RecordFileError);
  // A failed opening must not leave the object half open, so IsOpen is checked once more
  // afterwards.
  EXPECT_THROW(FavoritesFiles.OpenFiles((root_ / "no such folder").string()), RecordFileError);
  EXPECT_FALSE(FavoritesFiles.IsOpen());
}

TEST_F(UserLists, ADamagedFavouritesFileIsReadUpToTheDamage) {
  // Two records, the first with length bytes beyond both its fields, and a
  // torn third one of 100 bytes.
  TFavoriteRecord sound{"casa", "", 0, 40, 0};
  // The record is filled with 'x', so the text that is read shows where it was cut. The length
  // byte 200 is more than the 53 bytes of the word's field, and the word comes back as 53
  // characters without running into the comment.
  Bytes bytes(319, 'x');
  bytes[0] = 200;
  bytes[54] = 255;  // exactly fills its field: kept whole
  bytes[318] = 1;
  const auto second = EncodeFavorite(sound);
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.insert(bytes.end(), 100, 0xEE);
  WriteBytes(folder_ / "Favorites.dic", bytes);

  FavoritesFiles.OpenFiles(folder_.string());
  // The file has 319 + 319 + 100 = 738 bytes, which makes two whole records, so the last index is
  // 1 and reading index 2 throws.
  EXPECT_EQ(FavoritesFiles.LastFavoriteIndex(), 1);
  EXPECT_EQ(FavoritesFiles.ReadFavorite(0).Word, std::string(53, 'x'));
  EXPECT_EQ(FavoritesFiles.ReadFavorite(0).Comment, std::string(255, 'x'));
  EXPECT_EQ(FavoritesFiles.ReadFavorite(1), sound);
  EXPECT_THROW(FavoritesFiles.ReadFavorite(2), RecordFileError);

  // The next favourite takes the torn record's place.
  FavoritesFiles.AddFavorite("nuevo", "", 0, 3, 0);
  // Three records are 957 bytes. Had the new one been appended after the 100 torn bytes, the file
  // would have 1057, and the record would not start on a multiple of 319.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "Favorites.dic"), 3u * 319);
  EXPECT_EQ(FavoritesFiles.ReadFavorite(2).Word, "nuevo");
}

// --- Pending words -------------------------------------------------------------

TEST_F(UserLists, PendingWordsKeepOneEntryPerWordAndLanguage) {
  // No file has been written yet, which counts as an empty list and not as an error.
  EXPECT_EQ(GetPendingWordCount(), 0);
  EXPECT_TRUE(GetPendingWords(1).empty());

  // Words are compared without regard to case, accented letters included, and only within their
  // language. The first spelling stays: "House" is kept and "hOUSE" is dropped. Of the seven
  // calls, four leave an entry.
  AddPendingWord(1, "House");
  AddPendingWord(1, "hOUSE");       // the same word in another case
  AddPendingWord(0, "house");       // the other language
  AddPendingWord(0, "\xC1rbol");    // Árbol
  AddPendingWord(0, "\xE1RBOL");    // árBOL: the same word
  const std::string longWord(60, 'p');
  AddPendingWord(1, longWord);
  AddPendingWord(1, longWord);      // still the same word once cut to 53

  EXPECT_EQ(GetPendingWordCount(), 4);
  EXPECT_EQ(GetPendingWords(1), (std::vector<std::string>{"House", std::string(53, 'p')}));
  EXPECT_EQ(GetPendingWords(0), (std::vector<std::string>{"house", "\xC1rbol"}));
  // This index counts within the language: in the file Árbol is record 2, but among the words of
  // language 0 it is number 1. DeletePendingWord, in contrast, takes an index over the whole file.
  EXPECT_EQ(IndexOfPendingWord(0, "\xE1rbol"), 1);
  EXPECT_TRUE(IsPendingWord(1, "HOUSE"));
  EXPECT_FALSE(IsPendingWord(1, "casa"));

  // The layout of one record: language, length, characters, zeros.
  const Bytes file = ReadBytes(PendingWordsFile());
  // A record is 1 byte of language, 1 of length and 53 of characters, 55 in all.
  ASSERT_EQ(file.size(), 4u * 55);
  Bytes house(55, 0);
  house[0] = 1;
  house[1] = 5;
  std::memcpy(&house[2], "House", 5);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 55), house);
}

TEST_F(UserLists, DeletingAPendingWordMovesTheLaterOnesDown) {
  DeletePendingWord(0);  // no file: nothing, and no file made
  EXPECT_FALSE(std::filesystem::exists(PendingWordsFile()));

  for (const char* word : {"uno", "dos", "tres", "cuatro"}) AddPendingWord(0, word);
  AddPendingWord(1, "five");
  // Indexes run over both languages and close up after a deletion. Once "dos" is gone, the records
  // are "uno", "tres", "cuatro" and "five", so index 3 is first "five" and, on the second call,
  // past the end. An index out of range changes nothing.
  DeletePendingWord(1);   // "dos"
  DeletePendingWord(3);   // the last record, "five", of the other language
  DeletePendingWord(3);   // no such record
  DeletePendingWord(-1);
  EXPECT_EQ(GetPendingWords(0), (std::vector<std::string>{"uno", "tres", "cuatro"}));
  EXPECT_TRUE(GetPendingWords(1).empty());
  EXPECT_EQ(std::filesystem::file_size(PendingWordsFile()), 3u * 55);
}

TEST_F(UserLists, ADamagedPendingFileIsReadUpToTheDamage) {
  Bytes bytes = {1, 90};  // a length byte far beyond its 53 characters
  // Fills the 53 characters with 'q', so the word that is read shows that the length byte 90 was
  // limited to the field.
  bytes.resize(55, 'q');
  bytes.insert(bytes.end(), {0, 4, 'c', 'a', 's', 'a'});
  // Pads the second record with zeros to its full size, so the torn third one starts at byte 110,
  // a record boundary.
  bytes.resize(110, 0);
  bytes.insert(bytes.end(), {1, 3, 'c', 'u'});  // a torn third record
  WriteBytes(PendingWordsFile(), bytes);

  EXPECT_EQ(GetPendingWordCount(), 2);
  EXPECT_EQ(GetPendingWords(1), std::vector<std::string>{std::string(53, 'q')});
  EXPECT_EQ(GetPendingWords(0), std::vector<std::string>{"casa"});

  AddPendingWord(1, "cup");  // written over the torn record
  EXPECT_EQ(std::filesystem::file_size(PendingWordsFile()), 3u * 55);
  EXPECT_EQ(GetPendingWords(1), (std::vector<std::string>{std::string(53, 'q'), "cup"}));

  // The vector still holds the torn bytes from above, so this file has two whole records and a
  // piece of 20 bytes, without "cup". After the deletion one record of 55 bytes is left.
  bytes.resize(110 + 20, 0);  // torn again; deleting cuts the piece off
  WriteBytes(PendingWordsFile(), bytes);
  DeletePendingWord(0);
  EXPECT_EQ(std::filesystem::file_size(PendingWordsFile()), 55u);
  EXPECT_EQ(GetPendingWords(0), std::vector<std::string>{"casa"});
}

// A pipe, a folder, /dev/zero or a sparse file in place of a user file: the
// operation fails at once with the file's name, and nothing is read.
TEST_F(UserLists, AFileOfTheWrongKindOrSizeIsRefusedAtOnceByName) {
  // True only if the operation throws a RecordFileError whose message contains the file's name. An
  // operation that succeeds gives false, and any other exception passes through and fails the
  // test.
  const auto refused = [](const std::filesystem::path& file, auto&& operation) {
    try {
      operation();
    } catch (const RecordFileError& e) {
      return std::string(e.what()).find(file.filename().string()) != std::string::npos;
    }
    return false;
  };
  // Peak memory can only grow, so the difference at the end covers the whole loop. Reading a
  // sparse file or /dev/zero into memory would go beyond the 64 MiB allowed there.
  const long memory = test::PeakMemoryKiB();
  for (const test::WrongFile kind : test::kWrongFiles) {
    for (const char* name : {kFavoritesFileName, kFavoriteCategoriesFileName}) {
      const auto file = folder_ / name;
      ASSERT_TRUE(test::PutWrongFile(file, kind));
      const auto took = test::TimeOf([&] {
        EXPECT_TRUE(refused(file, [&] { FavoritesFiles.OpenFiles(folder_.string() + "/"); }))
            << name << " as " << test::Name(kind);
      });
      // The time limit catches an operation that is slow to give up, for example by reading on
      // through an endless device.
      EXPECT_LT(took.count(), 1000);
      // remove_all is needed because the thing standing in for the file may be a folder with
      // content.
      std::filesystem::remove_all(file);
    }
    ASSERT_TRUE(test::PutWrongFile(PendingWordsFile(), kind));
    const auto took = test::TimeOf([&] {
      EXPECT_TRUE(refused(PendingWordsFile(), [] { GetPendingWordCount(); })) << test::Name(kind);
      EXPECT_TRUE(refused(PendingWordsFile(), [] { AddPendingWord(1, "cup"); }));
    });
    EXPECT_LT(took.count(), 1000);
    std::filesystem::remove_all(PendingWordsFile());

    ASSERT_TRUE(test::PutWrongFile(root_ / "fields.dic", kind));
    // Unlike favourites and pending words, subject fields report a bad file by returning false,
    // not by throwing. The list is freed after each kind, so the next one starts without a loaded
    // list.
    EXPECT_FALSE(LoadSubjectFields(root_.string())) << test::Name(kind);
    FreeSubjectFields();
  }
  EXPECT_LT(test::PeakMemoryKiB() - memory, 64 * 1024);
}

// --- Subject fields ------------------------------------------------------------

TEST_F(UserLists, SubjectFieldsLoadOnceFromAFolder) {
  const auto databases = root_ / "databases";
  std::filesystem::create_directories(databases);
  // Line numbers are the indexes, so the blank first line counts as field 0 and "Business" is 1.
  // The line break at the end adds no fifth field. English stands before the slashes and Spanish
  // after them.
  WriteFile(databases / "fields.dic", "\r\nBusiness//Negocios\r\nLaw//Leyes\r\nMedicine\r\n");

  EXPECT_EQ(GetSubjectFieldList(), nullptr);
  EXPECT_TRUE(LoadSubjectFields(databases.string() + "/"));
  ASSERT_NE(GetSubjectFieldList(), nullptr);
  EXPECT_EQ(GetSubjectFieldList()->size(), 4u);
  EXPECT_EQ(GetSubjectFieldName(0, true), "");
  EXPECT_EQ(GetSubjectFieldName(1, true), "Business");
  EXPECT_EQ(GetSubjectFieldName(2, false), "Leyes");
  EXPECT_EQ(GetSubjectFieldName(3, false), "Medicine");  // one language for both
  // An index past either end gives an empty name, the same result as the blank line at index 0.
  EXPECT_EQ(GetSubjectFieldName(4, true), "");
  EXPECT_EQ(GetSubjectFieldName(-1, true), "");

  // Loaded once: a later load keeps the list it has.
  std::filesystem::remove(databases / "fields.dic");
  // Succeeds although the file is gone, because the list in memory is kept and the folder is not
  // read again. FreeSubjectFields is what makes a new load possible.
  EXPECT_TRUE(LoadSubjectFields(databases.string()));
  EXPECT_EQ(GetSubjectFieldList()->size(), 4u);
  FreeSubjectFields();
  EXPECT_EQ(GetSubjectFieldList(), nullptr);
}

TEST_F(UserLists, AMissingFieldsFileLeavesAnEmptyListAndAnEmptyFileOneLine) {
  EXPECT_FALSE(LoadSubjectFields((root_ / "nowhere").string()));
  // After a failed load the list exists but is empty, while a null pointer means that nothing has
  // been loaded yet. An empty file counts as a success and gives one empty line.
  ASSERT_NE(GetSubjectFieldList(), nullptr);
  EXPECT_TRUE(GetSubjectFieldList()->empty());
  FreeSubjectFields();

  WriteFile(root_ / "fields.dic", "");
  EXPECT_TRUE(LoadSubjectFields(root_.string()));
  EXPECT_EQ(*GetSubjectFieldList(), std::vector<std::string>{""});
}

TEST_F(UserLists, WithoutAFolderTheFamilysDatabasesFoldersAreSearched) {
  const auto without = root_ / "standard";
  const auto with = root_ / "personal";
  std::filesystem::create_directories(without);
  WriteFile(with / "fields.dic", "Law//Leyes\n");
  // Products 1 and 2 name a folder without the file, product 9 one with it.
  WriteFile(CommonFile(), "[File Locations]\nProfessional Databases Path=" + without.string() +
                              "/\nPersonal Databases Path=" + with.string() + "/\n");
  // The first configured folder exists but has no fields.dic, so the search must look for the file
  // itself and go on to the next folder.
  EXPECT_EQ(FindSubjectFieldsFolder(), with.string() + "/");
  // An empty folder name makes the load use this search. The file ends its line with a bare \n,
  // which is read just like \r\n.
  EXPECT_TRUE(LoadSubjectFields(""));
  EXPECT_EQ(GetSubjectFieldName(0, false), "Leyes");
}

TEST_F(UserLists, TheBundledDictionaryServesWhenNoFolderIsConfigured) {
  const auto bundled = root_ / "bundled";
  WriteFile(bundled / "fields.dic", "Law//Leyes\n");
  setenv("PARLINO_DEFAULT_DATABASES", bundled.c_str(), 1);
  // The variable names the folder without a slash at the end, and the result has one added.
  EXPECT_EQ(FindSubjectFieldsFolder(), bundled.string() + "/");
  // The environment belongs to the whole process, so the variable is removed before a later test
  // can find this folder through it.
  unsetenv("PARLINO_DEFAULT_DATABASES");
}

}  // namespace
}  // namespace parlino
