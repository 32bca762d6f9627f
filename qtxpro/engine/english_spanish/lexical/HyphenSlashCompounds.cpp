/*
 * Turns an English word pair joined by a hyphen or a slash into Spanish senses, such as "de ojos
 * azules" for "blue-eyed". Each joining rule receives the pair in a TCompuesto, looks its words up
 * in the dictionary and gathers candidate senses in a scratch list. It then edits copies of them,
 * putting Spanish text before or after the translation, and appends the results to c.Lista. The
 * scratch list is freed before the rule returns, and success is judged by whether c.Lista grew,
 * because candidates of the wrong category are skipped. UnirNumeroCompuesto can also delete a
 * token while reporting failure.
 */
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/HyphenSlashCompounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "qtxpro/engine/english_spanish/word_order/NumberPhrases.h"

namespace parlino {
namespace {

constexpr uint8_t kAdjetivoCompuesto = 11;

// TipoDeCompuesto values.
constexpr uint8_t kCompuestoComparativo = 1;  // -like, -proof, -free
constexpr uint8_t kCompuestoBased = 2;
constexpr uint8_t kCompuestoConEd = 3;  // adjective or number + -ed noun
constexpr uint8_t kCompuestoBorn = 6;
constexpr uint8_t kCompuestoNombreAdjetivo = 7;  // -friendly and other noun + adjective
constexpr uint8_t kCompuestoSelf = 8;

// While hallada is false the other fields hold their defaults, so callers test it before they use
// texto or genero.
struct Traduccion {
  bool hallada = false;
  std::string texto;
  uint8_t subcategoria = 0;
  uint8_t genero = 0;
  uint8_t tipoPlural = 0;
};

// A null state counts as 0 here, so the lookups still get a defined value.
uint8_t Agregadas(const TRegGlobalIng* e) { return e != nullptr ? e->PalabrasDeUsuarioPrimero : 0; }

// The first translation of the first entry of that part of speech.
Traduccion PrimeraTraduccion(TArchivosDiccionario* contexto, const char* texto, char letra,
                             uint8_t agregadas) {
  Traduccion t;
  ListaDeBusqueda l(BuscarPalabraDeCategoria(contexto, texto, letra, agregadas));
  AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    TRegistroPalabra tr;
    if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion, tr, 1,
                                                agregadas)) {
      // An entry that yields no translation is passed over and the search goes on to the next one;
      // t stays as built when none yields any.
      return false;
    }
    t.hallada = true;
    t.texto = std::string(TextoDePalabra(tr));
    t.subcategoria = tr.Subcategoria;
    t.genero = tr.Genero;
    t.tipoPlural = tr.RasgoDeSubcategoria;
    return true;
  });
  return t;
}

// An adverb of degree ("more", "less", "enough") or an "-ly" adverb of
// subcategory 8 before a participle modifies it: "more-detailed" is no
// adjective "of detail".
bool EsAdverbioAnteParticipio(TArchivosDiccionario* contexto, const char* texto,
                              uint8_t agregadas) {
  const std::string t = texto;
  // The text must be longer than two letters, so a bare "ly" does not count as an adverb ending.
  const bool enLy = t.size() > 2 && CompararConApostrofos(t.substr(t.size() - 2).c_str(), "ly") == 0;
  ListaDeBusqueda l(BuscarPalabraDeCategoria(contexto, texto, 'C', agregadas));
  return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    TRegistroPalabra tr;
    if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion, tr, 1,
                                                agregadas)) {
      return false;
    }
    return tr.RasgoDeSubcategoria == 1 || (tr.Subcategoria == 8 && enLy);
  });
}

bool TieneEntradas(TArchivosDiccionario* contexto, const char* texto, char letra, uint8_t agregadas) {
  ListaDeBusqueda l(BuscarPalabraDeCategoria(contexto, texto, letra, agregadas));
  return l.lista != nullptr && l.lista->Count() > 0;
}

// The senses of the entries, in a scratch list the caller frees.
TColeccion* Sentidos(TArchivosDiccionario* contexto, TRegGlobalIng* e, TDLLList* entradas,
                     const char* texto, const TCompuesto& c) {
  auto* tmp = new TColeccion(5, 2);
  // Missing entries give an empty list and not a null one, so callers can loop over the result and
  // pass it to Liberar without a test.
  if (entradas == nullptr || entradas->Count() == 0) return tmp;
  TOpcionesDeAcepciones o;
  o.Texto = texto;
  o.EntreComillas = c.ComillaInicial;
  o.Prefijo = c.Prefijo;
  o.Forzar = 1;
  uint8_t propio = 0;
  AgregarAcepcionesEspeciales(contexto, e, entradas, tmp, o, propio);
  return tmp;
}

// Deletes the senses first and then the list that points to them. Call it after the last Copia, on
// early exits too.
void Liberar(TColeccion* tmp) {
  for (int32_t j = 0; j < tmp->Count; ++j) delete static_cast<TAcepcion*>(tmp->ObtenerEn(static_cast<uint16_t>(j)));
  delete tmp;
}

// The record comes back by value, so a rule can rewrite it and still read the scratch sense again,
// as comoClausula does when it scans the tenses before building its clauses.
TRegAcepcion Copia(const TColeccion* l, int32_t j) {
  return static_cast<const TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// Appends the finished compound sense with its English form.
void Agregar(TColeccion* lista, TRegAcepcion& r, const TCompuesto& c, const char* separador) {
  // Replaces the English text of the single word by the whole compound: "sugar", "-" and "free"
  // give "sugar-free". Callers finish their edits to r before this, since the snapshot and the
  // append follow at once.
  r.TextoIngles.AssignString(std::string(c.Primera) + separador + c.Segunda);
  TomarInstantaneaAcepcion(r);
  AgregarAcepcion(lista, r);
}

// Appends the sense as the compound adjective of that kind.
void AgregarComoAdjetivo(TColeccion* lista, TRegAcepcion& r, const TCompuesto& c, uint8_t tipo) {
  r.Categoria = PartOfSpeech::Adjective;
  r.ParteDeLaOracion = PartOfSpeech::Adjective;
  r.Subcategoria = kAdjetivoCompuesto;
  r.TipoDeCompuesto = tipo;
  Agregar(lista, r, c, "-");
}

}  // namespace

// Undoes the spelling changes of "-ed" one at a time and collects the noun entries of each
// candidate root: "legged" is tried as "legge", "legg" and "leg". The result is never null; a text
// that does not qualify gives an empty list.
TDLLList* BuscarSustantivosDeParticipio(TArchivosDiccionario* contexto, const char* texto,
                                        uint8_t agregadasPrimero) {
  auto* resultado = new TDLLList(0, true, false, false);
  resultado->AllowDuplicates = true;
  std::string t = texto == nullptr ? "" : texto;
  // The length test has to come first, because back() needs a character and the substr below needs
  // two. Endings in "od" are refused so that words such as "wood" are not cut down as if they were
  // participles.
  if (t.size() < 2 || (t.back() != 'd' && t.back() != 'D') ||
      (t.size() >= 2 && Igual(t.substr(t.size() - 2).c_str(), "od"))) {
    return resultado;
  }
  const auto juntar = [&](const std::string& raiz) {
    if (raiz.empty()) return;
    ListaDeBusqueda l(BuscarPalabraDeCategoria(contexto, raiz.c_str(), 'H', agregadasPrimero));
    AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      resultado->Insert(r);
      // Returning false keeps the walk going, so the homonyms of a root are gathered and not just
      // the first.
      return false;
    });
  };
  std::string raiz = t.substr(0, t.size() - 1);
  juntar(raiz);
  // Cutting the "d" alone serves roots that end in "e" ("eyed", "eye"); dropping the "e" as well
  // serves the others ("haired", "hair").
  if (!raiz.empty() && (raiz.back() == 'e' || raiz.back() == 'E')) {
    raiz.pop_back();
    juntar(raiz);
  }
  const std::size_t n = raiz.size();
  // The root as it stands has been tried by now, so these branches add at most one more spelling:
  // a doubled letter is made single, "legg" to "leg".
  if (n >= 2 && raiz[n - 1] == raiz[n - 2]) {
    juntar(raiz.substr(0, n - 1));
  } else if (n >= 2 && Igual(raiz.substr(n - 2).c_str(), "ck")) {
    // Drops the "k" added before the ending: "panicked" has come down to "panick" and is now tried
    // as "panic".
    juntar(raiz.substr(0, n - 1));
  } else if (n >= 1 && (raiz.back() == 'i' || raiz.back() == 'I')) {
    // Restores the "y" that turned into "i": "bodied" has come down to "bodi" and is tried as
    // "body".
    juntar(raiz.substr(0, n - 1) + "y");
  }
  return resultado;
}

namespace {

// Parts that come in pairs or sets, which Spanish names in the plural when it
// describes someone by them: "blue-eyed" "de ojos azules", "long-legged" "de
// piernas largas"; a single part stays singular: "dark-haired" "de pelo oscuro".
bool EsParteQueVaEnPlural(const char* participio) {
  const std::string t = participio == nullptr ? "" : participio;
  for (const char* forma : {"eyed", "legged", "armed", "handed", "footed", "shouldered", "eared",
                            "winged", "horned", "lipped", "cheeked", "toothed", "fingered", "toed",
                            "kneed", "hipped", "pawed", "hoofed", "clawed", "finned", "petalled",
                            "petaled"}) {
    if (Igual(t.c_str(), forma)) return true;
  }
  return false;
}

// Deletes token i from both token lists.
void BorrarFicha(TColeccion* fichas, TColeccion* fichasFuente, int32_t i) {
  for (TColeccion* l : {fichas, fichasFuente}) {
    // Each list is checked on its own, so a null or shorter one is skipped while the other still
    // loses its token.
    if (l == nullptr || i < 0 || i >= l->Count) continue;
    // The token is freed while the list still holds its pointer; once the slot is removed, index i
    // means the token that followed.
    delete static_cast<TFicha*>(l->ObtenerEn(static_cast<uint16_t>(i)));
    l->BorrarEn(static_cast<uint16_t>(i));
  }
}

}  // namespace

// Looks up the noun behind X and builds "de" phrases around its translation. A number goes before
// the noun ("three-legged", "de tres" and "piernas"), a quality after it ("blue-eyed", "de",
// "ojos" and "azules"). A false result means no sense was added, but the token lists may have lost
// a dash.
bool UnirNumeroCompuesto(TArchivosDiccionario* contexto, TRegGlobalIng* e, const TCompuesto& c,
                         TColeccion* fichas, TColeccion* fichasFuente) {
  const uint8_t agregadas = Agregadas(e);
  if (c.Lista == nullptr || !TieneEntradas(contexto, c.Primera, 'A', agregadas) ||
      EsAdverbioAnteParticipio(contexto, c.Primera, agregadas)) {
    return false;
  }
  const Traduccion w = PrimeraTraduccion(contexto, c.Primera, 'A', agregadas);
  // With no Spanish for W the compound would say only "de" + the part.
  if (!w.hallada || w.texto.empty()) return false;
  // Translations of these two subcategories are treated as numbers: they join the text before the
  // noun and never need gender or plural agreement here.
  const bool numero = w.subcategoria == 5 || w.subcategoria == 8;
  TDLLList* entradas = BuscarSustantivosDeParticipio(contexto, c.Segunda, agregadas);
  TColeccion* tmp = Sentidos(contexto, e, entradas, c.Segunda, c);
  TerminarListaDeBusqueda(entradas);
  const int32_t antes = c.Lista->Count;
  for (int32_t j = 0; j < tmp->Count; ++j) {
    TRegAcepcion r = Copia(tmp, j);
    if (r.Categoria != PartOfSpeech::Noun) continue;
    r.TextoComplementario.AssignPChar(c.Primera);
    r.MarcaCompuesto1 = 1;
    if (numero) {
      // "one" leaves the noun in the singular and takes its form from the gender of the part, so
      // "one-legged" gives "de una" before "pierna". The other numbers use their own translation
      // and make the noun plural.
      if (Igual(c.Primera, "one")) {
        r.TextoPrevio.AssignPChar(r.GeneroTraduccion == 2 ? "de una" : "de un");
      } else {
        r.TextoPrevio.AssignString("de " + w.texto);
        PluralizarTira(false, r.Traduccion, PartOfSpeech::Noun, r.TipoPlural, false, false, 0, false);
      }
    } else {
      r.TextoPrevio.AssignPChar("de");
      // The quality agrees with the part it describes, not with the noun the
      // compound qualifies: "de pata larga", "de ojos azules".
      TTira cualidad(1, 1);
      cualidad.AssignString(w.texto);
      // Gender is settled before number, so the plural is formed from the feminine: for
      // "long-legged", "largo" becomes "larga" and then "largas". With a masculine part the
      // dictionary form is kept.
      if (r.GeneroTraduccion == 2) {
        FemenizarTira(cualidad, 0, 0, PartOfSpeech::Adjective, w.genero, 0, w.subcategoria);
      }
      // Noun and quality are made plural together; changing just one of them would break their
      // agreement.
      if (EsParteQueVaEnPlural(c.Segunda)) {
        PluralizarTira(false, r.Traduccion, PartOfSpeech::Noun, r.TipoPlural, false, false, 0, false);
        PluralizarTira(false, cualidad, PartOfSpeech::Adjective, 0, false, false, r.GeneroTraduccion,
                       false);
      }
      r.TextoAdicional.AssignString(Texto(cualidad));
    }
    AgregarComoAdjetivo(c.Lista, r, c, kCompuestoConEd);
  }
  Liberar(tmp);
  if (c.Lista->Count > antes) return true;
  // "five-year - old": a number and a noun keep no dash of their own before
  // the next word.
  const int32_t segundoGuion = c.Indice + 3;
  if (fichas != nullptr && segundoGuion < fichas->Count &&
      EsTiraGuion(static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(segundoGuion)))->Texto) &&
      (numero || Igual(c.Primera, "one")) && TieneEntradas(contexto, c.Segunda, 'H', agregadas)) {
    // Token indexes beyond this one shift down by one although the function goes on to return
    // false, so a caller cannot rely on positions it computed earlier.
    BorrarFicha(fichas, fichasFuente, segundoGuion);
  }
  return false;
}

// Pairs the noun senses of W with one fixed translation of X, which is appended after a "/". W
// contributes its various senses, X just its first translation.
bool UnirPalabrasConBarra(TArchivosDiccionario* contexto, TRegGlobalIng* e, const TCompuesto& c) {
  const uint8_t agregadas = Agregadas(e);
  if (c.Lista == nullptr) return false;
  // A noun as written, or the singular of a plural one.
  const auto sustantivo = [&](const char* texto, std::string& forma, bool& plural) {
    forma = texto;
    plural = false;
    if (TieneEntradas(contexto, texto, 'H', agregadas)) return true;
    // With no singularizing function available the text counts as no noun, and the rule fails
    // without calling through a null pointer.
    if (contexto == nullptr || DictionaryLibrary.Despluralizar == nullptr) return false;
    // The buffer has room for the text and a further word of the maximum length, plus the closing
    // zero that the library call writes.
    std::string singular(std::string(texto).size() + kMaxCaracteresPalabra + 1, '\0');
    if (!DictionaryLibrary.Despluralizar(contexto, texto, singular.data(), true, agregadas != 0,
                                        nullptr)) {
      return false;
    }
    // Assigning through c_str() stops at the first zero, so the unused padding of the buffer does
    // not end up in the word and spoil the next lookup.
    forma = singular.c_str();
    plural = true;
    return TieneEntradas(contexto, forma.c_str(), 'H', agregadas);
  };
  std::string w, x;
  bool wPlural = false, xPlural = false;
  if (!sustantivo(c.Primera, w, wPlural) || !sustantivo(c.Segunda, x, xPlural)) return false;
  Traduccion tx = PrimeraTraduccion(contexto, x.c_str(), 'H', agregadas);
  if (!tx.hallada) return false;
  TTira traduccionX(1, 1);
  traduccionX.AssignString(tx.texto);
  // The translation was found under the singular, so a plural X such as "teachers" has to be made
  // plural by hand.
  if (xPlural) PluralizarTira(false, traduccionX, PartOfSpeech::Noun, 0, false, false, 0, false);
  ListaDeBusqueda entradas(BuscarPalabraDeCategoria(contexto, w.c_str(), 'H', agregadas));
  TColeccion* tmp = Sentidos(contexto, e, entradas.lista, w.c_str(), c);
  const int32_t antes = c.Lista->Count;
  for (int32_t j = 0; j < tmp->Count; ++j) {
    TRegAcepcion r = Copia(tmp, j);
    if (r.Categoria != PartOfSpeech::Noun) continue;
    std::string adicional(1, '/');
    adicional += Texto(traduccionX);
    r.TextoAdicional.AssignString(adicional);
    // W's translation is left as it is and just marked plural through its number, unlike X, whose
    // text is already inflected because it travels as plain added text.
    if (wPlural) r.Numero = r.NumeroConcordancia = 2;
    Agregar(c.Lista, r, c, "/");
  }
  Liberar(tmp);
  return c.Lista->Count > antes;
}

namespace {

// The verb senses of X as the verb-group stage builds them, in a scratch
// list the caller frees.
TColeccion* SentidosVerbales(TArchivosDiccionario* contexto, TRegGlobalIng* e, const char* x) {
  auto* tmp = new TColeccion(5, 2);
  // The lookup undoes the conjugation, so an inflected form such as "made" can lead to the entry
  // of its verb.
  ListaDeBusqueda entradas(BuscarConDesconjugacion(contexto, x, Agregadas(e)));
  TOpcionesDeFlexion o;
  o.Texto = x;
  FlexionarTraduccion(contexto, e, entradas.lista, tmp, o);
  return tmp;
}

bool TerminaEn(const std::string& t, const char* fin) {
  const std::size_t n = std::string(fin).size();
  // The text must be longer than the ending itself, so "ed" or "ing" alone does not match.
  return t.size() > n && Igual(t.substr(t.size() - n).c_str(), fin);
}

// A verb of liking or disliking reads its object in the general sense, which
// Spanish gives the definite article: peace-loving "que ama la paz",
// freedom-loving "que ama la libertad"; English-speaking keeps "que habla ingles".
bool EsVerboDeAprecio(const TRegAcepcion& r) {
  for (const char* v : {"love", "like", "hate", "enjoy", "adore", "cherish", "value", "respect"}) {
    // Compares the English text that the verb senses carry, so it must be called before Agregar
    // overwrites that text with the compound.
    if (r.TextoIngles.CompareTextAnyApostrophe(v) == 0) return true;
  }
  return false;
}

// The noun W with the article of its general sense; a name keeps none.
std::string ConArticuloGeneral(const Traduccion& w) {
  if (w.subcategoria == 4 || w.subcategoria == 5) return w.texto;
  // Gender 2 takes "la" and any other value "el"; a plural article is never produced.
  return (w.genero == 2 ? "la " : "el ") + w.texto;
}

}  // namespace

// Tries its readings in a fixed order: "self-", "home-", "-born", a verb clause for "-ed" and
// "-ing", and last an adjective X. The "self-" and "-born" readings are final, even when they add
// nothing, while a failed "home-" or verb clause falls through to the next one. Both words must be
// in the dictionary.
bool UnirCompuestoConPrefijo(TArchivosDiccionario* contexto, TRegGlobalIng* e, const TCompuesto& c) {
  const uint8_t agregadas = Agregadas(e);
  if (c.Lista == nullptr || !EsPalabraDelDiccionario(contexto, c.Primera) ||
      !EsPalabraDelDiccionario(contexto, c.Segunda)) {
    return false;
  }
  const std::string x = c.Segunda;
  // This one count serves all the readings below. A reading that failed has not made the list
  // grow, so the comparison still holds for the next.
  const int32_t antes = c.Lista->Count;
  if (Igual(c.Primera, "self")) {
    // self-made: "hecho por sí solo" reads as "que se hizo solo".
    TColeccion* tmp = SentidosVerbales(contexto, e, c.Segunda);
    for (int32_t j = 0; j < tmp->Count; ++j) {
      TRegAcepcion r = Copia(tmp, j);
      // The translated verb stands between these two texts, in the present of the third person set
      // below: "que se" before it and "solo" after it.
      r.TextoPrevio.AssignPChar("que se");
      r.TextoAdicional.AssignPChar("solo");
      r.MarcaDeOrden = 1;
      r.TipoDeCompuesto = kCompuestoSelf;
      r.Tiempo = tiempo::kPresente;
      r.Persona = 3;
      r.Subcategoria = kAdjetivoCompuesto;
      Agregar(c.Lista, r, c, "-");
    }
    Liberar(tmp);
    return c.Lista->Count > antes;
  }
  Traduccion w = PrimeraTraduccion(contexto, c.Primera, 'H', agregadas);
  // The noun translation is preferred; the adjective is consulted just when the noun gives none.
  if (!w.hallada) w = PrimeraTraduccion(contexto, c.Primera, 'A', agregadas);
  if (!w.hallada) return false;
  // home-made, computer-generated, English-speaking: X read as a verb in a
  // relative clause, "que se hace en casa", "que habla inglés". A participle
  // is passive ("que se" and the present), any other form active ("que").
  const auto comoClausula = [&](bool soloParticipiosYGerundios, const std::string& antesDeWPasiva,
                                const std::string& antesDeWActiva) {
    TColeccion* tmp = SentidosVerbales(contexto, e, c.Segunda);
    // The tenses are scanned before anything is built, because a single participle among the
    // senses makes the clauses passive for the whole list, including those built from senses of
    // another tense.
    bool participio = false, gerundio = false;
    for (int32_t j = 0; j < tmp->Count; ++j) {
      participio = participio || Copia(tmp, j).Tiempo == tiempo::kParticipio;
      gerundio = gerundio || Copia(tmp, j).Tiempo == tiempo::kGerundio;
    }
    if (soloParticipiosYGerundios && !participio && !gerundio) {
      Liberar(tmp);
      return false;
    }
    // One clause per verb translation, in the present of the third person.
    std::vector<std::string> hechas;
    for (int32_t j = 0; j < tmp->Count; ++j) {
      TRegAcepcion r = Copia(tmp, j);
      const std::string traduccion = Texto(r.Traduccion);
      // Past and participle of one verb often share a translation; the list of translations
      // already used keeps "made" from giving the same clause twice.
      if ((r.Letra() != 'J' && r.Letra() != 'K' && r.Letra() != 'M') ||
          std::find(hechas.begin(), hechas.end(), traduccion) != hechas.end()) {
        continue;
      }
      hechas.push_back(traduccion);
      // The result stays a verb, unlike the senses that AgregarComoAdjetivo adds; its subcategory
      // and compound type are what mark it as an adjective-like compound.
      r.Categoria = kCategoriaVerbo;
      r.TextoPrevio.AssignPChar(participio ? "que se" : "que");
      r.Tiempo = tiempo::kPresente;
      r.Persona = 3;
      const std::string objeto = !participio && EsVerboDeAprecio(r) ? ConArticuloGeneral(w) : w.texto;
      // The two prefixes carry the preposition: "computer-generated" is passive and gets "por "
      // before W, "English-speaking" is active and gets none, and "home-made" gets "en ".
      r.TextoAdicional.AssignString((participio ? antesDeWPasiva : antesDeWActiva) + objeto);
      r.Subcategoria = kAdjetivoCompuesto;
      r.TipoDeCompuesto = kCompuestoNombreAdjetivo;
      Agregar(c.Lista, r, c, "-");
    }
    Liberar(tmp);
    return c.Lista->Count > antes;
  };
  // The first call insists on a participle or a gerund; the second, reached when that added
  // nothing, accepts the other verb forms too.
  if (Igual(c.Primera, "home") && w.tipoPlural != 1 &&
      (comoClausula(true, "en ", "en ") || comoClausula(false, "en ", "en "))) {
    return true;
  }
  if (Igual(c.Segunda, "born")) {
    TColeccion* tmp = SentidosVerbales(contexto, e, c.Segunda);
    // The loop ends as soon as the list has grown, so one sense is enough. The verb sense lends
    // its record, while its translation is replaced by the fixed "nacido": "London-born" gives
    // "nacido" and "en Londres".
    for (int32_t j = 0; j < tmp->Count && c.Lista->Count == antes; ++j) {
      TRegAcepcion r = Copia(tmp, j);
      r.Traduccion.AssignPChar("nacido");
      r.TextoAdicional.AssignString("en " + w.texto);
      r.Tiempo = tiempo::kParticipio;
      AgregarComoAdjetivo(c.Lista, r, c, kCompuestoBorn);
    }
    Liberar(tmp);
    return c.Lista->Count > antes;
  }
  if ((TerminaEn(x, "ed") || TerminaEn(x, "ing")) && comoClausula(true, "por ", "")) return true;
  // A noun or adjective X: user-friendly, water-resistant, year-long.
  if (Igual(c.Primera, "year") && Igual(c.Segunda, "old")) return false;
  ListaDeBusqueda entradas(BuscarPalabraDeCategoria(contexto, c.Segunda, 'A', agregadas));
  TColeccion* tmp = Sentidos(contexto, e, entradas.lista, c.Segunda, c);
  // These adjectives take "a" before W, contracted with the masculine article: "user-friendly"
  // gets "al usuario". The rest take "en" with no article.
  const bool conA = Igual(c.Segunda, "friendly") || TerminaEn(x, "ant");
  for (int32_t j = 0; j < tmp->Count; ++j) {
    TRegAcepcion r = Copia(tmp, j);
    if (r.Categoria != PartOfSpeech::Adjective) continue;
    r.Subcategoria = kAdjetivoCompuesto;
    r.TipoDeCompuesto = kCompuestoNombreAdjetivo;
    if (conA) {
      r.TextoAdicional.AssignString((w.genero == 2 ? "a la " : "al ") + w.texto);
    } else {
      r.TextoAdicional.AssignString("en " + w.texto);
    }
    Agregar(c.Lista, r, c, "-");
  }
  Liberar(tmp);
  return c.Lista->Count > antes;
}

// Here W supplies the senses and X merely selects the Spanish words put before them: "sugar-free"
// becomes "libre de" and "azúcar". Noun and adjective differ just for "-like", with "como de"
// against "como".
bool UnirCompuestoComparativo(TArchivosDiccionario* contexto, TRegGlobalIng* e, const TCompuesto& c) {
  const char* previoSustantivo = nullptr;
  const char* previoAdjetivo = nullptr;
  if (Igual(c.Segunda, "like")) {
    previoSustantivo = "como de";
    previoAdjetivo = "como";
  } else if (Igual(c.Segunda, "proof")) {
    previoSustantivo = previoAdjetivo = "a prueba de";
  } else if (Igual(c.Segunda, "free")) {
    previoSustantivo = previoAdjetivo = "libre de";
  } else {
    return false;
  }
  if (c.Lista == nullptr) return false;
  ListaDeBusqueda entradas(BuscarPalabraLista(contexto, 1, c.Primera, 0, 0, Agregadas(e)));
  TColeccion* tmp = Sentidos(contexto, e, entradas.lista, c.Primera, c);
  const int32_t antes = c.Lista->Count;
  for (int32_t j = 0; j < tmp->Count; ++j) {
    TRegAcepcion r = Copia(tmp, j);
    if (r.Categoria != PartOfSpeech::Noun && r.Categoria != PartOfSpeech::Adjective) continue;
    // The category has to be read here, because AgregarComoAdjetivo turns nouns into adjectives in
    // the next step.
    r.TextoPrevio.AssignPChar(r.Categoria == PartOfSpeech::Noun ? previoSustantivo : previoAdjetivo);
    AgregarComoAdjetivo(c.Lista, r, c, kCompuestoComparativo);
  }
  Liberar(tmp);
  return c.Lista->Count > antes;
}

// Keeps the translation of "based" and puts "en" and W behind it, so "London-based" ends in "en
// Londres". W is read as a noun first and as an adjective when no noun translation exists.
bool UnirCompuestoBased(TArchivosDiccionario* contexto, TRegGlobalIng* e, const TCompuesto& c) {
  if (c.Lista == nullptr || !Igual(c.Segunda, "based")) return false;
  const uint8_t agregadas = Agregadas(e);
  Traduccion w = PrimeraTraduccion(contexto, c.Primera, 'H', agregadas);
  if (!w.hallada) w = PrimeraTraduccion(contexto, c.Primera, 'A', agregadas);
  if (!w.hallada) return false;
  ListaDeBusqueda entradas(BuscarConDesconjugacion(contexto, "based", agregadas));
  auto* tmp = new TColeccion(5, 2);
  TOpcionesDeFlexion o;
  o.Texto = "based";
  FlexionarTraduccion(contexto, e, entradas.lista, tmp, o);
  // The participle reading stands for the compound when there is one.
  bool participio = false;
  for (int32_t j = 0; j < tmp->Count; ++j) participio = participio || Copia(tmp, j).Tiempo == tiempo::kParticipio;
  const int32_t antes = c.Lista->Count;
  for (int32_t j = 0; j < tmp->Count; ++j) {
    TRegAcepcion r = Copia(tmp, j);
    // When a participle exists, a past-tense sense of the same form is dropped; with no participle
    // the senses are kept as they come.
    if (participio && r.Tiempo != tiempo::kParticipio) continue;
    r.TextoAdicional.AssignString("en " + w.texto);
    AgregarComoAdjetivo(c.Lista, r, c, kCompuestoBased);
  }
  Liberar(tmp);
  return c.Lista->Count > antes;
}

}  // namespace parlino
