// Opening and closing the database context (common/ArchivosDiccionario.h):
// the dictionary's files in the databases folder, the user's files in the
// user databases folder (created empty when missing), the sparse indexes,
// the database information, the no-conjugation list and the irregular
// English forms. The dictionary library must be bound first (DllProcs.h):
// the database information and the headword lookups go through it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

// Record sizes of the main word files.
inline constexpr std::int32_t kSpanishRecordBytes = 41;
inline constexpr std::int32_t kEnglishRecordBytes = 40;
// Entries FindHeadwordEntries gives at most.
inline constexpr std::size_t kHeadwordEntries = 50;
using THeadwordEntries = std::array<TRegistroPalabra, kHeadwordEntries>;

// Opens everything into `context`, after releasing what it held. Both
// folders end with "/" (a missing one is added). True when everything is
// open; false, with every slot released, when a dictionary file, a sparse
// index, irreging.dic or summary.dic is missing or unreadable, or a user
// file cannot be created or opened. A file that is not a regular file (a
// pipe is refused without waiting for a writer), or is larger than its
// format can hold (common/LimitesDeArchivos.h), is unreadable. Shows no
// message: `error`, when given, receives the failing file's path and the
// cause.
bool OpenDatabaseFiles(std::string_view databasesPath, std::string_view userDatabasesPath,
                       TArchivosDiccionario& context, std::string* error = nullptr);
// Opening also compares the checksums of the data files that summary.dic
// stores with the files as read; a mismatch does not stop the opening (the
// words are still there) but is kept in FilesNotMatchingSummary for the
// program to say: this text, or empty when every file matched.
std::string DamagedDatabaseMessage(const TArchivosDiccionario& context);

// Releases everything and leaves every slot empty; safe on a context that
// is partly or wholly empty.
void CloseDatabaseFiles(TArchivosDiccionario& context);

// The dictionary's files are read whole when they are opened and never
// again. The user's files are read whole too, and the program's own writes
// go to the file and to memory at once; what another program changed in
// them is read in here, with one file-status call per file: the engine
// entry calls it once per sentence. True when a user file changed.
bool RefreshUserFiles(TArchivosDiccionario& context);

// Reads umarks.dic (the user's marks on bundled entries) into the context;
// what it must leave out (a damaged tail, a position outside the main file)
// is reported on stderr.
void LoadUserMarks(TArchivosDiccionario& context);

// indices.dic (Spanish) and indexes.dic (English), read whole.
bool LoadSparseIndexes(std::string_view folder, TArchivosDiccionario& context);
void FreeSparseIndexes(TArchivosDiccionario& context);
// noconj.dic, one word per line; a missing file leaves the list empty.
bool LoadNoConjugationList(std::string_view folder, TArchivosDiccionario& context);
void FreeNoConjugationList(TArchivosDiccionario& context);
// irreging.dic read whole, then the built-in forms whose base verbs the
// English dictionary has.
bool LoadIrregularEnglishForms(std::string_view folder, TArchivosDiccionario& context);
void FreeIrregularEnglishForms(TArchivosDiccionario& context);

// The verb entries of `word` in one dictionary (exact headword, with the
// program's search options), at most 50, user entries first when asked.
// Every Posicion is -1 first; true when at least one entry was found.
bool FindHeadwordEntries(TArchivosDiccionario& context, std::string_view word, bool spanish,
                         THeadwordEntries& records, bool userWordsFirst);

}  // namespace parlino
