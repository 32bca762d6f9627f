/*
 * Turns a Spanish clause node into English order and wording by editing the tree in place.
 * TransferirClausula has the constituents collected into a Roles record and the subtree
 * transferred, then runs a fixed series of steps that move phrases, replace English forms and
 * settle the subject. The steps communicate through the verb node: PronombreSujeto, SujetoPropio
 * and PersonaVerbo are set by the subject steps and read by the later ones, so their order
 * matters. The constituent array keeps the order found at collection, even after nodes have been
 * moved.
 */
#include "qtxpro/engine/english_out/ClauseTransfer.h"

#include <array>
#include <functional>
#include <string>

#include "qtxpro/engine/english_out/TransferWalk.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/english_out/VerbLists.h"
#include "qtxpro/engine/spanish_in/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_in/CategoryTests.h"
#include "qtxpro/engine/spanish_in/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_in/NodeAccessors.h"
#include "qtxpro/engine/spanish_in/PersonalPronouns.h"
#include "qtxpro/engine/spanish_in/PhraseTests.h"
#include "qtxpro/engine/spanish_in/ReadingTests.h"
#include "qtxpro/engine/spanish_in/SemanticTypes.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_in/TreeEditing.h"
#include "qtxpro/engine/spanish_in/VerbClausePredicates.h"

namespace parlino {

namespace {

// Capacity of the constituent array in Roles.
constexpr int32_t kConstituyentes = 7;
// Tense code for which the clause gets no subject pronoun.
constexpr uint8_t kImperativo = 9;

// Both ends are included.
bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// Borrowed pointers into the tree, null where the clause has no such constituent.
// TransferirClausula leaves early when Verbo is null, so the helpers that take a Roles use it
// without a test.
struct Roles {
  std::array<TNodoEsp*, kConstituyentes> Constituyentes{};
  int32_t Cantidad = 0;
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Verbo = nullptr;
  TNodoEsp* Pronombre1 = nullptr;
  TNodoEsp* Pronombre2 = nullptr;
  TNodoEsp* ConA = nullptr;
  TNodoEsp* Adverbial = nullptr;
  TNodoEsp* GrupoComplemento = nullptr;

  // A constituent beyond the seventh is walked but takes no role.
  void Registrar(TNodoEsp* n) {
    if (Cantidad < kConstituyentes) Constituyentes[Cantidad++] = n;
  }
};

// The node's list holder: its parent, or the owner for a node with none.
TNodoEsp* Lista(TNodoEsp* n, TNodoEsp* dueno) { return n->Padre != nullptr ? n->Padre : dueno; }

// Takes n out of its sibling list and leaves its children and its Padre alone; the movers set
// Padre afterwards. A node not found in the list is left where it is.
void Desligar(TNodoEsp* n, TNodoEsp* dueno) {
  TNodoEsp* padre = Lista(n, dueno);
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(padre, n, encontrado);
  if (!encontrado) return;
  // Found without a previous sibling means n was the first child, so the parent's pointer has to
  // change instead.
  if (previo != nullptr) {
    previo->Siguiente = n->Siguiente;
  } else {
    padre->PrimerHijo = n->Siguiente;
  }
  n->Siguiente = nullptr;
}

// X moved right after Y (in Y's list).
void MoverDespues(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno) {
  if (x == nullptr || y == nullptr || x == y) return;
  // Unlinking comes before y->Siguiente is read. With y, x, z in a row, the list becomes y, z and
  // then y, x, z again; read earlier, y->Siguiente would be x and x would point to itself.
  Desligar(x, dueno);
  x->Padre = y->Padre;
  x->Siguiente = y->Siguiente;
  y->Siguiente = x;
}

// X moved right before Y.
void MoverAntes(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno) {
  if (x == nullptr || y == nullptr || x == y) return;
  Desligar(x, dueno);
  TNodoEsp* padre = Lista(y, dueno);
  bool encontrado = false;
  // Searched after x is unlinked, because x may itself have been the sibling before y.
  TNodoEsp* previo = BuscarHermanoAnterior(padre, y, encontrado);
  x->Padre = y->Padre;
  x->Siguiente = y;
  if (previo != nullptr) {
    previo->Siguiente = x;
  } else if (padre != nullptr) {
    padre->PrimerHijo = x;
  }
}

// Works in three passes: collect the constituents, transfer the subtree, then give out roles by
// node type. The types are read after the transfer, so a type it changes counts in its new form.
void Recorrer(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, Roles& r) {
  for (TNodoEsp* h = clausula->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoDeComplementos) {
      r.GrupoComplemento = h;
      // The members of a complement group are registered one by one, so they can take roles just
      // like direct children of the clause.
      for (TNodoEsp* g = h->PrimerHijo; g != nullptr; g = g->Siguiente) r.Registrar(g);
    } else if (h->Tipo != nodo::kComoPronominal) {
      r.Registrar(h);
    }
  }
  TransferirArbol(ctx, e, clausula, clausula->PrimerHijo);
  for (int32_t i = 0; i < r.Cantidad; ++i) {
    TNodoEsp* n = r.Constituyentes[i];
    switch (n->Tipo) {
      // For the subject, verb, "a" phrase and adverbial a later constituent replaces an earlier
      // one; pronominal phrases instead keep the first two.
      case nodo::kFraseNominal: r.Sujeto = n; break;
      case nodo::kVerbo: r.Verbo = n; break;
      case nodo::kAConFraseNominal: r.ConA = n; break;
      case nodo::kAdverbial: r.Adverbial = n; break;
      case nodo::kFrasePronominal:
        if (r.Pronombre1 == nullptr) {
          r.Pronombre1 = n;
        } else if (r.Pronombre2 == nullptr) {
          r.Pronombre2 = n;
        }
        break;
      default: break;
    }
  }
}

// An infinitive clause after its verb, introduced by a preposition the verb
// does not take: "a" reads "to", "para" and "por" "in order to", "de"
// "from" + gerund, "en" a gerund; the infinitive loses its own "to".
void PreposicionDeInfinitiva(TRegGlobalEsp* e, TNodoEsp* clausula, const Roles& r) {
  // Clauses with patterns 25 to 37 keep their prepositions as they are.
  if (Entre(clausula->TipoDePatron, 25, 37)) return;
  const TNodoEsp* v = r.Verbo;
  for (int32_t i = 0; i < r.Cantidad; ++i) {
    TNodoEsp* inf = r.Constituyentes[i];
    if (inf->Tipo != nodo::kClausulaInfinitiva || !PrecedeEnClausula(v, inf, r.Constituyentes.data(), r.Cantidad)) {
      continue;
    }
    TNodoEsp* prep = PrimeroDeTipo(inf->PrimerHijo, nodo::kPreposicion);
    const TNodoEsp* vi = BuscarVerboDeClausulaTipo13(e, inf);
    if (prep == nullptr || vi == nullptr) continue;
    const int32_t codigo = ObtenerCodigoDePreposicionDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida);
    // A preposition whose code equals the verb's own feature, or a verb that is part of a longer
    // expression, means the preposition belongs to the verb and keeps its form.
    if (codigo == ObtenerRasgoDeSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) ||
        ObtenerLongitudDeExpresion(e, v->PrimeraPalabra, v->LecturaElegida) > 0) {
      continue;
    }
    // A hidden preposition with code 6 does not get the infinitive's form marked as rewritten,
    // although its own text is still set below.
    const bool porOculta = prep->Oculto != 0 && codigo == 6;
    if (!porOculta) MarcarFormaInglesaRehechaEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 1);
    switch (codigo) {
      case 1: PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "to"); break;
      case 2:
      case 6: PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "in order to"); break;
      case 3:
        PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "from");
        MarcarInfinitivoDeClausula(e, inf, 1);
        break;
      case 5: MarcarInfinitivoDeClausula(e, inf, 1); break;
      default: break;
    }
  }
}

bool Negada(TRegGlobalEsp* e, const TNodoEsp* v) {
  return EsNegadaLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}

// "nadie" reads "anybody" and "ningún" "a" when the clause is negated.
void PalabrasNegativas(TRegGlobalEsp* e, const Roles& r) {
  // Standard English has one negative per clause, so once the verb carries it the pronoun gives up
  // its own.
  if (r.Pronombre1 == nullptr || !Negada(e, r.Verbo)) return;
  // With several pronouns in the phrase nothing is changed.
  if (ContarNodosDeTipo(r.Pronombre1, nodo::kPronombre) != 1) return;
  TNodoEsp* p = BuscarEnesimoNodoDeTipo(r.Pronombre1, nodo::kPronombre, 1);
  if (p == nullptr) return;
  struct Par { const char* espanol; const char* ingles; };
  // The first matching form ends the search, and a pronoun that is none of the three keeps its
  // English form.
  for (const Par& x : {Par{"nadie", "anybody"}, Par{"ninguno", "anyone"}, Par{"ninguna", "anyone"}}) {
    if (LecturaTieneFormaEspanola(e, p->PrimeraPalabra, p->LecturaElegida, x.espanol)) {
      PonerFormaInglesaDeLectura(e, p->PrimeraPalabra, p->LecturaElegida, x.ingles);
      return;
    }
  }
}

void AdverbioYa(TRegGlobalEsp* e, TNodoEsp* clausula, const TNodoEsp* v) {
  // With two or more adverbs in the clause "ya" is left alone, even if it is one of them.
  if (ContarNodosDeTipo(clausula, nodo::kAdverbio) != 1) return;
  TNodoEsp* a = BuscarEnesimoNodoDeTipo(clausula, nodo::kAdverbio, 1);
  if (a == nullptr || !LecturaTieneFormaEspanola(e, a->PrimeraPalabra, a->LecturaElegida, "ya")) return;
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  // "already" needs both the letter 'X' chosen for the word and one of the listed tenses; in other
  // cases the form it has stays.
  if (e->LetraElegida[a->PrimeraPalabra] == 'X' && (t == 2 || t == 3 || t == 11 || t == 12 || t == 16 || t == 17)) {
    PonerFormaInglesaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida, "already");
  }
}

// "su" and "sus" after the verb by the subject that owns them.
void Posesivos(TRegGlobalEsp* e, const Roles& r) {
  // The owner is the clause's noun phrase or, failing that, the subject shared from another
  // clause.
  TNodoEsp* x = r.Sujeto != nullptr ? r.Sujeto : r.Verbo->SujetoAntecedente;
  if (r.GrupoComplemento == nullptr || x == nullptr) return;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, r.Verbo->PrimeraPalabra, r.Verbo->LecturaElegida);
  if (sub >= 8 || !TieneSuOSus(e, r.GrupoComplemento) || !NodoEsTerceraPersona(x)) return;
  uint8_t poseedor = 3;
  // Code 3 is the default. An owner of semantic type 3 without an animal name gets 2 for gender 2
  // and 1 for other genders.
  if (x->TipoSemantico == 3 && !TieneNombreDeAnimal(e, x)) poseedor = x->Genero == 2 ? 2 : 1;
  TraducirSuSegunPoseedor(e, r.GrupoComplemento->PrimerHijo, poseedor);
}

// Indexed by subject pronoun code. Codes 1 to 6 follow the grammatical persons, while 7 to 9 add
// "she", "it" and a second "they".
constexpr std::array<const char*, 10> kSujetos = {"", "I", "you", "he", "we", "you", "they", "she", "it", "they"};
// Index of "it" in kSujetos.
constexpr uint8_t kEso = 8;

// The verb takes the subject pronoun k as its own.
void SujetoPropio(TRegGlobalEsp* e, TNodoEsp* v, uint8_t k) {
  v->SujetoPropio = 1;
  PonerPronombreSujetoDeNodo(e, v, k);
  // The person is taken from the field just written, not from k, so it agrees with whatever the
  // setter stored.
  v->PersonaVerbo = PersonaVerbalDePronombre(v->PronombreSujeto);
}

// The clause follows "y" (or the like) after a clause whose last word lies
// inside a relative clause: its subject is that of the relative clause's
// antecedent, which needs saying again in English.
bool TrasConjuncionTrasRelativa(TNodoEsp* clausula, TNodoEsp* dueno) {
  TNodoEsp* lista = Lista(clausula, dueno);
  bool encontrado = false;
  TNodoEsp* conjuncion = BuscarHermanoAnterior(lista, clausula, encontrado);
  if (conjuncion == nullptr || conjuncion->Tipo != nodo::kConjuncion) return false;
  TNodoEsp* anterior = BuscarHermanoAnterior(lista, conjuncion, encontrado);
  if (anterior == nullptr || anterior->Tipo != nodo::kClausula) return false;
  // UltimaPalabra is one past the last word: with 7, the leaf of word 6 is looked up. The climb
  // through the parents stops at the previous clause, so relative clauses further out do not
  // count.
  for (const TNodoEsp* n = BuscarNodoDeUnaPalabra(anterior->PrimerHijo, anterior->UltimaPalabra - 1);
       n != nullptr && n != anterior; n = n->Padre) {
    if (n->Tipo == nodo::kClausulaRelativa) return true;
  }
  return false;
}

// Settles the subject by the first case that applies: a noun phrase or an imperative needs
// nothing, then comes a shared subject, then "there", then subject type 2, which is left alone,
// and finally a pronoun of the verb's own.
void SujetoIngles(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const Roles& r) {
  TNodoEsp* v = r.Verbo;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, w, v->LecturaElegida);
  if (r.Sujeto != nullptr || t == kImperativo) return;
  // A subject shared with another clause is written only where English
  // needs it again.
  if (v->SujetoAntecedente != nullptr) {
    // Subject types 1 and 3 repeat the shared subject as a pronoun; otherwise it is repeated only
    // after a conjunction that follows a relative clause.
    if (v->TipoDeSujeto == 1 || v->TipoDeSujeto == 3 || TrasConjuncionTrasRelativa(clausula, dueno)) {
      SujetoPropio(e, v, ObtenerPronombreInglesDeNodo(e, v->SujetoAntecedente));
    }
    return;
  }
  const bool there = TieneIndicadorInglesDeLectura(e, w, v->LecturaElegida, 1);
  if (there) {
    v->SujetoPropio = 0;
    v->SujetoThere = 1;
    // The second test catches longer expressions; 6 is the length of "haber " with its space.
    const bool haber = LecturaTieneFormaEspanola(e, w, v->LecturaElegida, "haber") ||
                       EmpiezaFormaEspanolaDeLecturaCon(e, w, v->LecturaElegida, 6, "haber ");
    // Spanish "haber" stays singular before a plural, but English agrees with what follows, as in
    // "there are some", so person 6 is taken from the pronominal phrase in tenses 1 to 3.
    if (haber && r.Pronombre1 != nullptr && Entre(t, 1, 3) && ObtenerPersonaDeNodo(r.Pronombre1) == 6) {
      v->PersonaVerbo = 6;
    }
    return;
  }
  if (v->TipoDeSujeto == 2) return;
  v->SujetoPropio = 1;
  uint8_t k = v->PronombreSujeto;
  // A subject already fixed keeps its stored pronoun; only the flag and the verb person are set
  // for it.
  if (v->SujetoFijado == 0) {
    uint8_t personal = 0;
    k = ElegirPronombreDeTerceraPersona(e, v, v, personal);
    // A copula's attribute says whether "he", "she" or "it" is meant.
    if (k == 3 && clausula->Tipo == nodo::kClausula) {
      // The predicate step gets the provisional "he" through the node and its answer is read back
      // from there.
      v->PronombreSujeto = k;
      ElegirPronombreSujetoPorPredicado(e, clausula);
      k = v->PronombreSujeto;
    }
    PonerPronombreSujetoDeNodo(e, v, k);
    k = v->PronombreSujeto;
    if (personal != 0) v->SujetoUno = 1;
  }
  // Runs for fixed and chosen pronouns alike, so the verb person always follows the final code.
  v->PersonaVerbo = PersonaVerbalDePronombre(k);
}

// Puts the English auxiliary before the subject. Where it goes depends on who writes the subject:
// the verb group itself, this method for "ser" and "estar", or a separate noun phrase.
void Pregunta(TRegGlobalEsp* e, const Roles& r) {
  TNodoEsp* v = r.Verbo;
  std::string auxiliar;
  std::string segundo;
  ObtenerAuxiliaresIngleses(e, v, auxiliar, segundo);
  // No auxiliary means there is nothing to bring forward.
  if (auxiliar.empty()) return;
  if (!segundo.empty()) auxiliar += " " + segundo;
  ClasificarGrupoVerbalIngles(e, v);
  const int32_t w = v->PrimeraPalabra;
  const uint8_t lectura = v->LecturaElegida;
  // The longer forms need the trailing space, so that "ser " matches an expression starting with
  // that word and not a word that merely begins with the same letters.
  const bool serEstar = LecturaTieneFormaEspanola(e, w, lectura, "ser") ||
                        LecturaTieneFormaEspanola(e, w, lectura, "estar") ||
                        EmpiezaFormaEspanolaDeLecturaCon(e, w, lectura, 4, "ser ") ||
                        EmpiezaFormaEspanolaDeLecturaCon(e, w, lectura, 6, "estar ");
  if (r.Sujeto == nullptr && v->SujetoPropio != 0) {
    // Texts before the verb group go inside it, ahead of its subject.
    if (!serEstar) {
      v->Texto1.AssignString(auxiliar + " ");
      return;
    }
    const uint8_t k = v->PronombreSujeto < kSujetos.size() ? v->PronombreSujeto : 0;
    // With auxiliary "is" and code 3 the text is "is he ". SujetoPropio is then cleared so the
    // verb group does not write "he" again.
    v->Texto1.AssignString(auxiliar + " " + kSujetos[k] + " ");
    v->SujetoPropio = 0;
    return;
  }
  // The auxiliary goes before the first leaf of the noun phrase, as in "does the man"; without a
  // subject it goes before the verb.
  TNodoEsp* objetivo = r.Sujeto != nullptr ? r.Sujeto : v;
  PonerTextoAntesEnPrimeraHoja(e, objetivo, auxiliar.c_str(), 1);
}

bool EsSer(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return LecturaTieneFormaEspanola(e, v->PrimeraPalabra, v->LecturaElegida, "ser") ||
         EmpiezaFormaEspanolaDeLecturaCon(e, v->PrimeraPalabra, v->LecturaElegida, 4, "ser ");
}

// The first word leaf after the verb, in tree order.
TNodoEsp* HojaTrasVerbo(TNodoEsp* clausula, const TNodoEsp* v) {
  bool visto = false;
  TNodoEsp* hallada = nullptr;
  // A depth-first walk that stops at the first hit. The verb's own subtree is skipped, so its
  // words are never returned, and hidden leaves are passed over. The result is null when nothing
  // visible follows the verb.
  std::function<void(TNodoEsp*)> buscar = [&](TNodoEsp* n) {
    for (; n != nullptr && hallada == nullptr; n = n->Siguiente) {
      if (n == v) {
        visto = true;
        continue;
      }
      if (visto && nodo::EsHoja(n->Tipo) && n->Oculto == 0) {
        hallada = n;
        return;
      }
      buscar(n->PrimerHijo);
    }
  };
  buscar(clausula->PrimerHijo);
  return hallada;
}

// "ser" and the subject "it": a sentence that opens with "es" + an
// indefinite phrase takes its subject from that phrase ("es un hombre" he,
// "es una mesa" it), "es" + a pronoun or "algo" takes "it"; an infinitive
// subject of a copula goes after the attribute with "it" before the verb.
void SerYSujetoIt(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno,
                  const Roles& r) {
  TNodoEsp* v = r.Verbo;
  // PersonaVerbo may have been set by SujetoIngles, which is why that step has to come first.
  if (!EsSer(e, v) || v->PersonaVerbo != 3) return;
  // The verb opens the sentence at word 0, or opens an enclosing clause of pattern 20 to 24 that
  // starts on the same word.
  const bool alComienzo = v->PrimeraPalabra == 0 ||
                          (dueno != nullptr && dueno->Tipo == nodo::kClausula && Entre(dueno->TipoDePatron, 20, 24) &&
                           dueno->PrimeraPalabra == v->PrimeraPalabra);
  if (alComienzo) {
    TNodoEsp* hoja = HojaTrasVerbo(clausula, v);
    TNodoEsp* tras = v->Siguiente;
    // The phrase after the verb may be wrapped in a complement group, so its first member is
    // tested instead.
    if (tras != nullptr && tras->Tipo == nodo::kGrupoDeComplementos) tras = tras->PrimerHijo;
    if (hoja != nullptr && hoja->Tipo == nodo::kArticulo &&
        ObtenerSubcategoriaDeLectura(e, hoja->PrimeraPalabra, hoja->LecturaElegida) == 2 && tras != nullptr &&
        (tras->Tipo == nodo::kFraseNominal || tras->Tipo == nodo::kFrasePronominal || tras->Tipo == nodo::kComoPronominal)) {
      // Example: for "es una mesa" the semantic type admits no person, giving 8 for "it"; for "es
      // un hombre" it does, and gender 1 gives 3 for "he". Other genders give 7.
      if (!TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(tras))) {
        v->PronombreSujeto = kEso;
      } else {
        v->PronombreSujeto = tras->Genero == 1 ? 3 : 7;
      }
    }
    // Covers openings without an article, so the two tests do not compete for the same leaf.
    if (v->PronombreSujeto != kEso && hoja != nullptr && hoja->Tipo != nodo::kArticulo &&
        (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, hoja->PrimeraPalabra, 'F', 0, 7) ||
         EmpiezaFormaEspanolaDeLecturaCon(e, hoja->PrimeraPalabra, hoja->LecturaElegida, 4, "algo"))) {
      v->PronombreSujeto = kEso;
    }
  }
  // Applies to an infinitive subject before a copula whose complement group starts with a
  // comparison, giving the order of "it is better to wait".
  if (r.Sujeto != nullptr && Entre(clausula->TipoDePatron, 16, 19) && r.GrupoComplemento != nullptr &&
      r.GrupoComplemento->PrimerHijo != nullptr && r.GrupoComplemento->PrimerHijo->Tipo == nodo::kComparacion &&
      r.Sujeto->PrimerHijo != nullptr && r.Sujeto->PrimerHijo->Tipo == nodo::kClausulaInfinitiva &&
      PrecedeEnClausula(r.Sujeto, v, r.Constituyentes.data(), r.Cantidad)) {
    v->PronombreSujeto = kEso;
    v->SujetoPropio = 1;
    // The subject goes after the whole complement group, not right after the verb, so the
    // attribute stays next to "is".
    MoverDespues(r.Sujeto, r.GrupoComplemento, dueno);
  }
}

// "encima" after a verb whose English already says "on" writes nothing.
void Encima(TRegGlobalEsp* e, const Roles& r) {
  const TNodoEsp* v = r.Verbo;
  TNodoEsp* n = v->Siguiente;
  // Inside a complement group the adverbial need not come first; without a group it has to be the
  // verb's next sibling.
  if (n != nullptr && n->Tipo == nodo::kGrupoDeComplementos) n = PrimeroDeTipo(n->PrimerHijo, nodo::kAdverbial);
  if (n == nullptr || n->Tipo != nodo::kAdverbial) return;
  TNodoEsp* a = PrimeroDeTipo(n->PrimerHijo, nodo::kAdverbio);
  // With an English verb such as "put on", a written "encima" would say the same thing twice.
  if (a != nullptr && LecturaTieneFormaEspanola(e, a->PrimeraPalabra, a->LecturaElegida, "encima") &&
      FormaInglesaContienePalabra(e, v->PrimeraPalabra, v->LecturaElegida, "on")) {
    a->Oculto = 1;
  }
}

// "casi llegamos": the English subject goes before the adverb ("we almost
// arrived").
void SujetoAnteAdverbio(TRegGlobalEsp* e, TNodoEsp* clausula, const Roles& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* primero = clausula->PrimerHijo;
  // Finds the first adverbial or verb among the direct children. The step goes on only if that is
  // an adverbial standing immediately before this clause's verb.
  while (primero != nullptr && primero->Tipo != nodo::kAdverbial && primero->Tipo != nodo::kVerbo) {
    primero = primero->Siguiente;
  }
  if (primero == nullptr || primero->Tipo != nodo::kAdverbial || primero->Siguiente != v) return;
  const uint8_t k = v->PronombreSujeto;
  // Codes above 7, "it" among them, stay in the verb group. A question with "ser" or "estar" has
  // already cleared SujetoPropio and stops here too.
  if (v->SujetoPropio == 0 || k < 1 || k > 7 ||
      ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == kImperativo) {
    return;
  }
  TNodoEsp* adverbio = nullptr;
  if (!BuscarAdverbioQueAntecedeAlSujeto(e, primero, adverbio)) return;
  PonerTextoAntesEnPrimeraHoja(e, adverbio, kSujetos[k], 1);
  // The pronoun now stands before the adverb, so the verb group must not write it as well.
  v->SujetoPropio = 0;
}

}  // namespace

// Returns a subject pronoun code for verb v, reading the features from a, or from v when a is
// null. The tests run in order: features that mean "it" come first, then the personal case, and
// the gender of the form decides last between "she" and "he". A null v gives 0.
uint8_t ElegirPronombreDeTerceraPersona(TRegGlobalEsp* e, const TNodoEsp* v, const TNodoEsp* a,
                                        uint8_t& personal) {
  personal = 0;
  if (v == nullptr) return 0;
  const uint8_t tipo = v->Padre != nullptr ? v->Padre->TipoDePatron : 0;
  // Persons other than the third already equal their pronoun codes.
  if (v->PersonaVerbo != 3) return v->PersonaVerbo;
  if (a == nullptr) a = v;
  const int32_t w = a->PrimeraPalabra;
  const uint8_t r = a->LecturaElegida;
  const uint8_t c = ObtenerSubcategoriaDeLectura(e, w, r);
  // The feature used for the "it" test comes from the reading's gender for subcategories from 8 up
  // and for certain pronominal verbs, and from the first feature for the rest.
  const uint8_t g = (c >= 8 || (TieneSePronominalLectura(e, w, r) && ObtenerSegundoRasgoDeLectura(e, w, r) == 12))
                        ? ObtenerGeneroDeLectura(e, w, r)
                        : ObtenerPrimerRasgoDeLectura(e, w, r);
  if (g == 2 || g >= 5) return 8;
  if (c == 10 || tipo == 19) return 8;
  // Reached only when none of the "it" tests applied; personal then makes SujetoIngles set
  // SujetoUno.
  if (c == 3) {
    personal = 1;
    return 3;
  }
  // Example: feature 1, subcategory 6, pattern other than 19 and form gender 2 give 7, "she".
  return a->GeneroDeForma == 2 ? 7 : 3;
}

// Tells whether x comes before y by scanning the collected items, not the live sibling links, so
// earlier moves do not change the answer. If x and y share an item, or neither is in the array,
// the answer is true; a null x or y gives false.
bool PrecedeEnClausula(const TNodoEsp* x, const TNodoEsp* y, TNodoEsp* const* items, int32_t cantidad) {
  if (x == nullptr || y == nullptr) return false;
  auto contiene = [](const TNodoEsp* item, const TNodoEsp* n) {
    if (item == n) return true;
    // A verb that is a direct child of an infinitive clause counts as standing where that clause
    // stands.
    if (n->Tipo != nodo::kVerbo || item->Tipo != nodo::kClausulaInfinitiva) return false;
    for (const TNodoEsp* h = item->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h == n) return true;
    }
    return false;
  };
  for (int32_t i = 0; i < cantidad; ++i) {
    if (items[i] == nullptr) continue;
    if (contiene(items[i], x)) return true;
    if (contiene(items[i], y)) return false;
  }
  return true;
}

void PronombresDeObjeto(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kPronombre ||
        ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) != 1) {
      continue;
    }
    uint8_t persona = 0;
    uint8_t genero = 0;
    int32_t tipo = 0;
    AnalizarPronombrePersonal(e, h->PrimeraPalabra, h->LecturaElegida, persona, genero, tipo);
    // Indexed by grammatical person. Person 3 starts as "him" and is changed for gender 2 or 0;
    // persons outside 1 to 6 give an empty text, which leaves the form as it was.
    static constexpr std::array<const char*, 7> kObjetos = {"", "me", "you", "him", "us", "you", "them"};
    const char* texto = persona < kObjetos.size() ? kObjetos[persona] : "";
    if (persona == 3 && genero == 2) texto = "her";
    if (persona == 3 && genero == 0) texto = "it";
    if (*texto != '\0') PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, texto);
  }
}

void PronombresDeObjetoEnFraseConA(TRegGlobalEsp* e, TNodoEsp* n) {
  // Other node types pass through unchanged, so a caller need not test the type first.
  if (n != nullptr && n->Tipo == nodo::kAConFraseNominal) PronombresDeObjeto(e, n);
}

// Removes the Spanish object marker, which English lacks, and then puts the pronouns of an "a"
// phrase in their object form.
void PrepararObjetoConA(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kPreposicion) continue;
    // "al" contains the article "el" as well, so it becomes "the" instead of disappearing: "veo al
    // hombre" keeps "the man", while "veo a una mujer" just loses its "a".
    if (LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "al")) {
      PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, "the");
    } else if (LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "a")) {
      h->Oculto = 1;
    }
  }
  PronombresDeObjetoEnFraseConA(e, n);
}

// Entry point for clause nodes; null, already transferred and other node types return at once. The
// calls after the collection depend on their order, because the later ones read what the earlier
// ones left on the verb node.
void TransferirClausula(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c) {
  if (c == nullptr || c->Transferido != 0 ||
      (c->Tipo != nodo::kClausula && c->Tipo != nodo::kClausulaInfinitiva &&
       c->Tipo != nodo::kClausulaDeInfinitivo)) {
    return;
  }
  // Set before the walk below, so if the walk comes back to this node it returns immediately.
  c->Transferido = 1;
  Roles r;
  Recorrer(ctx, e, c, r);
  // The children have been transferred by now, but without a verb there is nothing to order them
  // around.
  if (r.Verbo == nullptr) return;
  PreposicionDeInfinitiva(e, c, r);
  PalabrasNegativas(e, r);
  AdverbioYa(e, c, r.Verbo);
  TNodoEsp* const* items = r.Constituyentes.data();
  // A noun phrase the parse left just before the clause is its subject: the
  // clause then needs no English subject of its own, and a noun phrase after
  // its verb is no subject.
  bool encontrado = false;
  const TNodoEsp* anterior = BuscarHermanoAnterior(Lista(c, dueno), c, encontrado);
  const bool sujetoDelante =
      anterior != nullptr && (anterior->Tipo == nodo::kFraseNominal || anterior->Tipo == nodo::kGrupoNominal ||
                             anterior->Tipo == nodo::kSustantivo);
  // "X es Y" already stands in English order.
  const bool copula = ObtenerSubcategoriaDeLectura(e, r.Verbo->PrimeraPalabra, r.Verbo->LecturaElegida) == 6 &&
                      c->Interrogativa == 0;
  // Subject before the verb; objects after it, except in a question.
  if (!sujetoDelante && !copula && r.Sujeto != nullptr && PrecedeEnClausula(r.Verbo, r.Sujeto, items, r.Cantidad)) {
    MoverAntes(r.Sujeto, r.Verbo, dueno);
  }
  // Moves a pronominal phrase found before the verb to the place right after it; questions keep it
  // in front.
  if (r.Pronombre1 != nullptr && c->Interrogativa == 0 && !copula &&
      PrecedeEnClausula(r.Pronombre1, r.Verbo, items, r.Cantidad)) {
    MoverDespues(r.Pronombre1, r.Verbo, dueno);
  }
  if (r.ConA != nullptr) {
    // This move also happens in questions. Since it comes second, a pronominal phrase, an "a"
    // phrase and a verb in that order end up as verb, "a" phrase, pronominal phrase.
    if (PrecedeEnClausula(r.ConA, r.Verbo, items, r.Cantidad)) MoverDespues(r.ConA, r.Verbo, dueno);
    PrepararObjetoConA(e, r.ConA);
  }
  Posesivos(e, r);
  if (!sujetoDelante) SujetoIngles(e, c, dueno, r);
  // Must follow SujetoIngles, whose person and pronoun it corrects, and come before the two steps
  // below that write the pronoun as text.
  SerYSujetoIt(ctx, e, c, dueno, r);
  Encima(e, r);
  if (c->Interrogativa != 0) Pregunta(e, r);
  SujetoAnteAdverbio(e, c, r);
}

bool EsAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kAdverbio) return false;
  // Each form has to match the whole reading, so "ya no" needs an entry besides "ya".
  for (const char* forma : {"ya", "ya no", "por poco", "casi", "nunca", "siempre"}) {
    if (LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, forma)) return true;
  }
  return false;
}

// Accepts either an adverbial, where the first matching direct child is taken, or a bare adverb.
// When nothing matches, or n is null, adverbio is set to null and the answer is false.
bool BuscarAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* e, TNodoEsp* n, TNodoEsp*& adverbio) {
  adverbio = nullptr;
  if (n != nullptr && n->Tipo == nodo::kAdverbial) {
    for (TNodoEsp* h = n->PrimerHijo; h != nullptr && adverbio == nullptr; h = h->Siguiente) {
      if (EsAdverbioQueAntecedeAlSujeto(e, h)) adverbio = h;
    }
  } else if (EsAdverbioQueAntecedeAlSujeto(e, n)) {
    adverbio = n;
  }
  return adverbio != nullptr;
}

}  // namespace parlino
