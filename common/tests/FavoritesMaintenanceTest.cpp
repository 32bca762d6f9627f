/*
 * Checks the listing, export, comment change and deletion of favourites on real record files in a
 * temporary folder. Records are numbered from 0 in the order they were added, and the last index
 * is -1 when there are none. A call with an index outside the file changes nothing.
 */
#include "common/FavoritesMaintenance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/Textos.h"

namespace parlino {
namespace {

class FavoritesMaintenance : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of one run do not meet each other's records.
    folder_ = std::filesystem::temp_directory_path() /
              ("favourites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    files_.OpenFiles(folder_.string() + "/");
  }
  void TearDown() override {
    // Closed before the folder is removed, since some systems will not delete an open file. The
    // language is global, so it is set back for later tests.
    files_.CloseFiles();
    SetInterfaceEnglish(true);
    std::filesystem::remove_all(folder_);
  }
  std::string Exported() {
    const std::string name = (folder_ / "favourites.txt").string();
    ExportFavorites(files_, name);
    // Binary mode keeps the CRLF line ends as written on every platform.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  TFavoriteRecordFiles files_;
};

TEST_F(FavoritesMaintenance, ListAndExportShowEachWordWithItsComment) {
  EXPECT_TRUE(FavoriteListItems(files_).empty());
  EXPECT_EQ(Exported(), "");

  files_.AddFavorite("house", "my note", 0, 812, 1);
  files_.AddFavorite("casa", "", 0, 40, 0);
  // The last argument of AddFavorite decides the language shown: 1 for English, 0 for Spanish. The
  // export leaves a missing comment empty, while the list below puts a text in its place.
  EXPECT_EQ(Exported(),
            "Word: house\t\tComment: my note\t\tEnglish Word\r\n"
            "Word: casa\t\tComment: \t\tSpanish Word\r\n");
  EXPECT_EQ(FavoriteListItems(files_),
            (std::vector<TFavoriteListItem>{{"house", "my note", 0}, {"casa", "No Comment", 23}}));
  SetInterfaceEnglish(false);
  EXPECT_EQ(FavoriteListItems(files_)[1].Comment, "Sin Comentario");

  EXPECT_THROW(ExportFavorites(files_, (folder_ / "missing" / "x.txt").string()),
               std::runtime_error);
  // The failed export has left the records as they were.
  EXPECT_EQ(files_.LastFavoriteIndex(), 1);
}

TEST_F(FavoritesMaintenance, CommentsAreReplacedAndCut) {
  files_.AddFavorite("house", "old", 7, 812, 1);
  SetFavoriteComment(files_, std::string(300, 'c'), 0);
  // 300 characters are cut to 255, and the other fields of the record keep their values.
  EXPECT_EQ(files_.ReadFavorite(0), (TFavoriteRecord{"house", std::string(255, 'c'), 7, 812, 1}));
  SetFavoriteComment(files_, "x", 1);  // outside the file
  SetFavoriteComment(files_, "x", -1);
  EXPECT_EQ(files_.LastFavoriteIndex(), 0);
}

TEST_F(FavoritesMaintenance, DeletingMovesTheLaterRecordsUp) {
  for (const char* word : {"one", "two", "three"}) files_.AddFavorite(word, "", 0, 1, 1);
  DeleteFavorite(files_, 3);  // outside the file
  EXPECT_EQ(files_.LastFavoriteIndex(), 2);
  // "two" moves from index 1 to 0, so an index noted before a deletion may afterwards mean another
  // word.
  DeleteFavorite(files_, 0);
  EXPECT_EQ(files_.LastFavoriteIndex(), 1);
  EXPECT_EQ(files_.ReadFavorite(0).Word, "two");
  EXPECT_EQ(files_.ReadFavorite(1).Word, "three");
  DeleteFavorite(files_, 1);
  DeleteFavorite(files_, 0);
  EXPECT_EQ(files_.LastFavoriteIndex(), -1);
  // The file shrinks with each deletion and holds nothing but records, so none left means zero
  // bytes.
  EXPECT_EQ(std::filesystem::file_size(folder_ / kFavoritesFileName), 0u);
}

}  // namespace
}  // namespace parlino
