/*
 * Finds the longest dictionary expression that starts at a word and turns dictionary entries into
 * readings. BuscarExpresionMultipalabra runs one BusquedaDeExpresion over the token list. While
 * the growing text is itself a headword, Extender adds tokens one step at a time; when it is only
 * the beginning of longer headwords, Candidatos matches each of those as a whole. Both paths go
 * through Acepta and leave their result through Aceptar. CrearLecturasDeExpresion is a separate
 * step: it looks a text up, drops or sets aside entries by suffix flags and sentence context, and
 * passes the rest to ConstruirLecturasDeCategoria.
 */
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"

namespace parlino {
namespace {

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// Expression-mode entries that are relative or linking words, never one
// reading of the word they start at.
bool EsExpresionDeEnlace(const TRegistroPalabra& w) {
  // The part of speech decides together with the text: "el que" is dropped as a pronoun or
  // conjunction, while an entry with the same text and another class stays.
  const uint8_t parte = w.ParteDeLaOracion;
  const char* p = w.Palabra;
  auto es = [&](std::initializer_list<const char*> formas) {
    for (const char* f : formas) {
      if (Igual(p, f)) return true;
    }
    return false;
  };
  const bool pronombre = parte == PartOfSpeech::Pronoun;
  const bool adverbio = parte == PartOfSpeech::Adverb;
  const bool conjuncion = parte == PartOfSpeech::Conjunction;
  // Accented letters are written as single-byte codes, matching the one-byte-per-character text
  // that the other comparisons here work on.
  if ((pronombre || adverbio) && es({"a qui\xE9n", "a qui\xE9nes", "a qu\xE9", "a d\xF3nde"}))
    return true;
  if (conjuncion && es({"a el que", "al que", "a la que", "a las que", "a los que"})) return true;
  if ((pronombre || conjuncion) && es({"el que", "la que", "lo que"})) return true;
  if (conjuncion && es({"con lo que", "a lo que", "con lo cual", "por lo cual", "todo el que",
                        "toda la que", "todo lo que", "todos los que", "todas las que"})) {
    return true;
  }
  if (adverbio && CompararInicioConApostrofos(p, "y ", 2) == 0) return true;
  return parte == PartOfSpeech::Preposition && Igual(p, "para no");
}

// The filters of a text reached by cutting a suffix.
bool PasaFiltroDeSufijo(const TRegistroPalabra& w, uint8_t banderas) {
  // The low two bits of the flags ask for a gender, 0x04 for a noun of gender 3, 0x08 lets adverbs
  // through and 0x10 admits nouns only. With 0x11, a noun of gender 2 or an adverb is refused,
  // while nouns of gender 1 or 3 pass. Low bits of 0 or 3 compare no gender.
  const bool sustantivo = w.ParteDeLaOracion == PartOfSpeech::Noun;
  if ((banderas & 0x04) != 0 && !(sustantivo && w.Genero == 3)) return false;
  if ((banderas & 0x08) == 0 && w.ParteDeLaOracion == PartOfSpeech::Adverb) return false;
  if ((banderas & 0x10) != 0 && !sustantivo) return false;
  const uint8_t genero = banderas & 0x03;
  if (sustantivo && genero == 1 && w.Genero == 2) return false;
  if (sustantivo && genero == 2 && w.Genero == 1) return false;
  return true;
}

// The context that asks for a noun or adjective expression although its
// first word stands alone: a verb with a clitic at the word, or an article
// or determiner before it.
bool ContextoPideExpresion(const TRegGlobalEsp* e, const TColeccion* lecturas) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->ParteDeOracion == PartOfSpeech::Verb && (l->Clitico1 != 0 || l->Cliticos != 0))
      return true;
  }
  // The last entry of the original table is taken as the word before, so the current word must not
  // have been added yet. An empty table gives -1.
  const TColeccion* tabla = e->TablaOriginal;
  const int32_t anterior = tabla == nullptr ? -1 : tabla->Count - 1;
  if (BuscarLecturaPorLetra(tabla, anterior, 'I', 255) != -1) return true;
  for (uint8_t sub = 2; sub <= 7; ++sub) {
    if (BuscarLecturaPorLetra(tabla, anterior, 'A', sub) != -1) return true;
  }
  return false;
}

void AnotarExpresionApartada(TColeccion* lecturas, const TRegistroPalabra& w,
                             const TOpcionesDeCategoria& o) {
  // The note is stored on the word's first reading, so nothing is kept when the word has no
  // readings yet. The caller visits entries from last to first and each note overwrites the one
  // before, so the entry nearest the front of the list is the one remembered.
  TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0);
  if (primera == nullptr) return;
  primera->NotaDeExpresion = 1;
  primera->PosicionDeNota = w.Posicion;
  primera->PalabrasDeNota = static_cast<uint8_t>(ContarPalabras(w.Palabra, 0));
  primera->ParteDeNota = w.ParteDeLaOracion;
  primera->PluralDeNota = o.MarcaPlural ? 1 : 0;
  primera->FemeninoDeNota = o.MarcaFemenina ? 1 : 0;
}

}  // namespace

namespace {

constexpr int32_t kRegistrosSecuenciales = 20;

const TFicha* Ficha(const TColeccion* fichas, int32_t k) {
  // An index outside the list gives null, which lets the search probe k - 1 and k + 1 without
  // checking bounds itself.
  if (fichas == nullptr || k < 0 || k >= fichas->Count) return nullptr;
  return static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(k)));
}

char MinusculaSinTilde(char c) {
  // Only the accented vowels listed lose their accent. Ñ becomes ñ and not n, so words that differ
  // in that letter stay different.
  switch (static_cast<unsigned char>(c)) {
    case 0xE1: case 0xC1: return 'a';
    case 0xE9: case 0xC9: return 'e';
    case 0xED: case 0xCD: return 'i';
    case 0xF3: case 0xD3: return 'o';
    case 0xFA: case 0xDA: return 'u';
    case 0xD1: return static_cast<char>(0xF1);
    default: break;
  }
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Letters without case or accent; a dash of the written text may stand for
// a blank of the headword.
bool IgualPlegado(const std::string& escrito, const char* entrada) {
  // The dash rule works one way: written "coche-cama" equals the headword "coche cama", but a
  // written blank does not equal a dash in the headword.
  const size_t n = std::strlen(entrada);
  if (escrito.size() != n) return false;
  for (size_t k = 0; k < n; ++k) {
    if (escrito[k] == '-' && entrada[k] == ' ') continue;
    if (MinusculaSinTilde(escrito[k]) != MinusculaSinTilde(entrada[k])) return false;
  }
  return true;
}

bool EsVerboEspanol(TArchivosDiccionario* c, const char* t) {
  if (c == nullptr || t == nullptr || DictionaryLibrary.ExistePalabra == nullptr) return false;
  return DictionaryLibrary.ExistePalabra(c, t, false, PartOfSpeech::Verb, false, nullptr);
}

std::vector<TRegistroPalabra> Registros(TDLLList* lista) {
  // The records are copied out and the search list is ended here, so callers hold plain values and
  // must not use the list afterwards. Records that cannot be read are left out.
  std::vector<TRegistroPalabra> v;
  for (int32_t k = 0; lista != nullptr && lista->RecordItems() && k < lista->Count(); ++k) {
    TRegistroPalabra r;
    if (lista->GetRecord(k, r)) v.push_back(r);
  }
  TerminarListaDeBusqueda(lista);
  return v;
}

std::vector<TRegistroPalabra> RegistrosDePalabra(TArchivosDiccionario* contexto, const char* texto,
                                                 uint8_t agregadas) {
  return Registros(BuscarPalabraLista(contexto, 0, texto, 0, 0, agregadas));
}

// One search for the longest expression after a word.
class BusquedaDeExpresion {
 public:
  // An object serves a single search: guion_ and the result fields are not reset by Buscar. The
  // context and the token list are only pointed to and must outlive the object.
  BusquedaDeExpresion(TArchivosDiccionario* contexto, const TColeccion* fichas, bool verbos,
                      uint8_t agregadas)
      : ctx_(contexto), fichas_(fichas), verbos_(verbos), agregadas_(agregadas) {}

  bool Buscar(const char* palabra, int32_t posicion, int32_t clase, int32_t siguiente) {
    // With a known entry the search goes straight to Extender, where a class of 0 ends it at once.
    // With kBuscarPalabraPrimero, position and class come from the first record found for the
    // word.
    corriente_ = palabra;
    if (clase == kBuscarPalabraPrimero) {
      const std::vector<TRegistroPalabra> hits = RegistrosDePalabra(ctx_, palabra, agregadas_);
      if (!hits.empty()) {
        posicion = hits.front().Posicion;
        clase = hits.front().Rasgo6;
        if (clase == 0) return false;
      } else {
        // The word has no entry of its own but may still begin an expression, so headwords are
        // searched by prefix and each is tried as a candidate.
        std::string prefijo = palabra;
        int32_t desde = siguiente;
        if (const TFicha* f = Ficha(fichas_, siguiente)) {
          if (EsTiraGuion(f->Texto)) {
            // A dash of type kCorchete is punctuation between words and does not join them, so no
            // expression crosses it.
            if (f->Tipo == tipo_ficha::kCorchete) return false;
            prefijo += '-';
            corriente_ += '-';
            guion_ = true;
            ++desde;
          } else {
            // The blank closes the word in the prefix, so that "sin " does not bring in longer
            // single words that begin with the same letters. corriente_ goes without it because
            // Candidatos adds its own blank.
            prefijo += ' ';
          }
        }
        const std::vector<TRegistroPalabra> lista2 =
            Registros(BuscarPalabraLista(ctx_, 0, prefijo.c_str(), 1, 0, agregadas_));
        if (lista2.empty()) return false;
        Candidatos(lista2, desde);
        return !expresion_.empty();
      }
    }
    Extender(posicion, clase, siguiente);
    return !expresion_.empty();
  }

  std::string expresion_;
  int32_t comasDeExpresion_ = 0;
  bool pluralDeExpresion_ = false;
  bool femeninoDeExpresion_ = false;

 private:
  bool EsGuion(int32_t k) const {
    const TFicha* f = Ficha(fichas_, k);
    return f != nullptr && EsTiraGuion(f->Texto);
  }
  bool EsGuionDePuntuacion(int32_t k) const {
    const TFicha* f = Ficha(fichas_, k);
    return f != nullptr && EsTiraGuion(f->Texto) && f->Tipo == tipo_ficha::kCorchete;
  }
  const char* Texto(int32_t k) const {
    const TFicha* f = Ficha(fichas_, k);
    return f == nullptr ? "" : TextoDe(f->Texto);
  }
  int32_t Cuenta() const { return fichas_ == nullptr ? 0 : fichas_->Count; }

  std::vector<TRegistroPalabra> Continuacion(int32_t posicion, int32_t clase,
                                             const std::string& t) const {
    // The headwords that begin with the text: the one equal to it is the
    // match, the longer ones are candidates.
    return RegistrosDesdePosicion(ctx_, t.c_str(), clase, posicion, 1);
  }

  // The singular, then the masculine, of the running text (each once).
  bool Variante(bool& plural, bool& femenino, std::string& t) const {
    // Each flag is both result and guard: once set, that step is not tried again, so a loop on
    // this method gets at most two true answers.
    if (ctx_ == nullptr || t.size() > kMaxCaracteresPalabra) return false;
    std::string salida;
    // A base form equal to the text does not count as a variant; the mark would otherwise be set
    // for a word that is already singular.
    if (!plural && FormaBaseEspanola(ctx_, t.c_str(), true, agregadas_ != 0, salida) &&
        !salida.empty() && t != salida) {
      plural = true;
      t = salida;
      return true;
    }
    if (!femenino && FormaBaseEspanola(ctx_, t.c_str(), false, agregadas_ != 0, salida) &&
        !salida.empty() && t != salida) {
      femenino = true;
      t = salida;
      return true;
    }
    return false;
  }

  bool TextoCoincide(const std::string& t, const TRegistroPalabra& e) const {
    if (e.ParteDeLaOracion == PartOfSpeech::Noun && CompareDictionaryText(t, e.Palabra, false) == 0) return true;
    return IgualPlegado(t, e.Palabra);
  }

  // `ultima` is the last token taken into the text.
  bool Acepta(const std::string& t, const TRegistroPalabra& e, int32_t ultima, bool candidato,
              int32_t comas) const {
    if (!TextoCoincide(t, e)) return false;
    // Capitals are not compared for an adjective reached word by word once a dash has been taken
    // in through guion_.
    const bool saltaMayusculas = !candidato && guion_ && e.ParteDeLaOracion == PartOfSpeech::Adjective;
    if (!saltaMayusculas && !CoincidenMayusculas(t.c_str(), e.Palabra, false)) return false;
    // A dash after the last word means that word is only the first half of a hyphenated one, so
    // the candidate would cut it in two.
    if (candidato && EsGuion(ultima + 1)) return false;
    if (e.ParteDeLaOracion == PartOfSpeech::Verb && !verbos_) return false;
    // Candidatos passes over commas while it collects words; only interjections may keep a match
    // made that way.
    if (candidato && comas > 0 && e.ParteDeLaOracion != PartOfSpeech::Interjection) return false;
    if (candidato && e.RasgoIngles2 == 13) return false;
    return !Auxiliar(ultima, candidato);
  }

  // A verb after an auxiliary belongs to the verb group, not to the
  // expression.
  bool Auxiliar(int32_t ultima, bool candidato) const {
    const char* t = Texto(ultima);
    bool auxiliar = false;
    if (!candidato) {
      for (const char* a : {"haber", "estar", "poder", "deber"}) auxiliar = auxiliar || Igual(t, a);
    } else {
      TTira tira(5, 5);
      tira.AssignPChar(t);
      auxiliar = ObtenerClaseModal(tira) > 0 || Igual(t, "will") || Igual(t, "would") || Igual(t, "shall");
    }
    // An auxiliary alone is not enough: the token after it must be a verb in the dictionary. An
    // expression that ends the sentence therefore does not fail here.
    return auxiliar && ultima + 1 < Cuenta() && EsVerboEspanol(ctx_, Texto(ultima + 1));
  }

  void Aceptar(const std::string& t, int32_t comas, bool plural, bool femenino) {
    expresion_ = t;
    comasDeExpresion_ = comas;
    pluralDeExpresion_ = plural;
    femeninoDeExpresion_ = femenino;
  }

  void Extender(int32_t posicion, int32_t clase, int32_t k) {
    // Each accepted match is stored at once and its position and class start the next search, so
    // when the loop stops for whatever reason the last stored match is the longest one. A class of
    // 0 means that nothing longer continues from that entry.
    bool plural = false;
    bool femenino = false;
    while (k < Cuenta() && clase > 0) {
      if (EsGuionDePuntuacion(k)) return;
      // After a dash the next token is attached without a blank, but only if the running text
      // really ends in that dash.
      const bool guionAntes = k > 0 && EsGuion(k - 1) && !corriente_.empty() && corriente_.back() == '-';
      if (!EsGuion(k) && !guionAntes) corriente_ += ' ';
      // The dash and the token after it are taken in one step, so the dictionary is not asked for
      // a text that ends in a dash.
      if (EsGuion(k) && k + 1 < Cuenta()) {
        corriente_ += '-';
        guion_ = true;
        ++k;
        // A hyphenated word met before any other dash is also taken whole: for the tokens "coche",
        // "-", "cama", k moves from the first to the third in one round.
        corriente_ += Texto(k);
      } else if (!guion_ && EsGuion(k + 1)) {
        if (k + 2 >= Cuenta()) return;
        corriente_ += Texto(k);
        corriente_ += '-';
        k += 2;
        corriente_ += Texto(k);
      } else {
        corriente_ += Texto(k);
      }
      ContraerDeElAEl(corriente_);
      // "A" and "el" have just become "Al", which is not looked up by itself. The entry of "A"
      // stays the starting point, and the next token gives, for example, "Al parecer".
      if (corriente_ == "al" || corriente_ == "Al") {
        ++k;
        continue;
      }
      std::vector<TRegistroPalabra> hits = Continuacion(posicion, clase, corriente_);
      // Variants are tried on a copy, so corriente_ keeps the written form until a record is
      // accepted.
      std::string t = corriente_;
      while (hits.empty() && Variante(plural, femenino, t)) hits = Continuacion(posicion, clase, t);
      if (hits.empty()) return;
      const TRegistroPalabra* tomado = nullptr;
      for (const TRegistroPalabra& h : hits) {
        if (Acepta(t, h, k, false, 0)) {
          tomado = &h;
          break;
        }
      }
      // No record is accepted for the text as it stands, so the records are tried as longer
      // candidates from the next token on. If none fits, the match stored in an earlier round
      // remains.
      if (tomado == nullptr) {
        Candidatos(hits, k + 1);
        return;
      }
      // The base form replaces the written one, so later tokens are added to a text that agrees
      // with the headword.
      corriente_ = t;
      Aceptar(t, 0, plural, femenino);
      if (plural && femenino) return;
      posicion = tomado->Posicion;
      clase = tomado->Rasgo6;
      ++k;
    }
  }

  // Each candidate headword is matched against the tokens from `desde` on;
  // the one that takes the most words wins.
  void Candidatos(const std::vector<TRegistroPalabra>& candidatos, int32_t desde) {
    const std::string inicio = corriente_;
    struct Mejor {
      std::string texto;
      int32_t comas = 0;
      bool plural = false;
      bool femenino = false;
      int32_t palabras = -1;
    } mejor;
    bool pluralAnterior = false;
    bool femeninoAnterior = false;
    for (const TRegistroPalabra& c : candidatos) {
      std::string t = inicio;
      // The headword's word count tells how many tokens to collect: for a headword of four words
      // and a starting text of one, three more words are needed.
      const int32_t objetivo = ContarPalabras(c.Palabra, 0);
      int32_t cuenta = ContarPalabras(t.c_str(), 0);
      int32_t comas = 0;
      int32_t k = desde;
      int32_t ultima = desde - 1;
      bool fuera = false;
      while (cuenta < objetivo && k < Cuenta()) {
        if (EsGuionDePuntuacion(k)) {
          fuera = true;
          break;
        }
        const bool guionCerca = EsGuion(k) || EsGuion(k - 1);
        // Unless the starting text already took in a dash, a dash beside the token rules this
        // candidate out.
        if (guionCerca && !guion_) {
          fuera = true;
          break;
        }
        const char* x = Texto(k);
        // A comma is left out of the text and out of the word count, but is counted apart so that
        // the caller can still step over its token.
        if (std::strcmp(x, ",") == 0) {
          ++comas;
        } else {
          // Tokens beside a dash, and an "s" after a straight or curly apostrophe, are attached
          // without a blank, since they belong to the same written word.
          const bool pegado = guionCerca || (!t.empty() && (t.back() == '\'' || t.back() == '\x92') &&
                                             std::strcmp(x, "s") == 0);
          if (!pegado) t += ' ';
          t += x;
          ContraerDeElAEl(t);
          if (!EsGuion(k)) ++cuenta;
        }
        ultima = k;
        ++k;
      }
      // Either a dash stopped the collection or the tokens ran out before the headword was
      // complete.
      if (fuera || cuenta != objetivo) continue;
      bool plural = false;
      bool femenino = false;
      std::string probado = t;
      bool aceptado = false;
      // The written text is tried first, then its singular, then its masculine; Variante ends the
      // loop after those two.
      for (;;) {
        if (Acepta(probado, c, ultima, true, comas)) {
          aceptado = true;
          break;
        }
        // The auxiliary test looks at the last token and not at the text, so no variant could
        // change its refusal.
        if (Auxiliar(ultima, true) || !Variante(plural, femenino, probado)) break;
      }
      if (!aceptado) continue;
      const int32_t palabras = cuenta + comas;
      // On equal length a later candidate wins only if its marks differ from those of the accepted
      // candidate just before it. With three matches of 3 words marked none, plural and plural,
      // the second replaces the first and the third is ignored.
      if (mejor.palabras < 0 || palabras > mejor.palabras ||
          (palabras == mejor.palabras && (plural != pluralAnterior || femenino != femeninoAnterior))) {
        mejor = {probado, comas, plural, femenino, palabras};
      }
      pluralAnterior = plural;
      femeninoAnterior = femenino;
    }
    corriente_ = inicio;
    if (mejor.palabras >= 0) Aceptar(mejor.texto, mejor.comas, mejor.plural, mejor.femenino);
  }

  TArchivosDiccionario* ctx_;
  const TColeccion* fichas_;
  bool verbos_;
  uint8_t agregadas_;
  std::string corriente_;
  bool guion_ = false;
};

}  // namespace

std::vector<TRegistroPalabra> RegistrosDesdePosicion(TArchivosDiccionario* contexto,
                                                     const char* texto, int32_t clase,
                                                     int32_t posicion, uint8_t prefijo) {
  if (clase < 1 || clase > 3) return {};
  if (clase == 1) {
    return Registros(BuscSeqDesdeLista(contexto, 0, texto, posicion, kRegistrosSecuenciales, prefijo, 0));
  }
  return Registros(BuscBinDesdeLista(contexto, 0, texto, posicion, prefijo, 0, clase == 3 ? 1 : 0));
}

bool FormaBaseEspanola(TArchivosDiccionario* contexto, const char* texto, bool plural,
                       bool agregadasPrimero, std::string& forma) {
  forma.clear();
  if (contexto == nullptr || texto == nullptr) return false;
  auto buscar = [&] {
    // The buffer holds the longest word plus its terminator, and the last byte is set again after
    // the call so that the text always ends inside it. The optional keeps "no form" apart from an
    // empty form.
    char salida[kMaxCaracteresPalabra + 1] = {};
    const bool hallada =
        plural ? DictionaryLibrary.Despluralizar != nullptr &&
                     DictionaryLibrary.Despluralizar(contexto, texto, salida, false, agregadasPrimero,
                                                     nullptr)
               : DictionaryLibrary.Desfemenizar != nullptr &&
                     DictionaryLibrary.Desfemenizar(contexto, texto, salida, agregadasPrimero, nullptr);
    salida[kMaxCaracteresPalabra] = '\0';
    return hallada ? std::optional<std::string>(salida) : std::nullopt;
  };
  // Asked of nearly every word and of every word an expression search
  // reaches. The key: the two options as one character, then the text.
  thread_local TRecuerdosDeDiccionario<std::string, std::optional<std::string>> recordadas(2048);
  // The two options give "0" to "3": singular with added entries first is "3", masculine without
  // them is "0". Without this character, the singular and the masculine of one text would share an
  // answer.
  std::string clave(1, static_cast<char>('0' + (plural ? 1 : 0) + (agregadasPrimero ? 2 : 0)));
  clave += texto;
  const std::optional<std::string> hallada = recordadas.Recordado(contexto, std::move(clave), buscar);
  if (!hallada) return false;
  forma = *hallada;
  return true;
}

void LimpiarResultadoDeExpresion(TResultadoDeExpresion& resultado) { resultado = TResultadoDeExpresion{}; }

void ContraerDeElAEl(std::string& texto) {
  // Only whole words contract: "de ella" and "a eso" keep their letters.
  auto palabraEntera = [&](size_t p, size_t largo) {
    const bool antes = p == 0 || texto[p - 1] == ' ';
    const size_t fin = p + largo;
    return antes && (fin == texto.size() || texto[fin] == ' ');
  };
  // The capital of a sentence's first word stays on the contraction: the
  // tokenizer splits "Al" into "A" and "el", and "A el parecer" has to read
  // "Al parecer" for the expression to be found.
  for (const auto& [forma, contraida] : {std::pair<const char*, const char*>{"de el", "del"}, {"a el", "al"},
                                         {"De el", "Del"}, {"A el", "Al"}}) {
    const size_t largo = std::strlen(forma);
    // A hit inside a longer word is passed over and the search goes on: in "de ella de el" the hit
    // at 0 fails because "l" follows it, and the one at 8 gives "de ella del".
    for (size_t p = texto.find(forma); p != std::string::npos; p = texto.find(forma, p + 1)) {
      if (palabraEntera(p, largo)) {
        texto.replace(p, largo, contraida);
        return;
      }
    }
  }
}

bool EsSustantivoMasAdjetivoInicial(TArchivosDiccionario* contexto, const char* texto,
                                    const TColeccion* tablaOriginal) {
  if (tablaOriginal != nullptr && tablaOriginal->Count > 0) return false;
  if (texto == nullptr || ContarPalabras(texto, 0) != 2 || contexto == nullptr ||
      DictionaryLibrary.ExistePalabra == nullptr) {
    return false;
  }
  std::string primera = texto;
  const std::size_t blanco = primera.find(' ');
  if (blanco == std::string::npos) return false;
  // The rest begins at the blank, so leading blanks are removed before it is looked up as an
  // adjective.
  std::string resto = primera.substr(blanco);
  primera.resize(blanco);
  resto.erase(0, resto.find_first_not_of(' '));
  return DictionaryLibrary.ExistePalabra(contexto, primera.c_str(), false, PartOfSpeech::Noun,
                                         false, nullptr) &&
         DictionaryLibrary.ExistePalabra(contexto, resto.c_str(), false, PartOfSpeech::Adjective,
                                         false, nullptr);
}

bool BuscarExpresionMultipalabra(TArchivosDiccionario* contexto, const char* palabra,
                                 int32_t posicion, int32_t claseDeExpresion,
                                 const TColeccion* fichas, int32_t siguiente, std::string& expresion,
                                 int32_t& palabras, bool admitirVerbos, uint8_t agregadasPrimero,
                                 bool& plural, bool& femenino, TResultadoDeExpresion* resultado) {
  expresion.clear();
  palabras = 0;
  // An overlong word is refused before the search starts, with expresion empty and palabras at 0.
  // The marks and resultado are left as the caller had them, as they also are after a search
  // without a match.
  if (palabra == nullptr || std::strlen(palabra) > kMaxPalabraDeExpresion) return false;
  BusquedaDeExpresion b(contexto, fichas, admitirVerbos, agregadasPrimero);
  if (!b.Buscar(palabra, posicion, claseDeExpresion, siguiente)) return false;
  expresion = b.expresion_;
  // The starting word is not counted: "a pesar de" gives 3 - 1 = 2, and 3 if one comma was passed
  // over inside it.
  palabras = ContarPalabras(expresion.c_str(), 0) - 1 + b.comasDeExpresion_;
  if (b.pluralDeExpresion_) plural = true;
  if (b.femeninoDeExpresion_) femenino = true;
  if (resultado != nullptr) resultado->ComasSaltadas = b.comasDeExpresion_;
  return true;
}
bool CrearLecturasDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              const char* texto, int32_t palabra, TColeccion* lecturas,
                              bool modoExpresion, uint8_t codigoDeSufijo, uint8_t banderasDeSufijo,
                              const TOpcionesDeCategoria& opciones) {
  if (contexto == nullptr || estado == nullptr || texto == nullptr || *texto == '\0') return false;
  std::vector<TRegistroPalabra> registros =
      RegistrosDePalabra(contexto, texto, estado->TraduccionesDeUsuarioPrimero);

  // Visited from the last entry to the first, as the entries are dropped.
  for (std::size_t k = registros.size(); k-- > 0;) {
    const TRegistroPalabra& w = registros[k];
    // The flags matter only when a suffix was cut, that is, when the suffix code is above 0.
    bool quitar = codigoDeSufijo > 0 && !PasaFiltroDeSufijo(w, banderasDeSufijo);
    if (!quitar && modoExpresion) {
      const bool nominal = w.ParteDeLaOracion == PartOfSpeech::Noun ||
                           w.ParteDeLaOracion == PartOfSpeech::Adjective;
      // All three tests must agree before a noun or adjective expression is set aside; an
      // expression that opens the sentence as noun plus adjective stays.
      if (nominal && PrimeraPalabraTieneFormas(contexto, w.Palabra) &&
          !EsSustantivoMasAdjetivoInicial(contexto, w.Palabra, estado->TablaOriginal) &&
          !ContextoPideExpresion(estado, lecturas)) {
        // The note goes on a reading already in the list, so the word's own readings have to be
        // built before this call.
        AnotarExpresionApartada(lecturas, w, opciones);
        quitar = true;
      } else if (EsExpresionDeEnlace(w)) {
        quitar = true;
      }
    }
    // Erasing from the back leaves the indices still to be visited unchanged. The reference w is
    // not used after this point.
    if (quitar) registros.erase(registros.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (registros.empty()) return false;
  // The caller's options are copied because the suffix code and flags are added for this text
  // alone.
  TOpcionesDeCategoria o = opciones;
  o.GradoDiminutivo = codigoDeSufijo;
  o.RasgoDiminutivo = banderasDeSufijo;
  return ConstruirLecturasDeCategoria(contexto, estado, texto, registros, lecturas, palabra, o);
}

}  // namespace parlino
