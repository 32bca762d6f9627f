// "for" + subject + "to" + verb becoming a Spanish finite clause, and the noun-before-verb probe
// over "to".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

const AcepcionDePrueba kFor{.Letra = 'G', .Traduccion = "para"};
const AcepcionDePrueba kTo{.Letra = 'G', .Traduccion = "a"};

AcepcionDePrueba Verbo(const char* traduccion, uint8_t sub = 1, uint8_t atributo2 = 0) {
  return {.Letra = 'K',
          .Traduccion = traduccion,
          .Subcategoria = sub,
          .Ajustar = [atributo2](TRegAcepcion& r) { r.AtributoIngles2 = atributo2; }};
}
AcepcionDePrueba Nombre(uint8_t sub, uint8_t tipoPlural = 0) {
  return {.Letra = 'H',
          .Subcategoria = sub,
          .Genero = 1,
          .Numero = 1,
          .Ajustar = [tipoPlural](TRegAcepcion& r) { r.TipoPlural = tipoPlural; }};
}

struct Clausula {
  int32_t f, g, v, t;
};

void Preparar(OracionDePrueba& o, const std::string& letras, const Clausula& c) {
  prueba::ConfirmarPrimeras(o, letras);
  TRegGlobalIng* e = o.Estado();
  e->PosicionDeFor = c.f;
  e->PosicionVerboAnterior = c.g;
  e->VerboDeClausula = c.v;
  e->PalabraActual = static_cast<int32_t>(letras.size());
}

int32_t Tiempo(TRegGlobalIng* e, int32_t v) {
  return ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
}
uint8_t Persona(TRegGlobalIng* e, int32_t v) {
  return static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, e->AcepcionElegida[v]));
}

// "a book for John to read", with a noun before "for" that names persons (plural type 3) or
// not: the clause becomes "para que" + subjunctive, or, when the verb still lacks its object,
// "que" + present with construction code 2.
TEST(PurposeClauses, NounBeforeForWithAPersonAfterIt) {
  for (const uint8_t tipoPlural : {3, 0}) {
    OracionDePrueba o;
    o.Palabra("a", {{.Letra = 'I'}});                          // 0
    o.Palabra("book", {Nombre(1, tipoPlural)});                // 1
    o.Palabra("for", {kFor});                                  // 2
    o.Palabra("John", {Nombre(5)});                            // 3
    o.Palabra("to", {kTo});                                    // 4
    o.Palabra("read", {Verbo("leer")});                        // 5
    Preparar(o, "IHGHGK", {2, -1, 5, 4});
    TRegGlobalIng* e = o.Estado();
    const bool objetoAbierto = VerboConObjetoPendiente(nullptr, e, 5, 0, 0) == 1;
    EXPECT_TRUE(TraducirPropositoConFor(nullptr, e, 4));
    EXPECT_EQ(e->PersonaDeSujetoDeFor, 3);
    EXPECT_EQ(e->LetrasAsignadas[4], ' ');
    EXPECT_EQ(Persona(e, 5), 3);
    if (tipoPlural == 3 || !objetoAbierto) {
      EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), "para que") << int(tipoPlural);
      EXPECT_EQ(Tiempo(e, 5), tiempo::kPresenteSubjuntivo);
      EXPECT_EQ(e->SujetoSubordinado, tipoPlural == 3 ? 1 : 0);
      EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], 3);
    } else {
      EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), "que");
      EXPECT_EQ(Tiempo(e, 5), tiempo::kPresente);
      EXPECT_TRUE(TieneCodigoDeConstruccionAcepcion(e, 5, e->AcepcionElegida[5]));
      EXPECT_EQ(e->PosicionSujetoDeInfinitivo, 5);
    }
  }
}

// "He waited / arranged for John to come": a governing verb of subcategory 8 or above always
// gets a clause; a lower one only when its entry or translation asks for "que".
TEST(PurposeClauses, GoverningVerbDecidesBetweenQueParaQueAndNothing) {
  struct Caso {
    uint8_t sub, atributo2;
    const char* traduccion;
    uint8_t extra;  // the governing verb's sense also covers "for"
    const char* textoDeFor;
    const char* textoDelVerbo;
    bool cambia;
  };
  const Caso casos[] = {
      {9, 0, "esperar", 0, "para que", "", true},
      {9, 2, "esperar", 0, "que", "", true},
      {8, 0, "rogar por", 0, "que", "", true},
      {9, 0, "esperar", 1, "para", "para que", true},
      {4, 0, "arreglar", 0, "para", "", false},
      {4, 3, "arreglar", 0, "que", "", true},
      {4, 0, "abogar por", 0, "que", "", true},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});                  // 0
    AcepcionDePrueba gobernante = Verbo(c.traduccion, c.sub, c.atributo2);
    gobernante.PalabrasExtra = c.extra;
    o.Palabra("waited", {gobernante});                                     // 1
    o.Palabra("for", {kFor});                                              // 2
    o.Palabra("John", {Nombre(5)});                                        // 3
    o.Palabra("to", {kTo});                                                // 4
    o.Palabra("come", {Verbo("venir", 9)});                                // 5
    Preparar(o, "FKGHGK", {2, 1, 5, 4});
    TRegGlobalIng* e = o.Estado();
    TraducirPropositoConFor(nullptr, e, 4);
    const std::string etiqueta = std::string(c.traduccion) + "/" + std::to_string(c.sub);
    EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), c.textoDeFor) << etiqueta;
    EXPECT_EQ(e->LetrasAsignadas[4], c.cambia ? ' ' : 'G') << etiqueta;
    EXPECT_EQ(Tiempo(e, 5), c.cambia ? tiempo::kPresenteSubjuntivo : 0) << etiqueta;
    if (c.textoDelVerbo[0] != '\0') {
      EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, 2) << etiqueta;
      EXPECT_STREQ(e->Salidas[1].TextoDeSalida.Data, c.textoDelVerbo) << etiqueta;
    }
  }
}

// "For him to win", "For me to win", "In order for them to come" at the start of the sentence.
TEST(PurposeClauses, AtTheStartOfTheSentence) {
  struct Caso {
    std::vector<std::string> palabras;  // the pronoun, then the verb
    bool inOrder;
    uint8_t persona;
    const char* pronombre;  // the pronoun's first translation afterwards
  };
  const Caso casos[] = {{{"him", "win"}, false, 3, "lo"},
                        {{"me", "win"}, false, 1, "yo"},
                        {{"them", "come"}, true, 6, "los"}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    const int32_t f = c.inOrder ? 1 : 0;
    if (c.inOrder) o.Palabra("in", {{.Letra = 'C', .Traduccion = "para", .Ingles = "in order"}});
    o.Palabra("for", {kFor});
    const char* objeto = c.palabras[0] == "him" ? "lo" : c.palabras[0] == "me" ? "me" : "los";
    o.Palabra(c.palabras[0], {{.Letra = 'F', .Traduccion = objeto, .Subcategoria = 2},
                              {.Letra = 'F', .Traduccion = "él", .Subcategoria = 1}});
    o.Palabra("to", {kTo});
    o.Palabra(c.palabras[1], {Verbo("ganar", 9)});
    Preparar(o, c.inOrder ? "CGFGK" : "GFGK", {f, -1, f + 3, f + 2});
    TRegGlobalIng* e = o.Estado();
    e->AcepcionElegida[f + 1] = 1;
    e->Salidas[f + 1].ClaseDeInsercion = 1;
    TraducirPropositoConFor(nullptr, e, f + 2);
    EXPECT_EQ(TraduccionDeAcepcion(e, f, 0), "para que") << c.palabras[0];
    EXPECT_EQ(e->LetrasAsignadas[f + 2], ' ') << c.palabras[0];
    EXPECT_EQ(Persona(e, f + 3), c.persona) << c.palabras[0];
    EXPECT_EQ(Tiempo(e, f + 3), tiempo::kPresenteSubjuntivo) << c.palabras[0];
    EXPECT_EQ(e->AcepcionElegida[f + 1], 0) << c.palabras[0];
    EXPECT_EQ(e->Salidas[f + 1].ClaseDeInsercion, -1) << c.palabras[0];
    EXPECT_EQ(TraduccionDeAcepcion(e, f + 1, 0), c.pronombre) << c.palabras[0];
    if (c.inOrder) {
      EXPECT_EQ(e->LetrasAsignadas[0], ' ');
    }
  }
}

// "it is for to go": nothing personal between "for" and "to" leaves a plain "para".
TEST(PurposeClauses, NothingBetweenForAndToGivesPara) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("is", {Verbo("ser", 5)});
  o.Palabra("for", {{.Letra = 'G', .Traduccion = "por"}});
  o.Palabra("to", {kTo});
  o.Palabra("go", {Verbo("ir", 9)});
  Preparar(o, "FKGGK", {2, 1, 4, 3});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(TraducirPropositoConFor(nullptr, e, 3));
  EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), "para");
  EXPECT_EQ(e->LetrasAsignadas[3], 'G');
  EXPECT_EQ(Tiempo(e, 4), 0);
  // Without a "for" position nothing changes.
  e->PosicionDeFor = -1;
  PonerTraduccionAcepcion(e, 2, 0, "por");
  EXPECT_TRUE(TraducirPropositoConFor(nullptr, e, 3));
  EXPECT_EQ(TraduccionDeAcepcion(e, 2, 0), "por");
}

TEST(PurposeClauses, NounBeforeTheVerbOverTo) {
  struct Caso {
    std::string letras;
    const char* segunda;  // the English form of word 1
    bool esperado;
  };
  // Word 0 is the noun or pronoun, the last word the present verb.
  const Caso casos[] = {{"HGK", "to", true},    // the man to go
                        {"HGCK", "to", true},   // the man to quickly go
                        {"FGK", "to", false},   // he ... to go (personal pronoun)
                        {"HCK", "now", false},  // no "to"
                        {"HGCBCK", "to", true}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("x", {{.Letra = 'C'}});  // a word before, so that the walk can reach the noun
    for (std::size_t i = 0; i < c.letras.size(); ++i) {
      const char l = c.letras[i];
      if (l == 'K') {
        o.Palabra("go", {{.Letra = 'K', .Subcategoria = 9}});
      } else if (i == 1) {
        o.Palabra(c.segunda, {{.Letra = l, .Subcategoria = 1}});
      } else {
        o.Palabra("w", {{.Letra = l, .Subcategoria = 1}});
      }
    }
    prueba::ConfirmarPrimeras(o, "C" + c.letras);
    EXPECT_EQ(HayNombreAntesDelVerbo(nullptr, o.Estado(), static_cast<int32_t>(c.letras.size())),
              c.esperado)
        << c.letras;
  }
}

}  // namespace
}  // namespace parlino
