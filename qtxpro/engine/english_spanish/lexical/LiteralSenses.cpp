/*
 * Builds senses that no dictionary entry backs, and traces -able and -ly words to a known stem.
 * Both builders fill a TRegAcepcion with positions of -1 and SinDiccionario set, take its snapshot
 * and append it to the word's list. ComprobarNombrePropio stands in front of the proper-name
 * builder: it weighs the senses already in the list and the neighbouring texts, picks the capitals
 * mode and then corrects the sense just added, so the word's other senses have to be gathered
 * before it runs. The stem tests touch no list and hand the stem back through raiz.
 */
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/LiteralSenses.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

const TRegAcepcion& Registro(const TColeccion* lista, int32_t j) {
  return static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// Folds the capitals of t but not those of fin, so fin must be given in lower case: "STATION" ends
// in "tion".
bool TerminaEn(const std::string& t, const char* fin) {
  const std::size_t n = std::strlen(fin);
  if (t.size() < n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    char c = t[t.size() - n + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != fin[k]) return false;
  }
  return true;
}

bool EsPalabra(TArchivosDiccionario* contexto, const std::string& t, uint8_t parte,
               uint8_t agregadasPrimero) {
  uint8_t indicador = 0;
  return !t.empty() &&
         ExistePalabraEnDiccionario(contexto, t.c_str(), 1, parte, indicador, agregadasPrimero);
}

}  // namespace

namespace {

// An e-mail or web address: "name@host.domain", "scheme://...", "www.host".
bool EsDireccion(const std::string& t) {
  const std::size_t arroba = t.find('@');
  return t.find("://") != std::string::npos ||
         (t.size() > 4 && CompararInicioConApostrofos(t.c_str(), "www.", 4) == 0) ||
         (arroba != std::string::npos && arroba > 0 && t.find('.', arroba) != std::string::npos);
}

}  // namespace

void AgregarAcepcionLiteral(TRegGlobalIng*, const char* texto, TColeccion* lista,
                            uint8_t categoria, uint8_t tipoDeFicha, uint8_t subcategoria, uint8_t,
                            uint8_t) {
  if (lista == nullptr) return;
  const std::string t = texto == nullptr ? "" : texto;
  TRegAcepcion r;
  r.TextoIngles.AssignString(t);
  r.Traduccion.AssignPChar(CompararConApostrofos(t.c_str(), "o'clock") == 0 ? "en punto"
                                                                             : t.c_str());
  r.PosicionInglesa = -1;
  r.PosicionTraduccion = -1;
  r.PosicionSinonimo = -1;
  r.CampoTematico = 0;
  r.SinDiccionario = 1;
  // Category 255 leaves the choice to this function, which makes a noun of a word or "#". For
  // other token kinds the value passed is stored as it is, 255 included.
  if (categoria == 255 && (tipoDeFicha == 1 || t == "#")) {
    r.Categoria = PartOfSpeech::Noun;
    r.Genero = (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') ? 2 : 1;
    // Number rests on the last letter alone, so "widgets" gets 2; the address and -tion branches
    // below set it back to 1.
    const bool plural = !t.empty() && (t.back() == 's' || t.back() == 'S');
    r.Numero = r.NumeroConcordancia = plural ? 2 : 1;
    r.Subcategoria = subcategoria;
    r.GeneroTraduccion = 1;
    if (EsDireccion(t)) {
      // An address is written as it stands and, like a name, takes no
      // article ("Escribe a juan@example.com"); a final "s" makes it no plural.
      r.Subcategoria = 5;
      r.Genero = 1;
      r.Numero = r.NumeroConcordancia = 1;
    } else if (t.size() > 4 && TerminaEn(t, "tion")) {
      // In "station" (7 characters) index 3 turns from "t" to "c" and index 5 from "o" to "ó",
      // giving "stación". The accented letter is a single byte, so the length stays the same.
      std::string es = t;
      es[es.size() - 4] = 'c';
      es[es.size() - 2] = static_cast<char>(0xF3);  // ó
      r.Traduccion.AssignString(es);
      r.Subcategoria = 2;
      r.GeneroTraduccion = 2;
      r.Genero = 2;
      r.Numero = r.NumeroConcordancia = 1;
    }
  } else {
    r.Categoria = categoria;
  }
  // A dash typed as a run ("--") is the dash the rules know by its one
  // character; the translation keeps the run as it was typed.
  if (tipoDeFicha == tipo_ficha::kCorchete && t.size() > 1 && EsTiraGuion(r.TextoIngles)) {
    r.TextoIngles.AssignString(t.substr(0, 1));
  }
  // The snapshot follows the last change to the fields; code that alters a sense later has to take
  // it again, as ComprobarNombrePropio does.
  TomarInstantaneaAcepcion(r);
  AgregarAcepcion(lista, r);
}

bool AgregarAcepcionNombrePropio(TRegGlobalIng*, const char* palabra, TColeccion* lista,
                                 uint8_t modoMayusculas, int32_t& indice) {
  // Set before the tests, so that every refusal below leaves the caller with -1.
  indice = -1;
  if (lista == nullptr || palabra == nullptr || *palabra == '\0') return false;
  if (EsUnaDe(palabra, {"I", "god"})) return false;
  const bool porcentaje = std::strcmp(palabra, "%") == 0;
  // "%" and bracketed text are let through without capitals. The brackets are then stripped from
  // the stored copy, while palabra keeps them.
  if (!porcentaje && !ComprobarMayusculas(palabra, modoMayusculas != 0) &&
      !EstaEntreCorchetes(palabra)) {
    return false;
  }
  TTira limpio(1, 1);
  limpio.AssignPChar(palabra);
  QuitarCorchetes(limpio);
  TRegAcepcion r;
  r.TextoIngles.Assign(limpio);
  r.Traduccion.Assign(limpio);
  r.PosicionInglesa = r.PosicionTraduccion = r.PosicionSinonimo = -1;
  r.CampoTematico = 0;
  r.SinDiccionario = 1;
  r.Categoria = PartOfSpeech::Noun;
  r.NivelDeUso = 1;
  const std::size_t n = std::strlen(palabra);
  // A final "a" gives gender 2 ("Florida"), another ending 1 ("Boston"). ComprobarNombrePropio
  // replaces this guess when the dictionary already knows the name's gender.
  r.Genero = (palabra[n - 1] == 'a' || palabra[n - 1] == 'A') ? 2 : 1;
  r.Numero = r.NumeroConcordancia = 1;
  r.Subcategoria = porcentaje ? 1 : 5;
  r.GeneroTraduccion = 1;
  r.NombrePropio = static_cast<uint8_t>(ObtenerTipoDeMayusculas(palabra));
  TomarInstantaneaAcepcion(r);
  AgregarAcepcion(lista, r);
  indice = lista->Count - 1;
  return true;
}

namespace {

// Nothing but punctuation (an opening quote or bracket) before the word.
bool AlInicioDeOracion(const char* textoAnterior) {
  if (textoAnterior == nullptr) return true;
  for (const char* c = textoAnterior; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

}  // namespace

// Two routes skip the refusals: a short word in capitals among words that are not, and a
// capitalised word between double quotes. Other words go through the last branch, where each
// return leaves the list unchanged.
void ComprobarNombrePropio(TRegGlobalIng* estado, TColeccion* lista, const char* palabra,
                           const char* textoAnterior, const char* textoSiguiente,
                           uint8_t tituloAbierto) {
  if (lista == nullptr || palabra == nullptr) return;
  bool hayPropio5 = false;
  uint8_t generoPropio5 = 0;
  bool excluida = false;
  bool determinante = false;
  for (int32_t j = 0; j < lista->Count; ++j) {
    const TRegAcepcion& r = Registro(lista, j);
    // The gender of the first subcategory 5 noun is kept, so that the added sense agrees with the
    // name the list already holds.
    if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 5 && !hayPropio5) {
      hayPropio5 = true;
      generoPropio5 = r.Genero;
    }
    // One such reading among several is enough to block the name. Both flags count in the last
    // branch alone: excluida anywhere in the sentence, determinante just at its start.
    if (r.Categoria == PartOfSpeech::Article ||
        (r.Categoria == PartOfSpeech::Adjective && (r.Subcategoria == 2 || r.Subcategoria == 4)) ||
        (r.Categoria == PartOfSpeech::Pronoun && r.Subcategoria == 1)) {
      excluida = true;
    }
    // A quantity or undetermined determiner ("all", "both", "every", "some"), a preposition or a
    // conjunction ("In", "With", "While", "Since").
    if ((r.Categoria == PartOfSpeech::Adjective && (r.Subcategoria == 3 || r.Subcategoria == 5)) ||
        r.Categoria == PartOfSpeech::Preposition || r.Categoria == PartOfSpeech::Conjunction) {
      determinante = true;
    }
  }
  const auto mayusculas = [](const char* t) { return t != nullptr && ObtenerTipoDeMayusculas(t) == 2; };
  const auto inicial = [](const char* t) { return t != nullptr && ObtenerTipoDeMayusculas(t) == 1; };
  const bool comillas = textoAnterior != nullptr && textoSiguiente != nullptr &&
                        std::strcmp(textoAnterior, "\"") == 0 &&
                        std::strcmp(textoSiguiente, "\"") == 0;
  uint8_t modo = 1;
  // "NASA" among lower-case words takes mode 0. In a heading typed in capitals its neighbours are
  // capitals too, so it drops to the last branch and is refused there for lacking a plain initial
  // capital.
  if (mayusculas(palabra) && std::strlen(palabra) <= 6 && !mayusculas(textoAnterior) &&
      !mayusculas(textoSiguiente)) {
    modo = 0;
  } else if (inicial(palabra) && comillas) {
    modo = 1;
  } else {
    const bool anteriorConMayuscula = inicial(textoAnterior) || mayusculas(textoAnterior);
    if (!inicial(palabra) && !EstaEntreCorchetes(palabra) && std::strcmp(palabra, "%") != 0) {
      return;
    }
    if (excluida) return;
    // The first word of a sentence owes its capital to the sentence: a
    // determiner, a preposition or a conjunction there is no name for the
    // proper name after it to join ("All John's books", "Both Tom and Mary",
    // "In Japan, ...", "While Goma is ...").
    if (determinante && AlInicioDeOracion(textoAnterior)) return;
    // In a title-like sentence a capital counts as the sign of a name just when PalabrasSonPropias
    // is set; a null estado is treated as not set.
    if (tituloAbierto != 0 && (estado == nullptr || estado->PalabrasSonPropias == 0)) return;
    if (TieneSustantivoConMayuscula(lista) && !anteriorConMayuscula) return;
    if (EsTituloOEntidad(palabra)) return;
    // After a word such as "Saint" a word with senses is left alone, but one without still gets
    // the name, since its list would otherwise stay empty.
    if (lista->Count > 0 && anteriorConMayuscula && EsTituloOEntidad(textoAnterior)) return;
  }
  int32_t indice = -1;
  if (!AgregarAcepcionNombrePropio(estado, palabra, lista, modo, indice)) return;
  TRegAcepcion& nuevo =
      static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(indice)))->Registro();
  // The sense is already in the list and is changed in place. A known gender comes first; failing
  // that, a single capital letter becomes a subcategory 1 noun of gender 2.
  if (hayPropio5 && generoPropio5 != 0) {
    nuevo.Genero = generoPropio5;
  } else if (std::strlen(palabra) == 1 && palabra[0] >= 'A' && palabra[0] <= 'Z') {
    nuevo.Subcategoria = 1;
    nuevo.Genero = 2;
  }
  TomarInstantaneaAcepcion(nuevo);
}

bool EsTituloOEntidad(const char* palabra) {
  return EsParentesco(palabra) ||
         EsUnaDe(palabra, {"saint", "dear", "company", "co", "institution", "institute", "system",
                           "corporation", "corp"});
}

bool TieneSustantivoConMayuscula(const TColeccion* lista) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    const TRegAcepcion& r = Registro(lista, j);
    if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria != 4 && r.Subcategoria != 5 &&
        r.TextoIngles.Data != nullptr && r.TextoIngles.Data[0] >= 'A' &&
        r.TextoIngles.Data[0] <= 'Z') {
      return true;
    }
  }
  return false;
}

bool EsAdjetivoEnAble(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                      uint8_t agregadasPrimero) {
  const std::string t = palabra == nullptr ? "" : palabra;
  if (t.size() < 5 || !TerminaEn(t, "able")) return false;
  raiz = t.substr(0, t.size() - 4);
  // The bare stem comes first: "readable" gives "read". "usable" leaves "us", whose "s" allows a
  // second try with "use". raiz is written before the tests, so callers must go by the return
  // value.
  if (EsPalabra(contexto, raiz, 9, agregadasPrimero)) return true;
  const char ultima = raiz.empty() ? '\0' : raiz.back();
  if (ultima == 'z' || ultima == 's' || ultima == 't') {
    if (EsPalabra(contexto, raiz + "e", 9, agregadasPrimero)) {
      raiz += "e";
      return true;
    }
  }
  return false;
}

bool EsAdverbioEnLy(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                    uint8_t agregadasPrimero) {
  const std::string t = palabra == nullptr ? "" : palabra;
  if (t.size() < 3 || !TerminaEn(t, "ly")) return false;
  raiz = t.substr(0, t.size() - 2);
  if (EsPalabra(contexto, raiz, 255, agregadasPrimero)) return true;
  // The adverb's spelling changes the adjective's ending: "arguable" makes
  // "arguably", "happy" "happily", "basic" "basically". Only an adjective is
  // taken through these, the reading the -mente adverb is made from.
  const std::string base = raiz;
  auto esVocal = [](char c) { return std::strchr("aeiouy", c) != nullptr; };
  std::string candidatos[3];
  // "basically" loses four letters and gives "basic"; "happily" loses three and takes "y", giving
  // "happy".
  if (TerminaEn(t, "ically") && t.size() > 6) candidatos[0] = t.substr(0, t.size() - 4);
  if (TerminaEn(t, "ily") && t.size() > 4) candidatos[1] = t.substr(0, t.size() - 3) + "y";
  // "arguably" has "b" third from the end, so it becomes "arguabl" plus "e". An "l" in that place
  // is excluded, which keeps "fully" from being tried as "fulle".
  if (t.size() > 4 && !esVocal(t[t.size() - 3]) && t[t.size() - 3] != 'l') {
    candidatos[2] = t.substr(0, t.size() - 1) + "e";
  }
  // The array order is the order of preference, and the first candidate found as an adjective
  // wins.
  for (const std::string& c : candidatos) {
    if (!c.empty() && EsPalabra(contexto, c, PartOfSpeech::Adjective, agregadasPrimero)) {
      raiz = c;
      return true;
    }
  }
  raiz = base;
  return false;
}

}  // namespace parlino
