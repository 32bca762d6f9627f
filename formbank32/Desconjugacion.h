// De-conjugation: from an inflected word to the dictionary entries it comes
// from, with the tense, person and pronouns of the word written into their
// Flexion bytes. Analysis by synthesis: endings, pronouns and spelling
// changes are undone to propose infinitives, the dictionary confirms them,
// and a proposal stands only when conjugating the entry gives the word back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/RegistroPalabra.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/ConjugacionInglesa.h"

namespace parlino::formbank {

// The dictionary as the analysis sees it.
class DiccionarioDeVerbos {
 public:
  virtual ~DiccionarioDeVerbos() = default;
  // Every entry of the headword in one language.
  virtual std::vector<TRegistroPalabra> Buscar(bool ingles, std::string_view palabra) = 0;
  // The entry at a 1-based position; false when there is none.
  virtual bool Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro) = 0;
};

// The option bytes of the Spanish de-conjugation, in declaration order.
struct OpcionesDeAnalisis {
  bool encliticos = true;         // dámelo, acuéstate, verte
  bool procliticos = false;       // "se me olvidó", "me acuesto": pronouns before the verb
  bool pronominales = false;      // acuesto also as acostarse
  bool sinTildes = false;         // cantabamos is cantábamos
  bool agregadasPrimero = false;  // user words first in the lookups
  bool soloPrimero = false;       // stop at the first entry found
};

// An irregular English form that the database context carries: FirstForm is
// a past participle, SecondForm a past; a record without a second form holds
// a form that is both.
struct FormaIrregularDeContexto {
  std::string primera;
  std::string segunda;
  std::int32_t posicionBase = 0;
};

// What the entries the dictionary gave for candidate infinitives hold for:
// the generation of the context's files, the lookups' option and the lookup
// routines. Generation 0 holds for nothing past one call.
struct MemoriaDeEntradas {
  std::uint64_t generacion = 0;
  bool agregadasPrimero = false;
  const void* buscarPalabra = nullptr;
  const void* terminarBusqueda = nullptr;
  bool operator==(const MemoriaDeEntradas&) const = default;
};

class AnalizadorEspanol {
 public:
  explicit AnalizadorEspanol(const ConjugadorEspanol& conjugador);

  // Appends to `salida` at most `maximo` records. `texto` is lower case; it
  // may be two words (he cantado) or, with procliticos, begin with pronouns.
  //
  // The entries the dictionary gave for candidate infinitives are kept from
  // one call to the next while the caller passes the same `memoria` of a
  // generation other than 0.
  void Analizar(std::string_view texto, const OpcionesDeAnalisis& opciones,
                DiccionarioDeVerbos& diccionario, std::vector<TRegistroPalabra>& salida,
                size_t maximo, const MemoriaDeEntradas& memoria = {});

  // Whether the word could be a verb form at all (no dictionary access).
  bool PuedeSerFormaVerbal(std::string_view texto) const;

  // Infinitives that `forma` (without pronouns) may come from.
  std::vector<std::string> Candidatos(std::string_view forma) const;

  // Lets go of everything remembered from the words analysed so far (the
  // tables' endings and model forms stay): the next words are worked out
  // afresh, with the same answers.
  void Olvidar();

 private:
  void AnalizarPalabra(const std::string& palabra, const std::vector<std::string>& procliticos,
                       const OpcionesDeAnalisis& o, DiccionarioDeVerbos& d,
                       std::vector<TRegistroPalabra>& salida, size_t maximo);
  void AnalizarCompuesto(const std::string& auxiliar, const std::string& participio,
                         const std::vector<std::string>& procliticos, const OpcionesDeAnalisis& o,
                         DiccionarioDeVerbos& d, std::vector<TRegistroPalabra>& salida,
                         size_t maximo);
  // Valid until the entries are next cleared (in Analizar): a caller keeps a
  // copy of what it needs past that.
  const std::vector<TRegistroPalabra>& Entradas(DiccionarioDeVerbos& d, const std::string& infinitivo);
  std::vector<std::string> CandidatosSinRecordar(std::string_view forma) const;
  bool PuedeSerFormaVerbalSinRecordar(std::string_view texto) const;

  const ConjugadorEspanol& c_;
  CacheDeParadigmas cache_;
  std::vector<std::pair<std::string, int>> terminaciones_;  // unaccented ending, groups (bits)
  // The indexes in terminaciones_ of the endings with each last letter.
  std::array<std::vector<std::size_t>, 256> terminacionesPorLetra_;
  // Looked up by the word's every ending, as views: no text made per try.
  struct HashDeTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<std::pair<std::string, int>>, HashDeTexto, std::equal_to<>>
      formasDeModelo_;
  std::size_t largoDeFormaDeModelo_ = 0;  // the longest key of formasDeModelo_
  std::unordered_map<std::string, std::vector<TRegistroPalabra>> entradas_;
  MemoriaDeEntradas memoriaDeEntradas_;  // what entradas_ holds for
  // Answers already worked out of Candidatos and PuedeSerFormaVerbal, which
  // depend on the word and the tables alone: the lexical pass asks about
  // the same words in every sentence. Bounded by kFormasRecordadas.
  mutable std::unordered_map<std::string, std::string> candidatos_;
  mutable std::unordered_map<std::string, bool> formasVerbales_;
};

class AnalizadorIngles {
 public:
  explicit AnalizadorIngles(const ConjugadorIngles& conjugador);

  // Appends to `salida` at most `maximo` records; `extras` are the irregular
  // forms of the database context.
  void Analizar(std::string_view texto, const std::vector<FormaIrregularDeContexto>& extras,
                DiccionarioDeVerbos& diccionario, std::vector<TRegistroPalabra>& salida,
                size_t maximo);

  // Irregular forms of the tables that spell `forma`: (base, tense, person).
  struct FormaConocida {
    std::string base;
    std::uint8_t tiempo;
    std::uint8_t persona;
    bool deTabla;  // from the table: the entry's code must name this verb
  };
  const std::vector<FormaConocida>* FormasIrregulares(std::string_view forma) const;

  // Counters for the last call: how many irregular forms matched.
  int CoincidenciasIrregulares() const { return irregulares_; }

 private:
  const ConjugadorIngles& c_;
  std::unordered_map<std::string, std::vector<FormaConocida>> irregularesPorForma_;
  int irregulares_ = 0;
};

}  // namespace parlino::formbank
