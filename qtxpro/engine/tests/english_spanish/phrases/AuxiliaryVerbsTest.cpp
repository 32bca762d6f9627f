// Auxiliaries and modals on hand-built states: the class of a sense, the clause rule that makes
// one the pending verb, the verb it governs across adverbs, and what that verb takes from it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/GovernedVerbAfterAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Builds a verb sense with no translation, so in these tests a verb is told apart by its English
// base form and its tense number: 0 in "will go", 20 in "has seen", 21 in "is eating".
AcepcionDePrueba Verbo(const char* ingles, uint8_t tiempo, uint8_t persona = 0) {
  return {.Letra = 'K', .Tiempo = tiempo, .Persona = persona, .Ingles = ingles};
}
// The complement code defaults to 0; the comma case below passes 1, which is enough to end an
// adverb run at the comma.
AcepcionDePrueba Adverbio(uint8_t complemento = 0) {
  return {.Letra = 'C', .Subcategoria = 2, .Complemento = complemento};
}
AcepcionDePrueba Pronombre(uint8_t sub) { return {.Letra = 'F', .Subcategoria = sub}; }
// Unlike Verbo with tense 21, this sense also carries the DeGerundio mark, which has no field of
// its own in the initializer and so is set through Ajustar.
AcepcionDePrueba Gerundio(const char* ingles) {
  return {.Letra = 'K', .Tiempo = 21, .Ingles = ingles, .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}

// The state as a clause rule finds it: nothing pending, the word at `actual` current.
void Preparar(TRegGlobalIng* e, int32_t actual) {
  // Call this after the words are committed and before the test sets its own pending fields: it
  // overwrites the cursor, the auxiliary's position and class, and the clause verb.
  e->PalabraActual = actual;
  // Positions use -1 for "none" because 0 is a real word index, and several tests put the
  // auxiliary at word 0.
  e->PosicionAuxiliarDeRelativo = -1;
  e->ModoDeVerboAuxiliar = 0;
  e->VerboDeClausula = -1;
  e->PosicionVerboAnterior = -1;
  e->BeSinExpresion = -1;
  e->VerboCopulativo = -1;
}

TEST(ObtenerClaseAuxiliar, ASenseOutsideTheTenAuxiliariesHasNoClass) {
  OracionDePrueba o;
  o.Palabra("ought", {{.Letra = 'K', .Tiempo = 1, .Complemento = 16, .Ingles = "ought"}});
  o.Palabra("can", {Verbo("can", 3)});
  EXPECT_EQ(ObtenerClaseAuxiliar(o.Estado(), 0, 0), -1) << "the complement code alone gives no class";
  EXPECT_EQ(ObtenerClaseAuxiliar(o.Estado(), 1, 0), 7);
  // The word has only sense 0, so index 1 is out of range and must answer -1, the same as a sense
  // with no class.
  EXPECT_EQ(ObtenerClaseAuxiliar(o.Estado(), 1, 1), -1) << "a sense the word does not have";
}

// The verb after the auxiliary: letters and senses as the commit takes them.
TEST(ReconocerVerboTrasAuxiliar, AdverbsBetweenTheAuxiliaryAndItsVerb) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, AcepcionDePrueba>> palabras;  // from word 1 on
    // Put straight into ModoDeVerboAuxiliar; the class is not worked out from the auxiliary word
    // in this test.
    int32_t clase;
    bool hallado;
    // One letter for each word from word 1 up to the verb, commas included. "quickly , carefully
    // go" gives C , C K, hence "C,CK"; a participle ends the pattern with L instead of K. It is
    // left empty, and not compared, where no verb is found.
    std::string patron;
  };
  const std::vector<Caso> casos = {
      {"has never seen", {{"never", Adverbio()}, {"seen", Verbo("see", 20)}}, 1, true, "CL"},
      {"has seen", {{"seen", Verbo("see", 20)}}, 1, true, "L"},
      {"is eating: be wants a word before its gerund", {{"eating", Verbo("eat", 21)}}, 2, false, ""},
      {"will quickly, carefully go",
       {{"quickly", Adverbio()}, {",", {.Letra = ','}}, {"carefully", Adverbio()}, {"go", Verbo("go", 0)}},
       5,
       true,
       "C,CK"},
      {"a comma before an adverb that takes a complement ends the run",
       {{"quickly", Adverbio()}, {",", {.Letra = ','}}, {"carefully", Adverbio(1)}, {"go", Verbo("go", 0)}},
       5,
       false,
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    // The word is "have" in all the rows, even those of class 2 and 5, so the outcome rests on the
    // class set below and on the words that follow.
    o.Palabra("aux", {Verbo("have", 1)});
    for (const auto& [token, sentido] : c.palabras) o.Palabra(token, {sentido});
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1);
    // Both fields must be set after Preparar, which has just reset them to 0 and -1.
    e->ModoDeVerboAuxiliar = c.clase;
    e->PosicionAuxiliarDeRelativo = 0;
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    EXPECT_EQ(ReconocerVerboTrasAuxiliar(nullptr, e, 1, patron.data(), sentidos.data(), 6, 8), c.hallado);
    // The guard also protects the last check: back() on the empty pattern of a refused row would
    // be undefined behaviour.
    if (c.hallado) {
      EXPECT_EQ(std::string(patron.data()), c.patron);
      // The letter left pending is that of the governed verb, the last of the pattern, not that of
      // the first adverb.
      EXPECT_EQ(e->LetraPendiente, c.patron.back());
    }
  }
}

// Callers pass 6 with buffers of 8: a longer run is refused and nothing lands past the buffer.
TEST(ReconocerVerboTrasAuxiliar, ARunLongerThanTheBufferIsRefused) {
  OracionDePrueba o;
  o.Palabra("has", {Verbo("have", 1)});
  // Seven adverbs and the participle need eight letters, and the closing null makes nine, one more
  // than the buffer of 8 announced in the call.
  for (int i = 0; i < 7; ++i) o.Palabra("very", {Adverbio()});
  o.Palabra("seen", {Verbo("see", 20)});
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 1);
  e->ModoDeVerboAuxiliar = 1;
  e->PosicionAuxiliarDeRelativo = 0;
  // The arrays are four cells longer than the size announced, so a write past index 7 lands on a
  // guard cell and shows up in the checks instead of corrupting memory.
  std::array<char, 12> patron{};
  std::array<uint8_t, 12> sentidos{};
  // The fill values differ from the zeros of a fresh array, so a stray null or a sense index of 0
  // would also be noticed.
  patron.fill('#');
  sentidos.fill(77);
  EXPECT_FALSE(ReconocerVerboTrasAuxiliar(nullptr, e, 1, patron.data(), sentidos.data(), 6, 8));
  // The cell held '#', so the refusal itself must empty the string; a caller that reads the
  // pattern afterwards finds no half-written run.
  EXPECT_EQ(patron[0], '\0');
  for (size_t i = 8; i < patron.size(); ++i) {
    EXPECT_EQ(patron[i], '#');
    EXPECT_EQ(sentidos[i], 77);
  }
}

// What the governed verb takes from the auxiliary, with the cursor after it.
TEST(ContinuarClausulaRelativa, TheGovernedVerbTakesTheAuxiliarysTense) {
  struct Caso {
    const char* nombre;
    AcepcionDePrueba auxiliar;
    int32_t clase;
    std::vector<AcepcionDePrueba> verbo;
    std::vector<int32_t> tiempos;  // of each sense of the verb afterwards
    // When true, the clause verb must have moved from the auxiliary to the governed verb. When
    // false, nothing is asserted about it.
    bool principal;
    uint8_t cambiado;
  };
  // With class 1 the result depends on both verbs: participle 20 becomes 10 after a present "have"
  // and 11 after a past one, while infinitive 0 stays as it is. In the "will" and "did" rows the
  // verb receives the auxiliary's own tense, 4 or 3. The noun sense of "eat" keeps 0, so only the
  // verb senses may be rewritten.
  const std::vector<Caso> casos = {
      {"has eaten", Verbo("have", 1, 3), 1, {Verbo("eat", 20)}, {10}, false, 1},
      {"had eaten: the pluperfect", Verbo("have", 3, 3), 1, {Verbo("eat", 20)}, {11}, false, 1},
      {"has to: no compound tense", Verbo("have", 1, 3), 1, {Verbo("eat", 0)}, {0}, false, 0},
      {"is going", Verbo("be", 1, 3), 2, {Gerundio("going")}, {21}, true, 1},
      {"will eat: every present sense is future",
       Verbo("will", 4),
       5,
       {Verbo("eat", 1), Verbo("eat", 0), {.Letra = 'H', .Ingles = "eat"}},
       {4, 4, 0},
       true,
       1},
      {"would eat", {.Letra = 'K', .Tiempo = 5, .CodigoDeConstruccion = 129, .Ingles = "will"}, 6,
       {Verbo("eat", 1)}, {5}, true, 1},
      {"did eat", Verbo("do", 3), 4, {Verbo("eat", 0)}, {3}, true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("he", {Pronombre(1)});
    o.Palabra("aux", {c.auxiliar});
    // Palabra returns the index of the word it adds, here 2.
    const int32_t v = o.Palabra("verb", c.verbo);
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    // The governed verb is already committed at this point: the function under test only passes
    // the auxiliary's tense on to it and does not look for the verb.
    o.Confirmar(2, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 3);
    // The auxiliary is both the clause verb and the pending one at the start, so a later value of
    // 2 in VerboDeClausula proves that the governed verb replaced it.
    e->VerboDeClausula = 1;
    e->PosicionAuxiliarDeRelativo = 1;
    e->ModoDeVerboAuxiliar = c.clase;
    // Starting from 9, neither of the expected answers, shows that the function writes the flag
    // even when it changes nothing, as in "has to".
    uint8_t cambiado = 9;
    EXPECT_EQ(ContinuarClausulaRelativa(nullptr, e, &cambiado), 0);
    EXPECT_EQ(cambiado, c.cambiado);
    // The committed sense is 0, but the others are checked too: "will eat" must change senses 0
    // and 1 alike.
    for (size_t j = 0; j < c.tiempos.size(); ++j) {
      EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, v, static_cast<int32_t>(j)), c.tiempos[j]) << "sense " << j;
    }
    if (c.principal) {
      EXPECT_EQ(e->VerboDeClausula, v);
    }
    // The class is spent in all the rows, including "has to", where no tense was changed; left in
    // place it could be applied again to a later verb.
    EXPECT_EQ(e->ModoDeVerboAuxiliar, 0);
  }
}

TEST(ContinuarClausulaRelativa, ModalsGiveTheirConstructionCode) {
  struct Caso {
    const char* modal;
    int32_t clase;
    uint8_t codigo;
  };
  // "can" appears twice because its two classes give different codes, 7 giving 5 and 8 giving 1.
  // The class is set by hand, so the tense of the modal's sense is 1 in both rows.
  const Caso casos[] = {{"can", 7, 5}, {"can", 8, 1}, {"should", 9, 3}, {"must", 10, 2}, {"may", 11, 4}, {"might", 12, 6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    OracionDePrueba o;
    o.Palabra(c.modal, {Verbo(c.modal, 1)});
    // Two verb senses, so that the checks can show the code reaching both and not just the
    // committed sense 0.
    o.Palabra("eat", {Verbo("eat", 1), Verbo("eat", 0)});
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 2);
    e->VerboDeClausula = 0;
    e->PosicionAuxiliarDeRelativo = 0;
    e->ModoDeVerboAuxiliar = c.clase;
    EXPECT_EQ(ContinuarClausulaRelativa(nullptr, e), 0);
    EXPECT_EQ(o.Sentido(1, 0).CodigoDeConstruccion, c.codigo);
    EXPECT_EQ(o.Sentido(1, 1).CodigoDeConstruccion, c.codigo);
    EXPECT_EQ(e->VerboDeClausula, 1);
  }
}

TEST(ContinuarClausulaRelativa, NothingPendingChangesNothing) {
  OracionDePrueba o;
  o.Palabra("eaten", {Verbo("eat", 20)});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 1);
  // A class is set but PosicionAuxiliarDeRelativo is still -1 from Preparar. The position decides
  // whether an auxiliary is pending; the class alone does not.
  e->ModoDeVerboAuxiliar = 1;
  uint8_t cambiado = 9;
  EXPECT_EQ(ContinuarClausulaRelativa(nullptr, e, &cambiado), 0);
  EXPECT_EQ(cambiado, 0);
  // With "have" pending, this participle would have gone from 20 to 10.
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 0, 0), 20);
  // The class is cleared only when it is used, so with nothing pending it survives the call.
  EXPECT_EQ(e->ModoDeVerboAuxiliar, 1);
}

// "he has said that is true": once the verb after the auxiliary is in, a first-level subject's
// clause may go on with a "that" that is itself the subject of the next verb; the clause's
// agreement number decides only how the clause verb is then settled, not whether "that" is taken.
TEST(ContinuarClausulaRelativa, AThatAfterAFirstLevelSubjectTakesTheNextVerb) {
  struct Caso {
    const char* nombre;
    int32_t nivel;
    int32_t modoDeClausula;
    AcepcionDePrueba tras;  // the word after "that"
    // Progress is 1 both when "that" is taken and when no verb follows it, so this number alone
    // does not tell the two apart; the letters and the cursor do.
    int32_t progreso;
    bool tomado;
  };
  // The third row differs from the first only in the word after "that", and the fourth only in the
  // subject level, so each isolates one condition for taking "that".
  const std::vector<Caso> casos = {
      {"agreement number 0", 1, 0, Verbo("be", 1), 1, true},
      {"agreement number above 0", 1, 2, Verbo("be", 1), 1, true},
      {"no verb after that", 1, 0, {.Letra = 'H', .Subcategoria = 2}, 1, false},
      {"a subject below the first level", 0, 0, Verbo("be", 1), 3, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("he", {Pronombre(1)});
    o.Palabra("has", {Verbo("have", 1, 3)});
    o.Palabra("said", {Verbo("say", 20)});
    // The conjunction is deliberately the second sense: committing "that" with its first sense
    // would give letter F and index 0 and fail the checks below.
    o.Palabra("that", {{.Letra = 'F', .Subcategoria = 3}, {.Letra = 'B', .Subcategoria = 2, .Ingles = "that"}});
    o.Palabra("is", {c.tras});
    o.Palabra("true", {{.Letra = 'A', .Subcategoria = 1}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 3);
    e->VerboDeClausula = 1;
    e->PosicionAuxiliarDeRelativo = 1;
    e->ModoDeVerboAuxiliar = 1;
    e->ProgresoDeClausula = 0;
    e->NivelDeSujetoActual = c.nivel;
    e->SujetoDeClausula = 1;
    e->ModoDeClausula = c.modoDeClausula;
    e->InicioDeExploracionVerbal = -1;
    EXPECT_EQ(ContinuarClausulaRelativa(nullptr, e), 0);
    EXPECT_EQ(e->ProgresoDeClausula, c.progreso);
    // Holds in all the rows: "said" goes from 20 to 10 even when "that" is then refused.
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 2, 0), 10) << "the perfect is built first";
    if (c.tomado) {
      EXPECT_EQ(e->LetrasAsignadas[3], 'B');
      EXPECT_EQ(e->AcepcionElegida[3], 1);
      EXPECT_EQ(e->LetrasAsignadas[4], 'K');
      // "that" and the verb after it are committed in the same call, which takes the cursor from 3
      // to 5.
      EXPECT_EQ(e->PalabraActual, 5);
      EXPECT_EQ(e->VerboDeClausula, 4) << "the verb after \"that\" settles the clause";
    } else {
      EXPECT_NE(e->LetrasAsignadas[3], 'B');
      // A refused "that" must leave the cursor on it, so that later rules can still read the word.
      EXPECT_EQ(e->PalabraActual, 3);
    }
  }
}

// The pending auxiliary opens again and gives the clause verb back its place.
TEST(ReabrirVerboPendiente, TheAuxiliaryIsOpenAgainWithItsSense) {
  OracionDePrueba o;
  o.Palabra("he", {Pronombre(1)});
  o.Palabra("is", {Verbo("be", 1, 3), {.Letra = 'K', .Traduccion = "estar", .Ingles = "be"}});
  // Sense 1 is chosen so that the check on the kept sense means something; with sense 0, a reset
  // to zero would pass unnoticed.
  o.Confirmar(1, 'K', 1);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2);
  e->PosicionAuxiliarDeRelativo = 1;
  e->VerboDeClausula = 1;
  // This is the value that VerboDeClausula must get back: it goes from 1 to -1, since no verb came
  // before the auxiliary.
  e->PosicionVerboAnterior = -1;
  EXPECT_EQ(ReabrirVerboPendiente(nullptr, e), 0);
  EXPECT_EQ(e->LetraLexica[1], 'X');
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_EQ(e->VerboDeClausula, -1);
}

// The clause rule: the auxiliary becomes the pending verb and takes its verb.
TEST(AnalizarModalConWhomWhat, PendingVerbAndTheVerbItGoverns) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, AcepcionDePrueba>> palabras;  // word 0 is the auxiliary
    uint8_t invertido;
    int32_t resultado;
    // 0 means that word 0, the auxiliary, is still pending; -1 means that it was taken as a full
    // verb and nothing is pending.
    int32_t pendiente;
    int32_t clase;
  };
  const AcepcionDePrueba articulo{.Letra = 'I', .Subcategoria = 2};
  const AcepcionDePrueba nombre{.Letra = 'H', .Numero = 1};
  // Only the first row is inverted, and only there does the call answer 1 and drop the pending
  // verb. "He has a car" has the same verb before a noun phrase but without inversion, and it
  // stays pending at word 0.
  const std::vector<Caso> casos = {
      {"Have you a pen? has is the full verb",
       {{"have", Verbo("have", 1)}, {"you", Pronombre(1)}, {"a", articulo}, {"pen", nombre}}, 1, 1, -1, 0},
      {"He has a car: a complement and no verb", {{"has", Verbo("have", 1, 3)}, {"a", articulo}, {"car", nombre}}, 0, 0,
       0, 0},
      {"could use the car: no auxiliary", {{"could", Verbo("can", 3)}, {"use", Verbo("use", 0)}, {"the", articulo},
        {"car", nombre}}, 0, 0, 0, 0},
      {"could go: the verb takes the kind, which is then spent", {{"could", Verbo("can", 3)}, {"go", Verbo("go", 0)}}, 0, 0, 0, 0},
      {"ought: pending with no class", {{"ought", {.Letra = 'K', .Tiempo = 1, .Complemento = 16, .Ingles = "ought"}},
                                       {"to", {.Letra = 'G'}}}, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    for (const auto& [token, sentido] : c.palabras) o.Palabra(token, {sentido});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1);
    // Neither the pending position nor the class is set here: the call has to make the auxiliary
    // pending by itself, starting from the clause verb.
    e->VerboDeClausula = 0;
    e->OrdenInvertido = c.invertido;
    EXPECT_EQ(AnalizarModalConWhomWhat(nullptr, e), c.resultado);
    EXPECT_EQ(e->PosicionAuxiliarDeRelativo, c.pendiente);
    EXPECT_EQ(e->ModoDeVerboAuxiliar, c.clase);
  }
}

// has eaten: the participle is committed, read as the clause's verb in the compound tense.
TEST(AnalizarModalConWhomWhat, AHaveAuxiliaryCommitsItsParticiple) {
  OracionDePrueba o;
  o.Palabra("has", {Verbo("have", 1, 3)});
  // The participle is left uncommitted, unlike in the ContinuarClausulaRelativa tests: a single
  // call must find it, commit it and turn its tense from 20 into 10.
  o.Palabra("eaten", {Verbo("eat", 20)});
  o.Palabra(".", {{.Letra = 'N'}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 1);
  e->VerboDeClausula = 0;
  EXPECT_EQ(AnalizarModalConWhomWhat(nullptr, e), 0);
  EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  EXPECT_EQ(e->PalabraActual, 2);
  // The tense is read from the sense that the commit chose, so the check covers the reading the
  // sentence will really use.
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, e->AcepcionElegida[1]), 10) << "have + participle";
  EXPECT_EQ(e->ModoDeVerboAuxiliar, 0);
}

// Who/what/which before the auxiliary of a question becomes its subject when it has none.
TEST(AnalizarModalConWhomWhat, AnInterrogativeBeforeTheAuxiliaryIsTheSubject) {
  struct Caso {
    const char* pregunta;
    uint8_t tipo;
  };
  // The interrogatives share person 3 and differ only in the subject type they leave: 3 for "who",
  // 4 for "what" and 0 for "which".
  for (const Caso& c : {Caso{"who", 3}, Caso{"what", 4}, Caso{"which", 0}}) {
    SCOPED_TRACE(c.pregunta);
    OracionDePrueba o;
    o.Palabra(c.pregunta, {{.Letra = 'C', .Subcategoria = 5}});
    o.Palabra("will", {Verbo("will", 4)});
    o.Palabra("go", {Verbo("go", 0)});
    o.Confirmar(0, 'C', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 2);
    e->VerboDeClausula = 1;
    e->OrdenInvertido = 1;
    // Here the auxiliary is already pending with its class when the rule runs, so the call goes on
    // from that state instead of starting from the clause verb alone.
    e->PosicionAuxiliarDeRelativo = 1;
    e->ModoDeVerboAuxiliar = 5;
    // The subject slots are indexed by this level, which is why the checks below read element 0 of
    // each array.
    e->NivelDeSujetoActual = 0;
    EXPECT_EQ(AnalizarModalConWhomWhat(nullptr, e), 0);
    auto& r = e->RanurasDeSujeto;
    // The main and the alternate slots must agree, both for the person and for the verb trait.
    EXPECT_EQ(r.PersonaDeSujeto[0], 3);
    EXPECT_EQ(r.PersonaDeSujetoAlterna[0], 3);
    EXPECT_EQ(r.RasgoVerbalDeSujeto[0], 3);
    EXPECT_EQ(r.RasgoVerbalDeSujetoAlterno[0], 3);
    EXPECT_EQ(r.TipoDeSujeto[0], c.tipo);
    EXPECT_EQ(e->SujetoDeClausula, 1);
    EXPECT_EQ(e->ClausulaModal, 1);
  }
}

}  // namespace
}  // namespace parlino
