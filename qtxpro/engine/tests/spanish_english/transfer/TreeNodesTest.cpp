// The Spanish tree nodes: spans, agreement on attachment, splitting, deep
// copies and freeing (run under AddressSanitizer these also show that every
// node is freed exactly once), and the navigation and editing operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/Saneador.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

// Builds small trees and frees whatever it built at the end.
class Arboles : public ::testing::Test {
 protected:
  // Each entry is freed as a list, so siblings chained behind a root go with it. The reference in
  // the loop matters because LiberarListaDeNodos takes the pointer itself and sets it to null.
  void TearDown() override {
    for (TNodoEsp*& r : raices_) LiberarListaDeNodos(nullptr, r);
  }
  // A detached node, freed by the fixture unless attached elsewhere.
  TNodoEsp* Nodo(uint8_t tipo, int32_t primera = -1, int32_t ultima = -1) {
    // Nothing is recorded in raices_ here. A node made by this call needs an owner: a parent, a
    // side link, or a LiberarListaDeNodos call in the test.
    TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
    n->PrimeraPalabra = primera;
    n->UltimaPalabra = ultima;
    return n;
  }
  // Makes a node and records it in raices_, which gives the fixture ownership. Use it for tree
  // tops and for nodes that others only refer to. If such a node is later attached to a tree, its
  // entry must be taken out of raices_ first.
  TNodoEsp* Raiz(uint8_t tipo) {
    raices_.push_back(Nodo(tipo));
    return raices_.back();
  }
  // Attaches one single-word child for each kind, numbered from 0: {17, 24, 23} gives children at
  // words 0, 1 and 2. It goes through AgregarHijo, so agreement is merged as well, and it returns
  // the parent so that calls can be nested.
  TNodoEsp* Hijos(TNodoEsp* padre, std::initializer_list<uint8_t> tipos) {
    int32_t w = 0;
    for (uint8_t t : tipos) {
      AgregarHijo(padre, Nodo(t, w, w));
      ++w;
    }
    return padre;
  }
  // Follows only Siguiente, so the result covers the given node and the siblings after it, not its
  // children. To list a node's children, pass its PrimerHijo.
  static std::vector<int> Tipos(const TNodoEsp* primero) {
    std::vector<int> v;
    for (const TNodoEsp* n = primero; n != nullptr; n = n->Siguiente) v.push_back(n->Tipo);
    return v;
  }

  // Owning pointers. No entry may also be reachable through another entry's children, siblings or
  // side lists, or TearDown would free it twice. Referencia does not count, since freeing does not
  // follow it.
  std::vector<TNodoEsp*> raices_;
};

TEST_F(Arboles, WordSpanOfANode) {
  // The end is exclusive, so 4..7 holds words 4, 5 and 6 and counts 3. Equal ends are the
  // exception and stand for one word, so 4..4 counts 1. An end before the start counts 0 instead
  // of going negative.
  struct Caso {
    int32_t primera, ultima, palabras;
  } casos[] = {{4, 4, 1}, {4, 7, 3}, {7, 4, 0}, {7, 6, 0}};
  for (const Caso& c : casos) {
    TNodoEsp* n = Raiz(nodo::kFraseNominal);
    n->PrimeraPalabra = c.primera;
    n->UltimaPalabra = c.ultima;
    EXPECT_EQ(ContarPalabrasDeNodo(n), c.palabras) << c.primera << ".." << c.ultima;
  }
  EXPECT_EQ(ContarPalabrasDeNodo(nullptr), 0);
}

// A cleared node is not all zeros: word indices and the companion reading start at -1, the chosen
// reading at 255 and GeneroDeForma at 1. Code that tests for "not set" has to compare with these
// values.
TEST_F(Arboles, NewNodeStartsCleared) {
  TNodoEsp* n = Raiz(nodo::kClausula);
  EXPECT_EQ(n->Tipo, nodo::kClausula);
  EXPECT_EQ(n->PrimeraPalabra, -1);
  EXPECT_EQ(n->PalabraNucleo, -1);
  EXPECT_EQ(n->LecturaCompanera, -1);
  EXPECT_EQ(n->LecturaElegida, 255);
  EXPECT_EQ(n->GeneroDeForma, 1);
  EXPECT_STREQ(n->Texto3.Data, "");
  EXPECT_STREQ(n->TextoDespues.Data, "");
}

TEST_F(Arboles, ANodeMadeAfterOthersWereFreedIsAFreshNode) {
  // Every field and text of the freed nodes written; the owned links lead to
  // a child and a side node so that freeing follows them.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    // Three rounds of making, dirtying and freeing, so that the nodes made afterwards can be
    // reused ones whose old contents would show.
    TNodoEsp* n = CrearNodo(nullptr, nodo::kClausula, 7);
    // Only the TCamposDeNodo base is overwritten. The texts manage their own buffers, so they are
    // dirtied through AssignPChar further down instead.
    std::memset(static_cast<void*>(static_cast<TCamposDeNodo*>(n)), 0x5A, sizeof(TCamposDeNodo));
    // Freeing follows these links, so the byte pattern in them would be taken for node addresses.
    // Padre is left out and keeps the pattern, which works only because neither attaching a child
    // nor freeing reads it here.
    for (TNodoEsp** enlace : {&n->Anexo, &n->SujetoAntecedente, &n->ObjetoAntecedente, &n->ContextoVerbal,
                              &n->Anexo2, &n->Anexo3, &n->PrimerHijo, &n->Siguiente}) {
      *enlace = nullptr;
    }
    n->LecturasAdjuntas = nullptr;
    // The referenced node belongs to the fixture. Freeing n has to leave it alone, or TearDown
    // would free it a second time.
    n->Referencia = Raiz(nodo::kFraseNominal);
    AgregarHijo(n, Nodo(nodo::kVerbo, 2, 2));
    n->Anexo = Nodo(nodo::kAdverbio, 3, 3);
    n->Texto1.AssignPChar("a text longer than any short block holds");
    for (TTira* t : {&n->Texto2, &n->Texto3, &n->Texto4, &n->Texto5, &n->TextoAntes, &n->TextoDespues})
      t->AssignPChar("to");
    LiberarListaDeNodos(nullptr, n);
  }
  // A default-constructed node serves as the yardstick for the capacity and growth step of an
  // untouched text.
  const TNodoEsp nuevo;
  for (int k = 0; k < 3; ++k) {
    TNodoEsp* n = Raiz(nodo::kClausula);
    TNodoEsp esperado;
    esperado.Tipo = nodo::kClausula;
    // Compares the whole base in one go against a default node that differs only in its kind, so a
    // leftover in any compared field fails without the test naming that field.
    EXPECT_TRUE(static_cast<const TCamposDeNodo&>(*n) == static_cast<const TCamposDeNodo&>(esperado)) << k;
    for (const TTira* t : {&n->Texto1, &n->Texto2, &n->Texto3, &n->Texto4, &n->Texto5, &n->TextoAntes,
                           &n->TextoDespues}) {
      EXPECT_STREQ(t->Data, "") << k;
      // An empty string is not enough: a reused text that kept the larger buffer of its long
      // contents would still read as empty, but its capacity would differ.
      EXPECT_EQ(t->Capacity, nuevo.Texto1.Capacity) << k;
      EXPECT_EQ(t->Delta, nuevo.Texto1.Delta) << k;
    }
  }
}

TEST_F(Arboles, ACopyMadeAfterOthersWereFreedHasItsSourcesTexts) {
  // The freed nodes leave long and short texts behind; a copy's texts are
  // its source's, empty ones included, whatever the reused node held.
  std::vector<TNodoEsp*> liberados;
  // The six nodes are held together and freed only after the loop. If each were freed in its own
  // round, the next round could pick up the same node again and fewer dirty nodes would be left
  // for reuse.
  for (int vuelta = 0; vuelta < 6; ++vuelta) {
    TNodoEsp* n = CrearNodo(nullptr, nodo::kClausula, 0);
    n->Texto1.AssignPChar("a text longer than any short block holds");
    n->Texto3.AssignPChar("another text longer than a short block");
    for (TTira* t : {&n->Texto2, &n->Texto4, &n->Texto5, &n->TextoAntes, &n->TextoDespues})
      t->AssignPChar("to");
    liberados.push_back(n);
  }
  for (TNodoEsp*& n : liberados) LiberarListaDeNodos(nullptr, n);
  TNodoEsp* fuente = Raiz(nodo::kFraseNominal);
  fuente->Texto2.AssignPChar("a source text longer than a short block");
  fuente->Texto4.AssignPChar("de");
  // Several copies are taken so that more than one of the freed nodes gets its turn. The source is
  // made after the freeing too, so it may itself be a reused node.
  for (int k = 0; k < 3; ++k) {
    TNodoEsp* copia = nullptr;
    CopiarArbol(nullptr, fuente, copia, false, nullptr);
    // Registered before the assertion below, because ASSERT_NE leaves the test at once and the
    // copy still needs an owner.
    raices_.push_back(copia);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->Tipo, nodo::kFraseNominal);
    // The two arrays list the texts in the same order, so index t pairs a text with its
    // counterpart, and a failure message gives the copy number and that index.
    const TTira* de[] = {&fuente->Texto1, &fuente->Texto2, &fuente->Texto3, &fuente->Texto4,
                         &fuente->Texto5, &fuente->TextoAntes, &fuente->TextoDespues};
    const TTira* a[] = {&copia->Texto1, &copia->Texto2, &copia->Texto3, &copia->Texto4,
                        &copia->Texto5, &copia->TextoAntes, &copia->TextoDespues};
    for (int t = 0; t < 7; ++t) {
      EXPECT_STREQ(a[t]->Data, de[t]->Data) << k << " " << t;
      EXPECT_EQ(a[t]->Capacity, de[t]->Capacity) << k << " " << t;
      EXPECT_EQ(a[t]->Delta, de[t]->Delta) << k << " " << t;
    }
  }
}

TEST_F(Arboles, ACopyOfEmptyTextsTakesTheirStepsWhateverTheReusedNodeHeld) {
  // Reused nodes left with one-byte texts of other steps, and with one long
  // text among short ones; the source's texts are all empty, each with its
  // own step.
  for (const bool conLargo : {false, true}) {
    std::vector<TNodoEsp*> liberados;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      TNodoEsp* n = CrearNodo(nullptr, nodo::kClausula, 0);
      for (TTira* t : {&n->Texto1, &n->Texto2, &n->Texto3, &n->Texto4, &n->Texto5, &n->TextoAntes,
                       &n->TextoDespues}) {
        // Init takes the capacity and then the growth step, as the checks on Capacity and Delta
        // below show. Step 9 marks what a reused node held.
        t->Init(1, 9);
      }
      if (conLargo) n->TextoDespues.AssignPChar("a text longer than any short block holds");
      liberados.push_back(n);
    }
    for (TNodoEsp*& n : liberados) LiberarListaDeNodos(nullptr, n);
    TNodoEsp* fuente = Raiz(nodo::kFraseNominal);
    const TTira* de[] = {&fuente->Texto1, &fuente->Texto2, &fuente->Texto3, &fuente->Texto4,
                         &fuente->Texto5, &fuente->TextoAntes, &fuente->TextoDespues};
    // Gives the source's texts the steps 2 to 8, different from each other and from the 9 left in
    // the freed nodes. A leftover step or a mix-up between two texts therefore shows. The
    // const_cast is allowed because fuente itself is not const.
    for (int t = 0; t < 7; ++t) const_cast<TTira*>(de[t])->Init(1, 2 + t);
    for (int k = 0; k < 3; ++k) {
      TNodoEsp* copia = nullptr;
      CopiarArbol(nullptr, fuente, copia, false, nullptr);
      raices_.push_back(copia);
      const TTira* a[] = {&copia->Texto1, &copia->Texto2, &copia->Texto3, &copia->Texto4,
                          &copia->Texto5, &copia->TextoAntes, &copia->TextoDespues};
      for (int t = 0; t < 7; ++t) {
        EXPECT_STREQ(a[t]->Data, "") << conLargo << k << " " << t;
        EXPECT_EQ(a[t]->Capacity, 1) << conLargo << k << " " << t;
        EXPECT_EQ(a[t]->Delta, 2 + t) << conLargo << k << " " << t;
        // Even an empty text needs its own buffer. Sharing the source's one-byte buffer would let
        // two nodes release the same memory.
        EXPECT_NE(a[t]->Data, de[t]->Data) << conLargo << k << " " << t;
      }
    }
  }
}

// The children of n are 17, 23, 22, 23 and the cut is at 22. The first two stay in n, while 22 and
// the 23 after it become siblings of n under p, giving 1, 22, 23. The end of n drops from 4 to 1,
// the end of the last child it keeps.
TEST_F(Arboles, SplitAttachCutsTheChildrenBeforeTheKind) {
  TNodoEsp* p = Raiz(nodo::kClausula);
  TNodoEsp* n = Nodo(nodo::kFraseNominal, 0, 4);
  AgregarHijo(n, Nodo(nodo::kAdjetivo, 0, 0));
  AgregarHijo(n, Nodo(nodo::kSustantivo, 1, 1));
  AgregarHijo(n, Nodo(nodo::kPreposicion, 2, 2));
  AgregarHijo(n, Nodo(nodo::kSustantivo, 3, 3));
  AgregarHijoPartido(p, n, nodo::kPreposicion);

  EXPECT_EQ(Tipos(n->PrimerHijo), (std::vector<int>{17, 23}));
  EXPECT_EQ(n->UltimaPalabra, 1);
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{1, 22, 23}));
  // The children cut off had n as their parent, so the split must point them at p.
  for (TNodoEsp* c = p->PrimerHijo; c != nullptr; c = c->Siguiente) EXPECT_EQ(c->Padre, p);

  // A first child of the kind does not split.
  TNodoEsp* m = Nodo(nodo::kFrasePreposicional, 5, 7);
  AgregarHijo(m, Nodo(nodo::kPreposicion, 5, 5));
  AgregarHijo(m, Nodo(nodo::kSustantivo, 6, 6));
  // Cutting here would leave m with no children at all, so the phrase stays whole.
  AgregarHijoPartido(p, m, nodo::kPreposicion);
  EXPECT_EQ(Tipos(m->PrimerHijo), (std::vector<int>{22, 23}));
}

TEST_F(Arboles, AttachingMergesAgreementIntoTheParent) {
  TNodoEsp* frase = Raiz(nodo::kFraseNominal);
  // The parent has no agreement of its own yet, so the first child's values are simply taken over:
  // person 3 and gender 2.
  TNodoEsp* grupo1 = Nodo(nodo::kGrupoNominal);
  grupo1->Persona = 3;
  grupo1->Genero = 2;
  grupo1->TipoSemantico = 1;
  grupo1->CampoTematico = 40;
  AgregarHijo(frase, grupo1);
  EXPECT_EQ(frase->Persona, 3);
  EXPECT_EQ(frase->Genero, 2);

  // The second child is combined with what the parent already has. Persons 3 and 3 become 6,
  // genders 2 and 1 become 1, and semantic types 1 and 3 become 6. The thematic field is not
  // combined: the first value, 40, stays and 7 is dropped.
  TNodoEsp* grupo2 = Nodo(nodo::kGrupoNominal);
  grupo2->Persona = 3;
  grupo2->Genero = 1;
  grupo2->TipoSemantico = 3;
  grupo2->CampoTematico = 7;
  AgregarHijo(frase, grupo2);
  EXPECT_EQ(frase->Persona, 6);
  EXPECT_EQ(frase->Genero, 1);
  EXPECT_EQ(frase->TipoSemantico, 6);  // thing and person
  EXPECT_EQ(frase->CampoTematico, 40);

  // A noun phrase in a clause marks it; an implicit child makes it implicit.
  TNodoEsp* clausula = Raiz(nodo::kClausula);
  frase->Implicito = 1;
  // The phrase was the first root registered and is about to belong to the clause. Its entry has
  // to go, or TearDown would free it once by itself and once through the clause.
  raices_.erase(raices_.begin());
  AgregarHijo(clausula, frase);
  EXPECT_EQ(clausula->ConFraseNominal, 1);
  EXPECT_EQ(clausula->Persona, 6);
  EXPECT_EQ(clausula->Implicito, 1);

  // Infinitive clause into a third-person noun phrase: no merge.
  TNodoEsp* otra = Raiz(nodo::kFraseNominal);
  otra->Persona = 3;
  TNodoEsp* inf = Nodo(nodo::kClausulaInfinitiva);
  inf->Persona = 1;
  AgregarHijo(otra, inf);
  EXPECT_EQ(otra->Persona, 3);
}

// A child read before it is made joins where it was read, and its parent
// ends as AgregarHijo would have left it, whether the parent had children
// then or not and whatever joined it since.
TEST_F(Arboles, AChildPutInItsPlaceLaterEndsAsIfAttachedThen) {
  // Without an earlier child the place is at the head of the list, so the parent's PrimerHijo must
  // change. With one, the place is behind the adverb. Both cases must give the same result as
  // attaching directly.
  for (const bool conPrevio : {false, true}) {
    SCOPED_TRACE(conPrevio);
    TNodoEsp* directa = Raiz(nodo::kClausula);
    TNodoEsp* diferida = Raiz(nodo::kClausula);
    // Called once for each tree, because attaching hands the chain over to its parent and the two
    // trees cannot share nodes.
    auto sujeto = [&] {  // a two-node chain, as the memo keeps a phrase with its siblings
      TNodoEsp* f = Nodo(nodo::kFraseNominal, 1, 2);
      f->Persona = 6;
      f->Implicito = 1;
      f->Siguiente = Nodo(nodo::kComa, 3, 3);
      return f;
    };
    for (TNodoEsp* c : {directa, diferida}) {
      if (conPrevio) AgregarHijo(c, Nodo(nodo::kAdverbio, 0, 0));
    }
    AgregarHijo(directa, sujeto());
    TNodoEsp* leido = sujeto();
    // The place must be set aside before the verb is attached, while the end of the child list is
    // still where the phrase was read. The returned node is the anchor that PonerHijoEnLugar needs
    // later.
    TNodoEsp* anterior = ApartarLugarDeHijo(diferida, leido);
    // The verb joins both trees between the two steps, so in diferida the chain has to be linked
    // in ahead of a sibling that is already there.
    for (TNodoEsp* c : {directa, diferida}) AgregarHijo(c, Nodo(nodo::kVerbo, 4, 4));
    PonerHijoEnLugar(diferida, anterior, leido);

    EXPECT_EQ(Tipos(diferida->PrimerHijo), Tipos(directa->PrimerHijo));
    EXPECT_EQ(diferida->Persona, directa->Persona);
    EXPECT_EQ(diferida->ConFraseNominal, 1);
    EXPECT_EQ(diferida->Implicito, 1);
    for (TNodoEsp* c = diferida->PrimerHijo; c != nullptr; c = c->Siguiente) EXPECT_EQ(c->Padre, diferida);
  }
}

// Whether two chains hold the same: plain fields but the links, texts,
// side lists and children, each node hanging from the given parent and
// owning no reference.
bool MismaCadena(const TNodoEsp* a, const TNodoEsp* b, const TNodoEsp* padreA, const TNodoEsp* padreB) {
  for (; a != nullptr && b != nullptr; a = a->Siguiente, b = b->Siguiente) {
    // Works on a copy of the base with the links set to null. Two equal trees have different node
    // addresses, so comparing the links directly would fail. The structure behind them is checked
    // separately below, and the real nodes are not touched.
    auto campos = [](const TNodoEsp* n) {
      TCamposDeNodo c = *n;
      for (TNodoEsp** l : {&c.Anexo, &c.SujetoAntecedente, &c.ObjetoAntecedente, &c.ContextoVerbal, &c.Anexo2,
                           &c.Anexo3, &c.Padre, &c.Siguiente, &c.PrimerHijo, &c.Referencia}) {
        *l = nullptr;
      }
      return c;
    };
    // A null Data counts as an empty text, which also keeps a null pointer out of std::string.
    const auto texto = [](const TTira& t) { return std::string(t.Data != nullptr ? t.Data : ""); };
    if (!(campos(a) == campos(b)) || a->Padre != padreA || b->Padre != padreB || a->Referencia != nullptr ||
        b->Referencia != nullptr) {
      return false;
    }
    // Pointers to members let one loop pick the same text from both nodes. A text added to
    // TNodoEsp has to be listed here too, or differences in it go unnoticed.
    for (auto t : {&TNodoEsp::Texto1, &TNodoEsp::Texto2, &TNodoEsp::Texto3, &TNodoEsp::Texto4, &TNodoEsp::Texto5,
                   &TNodoEsp::TextoAntes, &TNodoEsp::TextoDespues}) {
      if (texto(a->*t) != texto(b->*t)) return false;
    }
    for (auto l : {&TNodoEsp::Anexo, &TNodoEsp::SujetoAntecedente, &TNodoEsp::ObjetoAntecedente,
                   &TNodoEsp::ContextoVerbal, &TNodoEsp::Anexo2, &TNodoEsp::Anexo3}) {
      // The head of a side list has no parent, hence the two nulls. The recursion also follows its
      // siblings, so a side list with an extra node counts as different.
      if (!MismaCadena(a->*l, b->*l, nullptr, nullptr)) return false;
    }
    if (!MismaCadena(a->PrimerHijo, b->PrimerHijo, a, b)) return false;
  }
  // Both walks must end together. If one chain is longer, its pointer is still set here and the
  // answer is false.
  return a == nullptr && b == nullptr;
}

// Children handed over from a source that is then freed end as their copies
// would: agreement on the target, parents set anew (a stale one too), no
// reference link, a side list's first node alone, texts kept.
TEST_F(Arboles, ChildrenMovedEndAsTheirCopiesWould) {
  TNodoEsp* ajeno = Raiz(nodo::kFraseNominal);
  // Builds the same source afresh on each call. One is copied and then freed, the other is emptied
  // by the move, so a single instance could not serve both.
  auto fuente = [&] {
    TNodoEsp* contenedor = Nodo(nodo::kGrupoDeComplementos, 2, 7);
    TNodoEsp* frase = Nodo(nodo::kFraseNominal, 2, 4);
    frase->Persona = 6;
    frase->Genero = 2;
    frase->Implicito = 1;
    AgregarHijo(frase, Nodo(nodo::kArticulo, 2, 2));
    AgregarHijo(frase, Nodo(nodo::kSustantivo, 3, 3));
    frase->PrimerHijo->Siguiente->Padre = ajeno;  // left stale by an edit
    TNodoEsp* clausula = Nodo(nodo::kClausula, 4, 7);
    TNodoEsp* verbo = Nodo(nodo::kVerbo, 5, 5);
    verbo->Referencia = ajeno;
    verbo->Texto4.AssignPChar("up");
    // The setter stores a copy of the phrase, which is why the phrase itself can still be attached
    // to the container a few lines below.
    PonerSujetoAntecedente(nullptr, verbo, frase, 9);
    verbo->SujetoAntecedente->Siguiente = Nodo(nodo::kComa, 6, 6);  // not taken by a copy
    PonerAnexo(nullptr, verbo, ajeno);
    AgregarHijo(clausula, verbo);
    AgregarHijo(contenedor, frase);
    AgregarHijo(contenedor, clausula);
    return contenedor;
  };
  // Both targets start with one child, so the children handed over have to be appended behind it
  // instead of filling an empty list.
  TNodoEsp* copiado = Hijos(Raiz(nodo::kClausula), {nodo::kAdverbio});
  TNodoEsp* movido = Hijos(Raiz(nodo::kClausula), {nodo::kAdverbio});
  TNodoEsp* origen = fuente();
  CopiarHijosANodo(nullptr, origen, copiado);
  LiberarListaDeNodos(nullptr, origen);
  origen = fuente();
  TrasladarHijosANodo(nullptr, origen, movido);
  // The source must let go of its children. Otherwise freeing it on the next line would also free
  // nodes that now hang from movido.
  EXPECT_EQ(origen->PrimerHijo, nullptr);
  LiberarListaDeNodos(nullptr, origen);

  EXPECT_EQ(Tipos(movido->PrimerHijo), (std::vector<int>{nodo::kAdverbio, nodo::kFraseNominal, nodo::kClausula}));
  EXPECT_TRUE(MismaCadena(movido, copiado, nullptr, nullptr));
  EXPECT_EQ(movido->Persona, copiado->Persona);
  EXPECT_EQ(movido->Implicito, 1);
  // Steps past the adverb and the noun phrase to the clause, whose first child is the verb
  // carrying the side lists.
  const TNodoEsp* verbo = movido->PrimerHijo->Siguiente->Siguiente->PrimerHijo;
  ASSERT_NE(verbo->SujetoAntecedente, nullptr);
  EXPECT_EQ(verbo->SujetoAntecedente->Siguiente, nullptr);
  EXPECT_EQ(verbo->Referencia, nullptr);
  EXPECT_STREQ(verbo->Texto4.Data, "up");

  TrasladarHijosANodo(nullptr, nullptr, movido);  // nothing to hand over
  EXPECT_EQ(Tipos(movido->PrimerHijo).size(), 3u);
}

TEST_F(Arboles, ImplicitSubjectCodes) {
  // Each row maps a subject code to person, gender and semantic type. Several codes share a person
  // and differ in the rest: 3, 7 and 8 are all person 3, with gender 2 only for code 7 and
  // semantic type 1 only for code 8.
  struct Caso {
    uint8_t codigo, persona, genero, tipo;
  } casos[] = {
      {1, 1, 1, 3}, {3, 3, 1, 5}, {6, 6, 1, 5}, {7, 3, 2, 5}, {8, 3, 1, 1},
      {9, 6, 2, 5}, {10, 2, 1, 3}, {11, 5, 1, 3},  // usted and ustedes read "you"
  };
  for (const Caso& c : casos) {
    raices_.push_back(CrearNodoSujetoImplicito(nullptr, c.codigo, 4, 2));
    const TNodoEsp* n = raices_.back();
    EXPECT_EQ(n->Tipo, nodo::kPronombre);
    // The code is widened to int for the message because a uint8_t would be printed as a
    // character.
    EXPECT_EQ(n->Persona, c.persona) << int{c.codigo};
    EXPECT_EQ(n->Genero, c.genero) << int{c.codigo};
    EXPECT_EQ(n->TipoSemantico, c.tipo) << int{c.codigo};
    EXPECT_EQ(n->PrimeraPalabra, 4);
    EXPECT_EQ(n->LecturaElegida, 2);
  }
}

TEST_F(Arboles, ExpressionNodeHasAHiddenChildForEachWordButTheLast) {
  // The expression starts at word 3 and has three words, so it covers 3, 4 and 5. Its end is the
  // last word itself, 5, not one past it. The hidden children stand for words 3 and 4.
  raices_.push_back(CrearNodoDeExpresion(nullptr, 3, -1, 0, 3));
  const TNodoEsp* e = raices_.back();
  EXPECT_EQ(e->Tipo, nodo::kExpresion);
  EXPECT_EQ(e->Oculto, 1);
  EXPECT_EQ(e->PrimeraPalabra, 3);
  EXPECT_EQ(e->UltimaPalabra, 5);
  std::vector<int> palabras;
  for (const TNodoEsp* c = e->PrimerHijo; c != nullptr; c = c->Siguiente) {
    EXPECT_EQ(c->Tipo, nodo::kPalabraDeExpresion);
    EXPECT_EQ(c->Oculto, 1);
    palabras.push_back(c->PrimeraPalabra);
  }
  EXPECT_EQ(palabras, (std::vector<int>{3, 4}));
}

TEST_F(Arboles, ACopyCarriesEveryPlainFieldOfItsSource) {
  // Every byte of the source's plain fields written, copies taken from the
  // reserve and fresh: only the links differ, each owned or reset.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    TNodoEsp* fuente = Raiz(nodo::kClausula);
    // The pattern changes each round (0x5A, 0x5B, 0x5C), so a field left over from the previous
    // round's node cannot pass for one that was copied.
    std::memset(static_cast<void*>(static_cast<TCamposDeNodo*>(fuente)), 0x5A + vuelta,
                sizeof(TCamposDeNodo));
    // Links that copying or freeing would follow cannot keep the pattern. Padre is cleared as
    // well; Referencia, Anexo and PrimerHijo get real nodes just below.
    for (TNodoEsp** enlace : {&fuente->Anexo, &fuente->SujetoAntecedente, &fuente->ObjetoAntecedente,
                              &fuente->ContextoVerbal, &fuente->Anexo2, &fuente->Anexo3,
                              &fuente->PrimerHijo, &fuente->Siguiente, &fuente->Padre}) {
      *enlace = nullptr;
    }
    fuente->LecturasAdjuntas = nullptr;
    fuente->Referencia = Raiz(nodo::kFraseNominal);
    fuente->Anexo = Nodo(nodo::kAdverbio, 3, 3);
    AgregarHijo(fuente, Nodo(nodo::kVerbo, 2, 2));
    TNodoEsp* padre = Raiz(nodo::kRaiz);

    TNodoEsp* copia = nullptr;
    // The parent argument only fills in the copy's Padre. The copy is not added to that parent's
    // children, so it still needs its own entry in raices_.
    CopiarArbol(nullptr, fuente, copia, false, padre);
    raices_.push_back(copia);
    ASSERT_NE(copia, nullptr);
    ASSERT_NE(copia->Anexo, nullptr);
    EXPECT_NE(copia->Anexo, fuente->Anexo);
    EXPECT_EQ(copia->Anexo->Tipo, nodo::kAdverbio);
    ASSERT_NE(copia->PrimerHijo, nullptr);
    EXPECT_NE(copia->PrimerHijo, fuente->PrimerHijo);
    EXPECT_EQ(copia->PrimerHijo->Padre, copia);

    // The expected value is the source itself with the exceptions spelled out. Owned links point
    // to the copy's own nodes, Referencia is dropped, and ManejadorAdm goes back to -1 instead of
    // taking the source's pattern.
    TCamposDeNodo esperado = *fuente;
    esperado.Anexo = copia->Anexo;
    esperado.PrimerHijo = copia->PrimerHijo;
    esperado.Referencia = nullptr;
    esperado.ManejadorAdm = -1;
    esperado.Padre = padre;
    EXPECT_TRUE(static_cast<const TCamposDeNodo&>(*copia) == esperado) << vuelta;
    // The copy is freed and its node taken by the next round's copy.
    LiberarListaDeNodos(nullptr, raices_.back());
    // The copy was the last entry pushed, so this removes exactly the one just freed.
    raices_.pop_back();
  }
}

TEST_F(Arboles, DeepCopyOwnsEverythingButTheReference) {
  TNodoEsp* raiz = Raiz(nodo::kRaiz);
  TNodoEsp* a = Nodo(nodo::kClausula, 0, 3);
  TNodoEsp* b = Nodo(nodo::kFraseNominal, 3, 5);
  AgregarHijo(raiz, a);
  AgregarHijo(raiz, b);
  TNodoEsp* verbo = Nodo(nodo::kVerbo, 1, 1);
  AgregarHijo(a, verbo);
  verbo->Texto4.AssignPChar("up");
  verbo->TextoAntes.AssignPChar("that");
  verbo->Referencia = b;
  PonerSujetoAntecedente(nullptr, verbo, b, 9);
  // The clause contains this verb, so a plain link would make the verb own its own ancestor and
  // freeing would go round in a circle. Storing a copy keeps ownership a tree.
  PonerContextoVerbal(nullptr, verbo, a);  // a copy of its own clause

  TNodoEsp* copia = nullptr;
  // With the siblings flag set, the copy starts at a and runs on to b, giving kinds 3 and 1. The
  // root above them is not copied.
  CopiarArbol(nullptr, a, copia, true, nullptr);
  raices_.push_back(copia);
  ASSERT_NE(copia, nullptr);
  EXPECT_NE(copia, a);
  EXPECT_EQ(Tipos(copia), (std::vector<int>{3, 1}));
  EXPECT_EQ(copia->Padre, nullptr);
  const TNodoEsp* v = copia->PrimerHijo;
  ASSERT_NE(v, nullptr);
  EXPECT_NE(v, verbo);
  EXPECT_EQ(v->Padre, copia);
  EXPECT_EQ(v->Referencia, nullptr);
  EXPECT_EQ(v->ManejadorAdm, -1);
  EXPECT_STREQ(v->Texto4.Data, "up");
  EXPECT_STREQ(v->TextoAntes.Data, "that");
  // The strings are equal but the buffers are not, so changing or freeing one node leaves the
  // other's text intact.
  EXPECT_NE(v->Texto4.Data, verbo->Texto4.Data);
  ASSERT_NE(v->SujetoAntecedente, nullptr);
  EXPECT_NE(v->SujetoAntecedente, verbo->SujetoAntecedente);
  EXPECT_EQ(v->MarcaDeSujeto, 9);
  EXPECT_EQ(v->TipoDeSujeto, 2);
  ASSERT_NE(v->ContextoVerbal, nullptr);
  EXPECT_EQ(v->ContextoVerbal->PrimerHijo->Tipo, nodo::kVerbo);

  // Without siblings only the node and its subtree.
  TNodoEsp* sola = nullptr;
  CopiarArbol(nullptr, a, sola, false, raiz);
  raices_.push_back(sola);
  EXPECT_EQ(sola->Siguiente, nullptr);
  EXPECT_EQ(sola->Padre, raiz);
  EXPECT_NE(sola->PrimerHijo, nullptr);

  // Starts as a non-null pointer on purpose: copying nothing must write null to the output, not
  // leave it as it was.
  TNodoEsp* nada = raiz;
  CopiarArbol(nullptr, nullptr, nada, true, nullptr);
  EXPECT_EQ(nada, nullptr);
}

TEST_F(Arboles, FreeingLeavesTheReferencedNode) {
  TNodoEsp* otro = Raiz(nodo::kFraseNominal);
  TNodoEsp* lista = Nodo(nodo::kVerbo, 1, 1);
  lista->Referencia = otro;
  lista->Siguiente = Nodo(nodo::kComa, 2, 2);
  // The side list receives a copy of otro while Referencia points at otro itself. Freeing the list
  // must release the copy and spare the original.
  PonerAnexo(nullptr, lista, otro);
  LiberarListaDeNodos(nullptr, lista);
  EXPECT_EQ(lista, nullptr);
  EXPECT_EQ(otro->Tipo, nodo::kFraseNominal);  // still alive for the sanitizer
}

// A copy has the source's shape at every level, however deep: each node
// with its children in order, the following siblings of a node with
// children, and the parent links of its own nodes.
TEST_F(Arboles, ACopyOfADeepTreeHasItsShapeAtEveryLevel) {
  TNodoEsp* raiz = Raiz(nodo::kClausula);
  TNodoEsp* n = raiz;
  for (int32_t nivel = 0; nivel < 100; ++nivel) {
    TNodoEsp* hijo = Nodo(nodo::kFraseNominal, nivel, nivel);
    AgregarHijo(n, hijo);
    // The comma follows a child that will get children of its own, so a copy that loses its way
    // back from a deep branch would miss it. The offsets 1000 and 2000 let a failure message tell
    // commas and articles from phrases.
    AgregarHijo(n, Nodo(nodo::kComa, 1000 + nivel, 1000 + nivel));
    // Added before the next level is built, so on these levels the article comes first and the
    // next phrase second.
    if (nivel % 7 == 0) AgregarHijo(hijo, Nodo(nodo::kArticulo, 2000 + nivel, 2000 + nivel));
    n = hijo;
  }
  TNodoEsp* copia = nullptr;
  CopiarArbol(nullptr, raiz, copia, false, nullptr);
  raices_.push_back(copia);
  // Holds pairs of source and copy nodes still to be compared. An explicit stack walks the tree
  // here, with no recursion in the test.
  std::vector<std::pair<const TNodoEsp*, const TNodoEsp*>> pendientes{{raiz, copia}};
  int nodos = 0;
  while (!pendientes.empty()) {
    const auto [s, c] = pendientes.back();
    pendientes.pop_back();
    ++nodos;
    ASSERT_NE(c, s);
    EXPECT_EQ(c->Tipo, s->Tipo);
    EXPECT_EQ(c->PrimeraPalabra, s->PrimeraPalabra);
    const TNodoEsp* hs = s->PrimerHijo;
    const TNodoEsp* hc = c->PrimerHijo;
    for (; hs != nullptr && hc != nullptr; hs = hs->Siguiente, hc = hc->Siguiente) {
      EXPECT_EQ(hc->Padre, c);
      pendientes.push_back({hs, hc});
    }
    EXPECT_EQ(hs, nullptr) << "the copy lost a child at word " << s->PrimeraPalabra;
    EXPECT_EQ(hc, nullptr) << "the copy has a child too many at word " << s->PrimeraPalabra;
  }
  // The root, then a phrase and a comma on each of 100 levels, then an article on levels 0, 7, ...
  // 98, which makes 15.
  EXPECT_EQ(nodos, 1 + 200 + 15);
}

// Every node of a tree of any shape (children several levels down, siblings
// after nodes with children, side lists holding trees of their own) is given
// back once: the next nodes made are exactly the freed ones, none twice. (The
// sanitizer keeps no freed nodes and checks the same itself.)
TEST_F(Arboles, FreeingATreeGivesBackEachOfItsNodesOnce) {
#ifndef PARLINO_CON_ASAN
  std::vector<const TNodoEsp*> nodos;
  // Keeps the address of each node made, so the whole tree can be compared with what is handed out
  // after it is freed.
  const auto nuevo = [&](uint8_t tipo) {
    TNodoEsp* n = Nodo(tipo);
    nodos.push_back(n);
    return n;
  };
  TNodoEsp* raiz = nuevo(nodo::kClausula);
  TNodoEsp* frase = nuevo(nodo::kFraseNominal);
  AgregarHijo(raiz, frase);
  TNodoEsp* grupo = nuevo(nodo::kGrupoNominal);
  AgregarHijo(frase, grupo);
  AgregarHijo(grupo, nuevo(nodo::kArticulo));
  AgregarHijo(grupo, nuevo(nodo::kSustantivo));
  AgregarHijo(frase, nuevo(nodo::kFrasePreposicional));
  TNodoEsp* verbo = nuevo(nodo::kVerbo);
  AgregarHijo(raiz, verbo);
  TNodoEsp* anexo = nuevo(nodo::kFraseNominal);
  AgregarHijo(anexo, nuevo(nodo::kPronombre));
  // The side links are set directly, not through the setters. Those store copies, and the copies
  // would be missing from nodos.
  verbo->Anexo = anexo;
  TNodoEsp* contexto = nuevo(nodo::kClausula);
  AgregarHijo(contexto, nuevo(nodo::kVerbo));
  verbo->ContextoVerbal = contexto;
  TNodoEsp* complementos = nuevo(nodo::kGrupoDeComplementos);
  AgregarHijo(raiz, complementos);
  TNodoEsp* objeto = nuevo(nodo::kFraseNominal);
  AgregarHijo(complementos, objeto);
  objeto->Anexo3 = nuevo(nodo::kComa);
  raiz->Siguiente = nuevo(nodo::kComa);

  // The root was made with Nodo and is not in raices_, so the test frees it itself, together with
  // the comma chained behind it.
  LiberarListaDeNodos(nullptr, raiz);
  EXPECT_EQ(raiz, nullptr);
  std::vector<const TNodoEsp*> dados;
  // As many new nodes as were freed. They are roots, so TearDown frees them. From here on the
  // addresses in nodos are only compared, not followed.
  for (size_t i = 0; i < nodos.size(); ++i) dados.push_back(Raiz(nodo::kAdverbio));
  std::sort(nodos.begin(), nodos.end());
  std::sort(dados.begin(), dados.end());
  // The order of reuse is left open by sorting both lists. A node given back twice would appear
  // twice among the new ones, and a node not given back would be missing.
  EXPECT_EQ(dados, nodos);
#else
  GTEST_SKIP() << "the sanitizer keeps no freed nodes";
#endif
}

TEST_F(Arboles, ReplacingAndRemovingChildrenFreeThem) {
  TNodoEsp* p = Hijos(Raiz(nodo::kGrupoNominal), {17, 24, 23});
  TNodoEsp* medio = p->PrimerHijo->Siguiente;
  // The replaced node is freed, so medio must not be used after this. The next replacement covers
  // the first child, where the parent's PrimerHijo has to change instead of a sibling's link.
  ReemplazarNodo(nullptr, p, medio, Nodo(nodo::kPronombre, 1, 1));
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{17, 21, 23}));
  ReemplazarNodo(nullptr, p, p->PrimerHijo, Nodo(nodo::kArticulo, 0, 0));
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{24, 21, 23}));
  QuitarUltimoHijo(nullptr, p);
  QuitarUltimoHijo(nullptr, p);
  QuitarUltimoHijo(nullptr, p);
  EXPECT_EQ(p->PrimerHijo, nullptr);
  // Removing from a parent without children does nothing.
  QuitarUltimoHijo(nullptr, p);

  char letra = 'B';
  // The letter is passed by reference and set to 0 once its node is made. That is why it is
  // assigned again before the second call, and why the third call, with the letter at 0, adds no
  // node.
  AgregarCoordinadorPendiente(nullptr, p, letra, 3, 7);
  letra = ',';
  AgregarCoordinadorPendiente(nullptr, p, letra, 0, 8);
  AgregarCoordinadorPendiente(nullptr, p, letra, 0, 9);  // letter already taken
  EXPECT_EQ(letra, 0);
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{18, 26}));
  EXPECT_EQ(p->PrimerHijo->LecturaElegida, 3);
  EXPECT_EQ(p->PrimerHijo->PrimeraPalabra, 7);
}

TEST_F(Arboles, InsertingAsFirstChildMovesTheParentsStart) {
  TNodoEsp* p = Hijos(Raiz(nodo::kGrupoNominal), {17, 23});
  p->PrimeraPalabra = 0;
  // Positions count from 1. The new first child starts at word -1, before the parent's 0, so the
  // parent's start moves to -1 with it.
  InsertarHijoEnPosicion(p, Nodo(nodo::kArticulo, -1, -2), 1);
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{24, 17, 23}));
  EXPECT_EQ(p->PrimeraPalabra, -1);
  // Position 2 places the node behind the current first child, between 24 and 17.
  InsertarHijoEnPosicion(p, Nodo(nodo::kAdverbio), 2);
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{24, 17, 19, 23}));
}

TEST_F(Arboles, FindingTheNthNodeOfAKind) {
  // noun phrase [group, pp [prep, group, pp [prep, group]]]
  TNodoEsp* frase = Raiz(nodo::kFraseNominal);
  AgregarHijo(frase, Nodo(nodo::kGrupoNominal));
  TNodoEsp* exterior = Nodo(nodo::kFrasePreposicional);
  AgregarHijo(frase, exterior);
  Hijos(exterior, {22, 2});
  TNodoEsp* interior = Hijos(Nodo(nodo::kFrasePreposicional), {22, 2});
  AgregarHijo(exterior, interior);

  EXPECT_EQ(ContarNodosDeTipo(frase, nodo::kFrasePreposicional), 2);
  EXPECT_EQ(BuscarEnesimoNodoDeTipo(frase, nodo::kFrasePreposicional, 1), exterior);
  EXPECT_EQ(BuscarEnesimoNodoDeTipo(frase, nodo::kFrasePreposicional, 2), interior);
  EXPECT_EQ(BuscarEnesimoNodoDeTipo(frase, nodo::kFrasePreposicional, 3), nullptr);
  // Nodes are counted in reading order, parents before their children. The first group is directly
  // under the noun phrase, the second in the outer prepositional phrase and the third is the
  // second child of the inner one.
  EXPECT_EQ(BuscarEnesimoNodoDeTipo(frase, nodo::kGrupoNominal, 3), interior->PrimerHijo->Siguiente);
  EXPECT_TRUE(TieneAncestroDeTipo(interior->PrimerHijo, nodo::kFraseNominal));
  EXPECT_FALSE(TieneAncestroDeTipo(frase, nodo::kFraseNominal));
  // The inner group is the last node of the tree, so climbing finds no later sibling at any level.
  // The first group has one, the outer prepositional phrase, which the next check expects.
  EXPECT_EQ(BuscarSiguienteNodoFueraDeSubarbol(interior->PrimerHijo->Siguiente), nullptr);
  EXPECT_EQ(BuscarSiguienteNodoFueraDeSubarbol(frase->PrimerHijo), exterior);
}

TEST_F(Arboles, NodeCountStopsAt255) {
  TNodoEsp* p = Raiz(nodo::kClausula);
  for (int i = 0; i < 300; ++i) AgregarHijo(p, Nodo(nodo::kComa, i, i));
  // The count stays at the limit. If it wrapped round in eight bits, 300 children would give 44.
  EXPECT_EQ(ContarNodosDeTipo(p, nodo::kComa), 255);
  // The number counts from 1 and the words from 0, so the 255th comma is at word 254.
  EXPECT_EQ(BuscarEnesimoNodoDeTipo(p, nodo::kComa, 255)->PrimeraPalabra, 254);
}

TEST_F(Arboles, PreviousSiblingAndUnlinking) {
  TNodoEsp* p = Hijos(Raiz(nodo::kClausula), {1, 25, 8});
  TNodoEsp* primero = p->PrimerHijo;
  TNodoEsp* medio = primero->Siguiente;
  TNodoEsp* ultimo = medio->Siguiente;
  TNodoEsp* ajeno = Raiz(nodo::kComa);
  bool encontrado = false;
  // A null result alone does not say that the node was missing: for the first child the answer is
  // null and encontrado is true. For a node that is not a child, the last child comes back with
  // encontrado false, so callers must look at the flag.
  EXPECT_EQ(BuscarHermanoAnterior(p, primero, encontrado), nullptr);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(BuscarHermanoAnterior(p, ajeno, encontrado), ultimo);
  EXPECT_FALSE(encontrado);
  EXPECT_EQ(BuscarHermanoAnteriorDeNodo(ultimo), medio);
  EXPECT_EQ(BuscarUltimoHijo(p), ultimo);

  // Unlinking joins the neighbours and clears the parent but does not free the node. Until it is
  // inserted again nothing owns it, and it must be unlinked before each new insertion.
  DesligarNodo(nullptr, medio);
  EXPECT_EQ(primero->Siguiente, ultimo);
  EXPECT_EQ(medio->Padre, nullptr);
  // Inserting before the first child must also move the parent's PrimerHijo.
  InsertarNodoAntes(nullptr, medio, primero);
  EXPECT_EQ(p->PrimerHijo, medio);
  DesligarNodo(nullptr, medio);
  InsertarNodoDespues(nullptr, medio, ultimo);
  EXPECT_EQ(Tipos(p->PrimerHijo), (std::vector<int>{1, 8, 25}));
  EXPECT_EQ(medio->Padre, p);
}

// The finders of leaves, ancestors and the last constituents of a root.
TEST_F(Arboles, LeavesAncestorsAndTheLastConstituents) {
  TNodoEsp* raiz = Hijos(Raiz(nodo::kRaiz), {nodo::kClausula, nodo::kComa, nodo::kFrasePreposicional,
                                            nodo::kClausula, nodo::kConjuncion});
  TNodoEsp* clausula = raiz->PrimerHijo;
  TNodoEsp* segunda = clausula->Siguiente->Siguiente->Siguiente;
  EXPECT_EQ(BuscarUltimaClausula(raiz), segunda);
  EXPECT_EQ(BuscarUltimoConstituyenteMayor(raiz), segunda) << "a conjunction is no major constituent";
  EXPECT_EQ(BuscarUltimaClausula(Raiz(nodo::kRaiz)), nullptr);
  bool encontrado = false;
  // The search begins at the node given, here the comma, not at the parent's first child. The node
  // just before the second clause is the prepositional phrase.
  EXPECT_EQ(BuscarAnteriorEnCadena(clausula->Siguiente, segunda, encontrado), clausula->Siguiente->Siguiente);
  EXPECT_TRUE(encontrado);

  // A clause over words 0-2 whose first child is a phrase over 0-1 holding
  // the one-word leaf 0.
  TNodoEsp* frase = Nodo(nodo::kFraseNominal, 0, 2);
  TNodoEsp* hoja = Nodo(nodo::kSustantivo, 0, 0);
  AgregarHijo(frase, hoja);
  AgregarHijo(segunda, frase);
  // Hijos had given this clause the one-word span 3..3. Ends are exclusive, so 0..3 covers words 0
  // to 2, the phrase's 0..2 covers 0 and 1, and the leaf's 0..0 is one word.
  segunda->PrimeraPalabra = 0;
  segunda->UltimaPalabra = 3;
  EXPECT_TRUE(EsHojaDeUnaPalabra(hoja));
  EXPECT_FALSE(EsHojaDeUnaPalabra(frase));
  EXPECT_EQ(BuscarPrimeraHojaDeUnaPalabra(segunda), hoja);
  TNodoEsp* vacia = Raiz(nodo::kFraseNominal);
  vacia->PrimeraPalabra = 4;
  vacia->UltimaPalabra = 6;
  EXPECT_EQ(BuscarPrimeraHojaDeUnaPalabra(vacia), nullptr) << "childless over two words";
  EXPECT_TRUE(TieneAncestroDeTipo(hoja, nodo::kRaiz));
  EXPECT_FALSE(TieneAncestroDeTipo(hoja, nodo::kSustantivo)) << "only proper ancestors";
  // Set after the leaf was attached. Agreement is merged only at attachment, so the phrase above
  // keeps its old person and is still not third person.
  hoja->Persona = 3;
  EXPECT_TRUE(NodoEsTerceraPersona(hoja));
  EXPECT_FALSE(NodoEsTerceraPersona(frase));
  EXPECT_FALSE(NodoEsTerceraPersona(nullptr));
}

TEST_F(Arboles, SideListSetters) {
  TNodoEsp* v = Raiz(nodo::kVerbo);
  TNodoEsp* frase = Raiz(nodo::kFraseNominal);
  PonerAnexo(nullptr, v, frase);
  TNodoEsp* anexo = v->Anexo;
  // A null source leaves this list as it was, so it cannot be used to clear it.
  // PonerObjetoAntecedente differs: there null empties the list, as checked below.
  PonerAnexo(nullptr, v, nullptr);
  EXPECT_EQ(v->Anexo, anexo);
  // The new copy has to be complete before the old list is freed, since both are the same nodes
  // here.
  PonerAnexo(nullptr, v, v->Anexo);  // from the very list it replaces
  EXPECT_EQ(v->Anexo->Tipo, nodo::kFraseNominal);

  PonerObjetoAntecedente(nullptr, v, frase);
  EXPECT_NE(v->ObjetoAntecedente, nullptr);
  PonerObjetoAntecedente(nullptr, v, nullptr);
  EXPECT_EQ(v->ObjetoAntecedente, nullptr);
  PonerAnexo2(nullptr, v, frase);
  // This setter fills Anexo3.
  PonerClausulaDeReferencia(nullptr, v, frase);
  EXPECT_NE(v->Anexo3, nullptr);
}

TEST_F(Arboles, DirectNounPhrase) {
  EXPECT_EQ(BuscarFraseNominalDirecta(Raiz(nodo::kRaiz)), nullptr);
  TNodoEsp* raiz = Raiz(nodo::kRaiz);
  // The tree is root [clause [25, group [5, 1]]]. The search from the root has to go down through
  // the clause and its complement group to reach the noun phrase, kind 1.
  TNodoEsp* clausula = Hijos(Nodo(nodo::kClausula), {25});
  AgregarHijo(raiz, clausula);
  TNodoEsp* grupo = Hijos(Nodo(nodo::kGrupoDeComplementos), {5, 1});
  AgregarHijo(clausula, grupo);
  EXPECT_EQ(BuscarFraseNominalDirecta(raiz), grupo->PrimerHijo->Siguiente);
  EXPECT_EQ(BuscarFrasePreposicionalDeComplemento(clausula), grupo->PrimerHijo);
  EXPECT_EQ(BuscarFraseAdjetivalDeComplemento(clausula), nullptr);
  // The starting node is a prepositional phrase without children. The noun phrase beside it is not
  // found, because it is a sibling and not below the node.
  EXPECT_EQ(BuscarFraseNominalDirecta(grupo->PrimerHijo), nullptr);
}

}  // namespace
}  // namespace parlino
