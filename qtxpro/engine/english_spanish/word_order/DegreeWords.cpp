#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"

#include <array>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeDispatcherSteps.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// One reading of a degree word at d; the word the caller is at (c) is the current word.
class TGrado {
 public:
  TGrado(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t d, uint8_t relativo)
      : v_{contexto, e}, e_(e), d_(d), c_(e->PalabraActual), relativo_(relativo) {}

  int32_t Leer() {
    // Which degree word ("such" too, which only "such a" below reads).
    if (!v_.Es(d_, 'C')) return 0;
    const bool grado = v_.Hallado(d_, "that") || v_.Hallado(d_, "this") || v_.Hallado(d_, "so") ||
                       v_.Hallado(d_, "as") || v_.Hallado(d_, "all that") ||
                       v_.Hallado(d_, "such") ||
                       (v_.Hallado(d_, "too") && v_.Es(d_ + 1, 'A') && v_.Es(d_ + 2, 'I'));
    if (!grado) return 0;
    v_.Es(d_, 'C');
    TomarW(static_cast<uint8_t>(e_->AcepcionEncontrada));
    const int32_t verbo = e_->VerboDeClausula;
    predicadoActual_ = e_->VerboPredicado >= 0 && e_->VerboPredicado == verbo;
    // A that-clause or a verb run after "that" is no degree phrase.
    int32_t n = 0;
    if (EsW("that") && v_.Serie(d_, 6, e_->NumeroDeSujeto, &n) &&
        AdmiteFraseTrasAdverbios(v_.c, e_, d_ + n) && !Adjetival(d_, nullptr)) {
      return TrasFrase();
    }
    if (verbo >= 0 && EsVerboConOracionQue(e_, verbo, e_->AcepcionElegida[verbo]) &&
        v_.Sujeto(1, c_)) {
      return TrasFrase();
    }
    // A pronoun inside the verb's dictionary expression ("make that up").
    if (verbo >= 0 && e_->RelativoPorResolver == 0 && v_.Es(d_, 'F')) {
      const int32_t largo = BuscarExpresionVerbal(v_.c, e_, verbo, d_ + 1);
      if (largo > 1) {
        e_->LongitudDeExpresionVerbal = largo;
        DescartarExpresionesCandidatas(e_, 1, largo, 0, 0);
        DescartarExpresionesCandidatas(e_, 3, largo, 0, 0);
        e_->LetraLexica[d_] = 'F';
        e_->AcepcionPreseleccionada[d_] = kAcepcionPendiente;
        return TrasFrase();
      }
    }
    // The current word as a degree adverb.
    if (!v_.Es(c_, 'C', 6)) return FraseDeGrado();
    v_.PendienteHallada('C');
    if (v_.Es(c_ + 1, 'H') && ObtenerNumeroAcepcion(e_, c_ + 1, e_->AcepcionEncontrada) != 1) {
      return TrasFrase();
    }
    if (v_.Es(c_ + 1, 'H') && v_.Es(c_ + 1, 'A') &&
        !PuedeSerCategoriaConAtributoIndexado(v_.c, e_, c_ + 1, 'A', 1, 3)) {
      return TrasFrase();
    }
    v_.Pendiente('C', w_);
    // "that big a house".
    if ((EsW("that") || EsW("as") || EsW("this")) &&
        (v_.Patron("CAI", "002", 3) || v_.Patron("AI", "02", 2))) {
      if (!v_.ConfirmarConPatron()) return 2;
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 6;
      return 3;
    }
    v_.Pendiente('C', w_);
    // "so much that ...": degree word, adverb, conjunction.
    if ((EsW("so") || EsW("that") || EsW("all that") || EsW("this")) && v_.Es(c_, 'C', 6) &&
        v_.Es(c_ + 1, 'C') && v_.Es(c_ + 2, 'B', 2)) {
      v_.Pendiente('C', w_);
      if (!v_.Confirmar()) return 2;
      v_.Es(v_.W(), 'C');
      if (!v_.ConfirmarComo('C')) return 2;
      v_.Es(v_.W(), 'B', 2);
      v_.ConfirmarComo('B');
      return 2;
    }
    // so, too, and "that" before no noun phrase.
    if (EsW("so") || EsW("too") || (EsW("that") && !v_.Frase(c_ + 1, 0, 1))) return SoToo();
    return SuchA();
  }

 private:
  void TomarW(uint8_t w) { w_ = w; }
  bool EsW(const char* t) const { return EsTextoInglesAcepcion(e_, d_, w_, t); }
  bool Adjetival(int32_t p, int32_t* fin) const {
    int32_t f = -1;
    const bool hay = p >= 0 && p <= kUltimaPalabra &&
                     ReconocerFraseAdjetival(v_.c, e_, 1, p, f, false);
    if (fin != nullptr) *fin = f;
    return hay;
  }
  bool EsThatOAllThat(int32_t p) const {
    return v_.Es(p, 'C') && (v_.Hallado(p, "that") || v_.Hallado(p, "all that"));
  }
  // Fixes p's lexical letter when it is still open or already that letter.
  void FijarLetra(int32_t p, char letra) const {
    const char lexica = e_->LetraLexica[p];
    if ((lexica != kLetraAbierta && lexica != letra) || !v_.Es(p, letra)) return;
    e_->LetraLexica[p] = letra;
    e_->AcepcionPreseleccionada[p] = static_cast<uint8_t>(e_->AcepcionEncontrada);
  }

  // "that" after a committed noun, before a verb run of the noun's number.
  bool RelativoTrasNombre() {
    const int32_t anterior = v_.Anterior(c_);
    return anterior >= 0 && e_->LetrasAsignadas[anterior] == 'H' && v_.Es(c_, 'B', 2) &&
           v_.Hallado(c_, "that") &&
           v_.Serie(c_, 6, ObtenerNumeroAcepcion(e_, anterior, e_->AcepcionElegida[anterior]));
  }

  // "so", "too" and a "that" before no noun phrase.
  int32_t SoToo() {
    int32_t n = 0;
    char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
    int32_t forma = 0;
    const bool nombreYVerbo = ReconocerSustantivoYVerbo(v_.c, e_, c_, 3, 0, patron, sentidos, forma);
    const bool serie = v_.Serie(c_, 6, 3, &n);
    const int32_t verbo = c_ + n;
    const bool be = serie && n > 0 && EsTextoInglesAcepcion(e_, verbo, v_.sentidos[n - 1], "be");
    // Right after a noun, "that" before a verb of the noun's number opens a relative clause,
    // also where the verb reads as a participle or follows adverbs: "the dogs that barked", "the
    // birds that originally lived here" ("tan ladrados", "tan originalmente vivido" read the
    // "that" as the degree word of an adjective).
    if (serie && (n > 1 || v_.Forma(verbo, 'A', 20) || (EsW("that") && be)) &&
        RelativoTrasNombre()) {
      return TrasFrase();
    }
    if (nombreYVerbo || !serie || (EsW("that") && be) || n > 1 || v_.Forma(verbo, 'A', 20)) {
      // "too big a house", "so big a house".
      const bool ca = v_.Patron("CA", "00", 1);
      const int32_t tras = ca ? c_ + 3 : c_ + 2;
      const bool adjetivo = ca || v_.Patron("A", "0", 0);
      if (adjetivo && v_.Es(tras, 'I', 2) && v_.Frase(tras + 1, 0, 1)) {
        v_.Pendiente('C', w_);
        if (v_.Abierta(c_, 'C')) {
          if (EsW("too")) v_.ElegirPorTraduccion(c_, "demasiado", 'C');
          if (EsW("so")) v_.ElegirPorTraduccion(c_, "tan", 'C');
        }
        return v_.ConfirmarConPatron() ? 8 : 2;
      }
      // ", so": the connective "entonces".
      if (v_.Patron(",", "0", 1) && EsW("so") && PuedeSerCategoriaSimple(e_, c_, 'C', 10)) {
        v_.Pendiente('C', w_);
        v_.ElegirPorTraduccion(c_, "entonces", 'C');
        v_.ConfirmarConPatron();
        return 2;
      }
      return SuchA();
    }
    if (RelativoTrasNombre()) return TrasFrase();
    if (v_.Es(c_, 'F')) {
      v_.PendienteHallada('F');
    } else {
      v_.Pendiente('C', w_);
    }
    v_.Confirmar();
    if (Adjetival(c_, nullptr)) e_->AdjetivoTrasGrado = 1;
    return 4;
  }

  // "such a" + noun.
  int32_t SuchA() {
    if (!EsW("such") || !v_.Patron("I", "0", 1)) return FraseDeGrado();
    const int32_t articulo = c_ + 1;
    if (!EsTextoInglesAcepcion(e_, articulo, v_.sentidos[0], "a") &&
        !EsTextoInglesAcepcion(e_, articulo, v_.sentidos[0], "an")) {
      return FraseDeGrado();
    }
    int32_t fin = -1;
    if (v_.Frase(articulo + 1, 0, 1, &fin) && fin == articulo + 1) {
      if (!v_.Es(c_, 'A')) return 8;
      if (!v_.ConfirmarComo('A')) return 2;
      return ConfirmarPalabraSinCategoria(v_.c, e_) ? 8 : 2;
    }
    v_.Pendiente('C', w_);
    if (!v_.ConfirmarConPatron()) return 2;
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 6;
    return 8;
  }

  // The degree word before an adjective phrase.
  int32_t FraseDeGrado() {
    const int32_t verbo = e_->VerboDeClausula;
    const bool that = EsW("that");
    if (relativo_ != 0 && (that || EsW("this")) && verbo >= 0 &&
        ObtenerSubcategoriaAcepcion(e_, verbo, e_->AcepcionElegida[verbo]) < 8 &&
        (!that || !EsVerboConOracionQue(e_, verbo, e_->AcepcionElegida[verbo]))) {
      const bool transitivo = v_.Mayor(verbo, 'K', 7) || v_.Es(verbo, 'K', 5);
      if ((transitivo && !v_.Complemento(d_ + 1)) || (predicadoActual_ && Adjetival(d_ + 1, nullptr))) {
        ElegirAcepcionDeVerboParaComplemento(v_.c, e_, verbo, 1, 0,
                                             ObtenerClaseDeConjugacion(e_, verbo));
      } else {
        return 16;
      }
    }
    for (int32_t vuelta = 0; vuelta <= kUltimaPalabra; ++vuelta) {
      if (!Adjetival(d_ + 1, &fin_)) return EsW("so") ? SoYSerie() : 0;
      if (EsW("this")) return ThisOAs(true);
      if (EsW("as")) return ThisOAs(false);
      if (!(EsW("that") || EsW("so") || EsW("all that"))) return 0;
      const int32_t siguiente = Bucle();
      if (siguiente < 0) return TrasFrase();
      d_ = siguiente;
      v_.Es(d_, 'C');
      TomarW(static_cast<uint8_t>(e_->AcepcionEncontrada));
    }
    return TrasFrase();
  }

  // One degree word of "that"/"so": -1 when the phrase is read (TrasFrase follows), else the next
  // degree word of a coordinated run ("so big and so heavy").
  int32_t Bucle() {
    const int32_t fin = fin_;
    if (EsW("that")) {
      // The tests of the words after "that" read their first sense.
      if (v_.Primera(d_ + 1, "only") || (v_.Primera(d_ + 1, "just") && !v_.Primera(d_ + 2, "that")) ||
          v_.Frase(fin + 1, 0, 1)) {
        return -1;
      }
    }
    for (int32_t j = d_ + 1; j <= fin; ++j) {
      if (v_.Forma(j, 'A', 20)) {
        const uint8_t s = static_cast<uint8_t>(e_->AcepcionEncontrada);
        if (EsTextoInglesAcepcion(e_, j, s, "say") ||
            !PuedeSerCategoriaEnSubcategoriasComunes(v_.c, e_, j, 'K') || v_.Es(j, 'K', 6) ||
            (v_.Es(j, 'K') && ObtenerTiempoVerbalAcepcion(e_, j, e_->AcepcionEncontrada) < 2)) {
          return -1;
        }
      }
      if (v_.Es(j, 'A') && (j == fin || !v_.Es(j, 'C') ||
                            !(v_.Es(j + 1, 'A') || v_.Es(j + 1, 'C') || v_.Es(j + 1, ',') ||
                              v_.Es(j + 1, 'B', 1)))) {
        // The phrase has its adjective: what follows it is read by the
        // coordination test below and the clause steps after the phrase.
        resultado_ = true;
        return Continuacion(fin);
      }
    }
    if (TerminaSinAdjetivo(fin)) return -1;
    return Continuacion(fin);
  }

  // When no adjective closed the phrase: true when the phrase
  // ends here (a complement, a to-infinitive or a "that" after it).
  bool TerminaSinAdjetivo(int32_t fin) {
    if (v_.Complemento(fin + 1)) return true;
    {
      std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 2> sentidos{};
      std::array<char, kMaxLetrasDePatronDeSondeo + 2> letras{};
      int32_t largo = 0;
      if (ReconocerInfinitivoConTo(v_.c, e_, fin, sentidos, letras, largo)) return true;
    }
    if (EsThatOAllThat(fin + 1)) {
      int32_t n = 0;
      if (v_.Serie(fin + 1, 6, e_->NumeroDeSujeto, &n) && v_.GrupoVerbal(fin + 1 + n)) {
        FijarLetra(fin + 1, 'B');
        resultado_ = true;
        return true;
      }
      int32_t fin2 = -1;
      if (v_.Frase(fin + 2, 0, 1, &fin2) && (!v_.Sujeto(1, fin + 2) || e_->VerboEnSubordinada != 0)) {
        if (v_.Es(fin2, 'H') && ObtenerNumeroAcepcion(e_, fin2, e_->AcepcionEncontrada) != 1) {
          const char lexica = e_->LetraLexica[fin + 1];
          if (lexica == kLetraAbierta || lexica == 'B') {
            FijarLetra(fin + 1, 'B');
            resultado_ = true;
          }
          return true;
        }
        FijarLetra(fin + 1, 'A');
        return true;
      }
    }
    return false;
  }

  // After the adjective phrase: -1 when the phrase is read, else the next degree
  // word of a coordinated run.
  int32_t Continuacion(int32_t fin) {
    // "so big and so heavy": the next degree word of the run.
    const int32_t otro = fin + 2;
    if ((v_.Es(fin + 1, ',') || v_.Es(fin + 1, 'B', 1)) && v_.Es(otro, 'C') &&
        (v_.Hallado(otro, "that") || v_.Hallado(otro, "so") || v_.Hallado(otro, "all that"))) {
      if (Adjetival(otro + 1, nullptr)) return otro;
      resultado_ = true;
      return -1;
    }
    // Only ever sets the flag: an adjective that closed the phrase keeps it.
    if ((!EsW("that") || !v_.Forma(fin, 'A', 20) || EsThatOAllThat(fin + 1)) &&
        !v_.Complemento(fin + 1)) {
      resultado_ = true;
    }
    return -1;
  }

  // "this" and "as" before an adjective phrase.
  int32_t ThisOAs(bool esThis) {
    int32_t valor = 0;
    if (esThis) {
      if (ConsumirModificadoresHasta(v_.c, e_, fin_, 1) == 1) return 2;
      return AnalizarClausulaConThat(v_.c, e_, relativo_, 0, valor) || valor == 1 ? 2 : 0;
    }
    for (int32_t vuelta = 0; vuelta <= kUltimaPalabra; ++vuelta) {
      if (predicadoActual_) {
        int32_t informe = 0;
        if (AplicarReglasBothEnoughOwn(v_.c, e_, e_->VerboDeClausula, informe) != 0) {
          switch (informe) {
            case 1: return 7;
            case 2: return 2;
            case 3: return 1;
            case 4: return 4;
            default: break;
          }
        } else if (ConsumirModificadoresHasta(v_.c, e_, fin_, 1) == 1) {
          return 2;
        }
      } else if (ConsumirModificadoresHasta(v_.c, e_, fin_, 0) == 1) {
        return 2;
      }
      const int32_t w = v_.W();
      if (v_.Es(w, 'G') && v_.Hallado(w, "as")) {
        if (!v_.ConfirmarComo('G')) return 2;
        e_->PreposicionTrasSujeto = 1;
        const int32_t q = v_.W();
        if (v_.Es(q, 'F', 4)) {
          const int32_t nivel = e_->NivelDeSujetoActual;
          const uint8_t genero = e_->RanurasDeSujeto.GeneroDeSujeto[nivel];
          PonerGeneroAcepcion(e_, q, e_->AcepcionEncontrada, genero);
        }
        return 2;
      }
      const int32_t otro = fin_ + 2;
      if ((v_.Es(fin_ + 1, ',') || v_.Es(fin_ + 1, 'B', 1)) && v_.Es(otro, 'C') &&
          v_.Hallado(otro, "as") && Adjetival(otro + 1, &fin_)) {
        d_ = otro;
        continue;
      }
      break;
    }
    return AnalizarClausulaConThat(v_.c, e_, relativo_, 0, valor) || valor == 1 ? 2 : 0;
  }

  // After the degree phrase.
  // A committed degree phrase after the clause's copula: its adjective still decides
  // "be" ("is so tired that" -> "está tan cansado que"); no later rule reaches the copula.
  void SerOEstarPorAdjetivo() {
    const int32_t v = e_->VerboDeClausula;
    if (v < 0 || v != e_->VerboCopulativo) return;
    const int32_t adjetivo = BuscarAdjetivoAnterior(e_, v_.W());
    if (adjetivo <= v) return;
    const int32_t clase = ObtenerSubcategoriaAcepcion(e_, adjetivo, e_->AcepcionElegida[adjetivo]);
    if (clase > 0) ElegirSerOEstar(v_.c, e_, v, clase);
  }

  int32_t TrasFrase() {
    if (!resultado_) return EsW("so") ? SoYSerie() : 0;
    if (predicadoActual_) {
      const int32_t anterior = v_.Anterior(c_);
      if (anterior > e_->VerboDeClausula && anterior >= 0 && e_->LetrasAsignadas[anterior] == 'A' &&
          v_.Forma(anterior, 'A', 20) && v_.Es(c_ + 1, 'C')) {
        v_.Pendiente('C', w_);
        if (!v_.Confirmar()) return 2;
        int32_t fallo = 0;
        ConsumirAdverbiosTrasVerbo(v_.c, e_, fallo);
      } else {
        int32_t informe = 0;
        if (AplicarReglasBothEnoughOwn(v_.c, e_, e_->VerboDeClausula, informe) == 0) {
          if (ConsumirModificadoresHasta(v_.c, e_, fin_, 1) == 1) return 2;
          SerOEstarPorAdjetivo();
        } else {
          switch (informe) {
            case 1: return 7;
            case 2: return 2;
            case 3: return 1;
            case 4: return 4;
            default: {
              const int32_t adjetivo = BuscarAdjetivoAnterior(e_, v_.W());
              const int32_t clase =
                  adjetivo >= 0 ? ObtenerSubcategoriaAcepcion(e_, adjetivo, e_->AcepcionElegida[adjetivo])
                                : 0;
              ElegirSerOEstar(v_.c, e_, e_->VerboDeClausula, clase);
              break;
            }
          }
        }
      }
    } else {
      if (ConsumirModificadoresHasta(v_.c, e_, fin_, 1) == 1) return 2;
      SerOEstarPorAdjetivo();
    }
    if (d_ == v_.W() && v_.Es(d_, ',')) {
      if (!v_.ConfirmarComo(',')) return 2;
    }
    int32_t valor = 0;
    if (AnalizarClausulaConThat(v_.c, e_, relativo_, 0, valor) || valor == 1) return 2;
    if (relativo_ != 0) {
      valor = 0;
      if (AnalizarRelativoThatWhich(v_.c, e_, valor) || valor == 1) {
        e_->VerboEnSubordinada = 0;
        e_->DentroDeSubordinada = 0;
        e_->SubjuntivoPendiente = 0;
        return 4;
      }
    }
    e_->AdjetivoTrasGrado = 1;
    return 0;
  }

  // "so" + adverbs + verb reads "tanto".
  int32_t SoYSerie() {
    const bool subordinado = e_->SujetoSubordinado != 0;
    int32_t n = 0;
    if (!v_.Serie(c_, 5, subordinado ? e_->VerboCompuestoPendiente : e_->NumeroDeSujeto, &n) ||
        n < 1) {
      return 0;
    }
    if (subordinado && ReleerLikeComoPreposicion(v_.c, e_, c_ + n)) return 0;
    v_.Pendiente('C', w_);
    if (v_.Abierta(c_, 'C')) v_.ElegirPorTraduccion(c_, "tanto", 'C');
    if (subordinado) {
      static constexpr int32_t kCodigos[] = {15, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
      const int32_t r = ClasificarComplementoDeClausula(
          v_.c, e_, std::span<char>(v_.patron), std::span<uint8_t>(v_.sentidos), 0, 0,
          kMaxLetrasDePatronDeSondeo);
      return r >= 1 && r <= 16 ? kCodigos[r - 1] : 0;
    }
    if (!v_.Confirmar()) return 2;
    switch (CerrarClausulaCondicional(v_.c, e_, v_.patron, 0, kMaxLetrasDePatronDeSondeo,
                                      v_.sentidos)) {
      case 2: return 7;
      case 3: return 6;
      case 4: return 2;
      case 5: return 5;
      case 6: return 4;
      default: return 1;
    }
  }

  TVueltaDeGrado v_;
  TRegGlobalIng* e_;
  int32_t d_;
  const int32_t c_;
  const uint8_t relativo_;
  uint8_t w_ = 0;
  bool predicadoActual_ = false;
  bool resultado_ = false;
  int32_t fin_ = -1;
};

}  // namespace

int32_t TraducirSoSuchThat(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t d,
                           uint8_t permitirRelativo) {
  if (e == nullptr || d < 0 || d > kUltimaPalabra) return 0;
  return TGrado(contexto, e, d, permitirRelativo).Leer();
}

}  // namespace parlino
