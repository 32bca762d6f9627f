/*
 * Finds nodes in a Spanish parse tree and edits it in place through three links: PrimerHijo down,
 * Siguiente across and Padre up. The finders only follow these links. Unlinking and inserting
 * change the links alone, while the setters copy a subtree into one of a node's side lists and
 * free what that list held before. The reference-clause setter joins both halves: it stores a
 * copy, finds the verb in it and prunes only that copy.
 */
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"

#include <algorithm>

#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// The node must not be null; the callers here test it first.
TNodoEsp* PrimerHijoDeTipo(TNodoEsp* nodo, uint8_t tipo) {
  for (TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) {
    if (c->Tipo == tipo) return c;
  }
  return nullptr;
}

// Walks the whole child list and keeps overwriting the match, so the last fitting child wins and
// no match leaves null.
template <typename Cumple>
TNodoEsp* UltimoHijoQue(TNodoEsp* nodo, Cumple cumple) {
  if (nodo == nullptr) return nullptr;
  TNodoEsp* ultimo = nullptr;
  for (TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) {
    if (cumple(c->Tipo)) ultimo = c;
  }
  return ultimo;
}

// The plain count, which the search needs exact; the public count is a byte.
int32_t Contar(const TNodoEsp* nodo, uint8_t tipo) {
  // Recursion goes through the children only, so neither the siblings of the starting node nor its
  // side lists are counted.
  if (nodo == nullptr) return 0;
  int32_t n = nodo->Tipo == tipo ? 1 : 0;
  for (const TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) n += Contar(c, tipo);
  return n;
}

// Uses subtree counts to skip whole branches in preorder. With n = 3, a matching node lowers n to
// 2, a first child holding one match lowers it to 1, and the next child with a match is searched
// for its first.
TNodoEsp* Enesimo(TNodoEsp* nodo, uint8_t tipo, int32_t n) {
  // Also covers a null node: its count is 0, which is below any n that passes the first test, so
  // the node can be read below.
  if (n < 1 || Contar(nodo, tipo) < n) return nullptr;
  if (nodo->Tipo == tipo) {
    if (n == 1) return nodo;
    --n;
  }
  for (TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) {
    const int32_t k = Contar(c, tipo);
    if (k >= n) return Enesimo(c, tipo, n);
    n -= k;
  }
  return nullptr;
}

// Replaces one side list by a copy; the copy is made before the old list is
// freed, so the subtree may come from that very list.
void PonerCopiaEn(TRegGlobalEsp* estado, TNodoEsp*& lista, const TNodoEsp* subarbol) {
  TNodoEsp* copia = nullptr;
  CopiarArbol(estado, subarbol, copia, false, nullptr);
  LiberarListaDeNodos(estado, lista);
  lista = copia;
}

// Unlinking comes first because it clears Siguiente: the free works on a list and would otherwise
// run on into the following siblings, and the parent would keep a pointer to a freed node.
void Quitar(TRegGlobalEsp* estado, TNodoEsp* nodo) {
  DesligarNodo(estado, nodo);
  LiberarListaDeNodos(estado, nodo);
}

}  // namespace

TNodoEsp* BuscarHermanoAnterior(TNodoEsp* padre, TNodoEsp* nodo, bool& encontrado) {
  encontrado = false;
  if (padre == nullptr) return nullptr;
  return BuscarAnteriorEnCadena(padre->PrimerHijo, nodo, encontrado);
}

// A null result with encontrado true means the node is the first in the chain; null with false
// means an empty chain or a null node. Callers must therefore read the flag before using the
// result.
TNodoEsp* BuscarAnteriorEnCadena(TNodoEsp* primero, TNodoEsp* nodo, bool& encontrado) {
  encontrado = false;
  if (nodo == nullptr) return nullptr;
  TNodoEsp* anterior = nullptr;
  for (TNodoEsp* c = primero; c != nullptr; c = c->Siguiente) {
    if (c == nodo) {
      encontrado = true;
      return anterior;
    }
    anterior = c;
  }
  return anterior;
}

TNodoEsp* BuscarHermanoAnteriorDeNodo(TNodoEsp* nodo) {
  if (nodo == nullptr) return nullptr;
  bool encontrado = false;
  TNodoEsp* anterior = BuscarHermanoAnterior(nodo->Padre, nodo, encontrado);
  // Drops the last-child answer that the search gives for a node missing from its parent's list.
  return encontrado ? anterior : nullptr;
}

TNodoEsp* BuscarUltimoHijo(TNodoEsp* nodo) {
  return UltimoHijoQue(nodo, [](uint8_t) { return true; });
}

// Climbs until some level has a next sibling. For the last child of a first child, that is the
// parent's sibling; on the right edge of the tree the climb ends in null.
TNodoEsp* BuscarSiguienteNodoFueraDeSubarbol(TNodoEsp* nodo) {
  for (TNodoEsp* n = nodo; n != nullptr; n = n->Padre) {
    if (n->Siguiente != nullptr) return n->Siguiente;
  }
  return nullptr;
}

bool EsHojaDeUnaPalabra(const TNodoEsp* nodo) {
  return nodo != nullptr && nodo->PrimerHijo == nullptr &&
         nodo->PrimeraPalabra == nodo->UltimaPalabra;
}

TNodoEsp* BuscarPrimeraHojaDeUnaPalabra(TNodoEsp* nodo) {
  for (TNodoEsp* n = nodo; n != nullptr; n = n->PrimerHijo) {
    if (EsHojaDeUnaPalabra(n)) return n;
  }
  return nullptr;
}

bool TieneAncestroDeTipo(const TNodoEsp* nodo, uint8_t tipo) {
  if (nodo == nullptr) return false;
  for (const TNodoEsp* p = nodo->Padre; p != nullptr; p = p->Padre) {
    if (p->Tipo == tipo) return true;
  }
  return false;
}

// Person 6 does not count here, only the exact code 3.
bool NodoEsTerceraPersona(const TNodoEsp* nodo) { return nodo != nullptr && nodo->Persona == 3; }

TNodoEsp* BuscarFraseNominalDirecta(TNodoEsp* nodo) {
  // Steps down one level only; a root without children becomes null and is caught by the next
  // test.
  if (nodo != nullptr && nodo->Tipo == nodo::kRaiz) nodo = nodo->PrimerHijo;
  if (nodo == nullptr) return nullptr;
  if (nodo->Tipo == nodo::kGrupoDeComplementos) return PrimerHijoDeTipo(nodo, nodo::kFraseNominal);
  if (nodo->Tipo != nodo::kClausula && nodo->Tipo != nodo::kClausulaInfinitiva) return nullptr;
  for (TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) {
    if (c->Tipo == nodo::kFraseNominal) return c;
    // The first complement group ends the search even when it holds no noun phrase; later siblings
    // are not tried.
    if (c->Tipo == nodo::kGrupoDeComplementos) return PrimerHijoDeTipo(c, nodo::kFraseNominal);
  }
  return nullptr;
}

TNodoEsp* BuscarFraseAdjetivalDeComplemento(TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kClausula) return nullptr;
  TNodoEsp* grupo = PrimerHijoDeTipo(nodo, nodo::kGrupoDeComplementos);
  if (grupo == nullptr || grupo->PrimerHijo == nullptr) return nullptr;
  // Only the group's opening child is tested, so a comparison further along gives null.
  return grupo->PrimerHijo->Tipo == nodo::kComparacion ? grupo->PrimerHijo : nullptr;
}

TNodoEsp* BuscarFrasePreposicionalDeComplemento(TNodoEsp* nodo) {
  if (nodo == nullptr) return nullptr;
  if (nodo->Tipo == nodo::kFrasePronominal) return PrimerHijoDeTipo(nodo, nodo::kFrasePreposicional);
  if (nodo->Tipo != nodo::kClausula) return nullptr;
  TNodoEsp* grupo = PrimerHijoDeTipo(nodo, nodo::kGrupoDeComplementos);
  if (grupo == nullptr || grupo->PrimerHijo == nullptr) return nullptr;
  return grupo->PrimerHijo->Tipo == nodo::kFrasePreposicional ? grupo->PrimerHijo : nullptr;
}

TNodoEsp* BuscarUltimoConstituyenteMayor(TNodoEsp* nodo) {
  return UltimoHijoQue(nodo, [](uint8_t t) {
    switch (t) {
      case 1: case 3: case 5: case 6: case 7: case 12: case 13: case 14: case 16:
        return true;
      default:
        return false;
    }
  });
}

TNodoEsp* BuscarUltimaClausula(TNodoEsp* nodo) {
  return UltimoHijoQue(nodo, [](uint8_t t) { return t == nodo::kClausula; });
}

uint8_t ContarNodosDeTipo(const TNodoEsp* nodo, uint8_t tipo) {
  // Clamped before the cast, since a count of 256 would otherwise wrap to 0.
  return static_cast<uint8_t>(std::min(Contar(nodo, tipo), 255));
}

TNodoEsp* BuscarEnesimoNodoDeTipo(TNodoEsp* nodo, uint8_t tipo, uint8_t n) {
  return Enesimo(nodo, tipo, n);
}

void DesligarNodo(TRegGlobalEsp*, TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Padre == nullptr) return;
  // Walking the address of each link lets the first child and later ones be unlinked by the same
  // assignment.
  TNodoEsp** enlace = &nodo->Padre->PrimerHijo;
  while (*enlace != nullptr && *enlace != nodo) enlace = &(*enlace)->Siguiente;
  if (*enlace == nodo) *enlace = nodo->Siguiente;
  nodo->Padre = nullptr;
  nodo->Siguiente = nullptr;
}

void InsertarNodoAntes(TRegGlobalEsp*, TNodoEsp* nuevo, TNodoEsp* nodo) {
  // A node without parent heads a chain whose owner holds the reference to
  // it: nothing here could make the new node reachable.
  if (nuevo == nullptr || nodo == nullptr || nodo->Padre == nullptr || nuevo == nodo) return;
  // Finds the link that points at the node, so inserting before the first child also updates
  // PrimerHijo. The new node's own links are overwritten, so it must already be out of any other
  // list.
  TNodoEsp** enlace = &nodo->Padre->PrimerHijo;
  while (*enlace != nullptr && *enlace != nodo) enlace = &(*enlace)->Siguiente;
  if (*enlace != nodo) return;
  nuevo->Siguiente = nodo;
  nuevo->Padre = nodo->Padre;
  *enlace = nuevo;
}

void InsertarNodoDespues(TRegGlobalEsp*, TNodoEsp* nuevo, TNodoEsp* nodo) {
  if (nuevo == nullptr || nodo == nullptr || nuevo == nodo) return;
  // The old successor has to be saved in the new node before the node's link is redirected. No
  // parent is needed, because the node itself holds the link that changes.
  nuevo->Siguiente = nodo->Siguiente;
  nuevo->Padre = nodo->Padre;
  nodo->Siguiente = nuevo;
}

void PonerAnexo(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol) {
  if (nodo == nullptr || subarbol == nullptr) return;
  PonerCopiaEn(estado, nodo->Anexo, subarbol);
}

void PonerSujetoAntecedente(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol,
                            uint8_t marca) {
  if (nodo == nullptr) return;
  PonerCopiaEn(estado, nodo->SujetoAntecedente, subarbol);
  // Mark and type are written even when the subtree is null.
  nodo->MarcaDeSujeto = marca;
  nodo->TipoDeSujeto = 2;
}

void PonerObjetoAntecedente(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol) {
  if (nodo != nullptr) PonerCopiaEn(estado, nodo->ObjetoAntecedente, subarbol);
}

void PonerContextoVerbal(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol) {
  if (nodo != nullptr) PonerCopiaEn(estado, nodo->ContextoVerbal, subarbol);
}

void PonerAnexo2(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol) {
  if (nodo != nullptr) PonerCopiaEn(estado, nodo->Anexo2, subarbol);
}

void PonerClausulaDeReferencia(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* clausula) {
  if (nodo == nullptr) return;
  PonerCopiaEn(estado, nodo->Anexo3, clausula);
  TNodoEsp* verbo = BuscarVerboDeClausula(nodo->Anexo3);
  // Without a verb the copy stays whole.
  if (verbo == nullptr) return;
  TNodoEsp* s = verbo->Siguiente;
  while (s != nullptr) {
    // Saved before the node may be freed; the inner loop does the same for the group's children.
    TNodoEsp* siguiente = s->Siguiente;
    if (s->Tipo == nodo::kGrupoDeComplementos) {
      TNodoEsp* c = s->PrimerHijo;
      while (c != nullptr) {
        TNodoEsp* otro = c->Siguiente;
        if (c->Tipo != nodo::kFraseNominal) Quitar(estado, c);
        c = otro;
      }
      // Drops a group left with no noun phrase, including one that had no children to begin with.
      if (s->PrimerHijo == nullptr) Quitar(estado, s);
    } else {
      Quitar(estado, s);
    }
    s = siguiente;
  }
}

}  // namespace parlino
