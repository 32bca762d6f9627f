/*
 * Grows a text from a starting word, token by token, and looks up at each step the dictionary
 * entries that begin with it, keeping the accepted match with the most words.
 * ReconocerExpresionVerbal empties the result and hands it to a Reconocedor, whose main loop runs
 * Anexar to lengthen the text, a dictionary search, and Comparar to accept or refuse the entries
 * found. Each accepted entry also sets the position and class of the next search. When the text
 * can grow no further, Informar describes the token after the best match, so it must run last.
 */
#include "qtxpro/engine/english_spanish/lexical/ExpressionRecognizer.h"

#include <cstring>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"

namespace parlino {
namespace {

// Headwords a sequential search scans: the continuations of a class-1
// expression lie within them.
constexpr int32_t kRegistrosSecuenciales = 20;

// An index outside the list gives null instead of failing, so callers may look one token past the
// end; Informar relies on this to see the end of the sentence.
const TFicha* Ficha(TColeccion* fichas, int32_t i) {
  if (fichas == nullptr || i < 0 || i >= fichas->Count) return nullptr;
  return static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

std::string TextoDe(const TFicha* f) {
  return f == nullptr || f->Texto.Data == nullptr ? "" : f->Texto.Data;
}

// The same dash plays two roles, told apart by the token type: with type kCorchete it stops the
// expression, with another type it joins two words.
bool EsGuionLibre(const TFicha* f) {
  return f != nullptr && f->Tipo == tipo_ficha::kCorchete && EsTiraGuion(f->Texto);
}
bool EsGuionDeUnion(const TFicha* f) {
  return f != nullptr && f->Tipo != tipo_ficha::kCorchete && EsTiraGuion(f->Texto);
}

// The apostrophe forms that attach to the word before them.
bool EsFormaConApostrofo(const TFicha* f) {
  if (f == nullptr) return false;
  for (const char* a : {"'s", "'m", "'t", "'d", "'ll", "'re", "'ve"}) {
    if (f->Texto.CompareTextAnyApostrophe(a) == 0) return true;
  }
  return false;
}

// Only the letters A to Z change; accented letters keep their case.
void Minusculas(std::string& t) {
  for (char& c : t) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
}

// Takes a copy, since the lowercasing works in place and the caller's text must stay as it is.
bool EsAnoDeEdad(std::string t) {
  Minusculas(t);
  return t == "year old" || t == "year-old";
}

TDLLList* Entradas(TArchivosDiccionario* c, const std::string& t, uint8_t agregadas) {
  return BuscarPalabraLista(c, 1, t.c_str(), 0, 0, agregadas);
}

bool TieneParte(TArchivosDiccionario* c, const std::string& t, uint8_t parte, uint8_t agregadas) {
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(c, t.c_str(), 1, parte, indicador, agregadas);
}

// Entries that begin with the text, by the expression class of the start.
TDLLList* BuscarContinuacion(TArchivosDiccionario* c, const std::string& t, int32_t posicion,
                             int32_t clase) {
  // The start position matters as much as the text: a sequential scan sees only a limited number
  // of records from it, so it must be the position of the entry being continued.
  if (clase == 1) return BuscSeqDesdeLista(c, 1, t.c_str(), posicion, kRegistrosSecuenciales, 1, 0);
  return BuscBinDesdeLista(c, 1, t.c_str(), posicion, 1, 0, 1);
}

// The text with its last word as a singular, in the order the variants are
// tried; empty when none applies.
std::vector<std::string> VariantesDePlural(TArchivosDiccionario* c, const std::string& t) {
  // More than one rule can add a variant, and the caller stops at the first that finds entries, so
  // the order decides. "leave" gives "leaf", "policemen" gives "policeman". The ending must be
  // shorter than the text: "men" alone does not become "man" here.
  std::vector<std::string> v;
  auto termina = [&](const char* fin) {
    const std::size_t n = std::strlen(fin);
    return t.size() > n && t.compare(t.size() - n, n, fin) == 0;
  };
  if (termina("s")) v.push_back(t.substr(0, t.size() - 1));
  if (termina("men")) v.push_back(t.substr(0, t.size() - 3) + "man");
  if (termina("ave")) v.push_back(t.substr(0, t.size() - 3) + "af");
  if (c != nullptr && DictionaryLibrary.Despluralizar != nullptr) {
    // Only the part after the last blank is made singular, and the words before it are put back
    // with their blank. A hyphenated compound therefore goes in whole.
    const std::size_t blanco = t.rfind(' ');
    const std::string ultima = blanco == std::string::npos ? t : t.substr(blanco + 1);
    std::string singular(ultima.size() + kMaxCaracteresPalabra + 1, '\0');
    if (!ultima.empty() &&
        DictionaryLibrary.Despluralizar(c, ultima.c_str(), singular.data(), true, false, nullptr)) {
      const std::string s(singular.c_str());
      if (!s.empty() && s != ultima) {
        v.push_back((blanco == std::string::npos ? "" : t.substr(0, blanco + 1)) + s);
      }
    }
  }
  return v;
}

// Serves a single search: the best match so far lives in palabrasMejor_, mejor_ and r_, and
// nothing here resets them. r_ is the caller's own result, written directly.
class Reconocedor {
 public:
  Reconocedor(TArchivosDiccionario* c, TColeccion* fichas, uint8_t alInicio,
              TExpresionReconocida& r, uint8_t verbos, uint8_t agregadas, uint8_t entreGuiones)
      : c_(c), fichas_(fichas), alInicio_(alInicio), r_(r), verbos_(verbos),
        agregadas_(agregadas), entreGuiones_(entreGuiones) {}

  bool Reconocer(const std::string& texto, int32_t posicion, int32_t continuacion,
                 int32_t siguiente);

 private:
  // Appends token k (and what goes with it) to the text; the next token to
  // look at, or -1 when the text cannot go on.
  int32_t Anexar(std::string& t, int32_t k, int32_t& saltados, bool& guion) const;
  // Compares the entries with the text; true when one was taken.
  bool Comparar(TDLLList* entradas, const std::string& t, int32_t despues, int32_t saltados,
                bool guion, int32_t& clase, int32_t& posicion);
  void Informar();

  TArchivosDiccionario* c_;
  TColeccion* fichas_;
  uint8_t alInicio_;
  TExpresionReconocida& r_;
  uint8_t verbos_;
  uint8_t agregadas_;
  uint8_t entreGuiones_;
  // Word count of the best match; 0 means that no entry has been accepted yet.
  int32_t palabrasMejor_ = 0;
  TRegistroPalabra mejor_{};
};

int32_t Reconocedor::Anexar(std::string& t, int32_t k, int32_t& saltados, bool& guion) const {
  const TFicha* f = Ficha(fichas_, k);
  if (f == nullptr || EsGuionLibre(f)) return -1;
  if (EsGuionDeUnion(f)) {
    const TFicha* tras = Ficha(fichas_, k + 1);
    // A joining dash needs a word behind it. Both tokens are taken in one step, so "mother" with
    // "-" and "in" becomes "mother-in", the index advances by two and the dash counts as one
    // skipped token.
    if (tras == nullptr || tras->Tipo != tipo_ficha::kPalabra) return -1;
    t += '-';
    t += TextoDe(tras);
    ++saltados;
    guion = true;
    return k + 2;
  }
  if (f->Tipo != tipo_ficha::kPalabra && f->Tipo != tipo_ficha::kApostrofo) return -1;
  // This test comes before the one on the token type, so a form such as "'s" is attached without a
  // blank whichever of the two admitted types it has.
  if (EsFormaConApostrofo(f)) {
    // The entries are written with the plain apostrophe: a typographic one found none.
    t += '\'';
    t += TextoDe(f).substr(1);
  } else if (f->Tipo == tipo_ficha::kApostrofo) {
    // The apostrophe is first added after a blank, and UnirApostrofoPlural then works on that text
    // in place.
    TTira unida(1, 1);
    unida.AssignString(t + " " + TextoDe(f));
    UnirApostrofoPlural(unida);
    t = unida.Data;
  } else {
    t += ' ';
    t += TextoDe(f);
  }
  return k + 1;
}

bool Reconocedor::Comparar(TDLLList* entradas, const std::string& t, int32_t despues,
                           int32_t saltados, bool guion, int32_t& clase, int32_t& posicion) {
  const TFicha* tras = Ficha(fichas_, despues);
  // A hyphen also separates words here, so the last word of "mother-in-law" is "law".
  const std::size_t blanco = t.find_last_of(" -");
  const std::string ultima = blanco == std::string::npos ? t : t.substr(blanco + 1);
  TTira ultimaTira(1, 1);
  ultimaTira.AssignString(ultima);
  const bool terminaEnModal = ObtenerClaseModal(ultimaTira) > 0 ||
                              ultimaTira.CompareTextAnyApostrophe("will") == 0 ||
                              ultimaTira.CompareTextAnyApostrophe("would") == 0 ||
                              ultimaTira.CompareTextAnyApostrophe("shall") == 0;
  // A verb right after the text blocks every entry in the list, unless the text ends in a modal,
  // where a following verb is to be expected.
  const bool verboDetras =
      tras != nullptr && tras->Tipo == tipo_ficha::kPalabra && !terminaEnModal &&
      TieneParte(c_, TextoDe(tras), PartOfSpeech::Verb, agregadas_);
  bool tomada = false;
  for (int32_t k = 0; entradas != nullptr && k < entradas->Count(); ++k) {
    TRegistroPalabra e;
    if (!entradas->GetRecord(k, e)) continue;
    const std::string titulo(TextoDePalabra(e));
    // The searches also return longer entries that begin with the text, so equality is checked
    // here. With the text "in spite", the entry "in spite of" is not accepted yet, but its
    // presence keeps the main loop going.
    const bool igual = e.ParteDeLaOracion == PartOfSpeech::Noun
                           ? CompareDictionaryText(titulo, t, false) == 0
                           : CompararConGuionPorEspacio(t.c_str(), titulo.c_str());
    if (!igual || !CoincidenMayusculas(t.c_str(), titulo.c_str(), alInicio_ != 0)) continue;
    // Verb entries count only when the caller admits them.
    if (e.ParteDeLaOracion == PartOfSpeech::Verb && verbos_ == 0) continue;
    // Unless the caller allows it, a text followed by a dash of either kind is not accepted, as
    // the dash may carry it on into a longer compound.
    if (entreGuiones_ == 0 && tras != nullptr && EsTiraGuion(tras->Texto)) continue;
    if (verboDetras) continue;
    // The class says where this entry's own continuations lie: a sequential
    // one scans the records after it, so the next search starts there (from
    // the first word, "as well as" lay beyond the scan of "as").
    posicion = e.Posicion;
    tomada = true;
    clase = e.Rasgo6;
    r_.Coincidencias.push_back(t);
    const int32_t palabras = ContarPalabras(t.c_str(), 1);
    // Strictly more words are needed, so among entries of equal length the first stays. Position
    // and class above are updated even when the best match does not change.
    if (palabras > palabrasMejor_) {
      palabrasMejor_ = palabras;
      mejor_ = e;
      r_.Expresion.AssignString(t);
      r_.Siguiente = despues;
      r_.PalabrasSaltadas = saltados;
      r_.CruzaGuion = guion ? 1 : 0;
    }
  }
  return tomada;
}

bool Reconocedor::Reconocer(const std::string& texto, int32_t posicion, int32_t continuacion,
                            int32_t siguiente) {
  std::string t = texto;
  int32_t k = siguiente;
  int32_t saltados = 0;
  bool guion = false;
  int32_t clase = continuacion;
  // With -5 the starting word is looked up only to learn where and how to continue. It is not
  // itself recorded as a match, so a lone word never counts as an expression.
  if (continuacion == -5) {
    ListaDeBusqueda l(Entradas(c_, t, agregadas_));
    TRegistroPalabra primera;
    if (l.lista->Count() > 0 && l.lista->GetRecord(0, primera)) {
      posicion = primera.Posicion;
      clase = primera.Rasgo6;
    } else {
      // The word alone is no entry: the two words may still begin one.
      k = Anexar(t, k, saltados, guion);
      if (k < 0) return false;
      ListaDeBusqueda dos(BuscarPalabraLista(c_, 1, t.c_str(), 1, 0, agregadas_));
      if (dos.lista->Count() == 0) return false;
      TRegistroPalabra e;
      dos.lista->GetRecord(0, e);
      posicion = e.Posicion;
      // The two words may be only the beginning of an entry, so bisection from the first record
      // found is the default. If Comparar accepts an entry, that entry's own class and position
      // replace it, and a class of 0 then ends the search at two words.
      clase = 2;
      int32_t siguienteClase = 0;
      int32_t siguientePosicion = posicion;
      if (Comparar(dos.lista, t, k, saltados, guion, siguienteClase, siguientePosicion)) {
        clase = siguienteClase;
        posicion = siguientePosicion;
      }
    }
  }
  // Each pass takes one more token, within the length the texts allow.
  while (clase > 0 && k >= 0 && static_cast<int32_t>(t.size()) < kLargoMaximoDeExpresion) {
    k = Anexar(t, k, saltados, guion);
    if (k < 0 || static_cast<int32_t>(t.size()) >= kLargoMaximoDeExpresion) break;
    TDLLList* encontradas = BuscarContinuacion(c_, t, posicion, clase);
    // The singular serves only for the comparison; t keeps the words as written, and later tokens
    // are added to that form.
    std::string comparada = t;
    if (encontradas->Count() == 0) {
      for (const std::string& singular : VariantesDePlural(c_, t)) {
        // Each empty list is ended before the next search replaces it. If no variant finds
        // anything, the last one is ended by the check after this loop.
        TerminarListaDeBusqueda(encontradas);
        encontradas = BuscarContinuacion(c_, singular, posicion, clase);
        if (encontradas->Count() > 0) {
          comparada = singular;
          r_.PorPlural = 1;
          break;
        }
      }
    }
    if (encontradas->Count() == 0) {
      TerminarListaDeBusqueda(encontradas);
      break;
    }
    // Comparar writes these only on acceptance; otherwise the search goes on with the class and
    // position it already had.
    int32_t siguienteClase = clase;
    int32_t siguientePosicion = posicion;
    if (Comparar(encontradas, comparada, k, saltados, guion, siguienteClase, siguientePosicion)) {
      clase = siguienteClase;
      posicion = siguientePosicion;
    }
    TerminarListaDeBusqueda(encontradas);
  }
  // On failure only the expression text is emptied. Other fields may hold values from the search,
  // so callers should rely on them only after a true result.
  if (palabrasMejor_ == 0 || EsAnoDeEdad(r_.Expresion.Data)) {
    r_.Expresion.AssignPChar("");
    return false;
  }
  r_.VariasExpresiones = r_.Coincidencias.size() > 1 ? 1 : 0;
  Informar();
  return true;
}

// Works from r_.Siguiente, the token after the best match, which may lie before the point where
// the main loop stopped.
void Reconocedor::Informar() {
  const TFicha* f = Ficha(fichas_, r_.Siguiente);
  const bool numero = f != nullptr && f->Texto.Data != nullptr && f->Texto.Data[0] >= '0' &&
                     f->Texto.Data[0] <= '9';
  if (f == nullptr || numero || EsGuionLibre(f) || EsTextoDeComa(TextoDe(f).c_str())) {
    r_.SigueFin = 1;
  }
  // At the end of the sentence only SigueFin is set; the other marks about the next token keep
  // their 0.
  if (f == nullptr) return;
  const std::string t = TextoDe(f);
  r_.SiguePosesivo = (t == "'" || f->Texto.CompareTextAnyApostrophe("'s") == 0) ? 1 : 0;
  // The word counts as known if it has entries as written or through its base form, but the
  // part-of-speech tests below look only at the entries as written.
  ListaDeBusqueda propias(Entradas(c_, t, agregadas_));
  ListaDeBusqueda formas(BuscarConDesconjugacion(c_, t.c_str(), agregadas_));
  r_.SiguePalabra = propias.lista->Count() > 0 || formas.lista->Count() > 0 ? 1 : 0;
  auto tiene = [&](uint8_t parte) {
    return AlgunRegistro(propias.lista,
                         [&](const TRegistroPalabra& r) { return r.ParteDeLaOracion == parte; });
  };
  r_.SiguePreposicion = tiene(PartOfSpeech::Preposition) ? 1 : 0;
  r_.SigueY = TieneEntradaDeCategoria(c_, t.c_str(), 'B', 1, 0) ? 1 : 0;
  r_.SigueO = TieneEntradaDeCategoria(c_, t.c_str(), 'B', 2, 0) ? 1 : 0;
  // An adverb counts as functional only if it has no adjective entry too; a preposition counts
  // regardless.
  r_.SigueFuncional =
      (TieneEntradaDeCategoria(c_, t.c_str(), 'B', 0, 0) ||
       TieneEntradaDeCategoria(c_, t.c_str(), 'F', 1, 0) ||
       TieneEntradaDeCategoria(c_, t.c_str(), 'F', 7, 0) ||
       TieneEntradaDeCategoria(c_, t.c_str(), 'F', 9, 0) || tiene(PartOfSpeech::Preposition) ||
       (tiene(PartOfSpeech::Adverb) && !tiene(PartOfSpeech::Adjective)))
          ? 1
          : 0;
  // Applies only when the best match is an adverb with this feature value and a noun can follow.
  // An expression whose last word is "a" is then marked as ending in a determiner, provided "a"
  // has an article entry.
  if (r_.SiguePalabra != 0 && mejor_.ParteDeLaOracion == PartOfSpeech::Adverb && mejor_.RasgoIngles2 == 2 &&
      tiene(PartOfSpeech::Noun)) {
    const std::string e = r_.Expresion.Data;
    const std::size_t blanco = e.find_last_of(" -");
    const std::string ultima = blanco == std::string::npos ? e : e.substr(blanco + 1);
    if (TieneParte(c_, ultima, PartOfSpeech::Article, agregadas_) || TieneParte(c_, ultima, PartOfSpeech::Adjective, agregadas_) ||
        TieneEntradaDeCategoria(c_, ultima.c_str(), 'C', 4, 0)) {
      r_.TerminaEnDeterminante = 1;
    }
  }
}

}  // namespace

bool ReconocerExpresionVerbal(TArchivosDiccionario* contexto, const char* texto, int32_t posicion,
                              int32_t continuacion, TColeccion* fichas, int32_t siguiente,
                              uint8_t alInicio, TExpresionReconocida& resultado,
                              uint8_t admitirVerbos, uint8_t agregadasPrimero,
                              uint8_t entreGuiones) {
  // A result object may be reused between calls: everything from the previous search is dropped
  // before even the early refusals below.
  resultado = TExpresionReconocida();
  // A text of 100 characters is still accepted and one of 101 is refused, the same limit that
  // stops the main loop.
  if (texto == nullptr || *texto == '\0' ||
      std::strlen(texto) >= static_cast<std::size_t>(kLargoMaximoDeExpresion)) {
    return false;
  }
  Reconocedor r(contexto, fichas, alInicio, resultado, admitirVerbos, agregadasPrimero,
                entreGuiones);
  return r.Reconocer(texto, posicion, continuacion, siguiente);
}

}  // namespace parlino
