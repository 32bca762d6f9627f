#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"

#include <iterator>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkRules.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

constexpr int32_t kSinLectura = 100;
constexpr int32_t kAdverbioDeLugar = 1;  // adverb subcategory
constexpr int32_t kProblemaSinLectura = 23;
constexpr int32_t kUltimoReintento = 7;
constexpr int32_t kPrimeraLecturaDeReserva = 4;
constexpr int32_t kClaseDeSegmentoFicticio = 8;
constexpr int32_t kModoDeExpresion = 1;  // the clause stands inside a verb expression
constexpr char kRayaCorta = '\x96';
constexpr char kRayaLarga = '\x97';

int32_t Segun(const int32_t* tabla, int32_t largo, int32_t resultado, int32_t otro) {
  return resultado >= 0 && resultado < largo ? tabla[resultado] : otro;
}

template <std::size_t N>
int32_t Segun(const int32_t (&tabla)[N], int32_t resultado, int32_t otro = 0) {
  return Segun(tabla, static_cast<int32_t>(N), resultado, otro);
}

class TPasoDeEnlace : TLectorDeClausula {
 public:
  TPasoDeEnlace(const TLectorDeClausula& l, uint8_t informe)
      : TLectorDeClausula(l), informe_(informe) {}

  int32_t Entrada() {
    const int32_t intentos = e->PasesSinConfirmar;
    // Nothing more is tried at a word that has failed this often.
    if (intentos > kUltimoReintento) return 0;
    AbrirNivelDeClausula(c, e);
    if (intentos >= kPrimeraLecturaDeReserva) return LecturaDeReserva();
    e->PasesSinConfirmar = intentos + 1;
    if (e->PasesSinConfirmar > 1) {
      if (const int32_t r = Marca(); r != 0) return r;
    }
    return Cuerpo();
  }

  // The words after the verb when the driver resumes there.
  int32_t TrasElVerbo() const { return PasivaYParticulas(); }

 private:
  uint8_t informe_ = 0;
  // What the expression measured at this word; the words after the verb read it.
  mutable TComplementoDeExpresion complemento_;

  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e, p, j); }
  bool Complemento(int32_t p, bool plural3 = false, int32_t* cabeza = nullptr) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t h = -1;
    const bool hay = BuscarComplemento(c, e, partido, lista, h, false, plural3, false, p, false);
    if (cabeza != nullptr) *cabeza = h;
    return hay;
  }
  int32_t SinLectura() const {
    if (informe_ != 0) e->CodigoDeDiagnostico = kProblemaSinLectura;
    return kSinLectura;
  }

  // Brackets, dashes, bars and quotes are committed as themselves.
  int32_t Marca() const {
    const int32_t p = Actual();
    static constexpr char kMarcas[] = {'(', '{', ')', '}', '-', kRayaCorta, '|', kRayaLarga};
    char letra = '\0';
    for (const char m : kMarcas) {
      const char texto[2] = {m, '\0'};
      if (PrimerTexto(p, texto)) {
        letra = m;
        break;
      }
    }
    if (letra == '\0' && (EsAcepcionComilla(e, p, 0) || EsAcepcionComillaDeCierre(e, p, 0))) {
      letra = '"';
    }
    if (letra != '\0') {
      if (Confirmar(letra, 0)) ConcordarPredicadoConSujeto(c, e);
      return 1;
    }
    if (e->LetraLexica[p] == ' ' && PrimerTexto(p, "dummy") &&
        ObtenerClaseDeSegmentoPalabra(e, p) == kClaseDeSegmentoFicticio) {
      ConfirmarPalabraSinCategoria(c, e);
      return 1;
    }
    return 0;
  }

  // After four failures any reading of the word will do.
  int32_t LecturaDeReserva() const {
    const int32_t p = Actual();
    // A participle after the clause's linking verb (adverbs between) is its
    // adjective: English puts no second finite verb there, and read as one
    // it came out a preterite ("Uno fue envió", "Están ampliamente usó").
    // Read so, the word is tried afresh: the predicate rules make it agree
    // and take the agent.
    if (EsParticipioTrasCopula(p)) {
      LeerComoAdjetivoDeCopula(e, p);
      e->PasesSinConfirmar = 0;
      return 1;
    }
    if (Es(p, 'K')) return ComoVerbo(p);
    if (Es(p, 'F', 2)) {
      const int32_t hallada = e->AcepcionEncontrada;
      Confirmar('F', hallada);
      if (EsTextoInglesAcepcion(e, p, hallada, "me")) PonerTraduccionAcepcion(e, p, hallada, "yo");
      return 1;
    }
    if (Es(p, 'C')) {
      if (Confirmar('C', e->AcepcionEncontrada)) ReiniciarAnalisis(c, e, 1);
      return 1;
    }
    const char lexica = e->LetraLexica[p];
    if (lexica != kLetraAbierta && Es(p, lexica)) {
      if (Confirmar(lexica, e->AcepcionEncontrada)) ReiniciarAnalisis(c, e, 1);
      return 1;
    }
    if (p > 0 && !Es(p, 'N') && ObtenerPalabrasExtraAcepcion(e, p - 1, Elegida(p - 1)) > 0) {
      if (PrimerTexto(p, "'s")) {
        ConfirmarPalabraSinCategoria(c, e);
        return SinLectura();
      }
      e->PalabraActual = p - 1;
      e->LetrasAsignadas[p - 1] = '\0';
      if (UnirExpresionDePalabraAbierta(c, e, p - 1)) {
        RestaurarInicioDeAnalisis(c, e);
        return 1;
      }
      return SinLectura();
    }
    if (Es(p, 'B', 1)) {
      if (Confirmar('B', e->AcepcionEncontrada)) ReiniciarAnalisis(c, e, 1);
      return 1;
    }
    if (Es(p, 'D')) {
      if (e->LetraLexica[p] == 'D') {
        Confirmar('D', e->AcepcionEncontrada);
      } else {
        AgregarAcepcionNombreLiteral(e, p);
      }
      return 1;
    }
    // An adjective or noun that no rule placed is still a word of the
    // sentence: ending here would drop it and every word after it from the
    // translation ("It is a big travelling activity" gave "Es un").
    for (const char letra : {'A', 'H'}) {
      if (Es(p, letra)) {
        if (Confirmar(letra, e->AcepcionEncontrada)) ReiniciarAnalisis(c, e, 1);
        return 1;
      }
    }
    return SinLectura();
  }

  bool EsParticipioTrasCopula(int32_t p) const {
    const int32_t v = e->VerboCopulativo;
    if (v < 0 || v >= p || e->LetraLexica[p] != kLetraAbierta) return false;
    // An adverb of place is the copula's predicate itself ("What was there
    // surprised me"): the word after it is the next verb.
    for (int32_t w = v + 1; w < p; ++w) {
      if (Asignada(w) != 'C' || Sub(w, Elegida(w)) == kAdverbioDeLugar) return false;
    }
    // "be born" and the like: an expression of the verb and the participle
    // stays the verb rules' to read.
    return BuscarAdjetivoTrasCopula(c, e, v) == p && BuscarExpresionVerbal(c, e, v, p) <= 1;
  }

  int32_t ComoVerbo(int32_t p) const {
    Pendiente('K', e->AcepcionEncontrada);
    int32_t h = -1;
    const bool imperativo = e->OracionImperativa != 0 && PuedeSerImperativo(c, e, p) &&
                            Comun(p, 'K') && Complemento(p + 1, false, &h) &&
                            EsVerboParaSujeto(c, e, 1, p, h);
    if (imperativo) {
      // An imperative with its object: committed only when the verb fits it.
      uint8_t persona = 0;
      int32_t genero = 0;
      int32_t nucleo = -1;
      const uint8_t n =
          ObtenerConcordanciaDeFraseNominal(c, e, p + 1, persona, 0, 0, 0, 1, 0, genero, nucleo);
      bool encaja = n > 0 && Es(p, 'K');
      if (encaja) {
        const int32_t hallada = e->AcepcionEncontrada;
        const int32_t sub = Sub(p, hallada);
        const uint8_t complemento = ObtenerComplementoAcepcion(e, p, hallada);
        encaja = sub != 255 && sub > 7 && complemento != 0 && complemento != 255 &&
                 ElegirAcepcionVerbalCompatible(e, p, 2, ObtenerTipoSemanticoDePalabra(c, e, nucleo)) != 0;
      }
      if (encaja) {
        int32_t forma = 0;
        encaja = ReconocerSerieDeAdverbios(
            c, e, p - 1, n == 3 ? 1 : 2, 6, e->PatronesDeTrabajo[0].data(),
            reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data()), forma);
      }
      if (!encaja) return 7;
    }
    if (!Confirmar()) return 1;
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = -1;
    const uint8_t r =
        ObtenerConcordanciaDeFraseNominal(c, e, Actual(), persona, 0, 0, 0, 0, 1, genero, nucleo);
    if (r > 0) {
      TRanurasDeSujeto& s = e->RanurasDeSujeto;
      const int32_t nivel = e->NivelDeSujetoActual;
      // After an object was re-read as the subject of a que-clause ("wants me to see you"), the
      // noun phrase after its verb is that verb's object, not its subject.
      if (e->PersonaDeClausulaQue == 0 || s.PersonaDeSujeto[nivel] != e->PersonaDeClausulaQue) {
        s.RasgoVerbalDeSujeto[nivel] = s.RasgoVerbalDeSujetoAlterno[nivel] = persona;
        s.PersonaDeSujeto[nivel] = s.PersonaDeSujetoAlterna[nivel] = r;
        s.GeneroDeSujeto[nivel] = s.GeneroDeSujetoAlterno[nivel] = static_cast<uint8_t>(genero);
      }
    } else if (PuedeSerImperativo(c, e, p) && e->LetraLexica[p] == kLetraAbierta) {
      // Read again as an imperative from its own word.
      e->PalabraActual = p;
      e->LetrasAsignadas[p] = '\0';
      e->LetraLexica[p] = 'K';
      e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
      return 7;
    }
    if (ResolverVerboDeClausula(c, e, 1) == 1) return 1;
    e->PosicionVerboAnterior = p;
    e->VerboFinito = 1;
    e->IndicadorComplementoVerbal = 1;
    e->ClaseDeClausula = 3;
    return 4;
  }

  // The first reading of a connector: conjunctions, prepositions and the
  // relatives after them.
  int32_t Cuerpo() const {
    for (int32_t guarda = 0; guarda <= kUltimaPalabra; ++guarda) {
      const int32_t p = Actual();
      if (Es(p, 'B') && Texto(p, "as") && Es(p + 1, 'C') && Texto(p + 1, "there") &&
          Serie(p + 1, 3)) {
        // "as there was no bus": "ya que".
        Es(p, 'B');
        PonerTraduccionAcepcion(e, p, e->AcepcionEncontrada, "ya que");
        Confirmar('B', e->AcepcionEncontrada);
        ReiniciarAnalisis(c, e, 1);
        return 1;
      }
      if (!Es(p, 'G') || ButAnteClausula(p)) return SinPreposicion();
      e->ObjetoDePreposicion = 0;
      Pendiente('G', e->AcepcionEncontrada);

      const int32_t v = Verbo();
      if (v + 1 < p && Es(p + 1, 'B', 2) && (Texto(p + 1, "whom") || Texto(p + 1, "which"))) {
        return RelativoTrasPreposicion();
      }

      if (v >= 0 && p - 1 == v && p > e->UltimaPosicionConExpresion) {
        e->UltimaPosicionConExpresion = p;
        e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c, e, v, p);
        if (e->LongitudDeExpresionVerbal > 1) {
          MedirComplementoDeExpresion(c, e, 1, complemento_.Hallado, complemento_.Expresion,
                                      complemento_.Cabeza);
        }
      }
      if (e->NuevoNivelDeSujeto != 0 && e->ComplementoTrasSujeto == 0 && e->ClaseDeClausula == 0) {
        e->NumeroDeSujeto = e->SujetoPluralSubordinado != 0 ? 2 : e->ConcordanciaEsperada;
      }

      if (const int32_t r = AnteGrupoVerbal(); r >= 0) return r;
      if (const int32_t r = ConjuncionYSujeto(); r >= 0) return r;
      if (const int32_t r = PreposicionFinal(); r >= 0) return r;

      if (!(e->ClaseDeClausula > 0 || e->VerboFinito != 0 ||
            (v >= 0 && e->LetraLexica[v] == 'K' && Subclase(v, 'K', 5)))) {
        return ReglasDeTo();
      }
      if (e->LongitudDeExpresionVerbal < 2) {
        const int32_t q = Actual();
        if (const int32_t r = CodigoDeVerboCausativo(AnalizarVerboCausativo(c, e, 1)); r != 0) {
          return r;
        }
        if (const int32_t r = SujetoTrasComunicacion(); r >= 0) return r;
        if (Actual() > q) continue;
      }
      return ForYFinal();
    }
    return 0;
  }

  // ", but" before a clause of its own (a subject and its verb, or a verb
  // sharing the subject) is the coordinating conjunction, as "and" there is:
  // read as the preposition "excepto" it took the clause after it for its
  // object ("He is old, but works" gave "Es viejo, excepto trabajos").
  bool ButAnteClausula(int32_t p) const {
    if (p < 1 || Asignada(p - 1) != ',' || !Texto(p, "but") || !Es(p, 'B', 1)) return false;
    int32_t fin = -1;
    if (Sujeto(1, p + 1, fin) && fin > p + 1 && GrupoVerbal(fin)) return true;
    return GrupoVerbal(p + 1);
  }

  // "the women to whom I wrote", "the house in which I live".
  int32_t RelativoTrasPreposicion() const {
    Es(Actual(), 'G');
    if (!Confirmar('G', e->AcepcionEncontrada)) return 1;
    const int32_t r = Actual();
    if (PrimerTexto(r, "whom")) {
      // The antecedent before the preposition counts too: a plural subject has set no main-noun
      // number yet ("the women to whom I wrote are here").
      int32_t persona = 3;
      int32_t genero = 0;
      ObtenerPersonaYGeneroDeAntecedente(e, r - 2, persona, genero);
      const char* texto =
          e->NumeroDeSustantivoPrincipal == 2 || e->BanderaDeSerie != 0 || persona > 3
              ? "quienes"
              : "quien";
      if (Es(r, 'F')) PonerTraduccionAcepcion(e, r, e->AcepcionEncontrada, texto);
      if (Es(r, 'B')) PonerTraduccionAcepcion(e, r, e->AcepcionEncontrada, texto);
    } else {
      Es(r, 'B');
      PonerTraduccionAcepcion(e, r, e->AcepcionEncontrada, RelativoCualPara(e, r - 2));
    }
    if (!ConfirmarComo('B')) return 1;
    if (e->IndicadorComplementoVerbal != 0) {
      int32_t fin = -1;
      if (Sujeto(1, Actual(), fin)) {
        ReiniciarAnalisis(c, e, 1);
        return 1;
      }
    }
    AbrirClausulaRelativaSinSujeto(c, e);
    return 1;
  }

  // An adverb (or a preposition and an adverb) before a verb group; -1 when
  // the rule does not apply.
  int32_t AnteGrupoVerbal() const {
    const int32_t p = Actual();
    const int32_t v = Verbo();
    const int32_t subVerbo = v >= 0 ? Sub(v, Elegida(v)) : 0;
    if (e->LongitudDeExpresionVerbal != 0 || (v >= 0 && (subVerbo == 255 || subVerbo >= 8)) ||
        Es(p, 'C', 6) || !Es(p, 'C') || e->ClaseDeClausula == kModoDeExpresion) {
      return -1;
    }
    TSerieVerbal s;
    int32_t fin = -1;
    const bool grupo = Serie(p, e->ModoDeClausula, s) && e->VerboFinito == 0 &&
                       ReconocerGrupoVerbal(c, e, -1, p + s.Largo, e->NivelDeSujetoActual, 0) &&
                       !Sujeto(1, p + 1, fin, 1, 0, 0, 0, e->ModoDeClausula);
    if (!grupo) {
      if (!(Es(p + 1, ',') || Es(p + 1, 'B') || Es(p + 1, 'G') || Es(p + 1, 'C'))) return -1;
      if (Es(p, 'G')) {
        char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
        uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
        if (Complemento(p + 1, true) ||
            ReconocerAdverbiosAntesDeVerbo(c, e, p, 6, letras, acepciones)) {
          return -1;
        }
      }
      if (Es(p + 1, 'F') || Frase(p + 1, 0, 0)) return -1;
    }
    if (Es(p, 'G') && EnRango(p + 1, 'C', 1, 2) && !PrimerTexto(p, "when") &&
        !(Texto(p + 1, "there") && PrimerTexto(p + 2, "be"))) {
      Es(p, 'G');
      if (!Confirmar('G', e->AcepcionEncontrada)) return 1;
      if (EnRango(Actual(), 'C', 1, 2)) Pendiente('C', e->AcepcionEncontrada);
    }
    const int32_t q = Actual();
    const char antes = Asignada(q - 1);
    if (antes == 'H' || antes == 'A') Anteponer(q, "de");
    if (v >= 0 && q < v + 2) return -1;
    if (!ConfirmarComo('C')) return 1;
    if (!Serie(Actual() - 1, e->ModoDeClausula, s)) return 4;
    return CodigoDeCierreCondicional(
        CerrarClausulaCondicional(c, e, s.Letras, 0, s.Largo - 1, s.Acepciones));
  }

  // A subordinating conjunction and the subject after it; -1 when it does
  // not apply.
  int32_t ConjuncionYSujeto() const {
    const int32_t p = Actual();
    if (Es(p, 'B', 2)) {
      if (e->SujetoReiniciado != 0 && e->ClaseDeClausula == kModoDeExpresion) {
        ReiniciarAnalisis(c, e, 1);
        return 1;
      }
      if (PrimerTexto(p, "when") && !Es(p + 1, 'M')) return ReinicioDeClausula();
      GuardarPuntoDeControl(e, 3);
      if (e->OracionImperativa != 0 || e->IndicadorComplementoVerbal != 0) {
        if (!PrimerTexto(p, "for")) e->PreposicionAnteGerundio = p;
        if (Es(e->PreposicionAnteGerundio + 1, 'M')) e->PreposicionAnteGerundio = -1;
      }
    }
    const bool conFor = e->PosicionDeFor == -1 && PrimerTexto(p, "for");
    if (conFor) e->PosicionDeFor = p;
    const bool complemento = e->IndicadorComplementoVerbal != 0 && Es(p, 'B', 2);
    const uint8_t modo = complemento ? (conFor ? 33 : 32) : (conFor ? 3 : 2);
    int32_t fin = -1;
    if (e->ClaseDeClausula != kModoDeExpresion && Es(p, 'B', 2) && Sujeto(modo, p + 1, fin)) {
      const char antes = Asignada(p - 1);
      if (!PrimerTexto(p, "for") ||
          (e->IndicadorComplementoVerbal == 0 && p > 0 && (antes == 'H' || antes == 'F'))) {
        return ReinicioDeClausula();
      }
      ReiniciarAnalisis(c, e, 1);
      return 1;
    }
    return -1;
  }

  // A preposition that merely ends the verb's complement in a question.
  int32_t PreposicionFinal() const {
    const int32_t p = Actual();
    const int32_t v = Verbo();
    int32_t candidata = 0;
    if (e->OrdenInvertido == 0 || e->NivelDeSujetoActual != 0 || v < 0 || Complemento(p + 1) ||
        BuscarExpresionCandidata(e, e->LongitudDeExpresionVerbal, 14, candidata)) {
      return -1;
    }
    bool final = Es(p + 1, 'G') || Es(p + 1, 'B') || Es(p + 1, 'C') || Es(p + 1, ',') || Es(p + 1, 'N');
    if (!final) {
      TSerieVerbal s;
      final = Serie(p, 1, s) && !(PrimerTexto(p, "to") && EsVerboEnPresente(c, e, p + s.Largo));
    }
    if (final && Es(p, 'G')) {
      int32_t nivel = -1;
      TraducirPronombreRelativo(c, e, v, Elegida(v), 255, 255, p, e->AcepcionEncontrada, nivel, 1);
      if (!ConfirmarPalabraSinCategoria(c, e)) return 1;
    }
    return -1;
  }

  // "he told me that ...": the pronoun after a verb of communication is the
  // subject of the clause that follows.
  int32_t SujetoTrasComunicacion() const {
    const int32_t p = Actual();
    const int32_t v = Verbo();
    int32_t fin = -1;
    if (v >= 0 && p > 0 && Asignada(p - 1) == 'F' && Sub(p - 1, Elegida(p - 1)) == 2 &&
        EsVerboDeComunicacion(e, v, Elegida(v)) && e->IndicadorClausulaCondicional == 0 &&
        e->ClaseDeApertura != 2 && Sujeto(1, p, fin, 1, 1, 1)) {
      ReiniciarAnalisis(c, e, 1);
      e->InicioDeSujeto = p;
      e->FinDeSujeto = p;
      e->ValorThen = 0;
      if (Es(p - 1, 'F', 2)) e->SubjuntivoPendiente = 0;
      return 1;
    }
    return -1;
  }

  // "for" before a pronoun object, then what the rest of the clause asks.
  int32_t ForYFinal() const {
    const int32_t p = Actual();
    if (Es(p, 'G') && Texto(p, "for")) {
      if (e->PosicionDeFor == -1) e->PosicionDeFor = p;
      char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
      uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
      if (ProbarPatronDeCategorias(c, e, "F", "2", 6, patron, acepciones)) {
        const bool coordinado = (Es(p + 2, ',') || Es(p + 2, 'B', 1)) && Complemento(p + 3);
        if (!coordinado && e->ClaseDeClausula != kModoDeExpresion) {
          int32_t fin = 0;
          const bool her = PrimerTexto(p + 1, "her") &&
                           ReconocerFraseNominal(c, e, e->PosicionDeNucleo + 2, p + 2, fin, 1, 0);
          if (!her && e->LongitudDeExpresionVerbal == 0) return 9;
        }
      }
      const int32_t copula = e->VerboCopulativo;
      if (copula >= 0 && copula == Verbo()) {
        const uint8_t para = BuscarAcepcionPorTraduccion(e, p, "para", 'G');
        if (para != kSinAcepcion) e->AcepcionPendiente = para;
        ElegirSerOEstar(c, e, copula, 2);
      }
    }
    if (EnRango(p + 1, 'C', 2, 2) && (PrimerTexto(p, "during") || PrimerTexto(p, "for"))) {
      return ReglasDeTo();
    }
    if (e->ClaseDeClausula == kModoDeExpresion) return ReglasDeExpresion();
    if (e->ClaseDeClausula > 0) return PasadaDeCoordinacion();
    return ReglasDeTo();
  }

  // A word that is no preposition: the infinitive with "to" it starts, or
  // else the clause restart. An adverb on which a verb expression of the
  // clause verb goes on ("is yet to", "estar por") goes back to the driver,
  // whose verb step joins the expression, as after a preposition of one
  // ("is about to"): the infinitive rule would commit it as an adverb.
  int32_t SinPreposicion() const {
    if (e->ClaseDeClausula == 0 && AdverbioDeExpresionVerbal(c, e, Actual())) return 0;
    return AplicarInfinitivoSinPreposicion(c, e);
  }
  // A preposition of a verb expression measured at the clause verb ("made
  // up", "dream of") belongs to the expression rules, which run for a clause
  // inside a verb expression; the clause mode marks a clause so only for a
  // coordinated verb after a question word, so the measured expression
  // stands for that mark and the word goes back to the driver,
  // whose later states apply the expression. A "to" right after the clause
  // verb first takes the verb's own to-infinitive kind, as the verb
  // complement step does before it reads the complement: left unset, the
  // "to" rules would give every such infinitive "a" ("quiero a ir").
  int32_t ReglasDeTo() const {
    if (e->LongitudDeExpresionVerbal > 1) return 0;
    const int32_t v = Verbo();
    const int32_t p = Actual();
    if (v >= 0 && p == v + 1 && e->TipoDeInfinitivo == -1 && EsPreposicionTo(c, e, p, -1)) {
      e->TipoDeInfinitivo = ObtenerTipoPluralAcepcion(e, v, e->AcepcionElegida[v]);
      e->TipoDeInfinitivoCopia = -1;
    }
    return AplicarReglasDeTo(c, e);
  }
  int32_t ReinicioDeClausula() const { return ReiniciarClausulaDeEnlace(c, e); }
  int32_t PasadaDeCoordinacion() const { return AplicarPasadaDeCoordinacion(c, e); }
  int32_t ReglasDeExpresion() const { return AnalizarPalabrasTrasVerbo(c, e, 0, complemento_); }
  int32_t PasivaYParticulas() const {
    return AnalizarPalabrasTrasVerbo(c, e, 1, TComplementoDeExpresion{});
  }
};

}  // namespace

int32_t CodigoDeCierreCondicional(int32_t resultado) {
  static constexpr int32_t kTabla[] = {4, 4, 11, 10, 1, 6, 5};
  return Segun(kTabla, resultado, 4);
}

int32_t CodigoDeVerboCausativo(int32_t resultado) {
  static constexpr int32_t kTabla[] = {0, 8, 5, 3, 13, 1, 4, 12, 14, 15};
  return Segun(kTabla, resultado);
}

int32_t CodigoDeConstruccionVerbal(int32_t resultado) {
  static constexpr int32_t kTabla[] = {0, 1, 8, 5, 3, 4, 6, 11, 13, 10, 14, 12, 16, 15};
  return Segun(kTabla, resultado);
}

int32_t CodigoDeClasificacionDeComplemento(int32_t resultado) {
  static constexpr int32_t kTabla[] = {0, 3, 4, 8, 5, 1, 6, 10, 11, 12, 13, 14, 15, 19, 16, 22, 2};
  return Segun(kTabla, resultado);
}

int32_t CodigoDeComplementoDeClausula(int32_t resultado) {
  if (resultado == 15) return 20;
  const int32_t r = CodigoDeClasificacionDeComplemento(resultado);
  return r == 0 ? 20 : r;
}

int32_t CodigoDeWhoseSelf(int32_t resultado) {
  static constexpr int32_t kTabla[] = {0, 1, 4, 12, 11, 0, 5, 5, 5, 10, 21, 8, 3, 6, 13, 14, 15, 16};
  return Segun(kTabla, resultado);
}

int32_t AnalizarPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t resume, uint8_t report) {
  TPasoDeEnlace paso(TLectorDeClausula{{contexto, estado}}, report);
  if (resume == 1) return paso.TrasElVerbo();
  return paso.Entrada();
}

}  // namespace parlino
