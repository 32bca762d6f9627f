// A database folder's information file "summary.dic"
// (common/InformacionBaseDeDatos.h): writing it, reading it, comparing its
// checksums with the data files, and summing its entry counts over the
// subject fields of a product's technical dictionary.
#pragma once

#include <cstdint>
#include <filesystem>

#include "common/InformacionBaseDeDatos.h"

namespace parlino {

inline constexpr const char* kArchivoDeInformacion = "summary.dic";

// Replaces the folder's summary.dic with one holding `informacion`; false
// when it cannot be written.
bool CrearArchivoInformacionBaseDeDatos(const std::filesystem::path& carpeta,
                                        const TInformacionBaseDeDatos& informacion);
// False, with `informacion` unchanged, when the folder has no summary.dic or
// it cannot be read whole. The file is only read, so a database installed
// read only opens.
bool ObtenerInformacionBaseDeDatos(const std::filesystem::path& carpeta,
                                   TInformacionBaseDeDatos& informacion);
// True when the checksums of english, spanish, verbos, refeng, refspa and
// extra .dic in the folder all equal the stored ones; a file that cannot be
// read does not match.
bool CheckSumsCoinciden(const std::filesystem::path& carpeta,
                        const TInformacionBaseDeDatos& informacion);
// Entries of the subject fields of `producto`'s technical dictionary: the
// first table's sum into `cuenta1`, the second's into `cuenta2`; both 0 for
// a product without fields.
void GetNumberOfEntriesFromDictionary(const TInformacionBaseDeDatos& informacion,
                                      std::int32_t producto, std::int32_t& cuenta2,
                                      std::int32_t& cuenta1);

}  // namespace parlino
