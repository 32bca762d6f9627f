/*
 * Turns an English possessive with "'s" into the Spanish order, the possessed thing first and then
 * "de" and the possessor. One pass finds the end of the clause, the possessor run and the last of
 * several coordinated possessors, places the adjectives inside the runs, and finally exchanges the
 * runs in the target arrays. The adjectives have to be placed before the exchange, because the run
 * limits are slot numbers that no longer fit afterwards. The variant with a quantity orders the
 * quantity group first and then makes its tests on the source order, while its exchange still
 * writes the target order.
 */
#include "qtxpro/engine/english_spanish/word_order/PossessiveOrder.h"

#include <algorithm>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/QuantityGroup.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

namespace {

// A target word with the article fields and the "de" contraction code that
// travel with it when the possessor and possessed runs change places.
struct TPalabraDestino {
  int32_t Origen;
  char Letra;
  uint8_t Sentido;
  uint8_t Articulo;
  int32_t Determinante;
  uint8_t NumeroDeArticulo;
  uint8_t GeneroDeArticulo;
  uint8_t Contraccion;
};

// Built for one clause and one call. It keeps borrowed pointers to the dictionary and the sentence
// record, and fuente_ selects which of the two orders the tests read.
class Posesivo {
 public:
  Posesivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula, bool conCantidad)
      : ctx_(contexto), e_(e), clausula_(clausula), fuente_(conCantidad) {}

  void Ordenar(uint8_t rerun, uint8_t& primera) {
    TNivelDeClausula& nivel = e_->NivelesDeClausula[clausula_];
    const int32_t inicio = nivel.InicioDeClausula;
    int32_t fin = FinDeClausulaDestino(e_, clausula_);
    if (!ClausulaEnDestino(e_, inicio, fin)) return;
    fin = TomarFraseConOf(fin);

    // With a quantity, an adjective of subcategory 2 to 10 just before the clause is taken in as
    // its first word.
    int32_t desde = inicio;
    if (fuente_ && inicio > 0 && Letra(inicio - 1) == 'A' && Sub(inicio - 1) >= 2 &&
        Sub(inicio - 1) <= 10) {
      --desde;
    }
    // k is the lower limit for everything moved later: the first article, adjective, noun, pronoun
    // or blank of the clause.
    int32_t k = desde;
    while (k <= fin && Letra(k) != 'A' && Letra(k) != 'I' && Letra(k) != 'H' && Letra(k) != 'F' &&
           Letra(k) != ' ' && Letra(k) != '\0') {
      ++k;
    }
    while (fin > 0 && Letra(fin) != 'H') --fin;

    // The possessor, and the last one of a coordination of possessors.
    int32_t o = desde;
    while (o < fin && !((Letra(o) == 'H' || Letra(o) == 'F') && SeguidoDeS(o))) ++o;
    int32_t j = o;
    // In "John 's and Mary 's car", slots 0 to 5, o is 0 and slot 2 is the conjunction, so j moves
    // on to 3, the first possessor whose "'s" is followed by neither a comma nor a conjunction.
    if (SeguidoDeS(o) && (Letra(o + 2) == ',' || EsCoordinante(o + 2))) {
      for (j = o + 1; j < fin; ++j) {
        if (SeguidoDeS(j) && Letra(j + 2) != ',' && !EsCoordinante(j + 2)) break;
      }
    }
    o = InicioDelPoseedor(o, k);

    PonerMarcaAdjuntoAcepcion(e_, Palabra(j), Sentido(j), 1);
    // Walks back from the possessor over adjectives and adverbs. An article found there is
    // blanked, and the words between k and that point get their own adjective placement. When
    // nothing precedes the possessor, g stays at k and the "all" test below fails.
    int32_t g = k;
    if (o > k) {
      g = o - 1;
      for (; g >= k; --g) {
        const char letra = Letra(g);
        if (letra == 'I') {
          LetraDeDestino(g) = ' ';
          if (fuente_) e_->LetrasAsignadas[g] = ' ';
          break;
        }
        if (letra != 'A' && letra != 'C') break;
      }
      if (g < k) g = k;
      if (g > k) ColocarAdjetivosDeClausula(ctx_, e_, clausula_, k, g - 1, 1, 0, rerun, primera);
    }
    if (g + 1 == o && EsTextoInglesAcepcion(e_, g, Sentido(g), "all")) ConcordarTodo(g, j);

    // Two proper names joined by "'s" after a longer possessor run are handled apart: only the
    // last possessor and the possessed name change places.
    const bool dosNombres = o < j && Letra(j + 2) == 'H' && Adjunto(j + 2) &&
                            ObtenerMarcaNombrePropioAcepcion(e_, Palabra(j), Sentido(j)) == 1 &&
                            ObtenerMarcaNombrePropioAcepcion(e_, Palabra(j + 2), Sentido(j + 2)) == 1;
    if (dosNombres && EnOrdenDestino(e_, j + 2)) {
      const int32_t poseedor = j;
      const int32_t poseido = j + 2;
      // With the possessor in slot 4, "'s" in 5 and the possessed name in 6, the first move gives
      // possessed, possessor, "'s"; the second gives possessed, "'s", possessor. The preposition
      // therefore goes before j + 2 at the end.
      MoverPalabraDestino(e_, j + 2, j);
      MoverPalabraDestino(e_, j + 2, j + 1);
      const uint8_t marca = ObtenerMarcaDeOrdenPrimeraAcepcion(e_, poseedor);
      PonerMarcaDeOrdenPrimeraAcepcion(e_, poseedor, ObtenerMarcaDeOrdenPrimeraAcepcion(e_, poseido));
      PonerMarcaDeOrdenPrimeraAcepcion(e_, poseido, marca);
    }
    if (!fuente_) ColocarAdjetivosDeClausula(ctx_, e_, clausula_, o, j, 1, 0, rerun, primera);
    ColocarAdjetivosDeClausula(ctx_, e_, clausula_, j + 1, fin, 1, 0, rerun, primera);
    if (dosNombres) {
      PonerPreposicionAntesDeNombre(e_, j + 2, 0, 1);
      return;
    }
    // When no possessor with "'s" was found, j has reached fin and nothing is exchanged. The test
    // also keeps the rotation point of Intercambiar inside its block.
    if (j < fin && o >= 0) Intercambiar(o, j, fin);
  }

 private:
  // Steps that test the order read the source order for kind 25.
  char Letra(int32_t x) const {
    // A position outside the order reads as '\0', and as -1 for sense and word, so callers can
    // probe neighbours such as j + 2 without a range test of their own.
    if (!EnOrdenDestino(e_, x)) return '\0';
    return fuente_ ? e_->LetrasAsignadas[x] : LetraDe(e_, x);
  }
  char& LetraDeDestino(int32_t x) { return e_->LetrasDestino[x]; }
  int32_t Sentido(int32_t x) const {
    if (!EnOrdenDestino(e_, x)) return -1;
    return fuente_ ? e_->AcepcionElegida[x] : SentidoDe(e_, x);
  }
  int32_t Palabra(int32_t x) const {
    if (!EnOrdenDestino(e_, x)) return -1;
    // In the source order a position is itself the word number; a target slot has to be mapped to
    // its source word first.
    return fuente_ ? x : OrigenDe(e_, x);
  }
  int32_t Sub(int32_t x) { return ObtenerSubcategoriaAcepcion(e_, Palabra(x), Sentido(x)); }
  bool EsCoordinante(int32_t x) { return Letra(x) == 'B' && Sub(x) == 1; }
  bool Adjunto(int32_t x) { return ObtenerMarcaAdjuntoAcepcion(e_, Palabra(x), Sentido(x)) > 0; }
  // The word after x is the "'s".
  bool SeguidoDeS(int32_t x) {
    return EnOrdenDestino(e_, x + 1) && EsTextoInglesAcepcion(e_, x + 1, Sentido(x + 1), "'s");
  }

  // "of" and a clause of kind 0 after the clause belong to the possessed run.
  int32_t TomarFraseConOf(int32_t fin) {
    // The level limit is tested first, because the next clause's entry is read below.
    if (clausula_ + 1 > kMaxProfundidadDeClausula || !EnOrdenDestino(e_, fin + 1) ||
        LetraDe(e_, fin + 1) != 'G' || !InglesDe(e_, fin + 1, "of")) {
      return fin;
    }
    TNivelDeClausula& siguiente = e_->NivelesDeClausula[clausula_ + 1];
    if (siguiente.MarcoDeClausula.Tipo != 0) return fin;
    // An open "of" clause reaches the end of the order, so the possessed run takes everything that
    // is left and the clause loses its start.
    if (siguiente.FinDeClausula == kFinDeClausulaAbierta) {
      siguiente.InicioDeClausula = -1;
      return ContarPalabrasDestino(e_) - 1;
    }
    const int32_t nuevoFin = siguiente.FinDeClausula;
    // The absorbed clause is left empty so that its words belong to one clause only: a clause at 5
    // to 7 becomes 5 to 4, and 7 is the new end here.
    siguiente.FinDeClausula = siguiente.InicioDeClausula - 1;
    return EnOrdenDestino(e_, nuevoFin) ? nuevoFin : fin;
  }

  // Where the possessor run starts: o moves back over its modifiers, never
  // below k.
  int32_t InicioDelPoseedor(int32_t o, int32_t k) {
    // A possessor of subcategory 4 or 5 takes only the nouns directly before it, never an article
    // or adjective.
    if (Sub(o) == 4 || Sub(o) == 5) {
      while (o - 1 >= k && Letra(o - 1) == 'H') --o;
      return o;
    }
    auto calificativo = [this](int32_t x) {
      const int32_t sub = Sub(x);
      return sub == 1 || sub == 11 || sub == 10 || sub == 6;
    };
    // An article or a non-qualifying adjective joins the run and closes it. Nouns and qualifying
    // adjectives join and let it grow, an adverb joins only before an adjective, and a comma or
    // conjunction only after one. For "the very old man", with "old" of subcategory 1, o goes from
    // 3 to 2, 1 and 0.
    while (o - 1 >= k) {
      const int32_t x = o - 1;
      const char letra = Letra(x);
      bool parar = false;
      if (letra == 'I' || (letra == 'A' && !calificativo(x))) {
        parar = true;
      } else if (letra == 'H' || (letra == 'A' && calificativo(x))) {
      } else if (letra == 'C' && Letra(o) == 'A') {
      } else if ((letra == ',' || letra == 'B') && x > k && Letra(x - 1) == 'A') {
      } else {
        break;
      }
      o = x;
      if (parar) {
        // In the source order a second article or non-qualifying adjective directly before the
        // first one also joins the run.
        if (fuente_ && o - 1 >= k &&
            (Letra(o - 1) == 'I' || (Letra(o - 1) == 'A' && !calificativo(o - 1)))) {
          --o;
        }
        break;
      }
    }
    return o;
  }

  // "all" before the possessor agrees with the possessed noun.
  void ConcordarTodo(int32_t g, int32_t j) {
    // The search starts after j because Ordenar has just given j the attachment mark, and "all"
    // would otherwise agree with the possessor. Without an attached noun "all" stays as it is.
    for (int32_t x = j + 1; EnOrdenDestino(e_, x); ++x) {
      if (Letra(x) == 'H' && Adjunto(x)) {
        ConcordarPalabraDestino(ctx_, e_, g, ObtenerNumeroAcepcion(e_, Palabra(x), Sentido(x)),
                                ObtenerGeneroAcepcion(e_, Palabra(x), Sentido(x)), 0, 0);
        return;
      }
    }
  }

  // The possessor run o .. j+1 (with its "'s") and the possessed run
  // j+2 .. fin change places; "de" goes before the possessor run.
  void Intercambiar(int32_t o, int32_t j, int32_t fin) {
    if (fin > kUltimaPalabra) return;
    std::vector<TPalabraDestino> bloque;
    for (int32_t x = o; x <= fin; ++x) {
      bloque.push_back({e_->OrigenDeDestino[x], e_->LetrasDestino[x], e_->AcepcionesDestino[x],
                        e_->MarcasDeDestino1[x], e_->ValorDeDestino[x], e_->MarcasDeDestino2[x],
                        e_->MarcasDeDestino3[x], e_->Salidas[x].Marca});
    }
    // For "the man 's house" in slots 0 to 3, o is 0 and j is 1, so the block turns by 3 and
    // becomes "house the man 's".
    std::rotate(bloque.begin(), bloque.begin() + (j + 2 - o), bloque.end());
    for (int32_t x = o; x <= fin; ++x) {
      const TPalabraDestino& p = bloque[static_cast<std::size_t>(x - o)];
      e_->OrigenDeDestino[x] = p.Origen;
      e_->LetrasDestino[x] = p.Letra;
      e_->AcepcionesDestino[x] = p.Sentido;
      e_->MarcasDeDestino1[x] = p.Articulo;
      e_->ValorDeDestino[x] = p.Determinante;
      e_->MarcasDeDestino2[x] = p.NumeroDeArticulo;
      e_->MarcasDeDestino3[x] = p.GeneroDeArticulo;
      e_->Salidas[x].Marca = p.Contraccion;
    }
    // The possessor run now starts after the fin - j - 1 words of the possessed run; in the same
    // example that is 3 - 2 + 0 = 1, the slot of "the".
    const int32_t p = fin - (j + 1) + o;
    if (LetraDe(e_, p) == 'H') {
      PonerPreposicionAntesDeNombre(e_, p, 0, 1);
    } else {
      PonerPreposicionAntes(e_, p, 1, "de");
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  int32_t clausula_;
  bool fuente_;
};

}  // namespace

void OrdenarPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t clausula,
                     uint8_t rerun, uint8_t& primera) {
  Posesivo(contexto, estado, clausula, false).Ordenar(rerun, primera);
}

void OrdenarPosesivoConCantidad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t clausula, uint8_t rerun, uint8_t& primera) {
  // This has to come first, since the possessive pass then exchanges the target slots as the
  // quantity group has left them.
  OrdenarGrupoDeCantidad({contexto, estado, clausula}, 1);
  Posesivo(contexto, estado, clausula, true).Ordenar(rerun, primera);
}

}  // namespace parlino
