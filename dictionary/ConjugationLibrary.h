// The conjugation library's part in a database build: it packs the verb
// forms of similars.tsv into its packed conjugation values, and the database's
// verbos.dic lists the database's Spanish verbs with their positions and
// classes, which the library's form lookup (DLLBuscarConjugacion) needs. The
// builder itself knows nothing of the library; dicbuild and the tests wire it
// in through the hooks of BuildOptions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dictionary/DatabaseBuild.h"
#include "formbank32/TablasDeConjugacion.h"

namespace parlino::builder {

// The packer of CompileOptions: tense, person, the two pronoun codes (which
// must be 0: forms with pronouns are not packed), plural and feminine (0 or
// 1) and the verb's position.
ConjugationPacker ConjugationLibraryPacker();

// The Spanish verbs of a database as the library lists them
// ("infinitive TAB position TAB class" lines, the format of generar_verbos
// --posiciones): every verb entry whose headword is one word the library
// conjugates (pronominal ones with their "se"), at the first position of its
// headword, with its class (Numero).
std::string DatabaseVerbPositions(const formbank::TablasDeConjugacion& tables,
                                  const std::vector<ImageEntry>& spanish);

// The completer of WriteOptions: verbos.dic as given, read the way the
// library reads it, with the database's verbs added. Nullopt, with the
// reason, when the file is not the library's data or already lists a
// database's verbs.
std::optional<Bytes> AddDatabaseVerbs(const Bytes& verbos, const DatabaseImage& image,
                                      std::string& error);

// Both hooks set: how dicbuild builds every database.
void UseConjugationLibrary(BuildOptions& options);

}  // namespace parlino::builder
