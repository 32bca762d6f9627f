// A test fixture with the small fixture dictionary open through the built
// dictionary library and an empty user databases folder, where tests add
// their own words as the add-word window does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/OptionSections.h"
#include "common/tests/OptionsTestFolders.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/base/UserIndexes.h"
#include "testing/FixtureDatabases.h"

namespace parlino {

// Each test runs between a SetUp that binds the library, points the global options at a folder
// under the test root and opens the databases into one shared context, and a TearDown that undoes
// this. The helpers reach words only through the bound library and that context, so they work only
// after SetUp has succeeded. Main entries hold positions 1 up to the language's record count, and
// added words are expected above it.
class UserWordsTest : public OptionsFilesTest {
 protected:
  void SetUp() override {
    OptionsFilesTest::SetUp();
    ASSERT_TRUE(
        BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false));
    user_ = root_ / "user databases";
    // These globals outlive the test, so they are copied before the lines below change them.
    savedLocations_ = FileLocations;
    savedTools_ = CommonToolOptions;
    savedGeneral_ = GeneralOptions;
    FileLocations[FileLocation::UserDatabases] = user_.string() + "/";
    CommonToolOptions.BrowserWords = 8;
    CommonToolOptions.CompleteWord = false;
    ASSERT_TRUE(OpenDatabaseFiles(fixtures::SmallDatabase().string() + "/", user_.string() + "/",
                                  context_));
  }
  void TearDown() override {
    // Teardown runs backwards: the context is closed while the library is still bound, and the
    // base fixture goes last.
    FreeUserIndexes();
    CloseDatabaseFiles(context_);
    UnbindDictionaryLibrary();
    FileLocations = savedLocations_;
    CommonToolOptions = savedTools_;
    GeneralOptions = savedGeneral_;
    OptionsFilesTest::TearDown();
  }

  // Adds a user entry as the add-word window does; its position.
  int32_t AddUserWord(bool english, std::string_view headword, uint8_t partOfSpeech = 7) {
    TRegistroPalabra record;
    // Copies no terminator and checks no length, so the headword must fit in Palabra.
    std::memcpy(record.Palabra, headword.data(), headword.size());
    record.ParteDeLaOracion = partOfSpeech;
    TRegistroPalabra* pointer = &record;
    const int32_t position = english ? DictionaryLibrary.MeterAcepIngles(&context_, &pointer, 0)
                                     : DictionaryLibrary.MeterAcepEspanol(&context_, &pointer, 0);
    // With 100 main entries, 101 is the lowest position accepted. EXPECT is used because ASSERT
    // cannot return from a function that has a result.
    EXPECT_GT(position, english ? context_.EnglishRecordCount : context_.SpanishRecordCount)
        << headword;
    return position;
  }

  std::string Headword(bool english, int32_t position) {
    TRegistroPalabra record;
    TRegistroPalabra* pointer = &record;
    if (!DictionaryLibrary.LeerPosicion(&context_, english, position, &pointer)) return "?";
    return std::string(TextoDePalabra(record));
  }

  // The first main entry of `headword` (exact bytes); 0 when there is none.
  int32_t MainPosition(bool english, std::string_view headword) {
    const int32_t count = english ? context_.EnglishRecordCount : context_.SpanishRecordCount;
    // Positions start at 1, which leaves 0 free to mean not found; among duplicates the lowest
    // position wins.
    for (int32_t p = 1; p <= count; ++p) {
      if (Headword(english, p) == headword) return p;
    }
    ADD_FAILURE() << "no main entry " << headword;
    return 0;
  }

  std::filesystem::path IndexFile(bool english) const {
    return user_ / (english ? kEnglishUserIndexFile : kSpanishUserIndexFile);
  }

  std::filesystem::path user_;
  TArchivosDiccionario context_;

 private:
  TFileLocations savedLocations_;
  TCommonToolOptions savedTools_;
  TGeneralOptions savedGeneral_;
};

}  // namespace parlino
