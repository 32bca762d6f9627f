// Helpers of the library's tests: the tables read from the text tables of
// the source tree, cp1252 texts written in UTF-8, and a small dictionary.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "formbank32/Desconjugacion.h"
#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank::pruebas {

// The tables of formbank32/data, read once.
const TablasDeConjugacion& Tablas();

// UTF-8 (as the tests are written) to cp1252, and back for messages.
std::string C(std::string_view utf8);
std::string U(std::string_view cp1252);

std::vector<std::string> Partir(std::string_view texto, char separador);

// A test file of formbank32/tests/data, in UTF-8.
std::string LeerArchivoDePrueba(const std::string& nombre);

// A golden table: tense name -> the six forms (UTF-8, "" no form), and
// "participio"/"gerundio" (or "participle"/"gerund") in the first slot.
struct TablaDorada {
  std::string verbo;
  int clase = 0;
  std::map<std::string, std::vector<std::string>> filas;
};
std::vector<TablaDorada> LeerTablasDoradas(const std::string& nombre);

// A dictionary of a few entries in memory, counting its lookups.
class DiccionarioDePrueba final : public DiccionarioDeVerbos {
 public:
  // The default lexicon: the verbs the tests use, a few non-verbs.
  DiccionarioDePrueba();

  // Adds an entry (UTF-8 headword) and answers its position.
  std::int32_t Agregar(bool ingles, std::string_view palabra, std::uint8_t parte, std::uint8_t numero = 0,
                       std::uint16_t rasgoIngles1 = 0, std::uint8_t rasgo7 = 0);
  // Position of the first entry with that headword and part of speech; 0 none.
  std::int32_t Posicion(bool ingles, std::string_view palabra, std::uint8_t parte = 9) const;

  std::vector<TRegistroPalabra> Buscar(bool ingles, std::string_view palabra) override;
  bool Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro) override;

  int busquedas = 0;

 private:
  std::vector<TRegistroPalabra> espanol_;
  std::vector<TRegistroPalabra> ingles_;
};

}  // namespace parlino::formbank::pruebas
