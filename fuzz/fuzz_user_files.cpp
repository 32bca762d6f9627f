// The readers of the user's record files: the user-word index (uindexe.dic,
// uindexi.dic) and the favourites (Favorites.dic, loaded into a list through
// the dictionary library). Any file content loads without a fault up to its
// first damage.
//
// Input: one byte (bit 0: the favourites; else the user-word index, with
// the next bytes as its main and user counts), then the file's content.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/DLLList.h"
#include "fuzz/FuzzSupport.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/UserIndexes.h"

using namespace parlino;

namespace {

// Removed at exit.
struct ScratchFolder {
  std::filesystem::path path;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& Folder() {
  static const ScratchFolder folder{[] {
    fuzz::FixtureContext();  // binds the dictionary library the favourites need
    // Memory-backed when the machine has it: a file is written per input.
    const std::filesystem::path shm = "/dev/shm";
    std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    base /= "parlino-fuzz-user-files-" + std::to_string(::getpid());
    std::filesystem::create_directories(base);
    return base;
  }()};
  return folder.path;
}

void Write(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::filesystem::path& folder = Folder();
  if (data[0] & 1) {
    Write(folder / kFavoritesFileName, data + 1, size - 1);
    TFavoritesFiles files;
    try {
      files.OpenFiles(folder.string() + "/");
      for (const std::uint8_t language : {0, 1}) {
        TDLLList* list = nullptr;
        files.LoadFavorites(language, list);
        if (list != nullptr) DictionaryLibrary.TerminarBusqueda(&list);
      }
      PARLINO_FUZZ_CHECK(files.LastFavoriteIndex() ==
                         static_cast<int32_t>((size - 1) / kFavoriteRecordSize) - 1);
    } catch (const RecordFileError&) {
      // A clean error is an answer.
    }
    return 0;
  }
  const int32_t mainCount = data[1] * 4;
  const int32_t userCount = data[2];
  Write(folder / kSpanishUserIndexFile, data + 3, size - 3);
  try {
    const RecordFile file(folder / kSpanishUserIndexFile, RecordFile::Mode::ReadOnly,
                          kUserIndexRecordSize, kMaxRegistrosDeUsuario);
    TUserIndexes indexes;
    const TUserIndexLoad load = LoadUserIndexFile(file, mainCount, userCount, indexes);
    // Only records of user positions are kept, each position once.
    PARLINO_FUZZ_CHECK(indexes.PositionMap.Count() <= userCount);
    int32_t last = 0;
    for (int32_t p = mainCount + 1; p <= mainCount + userCount; ++p) {
      (void)FindUserIndexMapValue(indexes.PositionMap, p, p & 1);
      (void)FindUserIndexNode(indexes.PreviousTree, p, last);
    }
  } catch (const RecordFileError&) {
  }
  return 0;
}
