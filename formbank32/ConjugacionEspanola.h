// Spanish verb morphology: the simple forms of a verb from its infinitive and
// conjugation class (regular endings, the class's model, the spelling rules),
// the compound forms with haber, and the class a verb is given by the list
// and the endings of the tables (for verbs whose dictionary class is 0).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank {

struct ParadigmaEspanol {
  bool valido = false;
  std::string infinitivo;  // without "se"
  int clase = 0;           // the class the forms follow
  // simples[t][p]: tense t 1..9, person p 1..6; an empty text is no form.
  std::array<std::array<std::string, 7>, 10> simples{};
  std::string participio;
  std::string gerundio;

  // Tense 0 gives the infinitive, 20 the participle, 21 the gerund, 1..9 the
  // person's form; anything else an empty text.
  const std::string& Forma(int tiempo, int persona) const;
};

class ConjugadorEspanol {
 public:
  explicit ConjugadorEspanol(const TablasDeConjugacion& tablas);

  // The class of the list, else of the longest listed ending, else 0.
  int Clasificar(std::string_view infinitivo) const;
  // The class a verb is conjugated with: its dictionary class when that is
  // a known class other than 0; for 0, the class the tables give it; an -iar
  // or -uar verb with the accent flag (Rasgo7) and class 0 stresses its i, u.
  int ClaseEfectiva(std::string_view infinitivo, int clase, bool hiato) const;

  // Every simple form. The infinitive is lower-case cp1252 without "se".
  // An infinitive that is not one gives a paradigm with valido false.
  ParadigmaEspanol Conjugar(std::string_view infinitivo, int clase, bool hiato = false) const;

  // haber's form of the simple tense (tiempo - 9), a blank and the
  // participle; empty when either is missing.
  std::string FormaCompuesta(const ParadigmaEspanol& p, int tiempo, int persona) const;
  const ParadigmaEspanol& Haber() const { return haber_; }

  const TablasDeConjugacion& Tablas() const { return tablas_; }

  // 1 -ar, 2 -er, 3 -ir (also -ír); 0 when the word is no infinitive.
  static int GrupoDe(std::string_view infinitivo);

 private:
  ParadigmaEspanol ConjugarConClase(std::string_view infinitivo, int clase) const;

  const TablasDeConjugacion& tablas_;
  struct Derivacion {
    std::string terminacion;
    int clase;
  };
  std::vector<Derivacion> derivaciones_;
  ParadigmaEspanol haber_;
};

// Paradigms already made, by verb, class and accent flag, so that the
// analysis and the tables do not conjugate a verb twice in a row. Not for
// use from two threads at once.
class CacheDeParadigmas {
 public:
  explicit CacheDeParadigmas(const ConjugadorEspanol& c) : c_(c) {}
  const ParadigmaEspanol& Obtener(const std::string& infinitivo, int clase, bool hiato);
  // Lets every paradigm go, and the room the map took with them.
  void Olvidar() { std::unordered_map<std::string, ParadigmaEspanol>().swap(mapa_); }

 private:
  const ConjugadorEspanol& c_;
  std::unordered_map<std::string, ParadigmaEspanol> mapa_;
};

}  // namespace parlino::formbank
