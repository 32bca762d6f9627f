// The nodes of the Spanish analysis and transfer trees: the node record, its
// creation, attaching, inserting, replacing, splitting, deep copying and
// freeing, the word span of a node and the typed constructors of the
// recognizers. Every node passes through these operations; no node is ever
// shared between two trees.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Node kinds.
namespace nodo {
inline constexpr uint8_t kRaiz = 0;
inline constexpr uint8_t kFraseNominal = 1;
inline constexpr uint8_t kGrupoNominal = 2;
inline constexpr uint8_t kClausula = 3;
inline constexpr uint8_t kClausulaRelativa = 4;
inline constexpr uint8_t kFrasePreposicional = 5;
inline constexpr uint8_t kRelativaQuienComo = 6;
inline constexpr uint8_t kConstruccionConNexo = 7;
inline constexpr uint8_t kGrupoDeComplementos = 8;
inline constexpr uint8_t kFrasePronominal = 9;
inline constexpr uint8_t kComoPronominal = 10;
inline constexpr uint8_t kComparacion = 11;
inline constexpr uint8_t kAdverbial = 12;
inline constexpr uint8_t kClausulaInfinitiva = 13;
inline constexpr uint8_t kClausulaDeInfinitivo = 14;
inline constexpr uint8_t kAConFraseNominal = 15;
inline constexpr uint8_t kSegmento = 16;
// Word leaves, by category letter A B C D F G H I J ','.
inline constexpr uint8_t kAdjetivo = 17;
inline constexpr uint8_t kConjuncion = 18;
inline constexpr uint8_t kAdverbio = 19;
inline constexpr uint8_t kInterjeccion = 20;
inline constexpr uint8_t kPronombre = 21;
inline constexpr uint8_t kPreposicion = 22;
inline constexpr uint8_t kSustantivo = 23;
inline constexpr uint8_t kArticulo = 24;
inline constexpr uint8_t kVerbo = 25;
inline constexpr uint8_t kComa = 26;
inline constexpr uint8_t kExpresion = 27;          // hidden; kind-28 children for its first words
inline constexpr uint8_t kPalabraDeExpresion = 28;
inline constexpr uint8_t kPalabraRepuesta = 29;    // single word put back when an expression is undone
inline constexpr uint8_t kApertura = 30;

constexpr bool EsHoja(uint8_t tipo) { return tipo >= kAdjetivo && tipo <= kComa; }
}  // namespace nodo

// Everything a node holds but its texts. Kept apart so that a node taken
// back from the reserve of freed nodes gets all of it back to a fresh node's
// values in one assignment, whatever fields are added later, while its text
// blocks are kept.
struct TCamposDeNodo {
  uint8_t Tipo = 0;
  uint8_t Transferido = 0;  // a transfer handler has treated the node

  // The content block (LimpiarContenidoDeNodo resets it).
  uint8_t Interrogativa = 0;
  uint8_t ConFraseNominal = 0;
  uint8_t CodigoVerbal = 0;  // verb-group construction code; above 50 a one-shot mark
  uint8_t TipoSemantico = 0;
  uint8_t Persona = 0;
  uint8_t Genero = 0;
  int32_t CampoTematico = 0;
  int32_t PalabraNucleo = -1;
  uint8_t LecturaNucleo = 0;
  int32_t PalabraReferencia = -1;
  int32_t PrimeraPalabra = -1;
  // A word leaf: its own word. A recognized constituent: the position after
  // its last word. An inserted node may end one before it starts.
  int32_t UltimaPalabra = -1;
  int32_t PalabraCompanera = -1;
  int32_t LecturaCompanera = -1;
  uint8_t SujetoFijado = 0;
  uint8_t MarcaDeSujeto = 0;
  TNodoEsp* Anexo = nullptr;
  TNodoEsp* Referencia = nullptr;  // not owned: never copied, followed or freed with the node
  TNodoEsp* SujetoAntecedente = nullptr;
  TNodoEsp* ObjetoAntecedente = nullptr;
  TNodoEsp* ContextoVerbal = nullptr;
  TNodoEsp* Anexo2 = nullptr;
  TNodoEsp* Anexo3 = nullptr;
  // (Texto1 to Texto5 are part of the content block too.)
  uint8_t MarcaDePreposicion1 = 0;
  uint8_t MarcaDePreposicion2 = 0;
  uint8_t MarcaDeLista = 0;
  uint8_t TipoDeSujeto = 0;
  uint8_t MarcaDeGenitivo = 0;
  uint8_t MarcaInicial = 0;
  uint8_t PersonaVerbo = 0;
  uint8_t GeneroDeForma = 1;
  uint8_t TipoDeSujetoEsperado = 0;
  uint8_t PronombreSujeto = 0;  // English subject code 1-9
  uint8_t SujetoUno = 0;
  uint8_t SujetoThere = 0;
  uint8_t CliticoPrimero = 0;
  uint8_t CliticoSegundo = 0;
  uint8_t CliticoPendiente = 0;
  // End of the content block.

  int32_t ManejadorAdm = -1;
  TNodoEsp* Padre = nullptr;
  TNodoEsp* Siguiente = nullptr;
  TNodoEsp* PrimerHijo = nullptr;
  uint8_t Oculto = 0;     // writes no English text of its own
  uint8_t Insertado = 0;  // stands for words that are not in the text
  uint8_t Implicito = 0;
  uint8_t MarcaDeVerbo = 0;
  uint8_t MarcaDeFrase = 0;
  uint8_t SujetoPropio = 0;
  uint8_t LecturaElegida = 255;
  uint8_t TipoDePatron = 0;
  uint8_t ConThat = 0;
  uint8_t MarcaRelativa = 0;
  TLecturasAdjuntas* LecturasAdjuntas = nullptr;

  bool operator==(const TCamposDeNodo&) const = default;
};

// One node. The creator owns a new node until it is attached to a parent, a
// side list or a memo entry; that owner then frees it. `Referencia` and
// `Padre` are the only links that own nothing.
struct TNodoEsp : TCamposDeNodo {
  // Around a verb group: Texto2 then Texto1 go before it (so Texto1 comes
  // first), Texto4, Texto5 and Texto3 follow. A preposition leaf's Texto1,
  // when set, is its English form.
  TTira Texto1{1, 1};
  TTira Texto2{1, 1};
  TTira Texto3{1, 1};
  TTira Texto4{1, 1};
  TTira Texto5{1, 1};
  TTira TextoAntes{1, 1};
  TTira TextoDespues{1, 1};

  TNodoEsp() = default;
  // Copies go through CopiarArbol, which copies what the node owns.
  TNodoEsp(const TNodoEsp&) = delete;
  TNodoEsp& operator=(const TNodoEsp&) = delete;
};

// A new detached node of the kind, with its content cleared, no words, no
// reading (255) and empty texts.
TNodoEsp* CrearNodo(TRegGlobalEsp* estado, uint8_t tipo, uint8_t marca);

// Appends the node (with the siblings that follow it) to the parent's
// children after applying the agreement rule; nothing for a nil node.
void AgregarHijo(TNodoEsp* padre, TNodoEsp* nodo);

// AgregarHijo in two steps, for a child that is read before it is made:
// the agreement rule with the node to come, answering the parent's last
// child so far (nil: none); then the chain put right after that child
// (nil: first), wherever other children have been added since.
TNodoEsp* ApartarLugarDeHijo(TNodoEsp* padre, const TNodoEsp* nodo);
void PonerHijoEnLugar(TNodoEsp* padre, TNodoEsp* anterior, TNodoEsp* nodo);

// Appends the node to the parent; when one of its children other than the
// first is of the kind, the node's children are cut before that child, which
// is appended to the parent after the node with the children that followed it.
void AgregarHijoPartido(TNodoEsp* padre, TNodoEsp* nodo, uint8_t tipo);

// Inserts the node as the parent's first child (n = 1, the parent then starts
// at the node's first word) or after its n-th child.
void InsertarHijoEnPosicion(TNodoEsp* padre, TNodoEsp* nodo, int32_t n);

// The new node takes the old one's place in the parent's children; the old
// one is freed with its subtree. The new node's parent is left as it is.
void ReemplazarNodo(TRegGlobalEsp* estado, TNodoEsp* padre, TNodoEsp* anterior, TNodoEsp* nuevo);

// Frees the node's last child with its subtree.
void QuitarUltimoHijo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// When the letter is not 0, appends to the parent a conjunction leaf (letter
// 'B') or a comma leaf (any other letter) for the word, and clears the letter.
void AgregarCoordinadorPendiente(TRegGlobalEsp* estado, TNodoEsp* padre, char& letra,
                                 uint8_t lectura, int32_t palabra);

// Frees a chain of siblings, each with its whole subtree, side lists, texts
// and attached readings, and sets the reference to nil. `Referencia` is
// never followed.
void LiberarCadenaDeNodos(TRegGlobalEsp* estado, TNodoEsp*& lista);
// The same; most of its callers free a list that is empty (an owner whose
// node was handed on), which costs a test in line.
inline void LiberarListaDeNodos(TRegGlobalEsp* estado, TNodoEsp*& lista) {
  if (lista != nullptr) LiberarCadenaDeNodos(estado, lista);
}

// Frees the siblings that follow the node in the list (nil node: the whole
// list).
void LiberarDesde(TRegGlobalEsp* estado, TNodoEsp*& lista, TNodoEsp* nodo);

// Deep copy of the node with its children, side lists, texts and attached
// readings, and with its following siblings when asked; the copies hang on
// the given parent. `copia` is nil for a nil node.
void CopiarArbol(TRegGlobalEsp* estado, const TNodoEsp* nodo, TNodoEsp*& copia, bool conHermanos,
                 TNodoEsp* padre);

// Copies one node without its siblings and children (its own side lists,
// texts and attached readings are copied).
void CopiarNodoSolo(TRegGlobalEsp* estado, const TNodoEsp* nodo, TNodoEsp*& copia,
                    TNodoEsp* padre);

// Appends a deep copy of each child of the source to the target.
void CopiarHijosANodo(TRegGlobalEsp* estado, const TNodoEsp* origen, TNodoEsp* destino);

// CopiarHijosANodo for a source that is freed right after: its children
// move to the target and end as their copies would (no reference link,
// parents set anew, a side list's first node alone, attached readings
// re-typed as a copy's), and the source is left without children.
void TrasladarHijosANodo(TRegGlobalEsp* estado, TNodoEsp* origen, TNodoEsp* destino);

// Words the node covers: 1 for a leaf (first = last), last - first when the
// first is smaller, 0 otherwise and for nil.
int32_t ContarPalabrasDeNodo(const TNodoEsp* nodo);

// Preorder search (the node, its children, its following siblings) for the
// first node that covers exactly that one word.
TNodoEsp* BuscarNodoDeUnaPalabra(TNodoEsp* nodo, int32_t palabra);

// A complement group holding a noun phrase.
bool EsGrupoConFraseNominal(const TNodoEsp* nodo);

// Stores the node; always true.
bool AsignarNodo(TNodoEsp*& destino, TNodoEsp* nodo);

// A verb leaf for the reading, with the reading's person, the subject type it
// expects, the gender of its written form and its clitics.
TNodoEsp* CrearNodoVerbo(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura, uint8_t marca);

// A pronoun leaf for an unexpressed subject; the pronoun code (1 yo ... 9
// ellas, 10 usted, 11 ustedes) gives its person, gender and semantic type.
TNodoEsp* CrearNodoSujetoImplicito(TRegGlobalEsp* estado, uint8_t codigo, int32_t palabra,
                                   uint8_t lectura);

// A hidden multi-word expression node from word a with a hidden one-word
// child for every word of it but the last (c, d: see the callers; they pass
// -1 and 0, and then the node covers the e words from a).
TNodoEsp* CrearNodoDeExpresion(TRegGlobalEsp* estado, int32_t a, int32_t c, int32_t d,
                               int32_t e);

// Owns a chain of nodes (freed with LiberarListaDeNodos) until it is handed
// out with Soltar.
class TNodoPropio {
 public:
  explicit TNodoPropio(TRegGlobalEsp* estado, TNodoEsp* nodo = nullptr) : e_(estado), n_(nodo) {}
  ~TNodoPropio() { LiberarListaDeNodos(e_, n_); }
  TNodoPropio(const TNodoPropio&) = delete;
  TNodoPropio& operator=(const TNodoPropio&) = delete;
  TNodoEsp* get() const { return n_; }
  TNodoEsp*& ref() { return n_; }
  TNodoEsp* Soltar() {
    TNodoEsp* n = n_;
    n_ = nullptr;
    return n;
  }
  void Reset(TNodoEsp* nodo = nullptr) {
    LiberarListaDeNodos(e_, n_);
    n_ = nodo;
  }

 private:
  TRegGlobalEsp* e_;
  TNodoEsp* n_;
};

}  // namespace parlino
