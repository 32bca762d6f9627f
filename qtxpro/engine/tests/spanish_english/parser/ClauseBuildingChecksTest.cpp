// Where a verb may start inside a subject, and when a noun group read at a
// clause's first word is the better analysis, on hand-built sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::Hoja;

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

TNodoEsp* Constituyente(TRegGlobalEsp* e, uint8_t tipo, int32_t primera, int32_t tras,
                        std::vector<TNodoEsp*> hijos) {
  TNodoEsp* n = CrearNodo(e, tipo, 0);
  n->PrimeraPalabra = primera;
  n->UltimaPalabra = tras;
  for (TNodoEsp* h : hijos) AgregarHijo(n, h);
  return n;
}

LecturaDePrueba Verbo(uint8_t persona) {
  return {.Letra = 'J', .Subcategoria = 1, .Tiempo = 1, .Persona = persona};
}

// "el hombre come pan" with "come" and "pan" read into the subject's noun
// group: the ordinal, counted from the noun, of the last word that can be
// the verb; a verb that disagrees with the subject, or no noun, gives 0.
TEST(ClausulaEnConstruccion, TheSubjectRepairOrdinal) {
  struct Caso {
    const char* nombre;
    uint8_t personaDelVerbo;
    uint8_t tipoDeFrase;
    bool conNombre;
    uint8_t esperado;
  };
  for (const Caso& c : {Caso{"come agrees", 3, nodo::kFraseNominal, true, 2},
                        Caso{"comen disagrees", 6, nodo::kFraseNominal, true, 0},
                        Caso{"a pronoun phrase", 3, nodo::kFrasePronominal, true, 0},
                        Caso{"no noun in the group", 3, nodo::kFraseNominal, false, 0}}) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    o.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("hombre", {{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1}});
    o.Palabra("come", {{.Letra = 'H', .Subcategoria = 1}, Verbo(c.personaDelVerbo)});
    o.Palabra("pan", {{.Letra = 'H', .Subcategoria = 1}});
    CrearTablasDeMemo(e);
    TNodoEsp* grupo = Constituyente(e, nodo::kGrupoNominal, 0, 4,
                                    {Hoja(e, nodo::kArticulo, 0, 0),
                                     Hoja(e, c.conNombre ? nodo::kSustantivo : nodo::kAdjetivo, 1, 0),
                                     Hoja(e, c.conNombre ? nodo::kSustantivo : nodo::kAdjetivo, 2, 0),
                                     Hoja(e, c.conNombre ? nodo::kSustantivo : nodo::kAdjetivo, 3, 0)});
    TNodoEsp* frase = Constituyente(e, c.tipoDeFrase, 0, 4, {grupo});
    frase->Persona = 3;
    EXPECT_EQ(BuscarUltimaPalabraVerbalTrasNucleo(nullptr, e, frase, 1, 0, 0), c.esperado);
    EXPECT_EQ(BuscarUltimaPalabraVerbalTrasNucleo(nullptr, e, nullptr, 1, 0, 0), 0);
    LiberarListaDeNodos(e, frase);
    LiberarTablasDeMemo(e);
  }
}

// A clause read at "casa blanca" (the verb "casa" + "blanca") against the
// noun group "casa" at its first word.
struct CasoDeCesion {
  const char* nombre;
  uint8_t tipo;
  bool implicita;
  int32_t finDelGrupo;   // position after the group
  uint8_t nivelDelVerbo; // lower is more usual
  uint8_t generoDelAdjetivo;
  uint8_t subcategoriaDelVerbo;
  bool esperado;
  // A noun that does not end in "a", the adjective reading's gender byte
  // read as a semantic type, and its subcategory attribute.
  const char* nombreDelNucleo = "casa";
  uint8_t tipoDelAdjetivo = 0;
  uint8_t rasgoDelAdjetivo = 0;
};

TEST(ClausulaEnConstruccion, ANounGroupAtTheClausesFirstWordCanWin) {
  const std::vector<CasoDeCesion> casos = {
      // The group covers an implicit type-1 clause, or goes past a type-10 one.
      {"implicit type 1 covered", 1, true, 2, 2, 2, 9, true},
      {"type 1 not implicit", 1, false, 2, 2, 2, 9, false},
      {"type 10 passed", 10, false, 3, 2, 2, 9, true},
      {"type 10 only reached", 10, false, 2, 2, 2, 9, false},
      // Noun + agreeing adjective, the verb no more usual than the noun.
      {"feminine noun and adjective", 2, false, 1, 2, 2, 9, true},
      {"the verb is the more usual reading", 2, false, 1, 0, 2, 9, false},
      // A masculine adjective does not agree; a transitive verb still yields.
      {"disagreeing adjective, transitive verb", 2, false, 1, 2, 1, 1, true},
      {"disagreeing adjective, intransitive verb", 2, false, 1, 2, 1, 9, false},
      // Without the final "a": the noun's type (a thing) must suit the
      // adjective's; else an adjective attribute outside 0, 1, 3, 4 lets a
      // type of neither group yield.
      {"a thing's adjective", 2, false, 1, 2, 2, 9, true, "libro", 1},
      {"a person's adjective", 2, false, 1, 2, 2, 9, false, "libro", 3},
      {"a person's adjective of attribute 2", 2, false, 1, 2, 2, 9, true, "libro", 3, 2},
      {"the same for an object type", 3, false, 1, 2, 2, 9, false, "libro", 3, 2},
  };
  for (const CasoDeCesion& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    LecturaDePrueba nombre{.Letra = 'H', .Subcategoria = 1, .Espanol = c.nombreDelNucleo, .GeneroDeForma = 2,
                           .NumeroDeForma = 1};
    nombre.Ajustar = [](TLecturaEsp& l) { l.Nivel = 1; };
    LecturaDePrueba verbo{.Letra = 'J', .Subcategoria = c.subcategoriaDelVerbo, .Espanol = "casar", .Tiempo = 1,
                          .Persona = 3};
    verbo.Ajustar = [&c](TLecturaEsp& l) { l.Nivel = c.nivelDelVerbo; };
    o.Palabra("casa", {nombre, verbo});
    LecturaDePrueba adjetivo{.Letra = 'A', .Subcategoria = 1, .GeneroDeForma = c.generoDelAdjetivo, .NumeroDeForma = 1};
    adjetivo.Ajustar = [&c](TLecturaEsp& l) {
      l.Genero = c.tipoDelAdjetivo;
      l.RasgoDeSubcategoria = c.rasgoDelAdjetivo;
    };
    o.Palabra("blanca", {adjetivo});
    o.Palabra("hoy", {{.Letra = 'C'}});
    CrearTablasDeMemo(e);
    TNodoEsp* lista = Constituyente(e, nodo::kAdverbial, 1, 2, {Hoja(e, nodo::kAdjetivo, 1, 0)});
    TNodoEsp* clausula = Constituyente(
        e, nodo::kClausula, 0, 2,
        {Hoja(e, nodo::kVerbo, 0, 1), Constituyente(e, nodo::kGrupoDeComplementos, 1, 2, {lista})});
    clausula->TipoDePatron = c.tipo;
    clausula->Implicito = c.implicita ? 1 : 0;
    std::vector<TNodoEsp*> hijos = {Hoja(e, nodo::kSustantivo, 0, 0)};
    if (c.finDelGrupo > 1) hijos.push_back(Hoja(e, nodo::kAdjetivo, 1, 0));
    if (c.finDelGrupo > 2) hijos.push_back(Hoja(e, nodo::kAdverbio, 2, 0));
    TNodoEsp* grupo = Constituyente(e, nodo::kGrupoNominal, 0, c.finDelGrupo, hijos);
    EXPECT_EQ(PrefiereGrupoNominalAClausula(nullptr, e, clausula, grupo), c.esperado);
    LiberarListaDeNodos(e, clausula);
    LiberarListaDeNodos(e, grupo);
    LiberarTablasDeMemo(e);
  }
}

}  // namespace
}  // namespace parlino
