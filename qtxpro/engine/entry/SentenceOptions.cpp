/*
 * Answers which translation choices a sentence offers, reports their present values and changes
 * them. The search functions return the first word from the selected one on that offers a choice,
 * but they do not move the selection. The readers and nearly all setters work on PalabraElegida,
 * so a caller stores the found word there first. A setter writes the choice into the sentence
 * state, the session or both, and only then runs the translation again. The choices mostly concern
 * English sentences; the author's gender and number and the untranslated word also handle Spanish
 * ones.
 */
#include "qtxpro/engine/entry/SentenceOptions.h"

#include <algorithm>
#include <array>
#include <string>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/LiteralSenses.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SessionStates.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {
namespace {

// Stands for an option nobody has set. It has to differ from 0, because 0 is a real answer in
// fields such as OpcionParticipio.
constexpr uint8_t kSinValor = 255;
constexpr uint8_t kCategoriaSustantivo = 7;
constexpr uint8_t kCategoriaVerbo = 9;
constexpr uint8_t kCategoriaVerboConjugado = 10;
constexpr uint8_t kSubcategoriaNombrePropio = 5;

// The English state of a handle with a selected word and category; null
// otherwise, and then every query and change of this unit stays neutral.
TRegGlobalIng* EstadoConSeleccion(TSesionOracion* s) {
  TRegGlobalIng* e = EstadoIngles(s);
  // The upper bound matters as much as the sign: callers use the word as an index into the
  // per-word arrays without checking it again.
  if (e == nullptr || s->PalabraElegida < 0 || s->CategoriaElegida < 0 ||
      s->PalabraElegida >= ContarPalabrasDeOracion(e))
    return nullptr;
  return e;
}

// The selected word, or -1 (with `e` null) when the options do not apply.
int32_t Seleccionada(TSesionOracion* s, TRegGlobalIng*& e) {
  // The index and `e` fail together, so callers need to test only the index before they use `e`.
  e = EstadoConSeleccion(s);
  return e == nullptr ? -1 : s->PalabraElegida;
}

// The first word from the selected one on (up to the committed words) that
// passes `prueba`; -1 none.
template <typename F>
bool Buscar(TSesionOracion* s, int32_t& palabra, F&& prueba) {
  // Set before the state is tested, so each false return leaves -1 in the caller's variable.
  palabra = -1;
  TRegGlobalIng* e = EstadoConSeleccion(s);
  if (e == nullptr) return false;
  // The smaller count ends the scan. With 5 committed letters, 8 words and word 2 selected, only
  // words 2, 3 and 4 are tested.
  const int32_t hasta =
      std::min(ContarCategoriasDesde(e->LetrasAsignadas, 0), ContarPalabrasDeOracion(e));
  for (int32_t w = s->PalabraElegida; w < hasta; ++w) {
    if (prueba(e, w)) {
      palabra = w;
      return true;
    }
  }
  return false;
}

// Null means that the word has no current verb sense; the verb options take that as not offered.
const TRegAcepcion* SentidoVerbal(const TRegGlobalIng* e, int32_t w) {
  const uint8_t j = AcepcionVerbalActualDePalabra(e, w);
  return j == kSinAcepcion ? nullptr : RegistroDeAcepcion(e, w, j);
}

// Sense 0 carries the options that belong to the word as a whole, whichever sense is elected.
// Readers and setters of such an option must both use index 0, or a stored choice would not be
// found again.
const TRegAcepcion* PrimeraAcepcion(const TRegGlobalIng* e, int32_t w) {
  return RegistroDeAcepcion(e, w, 0);
}

// The two reserved positions stand for no dictionary entry; EsLecturaDeNombrePropio accepts
// exactly these two.
bool EsEntradaDeTraduccion(int32_t posicion) { return posicion != -1 && posicion != -113; }

// Both ends are included, which the tense ranges below count on.
bool EnRango(uint8_t t, uint8_t a, uint8_t b) { return t >= a && t <= b; }

bool FormaInglesaEs(const TRegAcepcion* r, const char* texto) {
  return r != nullptr && IgualesSinMayusculas(TextoDe(r->TextoIngles), texto);
}

// The pronoun the word is committed as, when its English form is one of
// the texts.
template <typename... T>
bool EsPronombre(const TRegGlobalIng* e, int32_t w, T... textos) {
  // The letter is tested first, so the same spelling committed under another category does not
  // count as the pronoun.
  if (e->LetrasAsignadas[w] != 'F') return false;
  const TRegAcepcion* r = RegistroDeAcepcion(e, w, AcepcionActualDePalabra(e, w));
  return (FormaInglesaEs(r, textos) || ...);
}

bool EsVerboImperativo(const TRegGlobalIng* e, int32_t w) {
  if (e->LetrasAsignadas[w] != 'K') return false;
  const TRegAcepcion* r = RegistroDeAcepcion(e, w, AcepcionActualDePalabra(e, w));
  return r != nullptr && r->Tiempo == tiempo::kImperativo;
}

// Every word of the sentence (the author rows act on the whole sentence).
template <typename F>
void ParaCadaPalabra(TRegGlobalIng* e, F&& f) {
  const int32_t n = ContarPalabrasDeOracion(e);
  for (int32_t w = 0; w < n; ++w) f(w);
}

bool EsLecturaDeNombrePropio(const TRegAcepcion& r) {
  return r.Subcategoria == kSubcategoriaNombrePropio &&
         (r.PosicionTraduccion == -1 || r.PosicionTraduccion == -113);
}

// A noun sense that may stand for a proper name: marked so, or with a
// capitalised translation.
bool EsSustantivoDeNombre(const TRegAcepcion& r) {
  return r.Categoria == kCategoriaSustantivo &&
         (r.NombrePropio != 0 || ObtenerTipoDeMayusculas(TextoDe(r.Traduccion)) != 0);
}

// A word without a list counts as having no senses, so loops over the count simply do not run.
int32_t ContarAcepcionesDe(const TRegGlobalIng* e, int32_t w) {
  const TColeccion* l = AcepcionesDePalabra(e, w);
  return l == nullptr ? 0 : l->Count;
}

// The single-word sense that splits the word's idiom, or -1.
int32_t SentidoSinExtension(TRegGlobalIng* e, int32_t w) {
  const uint8_t actual = AcepcionActualDePalabra(e, w);
  const TRegAcepcion* r = RegistroDeAcepcion(e, w, actual);
  // Only a current sense that covers extra words can be split.
  if (r == nullptr || ObtenerPalabrasExtraAcepcion(e, w, actual) <= 0) return -1;
  const bool verbo = r->Categoria == kCategoriaVerboConjugado;
  // A word already marked literal is not offered again. SepararModismo sets that mark for
  // non-verbs only, hence the exception for verbs.
  if (!verbo && EsLecturaLiteral(e, w)) return -1;
  for (int32_t j = 0; j < ContarAcepcionesDe(e, w); ++j) {
    const TRegAcepcion* otra = RegistroDeAcepcion(e, w, j);
    // The first other sense without extra words wins. If the current sense is 2 and senses 0 and 1
    // cover 1 and 0 extra words, 0 is passed over and 1 is returned.
    if (j == actual || otra == nullptr || ObtenerPalabrasExtraAcepcion(e, w, j) != 0) continue;
    // A verb idiom may only fall back to another verb sense, of either verb category; a noun sense
    // of the same word is passed over.
    if (verbo && otra->Categoria != kCategoriaVerbo && otra->Categoria != kCategoriaVerboConjugado)
      continue;
    return j;
  }
  return -1;
}

// A word's HAVE choice (255 unset).
int32_t OpcionTener(TRegGlobalIng* e, int32_t w) {
  int32_t a = 0;
  int32_t b = 0;
  // The call also fills two further values, which no option here needs.
  return ObtenerOpcionTenerPrimeraAcepcion(e, w, a, b);
}

}  // namespace

void RetraducirOracion(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t eleccion1,
                       uint8_t eleccion2, uint8_t eleccion3, uint8_t eleccion4) {
  // With Retraducir at 0 nothing is run, yet the setters have stored their choice by now, so it
  // waits in the state for a later run.
  if (EstadoIngles(sesion) == nullptr || sesion->Retraducir == 0) return;
  // The selection passes through a local variable and is stored again afterwards, so the value
  // left there by the run becomes the session's selection.
  int32_t palabra = sesion->PalabraElegida;
  ReanalizarSesion(contexto, sesion, eleccion1, eleccion2, eleccion3, eleccion4, palabra);
  sesion->PalabraElegida = palabra;
}

void RetraducirOracionEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  // The state has been through an earlier run, so the readings get their original features back
  // before they are analysed again, and the transfer comes last because it builds on that
  // analysis. Unlike the English path, this one does not look at the session's Retraducir.
  RestaurarRasgosOriginalesDeLecturas(estado, 0);
  AnalizarOracionEspanola(contexto, estado, true);
  TransferirYGenerarIngles(contexto, estado);
}

// ---- Noun gender and article ----

bool BuscarPalabraDeGeneroAmbiguo(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    char letra = e->LetrasAsignadas[w];
    // A blank or zero letter means that no category is committed for the word, and the lexical
    // letter decides instead.
    if (letra == ' ' || letra == '\0') letra = e->LetraLexica[w];
    if (letra != 'H' && letra != 'F') return false;
    const TRegAcepcion* r = RegistroDeAcepcion(e, w, AcepcionActualDePalabra(e, w));
    if (r == nullptr) return false;
    // Translation gender 3 or 4 is enough for either letter. A proper noun passes whatever its
    // gender, since the name alone does not settle it.
    return r->GeneroTraduccion == 3 || r->GeneroTraduccion == 4 ||
           (r->Categoria == kCategoriaSustantivo && r->Subcategoria == kSubcategoriaNombrePropio);
  });
}

bool EsMasculinaPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : RegistroDeAcepcion(e, w, e->AcepcionElegida[w]);
  // Anything but 2 counts as masculine, so a sense with gender 3 also answers true; without a
  // selection or a sense the answer is false.
  return r != nullptr && r->Genero != 2;
}

void PonerGeneroDeSustantivo(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                             uint8_t masculino) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  // Uses the coding that EsMasculinaPalabra tests, where 2 is feminine. The choice goes into a
  // forced field of the word and leaves the sense itself alone.
  e->GeneroForzado[w] = masculino != 0 ? 1 : 2;
  RetraducirOracion(contexto, sesion);
}

bool HayArticuloDeSustantivo(TSesionOracion* sesion, int32_t& palabra) {
  std::array<uint8_t, kEntradasPorPalabra> marcas{};
  bool marcadas = false;
  return Buscar(sesion, palabra, [&](TRegGlobalIng* e, int32_t w) {
    // The marks cover the whole sentence, so they are worked out once, at the first word tested,
    // and reused for the rest of the search.
    if (!marcadas) {
      MarcarSustantivosComunes(e, marcas);
      marcadas = true;
    }
    // The marks have a fixed size, so a word beyond it counts as unmarked instead of being read
    // out of bounds.
    return static_cast<std::size_t>(w) < marcas.size() && marcas[static_cast<std::size_t>(w)] != 0;
  });
}

bool TieneArticuloPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : PrimeraAcepcion(e, w);
  // Both 1 and 11 mean that the article is there. The setter writes only 11 or 10, which keeps a
  // choice made by the user apart from a plain 1.
  return r != nullptr && (r->MarcaDeOrden == 1 || r->MarcaDeOrden == 11);
}

void PonerArticuloDeSustantivo(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                               uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  CambiarCampoDeAcepcion(e, w, 0,
                         [&](TRegAcepcion& r) { r.MarcaDeOrden = activo != 0 ? 11 : 10; });
  RetraducirOracion(contexto, sesion);
}

// ---- Verb subjunctive, tense, gerund, progressive ----

bool BuscarSubjuntivoEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const TRegAcepcion* r = SentidoVerbal(e, w);
    // Verbs with MarcaDeVerbo set are left out here; they are the ones BuscarProgresivoEnFrase
    // offers.
    if (r == nullptr || r->MarcaDeVerbo != 0) return false;
    const uint8_t t = r->Tiempo;
    // Of the tenses 1 to 17, only 4, 9 and 13 are left out: AlternarSubjuntivo has no counterpart
    // to switch them to.
    return EnRango(t, 1, 3) || EnRango(t, 5, 8) || EnRango(t, 10, 12) || EnRango(t, 14, 17);
  });
}

bool EsSubjuntivoPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  return r != nullptr && (EnRango(r->Tiempo, 6, 8) || EnRango(r->Tiempo, 15, 17));
}

void AlternarSubjuntivo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  if (r == nullptr) return;
  const uint8_t t = r->Tiempo;
  int32_t nuevo = -1;
  if (activo != 0) {
    // The subjunctive lies five places further on: tense 2 becomes 7, and 11 becomes 16.
    if (EnRango(t, 1, 3) || EnRango(t, 10, 12)) nuevo = t + 5;
    // These two share a target with another tense: 5 becomes 8, as 3 does, and 14 becomes 17, as
    // 12 does. The way back therefore needs TiempoGuardado.
    if (t == 5 || t == 14) nuevo = t + 3;
  } else if (EnRango(t, 6, 8) || EnRango(t, 15, 17)) {
    nuevo = t - 5;
    // Subtracting five turns 8 into 3, which is wrong if the verb came from 5; the saved tense
    // tells the two apart. The next line does the same for 17, between 12 and 14.
    if (t == 8 && r->TiempoGuardado == 5) nuevo = 5;
    if (t == 17 && r->TiempoGuardado == 14) nuevo = 14;
  }
  // Still -1 when the verb is already in the wanted mood or its tense has no counterpart; then
  // nothing is written and no run is started.
  if (nuevo < 0) return;
  e->TiempoForzado[w] = static_cast<uint8_t>(nuevo);
  RetraducirOracion(contexto, sesion);
}

bool BuscarTiempoVerbalEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const TRegAcepcion* r = SentidoVerbal(e, w);
    if (r == nullptr) return false;
    if (r->Tiempo == 2 || r->Tiempo == 3) return true;
    // Tense 1 is offered only for a form that may also be an irregular past, since only there is
    // the tense in doubt.
    return r->Tiempo == 1 && EsPasadoIrregularEnT(e, w, AcepcionVerbalActualDePalabra(e, w));
  });
}

uint8_t ObtenerTiempoVerbalPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  // 0 stands for every tense outside 1 to 3 as well as for no verb or no selection.
  return r != nullptr && EnRango(r->Tiempo, 1, 3) ? r->Tiempo : 0;
}

bool TieneTiempoAlternativoPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const uint8_t j = w < 0 ? kSinAcepcion : AcepcionVerbalActualDePalabra(e, w);
  return j != kSinAcepcion && EsPasadoIrregularEnT(e, w, j);
}

void PonerTiempoVerbal(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t tiempoNuevo) {
  if (!EnRango(tiempoNuevo, 1, 3)) return;
  // Tense 1 is accepted on the same condition under which the search offers it; 2 and 3 need no
  // such test.
  if (tiempoNuevo == 1 && !TieneTiempoAlternativoPalabra(sesion)) return;
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  e->TiempoForzado[w] = tiempoNuevo;
  RetraducirOracion(contexto, sesion);
}

bool BuscarGerundioEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const uint8_t j = AcepcionVerbalActualDePalabra(e, w);
    const TRegAcepcion* primera = PrimeraAcepcion(e, w);
    // A set OpcionDeBe is the value that ObtenerProgresivoPalabra reports, so such a word belongs
    // to the progressive choice and is not offered twice.
    return j != kSinAcepcion && EsGerundioAcepcion(e, w, j) != 0 && primera != nullptr &&
           primera->OpcionDeBe == kSinValor;
  });
}

bool EsGerundioPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  return r != nullptr && r->Tiempo == tiempo::kGerundio;
}

void PonerGerundio(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  // TiempoForzado is shared with the tense and subjunctive setters, so the last call wins. Turning
  // the gerund off writes 0, which also drops a tense forced by either of them.
  e->TiempoForzado[w] = activo != 0 ? tiempo::kGerundio : 0;
  RetraducirOracion(contexto, sesion);
}

bool BuscarProgresivoEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const TRegAcepcion* r = SentidoVerbal(e, w);
    return r != nullptr && r->MarcaDeVerbo != 0;
  });
}

uint8_t ObtenerProgresivoPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return 0;
  const TRegAcepcion* primera = PrimeraAcepcion(e, w);
  // A stored choice goes before what the verb sense says: with OpcionDeBe at 0 and construction
  // code 200 the answer is 0, not 2.
  if (primera != nullptr && primera->OpcionDeBe != kSinValor) return primera->OpcionDeBe;
  const TRegAcepcion* r = SentidoVerbal(e, w);
  return r != nullptr && r->CodigoDeConstruccion == 200 ? 2 : 0;
}

bool EsProgresivoConstruccion(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  // Looks only at the verb sense and ignores OpcionDeBe, so it can answer true while
  // ObtenerProgresivoPalabra reports another stored choice.
  return r != nullptr && r->MarcaDeVerbo != 0 && r->CodigoDeConstruccion == 200;
}

void PonerProgresivo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : SentidoVerbal(e, w);
  // The same condition as in the search; a verb without the mark has no progressive to choose and
  // stays untouched.
  if (r == nullptr || r->MarcaDeVerbo == 0) return;
  PonerOpcionProgresivoPrimeraAcepcion(e, w, valor);
  RetraducirOracion(contexto, sesion);
}

// ---- HAVE and BE ----

bool BuscarPosesivoHaveEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    // A word whose first sense is "have" itself is left to BuscarHaveEnFrase, so the two searches
    // never offer the same word.
    return !FormaInglesaEs(PrimeraAcepcion(e, w), "have") && OpcionTener(e, w) != kSinValor;
  });
}

bool EsPosesivoHavePalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return false;
  const int32_t opcion = OpcionTener(e, w);
  // The stored value is inverted: 0 means yes and 1 means no. An unset option counts as yes.
  return opcion == 0 || opcion == kSinValor;
}

void PonerPosesivoHave(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  // On is stored as 0 and off as 1, to match the reader. The other two values of the option are
  // passed as unset.
  PonerOpcionTenerPrimeraAcepcion(e, w, activo != 0 ? 0 : 1, kSinValor, kSinValor);
  RetraducirOracion(contexto, sesion);
}

bool BuscarHaveEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    return FormaInglesaEs(PrimeraAcepcion(e, w), "have");
  });
}

// Both HAVE choices live in the same option of the first sense, so changing one changes what the
// other reports.
bool EsHaveIdiomaticoPalabra(TSesionOracion* sesion) { return EsPosesivoHavePalabra(sesion); }

void PonerHaveIdiomatico(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  PonerPosesivoHave(contexto, sesion, activo);
}

bool BuscarParticipioConBeEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const TRegAcepcion* r = PrimeraAcepcion(e, w);
    return r != nullptr && r->OpcionParticipio != kSinValor;
  });
}

bool EsParticipioConBePalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : PrimeraAcepcion(e, w);
  // Here too 0 means yes, but unlike the HAVE reader an unset option answers false.
  return r != nullptr && r->OpcionParticipio == 0;
}

void PonerParticipioConBe(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                          uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  CambiarCampoDeAcepcion(e, w, 0,
                         [&](TRegAcepcion& r) { r.OpcionParticipio = activo != 0 ? 0 : 1; });
  RetraducirOracion(contexto, sesion);
}

// ---- Adjectival readings and the phrase subjunctive ----

bool HayOpcionAdjetival1(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  // This choice belongs to the sentence: the analysis state says whether it is offered, and the
  // session keeps the answer.
  return e != nullptr && e->OfreceAdjetival1 != 0;
}

uint8_t ObtenerAdjetival1(TSesionOracion* sesion) {
  return EstadoConSeleccion(sesion) == nullptr ? 0 : sesion->ValorAdjetival1;
}

void PonerAdjetival1(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor) {
  if (EstadoConSeleccion(sesion) == nullptr) return;
  // Kept in the session because PonerModoDeTraduccion has to send the same answer again when it
  // starts a run of its own.
  sesion->ValorAdjetival1 = valor;
  // The last two choices form a pair: yes goes out as 0, 0, 1, 0 and no as 0, 0, 0, 1. A refusal
  // thus differs from giving no answer.
  RetraducirOracion(contexto, sesion, 0, 0, valor != 0 ? 1 : 0, valor != 0 ? 0 : 1);
}

bool BuscarAdjetivalEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    const TRegAcepcion* r = PrimeraAcepcion(e, w);
    // The option is stored in the first sense, but it is offered only while the word also has a
    // current verb sense.
    return SentidoVerbal(e, w) != nullptr && r != nullptr && r->OpcionAdjetival != kSinValor;
  });
}

bool EsAdjetivalPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : PrimeraAcepcion(e, w);
  return r != nullptr && (r->OpcionAdjetival == 1 || r->OpcionAdjetival == 3);
}

void PonerAdjetival2(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  CambiarCampoDeAcepcion(e, w, 0,
                         [&](TRegAcepcion& r) { r.OpcionAdjetival = activo != 0 ? 3 : 4; });
  RetraducirOracion(contexto, sesion);
}

bool HayOpcionAdjetival3(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e != nullptr && e->IndicadorDePasada1 != 0;
}

bool EsAdjetival3(TSesionOracion* sesion) {
  return EstadoConSeleccion(sesion) != nullptr &&
         (sesion->ValorAdjetival3 == 0 || sesion->ValorAdjetival3 == 2);
}

void PonerAdjetival3(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return;
  sesion->ValorAdjetival3 = activo != 0 ? 2 : 1;
  // The two flags are always written as opposites, so exactly one is set after a choice.
  // IndicadorDePasada1, which says whether the choice is offered, is left alone.
  e->IndicadorDePasada2 = activo != 0 ? 1 : 0;
  e->IndicadorDePasada3 = activo != 0 ? 0 : 1;
  RetraducirOracion(contexto, sesion);
}

bool HayOpcionSubjuntivoDeFrase(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e != nullptr && e->OpcionDeConstruccion != 0;
}

bool EsSubjuntivoDeFrase(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e != nullptr && (e->OpcionDeConstruccion == 1 || e->OpcionDeConstruccion == 3);
}

void PonerSubjuntivoDeFrase(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t activo) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return;
  // As with OpcionAdjetival, 3 and 4 record an answer given here, while the reader also accepts 1
  // as yes. Neither value is 0, so the choice stays on offer.
  e->OpcionDeConstruccion = activo != 0 ? 3 : 4;
  RetraducirOracion(contexto, sesion);
}

// ---- Imperative and proper nouns ----

bool BuscarImperativoEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra, [](TRegGlobalIng* e, int32_t w) {
    return HayOpcionImperativoPrimeraAcepcion(e, w) != 0;
  });
}

void PonerImperativo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  // Nothing may be written unless the word offers the choice, because the lines below replace its
  // letter and its preselected sense.
  if (w < 0 || HayOpcionImperativoPrimeraAcepcion(e, w) == 0) return;
  // Choosing the imperative reopens the word's category and clears its preselected sense; refusing
  // it holds the word to a verb and leaves only the sense pending.
  e->LetraLexica[w] = activo != 0 ? kLetraAbierta : 'K';
  e->AcepcionPreseleccionada[w] = activo != 0 ? kSinAcepcion : kAcepcionPendiente;
  PonerModoImperativoPrimeraAcepcion(e, w, activo != 0 ? 2 : 3);
  RetraducirOracion(contexto, sesion);
}

bool BuscarNombrePropioEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  bool desdeSustantivo = false;
  return Buscar(sesion, palabra, [&](TRegGlobalIng* e, int32_t w) {
    // The search really starts at the first word committed as a noun. From there on, later words
    // are tested whatever their letter.
    if (!desdeSustantivo) desdeSustantivo = e->LetrasAsignadas[w] == 'H';
    if (!desdeSustantivo) return false;
    bool propio = false;
    bool otro = false;
    for (int32_t j = 0; j < ContarAcepcionesDe(e, w); ++j) {
      const TRegAcepcion* r = RegistroDeAcepcion(e, w, j);
      if (r == nullptr || !EsSustantivoDeNombre(*r)) continue;
      // Only position -1 counts as the name itself here. A sense at -113 falls into the other
      // group, like one with a dictionary entry.
      if (r->Subcategoria == kSubcategoriaNombrePropio && r->PosicionTraduccion == -1) {
        propio = true;
      } else {
        otro = true;
      }
    }
    // Both kinds are needed, since PonerNombrePropio switches from one to the other.
    return propio && otro;
  });
}

bool EsNombrePropioPalabra(TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  const TRegAcepcion* r = w < 0 ? nullptr : RegistroDeAcepcion(e, w, e->AcepcionElegida[w]);
  return r != nullptr && EsLecturaDeNombrePropio(*r);
}

void PonerNombrePropio(TArchivosDiccionario* contexto, TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return;
  const int32_t elegida = e->AcepcionElegida[w];
  const TRegAcepcion* actual = RegistroDeAcepcion(e, w, elegida);
  // There is no on or off argument: the elected sense decides the direction, so the call works as
  // a toggle.
  const bool esPropio = actual != nullptr && actual->Subcategoria == kSubcategoriaNombrePropio &&
                        actual->PosicionTraduccion == -1;
  int32_t nueva = -1;
  for (int32_t j = 0; j < ContarAcepcionesDe(e, w) && nueva < 0; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e, w, j);
    if (r == nullptr || !EsSustantivoDeNombre(*r)) continue;
    // From a name the first sense with a dictionary entry is taken; from anything else, the first
    // proper-name reading, at -1 or -113.
    if (esPropio ? EsEntradaDeTraduccion(r->PosicionTraduccion) : EsLecturaDeNombrePropio(*r))
      nueva = j;
  }
  if (nueva < 0) return;
  e->LetraLexica[w] = 'H';
  e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(nueva);
  // The search can come back with the elected sense itself, for example a name at position -113.
  // Its span is then already right and must not be changed.
  if (nueva != elegida) {
    uint8_t verboDividido = 0;
    CambiarAlcanceDeAcepcion(contexto, e, w, nueva, elegida, verboDividido, 0);
  }
  RetraducirOracion(contexto, sesion);
}

// ---- The author ----

bool HayPrimeraPersonaEnFrase(TSesionOracion* sesion) {
  // A Spanish sentence offers the choice for any selected word; no pronoun is looked for.
  if (EstadoEspanol(sesion) != nullptr) return sesion->PalabraElegida >= 0;
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return false;
  bool hay = false;
  ParaCadaPalabra(e, [&](int32_t w) { hay = hay || EsPronombre(e, w, "I", "we"); });
  return hay;
}

uint8_t ObtenerAutorMasculino(TSesionOracion* sesion) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion))
    return sesion->PalabraElegida >= 0 ? esp->AutorMasculino : 0;
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  // 0 can mean a feminine author or no selection, so this value alone does not show that the
  // option applies.
  return e == nullptr ? 0 : e->AutorMasculino;
}

void PonerGeneroDelAutor(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    if (sesion->PalabraElegida < 0) return;
    esp->AutorMasculino = valor;
    RetraducirOracionEspanola(contexto, esp);
    return;
  }
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return;
  // Stored twice: the sentence state is what the reader looks at, and the session's author options
  // keep the value beside it.
  e->AutorMasculino = valor;
  sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kAutorMasculino] = valor;
  ParaCadaPalabra(e, [&](int32_t w) {
    // Each "I" and "we" in the sentence gets the gender, not just the selected word, so that they
    // agree with one another.
    if (EsPronombre(e, w, "I", "we")) e->GeneroForzado[w] = valor != 0 ? 1 : 2;
  });
  RetraducirOracion(contexto, sesion);
}

bool HayPronombreYouEnFrase(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return false;
  bool hay = false;
  ParaCadaPalabra(e, [&](int32_t w) {
    // An English imperative addresses an unspoken "you", so the number choice matters there even
    // if the pronoun does not occur.
    hay = hay || EsPronombre(e, w, "you") || EsVerboImperativo(e, w);
  });
  return hay;
}

uint8_t ObtenerAutorSingular(TSesionOracion* sesion) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion))
    return sesion->PalabraElegida >= 0 ? esp->AutorSingular : 0;
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e == nullptr ? 0 : e->AutorSingular;
}

void PonerNumeroDelAutor(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    if (sesion->PalabraElegida < 0) return;
    esp->AutorSingular = valor;
    RetraducirOracionEspanola(contexto, esp);
    return;
  }
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return;
  e->AutorSingular = valor;
  sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kAutorSingular] = valor;
  // A nonzero value gives each "you" number 1 and each imperative person 2; zero gives number 2
  // and person 5. The pronoun gets a forced field, whereas the verb has the person set in its
  // current sense.
  ParaCadaPalabra(e, [&](int32_t w) {
    if (EsPronombre(e, w, "you")) e->NumeroForzado[w] = valor != 0 ? 1 : 2;
    if (EsVerboImperativo(e, w))
      PonerPersonaAcepcion(e, w, AcepcionActualDePalabra(e, w), valor != 0 ? 2 : 5);
  });
  RetraducirOracion(contexto, sesion);
}

void PonerTratamientoFormal(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t valor) {
  if (EstadoConSeleccion(sesion) == nullptr) return;
  // Kept only in the session's options; unlike gender and number, no copy goes into the sentence
  // state.
  sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kTratamientoFormal] = valor;
  RetraducirOracion(contexto, sesion);
}

bool HayOpcionFormatoDeNoticias(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e != nullptr && e->OfreceFormatoDeNoticias != 0;
}

bool EsFormatoDeNoticias(TSesionOracion* sesion) {
  return EstadoConSeleccion(sesion) != nullptr &&
         sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kEstilo] == 1;
}

void PonerFormatoDeNoticias(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t activo) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  if (e == nullptr) return;
  // The state and the session must change together, because EsFormatoDeNoticias reads the session
  // only.
  e->EstiloNoticias = activo != 0 ? 1 : 0;
  sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kEstilo] = activo != 0 ? 1 : 0;
  RetraducirOracion(contexto, sesion);
}

// ---- Idioms, the "that" phrase, the mode, untranslated words ----

bool BuscarModismoLiteralEnFrase(TSesionOracion* sesion, int32_t& palabra) {
  return Buscar(sesion, palabra,
                [](TRegGlobalIng* e, int32_t w) { return SentidoSinExtension(e, w) >= 0; });
}

void SepararModismo(TArchivosDiccionario* contexto, TSesionOracion* sesion) {
  int32_t w = -1;
  // The idiom split is the first one found from the selection on, so it may belong to a later word
  // than the selected one.
  if (!BuscarModismoLiteralEnFrase(sesion, w)) return;
  TRegGlobalIng* e = EstadoIngles(sesion);
  const uint8_t actual = AcepcionActualDePalabra(e, w);
  const int32_t sola = SentidoSinExtension(e, w);
  const TRegAcepcion* r = RegistroDeAcepcion(e, w, actual);
  // `r` needs no null test: the search succeeds only if the current sense exists. The category is
  // noted now because it is needed again after the span has changed.
  const bool verbo = r->Categoria == kCategoriaVerboConjugado;
  e->LetraLexica[w] = verbo ? 'K' : r->Letra();
  // Letter and sense are fixed only while the span is changed; both are reopened right afterwards,
  // so the new run is not bound to this sense.
  e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(sola);
  uint8_t verboDividido = 0;
  CambiarAlcanceDeAcepcion(contexto, e, w, sola, actual, verboDividido, 0);
  e->LetraLexica[w] = kLetraAbierta;
  e->AcepcionPreseleccionada[w] = kSinAcepcion;
  // The mark records that the idiom was split and keeps SentidoSinExtension from offering the word
  // again.
  if (!verbo) PonerLecturaLiteralPrimeraAcepcion(e, w, 1);
  RetraducirOracion(contexto, sesion);
}

bool PuedeMoverFrase(TSesionOracion* sesion) {
  TRegGlobalIng* e = EstadoConSeleccion(sesion);
  return e != nullptr && e->OfreceMoverFrase != 0;
}

void MoverFrase(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t izquierda) {
  if (EstadoConSeleccion(sesion) == nullptr) return;
  // The two directions are separate choices: left goes out as 1, 0 and right as 0, 1.
  RetraducirOracion(contexto, sesion, izquierda != 0 ? 1 : 0, izquierda != 0 ? 0 : 1);
}

void PonerModoDeTraduccion(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor,
                           uint8_t retraducir) {
  // The handle is tested here because the mode is written before any state is looked up; the mode
  // is kept even if no run follows.
  if (sesion == nullptr) return;
  sesion->Modo = valor;
  if (retraducir == 0) return;
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || e->OfreceAdjetival1 == 0) {
    RetraducirOracion(contexto, sesion);
  } else {
    // A run without choices would lose the adjectival answer, so the one kept in the session is
    // sent again, in the same pairs as in PonerAdjetival1.
    const bool adjetival = sesion->ValorAdjetival1 != 0;
    RetraducirOracion(contexto, sesion, 0, 0, adjetival ? 1 : 0, adjetival ? 0 : 1);
  }
}

namespace {

int32_t DejarPalabraEspanolaSinTraducir(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        TRegGlobalEsp* esp) {
  const int32_t w = sesion->PalabraElegida;
  if (w < 0 || w >= ContarPalabrasDeTabla(esp)) return -1;
  TColeccion* lecturas = LecturasDePalabra(esp, w);
  std::string texto;
  if (lecturas == nullptr || !ObtenerTextoDeTokenDePalabra(esp, w, texto) || texto.empty()) return -1;
  const int32_t antes = lecturas->Count;
  CrearLecturaLiteral(esp, texto.c_str(), tipo_ficha::kPalabra, 0, kSubcategoriaNombrePropio,
                      kParteSinDecidir, lecturas);
  // Success shows only in the growth of the list. If it grows from 4 to 5 readings, the new one is
  // the last, at index 4.
  if (lecturas->Count <= antes) return -1;
  const int32_t nueva = lecturas->Count - 1;
  // The literal reading covers the word's own original position only.
  if (const TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0)) {
    LecturaDeColeccion(lecturas, nueva)->PalabrasAsociadas[0] = primera->PalabrasAsociadas[0];
  }
  // Read before the two arrays below are overwritten, because the old reading is still needed to
  // undo its expression.
  const uint8_t elegida = ObtenerLecturaElegidaDePalabra(esp, w);
  esp->LetraElegida[w] = 'H';
  esp->LecturaElegida[w] = static_cast<uint8_t>(nueva);
  // 255 means that no reading was elected. Only a reading that spans further words needs the
  // switch, which moves the word from the old span to the new one.
  if (elegida != 255 && ObtenerLongitudDeExpresion(esp, w, elegida) > 0) {
    uint8_t verboAcortado = 0;
    CambiarLecturaDeExpresion(esp, w, nueva, elegida, verboAcortado);
  }
  RetraducirOracionEspanola(contexto, esp);
  return w;
}

}  // namespace

int32_t DejarPalabraSinTraducir(TArchivosDiccionario* contexto, TSesionOracion* sesion) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion))
    return DejarPalabraEspanolaSinTraducir(contexto, sesion, esp);
  TRegGlobalIng* e = nullptr;
  const int32_t w = Seleccionada(sesion, e);
  if (w < 0) return -1;
  TTira texto(1, 1);
  TColeccion* acepciones = AcepcionesDePalabra(e, w);
  // Every failure up to the new sense returns -1 before the word's letter or sense choice is
  // touched.
  if (acepciones == nullptr || !ObtenerTextoDeTokenPalabra(e, w, texto)) return -1;
  const int32_t antes = acepciones->Count;
  AgregarAcepcionLiteral(e, TextoDe(texto), acepciones, 255, 1, kSubcategoriaNombrePropio);
  if (acepciones->Count <= antes) return -1;
  const int32_t nueva = acepciones->Count - 1;
  const int32_t ficha = ObtenerPrimerTokenOriginal(e, w);
  // The new sense is cut down to the word's first original token with no extra words. The snapshot
  // is taken last, so that it records this span.
  CambiarCampoDeAcepcion(e, w, nueva, [&](TRegAcepcion& r) {
    r.TokensCubiertos = TRegAcepcion::MakeTokensVacios();
    r.TokensCubiertos[0] = ficha;
    r.PalabrasExtra = 0;
    TomarInstantaneaAcepcion(r);
  });
  // Noted before the new choice is written, since the code below needs to know what the word was
  // before.
  const bool eraVerbo = e->LetrasAsignadas[w] == 'K';
  const int32_t elegida = e->AcepcionElegida[w];
  e->LetraLexica[w] = 'H';
  e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(nueva);
  // If the old sense covered, say, two extra words, they must be released from it. For a non-verb
  // the literal mark then keeps the idiom from being offered for splitting again.
  if (ObtenerPalabrasExtraAcepcion(e, w, elegida) > 0) {
    uint8_t verboDividido = 0;
    CambiarAlcanceDeAcepcion(contexto, e, w, nueva, elegida, verboDividido, 0);
    if (!eraVerbo) PonerLecturaLiteralPrimeraAcepcion(e, w, 1);
  }
  RetraducirOracion(contexto, sesion);
  // Returns the word that was changed, even if the run has moved the session's selection.
  return w;
}

}  // namespace parlino
