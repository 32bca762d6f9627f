/*
 * Loads the conjugation tables from UTF-8 text files. Each file is read whole, converted to cp1252
 * and handed to the matching reader of TablasDeConjugacion; the first failure stops the load, and
 * a final check covers the tables together.
 */
#include "formbank32/FuentesDeTablas.h"

#include <fstream>
#include <sstream>

#include "common/Cp1252.h"

namespace parlino::formbank {

namespace {

bool LeerCp1252(const std::filesystem::path& ruta, std::string& texto, std::string* error) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) {
    if (error) *error = ruta.string() + ": cannot be opened";
    return false;
  }
  std::ostringstream s;
  s << f.rdbuf();
  std::string utf8 = s.str();
  texto = Utf8ToCp1252(utf8);
  // A character cp1252 has not comes back as '?', which no table uses.
  size_t q = texto.find('?');
  if (q != std::string::npos) {
    int linea = 1;
    for (size_t i = 0; i < q; ++i) linea += texto[i] == '\n';
    if (error) *error = ruta.string() + ": line " + std::to_string(linea) + ": character not in cp1252";
    return false;
  }
  return true;
}

}  // namespace

FuentesDeTablas FuentesDeCarpeta(const std::filesystem::path& carpeta) {
  // The empty last path makes LeerTablasDeTexto skip the positions.
  return {carpeta / "modelos-espanol.txt", carpeta / "clases-verbos.txt",
          carpeta / "irregulares-ingles.txt", {}};
}

bool LeerTablasDeTexto(const FuentesDeTablas& fuentes, TablasDeConjugacion& tablas,
                       std::string* error) {
  // Starts from empty tables; after a failure they may be partly filled and must not be used.
  tablas = TablasDeConjugacion();
  std::string texto;
  std::string e;
  auto paso = [&](const std::filesystem::path& ruta, auto leer) {
    if (!LeerCp1252(ruta, texto, error)) return false;
    if (!(tablas.*leer)(texto, &e)) {
      if (error) *error = ruta.string() + ": " + e;
      return false;
    }
    return true;
  };
  if (!paso(fuentes.modelos, &TablasDeConjugacion::LeerModelosEspanoles)) return false;
  if (!paso(fuentes.clases, &TablasDeConjugacion::LeerClasesDeVerbos)) return false;
  if (!paso(fuentes.ingles, &TablasDeConjugacion::LeerIrregularesIngleses)) return false;
  if (!fuentes.posiciones.empty() &&
      !paso(fuentes.posiciones, &TablasDeConjugacion::LeerPosicionesDeVerbos)) {
    return false;
  }
  if (!tablas.Completa(&e)) {
    // No path goes before this message, as the gap belongs to no single file.
    if (error) *error = e;
    return false;
  }
  return true;
}

}  // namespace parlino::formbank
