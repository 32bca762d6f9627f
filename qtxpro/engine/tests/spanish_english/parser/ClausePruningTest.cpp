// Clause candidate pruning on hand-built candidate tables: which candidates
// each rule frees, the chain of the first three rules, and the relative word
// position left in the kept type-8 verb.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePruning.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Readings of word 0, the verb of every candidate.
enum Lectura : uint8_t {
  // The values are indices into the reading list that Mesa's constructor gives word 0, so both
  // must keep the same order: kDarCuenta is 3, and "dar cuenta" is the fourth reading there.
  kDecir,       // a verb of saying
  kIr,          // "ir"
  kEcharA,      // "echar a": two adjacent words, subcategory 1, ends in " a"
  kDarCuenta,   // "dar ... cuenta": covers words 0 and 2
  kComer,       // second classification byte 7
  kSubirA,      // "subir a" with a simple third-person clitic
};

// With ajustar left empty, the reading has only the five values set here; the callback fills
// TLecturaEsp fields directly, such as the positions of an expression's other words.
LecturaDePrueba Verbal(const char* espanol, uint8_t sub, std::function<void(TLecturaEsp&)> ajustar = {}) {
  return {.Letra = 'J', .Subcategoria = sub, .Espanol = espanol, .Tiempo = 1, .Persona = 3,
          .Ajustar = std::move(ajustar)};
}

// "V a Juan x y z": the verb, a preposition "a", a noun, three fillers; and
// a candidate table over it, freed at the end.
class Mesa {
 public:
  // Words are numbered in the order added: the verb is 0, "a" 1, "Juan" 2 and the fillers 3 to 5.
  // The cases' word positions rely on this.
  Mesa() {
    o_.Palabra("v", {Verbal("decir", 1), Verbal("ir", 9),
                     Verbal("echar a", 1, [](TLecturaEsp& l) {
                       l.LongitudDeExpresion = 1;
                       l.PalabrasAsociadas[1] = 1;
                     }),
                     Verbal("dar cuenta", 1, [](TLecturaEsp& l) {
                       // The expression's other word is put at 2, so word 1 lies between its two
                       // parts. "echar a" has the same length but puts its other word at 1, right
                       // after the verb.
                       l.LongitudDeExpresion = 1;
                       l.PalabrasAsociadas[1] = 2;
                     }),
                     Verbal("comer", 1, [](TLecturaEsp& l) { l.SegundoRasgo = 7; }),
                     Verbal("subir a", 1, [](TLecturaEsp& l) {
                       l.LongitudDeExpresion = 1;
                       l.PalabrasAsociadas[1] = 1;
                       l.Clitico1 = 3;
                     })});
    o_.Palabra("a", {{.Letra = 'G', .Espanol = "a"}});
    o_.Palabra("Juan", {{.Letra = 'H'}});
    for (const char* relleno : {"x", "y", "z"}) o_.Palabra(relleno, {{.Letra = 'H'}});
  }
  // Frees what pruning left in either pass. The body runs before o_ is destroyed, so the state
  // handed to LiberarListaDeNodos still exists.
  ~Mesa() {
    for (auto& pasada : c_.Ranuras) {
      for (TNodoEsp*& n : pasada) LiberarListaDeNodos(e(), n);
    }
  }
  // A copy would hold the same node pointers, and both destructors would free them.
  Mesa(const Mesa&) = delete;
  Mesa& operator=(const Mesa&) = delete;

  TRegGlobalEsp* e() { return o_.Estado(); }

  // UltimaPalabra is one past the word covered: a leaf at 1 runs from 1 to 2. The table's
  // destructor reaches a leaf only through a candidate, so the caller has to hang it on one.
  TNodoEsp* Hoja(uint8_t tipo, int32_t palabra) {
    TNodoEsp* n = CrearNodo(e(), tipo, 0);
    n->PrimeraPalabra = palabra;
    n->UltimaPalabra = palabra + 1;
    return n;
  }

  // A clause of the slot whose verb reads `lectura` at word 0 and which ends
  // before `fin`; the verb is handed back for further settings.
  TNodoEsp* Candidato(int pasada, int tipo, uint8_t lectura, int32_t fin = 5) {
    // Use each slot once per table: a second call for the same pass and type would overwrite the
    // pointer, and the destructor could no longer reach the first tree.
    TNodoEsp* clausula = CrearNodo(e(), nodo::kClausula, 0);
    clausula->TipoDePatron = static_cast<uint8_t>(tipo);
    clausula->PrimeraPalabra = 0;
    clausula->UltimaPalabra = fin;
    TNodoEsp* verbo = CrearNodoVerbo(e(), 0, lectura, 0);
    // No clitic unless a case sets one on the returned verb, as those for rules 7, 8 and 9 do.
    // This is separate from the reading's own Clitico1, which "subir a" carries.
    verbo->CliticoPrimero = 0;
    // Pass-1 verbs go on at word 1, directly after the verb. Cases that need the expression to go
    // on elsewhere overwrite this with 2.
    if (pasada == 1) verbo->PalabraReferencia = 1;
    AgregarHijo(clausula, verbo);
    c_.Ranuras[pasada][tipo] = clausula;
    return verbo;
  }
  // An "a" complement at word 1.
  void ConComplementoConA(int pasada, int tipo) {
    // Candidato must have filled the slot first, since the complement is added to the clause found
    // there, after its verb.
    AgregarHijo(c_.Ranuras[pasada][tipo], Hoja(nodo::kAConFraseNominal, 1));
  }

  // Reads types 1 to kTiposDeClausula of both passes. Returning a set lets a case be compared
  // whole, so an unexpected survivor fails just like a missing one.
  std::set<std::pair<int, int>> Quedan() const {
    std::set<std::pair<int, int>> quedan;
    for (int pasada = 0; pasada < 2; ++pasada) {
      for (int tipo = 1; tipo <= kTiposDeClausula; ++tipo) {
        if (c_.Ranuras[pasada][tipo] != nullptr) quedan.insert({pasada, tipo});
      }
    }
    return quedan;
  }

  TCandidatosDeClausula c_;

 private:
  OracionEspanolaDePrueba o_;
};

struct Caso {
  const char* nombre;
  uint8_t modoRelativo;
  // -1 means that there is no relative word.
  int32_t palabraRelativa;
  std::function<void(Mesa&)> preparar;
  std::set<std::pair<int, int>> quedan;
};

// P1[15] whose noun phrase holds an infinitive clause.
void Tipo15ConInfinitiva(Mesa& p) {
  p.Candidato(1, 15, kEcharA);
  TNodoEsp* frase = CrearNodo(p.e(), nodo::kFraseNominal, 0);
  AgregarHijo(frase, p.Hoja(nodo::kGrupoNominal, 2));
  // The infinitive sits two levels below the clause and is the phrase's second child, so rule 3
  // has to look inside the noun phrase to find it.
  AgregarHijo(frase, p.Hoja(nodo::kClausulaInfinitiva, 3));
  AgregarHijo(p.c_.Ranuras[1][15], frase);
}

// P0[8] with its relative word at 1, and P1[8] reading "echar a" on to the
// "a" at 1 with an object of the semantic type given.
void Tipo8Relativo(Mesa& p, uint8_t tipoDelObjeto) {
  p.Candidato(0, 8, kComer)->PalabraCompanera = 1;
  TNodoEsp* v = p.Candidato(1, 8, kEcharA);
  // The object hangs from the verb's ObjetoAntecedente, not among the clause's children. The cases
  // use semantic type 3 for a person and 1 for a thing.
  v->ObjetoAntecedente = p.Hoja(nodo::kFraseNominal, 2);
  v->ObjetoAntecedente->TipoSemantico = tipoDelObjeto;
}

// Most rules have a case that fires and a near twin with one condition changed. All rules run in
// the same call, so a new case must not hold candidates that another rule would free.
TEST(PodaDeClausulas, EachRuleOnItsCandidates) {
  const std::vector<Caso> casos = {
      {"1: a governing type drops P1[8] and P1[9] in relative mode", 1, 1,
       [](Mesa& p) {
         p.Candidato(1, 8, kEcharA);
         p.Candidato(1, 9, kEcharA);
         p.Candidato(0, 26, kDecir);
       },
       {{0, 26}}},
      {"1: not outside relative mode", 0, 1,
       [](Mesa& p) {
         p.Candidato(1, 8, kEcharA);
         p.Candidato(1, 9, kEcharA);
         p.Candidato(0, 26, kDecir);
       },
       {{1, 8}, {1, 9}, {0, 26}}},
      {"1: not without a relative word", 1, -1,
       [](Mesa& p) {
         p.Candidato(1, 9, kEcharA);
         p.Candidato(0, 37, kDecir);
       },
       {{1, 9}, {0, 37}}},
      {"2: a person object after the relative 'a' drops P1[8]", 1, 1,
       [](Mesa& p) { Tipo8Relativo(p, 3); }, {{0, 8}}},
      {"2: a thing object keeps it", 1, 1, [](Mesa& p) { Tipo8Relativo(p, 1); },
       {{0, 8}, {1, 8}}},
      {"3: heads the chain outside relative mode", 0, 1,
       [](Mesa& p) {
         // Rule 2's pair is present but mode 0 keeps that rule out, so rule 3 acts: the infinitive
         // in P1[15] makes both P1[15] and P1[14] go beside P0[19].
         Tipo8Relativo(p, 1);
         p.Candidato(0, 19, kDecir);
         Tipo15ConInfinitiva(p);
         p.Candidato(1, 14, kEcharA);
       },
       {{0, 8}, {1, 8}, {0, 19}}},
      {"3: not reached once rule 2's candidates exist in relative mode", 1, 1,
       [](Mesa& p) {
         // The object is a thing, so rule 2 frees nothing, yet the presence of its pair is enough
         // to end the chain and P1[15] stays.
         Tipo8Relativo(p, 1);
         p.Candidato(0, 19, kDecir);
         Tipo15ConInfinitiva(p);
       },
       {{0, 8}, {1, 8}, {0, 19}, {1, 15}}},
      {"3: a P1[15] without an infinitive clause stays", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 19, kDecir);
         p.Candidato(1, 15, kEcharA);
         p.Candidato(1, 14, kEcharA);
       },
       {{0, 19}, {1, 15}, {1, 14}}},
      {"4: an expression past the next word beside type 16", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 1, kDarCuenta)->PalabraReferencia = 2;
         p.Candidato(0, 16, kComer);
       },
       {{0, 16}}},
      {"4: an expression on the next word stays", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 1, kEcharA);
         p.Candidato(0, 16, kComer);
       },
       {{1, 1}, {0, 16}}},
      {"5: a verb of saying with its 'a' complement reaching further", 0, -1,
       [](Mesa& p) {
         // Both pass-1 candidates end before word 5, at 3 and 4, so both go.
         p.Candidato(0, 20, kDecir, 5);
         p.ConComplementoConA(0, 20);
         p.Candidato(1, 2, kEcharA, 3);
         p.Candidato(0, 24, kDecir, 5);
         p.ConComplementoConA(0, 24);
         p.Candidato(1, 4, kEcharA, 4);
       },
       {{0, 20}, {0, 24}}},
      {"5: a candidate ending at the same word survives", 0, -1,
       [](Mesa& p) {
         // Equal ends, 5 and 5, do not count as reaching further. Rule 6 differs: there a tie at 4
         // is enough to drop P1[3].
         p.Candidato(0, 22, kDecir, 5);
         p.ConComplementoConA(0, 22);
         p.Candidato(1, 1, kEcharA, 5);
       },
       {{0, 22}, {1, 1}}},
      {"5: not without the 'a' complement", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 20, kDecir, 5);
         p.Candidato(1, 2, kEcharA, 3);
       },
       {{0, 20}, {1, 2}}},
      {"6: type 18 reaching at least as far drops P1[3]", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 18, kComer, 4);
         p.Candidato(1, 3, kEcharA, 4);
       },
       {{0, 18}}},
      {"6: a P1[3] that reaches further stays", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 18, kComer, 4);
         p.Candidato(1, 3, kEcharA, 5);
       },
       {{0, 18}, {1, 3}}},
      {"7: a clitic verb ending in 'a' beside a plain 'a' complement", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 1, kEcharA)->CliticoPrimero = 3;
         p.Candidato(0, 1, kComer);
         p.ConComplementoConA(0, 1);
       },
       {{0, 1}}},
      {"7: not without the clitic", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 1, kEcharA);
         p.Candidato(0, 1, kComer);
         p.ConComplementoConA(0, 1);
       },
       {{0, 1}, {1, 1}}},
      {"8: 'ir' with a clitic and a predicative phrase drops separated expressions of any type", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 11, kIr)->CliticoPrimero = 11;
         TNodoEsp* grupo = CrearNodo(p.e(), nodo::kGrupoDeComplementos, 0);
         AgregarHijo(grupo, p.Hoja(nodo::kAdverbial, 1));
         AgregarHijo(p.c_.Ranuras[0][11], grupo);
         // This and the next candidate both have PalabraReferencia 1. The reading tells them
         // apart: "dar cuenta" has its other word at 2, "echar a" at 1. P0[5] has the separated
         // reading too but stays, being in pass 0.
         p.Candidato(1, 36, kDarCuenta);
         p.Candidato(1, 6, kEcharA);
         p.Candidato(0, 5, kDarCuenta);
       },
       {{0, 11}, {1, 6}, {0, 5}}},
      {"8: not when the complement group opens otherwise", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 11, kIr)->CliticoPrimero = 11;
         TNodoEsp* grupo = CrearNodo(p.e(), nodo::kGrupoDeComplementos, 0);
         // The adverbial is still in the group, but second; only the child that opens it counts.
         AgregarHijo(grupo, p.Hoja(nodo::kFraseNominal, 1));
         AgregarHijo(grupo, p.Hoja(nodo::kAdverbial, 2));
         AgregarHijo(p.c_.Ranuras[0][11], grupo);
         p.Candidato(1, 36, kDarCuenta);
       },
       {{0, 11}, {1, 36}}},
      {"9: drops P1[2] and P1[3]", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 2, kEcharA)->CliticoPrimero = 5;
         // This verb has no clitic and is no "a" expression, yet it goes along with P1[2].
         p.Candidato(1, 3, kComer);
         p.Candidato(0, 2, kComer);
         p.ConComplementoConA(0, 2);
       },
       {{0, 2}}},
      {"10: P0[2]'s 'a' complement where P1[4]'s expression goes on", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 2, kComer);
         p.ConComplementoConA(0, 2);
         // The expression goes on at word 1, where P0[2]'s "a" complement starts. The next case
         // moves it to 2 and P1[4] stays.
         p.Candidato(1, 4, kEcharA);
         TNodoEsp* frase = p.Hoja(nodo::kFrasePronominal, 2);
         frase->TipoSemantico = 3;
         AgregarHijo(p.c_.Ranuras[1][4], frase);
       },
       {{0, 2}}},
      {"10: not when it goes on elsewhere", 0, -1,
       [](Mesa& p) {
         p.Candidato(0, 2, kComer);
         p.ConComplementoConA(0, 2);
         p.Candidato(1, 4, kEcharA)->PalabraReferencia = 2;
         TNodoEsp* frase = p.Hoja(nodo::kFrasePronominal, 3);
         frase->TipoSemantico = 3;
         AgregarHijo(p.c_.Ranuras[1][4], frase);
       },
       {{0, 2}, {1, 4}}},
      {"11: a simple clitic expression in 'a' against a class-7 verb drops P1[1] to P1[4]", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 2, kSubirA);
         // No clitic here, but it falls with P1[2] because its type is within 1 to 4; P1[5] is
         // just outside and stays.
         p.Candidato(1, 4, kEcharA);
         p.Candidato(1, 5, kEcharA);
         p.Candidato(0, 3, kComer);
       },
       {{0, 3}, {1, 5}}},
      {"11: the first pass-0 candidate decides", 0, -1,
       [](Mesa& p) {
         p.Candidato(1, 2, kSubirA);
         // P0[1] comes before P0[3] and its verb is not of class 7, so the class-7 verb behind it
         // has no effect.
         p.Candidato(0, 1, kDecir);
         p.Candidato(0, 3, kComer);
       },
       {{1, 2}, {0, 1}, {0, 3}}},
  };
  for (const Caso& c : casos) {
    // A fresh table for each case, since pruning frees candidates and changes the table in place.
    Mesa p;
    c.preparar(p);
    PodarCandidatosDeClausula(nullptr, p.e(), c.modoRelativo, p.c_, c.palabraRelativa);
    EXPECT_EQ(p.Quedan(), c.quedan) << c.nombre;
  }
}

// Rule 2 also clears the relative word position kept in P0[8]'s verb; the
// other rules never touch a pass-0 candidate.
TEST(PodaDeClausulas, TheKeptTypeEightVerbLosesItsRelativeWord) {
  for (const uint8_t tipoDelObjeto : {3, 1}) {
    Mesa p;
    Tipo8Relativo(p, tipoDelObjeto);
    PodarCandidatosDeClausula(nullptr, p.e(), 1, p.c_, 1);
    // Stops here if the candidate is gone, because the next check dereferences its verb.
    ASSERT_NE(p.c_.Ranuras[0][8], nullptr);
    EXPECT_EQ(BuscarVerboDeClausula(p.c_.Ranuras[0][8])->PalabraCompanera, tipoDelObjeto == 3 ? -1 : 1)
        << "object type " << int{tipoDelObjeto};
  }
}

TEST(PodaDeClausulas, SeparatedWordsOfAReading) {
  Mesa p;
  EXPECT_TRUE(LecturaCubrePalabrasSeparadas(p.e(), 0, kDarCuenta));
  EXPECT_FALSE(LecturaCubrePalabrasSeparadas(p.e(), 0, kEcharA));
  EXPECT_FALSE(LecturaCubrePalabrasSeparadas(p.e(), 0, kComer)) << "one word";
  // Word 0 has readings 0 to 5 and the sentence words 0 to 5, so 40, 99 and -1 are out of range;
  // each must give false.
  EXPECT_FALSE(LecturaCubrePalabrasSeparadas(p.e(), 0, 40)) << "no such reading";
  EXPECT_FALSE(LecturaCubrePalabrasSeparadas(p.e(), 99, 0)) << "no such word";
  EXPECT_FALSE(LecturaCubrePalabrasSeparadas(p.e(), -1, 0));
}

}  // namespace
}  // namespace parlino
