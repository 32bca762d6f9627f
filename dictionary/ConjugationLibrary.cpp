/*
 * Connects a database build to the conjugation library through two hooks: one turns a verb form
 * and its entry's position into a packed value, the other extends the bytes of verbos.dic. The
 * second parses the given file into tables, asks those same tables which Spanish headwords they
 * can conjugate, reads the resulting lines back into them and serializes the whole. The tables
 * must be read before the verbs are chosen, since they decide what counts as a verb.
 */
#include "dictionary/ConjugationLibrary.h"

#include <set>
#include <string_view>

#include "common/FlujoDeDatos.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/DatosConjugacion.h"

namespace parlino::builder {

namespace {

// Whether the headword is one word that the library conjugates as a verb
// (acostarse as acostar): the library's form lookup finds no other.
bool IsOneWordVerb(const formbank::ConjugadorEspanol& conjugator, std::string_view headword) {
  std::string_view infinitive = headword;
  // "acostarse" is tested as "acostar". The ending is cut only if the rest belongs to a
  // conjugation group, so a headword that merely ends in "se" is tried whole.
  if (infinitive.size() >= 4 && infinitive.ends_with("se") &&
      formbank::ConjugadorEspanol::GrupoDe(infinitive.substr(0, infinitive.size() - 2)) != 0) {
    infinitive.remove_suffix(2);
  }
  return conjugator.Conjugar(infinitive, 0).valido;
}

}  // namespace

ConjugationPacker ConjugationLibraryPacker() {
  return [](const SourceVerbForm& form, int32_t verbPosition) -> std::optional<uint32_t> {
    // The plural and feminine marks are one bit each; a larger code is a slip
    // that packing would silently read as 1.
    if (form.codes[2] > 1 || form.codes[3] > 1) return std::nullopt;
    formbank::DatosConjugacion d;
    d.tiempo = form.tense;
    d.persona = form.person;
    d.clitico1 = form.codes[0];
    d.clitico2 = form.codes[1];
    d.plural = form.codes[2];
    d.femenino = form.codes[3];
    d.posicion = verbPosition;
    // The packed value holds the verb's position, so it is valid only for the sorted order it was
    // compiled with.
    std::optional<int32_t> packed = formbank::CompactarDatosConjugacion(d);
    if (!packed) return std::nullopt;
    return static_cast<uint32_t>(*packed);
  };
}

std::string DatabaseVerbPositions(const formbank::TablasDeConjugacion& tables,
                                  const std::vector<ImageEntry>& spanish) {
  const formbank::ConjugadorEspanol conjugator(tables);
  std::set<std::string> listed;
  std::string lines;
  for (const ImageEntry& e : spanish) {  // in position order: the first of a headword wins
    if (e.record.ParteDeLaOracion != formbank::kParteVerbo) continue;
    const std::string headword = e.record.Palabra;
    // The order of the tests matters: a headword enters the set only once it proved conjugable,
    // and a second verb entry with the same spelling then fails the insertion.
    if (!IsOneWordVerb(conjugator, headword) || !listed.insert(headword).second) continue;
    lines += headword + '\t' + std::to_string(e.record.Posicion) + '\t' +
             std::to_string(e.record.Numero) + '\n';
  }
  return lines;
}

std::optional<Bytes> AddDatabaseVerbs(const Bytes& verbos, const DatabaseImage& image,
                                      std::string& error) {
  FlujoEnMemoria file(verbos, true);
  formbank::TablasDeConjugacion tables;
  if (!tables.Leer(file, &error)) {
    error = "not the conjugation library's data: " + error;
    return std::nullopt;
  }
  if (!tables.PosicionesDeVerbos().empty()) {
    error = "already lists the verbs of a database; give the library's own verbos.dic";
    return std::nullopt;
  }
  // The text is complete before the tables change, because the argument is evaluated before the
  // call.
  if (!tables.LeerPosicionesDeVerbos(DatabaseVerbPositions(tables, image.spanish), &error)) {
    error = "the database's verbs: " + error;
    return std::nullopt;
  }
  return tables.Escribir();
}

void UseConjugationLibrary(BuildOptions& options) {
  options.compile.packConjugation = ConjugationLibraryPacker();
  options.write.completeVerbos = AddDatabaseVerbs;
}

}  // namespace parlino::builder
