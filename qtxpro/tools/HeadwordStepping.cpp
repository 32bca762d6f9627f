#include "qtxpro/tools/HeadwordStepping.h"

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/UserIndexes.h"

namespace parlino {

int32_t NeighbourHeadwordPosition(bool english, int32_t position, bool previous) {
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  const TUserIndexes& indexes = UserIndexes(english);
  const int32_t last = mainCount + indexes.PositionMap.Count();
  int32_t next = -1;
  if (position > mainCount) {
    next = FindUserIndexMapValue(indexes.PositionMap, position, previous ? 0 : 1);
    // A user word with nothing beyond it names itself.
    if (next == position) return -1;
  } else {
    // The tree keyed by Next holds the user word that sorts just before a
    // main entry; the one keyed by Previous the word just after it.
    int32_t lastKey = 0;
    next = FindUserIndexNode(previous ? indexes.NextTree : indexes.PreviousTree, position, lastKey);
  }
  if (next != -1) return next;
  const int32_t stepped = previous ? position - 1 : position + 1;
  // Past the last main entry only the indexes lead on: user positions follow
  // the order the words were added, not the alphabet.
  if (stepped < 1 || stepped > last || (position <= mainCount && stepped > mainCount)) return -1;
  return stepped;
}

std::string HeadwordRoot(const std::string& headword) {
  return headword.substr(0, headword.find_first_of(" -"));
}

}  // namespace parlino
