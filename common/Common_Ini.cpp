/*
 * Loads and stores the shared options and reports failures through a replaceable error box. The
 * openers show the box themselves and return null, so a caller only has to stop. At start-up the
 * defaults are set first, then the per-user copy is read, then the all-users copy, and a databases
 * folder found in the per-user copy is put on top before the interface language is switched.
 * Writing starts from a freshly opened per-user file. The pointer to the current box is the state
 * the error paths share.
 */
#include "common/Common_Ini.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/Common_Products.h"
#include "common/Cp1252.h"
#include "common/OptionFields.h"
#include "common/Textos.h"
#include "platform/AppDataFolders.h"

namespace parlino {
namespace {

constexpr const char* kGeneralSection = "General Options";
constexpr const char* kLocationsSection = "File Locations";

constexpr const char* kErrorText =
    "There was an error with message: %s//Hubo un error con el mensaje: %s";
constexpr const char* kReportText = "Please report to //Por favor, informe del problema a ";

class StandardErrorBox final : public OptionsErrorBox {
 public:
  void Show(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

StandardErrorBox gStandardErrorBox;
// Never null: SetOptionsErrorBox swaps null for the standard box, so ShowOptionsError calls Show
// without a test.
OptionsErrorBox* gErrorBox = &gStandardErrorBox;

bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

std::string OptionsFolder(std::string_view folder) {
  return std::string(folder) + "/" + kOptionsFolderName;
}

// The one list of keys for both directions: it runs with a SectionReader when loading and a
// SectionWriter when saving. A field added here is read and written under the same key; one added
// only to the struct keeps its default and is not stored.
template <class Visitor, class Options>
void VisitGeneralOptions(Visitor&& v, Options& o) {
  v.Bool("English Interface", o.EnglishInterface);
  v.Bool("English to Spanish", o.EnglishToSpanish);
  v.Bool("Show Hints", o.ShowHints);
  v.Bool("Show Shortcuts", o.ShowShortcuts);
  v.Bool("Show Logo at Startup", o.ShowLogoAtStartup);
  v.Bool("Show Spanish Accents", o.ShowSpanishAccents);
  v.Int("Hint Delay", o.HintDelay);
  v.Int("Logo Time", o.LogoTime);
  v.Byte("Windows", o.Windows);
}

// The folders of the per-user copy that are stored on first use: key and
// subfolder of the per-user "OV" folder.
struct UserFolder {
  int index;
  const char* subfolder;
};
constexpr UserFolder kUserFolders[] = {
    {FileLocation::UserDatabases, "User Dictionaries"},
    {FileLocation::Logs, "Logs"},
};

// The per-user part of ReadGeneralOptionsAndLocations; false after a failure.
// `databases` gets the databases folder the user chose, when the copy holds
// one under `databasesKey`.
bool ReadUserPart(TGeneralOptions& options, TFileLocations& locations, std::string_view databasesKey,
                  std::string& databases) {
  const std::string folder = GetUserAppDataFolder();
  auto user = OpenOptionsFile(folder);
  if (!user) return false;
  VisitGeneralOptions(SectionReader(*user, kGeneralSection), options);
  // Filled before the save at the end can fail, so the caller can still apply the user's databases
  // folder when this function returns false.
  if (!databasesKey.empty()) databases = user->ReadString(kLocationsSection, databasesKey, "");

  bool added = false;
  for (const UserFolder& f : kUserFolders) {
    const std::string key = FileLocationKey(f.index);
    if (!user->ValueExists(kLocationsSection, key)) {
      // Only a missing key gets this default, so a stored folder is kept. With "/data" as the
      // application-data folder, the Logs key gets "/data/OV/Logs/".
      const std::string path = OptionsFolder(folder) + "/" + f.subfolder + "/";
      user->WriteString(kLocationsSection, key, path);
      std::error_code ignored;  // a folder that cannot be made fails where it is used
      std::filesystem::create_directories(path, ignored);
      added = true;
    }
    locations[f.index] = user->ReadString(kLocationsSection, key, "");
  }
  // Only a file that gained the default folders needs writing back.
  return !added || SaveOptionsFile(*user);
}

void ReadAllUsersPart(TFileLocations& locations, std::string_view databasesKey) {
  auto common = OpenOptionsFileForReading(GetCommonAppDataFolder());
  if (!common) return;
  if (!databasesKey.empty()) {
    // The current value is the fallback, so a missing key leaves the databases folder as the
    // caller passed it; the folders in the loop below become empty instead.
    locations[FileLocation::Databases] =
        common->ReadString(kLocationsSection, databasesKey, locations[FileLocation::Databases]);
  }
  // Starts at 3 because 1 and 2 belong to the per-user copy and were filled by ReadUserPart.
  for (int i = FileLocation::Spelling; i < static_cast<int>(locations.size()); ++i) {
    locations[i] = common->ReadString(kLocationsSection, FileLocationKey(i), "");
  }
}

}  // namespace

// Only the pointer is kept, so a box must stay alive until another one replaces it. The returned
// pointer is never null and can be passed back to restore the earlier box.
OptionsErrorBox* SetOptionsErrorBox(OptionsErrorBox* box) {
  OptionsErrorBox* previous = gErrorBox;
  gErrorBox = box != nullptr ? box : &gStandardErrorBox;
  return previous;
}

void ShowOptionsError(std::string_view message) {
  // The template is converted before the message goes in, because the message is already UTF-8 and
  // would otherwise be encoded twice.
  std::string text = Cp1252ToUtf8(InterfaceText(kErrorText));
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, message);
  text += "\n\n";
  text += Cp1252ToUtf8(InterfaceText(kReportText));
  text += kSupportAddress;
  gErrorBox->Show(text);
}

std::string GetShellFolderPath(int32_t folder) {
  switch (folder) {
    case kUserAppDataFolder:
      return platform::UserAppDataFolder();
    case kCommonAppDataFolder:
      return platform::CommonAppDataFolder();
    default:
      return {};
  }
}

std::string GetUserAppDataFolder() { return GetShellFolderPath(kUserAppDataFolder); }

std::string GetCommonAppDataFolder() {
  std::string folder = GetShellFolderPath(kCommonAppDataFolder);
  // With this fallback both copies are the same file, so ReadAllUsersPart reads the per-user one
  // again.
  return IsBlank(folder) ? GetUserAppDataFolder() : folder;
}

std::unique_ptr<IniFile> OpenOptionsFile(std::string_view folder) {
  if (IsBlank(folder)) {
    ShowOptionsError("No application-data folder for the options file");
    return nullptr;
  }
  const std::string optionsFolder = OptionsFolder(folder);
  std::error_code error;
  std::filesystem::create_directories(optionsFolder, error);
  if (error) {
    // Every later read and write meets the same folder: one box says it.
    static std::set<std::string, std::less<>> reported;
    // The insertion tells whether the path is new, so a later failure on the same folder returns
    // null without a second box.
    if (reported.insert(optionsFolder).second)
      ShowOptionsError("The options cannot be saved: the folder \"" + optionsFolder + "\" cannot be created (" +
                       error.message() + ")");
    return nullptr;
  }
  return OpenOptionsFileForReading(folder);
}

std::unique_ptr<IniFile> OpenOptionsFileForReading(std::string_view folder) {
  if (IsBlank(folder)) {
    ShowOptionsError("No application-data folder for the options file");
    return nullptr;
  }
  auto file = std::make_unique<IniFile>(OptionsFolder(folder) + "/" + kOptionsFileName);
  try {
    file->Load();
  } catch (const IniFileError& e) {
    ShowOptionsError(e.what());
    // A file that fails to load is dropped rather than handed out half read, so no caller can save
    // it over the copy on disk.
    return nullptr;
  }
  return file;
}

bool SaveOptionsFile(const IniFile& file) {
  try {
    file.Save();
    return true;
  } catch (const IniFileError& e) {
    ShowOptionsError(e.what());
    return false;
  }
}

std::string ReadOptionString(std::string_view section, std::string_view key,
                             std::string_view folder) {
  const std::unique_ptr<IniFile> file = folder.empty()
                                            ? OpenOptionsFile(GetUserAppDataFolder())
                                            : OpenOptionsFileForReading(folder);
  return file ? file->ReadString(section, key, "") : std::string();
}

void SetDefaultGeneralOptions(TGeneralOptions& options) {
  options = TGeneralOptions{};
  options.EnglishInterface = true;
  options.EnglishToSpanish = true;
  options.ShowHints = true;
  options.ShowShortcuts = true;
  options.ShowLogoAtStartup = true;
  options.ShowSpanishAccents = false;
  options.HintDelay = 500;
  options.LogoTime = 3;
  options.Windows = 3;
}

std::string FileLocationKey(int index) {
  static constexpr const char* kKeys[] = {
      "",  // the program's databases key
      "User Databases Path",
      "Logs Path",
      "Spelling Path",
      "Images Path",
      "Text Files Path",
      "Logos Path",
      "Help Path",
      "Text-to-Speech Path",
      "Libraries Path",
      "Orvane Configuration Center Path",
  };
  // The install folders of these products, in this order.
  static constexpr int32_t kProducts[] = {2, 8, 3, 4, 10, 20, 21, 22, 11};
  if (index >= 0 && index <= FileLocation::ConfigurationCenter) return kKeys[index];
  if (index > FileLocation::ConfigurationCenter && index < 20) {
    // The product keys begin at index 11: 11 - 10 - 1 = 0 picks product 2 and gives "Parlino
    // Professional Path", while 19 picks the last entry, product 11, and gives "Netvarel Path".
    return GetProductPathKey(kProducts[index - FileLocation::ConfigurationCenter - 1]);
  }
  return {};
}

void ReadGeneralOptionsAndLocations(TGeneralOptions& options, TFileLocations& locations,
                                    std::string_view databasesKey) {
  SetDefaultGeneralOptions(options);
  // What was read before a failure stays; nothing after it is read.
  std::string databases;
  // When the per-user part fails the all-users copy is not opened, and locations 3 to 19 keep what
  // the caller passed in.
  if (ReadUserPart(options, locations, databasesKey, databases)) ReadAllUsersPart(locations, databasesKey);
  // The folder a user chose is theirs and wins over the installation's.
  if (!databases.empty()) locations[FileLocation::Databases] = databases;
  // Comes last, so error boxes raised by the reads above still use the language set before the
  // call.
  SetInterfaceEnglish(options.EnglishInterface);
}

void WriteGeneralOptions(const TGeneralOptions& options, const TFileLocations& locations,
                         std::string_view databasesKey) {
  auto user = OpenOptionsFile(GetUserAppDataFolder());
  if (!user) return;
  VisitGeneralOptions(SectionWriter(*user, kGeneralSection), options);
  // The all-users copy belongs to the installation and is not writable by a
  // user: a folder chosen there would be lost, so it stays with the user.
  if (!databasesKey.empty()) {
    // An empty folder stored here counts as no choice at the next read, and the all-users folder
    // applies again.
    user->WriteString(kLocationsSection, databasesKey, locations[FileLocation::Databases]);
  }
  SaveOptionsFile(*user);
}

}  // namespace parlino
