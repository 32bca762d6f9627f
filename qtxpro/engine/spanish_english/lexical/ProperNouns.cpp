/*
 * Gives capitalized words readings as proper names, orders or drops those readings, and builds
 * expression readings for joined names, percentages and large numbers. The passes share the
 * sentence state: a table with one collection of readings per word, and token lists indexed by the
 * same word positions. A reading that covers several words sits on the first of them, and
 * LongitudDeExpresion counts the words after it. DecidirNombrePropio makes name readings with
 * position -1, and the adjusting and joining passes later tell them from dictionary names by that
 * value, so it has to run before them. The last two passes reorder words and remove readings.
 */
#include "qtxpro/engine/spanish_english/lexical/ProperNouns.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"

namespace parlino {
namespace {

// Wildcard for a subcategory argument: PalabraTieneLetraYSubcategoria then compares the letter
// alone.
constexpr uint8_t kCualquiera = 255;
// The same part of speech that the letter 'H' asks for, since letters count from 'A' as 0.
constexpr uint8_t kSustantivo = 7;

// Null for an index outside the table, so callers can probe i - 1 or i + 2 at the sentence edges
// without checking first.
TColeccion* Palabra(const TRegGlobalEsp* e, int32_t i) {
  const TColeccion* t = e->TablaOriginal;
  if (t == nullptr || i < 0 || i >= t->Count) return nullptr;
  return static_cast<TColeccion*>(t->ObtenerEn(static_cast<uint16_t>(i)));
}

int32_t Palabras(const TRegGlobalEsp* e) {
  return e->TablaOriginal == nullptr ? 0 : e->TablaOriginal->Count;
}

bool Puede(const TRegGlobalEsp* e, int32_t i, char letra, uint8_t sub = kCualquiera) {
  return PalabraTieneLetraYSubcategoria(Palabra(e, i), letra, sub);
}

bool TieneForma(const TRegGlobalEsp* e, int32_t i, const char* forma) {
  return BuscarLecturaPorForma(e->TablaOriginal, i, forma) >= 0;
}

// Reads the working token, not a reading, so it gives the word as the sentence has it. Null when
// the position has no token, which callers have to test before strcmp.
const char* TextoDeFicha(const TRegGlobalEsp* e, int32_t i) {
  const TFicha* f = FichaEn(e->FichasDeTrabajo, i);
  return f == nullptr ? nullptr : TextoDe(f->Texto);
}

// Some reading of word i is a comma-like sign ("," or "...").
bool TieneLecturaDeComa(const TRegGlobalEsp* e, int32_t i) {
  const TColeccion* lecturas = Palabra(e, i);
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && EsPuntuacionDeComa(l->FormaEspanola)) return true;
  }
  return false;
}

bool EsComillasDobles(const char* t) { return t != nullptr && std::strcmp(t, "\"") == 0; }

// False at either end of the sentence, where one neighbour has no text.
bool EntreComillas(const TRegGlobalEsp* e, int32_t i) {
  return EsComillasDobles(TextoDeFicha(e, i - 1)) && EsComillasDobles(TextoDeFicha(e, i + 1));
}

// Position -1 marks the readings made by CrearLecturaNombrePropio and kPosicionDeRegla those built
// by the rules below, so a name with any other position counts as a dictionary entry.
bool EsPropioDelDiccionario(const TLecturaEsp& l) {
  return l.ParteDeOracion == kSustantivo && (l.Subcategoria == 4 || l.Subcategoria == 5) &&
         l.PosicionEspanola != -1 && l.PosicionEspanola != kPosicionDeRegla;
}

// The readings of a collection that pass the test, freed and removed.
template <typename F>
bool BorrarLecturas(TColeccion* lecturas, F quitar) {
  bool alguna = false;
  // Runs from the last reading down, so a removal shifts only readings already visited. A null
  // collection starts at -1 and skips the loop.
  for (int32_t r = lecturas == nullptr ? -1 : lecturas->Count - 1; r >= 0; --r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && quitar(*l)) {
      // Taken out of the collection before it is freed, so the collection is not left holding a
      // dead pointer.
      lecturas->BorrarEn(static_cast<uint16_t>(r));
      LiberarLectura(l);
      alguna = true;
    }
  }
  return alguna;
}

// Moves the pointer itself, so the reading keeps its identity, but the indexes after r drop by
// one. Callers moving several readings must find each one again.
void MoverAlFinal(TColeccion* lecturas, int32_t r) {
  void* l = lecturas->ObtenerEn(static_cast<uint16_t>(r));
  if (l == nullptr) return;
  lecturas->BorrarEn(static_cast<uint16_t>(r));
  lecturas->Agregar(l);
}

// The destination is counted after the removal: moving index 2 of [X, D, M] to 1 gives [X, M, D].
void MoverA(TColeccion* lecturas, int32_t r, int32_t destino) {
  void* l = lecturas->ObtenerEn(static_cast<uint16_t>(r));
  if (l == nullptr) return;
  lecturas->BorrarEn(static_cast<uint16_t>(r));
  lecturas->InsertarEn(static_cast<uint16_t>(destino), l);
}

bool EsPrefijoDeMarca(const TRegGlobalEsp* e, int32_t i) {
  const char* t = TextoDeFicha(e, i);
  if (t == nullptr) return false;
  return EsComillasDobles(t) || std::strcmp(t, "-") == 0 || std::strcmp(t, "(") == 0;
}

// Treats a missing text as not found, so neighbours past the sentence edge can be passed straight
// in.
bool ExisteEnCategoria(TArchivosDiccionario* c, const char* t, char letra, uint8_t sub) {
  return t != nullptr && ExistePalabraEspanolaConCategoria(c, t, letra, sub);
}

}  // namespace

// Letters stand for part of speech numbers, 'A' for 0, so 'H' finds 7. Letter and subcategory must
// match on the same reading, and a null collection gives false.
bool PalabraTieneLetraYSubcategoria(const TColeccion* lecturas, char letra, uint8_t sub) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && 'A' + l->ParteDeOracion == letra && (sub == kCualquiera || l->Subcategoria == sub))
      return true;
  }
  return false;
}

// Appends an engine-made name reading and returns its index, or returns false with `indice` at -1
// and the collection unchanged.
bool CrearLecturaNombrePropio(TRegGlobalEsp* e, const char* texto, TColeccion* lecturas,
                              int32_t& indice, bool inicial) {
  indice = -1;
  if (e == nullptr || texto == nullptr || lecturas == nullptr) return false;
  // Refused in any capitalization, before the capitals are looked at.
  if (IgualesSinMayusculas(texto, "dios")) return false;
  const bool porciento = std::strcmp(texto, "%") == 0;
  // The percent sign has no capitals to check and passes directly. Other texts need to pass only
  // one of the two checks, so `inicial` can widen what is accepted but not narrow it.
  if (!porciento && !ComprobarMayusculas(texto, inicial) && !ComprobarMayusculas(texto, false))
    return false;
  TLecturaEsp* l = CrearLectura();
  if (l == nullptr) return false;
  TTira forma(5, 5);
  forma.AssignPChar(texto);
  QuitarCorchetes(forma);
  l->FormaEspanola.AssignPChar(TextoDe(forma));
  l->FormaInglesa.AssignPChar(TextoDe(forma));
  l->PosicionEspanola = -1;
  l->PosicionInglesa = -1;
  l->HechaPorElMotor = 1;
  l->ParteDeOracion = kSustantivo;
  l->ParteDeOracionOriginal = kSustantivo;
  l->Nivel = 1;
  const std::string ingles = TextoDe(forma);
  // Gender is guessed from the last letter: "Marta" gets 2, "Pedro" gets 1. The empty test covers
  // a text with nothing left once its brackets are gone, for which back() would be undefined.
  l->GeneroDeForma = (!ingles.empty() && (ingles.back() == 'a' || ingles.back() == 'A')) ? 2 : 1;
  l->NumeroDeForma = 1;
  l->Genero = 1;
  l->Subcategoria = porciento ? 1 : 5;
  // Classified from the text as given, while the two forms above had their brackets removed.
  l->ClaseDeMayusculas = static_cast<uint8_t>(ObtenerTipoDeMayusculas(texto));
  lecturas->Agregar(l);
  indice = lecturas->Count - 1;
  return true;
}

// Looks for a noun that is not a name (subcategory neither 4 nor 5) whose own form starts with a
// capital. Only A to Z count, so an accented initial does not. DecidirNombrePropio uses it to
// avoid adding a name beside such a noun.
bool TieneNombreComunConMayuscula(const TColeccion* lecturas) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr || l->ParteDeOracion != kSustantivo) continue;
    const char c = TextoDe(l->FormaEspanola)[0];
    if (c >= 'A' && c <= 'Z' && l->Subcategoria != 4 && l->Subcategoria != 5) return true;
  }
  return false;
}

// Three routes lead to a name reading: a short word of capitals type 2 between neutral neighbours,
// a type 1 word inside double quotes, or a type 1 word that none of the exclusions stops. The
// first route that matches decides, and a refusal by CrearLecturaNombrePropio does not fall
// through to the next.
void DecidirNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TColeccion* lecturas,
                         bool oracionEnTitulo, const char* siguiente, const char* anterior,
                         const char* texto) {
  if (e == nullptr || lecturas == nullptr || texto == nullptr) return;
  const int32_t tipo = ObtenerTipoDeMayusculas(texto);
  // Sub-5 readings made before this one, whose written gender a new one takes.
  int32_t previa = -1;
  for (int32_t r = 0; r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->ParteDeOracion == kSustantivo && l->Subcategoria == 5 && l->GeneroDeForma != 0) {
      previa = r;
      break;
    }
  }
  // A missing neighbour is neutral. One of capitals type 2 is not, nor is one the dictionary lists
  // under 'G', 'B' with subcategory 1, or 'I'.
  auto vecinoNeutro = [&](const char* v) {
    if (v == nullptr) return true;
    if (ObtenerTipoDeMayusculas(v) == 2) return false;
    return !ExisteEnCategoria(contexto, v, 'G', kCualquiera) && !ExisteEnCategoria(contexto, v, 'B', 1) &&
           !ExisteEnCategoria(contexto, v, 'I', kCualquiera);
  };

  int32_t indice = -1;
  bool hecha = false;
  // The length is in bytes, so six is the longest text this route takes.
  if (tipo == 2 && std::strlen(texto) < 7 && e->MayusculasDeOracion != 1 && vecinoNeutro(siguiente) &&
      vecinoNeutro(anterior)) {
    hecha = CrearLecturaNombrePropio(e, texto, lecturas, indice, false);
  } else if (tipo == 1 && e->MayusculasDeOracion != 1 && EsComillasDobles(siguiente) &&
             EsComillasDobles(anterior)) {
    hecha = CrearLecturaNombrePropio(e, texto, lecturas, indice, true);
  } else {
    static constexpr const char* kNunca[] = {"saint", "dear", "company", "co", "institution",
                                             "institute", "system", "corporation", "corp"};
    // A single reason is enough to exclude the word. Outside a title sentence, PalabrasSonPropias
    // must also be set for this route to make a name.
    bool excluida = tipo != 1 || e->MayusculasDeOracion == 1 ||
                    PalabraTieneLetraYSubcategoria(lecturas, 'I', kCualquiera) ||
                    PalabraTieneLetraYSubcategoria(lecturas, 'A', 2) ||
                    PalabraTieneLetraYSubcategoria(lecturas, 'A', 4) ||
                    PalabraTieneLetraYSubcategoria(lecturas, 'F', 1) ||
                    (!oracionEnTitulo && e->PalabrasSonPropias == 0) || TieneNombreComunConMayuscula(lecturas) ||
                    EsParentesco(texto);
    // Compared as whole words without regard to case, so "Corp" is excluded but "Corpus" is not.
    for (const char* n : kNunca) excluida = excluida || IgualesSinMayusculas(texto, n);
    if (!excluida) {
      const bool inicial = PalabraTieneLetraYSubcategoria(lecturas, 'H', 4);
      hecha = CrearLecturaNombrePropio(e, texto, lecturas, indice, inicial);
    }
  }
  if (!hecha) return;
  TLecturaEsp* nueva = LecturaDeColeccion(lecturas, indice);
  if (previa >= 0) {
    // `previa` is still a valid index because the new reading was appended at the end.
    nueva->GeneroDeForma = LecturaDeColeccion(lecturas, previa)->GeneroDeForma;
  } else if (std::strlen(texto) == 1 && texto[0] >= 'A' && texto[0] <= 'Z') {
    // A lone letter from A to Z is moved from subcategory 5 to 1, and so is no longer seen by the
    // passes that look for 'H' with 5.
    nueva->Subcategoria = 1;
    nueva->GeneroDeForma = 2;
  }
}

// Supplies the neighbours from the working tokens. At the sentence edges they are null, which
// DecidirNombrePropio takes as neutral.
void TratarNombrePropio(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t indice,
                        bool oracionEnTitulo, const char* texto, TColeccion* lecturas) {
  if (e == nullptr) return;
  DecidirNombrePropio(contexto, e, lecturas, oracionEnTitulo, TextoDeFicha(e, indice + 1),
                      TextoDeFicha(e, indice - 1), texto);
}

// Works word by word: first it may delete made names that only a sentence start explains, then it
// orders the name readings that remain. Words without an 'H' 5 reading are not reordered.
void AjustarLecturasDeNombrePropio(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr) return;
  bool trasArticulo = false;
  bool consideradoAntes = false;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i < n; ++i) {
    TColeccion* w = Palabra(e, i);
    // The flag set by an 'I' word lasts through following words that can be 'A' or 'H', and the
    // first word that can be none of these clears it.
    if (Puede(e, i, 'I')) trasArticulo = true;
    else if (!Puede(e, i, 'A') && !Puede(e, i, 'H')) trasArticulo = false;

    // Unknown words beside unknown words read as names.
    if (Puede(e, i, 'H', 1) && !TieneLecturaDelDiccionario(w) &&
        ((i > 0 && (!TieneLecturaDelDiccionario(Palabra(e, i - 1)) || Puede(e, i - 1, 'B', 1))) ||
         (i + 1 < n && !TieneLecturaDelDiccionario(Palabra(e, i + 1))))) {
      MarcarDesconocidosComoPropios(w);
    }
    if (!Puede(e, i, 'H', 5)) continue;

    // A capital the sentence start explains may be no name at all.
    const bool alInicio = i == 0 || EsPrefijoDeMarca(e, i - 1);
    const char* sig = TextoDeFicha(e, i + 1);
    const bool siguienteEsS = sig != nullptr && std::strcmp(sig, "'s") == 0;
    // Double quotes on both sides rule the doubt out. Otherwise a following "'s" usually speaks
    // for a name, with "there" excepted because "There's" at a sentence start is no possessive. A
    // word that can be 'I', 'J' and 'F' 1 is in doubt whatever follows it.
    const bool candidato =
        alInicio && !EntreComillas(e, i) &&
        ((e->PrimeraPalabraEsPropia == 0 && (!siguienteEsS || IgualesSinMayusculas(TextoDeFicha(e, i), "there"))) ||
         (Puede(e, i, 'I') && Puede(e, i, 'J') && Puede(e, i, 'F', 1)));
    if (candidato) {
      consideradoAntes = true;
      // A word unknown to the dictionary has no other reading to fall back on, so its name stays.
      // So does one the dictionary itself lists as a name.
      bool conserva = !TieneLecturaDelDiccionario(w);
      for (int32_t r = 0; r < w->Count && !conserva; ++r) conserva = EsPropioDelDiccionario(*LecturaDeColeccion(w, r));
      const bool enSerie = Puede(e, i + 1, 'H', 5) ||
                           (Puede(e, i + 2, 'H', 5) && (Puede(e, i + 1, 'B', 1) || TieneForma(e, i + 1, ",")));
      if (enSerie && Puede(e, i, 'I') && Puede(e, i, 'J') && !Puede(e, i, 'F', 1) && !Puede(e, i, 'I') &&
          !Puede(e, i, 'G') && !Puede(e, i, 'B'))
        conserva = true;
      if (!conserva) {
        // Only names with no English position go, which are the made ones. Dictionary names and
        // joined names stay.
        BorrarLecturas(w, [](const TLecturaEsp& l) {
          return l.ParteDeOracion == kSustantivo && l.Subcategoria == 5 && l.PosicionInglesa == -1;
        });
        continue;
      }
    }

    // Order of what stays.
    int32_t delDiccionario = -1;
    int32_t hecha = -1;
    for (int32_t r = 0; r < w->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(w, r);
      if (delDiccionario < 0 && EsPropioDelDiccionario(*l)) delDiccionario = r;
      if (hecha < 0 && l->ParteDeOracion == kSustantivo && l->Subcategoria == 5 && !EsPropioDelDiccionario(*l) &&
          l->ClaseDeMayusculas != 2)
        hecha = r;
    }
    const bool enMedio = i > 0 && !EsComillasDobles(TextoDeFicha(e, i - 1)) &&
                         !(TextoDeFicha(e, i - 1) != nullptr && std::strcmp(TextoDeFicha(e, i - 1), "-") == 0);
    // Inside a sentence the ordinary readings come first, then the dictionary name, then the made
    // one. Both pointers are taken before anything moves, because the first move shifts the
    // indexes.
    if (enMedio && e->SustantivosSonPropios == 0 && e->PropiosLiterales == 0) {
      void* d = (delDiccionario >= 0 && !consideradoAntes) ? w->ObtenerEn(static_cast<uint16_t>(delDiccionario)) : nullptr;
      void* h = hecha >= 0 ? w->ObtenerEn(static_cast<uint16_t>(hecha)) : nullptr;
      if (d != nullptr) MoverAlFinal(w, w->BuscarIndice(d));
      if (h != nullptr) MoverAlFinal(w, w->BuscarIndice(h));
    } else if (delDiccionario < 0 || e->PropiosLiterales != 0) {
      // With no dictionary name to prefer, the made one leads, unless the flag set by an earlier
      // 'I' word still holds.
      if (hecha >= 0 && !trasArticulo) MoverA(w, hecha, 0);
    } else {
      // The dictionary name goes first and the made one second: [X, D, M] becomes [D, X, M] and
      // then [D, M, X]. The made reading is looked up again because the first move may have
      // shifted it.
      void* h = hecha >= 0 ? w->ObtenerEn(static_cast<uint16_t>(hecha)) : nullptr;
      MoverA(w, delDiccionario, 0);
      if (h != nullptr) MoverA(w, w->BuscarIndice(h), 1);
    }
  }
}

// Joins a run of two or more name words into one reading on the first word. The single-word
// readings stay, so later choices can still take the words apart.
void UnirNombresPropiosEspanoles(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  auto propia = [&](int32_t i) { return Puede(e, i, 'H', 5) || Puede(e, i, 'H', 4); };
  auto textoDe = [&](int32_t i) -> std::string {
    const TColeccion* w = Palabra(e, i);
    const char* t = TextoDeFicha(e, i);
    const TLecturaEsp* l = LecturaDeColeccion(w, 0);
    // The form "[...]" is a placeholder, so the real text comes from the token text kept in the
    // reading.
    if (l != nullptr && std::strcmp(TextoDe(l->FormaEspanola), "[...]") == 0) return TextoDe(l->TextoDeFicha);
    return t == nullptr ? "" : t;
  };
  for (int32_t i = 0; i < n; ++i) {
    if (!propia(i)) continue;
    if (ObtenerTipoDeMayusculas(TextoDeFicha(e, i)) == 2) return;
    int32_t fin = i + 1;
    size_t largo = 0;
    while (fin < n && propia(fin) && ObtenerTipoDeMayusculas(TextoDeFicha(e, fin)) != 2) {
      // One for the joining space plus the word: adding "Carlos" counts 7.
      const size_t mas = 1 + textoDe(fin).size();
      if (largo + mas > kMaxTextoDeNombre) {
        // A name cut by the limit gives up its last word that fitted too.
        if (fin - i > 1) --fin;
        break;
      }
      largo += mas;
      ++fin;
    }
    if (fin - i < 2) continue;
    bool todasPropias = true;
    for (int32_t k = i; k < fin; ++k) {
      const TColeccion* w = Palabra(e, k);
      for (int32_t r = 0; r < w->Count; ++r) {
        const TLecturaEsp* l = LecturaDeColeccion(w, r);
        // A name reading that the engine did not make, yet has no dictionary position, blocks the
        // join of the whole run.
        if (l->ParteDeOracion == kSustantivo && (l->Subcategoria == 4 || l->Subcategoria == 5) &&
            l->HechaPorElMotor == 0 && !EsPropioDelDiccionario(*l))
          todasPropias = false;
      }
    }
    if (!todasPropias) continue;
    TColeccion* primera = Palabra(e, i);
    const TLecturaEsp* base = nullptr;
    for (int32_t r = 0; r < primera->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(primera, r);
      if (l->ParteDeOracion != kSustantivo || (l->Subcategoria != 4 && l->Subcategoria != 5)) continue;
      if (base == nullptr) base = l;
      // A reading with position -1 is preferred as the model for the joined name; otherwise the
      // first name reading serves. The model supplies the gender and the subcategory trait.
      if (l->PosicionEspanola == -1) {
        base = l;
        break;
      }
    }
    if (base == nullptr) continue;
    std::string nombre;
    for (int32_t k = i; k < fin; ++k) {
      if (k > i) nombre += ' ';
      nombre += propia(k) ? textoDe(k) : "XXX";
    }
    TLecturaEsp* l = CrearLecturaComo(base, 'H', 5, base->RasgoDeSubcategoria, base->Genero);
    if (l == nullptr) continue;
    l->FormaEspanola.AssignString(nombre);
    l->FormaInglesa.AssignString(nombre);
    l->PosicionEspanola = kPosicionDeRegla;
    l->PosicionInglesa = kPosicionDeRegla;
    // Counts the words after the first: a run of three gives 2.
    l->LongitudDeExpresion = static_cast<uint8_t>(fin - i - 1);
    primera->Agregar(l);
    // When the word after the run can be an 'A', the name also gets an 'A' 11 reading of the same
    // span.
    if (Puede(e, fin, 'A')) {
      if (TLecturaEsp* a = CrearLecturaComo(l, 'A', 11, l->RasgoDeSubcategoria, l->Genero)) primera->Agregar(a);
    }
    // The loop's own increment then lands on the first word after the run.
    i = fin - 1;
  }
}

// Extends quantities followed by "de" so that the preposition becomes part of the expression, and
// adds an "approximately" reading to "alrededor de" before a number.
void TratarPorcentajesYMillones(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n; ++i) {
    TColeccion* w = Palabra(e, i);
    // An 'A' 8 reading is preferred, and the percent forms are searched only when there is none.
    int32_t r = BuscarLecturaPorLetra(e->TablaOriginal, i, 'A', 8);
    bool porCiento = false;
    if (r < 0) {
      for (const char* f : {"%", "porciento", "por ciento"}) {
        if (r < 0) r = BuscarLecturaPorForma(e->TablaOriginal, i, f);
      }
    }
    TLecturaEsp* q = LecturaDeColeccion(w, r);
    if (q != nullptr) {
      const std::string forma = TextoDe(q->FormaEspanola);
      porCiento = IgualesSinMayusculas(forma.c_str(), "por ciento");
      // Index of the word after the quantity. "por ciento" may itself span words: with one extra
      // word, `tras` is i + 2.
      const int32_t tras = i + 1 + (porCiento ? q->LongitudDeExpresion : 0);
      bool cantidad = false;
      for (const char* f : {"millones", "mill\xF3n", "billones", "bill\xF3n", "%", "porciento", "por ciento"})
        cantidad = cantidad || IgualesSinMayusculas(forma.c_str(), f);
      // Catches quantities that end in a multiplier: in "5 millones" the last nine characters
      // equal " millones". The leading space keeps a longer word with the same ending from
      // matching.
      for (const char* f : {" millones", " billones", " mill\xF3n", " bill\xF3n"}) {
        const size_t m = std::strlen(f);
        cantidad = cantidad || (forma.size() >= m && IgualesSinMayusculas(forma.c_str() + forma.size() - m, f));
      }
      if (cantidad && TieneForma(e, tras, "de")) {
        const uint8_t largo = static_cast<uint8_t>(tras - i);
        // "por ciento" is rewritten in place, so its reading without "de" is gone. The other
        // quantities keep theirs and get a copy.
        if (porCiento) {
          q->ParteDeOracion = 0;
          q->Subcategoria = 1;
          q->FormaEspanola.AppendPChar(" de");
          q->FormaInglesa.AppendPChar(" of");
          q->LongitudDeExpresion = largo;
        } else {
          const bool numero = q->ParteDeOracion == 0 && q->Subcategoria == 8;
          TLecturaEsp* c = CrearLecturaComo(q, 'A', 1, q->RasgoDeSubcategoria, q->Genero);
          if (c != nullptr) {
            c->FormaEspanola.AppendPChar(" de");
            // A number takes no "of" in English, so only the Spanish form grows; other quantities
            // get " of" too.
            if (numero) c->NumeroDeForma = 0;
            else c->FormaInglesa.AppendPChar(" of");
            c->PosicionEspanola = kPosicionDeRegla;
            c->PosicionInglesa = kPosicionDeRegla;
            c->LongitudDeExpresion = largo;
            w->Agregar(c);
          }
        }
        // With the loop's increment the scan goes on after "de".
        i = tras;
        continue;
      }
    }
    // The number is looked for two words on, past "alrededor" and "de".
    if (const int32_t a = BuscarLecturaPorForma(e->TablaOriginal, i, "alrededor de");
        a >= 0 && Puede(e, i + 2, 'A', 8)) {
      TLecturaEsp* c = CrearLecturaComo(LecturaDeColeccion(w, a), 'C', 8, 0, 0);
      if (c != nullptr) {
        c->FormaInglesa.AssignPChar("approximately");
        c->PosicionEspanola = kPosicionDeRegla;
        c->PosicionInglesa = kPosicionDeRegla;
        w->Agregar(c);
      }
    }
  }
}

// Joins a number in figures with the multiplier after it into one 'A' 8 reading, leaving the plain
// number reading in place.
void TratarNumeroConMultiplicador(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr) return;
  struct Multiplicador {
    const char* espanol;
    const char* ingles;
  };
  static constexpr Multiplicador kMultiplicadores[] = {{"mil", " thousand"},
                                                        {"millones", " million"},
                                                        {"mill\xF3n", " million"},
                                                        {"bill\xF3n", " billion"},
                                                        {"billones", " billion"}};
  const int32_t n = Palabras(e);
  for (int32_t i = 0; i + 1 < n; ++i) {
    const int32_t r = BuscarLecturaPorLetra(e->TablaOriginal, i, 'A', 8);
    // Both are required: the 'A' 8 reading serves as the model, and the token itself must be
    // numeric, so a number written as a word is passed over unless TokenEsNumerico accepts it.
    if (r < 0 || !TokenEsNumerico(e, i)) continue;
    const Multiplicador* m = nullptr;
    for (const Multiplicador& x : kMultiplicadores) {
      if (m == nullptr && TieneForma(e, i + 1, x.espanol)) m = &x;
    }
    if (m == nullptr) continue;
    TColeccion* w = Palabra(e, i);
    const TLecturaEsp* numero = LecturaDeColeccion(w, r);
    // "5 millones de personas" is "5 million people": the span takes in
    // "de", which has no English word of its own here.
    const bool conDe = std::strcmp(m->espanol, "mil") != 0 && TieneForma(e, i + 2, "de");
    // Words beyond the number itself. For "5 millones de personas" it is 2, and the scan goes on
    // at "personas".
    const int32_t largo = conDe ? 2 : 1;
    TLecturaEsp* c = CrearLecturaComo(numero, 'A', 8, numero->RasgoDeSubcategoria, numero->Genero);
    if (c == nullptr) continue;
    c->NumeroDeForma = 2;
    c->PosicionEspanola = kPosicionDeRegla;
    c->PosicionInglesa = kPosicionDeRegla;
    c->FormaInglesa.AppendPChar(m->ingles);
    c->FormaEspanola.AppendPChar(" ");
    c->FormaEspanola.AppendPChar(m->espanol);
    if (conDe) c->FormaEspanola.AppendPChar(" de");
    c->LongitudDeExpresion = static_cast<uint8_t>(largo);
    w->Agregar(c);
    // A span ending in "de" still needs its noun, so only the form without it also gets an 'F' 5
    // reading.
    if (!conDe) {
      if (TLecturaEsp* p = CrearLecturaComo(c, 'F', 5, c->RasgoDeSubcategoria, c->Genero)) w->Agregar(p);
    }
    i += largo;
  }
}

// Moves a word with a part 9 reading forward by the number of places in PalabrasAntes, changing
// the order of the table itself. Word indexes taken before this pass may no longer point to the
// same word.
void MoverVerbosTrasPalabra(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr || e->TablaOriginal == nullptr) return;
  TColeccion* tabla = e->TablaOriginal;
  for (int32_t i = 0; i + 1 < tabla->Count; ++i) {
    const TColeccion* w = Palabra(e, i);
    int32_t k = 0;
    for (int32_t r = 0; r < w->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(w, r);
      // The first such reading decides for the word; later ones with another count are not looked
      // at.
      if (l->ParteDeOracion == 9 && l->PalabrasAntes > 0) {
        k = l->PalabrasAntes;
        break;
      }
    }
    int32_t p = i;
    // Each step swaps the word with its right neighbour. With i = 3 and k = 2 it ends at 5, and
    // the words from 4 and 5 now stand at 3 and 4. The end of the table cuts the move short.
    for (; k > 0 && p + 1 < tabla->Count; --k, ++p) {
      TColeccion* otra = Palabra(e, p + 1);
      // A word that is passed over keeps only its adverb, subcategory 1 conjunction, undecided and
      // comma-like readings.
      BorrarLecturas(otra, [](const TLecturaEsp& l) {
        const bool guarda = l.ParteDeOracion == PartOfSpeech::Adverb ||
                            (l.ParteDeOracion == PartOfSpeech::Conjunction && l.Subcategoria == 1) ||
                            l.ParteDeOracion == kParteSinDecidir || EsPuntuacionDeComa(l.FormaEspanola);
        return !guarda;
      });
      void* a = tabla->ObtenerEn(static_cast<uint16_t>(p));
      tabla->PonerEn(static_cast<uint16_t>(p), otra);
      tabla->PonerEn(static_cast<uint16_t>(p + 1), a);
      // Both token lists trade the same places, so every word keeps its
      // token and the alignment its source text.
      for (TColeccion* fichas : {e->Fichas, e->FichasDeTrabajo}) {
        if (fichas == nullptr || p + 1 >= fichas->Count) continue;
        void* f = fichas->ObtenerEn(static_cast<uint16_t>(p));
        fichas->PonerEn(static_cast<uint16_t>(p), fichas->ObtenerEn(static_cast<uint16_t>(p + 1)));
        fichas->PonerEn(static_cast<uint16_t>(p + 1), f);
      }
    }
    // Continues after the moved word, which would otherwise be met again at its new place and
    // moved once more.
    i = p;
  }
}

// Deletes part 3 readings that cover several words unless their surroundings support them. The
// lambda returns false to keep a reading, and each test in it is one ground for keeping. The
// result tells whether any reading was deleted.
bool QuitarInterjeccionesNoAisladas(TArchivosDiccionario*, TRegGlobalEsp* e) {
  if (e == nullptr) return false;
  bool quitada = false;
  const int32_t n = Palabras(e);
  auto marcaDeApertura = [&](int32_t p) {
    const char* t = TextoDeFicha(e, p);
    if (t == nullptr) return false;
    return std::strcmp(t, "(") == 0 || std::strcmp(t, "{") == 0 || TieneLecturaDeComa(e, p) ||
           (t[0] != '\0' && t[1] == '\0' && (EsComillaDeApertura(t[0]) || t[0] == '-')) ||
           (static_cast<unsigned char>(t[0]) == 150 || static_cast<unsigned char>(t[0]) == 151);
  };
  auto marcaDeCierre = [&](int32_t p) {
    const char* t = TextoDeFicha(e, p);
    if (t == nullptr) return false;
    return std::strcmp(t, ")") == 0 || std::strcmp(t, "}") == 0 || TieneLecturaDeComa(e, p) ||
           (t[0] != '\0' && t[1] == '\0' && (EsComillaDeCierre(t[0]) || t[0] == '-')) ||
           (static_cast<unsigned char>(t[0]) == 150 || static_cast<unsigned char>(t[0]) == 151);
  };
  for (int32_t i = 0; i < n; ++i) {
    TColeccion* w = Palabra(e, i);
    const bool alInicio = i == 0 || marcaDeApertura(i - 1);
    // The deletion stands before the || so that it runs for each word, even after an earlier word
    // has set `quitada`.
    quitada = BorrarLecturas(w, [&](const TLecturaEsp& l) {
      // Readings of a single word have length 0 and are left alone.
      if (l.ParteDeOracion != 3 || l.LongitudDeExpresion == 0) return false;
      const int32_t ultima = i + l.LongitudDeExpresion;
      for (int32_t p = i + 1; p <= ultima; ++p) {
        // A comma-like sign anywhere after the first word of the span keeps the reading.
        if (TieneLecturaDeComa(e, p)) return false;
      }
      if (i > 0 && l.RasgoDeSubcategoria == 2 && BuscarLecturaPorForma(e->TablaOriginal, i - 1, "decir") >= 0)
        return false;
      if (i >= 2) {
        for (int32_t p = i - 2; p >= 0; --p) {
          const TColeccion* antes = Palabra(e, p);
          for (int32_t r = 0; r < antes->Count; ++r) {
            const TLecturaEsp* x = LecturaDeColeccion(antes, r);
            // Keeps the reading when an earlier part 3 expression ends two words before it. For i
            // = 4, one at 0 with length 2 ends at 2, leaving a single word between them.
            if (x->ParteDeOracion == 3 && x->LongitudDeExpresion > 0 && p + x->LongitudDeExpresion == i - 2)
              return false;
          }
        }
      }
      const int32_t tras = ultima + 1;
      // The word right after the span can justify the reading too, depending on its trait: a 'B' 1
      // does so unless the trait is 1, a 'B' 2 only when it is 2.
      if ((Puede(e, tras, 'B', 1) && l.RasgoDeSubcategoria != 1) ||
          (Puede(e, tras, 'B', 2) && l.RasgoDeSubcategoria == 2))
        return false;
      // The reading's Spanish form is the dictionary headword, written in
      // lower case whatever the sentence's capitals ("gracias por").
      if (alInicio && strncasecmp(TextoDe(l.FormaEspanola), "gracias ", 8) == 0) return false;
      // Standing alone between an opening and a closing mark, or the sentence edges, is enough to
      // keep it. With trait 1 it must also be at the very start of the sentence.
      if (alInicio && (tras >= n || marcaDeCierre(tras)) && (l.RasgoDeSubcategoria != 1 || i == 0))
        return false;
      return true;
    }) || quitada;
  }
  return quitada;
}

}  // namespace parlino
