/*
 * Finds the multi-word expressions a Spanish verb heads from a given continuation position and
 * turns them into readings and tree nodes. A search fills the candidate table in the shared
 * sentence state, numbered from 1; Buscador picks the verb readings worth trying, walks the
 * candidates from the longest coverage down, and appends a derived reading to the word for each
 * one it keeps. LongitudDeCandidatas must be stored after a search and before readings are
 * derived, because the derivation counts words from it. ReconocerVerboDeExpresion builds on the
 * finder to make or complete the verb node, while ContinuaExpresionDeVerbo uses it for a trial and
 * puts the verb's reading back. Empty answers are kept in the phrase cache together with what they
 * depended on.
 */
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseBuildingChecks.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseVerbChecks.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// Stands for no tense asked. Explorar and BuscarLecturaDeExpresionExistente then still leave out
// tense 9, which has to be asked for by its own number.
constexpr uint8_t kCualquierTiempo = 255;
constexpr uint8_t kPendiente = 250;  // a chosen reading still to be settled
constexpr uint8_t kSubcategoriaParticipial = 11;
// Serves both as the Spanish tense asked of the search and as the tense of the English conjugation
// request.
constexpr uint8_t kParticipioPasado = 20;

// Compares without case on the text's side only, so the ending must be given in lower case. The
// text must also be longer than `minimo`: with " to" and 3, "go to" passes, but " to" alone does
// not.
bool TerminaEn(const std::string& texto, const char* cola, size_t minimo) {
  const std::string c(cola);
  if (texto.size() <= minimo || texto.size() < c.size()) return false;
  std::string fin = texto.substr(texto.size() - c.size());
  for (char& ch : fin) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return fin == c;
}

// The words a candidate covers with the verb: the search counts them from
// the continuation position on.
int32_t Cubiertas(const TExpresionCandidataEsp& c) { return c.Alcance + 1; }

// Clears the record first, so nothing of an earlier entry survives a failed read. The read counts
// only if the pointer still names the caller's record afterwards; otherwise the data would lie
// somewhere the caller does not look.
bool LeerEntradaEspanola(TArchivosDiccionario* ctx, int32_t posicion, TRegistroPalabra& registro) {
  registro = TRegistroPalabra();
  TRegistroPalabra* leido = &registro;
  return ctx != nullptr && DictionaryLibrary.LeerPosicion != nullptr &&
         DictionaryLibrary.LeerPosicion(ctx, false, posicion, &leido) && leido == &registro;
}

// The reading derived from the verb's reading r for candidate c (the
// Spanish entry w, its first translation v), appended to the word's
// readings; its index, or -1. A participial reading (subcategory 11) takes
// the English past participle and no English flags or combinations.
int32_t AgregarLecturaDerivada(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t palabra, int32_t r,
                               const TExpresionCandidataEsp& c, const TRegistroPalabra& w, const TRegistroPalabra& v,
                               int32_t continuacion, uint8_t persona, bool participial) {
  const TLecturaEsp* origen = LecturaDePalabra(e, palabra, r);
  TColeccion* lecturas = LecturasDePalabra(e, palabra);
  if (origen == nullptr || lecturas == nullptr) return -1;
  const uint8_t subcategoria = participial ? kSubcategoriaParticipial : w.Subcategoria;
  TLecturaEsp* l = CrearLecturaDerivada(origen, subcategoria, w.Genero, w.RasgoDeSubcategoria);
  if (l == nullptr) return -1;
  // The level given at creation is set aside here and put back after the record fields are taken,
  // so the dictionary entries cannot change it.
  const uint8_t nivel = l->Nivel;
  TomarCamposDeRegistros(*l, w, v);
  l->Nivel = nivel;
  // Set again after the record fields are taken, so that a participial reading keeps 11 and not
  // the subcategory of the entry.
  l->Subcategoria = subcategoria;
  l->CampoTematico = 0;
  // Both parts of speech come from the verb reading the expression grew out of, not from the
  // dictionary entry.
  l->ParteDeOracion = origen->ParteDeOracion;
  l->ParteDeOracionOriginal = origen->ParteDeOracionOriginal;
  l->FormaEspanola.Assign(c.TextoEspanol);
  if (participial) {
    l->IndicadoresIngleses = {};
    l->EnlaceDeCombinaciones = 0;
    TPeticionDeConjugacionInglesa pedido;
    pedido.Verbo = v.Palabra;
    pedido.Posicion = v.Posicion;
    pedido.Tiempo = kParticipioPasado;
    pedido.RasgoIngles1 = static_cast<uint16_t>(l->ConjugacionInglesa);
    pedido.RasgoIngles3 = l->IrregularidadInglesa;
    const TFormasConjugadas formas = ConjugarIngles(ctx, pedido);
    // An empty participle from the conjugation leaves the English form as it was taken from the
    // records.
    if (!formas.Participio.empty()) l->FormaInglesa.AssignString(formas.Participio);
  } else {
    if (TerminaEn(v.Palabra, " to", 3)) l->IndicadoresEspanoles[5] = 1;
    // The quantifier of the noun grades the English adjective: "be very cold".
    if (c.Grado != nullptr) {
      std::string ingles = l->FormaInglesa.Data == nullptr ? "" : l->FormaInglesa.Data;
      const size_t blanco = ingles.find(' ');
      // The grade goes in after the first blank: "be cold" with "very" has its blank at 2, so
      // "very " is inserted at 3 and gives "be very cold". A form without a blank stays ungraded.
      if (blanco != std::string::npos) {
        ingles.insert(blanco + 1, std::string(c.Grado) + " ");
        l->FormaInglesa.AssignString(ingles);
      }
    }
    if (l->EnlaceDeCombinaciones != 0) LeerCombinaciones(ctx, *l);
  }
  l->TiempoVerbal = static_cast<uint8_t>(ObtenerTiempoOriginalDeLectura(e, palabra, r));
  l->Persona = participial ? 0 : persona;
  l->SeNoPronominal = TieneSeNoPronominalLectura(e, palabra, r) ? 1 : 0;
  l->SePronominal = c.Pronominal;
  l->Clitico1 = c.Clitico;
  l->GeneroDeForma = c.MasculinoReducido != 0 ? 2 : l->GeneroDeForma;
  // Holds the words less one, so a three-word expression stores 2 and a plain verb 0. Ejecutar and
  // Explorar take a nonzero value as the mark of an expression reading, and ElegidaMultiple adds
  // the one back.
  l->LongitudDeExpresion = static_cast<uint8_t>(c.Palabras > 0 ? c.Palabras - 1 : 0);
  l->ValorEntero = continuacion;
  l->Contador = Cubiertas(c);
  // Runs once the fields above are final, since it saves the reading's traits as they stand at
  // that moment.
  GuardarRasgosOriginalesDeLectura(*l);
  lecturas->Agregar(l);
  const int32_t indice = lecturas->Count - 1;
  // The last word follows from the candidate length in the state, which counts the verb: with
  // continuation 5 and length 3 the words are 5 and 6, since 5 + 3 - 2 is 6. A stale length would
  // tie the wrong words to the reading.
  AcumularPalabrasAsociadas(e, palabra, r, -1, continuacion + e->LongitudDeCandidatas - 2, continuacion, indice);
  return indice;
}

// The search as the expression rules ask it; `vacia` tells an answer with no
// candidate at all.
int32_t BuscarDesdePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra, int32_t lectura,
                           int32_t continuacion, uint8_t marcaSe, uint8_t tiempoPedido, bool& vacia) {
  // `vacia` is true only when the search itself left no candidates. When the tense filter below
  // empties the table it stays false, and Repetida then asks that search again instead of just
  // clearing the table.
  vacia = false;
  if (e == nullptr) return 0;
  TBusquedaDeExpresionVerbal b;
  b.Palabra = palabra;
  b.Lectura = lectura;
  b.Segunda = continuacion;
  b.SoloEstaLectura = true;
  b.TextoDeVerbo = true;
  b.EtapaPronominal = marcaSe != 0;
  b.Clave = 20;
  if (BuscarExpresionesVerbalesEnPosicion(contexto, e, b) <= 0) {
    vacia = e->NumeroDeExpresiones == 0;
    return 0;
  }
  // The tense asked is the candidate's own (the verb reading's, or the
  // joined expression's); the others leave the table.
  int32_t quedan = 0;
  // Closes the gaps in place, keeping the order. With tenses 2, 9, 2 and 2 asked, slot 3 moves to
  // slot 2 and the count becomes 2. Slots past the new count keep old data and must not be read.
  for (int32_t k = 1; k <= e->NumeroDeExpresiones; ++k) {
    if (tiempoPedido != kCualquierTiempo && e->Expresiones[k].Tiempo != tiempoPedido) continue;
    if (quedan + 1 != k) e->Expresiones[quedan + 1] = e->Expresiones[k];
    ++quedan;
  }
  e->NumeroDeExpresiones = quedan;
  // The answer is the widest coverage left, verb included, or 0 when nothing is left. Callers
  // store it as LongitudDeCandidatas; it is not stored here.
  int32_t mayor = 0;
  for (int32_t k = 1; k <= quedan; ++k) mayor = std::max(mayor, Cubiertas(e->Expresiones[k]));
  return mayor;
}

// The finder's work for one verb word.
class Buscador {
 public:
  Buscador(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t w, int32_t continuacion, const TNodoEsp* sujeto,
           uint8_t tipo, uint8_t se, uint8_t tiempo)
      : ctx_(ctx), e_(e), w_(w), cont_(continuacion), tipo_(tipo), se_(se), tiempo_(tiempo),
        grupo_(static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(tipo))) {
    const TNodoEsp* primero = sujeto == nullptr ? nullptr : sujeto->PrimerHijo;
    const bool todos = primero != nullptr && primero->Tipo == nodo::kPronombre &&
                       (LecturaTieneFormaEspanola(e, primero->PrimeraPalabra, primero->LecturaElegida, "todos") ||
                        LecturaTieneFormaEspanola(e, primero->PrimeraPalabra, primero->LecturaElegida, "todas"));
    if (sujeto != nullptr && !todos) {
      persona_ = ObtenerPersonaDeNodo(sujeto);
      tipoSemantico_ = ObtenerTipoSemanticoDeNodo(sujeto);
    }
  }

  // Chooses the work by the state of the word. A settled plain reading is tried alone, a settled
  // expression reading is checked against the continuation, and a pending, open or out-of-range
  // choice has the verb readings explored. A plain reading in range under a letter other than J or
  // X is left alone. The answer is true only when at least one reading was attached.
  bool Ejecutar(uint8_t verboB, TLecturasAdjuntas*& adjuntas, uint8_t& lectura, uint8_t& longitud) {
    lectura = 255;
    longitud = 0;
    adjuntas = nullptr;
    const int32_t n = ObtenerNumeroDeLecturas(e_, w_);
    if (w_ >= 0 && w_ < ContarPalabrasDeTabla(e_)) {
      const char letra = e_->LetraElegida[w_];
      const int32_t elegida = e_->LecturaElegida[w_];
      const bool enRango = elegida < n;
      const bool multi = enRango && ObtenerLongitudDeExpresion(e_, w_, elegida) > 0;
      if (letra == 'J' && enRango && !multi) {
        TVerboSinExpresion pregunta = Pregunta(verboB, letra, elegida, n);
        // A repeated empty answer leaves the outputs as they were set at the top: reading 255,
        // length 0 and no record.
        if (RepetirSinExpresion(pregunta)) return false;
        DecididaSimple(elegida, verboB, lectura);
        RecordarSinExpresion(std::move(pregunta), lectura);
      } else if (letra == 'J' && elegida != kPendiente && multi) {
        // True here means settled, not found: Fin still answers false when ElegidaMultiple
        // attached nothing.
        if (ElegidaMultiple(elegida, lectura, longitud)) return Fin(adjuntas);
      } else if ((letra == 'J' && elegida == kPendiente) || letra == 'X' || !enRango || multi) {
        TVerboSinExpresion pregunta = Pregunta(verboB, letra, elegida, n);
        if (RepetirSinExpresion(pregunta)) return false;
        Explorar(n, lectura);
        RecordarSinExpresion(std::move(pregunta), lectura);
      }
    }
    // ElegidaMultiple sets its own length. For readings found by trial, the length is the longest
    // coverage at which one was attached.
    if (lectura != 255 && longitud == 0) longitud = static_cast<uint8_t>(mayor_);
    return Fin(adjuntas);
  }

  // A verb tried again and again in one parse, under every clause type, at
  // the same continuation, heads no expression there far more often than it
  // does. When the finder found nothing, what it read is kept with the
  // phrase cache: the question, the word's readings as its tests read them
  // (parts of speech, tenses, persons, clitics and forms), and the searches it
  // asked. The same question over the same readings then asks the same
  // searches (answered by the cache as before, they leave the candidate
  // table as they left it) and nothing else: every other step of an empty
  // answer only reads, and the selected reading it moves is put back.
  // Words with a reading "unir" are not kept: its context test parses.
  TVerboSinExpresion Pregunta(uint8_t verboB, char letra, int32_t elegida, int32_t n) const {
    TVerboSinExpresion p;
    p.Palabra = w_;
    p.Continuacion = cont_;
    // The order is fixed: RecordarSinExpresion and MismasLecturas read letter, chosen reading and
    // count back at 5, 6 and 7, and Repetida compares the eight bytes as one 64-bit word.
    p.Pregunta = {persona_, tipoSemantico_, se_, tiempo_, verboB, static_cast<uint8_t>(letra),
                  static_cast<uint8_t>(elegida), static_cast<uint8_t>(n)};
    return p;
  }

  // The first byte tells a present reading from a missing one, and the second is the part of
  // speech; MismasLecturas relies on both places. A field that the finder's tests come to read
  // must be added here too, or an old empty answer would be repeated after that field changed.
  static std::array<uint8_t, 16> CamposLeidos(const TLecturaEsp* l) {
    if (l == nullptr) return {};
    return {1,
            l->ParteDeOracion,
            l->TiempoVerbal,
            l->LongitudDeExpresion,
            l->Persona,
            l->SePronominal,
            l->SeNoPronominal,
            l->EsPronominal,
            l->SegundoRasgo,
            l->SegundoRasgoDeTraduccion,
            l->Subcategoria,
            l->PrimerRasgo,
            l->Genero,
            l->Clitico1,
            l->Clitico2,
            l->Cliticos};
  }

  // The word's readings read as they were when the answer was kept. Of a
  // reading that is no verb the finder reads only that, unless it is the
  // chosen one.
  bool MismasLecturas(const TVerboSinExpresion& v) const {
    const TColeccion* lecturas = LecturasDePalabra(e_, w_);
    // A reading appended or cut since the answer was kept changes the count, and that alone makes
    // the kept answer unusable.
    if (lecturas == nullptr || lecturas->Count != static_cast<int32_t>(v.Lecturas.size())) return false;
    const int32_t elegida = v.Pregunta[6];
    for (int32_t r = 0; r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      const TLecturaDeVerboSinExpresion& k = v.Lecturas[static_cast<size_t>(r)];
      if (l == nullptr) {
        if (k.Campos[0] != 0) return false;
        continue;
      }
      if (k.Campos[0] == 0 || k.Campos[1] != l->ParteDeOracion) return false;
      // Presence and part of speech have already been compared, which is enough for a reading the
      // finder would pass over.
      if (l->ParteDeOracion != PartOfSpeech::Verb && r != elegida) continue;
      if (CamposLeidos(l) != k.Campos || std::strcmp(TextoDe(l->FormaEspanola), k.Forma.c_str()) != 0) return false;
    }
    return true;
  }

  // True when a kept answer was given again. Otherwise takes down the
  // readings as the finder is about to read them, for the answer it may keep.
  bool RepetirSinExpresion(TVerboSinExpresion& p) {
    // Filled before Repetida is asked, because the kept answers are compared by it as well.
    p.Fuente = ObtenerPosicionInicialDePalabra(e_, w_);
    if (Repetida(p)) return true;
    const TColeccion* lecturas = LecturasDePalabra(e_, w_);
    // Leaves the list of readings empty, and RecordarSinExpresion keeps no question without
    // readings.
    if (lecturas == nullptr) return false;
    p.Lecturas.reserve(static_cast<size_t>(lecturas->Count));
    for (int32_t r = 0; r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      p.Lecturas.push_back({CamposLeidos(l), l == nullptr ? std::string() : std::string(TextoDe(l->FormaEspanola))});
    }
    return false;
  }

  bool Repetida(const TVerboSinExpresion& p) {
    const auto* cache = static_cast<const TCacheDeFrases*>(e_->CacheDeFrases);
    if (cache == nullptr) return false;
    for (const TVerboSinExpresion& v : cache->VerbosSinExpresion) {
      if (v.Palabra != p.Palabra || v.Continuacion != p.Continuacion ||
          std::bit_cast<uint64_t>(v.Pregunta) != std::bit_cast<uint64_t>(p.Pregunta) || v.Fuente != p.Fuente ||
          !MismasLecturas(v)) {
        continue;
      }
      // The searches are replayed in their first order, so the shared candidate table ends as the
      // last of them left it, just as after a full run.
      for (const TBusquedaSinExpresion& b : v.Busquedas) {
        if (b.Vacia) {
          // What the cache's empty answer leaves: no candidates, and the
          // continuation recorded for a fixed word before the verb.
          e_->NumeroDeExpresiones = 0;
          if (cont_ >= 0 && cont_ < w_) e_->ContinuacionDeExpresiones = cont_;
          e_->LongitudDeCandidatas = 0;
          continue;
        }
        // This search had found candidates, but none of the tense asked. It is run again for what
        // it leaves in the table, and its answer should again be 0.
        const int32_t L = BuscarExpresionesDesdePalabra(ctx_, e_, w_, b.Lectura, cont_, b.Marca, tiempo_);
        e_->LongitudDeCandidatas = L;
        // Only a search the cache no longer answers can find one now: the
        // finder then weighs the word in full.
        if (L > 0) return false;
      }
      return true;
    }
    return false;
  }

  // Keeps an empty answer whose question still stands as it was asked.
  void RecordarSinExpresion(TVerboSinExpresion&& p, uint8_t lectura) {
    // A found candidate bars keeping even when no reading came of it: weighing candidates parses
    // and may add readings, which a replay of the searches alone would not do.
    if (lectura != 255 || hallada_ || adjuntas_ != nullptr || p.Lecturas.empty()) return;
    // The finder's own work may have changed the word. The answer is kept only if letter, choice,
    // count, source position and readings are still those the question was put under.
    if (e_->LetraElegida[w_] != static_cast<char>(p.Pregunta[5]) || e_->LecturaElegida[w_] != p.Pregunta[6] ||
        ObtenerNumeroDeLecturas(e_, w_) != p.Pregunta[7] || ObtenerPosicionInicialDePalabra(e_, w_) != p.Fuente ||
        !MismasLecturas(p)) {
      return;
    }
    const TColeccion* lecturas = LecturasDePalabra(e_, w_);
    for (int32_t r = 0; r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe("unir") == 0) return;
    }
    // Empties the finder's list of searches, so this has to be the last use of it.
    p.Busquedas = std::move(busquedas_);
    TCacheDeFrases* cache = ObtenerCacheDeFrases(e_->CacheDeFrases);
    if (cache != nullptr) cache->VerbosSinExpresion.push_back(std::move(p));
  }

  // Hands the record over to the caller, who frees it with LiberarLecturasAdjuntas. A record
  // without readings is freed here and answered as nothing found.
  bool Fin(TLecturasAdjuntas*& adjuntas) {
    adjuntas = adjuntas_;
    if (adjuntas == nullptr) return false;
    if (adjuntas->Lecturas.Count == 0) {
      LiberarLecturasAdjuntas(e_, adjuntas);
      return false;
    }
    adjuntas->Estado = 0;
    return true;
  }

 private:
  // The record is made at the first reading attached: nearly every verb
  // tried heads no expression, and it would be made only to be dropped.
  void Adjuntar(int32_t r) {
    TLecturaEsp* l = LecturaDePalabra(e_, w_, r);
    if (l == nullptr) return;
    if (adjuntas_ == nullptr) {
      adjuntas_ = CrearLecturasAdjuntas(e_, w_, cont_, tipo_);
      if (adjuntas_ == nullptr) return;
      // The holders named here stay the word's readings.
      adjuntas_->PoseeLecturas = 0;
    }
    adjuntas_->Lecturas.Agregar(l);
  }

  // Person 0 means the subject sets no condition, so the reading's own person is not looked at.
  bool Concuerda(int32_t r) const {
    return persona_ == 0 ||
           ConcuerdaPersonaConVerbo(persona_, tipoSemantico_, ObtenerPersonaDeLectura(e_, w_, r),
                                    TieneSePronominalLectura(e_, w_, r), ObtenerSegundoRasgoDeLectura(e_, w_, r),
                                    ObtenerTiempoVerbalDeLectura(e_, w_, r), ObtenerCliticoDeLectura(e_, w_, r, 1),
                                    ObtenerSubcategoriaDeLectura(e_, w_, r));
  }

  // Decides whether the search runs its pronominal stage. A requested se, a reflexive clitic or a
  // pronominal se turns the mark on; it goes off again when the reading is itself pronominal or a
  // pronominal verb reading is found for the last form explored.
  uint8_t MarcaSe(int32_t r) {
    uint8_t marca = se_ != 0 ? 1
                    : (EsVerboConCliticoReflexivo(e_, w_, r) || TieneSePronominalLectura(e_, w_, r)) ? 1
                                                                                                      : 0;
    if (marca == 1) {
      // The test for a pronominal reading may move the selected reading. It is put back so that a
      // run which finds nothing leaves it untouched, which the kept empty answers count on.
      const uint8_t seleccionada = e_->LecturaSeleccionada;
      if (EsPronominalLectura(e_, w_, r) || ElegirLecturaVerboPronominalDe(e_, w_, ultimaForma_.c_str())) marca = 0;
      e_->LecturaSeleccionada = seleccionada;
    }
    return marca;
  }

  // Tries one verb reading. The first that succeeds gives the finder's answer; later ones only
  // attach further readings and may raise the longest length.
  void Probar(int32_t r, uint8_t& lectura) {
    // Without a subject, the reading's own person is what candidates are matched against and what
    // the derived reading receives.
    personaAMatch_ = persona_ != 0 ? persona_ : ObtenerPersonaDeLectura(e_, w_, r);
    uint8_t encontrada = 255;
    if (AgregarLecturas(r, encontrada, MarcaSe(r))) {
      if (lectura == 255) lectura = encontrada;
      if (e_->LongitudDeCandidatas > mayor_) mayor_ = e_->LongitudDeCandidatas;
    }
  }

  void DecididaSimple(int32_t r, uint8_t verboB, uint8_t& lectura) {
    if (!LecturaAdmitidaPorContexto(ctx_, e_, 'J', w_, r) || !Concuerda(r)) return;
    if (tiempo_ != kCualquierTiempo && ObtenerTiempoVerbalDeLectura(e_, w_, r) != tiempo_) return;
    // The subject's semantic type is tested against the verb's own traits only when the caller
    // asked for it.
    if (verboB != 0) {
      const TLecturaEsp* l = LecturaDePalabra(e_, w_, r);
      if (!CumpleRestriccionDeSujeto(tipoSemantico_, l->PrimerRasgo, l->Genero, l->Subcategoria)) return;
    }
    Probar(r, lectura);
  }

  // True when the chosen expression reading settles the search.
  bool ElegidaMultiple(int32_t r, uint8_t& lectura, uint8_t& longitud) {
    // The chosen expression must continue at the position asked about. If it belongs elsewhere,
    // the search is settled with nothing attached.
    if (!SegundaPalabraAsociadaEs(e_, w_, r, cont_) || !LecturaAdmitidaPorContexto(ctx_, e_, 'J', w_, r)) {
      return true;
    }
    // The expression fits the place but not this subject or clause group, so the word's plain verb
    // readings are weighed instead.
    if (!LecturaCumpleTipoPersonaYRestriccion(e_, w_, r, persona_, tipoSemantico_, grupo_)) {
      Explorar(ObtenerNumeroDeLecturas(e_, w_), lectura);
      return false;
    }
    lectura = static_cast<uint8_t>(r);
    longitud = static_cast<uint8_t>(ObtenerLongitudDeExpresion(e_, w_, r) + 1);
    Adjuntar(r);
    return true;
  }

  // `n` was counted before the loop, so readings appended while it runs are not explored
  // themselves.
  void Explorar(int32_t n, uint8_t& lectura) {
    int32_t ultimaPersona = 255;
    int32_t ultimoTiempo = 255;
    for (int32_t r = 0; r < n; ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, w_, r);
      if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Verb ||
          !LecturaAdmitidaPorContexto(ctx_, e_, 'J', w_, r) || !Concuerda(r)) {
        continue;
      }
      const int32_t t = l->TiempoVerbal;
      if (tiempo_ == kCualquierTiempo ? t == 9 : t != tiempo_) continue;
      // Expression readings, whose length is nonzero, are results of an earlier search and not
      // verbs to start one from.
      if (l->LongitudDeExpresion != 0) continue;
      const int32_t p = persona_ != 0 ? persona_ : l->Persona;
      // Skips a reading that would ask the same search as the last one tried. In tense 2 without a
      // subject, the same form in person 1 and then 3 is tried once, while persons 1 and 2 are
      // both tried. Skipped readings do not move the comparison.
      if (l->FormaEspanola.CompareTextAnyApostrophe(ultimaForma_.c_str()) == 0 && t == ultimoTiempo) {
        const bool mismaForma = (p == 1 || p == 3) && (ultimaPersona == 1 || ultimaPersona == 3) &&
                                (t == 2 || t == 5 || t == 6 || t == 7 || t == 8 || t == 11 || (t >= 14 && t <= 17));
        if (p == ultimaPersona || mismaForma) continue;
      }
      // Must be set before Probar, because MarcaSe looks for a pronominal reading of this form.
      ultimaForma_ = TextoDe(l->FormaEspanola);
      ultimaPersona = p;
      ultimoTiempo = t;
      Probar(r, lectura);
    }
  }

  // Decides whether a candidate's entry suits this verb reading and clause group before anything
  // is derived from it. Entries of subcategory 7 or lower face only the first test.
  bool Conservar(int32_t r, const TExpresionCandidataEsp& c, const TRegistroPalabra& w) {
    const uint8_t sub = w.Subcategoria;
    if ((sub == 3 || sub == 10) && ObtenerTiempoVerbalDeLectura(e_, w_, r) == 9) return false;
    const std::string cabeza = w.Palabra;
    // An entry above 7 with this mark is kept in clause group 5 only, except that a subcategory 10
    // entry ending in " que" is also kept in group 4.
    if (c.IndicadoresEspanoles[5] != 0 && sub > 7 && grupo_ != 5 &&
        !(sub == 10 && grupo_ == 4 && TerminaEn(cabeza, " que", 4))) {
      return false;
    }
    // A verb that carries a clitic without se rules out an entry above 7. The exception is a
    // third-person verb with a simple clitic, followed by a term, whose entry does not end in "
    // que".
    if (sub > 7 && ObtenerCliticoDeLectura(e_, w_, r, 1) != 0 && !TieneSePronominalLectura(e_, w_, r) &&
        !(EsVerboTerceraPersonaConCliticoSimple(e_, w_, r) && HayTerminoTrasVerbo(w) &&
          !TerminaEn(cabeza, " que", 4))) {
      return false;
    }
    if (sub > 7) {
      // The last word the candidate covers: with continuation 5 and coverage 3, verb included, it
      // is word 6, and word 7 is the one tested for "de".
      const int32_t ultima = cont_ + Cubiertas(c) - 2;
      const uint8_t seleccionada = e_->LecturaSeleccionada;
      // The order of the tests matters: the form test reads the selected reading as the category
      // test on the same word left it. The reading from before is restored below.
      const bool deTrasNombre = PalabraPuedeSerCategoria(ctx_, e_, ultima, 'H', 0) &&
                                PalabraPuedeSerCategoria(ctx_, e_, ultima + 1, 'G', 0) &&
                                LecturaTieneFormaEspanola(e_, ultima + 1, e_->LecturaSeleccionada, "de");
      e_->LecturaSeleccionada = seleccionada;
      if (deTrasNombre) return false;
    }
    return true;
  }

  // Parses the term after the verb only to learn whether there is one. The trial node is freed
  // either way.
  bool HayTerminoTrasVerbo(const TRegistroPalabra& w) {
    if (ContarPalabras(w.Palabra, 0) < 1 || w.Subcategoria <= 7) return false;
    TNodoEsp* termino = nullptr;
    const bool hay = ReconocerTerminoDePreposicion(ctx_, e_, w_ + 1, false, 0, termino);
    LiberarListaDeNodos(e_, termino);
    return hay;
  }

  int32_t Derivar(int32_t r, const TExpresionCandidataEsp& c, const TRegistroPalabra& w, const TRegistroPalabra& v) {
    return AgregarLecturaDerivada(ctx_, e_, w_, r, c, w, v, cont_, personaAMatch_, false);
  }

  // Goes through the whole table at the current length and attaches each candidate that passes.
  // `encontrada` ends as the last of them, not the first.
  bool Candidatas(int32_t r, uint8_t& encontrada) {
    bool hallada = false;
    for (int32_t k = 1; k <= e_->NumeroDeExpresiones; ++k) {
      // A copy, so the candidate stays the same while the steps below, some of which parse, work
      // with the shared state.
      const TExpresionCandidataEsp c = e_->Expresiones[k];
      // The length is passed without the verb, which is how Alcance counts: a current length of 3
      // stands for an Alcance of 2.
      if (!RanuraCumpleTipoPersonaYRestriccion(ctx_, e_, e_->LongitudDeCandidatas - 1, personaAMatch_,
                                               tipoSemantico_, grupo_, w_, k, e_->ContinuacionDeExpresiones)) {
        continue;
      }
      TRegistroPalabra w;
      if (!LeerEntradaEspanola(ctx_, c.PosicionDeEntrada, w) || w.ParteDeLaOracion != PartOfSpeech::Verb) continue;
      if (!Conservar(r, c, w)) continue;
      TRegistroPalabra v;
      if (!SacarPrimeraTraduccionDePosicion(ctx_, w.Posicion, e_->TraduccionesDeUsuarioPrimero, v) ||
          v.RasgoIngles2 == 13) {
        continue;
      }
      // An earlier search of the same word may already have appended this reading. Using it again
      // keeps the list from growing with duplicates on repeated attempts.
      int32_t indice = BuscarLecturaDeExpresionExistente(LecturasDePalabra(e_, w_), w.Posicion, v.Posicion, tiempo_);
      if (indice < 0) indice = Derivar(r, c, w, v);
      if (indice < 0) continue;
      encontrada = static_cast<uint8_t>(indice);
      Adjuntar(indice);
      hallada = true;
    }
    return hallada;
  }

  // Takes the longest coverage first and goes to a shorter one only when no candidate of the
  // present length gave a reading. With coverages 4 and 3, the 3 is tried only after the 4 has
  // failed.
  bool AgregarLecturas(int32_t r, uint8_t& encontrada, uint8_t marcaSe) {
    encontrada = 255;
    bool vacia = false;
    const int32_t L = BuscarDesdePalabra(ctx_, e_, w_, r, cont_, marcaSe, tiempo_, vacia);
    e_->LongitudDeCandidatas = L;
    // Noted for failed searches too, since these are the ones Repetida replays later.
    busquedas_.push_back({r, marcaSe, vacia});
    if (L <= 0) return false;
    hallada_ = true;
    for (;;) {
      if (Candidatas(r, encontrada)) return true;
      if (!ElegirSiguienteLongitudDeExpresion(e_)) return false;
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t w_;
  // Where the rest of the expression starts. It may lie before the verb, as with a relative word.
  int32_t cont_;
  uint8_t tipo_;
  uint8_t se_;
  uint8_t tiempo_;
  uint8_t grupo_;
  // 0 when the subject sets no condition.
  uint8_t persona_ = 0;
  uint8_t tipoSemantico_ = 0;
  // Set by Probar for the reading on trial; the slot test and Derivar both read it, so it must be
  // current before AgregarLecturas runs.
  uint8_t personaAMatch_ = 0;
  std::string ultimaForma_;
  // The longest coverage at which a reading was attached, verb included.
  int32_t mayor_ = 0;
  // Stays nil until the first reading is attached; Fin passes it to the caller.
  TLecturasAdjuntas* adjuntas_ = nullptr;
  // The searches asked, and whether one of them found a candidate.
  std::vector<TBusquedaSinExpresion> busquedas_;
  bool hallada_ = false;
};

}  // namespace

// Gives the longest coverage of the asked tense and leaves the filtered table in the state. The
// caller has to store the answer as LongitudDeCandidatas before deriving readings.
int32_t BuscarExpresionesDesdePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra,
                                      int32_t lectura, int32_t continuacion, uint8_t marcaSe,
                                      uint8_t tiempoPedido) {
  bool vacia = false;
  return BuscarDesdePalabra(contexto, e, palabra, lectura, continuacion, marcaSe, tiempoPedido, vacia);
}

// Makes a fresh finder for each call, so only the word's readings, the sentence state and the
// phrase cache carry over between calls. The outputs are reset before the nil test and can be read
// after a failure. On true the caller owns `adjuntas`.
bool BuscarExpresionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra, int32_t continuacion,
                            const TNodoEsp* sujeto, uint8_t indicadorVerbalB, uint8_t tipoDeClausula,
                            TLecturasAdjuntas*& adjuntas, uint8_t& lectura, uint8_t& longitud, uint8_t indicadorSe,
                            uint8_t tiempoPedido) {
  adjuntas = nullptr;
  lectura = 255;
  longitud = 0;
  if (e == nullptr) return false;
  Buscador b(contexto, e, palabra, continuacion, sujeto, tipoDeClausula, indicadorSe, tiempoPedido);
  return b.Ejecutar(indicadorVerbalB, adjuntas, lectura, longitud);
}

// Two readings count as the same expression when both dictionary positions agree and the tense
// fits. With no tense asked, a reading of tense 9 is passed over. Gives the first index, or -1.
int32_t BuscarLecturaDeExpresionExistente(const TColeccion* lecturas, int32_t posicionEspanola,
                                          int32_t posicionInglesa, uint8_t tiempoPedido) {
  if (lecturas == nullptr) return -1;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr || l->PosicionEspanola != posicionEspanola || l->PosicionInglesa != posicionInglesa) continue;
    if (tiempoPedido == kCualquierTiempo ? l->TiempoVerbal != 9 : l->TiempoVerbal == tiempoPedido) return k;
  }
  return -1;
}

// Moves to the widest coverage strictly below the present one: from 4 with coverages 4, 3 and 2 it
// goes to 3, then 2, then 0 with the answer false. The strict step down is what ends the loop in
// AgregarLecturas.
bool ElegirSiguienteLongitudDeExpresion(TRegGlobalEsp* e) {
  int32_t mejor = 0;
  for (int32_t k = 1; k <= e->NumeroDeExpresiones; ++k) {
    const int32_t n = Cubiertas(e->Expresiones[k]);
    if (n < e->LongitudDeCandidatas && n > mejor) mejor = n;
  }
  e->LongitudDeCandidatas = mejor;
  return mejor > 0;
}

// Searches, checks and only then builds: until ComprobarVerboDeClausula passes, the clause, the
// verb node and the position stay untouched, so a failure there needs no undoing of the tree.
// Readings added to the word by the search do remain.
bool ReconocerVerboDeExpresion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TArgumentosDeVerboDeExpresion& a,
                               TNodoEsp*& clausula, TNodoEsp*& verbo, int32_t& posicion) {
  if (e == nullptr) return false;
  // A verb node with a reference word already belongs to an expression and is not given a second
  // one.
  if (verbo != nullptr && verbo->PalabraReferencia != -1) return false;
  e->ExpresionEncontrada = 0;
  const int32_t w = a.PosicionDelVerbo;
  // Counted before the search, so `n` is also the index of the first reading the search appends.
  const int32_t n = ObtenerNumeroDeLecturas(e, w);
  const uint8_t tiempo = a.TiempoPedido < 0 ? kCualquierTiempo : static_cast<uint8_t>(a.TiempoPedido);
  int32_t continuacion = a.Continuacion;
  TLecturasAdjuntas* adjuntas = nullptr;
  uint8_t lectura = 255;
  uint8_t longitud = 0;
  if (BuscarExpresionDeVerbo(ctx, e, w, continuacion, a.Sujeto, a.IndicadorVerbalB, a.TipoDeClausula, adjuntas,
                             lectura, longitud, a.IndicadorSe, tiempo)) {
    if (EsTipoDeClausula1a4(a.TipoDeClausula)) {
      // The first word after the expression: with continuation 5 and length 3, verb included,
      // words 5 and 6 are covered and the term must start at 7.
      const int32_t p = continuacion + longitud - 1;
      const bool preposicional = verbo != nullptr ? ExpresionDeVerboTerminaAntesDe(e, verbo, p)
                                                  : ExpresionTerminaAntesDe(e, w, continuacion, p, lectura);
      TNodoEsp* termino = nullptr;
      const bool hay = ReconocerTerminoDePreposicion(ctx, e, p, preposicional, a.Nivel, termino);
      LiberarListaDeNodos(e, termino);
      // Without a term after it, only the first reading the search made
      // stays; the rest are cut back, and the step goes on with that one.
      if (!hay) {
        RecortarLecturasDesde(e, w, n);
        // With 3 readings before the search and reading 5 chosen, the cut leaves index 3 as the
        // only new one, so the choice moves there.
        if (lectura > n) lectura = static_cast<uint8_t>(n);
      }
    }
    // Nothing continues at the position asked, so in a relative clause of these types the relative
    // word itself is tried as the expression's other part, and it becomes the continuation on
    // success.
    e->ExpresionEncontrada = 1;
  } else if (a.ModoRelativo != 0 && a.PalabraRelativa >= 0 && EsTipoDeClausula5o8o9(a.TipoDeClausula)) {
    LiberarLecturasAdjuntas(e, adjuntas);
    if (BuscarExpresionDeVerbo(ctx, e, w, a.PalabraRelativa, a.Sujeto, a.IndicadorVerbalB, a.TipoDeClausula,
                               adjuntas, lectura, longitud, a.IndicadorSe, tiempo)) {
      continuacion = a.PalabraRelativa;
      e->ExpresionEncontrada = 1;
    }
  }
  // Only the record goes. It does not own its readings, so they stay with the word and the index
  // in `lectura` still holds.
  LiberarLecturasAdjuntas(e, adjuntas);
  // Also stops an index that no longer names a reading after the cut above.
  if (e->ExpresionEncontrada == 0 || lectura >= ObtenerNumeroDeLecturas(e, w)) return false;

  TComprobacionDeVerbo cv;
  cv.Sujeto = a.Sujeto;
  cv.PalabraRelativa = a.PalabraRelativa;
  cv.ModoRelativo = a.ModoRelativo;
  cv.IndicadorRelativo = a.IndicadorRelativo;
  cv.TipoDeClausula = a.TipoDeClausula;
  cv.IndicadorF = a.IndicadorF;
  cv.TiempoPedido = tiempo;
  cv.Pasada = a.Pasada;
  if (!ComprobarVerboDeClausula(e, w, lectura, cv)) return false;

  const bool nuevo = verbo == nullptr;
  if (nuevo) {
    verbo = CrearNodoVerbo(e, w, lectura, a.ModoRelativo);
  } else {
    verbo->LecturaElegida = lectura;
  }
  // Binds the node to the expression; a later call with this node is refused by the test at the
  // top.
  verbo->PalabraReferencia = continuacion;
  LiberarLecturasAdjuntas(e, verbo->LecturasAdjuntas);
  if (a.PalabraRelativa != -1) {
    // When the expression used up the relative word, the verb has no companion left. Otherwise the
    // relative word is kept with its reading.
    if (a.PalabraRelativa == continuacion) {
      verbo->PalabraCompanera = -1;
      verbo->LecturaCompanera = 255;
    } else {
      verbo->PalabraCompanera = a.PalabraRelativa;
      verbo->LecturaCompanera = a.LecturaRelativa;
    }
  }
  if (clausula != nullptr) {
    clausula->PalabraNucleo = w;
    clausula->LecturaNucleo = lectura;
  }
  // A node the caller brought is neither added to the clause nor counted again; only a new verb
  // moves the position past itself.
  if (nuevo) {
    if (clausula != nullptr) AgregarHijo(clausula, verbo);
    ++posicion;
  }
  verbo->Referencia = a.Sujeto;
  // The expression's words follow the verb and become a node after it, and the position moves past
  // them. Without a clause there is no place for that node: it is freed, and the position has
  // moved at most past the verb.
  if (continuacion > w) {
    TNodoEsp* expresion = CrearNodoDeExpresion(e, continuacion, -1, 0, longitud);
    if (clausula != nullptr) {
      AgregarHijo(clausula, expresion);
    } else {
      LiberarListaDeNodos(e, expresion);
      return true;
    }
    posicion += ContarPalabrasDeNodo(expresion);
  } else if (EsTipoDeClausulaConFrasePronominalInicial(a.TipoDeClausula) && clausula != nullptr) {
    TNodoEsp* otro = nullptr;
    // The expression's words come before the verb here, so the clause's existing part is converted
    // instead of a new node being added, and the position does not move.
    ConvertirPreposicionEnExpresion(e, clausula, otro, longitud);
  }
  return true;
}

// Looks only for expressions in the past participle and derives an adjectival reading from each
// usable candidate. Several may be appended: `nueva` names the last, and `longitud` is the longest
// coverage the search gave.
bool AgregarLecturaAdjetivalDeExpresion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t palabra, uint8_t lectura,
                                        int32_t continuacion, uint8_t& nueva, uint8_t& longitud) {
  nueva = 255;
  longitud = 0;
  if (e == nullptr) return false;
  const int32_t L = BuscarExpresionesDesdePalabra(ctx, e, palabra, lectura, continuacion, 0, kParticipioPasado);
  // Needed before AgregarLecturaDerivada, which works out the last associated word from it.
  e->LongitudDeCandidatas = L;
  if (L <= 0) return false;
  bool hecha = false;
  for (int32_t k = 1; k <= e->NumeroDeExpresiones; ++k) {
    const TExpresionCandidataEsp c = e->Expresiones[k];
    TRegistroPalabra w;
    if (!LeerEntradaEspanola(ctx, c.PosicionDeEntrada, w) || w.ParteDeLaOracion != PartOfSpeech::Verb) continue;
    TRegistroPalabra v;
    if (!SacarPrimeraTraduccionDePosicion(ctx, w.Posicion, e->TraduccionesDeUsuarioPrimero, v) ||
        v.RasgoIngles2 == 13) {
      continue;
    }
    const int32_t indice = AgregarLecturaDerivada(ctx, e, palabra, lectura, c, w, v, continuacion, 0, true);
    if (indice < 0) continue;
    nueva = static_cast<uint8_t>(indice);
    longitud = static_cast<uint8_t>(L);
    hecha = true;
  }
  return hecha;
}

// Asks whether the words at `posicion` belong to an expression of the verb rather than to the
// phrase read there. The phrases are parsed on trial and freed, and the verb's chosen reading is
// restored, though readings the search added stay with the word.
bool ContinuaExpresionDeVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                              const TContinuacionDeExpresion& a) {
  TNodoEsp* verbo = a.Verbo;
  if (e == nullptr || a.Pasada == 0 || verbo == nullptr) return false;
  TLecturasAdjuntas* adjuntas = nullptr;
  TLecturasAdjuntas* otras = nullptr;
  uint8_t r = 255;
  uint8_t longitud = 0;
  if (!BuscarExpresionDeVerbo(ctx, e, verbo->PrimeraPalabra, posicion, a.Sujeto, 1, a.TipoDeClausula, adjuntas, r,
                              longitud, 0, a.TiempoPedido)) {
    LiberarLecturasAdjuntas(e, adjuntas);
    return false;
  }
  const int32_t palabras = ContarPalabrasDeNodo(a.Frase);
  const uint8_t guardada = verbo->LecturaElegida;
  // The word after the expression: from position 5 with length 3, verb included, it is 7.
  const int32_t tras = posicion + longitud - 1;
  // Tries a pronominal phrase after the expression. The outer `f` holds the node and is freed at
  // the end of the method; a failed attempt leaves it nil.
  auto frase = [&](uint8_t lectura, TNodoEsp*& f) {
    TArgumentosDeFrasePronominal fp;
    fp.Derivados = ExpresionTerminaAntesDe(e, verbo->PrimeraPalabra, posicion, tras, lectura);
    fp.TipoDeClausula = a.TipoDeClausula;
    fp.Nivel = a.Nivel;
    fp.IndicadorC = a.TiempoPedido;
    fp.IndicadorH = 1;
    fp.Coordinar = false;
    fp.ContextoB = verbo;
    fp.ContextoD = a.Sujeto;
    fp.ContextoA = a.ContextoA;
    fp.ContextoC = a.ContextoC;
    fp.ContextoPrevio = a.ContextoPrevio;
    fp.IndicadorM = a.IndicadorM;
    fp.IndicadorL = a.IndicadorL;
    uint8_t directo = 0;
    f = nullptr;
    if (!ReconocerFrasePronominalEspanola(ctx, e, tras, directo, f, fp)) LiberarListaDeNodos(e, f);
    return f != nullptr;
  };
  bool continua = false;
  TNodoEsp* f = nullptr;
  if (EsTipoDeClausula0a12(a.TipoDeClausula)) {
    // The trial reading must be in place before the phrase is parsed, because the verb is passed
    // as its context and the choice afterwards reads it as well.
    verbo->LecturaElegida = r;
    if (frase(r, f)) {
      TEleccionDeVerbo el;
      el.Verbo = verbo;
      el.Sujeto = a.Sujeto;
      el.Objeto = f;
      el.IndicadorVerbalA = a.IndicadorVerbalA;
      el.IndicadorVerbalB = 1;
      el.IndicadorVerbalC = 1;
      el.TipoDeClausula = a.TipoDeClausula;
      el.RevisarCliticos = 1;
      el.Reflexivo = el.CliticoSimple = EsVerboConCliticoReflexivo(e, verbo->PrimeraPalabra, verbo->LecturaElegida);
      el.IndicadorG = a.IndicadorG;
      el.Pasada = a.Pasada;
      el.Continuacion = posicion;
      continua = ElegirLecturaGeneral(ctx, e, el);
      if (continua) {
        // An expression that also runs on past the phrase, into a word that
        // is no preposition, is the longer one's.
        uint8_t r2 = 255;
        uint8_t l2 = 0;
        if (BuscarExpresionDeVerbo(ctx, e, verbo->PrimeraPalabra, posicion + palabras, a.Sujeto, 1,
                                   a.TipoDeClausula, otras, r2, l2, 0, a.TiempoPedido) &&
            !PalabraPuedeSerCategoria(ctx, e, posicion + palabras, 'G', 0)) {
          continua = false;
        }
      }
    }
  } else {
    // For the other clause types the test is reversed: the expression goes on when no phrase can
    // be read after it. The verb keeps its former reading here, and `r` is not tried.
    continua = !frase(guardada, f);
  }
  LiberarListaDeNodos(e, f);
  LiberarLecturasAdjuntas(e, adjuntas);
  LiberarLecturasAdjuntas(e, otras);
  // Undoes the trial reading on each path that comes through here; an early return added above
  // would have to do the same and free the three objects.
  verbo->LecturaElegida = guardada;
  return continua;
}

}  // namespace parlino
