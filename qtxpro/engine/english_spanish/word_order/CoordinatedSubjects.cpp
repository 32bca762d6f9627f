/*
 * Decides whether the members of a coordinated noun phrase count as equal, and writes the outcome
 * into the clause levels and the active subject slot. ConcordarSujetoCoordinado builds a
 * short-lived TCoordinacion on each call, but the member count and classes live in the sentence
 * state, so a series builds up over successive calls. Within a call, Concordar first records a
 * member, then weighs the recorded classes, and Fijar stores the result. ReabrirClausulaCoordinada
 * instead rewrites levels that are already there, and FrasesNominalesParalelas compares two
 * phrases by semantic type, plural type and determination. Category tests leave the sense they
 * found in AcepcionEncontrada, so each reading of it must come before the next test.
 */
#include "qtxpro/engine/english_spanish/word_order/CoordinatedSubjects.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

constexpr uint8_t kNombresCoordinados = 20;
constexpr uint8_t kModificadoresCoordinados = 21;
// Concordar raises a count of 0 to 1 before anything is recorded, so the first class stored lands
// in entry 2 and entry 1 takes no part in the comparison.
constexpr int32_t kPrimerMiembro = 2;
constexpr int32_t kEntradasDeMiembros = 32;
constexpr int32_t kTraduccionDeRegla = -113;

// Subcategories 2 to 7 of letter A count as determining words; an adjective outside that range,
// such as subcategory 1, does not.
bool Determinante(char letra, int32_t subcategoria) {
  return letra == 'I' || (letra == 'A' && subcategoria >= 2 && subcategoria <= 7);
}

class TCoordinacion {
 public:
  TCoordinacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado)
      : c_(contexto), e_(estado), fin_(estado->FinDeFraseNominal),
        largo_(estado->LongitudDeFraseNominal) {}

  int32_t Concordar();

 private:
  // An out-of-range position gives false without a category test, so AcepcionEncontrada then still
  // holds the sense of an earlier query.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  char Letra(int32_t p) const { return p >= 0 ? e_->LetrasAsignadas[p] : '\0'; }
  int32_t Sub(int32_t p) const { return ObtenerSubcategoriaAcepcion(e_, p, e_->AcepcionElegida[p]); }
  // Only subcategory 1 of letter B counts here, which is narrower than Limite, where a B of any
  // subcategory ends the search.
  bool EsY(int32_t p) const { return Letra(p) == 'B' && Sub(p) == 1; }
  // A member's class: its subcategory, plus 10 for plural type 2.
  int32_t Clase(int32_t p, int32_t j) const {
    // Subcategory 2 gives class 2, or 12 with plural type 2. The equality test in Concordar relies
    // on this by reading classes from 10 up as plural type 2.
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, p, j);
    return ObtenerTipoPluralAcepcion(e_, p, j) == 2 ? sub + 10 : sub;
  }
  void Registrar(int32_t clase) {
    // A member beyond the table is not recorded.
    if (e_->NumeroDeMiembros + 1 >= kEntradasDeMiembros) return;
    ++e_->NumeroDeMiembros;
    e_->ClasesDeMiembros[e_->NumeroDeMiembros] = static_cast<uint8_t>(clase);
  }
  int32_t Limite() const {
    // Without a comma or conjunction before the phrase end the limit is the clause start, with a
    // negative start taken as 0. Otherwise it is the word just after the nearest separator, so
    // earlier members stay out of the search.
    int32_t limite = std::max(e_->InicioDeClausulaActual, 0);
    for (int32_t p = fin_ - 1; p > limite; --p) {
      if (Letra(p) == ',' || Letra(p) == 'B') {
        limite = p + 1;
        break;
      }
    }
    return limite;
  }
  bool HayDeterminanteEnFrase() const;
  bool EsSerieConAdjetivoInicial() const;
  bool PluralComprometido(int32_t desde, int32_t hasta) const;
  void Fijar(uint8_t tipo, bool iguales, bool marcado);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t fin_;
  int32_t largo_;
  int32_t c0_ = 0;
  bool bandera3_ = false;
};

// A determiner after the last comma or conjunction with no noun after it
// ("the red and the blue") leaves the phrase open.
bool TCoordinacion::HayDeterminanteEnFrase() const {
  int32_t p = fin_;
  // A phrase that ends in a noun is closed whatever determiner it has, so only a phrase ending in
  // another letter is searched.
  if (Letra(p) == 'H') return false;
  const int32_t limite = Limite();
  for (; p >= limite && p >= 0; --p) {
    // Subcategory 5 of letter A passes Determinante but is excluded here, so such a word does not
    // leave the phrase open.
    if (Determinante(Letra(p), Sub(p)) && !(Letra(p) == 'A' && Sub(p) == 5)) return true;
  }
  return false;
}

// "old men and women": one-word members after an adjective before the first.
bool TCoordinacion::EsSerieConAdjetivoInicial() const {
  if (largo_ != 1) return false;
  // Each step crosses one separator and one noun. For "old men and women" j goes from 3 to 1 and
  // the adjective is at 0; j < fin_ requires at least one such step, so a lone "old men" fails.
  int32_t j = fin_;
  while (j - 2 >= 0 && (Letra(j - 1) == ',' || EsY(j - 1)) && Letra(j - 2) == 'H') j -= 2;
  return j < fin_ && Letra(j - 1) == 'A';
}

bool TCoordinacion::PluralComprometido(int32_t desde, int32_t hasta) const {
  // The scan goes leftwards and stops at the first word that cannot belong to the series, so a
  // plural noun beyond a verb or preposition has no effect.
  for (int32_t p = desde; p >= 0 && p >= hasta; --p) {
    const char l = Letra(p);
    if (l != 'H' && l != 'A' && l != 'C' && l != ',' && !EsY(p)) break;
    if (l == 'H' && ObtenerNumeroAcepcion(e_, p, e_->AcepcionElegida[p]) == 2) return true;
  }
  return false;
}

void TCoordinacion::Fijar(uint8_t tipo, bool iguales, bool marcado) {
  // The adjective fields are cleared on each path through here, even when nothing is marked, so
  // callers must read them before calling.
  e_->AdjetivosCoordinados = 0;
  e_->FinDeAdjetivosCoordinados = -1;
  e_->MiembrosIguales = iguales ? 1 : 0;
  if (!marcado) return;
  if (e_->PreposicionTrasSujeto == 0) {
    // A plural subject or a compound one gives 6 in both pairs of slots, and otherwise each pair
    // follows its own number field. SujetoCompuesto must therefore be settled before this call.
    const bool plural = e_->NumeroDeSujeto == 2 || e_->SujetoCompuesto != 0;
    const uint8_t porNumero = e_->NumeroDeSustantivoPrincipal == 2 || plural ? 6 : 3;
    const uint8_t porConcordancia = e_->NumeroConcordanciaDeNucleo == 2 || plural ? 6 : 3;
    TRanurasDeSujeto& r = e_->RanurasDeSujeto;
    const int32_t n = e_->NivelDeSujetoActual;
    r.RasgoVerbalDeSujeto[n] = r.RasgoVerbalDeSujetoAlterno[n] = porNumero;
    r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = porConcordancia;
    r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] =
        static_cast<uint8_t>(e_->GeneroDeSustantivoPrincipal);
  }
  // The frame is taken at the current depth before the new level is opened, so a failed opening
  // can put the old type back in the same frame.
  TMarcoDeClausula& marco = e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula;
  const uint8_t anterior = marco.Tipo;
  marco.Tipo = tipo;
  if (!AbrirNivelDeClausula(c_, e_)) marco.Tipo = anterior;
}

int32_t TCoordinacion::Concordar() {
  if (fin_ < 0) return 0;
  // An open phrase ends the matter before any member is recorded; only the equality flag and the
  // adjective fields are reset.
  if (HayDeterminanteEnFrase()) {
    Fijar(0, false, false);
    return 0;
  }
  int32_t largo2 = largo_;
  int32_t posicion = -1;
  bool decidir = false;
  // A preposition before the subject with no members yet opens a level and records no class. A
  // two-word phrase still goes on to the decision below, with c0_ at 0.
  if (e_->PreposicionAntesDeSujeto != 0 && e_->NumeroDeMiembros == 0) {
    e_->NumeroDeMiembros = 1;
    AbrirNivelDeClausula(c_, e_);
    c0_ = 0;
  } else {
    if (e_->NumeroDeMiembros == 0) e_->NumeroDeMiembros = 1;
    if (Es(fin_, 'H')) c0_ = Clase(fin_, e_->AcepcionEncontrada);
    // A longer phrase whose two words before the last can both be nouns of subcategory 5 is
    // handled as if it had two words.
    if (largo_ > 2 && fin_ > 1 && Es(fin_ - 1, 'H', 5) && Es(fin_ - 2, 'H', 5)) largo2 = 2;
    if (largo_ == 1) {
      const int32_t elegida = e_->AcepcionElegida[fin_];
      // The join comes last in the condition because it acts on the sentence; the tests before it
      // must all hold first. Once it succeeds the analysis is restored, and the 1 returned tells
      // the caller that nothing was decided here.
      if (EsSerieConAdjetivoInicial() && e_->LetraLexica[fin_] == kLetraAbierta &&
          ObtenerPalabrasExtraAcepcion(e_, fin_, elegida) > 0 &&
          ObtenerSubcategoriaAcepcion(e_, fin_, elegida) != 5 &&
          ObtenerPosicionTraduccionAcepcion(e_, fin_, elegida) != kTraduccionDeRegla &&
          UnirExpresionDePalabraAbierta(c_, e_, fin_ - 1)) {
        RestaurarInicioDeAnalisis(c_, e_);
        return 1;
      }
      if ((e_->SujetoCompuesto != 0 || EsTextoInglesAcepcion(e_, fin_ - 2, 0, "and")) &&
          e_->NumeroDeMiembros > 1) {
        e_->SerieCoordinada = 1;
        const int32_t ultima = e_->ClasesDeMiembros[e_->NumeroDeMiembros];
        if (Es(fin_ - 1, 'A', 1) || Es(fin_ - 1, 'A', 11)) {
          // The adjective sense is saved because the noun test on the next line overwrites
          // AcepcionEncontrada, while the ending tests below still need it.
          const int32_t adjetivo = e_->AcepcionEncontrada;
          // If the word before the last also reads as a noun of the last member's class, the noun
          // reading replaces the adjective. Otherwise an adjective in "al", "ry" or "ic" is
          // accepted as a member, and bandera3_ remembers that it is no noun.
          if (Es(fin_ - 1, 'H') && Clase(fin_ - 1, e_->AcepcionEncontrada) == ultima) {
            e_->LetrasAsignadas[fin_ - 1] = 'H';
            e_->AcepcionElegida[fin_ - 1] = static_cast<uint8_t>(e_->AcepcionEncontrada);
            bandera3_ = false;
            decidir = true;
          } else if (TerminaAcepcionEn(e_, fin_ - 1, adjetivo, "al", 2) ||
                     TerminaAcepcionEn(e_, fin_ - 1, adjetivo, "ry", 2) ||
                     TerminaAcepcionEn(e_, fin_ - 1, adjetivo, "ic", 2)) {
            bandera3_ = true;
            decidir = true;
          }
          // The previous class is recorded again, so this member by itself cannot make the series
          // unequal.
          if (decidir) Registrar(ultima);
        }
        if (!decidir) posicion = fin_;
      }
    } else if (largo_ == 2 || largo2 == 2) {
      // In a two-word phrase the class comes from the word before the head: in "dog and cat food"
      // that is "cat", not "food".
      posicion = fin_ - 1;
    }
    if (!decidir && posicion >= 0 && Es(posicion, 'H')) {
      Registrar(Clase(posicion, e_->AcepcionEncontrada));
    }
  }
  if (!decidir && largo_ != 2 && largo2 != 2) {
    // A phrase of another length with no leading adjective returns without Fijar, so the adjective
    // fields and MiembrosIguales stay as they were for the next call.
    if (!EsSerieConAdjetivoInicial()) return 0;
    Fijar(kModificadoresCoordinados, false, true);
    return 0;
  }

  // The decision.
  e_->SerieCoordinada = 1;
  bool iguales = true;
  // The comparison starts at entry 3 against entry 2. Classes 2 and 12 differ, so plural type
  // alone can separate members; with a count of 2 or less the loop does not run and equality
  // stands until the tests below.
  for (int32_t k = kPrimerMiembro + 1; k <= e_->NumeroDeMiembros; ++k) {
    if (e_->ClasesDeMiembros[k] != e_->ClasesDeMiembros[kPrimerMiembro]) iguales = false;
  }
  // An earlier plural noun blocks equality: in "dogs and cat food" the scan starts at "and",
  // passes it and meets "dogs". The restart position bounds the scan.
  if (PluralComprometido(fin_ - 2, std::max(e_->PosicionDeReinicio, 0))) iguales = false;
  const bool adjetivoFinal = e_->FinDeAdjetivosCoordinados >= 0;
  // A single recorded class has nothing to be compared with, so it counts as equal only when
  // coordinated adjectives support it.
  if (e_->NumeroDeMiembros == 2 && e_->AdjetivosCoordinados == 0 && !adjetivoFinal) iguales = false;
  if (c0_ == 4 || c0_ == 5) iguales = false;
  // When the head has the first member's class, equality survives only for classes below 10 and
  // without an accepted adjective. Head and members of class 12 become unequal, while those of
  // class 2 stay equal.
  if (c0_ == e_->ClasesDeMiembros[kPrimerMiembro]) iguales = iguales && c0_ < 10 && !bandera3_;
  // This overrides each test above, so it must follow them. ForzarDistintos then prevents any
  // marking but still stores the equality found, so with both set MiembrosIguales is 1 and no
  // level opens.
  if (e_->ForzarIguales != 0) iguales = true;
  if (e_->ForzarDistintos != 0) {
    Fijar(0, iguales, false);
    return 0;
  }

  uint8_t tipo = 0;
  if (adjetivoFinal || e_->AdjetivosCoordinados != 0) {
    if (iguales) {
      tipo = e_->AdjetivosCoordinados != 0 ? kModificadoresCoordinados : kNombresCoordinados;
    } else if (adjetivoFinal && Letra(e_->FinDeAdjetivosCoordinados) == 'A') {
      tipo = kModificadoresCoordinados;
    }
  } else if (iguales) {
    tipo = kNombresCoordinados;
    int32_t conjunciones = 0;
    // Counting stops at two, since only exactly one conjunction matters. In that case the compound
    // flag is dropped before Fijar reads it, so "dog and cat food" takes its person from the
    // number of its noun instead of always getting 6.
    for (int32_t p = e_->PalabraActual - 1; p >= 0 && conjunciones < 2; --p) {
      if (EsY(p)) ++conjunciones;
    }
    if (conjunciones == 1) e_->SujetoCompuesto = 0;
  }
  Fijar(tipo, iguales, tipo != 0);
  return 0;
}

// The type comparison of two parallel phrases, when a noun or pronoun
// governs the earlier one through a preposition.
bool CompararTiposDeFrases(const TRegGlobalIng* e, int32_t anterior, int32_t t1, int32_t t2,
                           int32_t k1, int32_t k2, int32_t p1, int32_t p2) {
  // Looks for the nearest preposition before the earlier phrase. Without one, or with no noun or
  // pronoun of subcategory above 2 right before it, nothing governs the phrase and the comparison
  // passes.
  int32_t r = anterior - 1;
  while (r >= 0 && e->LetrasAsignadas[r] != 'G') --r;
  if (r <= 0) return true;
  const char antes = e->LetrasAsignadas[r - 1];
  TRegGlobalIng* m = const_cast<TRegGlobalIng*>(e);
  const bool rige = antes == 'H' ||
                    (antes == 'F' && ObtenerSubcategoriaAcepcion(m, r - 1, e->AcepcionElegida[r - 1]) > 2);
  if (!rige) return true;
  bool iguales = t1 == t2;
  // When the first subject slot has the new phrase's type, equal types are not enough:
  // determination must match, plural types too unless the class is 0, and type 3 is refused.
  if (e->RanurasDeSujeto.TipoDeSujeto[0] == t1) {
    iguales = iguales && k1 == k2 && (k1 == 0 || p1 == p2) && t1 != 3;
  }
  return iguales;
}

int32_t TipoPluralDeNombre(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  // 255 marks a word with no noun reading, so two such words compare as equal.
  return PuedeSerCategoria(c, e, p, 'H', 0) ? ObtenerTipoPluralAcepcion(e, p, e->AcepcionEncontrada)
                                            : 255;
}

}  // namespace

int32_t ConcordarSujetoCoordinado(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  TCoordinacion coordinacion(contexto, estado);
  return coordinacion.Concordar();
}

void ReabrirClausulaCoordinada(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LongitudDeFraseNominal != 2) return;
  TRegGlobalIng* e = estado;
  const int32_t fin = e->FinDeFraseNominal;
  if (fin < 1 || fin > kUltimaPalabra) return;
  auto letra = [e](int32_t p) { return p >= 0 ? e->LetrasAsignadas[p] : '\0'; };
  auto y = [e, &letra](int32_t p) {
    return letra(p) == ',' ||
           (letra(p) == 'B' && ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]) == 1);
  };
  // Walks back over noun and separator pairs to the first member: with "dog and cat food" at words
  // 2 to 5, j goes from 4 to 2.
  int32_t j = fin - 1;
  while (j - 2 >= 0 && letra(j) == 'H' && letra(j - 2) == 'H' && y(j - 1)) j -= 2;
  for (int32_t p = fin - 2; p >= 0 && p > e->VerboDeClausula; --p) {
    const char l = letra(p);
    if (l != 'H' && l != 'A' && l != 'C' && !y(p)) break;
    // A plural noun anywhere in the run back to the clause verb leaves the levels untouched.
    if (l == 'H' && ObtenerNumeroAcepcion(e, p, e->AcepcionElegida[p]) == 2) return;
  }
  if (letra(j) != 'H' || j >= fin) return;
  if (letra(j - 1) == 'I') return;
  if (letra(j - 1) == 'A') {
    // An article or a determining adjective before the first member also stops the change; only
    // adjectives of subcategories 1, 10 and 11 may stand there.
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, j - 1, e->AcepcionElegida[j - 1]);
    if (sub != 1 && sub != 10 && sub != 11) return;
  }
  // The upper bound keeps a + 1, the new depth, within the levels that the loop below clears.
  const int32_t a = BuscarClausulaDePosicion(e, j);
  if (a < 0 || a >= kMaxProfundidadDeClausula) return;
  for (int32_t k = a + 1; k <= kMaxProfundidadDeClausula; ++k) {
    TNivelDeClausula& nivel = e->NivelesDeClausula[k];
    nivel.MarcoDeClausula.Tipo = 0;
    nivel.InicioDeClausula = -1;
    nivel.FinDeClausula = -1;
  }
  e->NivelesDeClausula[a].MarcoDeClausula.Tipo = kNombresCoordinados;
  e->NivelesDeClausula[a].FinDeClausula = fin;
  e->ProfundidadDeClausula = a + 1;
}

int32_t ClaseDeDeterminacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t inicio,
                             int32_t fin, int32_t modo) {
  if (estado == nullptr || inicio < 0) return 1;
  TRegGlobalIng* e = estado;
  // Mode 2 asks what each word could be instead of reading its assigned letter, so it also works
  // on words that have not been given one.
  auto determinanteLegible = [&](int32_t p) {
    return PuedeSerCategoria(contexto, e, p, 'I', 0) ||
           (PuedeSerCategoria(contexto, e, p, 'A', 0) &&
            Determinante('A', ObtenerSubcategoriaAcepcion(e, p, e->AcepcionEncontrada)));
  };
  if (modo == 2) {
    for (int32_t p = inicio; p <= fin && p <= kUltimaPalabra; ++p) {
      if (determinanteLegible(p)) return 2;
    }
    return 1;
  }
  if (ObtenerTipoSemanticoDePalabra(contexto, e, inicio) == 3) return 0;
  // Plain adjectives, adverbs, commas and conjunctions are crossed, but a noun stops the search.
  // From "cat" in "the old cat" it reaches "the" and gives 2; from "dog" in "the cat and dog" it
  // stops at "cat" and gives 1.
  for (int32_t p = inicio - 1; p >= 0; --p) {
    const char l = e->LetrasAsignadas[p];
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]);
    if (Determinante(l, sub)) return 2;
    const bool paso = l == 'C' || l == ',' || (l == 'B' && sub == 1) || l == 'A';
    if (!paso) break;
  }
  return 1;
}

bool FrasesNominalesParalelas(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const int32_t anterior = e->FinDeFraseNominal;
  int32_t fin = -1;
  if (anterior < 0 || c < -1 || !ReconocerFraseNominal(contexto, e, c + 1, c + 1, fin, 0, 0)) {
    return false;
  }
  const int32_t palabras = ContarPalabrasDeOracion(e);
  // Each further turn needs a longer phrase end, and the word count bounds the turns; running out
  // of them gives false.
  for (int32_t vuelta = 0; vuelta < palabras; ++vuelta) {
    const int32_t t1 = ObtenerTipoSemanticoDePalabra(contexto, e, fin);
    const int32_t t2 = ObtenerTipoSemanticoDePalabra(contexto, e, anterior);
    const int32_t p1 = TipoPluralDeNombre(contexto, e, fin);
    const int32_t p2 = TipoPluralDeNombre(contexto, e, anterior);
    int32_t x1 = -1;
    int32_t x2 = -1;
    uint8_t marca = 0;
    const bool s1 = ReconocerSujeto(contexto, e, 5, 0, 0, x1, marca, fin, 1, 0, 0);
    const bool s2 = ReconocerSujeto(contexto, e, 5, 0, 0, x2, marca, fin, 2, 0, 0);
    // The numbering changes here: t1 and p1 belong to the new phrase, but k1 belongs to the
    // earlier one and k2 to the new one.
    const int32_t k1 = ClaseDeDeterminacion(contexto, e, anterior, anterior, 1);
    const int32_t k2 = ClaseDeDeterminacion(contexto, e, c + 1, fin, 2);
    auto comparar = [&] { return CompararTiposDeFrases(e, anterior, t1, t2, k1, k2, p1, p2); };
    if (e->NumeroDeSujeto == 2) {
      if (s2) return k1 == k2 && (k1 == 1 ? p1 == p2 : comparar());
      return !s1 && comparar();
    }
    // With a subject number other than 2, only the first reading succeeding is enough for true,
    // and neither succeeding leaves it to the type comparison. When both succeed, plural types
    // must match and both must end at the same position.
    if (!s1) return !s2 && comparar();
    if (!s2) return true;
    if (p1 != p2) return false;
    if (x1 == x2) return true;
    int32_t extendido = fin;
    ExtenderSustantivosCompuestos(contexto, e, extendido);
    // A compound extension is worth another turn only if it moves the end and lands exactly where
    // the first subject reading ended.
    if (extendido == fin || extendido != x1) return false;
    fin = extendido;
  }
  return false;
}

}  // namespace parlino
