/*
 * Commits the current word as a free adverb when no other reading has a better claim.
 * AnalizarThenNextMuch is a long chain of refusals: each test that finds an article, pronoun,
 * noun, preposition, conjunction or degree reading returns 0 and leaves the word alone. What
 * survives is committed as an adverb and a clause level is opened after it, while "too" plus an
 * adverb has its own shorter path. The category tests share AcepcionEncontrada, so a text check
 * must directly follow the test whose sense it looks at.
 */
#include "qtxpro/engine/english_spanish/phrases/FreeAdverbs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

int32_t AnalizarThenNextMuch(TArchivosDiccionario* contexto, TRegGlobalIng* e, char* letras,
                             uint8_t* acepciones, int32_t capacity) {
  if (e == nullptr) return 0;
  // Without the caller's arrays the look-ahead patterns go to scratch arrays of their size.
  std::array<char, 8> letrasPropias{};
  std::array<uint8_t, 8> acepcionesPropias{};
  if (letras == nullptr || acepciones == nullptr || capacity < 1) {
    letras = letrasPropias.data();
    acepciones = acepcionesPropias.data();
    capacity = static_cast<int32_t>(letrasPropias.size());
  }
  // One place is kept free at the end of the arrays. With the scratch size of 8 this is 7 and the
  // "there" run below may take 6 letters; with a capacity of 4 it may take 3.
  const int32_t limite = capacity - 1;
  const int32_t c = e->PalabraActual;
  const int32_t m = e->VerboDeClausula;
  auto puede = [&](int32_t p, char letra, uint8_t sub = 0) { return PuedeSerCategoria(contexto, e, p, letra, sub); };
  auto hallado = [&](int32_t p, const char* t) { return EsTextoInglesAcepcion(e, p, e->AcepcionEncontrada, t); };
  // This probe writes the list and head it finds into the sentence state, not into locals.
  auto complemento = [&](int32_t p, bool tipo3) {
    uint8_t partido = 0;
    return BuscarComplemento(contexto, e, partido, e->CabezaDeListaDeComplemento, e->CabezaDeComplemento, false,
                             tipo3, false, p, false);
  };
  // Two rows of the state's work patterns serve as scratch space, one for letters and one for
  // senses.
  auto* infinitivo = e->PatronesDeTrabajo[0].data();
  auto* sentidosInfinitivo = reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data());
  const auto capacidadInfinitivo = e->PatronesDeTrabajo[0].size();

  // A multiword time or place adverb before a to-infinitive takes its multiword reading.
  if (PuedeSerCategoriaEnRango(contexto, e, c, 'C', 1, 2) &&
      ObtenerPalabrasExtraAcepcion(e, c, e->AcepcionEncontrada) > 0) {
    int32_t largo = 0;
    // Joining the words changes the state, so it comes last, after the infinitive and its verb
    // group have been recognized. The analysis then goes back to its start and 1 tells the caller
    // so.
    if (ReconocerInfinitivoConTo(contexto, e, c, std::span<uint8_t>(sentidosInfinitivo, capacidadInfinitivo),
                                 std::span<char>(infinitivo, capacidadInfinitivo), largo) &&
        ReconocerGrupoVerbal(contexto, e, -1, c + largo, 3, 0) && UnirExpresionDePalabraAbierta(contexto, e, c)) {
      RestaurarInicioDeAnalisis(contexto, e);
      return 1;
    }
  }
  // "then" needs a clause verb already in place; when the other rule group takes it, nothing is
  // left to do here.
  if (m >= 0 && puede(c, 'C') && hallado(c, "then")) {
    uint8_t movido = 0;
    int32_t accion = 0;
    TPatronCoordinado patron;
    if (AplicarReglasAlsoSelfPlease(contexto, e, movido, 10, patron, accion, 0, 0, c, m)) return 0;
  }
  if (puede(c, 'G')) {
    // Cleared so that no letters from the infinitive probe above remain in the row.
    std::memset(infinitivo, 0, capacidadInfinitivo);
    if (ReconocerAdverbiosAntesDeVerbo(contexto, e, c, 6, infinitivo, sentidosInfinitivo) || complemento(c + 1, false)) {
      return 0;
    }
  }
  if (puede(c, 'B')) return 0;
  // A pronoun reading wins unless an adjective or adverb can follow.
  if (puede(c, 'F') && !puede(c + 1, 'A') && !puede(c + 1, 'C')) return 0;
  // A noun before "'s" is a possessor, so the adverb reading is given up.
  if (puede(c, 'H') && EsTextoInglesAcepcion(e, c + 1, 0, "'s")) return 0;
  if (!puede(c, 'C') || ObtenerSubcategoriaAcepcion(e, c, e->AcepcionEncontrada) == 5) return 0;
  if (puede(c, 'A')) {
    int32_t fin = -1;
    if (ReconocerFraseNominal(contexto, e, c, c, fin, 0, 0)) {
      bool saltar = false;
      // When both words of a two-word phrase can be adverbs, the phrase is believed only if the
      // second can also be an adjective with a noun phrase after it. Otherwise the phrase is
      // ignored and the adverb reading stays in play.
      if (fin == c + 1 && puede(c, 'C') && puede(c + 1, 'C')) {
        int32_t otroFin = -1;
        if (puede(fin, 'A') && ReconocerFraseNominal(contexto, e, fin + 1, fin + 1, otroFin, 1, 0)) {
          fin = otroFin;
        } else {
          saltar = true;
        }
      }
      if (!saltar) {
        // A time or place adverb other than "next" still goes on as an adverb when the phrase ends
        // in a noun of plural type 3.
        const bool tiempoOLugar = PuedeSerCategoriaEnRango(contexto, e, c, 'C', 1, 2) && !hallado(c, "next");
        if (!(tiempoOLugar && puede(fin, 'H') && ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3)) {
          return 0;
        }
      }
    }
  }
  // A predicate adjective closing its clause after "be" is left to the adjective
  // rules: "The road is long" is "larga", "The car is fast" "rápido".
  if (puede(c, 'A') && EsFinalTrasBe(contexto, e, c)) return 0;
  // In wording such as "so good a book" the word grades the adjective before an article, so it is
  // not free.
  if (puede(c, 'C', 6) && (hallado(c, "that") || hallado(c, "so") || hallado(c, "as") || hallado(c, "too") ||
                           hallado(c, "this"))) {
    std::array<char, 4> l{};
    std::array<uint8_t, 4> a{};
    if (ProbarPatronDeCategoriasDesde(contexto, e, c, "CAI", "002", 3, l.data(), a.data()) ||
        ProbarPatronDeCategoriasDesde(contexto, e, c, "AI", "02", 2, l.data(), a.data())) {
      return 0;
    }
  }
  // "too" before an adjective is a degree word: the degree rules read it ("demasiado").
  if (puede(c, 'C', 6) && hallado(c, "too") && puede(c + 1, 'A')) return 0;
  if (puede(c, 'C') && hallado(c, "too") && puede(c + 1, 'C') && m != e->VerboCopulativo) {
    const uint8_t demasiado = BuscarAcepcionPorTraduccion(e, c, "demasiado", 'C');
    e->LetraPendiente = 'C';
    // Without a "demasiado" sense the preselected one is committed.
    e->AcepcionPendiente = demasiado == kSinAcepcion ? e->AcepcionPreseleccionada[c] : demasiado;
    if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
    // The commit has moved the current word, so this test is made for the sense it finds on the
    // new one. Both words are then taken, and the function returns without opening a clause level.
    puede(e->PalabraActual, 'C');
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = e->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
    return 0;
  }
  if (e->NivelDeSujetoActual == 0 && puede(c, 'C') && hallado(c, "there")) {
    // Cleared first, so that an empty first letter afterwards means that no run of adverbs was
    // written.
    std::memset(letras, 0, static_cast<size_t>(capacity));
    int32_t forma = 0;
    if (ReconocerSerieDeAdverbios(contexto, e, c, 3, std::min(6, limite), letras, acepciones, forma) &&
        letras[0] != '\0') {
      const int32_t largo = static_cast<int32_t>(strnlen(letras, static_cast<size_t>(capacity)));
      uint8_t persona = 0;
      int32_t genero = 0;
      int32_t nucleo = -1;
      // The noun phrase is looked for after the run: with "there" at 3 and one letter in the
      // pattern, it starts at 5. A person above 0 means that a phrase was found, and "there" is
      // left to other rules.
      ObtenerConcordanciaDeFraseNominal(contexto, e, c + largo + 1, persona, 0, 0, 0, 0, 0, genero, nucleo);
      if (persona > 0) return 0;
    }
  }
  if (puede(c, 'M') || puede(c, 'F')) return 0;
  if (puede(c, 'H')) {
    // Number 2 is the plural, so a plural noun here or in the next word rules the adverb out.
    if (ObtenerNumeroAcepcion(e, c, e->AcepcionEncontrada) == 2) return 0;
    if (puede(c + 1, 'H') && ObtenerNumeroAcepcion(e, c + 1, e->AcepcionEncontrada) == 2) return 0;
  }
  if (puede(c, 'G') && complemento(c + 1, true)) return 0;
  // A subordinating conjunction with a subject after it opens a clause, as in "before he came".
  if (puede(c, 'B', 2)) {
    int32_t fin = -1;
    uint8_t marca = 0;
    if (ReconocerSujeto(contexto, e, 1, 0, 0, fin, marca, c + 1, 0, 0, 0)) return 0;
  }
  if (!puede(c, 'C')) return 0;
  // The test just above was repeated to bring back the adverb sense. It is saved here because the
  // tests on the next word replace it.
  const int32_t sentido = e->AcepcionEncontrada;
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = sentido;
  // "much" is left as it is when the next word can be an adjective but not an adverb.
  if (hallado(c, "much") && EsPalabraIndeterminada(e, c, 'C') && (puede(c + 1, 'C') || !puede(c + 1, 'A'))) {
    PonerTraduccionAcepcion(e, c, sentido, "mucho");
  }
  if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
  AbrirNivelDeClausula(contexto, e);
  // Uses the saved position and sense, since PalabraActual has moved past the adverb by now. The
  // mark goes on the clause verb's chosen sense.
  if (m >= 0 && (EsTextoInglesAcepcion(e, c, sentido, "nothing") || EsTextoInglesAcepcion(e, c, sentido, "never")) &&
      m != e->BeSinExpresion) {
    PonerModoDePersonaAcepcion(e, m, e->AcepcionElegida[m], 1);
  }
  return 0;
}

}  // namespace parlino
