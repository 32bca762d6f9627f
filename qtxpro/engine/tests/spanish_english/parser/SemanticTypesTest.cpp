// Semantic types of readings, their merge, and the restriction and agreement
// predicates of verb readings.
#include <gtest/gtest.h>

#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

TEST(SemanticTypes, MergingIsTheUnionOfTheSets) {
  struct Caso {
    uint8_t tipo, otro, resultado;
  };
  const Caso casos[] = {
      {2, 6, 5}, {6, 2, 5}, {3, 4, 5}, {1, 2, 4}, {1, 3, 6}, {2, 3, 7}, {4, 1, 4}, {7, 1, 5},
      {0, 3, 3},  // an open type takes the new one
      {3, 0, 3},  // an open further type changes nothing
      {4, 5, 5}, {5, 1, 5}, {9, 1, 9}, {1, 9, 1},
  };
  for (const Caso& c : casos) {
    uint8_t t = c.tipo;
    CombinarTiposSemanticos(t, c.otro);
    EXPECT_EQ(t, c.resultado) << int(c.tipo) << " + " << int(c.otro);
  }
}

TEST(SemanticTypes, OfReadings) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("algo", {{.Letra = 'F', .Subcategoria = 7}});
  o.Palabra("ellos", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("yo", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("mesa", {{.Letra = 'H', .Subcategoria = 1}});
  // A concrete noun whose record says "person" may be either.
  o.Palabra("guardia", {{.Letra = 'H', .Subcategoria = 1, .Ajustar = [](TLecturaEsp& l) { l.PrimerRasgo = 3; }}});
  o.Palabra("idea", {{.Letra = 'H', .Subcategoria = 2}});
  o.Palabra("Juan", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("canta", {{.Letra = 'J', .Subcategoria = 1}});
  o.Palabra("alguien", {{.Letra = 'F', .Subcategoria = 9}});
  o.Palabra("cuyo", {{.Letra = 'F', .Subcategoria = 5}});
  o.Palabra("mucho", {{.Letra = 'F', .Subcategoria = 6}});
  o.Palabra("Madrid", {{.Letra = 'H', .Subcategoria = 4}});
  o.Palabra("nada", {{.Letra = 'H', .Subcategoria = 0}});
  // A neuter demonstrative names a thing, as "eso" does; "este" may be anyone.
  o.Palabra("esto", {{.Letra = 'F', .Subcategoria = 4}});
  o.Palabra("este", {{.Letra = 'F', .Subcategoria = 4}});
  const uint8_t esperados[] = {4, 5, 3, 1, 6, 2, 3, 0, 3, 5, 2, 6, 2, 4, 5};
  for (int32_t p = 0; p < 15; ++p) EXPECT_EQ(ObtenerTipoSemanticoDeLectura(o.Estado(), p, 0), esperados[p]) << p;
  EXPECT_EQ(ObtenerTipoSemanticoDeLectura(o.Estado(), 0, 1), 0) << "out of range";
  EXPECT_EQ(TipoSemanticoDeClitico(o.Estado(), 8), 0);
  EXPECT_EQ(TipoSemanticoDeClitico(o.Estado(), 1), 3);
}

TEST(SemanticTypes, RestrictionCodes) {
  for (uint8_t codigo = 0; codigo <= 7; ++codigo) EXPECT_TRUE(TipoSemanticoCumpleRestriccion(0, codigo));
  EXPECT_FALSE(TipoSemanticoCumpleRestriccion(1, 3)) << "a thing is not somebody";
  EXPECT_TRUE(TipoSemanticoCumpleRestriccion(6, 3));
  EXPECT_TRUE(TipoSemanticoCumpleRestriccion(3, 1));
  EXPECT_FALSE(TipoSemanticoCumpleRestriccion(3, 6));
  EXPECT_FALSE(TipoSemanticoCumpleRestriccion(3, 7)) << "unknown code";
  // The subject restriction sits in the gender byte above subcategory 7.
  EXPECT_FALSE(CumpleRestriccionDeSujeto(1, 3, 0, 1));
  EXPECT_TRUE(CumpleRestriccionDeSujeto(1, 3, 0, 9));
  // Each code's type passes that code.
  for (uint8_t codigo = 0; codigo <= 6; ++codigo)
    EXPECT_TRUE(TipoSemanticoCumpleRestriccion(TipoSemanticoDeRestriccion(codigo), codigo)) << int(codigo);
  EXPECT_TRUE(TiposSemanticosCompatibles(6, 1));
  EXPECT_FALSE(TiposSemanticosCompatibles(3, 4));
  EXPECT_FALSE(TiposSemanticosCompatibles(8, 5));
}

TEST(ParserPredicates, PersonAgreement) {
  struct Caso {
    const char* que;
    uint8_t persona, tipo, personaDelVerbo;
    bool se;
    uint8_t segundoRasgo, tiempo, clitico1;
    bool concuerda;
  };
  const Caso casos[] = {
      {"hablaba with a third person", 3, 0, 1, false, 0, 2, 0, true},
      {"hablo with a third person", 3, 0, 1, false, 0, 1, 0, false},
      {"hable (subjunctive)", 3, 0, 1, false, 0, 6, 0, true},
      {"hablar, any person", 5, 0, 0, false, 0, 0, 0, true},
      {"usted habla", 2, 3, 3, false, 0, 1, 0, true},
      {"ustedes hablan", 5, 3, 6, false, 0, 1, 0, true},
      {"yo habla", 1, 3, 3, false, 0, 1, 0, false},
      {"people with hablamos", 6, 3, 4, false, 0, 1, 0, true},
      {"things with hablamos", 6, 1, 4, false, 0, 1, 0, false},
      {"me gusta (byte 7)", 1, 0, 3, false, 7, 1, 1, true},
      {"pronominal se of the person", 2, 0, 3, true, 0, 1, 2, true},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ConcuerdaPersonaConVerbo(c.persona, c.tipo, c.personaDelVerbo, c.se, c.segundoRasgo, c.tiempo,
                                       c.clitico1, 1),
              c.concuerda)
        << c.que;
  }
}

TEST(ParserPredicates, RestrictionClassOfAVerbReading) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("come", {{.Letra = 'J', .Subcategoria = 1, .Ajustar = [](TLecturaEsp& l) { l.PrimerRasgo = 5; }},
                     {.Letra = 'J', .Subcategoria = 9, .Genero = 2, .Ajustar = [](TLecturaEsp& l) { l.PrimerRasgo = 5; }},
                     {.Letra = 'J', .Subcategoria = 9, .Genero = 4}});
  EXPECT_EQ(ClaseDeRestriccionDeVerbo(o.Estado(), 0, 0), 1);
  EXPECT_EQ(ClaseDeRestriccionDeVerbo(o.Estado(), 0, 1), 2);
  EXPECT_EQ(ClaseDeRestriccionDeVerbo(o.Estado(), 0, 2), 3);
}

// The verb leaf takes the person, the restriction class, the form gender
// and the clitics of its reading, the second clitic not for a non-pronominal
// "se"; a reading the word lacks gives what an empty reading would.
TEST(ParserPredicates, VerbLeafTakesItsReadingsFields) {
  prueba::OracionEspanolaDePrueba o;
  o.Palabra("se fue", {{.Letra = 'J', .Subcategoria = 9, .Persona = 3, .Genero = 2, .GeneroDeForma = 2,
                        .Ajustar = [](TLecturaEsp& l) {
                          l.Clitico1 = 4;
                          l.Clitico2 = 6;
                          l.SeNoPronominal = 1;
                        }},
                       {.Letra = 'J', .Subcategoria = 1, .Persona = 1,
                        .Ajustar = [](TLecturaEsp& l) {
                          l.PrimerRasgo = 5;
                          l.Clitico1 = 2;
                          l.Clitico2 = 7;
                        }}});
  TRegGlobalEsp* e = o.Estado();
  struct Caso {
    uint8_t lectura, persona, clase, generoDeForma, clitico1, clitico2;
  };
  const Caso casos[] = {
      {0, 3, 2, 2, 4, 0},
      {1, 1, 1, 0, 2, 7},
      {9, 0, 3, 0, 0, 0},  // no such reading
  };
  for (const Caso& c : casos) {
    TNodoEsp* v = CrearNodoVerbo(e, 0, c.lectura, 0);
    EXPECT_EQ(v->PersonaVerbo, c.persona) << int{c.lectura};
    EXPECT_EQ(v->TipoDeSujetoEsperado, c.clase) << int{c.lectura};
    EXPECT_EQ(v->TipoDeSujetoEsperado, ClaseDeRestriccionDeVerbo(e, 0, c.lectura)) << int{c.lectura};
    EXPECT_EQ(v->GeneroDeForma, c.generoDeForma) << int{c.lectura};
    EXPECT_EQ(v->CliticoPrimero, c.clitico1) << int{c.lectura};
    EXPECT_EQ(v->CliticoSegundo, c.clitico2) << int{c.lectura};
    LiberarListaDeNodos(e, v);
  }
}

}  // namespace
}  // namespace parlino
