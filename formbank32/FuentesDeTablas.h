// Reading the text tables of formbank32/data (UTF-8 files) into the tables,
// for the program that writes verbos.dic and for the tests.
#pragma once

#include <filesystem>
#include <string>

#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank {

struct FuentesDeTablas {
  std::filesystem::path modelos;     // modelos-espanol.txt
  std::filesystem::path clases;      // clases-verbos.txt
  std::filesystem::path ingles;      // irregulares-ingles.txt
  std::filesystem::path posiciones;  // optional: a database's Spanish verbs
};

// The three files of a data folder (no positions).
FuentesDeTablas FuentesDeCarpeta(const std::filesystem::path& carpeta);

// False with "file: line N: message" when a file cannot be read, holds a
// character cp1252 has not, or breaks its format; the tables must also be
// complete.
bool LeerTablasDeTexto(const FuentesDeTablas& fuentes, TablasDeConjugacion& tablas,
                       std::string* error);

}  // namespace parlino::formbank
