/*
 * Reshapes a clause with a pronominal verb so that English can say it: it picks the English
 * subject, reorders the phrases around the verb, rewrites the clitics and hangs fixed English text
 * on leaves. The two entry points build a one-call object whose constructor takes a snapshot of
 * the reading and its clitics. Aplicar then picks one of two tables by subcategory, and a table
 * picks its row by the construction code and by which phrases are present. The rows are short
 * scripts of small moves on shared nodes, so the order of their calls matters. In the infinitive
 * variant the reading comes from the infinitive's verb and the subject goes on the main verb.
 */
#include "qtxpro/engine/spanish_english/transfer/PronominalVerbTransfer.h"

#include <array>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// Restriction code of an entry that admits a person as complement.
constexpr uint8_t kRestriccionPersona = 3;

// One call of the handlers. V carries the English subject; the reading that
// selects the row, the clitics, the particle and the companion word are those
// of L (V itself, or the infinitive's verb in the twin); objects follow O.
class TPronominal {
 public:
  // Everything the tables decide on is read here, before a row changes the nodes. The clitics
  // above all must be copied now: the rows clear them on the nodes and still need their codes
  // afterwards for a subject, a possessive or an "it happens to …" text. Both v and l must be
  // non-null.
  TPronominal(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* v, TNodoEsp* l, bool gemelo, int32_t cantidad,
              TNodoEsp* const* items, TNodoEsp* clausula, TNodoEsp* c, TNodoEsp* p2, TNodoEsp* p1, TNodoEsp* s)
      : ctx_(ctx), e_(e), v_(v), l_(l), gemelo_(gemelo), cantidad_(cantidad), items_(items), dueno_(clausula),
        c_(c), p2_(p2), p1_(p1), s_(s) {
    const int32_t w = l->PrimeraPalabra;
    const uint8_t r = l->LecturaElegida;
    f_ = ObtenerSegundoRasgoDeLectura(e, w, r);
    subcategoria_ = ObtenerSubcategoriaDeLectura(e, w, r);
    rasgo1_ = ObtenerPrimerRasgoDeLectura(e, w, r);
    numero_ = ObtenerNumeroDeTraduccionDeLectura(e, w, r);
    palabras_ = ContarPalabrasDeFormaInglesa(e, w, r);
    indicador4_ = TieneIndicadorEspanolDeLectura(e, w, r, 4);
    restriccion_ = ObtenerGeneroDeLectura(e, w, r);
    r_ = PronombreInglesDeLectura(e, w, r);
    c1_ = l->CliticoPrimero;
    // With a first clitic of 0 and a second of 2, c1_ is 0 and cc_ is 2; with 3 and 2 both are 3.
    cc_ = c1_ != 0 ? c1_ : l->CliticoSegundo;
    // In the twin, code 9 takes the rows of code 0, so the rows for 9 run only when V and L are
    // the same node.
    if (gemelo_ && f_ == 9) f_ = 0;
  }

  // In the twin the clitics belong to the infinitive. Whatever a row left on V is wiped at the
  // end, while L keeps what the row put there.
  void Aplicar() {
    if (subcategoria_ >= 8) {
      TablaI();
    } else {
      TablaII();
    }
    if (gemelo_) {
      v_->CliticoPrimero = 0;
      v_->CliticoSegundo = 0;
    }
  }

 private:
  // ---- Moves. Subjects go before V, objects after O.
  TNodoEsp* O() const { return l_; }
  bool Precede(const TNodoEsp* x, const TNodoEsp* y) const { return PrecedeEnClausula(x, y, items_, cantidad_); }
  // X before V: when V precedes X.
  void Antes(TNodoEsp* x) {
    if (x != nullptr && Precede(v_, x)) MoverNodoAntes(x, v_, dueno_);
  }
  // Moves without asking for the present order, for rows where X has to stand directly before Y.
  void AntesSiempre(TNodoEsp* x, TNodoEsp* y) {
    if (x != nullptr && y != nullptr) MoverNodoAntes(x, y, dueno_);
  }
  // X after V: when X precedes V.
  void Despues(TNodoEsp* x) {
    if (x != nullptr && Precede(x, O())) MoverNodoDespues(x, O(), dueno_);
  }
  // X next to V: when V precedes X.
  void JuntoA(TNodoEsp* x) {
    if (x != nullptr && Precede(O(), x)) MoverNodoDespues(x, O(), dueno_);
  }
  // When X precedes V it moves right before V.
  void AntesSiPrecede(TNodoEsp* x) {
    if (x != nullptr && Precede(x, v_)) MoverNodoAntes(x, v_, dueno_);
  }
  // C before S: when V precedes C.
  void CAntesDeS() {
    if (c_ != nullptr && s_ != nullptr && Precede(v_, c_)) MoverNodoAntes(c_, s_, dueno_);
  }

  // ---- Clitics: those of L, and of V too in the twin.
  void SinCliticos() {
    for (TNodoEsp* n : Verbos()) {
      n->CliticoPrimero = 0;
      n->CliticoSegundo = 0;
    }
  }
  // Leaves the second clitic alone, unlike SinCliticos; a row that picks the wrong one of the two
  // loses or keeps a pronoun.
  void SinClitico() {
    for (TNodoEsp* n : Verbos()) n->CliticoPrimero = 0;
  }
  // Outside the twin both entries are the same node, so the loops merely write the same value
  // twice.
  std::array<TNodoEsp*, 2> Verbos() const { return {l_, v_}; }
  void PonerClitico(uint8_t k) { l_->CliticoPrimero = k; }
  // The second clitic, when there is one, becomes the first; else the
  // reading's own subject code.
  void CliticoDe15() {
    // First 3 and second 2 become first 2 and second 0. With no second clitic, the first becomes
    // r_, which is 3, 6 or 8.
    if (l_->CliticoSegundo != 0) {
      l_->CliticoPrimero = l_->CliticoSegundo;
      l_->CliticoSegundo = 0;
    } else {
      l_->CliticoPrimero = r_;
    }
  }

  // ---- The English subject, always on V.
  void SujetoDe(const TNodoEsp* x) {
    // SujetoPropio 0 means that a phrase of the clause is the subject, and the verb agrees with
    // it; 1, set by Propio, means that a pronoun is written. A null phrase changes neither field.
    if (x == nullptr) return;
    v_->SujetoPropio = 0;
    v_->PersonaVerbo = ObtenerPersonaDeNodo(x);
  }
  void Propio(uint8_t k) {
    v_->SujetoPropio = 1;
    v_->PronombreSujeto = k;
    // Pronoun codes are not persons: "she" is 7 and "it" is 8, so the code is converted before the
    // verb agrees with it.
    v_->PersonaVerbo = PersonaVerbalDePronombre(k);
  }
  // The same, the person read from the clitic code.
  void PropioDeClitico(uint8_t k) {
    uint8_t persona = 0;
    uint8_t genero = 0;
    ConvertirCodigoDePronombre(k, persona, genero);
    v_->SujetoPropio = 1;
    v_->PronombreSujeto = k;
    v_->PersonaVerbo = persona;
  }
  void They() { Propio(6); }
  void Tercera() {
    uint8_t personal = 0;
    const uint8_t k = ElegirPronombreDeTerceraPersona(e_, v_, gemelo_ ? l_ : nullptr, personal);
    if (personal != 0) v_->SujetoUno = 1;
    Propio(k);
  }
  // The mark goes on the reading of L, not of V, because that is the reading that selected the
  // row.
  void Resuelto() { MarcarSujetoResueltoEnLectura(e_, l_->PrimeraPalabra, l_->LecturaElegida, 1); }

  // ---- The "a"-phrase.
  void CSujeto() {
    // The "a"-phrase is put right before V even if it stood there already, loses its "a", and only
    // then lends the verb its person.
    if (c_ == nullptr) return;
    MoverNodoAntes(c_, v_, dueno_);
    PrepararSujetoConA(e_, c_);
    SujetoDe(c_);
  }
  // Has no null test of its own: each row that calls it runs only when C is present, and CDe tests
  // C first.
  void CObjeto() { PrepararObjetoConA(e_, c_); }
  // Makes C the owner by means of "of" after X, for rows where X can take a possessive but C does
  // not pass the test for being written into it.
  void CDe(TNodoEsp* x) {
    if (c_ == nullptr || x == nullptr) return;
    MoverNodoDespues(c_, x, dueno_);
    AnteponerTexto(e_, c_, "of");
    CObjeto();
  }

  // ---- Texts.
  // "it happens" before the phrase, "that" after it.
  void H0En(TNodoEsp* x) {
    // The tense of "happen" comes from V, which in the twin is the main verb and not the
    // infinitive. The prefix is asked for without " to ", since the phrase itself follows it.
    if (x == nullptr) return;
    std::string h0;
    PrefijoHappenTo(ctx_, e_, v_->PrimeraPalabra, v_->LecturaElegida, false, h0);
    PonerTextoAntesEnPrimeraHoja(e_, x, h0.c_str(), 0);
    PonerTextoDespuesEnUltimaHoja(e_, x, "that", 0);
  }
  // "it happens to me that" before the phrase.
  void H1En(TNodoEsp* x, uint8_t k, bool antepuesto = false) {
    // Used when a clitic, not a phrase, names the person. Code 1 gives "it happens to me that";
    // code 10 gives "to him" as its object form, which loses its first three characters and ends
    // as "it happens to him that".
    if (x == nullptr) return;
    std::string h1;
    PrefijoHappenTo(ctx_, e_, v_->PrimeraPalabra, v_->LecturaElegida, true, h1);
    // The dative codes' object forms say "to him" already: "it happens to to him" is no English.
    std::string objeto = PronombreInglesObjeto(k);
    if (objeto.starts_with("to ")) objeto.erase(0, 3);
    h1 += objeto;
    h1 += " that";
    if (antepuesto) {
      AnteponerTexto(e_, x, h1.c_str());
    } else {
      PonerTextoAntesEnPrimeraHoja(e_, x, h1.c_str(), 0);
    }
  }
  void Particula(TNodoEsp* x) {
    std::string particula;
    // When no particle can be split from the English form, nothing is written. Otherwise it hangs
    // on the last leaf of X and so follows the object.
    if (x == nullptr || !SepararParticulaInglesa(e_, l_->PrimeraPalabra, l_->LecturaElegida, particula, false)) return;
    PonerTextoDespuesEnUltimaHoja(e_, x, particula.c_str(), 1);
  }
  // The companion word's English after X, once per call. The companion is
  // then used up, so that the clause order does not say it a second time.
  void Companera(TNodoEsp* x) {
    // An absent companion is marked by -1 in either field. If its English is empty the function
    // leaves before using it up, so the fields and the flag stay as they were.
    if (companeraPuesta_ || x == nullptr || l_->PalabraCompanera < 0 || l_->LecturaCompanera < 0) return;
    const TLecturaEsp* lc = LecturaDePalabra(e_, l_->PalabraCompanera, l_->LecturaCompanera);
    if (lc == nullptr || lc->FormaInglesa.Data == nullptr || lc->FormaInglesa.Data[0] == '\0') return;
    PonerTextoDespuesEnUltimaHoja(e_, x, lc->FormaInglesa.Data, 2);
    l_->PalabraCompanera = -1;
    l_->LecturaCompanera = -1;
    companeraPuesta_ = true;
  }
  // Companion "after V": after the verb of L.
  void CompaneraV() { Companera(l_); }

  void Posesivo(TNodoEsp* y, uint8_t k, TNodoEsp* dueno) {
    if (y != nullptr) PonerPosesivo(e_, y, k, false, dueno);
  }
  // The possessor the "a"-phrase names: its person, "she" for a feminine
  // third person.
  void PosesivoDeC(TNodoEsp* y) {
    // Hands C over as the named possessor, whereas PosesivoDePronombreDeC passes no owner and has
    // just a pronoun such as "his" written, for rows where C keeps a place of its own in the
    // sentence.
    if (c_ != nullptr) Posesivo(y, PronombreConGenero(ObtenerPersonaDeNodo(c_), ObtenerGeneroDeNodo(c_)), c_);
  }
  void PosesivoDePronombreDeC(TNodoEsp* y) {
    if (c_ != nullptr) Posesivo(y, ObtenerPronombreInglesDeNodo(e_, c_), nullptr);
  }

  bool Det(const TNodoEsp* x, uint8_t k) const { return x != nullptr && EsFraseDeterminadaCompatible(e_, x, k, false); }
  bool CabeC() const { return c_ != nullptr && TipoSemanticoCumpleRestriccion(c_->TipoSemantico, restriccion_); }
  // Asks whether the reading would accept a person at all. It serves the rows without an
  // "a"-phrase, where there is no phrase whose type could be tested as CabeC does.
  bool AdmitePersona() const { return TipoSemanticoCumpleRestriccion(kRestriccionPersona, restriccion_); }
  // First features 0, 1, 3 and 4: the impersonal "se" is simply "they".
  bool PrimerRasgoImpersonal() const { return rasgo1_ == 0 || rasgo1_ == 1 || rasgo1_ == 3 || rasgo1_ == 4; }
  // The start of the code-15 rows with an object phrase: the subject before
  // the verb, the object after it, and the subject the verb's own (the
  // Spanish subject's, else a third person); the clitic goes.
  void ComienzoDe15() {
    Antes(s_);
    Despues(p1_);
    if (s_ != nullptr) {
      // PersonaVerbo is left alone here, so the verb keeps the person it already had; SujetoDe
      // would overwrite it.
      v_->SujetoPropio = 0;
    } else {
      Tercera();
    }
    SinClitico();
  }
  // One of the three signs is enough. In the rows for code 9 it decides between the object phrase
  // as subject (false) and the person or the reading's own pronoun as subject (true).
  bool Ditransitivo() const {
    return subcategoria_ == 1 || numero_ == 2 || EsVerboDeTransmision(e_, l_->PrimeraPalabra, l_->LecturaElegida);
  }

  void TablaI();
  void TablaII();
  void ConP1YC();
  void SoloP1();
  void SoloC();
  void Ninguno();

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TNodoEsp* v_;
  TNodoEsp* l_;
  bool gemelo_;
  int32_t cantidad_;
  TNodoEsp* const* items_;
  // The clause node, passed to each move as the owner of the moved nodes. It is not the possessor
  // that the possessive helpers call dueno.
  TNodoEsp* dueno_;
  TNodoEsp* c_;
  TNodoEsp* p2_;
  TNodoEsp* p1_;
  TNodoEsp* s_;
  // Construction code of the reading. TablaI has rows for 0, 8, 10, 11 and 14, TablaII for 0, 8,
  // 9, 12 and 15; another code moves nothing and sets no subject.
  uint8_t f_ = 0;
  uint8_t subcategoria_ = 0;
  uint8_t rasgo1_ = 0;
  uint8_t numero_ = 0;
  int32_t palabras_ = 0;
  bool indicador4_ = false;
  uint8_t restriccion_ = 0;
  uint8_t r_ = 0;
  uint8_t c1_ = 0;  // the first clitic
  uint8_t cc_ = 0;  // the first clitic, else the second
  bool companeraPuesta_ = false;
};

// Rows for subcategory 8 and above. The choice runs from S to C to neither, and the object phrases
// P1 and P2 are not consulted.
void TPronominal::TablaI() {
  uint8_t f = f_;
  // Code 10 has a possessive row that needs indicator 4. Without it the code becomes 11 at once
  // and shares the "it happens" row with 0.
  if (f == 10 && !indicador4_) f = 11;
  if (s_ != nullptr) {
    if (f == 8 || f == 14) {
      SinCliticos();
      Antes(s_);
      if (c_ != nullptr) Despues(c_);
      return;
    }
    if (f == 10) {
      // With an "a"-phrase present just the first clitic is tested against the subject; without
      // one the second may stand in for it.
      const uint8_t k = c_ != nullptr ? c1_ : cc_;
      if (Det(s_, k)) {
        SinCliticos();
        Antes(s_);
        if (c_ != nullptr) {
          // C is placed before S first, then written in as its possessor, so that the two stand
          // together as one English phrase.
          AntesSiempre(c_, s_);
          PosesivoDeC(s_);
        } else {
          Posesivo(s_, k, nullptr);
          if (gemelo_) v_->SujetoPropio = 0;
        }
        CompaneraV();
        return;
      }
      // The subject cannot carry the possessor, so control goes on into the next test, which now
      // matches: "it happens to me that …" replaces "my …".
      f = 11;
    }
    if (f == 0 || f == 11) {
      Antes(s_);
      SinCliticos();
      SujetoDe(s_);
      if (c_ != nullptr) {
        // C ends before S, and the text wraps C alone, giving "it happens", the "a"-phrase,
        // "that", then the subject and its verb. Without C the clitic's pronoun fills that place
        // in front of S.
        CAntesDeS();
        H0En(c_);
      } else {
        H1En(s_, cc_);
      }
      CompaneraV();
    }
    return;
  }
  if (c_ != nullptr) {
    // A phrase whose semantic type fits the reading's restriction becomes the subject itself; one
    // that does not fit is kept as the person it happens to.
    if (f == 0 && CabeC()) {
      SinCliticos();
      CSujeto();
    } else if (f == 0 || f == 10 || f == 11) {
      SinCliticos();
      Tercera();
      Antes(c_);
      H0En(c_);
      CompaneraV();
    } else if (f == 8 || f == 14) {
      SinClitico();
      CSujeto();
    }
    return;
  }
  if (f == 0 && AdmitePersona()) {
    // "se me olvidó" with a person: the dative clitic is the English subject.
    uint8_t persona = 0;
    uint8_t genero = 0;
    ConvertirCodigoDePronombre(cc_, persona, genero);
    SinCliticos();
    v_->SujetoPropio = 1;
    v_->PronombreSujeto = persona;
    v_->PersonaVerbo = persona;
  } else if (f == 0 || f == 10 || f == 11) {
    SinCliticos();
    Tercera();
    // No phrase stands before the verb here, so the text goes on the first leaf of V itself.
    H1En(v_, cc_);
    CompaneraV();
  } else if (f == 8 || f == 14) {
    const uint8_t k = c1_;
    SinClitico();
    v_->MarcaDeLista = 1;
    Propio(k);
  }
}

// Rows for subcategories below 8, split by whether the object phrase and the "a"-phrase are
// present. S matters only in some rows for 12 and 15, and P2 only when code 0 meets subcategory 1
// without C.
void TPronominal::TablaII() {
  if (p1_ != nullptr && c_ != nullptr) {
    ConP1YC();
  } else if (p1_ != nullptr) {
    SoloP1();
  } else if (c_ != nullptr) {
    SoloC();
  } else {
    Ninguno();
  }
}

void TPronominal::ConP1YC() {
  const uint8_t k = c1_;
  switch (f_) {
    case 0:
    case 9:
      // An English form of several words is settled by its translation number first: 1 takes the
      // "they" row here, 4 and above leave the clause as it is, and 0, 2 and 3 go on to the rows
      // below.
      if (palabras_ > 1) {
        if (numero_ == 1) {
          They();
          JuntoA(p1_);
          SinClitico();
          MoverNodoDespues(c_, p1_, dueno_);
          CObjeto();
          // The particle hangs on P1 and the companion on C, which now follows P1, so each text
          // closes its own phrase.
          Particula(p1_);
          Companera(c_);
          return;
        }
        if (numero_ >= 4) return;
      }
      if (f_ == 0) {
        // Subcategory 1 makes the person the subject of the verb; otherwise "they" act and the
        // person moves into the "it happens … that" text.
        if (subcategoria_ == 1) {
          SinClitico();
          CSujeto();
          Despues(p1_);
          Particula(p1_);
          Resuelto();
          Companera(p1_);
        } else {
          They();
          SinClitico();
          Antes(c_);
          H0En(c_);
          Despues(p1_);
          Particula(p1_);
          Companera(p1_);
        }
        return;
      }
      if (!Ditransitivo()) {
        const bool detP1 = Det(p1_, k);
        Antes(p1_);
        SujetoDe(p1_);
        SinClitico();
        // C goes before P1 only when it follows the verb, as before the subject.
        const bool cTrasV = c_ != nullptr && Precede(v_, c_);
        // Three ways to say whose P1 is, from tightest to loosest: a possessive when both phrases
        // allow it, "of" when only P1 does, and "it happens" when P1 does not match the clitic.
        if (detP1 && Det(c_, 0)) {
          if (cTrasV) AntesSiempre(c_, p1_);
          PosesivoDeC(p1_);
        } else if (detP1) {
          CDe(p1_);
        } else {
          if (cTrasV) AntesSiempre(c_, p1_);
          H0En(c_);
        }
        Resuelto();
        CompaneraV();
      } else {
        CSujeto();
        SinClitico();
        AntesSiPrecede(p1_);
        Particula(p1_);
        Resuelto();
        Companera(p1_);
        if (indicador4_) PosesivoDePronombreDeC(p1_);
      }
      return;
    // The person is the subject and P1 the object, in the manner of "Juan forgot his keys"; the
    // possessive is added only under indicator 4.
    case 8:
      SinClitico();
      CSujeto();
      Despues(p1_);
      Particula(p1_);
      Companera(p1_);
      if (indicador4_) PosesivoDePronombreDeC(p1_);
      return;
    case 12:
      Antes(p1_);
      SinCliticos();
      SujetoDe(s_);
      Despues(c_);
      CObjeto();
      Companera(c_);
      if (indicador4_ && !gemelo_) PosesivoDePronombreDeC(p1_);
      return;
    case 15: {
      const bool detP1 = Det(p1_, k);
      const bool detC = Det(c_, 0);
      ComienzoDe15();
      if (detP1 && detC) {
        AntesSiempre(c_, p1_);
        PosesivoDeC(p1_);
      } else if (detP1) {
        CDe(p1_);
      } else {
        // ComienzoDe15 has already put S before V, so C can go in front of the whole clause:
        // before S, or before V when there is no S.
        AntesSiempre(c_, s_ != nullptr ? s_ : v_);
        H0En(c_);
      }
      Particula(p1_);
      Companera(p1_);
      return;
    }
    default:
      return;
  }
}

// Without an "a"-phrase the first clitic is what names the person, so k takes the part that C
// plays in ConP1YC.
void TPronominal::SoloP1() {
  const uint8_t k = c1_;
  switch (f_) {
    case 0:
      if (subcategoria_ == 1) {
        // When a second object phrase exists it becomes the subject, under "it happens to … that".
        // Otherwise the clitic is the subject: k 1 gives "I", with P1 as the object.
        if (p2_ != nullptr) {
          SinClitico();
          SujetoDe(p2_);
          Antes(p2_);
          H1En(p2_, k);
          Resuelto();
        } else {
          PropioDeClitico(k);
          SinClitico();
          Despues(p1_);
          Particula(p1_);
          Resuelto();
          Companera(p1_);
        }
      } else {
        They();
        SinClitico();
        H1En(v_, k);
        Despues(p1_);
        Particula(p1_);
        Companera(p1_);
      }
      return;
    case 8:
      PropioDeClitico(k);
      SinClitico();
      Despues(p1_);
      Particula(p1_);
      Companera(p1_);
      if (indicador4_) Posesivo(p1_, k, nullptr);
      return;
    case 9:
      // Translation number 3 is sent to the second branch even when the verb is not ditransitive,
      // so the clitic and not P1 becomes the subject.
      if (!Ditransitivo() && numero_ != 3) {
        Antes(p1_);
        SujetoDe(p1_);
        SinClitico();
        // With k 1, a matching phrase gets "my" in front of its noun; another keeps its article
        // and gets "it happens to me that" before it.
        if (Det(p1_, k)) {
          Posesivo(p1_, k, nullptr);
        } else {
          H1En(p1_, k, true);
        }
        Resuelto();
        CompaneraV();
      } else {
        PropioDeClitico(k);
        SinClitico();
        AntesSiPrecede(p1_);
        Particula(p1_);
        Resuelto();
        Companera(p1_);
      }
      return;
    case 12:
      Antes(p1_);
      // The surviving clitic is gathered in first place: 0 and 2 become 2 and 0, while 3 and 2
      // become 3 and 0.
      PonerClitico(cc_);
      l_->CliticoSegundo = 0;
      SujetoDe(p1_);
      CompaneraV();
      if (indicador4_ && !gemelo_) Posesivo(p1_, cc_, nullptr);
      return;
    case 15: {
      const bool detP1 = Det(p1_, k);
      ComienzoDe15();
      if (detP1) {
        Posesivo(p1_, k, nullptr);
      } else {
        H1En(s_ != nullptr ? s_ : v_, k);
      }
      Particula(p1_);
      Companera(p1_);
      return;
    }
    default:
      return;
  }
}

// The person is a phrase and there is no object phrase. Rows that still need an object put r_ in
// the clitic, so that the reading's own pronoun can stand for it.
void TPronominal::SoloC() {
  switch (f_) {
    case 0:
      // The plain "they" row keeps C as the object after the verb; with other first features C
      // moves to the front, inside the "it happens" text.
      if (PrimerRasgoImpersonal()) {
        They();
        SinClitico();
        Despues(c_);
        CObjeto();
        Particula(c_);
        Companera(c_);
      } else {
        PonerClitico(r_);
        They();
        Antes(c_);
        H0En(c_);
        CompaneraV();
      }
      return;
    case 8:
      PonerClitico(r_);
      CSujeto();
      CompaneraV();
      return;
    case 9:
      SinClitico();
      // The order of the tests matters: a C that fits the restriction is the subject even for a
      // ditransitive verb, and only then does Ditransitivo choose between "it happens" and C after
      // the verb.
      if (CabeC()) {
        CSujeto();
        Resuelto();
        CompaneraV();
      } else if (!Ditransitivo()) {
        Propio(r_);
        Antes(c_);
        H0En(c_);
        CompaneraV();
      } else {
        Despues(c_);
        Propio(r_);
        Resuelto();
        Companera(c_);
      }
      return;
    case 12:
      SinCliticos();
      Tercera();
      Despues(c_);
      CObjeto();
      Companera(c_);
      return;
    case 15:
      CliticoDe15();
      if (s_ != nullptr) {
        Antes(s_);
        SujetoDe(s_);
        // S is moved before V first, so placing C before S yields C, S, V.
        AntesSiempre(c_, s_);
      } else {
        Tercera();
        AntesSiempre(c_, v_);
      }
      H0En(c_);
      CompaneraV();
      return;
    default:
      return;
  }
}

// No phrase is left to name anyone, so the subject and the person come from the clitic code k and
// the reading's own pronoun r_.
void TPronominal::Ninguno() {
  const uint8_t k = c1_;
  switch (f_) {
    case 0:
      // The clitic is left untouched in this case; the other branch overwrites it with r_, which
      // is why k was read beforehand.
      if (PrimerRasgoImpersonal()) {
        They();
      } else {
        PonerClitico(r_);
        They();
        H1En(v_, k);
      }
      CompaneraV();
      return;
    case 8:
      // Subcategory 6 gets no object clitic; the others get r_. With k 1 and r_ 8 the subject is
      // "I" and the clitic is that of "it".
      PonerClitico(subcategoria_ == 6 ? 0 : r_);
      v_->MarcaDeLista = 1;
      Propio(k);
      CompaneraV();
      return;
    case 9:
      if (AdmitePersona()) {
        Propio(k);
        SinClitico();
        Resuelto();
      } else if (!Ditransitivo()) {
        SinClitico();
        Propio(r_);
        H1En(v_, k);
      } else {
        SinClitico();
        // The person's code moves from first to second clitic, because r_ takes over as the
        // subject and the person must still be there to be said.
        l_->CliticoSegundo = k;
        Propio(r_);
        Resuelto();
      }
      CompaneraV();
      return;
    case 12:
      PonerClitico(cc_);
      l_->CliticoSegundo = 0;
      Tercera();
      CompaneraV();
      return;
    case 15:
      // k still holds the old first clitic: from 1 and 3, L is left with 3 in first place while
      // the text says "it happens to me that".
      CliticoDe15();
      if (s_ != nullptr) {
        Antes(s_);
        v_->SujetoPropio = 0;
        H1En(s_, k);
      } else {
        Tercera();
        H1En(v_, k);
      }
      CompaneraV();
      return;
    default:
      return;
  }
}

}  // namespace

// V is passed twice, as the bearer of the subject and as the source of the reading, which is the
// ordinary case without a twin.
void TransferirPronominal(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* v, int32_t, int32_t cantidad,
                          TNodoEsp* const* items, TNodoEsp* clausula, TNodoEsp* conA, TNodoEsp* pronombre2,
                          TNodoEsp* pronombre1, TNodoEsp* sujeto) {
  if (v == nullptr) return;
  TPronominal(ctx, e, v, v, false, cantidad, items, clausula, conA, pronombre2, pronombre1, sujeto).Aplicar();
}

void TransferirPronominalConInfinitiva(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* v, int32_t tipo,
                                       int32_t cantidad, TNodoEsp* const* items, TNodoEsp* clausula,
                                       TNodoEsp* infinitiva, TNodoEsp* conA, TNodoEsp* pronombre2,
                                       TNodoEsp* pronombre1, TNodoEsp* sujeto, TNodoEsp* verboInfinitivo) {
  if (v == nullptr) return;
  // The twin needs both an infinitive verb and a clause that passes the "se" test; failing either,
  // the main verb's own reading selects the row.
  if (verboInfinitivo == nullptr ||
      !ClausulaConSeEnVerboOInfinitivo(e, v->PrimeraPalabra, v->LecturaElegida, infinitiva)) {
    TransferirPronominal(ctx, e, v, tipo, cantidad, items, clausula, conA, pronombre2, pronombre1, sujeto);
    return;
  }
  TPronominal(ctx, e, v, verboInfinitivo, true, cantidad, items, clausula, conA, pronombre2, pronombre1, sujeto)
      .Aplicar();
}

}  // namespace parlino
