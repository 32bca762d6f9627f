/*
 * Checks Spanish conjugation from the infinitive to the finished form. ConjugadorEspanol finds a
 * verb's class and builds its simple forms, and ConjugadorDeFrases, built on top of it, adds the
 * compound tenses; the golden tables and the tense codes are checked through the second, the other
 * tests through the first. Verbs with accents go in through C as cp1252 and results come back
 * through U, so expected forms can be written in UTF-8. Persons run from 1 to 6, singular before
 * plural, and an empty form means that the verb has none.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/FrasesEspanolas.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::Tablas;
using pruebas::U;

// Indexed by tense code, with an empty name at 0 because the codes start at 1. Each name must
// equal a row key of the golden file, or the lookup below fails.
const char* const kNombresDeTiempo[] = {"",           "presente",      "imperfecto",   "preterito",
                                        "futuro",     "condicional",   "subjuntivo",   "subjuntivo-ra",
                                        "subjuntivo-se", "imperativo", "perfecto",     "pluscuamperfecto",
                                        "anterior"};

TEST(ConjugacionEspanola, ModelVerbsMatchTheirGoldenTables) {
  ConjugadorEspanol c(Tablas());
  ConjugadorDeFrases frases(c);
  std::vector<pruebas::TablaDorada> tablas = pruebas::LeerTablasDoradas("tablas-espanol.txt");
  // Without a minimum, a file that lost its tables would let the loop pass with little or nothing
  // compared.
  ASSERT_GE(tablas.size(), 25u);
  for (const pruebas::TablaDorada& t : tablas) {
    std::string verbo = C(t.verbo);
    // The classifier is given the infinitive without its "se", while Conjugar below gets the whole
    // headword, pronoun included.
    std::string base = verbo.ends_with("se") ? verbo.substr(0, verbo.size() - 2) : verbo;
    EXPECT_EQ(c.Clasificar(base), t.clase) << t.verbo;
    for (int tiempo = 1; tiempo <= 12; ++tiempo) {
      auto fila = t.filas.find(kNombresDeTiempo[tiempo]);
      // An assertion rather than an expectation, because the next lines read through the iterator
      // and a missing row would leave it at end().
      ASSERT_NE(fila, t.filas.end()) << t.verbo << " " << kNombresDeTiempo[tiempo];
      TablaDeFormas f = frases.Conjugar(verbo, t.clase, tiempo, {});
      for (int p = 1; p <= 6; ++p) {
        // formas counts persons from 1 and the golden row from 0, so person 3 is compared with
        // element 2.
        EXPECT_EQ(U(f.formas[p]), fila->second[p - 1]) << t.verbo << " " << kNombresDeTiempo[tiempo] << " " << p;
      }
    }
    TablaDeFormas f = frases.Conjugar(verbo, t.clase, kPresente, {});
    EXPECT_EQ(U(f.participio), t.filas.at("participio")[0]) << t.verbo;
    EXPECT_EQ(U(f.gerundio), t.filas.at("gerundio")[0]) << t.verbo;
  }
}

TEST(ConjugacionEspanola, TenseCodesAreTheConjugatorsList) {
  // "he went" is fue (3, preterite), "he used to go" iba (2, imperfect),
  // "he had gone" había ido (11 = 2 + 9), "he had gone" after "when" hubo ido (12).
  ConjugadorEspanol c(Tablas());
  ConjugadorDeFrases frases(c);
  // Persons 1 and 3 are both asked because the preterite tells them apart (fui, fue) while the
  // imperfect does not (iba, iba).
  EXPECT_EQ(frases.Conjugar("ir", 21, kPreterito, {}).formas[1], "fui");
  EXPECT_EQ(frases.Conjugar("ir", 21, kImperfecto, {}).formas[1], "iba");
  EXPECT_EQ(frases.Conjugar("ir", 21, kPreterito, {}).formas[3], "fue");
  EXPECT_EQ(frases.Conjugar("ir", 21, kImperfecto, {}).formas[3], "iba");
  EXPECT_EQ(U(frases.Conjugar("ir", 21, kPluscuamperfecto, {}).formas[3]), "había ido");
  EXPECT_EQ(frases.Conjugar("ir", 21, kPreteritoAnterior, {}).formas[3], "hubo ido");
  EXPECT_EQ(frases.Conjugar("cantar", 0, kImperfectoSubjuntivoRa, {}).formas[1], "cantara");
  EXPECT_EQ(frases.Conjugar("cantar", 0, kImperfectoSubjuntivoSe, {}).formas[1], "cantase");
  EXPECT_EQ(frases.Conjugar("cantar", 0, kPerfectoSubjuntivo, {}).formas[2], "hayas cantado");
  EXPECT_EQ(frases.Conjugar("cantar", 0, kPluscuamperfectoSubjuntivoSe, {}).formas[4], "hubi\xE9" "semos cantado");
  // The literal is split because a hex escape takes every hex digit that follows it: joined, the
  // "a" of "an" would become part of the character code.
  EXPECT_EQ(frases.Conjugar("cantar", 0, kCondicionalPerfecto, {}).formas[6], "habr\xED" "an cantado");
}

// The sound of the stem must survive the vowel that follows, so its spelling changes: busc- before
// é is written busqu-, and venc- before o is written venz-. Other rows cover a lost i (tañeron),
// an i turned into y (leyó) and accents that come or go with the stress (rehúyo, rehuís).
TEST(ConjugacionEspanola, SpellingChangesAtTheJoin) {
  ConjugadorEspanol c(Tablas());
  struct Caso {
    const char* verbo;
    int tiempo;
    int persona;
    const char* forma;
  } casos[] = {
      {"buscar", 3, 1, "busqué"},    {"llegar", 6, 1, "llegue"},     {"empezar", 3, 1, "empecé"},
      {"averiguar", 6, 3, "averigüe"}, {"vencer", 1, 1, "venzo"},     {"coger", 6, 1, "coja"},
      {"distinguir", 1, 1, "distingo"}, {"delinquir", 6, 4, "delincamos"}, {"leer", 3, 3, "leyó"},
      {"leer", 3, 2, "leíste"},      {"tañer", 3, 6, "tañeron"},     {"bullir", 3, 3, "bulló"},
      {"construir", 1, 5, "construís"}, {"argüir", 3, 3, "arguyó"},  {"avergonzar", 1, 1, "avergüenzo"},
      {"degollar", 6, 3, "degüelle"}, {"fiar", 3, 1, "fie"},         {"guiar", 1, 5, "guiais"},
      {"reunir", 1, 1, "reúno"},     {"prohibir", 9, 2, "prohíbe"},  {"criar", 3, 3, "crio"},
      {"cambiar", 1, 1, "cambio"},   {"erguir", 1, 2, "yergues"},    {"rehuir", 1, 1, "rehúyo"},
      {"rehuir", 1, 5, "rehuís"},     {"rehuir", 3, 3, "rehuyó"},     {"rehuir", 6, 4, "rehuyamos"},
      {"rehenchir", 1, 3, "rehínche"}, {"rehenchir", 3, 3, "rehinchió"}, {"rehenchir", 6, 4, "rehinchamos"},
  };
  for (const Caso& k : casos) {
    std::string v = C(k.verbo);
    // The class comes from Clasificar instead of the case table, so a verb classed wrongly shows
    // up here as a wrong form.
    EXPECT_EQ(U(c.Conjugar(v, c.Clasificar(v)).Forma(k.tiempo, k.persona)), k.forma) << k.verbo;
  }
}

// A prefix can change the spelling even where the model's irregularity stays: the imperative "ten"
// needs no accent, but "mantén" does, being stressed on a last syllable that ends in n. Some
// compounds also leave their model in part, as "predice" and "bendecido" do. Tense 20 is the
// participle, which has no person, hence the 0.
TEST(ConjugacionEspanola, PrefixedVerbsFollowTheirModel) {
  ConjugadorEspanol c(Tablas());
  struct Caso {
    const char* verbo;
    int clase;
    int tiempo;
    int persona;
    const char* forma;
  } casos[] = {
      {"mantener", 41, 9, 2, "mantén"},  {"mantener", 41, 3, 3, "mantuvo"}, {"componer", 34, 9, 2, "compón"},
      {"componer", 34, 20, 0, "compuesto"}, {"prever", 22, 1, 3, "prevé"}, {"prever", 22, 3, 3, "previó"},
      {"predecir", 23, 9, 2, "predice"}, {"predecir", 23, 4, 1, "prediré"}, {"bendecir", 24, 4, 1, "bendeciré"},
      {"bendecir", 24, 20, 0, "bendecido"}, {"deshacer", 29, 9, 2, "deshaz"}, {"sonreír", 10, 3, 3, "sonrió"},
      {"freír", 10, 3, 3, "frio"},       {"resolver", 13, 20, 0, "resuelto"}, {"describir", 15, 20, 0, "descrito"},
      {"convenir", 38, 9, 2, "convén"}, {"satisfacer", 19, 3, 3, "satisfizo"},
  };
  for (const Caso& k : casos) {
    std::string v = C(k.verbo);
    EXPECT_EQ(c.Clasificar(v), k.clase) << k.verbo;
    EXPECT_EQ(U(c.Conjugar(v, k.clase).Forma(k.tiempo, k.persona)), k.forma) << k.verbo;
  }
}

// Class 0 means "not given", not "regular": Conjugar then looks for a class itself, and a verb
// without one follows the regular pattern.
TEST(ConjugacionEspanola, ClassZeroTakesTheListsClassAndTheAccentFlag) {
  ConjugadorEspanol c(Tablas());
  // A rule-made sense or a user word carries 0: the list still knows tener.
  EXPECT_EQ(c.Conjugar("tener", 0).Forma(3, 1), "tuve");
  EXPECT_EQ(c.Conjugar("quedar", 0).Forma(1, 1), "quedo");
  // An unknown -iar verb with Rasgo7 stresses its i: vaciar-like.
  EXPECT_EQ(U(c.Conjugar(C("agriar"), 0, true).Forma(1, 1)), "agrío");
  EXPECT_EQ(c.Conjugar(C("agriar"), 0, false).Forma(1, 1), "agrio");
  // A class whose model the verb does not end in is not applied.
  EXPECT_EQ(c.ClaseEfectiva("cantar", 41, false), 0);
  // The pronominal infinitive is accepted too and gets the class of its plain verb.
  EXPECT_EQ(c.Clasificar("acostarse"), 2);
  EXPECT_EQ(c.Clasificar("seguir"), 3);
  // The ending alone does not settle the class: "mecer" and "parecer" both end in -ecer, yet one
  // is regular and the other is class 6.
  EXPECT_EQ(c.Clasificar("mecer"), 0);
  EXPECT_EQ(c.Clasificar("parecer"), 6);
  EXPECT_EQ(c.Clasificar("destruir"), 8);
}

// Matching on endings would go wrong both ways: "denegar" and "anegar" both end in "negar", but
// only the first changes its stem. A change to the class list should keep both groups passing.
TEST(ConjugacionEspanola, CompoundsAreClassedByTheListNotByTheirLooks) {
  ConjugadorEspanol c(Tablas());
  struct Caso {
    const char* verbo;
    int clase;
  } casos[] = {
      // Compounds of the stem-changing and stress-shifting models.
      {"denegar", 1}, {"desconcertar", 1}, {"sobrecalentar", 1}, {"entrecerrar", 1}, {"desatender", 1},
      {"descollar", 2}, {"revolcar", 2}, {"remorder", 2}, {"sobrevolar", 2}, {"reencontrar", 2},
      {"condoler", 2}, {"desosar", 11}, {"prohijar", 9}, {"desleír", 10}, {"engreírse", 10},
      // They look like compounds of irregular verbs but are regular.
      {"pretender", 0}, {"presentar", 0}, {"representar", 0}, {"contentar", 0}, {"intentar", 0},
      {"conjugar", 0}, {"enjugar", 0}, {"derogar", 0}, {"compensar", 0}, {"anegar", 0},
      {"comentar", 0}, {"reunificar", 0},
  };
  for (const Caso& k : casos) EXPECT_EQ(c.Clasificar(C(k.verbo)), k.clase) << k.verbo;
}

TEST(ConjugacionEspanola, EveryListedVerbChangesAsItsClassSays) {
  // A verb listed under a stem-changing or stress-shifting class whose stem
  // does not take the change would conjugate as regular under that class.
  ConjugadorEspanol c(Tablas());
  int vistos = 0;
  for (const auto& [verbo, clase] : Tablas().ClasesDeVerbos()) {
    // Class 1 must show "ie" and class 2 "ue" in the first person of the present; class 9 has no
    // such vowel pair and is recognised by a stressed í or ú. Other classes are skipped.
    const char* cambio = clase == 1 ? "ie" : clase == 2 ? "ue" : nullptr;
    if (!cambio && clase != 9) continue;
    ++vistos;
    std::string yo = c.Conjugar(verbo, clase).Forma(kPresente, 1);
    std::string u = U(yo);
    // After g the change is written "üe", as in "agüero" from "agorar". A search for "ue" misses
    // that, so it is looked for separately. The search runs on the UTF-8 text because the literals
    // are UTF-8.
    bool cambia = cambio ? (u.find(cambio) != std::string::npos || u.find("üe") != std::string::npos)
                         : (u.find("í") != std::string::npos || u.find("ú") != std::string::npos);
    EXPECT_TRUE(cambia) << U(verbo) << " " << clase << ": " << u;
  }
  // Guards against a loop that skipped nearly everything and so proved nothing.
  EXPECT_GT(vistos, 100);
}

// A defective verb is still valid and answers an empty form for a tense it lacks: "soler" has a
// present but no future or imperative. Text that cannot be an infinitive is refused as a whole
// through valido: a wrong ending, nothing at all, a space inside, or 62 letters.
TEST(ConjugacionEspanola, DefectiveAndInvalidVerbs) {
  ConjugadorEspanol c(Tablas());
  ParadigmaEspanol soler = c.Conjugar("soler", 44);
  EXPECT_EQ(soler.Forma(1, 1), "suelo");
  EXPECT_EQ(soler.Forma(4, 1), "");
  EXPECT_EQ(soler.Forma(9, 2), "");
  EXPECT_FALSE(c.Conjugar("casa", 0).valido);
  EXPECT_FALSE(c.Conjugar("", 0).valido);
  EXPECT_FALSE(c.Conjugar("can tar", 0).valido);
  EXPECT_FALSE(c.Conjugar(std::string(60, 'a') + "ar", 0).valido);
  // Class 200 falls back to 0 and the verb is still conjugated.
  EXPECT_EQ(c.Conjugar("cantar", 200).clase, 0);  // an unknown class
}

}  // namespace
}  // namespace parlino::formbank
