/*
 * Recognizes the Spanish clauses and asides that hang on a noun or another clause (gerund and
 * participle clauses, relative clauses, linking word plus clause, asides between commas, bracketed
 * segments) and builds a parse node for what it finds. A recognizer first tests word categories,
 * then asks the clause or phrase recognizers for the words after the opening, and finally wraps
 * the result with leaves for the opening words. The category tests leave the matching reading in
 * LecturaSeleccionada of the shared state, so a reading needed later must be copied before the
 * next test. Relative clauses go through a memo table, successes and failures alike. A node handed
 * back belongs to the caller; a rejected one is freed here.
 */
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"

#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {
// Memo number of the relative clause. The numbers count from 1 while the Memos array counts from
// 0, so this one lives in Memos[8]. The signature and the store call take the number itself, 9.
constexpr uint8_t kMemoRelativa = 9;
}  // namespace

namespace {

// Tense codes of the two non-finite forms. AbreConPrimeraPersonaDePalabraDeEnlace relies on finite
// tenses lying below 20, so the two ranges must stay apart.
constexpr uint8_t kTiempoParticipio = 20;
constexpr uint8_t kTiempoGerundio = 21;

// Looks at the direct children alone and returns the first verb, so a verb nested in a phrase or
// inner clause is not found. A null clause gives null.
const TNodoEsp* VerboDeClausulaNoPersonal(const TNodoEsp* clausula) {
  for (const TNodoEsp* h = clausula != nullptr ? clausula->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kVerbo) return h;
  }
  return nullptr;
}

// The pattern results of one pass, freed unless handed out.
class ResultadosNoPersonales {
 public:
  ResultadosNoPersonales(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel)
      : ctx_(ctx), e_(e), p_(p), nivel_(nivel), r16_(e), r20_(e), r2_(e), r14_(e) {}

  // Runs one clause pattern one level deeper than the caller. A recognizer may leave a partial
  // node behind when it refuses, so that is freed here and the caller sees either a complete
  // clause it owns or null.
  TNodoEsp* Pedir(bool gerundio, uint8_t tipo, uint8_t pasada, TNodoEsp* antecedente) {
    TArgumentosDeInfinitiva a;
    a.TipoDeClausula = tipo;
    a.Pasada = pasada;
    a.Antecedente = antecedente;
    a.Nivel = nivel_ + 1;
    TNodoEsp* n = nullptr;
    const bool hay = gerundio ? ReconocerClausulaDeGerundio(ctx_, e_, p_, a, n)
                              : ReconocerClausulaDeParticipio(ctx_, e_, p_, a, n);
    if (!hay) {
      LiberarListaDeNodos(e_, n);
      n = nullptr;
    }
    return n;
  }

  // Runs the four patterns even if the first succeeds; Elegir picks afterwards by fixed priority.
  // Gerund patterns get no antecedent.
  void Gerundio(uint8_t pasada) {
    r16_.Reset(Pedir(true, 16, pasada, nullptr));
    r20_.Reset(Pedir(true, 20, pasada, nullptr));
    r2_.Reset(Pedir(true, 2, pasada, nullptr));
    r14_.Reset(Pedir(true, 14, pasada, nullptr));
  }

  // Like Gerundio, but pattern 2 is asked with the antecedent and its result must pass an
  // agreement check before it may compete. With sin14 the last pattern is not asked at all.
  void Participio(uint8_t pasada, TNodoEsp* antecedente, bool sin14) {
    r16_.Reset(Pedir(false, 16, pasada, nullptr));
    r20_.Reset(Pedir(false, 20, pasada, nullptr));
    r2_.Reset(Pedir(false, 2, pasada, antecedente));
    if (antecedente != nullptr) {
      // With an antecedent, pattern 8 takes the place of pattern 2 when 2 failed or when its
      // pronominal phrase was inserted rather than read from the text. If 8 fails too, r2_ ends up
      // empty, even though 2 had given a clause.
      const TNodoEsp* frase = r2_.get() != nullptr ? BuscarFrasePronominalDeClausula(e_, r2_.get()) : nullptr;
      if (r2_.get() == nullptr || (frase != nullptr && frase->Insertado != 0)) {
        r2_.Reset(Pedir(false, 8, pasada, antecedente));
      }
    }
    if (TNodoEsp* c = r2_.get()) {
      TNodoEsp* frase = BuscarFrasePronominalDeClausula(e_, c);
      TNodoEsp* sujeto = antecedente != nullptr ? antecedente : frase;
      // The antecedent goes before the clause's own phrase as the subject tested here. An implicit
      // subject or a failed agreement rules the clause out; having no subject does not by itself
      // do so here, but ConcuerdaParticipioConSujeto then looks for one and fails if it finds
      // none.
      bool fuera = (sujeto != nullptr && sujeto->Implicito != 0) || !ConcuerdaParticipioConSujeto(e_, c);
      // In the second pass a bare noun is no subject of a participle.
      if (!fuera && pasada == 0 && sujeto != nullptr && sujeto->PrimerHijo != nullptr &&
          sujeto->PrimerHijo->Tipo == nodo::kGrupoNominal && ObtenerTipoDeDeterminanteDeFrase(e_, sujeto) == 0) {
        fuera = true;
      }
      if (fuera) r2_.Reset();
    }
    r14_.Reset(sin14 ? nullptr : Pedir(false, 14, pasada, nullptr));
  }

  // The first in the order 16, 20, 2 (or 8), 14; the others are freed.
  TNodoEsp* Elegir() {
    // The order of this list is the priority between patterns. Soltar gives up ownership of the
    // winner; the losers go when the results object dies at the end of the pass, so the winner
    // must be taken before that.
    for (TNodoPropio* r : {&r16_, &r20_, &r2_, &r14_}) {
      if (r->get() != nullptr) return r->Soltar();
    }
    return nullptr;
  }

 private:
  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  int32_t nivel_;
  TNodoPropio r16_;
  TNodoPropio r20_;
  TNodoPropio r2_;
  TNodoPropio r14_;
};

}  // namespace

// Tries four rounds in order: gerund pass 1, gerund pass 0, participle pass 1, participle pass 0,
// and stops at the first that gives a clause. enPrimeraPasada is 1 when pass 1 succeeded and 0
// both for pass 0 and for failure, so it has meaning only with a true result.
bool ReconocerClausulaNoPersonal(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                 TNodoEsp* antecedente, int32_t nivel, uint8_t& enPrimeraPasada,
                                 int32_t indicadores, TNodoEsp*& salida, TNodoEsp*) {
  salida = nullptr;
  enPrimeraPasada = 0;
  if (e == nullptr) return false;
  TNodoEsp* elegida = nullptr;
  // Asked at many words that have no gerund or participle reading, where
  // the tests would answer no and change nothing.
  const bool gerundio = (indicadores & kNoPersonalSinGerundio) == 0 &&
                        PuedeResponderTiempoVerbal(e, posicion, kTiempoGerundio) &&
                        PalabraPuedeSerCategoriaConTiempo(ctx, e, posicion, 'J', kTiempoGerundio, 0, 0);
  const bool participio = PuedeResponderTiempoVerbal(e, posicion, kTiempoParticipio) &&
                          PalabraPuedeSerCategoriaConTiempo(ctx, e, posicion, 'J', kTiempoParticipio, 0, 0);
  // The gerund's two passes come before the participle's.
  for (const bool deGerundio : {true, false}) {
    // A form the word cannot have is skipped with both its passes.
    if (deGerundio ? !gerundio : !participio) continue;
    for (const uint8_t pasada : {uint8_t{1}, uint8_t{0}}) {
      // Made anew for each pass, so the unused results of one pass are freed before the next
      // begins.
      ResultadosNoPersonales r(ctx, e, posicion, nivel);
      if (deGerundio) {
        r.Gerundio(pasada);
      } else {
        r.Participio(pasada, antecedente, (indicadores & kNoPersonalSinPatron14) != 0);
      }
      elegida = r.Elegir();
      if (elegida != nullptr) {
        enPrimeraPasada = pasada;
        break;
      }
    }
    if (elegida != nullptr) break;
  }
  if (elegida == nullptr) return false;
  // In test mode the answer is true but salida stays null, so a caller that passes this flag must
  // not use the node.
  if ((indicadores & kNoPersonalSoloPrueba) != 0) {
    LiberarListaDeNodos(e, elegida);
    return true;
  }
  salida = elegida;
  return true;
}

// Compares the participle's gender and number with the clause's own phrase or, without one, the
// verb's antecedent object. With neither to compare, or without a verb, the answer is false.
bool ConcuerdaParticipioConSujeto(TRegGlobalEsp* e, TNodoEsp* clausula) {
  const TNodoEsp* verbo = VerboDeClausulaNoPersonal(clausula);
  if (e == nullptr || verbo == nullptr) return false;
  const TNodoEsp* sujeto = BuscarFrasePronominalDeClausula(e, clausula);
  if (sujeto == nullptr) sujeto = verbo->ObjetoAntecedente;
  if (sujeto == nullptr) return false;
  uint8_t g = ObtenerGeneroDeFormaDeLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida);
  uint8_t n = ObtenerNumeroDeFormaDeLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida);
  // Persons above 3 count as plural: person 3 gives number 1, person 6 gives number 2.
  const uint8_t numero = ObtenerPersonaDeNodo(sujeto) > 3 ? 2 : 1;
  const uint8_t genero = ObtenerGeneroDeNodo(sujeto);
  // A participle form with no marked gender or number is taken as masculine singular once the
  // subject is plural or of gender above 1. For a subject of person 6 and n = 0, n becomes 1 and 2
  // against 1 fails. For a singular subject of gender 1 the zeros stay and are accepted below.
  if (numero == 2 || genero > 1) {
    if (g == 0) g = 1;
    if (n == 0) n = 1;
  }
  // A singular subject accepts any form that is not plural, whereas a plural one needs n = 2.
  const bool numeros = numero == n || (numero == 1 && n != 2);
  // Gender 0 on either side means unknown and agrees with anything.
  const bool generos = genero == 0 || g == 0 || genero == g;
  return numeros && generos;
}

namespace {

// Tests the reading that the last category test selected, so it must come straight after a
// successful test on the same word p. Any other test in between would make it look at the wrong
// reading.
bool FormaSeleccionada(const TRegGlobalEsp* e, int32_t p, std::initializer_list<const char*> formas) {
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, f)) return true;
  }
  return false;
}

// A conjunction of subcategory 2 to 10 whose selected reading has one of the forms.
bool EsNexoConForma(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p,
                    std::initializer_list<const char*> formas) {
  // The order matters: the category test on the left selects the reading whose form is checked on
  // the right.
  return PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, p, 'B', 2, 10) && FormaSeleccionada(e, p, formas);
}

// The clause recognizer as these constructions ask it.
struct TClausulaPedida {
  TNodoEsp* Contexto = nullptr;
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Antecedente = nullptr;
  const TParDeContexto* Par = nullptr;
  bool Relativa = false;
  const char* Texto = nullptr;
  // 255 stands for no reading, and -1 below for no word. A request that drops its companion word
  // has to reset Texto, Lectura and Palabra together, as the retry in ReconocerClausulaRelativa
  // does.
  uint8_t Lectura = 255;
  int32_t Palabra = -1;
};

// Reduces the recognizer's outcomes to two: an owned clause or null. A true answer without a node
// counts as failure, and a node left by a failed attempt is freed.
TNodoEsp* ReconocerClausulaEn(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, int32_t nivel,
                              const TClausulaPedida& pedida = {}) {
  TArgumentosDeClausula a;
  a.Contexto = ctx;
  a.Estado = e;
  a.Posicion = posicion;
  a.Nivel = nivel;
  a.NodoDeContexto = pedida.Contexto;
  a.SujetoDeContexto = pedida.Sujeto;
  a.Antecedente = pedida.Antecedente;
  a.Par = pedida.Par;
  a.ModoRelativo = pedida.Relativa ? 1 : 0;
  a.TextoDeComplemento = pedida.Texto;
  a.LecturaRelativa = pedida.Lectura;
  a.PalabraRelativa = pedida.Palabra;
  TNodoEsp* r = nullptr;
  if (!ReconocerClausulaEspanola(&a, r) || r == nullptr) {
    LiberarListaDeNodos(e, r);
    return nullptr;
  }
  return r;
}

TNodoEsp* Hoja(TRegGlobalEsp* e, uint8_t tipo, int32_t p, uint8_t lectura, bool oculta = false) {
  TNodoEsp* h = CrearHojaDePalabra(e, tipo, p, lectura);
  if (h != nullptr && oculta) h->Oculto = 1;
  return h;
}

// Appends the clause and moves the position past it.
void AgregarClausula(TNodoEsp* nodo, TNodoEsp* clausula, int32_t& p) {
  // On entry p must be the clause's first word. A clause of 3 words at p = 5 leaves p at 8, the
  // word after it; callers store that value as UltimaPalabra of the enclosing node.
  p += ContarPalabrasDeNodo(clausula);
  AgregarHijo(nodo, clausula);
}

// The subject context becomes the antecedent subject of the clause's verb.
void DarSujetoAntecedente(TRegGlobalEsp* e, TNodoEsp* clausula, const TNodoEsp* sujeto) {
  TNodoEsp* verbo = BuscarVerboDeClausula(clausula);
  if (verbo == nullptr) return;
  PonerSujetoAntecedente(e, verbo, sujeto, 1);
  verbo->TipoDeSujeto = 1;
}

// How a relative clause opens at P.
struct TAperturaRelativa {
  // The value 0 means that no opening was found. Preposicion can be filled even then, so Tipo has
  // to be checked before the other fields are used.
  uint8_t Tipo = 0;        // 1 relative word, 2 "todo" + article + "que", 3 preposition + relative, 4 preposition + pronoun
  uint8_t Articulo = 255;  // D
  uint8_t Nexo = 255;      // E, G or I
  uint8_t Preposicion = 255;
  int32_t Palabras = 0;    // words of opening 3
};

// Tries the openings from the plainest to the longest and returns the first that fits. Readings
// are copied into the result as they are found, since the next test selects another one.
TAperturaRelativa BuscarAperturaRelativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p) {
  TAperturaRelativa a;
  if (EsNexoConForma(ctx, e, p, {"que", "quien", "a quien", "cual"})) {
    a.Tipo = 1;
    a.Nexo = e->LecturaSeleccionada;
    return a;
  }
  if (p > 0 && PalabraPuedeSerCategoria(ctx, e, p, 'I', 0)) {
    // Saved now because the tests on the neighbouring words below replace the selected reading.
    const uint8_t articulo = e->LecturaSeleccionada;
    if (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, p - 1, 'F', 3, 20) &&
        FormaSeleccionada(e, p - 1, {"todo", "toda", "todos", "todas"}) &&
        PalabraPuedeSerCategoriaConForma(ctx, e, p + 1, 'B', 2, {"que"})) {
      a.Tipo = 2;
      a.Articulo = articulo;
      a.Nexo = e->LecturaSeleccionada;
      return a;
    }
  }
  if (!PalabraPuedeSerCategoria(ctx, e, p, 'G', 0)) return a;
  a.Preposicion = e->LecturaSeleccionada;
  // Covers "con la que" or "de los que": preposition, article and linking word, three words in
  // all. With "lo" as the article this opening is refused and the later ones are still tried.
  if (PalabraPuedeSerCategoria(ctx, e, p + 1, 'I', 1) && !FormaSeleccionada(e, p + 1, {"lo"}) &&
      EsNexoConForma(ctx, e, p + 2, {"que", "cual"})) {
    a.Tipo = 3;
    a.Nexo = e->LecturaSeleccionada;
    a.Palabras = 3;
    return a;
  }
  if (PalabraPuedeSerCategoria(ctx, e, p + 1, 'F', 0) &&
      FormaSeleccionada(e, p + 1, {"la cual", "el cual", "las cuales", "los cuales"})) {
    a.Tipo = 3;
    a.Nexo = e->LecturaSeleccionada;
    // "la cual" may be one word unit or two. If the word after the preposition can be an article
    // by itself, the clause starts 3 words on, otherwise 2. The same article test decides later
    // which leaves are built, so the two must stay in step. Nexo is copied first because this test
    // changes the selection.
    a.Palabras = PalabraPuedeSerCategoria(ctx, e, p + 1, 'I', 1) ? 3 : 2;
    return a;
  }
  for (const char* forma : {"quien", "a quien", "que", "cual"}) {
    if (EsNexoConForma(ctx, e, p + 1, {forma})) {
      a.Tipo = 4;
      a.Nexo = e->LecturaSeleccionada;
      return a;
    }
  }
  return a;
}

// With no relative word, a clause that opens with its own verb read in the
// first person, where that word can also be a preposition or a conjunction,
// is no relative clause: "los elementos como el calcio" read "como" as "I
// eat" ("the elements I eat the calcium"), and "las casas bajo el agua"
// "bajo" as "I lower".
bool AbreConPrimeraPersonaDePalabraDeEnlace(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* relativa,
                                           int32_t p) {
  const TNodoEsp* v = BuscarVerboDeClausula(relativa);
  if (v == nullptr || v->PrimeraPalabra != p) return false;
  const uint8_t r = v->LecturaElegida;
  const uint8_t tiempo = ObtenerTiempoVerbalDeLectura(e, p, r);
  // Needs person 1 and a finite tense: 0 is no tense, and 20 and 21 are the participle and gerund.
  if (ObtenerPersonaDeLectura(e, p, r) != 1 || tiempo == 0 || tiempo >= 20) return false;
  // The two category tests move the selected reading, so it is put back for the caller.
  const uint8_t seleccionada = e->LecturaSeleccionada;
  const bool enlace = PalabraPuedeSerCategoria(ctx, e, p, 'G', 0) || PalabraPuedeSerCategoria(ctx, e, p, 'B', 0);
  e->LecturaSeleccionada = seleccionada;
  return enlace;
}

}  // namespace

// A modo other than 0 demands one of the openings; with 0 a clause without a relative word is
// accepted too. The node spans from posicion to the word after the clause. On failure nodo is
// null, and the failure is remembered as well.
bool ReconocerClausulaRelativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, uint8_t modo,
                               int32_t nivel, int32_t indicadores, TNodoEsp*& nodo, const char* preposicion,
                               uint8_t lecturaDePreposicion, int32_t posicionDePreposicion,
                               TNodoEsp* nodoDeContexto, TNodoEsp* antecedente) {
  nodo = nullptr;
  if (e == nullptr) return false;
  const bool requerida = modo != 0;
  const TAperturaRelativa ap = BuscarAperturaRelativa(ctx, e, posicion);
  if (requerida && ap.Tipo == 0) return false;

  // These values make up the memo key together with the position. The flags enter as two bytes,
  // low byte first: 0x0102 gives 0x02 and then 0x01. An argument added to this function that can
  // change the result must also be added to the key, or an answer for other arguments would be
  // returned.
  const uint8_t bytes[] = {modo, static_cast<uint8_t>(indicadores & 0xFF),
                           static_cast<uint8_t>((indicadores >> 8) & 0xFF)};
  const int32_t enteros[] = {posicionDePreposicion, lecturaDePreposicion};
  const TNodoEsp* personales[] = {nodoDeContexto, antecedente};
  TLlamadaMemo llamada;
  llamada.Bytes = bytes;
  llamada.Enteros = enteros;
  llamada.Texto = preposicion;
  llamada.Personales = personales;
  TColeccion*& tabla = e->Memos[kMemoRelativa - 1];
  // A hit may hold null, which records an earlier failure: the answer is then false without
  // parsing again.
  if (BuscarEnMemo9(e, tabla, posicion, llamada, nullptr, nodo)) return nodo != nullptr;
  TFirmaMemo* firma = CrearFirmaMemo(e, kMemoRelativa, posicion, llamada);

  TNodoPropio relativa(e, CrearNodo(e, nodo::kClausulaRelativa, 0));
  TNodoEsp* n = relativa.get();
  n->PrimeraPalabra = posicion;
  // The requests below point to this pair, so it is released only after the last of them.
  TParDeContexto* par = CrearParDeContexto(e, nodoDeContexto, antecedente, 0, 0);
  const bool hayExtra = posicionDePreposicion != -1;
  int32_t p = posicion;
  bool hecho = false;
  TClausulaPedida pedida;
  pedida.Par = par;
  pedida.Relativa = true;
  pedida.Antecedente = antecedente;
  // Type 2 adds a hidden article and the linking word, type 1 the linking word alone, and type 0
  // nothing. For "lo que" at position 4 the leaves take 4 and 5 and the clause starts at p = 6.
  auto hojasIniciales = [&] {
    if (ap.Articulo != 255) AgregarHijo(n, Hoja(e, nodo::kArticulo, p++, ap.Articulo, true));
    if (ap.Tipo == 1 || ap.Tipo == 2) AgregarHijo(n, Hoja(e, nodo::kConjuncion, p++, ap.Nexo));
  };
  // The opening's preposition goes to the clause as its companion word.
  TTira texto{1, 1};
  auto conPreposicion = [&] {
    CopiarFormaEspanolaDeLectura(e, posicion, ap.Preposicion, texto);
    // Borrows the buffer of texto, which therefore lives in the function's scope and not in this
    // lambda.
    pedida.Texto = texto.Data;
    pedida.Lectura = ap.Preposicion;
    pedida.Palabra = posicion;
  };
  // The caller brought its own preposition, and that one goes to the clause as companion. If a
  // relative word is required and the opening is of type 3 or 4, which has a preposition of its
  // own, no branch applies and the result is a failure.
  if (hayExtra && (ap.Tipo == 1 || ap.Tipo == 2 || !requerida)) {
    hojasIniciales();
    pedida.Texto = preposicion;
    pedida.Lectura = lecturaDePreposicion;
    pedida.Palabra = posicionDePreposicion;
    if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, p, nivel, pedida)) {
      AgregarClausula(n, c, p);
      hecho = true;
    }
  } else if (!hayExtra && ap.Tipo == 3) {
    conPreposicion();
    if (nodoDeContexto != nullptr) {
      TClausulaPedida conSujeto = pedida;
      conSujeto.Sujeto = nodoDeContexto;
      // The context noun is tried first as the subject of the clause. The leaves are added after
      // the clause has been recognized, so a failed attempt leaves the node empty for the next
      // one.
      if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, posicion + 3, nivel, conSujeto)) {
        DarSujetoAntecedente(e, c, nodoDeContexto);
        AgregarHijo(n, Hoja(e, nodo::kPreposicion, posicion, ap.Preposicion, true));
        // Called for its side effect: it selects the article's reading again, since recognizing
        // the clause may have changed the selection.
        PalabraPuedeSerCategoria(ctx, e, posicion + 1, 'I', 1);
        AgregarHijo(n, Hoja(e, nodo::kArticulo, posicion + 1, e->LecturaSeleccionada, true));
        AgregarHijo(n, Hoja(e, nodo::kConjuncion, posicion + 2, ap.Nexo));
        p = posicion + 3;
        AgregarClausula(n, c, p);
        hecho = true;
      }
    }
    if (!hecho) {
      const int32_t inicio = posicion + ap.Palabras;
      TNodoEsp* c = ReconocerClausulaEn(ctx, e, inicio, nivel, pedida);
      // The verb may not accept the preposition as its companion, so the clause is asked once more
      // without it. The preposition can still be attached to the verb below.
      if (c == nullptr) {
        TClausulaPedida sinTexto = pedida;
        sinTexto.Texto = nullptr;
        sinTexto.Lectura = 255;
        sinTexto.Palabra = -1;
        c = ReconocerClausulaEn(ctx, e, inicio, nivel, sinTexto);
      }
      if (c != nullptr) {
        TNodoEsp* verbo = BuscarVerboDeClausula(c);
        const bool a = texto.CompareTextAnyApostrophe("a") == 0;
        // The verb keeps the preposition as companion word if it has no reference word yet. With
        // "a" there is a further condition: the clause pattern must be one that
        // EsTipoDeClausula1a4 accepts.
        if (verbo != nullptr && verbo->PalabraReferencia == -1 && !(a && !EsTipoDeClausula1a4(c->TipoDePatron))) {
          verbo->PalabraCompanera = posicion;
          verbo->LecturaCompanera = ap.Preposicion;
        }
        AgregarHijo(n, Hoja(e, nodo::kPreposicion, posicion, ap.Preposicion, true));
        // Mirrors the count in BuscarAperturaRelativa: with an article there are two leaves after
        // the preposition, and with "la cual" as one unit there is a single pronoun leaf.
        if (PalabraPuedeSerCategoria(ctx, e, posicion + 1, 'I', 1)) {
          AgregarHijo(n, Hoja(e, nodo::kArticulo, posicion + 1, e->LecturaSeleccionada, true));
          AgregarHijo(n, Hoja(e, nodo::kConjuncion, posicion + 2, ap.Nexo));
        } else {
          AgregarHijo(n, Hoja(e, nodo::kPronombre, posicion + 1, ap.Nexo));
        }
        p = inicio;
        AgregarClausula(n, c, p);
        hecho = true;
      }
    }
  } else if (!hayExtra && ap.Tipo == 4) {
    conPreposicion();
    // "con quien" takes exactly two words, so the clause starts at posicion + 2.
    if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, posicion + 2, nivel, pedida)) {
      AgregarHijo(n, Hoja(e, nodo::kPreposicion, posicion, ap.Preposicion, true));
      AgregarHijo(n, Hoja(e, nodo::kConjuncion, posicion + 1, ap.Nexo));
      p = posicion + 2;
      AgregarClausula(n, c, p);
      hecho = true;
    }
  } else if (!hayExtra && (ap.Tipo == 1 || ap.Tipo == 2 || !requerida)) {
    // The leaves are added once, before both attempts. This works because p and the node change
    // again only when a clause has been found, so the second attempt starts from the same place.
    hojasIniciales();
    if (nodoDeContexto != nullptr) {
      TClausulaPedida conSujeto = pedida;
      conSujeto.Sujeto = nodoDeContexto;
      if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, p, nivel, conSujeto)) {
        DarSujetoAntecedente(e, c, nodoDeContexto);
        AgregarClausula(n, c, p);
        hecho = true;
      }
    }
    // Second reading, without the context noun as subject; the antecedent and the pair still go
    // with the request.
    if (!hecho) {
      if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, p, nivel, pedida)) {
        AgregarClausula(n, c, p);
        hecho = true;
      }
    }
  }
  LiberarParDeContexto(e, par);
  // Checked for clauses without an opening word only. A clause dropped here is stored in the memo
  // as a failure.
  if (hecho && ap.Tipo == 0 && AbreConPrimeraPersonaDePalabraDeEnlace(ctx, e, n, posicion)) {
    hecho = false;
  }
  TNodoEsp* copia = nullptr;
  if (hecho) {
    n->UltimaPalabra = p;
    // The memo receives a copy and the caller the original, so later edits to the caller's tree do
    // not reach the stored one. On failure copia stays null, which is the value the lookup above
    // reads as a known failure.
    CopiarArbol(e, n, copia, true, nullptr);
    nodo = relativa.Soltar();
  }
  GuardarEnMemo(e, tabla, posicion, firma, kMemoRelativa, copia);
  return hecho;
}

namespace {

// A consecutive linking word draws its consequence from the clause right
// before it ("Pienso, luego existo"). Opening the sentence, or after a
// copulative "y"/"ni" that already links the clauses, it has none, and a word
// that is also an adverb is that adverb ("Luego se fue." is "Then he left.",
// "y luego" "and then", never "so"). Leaves the linking reading selected.
bool ConsecutivaSinClausulaPrevia(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, uint8_t nexo) {
  // Words of other subcategories leave at once. In "Pienso, luego existo" the word before "luego"
  // is a comma and the position is not 0, so the link stands; in "Luego se fue" position 0 plus
  // the adverb reading refuses it.
  constexpr uint8_t kConsecutiva = 5;
  if (ObtenerSubcategoriaDeLectura(e, posicion, nexo) != kConsecutiva) return false;
  const bool sinClausula = posicion == 0 || PalabraPuedeSerCategoria(ctx, e, posicion - 1, 'B', 1);
  const bool adverbio = sinClausula && PalabraPuedeSerCategoria(ctx, e, posicion, 'C', 0);
  e->LecturaSeleccionada = nexo;
  return adverbio;
}

}  // namespace

// Builds linking word plus clause, with the clause starting at the next word. "pero" is refused.
// The clause is recognized before any node is made, and on each refusal after that it is freed by
// its owner.
bool ReconocerConstruccionConNexo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, int32_t nivel,
                                  TNodoEsp*& nodo, TNodoEsp* contexto) {
  nodo = nullptr;
  if (e == nullptr || !PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, posicion, 'B', 2, 10)) return false;
  const uint8_t nexo = e->LecturaSeleccionada;
  if (LecturaTieneFormaEspanola(e, posicion, nexo, "pero")) return false;
  if (ConsecutivaSinClausulaPrevia(ctx, e, posicion, nexo)) return false;
  TClausulaPedida pedida;
  pedida.Contexto = contexto;
  TNodoPropio clausula(e, ReconocerClausulaEn(ctx, e, posicion + 1, nivel + 1, pedida));
  if (clausula.get() == nullptr) return false;
  bool relativo = false;
  for (const char* f : {"que", "quien", "a quien", "cual"}) {
    relativo = relativo || LecturaTieneFormaEspanola(e, posicion, nexo, f);
  }
  if (relativo) {
    // Read with the linking word inside it, a clause whose phrase is marked
    // as one that a relative word opens belongs to that reading, not to this one.
    TNodoPropio prueba(e, ReconocerClausulaEn(ctx, e, posicion, nivel + 1, pedida));
    // This trial clause starts at the linking word itself and serves only for inspection; it is
    // freed on both ways out. Which phrase is examined depends on whether the pattern opens with a
    // subject or with a pronominal phrase.
    if (TNodoEsp* c = prueba.get()) {
      TNodoEsp* frase = EsTipoDeClausulaConSujetoInicial(c->TipoDePatron) ? BuscarFraseNominalDeClausula(c)
                        : EsTipoDeClausulaConFrasePronominalInicial(c->TipoDePatron)
                            ? BuscarFrasePronominalDeClausula(e, c)
                            : nullptr;
      const TNodoEsp* grupo = frase != nullptr ? BuscarNucleoDeFrase(frase) : nullptr;
      if (grupo != nullptr && grupo->MarcaDeFrase == 4) return false;
    }
  }
  TNodoPropio n(e, CrearNodo(e, nodo::kConstruccionConNexo, 0));
  n.get()->PrimeraPalabra = posicion;
  AgregarHijo(n.get(), Hoja(e, nodo::kConjuncion, posicion, nexo));
  int32_t p = posicion + 1;
  AgregarClausula(n.get(), clausula.Soltar(), p);
  n.get()->UltimaPalabra = p;
  nodo = n.Soltar();
  return true;
}

namespace {

// The clause opens at `p` with "como" read as the present of "comer" in the
// first person, with no subject of its own, where the word can also be the
// preposition: between commas after a noun (", como los elefantes,") the
// word says "such as", and the clause gave "I eat the elephants".
bool ComoLeidoComoComer(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, int32_t p) {
  const TNodoEsp* v = BuscarVerboDeClausula(clausula);
  if (v == nullptr || v->PrimeraPalabra != p) return false;
  const uint8_t r = v->LecturaElegida;
  // The reading's form is the infinitive, not the word as written, hence "comer" for the word
  // "como". Tense 1 and person 1 must both hold.
  if (!LecturaTieneFormaEspanola(e, p, r, "comer") || ObtenerTiempoVerbalDeLectura(e, p, r) != 1 ||
      ObtenerPersonaDeLectura(e, p, r) != 1) {
    return false;
  }
  return PalabraPuedeSerCategoriaConForma(ctx, e, p, 'G', 0, {"como"});
}

// The phrase "como" + what it compares, read as the preposition.
bool FraseConComoEntreComas(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, TNodoEsp* modificado,
                            int32_t nivel, TNodoEsp*& frase) {
  // On a false result frase is null and whatever the recognizer left has been freed, so the caller
  // has nothing to clean up.
  frase = nullptr;
  TArgumentosDeFrasePreposicional a;
  a.Como = true;
  a.Modificado = modificado;
  a.Nivel = nivel;
  if (ReconocerFrasePreposicional(ctx, e, p, a, frase) && frase != nullptr) return true;
  LiberarListaDeNodos(e, frase);
  frase = nullptr;
  return false;
}

}  // namespace

// Tries the kinds of aside one after another and keeps the first that fits, so the order of the
// blocks decides between readings. posicion moves past the aside on success and is untouched on
// failure. saltarComa switches off the comma plus linking word, the comma plus prepositional
// phrase and the non-finite clause, but not the others.
bool ReconocerInciso(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t& posicion, bool saltarComa,
                     int32_t nivel, TNodoEsp* contexto, bool& clausulaConQue, TNodoEsp*& nodo) {
  nodo = nullptr;
  clausulaConQue = false;
  if (e == nullptr) return false;
  const int32_t P = posicion;
  // The node is made at the first part taken: most calls take none.
  TNodoPropio n(e);
  auto contenedor = [&] {
    if (n.get() == nullptr) {
      n.Reset(CrearNodo(e, nodo::kRelativaQuienComo, 0));
      n.get()->PrimeraPalabra = P;
    }
    return n.get();
  };
  int32_t p = P;
  TClausulaPedida pedida;
  pedida.Contexto = contexto;
  const TServiciosDelAnalizador& s = ServiciosDe(e);
  const bool comaInicial = PalabraPuedeSerCategoria(ctx, e, P, ',', 0);
  // Copied at once, because the leaf for this comma is made after many other tests have changed
  // the selection.
  const uint8_t coma = comaInicial ? e->LecturaSeleccionada : 0;

  // What follows the comma at P stands between commas or runs to the end of
  // the sentence; anything else refuses it.
  auto entreComas = [&](TNodoEsp* construccion) {
    // Takes ownership on entry, so a refused construction is freed when the lambda returns. Both
    // checks come before the first leaf, which keeps the container clean for the next attempt.
    TNodoPropio propia(e, construccion);
    // With the comma at P = 4 and a construction of 3 words, tras is 8. If a comma stands there it
    // is consumed and p becomes 9; at the end of the sentence p stays 8 and the end mark is left
    // for the caller.
    const int32_t tras = P + 1 + ContarPalabrasDeNodo(construccion);
    const bool cierra = PalabraPuedeSerCategoria(ctx, e, tras, ',', 0);
    // Must be read before the test for the end of the sentence, which would change the selection.
    const uint8_t cierre = e->LecturaSeleccionada;
    if (!cierra && !PalabraPuedeSerCategoria(ctx, e, tras, 'N', 0)) return false;
    AgregarHijo(contenedor(), Hoja(e, nodo::kComa, P, coma));
    AgregarHijo(contenedor(), propia.Soltar());
    p = tras;
    if (cierra) AgregarHijo(contenedor(), Hoja(e, nodo::kComa, p++, cierre));
    return true;
  };
  bool hecho = false;
  TNodoEsp* r = nullptr;
  // "quien" after the comma is kept out of the linking word construction; its clause is asked from
  // "quien" itself, not from the word after it.
  const bool quien = comaInicial && PalabraPuedeSerCategoriaConForma(ctx, e, P + 1, 'F', 0, {"quien"});
  if (!saltarComa && comaInicial && !quien && ReconocerConstruccionConNexo(ctx, e, P + 1, nivel, r, contexto)) {
    hecho = entreComas(r);
  }
  if (!hecho && quien) {
    if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, P + 1, nivel + 1, pedida)) hecho = entreComas(c);
  }
  if (!hecho && !saltarComa && comaInicial) {
    r = nullptr;
    if (s.ReconocerFrasePreposicional(ctx, e, P + 1, nullptr, false, nivel, r) && r != nullptr) {
      hecho = entreComas(r);
    } else {
      LiberarListaDeNodos(e, r);
    }
  }
  if (!hecho && PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, P, 'B', 2, 10)) {
    const uint8_t nexo = e->LecturaSeleccionada;
    // The word opens a clause if it is a fixed expression with "que", or a bare "que" after a
    // context phrase of time. "con lo que" and "a lo que" are excluded in the next test.
    const bool abre = EsExpresionConQue(e, P, nexo) || (LecturaTieneFormaEspanola(e, P, nexo, "que") &&
                                                        contexto != nullptr && EsFraseTemporal(e, contexto) != 0);
    if (abre && !EsConLoQueOALoQue(e, P, nexo)) {
      if (TNodoEsp* c = ReconocerClausulaEn(ctx, e, P + 1, nivel + 1, pedida)) {
        AgregarHijo(contenedor(), Hoja(e, nodo::kConjuncion, P, nexo));
        p = P + 1;
        AgregarClausula(contenedor(), c, p);
        // Set in this branch alone, so the caller can tell this kind of aside from the others.
        clausulaConQue = true;
        hecho = true;
      }
    }
  }
  if (!hecho && PalabraPuedeSerCategoria(ctx, e, P, 'G', 0)) {
    const uint8_t prep = e->LecturaSeleccionada;
    if (!LecturaTieneFormaEspanola(e, P, prep, "como") && PalabraPuedeSerCategoria(ctx, e, P + 1, 'B', 2)) {
      const uint8_t nexo = e->LecturaSeleccionada;
      TNodoEsp* c = ReconocerClausulaEn(ctx, e, P + 2, nivel + 1, pedida);
      // After "cualquiera que" and "cualquier cosa que" the clause may lack a noun, so a noun
      // group made from the linking word is offered as context in a second attempt. The group
      // serves that request and is then freed; the tree gets the usual conjunction leaf.
      if (c == nullptr && EsCualquieraQue(e, P + 1, nexo)) {
        TNodoPropio grupo(e, CrearGrupoCualquieraQue(e, P + 1, nexo));
        TClausulaPedida conGrupo = pedida;
        conGrupo.Contexto = grupo.get();
        c = ReconocerClausulaEn(ctx, e, P + 2, nivel + 1, conGrupo);
      }
      if (c != nullptr) {
        AgregarHijo(contenedor(), Hoja(e, nodo::kPreposicion, P, prep));
        AgregarHijo(contenedor(), Hoja(e, nodo::kConjuncion, P + 1, nexo));
        p = P + 2;
        AgregarClausula(contenedor(), c, p);
        hecho = true;
      }
    }
  }
  if (!hecho) {
    uint8_t enPrimeraPasada = 0;
    r = nullptr;
    if (!saltarComa &&
        ReconocerClausulaNoPersonal(ctx, e, P, nullptr, nivel, enPrimeraPasada, kNoPersonalSinPatron14, r, nullptr) &&
        r != nullptr) {
      AgregarClausula(contenedor(), r, p);
      hecho = true;
    } else {
      LiberarListaDeNodos(e, r);
      // Reached even with saltarComa set. Unlike entreComas, this way needs a closing comma: a
      // clause that runs to the end of the sentence is not taken as an aside here.
      if (comaInicial) {
        TNodoPropio c(e, ReconocerClausulaEn(ctx, e, P + 1, nivel + 1, pedida));
        const int32_t tras = P + 1 + ContarPalabrasDeNodo(c.get());
        TNodoEsp* comoFrase = nullptr;
        if (c.get() != nullptr && ComoLeidoComoComer(ctx, e, c.get(), P + 1) &&
            FraseConComoEntreComas(ctx, e, P + 1, contexto, nivel, comoFrase)) {
          hecho = entreComas(comoFrase);
        } else if (c.get() != nullptr && PalabraPuedeSerCategoria(ctx, e, tras, ',', 0)) {
          const uint8_t cierre = e->LecturaSeleccionada;
          AgregarHijo(contenedor(), Hoja(e, nodo::kComa, P, coma));
          AgregarHijo(contenedor(), c.Soltar());
          AgregarHijo(contenedor(), Hoja(e, nodo::kComa, tras, cierre));
          p = tras + 1;
          hecho = true;
        }
      }
    }
  }
  // Last resort, for a word that has none of these four categories: an adjunct that needs no comma
  // before it.
  if (!hecho && !PalabraPuedeSerCategoria(ctx, e, P, 'J', 0) && !PalabraPuedeSerCategoria(ctx, e, P, 'A', 0) &&
      !PalabraPuedeSerCategoria(ctx, e, P, 'H', 0) && !PalabraPuedeSerCategoria(ctx, e, P, 'C', 0)) {
    TNodoEsp* adjunto = nullptr;
    if (PalabraPuedeSerCategoriaConSubcategoriaMayorQue(ctx, e, P, 'B', 1)) {
      const uint8_t nexo = e->LecturaSeleccionada;
      if (!LecturaTieneFormaEspanola(e, P, nexo, "que") && !EsConLoQueOALoQue(e, P, nexo)) {
        ReconocerConstruccionConNexo(ctx, e, P, nivel, adjunto, contexto);
      }
    }
    // The prepositional phrase is asked only if the linking word construction gave nothing;
    // otherwise adjunto is already filled and must not be overwritten.
    if (adjunto == nullptr && !(s.ReconocerFrasePreposicional(ctx, e, P, nullptr, false, nivel, adjunto) &&
                                adjunto != nullptr)) {
      LiberarListaDeNodos(e, adjunto);
    }
    if (adjunto != nullptr) {
      AgregarClausula(contenedor(), adjunto, p);
      // A comma after the adjunct is optional, but if present it belongs to the aside, so posicion
      // ends up past it.
      if (PalabraPuedeSerCategoria(ctx, e, p, ',', 0)) {
        AgregarHijo(contenedor(), Hoja(e, nodo::kComa, p, e->LecturaSeleccionada));
        ++p;
      }
      hecho = true;
    }
  }
  if (!hecho) return false;
  // Whoever set hecho has already added a child, so the container exists. UltimaPalabra is the
  // word after the aside, the same value that posicion receives.
  contenedor()->UltimaPalabra = p;
  posicion = p;
  nodo = n.Soltar();
  return true;
}

// Parses what follows an opening sign as a tree of its own, telling the driver which sign opened
// it. The new segment node holds a leaf for the sign followed by the inner tree's children.
bool ReconocerSegmentoEntreSignos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, int32_t nivel, TNodoEsp*& nodo) {
  nodo = nullptr;
  const uint8_t apertura = ObtenerAperturaDeParentesis(estado, posicion);
  if (apertura == 0) return false;
  TNodoEsp* interior = nullptr;
  if (!ConstruirArbolDeAnalisis(contexto, estado, posicion + 1, interior, apertura, nivel)) {
    return false;
  }
  nodo = CrearNodo(estado, nodo::kSegmento, 0);
  nodo->PrimeraPalabra = posicion;
  TNodoEsp* signo = CrearNodo(estado, nodo::kSustantivo, 0);
  signo->PrimeraPalabra = signo->UltimaPalabra = posicion;
  // The sign has no word class of its own here: it is stored as a noun leaf with reading 0.
  signo->LecturaElegida = 0;
  AgregarHijo(nodo, signo);
  // Moves the children over so that the segment owns them directly. The end position has to be
  // read from the inner root before that root is freed.
  TrasladarHijosANodo(estado, interior, nodo);
  nodo->UltimaPalabra = interior->UltimaPalabra;
  LiberarListaDeNodos(estado, interior);
  return true;
}

namespace {

// Matches on the form of the reading, so the same word can pass with one reading and fail with
// another. A reading that does not exist gives false.
bool EsCosaQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe("cualquier cosa que") == 0;
}

bool EsPersonaQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe("cualquiera que") == 0;
}

}  // namespace

bool EsCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) { return EsPersonaQue(e, w, r) || EsCosaQue(e, w, r); }

// Both expressions count as third person, which ConcuerdaParticipioConSujeto would treat as
// singular; 0 means that the reading is neither of them.
uint8_t ObtenerPersonaDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return EsCualquieraQue(e, w, r) ? 3 : 0;
}

// "cualquier cosa que" gets gender 2, while "cualquiera que" gets 0, which leaves its gender open.
uint8_t ObtenerGeneroDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return EsCosaQue(e, w, r) ? 2 : 0;
}

// Type 5 goes to the expression for a person and 1 to the one for a thing; any other reading gives
// 0.
uint8_t ObtenerTipoSemanticoDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return EsPersonaQue(e, w, r) ? 5 : EsCosaQue(e, w, r) ? 1 : 0;
}

// Makes a noun group out of the linking word so that a clause can use it as its context noun.
// Person, gender and semantic type come from the three functions above, so r should be a reading
// that EsCualquieraQue accepts; for others they are all 0. The caller owns the group.
TNodoEsp* CrearGrupoCualquieraQue(TRegGlobalEsp* e, int32_t w, int32_t r) {
  TNodoPropio grupo(e, CrearNodo(e, nodo::kGrupoNominal, 0));
  TNodoEsp* hoja = CrearNodo(e, nodo::kSustantivo, 0);
  hoja->PrimeraPalabra = hoja->UltimaPalabra = w;
  hoja->LecturaElegida = static_cast<uint8_t>(r);
  AgregarHijo(grupo.get(), hoja);
  grupo.get()->PrimeraPalabra = w;
  // The group's end is the word after its last one, unlike the leaf, whose first and last word are
  // both w. If the leaf counts 2 words at w = 6, the group ends at 8.
  grupo.get()->UltimaPalabra = w + ContarPalabrasDeNodo(hoja);
  AcumularConcordanciaDeCoordinacion(grupo.get(), ObtenerPersonaDeCualquieraQue(e, w, r),
                                     ObtenerGeneroDeCualquieraQue(e, w, r),
                                     ObtenerTipoSemanticoDeCualquieraQue(e, w, r), 0);
  return grupo.Soltar();
}

}  // namespace parlino
