/*
 * Finds the dictionary expressions that begin at a verb and go on at a given word, and keeps them
 * as candidates in the sentence state. The walk grows a text word by word from that point and
 * looks it up at each step, while open words may be switched to their multiword reading on the
 * way. The candidates are then filtered by the verb's person, the greatest length becomes the
 * answer, and joins beyond it are split again. Candidates, joins and the last sense found all live
 * in the shared TRegGlobalIng, so the order of calls matters: a category test can overwrite the
 * sense an earlier one found.
 */
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {
namespace {

constexpr uint8_t kParteVerbo = 9;
constexpr uint8_t kRestriccionExcluida = 13;  // an entry no search may offer as a candidate

// Turns a null buffer into an empty text, because the results go straight into strlen and
// std::string.
const char* Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

bool Igual(const TTira& t, const char* s) { return t.CompareTextAnyApostrophe(s) == 0; }

// A restriction below 7 only counts when the user asked the rules to look at
// complements.
uint8_t Restriccion(const TRegGlobalIng* e, uint8_t valor) {
  // With Sensibilidad 0 a value of 6 becomes 0 while 7 stays 7, so kRestriccionExcluida (13)
  // passes through unchanged; with any other Sensibilidad every value is kept.
  return e->Sensibilidad == 0 && valor < 7 ? 0 : valor;
}

// The possessive adjectives and the reflexive pronouns, with the person each
// agrees with (2 or 5 for "your").
struct TFormaDePersona {
  const char* texto;
  int32_t persona;
  int32_t persona2;
};
// The -1 in persona2 means there is no second person to agree with. No row uses person 0, so an
// unknown person agrees with nothing here.
constexpr TFormaDePersona kPosesivos[] = {{"my", 1, -1},  {"your", 2, 5}, {"his", 3, -1},
                                          {"her", 3, -1}, {"its", 3, -1}, {"our", 4, -1},
                                          {"their", 6, -1}};
// These are compared with the text of a single sentence word, so a row matches only when that one
// word's text holds both parts, as a joined reading can.
constexpr TFormaDePersona kPosesivosPropios[] = {
    {"my own", 1, -1},  {"your own", 2, 5}, {"his own", 3, -1},  {"her own", 3, -1},
    {"its own", 3, -1}, {"our own", 4, -1}, {"their own", 6, -1}};
// Unlike "your", the reflexives tell 2 from 5 by their form, so each row has one person.
constexpr TFormaDePersona kReflexivos[] = {
    {"myself", 1, -1}, {"yourself", 2, -1}, {"himself", 3, -1},    {"herself", 3, -1},
    {"itself", 3, -1}, {"ourselves", 4, -1}, {"yourselves", 5, -1}, {"themselves", 6, -1}};

// The table size is deduced from the argument, so one function serves the three tables. The
// pointer returned points into a constant table and stays valid; null means the word is not
// listed.
template <std::size_t N>
const TFormaDePersona* Buscar(const TFormaDePersona (&tabla)[N], const TTira& w) {
  for (const TFormaDePersona& f : tabla) {
    if (Igual(w, f.texto)) return &f;
  }
  return nullptr;
}

// Takes the null that Buscar gives for an unlisted word and answers false, so the two calls can be
// nested without a test between them.
bool Concuerda(const TFormaDePersona* f, int32_t persona) {
  return f != nullptr && (f->persona == persona || f->persona2 == persona);
}

// A reflexive that agrees with the verb's person is written "oneself" in the
// dictionary.
void GeneralizarReflexivo(TTira& w, int32_t persona) {
  if (Concuerda(Buscar(kReflexivos, w), persona)) w.AssignPChar("oneself");
}

// kNo lets the walk go on with the word as it stands; only kListaLlena makes a walk stop.
enum class TUnion { kNo, kUnida, kListaLlena };

// Joins word k to its longest multiword reading when it is open and may be
// joined, and notes it; a full joined-word list ends the walk instead.
TUnion UnirPalabra(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t k, bool soloDesdeActual) {
  if (soloDesdeActual && k < e->PalabraActual) return TUnion::kNo;
  if (e->LetraLexica[k] != kLetraAbierta) return TUnion::kNo;
  if (!ElegirAcepcionMasLarga(e, k, false)) return TUnion::kNo;
  if (EsLecturaLiteral(e, k) || !PuedeUnirsePalabra(ctx, e, k)) return TUnion::kNo;
  // Tested before the join is made: a join that could not be noted in PalabrasUnidas could not be
  // split again by DeshacerUnionesDeExpresion.
  if (e->NumeroDePalabrasUnidas >= kMaxPalabrasUnidas) return TUnion::kListaLlena;
  if (!UnirExpresionDePalabraAbierta(ctx, e, k)) return TUnion::kNo;
  e->PalabrasUnidas[e->NumeroDePalabrasUnidas++] = k;
  return TUnion::kUnida;
}

// The walk of one search: the verb, the word the expression goes on at, and
// what it has matched so far.
class TBusqueda {
 public:
  TBusqueda(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t v, int32_t c)
      : ctx_(contexto), e_(estado), v_(v), c_(c) {}

  void Ejecutar(bool guion);

 private:
  TUnion Unir(int32_t k, bool soloDesdeActual) { return UnirPalabra(ctx_, e_, k, soloDesdeActual); }
  void Registrar(const TRegistroPalabra& r, int32_t longitud);
  void DesdeAcepcionDelVerbo(int32_t s);
  void RecorrerAcepcion(int32_t& j, TTira& anterior, bool guion);
  // The text of word k as an expression reads it.
  bool TextoDePalabra(int32_t k, TTira& w);
  TDLLList* Continuar(uint8_t clase, int32_t enlace, bool noPrimera);
  void EntradasMasLargas(TDLLList* lista, TTira& e, int32_t k);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  int32_t v_;
  int32_t c_;
  // Set by RecorrerAcepcion to the sense being walked; it stays 0 when the candidates come from
  // DesdeAcepcionDelVerbo.
  int32_t acepcionVerbal_ = 0;
  // The English text matched so far. It is both the key of the next lookup and the text that a
  // recorded candidate receives.
  TTira encontrado_{1, 1};
};

void TBusqueda::Registrar(const TRegistroPalabra& r, int32_t longitud) {
  TDatosDeCandidata d;
  d.AcepcionVerbal = acepcionVerbal_;
  d.PosicionDeEntrada = r.Posicion;
  d.Longitud = longitud;
  d.RestriccionDeComplemento = r.RasgoIngles2;
  d.Indicadores = r.Indicadores;
  d.Atributo1 = r.Rasgo1;
  d.Atributo2 = r.Rasgo2;
  d.Rango = r.Nivel;
  d.TipoDeConstruccion = r.NumeroIngles;
  d.TextoIngles = Texto(encontrado_);
  RegistrarExpresionCandidata(ctx_, e_, d);
}

// Used when a sense of the verb already covers the word the search goes on at, so there is nothing
// to walk: the candidates are the verb entries whose headword equals that sense's own.
void TBusqueda::DesdeAcepcionDelVerbo(int32_t s) {
  TRegistroPalabra propia;
  const int32_t posicionPropia = ObtenerPosicionInglesaAcepcion(e_, v_, s);
  if (!LeerEntradaInglesa(ctx_, posicionPropia, propia)) return;
  encontrado_.AssignPChar(propia.Palabra);
  int32_t n = ObtenerLongitudExpresionAcepcion(e_, v_, s);
  // A sense without a length counts as the verb alone; length 1 is what BuscarExpresionVerbal's
  // callers read as no expression.
  if (n == 0) n = 1;
  ListaDeBusqueda hallados(
      BuscarPalabraLista(ctx_, 1, propia.Palabra, 1, 0, e_->PalabrasDeUsuarioPrimero));
  // Every path returns false, also after a candidate is recorded, so that one match does not end
  // the visit and entries with the same headword are all offered.
  AlgunRegistro(hallados.lista, [&](const TRegistroPalabra& r) {
    if (r.RasgoIngles2 == kRestriccionExcluida || r.ParteDeLaOracion != kParteVerbo) return false;
    // The lookup also lists longer headwords; only entries of this very
    // expression may take its length.
    if (!CompararConGuionPorEspacio(r.Palabra, propia.Palabra)) return false;
    if (r.Posicion != posicionPropia) {
      Registrar(r, n);
      return false;
    }
    // For the sense's own entry the values come from the sense in the sentence state, not from the
    // dictionary record, so the candidate carries the Spanish text and features the sense has
    // there.
    TTira espanol(1, 1);
    ObtenerTextoTraduccionAcepcion(e_, v_, s, espanol);
    TDatosDeCandidata d;
    d.PosicionDeEntrada = posicionPropia;
    d.Longitud = n;
    d.RestriccionDeComplemento = ObtenerComplementoAcepcion(e_, v_, s);
    for (int32_t k = 1; k <= 8; ++k) {
      if (TieneAtributoIndexadoInglesAcepcion(e_, v_, s, k)) {
        // Packs flag k into bit k - 1, the layout RegistrarExpresionCandidata unpacks: flags 1 and
        // 3 give 1 + 4 = 5.
        d.Indicadores = static_cast<uint8_t>(d.Indicadores | (1u << (k - 1)));
      }
    }
    d.Atributo1 = static_cast<uint8_t>(ObtenerAtributo1InglesAcepcion(e_, v_, s));
    d.Atributo2 = static_cast<uint8_t>(ObtenerAtributo2InglesAcepcion(e_, v_, s));
    d.Rango = static_cast<uint8_t>(ObtenerRangoAcepcion(e_, v_, s));
    d.TipoDeConstruccion = ObtenerNumeroInglesAcepcion(e_, v_, s);
    d.TextoIngles = Texto(encontrado_);
    d.TextoEspanol = Texto(espanol);
    RegistrarExpresionCandidata(ctx_, e_, d);
    return false;
  });
}

// Only the text and the success answer are wanted; clase and enlace are dropped, since inside a
// walk they come from the verb form or from the last entry matched.
bool TBusqueda::TextoDePalabra(int32_t k, TTira& w) {
  int32_t j = 0;
  uint8_t clase = 0;
  int32_t enlace = 0;
  return ObtenerFormaParaExpresion(e_, k, j, w, clase, enlace, 0, 1, 0);
}

// Looks up the current text from the point enlace gives, with clase choosing the kind of lookup.
// Any clase outside 1 to 3 gives null, which the walk takes as the end of the expression.
TDLLList* TBusqueda::Continuar(uint8_t clase, int32_t enlace, bool noPrimera) {
  const uint8_t prefijo = noPrimera ? 1 : 0;
  switch (clase) {
    case 1:
      return BuscSeqDesdeLista(ctx_, 1, Texto(encontrado_), enlace, 20, prefijo, 0);
    case 2:
      return BuscBinDesdeLista(ctx_, 1, Texto(encontrado_), enlace, prefijo, 0, 0);
    case 3:
      return BuscBinDesdeLista(ctx_, 1, Texto(encontrado_), enlace, prefijo, 0, 1);
    default:
      return nullptr;
  }
}

void Agregar(TTira& e, const TTira& w) {
  const char* t = Texto(e);
  const std::size_t largo = std::strlen(t);
  // No blank goes in at the start, after a hyphen or before "'s", so that "one" and "'s" give
  // "one's" and the text keeps the spelling of a headword.
  if (largo > 0 && !EsGuion(t[largo - 1]) && !Igual(w, "'s")) e.AppendPChar(" ");
  e.Append(w);
}

// Called when the walked text is no entry itself but longer entries may start with it: each
// headword is followed further into the sentence on its own. With "take care" read up to word k,
// "take care of" needs "of" at k + 1.
void TBusqueda::EntradasMasLargas(TDLLList* lista, TTira& e, int32_t k) {
  if (lista == nullptr) return;
  const int32_t persona = ObtenerPersonaAcepcion(e_, v_, e_->AcepcionElegida[v_]);
  for (int32_t n = 0; n < lista->Count(); ++n) {
    TRegistroPalabra h;
    if (!lista->GetRecord(n, h)) continue;
    if (h.RasgoIngles2 == kRestriccionExcluida || h.ParteDeLaOracion != kParteVerbo) continue;
    // Each headword extends e with its own words, so the text is put back before the next one is
    // tried.
    TTira copia = e;
    int32_t q = k + 1;
    const int32_t palabras = ContarPalabrasDeOracion(e_);
    while (ContarPalabras(h.Palabra, 1) > ContarPalabras(Texto(e), 1) &&
           EsPrefijoDeExpresion(Texto(e), h.Palabra) && q < palabras) {
      if (Unir(q, true) == TUnion::kListaLlena) break;
      TTira w(1, 1);
      if (!TextoDePalabra(q, w)) break;
      // Here a possessive becomes "one's" whatever its person, while a reflexive still has to
      // agree with the verb.
      if (Buscar(kPosesivos, w) != nullptr || Igual(w, "one's")) {
        w.AssignPChar("one's");
      } else {
        GeneralizarReflexivo(w, persona);
      }
      Agregar(e, w);
      const std::size_t largo = std::strlen(Texto(e));
      // The length test comes first because the std::string built next reads exactly largo
      // characters of the headword.
      if (std::strlen(h.Palabra) < largo ||
          !CompararConGuionPorEspacio(Texto(e), std::string(h.Palabra, largo).c_str())) {
        break;
      }
      ++q;
    }
    if (ContarPalabras(h.Palabra, 1) == ContarPalabras(Texto(e), 1) &&
        CompararConGuionPorEspacio(Texto(e), h.Palabra)) {
      encontrado_.AssignPChar(h.Palabra);
      // q is one past the last word matched. With c_ 5 and words 5 and 6 matched, q is 7 and the
      // length 7 - 5 + 1 = 3, the verb counted.
      Registrar(h, q - c_ + 1);
    }
    const auto largo = static_cast<int32_t>(std::strlen(Texto(e)));
    // A headword that sorts after the text ends the whole scan. The text is then not put back,
    // which does no harm as the caller leaves its walk right after.
    if (CompararInicioConApostrofos(h.Palabra, Texto(e), largo) > 0) return;
    e = copia;
  }
}

// Walks the sentence for one verb sense, at most twice. The first walk takes possessives as
// written and counts those that agree; if there was exactly one, the second writes it as "one's"
// or "one's own", the form a headword has.
void TBusqueda::RecorrerAcepcion(int32_t& j, TTira& anterior, bool guion) {
  int32_t posesivos = 0;
  bool propio = false;
  const int32_t palabras = ContarPalabrasDeOracion(e_);
  for (bool otraPasada = true; otraPasada;) {
    otraPasada = false;
    encontrado_.AssignPChar("");
    TTira e(1, 1);
    uint8_t clase = 0;
    int32_t enlace = 0;
    if (!ObtenerFormaParaExpresion(e_, v_, j, e, clase, enlace, 1, 0, 0)) return;
    acepcionVerbal_ = j;
    // "can" before "use" with a complement is looked up as "could", so that entries beginning
    // "could use" are reached from it.
    if (ObtenerTiempoVerbalAcepcion(e_, v_, e_->AcepcionElegida[v_]) == 3 && Igual(e, "can") &&
        EsTextoInglesAcepcion(e_, v_ + 1, 0, "use")) {
      uint8_t division = 0;
      int32_t cabezaDeLista = -1;
      int32_t nucleo = -1;
      if (BuscarComplemento(ctx_, e_, division, cabezaDeLista, nucleo, false, false, false,
                            v_ + 1, false)) {
        e.AssignPChar("could");
      }
    }
    int32_t k = c_;
    // Senses that share a form would repeat the same lookups, so a form equal to the previous one
    // is skipped. The second walk has the same form by design, and the count of 1 lets it through.
    if (posesivos != 1 && e.CompareTextAnyApostrophe(Texto(anterior)) == 0) return;
    anterior = e;
    if (clase == 0) return;
    int32_t persona = 0;
    int32_t tiempo = 0;
    // While the analysis has not passed the verb, its sense is not settled, so person and tense
    // come from the sense the category test has just found; afterwards they come from the chosen
    // one. If the test fails both stay 0.
    if (e_->PalabraActual <= v_) {
      if (PuedeSerCategoria(ctx_, e_, v_, 'K', 0)) {
        persona = ObtenerPersonaAcepcion(e_, v_, e_->AcepcionEncontrada);
        tiempo = ObtenerTiempoVerbalAcepcion(e_, v_, e_->AcepcionEncontrada);
      }
    } else {
      persona = ObtenerPersonaAcepcion(e_, v_, e_->AcepcionElegida[v_]);
      tiempo = ObtenerTiempoVerbalAcepcion(e_, v_, e_->AcepcionElegida[v_]);
    }
    const bool generalizar = posesivos == 1;
    while (k < palabras) {
      // When the search did not start from a hyphenated word, a hyphenated one stops the walk
      // unless it has a multiword sense of its own.
      if (!guion && EsPalabraConGuion(e_, k)) {
        int32_t alcance = 0;
        if (BuscarAcepcionMasLargaDePalabra(e_, k, alcance) < 0 || alcance <= 0) break;
      }
      if (Unir(k, false) == TUnion::kListaLlena) break;
      TTira w(1, 1);
      if (!TextoDePalabra(k, w)) break;
      // The count goes from 1 to 2 at the replacement, so only the first fitting possessive of the
      // second walk is rewritten.
      if (generalizar && posesivos == 1) {
        if (propio && Buscar(kPosesivosPropios, w) != nullptr) {
          w.AssignPChar("one's own");
          posesivos = 2;
        } else if (!propio && Buscar(kPosesivos, w) != nullptr) {
          w.AssignPChar("one's");
          posesivos = 2;
        }
      } else if (!generalizar) {
        const TFormaDePersona* p = Buscar(kPosesivos, w);
        // With tiempo 0 any possessive counts, as there is no agreement to ask for; "your" also
        // counts with person 0 and tiempo 1. So "make up my mind" counts "my" when the verb's
        // person is 1.
        if (p != nullptr && (Concuerda(p, persona) || tiempo == 0 ||
                             (Igual(w, "your") && persona == 0 && tiempo == 1))) {
          ++posesivos;
        } else if (Concuerda(Buscar(kPosesivosPropios, w), persona)) {
          ++posesivos;
          propio = true;
        }
      }
      GeneralizarReflexivo(w, persona);
      Agregar(e, w);
      encontrado_.Assign(e);
      ListaDeBusqueda hallados(Continuar(clase, enlace, k != c_));
      if (clase < 1 || clase > 3) break;
      TDLLList* lista = hallados.lista;
      if (lista == nullptr || lista->Count() == 0) {
        // The first word alone may lead to no entry while two words do, so one more word is added
        // before giving up. From the second word on an empty list ends the walk.
        if (k == c_) {
          ++k;
          continue;
        }
        break;
      }
      bool exacta = false;
      for (int32_t n = 0; n < lista->Count(); ++n) {
        TRegistroPalabra r;
        if (!lista->GetRecord(n, r)) continue;
        // An entry with more words than the text, or one the text does not begin, ends the scan of
        // the list; entries merely different in spelling or not verbs are passed over.
        if (ContarPalabras(r.Palabra, 1) > ContarPalabras(Texto(e), 1) ||
            !EsPrefijoDeExpresion(Texto(e), r.Palabra)) {
          break;
        }
        if (!CompararConGuionPorEspacio(Texto(e), r.Palabra) || r.ParteDeLaOracion != kParteVerbo) {
          continue;
        }
        exacta = true;
        encontrado_.Assign(e);
        // The next lookup goes on from this entry. The link moves even for an excluded entry,
        // which is not recorded itself but may lead to longer ones. With c_ 5 and k 6 the length
        // is 6 - 5 + 2 = 3: the verb and two words.
        clase = r.Rasgo6;
        enlace = r.Posicion;
        if (r.RasgoIngles2 != kRestriccionExcluida) Registrar(r, k - c_ + 2);
      }
      if (!exacta) {
        EntradasMasLargas(lista, e, k);
        break;
      }
      ++k;
    }
    // A possessive agreeing with the verb was counted: walk the sense again
    // with it written as the dictionary writes it. One more walk only.
    if (posesivos == 1 && !generalizar) otraPasada = true;
  }
}

void TBusqueda::Ejecutar(bool guion) {
  e_->NumeroDeExpresiones = 0;
  const int32_t s = ObtenerValorAuxiliarPrimeraAcepcion(e_, v_);
  TPalabrasCubiertas cubiertas;
  ObtenerPalabrasCubiertasAcepcion(e_, c_, 0, cubiertas);
  // If the verb's reading already takes in the word at c_, that word is part of the expression and
  // walking from it would match it a second time.
  if (s != kSinAcepcion && CubrePalabraAcepcion(e_, v_, s, cubiertas[0])) {
    DesdeAcepcionDelVerbo(s);
    return;
  }
  TTira anterior(1, 1);
  // Starts as two blanks so that the first sense's form is not taken for a repeat.
  anterior.AssignPChar("  ");
  const int32_t acepciones = ObtenerCantidadDeAcepciones(e_, v_);
  for (int32_t j = 0; j < acepciones; ++j) RecorrerAcepcion(j, anterior, guion);
}

// A verb whose idiom the user split ("kick the bucket" read word by word)
// carries the mark on its first sense: searching again would join it back.
bool IdiomaSeparadoPorElUsuario(const TRegGlobalIng* e, int32_t v) {
  const TAcepcion* primera = v < 0 ? nullptr : AcepcionDePalabra(e, v, 0);
  return primera != nullptr && primera->Registro().MarcaDeDivision == 2;
}

int32_t LongitudMayor(const TRegGlobalIng* e) {
  int32_t mayor = 0;
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    if (e->ExpresionesCandidatas[n].Longitud > mayor) mayor = e->ExpresionesCandidatas[n].Longitud;
  }
  return mayor;
}

}  // namespace

// Prepares the state, runs the walk, filters by person and measures what is left. The order
// counts: the length must be taken after the filter, or a dropped candidate could still set it.
int32_t BuscarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t posicion2) {
  TRegGlobalIng* e = estado;
  const int32_t v = posicion;
  const int32_t c = posicion2;
  e->NumeroDePalabrasUnidas = 0;
  // Asked before word c is joined, so the answer describes the sentence as it was. If c follows
  // the verb directly, the verb itself is tested.
  const bool guion = EsPalabraConGuion(e, c == v + 1 ? v : c);
  if (c == v + 1) UnirPalabra(contexto, e, c, false);
  // RegistrarExpresionCandidata copies this into each candidate as its first word, so it has to be
  // set before the walk.
  e->ValorExpresionVerbal = v;
  if (v < 0 || v == e->BeSinExpresion || e->ModoDeClausula == 2 ||
      HayLecturaLiteralPrimeraAcepcion(e, v) == 2 || IdiomaSeparadoPorElUsuario(e, v)) {
    // Word c may have been joined above, so leaving early must split it again.
    if (e->NumeroDePalabrasUnidas > 0) DeshacerUnionesDeExpresion(contexto, e, -1);
    return 0;
  }
  TBusqueda(contexto, e, v, c).Ejecutar(guion);
  FiltrarExpresionesPorPersona(contexto, e, v);
  const int32_t resultado = LongitudMayor(e);
  // The rules that prune and choose among the candidates work on this length, whichever
  // length field the caller keeps the answer in.
  e->ValorExpresionesCandidatas = resultado;
  if (resultado > 1) {
    e->PosicionExpresionesCandidatas = c;
    // c + resultado - 2 is the last word of the longest expression: with c 5 and length 3 it is
    // word 6, so joins at 5 and 6 stay and later ones are split.
    DeshacerUnionesDeExpresion(contexto, e, c + resultado - 2);
  } else if (e->NumeroDePalabrasUnidas > 0) {
    DeshacerUnionesDeExpresion(contexto, e, -1);
  }
  return resultado;
}

namespace {

// Word p is right after the clause verb, not searched from it yet, and of the
// kind `clase` accepts.
template <typename F>
bool ExpresionDelVerboSigueEn(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                              F clase) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || p != v + 1 || p <= e->UltimaPosicionConExpresion || p > kUltimaPalabra) {
    return false;
  }
  // The category tests overwrite AcepcionEncontrada, so it is put back before the search begins. A
  // word the tests refuse starts no search and leaves the earlier candidates alone.
  const int32_t hallada = e->AcepcionEncontrada;
  const bool admitida = clase();
  e->AcepcionEncontrada = hallada;
  return admitida && BuscarExpresionVerbal(contexto, e, v, p) > 1;
}

}  // namespace

bool AdverbioDeExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t p) {
  TRegGlobalIng* e = estado;
  return ExpresionDelVerboSigueEn(contexto, e, p, [&] {
    return PuedeSerCategoria(contexto, e, p, 'C', 0) && !PuedeSerCategoria(contexto, e, p, 'A', 0) &&
           !PuedeSerCategoria(contexto, e, p, 'H', 0) && !PuedeSerCategoria(contexto, e, p, 'G', 0);
  });
}

bool SustantivoDeExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t p) {
  TRegGlobalIng* e = estado;
  return ExpresionDelVerboSigueEn(contexto, e, p,
                                  [&] { return PuedeSerCategoria(contexto, e, p, 'H', 0); });
}

bool RegistrarExpresionCandidata(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 const TDatosDeCandidata& d) {
  TRegGlobalIng* e = estado;
  if (e->NumeroDeExpresiones >= kMaxExpresionesCandidatas) return false;
  // The dictionary position identifies an entry, so the first record wins when a second walk or
  // another sense reaches the same entry.
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    if (e->ExpresionesCandidatas[n].PosicionDeEntrada == d.PosicionDeEntrada) return false;
  }
  TRegistroPalabra traduccion;
  // Fetched before a slot is taken, so an entry without a translation leaves the count as it was.
  if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, d.PosicionDeEntrada, kParteVerbo,
                                              traduccion, 1, e->PalabrasDeUsuarioPrimero)) {
    return false;
  }
  TExpresionCandidata& x = e->ExpresionesCandidatas[++e->NumeroDeExpresiones];
  // Clears what an earlier search left in the slot, as not every field need be set below.
  x = TExpresionCandidata();
  x.AcepcionVerbal = d.AcepcionVerbal;
  x.PalabraDeInicio = e->ValorExpresionVerbal;
  x.PosicionDeEntrada = d.PosicionDeEntrada;
  // Counts the words of the text, whereas Longitud counts sentence positions; a joined word is one
  // position but may hold several words.
  x.PalabrasDeEntrada = ContarPalabras(d.TextoIngles, 1);
  x.RestriccionDeComplemento = Restriccion(e, d.RestriccionDeComplemento);
  x.SubcategoriaTraduccion = traduccion.Subcategoria;
  x.TipoDeConstruccion = d.TipoDeConstruccion;
  x.Atributo1 = d.Atributo1;
  x.Atributo2 = d.Atributo2;
  for (int32_t k = 1; k <= 8; ++k) {
    x.IndicadoresDeEntrada[static_cast<std::size_t>(k)] =
        static_cast<uint8_t>((d.Indicadores >> (k - 1)) & 1u);
  }
  x.NumeroTraduccion = traduccion.Numero;
  x.RangoDeEntrada = d.Rango;
  x.Longitud = d.Longitud;
  x.TextoIngles.AssignPChar(d.TextoIngles);
  x.TextoEspanol.AssignPChar(d.TextoEspanol != nullptr ? d.TextoEspanol : traduccion.Palabra);
  return true;
}

namespace {

// Translations of subcategory 3 or 10 only suit a third-person subject.
void QuitarPorPersona(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t v) {
  const uint8_t pre = e->AcepcionPreseleccionada[v];
  // The filter is skipped when the verb is fixed on a multiword reading: its letter is closed, a
  // sense is preselected and that sense has extra words.
  const bool sinLecturaFijada = e->LetraLexica[v] == kLetraAbierta || pre == kAcepcionPendiente ||
                                ObtenerPalabrasExtraAcepcion(e, v, pre) <= 0;
  if (!sinLecturaFijada) return;
  int32_t persona = 0;
  if (v >= e->PalabraActual) {
    if (PuedeSerCategoria(contexto, e, v, 'K', 0) || PuedeSerCategoria(contexto, e, v, 'M', 0)) {
      persona = ObtenerPersonaAcepcion(e, v, e->AcepcionEncontrada);
    }
  } else {
    persona = ObtenerPersonaAcepcion(e, v, e->AcepcionElegida[v]);
  }
  // Person 0 is unknown and drops nothing; 1, 2, 4 and 5 do drop.
  if (persona != 3 && persona != 6 && persona != 0) {
    for (int32_t n = 1; n <= e->NumeroDeExpresiones;) {
      const uint8_t sub = e->ExpresionesCandidatas[n].SubcategoriaTraduccion;
      if (sub == 3 || sub == 10) {
        // n stays put here, since the loop counts on the removal to move the next candidate into
        // this place and lower the count.
        QuitarExpresionCandidata(e, n);
      } else {
        ++n;
      }
    }
  }
}

}  // namespace

void FiltrarExpresionesPorPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t v) {
  TRegGlobalIng* e = estado;
  if (e->NumeroDeExpresiones > 0) QuitarPorPersona(contexto, e, v);
  if (e->NumeroDeExpresiones == 0) e->ValorExpresionesCandidatas = 0;
}

void DeshacerUnionesDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t limit) {
  TRegGlobalIng* e = estado;
  bool deshecha = false;
  const int32_t n = std::min(e->NumeroDePalabrasUnidas, static_cast<int32_t>(kMaxPalabrasUnidas));
  // Goes from the last join to the first, so that joins are undone in the reverse of the order
  // they were made.
  for (int32_t k = n - 1; k >= 0; --k) {
    const int32_t p = e->PalabrasUnidas[k];
    if (p <= limit) continue;
    SepararExpresionDePalabra(contexto, e, p, 0);
    // The mark makes later calls pass over this entry, as -1 is never above a limit of -1 or more.
    // After a partial undo the count stays, so the joins kept can still be split by a later call
    // with -1.
    e->PalabrasUnidas[k] = -1;
    deshecha = true;
  }
  if (deshecha && limit == -1) {
    e->NumeroDePalabrasUnidas = 0;
    e->ValorExpresionesCandidatas = 0;
  }
}

namespace {

// The word's one-word sense and its longest one; false when it lacks either.
bool AcepcionesSimpleYLarga(TRegGlobalIng* e, int32_t posicion, int32_t cantidad, int32_t& simple,
                            int32_t& larga) {
  if (!ElegirAcepcionSimple(e, posicion)) return false;
  // Both choosers leave their answer in AcepcionEncontrada, so the first has to be saved before
  // the second runs.
  simple = e->AcepcionEncontrada;
  if (!ElegirAcepcionMasLarga(e, posicion, cantidad != 0)) return false;
  larga = e->AcepcionEncontrada;
  return true;
}

}  // namespace

bool SepararExpresionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t cantidad) {
  int32_t simple = 0;
  int32_t larga = 0;
  if (!AcepcionesSimpleYLarga(estado, posicion, cantidad, simple, larga)) return false;
  uint8_t verboDividido = 0;
  return CambiarAlcanceDeAcepcion(contexto, estado, posicion, simple, larga, verboDividido, 0);
}

bool UnirExpresionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t cantidad) {
  TRegGlobalIng* e = estado;
  int32_t simple = 0;
  int32_t larga = 0;
  if (!AcepcionesSimpleYLarga(e, posicion, cantidad, simple, larga)) return false;
  const int32_t elegida = e->AcepcionElegida[posicion];
  // Equal numbers of extra words mean the chosen sense already spans as much as the longest one,
  // so there is nothing to switch.
  if (ObtenerPalabrasExtraAcepcion(e, posicion, elegida) ==
      ObtenerPalabrasExtraAcepcion(e, posicion, larga)) {
    return false;
  }
  uint8_t verboDividido = 0;
  return CambiarAlcanceDeAcepcion(contexto, e, posicion, larga, simple, verboDividido, 0);
}

bool EsPrefijoDeExpresion(const char* texto, const char* entrada) {
  if (texto == nullptr || entrada == nullptr) return false;
  if (CompararConGuionPorEspacio(texto, entrada)) return true;
  std::string copia(texto);
  const std::size_t largoEntrada = std::strlen(entrada);
  // The length test keeps the index inside the headword. For "one" in "one's" no blank is added
  // and the first three letters match; "take care" becomes "take care ", which differs from "take
  // cares" in its tenth character.
  const bool apostrofoTras = largoEntrada >= copia.size() + 1 && entrada[copia.size()] == '\'';
  if (!copia.empty() && !EsGuion(copia.back()) && !apostrofoTras) copia += ' ';
  if (copia.size() > largoEntrada) return false;
  return CompararConGuionPorEspacio(copia.c_str(), std::string(entrada, copia.size()).c_str());
}

// Works on the sense EsPreposicionTo leaves in AcepcionEncontrada and overwrites the first two
// buffers of PatronesDeTrabajo, so a caller must not keep anything there across the call.
bool PuedeUnirsePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  TRegGlobalIng* e = estado;
  if (!EsPreposicionTo(contexto, e, c, -1)) return true;
  if (ObtenerPalabrasExtraAcepcion(e, c, e->AcepcionEncontrada) <= 0) return true;
  char* patron = e->PatronesDeTrabajo[0].data();
  auto* acepciones = reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data());
  int32_t formaPosterior = 0;
  if (!ReconocerSerieDeAdverbios(contexto, e, c, 2, 6, patron, acepciones, formaPosterior)) {
    return true;
  }
  const auto& buffer = e->PatronesDeTrabajo[0];
  const auto largo = static_cast<int32_t>(std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
  // The pattern has one letter per word, so its length leads to the word after the series: from c
  // 4 a pattern of three letters makes word 7 the one tested for a present verb.
  return !EsVerboEnPresente(contexto, e, c + largo);
}

}  // namespace parlino
