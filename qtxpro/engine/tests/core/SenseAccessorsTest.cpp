/*
 * Checks the functions that read and write one field of a word's sense, addressed by word index
 * and sense index inside a sentence state. OracionDePrueba builds each sentence by hand, Estado
 * gives the state to pass to the functions, and Sentido reaches the stored sense directly, so an
 * answer can be held against the field behind it. Indexes outside the words or senses must give a
 * fixed neutral value and leave outputs alone. Some answers do not come straight from the field: a
 * forced value wins over it, and certain words decide their own number. The pending gerunds and
 * the candidate expressions belong to the state as a whole, so their tests set its lists and
 * counters directly.
 */
#include "qtxpro/engine/core/SenseAccessors.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

using Getter = std::function<int32_t(TRegGlobalIng*, int32_t, int32_t)>;

TEST(SenseAccessors, EveryGetterAnswersItsValueOutsideTheWordsAndSenses) {
  OracionDePrueba o;
  // Subcategory 6 and person 3 differ from the neutral 255, so a real answer cannot be mistaken
  // for a missing one.
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro", .Subcategoria = 6, .NivelDeUso = 0,
                     .Persona = 3}});
  // A word that exists but has no senses, so even sense 0 is out of range.
  o.Palabra("none", {});
  TRegGlobalIng* e = o.Estado();
  // The neutral value is not the same for all: it may be 0, 1, 2, 255, -1 or a blank. Code that
  // calls a getter has to know the value of that getter, and changing one changes what its callers
  // take for a missing sense.
  const std::pair<const char*, std::pair<Getter, int32_t>> getters[] = {
      {"tiempo", {ObtenerTiempoVerbalAcepcion, 0}},
      {"tiempo guardado", {ObtenerTiempoVerbalGuardadoAcepcion, 0}},
      {"gerundio", {EsGerundioAcepcion, 0}},
      {"tipo de sujeto", {ObtenerTipoDeSujetoAcepcion, 0}},
      {"campo", {ObtenerCampoTematicoAcepcion, 0}},
      {"posicion traduccion", {ObtenerPosicionTraduccionAcepcion, -1}},
      {"apertura", {ObtenerSignoAperturaAcepcion, ' '}},
      {"cierre", {ObtenerSignoCierreAcepcion, ' '}},
      {"subcategoria", {ObtenerSubcategoriaAcepcion, 255}},
      {"encierro", {ObtenerMarcaEncierroAcepcion, 0}},
      {"marca de verbo", {ObtenerMarcaDeVerboAcepcion, 0}},
      {"adjunto", {ObtenerMarcaAdjuntoAcepcion, 0}},
      {"construccion", {TieneCodigoDeConstruccionAcepcion, 0}},
      {"atributo 1", {ObtenerAtributo1TraduccionAcepcion, 0}},
      {"atributo 4", {ObtenerAtributo4TraduccionAcepcion, 0}},
      {"atributo ingles 2", {ObtenerAtributo2InglesAcepcion, 0}},
      {"rango", {ObtenerRangoAcepcion, 2}},
      {"genero traduccion", {ObtenerGeneroTraduccionAcepcion, 255}},
      {"persona guardada", {ObtenerPersonaGuardadaAcepcion, 255}},
      {"persona", {ObtenerPersonaAcepcion, 255}},
      {"rasgo", {ObtenerRasgoVerbalAcepcion, 255}},
      {"trasladable", {ObtenerAtributoTrasladableAcepcion, 0}},
      {"reflexivo", {ObtenerIndicadorReflexivoAcepcion, 0}},
      {"rango de subcategoria", {ObtenerRangoDeSubcategoria, 255}},
      {"continuacion de expresion", {ObtenerContinuacionDeExpresionAcepcion, 0}},
      {"longitud de expresion", {ObtenerLongitudExpresionAcepcion, 0}},
      {"existe", {ExisteAcepcion, 0}},
      {"genero", {ObtenerGeneroAcepcion, 1}},
      {"numero", {ObtenerNumeroAcepcion, 1}},
      {"concordancia", {ObtenerNumeroConcordanciaAcepcion, -1}},
      {"forma verbal", {ObtenerFormaVerbalAcepcion, -1}},
      {"palabras extra", {ObtenerPalabrasExtraAcepcion, -1}},
      {"palabra asociada", {ObtenerPalabraAsociadaAcepcion, -1}},
      {"indicador ingles", {[](TRegGlobalIng* s, int32_t i, int32_t j) {
                              // This getter needs a fourth argument and is converted to int32_t
                              // here, so a lambda fits it to the common shape of the table.
                              return static_cast<int32_t>(TieneAtributoIndexadoInglesAcepcion(s, i, j, 1));
                            },
                            0}},
  };
  for (const auto& [nombre, g] : getters) {
    // The four ways to miss: before the first word, after the last of the two, past the single
    // sense of word 0, and sense 0 of the word without senses.
    for (auto [i, j] : {std::pair{-1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
      EXPECT_EQ(g.first(e, i, j), g.second) << nombre << " at " << i << "," << j;
    }
  }
  EXPECT_EQ(ObtenerSubcategoriaAcepcion(e, 0, 0), 6);
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 0, 0), 3);

  TTira texto(1, 1);
  // Text getters answer through their last argument; on a missing sense they must leave it as it
  // was, neither emptied nor cut.
  texto.AssignPChar("kept");
  ObtenerTextoTraduccionAcepcion(e, 0, 1, texto);
  ObtenerTraduccionGuardadaAcepcion(e, -1, 0, texto);
  EXPECT_STREQ(texto.Data, "kept");
  ObtenerTextoTraduccionAcepcion(e, 0, 0, texto);
  EXPECT_STREQ(texto.Data, "perro");
  // 150 characters are enough to reveal a copy cut at a short fixed length.
  const std::string largo(150, 'a');
  o.Sentido(0, 0).TraduccionGuardada.AssignString(largo);
  ObtenerTraduccionGuardadaAcepcion(e, 0, 0, texto);
  EXPECT_EQ(std::string(texto.Data), largo) << "texts are copied whole";

  // First-sense getters on a word without senses, and the setters there.
  int32_t a = 7;
  // Both outputs start at 7, so a sum of 14 after the call shows that they were left alone.
  int32_t b = 7;
  EXPECT_EQ(ObtenerOpcionTenerPrimeraAcepcion(e, 1, a, b), 255);
  EXPECT_EQ(a + b, 14);
  EXPECT_EQ(ObtenerEnlacePrimeraAcepcion(e, 1), -1);
  EXPECT_EQ(ObtenerDestinoPrimeraAcepcion(e, 1), -1);
  EXPECT_EQ(ObtenerOpcionParticipioPrimeraAcepcion(e, 1), 255);
  EXPECT_EQ(ObtenerMarcaSubordinadaPrimeraAcepcion(e, 1), 0);
  EXPECT_EQ(ObtenerValorAuxiliarPrimeraAcepcion(e, 1), 255);
  EXPECT_FALSE(EsPalabraConGuion(e, 1));
  // Neither setter call has a sense to write to: word 1 has none and word 5 does not exist. Both
  // must pass without effect, and the getter goes on answering -1 instead of 4.
  PonerDestinoPrimeraAcepcion(e, 1, 4);
  PonerDestinoPrimeraAcepcion(e, 5, 4);
  EXPECT_EQ(ObtenerDestinoPrimeraAcepcion(e, 1), -1);
  PonerDestinoPrimeraAcepcion(e, 0, 4);
  EXPECT_EQ(ObtenerDestinoPrimeraAcepcion(e, 0), 4);
}

// The expression bytes come from the sense's own English entry; the fixed
// translation mark is the first sense's: a rule-made sense keeps its text.
TEST(SenseAccessors, ExpressionBytesRankAndFixedTranslation) {
  OracionDePrueba o;
  // Two senses with different subcategories, 7 and 2, so that an answer taken from the wrong sense
  // shows.
  o.Palabra("teacher", {{.Letra = 'H', .Traduccion = "profesor", .Subcategoria = 7},
                        {.Letra = 'H', .Traduccion = "maestro", .Subcategoria = 2}});
  // The continuation is read from AtributoIngles6 and the length from DatoExpresion3. The second
  // sense sets neither, so its continuation is 0 although the first sense has 2.
  o.Palabra("made", {{.Letra = 'K', .Traduccion = "hizo", .Ajustar = [](TRegAcepcion& r) {
                        r.AtributoIngles6 = 2;
                        r.DatoExpresion3 = 3;
                      }},
                     {.Letra = 'K', .Traduccion = "fabric\xF3"}});
  // A sense with no entry on either side and SinDiccionario set; it is the one that answers 1 to
  // the fixed translation mark below.
  o.Palabra("zorp", {{.Letra = 'H', .PosicionInglesa = -1, .PosicionTraduccion = -1,
                      .Ajustar = [](TRegAcepcion& r) { r.SinDiccionario = 1; }}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ObtenerRangoDeSubcategoria(e, 0, 0), 7);
  EXPECT_EQ(ObtenerRangoDeSubcategoria(e, 0, 1), 2) << "the sense asked, not the first";
  EXPECT_EQ(ObtenerContinuacionDeExpresionAcepcion(e, 1, 0), 2);
  EXPECT_EQ(ObtenerContinuacionDeExpresionAcepcion(e, 1, 1), 0);
  EXPECT_EQ(ObtenerLongitudExpresionAcepcion(e, 1, 0), 3);
  EXPECT_EQ(ObtenerMarcaTraduccionFijaPrimeraAcepcion(e, 1), 0);
  EXPECT_EQ(ObtenerMarcaTraduccionFijaPrimeraAcepcion(e, 2), 1);
  EXPECT_EQ(ObtenerMarcaTraduccionFijaPrimeraAcepcion(e, 3), 0) << "outside the sentence";
  EXPECT_EQ(ObtenerMarcaTraduccionFijaPrimeraAcepcion(e, -1), 0);
}

TEST(SenseAccessors, OverridesWinWhateverTheSenseIndex) {
  OracionDePrueba o;
  o.Palabra("went", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Genero = 1}});
  TRegGlobalIng* e = o.Estado();
  // The forced values belong to the word, not to a sense. Sense 5 does not exist, yet the answers
  // are the forced ones and not the neutral values, so the override has to be looked at before the
  // sense index is checked.
  o.Forzar(0, tiempo::kPreterito, 2, 2);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 0, 5), tiempo::kPreterito);
  EXPECT_EQ(ObtenerGeneroAcepcion(e, 0, 5), 2);
  EXPECT_EQ(ObtenerNumeroAcepcion(e, 0, 5), 2);
  // The agreement number follows the same forced number; no separate override is set for it.
  EXPECT_EQ(ObtenerNumeroConcordanciaAcepcion(e, 0, 5), 2);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, 0), 0) << "outside the sentence no override";
}

TEST(SenseAccessors, NumberOfUndeterminedAdjectivesAndRelativePronouns) {
  // Gives all three adjectives the same stored numbers, so the differences found below cannot come
  // from the fields.
  auto indeterminado = [](TRegAcepcion& r) { r.Numero = 1; r.NumeroConcordancia = 1; };
  OracionDePrueba o;
  o.Palabra("Other", {{.Letra = 'A', .Traduccion = "otro", .Subcategoria = 5, .Ajustar = indeterminado}});
  o.Palabra("each", {{.Letra = 'A', .Traduccion = "Cada", .Subcategoria = 5, .Ajustar = indeterminado}});
  o.Palabra("several", {{.Letra = 'A', .Traduccion = "varios", .Subcategoria = 5, .Ajustar = indeterminado}});
  // Both senses store number 2 and differ in their English text alone.
  o.Palabra("those", {{.Letra = 'F', .Subcategoria = 9, .Numero = 2, .Ingles = "those who"},
                      {.Letra = 'F', .Subcategoria = 9, .Numero = 2, .Ingles = "what"}});
  TRegGlobalIng* e = o.Estado();
  // With 1 stored in each, "Other" answers 0, "each" 1 and "several" 2. The capitals in "Other"
  // and "Cada" must not get in the way.
  const std::pair<int32_t, int32_t> casos[] = {{0, 0}, {1, 1}, {2, 2}};
  for (auto [i, numero] : casos) {
    EXPECT_EQ(ObtenerNumeroAcepcion(e, i, 0), numero) << i;
    EXPECT_EQ(ObtenerNumeroConcordanciaAcepcion(e, i, 0), numero) << i;
  }
  // "those who" leaves the agreement number open at 0, while "what" keeps the stored 2.
  EXPECT_EQ(ObtenerNumeroConcordanciaAcepcion(e, 3, 0), 0);
  EXPECT_EQ(ObtenerNumeroConcordanciaAcepcion(e, 3, 1), 2);
  // A forced number also beats the rule for undetermined adjectives: "Other" answered 0 above and
  // now answers 2.
  o.Forzar(0, 255, 0, 2);
  EXPECT_EQ(ObtenerNumeroAcepcion(e, 0, 0), 2);
}

TEST(SenseAccessors, TextAndFlagOperations) {
  OracionDePrueba o;
  // Five senses of one word, each for a different check: the first three for the removal of a
  // final "de", the other two for the numbered flags.
  o.Palabra("x", {{.Letra = 'K', .Traduccion = "pensar DE"},
                  {.Letra = 'K', .Traduccion = " de"},
                  {.Letra = 'K', .Traduccion = "donde"},
                  {.Letra = 'C', .Ingles = "More"},
                  {.Letra = 'K', .Ajustar = [](TRegAcepcion& r) {
                     r.IndicadoresIngles[3] = 1;
                     r.IndicadoresTraduccion[8] = 1;
                   }}});
  TRegGlobalIng* e = o.Estado();
  // The ending goes only with a blank before it and something left in front. "pensar DE" becomes
  // "pensar", so case does not matter; " de" would be left empty, and the "de" of "donde" is part
  // of the word.
  for (int32_t j : {0, 1, 2}) QuitarDeFinalTraduccionAcepcion(e, 0, j);
  EXPECT_EQ(std::string(o.Sentido(0, 0).Traduccion.Data), "pensar");
  EXPECT_EQ(std::string(o.Sentido(0, 1).Traduccion.Data), " de") << "three characters stay";
  EXPECT_EQ(std::string(o.Sentido(0, 2).Traduccion.Data), "donde");

  // No flag is set on this sense, yet "More" in category C answers true for each index from 1 to
  // 8. Callers cannot take a true answer as proof of a stored flag.
  for (int32_t k = 1; k <= 8; ++k) EXPECT_TRUE(TieneAtributoIndexadoInglesAcepcion(e, 0, 3, k));
  // The index is used as it stands: flag 3 was set and 3 answers true, while 2 stays false.
  EXPECT_TRUE(TieneAtributoIndexadoInglesAcepcion(e, 0, 4, 3));
  EXPECT_FALSE(TieneAtributoIndexadoInglesAcepcion(e, 0, 4, 2));
  EXPECT_TRUE(TieneAtributoIndexadoTraduccionAcepcion(e, 0, 4, 8));
  // Index 9 lies past the highest flag set here and must answer false.
  EXPECT_FALSE(TieneAtributoIndexadoTraduccionAcepcion(e, 0, 4, 9));
  o.Sentido(0, 4).PersonaGuardada = 14;  // person 3, mode 2
  // One stored number carries both person and mode, so the getter has to take the person out of it
  // instead of answering 14.
  EXPECT_EQ(ObtenerPersonaGuardadaAcepcion(e, 0, 4), 3);
}

TEST(SenseAccessors, PendingGerundsAreMarkedOnceAndTheListNeverReadPastItsTable) {
  OracionDePrueba o;
  for (const char* w : {"stop", "smoking", "and", "drinking"}) o.Palabra(w, {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, 'K', 0);
  // The entries are word indexes, here "smoking" and "drinking".
  e->PalabrasPendientes[0] = 1;
  e->PalabrasPendientes[1] = 3;
  // This is the index of the last entry in use, not a count: 1 means two entries, -1 an empty list
  // and -2 a blocked one.
  e->UltimaPalabraPendiente = 1;
  EXPECT_TRUE(EsGerundioPendiente(e, 3));
  EXPECT_FALSE(EsGerundioPendiente(e, 0));
  // Marks each listed word as a gerund and then empties the list, so a second call finds nothing
  // to do. Word 0 is not listed and keeps its tense.
  MarcarGerundiosPendientes(e);
  EXPECT_EQ(o.Sentido(1, 0).Tiempo, tiempo::kGerundio);
  EXPECT_EQ(o.Sentido(3, 0).Tiempo, tiempo::kGerundio);
  EXPECT_EQ(o.Sentido(0, 0).Tiempo, 0);
  EXPECT_EQ(e->UltimaPalabraPendiente, -1);

  // The earlier mark is cleared, otherwise a wrong marking by the blocked list would go unnoticed.
  o.Sentido(1, 0).Tiempo = 0;
  e->UltimaPalabraPendiente = -2;  // blocked
  AgregarGerundioPendiente(e, 1);
  EXPECT_EQ(e->UltimaPalabraPendiente, -2) << "a blocked list takes nothing";
  // The table still holds word 1 from before, so the answer has to come from the blocked state and
  // not from the old entries.
  EXPECT_FALSE(EsGerundioPendiente(e, 1));
  // On a blocked list the call marks nothing but sets the index back to -1, which lifts the block.
  MarcarGerundiosPendientes(e);
  EXPECT_EQ(o.Sentido(1, 0).Tiempo, 0);
  EXPECT_EQ(e->UltimaPalabraPendiente, -1);

  // An index far beyond the table. The search has to stop at the end of the table, and it still
  // finds word 3 in slot 1, where it was put at the start.
  e->UltimaPalabraPendiente = 1 << 30;
  EXPECT_TRUE(EsGerundioPendiente(e, 3));
  MarcarGerundiosPendientes(e);
  EXPECT_EQ(e->UltimaPalabraPendiente, -1);
}

TEST(SenseAccessors, CandidateExpressionsComeBackWithTheirCounters) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  e->ExpresionesCandidatas[1].TextoEspanol.AssignPChar("darse cuenta");
  e->NumeroDeExpresiones = 1;
  e->ValorExpresionesCandidatas = 3;
  // Keeps the table together with its two counters; the changes that follow touch all three, so a
  // partial restore would show.
  GuardarExpresionesCandidatas(e);
  e->ExpresionesCandidatas[1].TextoEspanol.AssignPChar("dar");
  e->ExpresionesCandidatas[2].Longitud = 4;
  e->NumeroDeExpresiones = 2;
  e->ValorExpresionesCandidatas = 4;
  RestaurarExpresionesCandidatas(e);
  EXPECT_STREQ(e->ExpresionesCandidatas[1].TextoEspanol.Data, "darse cuenta");
  // Entry 2 was filled after saving and lies past the saved count of 1. It must still go back to
  // length 0, so restoring cannot stop at the entries in use.
  EXPECT_EQ(e->ExpresionesCandidatas[2].Longitud, 0);
  EXPECT_EQ(e->NumeroDeExpresiones, 1);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 3);
  int32_t destino = 0;
  // Stores the first argument in the second and answers true here, where true was passed, so an
  // assignment can stand inside a condition.
  EXPECT_TRUE(AsignarYDevolver(5, destino, true));
  EXPECT_EQ(destino, 5);
}

}  // namespace
}  // namespace parlino
