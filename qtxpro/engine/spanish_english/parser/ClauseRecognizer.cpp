/*
 * Finds the clause that starts at a word, from the memo if the same call was answered before,
 * otherwise by building and comparing candidates. ReconocerClausulaEspanola screens the arguments
 * and hands them to a Reconocimiento that lives for this one call. It fills the slots of
 * Candidatos, has them pruned, moves the survivors onto a list and lets ElegirMejorClausula pick
 * one. Candidatos owns the trees in its slots and list, so an exception on the way frees them. The
 * memo receives a copy of the chosen tree, and the caller gets the tree itself.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"

#include <array>
#include <new>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseCandidateChoice.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

constexpr uint8_t kMemoDeClausula = 5;
constexpr int32_t kNivelMaximo = 3;

// Owns the candidate table while one call runs.
class Candidatos {
 public:
  explicit Candidatos(TRegGlobalEsp* estado) : e_(estado) {}
  // Frees what is left in the slots as well as the list. Recoger clears a slot when its tree moves
  // to the list, so no tree is freed twice.
  ~Candidatos() {
    for (auto& pasada : t_.Ranuras) {
      for (TNodoEsp*& c : pasada) LiberarListaDeNodos(e_, c);
    }
    LiberarCadenaDeMemo(e_, lista_);
  }
  // A copy would hold the same pointers and free the same trees a second time.
  Candidatos(const Candidatos&) = delete;
  Candidatos& operator=(const Candidatos&) = delete;

  TCandidatosDeClausula& Tabla() { return t_; }
  TNodoEsp*& En(int pasada, int tipo) { return t_.Ranuras[pasada][tipo]; }
  TEntradaMemo*& Lista() { return lista_; }

 private:
  TRegGlobalEsp* e_;
  TCandidatosDeClausula t_;
  TEntradaMemo* lista_ = nullptr;
};

// Counts through the siblings of n and all their descendants: the loop walks the siblings, the
// recursion goes down. A null list counts 0.
int32_t ContarDeTipo(const TNodoEsp* n, uint8_t tipo) {
  int32_t total = 0;
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == tipo) ++total;
    total += ContarDeTipo(n->PrimerHijo, tipo);
  }
  return total;
}

// A complement that "a" introduces: "a" + noun phrase, or a prepositional
// phrase whose preposition reads "a".
bool TieneComplementoConA(const TRegGlobalEsp* e, const TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kAConFraseNominal) return true;
    // The preposition must be the first child of the phrase; an "a" further along does not count
    // at this level.
    if (n->Tipo == nodo::kFrasePreposicional && n->PrimerHijo != nullptr &&
        n->PrimerHijo->Tipo == nodo::kPreposicion &&
        LecturaTieneFormaEspanola(e, n->PrimerHijo->PrimeraPalabra, n->PrimerHijo->LecturaElegida,
                                  "a")) {
      return true;
    }
    if (TieneComplementoConA(e, n->PrimerHijo)) return true;
  }
  return false;
}

// Type 4 is worth building beside a type-2 candidate only when that one
// reads its pronouns as a double object, or carries an unwritten element.
bool Tipo2DejaProbarTipo4(const TRegGlobalEsp* e, const TNodoEsp* tipo2) {
  const TNodoEsp* verbo = BuscarVerboDeClausula(const_cast<TNodoEsp*>(tipo2));
  const int32_t pronominales = ContarDeTipo(tipo2->PrimerHijo, nodo::kFrasePronominal);
  // Exactly two pronoun phrases are required here. One or three fail this test but may still pass
  // the next, which wants at least one together with an "a" complement.
  if (verbo != nullptr &&
      ObtenerSubcategoriaDeLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida) == 1 &&
      pronominales == 2) {
    return true;
  }
  if (pronominales > 0 && TieneComplementoConA(e, tipo2->PrimerHijo)) return true;
  return tipo2->Implicito != 0;
}

// A type whose verb is refused where its twin of the same pass was built.
int TipoQueLoExcluye(int tipo) {
  switch (tipo) {
    case 7: return 6;
    case 8: return 5;
    case 12: return 11;
    case 15: return 14;
    default: return 0;
  }
}

bool EsExpresionVerbalDeVariasPalabras(const TNodoEsp* clausula) {
  const TNodoEsp* verbo = BuscarVerboDeClausula(const_cast<TNodoEsp*>(clausula));
  // A negative reference word means there is none, so it is ruled out separately from the
  // comparison with the verb's own position.
  return verbo != nullptr && verbo->PalabraReferencia >= 0 &&
         verbo->PalabraReferencia >= verbo->PrimeraPalabra;
}

// Keeps only a reference to the argument block, which must outlive the object.
class Reconocimiento {
 public:
  explicit Reconocimiento(const TArgumentosDeClausula& a)
      : a_(a), e_(a.Estado), s_(ServiciosDe(a.Estado)), c_(a.Estado) {}

  bool Ejecutar(TNodoEsp*& resultado) {
    const TLlamadaMemo llamada = Llamada();
    // Memo numbers count from 1 and the array from 0, so memo 5 sits at index 4.
    TColeccion*& tabla = e_->Memos[kMemoDeClausula - 1];
    // A remembered failure is a hit too: resultado is then null, and the call answers false
    // without building anything.
    if (BuscarEnMemo5(e_, tabla, a_.Posicion, llamada, a_.NodoDeContexto, resultado)) {
      return Entregar(resultado);
    }
    for (int pasada = 0; pasada < 2; ++pasada) {
      // The ascending order matters, because Construir looks at slots 1 and 2 and at
      // lower-numbered twins of the same pass.
      for (int tipo = 1; tipo <= kTiposDeClausula; ++tipo) Construir(pasada, tipo);
    }
    // Pruning must come before Recoger, which moves the trees out of the slots that the rules
    // compare.
    s_.PodarCandidatosDeClausula(a_.Contexto, e_, a_.ModoRelativo, c_.Tabla(), a_.PalabraRelativa);
    Recoger();
    TFirmaMemo* firma = CrearFirmaMemo(e_, kMemoDeClausula, a_.Posicion, llamada);
    if (c_.Lista() == nullptr) {
      // Storing null records that no clause begins here, which spares the same call a second round
      // of building.
      GuardarEnMemo(e_, tabla, a_.Posicion, firma, kMemoDeClausula, nullptr);
      return false;
    }
    // From here on the chosen tree is no longer covered by the slots, which is why the handler
    // below frees it by hand, together with the signature.
    resultado = ElegirMejorClausula(a_.Contexto, e_, c_.Lista());
    TNodoEsp* copia = nullptr;
    try {
      CopiarArbol(e_, resultado, copia, true, nullptr);
    } catch (...) {
      LiberarFirmaMemo(e_, firma, kMemoDeClausula);
      LiberarListaDeNodos(e_, resultado);
      throw;
    }
    GuardarEnMemo(e_, tabla, a_.Posicion, firma, kMemoDeClausula, copia);
    return Entregar(resultado);
  }

 private:
  // One call object serves both the lookup and the signature, so the two agree on the key. The
  // arrays are members and therefore still exist when Ejecutar uses it. SoloPrueba is not among
  // the bytes: a test-only call and a call that wants the tree share one remembered answer, which
  // works because Ejecutar stores a tree in both cases.
  TLlamadaMemo Llamada() {
    bytes_ = {a_.ModoRelativo,
              a_.IndicadorDeReconocedor,
              a_.ClaveReservada,
              a_.IndicadorRelativo,
              a_.LecturaRelativa,
              a_.ClaveA,
              a_.ConservarSujetoDeContexto,
              a_.SoloTiposSinFraseNominal,
              a_.SoloTiposConFraseNominal,
              a_.MarcarSujetoPropio,
              a_.IndicadorVerbalA,
              a_.ClaveB,
              a_.IndicadorVerbalB,
              a_.IndicadorVerbalC,
              a_.RevisarCliticos,
              a_.IndicadorDeComplementoA,
              a_.IndicadorDeComplementoB,
              a_.IndicadorVerbalD};
    enteros_ = {a_.PalabraRelativa};
    nodos_ = {a_.SujetoDeContexto, a_.NodoDeContextoB, a_.Antecedente, a_.ContextoInicial,
              a_.FuenteDeConcordancia};
    TLlamadaMemo l;
    l.Bytes = bytes_;
    l.Enteros = enteros_;
    l.Texto = a_.TextoDeComplemento;
    l.Personales = nodos_;
    l.Resumido = a_.ContextoDeComplemento;
    l.Par = a_.Par;
    return l;
  }

  bool Entregar(TNodoEsp*& resultado) {
    // The answer has to be taken before the release, which in test-only mode leaves no tree to ask
    // about.
    const bool hay = resultado != nullptr;
    if (a_.SoloPrueba != 0) LiberarListaDeNodos(e_, resultado);
    return hay;
  }

  void Construir(int pasada, int tipo) {
    const bool conFrase = EsTipoDeClausulaConSujetoUObjeto(tipo);
    // With both restricting flags set, no type passes, since every type falls on one side or the
    // other.
    if ((a_.SoloTiposConFraseNominal != 0 && !conFrase) ||
        (a_.SoloTiposSinFraseNominal != 0 && conFrase)) {
      return;
    }
    TNodoEsp*& ranura = c_.En(pasada, tipo);
    // This builder gets the first try at each type. When it answers true the type is settled, and
    // neither the type-4 test nor the twin test is applied.
    if (s_.ConstruirClausulaConQue(a_.Contexto, e_, static_cast<uint8_t>(tipo), c_.En(pasada, 1),
                                   c_.En(pasada, 2), a_.IndicadorDeReconocedor, a_.Nivel, ranura)) {
      return;
    }
    if (tipo == 4 && c_.En(pasada, 2) != nullptr && !Tipo2DejaProbarTipo4(e_, c_.En(pasada, 2))) {
      return;
    }
    // The exclusion holds within one pass: a type-6 clause in pass 0 blocks type 7 there, but type
    // 7 is still tried in pass 1 if slot 6 of that pass is empty.
    if (const int gemelo = TipoQueLoExcluye(tipo); gemelo != 0 && c_.En(pasada, gemelo) != nullptr) {
      return;
    }
    s_.ConstruirClausulaDeTipo(a_, static_cast<uint8_t>(pasada), static_cast<uint8_t>(tipo), ranura);
  }

  // The kept candidates go onto the list, the last pushed first; a pass-1
  // survivor wins over every pass-0 candidate.
  void Recoger() {
    const bool ordinariaEnPasada0 = c_.En(0, 1) != nullptr || c_.En(0, 13) != nullptr;
    for (int pasada = 1; pasada >= 0; --pasada) {
      for (int tipo = 1; tipo <= kTiposDeClausula; ++tipo) {
        TNodoEsp*& c = c_.En(pasada, tipo);
        if (c == nullptr) continue;
        // Dropping these may leave the list empty after pass 1, and only then do the pass-0
        // candidates get their turn.
        if (pasada == 1 && (tipo == 6 || tipo == 7 || tipo == 33) && ordinariaEnPasada0 &&
            EsExpresionVerbalDeVariasPalabras(c)) {
          LiberarListaDeNodos(e_, c);
          continue;
        }
        AgregarEntradaMemo(c_.Lista(), c, 0, nullptr);
        // The slot is cleared only after the entry is on the list, so the tree has an owner if
        // adding the entry throws.
        c = nullptr;
      }
      // The pass-0 trees stay in their slots and are freed by the destructor of Candidatos.
      if (pasada == 1 && c_.Lista() != nullptr) return;
    }
  }

  const TArgumentosDeClausula& a_;
  TRegGlobalEsp* e_;
  const TServiciosDelAnalizador& s_;
  Candidatos c_;
  std::array<uint8_t, 18> bytes_{};
  std::array<int32_t, 1> enteros_{};
  std::array<const TNodoEsp*, 5> nodos_{};
};

}  // namespace

// The copy is shallow: the nodes and the text that the fields point to remain shared with the
// original block.
bool CrearArgumentosDeClausula(const TArgumentosDeClausula& campos,
                               TArgumentosDeClausula*& bloque) {
  bloque = new TArgumentosDeClausula(campos);
  return true;
}

bool LiberarArgumentosDeClausula(TArgumentosDeClausula*& bloque) {
  // Only the block goes; the trees its fields point to are untouched. A null block is accepted.
  delete bloque;
  bloque = nullptr;
  return true;
}

bool ReconocerClausulaEspanola(const TArgumentosDeClausula* bloque, TNodoEsp*& resultado) {
  // Cleared first so that each refusal below leaves null. A tree the caller still held in this
  // variable would be lost, not freed.
  resultado = nullptr;
  if (bloque == nullptr || bloque->Estado == nullptr) return false;
  const TArgumentosDeClausula& a = *bloque;
  if (!PalabraPuedeIniciarConstituyente(a.Contexto, a.Estado, a.Posicion) &&
      !PalabraPuedeSerCategoria(a.Contexto, a.Estado, a.Posicion, 'G', 0)) {
    return false;
  }
  // The nesting level is not part of the memo key. Refusing before the memo is touched keeps this
  // cut-off from being stored as a lasting "no clause" for the position.
  if (a.Nivel > kNivelMaximo) return false;
  Reconocimiento r(a);
  return r.Ejecutar(resultado);
}

}  // namespace parlino
