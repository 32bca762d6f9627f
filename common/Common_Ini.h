// The options file "ovoptions.ini" that every program of the suite shares:
// where its two copies live (per user, and for all users of the machine), how
// they are opened, the one error box of every options reader and writer, and
// the two sections read first at start-up, [General Options] and
// [File Locations]. The other sections are in OptionSections.h.
//
// The file is UTF-8. Folder paths end with "/" so that file names can be
// appended directly. Every reader starts from the defaults and keeps them
// for what it cannot read; every reader and writer reports its own failure
// in the error box once and never throws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/IniFile.h"

namespace parlino {

// --- The error box ---------------------------------------------------------

// Shows the options error to the user. The program installs one that opens a
// message box; tests install their own. Without one the text goes to stderr.
class OptionsErrorBox {
 public:
  virtual ~OptionsErrorBox() = default;
  // `text` is UTF-8: "There was an error with message: ..." and the request
  // to report the problem, in the interface language.
  virtual void Show(const std::string& text) = 0;
};

// Installs `box` (not owned; null restores the default). Returns the one it
// replaces.
OptionsErrorBox* SetOptionsErrorBox(OptionsErrorBox* box);
// Shows the box for a failure whose own message (UTF-8) is `message`.
void ShowOptionsError(std::string_view message);

// Where users are asked to report an options failure.
inline constexpr const char* kSupportAddress = "support@parlino.example";

// --- Where the copies live -------------------------------------------------

inline constexpr int32_t kUserAppDataFolder = 26;
inline constexpr int32_t kCommonAppDataFolder = 35;

// The path of a special folder (26 per-user, 35 all-users application data),
// or "" when there is none. No trailing "/".
std::string GetShellFolderPath(int32_t folder);
std::string GetUserAppDataFolder();
// The all-users folder; the user's own when there is none.
std::string GetCommonAppDataFolder();

inline constexpr const char* kOptionsFolderName = "OV";
inline constexpr const char* kOptionsFileName = "ovoptions.ini";

// Opens "ovoptions.ini" of the "OV" folder inside `folder`, creating "OV"
// and its missing parents first; a missing file opens empty. On a failure it
// shows the error box and returns null. The caller owns the file.
std::unique_ptr<IniFile> OpenOptionsFile(std::string_view folder);
// The same for a copy that is only read: a missing "OV" folder is not
// created (the all-users folder is not the user's to write) and reads as an
// empty file.
std::unique_ptr<IniFile> OpenOptionsFileForReading(std::string_view folder);

// Saves `file`; on a failure shows the error box and returns false.
bool SaveOptionsFile(const IniFile& file);

// The text under `key` of `section` in the options file of `folder` (the
// per-user folder when empty); "" when the key is missing or the file cannot
// be read (the box shows why).
std::string ReadOptionString(std::string_view section, std::string_view key,
                             std::string_view folder = {});

// --- [General Options] -----------------------------------------------------

struct TGeneralOptions {
  bool EnglishInterface = false;  // the interface language: English or Spanish
  bool EnglishToSpanish = false;  // the default translation direction
  bool ShowHints = false;
  bool ShowShortcuts = false;      // shortcut keys inside the hints
  bool ShowLogoAtStartup = false;  // the splash window
  bool ShowSpanishAccents = false;  // the Spanish accents toolbar
  int32_t HintDelay = 0;            // milliseconds before a hint shows
  int32_t LogoTime = 0;             // seconds the splash window stays
  // How the tool windows open: 0 at their last place and size, 1 minimized,
  // 2 maximized, 3 centred on the screen.
  uint8_t Windows = 0;

  bool operator==(const TGeneralOptions&) const = default;
};

void SetDefaultGeneralOptions(TGeneralOptions& options);

// --- [File Locations] ------------------------------------------------------

// Twenty folders, each ending with "/". Locations 0 and 3 to 19 come from
// the all-users copy, 1 and 2 from the per-user copy.
using TFileLocations = std::array<std::string, 20>;

namespace FileLocation {
inline constexpr int Databases = 0;       // under the program's databases key
inline constexpr int UserDatabases = 1;   // "User Databases Path"
inline constexpr int Logs = 2;            // "Logs Path"
inline constexpr int Spelling = 3;        // "Spelling Path"
inline constexpr int Images = 4;          // "Images Path"
inline constexpr int TextFiles = 5;       // "Text Files Path"
inline constexpr int Logos = 6;           // "Logos Path"
inline constexpr int Help = 7;            // "Help Path"
inline constexpr int TextToSpeech = 8;    // "Text-to-Speech Path"
inline constexpr int Libraries = 9;       // "Libraries Path"
inline constexpr int ConfigurationCenter = 10;  // "Orvane Configuration Center Path"
// 11 to 19: the install folders of the products of the family.
}  // namespace FileLocation

// The [File Locations] key of location `index` (1 to 19; 0 is the program's
// databases key, which the caller names).
std::string FileLocationKey(int index);

// Reads [General Options] and the user's two folders from the per-user copy
// (storing the default folders there on first use, and creating them), then
// the other folders from the all-users copy: the databases folder under
// `databasesKey` when that is not empty, unless the per-user copy holds one
// under that key (the user's own choice, which wins). Sets the interface
// language of the bilingual texts from the options read.
void ReadGeneralOptionsAndLocations(TGeneralOptions& options, TFileLocations& locations,
                                    std::string_view databasesKey);

// Writes [General Options] to the per-user copy; when `databasesKey` is not
// empty, also the databases folder under that key, in [File Locations] of
// the same copy. The all-users copy is never written.
void WriteGeneralOptions(const TGeneralOptions& options, const TFileLocations& locations,
                         std::string_view databasesKey);

}  // namespace parlino
