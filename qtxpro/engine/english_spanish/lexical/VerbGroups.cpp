/*
 * Recognizes the English verb group that starts at a given token, merges its words into that token
 * and returns the verb's dictionary entries with the group's tense and person written into them.
 * Reconocer first undoes contractions and looks up the modal class, then hands over to the routine
 * for have, be, do, will or a modal; when that one yields nothing, the first word's own entries
 * are the answer. The routines share the working token list, the fixed index of the first word and
 * the TGrupoVerbal they fill. A merge deletes tokens from the working list and, when there is a
 * state, from its source list too, so the two must match position by position on entry. Indexes
 * and token pointers beyond the first word have to be fetched again after each merge.
 */
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/DLLList.h"
#include "common/MiTira.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// "None" of the tense and person bytes handed to PonerTiempoYPersona.
constexpr uint8_t kConservar = 255;

// ---------------------------------------------------------------------------
// Tokens and entry lists.

TFicha* Ficha(TColeccion* fichas, int32_t i) {
  // An index outside the list gives null, so the routines below can look two or three tokens ahead
  // without testing the end of the sentence first.
  if (fichas == nullptr || i < 0 || i >= fichas->Count) return nullptr;
  return static_cast<TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

// A missing token reads as an empty string, which lets lookups and comparisons take the result
// without a null test.
const char* TextoDe(const TFicha* f) {
  return f == nullptr || f->Texto.Data == nullptr ? "" : f->Texto.Data;
}

// The token's text is `s` (case of a-z and the apostrophe form ignored).
bool Es(const TFicha* f, const char* s) {
  // A missing token equals no text, so a test on the word after the last one simply fails.
  return f != nullptr && f->Texto.CompareTextAnyApostrophe(s) == 0;
}

bool EsNot(const TFicha* f) { return Es(f, "not"); }

// A hyphen joining two words (not a free-standing dash).
bool EsGuionDeUnion(const TFicha* f) {
  return f != nullptr && f->Tipo != tipo_ficha::kCorchete && EsTiraGuion(f->Texto);
}

// Unlike EsGuionDeUnion this also accepts the free-standing dash.
bool EsCualquierGuion(const TFicha* f) { return f != nullptr && EsTiraGuion(f->Texto); }

// The token is taken out of the list and then destroyed, so no pointer to it may be used
// afterwards. Later tokens move down one position.
void BorrarFicha(TColeccion* fichas, int32_t i) {
  TFicha* f = Ficha(fichas, i);
  if (f == nullptr) return;
  fichas->BorrarEn(static_cast<uint16_t>(i));
  delete f;
}

// Callers count the result of a search at once, so "nothing found" is an empty list and not null.
TDLLList* ListaNueva() { return new TDLLList(0, true, false, false); }

// Collects copies of the records, so a caller can go through them while it looks up or inserts
// others. A null list, or one that holds no records, gives an empty vector.
std::vector<TRegistroPalabra> Registros(const TDLLList* lista) {
  std::vector<TRegistroPalabra> v;
  if (lista == nullptr || !lista->RecordItems()) return v;
  for (int32_t k = 0; k < lista->Count(); ++k) {
    TRegistroPalabra r;
    if (lista->GetRecord(k, r)) v.push_back(r);
  }
  return v;
}

template <typename F>
void Filtrar(TDLLList* lista, F&& quedarse) {
  // Runs from the last entry to the first, because a deletion shifts only the entries after it and
  // those have been seen already. An entry that cannot be read as a record stays.
  for (int32_t k = lista->Count() - 1; k >= 0; --k) {
    TRegistroPalabra r;
    if (lista->GetRecord(k, r) && !quedarse(r)) lista->Delete(k);
  }
}

// Preterite entries stay too, because GrupoHave accepts some of them as participles. Their tense
// does not matter afterwards: the caller overwrites it with that of the group.
void DejarSoloParticipios(TDLLList* lista) {
  Filtrar(lista, [](const TRegistroPalabra& r) {
    return r.Flexion[0] == tiempo::kParticipio || r.Flexion[0] == tiempo::kPreterito;
  });
}

void DejarSoloGerundios(TDLLList* lista) {
  Filtrar(lista, [](const TRegistroPalabra& r) { return r.Flexion[0] == tiempo::kGerundio; });
}

// Flexion[0] is the tense and Flexion[1] the person; kConservar leaves that byte as the entry had
// it. The record is a copy, so it has to be put back with Replace.
void PonerTiempoYPersona(TDLLList* lista, uint8_t t, uint8_t persona) {
  for (int32_t k = 0; k < lista->Count(); ++k) {
    TRegistroPalabra r;
    if (!lista->GetRecord(k, r)) continue;
    if (t != kConservar) r.Flexion[0] = t;
    if (persona != kConservar) r.Flexion[1] = persona;
    lista->Replace(k, r);
  }
}

bool TieneGerundio(const TDLLList* lista) {
  return AlgunRegistro(lista, [](const TRegistroPalabra& r) { return r.Flexion[0] == tiempo::kGerundio; });
}

bool TieneParteDeLaOracion(const TDLLList* lista, uint8_t parte) {
  return AlgunRegistro(lista, [&](const TRegistroPalabra& r) { return r.ParteDeLaOracion == parte; });
}

// Entries of the word itself (no de-conjugation).
TDLLList* Entradas(TArchivosDiccionario* contexto, const char* palabra, uint8_t agregadasPrimero) {
  return BuscarPalabraLista(contexto, 1, palabra, 0, 0, agregadasPrimero);
}

// The word as written is tried first; only when it has no noun entry is it reduced to a singular,
// and that singular must itself be a noun. "books" can thus pass through "book".
bool EsSustantivoOPlural(TArchivosDiccionario* contexto, const char* palabra,
                         uint8_t agregadasPrimero) {
  ListaDeBusqueda l(Entradas(contexto, palabra, agregadasPrimero));
  if (TieneParteDeLaOracion(l.lista, PartOfSpeech::Noun)) return true;
  if (contexto == nullptr || DictionaryLibrary.Despluralizar == nullptr || *palabra == '\0') {
    return false;
  }
  // The library writes the singular into this buffer, so it is sized for the word plus
  // kMaxCaracteresPalabra and the terminator. The string keeps its full size, hence c_str() below,
  // which ends at the terminator.
  std::string singular(std::strlen(palabra) + kMaxCaracteresPalabra + 1, '\0');
  if (!DictionaryLibrary.Despluralizar(contexto, palabra, singular.data(), true,
                                       agregadasPrimero != 0, nullptr)) {
    return false;
  }
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, singular.c_str(), 1, PartOfSpeech::Noun, indicador,
                                    agregadasPrimero);
}

bool EsAdjetivo(TArchivosDiccionario* contexto, const char* palabra, uint8_t agregadasPrimero) {
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, palabra, 1, PartOfSpeech::Adjective, indicador,
                                    agregadasPrimero);
}

// A noun follows from `p` on, possibly after adjectives, adverb + adjective
// pairs and coordinated adjectives.
bool SigueSustantivo(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t p,
                     uint8_t agregadasPrimero) {
  // The first noun decides for true and the first word that fits none of the cases for false;
  // running out of tokens is false. In "very old and large house", "very" passes because "old" is
  // an adjective, "old", "and" and "large" are stepped over, and "house" answers true.
  for (TFicha* f = Ficha(fichas, p); f != nullptr; f = Ficha(fichas, ++p)) {
    const char* t = TextoDe(f);
    if (EsSustantivoOPlural(contexto, t, agregadasPrimero)) return true;
    if (EsAdjetivo(contexto, t, agregadasPrimero)) continue;
    if (Es(f, "and") || Es(f, "or") || Es(f, ",")) continue;
    ListaDeBusqueda l(Entradas(contexto, t, agregadasPrimero));
    // Only the adverb is stepped over here; the adjective after it is examined in the next round.
    if (TieneParteDeLaOracion(l.lista, PartOfSpeech::Adverb) &&
        EsAdjetivo(contexto, TextoDe(Ficha(fichas, p + 1)), agregadasPrimero)) {
      continue;
    }
    return false;
  }
  return false;
}

// The word at `p` is no adjective standing before a noun.
bool PuedeSerFormaVerbal(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t p,
                         uint8_t agregadasPrimero) {
  // At the end of the sentence there is no noun to modify, so the word may be a verb form. A dash
  // or a noun right behind it rules that out.
  const TFicha* siguiente = Ficha(fichas, p + 1);
  if (siguiente == nullptr) return true;
  if (EsCualquierGuion(siguiente)) return false;
  if (EsSustantivoOPlural(contexto, TextoDe(siguiente), agregadasPrimero)) return false;
  if (TieneEntradaDeCategoria(contexto, TextoDe(Ficha(fichas, p)), 'A', 11, 0) &&
      SigueSustantivo(contexto, fichas, p + 1, agregadasPrimero)) {
    return false;
  }
  // Catches the first of two coordinated adjectives, as in "tired and hungry men". A token at p +
  // 3 is required, so in "tired and hungry" at the end of the sentence this test does not apply
  // and the word may still be a verb form.
  if ((Es(siguiente, ",") || Es(siguiente, "and") || Es(siguiente, "or")) &&
      Ficha(fichas, p + 3) != nullptr &&
      EsAdjetivo(contexto, TextoDe(Ficha(fichas, p + 2)), agregadasPrimero)) {
    return false;
  }
  return true;
}

// Something the -ing form could take as its object starts at `p`: a noun, a
// pronoun, an article or a determiner.
bool SigueObjeto(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t p,
                 uint8_t agregadasPrimero) {
  const TFicha* f = Ficha(fichas, p);
  if (f == nullptr) return false;
  if (EsSustantivoOPlural(contexto, TextoDe(f), agregadasPrimero)) return true;
  ListaDeBusqueda l(Entradas(contexto, TextoDe(f), agregadasPrimero));
  return TieneParteDeLaOracion(l.lista, PartOfSpeech::Pronoun) ||
         TieneParteDeLaOracion(l.lista, PartOfSpeech::Article) ||
         TieneEntradaDeCategoria(contexto, TextoDe(f), 'A', 2, agregadasPrimero) ||
         TieneEntradaDeCategoria(contexto, TextoDe(f), 'A', 4, agregadasPrimero);
}

// "The book is interesting", "the film was boring": an -ing form that the
// dictionary knows as an adjective of its own, of a verb that wants an
// object (its first translation transitive: subcategory 1 or 3), with no
// object after it, is that adjective; a progressive "is interesting" with
// nothing interested made "El libro se interesa". "He is working" (an
// intransitive verb) and "it is boring me" (an object) stay progressives.
bool EsAdjetivoEnIng(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t p,
                     const TDLLList* gerundios, uint8_t agregadasPrimero) {
  // The cheap refusals come first: without an adjective entry, or with an object behind it, the
  // form stays a verb and no translation is looked up.
  if (!EsAdjetivo(contexto, TextoDe(Ficha(fichas, p)), agregadasPrimero) ||
      SigueObjeto(contexto, fichas, p + 1, agregadasPrimero)) {
    return false;
  }
  // All the gerund entries have to agree: one without a translation, or with another subcategory,
  // returns false at once. `hay` keeps a list with no gerund entry from passing as agreement.
  bool hay = false;
  for (const TRegistroPalabra& r : Registros(gerundios)) {
    if (r.Flexion[0] != tiempo::kGerundio) continue;
    TRegistroPalabra traduccion;
    if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, PartOfSpeech::Verb,
                                                traduccion, 1, agregadasPrimero) ||
        (traduccion.Subcategoria != 1 && traduccion.Subcategoria != 3)) {
      return false;
    }
    hay = true;
  }
  return hay;
}

// Only the letters of `t` are lowered, so `fin` must be given in lower case. A text shorter than
// the ending does not match.
bool TerminaEn(const char* t, const char* fin) {
  const std::size_t n = std::strlen(t);
  const std::size_t m = std::strlen(fin);
  if (n < m) return false;
  for (std::size_t k = 0; k < m; ++k) {
    char c = t[n - m + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != fin[k]) return false;
  }
  return true;
}

// Words of one or two letters answer false, as if they did end in "ed", so GrupoHave puts them to
// the context test of PuedeSerFormaVerbal as well.
bool NoTerminaEnEd(const char* t) { return std::strlen(t) > 2 && !TerminaEn(t, "ed"); }

// The forms that open a group, with their tense and person (255 none).
enum class Clase { kNinguna, kDo, kWill, kHave, kBe };
// `tiempo` is the tense of the auxiliary itself, not of the finished group. For a perfect,
// GrupoHave adds tiempo::kTiempoCompuesto to it, so "has gone" gets 1 plus that constant and
// person 3.
struct FormaAuxiliar {
  const char* texto;
  Clase clase;
  uint8_t tiempo;
  uint8_t persona;
};
// A person is given only where the form fixes it: "does", "has", "is" and "was" carry 3, "am"
// carries 1. "be" has neither tense nor person, so the entries keep their own.
constexpr FormaAuxiliar kAuxiliares[] = {
    {"do", Clase::kDo, 1, kConservar},     {"does", Clase::kDo, 1, 3},
    {"did", Clase::kDo, 3, kConservar},    {"will", Clase::kWill, 4, kConservar},
    {"shall", Clase::kWill, 4, kConservar}, {"would", Clase::kWill, 5, kConservar},
    {"have", Clase::kHave, 1, kConservar}, {"has", Clase::kHave, 1, 3},
    {"had", Clase::kHave, 2, kConservar},  {"having", Clase::kHave, 21, kConservar},
    {"be", Clase::kBe, kConservar, kConservar}, {"am", Clase::kBe, 1, 1},
    {"are", Clase::kBe, 1, kConservar},    {"is", Clase::kBe, 1, 3},
    {"was", Clase::kBe, 3, 3},             {"were", Clase::kBe, 3, kConservar},
};

// The search stays within one class, so the caller learns what kind of group opens. The pointer
// leads into the constant table and remains good after tokens are merged or renamed.
const FormaAuxiliar* Auxiliar(const TFicha* f, Clase clase) {
  for (const FormaAuxiliar& a : kAuxiliares) {
    if (a.clase == clase && Es(f, a.texto)) return &a;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// The recognizer of one call: the token lists, the outputs and the merges.

class Reconocedor {
 public:
  // `g` is kept by reference, so everything the routines find out lands directly in the caller's
  // structure.
  Reconocedor(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* fichas,
              int32_t indice, TGrupoVerbal& g, uint8_t agregadasPrimero)
      : ctx_(contexto), estado_(estado), fichas_(fichas), w_(indice), g_(g),
        agregadas_(agregadasPrimero) {}

  TDLLList* Reconocer();

 private:
  TFicha* F(int32_t i) const { return Ficha(fichas_, i); }
  const char* T(int32_t i) const { return TextoDe(F(i)); }

  // The caller has to dispose of the list: it returns it, ends it with TerminarListaDeBusqueda or
  // puts it in a ListaDeBusqueda.
  TDLLList* Desconjugar(int32_t i) const { return BuscarConDesconjugacion(ctx_, T(i), agregadas_); }

  // Joins working token `a` into w: its source token joins w's, and unless
  // `soloFuente` its text is appended to w's with a blank.
  void Absorber(int32_t a, bool soloFuente = false) {
    // After the call position `a` holds the word that followed the absorbed one, so a caller
    // absorbs a run of words by repeating the same index.
    TFicha* w = F(w_);
    TFicha* f = F(a);
    if (w == nullptr || f == nullptr) return;
    // Without the text the working word stays fit for a lookup, while the source still shows all
    // that was written. This is how a "not" disappears from the working text.
    if (!soloFuente) {
      w->Texto.AppendPChar(" ");
      w->Texto.Append(f->Texto);
    }
    if (estado_ != nullptr) UnirFichaFuente(estado_, w_, a);
    BorrarFicha(fichas_, a);
  }

  // The token at `p` joined with a dash to the one after it, when that
  // hyphenated word is a verb form: its entries (null when it is none).
  TDLLList* ParticipioConGuion(int32_t p) const;
  // Merges the dash and the token after `p` into token `p` (working text and
  // source).
  void UnirConGuion(int32_t p);

  // Skips an optional "not" at `p`; true when there was one.
  bool SaltarNot(int32_t& p) {
    // `p` is left as it is: the "not" is deleted, so the same index now names the next word. The
    // negation stays recorded even if no group is formed afterwards.
    if (!EsNot(F(p))) return false;
    g_.Negado = 1;
    Absorber(p, true);
    return true;
  }

  // `formado` tells a recognized group from a failed attempt, and GrupoHave and GrupoBe return
  // null when it is false. GrupoDo signals failure by null alone. GrupoWill and GrupoModal fall
  // back on the entries of the auxiliary themselves.
  TDLLList* GrupoHave(int32_t h, uint8_t t, uint8_t persona, bool esD, bool& formado);
  TDLLList* GrupoBe(int32_t b, uint8_t t, uint8_t persona, bool& formado);
  TDLLList* GrupoDo(const FormaAuxiliar& a);
  TDLLList* GrupoWill(const FormaAuxiliar& a, bool esD);
  TDLLList* GrupoModal();
  bool EsExpresionConBe(int32_t p) const;
  bool EsExpresionConHave(int32_t p) const;
  bool HasAntesDeExpresion() const;

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* estado_;
  TColeccion* fichas_;
  // Index of the word that opens the group. It holds for the whole call, because only tokens after
  // it are deleted.
  int32_t w_;
  TGrupoVerbal& g_;
  uint8_t agregadas_;
  // Set while contractions and modals are being resolved, and read by the dispatch that follows.
  bool grupoModal_ = false;
};

TDLLList* Reconocedor::ParticipioConGuion(int32_t p) const {
  // A dash with no word behind it joins nothing.
  if (!EsGuionDeUnion(F(p + 1)) || F(p + 2) == nullptr) return nullptr;
  const std::string unida = std::string(T(p)) + "-" + T(p + 2);
  TDLLList* l = BuscarConDesconjugacion(ctx_, unida.c_str(), agregadas_);
  if (l->Count() > 0) return l;
  TerminarListaDeBusqueda(l);
  // A hyphenated form the dictionary lacks still reads by its ending.
  uint8_t t = 0;
  uint8_t persona = 0;
  const char* ultima = T(p + 2);
  if (TerminaEn(ultima, "ed")) {
    t = tiempo::kPreterito;
  } else if (TerminaEn(ultima, "ing")) {
    t = tiempo::kGerundio;
  } else if (TerminaEn(ultima, "s")) {
    t = tiempo::kPresente;
    persona = 3;
  } else {
    return nullptr;
  }
  // The ending only supplies the tense and person; the joined spelling must still have a verb
  // entry of its own. Otherwise the list is ended here and the caller tries the first word alone.
  l = BuscarPalabraLista(ctx_, 1, unida.c_str(), 0, 0, agregadas_);
  Filtrar(l, [](const TRegistroPalabra& r) { return r.ParteDeLaOracion == PartOfSpeech::Verb; });
  if (l->Count() == 0) {
    TerminarListaDeBusqueda(l);
    return nullptr;
  }
  PonerTiempoYPersona(l, t, persona);
  return l;
}

// Turns the three tokens "re", "-", "elected" into the one token "re-elected" at `p`. The
// positions after `p` drop by two in both lists.
void Reconocedor::UnirConGuion(int32_t p) {
  TFicha* f = F(p);
  TFicha* guion = F(p + 1);
  TFicha* segunda = F(p + 2);
  if (f == nullptr || guion == nullptr || segunda == nullptr) return;
  f->Texto.AppendPChar("-");
  f->Texto.Append(segunda->Texto);
  if (estado_ != nullptr && estado_->ListaDeTokens != nullptr) {
    // The source keeps the word whole: no blanks around the dash.
    TFicha* fuente = Ficha(estado_->ListaDeTokens, p);
    // Both rounds take position p + 1: once the dash is deleted, the second word has moved into
    // its place. Fin follows each piece, so the joined token ends where the second word ended.
    for (int vez = 0; vez < 2; ++vez) {
      TFicha* otra = Ficha(estado_->ListaDeTokens, p + 1);
      if (fuente == nullptr || otra == nullptr) break;
      fuente->Texto.Append(otra->Texto);
      fuente->Fin = otra->Fin;
      BorrarFicha(estado_->ListaDeTokens, p + 1);
    }
  }
  // The higher position goes first; deleting p + 1 before it would shift the second word.
  BorrarFicha(fichas_, p + 2);
  BorrarFicha(fichas_, p + 1);
}

// Looks for a participle after the "have" at `h`, past a "not" and adverbs. `h` equals w_ when
// "have" opens the group and lies after it when "will" or a modal does; in that case "have" too is
// absorbed. `t` and `persona` are those of the opening word, and `esD` says it was "'d", which may
// still turn out to be "would".
TDLLList* Reconocedor::GrupoHave(int32_t h, uint8_t t, uint8_t persona, bool esD, bool& formado) {
  formado = false;
  if (F(h + 1) == nullptr) return nullptr;
  int32_t p = h + 1;
  SaltarNot(p);
  const bool esHaving = t == tiempo::kGerundio;
  bool adverbio = false;
  int32_t saltados = 0;
  while (F(p) != nullptr) {
    int32_t unidas = 0;
    TDLLList* entradas = ParticipioConGuion(p);
    if (entradas != nullptr) {
      unidas = 2;
    } else {
      entradas = Desconjugar(p);
    }
    // A single word in "ed" must also not stand as an adjective before a noun: "has tired eyes"
    // fails here, since "eyes" follows directly. Other words need only the participle entry or a
    // preterite whose RasgoIngles1 is 0. "had" passes by its spelling, whatever its entries are.
    const bool participio =
        !Es(F(p), "red") &&
        (NoTerminaEnEd(T(p)) || unidas > 0 || PuedeSerFormaVerbal(ctx_, fichas_, p, agregadas_)) &&
        (Es(F(p), "had") || AlgunRegistro(entradas, [](const TRegistroPalabra& r) {
           return r.Flexion[0] == tiempo::kParticipio ||
                  (r.Flexion[0] == tiempo::kPreterito && r.RasgoIngles1 == 0);
         }));
    if (participio) {
      // "been" makes a progressive only when the next word has a gerund entry, as in "has been
      // working"; otherwise it is the participle of "be".
      const bool progresivo = Es(F(p), "been") && F(p + 1) != nullptr && [&] {
        ListaDeBusqueda siguiente(Desconjugar(p + 1));
        return TieneGerundio(siguiente.lista);
      }();
      // The hyphenated word is joined first, while `p` still points to it; absorbing "have" moves
      // it.
      if (unidas > 0) UnirConGuion(p);
      if (h != w_) Absorber(h);
      // In "will have gone", with w_ = 0, h = 1 and p = 2, absorbing "have" leaves "gone" at 1,
      // that is p - 1. When "have" opens the group nothing has moved.
      const int32_t verbo = h != w_ ? p - 1 : p;
      if (!esHaving && !progresivo && unidas == 0 && EsExpresionConHave(verbo)) {
        // The group is that verb in the auxiliary's own tense: "has got" is "tiene".
        TerminarListaDeBusqueda(entradas);
        const std::string titulo = std::string("have ") + T(verbo);
        entradas = BuscarPalabraLista(ctx_, 1, titulo.c_str(), 1, 0, agregadas_);
        // Only the headword that is exactly "have" plus this word counts; a longer one that begins
        // alike would be another expression.
        Filtrar(entradas, [&](const TRegistroPalabra& r) {
          return r.ParteDeLaOracion == PartOfSpeech::Verb && titulo == TextoDePalabra(r);
        });
        Absorber(verbo);
        PonerTiempoYPersona(entradas, t, persona);
        // A skipped adverb is not merged: it stays in the list right behind the group, so "has
        // always gone" becomes "has gone" and then "always". The code tells later stages that the
        // group was split.
        if (adverbio) {
          g_.CodigoModal = kCodigoGrupoHaveConAdverbio;
          g_.Absorbido = 1;
        }
        formado = true;
        return entradas;
      }
      if (progresivo) {
        TerminarListaDeBusqueda(entradas);
        // The gerund is looked up before the merges delete its token. The first Absorber takes
        // "been", the second takes the gerund that has moved into the same position.
        entradas = Desconjugar(verbo + 1);
        DejarSoloGerundios(entradas);
        Absorber(verbo);
        Absorber(verbo);
      } else {
        DejarSoloParticipios(entradas);
        Absorber(verbo);
      }
      if (esHaving) g_.GrupoEnGerundio = 1;
      // "having" keeps the plain gerund tense; the others move to the compound tense of the
      // auxiliary, so "will have gone" is 4 plus kTiempoCompuesto.
      PonerTiempoYPersona(entradas, esHaving ? tiempo::kGerundio
                                             : static_cast<uint8_t>(t + tiempo::kTiempoCompuesto),
                          persona);
      if (adverbio) {
        g_.CodigoModal = kCodigoGrupoHaveConAdverbio;
        g_.Absorbido = 1;
      } else if (esHaving && !progresivo) {
        // "having left" is the perfect gerund "habiendo salido", which the
        // code of a have-group builds; without it the gerund mark made it
        // the progressive "estando saliendo".
        g_.CodigoModal = kCodigoGrupoHaveConAdverbio;
      }
      formado = true;
      return entradas;
    }
    TerminarListaDeBusqueda(entradas);
    // "had better go" is no perfect.
    if ((t == tiempo::kImperfecto || t == tiempo::kPreterito) &&
        (Es(F(p), "better") || Es(F(p), "best"))) {
      int32_t unidasInf = 0;
      // "better" or "best" stops the search only when an infinitive follows it; otherwise it goes
      // on to the adverb test like other words.
      ListaDeBusqueda inf(BuscarInfinitivo(ctx_, fichas_, p + 1, agregadas_, unidasInf));
      if (inf.lista->Count() > 0) break;
    }
    // The last argument admits "since", which would otherwise be refused as a preposition, so "has
    // since gone" is still read as a perfect in the tenses before the future.
    if (!SaltarAdverbio(ctx_, estado_, fichas_, p, saltados, agregadas_,
                        t < tiempo::kFuturo ? 1 : 0)) {
      break;
    }
    adverbio = true;
  }
  // For "'d" nothing is recorded, because Reconocer goes on to try it as "would". In the other
  // cases DatoDeGrupo = 1 marks a "have" without participle, which GrupoWill and GrupoModal set
  // back to 0 before they try their own infinitive.
  if (esD) return nullptr;
  g_.DatoDeGrupo = 1;
  return nullptr;
}

// Tells whether the words from `p` on complete a headword that begins with "be", such as "be going
// to", so that GrupoBe does not take it for a progressive.
bool Reconocedor::EsExpresionConBe(int32_t p) const {
  const std::string inicio = std::string("be ") + T(p);
  ListaDeBusqueda l(BuscarPalabraLista(ctx_, 1, inicio.c_str(), 1, 0, agregadas_));
  return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    if (r.ParteDeLaOracion != PartOfSpeech::Verb) return false;
    // The headword's words after "be" must be the tokens from p on.
    std::string titulo(TextoDePalabra(r));
    if (titulo.size() < 3) return false;
    // Removes "be " and compares the rest word by word. For "be going to" the words are "going"
    // and "to", so `q` ends at p + 2 and the result is true. A headword with a single word after
    // "be" ends at p + 1 and does not count.
    titulo = titulo.substr(3);
    int32_t q = p;
    std::size_t desde = 0;
    while (desde <= titulo.size()) {
      const std::size_t blanco = titulo.find(' ', desde);
      const std::string palabra = titulo.substr(desde, blanco == std::string::npos
                                                           ? std::string::npos
                                                           : blanco - desde);
      if (!Es(F(q), palabra.c_str())) return false;
      ++q;
      if (blanco == std::string::npos) break;
      desde = blanco + 1;
    }
    return q > p + 1;
  });
}

// "have got" is a verb of its own in the dictionary (possession, "tener"):
// read as a perfect of "get" it would hide that entry from the expression
// recognizer.
bool Reconocedor::EsExpresionConHave(int32_t p) const {
  const std::string titulo = std::string("have ") + T(p);
  ListaDeBusqueda l(BuscarPalabraLista(ctx_, 1, titulo.c_str(), 1, 0, agregadas_));
  return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    return r.ParteDeLaOracion == PartOfSpeech::Verb && titulo == TextoDePalabra(r);
  });
}

// "'s" may be "is", "has" or a possessive, which the clause rules tell apart;
// right before the participle of a verb headed by "have" ("'s got", "'s not
// got") only "has" fits.
bool Reconocedor::HasAntesDeExpresion() const {
  // The "not" is only looked past, not absorbed, because at this point "'s" may still be something
  // else. GrupoHave removes it once the reading is settled.
  int32_t q = w_ + 1;
  if (EsNot(F(q))) ++q;
  if (F(q) == nullptr || !EsExpresionConHave(q)) return false;
  ListaDeBusqueda formas(Desconjugar(q));
  return AlgunRegistro(formas.lista, [](const TRegistroPalabra& r) {
    return r.Flexion[0] == tiempo::kParticipio;
  });
}

// Looks for the -ing form after the "be" at `b`, past a "not" and adverbs. As in GrupoHave, `b`
// lies after w_ when "will" or a modal opens the group.
TDLLList* Reconocedor::GrupoBe(int32_t b, uint8_t t, uint8_t persona, bool& formado) {
  formado = false;
  int32_t p = b + 1;
  SaltarNot(p);
  int32_t saltados = 0;
  while (F(p) != nullptr) {
    TDLLList* entradas = Desconjugar(p);
    const bool guionDetras = EsCualquierGuion(F(p + 1));
    // With tense 1 or 3 the -ing form may have a noun behind it, so "is eating apples" is a
    // progressive. After a bare "be" or "will be" such a noun makes it an adjective, as in "will
    // be working men".
    if (TieneGerundio(entradas) && !guionDetras && !EsExpresionConBe(p) &&
        (t == 1 || t == 3 || PuedeSerFormaVerbal(ctx_, fichas_, p, agregadas_)) &&
        !EsAdjetivoEnIng(ctx_, fichas_, p, entradas, agregadas_)) {
      DejarSoloGerundios(entradas);
      if (b != w_) {
        // "be" stood before the -ing form, so its removal shifts that form down by one.
        Absorber(b);
        --p;
      }
      Absorber(p);
      // "was working" is ongoing in the past, so the preterite of "was" becomes the imperfect.
      PonerTiempoYPersona(entradas, t == tiempo::kPreterito ? tiempo::kImperfecto : t, persona);
      g_.GrupoEnGerundio = 1;
      g_.Absorbido = 1;
      formado = true;
      return entradas;
    }
    TerminarListaDeBusqueda(entradas);
    if (!SaltarAdverbio(ctx_, estado_, fichas_, p, saltados, agregadas_, 0)) break;
  }
  // Reconocer then returns the entries of the first word alone. In "is not tall" the "not" is
  // already absorbed and Negado remains set.
  return nullptr;
}

TDLLList* Reconocedor::GrupoDo(const FormaAuxiliar& a) {
  int32_t p = w_ + 1;
  const bool conNot = SaltarNot(p);
  // Only a negated "do" is joined to its verb, whether the negation came from a contraction or a
  // separate "not". In "do you go" nothing is merged and "do" keeps its own entries.
  if (g_.Negado != 0) {
    int32_t saltados = 0;
    while (F(p) != nullptr && !EsNot(F(p))) {
      int32_t unidas = 0;
      TDLLList* verbo = BuscarInfinitivo(ctx_, fichas_, p, agregadas_, unidas);
      if (verbo->Count() > 0) {
        if (unidas > 0) UnirConGuion(p);
        // The verb takes the auxiliary's place.
        F(w_)->Texto.Assign(F(p)->Texto);
        Absorber(p, true);
        PonerTiempoYPersona(verbo, a.tiempo, a.persona);
        g_.DatoDeGrupo = static_cast<uint8_t>(saltados);
        g_.Absorbido = 1;
        return verbo;
      }
      TerminarListaDeBusqueda(verbo);
      if (!SaltarAdverbio(ctx_, estado_, fichas_, p, saltados, agregadas_, 0)) break;
    }
  }
  // No verb was reached, so the count of skipped words has no meaning and is cleared. A
  // contraction has set Absorbido before this point; a separate "not" sets it here.
  g_.DatoDeGrupo = 0;
  if (conNot) g_.Absorbido = 1;
  return nullptr;
}

TDLLList* Reconocedor::GrupoWill(const FormaAuxiliar& a, bool esD) {
  int32_t p = w_ + 1;
  if (EsNot(F(p))) {
    // Noted before SaltarNot deletes the "not"; afterwards the tokens no longer show that it stood
    // apart.
    g_.NoSeparado = 1;
    SaltarNot(p);
  }
  const uint8_t t = esD ? tiempo::kCondicional : a.tiempo;
  bool formado = false;
  // "have" and "be" are first tried as auxiliaries. When that fails, as in "will have a car", the
  // loop below takes "have" itself as the infinitive.
  if (Es(F(p), "have")) {
    if (TDLLList* l = GrupoHave(p, t, a.persona, false, formado); formado) return l;
    g_.DatoDeGrupo = 0;
  } else if (Es(F(p), "be")) {
    if (TDLLList* l = GrupoBe(p, t, a.persona, formado); formado) return l;
  }
  int32_t saltados = 0;
  while (F(p) != nullptr) {
    int32_t unidas = 0;
    TDLLList* verbo = BuscarInfinitivo(ctx_, fichas_, p, agregadas_, unidas);
    if (verbo->Count() > 0) {
      if (unidas > 0) UnirConGuion(p);
      Absorber(p);
      PonerTiempoYPersona(verbo, t, a.persona);
      return verbo;
    }
    TerminarListaDeBusqueda(verbo);
    if (!SaltarAdverbio(ctx_, estado_, fichas_, p, saltados, agregadas_, 0)) break;
  }
  // No infinitive was found, as when a subject stands in between. The group then consists of the
  // auxiliary alone, with code 129 for the conditional and 128 for the future, and only those
  // entries of "will" without a tense of their own are kept.
  const bool condicional = esD || Es(F(w_), "would");
  g_.CodigoModal = condicional ? 129 : 128;
  TDLLList* propias = BuscarConDesconjugacion(ctx_, "will", agregadas_);
  Filtrar(propias, [](const TRegistroPalabra& r) { return r.Flexion[0] == 0; });
  if (condicional) PonerTiempoYPersona(propias, t, a.persona);
  // Without an infinitive "'d" remains open between "would" and "had", so the list receives the
  // entries of both.
  if (esD) {
    ListaDeBusqueda had(BuscarConDesconjugacion(ctx_, "had", agregadas_));
    for (const TRegistroPalabra& r : Registros(had.lista)) propias->Insert(r);
  }
  return propias;
}

// Joins a modal with the verb after it and encodes the shape of the group in CodigoModal: the
// modal's class plus 20 with a perfect, plus 40 with a progressive, unchanged with an infinitive
// and plus 100 when no verb was found. For "should", class 3, "should have gone" gives 23 and
// "should be going" gives 43.
TDLLList* Reconocedor::GrupoModal() {
  int32_t p = w_ + 1;
  // A "not" joined already ("can not") counts as one here.
  const bool conNot = EsNot(F(p)) || g_.NoSeparado != 0;
  SaltarNot(p);
  // The modal's own code before this group adds to it.
  const int32_t codigo = g_.CodigoModal;
  bool formado = false;
  TDLLList* l = nullptr;
  // "should never have gone": the adverbs before "have" stay after the group,
  // as they do inside a have-group, instead of "have" becoming the infinitive.
  int32_t have = p;
  int32_t antesDeHave = 0;
  while (F(have) != nullptr && !Es(F(have), "have") &&
         SaltarAdverbio(ctx_, estado_, fichas_, have, antesDeHave, agregadas_, 0)) {
  }
  if (have != p && Es(F(have), "have")) {
    l = GrupoHave(have, tiempo::kPresente, kConservar, false, formado);
    g_.DatoDeGrupo = 0;
    if (formado) g_.CodigoModal = codigo + 20;
  }
  if (formado) {
  } else if (Es(F(p), "have")) {
    // "have" after a modal is its present: the group is a finite compound
    // tense, whose modal the construction code carries ("must have gone").
    l = GrupoHave(p, tiempo::kPresente, kConservar, false, formado);
    g_.DatoDeGrupo = 0;
    if (formado) g_.CodigoModal = codigo + 20;
  } else if (Es(F(p), "be")) {
    // The modal brings no tense, so the entries keep the gerund tense and their own person.
    l = GrupoBe(p, kConservar, kConservar, formado);
    if (formado) g_.CodigoModal = codigo + 40;
  }
  if (!formado) {
    int32_t saltados = 0;
    while (F(p) != nullptr) {
      int32_t unidas = 0;
      TDLLList* verbo = BuscarInfinitivo(ctx_, fichas_, p, agregadas_, unidas);
      if (verbo->Count() > 0) {
        const bool particula = [&] {
          ListaDeBusqueda e(Entradas(ctx_, T(p), agregadas_));
          return TieneParteDeLaOracion(e.lista, PartOfSpeech::Preposition) ||
                 TieneParteDeLaOracion(e.lista, PartOfSpeech::Adverb);
        }();
        // After class 1 without a negation, a word that is also a preposition or adverb is not
        // trusted as the infinitive, and the search ends. With a negation before it the word is
        // accepted.
        if (codigo == 1 && particula && !conNot && g_.Negado == 0) {
          TerminarListaDeBusqueda(verbo);
          break;
        }
        if (unidas > 0) UnirConGuion(p);
        Absorber(p);
        l = verbo;
        formado = true;
        break;
      }
      TerminarListaDeBusqueda(verbo);
      if (!SaltarAdverbio(ctx_, estado_, fichas_, p, saltados, agregadas_, 0)) break;
    }
  }
  if (formado) {
    g_.Absorbido = 1;
    // Class 5 puts the verb in the preterite, so "could swim" carries its past in the tense byte.
    if (codigo == 5) PonerTiempoYPersona(l, tiempo::kPreterito, kConservar);
    return l;
  }
  g_.CodigoModal = codigo + 100;
  // Classes 1 and 4 without a verb are not marked as absorbed here; a mark set earlier by a
  // contraction or a joined "not" remains.
  if (codigo != 1 && codigo != 4) g_.Absorbido = 1;
  // With no verb to separate it from, the "not" of "can not" becomes a plain negation of the
  // modal.
  if (g_.NoSeparado != 0) {
    g_.NoSeparado = 0;
    g_.Negado = 1;
  }
  TDLLList* propias = Desconjugar(w_);
  // "Could you help me?": in a question whose subject parts "could" from its
  // verb, only the past entries of "can" are kept: they are the auxiliary
  // "could" of the clause rules, whose verb is then said in the conditional as
  // in the group "could swim" ("¿Podrías ayudarme?"). The word's own entry
  // came first and has no auxiliary class, so "you" became the object of a
  // past "pudo" ("¿Te pudo a ayuda me?").
  if (codigo == 5 && estado_ != nullptr && estado_->EsPregunta != 0 && Es(F(w_), "could") &&
      F(w_ + 1) != nullptr) {
    const auto esPasadoDeCan = [](const TRegistroPalabra& r) {
      return r.ParteDeLaOracion == PartOfSpeech::Verb && r.Flexion[0] == tiempo::kPreterito &&
             std::string_view(TextoDePalabra(r)) == "can";
    };
    // The filter runs only when at least one entry would survive it, so the list is not emptied.
    if (AlgunRegistro(propias, esPasadoDeCan)) {
      Filtrar(propias, esPasadoDeCan);
    }
  }
  // 101 is class 1 plus the 100 of a modal without a verb. Its second entry is dropped when
  // negated, but a sole entry is kept.
  if (g_.CodigoModal == 101 && g_.Negado != 0 && propias->Count() > 1) propias->Delete(1);
  return propias;
}

TDLLList* Reconocedor::Reconocer() {
  // Clears whatever the caller's structure held, so a result does not carry marks from an earlier
  // word.
  g_ = TGrupoVerbal();
  TFicha* w = F(w_);
  if (w == nullptr) return ListaNueva();
  TFicha* nx = F(w_ + 1);
  if (Es(w, "red")) return ListaNueva();
  const bool esModalOWill = ObtenerClaseModal(w->Texto) > 0 || Es(w, "will") || Es(w, "would") ||
                            Es(w, "shall");
  // Two modals in a row form no group and give an empty list. A second word of class 1, or "will",
  // does not block the first.
  if (esModalOWill && nx != nullptr && ObtenerClaseModal(nx->Texto) > 1 && !Es(nx, "will")) {
    return ListaNueva();
  }

  // Contractions and set forms.
  auto negacionContraida = [&](const char* forma) {
    Absorber(w_ + 1, true);
    w->Texto.AssignPChar(forma);
    g_.Absorbido = 1;
    g_.Negado = 1;
  };
  struct Contraccion {
    const char* escrito;
    const char* forma;
    int32_t modal;
  };
  // `modal` is the class handed to GrupoModal; 0 leaves the restored form to the auxiliary table.
  // "couldn't" becomes "could" with class 5, and "wouldn't" becomes "would", which GrupoWill
  // handles.
  static constexpr Contraccion kContracciones[] = {
      {"don", "do", 0},     {"didn", "did", 0},     {"doesn", "does", 0},  {"won", "will", 0},
      {"isn", "is", 0},     {"wasn", "was", 0},     {"weren", "were", 0},  {"aren", "are", 0},
      {"hasn", "has", 0},   {"haven", "have", 0},   {"havn", "have", 0},   {"hadn", "had", 0},
      {"shouldn", "should", 3}, {"wouldn", "would", 0}, {"couldn", "could", 5}};
  if (Es(w, "can") && Es(nx, "'t")) {
    negacionContraida("can");
    g_.CodigoModal = 1;
    grupoModal_ = true;
  } else {
    // "to" is joined only when an infinitive follows it. This has to come before the class lookup,
    // which reads the token's text as it stands after the merge.
    if (Es(w, "ought") && Es(nx, "to")) {
      int32_t unidas = 0;
      ListaDeBusqueda inf(BuscarInfinitivo(ctx_, fichas_, w_ + 2, agregadas_, unidas));
      if (inf.lista->Count() > 0) Absorber(w_ + 1);
    }
    if (const int32_t clase = ObtenerClaseModal(w->Texto); clase > 0) {
      g_.CodigoModal = clase;
      grupoModal_ = true;
      if (EsNot(F(w_ + 1))) {
        Absorber(w_ + 1, true);
        g_.Absorbido = 1;
        (clase == 1 ? g_.NoSeparado : g_.Negado) = 1;
      }
    } else if (Es(w, "cannot")) {
      w->Texto.AssignPChar("can");
      g_.CodigoModal = 1;
      g_.Absorbido = 1;
      g_.Negado = 1;
      grupoModal_ = true;
    } else if (Es(nx, "'t")) {
      for (const Contraccion& c : kContracciones) {
        if (!Es(w, c.escrito)) continue;
        negacionContraida(c.forma);
        if (c.modal != 0) {
          g_.CodigoModal = c.modal;
          grupoModal_ = true;
        }
        break;
      }
    } else if (Es(w, "let") && Es(nx, "'s")) {
      // Only the working text changes; "us" stays a token of its own, and "let" is looked up
      // alone.
      nx->Texto.AssignPChar("us");
      g_.Absorbido = 1;
    }
  }

  // Dispatch.
  if (grupoModal_ && g_.CodigoModal == 5 && Es(F(w_ + 1), "use")) {
    g_.CodigoModal = 0;
    grupoModal_ = false;
  }
  TDLLList* resultado = nullptr;
  bool formado = false;
  if (grupoModal_) {
    resultado = GrupoModal();
  } else if (const FormaAuxiliar* a = Auxiliar(w, Clase::kHave); a != nullptr || Es(w, "'d")) {
    const bool esD = a == nullptr;
    const uint8_t t = esD ? tiempo::kImperfecto : a->tiempo;
    const uint8_t persona = esD ? kConservar : a->persona;
    resultado = GrupoHave(w_, t, persona, esD, formado);
    if (formado || !esD) {
      if (resultado == nullptr) resultado = Desconjugar(w_);
    } else {
      resultado = GrupoWill(FormaAuxiliar{"'d", Clase::kWill, tiempo::kCondicional, kConservar},
                            true);
    }
  } else if (Es(w, "'s") && HasAntesDeExpresion()) {
    resultado = GrupoHave(w_, tiempo::kPresente, 3, false, formado);
  } else if (const FormaAuxiliar* d = Auxiliar(w, Clase::kDo)) {
    resultado = GrupoDo(*d);
  } else if (const FormaAuxiliar* v = Auxiliar(w, Clase::kWill)) {
    resultado = GrupoWill(*v, false);
  } else if (const FormaAuxiliar* b = Auxiliar(w, Clase::kBe)) {
    g_.PideToBe = Es(w, "be") || Es(w, "were") ? 1 : 0;
    if (ObtenerTipoDeMayusculas(TextoDe(w)) != 2) g_.Absorbido = 1;
    resultado = GrupoBe(w_, b->tiempo, b->persona, formado);
  }
  // Reached with null by words that open no group and by routines that found no verb. The lookup
  // uses the token's present text, so an unfinished "don't" gives the entries of "do".
  if (resultado == nullptr) resultado = Desconjugar(w_);
  return resultado;
}

}  // namespace

// `grupo` is overwritten, and the token lists may be shorter afterwards even if only a "not" was
// absorbed. The caller receives the returned list and has to end it.
TDLLList* BuscarGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            TColeccion* fichas, int32_t indice, TGrupoVerbal& grupo,
                            uint8_t agregadasPrimero) {
  Reconocedor r(contexto, estado, fichas, indice, grupo, agregadasPrimero);
  TDLLList* lista = r.Reconocer();
  return lista;
}

// Appends source token `a` to token `n`, moves its end and deletes `a`. Joining a token to itself
// is refused, since it would delete the result.
void UnirFichaFuente(TRegGlobalIng* estado, int32_t n, int32_t a) {
  if (estado == nullptr || estado->ListaDeTokens == nullptr || n == a) return;
  TColeccion* fuente = estado->ListaDeTokens;
  TFicha* destino = Ficha(fuente, n);
  TFicha* unida = Ficha(fuente, a);
  if (destino == nullptr || unida == nullptr) return;
  destino->Texto.AppendPChar(" ");
  destino->Texto.Append(unida->Texto);
  destino->Fin = unida->Fin;
  BorrarFicha(fuente, a);
  TColeccion* lecturas = estado->LecturasPorPalabra;
  if (lecturas == nullptr) return;
  // Readings that start before `n` count their further words in PalabrasExtra, and one of those
  // words is now gone. With a = 2, a reading at 0 with 2 extra words reached position 2 and drops
  // to 1; with 1 extra word it ended earlier and is unchanged.
  for (int32_t i = 0; i < n && i < lecturas->Count; ++i) {
    auto* lista = static_cast<TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(i)));
    if (lista == nullptr) continue;
    for (int32_t j = 0; j < lista->Count; ++j) {
      auto* acepcion = static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
      if (acepcion == nullptr) continue;
      TRegAcepcion& r = acepcion->Registro();
      if (r.PalabrasExtra > 0 && i + r.PalabrasExtra >= a) --r.PalabrasExtra;
    }
  }
}

bool SaltarAdverbio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* fichas,
                    int32_t& posicion, int32_t& saltados, uint8_t agregadasPrimero,
                    uint8_t admitirSince) {
  (void)estado;
  // Works on copies: when no adverb is found, `posicion` and `saltados` stay untouched, even if a
  // comma was already passed.
  int32_t p = posicion;
  int32_t pasados = 0;
  if (Es(Ficha(fichas, p), ",")) {
    ++p;
    ++pasados;
  }
  // The kind of adverb the word at q is: 0 none, 1 one that stands alone,
  // 2 one that stands only before another of its kind.
  auto claseDeAdverbio = [&](int32_t q) -> int {
    const TFicha* f = Ficha(fichas, q);
    if (f == nullptr || f->Tipo != tipo_ficha::kPalabra) return 0;
    const char* t = TextoDe(f);
    ListaDeBusqueda l(Entradas(contexto, t, agregadasPrimero));
    const bool tooOMuch = Es(f, "too") || Es(f, "much");
    // An adverb stands alone unless RasgoIngles2 is 1 or 13; "too" and "much" do so only with the
    // value 12. A reflexive pronoun, as in "has himself gone", is accepted like such an adverb.
    bool solo = AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      return r.ParteDeLaOracion == PartOfSpeech::Adverb &&
             ((r.RasgoIngles2 != 1 && r.RasgoIngles2 != 13 && !tooOMuch) || r.RasgoIngles2 == 12);
    });
    int32_t indice = 0;
    if (!solo && BuscarPronombreReflexivo(t, indice)) solo = true;
    const bool delantero = !solo && !Es(f, "much") &&
                           AlgunRegistro(l.lista, [](const TRegistroPalabra& r) {
                             return r.ParteDeLaOracion == PartOfSpeech::Adverb && r.RasgoIngles2 == 1;
                           });
    if (!solo && !delantero) return 0;
    const bool preposicion = TieneParteDeLaOracion(l.lista, PartOfSpeech::Preposition);
    // A word that is also a preposition is refused, with "since" as the exception the caller can
    // ask for. One that is also a pronoun is refused too, except "either" and "neither".
    if (preposicion && !(admitirSince != 0 && Es(f, "since"))) return 0;
    if (TieneParteDeLaOracion(l.lista, PartOfSpeech::Pronoun) && !Es(f, "either") &&
        !Es(f, "neither")) {
      return 0;
    }
    return solo ? 1 : 2;
  };
  bool alguno = false;
  while (true) {
    const int clase = claseDeAdverbio(p);
    if (clase == 0) break;
    if (clase == 2) {
      // Two adverbs of this kind are passed together; one with no other behind it ends the run and
      // is not counted.
      if (claseDeAdverbio(p + 1) != 2) break;
      p += 2;
      pasados += 2;
    } else {
      ++p;
      ++pasados;
    }
    alguno = true;
    const TFicha* tras = Ficha(fichas, p);
    // A comma behind the adverb belongs to the skipped stretch and closes it.
    if (Es(tras, ",")) {
      ++p;
      ++pasados;
      break;
    }
    // "quickly and quietly": a copulative conjunction carries the run on.
    ListaDeBusqueda e(Entradas(contexto, TextoDe(tras), agregadasPrimero));
    const bool copulativa = tras != nullptr && (Es(tras, "and") || Es(tras, "or")) &&
                            TieneParteDeLaOracion(e.lista, PartOfSpeech::Conjunction);
    // The conjunction is passed only when another adverb follows. "quickly and quietly" counts 3
    // tokens, while in "quickly and go" the run stops before "and" with 1.
    if (!copulativa || claseDeAdverbio(p + 1) == 0) break;
    ++p;
    ++pasados;
  }
  if (!alguno) return false;
  posicion = p;
  // Added to the caller's count, so repeated calls within one group sum up the words passed.
  saltados += pasados;
  return true;
}

// Returns the entries of the base form at `posicion`, or an empty list. Nothing is merged here:
// `unidas` = 2 says the entries belong to a hyphenated word, and the caller must join its pieces
// with UnirConGuion before absorbing it.
TDLLList* BuscarInfinitivo(TArchivosDiccionario* contexto, TColeccion* fichas, int32_t posicion,
                           uint8_t agregadasPrimero, int32_t& unidas) {
  unidas = 0;
  const TFicha* f = Ficha(fichas, posicion);
  if (f == nullptr || f->Tipo != tipo_ficha::kPalabra) return ListaNueva();
  auto soloBase = [](TDLLList* l) {
    Filtrar(l, [](const TRegistroPalabra& r) {
      // The person must be 0 too, so a form that is marked for a person is not taken as the base
      // form.
      return r.Flexion[0] == tiempo::kInfinitivo && r.Flexion[1] == 0;
    });
    return l;
  };
  // The hyphenated word goes first, because its first part may be a verb by itself and would leave
  // the rest behind.
  if (EsGuionDeUnion(Ficha(fichas, posicion + 1)) && Ficha(fichas, posicion + 2) != nullptr) {
    const std::string unida =
        std::string(TextoDe(f)) + "-" + TextoDe(Ficha(fichas, posicion + 2));
    TDLLList* conGuion = soloBase(BuscarConDesconjugacion(contexto, unida.c_str(), agregadasPrimero));
    if (conGuion->Count() > 0) {
      unidas = 2;
      return conGuion;
    }
    TerminarListaDeBusqueda(conGuion);
  }
  return soloBase(BuscarConDesconjugacion(contexto, TextoDe(f), agregadasPrimero));
}

}  // namespace parlino
