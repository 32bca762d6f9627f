/*
 * Rearranges the target places of one clause so that the noun group standing after a quantity
 * comes before it, then joins the two with "de". One GrupoDeCantidad serves one call: Ordenar
 * finds the head noun, makes the adjectives before it agree, moves the run, places its modifiers
 * and last corrects the clause before. Place numbers shift with the moves, so the order of the
 * steps matters: nucleo_ follows the head, while lectura_ keeps the reading taken before anything
 * moved. QuitarDeDeCardinal only edits a stored translation.
 */
#include "qtxpro/engine/english_spanish/word_order/QuantityGroup.h"

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

// Cuts at the last blank, and only when the tail is " de" in either case: "millones de" is cut at
// 8 and stored as "millones"; a translation without a blank stays as it is.
void QuitarDeDeCardinal(TRegGlobalIng* e, int32_t palabra, int32_t acepcion) {
  if (palabra < 0 || palabra > kUltimaPalabra || e->LetrasAsignadas[palabra] != 'A' ||
      ObtenerSubcategoriaAcepcion(e, palabra, acepcion) != 8) {
    return;
  }
  const TRegAcepcion* r = RegistroDeAcepcion(e, palabra, acepcion);
  if (r == nullptr) return;
  const std::string t = TextoDe(r->Traduccion);
  const std::size_t blanco = t.rfind(' ');
  if (blanco == std::string::npos || !IgualesSinMayusculas(t.c_str() + blanco, " de")) return;
  PonerTraduccionAcepcion(e, palabra, acepcion, t.substr(0, blanco).c_str());
}

namespace {

class GrupoDeCantidad {
 public:
  explicit GrupoDeCantidad(const TClausulaEnCurso& c) : ctx_(c.Contexto), e_(c.Estado), clausula_(c.Clausula) {}

  void Ordenar(int32_t modo) {
    const TNivelDeClausula& nivel = e_->NivelesDeClausula[clausula_];
    const int32_t s = nivel.InicioDeClausula;
    int32_t fin = FinDeClausulaDestino(e_, clausula_);
    // The scan runs back from the end, so the last "'s" of the clause counts and the group ends
    // one place before it.
    if (modo == 1) {
      for (int32_t k = fin; k >= 0 && k >= s; --k) {
        if (Letra(k) == ' ' && InglesElegido(e_, OrigenDe(e_, k), "'s")) {
          fin = k - 1;
          break;
        }
      }
    }
    if (!ClausulaEnDestino(e_, s, fin)) return;

    const bool coordinado = nivel.MarcoDeClausula.Dato2 != 0;
    // Places taken by the quantity, after which the search for the head starts. The letters A, H,
    // H give 2 whether or not the clause is coordinated.
    int32_t desplazamiento = coordinado ? 1 : 3;
    if (Letra(s) == 'A' && Letra(s + 1) == 'H' && Letra(s + 2) == 'H') desplazamiento = 2;
    // Read before the moves, since s + 1 may hold another word after them.
    const bool quiereDe = SubcategoriaDe(e_, s + 1) != 5;
    if (coordinado) {
      const int32_t w = OrigenDe(e_, s);
      QuitarDeDeCardinal(e_, w, e_->AcepcionElegida[w]);
    }

    // The group's head: the first noun modifier after the quantity.
    int32_t nucleo = -1;
    bool grupo = false;
    // Adjectives wait here until the head is known, because they come before the noun whose number
    // and gender they take.
    std::vector<int32_t> adjetivos;
    for (int32_t p = s + desplazamiento; p <= fin; ++p) {
      const char letra = Letra(p);
      if (letra == 'A') {
        adjetivos.push_back(p);
      } else if (letra == 'H' &&
                 ObtenerMarcaAdjuntoAcepcion(e_, OrigenDe(e_, p), SentidoDe(e_, p)) > 0) {
        grupo = true;
        if (nucleo < 0) {
          nucleo = p;
          lectura_ = LeerLecturaDestino(e_, p);
          Concordar(p, lectura_);
          for (int32_t a : adjetivos) Concordar(a, lectura_);
          adjetivos.clear();
        }
      } else if ((letra == 'B' && SubcategoriaDe(e_, p) != 1) || letra == 'I' || letra == 'C') {
        break;
      }
    }

    // A 'C' word right before the clause counts as part of the quantity. q goes back one and the
    // offset grows by one, so their sum names the same place: with s = 4 and offset 3, 4 + 3 and 3
    // + 4 are both 7.
    const bool conAdverbio = s > 0 && Letra(s - 1) == 'C';
    const int32_t q = conAdverbio ? s - 1 : s;
    if (conAdverbio) ++desplazamiento;
    // When a comma or conjunction follows the quantity, the loop below starts at the head itself,
    // so the head moves alone.
    const int32_t salto =
        nucleo >= 0 && (Letra(q + desplazamiento) == ',' || EsConjuncionCoordinante(e_, q + desplazamiento))
            ? nucleo - q - desplazamiento
            : 0;
    // Each move pushes the places between one to the right, so source and target advance together.
    // With q = 0, offset 3 and the head at 4, place 3 goes to 0 and 4 to 1; the quantity then
    // starts at 2.
    int32_t lugar = q;
    if (nucleo >= 0) {
      for (int32_t desde = q + desplazamiento + salto; desde <= nucleo; ++desde, ++lugar) {
        MoverPalabraDestino(e_, desde, lugar);
      }
    }
    nucleo_ = lugar - 1;
    // Kept apart because ColocarModificadores may change nucleo_, while the steps below count from
    // the end of the moved run.
    const int32_t lugarDelNucleo = nucleo_;
    const int32_t ancla = lugarDelNucleo + (conAdverbio ? 2 : 1);

    ColocarModificadores(conAdverbio ? s - 1 : s, nucleo >= 0);

    // Both branches mark the place right after the moved run. Without a head lugarDelNucleo is q -
    // 1, both tests fail and no "de" is asked for.
    if (quiereDe) {
      if (conAdverbio && lugarDelNucleo >= s - 1) {
        PonerPreposicionAntes(e_, ancla - 1, 1, "de");
      } else if (!conAdverbio && lugarDelNucleo >= s) {
        PonerPreposicionAntes(e_, ancla, 1, "de");
      }
    }
    if (EnOrdenDestino(e_, ancla + 1)) {
      const TLecturaDestino siguiente = LeerLecturaDestino(e_, ancla + 1);
      Concordar(ancla + 1, siguiente);
      if (EnOrdenDestino(e_, ancla) && InglesDe(e_, ancla, "one")) Concordar(ancla, siguiente);
    }
    // Only for a quantity of three places; 4 is the same length with the adverb counted.
    if (desplazamiento == (conAdverbio ? 4 : 3) && EnOrdenDestino(e_, ancla + 2)) {
      const bool corto = EsTextoInglesAcepcion(e_, OrigenDe(e_, ancla + 2), 0, "short");
      PonerPreposicionAntes(e_, ancla + 2, 1, corto ? "muy" : "de");
    }
    ConcordarClausulaAnterior(grupo && nucleo >= 0);
  }

 private:
  // Answers '\0' outside the target order, so tests on neighbours such as s - 1 or s + 2 just
  // fail.
  char Letra(int32_t k) const { return EnOrdenDestino(e_, k) ? LetraDe(e_, k) : '\0'; }
  void Concordar(int32_t k, const TLecturaDestino& l) { ConcordarConLectura(ctx_, e_, k, l); }
  bool EsNombrePropio(int32_t k) {
    const int32_t sub = SubcategoriaDe(e_, k);
    return sub == 4 || sub == 5;
  }

  // The head goes before the words of the quantity that modify it; the nouns
  // that stood right before it follow it, each with "de".
  void ColocarModificadores(int32_t c, bool hayNucleo) {
    while (c < nucleo_ && !EsPalabraConGuion(e_, OrigenDe(e_, c)) && Letra(c) != 'H') {
      const int32_t sub = SubcategoriaDe(e_, c);
      if (Letra(c) == 'A' && (sub == 1 || sub == 11 || sub == 10)) break;
      ++c;
    }
    if (!hayNucleo) return;
    if (c < nucleo_ && !EsNombrePropio(nucleo_)) {
      // viejo stays fixed, as each move draws the next noun into that place. Nouns N1 N2 before
      // head N3 become N3 N1 N2, then N3 N2 N1.
      const int32_t viejo = nucleo_;
      MoverPalabraDestino(e_, viejo, c);
      nucleo_ = c;
      while (viejo > c && Letra(viejo) == 'H') {
        Concordar(viejo, LeerLecturaDestino(e_, viejo));
        MoverPalabraDestino(e_, viejo, c + 1);
        ++c;
        PonerPreposicionAntesDeNombre(e_, c, 0, 0);
      }
      return;
    }
    const bool nucleoPropio = EsNombrePropio(nucleo_);
    // A proper noun head stays last and the common nouns before it go to the front. After a move k
    // is not lowered: the word before has shifted into it, and the rising c ends the loop.
    for (int32_t k = nucleo_ - 1; c < k;) {
      if (Letra(k) != 'H') break;
      if (EsNombrePropio(k)) {
        --k;
        continue;
      }
      const bool ambos = ObtenerGeneroTraduccionAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k)) == 4;
      Concordar(k, nucleoPropio && ambos ? lectura_ : LeerLecturaDestino(e_, k));
      MoverPalabraDestino(e_, k, c);
      ++c;
      if (Letra(c) == 'H') PonerPreposicionAntesDeNombre(e_, c, 0, 0);
    }
  }

  // The modifiers of the group left in the clause before agree with it.
  void ConcordarClausulaAnterior(bool grupo) {
    // Steps back over empty clauses that are not still open. Level 0 is never taken as the clause
    // before.
    int32_t d = clausula_;
    while (d > 1 && e_->NivelesDeClausula[d - 1].InicioDeClausula >
                        e_->NivelesDeClausula[d - 1].FinDeClausula &&
           e_->NivelesDeClausula[d - 1].FinDeClausula != kFinDeClausulaAbierta) {
      --d;
    }
    if (d <= 1) return;
    const int32_t inicio = e_->NivelesDeClausula[d - 1].InicioDeClausula;
    const int32_t fin = FinDeClausulaDestino(e_, d - 1);
    if (!ClausulaEnDestino(e_, inicio, fin)) return;
    const bool hayNucleo = EnOrdenDestino(e_, nucleo_);
    bool anotado = false;
    // Walks back until an 'I' word or a word that is no modifier. The head is moved to where the
    // walk stops only if a comma or conjunction was passed on the way.
    for (int32_t k = fin; k >= inicio; --k) {
      const char letra = Letra(k);
      if (letra == 'A' || letra == 'I' || (letra == 'F' && SubcategoriaDe(e_, k) == 4)) {
        if (grupo) {
          Concordar(k, lectura_);
        } else {
          const int32_t w = OrigenDe(e_, k);
          const TLecturaDestino propia{ObtenerNumeroAcepcion(e_, w, SentidoDe(e_, k)),
                                       ObtenerGeneroAcepcion(e_, w, SentidoDe(e_, k)), 0};
          Concordar(k, propia);
          e_->Salidas[w].ClaseDeInsercion = 2;
          e_->Salidas[w].TextoDeSalida.AssignPChar("de");
        }
        if (letra == 'I') {
          if (anotado && hayNucleo && k + 1 <= kUltimaPalabra) MoverPalabraDestino(e_, nucleo_, k + 1);
          return;
        }
      } else if (letra == ',' || EsConjuncionCoordinante(e_, k)) {
        anotado = true;
      } else if (k != nucleo_) {
        if (anotado && hayNucleo) MoverPalabraDestino(e_, nucleo_, k);
        return;
      }
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  int32_t clausula_;
  int32_t nucleo_ = -1;
  TLecturaDestino lectura_;
};

}  // namespace

void OrdenarGrupoDeCantidad(const TClausulaEnCurso& clausula, int32_t modo) {
  GrupoDeCantidad(clausula).Ordenar(modo);
}

}  // namespace parlino
