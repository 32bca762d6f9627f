// English verb morphology and verb groups: the principal parts of a verb
// (regular rules with -es, -ies, -ied, doubling and -cked; the irregular verbs
// of the tables by their code), and the forms of the 17 tenses of the
// conjugator with their auxiliaries, negation and questions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank {

struct PartesInglesas {
  bool valido = false;
  std::string base;
  std::string tercera;     // goes
  std::string pasado;      // went (be: was)
  std::string participio;  // gone
  std::string gerundio;    // going
  const IrregularIngles* irregular = nullptr;
  bool modal = false;
};

struct TablaInglesa {
  std::array<std::string, 8> formas;  // slot p: person p; a non-finite form in slots 1 and 0
  std::string gerundio;
  std::string participio;
};

class ConjugadorIngles {
 public:
  explicit ConjugadorIngles(const TablasDeConjugacion& tablas) : t_(tablas) {}

  // The irregular verb an English entry conjugates as: its code (RasgoIngles1)
  // when not 0; with 0, a verb of the table unless a regular verb shares its
  // base ("lie": lied).
  const IrregularIngles* Irregular(std::string_view base, int codigo) const;
  // One-word verb. `doblar` is RasgoIngles3: double the last consonant.
  PartesInglesas Partes(std::string_view base, int codigo, bool doblar) const;

  struct Opciones {
    bool interrogativo = false;  // tenses 1-5 and 10-17: "do I sing?"
    bool negativo = false;       // "do not sing", "have not sung"
  };
  // The forms of a verb phrase ("give up", "take one's time") in a tense.
  // "one's" and "oneself" follow the person in the finite tenses.
  TablaInglesa Conjugar(std::string_view texto, int codigo, bool doblar, int tiempo,
                        const Opciones& opciones) const;

  static const char* Pronombre(int persona);  // I you he we you they
  const TablasDeConjugacion& Tablas() const { return t_; }

  // Regular rules, exposed for the analysis.
  std::string TerceraRegular(std::string_view base) const;
  std::string PasadoRegular(std::string_view base, bool doblar) const;
  std::string GerundioRegular(std::string_view base, bool doblar) const;
  bool Dobla(std::string_view base, bool doblar) const;

 private:
  const TablasDeConjugacion& t_;
};

}  // namespace parlino::formbank
