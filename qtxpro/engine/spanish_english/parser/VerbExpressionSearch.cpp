/*
 * Finds the multi-word verb entries of the dictionary that fit a sentence from a given verb on and
 * leaves them as numbered candidates in the sentence state. A question is first put to the phrase
 * cache; on a miss the table is emptied, one Busqueda object fills it, and the result, empty or
 * not, is copied into a new cache entry. Busqueda builds Spanish texts from the verb's readings
 * and the words after it, looks them up, and passes each match to Agregar, which refuses an entry
 * already in the table. The order of the searches therefore decides which match keeps an entry.
 * The remaining functions read a reading's associated word positions and manage the cache's linked
 * lists.
 */
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"

#include <cstring>
#include <new>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/MiTira.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// No lookup receives this value: Buscar merely asserts it, so a change here stops the build there
// until mode 1 has been looked at again.
constexpr int32_t kBusquedaSecuencial = 20;

// The space before "to" is part of the test, so "look forward to" passes and "onto" does not. A
// text of three characters or fewer is refused, which rules out " to" with no word before it.
bool TerminaEnTo(const std::string& ingles) {
  if (ingles.size() <= 3) return false;
  const std::string cola = ingles.substr(ingles.size() - 3);
  return cola == " to" || cola == " TO" || cola == " To" || cola == " tO";
}

// The quantifier that may stand between a verb and the noun of a verb-and-
// noun expression whose English is "be" and an adjective ("hace mucho
// calor": "it is very hot"), with the English degree it gives; nullptr for
// any other word.
const char* GradoDeCuantificador(const std::string& texto) {
  // Both genders of a row lead to the same English degree, and case is ignored, so a capital at
  // the start of a sentence does no harm.
  for (const TCuantificadorDeGrado& c : kCuantificadoresDeGrado) {
    if (IgualesSinMayusculas(texto.c_str(), c.Masculino) ||
        IgualesSinMayusculas(texto.c_str(), c.Femenino)) {
      return c.Ingles;
    }
  }
  return nullptr;
}

// What one candidate takes from the verb reading it was found under.
struct TLecturaBase {
  int32_t Lectura = 0;
  uint8_t Persona = 0;
  uint8_t Tiempo = 0;
  uint8_t Atributo = 0;
  uint8_t Clitico = 0;
  uint8_t Pronominal = 0;
};

// Reads everything from one reading r. Lectura below calls it with the caller's reading and then
// replaces Lectura and Atributo with those of the reading being tried.
TLecturaBase LecturaBase(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  TLecturaBase b;
  b.Lectura = r;
  b.Persona = ObtenerPersonaDeLectura(e, w, r);
  b.Tiempo = ObtenerTiempoVerbalDeLectura(e, w, r);
  b.Atributo = ObtenerRasgoDeSubcategoriaDeLectura(e, w, r);
  b.Clitico = ObtenerCliticoDeLectura(e, w, r, 1);
  b.Pronominal = TieneSePronominalLectura(e, w, r) ? 1 : 0;
  return b;
}

class Busqueda {
 public:
  // The question is kept by reference, so the caller's structure and its TextoExtra must stay
  // alive until Ejecutar returns.
  Busqueda(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TBusquedaDeExpresionVerbal& b)
      : ctx_(ctx), e_(e), b_(b) {}

  void Ejecutar() {
    // A fixed word before the verb is settled by one joined lookup, and none of the other searches
    // run. A Segunda of -1 means no fixed word and does not count as lying before the verb.
    if (b_.Segunda >= 0 && b_.Segunda < b_.Palabra) {
      SegundaAntesDelVerbo();
      return;
    }
    // A true answer ends the search even when no candidate was added: the word is already part of
    // a joined expression.
    if (ExpresionesUnidas()) return;
    Generales();
    GeneralesTrasCuantificador();
  }

 private:
  // The candidate's record fields; refused as the table's rules say.
  bool Agregar(const TRegistroPalabra& w, int32_t alcance, const TLecturaBase& base, int32_t extra,
               int32_t lecturaExtra, const std::string& espanol, const std::string* ingles = nullptr,
               const TLecturaEsp* unida = nullptr) {
    // Slots are numbered from 1, so the count is also the index of the last one in use. One
    // dictionary entry can be reached through several readings, passes or attempts; the first to
    // arrive keeps its span and extra word, and later ones are refused here.
    if (e_->NumeroDeExpresiones >= kMaxExpresionesCandidatas) return false;
    for (int32_t k = 1; k <= e_->NumeroDeExpresiones; ++k) {
      if (e_->Expresiones[k].PosicionDeEntrada == w.Posicion) return false;
    }
    // The entry needs a first translation that is itself a verb; without one the table is left
    // untouched, because the slot is taken further down.
    TRegistroPalabra v;
    if (!SacarPrimeraTraduccionDePosicion(ctx_, w.Posicion, e_->TraduccionesDeUsuarioPrimero, v) ||
        v.ParteDeLaOracion != PartOfSpeech::Verb || v.RasgoIngles2 == 13) {
      return false;
    }
    // Only "be" and one word takes the degree.
    if (grado_ != nullptr && (ContarPalabras(w.Palabra, 0) != 2 || TextoInglesEsBe(v.Palabra) != 2 ||
                              ContarPalabras(v.Palabra, 0) != 2)) {
      return false;
    }
    // The count goes up first, so the first candidate lands in slot 1. The slot is then reset,
    // since it may still hold a candidate from an earlier search.
    TExpresionCandidataEsp& c = e_->Expresiones[++e_->NumeroDeExpresiones];
    c = TExpresionCandidataEsp();
    c.LecturaVerbal = base.Lectura;
    c.PosicionDeEntrada = w.Posicion;
    c.Palabras = ContarPalabras(espanol.c_str(), 0);
    c.ClaseInglesa = v.RasgoIngles2;
    // For a joined expression the subcategory and number come from the reading in the sentence
    // rather than from the dictionary record.
    c.Subcategoria = unida != nullptr ? unida->Subcategoria : w.Subcategoria;
    c.SegundaClaseInglesa = v.NumeroIngles;
    c.Rasgos = {w.Rasgo1, w.Rasgo2};
    // Bits 0 to 7 go to places 1 to 8, so bit 4 of the record becomes indicator 5.
    for (int bit = 0; bit < 8; ++bit) {
      c.IndicadoresEspanoles[bit + 1] = (w.Indicadores >> bit) & 1;
      c.IndicadoresIngleses[bit + 1] = (v.Indicadores >> bit) & 1;
    }
    // Must follow the loop, which would otherwise overwrite place 5 with the record's own bit.
    if (TerminaEnTo(v.Palabra)) c.IndicadoresEspanoles[5] = 1;
    c.Pronominal = base.Pronominal;
    c.Numero = unida != nullptr ? static_cast<uint8_t>(unida->Numero) : w.Numero;
    c.Alcance = alcance;
    c.TextoEspanol.AssignString(espanol);
    // A text given by the caller replaces the dictionary translation; ExpresionesUnidas uses this
    // to keep the English form of the joined reading.
    c.TextoIngles.AssignPChar(ingles != nullptr ? ingles->c_str() : v.Palabra);
    c.PalabraExtra = extra;
    c.LecturaExtra = lecturaExtra;
    c.MasculinoReducido = masculino_;
    c.SingularReducido = singular_;
    c.Persona = base.Persona;
    c.Tiempo = base.Tiempo;
    c.Atributo = base.Atributo;
    c.Clitico = base.Clitico;
    c.Genero = w.Genero;
    c.Grado = grado_;
    return true;
  }

  // Every verb entry of the list, with the entry's own headword as matched text.
  template <typename F>
  void PorEntradaVerbal(TDLLList* lista, F&& f) {
    ListaDeBusqueda l(lista);
    if (l.lista == nullptr || !l.lista->RecordItems()) return;
    for (int32_t k = 0; k < l.lista->Count(); ++k) {
      TRegistroPalabra w;
      if (!l.lista->GetRecord(k, w) || w.ParteDeLaOracion != PartOfSpeech::Verb) continue;
      // The callback answers false to end the walk early; records that are not verbs are passed
      // over without asking it.
      if (!f(w)) break;
    }
  }

  template <typename F>
  void PorEntradaVerbal(const std::vector<TRegistroPalabra>& registros, F&& f) {
    for (const TRegistroPalabra& w : registros) {
      if (w.ParteDeLaOracion == PartOfSpeech::Verb && !f(w)) break;
    }
  }

  // Modes 2 and 3 search binary, without and with the user's entries; 1 reads
  // twenty records on. Remembered per dictionary like the lexical pass's.
  std::vector<TRegistroPalabra> Buscar(const std::string& texto, uint8_t modo, int32_t inicio,
                                       uint8_t prefijo) {
    // Without a dictionary the answer is an empty vector, so the callers' loops simply add
    // nothing.
    if (ctx_ == nullptr) return {};
    static_assert(kBusquedaSecuencial == 20);
    return RegistrosDesdePosicion(ctx_, texto.c_str(), modo == 1 ? 1 : modo == 3 ? 3 : 2, inicio,
                                  prefijo);
  }

  // A following word's text as the expression compares it: a verb reading
  // gives the word as written ("cuenta" in "darse cuenta de", not "contar").
  bool TextoSiguiente(int32_t w, std::string& texto) {
    // A position of -1 or one past the last word gives false, which lets callers step forward
    // through the sentence without a bounds test of their own.
    int32_t r = 0;
    uint8_t modo = 0;
    int32_t posicion = 0;
    return w >= 0 && w < palabras_ &&
           ObtenerTextoDePalabraParaExpresion(e_, w, r, texto, modo, posicion, false, true, false) &&
           !texto.empty();
  }

  // The fixed word is before the verb ("la cuenta que se dio"): the two
  // texts joined, looked up exactly.
  void SegundaAntesDelVerbo() {
    // The query may move r on to the next suitable reading, so the base fields are read from r
    // after the call, not from b_.Lectura.
    int32_t r = b_.Lectura;
    std::string verbo;
    uint8_t modo = 0;
    int32_t posicion = 0;
    if (!ObtenerTextoDePalabraParaExpresion(e_, b_.Palabra, r, verbo, modo, posicion, true, false,
                                            b_.TextoDeVerbo)) {
      return;
    }
    int32_t r2 = 0;
    std::string otra;
    if (!ObtenerTextoDePalabraParaExpresion(e_, b_.Segunda, r2, otra, modo, posicion, false, true, false)) return;
    // The verb goes first although it stands last in the sentence, because the entries looked up
    // begin with their verb.
    const std::string texto = verbo + " " + otra;
    const TLecturaBase base = LecturaBase(e_, b_.Palabra, r);
    PorEntradaVerbal(BuscarPalabraLista(ctx_, 0, texto.c_str(), 0, 0, e_->TraduccionesDeUsuarioPrimero),
                     [&](const TRegistroPalabra& w) {
                       // The span is 0, so this match adds nothing to the number the search
                       // answers. It shows in the candidate count and in the continuation
                       // position, which is set for a second word before the verb.
                       Agregar(w, 0, base, b_.Segunda, r2, w.Palabra);
                       return true;
                     });
  }

  // An expression the lexical pass already joined at the word.
  bool ExpresionesUnidas() {
    // The joined reading is the word's chosen one; 255 means none is chosen, and the general
    // searches go ahead.
    const int32_t x = ObtenerIndiceElegidoDeLectura(e_, b_.Palabra);
    const TLecturaEsp* l = LecturaDePalabra(e_, b_.Palabra, x);
    if (x == 255 || l == nullptr) return false;
    // A word with no first reading is treated like one with no associated positions, so it cannot
    // link to the verb.
    auto primeraAsociada = [&](int32_t w) {
      const TLecturaEsp* p = LecturaDePalabra(e_, w, 0);
      return p == nullptr ? kFinDeAsociadas : p->PalabrasAsociadas[0];
    };
    int32_t extra = -1;
    int32_t lecturaExtra = 255;
    // The link through the fixed word needs no further step: extra stays -1 and lecturaExtra 255.
    // Just the link through the extra word records that word in the candidate.
    if (b_.Segunda >= 0 && primeraAsociada(b_.Segunda) != kFinDeAsociadas &&
        LecturaTienePalabraAsociada(e_, b_.Palabra, x, primeraAsociada(b_.Segunda))) {
    } else if (b_.PalabraExtra >= 0 && primeraAsociada(b_.PalabraExtra) != kFinDeAsociadas &&
               LecturaTienePalabraAsociada(e_, b_.Palabra, x, primeraAsociada(b_.PalabraExtra))) {
      extra = b_.PalabraExtra;
      lecturaExtra = b_.LecturaExtra;
    } else {
      return false;
    }
    TRegistroPalabra registro;
    TRegistroPalabra* leido = &registro;
    if (ctx_ == nullptr || DictionaryLibrary.LeerPosicion == nullptr ||
        !DictionaryLibrary.LeerPosicion(ctx_, false, l->PosicionEspanola, &leido)) {
      // The word is joined but its entry could not be read; answering true still keeps the general
      // searches from running.
      return true;
    }
    const uint8_t contador = ObtenerContadorDeLectura(e_, b_.Palabra, x);
    // The reading's counter includes the first position, while the span counts from the second on:
    // a counter of 3 gives 2. A counter of 0 is kept at 0 instead of becoming -1.
    const int32_t alcance = contador == 0 ? 0 : contador - 1;
    TLecturaBase base = LecturaBase(e_, b_.Palabra, x);
    const std::string ingles = TextoDe(l->FormaInglesa);
    // Looking up by headword offers each verb entry that shares it. The entry at the reading's own
    // position takes the reading's English, subcategory and number; the others take theirs from
    // the dictionary.
    PorEntradaVerbal(BuscarPalabraLista(ctx_, 0, leido->Palabra, 0, 0, e_->TraduccionesDeUsuarioPrimero),
                     [&](const TRegistroPalabra& w) {
                       const bool propia = w.Posicion == l->PosicionEspanola;
                       Agregar(w, alcance, base, extra, lecturaExtra, w.Palabra, propia ? &ingles : nullptr,
                               propia ? l : nullptr);
                       return true;
                     });
    return true;
  }

  // Pass 1 compares the fixed word as written, and pass 2 compares it reduced to a base form. An
  // entry that fits as written is therefore already in the table when the reduced form reaches it.
  // The pronominal stage, when asked for, adds "se" to the verb text.
  void Generales() {
    const int32_t inicio = b_.SoloEstaLectura ? b_.Lectura : 0;
    int32_t r = inicio;
    for (int etapa = 0; etapa < (b_.EtapaPronominal ? 2 : 1); ++etapa) {
      for (int pasada = 1; pasada <= 2; ++pasada) {
        if (pasada == 2) r = inicio;
        // Forgets the verb text of the pass before, so that its last reading is not taken for a
        // repeat of the first one here.
        anterior_ = "  ";
        // With one reading only, the query may still move on to the next
        // suitable one, and the index is not advanced past it.
        if (b_.SoloEstaLectura) {
          int32_t s = r;
          Lectura(s, etapa == 1, pasada);
          continue;
        }
        while (Lectura(r, etapa == 1, pasada)) ++r;
      }
    }
  }

  // A quantifier that grades the noun of the expression stands between the
  // verb and it ("hace mucho calor", "tengo mucha hambre"): searched from
  // the noun on, nothing is found at the quantifier itself. The
  // expression's span takes the quantifier in.
  void GeneralesTrasCuantificador() {
    std::string texto;
    // A last resort: it runs if the searches before it left the table empty and the caller has no
    // extra word.
    if (e_->NumeroDeExpresiones != 0 || b_.PalabraExtra >= 0 || b_.Segunda < 0 ||
        !TextoSiguiente(b_.Segunda, texto)) {
      return;
    }
    const char* grado = GradoDeCuantificador(texto);
    if (grado == nullptr || b_.Segunda + 1 >= palabras_) return;
    // In "hace mucho calor" with the verb at word 0, Segunda is 1 and the noun is looked for at 2.
    // The span is still measured from Segunda: 3 - 1 = 2, covering "mucho calor". While grado_ is
    // set, Agregar also applies its two-word tests.
    segunda_ = b_.Segunda + 1;
    grado_ = grado;
    Generales();
    segunda_ = b_.Segunda;
    grado_ = nullptr;
  }

  // One reading of the verb; false when none is left.
  bool Lectura(int32_t& r, bool pronominal, int pasada) {
    // Pass 2 sets these two marks and Agregar copies them into the candidate, so each reading has
    // to start with both clear.
    masculino_ = 0;
    singular_ = 0;
    std::string v;
    uint8_t modo = 0;
    int32_t inicio = 0;
    if (!ObtenerTextoDePalabraParaExpresion(e_, b_.Palabra, r, v, modo, inicio, true, false, b_.TextoDeVerbo)) {
      return false;
    }
    // Setting the mode to 2 also replaces a mode of 0, so a pronominal text is searched where the
    // plain one would be skipped below.
    if (pronominal) {
      v += "se";
      modo = 2;
    }
    // Neighbouring readings often share their verb text, and a second search would find the same
    // entries. anterior_ is updated before the return so that a run of equal texts is skipped as a
    // whole. With a single reading asked for, there is nothing to compare.
    if (pasada == 1 && !b_.SoloEstaLectura) {
      TTira previo(1, 1);
      previo.AssignString(anterior_);
      const bool igual = previo.CompareTextAnyApostrophe(v.c_str()) == 0;
      anterior_ = v;
      if (igual) return true;
    }
    if (modo == 0) return true;
    // Person, tense, clitic and the pronominal flag are the caller's reading's;
    // the subcategory attribute is that of the reading tried.
    TLecturaBase base = LecturaBase(e_, b_.Palabra, b_.Lectura);
    base.Lectura = r;
    base.Atributo = ObtenerRasgoDeSubcategoriaDeLectura(e_, b_.Palabra, r);
    std::string w;
    // Without a word at segunda_ neither lookup below is made, the one with the extra text
    // included.
    if (!TextoSiguiente(segunda_, w)) return true;
    if (pasada == 2) {
      const bool agregadas = e_->TraduccionesDeUsuarioPrimero != 0;
      std::string salida;
      // The singular step comes first and the masculine one works on its result, so a feminine
      // plural can pass through both. A mark is set whenever its step succeeds, even if the text
      // it gives is empty and the word stays as it was. Words longer than kMaxCaracteresPalabra
      // are not handed over.
      if (w.size() <= kMaxCaracteresPalabra && FormaBaseEspanola(ctx_, w.c_str(), true, agregadas, salida)) {
        singular_ = 1;
        if (!salida.empty()) w = salida;
      }
      if (w.size() <= kMaxCaracteresPalabra && FormaBaseEspanola(ctx_, w.c_str(), false, agregadas, salida)) {
        masculino_ = 1;
        if (!salida.empty()) w = salida;
      }
    }
    // A verb text ending in a hyphen is joined to the next word without a space; the same rule
    // holds for the words added below.
    if (!v.empty() && v.back() != '-') v += ' ';
    // The verb with the extra text alone, without the fixed word: looked up with prefix flag 0 and
    // recorded with a span of 1.
    if (b_.PalabraExtra >= 0 && b_.TextoExtra != nullptr) {
      const std::string conExtra = v + b_.TextoExtra;
      PorEntradaVerbal(Buscar(conExtra, modo, inicio, 0), [&](const TRegistroPalabra& x) {
        Agregar(x, 1, base, b_.PalabraExtra, b_.LecturaExtra, conExtra);
        return true;
      });
    }
    v += w;
    const int32_t palabrasDeV = ContarPalabras(v.c_str(), 0);
    // Here v holds the verb and the first fixed word and serves as the beginning of longer
    // headwords. Each headword found is then completed from the sentence and compared as a whole.
    PorEntradaVerbal(Buscar(v, modo, inicio, 1), [&](const TRegistroPalabra& x) {
      const int32_t n = ContarPalabras(x.Palabra, 0);
      for (int intento = 0; intento < (b_.PalabraExtra != -1 ? 2 : 1); ++intento) {
        std::string t = v;
        int32_t palabrasDeT = palabrasDeV;
        int32_t q = segunda_ + 1;
        // For "darse cuenta de" n is 3 and v has two words. Attempt 0 takes "de" from the next
        // position, so q ends at segunda_ + 2 and the span is 2. Attempt 1 takes no word, lets the
        // extra text supply "de", and reaches 2 through the added attempt number.
        const int32_t falta = intento == 0 ? n : n - 1;
        std::string siguiente;
        while (palabrasDeT < falta && TextoSiguiente(q, siguiente)) {
          if (t.back() != '-') t += ' ';
          t += siguiente;
          palabrasDeT = ContarPalabras(t.c_str(), 0);
          ++q;
        }
        if (intento == 1) {
          if (b_.TextoExtra == nullptr) continue;
          t += ' ';
          t += b_.TextoExtra;
          palabrasDeT = ContarPalabras(t.c_str(), 0);
        }
        // The count must be exact too: if the sentence ends early, the text stays shorter than the
        // headword and is refused.
        if (palabrasDeT == n && CompararConGuionPorEspacio(t.c_str(), x.Palabra)) {
          Agregar(x, q - b_.Segunda + intento, base, intento == 0 ? -1 : b_.PalabraExtra,
                  intento == 0 ? 255 : b_.LecturaExtra, x.Palabra);
        }
      }
      // Records come in dictionary order, so the walk ends once a headword, cut to the length of
      // v, sorts after v. With v "echar de", the headword "echar en falta" is cut to "echar en"
      // and stops it.
      const std::string cabeza = std::string(x.Palabra).substr(0, v.size());
      return CompareDictionaryText(cabeza, v, false) <= 0;
    });
    return true;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  const TBusquedaDeExpresionVerbal& b_;
  // These initialisers read e_ and b_, so they must stay declared after both.
  int32_t palabras_ = ContarPalabrasDeTabla(e_);
  std::string anterior_ = "  ";
  uint8_t masculino_ = 0;
  uint8_t singular_ = 0;
  int32_t segunda_ = b_.Segunda;  // where the fixed words are looked for
  const char* grado_ = nullptr;    // GradoDeCuantificador of a word passed over
};

// Frees an entry with its candidates; the next pointer is taken before the node that holds it is
// deleted.
void LiberarEntrada(TEntradaCacheDeFrases* entrada) {
  if (entrada == nullptr) return;
  for (TCandidataGuardada* c = entrada->Candidatas; c != nullptr;) {
    TCandidataGuardada* siguiente = c->Siguiente;
    delete c;
    c = siguiente;
  }
  delete entrada;
}

}  // namespace

int32_t BuscarExpresionesVerbalesEnPosicion(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                            const TBusquedaDeExpresionVerbal& b) {
  if (e == nullptr) return 0;
  // A hit has already put the earlier candidates back into the table, so both ways lead to the
  // same span count below.
  if (!BuscarEnCacheDeFrases(e, e->CacheDeFrases, b)) {
    // A word that cannot start an expression leaves the table empty, and that empty answer is
    // cached like any other. If memory runs out for the entry, the candidates in the table still
    // stand.
    e->NumeroDeExpresiones = 0;
    if (PalabraPuedeIniciarExpresion(e, b.Palabra)) Busqueda(contexto, e, b).Ejecutar();
    AgregarACacheDeFrases(e->CacheDeFrases, CrearEntradaCacheDeFrases(e, b));
  }
  int32_t mejor = 0;
  // The answer is the widest span, not the first candidate's; candidates with span 0 leave it at
  // 0.
  for (int32_t k = 1; k <= e->NumeroDeExpresiones; ++k) {
    if (e->Expresiones[k].Alcance > mejor) mejor = e->Expresiones[k].Alcance;
  }
  // Any expression found records where its words begin, a two-word one too
  // (span 1): the slot tests read this position right after the search, and
  // one left from an earlier search names another word.
  if (mejor > 0 || (b.Segunda >= 0 && b.Segunda < b.Palabra)) e->ContinuacionDeExpresiones = b.Segunda;
  return mejor;
}

bool PalabraPuedeIniciarExpresion(const TRegGlobalEsp* e, int32_t palabra) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, 0);
  return l == nullptr || l->VerboAcortado != 0;
}

void ObtenerPalabrasAsociadasDeLectura(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura,
                                       std::array<uint8_t, 16>& salida) {
  // Filled before the reading is looked up, so a missing word or reading gives a list that reads
  // as empty. The copy below needs kPalabrasAsociadas to be 16 at most.
  salida.fill(255);
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr) return;
  for (int32_t k = 0; k < kPalabrasAsociadas; ++k) salida[k] = static_cast<uint8_t>(l->PalabrasAsociadas[k]);
}

bool LecturaTienePalabraAsociada(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura, int32_t posicion) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr) return false;
  for (int32_t p : l->PalabrasAsociadas) {
    // What follows the end mark is not part of the list, so the search stops there.
    if (p == kFinDeAsociadas) return false;
    if (p == posicion) return true;
  }
  return false;
}

bool SegundaPalabraAsociadaEs(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura, int32_t posicion) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  // Looks at the second place alone, whatever the first one holds.
  return l != nullptr && l->PalabrasAsociadas[1] == posicion;
}

void ObtenerPalabrasAsociadasDePalabra(const TRegGlobalEsp* e, int32_t palabra, std::array<uint8_t, 16>& salida) {
  salida.fill(255);
  const int32_t n = ObtenerNumeroDeLecturas(e, palabra);
  if (n == 0) return;
  int32_t decisiva = 0;
  // An undecided word has no chosen reading to ask, so one is picked. The first reading marked as
  // undone with expression length 0 wins at once; otherwise the longest expression not undone
  // wins, the earlier one on a tie, and reading 0 if there is none. Lengths 0, 2, 2 with no such
  // mark give reading 1.
  if (EsPalabraIndecisa(e, palabra, 0)) {
    int32_t marcada = -1;
    int32_t mayor = 0;
    for (int32_t k = 0; k < n; ++k) {
      const TLecturaEsp* l = LecturaDePalabra(e, palabra, k);
      if (l->ExpresionDeshecha != 0 && l->LongitudDeExpresion == 0) {
        marcada = k;
        break;
      }
      if (l->ExpresionDeshecha == 0 && l->LongitudDeExpresion > mayor) {
        mayor = l->LongitudDeExpresion;
        decisiva = k;
      }
    }
    if (marcada >= 0) decisiva = marcada;
  } else {
    decisiva = e->LecturaElegida[palabra];
  }
  ObtenerPalabrasAsociadasDeLectura(e, palabra, decisiva, salida);
}

bool EntradaCacheCoincide(const TEntradaCacheDeFrases& x, const TBusquedaDeExpresionVerbal& b, int32_t fuente) {
  // The word's original position is compared as well as its index, so an index that has come to
  // name another word does not get the old answer.
  if (x.Palabra != b.Palabra || x.IndiceFuente != fuente || x.Lectura != b.Lectura || x.Segunda != b.Segunda ||
      x.PalabraExtra != b.PalabraExtra || x.LecturaExtra != static_cast<uint8_t>(b.LecturaExtra) ||
      x.Clave != b.Clave || x.EtapaPronominal != (b.EtapaPronominal ? 1 : 0)) {
    return false;
  }
  if (b.TextoExtra == nullptr) {
    // A null text is stored as an empty one, so it matches an entry whose stored text is empty.
    if (x.TextoExtra[0] != '\0') return false;
  } else {
    // A text longer than the cache keeps never matches: its cut copy is not it.
    if (std::strlen(b.TextoExtra) >= kTextoDeCache) return false;
    TTira guardado(1, 1);
    guardado.AssignPChar(x.TextoExtra.data());
    if (guardado.CompareTextAnyApostrophe(b.TextoExtra) != 0) return false;
  }
  return x.SoloEstaLectura == (b.SoloEstaLectura ? 1 : 0) && x.TextoDeVerbo == (b.TextoDeVerbo ? 1 : 0);
}

bool BuscarEnCacheDeFrases(TRegGlobalEsp* e, const void* cache, const TBusquedaDeExpresionVerbal& b) {
  if (cache == nullptr) return false;
  const int32_t fuente = ObtenerPosicionInicialDePalabra(e, b.Palabra);
  for (const TEslabonDeCache* s = static_cast<const TCacheDeFrases*>(cache)->Cabeza; s != nullptr; s = s->Siguiente) {
    if (s->Entrada == nullptr || !EntradaCacheCoincide(*s->Entrada, b, fuente)) continue;
    // The list holds the last candidate first: it fills the table from the end.
    int32_t n = 0;
    for (const TCandidataGuardada* c = s->Entrada->Candidatas; c != nullptr; c = c->Siguiente) ++n;
    // The candidates are counted first because the list runs backwards: with three of them it
    // gives 3, 2, 1, and they go to slots 3, 2, 1. The table then has the order the search left.
    e->NumeroDeExpresiones = n;
    for (const TCandidataGuardada* c = s->Entrada->Candidatas; c != nullptr; c = c->Siguiente) {
      e->Expresiones[n--] = c->Candidata;
    }
    return true;
  }
  return false;
}

TEntradaCacheDeFrases* CrearEntradaCacheDeFrases(TRegGlobalEsp* e, const TBusquedaDeExpresionVerbal& b) {
  auto* x = new (std::nothrow) TEntradaCacheDeFrases();
  if (x == nullptr) return nullptr;
  x->Palabra = b.Palabra;
  x->IndiceFuente = ObtenerPosicionInicialDePalabra(e, b.Palabra);
  x->Lectura = b.Lectura;
  x->Segunda = b.Segunda;
  x->PalabraExtra = b.PalabraExtra;
  x->LecturaExtra = static_cast<uint8_t>(b.LecturaExtra);
  // Copies 15 characters at most; the array starts out zeroed, so its last place remains the
  // terminator.
  if (b.TextoExtra != nullptr) std::strncpy(x->TextoExtra.data(), b.TextoExtra, kTextoDeCache - 1);
  x->SoloEstaLectura = b.SoloEstaLectura ? 1 : 0;
  x->TextoDeVerbo = b.TextoDeVerbo ? 1 : 0;
  x->EtapaPronominal = b.EtapaPronominal ? 1 : 0;
  x->Clave = b.Clave;
  for (int32_t k = 1; k <= e->NumeroDeExpresiones; ++k) {
    // Each copy is put in front of the list, which leaves the last candidate first, the order
    // BuscarEnCacheDeFrases counts on.
    auto* c = new (std::nothrow) TCandidataGuardada{e->Expresiones[k], x->Candidatas};
    if (c == nullptr) {
      // A partial entry would later answer with candidates missing, so the whole entry is dropped
      // and the question stays uncached.
      LiberarEntrada(x);
      return nullptr;
    }
    x->Candidatas = c;
  }
  return x;
}

TCacheDeFrases* ObtenerCacheDeFrases(void*& cache) {
  // If the allocation fails the slot stays null, and a later call tries again.
  if (cache == nullptr) cache = new (std::nothrow) TCacheDeFrases();
  return static_cast<TCacheDeFrases*>(cache);
}

void AgregarACacheDeFrases(void*& cache, TEntradaCacheDeFrases* entrada) {
  if (entrada == nullptr) return;
  TCacheDeFrases* c = ObtenerCacheDeFrases(cache);
  // The new link points to the old head, so lookups meet the newest entry first.
  auto* s = c == nullptr ? nullptr : new (std::nothrow) TEslabonDeCache{entrada, c->Cabeza};
  if (s == nullptr) {
    LiberarEntrada(entrada);
    return;
  }
  c->Cabeza = s;
}

void LiberarCacheDeFrases(void*& cache) {
  auto* c = static_cast<TCacheDeFrases*>(cache);
  if (c == nullptr) return;
  TEslabonDeCache* s = c->Cabeza;
  while (s != nullptr) {
    TEslabonDeCache* siguiente = s->Siguiente;
    LiberarEntrada(s->Entrada);
    delete s;
    s = siguiente;
  }
  // Also destroys the finder's empty answers kept in the same object. The slot is then cleared, so
  // a second call does nothing and a later search starts a new cache.
  delete c;
  cache = nullptr;
}

}  // namespace parlino
