// The verb reading selectors on hand-built words: the form of the complement
// check in the "se" selectors of groups 2 and 4, the object the general
// selector expects from the clitics, its reading conditions and preference
// inputs, and the multi-word rule of pass 1.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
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
    LiberarListaDeNodos(o_.Estado(), sujeto_);
  }
  Verbo(const Verbo&) = delete;
  Verbo& operator=(const Verbo&) = delete;

  TRegGlobalEsp* e() { return o_.Estado(); }
  TNodoEsp* Nodo() { return nodo_; }
  // A subject node over the noun (freed at the end).
  TNodoEsp* Sujeto(uint8_t persona, uint8_t tipoSemantico) {
    if (sujeto_ == nullptr) {
      sujeto_ = CrearNodo(e(), nodo::kFraseNominal, 1);
      sujeto_->PrimeraPalabra = sujeto_->UltimaPalabra = 1;
    }
    sujeto_->Persona = persona;
    sujeto_->TipoSemantico = tipoSemantico;
    return sujeto_;
  }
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
  TNodoEsp* sujeto_ = nullptr;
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

// Group 3 wants a copulative verb; its complement check is the strict form
// for subcategory 6 and the light one for "estar" and "lucir".
TEST(SeleccionDeGrupo3, TheFormOfTheCheckFollowsTheSubcategory) {
  struct Caso {
    const char* nombre;
    const char* espanol;
    uint8_t sub;
    bool elegida;
  } casos[] = {
      {"subcategory 6", "quedar", 6, true},
      {"estar of subcategory 9", "estar", 9, true},
      {"estar of subcategory 2", "estar", 2, false},
      {"another verb", "comer", 9, false},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal(c.espanol, c.sub, 3)}, 0, 3);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 16;
    EXPECT_EQ(ElegirLecturaVerbalPorTipo(nullptr, v.e(), a), c.elegida) << c.nombre;
  }
}

// A group-4 verb that is no verb of saying falls back on a reading without
// the "a" complement's preposition, in the form its subcategory gives (an
// intransitive one too) and agreeing with the person of the verb's reading.
TEST(SeleccionDeGrupo4, TheAlternativeTakesAnyFormInTheReadingsPerson) {
  struct Caso {
    const char* nombre;
    uint8_t personaDelNodo;
    uint8_t personaDeLectura;
    bool elegida;
  } casos[] = {
      {"an intransitive reading", 3, 3, true},
      {"the person of the verb's reading, not the node's", 1, 3, true},
      {"another person", 3, 1, false},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("llover", 9, c.personaDeLectura), Verbal("llover a", 1, 3)}, 1,
            c.personaDelNodo);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 20;
    EXPECT_EQ(ElegirLecturaVerbalPorTipo(nullptr, v.e(), a), c.elegida) << c.nombre;
    if (c.elegida) {
      EXPECT_EQ(v.Nodo()->LecturaElegida, 0) << c.nombre;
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

// A reflexive verb decided on a pronominal reading wants a transitive one
// whose object is the subject itself: the preference favours the reading
// whose object restriction admits the subject's kind (a person for the
// first and second persons, none for a third person without subject).
TEST(SeleccionGeneral, AReflexivePronominalVerbPrefersAnObjectOfTheSubjectsKind) {
  auto transitiva = [](uint8_t persona, uint8_t objeto) {
    return Verbal("lavar", 2, persona, [objeto](TLecturaEsp& l) { l.Genero = objeto; });
  };
  struct Caso {
    const char* nombre;
    uint8_t persona;
    uint8_t tipoDeSujeto;  // 0: no subject
    uint8_t lectura;
  } casos[] = {
      {"first person: a person", 1, 0, 2},
      {"third person without subject: no restriction", 3, 0, 1},
      {"a person subject", 3, 3, 2},
      {"a thing subject", 3, 1, 1},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("lavarse", 9, c.persona, [](TLecturaEsp& l) { l.EsPronominal = 1; }),
             transitiva(c.persona, 2), transitiva(c.persona, 3)},
            0, c.persona);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 1;
    a.Reflexivo = true;
    a.RevisarCliticos = 1;
    if (c.tipoDeSujeto != 0) a.Sujeto = v.Sujeto(3, c.tipoDeSujeto);
    ASSERT_TRUE(ElegirLecturaGeneral(nullptr, v.e(), a)) << c.nombre;
    EXPECT_EQ(v.e()->LecturaSeleccionada, c.lectura) << c.nombre;
  }
}

// A pronominal infinitive reading carries the person of its clitic
// ("casarte": "casarse" of the second person), which must be its subject's:
// with no subject written, the governing verb's person stands for it
// ("quieres casarte" is "want to get married"; "quiero casarte" keeps
// "casar" + "te", "marry you").
TEST(SeleccionGeneral, APronominalInfinitiveTakesTheGoverningVerbsPersonWithoutASubject) {
  struct Caso {
    uint8_t rector;
    uint8_t persona;  // of the pronominal reading
    bool pronominal;
  };
  // Written with its own "se" ("quiere casarse") the reading has no person:
  // that "se" is the third person's, singular or plural.
  for (const Caso& c : {Caso{2, 2, true}, Caso{1, 2, false}, Caso{3, 0, true}, Caso{6, 0, true},
                        Caso{1, 0, false}}) {
    auto infinitivo = [](const char* espanol, uint8_t sub, uint8_t persona, std::function<void(TLecturaEsp&)> f) {
      return LecturaDePrueba{.Letra = 'J', .Subcategoria = sub, .Espanol = espanol, .Tiempo = 0,
                             .Persona = persona, .Ajustar = std::move(f)};
    };
    Verbo v({infinitivo("casar", 1, 0, [](TLecturaEsp& l) { l.Clitico1 = 2; }),
             infinitivo("casarse", 8, c.persona, [](TLecturaEsp& l) { l.EsPronominal = 1; })},
            0, 0);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 14;
    a.RevisarCliticos = 1;
    a.TiempoPedido = 0;
    a.PersonaDelRector = c.rector;
    const bool elegida = ElegirLecturaGeneral(nullptr, v.e(), a);
    EXPECT_EQ(elegida && v.e()->LecturaSeleccionada == 1, c.pronominal) << int{c.rector} << " " << int{c.persona};
  }
}

// Readings of the abstract kind (subcategories 3 and 10) need a third-person
// verb whose subject, when there is one, is a third-person concept, and a
// first classification byte other than 3.
TEST(SeleccionGeneral, AbstractReadingsWantAnAbstractSubject) {
  struct Caso {
    const char* nombre;
    uint8_t persona;
    uint8_t personaDeSujeto;  // 0: no subject
    uint8_t tipoDeSujeto;
    uint8_t primerRasgo;
    bool elegida;
  } casos[] = {
      {"third person without subject", 3, 0, 0, 3, true},
      {"first person", 1, 0, 0, 0, false},
      {"a third-person concept", 6, 3, 2, 0, true},
      {"a person subject", 3, 3, 3, 0, false},
      {"a first-person subject", 3, 1, 2, 0, false},
      {"first byte 3", 3, 3, 2, 3, false},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("ocurrir", 10, c.persona, [&c](TLecturaEsp& l) { l.PrimerRasgo = c.primerRasgo; })},
            0, c.persona);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 13;
    if (c.personaDeSujeto != 0) a.Sujeto = v.Sujeto(c.personaDeSujeto, c.tipoDeSujeto);
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.elegida) << c.nombre;
  }
}

// An infinitive with a pronominal headword ("lavarme") is the subject's own
// unless the caller says its clitic stands apart (flags G and H).
TEST(SeleccionGeneral, APronominalInfinitiveKeepsTheSubjectsPerson) {
  struct Caso {
    const char* nombre;
    uint8_t personaDeLectura;
    uint8_t g;
    uint8_t h;
    bool elegida;
  } casos[] = {
      {"the subject's person", 1, 0, 0, true},
      {"another person", 3, 0, 0, false},
      {"another person, flag G", 3, 1, 0, true},
      {"another person, flag H", 3, 0, 1, true},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("lavarse", 9, c.personaDeLectura, [](TLecturaEsp& l) {
              l.EsPronominal = 1;
              l.TiempoVerbal = 0;
            })},
            0, 0);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 13;
    a.RevisarCliticos = 1;
    a.IndicadorG = c.g;
    a.IndicadorH = c.h;
    a.Sujeto = v.Sujeto(1, 0);
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.elegida) << c.nombre;
  }
}

// A verb expression ending in "que" has its object after the expression's
// words, unless a preposition with a relative stands there between the
// object and the verb ("la idea en la que pensaba"); with no object it
// stands alone.
TEST(SeleccionGeneral, AnExpressionEndingInAPrepositionHasItsObjectAfterIt) {
  auto expresion = [](uint8_t contador, int32_t continuacion, uint8_t sub = 1) {
    return Verbal("pensar que", sub, 3, [contador, continuacion](TLecturaEsp& l) {
      l.LongitudDeExpresion = 1;
      l.ValorEntero = continuacion;
      l.Contador = contador;
    });
  };
  struct Caso {
    const char* nombre;
    uint8_t contador;
    bool conObjeto;  // the object begins at 1
    bool elegida;
  } casos[] = {
      {"the object right after the expression", 1, true, true},
      {"the object inside the expression", 2, true, false},
      {"no object", 2, false, true},
  };
  for (const Caso& c : casos) {
    // Without an object the intransitive kind (subcategory 5) is wanted.
    Verbo v({expresion(c.contador, 1, c.conObjeto ? 1 : 5)}, kNinguna, 3);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    if (c.conObjeto) a.Objeto = v.Objeto();
    a.TipoDeClausula = c.conObjeto ? 1 : 13;
    a.Pasada = 1;
    a.Continuacion = 1;
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.elegida) << c.nombre;
  }

  // "idea en la que pensaba": object 0, preposition 1 before the verb 4.
  for (const bool relativo : {true, false}) {
    OracionEspanolaDePrueba o;
    o.Palabra("idea", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("en", {{.Letra = 'G', .Subcategoria = 1}});
    o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra(relativo ? "que" : "casa", {{.Letra = relativo ? 'B' : 'H', .Subcategoria = 1}});
    o.Palabra("pensaba", {expresion(1, 1)});
    TNodoEsp* verbo = CrearNodoVerbo(o.Estado(), 4, kNinguna, 0);
    verbo->PersonaVerbo = 3;
    TNodoEsp* objeto = CrearNodo(o.Estado(), nodo::kFraseNominal, 0);
    objeto->PrimeraPalabra = objeto->UltimaPalabra = 0;
    TEleccionDeVerbo a;
    a.Verbo = verbo;
    a.Objeto = objeto;
    a.TipoDeClausula = 1;
    a.Pasada = 1;
    a.Continuacion = 1;
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, o.Estado(), a), relativo) << relativo;
    LiberarListaDeNodos(o.Estado(), verbo);
    LiberarListaDeNodos(o.Estado(), objeto);
  }
}

// A verb expression going on past the next word does not take a "lo que"
// object ("el ... que" and a clause) in its transitive reading of
// subcategory 1.
TEST(SeleccionGeneral, ALongExpressionRefusesAnArticleAndQueObjectInSubcategoryOne) {
  using prueba::Con;
  using prueba::Hoja;
  for (const bool conQue : {true, false}) {
    OracionEspanolaDePrueba o;
    auto expresion = [](uint8_t sub) {
      return Verbal("echar", sub, 3, [](TLecturaEsp& l) {
        l.LongitudDeExpresion = 2;
        l.ValorEntero = 2;
      });
    };
    o.Palabra("echa", {expresion(1), expresion(2)});
    o.Palabra("en", {{.Letra = 'G', .Subcategoria = 1}});
    o.Palabra("falta", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("lo", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("x", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("que", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("viene", {Verbal("venir", 9, 3)});
    TRegGlobalEsp* e = o.Estado();
    TNodoEsp* nombre = Hoja(e, nodo::kSustantivo, 4);
    nombre->Insertado = conQue ? 1 : 0;
    TNodoEsp* objeto = Con(e, nodo::kFraseNominal,
                           {Con(e, nodo::kGrupoNominal,
                                {Hoja(e, nodo::kArticulo, 3), nombre, Hoja(e, nodo::kConjuncion, 5),
                                 Con(e, nodo::kClausula, {Hoja(e, nodo::kVerbo, 6)})})});
    objeto->PrimeraPalabra = 3;
    objeto->UltimaPalabra = 6;
    TNodoEsp* verbo = CrearNodoVerbo(e, 0, kNinguna, 0);
    verbo->PersonaVerbo = 3;
    TEleccionDeVerbo a;
    a.Verbo = verbo;
    a.Objeto = objeto;
    a.TipoDeClausula = 1;
    a.Pasada = 1;
    a.Continuacion = 2;
    ASSERT_TRUE(ElegirLecturaGeneral(nullptr, e, a)) << conQue;
    EXPECT_EQ(e->LecturaSeleccionada, conQue ? 1 : 0) << conQue;
    LiberarListaDeNodos(e, verbo);
    LiberarListaDeNodos(e, objeto);
  }
}

// A first clitic of the verb's own person names a person object; a reading
// that admits only things still passes in the scan. A decided reading of
// subcategory 1 with a clitic and no object node passes the direct test
// without the complement check (here its person does not agree).
TEST(SeleccionGeneral, TheCliticOfTheVerbsOwnPersonAndTheDirectTest) {
  struct Caso {
    const char* nombre;
    uint8_t sub;
    uint8_t clitico1;
    uint8_t personaDeLectura;
    bool decidida;
    bool elegida;
  } casos[] = {
      {"scan: own person, retried as a thing", 2, 1, 1, false, true},
      {"scan: another person", 2, 2, 1, false, false},
      {"direct: subcategory 1 with a clitic", 1, 2, 3, true, true},
      {"direct: subcategory 2 with a clitic", 2, 2, 3, true, false},
      {"scan: subcategory 1 with a clitic", 1, 2, 3, false, false},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal("ver", c.sub, c.personaDeLectura, [&c](TLecturaEsp& l) {
              l.Clitico1 = c.clitico1;
              l.Genero = 5;  // things only
            })},
            0, 1);
    if (c.decidida) v.Oracion().Decidir(0, 'J', 0);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.TipoDeClausula = 1;
    a.IndicadorVerbalC = 1;
    EXPECT_EQ(ElegirLecturaGeneral(nullptr, v.e(), a), c.elegida) << c.nombre;
  }
}

// In pass 1 a decided multi-word reading of the clause's kind is selected as
// it stands (even with a pronominal headword the general conditions refuse);
// one of another kind sends the word to the scan.
TEST(SeleccionGeneral, PassOneSelectsADecidedExpressionOfTheClausesKind) {
  auto expresion = [](uint8_t sub, uint8_t pronominal) {
    return Verbal("echar", sub, 3, [pronominal](TLecturaEsp& l) {
      l.LongitudDeExpresion = 1;
      l.ValorEntero = 1;
      l.EsPronominal = pronominal;
    });
  };
  struct Caso {
    const char* nombre;
    uint8_t sub;
    uint8_t lectura;
  } casos[] = {
      {"the decided one, transitive", 1, 1},
      {"another kind: the scan's", 9, 0},
  };
  for (const Caso& c : casos) {
    Verbo v({expresion(1, 0), expresion(c.sub, 1)}, 1, 3);
    v.Oracion().Decidir(0, 'J', 1);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.Objeto = v.Objeto();
    a.TipoDeClausula = 1;
    a.Pasada = 1;
    a.Continuacion = 1;
    ASSERT_TRUE(ElegirLecturaGeneral(nullptr, v.e(), a)) << c.nombre;
    EXPECT_EQ(v.e()->LecturaSeleccionada, c.lectura) << c.nombre;
  }
}

// Clitics that name an object favour a transitive reading of subcategory 1
// in the preference (the first acceptable reading wins a tie).
TEST(SeleccionGeneral, CliticsNamingAnObjectFavourSubcategoryOne) {
  struct Caso {
    const char* nombre;
    uint8_t clitico2;
    bool reflexivo;
    uint8_t lectura;
  } casos[] = {
      {"a second clitic", 3, false, 1},
      {"no clitic", 0, false, 0},
      {"a second clitic on a reflexive verb", 3, true, 0},
  };
  for (const Caso& c : casos) {
    auto lectura = [&c](uint8_t sub) {
      return Verbal("dar", sub, 3, [&c](TLecturaEsp& l) { l.Clitico2 = c.clitico2; });
    };
    Verbo v({lectura(2), lectura(1)}, 0, 3);
    TEleccionDeVerbo a;
    a.Verbo = v.Nodo();
    a.Objeto = v.Objeto();
    a.TipoDeClausula = 1;
    a.Reflexivo = c.reflexivo;
    ASSERT_TRUE(ElegirLecturaGeneral(nullptr, v.e(), a)) << c.nombre;
    EXPECT_EQ(v.e()->LecturaSeleccionada, c.lectura) << c.nombre;
  }
}

// A governing verb takes the clause through a prepositional complement or,
// on the second try, as an abstract object of a transitive reading; the
// second try drops the subject's type but not the person's agreement.
TEST(SeleccionDeGrupo5, TheSecondTryWantsAnAbstractObjectAndAgreement) {
  struct Caso {
    const char* nombre;
    const char* espanol;
    uint8_t objeto;  // the reading's object restriction
    uint8_t personaDeSujeto;
    bool elegida;
  } casos[] = {
      {"a prepositional complement, the subject's type relaxed", "tratar de", 0, 3, true},
      {"a prepositional complement, another person", "tratar de", 0, 1, false},
      {"an abstract object", "poder", 2, 3, true},
      {"an object that must be a person", "poder", 3, 3, false},
  };
  for (const Caso& c : casos) {
    Verbo v({Verbal(c.espanol, 2, 3, [&c](TLecturaEsp& l) {
              l.Genero = c.objeto;
              l.PrimerRasgo = 2;  // abstract subjects only
            })},
            0, 3);
    TNodoEsp* sujeto = v.Sujeto(c.personaDeSujeto, 3);
    EXPECT_EQ(ElegirLecturaDeGrupo5(nullptr, v.e(), 0, 0, sujeto, nullptr, nullptr, false, 25, 0, -1,
                                    kNinguna, 0, 0),
              c.elegida)
        << c.nombre;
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
