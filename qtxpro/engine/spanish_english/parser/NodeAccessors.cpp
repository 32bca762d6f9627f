/*
 * Answers questions about parse-tree nodes by walking the child chain, from PrimerHijo along
 * Siguiente, usually one level deep plus the complement group. Several finders first strip a
 * wrapping construction with Desenvolver, then scan with PrimeroDeTipo. Questions about words go
 * through a node's PrimeraPalabra and LecturaElegida, which together pick one reading held in the
 * shared state. The finders return pointers into the tree they were given, while
 * CrearFrasePronominalDePreposicional builds a new phrase and MarcarInfinitivoDeClausula changes
 * the reading itself.
 */
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"

#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Leaves out kClausulaDeInfinitivo, the kind built for gerund and participle clauses. The noun
// phrase and "a" phrase finders therefore treat such a node as no clause, while
// BuscarVerboDeClausula names that kind itself.
bool EsClausula(const TNodoEsp* n) {
  return n != nullptr && (n->Tipo == nodo::kClausula || n->Tipo == nodo::kClausulaInfinitiva);
}

// Relative clauses and conjunction-opened constructions stand for the
// clause inside them.
TNodoEsp* Desenvolver(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  // A relative clause with no clause child gives null, not the wrapper, so callers must test the
  // result again.
  if (n->Tipo == nodo::kClausulaRelativa) return PrimeroDeTipo(n->PrimerHijo, nodo::kClausula);
  // Only a construction whose first child is a conjunction is opened; one that starts with
  // anything else comes back as it is.
  if (n->Tipo == nodo::kRelativaQuienComo && n->PrimerHijo != nullptr &&
      n->PrimerHijo->Tipo == nodo::kConjuncion) {
    return PrimeroDeTipo(n->PrimerHijo, nodo::kClausula);
  }
  return n;
}

}  // namespace

uint8_t ObtenerGeneroDeNodo(const TNodoEsp* n) { return n == nullptr ? 0 : n->Genero; }
uint8_t ObtenerTipoSemanticoDeNodo(const TNodoEsp* n) { return n == nullptr ? 0 : n->TipoSemantico; }
uint8_t ObtenerPersonaDeNodo(const TNodoEsp* n) { return n == nullptr ? 0 : n->Persona; }
int32_t ObtenerCampoTematicoDeNodo(const TNodoEsp* n) { return n == nullptr ? 0 : n->CampoTematico; }
uint8_t ObtenerMarcaDeConcordanciaDeNodo(const TNodoEsp* n) { return n == nullptr ? 0 : n->ConFraseNominal; }

// Needs a real node. A result of 0 is a tense of its own, the infinitive, and does not mean that a
// node is missing.
uint8_t ObtenerTiempoDeNodo(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return ObtenerTiempoVerbalDeLectura(e, n->PrimeraPalabra, n->LecturaElegida);
}

bool NodoTieneFormaEspanola(const TRegGlobalEsp* e, const TNodoEsp* n, const char* espanol) {
  return n != nullptr && LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, espanol);
}

bool NodoTieneAlgunaFormaEspanola(const TRegGlobalEsp* e, const TNodoEsp* n, std::initializer_list<const char*> formas) {
  for (const char* f : formas) {
    if (NodoTieneFormaEspanola(e, n, f)) return true;
  }
  return false;
}

uint8_t ObtenerPronombreInglesDeNodo(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return 0;
  if (n->Persona != 3) return n->Persona;
  // The animal test runs only for semantic type 3. A feminine node of that type still gives 8 when
  // it holds an animal noun, and 7 otherwise.
  if (n->TipoSemantico != 3 || TieneNombreDeAnimal(e, n)) return 8;
  return n->Genero == 2 ? 7 : 3;
}

// Looks at `desde` itself and its later siblings but never descends, so callers pass PrimerHijo to
// search the children of a node.
TNodoEsp* PrimeroDeTipo(TNodoEsp* desde, uint8_t tipo) {
  for (TNodoEsp* h = desde; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == tipo) return h;
  }
  return nullptr;
}

TNodoEsp* BuscarGrupoNominalDeFrase(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  TNodoEsp* r = n;
  if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) {
    r = nullptr;
    // The first noun group or pronoun ends the scan. If a pronoun comes first the result is null,
    // even when a noun group follows it.
    for (TNodoEsp* h = n->PrimerHijo; h != nullptr && r == nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kGrupoNominal || h->Tipo == nodo::kPronombre) r = h;
    }
  }
  return r != nullptr && r->Tipo == nodo::kGrupoNominal ? r : nullptr;
}

TNodoEsp* BuscarFraseNominalDeClausula(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  // The object of the preposition may be a noun phrase, which is returned as found, or an
  // infinitive clause, which the clause search below then enters.
  if (n->Tipo == nodo::kFrasePreposicional) {
    TNodoEsp* h = n->PrimerHijo;
    while (h != nullptr && h->Tipo != nodo::kClausulaInfinitiva && h->Tipo != nodo::kFraseNominal) h = h->Siguiente;
    n = h;
  } else {
    n = Desenvolver(n);
  }
  if (EsClausula(n)) {
    TNodoEsp* h = n->PrimerHijo;
    while (h != nullptr && h->Tipo != nodo::kFraseNominal && h->Tipo != nodo::kGrupoDeComplementos) h = h->Siguiente;
    // The search commits to whichever comes first. A complement group without a noun phrase gives
    // null, and later siblings are not tried.
    if (h != nullptr && h->Tipo == nodo::kGrupoDeComplementos) h = PrimeroDeTipo(h->PrimerHijo, nodo::kFraseNominal);
    n = h;
  }
  return n != nullptr && n->Tipo == nodo::kFraseNominal ? n : nullptr;
}

TNodoEsp* BuscarComplementoConADeClausula(TNodoEsp* n) {
  n = Desenvolver(n);
  // The result may be a node of another kind, so a caller that needs an "a" phrase has to check
  // Tipo.
  if (!EsClausula(n)) return n;
  TNodoEsp* h = n->PrimerHijo;
  while (h != nullptr && h->Tipo != nodo::kAConFraseNominal && h->Tipo != nodo::kGrupoDeComplementos) h = h->Siguiente;
  if (h != nullptr && h->Tipo == nodo::kGrupoDeComplementos) h = PrimeroDeTipo(h->PrimerHijo, nodo::kAConFraseNominal);
  return h;
}

TNodoEsp* BuscarComplementoConA(TNodoEsp* n) {
  for (TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kAConFraseNominal) return h;
    // Unlike BuscarComplementoConADeClausula, a group without an "a" phrase does not end the scan,
    // and no wrapper is opened first.
    if (h->Tipo == nodo::kGrupoDeComplementos) {
      if (TNodoEsp* a = PrimeroDeTipo(h->PrimerHijo, nodo::kAConFraseNominal)) return a;
    }
  }
  return nullptr;
}

TNodoEsp* BuscarVerboDeClausula(TNodoEsp* n) {
  n = Desenvolver(n);
  if (n == nullptr) return nullptr;
  if (n->Tipo == nodo::kClausula || n->Tipo == nodo::kClausulaInfinitiva || n->Tipo == nodo::kClausulaDeInfinitivo)
    return PrimeroDeTipo(n->PrimerHijo, nodo::kVerbo);
  return n;
}

bool EmpiezaConPreposicionA(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo;
  return h != nullptr && h->Tipo == nodo::kPreposicion &&
         (LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "a") ||
          LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "al"));
}

bool EsFraseConArticuloDefinidoSinDe(TRegGlobalEsp* e, TNodoEsp* n) {
  TNodoEsp* grupo = BuscarGrupoNominalDeFrase(n);
  if (grupo == nullptr) return false;
  const TNodoEsp* a = grupo->PrimerHijo;
  if (a == nullptr || a->Tipo != nodo::kArticulo || ObtenerSubcategoriaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida) != 1)
    return false;
  // The "de" phrase is looked for as the next sibling of the noun group, not among its children.
  return !EsFraseConDe(e, grupo->Siguiente);
}

uint8_t ObtenerGeneroDeAtributo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* c) {
  if (c == nullptr || c->Tipo != nodo::kClausula) return 0;
  if (TNodoEsp* v = BuscarVerboDeClausula(c); v != nullptr && v->Tipo == nodo::kVerbo &&
      EsExpresionSerEstarConAdjetivo(contexto, e, v->PrimeraPalabra, v->LecturaElegida)) {
    return v->GeneroDeForma;
  }
  // Without such a verb expression, gender comes from a comparison, which must be the first child
  // of the first complement group and hold the adjective directly.
  TNodoEsp* grupo = PrimeroDeTipo(c->PrimerHijo, nodo::kGrupoDeComplementos);
  TNodoEsp* frase = grupo == nullptr ? nullptr : grupo->PrimerHijo;
  if (frase == nullptr || frase->Tipo != nodo::kComparacion) return 0;
  TNodoEsp* adjetivo = PrimeroDeTipo(frase->PrimerHijo, nodo::kAdjetivo);
  return adjetivo == nullptr ? 0 : ObtenerGeneroDeFormaDeLectura(e, adjetivo->PrimeraPalabra, adjetivo->LecturaElegida);
}

uint8_t ClasificarFraseConDe(TRegGlobalEsp* e, TNodoEsp* f) {
  const TNodoEsp* p = f == nullptr ? nullptr : f->PrimerHijo;
  if (p == nullptr || p->Tipo != nodo::kPreposicion || !LecturaTieneFormaEspanola(e, p->PrimeraPalabra, p->LecturaElegida, "de"))
    return 0;
  TNodoEsp* grupo = p->Siguiente;
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return 0;
  if (ObtenerTipoDeDeterminanteDeFrase(e, grupo) != 0) return 1;
  const TNodoEsp* nombre = PrimeroDeTipo(grupo->PrimerHijo, nodo::kSustantivo);
  if (nombre == nullptr) return 0;
  const int32_t w = nombre->PrimeraPalabra;
  const uint8_t r = nombre->LecturaElegida;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, w, r);
  const uint8_t rasgo = ObtenerRasgoDeSubcategoriaDeLectura(e, w, r);
  // Tested before the bare-noun case, so it wins: a plural noun of subcategory 2 gives 1, while
  // its singular gives 2 unless its trait is 3.
  if ((sub == 1 && rasgo == 2) || sub == 5 || ObtenerNumeroDeFormaDeLectura(e, w, r) == 2 || rasgo == 3) return 1;
  return sub >= 1 && sub <= 3 ? 2 : 0;
}

bool CrearFrasePronominalDePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* f,
                                         TNodoEsp*& nodo) {
  nodo = nullptr;
  if (f == nullptr) return false;
  TNodoEsp* base = BuscarNucleoDeFrasePreposicional(f);
  // Fallback for when no nucleus is found: the second child serves if it is a pronoun and the word
  // after the preposition can be of category F.
  if (base == nullptr && PalabraPuedeSerCategoria(contexto, e, f->PrimeraPalabra + 1, 'F', 0)) {
    TNodoEsp* segundo = f->PrimerHijo == nullptr ? nullptr : f->PrimerHijo->Siguiente;
    if (segundo != nullptr && segundo->Tipo == nodo::kPronombre) base = segundo;
  }
  // The base must start on the second word of the phrase: with the phrase at word 4, only a base
  // at word 5 is accepted.
  if (base == nullptr || base->PrimeraPalabra != f->PrimeraPalabra + 1) return false;
  TNodoEsp* frase = CrearNodo(e, nodo::kFrasePronominal, 0);
  frase->PrimeraPalabra = base->PrimeraPalabra;
  TNodoEsp* copia = nullptr;
  // The base is copied, so the prepositional phrase keeps its own children and the caller receives
  // a separate tree.
  CopiarArbol(e, base, copia, true, frase);
  AgregarHijo(frase, copia);
  // The end comes from the whole phrase, not from the base, so words after the base stay covered.
  frase->UltimaPalabra = f->UltimaPalabra;
  nodo = frase;
  return true;
}

bool ClausulaTieneVerboYComplementoSimple(const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kClausula) return false;
  bool verbo = false;
  const TNodoEsp* grupo = nullptr;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    verbo = verbo || h->Tipo == nodo::kVerbo;
    if (grupo == nullptr && h->Tipo == nodo::kGrupoDeComplementos) grupo = h;
  }
  if (!verbo) return false;
  if (grupo == nullptr || grupo->PrimerHijo == nullptr) return true;
  // Only the first complement group counts, and a second child in it, or a single child of another
  // kind, makes the answer false.
  return grupo->PrimerHijo->Siguiente == nullptr && grupo->PrimerHijo->Tipo == nodo::kFraseNominal;
}

void MarcarInfinitivoDeClausula(TRegGlobalEsp* e, TNodoEsp* c, uint8_t indicador) {
  if (c == nullptr || c->Tipo != nodo::kClausulaInfinitiva) return;
  const TNodoEsp* v = BuscarVerboDeClausulaTipo13(e, c);
  // Only tense 0 is changed. Once the tense is 21 a repeated call stops here, so the first
  // `indicador` stays.
  if (v == nullptr || ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 0) return;
  // This writes to the word's reading, not to the node, so other nodes that use the same word and
  // reading also see a gerund.
  PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 21);
  MarcarGerundioForzadoEnLectura(e, v->PrimeraPalabra, v->LecturaElegida, indicador);
}

}  // namespace parlino
