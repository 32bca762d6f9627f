// The generated lexicon: thousands of entries per language, for what needs a
// database of some size (many index keys, continuations beyond a sequential
// search's reach).
#include <gtest/gtest.h>

#include <cstring>

#include "common/CaracteresEspanoles.h"
#include "dictionary/DatabaseBuild.h"
#include "dictionary/tests/DatabaseFolder.h"
#include "testing/FixtureDatabases.h"

namespace parlino::builder {
namespace {

using test::DatabaseFolder;

TEST(GeneratedDatabaseTest, HoldsThousandsOfSortedEntriesWithTheirIndexKeys) {
  DatabaseFolder db(fixtures::GeneratedDatabase());
  for (const bool english : {true, false}) {
    const int32_t n = db.Count(english);
    EXPECT_GE(n, 2000);
    const std::vector<TRegistroPalabra> entries = db.Entries(english);
    size_t continued = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) {
        // Only neighbours are compared, which is enough to prove the whole order. A result of 0
        // passes, so entries with the same text may follow one another.
        EXPECT_LE(CompareDictionaryText(entries[i - 1].Palabra, entries[i].Palabra, false), 0);
      }
      // The comparison adds 1 for an entry with a nonzero Extension and 0 otherwise.
      continued += entries[i].Extension != 0;
    }
    EXPECT_GT(continued, 20u);
    // The index holds 8 bytes for each block of 50 entries, and the division rounds up so that a
    // last, partly filled block still has its key: 2000 entries give 40 keys and 320 bytes, 2001
    // give 41 and 328.
    EXPECT_EQ(db.File(english ? "indexes.dic" : "indices.dic").size(),
              static_cast<size_t>((n + 49) / 50) * 8);
  }
}

TEST(GeneratedDatabaseTest, ExpressionStartsFarFromTheirContinuationsNeedABinarySearch) {
  DatabaseFolder db(fixtures::GeneratedDatabase());
  struct Case {
    bool english;
    const char* head;
    uint8_t rasgo6;
  };
  for (const Case& c : {Case{true, "zap", 2}, Case{true, "mop", 1}, Case{false, "tras", 2},
                        Case{false, "sol", 1}}) {
    SCOPED_TRACE(c.head);
    EXPECT_EQ(db.Entry(c.english, db.FindOne(c.english, c.head)).Rasgo6, c.rasgo6);
  }
}

TEST(GeneratedDatabaseTest, RebuildingGivesTheSameBytes) {
  test::TempFolder folder;
  Diagnostics diagnostics;
  // A failed build stops the test here, since the comparisons below need its files.
  ASSERT_TRUE(BuildDatabase(fixtures::GeneratedSources(), folder / "db", test::BuildTreeOptions(),
                            diagnostics))
      << diagnostics.Report();
  // The comparison is byte for byte, so anything in the output that varied from one build to the
  // next, such as a time or the target folder's path, would fail here.
  for (const std::string_view name : kDatabaseFiles) {
    SCOPED_TRACE(name);
    EXPECT_EQ(test::ReadBytes(folder / "db" / std::string(name)),
              test::ReadBytes(fixtures::GeneratedDatabase() / name));
  }
}

}  // namespace
}  // namespace parlino::builder
