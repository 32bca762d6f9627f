// Spanish verb phrases as the conjugator and the engine ask for them: a verb
// translation may be pronominal (acostarse), carry pronouns (arreglárselas),
// and have further words (ponerse rojo, echar de menos, cumplir su palabra).
// The verb is conjugated, its pronouns go before or after it with the right
// accent, the adjective of a verb + adjective phrase agrees with the subject
// and "su" follows the person when the English says "one's"; the negative,
// interrogative and formal options change the table as the conjugator shows
// it. Not for use from two threads at once.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formbank32/ConjugacionEspanola.h"

namespace parlino::formbank {

struct OpcionesDeConjugacion {
  bool formal = false;         // tú and vosotros take the usted and ustedes forms
  bool interrogativo = false;  // "?" after each finite form (the "¿" is the caller's)
  bool negativo = false;       // "no" first; the imperative takes the subjunctive
  bool paraMostrar = false;    // the conjugator's table (README: option values)
  bool conOnes = false;        // the English says "one's": "su" follows the person
  bool femenino = false;       // the subject is feminine (adjective agreement)
  bool hiato = false;          // Rasgo7: an -iar/-uar verb of class 0 stresses its i, u
  int subcategoria = 0;        // 3 and 10: impersonal, third persons only when shown
  int atributo2 = 0;           // 5: the adjective agrees; 7: persons take dative pronouns
};

// Makes a Spanish word or phrase feminine or plural in place. The library
// receives them from the dictionary library; without them a simple rule for
// the last letter stands in.
struct Concordancia {
  std::function<void(std::string&)> femenino;
  std::function<void(std::string&)> plural;
};

struct TablaDeFormas {
  // Slot p: the form of person p (slots 1..6); a non-finite form is in
  // slots 1 and 0; slot 7 stays empty.
  std::array<std::string, 8> formas;
  std::string gerundio;    // as shown: acostándose, echando de menos
  std::string participio;  // as shown: acostado
};

class ConjugadorDeFrases {
 public:
  explicit ConjugadorDeFrases(const ConjugadorEspanol& conjugador) : c_(conjugador), cache_(conjugador) {}

  TablaDeFormas Conjugar(std::string_view texto, int clase, int tiempo,
                         const OpcionesDeConjugacion& opciones,
                         const Concordancia& concordancia = {}) const;

  // The person whose forms a row shows: formal address turns tú and
  // vosotros into usted and ustedes (third persons).
  static int PersonaEfectiva(int persona, bool formal);
  static const char* Reflexivo(int persona);  // me te se nos os se

  // The first word of the text as infinitive and joined pronouns:
  // "arreglárselas" -> "arreglar" + "se", "las". False when it is none.
  struct Verbo {
    std::string infinitivo;              // with its accent (oír)
    std::string palabra;                 // the first word as written, lower case
    bool pronominal = false;             // the pronouns begin with "se"
    std::string pronombres;              // the other pronouns, joined: "las"
    std::string resto;                   // the words after it, with their blank
    bool negado = false;                 // the text began with "no "
  };
  static bool AnalizarVerbo(std::string_view texto, Verbo& v);

  // Lets the paradigms made so far go; they are made again when asked.
  void OlvidarParadigmas() const { cache_.Olvidar(); }

 private:
  const ConjugadorEspanol& c_;
  // The conjugator's table asks for one verb in 17 tenses in a row.
  mutable CacheDeParadigmas cache_;
};

// "me", "te", ... "les" joined one after the other: "selo" -> se, lo.
bool PartirPronombres(std::string_view texto, std::vector<std::string>* partes);

}  // namespace parlino::formbank
