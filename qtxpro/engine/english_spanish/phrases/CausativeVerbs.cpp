#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"

#include <cstring>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounsAfterVerb.h"
#include "qtxpro/engine/english_spanish/phrases/QueClauseObjectSubject.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kSigue = -1;  // no code decided yet: the analysis goes on
// The end of the clause the object rules may read: no rule records one yet, so "you" or "it"
// never stands before it and the degree construction never finds it behind.
constexpr int32_t kLimiteDeClausula = -1;
// The "to" step decided nothing and an object stands before the "to": the infinitive after it is
// looked at as after any other object ("wants me to go" reaches the object-as-subject stage).
constexpr int32_t kTrasTo = -2;

struct TCausativo : TLectorDeClausula {
  uint8_t mantener = 0;
  bool causativo = false;  // the main verb makes its object the infinitive's subject
  bool getHaveKeepMake = false;
  bool deshacer = false;  // an expression search joined words that may have to be split again
  // A separator taken into the object run: where the run stood before it, given back at the end
  // when no further object followed it.
  int32_t separador = -1;
  uint8_t marcaGuardada = 0;
  uint8_t serieGuardada = 0;
  bool otraVuelta_ = false;

  int32_t V() const { return e->VerboDeClausula; }
  bool EsPronombreObjeto(int32_t p, int32_t& clase) const {
    clase = 0;
    if (!Es(p, 'F', 2)) return false;
    const int32_t encontrada = e->AcepcionEncontrada;
    int32_t reflexivo = 0;
    clase = ObtenerClasePronombreObjeto(c, e, p, reflexivo);
    e->AcepcionEncontrada = encontrada;
    return clase > 0;
  }
  bool Token(int32_t p, const char* texto) const { return PrimerTexto(p, texto); }
  bool YouOIt(int32_t p) const { return Token(p, "you") || Token(p, "it"); }
  // The adverb run after p ending at a bare infinitive; `largo` counts the run and the verb.
  bool InfinitivoTras(int32_t p, int32_t& largo) const {
    if (!Serie(p, 2, largo, 6) || largo <= 0) return false;
    return EsVerboEnPresente(c, e, p + largo);
  }
  bool Patron(const char* letras, const char* digitos) const {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    return ProbarPatronDeCategorias(c, e, letras, digitos, kMaxLetrasDePatronDeSondeo, patron,
                                    acepciones);
  }
  bool InfinitivoTras(int32_t p) const {
    int32_t largo = 0;
    return InfinitivoTras(p, largo);
  }

  int32_t Analizar();
  bool DeterminanteDeLaFrase(int32_t p, int32_t verbo) const;
  bool ModificadorDeCompuesto(int32_t p, int32_t verbo) const;
  int32_t SujetoDiferido(int32_t clase);
  int32_t Pronombre(int32_t clase);
  int32_t ObjetoTrasInfinitivo(int32_t clase, int32_t pendiente);
  int32_t SujetoTrasPronombre(int32_t clase, int32_t pendiente, int32_t fin);
  bool OrdenLibreTrasObjeto(int32_t p, int32_t largo);
  void SujetoCallado(int32_t p);
  int32_t Her(int32_t clase, int32_t pendiente);
  bool SigueLaSerie(int32_t s);
  void Devolver(int32_t p);
  int32_t Tomar(int32_t clase);
  int32_t CausativoConInfinitivo();
  int32_t AdverbiosYTo();
  void AdverbiosDelGrupo();
  int32_t ToTrasElVerbo(int32_t q);
  int32_t MedirExpresion(int32_t p);
  void MedirInfinitivo(bool comprobarAdverbio = true);
  int32_t Terminar(int32_t codigo);
};

int32_t TCausativo::SujetoDiferido(int32_t clase) {
  const int32_t d = e->PalabraDiferida;
  const int32_t antes = d - 1;
  if (antes >= 0 && Asignada(antes) == 'F' && Mayor(antes, 'F', 2)) {
    PonerGeneroAcepcion(e, antes, Elegida(antes) < 0 ? 0 : Elegida(antes), clase == 7 ? 2 : 1);
  }
  const int32_t persona = clase > 6 ? 3 : clase;
  PonerPersonaAcepcion(e, d, Elegida(d) < 0 ? 0 : Elegida(d), static_cast<uint8_t>(persona));
  e->PalabraDiferida = -1;
  if (clase == 1) PonerTraduccionAcepcion(e, Actual(), 0, "yo");
  ++e->NivelDeSujetoActual;
  return 6;
}

// The pronoun at the current word joins the object list and is committed; a comma or a
// copulative conjunction after it keeps the run going when the verb still wants objects.
int32_t TCausativo::Tomar(int32_t clase) {
  const int32_t p = Actual();
  if (e->ValorTheySelfTanto < static_cast<int32_t>(e->ListaDePosicionesA.Ultimo())) {
    e->ListaDePosicionesA[++e->ValorTheySelfTanto] = p;
  }
  if (p > 0 && Es(p - 1, 'B', 1)) e->IndicadorComplementoVerbal = 1;
  int32_t reflexivo = 0;
  const int32_t encontrada = e->AcepcionEncontrada;
  ObtenerClasePronombreObjeto(c, e, p, reflexivo);
  e->AcepcionEncontrada = encontrada;
  if (reflexivo != 0 && HayVerbo()) {
    PonerMarcaObjetoReflexivoAcepcion(e, V(), Elegida(V()) < 0 ? 0 : Elegida(V()), 1);
  }
  // This pronoun belongs to the run: the separator before it stays committed.
  separador = -1;
  const int32_t sentido = e->AcepcionPendiente;
  if (!Confirmar()) return 5;
  if (e->NivelDeSujetoActual == 0 &&
      (e->DentroDeSubordinada != 0 || e->ModoDeClausulaActivo != 0 || e->SujetoTrasVerbo != 0)) {
    e->TipoDeObjeto = PrimerTexto(p, "it") ? 2 : 3;
    e->GeneroDeObjeto = ObtenerGeneroAcepcion(e, p, sentido);
    e->NumeroDeObjeto = ObtenerNumeroAcepcion(e, p, sentido);
  }
  if (causativo) {
    const int32_t combinada = CalcularPersonaDeSujetos(c, e);
    if (combinada >= 4 && combinada <= 6) PonerNumeroAcepcion(e, V(), 0, 2);
    if (combinada == 7) PonerGeneroAcepcion(e, V(), 0, 2);
  }
  const int32_t inicio = Actual();
  if (Es(inicio, ',') && Es(inicio + 1, 'B', 1) && !Token(inicio + 1, "but") && !ConfirmarComo(',')) {
    return 5;
  }
  const int32_t s = Actual();
  const bool coma = Es(s, ',');
  const char letra = coma ? ',' : 'B';
  const bool esSeparador = coma || Es(s, 'B', 1);
  const int32_t sentidoDelSeparador = e->AcepcionEncontrada;
  if (esSeparador && SigueLaSerie(s)) {
    e->IndicadorReglasAlsoSelfPlease = 0;
    if (separador < 0) {
      separador = inicio;
      marcaGuardada = e->IndicadorPalabraAbierta;
      serieGuardada = e->BanderaDeSerie;
    }
    if (Token(s, "and") || Token(s, "nor")) {
      e->BanderaDeSerie = 1;
      if (causativo) PonerNumeroAcepcion(e, V(), 0, 2);
    }
    e->IndicadorComplementoVerbal = 1;
    if (!Confirmar(letra, sentidoDelSeparador)) return 5;
    return kSigue;
  }
  e->IndicadorReglasAlsoSelfPlease = 0;
  (void)clase;
  return CausativoConInfinitivo();
}

// After an object pronoun, a comma or conjunction keeps the object run going when what follows
// is a complement and the verb still wants objects: "tell him and her", "make him and me go".
bool TCausativo::SigueLaSerie(int32_t s) {
  if (!Complemento(s + 1)) return false;
  if (e->PosicionDeLet >= 0 || getHaveKeepMake || causativo) return true;
  if (!Sujeto(5, s + 1)) {
    uint8_t movido = 0;
    TPatronCoordinado patron;
    int32_t accion = 0;
    if (!AplicarReglasAlsoSelfPlease(c, e, movido, 0, patron, accion, 0, 0, s, V())) return true;
  }
  const int32_t v = V();
  return EsVerboDeComunicacion(e, v, Elegida(v) < 0 ? 0 : Elegida(v)) && Es(v + 1, 'F', 1) &&
         Es(v + 1, 'F', 2) && Sujeto(5, v + 2);
}

// Gives back the words committed from `p` on: the cursor returns there.
void TCausativo::Devolver(int32_t p) {
  e->PalabraActual = p;
  for (int32_t k = p; k < kMaxPalabrasPorOracion; ++k) e->LetrasAsignadas[k] = '\0';
}

// Causative verb + object + bare infinitive: "hacer" for "have", "a" before the objects, and the
// infinitive becomes the clause's verb with the object's person.
int32_t TCausativo::CausativoConInfinitivo() {
  const int32_t pronombre = Actual() - 1;
  TSerieVerbal serie;
  if (e->OfertaDeParticipio == 0 || !causativo || !Serie(pronombre, 2, serie) || serie.Largo <= 0 ||
      !EsVerboEnPresente(c, e, pronombre + serie.Largo)) {
    return AdverbiosYTo();
  }
  const int32_t verbo = V();
  const int32_t combinada = CalcularPersonaDeSujetos(c, e);
  PonerClaseDeComplemento(c, e, verbo, 0, 1, combinada, 1, 0);
  for (int32_t k = 1; k <= e->ValorTheySelfTanto; ++k) Anteponer(e->ListaDePosicionesA[k], "a");
  switch (TraducirPronombresObjeto(c, e)) {
    case 1: return 5;
    case 2: return 2;
    case 3: return 9;
    default: break;
  }
  if (!ConfirmarPatron(c, e, serie.Letras, serie.Acepciones)) return 5;
  e->NumeroPendiente = 1;
  e->NumeroConcordantePendiente = 1;
  if (PrimerTexto(verbo, "have") && Es(verbo, 'K')) {
    const int32_t j = Elegida(verbo) >= 0 ? Elegida(verbo) : e->AcepcionEncontrada;
    PonerTraduccionAcepcion(e, verbo, j, "hacer");
    PonerNumeroTraduccionAcepcion(e, verbo, j, 29);
  }
  const int32_t infinitivo = Actual() - 1;
  FijarVerboActual(c, e, infinitivo);
  if (EsVerboPronominal(e, infinitivo, Elegida(infinitivo) < 0 ? 0 : Elegida(infinitivo))) {
    PonerPersonaAcepcion(e, infinitivo, Elegida(infinitivo) < 0 ? 0 : Elegida(infinitivo),
                         static_cast<uint8_t>(combinada));
  }
  // The causative verb is the one the infinitive displaced as the clause's verb: "help" leaves
  // "a" before the infinitive ("me ayudo a llevar"), any other nothing ("lo hice ir").
  const int32_t causa = e->PosicionVerboAnterior;
  if (causa >= 0) {
    e->MarcaHelp = PrimerTexto(causa, "help") ? 1 : 0;
    if (e->MarcaHelp == 1) {
      Anteponer(V(), "a");
    } else {
      e->Salidas[V()].ClaseDeInsercion = -1;
      e->Salidas[V()].TextoInsertado.AssignPChar("");
    }
  }
  e->ValorTheySelfTanto = 0;
  if (e->NivelDeSujetoActual == 1) e->SujetoPendiente = 1;
  e->ProgresoDeClausula = (e->SujetoDeClausula != 0 || e->NivelDeSujetoActual == 1) ? 1 : 3;
  uint8_t persona = 0;
  uint8_t genero = 0;
  uint8_t concordancia = 0;
  int32_t primero = 0;
  int32_t ultimo = 0;
  const int32_t desde = (causa >= 0 ? causa : verbo) + 1;
  // The words stay objects ("lo hizo ir", "me hizo ir"): only their person is wanted, so the
  // accumulation must not turn them into subject forms.
  AcumularPersonaDeSujetos(c, e, desde, infinitivo - 1, persona, genero, concordancia, primero,
                           ultimo, 0, 0, nullptr, AceptarTodo);
  const int32_t antes = Actual() - 1;
  PonerNumeroAcepcion(e, antes, Elegida(antes) < 0 ? 0 : Elegida(antes), persona < 4 ? 1 : 2);
  return 8;
}

// "has never seen it": the have-group made one verb of the auxiliary and the participle and left
// the adverbs written between them after it, so they now stand between the verb and its object.
// They are the verb's own: committed here, the pronoun after them is still read as the object
// ("nunca lo ha visto") instead of opening a clause as a subject ("ha visto nunca eso").
void TCausativo::AdverbiosDelGrupo() {
  const int32_t v = V();
  if (v < 0 || Actual() != v + 1) return;
  const int32_t sentido = Elegida(v) < 0 ? 0 : Elegida(v);
  if (ObtenerCodigoDeConstruccionAcepcion(e, v, sentido) != kCodigoGrupoHaveConAdverbio) return;
  int32_t q = Actual();
  while (Es(q, 'C')) ++q;
  int32_t clase = 0;
  if (q == Actual() || !EsPronombreObjeto(q, clase)) return;
  while (Actual() < q) {
    const bool negativo = PrimerTexto(Actual(), "never") || PrimerTexto(Actual(), "nothing");
    if (!ConfirmarComo('C')) return;
    if (negativo) PonerModoDePersonaAcepcion(e, v, sentido, 1);
  }
}

// Adverbs before "to" + infinitive, and "to" right after the verb.
int32_t TCausativo::AdverbiosYTo() {
  const int32_t p = Actual();
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  if (HayVerbo() && ReconocerAdverbiosAntesDeInfinitivo(c, e, p, acepciones, letras)) {
    for (int32_t k = 0; letras[k] != '\0'; ++k) {
      if (PrimerTexto(p + k, "nothing") || PrimerTexto(p + k, "never")) {
        PonerModoDePersonaAcepcion(e, V(), Elegida(V()) < 0 ? 0 : Elegida(V()), 1);
      }
    }
    if (!ConfirmarPatron(c, e, letras, acepciones)) return 5;
  }
  const int32_t q = Actual();
  if (EsPreposicionTo(c, e, q, -1)) {
    const int32_t codigo = ToTrasElVerbo(q);
    if (codigo != kTrasTo) return codigo;
  }
  // Past the object pronouns: a complement after the word keeps it as the place of the object's
  // preposition, and a bare infinitive may make the object the subject of a que-clause.
  int32_t fin = -1;
  if (Complemento(q + 1) && !(Serie(q, 2, fin) && GrupoVerbal(q + fin))) e->PosicionDePreposicion = q;
  int32_t largo = 0;
  if (e->ValorExpresionesCandidatas <= 2 && InfinitivoTras(q, largo) &&
      !DeterminanteDeLaFrase(q, q + largo) && !ModificadorDeCompuesto(q, q + largo)) {
    return AnalizarObjetoComoSujetoDeQue(c, e, q, largo);
  }
  return 0;
}

// "want some water": a word that is no noun and opens a noun phrase ending at
// the would-be infinitive is that noun's determiner, not an object before a
// bare infinitive ("abrevar").
bool TCausativo::DeterminanteDeLaFrase(int32_t p, int32_t verbo) const {
  const int32_t encontrada = e->AcepcionEncontrada;
  int32_t fin = -1;
  const bool determinante = !Es(p, 'H') && Es(p, 'A') && Frase(p, fin, 0, 0) && fin == verbo;
  e->AcepcionEncontrada = encontrada;
  return determinante;
}

// "provides health care": a singular common noun right before a word that can be a noun as well
// as the would-be bare infinitive modifies that noun, when the verb has no causative reading and
// takes no object and infinitive: no object before a bare infinitive ("Proporciona importarle").
bool TCausativo::ModificadorDeCompuesto(int32_t p, int32_t verbo) const {
  if (verbo != p + 1 || causativo || !HayVerbo() || EsVerboConObjetoEInfinitivo(c, e, V())) {
    return false;
  }
  const int32_t encontrada = e->AcepcionEncontrada;
  bool modificador = false;
  if (e->LetraLexica[verbo] != 'K' && Es(p, 'H') && !Es(p, 'F') && !Es(p, 'H', 4) &&
      !Es(p, 'H', 5)) {
    Es(p, 'H');
    modificador = ObtenerNumeroAcepcion(e, p, e->AcepcionEncontrada) == 1 && Es(verbo, 'H');
  }
  e->AcepcionEncontrada = encontrada;
  return modificador;
}

// The longest expression of the verb that goes on at the position, searched once per position;
// the answer is the longest candidate length left (0 or 1: none).
int32_t TCausativo::MedirExpresion(int32_t p) {
  if (e->UltimaPosicionConExpresion < p) {
    e->UltimaPosicionConExpresion = p;
    e->ValorExpresionesCandidatas = BuscarExpresionVerbal(c, e, V(), p);
  }
  return e->ValorExpresionesCandidatas;
}

// "to" after the verb: an expression of the verb with "to" ("get to", "listen to") keeps the
// "to"; otherwise "to" before an object pronoun is committed on its own.
int32_t TCausativo::ToTrasElVerbo(int32_t q) {
  if (!HayVerbo()) return 0;
  deshacer = true;
  int32_t l = MedirExpresion(q);
  int32_t candidata = 0;
  bool aplicar = false;
  if (l > 1) {
    const int32_t fin = q + l - 1;
    const bool completo = e->NivelDeSujetoActual == 1 || Complemento(fin + 1);
    const bool lejos = e->PosicionExpresionesCandidatas > V() + 1;
    DescartarExpresionesCandidatas(e, 3, l, lejos ? 1 : 0, 0);
    DescartarExpresionesCandidatas(e, 2, l, lejos ? 1 : 0, completo ? 1 : 0);
    if (lejos) DescartarExpresionesPorGrupo(e, l, 0);
    for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
      const int32_t largo = e->ExpresionesCandidatas[n].Longitud;
      if (largo <= l && (candidata == 0 || largo > e->ExpresionesCandidatas[candidata].Longitud)) {
        candidata = n;
      }
    }
    l = candidata == 0 ? 0 : e->ExpresionesCandidatas[candidata].Longitud;
    e->ValorExpresionesCandidatas = l;
    if (l > 1) {
      e->UltimaPosicionConExpresion = q;
      e->RestriccionDeExpresion = e->ExpresionesCandidatas[candidata].RestriccionDeComplemento;
      e->ConstruccionDeExpresion = e->ExpresionesCandidatas[candidata].TipoDeConstruccion;
      int32_t n1 = 0;
      aplicar = BuscarExpresionPorConstruccion(e, l, 1, n1);
    }
  }
  int32_t clase = 0;
  if (EsPronombreObjeto(q + 1, clase)) {
    e->PosicionDePreposicion = q;
    if (!aplicar) {
      const bool aparte =
          BuscarPalabraAnterior(e, q, 1) == V() && !TerminaAcepcionEn(e, q + 1, 0, "self", 4);
      if (aparte) {
        if (!Confirmar(' ', 0)) return 5;
      } else if (!ConfirmarComo('G')) {
        return 5;
      }
      return kSigue;
    }
    int32_t aplicada = 0;
    int32_t acepcion = 255;
    AplicarExpresionVerbal(c, e, candidata, 0, aplicada, acepcion, 0);
    e->ComplementoCerrado = 1;
    e->ExpresionTipo1EnTo = 1;
    // The expression took the "to"; without that the word would be met again.
    return Actual() > q ? kSigue : 0;
  }
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, V(), Elegida(V()));
  if (l <= 1 && e->ComplementoCerrado != 0 && V() + 1 + (extra > 0 ? extra : 0) > V() + 1 &&
      EsPalabraIndeterminada(e, q, 'G') && Es(q, 'G')) {
    PonerTraduccionAcepcion(e, q, e->AcepcionEncontrada, "a");
    return 0;
  }
  // A "to" right after the verb or its adverbs ("decided never to go") is left to the
  // infinitive rules.
  return e->ValorTheySelfTanto > 0 ? kTrasTo : 0;
}

// Before a causative object is taken: the bare infinitive after it must really be one ("made
// him go", not "made him quickly"); its own expression is measured, and a word there that
// reads better as an adverb keeps that reading.
void TCausativo::MedirInfinitivo(bool comprobarAdverbio) {
  const int32_t p = Actual();
  int32_t largo = 0;
  if (!causativo || !InfinitivoTras(p, largo)) return;
  const int32_t infinitivo = p + largo;
  if (comprobarAdverbio && Es(infinitivo, 'C') && !GrupoVerbal(infinitivo, 3, -1, 0)) {
    causativo = false;
    return;
  }
  e->UltimaPosicionConExpresion = p + 2;
  e->ValorExpresionesCandidatas = BuscarExpresionVerbal(c, e, p + 1, p + 2);
  if (e->ValorExpresionesCandidatas > 1) return;
  if (Complemento(infinitivo + 1)) {
    if (Comun(infinitivo, 'K')) {
      e->LetraLexica[infinitivo] = 'K';
      e->AcepcionPreseleccionada[infinitivo] = static_cast<uint8_t>(e->AcepcionEncontrada);
    }
  } else if ((Mayor(infinitivo, 'K', 7) || Es(infinitivo, 'K', 5)) && Es(infinitivo, 'C')) {
    e->LetraLexica[infinitivo] = 'C';
    e->AcepcionPreseleccionada[infinitivo] = static_cast<uint8_t>(e->AcepcionEncontrada);
    e->OfertaDeParticipio = 0;
  }
}

// Between the object and the infinitive a noun phrase headed by a person noun ("made you
// people wait"): its head takes the free word order and the verb is no causative here.
bool TCausativo::OrdenLibreTrasObjeto(int32_t p, int32_t largo) {
  if (largo <= 1 || Es(p, 'A') || Es(p, 'I')) return false;
  int32_t fin = -1;
  if (!Frase(p + 1, fin, 1, 1) || fin < p + 1 || !Subclase(fin, 'H', 3)) return false;
  PonerMarcaDeOrdenLibrePrimeraAcepcion(e, fin, 1);
  e->LetraLexica[fin] = 'H';
  e->AcepcionPreseleccionada[fin] = static_cast<uint8_t>(e->AcepcionEncontrada);
  return true;
}

// "her" that may be a determiner: "I saw her brother" leaves it to the noun-phrase rules (1);
// "I made her clean the room" and "I found her tired" keep it as the object.
int32_t TCausativo::Her(int32_t clase, int32_t pendiente) {
  const int32_t p = Actual();
  const auto objeto = [&]() {
    Pendiente('F', pendiente);
    return Tomar(clase);
  };
  int32_t fin = -1;
  // "wants her son to study", "asked her friend to help": the phrase after "her" is the object
  // that becomes the subject of the infinitive's clause, so "her" is its determiner. Read as the
  // object, "her" left "son" with no place ("le quiere que a ella hijo estudie").
  if (HayVerbo() && EsVerboConObjetoEInfinitivo(c, e, V()) && Frase(p + 1, fin, 1, 0) &&
      !Subclase(fin, 'H', 3) && EsPreposicionTo(c, e, fin + 1, -1) && InfinitivoTras(fin + 1)) {
    return 1;
  }
  fin = -1;
  if (Frase(p + 1, fin, 2, 1) && HayVerbo() && EsVerboConObjetoEInfinitivo(c, e, V())) return objeto();
  fin = -1;
  const bool frase = Frase(p + 1, fin, 1, 1);
  const int32_t nucleo = fin;
  const bool determinante = (frase && !Subclase(nucleo, 'H', 3)) || (Es(p + 1, 'A') && !Es(p + 1, 'F')) ||
                            Patron("CA", "00");
  if (!determinante || (getHaveKeepMake && PrimerTexto(V(), "get"))) return objeto();
  TSerieVerbal serie;
  if (causativo && Serie(p, 2, serie) && serie.Largo > 0 && EsVerboEnPresente(c, e, p + serie.Largo)) {
    const int32_t ultimo = p + serie.Largo;
    if (serie.Largo > 1 && !Es(ultimo + 1, 'I') && Es(ultimo, 'A') && EsVerboEnPresente(c, e, ultimo) &&
        Es(ultimo, 'K')) {
      e->LetraLexica[ultimo] = 'K';
      e->AcepcionPreseleccionada[ultimo] = static_cast<uint8_t>(e->AcepcionEncontrada);
    }
    if (Frase(ultimo + 1, 1, 1)) {
      AbrirNivelDeClausula(c, e);
      return 7;
    }
    // The infinitive after "her" is measured at once: the adverb check before an object
    // pronoun's infinitive does not apply here.
    MedirInfinitivo(false);
    return objeto();
  }
  // What follows "her", read from the word after it.
  const uint8_t marca = e->IndicadorPalabraAbierta;
  e->PalabraActual = p + 1;
  int32_t finAdjetivo = -1;
  const bool adjetival = Adjetival(p + 1, finAdjetivo);
  uint8_t igual = 0;
  const bool mejorNombre = adjetival && frase && finAdjetivo == nucleo &&
                           CompararRangoAdjetivoNombre(c, e, finAdjetivo, igual);
  int32_t fallo = 0;
  bool consumidos = false;
  if (!adjetival || mejorNombre) consumidos = ConsumirAdverbiosTrasVerbo(c, e, fallo);
  Devolver(p);
  e->IndicadorPalabraAbierta = marca;
  if ((!adjetival || mejorNombre) && !consumidos && fallo != 1) {
    const int32_t q = e->PosicionDePreposicion;
    if (q >= 0 && EsPreposicionTo(c, e, q + 1, -1)) {
      e->LetraLexica[q + 1] = 'G';
      FijarAcepcionPorTraduccion(c, e, q + 1, "a");
    }
    if (frase && !Subclase(nucleo, 'H', 3)) return 1;
    return objeto();
  }
  if (fallo == 1) return 5;
  // "her" is the object and an adjective or adverb follows: the objects so far give the verb its
  // agreement ("made them and her happy").
  const int32_t n = e->ValorTheySelfTanto;
  if (HayVerbo() && n > 0) {
    bool todas7 = true;
    bool plural = n > 1;
    for (int32_t k = 1; k <= n && k <= static_cast<int32_t>(e->ListaDePosicionesA.Ultimo()); ++k) {
      int32_t reflexivo = 0;
      const int32_t otra = ObtenerClasePronombreObjeto(c, e, e->ListaDePosicionesA[k], reflexivo);
      todas7 = todas7 && otra == 7;
      plural = plural || (otra >= 4 && otra <= 6);
    }
    const int32_t j = Elegida(V()) < 0 ? 0 : Elegida(V());
    if (todas7) PonerGeneroAcepcion(e, V(), j, 2);
    PonerNumeroAcepcion(e, V(), j, plural ? 2 : 1);
  }
  if (HayVerbo() && ((p > 0 && Es(p - 1, 'B', 1)) || n > 0)) {
    PonerNumeroAcepcion(e, V(), Elegida(V()) < 0 ? 0 : Elegida(V()), 2);
  }
  e->OfertaDeParticipio = 0;
  return objeto();
}

// "I like it": what is liked is the subject of the Spanish verb ("me gusta"), and a subject
// "it" is not said: its reading without a translation is kept for it.
void TCausativo::SujetoCallado(int32_t p) {
  if (!HayVerbo() || p != V() + 1 || e->VerboConAtributo7 != V() || !Token(p, "it") ||
      !EsPalabraIndeterminada(e, p, 'F')) {
    return;
  }
  int32_t clase = 0;
  if (EsPronombreObjeto(p, clase)) return;
  const uint8_t callado = BuscarAcepcionPorTraduccion(e, p, "", 'F');
  if (callado == 255) return;
  e->LetraLexica[p] = 'F';
  e->AcepcionPreseleccionada[p] = callado;
}

int32_t TCausativo::Pronombre(int32_t clase) {
  const int32_t p = Actual();
  e->OfertaDeParticipio = 1;
  Pendiente('F', e->AcepcionEncontrada);
  const int32_t pendiente = e->AcepcionEncontrada;
  int32_t largo = 0;
  if (causativo && InfinitivoTras(p, largo)) {
    if (!ClausulaContinuaTrasVerbo(c, e, V(), p + largo)) {
      causativo = false;
    } else if (OrdenLibreTrasObjeto(p, largo)) {
      causativo = false;
    }
  }
  // "her" may be the determiner of what follows rather than an object.
  if (Token(p, "her") && Es(p, 'A') && !(e->NumeroDeSujeto != 0 && Serie(p, e->NumeroDeSujeto)) &&
      !Patron("CC", "00")) {
    return Her(clase, pendiente);
  }
  Pendiente('F', pendiente);
  const int32_t limite = kLimiteDeClausula;
  if (YouOIt(p) && ((limite >= 0 && p < limite) || e->PosicionDeLet >= 0)) return Tomar(clase);
  if (Token(p, "it") && EsTextoDeTokenPalabra(e, p + 1, "'s") && !Es(p + 1, 'K')) {
    AgregarAcepcionesDeIsOHas(c, e, p + 1, 1);
    AgregarAcepcionesDeIsOHas(c, e, p + 1, 2);
  }
  // "I hope you come": a clause without "that" follows. The verb-group test of the strict
  // subject mode refuses a bare present after "you", so any verb is accepted here.
  if (HayVerbo() && e->ObjetoEInfinitivo == 0 && YouOIt(p) && Es(p, 'F', 1) &&
      (PrimerTexto(V(), "hope") || PrimerTexto(V(), "wish")) && Sujeto(5, p)) {
    return 0;
  }
  Pendiente('F', pendiente);
  if (e->ObjetoEInfinitivo != 0 || !Es(p, 'F', 1)) return ObjetoTrasInfinitivo(clase, pendiente);
  int32_t fin = -1;
  if (Token(p, "you")) {
    const bool noPlease = e->DentroDeSubordinada == 0 || (p > 0 && Es(p - 1, 'B', 2));
    if (Sujeto(5, p, fin, 2) && fin > p && (noPlease || !PrimerTexto(fin, "please")) &&
        (!Es(fin, 'C') || Es(fin, 'K', 7))) {
      return SujetoTrasPronombre(clase, pendiente, fin);
    }
  } else if (Token(p, "it")) {
    int32_t largoIt = 0;
    if (Serie(p, 1, largoIt, 6) && largoIt > 0) return SujetoTrasPronombre(clase, pendiente, p + largoIt);
    if (Sujeto(5, p, fin, 2) && fin > p) return SujetoTrasPronombre(clase, pendiente, fin);
  }
  return ObjetoTrasInfinitivo(clase, pendiente);
}

// The causative infinitive check, then the pronoun is taken as the object.
int32_t TCausativo::ObjetoTrasInfinitivo(int32_t clase, int32_t pendiente) {
  MedirInfinitivo();
  Pendiente('F', pendiente);
  return Tomar(clase);
}

// "you"/"it" followed by a verb at `fin`: it opens a clause of its own unless that verb is an
// infinitive the main verb governs, or the main verb takes an object and an infinitive.
int32_t TCausativo::SujetoTrasPronombre(int32_t clase, int32_t pendiente, int32_t fin) {
  const int32_t p = Actual();
  const bool prueba = (!causativo && !getHaveKeepMake) || !Forma(fin, 'A', 20) ||
                      (Comun(fin, 'K') && Complemento(fin + 1));
  if (!prueba) return Tomar(clase);
  const int32_t limite = kLimiteDeClausula;
  if (e->ConstruccionDeGrado != 0 && limite >= 0 && limite <= p) return 0;
  if (p > 0 && Es(p - 1, 'B', 2)) return 0;
  const int32_t v = V();
  if (EsPalabraIndeterminada(e, fin, 0) && HayVerbo() && EsVerboConObjetoEInfinitivo(c, e, v)) {
    e->ObjetoEInfinitivo = 1;
    Pendiente('F', pendiente);
    return Tomar(clase);
  }
  const int32_t s = Es(fin, 'K') ? e->AcepcionEncontrada : -1;
  const int32_t atributo = s >= 0 ? ObtenerAtributo2TraduccionAcepcion(e, fin, s) : -1;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, Elegida(v));
  const bool infinitivo =
      ((e->NumeroDeSujeto != 0 || (!causativo && atributo != 7)) && Serie(p, e->NumeroDeSujeto) &&
       !EsVerboConOracionQue(e, v, Elegida(v)) && sub <= 2 &&
       (e->ComplementoPendiente != 0 || e->SujetoPendiente != 0 || sub != 2)) ||
      (causativo && (e->SujetoTrasVerbo != 0 || e->ComplementoPendiente != 0) && atributo != 7);
  if (infinitivo) {
    if (!causativo) return ObjetoTrasInfinitivo(clase, pendiente);
    if (!EsVerboEnPresente(c, e, fin)) return 6;
    Pendiente('F', pendiente);
    return Tomar(clase);
  }
  if (HayVerbo() && ObtenerNivelDeSujetoPrimeraAcepcion(e, v) == e->NivelDeSujetoActual &&
      ObtenerPalabrasExtraAcepcion(e, v, Elegida(v)) <= 0) {
    if (PuedeSerCategoriaConTipo(c, e, v, 'K', 6) || PuedeSerCategoriaConTipo(c, e, v, 'K', 7)) {
      ElegirAcepcionDeVerboParaComplemento(c, e, v, ObtenerClaseDeConjugacion(e, v), 0, 0);
      if (!causativo) return 0;
      Pendiente('F', pendiente);
      return Tomar(clase);
    }
    const bool once = Es(v, 'K', 11) && ObtenerAtributo2TraduccionAcepcion(e, v, e->AcepcionEncontrada) != 5;
    if (once || Es(v, 'K', 8) || Es(v, 'K', 9) || Es(v, 'K', 5)) {
      CambiarAcepcionDeIgualAlcance(c, e, v, e->AcepcionEncontrada);
    }
  }
  return mantener != 0 ? 0 : 6;
}

int32_t TCausativo::Analizar() {
  const int32_t verbo = V();
  const int32_t p = Actual();
  if (verbo >= 0 && p > 0 && Asignada(p - 1) == 'F' && Es(p - 1, 'F', 2) && Es(p, 'F', 2) &&
      ObtenerSubcategoriaAcepcion(e, p - 1, Elegida(p - 1) < 0 ? 0 : Elegida(p - 1)) == 2) {
    return 0;
  }
  const int32_t modo = e->ModoDeClausula;
  if ((modo == 1 || modo == 3 || modo == 6 || e->ClaseDeContinuacion == 2 ||
       (e->OrdenInvertido != 0 && e->ModoDeVerboAuxiliar > 0)) &&
      e->ReglasDeVerbo == 0 && YouOIt(p)) {
    return 5;
  }
  SujetoCallado(p);
  int32_t clase = 0;
  if (verbo >= 0 && e->PalabraDiferida == verbo) {
    if (YouOIt(p)) return 5;
    if (EsPronombreObjeto(p, clase)) {
      if (AbrirNivelDeClausula(c, e)) {
        int32_t resultado = 0;
        ConsumirPronombresObjeto(c, e, resultado);
        if (resultado == 1) return 5;
      }
      return SujetoDiferido(clase);
    }
  }
  if (EsPreposicionTo(c, e, p, -1)) {
    // "to" right after the verb before an infinitive: an expression of the verb that goes on
    // with it ("try to", "want to") is left to the expression rules.
    if (verbo >= 0 && p == verbo + 1 && InfinitivoTras(p)) {
      e->ValorTheySelfTanto = 0;
      const int32_t l = MedirExpresion(p);
      if (l > 1 && !(e->ProgresoDeClausula == 1 && l == 2)) return 0;
    }
  } else {
    e->ValorTheySelfTanto = 0;
  }
  AdverbiosDelGrupo();
  for (int32_t vuelta = 0; vuelta < kEntradasPorPalabra; ++vuelta) {
    const int32_t codigo = EsPronombreObjeto(Actual(), clase) ? Pronombre(clase) : AdverbiosYTo();
    if (codigo != kSigue) return codigo;
  }
  return 0;
}

int32_t TCausativo::Terminar(int32_t codigo) {
  // A separator that no object followed goes back to the clause rules.
  if (separador >= 0) {
    Devolver(separador);
    e->IndicadorPalabraAbierta = marcaGuardada;
    e->BanderaDeSerie = serieGuardada;
  }
  if (deshacer && e->ComplementoCerrado == 0) DeshacerUnionesDeExpresion(c, e, -1);
  const bool conPronombres = e->ValorTheySelfTanto > 0;
  if (conPronombres && e->VerboDeExpresionPendiente == V()) e->VerboDeExpresionPendiente = -1;
  // Every code ends here, a refused commit and a committed causative infinitive too: the
  // pronouns taken so far are translated whatever stopped the run.
  switch (TraducirPronombresObjeto(c, e)) {
    case 1: return 5;
    case 2: return 2;
    case 3:
      // The reflexive expression's infinitive follows: the end steps run once more for it.
      if (!otraVuelta_) {
        otraVuelta_ = true;
        return Terminar(9);
      }
      return 9;
    default: break;
  }
  AplicarPronombresMismo(c, e);
  // After objects that a preposition governs, a word read as a conjunction that opens a new
  // clause (the analysis restarts there) ends this analysis.
  if (conPronombres && HayVerbo() && V() + 1 < e->PosicionDePreposicion &&
      AnalizarConjuncionOPreposicion(c, e, Actual()) == 1) {
    return 5;
  }
  return codigo;
}

}  // namespace

bool ReconocerAdverbiosAntesDeInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t* acepciones, char* letras) {
  if (estado == nullptr || acepciones == nullptr || letras == nullptr) return false;
  letras[0] = '\0';
  int32_t n = 0;
  int32_t p = posicion;
  while (n < kMaxLetrasDePatronDeSondeo &&
         PuedeSerCategoriaConSubclase(contexto, estado, p, 'C', 1)) {
    letras[n] = 'C';
    acepciones[n] = static_cast<uint8_t>(estado->AcepcionEncontrada);
    ++n;
    ++p;
  }
  letras[n] = '\0';
  if (n == 0 || !EsPreposicionTo(contexto, estado, p, -1)) return false;
  int32_t forma = 0;
  if (!ReconocerSerieDeAdverbios(contexto, estado, p, 2, 6, nullptr, nullptr, forma)) return false;
  const int32_t largo = estado->ValorAdverbiosYParticipio;
  return largo > 0 && EsVerboEnPresente(contexto, estado, p + largo);
}

int32_t AnalizarVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               uint8_t keepFlag) {
  if (estado == nullptr) return 0;
  TCausativo r{{{contexto, estado}}};
  r.mantener = keepFlag;
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  r.causativo = v >= 0 && (EsVerboCausativo(contexto, e, v, 0) || r.PrimerTexto(v, "make")) &&
                e->ModoDeClausula == 0 &&
                e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo != 24;
  r.getHaveKeepMake = v >= 0 && e->IndicadorVerboCausativo == 0 &&
                      (r.PrimerTexto(v, "get") || r.PrimerTexto(v, "have") ||
                       r.PrimerTexto(v, "keep") || r.PrimerTexto(v, "make"));
  return r.Terminar(r.Analizar());
}

}  // namespace parlino
