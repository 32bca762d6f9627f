// The translator's favourite words: the files of FavoritesFile.h, held open
// for the whole run by the one TFavoritesFiles, and the list of them that
// the dictionary library builds for the tool windows' browsers.
#pragma once

#include <cstdint>

#include "common/DLLList.h"
#include "common/FavoritesFile.h"

namespace parlino {

class TFavoritesFiles : public TFavoriteRecordFiles {
 public:
  // `list` := a new result list of the dictionary library (sorted by
  // position, no repeats counted, no duplicates) with, for each favourite
  // of `language` in file order, a cleared word record that carries the
  // word (cut to a headword's 50 characters) and its position. Nil, not an
  // empty list, when there is none. The caller releases the list with the
  // library's TerminarBusqueda.
  void LoadFavorites(uint8_t language, TDLLList*& list) const;
};

// The program's one instance: start-up opens it once the databases are
// open, shutdown closes it. While it is closed every operation but
// LastFavoriteIndex throws RecordFileError.
extern TFavoritesFiles FavoritesFiles;

}  // namespace parlino
