/*
 * Checks the way back from a written form to its dictionary verb, in Spanish and in English. Each
 * fixture joins a conjugator, an analyser built on it and a small dictionary; its Analizar method
 * runs the analyser and reduces the records to tuples of headword, tense and person, plus pronoun
 * codes in Spanish or the irregular code in English. A form may have several readings: tests
 * compare the whole list where extra readings matter and otherwise look for one reading with
 * Tiene. The lookup counter of the dictionary shows what an analysis costs.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Ayudas.h"
#include "formbank32/Codigos.h"
#include "formbank32/Desconjugacion.h"

namespace parlino::formbank {
namespace {

using pruebas::C;
using pruebas::Tablas;
using pruebas::U;

// (headword, tense, person, first pronoun code, second pronoun code)
using Lectura = std::tuple<std::string, int, int, int, int>;

// GoogleTest makes a new fixture for each test, so the dictionary starts with its default entries
// every time. The members must stay in this order, since analizador_ is constructed from c_.
class DesconjugacionEspanola : public ::testing::Test {
 protected:
  std::vector<Lectura> Analizar(std::string_view texto, OpcionesDeAnalisis o = {}, size_t maximo = 50) {
    std::vector<TRegistroPalabra> r;
    analizador_.Analizar(C(texto), o, dic_, r, maximo);
    std::vector<Lectura> l;
    for (const TRegistroPalabra& e : r) {
      // Checks in passing, for each reading of each test that comes through here, that the record
      // points at its own dictionary entry. This works because the default Spanish lexicon holds a
      // verb only once.
      EXPECT_EQ(e.Posicion, dic_.Posicion(false, U(e.Palabra))) << e.Palabra;
      l.emplace_back(U(e.Palabra), e.Flexion[0], e.Flexion[1], e.Flexion[2], e.Flexion[3]);
    }
    return l;
  }
  // Looks for one reading whatever its place, so it says nothing about order or about further
  // readings.
  static bool Tiene(const std::vector<Lectura>& l, const Lectura& x) {
    return std::find(l.begin(), l.end(), x) != l.end();
  }

  ConjugadorEspanol c_{Tablas()};
  AnalizadorEspanol analizador_{c_};
  pruebas::DiccionarioDePrueba dic_;
};

TEST_F(DesconjugacionEspanola, PlainForms) {
  EXPECT_EQ(Analizar("cantábamos"), (std::vector<Lectura>{{"cantar", 2, 4, 0, 0}}));
  // The first person plural of an -ar verb is the same in present and preterite, so both tenses
  // have to come back.
  auto cantamos = Analizar("cantamos");
  EXPECT_TRUE(Tiene(cantamos, {"cantar", 1, 4, 0, 0}));
  EXPECT_TRUE(Tiene(cantamos, {"cantar", 3, 4, 0, 0}));
  auto fue = Analizar("fue");
  // "ser" and "ir" share their whole preterite; the form alone cannot choose between them.
  EXPECT_TRUE(Tiene(fue, {"ser", 3, 3, 0, 0}));
  EXPECT_TRUE(Tiene(fue, {"ir", 3, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("iba"), {"ir", 2, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("tuvo"), {"tener", 3, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("mantuvo"), {"mantener", 3, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("prevé"), {"prever", 1, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("sigo"), {"seguir", 1, 1, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("empiece"), {"empezar", 6, 1, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("huyeron"), {"huir", 3, 6, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("cantar"), {"cantar", 0, 0, 0, 0}));
  // podrir is on pudr- but for its infinitive and participle, so podría is
  // poder's alone.
  auto podria = Analizar("podría");
  EXPECT_TRUE(Tiene(podria, {"poder", 5, 3, 0, 0}));
  // Finding "poder" is not enough here: the loop also rules out a reading from another verb.
  for (const Lectura& l : podria) EXPECT_EQ(std::get<0>(l), "poder");
  EXPECT_TRUE(Tiene(Analizar("pudro"), {"podrir", 1, 1, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("pudro"), {"pudrir", 1, 1, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("podrido"), {"podrir", 20, 0, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("deslió"), {"desleír", 3, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("agüero"), {"agorar", 1, 1, 0, 0}));
  // The noun casa is no verb form; the verb casar's forms are.
  auto casa = Analizar("casa");
  EXPECT_TRUE(Tiene(casa, {"casar", 1, 3, 0, 0}));
  for (const Lectura& l : casa) EXPECT_EQ(std::get<0>(l), "casar");
}

TEST_F(DesconjugacionEspanola, ParticiplesCarryTheirAgreement) {
  std::vector<TRegistroPalabra> r;
  // The analyser is called directly because a Lectura has no place for gender and number. The text
  // is ASCII, which is the same in cp1252, so it needs no conversion.
  analizador_.Analizar("cantadas", {}, dic_, r, 50);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Flexion[kFlexionTiempo], kParticipio);
  EXPECT_EQ(r[0].Flexion[kFlexionFemenino], 1);
  EXPECT_EQ(r[0].Flexion[kFlexionPlural], 1);
  // Agreement stays out of the two pronoun slots, which remain 0.
  EXPECT_TRUE(Tiene(Analizar("puestos"), {"poner", 20, 0, 0, 0}));
}

// The compound tense is the tense of "haber" plus 9: "he" is present, 1, and gives 10; "habían" is
// 2 and gives 11; "hubiese" is 8 and gives 17. The person also comes from the auxiliary.
TEST_F(DesconjugacionEspanola, CompoundTenses) {
  EXPECT_EQ(Analizar("he cantado"), (std::vector<Lectura>{{"cantar", 10, 1, 0, 0}}));
  EXPECT_TRUE(Tiene(Analizar("habían ido"), {"ir", 11, 6, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("hubo dicho"), {"decir", 12, 3, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("hubiese vuelto"), {"volver", 17, 1, 0, 0}));
  // After "haber" the participle does not agree, so a feminine one is no compound tense; nor does
  // "ser" form one.
  EXPECT_TRUE(Analizar("he cantada").empty());
  EXPECT_TRUE(Analizar("es cantado").empty());
}

// One text can fit both a pronominal headword and its plain verb. The pronoun code tells them
// apart: in "acuéstate" it is 22 for "acostarse" but kTe for "acostar", where the pronoun is an
// ordinary object.
TEST_F(DesconjugacionEspanola, EncliticPronouns) {
  auto acuestate = Analizar("acuéstate");
  EXPECT_TRUE(Tiene(acuestate, {"acostarse", 9, 2, 22, 0}));
  EXPECT_TRUE(Tiene(acuestate, {"acostar", 9, 2, kTe, 0}));
  EXPECT_EQ(Analizar("dámelo"), (std::vector<Lectura>{{"dar", 9, 2, kMe, kLo}}));
  // Before "lo" the pronoun "le" is written "se", so the reading reports kLe.
  EXPECT_EQ(Analizar("dáselo"), (std::vector<Lectura>{{"dar", 9, 2, kLe, kLo}}));
  EXPECT_TRUE(Tiene(Analizar("verte"), {"ver", 0, 0, kTe, 0}));
  auto acostandose = Analizar("acostándose");
  EXPECT_TRUE(Tiene(acostandose, {"acostarse", 21, 0, kSe, 0}));
  EXPECT_TRUE(Tiene(acostandose, {"acostar", 21, 0, kSeNoPronominal, 0}));
  // "sentemos" loses its s before "nos", and "vestid" its d before "os". The analyser has to
  // recognise the verb without that letter.
  EXPECT_TRUE(Tiene(Analizar("sentémonos"), {"sentarse", 9, 4, 24, 0}));
  EXPECT_TRUE(Tiene(Analizar("vestíos"), {"vestirse", 9, 5, 25, 0}));
  EXPECT_TRUE(Tiene(Analizar("oírlo"), {"oír", 0, 0, kLo, 0}));
  // A wrong accent is no form; the pronouns join only where they may.
  EXPECT_TRUE(Analizar("acuestate").empty());
  // A pronoun can follow an affirmative imperative, an infinitive or a gerund, but "canto" is none
  // of these.
  EXPECT_TRUE(Analizar("cantome").empty());
  OpcionesDeAnalisis sin;
  // Attached pronouns are accepted by default, as the cases above show; this option turns them
  // off.
  sin.encliticos = false;
  EXPECT_TRUE(Analizar("dámelo", sin).empty());
}

// Pronouns written before the verb are read only with procliticos. They fill the two slots in the
// order of the text, so "se me olvidó" gives "se" first and "me" second.
TEST_F(DesconjugacionEspanola, ProcliticsAndPronominalHeadwords) {
  OpcionesDeAnalisis o;
  o.procliticos = true;
  auto olvido = Analizar("se me olvidó", o);
  EXPECT_TRUE(Tiene(olvido, {"olvidarse", 3, 3, kSe, kMe}));
  // With the plain verb "olvidar" the same "se" gets another code, since it is not part of the
  // headword.
  EXPECT_TRUE(Tiene(olvido, {"olvidar", 3, 3, kSeNoPronominal, kMe}));
  auto acuesto = Analizar("me acuesto", o);
  EXPECT_TRUE(Tiene(acuesto, {"acostarse", 1, 1, 21, 0}));
  EXPECT_TRUE(Tiene(acuesto, {"acostar", 1, 1, kMe, 0}));
  // A pronoun and a compound tense combine: the tense is still 10, and the person comes from "he".
  EXPECT_TRUE(Tiene(Analizar("me he acostado", o), {"acostarse", 10, 1, 21, 0}));
  EXPECT_TRUE(Analizar("me acuesto").empty());  // without the option
  // Plain forms stand for the pronominal headword only when asked.
  OpcionesDeAnalisis p;
  p.pronominales = true;
  EXPECT_TRUE(Tiene(Analizar("arrepiento", p), {"arrepentirse", 1, 1, 0, 0}));
  // "arrepentirse" is entered only with its pronoun, so without the option the bare form finds no
  // verb.
  EXPECT_TRUE(Analizar("arrepiento").empty());
}

// sinTildes forgives an accent the writer left out, but not one that is there. The same texts are
// also tried without the option, to show that the default stays strict.
TEST_F(DesconjugacionEspanola, MissingAccentsFirstOnlyAndLimits) {
  OpcionesDeAnalisis o;
  o.sinTildes = true;
  EXPECT_TRUE(Tiene(Analizar("cantabamos", o), {"cantar", 2, 4, 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("acuestate", o), {"acostarse", 9, 2, 22, 0}));
  // An accent the text writes is not dropped: "olvidó" is no present "olvido".
  const auto olvido = Analizar("olvidó", o);
  EXPECT_TRUE(Tiene(olvido, {"olvidar", 3, 3, 0, 0}));
  EXPECT_FALSE(Tiene(olvido, {"olvidar", 1, 1, 0, 0}));
  EXPECT_FALSE(Tiene(Analizar("olvidé", o), {"olvidar", 6, 1, 0, 0}));
  EXPECT_TRUE(Analizar("cantabamos").empty());
  // A one-syllable form keeps the accent that tells it from another word.
  for (const char* otra : {"de", "se"}) EXPECT_TRUE(Analizar(otra, o).empty()) << otra;
  EXPECT_TRUE(Tiene(Analizar("dé", o), {"dar", 6, 3, 0, 0}));
  OpcionesDeAnalisis uno;
  // "cantamos" has at least two readings, so a single record shows that the search was cut short.
  // soloPrimero and a maximum of 1 must both have this effect.
  uno.soloPrimero = true;
  EXPECT_EQ(Analizar("cantamos", uno).size(), 1u);
  EXPECT_EQ(Analizar("cantamos", {}, 1).size(), 1u);
  // Covers a word the dictionary lacks, characters no Spanish verb form holds, empty and
  // one-letter texts, and two words that form no verb group.
  for (const char* nada : {"mesa", "xyz", "can't", "c4ntar", "", "a", "de la"}) {
    EXPECT_TRUE(Analizar(nada).empty()) << nada;
  }
  EXPECT_TRUE(Analizar(std::string(120, 'a')).empty());
}

// A quick test of the text alone, meant to run before an analysis. It may say yes to a text that
// turns out to be no verb, as "no" and "lo" show.
TEST_F(DesconjugacionEspanola, WorthTryingNeedsNoDictionary) {
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal(C("cantábamos")));
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal(C("dámelo")));
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal(C("he cantado")));
  EXPECT_FALSE(analizador_.PuedeSerFormaVerbal(","));
  EXPECT_FALSE(analizador_.PuedeSerFormaVerbal("x"));
  // The analysis of a verb group starts at its negation or first pronoun.
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal("no"));
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal("lo"));
  EXPECT_TRUE(analizador_.PuedeSerFormaVerbal("hay"));
  EXPECT_FALSE(analizador_.PuedeSerFormaVerbal("1999"));
  EXPECT_FALSE(analizador_.PuedeSerFormaVerbal(""));
  // Kept last so that it covers the calls above: none of them may have searched the dictionary.
  EXPECT_EQ(dic_.busquedas, 0);
}

// Readings here carry the irregular code, because two English entries can share a headword and
// differ only in that. For the same reason positions are not compared: Posicion would find just
// the first of the two.
class DesconjugacionInglesa : public ::testing::Test {
 protected:
  using LecturaIngles = std::tuple<std::string, int, int, int>;  // headword, code, tense, person
  std::vector<LecturaIngles> Analizar(std::string_view texto, const std::vector<FormaIrregularDeContexto>& x = {}) {
    std::vector<TRegistroPalabra> r;
    analizador_.Analizar(texto, x, dic_, r, 50);
    std::vector<LecturaIngles> l;
    for (const TRegistroPalabra& e : r) l.emplace_back(e.Palabra, e.RasgoIngles1, e.Flexion[0], e.Flexion[1]);
    return l;
  }
  static bool Tiene(const std::vector<LecturaIngles>& l, const LecturaIngles& x) {
    return std::find(l.begin(), l.end(), x) != l.end();
  }
  // Reads through the pointer without a check, so the base must be in the irregular table.
  int Codigo(const char* base) { return Tablas().IrregularPorBase(base)->codigo; }

  ConjugadorIngles c_{Tablas()};
  AnalizadorIngles analizador_{c_};
  pruebas::DiccionarioDePrueba dic_;
};

// Person 3 marks the -s form of the present. A past, a participle or a base form fits several
// persons or none and gets 0.
TEST_F(DesconjugacionInglesa, IrregularAndRegularForms) {
  int go = Codigo("go");
  EXPECT_EQ(Analizar("went"), (std::vector<LecturaIngles>{{"go", go, 3, 0}}));
  EXPECT_EQ(Analizar("gone"), (std::vector<LecturaIngles>{{"go", go, 20, 0}}));
  EXPECT_EQ(Analizar("goes"), (std::vector<LecturaIngles>{{"go", go, 1, 3}}));
  EXPECT_EQ(Analizar("going"), (std::vector<LecturaIngles>{{"go", go, 21, 0}}));
  EXPECT_EQ(Analizar("go"), (std::vector<LecturaIngles>{{"go", go, 0, 0}}));
  // A regular past stands for the participle too: one record.
  EXPECT_EQ(Analizar("tried"), (std::vector<LecturaIngles>{{"try", 0, 3, 0}}));
  EXPECT_EQ(Analizar("stopped"), (std::vector<LecturaIngles>{{"stop", 0, 3, 0}}));
  EXPECT_EQ(Analizar("panicked"), (std::vector<LecturaIngles>{{"panic", 0, 3, 0}}));
  EXPECT_EQ(Analizar("cries"), (std::vector<LecturaIngles>{{"cry", 0, 1, 3}}));
  auto told = Analizar("told");
  // Irregular verbs give past and participle as two records even when the spelling is the same,
  // unlike the single record for "tried".
  EXPECT_TRUE(Tiene(told, {"tell", Codigo("tell"), 3, 0}));
  EXPECT_TRUE(Tiene(told, {"tell", Codigo("tell"), 20, 0}));
  auto read = Analizar("read");
  // The spelling serves as base, past and participle, which makes three readings of one entry.
  EXPECT_EQ(read.size(), 3u);
  EXPECT_TRUE(Tiene(read, {"read", Codigo("read"), 0, 0}));
  EXPECT_TRUE(Tiene(Analizar("learnt"), {"learn", Codigo("learn"), 3, 0}));
  EXPECT_TRUE(Tiene(Analizar("learned"), {"learn", Codigo("learn"), 20, 0}));
  // British spelling doubles the "l" after an unstressed vowel.
  EXPECT_EQ(Analizar("traveled"), (std::vector<LecturaIngles>{{"travel", 0, 3, 0}}));
  EXPECT_EQ(Analizar("travelled"), (std::vector<LecturaIngles>{{"travel", 0, 3, 0}}));
  EXPECT_EQ(Analizar("travelling"), (std::vector<LecturaIngles>{{"travel", 0, 21, 0}}));
  // The consonant doubles before -ed and -ing but not before -s, and y after a vowel stays. A form
  // that breaks either rule must not be accepted.
  EXPECT_TRUE(Analizar("travells").empty());
  EXPECT_TRUE(Analizar("plaied").empty());
}

TEST_F(DesconjugacionInglesa, TheCodeDecidesBetweenHomonyms) {
  int lie = Codigo("lie");
  // The order counts in this comparison: the past of "lie" comes before "lay" as a base form.
  EXPECT_EQ(Analizar("lay"), (std::vector<LecturaIngles>{{"lie", lie, 3, 0}, {"lay", Codigo("lay"), 0, 0}}));
  EXPECT_EQ(Analizar("lain"), (std::vector<LecturaIngles>{{"lie", lie, 20, 0}}));
  // Only the regular entry can make "lied", while "lying" fits both and returns both.
  EXPECT_EQ(Analizar("lied"), (std::vector<LecturaIngles>{{"lie", 0, 3, 0}}));
  auto lying = Analizar("lying");
  EXPECT_TRUE(Tiene(lying, {"lie", 0, 21, 0}));
  EXPECT_TRUE(Tiene(lying, {"lie", lie, 21, 0}));
  EXPECT_TRUE(Tiene(Analizar("hanged"), {"hang", 0, 3, 0}));
  EXPECT_FALSE(Tiene(Analizar("hanged"), {"hang", Codigo("hang"), 3, 0}));
  EXPECT_TRUE(Tiene(Analizar("hung"), {"hang", Codigo("hang"), 20, 0}));
  auto found = Analizar("found");
  EXPECT_TRUE(Tiene(found, {"find", Codigo("find"), 3, 0}));
  EXPECT_TRUE(Tiene(found, {"found", 0, 0, 0}));
  // "will" the modal and "will" the regular full verb (to bequeath): "wills" and "willed" belong
  // to the full verb only, "would" to the modal only.
  int will = Codigo("will");
  // The constructor enters "will" once, as the regular verb with code 0; the modal is added here
  // so that both compete for each form.
  dic_.Agregar(true, "will", 9, 0, static_cast<std::uint16_t>(will));
  EXPECT_EQ(Analizar("wills"), (std::vector<LecturaIngles>{{"will", 0, 1, 3}}));
  EXPECT_TRUE(Tiene(Analizar("willed"), {"will", 0, 3, 0}));
  EXPECT_FALSE(Tiene(Analizar("willed"), {"will", will, 3, 0}));
  EXPECT_TRUE(Tiene(Analizar("would"), {"will", will, 3, 0}));
  EXPECT_FALSE(Tiene(Analizar("would"), {"will", 0, 3, 0}));
}

TEST_F(DesconjugacionInglesa, AFormOfAnotherVerbComesBeforeTheWordAsABaseForm) {
  dic_.Agregar(true, "saw", 9, 0, Codigo("saw"));
  // The returned position is kept because the context record below names its verb by position.
  std::int32_t flerp = dic_.Agregar(true, "flerp", 9);
  dic_.Agregar(true, "blorp", 9);
  dic_.Agregar(true, "could", 9);
  // Declares "blorp" to be a form of "flerp" while "blorp" is also a verb of its own, the same
  // conflict that "found" has in the irregular table.
  const std::vector<FormaIrregularDeContexto> x{{"blorp", "", flerp}};
  struct Caso {
    const char* forma;
    LecturaIngles primera, otra;
  } casos[] = {
      {"saw", {"see", Codigo("see"), 3, 0}, {"saw", Codigo("saw"), 0, 0}},
      {"found", {"find", Codigo("find"), 3, 0}, {"found", 0, 0, 0}},
      {"blorp", {"flerp", 0, 3, 0}, {"blorp", 0, 0, 0}},  // a form the dictionary adds
      // An irregular verb's own past and a modal's past keep the base reading first.
      {"put", {"put", Codigo("put"), 0, 0}, {"put", Codigo("put"), 3, 0}},
      {"could", {"could", 0, 0, 0}, {"can", Codigo("can"), 3, 0}},
  };
  for (const Caso& c : casos) {
    auto l = Analizar(c.forma, x);
    ASSERT_FALSE(l.empty()) << c.forma;
    // Only the first reading and the presence of the other are fixed; more readings may follow.
    EXPECT_EQ(l.front(), c.primera) << c.forma;
    EXPECT_TRUE(Tiene(l, c.otra)) << c.forma;
  }
}

TEST_F(DesconjugacionInglesa, RecordsCarryTheCodeTheyWereReadWith) {
  // An entry of an irregular verb without its code: the copy gets it, so the
  // past is not read as a participle.
  dic_.Agregar(true, "swim", 9);
  EXPECT_EQ(Analizar("swam"), (std::vector<LecturaIngles>{{"swim", Codigo("swim"), 3, 0}}));
  // The third person is made by the regular rule, yet the record must still carry the irregular
  // code.
  EXPECT_EQ(Analizar("swims"), (std::vector<LecturaIngles>{{"swim", Codigo("swim"), 1, 3}}));
}

// "be" has separate forms for persons 1 and 3 in the present, so "am" and "is" name their person;
// "were" serves several and gets 0.
TEST_F(DesconjugacionInglesa, BeHaveDoAndPhrases) {
  int be = Codigo("be");
  EXPECT_EQ(Analizar("is"), (std::vector<LecturaIngles>{{"be", be, 1, 3}}));
  EXPECT_EQ(Analizar("am"), (std::vector<LecturaIngles>{{"be", be, 1, 1}}));
  EXPECT_EQ(Analizar("were"), (std::vector<LecturaIngles>{{"be", be, 3, 0}}));
  EXPECT_EQ(Analizar("been"), (std::vector<LecturaIngles>{{"be", be, 20, 0}}));
  EXPECT_EQ(Analizar("has"), (std::vector<LecturaIngles>{{"have", Codigo("have"), 1, 3}}));
  auto had = Analizar("had");
  EXPECT_TRUE(Tiene(had, {"have", Codigo("have"), 3, 0}));
  EXPECT_TRUE(Tiene(had, {"have", Codigo("have"), 20, 0}));
  // Only the first word is inflected, so "gave up" leads to "give up", whose entry carries the
  // code of "give".
  EXPECT_TRUE(Tiene(Analizar("gave up"), {"give up", Codigo("give"), 3, 0}));
  // The capital is ignored, and the noun "house" yields no reading although it shares the
  // headword.
  EXPECT_TRUE(Tiene(Analizar("Houses"), {"house", 0, 1, 3}));
}

TEST_F(DesconjugacionInglesa, NonVerbsAreCheap) {
  for (const char* w : {"the", "news", "left", "xyz", "", "a-b", "it's", "1999"}) {
    // Reset for each word, so that the limit of two lookups holds per word and not for the whole
    // list.
    dic_.busquedas = 0;
    EXPECT_TRUE(Analizar(w).empty()) << w;
    EXPECT_LE(dic_.busquedas, 2) << w;
  }
  dic_.busquedas = 0;
  Analizar("the");
  // The single lookup finds a word that is no verb, and the search ends there.
  EXPECT_EQ(dic_.busquedas, 1);
}

TEST_F(DesconjugacionInglesa, FormsOfTheContext) {
  std::int32_t redraw = dic_.Agregar(true, "redraw", 9);
  // A record holds a participle, a past and the verb's position; a form with no second text counts
  // as a past. The two records therefore give "redrawn" tense 20 and "redrew" tense 3.
  std::vector<FormaIrregularDeContexto> x{{"redrawn", "redrew", redraw}, {"redrew", "", redraw}};
  // The entry was added without a code, so the expected code has to come from the irregular table
  // through the analyser.
  int codigo = Codigo("redraw");
  EXPECT_EQ(Analizar("redrawn", x), (std::vector<LecturaIngles>{{"redraw", codigo, 20, 0}}));
  auto redrew = Analizar("redrew", x);
  EXPECT_TRUE(Tiene(redrew, {"redraw", codigo, 3, 0}));
  EXPECT_FALSE(Tiene(redrew, {"redraw", codigo, 20, 0})) << "a form alone in its record is a past";
  // A position that is no verb is not followed.
  std::vector<FormaIrregularDeContexto> malo{{"blorp", "", 9999}};
  EXPECT_TRUE(Analizar("blorp", malo).empty());
}

}  // namespace
}  // namespace parlino::formbank
