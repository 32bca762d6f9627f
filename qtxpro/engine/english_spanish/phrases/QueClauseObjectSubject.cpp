#include "qtxpro/engine/english_spanish/phrases/QueClauseObjectSubject.h"

#include <algorithm>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounsAfterVerb.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

class TObjetoSujeto {
 public:
  TObjetoSujeto(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t actual, int32_t largo)
      : c_(c), e_(e), l_{c, e}, c0_(actual), finDePatron_(actual + largo) {}
  int32_t Analizar();

 private:
  int32_t V() const { return e_->VerboDeClausula; }
  uint8_t Elegida(int32_t w) const { return e_->AcepcionElegida[w]; }
  int32_t Nivel() const { return std::clamp(e_->NivelDeSujetoActual, 0, 2); }
  int32_t N() const { return std::min<int32_t>(e_->ValorTheySelfTanto, kEntradasPorPalabra - 1); }
  int32_t AbrirNivel() {
    AbrirNivelDeClausula(c_, e_);
    return 4;
  }
  void MarcasHelp(uint8_t valor) {
    e_->MarcaHelp = valor;
    e_->MarcaHelp2 = valor;
  }
  bool HayComplementoTras(int32_t w) {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    return BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false, w + 1, false);
  }
  // The subject class of the que-clause: the subject slot's, or an object pronoun right before
  // the current word (2 for "it", 3 otherwise).
  int32_t ClaseDeSujeto() {
    const int32_t antes = c0_ - 1;
    if (antes >= 0 && e_->LetrasAsignadas[antes] == 'F' &&
        ObtenerSubcategoriaAcepcion(e_, antes, Elegida(antes)) == 2) {
      return EsTextoInglesAcepcion(e_, antes, Elegida(antes), "it") ? 2 : 3;
    }
    return e_->RanurasDeSujeto.PersonaDeSujeto[Nivel()];
  }
  bool TrasTo() const { return EsPreposicionTo(c_, e_, c0_, -1); }
  bool TiempoPasadoOCondicional(int32_t w) const {
    int32_t t = ObtenerTiempoVerbalAcepcion(e_, w, Elegida(w));
    if (t > tiempo::kTiempoCompuesto && t < tiempo::kParticipio) t -= tiempo::kTiempoCompuesto;
    return t == tiempo::kImperfecto || t == tiempo::kPreterito || t == tiempo::kCondicional;
  }
  int32_t ObjetoDePersona(int32_t a);
  int32_t VerboDeClausulaQue(int32_t a, bool trasTo);
  void Eleccion();
  int32_t ObjetoComoSujeto(int32_t a, bool& hecho);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t c0_;
  int32_t finDePatron_;
  bool que_ = false;
};

// Attribute 2 of the verb is 2 and its object is a person: "que" before the object's verb and
// "a" before the objects.
int32_t TObjetoSujeto::ObjetoDePersona(int32_t a) {
  const int32_t v = V();
  if (ClaseDeSujeto() != 3) {
    MarcasHelp(2);
    e_->ParticipioEnEspera = 0;
    que_ = false;
    e_->MarcaDeAnalisisCausativo = 1;
    return -1;
  }
  e_->ParticipioEnEspera = 1;
  e_->OfertaDeParticipio = 1;
  e_->Salidas[finDePatron_].ClaseDeInsercion = 1;
  e_->Salidas[finDePatron_].TextoInsertado.AssignPChar("que");
  e_->PersonaDeClausulaQue = CalcularPersonaDeSujetos(c_, e_);
  MarcasHelp(0);
  TTira texto(64, 16);
  ObtenerTextoTraduccionAcepcion(e_, v, Elegida(v), texto);
  if (ObtenerTiempoVerbalAcepcion(e_, v, Elegida(v)) != 0 || !TerminaEnPreposicion(texto)) {
    e_->IndicadorComplementoVerbal = 1;
    for (int32_t k = 1; k <= N(); ++k) {
      const int32_t w = e_->ListaDePosicionesA[k];
      e_->Salidas[w].ClaseDeInsercion = 1;
      e_->Salidas[w].TextoInsertado.AssignPChar("a");
    }
  } else {
    e_->IndicadorComplementoVerbal = 0;
    if (N() >= 1) AnularCategoriaDePalabra(e_, e_->ListaDePosicionesA[1]);
  }
  const int32_t nivel = Nivel();
  const uint8_t personaDeRanura = e_->RanurasDeSujeto.PersonaDeSujeto[nivel];
  if (e_->PersonaDeClausulaQue == 0 && (personaDeRanura == 3 || personaDeRanura == 6)) {
    e_->PersonaDeClausulaQue = personaDeRanura;
  }
  // The person is the class of the verb's dative clitic: "le" for "him", not "me".
  if (e_->PersonaDeClausulaQue > 0) {
    PonerClaseDeComplemento(c_, e_, v, Elegida(v), 1, e_->PersonaDeClausulaQue, 1, 1);
  }
  e_->RanurasDeSujeto.PersonaDeSujeto[nivel] = static_cast<uint8_t>(e_->PersonaDeClausulaQue);
  e_->RanurasDeSujeto.PersonaDeSujetoAlterna[nivel] = static_cast<uint8_t>(e_->PersonaDeClausulaQue);
  e_->ValorTheySelfTanto = 0;
  // "told him to go": the infinitive after "to" is the que-clause's verb, its subject the
  // object's person and left unsaid ("le dije que fuera"); an infinitive would stay "que ir".
  if (TrasTo()) {
    e_->ParticipioEnEspera = 0;
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return 5;
    return VerboDeClausulaQue(a, true);
  }
  return AbrirNivel();
}

// The que-clause choice: 1 keeps the object an object, 2 reads it as the que-clause's subject.
void TObjetoSujeto::Eleccion() {
  const int32_t v = V();
  if (e_->EleccionDeQue < 3) e_->EleccionDeQue = 1;
  int32_t x = ClaseDeSujeto();
  if (x == 2) {
    if (PuedeSerCategoriaConSubcategoriaYGenero(c_, e_, finDePatron_, 'K', 10, 2) ||
        PuedeSerCategoriaConSubcategoriaYGenero(c_, e_, finDePatron_, 'K', 3, 2)) {
      x = 3;
    } else {
      e_->UltimaPosicionConExpresion = finDePatron_ + 1;
      int32_t n = 0;
      if (BuscarExpresionVerbal(c_, e_, finDePatron_, finDePatron_ + 1) > 1 &&
          ElegirExpresionCandidata(e_, e_->ValorExpresionesCandidatas, 2, 0, 0, n)) {
        x = 3;
      }
    }
  }
  if (EnOracion(e_->ForFinalDeExpresion) && v < e_->ForFinalDeExpresion) {
    uint8_t persona = 0;
    uint8_t genero = 0;
    uint8_t concordancia = 0;
    int32_t primero = 0;
    int32_t ultimo = 0;
    AcumularPersonaDeSujetos(c_, e_, e_->ForFinalDeExpresion + 1, c0_ - 1, persona, genero,
                             concordancia, primero, ultimo, 0, 1, "", AceptarTodo);
    if (persona > 0) {
      e_->PersonaDeClausulaQue = persona;
      x = persona;
    }
  }
  int32_t deseada = 2;
  const bool notTo = EsTextoInglesAcepcion(e_, c0_, 0, "not to");
  if (x < 2 || (x == 2 && e_->SujetoAbstracto == 0) || (l_.Es(c0_, 'G', 4) && !notTo)) {
    const bool predicado = VerboConObjetoPendiente(c_, e_, finDePatron_, 1, e_->NumeroDeSujeto) != 0 ||
                           EsVerboConObjetoEInfinitivo(c_, e_, finDePatron_);
    deseada = (e_->NivelDeSujetoActual == 0 || e_->ReglasDeVerbo != 0 || !predicado) ? 1 : 2;
  }
  if (e_->EleccionDeQue == deseada || e_->EleccionDeQue == 4) {
    if (e_->EleccionDeQue < 3) e_->EleccionDeQue = 2;
    MarcasHelp(2);
    e_->ParticipioEnEspera = 0;
    que_ = false;
    const int32_t tipo = ObtenerTipoDeSujetoAcepcion(e_, v, Elegida(v));
    if (tipo != 255) e_->RanurasDeSujeto.TipoDeSujeto[Nivel()] = static_cast<uint8_t>(tipo);
    e_->ForFinalDeExpresion = -1;
  }
}

// The object before the current word becomes the subject of a Spanish que-clause.
int32_t TObjetoSujeto::ObjetoComoSujeto(int32_t a, bool& hecho) {
  hecho = false;
  const int32_t v = V();
  int32_t w = BuscarPalabraAnterior(e_, c0_, 1);
  while (w > 0 && e_->LetrasAsignadas[w] == 'C') --w;
  if (w < 0) return -1;
  bool reflexivo = false;
  for (int32_t k = 1; k <= N(); ++k) {
    int32_t propio = 0;
    ObtenerClasePronombreObjeto(c_, e_, e_->ListaDePosicionesA[k], propio);
    if (propio != 0) reflexivo = true;
  }
  const char letra = e_->LetrasAsignadas[w];
  const int32_t k = ObtenerSubcategoriaAcepcion(e_, v, Elegida(v));
  const bool antesIt = v > 0 && EsTextoInglesAcepcion(e_, v - 1, 0, "it");
  if (!(que_ || (k == 2 && a >= 1 && a <= 4 && e_->MarcaHelp == 0 && !antesIt)) || reflexivo ||
      (letra != 'H' && letra != 'F')) {
    return -1;
  }
  hecho = true;
  e_->MarcaHelp2 = 0;
  if (a == 7) PonerNumeroAcepcion(e_, v, Elegida(v), 1);
  if (!(EnOracion(e_->ForFinalDeExpresion) && v < e_->ForFinalDeExpresion)) {
    e_->Salidas[v].ClaseDeInsercion = 2;
    e_->Salidas[v].TextoDeSalida.AssignPChar("que");
  }
  // Stepping back over this commit below takes its confirmation mark back with it.
  const uint8_t marca = e_->IndicadorPalabraAbierta;
  if (!ConfirmarPalabraSinCategoria(c_, e_)) return 5;
  AjustarSubcategoriaDePalabra(c_, e_, v, 2);
  e_->PersonaDeClausulaQue = 0;
  if (e_->PronombrePendienteRegistrado >= 0) {
    e_->IndicadorComplementoVerbal = 1;
    e_->ValorTheySelfTanto = e_->ContadorDePronombresGuardado;
    PonerClaseDeComplemento(c_, e_, v, Elegida(v), 1, 0, 1, 1);
    if (N() > 0) e_->BanderaDeSerie = 1;
  }
  e_->PersonaDeClausulaQue = CalcularPersonaDeSujetos(c_, e_);
  // A noun object ("wants the children to sleep") is in no pronoun list: its number gives the
  // third person of the que-clause.
  if (e_->PersonaDeClausulaQue == 0 && letra == 'H') {
    e_->PersonaDeClausulaQue = ObtenerNumeroAcepcion(e_, w, Elegida(w)) == 2 ? 6 : 3;
  }
  for (int32_t i = 1; i <= N(); ++i) {
    const int32_t p = e_->ListaDePosicionesA[i];
    if (!EnOracion(p)) continue;
    e_->LetrasAsignadas[p] = 'F';
    e_->AcepcionElegida[p] = 0;
    e_->Salidas[p].ClaseDeInsercion = -1;
    e_->Salidas[p].TextoInsertado.AssignPChar("");
    if (EsTextoInglesAcepcion(e_, p, 0, "me")) PonerTraduccionAcepcion(e_, p, 0, "yo");
    if (EsTextoInglesAcepcion(e_, p, 0, "her") && l_.Es(p, 'F', 2)) {
      e_->AcepcionElegida[p] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
  }
  e_->ValorTheySelfTanto = 0;
  e_->ContadorDePronombresGuardado = 0;
  e_->PronombrePendienteRegistrado = -1;

  // "wants me to go": the "to" was committed without a word, so the infinitive after it is the
  // que-clause's own verb, in the present with the object's person, and in the subjunctive the
  // verb asks for ("quiere que yo vaya"), as "be" is after a verb of subclass 5.
  const bool trasTo = TrasTo();
  if (trasTo || e_->MarcaHelp == 5 || l_.Subclase(v, 'K', 5)) {
    e_->ParticipioEnEspera = 0;
    if (trasTo || EsTextoInglesAcepcion(e_, finDePatron_ - 1, 0, "be")) {
      if (EsPalabraIndeterminada(e_, v, 'K') && e_->MarcaHelp != 5) {
        e_->AcepcionElegida[v] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      }
      return VerboDeClausulaQue(a, trasTo);
    }
    e_->Salidas[v].ClaseDeInsercion = 0;
    e_->Salidas[v].TextoDeSalida.AssignPChar("");
    e_->PalabraActual -= 1;
    e_->LetrasAsignadas[e_->PalabraActual] = '\0';
    MarcasHelp(2);
  } else {
    e_->IndicadorPalabraAbierta = marca;
    e_->PalabraActual -= 1;
    e_->LetrasAsignadas[e_->PalabraActual] = '\0';
    e_->ParticipioEnEspera = 1;
    e_->OfertaDeParticipio = 1;
  }
  return AbrirNivel();
}

// The verb at the current word heads the que-clause whose subject is the que-clause person.
int32_t TObjetoSujeto::VerboDeClausulaQue(int32_t a, bool trasTo) {
  const int32_t v = V();
  const int32_t nivel = Nivel();
  const int32_t actual = e_->PalabraActual;
  if (trasTo &&
      PuedeSerCategoriaConTiempoComparado(c_, e_, actual, 'K', tiempo::kPresente, 0)) {
    // The present reading is kept, not a participle of the same spelling ("come").
    e_->LetraLexica[actual] = 'K';
    e_->AcepcionPreseleccionada[actual] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    // After a past or conditional verb the subjunctive is the imperfect one ("quiso que yo
    // fuera"); the present reading asks for the present one.
    if (a >= 1 && a <= 4 && TiempoPasadoOCondicional(v)) {
      PonerTiempoVerbalAcepcion(e_, actual, e_->AcepcionEncontrada,
                                tiempo::kImperfectoSubjuntivo);
    }
  } else if (l_.Es(actual, 'K')) {
    // "be" has no present reading of its own spelling; after "to" it follows the same tense.
    const bool pasado = trasTo && a >= 1 && a <= 4 && TiempoPasadoOCondicional(v);
    PonerTiempoVerbalAcepcion(e_, actual, e_->AcepcionEncontrada,
                              pasado ? tiempo::kImperfectoSubjuntivo : tiempo::kPresente);
  } else {
    e_->CodigoDeDiagnostico = 5;
  }
  if (trasTo && a >= 1 && a <= 4) e_->SubjuntivoPendiente = 1;
  e_->ProgresoDeClausula = 3;
  e_->SujetoEsperado = 0;
  if (e_->ConcordanciasDeSujeto > 0) e_->ConcordanciasDeSujeto += 10;
  const int32_t conjuncion = e_->ConjuncionPendiente;
  if (EnOracion(conjuncion) && l_.Es(conjuncion, 'B')) {
    e_->LetrasAsignadas[conjuncion] = 'B';
    e_->AcepcionElegida[conjuncion] = static_cast<uint8_t>(e_->AcepcionEncontrada);
  } else if (EnOracion(conjuncion)) {
    e_->CodigoDeDiagnostico = 3;
  }
  e_->ContinuacionDePregunta = 0;
  e_->NumeroDeSujeto = 2;
  e_->RanurasDeSujeto.PersonaDeSujeto[nivel] = static_cast<uint8_t>(e_->PersonaDeClausulaQue);
  e_->RanurasDeSujeto.PersonaDeSujetoAlterna[nivel] =
      static_cast<uint8_t>(e_->PersonaDeClausulaQue);
  return 2;
}

int32_t TObjetoSujeto::Analizar() {
  // The stage reads the word as the verb's object, or as the "to" after it ("wants me to go"): a
  // verb there ("come see the house") is no object, and the clause goes on as it was.
  if (!l_.Es(c0_, 'F') && !l_.Es(c0_, 'H') && !TrasTo()) return 0;
  if (e_->ModoDeClausula == 1 || e_->ModoDeClausula == 2) return AbrirNivel();

  // A gerund after a causative verb: the causative verb's object may head a que-clause.
  const int32_t causa = e_->PosicionVerboAnterior;
  int32_t v = V();
  if (EnOracion(causa) && EnOracion(v)) {
    const bool gerundio =
        (e_->IndicadorGerundio != 0 && ObtenerTiempoVerbalAcepcion(e_, v, Elegida(v)) == 21) ||
        (l_.Es(v, 'M') && e_->ParticipioEnEspera == 0 && !l_.Es(v - 1, 'G'));
    if (gerundio) {
      int32_t k = ObtenerSubcategoriaAcepcion(e_, causa, Elegida(causa));
      if (!HayComplementoTras(causa)) k = 0;
      const int32_t a = ObtenerAtributo2InglesAcepcion(e_, causa, Elegida(causa));
      if (k == 2 && a >= 1 && a <= 4 && !EsTextoInglesAcepcion(e_, causa - 1, 0, "it")) {
        que_ = true;
        e_->VerboDeClausula = causa;
        v = causa;
        RegistrarVerboCopulativo(e_);
      }
    }
  }
  if (!EnOracion(v)) return 0;

  if (ObtenerPalabrasExtraAcepcion(e_, v, Elegida(v)) == 0) {
    e_->MarcaHelp = ObtenerTipoPluralAcepcion(e_, v, Elegida(v));
  } else if (e_->ParticipioEnEspera != 0) {
    e_->MarcaHelp = 0;
  } else {
    MarcasHelp(2);
  }

  if (e_->NumeroDeSujeto == 2 && e_->OrdenInvertido != 2 && e_->DentroDeSubordinada == 0) {
    GuardarPuntoDeControl(e_, 5);
    e_->NotaObjetoEInfinitivo = e_->ReglasDeVerbo == 0 ? 1 : 0;
    return AbrirNivel();
  }

  if (c0_ == v + 1) {
    e_->SiguienteAlSujeto = -1;
    const int32_t tras = e_->VerboCopulativo;
    if (!(EnOracion(tras) && c0_ == tras + 1)) return AbrirNivel();
    // "he is to go": the run after the "to" is the verb the copula leads to,
    // committed with it. After any other word ("this was more like") the run
    // is no verb of the clause and is left to the later stages.
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    const bool to = TrasTo();
    const bool serie =
        to && ReconocerSerieDeAdverbios(c_, e_, c0_, 2, 6, letras, acepciones, forma) && letras[0] != '\0';
    if (ConfirmarPalabraSinCategoria(c_, e_) && (!to || (serie && ConfirmarPatron(c_, e_, letras, acepciones)))) {
      ElegirSerOEstar(c_, e_, tras, 2);
      FijarVerboActual(c_, e_, tras);
    }
    return 5;
  }

  ComprobarFormaVerbal(c_, e_, v);
  int32_t k = ObtenerSubcategoriaAcepcion(e_, v, Elegida(v));
  const int32_t a = ObtenerAtributo2InglesAcepcion(e_, v, Elegida(v));
  if (!HayComplementoTras(v)) {
    k = 0;
    e_->ParticipioEnEspera = 0;
    if (!l_.Es(v + 1, 'G') && !l_.Es(v + 1, 'B')) e_->MarcaHelp2 = 2;
  }
  // A verb of saying with an object and "to" ("told him to go") takes the attribute-2 reading:
  // its object stays its dative and the infinitive heads the que-clause ("le dije que fuera").
  const bool decir = TrasTo() && EsVerboDeComunicacion(e_, v, Elegida(v));
  if (a == 2 || decir) {
    const int32_t codigo = ObjetoDePersona(2);
    if (codigo >= 0) return codigo;
  }
  // An object that is no person still goes through the que-clause choice.
  if (que_ || (k == 2 && a >= 1 && a <= 4)) {
    Eleccion();
  } else if (EnOracion(e_->FinDeFraseNominal) && v < e_->FinDeFraseNominal) {
    const int32_t b = e_->RanurasDeSujeto.PersonaDeSujeto[Nivel()];
    if (b != 0 && e_->MarcaHelp == 0 && (k == 2 || (k == 1 && b != 3)) &&
        !EsVerboConOracionQue(e_, v, Elegida(v)) &&
        (c0_ == 0 || !l_.Es(c0_ - 1, 'G'))) {
      MarcasHelp(2);
    }
  }
  // "it makes more sense": a degree word before the noun keeps the verb's object.
  if (v > 0 && c0_ - v > 3 && e_->LetrasAsignadas[c0_ - 1] == 'H' &&
      e_->LetrasAsignadas[c0_ - 2] == 'A' &&
      (EsTextoInglesAcepcion(e_, c0_ - 2, Elegida(c0_ - 2), "more") ||
       EsTextoInglesAcepcion(e_, c0_ - 2, Elegida(c0_ - 2), "less")) &&
      (e_->LetrasAsignadas[c0_ - 3] == 'F' || e_->LetrasAsignadas[c0_ - 3] == ' ') &&
      ObtenerPalabrasExtraAcepcion(e_, c0_ - 3, Elegida(c0_ - 3)) == 0 &&
      EsTextoInglesAcepcion(e_, c0_ - 3, Elegida(c0_ - 3), "it")) {
    MarcasHelp(0);
  }

  bool hecho = false;
  const int32_t codigo = ObjetoComoSujeto(a, hecho);
  if (hecho) return codigo;

  if (ObtenerSubcategoriaAcepcion(e_, v, Elegida(v)) < 6) {
    if (e_->PronombrePendienteRegistrado >= 0) e_->ValorTheySelfTanto = e_->ContadorDePronombresGuardado;
    e_->SiguienteAlSujeto = -1;
    switch (TraducirPronombresObjeto(c_, e_)) {
      case 1: return 5;
      case 2: return 2;
      case 3: return 9;
      default: break;
    }
  }
  // "listen to him sing": the verb's expression took the "to"; the pronoun is
  // its object and the clause goes on without a level of its own.
  if (e_->ExpresionTipo1EnTo != 0) {
    e_->ExpresionTipo1EnTo = 0;
    return 0;
  }
  return AbrirNivel();
}

}  // namespace

int32_t AnalizarObjetoComoSujetoDeQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion, int32_t largo) {
  if (estado == nullptr || !EnOracion(posicion)) return 0;
  TObjetoSujeto etapa(contexto, estado, posicion, largo);
  return etapa.Analizar();
}

}  // namespace parlino
