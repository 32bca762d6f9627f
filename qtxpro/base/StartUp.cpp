#include "qtxpro/base/StartUp.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "common/CaracteresEspanoles.h"
#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DefaultFolders.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/SubjectFields.h"
#include "qtxpro/base/UserIndexes.h"

namespace parlino {
namespace {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = SpanishUpCase(c);
  return upper;
}

// The location dialog follows a failure; the standard error says which file
// failed and why, and so does `why`.
bool OpenDatabases(std::string& why) {
  if (OpenDatabaseFiles(FileLocations[FileLocation::Databases],
                        FileLocations[FileLocation::UserDatabases], ArchivosDiccionario, &why)) {
    return true;
  }
  std::fprintf(stderr, "qtxpro: %s\n", why.c_str());
  return false;
}

// The folder typed in the location dialog as a location is stored: absolute
// (a relative one would change meaning with the current folder, which the
// dialog loop moves) and ending with "/".
std::string AsFolder(const std::string& text) {
  if (text.empty()) return text;
  std::error_code error;
  std::string folder = std::filesystem::absolute(text, error).lexically_normal().string();
  if (error) folder = text;
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Asks for the databases folder until the files open (true) or the user
// leaves the dialog (false, with the last failure in `why`).
bool AskForDatabases(TStartUpWindows& windows, const std::string& databasesKey, std::string& why) {
  for (;;) {
    std::string location = FileLocations[FileLocation::Databases];
    if (windows.RunDatabaseLocationDialog(location) != kLocationLoadProgram) return false;
    FileLocations[FileLocation::Databases] = AsFolder(location);
    const std::string& folder = FileLocations[FileLocation::Databases];
    // An empty text, or a folder that cannot be entered, shows the dialog
    // again.
    std::error_code error;
    if (folder.empty()) continue;
    std::filesystem::current_path(folder, error);
    if (error) {
      why = folder + ": " + error.message();
      continue;
    }
    if (OpenDatabases(why)) {
      WriteGeneralOptions(GeneralOptions, FileLocations, databasesKey);
      return true;
    }
  }
}

}  // namespace

std::string ApplicationHelpFile;

std::unique_ptr<IniFile> LoadUserOptions() {
  std::unique_ptr<IniFile> options = OpenOptionsFile(GetUserAppDataFolder());
  return options ? std::move(options) : std::make_unique<IniFile>();
}

bool SplashWanted(const TGeneralOptions& options, const std::vector<std::string>& arguments) {
  if (!options.ShowLogoAtStartup || options.Windows == 1) return false;
  return arguments.empty() || UpperCase(arguments.front()) != "/MINIMIZED";
}

int32_t InitializeProgram(TStartUpWindows& windows, const std::vector<std::string>& arguments,
                          std::string* failure) {
  std::string why;
  const std::string databasesKey = GetDatabasesPathKey(kThisProduct);
  ReadGeneralOptionsAndLocations(GeneralOptions, FileLocations, databasesKey);
  windows.ApplyHints(GeneralOptions.ShowHints, GeneralOptions.ShowShortcuts,
                     GeneralOptions.HintDelay);

  const std::string& libraries = FileLocations[FileLocation::Libraries];
  if (!BindDictionaryLibrary(libraries, &why) || !BindConjugationLibrary(libraries, &why)) {
    std::fprintf(stderr, "qtxpro: %s\n", why.c_str());
    if (failure != nullptr) *failure = why;
    return kStartUpNoLibraries;
  }

  ApplicationHelpFile = FileLocations[FileLocation::Help] + GetHelpFileName(kThisProduct);
  // One load of the per-user copy serves both of its sections read here.
  const std::unique_ptr<IniFile> options = LoadUserOptions();
  ReadSearchOptions(SearchOptions, options.get());
  LoadSubjectFields("");
  if (SplashWanted(GeneralOptions, arguments)) windows.ShowSplash();
  ReadTextToSpeechOptions(TextToSpeechOptions, options.get());

  if (FileLocations[FileLocation::Databases].empty()) {
    FileLocations[FileLocation::Databases] = DefaultDatabasesFolder();
  }
  // A user folder that cannot be made is no missing dictionary: the location
  // dialog would ask for a folder that is there.
  const std::string& user = FileLocations[FileLocation::UserDatabases];
  std::error_code made;
  if (!user.empty() && (std::filesystem::create_directories(user, made), made)) {
    why = "Your own dictionary files cannot be written: the folder \"" + user + "\" cannot be created (" +
          made.message() + ").";
    std::fprintf(stderr, "qtxpro: %s\n", why.c_str());
    if (failure != nullptr) *failure = why;
    return kStartUpNoUserFolder;
  }
  if (!OpenDatabases(why) && !AskForDatabases(windows, databasesKey, why)) {
    if (failure != nullptr) *failure = why;
    return kStartUpExit;
  }

  if (const std::string damaged = DamagedDatabaseMessage(ArchivosDiccionario); !damaged.empty()) {
    std::fprintf(stderr, "qtxpro: %s\n", damaged.c_str());
    windows.ShowDatabaseWarning(damaged);
  }
  try {
    BuildUserIndexes(ArchivosDiccionario);
  } catch (const RecordFileError& e) {
    // The browser then lists the main entries only.
    std::fprintf(stderr, "qtxpro: %s\n", e.what());
  }
  try {
    FavoritesFiles.OpenFiles(FileLocations[FileLocation::UserDatabases]);
  } catch (const RecordFileError& e) {
    // The favourites commands report the closed files when they are used.
    std::fprintf(stderr, "qtxpro: %s\n", e.what());
  }
  ProbeSpeechLibrary(FileLocations[FileLocation::TextToSpeech]);
  return kStartUpReady;
}

void FinalizeProgram() {
  CloseDatabaseFiles(ArchivosDiccionario);
  FreeUserIndexes();
  FavoritesFiles.CloseFiles();
  UnbindSpeechLibrary();
  FreeSubjectFields();
}

}  // namespace parlino
