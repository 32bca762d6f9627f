#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Cp1252.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A verb sense: translation, conjugation class, tense and person.
struct Verbo {
  const char* traduccion;
  uint8_t clase = 0;
  uint8_t tiempo = 1;
  uint8_t persona = 3;
  uint8_t construccion = 0;
  uint8_t objeto1 = 0;
  uint8_t objeto2 = 0;
  uint8_t genero = 1;
  uint8_t numero = 1;
};

class GrupoVerbal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dic_.Abierto()) GTEST_SKIP() << "libraries or fixture database not available";
  }

  // Builds the group of a one-word sentence ("verb") with the sense given.
  std::string Grupo(const Verbo& v, uint8_t formal = 0, uint8_t autorSingular = 1,
                    const std::function<void(TRegAcepcion&)>& ajustar = nullptr) {
    OracionDePrueba o;
    o.Palabra("verb", {{.Letra = 'K',
                        .Traduccion = Utf8ToCp1252(v.traduccion),
                        .Tiempo = v.tiempo,
                        .Persona = v.persona,
                        .Genero = v.genero,
                        .Numero = v.numero,
                        .CodigoDeConstruccion = v.construccion,
                        .Ajustar = [&](TRegAcepcion& r) {
                          r.NumeroTraduccion = v.clase;
                          r.ClaseDeComplemento1 = v.objeto1;
                          r.ClaseDeComplemento2 = v.objeto2;
                          if (ajustar) ajustar(r);
                        }}});
    o.Confirmar(0, 'K', 0);
    o.Estado()->AutorSingular = autorSingular;
    TTira t(1, 1);
    FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 0, 0, t, formal);
    return Cp1252ToUtf8(TextoDe(t));
  }

  prueba::DiccionarioDePrueba dic_;
};

TEST_F(GrupoVerbal, TensePersonAndAddress) {
  struct Caso {
    Verbo v;
    uint8_t formal;
    uint8_t autorSingular;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"comer", 0, 1, 1}, 0, 1, "como"},
      {{"comer", 0, 3, 3}, 0, 1, "comió"},
      {{"comer", 0, 2, 2}, 0, 1, "comías"},
      {{"comer", 0, 1, 2}, 1, 1, "come"},
      {{"comer", 0, 1, 5}, 1, 1, "comen"},
      // Imperative of "you": vosotros unless the author writes to one reader.
      {{"comer", 0, 9, 2}, 0, 0, "comed"},
      {{"comer", 0, 9, 2}, 0, 1, "come"},
      {{"comer", 0, 9, 2}, 1, 1, "coma"},
      {{"comer", 0, 0, 3}, 0, 1, "comer"},
      {{"ser", 25, 1, 3}, 0, 1, "es"},
      {{"tener", 41, 4, 1}, 0, 1, "tendré"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Grupo(c.v, c.formal, c.autorSingular), c.esperado)
        << c.v.traduccion << " t" << int(c.v.tiempo) << " p" << int(c.v.persona);
  }
}

TEST_F(GrupoVerbal, Constructions) {
  struct Caso {
    Verbo v;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"comer", 0, 1, 3, 1}, "puede comer"},
      {{"comer", 0, 1, 3, 2}, "debe comer"},
      {{"comer", 0, 6, 3, 5}, "pudiese comer"},  // "could" in a subjunctive context: tense 8
      {{"comer", 0, 1, 3, 5}, "pudo comer"},
      {{"comer", 0, 1, 1, 8}, "haré comer"},     // 8: always the future of hacer
      {{"vender", 0, 3, 3, 7, 0, 0, 2}, "fue vendida"},  // passive agrees
      {{"comer", 0, 1, 3, 21}, "puede haber comido"},
      {{"comer", 0, 1, 3, 102}, "come"},
      // A have-group with an adverb inside keeps its finite auxiliary.
      {{"comer", 0, 10, 3, 50}, "ha comido"},
      {{"comer", 0, 11, 6, 50}, "habían comido"},
      {{"comer", 0, 21, 3, 50}, "habiendo comido"},
      // After haber the participle does not agree with a feminine subject.
      {{"salir", 0, 3, 3, 25, 0, 0, 2}, "podría haber salido"},
      {{"salir", 0, 10, 3, 22, 0, 0, 2}, "ha debido haber salido"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Grupo(c.v), c.esperado) << c.v.traduccion << " c" << int(c.v.construccion);
  }
}

TEST_F(GrupoVerbal, ObjectPronouns) {
  // Imperative with "me" and "lo": both joined, the accent placed anew.
  EXPECT_EQ(Grupo({"dar", 0, 9, 2, 0, 8, 1}), "dámelo");
  // Two third-person objects: "se lo" and the doubling phrase.
  EXPECT_EQ(Grupo({"dar", 0, 3, 3, 0, 8, 3}), "se lo dio a él");
  // Any third-person indirect object before a third-person direct one is "se".
  EXPECT_EQ(Grupo({"dar", 0, 3, 3, 0, 8, 7}), "se lo dio a ella");
  EXPECT_EQ(Grupo({"enviar", 0, 3, 3, 0, 8, 6}), "se lo envió a ellos");
  EXPECT_EQ(Grupo({"presentar", 0, 3, 3, 0, 7, 3}), "se la presentó a él");
  EXPECT_EQ(Grupo({"dar", 0, 3, 3, 0, 9, 3}), "se las dio a él");
  EXPECT_EQ(Grupo({"enviar", 0, 3, 3, 0, 8, 11}), "se lo envió");
  // "me" with a third-person second object keeps the doubling only.
  EXPECT_EQ(Grupo({"dar", 0, 3, 3, 0, 1, 3}), "me dio a él");
  // An infinitive ending in a preposition takes the stressed pronoun.
  EXPECT_EQ(Grupo({"pensar en", 0, 0, 3, 0, 1}), "pensar en mí");
  EXPECT_EQ(Grupo({"comprar", 0, 0, 3, 0, 8}), "comprarlo");
  // A pronominal verb: the object of the subject's own person once.
  EXPECT_EQ(Grupo({"levantarse", 0, 1, 1, 0, 1}), "me levanto");
  EXPECT_EQ(Grupo({"levantarse", 0, 1, 1}), "me levanto");
  EXPECT_EQ(Grupo({"levantarse", 0, 0, 1}), "levantarme");
  // Formal address: the object "you" is "le" with " a usted".
  EXPECT_EQ(Grupo({"dar", 0, 3, 3, 0, 8, 2}, 1), "se lo dio a usted");
}

TEST_F(GrupoVerbal, PrefixNegationAndRange) {
  // The prefix goes after "no", a clitic and the form of haber.
  auto conPrefijo = [](TRegAcepcion& r) {
    r.OpcionDeFlexion4 = 16;  // "sobre-"
    r.ModoDePersona = 1;
  };
  EXPECT_EQ(Grupo({"escribir", 0, 10, 1, 0, 8}, 0, 1, conPrefijo), "no lo he sobre-escrito");
  // After an auxiliary of its own the prefix still goes to the verb (the
  // person mode makes these groups negative).
  const std::pair<Verbo, const char*> conAuxiliar[] = {
      {{"escribir", 0, 1, 3, 1}, "no puede sobre-escribir"},
      {{"escribir", 0, 1, 3, 21}, "no puede haber sobre-escrito"},
      {{"escribir", 0, 3, 3, 7}, "no fue sobre-escrito"},
  };
  for (const auto& [verbo, esperado] : conAuxiliar) {
    EXPECT_EQ(Grupo(verbo, 0, 1, conPrefijo), esperado) << int(verbo.construccion);
  }
  const std::pair<const char*, const char*> prefijados[] = {
      {"no me he ido", "no me he reido"},
      {"no ", "no "},
      // A negated auxiliary: the prefix goes to the main verb after "no".
      {"puede no hacer", "puede no rehacer"},
  };
  for (const auto& [grupo, esperado] : prefijados) {
    std::string g = grupo;
    InsertarPrefijoEnGrupoVerbal(g, "re");
    EXPECT_EQ(g, esperado) << grupo;
  }

  OracionDePrueba o;
  o.Palabra("eat", {{.Letra = 'K', .Traduccion = "comer"}});
  TTira t(1, 1);
  t.AssignPChar("viejo");
  FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 3, 0, t, 0);
  EXPECT_STREQ(TextoDe(t), "");
  FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 0, 4, t, 0);
  EXPECT_STREQ(TextoDe(t), "");
}

TEST_F(GrupoVerbal, PersonFromAreAndWere) {
  // "are" with a third-person sense of number 2 is plural; the stored person stays.
  OracionDePrueba o;
  o.Palabra("are", {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Persona = 3, .Numero = 2,
                     .Ajustar = [](TRegAcepcion& r) { r.NumeroTraduccion = 28; }}});
  o.Confirmar(0, 'K', 0);
  TTira t(1, 1);
  FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 0, 0, t, 0);
  EXPECT_EQ(Cp1252ToUtf8(TextoDe(t)), "están");
  EXPECT_EQ(o.Sentido(0, 0).Persona, 3);
  FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 0, 0, t, 1);
  EXPECT_EQ(Cp1252ToUtf8(TextoDe(t)), "está");
}

// "La gente ... hace": a third person follows the Spanish subject noun's
// number marked on the verb, even after "are"; other persons keep theirs.
TEST_F(GrupoVerbal, AThirdPersonFollowsTheSpanishSubjectNumber) {
  struct Caso {
    Verbo v;
    uint8_t marca;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"hacer", 29, 1, 6}, 1, "hace"},
      {{"hacer", 29, 3, 6}, 1, "hizo"},
      {{"hacer", 29, 1, 3}, 2, "hacen"},
      {{"hacer", 29, 1, 1}, 1, "hago"},
      {{"hacer", 29, 1, 6}, 0, "hacen"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Grupo(c.v, 0, 1, [&](TRegAcepcion& r) { r.NumeroDeSujetoEspanol = c.marca; }),
              c.esperado)
        << "p" << int(c.v.persona) << " marca " << int(c.marca);
  }
  OracionDePrueba o;
  o.Palabra("are", {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Persona = 6, .Numero = 2,
                     .Ajustar = [](TRegAcepcion& r) {
                       r.NumeroTraduccion = 28;
                       r.NumeroDeSujetoEspanol = 1;
                     }}});
  o.Confirmar(0, 'K', 0);
  TTira t(1, 1);
  FlexionarGrupoVerbal(dic_.Contexto(), o.Estado(), 0, 0, t, 0);
  EXPECT_EQ(Cp1252ToUtf8(TextoDe(t)), "está");
}

TEST(VerbGroupHelpers, SplitTranslationAndOnes) {
  std::string primera, resto;
  EXPECT_TRUE(DividirTraduccionEnVerboYResto("ir a", primera, resto));
  EXPECT_EQ(primera, "ir a");
  EXPECT_EQ(resto, "");
  EXPECT_FALSE(DividirTraduccionEnVerboYResto("dar vuelta", primera, resto));
  EXPECT_EQ(primera, "dar");
  EXPECT_EQ(resto, " vuelta");
  EXPECT_FALSE(DividirTraduccionEnVerboYResto("poner en marcha", primera, resto));
  EXPECT_EQ(primera, "poner");
  EXPECT_EQ(resto, " en marcha");
  EXPECT_FALSE(DividirTraduccionEnVerboYResto("comer", primera, resto));
  EXPECT_EQ(primera, "comer");
  TTira t(1, 1);
  t.AssignPChar("keep one's word");
  EXPECT_TRUE(AcepcionContieneOnes(t));
  t.AssignPChar("keep one\x92s word");
  EXPECT_FALSE(AcepcionContieneOnes(t)) << "an exact search, as for any text";
  t.AssignPChar("keep ones");
  EXPECT_FALSE(AcepcionContieneOnes(t));
}

TEST(VerbGroupHelpers, EncliticsOnATranslation) {
  std::string forma = "echando de menos";
  UnirEncliticosATraduccion("echar de menos", 0, forma, "lo", "");
  EXPECT_EQ(Cp1252ToUtf8(forma), "echándolo de menos");
  forma = "echar de menos";
  UnirEncliticosATraduccion("echar de menos", 0, forma, "lo", "");
  EXPECT_EQ(forma, "echarlo de menos");
  std::string d;
  AgregarInfinitivoConReflexivo(d, "levantarse", 4, 10, 0, 0, 0, 0, 1);
  EXPECT_EQ(d, "levantarnos");
}

}  // namespace
}  // namespace parlino
