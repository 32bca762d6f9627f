#include "qtxpro/engine/english_spanish/parse/QuestionRules.h"

#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/ThereIsHaber.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ExclamativeHow.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr const char* kCual = "cu\xE1l";
constexpr const char* kCuales = "cu\xE1les";
constexpr const char* kQuien = "qui\xE9n";
constexpr const char* kQuienes = "qui\xE9nes";

struct Pregunta : PasosDeRegla {
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};

  bool EsCual(int32_t p) const {
    return p >= 0 && EsTraduccionAcepcion(e, p, e->AcepcionElegida[p], kCual);
  }
  bool EsQuien(int32_t p) const {
    return p >= 0 && EsTraduccionAcepcion(e, p, e->AcepcionElegida[p], kQuien);
  }
  // A plural subject makes "cuál" "cuáles" and "quién" "quiénes".
  void Plural(int32_t interrogativo) const {
    if (EsCual(interrogativo)) {
      PonerTraduccionAcepcion(e, interrogativo, e->AcepcionElegida[interrogativo], kCuales);
    } else if (EsQuien(interrogativo) || TextoElegido(interrogativo, "who")) {
      PonerTraduccionAcepcion(e, interrogativo, e->AcepcionElegida[interrogativo], kQuienes);
    }
  }
  void SujetoCero(uint8_t tipo, uint8_t rasgo, uint8_t persona, uint8_t genero) const {
    auto& r = e->RanurasDeSujeto;
    if (tipo != 0) r.TipoDeSujeto[0] = tipo;
    if (rasgo != 0) {
      r.RasgoVerbalDeSujeto[0] = rasgo;
      r.RasgoVerbalDeSujetoAlterno[0] = rasgo;
    }
    r.PersonaDeSujeto[0] = persona;
    r.PersonaDeSujetoAlterna[0] = persona;
    r.GeneroDeSujeto[0] = genero;
    r.GeneroDeSujetoAlterno[0] = genero;
  }
  // Takes the last commit back: its word is the current word again.
  void Deshacer() const {
    e->PalabraActual -= 1;
    e->LetrasAsignadas[e->PalabraActual] = '\0';
  }
  int32_t QuienCual();
  bool EmpiezaSujetoDeterminado(int32_t p) const;
  bool PideUnoDeUnConjunto(int32_t p) const;
  void CualAnteFraseDefinida(int32_t q) const;
  void PreseleccionarAuxiliarTrasInterrogativo(int32_t q) const;
  int32_t TrasAuxiliar(int32_t interrogativo, int32_t q, uint8_t a);
  int32_t HayEnPregunta(int32_t interrogativo, int32_t q, uint8_t a);
  bool SujetoDePronombres(int32_t q, uint8_t a, int32_t& r);
  int32_t What();
};

// The auxiliary at q after the interrogative word: "Whom did you see",
// "Who are they", "Which books are new".
int32_t Pregunta::TrasAuxiliar(int32_t interrogativo, int32_t q, uint8_t a) {
  const bool be = Texto(q, a, "be");
  // The subject pronoun: the personal pronouns are what the dictionary
  // marks as subjects.
  if (Puede(q + 1, 'F', 1)) {
    if (Puede(q + 1, 'A') && FraseNominalEn(q + 1)) {
      e->LetraLexica[q + 1] = 'A';
      e->AcepcionPreseleccionada[q + 1] = kAcepcionPendiente;
    }
    int32_t numero = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    const int32_t x = ConcordanciaEn(q + 1, numero, genero, nucleo);
    if (x != 0) {
      e->VerboDeClausula = q;
      GuardarVerboAnterior(e);
      if (!Confirmar('K', a)) return 1;
      if (interrogativo >= 0 && TextoElegido(interrogativo, "whom")) {
        Insertar(interrogativo, be ? "de" : "a");
      }
      if (x == 6 && be) Plural(interrogativo);
      PonerPersonaAcepcion(e, q, a, static_cast<uint8_t>(x));
      PonerGeneroAcepcion(e, q, a, static_cast<uint8_t>(genero));
      if (AnalizarModalConWhomWhat(c, e) == 1) return 1;
      if (e->ValorComplementoVerbal == 2 && e->PosicionVerboDeClausula2 >= 0) {
        const int32_t nivel = BuscarClausulaDePosicion(e, e->PosicionVerboDeClausula2);
        if (nivel >= 0) {
          e->NivelesDeClausula[nivel].PosicionesDeNivel = {q - 1, e->PosicionVerboDeClausula2};
        }
        e->PosicionVerboDeClausula2 = -1;
      }
      e->VerboDeClausula = -1;
      e->IndicadorDeContexto1 = 0;
      if (e->ValorComplementoVerbal > 2) {
        e->ModoDeClausula = 2;
        AbrirNivelDeClausula(c, e);
      }
      return 0;
    }
    if (be) {
      const int32_t w = q - 1;
      if (!(TextoElegido(w, "which") || TextoElegido(w, "who") || TextoElegido(w, "what") ||
            EsCual(w))) {
        return 0;
      }
      if (EsTextoDeTokenPalabra(e, q, "are") || EsTextoDeTokenPalabra(e, q, "were")) {
        if (EsCual(w)) {
          PonerTraduccionAcepcion(e, w, e->AcepcionElegida[w], kCuales);
          e->RanurasDeSujeto.TipoDeSujeto[0] = 1;
        } else if (EsQuien(w) || TextoElegido(w, "who")) {
          PonerTraduccionAcepcion(e, w, e->AcepcionElegida[w], kQuienes);
          e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
        }
        SujetoCero(0, 0, 6, 1);
        e->ModoDeClausula = 2;
      } else if (EsTextoDeTokenPalabra(e, q, "is")) {
        e->ModoDeClausula = 1;
      }
      return 3;
    }
    if (Puede(q + 2, 'M')) {
      // A progressive question: "What are you doing".
      e->VerboDeClausula = q;
      if (!Confirmar('K', a)) return 1;
      Puede(q + 1, 'F', 1);
      const uint8_t f = e->AcepcionEncontrada;
      const uint8_t persona = ObtenerNumeroAcepcion(e, q + 1, f) == 2 ? 6 : 3;
      const uint8_t generoSujeto = ObtenerGeneroAcepcion(e, q + 1, f);
      if (!Confirmar('F', f)) return 1;
      if (persona == 6) Plural(interrogativo);
      const int32_t g = Cursor();
      Puede(g, 'M');
      const uint8_t m = e->AcepcionEncontrada;
      PonerTiempoVerbalAcepcion(e, g, m, tiempo::kGerundio);
      PonerPersonaAcepcion(e, g, m, persona);
      PonerGeneroAcepcion(e, g, m, generoSujeto);
      if (!Confirmar('K', m)) return 1;
      e->VerboDeClausula = g;
      GuardarVerboAnterior(e);
      RegistrarVerboCopulativo(e);
      AplicarReglasDeVerbo(c, e, g, 255);
      ElegirSerOEstar(c, e, Cursor() - 3, 1);
      e->PalabraFijada = Cursor() - 3;
      e->ValorComplementoVerbal = 0;
      e->TipoDeClausula = 3;
      if (Texto(g, m, "go")) {
        PonerTiempoVerbalAcepcion(e, g, m,
                                  static_cast<uint8_t>(ObtenerTiempoVerbalAcepcion(e, q, a)));
        PonerMarcaDeClausulaAcepcion(e, g, m, e->OrdenInvertido);
        AnularCategoriaDePalabra(e, q);
      }
      return 2;
    }
    if (int32_t r = 0; SujetoDePronombres(q, a, r)) return r;
  }
  if (be) CualAnteFraseDefinida(q);
  return HayEnPregunta(interrogativo, q, a);
}

// After the auxiliary at q, a subject phrase from q + 2 that ends before a symbol or a comma:
// the auxiliary and the personal pronouns that follow it, joined by commas or conjunctions,
// are committed; "me" there is the subject "yo". True when it applied, with the answer in r.
bool Pregunta::SujetoDePronombres(int32_t q, uint8_t a, int32_t& r) {
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (ObtenerConcordanciaDeFraseNominal(c, e, q + 2, persona, 1, 0, 0, 0, 0, genero, nucleo) == 0 ||
      nucleo < 0 || !(Puede(nucleo + 1, 'N') || Puede(nucleo + 1, ','))) {
    return false;
  }
  r = 1;
  if (!Confirmar('K', a)) return true;
  for (;;) {
    const int32_t w = Cursor();
    if (!Puede(w, 'F', 1) && !Puede(w, 'F', 2)) break;
    const uint8_t j = e->AcepcionEncontrada;
    if (Texto(w, j, "me")) PonerTraduccionAcepcion(e, w, j, "yo");
    if (!Confirmar('F', j)) return true;
    const int32_t n = Cursor();
    const char nexo = Puede(n, ',') ? ',' : Puede(n, 'B', 1) ? 'B' : '\0';
    if (nexo == '\0' || (!Puede(n + 1, 'F', 1) && !Puede(n + 1, 'F', 2))) break;
    Puede(n, nexo, nexo == 'B' ? 1 : 0);
    if (!ConfirmarHallada(nexo)) return true;
  }
  r = 0;
  return true;
}

// "Is there a doctor in the house?": haber, as after "there is".
int32_t Pregunta::HayEnPregunta(int32_t interrogativo, int32_t q, uint8_t a) {
  if (!Texto(q, a, "be") || !Puede(q + 1, 'C', 1) || !TextoHallado(q + 1, "there") ||
      e->PosicionComplementoVerbal2 != -1) {
    return 0;
  }
  const uint8_t there = e->AcepcionEncontrada;
  if (Texto(q + 2, 0, "the")) {
    // "Who are there the ...": the local "there"; the phrase after it is the subject.
    if (!Confirmar('K', a) || !Confirmar('C', there)) return 1;
    int32_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    const int32_t x = ConcordanciaEn(q + 2, persona, genero, nucleo);
    if (x != 0) {
      if (x == 6) Plural(interrogativo);
      PonerPersonaAcepcion(e, q, a, static_cast<uint8_t>(x));
      PonerGeneroAcepcion(e, q, a, static_cast<uint8_t>(genero));
    }
    ElegirSerOEstar(c, e, q, 1);
    return 0;
  }
  if (!Confirmar('K', a)) return 1;
  e->VerboDeClausula = q;
  if (!ConfirmarPalabraSinCategoria(c, e)) return 1;
  ConvertirEnHaber(e, q, "", true);
  MarcarFuncionDeVerbo(e, q, 1);
  e->IndicadorDeContexto2 = 1;
  e->IndicadorDeContexto1 = 1;
  return 0;
}

// A word that only opens a noun phrase (an article, a demonstrative or a
// possessive determiner) starts a subject at p: no noun before it can take it
// into its own phrase.
bool Pregunta::EmpiezaSujetoDeterminado(int32_t p) const {
  if (p >= ContarPalabrasDeOracion(e)) return false;
  return Puede(p, 'I') || Puede(p, 'A', 2) || Puede(p, 'A', 4);
}

// "What is your name", "What was the reason": a phrase made definite by "the"
// or a possessive, closing the question, asks which one it is, and Spanish
// says "cuál". A bare or indefinite phrase or a demonstrative asks what a
// thing is ("What is love", "What is a noun", "What is that noise"), and a
// verb after the phrase makes it the subject of a question of its own
// ("What is the man doing"): "qué" stays.
void Pregunta::CualAnteFraseDefinida(int32_t q) const {
  const int32_t w = q - 1;
  if (!TextoElegido(w, "what") || EsCual(w) || !PideUnoDeUnConjunto(q + 1)) return;
  const bool plural = EsTextoDeTokenPalabra(e, q, "are") || EsTextoDeTokenPalabra(e, q, "were");
  PonerTraduccionAcepcion(e, w, e->AcepcionElegida[w], plural ? kCuales : kCual);
}

bool Pregunta::PideUnoDeUnConjunto(int32_t p) const {
  if (!(Token(p) == "the" || Puede(p, 'A', 4))) return false;
  int32_t fin = 0;
  if (!FraseNominalEn(p, fin)) return false;
  const int32_t siguiente = fin + 1;
  return siguiente >= ContarPalabrasDeOracion(e) ||
         !(Puede(siguiente, 'K') || Puede(siguiente, 'J') || Puede(siguiente, 'M'));
}

// English inverts the auxiliary and the subject after a question word or
// phrase: "How much does this shirt cost", "What time does the train leave".
// An auxiliary that is also a noun ("does", "will", "can") standing there
// before a determined subject is the verb; read as a noun it swallowed the
// auxiliary into the wh-phrase ("cuántos ciervos"). The word right after the
// question word is tried and, when that word can be a noun ("What time does"),
// the word after it.
void Pregunta::PreseleccionarAuxiliarTrasInterrogativo(int32_t q) const {
  for (int32_t k = q; k <= q + 1 && k < ContarPalabrasDeOracion(e); ++k) {
    if (e->LetraLexica[k] == kLetraAbierta && Puede(k, 'K') &&
        ObtenerClaseAuxiliar(e, k, e->AcepcionEncontrada) > 0 && Puede(k, 'H') &&
        EmpiezaSujetoDeterminado(k + 1)) {
      e->LetraLexica[k] = 'K';
      e->AcepcionPreseleccionada[k] = kAcepcionPendiente;
      return;
    }
    if (!Puede(k, 'H')) return;
  }
}

int32_t Pregunta::QuienCual() {
  const int32_t inicio = Cursor();
  const int32_t pases = e->PasesSinConfirmar;
  const char letraInicial = e->LetrasAsignadas[inicio];
  int32_t interrogativo = -1;
  int32_t p = inicio;
  if (Puede(p, 'C', 5)) {
    const uint8_t j = e->AcepcionEncontrada;
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = j;
    bool confirmar = true;
    if (TextoHallado(p, "how") && !(e->OrdenInvertido == 2 && Puede(p + 1, 'K') &&
                                    ObtenerClaseAuxiliar(e, p + 1, e->AcepcionEncontrada) > 0)) {
      const int32_t r = TraducirHowAdjetivo(c, e);
      if (r == 2) return 5;
      confirmar = r != 1;
    }
    if (confirmar) {
      if (!Confirmar('C', j)) return 1;
      interrogativo = p;
      const int32_t q = Cursor();
      // "'s" after a question word is never the possessive mark ("what's your
      // name", "who's there"): it is "is", the clause's verb. Before a
      // participle it may also be "has", which the verb rules settle.
      if (Texto(q, 0, "'s") && EsPalabraIndeterminada(e, q, 'K')) {
        AgregarAcepcionesDeIsOHas(c, e, q, 1);
        if (!ReconocerAdverbiosYParticipio(c, e, q, nullptr, nullptr, 6)) {
          e->LetraLexica[q] = 'K';
          e->AcepcionPreseleccionada[q] = kAcepcionPendiente;
        }
      }
      PreseleccionarAuxiliarTrasInterrogativo(q);
      int32_t fin = 0;
      if ((Texto(p, j, "what") || Texto(p, j, "which")) && e->ValorComplementoVerbal == 0 &&
          FraseNominalEn(q, fin) && Puede(fin + 1, 'K') &&
          ObtenerClaseAuxiliar(e, fin + 1, e->AcepcionEncontrada) > 0) {
        PonerMarcaDeOrdenPrimeraAcepcion(e, fin, 0);
        if (Texto(p, j, "which") && Puede(fin, 'H') &&
            ObtenerNumeroAcepcion(e, fin, e->AcepcionEncontrada) == 2) {
          PonerTraduccionAcepcion(e, p, j, kCuales);
        }
        return 4;
      }
    }
  }
  const int32_t q = Cursor();
  if (!Puede(q, 'K')) {
    uint8_t sentidosTo[12] = {};
    char letrasTo[12] = {};
    int32_t largo = 0;
    if (ReconocerInfinitivoConTo(c, e, q - 1, sentidosTo, letrasTo, largo)) {
      const int32_t j = BuscarAcepcionSinEntradaInglesa(e, q);
      if (j >= 0 && j != kSinAcepcion) sentidosTo[0] = static_cast<uint8_t>(j);
      letrasTo[10] = '\0';
      if (!ConfirmarPatron(c, e, letrasTo, sentidosTo)) return 1;
      FijarVerboActual(c, e, Cursor() - 1);
      e->TipoDeClausula = 3;
      e->IndicadorDeContexto2 = 1;
      e->IndicadorDeContexto1 = 1;
      return 0;
    }
    if (Cursor() == inicio) {
      e->PalabraActual = inicio;
      e->PasesSinConfirmar = pases;
      e->LetrasAsignadas[inicio] = letraInicial;
      if (e->OrdenInvertido == 1) e->OrdenInvertido = 0;
    }
    return 0;
  }
  const uint8_t a = e->AcepcionEncontrada;
  const int32_t voluntad = ConfirmarPreguntaConVerboDeVoluntad(c, e);
  if (voluntad == 1 || voluntad == 2) return voluntad;
  if (ObtenerClaseAuxiliar(e, q, a) < 1 || e->ValorComplementoVerbal != 0) {
    const int32_t w = q - 1;
    if ((TextoElegido(w, "who") || TextoElegido(w, "what") || TextoElegido(w, "which")) &&
        SerieDesde(q, 3, 6, patron, sentidos) > 0) {
      e->ModoDeClausula = 3;
      return 3;
    }
    return 0;
  }
  return TrasAuxiliar(interrogativo, q, a);
}

int32_t Pregunta::What() {
  if (e->OrdenInvertido != 0) return 0;
  const int32_t p = Cursor();
  if (!Puede(p, 'C', 5)) return 0;
  const uint8_t j = e->AcepcionEncontrada;
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = j;
  switch (TraducirQueAdjetivo(c, e)) {
    case 1: return 5;
    case 2: return 0;
    case 3: return 14;
    default: break;
  }
  if (Texto(p, j, "how") &&
      !(Puede(p + 1, 'K') && ObtenerClaseAuxiliar(e, p + 1, e->AcepcionEncontrada) > 0)) {
    switch (TraducirHowAdjetivo(c, e)) {
      case 1: return 5;
      case 2: return 14;
      default: break;
    }
  }
  const uint8_t guardado6 = e->IndicadorClausula6;
  auto restaurar = [&] { e->IndicadorClausula6 = guardado6; };
  const bool what = Texto(p, j, "what");
  const bool pronombre = EsPronombreInterrogativo(e, p, 0);
  int32_t fin = 0;
  if (what) {
    e->IndicadorClausula6 = 0;
    int32_t s = 0;
    if (SujetoEn(p + 1, 5, s) && VerboConObjetoPendiente(c, e, s, 0, 0) == 1 && Puede(p, 'B')) {
      restaurar();
      if (!ConfirmarHallada('B')) return 5;
      e->IndicadorClausulaConAdjetivo6 = 1;
      e->SujetoDeSubordinada = 1;
      AbrirNivelDeSujeto(c, e);
      e->ModoDeClausula = e->SujetoPlural != 0 ? 2 : 1;
      AbrirNivelDeClausula(c, e);
      e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 24;
      return 5;
    }
  }
  if (what || pronombre) {
    // "what" as a pronoun before a clause.
    if (what && Puede(p, 'F') && ReconocerClausulaConSujeto(c, e, 1, p, fin, 1, 0) != 0) {
      e->LetraLexica[p] = 'F';
      e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
      return 5;
    }
    // "what's", "what is".
    const bool es = Texto(p + 1, 0, "'s");
    if (es || (Texto(p + 1, 0, "be") &&
               !ComprobarExpresionVerbal(c, e, p + 1, p + 2, 3,
                                         static_cast<uint8_t>(e->NivelDeSujetoActual)) &&
               !EsTextoDeTokenPalabra(e, p + 1, "am"))) {
      AgregarAcepcionesDeIsOHas(c, e, p + 1, 1);
      if (!(es && ComprobarExpresionVerbal(c, e, p + 1, p + 2, 3,
                                           static_cast<uint8_t>(e->NivelDeSujetoActual)))) {
        PonerTraduccionAcepcion(e, p, j, kCual);
        Confirmar(e->LetraPendiente, j);
        e->OrdenInvertido = 1;
        return 16;
      }
    }
  }
  // 5 and 7. A verb after the interrogative.
  bool verbo = false;
  int32_t n = 0;
  if (what || pronombre) {
    n = SerieDesde(p + 1, 1, 6, patron, sentidos);
    if (n == 0) {
      n = SerieDesde(p + 1, 3, 6, patron, sentidos);
      const int32_t u = p + n;
      if (n > 0 && !Texto(u, sentidos[n - 1], "be") &&
          !(pronombre && ObtenerClaseAuxiliar(e, u, sentidos[n - 1]) > 0)) {
        n = 0;
      }
    }
    verbo =
        n > 0 && ReconocerGrupoVerbal(c, e, 0, p + n, 0, 0) && EsPalabraIndeterminada(e, p, 'B');
  } else {
    n = SerieDesde(p + 1, 3, 6, patron, sentidos);
    verbo = n > 0 && ObtenerClaseAuxiliar(e, p + n, sentidos[n - 1]) > 0 &&
            e->ValorComplementoVerbal == 0;
  }
  bool comoConjuncion = false;
  if (verbo) {
    if (e->ValorComplementoVerbal == 0) {
      const int32_t u = p + n;
      const int32_t clase = ObtenerClaseAuxiliar(e, u, sentidos[n - 1]);
      int32_t numero = 0;
      int32_t genero = 0;
      int32_t nucleo = 0;
      if (clase > 2 && SujetoEn(u + 1, 5)) {
        e->OrdenInvertido = 1;
        return 16;
      }
      if (clase == 1 && ConcordanciaEn(u + 1, numero, genero, nucleo) > 0 &&
          ReconocerAdverbiosYParticipio(c, e, nucleo, nullptr, patron, 6)) {
        e->OrdenInvertido = 1;
        return 16;
      }
      comoConjuncion = true;
    } else {
      comoConjuncion = pronombre;
    }
  }
  if (comoConjuncion && Puede(p, 'B')) {
    // The interrogative word opening a clause, as a conjunction.
    restaurar();
    if (!ConfirmarHallada('B')) return 5;
    e->IndicadorClausulaConAdjetivo6 = 1;
    e->IndicadorClausulaConAdjetivo5 = 1;
    AbrirNivelDeSujeto(c, e);
    Deshacer();
    const int32_t r = ClasificarComplementoDeClausula(
        c, e, std::span<char>(patron, kMaxLetrasDePatronDeSondeo + 1),
        std::span<uint8_t>(sentidos, kMaxLetrasDePatronDeSondeo + 1), 0, 0,
        kMaxLetrasDePatronDeSondeo);
    if (r >= 1 && r <= 15) return r;
    if (r == 16) return 17;
  }
  // "which" + noun phrase.
  if ((what || pronombre) && Texto(p, j, "which") && FraseNominalEn(p + 1)) {
    e->OrdenInvertido = 1;
    return 16;
  }
  // The interrogative committed; the question goes on inverted when a
  // clause follows.
  const int32_t v = e->VerboDeClausula;
  // "when"/"where" with a clause of its own right after a future or
  // conditional verb that takes no clause ("I will call when he comes") is
  // the conjunction, not the question word of "I know when he comes": the
  // relative and interrogative step tells the two apart by the verb, as it
  // does with an object between, and decides the clause's subjunctive.
  if (v >= 0 && v + 1 == p && (Texto(p, j, "when") || Texto(p, j, "where")) &&
      LetraDe(v) == 'K' && Puede(p, 'B', 2) && SujetoEn(p + 1, 5)) {
    const uint8_t sv = e->AcepcionElegida[v];
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, sv);
    bool pregunta = EsVerboConOracionQue(e, v, sv) || EsVerboDeComunicacion(e, v, sv);
    for (const char* t : {"ask", "wonder", "inquire", "enquire", "decide", "learn", "forget",
                          "remember", "understand", "show", "check", "discover", "guess",
                          "find out"}) {
      pregunta = pregunta || Texto(v, sv, t);
    }
    const int32_t simple = tiempo > tiempo::kTiempoCompuesto && tiempo < tiempo::kParticipio
                               ? tiempo - tiempo::kTiempoCompuesto
                               : tiempo;
    if (!pregunta && (simple == tiempo::kFuturo || simple == tiempo::kCondicional)) {
      restaurar();
      return 7;
    }
  }
  if (v >= 0 && v + 1 < p) {
    switch (IniciarClausulaIfWhen(c, e)) {
      case 1: return 6;
      case 2: return 5;
      default: break;
    }
  }
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = j;
  if (!ConfirmarPalabraYAvanzar(c, e)) return 5;
  NoHayConsecuenteTrasSujeto(c, e, 1);
  // After "what" the flag is still cleared by the "what" test above; the value to give back
  // is the one it had before.
  const uint8_t guardado = what ? guardado6 : e->IndicadorClausula6;
  e->IndicadorClausula6 = 0;
  int32_t finDeClausula = 0;
  const int32_t t = e->PosicionDeThen;
  const bool invertida =
      !Puede(p, 'B', 2) ||
      (t == -1 && e->TerminaEnExclamacion == 0 &&
       ReconocerClausulaConSujeto(c, e, 1, Cursor(), finDeClausula, 0, 1) != 0 &&
       (e->PosicionDeReinicioPendiente == -1 || finDeClausula < e->PosicionDeReinicioPendiente)) ||
      (t > 0 && Puede(t - 1, 'K') && ObtenerClaseAuxiliar(e, t - 1, e->AcepcionEncontrada) != -1);
  e->IndicadorClausula6 = guardado;
  if (invertida) {
    e->PosicionDeThen = -1;
    e->OrdenInvertido = 1;
    return 16;
  }
  Deshacer();
  return 0;
}

}  // namespace

bool EsVerboDeVoluntad(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                       int32_t acepcion) {
  if (estado == nullptr || !EsVerboEnPresente(contexto, estado, posicion) ||
      ObtenerClaseAuxiliar(estado, posicion, static_cast<uint8_t>(acepcion)) >= 1) {
    return false;
  }
  if (!PuedeSerCategoria(contexto, estado, posicion, 'H', 0)) return true;
  for (const char* verbo : {"want", "need", "find", "remember", "care", "wish", "get", "try",
                            "like", "recall", "forget", "prefer"}) {
    if (EsTextoInglesAcepcion(estado, posicion, acepcion, verbo)) return true;
  }
  return false;
}

int32_t ConfirmarPreguntaConVerboDeVoluntad(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Pregunta r{{contexto, estado}};
  TRegGlobalIng* e = estado;
  const int32_t p = r.Cursor();
  const int32_t n = r.SerieDesde(p, 2, 6, r.patron, r.sentidos);
  if (n == 0 || !EsVerboDeVoluntad(contexto, e, p + n - 1, r.sentidos[n - 1])) return 0;
  if (!ConfirmarPatron(contexto, e, r.patron, r.sentidos)) return 1;
  e->TipoDeClausula = 3;
  r.SujetoCero(3, 2, 2, 1);
  const int32_t w = r.Cursor() - 1;
  PonerPersonaAcepcion(e, w, e->AcepcionElegida[w], 2);
  e->ValorComplementoVerbal = 0;
  e->VerboDeClausula = w;
  return 2;
}

int32_t TraducirPreguntaQuienCual(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Pregunta r{{contexto, estado}};
  return r.QuienCual();
}

int32_t TraducirPreguntaWhat(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Pregunta r{{contexto, estado}};
  return r.What();
}

}  // namespace parlino
