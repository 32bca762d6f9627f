// What the configuration center does with the favourite words beyond adding,
// listing and clearing them: the list it shows, a new comment, deleting one
// word and exporting the list as text. All of them work on the open
// Favorites.dic of a TFavoriteRecordFiles and reach the file at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/FavoritesFile.h"

namespace parlino {

// One line of the favourites list: the word, its comment ("No Comment" in
// the interface language when it has none) and the image of its language
// (0 English, 23 Spanish).
struct TFavoriteListItem {
  std::string Word;
  std::string Comment;
  int32_t Image = 0;

  bool operator==(const TFavoriteListItem&) const = default;
};
std::vector<TFavoriteListItem> FavoriteListItems(const TFavoriteRecordFiles& files);

// Replaces the comment of record `index` (cut to 255 characters); an index
// outside the file changes nothing.
void SetFavoriteComment(TFavoriteRecordFiles& files, std::string_view comment, int32_t index);
// Removes record `index`, the later ones moving up; an index outside the
// file changes nothing.
void DeleteFavorite(TFavoriteRecordFiles& files, int32_t index);
// Writes every record as a line "Word: <word>\t\tComment: <comment>\t\t
// English Word" (or "Spanish Word") ending in CR LF, replacing `fileName`.
// Texts stay in the file's own encoding. Throws std::runtime_error naming
// the file when it cannot be written; the favourites are never changed.
void ExportFavorites(const TFavoriteRecordFiles& files, const std::string& fileName);

}  // namespace parlino
