/*
 * Answers yes/no and lookup questions about a word's readings for the Spanish parser and the
 * transfer, and makes the small edits those stages need on readings, expressions and tree leaves.
 * The shared state is TRegGlobalEsp: a word's chosen letter and chosen reading decide whether a
 * test looks at that one reading or scans the whole collection. Verb tests compare a reading's
 * Spanish form with fixed lists and weigh its translation number, person and clitics. Reading
 * pointers belong to the collections, so one must not be kept across a call that adds or trims
 * readings. Readings are also referred to by index from the state and from both trees, so trimming
 * a collection has to clean up those references too.
 */
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Value of LecturaElegida for a word whose letter is already settled while the reading itself is
// still open. It is not an index, so code that compares or uses chosen readings must set it apart
// first.
constexpr uint8_t kPendiente = 250;
// The TiempoVerbal value that marks an imperative. It means something only on verb readings, so
// the tests below check the part of speech or the letter 'J' along with it.
constexpr uint8_t kImperativo = 9;

// Maps the part of speech to the letter scheme of LetraElegida: value 0 gives 'A', 7 gives 'H' and
// 9 gives 'J'. The tests below treat 'H' as noun and 'J' as verb.
char LetraDe(const TLecturaEsp& l) { return static_cast<char>('A' + l.ParteDeOracion); }
bool EsVerbo(const TLecturaEsp& l) { return l.ParteDeOracion == PartOfSpeech::Verb; }

// Guards direct indexing of LetraElegida and LecturaElegida. EstaDecidida and the helpers after it
// index those arrays without a check of their own, so a public test has to call this first.
bool EnTabla(const TRegGlobalEsp* e, int32_t w) {
  return e != nullptr && w >= 0 && w < ContarPalabrasDeTabla(e);
}

// The word has a choice that is not pending.
bool EstaDecidida(const TRegGlobalEsp* e, int32_t w) {
  return e->LetraElegida[w] != 'X' && e->LecturaElegida[w] != kPendiente;
}

// May be null, since the stored number can be a marker instead of an index; callers test the
// pointer before reading the tense.
const TLecturaEsp* Elegida(const TRegGlobalEsp* e, int32_t w) {
  return LecturaDePalabra(e, w, e->LecturaElegida[w]);
}

// Stops at the first reading that satisfies the predicate and skips null ones. A word with no
// readings gives false, whatever the predicate asks.
template <typename F>
bool AlgunaLectura(const TRegGlobalEsp* e, int32_t w, F f) {
  const int32_t n = ObtenerNumeroDeLecturas(e, w);
  for (int32_t k = 0; k < n; ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e, w, k);
    if (l != nullptr && f(*l)) return true;
  }
  return false;
}

// Needs both the verb letter and the imperative tense on the chosen reading; a chosen reading that
// cannot be found counts as not imperative.
bool EsImperativoElegido(const TRegGlobalEsp* e, int32_t w) {
  const TLecturaEsp* l = Elegida(e, w);
  return e->LetraElegida[w] == 'J' && l != nullptr && l->TiempoVerbal == kImperativo;
}

bool FormaEs(const TRegGlobalEsp* e, int32_t w, int32_t r, std::initializer_list<const char*> lista) {
  // Callers may pass -1 or another out-of-range number for "no reading"; it is turned away before
  // the lookup.
  if (r < 0 || r > 255) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  for (const char* f : lista) {
    if (FormaEspanolaEs(*l, f)) return true;
  }
  return false;
}

// Null counts as an empty text, so two nulls compare equal.
bool IgualesSinCaso(const char* a, const char* b) {
  return CompareDictionaryText(a == nullptr ? "" : a, b == nullptr ? "" : b, false) == 0;
}

// Compares only the tail: for "decir que" and " que" the sizes are 9 and 4, so the comparison
// starts at offset 5. A text shorter than the ending gives false before any offset is computed.
bool TerminaSinCaso(const std::string& texto, const char* fin) {
  const std::size_t k = std::strlen(fin);
  return texto.size() >= k && IgualesSinCaso(texto.c_str() + texto.size() - k, fin);
}

// The one quotation mark the form consists of, or 0.
unsigned char ComillaSola(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return 0;
  const char* f = TextoDe(l->FormaEspanola);
  return f[0] != '\0' && f[1] == '\0' ? static_cast<unsigned char>(f[0]) : 0;
}

constexpr const char* kVerbosDeDecir[] = {
    "decir",    "informar", "asegurar",  "alertar",   "expresar",  "notificar", "reportar",
    "insinuar", "aconsejar", "advertir", "explicar",  "sugerir",   "responder", "gritar",
    "contestar", "reclamar", "repetir",  "contar",    "decir que", "insinuar que"};

// The \xe9 is the single-byte é of the Spanish texts. The escape ends at the following "n" because
// that is not a hexadecimal digit; before a letter from a to f the literal would have to be split.
constexpr const char* kCopulativos[] = {
    "ser",          "aparentar ser",        "acostumbrar ser",  "considerarse",
    "continuar siendo", "creerse",          "estar supuesto a ser", "estar volvi\xe9ndose",
    "estarse volviendo", "fingirse",        "hacerse",          "ir a ser",
    "llegar a ser", "mirarse como",         "parecer",          "parecer ser",
    "pasar por",    "poderse dar por",      "resultar ser",     "ser demasiado",
    "ser incluso",  "ser supuesto ser",     "ser tildado de",   "ser considerado",
    "ser para siempre", "tener la posibilidad de ser", "tornarse", "venir a ser",
    "volverse"};

// The verbs that take a "que" clause when their translation number is 1,
// and those that take one whatever it is.
constexpr const char* kRigenQueConNumero1[] = {"lamentar", "esperar", "insinuar", "desear",
                                               "querer",   "planear", "despreciar", "justificar",
                                               "condenar", "imaginar"};
// "contestar", "repetir" and "responder" are also verbs of saying. Being listed here makes them
// take the clause with any translation number, while the other verbs of saying get it by that
// route only with number 0.
constexpr const char* kRigenQue[] = {"ver",     "significar", "llorar", "contestar",
                                     "exclamar", "clamar",    "repetir", "responder"};

template <std::size_t N>
bool FormaEnLista(const TRegGlobalEsp* e, int32_t w, int32_t r, const char* const (&lista)[N]) {
  if (r < 0 || r > 255) return false;
  // The reading is looked up once for the whole list.
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  return std::any_of(std::begin(lista), std::end(lista),
                     [&](const char* f) { return FormaEspanolaEs(*l, f); });
}

// Counterpart of FormaEnLista for callers that hold only a text: it compares plain strings and
// needs neither a word nor a reading.
template <std::size_t N>
bool TextoEnLista(const char* texto, const char* const (&lista)[N]) {
  return std::any_of(std::begin(lista), std::end(lista),
                     [&](const char* f) { return IgualesSinCaso(texto, f); });
}

// The first leaf: down through first children.
TNodoEsp* PrimeraHoja(TNodoEsp* n) {
  while (n != nullptr && n->PrimerHijo != nullptr) n = n->PrimerHijo;
  return n;
}

// The last leaf: the first child, then its last sibling, repeatedly.
TNodoEsp* UltimaHoja(TNodoEsp* n) {
  // Siblings of the starting node are not followed, so the result stays inside its subtree. A node
  // without children is its own last leaf.
  while (n != nullptr && n->PrimerHijo != nullptr) {
    n = n->PrimerHijo;
    while (n->Siguiente != nullptr) n = n->Siguiente;
  }
  return n;
}

// Both texts are copied before the buffer is assigned, so `texto` may point into `destino` itself.
// In mode 2, adding "up" to "give" yields "give up" on a last leaf and "giveup" on a first one; an
// empty buffer gets no blank. Mode 3 has no effect unless `ultima` is set.
void PonerTexto(TTira& destino, const char* texto, uint8_t modo, bool ultima) {
  const std::string t = texto == nullptr ? "" : texto;
  const std::string actual = TextoDe(destino);
  switch (modo) {
    case 0: destino.AssignPChar(t.c_str()); break;
    case 1: destino.AssignPChar((t + actual).c_str()); break;
    case 2: destino.AssignPChar((actual + (ultima && !actual.empty() ? " " : "") + t).c_str()); break;
    case 3:
      if (ultima) destino.AssignPChar((actual + t).c_str());
      break;
    default: break;
  }
}

// Only third-person object clitics have a text here. Other codes, 0 included, give an empty text,
// which the caller takes as "nothing to put in front".
const char* CliticoDeObjeto(uint8_t codigo) {
  switch (codigo) {
    case 3: case 10: return "le";
    case 6: return "los";
    case 7: return "la";
    case 8: return "lo";
    case 9: return "las";
    case 11: return "les";
    default: return "";
  }
}

// Drops every node choice of the word that pointed past the cut.
void OlvidarLecturasRecortadas(TNodoEsp* n, int32_t w, int32_t r) {
  // Walks the siblings in the loop and the children by recursion, so one call on the root covers
  // the whole tree and a null tree does nothing. 255 stands for "no reading" and is left as it is.
  for (; n != nullptr; n = n->Siguiente) {
    if (n->PrimeraPalabra == w && n->LecturaElegida != 255 && n->LecturaElegida > r) {
      n->LecturaElegida = 255;
    }
    // The nucleus reading falls back to index 0, not to 255: reading 0 survives any cut, because
    // RecortarLecturasDesde refuses a negative r.
    if (n->PalabraNucleo == w && n->LecturaNucleo > r) n->LecturaNucleo = 0;
    OlvidarLecturasRecortadas(n->PrimerHijo, w, r);
  }
}

}  // namespace

// ---- Word tests -------------------------------------------------------------

bool PalabraNoEsSoloImperativo(const TRegGlobalEsp* e, int32_t w) {
  if (!EnTabla(e, w)) return false;
  // Once the word is decided, only the chosen reading counts. Before that, one reading that is not
  // an imperative verb is enough, even if imperative readings stand beside it.
  if (EstaDecidida(e, w)) return !EsImperativoElegido(e, w);
  return AlgunaLectura(e, w, [](const TLecturaEsp& l) {
    return !EsVerbo(l) || l.TiempoVerbal != kImperativo;
  });
}

bool PalabraPuedeSerVerboNoImperativo(const TRegGlobalEsp* e, int32_t w) {
  if (!EnTabla(e, w)) return false;
  // A word pending on 'J' is not decided, so it goes on to the scan, where a single verb reading
  // in another tense is enough.
  if (EstaDecidida(e, w)) {
    const TLecturaEsp* l = Elegida(e, w);
    return e->LetraElegida[w] == 'J' && l != nullptr && l->TiempoVerbal != kImperativo;
  }
  return AlgunaLectura(e, w, [](const TLecturaEsp& l) {
    return EsVerbo(l) && l.TiempoVerbal != kImperativo;
  });
}

bool PalabraPuedeSerNoVerbo(const TRegGlobalEsp* e, int32_t w) {
  if (!EnTabla(e, w)) return false;
  if (EstaDecidida(e, w)) return !EsImperativoElegido(e, w);
  // This is where the test parts from PalabraNoEsSoloImperativo: for an undecided word, a verb
  // reading in another tense does not count, only a reading of another part of speech.
  return AlgunaLectura(e, w, [](const TLecturaEsp& l) { return !EsVerbo(l); });
}

// Besides answering, it writes LecturaSeleccionada, but only when the answer is true; on false the
// caller's earlier selection stands.
bool PalabraPuedeSerSustantivoConMarca(TRegGlobalEsp* e, int32_t w) {
  if (!EnTabla(e, w)) return false;
  if (e->LetraElegida[w] == 'H') {
    const TLecturaEsp* l = Elegida(e, w);
    if (l == nullptr || l->MarcaDeArticulo == 0) return false;
    e->LecturaSeleccionada = e->LecturaElegida[w];
    return true;
  }
  int32_t mejor = -1;
  uint8_t nivel = 0;
  const int32_t n = ObtenerNumeroDeLecturas(e, w);
  for (int32_t k = 0; k < n; ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e, w, k);
    if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Noun || l->MarcaDeArticulo == 0) continue;
    // The lowest Nivel wins, and the strict comparison keeps the earlier reading on a tie: levels
    // 2, 1, 1 select index 1.
    if (mejor == -1 || l->Nivel < nivel) {
      mejor = k;
      nivel = l->Nivel;
    }
  }
  if (mejor == -1) return false;
  e->LecturaSeleccionada = static_cast<uint8_t>(mejor);
  return true;
}

int32_t ObtenerLongitudDeExpresionOCero(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l == nullptr ? 0 : l->LongitudDeExpresion;
}

int32_t BuscarExpresionMasLargaDeCategoria(const TRegGlobalEsp* e, int32_t w, char letra,
                                           int32_t& indice) {
  // Index 0 is also what a failed search leaves, so the caller must look at the returned length,
  // not at `indice`, to know whether something was found. On equal lengths the first reading is
  // kept.
  indice = 0;
  int32_t mayor = 0;
  const int32_t n = EnTabla(e, w) ? ObtenerNumeroDeLecturas(e, w) : 0;
  for (int32_t k = 0; k < n; ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e, w, k);
    if (l != nullptr && LetraDe(*l) == letra && l->LongitudDeExpresion > mayor) {
      mayor = l->LongitudDeExpresion;
      indice = k;
    }
  }
  return mayor;
}

// Reads the saved copy, which can differ from the reading's current TiempoVerbal after later
// changes.
int32_t ObtenerTiempoOriginalDeLectura(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l == nullptr ? -1 : l->Guardados.TiempoVerbal;
}

uint8_t BuscarLecturaPorFormaInglesa(const TRegGlobalEsp* e, int32_t w, const char* texto,
                                     char letra) {
  if (!EnTabla(e, w)) return 255;
  const char elegida = e->LetraElegida[w];
  // A word settled on another letter, or on a definite reading, is refused at once, so the search
  // cannot propose a reading against a choice already made.
  if (elegida != 'X' && !(elegida == letra && e->LecturaElegida[w] == kPendiente)) return 255;
  const int32_t n = ObtenerNumeroDeLecturas(e, w);
  // The index must fit in the byte returned, and 255 is kept for "not found", hence the second
  // bound.
  for (int32_t k = 0; k < n && k < 255; ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e, w, k);
    if (l == nullptr || (letra != 0 && LetraDe(*l) != letra)) continue;
    if (IgualesSinCaso(TextoDe(l->FormaInglesa), texto)) return static_cast<uint8_t>(k);
  }
  return 255;
}

// The straight double and single marks pass this test and the closing one alike, so for them the
// form alone does not tell which side of a quotation the word stands on.
bool LecturaEsComillaDeApertura(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const unsigned char c = ComillaSola(e, w, r);
  return c == '"' || c == '\'' || c == 145 || c == 147 || c == 171 || c == 180;
}

bool LecturaEsComillaDeCierre(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const unsigned char c = ComillaSola(e, w, r);
  return c == '"' || c == '\'' || c == 96 || c == 146 || c == 148 || c == 187;
}

// Tries the cheapest evidence first: the reading's own mark, then the beginning of a multi-word
// form, and last the dictionary categories. That last test is about the word as a whole, so it can
// succeed whatever reading `r` is.
bool EsArticuloODeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                             int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  if (l->MarcaDeArticulo != 0) return true;
  if (l->LongitudDeExpresion > 0) {
    const char* f = TextoDe(l->FormaEspanola);
    // The blank after each article keeps longer words out: "la " matches the start of "la casa"
    // but not of "lavar".
    for (const char* a : {"el ", "la ", "los ", "las ", "un ", "una ", "unos ", "unas "}) {
      if (CompareDictionaryText(f, a, true) == 0) return true;
    }
  }
  return PalabraPuedeSerCategoriaConSubcategoriaEntre(contexto, e, w, 'A', 2, 9);
}

// ---- Verb lists -------------------------------------------------------------

bool EsVerboDeDecir(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  if (FormaEs(e, w, r, {"ser", "estar"})) return false;
  return FormaEnLista(e, w, r, kVerbosDeDecir);
}

bool EsVerboCopulativo(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return FormaEnLista(e, w, r, kCopulativos);
}

bool PideObjetoEInfinitivoConClitico(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr || l->NumeroDeTraduccion != 2) return false;
  // Only the first clitic is examined. Code 3 ("le") and code 11 ("les") qualify, while code 7
  // ("la") does not.
  return (l->Clitico1 >= 1 && l->Clitico1 <= 5) || l->Clitico1 == 11;
}

// A chain of independent grounds, any one of which suffices. "ser" and "estar" are turned away
// before it, so not even translation number 3 lets them through.
bool EsVerboQueRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                               int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr || FormaEs(e, w, r, {"ser", "estar"})) return false;
  const uint8_t numero = l->NumeroDeTraduccion;
  if (numero == 3 || FormaEs(e, w, r, {"temer"})) return true;
  // A verb of asking or ordering with the person asked as its clitic takes
  // "que" and a subjunctive, which English says as that object and an
  // infinitive; without this "le pido que me ayude" read "que" as a
  // relative object ("I ask him that helps me").
  if (PideObjetoEInfinitivoConClitico(e, w, r)) return true;
  if (numero == 1 && FormaEnLista(e, w, r, kRigenQueConNumero1)) return true;
  if (FormaEnLista(e, w, r, kRigenQue)) return true;
  if (l->Persona == 3 && FormaEs(e, w, r, {"parecer"})) return true;
  if (TerminaSinCaso(TextoDe(l->FormaEspanola), " que")) return true;
  // For a multi-word verb the noun that closes the expression decides. ValorEntero serves as the
  // start position handed to the noun test.
  if (l->LongitudDeExpresion > 0 &&
      TerminaEnSustantivoDeClase3(contexto, e, w, l->ValorEntero, l->LongitudDeExpresion)) {
    return true;
  }
  // Last resort: a verb of saying takes the clause only with translation number 0. "contar" with
  // number 1 therefore fails here, while "repetir" has already been accepted above.
  return numero == 0 && EsVerboDeDecir(e, w, r);
}

// Narrower than the test on a reading: number 3 counts only for a single word (length 0), "querer"
// is left out of the number 1 list, and clitics and the verbs of saying play no part. Keep these
// differences in mind when changing either function.
bool TextoRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* e, const char* texto,
                          int32_t palabra, uint8_t persona, uint8_t numero, int32_t inicio,
                          int32_t longitud) {
  const std::string t = texto == nullptr ? "" : texto;
  if ((numero == 3 && longitud == 0) || IgualesSinCaso(t.c_str(), "temer")) return true;
  if (numero == 1 && TextoEnLista(t.c_str(), kRigenQueConNumero1) &&
      !IgualesSinCaso(t.c_str(), "querer")) {
    return true;
  }
  if (TextoEnLista(t.c_str(), kRigenQue)) return true;
  if (IgualesSinCaso(t.c_str(), "parecer") && persona == 3) return true;
  // Five characters are the four of " que" plus at least one before them, so a bare " que" is not
  // taken for a verb.
  if (t.size() >= 5 && TerminaSinCaso(t, " que")) return true;
  return ContarPalabras(t.c_str(), 0) >= 2 &&
         TerminaEnSustantivoDeClase3(contexto, e, palabra, inicio, longitud);
}

bool TerminaEnSustantivoDeClase3(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t,
                                 int32_t inicio, int32_t longitud) {
  if (e == nullptr || inicio < 0) return false;
  const uint8_t guardada = e->LecturaSeleccionada;
  // With start 4 and length 2 the word tested is 5. The selected reading is saved and put back
  // around the lookup, so the question leaves the caller's selection as it was.
  const bool si = PalabraPuedeSerCategoria(contexto, e, inicio + longitud - 1, 'H', 3);
  e->LecturaSeleccionada = guardada;
  return si;
}

bool EsImaginarse(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  return FormaEs(e, w, r, {"imaginarse"}) ||
         CompareDictionaryText(TextoDe(l->FormaEspanola), "imaginarse ", true) == 0;
}

bool EsVerboDeTransmision(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  return l->NumeroDeTraduccion == 2 ||
         FormaEs(e, w, r, {"dar", "decir", "preguntar", "informar", "dictar", "contar", "solicitar"});
}

// The order of the tests matters: 0 against 0 gives 3, not 0, and 20 against 20 gives 0 although
// 20 lies in no group. Further cases: 3 and 8 give 1, 3 and 9 give 2, 20 and 21 give 3, and 3 and
// 20 give 2, since only one of them has a group.
int32_t CompararCodigosPorGrupo(int32_t a, int32_t c) {
  if (a == 0 || c == 0) return 3;
  if (a == c) return 0;
  auto grupo = [](int32_t x) {
    if (x >= 1 && x <= 8) return 1;
    if (x >= 9 && x <= 14) return 2;
    if (x == 15) return 5;
    return 0;
  };
  const int32_t ga = grupo(a);
  const int32_t gc = grupo(c);
  if (ga == 0 && gc == 0) return 3;
  return ga == gc ? 1 : 2;
}

// ---- English forms ----------------------------------------------------------

bool SepararParticulaInglesa(TRegGlobalEsp* e, int32_t w, int32_t r, std::string& resto,
                             bool forzar) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr) return false;
  const uint8_t b = l->SegundoRasgoDeTraduccion;
  // `forzar` skips only these grammatical conditions. The form must still have a second word, or
  // the function returns false and changes nothing.
  if (!forzar && !(l->Subcategoria <= 7 && l->NumeroDeTraduccion != 3 && b != 10 && b != 11 &&
                   b != 12)) {
    return false;
  }
  // Trailing blanks go first so that "look " is not split into a word and an empty particle. "look
  // for" becomes "look" in the reading and " for" in `resto`, which keeps its blank so it can be
  // joined on again directly.
  std::string forma = TextoDe(l->FormaInglesa);
  while (!forma.empty() && forma.back() == ' ') forma.pop_back();
  const std::size_t blanco = forma.find(' ');
  if (blanco == std::string::npos) return false;
  resto = forma.substr(blanco);
  PonerFormaInglesaDeLectura(e, w, r, forma.substr(0, blanco).c_str());
  return true;
}

// A run of blanks counts as one separator: the second word of "put  up with" is "up". `palabra` is
// cleared at the start, so it is empty whenever the result is false.
bool ObtenerEnesimaPalabra(const char* texto, std::string& palabra, int32_t n) {
  palabra.clear();
  if (texto == nullptr || n < 1) return false;
  int32_t i = 0;
  const char* p = texto;
  while (*p != '\0') {
    while (*p == ' ') ++p;
    if (*p == '\0') break;
    const char* inicio = p;
    while (*p != '\0' && *p != ' ') ++p;
    if (++i == n) {
      palabra.assign(inicio, p);
      return true;
    }
  }
  return false;
}

bool TieneParticulaPreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                                 int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  if (l == nullptr || l->NumeroDeTraduccion != 0) return false;
  const char* forma = TextoDe(l->FormaInglesa);
  std::string segunda;
  std::string tercera;
  // The third word only has to exist; its text is not looked up. "look for" fails here, while "put
  // up with" goes on to have "up" checked in the dictionary.
  if (!ObtenerEnesimaPalabra(forma, segunda, 2) || !ObtenerEnesimaPalabra(forma, tercera, 3)) {
    return false;
  }
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, segunda.c_str(), 1, PartOfSpeech::Preposition,
                                    indicador, 0);
}

bool TieneObjetoIncorporado(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                            int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  // Subcategories up to 7 are refused, the very range in which SepararParticulaInglesa may cut
  // without being forced. Pronominal verbs and forms with "ones" are ruled out before the
  // dictionary is consulted.
  if (l == nullptr || l->Subcategoria <= 7 || !EsVerboTerceraPersonaConCliticoSimple(e, w, r) ||
      l->SegundoRasgoDeTraduccion == 14 || l->EsPronominal != 0 || FormaInglesaTieneOnes(e, w, r)) {
    return false;
  }
  std::string segunda;
  if (!ObtenerEnesimaPalabra(TextoDe(l->FormaInglesa), segunda, 2)) return false;
  uint8_t articulo = 0;
  uint8_t sustantivo = 0;
  uint8_t indicador = 0;
  if (EsDeterminanteEnDiccionario(contexto, segunda.c_str(), articulo, sustantivo)) return true;
  if (ExistePalabraConCategoria(contexto, segunda.c_str(), 'F', 0, 255)) return true;
  // A second word that is also an adverb in the dictionary does not count as an object, since it
  // may just modify the verb.
  return ExistePalabraEnDiccionario(contexto, segunda.c_str(), 1, PartOfSpeech::Noun, indicador, 0) &&
         !ExistePalabraEnDiccionario(contexto, segunda.c_str(), 1, PartOfSpeech::Adverb, indicador,
                                     0);
}

// ---- Leaf texts -------------------------------------------------------------

void PonerTextoAntesEnPrimeraHoja(TRegGlobalEsp*, TNodoEsp* nodo, const char* texto,
                                  uint8_t modo) {
  // Mode 3 is stopped here, as it applies to the last leaf only. Passing `false` also keeps
  // PonerTexto from adding a blank in mode 2.
  if (TNodoEsp* h = PrimeraHoja(nodo); h != nullptr && modo <= 2) {
    PonerTexto(h->TextoAntes, texto, modo, false);
  }
}

void PonerTextoDespuesEnUltimaHoja(TRegGlobalEsp*, TNodoEsp* nodo, const char* texto,
                                   uint8_t modo) {
  if (TNodoEsp* h = UltimaHoja(nodo)) PonerTexto(h->TextoDespues, texto, modo, true);
}

// ---- Expression search and reading table -----------------------------------

bool ObtenerTextoDeTokenDePalabra(const TRegGlobalEsp* e, int32_t w, std::string& texto) {
  texto.clear();
  TColeccion* lecturas = LecturasDePalabra(e, w);
  if (lecturas == nullptr || e->TablaOriginal == nullptr || e->Fichas == nullptr) return false;
  // The word's own number is not used as the token number. The collection is looked up in the
  // original table instead, and its place there is the index into the tokens; a collection absent
  // from that table has no token text.
  const int32_t i = e->TablaOriginal->BuscarIndice(lecturas);
  if (i < 0 || i >= e->Fichas->Count) return false;
  const auto* ficha = static_cast<const TFicha*>(e->Fichas->ObtenerEn(static_cast<uint16_t>(i)));
  if (ficha == nullptr) return false;
  texto = TextoDe(ficha->Texto);
  return true;
}

// Works in two ways. With `buscar` it looks from `r` on for a reading whose text is worth
// comparing; without it, it takes reading `r` or, for expressions, the next one of the wanted
// length. `r` stays on the reading taken, so a caller that wants the following one must advance
// it. `modo` and `posicion` are written only on success.
bool ObtenerTextoDePalabraParaExpresion(TRegGlobalEsp* e, int32_t w, int32_t& r,
                                        std::string& texto, uint8_t& modo, int32_t& posicion,
                                        bool buscar, bool verbo, bool primera) {
  texto.clear();
  if (!EnTabla(e, w)) return false;
  const int32_t n = ObtenerNumeroDeLecturas(e, w);
  const char letra = e->LetraElegida[w];
  int32_t mejor = 0;
  if (letra == 'X' || (letra == 'J' && e->LecturaElegida[w] == kPendiente)) {
    for (int32_t k = 0; k < n; ++k) {
      const TLecturaEsp* l = LecturaDePalabra(e, w, k);
      if (l == nullptr) continue;
      // An undone expression ends the scan, and only lengths seen before it count. With `primera`
      // the length stays 0 here, so readings are not filtered by length.
      if (l->ExpresionDeshecha != 0) break;
      if (!primera && l->LongitudDeExpresion > mejor) mejor = l->LongitudDeExpresion;
    }
  } else {
    mejor = ObtenerLongitudDeExpresionOCero(e, w, e->LecturaElegida[w]);
  }
  const bool multi = mejor > 0;
  // Gives the word as it stands in the sentence, but only for verb readings and when `verbo` asks
  // for it. An empty result tells the caller to use the Spanish form of the reading.
  auto textoDeVerbo = [&](const TLecturaEsp& l) {
    std::string ficha;
    return verbo && EsVerbo(l) && ObtenerTextoDeTokenDePalabra(e, w, ficha) ? ficha
                                                                           : std::string();
  };

  const TLecturaEsp* l = nullptr;
  if (buscar) {
    for (;; ++r) {
      // The only way out without a match: running past the last reading ends the search with false
      // and leaves `r` out of range.
      if (r < 0 || r >= n) return false;
      l = LecturaDePalabra(e, w, r);
      if (multi && l->LongitudDeExpresion != mejor) continue;
      if (primera && EsVerbo(*l)) break;
      // Avoids comparing the same text twice. A verb reading is dropped when an earlier reading
      // has the same Spanish form, while a non-verb reading is dropped as soon as any reading
      // precedes it.
      bool repetida = false;
      for (int32_t k = 0; k < r && !repetida; ++k) {
        const TLecturaEsp* otra = LecturaDePalabra(e, w, k);
        if (IgualesSinCaso(TextoDe(otra->FormaEspanola), TextoDe(l->FormaEspanola))) {
          repetida = true;
        } else if (!EsVerbo(*l)) {
          repetida = true;
        }
      }
      if (!repetida) break;
    }
    const std::string ficha = textoDeVerbo(*l);
    texto = !ficha.empty() ? ficha : TextoDe(l->FormaEspanola);
  } else {
    if (r < 0) return false;
    if (multi) {
      while (r < n && LecturaDePalabra(e, w, r)->LongitudDeExpresion != mejor) ++r;
    }
    if (r >= n) return false;
    l = LecturaDePalabra(e, w, r);
    // Adjectives and single-word nouns with number or gender form 2 are compared as written in the
    // sentence, because the reading's Spanish form need not show that inflection.
    const bool escrita = (l->NumeroDeForma == 2 || l->GeneroDeForma == 2) &&
                         (l->ParteDeOracion == PartOfSpeech::Adjective ||
                          (l->ParteDeOracion == PartOfSpeech::Noun && l->LongitudDeExpresion == 0));
    std::string ficha;
    if ((verbo && EsVerbo(*l)) || escrita) ObtenerTextoDeTokenDePalabra(e, w, ficha);
    texto = !ficha.empty() ? ficha : TextoDe(l->FormaEspanola);
    if (l->ConPalabrasPrevias != 0) {
      std::string prefijo = l->Negada != 0 ? "no " : "";
      // The second clitic, when present, takes precedence over the first. A negated reading with
      // code 3 and the text "dijo" becomes "no le dijo"; if the text already begins with "le ",
      // only "no " is added.
      const uint8_t codigo = l->Clitico2 == 0 ? l->Clitico1 : l->Clitico2;
      const std::string clitico = CliticoDeObjeto(codigo);
      if (!clitico.empty() &&
          CompareDictionaryText(texto, clitico + " ", true) != 0) {
        prefijo += clitico + " ";
      }
      texto = prefijo + texto;
    }
  }
  modo = l->RasgoEspanol94;
  posicion = l->PosicionEspanola;
  return true;
}

// Looks the text up, keeps the records of the wanted letter, builds readings from them in the
// word's collection and then makes the longest non-verb expression the word's reading. The word's
// single-word reading supplies the capitals class and first position that the new readings need.
bool AgregarLecturaDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t w,
                               const char* texto, char letra) {
  if (contexto == nullptr || !EnTabla(e, w) || texto == nullptr || *texto == '\0') return false;
  TDLLList* lista =
      BuscarPalabraLista(contexto, 0, texto, 0, 0, e->TraduccionesDeUsuarioPrimero);
  std::vector<TRegistroPalabra> registros;
  for (int32_t k = 0; lista != nullptr && lista->RecordItems() && k < lista->Count(); ++k) {
    TRegistroPalabra reg;
    if (lista->GetRecord(k, reg) && static_cast<char>('A' + reg.ParteDeLaOracion) == letra) {
      registros.push_back(reg);
    }
  }
  // The records are already copied, so the list is closed here, ahead of the early returns that
  // follow.
  TerminarListaDeBusqueda(lista);
  TColeccion* lecturas = LecturasDePalabra(e, w);
  if (registros.empty() || lecturas == nullptr || e->TablaOriginal == nullptr ||
      e->TablaOriginal->BuscarIndice(lecturas) < 0) {
    return false;
  }
  TOpcionesDeCategoria opciones;
  // Expression length counts the words after the first, so "dar a conocer" gives 2; a count of 0
  // is held at 0 instead of going negative.
  opciones.LongitudDeExpresion = static_cast<uint8_t>(std::max(ContarPalabras(texto, 0) - 1, 0));
  if (!ConstruirLecturasDeCategoria(contexto, e, texto, registros, lecturas, w, opciones)) {
    return false;
  }
  int32_t sola = -1;
  int32_t mejor = -1;
  uint8_t clase = 0;
  int32_t p = kFinDeAsociadas;
  int32_t mayor = 0;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr) continue;
    const int32_t largo = l->LongitudDeExpresion;
    if (largo == 0) {
      // Only the first single-word reading is used. It has to stand before the expressions in the
      // collection: an expression met earlier gets class 0 and an empty position list.
      if (sola == -1) {
        sola = k;
        clase = l->ClaseDeMayusculas;
        p = l->PalabrasAsociadas[0];
      }
      continue;
    }
    l->ClaseDeMayusculas = clase;
    if (!EsVerbo(*l) && largo > mayor) {
      mayor = largo;
      mejor = k;
    }
    l->PalabrasAsociadas.fill(kFinDeAsociadas);
    // An expression covers its first word and the `largo` words after it: from position 4 with
    // length 2 it gets 4, 5 and 6. The array size caps the run, and the marker left by the fill
    // ends the list.
    for (int32_t i = 0; i <= largo && i < kPalabrasAsociadas && p != kFinDeAsociadas; ++i) {
      l->PalabrasAsociadas[static_cast<std::size_t>(i)] = p + i;
    }
    GuardarRasgosOriginalesDeLectura(*l);
  }
  // By now readings may have been added and their class and positions rewritten, so false here
  // does not mean that the collection is unchanged.
  if (sola == -1 || mejor == -1) return false;
  MarcarExpresionDeshecha(e, w, 0);
  uint8_t acortado = 0;
  return CambiarLecturaDeExpresion(e, w, mejor, e->LecturaElegida[w], acortado);
}

void AcumularPalabrasAsociadas(TRegGlobalEsp* e, int32_t w, int32_t r, int32_t extra,
                               int32_t ultima, int32_t primera, int32_t destino) {
  const TLecturaEsp* origen = LecturaDePalabra(e, w, r);
  TLecturaEsp* objetivo = LecturaDePalabra(e, w, destino);
  if (origen == nullptr || objetivo == nullptr) return;
  // The list is built apart and stored only at the end, so `destino` may be the same reading as
  // `r` without being overwritten while it is read.
  std::array<int32_t, kPalabrasAsociadas> lista;
  lista.fill(kFinDeAsociadas);
  std::size_t n = 0;
  auto agregar = [&](int32_t p) {
    // Positions beyond the capacity are silently dropped, and repeated ones are kept.
    if (n < lista.size()) lista[n++] = p;
  };
  auto agregarDe = [&](const TLecturaEsp* l) {
    if (l == nullptr) return;
    for (int32_t p : l->PalabrasAsociadas) {
      if (p == kFinDeAsociadas) break;
      agregar(p);
    }
  };
  agregarDe(origen);
  // With an extra position the last word of the range is left to it: from 4 to 6 with extra 9, the
  // words 4 and 5 contribute their positions and then 9 is added.
  const int32_t fin = extra != -1 ? ultima - 1 : ultima;
  for (int32_t k = primera; k <= fin && EnTabla(e, k); ++k) {
    std::array<uint8_t, 16> decisiva;
    ObtenerPalabrasAsociadasDePalabra(e, k, decisiva);
    for (const uint8_t p : decisiva) {
      if (p == kFinDeAsociadas) break;
      agregar(p);
    }
  }
  if (extra != -1) agregar(extra);
  objetivo->PalabrasAsociadas = lista;
}

// Reading `r` itself stays: with five readings and r = 1, the indexes 4, 3 and 2 are removed. A
// negative `r` does nothing, so the collection cannot be emptied this way.
void RecortarLecturasDesde(TRegGlobalEsp* e, int32_t w, int32_t r) {
  TColeccion* lecturas = LecturasDePalabra(e, w);
  if (lecturas == nullptr || r < 0) return;
  // Going from the end keeps the remaining indexes valid. Each pointer is fetched before its slot
  // is removed, because it is still needed to free the reading.
  for (int32_t k = lecturas->Count - 1; k > r; --k) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    lecturas->BorrarEn(static_cast<uint16_t>(k));
    LiberarLectura(l);
  }
  const uint8_t elegida = e->LecturaElegida[w];
  // 250 and 255 are markers, not indexes, and must not be taken for choices past the cut. A real
  // choice that was cut off returns the word to undecided.
  if (elegida != kPendiente && elegida != 255 && elegida > r) {
    e->LetraElegida[w] = 'X';
    e->LecturaElegida[w] = 255;
  }
  if (e->LecturaSeleccionada > r) e->LecturaSeleccionada = 0;
  // Both trees hold reading numbers of their own; without this pass they would go on naming
  // readings that have just been freed.
  OlvidarLecturasRecortadas(e->ArbolDeAnalisis, w, r);
  OlvidarLecturasRecortadas(e->ArbolDeTransferencia, w, r);
}

// Unlike IgualesSinCaso, a null text is never equal to anything, not even to another null.
bool CompararSinAcentos(const char* texto, const char* texto2) {
  if (texto == nullptr || texto2 == nullptr) return false;
  // Accented vowels of either case fold to the plain capital, so "Él" equals "el". Other
  // characters are only put in capitals.
  auto plegar = [](unsigned char c) -> unsigned char {
    switch (c) {
      case 0xE1: return 'A';
      case 0xE9: return 'E';
      case 0xED: return 'I';
      case 0xF3: return 'O';
      case 0xFA: return 'U';
      case 0xC1: return 'A';
      case 0xC9: return 'E';
      case 0xCD: return 'I';
      case 0xD3: return 'O';
      case 0xDA: return 'U';
      default: return static_cast<unsigned char>(SpanishUpCase(static_cast<char>(c)));
    }
  };
  for (std::size_t i = 0;; ++i) {
    const auto a = static_cast<unsigned char>(texto[i]);
    const auto b = static_cast<unsigned char>(texto2[i]);
    if (plegar(a) != plegar(b)) {
      // The allowance works one way only: "ex-presidente" as first text matches "ex presidente" as
      // second, but not with the two exchanged.
      const bool guion = a == '-' || a == 150 || a == 151;
      if (!(guion && (b == ' ' || b == 160))) return false;
    }
    if (a == '\0') return true;
    if (b == '\0') return false;
  }
}

}  // namespace parlino
