// The program's spellers, one per dictionary for the whole program: the
// documents' live spelling and the word-not-found dialog's suggestions ask
// the same one, so a word list (several megabytes in memory) is read once,
// and the words a user added hold everywhere.
#pragma once

namespace parlino {
namespace platform {
class Speller;
}

// The speller of a language, opened once from the "Spelling Path" folder
// ("english.adm" or "spanish.adm") with the user's personal word list and
// automatic corrections; null when no dictionary is found.
platform::Speller* SharedSpeller(bool english);

}  // namespace parlino
