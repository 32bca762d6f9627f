// TArchivosDiccionario: the database context. The program owns one for its
// whole run (qtxpro/base/DatabaseFiles.h opens and closes it) and hands it to
// every call of the dictionary and conjugation libraries, which open no file
// themselves and read through its streams and tables.
//
// It lives only in memory and is never written to disk, so it keeps no byte
// layout. Each stream slot is empty (null) while its file is not open; the
// context owns what its slots hold, so it moves but never copies. The
// in-memory tables are vectors whose size is their count of records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/FlujoDeDatos.h"
#include "common/InformacionBaseDeDatos.h"
#include "common/MarcasDeUsuario.h"

namespace parlino {

// One key of a sparse index (indices.dic Spanish, indexes.dic English): the
// leading characters, at most 7, of the headword at main position 50k + 1
// for key k (from 0), zero-padded to 8 bytes. The files are arrays of keys
// with no header; a trailing partial key is ignored.
inline constexpr std::size_t kBytesClaveDeIndice = 8;
inline constexpr std::size_t kCaracteresDeClave = 7;
inline constexpr std::int32_t kRegistrosPorClave = 50;
using TClaveDeIndice = std::array<char, kBytesClaveDeIndice>;

// One irregular English verb form for the conjugation library, as irreging.dic
// holds it (30 bytes: FirstForm 0-12, SecondForm 13-25, BasePosition 26-29).
// Each form is blank-padded to 11 characters and zero-terminated; eleven
// blanks mean none. BasePosition is the base verb's 1-based position in the
// English dictionary.
inline constexpr std::size_t kBytesFormaIrregular = 30;
inline constexpr std::size_t kCaracteresDeFormaIrregular = 11;
struct TIrregularFormRecord {
  char FirstForm[13] = {};
  char SecondForm[13] = {};
  std::int32_t BasePosition = 0;
};

// Words sorted without regard to Spanish case, each at most once in any
// case (the no-conjugation list of noconj.dic).
class TListaSinConjugacion {
 public:
  // Adds the word unless it is listed already.
  void Agregar(std::string_view palabra);
  bool Contiene(std::string_view palabra) const;
  const std::vector<std::string>& Palabras() const { return palabras_; }
  void Vaciar() { palabras_.clear(); }

 private:
  std::vector<std::string> palabras_;
};

// Where the user's translation links of each main entry start, by language:
// for a main position named on that side of a link of urefer.dic, the first
// such link (from 1). The dictionary library reads urefer.dic into it once,
// on the first need after the user files are opened, and files every link
// it appends (wordbank32/EnlacesDeTraduccion.h); it is cleared with the
// files. Deleting a link changes no head: a deleted link stays in its chains.
struct TCabezasDeEnlaces {
  // The urefer.dic stream it was read from, and how many of its links.
  const FlujoDeDatos* Archivo = nullptr;
  std::int32_t Enlaces = 0;
  std::unordered_map<std::int32_t, std::int32_t> Espanol;
  std::unordered_map<std::int32_t, std::int32_t> Ingles;
};

struct TArchivosDiccionario {
  // The database folder's files. Read only: spanish.dic and english.dic (41-
  // and 40-byte packed records), refspa.dic and refeng.dic (5-byte links),
  // extend.dic (35-byte headword continuations), extra.dic (41-byte word
  // combinations) and verbos.dic (the conjugation library's data).
  std::unique_ptr<FlujoDeDatos> spanish;
  std::unique_ptr<FlujoDeDatos> english;
  std::unique_ptr<FlujoDeDatos> refspa;
  std::unique_ptr<FlujoDeDatos> refeng;
  std::unique_ptr<FlujoDeDatos> extend;
  std::unique_ptr<FlujoDeDatos> extra;
  std::unique_ptr<FlujoDeDatos> verbos;
  // The user databases folder's files, read and written: the entries the
  // user added (84-byte records), their translation links (19 bytes) and the
  // sorted indexes of their headwords (58 bytes).
  std::unique_ptr<FlujoDeDatos> uspanish;
  std::unique_ptr<FlujoDeDatos> uenglish;
  std::unique_ptr<FlujoDeDatos> urefer;
  std::unique_ptr<FlujoDeDatos> ubasese;
  std::unique_ptr<FlujoDeDatos> ubasesi;
  // umarks.dic: the marks the user wrote on bundled entries
  // (common/MarcasDeUsuario.h), read into MarcasDeUsuario by the program
  // when it opens the files and appended to by the library.
  std::unique_ptr<FlujoDeDatos> umarks;
  mutable TMarcasDeUsuario MarcasDeUsuario;

  // The sparse indexes, whole in memory: keys in dictionary order, one per
  // 50 main records.
  std::vector<TClaveDeIndice> SpanishIndex;
  std::vector<TClaveDeIndice> EnglishIndex;

  TInformacionBaseDeDatos DatabaseInfo;
  // The data files whose checksum, when they were opened, was not the one
  // DatabaseInfo stores: damaged or replaced files that change translations.
  std::vector<std::string> FilesNotMatchingSummary;

  // Records of spanish.dic and english.dic when they were opened, so the
  // program can tell main positions (1 to the count) from user positions
  // (above it) without asking the library. The library itself takes the
  // counts from the streams.
  std::int32_t SpanishRecordCount = 0;
  std::int32_t EnglishRecordCount = 0;

  // For the conjugation library: the words it must not conjugate, the
  // irregular English forms of irreging.dic and those the program adds.
  TListaSinConjugacion NoConjugationList;
  std::vector<TIrregularFormRecord> IrregularForms;
  std::vector<TIrregularFormRecord> ExtraIrregularForms;

  // One byte, 0 or 1, per technical dictionary, products 17 to 22 in order:
  // whether its specialised entries are enabled.
  std::array<std::uint8_t, 6> TechnicalDictionaries{};

  // Kept by the library through the const context its calls take, like the
  // files behind the streams.
  mutable TCabezasDeEnlaces CabezasDeEnlaces;

  // Set while a search runs on this context. A search started from inside a
  // running one (from its progress callback) is refused. Only one thread
  // uses a context.
  bool BusquedaEnCurso = false;
};

}  // namespace parlino
