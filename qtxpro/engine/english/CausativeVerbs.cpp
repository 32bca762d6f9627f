#include "qtxpro/engine/english/CausativeVerbs.h"

#include <cstring>

#include "qtxpro/engine/english/ApplyVerbExpression.h"
#include "qtxpro/engine/english/CandidateVerbExpressions.h"
#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/ClauseStack.h"
#include "qtxpro/engine/english/ClauseStepReader.h"
#include "qtxpro/engine/english/ConjunctionPreposition.h"
#include "qtxpro/engine/english/ObjectPronounRuns.h"
#include "qtxpro/engine/english/ObjectPronounsAfterVerb.h"
#include "qtxpro/engine/english/PersonAccumulation.h"
#include "qtxpro/engine/english/QueClauseObjectSubject.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/english/SenseWordAccessors.h"
#include "qtxpro/engine/english/VerbEllipsis.h"
#include "qtxpro/engine/english/VerbExpressions.h"
#include "qtxpro/engine/english/VerbExpressionProbes.h"
#include "qtxpro/engine/english/VerbFormTests.h"
#include "qtxpro/engine/entry/AttributeCategoryTests.h"
#include "qtxpro/engine/entry/Commit.h"
#include "qtxpro/engine/entry/PatternProbes.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/entry/SenseSwitching.h"
#include "qtxpro/engine/spanish_out/SenseTests.h"
#include "qtxpro/engine/spanish_out/VerbGroupInflection.h"
#include "qtxpro/engine/spanish_out/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kSigue = -1;  // no code decided yet: the analysis goes on

struct TCausativo : TLectorDeClausula {
  uint8_t mantener = 0;
  bool causativo = false;  // the main verb makes its object the infinitive's subject
  bool getHaveKeepMake = false;
  bool deshacer = false;  // an expression search joined words that may have to be split again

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
  bool InfinitivoTras(int32_t p) const {
    int32_t largo = 0;
    return InfinitivoTras(p, largo);
  }

  int32_t Analizar();
  int32_t SujetoDiferido(int32_t clase);
  int32_t Pronombre(int32_t clase);
  int32_t Tomar(int32_t clase);
  int32_t CausativoConInfinitivo();
  int32_t AdverbiosYTo();
  int32_t ToTrasElVerbo(int32_t q);
  int32_t MedirExpresion(int32_t p);
  void MedirInfinitivo();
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
  if (!Confirmar()) return 5;
  if (causativo) {
    const int32_t combinada = CalcularPersonaDeSujetos(c, e);
    if (combinada >= 4 && combinada <= 6) PonerNumeroAcepcion(e, V(), 0, 2);
    if (combinada == 7) PonerGeneroAcepcion(e, V(), 0, 2);
  }
  const int32_t s = Actual();
  const bool separador = Es(s, ',') || (Es(s, 'B', 1) && !Token(s, "but"));
  int32_t siguiente = 0;
  if (separador && (causativo || getHaveKeepMake) && EsPronombreObjeto(s + 1, siguiente)) {
    if (Token(s, "and") || Token(s, "nor")) e->BanderaDeSerie = 1;
    if (!Confirmar(e->LetrasAsignadas[s] != '\0' ? e->LetrasAsignadas[s] : 'B', 0)) return 5;
    return kSigue;
  }
  (void)clase;
  return CausativoConInfinitivo();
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
  if (EsPreposicionTo(c, e, q, -1)) return ToTrasElVerbo(q);
  // Past the object pronouns: a complement after the word keeps it as the place of the object's
  // preposition, and a bare infinitive may make the object the subject of a que-clause.
  int32_t fin = -1;
  if (Complemento(q + 1) && !(Serie(q, 2, fin) && GrupoVerbal(q + fin))) e->PosicionDePreposicion = q;
  int32_t largo = 0;
  if (e->ValorExpresionesCandidatas <= 2 && InfinitivoTras(q, largo)) {
    return AnalizarObjetoComoSujetoDeQue(c, e, q, largo);
  }
  return 0;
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
    // The expression took the "to"; without that the word would be met again.
    return Actual() > q ? kSigue : 0;
  }
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, V(), Elegida(V()));
  if (l <= 1 && e->ComplementoCerrado != 0 && V() + 1 + (extra > 0 ? extra : 0) > V() + 1 &&
      EsPalabraIndeterminada(e, q, 'G') && Es(q, 'G')) {
    PonerTraduccionAcepcion(e, q, e->AcepcionEncontrada, "a");
  }
  return 0;
}

// Before a causative object is taken: the bare infinitive after it must really be one ("made
// him go", not "made him quickly"); its own expression is measured, and a word there that
// reads better as an adverb keeps that reading.
void TCausativo::MedirInfinitivo() {
  const int32_t p = Actual();
  int32_t largo = 0;
  if (!causativo || !InfinitivoTras(p, largo)) return;
  const int32_t infinitivo = p + largo;
  if (Es(infinitivo, 'C') && !GrupoVerbal(infinitivo, 3, -1, 0)) {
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

int32_t TCausativo::Pronombre(int32_t clase) {
  const int32_t p = Actual();
  e->OfertaDeParticipio = 1;
  Pendiente('F', e->AcepcionEncontrada);
  const int32_t pendiente = e->AcepcionEncontrada;
  if (causativo && InfinitivoTras(p) && !ClausulaContinuaTrasVerbo(c, e, V(), p)) causativo = false;
  // "her" before a noun phrase is its determiner.
  if (Token(p, "her") && Es(p, 'A')) {
    int32_t fin = 0;
    if (Frase(p + 1, fin, 1, 1) && !Subclase(fin, 'H', 3) && !InfinitivoTras(p)) return 1;
    Pendiente('F', pendiente);
  }
  if (YouOIt(p) && e->PosicionDeLet >= 0) return Tomar(clase);
  // "I hope you come": a clause without "that" follows. The verb-group test of the strict
  // subject mode refuses a bare present after "you", so any verb is accepted here.
  if (HayVerbo() && e->ObjetoEInfinitivo == 0 && YouOIt(p) && Es(p, 'F', 1) &&
      (PrimerTexto(V(), "hope") || PrimerTexto(V(), "wish")) && Sujeto(5, p)) {
    return 0;
  }
  int32_t fin = -1;
  if (e->ObjetoEInfinitivo == 0 && YouOIt(p) && Sujeto(5, p, fin, 2) && fin > p &&
      ((!causativo && !getHaveKeepMake) || !Forma(fin, 'A', 20))) {
    // "you"/"it" opens a clause of its own unless the verb after it is an infinitive the
    // main verb governs.
    if (e->ConstruccionDeGrado != 0 || (p > 0 && Es(p - 1, 'B', 2))) return 0;
    if (Es(fin, 'K')) {
      const int32_t s = e->AcepcionEncontrada;
      const int32_t sub = ObtenerSubcategoriaAcepcion(e, V(), Elegida(V()));
      const bool porNumero =
          e->NumeroDeSujeto != 0 ||
          (!causativo && ObtenerAtributo2TraduccionAcepcion(e, fin, s) != 7);
      if (porNumero && Serie(p, e->NumeroDeSujeto) && sub <= 2 &&
          (e->ComplementoPendiente != 0 || e->SujetoPendiente != 0 || sub != 2)) {
        if (!causativo) return Tomar(clase);
        if (!EsVerboEnPresente(c, e, fin)) return 6;
        Pendiente('F', pendiente);
        return Tomar(clase);
      }
    }
    return mantener != 0 ? 0 : 6;
  }
  MedirInfinitivo();
  Pendiente('F', pendiente);
  return Tomar(clase);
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
  for (int32_t vuelta = 0; vuelta < kEntradasPorPalabra; ++vuelta) {
    const int32_t codigo = EsPronombreObjeto(Actual(), clase) ? Pronombre(clase) : AdverbiosYTo();
    if (codigo != kSigue) return codigo;
  }
  return 0;
}

int32_t TCausativo::Terminar(int32_t codigo) {
  if (deshacer && e->ComplementoCerrado == 0) DeshacerUnionesDeExpresion(c, e, -1);
  const bool conPronombres = e->ValorTheySelfTanto > 0;
  if (conPronombres && e->VerboDeExpresionPendiente == V()) e->VerboDeExpresionPendiente = -1;
  if (codigo == 8 || codigo == 5) return codigo;
  switch (TraducirPronombresObjeto(c, e)) {
    case 1: return 5;
    case 2: return 2;
    case 3: return 9;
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
