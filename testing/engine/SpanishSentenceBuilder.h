// Builds a Spanish sentence state by hand for the rule tests of the Spanish
// side: words with their tokens and readings (letter, subcategory, forms,
// codes, positions), without a dictionary. The state is as the lexical pass
// leaves it: both word tables filled, every word undecided.
//
//   OracionEspanolaDePrueba o;
//   o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1, .Ingles = "the"}});
//   o.Palabra("casa", {{.Letra = 'H', .Ingles = "house"}});
//   PalabraPuedeSerCategoria(nullptr, o.Estado(), 1, 'H', 0);
//
// Word-record lists for the reading construction come from Registro().
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino::prueba {

// One reading of a test word. The Spanish form defaults to the token; a
// reading comes from the dictionary (position 1) unless said otherwise.
struct LecturaDePrueba {
  char Letra = 'H';
  uint8_t Subcategoria = 0;
  std::string Espanol;
  std::string Ingles;
  uint8_t Tiempo = 0;
  uint8_t Persona = 0;
  uint8_t Genero = 0;
  uint8_t Numero = 0;
  uint8_t GeneroDeForma = 0;
  uint8_t NumeroDeForma = 0;
  uint8_t RasgoDeSubcategoria = 0;
  uint8_t PalabrasExtra = 0;  // LongitudDeExpresion
  int32_t PosicionEspanola = 1;
  std::function<void(TLecturaEsp&)> Ajustar;  // any other field
};

class OracionEspanolaDePrueba {
 public:
  OracionEspanolaDePrueba();
  ~OracionEspanolaDePrueba();
  OracionEspanolaDePrueba(const OracionEspanolaDePrueba&) = delete;
  OracionEspanolaDePrueba& operator=(const OracionEspanolaDePrueba&) = delete;

  // Appends a word with its token to both tables and both token lists, and
  // answers its position.
  int32_t Palabra(const std::string& token, std::initializer_list<LecturaDePrueba> lecturas);
  TRegGlobalEsp* Estado() { return estado_; }
  // The stored reading j of word i (the test must not ask outside).
  TLecturaEsp& Lectura(int32_t i, int32_t j);
  // Decides word i with its letter and reading, as the parser does.
  void Decidir(int32_t i, char letra, uint8_t lectura);

 private:
  TRegGlobalEsp* estado_ = nullptr;
  int32_t desplazamiento_ = 0;
};

// A dictionary word record for the reading construction: headword, part of
// speech, and the verb's inflection (tense, person, clitic codes).
TRegistroPalabra Registro(const std::string& palabra, uint8_t parteDeOracion, int32_t posicion = 1,
                          uint8_t tiempo = 0, uint8_t persona = 0);

// The kinds of the node's children, in order (none for nil).
std::vector<uint8_t> TiposDeHijos(const TNodoEsp* nodo);

// Hand-built parse trees: a one-word node of the kind over word `palabra`
// with reading `lectura`, and a node of the kind holding the children, in
// order (its span left as the caller sets it).
TNodoEsp* Hoja(TRegGlobalEsp* estado, uint8_t tipo, int32_t palabra, uint8_t lectura = 0);
TNodoEsp* Con(TRegGlobalEsp* estado, uint8_t tipo, std::vector<TNodoEsp*> hijos);

}  // namespace parlino::prueba
