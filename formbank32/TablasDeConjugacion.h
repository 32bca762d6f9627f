// The data of the conjugation library: regular Spanish endings, the models
// of the conjugation classes, the list that gives verbs their class, the
// English irregular verbs keyed by their code, and (in a database's copy) the
// positions of the Spanish verbs. The build writes them into verbos.dic from
// the text tables in formbank32/data; the library reads them back from the
// database context. README.md describes the text tables and the templates.
//
// verbos.dic, little-endian, no padding:
//
//   offset  size  meaning
//   0       8     signature "PLVERBOS"
//   8       2     format version, 1
//   10      2     0
//   12      4     number of records that follow
//   16      ...   records, one after the other:
//     +0    1     kind (below); an unknown kind is skipped
//     +1    1     number of text fields
//     +2    4     first number
//     +6    4     second number
//     +10   ...   the text fields, each a length byte and that many cp1252 bytes
//
//   kind  first number     second number          text fields
//   1     group 0-3 (1)    slot                   the ending
//   2     class            0                      name, model (may be empty)
//   3     class            slot (+1000: prefixed) the template
//   4     class            0 derive, 1 except     an ending of infinitives
//   5     class            0                      an infinitive the class is given to
//   6     English code     flags (2)              base, past forms, participles ("/" between)
//   7     0                0                      an English verb that doubles its last consonant
//   8     Spanish position class from the dictionary  a Spanish infinitive
//
//   (1) 0 endings of every group (future, conditional), 1 -ar, 2 -er, 3 -ir.
//   (2) bit 0: a regular verb with the same base exists ("lie": lied);
//       bit 1: a modal verb (no -s, no participle).
//
// Example: the record 01 01 01000000 0B000000 01 6F is the ending "o" of the
// first person of the present (slot 11) of the -ar verbs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/FlujoDeDatos.h"

namespace parlino::formbank {

enum Grupo : int { kGrupoComun = 0, kGrupoAr = 1, kGrupoEr = 2, kGrupoIr = 3 };

// Slots of a paradigm: tense * 10 + person for the simple tenses 1..9; the
// participle, the gerund and the stem of the future and conditional.
inline constexpr int kSlotParticipio = 200;
inline constexpr int kSlotGerundio = 210;
inline constexpr int kSlotFuturo = 250;
inline constexpr int kSlotConPrefijo = 1000;
inline constexpr int SlotDe(int tiempo, int persona) { return tiempo * 10 + persona; }
bool EsSlotValido(int slot);

// How one form of a class is made. Text form:
//   "="            the regular form
//   "-"            no such form (defective verbs)
//   "tengo"        a form of the model; a prefixed verb puts its prefix first
//   "STEM|END"     a stem and an ending; an empty END is the regular ending
// In STEM the capitals stand for parts of the verb's own stem (the infinitive
// less -ar, -er, -ir): R the stem, C the stem less its last letter, and,
// around the stem's last vowel V, A before it and B after it; W is V with a
// written accent. Small letters are written as they stand. A stem without
// capitals is a model stem, like a model form.
struct Plantilla {
  enum class Tipo : std::uint8_t { Regular, Ninguna, Forma };
  Tipo tipo = Tipo::Regular;
  std::string raiz;
  bool conTerminacion = false;
  std::string terminacion;
  bool deModelo = false;  // no capitals: relative to the model
  bool terminaEnRaiz = false;  // ends with R or B: spelling rules apply at the join
  std::string texto;
};
// Nullopt when the text is not a template.
std::optional<Plantilla> LeerPlantilla(std::string_view texto);

struct ModeloEspanol {
  int clase = -1;
  std::string nombre;
  std::string modelo;  // the infinitive (or its ending) the model forms belong to
  std::map<int, Plantilla> formas;           // by slot
  std::map<int, Plantilla> formasConPrefijo;  // by slot, for a verb with a prefix
  std::vector<std::string> derivar;  // infinitives ending so take the class
  std::vector<std::string> excepto;  // ... unless they end so
};

struct IrregularIngles {
  std::uint16_t codigo = 0;
  std::string base;
  std::vector<std::string> pasados;
  std::vector<std::string> participios;
  bool homonimoRegular = false;
  bool modal = false;
};
inline constexpr std::uint32_t kIrregularHomonimo = 1;
inline constexpr std::uint32_t kIrregularModal = 2;

inline constexpr int kClases = 64;  // Numero holds 6 bits

class TablasDeConjugacion {
 public:
  // Reads verbos.dic; false with a message naming the record and byte.
  bool Leer(FlujoDeDatos& flujo, std::string* error);
  std::vector<std::uint8_t> Escribir() const;

  // Reads the text tables (cp1252). False with "line N: ..." messages.
  bool LeerModelosEspanoles(std::string_view texto, std::string* error);
  bool LeerClasesDeVerbos(std::string_view texto, std::string* error);
  bool LeerIrregularesIngleses(std::string_view texto, std::string* error);
  // "infinitive TAB position [TAB class]" lines: the database's verbs.
  bool LeerPosicionesDeVerbos(std::string_view texto, std::string* error);

  // Checks that the tables make a whole: endings of every slot, class 0.
  bool Completa(std::string* error) const;

  const std::string* Terminacion(int grupo, int slot) const;
  const ModeloEspanol* Modelo(int clase) const;
  const std::map<std::string, int>& ClasesDeVerbos() const { return clasesDeVerbos_; }
  const IrregularIngles* IrregularPorCodigo(int codigo) const;
  const IrregularIngles* IrregularPorBase(std::string_view base) const;
  const std::vector<IrregularIngles>& Irregulares() const { return irregulares_; }
  bool DoblaConsonante(std::string_view verbo) const;
  // The database's position of a Spanish verb, and every verb with a position.
  std::int32_t PosicionDeVerbo(std::string_view infinitivo) const;
  // The class the database gave the verb at that position (0 unknown).
  int ClaseDePosicion(std::int32_t posicion) const;
  // The infinitive listed at that position; null when none is.
  const std::string* VerboDePosicion(std::int32_t posicion) const;
  const std::vector<std::pair<std::string, std::int32_t>>& PosicionesDeVerbos() const {
    return posiciones_;
  }

 private:
  void Indexar();

  std::array<std::map<int, std::string>, 4> terminaciones_;
  std::array<ModeloEspanol, kClases> modelos_;
  std::map<std::string, int> clasesDeVerbos_;
  std::vector<IrregularIngles> irregulares_;
  std::unordered_map<int, size_t> porCodigo_;
  std::unordered_map<std::string, size_t> porBase_;
  std::unordered_set<std::string> doblan_;
  std::vector<std::pair<std::string, std::int32_t>> posiciones_;
  std::vector<std::uint8_t> clasesDePosiciones_;
  std::unordered_map<std::string, size_t> porInfinitivo_;
  std::unordered_map<std::int32_t, size_t> porPosicion_;
};

}  // namespace parlino::formbank
