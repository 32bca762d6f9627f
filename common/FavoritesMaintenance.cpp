/*
 * Lists, edits and exports favourites by reading and writing single records through
 * TFavoriteRecordFiles. Each function takes the last index first and uses it as its bound. With an
 * empty or closed file that index is -1, so the list comes back empty, edits return without effect
 * and the export is an empty file.
 */
#include "common/FavoritesMaintenance.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "common/Textos.h"

namespace parlino {

std::vector<TFavoriteListItem> FavoriteListItems(const TFavoriteRecordFiles& files) {
  std::vector<TFavoriteListItem> items;
  const int32_t last = files.LastFavoriteIndex();
  for (int32_t i = 0; i <= last; ++i) {
    const TFavoriteRecord record = files.ReadFavorite(i);
    // The substitute text goes only into the list item; the stored comment stays empty.
    items.push_back({record.Word,
                     record.Comment.empty() ? InterfaceText("No Comment//Sin Comentario")
                                            : record.Comment,
                     record.Language != 0 ? 0 : 23});
  }
  return items;
}

void SetFavoriteComment(TFavoriteRecordFiles& files, std::string_view comment, int32_t index) {
  if (index < 0 || index > files.LastFavoriteIndex()) return;
  // The whole record is read back first, so the word, tag, position and language survive the
  // rewrite.
  TFavoriteRecord record = files.ReadFavorite(index);
  record.Comment = std::string(comment.substr(0, kFavoriteCommentCharacters));
  files.WriteFavorite(index, record);
}

void DeleteFavorite(TFavoriteRecordFiles& files, int32_t index) {
  const int32_t last = files.LastFavoriteIndex();
  if (index < 0 || index > last) return;
  // Ascending order matters, as each record must be copied down before it is overwritten. Deleting
  // 1 of 0 to 3 copies 2 to 1 and 3 to 2, then truncates to three records.
  for (int32_t i = index; i < last; ++i) files.WriteFavorite(i, files.ReadFavorite(i + 1));
  files.TruncateFavorites(last);
}

void ExportFavorites(const TFavoriteRecordFiles& files, const std::string& fileName) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(fileName + ": " + std::strerror(errno));
  const int32_t last = files.LastFavoriteIndex();
  for (int32_t i = 0; i <= last; ++i) {
    const TFavoriteRecord record = files.ReadFavorite(i);
    out << "Word: " << record.Word << "\t\tComment: " << record.Comment << "\t\t"
        << (record.Language != 0 ? "English Word" : "Spanish Word") << "\r\n";
  }
  // Closing flushes the buffer, so a write error that appears only then is still caught by the
  // test below.
  out.close();
  if (!out) throw std::runtime_error(fileName + ": the file could not be written");
}

}  // namespace parlino
