/*
 * Loads and saves option records, such as those of the translator, the searches, the reference
 * tools and the speech voice, as sections of one options file. Each section has a visit, a lambda
 * that pairs record fields with key names; ReadSection runs it with a SectionReader and
 * WriteSection with a SectionWriter. ReadFrom and WriteTo choose between the caller's open file
 * and one opened for the call, and WriteTo saves once after its callback has filled in the
 * sections. Defaults have to be in the record before a visit reads, because a missing or
 * unreadable key leaves its field alone.
 */
#include "common/OptionSections.h"

#include <memory>

#include "common/OptionFields.h"
#include "platform/AppDataFolders.h"

namespace parlino {
namespace {

// These names are part of the stored format. After a rename the readers no longer find what was
// saved under the old name and give the defaults, and the writers store under the new one.
constexpr const char* kQTXGeneralSection = "QTX General Options";
constexpr const char* kQTXAdvancedSection = "QTX Advanced Options";
constexpr const char* kSearchSection = "Search Options";
// The reference tools' shared section; the configuration center uses the
// same name.
constexpr const char* kToolsSection = "Verbaro";
constexpr const char* kDictionarySection = "Dictionary Options";
constexpr const char* kThesaurusSection = "Thesaurus Options";
constexpr const char* kConjugateSection = "Conjugate Options";
constexpr const char* kExpressionBuilderSection = "Expression Builder Options";
constexpr const char* kSpeechSection = "Text-to-Speech Options";
constexpr const char* kTapvoroSection = "Tapvoro Professional";
constexpr const char* kNetvarelSection = "Netvarel";

// Counts UTF-8 characters, not bytes: a text of 255 letters á passes uncut and takes 510 bytes.
constexpr std::size_t kShortStringCharacters = 255;
// Counts cp1252 bytes, which are characters too, so the limit holds for the word as the record
// keeps it, not for the length of its UTF-8 form in the file.
constexpr std::size_t kWordCharacters = 50;

// Runs `read` on `file`, or on the per-user copy opened for it.
template <class Read>
void ReadFrom(IniFile* file, Read&& read) {
  if (file != nullptr) {
    read(*file);
    return;
  }
  // When no file can be opened, `read` is not run at all, so the callers set up their records
  // before the call and not inside the callback.
  if (auto own = OpenOptionsFile(GetUserAppDataFolder())) read(*own);
}

// Runs `write` on `file`, or on the per-user copy opened for it, and saves.
template <class Write>
void WriteTo(IniFile* file, Write&& write) {
  // Declared outside the if so that a file opened here outlives it: `file` points to what `own`
  // holds during both the write and the save.
  std::unique_ptr<IniFile> own;
  if (file == nullptr) {
    own = OpenOptionsFile(GetUserAppDataFolder());
    // Without a file the callback is not run and nothing is saved; the function returns nothing,
    // so the caller cannot tell this from a completed write.
    if (!own) return;
    file = own.get();
  }
  // The whole callback runs before the save, so however many sections it writes, they cost one
  // save.
  write(*file);
  SaveOptionsFile(*file);
}

// --- One visit per section: keys in the order they are written. ----------

constexpr auto VisitQTXGeneral = [](auto&& v, TQTXGeneralOptions& o) {
  // One line here serves both directions. A field without a line is neither stored nor read and
  // holds its default after a read; a line whose key is renamed no longer finds the value stored
  // under the old key.
  v.Bool("Create Backup Copy", o.CreateBackupCopy);
  v.Bool("Allow Background Save", o.AllowBackgroundSave);
  v.Bool("Save Each", o.SaveEach);
  v.Int("Save Each Phrases", o.SaveEachPhrases);
  v.Byte("Print", o.Print);
  v.Bool("Standard Toolbar", o.StandardToolbar);
  v.Bool("Formatting Toolbar", o.FormattingToolbar);
  v.Bool("Language Toolbar", o.LanguageToolbar);
  v.Bool("Translation Controls Toolbar", o.TranslationControlsToolbar);
  v.Bool("Orvane Tools Toolbar", o.ToolsToolbar);
  v.Bool("Status Bar", o.StatusBar);
  v.Bool("Spanish Accents Toolbar", o.SpanishAccentsToolbar);
  v.Bool("Table Toolbar", o.TableToolbar);
  v.Bool("Advanced Toolbar", o.AdvancedToolbar);
  v.Bool("Show Document Explorer at Startup", o.ShowDocumentExplorerAtStartup);
  v.Byte("Default Font Charset", o.DefaultFontCharset);
  v.Int("Default Font Color", o.DefaultFontColor);
  v.Int("Default Font Height", o.DefaultFontHeight);
  // The limit works both ways: a longer name is cut when it is written, and a longer one found in
  // the file is cut when it is read.
  v.Text("Default Font Name", o.DefaultFontName, kShortStringCharacters);
  v.Byte("Default Font Pitch", o.DefaultFontPitch);
  v.Int("Default Font Size", o.DefaultFontSize);
  // Four keys share one set, each changing only its own bit. If the file has Bold as 1 and no
  // Italic key, the bold bit is set and the italic bit stays as the default had it.
  v.Flag("Default Font Style Bold", o.DefaultFontStyle, fsBold);
  v.Flag("Default Font Style Italic", o.DefaultFontStyle, fsItalic);
  v.Flag("Default Font Style Underline", o.DefaultFontStyle, fsUnderline);
  v.Flag("Default Font Style StrikeOut", o.DefaultFontStyle, fsStrikeOut);
  v.Text("Document Location", o.DocumentLocation, kShortStringCharacters);
  // The main window's rectangle is part of this record, so its four keys are listed here; the tool
  // windows keep theirs in separate TRect records that go through VisitRect.
  v.Int("Left", o.Left);
  v.Int("Top", o.Top);
  v.Int("Right", o.Right);
  v.Int("Bottom", o.Bottom);
  v.Bool("Maximized", o.Maximized);
  // The nested record has no section of its own. Its keys go into the same section as those above,
  // so they must differ from all of them.
  TQTXInterfaceOptions& i = o.InterfaceOptions;
  v.Byte("Document Layout", i.DocumentLayout);
  v.Bool("Show Gridlines", i.ShowGridlines);
  v.Bool("Show Paragraph Symbols", i.ShowParagraphSymbols);
  v.Bool("Show Anchors and Codes", i.ShowAnchorsAndCodes);
  v.Bool("Show Watermark", i.ShowWatermark);
  v.Bool("Show Ruler", i.ShowRuler);
  v.Byte("Editor Arrangement", i.EditorArrangement);
  // Kept as free text without a length limit: the percent sign is stored with the number, and
  // nothing here checks that the text is a number.
  v.Text("Zoom", i.Zoom);
  v.Text("Background Image", i.BackgroundImage);
};

constexpr auto VisitQTXAdvanced = [](auto&& v, TQTXAdvancedOptions& o) {
  v.Bool("Spell Check Before Translation", o.SpellCheckBeforeTranslation);
  v.Bool("Ambiguity Check Before Translation", o.AmbiguityCheckBeforeTranslation);
  v.Bool("Ambiguity Check Case Sensitive", o.AmbiguityCheckCaseSensitive);
  v.Bool("Ambiguity Check Check For Initial H", o.CheckForInitialH);
  v.Bool("Ambiguity Check Check For N Omission", o.CheckForNOmission);
  v.Bool("Auto-Detect Document Language", o.AutoDetectLanguage);
  // The last argument is the highest value the reader accepts. If an enumeration grows past the
  // value named here, this argument must grow too: the writer ignores it and would store the new
  // value, but the reader would refuse it and leave the default.
  v.Enum("Author Gender", o.AuthorGender, TGenero::Feminine);
  v.Enum("Author Number", o.AuthorNumber, TNumero::Plural);
  v.Enum("Address", o.Address, TDireccion::Informal);
  v.Byte("Default Operation", o.DefaultOperation);
  v.Bool("English Meanings", o.EnglishMeanings);
  v.Bool("Show Meaning Descriptors", o.ShowMeaningDescriptors);
  v.Enum("Style", o.Style, TEstilo::esInstructions);
  v.Enum("Topic", o.Topic, TTopico::toMedicine);
  v.Bool("ENTER End of Phrase", o.EnterEndsPhrase);
  v.Bool("Prefer Nouns", o.PreferNouns);
  v.Bool("First Word Is Proper Noun", o.FirstWordIsProperNoun);
  v.Bool("Nouns Are Proper Nouns", o.NounsAreProperNouns);
  v.Bool("Words Are Proper Nouns", o.WordsAreProperNouns);
  v.Bool("Literal Proper Nouns", o.LiteralProperNouns);
  v.Int("Sensitivity", o.Sensitivity);
};

constexpr auto VisitSearch = [](auto&& v, TSearchOptions& o) {
  // Member 0 (adjectives) has no key and keeps its default.
  VisitSetMembers(v, "Part of Speech ", 1, 9, o.PartsOfSpeech);
  // Writes and reads the keys "Extra Part 0" to "Extra Part 9", so ExtraParts must hold at least
  // ten elements. A missing key leaves only its own element at the default.
  for (int i = 0; i < 10; ++i) v.Int("Extra Part " + std::to_string(i), o.ExtraParts[i]);
  v.Int("Gender", o.Gender);
  v.Int("Number", o.Number);
  // The member number is also the bit number: "Word Level 3" stands for mask 1 << 3 = 8. Bit 0 has
  // no key in the level sets, so reading does not change it and writing does not store it.
  VisitSetMembers(v, "Word Level ", 1, 8, o.WordLevels);
  VisitSetMembers(v, "Translation Level ", 1, 8, o.TranslationLevels);
  v.Byte("Word Structure", o.WordStructure);
  v.Int("Phrase Number of Words", o.PhraseWords);
  // The three wildcard texts take the TTextoCorto50 overload of EngineText, which has no length
  // argument; the conversion to and from cp1252 is the same as for other engine texts.
  v.EngineText("Wildcard Start With", o.WildcardStartWith);
  v.EngineText("Wildcard Contain", o.WildcardContain);
  v.EngineText("Wildcard Finish With", o.WildcardFinishWith);
  // The key text differs from the field name and has to stay as it is, since values are stored
  // under it.
  v.Int("Wildcard Largo Wild", o.WildcardLength);
  v.Bool("Wildcard Wildcards", o.Wildcards);
};

constexpr auto VisitCommonTools = [](auto&& v, TCommonToolOptions& o) {
  v.Bool("Show Progress Bar", o.ShowProgressBar);
  v.Bool("Check Spelling", o.CheckSpelling);
  v.Bool("Display Dictionary Browser", o.DisplayDictionaryBrowser);
  v.Bool("Complete Word While you Write", o.CompleteWord);
  v.Bool("Keep Record of All Searches", o.KeepSearchRecord);
  v.Bool("Empty History File on Exit", o.EmptyHistoryOnExit);
  // Without a `last` argument any value from 0 to 255 is accepted, so a stored 9 reaches the
  // caller although no tool has that number. A stored 300 does not fit the byte and leaves the
  // default.
  v.Byte("Startup Tool", o.StartupTool);
  v.Int("Dictionary Browser Delay", o.BrowserDelay);
  v.Int("Dictionary Browser Number Of Words To Display", o.BrowserWords);
  v.Byte("Initial Word Selection", o.InitialWordSelection);
  // On reading, the word is converted first and then cut, so an accented letter counts as one of
  // the 50 characters and not as its two UTF-8 bytes.
  v.EngineText("Initial Word", o.InitialWord, kWordCharacters);
};

constexpr auto VisitDictionary = [](auto&& v, TDictionaryOptions& o) {
  // The same key names appear in the other tool sections without clashing, because a lookup uses
  // section and key together. Within this section Left, Top, Right and Bottom are taken by the
  // window rectangle and must not be used for an option.
  v.Bool("Apply Restrictions", o.ApplyRestrictions);
  v.Bool("Standard Toolbar", o.StandardToolbar);
  v.Bool("Controls Toolbar", o.ControlsToolbar);
  v.Bool("Search Toolbar", o.SearchToolbar);
  v.Bool("Display Root Expressions", o.DisplayRootExpressions);
  v.Bool("Display Related Expressions", o.DisplayRelatedExpressions);
  v.Bool("Display User Words First", o.DisplayUserWordsFirst);
  v.Bool("Display Meaning Descriptors", o.DisplayMeaningDescriptors);
  v.Bool("Display Translations", o.DisplayTranslations);
  v.Bool("English Meanings", o.EnglishMeanings);
  v.Byte("View", o.View);
};

constexpr auto VisitThesaurus = [](auto&& v, TThesaurusOptions& o) {
  v.Bool("Apply Restrictions", o.ApplyRestrictions);
  v.Bool("Standard Toolbar", o.StandardToolbar);
  v.Bool("Controls Toolbar", o.ControlsToolbar);
  v.Bool("Search Toolbar", o.SearchToolbar);
  v.Bool("Display Maximum Number of Synonyms", o.DisplayMaximumSynonyms);
  v.Bool("Display Color Code", o.DisplayColorCode);
  v.Bool("English Meanings", o.EnglishMeanings);
  v.Byte("View", o.View);
};

constexpr auto VisitConjugate = [](auto&& v, TConjugateOptions& o) {
  v.Bool("Apply Restrictions", o.ApplyRestrictions);
  v.Bool("Standard Toolbar", o.StandardToolbar);
  v.Bool("Controls Toolbar", o.ControlsToolbar);
  v.Bool("Search Toolbar", o.SearchToolbar);
  v.Bool("Negative", o.Negative);
  v.Bool("Interrogative", o.Interrogative);
  v.Bool("Formal", o.Formal);
  v.Bool("English Meanings", o.EnglishMeanings);
  v.Int("Initial Tense", o.InitialTense);
};

constexpr auto VisitExpressionBuilder = [](auto&& v, TExpressionBuilderOptions& o) {
  v.Bool("Display Translations", o.DisplayTranslations);
  v.Bool("Use Plural, Feminine and Conjugations", o.UseInflections);
  // A switch, not a number, whatever the key says: a stored 50 reads as true and is written back
  // as 1.
  v.Bool("Maximum Number of Phrases", o.MaximumPhrases);
  v.Bool("Standard Toolbar", o.StandardToolbar);
  v.Bool("Controls Toolbar", o.ControlsToolbar);
  v.Bool("Search Toolbar", o.SearchToolbar);
  v.Bool("Apply Restrictions", o.ApplyRestrictions);
  v.Byte("Type of Phrase", o.PhraseType);
  // Same keys and bits as the parts of speech in the search section, but stored separately, so
  // changing one set does not affect the other. Bit 0 again has no key and keeps its default.
  VisitSetMembers(v, "Part of Speech ", 1, 9, o.PartsOfSpeech);
  VisitSetMembers(v, "Level ", 1, 8, o.Levels);
  v.Int("Phrase Number of Words", o.PhraseWords);
};

// Shared by the four tool windows; the section name passed with it decides whose rectangle is read
// or written.
constexpr auto VisitRect = [](auto&& v, TRect& r) {
  v.Int("Left", r.Left);
  v.Int("Top", r.Top);
  v.Int("Right", r.Right);
  v.Int("Bottom", r.Bottom);
};

constexpr auto VisitSpeech = [](auto&& v, TTextToSpeechOptions& o) {
  // The numbers of this section are taken as stored, with no range check on reading or writing: a
  // stored volume of 150 reads as 150. Code that needs a range has to check it after the read.
  v.Int("Voice Index", o.VoiceIndex);
  v.Int("Gender", o.Gender);
  v.Int("Head Size", o.HeadSize);
  v.Int("Pitch Baseline", o.PitchBaseline);
  v.Int("Pitch Fluctuation", o.PitchFluctuation);
  v.Int("Roughness", o.Roughness);
  v.Int("Breathiness", o.Breathiness);
  v.Int("Speed", o.Speed);
  v.Int("Volume", o.Volume);
  v.Bool("American English", o.AmericanEnglish);
  v.Bool("Castilian Spanish", o.CastilianSpanish);
};

constexpr auto VisitTapvoro = [](auto&& v, TTapvoroOptions& o) {
  v.Bool("Use Ctrl", o.UseCtrl);
  v.Bool("Use Shift", o.UseShift);
  v.Bool("Use Alt", o.UseAlt);
  v.Int("Mouse Message", o.MouseMessage);
  v.Bool("Display Translations", o.DisplayTranslations);
  v.Bool("Dictionary View", o.DictionaryView);
  v.Int("Output Window Width", o.OutputWindowWidth);
  v.Int("Output Window Height", o.OutputWindowHeight);
  // Unlike Byte, LowByte has no rejected range: a stored 256 reads as 0 and a stored -1 as 255,
  // where Byte would keep the default for both.
  v.LowByte("Window Position", o.WindowPosition);
  v.Bool("Display Startup Window", o.DisplayStartupWindow);
};

// Bundles the two folders because a visit takes a single record; it is used only inside this
// section's reader and writer.
struct TNetvarelPaths {
  std::string Source;
  std::string Translated;
};
constexpr auto VisitNetvarel = [](auto&& v, TNetvarelPaths& o) {
  // Neither path has a length limit, unlike the document location of the translator, so long
  // folder names are stored whole.
  v.Text("Source Files Path", o.Source);
  v.Text("Translated Files Path", o.Translated);
};

// Reads the section's keys over what the record holds (its defaults).
template <class Record, class Visit>
void ReadSection(const IniFile& file, const char* section, Record& record, Visit visit) {
  // The reader object is a temporary that lives for this one call. It keeps a reference to the
  // file and a view of the section name, so a visit must not store it for later use.
  visit(SectionReader(file, section), record);
}

// Writes a copy of the record: the visits take records they could change.
template <class Record, class Visit>
void WriteSection(IniFile& file, const char* section, const Record& record, Visit visit) {
  Record copy = record;
  visit(SectionWriter(file, section), copy);
}

// Does not clear the rectangle itself. A key that is missing leaves its side as the caller passed
// it, which is why the callers start from an empty TRect.
void ReadRect(const IniFile& file, const char* section, TRect& rect) {
  ReadSection(file, section, rect, VisitRect);
}

// Opens the per-user file, changes the four keys of one rectangle and saves, all in one call. To
// store several rectangles together, write them in one WriteTo callback instead, as
// WriteAllToolOptions does.
void WriteRect(const char* section, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  WriteTo(nullptr, [&](IniFile& f) {
    // The braces fill TRect in the order its fields are declared: left, top, right, bottom.
    // Reordering the fields in the struct would silently swap the sides stored here.
    WriteSection(f, section, TRect{left, top, right, bottom}, VisitRect);
  });
}

}  // namespace

// --- Defaults ---------------------------------------------------------------

void SetDefaultQTXGeneralOptions(TQTXGeneralOptions& o) {
  // The reset gives the fields not named below their initial values, such as a rectangle of zeros,
  // document layout 0 and an empty background image. It also removes whatever the caller's record
  // held before.
  o = TQTXGeneralOptions{};
  o.CreateBackupCopy = true;
  o.AllowBackgroundSave = true;
  o.SaveEach = false;
  o.SaveEachPhrases = 100;
  o.Print = 2;
  o.StandardToolbar = true;
  o.FormattingToolbar = true;
  o.LanguageToolbar = true;
  o.TranslationControlsToolbar = true;
  o.ToolsToolbar = true;
  o.StatusBar = true;
  o.SpanishAccentsToolbar = false;
  o.TableToolbar = true;
  o.AdvancedToolbar = true;
  o.ShowDocumentExplorerAtStartup = false;
  o.DefaultFontCharset = 0;
  o.DefaultFontColor = 0;
  // Height and size are separate fields with separate keys, and nothing here derives one from the
  // other; whoever changes one default has to look at the other.
  o.DefaultFontHeight = -13;
  o.DefaultFontName = "Tahoma";
  o.DefaultFontPitch = 0;
  o.DefaultFontSize = 10;
  o.DefaultFontStyle = 0;
  // The root of the system drive has no meaning here: documents start in
  // the user's home folder.
  o.DocumentLocation = platform::UserHomeFolder() + "/";
  o.Maximized = true;
  o.InterfaceOptions.Zoom = "100%";
}

void SetDefaultQTXAdvancedOptions(TQTXAdvancedOptions& o) {
  // After the reset the author is masculine and singular, the address formal, and style and topic
  // are esNormal and toNone; the checks before translation are off. Only the defaults that differ
  // from the initial values are set below.
  o = TQTXAdvancedOptions{};
  o.AutoDetectLanguage = true;
  o.EnglishMeanings = true;
  o.ShowMeaningDescriptors = true;
  o.LiteralProperNouns = true;
  o.Sensitivity = 2;
}

void SetDefaultToolsOptions(TCommonToolOptions& o) {
  o = TCommonToolOptions{};
  o.ShowProgressBar = true;
  o.CheckSpelling = true;
  o.DisplayDictionaryBrowser = true;
  o.CompleteWord = false;
  o.KeepSearchRecord = true;
  o.EmptyHistoryOnExit = false;
  o.StartupTool = 1;
  o.BrowserDelay = 100;
  o.BrowserWords = 8;
  o.InitialWordSelection = 1;
  // The count comes first and the character second: this gives the one-letter word "a", which has
  // the same byte in cp1252 and in UTF-8.
  o.InitialWord.assign(1, 'a');
}

void SetDefaultDictionaryOptions(TDictionaryOptions& o) {
  o = TDictionaryOptions{};
  o.ApplyRestrictions = true;
  o.StandardToolbar = true;
  o.ControlsToolbar = true;
  o.SearchToolbar = true;
  o.DisplayRootExpressions = true;
  o.DisplayRelatedExpressions = true;
  o.DisplayUserWordsFirst = false;
  o.DisplayMeaningDescriptors = true;
  o.DisplayTranslations = true;
  o.EnglishMeanings = true;
}

void SetDefaultThesaurusOptions(TThesaurusOptions& o) {
  // The switches not set below, for the maximum number of synonyms and the color code, stay off,
  // and the view stays 0.
  o = TThesaurusOptions{};
  o.ApplyRestrictions = true;
  o.StandardToolbar = true;
  o.ControlsToolbar = true;
  o.SearchToolbar = true;
  o.EnglishMeanings = true;
}

void SetDefaultConjugateOptions(TConjugateOptions& o) {
  // Negative, interrogative and formal stay off after the reset, and the initial tense stays 0.
  o = TConjugateOptions{};
  o.ApplyRestrictions = true;
  o.StandardToolbar = true;
  o.ControlsToolbar = true;
  o.SearchToolbar = true;
  o.EnglishMeanings = true;
}

void SetDefaultExpressionBuilderOptions(TExpressionBuilderOptions& o) {
  o = TExpressionBuilderOptions{};
  o.DisplayTranslations = true;
  o.StandardToolbar = true;
  o.ControlsToolbar = true;
  o.SearchToolbar = true;
  o.ApplyRestrictions = true;
  // The sets start filled and not empty, because the reader changes them bit by bit. A file with
  // only "Level 3" = 0 clears the bit of value 8 from Levels and leaves the other levels as they
  // are here.
  o.PartsOfSpeech = kDefaultPartsOfSpeech;
  o.Levels = kAllLevels;
  o.PhraseWords = 5;
}

void ClearToolWindowPositions(TToolWindowPositions& positions) {
  positions = TToolWindowPositions{};
}

void SetDefaultTextToSpeechOptions(TTextToSpeechOptions& o) {
  // The reset leaves voice index, gender, roughness and breathiness at 0; the other values follow.
  o = TTextToSpeechOptions{};
  o.HeadSize = 50;
  o.PitchBaseline = 65;
  o.PitchFluctuation = 30;
  o.Speed = 50;
  o.Volume = 92;
  o.AmericanEnglish = true;
  o.CastilianSpanish = true;
}

// --- Translator -------------------------------------------------------------

void ReadQTXOptions(TQTXGeneralOptions& general, TQTXAdvancedOptions& advanced, IniFile* file) {
  // Both records are filled before the file is opened, so the caller gets complete defaults even
  // if the opening fails.
  SetDefaultQTXGeneralOptions(general);
  SetDefaultQTXAdvancedOptions(advanced);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kQTXGeneralSection, general, VisitQTXGeneral);
    ReadSection(f, kQTXAdvancedSection, advanced, VisitQTXAdvanced);
  });
}

void WriteQTXOptions(const TQTXGeneralOptions& general, const TQTXAdvancedOptions& advanced,
                     IniFile* file) {
  // Both sections are written in one callback, so they are saved together and cannot end up stored
  // by separate saves.
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kQTXGeneralSection, general, VisitQTXGeneral);
    WriteSection(f, kQTXAdvancedSection, advanced, VisitQTXAdvanced);
  });
}

// --- Searches ---------------------------------------------------------------

void ReadSearchOptions(TSearchOptions& options, IniFile* file) {
  // Also replaces what the caller's record held: the result is the defaults plus the stored keys,
  // not the earlier contents plus the stored keys.
  SetDefaultSearchOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kSearchSection, options, VisitSearch);
  });
}

void WriteSearchOptions(const TSearchOptions& options, IniFile* file) {
  WriteTo(file,
          [&](IniFile& f) { WriteSection(f, kSearchSection, options, VisitSearch); });
}

// --- Tools ------------------------------------------------------------------

void ReadCommonToolOptions(TCommonToolOptions& options, IniFile* file) {
  // The readers of the single tools below follow the same steps: defaults, then a file, then the
  // one section. They do not read the window rectangle, which has its own readers.
  SetDefaultToolsOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kToolsSection, options, VisitCommonTools);
  });
}

void ReadDictionaryOptions(TDictionaryOptions& options, IniFile* file) {
  SetDefaultDictionaryOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kDictionarySection, options, VisitDictionary);
  });
}

void ReadThesaurusOptions(TThesaurusOptions& options, IniFile* file) {
  SetDefaultThesaurusOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kThesaurusSection, options, VisitThesaurus);
  });
}

void ReadConjugateOptions(TConjugateOptions& options, IniFile* file) {
  SetDefaultConjugateOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kConjugateSection, options, VisitConjugate);
  });
}

void ReadExpressionBuilderOptions(TExpressionBuilderOptions& options, IniFile* file) {
  SetDefaultExpressionBuilderOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kExpressionBuilderSection, options, VisitExpressionBuilder);
  });
}

void ReadDictionaryWindowPosition(TRect& rect, IniFile* file) {
  // A window without stored keys therefore comes back as 0, 0, 0, 0. With only some keys stored
  // the rest are 0: a file with just Left = 10 gives 10, 0, 0, 0.
  rect = TRect{};
  ReadFrom(file, [&](const IniFile& f) { ReadRect(f, kDictionarySection, rect); });
}

void ReadThesaurusWindowPosition(TRect& rect, IniFile* file) {
  rect = TRect{};
  ReadFrom(file, [&](const IniFile& f) { ReadRect(f, kThesaurusSection, rect); });
}

void ReadConjugateWindowPosition(TRect& rect, IniFile* file) {
  rect = TRect{};
  ReadFrom(file, [&](const IniFile& f) { ReadRect(f, kConjugateSection, rect); });
}

void ReadExpressionBuilderWindowPosition(TRect& rect, IniFile* file) {
  rect = TRect{};
  ReadFrom(file, [&](const IniFile& f) { ReadRect(f, kExpressionBuilderSection, rect); });
}

void ReadToolOptions(TCommonToolOptions& common, TDictionaryOptions& dictionary,
                     TThesaurusOptions& thesaurus, TToolWindowPositions& positions,
                     TExpressionBuilderOptions& expressionBuilder, TConjugateOptions& conjugate,
                     IniFile* file) {
  // All six records are reset before the one ReadFrom below, since its callback may not run. The
  // matching single readers would be nine calls, each opening the file again when `file` is null.
  ClearToolWindowPositions(positions);
  SetDefaultToolsOptions(common);
  SetDefaultDictionaryOptions(dictionary);
  SetDefaultThesaurusOptions(thesaurus);
  SetDefaultConjugateOptions(conjugate);
  SetDefaultExpressionBuilderOptions(expressionBuilder);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kToolsSection, common, VisitCommonTools);
    ReadSection(f, kDictionarySection, dictionary, VisitDictionary);
    // A second pass over the same section: the options above skip the rectangle keys, and this one
    // reads nothing else.
    ReadRect(f, kDictionarySection, positions.Dictionary);
    ReadSection(f, kThesaurusSection, thesaurus, VisitThesaurus);
    ReadRect(f, kThesaurusSection, positions.Thesaurus);
    ReadSection(f, kConjugateSection, conjugate, VisitConjugate);
    ReadRect(f, kConjugateSection, positions.Conjugate);
    ReadSection(f, kExpressionBuilderSection, expressionBuilder, VisitExpressionBuilder);
    ReadRect(f, kExpressionBuilderSection, positions.ExpressionBuilder);
  });
}

void WriteDictionaryWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Changes only the rectangle keys, so a closing window does not write the options of its tool,
  // which may have been changed elsewhere since it read them.
  WriteRect(kDictionarySection, left, top, right, bottom);
}

void WriteThesaurusWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  WriteRect(kThesaurusSection, left, top, right, bottom);
}

void WriteConjugateWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  WriteRect(kConjugateSection, left, top, right, bottom);
}

void WriteExpressionBuilderWindowPosition(int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) {
  WriteRect(kExpressionBuilderSection, left, top, right, bottom);
}

void WriteCommonToolOptions(const TCommonToolOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kToolsSection, options, VisitCommonTools);
  });
}

void WriteDictionaryOptions(const TDictionaryOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kDictionarySection, options, VisitDictionary);
  });
}

void WriteThesaurusOptions(const TThesaurusOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kThesaurusSection, options, VisitThesaurus);
  });
}

void WriteConjugateOptions(const TConjugateOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kConjugateSection, options, VisitConjugate);
  });
}

void WriteExpressionBuilderOptions(const TExpressionBuilderOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    WriteSection(f, kExpressionBuilderSection, options, VisitExpressionBuilder);
  });
}

void WriteAllToolOptions(const TCommonToolOptions& common, const TDictionaryOptions& dictionary,
                         const TThesaurusOptions& thesaurus, const TToolWindowPositions& positions,
                         const TExpressionBuilderOptions& expressionBuilder,
                         const TConjugateOptions& conjugate) {
  // Takes no file from the caller: it opens the per-user copy, and all nine writes below share it
  // and its single save.
  WriteTo(nullptr, [&](IniFile& f) {
    WriteSection(f, kToolsSection, common, VisitCommonTools);
    WriteSection(f, kDictionarySection, dictionary, VisitDictionary);
    // Uses WriteSection with VisitRect and not WriteRect, which would open and save a file of its
    // own for each rectangle.
    WriteSection(f, kDictionarySection, positions.Dictionary, VisitRect);
    WriteSection(f, kThesaurusSection, thesaurus, VisitThesaurus);
    WriteSection(f, kThesaurusSection, positions.Thesaurus, VisitRect);
    WriteSection(f, kConjugateSection, conjugate, VisitConjugate);
    WriteSection(f, kConjugateSection, positions.Conjugate, VisitRect);
    WriteSection(f, kExpressionBuilderSection, expressionBuilder,
                 VisitExpressionBuilder);
    WriteSection(f, kExpressionBuilderSection, positions.ExpressionBuilder,
                 VisitRect);
  });
}

// --- Speech -----------------------------------------------------------------

void SetDefaultTapvoroOptions(TTapvoroOptions& options) { options = TTapvoroOptions{}; }

void ReadTapvoroOptions(TTapvoroOptions& options, IniFile* file) {
  // These defaults are the initial values in the struct itself, for example an output window of
  // 248 by 150. To change a default, edit the struct; no assignments follow the reset as in the
  // other default routines.
  SetDefaultTapvoroOptions(options);
  ReadFrom(file, [&](const IniFile& f) { ReadSection(f, kTapvoroSection, options, VisitTapvoro); });
}

void WriteTapvoroOptions(const TTapvoroOptions& options, IniFile* file) {
  WriteTo(file, [&](IniFile& f) { WriteSection(f, kTapvoroSection, options, VisitTapvoro); });
}

void ReadNetvarelPaths(std::string& sourceFolder, std::string& translatedFolder, IniFile* file) {
  ReadFrom(file, [&](const IniFile& f) {
    TNetvarelPaths paths;
    ReadSection(f, kNetvarelSection, paths, VisitNetvarel);
    sourceFolder = paths.Source;
    translatedFolder = paths.Translated;
  });
}

void WriteNetvarelPaths(const std::string& sourceFolder, const std::string& translatedFolder,
                        IniFile* file) {
  WriteTo(file, [&](IniFile& f) {
    // The braces follow the field order of TNetvarelPaths, source before translated. Both are
    // strings, so a swap would compile and store each folder under the other's key.
    WriteSection(f, kNetvarelSection, TNetvarelPaths{sourceFolder, translatedFolder},
                 VisitNetvarel);
  });
}

void ReadTextToSpeechOptions(TTextToSpeechOptions& options, IniFile* file) {
  SetDefaultTextToSpeechOptions(options);
  ReadFrom(file, [&](const IniFile& f) {
    ReadSection(f, kSpeechSection, options, VisitSpeech);
  });
}

void WriteTextToSpeechOptions(const TTextToSpeechOptions& options, IniFile* file) {
  WriteTo(file,
          [&](IniFile& f) { WriteSection(f, kSpeechSection, options, VisitSpeech); });
}

}  // namespace parlino
