/*
 * Settles the verb of the clause being read and writes the outcome on the chosen senses and in the
 * shared sentence state. One Resolucion object serves one call: it copies the subject slot into
 * its own fields, adjusts tenses between a verb and the one it depends on, then makes the nearest
 * assigned verb the clause verb and clears the slot. Later steps therefore work from the copies,
 * not from the slot. Two repairs close the run: "were" after a singular subject, and an auxiliary
 * that stands for an omitted verb, which needs the previous verb's position saved earlier.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"

#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Only the text is lowered, and only in A to Z, so the prefix must be given in lowercase: "Estar
// listo" matches "estar". Null text matches nothing.
bool EmpiezaSinMayusculas(const TTira& texto, const char* prefijo) {
  if (texto.Data == nullptr) return false;
  const std::string t = texto.Data;
  const std::string p = prefijo;
  if (t.size() < p.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char a = t[i] >= 'A' && t[i] <= 'Z' ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
    if (a != p[i]) return false;
  }
  return true;
}

class Resolucion {
 public:
  Resolucion(TArchivosDiccionario* c, TRegGlobalIng* e) : r_{c, e}, c_(c), e_(e) {}

  void Correr();

 private:
  // A negative position yields sense 0 instead of reading before the array; the Elegida of
  // TLectorDeClausula answers -1 there.
  int32_t Elegida(int32_t p) const { return p >= 0 ? e_->AcepcionElegida[p] : 0; }
  int32_t Tiempo(int32_t p) const { return ObtenerTiempoVerbalAcepcion(e_, p, Elegida(p)); }
  void PonerTiempo(int32_t p, int32_t t) {
    PonerTiempoVerbalAcepcion(e_, p, Elegida(p), static_cast<uint8_t>(t));
  }
  // 255 marks a word with no forced tense. SecuenciaDeTiempos and PasadoTrasTerceraSingular leave
  // a word with another value as it stands.
  bool SinTiempoFijado(int32_t p) const { return e_->TiempoForzado[p] == 255; }
  int32_t Construccion(int32_t p) const {
    return ObtenerCodigoDeConstruccionAcepcion(e_, p, Elegida(p));
  }
  int32_t Sub(int32_t p) const { return ObtenerSubcategoriaAcepcion(e_, p, Elegida(p)); }
  bool Es(int32_t p, const char* t) const { return r_.TextoElegido(p, t); }
  // A "to" whose assigned letter is blank; the verb after it counts as an infinitive.
  bool ToAbsorbido(int32_t p) const {
    return p >= 0 && r_.LetraDe(p) == ' ' && r_.Texto(p, 0, "to");
  }
  // Must run before VerboDeClausula clears the slot. N_ is worked out again with P_, so both come
  // from the same reading.
  void LeerSujeto() {
    uint8_t persona = 0;
    uint8_t genero = 0;
    int32_t inicio = -1;
    ObtenerDatosDeSujeto(e_, persona, genero, lv_, inicio);
    P_ = persona;
    G_ = genero;
    S_ = inicio;
    NumeroEspanol();
  }
  // The slot's second person is the number of the Spanish noun. Where it
  // differs from the English one ("people" plural, "gente" singular), the
  // verb form agrees with the Spanish subject; the rules keep the English
  // person, by which they read the English verb.
  void NumeroEspanol() {
    const TRanurasDeSujeto& r = e_->RanurasDeSujeto;
    const uint8_t coordinado = lv_ == 0 ? e_->SujetoPlural : e_->SujetoPluralSubordinado;
    const int32_t b = r.RasgoVerbalDeSujetoAlterno[lv_];
    N_ = 0;
    // N_ stays 0, meaning no difference, when the alternate slot is empty or the subject is
    // coordinated.
    if (r.PersonaDeSujetoAlterna[lv_] == 0 || coordinado != 0) return;
    // English person 3 with Spanish 6 gives 2 (plural); 6 with 3, as for "people" and "gente",
    // gives 1 (singular).
    if ((P_ == 3 && b == 6) || (P_ == 6 && b == 3)) N_ = b == 6 ? 2 : 1;
  }
  // The slot does not say which word it was read from: the mark holds only
  // when the noun nearest before the verb shows the same two numbers and no
  // cardinal stands before it ("nine million people" is plural in Spanish
  // whatever the noun's number).
  bool SujetoConOtroNumero(int32_t v) {
    // An earlier verb ends the search as well, so a noun of a previous clause is not taken for
    // this subject.
    int32_t h = v - 1;
    while (h >= 0 && r_.LetraDe(h) != 'H' && r_.LetraDe(h) != 'K') --h;
    if (h < 0 || r_.LetraDe(h) != 'H') return false;
    const auto persona = [](int32_t numero) { return numero == 2 ? 6 : 3; };
    // The agreement number must give the English person and the noun's own number the Spanish one.
    // With P_ 6 and N_ 1, the noun must show agreement number 2 and an own number other than 2.
    if (persona(ObtenerNumeroConcordanciaAcepcion(e_, h, Elegida(h))) != P_ ||
        persona(ObtenerNumeroAcepcion(e_, h, Elegida(h))) != (N_ == 2 ? 6 : 3)) {
      return false;
    }
    if (h == 0 || r_.LetraDe(h - 1) != 'A') return true;
    const int32_t s = Sub(h - 1);
    return s != 5 && s != 8;
  }
  // Text and number are copied as a pair, just as the rule that writes "hacer" sets its number
  // beside it. A null text is written as an empty one.
  void TraduccionDe(int32_t destino, int32_t origen) {
    TTira t(100, 1);
    ObtenerTextoTraduccionAcepcion(e_, origen, Elegida(origen), t);
    PonerTraduccionAcepcion(e_, destino, Elegida(destino), t.Data == nullptr ? "" : t.Data);
    PonerNumeroTraduccionAcepcion(
        e_, destino, Elegida(destino),
        static_cast<uint8_t>(ObtenerNumeroTraduccionAcepcion(e_, origen, Elegida(origen))));
  }

  void SecuenciaDeTiempos();
  bool VerboDeClausula();
  void Subjuntivo(int32_t v);
  void ReflexivoTrasVerbo(int32_t v);
  void WereTrasSingular(int32_t v);
  void PasadoTrasTerceraSingular(int32_t v);
  void AuxiliarPorVerboOmitido(int32_t v);

  PasosDeRegla r_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  // Index into the subject slots, fixed once at the start of Correr; the slot is read and cleared
  // at this level.
  int32_t lv_ = 0;
  int32_t P_ = 0;
  int32_t N_ = 0;  // the Spanish subject's number where it differs from the English
  int32_t G_ = 0;
  int32_t S_ = -1;
  int32_t T_ = 0;
  // Last position of the backward scans for a verb.
  int32_t inicio_ = -1;
};

void Resolucion::Correr() {
  e_->ResolucionDeVerbo = 1;
  e_->VerboResuelto = 0;
  lv_ = e_->NivelDeSujetoActual;
  // With PersonaDelVerbo set, the slot is not read: P_ starts at 0, and VerboDeClausula later
  // skips writing person, gender, subject and number.
  if (e_->PersonaDelVerbo == 0) LeerSujeto();
  T_ = e_->RanurasDeSujeto.TipoDeSujeto[lv_];
  // Without an explicit start, the scan begins at the last counted letter: five letters give
  // position 4. With none it is -1, the loops do not run and no verb is found.
  inicio_ = e_->InicioDeExploracionVerbal >= 0
                ? e_->InicioDeExploracionVerbal
                : ContarCategoriasDesde(e_->LetrasAsignadas, 0) - 1;
  // Has to come first: it reads VerboDeClausula as the verb of the earlier clause, and the next
  // step overwrites that field.
  SecuenciaDeTiempos();
  if (!VerboDeClausula()) return;
  const int32_t v = e_->VerboDeClausula;
  // Comes before the omitted-verb step, which reads the tense of "be" and must see the 7 that may
  // be written here.
  WereTrasSingular(v);
  AuxiliarPorVerboOmitido(v);
}

// The tense of a verb follows the tense of the verb it depends on.
void Resolucion::SecuenciaDeTiempos() {
  const int32_t inicioDeClausula = e_->InicioDeClausulaActual;
  // x is the verb depended on and d the dependent one, the nearest going back. The stored clause
  // verb serves as x only if it stands before the current clause; otherwise the loop looks for
  // one.
  int32_t x = e_->VerboDeClausula >= 0 && e_->VerboDeClausula < inicioDeClausula
                  ? e_->VerboDeClausula
                  : -1;
  int32_t d = -1;
  bool par = false;
  for (int32_t i = inicio_; i >= 0 && !par; --i) {
    if (r_.LetraDe(i) != 'K') continue;
    if (d < 0) {
      d = i;
    } else if (x < 0) {
      // A verb before the clause qualifies unless "than" introduces the clause. The first test
      // makes the clause start at least 1, so the index minus one is valid.
      const bool antes = i < inicioDeClausula && !Es(inicioDeClausula - 1, "than");
      const bool otroNivel = e_->SujetoSubordinado != 0 && e_->IndicadorClausulaIfWhen != 0 &&
                             ObtenerNivelDeSujetoPrimeraAcepcion(e_, d) !=
                                 ObtenerNivelDeSujetoPrimeraAcepcion(e_, i);
      if (antes || otroNivel) x = i;
    }
    // If both names point to the same verb there is no pair, and the scan goes on. The first real
    // pair ends it.
    if (x < 0 || d < 0 || d == x) continue;
    par = true;
    const int32_t tx = Tiempo(x);
    const int32_t td = Tiempo(d);
    // Tense 6, which VerboDeClausula also writes on a bare "be", becomes 1 on the earlier verb. It
    // stays if the later verb has tense 4 or 5, those used for "will" and "would", or if the
    // earlier one is an infinitive after "to".
    if (SinTiempoFijado(x) && lv_ == 0 && td != 4 && td != 5 && Construccion(d) == 0 && tx == 6 &&
        (x == 0 || (!ToAbsorbido(x - 1) && !EsInfinitivoTrasToEnlazado(e_, x)))) {
      PonerTiempo(x, 1);
    }
    // Cannot fire together with the rule above, since that one excludes td 5. With x in tense 3
    // and d in 5, both end in 2, provided neither tense is forced.
    if (SinTiempoFijado(d) && lv_ == 0 && td == 5 && (tx == 2 || tx == 3) && Construccion(x) != 5 &&
        ObtenerMarcaSubordinadaPrimeraAcepcion(e_, x) != 0) {
      PonerTiempo(d, 2);
      if (tx == 3 && SinTiempoFijado(x)) PonerTiempo(x, 2);
    }
  }
  // With no pair in the sentence, the tense kept from the previous context plays the part of the
  // earlier verb.
  if (!par && d >= 0 && SinTiempoFijado(d) && lv_ == 0 && Tiempo(d) == 5) {
    const uint8_t previo = e_->ContextoAnterior.Bytes[TContextoOracion::kTiempo];
    if (previo == 2 || previo == 3) PonerTiempo(d, 2);
  }
}

// The latest verb becomes the clause verb and takes the subject's person,
// gender, number and type.
bool Resolucion::VerboDeClausula() {
  int32_t v = -1;
  for (int32_t i = inicio_; i >= 0; --i) {
    if (r_.LetraDe(i) == 'K') {
      v = i;
      break;
    }
  }
  if (v < 0) return false;
  // Saved before the overwrite, because AuxiliarPorVerboOmitido looks here for the verb that the
  // auxiliary repeats.
  e_->PosicionVerboAnterior = e_->VerboDeClausula;
  e_->VerboDeClausula = v;
  MarcarFuncionDeVerbo(e_, v, 0);
  GuardarVerboAnterior(e_);

  TRanurasDeSujeto& ranuras = e_->RanurasDeSujeto;
  // May choose another sense, so it runs before the features of the chosen sense are read.
  PasadoTrasTerceraSingular(v);
  if (ObtenerPalabrasExtraAcepcion(e_, v, Elegida(v)) == 0) {
    if (e_->AdverbioPendiente >= 0) AjustarSubcategoriaDePalabra(c_, e_, v, 6);
    // The subject was not read in this case, so the person comes from the verb's own sense.
    if (P_ == 0 && e_->PersonaDelVerbo != 0) P_ = ObtenerPersonaAcepcion(e_, v, Elegida(v));
    // If the sense had no gender and the verb rules give it one, that gender replaces the
    // subject's in G_.
    const int32_t g0 = ObtenerGeneroAcepcion(e_, v, Elegida(v));
    // Kept to notice whether the verb rules rewrite the slot; if they do, the subject has to be
    // read again.
    const uint8_t copia = ranuras.PersonaDeSujetoAlterna[lv_];
    AplicarReglasDeVerbo(c_, e_, v, ObtenerClaseDeConjugacionConPersona(e_, P_, v));
    const int32_t g = ObtenerGeneroAcepcion(e_, v, Elegida(v));
    if (g0 == 0 && g != 0) G_ = g;
    if (ranuras.PersonaDeSujetoAlterna[lv_] != copia && e_->PersonaDelVerbo == 0) {
      // LeerSujeto overwrites G_, so the gender just settled is set aside and put back.
      const int32_t genero = G_;
      LeerSujeto();
      G_ = genero;
    }
  }
  // Taken only now, as the steps above may have switched the sense; the writes below must land on
  // the final one.
  const int32_t sv = Elegida(v);
  e_->AcepcionVerboDeClausula = sv;
  if (ObtenerAtributo2TraduccionAcepcion(e_, v, sv) == 7) e_->VerboConAtributo7 = v;

  TTira traduccion(100, 1);
  ObtenerTextoTraduccionAcepcion(e_, v, sv, traduccion);
  // A translation of one word keeps the plural type of its sense. A longer one, such as "tomar
  // parte", gets 2, or 0 if it ends in a preposition.
  if (ContarPalabras(traduccion.Data == nullptr ? "" : traduccion.Data, 1) < 2) {
    e_->TipoPluralDeVerbo = e_->TipoPluralDeVerbo2 = ObtenerTipoPluralAcepcion(e_, v, sv);
  } else {
    e_->TipoPluralDeVerbo = e_->TipoPluralDeVerbo2 = TerminaEnPreposicion(traduccion) ? 0 : 2;
  }
  if (e_->PersonaDelVerbo == 0) {
    PonerPersonaAcepcion(e_, v, sv, static_cast<uint8_t>(P_));
    PonerGeneroAcepcion(e_, v, sv, static_cast<uint8_t>(G_));
    PonerPalabraAsociadaAcepcion(e_, v, sv, S_);
    // On every sense: a later rule may still choose between ser and estar.
    if (N_ != 0 && !SujetoConOtroNumero(v)) N_ = 0;
    // Written even when N_ is 0, so that a mark from an earlier pass does not remain.
    for (int32_t j = 0; j < ContarAcepciones(e_, v); ++j) PonerNumeroDeSujetoEspanolAcepcion(e_, v, j, N_);
  }
  PonerTipoDeSujetoAcepcion(e_, v, sv, static_cast<uint8_t>(T_));

  BuscarPalabraAnterior(e_, e_->PosicionDeFor, 1);
  e_->PosicionDeFor = -1;
  e_->InformeDeClausula = 0;
  e_->SegundoSujeto = -1;
  // The slot is used up and emptied for the next subject, at this level only: with lv_ 1, the
  // level 0 slot stays readable for the subcategory 7 case below.
  ranuras.PersonaDeSujeto[lv_] = ranuras.PersonaDeSujetoAlterna[lv_] = 0;
  ranuras.GeneroDeSujeto[lv_] = ranuras.GeneroDeSujetoAlterno[lv_] = 0;
  ranuras.RasgoVerbalDeSujeto[lv_] = ranuras.RasgoVerbalDeSujetoAlterno[lv_] = 0;
  ranuras.PosicionDeSujeto[lv_] = -1;
  // A series whose first and last positions coincide has a single member, so its mark is dropped.
  if (e_->BanderaDeSerie != 0 && e_->MarcaDeSerie != 0 && e_->PrimeraDeSerie >= 0 &&
      e_->PrimeraDeSerie == e_->UltimaDeSerie) {
    e_->MarcaDeSerie = 0;
  }
  e_->BanderaDeSerie = 0;
  e_->SujetoPlural = 0;
  e_->ConcordanciaForzada = 0;

  const bool be = Es(v, "be");
  // A "be" with no tense and no construction code gets tense 6, except after "to" or as the first
  // word.
  if (be && Tiempo(v) == 0 && Construccion(v) == 0 && v > 0 &&
      !EsPreposicionTo(c_, e_, v - 1, Elegida(v - 1))) {
    PonerTiempo(v, 6);
  }

  if (Sub(v) == 6) {
    e_->VerboCopulativoPrevio = e_->VerboCopulativo;
    e_->VerboCopulativo = v;
    e_->IndicadorCopulativo = 1;
    e_->PersonaPendienteEn = -1;
    if (e_->ComplementoIniciado == 0 && be) {
      // Words with letter C between subject and verb are skipped, so "it" is found in "it really
      // is" too.
      int32_t i = v - 1;
      while (i >= 0 && r_.LetraDe(i) == 'C') --i;
      if (i >= 0 && r_.LetraDe(i) == 'F' && (Es(i, "it") || Sub(i) == 4)) {
        e_->PersonaPendienteEn = v;
      }
    }
  } else {
    e_->VerboCopulativoPrevio = e_->VerboCopulativo;
    e_->VerboCopulativo = -1;
    e_->PersonaPendienteEn = -1;
  }

  const int32_t a = e_->AdverbioPendiente;
  if (a >= 0) {
    // Relies on VerboCopulativo having been updated just above. After a copulative verb the
    // pending adverb is recorded in its clause level; after another verb it is relabelled C if it
    // can be one.
    if (v == e_->VerboCopulativo) {
      const int32_t nivel = BuscarClausulaDePosicion(e_, a);
      if (nivel >= 0) e_->NivelesDeClausula[nivel].PosicionesDeNivel = {v, a};
    } else if (r_.Puede(a, 'C')) {
      e_->LetrasAsignadas[a] = 'C';
      e_->AcepcionElegida[a] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
    e_->AdverbioPendiente = -1;
  }

  if (e_->PersonaDelVerbo == 0) {
    int32_t numero = 0;
    // A verb of subcategory 7 does not take its number from P_. It stays 0, unless the verb is at
    // level 1 and the subject of level 0 has person 6, which gives 2.
    if (Sub(v) == 7) {
      if (lv_ == 1) {
        if (ranuras.PersonaDeSujeto[0] == 6) numero = 2;
        if (ranuras.RasgoVerbalDeSujeto[0] == 6) {
          PonerNumeroConcordanciaAcepcion(e_, v, Elegida(v), 2);
        }
      }
    } else {
      // Persons 4 to 6 give plural 2 and those up to 3 give 1, including an unknown person 0.
      numero = P_ <= 3 ? 1 : P_ <= 6 ? 2 : 0;
    }
    PonerNumeroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(numero));
  }

  Subjuntivo(v);

  if ((e_->IndicadorClausulaCondicional != 0 || e_->InicioDeConsecuente >= 0) &&
      (Tiempo(v) == 2 || Tiempo(v) == 3)) {
    for (int32_t i = v - 1; i >= 0; --i) {
      // The nearest B word of subcategory 2 decides alone: the search ends there whether or not it
      // is in the list. The mark set here is what SecuenciaDeTiempos tests on the earlier verb.
      if (r_.LetraDe(i) != 'B' || Sub(i) != 2) continue;
      for (const char* t : {"where", "when", "before", "once", "since", "though", "although",
                            "until", "whenever"}) {
        if (Es(i, t)) {
          PonerMarcaSubordinadaPrimeraAcepcion(e_, v, 1);
          break;
        }
      }
      break;
    }
  }
  ReflexivoTrasVerbo(v);
  return true;
}

void Resolucion::Subjuntivo(int32_t v) {
  const int32_t t = Tiempo(v);
  // A pending request is spent on this verb even if its tense does not qualify. Tenses 1 and 10
  // qualify by themselves; 2, 3 and 12 need ClausulaSubjuntiva as well.
  if (e_->SubjuntivoPendiente != 0) {
    if (t == 1 || t == 10 || (e_->ClausulaSubjuntiva != 0 && (t == 2 || t == 3 || t == 12))) {
      PonerSubjuntivo(c_, e_, v, 0, Elegida(v));
    }
    e_->SubjuntivoPendiente = 0;
    e_->ClausulaSubjuntiva = 0;
  } else if ((e_->ClausulaSubjuntiva != 0 &&
              (e_->ModoDeClausula != 1 || (e_->SujetoSubordinado != 0 && lv_ == 0))) ||
             (e_->SubjuntivoSecundario != 0 && e_->ModoDeClausula == 2)) {
    e_->ClausulaSubjuntiva = 0;
    PonerSubjuntivo(c_, e_, v, 0, Elegida(v));
  } else if (e_->ClausulaSubjuntiva != 0 && e_->SujetoSubordinado != 0 && lv_ == 1) {
    e_->ClausulaSubjuntiva = 0;
    const int32_t c = e_->PalabraActual;
    // A verb of subcategory 7 or lower needs a complement after it, and the current word must not
    // be a "that" followed by its own subject. The request is spent in either case.
    if (Sub(v) > 7 || (r_.ComplementoDesde(v + 1) && (!r_.Texto(c, 0, "that") || !r_.SujetoEn(c + 1, 5)))) {
      PonerSubjuntivo(c_, e_, v, 0, Elegida(v));
    }
  }
}

// "themselves" next to the verb agrees with the subject: "mismos", "mismas".
void Resolucion::ReflexivoTrasVerbo(int32_t v) {
  // Indexed by the pronoun number, then by masculine or feminine: number 6 with G_ 2 gives
  // "mismas". Row 0 is a filler that the range check below keeps out.
  static const char* const formas[10][2] = {
      {"", ""},
      {"mismo", "misma"},   {"mismo", "misma"},   {"mismo", "mismo"},
      {"misma", "misma"},   {"mismo", "misma"},   {"mismos", "mismas"},
      {"mismos", "mismas"}, {"mismos", "mismas"}, {"todos", "todas"},
  };
  // Only the unbroken run of C words just before the verb is searched, and the first pronoun
  // translated ends it.
  for (int32_t i = v - 1; i >= 0 && r_.LetraDe(i) == 'C'; --i) {
    if (Sub(i) != 12) continue;
    const TAcepcion* a = AcepcionDePalabra(e_, i, Elegida(i));
    if (a == nullptr || a->Registro().TextoIngles.Data == nullptr) continue;
    int32_t h = 0;
    if (!BuscarPronombreReflexivo(a->Registro().TextoIngles.Data, h) || h < 1 || h > 9) continue;
    // A subject with no gender or with both reads as masculine.
    PonerTraduccionAcepcion(e_, i, Elegida(i), formas[h][G_ == 2 ? 1 : 0]);
    return;
  }
}

// "were" after "I" or a singular third person is the imperfect subjunctive.
void Resolucion::WereTrasSingular(int32_t v) {
  // Compares the word as written, because the sense text of "were" is "be". A clause that already
  // has a type is left alone.
  const std::string token = r_.Token(v);
  if (e_->ComprobacionPasiva != 0 || (token != "were" && token != "were not") ||
      e_->TipoDeClausula != 0) {
    return;
  }
  // Only a singular subject makes "were" a subjunctive clause: after "we",
  // "you" or "they" it is the plain past ("We were caught", not "Fueron").
  if (P_ == 1 || P_ == 3) e_->TipoDeClausula = 2;
  if (P_ == 3) {
    int32_t that = -1;
    for (int32_t i = v - 1; i >= 0; --i) {
      if (r_.LetraDe(i) == 'B' && Es(i, "that")) {
        that = i;
        break;
      }
    }
    if (that >= 0) {
      int32_t nombre = -1;
      // Keeps the last marked noun between "that" and the verb.
      for (int32_t i = that + 1; i < v; ++i) {
        if (r_.LetraDe(i) == 'H' && ObtenerMarcaAdjuntoAcepcion(e_, i, Elegida(i)) != 0) nombre = i;
      }
      // A noun with number 0 does not prove a singular, so P_ becomes 6 and the verb keeps its
      // past tense and number.
      if (nombre >= 0 && ObtenerNumeroAcepcion(e_, nombre, Elegida(nombre)) == 0) P_ = 6;
    }
  }
  if (P_ == 1 || P_ == 3) {
    PonerTiempo(v, 7);
    PonerNumeroAcepcion(e_, v, Elegida(v), 0);
  }
}

// "she read", "he put", "it cut": a third person singular present would end in -s, so a bare
// form that is also the past is the past. The base-form present sense is open to any person,
// so nothing else rules it out; an auxiliary, a modal or "to" before the verb keeps the base
// form ("does he cut" inverts the clause), and so does any other person ("they cut" stays as
// read).
void Resolucion::PasadoTrasTerceraSingular(int32_t v) {
  if (P_ != 3 || e_->PersonaDelVerbo != 0 || e_->OrdenInvertido != 0 || !SinTiempoFijado(v)) return;
  const int32_t s = Elegida(v);
  const TAcepcion* elegida = AcepcionDePalabra(e_, v, s);
  if (elegida == nullptr) return;
  const TRegAcepcion& r = elegida->Registro();
  // Person 0 is the form open to any person. A construction code, extra words or a "to" before the
  // verb rule the change out.
  if (r.Tiempo != tiempo::kPresente || r.Persona != 0 || r.CodigoDeConstruccion != 0 ||
      r.PalabrasExtra != 0 || (v > 0 && ToAbsorbido(v - 1)) || EsInfinitivoTrasToEnlazado(e_, v)) {
    return;
  }
  for (int32_t j = 0; j < ContarAcepciones(e_, v); ++j) {
    const TAcepcion* a = AcepcionDePalabra(e_, v, j);
    if (j == s || a == nullptr) continue;
    const TRegAcepcion& p = a->Registro();
    // Category, English position and translation must all agree, so the switch changes the tense
    // and not the meaning.
    if (p.Categoria != r.Categoria || p.Tiempo != tiempo::kPreterito ||
        p.PosicionInglesa != r.PosicionInglesa || p.PalabrasExtra != 0 ||
        std::strcmp(TextoDe(p.Traduccion), TextoDe(r.Traduccion)) != 0) {
      continue;
    }
    // The switch comes first: PonerTiempo writes on whichever sense is chosen at that moment.
    CambiarAcepcionElegida(c_, e_, v, j, 0);
    PonerTiempo(v, tiempo::kPreterito);
    return;
  }
}

// An auxiliary with nothing after it in a comparison or coordination stands
// for the verb said before it: "than he did" is "que lo que hizo".
void Resolucion::AuxiliarPorVerboOmitido(int32_t v) {
  int32_t L = e_->PosicionVerboAnterior;
  const int32_t C = e_->InicioDeClausulaActual;
  if (lv_ != 0) return;
  auto signo = [&](int32_t i) {
    return r_.LetraDe(i) == ',' || (r_.LetraDe(i) == 'B' && Sub(i) == 1);
  };
  // Either a previous verb exists in a conditional clause, or there is none and a comma or a B
  // word of subcategory 1 precedes the clause, with at most one C word between. For C 5, position
  // 4 is tested, then 3 if 4 has letter C.
  const bool aplica =
      (L >= 0 && e_->IndicadorClausulaCondicional != 0) ||
      (L < 0 && C >= 1 &&
       (signo(C - 1) || (C >= 2 && r_.LetraDe(C - 1) == 'C' && signo(C - 2))));
  if (!aplica) return;
  // Something that completes the auxiliary makes it a verb in its own right, so nothing was
  // omitted.
  if (r_.ComplementoDesde(v + 1)) return;
  if (v == e_->VerboCopulativo) {
    int32_t fin = 0;
    if (ReconocerFraseAdjetival(c_, e_, -1, v + 1, fin, false)) return;
    int32_t ultimo = 0;
    if (BuscarFinDeAdverbios(c_, e_, v + 1, ultimo) &&
        (r_.ComplementoDesde(ultimo + 1) || r_.SujetoEn(ultimo, 5))) {
      return;
    }
  }
  // Walks left to the verb being repeated. Position 0 is not accepted, and a start of -1 ends here
  // too.
  int32_t i = L >= 0 ? L : C - 2;
  while (i > 0 && r_.LetraDe(i) != 'K') --i;
  if (i <= 0) return;
  L = i;
  e_->PosicionVerboAnterior = L;

  TTira ingles(1, 1);
  const TAcepcion* registro = AcepcionDePalabra(e_, v, Elegida(v));
  if (registro != nullptr) ingles = registro->Registro().TextoIngles;
  // A modal starts with tense 1 and its class in k, which is written as the construction code at
  // the end.
  int32_t k = ObtenerClaseModal(ingles);
  int32_t t = k != 0 ? 1 : 0;
  int32_t clase = 0;
  bool sinComplemento = false;
  const bool vBe = Es(v, "be");
  const bool antesDeTo = EsPreposicionTo(c_, e_, v + 1, Elegida(v + 1)) || r_.Texto(v + 1, 0, "to");
  if (vBe) {
    clase = 1;
    // Before "to", as in "is to", t keeps its starting value; unless the word has a modal class
    // that is 0, and the method stops below.
    if (!antesDeTo) {
      t = Tiempo(v);
      if (t == 0) {
        k = Construccion(v);
        t = k != 0 ? 1 : 0;
      }
    }
  } else if (Es(v, "have")) {
    clase = 2;
    if (!antesDeTo) {
      const int32_t tv = Tiempo(v);
      // Moves the tense of "have" to the matching compound one: 1 gives 10, 3 gives 11, 4 gives
      // 13.
      t = tv <= 1 ? 10 : tv <= 3 ? 11 : tv + 9;
    }
  } else if (Es(v, "will") || Es(v, "would")) {
    clase = 3;
    t = Es(v, "will") ? 4 : 5;
    sinComplemento = Construccion(v) > 120;
  } else if (Es(v, "do")) {
    clase = 4;
    t = Tiempo(v);
  }
  if (t == 0) return;
  const bool lBe = Es(L, "be");
  TTira deL(100, 1);
  ObtenerTextoTraduccionAcepcion(e_, L, Elegida(L), deL);
  // For "he is working more than he was", the second "be" takes over the translation of "working",
  // or gets "lo" before it when that verb has attribute 5.
  if (L > 0 && EsGerundioAcepcion(e_, L, Elegida(L)) != 0 && Es(L - 1, "be") && vBe) {
    if (ObtenerAtributo2TraduccionAcepcion(e_, L, Elegida(L)) == 5) {
      e_->Salidas[v].ClaseDeInsercion = 1;
      e_->Salidas[v].TextoInsertado.AssignPChar("lo");
    } else {
      TraduccionDe(v, L);
    }
    PonerTiempo(v, t);
    clase = 1;
  } else if (lBe && vBe) {
    // "Be" repeating "be" copies the earlier translation, so both use the same Spanish verb.
    TraduccionDe(v, L);
    PonerTiempo(v, t);
    clase = 0;
  } else if (lBe && ObtenerPalabrasExtraAcepcion(e_, L, Elegida(L)) > 0 && vBe) {
    if (EmpiezaSinMayusculas(deL, "estar")) {
      ElegirSerOEstar(c_, e_, e_->VerboCopulativo, 1);
    } else if (EmpiezaSinMayusculas(deL, "ser")) {
      ElegirSerOEstar(c_, e_, e_->VerboCopulativo, 2);
    }
    e_->PalabraFijada = -1;
    if (clase == 1) clase = 0;
  } else if (!(Es(L, "have") && Es(v, "have")) && !r_.Texto(v, 0, "'s")) {
    if (!vBe || EsPronominalPrimeraAcepcion(e_, L) != 0 ||
        (ObtenerPalabrasExtraAcepcion(e_, L, Elegida(L)) > 0 && r_.Texto(L, 0, "be"))) {
      // In "than he did", "hacer" replaces the auxiliary and takes the tense worked out above.
      PonerTraduccionAcepcion(e_, v, Elegida(v), "hacer");
      PonerNumeroTraduccionAcepcion(e_, v, Elegida(v), 29);
      PonerTiempo(v, t);
      if (vBe) clase = 0;
    }
  }
  if (k != 0) PonerCodigoDeConstruccionAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(k));
  // Class 1, a "be" not reset to 0 above, keeps its complement class unchanged.
  if (!sinComplemento && clase != 1) PonerClaseDeComplemento(c_, e_, v, Elegida(v), 1, 8, 0, 1);
}

}  // namespace

// Follows the links from word to word, looking for an absorbed "to" just before a linked one: if
// "see" links to "go" in "to go and see", the answer is true. The step count is bounded by the
// sentence length, so links that form a circle still end.
bool EsInfinitivoTrasToEnlazado(TRegGlobalIng* estado, int32_t palabra) {
  if (estado == nullptr) return false;
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  int32_t b = ObtenerEnlacePrimeraAcepcion(estado, palabra);
  for (int32_t pasos = 0; b != -1 && pasos < palabras; ++pasos) {
    if (b >= 1 && estado->LetrasAsignadas[b - 1] == ' ' &&
        EsTextoInglesAcepcion(estado, b - 1, 0, "to")) {
      return true;
    }
    b = ObtenerEnlacePrimeraAcepcion(estado, b);
  }
  return false;
}

// The return value is 0 in every case, also for a null state; callers find the outcome in the
// state. The last parameter is ignored.
int32_t ResolverVerboDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t) {
  if (estado == nullptr) return 0;
  Resolucion(contexto, estado).Correr();
  return 0;
}

}  // namespace parlino
