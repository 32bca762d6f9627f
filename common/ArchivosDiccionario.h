// TArchivosDiccionario: the database context. The program owns one for its
// whole run and hands it to every call of the dictionary and conjugation
// libraries, which open no file themselves and read through its streams.
//
// It lives only in memory and is never written to disk, so it keeps no byte
// layout: add a member for each further open file or in-memory table (one
// FlujoDeDatos per database file, the sparse indexes, the database
// information, ...). Each stream slot is empty (null) when its file is not
// open; the context owns what its slots hold, so it moves but never copies.
#pragma once

#include <memory>

#include "common/FlujoDeDatos.h"

namespace parlino {

struct TArchivosDiccionario {
  // extend.dic: 35-byte continuation records, characters 16 to 50 of the
  // headwords longer than 15 characters. Read only.
  std::unique_ptr<FlujoDeDatos> extend;
};

}  // namespace parlino
