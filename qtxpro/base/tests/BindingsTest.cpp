/*
 * Binds libraries from test folders into process-wide tables of function pointers, then checks
 * each outcome from several sides: the returned result, the number of filled slots, and whether
 * the dynamic loader still holds the file. The fixture unbinds all three tables after each test,
 * because a binding left behind would change what the next one sees. Speech has two more steps, a
 * probe that only finds out whether a library loads and a first use that loads it. The final test
 * runs the engine in PARLINO_ECI_FOLDER and compares thread counts around its loading and
 * unloading.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ProgramFile.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/LibraryBinding.h"

namespace parlino {
namespace {

// Must be absolute and end in "/": folder names are appended directly, and the bindings refuse
// relative folders.
const std::string kStubs = PARLINO_STUB_FOLDER;

// Whether the library at `path` is loaded in this process now.
bool IsLoaded(const std::string& path) {
  // RTLD_NOLOAD yields a handle only for a library already in memory, so asking never loads it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  // The successful dlopen added a reference. Without this close the question itself would keep the
  // library loaded, and later checks for its release would fail.
  dlclose(handle);
  return true;
}

// The slots have different function pointer types, hence the generic lambda. Each comparison adds
// 1 for a filled slot and 0 for a null one.
template <class Binding>
int FilledSlots(Binding& binding) {
  int filled = 0;
  binding.ForEachEntryPoint([&](const char*, auto& slot) { filled += slot != nullptr; });
  return filled;
}

class Bindings : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so it may meet tables that were never bound or are already
  // released.
  void TearDown() override {
    UnbindDictionaryLibrary();
    UnbindConjugationLibrary();
    UnbindSpeechLibrary();
  }
};

TEST_F(Bindings, TheTablesListEveryEntryPoint) {
  EXPECT_EQ(std::size(kDictionaryEntryPoints), 59u);
  EXPECT_EQ(std::size(kConjugationEntryPoints), 17u);
  EXPECT_EQ(std::size(kSpeechEntryPoints), 11u);
  // The count alone would miss a reordered table, so both ends are pinned by name: of 59 entries
  // the last has index 58.
  EXPECT_STREQ(kDictionaryEntryPoints[0], "CrearArchivosAgregados");
  EXPECT_STREQ(kDictionaryEntryPoints[58], "OlvidarBusquedasGuardadas");
}

TEST_F(Bindings, ALibraryWithEveryEntryPointBindsThemAll) {
  ASSERT_TRUE(BindDictionaryLibrary(kStubs + "full/"));
  EXPECT_NE(DictionaryLibrary.Handle, nullptr);
  EXPECT_EQ(FilledSlots(DictionaryLibrary), 59);
  // A full count doesn't show that each pointer sits in its own slot; comparing one with the
  // loader's answer for the same name does.
  EXPECT_EQ(reinterpret_cast<void*>(DictionaryLibrary.BuscarPalabra),
            dlsym(DictionaryLibrary.Handle, "BuscarPalabra"));

  ASSERT_TRUE(BindConjugationLibrary(kStubs + "full"));  // the final "/" may be missing
  EXPECT_EQ(FilledSlots(ConjugationLibrary), 17);

  UnbindDictionaryLibrary();
  EXPECT_EQ(DictionaryLibrary.Handle, nullptr);
  EXPECT_EQ(FilledSlots(DictionaryLibrary), 0);
  // A null Handle shows only that the table was cleared. This shows that the library was closed as
  // well.
  EXPECT_FALSE(IsLoaded(kStubs + "full/libwordbank32.so"));
  UnbindDictionaryLibrary();  // a second release does nothing
}

TEST_F(Bindings, ALibraryLackingOneEntryPointIsReleasedWithNothingBound) {
  const std::string path = kStubs + "lacking/libwordbank32.so";
  // Without this check a missing stub file would also make the binding fail, and the test would
  // pass for the wrong reason.
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(BindDictionaryLibrary(kStubs + "lacking/"));
  EXPECT_EQ(DictionaryLibrary.Handle, nullptr);
  EXPECT_EQ(FilledSlots(DictionaryLibrary), 0);
  EXPECT_FALSE(IsLoaded(path));
}

TEST_F(Bindings, AMissingLibraryOrARelativeFolderBindsNothing) {
  EXPECT_FALSE(BindDictionaryLibrary(kStubs + "nowhere/"));
  EXPECT_FALSE(BindConjugationLibrary(kStubs + "lacking/"));  // has no libformbank32.so
  // A folder that is not absolute would depend on the current folder.
  ASSERT_EQ(chdir(kStubs.c_str()), 0);
  // From inside kStubs this folder does exist, so the refusal comes from the path being relative
  // and not from a file that can't be found.
  EXPECT_FALSE(BindDictionaryLibrary("full/"));
  EXPECT_FALSE(BindDictionaryLibrary("./full/"));
  EXPECT_EQ(DictionaryLibrary.Handle, nullptr);
  EXPECT_FALSE(IsLoaded(kStubs + "full/libwordbank32.so"));
}

TEST_F(Bindings, AnEmptyFolderMeansTheProgramsOwnLibraryFolder) {
  // Three cases of building the path: an empty folder becomes the program's own, a missing "/" is
  // added, and a relative folder gives an empty path.
  EXPECT_EQ(LibraryFilePath("", "libwordbank32.so"),
            platform::ProgramLibraryFolder() + "libwordbank32.so");
  EXPECT_EQ(LibraryFilePath("/opt/p/lib", "libeci.so"), "/opt/p/lib/libeci.so");
  EXPECT_EQ(LibraryFilePath("lib/", "libeci.so"), "");
}

TEST_F(Bindings, SpeechBindsWhateverTheEngineHas) {
  EXPECT_FALSE(BindSpeechLibrary(kStubs + "nowhere/"));
  EXPECT_FALSE(SpeechAvailable());

  ASSERT_TRUE(BindSpeechLibrary(kStubs + "lacking/"));
  EXPECT_TRUE(SpeechAvailable());
  // Unlike the dictionary binding, speech accepts a library that lacks an entry point: that slot
  // stays null and the other 10 of 11 are filled. Callers must therefore test a slot before
  // calling it.
  EXPECT_EQ(SpeechLibrary.eciSpeaking, nullptr);
  EXPECT_NE(SpeechLibrary.eciNew, nullptr);
  EXPECT_EQ(FilledSlots(SpeechLibrary), 10);

  ASSERT_TRUE(BindSpeechLibrary(kStubs + "full/"));  // replaces the first binding
  EXPECT_FALSE(IsLoaded(kStubs + "lacking/libeci.so"));
  EXPECT_EQ(FilledSlots(SpeechLibrary), 11);

  UnbindSpeechLibrary();
  EXPECT_FALSE(SpeechAvailable());
  EXPECT_EQ(FilledSlots(SpeechLibrary), 0);
}

TEST_F(Bindings, StartUpFindsWhetherSpeechLoadsAndLoadsItAtItsFirstUse) {
  // A file by the library's name that is no library, beside one that is.
  const std::filesystem::path broken =
      std::filesystem::temp_directory_path() / ("broken-eci-" + std::to_string(::getpid()));
  std::filesystem::create_directories(broken);
  { std::ofstream(broken / "libeci.so") << "not a library\n"; }
  struct Cases {
    std::string folder;
    bool loads;
  } const cases[] = {{kStubs + "nowhere/", false}, {broken.string() + "/", false},
                     {"relative/", false}, {kStubs + "full/", true}};
  for (const Cases& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(ProbeSpeechLibrary(c.folder), c.loads);
    EXPECT_EQ(SpeechAvailable(), c.loads);
    // The probe reports speech as available while leaving nothing loaded, so a filled Handle can't
    // be used as the test for availability.
    EXPECT_EQ(SpeechLibrary.Handle, nullptr);
    EXPECT_FALSE(IsLoaded(kStubs + "full/libeci.so"));
    // Takes no folder: it depends on what the preceding probe left behind, so the probe has to
    // come first.
    EXPECT_EQ(UseSpeechLibrary(), c.loads);
    EXPECT_EQ(IsLoaded(kStubs + "full/libeci.so"), c.loads);
    UnbindSpeechLibrary();
    EXPECT_FALSE(SpeechAvailable());
  }
  std::filesystem::remove_all(broken);

  // A library gone by its first use leaves speech off.
  const std::filesystem::path moved = kStubs + "moved/";
  // Works on a copy, since the test deletes the library and other tests need the one in "full/".
  std::filesystem::create_directories(moved);
  std::filesystem::copy_file(kStubs + "full/libeci.so", moved / "libeci.so",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(ProbeSpeechLibrary(moved.string()));
  std::filesystem::remove(moved / "libeci.so");
  EXPECT_FALSE(UseSpeechLibrary());
  EXPECT_FALSE(SpeechAvailable());
  std::filesystem::remove_all(moved);
}

// Linux keeps one entry in /proc/self/task for each live thread of the process.
int Threads() {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    (void)task;
    ++threads;
  }
  return threads;
}

// The speech engine runs a thread of its own: unloading the library after a
// speech must end it, not unmap the engine's code under it.
TEST_F(Bindings, UnloadingTheSpeechLibraryAfterASpeechLeavesNoThreadOfIt) {
  const std::filesystem::path wave =
      std::filesystem::temp_directory_path() / ("unload-eci-" + std::to_string(::getpid()) + ".wav");
  // Taken before the library loads, so threads the process already had don't affect the
  // comparison.
  const int before = Threads();
  ASSERT_TRUE(BindSpeechLibrary(PARLINO_ECI_FOLDER));
  for (int speech = 0; speech < 2; ++speech) {
    ECIHand instance = SpeechLibrary.eciNew();
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(SpeechLibrary.eciSetOutputFilename(instance, wave.c_str()));
    EXPECT_TRUE(SpeechLibrary.eciAddText(instance, "Hello."));
    EXPECT_TRUE(SpeechLibrary.eciSynthesize(instance));
    EXPECT_TRUE(SpeechLibrary.eciSynchronize(instance));
    // The second instance is left for the unloading to end.
    if (speech == 0) {
      EXPECT_EQ(SpeechLibrary.eciDelete(instance), nullptr);
    }
  }
  UnbindSpeechLibrary();
  EXPECT_EQ(Threads(), before);
  EXPECT_FALSE(IsLoaded(std::string(PARLINO_ECI_FOLDER) + "libeci.so"));
  // And it starts again when loaded again.
  ASSERT_TRUE(BindSpeechLibrary(PARLINO_ECI_FOLDER));
  ECIHand again = SpeechLibrary.eciNew();
  EXPECT_NE(again, nullptr);
  SpeechLibrary.eciDelete(again);
  UnbindSpeechLibrary();
  EXPECT_EQ(Threads(), before);
  std::filesystem::remove(wave);
}

}  // namespace
}  // namespace parlino
