// Every form the library makes de-conjugates back to its verb, tense and person.
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "formbank32/Codigos.h"
#include "formbank32/Desconjugacion.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::Tablas;
using pruebas::U;

// What the analysis must find: the form, its tense and person, and its first clitic, where 0 means
// none.
struct Esperado {
  std::string forma;
  int tiempo;
  int persona;
  int clitico1 = 0;
};

class IdaYVuelta : public ::testing::Test {
 protected:
  // Passes if any reading has the right dictionary position, tense, person and first clitic. Other
  // readings are allowed because forms are ambiguous: "canta" is both present person 3 and
  // imperative person 2.
  void Comprobar(const TRegistroPalabra& verbo, const Esperado& e, const OpcionesDeAnalisis& o) {
    std::vector<TRegistroPalabra> r;
    analizador_.Analizar(e.forma, o, dic_, r, 50);
    bool encontrado = false;
    for (const TRegistroPalabra& x : r) {
      encontrado = encontrado || (x.Posicion == verbo.Posicion && x.Flexion[0] == e.tiempo &&
                                  x.Flexion[1] == e.persona && x.Flexion[2] == e.clitico1);
    }
    EXPECT_TRUE(encontrado) << U(verbo.Palabra) << ": " << U(e.forma) << " tense " << e.tiempo << " person "
                            << e.persona;
    ++comprobadas_;
  }

  // Declared first because frases_ and analizador_ are both constructed from it.
  ConjugadorEspanol c_{Tablas()};
  ConjugadorDeFrases frases_{c_};
  AnalizadorEspanol analizador_{c_};
  pruebas::DiccionarioDePrueba dic_;
  int comprobadas_ = 0;
};

TEST_F(IdaYVuelta, EverySpanishFormOfEveryVerb) {
  OpcionesDeAnalisis o;
  // The pronominal forms below, such as "me acuesto", carry their pronoun in front of the verb.
  o.procliticos = true;
  for (std::int32_t pos = 1;; ++pos) {
    TRegistroPalabra v;
    if (!dic_.Leer(false, pos, v)) break;
    if (v.ParteDeLaOracion != kParteVerbo) continue;
    std::string palabra = v.Palabra;
    bool pronominal = palabra.size() >= 4 && palabra.ends_with("se");
    // The paradigm is built on the bare infinitive: "acostarse" is conjugated as "acostar".
    std::string inf = pronominal ? palabra.substr(0, palabra.size() - 2) : palabra;
    ParadigmaEspanol p = c_.Conjugar(inf, v.Numero, v.Rasgo7 != 0);
    ASSERT_TRUE(p.valido) << palabra;
    if (pronominal) {
      // The forms with their reflexive: "me acuesto", "acuéstate", "acostándose".
      for (int t = 1; t <= 17; ++t) {
        TablaDeFormas tabla = frases_.Conjugar(palabra, v.Numero, t, {});
        for (int q = 1; q <= 6; ++q) {
          if (tabla.formas[q].empty()) continue;
          // The expected clitic is the pronominal mark plus the person, so "me acuesto" must come
          // back with mark + 1. A reflexive of the wrong person would fail.
          Comprobar(v, {tabla.formas[q], t, q, kMarcaPronominal + q}, o);
        }
      }
      // The gerund has no person, so its "se" is expected as the plain clitic kSe. For the
      // infinitive below the clitic is 0, since "se" is already part of the headword.
      Comprobar(v, {UnirEncliticos(p.gerundio, "se"), kGerundio, 0, kSe}, o);
      Comprobar(v, {palabra, kInfinitivo, 0, 0}, o);
      // The checks that follow expect bare forms and would not fit a pronominal headword.
      continue;
    }
    Comprobar(v, {p.infinitivo, kInfinitivo, 0}, o);
    Comprobar(v, {p.participio, kParticipio, 0}, o);
    Comprobar(v, {p.gerundio, kGerundio, 0}, o);
    for (int t = 1; t <= 9; ++t) {
      for (int q = 1; q <= 6; ++q) {
        if (!p.simples[t][q].empty()) Comprobar(v, {p.simples[t][q], t, q}, o);
      }
    }
    for (int t = 10; t <= 17; ++t) {
      // Compound tenses are tried in person 2 only, unlike the simple ones, which run through all
      // six persons.
      std::string f = c_.FormaCompuesta(p, t, 2);
      if (!f.empty()) Comprobar(v, {f, t, 2}, o);
    }
    // Two pronouns joined at once, as in "cántamelo"; only the first of them, "me", is compared.
    if (!p.simples[9][2].empty()) Comprobar(v, {UnirEncliticos(p.simples[9][2], "melo"), kImperativo, 2, kMe}, o);
  }
  // Fails if the dictionary or the loop yields too few forms, which would otherwise pass
  // unnoticed.
  EXPECT_GT(comprobadas_, 5000);
}

TEST(IdaYVueltaIngles, EveryEnglishFormOfEveryVerb) {
  ConjugadorIngles c(Tablas());
  AnalizadorIngles a(c);
  pruebas::DiccionarioDePrueba dic;
  int comprobadas = 0;
  for (std::int32_t pos = 1;; ++pos) {
    TRegistroPalabra v;
    if (!dic.Leer(true, pos, v)) break;
    if (v.ParteDeLaOracion != kParteVerbo || std::string_view(v.Palabra).find(' ') != std::string_view::npos) continue;
    PartesInglesas p = c.Partes(v.Palabra, v.RasgoIngles1, false);
    struct Caso {
      std::string forma;
      int tiempo;
      int persona;
    };
    // Each case pairs a form with the tense and person codes its analysis must report; the base is
    // expected with 0 and 0.
    std::vector<Caso> casos{{p.base, 0, 0}, {p.pasado, 3, 0}};
    if (!p.modal) {  // a modal's only present form is its base
      casos.push_back({p.tercera, 1, 3});
      casos.push_back({p.gerundio, 21, 0});
      // A regular participle is spelled like the past, as "walked", so it is expected under the
      // past code 3. Only irregular verbs are expected under 20.
      casos.push_back({p.participio, p.irregular ? 20 : 3, 0});
    }
    for (const Caso& k : casos) {
      // The past of "be" changes with the person, "was" and "were", which a single case with
      // person 0 cannot express.
      if (k.forma.empty() || (p.base == "be" && k.tiempo == 3)) continue;
      std::vector<TRegistroPalabra> r;
      a.Analizar(k.forma, {}, dic, r, 50);
      bool encontrado = false;
      for (const TRegistroPalabra& x : r) {
        encontrado = encontrado || (x.Posicion == v.Posicion && x.Flexion[0] == k.tiempo && x.Flexion[1] == k.persona);
      }
      EXPECT_TRUE(encontrado) << v.Palabra << ": " << k.forma << " tense " << k.tiempo;
      ++comprobadas;
    }
  }
  EXPECT_GT(comprobadas, 150);
}

}  // namespace
}  // namespace parlino::formbank
