// The verb reading selectors on hand-built words: the form of the complement
// check in the "se" selectors of groups 2 and 4, the object the general
// selector expects from the clitics, and the multi-word rule of pass 1.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/parser/VerbReadingSelection.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

constexpr uint8_t kNinguna = 255;

LecturaDePrueba Verbal(const char* espanol, uint8_t sub, uint8_t persona,
                       std::function<void(TLecturaEsp&)> ajustar = {}) {
  return {.Letra = 'J', .Subcategoria = sub, .Espanol = espanol, .Tiempo = 1, .Persona = persona,
          .Ajustar = std::move(ajustar)};
}

// The verb word 0 with its readings, a noun after it, and the verb node
// (freed at the end) on the reading given.
class Verbo {
 public:
  Verbo(std::initializer_list<LecturaDePrueba> lecturas, uint8_t elegida, uint8_t persona) {
    o_.Palabra("v", lecturas);
    o_.Palabra("x", {{.Letra = 'H', .Subcategoria = 1}});
    nodo_ = CrearNodoVerbo(o_.Estado(), 0, elegida, 0);
    nodo_->PersonaVerbo = persona;
  }
  ~Verbo() {
    LiberarListaDeNodos(o_.Estado(), nodo_);
    LiberarListaDeNodos(o_.Estado(), objeto_);
  }
  Verbo(const Verbo&) = delete;
  Verbo& operator=(const Verbo&) = delete;

  TRegGlobalEsp* e() { return o_.Estado(); }
  TNodoEsp* Nodo() { return nodo_; }
  TNodoEsp* Objeto() {
    if (objeto_ == nullptr) {
      objeto_ = CrearNodo(e(), nodo::kFraseNominal, 0);
      objeto_->PrimeraPalabra = 1;
      objeto_->UltimaPalabra = 2;
    }
    return objeto_;
  }
  OracionEspanolaDePrueba& Oracion() { return o_; }

 private:
  OracionEspanolaDePrueba o_;
  TNodoEsp* nodo_ = nullptr;
  TNodoEsp* objeto_ = nullptr;
};

// With a pronominal "se" group 2 accepts only the light form of the
// complement check (no transitive reading); group 4 tries the light form
// first and the strict one after it.
TEST(SeleccionConSe, GroupFourTriesTheLightThenTheStrictForm) {
  auto conSe = [](const char* espanol, uint8_t sub) {
    return Verbal(espanol, sub, 3, [](TLecturaEsp& l) {
      l.SePronominal = 1;
      l.SegundoRasgo = 8;
    });
  };
  const LecturaDePrueba transitiva = conSe("quedar", 1);
  const LecturaDePrueba intransitiva = conSe("quedar", 9);
  struct Caso {
    const char* nombre;
    bool ambas;  // the transitive reading, then the intransitive one
    uint8_t tipo;
    uint8_t lectura;  // kNinguna: none chosen
  } casos[] = {
      {"group 2: a transitive reading is refused", false, 13, kNinguna},
      {"group 2: the intransitive one is taken", true, 13, 1},
      {"group 4: the strict form finds the transitive reading", false, 20, 0},
      {"group 4: the light form comes first", true, 20, 1},
  };
  for (const Caso& c : casos) {
    std::optional<Verbo> v;
    if (c.ambas) {
      v.emplace(std::initializer_list<LecturaDePrueba>{transitiva, intransitiva}, 0, 3);
    } else {
      v.emplace(std::initializer_list<LecturaDePrueba>{transitiva}, 0, 3);
    }
    TEleccionDeVerbo a;
    a.Verbo = v->Nodo();
    a.TipoDeClausula = c.tipo;
    const bool elegida = ElegirLecturaVerbalPorTipo(nullptr, v->e(), a);
    EXPECT_EQ(elegida, c.lectura != kNinguna) << c.nombre;
    if (elegida) {
      EXPECT_EQ(v->Nodo()->LecturaElegida, c.lectura) << c.nombre;
    }
  }
}

// Without an object node the general selector expects the object the
// clitics name. The one reading admits only an abstract object, and the
// object's type may not be relaxed: it is chosen exactly when the expected
// object is no person. (Subcategory 2: a subcategory-1 reading with a clitic
// is accepted whatever the object.)
TEST(SeleccionGeneral, TheExpectedObjectComesFromTheClitics) {
  struct Caso {
    const char* nombre;
    uint8_t par;        // first person * 20 + second
    uint8_t clitico1;
    uint8_t persona;    // of the reading and of the verb node
    bool reflexivo;
    bool elegida;
  } casos[] = {
      {"the pair's first person, a person", 1 * 20 + 3, 3, 3, false, false},
      {"the second when the first is the verb's own", 1 * 20 + 3, 1, 1, false, true},
      {"the first when the verb's own is the third", 3 * 20 + 1, 1, 3, false, true},
      {"the second clitic of a reflexive first clitic, a person", 1 * 20 + 2, 1, 1, true, false},
      {"the second clitic of a reflexive first clitic, a thing", 1 * 20 + 3, 1, 1, true, true},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("ver", 2, c.persona, [&c](TLecturaEsp& l) {
              l.Cliticos = c.par;
              l.Clitico1 = c.clitico1;
              l.Genero = 2;  // abstract objects only
            })},
            0, c.persona);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 1;
    a.IndicadorVerbalC = 1;
    a.Reflexivo = c.reflexivo;
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.elegida) << c.nombre;
  }
}

// Pass 1 selects only a multi-word reading that goes on at the verb's
// continuation position; pass 0 only a single-word one.
TEST(SeleccionGeneral, TheMultiWordRuleByPass) {
  auto expresion = [](int32_t continuacion) {
    return Verbal("echar", 1, 3, [continuacion](TLecturaEsp& l) {
      l.LongitudDeExpresion = 1;
      l.ValorEntero = continuacion;
    });
  };
  struct Caso {
    const char* nombre;
    uint8_t pasada;
    int32_t continuacion;
    uint8_t lectura;
  } casos[] = {
      {"pass 0: the single word", 0, -1, 0},
      {"pass 1: the expression going on at 1", 1, 1, 1},
      {"pass 1: the expression going on at 2", 1, 2, 2},
      {"pass 1: none goes on at 3", 1, 3, kNinguna},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("echar", 1, 3), expresion(1), expresion(2)}, kNinguna, 3);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.Objeto = v.Objeto();
    a.TipoDeClausula = 1;
    a.Pasada = c.pasada;
    a.Continuacion = c.continuacion;
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.lectura != kNinguna) << c.nombre;
    EXPECT_EQ(v.e()->LecturaSeleccionada, c.lectura) << c.nombre;
  }
}

// Group 4 in pass 1 tests a decided multi-word reading as it stands; the
// scan would have kept the first acceptable reading.
TEST(SeleccionDeGrupo4, PassOneTestsTheDecidedMultiWordReading) {
  auto decirQue = [] {
    LecturaDePrueba l = Verbal("decir", 1, 3, [](TLecturaEsp& r) {
      r.LongitudDeExpresion = 1;
      r.ValorEntero = 1;
    });
    l.Ingles = "say";
    return l;
  };
  for (const bool decidida : {true, false}) {
    Verbo v({decirQue(), decirQue()}, 1, 3);
    if (decidida) v.Oracion().Decidir(0, 'J', 1);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 20;
    a.Pasada = 1;
    a.Continuacion = 1;
    ASSERT_TRUE(ElegirLecturaVerbalPorTipo(nullptr, v.e(), a)) << decidida;
    EXPECT_EQ(v.Nodo()->LecturaElegida, decidida ? 1 : 0) << decidida;
  }
}

}  // namespace
}  // namespace parlino
