/*
 * Transfers noun phrases and prepositional phrases, and decides how a Spanish "de" complement
 * reads in English: as a genitive, as a modifier before the noun, or as a phrase left after it.
 * The two phrase routines go through the children, give noun groups to TransferirGrupoNominal, and
 * then let Complementos handle the "de" phrases that follow the group. Complementos may move such
 * a phrase out of the owner's child list into the group, so callers read the next sibling again
 * afterwards. The general tree walk comes last and takes up what is still unmarked, which is why
 * finished nodes carry Transferido.
 */
#include "qtxpro/engine/english_out/NounPhraseTransfer.h"

#include <initializer_list>

#include "qtxpro/engine/english_out/NounGroupTransfer.h"
#include "qtxpro/engine/english_out/TransferWalk.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_in/ParserPredicates.h"
#include "qtxpro/engine/spanish_in/ParserServices.h"
#include "qtxpro/engine/spanish_in/PhraseTests.h"
#include "qtxpro/engine/spanish_in/ReadingTests.h"
#include "qtxpro/engine/spanish_in/SemanticTypes.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/TreeEditing.h"

namespace parlino {
namespace {

// Compares leaves only: a node with children answers false whatever its reading says.
bool Lee(const TRegGlobalEsp* e, const TNodoEsp* n, std::initializer_list<const char*> formas) {
  if (n == nullptr || n->PrimerHijo != nullptr) return false;
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, f)) return true;
  }
  return false;
}

void PonerIngles(TRegGlobalEsp* e, const TNodoEsp* n, const char* texto) {
  PonerFormaInglesaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida, texto);
}

TNodoEsp* PrimerHijoDe(TNodoEsp* n, uint8_t tipo) {
  for (TNodoEsp* h = n != nullptr ? n->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == tipo) return h;
  }
  return nullptr;
}

TNodoEsp* GrupoDe(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  if (n->Tipo == nodo::kGrupoNominal) return n;
  if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) return PrimerHijoDe(n, nodo::kGrupoNominal);
  return nullptr;
}

// The semantic type is a code for a set: 1, 2 and 3 stand for thing, concept and person alone, 4
// for thing or concept, 6 for thing or person, 7 for concept or person, and 5 for all three. One
// code can thus pass several of these tests, and the order in which callers ask decides.
bool IncluyeCosa(uint8_t t) { return t == 1 || t == 4 || t == 5 || t == 6; }
bool IncluyeConcepto(uint8_t t) { return t == 2 || t == 4 || t == 5 || t == 7; }
bool IncluyePersona(uint8_t t) { return t == 3 || t == 5 || t == 6 || t == 7; }

// The "de" complements after a noun group: a genitive, a modifier put
// before the noun, or left after it.
void Complementos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* g, TNodoEsp* nombre, TNodoEsp* dueno,
                  bool variantePrepositional) {
  // In a noun phrase, a noun whose English form has several words gets no complement treatment
  // here; the prepositional variant has no such limit.
  if (!variantePrepositional && ContarPalabrasDeFormaInglesa(e, nombre->PrimeraPalabra, nombre->LecturaElegida) > 1)
    return;
  TNodoEsp* c = g->Siguiente;
  while (c != nullptr && c->Tipo == nodo::kFrasePreposicional && EsFraseConDe(e, c)) {
    // Saved first, because moving c into the group changes its sibling link.
    TNodoEsp* siguiente = c->Siguiente;
    const bool a = FrasePreposicionalConNombrePropioOAnimado(e, c);
    const bool b = FrasePreposicionalConNombreDeLugar(e, c);
    const bool f = FrasePreposicionalPluralDeterminada(e, c);
    const bool sinDeterminante = FrasePreposicionalSinDeterminante(ctx, e, c);
    const bool cosa = ObtenerTipoSemanticoDeLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida) == tipo_semantico::kCosa;
    bool genitivo = false;
    if (sinDeterminante) {
      // Without a determiner, a complement can be a modifier if it is no proper or animate noun,
      // or if it names a place. In a noun phrase a temporal preposition also rules it out, unless
      // a place is named. What fails this test becomes a genitive.
      const bool modificador = variantePrepositional ? (!a || b) : ((!a && !EsFraseConPreposicionTemporal(e, c)) || b);
      if (modificador) {
        // A nonzero answer puts the complement before the noun, with "de" hidden and, through mode
        // 1, hyphen marks on the words before its own noun. Otherwise it stays behind with its
        // preposition.
        if (EvaluarComplementoDeCosa(e, c, nombre) != 0) {
          TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 1, true);
          AnteponerComplemento(e, g, c, dueno, nombre);
        } else {
          TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
        }
      } else {
        genitivo = true;
      }
    } else if ((!a || b) && (a || f || !cosa)) {
      TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
    } else {
      genitivo = true;
    }
    if (genitivo) {
      // "la casa de Juan", with Juan as a proper name and not a place, becomes "Juan's house":
      // "de" is hidden, Juan is marked and "la" is hidden. The article must be hidden before the
      // move, since afterwards the complement is the group's first child and the article would no
      // longer be found there.
      TransferirFrasePreposicionalCoordinada(ctx, e, c, false, true, 0, true);
      OcultarArticuloInicial(e, g);
      AnteponerComplemento(e, g, c, dueno, g->PrimerHijo);
      QuitarMarcasInicialesDeHojas(e, dueno);
    }
    c->Transferido = 1;
    c = siguiente;
  }
}

}  // namespace

// Looks for an article anywhere before the first noun, whereas OcultarArticuloInicial accepts one
// only as the first child.
void OcultarArticuloDeGrupo(TRegGlobalEsp*, TNodoEsp* g) {
  for (TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kSustantivo) return;
    if (h->Tipo == nodo::kArticulo) {
      h->Oculto = 1;
      return;
    }
  }
}

// From a phrase the work starts at its first noun group, otherwise at the node itself, and goes on
// through the following siblings, so coordinated groups are marked as well.
void MarcarGenitivoEnNucleos(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  TNodoEsp* g = (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal ||
                 n->Tipo == nodo::kAConFraseNominal)
                    ? PrimerHijoDe(n, nodo::kGrupoNominal)
                    : n;
  for (; g != nullptr; g = g->Siguiente) {
    if (g->Tipo != nodo::kGrupoNominal) continue;
    for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo != nodo::kSustantivo) continue;
      const TNodoEsp* x = h->Siguiente;
      const bool sigueNombre = x != nullptr && x->Tipo == nodo::kSustantivo &&
                               (ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida) == 4 ||
                                ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida) == 5);
      // The mark goes on the first noun not followed by one of subcategory 4 or 5. If the second
      // noun of "Juan Pérez" has such a subcategory, Juan is passed over and Pérez takes the mark.
      if (!sigueNombre) {
        PonerMarcaDeGenitivo(h, 1);
        break;
      }
    }
  }
}

void OcultarArticuloInicial(TRegGlobalEsp*, TNodoEsp* n) {
  TNodoEsp* g = GrupoDe(n);
  if (g != nullptr && g->PrimerHijo != nullptr && g->PrimerHijo->Tipo == nodo::kArticulo) g->PrimerHijo->Oculto = 1;
}

// Covers the node, its following siblings and their subtrees; leaves of more than one word keep
// their mark.
void QuitarMarcasInicialesDeHojas(TRegGlobalEsp* e, TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->PrimerHijo == nullptr) {
      if (ContarPalabrasDeNodo(n) == 1) n->MarcaInicial = 0;
    } else {
      QuitarMarcasInicialesDeHojas(e, n->PrimerHijo);
    }
  }
}

// Unlinks c from dueno and links it into g just before b, or at the front when b is the first
// child or is not found. c has to be a direct child of dueno, or the lists stay as they are.
void AnteponerComplemento(TRegGlobalEsp* e, TNodoEsp* g, TNodoEsp* c, TNodoEsp* dueno, TNodoEsp* b) {
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal || c == nullptr || dueno == nullptr) return;
  // The initial mark moves with the first position: it is taken from the noun here and given below
  // to the complement's second child, since the first is normally the preposition.
  const bool marca = b != nullptr && b->Tipo == nodo::kSustantivo && b->MarcaInicial != 0;
  if (marca) PonerMarcaInicialEnPrimeraHoja(b, 0);
  bool encontrado = false;
  TNodoEsp* antes = BuscarHermanoAnterior(dueno, c, encontrado);
  if (!encontrado) return;
  if (antes != nullptr) {
    antes->Siguiente = c->Siguiente;
  } else {
    dueno->PrimerHijo = c->Siguiente;
  }
  c->Siguiente = nullptr;
  TNodoEsp* previo = BuscarHermanoAnterior(g, b, encontrado);
  if (encontrado && previo != nullptr) {
    c->Siguiente = previo->Siguiente;
    previo->Siguiente = c;
  } else {
    c->Siguiente = g->PrimerHijo;
    g->PrimerHijo = c;
  }
  c->Padre = g;
  if (marca && ContarPalabrasDeNodo(c) > 1 && c->PrimerHijo != nullptr && c->PrimerHijo->Siguiente != nullptr)
    PonerMarcaInicialEnPrimeraHoja(c->PrimerHijo->Siguiente, 1);
  (void)e;
}

bool EmpiezaConTodosLos(TRegGlobalEsp* e, TNodoEsp* g) {
  const TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (h == nullptr || h->Tipo != nodo::kAdjetivo) return false;
  if (Lee(e, h, {"todos los", "todas las", "todo el", "toda la"})) return true;
  return Lee(e, h, {"todos", "todas", "todo", "toda"}) && h->Siguiente != nullptr &&
         h->Siguiente->Tipo == nodo::kArticulo;
}

void TraducirTodos(TRegGlobalEsp* e, TNodoEsp* g, uint8_t tipo) {
  TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (h == nullptr) return;
  const bool nominal = tipo == nodo::kFraseNominal;
  if (Lee(e, h, {"todos los", "todas las", "todo el", "toda la"})) {
    PonerIngles(e, h, nominal ? "all" : "all of the");
  } else if (Lee(e, h, {"todos", "todas", "todo", "toda"}) && h->Siguiente != nullptr &&
             h->Siguiente->Tipo == nodo::kArticulo) {
    PonerIngles(e, h, nominal ? "all" : "all of");
    if (nominal) h->Siguiente->Oculto = 1;
  }
}

// The options apply to each group reached: modo goes on to TransferirGrupoNominal for the hyphen
// marks, and genitivo marks the nouns after the group has been reordered.
void TransferirFrasePreposicionalCoordinada(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* n,
                                            bool ocultarArticulo, bool genitivo, uint8_t modo,
                                            bool ocultarPreposicion) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion) {
      if (ocultarPreposicion) h->Oculto = 1;
      continue;
    }
    if (h->Tipo != nodo::kGrupoNominal) continue;
    TransferirGrupoNominal(ctx, e, n, modo, h);
    if (ocultarArticulo) OcultarArticuloDeGrupo(e, h);
    if (genitivo) MarcarGenitivoEnNucleos(e, h);
    // The phrase goes on only while a conjunction or comma follows the group; later groups are not
    // part of the coordination.
    const TNodoEsp* x = h->Siguiente;
    if (x == nullptr || (x->Tipo != nodo::kConjuncion && x->Tipo != nodo::kComa)) break;
  }
  n->Transferido = 1;
}

void TransferirFraseNominalEsp(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* n,
                               uint8_t modo) {
  (void)dueno;
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  for (TNodoEsp* q = n->PrimerHijo; q != nullptr;) {
    TNodoEsp* siguiente = q->Siguiente;
    if (modo == 1 && q->Tipo == nodo::kPreposicion) {
      q->Oculto = 1;
    } else if (q->Tipo == nodo::kGrupoNominal) {
      if (EmpiezaConTodosLos(e, q)) TraducirTodos(e, q, n->Tipo);
      TransferirGrupoNominal(ctx, e, n, 0, q);
      if (TNodoEsp* nombre = PrimerHijoDe(q, nodo::kSustantivo)) {
        Complementos(ctx, e, q, nombre, n, false);
        // Read again because Complementos may have moved the old sibling into q; following the
        // saved pointer would continue inside the group and miss the rest of the phrase.
        siguiente = q->Siguiente;
      }
    }
    q = siguiente;
  }
  // Everything else goes through the walk, which passes over what was done.
  TransferirArbol(ctx, e, n, n->PrimerHijo);
}

void TransferirFrasePreposicional(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* n) {
  (void)dueno;
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  TNodoEsp* prep = nullptr;
  TNodoEsp* como = nullptr;
  for (TNodoEsp* q = n->PrimerHijo; q != nullptr;) {
    TNodoEsp* siguiente = q->Siguiente;
    if (q->Tipo == nodo::kPreposicion) {
      prep = q;
      if (Lee(e, q, {"como"})) como = q;
    } else if (q->Tipo == nodo::kGrupoNominal) {
      TransferirGrupoNominal(ctx, e, n, 0, q);
      // After "de", a determined group that can be a concept loses its leading article; if it
      // opens with the noun instead, that noun's initial mark is cleared.
      if (prep != nullptr && Lee(e, prep, {"de"}) && IncluyeConcepto(q->TipoSemantico) &&
          ObtenerTipoDeDeterminanteDeFrase(e, q) != 0 && q->PrimerHijo != nullptr) {
        if (q->PrimerHijo->Tipo == nodo::kArticulo) q->PrimerHijo->Oculto = 1;
        else if (q->PrimerHijo->Tipo == nodo::kSustantivo) q->PrimerHijo->MarcaInicial = 0;
      }
      if (TNodoEsp* nombre = PrimerHijoDe(q, nodo::kSustantivo)) {
        Complementos(ctx, e, q, nombre, n, true);
        siguiente = q->Siguiente;
      }
    }
    q = siguiente;
  }
  TransferirArbol(ctx, e, n, n->PrimerHijo);
  // The rest concerns "como" directly followed by another preposition. With "con" it becomes "as
  // if" and "con" stays visible; with "de" the noun group decides, and in other cases "como" keeps
  // its translation.
  TNodoEsp* p = como != nullptr ? como->Siguiente : nullptr;
  if (p == nullptr || p->Tipo != nodo::kPreposicion) return;
  const char* texto = "as if";
  if (Lee(e, p, {"de"}) && p->Siguiente != nullptr && p->Siguiente->Tipo == nodo::kGrupoNominal) {
    TNodoEsp* g = p->Siguiente;
    const uint8_t t = g->TipoSemantico;
    // Thing is asked before concept and concept before person, so type 5 is treated as a thing and
    // type 7 as a concept. "de" is hidden because the chosen English text already contains its
    // preposition.
    if (IncluyeCosa(t)) {
      p->Oculto = 1;
      texto = FraseTieneDeterminante(ctx, e, g) ? "as if from"
              : TieneNombreConcretoDeRasgo2(e, g) ? "as if made out of"
                                                  : "as if made for a";
    } else if (IncluyeConcepto(t)) {
      p->Oculto = 1;
      texto = "seemingly as of";
    } else if (IncluyePersona(t)) {
      p->Oculto = 1;
      const bool propio = GrupoEsNombrePropioDePersona(e, g);
      // The article "a" is part of the text when the group has neither a determiner nor a person's
      // proper name to stand in its place.
      texto = FraseTieneDeterminante(ctx, e, g) || propio ? "typical of" : "typical of a";
    } else {
      return;
    }
  } else if (!Lee(e, p, {"con"})) {
    return;
  }
  PonerIngles(e, como, texto);
}

}  // namespace parlino
