/*
 * Puts the target words of a clause into Spanish noun-group order and makes each group agree with
 * its head. AplicarColocacionDeClausula picks one or two ranges, ColocarAdjetivosDeClausula clamps
 * each, and a fresh Colocador scans it from its last word to its first with at most one head open.
 * Procesar handles a group once the scan reaches its left edge. Moves edit the shared state in
 * place, so every step works on the indices left by the steps before it, and the conjunctions
 * between adjectives are written last, on the final order.
 */
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"

#include <algorithm>
#include <array>
#include <string>

#include "qtxpro/base/DllProcs.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

// An article, or an adjective of subcategory 2 to 7 (demonstrative, quantity,
// possessive, cardinal).
bool EsDeterminanteDestino(TRegGlobalIng* e, int32_t k) {
  const int32_t sub = SubcategoriaDe(e, k);
  return LetraDe(e, k) == 'I' || (LetraDe(e, k) == 'A' && sub >= 2 && sub <= 7);
}

// A reading: number, gender, masculine-article flag.
struct TLectura {
  // Numero 2 is plural: Procesar passes person 6 for it and 3 otherwise. Genero 1 is masculine,
  // the value for which CoordinarConAdjetivo takes a determiner out of the feminine.
  uint8_t Numero = 1;
  uint8_t Genero = 0;
  uint8_t Masculino = 0;
};

TLectura LeerDestino(TRegGlobalIng* e, int32_t k) {
  TLectura l;
  ObtenerGeneroNumeroDestino(e, k, l.Numero, l.Genero, l.Masculino);
  // Genders of 3 and above fold to 1, so agreement works with 0, 1 or 2.
  if (l.Genero >= 3) l.Genero = 1;
  return l;
}

bool EsAdjetivoCalificativo(TRegGlobalIng* e, int32_t k) {
  const int32_t sub = SubcategoriaDe(e, k);
  return LetraDe(e, k) == 'A' && (sub == 1 || sub == 11);
}

bool EsOrdinalOGentilicio(TRegGlobalIng* e, int32_t k) {
  return EsOrdinalEnCifrasAcepcion(e, OrigenDe(e, k), SentidoDe(e, k)) ||
         EsAdjetivoConMayusculaSoloEnIngles(e, OrigenDe(e, k), SentidoDe(e, k));
}

// Looks at the subcategory alone, and an adjective of subcategory 4 or 5 is a determiner to
// EsDeterminanteDestino, so the letter 'H' has to be checked separately where the word may be
// something else.
bool EsNombrePropio(TRegGlobalIng* e, int32_t k) {
  const int32_t sub = SubcategoriaDe(e, k);
  return sub == 4 || sub == 5;
}

bool EsConjuncionCopulativa(TRegGlobalIng* e, int32_t k) {
  return LetraDe(e, k) == 'B' && SubcategoriaDe(e, k) == 1;
}

// The noun groups of a range, scanned from its end.
class Colocador {
 public:
  Colocador(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula, int32_t inicio,
            int32_t fin, uint8_t opcionA, uint8_t opcionB, uint8_t rerun)
      : contexto_(contexto), e_(e), clausula_(clausula), inicio_(inicio), fin_(fin),
        opcionA_(opcionA), opcionB_(opcionB), rerun_(rerun) {}

  void Ejecutar() {
    const TMarcoDeClausula& marco = e_->NivelesDeClausula[clausula_].MarcoDeClausula;
    // The scan runs right to left because the English head stands at the end of its group: the
    // head is known before its modifiers are met. Procesar moves words only to the right of the p
    // it is given, so the positions still to be scanned keep their indices.
    for (int32_t p = fin_; p >= inicio_; --p) {
      const char letra = LetraDe(e_, p);
      if (letra == 'K' || letra == 'G') {
        if (nucleo_ >= 0) Procesar(p);
      } else if (letra == 'B' && SubcategoriaDe(e_, p) == 2) {
        if (nucleo_ >= 0) {
          Procesar(p);
        } else {
          // With no group open, this boundary resets the reading to singular without gender.
          lecturaNucleo_ = TLectura{1, 0, 0};
        }
      } else if (letra == 'H') {
        const TLectura lectura = LeerDestino(e_, p);
        ultimaNombre_ = lectura;
        // Only a noun with a nonzero mark can be a head. If a group is open, the noun closes it
        // and Cerrar makes the noun the next head. A noun with a zero mark stays in the open group
        // as a modifier of the head to its right; with no group open it sets diagnostic 15, unless
        // this is a rerun.
        if (ObtenerMarcaAdjuntoAcepcion(e_, OrigenDe(e_, p), SentidoDe(e_, p)) != 0) {
          if (nucleo_ >= 0) {
            Procesar(p);
          } else {
            TomarNucleo(p, lectura, false);
          }
        } else if (nucleo_ < 0 && rerun_ == 0) {
          e_->CodigoDeDiagnostico = 15;
        }
      } else if (letra == ',' && nucleo_ >= 0 && p + 1 == nucleo_ &&
                 !GrupoAbiertoAntesDeComa(e_, inicio_, p)) {
        // A comma right before the head ends its group unless a determiner opened the group
        // before it ("a smooth, quite narrow, sole"): what stands before it is not the head's
        // ("Well, girls, ..."; "solid, liquid, gas"), and moving the head over it left the comma
        // behind it doubled ("Las chicas bien,, ...").
        Procesar(p);
      } else if (letra == 'C' && nucleo_ >= 0) {
        // An adverb inside an open group needs no agreement; Procesar meets it again when it walks
        // the group.
        continue;
      } else if (nucleo_ < 0 && letra == 'F' &&
                 (LetraDe(e_, p - 1) != 'H' || EsPronombreNoPosesivo(e_, p, 1))) {
        TomarNucleo(p, LeerDestino(e_, p), true);
      } else if (CierraAntes(p)) {
        // The determiner belongs to the group it opens, so it agrees with the head and the group
        // is handed over from p itself, hence p - 1. The true flag keeps Cerrar from taking the
        // word at p - 1 as a head, since the loop visits that word next.
        Concordar(p, lecturaNucleo_);
        const int32_t sub = SubcategoriaDe(e_, p);
        const TLectura delNucleo = lecturaNucleo_;
        Procesar(p - 1, true);
        if (sub == 10 || sub == 6) {
          for (int32_t k = p - 1; k >= inicio_ && (LetraDe(e_, k) == 'I' || LetraDe(e_, k) == 'A'); --k) {
            Concordar(k, delNucleo);
          }
        } else if (LetraDe(e_, p) == 'A') {
          // The articles and determiners before a quantity word belong to the same noun: "unas
          // pocas cartas", "las muchas casas", not "un pocas cartas".
          for (int32_t k = p - 1; k >= inicio_ && EsDeterminante(k); --k) Concordar(k, delNucleo);
        }
      } else {
        OtraPalabra(p, marco);
      }
    }
    // A head still open at the left end has no closing word, so its group runs from inicio_ up to
    // the head.
    if (nucleo_ >= 0) Procesar(inicio_ - 1);
    // Needs at least four words, N1 Adj and N2, and must wait until the groups are processed: only
    // then does the adjective stand behind N1.
    if (fin_ > inicio_ + 2 && LetraDe(e_, fin_) == 'H') CoordinarConAdjetivo(fin_);
    EscribirConjunciones();
  }

 private:
  void TomarNucleo(int32_t k, const TLectura& lectura, bool pronombre) {
    nucleo_ = k;
    lecturaNucleo_ = lectura;
    nucleoPronombre_ = pronombre;
    Concordar(k, lectura);
  }

  void Concordar(int32_t k, const TLectura& l) {
    ConcordarPalabraDestino(contexto_, e_, k, l.Numero, l.Genero, l.Masculino, 0);
  }

  bool EsDeterminante(int32_t k) { return EsDeterminanteDestino(e_, k); }

  // An article, or an adjective of subcategory 2 to 7 inside a group, ends
  // the group here unless it belongs with the word before it.
  bool CierraAntes(int32_t p) {
    // Returns false when the word at p should stay inside the group, so that the scan goes on to
    // the left and a later word closes it. In "two more days", "more" does not close because an
    // adjective stands before it; "two" can then close the group, with "more" inside it.
    const char letra = LetraDe(e_, p);
    const int32_t sub = SubcategoriaDe(e_, p);
    const bool candidato = letra == 'I' || (nucleo_ >= 0 && letra == 'A' && sub >= 2 && sub <= 7);
    if (!candidato || nucleo_ < 0) return false;
    const char antes = LetraDe(e_, p - 1);
    if (sub == 6 && (antes == ',' || EsConjuncionCopulativa(e_, p - 1) ||
                     EsOrdinalEnCifrasAcepcion(e_, OrigenDe(e_, p - 1), SentidoDe(e_, p - 1)) ||
                     (antes == 'C' && (SubcategoriaDe(e_, p - 1) == 8 ||
                                       ObtenerTipoPluralAcepcion(e_, OrigenDe(e_, p - 1),
                                                                 SentidoDe(e_, p - 1)) == 1)))) {
      return false;
    }
    if (InglesDe(e_, p, "more") && (antes == 'A' || antes == 'I')) return false;
    // In "all the books" the article leaves the group open, so that "all" falls into the same
    // group.
    if (p > inicio_ && antes == 'A' && InglesDe(e_, p - 1, "all")) return false;
    return true;
  }

  void OtraPalabra(int32_t p, const TMarcoDeClausula& marco) {
    const char letra = LetraDe(e_, p);
    if ((letra == 'A' || letra == 'I') && EsPalabraConGuion(e_, OrigenDe(e_, p))) {
      // A hyphenated word agrees with the last noun scanned, even if that noun was no head or its
      // group is already closed.
      Concordar(p, ultimaNombre_);
    } else if (nucleo_ < 0 && (marco.Dato7 == 2 || marco.Dato8 == 2)) {
      // With no head open, the clause frame supplies the reading: Dato8 the number and Dato7 the
      // gender, each 0 read as 1. Dato7 = 2 with Dato8 = 0 gives number 1, gender 2.
      Concordar(p, TLectura{marco.Dato8 == 0 ? uint8_t{1} : marco.Dato8,
                            marco.Dato7 == 0 ? uint8_t{1} : marco.Dato7, 0});
    } else if (nucleo_ >= 0 && !nucleoPronombre_) {
      Concordar(p, lecturaNucleo_);
    }
    // Words before a pronoun head do not take its reading, except a non-possessive pronoun
    // standing directly before it.
    if (nucleoPronombre_ && p + 1 == nucleo_ && EsPronombreNoPosesivo(e_, p, 1)) {
      Concordar(p, lecturaNucleo_);
    }
    if (opcionB_ != 0 && ((letra == 'C' && SubcategoriaDe(e_, p) == 12) ||
                          (letra == 'F' && SubcategoriaDe(e_, p) == 3))) {
      pendiente_ = p;
    }
  }

  // The group from p+1 to the head: the head moves before the adjectives
  // that follow it in Spanish, noun modifiers get "de".
  void Procesar(int32_t p, bool cierreAnticipado = false) {
    // The reading is copied along with the head because Cerrar may replace both with those of the
    // next group. On entry p is the word just left of the group, so the group is p + 1 to h, and p
    // may be inicio_ - 1.
    const int32_t h = nucleo_;
    const TLectura lectura = lecturaNucleo_;
    if (pendiente_ >= 0) Concordar(pendiente_, lectura);
    pendiente_ = -1;
    const int32_t primero = p + 1;
    int32_t primerModificador = -1;
    // An adjective of subcategory 5 or 8 (a quantity) and "more".
    int32_t cantidad = LetraDe(e_, p) == 'A' && (SubcategoriaDe(e_, p) == 5 || SubcategoriaDe(e_, p) == 8)
                           ? p
                           : -1;
    int32_t mas = -1;
    sinArticulo_ = true;

    // A single qualifying adjective before a capitalized proper noun stays in front of it and
    // takes the article. Participle-like adjectives (Tiempo 20, or "ed" at the end) are excluded,
    // and so is a group that fills everything between commas or clause ends. The steps below are
    // skipped for such a group.
    const bool propioConAdjetivo =
        LetraDe(e_, h) == 'H' && EsNombrePropio(e_, h) &&
        ObtenerTipoDeMayusculas(TextoDe(RegistroDestino(e_, h)->TextoIngles)) == 1 &&
        primero == h - 1 && LetraDe(e_, h - 1) == 'A' &&
        RegistroDestino(e_, h - 1) != nullptr && RegistroDestino(e_, h - 1)->Tiempo != 20 &&
        !TerminaAcepcionEn(e_, OrigenDe(e_, h - 1), SentidoDe(e_, h - 1), "ed", 2) &&
        !PuedeSerCategoriaConTiempoComparado(contexto_, e_, OrigenDe(e_, h - 1), 'A', 20, 0) &&
        (SubcategoriaDe(e_, h - 1) == 1 || SubcategoriaDe(e_, h - 1) == 10 ||
         SubcategoriaDe(e_, h - 1) == 11) &&
        !EsAdjetivoAnteNombresPropios(e_, h);
    if (propioConAdjetivo) {
      FijarArticuloDePalabra(e_, primero, 1, lectura.Genero);
      Cerrar(p, cierreAnticipado);
      return;
    }

    bool enSerie = false;
    // Tells whether two adjectives stand side by side after the last comma or conjunction. The
    // test starts at the second word of the group, so "the big red car" sets the flag at "big",
    // while "big red car" without an article leaves it false. A set flag stops ordinals and
    // capitalized adjectives from being sent to the end further down.
    for (int32_t m = primero + 1; m < h; ++m) {
      if (LetraDe(e_, m) == ',' || EsConjuncionCopulativa(e_, m)) {
        enSerie = false;
      } else if (!enSerie && LetraDe(e_, m - 1) != ',' && LetraDe(e_, m - 1) != 'B' &&
                 LetraDe(e_, m) == 'A' && LetraDe(e_, m + 1) == 'A') {
        enSerie = true;
      }
    }

    int32_t q = primero;
    const int32_t tipo = e_->NivelesDeClausula[clausula_].MarcoDeClausula.Tipo;
    // Looks for q, the place the head will move to: the first qualifying adjective, noun modifier,
    // or degree adverb that belongs to such an adjective. Articles, determiners and quantities are
    // stepped over, so they stay in front of the head. If nothing stops the loop, q equals h and
    // the head does not move.
    for (; q < h; ++q) {
      const char letra = LetraDe(e_, q);
      const int32_t sub = SubcategoriaDe(e_, q);
      if (letra == 'I' || InglesDe(e_, q, "the") ||
          EsPronombreNoPosesivo(e_, q, 1)) {
        sinArticulo_ = false;
      }
      if ((letra == 'K' && LetraDe(e_, q + 1) == 'H' &&
           !IgualesSinMayusculas(TextoDe(e_->Salidas[q].TextoInsertado), "que")) ||
          (letra == 'C' && (LetraDe(e_, q + 1) == ',' || LetraDe(e_, q + 1) == 'H'))) {
        sinArticulo_ = false;
      } else if ((letra == 'A' || letra == 'H' || (letra == 'C' && sub == 5 && tipo != 6)) &&
                 primerModificador < 0) {
        primerModificador = q;
      }
      if (letra == 'A' && sub != 1 && sub != 11 && sub != 9 && sub != 10 && sub != 6) {
        sinArticulo_ = false;
        if (InglesDe(e_, q, "more")) {
          mas = q;
        } else if (sub == 5 || sub == 8) {
          cantidad = q;
        }
      }
      // "past" before a word of subcategory 8 does not stop the search, so it stays in front of
      // the head.
      if (EsAdjetivoCalificativo(e_, q) &&
          !(InglesDe(e_, q, "past") && SubcategoriaDe(e_, q + 1) == 8)) {
        break;
      }
      if (letra == 'H') break;
      if (letra == 'A' && (sub == 10 || sub == 6) &&
          (LetraDe(e_, q + 1) == ',' || EsConjuncionCopulativa(e_, q + 1))) {
        break;
      }
      const bool grado = letra == 'C' && (SubcategoriaDe(e_, q) == 8 ||
                                          ObtenerTipoPluralAcepcion(e_, OrigenDe(e_, q), SentidoDe(e_, q)) == 1 ||
                                          (tipo == 6 && (InglesDe(e_, q, "too") || InglesDe(e_, q, "how"))));
      // The degree adverb may reach its adjective over another adverb, or
      // over a comma or conjunction and an adverb ("very, very big").
      if (grado && (EsAdjetivoCalificativo(e_, q + 1) ||
                    (LetraDe(e_, q + 1) == 'C' && EsAdjetivoCalificativo(e_, q + 2)) ||
                    ((LetraDe(e_, q + 1) == ',' || LetraDe(e_, q + 1) == 'B') &&
                     LetraDe(e_, q + 2) == 'C' && EsAdjetivoCalificativo(e_, q + 3)))) {
        break;
      }
    }

    // The group is a lone head at the very start of the range, so N1, the adjective and the
    // conjunction it may pair with lie before inicio_.
    if (h == inicio_ && primero == h && h > 2 && ContarPalabras(TraduccionDe(e_, h), 0) == 1 &&
        ObtenerPalabrasExtraAcepcion(e_, OrigenDe(e_, h), SentidoDe(e_, h)) == 0) {
      CoordinarConAdjetivo(h);
    }

    const bool hayNombreEntre = [&]() {
      for (int32_t k = q; k < h; ++k) {
        if (e_->LetrasAsignadas[k] == 'H') return true;
      }
      return false;
    }();
    const bool adjetivoDeSegmento = [&]() {
      for (int32_t k = primero; k < h; ++k) {
        if (LetraDe(e_, k) == 'A' &&
            ObtenerNumeroDeSegmentosAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k)) > 0) {
          return true;
        }
      }
      return false;
    }();
    int32_t nuevoNucleo = h;
    // A proper noun with other nouns before it normally keeps its place and goes to the branch
    // below, as a pronoun head does; an adjective with segments in its sense lets the proper noun
    // move all the same.
    if (q < h && (adjetivoDeSegmento || !EsNombrePropio(e_, h) || !hayNombreEntre) &&
        !nucleoPronombre_) {
      const TMarcoDeClausula& marco = e_->NivelesDeClausula[clausula_].MarcoDeClausula;
      bool gradoCoordinado = false;
      for (int32_t k = q; k < h; ++k) {
        if (LetraDe(e_, k) == ',' || LetraDe(e_, k) == 'B') gradoCoordinado = marco.Dato6 != 0;
      }
      static const char* const kCortas[][2] = {
          {"mal", "malo"}, {"buen", "bueno"}, {"primer", "primero"}, {"gran", "grande"}, {"san", "santo"}};
      // Only adjectives from q on get the full form, because they end up behind the noun. One
      // before q stays in front and keeps the short form, as in "el primer coche rojo".
      for (int32_t k = q; k < h; ++k) {
        if (LetraDe(e_, k) != 'A') continue;
        for (const auto& par : kCortas) {
          if (IgualesSinMayusculas(TraduccionDe(e_, k), par[0])) {
            PonerTraduccionAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k), par[1]);
          }
        }
      }
      // Moving the head from h to q shifts the words between one place right, so the adjective at
      // h - 1 ends at h and one at r ends at r + 1. "tan" is written at those places: with q = 1
      // and h = 4 in "big, old house", at 4 for the last adjective and at 2 for the first.
      if (marco.Dato6 != 0 && q > inicio_ && LetraDe(e_, q - 1) != 'A') {
        auto anadirTan = [this](int32_t k) {
          TTira& antes = e_->Salidas[k].TextoInsertado;
          antes.AssignString(std::string(TextoDe(antes)) + "tan");
        };
        anadirTan(h);
        if (gradoCoordinado) {
          for (int32_t r = q; r <= h - 2; ++r) {
            if (LetraDe(e_, r) == 'A') anadirTan(r + 1);
          }
        }
      }
      MoverPalabraDestino(e_, h, q);
      nuevoNucleo = q;
      // The article now touches the noun, so one that needs the masculine article despite its
      // gender can take it: "el agua fría", where the adjective stood between them before.
      if (q > 0 && LetraDe(e_, q - 1) == 'I' && lectura.Masculino != 0) Concordar(q - 1, lectura);
      InvertirAdjetivosApilados(e_, q, h);
      if (!enSerie) {
        // An ordinal in figures or an adjective capitalized only in English goes to the end of the
        // group, unless a comma or conjunction follows it. This and the steps around it only
        // permute the words q..h, so the bounds stay valid.
        for (int32_t r = h; r > q; --r) {
          if (LetraDe(e_, r) == 'A' && EsOrdinalOGentilicio(e_, r) && LetraDe(e_, r + 1) != ',' &&
              LetraDe(e_, r + 1) != 'B' && r != h) {
            MoverPalabraDestino(e_, r, h);
          }
        }
      }
      PonerModificadoresTrasAdjetivos(q, h);
      // Noun modifiers now behind the head take "de" and their article.
      for (int32_t k = q + 1; k <= h; ++k) {
        if (LetraDe(e_, k) != 'H' || EsNombrePropio(e_, k)) continue;
        const TRegAcepcion* r = RegistroDestino(e_, k);
        if (r != nullptr && r->Tiempo == 21) continue;
        // A noun modifier keeps its own number and gender, not those of the head. Proper nouns and
        // words with Tiempo 21 get neither this nor a preposition.
        Concordar(k, LeerDestino(e_, k));
        PonerPreposicionAntesDeNombre(e_, k, 0, 0);
      }
    } else if (q < h) {
      int32_t lugar = q;
      // Takes the nouns before an unmoved head from the right and lays them down from q on, which
      // reverses them. With N1 N2 N3 at 0 to 2 and the head at 3, N3 goes to 0, then N2 to 1,
      // giving N3 N2 N1. The ++k cancels the loop's --k, because each move brings a new word to k.
      for (int32_t k = h - 1; k > lugar; --k) {
        if (LetraDe(e_, k) != 'H') break;
        if (EsNombrePropio(e_, k)) continue;
        const TLectura propia = LeerDestino(e_, k);
        const bool ambosGeneros =
            ObtenerGeneroTraduccionAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k)) == 4;
        Concordar(k, EsNombrePropio(e_, h) && ambosGeneros ? lectura : propia);
        MoverPalabraDestino(e_, k, lugar);
        if (opcionA_ != 0) PonerPreposicionAntesDeNombre(e_, lugar, 0, 0);
        ++lugar;
        ++k;
      }
    }

    const TRegAcepcion* rn = RegistroDestino(e_, nuevoNucleo);
    const int32_t subNucleo = rn == nullptr ? 0 : rn->Subcategoria;
    for (int32_t k = primero; k <= h; ++k) {
      if (LetraDe(e_, k) != 'A') continue;
      // Walks back over the adverbs before the adjective so that a relative can go ahead of them,
      // not between them and the participle.
      int32_t adverbios = k;
      while (adverbios > primero && LetraDe(e_, adverbios - 1) == 'C') --adverbios;
      PonerRelativoEnParticipio(contexto_, e_, k, adverbios, lectura.Numero == 2 ? 6 : 3,
                                lectura.Genero, subNucleo > 6 ? 1 : 0);
    }
    // The article goes before whatever opens the group. In "two big cars" the first modifier is at
    // 0 and the head moves to 1, so it goes to 0; in "the big car" the first modifier and the
    // moved head share index 1, so it goes to the head.
    const int32_t lugarDeArticulo = primerModificador >= 0 && primerModificador < nuevoNucleo
                                        ? primerModificador
                                        : nuevoNucleo;
    FijarArticuloDeNucleo(e_, lugarDeArticulo, OrigenDe(e_, nuevoNucleo), lectura.Numero,
                          lectura.Genero);
    // "two more days": dos dÃ­as mÃ¡s.
    if (cierreAnticipado && mas >= 0 && cantidad >= 0 && cantidad != mas && mas < nuevoNucleo) {
      MoverPalabraDestino(e_, mas, nuevoNucleo);
    }
    Cerrar(p, cierreAnticipado);
  }

  // An adjective that stays right behind the head: one not joined by a
  // hyphen whose translation is not a prepositional phrase ("de madera").
  bool AdjetivoJuntoAlNucleo(int32_t k) {
    return LetraDe(e_, k) == 'A' && !EsPalabraConGuion(e_, OrigenDe(e_, k)) &&
           !TraduccionEmpiezaConPreposicion(e_, OrigenDe(e_, k), SentidoDe(e_, k));
  }

  // The head now stands at q and its old modifiers follow it in English
  // order; the nouns among them go behind the adjectives, the last English
  // noun first (the old bus station door: la puerta vieja de la estación
  // del autobús). A proper noun keeps the last place.
  void PonerModificadoresTrasAdjetivos(int32_t q, int32_t h) {
    // lugar ends on the last adjective attached to the head, directly or over one comma or
    // conjunction. For "old bus station door" the head is at 0 and "old" at 1, so lugar is 1 and
    // the nouns at 2 and 3 are placed after it.
    int32_t lugar = q;
    for (;;) {
      if (lugar + 1 <= h && AdjetivoJuntoAlNucleo(lugar + 1)) {
        lugar += 1;
      } else if (lugar + 2 <= h &&
                 (LetraDe(e_, lugar + 1) == 'B' || LetraDe(e_, lugar + 1) == ',') &&
                 AdjetivoJuntoAlNucleo(lugar + 2)) {
        lugar += 2;
      } else {
        break;
      }
    }
    PonerNombresFinalesTras(contexto_, e_, lugar, h);
  }

  // After a group: a noun before it heads the next one.
  void Cerrar(int32_t p, bool cierreAnticipado) {
    nucleo_ = -1;
    nucleoPronombre_ = false;
    // On a normal close p is the word the scan is on and will not visit again, so a noun there has
    // to become the next head now or be lost as one.
    if (!cierreAnticipado && p >= inicio_ && LetraDe(e_, p) == 'H' &&
        ObtenerMarcaAdjuntoAcepcion(e_, OrigenDe(e_, p), SentidoDe(e_, p)) != 0) {
      TomarNucleo(p, LeerDestino(e_, p), false);
    }
  }

  // N1 Adj and N2 becomes N2 and N1 Adj (camiones y coches rojos): the
  // adjective after the pair qualifies both nouns.
  void CoordinarConAdjetivo(int32_t n2) {
    const int32_t conjuncion = n2 - 1;
    const int32_t adjetivo = n2 - 2;
    const int32_t n1 = n2 - 3;
    if (n1 < 0 || !EsConjuncionCopulativa(e_, conjuncion) || InglesDe(e_, conjuncion, "but")) {
      return;
    }
    const int32_t sub = SubcategoriaDe(e_, adjetivo);
    // Both nouns must have the same function in the clause; otherwise the adjective is not shared
    // and the order stays.
    if (LetraDe(e_, adjetivo) != 'A' || (sub != 1 && sub != 11) || LetraDe(e_, n1) != 'H' ||
        e_->FuncionDePalabra2[OrigenDe(e_, n1)] != e_->FuncionDePalabra2[OrigenDe(e_, n2)]) {
      return;
    }
    // The reading and the marks are taken before the moves, because afterwards index n1 holds the
    // second noun. It inherits the marks of the first, whose leading place it takes.
    const TLectura lectura = LeerDestino(e_, n2);
    e_->MarcasDeDestino1[n2] = 0;
    e_->MarcasDeDestino2[n2] = e_->MarcasDeDestino2[n1];
    e_->MarcasDeDestino3[n2] = e_->MarcasDeDestino3[n1];
    // With N1 Adj y N2 at 0 to 3, the first move gives N2 N1 Adj y, and the second brings the
    // conjunction from 3 to 1: N2 y N1 Adj.
    MoverPalabraDestino(e_, n2, n1);
    MoverPalabraDestino(e_, n2, n1 + 1);
    const int32_t antes = n1 - 1;
    const int32_t subAntes = SubcategoriaDe(e_, antes);
    if (antes < inicio_ - 1 || !(LetraDe(e_, antes) == 'I' ||
                                 (LetraDe(e_, antes) == 'A' && subAntes >= 2 && subAntes <= 9))) {
      return;
    }
    // The determiner now stands before N2 and has to agree with it instead of N1.
    Concordar(antes, lectura);
    if (lectura.Genero != 1) return;
    std::string t = TraduccionDe(e_, antes);
    if (DictionaryLibrary.Desfemenizar != nullptr) {
      std::array<char, 101> masculino{};
      if (DictionaryLibrary.Desfemenizar(contexto_, t.c_str(), masculino.data(), false, nullptr)) {
        t = masculino.data();
      }
    }
    // Catches a first word still feminine plural after the library call, or when the library
    // function is not available: "las" becomes "los". Only the part before the first blank is
    // changed.
    const std::size_t fin = std::min(t.find(' '), t.size());
    if (fin >= 2 && t.compare(fin - 2, 2, "as") == 0) t.replace(fin - 2, 2, "os");
    PonerTraduccionAcepcion(e_, OrigenDe(e_, antes), SentidoDe(e_, antes), t.c_str());
  }

  // "y" or "e" between two qualifying adjectives in a row.
  void EscribirConjunciones() {
    for (int32_t k = inicio_; k < fin_; ++k) {
      auto calificativo = [this](int32_t x) {
        const int32_t sub = SubcategoriaDe(e_, x);
        return LetraDe(e_, x) == 'A' && (sub == 1 || sub == 10 || sub == 6 || sub == 11);
      };
      if (!calificativo(k) || !calificativo(k + 1) || EsOrdinalOGentilicio(e_, k + 1)) continue;
      // A pair directly after "the" gets no conjunction.
      if (k > 0 && InglesDe(e_, k - 1, "the")) continue;
      if (SonModificadoresApilados(e_, k)) continue;
      if (LetraDe(e_, k + 2) == 'A') continue;  // a run of three is a series, not a pair
      const char inicial = TraduccionDe(e_, k + 1)[0];
      // Spanish "y" becomes "e" before an i sound: "útil e interesante".
      PonerPreposicionAntes(e_, k + 1, 1, inicial == 'i' || inicial == 'I' ? "e" : "y");
    }
  }

  TArchivosDiccionario* contexto_;
  TRegGlobalIng* e_;
  int32_t clausula_;
  int32_t inicio_;
  int32_t fin_;
  uint8_t opcionA_;
  uint8_t opcionB_;
  uint8_t rerun_;
  // Target index of the open head, -1 when no group is open.
  int32_t nucleo_ = -1;
  bool nucleoPronombre_ = false;
  TLectura lecturaNucleo_;
  // Reading of the last noun scanned, head or not; it outlives the group and serves hyphenated
  // words.
  TLectura ultimaNombre_;
  // A word noted under opcionB_, -1 for none. The next Procesar gives it the reading of the head
  // it is closing.
  int32_t pendiente_ = -1;
  // The group had no article, determiner or quantity before its modifiers;
  // kept with the group as the rule works it out, though no later step asks.
  bool sinArticulo_ = true;
};

}  // namespace

bool TraduccionEmpiezaConPreposicion(TRegGlobalIng* e, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(e, palabra, acepcion);
  if (r == nullptr) return false;
  const std::string t = TextoDe(r->Traduccion);
  const std::size_t blanco = t.find(' ');
  return blanco != std::string::npos && EsPreposicionEspanola(t.substr(0, blanco).c_str());
}

bool GrupoAbiertoAntesDeComa(TRegGlobalIng* e, int32_t inicio, int32_t coma) {
  // In "a smooth, quite narrow, sole" the second comma is at 5 and the walk runs from 4 back to
  // the article at 0, so the result is true. At least one word must stand between determiner and
  // comma; a determiner directly before the comma does not count.
  int32_t k = coma - 1;
  while (k >= inicio && (LetraDe(e, k) == 'A' || LetraDe(e, k) == 'C' || LetraDe(e, k) == ',') &&
         !EsDeterminanteDestino(e, k)) {
    --k;
  }
  return k >= inicio && k < coma - 1 && EsDeterminanteDestino(e, k);
}

bool EsAdjetivoAnteNombresPropios(TRegGlobalIng* e, int32_t k) {
  // The word at k itself is not tested. With an adjective at 0 and proper nouns at 1 and 2 in a
  // three-word clause, k = 1 walks back to -1 and forward to 3, which is true.
  int32_t a = k - 1;
  while (a >= 0 && LetraDe(e, a) == 'A') --a;
  if (a >= 0 && LetraDe(e, a) != ',') return false;
  const int32_t n = ContarPalabrasDestino(e);
  int32_t b = k + 1;
  while (b < n && LetraDe(e, b) == 'H' && EsNombrePropio(e, b)) ++b;
  return b >= n || LetraDe(e, b) == ',';
}

namespace {

// The English words of target word y come right after those of target word x:
// the source words between them, if any, belong to x's sense ("Plitvice
// Lakes") and are neither a comma nor a conjunction.
bool SeguidosEnIngles(TRegGlobalIng* e, int32_t x, int32_t y) {
  const int32_t a = OrigenDe(e, x);
  const int32_t b = OrigenDe(e, y);
  // At most three English words may lie between the two. One that has a target word of its own
  // separates them.
  if (a < 0 || b <= a || b - a > 4) return false;
  for (int32_t w = a + 1; w < b; ++w) {
    const char letra = e->LetrasAsignadas[w];
    if (letra == ',' || letra == 'B' || BuscarDestinoDeOrigen(e, w) >= 0) return false;
  }
  return true;
}

}  // namespace

bool SonModificadoresApilados(TRegGlobalIng* e, int32_t k) {
  if (LetraDe(e, k) != 'A' || LetraDe(e, k + 1) != 'A') return false;
  // Both orders are tried, because InvertirAdjetivosApilados may already have swapped the pair.
  return SeguidosEnIngles(e, k, k + 1) || SeguidosEnIngles(e, k + 1, k);
}

void InvertirAdjetivosApilados(TRegGlobalIng* e, int32_t nucleo, int32_t fin) {
  struct TUnidad {
    int32_t inicio;
    int32_t largo;
  };
  std::array<TUnidad, 8> unidades{};
  std::size_t cuantas = 0;
  int32_t k = nucleo + 1;
  // A unit is an adjective with the adverbs before it. The run stops at adverbs that lead to no
  // adjective, at a hyphenated word, at an ordinal in figures, at a translation such as "de
  // madera", or after eight units.
  while (k <= fin && cuantas < unidades.size()) {
    int32_t a = k;
    while (a <= fin && LetraDe(e, a) == 'C') ++a;
    if (a > fin || LetraDe(e, a) != 'A') break;
    const int32_t sub = SubcategoriaDe(e, a);
    if ((sub != 1 && sub != 10 && sub != 11) || EsPalabraConGuion(e, OrigenDe(e, a)) ||
        TraduccionEmpiezaConPreposicion(e, OrigenDe(e, a), SentidoDe(e, a)) ||
        EsOrdinalEnCifrasAcepcion(e, OrigenDe(e, a), SentidoDe(e, a))) {
      break;
    }
    // Each unit starts right after the English words of the one before.
    if (cuantas > 0 && !SeguidosEnIngles(e, k - 1, k)) break;
    unidades[cuantas++] = TUnidad{k, a - k + 1};
    k = a + 1;
  }
  if (cuantas < 2) return;
  // Each later unit goes, as a block, to the front of the run.
  for (std::size_t i = 1; i < cuantas; ++i) {
    for (int32_t j = 0; j < unidades[i].largo; ++j) {
      MoverPalabraDestino(e, unidades[i].inicio + j, nucleo + 1 + j);
    }
  }
}

void ColocarAdjetivosDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t clausula, int32_t inicio, int32_t fin, uint8_t opcionA,
                                uint8_t opcionB, uint8_t rerun, uint8_t&) {
  // Both ends are inclusive; the range is cut to the existing target words, and an empty one does
  // nothing.
  if (inicio < 0) inicio = 0;
  const int32_t n = ContarPalabrasDestino(estado);
  if (fin >= n) fin = n - 1;
  if (fin < inicio) return;
  Colocador(contexto, estado, clausula, inicio, fin, opcionA, opcionB, rerun).Ejecutar();
}

void AplicarColocacionDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula,
                                 uint8_t opcionA, uint8_t opcionB, uint8_t rerun,
                                 uint8_t& primeraClausula) {
  const TNivelDeClausula& nivel = e->NivelesDeClausula[clausula];
  const int32_t largo = ContarPalabrasDestino(e);
  const int32_t inicio = nivel.InicioDeClausula;
  // An open clause runs to the last target word.
  const int32_t fin = nivel.FinDeClausula == kFinDeClausulaAbierta ? largo - 1 : nivel.FinDeClausula;
  if (!(largo > fin || largo > inicio) || fin < inicio) return;
  const int32_t corte = nivel.MarcoDeClausula.Posicion2;
  if (corte < 0) {
    ColocarAdjetivosDeClausula(contexto, e, clausula, inicio, fin, opcionA, opcionB, rerun,
                               primeraClausula);
    return;
  }
  // The word at the split belongs to the first range. Each range has its own Colocador, so no head
  // or reading carries over and no group spans the split.
  ColocarAdjetivosDeClausula(contexto, e, clausula, inicio, corte, opcionA, opcionB, rerun,
                             primeraClausula);
  ColocarAdjetivosDeClausula(contexto, e, clausula, corte + 1, fin, opcionA, opcionB, rerun,
                             primeraClausula);
  if (e->LetrasAsignadas[inicio] != 'G') PonerPreposicionAntes(e, inicio, 1, "a");
}

}  // namespace parlino
