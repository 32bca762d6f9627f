/*
 * Turns contractions into full words while the tokens are read, and later gives the first word of
 * a run one sense that stands for the whole run. ExpandirContraccion edits the working and the
 * source token lists in step. The passes walk the per-word sense lists from left to right instead:
 * each looks for its pattern, appends a sense through AgregarDerivada with the number of further
 * words it covers, and steps past those words. The words of a run keep the senses they had, so the
 * joined sense is only one more choice.
 */
#include "qtxpro/engine/english_spanish/word_order/LexicalJoins.h"

#include <cstring>
#include <string>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"

namespace parlino {
namespace {

// A run of proper names stays below this many words; a longer one is joined
// as several runs.
constexpr int32_t kMaxNombresUnidos = 15;
// Measures the names after the first, each with the space before it; the length of the first name
// is not counted.
constexpr std::size_t kMaxLargoDeNombres = 100;

// The index is narrowed to 16 bits, so -1 becomes 65535. Callers ask for the neighbours at indice
// - 1 and indice + 1 and test the answer for null.
TFicha* Ficha(TColeccion* fichas, int32_t i) {
  return fichas == nullptr ? nullptr
                           : static_cast<TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

// The cast matters where char is signed: codes such as 145 would be negative there and match
// nothing.
bool EsApostrofoInicial(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == 39 || u == 96 || u == 145 || u == 146 || u == 180;
}

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// A null text becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

TColeccion* Lista(TRegGlobalIng* e, int32_t i) {
  return e->LecturasPorPalabra == nullptr
             ? nullptr
             : static_cast<TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
}

int32_t Palabras(const TRegGlobalIng* e) {
  return e->LecturasPorPalabra == nullptr ? 0 : e->LecturasPorPalabra->Count;
}

TAcepcion* Acepcion(TColeccion* lista, int32_t j) {
  return (lista == nullptr || j < 0) ? nullptr
                                     : static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
}

// Looks at sense 0 alone; a match further down the list does not count.
bool PrimeraEs(TRegGlobalIng* e, int32_t i, const char* texto) {
  const TAcepcion* a = Acepcion(Lista(e, i), 0);
  return a != nullptr && Igual(Texto(a->Registro().TextoIngles).c_str(), texto);
}

// A sense derived from `base` as these joins make them, appended to word i.
TRegAcepcion& AgregarDerivada(TRegGlobalIng* e, int32_t i, const TAcepcion* base, char letra,
                              uint8_t palabrasExtra) {
  TAcepcion* nueva = CrearAcepcionDerivada(e, base, letra, 255, 255, 255);
  TRegAcepcion& r = nueva->Registro();
  // Gives the joined sense no dictionary position, so EsDelDiccionario answers false for it.
  r.PosicionInglesa = r.PosicionTraduccion = r.PosicionSinonimo = kFueraDelDiccionario;
  r.PalabrasExtra = palabrasExtra;
  // The list receives the pointer itself, so the caller can go on filling the sense through the
  // returned reference. Word i must already have a list.
  Lista(e, i)->Agregar(nueva);
  return r;
}

// A number adjective (letter A, subcategory 8) of word i, or null.
const TAcepcion* Numero(TRegGlobalIng* e, int32_t i) {
  return Acepcion(Lista(e, i), BuscarAcepcionDeCategoria(e->LecturasPorPalabra, i, 'A', 8));
}

bool EsDelDiccionario(const TRegAcepcion& r) {
  return r.PosicionInglesa != -1 && r.PosicionInglesa != kFueraDelDiccionario;
}

// Word i can stand in a run of proper names: a proper-noun sense and no "'s".
int32_t SentidoPropio(TRegGlobalIng* e, int32_t i) {
  // A possessive ending closes a name, so a word with that sense neither starts nor continues a
  // run.
  if (BuscarAcepcionPorTexto(e->LecturasPorPalabra, i, "'s") >= 0) return -1;
  TColeccion* l = Lista(e, i);
  int32_t primero = -1;
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    const TRegAcepcion& r = Acepcion(l, j)->Registro();
    if (r.Categoria != PartOfSpeech::Noun || r.Subcategoria != 5) continue;
    // A proper noun from outside the dictionary wins at once, wherever it stands in the list; the
    // first dictionary one is only the fallback.
    if (!EsDelDiccionario(r)) return j;
    if (primero < 0) primero = j;
  }
  return primero;
}

// Tells whether a word lets its run be joined freely: either none of its senses comes from the
// dictionary, or a dictionary sense is a noun of subcategory 4 or 5. A word whose only dictionary
// sense is a verb gives false. An empty or null list gives true.
bool DaLibertad(TColeccion* l) {
  bool todasSinDiccionario = true;
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    const TRegAcepcion& r = Acepcion(l, j)->Registro();
    if (EsDelDiccionario(r)) {
      todasSinDiccionario = false;
      if (r.Categoria == PartOfSpeech::Noun && (r.Subcategoria == 4 || r.Subcategoria == 5)) return true;
    }
  }
  return todasSinDiccionario;
}

bool EnMayusculas(const TRegAcepcion& r) {
  return r.TextoIngles.Data != nullptr && ComprobarMayusculas(r.TextoIngles.Data, false);
}

// The English form and translation a run member contributes ("[...]" gives
// its bracketed source text).
std::pair<std::string, std::string> FormasDeNombre(const TRegAcepcion& r) {
  if (Texto(r.TextoIngles) == "[...]") return {Texto(r.TextoAnexo2), Texto(r.TextoAnexo2)};
  return {Texto(r.TextoIngles), Texto(r.Traduccion)};
}

}  // namespace

// Handles two token shapes: an apostrophe on its own with the letters in the next token, and a
// token that already begins with the apostrophe. A null `actual` on return means there was no
// token at `indice`.
void ExpandirContraccion(TColeccion* fichas, TColeccion* fichasFuente, int32_t indice,
                         uint8_t& quitado, TFicha*& actual) {
  quitado = 0;
  actual = Ficha(fichas, indice);
  TFicha* fuente = Ficha(fichasFuente, indice);
  if (actual == nullptr) return;
  // Writes the same text to both lists; a source token may be missing and is then passed over.
  const auto poner = [&](const char* texto, bool palabra) {
    for (TFicha* f : {actual, fuente}) {
      if (f == nullptr) continue;
      f->Texto.AssignPChar(texto);
      if (palabra) f->Tipo = tipo_ficha::kPalabra;
    }
  };
  if (actual->Tipo == tipo_ficha::kApostrofo) {
    // Whatever apostrophe character was typed, the working token now holds the plain one; the
    // source token is not touched here.
    actual->Texto.AssignPChar("'");
    TFicha* siguiente = Ficha(fichas, indice + 1);
    if (siguiente == nullptr) return;
    const std::string s = Texto(siguiente->Texto);
    const char* nuevo = nullptr;
    bool palabra = true;
    // "'s" and "'d" stay short and do not become word tokens, because each has several readings in
    // English: is, has or a possessive, had or would.
    if (Igual(s.c_str(), "S")) { nuevo = "'s"; palabra = false; }
    else if (Igual(s.c_str(), "D")) { nuevo = "'d"; palabra = false; }
    else if (Igual(s.c_str(), "M")) nuevo = "am";
    else if (Igual(s.c_str(), "RE")) nuevo = "are";
    else if (Igual(s.c_str(), "ve")) nuevo = "have";
    else if (Igual(s.c_str(), "ll")) nuevo = "will";
    // No known ending follows. After a word in s the apostrophe is taken as a plural possessive:
    // in "boys' car" it becomes "'s", and "car" stays a token of its own.
    if (nuevo == nullptr) {
      const TFicha* previa = Ficha(fichas, indice - 1);
      const std::string p = previa == nullptr ? "" : Texto(previa->Texto);
      if (!p.empty() && (p.back() == 's' || p.back() == 'S')) actual->Texto.AssignPChar("'s");
      return;
    }
    if (TFicha* absorbida = Ficha(fichasFuente, indice + 1); absorbida != nullptr && fuente != nullptr) {
      // The source token now reaches to the end of the absorbed one, so it still covers the whole
      // contraction in the source text.
      fuente->Fin = absorbida->Fin;
      delete absorbida;
      fichasFuente->BorrarEn(static_cast<uint16_t>(indice + 1));
    }
    // The token is freed and then its slot removed. This can be done here because `s` is a copy
    // and `nuevo` points to a literal.
    delete siguiente;
    fichas->BorrarEn(static_cast<uint16_t>(indice + 1));
    poner(nuevo, palabra);
    return;
  }
  const std::string t = Texto(actual->Texto);
  // A lone apostrophe character has nothing after it to expand, so at least two characters are
  // needed.
  if (t.size() < 2 || !EsApostrofoInicial(t[0])) return;
  if (Igual(t.c_str(), "'s") || Igual(t.c_str(), "'d")) return;
  if (Igual(t.c_str(), "'m")) poner("am", true);
  else if (Igual(t.c_str(), "'re")) poner("are", true);
  else if (Igual(t.c_str(), "'ll")) poner("will", true);
  else if (Igual(t.c_str(), "'ve")) poner("have", true);
  else {
    // Any other word loses just its leading mark: "'tis" becomes "tis". The source token keeps the
    // mark.
    actual->Texto.AssignString(t.substr(1));
    quitado = 1;
  }
}

// Grows a run from each word with a proper-noun sense, then decides whether the run deserves a
// sense of its own. The sense is added to the first word only, and the walk resumes after the run.
void UnirNombresPropios(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  int32_t w = 0;
  while (w < n) {
    const int32_t propio = SentidoPropio(e, w);
    if (propio < 0) {
      ++w;
      continue;
    }
    TColeccion* lw = Lista(e, w);
    bool libre = DaLibertad(lw);
    // Finds the longest multiword name or expression that already starts at this word, first as
    // words after the first.
    int32_t extension = 0;
    for (int32_t j = 0; j < lw->Count; ++j) {
      const TRegAcepcion& r = Acepcion(lw, j)->Registro();
      if (r.NombrePropio == 1 && r.PalabrasExtra > extension) extension = r.PalabrasExtra;
      // A linked dictionary expression counts its words less one, as a
      // multiword sense counts the words after its first.
      if (r.PosicionExpresion != -1 && r.DatoExpresion3 - 1 > extension) extension = r.DatoExpresion3 - 1;
    }
    // Changes that into a total: one extra word means an extension of 2, while 0 still means that
    // there is none.
    if (extension > 0) ++extension;
    // This leaves the whole pass, not just the run; runs joined earlier in the sentence keep their
    // new senses.
    if (EnMayusculas(Acepcion(lw, propio)->Registro())) return;
    // All the words of a run must agree with the first on having or lacking a hyphen sense.
    const bool guionW = TieneAcepcionConGuion(e->LecturasPorPalabra, w);
    int32_t d = 1;
    std::size_t largo = 0;
    while (w + d < n && d + 1 < kMaxNombresUnidos) {
      const int32_t s = SentidoPropio(e, w + d);
      if (s < 0 || TieneAcepcionConGuion(e->LecturasPorPalabra, w + d) != guionW ||
          EnMayusculas(Acepcion(Lista(e, w + d), s)->Registro())) {
        break;
      }
      largo += 1 + FormasDeNombre(Acepcion(Lista(e, w + d), s)->Registro()).first.size();
      if (largo > kMaxLargoDeNombres) break;
      // One word that allows it is enough to free the whole run.
      libre = libre || DaLibertad(Lista(e, w + d));
      ++d;
    }
    // A run needs two words or more. With no existing extension it must be free; otherwise it must
    // be longer than the extension. If a known name covers 2 words, a run of 3 is joined and a run
    // of 2 is not.
    if (!(d > 1 && ((libre && extension == 0) || (extension > 1 && d > extension)))) {
      w += guionW ? 2 : 1;
      continue;
    }
    const TAcepcion* base = Acepcion(lw, propio);
    auto [ingles, traduccion] = FormasDeNombre(base->Registro());
    for (int32_t k = 1; k < d; ++k) {
      const int32_t s = SentidoPropio(e, w + k);
      const auto [i2, t2] = FormasDeNombre(Acepcion(Lista(e, w + k), s)->Registro());
      ingles += " " + i2;
      traduccion += " " + t2;
    }
    // Three names give PalabrasExtra 2. The run limit keeps the value well inside a byte.
    TRegAcepcion& r = AgregarDerivada(e, w, base, 'H', static_cast<uint8_t>(d - 1));
    r.Subcategoria = 5;
    r.TextoIngles.AssignString(ingles);
    r.Traduccion.AssignString(traduccion);
    if (w + d < n && TieneAcepcionAdjetivo(Lista(e, w + d))) {
      // Takes the last sense of the list, which is the noun just appended, so the adjective
      // reading inherits the joined texts. Nothing may be added to the list in between.
      const TAcepcion* nombre = Acepcion(lw, lw->Count - 1);
      TRegAcepcion& a = AgregarDerivada(e, w, nombre, 'A', static_cast<uint8_t>(d - 1));
      a.Subcategoria = 11;
      a.MarcaDeModificador = 1;
    }
    w += d;
  }
}

// The new noun derives from sense 0 of the first word, not from the sense that matched "other", so
// its translation is the base of the joined one.
void UnirOtherConNumero(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n;) {
    const TAcepcion* s = Numero(e, i + 1);
    if (BuscarAcepcionPorTexto(e->LecturasPorPalabra, i, "other") < 0 || s == nullptr) {
      ++i;
      continue;
    }
    const TRegAcepcion& num = s->Registro();
    const bool uno = Igual(Texto(num.TextoIngles).c_str(), "one");
    TRegAcepcion& r = AgregarDerivada(e, i, Acepcion(Lista(e, i), 0), 'H', 1);
    r.Numero = r.NumeroConcordancia = uno ? 1 : 2;
    r.ExpresionNumerica = uno ? 0 : 1;
    r.TextoIngles.AssignString(Texto(r.TextoIngles) + " " + Texto(num.TextoIngles));
    // With "otro" as base and "dos" as number this gives "otros dos". For "one" the base
    // translation stays as it is.
    if (!uno) r.Traduccion.AssignString(Texto(r.Traduccion) + "s " + Texto(num.Traduccion));
    r.Subcategoria = 1;
    r.Genero = 1;
    r.TipoPlural = 0;
    if (!uno) {
      // A plural also gets an adjective reading, built from the number's sense, for use before a
      // noun: "other two" becomes "otros dos".
      TRegAcepcion& a = AgregarDerivada(e, i, s, 'A', 1);
      a.TextoIngles.AssignString("other " + Texto(num.TextoIngles));
      a.Traduccion.AssignString("otros " + Texto(num.Traduccion));
      a.NumeroTraduccion = 0;
    }
    i += 2;
  }
}

// The hour must have a number sense and the next word must have "o'clock" as its first sense.
void UnirHoraEnPunto(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n;) {
    const TAcepcion* s = Numero(e, i);
    if (s == nullptr || !PrimeraEs(e, i + 1, "o'clock")) {
      ++i;
      continue;
    }
    TRegAcepcion& r = AgregarDerivada(e, i, s, 'H', 1);
    // Tested before " o'clock" is appended, since the comparison needs the bare number. "One"
    // gives "una en punto" in the singular; "five" gives "cinco en punto" in the plural.
    if (Igual(Texto(r.TextoIngles).c_str(), "one")) {
      r.Traduccion.AssignPChar("una");
      r.Numero = 1;
    } else {
      r.Numero = 2;
    }
    r.TextoIngles.AssignString(Texto(r.TextoIngles) + " o'clock");
    r.Traduccion.AssignString(Texto(r.Traduccion) + " en punto");
    r.Subcategoria = 2;
    r.Genero = 2;
    r.TipoPlural = 3;
    r.ExpresionNumerica = 1;
    // The number inside carries the plural already: "cinco en punto", never
    // "cincos en punto".
    r.MarcaCompuesto1 = 1;
    i += 2;
  }
}

// Both words are judged by their first sense alone, and the number must be written in figures. If
// "year" translates as "año", "year 1999" gives "año 1999".
void UnirYearConNumero(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n;) {
    const TAcepcion* cifra = Acepcion(Lista(e, i + 1), 0);
    if (!PrimeraEs(e, i, "year") || cifra == nullptr ||
        !EsNumeroConSeparadores(Texto(cifra->Registro().TextoIngles).c_str())) {
      i += TieneAcepcionConGuion(e->LecturasPorPalabra, i) ? 2 : 1;
      continue;
    }
    const std::string ingles = Texto(cifra->Registro().TextoIngles);
    const std::string traduccion = Texto(cifra->Registro().Traduccion);
    TRegAcepcion& r = AgregarDerivada(e, i, Acepcion(Lista(e, i), 0), 'H', 1);
    r.TextoIngles.AssignString(Texto(r.TextoIngles) + " " + ingles);
    r.Traduccion.AssignString(Texto(r.Traduccion) + " " + traduccion);
    i += 2;
  }
}

// Builds adjectives such as "five door", "de cinco puertas", from a hyphenated number and a
// singular noun.
void UnirNumeroConSustantivo(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n;) {
    const bool guion = TieneAcepcionConGuion(e->LecturasPorPalabra, i);
    const TAcepcion* a = Numero(e, i);
    if (a == nullptr) {
      // Without a number adjective, an adjective of subcategory 5 may take its place.
      a = Acepcion(Lista(e, i), BuscarAcepcionDeCategoria(e->LecturasPorPalabra, i, 'A', 5));
    }
    TColeccion* siguiente = Lista(e, i + 1);
    const int32_t nombre = BuscarAcepcionDeCategoria(e->LecturasPorPalabra, i + 1, 'H', 255);
    // A measure followed by one of these words, as in "two-year-old", is left alone here.
    const bool medida = i + 2 < n && (BuscarAcepcionPorTexto(e->LecturasPorPalabra, i + 2, "long") >= 0 ||
                                      BuscarAcepcionPorTexto(e->LecturasPorPalabra, i + 2, "short") >= 0 ||
                                      BuscarAcepcionPorTexto(e->LecturasPorPalabra, i + 2, "old") >= 0);
    // The order counts: a null number or a missing noun ends the test before the next word's
    // senses are read.
    if (a == nullptr || nombre < 0 || !guion || medida ||
        Acepcion(siguiente, 0)->Registro().BloqueaUnionNumerica != 0 ||
        Acepcion(siguiente, nombre)->Registro().Numero >= 2) {
      i += guion ? 2 : 1;
      continue;
    }
    const std::string numero = Texto(a->Registro().Traduccion);
    const std::string numeroIngles = Texto(a->Registro().TextoIngles);
    // Each suitable dictionary noun sense gives its own adjective, so the choice of meaning stays
    // open. The new senses go to word i, so this list does not grow during the loop.
    for (int32_t j = 0; j < siguiente->Count; ++j) {
      const TRegAcepcion& s = Acepcion(siguiente, j)->Registro();
      if (s.Categoria != PartOfSpeech::Noun || !EsDelDiccionario(s) || s.Numero >= 2 ||
          ObtenerTipoDeMayusculas(Texto(s.TextoIngles).c_str()) == 2) {
        continue;
      }
      // Works on a copy, because the noun's own sense must keep its singular translation.
      TTira plural(1, 1);
      plural.Assign(s.Traduccion);
      if (numero != "1" && numero != "uno") {
        PluralizarTira(false, plural, PartOfSpeech::Noun, s.TipoPlural, false, false, 0, false);
      }
      const std::string ingles = numeroIngles + " " + Texto(s.TextoIngles);
      const std::string traduccion = "de " + numero + " " + Texto(plural);
      TRegAcepcion& r = AgregarDerivada(e, i, a, 'A', 1);
      r.Subcategoria = 11;
      r.TextoIngles.AssignString(ingles);
      r.Traduccion.AssignString(traduccion);
      // Resets what the new sense would otherwise carry over from the number.
      r.CampoTematico = 0;
      r.NombrePropio = 0;
    }
    i += 2;
  }
}

}  // namespace parlino
