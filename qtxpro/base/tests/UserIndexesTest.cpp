// The user-word indexes over the small fixture dictionary: where each added
// word lands in the merged alphabetical order, the index files on disk, and
// what damaged index files leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/base/tests/UserWordsFixture.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// Opens the file afresh and decodes it record by record, so a test compares what is on disk and
// not the indexes held in memory. One buffer serves for all reads, since each record is decoded
// before the next read overwrites it.
std::vector<TUserIndexRecord> ReadIndexFile(const fs::path& path) {
  const RecordFile file(path, RecordFile::Mode::ReadOnly, kUserIndexRecordSize, kMaxRegistrosDeUsuario);
  std::vector<TUserIndexRecord> records;
  std::array<uint8_t, kUserIndexRecordSize> bytes{};
  for (int32_t i = 0; i < file.RecordCount(); ++i) {
    file.Read(i, bytes);
    records.push_back(DecodeUserIndexRecord(bytes));
  }
  return records;
}

// Binary mode keeps the bytes as they are, so two results can be compared byte for byte. A file
// that can't be opened gives an empty string, so callers check the size before they compare.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UserIndexes : public UserWordsTest {
 protected:
  // The English entries from main position 1 on in merged order: a main
  // entry is followed by the user word stored under it, else by the next
  // main entry; a user word by its Next.
  std::vector<int32_t> WalkForward() {
    // The name needs its namespace here: inside this class, plain UserIndexes means the fixture
    // itself and hides the function.
    const TUserIndexes& indexes = parlino::UserIndexes(true);
    const int32_t mainCount = context_.EnglishRecordCount;
    std::vector<int32_t> walk;
    int32_t p = 1;
    int32_t lastKey = 0;
    // The cap ends a walk whose links run in a circle, so wrong links show up as a failed check
    // and not as a test that hangs.
    while (walk.size() < 400) {
      walk.push_back(p);
      // Positions above mainCount belong to user words and are looked up in the map, where 1 asks
      // for Next and 0 for Previous. A main entry is looked up in PreviousTree, which is keyed by
      // Previous and gives the user word that follows that entry.
      int32_t next = p > mainCount ? FindUserIndexMapValue(indexes.PositionMap, p, 1)
                                   : FindUserIndexNode(indexes.PreviousTree, p, lastKey);
      // A -1 at a main entry means that no user word follows it, so the next main position comes
      // next. At the last main entry the -1 stays and ends the walk below, as does a user word
      // that names itself as Next.
      if (next == -1 && p < mainCount) next = p + 1;
      if (next == -1 || next == p) break;
      p = next;
    }
    return walk;
  }
  // The same walk backwards from `from`, with NextTree and Previous.
  std::vector<int32_t> WalkBackward(int32_t from) {
    const TUserIndexes& indexes = parlino::UserIndexes(true);
    const int32_t mainCount = context_.EnglishRecordCount;
    std::vector<int32_t> walk;
    int32_t p = from;
    int32_t lastKey = 0;
    while (walk.size() < 400) {
      walk.push_back(p);
      // Checked before the lookup: a user word that sorts before the first main entry has 1 as its
      // Next, and NextTree would lead on to it. The forward walk starts at 1 and misses that word,
      // so this walk must stop there too.
      if (p == 1) break;
      // NextTree is keyed by Next, so looking up a main entry finds the user word just before it.
      // From the main entry after "house" that is "household", and the map then leads back through
      // "housefly" and the user's "house" to the main "house".
      int32_t before = p > mainCount ? FindUserIndexMapValue(indexes.PositionMap, p, 0)
                                     : FindUserIndexNode(indexes.NextTree, p, lastKey);
      // No user word comes before this main entry, so its predecessor is the main entry one
      // position lower. Position 1 has already left the loop, so the result is at least 1.
      if (before == -1) before = p - 1;
      if (before == p) break;
      p = before;
    }
    return walk;
  }
};

TEST_F(UserIndexes, UserWordsTakeTheirPlaceInAlphabeticalOrderAmongMainEntries) {
  const int32_t dog = MainPosition(true, "dog");
  const int32_t mainHouse = MainPosition(true, "house");
  const int32_t last = context_.EnglishRecordCount;  // "you"
  // User words are numbered on from the last main entry in the order they are added, not
  // alphabetically: "household" gets last + 1, "doggy" last + 2, and so on to "house" at last + 6.
  // The words are added out of order on purpose, so position and alphabetical place differ.
  const int32_t household = AddUserWord(true, "household");
  const int32_t doggy = AddUserWord(true, "doggy");
  const int32_t housefly = AddUserWord(true, "housefly");
  const int32_t zebra = AddUserWord(true, "zebra");
  const int32_t em = AddUserWord(true, "'em");
  const int32_t house = AddUserWord(true, "house");
  ASSERT_EQ(household, last + 1);
  ASSERT_EQ(house, last + 6);
  BuildUserIndexes(context_);

  // Each record is Position, Previous, Next, and the records stand in the order of adding. A link
  // may name a word added later: "housefly", the third word, has the sixth, "house", as its
  // Previous, so the links can be set only once all the words are known.
  const std::vector<TUserIndexRecord> expected = {
      {household, housefly, mainHouse + 1},  // two user words between house and human
      {doggy, dog, dog + 1},
      {housefly, house, household},
      {zebra, last, zebra},          // nothing after it: itself as Next
      {em, em, 1},                   // nothing before it: itself as Previous, and still its Next
      {house, mainHouse, housefly},  // after the main entry of the same headword
  };
  EXPECT_EQ(ReadIndexFile(IndexFile(true)), expected);
  EXPECT_FALSE(fs::exists(IndexFile(false)));  // no Spanish user word

  const std::vector<int32_t> forward = WalkForward();
  std::vector<std::string> headwords;
  for (int32_t p : forward) headwords.push_back(Headword(true, p));
  ASSERT_EQ(forward.size(), static_cast<size_t>(last) + 5)
      << "every entry but 'em, which sorts before the first";
  for (size_t i = 1; i < headwords.size(); ++i) {
    // Equal neighbours are allowed, because the user's "house" stands directly after the main
    // entry with the same headword.
    EXPECT_LE(CompareDictionaryText(headwords[i - 1], headwords[i], false), 0)
        << headwords[i - 1] << " before " << headwords[i];
  }
  // Gives the index of a position within the walk, so that "directly after" can be checked as a
  // difference of 1. A position that the walk missed gives forward.size().
  const auto at = [&](int32_t position) {
    return std::find(forward.begin(), forward.end(), position) - forward.begin();
  };
  EXPECT_EQ(at(doggy), at(dog) + 1);
  EXPECT_EQ(at(house), at(mainHouse) + 1);
  EXPECT_EQ(at(housefly), at(house) + 1);
  EXPECT_EQ(at(household), at(housefly) + 1);
  EXPECT_EQ(at(mainHouse + 1), at(household) + 1);
  EXPECT_EQ(forward.back(), zebra);

  // "zebra" ends the forward walk, so the backward walk from it has to pass the same entries in
  // reverse. This checks NextTree and the Previous links against PreviousTree and the Next links.
  std::vector<int32_t> backward = WalkBackward(zebra);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, forward);
}

TEST_F(UserIndexes, ALanguageWithoutUserWordsHasNoFileAndFindsNothing) {
  BuildUserIndexes(context_);
  EXPECT_FALSE(fs::exists(IndexFile(true)));
  EXPECT_FALSE(fs::exists(IndexFile(false)));
  for (const bool english : {false, true}) {
    const TUserIndexes& indexes = parlino::UserIndexes(english);
    // Starts at a value other than 0, so the check below shows that a search in an empty tree sets
    // lastKey itself.
    int32_t lastKey = 99;
    EXPECT_EQ(FindUserIndexNode(indexes.PreviousTree, 32, lastKey), -1);
    EXPECT_EQ(lastKey, 0);
    EXPECT_EQ(FindUserIndexNode(indexes.NextTree, 33, lastKey), -1);
    EXPECT_EQ(FindUserIndexMapValue(indexes.PositionMap, 156, 1), -1);
  }
}

TEST_F(UserIndexes, ADeletedIndexFileIsRebuiltTheSame) {
  AddUserWord(true, "doggy");
  AddUserWord(true, "housefly");
  const int32_t perrito = AddUserWord(false, "perrito");
  BuildUserIndexes(context_);
  const std::string english = FileBytes(IndexFile(true));
  const std::string spanish = FileBytes(IndexFile(false));
  // A record takes 12 bytes, so two English words make 24 and one Spanish word 12. Without these
  // checks, two missing files would later compare as equal.
  ASSERT_EQ(english.size(), 24u);
  ASSERT_EQ(spanish.size(), 12u);
  // "perrito" is the one Spanish user word, so its neighbours are consecutive main entries. The
  // check also fails if the word is missing from the map, since both lookups then give -1 and -1
  // is not -1 + 1.
  EXPECT_EQ(FindUserIndexMapValue(parlino::UserIndexes(false).PositionMap, perrito, 1),
            FindUserIndexMapValue(parlino::UserIndexes(false).PositionMap, perrito, 0) + 1)
      << "perrito lies between two neighbouring main entries";

  // As after adding a word: both files go, the indexes are freed and built.
  fs::remove(IndexFile(true));
  fs::remove(IndexFile(false));
  FreeUserIndexes();
  // Shows that the indexes are really empty after freeing, so the two entries counted at the end
  // come from the new build.
  EXPECT_EQ(parlino::UserIndexes(true).PositionMap.Count(), 0);
  BuildUserIndexes(context_);
  EXPECT_EQ(FileBytes(IndexFile(true)), english);
  EXPECT_EQ(FileBytes(IndexFile(false)), spanish);
  EXPECT_EQ(parlino::UserIndexes(true).PositionMap.Count(), 2);
}

TEST_F(UserIndexes, ADamagedIndexFileIsUsedUpToTheDamage) {
  const int32_t doggy = AddUserWord(true, "doggy");
  const int32_t housefly = AddUserWord(true, "housefly");
  BuildUserIndexes(context_);
  // A piece of a third record after the two whole ones.
  std::ofstream(IndexFile(true), std::ios::binary | std::ios::app) << std::string(5, '\x7f');
  // Drops the indexes in memory, so that the next build has to take them from the damaged file.
  FreeUserIndexes();
  // Capturing covers just this build, and GetCapturedStderr both ends it and returns the text. The
  // file is now 29 bytes long: two records of 12 and 5 bytes left over.
  testing::internal::CaptureStderr();
  BuildUserIndexes(context_);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("5 bytes after record 2 are not a whole record; 2 records kept"),
            std::string::npos)
      << report;
  const TUserIndexes& indexes = parlino::UserIndexes(true);
  int32_t lastKey = 0;
  EXPECT_EQ(FindUserIndexNode(indexes.PreviousTree, MainPosition(true, "dog"), lastKey), doggy);
  EXPECT_EQ(FindUserIndexNode(indexes.PreviousTree, MainPosition(true, "house"), lastKey),
            housefly);
}

// Index files written by hand: a language of 10 main and 3 user entries.
class UserIndexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "parlino-uindex-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and afterwards
    // the pattern holds the name of the new folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes the records and then the tail as raw bytes, and loads the file as a language with 10
  // main and 3 user entries, which makes 11 to 13 the user positions. The caller passes fresh
  // indexes for each case.
  TUserIndexLoad Load(const std::vector<TUserIndexRecord>& records, const std::string& tail,
                      TUserIndexes& indexes) {
    const fs::path path = folder_ / kEnglishUserIndexFile;
    std::string bytes;
    for (const TUserIndexRecord& record : records) {
      std::array<uint8_t, kUserIndexRecordSize> one{};
      EncodeUserIndexRecord(record, one);
      bytes.append(reinterpret_cast<const char*>(one.data()), one.size());
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened for reading.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes + tail;
    const RecordFile file(path, RecordFile::Mode::ReadOnly, kUserIndexRecordSize, kMaxRegistrosDeUsuario);
    return LoadUserIndexFile(file, 10, 3, indexes);
  }

  fs::path folder_;
};

TEST_F(UserIndexFile, ReadsUpToTheFirstDamage) {
  // `kept` counts the records before the first damaged one. Sound records after the damage are not
  // loaded either.
  struct Case {
    std::vector<TUserIndexRecord> records;
    std::string tail;
    int32_t kept;
    std::string damage;  // the end of the report; "" for a sound file
  };
  // In the third case record 13 is sound but follows a bad record, so 1 is kept and not 2. In the
  // last case a Previous of -1 and a Next equal to the word's own position are accepted, and the
  // bad second record is reported rather than the 2 stray bytes after it.
  const std::vector<Case> cases = {
      {{{11, 4, 5}, {12, 11, 13}, {13, 12, 6}}, "", 3, ""},
      {{{11, 4, 5}, {12, 11, 13}, {13, 12, 6}},
       "abcde",
       3,
       "5 bytes after record 3 are not a whole record; 3 records kept"},
      {{{11, 4, 5}, {99, 11, 13}, {13, 12, 6}},
       "",
       1,
       "record 2 of 3: Position 99 is not a user position (user positions are 11 to 13); "
       "1 record kept"},
      {{{11, 4, 5}, {12, 11, 13}, {13, 12, 0}},
       "",
       2,
       "record 3 of 3: Next 0 is not a position (user positions are 11 to 13); 2 records kept"},
      {{{11, -7, 5}, {12, 11, 13}},
       "",
       0,
       "record 1 of 2: Previous -7 is not a position (user positions are 11 to 13); "
       "0 records kept"},
      {{{11, -1, 11}, {12, 11, 14}},
       "xy",
       1,
       "record 2 of 2: Next 14 is not a position (user positions are 11 to 13); 1 record kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    TUserIndexes indexes;
    const TUserIndexLoad load = Load(c.records, c.tail, indexes);
    EXPECT_EQ(load.Kept, c.kept);
    if (c.damage.empty()) {
      EXPECT_EQ(load.Damage, "");
    } else {
      // Guards the subtraction below: the sizes are unsigned, so a report shorter than the
      // expected text would wrap to a huge offset and make substr throw.
      ASSERT_GE(load.Damage.size(), c.damage.size());
      EXPECT_EQ(load.Damage.substr(load.Damage.size() - c.damage.size()), c.damage);
    }
    EXPECT_EQ(indexes.PositionMap.Count(), c.kept);
    // Within a case the kept records have different Previous values, so each can be found through
    // PreviousTree, which keeps one value per key.
    for (int32_t i = 0; i < c.kept; ++i) {
      const TUserIndexRecord& record = c.records[static_cast<size_t>(i)];
      int32_t lastKey = 0;
      EXPECT_EQ(FindUserIndexNode(indexes.PreviousTree, record.Previous, lastKey), record.Position);
      EXPECT_EQ(FindUserIndexMapValue(indexes.PositionMap, record.Position, 1), record.Next);
    }
  }
}

// On a miss Find returns -1 and sets lastKey to the nearest key above or, if there is none, to the
// largest key below. The keys are inserted out of order, so the result can't depend on the order
// of insertion.
TEST(UserIndexTree, KeepsTheFirstValueOfAKeyAndNamesANeighbourOnAMiss) {
  TUserIndexTree tree;
  tree.Insert(40, 156);
  tree.Insert(10, 157);
  tree.Insert(40, 158);  // a repeat: discarded
  int32_t lastKey = 0;
  EXPECT_EQ(tree.Find(40, lastKey), 156);
  EXPECT_EQ(tree.Find(20, lastKey), -1);
  EXPECT_EQ(lastKey, 40);  // nothing between 20 and 40: a walk can skip to 40
  EXPECT_EQ(tree.Find(50, lastKey), -1);
  EXPECT_EQ(lastKey, 40);  // nothing above: the largest key below
}

}  // namespace
}  // namespace parlino
