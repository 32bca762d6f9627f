// The hand-made fixture lexicon built and read back through the library's
// codec: every entry, link, chain, continuation, index key, auxiliary record,
// checksum and count must say what the sources say.
#include <gtest/gtest.h>
#include <sys/stat.h>


#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "common/FlujoDeDatos.h"
#include "common/ImageChecksum.h"
#include "dictionary/DatabaseBuild.h"
#include "dictionary/DatabaseCompiler.h"
#include "dictionary/DatabaseDump.h"
#include "dictionary/LexiconSources.h"
#include "dictionary/tests/DatabaseFolder.h"
#include "formbank32/TablasDeConjugacion.h"
#include "testing/FixtureDatabases.h"

namespace parlino::builder {
namespace {

using test::Bytes;
using test::DatabaseFolder;
using test::TempFolder;
using test::U32At;

// Headwords in the database are CP1252 and are compared byte for byte, so an accented literal from
// this UTF-8 source must be converted before it is looked up.
std::string Cp(std::string_view utf8) { return Utf8ToCp1252(utf8); }

// Builds the small fixture once for the whole suite. The folder holds the files under test, while
// the sources and the compiled image are made separately in memory: the sources say what to
// expect, and the image tells at which position each source id ended up.
class FixtureDatabaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    Diagnostics diagnostics;
    ASSERT_TRUE(BuildDatabase(fixtures::SmallSources(), folder_->Path() / "db",
                              test::BuildTreeOptions(), diagnostics))
        << diagnostics.Report();
    Diagnostics again;
    sources_ = new LexiconSources(ReadLexiconSources(fixtures::SmallSources(), again));
    // The compile options must be those of the build above. Otherwise the image's positions might
    // not be those in the files.
    image_ = new DatabaseImage(CompileDatabase(*sources_, test::BuildTreeOptions().compile, again));
    // Reading and compiling share one Diagnostics, so this single check covers both steps.
    ASSERT_FALSE(again.HasErrors()) << again.Report();
  }
  static void TearDownTestSuite() {
    // Deleting a null pointer does nothing, so this also works when the setup stopped halfway.
    delete image_;
    delete sources_;
    delete folder_;
  }

  // Each call gives a new reader with its own cache of files.
  DatabaseFolder Db() { return DatabaseFolder(folder_->Path() / "db"); }

  // Looks an entry up by source id, which stays unambiguous where a headword has several entries,
  // as with "casa.house". An unknown id fails the test and gives 0, which is no valid position.
  static int32_t PositionOf(bool english, const std::string& id) {
    for (const ImageEntry& e : english ? image_->english : image_->spanish)
      if (e.id == id) return e.record.Posicion;
    ADD_FAILURE() << "no id " << id;
    return 0;
  }

  static TempFolder* folder_;
  static LexiconSources* sources_;
  static DatabaseImage* image_;
};

TempFolder* FixtureDatabaseTest::folder_ = nullptr;
LexiconSources* FixtureDatabaseTest::sources_ = nullptr;
DatabaseImage* FixtureDatabaseTest::image_ = nullptr;

TEST_F(FixtureDatabaseTest, EntriesAreSortedAndCarryTheirSourceFields) {
  DatabaseFolder db = Db();
  for (const bool english : {true, false}) {
    const std::vector<SourceEntry>& rows = english ? sources_->english : sources_->spanish;
    ASSERT_EQ(db.Count(english), static_cast<int32_t>(rows.size()));
    const std::vector<TRegistroPalabra> records = db.Entries(english);
    // Neighbours may compare as equal, since one headword can have several entries. Only a
    // descending pair is an error.
    for (size_t i = 1; i < records.size(); ++i)
      EXPECT_LE(CompareDictionaryText(records[i - 1].Palabra, records[i].Palabra, false), 0)
          << records[i - 1].Palabra << " / " << records[i].Palabra;
    for (const SourceEntry& s : rows) {
      SCOPED_TRACE(s.id);
      // Positions count from 1 and the vector from 0, hence the subtraction.
      const TRegistroPalabra& r = records[static_cast<size_t>(PositionOf(english, s.id) - 1)];
      EXPECT_EQ(std::string(r.Palabra), s.headword);
      EXPECT_EQ(r.ParteDeLaOracion, s.parteDeLaOracion);
      EXPECT_EQ(r.Nivel, s.nivel);
      EXPECT_EQ(r.CampoTematico, s.campoTematico);
      EXPECT_EQ(r.Rasgo1, s.rasgo[0]);
      EXPECT_EQ(r.Rasgo2, s.rasgo[1]);
      // The array counts from 0, so Rasgo5 is element 4.
      EXPECT_EQ(r.Rasgo5, s.rasgo[4]);
      EXPECT_EQ(r.Indicadores, s.indicadores);
      EXPECT_EQ(r.ConAgregadas, 0);
      EXPECT_EQ(r.TraduccionesDeUsuario, 0);
      // A negative rasgo6 marks a value the source does not give. The builder then computes it,
      // and the test of expression starts checks such values.
      if (s.rasgo6 >= 0) {
        EXPECT_EQ(r.Rasgo6, s.rasgo6);
      }
      if (english) {
        EXPECT_EQ(r.RasgoIngles1, s.rasgoIngles1);
        EXPECT_EQ(r.RasgoIngles2, s.rasgoIngles2);
        EXPECT_EQ(r.NumeroIngles, s.numeroIngles);
        EXPECT_EQ(r.RasgoIngles3, s.rasgoIngles3);
      } else {
        EXPECT_EQ(r.Subcategoria, s.subcategoria);
        EXPECT_EQ(r.RasgoDeSubcategoria, s.rasgoDeSubcategoria);
        EXPECT_EQ(r.Genero, s.genero);
        EXPECT_EQ(r.Numero, s.numero);
      }
    }
  }
}

TEST_F(FixtureDatabaseTest, HeadwordsPastFifteenCharactersLiveInContinuationRecords) {
  DatabaseFolder db = Db();
  struct Case {
    bool english;
    std::string headword;
    bool continued;
  };
  // The pairs sit on either side of the limit: "electromagnetic" and "responsabilidad" have
  // exactly 15 characters, "electromagnetism" has 16. The accented case also has 16, because its é
  // is a single byte once converted.
  const Case cases[] = {
      {true, "electromagnetic", false},
      {true, "electromagnetism", true},
      {true, "the longest headword that this dictionary can hold", true},
      {false, "responsabilidad", false},
      {false, Cp("electromagnético"), true},
      {false, Cp("la expresión más larga que este diccionario admite"), true},
  };
  std::set<int32_t> used;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    const TRegistroPalabra r = db.Entry(c.english, db.FindOne(c.english, c.headword));
    EXPECT_EQ(std::string(r.Palabra), c.headword);
    EXPECT_EQ(r.Extension != 0, c.continued);
    if (r.Extension != 0) {
      // The insertion fails if two of these headwords point at the same continuation record.
      EXPECT_TRUE(used.insert(r.Extension).second);
    }
  }
  // Exactly the long headwords have continuation records.
  size_t longOnes = 0;
  // The comparison yields 0 or 1, so the sum counts the headwords longer than 15 bytes in both
  // languages.
  for (const bool english : {true, false})
    for (const TRegistroPalabra& r : db.Entries(english)) longOnes += std::strlen(r.Palabra) > 15;
  // Continuation records are 35 bytes long. An exact size shows that there is neither a missing
  // record nor a surplus one.
  EXPECT_EQ(db.File("extend.dic").size(), longOnes * 35);
}

TEST_F(FixtureDatabaseTest, LinkGroupsListTheTranslationsInSourceOrder) {
  std::map<std::string, std::vector<std::string>> english;  // en id -> es ids
  std::map<std::string, std::vector<std::string>> spanish;
  for (const SourceLink& l : sources_->links) {
    // A source link can count in one direction only, so the expected lists of the two languages
    // are built separately and need not mirror each other.
    if (l.englishToSpanish) english[l.english].push_back(l.spanish);
    if (l.spanishToEnglish) spanish[l.spanish].push_back(l.english);
  }
  DatabaseFolder db = Db();
  size_t links = 0;
  for (const bool isEnglish : {true, false}) {
    for (const SourceEntry& s : isEnglish ? sources_->english : sources_->spanish) {
      SCOPED_TRACE(s.id);
      std::vector<int32_t> expected;
      // Indexing the map with an id that has no links creates an empty list, so such entries are
      // checked too and must have no translations.
      for (const std::string& id : (isEnglish ? english : spanish)[s.id])
        expected.push_back(PositionOf(!isEnglish, id));
      const int32_t position = PositionOf(isEnglish, s.id);
      EXPECT_EQ(db.Translations(isEnglish, position), expected);
      EXPECT_EQ(db.Entry(isEnglish, position).Traduccion == 0, expected.empty());
      links += expected.size();
    }
  }
  // A link takes five bytes, and the two files together must hold just the links counted above,
  // with none left over that no entry reaches.
  EXPECT_EQ(db.File("refeng.dic").size() + db.File("refspa.dic").size(), links * 5);
}

TEST_F(FixtureDatabaseTest, IdiomChainsRunThroughTheExpressionsOfTheirHeadWord) {
  DatabaseFolder db = Db();
  struct Case {
    bool english;
    std::string head;  // every entry of it starts the chain
    int chain;
    std::vector<std::string> phrases;
  };
  // The phrases must come in this order. A phrase can sit on two chains at once: "kick the bucket"
  // is on chain 1 of bucket and on chain 2 of kick, its first word.
  const Case cases[] = {
      {true, "care", 1, {"take care", "take care of"}},
      {true, "bucket", 1, {"kick the bucket"}},
      {true, "kick", 2, {"kick the bucket"}},
      {true, "kick", 1, {}},
      {true, "make", 2, {"make up", "make up one's mind"}},
      {true, "mind", 1, {"make up one's mind"}},
      {true, "up", 1, {"make up"}},
      {true, "go", 1, {"go on", "go out"}},
      {true, "cream", 1, {"ice cream", "ice-cream"}},
      {true, "fact", 1, {"well-known fact"}},
      {true, "known", 1, {}},  // not an entry: "well-known" is filed nowhere
      {false, "pata", 1, {"estirar la pata"}},
      {false, "estirar", 2, {"estirar la pata"}},
      {false, "pelo", 1, {}},  // "tomar el pelo" taken off its chain
      {false, "menudo", 1, {"a menudo"}},
      {false, "cuidado", 1, {"tener cuidado"}},
      {false, "de", 1, {}},  // a preposition heads nothing: "cuidar de" is filed nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head + " chain " + std::to_string(c.chain));
    const std::vector<int32_t> heads = db.Find(c.english, c.head);
    // With no entry for this word there is no position to start from, so the test checks its
    // absence and skips the chain.
    if (c.head == "known") {
      EXPECT_TRUE(heads.empty());
      continue;
    }
    ASSERT_FALSE(heads.empty());
    for (int32_t p : heads) EXPECT_EQ(db.Chain(c.english, p, c.chain), c.phrases);
  }
}

TEST_F(FixtureDatabaseTest, ExpressionStartsAndBestSynonymsAreComputedUnlessGiven) {
  DatabaseFolder db = Db();
  struct Case {
    bool english;
    std::string headword;
    uint8_t rasgo6;
  };
  // Value 1 marks a headword that begins a longer expression: "make up" has it because of "make up
  // one's mind", and "take care" because of "take care of". "kick the bucket" begins nothing
  // longer and has 0. For "take" the source gives 3, which must win over the computed value.
  const Case classes[] = {
      {true, "go", 1},   {true, "ice", 1},    {true, "make", 1}, {true, "make up", 1},
      {true, "well", 1}, {true, "take", 3},  // given
      {true, "take care", 1}, {true, "house", 0}, {true, "kick the bucket", 0},
      {false, "tener", 1},    {false, "estirar", 1}, {false, "casa", 0},
  };
  for (const Case& c : classes) {
    SCOPED_TRACE(c.headword);
    for (int32_t p : db.Find(c.english, c.headword)) EXPECT_EQ(db.Entry(c.english, p).Rasgo6, c.rasgo6);
  }

  // bank (river) -> orilla -> {bank, shore}: the first is the entry's own
  // headword, so the best synonym is the second.
  const std::vector<int32_t> banks = db.Find(true, "bank");
  // The second of the two entries is the one used below, so the count has to be certain before
  // indexing.
  ASSERT_EQ(banks.size(), 2u);
  EXPECT_EQ(db.Entry(true, banks[1]).MejorSinonimo, db.FindOne(true, "shore"));
  EXPECT_EQ(db.Entry(true, db.FindOne(true, "car")).MejorSinonimo, db.FindOne(true, "automobile"));
  EXPECT_EQ(db.Entry(true, db.FindOne(true, "dog")).MejorSinonimo, 0);           // given: none
  EXPECT_EQ(db.Entry(true, db.FindOne(true, "electromagnetic")).MejorSinonimo, 0);  // one way back
  // casa (house) -> house -> {casa, vivienda}: vivienda, a noun like casa.
  EXPECT_EQ(db.Entry(false, PositionOf(false, "casa.house")).MejorSinonimo,
            db.FindOne(false, "vivienda"));
}

TEST_F(FixtureDatabaseTest, SparseIndexKeysOpenEachBlockOfFiftyRecords) {
  DatabaseFolder db = Db();
  for (const bool english : {true, false}) {
    const Bytes& keys = db.File(english ? "indexes.dic" : "indices.dic");
    const int32_t n = db.Count(english);
    // There is one 8-byte key for each started block of 50 records. Rounding up gives one key for
    // 50 records, (50 + 49) / 50 = 1, and two for 51.
    ASSERT_EQ(keys.size(), static_cast<size_t>((n + 49) / 50) * 8);
    for (size_t k = 0; k * 8 < keys.size(); ++k) {
      // Block k opens at record k * 50 + 1, so the first keys belong to records 1 and 51.
      const std::string headword = db.Entry(english, static_cast<int32_t>(k * 50 + 1)).Palabra;
      // strnlen keeps the read within the eight bytes even if the closing zero were missing. That
      // zero is checked on its own below, which leaves seven characters for the headword's start.
      const std::string key(reinterpret_cast<const char*>(&keys[k * 8]),
                            strnlen(reinterpret_cast<const char*>(&keys[k * 8]), 8));
      EXPECT_EQ(key, headword.substr(0, 7));
      EXPECT_EQ(keys[k * 8 + 7], 0);
    }
  }
}

TEST_F(FixtureDatabaseTest, SummaryHoldsChecksumsVersionAndCountsPerField) {
  DatabaseFolder db = Db();
  const Bytes& summary = db.File("summary.dic");
  ASSERT_EQ(summary.size(), 4234u);
  EXPECT_EQ(summary[0], 1);
  EXPECT_EQ(summary[1], 0);
  double date;
  // The date is a double at offset 2, which is not aligned for one, so its bytes are copied out
  // rather than read through a cast pointer.
  std::memcpy(&date, &summary[2], 8);
  EXPECT_EQ(date, 45429.0);  // 2024-05-17
  // The order of the names is the order of the checksums, four bytes each from offset 10.
  // verbos.dic is third, so its checksum is at 10 + 4 * 2 = 18.
  const char* files[] = {"english.dic", "spanish.dic", "verbos.dic", "refeng.dic", "refspa.dic", "extra.dic"};
  for (size_t k = 0; k < 6; ++k)
    EXPECT_EQ(U32At(summary, 10 + 4 * k), MapFileAndCheckSum(db.Path() / files[k]).value()) << files[k];

  // Counts the entries per subject field straight from the sources, with the English number first
  // and the Spanish one second.
  std::map<int, std::pair<uint32_t, uint32_t>> counts;
  for (const SourceEntry& s : sources_->english) ++counts[s.campoTematico].first;
  for (const SourceEntry& s : sources_->spanish) ++counts[s.campoTematico].second;
  EXPECT_EQ(counts[24].first, 2u);  // a known figure, so the tally itself is checked
  // Field 1 is at 146 in the English table and field 255 at 1162. The Spanish table follows
  // directly, from 1166 to the four bytes at 2182.
  for (size_t j = 1; j <= 255; ++j) {
    EXPECT_EQ(U32At(summary, 142 + 4 * j), counts[static_cast<int>(j)].first) << j;
    EXPECT_EQ(U32At(summary, 1162 + 4 * j), counts[static_cast<int>(j)].second) << j;
  }
  // These offsets lie at the edges of the unused space: right after the six checksums, right
  // before the English counts, right after the Spanish counts, and the last byte of the file.
  for (size_t at : {size_t{34}, size_t{145}, size_t{2186}, size_t{4233}}) EXPECT_EQ(summary[at], 0) << at;
}

TEST_F(FixtureDatabaseTest, AuxiliaryFilesHoldTheirSourceRows) {
  DatabaseFolder db = Db();
  // extra.dic: record n = combination n; comer names c1, mesa c2, hablar c3.
  const Bytes& extra = db.File("extra.dic");
  ASSERT_EQ(extra.size(), 3u * 41);
  EXPECT_EQ(db.Entry(false, db.FindOne(false, "comer")).Combinaciones, 1);
  EXPECT_EQ(db.Entry(false, db.FindOne(false, "mesa")).Combinaciones, 2);
  EXPECT_EQ(db.Entry(false, db.FindOne(false, "hablar")).Combinaciones, 3);
  // Bytes 22 to 40 of the first record: two bytes that hold the flags, then the 17 bytes of the
  // lists.
  const Bytes c1(extra.begin() + 22, extra.begin() + 41);
  EXPECT_EQ(c1, (Bytes{0, 0, 32, 69, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(extra[41 + 22], 0);                        // FlagA, not FlagB
  EXPECT_EQ(extra[41 + 24], 0);                        // an empty first list
  EXPECT_EQ(extra[41 + 25], 10);
  EXPECT_EQ(extra[82 + 22], 0xC0);                     // not FlagA, FlagB
  EXPECT_EQ(extra[82 + 24 + 8], 0);                    // the full 17 bytes
  EXPECT_EQ(extra[82 + 40], 16);

  // irreging.dic: sorted by first form, base positions resolved.
  const Bytes& irregular = db.File("irreging.dic");
  // An irregular form takes 30 bytes: the first form in 11 characters padded with spaces and
  // closed by a zero, the second form from byte 13 in the same way, and the position of the base
  // verb in the last four bytes.
  ASSERT_EQ(irregular.size(), sources_->irregularForms.size() * 30);
  std::string previous;
  for (size_t i = 0; i < irregular.size(); i += 30) {
    const std::string first(reinterpret_cast<const char*>(&irregular[i]), 11);
    EXPECT_EQ(irregular[i + 11], 0);
    EXPECT_LE(previous, first);
    previous = first;
    if (first == "went       ") {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(&irregular[i + 13]), 12),
                std::string("gone       ") + '\0');
      EXPECT_EQ(static_cast<int32_t>(U32At(irregular, i + 26)), db.FindOne(true, "go"));
    }
    if (first == "were       ") {
      // A verb without a second form has a field of spaces there, not zeros.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(&irregular[i + 13]), 11), std::string(11, ' '));
    }
  }

  const Bytes& noconj = db.File("noconj.dic");
  EXPECT_EQ(std::string(noconj.begin(), noconj.end()),
            "always\r\nnews\r\nseries\r\nspecies\r\nthis\r\nthus\r\n");
  const Bytes& fields = db.File("fields.dic");
  const std::string fieldText(fields.begin(), fields.end());
  // A field's number is its line number counted from 0, so fields without a name still need an
  // empty line. Here field 0 is empty, field 1 is Agriculture, and fields 2 and 3 are empty again.
  EXPECT_EQ(fieldText.substr(0, 32), "\r\nAgriculture//Agricultura\r\n\r\n\r\n");
  EXPECT_NE(fieldText.find("\r\nLaw//Derecho\r\n"), std::string::npos);
  EXPECT_EQ(std::count(fieldText.begin(), fieldText.end(), '\n'), 25);  // fields 0 to 24

  // similars.dic: sorted by key, ids resolved to Spanish positions.
  const Bytes& similars = db.File("similars.dic");
  ASSERT_EQ(similars.size(), sources_->similars.size() * 9);
  // Equal keys may follow each other, since one word can have several similars.
  for (size_t i = 9; i < similars.size(); i += 9) EXPECT_LE(U32At(similars, i - 9), U32At(similars, i));
  const uint32_t ano = static_cast<uint32_t>(db.FindOne(false, "ano"));
  bool found = false;
  // Record order is known only by key, so the scan looks for the word's position, and the flag
  // makes sure that at least one record was really checked.
  for (size_t i = 0; i < similars.size(); i += 9) {
    if (U32At(similars, i) == ano) {
      found = true;
      EXPECT_EQ(static_cast<int32_t>(U32At(similars, i + 4)), db.FindOne(false, Cp("año")));
      EXPECT_EQ(similars[i + 8], 0);
    }
  }
  EXPECT_TRUE(found);

  // verbos.dic: the library's data with the fixture's one-word verbs, each
  // at its position with its class.
  formbank::TablasDeConjugacion verbos;
  FlujoEnMemoria file(db.File("verbos.dic"), true);
  std::string error;
  ASSERT_TRUE(verbos.Leer(file, &error)) << error;
  EXPECT_EQ(verbos.PosicionDeVerbo("tener"), db.FindOne(false, "tener"));
  EXPECT_EQ(verbos.ClaseDePosicion(db.FindOne(false, "tener")), 41);
  // A phrase is not in the verb table, and the lookup answers 0 for it.
  EXPECT_EQ(verbos.PosicionDeVerbo("tomar el pelo"), 0);
  // The reverse check: whatever the table lists must be a database entry with that same headword,
  // marked with part of speech 9.
  for (const auto& [verb, position] : verbos.PosicionesDeVerbos()) {
    const TRegistroPalabra r = db.Entry(false, position);
    EXPECT_EQ(std::string(r.Palabra), verb);
    EXPECT_EQ(r.ParteDeLaOracion, 9) << verb;
  }
}

TEST_F(FixtureDatabaseTest, TwoBuildsGiveIdenticalBytesAndMatchTheBuildTreeFixture) {
  TempFolder other;
  Diagnostics diagnostics;
  // Built as the build tree's fixture is (the library's verbos.dic, the
  // fixture's verbs added), ours must match it byte for byte.
  ASSERT_TRUE(BuildDatabase(fixtures::SmallSources(), other / "db", test::BuildTreeOptions(), diagnostics));
  // The suite's own build serves as the reference for both comparisons. A difference from the
  // second build means that the output depends on something besides the sources and options.
  for (const std::string_view name : kDatabaseFiles) {
    SCOPED_TRACE(name);
    const Bytes ours = test::ReadBytes(folder_->Path() / "db" / name);
    EXPECT_EQ(test::ReadBytes(other / "db" / std::string(name)), ours);
    EXPECT_EQ(test::ReadBytes(fixtures::SmallDatabase() / name), ours);
  }
}

// Selects records by number, both ends included. Without a last number the end of the range stays
// unset.
DumpSelection Records(int64_t first, std::optional<int64_t> last) {
  DumpSelection which;
  which.first = first;
  which.last = last;
  return which;
}

DumpSelection Headword(std::string word) {
  DumpSelection which;
  which.word = std::move(word);
  return which;
}

// Splits at newlines and drops them. A newline at the end of the text adds no empty last line, so
// the size is the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(FixtureDatabaseTest, TheDumpPrintsRecordsBackAsText) {
  DatabaseFolder db = Db();
  const int32_t position = db.FindOne(false, Cp("electromagnético"));
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(DumpDatabaseFile(db.Path(), "spanish.dic", Records(position, position), out, error))
      << error;
  // The lookup needs CP1252, but the dump prints UTF-8, so here the word is compared as it stands
  // in this source. Cutting at the first field name leaves just the position and the headword.
  EXPECT_EQ(out.str().substr(0, out.str().find(" Traduccion")),
            std::to_string(position) + ": \"electromagnético\"");
  EXPECT_NE(out.str().find(" Extension="), std::string::npos);

  std::ostringstream links;
  // The name also works without its .dic ending.
  ASSERT_TRUE(DumpDatabaseFile(db.Path(), "refspa", Records(1, 1), links, error));
  EXPECT_EQ(links.str().substr(0, 3), "1: ");
  EXPECT_FALSE(DumpDatabaseFile(db.Path(), "ubasese", Records(1, 1), links, error));
  EXPECT_EQ(error, "unknown database file 'ubasese'");
}

TEST(DatabaseDump, FindsTheEntriesOfAHeadwordAndReadsVerbos) {
  const std::filesystem::path db = fixtures::SmallDatabase();
  std::ostringstream out;
  std::string error;
  // Accents and case are ignored, as the library compares headwords.
  ASSERT_TRUE(DumpDatabaseFile(db, "spanish", Headword("Bánco"), out, error)) << error;
  const std::vector<std::string> entries = Lines(out.str());
  // The fixture has three entries for this headword, and the dump must print each on its own line.
  ASSERT_EQ(entries.size(), 3u) << out.str();
  for (const std::string& line : entries) EXPECT_NE(line.find(": \"banco\""), std::string::npos);

  // Emptying the stream keeps the previous dump out of the next count of lines.
  out.str("");
  ASSERT_TRUE(DumpDatabaseFile(db, "verbos.dic", Records(1, 2), out, error)) << error;
  const std::vector<std::string> records = Lines(out.str());
  ASSERT_EQ(records.size(), 2u) << out.str();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(records[0].rfind("1: ", 0), 0u) << records[0];

  out.str("");
  ASSERT_TRUE(DumpDatabaseFile(db, "verbos", Headword("ser"), out, error)) << error;
  for (const std::string& line : Lines(out.str())) {
    EXPECT_NE(line.find("\"ser\""), std::string::npos) << line;
  }
}

TEST(DatabaseDump, NothingToPrintIsAFailureThatSaysWhatTheFileHolds) {
  const std::filesystem::path db = fixtures::SmallDatabase();
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(DumpDatabaseFile(db, "english", Records(99999, 99999), out, error));
  EXPECT_NE(error.find("english.dic holds "), std::string::npos) << error;
  EXPECT_NE(error.find(": none from 99999 to 99999"), std::string::npos) << error;
  // A range whose end lies before its start selects nothing and fails as well.
  EXPECT_FALSE(DumpDatabaseFile(db, "english", Records(3, 2), out, error));
  EXPECT_FALSE(DumpDatabaseFile(db, "spanish", Headword("zzzz"), out, error));
  EXPECT_EQ(error, "no record of \"zzzz\" in spanish.dic");
  EXPECT_FALSE(DumpDatabaseFile(db, "refeng", Headword("dog"), out, error));
  EXPECT_EQ(error, "refeng.dic has no headwords to look up");
  // One stream served all the failed calls, so this shows that none of them printed anything
  // before giving up.
  EXPECT_EQ(out.str(), "");
}

// A named pipe, a device, a folder or a sparse file past its name's limit is
// refused at once with the file and the cause: none of them may hang the dump,
// read without end or throw.
TEST(DatabaseDump, RefusesWhatIsNoDatabaseFileAtOnce) {
  TempFolder folder;
  const std::filesystem::path db = folder.Path();
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. The device
  // linked below would deliver zeros without end.
  ASSERT_EQ(::mkfifo((db / "english.dic").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", db / "spanish.dic");
  std::filesystem::create_directory(db / "refeng.dic");
  {
    std::ofstream sparse(db / "refspa.dic", std::ios::binary);
  }
  // 4 << 30 is 4294967296 bytes, the size the message must name. The wide type is needed because
  // the result does not fit a 32-bit int, and the file stays sparse, so it takes hardly any disk
  // space.
  std::filesystem::resize_file(db / "refspa.dic", std::uintmax_t{4} << 30);
  const struct {
    const char* file;
    const char* cause;
  } cases[] = {
      {"english", "english.dic: is not a regular file"},
      {"spanish", "spanish.dic: is not a regular file"},
      {"refeng", "refeng.dic: is not a regular file"},
      {"refspa", "refspa.dic: is too large (4294967296 bytes; at most "},
      {"extra", "extra.dic: cannot be opened: No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(DumpDatabaseFile(db, c.file, Records(1, 1), out, error));
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace parlino::builder
