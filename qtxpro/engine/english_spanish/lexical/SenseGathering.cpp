/*
 * Looks a word or expression up in the dictionary, drops the entries that do not suit the sentence
 * so far and turns the rest into senses. AgregarAcepcionesDeDiccionario drives this: on each try
 * it sums up the previous words in a Contexto, has Filtro judge the entries in the restricted
 * modes and passes on the survivors; if none is left it may shorten the text and try again. The
 * helpers read the sense lists in LecturasPorPalabra, so those of the earlier words must be in
 * place first. A rejected expression can still be noted on the list's first sense.
 */
#include "qtxpro/engine/english_spanish/lexical/SenseGathering.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/CaracteresEspanoles.h"
#include "common/DLLList.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

// The subject field whose nouns lend it to the word's adjectives.
constexpr uint8_t kCampoNacionalidades = 146;

using Lista = const TColeccion*;

const TRegAcepcion* Sentido(Lista lista, int32_t j) {
  if (lista == nullptr) return nullptr;
  const auto* a = static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
  return a == nullptr ? nullptr : &a->Registro();
}

// Callers ask for PalabrasPrevias - 1, which is -1 before the first word. The cast makes that
// 65535, and the code counts on ObtenerEn giving null for it.
Lista Palabra(const TRegGlobalIng* estado, int32_t i) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return nullptr;
  return static_cast<Lista>(estado->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
}

int32_t PalabrasPrevias(const TRegGlobalIng* estado) {
  return estado == nullptr || estado->LecturasPorPalabra == nullptr
             ? 0
             : estado->LecturasPorPalabra->Count;
}

template <typename F>
bool Alguna(Lista lista, F&& f) {
  // Stops at the first sense that satisfies f; a missing list answers false. VerboConjugadoPrevio
  // passes an f that returns false throughout, in order to see the whole list.
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    if (const TRegAcepcion* r = Sentido(lista, j); r != nullptr && f(*r)) return true;
  }
  return false;
}

bool EsTexto(const TTira& t, const char* s) { return t.CompareTextAnyApostrophe(s) == 0; }

bool EmpiezaCon(std::string_view t, std::string_view inicio) {
  if (t.size() < inicio.size()) return false;
  // The text is folded to lower case but inicio is not, so inicio must be in lower case. Its blank
  // counts: "thank " fits "Thank you" but not "thanks".
  for (std::size_t k = 0; k < inicio.size(); ++k) {
    char c = t[k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != inicio[k]) return false;
  }
  return true;
}

}  // namespace

bool TieneAcepcionDeCategoria(const TColeccion* lista, char letra, uint8_t sub) {
  return Alguna(lista, [&](const TRegAcepcion& r) {
    return r.Letra() == letra && (sub == 255 || r.Subcategoria == sub);
  });
}

namespace {

// The previous word has a sense of that category (and subcategory, unless 0).
bool PreviaTieneCategoria(const TRegGlobalIng* e, char letra, uint8_t sub) {
  // The wildcard here is 0, while TieneAcepcionDeCategoria uses 255; passing one in place of the
  // other would search for that literal subcategory.
  return Alguna(Palabra(e, PalabrasPrevias(e) - 1), [&](const TRegAcepcion& r) {
    return r.Letra() == letra && (sub == 0 || r.Subcategoria == sub);
  });
}

bool PreviaTieneCategoriaMayor(const TRegGlobalIng* e, char letra, uint8_t sub) {
  return Alguna(Palabra(e, PalabrasPrevias(e) - 1), [&](const TRegAcepcion& r) {
    return r.Letra() == letra && r.Subcategoria > sub;
  });
}

// Walking back over degree adverbs, the word that is read as a conjugated
// verb (its last sense of category K or H is a K); -1 when none.
int32_t VerboConjugadoPrevio(const TRegGlobalIng* e) {
  int32_t i = PalabrasPrevias(e) - 1;
  while (i >= 0 && TieneAcepcionDeCategoria(Palabra(e, i), 'C', 8)) --i;
  if (i < 0 || !TieneAcepcionDeCategoria(Palabra(e, i), 'K', 255)) return -1;
  // The order of the senses decides: K followed by H leaves H and gives -1, while H followed by K
  // gives the word's index.
  char ultima = 0;
  Alguna(Palabra(e, i), [&](const TRegAcepcion& r) {
    if (r.Letra() == 'K' || r.Letra() == 'H') ultima = r.Letra();
    return false;
  });
  return ultima == 'K' ? i : -1;
}

bool PreviaEsVerboConjugado(const TRegGlobalIng* e) { return VerboConjugadoPrevio(e) >= 0; }

bool PreviaEsVerboDeClase(const TRegGlobalIng* e, uint8_t sub) {
  int32_t i = PalabrasPrevias(e) - 1;
  while (i >= 0 && TieneAcepcionDeCategoria(Palabra(e, i), 'C', 8)) --i;
  // sub is matched exactly, so 0 means subcategory 0 here. Unlike VerboConjugadoPrevio, one K
  // sense is enough, even with an H sense after it.
  return i >= 0 && TieneAcepcionDeCategoria(Palabra(e, i), 'K', sub);
}

// Some word before `a` has an interjection sense whose span ends right
// before `a`.
bool InterjeccionAntes(const TRegGlobalIng* e, int32_t a) {
  for (int32_t i = 0; i < a; ++i) {
    if (Alguna(Palabra(e, i), [&](const TRegAcepcion& r) {
          // PalabrasExtra counts the words beyond the first: "thank you" at i = 0 has 1 and ends
          // at word 1, which is right before a = 2.
          return r.Letra() == 'D' && i + r.PalabrasExtra == a - 1;
        })) {
      return true;
    }
  }
  return false;
}

// A verb that takes a that-clause of feeling or saying, read on a sense.
bool EsAcepcionDeSentimientoODecir(const TRegAcepcion& r) {
  // Multiword verbs are left out. With NumeroIngles 3 the verb itself does not matter, with 1 it
  // must be in the list, and "see" and "mean" pass with whatever number they carry.
  if (r.Letra() != 'K' || r.PalabrasExtra != 0) return false;
  if (r.NumeroIngles == 3) return true;
  if (r.NumeroIngles == 1) {
    for (const char* v : {"lament", "regret", "expect", "insinuate", "long", "plan", "despise",
                          "justify", "condemn", "imagine"}) {
      if (EsTexto(r.TextoIngles, v)) return true;
    }
  }
  return EsTexto(r.TextoIngles, "see") || EsTexto(r.TextoIngles, "mean");
}

bool TieneEntradaConGuionDeCategoria(const TDLLList* entradas, char letra) {
  // Entries for K senses are filed under J, so "K" gives part 9, the one EsAdjetivoEnAble looks
  // up; other letters give their distance from "A".
  const uint8_t parte = static_cast<uint8_t>((letra == 'K' ? 'J' : letra) - 'A');
  return AlgunRegistro(entradas, [&](const TRegistroPalabra& r) {
    return r.ParteDeLaOracion == parte && ContieneGuion(std::string(TextoDePalabra(r)).c_str());
  });
}

// Every word of the text (split at blanks, no-break spaces and dashes) has
// that capital type.
bool TodasConMayusculas(const char* texto, int32_t tipo) {
  std::string palabra;
  const std::string t = texto == nullptr ? "" : texto;
  // The extra turn at k = size supplies a blank that closes the last word. Runs of separators add
  // no word, and an empty text answers true.
  for (std::size_t k = 0; k <= t.size(); ++k) {
    const char c = k < t.size() ? t[k] : ' ';
    if (c == ' ' || static_cast<unsigned char>(c) == 160 || EsGuion(c)) {
      if (!palabra.empty() && ObtenerTipoDeMayusculas(palabra.c_str()) != tipo) return false;
      palabra.clear();
    } else {
      palabra += c;
    }
  }
  return true;
}

int32_t SubcategoriaDeTraduccion(TArchivosDiccionario* contexto, const TRegistroPalabra& e) {
  TRegistroPalabra tr;
  if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, e.Posicion, e.ParteDeLaOracion, tr, 1, 0)) {
    // -1 differs from the 3 and 5 that rule 8 of Borrar compares with, so an entry without a
    // translation gets neither exemption.
    return -1;
  }
  return tr.Subcategoria;
}

// The text's first word is a dictionary conjunction and its last a noun.
bool EsConjuncionMasSustantivo(TArchivosDiccionario* contexto, const std::string& texto) {
  const std::size_t primero = texto.find(' ');
  const std::size_t ultimo = texto.rfind(' ');
  if (primero == std::string::npos) return false;
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, texto.substr(0, primero).c_str(), 1, PartOfSpeech::Conjunction,
                                    indicador, 0) &&
         ExistePalabraEnDiccionario(contexto, texto.substr(ultimo + 1).c_str(), 1, PartOfSpeech::Noun,
                                    indicador, 0);
}

// The search starts at index 1 and wants blanks on both sides: "in no time" matches, a text that
// begins or ends with "no" does not.
bool ContieneNo(const std::string& texto) { return texto.find(" no ", 1) != std::string::npos; }

// What the previous words say about the place of the text.
struct Contexto {
  bool alInicio = false;
  bool trasCorte = false;
  bool trasCopulativa = false;
  bool trasNombre = false;
  bool trasBeOKeep = false;
  int32_t palabras = 0;
};

Contexto LeerContexto(const TRegGlobalIng* e) {
  Contexto c;
  c.palabras = PalabrasPrevias(e);
  c.alInicio = c.palabras == 0;
  Lista previa = Palabra(e, c.palabras - 1);
  c.trasCorte = c.alInicio;
  if (const TRegAcepcion* primera = Sentido(previa, 0)) {
    const TTira& t = primera->TextoIngles;
    const char c0 = t.Data == nullptr ? '\0' : t.Data[0];
    // A quote or dash counts as a break just when it is the whole token. A run such as "--" can
    // qualify too, because AgregarAcepcionLiteral stores its English text as one dash.
    const bool unSolo = t.Data != nullptr && c0 != '\0' && t.Data[1] == '\0';
    if (EsPuntuacionDeComa(t) || EsTexto(t, "(") || EsTexto(t, "{") ||
        (unSolo && (EsComillaDeApertura(c0) || EsGuion(c0)))) {
      c.trasCorte = true;
    }
  }
  c.trasCopulativa = TieneAcepcionDeCategoria(previa, 'B', 1);
  c.trasNombre = TieneAcepcionDeCategoria(previa, 'H', 255) || TieneAcepcionDeCategoria(previa, 'F', 255);
  c.trasBeOKeep = Alguna(previa, [](const TRegAcepcion& r) {
    return r.Letra() == 'K' && (EsTexto(r.TextoIngles, "be") || EsTexto(r.TextoIngles, "keep"));
  });
  return c;
}

// One try of the lookup and filters.
class Filtro {
 public:
  Filtro(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const TOpcionesDeDiccionario& o,
         TColeccion* lista, const std::string& texto, const Contexto& c, TDLLList* entradas)
      : ctx_(contexto), e_(estado), o_(o), a_(o.Acepciones), lista_(lista), texto_(texto),
        c_(c), entradas_(entradas) {}

  // Whether the entry is thrown away.
  bool Borrar(const TRegistroPalabra& r);

 private:
  bool PreviaSinNombreNiPronombre() const {
    return !PreviaTieneCategoria(e_, 'H', 0) && !PreviaTieneCategoriaMayor(e_, 'F', 2);
  }
  bool LibreAntes(uint8_t claseVerbal) const {
    return c_.alInicio || (PreviaSinNombreNiPronombre() && !PreviaTieneCategoria(e_, 'K', 0) &&
                           !PreviaEsVerboDeClase(e_, claseVerbal));
  }
  void Enlazar(const TRegistroPalabra& r, uint8_t clase) {
    EnlazarExpresion(lista_, r.Posicion,
                     static_cast<uint8_t>(ContarPalabras(std::string(TextoDePalabra(r)).c_str(), 1)),
                     r.ParteDeLaOracion, a_.SoloPlural, clase);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  // The options, text and context are held by reference, so a Filtro must not outlive the turn of
  // the loop that made them.
  const TOpcionesDeDiccionario& o_;
  const TOpcionesDeAcepciones& a_;
  TColeccion* lista_;
  const std::string& texto_;
  const Contexto& c_;
  TDLLList* entradas_;
};

// The order of the rules matters, since the first one that returns settles the entry, and some
// return false to keep it without asking the rest. Rules 16, 18 and 19 also have a side effect:
// before dropping an entry they may record it through Enlazar, so a judgement must not be repeated
// or skipped as if it were a plain test.
bool Filtro::Borrar(const TRegistroPalabra& r) {
  const uint8_t pos = r.ParteDeLaOracion;
  const uint8_t comp = r.RasgoIngles2;
  const bool E = a_.ModoExpresion != 0;
  const std::string titulo(TextoDePalabra(r));
  const bool bit0 = (r.Indicadores & 1) != 0;
  const bool bit1 = (r.Indicadores & 2) != 0;
  const char* texto = texto_.c_str();
  Lista previa = Palabra(e_, c_.palabras - 1);

  // Word formation and -mente: only adjectives that allow it.
  if (a_.HaciaMente != 0 || a_.Formacion > 0) {
    if (pos != PartOfSpeech::Adjective || r.RasgoIngles3 == 0 || comp == 13) return true;
    if (a_.Formacion > 0 && r.Nivel == 2) return true;
  }
  if (o_.SoloVerbos != 0 && pos != PartOfSpeech::Verb) return true;  // 2
  if (E && pos == PartOfSpeech::Verb && a_.ConRasgo7 == 0) return true;  // 3
  // An interjection expression ("thank you") only where it can stand.
  if (E && pos == PartOfSpeech::Interjection && a_.PalabrasPrevias == 0) {
    // The entry is dropped when all the conditions joined below hold, so one favourable sign saves
    // it. "Thank you" after a comma stays, because trasCorte is set and the headword begins with
    // "thank ".
    const bool sinVerboDeDecir = !Alguna(previa, EsAcepcionDeSentimientoODecir) || comp != 2;
    const bool sinInterjeccionPrevia =
        c_.palabras < 2 || !InterjeccionAntes(e_, c_.palabras) ||
        (TieneAcepcionDeCategoria(previa, 'B', 1) &&
         Alguna(previa, [](const TRegAcepcion& s) { return EsPuntuacionDeComa(s.TextoIngles); }));
    const bool sinTell = (e_ == nullptr || e_->IndicadorTell == 0) ||
                         (!PreviaTieneCategoriaMayor(e_, 'H', 3) &&
                          !PreviaTieneCategoria(e_, 'F', 2) && !PreviaTieneCategoria(e_, 'F', 9));
    if (sinVerboDeDecir && sinInterjeccionPrevia && (o_.SigueY == 0 || comp == 1) &&
        (comp != 2 || o_.SigueO == 0) && sinTell &&
        (!c_.trasCorte || !EmpiezaCon(titulo, "thank ")) &&
        ((comp == 1 && !c_.alInicio) || !c_.trasCorte || o_.SigueFin == 0)) {
      return true;
    }
  }
  // No "what"-like pronoun beside an interrogative adverb in questions.
  if (e_ != nullptr && (e_->EsPregunta != 0 || e_->TerminaEnExclamacion != 0) &&
      pos == PartOfSpeech::Pronoun && TieneAcepcionDeCategoria(lista_, 'C', 5)) {
    return true;
  }
  // The rules from here on concern expressions; in the other modes the entry has passed.
  if (!E) return false;
  if (pos == PartOfSpeech::Adverb && (EmpiezaCon(titulo, "a ") || EmpiezaCon(titulo, "an ")) && comp == 4 &&
      !PreviaTieneCategoria(e_, 'H', 0) && !PreviaTieneCategoria(e_, 'C', 3)) {
    return true;  // 6
  }
  if (pos == PartOfSpeech::Adverb && comp == 2) {  // 7
    // Both outcomes are final, so such an adverb does not reach the spelling and capitals tests
    // below. It stays at the end of the text or before a functional word.
    if (o_.SigueFin != 0) return false;
    return o_.SigueFuncional == 0;
  }
  if (pos == PartOfSpeech::Adverb &&
      (o_.SiguePalabra != 0 ||
       (o_.SiguePreposicion != 0 && SubcategoriaDeTraduccion(ctx_, r) != 3)) &&
      EsConjuncionMasSustantivo(ctx_, titulo) && SubcategoriaDeTraduccion(ctx_, r) != 5 &&
      !ContieneNo(titulo)) {
    return true;  // 8
  }
  if (pos != PartOfSpeech::Noun && pos != PartOfSpeech::Pronoun && o_.SiguePosesivo != 0) return true;  // 9
  if (pos == PartOfSpeech::Preposition && comp == 3 && o_.SiguePalabra != 0) return true;        // 10
  if (o_.CruzaGuion != 0 && pos != PartOfSpeech::Adjective && pos != PartOfSpeech::Noun && pos != PartOfSpeech::Interjection) {
    return true;  // 11
  }
  if (pos == PartOfSpeech::Preposition && comp == 2 && c_.trasBeOKeep) return true;                // 12
  // At the start of the sentence there is no word to lean on and the entry stays; later it needs a
  // noun or pronoun sense right before it.
  if (pos == PartOfSpeech::Preposition && comp == 1 && c_.palabras >= 1 && !c_.trasNombre) return true;  // 13
  // The headword must be the text (a dash of the text may stand for a
  // blank), save nouns and interjections equal under the dictionary order.
  if (!CompararConGuionPorEspacio(texto, titulo.c_str())) {
    const bool igualEnDiccionario = CompareDictionaryText(titulo, texto_, false) == 0;
    const bool salvado = igualEnDiccionario &&
                         (pos == PartOfSpeech::Interjection ||
                          (pos == PartOfSpeech::Noun && r.Nivel != 2 &&
                           !EmpiezaConPreposicion(ctx_, texto, 0)));
    if (!salvado) return true;
  }
  if ((o_.CruzaGuion == 0 || pos != PartOfSpeech::Adjective) &&
      !CoincidenMayusculas(texto, titulo.c_str(), o_.InicioDeOracion != 0)) {
    return true;  // 15
  }
  const bool textoConGuion = ContieneGuion(texto);
  // A two-word noun whose last word the dictionary knows gives way to its separate words, but is
  // linked with class 2. Capitals can save it: with TipoMayusculas 1 and Patron 0, "White House"
  // stays whole because both words have type 1.
  if (pos == PartOfSpeech::Noun && ContarPalabras(titulo.c_str(), 1) == 2 &&
      UltimaPalabraEnDiccionario(ctx_, texto) && comp != 8 && !textoConGuion &&
      (a_.TipoMayusculas == 0 || a_.TipoMayusculas == a_.Patron ||
       !TodasConMayusculas(texto, a_.TipoMayusculas))) {
    Enlazar(r, 2);  // 16
    return true;
  }
  uint8_t forma = 0;
  const bool verbal = FormaVerbalDePrimeraPalabra(ctx_, texto, forma);
  if (pos == PartOfSpeech::Adjective && verbal && !textoConGuion) {  // 17
    // bit1 protects the entry in this rule, the next and rule 18. bit0 does the opposite: it lets
    // the entry be dropped even after a noun or pronoun.
    if (forma == 20 && !c_.alInicio && !PreviaEsVerboConjugado(e_) && !bit1 &&
        (bit0 || PreviaSinNombreNiPronombre())) {
      return true;
    }
    if (forma == 21 && !bit1 && LibreAntes(0)) return true;
  }
  // A possessive made with "'s" ("one's": "su") is a determiner, at home after a preposition
  // or at the start: dropped there, "in one's body" read "en uno el cuerpo".
  const bool posesivoConS = titulo.size() > 2 &&
                            CompararConApostrofos(titulo.substr(titulo.size() - 2).c_str(), "'s") == 0;
  // What is left here is an adjective expression with no noun, pronoun or verb before it. It is
  // dropped in either case, but linked just when its first word can be a verb form.
  if (pos == PartOfSpeech::Adjective && comp != 14 && !textoConGuion && !ContieneGuion(titulo.c_str()) &&
      !EmpiezaConAdverbioDeModo(texto) && !TerminaEnEd(texto) && forma != 20 && forma != 21 &&
      !bit1 && !posesivoConS && LibreAntes(0)) {
    if (verbal) Enlazar(r, 1);  // 18
    return true;
  }
  // The first word may be a verb here, so the noun is dropped and linked with class 1. A text with
  // a dash also needs a hyphenated verb entry; entradas_ is the list being filtered, so entries
  // already deleted do not count.
  if (pos == PartOfSpeech::Noun && verbal &&
      (ContarPalabras(titulo.c_str(), 1) == 2 || PreviaTieneCategoria(e_, 'F', 1) ||
       PreviaTieneCategoriaMayor(e_, 'F', 2) || PreviaTieneCategoriaMayor(e_, 'H', 0) ||
       (ContieneGuion(titulo.c_str()) && !textoConGuion)) &&
      (!textoConGuion || TieneEntradaConGuionDeCategoria(entradas_, 'K')) &&
      !TieneAcepcionDeCategoria(previa, 'I', 255)) {
    Enlazar(r, 1);  // 19
    return true;
  }
  if (pos == PartOfSpeech::Preposition && CompareDictionaryText(titulo, "more than", false) == 0) return true;  // 20
  if (pos == PartOfSpeech::Adjective && r.Rasgo2 != 14 && EmpiezaConPreposicion(ctx_, titulo.c_str(), 0) &&
      !textoConGuion && !ContieneGuion(titulo.c_str()) && PreviaSinNombreNiPronombre() &&
      !PreviaTieneCategoria(e_, 'K', 6) && !PreviaEsVerboDeClase(e_, 6)) {
    return true;  // 21
  }
  return false;
}

}  // namespace

// The link sits on the list's first sense, so senses must be there beforehand; with an empty list
// nothing is recorded. There is room for one link, and a later call overwrites it. As the filter
// runs from the last entry to the first, the linked entry with the lowest index remains.
void EnlazarExpresion(TColeccion* lista, int32_t posicion, uint8_t palabras, uint8_t parte,
                      uint8_t plural, uint8_t clase) {
  auto* primera = lista == nullptr ? nullptr : static_cast<TAcepcion*>(lista->ObtenerEn(0));
  if (primera == nullptr) return;
  TRegAcepcion& r = primera->Registro();
  r.PosicionExpresion = posicion;
  r.DatoExpresion3 = palabras;
  r.DatoExpresion1 = clase;
  r.TipoDeEnlaceExpresion = plural;
  r.DatoExpresion2 = parte;
}

// texto is both input and output: after retries it holds the shortened text, from which the caller
// can tell which words were covered. The result is false when no sense was added.
bool AgregarAcepcionesDeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    const TOpcionesDeDiccionario& o, TColeccion* lista,
                                    TTira& texto, uint8_t& usoNombrePropio) {
  if (lista == nullptr || texto.Data == nullptr) return false;
  const TOpcionesDeAcepciones& a = o.Acepciones;
  const uint8_t agregadas = estado != nullptr ? estado->PalabrasDeUsuarioPrimero : 0;
  bool agregada = false;
  // Each retry has one word less, so the loop ends.
  while (true) {
    const Contexto c = LeerContexto(estado);
    const std::string actual = texto.Data;
    bool reintentar = false;
    {
      ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, actual.c_str(), 0, 0, agregadas));
      if (a.HaciaMente != 0 || a.Formacion > 0 || a.ModoExpresion != 0 || o.SoloVerbos != 0) {
        Filtro filtro(contexto, estado, o, lista, actual, c, l.lista);
        // Runs backwards because Delete(k) moves the later entries down; going forwards would skip
        // one after each deletion.
        for (int32_t k = l.lista->Count() - 1; k >= 0; --k) {
          TRegistroPalabra r;
          if (l.lista->GetRecord(k, r) && filtro.Borrar(r)) l.lista->Delete(k);
        }
      }
      if (l.lista->Count() > 0) {
        TOpcionesDeAcepciones op = a;
        op.Texto = actual.c_str();
        op.Forzar = 0;
        op.PosicionIngles = -1;
        op.PosicionTraduccion = -1;
        op.PrimeraPalabra = c.palabras == 0 ? 1 : 0;
        agregada = AgregarAcepcionesEspeciales(contexto, estado, l.lista, lista, op, usoNombrePropio);
      } else if (o.VariasExpresiones != 0 && a.ModoExpresion != 0) {
        // Retries need an empty result in expression mode with VariasExpresiones set. Entries that
        // survive the filter end the search even if no sense comes of them.
        reintentar = true;
      }
    }
    if (!reintentar) break;
    // Shorter by the last word; a single word is no expression.
    std::size_t corte = std::string::npos;
    for (std::size_t k = 0; k < actual.size(); ++k) {
      if (actual[k] == ' ' || static_cast<unsigned char>(actual[k]) == 160) corte = k;
    }
    // "in front of the" shrinks to "in front of" and then "in front". The next cut would leave the
    // single word "in", so the loop stops before assigning it and texto keeps "in front".
    if (corte == std::string::npos) break;
    const std::string resto = actual.substr(0, corte);
    if (ContarPalabras(resto.c_str(), 1) <= 1) break;
    texto.AssignString(resto);
  }
  // One noun of the field is enough to mark the adjectives of the whole list, including those
  // present before this call. Adjectives with a field of their own keep it.
  if (agregada && Alguna(lista, [](const TRegAcepcion& r) {
        return r.Letra() == 'H' && r.CampoTematico == kCampoNacionalidades;
      })) {
    for (int32_t j = 0; j < lista->Count; ++j) {
      TRegAcepcion& r = static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
      if (r.Letra() == 'A' && r.CampoTematico == 0) r.CampoTematico = kCampoNacionalidades;
    }
  }
  return agregada;
}

}  // namespace parlino
