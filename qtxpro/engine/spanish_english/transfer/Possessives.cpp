/*
 * Puts English possessives, subject pronouns and related wording into the transfer tree. The
 * possessive rule finds a noun group's determiner, then either overwrites its English form, sets
 * text before the noun, or moves the owner phrase in front as a genitive. Numeric person codes
 * index the word tables and connect the pronoun helpers to that rule. Changes land in two places:
 * nodes are hidden, moved or given leading text, while English forms are written to the sentence
 * state under a word and reading.
 */
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"

#include <array>
#include <span>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr std::array<const char*, 10> kSujetos = {"", "I", "you", "he", "we", "you", "they", "she", "it", "they"};
// Codes 1 to 9 line up with the subject table. Codes 10 and 11 exist only here and in the
// possessives, so as a subject they give the empty text.
constexpr std::array<const char*, 12> kObjetos = {"",     "me",  "you", "him",  "us",     "you",
                                                  "them", "her", "it",  "them", "to him", "to them"};
// Codes 3, 6, 7 and 11 depend on the owner phrase and are decided apart.
constexpr std::array<const char*, 12> kPosesivos = {"", "my", "your", "his", "our", "your",
                                                    "their", "her", "its", "their", "his", "their"};

// Code 0 and a code past the table's end both give an empty text, so callers need no range check
// of their own.
const char* DeTabla(std::span<const char* const> tabla, uint8_t codigo) {
  return codigo < tabla.size() ? tabla[codigo] : "";
}

uint8_t Subcategoria(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida);
}

std::string FormaInglesa(const TRegGlobalEsp* e, const TNodoEsp* n) {
  TTira t(1, 1);
  CopiarFormaInglesaEnTira(e, n->PrimeraPalabra, n->LecturaElegida, t);
  return t.Data == nullptr ? std::string() : std::string(t.Data);
}

// The word of the group that takes the possessive: an article, a possessive
// adjective (any adjective for "one of …"), or the noun itself.
TNodoEsp* Determinante(const TRegGlobalEsp* e, TNodoEsp* grupo, bool plural) {
  // The first match in child order wins. In the singular, an adjective of another subcategory than
  // 4 is passed over and the search goes on to the noun.
  for (TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kArticulo || h->Tipo == nodo::kSustantivo) return h;
    if (h->Tipo == nodo::kAdjetivo && (plural || Subcategoria(e, h) == 4)) return h;
  }
  return nullptr;
}

// A determiner English cannot put beside a possessive ("una de sus casas" →
// "one of his houses").
bool PideOf(const TRegGlobalEsp* e, const TNodoEsp* d) {
  const uint8_t s = Subcategoria(e, d);
  if (d->Tipo == nodo::kArticulo) return s != 1;
  return d->Tipo == nodo::kAdjetivo && s != 1 && s != 4 && s != 10 && s != 11;
}

// Hides this node and what is below it but leaves its siblings, which OcultarArbol called on the
// node would hide too.
void OcultarConDescendientes(TNodoEsp* n) {
  n->Oculto = 1;
  OcultarDescendientes(n);
}

// The third-person possessive of a person the owner phrase names by a
// pronoun ("a ella" → "her").
const char* PosesivoDeDuenoPronominal(const TRegGlobalEsp* e, const TNodoEsp* a) {
  // The semantic type is tested before gender, so a feminine owner that is not of type 3, or has
  // an animal's name, still gives "its".
  if (a->TipoSemantico != 3 || TieneNombreDeAnimal(e, a)) return "its";
  return a->Genero == 2 ? "her" : "his";
}

}  // namespace

const char* PronombreInglesSujeto(uint8_t codigo) { return DeTabla(kSujetos, codigo); }
const char* PronombreInglesObjeto(uint8_t codigo) { return DeTabla(kObjetos, codigo); }

// Works in two stages: t first collects an "of" lead-in, then the possessive. For "una de sus
// casas" with code 3 and no owner phrase, "a" becomes "one of ", then "one of his", which replaces
// the article's form.
void PonerPosesivo(TRegGlobalEsp* e, TNodoEsp* frase, uint8_t codigo, bool plural, TNodoEsp* a) {
  // Code 0 names no possessor: the group keeps its determiner.
  if (frase == nullptr || codigo == 0 || codigo >= kPosesivos.size()) return;
  TNodoEsp* g = frase->Tipo == nodo::kGrupoNominal ? frase : PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal);
  if (g == nullptr) return;
  TNodoEsp* d = Determinante(e, g, plural);
  if (d == nullptr) return;
  const bool pideOf = PideOf(e, d);
  std::string t;
  if (plural && pideOf) {
    TNodoEsp* nombre = d->Tipo == nodo::kSustantivo ? d : PrimeroDeTipo(d->Siguiente, nodo::kSustantivo);
    if (nombre != nullptr) PonerNumeroDeFormaDeLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida, 2);
    // The determiner's form must be read here, before the end of the method overwrites it.
    const std::string ingles = FormaInglesa(e, d);
    // A form that already says "of" ("one of") ends the rule, at its end too:
    // "one of of his" is never English.
    if ((ingles + " ").find(" of ") != std::string::npos) return;
    t = ingles == "a" || ingles == "an" ? "one of " : ingles + " of ";
  }
  // In the singular such a determiner stays as it is and no possessive is said.
  if (!plural && pideOf) return;

  bool movido = false;
  uint8_t k = codigo;
  // With an owner phrase, "her" is folded into code 3, so that the phrase itself decides between
  // "his", "her", "its" and a genitive.
  if (a != nullptr && k == 7) k = 3;
  const bool conDuenoPronominal = a != nullptr && EsFraseConAPronominal(e, a);
  if (a == nullptr || (k != 3 && k != 6 && k != 11)) {
    t += kPosesivos[k];
  } else if (conDuenoPronominal && k == 3) {
    t += PosesivoDeDuenoPronominal(e, a);
    OcultarConDescendientes(a);
  } else if (conDuenoPronominal) {
    t += kPosesivos[k];
  } else {
    // "su casa a Juan" → "Juan's house": the owner is said before the thing.
    DesligarNodo(e, a);
    // The owner goes before the determiner, which is then hidden: "the house" with Juan gives
    // "Juan's house", not "Juan's the house".
    InsertarNodoAntes(e, a, d);
    PrepararObjetoConA(e, a);
    // At this point t is empty or ends in the blank of "of ", and that blank is cut off: "one of "
    // is passed on as "one of".
    if (!t.empty()) AnteponerTexto(e, a, t.substr(0, t.size() - 1).c_str());
    MarcarGenitivoEnNucleos(e, a);
    if (d->Tipo != nodo::kSustantivo) d->Oculto = 1;
    movido = true;
  }
  // With code 1, for example, "my" already names the owner, so the words of the phrase must not be
  // said again.
  if (a != nullptr && k != 3 && k != 6) OcultarDescendientes(a);
  if (d->Tipo == nodo::kSustantivo) {
    // A noun keeps its own form and takes the possessive as text before it; overwriting it, as is
    // done for a determiner, would lose the noun.
    if (!movido && !t.empty()) AnteponerTexto(e, d, t.c_str());
    d->MarcaInicial = 0;
  } else if (!movido) {
    PonerFormaInglesaDeLectura(e, d->PrimeraPalabra, d->LecturaElegida, t.c_str());
    // The determiner may have been hidden earlier, and the possessive it now carries has to be
    // said.
    d->Oculto = 0;
  }
}

// Only direct children are looked at. The contraction "al" keeps its article as "the", while a
// plain "a" is hidden.
void PrepararSujetoConA(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion) {
      if (NodoTieneFormaEspanola(e, h, "al")) {
        PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, "the");
      } else if (NodoTieneFormaEspanola(e, h, "a")) {
        h->Oculto = 1;
      }
    } else if (h->Tipo == nodo::kPronombre && Subcategoria(e, h) == 2) {
      uint8_t persona = 0;
      uint8_t genero = 0;
      int32_t tipo = 0;
      int32_t campo = 0;
      AnalizarPronombreDerivado(e, h->PrimeraPalabra, h->LecturaElegida, persona, genero, tipo, campo);
      uint8_t k = persona;
      // Third person is split by gender: 2 gives code 7, "she"; 0 gives code 8, "it"; any other
      // stays at 3, "he".
      if (persona == 3 && genero == 2) k = 7;
      if (persona == 3 && genero == 0) k = 8;
      if (k > 0 && k < kSujetos.size()) PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, kSujetos[k]);
    }
  }
}

// True also for null and for any other node type. Within the phrase, one noun group or one pronoun
// outside the list is enough for false; a phrase with neither counts as pronominal.
bool EsFraseConAPronominal(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kAConFraseNominal) return true;
  // The accented letters are written as single bytes, so they must match the encoding of the
  // stored Spanish forms.
  static constexpr const char* kPersonales[] = {"m\xED",     "t\xED",     "\xE9l",   "ella",  "ello",  "eso",
                                                "nosotros", "vosotros", "ustedes", "ellos", "ellas", "usted"};
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) return false;
    if (h->Tipo != nodo::kPronombre) continue;
    bool personal = false;
    for (const char* p : kPersonales) personal = personal || NodoTieneFormaEspanola(e, h, p);
    if (!personal) return false;
  }
  return true;
}

uint8_t PronombreConGenero(uint8_t codigo, uint8_t genero) { return codigo == 3 && genero == 2 ? 7 : codigo; }

// Person 6 is tested first, so a plural is "they" whatever its gender. The result is 6, 3 or 8 and
// never 7.
uint8_t PronombreInglesDeLectura(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  if (ObtenerPersonaDeLectura(e, palabra, lectura) == 6) return 6;
  return ObtenerGeneroDeLectura(e, palabra, lectura) == 3 ? 3 : 8;
}

void PrefijoHappenTo(TArchivosDiccionario* ctx, const TRegGlobalEsp* e, int32_t palabra, int32_t lectura,
                     bool conTo, std::string& texto) {
  TPeticionDeConjugacionInglesa p;
  p.Verbo = "happen";
  p.Posicion = -1;
  p.Tiempo = ObtenerTiempoVerbalDeLectura(e, palabra, lectura);
  // What happened to somebody is told in the simple past, also for an
  // imperfect ("se me olvidaba": it happened to me that I forgot).
  if (p.Tiempo == 2) p.Tiempo = 3;
  const TFormasConjugadas formas = ConjugarIngles(ctx, p);
  // Replaces what texto held. With conTo the result ends in a blank, as in "it happened to ",
  // ready for the object to be appended.
  texto = "it " + FormaDeTabla(formas.Tabla, 3);
  if (conTo) texto += " to ";
}

// Searches n, the siblings after it and everything below them, so a caller passes the head of a
// list; null gives false.
bool ContieneFrasePronominal(const TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kFrasePronominal || ContieneFrasePronominal(n->PrimerHijo)) return true;
  }
  return false;
}

void AnteponerTexto(TRegGlobalEsp* e, TNodoEsp* n, const char* texto) {
  // Goes down to the first leaf to see whether it already has leading text; only then is a blank
  // added, to keep the two texts apart.
  TNodoEsp* hoja = n;
  while (hoja != nullptr && hoja->PrimerHijo != nullptr) hoja = hoja->PrimerHijo;
  if (hoja == nullptr || texto == nullptr || *texto == '\0') return;
  const bool conTexto = hoja->TextoAntes.Data != nullptr && hoja->TextoAntes.Data[0] != '\0';
  PonerTextoAntesEnPrimeraHoja(e, n, conTexto ? (std::string(texto) + " ").c_str() : texto, 1);
}

// Takes a list, not a single node: the siblings after n are hidden as well, with all their
// descendants.
void OcultarArbol(TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    n->Oculto = 1;
    OcultarArbol(n->PrimerHijo);
  }
}

// Starts at the first child, so n and its siblings keep their own hidden mark.
void OcultarDescendientes(TNodoEsp* n) {
  if (n != nullptr) OcultarArbol(n->PrimerHijo);
}

}  // namespace parlino
