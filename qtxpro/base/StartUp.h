// Start-up and shutdown of qtxpro: everything the windows rely on before the
// first window opens (options, the dictionary and conjugation libraries, the
// subject fields, the database files, the user-word indexes, the favourites
// and the optional speech engine), in that order, and its undoing after the
// main window has closed. The splash window and the database-location
// dialog are reached through TStartUpWindows, so that tests replace them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Common_Ini.h"
#include "common/IniFile.h"

namespace parlino {

// Results of InitializeProgram.
inline constexpr int32_t kStartUpReady = 0;
inline constexpr int32_t kStartUpExit = 2;          // the user left the location dialog
inline constexpr int32_t kStartUpNoLibraries = 3;   // a required library did not bind
inline constexpr int32_t kStartUpNoUserFolder = 4;  // the user's dictionary folder cannot be written

// Modal results of the database-location dialog; any other result (its
// close box) ends start-up like Exit.
inline constexpr int32_t kLocationLoadProgram = 1005;
inline constexpr int32_t kLocationExit = 1006;

// What the main block shows for a result other than ready.
inline constexpr const char* kNoDictionariesMessage =
    "Unable to load program.  There was an error opening the dictionaries";
inline constexpr const char* kNoLibrariesMessage =
    "Unable to load program.  Unable to load library files";

// The windows start-up opens.
class TStartUpWindows {
 public:
  virtual ~TStartUpWindows() = default;
  // The application's hints: shown at all, with shortcuts, after `delay` ms.
  virtual void ApplyHints(bool showHints, bool showShortcuts, int32_t delay) = 0;
  // Creates the splash window (not as About box), shows it and paints it.
  virtual void ShowSplash() = 0;
  // Creates a database-location dialog showing `location`, runs it modally
  // and returns its modal result; on kLocationLoadProgram `location` holds
  // the text the user typed or chose.
  virtual int32_t RunDatabaseLocationDialog(std::string& location) = 0;
  // Says that the dictionary opened but its files look damaged.
  virtual void ShowDatabaseWarning(const std::string& text) = 0;
};

// The application's help file, set at start-up: "Help Path" and the
// program's help file name.
extern std::string ApplicationHelpFile;

// The per-user options copy loaded once, for reading several of its
// sections; an empty one when it cannot be opened (the error box has shown
// that once), so that their readers keep their defaults without asking again.
std::unique_ptr<IniFile> LoadUserOptions();

// Whether the splash shows: "Show Logo at Startup" is set, "Windows" is not
// 1, and the first argument (after the program's name) is not "/MINIMIZED"
// in any case.
bool SplashWanted(const TGeneralOptions& options, const std::vector<std::string>& arguments);

// Prepares the program; `arguments` are the command line's, without the
// program's name. Returns kStartUpReady, kStartUpExit, kStartUpNoLibraries or kStartUpNoUserFolder;
// for the last two, `failure` (when given) gets the file that failed and the
// cause (the last one tried, for the databases).
// A databases folder that is not configured is taken as the bundled
// dictionary (DefaultFolders.h), which is not written to the options.
int32_t InitializeProgram(TStartUpWindows& windows, const std::vector<std::string>& arguments,
                          std::string* failure = nullptr);

// Closes the database files, frees the user-word indexes, closes the
// favourites, releases the speech engine and frees the subject fields. The
// two required libraries stay bound until the program ends.
void FinalizeProgram();

}  // namespace parlino
