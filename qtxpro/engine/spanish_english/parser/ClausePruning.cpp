/*
 * Frees slots of the caller's two-pass candidate table in place, rule by rule.
 * PodarCandidatosDeClausula sets up a short-lived Poda over that table, runs Cadena, whose
 * branches exclude one another, and then Resto, whose rules run one after the other. A rule sees
 * the slots as the earlier rules left them, so a candidate freed early can neither trigger nor
 * satisfy a later test. The rules compare a candidate's verb, its word span and its "a" complement
 * with those of a rival in the other pass.
 */
#include "qtxpro/engine/spanish_english/parser/ClausePruning.h"

#include <initializer_list>
#include <utility>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

// Only the first two covered positions are compared, so a gap further on goes unnoticed. Positions
// 4 and 6 give true (6 > 5); 4 and 5 give false.
bool LecturaCubrePalabrasSeparadas(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr) return false;
  const int32_t primera = l->PalabrasAsociadas[0];
  const int32_t segunda = l->PalabrasAsociadas[1];
  // The end mark is no position: a reading of one word covers nothing apart.
  if (primera == kFinDeAsociadas || segunda == kFinDeAsociadas) return false;
  return segunda > primera + 1;
}

namespace {

class Poda {
 public:
  Poda(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TCandidatosDeClausula& c)
      : ctx_(contexto), e_(e), c_(c) {}

  // Hands back the slot itself, so that Quitar can empty it in the table. The index is not checked
  // and must lie between 0 and kTiposDeClausula.
  TNodoEsp*& P0(int tipo) { return c_.Ranuras[0][tipo]; }
  TNodoEsp*& P1(int tipo) { return c_.Ranuras[1][tipo]; }
  void Quitar(TNodoEsp*& candidato) { LiberarListaDeNodos(e_, candidato); }

  // Accepts an empty slot and passes the null on, which lets the rules look up a verb first and
  // test it afterwards.
  static TNodoEsp* Verbo(TNodoEsp* candidato) {
    return candidato == nullptr ? nullptr : BuscarVerboDeClausula(candidato);
  }

  bool CliticoDe1a5u11(const TNodoEsp* v) const {
    return v != nullptr && ((v->CliticoPrimero >= 1 && v->CliticoPrimero <= 5) || v->CliticoPrimero == 11);
  }
  // The leading blank makes "a" a word of its own: a form like "ir a" matches, one like "habla"
  // does not.
  bool TerminaEnA(const TNodoEsp* v) const {
    return v != nullptr && TerminaFormaEspanolaDeLecturaEn(e_, v->PrimeraPalabra, v->LecturaElegida, 2, " a");
  }
  bool EsDeDecir(const TNodoEsp* v) const {
    return v != nullptr && EsVerboDeDecir(e_, v->PrimeraPalabra, v->LecturaElegida);
  }
  static bool TieneComplementoConA(TNodoEsp* candidato) { return BuscarComplementoConA(candidato) != nullptr; }

  // Rules 1 to 3: at most one of them applies.
  void Cadena(bool relativo, int32_t palabraRelativa) {
    // -1 stands for no relative word, so relative mode alone does not open rules 1 and 2.
    const bool conPalabraRelativa = relativo && palabraRelativa != -1;
    bool gobernante = false;
    // One pass-0 candidate among types 25 to 37 is enough for rule 1.
    for (int t = 25; t <= kTiposDeClausula; ++t) gobernante = gobernante || P0(t) != nullptr;
    if (conPalabraRelativa && (P1(8) != nullptr || P1(9) != nullptr) && gobernante) {
      Quitar(P1(8));
      Quitar(P1(9));
    } else if (conPalabraRelativa && P0(8) != nullptr && P1(8) != nullptr) {
      // Once both type-8 candidates are present in relative mode, rule 3 is out of reach, even if
      // the test below fails and nothing is removed.
      TNodoEsp* v1 = Verbo(P1(8));
      if (v1 != nullptr && ObtenerSubcategoriaDeLectura(e_, v1->PrimeraPalabra, v1->LecturaElegida) == 1 &&
          v1->PalabraReferencia == palabraRelativa && PuedeSerPreposicionA(palabraRelativa) &&
          v1->ObjetoAntecedente != nullptr &&
          TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(v1->ObjetoAntecedente))) {
        // v1 points into the tree that is freed here and must not be read afterwards. v0 belongs
        // to the pass-0 tree, which stays.
        Quitar(P1(8));
        if (TNodoEsp* v0 = Verbo(P0(8)); v0 != nullptr) v0->PalabraCompanera = -1;
      }
    } else if (P0(19) != nullptr) {
      const TNodoEsp* frase = P1(15) != nullptr ? BuscarFraseNominalDeClausula(P1(15)) : nullptr;
      if (frase != nullptr && PrimeroDeTipo(frase->PrimerHijo, nodo::kClausulaInfinitiva) != nullptr) {
        // The type-14 slot goes along with type 15 without a test of its own. frase lies inside
        // the type-15 tree and is dead after this line.
        Quitar(P1(15));
        Quitar(P1(14));
      }
    }
  }

  // The form is checked on whichever reading number the shared state holds in LecturaSeleccionada
  // at that moment, not on one passed in, so the answer depends on that field as well as on the
  // position.
  bool PuedeSerPreposicionA(int32_t posicion) {
    return PalabraPuedeSerCategoria(ctx_, e_, posicion, 'G', 0) &&
           LecturaTieneFormaEspanola(e_, posicion, e_->LecturaSeleccionada, "a");
  }

  void Resto() {
    // 4: a verb expression stretching past the next word beside a type-16 clause.
    if (TNodoEsp* v = Verbo(P1(1)); v != nullptr && P0(16) != nullptr &&
                                      v->PrimeraPalabra + 1 < v->PalabraReferencia) {
      // With the verb at word 3, a reference word 5 removes the candidate (4 < 5), while a
      // reference word 4 keeps it.
      Quitar(P1(1));
    }
    // 5: a verb of saying with its "a" complement reaches further.
    for (auto [t0, t1] : {std::pair{20, 2}, std::pair{24, 3}, std::pair{24, 4}, std::pair{22, 1}}) {
      // The comparison of ends is strict: an expression clause ending at word 6 falls to a rival
      // ending at 8, but two clauses ending at the same word both stay.
      if (P0(t0) != nullptr && P1(t1) != nullptr && EsDeDecir(Verbo(P0(t0))) &&
          TieneComplementoConA(P0(t0)) && P1(t1)->UltimaPalabra < P0(t0)->UltimaPalabra) {
        Quitar(P1(t1));
      }
    }
    // 6
    if (P0(18) != nullptr && P1(3) != nullptr && !(P0(18)->UltimaPalabra < P1(3)->UltimaPalabra)) {
      Quitar(P1(3));
    }
    // 7: an expression ending in "a" whose "a" the plain clause reads as a complement.
    if (P1(1) != nullptr && P0(1) != nullptr && CliticoDe1a5u11(Verbo(P1(1))) && TerminaEnA(Verbo(P1(1))) &&
        TieneComplementoConA(P0(1))) {
      Quitar(P1(1));
    }
    // 8: "ir" with a clitic and a predicative phrase first in its complements.
    if (IrConPredicativo(P0(11))) {
      // This rule sweeps pass 1 across all pattern types, not just a related one. Empty slots,
      // including the unused index 0, drop out because their verb is null.
      for (TNodoEsp*& candidato : c_.Ranuras[1]) {
        const TNodoEsp* v = Verbo(candidato);
        if (v != nullptr && LecturaCubrePalabrasSeparadas(e_, v->PrimeraPalabra, v->LecturaElegida)) {
          Quitar(candidato);
        }
      }
    }
    // 9
    if (P1(2) != nullptr && P0(2) != nullptr && CliticoDe1a5u11(Verbo(P1(2))) && TerminaEnA(Verbo(P1(2))) &&
        TieneComplementoConA(P0(2))) {
      // Type 3 is dropped on the evidence against type 2. If rule 5 has already removed type 2,
      // this rule does not fire and type 3 keeps its slot.
      Quitar(P1(2));
      Quitar(P1(3));
    }
    // 10
    if (P0(2) != nullptr && P1(4) != nullptr) {
      TNodoEsp* v = Verbo(P1(4));
      TNodoEsp* frase = BuscarFrasePronominalDeClausula(e_, P1(4));
      const TNodoEsp* conA = BuscarComplementoConA(P0(2));
      // TerminaEnA comes first because it turns down a null verb before v->PalabraReferencia is
      // read. The last test asks that the complement begin at the very word the expression refers
      // to, so both claim the same "a".
      if (TerminaEnA(v) && frase != nullptr && TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(frase)) &&
          conA != nullptr && conA->PrimeraPalabra == v->PalabraReferencia) {
        Quitar(P1(4));
      }
    }
    // 11
    TNodoEsp* a = PrimeroExistente(1, {1, 2, 3, 4});
    TNodoEsp* b = PrimeroExistente(0, {1, 2, 3, 4, 7});
    const TNodoEsp* va = Verbo(a);
    const TNodoEsp* vb = Verbo(b);
    if (va != nullptr && vb != nullptr &&
        EsVerboTerceraPersonaConCliticoSimple(e_, va->PrimeraPalabra, va->LecturaElegida) && TerminaEnA(va) &&
        ObtenerSegundoRasgoDeLectura(e_, vb->PrimeraPalabra, vb->LecturaElegida) == 7) {
      // All four slots are emptied although only the first one found was tested.
      for (int t = 1; t <= 4; ++t) Quitar(P1(t));
    }
  }

 private:
  bool IrConPredicativo(TNodoEsp* candidato) {
    const TNodoEsp* v = Verbo(candidato);
    if (v == nullptr || !LecturaTieneFormaEspanola(e_, v->PrimeraPalabra, v->LecturaElegida, "ir") ||
        !CliticoDe1a5u11(v)) {
      return false;
    }
    // The complement group is looked for among the siblings after the verb, and only its first
    // child counts: an adverbial in second place does not qualify.
    const TNodoEsp* grupo = PrimeroDeTipo(v->Siguiente, nodo::kGrupoDeComplementos);
    return grupo != nullptr && grupo->PrimerHijo != nullptr && grupo->PrimerHijo->Tipo == nodo::kAdverbial;
  }

  // The order of the list is the order of preference. The node returned still belongs to the
  // table.
  TNodoEsp* PrimeroExistente(int pasada, std::initializer_list<int> tipos) {
    for (int t : tipos) {
      if (c_.Ranuras[pasada][t] != nullptr) return c_.Ranuras[pasada][t];
    }
    return nullptr;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TCandidatosDeClausula& c_;
};

}  // namespace

void PodarCandidatosDeClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, uint8_t modoRelativo,
                               TCandidatosDeClausula& candidatos, int32_t palabraRelativa) {
  if (estado == nullptr) return;
  Poda poda(contexto, estado, candidatos);
  // Cadena has to run before Resto: rule 8 can empty P1(8), and then rule 2 would no longer reset
  // the companion word in the verb of P0(8).
  poda.Cadena(modoRelativo != 0, palabraRelativa);
  poda.Resto();
}

}  // namespace parlino
