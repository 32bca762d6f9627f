/*
 * Reorders one clause of the Spanish target when the English noun group precedes the verb. The
 * class finds the verb and the start of the group before it, carries the words that follow the
 * verb to that start, then puts the verb right behind them if a noun stood in between. Afterwards
 * determiners and adjectives are made to agree, and a helper sets each head before its noun
 * modifiers. Target positions shift with every move, so the verb and the noun before it are
 * remembered by source index and looked up again.
 */
#include "qtxpro/engine/english_spanish/word_order/VerbFirstClause.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

namespace {

// Takes a target position and converts it, because the hyphen test works on source words.
bool ConGuion(TRegGlobalIng* e, int32_t k) { return EsPalabraConGuion(e, OrigenDe(e, k)); }

bool EsConcordable(char letra) { return letra == 'I' || letra == 'A' || letra == 'F'; }

class ClausulaConVerboDelante {
 public:
  ClausulaConVerboDelante(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula,
                          uint8_t rerun, uint8_t& primera)
      : contexto_(contexto), e_(e), clausula_(clausula), rerun_(rerun), primera_(primera) {}

  void Aplicar() {
    const int32_t fin = FinDeClausulaDestino(e_, clausula_);
    if (!ClausulaEnDestino(e_, e_->NivelesDeClausula[clausula_].InicioDeClausula, fin)) return;
    int32_t b = e_->NivelesDeClausula[clausula_].InicioDeClausula;
    while (b > 0 && ConGuion(e_, b - 1)) --b;
    int32_t v = b;
    while (v <= fin && LetraDe(e_, v) != 'K') ++v;
    if (v > fin) return;
    // The source index survives the moves below, whereas the target position v goes stale with the
    // first one.
    const int32_t verbo = OrigenDe(e_, v);
    const int32_t anterior = BuscarPalabraAnterior(e_, v, 1);
    const int32_t nombre = anterior >= 0 && LetraDe(e_, anterior) == 'H' ? OrigenDe(e_, anterior) : -1;

    // The noun group before the verb: where the moved words go.
    bool grupoTrasVerbo = true;
    // Walks back from the verb to where the group begins. A noun met on the way clears
    // grupoTrasVerbo, which later makes the verb move in front of that group.
    int32_t k = v - 1;
    for (; k >= b; --k) {
      const char letra = LetraDe(e_, k);
      if (letra == 'G' && !ConGuion(e_, k)) break;
      if (k > b && LetraDe(e_, k - 1) == 'H' && EsConjuncionCoordinante(e_, k) && !ConGuion(e_, k)) {
        // The part before the conjunction gets its adjectives placed on its own; b then moves past
        // the conjunction so that the later steps leave that part alone.
        ColocarAdjetivosDeClausula(contexto_, e_, clausula_, b, k, 1, 0, rerun_, primera_);
        b = k + 1;
        break;
      }
      if (letra == 'I' || (letra == 'A' && SubcategoriaDe(e_, k) >= 2 && SubcategoriaDe(e_, k) <= 10)) {
        break;
      }
      if (e_->LetrasAsignadas[OrigenDe(e_, k)] == 'H') grupoTrasVerbo = false;
    }
    const int32_t s = k < b ? b : k + 1;
    if (s < 0) return;

    int32_t destino = s;
    TLecturaDestino movida;
    // With the insertion point at 2, the verb at 4 and two words after it, word 5 goes to 2 and
    // word 6 to 3. The scan stops at another verb, and movida keeps the reading of the last noun
    // moved.
    for (int32_t q = Lugar(verbo) + 1; q <= fin && LetraDe(e_, q) != 'K'; ++q) {
      if (e_->LetrasAsignadas[OrigenDe(e_, q)] == 'H') movida = LeerLecturaDestino(e_, q);
      MoverPalabraDestino(e_, q, destino++);
    }
    const int32_t ultimaMovida = destino - 1;
    if (!grupoTrasVerbo) MoverPalabraDestino(e_, Lugar(verbo), destino);
    v = Lugar(verbo);
    auto& marco = e_->NivelesDeClausula[clausula_].MarcoDeClausula;
    // Dato3 records that the clause has its "que", so handling the clause again does not write
    // another.
    if (marco.Dato3 == 0) {
      PonerPreposicionAntes(e_, v, 1, "que");
      marco.Dato3 = 1;
    }
    if (grupoTrasVerbo) {
      for (int32_t j = destino; j < v; ++j) {
        if (EsConcordable(LetraDe(e_, j))) ConcordarConLectura(contexto_, e_, j, movida);
      }
    }

    int32_t nucleo = -1;
    // Goes from right to left: the rightmost noun is the first head, and a noun directly before a
    // G word takes over from it. Agreeing words follow the head last found to their right.
    for (int32_t j = ultimaMovida; j >= b; --j) {
      const char letra = LetraDe(e_, j);
      if (letra == 'H' && (nucleo < 0 || LetraDe(e_, j + 1) == 'G')) {
        nucleo = j;
        lectura_ = LeerLecturaDestino(e_, j);
        ConcordarConLectura(contexto_, e_, j, lectura_);
      } else if (nucleo >= 0 && EsConcordable(letra)) {
        ConcordarConLectura(contexto_, e_, j, lectura_);
      }
    }
    if (nucleo >= 0) ColocarGrupo(nucleo, b);

    if (nombre >= 0) {
      // Copied because lectura_ is about to be overwritten, while the moved group still decides
      // the verb's person and the contraction: feminine plural gives "a las", a singular that is
      // not feminine gives "al".
      const TLecturaDestino previa = lectura_;
      v = Lugar(verbo);
      if (previa.Numero == 2) PonerPersonaAcepcion(e_, verbo, SentidoDe(e_, v), 6);
      const int32_t n = Lugar(nombre);
      lectura_ = LeerLecturaDestino(e_, n);
      ConcordarConLectura(contexto_, e_, n, lectura_);
      if (SubcategoriaDe(e_, v) == 7) {
        const char* a = previa.Numero == 2 ? (previa.Genero == 2 ? "a las" : "a los")
                                           : (previa.Genero == 2 ? "a la" : "al");
        PonerPreposicionAntes(e_, v, 1, a);
      }
      for (int32_t j = v + 1; j < n; ++j) {
        if (EsConcordable(LetraDe(e_, j))) ConcordarConLectura(contexto_, e_, j, lectura_);
      }
      ColocarGrupo(n, v + 1);
    }

    for (int32_t m = b; m < fin; ++m) {
      const int32_t sub = SubcategoriaDe(e_, m);
      if (LetraDe(e_, m) == 'A' && (sub == 1 || sub == 11 || sub == 10) && LetraDe(e_, m + 1) == 'A' &&
          !SonModificadoresApilados(e_, m)) {
        PonerPreposicionAntes(e_, m + 1, 1, "y");
      }
    }
  }

 private:
  int32_t Lugar(int32_t palabra) { return BuscarDestinoDeOrigen(e_, palabra); }

  // The head first, its noun modifiers after it with "de"; a proper-noun
  // head keeps its place and the nouns before it move in front.
  void ColocarGrupo(int32_t h, int32_t k) {
    while (k < h) {
      const char letra = LetraDe(e_, k);
      const int32_t sub = SubcategoriaDe(e_, k);
      if (letra == 'H' || (letra == 'A' && (sub == 1 || sub == 11))) break;
      ++k;
    }
    // The G word nearest to the head bounds its group, so k restarts just after it.
    for (int32_t j = h - 1; j > k; --j) {
      if (LetraDe(e_, j) == 'G') {
        k = j + 1;
        break;
      }
    }
    if (k >= h || EsNombrePropioDe(e_, h)) {
      int32_t j = h - 1;
      while (j > k) {
        if (LetraDe(e_, j) != 'H') break;
        if (EsNombrePropioDe(e_, j)) {
          --j;
          continue;
        }
        const bool ambos =
            EsNombrePropioDe(e_, h) && ObtenerGeneroTraduccionAcepcion(e_, OrigenDe(e_, j), SentidoDe(e_, j)) == 4;
        // After the move j is not lowered, since the next word to the left has slid into that
        // position; k rises instead and the two meet.
        ConcordarConLectura(contexto_, e_, j, ambos ? lectura_ : LeerLecturaDestino(e_, j));
        MoverPalabraDestino(e_, j, k);
        ++k;
        PonerPreposicionAntesDeNombre(e_, k, 0, 0);
      }
      return;
    }
    // With k at 1 and h at 3, the head goes to 1 and the noun from 2 slides to 3, the old head
    // position. It is then moved to 2 and given its preposition, and the loop ends when no further
    // noun arrives at 3.
    const int32_t viejo = h;
    MoverPalabraDestino(e_, h, k);
    while (k < viejo) {
      if (LetraDe(e_, viejo) == 'H') {
        ConcordarConLectura(contexto_, e_, viejo, LeerLecturaDestino(e_, viejo));
        MoverPalabraDestino(e_, viejo, k + 1);
      } else if (!(LetraDe(e_, viejo) == ' ' && InglesDe(e_, viejo, "'s"))) {
        break;
      }
      ++k;
      PonerPreposicionAntesDeNombre(e_, k, 0, 0);
    }
  }

  TArchivosDiccionario* contexto_;
  TRegGlobalIng* e_;
  int32_t clausula_;
  uint8_t rerun_;
  uint8_t& primera_;
  TLecturaDestino lectura_;
};

}  // namespace

void OrdenarClausulaConVerboDelante(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                    int32_t clausula, uint8_t rerun, uint8_t& primera) {
  ClausulaConVerboDelante(contexto, e, clausula, rerun, primera).Aplicar();
}

}  // namespace parlino
