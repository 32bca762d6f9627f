/*
 * Opens and closes the dictionary that the window tests run on and puts the global options into a
 * known state. OpenDictionary binds the library, opens the files into the shared
 * ArchivosDiccionario and builds the user indexes; CloseDictionary undoes the last two steps and
 * leaves the library bound. ResetOptions touches no files, so it can run before each test while a
 * dictionary stays open. FirstEnglishPosition reads the shared files and needs them open.
 */
#include "qtxpro/tools/tests/DictionaryTestSetup.h"

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/MeaningsDisplay.h"

namespace parlino::tooltest {

bool OpenDictionary(const std::string& database, QTemporaryDir& userFolder) {
  if (!userFolder.isValid()) return false;
  // A library bound earlier in the same process is kept, so only the first call binds it.
  if (DictionaryLibrary.Handle == nullptr &&
      !BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false))
    return false;
  FileLocations[FileLocation::UserDatabases] = userFolder.path().toStdString() + "/";
  if (!OpenDatabaseFiles(database + "/", FileLocations[FileLocation::UserDatabases],
                         ArchivosDiccionario))
    return false;
  BuildUserIndexes(ArchivosDiccionario);
  return true;
}

void CloseDictionary() {
  FreeUserIndexes();
  CloseDatabaseFiles(ArchivosDiccionario);
}

void ResetOptions() {
  // Each set of defaults is loaded before the single values that differ from it; the other way
  // round, the defaults would overwrite them.
  SetDefaultGeneralOptions(GeneralOptions);
  GeneralOptions.EnglishToSpanish = true;
  GeneralOptions.EnglishInterface = true;
  SetInterfaceEnglish(true);
  SetDefaultToolsOptions(CommonToolOptions);
  CommonToolOptions.KeepSearchRecord = false;
  CommonToolOptions.InitialWordSelection = 2;
  SetDefaultDictionaryOptions(DictionaryOptions);
  DictionaryOptions.DisplayRootExpressions = false;
  SetDefaultSearchOptions(SearchOptions);
  ToolWindowPositions = TToolWindowPositions{};
}

std::string BundledDatabase() { return PARLINO_BUNDLED_DATABASE; }

int32_t FirstEnglishPosition(const char* headword) {
  // Positions start at 1 and the last one equals the record count.
  for (int32_t p = 1; p <= ArchivosDiccionario.EnglishRecordCount; ++p)
    if (HeadwordAt(true, p) == headword) return p;
  return -1;
}

}  // namespace parlino::tooltest
