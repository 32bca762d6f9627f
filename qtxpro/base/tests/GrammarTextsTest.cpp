/*
 * Checks the wording shown for grammar data: categories and verb forms, headwords with usage
 * marks, and typed commands, plus the reset of the part-of-speech index table. Most tests walk a
 * table of cases and compare the whole text, with accented letters as single Latin-1 bytes.
 * Category texts take their language from an argument, while usage marks and commands follow the
 * interface language shared by the whole process. The fixture sets that back to English after each
 * test, so a switch to Spanish does not reach the next one.
 */
#include "qtxpro/base/GrammarTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/Textos.h"

namespace parlino {
namespace {

class GrammarTexts : public ::testing::Test {
 protected:
  void TearDown() override { SetInterfaceEnglish(true); }
};

// Tense goes in the first inflection byte and person in the second, which is where GetCategoryText
// looks for them.
TRegistroPalabra VerbForm(uint8_t tense, uint8_t person) {
  TRegistroPalabra entry;
  entry.Flexion[0] = tense;
  entry.Flexion[1] = person;
  return entry;
}

TEST_F(GrammarTexts, VerbFormsNameTenseAndPerson) {
  struct Case {
    bool english;
    uint8_t tense;
    uint8_t person;
    const char* text;
  };
  // Persons 1 to 3 are singular and 4 to 6 plural, so 5 reads as 2nd plural. Tenses 20 and 21 show
  // no person. Tense 18 has no name but keeps its person, hence the leading blank, while 22 gives
  // nothing at all.
  const Case cases[] = {
      {true, 6, 5, "Present Subjunctive 2nd pers plural"},
      {false, 6, 5, "Presente Subjuntivo 2a pers plural"},
      {true, 1, 3, "Present Indicative 3rd pers singular"},
      {false, 3, 1, "Pret\xE9rito Indicativo 1a pers singular"},
      {true, 17, 6, "Past Perfect Subjunctive 2 3rd pers plural"},
      {true, 21, 2, "Gerund"},
      {false, 20, 2, "Participio Pasado"},
      {true, 18, 1, " 1st pers singular"},  // past the list: no name
      {true, 22, 1, ""},
  };
  for (const Case& c : cases) {
    // Built anew for each row, because the call may correct the person inside the entry it is
    // given.
    TRegistroPalabra entry = VerbForm(c.tense, c.person);
    EXPECT_EQ(GetCategoryText(c.english, true, PartOfSpeech::Verb, 1, 0, 0, &entry, false), c.text)
        << int(c.tense) << "/" << int(c.person);
  }
}

// The values 0, 7 and 255 lie outside 1 to 6. Each is treated as 1, and the correction is written
// back into the caller's entry, not just used for the text.
TEST_F(GrammarTexts, AnOutOfRangePersonIsMendedInTheEntry) {
  for (uint8_t person : {0, 7, 255}) {
    TRegistroPalabra entry = VerbForm(6, person);
    EXPECT_EQ(GetCategoryText(true, true, PartOfSpeech::Verb, 0, 0, 0, &entry, false),
              "Present Subjunctive 1st pers singular");
    EXPECT_EQ(entry.Flexion[1], 1);
  }
}

TEST_F(GrammarTexts, KindsPartsOfSpeechGenderAndNumber) {
  TRegistroPalabra saying;
  std::strcpy(saying.Palabra, "good-bye");
  struct Case {
    bool english;
    bool englishEntry;
    uint8_t part;
    uint8_t sub;
    uint8_t gender;
    uint8_t number;
    TRegistroPalabra* entry;
    bool abbreviated;
    const char* text;
  };
  // Gender is named for Spanish entries and left out for English ones, even where the row passes
  // 2. Number 1 is singular, 2 plural, and 0 adds nothing. The short form is the first three
  // letters, so "Sustantivo" gives "Sus". An interjection turns into a phrase when its entry holds
  // "good-bye"; without an entry it keeps its plain name.
  const Case cases[] = {
      {true, false, PartOfSpeech::Noun, 1, 2, 1, nullptr, false,
       "Feminine - Concrete Noun - Singular"},
      {false, false, PartOfSpeech::Noun, 3, 1, 2, nullptr, false,
       "Masculino - Sustantivo Abstracto (Sensaci\xF3n) - Plural"},
      {true, true, PartOfSpeech::Noun, 1, 2, 2, nullptr, false, "Concrete Noun - Plural"},
      {true, true, PartOfSpeech::Noun, 0, 0, 0, nullptr, true, "Nou"},
      {false, true, PartOfSpeech::Noun, 0, 0, 0, nullptr, true, "Sus"},
      {true, true, PartOfSpeech::Adjective, 5, 0, 0, nullptr, false, "Undetermined Adjective"},
      {true, true, PartOfSpeech::Adjective, 8, 0, 0, nullptr, false, "Cardinal Number"},
      {true, true, PartOfSpeech::Adjective, 10, 0, 0, nullptr, false,
       "Qualifying Adjective (with Ser)"},
      {true, true, PartOfSpeech::Verb, 1, 0, 0, nullptr, false, "Transitive Verb"},
      {true, true, PartOfSpeech::Verb, 2, 0, 0, nullptr, false, "Transitive Verb"},
      {true, true, PartOfSpeech::Verb, 11, 0, 0, nullptr, false, "Intransitive Verb"},
      {false, true, PartOfSpeech::Conjunction, 4, 0, 0, nullptr, false, "Conjunci\xF3n Causale"},
      {true, true, PartOfSpeech::Article, 9, 0, 0, nullptr, false, "Article"},  // no such kind
      {true, true, PartOfSpeech::Preposition, 0, 0, 0, nullptr, false, "Preposition"},
      {true, true, PartOfSpeech::Interjection, 0, 0, 0, &saying, false, "Phrases && Sayings"},
      {false, true, PartOfSpeech::Interjection, 0, 0, 0, nullptr, false, "Interjecci\xF3n"},
      {true, true, 12, 0, 0, 0, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCategoryText(c.english, c.englishEntry, c.part, c.sub, c.gender, c.number,
                              c.entry, c.abbreviated),
              c.text);
  }
}

TEST_F(GrammarTexts, HeadwordsShowTheirUsage) {
  struct Case {
    bool english;
    const char* headword;
    const char* translation;
    uint8_t part;
    uint8_t construction;
    uint8_t englishKind;
    uint8_t spanishKind;
    uint8_t phraseKind;
    bool plural;
    bool feminine;
    const char* text;
  };
  // An English headword uses englishKind and a Spanish one spanishKind: "easy" with 2 gets
  // "(abstract thing only)" and "sleep" ignores its 5. Phrase kind 2 puts the object after the
  // first word, as in "give (thing) up"; kind 1 leaves blanks on both sides of the particle.
  // Construction 11 puts the mark before the verb, as a subject. The literal "f\xE1" "cil" is
  // split because the c would otherwise be read as another hex digit.
  const Case cases[] = {
      {true, "easy", "", PartOfSpeech::Adjective, 0, 2, 0, 0, false, false,
       "easy (abstract thing only)"},
      {false, "f\xE1" "cil", "", PartOfSpeech::Adjective, 0, 0, 3, 0, false, false,
       "f\xE1" "cil (somebody)"},
      {false, "altas", "", PartOfSpeech::Adjective, 0, 0, 3, 0, true, true,
       "(Plural and Feminine of) altas"},
      {false, "casas", "", PartOfSpeech::Noun, 0, 0, 0, 0, true, false, "(Plural of) casas"},
      {true, "house", "", PartOfSpeech::Noun, 0, 0, 0, 0, false, false, "house"},
      {true, "look up", "", PartOfSpeech::Verb, 1, 0, 0, 1, false, false, "look ____ up ____"},
      {true, "take care of", "", PartOfSpeech::Verb, 1, 3, 0, 2, false, false,
       "take (somebody) care of"},
      {true, "give up", "", PartOfSpeech::Verb, 1, 6, 0, 2, false, false, "give (thing) up"},
      {true, "eat", "", PartOfSpeech::Verb, 1, 0, 0, 0, false, false, "eat + (any)"},
      {false, "comer", "", PartOfSpeech::Verb, 2, 0, 6, 0, false, false, "comer + (something)"},
      {true, "rain", "", PartOfSpeech::Verb, 3, 0, 0, 0, false, false, "(it) + rain"},
      {true, "seem", "", PartOfSpeech::Verb, 6, 0, 0, 0, false, false, "seem + (adjective)"},
      {true, "let", "", PartOfSpeech::Verb, 8, 14, 0, 0, false, false, "let + (Verb)"},
      {true, "sleep", "Estar durmiendo", PartOfSpeech::Verb, 9, 0, 5, 0, false, false,
       "(be) + sleep(ing)"},
      {false, "gustar", "", PartOfSpeech::Verb, 11, 0, 3, 0, false, false, "(somebody) + gustar"},
      {true, "happen", "", PartOfSpeech::Verb, 11, 5, 0, 0, false, false,
       "(physical thing only) + happen"},
      {true, "go", "", PartOfSpeech::Verb, 4, 0, 0, 0, false, false, "go"},
      {true, "in", "", PartOfSpeech::Preposition, 1, 1, 1, 1, true, true, "in"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetHeadwordWithUsage(c.english, c.headword, c.translation, c.part, c.construction,
                                   c.englishKind, c.spanishKind, c.phraseKind, c.plural,
                                   c.feminine),
              c.text);
  }
  // The first argument tells the language of the headword, not of the marks: an English verb gets
  // "(adjetivo)" once the interface is Spanish.
  SetInterfaceEnglish(false);
  EXPECT_EQ(GetHeadwordWithUsage(true, "seem", "", PartOfSpeech::Verb, 6, 0, 0, 0, false, false),
            "seem + (adjetivo)");
}

TEST_F(GrammarTexts, TypedCommandsAreFoundInTheInterfaceLanguage) {
  // Starting values that no check expects, so the results below must have been written by the
  // call.
  int32_t index = 99;
  int32_t position = 99;
  // Inside a sentence the match includes the blank before it, and positions count from 1: "please"
  // fills 1 to 6, so the blank is at 7. At the very start there is no blank and the position is 1.
  // The text comes back in lower case.
  EXPECT_EQ(FindTypedCommand("please Execute Search now", index, position), " execute search");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(position, 7);

  EXPECT_EQ(FindTypedCommand("execute browser page down", index, position),
            "execute browser page down");
  EXPECT_EQ(index, 4);
  EXPECT_EQ(position, 1);

  // An earlier command that begins a later one wins.
  EXPECT_EQ(FindTypedCommand("execute level 10", index, position), "execute level 1");
  EXPECT_EQ(index, 65);

  EXPECT_EQ(FindTypedCommand("search", index, position), "");
  // Without a match both outputs are still set, to -1 and 0, so values from the search before do
  // not linger.
  EXPECT_EQ(index, -1);
  EXPECT_EQ(position, 0);

  SetInterfaceEnglish(false);
  // Accented capitals are folded too: byte C1 in the input matches E1 in the command. The English
  // command tried next is no longer known.
  EXPECT_EQ(FindTypedCommand("EJECUTAR VISTA \xC1RBOL", index, position),
            "ejecutar vista \xE1rbol");
  EXPECT_EQ(index, 17);
  EXPECT_EQ(FindTypedCommand("execute search", index, position), "");
}

TEST_F(GrammarTexts, ThePartOfSpeechTableClearsToMinusOne) {
  TPartOfSpeechIndexTable table = {};
  // The table starts at zero with one cell set to 5, so a -1 everywhere can only come from the
  // clearing call.
  table[9][20] = 5;
  ClearPartOfSpeechIndexTable(table);
  for (const auto& row : table) {
    for (int32_t cell : row) EXPECT_EQ(cell, -1);
  }
  EXPECT_EQ(SmallerOf(3, -4), -4);
}

}  // namespace
}  // namespace parlino
