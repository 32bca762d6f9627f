// The option sections of the per-user options file besides [General Options]
// and [File Locations]: the translator's document handling and display
// ([QTX General Options]) and linguistic defaults ([QTX Advanced Options]),
// the search restrictions ([Search Options]), the reference tools ([Verbaro],
// [Dictionary Options], [Thesaurus Options], [Conjugate Options],
// [Expression Builder Options], each tool window also with its rectangle)
// and the speech voice ([Text-to-Speech Options]).
//
// Records start zeroed; the SetDefault routines give the defaults; every
// reader first sets its record's defaults. A reader or writer given an open
// file works on it (a writer also saves it) and leaves it open; without one
// it opens the per-user copy itself. Failures show the options error box
// once (Common_Ini.h).
#pragma once

#include <cstdint>
#include <string>

#include "common/Common_Ini.h"
#include "common/DocumentProperties.h"
#include "common/IniFile.h"
#include "common/SearchOptions.h"

namespace parlino {

// --- [QTX General Options] -------------------------------------------------

// The document layout of the translator's windows.
struct TQTXInterfaceOptions {
  uint8_t DocumentLayout = 0;  // 0 normal, 1 print, 2 full page
  bool ShowGridlines = false;
  bool ShowParagraphSymbols = false;
  bool ShowAnchorsAndCodes = false;
  bool ShowWatermark = false;
  bool ShowRuler = false;
  uint8_t EditorArrangement = 0;  // the two editors: 0 vertical, 1 horizontal arrangement
  std::string Zoom;
  std::string BackgroundImage;

  bool operator==(const TQTXInterfaceOptions&) const = default;
};

struct TQTXGeneralOptions {
  bool CreateBackupCopy = false;
  bool AllowBackgroundSave = false;
  bool SaveEach = false;
  int32_t SaveEachPhrases = 0;
  // 0 print with the program's own printing, 1 with the favourite word
  // processor, 2 ask each time.
  uint8_t Print = 0;
  bool StandardToolbar = false;
  bool FormattingToolbar = false;
  bool LanguageToolbar = false;
  bool TranslationControlsToolbar = false;
  bool ToolsToolbar = false;
  bool StatusBar = false;
  bool SpanishAccentsToolbar = false;
  bool TableToolbar = false;
  bool AdvancedToolbar = false;
  bool ShowDocumentExplorerAtStartup = false;
  uint8_t DefaultFontCharset = 0;
  int32_t DefaultFontColor = 0;
  int32_t DefaultFontHeight = 0;
  std::string DefaultFontName;  // at most 255 characters
  uint8_t DefaultFontPitch = 0;
  int32_t DefaultFontSize = 0;
  TFontStyles DefaultFontStyle = 0;
  std::string DocumentLocation;  // at most 255 characters
  // The main window's rectangle and state.
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Maximized = false;
  TQTXInterfaceOptions InterfaceOptions;

  bool operator==(const TQTXGeneralOptions&) const = default;
};

// --- [QTX Advanced Options] ------------------------------------------------

// The translator's checks and the document options the translation calls
// take by default.
struct TQTXAdvancedOptions {
  bool SpellCheckBeforeTranslation = false;
  bool AmbiguityCheckBeforeTranslation = false;
  bool AmbiguityCheckCaseSensitive = false;
  bool CheckForInitialH = false;
  bool CheckForNOmission = false;
  bool AutoDetectLanguage = false;
  TGenero AuthorGender = TGenero::Masculine;
  TNumero AuthorNumber = TNumero::Singular;
  TDireccion Address = TDireccion::Formal;
  uint8_t DefaultOperation = 0;  // 0 translation, 1 interpretation
  bool EnglishMeanings = false;  // meanings shown in English, else Spanish
  bool ShowMeaningDescriptors = false;
  TEstilo Style = TEstilo::esNormal;
  TTopico Topic = TTopico::toNone;
  bool EnterEndsPhrase = false;
  bool PreferNouns = false;
  bool FirstWordIsProperNoun = false;
  bool NounsAreProperNouns = false;
  bool WordsAreProperNouns = false;
  bool LiteralProperNouns = false;
  int32_t Sensitivity = 0;  // 0 to 4; taken as stored

  bool operator==(const TQTXAdvancedOptions&) const = default;
};

void SetDefaultQTXGeneralOptions(TQTXGeneralOptions& options);
void SetDefaultQTXAdvancedOptions(TQTXAdvancedOptions& options);
void ReadQTXOptions(TQTXGeneralOptions& general, TQTXAdvancedOptions& advanced,
                    IniFile* file = nullptr);
void WriteQTXOptions(const TQTXGeneralOptions& general, const TQTXAdvancedOptions& advanced,
                     IniFile* file = nullptr);

// --- [Search Options] ------------------------------------------------------

// Stored set members (parts of speech 1 to 9, levels 1 to 8) each replace
// the default member, so a member the user turned off stays off; a member
// without a key keeps its default.
void ReadSearchOptions(TSearchOptions& options, IniFile* file = nullptr);
void WriteSearchOptions(const TSearchOptions& options, IniFile* file = nullptr);

// --- The reference tools ---------------------------------------------------

// [Verbaro]: what all the tools share.
struct TCommonToolOptions {
  bool ShowProgressBar = false;
  bool CheckSpelling = false;  // spell-check a word that was not found
  bool DisplayDictionaryBrowser = false;
  bool CompleteWord = false;  // complete the word while it is typed
  bool KeepSearchRecord = false;
  bool EmptyHistoryOnExit = false;
  // 1 dictionary, 2 thesaurus, 3 conjugator, 4 expression builder.
  uint8_t StartupTool = 0;
  int32_t BrowserDelay = 0;  // milliseconds
  int32_t BrowserWords = 0;
  // 0 a random word, 1 the last searched word, 2 the initial word.
  uint8_t InitialWordSelection = 0;
  std::string InitialWord;  // cp1252, at most 50 characters

  bool operator==(const TCommonToolOptions&) const = default;
};

struct TDictionaryOptions {
  bool ApplyRestrictions = false;
  bool StandardToolbar = false;
  bool ControlsToolbar = false;
  bool SearchToolbar = false;
  bool DisplayRootExpressions = false;
  bool DisplayRelatedExpressions = false;
  bool DisplayUserWordsFirst = false;
  bool DisplayMeaningDescriptors = false;
  bool DisplayTranslations = false;  // translations, else synonyms
  bool EnglishMeanings = false;
  uint8_t View = 0;  // 0 normal view, 1 tree view

  bool operator==(const TDictionaryOptions&) const = default;
};

struct TThesaurusOptions {
  bool ApplyRestrictions = false;
  bool StandardToolbar = false;
  bool ControlsToolbar = false;
  bool SearchToolbar = false;
  bool DisplayMaximumSynonyms = false;
  bool DisplayColorCode = false;
  bool EnglishMeanings = false;
  uint8_t View = 0;

  bool operator==(const TThesaurusOptions&) const = default;
};

struct TConjugateOptions {
  bool ApplyRestrictions = false;
  bool StandardToolbar = false;
  bool ControlsToolbar = false;
  bool SearchToolbar = false;
  bool Negative = false;
  bool Interrogative = false;
  bool Formal = false;
  bool EnglishMeanings = false;
  int32_t InitialTense = 0;

  bool operator==(const TConjugateOptions&) const = default;
};

struct TExpressionBuilderOptions {
  bool DisplayTranslations = false;
  bool UseInflections = false;  // plural, feminine and conjugations
  bool MaximumPhrases = false;
  bool StandardToolbar = false;
  bool ControlsToolbar = false;
  bool SearchToolbar = false;
  bool ApplyRestrictions = false;
  // 0 phrases that start with the word, 1 that contain it, 2 that end with it.
  uint8_t PhraseType = 0;
  uint16_t PartsOfSpeech = 0;  // members as in TSearchOptions
  uint16_t Levels = 0;
  int32_t PhraseWords = 0;

  bool operator==(const TExpressionBuilderOptions&) const = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  bool operator==(const TRect&) const = default;
};

// Each tool window's rectangle, stored in that tool's section.
struct TToolWindowPositions {
  TRect Dictionary;
  TRect Conjugate;
  TRect Thesaurus;
  TRect ExpressionBuilder;

  bool operator==(const TToolWindowPositions&) const = default;
};

void SetDefaultToolsOptions(TCommonToolOptions& options);
void SetDefaultDictionaryOptions(TDictionaryOptions& options);
void SetDefaultThesaurusOptions(TThesaurusOptions& options);
void SetDefaultConjugateOptions(TConjugateOptions& options);
void SetDefaultExpressionBuilderOptions(TExpressionBuilderOptions& options);
void ClearToolWindowPositions(TToolWindowPositions& positions);

// Reads, on one opened copy: [Verbaro], [Dictionary Options] and its
// rectangle, [Thesaurus Options] and its rectangle, [Conjugate Options] and
// its rectangle, [Expression Builder Options] and its rectangle.
void ReadToolOptions(TCommonToolOptions& common, TDictionaryOptions& dictionary,
                     TThesaurusOptions& thesaurus, TToolWindowPositions& positions,
                     TExpressionBuilderOptions& expressionBuilder, TConjugateOptions& conjugate,
                     IniFile* file = nullptr);
void ReadCommonToolOptions(TCommonToolOptions& options, IniFile* file = nullptr);
void ReadDictionaryOptions(TDictionaryOptions& options, IniFile* file = nullptr);
void ReadThesaurusOptions(TThesaurusOptions& options, IniFile* file = nullptr);
void ReadConjugateOptions(TConjugateOptions& options, IniFile* file = nullptr);
// The expression builder's sets follow the rule of ReadSearchOptions.
void ReadExpressionBuilderOptions(TExpressionBuilderOptions& options, IniFile* file = nullptr);
void ReadDictionaryWindowPosition(TRect& rect, IniFile* file = nullptr);
void ReadThesaurusWindowPosition(TRect& rect, IniFile* file = nullptr);
void ReadConjugateWindowPosition(TRect& rect, IniFile* file = nullptr);
void ReadExpressionBuilderWindowPosition(TRect& rect, IniFile* file = nullptr);

// Each tool window writes its rectangle when it closes.
void WriteDictionaryWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom);
void WriteThesaurusWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom);
void WriteConjugateWindowPosition(int32_t left, int32_t top, int32_t right, int32_t bottom);
void WriteExpressionBuilderWindowPosition(int32_t left, int32_t top, int32_t right,
                                          int32_t bottom);

// The configuration center writes the tool sections in the keys they are
// read from.
void WriteCommonToolOptions(const TCommonToolOptions& options, IniFile* file = nullptr);
void WriteDictionaryOptions(const TDictionaryOptions& options, IniFile* file = nullptr);
void WriteThesaurusOptions(const TThesaurusOptions& options, IniFile* file = nullptr);
void WriteConjugateOptions(const TConjugateOptions& options, IniFile* file = nullptr);
void WriteExpressionBuilderOptions(const TExpressionBuilderOptions& options,
                                   IniFile* file = nullptr);
// All five tool sections and the four rectangles, saved once.
void WriteAllToolOptions(const TCommonToolOptions& common, const TDictionaryOptions& dictionary,
                         const TThesaurusOptions& thesaurus, const TToolWindowPositions& positions,
                         const TExpressionBuilderOptions& expressionBuilder,
                         const TConjugateOptions& conjugate);

// --- [Text-to-Speech Options] ----------------------------------------------

// The voice the speech library is given; 0 to 100 each but the first two.
struct TTextToSpeechOptions {
  int32_t VoiceIndex = 0;  // the engine's preset voice minus one
  int32_t Gender = 0;      // 0 male, 1 female
  int32_t HeadSize = 0;
  int32_t PitchBaseline = 0;
  int32_t PitchFluctuation = 0;
  int32_t Roughness = 0;
  int32_t Breathiness = 0;
  int32_t Speed = 0;
  int32_t Volume = 0;
  bool AmericanEnglish = false;
  bool CastilianSpanish = false;

  bool operator==(const TTextToSpeechOptions&) const = default;
};

// [Tapvoro Professional]: the settings of the maker's pop-up translator, a
// program outside this system that only the configuration center edits.
struct TTapvoroOptions {
  bool UseCtrl = false;
  bool UseShift = false;
  bool UseAlt = false;
  int32_t MouseMessage = 516;  // 516 right button pressed, 513 left
  bool DisplayTranslations = true;
  bool DictionaryView = true;
  int32_t OutputWindowWidth = 248;
  int32_t OutputWindowHeight = 150;
  // 0 at the mouse pointer, 1 left-top, 2 right-top, 3 left-bottom,
  // 4 right-bottom, 5 centred.
  uint8_t WindowPosition = 0;
  bool DisplayStartupWindow = true;

  bool operator==(const TTapvoroOptions&) const = default;
};
void SetDefaultTapvoroOptions(TTapvoroOptions& options);
void ReadTapvoroOptions(TTapvoroOptions& options, IniFile* file = nullptr);
void WriteTapvoroOptions(const TTapvoroOptions& options, IniFile* file = nullptr);

// [Netvarel]: the source and translated folders of the maker's web-page
// translator, also outside this system. A path not read stays as it was.
void ReadNetvarelPaths(std::string& sourceFolder, std::string& translatedFolder,
                       IniFile* file = nullptr);
void WriteNetvarelPaths(const std::string& sourceFolder, const std::string& translatedFolder,
                        IniFile* file = nullptr);

void SetDefaultTextToSpeechOptions(TTextToSpeechOptions& options);
void ReadTextToSpeechOptions(TTextToSpeechOptions& options, IniFile* file = nullptr);
void WriteTextToSpeechOptions(const TTextToSpeechOptions& options, IniFile* file = nullptr);

}  // namespace parlino
