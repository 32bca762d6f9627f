/*
 * Answers questions about phrase and clause nodes: whether a phrase names a time, how it is
 * determined, whose possessive it carries, what kind of noun heads it and how common that noun is.
 * The usual path goes from a phrase to its first noun group, from there to the group's first noun,
 * and then to the reading chosen for that word, so the answers hold only for the readings chosen
 * at the time of the call. The small helpers accept nil and pass it on, which lets the tests nest
 * them without checks. The tests leave the tree as it is; TraducirSuSegunPoseedor is the one that
 * writes, into the English forms of readings.
 */
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"

#include <algorithm>
#include <initializer_list>

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// The range is checked before the cast because a reading of 256 would otherwise wrap to reading 0,
// and -1 to 255, and the wrong reading would be compared.
bool Lee(const TRegGlobalEsp* e, int32_t w, int32_t r, std::initializer_list<const char*> formas) {
  if (r < 0 || r > 255) return false;
  return std::any_of(formas.begin(), formas.end(), [&](const char* f) {
    return LecturaTieneFormaEspanola(e, w, static_cast<uint8_t>(r), f);
  });
}

bool HojaLee(const TRegGlobalEsp* e, const TNodoEsp* h, std::initializer_list<const char*> formas) {
  return h != nullptr && Lee(e, h->PrimeraPalabra, h->LecturaElegida, formas);
}

// Only a nil node is caught here; callers must still test the result, since a node may have no
// usable reading.
const TLecturaEsp* LecturaDeHoja(const TRegGlobalEsp* e, const TNodoEsp* h) {
  return h == nullptr ? nullptr : LecturaDePalabra(e, h->PrimeraPalabra, h->LecturaElegida);
}

// Gives 0 when there is no node or reading, so tests such as "equals 4" or "above 3" fail without
// a check of their own. A test with an upper bound does accept the 0.
uint8_t SubcategoriaDeHoja(const TRegGlobalEsp* e, const TNodoEsp* h) {
  const TLecturaEsp* l = LecturaDeHoja(e, h);
  return l == nullptr ? 0 : l->Subcategoria;
}

bool EsDeArticulo(const TRegGlobalEsp* e, const TNodoEsp* h) {
  const TLecturaEsp* l = LecturaDeHoja(e, h);
  return l != nullptr && l->MarcaDeArticulo != 0;
}

// The search includes the starting node and follows its siblings only; it never goes down into
// children.
const TNodoEsp* PrimeroDeTipo(const TNodoEsp* desde, uint8_t tipo) {
  for (const TNodoEsp* h = desde; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == tipo) return h;
  }
  return nullptr;
}

const TNodoEsp* NombreDeGrupo(const TNodoEsp* grupo) {
  return grupo == nullptr ? nullptr : PrimeroDeTipo(grupo->PrimerHijo, nodo::kSustantivo);
}

// The node must not be nil. Several tests below accept only the noun and pronoun phrase, so this
// helper cannot replace their own checks.
bool EsFraseConHijos(const TNodoEsp* n) {
  return n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal ||
         n->Tipo == nodo::kAConFraseNominal || n->Tipo == nodo::kFrasePreposicional;
}

// The first noun group: among the children of a noun, kind-9, kind-15 or
// prepositional phrase, else along the node and its siblings.
const TNodoEsp* PrimerGrupo(const TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  return PrimeroDeTipo(EsFraseConHijos(n) ? n->PrimerHijo : n, nodo::kGrupoNominal);
}

// The noun group of preposition + noun group; nil for another shape.
const TNodoEsp* GrupoTrasPreposicion(const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return nullptr;
  const TNodoEsp* p = n->PrimerHijo;
  if (p == nullptr || p->Tipo != nodo::kPreposicion) return nullptr;
  const TNodoEsp* g = p->Siguiente;
  return g != nullptr && g->Tipo == nodo::kGrupoNominal ? g : nullptr;
}

// A modifier before the noun word of the group passes the test.
template <typename F>
bool ModificadorQue(const TNodoEsp* grupo, F f) {
  // The walk stops at the first noun, so adjectives after it are never tested; a group without a
  // noun is walked to its end. A callback that returns false each time visits every modifier,
  // which TraducirSuSegunPoseedor uses.
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return false;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr && h->Tipo != nodo::kSustantivo;
       h = h->Siguiente) {
    if (f(h)) return true;
  }
  return false;
}

// One matching code is enough. A group without a noun word gives false.
bool CombinacionesDeNombre(const TRegGlobalEsp* e, const TNodoEsp* grupo,
                           std::initializer_list<uint8_t> codigos) {
  const TNodoEsp* n = NombreDeGrupo(grupo);
  if (n == nullptr) return false;
  return std::any_of(codigos.begin(), codigos.end(), [&](uint8_t c) {
    return TieneCombinacion(e, n->PrimeraPalabra, n->LecturaElegida, c);
  });
}

// Calls `f` on every noun group of the list and, below nodes that are not
// noun groups, of their children.
template <typename F>
bool RecorrerGrupos(const TNodoEsp* lista, F f) {
  // The walk does not enter a noun group it has found, so groups nested inside another one, such
  // as those in its relative clause, are not visited. The first true from the callback ends the
  // whole walk, at every depth.
  for (const TNodoEsp* n = lista; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kGrupoNominal) {
      if (f(n)) return true;
    } else if (RecorrerGrupos(n->PrimerHijo, f)) {
      return true;
    }
  }
  return false;
}

bool EsSuOSus(const TRegGlobalEsp* e, const TNodoEsp* h) { return HojaLee(e, h, {"su", "sus"}); }

// The usage level of the noun words of the phrase's noun groups.
uint8_t NivelDeFrase(const TRegGlobalEsp* e, const TNodoEsp* f) {
  return f == nullptr ? 0 : NivelDeUsoMaximoDeNucleos(e, f);
}

// Adds a step between the common levels and the rarer ones: level 2 stays 2 while level 3 becomes
// 4.
int32_t PuntuacionDeFrase(uint8_t nivel) { return nivel + (nivel > 2 ? 1 : 0); }

// Twice the clause's score, so that the mean of two phrases keeps its half.
int32_t DobleDePuntuacionDeClausula(TRegGlobalEsp* e, TNodoEsp* c) {
  // With two phrases the sum of their scores is already twice the mean: levels 1 and 3 score 1 and
  // 4, so the result 5 stands for 2.5, which an integer mean would lose. A single phrase is
  // doubled to stay on the same scale. A clause with neither phrase gets 2, the same as one phrase
  // of level 1.
  const TNodoEsp* nominal = BuscarFraseNominalDeClausula(c);
  const TNodoEsp* pronominal = BuscarFrasePronominalDeClausula(e, c);
  if (nominal != nullptr && pronominal != nullptr) {
    return PuntuacionDeFrase(NivelDeFrase(e, nominal)) + PuntuacionDeFrase(NivelDeFrase(e, pronominal));
  }
  if (nominal != nullptr) return 2 * PuntuacionDeFrase(NivelDeFrase(e, nominal));
  if (pronominal != nullptr) return 2 * PuntuacionDeFrase(NivelDeFrase(e, pronominal));
  return 2;
}

}  // namespace

// Some literals are split after the accented letter because a hexadecimal escape takes in every
// hex digit that follows: in "día" the final "a" would otherwise become part of the escape.
bool EsPalabraDeTiempo(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return Lee(e, w, r, {"d\xed" "a", "ma\xf1" "ana", "tarde", "noche", "hoy", "ayer", "antier"});
}

bool EsDiaDeLaSemana(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return Lee(e, w, r, {"lunes", "martes", "mi\xe9rcoles", "jueves", "viernes", "s\xe1" "bado",
                       "domingo"});
}

// The forms "su" and "sus" do not tell one third-person owner from another, so owners 3, 6, 7 and
// 8 accept the same two forms. Owners 5 and 11 accept them beside the "vuestro" forms. An owner
// without a case here matches nothing.
bool CoincidePosesivoConPoseedor(const TRegGlobalEsp* e, int32_t w, int32_t r, uint8_t poseedor) {
  switch (poseedor) {
    case 1: return Lee(e, w, r, {"mi", "mis"});
    case 2: return Lee(e, w, r, {"tu", "tus"});
    case 4: return Lee(e, w, r, {"nuestro", "nuestra", "nuestros", "nuestras"});
    case 5:
    case 11: return Lee(e, w, r, {"vuestro", "vuestra", "vuestros", "vuestras", "su", "sus"});
    case 3:
    case 6:
    case 7:
    case 8: return Lee(e, w, r, {"su", "sus"});
    default: return false;
  }
}

// Returns 1 for a phrase that names a time. A time mark on the noun's reading decides at once;
// without it the noun needs subcategory feature 3, and then either is a listed time word or day,
// or depends on the words around it.
uint8_t EsFraseTemporal(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  if (frase == nullptr) return 0;
  // A complement group is judged by its first child alone; an empty one gives 0 at the next check.
  if (frase->Tipo == nodo::kGrupoDeComplementos) frase = frase->PrimerHijo;
  if (frase == nullptr) return 0;
  // A noun or pronoun phrase is searched among its children, any other node from itself along its
  // siblings, so a noun group passed directly finds itself.
  const TNodoEsp* grupo = (frase->Tipo == nodo::kFraseNominal || frase->Tipo == nodo::kFrasePronominal)
                              ? PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal)
                              : PrimeroDeTipo(frase, nodo::kGrupoNominal);
  if (grupo == nullptr) return 0;
  bool articulo = false;
  bool adjetivo = false;
  bool todo = false;
  const TNodoEsp* h = grupo->PrimerHijo;
  // The loop leaves `h` on the noun, or nil when the group has none; the reading lookup after it
  // turns that nil into the answer 0.
  for (; h != nullptr && h->Tipo != nodo::kSustantivo; h = h->Siguiente) {
    if (h->Tipo == nodo::kArticulo) articulo = true;
    if (h->Tipo == nodo::kAdjetivo) {
      adjetivo = true;
      if (HojaLee(e, h, {"todo", "toda", "todos", "todas"})) todo = true;
    }
  }
  const TLecturaEsp* l = LecturaDeHoja(e, h);
  if (l == nullptr) return 0;
  if (l->MarcaDeTiempo != 0) return 1;
  if (l->RasgoDeSubcategoria != 3) return 0;
  if (EsPalabraDeTiempo(e, h->PrimeraPalabra, h->LecturaElegida) ||
      EsDiaDeLaSemana(e, h->PrimeraPalabra, h->LecturaElegida)) {
    return 1;
  }
  if ((articulo || adjetivo) && !todo) return 0;
  if (todo) return 1;
  return PrimeroDeTipo(h->Siguiente, nodo::kAdjetivo) == nullptr ? 1 : 0;
}

// The noun group must be the first child of the phrase; a pronoun phrase that opens with a
// preposition gives false.
bool TieneNingunoEnGrupo(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  if (frase == nullptr ||
      (frase->Tipo != nodo::kFraseNominal && frase->Tipo != nodo::kFrasePronominal)) {
    return false;
  }
  return ModificadorQue(frase->PrimerHijo,
                        [&](const TNodoEsp* h) { return HojaLee(e, h, {"ning\xfan", "ninguna"}); });
}

// Puts a noun group or pronoun into class 0 to 3, and anything else, nil included, into 4. For a
// noun group, 1 and 3 mean that no determiner was found, for noun subcategories below 6 and from 6
// up; with a determiner they become 2 and 0.
uint8_t ClasificarDeterminacionDeFrase(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                       const TNodoEsp* n) {
  if (n == nullptr) return 4;
  if (n->Tipo == nodo::kGrupoNominal) {
    const TNodoEsp* nombre = NombreDeGrupo(n);
    const uint8_t a = SubcategoriaDeHoja(e, nombre);
    // These two subcategories count as class 0 whatever stands before the noun, so the walk over
    // the modifiers is skipped.
    if (a == 4 || a == 5) return 0;
    // An article mark on the noun's own reading already counts as a determiner. A noun without a
    // reading has subcategory 0 and is treated like those below 6.
    uint8_t clase = EsDeArticulo(e, nombre) ? (a < 6 ? 2 : 0) : (a < 6 ? 1 : 3);
    // The loop runs only while the group is still undetermined, so the first determiner settles
    // it: a plain "casa" of subcategory 1 starts at 1, and the article in "la casa" turns it into
    // 2; with a noun of subcategory 6 the same article turns 3 into 0. Adjectives are judged by
    // what the word can be, not by the chosen reading.
    for (const TNodoEsp* h = n->PrimerHijo;
         h != nullptr && h->Tipo != nodo::kSustantivo && (clase == 1 || clase == 3);
         h = h->Siguiente) {
      const bool determina =
          h->Tipo == nodo::kArticulo ||
          (h->Tipo == nodo::kAdjetivo &&
           (PuedeSerAdjetivoDeterminativo(contexto, e, h->PrimeraPalabra) ||
            PuedeSerAdjetivoCalificativoConSer(contexto, e, h->PrimeraPalabra)));
      if (determina) clase = clase == 3 ? 0 : 2;
    }
    return clase;
  }
  if (n->Tipo == nodo::kPronombre) {
    const uint8_t s = SubcategoriaDeHoja(e, n);
    // Among the pronouns of subcategory 2 or lower only "ellos" gives 0; the others give 1, and so
    // does a pronoun without a reading.
    if (s > 2) return s == 9 ? 0 : 2;
    if (HojaLee(e, n, {"eso", "esos", "ello"})) return 1;
    return HojaLee(e, n, {"ellos"}) ? 0 : 1;
  }
  return 4;
}

uint8_t ObtenerRasgoDeNucleo(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kGrupoNominal) return 0;
  const TLecturaEsp* l = LecturaDeHoja(e, NombreDeGrupo(n));
  return l == nullptr ? 0 : l->RasgoDeSubcategoria;
}

bool EsFraseNominalDePronombreSolo(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFraseNominal) return false;
  const TNodoEsp* h = n->PrimerHijo;
  return h != nullptr && h->Siguiente == nullptr && h->Tipo == nodo::kPronombre &&
         SubcategoriaDeHoja(e, h) == 1;
}

bool TieneAdverbioDeSubcategoria1(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kAdverbial) return false;
  // Only the first adverb is examined; a later one of subcategory 1 does not count.
  const TNodoEsp* a = PrimeroDeTipo(n->PrimerHijo, nodo::kAdverbio);
  return a != nullptr && SubcategoriaDeHoja(e, a) == 1;
}

// True does not prove that the phrase is coordinated: one that does not open with preposition and
// noun group passes at once, and so does one with a single noun group. Only phrases with several
// groups are compared: all must have the same determination class, and it must be 0 or 1. With
// ordinary nouns "de casas y libros" has classes 1 and 1 and passes; "de la casa y libros" has 2
// and 1 and fails.
bool EsFrasePreposicionalCoordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                    const TNodoEsp* frase) {
  if (frase == nullptr || frase->Tipo != nodo::kFrasePreposicional) return false;
  if (GrupoTrasPreposicion(frase) == nullptr) return true;
  // One noun group is no coordination, whatever else the phrase holds.
  int32_t total = 0;
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) ++total;
  }
  if (total == 1) return true;
  int32_t grupos = 0;
  uint8_t clase = 0;
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kConjuncion || h->Tipo == nodo::kComa || h->Tipo == nodo::kPreposicion) {
      continue;
    }
    if (h->Tipo != nodo::kGrupoNominal) return false;
    const uint8_t c = ClasificarDeterminacionDeFrase(contexto, e, h);
    if (grupos++ == 0) {
      clase = c;
    } else if (c != clase) {
      return false;
    }
  }
  // Equal classes are not enough: "de la casa y el libro" has 2 and 2 and gives false here.
  return clase <= 1;
}

bool TieneCoordinacionFrasePreposicional(const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return false;
  return PrimeroDeTipo(n->PrimerHijo, nodo::kConjuncion) != nullptr ||
         PrimeroDeTipo(n->PrimerHijo, nodo::kComa) != nullptr;
}

bool EsFraseConDe(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return false;
  const TNodoEsp* p = n->PrimerHijo;
  if (p == nullptr || p->Tipo != nodo::kPreposicion || !HojaLee(e, p, {"de"})) return false;
  const TLecturaEsp* l = LecturaDeHoja(e, p);
  // The form "de" alone does not suffice: a reading whose gender byte is 4 is refused.
  return l != nullptr && l->Genero != 4;
}

// Without `comprobar` the shape "de" plus noun group is enough. With it the group must also hold
// no adjective, before or after the noun, and a noun node of semantic type 2 must stand without a
// determiner.
uint8_t EsFraseConDeDeGrupoSimple(TRegGlobalEsp* e, const TNodoEsp* n, bool comprobar) {
  if (!EsFraseConDe(e, n)) return 0;
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  if (g == nullptr) return 0;
  if (!comprobar) return 1;
  for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kAdjetivo) return 0;
    if (h->Tipo == nodo::kSustantivo && h->TipoSemantico == 2 &&
        ObtenerTipoDeDeterminanteDeFrase(e, const_cast<TNodoEsp*>(g)) != 0) {
      return 0;
    }
  }
  return 1;
}

// Both conditions are put to the noun group, not to the whole phrase: it must have determiner type
// 0 and then pass the time test as a group of its own.
bool EsFraseConPreposicionTemporal(TRegGlobalEsp* e, const TNodoEsp* n) {
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  return g != nullptr && ObtenerTipoDeDeterminanteDeFrase(e, const_cast<TNodoEsp*>(g)) == 0 &&
         EsFraseTemporal(e, g) == 1;
}

// Two different nodes are tested: `n` must have semantic type 1, while the noun with the required
// combination is looked for in the prepositional phrase `frase`.
uint8_t EvaluarComplementoDeCosa(const TRegGlobalEsp* e, const TNodoEsp* frase,
                                 const TNodoEsp* n) {
  if (n == nullptr || n->TipoSemantico != 1) return 0;
  const TNodoEsp* g = GrupoTrasPreposicion(frase);
  return g != nullptr && NucleoTieneCombinacionDeCosa(e, g) ? 1 : 0;
}

bool FrasePreposicionalConNombreDeLugar(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  return g != nullptr && SubcategoriaDeHoja(e, NombreDeGrupo(g)) == 4;
}

// Takes every noun subcategory from 4 up, so it includes what FrasePreposicionalConNombreDeLugar
// accepts. A noun without a reading counts as 0 and fails.
bool FrasePreposicionalConNombrePropioOAnimado(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  return g != nullptr && SubcategoriaDeHoja(e, NombreDeGrupo(g)) > 3;
}

bool FrasePreposicionalPluralDeterminada(TRegGlobalEsp* e, const TNodoEsp* n) {
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  // Person 6 is the third person plural, and it is read from the group node, not from the noun.
  if (g == nullptr || g->Persona != 6) return false;
  const int32_t tipo = ObtenerTipoDeDeterminanteDeFrase(e, const_cast<TNodoEsp*>(g));
  return tipo == 2 || tipo == 3;
}

// Only the first word of the group is examined, so a determiner standing after another modifier is
// not seen. An adjective counts against the phrase if its word can be a determiner in some
// reading, even when another is chosen. A group without children gives true.
bool FrasePreposicionalSinDeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                       const TNodoEsp* n) {
  const TNodoEsp* g = GrupoTrasPreposicion(n);
  if (g == nullptr) return false;
  const TNodoEsp* h = g->PrimerHijo;
  if (h == nullptr) return true;
  if (h->Tipo == nodo::kArticulo) return false;
  if (h->Tipo == nodo::kAdjetivo && PuedeSerAdjetivoDeterminativo(contexto, e, h->PrimeraPalabra)) {
    return false;
  }
  return !(h->Tipo == nodo::kSustantivo && EsDeArticulo(e, h));
}

// Every child is checked, also those after the noun, and one that does not fit ends the test. An
// article of a subcategory other than 1 and an adjective of subcategory 4 both fall through to the
// last branch and fail. So "la casa blanca" can pass while "mi casa" cannot, and a group with a
// relative clause never does.
bool EsGrupoConArticuloDefinido(const TRegGlobalEsp* e, const TNodoEsp* grupo) {
  if (grupo == nullptr) return false;
  bool determinado = false;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kArticulo && SubcategoriaDeHoja(e, h) == 1) {
      determinado = true;
    } else if (h->Tipo == nodo::kSustantivo) {
      if (EsDeArticulo(e, h)) determinado = true;
    } else if (h->Tipo == nodo::kAdverbio) {
      continue;
    } else if (h->Tipo == nodo::kAdjetivo && SubcategoriaDeHoja(e, h) != 4) {
      if (SubcategoriaDeHoja(e, h) == 5) return false;
    } else {
      return false;
    }
  }
  return determinado;
}

// Two rules share this entry. A phrase of kind kAConFraseNominal must open with "a" and is judged
// by the order of its parts, without regard to owner or `estricto`. The other accepted kinds are
// judged group by group with both of them.
bool EsFraseDeterminadaCompatible(const TRegGlobalEsp* e, const TNodoEsp* frase,
                                  uint8_t poseedor, bool estricto) {
  if (frase == nullptr) return false;
  if (frase->Tipo == nodo::kAConFraseNominal) {
    const TNodoEsp* a = frase->PrimerHijo;
    if (a == nullptr || a->Tipo != nodo::kPreposicion || !HojaLee(e, a, {"a"})) return false;
    uint8_t estado = 0;  // 1 pronoun seen, 2 group seen, 5 a person's name seen
    for (const TNodoEsp* h = a->Siguiente; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kGrupoNominal) {
        // A noun group may not follow a pronoun, not even after a conjunction, since the
        // conjunction leaves the state at 1.
        if (estado == 1) return false;
        bool trasPersona = false;
        for (const TNodoEsp* m = h->PrimerHijo; m != nullptr; m = m->Siguiente) {
          const bool valido = m->Tipo == nodo::kAdjetivo || m->Tipo == nodo::kAdverbio ||
                              m->Tipo == nodo::kSustantivo || m->Tipo == nodo::kArticulo;
          // A person's name must be the last child of its group; any child after it makes the
          // phrase fail.
          if (!valido || trasPersona) return false;
          if (m->Tipo == nodo::kSustantivo && SubcategoriaDeHoja(e, m) == 5) trasPersona = true;
        }
        estado = trasPersona ? 5 : 2;
      } else if (h->Tipo == nodo::kPronombre) {
        if (estado == 0) estado = 1;
      } else if (h->Tipo == nodo::kConjuncion || h->Tipo == nodo::kPreposicion) {
        // A conjunction or a second preposition may follow only a pronoun or a person's name.
        // After "a Juan" the state is 5 and "y María" may follow; after "a la casa" it is 2 and
        // the same conjunction fails.
        if (estado != 1 && estado != 5) return false;
      } else {
        return false;
      }
    }
    return true;
  }
  if (frase->Tipo != nodo::kFraseNominal && frase->Tipo != nodo::kFrasePronominal &&
      frase->Tipo != nodo::kGrupoNominal) {
    return false;
  }
  auto grupoCompatible = [&](const TNodoEsp* g) {
    bool determinante = false;
    for (const TNodoEsp* m = g->PrimerHijo; m != nullptr; m = m->Siguiente) {
      const uint8_t sub = SubcategoriaDeHoja(e, m);
      if (m->Tipo == nodo::kArticulo) {
        if (!estricto || sub == 1) determinante = true;
      } else if (m->Tipo == nodo::kSustantivo) {
        if (EsDeArticulo(e, m)) determinante = true;
      } else if (m->Tipo == nodo::kAdjetivo && sub == 4) {
        // A possessive of another owner fails in both modes: with owner 1, "mi casa" goes on and
        // "tu casa" ends the test.
        if (!CoincidePosesivoConPoseedor(e, m->PrimeraPalabra, m->LecturaElegida, poseedor)) {
          return false;
        }
        determinante = true;
      } else if (m->Tipo == nodo::kAdjetivo) {
        if (estricto && sub == 5) return false;
        if (!estricto) determinante = true;
      } else if (m->Tipo != nodo::kAdverbio) {
        return false;
      }
    }
    // With `estricto` the group passes if nothing above refused it, so a bare noun is accepted.
    // Without it something must have determined the noun: an article, an article mark, a fitting
    // possessive or another adjective.
    return estricto || determinante;
  };
  if (frase->Tipo == nodo::kGrupoNominal) return grupoCompatible(frase);
  // Every noun group must pass. Apart from adverbs and the preposition "a" no other child is
  // allowed, so a conjunction or comma makes the phrase fail.
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kAdverbio) continue;
    if (h->Tipo == nodo::kPreposicion) {
      if (!HojaLee(e, h, {"a"})) return false;
      continue;
    }
    if (h->Tipo != nodo::kGrupoNominal || !grupoCompatible(h)) return false;
  }
  return true;
}

bool TienePosesivoDePoseedor(const TRegGlobalEsp* e, const TNodoEsp* frase, uint8_t poseedor) {
  if (frase == nullptr ||
      (frase->Tipo != nodo::kFrasePronominal && frase->Tipo != nodo::kAConFraseNominal)) {
    return false;
  }
  // Only the first word of the first noun group counts, so a possessive behind another modifier is
  // not found.
  const TNodoEsp* g = PrimerGrupo(frase);
  const TNodoEsp* m = g == nullptr ? nullptr : g->PrimerHijo;
  return m != nullptr && m->Tipo == nodo::kAdjetivo && SubcategoriaDeHoja(e, m) == 4 &&
         CoincidePosesivoConPoseedor(e, m->PrimeraPalabra, m->LecturaElegida, poseedor);
}

// Takes the highest level, so one rare noun decides for the whole phrase; 0 means that no noun was
// counted. Groups are looked for directly in the list, not below other nodes. For a node that is
// neither a noun nor a pronoun phrase the list is the node and its siblings.
uint8_t NivelDeUsoMaximoDeNucleos(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  if (frase == nullptr) return 0;
  const bool porHijos =
      frase->Tipo == nodo::kFraseNominal || frase->Tipo == nodo::kFrasePronominal;
  uint8_t nivel = 0;
  for (const TNodoEsp* g = porHijos ? frase->PrimerHijo : frase; g != nullptr; g = g->Siguiente) {
    if (g->Tipo != nodo::kGrupoNominal) continue;
    for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      // A noun whose chosen reading is 255 has no reading to ask, so it is passed over.
      if (h->Tipo != nodo::kSustantivo || h->LecturaElegida == 255) continue;
      nivel = std::max(nivel, ObtenerNivelDeLecturaONormal(e, h->PrimeraPalabra, h->LecturaElegida));
    }
  }
  return nivel;
}

// A lower score means commoner nouns. One phrase of level 2 scores 4 and beats two phrases of
// levels 1 and 3, which score 5. On a tie the answer is false in either order, so a caller must
// not read false as a preference for `b`.
bool ClausulaTieneNucleosMasComunes(TRegGlobalEsp* e, TNodoEsp* a, TNodoEsp* b) {
  return DobleDePuntuacionDeClausula(e, a) < DobleDePuntuacionDeClausula(e, b);
}

// A missing phrase does not count against the clause, so one with neither phrase gives true. The
// limit 2 is the level above which PuntuacionDeFrase adds its extra step.
bool NucleosDeClausulaSonComunes(TRegGlobalEsp* e, TNodoEsp* clausula) {
  const TNodoEsp* nominal = BuscarFraseNominalDeClausula(clausula);
  const TNodoEsp* pronominal = BuscarFrasePronominalDeClausula(e, clausula);
  return (nominal == nullptr || NivelDeFrase(e, nominal) <= 2) &&
         (pronominal == nullptr || NivelDeFrase(e, pronominal) <= 2);
}

bool EsFrasePronominalConA(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePronominal) return false;
  const TNodoEsp* h = n->PrimerHijo;
  return h != nullptr && h->Tipo == nodo::kPreposicion && HojaLee(e, h, {"a"});
}

// Subcategory 1 with feature 2 is sufficient by itself; the combination codes are consulted only
// when that fails.
bool NucleoTieneCombinacionDeCosa(const TRegGlobalEsp* e, const TNodoEsp* grupo) {
  const TLecturaEsp* l = LecturaDeHoja(e, NombreDeGrupo(grupo));
  if (l == nullptr) return false;
  if (l->Subcategoria == 1 && l->RasgoDeSubcategoria == 2) return true;
  return CombinacionesDeNombre(e, grupo, {29, 32, 37, 42, 78, 147});
}

bool ObtenerCombinacionDeGenero(const TRegGlobalEsp* e, const TNodoEsp* grupo, uint8_t& codigo) {
  const TLecturaEsp* l = LecturaDeHoja(e, NombreDeGrupo(grupo));
  if (l == nullptr) return false;
  // The order within the reading decides: the first of the two codes found gives the answer, 65 as
  // 1 and 68 as 2. If neither occurs `codigo` stays untouched, so callers must look at the return
  // value.
  for (uint8_t c : l->Combinacion2) {
    if (c == 65 || c == 68) {
      codigo = c == 65 ? 1 : 2;
      return true;
    }
  }
  return false;
}

bool TieneSuOSus(const TRegGlobalEsp* e, const TNodoEsp* lista) {
  return RecorrerGrupos(lista, [&](const TNodoEsp* g) {
    return ModificadorQue(g, [&](const TNodoEsp* h) { return EsSuOSus(e, h); });
  });
}

// The owner codes here are not those of CoincidePosesivoConPoseedor: there 1 belongs to "mi", here
// it gives "his". Another code changes nothing.
void TraducirSuSegunPoseedor(TRegGlobalEsp* e, const TNodoEsp* lista, uint8_t poseedor) {
  const char* ingles = poseedor == 1   ? "his"
                       : poseedor == 2 ? "her"
                       : poseedor == 3 ? "its"
                       : poseedor == 4 ? "their"
                       : poseedor == 5 ? "your"
                                       : nullptr;
  if (ingles == nullptr) return;
  RecorrerGrupos(lista, [&](const TNodoEsp* g) {
    ModificadorQue(g, [&](const TNodoEsp* h) {
      // The English form is stored with the word's reading, not in the tree node, so whatever uses
      // that reading afterwards sees the new form.
      if (EsSuOSus(e, h)) PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, ingles);
      // Both callbacks return false on purpose of the walk: true would end it at the first match
      // and leave later occurrences of "su" untranslated.
      return false;
    });
    return false;
  });
}

bool EsNucleoAbstractoConArticuloDefinido(TRegGlobalEsp* e, const TNodoEsp* frase,
                                          const TNodoEsp* n) {
  if (frase == nullptr) return false;
  const bool pronominal = frase->Tipo == nodo::kFrasePronominal;
  const TNodoEsp* g =
      (pronominal || frase->Tipo == nodo::kFraseNominal) ? PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal)
                                                          : PrimeroDeTipo(frase, nodo::kGrupoNominal);
  const TNodoEsp* nombre = NombreDeGrupo(g);
  if (nombre == nullptr) return false;
  const TNodoEsp* articulo = nullptr;
  // `nombre` was taken from this group's children, so the loop is sure to meet it. If several
  // articles precede the noun, the last one is tested.
  for (const TNodoEsp* h = g->PrimerHijo; h != nombre; h = h->Siguiente) {
    if (h->Tipo == nodo::kArticulo) articulo = h;
  }
  // A group without an article passes this check; only an article with another form is refused.
  if (articulo != nullptr && !HojaLee(e, articulo, {"el", "la", "los", "las"})) return false;
  (void)n;  // the caller's node is only read, as the rule's English form lookup was
  const TLecturaEsp* l = LecturaDeHoja(e, nombre);
  if (l == nullptr) return false;
  const uint8_t c = l->Subcategoria;
  if (c == 2 || c == 3) return true;
  // A pronoun phrase accepts more nouns than the other kinds: also subcategory 1 with feature 2,
  // and subcategories 1 to 3 when the form number is 2.
  return pronominal && ((c == 1 && l->RasgoDeSubcategoria == 2) ||
                        (c >= 1 && c <= 3 && l->NumeroDeForma == 2));
}

bool TieneNombreConcretoDeRasgo2(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TLecturaEsp* l = LecturaDeHoja(e, NombreDeGrupo(PrimerGrupo(n)));
  return l != nullptr && l->Subcategoria == 1 && l->RasgoDeSubcategoria == 2;
}

bool TieneNombreDeAnimal(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return SubcategoriaDeHoja(e, NombreDeGrupo(PrimerGrupo(n))) == 6;
}

bool TieneNombreDeLugar(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return SubcategoriaDeHoja(e, NombreDeGrupo(PrimerGrupo(n))) == 4;
}

bool TieneNombreConCampoMarcado(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TLecturaEsp* l = LecturaDeHoja(e, NombreDeGrupo(PrimerGrupo(n)));
  return l != nullptr && (l->CampoTematico == 91 || l->CampoTematico == 116 || l->CampoTematico == 119);
}

bool NucleoTieneCombinacion(const TRegGlobalEsp* e, const TNodoEsp* grupo, uint8_t codigo) {
  return CombinacionesDeNombre(e, grupo, {codigo});
}

// Recognizes the pattern of "el que llega": an article, an inserted noun directly after it, then
// "que" and a clause. A noun that was not inserted gives false, so "el hombre que llega" does not
// match.
bool EsArticuloMasRelativoQue(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  if (frase == nullptr ||
      (frase->Tipo != nodo::kFraseNominal && frase->Tipo != nodo::kFrasePronominal)) {
    return false;
  }
  const TNodoEsp* g = PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal);
  const TNodoEsp* a = g == nullptr ? nullptr : g->PrimerHijo;
  if (a == nullptr || a->Tipo != nodo::kArticulo) return false;
  const TNodoEsp* nombre = a->Siguiente;
  if (nombre == nullptr || nombre->Tipo != nodo::kSustantivo || nombre->Insertado == 0) return false;
  const TNodoEsp* q = nombre->Siguiente;
  // The "que" may stand directly in the noun group or open a relative clause node; in the second
  // case the test continues among that node's children.
  if (q != nullptr && q->Tipo == nodo::kClausulaRelativa) q = q->PrimerHijo;
  return q != nullptr && q->Tipo == nodo::kConjuncion && HojaLee(e, q, {"que"}) &&
         q->Siguiente != nullptr && q->Siguiente->Tipo == nodo::kClausula;
}

// The noun must be the last child of its group: an adjective or relative clause after it gives
// false, while modifiers before it are allowed.
bool NucleoEsNombreDeSentimiento(const TRegGlobalEsp* e, TNodoEsp* frase) {
  const TNodoEsp* nombre = NombreDeGrupo(PrimerGrupo(frase));
  return nombre != nullptr && nombre->Siguiente == nullptr && SubcategoriaDeHoja(e, nombre) == 3;
}

}  // namespace parlino
