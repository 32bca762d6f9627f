/*
 * Recognizes a relative clause at a position, with or without a relative word in front, and links
 * its verb to the antecedent as subject or object. Relativa first consumes the relative word, then
 * tries an infinitive clause or one of four modes chosen from the arguments. A mode builds rival
 * clauses from groups of pattern numbers, each held in its own slot, marks them, drops the weaker
 * ones and releases the first survivor in a fixed order. The start position and relativo_ must be
 * settled before a pattern is tried, since builders and rules read both.
 */
#include "qtxpro/engine/spanish_english/parser/RelativeClauseWithAntecedent.h"

#include <array>
#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

// Tells whether the new verb can have the same subject as the earlier one. A missing verb on
// either side gives false, so without a main verb the callers give the new verb a subject of its
// own.
bool VerboCompartePersona(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TNodoEsp* anterior,
                          const TNodoEsp* nuevo) {
  if (anterior == nullptr || nuevo == nullptr) return false;
  // An earlier verb that already has an antecedent subject is accepted without comparing person or
  // MarcaDeVerbo.
  if (anterior->SujetoAntecedente != nullptr) return true;
  int32_t lectura = 255;
  // The reading found is not used; only the fact that the word can be a verb in that person
  // counts.
  return PuedeSerVerboConPersonaYRestriccion(ctx, e, nuevo->PrimeraPalabra, lectura, anterior->PersonaVerbo, 0) &&
         anterior->MarcaDeVerbo == nuevo->MarcaDeVerbo;
}

namespace {

bool EsPronominal(const TRegGlobalEsp* e, const TNodoEsp* verbo) {
  return verbo != nullptr && TieneSePronominalLectura(e, verbo->PrimeraPalabra, verbo->LecturaElegida);
}

bool ClausulaPronominal(const TRegGlobalEsp* e, TNodoEsp* clausula) {
  return clausula != nullptr && EsPronominal(e, BuscarVerboDeClausula(clausula));
}

// One candidate slot: it owns its clause.
class TRanura {
 public:
  explicit TRanura(TRegGlobalEsp* e) : n_(e) {}
  TNodoEsp* get() const { return n_.get(); }
  explicit operator bool() const { return n_.get() != nullptr; }
  // A null node leaves the slot empty, which is how a pattern that failed shows in the bool test.
  void Poner(TNodoEsp* c) { n_.Reset(c); }
  void Quitar() { n_.Reset(); }
  TNodoEsp* Soltar() { return n_.Soltar(); }
  TNodoEsp* Verbo() const { return n_.get() != nullptr ? BuscarVerboDeClausula(n_.get()) : nullptr; }

 private:
  TNodoPropio n_;
};

class Relativa {
 public:
  Relativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, const TRelativaConAntecedente& a)
      : ctx_(ctx), e_(e), p_(p), a_(a) {
    // Without a main clause nm_ and vm_ stay null, and the modes skip the attempts that need its
    // noun phrase.
    if (a.Principal != nullptr) {
      nm_ = BuscarFraseNominalDeClausula(a.Principal);
      vm_ = BuscarVerboDeClausula(a.Principal);
    }
  }

  bool Ejecutar(TNodoEsp*& nodo) {
    TNodoPropio relativa(e_, CrearNodo(e_, nodo::kClausulaRelativa, 0));
    relativa.get()->PrimeraPalabra = p_;
    int32_t p = p_;
    TNodoEsp* elegida = nullptr;
    // Only a word of category 'B' with subcategory 2 to 10 can open the clause. The matching
    // reading is taken from LecturaSeleccionada at once, before another category test can replace
    // it.
    if (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, p, 'B', 2, 10)) {
      const uint8_t r = e_->LecturaSeleccionada;
      conQue_ = EsExpresionConQue(e_, p, r);
      bool forma = conQue_;
      for (const char* f : {"que", "quien", "a quien", "cual"}) forma = forma || LecturaTieneFormaEspanola(e_, p, r, f);
      if (forma) {
        TNodoEsp* hoja = CrearHojaDePalabra(e_, nodo::kConjuncion, p, r);
        hoja->MarcaDeVerbo = 1;
        AgregarHijo(relativa.get(), hoja);
        ++p;
        relativo_ = true;
      } else {
        conQue_ = false;
      }
    }
    // The patterns start at p_, so it must move past the relative word first. With "que" at 5, the
    // clause is read from 6.
    p_ = p;
    // A null result here is not a failure: the modes below still get their turn.
    if (!relativo_ && a_.Principal != nullptr) elegida = Infinitiva();
    if (elegida == nullptr) {
      // H overrides the other conditions. After that, Palabra other than -1 means a preposition is
      // at hand: with a relative word it leads to ModoW, without one to ModoN. An opening that
      // satisfies conQue_ goes to ModoW even with no such position.
      if (a_.H) {
        elegida = ModoK();
      } else if (relativo_ && (a_.Palabra != -1 || conQue_)) {
        elegida = ModoW();
      } else if (!relativo_ && a_.Palabra != -1) {
        elegida = ModoN();
      } else {
        elegida = ModoX();
      }
    }
    if (elegida == nullptr) return false;
    p += ContarPalabrasDeNodo(elegida);
    AgregarHijo(relativa.get(), elegida);
    // UltimaPalabra is the position after the clause. With "que" at 5 and a clause of three words,
    // p goes from 6 to 9 and the node covers 5 to 8.
    relativa.get()->UltimaPalabra = p;
    nodo = relativa.Soltar();
    return true;
  }

 private:
  // The opening without a relative word inside a clause that governs an
  // infinitive: the relative is itself an infinitive clause.
  TNodoEsp* Infinitiva() {
    TNodoEsp* m = a_.Principal;
    TNodoEsp* primera = m->PrimerHijo;
    if (primera != nullptr && primera->Tipo == nodo::kConstruccionConNexo) primera = primera->PrimerHijo;
    TNodoEsp* clausula = primera;
    while (clausula != nullptr && clausula->Tipo != nodo::kClausula) clausula = clausula->Siguiente;
    // The infinitive reading needs a main clause that is itself an infinitive clause, or one whose
    // first inner clause has a type accepted by EsTipoDeClausula25a37.
    if (!(clausula != nullptr && EsTipoDeClausula25a37(clausula->TipoDePatron)) && m->Tipo != nodo::kClausulaInfinitiva) {
      return nullptr;
    }
    TNodoEsp* verbo = m->Tipo == nodo::kClausulaInfinitiva ? BuscarVerboDeClausulaTipo13(e_, m) : BuscarVerboDeClausula(m);
    const bool reflexivo = verbo != nullptr && EsVerboConCliticoReflexivo(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    std::array<TRanura, 4> r{TRanura(e_), TRanura(e_), TRanura(e_), TRanura(e_)};
    const uint8_t patrones[] = {2, 14, 16, 20};
    // All four patterns are tried before one is chosen, because the choice depends on which of the
    // others succeeded.
    for (int i = 0; i < 4; ++i) {
      TArgumentosDeInfinitiva inf;
      inf.TipoDeClausula = patrones[i];
      inf.Reflexivo = reflexivo;
      inf.Nivel = a_.Nivel;
      TNodoEsp* c = nullptr;
      if (!ReconocerClausulaDeInfinitivo(ctx_, e_, p_, inf, c)) {
        // A failed attempt may leave nodes in c; they are freed here so that the slot receives
        // null.
        LiberarListaDeNodos(e_, c);
        c = nullptr;
      }
      r[i].Poner(c);
    }
    // Pattern 2 wins unless its Implicito is set and pattern 14 also fits. Without pattern 2 the
    // order is 16, 20 and then 14, so 14 comes last although it sits in the second slot.
    TRanura* elegido = r[0] ? (r[1] && r[0].get()->Implicito != 0 ? &r[1] : &r[0])
                       : r[2] ? &r[2]
                       : r[3] ? &r[3]
                       : r[1] ? &r[1]
                              : nullptr;
    if (elegido == nullptr) return nullptr;
    TNodoEsp* elegida = elegido->Soltar();
    if (TNodoEsp* v = BuscarVerboDeClausula(elegida)) {
      if (clausula != nullptr) PonerClausulaDeReferencia(e_, v, clausula);
      // The preposition is recorded on the infinitive's verb as its companion word.
      if (a_.Palabra != -1) {
        v->PalabraCompanera = a_.Palabra;
        v->LecturaCompanera = a_.Lectura;
      }
    }
    return elegida;
  }

  // The first of the patterns that the builder accepts at the position, in
  // the plain pass and then in the one that reads multi-word verbs.
  TNodoEsp* Patron(std::initializer_list<uint8_t> tipos, TNodoEsp* antecedente, bool conTexto,
                   bool sinContexto = false) {
    TArgumentosDeClausula c;
    c.Contexto = ctx_;
    c.Estado = e_;
    c.Posicion = p_;
    c.Nivel = a_.Nivel;
    // With sinContexto the builder gets only the position and level, so the words are read as an
    // ordinary clause and not as a relative one.
    if (!sinContexto) {
      c.ModoRelativo = 1;
      c.Antecedente = antecedente;
      c.NodoDeContexto = a_.Contexto;
      if (conTexto) {
        c.TextoDeComplemento = a_.Texto;
        c.LecturaRelativa = a_.Lectura;
        c.PalabraRelativa = a_.Palabra;
      }
    }
    // The first success wins, so the order of the list is a priority. For {9, 5} the attempts are
    // 9 in pass 0, 9 in pass 1, 5 in pass 0 and 5 in pass 1.
    for (const uint8_t tipo : tipos) {
      for (const uint8_t pasada : {uint8_t{0}, uint8_t{1}}) {
        TNodoEsp* r = nullptr;
        if (ServiciosDe(e_).ConstruirClausulaDeTipo(c, pasada, tipo, r) && r != nullptr) return r;
        LiberarListaDeNodos(e_, r);
      }
    }
    return nullptr;
  }

  void Sujeto(TRanura& r, const TNodoEsp* sujeto) {
    if (TNodoEsp* v = r.Verbo()) PonerSujetoAntecedente(e_, v, sujeto, 1);
  }
  void Objeto(TRanura& r, const TNodoEsp* objeto) {
    if (TNodoEsp* v = r.Verbo()) PonerObjetoAntecedente(e_, v, objeto);
  }
  bool Comparte(const TRanura& r) { return VerboCompartePersona(ctx_, e_, vm_, r.Verbo()); }
  // SujetoPropio marks a verb that cannot take over the main verb's subject.
  void PropioSiNoComparte(TRanura& r) {
    if (!Comparte(r)) {
      if (TNodoEsp* v = r.Verbo()) v->SujetoPropio = 1;
    }
  }
  // The slot must be filled; there is no null test here.
  void Marca(TRanura& r, uint8_t m) { r.get()->MarcaRelativa = m; }

  // The verb's first clitic stands for the main clause's noun phrase.
  bool ConcordarClitico(TRanura& r) {
    TNodoEsp* v = r.Verbo();
    if (nm_ == nullptr || v == nullptr) return false;
    uint8_t persona = 0;
    uint8_t genero = 0;
    ConvertirCodigoDePronombre(v->CliticoPrimero, persona, genero);
    // The clitic stands for the noun phrase only when the persons agree and the clause has no
    // complement with "a" that already fills that place.
    if (ObtenerPersonaDeNodo(nm_) != persona || BuscarComplementoConA(r.get()) != nullptr) return false;
    PonerContextoVerbal(e_, v, nm_);
    // Only a third-person clitic is replaced by the pronoun that fits the noun phrase; other
    // persons keep their code.
    if (persona == 3) v->CliticoPrimero = ObtenerPronombreInglesDeNodo(e_, nm_);
    return true;
  }
  // ConThat is set whether or not the clitic agrees. The clause must have a verb, which callers
  // ensure by finding it pronominal first.
  void ConThatYClitico(TRanura& r, bool propioSiNo) {
    r.get()->ConThat = 1;
    if (!ConcordarClitico(r) && propioSiNo) r.Verbo()->SujetoPropio = 1;
  }

  // With NM (or else A2) as antecedent: dropped when its verb or VM is
  // pronominal, else its subject is VM's antecedent subject or A2.
  bool ComoK3(TRanura& r, bool conNM) {
    if (!r) return false;
    if (ClausulaPronominal(e_, r.get()) || EsPronominal(e_, vm_)) {
      r.Quitar();
      return false;
    }
    Sujeto(r, conNM ? (vm_ != nullptr ? vm_->SujetoAntecedente : nullptr) : a_.SegundoAntecedente);
    return true;
  }
  // Returns whether the slot is still filled, so a caller can test and go on in one condition.
  bool QuitarSiPronominal(TRanura& r) {
    if (r && ClausulaPronominal(e_, r.get())) r.Quitar();
    return static_cast<bool>(r);
  }

  // Relative marks, then the classified pronominal verbs.
  template <size_t N>
  void Filtrar(std::array<TRanura*, N> c) {
    FiltrarPorMarcas(c);
    FiltrarPorVerboPronominalClasificado(c);
  }
  // Unmarked clauses beat marked ones, and mark 1 beats mark 2. Marks {0, 1, 2} leave only the 0,
  // {1, 2} leave the 1, and {2, 2} leave both, since nothing better is there.
  template <size_t N>
  void FiltrarPorMarcas(std::array<TRanura*, N> c) {
    bool todas = true;
    bool uno = false;
    bool alguna = false;
    for (TRanura* r : c) {
      if (!*r) continue;
      alguna = true;
      if (r->get()->MarcaRelativa == 0) todas = false;
      if (r->get()->MarcaRelativa == 1) uno = true;
    }
    if (alguna) {
      for (TRanura* r : c) {
        if (!*r) continue;
        const uint8_t m = r->get()->MarcaRelativa;
        if ((todas && uno && m == 2) || (!todas && m != 0)) r->Quitar();
      }
    }
  }
  // One classified pronominal verb is enough to remove each clause without one; if there is none,
  // nothing changes.
  template <size_t N>
  void FiltrarPorVerboPronominalClasificado(std::array<TRanura*, N> c) {
    bool hay = false;
    for (TRanura* r : c) hay = hay || (*r && VerboEsPronominalClasificado(e_, r->get()));
    if (!hay) return;
    for (TRanura* r : c) {
      if (*r && !VerboEsPronominalClasificado(e_, r->get())) r->Quitar();
    }
  }

  // No attempt in this mode uses the antecedent itself. Subjects come from the main clause or the
  // second antecedent, and the patterns are also tried with no antecedent at all.
  TNodoEsp* ModoK() {
    TRanura k1(e_), k2(e_), k3(e_), k4(e_), k5(e_);
    k1.Poner(Patron({1, 3, 4, 7, 10, 12, 16, 22, 23}, nullptr, false));
    QuitarSiPronominal(k1);
    k2.Poner(Patron({13, 15}, nullptr, false));
    QuitarSiPronominal(k2);
    TNodoEsp* ant = nm_ != nullptr ? nm_ : a_.SegundoAntecedente;
    if (ant != nullptr) {
      k3.Poner(Patron({2, 6, 17, 19, 21}, ant, false));
      ComoK3(k3, nm_ != nullptr);
    }
    k4.Poner(Patron({2, 6, 17, 19, 21}, nullptr, false));
    // This is the same pattern group as k3 without an antecedent. If its verb cannot share the
    // main verb's subject, mark 2 makes it lose to unmarked clauses and to those with mark 1.
    if (QuitarSiPronominal(k4) && !Comparte(k4)) {
      Marca(k4, 2);
      k4.Verbo()->SujetoPropio = 1;
    }
    bool hecho = false;
    for (TNodoEsp* x : {nm_, a_.SegundoAntecedente}) {
      if (x == nullptr || hecho) continue;
      k5.Poner(Patron({14}, x, false));
      if (k5) {
        ComoK3(k5, x == nm_);
        // Set even if ComoK3 has just dropped the clause: a match with an antecedent, once
        // rejected, must not come back through the attempt without one.
        hecho = true;
      }
    }
    if (!hecho) {
      k5.Poner(Patron({14}, nullptr, false));
      if (QuitarSiPronominal(k5)) {
        Marca(k5, 1);
        PropioSiNoComparte(k5);
      }
    }
    Filtrar(std::array<TRanura*, 5>{&k1, &k2, &k3, &k4, &k5});
    if (k1) return k1.Soltar();
    if (k2) return k2.Soltar();
    if (k3) return k3.Soltar();
    if (k4 && !(k5 && PrefiereSegundaClausula(e_, k4.get(), k5.get()))) return k4.Soltar();
    if (k5) {
      // Mark 1 on k5 comes only from the attempt without an antecedent, and that is the case that
      // gets ConThat.
      if (k5.get()->MarcaRelativa == 1) k5.get()->ConThat = 1;
      return k5.Soltar();
    }
    return nullptr;
  }

  // The antecedent is the object in patterns 9, 5 and 8, and the subject in 14 and in the group
  // that starts with 2.
  TNodoEsp* ModoW() {
    TNodoEsp* A = a_.Antecedente;
    TRanura w1(e_), w2(e_), w3(e_), w4(e_);
    w1.Poner(Patron({9, 5}, nullptr, false));
    if (QuitarSiPronominal(w1)) Objeto(w1, A);
    w2.Poner(Patron({14}, A, false));
    if (w2) Sujeto(w2, A);
    w3.Poner(Patron({2, 6, 17, 19, 21}, A, false));
    if (w3) Sujeto(w3, A);
    if (a_.SegundoAntecedente != nullptr) {
      w4.Poner(Patron({8}, a_.SegundoAntecedente, false));
      if (w4) {
        Sujeto(w4, a_.SegundoAntecedente);
        w4.Verbo()->TipoDeSujeto = 1;
        Objeto(w4, A);
        // Pattern 14 is built again after pattern 8 has succeeded. The new clause replaces the old
        // one, so its subject link must be set again, and a failure now leaves w2 empty.
        if (w2) {
          w2.Poner(Patron({14}, A, false));
          if (w2) Sujeto(w2, A);
        }
      }
    } else {
      w4.Poner(Patron({8}, nullptr, false));
      if (w4) {
        Objeto(w4, A);
        PropioSiNoComparte(w4);
      }
    }
    // If the same words also fit with the antecedent as subject, a clause of a type with object
    // gives way to w3.
    if (w1 && w3 && EsTipoDeClausulaConObjeto(w1.get()->TipoDePatron)) w1.Quitar();
    if (w1) return w1.Soltar();
    if (w2) {
      // When both 14 and 8 fit, 14 is tried once more, then 8. If both fail this time, the w2
      // already held is returned.
      if (w4) {
        TRanura otra(e_);
        otra.Poner(Patron({14}, A, false));
        if (otra) {
          Sujeto(otra, A);
        } else {
          otra.Poner(Patron({8}, nullptr, false));
          if (otra) Objeto(otra, A);
        }
        if (otra) w2.Poner(otra.Soltar());
      }
      return w2.Soltar();
    }
    if (w3) return w3.Soltar();
    if (w4) return w4.Soltar();
    return nullptr;
  }

  // Two families compete here. Attempts with conTexto true hand the preposition to the builder as
  // the clause's complement; those with false leave it out and, where they are linked, tie the
  // verb to the antecedent.
  TNodoEsp* ModoN() {
    TNodoEsp* A = a_.Antecedente;
    TRanura n1(e_), n2(e_), n3(e_), n4(e_), n5(e_), n6(e_), n7(e_), n8(e_), n8b(e_), n9(e_);
    auto comoN1 = [&](TRanura& r) {
      if (!r) return;
      TNodoEsp* v = r.Verbo();
      if (v != nullptr) {
        v->PalabraCompanera = a_.Palabra;
        v->LecturaCompanera = a_.Lectura;
      }
      if (nm_ != nullptr && EsPronominal(e_, v)) ConThatYClitico(r, false);
    };
    n1.Poner(Patron({1, 3, 4, 7, 10, 12, 16, 22, 23}, nullptr, true));
    comoN1(n1);
    n2.Poner(Patron({9, 5}, nullptr, false));
    if (n2) {
      // Mark 1 for pattern 9 and 2 for pattern 5 let the mark filter prefer 9 when all candidates
      // are marked.
      Marca(n2, n2.get()->TipoDePatron == 9 ? 1 : 2);
      if (QuitarSiPronominal(n2)) Objeto(n2, A);
    }
    n3.Poner(Patron({13, 15}, nullptr, true));
    comoN1(n3);
    if (TNodoEsp* ant = nm_ != nullptr ? nm_ : a_.SegundoAntecedente) {
      n4.Poner(Patron({2, 6, 17, 19, 21}, ant, true));
      ComoK3(n4, nm_ != nullptr);
    }
    n5.Poner(Patron({2, 6, 17, 19, 21}, A, false));
    if (n5) {
      Marca(n5, 1);
      Sujeto(n5, A);
    }
    n6.Poner(Patron({2, 6, 17, 19, 21, 26}, nullptr, true));
    if (n6) {
      if (ClausulaPronominal(e_, n6.get())) {
        ConThatYClitico(n6, false);
      } else if (!Comparte(n6)) {
        Marca(n6, 2);
        n6.Verbo()->SujetoPropio = 1;
      }
    }
    bool n7Hecho = false;
    for (TNodoEsp* x : {nm_, a_.SegundoAntecedente}) {
      if (x == nullptr || n7Hecho) continue;
      n7.Poner(Patron({8}, x, false));
      if (!n7) continue;
      // Set before the pronominal test, so a clause dropped there also rules out the attempt
      // without an antecedent further down.
      n7Hecho = true;
      if (ClausulaPronominal(e_, n7.get()) || EsPronominal(e_, vm_)) {
        n7.Quitar();
      } else {
        // When the main noun phrase is the antecedent, the subject is the one its verb already
        // has, which may be null; otherwise it is the second antecedent.
        Sujeto(n7, x == nm_ ? (vm_ != nullptr ? vm_->SujetoAntecedente : nullptr) : a_.SegundoAntecedente);
        Objeto(n7, A);
        Marca(n7, 1);
      }
    }
    if (!n7Hecho) {
      n7.Poner(Patron({8}, nullptr, false));
      if (n7) {
        PropioSiNoComparte(n7);
        Marca(n7, 1);
        Objeto(n7, A);
      }
    }
    // n8Solo records that n8 was built without an antecedent. Only such an n8 may push out the
    // other family below.
    bool n8Solo = false;
    bool n8Hecho = false;
    for (TNodoEsp* x : {nm_, a_.SegundoAntecedente}) {
      if (x == nullptr || n8Hecho) continue;
      n8.Poner(Patron({14}, x, true));
      if (!n8) continue;
      n8Hecho = true;
      ComoK3(n8, x == nm_);
    }
    if (!n8Hecho) {
      n8b.Poner(Patron({14}, A, false));
      if (n8b) {
        Sujeto(n8b, A);
        Marca(n8b, 1);
      }
      n8.Poner(Patron({14}, nullptr, true));
      if (n8) {
        n8Solo = true;
        if (ClausulaPronominal(e_, n8.get())) {
          ConThatYClitico(n8, true);
        } else {
          Marca(n8, 1);
          PropioSiNoComparte(n8);
        }
      }
    }
    // Pattern 8 with the preposition counts only for a pronominal verb.
    n9.Poner(Patron({8}, nullptr, true));
    if (n9) {
      if (ClausulaPronominal(e_, n9.get())) {
        ConThatYClitico(n9, true);
      } else {
        n9.Quitar();
      }
    }
    // The mode's own rule stands between the marks and the classified
    // pronominal verbs: what it drops cannot make the others go.
    const std::array<TRanura*, 10> todas{&n1, &n2, &n3, &n4, &n5, &n6, &n7, &n8, &n8b, &n9};
    FiltrarPorMarcas(todas);
    // If a clause that takes the preposition as complement survives the marks, those built without
    // it go. An n8 found through an antecedent does not have this effect.
    if (n1 || n3 || n4 || n6 || (n8 && n8Solo) || n9) {
      n2.Quitar();
      n5.Quitar();
      n7.Quitar();
      n8b.Quitar();
    }
    FiltrarPorVerboPronominalClasificado(todas);
    auto conThat = [](TRanura& r) {
      r.get()->ConThat = 1;
      return r.Soltar();
    };
    if (n1) return conThat(n1);
    if (n2) return conThat(n2);
    if (n3) return conThat(n3);
    // n4 is released without ConThat, as its subject was found through the antecedent passed to
    // it.
    if (n4) return n4.Soltar();
    if (n5) return conThat(n5);
    if (n6 && !(n8 && PrefiereSegundaClausula(e_, n6.get(), n8.get()))) return conThat(n6);
    if (n9) return conThat(n9);
    if (n7) {
      // A pronominal n7 gives way to the pattern 14 clause that has the antecedent as subject.
      if (n8b && ClausulaPronominal(e_, n7.get())) return conThat(n8b);
      return conThat(n7);
    }
    if (n8) {
      if (n8.get()->MarcaRelativa == 1) n8.get()->ConThat = 1;
      return n8.Soltar();
    }
    if (n8b) return conThat(n8b);
    return nullptr;
  }

  TNodoEsp* ModoX() {
    TNodoEsp* A = a_.Antecedente;
    const bool sinRelativoConA2 = !relativo_ && a_.SegundoAntecedente != nullptr;
    TRanura x1(e_), x2(e_), x4(e_), x5(e_);
    // The compound patterns count only when the clause inside them has pattern 8; otherwise the
    // slot is emptied and 9 and 5 are tried.
    for (const uint8_t t : {29, 25, 36}) {
      x1.Poner(Patron({t}, nullptr, false));
      if (x1 && TieneSubclausulaDePatron(e_, x1.get(), 8)) break;
      x1.Quitar();
    }
    if (!x1) x1.Poner(Patron({9, 5}, nullptr, false));
    if (QuitarSiPronominal(x1)) Objeto(x1, A);

    // For a prepositional phrase the builder is given its last noun group as antecedent, while the
    // subject and object links below still point to the whole phrase.
    TNodoEsp* manejado = A;
    if (A != nullptr && A->Tipo == nodo::kFrasePreposicional) {
      if (TNodoEsp* g = BuscarUltimoGrupoNominal(A)) manejado = g;
    }
    // A compound clause is kept only if its inner clause has one of the listed patterns, and the
    // early return leaves it in x2. Otherwise the simple group is tried, and its failure leaves x2
    // empty.
    auto probarX2 = [&](TNodoEsp* ant) {
      for (const uint8_t t : {30, 26}) {
        x2.Poner(Patron({t}, ant, false));
        if (x2) {
          for (const uint8_t s : {2, 16, 17, 19, 21}) {
            if (TieneSubclausulaDePatron(e_, x2.get(), s)) return;
          }
        }
        x2.Quitar();
      }
      x2.Poner(Patron({2, 6, 17, 19, 21}, ant, false));
    };
    probarX2(manejado);
    if (!x2 && A != nullptr && A->Tipo == nodo::kFrasePreposicional && TieneCoordinacionFrasePreposicional(A)) {
      // The copy of the coordinated object serves only for this attempt and is owned by this
      // block; the subject link set later names A.
      TNodoPropio copia(e_, CopiarObjetoDePreposicional(e_, A));
      if (copia.get() != nullptr) probarX2(copia.get());
    }
    if (!x2) {
      x2.Poner(Patron({28, 11}, A, false));
      // Patterns 28 and 11 are refused for a third-person verb with one simple clitic when the
      // main verb has MarcaDeVerbo set.
      if (x2 && vm_ != nullptr && vm_->MarcaDeVerbo != 0) {
        TNodoEsp* v = x2.Verbo();
        if (v != nullptr && EsVerboTerceraPersonaConCliticoSimple(e_, v->PrimeraPalabra, v->LecturaElegida)) x2.Quitar();
      }
    }
    if (x2) {
      if (sinRelativoConA2) x2.get()->ConThat = 1;
      if (QuitarSiPronominal(x2)) Sujeto(x2, A);
    }

    bool saltarX4 = false;
    if (nm_ != nullptr) {
      TRanura x3(e_);
      x3.Poner(Patron({8}, nm_, false));
      if (QuitarSiPronominal(x3)) {
        Sujeto(x3, vm_ != nullptr ? vm_->SujetoAntecedente : nullptr);
        Objeto(x3, A);
        // The clause built on the main noun phrase takes the place of x4, and the attempts without
        // an antecedent are skipped.
        x4.Poner(x3.Soltar());
        saltarX4 = true;
      }
    }
    if (!saltarX4) {
      x4.Poner(Patron({8}, nullptr, false));
      if (!x4) {
        for (const uint8_t t : {30, 26}) {
          x4.Poner(Patron({t}, nullptr, false));
          if (x4 && TieneSubclausulaDePatron(e_, x4.get(), 8)) break;
          x4.Quitar();
        }
      }
      if (x4) {
        // If the same words form an ordinary pattern 2 clause whose Implicito is 0, the reading
        // with the antecedent as object is dropped.
        TNodoPropio sola(e_, Patron({2}, nullptr, false, true));
        if (sola.get() != nullptr && sola.get()->Implicito == 0) x4.Quitar();
      }
      if (x4) {
        TNodoEsp* v = x4.Verbo();
        Objeto(x4, A);
        if (ClausulaPronominal(e_, x4.get())) {
          if (!relativo_) x4.get()->ConThat = 1;
          if (!ConcordarClitico(x4) && v != nullptr) v->SujetoPropio = 1;
        } else if (v != nullptr && ObtenerTiempoDeNodo(e_, v) == 9) {
          // A verb that is not pronominal and has tense 9 cannot carry the antecedent as object
          // here.
          x4.Quitar();
        } else if (v != nullptr && TieneSeNoPronominalLectura(e_, v->PrimeraPalabra, v->LecturaElegida) &&
                   !FormaEspanolaTerminaEnSe(e_, v->PrimeraPalabra, v->LecturaElegida)) {
          x4.Quitar();
        } else if (v != nullptr) {
          if (!Comparte(x4)) {
            v->SujetoPropio = 1;
          } else {
            v->TipoDeSujeto = 2;
          }
        }
      }
    }

    x5.Poner(Patron({14}, manejado, false));
    if (x5) {
      Sujeto(x5, A);
      if (ClausulaPronominal(e_, x5.get())) {
        if (!relativo_) x5.get()->ConThat = 1;
        ConcordarClitico(x5);
      } else if (sinRelativoConA2) {
        x5.get()->ConThat = 1;
      }
    } else if (sinRelativoConA2) {
      // No clause of pattern 14 was found with the antecedent, but one with the second antecedent
      // exists: the whole recognition is given up, including x1, x2 and x4.
      TNodoPropio conA2(e_, Patron({14}, a_.SegundoAntecedente, false));
      if (conA2.get() != nullptr) return nullptr;
    }

    // x1 has the antecedent as object and x2 as subject. Only a third-person verb with one simple
    // clitic leaves the decision to the combination codes; with other verbs x1 goes.
    if (x1 && x2 && EsTipoDeClausulaConObjeto(x1.get()->TipoDePatron)) {
      TNodoEsp* v = x1.Verbo();
      if (v != nullptr && EsVerboTerceraPersonaConCliticoSimple(e_, v->PrimeraPalabra, v->LecturaElegida)) {
        if (DescartaX1(x1)) {
          x1.Quitar();
        } else {
          x2.Quitar();
        }
      } else {
        x1.Quitar();
      }
    }
    TRanura* elegida = nullptr;
    if (x1) {
      elegida = &x1;
    } else if (x2 && !(x5 && PrefiereSegundaClausula(e_, x2.get(), x5.get()))) {
      elegida = &x2;
    } else if (x4 && x5) {
      TNodoEsp* v4 = x4.Verbo();
      TNodoEsp* v5 = x5.Verbo();
      const uint8_t t4 = x4.get()->TipoDePatron;
      // Usage levels are compared only if x4 has pattern 6, 8 to 11, 13 or 14. With level 1 for
      // the verb of x5 and 2 for that of x4, x5 wins; equal levels fall through to the main verb's
      // mark.
      const bool grupo = t4 == 6 || (t4 >= 8 && t4 <= 11) || t4 == 13 || t4 == 14;
      if (ClausulaPronominal(e_, x5.get())) {
        elegida = &x5;
      } else if (grupo && v4 != nullptr && v5 != nullptr &&
                 ObtenerNivelDeLecturaONormal(e_, v5->PrimeraPalabra, v5->LecturaElegida) <
                     ObtenerNivelDeLecturaONormal(e_, v4->PrimeraPalabra, v4->LecturaElegida)) {
        if (!relativo_) x5.get()->ConThat = 1;
        elegida = &x5;
      } else {
        elegida = vm_ != nullptr && vm_->MarcaDeVerbo != 0 ? &x4 : &x5;
      }
    } else if (x4) {
      elegida = &x4;
    } else if (x5) {
      elegida = &x5;
    }
    if (elegida == nullptr) return nullptr;
    // The comma test can still reject the winner, and then no other candidate is tried.
    if (!PruebaDeComa(*elegida)) return nullptr;
    return elegida->Soltar();
  }

  // X1's noun phrase head against the deciding verb's combinations: true when
  // X1 is the one to go.
  bool DescartaX1(TRanura& x1) {
    TNodoEsp* c = x1.get();
    TNodoEsp* decide = x1.Verbo();
    const uint8_t t = c->TipoDePatron;
    // In a compound clause the verb of the inner clause decides, as the noun phrase is its
    // complement; types 31 and 32 keep the outer verb.
    if (EsTipoDeClausula25a37(t) && t != 31 && t != 32) {
      if (TNodoEsp* sub = BuscarSubclausulaTipo13(e_, c)) decide = BuscarVerboDeClausula(sub);
    }
    if (decide == nullptr) return true;
    int32_t lectura = 255;
    int32_t palabra = -1;
    // If no head word can be found for the noun phrase, there is nothing to compare and x1 goes.
    if (!ObtenerNucleoDeReferencia(e_, x1.Verbo(), BuscarFraseNominalDeClausula(c), 0, 1, 1, lectura, palabra, t,
                                   nullptr) ||
        palabra < 0) {
      return true;
    }
    return !CombinacionesAdmitenComplemento(e_, decide->PrimeraPalabra, decide->LecturaElegida, false, false, 0,
                                            lectura, palabra) ||
           CombinacionesNoCoinciden(e_, decide->PrimeraPalabra, decide->LecturaElegida, lectura, palabra);
  }

  // After a comma, an imperative that opens the clause stands only before a
  // conjunction that opens another relative clause.
  bool PruebaDeComa(TRanura& elegida) {
    const int32_t P = p_;
    // The rule applies only with a governing verb, no relative word, a comma just before and a
    // word that can be 'J' with tense 9; other clauses pass. The 'J' test must come last, because
    // its reading is taken from LecturaSeleccionada below.
    if (a_.VerboRector == nullptr || relativo_ || P <= 0 || !PalabraPuedeSerCategoria(ctx_, e_, P - 1, ',', 0) ||
        !PalabraPuedeSerCategoriaConTiempo(ctx_, e_, P, 'J', 9, 0, 0)) {
      return true;
    }
    TNodoEsp* v = elegida.Verbo();
    const uint8_t tiempo = v != nullptr ? ObtenerTiempoDeNodo(e_, v) : 0;
    if (e_->LecturaSeleccionada == 255) return false;
    const TLecturaEsp* imperativo = LecturaDePalabra(e_, P, e_->LecturaSeleccionada);
    // An imperative with a clitic is refused.
    if (imperativo == nullptr || imperativo->Clitico1 != 0 || imperativo->Clitico2 != 0) return false;
    if (ObtenerTiempoDeNodo(e_, a_.VerboRector) == 4 && (tiempo == 1 || tiempo == 6)) return false;
    // The scan goes on past a conjunction after which no relative clause follows.
    TRelativaConAntecedente otra = a_;
    // The scan calls the recognizer again, which can reach this test in turn; the level limits
    // that depth. A clause at level 3 would need level 4 and is refused.
    otra.Nivel = a_.Nivel + 1;
    if (otra.Nivel > 3) return false;
    // The scan stops at the first word that can be 'N', so the sentence must have one after P.
    for (int32_t w = P + 1; !PalabraPuedeSerCategoria(ctx_, e_, w, 'N', 0); ++w) {
      if (!PalabraPuedeSerCategoria(ctx_, e_, w, 'B', 1)) continue;
      // Only the existence of the second clause matters; its node is discarded with this owner.
      TNodoPropio siguiente(e_);
      if (ReconocerRelativaConAntecedente(ctx_, e_, w + 1, otra, siguiente.ref())) return true;
    }
    return false;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  // Held by reference: the arguments must outlive this object, which is why the recursive call
  // above passes a local that stays in scope.
  const TRelativaConAntecedente& a_;
  TNodoEsp* nm_ = nullptr;
  TNodoEsp* vm_ = nullptr;
  bool relativo_ = false;
  bool conQue_ = false;
};

}  // namespace

bool ReconocerRelativaConAntecedente(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                     const TRelativaConAntecedente& a, TNodoEsp*& nodo) {
  // Cleared first, so the caller finds null on each path that returns false.
  nodo = nullptr;
  if (e == nullptr) return false;
  Relativa r(ctx, e, posicion, a);
  return r.Ejecutar(nodo);
}

// Wraps the relative recognizer for a caller that has a nucleus and perhaps a preposition before
// it. The last parameter is ignored, and no main clause is handed over.
bool ReconocerContinuacionDeRelativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, int32_t nivel,
                                     TNodoEsp*& nodo, int32_t posicionDePreposicion, uint8_t lecturaDePreposicion,
                                     TNodoEsp* nucleo, TNodoEsp*) {
  nodo = nullptr;
  if (e == nullptr) return false;
  TRelativaConAntecedente a;
  a.Nivel = nivel;
  a.Antecedente = nucleo;
  // a.Texto points into this buffer, so it must be declared outside the block and live until the
  // recognizer returns.
  TTira texto{1, 1};
  if (posicionDePreposicion != -1) {
    CopiarFormaEspanolaDeLectura(e, posicionDePreposicion, lecturaDePreposicion, texto);
    a.Texto = texto.Data;
    a.Lectura = lecturaDePreposicion;
    a.Palabra = posicionDePreposicion;
  }
  return ReconocerRelativaConAntecedente(ctx, e, posicion, a, nodo);
}

bool VerboEsPronominalClasificado(const TRegGlobalEsp* e, TNodoEsp* clausula) {
  const TNodoEsp* v = clausula != nullptr ? BuscarVerboDeClausula(clausula) : nullptr;
  // EsPronominal is false for a null verb, so v is read only when it exists.
  return EsPronominal(e, v) && ObtenerSegundoRasgoDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 0;
}

bool TieneSubclausulaDePatron(TRegGlobalEsp* e, TNodoEsp* clausula, uint8_t patron) {
  if (clausula == nullptr || !EsTipoDeClausula25a37(clausula->TipoDePatron)) return false;
  const TNodoEsp* sub = BuscarSubclausulaTipo13(e, clausula);
  return sub != nullptr && sub->TipoDePatron == patron;
}

// Decides between two rival clauses: true when the second should replace the first. With a subject
// phrase in the first, an adverb in the second decides; without one, the pattern number of the
// first does.
bool PrefiereSegundaClausula(TRegGlobalEsp* e, TNodoEsp* primera, TNodoEsp* segunda) {
  if (primera == nullptr || segunda == nullptr) return false;
  const uint8_t t = primera->TipoDePatron;
  TNodoEsp* sujeto = BuscarFrasePronominalDeClausula(e, primera);
  TNodoEsp* sub = nullptr;
  // For types 1 to 4 without such a phrase, the verb's antecedent object takes its place in the
  // tests below.
  if (sujeto == nullptr && EsTipoDeClausula1a4(t)) {
    if (TNodoEsp* v = BuscarVerboDeClausula(primera)) sujeto = v->ObjetoAntecedente;
  }
  // In a compound clause the phrase of the inner clause replaces what was found above, even with
  // null. Types 27, 28, 35 and 37 without an inner clause keep the first reading.
  if (EsTipoDeClausula25a37(t)) {
    sub = BuscarSubclausulaTipo13(e, primera);
    sujeto = sub != nullptr ? BuscarFrasePronominalDeClausula(e, sub) : nullptr;
    if (sub == nullptr && (t == 27 || t == 28 || t == 35 || t == 37)) return false;
  }
  if (sujeto != nullptr) {
    if (ContarPalabrasDeNodo(sujeto) > 1) return false;
    TNodoEsp* adverbial = BuscarFraseAdverbialDeGrupo(e, segunda);
    const TNodoEsp* adverbio = adverbial != nullptr ? adverbial->PrimerHijo : nullptr;
    // Only an adverb with a usage level below 2 speaks for the second clause; a missing reading
    // counts as 2 and does not.
    return adverbio != nullptr && adverbio->Tipo == nodo::kAdverbio &&
           ObtenerNivelDeLecturaONormal(e, adverbio->PrimeraPalabra, adverbio->LecturaElegida) < 2;
  }
  const auto de16a19 = [](uint8_t x) { return x >= 16 && x <= 19; };
  // The first clause holds if its own pattern, or that of its inner clause, is 16 to 19. Pattern
  // 17 gives false and 6 gives true, while a compound type gives false around an inner 19 and true
  // around an inner 8.
  if (de16a19(t)) return false;
  return !(EsTipoDeClausula25a37(t) && sub != nullptr && de16a19(sub->TipoDePatron));
}

}  // namespace parlino
