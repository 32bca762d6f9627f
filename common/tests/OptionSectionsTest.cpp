/*
 * Checks that option records survive the trip through the options file, and what the readers do
 * with missing, odd or oversized values. A typical test writes UserFile() as plain text or through
 * a Write function, reads it into typed records and compares the fields. Readers and writers share
 * nothing here but that file on disk, so a write must come before the read that checks it. The
 * fixture supplies fresh folders for each test and collects error messages in box_, so an empty
 * box_.texts means nothing was reported.
 */
#include "common/OptionSections.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "OptionsTestFolders.h"

namespace parlino {
namespace {

using OptionSections = OptionsFilesTest;

// The file exists and has a section, but neither of the two that ReadQTXOptions reads, so the
// defaults come from absent sections and not from an absent file. An absent section is no error:
// no box may appear.
TEST_F(OptionSections, AFileWithoutTheTranslatorSectionsGivesTheirDefaults) {
  WriteFile(UserFile(), "[General Options]\nHint Delay=1\n");
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  ReadQTXOptions(general, advanced);
  EXPECT_EQ(general.DefaultFontName, "Tahoma");
  EXPECT_EQ(general.DefaultFontSize, 10);
  EXPECT_EQ(general.DefaultFontHeight, -13);
  EXPECT_EQ(general.DefaultFontStyle, 0);
  EXPECT_EQ(general.InterfaceOptions.Zoom, "100%");
  EXPECT_TRUE(general.Maximized);
  EXPECT_EQ(general.Print, 2);
  EXPECT_EQ(general.SaveEachPhrases, 100);
  EXPECT_FALSE(general.SpanishAccentsToolbar);
  // Only the closing slash is checked; the path before it is free to differ between machines.
  EXPECT_TRUE(general.DocumentLocation.ends_with("/"));
  EXPECT_TRUE(advanced.AutoDetectLanguage);
  EXPECT_TRUE(advanced.LiteralProperNouns);
  EXPECT_EQ(advanced.Sensitivity, 2);
  EXPECT_EQ(advanced.AuthorGender, TGenero::Masculine);
  EXPECT_TRUE(box_.texts.empty());
}

TEST_F(OptionSections, StoredValuesAreTakenAsTheyRead) {
  WriteFile(UserFile(),
            "[QTX General Options]\n"
            "Default Font Style Italic=1\n"
            "Print=1\n"
            "[QTX Advanced Options]\n"
            "Sensitivity=7\n"          // no range check here
            "Author Gender=1\n"
            "Topic=2\n"
            "Style=3\n");
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  ReadQTXOptions(general, advanced);
  // Each style has a key of its own. Italic=1 alone gives exactly fsItalic, so styles without a
  // key stay off.
  EXPECT_EQ(general.DefaultFontStyle, fsItalic);
  EXPECT_EQ(general.Print, 1);
  EXPECT_EQ(advanced.Sensitivity, 7);
  // Enum fields are stored as numbers: 1 reads as Feminine, 2 as toLaw and 3 as esEMail.
  // Renumbering the enumerators would change the meaning of files already saved.
  EXPECT_EQ(advanced.AuthorGender, TGenero::Feminine);
  EXPECT_EQ(advanced.Topic, TTopico::toLaw);
  EXPECT_EQ(advanced.Style, TEstilo::esEMail);
}

TEST_F(OptionSections, AnUntickedMemberOfASetStaysOff) {
  WriteFile(UserFile(),
            "[Search Options]\n"
            "Part of Speech 7=0\n"   // nouns off
            "Part of Speech 4=1\n"   // the unused member, as stored
            "Word Level 3=0\n"
            "Translation Level 8=0\n"
            "Part of Speech 9=maybe\n"  // unreadable: the default stays
            "[Expression Builder Options]\n"
            "Part of Speech 2=0\n"
            "Level 1=0\n");
  TSearchOptions search;
  ReadSearchOptions(search);
  // Key number n stands for bit n. Starting from the default set, 7=0 clears 1u << 7 and 4=1 sets
  // 1u << 4, while 9=maybe leaves bit 9 as the default has it.
  EXPECT_EQ(search.PartsOfSpeech, (kDefaultPartsOfSpeech & ~(1u << 7)) | (1u << 4));
  EXPECT_EQ(search.WordLevels, kAllLevels & ~(1u << 3));
  EXPECT_EQ(search.TranslationLevels, kAllLevels & ~(1u << 8));

  TCommonToolOptions common;
  TDictionaryOptions dictionary;
  TThesaurusOptions thesaurus;
  TToolWindowPositions positions;
  TExpressionBuilderOptions builder;
  TConjugateOptions conjugate;
  ReadToolOptions(common, dictionary, thesaurus, positions, builder, conjugate);
  // The same key names in another section form a separate set: Part of Speech 7=0 under [Search
  // Options] does not reach this one, where only bit 2 is cleared.
  EXPECT_EQ(builder.PartsOfSpeech, kDefaultPartsOfSpeech & ~(1u << 2));
  EXPECT_EQ(builder.Levels, kAllLevels & ~(1u << 1));

  // What is written reads back the same.
  WriteSearchOptions(search);
  // A fresh record, so that equality can't come from values left over from the first read.
  TSearchOptions reread;
  ReadSearchOptions(reread);
  EXPECT_EQ(reread, search);
}

TEST_F(OptionSections, WordsAreCutToFiftyCharactersAndKeptAsEngineText) {
  // Ten characters over the limit of fifty, used for both a std::string field and a fixed text
  // field.
  const std::string longWord(60, 'x');
  WriteFile(UserFile(),
            "[Verbaro]\n"
            "Initial Word=" + longWord + "\n"
            "Startup Tool=259\n"  // beyond a byte: the default
            "[Search Options]\n"
            "Wildcard Contain=ni\xC3\xB1o\n"
            "Wildcard Finish With=" + longWord + "\n");
  TCommonToolOptions common;
  ReadCommonToolOptions(common);
  EXPECT_EQ(common.InitialWord, std::string(50, 'x'));
  // 259 is refused, not cut to its low byte, which would give 259 - 256 = 3.
  EXPECT_EQ(common.StartupTool, 1);

  TSearchOptions search;
  ReadSearchOptions(search);
  // The two UTF-8 bytes C3 B1 become the single cp1252 byte F1, so the text held in memory is four
  // bytes long.
  EXPECT_EQ(search.WildcardContain.View(), "ni\xF1o");  // cp1252
  EXPECT_EQ(search.WildcardFinishWith.View(), std::string(50, 'x'));

  WriteFile(UserFile(), "[Verbaro]\nInitial Word=\n");
  ReadCommonToolOptions(common);
  // A key that is present but empty counts as a stored value. The record still holds fifty x's
  // from the read above, so the reader has to overwrite the field and not skip it.
  EXPECT_EQ(common.InitialWord, "");
}

// The records start from their defaults and are then changed, because a key that was never written
// would read back as its default. Maximized, for instance, is true by default, so false returns
// only if it was really stored.
TEST_F(OptionSections, EverySectionReadsBackWhatWasWritten) {
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  SetDefaultQTXGeneralOptions(general);
  SetDefaultQTXAdvancedOptions(advanced);
  general.DefaultFontName = "DejaVu Sans";
  general.DefaultFontStyle = fsBold | fsStrikeOut;
  // A negative coordinate must keep its sign through the text form.
  general.Left = -20;
  general.InterfaceOptions.BackgroundImage = "/home/u/fondo.png";
  general.Maximized = false;
  advanced.Address = TDireccion::Informal;
  advanced.Topic = TTopico::toMedicine;
  advanced.CheckForNOmission = true;
  WriteQTXOptions(general, advanced);

  TCommonToolOptions common;
  TDictionaryOptions dictionary;
  TThesaurusOptions thesaurus;
  TConjugateOptions conjugate;
  TExpressionBuilderOptions builder;
  TToolWindowPositions positions;
  SetDefaultToolsOptions(common);
  SetDefaultDictionaryOptions(dictionary);
  SetDefaultThesaurusOptions(thesaurus);
  SetDefaultConjugateOptions(conjugate);
  SetDefaultExpressionBuilderOptions(builder);
  common.InitialWord = "ca\xF1\xF3n";
  common.BrowserWords = 12;
  dictionary.View = 1;
  dictionary.DisplayUserWordsFirst = true;
  thesaurus.DisplayColorCode = true;
  conjugate.InitialTense = 16;
  builder.PhraseType = 2;
  // Bits 1 and 2 only, so the other level keys have to be written as off; left out, they would
  // read back as the default.
  builder.Levels = 0x0006;
  positions.Thesaurus = TRect{1, 2, 3, 4};
  positions.ExpressionBuilder = TRect{5, 6, 7, 8};
  WriteAllToolOptions(common, dictionary, thesaurus, positions, builder, conjugate);
  // This position has a writer of its own. The expected record is updated only after
  // WriteAllToolOptions, so the comparison below holds only if ReadToolOptions picks up what this
  // call stored.
  WriteDictionaryWindowPosition(10, 20, 30, 40);
  positions.Dictionary = TRect{10, 20, 30, 40};

  TTextToSpeechOptions speech;
  SetDefaultTextToSpeechOptions(speech);
  speech.Volume = 40;
  speech.CastilianSpanish = false;
  WriteTextToSpeechOptions(speech);

  // Second records receive the values, so each comparison sets what was read against what was
  // written.
  TQTXGeneralOptions general2;
  TQTXAdvancedOptions advanced2;
  ReadQTXOptions(general2, advanced2);
  EXPECT_EQ(general2, general);
  EXPECT_EQ(advanced2, advanced);

  TCommonToolOptions common2;
  TDictionaryOptions dictionary2;
  TThesaurusOptions thesaurus2;
  TConjugateOptions conjugate2;
  TExpressionBuilderOptions builder2;
  TToolWindowPositions positions2;
  ReadToolOptions(common2, dictionary2, thesaurus2, positions2, builder2, conjugate2);
  EXPECT_EQ(common2, common);
  EXPECT_EQ(dictionary2, dictionary);
  EXPECT_EQ(thesaurus2, thesaurus);
  EXPECT_EQ(conjugate2, conjugate);
  EXPECT_EQ(builder2, builder);
  EXPECT_EQ(positions2, positions);

  TTextToSpeechOptions speech2;
  ReadTextToSpeechOptions(speech2);
  EXPECT_EQ(speech2, speech);
  EXPECT_TRUE(box_.texts.empty());

  // The file is UTF-8: engine text is converted on the way.
  EXPECT_NE(ReadFile(UserFile()).find("[Verbaro]\r\n"), std::string::npos);
  // F1 and F3 in memory become C3 B1 and C3 B3 in the file, and lines of a newly created file end
  // in CRLF.
  EXPECT_NE(ReadFile(UserFile()).find("Initial Word=ca\xC3\xB1\xC3\xB3n\r\n"), std::string::npos);
}

TEST_F(OptionSections, ReadersGivenAFileUseItAndOpenNothing) {
  IniFile file;
  file.SetText("[Text-to-Speech Options]\nSpeed=70\n");
  TTextToSpeechOptions speech;
  ReadTextToSpeechOptions(speech, &file);
  EXPECT_EQ(speech.Speed, 70);
  EXPECT_EQ(speech.Volume, 92);
  // Opening the user's options creates the OV folder, so its absence proves that the reader used
  // only the IniFile it was given. Speed comes from that file and Volume from the defaults.
  EXPECT_FALSE(std::filesystem::exists(userFolder_ / "OV"));
}

TEST_F(OptionSections, TheOutsideProgramsSectionsStartFromTheirDefaults) {
  TTapvoroOptions tapvoro;
  // A value other than the default, to show that the reader resets fields whose keys are missing
  // instead of leaving them alone. The two strings below start as x and y for the same reason.
  tapvoro.MouseMessage = 1;
  ReadTapvoroOptions(tapvoro);
  EXPECT_EQ(tapvoro, TTapvoroOptions{});
  EXPECT_EQ(tapvoro.MouseMessage, 516);
  EXPECT_EQ(tapvoro.OutputWindowWidth, 248);
  EXPECT_EQ(tapvoro.OutputWindowHeight, 150);
  EXPECT_EQ(tapvoro.WindowPosition, 0);
  std::string source = "x";
  std::string translated = "y";
  ReadNetvarelPaths(source, translated);
  EXPECT_EQ(source, "");
  EXPECT_EQ(translated, "");
  // The folder comes with the first opening, the file with the first save.
  EXPECT_TRUE(std::filesystem::is_directory(UserFile().parent_path()));
  EXPECT_FALSE(std::filesystem::exists(UserFile()));
  // This first save creates the file, and the read after it must replace the empty paths.
  WriteNetvarelPaths("/home/u/web", "/home/u/web/es");
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  ReadNetvarelPaths(source, translated);
  EXPECT_EQ(source, "/home/u/web");
  EXPECT_EQ(translated, "/home/u/web/es");
  EXPECT_TRUE(box_.texts.empty());
}

TEST_F(OptionSections, TapvoroValuesReadAsTheirTypesAndTheRestOfTheFileStays) {
  WriteFile(UserFile(),
            "; kept by hand\n"
            "[Somebody Else]\nA=1\n"
            "[Tapvoro Professional]\nWindow Position=261\nUse Ctrl=2\nMy Own Key=z\n");
  TTapvoroOptions tapvoro;
  ReadTapvoroOptions(tapvoro);
  // Here an oversized number keeps its low byte, 261 - 256 = 5, unlike Startup Tool, which falls
  // back to its default. Use Ctrl=2 reads as true, since it is not zero.
  EXPECT_EQ(tapvoro.WindowPosition, 5);
  EXPECT_TRUE(tapvoro.UseCtrl);
  WriteTapvoroOptions(tapvoro);
  const std::string after = ReadFile(UserFile());
  // The writer stores the values as they were read, 1 for 2 and 5 for 261, and adds keys the file
  // lacked with their defaults, such as Mouse Message=516.
  EXPECT_NE(after.find("Use Ctrl=1"), std::string::npos) << after;
  EXPECT_NE(after.find("Window Position=5"), std::string::npos) << after;
  EXPECT_NE(after.find("Mouse Message=516"), std::string::npos) << after;
  // Comments, foreign sections and unknown keys must survive a save. The bare \n in the second
  // text also shows that existing lines keep their own line ends.
  for (const char* kept : {"; kept by hand", "[Somebody Else]\nA=1", "My Own Key=z"})
    EXPECT_NE(after.find(kept), std::string::npos) << kept << "\n" << after;
}

TEST_F(OptionSections, AnUnwritableFileShowsOneBoxPerWriter) {
  // A directory at the file's path makes the save fail whatever the user's permissions.
  std::filesystem::create_directories(UserFile());  // a folder where the file should be
  WriteTapvoroOptions(TTapvoroOptions{});
  // One message for the whole call, although the writer stores several keys; the second writer
  // then adds one of its own.
  EXPECT_EQ(box_.texts.size(), 1u);
  WriteNetvarelPaths("a", "b");
  EXPECT_EQ(box_.texts.size(), 2u);
}

}  // namespace
}  // namespace parlino
