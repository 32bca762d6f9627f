// The bundled dictionary as the build makes it, against the conjugation
// library: every Spanish verb carries the class the library's tables give it,
// every English verb the code of its irregular verb, and verbos.dic lists the
// verbs the library's form lookup needs. A change of the library's tables
// that the committed sources do not follow fails here (dictionary/README.md
// says how to refresh them).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Cp1252.h"
#include "common/FlujoDeDatos.h"
#include "dictionary/tests/DatabaseFolder.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/ConjugacionInglesa.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/MotorDeConjugacion.h"

namespace parlino::builder {
namespace {

using test::DatabaseFolder;

class BundledDictionaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db_ = new DatabaseFolder(test::BundledDatabase());
    FlujoEnMemoria file(db_->File("verbos.dic"), true);
    std::string error;
    tables_ = new formbank::TablasDeConjugacion;
    ASSERT_TRUE(tables_->Leer(file, &error)) << error;
    spanish_ = new std::vector<TRegistroPalabra>(db_->Entries(false));
    english_ = new std::vector<TRegistroPalabra>(db_->Entries(true));
  }
  static void TearDownTestSuite() {
    delete english_;
    delete spanish_;
    delete tables_;
    delete db_;
  }

  // A headword the extraction added from a lower source: one entry, of the
  // part of speech (and, for a Spanish noun, the gender) vouched for, with
  // the expected translation among its own.
  struct AddedHeadword {
    bool english;
    const char* headword;
    uint8_t part;
    uint8_t gender;  // Spanish nouns only
    const char* translation;
  };
  static constexpr uint8_t kAdjective = 0, kNoun = 7, kVerb = formbank::kParteVerbo, kFeminine = 2;

  // Runs `check` on every entry of `headword` (English or Spanish) with part
  // of speech `part`; there is at least one.
  template <typename Check>
  static void ExpectEntries(bool english, const char* headword, uint8_t part, Check check) {
    SCOPED_TRACE(headword);
    bool found = false;
    for (const int32_t p : db_->Find(english, headword)) {
      const TRegistroPalabra entry = db_->Entry(english, p);
      if (entry.ParteDeLaOracion != part) continue;
      found = true;
      check(entry);
    }
    EXPECT_TRUE(found);
  }

  // The English entries of `headword` with part of speech `part` carry
  // `number` in their English number field; there is at least one.
  static void ExpectEnglishNumber(const char* headword, uint8_t part, int number) {
    ExpectEntries(true, headword, part, [&](const TRegistroPalabra& e) { EXPECT_EQ(e.NumeroIngles, number); });
  }

  static std::vector<std::string> TranslationsOf(bool english, const char* headword) {
    std::vector<std::string> found;
    for (const int32_t p : db_->Find(english, headword)) {
      for (const int32_t t : db_->Translations(english, p)) {
        found.emplace_back(TextoDePalabra(db_->Entry(!english, t)));
      }
    }
    return found;
  }

  static void ExpectAdded(const AddedHeadword& c) {
    SCOPED_TRACE(c.headword);
    const auto found = db_->Find(c.english, c.headword);
    ASSERT_EQ(found.size(), 1u) << "one entry, of the part of speech vouched for";
    const TRegistroPalabra entry = db_->Entry(c.english, found[0]);
    EXPECT_EQ(entry.ParteDeLaOracion, c.part);
    if (c.part == kNoun && !c.english) {
      EXPECT_EQ(entry.Genero, c.gender);
    }
    const auto t = TranslationsOf(c.english, c.headword);
    EXPECT_NE(std::find(t.begin(), t.end(), c.translation), t.end());
  }

  static DatabaseFolder* db_;
  static formbank::TablasDeConjugacion* tables_;
  static std::vector<TRegistroPalabra>* spanish_;
  static std::vector<TRegistroPalabra>* english_;
};

DatabaseFolder* BundledDictionaryTest::db_ = nullptr;
formbank::TablasDeConjugacion* BundledDictionaryTest::tables_ = nullptr;
std::vector<TRegistroPalabra>* BundledDictionaryTest::spanish_ = nullptr;
std::vector<TRegistroPalabra>* BundledDictionaryTest::english_ = nullptr;

TEST_F(BundledDictionaryTest, EverySpanishVerbHasTheLibrarysClass) {
  const formbank::ConjugadorEspanol conjugator(*tables_);
  std::string wrong;
  int verbs = 0;
  std::map<std::string, std::set<int>> classes;
  for (const TRegistroPalabra& r : *spanish_) {
    if (r.ParteDeLaOracion != formbank::kParteVerbo) continue;
    ++verbs;
    // A phrase is classed by its verb (ponerse rojo: poner); a headword in
    // which the library finds no verb (hay) keeps 0.
    formbank::ConjugadorDeFrases::Verbo verb;
    const int expected = formbank::ConjugadorDeFrases::AnalizarVerbo(r.Palabra, verb)
                             ? conjugator.Clasificar(verb.infinitivo)
                             : 0;
    if (r.Numero != expected && wrong.size() < 2000) {
      wrong += Cp1252ToUtf8(r.Palabra) + ": " + std::to_string(r.Numero) + ", the library's " +
               std::to_string(expected) + "\n";
    }
    classes[r.Palabra].insert(r.Numero);
  }
  EXPECT_GT(verbs, 2000);
  EXPECT_TRUE(wrong.empty()) << wrong;
  // The classes the translation rules name by number.
  const std::map<std::string, int> fixed = {{"ser", 25},   {"estar", 28}, {"hacer", 29}, {"ponerse", 34},
                                            {"poder", 37}, {"tener", 41}, {"haber", 56}};
  for (const auto& [verb, number] : fixed) EXPECT_EQ(classes[verb], std::set<int>{number}) << verb;
}

TEST_F(BundledDictionaryTest, EveryEnglishVerbHasItsIrregularVerbsCode) {
  std::string wrong;
  std::map<std::string, std::set<int>> codes;
  for (const TRegistroPalabra& r : *english_) {
    if (r.ParteDeLaOracion != formbank::kParteVerbo) continue;
    std::string first(r.Palabra);
    first = first.substr(0, first.find(' '));
    for (char& c : first) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const formbank::IrregularIngles* irregular = tables_->IrregularPorBase(first);
    const int expected = irregular ? irregular->codigo : 0;
    // An entry of a regular verb that shares an irregular verb's base carries 0.
    const bool regularHomonym = irregular && irregular->homonimoRegular && r.RasgoIngles1 == 0;
    if (r.RasgoIngles1 != expected && !regularHomonym && wrong.size() < 2000) {
      wrong += std::string(r.Palabra) + ": " + std::to_string(r.RasgoIngles1) + ", the library's " +
               std::to_string(expected) + "\n";
    }
    codes[r.Palabra].insert(r.RasgoIngles1);
  }
  EXPECT_TRUE(wrong.empty()) << wrong;

  // Each verb of the table that a regular verb shares its base with has both
  // entries, and the code alone tells their pasts apart.
  const formbank::ConjugadorIngles conjugator(*tables_);
  struct Homonym {
    const char* base;
    const char* irregularPast;
    const char* regularPast;
  };
  for (const Homonym& h : {Homonym{"lie", "lay", "lied"}, Homonym{"hang", "hung", "hanged"},
                           Homonym{"shine", "shone", "shined"}, Homonym{"ring", "rang", "ringed"},
                           Homonym{"weave", "wove", "weaved"}, Homonym{"wind", "wound", "winded"}}) {
    SCOPED_TRACE(h.base);
    const int code = tables_->IrregularPorBase(h.base)->codigo;
    EXPECT_EQ(codes[h.base], (std::set<int>{0, code}));
    EXPECT_EQ(conjugator.Partes(h.base, code, false).pasado, h.irregularPast);
    EXPECT_EQ(conjugator.Partes(h.base, 0, false).pasado, h.regularPast);
  }
}

TEST_F(BundledDictionaryTest, VerbosListsEveryOneWordVerbAtItsPosition) {
  const formbank::ConjugadorEspanol conjugator(*tables_);
  std::set<std::string> oneWordVerbs;
  for (const TRegistroPalabra& r : *spanish_) {
    std::string infinitive(r.Palabra);
    if (r.ParteDeLaOracion != formbank::kParteVerbo) continue;
    if (infinitive.size() >= 4 && infinitive.ends_with("se")) infinitive.resize(infinitive.size() - 2);
    if (conjugator.Conjugar(infinitive, 0).valido) oneWordVerbs.insert(r.Palabra);
  }
  std::set<std::string> listed;
  for (const auto& [verb, position] : tables_->PosicionesDeVerbos()) {
    listed.insert(verb);
    ASSERT_GE(position, 1);
    ASSERT_LE(position, static_cast<int32_t>(spanish_->size()));
    const TRegistroPalabra& r = (*spanish_)[static_cast<size_t>(position - 1)];
    EXPECT_EQ(std::string(r.Palabra), verb);
    EXPECT_EQ(r.ParteDeLaOracion, formbank::kParteVerbo) << verb;
    EXPECT_EQ(tables_->ClaseDePosicion(position), r.Numero) << verb;
  }
  EXPECT_EQ(listed, oneWordVerbs);

  // The library's form lookup over the bundled database.
  formbank::MotorDeConjugacion engine(*tables_);
  const std::vector<formbank::DatosConjugacion> found = engine.BuscarConjugacion("tuvimos");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(std::string((*spanish_)[static_cast<size_t>(found[0].posicion - 1)].Palabra), "tener");
  EXPECT_EQ(found[0].tiempo, formbank::kPreterito);
  EXPECT_EQ(found[0].persona, 4);
}

// The American spelling of a British headword is an English entry of its own
// with the headword's translations; a real word of another spelling is never
// shadowed, and a true -ise word gets no -ize form.
TEST_F(BundledDictionaryTest, AmericanSpellingsStandBesideTheirBritishHeadwords) {
  for (const auto& [british, american] :
       {std::pair{"behaviour", "behavior"}, std::pair{"neighbour", "neighbor"},
        std::pair{"centre", "center"}, std::pair{"recognise", "recognize"},
        std::pair{"grey", "gray"}, std::pair{"theatre", "theater"},
        std::pair{"enrol", "enroll"}, std::pair{"organisational", "organizational"},
        std::pair{"palaeontologist", "paleontologist"}, std::pair{"oesophagus", "esophagus"},
        // The lexicon's few American headwords get their British forms.
        std::pair{"tumour", "tumor"}, std::pair{"emphasise", "emphasize"}}) {
    SCOPED_TRACE(american);
    // Each entry by its part of speech with its translations.
    const auto entries = [&](const char* headword) {
      std::multiset<std::pair<int, std::vector<int32_t>>> e;
      for (const int32_t p : db_->Find(true, headword)) {
        e.emplace(db_->Entry(true, p).ParteDeLaOracion, db_->Translations(true, p));
      }
      return e;
    };
    ASSERT_FALSE(entries(british).empty());
    EXPECT_EQ(entries(american), entries(british));
  }
  EXPECT_TRUE(db_->Find(true, "advertize").empty());
  EXPECT_TRUE(db_->Find(true, "tor").empty());
  EXPECT_TRUE(db_->Find(true, "sise").empty()) << "\"size\" is no -ize verb";
  EXPECT_TRUE(db_->Find(true, "doctour").empty());
  EXPECT_TRUE(db_->Find(true, "shestring").empty()) << "an \"oe\" stem only starts a word";
}

// Headwords the first source lacks come from the second with the part of
// speech and gender its translations and analysers vouch for; a word of the
// first source keeps its own entries, and a verb that would take another
// verb's form is left out.
TEST_F(BundledDictionaryTest, SecondSourceHeadwordsTakeWhatTheFirstSourceVouchesFor) {
  for (const AddedHeadword& c : {AddedHeadword{true, "navigate", kVerb, 0, "navegar"},
                                 AddedHeadword{true, "beverage", kNoun, 0, "bebida"},
                                 AddedHeadword{true, "bare", kAdjective, 0, "desnudo"},
                                 AddedHeadword{false, "besar", kVerb, 0, "kiss"},
                                 AddedHeadword{false, "aldea", kNoun, kFeminine, "village"}}) {
    ExpectAdded(c);
  }
  // "ski" is the first source's noun: the second source's verb (esquiar) is
  // not added beside it.
  for (const int32_t p : db_->Find(true, "ski")) {
    EXPECT_EQ(db_->Entry(true, p).ParteDeLaOracion, kNoun);
  }
  EXPECT_TRUE(db_->Find(false, "vendar").empty()) << "it would read \"vende\", of vender";
  EXPECT_TRUE(db_->Find(false, "vaciar").empty()) << "it would read \"vacÃ­o\", an adjective";
  EXPECT_TRUE(db_->Find(false, "bancarrota quiebra").empty()) << "a phrase that lost its comma";
}

// Headwords neither source has come through a lemma of Galician or Esperanto
// of the same part of speech: a new English word takes the Spanish partner of
// a lemma that has one, a new Spanish word needs a lemma with one partner in
// each language, so a Spanish word spelt like a third-language word of another
// sense brings no translation (through Catalan, "reposar" read "replace" and
// "centollo" "goat", whose Catalan lemmas have two Spanish partners).
TEST_F(BundledDictionaryTest, ThirdSourceHeadwordsComeThroughAnUnambiguousLemma) {
  for (const AddedHeadword& c : {AddedHeadword{true, "insurgency", kNoun, 0, "insurgencia"},
                                 AddedHeadword{true, "patriarchal", kAdjective, 0, "patriarcal"},
                                 AddedHeadword{false, "apu\xF1" "alar", kVerb, 0, "stab"},
                                 AddedHeadword{false, "estaca", kNoun, kFeminine, "pile"}}) {
    ExpectAdded(c);
  }
  for (const auto& [spanish, wrong] : {std::pair{"reposar", "replace"}, std::pair{"centollo", "goat"}}) {
    const auto t = TranslationsOf(false, spanish);
    EXPECT_EQ(std::find(t.begin(), t.end(), wrong), t.end()) << spanish;
  }
  EXPECT_TRUE(db_->Find(true, "short-lived").empty()) << "a compound reads as two words to the phrase search";
}

// Learned words no source has in either language are paired by a regular
// suffix (-ological: -ológico, -ism: -ismo, -ize: -izar), each word as its own
// language's list knows it. A stem of three letters is too short to trust
// (purify: purificar is left out), a word a higher source has keeps its own
// translations (confident is not "confidente", a confidant), and a look-alike
// of another sense is excluded by name (fastidious: fastidioso, "annoying").
TEST_F(BundledDictionaryTest, LearnedWordsArePairedByTheirSuffixes) {
  constexpr uint8_t kMasculine = 1, kBothGenders = 4;
  for (const AddedHeadword& c :
       {AddedHeadword{true, "neurological", kAdjective, 0, "neurol\xF3gico"},
        AddedHeadword{true, "maximize", kVerb, 0, "maximizar"},
        AddedHeadword{true, "compulsion", kNoun, 0, "compulsi\xF3n"},
        AddedHeadword{false, "hedonismo", kNoun, kMasculine, "hedonism"},
        AddedHeadword{false, "separatista", kNoun, kBothGenders, "separatist"},
        AddedHeadword{false, "canceroso", kAdjective, 0, "cancerous"},
        AddedHeadword{false, "compulsi\xF3n", kNoun, kFeminine, "compulsion"}}) {
    ExpectAdded(c);
  }
  EXPECT_TRUE(db_->Find(true, "purify").empty()) << "the stem before -ify is too short";
  EXPECT_TRUE(db_->Find(false, "purificar").empty());
  EXPECT_TRUE(db_->Find(false, "confidente").empty()) << "\"confident\" is the first source's";
  const auto confident = TranslationsOf(true, "confident");
  EXPECT_FALSE(confident.empty());
  EXPECT_EQ(std::find(confident.begin(), confident.end(), "confidente"), confident.end());
  for (const char* falseFriend : {"fastidious", "prejudicial", "callous"}) {
    EXPECT_TRUE(db_->Find(true, falseFriend).empty()) << falseFriend;
  }
  EXPECT_TRUE(db_->Find(false, "fastidioso").empty());
}

// At the start of a sentence the analysis keeps a dictionary name before any
// other reading of the word, so a name spelt like a function word hid it
// ("Ella misma...", "Durante la noche..."); the extraction leaves such names
// out.
TEST_F(BundledDictionaryTest, NoSpanishNameIsSpeltLikeAFunctionWord) {
  const auto lower = [](const char* text) {
    std::string s(text);
    for (char& c : s) {
      const auto b = static_cast<unsigned char>(c);
      if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
    }
    return s;
  };
  // Conjunctions, pronouns, prepositions and articles.
  std::set<std::string> function;
  for (const TRegistroPalabra& r : *spanish_) {
    if (r.ParteDeLaOracion == 1 || r.ParteDeLaOracion == 5 || r.ParteDeLaOracion == 6 || r.ParteDeLaOracion == 8)
      function.insert(lower(r.Palabra));
  }
  ASSERT_TRUE(function.count("ella") && function.count("durante"));
  std::string shadowing;
  for (const TRegistroPalabra& r : *spanish_) {
    if (r.ParteDeLaOracion == 7 && (r.Subcategoria == 4 || r.Subcategoria == 5) && function.count(lower(r.Palabra)))
      shadowing += Cp1252ToUtf8(r.Palabra) + "\n";
  }
  EXPECT_TRUE(shadowing.empty()) << shadowing;
}

// A noun spelt like a preposition opens a noun phrase where the preposition
// should open its phrase: the extracted noun "ante" (elk) made "Ante el juez,
// Juan hablÃ³." read "Elk the judge...". It is left out; the animal is "alce".
TEST_F(BundledDictionaryTest, AnteIsOnlyAPreposition) {
  const auto ante = db_->Find(false, "ante");
  ASSERT_EQ(ante.size(), 1u);
  EXPECT_EQ(db_->Entry(false, ante[0]).ParteDeLaOracion, 6);
  for (const bool english : {true, false}) {
    const auto found = db_->Find(english, english ? "elk" : "alce");
    ASSERT_EQ(found.size(), 1u) << english;
    std::vector<std::string> translations;
    for (const int32_t t : db_->Translations(english, found[0])) {
      translations.emplace_back(TextoDePalabra(db_->Entry(!english, t)));
    }
    EXPECT_EQ(translations, std::vector<std::string>{english ? "alce" : "elk"});
  }
}

// Verb class 12 marks a verb that is read only with a written "se"; the verb-form
// analysis hands a third-person "se" of a pronominal headword on as no clitic
// at all, so a "-se" headword of class 12 lost every reading there ("Ellos se
// quejan." left "quejan" untranslated). A "-se" headword already says its "se".
TEST_F(BundledDictionaryTest, NoPronominalHeadwordCarriesTheWrittenSeClass) {
  bool quejarse = false;
  for (const TRegistroPalabra& entry : *spanish_) {
    if (entry.ParteDeLaOracion != kVerb) continue;
    const std::string headword(TextoDePalabra(entry));
    quejarse = quejarse || headword == "quejarse";
    if (headword.size() > 2 && headword.compare(headword.size() - 2, 2, "se") == 0) {
      EXPECT_NE(entry.Rasgo2, 12) << headword;
    }
  }
  EXPECT_TRUE(quejarse);
}

// A determiner's English number is the number it asks of its noun; "other" asks none ("the
// other letter", "other letters"): marked singular, no noun phrase of a plural noun started at
// it and "the other letters" came out "las otro cartas".
TEST_F(BundledDictionaryTest, ADeterminerAsksTheNumberOfItsNoun) {
  for (const auto& [headword, number] : {std::pair{"this", 1}, std::pair{"another", 1},
                                         std::pair{"these", 2}, std::pair{"few", 2},
                                         std::pair{"other", 0}}) {
    ExpectEnglishNumber(headword, kAdjective, number);
  }
}

// A verb takes a that-clause whichever way it is spelt: the British -ise forms, whose senses
// the extraction's word database lists in no order of use, lost the class ("She recognised
// that ..." read "that" as the demonstrative).
TEST_F(BundledDictionaryTest, BothSpellingsOfAVerbTakeItsThatClause) {
  constexpr int kThatClause = 3;
  for (const char* verb : {"recognise", "recognize", "realise", "realize", "visualise"}) {
    ExpectEnglishNumber(verb, kVerb, kThatClause);
  }
}

// The extracted data list a rare sense first for some common words: the
// core lexicon puts the usual one before it ("station" gave "canal", "take
// part" "mediar": "Ella media en muchas actividades escolares").
TEST_F(BundledDictionaryTest, TheUsualSenseOfACommonWordComesFirst) {
  for (const auto& [headword, first] :
       {std::pair{"station", "estaci\xf3n"}, std::pair{"take part", "participar"}}) {
    SCOPED_TRACE(headword);
    const auto t = TranslationsOf(true, headword);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), first);
  }
}

// An English word that names only the woman writes the feminine form: through
// the joint entry of both genders it was written in the masculine ("The queen
// arrived." gave "El rey lleg\xf3.").
TEST_F(BundledDictionaryTest, AWordForAWomanLeadsWithTheFeminineForm) {
  for (const auto& [headword, first] : {std::pair{"queen", "reina"}, std::pair{"niece", "sobrina"},
                                        std::pair{"waitress", "camarera"}, std::pair{"king", "rey"}}) {
    SCOPED_TRACE(headword);
    const auto t = TranslationsOf(true, headword);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), first);
  }
}

// The first translation of a record is the one the analysis reads unless a
// rule asks for another, so it is the word's domain-neutral sense: a
// participle adjective says its verb's participle ("known": conocido, not
// sabido), a noun its plain equivalent ("research": investigación, not
// búsqueda; "niño": child, not boy; "número": number, not "#"). An
// adjective whose sense depends on its noun's kind has a record for that
// kind ("seguro" of a thing: safe; "mayor" of a person: older).
TEST_F(BundledDictionaryTest, ARecordLeadsWithItsDomainNeutralSense) {
  struct Caso {
    bool english;
    const char* headword;
    uint8_t part;
    std::vector<std::string> firsts;  // of each record of that part, in order
  };
  const Caso casos[] = {
      {true, "known", kAdjective, {"conocido"}},
      {true, "rotten", kAdjective, {"podrido"}},
      {true, "research", kNoun, {"investigación"}},
      {true, "term", kNoun, {"término"}},
      {true, "goal", kNoun, {"objetivo"}},
      {true, "body", kNoun, {"cuerpo"}},
      {true, "spirit", kNoun, {"espíritu"}},
      {true, "hold", kVerb, {"mantener"}},
      {true, "greater", kAdjective, {"mayor"}},
      {false, "niño", kNoun, {"child"}},
      {false, "número", kNoun, {"number"}},
      {false, "estudio", kNoun, {"study"}},
      {false, "interno", kAdjective, {"internal"}},
      {false, "mayor", kAdjective, {"greater", "older"}},
      {false, "seguro", kAdjective, {"sure", "safe"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.headword);
    std::vector<std::string> firsts;
    for (const int32_t p : db_->Find(c.english, c.headword)) {
      if (db_->Entry(c.english, p).ParteDeLaOracion != c.part) continue;
      const auto t = db_->Translations(c.english, p);
      if (!t.empty()) firsts.emplace_back(TextoDePalabra(db_->Entry(!c.english, t.front())));
    }
    EXPECT_EQ(firsts, c.firsts);
  }
}

// The nouns for parts of the body carry a "marked" subject field, which
// gives them the owner's possessive after a reflexive verb ("Me rompí la
// pierna": "I broke my leg"); other nouns carry none.
TEST_F(BundledDictionaryTest, BodyPartNounsCarryTheMarkedSubjectField) {
  constexpr uint8_t kBody = 91;
  for (const auto& [headword, field] : {std::pair{"pierna", kBody}, std::pair{"cara", kBody},
                                        std::pair{"cabeza", kBody}, std::pair{"mano", kBody},
                                        std::pair{"casa", uint8_t{0}}, std::pair{"libro", uint8_t{0}}}) {
    ExpectEntries(false, headword, kNoun, [&](const TRegistroPalabra& e) { EXPECT_EQ(e.CampoTematico, field); });
  }
}

// The bilingual data tags some masculine nouns feminine (position: sitio) where
// the analyser knows no feminine of the word; the extraction folds such an
// entry into the masculine, so "position" writes "el puesto", not "la
// puesto". Homographs of either gender stay two nouns (la orden: command, el
// orden: order), as do the pairs of forms (niÃ±o, niÃ±a).
TEST_F(BundledDictionaryTest, FeminineDuplicatesAreFoldedIntoTheMasculine) {
  constexpr uint8_t kMasculine = 1;
  const auto nouns = [](const std::vector<int32_t>& found) {
    std::vector<TRegistroPalabra> out;
    for (const int32_t p : found) {
      const TRegistroPalabra r = db_->Entry(false, p);
      if (r.ParteDeLaOracion == kNoun) out.push_back(r);
    }
    return out;
  };
  const auto translates = [](const char* english, const char* spanish) {
    for (const int32_t p : db_->Find(true, english)) {
      for (const int32_t t : db_->Translations(true, p)) {
        if (TextoDePalabra(db_->Entry(false, t)) == spanish) return db_->Entry(false, t).Genero;
      }
    }
    return uint8_t{0};
  };
  for (const char* word : {"sitio", "puesto", "corazÃ³n", "centro", "equipo", "papel"}) {
    SCOPED_TRACE(word);
    const auto found = nouns(db_->Find(false, Utf8ToCp1252(word)));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Genero, kMasculine);
  }
  EXPECT_EQ(translates("position", "puesto"), kMasculine);
  EXPECT_EQ(translates("core", Utf8ToCp1252("corazÃ³n").c_str()), kMasculine);
  EXPECT_EQ(translates("command", "orden"), kFeminine);
  EXPECT_EQ(translates("order", "orden"), kMasculine);
}

// A feminine noun with a stressed initial a takes "el" in the singular and
// "mucha" before it; the data tags "hambre" masculine by that article, as it
// tags none of the others, while "aire" is masculine indeed.
TEST_F(BundledDictionaryTest, AFeminineNounWithAStressedAIsFeminineTakingEl) {
  constexpr uint8_t kMasculine = 1, kFeminineWithEl = 5;
  const std::pair<const char*, uint8_t> cases[] = {
      {"agua", kFeminineWithEl}, {"hacha", kFeminineWithEl}, {"hambre", kFeminineWithEl},
      {"aire", kMasculine},      {"auge", kMasculine},
  };
  for (const auto& [word, gender] : cases) {
    SCOPED_TRACE(word);
    bool noun = false;
    for (const int32_t p : db_->Find(false, word)) {
      const TRegistroPalabra r = db_->Entry(false, p);
      if (r.ParteDeLaOracion != kNoun) continue;
      noun = true;
      EXPECT_EQ(r.Genero, gender);
    }
    EXPECT_TRUE(noun);
  }
}

// The data's default Spanish for "Nobel prize" is spelt "premio Nóbel", a
// word the Spanish analyser knows only inside that phrase, beside its own
// "premio Nobel": English to Spanish takes the spelling the analyser knows,
// and Spanish to English still reads both.
TEST_F(BundledDictionaryTest, EnglishToSpanishTakesTheSpellingTheAnalyserKnows) {
  const auto spanish_of = [](const char* english) {
    std::vector<std::string> out;
    for (const int32_t p : db_->Find(true, english)) {
      for (const int32_t t : db_->Translations(true, p)) {
        out.push_back(Cp1252ToUtf8(TextoDePalabra(db_->Entry(false, t))));
      }
    }
    return out;
  };
  const auto english_of = [](const char* spanish) {
    std::vector<std::string> out;
    for (const int32_t p : db_->Find(false, Utf8ToCp1252(spanish))) {
      for (const int32_t t : db_->Translations(false, p)) {
        out.emplace_back(TextoDePalabra(db_->Entry(true, t)));
      }
    }
    return out;
  };
  EXPECT_EQ(spanish_of("Nobel prize"), std::vector<std::string>{"premio Nobel"});
  EXPECT_EQ(spanish_of("Nobel Peace prize"), std::vector<std::string>{"premio Nobel de la Paz"});
  EXPECT_EQ(spanish_of("difficult"), std::vector<std::string>{"difÃ­cil"});
  for (const char* spelling : {"premio Nobel", "premio NÃ³bel"}) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(english_of(spelling), std::vector<std::string>{"Nobel prize"});
  }
}

// A copula the rules name ("pasar por": pass for, "pasa por rico") laid
// over the extracted verb of the same headword that says another thing
// ("pasar por la puerta": go through) is a record of its own beside it,
// which keeps its translations; the copula's attribute is somebody or a
// quality, so the reading of "Paso por la puerta." can choose.
TEST_F(BundledDictionaryTest, ACopulaStandsBesideTheExtractedVerbOfItsHeadword) {
  constexpr uint8_t kCopula = 6, kSomebody = 3;
  std::map<uint8_t, std::pair<uint8_t, std::vector<std::string>>> bySubcategory;
  for (const int32_t p : db_->Find(false, "pasar por")) {
    const TRegistroPalabra r = db_->Entry(false, p);
    if (r.ParteDeLaOracion != kVerb) continue;
    auto& [restriction, english] = bySubcategory[r.Subcategoria];
    restriction = r.Genero;
    for (const int32_t t : db_->Translations(false, p)) english.emplace_back(TextoDePalabra(db_->Entry(true, t)));
  }
  ASSERT_EQ(bySubcategory.size(), 2u);
  ASSERT_EQ(bySubcategory.count(kCopula), 1u);
  EXPECT_EQ(bySubcategory[kCopula].first, kSomebody);
  EXPECT_EQ(bySubcategory[kCopula].second, std::vector<std::string>{"pass for"});
  bySubcategory.erase(kCopula);
  EXPECT_EQ(bySubcategory.begin()->second.second, std::vector<std::string>{"go through"});
  for (const char* verb : {"ser", "estar", "parecer"}) {
    SCOPED_TRACE(verb);
    int copulas = 0;
    for (const int32_t p : db_->Find(false, verb)) {
      const TRegistroPalabra r = db_->Entry(false, p);
      if (r.ParteDeLaOracion == kVerb) copulas += r.Subcategoria == kCopula ? 1 : 100;
    }
    EXPECT_EQ(copulas, 1) << "a copula whose first translation the extraction shares stays one record";
  }
}

// A Spanish verb record gives one reading, of its first translation: a verb
// whose extracted data name its sense does not get the light "get" first,
// and "decir" has a record for each of the two senses the rules tell apart.
TEST_F(BundledDictionaryTest, EachSpanishVerbRecordLeadsWithTheSenseItReads) {
  auto firsts = [](const char* verb) {
    std::vector<std::string> found;
    for (const int32_t p : db_->Find(false, verb)) {
      if (db_->Entry(false, p).ParteDeLaOracion != kVerb) continue;
      const auto t = db_->Translations(false, p);
      if (!t.empty()) found.emplace_back(TextoDePalabra(db_->Entry(true, t.front())));
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_EQ(firsts("llegar"), std::vector<std::string>{"arrive"});
  EXPECT_EQ(firsts("obtener"), std::vector<std::string>{"obtain"});
  EXPECT_EQ(firsts("recibir"), std::vector<std::string>{"receive"});
  EXPECT_EQ(firsts("conseguir"), std::vector<std::string>{"get"});
  EXPECT_EQ(firsts("decir"), (std::vector<std::string>{"say", "tell"}));
}

// The parser takes a conjunction for the link of a subordinate clause only by
// its subcategory (2 to 10); the extracted conjunctions of several words have
// none, so "si bien es caro" read "if well he is expensive". Each carries its
// kind and leads with the English of that kind.
TEST_F(BundledDictionaryTest, AConjunctionOfSeveralWordsCarriesItsKind) {
  struct Case {
    const char* headword;
    uint8_t subcategory;
    const char* english;
  };
  for (const Case& c : {Case{"si bien", 3, "although"}, Case{"a pesar de que", 3, "although"},
                        Case{"debido a que", 4, "because"}, Case{"puesto que", 4, "since"},
                        Case{"desde que", 2, "since"}, Case{"a medida que", 2, "as"},
                        Case{"a fin de que", 5, "so that"}, Case{"a no ser que", 6, "unless"}}) {
    SCOPED_TRACE(c.headword);
    const auto found = db_->Find(false, c.headword);
    ASSERT_EQ(found.size(), 1u);
    const TRegistroPalabra entry = db_->Entry(false, found[0]);
    EXPECT_EQ(entry.ParteDeLaOracion, 1);
    EXPECT_EQ(entry.Subcategoria, c.subcategory);
    const auto t = TranslationsOf(false, c.headword);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), c.english);
  }
}

// The verbs of happening take an event, never a person, as their subject
// (restriction 6, thing or concept, in the gender byte of an intransitive
// verb): a sentence without one says "it" ("Sucede a menudo": "It happens
// often", not "He happens often"), and each reads "happen" or "occur".
TEST_F(BundledDictionaryTest, AVerbOfHappeningTakesAnEventAsSubject) {
  constexpr uint8_t kThingOrConcept = 6;
  const std::pair<const char*, const char*> verbs[] = {
      {"suceder", "happen"}, {"acontecer", "happen"}, {"acaecer", "happen"}, {"ocurrir", "occur"}};
  for (const auto& [verb, english] : verbs) {
    SCOPED_TRACE(verb);
    bool found = false;
    for (const int32_t p : db_->Find(false, verb)) {
      const TRegistroPalabra r = db_->Entry(false, p);
      if (r.ParteDeLaOracion != kVerb) continue;
      found = true;
      EXPECT_GT(r.Subcategoria, 7) << "the gender byte holds the subject restriction";
      EXPECT_EQ(r.Genero, kThingOrConcept);
    }
    EXPECT_TRUE(found);
    const auto t = TranslationsOf(false, verb);
    EXPECT_NE(std::find(t.begin(), t.end(), english), t.end());
  }
}

// A verb read with the preposition it governs says the English verb of the
// pair ("pienso en ti": "I think about you", "se trata de": "it is about");
// those whose subject is a thing or a concept (restriction 6 in the first
// feature byte of a verb of subcategory 7 or less) say "it" without one.
TEST_F(BundledDictionaryTest, AVerbWithItsPrepositionSaysTheEnglishVerbOfThePair) {
  struct Case {
    const char* headword;
    const char* english;
    uint8_t subject;  // the restriction of a subject-less clause, 0 any
  };
  for (const Case& c : {Case{"pensar en", "think about", 0}, Case{"so\xF1" "ar con", "dream of", 0},
                        Case{"tratarse de", "be about", 6}, Case{"consistir en", "consist of", 6}}) {
    ExpectEntries(false, c.headword, kVerb, [&](const TRegistroPalabra& r) {
      EXPECT_LE(r.Subcategoria, 7);
      if (c.subject != 0) {
        EXPECT_EQ(r.Rasgo1, c.subject);
      }
    });
    const auto t = TranslationsOf(false, c.headword);
    EXPECT_NE(std::find(t.begin(), t.end(), c.english), t.end()) << c.headword;
  }
}

// The verbs of making, letting and perceiving take a bare infinitive after
// their object (code 6 or 7 in the English entry's second feature byte):
// "te vi llegar" is "I saw you arrive", "I heard her sing" "la o\xED cantar".
TEST_F(BundledDictionaryTest, AVerbOfPerceptionOrCausationTakesABareInfinitive) {
  for (const char* verb : {"let", "make", "see", "hear"}) {
    ExpectEntries(true, verb, kVerb,
                  [](const TRegistroPalabra& r) { EXPECT_TRUE(r.Rasgo2 == 6 || r.Rasgo2 == 7) << int(r.Rasgo2); });
  }
}

}  // namespace
}  // namespace parlino::builder
