/*
 * Reads "whose" and a pronoun followed by "'s" during the parse, rewords "whose" questions in
 * Spanish once their words are committed, and tests participle phrases. The two parse readers
 * start at PalabraActual, try several readings in a fixed order, and commit words or answer a
 * code. The rewording passes work on the committed letters and tell the readings apart by the
 * ClaseDeInsercion that the "whose" reader left on the word. The probes share AcepcionEncontrada,
 * so the probe for a word has to run just before its sense is read or committed.
 */
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"

#include <array>
#include <cstring>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kMarcoDeApertura = 23;
constexpr int32_t kPatronMaximo = 7;

// Es, Mayor, Sujeto, Frase and Complemento answer false for a position below 0 or past
// kUltimaPalabra, so callers can look several words ahead without checking. The methods are const
// but still change the sentence state through e_.
class Lector {
 public:
  Lector(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Mayor(int32_t p, char letra, uint8_t sub) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoriaConSubcategoriaMayor(c_, e_, p, letra, sub);
  }
  bool Primera(int32_t p, const char* texto) const {
    return p >= 0 && EsTextoInglesAcepcion(e_, p, 0, texto);
  }
  // Compares with the sense left by the last probe, so it must directly follow a probe of the same
  // word; Primera looks at sense 0 and has no such need.
  bool Hallada(int32_t p, const char* texto) const {
    return p >= 0 && EsTextoInglesAcepcion(e_, p, e_->AcepcionEncontrada, texto);
  }
  bool Sujeto(int32_t inicio, int32_t numero, int32_t& fin, uint8_t relativo = 0) const {
    uint8_t marca = 0;
    fin = -1;
    return inicio >= 0 && inicio <= kUltimaPalabra &&
           ReconocerSujeto(c_, e_, 5, 0, 1, fin, marca, inicio, numero, relativo, 0);
  }
  bool Frase(int32_t p, int32_t& fin) const {
    fin = -1;
    return p >= 0 && p <= kUltimaPalabra && ReconocerFraseNominal(c_, e_, p, p, fin, 0, 0) && fin >= p;
  }
  bool Complemento(int32_t p) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    return p >= 0 && p <= kUltimaPalabra &&
           BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false, p, false);
  }
  // The letter and sense travel in the pending fields, so both are set before the call.
  // PalabraActual moves on afterwards, which is why the readers keep the starting word in p_.
  bool Confirmar(char letra, int32_t sentido) const {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = sentido;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  void Insertar(int32_t p, int32_t marca, const char* texto) const {
    e_->Salidas[p].ClaseDeInsercion = marca;
    e_->Salidas[p].TextoInsertado.AssignPChar(texto);
  }
  void MarcoDeApertura() const {
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = kMarcoDeApertura;
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
};

bool SustantivoYVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t desde) {
  std::array<char, 8> patron{};
  std::array<uint8_t, 8> sentidos{};
  int32_t posterior = 0;
  return desde >= -1 && desde < kUltimaPalabra &&
         ReconocerSustantivoYVerbo(c, e, desde, e->ModoDeClausula, 6, patron.data(), sentidos.data(),
                                   posterior);
}

// The pronoun and the "'s" word after it, committed as a clause opener.
class PronombreConApostrofo {
 public:
  PronombreConApostrofo(TArchivosDiccionario* c, TRegGlobalIng* e)
      : c_(c), e_(e), l_(c, e), p_(e->PalabraActual) {}

  // Answers 0 before this class commits anything, though "'s" may have gained senses. Codes 1, 2
  // and 3 tell which opener was taken: 2 is the one with "el que", 3 the -ing word read as a noun
  // before its verb. Code 4 covers the failed commits, the comma or conjunction case, and the
  // insertion or rejection at the end.
  int32_t Analizar() {
    if (!l_.Mayor(p_, 'F', 2)) return 0;
    // Read at once, while AcepcionEncontrada still holds the pronoun's sense from the probe above.
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, p_, e_->AcepcionEncontrada);
    const int32_t s = p_ + 1;
    // For a pronoun of another class the "'s" only gains senses: those of code 2 when adverbs and
    // a participle follow, then those of code 1 in either case. Past this branch the pronoun has
    // class 9.
    if (l_.Primera(s, "'s") && sub != 9) {
      if (AdverbiosYParticipio(s)) AgregarAcepcionesDeIsOHas(c_, e_, s, 2);
      AgregarAcepcionesDeIsOHas(c_, e_, s, 1);
      return 0;
    }
    if (!l_.Primera(s, "'s") || l_.Es(s, 'K') || !EsPalabraIndeterminada(e_, s, '\0')) return 0;

    int32_t fin = -1;
    if (l_.Es(p_ + 2, 'M')) return TrasGerundio();
    // The pronoun is probed again because the tests on the following words have replaced
    // AcepcionEncontrada, which Hallada reads.
    const bool esThat = l_.Mayor(p_, 'F', 2) && l_.Hallada(p_, "that");
    if (l_.Frase(p_ + 2, fin) && !esThat && !l_.Es(p_, 'C', 5)) {
      if (l_.Es(p_ + 2, 'C') && l_.Es(p_ + 3, 'A')) {
        AgregarAcepcionesDeIsOHas(c_, e_, s, 1);
        return 0;
      }
      int32_t finSujeto = -1;
      uint8_t marca = 0;
      // The subject is sought from the end of the noun phrase. Finding one is enough for the
      // opener; so is a pronoun that cannot be 'F' of class 9, or a phrase end that fails the noun
      // test. Otherwise the later readings get their turn.
      if (ReconocerSujeto(c_, e_, 5, 0, 0, finSujeto, marca, fin, 0, 1, 0) || !l_.Es(p_, 'F', 9) ||
          !l_.Mayor(fin, 'H', 3)) {
        return AperturaSinPrueba();
      }
    }
    // The pronoun's probe comes last in the condition so that the mark and the commit below use
    // the pronoun's sense and not that of the comma or conjunction.
    if (l_.Primera(s, "'s") && (l_.Es(p_ + 2, 'B', 1) || l_.Es(p_ + 2, ',')) && l_.Mayor(p_, 'F', 2)) {
      // "that's, ...": the pronoun stands alone before the conjunction or comma.
      PonerMarcaAdjuntoAcepcion(e_, p_, e_->AcepcionEncontrada, 1);
      if (l_.Confirmar('F', e_->AcepcionEncontrada) && ConfirmarPalabraSinCategoria(c_, e_)) {
        l_.MarcoDeApertura();
        // PalabraActual has moved past the pronoun and the "'s", so it is read again; p_ still
        // points at the pronoun.
        const int32_t w = e_->PalabraActual;
        if (l_.Es(w, 'B', 1)) {
          l_.Confirmar('B', e_->AcepcionEncontrada);
        } else if (l_.Es(w, ',')) {
          l_.Confirmar(',', e_->AcepcionEncontrada);
        }
      }
      // The answer is 4 whether or not the commits above succeeded.
      return 4;
    }
    if (AdverbiosYParticipio(s)) {
      // The count is saved before the calls that follow can change it. It is the distance from
      // "'s" to the participle: with "'s" at word 1 and a count of 2, the participle is word 3.
      // Both sets of senses must be there before one is picked.
      const int32_t n = e_->ValorAdverbiosYParticipio;
      AgregarAcepcionesDeIsOHas(c_, e_, s, 2);
      AgregarAcepcionesDeIsOHas(c_, e_, s, 1);
      ElegirHaberTenerOSer(c_, e_, s, s + n);
    }
    int32_t finAdjetivo = -1;
    // An adjective phrase or a complement right after "'s" needs only the code 1 senses, and
    // nothing is committed.
    if (ReconocerFraseAdjetival(c_, e_, 0, p_ + 2, finAdjetivo, false) || l_.Complemento(p_ + 2)) {
      AgregarAcepcionesDeIsOHas(c_, e_, s, 1);
      return 0;
    }
    int32_t rechazo = 0;
    // Code 4 answers both for an insertion made and for a refusal with code 1; with neither, the
    // word goes on as it was.
    if (InsertarDeODonde(c_, e_, rechazo) || rechazo == 1) return 4;
    return 0;
  }

 private:
  bool AdverbiosYParticipio(int32_t s) {
    return ReconocerAdverbiosYParticipio(c_, e_, s, nullptr, nullptr, kPatronMaximo);
  }

  // Commits the pronoun and then the "'s" without a category. The pronoun is probed first, since
  // the tests of TrasGerundio have left another word's sense in AcepcionEncontrada.
  int32_t ComoApertura(int32_t codigo) {
    l_.MarcoDeApertura();
    if (!l_.Mayor(p_, 'F', 2)) return 4;
    if (!l_.Confirmar('F', e_->AcepcionEncontrada)) return 4;
    return ConfirmarPalabraSinCategoria(c_, e_) ? codigo : 4;
  }

  // Differs from ComoApertura in marking the pronoun's sense as an adjunct, and in answering 1,
  // not 4, when the pronoun fails its probe.
  int32_t AperturaSinPrueba() {
    l_.MarcoDeApertura();
    if (!l_.Mayor(p_, 'F', 2)) return 1;
    PonerMarcaAdjuntoAcepcion(e_, p_, e_->AcepcionEncontrada, 1);
    if (!l_.Confirmar('F', e_->AcepcionEncontrada)) return 4;
    return ConfirmarPalabraSinCategoria(c_, e_) ? 1 : 4;
  }

  // "what's" + an -ing form.
  int32_t TrasGerundio() {
    int32_t e = -1;
    // The readings go from the narrowest to the widest: the -ing word as adjective or noun before
    // a phrase, then as a noun of its own, then as a verb with an object. Each returns as soon as
    // it matches, so their order decides the doubtful cases.
    if ((l_.Es(p_ + 2, 'A') || l_.Es(p_ + 2, 'H')) && l_.Frase(p_ + 3, e) && !l_.Es(e, 'H', 4) &&
        !l_.Es(e, 'H', 5) && SustantivoYVerbo(c_, e_, e - 1)) {
      return ComoApertura(1);
    }
    if (SustantivoYVerbo(c_, e_, p_ + 1)) return ComoApertura(3);
    int32_t s = -1;
    // The object of the -ing verb is looked for with the subject recognizer, either right after it
    // at p_ + 3 or, when a preposition stands there, at p_ + 4.
    const bool sujeto =
        (l_.Es(p_ + 3, 'G') && l_.Sujeto(p_ + 4, 1, s)) ||
        (!l_.Es(p_ + 3, 'F') && !l_.Es(p_ + 3, 'H', 4) && !l_.Es(p_ + 3, 'H', 5) && l_.Sujeto(p_ + 3, 1, s));
    if (sujeto && ((PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, s, 'K') && l_.Complemento(s + 1)) ||
                   !l_.Es(s, 'H'))) {
      // "what's worrying him is ...": "el que" before the pronoun.
      l_.Insertar(p_, 1, "el que");
      if (e_->FinDeSujeto == p_) e_->FinDeSujeto = -1;
      if (l_.Mayor(p_, 'F', 2) && l_.Confirmar('F', e_->AcepcionEncontrada) &&
          ConfirmarPalabraSinCategoria(c_, e_)) {
        // Set only when both words are committed, so the mark goes with answer 2.
        e_->MarcaDeElQue = 1;
        return 2;
      }
      return 4;
    }
    // With no finite verb so far, "'s" can still be the verb of the clause: it gains senses and
    // the pronoun stays uncommitted.
    if (e_->VerboFinito == 0 &&
        (!l_.Es(p_ + 3, 'H') || PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, p_ + 2, 'K'))) {
      AgregarAcepcionesDeIsOHas(c_, e_, p_ + 1, 1);
      e_->UltimaPalabraPendiente = -2;
      return 0;
    }
    return AperturaSinPrueba();
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Lector l_;
  int32_t p_;
};

// "whose" as an interrogative or after a noun.
class Whose {
 public:
  Whose(TArchivosDiccionario* c, TRegGlobalIng* e, char* letras, uint8_t* acepciones, int32_t limite)
      : c_(c), e_(e), l_(c, e), p_(e->PalabraActual), letras_(letras), acepciones_(acepciones),
        limite_(limite) {}

  // Answers 0 when "whose" is not settled here, 1 when it is committed, and 2 when a commit fails
  // or the verb resolution answers 1.
  int32_t Analizar() {
    if (!l_.Es(p_, 'F') || !l_.Hallada(p_, "whose")) return 0;
    // Kept because the probes below replace AcepcionEncontrada; Relativo commits "whose" with this
    // sense.
    const int32_t w = e_->AcepcionEncontrada;
    // These resets come before the noun test, so they hold even when the answer is 0.
    e_->VerboFinito = 0;
    if (e_->FinDeSujeto == p_) e_->FinDeSujeto = -1;
    if (e_->InicioDeSujeto == p_) e_->InicioDeSujeto = -1;
    if (p_ != 0 && e_->LetrasAsignadas[p_ - 1] == 'H') return 0;

    bool be = false;
    int32_t fin = -1;
    int32_t v = -1;
    int32_t posterior = 0;
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    // The caller may pass its own buffers for the pattern. Without a letter buffer the local one
    // is used with a limit of 6 and limite_ is ignored; the zeroed local array gives strlen an end
    // to find.
    char* letras = letras_ != nullptr ? letras_ : patron.data();
    uint8_t* acepciones = acepciones_ != nullptr ? acepciones_ : sentidos.data();
    const int32_t maximo = letras_ != nullptr ? limite_ : 6;
    int32_t n = 0;
    if (ReconocerSerieDeAdverbios(c_, e_, p_, 0, maximo, letras, acepciones, posterior)) {
      n = static_cast<int32_t>(std::strlen(letras));
      // The pattern starts at the word after "whose", so its last letter belongs to word p_ + n:
      // in "Whose is this?" one letter puts the verb at word 1.
      if (n > 0 && EsTextoInglesAcepcion(e_, p_ + n, acepciones[n - 1], "be")) {
        v = p_ + n;
        be = true;
      }
    }
    if (!be) {
      // The caller's pattern is emptied so that an unused series is not taken for a match. The
      // subject is then sought after "whose", and its end is where the verb stands: in "Whose car
      // is red?" fin is 2.
      if (letras_ != nullptr) letras_[0] = '\0';
      if (l_.Sujeto(p_ + 1, 0, fin)) v = fin;
    }
    if (v < 0) return 0;
    const bool primeraBe = l_.Primera(v, "be");
    // When the verb came from the series fin is still -1, so this branch serves only the subject
    // path. The 'A' probe is last because its sense is the one committed.
    if (primeraBe && p_ < fin && l_.Es(p_, 'A')) {
      // "Whose car is red?": "¿Quién es aquel cuyo coche es rojo?". When a pronoun closes the
      // question ("Whose car is this?") the words are said again once the clause is committed
      // (DecirPreguntaPorElDueno).
      l_.Insertar(p_, 1, "qui\xE9n es aquel");
      return l_.Confirmar('A', e_->AcepcionEncontrada) ? 1 : 2;
    }
    // At least one word must lie between "whose" and the verb: with "whose" at 0, fin 2 goes to
    // Relativo, while fin 1 can only commit "whose" as a determiner.
    if (!primeraBe && p_ + 1 < fin) return Relativo(w, fin);
    if (!primeraBe && p_ + 1 >= fin && l_.Es(p_, 'A')) {
      return l_.Confirmar('A', e_->AcepcionEncontrada) ? 1 : 2;
    }
    if (be) {
      // "Whose is this?": "whose" with its verb; the verb agrees with what follows it.
      l_.Es(p_, 'F');
      // The sense comes from the 'F' probe just above, called only to bring AcepcionEncontrada
      // back to "whose".
      e_->LetraPendiente = 'F';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      if (!ConfirmarPalabraYPatron(c_, e_, letras, acepciones)) return 2;
      const uint8_t persona =
          EsTextoDeTokenPalabra(e_, v, "are") || EsTextoDeTokenPalabra(e_, v, "were") ? 6 : 3;
      const int32_t nivel = e_->NivelDeSujetoActual;
      TRanurasDeSujeto& r = e_->RanurasDeSujeto;
      // No subject has been read yet, so the person is taken from the verb form and written to the
      // main and alternate slots alike before the verb is resolved.
      r.PersonaDeSujeto[nivel] = r.PersonaDeSujetoAlterna[nivel] = persona;
      r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujetoAlterno[nivel] = persona;
      // The resolution answers 0 in every case it knows; 1 would send the word back.
      if (ResolverVerboDeClausula(c_, e_, 1) == 1) return 2;
      return 1;
    }
    return 0;
  }

 private:
  // "the man whose car is red" read as a question's "whose car is ...": "que" before the verb,
  // "es"/"son" for "whose" by the number of the head noun.
  int32_t Relativo(int32_t w, int32_t fin) {
    int32_t numero = 1;
    int32_t h = -1;
    if (l_.Frase(p_ + 1, h)) {
      while (h + 1 < fin && l_.Es(h + 1, 'H')) ++h;
      // Goes back from the word before the verb to the last noun. If that is not the noun closing
      // the first phrase, there are several owners' nouns and the number is plural: with "brother"
      // at 1 closing the phrase and "sister" at 3 before the verb at 4, h is 1 and g is 3, so
      // "son" is said.
      int32_t g = fin - 1;
      while (g > p_ && !l_.Es(g, 'H')) --g;
      if (g != h || ObtenerNumeroAcepcion(e_, g, e_->AcepcionEncontrada) == 2) numero = 2;
    }
    l_.Insertar(fin, 1, "que");
    // A word still open is fixed as the verb, since "que" has just been placed before it; its
    // sense is left pending.
    if (EsPalabraIndeterminada(e_, fin, 'K')) {
      e_->LetraLexica[fin] = 'K';
      e_->AcepcionPreseleccionada[fin] = kAcepcionPendiente;
    }
    // Class 2 goes with a replaced output text, and DecirObjetoDeWhoseConDo later knows this
    // reading by it.
    e_->Salidas[p_].ClaseDeInsercion = 2;
    e_->Salidas[p_].TextoDeSalida.AssignPChar(numero == 2 ? "son" : "es");
    if (e_->FinDeSujeto == p_) e_->FinDeSujeto = -1;
    return l_.Confirmar('F', w) ? 1 : 2;
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Lector l_;
  int32_t p_;
  char* letras_;
  uint8_t* acepciones_;
  int32_t limite_;
};

// The determiner class (as the target agreement knows it) whose forms "whose" takes from the
// pronoun that closes an owner question: "this"/"these" este, "that"/"those" ese, "it"/"they"
// the article; -1 for any other word.
int32_t ClaseDelPronombreFinal(TRegGlobalIng* e, int32_t w) {
  static const struct {
    const char* ingles;
    int32_t clase;
  } kPronombres[] = {{"this", 9}, {"these", 9}, {"that", 8}, {"those", 8}, {"it", 0}, {"they", 0}};
  for (const auto& p : kPronombres) {
    if (EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], p.ingles)) return p.clase;
  }
  return -1;
}

// The person of the subject at w of a question's "do" ("did you take"): 0 when the word is no
// subject this pass knows.
uint8_t PersonaDelSujeto(TRegGlobalIng* e, int32_t w) {
  if (e->LetrasAsignadas[w] == 'H') {
    return ObtenerNumeroAcepcion(e, w, e->AcepcionElegida[w]) == 2 ? 6 : 3;
  }
  static const struct {
    const char* ingles;
    uint8_t persona;
  } kPronombres[] = {{"I", 1}, {"you", 2}, {"he", 3}, {"she", 3}, {"it", 3}, {"we", 4}, {"they", 6}};
  for (const auto& p : kPronombres) {
    if (!EsTextoDeTokenPalabra(e, w, p.ingles)) continue;
    // Formal "you" is "usted", which takes the third person in Spanish.
    return p.persona == 2 && e->TratamientoFormal != 0 ? 3 : p.persona;
  }
  return 0;
}

}  // namespace

// "Whose car is this?" has "whose" at 0, the noun at 1, the verb at 2 and the pronoun at 3. It
// becomes "¿De quién es este coche?": the inserted text says the verb, "whose" takes the form of
// "this", and the last two words are silenced.
void DecirPreguntaPorElDueno(TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return;
  const LetrasConfirmadas letra(e);
  const int32_t total = letra.Total();
  for (int32_t p = 0; p + 3 < total; ++p) {
    const int32_t sp = e->AcepcionElegida[p];
    // The letter reader is asked for position -1 when p is 0, and below for positions at or past
    // the end, so it must answer for both.
    if (letra(p) != 'A' || !EsTextoInglesAcepcion(e, p, sp, "whose") || letra(p - 1) == 'H') continue;
    const int32_t v = letra.TrasElNombre(p + 1);
    const int32_t nucleo = v - 1;
    const int32_t pronombre = v + 1;
    if (nucleo == p || letra(nucleo) != 'H' || letra(v) != 'K' || letra(pronombre) != 'F') continue;
    if (!EsTextoInglesAcepcion(e, v, e->AcepcionElegida[v], "be")) continue;
    // Only a pronoun that ends the question, or that only adverbs follow ("Whose turn is it
    // now?"): "Whose car is this one?" keeps the reading it has.
    int32_t fin = pronombre + 1;
    while (letra(fin) == 'C') ++fin;
    if (fin < total && letra(fin) != ',') continue;
    const int32_t clase = ClaseDelPronombreFinal(e, pronombre);
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
    if (clase < 0 || tiempo < 1 || tiempo > 3) continue;
    // A forced number on the noun outranks the number of its sense.
    const bool plural = e->NumeroForzado[nucleo] != 0
                            ? e->NumeroForzado[nucleo] == 2
                            : ObtenerNumeroAcepcion(e, nucleo, e->AcepcionElegida[nucleo]) == 2;
    // Owning is a state: a past "be" is the imperfect ("¿De quién era ese coche?").
    const char* verbo = tiempo == 1 ? (plural ? "son" : "es") : (plural ? "eran" : "era");
    e->Salidas[p].ClaseDeInsercion = 1;
    e->Salidas[p].TextoInsertado.AssignString(std::string("de qui\xE9n ") + verbo);
    static const char* const kFormaBase[] = {"el", "", "", "", "", "", "", "", "ese", "este"};
    // Only entries 0, 8 and 9 are reached, because ClaseDelPronombreFinal gives no other class and
    // -1 was turned away above. The base form and the agreement class are set together so that
    // they describe the same determiner.
    PonerTraduccionAcepcion(e, p, sp, kFormaBase[clase]);
    PonerClaseConcordanciaAcepcion(e, p, sp, static_cast<uint8_t>(clase));
    // Both words are now said at the place of "whose"; left active they would be said twice.
    AnularCategoriaDePalabra(e, v);
    AnularCategoriaDePalabra(e, pronombre);
    return;
  }
}

// "Whose book did you take?" has the noun at 1, "did" at 2, the subject at 3 and the verb at 4,
// and becomes "¿De quién es el libro que tomaste?". With an article, as in "did the man buy",
// subject and verb each stand one word later.
void DecirObjetoDeWhoseConDo(TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return;
  const LetrasConfirmadas letra(e);
  const int32_t total = letra.Total();
  for (int32_t p = 0; p + 3 < total; ++p) {
    // "whose" as the rule reads it before a verb ("de quién" + "es"), or as the determiner it
    // commits when no verb was found after the noun ("Whose book do you want?": "cuyo").
    const bool determinante = letra(p) == 'A' && e->Salidas[p].ClaseDeInsercion != 1;
    // A determiner whose insertion class is already 1 has been worded by another rule, such as
    // DecirPreguntaPorElDueno, and is passed over.
    if ((letra(p) != 'F' || e->Salidas[p].ClaseDeInsercion != 2) && !determinante) continue;
    if (!EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "whose") || letra(p - 1) == 'H') continue;
    const int32_t hacer = letra.TrasElNombre(p + 1);
    // The subject: a pronoun, a noun, or an article and its noun ("did the man buy").
    const int32_t articulo = letra(hacer + 1) == 'I' ? 1 : 0;
    const int32_t sujeto = hacer + 1 + articulo;
    const int32_t verbo = sujeto + 1;
    if (articulo != 0 && letra(sujeto) != 'H') continue;
    if (hacer == p + 1 || letra(hacer - 1) != 'H' || letra(hacer) != 'K' || letra(verbo) != 'K') continue;
    const uint8_t sh = e->AcepcionElegida[hacer];
    const int32_t clase = ObtenerClaseAuxiliar(e, hacer, sh);
    // A negative "didn't" carries its "no" in the sense it would lose.
    if ((clase != 3 && clase != 4) || !EsTextoInglesAcepcion(e, hacer, sh, "do") ||
        !(EsTextoDeTokenPalabra(e, hacer, "do") || EsTextoDeTokenPalabra(e, hacer, "does") ||
          EsTextoDeTokenPalabra(e, hacer, "did"))) {
      continue;
    }
    // The noun must be what the verb takes: an intransitive verb ("like" is "gustar", whose
    // subject is the thing liked) or a preposition left at the end ("did you go to") needs a
    // clause this pass does not build.
    if (ObtenerSubcategoriaAcepcion(e, verbo, e->AcepcionElegida[verbo]) >= 8 ||
        (letra(verbo + 1) == 'G' && (verbo + 2 >= total || letra(verbo + 2) == ','))) {
      continue;
    }
    const uint8_t persona = PersonaDelSujeto(e, sujeto);
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, hacer, sh);
    // This is the last test before the first change, so a candidate turned down leaves the
    // sentence as it was.
    if (persona == 0 || (tiempo != 1 && tiempo != 3)) continue;
    if (determinante) {
      // The word before "do" was tested as a noun above. Its number chooses "es" or "son", which
      // stay in the present even when "do" is past.
      const bool plural = ObtenerNumeroAcepcion(e, hacer - 1, e->AcepcionElegida[hacer - 1]) == 2;
      e->Salidas[p].ClaseDeInsercion = 1;
      e->Salidas[p].TextoInsertado.AssignString(std::string("de qui\xE9n ") + (plural ? "son" : "es"));
      PonerTraduccionAcepcion(e, p, e->AcepcionElegida[p], "el");
      PonerClaseConcordanciaAcepcion(e, p, e->AcepcionElegida[p], 0);
    }
    const uint8_t sv = e->AcepcionElegida[verbo];
    // Tense and person move to the main verb before "do" is silenced, since "do" was the word that
    // showed the tense: "did you take" gives tense 3 and, in informal treatment, person 2.
    PonerTiempoVerbalAcepcion(e, verbo, sv, static_cast<uint8_t>(tiempo));
    PonerPersonaAcepcion(e, verbo, sv, persona);
    AnularCategoriaDePalabra(e, hacer);
    // The relative clause opens at its first shown word: a noun subject ("que Mary tomó", "que
    // el hombre compró"), or the verb when the pronoun is left unsaid ("que tomaste").
    const int32_t primera = letra(sujeto) == 'H' ? hacer + 1 : verbo;
    if (primera == verbo) AnularCategoriaDePalabra(e, sujeto);
    e->Salidas[primera].ClaseDeInsercion = 1;
    e->Salidas[primera].TextoInsertado.AssignPChar("que");
    return;
  }
}

// The state must not be null: the reader takes PalabraActual from it as soon as it is built. The
// same holds for AnalizarPronombreConApostrofoS.
int32_t AnalizarWhose(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                      uint8_t* acepciones, int32_t patternLimit) {
  return Whose(contexto, estado, letras, acepciones, patternLimit).Analizar();
}

int32_t AnalizarPronombreConApostrofoS(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return PronombreConApostrofo(contexto, estado).Analizar();
}

// Walks the unbroken run of words from a that can be nouns and stops at the first that agrees. A
// noun of number 0 agrees with either number; an empty run or a negative start gives false.
bool HayNombreConNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                        int32_t numero) {
  for (int32_t p = a; p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(contexto, estado, p, 'H', 0); ++p) {
    const int32_t n = ObtenerNumeroAcepcion(estado, p, estado->AcepcionEncontrada);
    if (n == numero || n == 0) return true;
  }
  return false;
}

namespace {

// Tests in two stages: Comprobar looks for complements or a joined participle after x, then Cierre
// judges what follows. They share fin_, the word where the closing scan starts, and o_, which
// records that a conjunction joined two complements. Both carry over between calls, so an object
// serves one test.
class FraseDeParticipio {
 public:
  FraseDeParticipio(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t numero)
      : c_(c), e_(e), l_(c, e), m_(numero) {}

  bool Comprobar(int32_t x) {
    fin_ = x;
    // The skip below passes over adverbs and prepositions only while a preposition comes next, so
    // w stops at the last one before the complement: 'C', 'G', 'G' from word 4 leaves w at 6.
    int32_t w = x;
    while (w <= kUltimaPalabra && (l_.Es(w, 'C') || l_.Es(w, 'G')) && l_.Es(w + 1, 'G')) ++w;
    if (l_.Es(w, ',')) ++w;
    if (l_.Es(w, 'G')) {
      bool respuesta = false;
      if (Complementos(w + 1, respuesta)) return respuesta;
    } else {
      // Steps back onto the comma, because the participle test starts at the comma or conjunction
      // itself.
      if (l_.Es(w - 1, ',')) --w;
      if ((l_.Es(w, ',') || l_.Es(w, 'B', 1)) && Participio(w)) fin_ = w + e_->ValorAdverbiosYParticipio;
    }
    return Cierre();
  }

 private:
  bool Participio(int32_t p) {
    return ReconocerAdverbiosYParticipio(c_, e_, p, nullptr, nullptr, kPatronMaximo);
  }
  // Gives the length of the verb series that begins at the word after p, or 0 for none. So p may
  // be -1, and the last word of the series is p plus the length.
  int32_t Serie(int32_t p) const {
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    int32_t posterior = 0;
    if (p < -1 || p >= kUltimaPalabra ||
        !ReconocerSerieDeAdverbios(c_, e_, p, m_, 6, patron.data(), sentidos.data(), posterior)) {
      return 0;
    }
    return static_cast<int32_t>(std::strlen(patron.data()));
  }

  // The prepositional complements from w on; true when they decide the answer.
  bool Complementos(int32_t w, bool& respuesta) {
    while (w <= kUltimaPalabra) {
      int32_t h = -1;
      uint8_t persona = 0;
      int32_t genero = 0;
      // When no noun phrase is recognized, only an 'F' word of class 2 can stand as the
      // complement; h becomes its last word.
      if (ObtenerConcordanciaDeFraseNominal(c_, e_, w, persona, 0, 0, 0, 0, 0, genero, h) == 0 || h < w) {
        if (!l_.Es(w, 'F', 2)) return false;
        h = w;
      }
      bool nexo = false;
      if (l_.Es(h + 1, 'B', 1) || l_.Es(h + 1, ',')) {
        nexo = true;
        if (l_.Es(h + 1, 'B', 1)) o_ = true;
        ++h;
        // A participle after the comma or conjunction ends the complements without deciding the
        // answer: Cierre goes on from that participle.
        if (Participio(h)) {
          fin_ = h + e_->ValorAdverbiosYParticipio;
          return false;
        }
      }
      // The skipping helper takes the next unread word, so h moves forward for the call and back
      // after it, to be again the last word read.
      ++h;
      SaltarDeterminanteYNombre(c_, e_, h);
      --h;
      if (e_->VerboFinito != 0) {
        respuesta = true;
        return true;
      }
      const int32_t n = nexo ? 0 : Serie(h);
      if (n > 0 && ReconocerGrupoVerbal(c_, e_, -1, h + n, 0, 0) && !l_.Es(h + n, 'C')) {
        fin_ = h + n;
        // A preterite verb of class above 7 gives false and the other verb groups found here give
        // true. The verb group is recognized again after the tense probe, so the class is read
        // from the sense that this second call leaves.
        const bool pasado = PuedeSerCategoriaConTiempoComparado(c_, e_, h + n, 'K', tiempo::kPreterito, 0) &&
                            ReconocerGrupoVerbal(c_, e_, -1, h + n, 0, 0) &&
                            ObtenerSubcategoriaAcepcion(e_, h + n, e_->AcepcionEncontrada) > 7;
        respuesta = !pasado;
        return true;
      }
      if (Participio(h)) {
        fin_ = h + e_->ValorAdverbiosYParticipio;
        return false;
      }
      // Another preposition must follow to go on. With a complement ending at word 4, the
      // preposition is 5 and the next round starts at 6; a step that would not advance ends the
      // loop.
      if (!l_.Es(h + 1, 'G') || h + 2 <= w) return false;
      w = h + 2;
    }
    return false;
  }

  bool Cierre() {
    int32_t e = fin_;
    while (e <= kUltimaPalabra && PuedeSerCategoriaConTiempoComparado(c_, e_, e, 'A', tiempo::kParticipio, 0)) {
      while (e < kUltimaPalabra && (l_.Es(e + 1, 'C') || l_.Es(e + 1, 'G')) && l_.Es(e + 2, 'G')) ++e;
      // A complement after the participle closes the chain, unless a conjunction was seen earlier,
      // in which case the scan moves on one word.
      if (l_.Complemento(e + 1)) {
        if (!o_) break;
        ++e;
        continue;
      }
      ++e;
      int32_t fin = -1;
      int32_t cantidad = 0;
      // Predicates that hang from the participle are skipped as a block. Only a comma or
      // conjunction after them lets the loop look for another participle.
      if (BuscarCadenaDePredicados(c_, e_, 0, fin, cantidad, m_, 1, e) && fin >= e) e = fin + 1;
      if (!(l_.Es(e, ',') || l_.Es(e, 'B', 1))) break;
      ++e;
    }
    SaltarDeterminanteYNombre(c_, e_, e);
    if (e_->VerboFinito == 0 && l_.Es(e, ',')) ++e;
    if (e_->VerboFinito != 0) return true;
    // The series is sought from e itself, hence e - 1. With no verb there, or when its last word
    // can be an adverb, the phrase is accepted; otherwise the answer rests on finding the end of a
    // complement from fin_, passed as a copy so that the field keeps its value.
    const int32_t n = Serie(e - 1);
    if (n == 0 || l_.Es(e - 1 + n, 'C')) return true;
    int32_t posicion = fin_;
    return BuscarFinDeComplemento(c_, e_, false, posicion, static_cast<uint8_t>(m_), 0);
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Lector l_;
  int32_t m_;
  int32_t fin_ = -1;
  bool o_ = false;
};

}  // namespace

bool ComprobarFraseDeParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t x,
                                int32_t numero) {
  if (estado == nullptr || x < 0 || x > kUltimaPalabra) return false;
  return FraseDeParticipio(contexto, estado, numero).Comprobar(x);
}

}  // namespace parlino
