// The adjective group's participle rules: "keep" + adjective ("mantenerse"), verbs that take a
// that-clause read as participles, a participle before an adverb, and "be" + the participle of a
// verb taking an object and an infinitive as a passive with "ser", whose agent gets "a".
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Commits the current word as a verb in the participle form of the sense. The rules go on
// whatever the commit answered, but only from a word further right: true when the current word
// moved on.
bool ConfirmarComoParticipio(TGrupoAdjetivo& g, int32_t sentido) {
  const int32_t p = g.P();
  g.l.Pendiente('K', sentido);
  PonerTiempoVerbalAcepcion(g.e, p, sentido, 20);
  g.l.Confirmar();
  return g.P() > p;
}

bool MarcasIguales(char x, char y, bool sinCaso) {
  if (!sinCaso) return x == y;
  auto baja = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
  return baja(x) == baja(y);
}

// The agent of the passive: the pronoun or noun of the same function segment before the verb
// gets the marker "a" ("mí" for "I", "ti" for an informal "you").
void MarcarAgente(TGrupoAdjetivo& g, int32_t v) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t i = v - 1;
  if (i < 0) return;
  if (l.Asignada(i) == 'C' && ObtenerSubcategoriaAcepcion(e, i, l.Elegida(i)) == 5) {
    l.Anteponer(i, "a");
    return;
  }
  const bool verbo = g.Valida(v);
  const char marca = e->FuncionDePalabra[i];
  const char marcaDelVerbo = verbo ? e->FuncionDePalabra[v] : '\0';
  int32_t agente = -1;
  for (int32_t q = i; q >= 0; --q) {
    const char letra = l.Asignada(q);
    const char suya = e->FuncionDePalabra[q];
    if ((letra == 'F' || letra == 'H') && (!verbo || suya == marca)) {
      agente = q;
      break;
    }
    const bool nexo = (letra == 'B' && ObtenerSubcategoriaAcepcion(e, q, l.Elegida(q)) == 1) ||
                      letra == ',' || (letra == 'B' && EsNexoCoordinante(e, q, l.Elegida(q)));
    if (suya != marca && nexo) break;
    if (verbo && !MarcasIguales(suya, marcaDelVerbo, true)) break;
  }
  if (agente < 0) return;
  if (l.Asignada(agente) == 'F' && EsPalabraIndeterminada(e, agente, 'F')) {
    if (l.Es(agente, 'F', 1) &&
        BuscarAcepcionSinEntradaInglesa(e, agente) == l.Elegida(agente)) {
      e->AcepcionElegida[agente] = static_cast<uint8_t>(e->AcepcionEncontrada);
    }
    const int32_t elegida = l.Elegida(agente);
    if (EsTextoInglesAcepcion(e, agente, elegida, "i")) {
      PonerTraduccionAcepcion(e, agente, elegida, "m\xED");
    } else if (EsTextoInglesAcepcion(e, agente, elegida, "you") && e->TratamientoFormal == 0) {
      PonerTraduccionAcepcion(e, agente, elegida, "ti");
    }
  }
  int32_t q = agente;
  const char marcaDelAgente = e->FuncionDePalabra[agente];
  while (q > 0 && MarcasIguales(e->FuncionDePalabra[q - 1], marcaDelAgente, true)) {
    const char antes = l.Asignada(q - 1);
    const bool modificador = antes == 'A' || antes == 'I' ||
                             (antes == 'B' && q - 2 >= 0 && l.Asignada(q - 2) == 'A');
    if (!modificador) break;
    --q;
  }
  l.Anteponer(q, "a");
}

// "be" + participle of a verb taking an object and an infinitive: "ser", its agreement and the
// agent's marker.
TPuntoDelGrupo PasivaConSer(TGrupoAdjetivo& g, int32_t sentido) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  const int32_t v = g.V();
  if (!ConfirmarComoParticipio(g, sentido)) return g.Fallo();
  g.r = 1;
  const uint8_t ser = BuscarAcepcionPorTraduccion(e, v, "ser", 'K');
  if (ser != 255) CambiarAcepcionElegida(g.c, e, v, ser, 0);
  const int32_t persona = ObtenerPersonaAcepcion(e, v, ser);
  PonerClaseDeComplemento(g.c, e, v, ser, 1, persona, 0, 1);
  if (e->NivelDeSujetoActual == 1) {
    const uint8_t suya = e->RanurasDeSujeto.PersonaDeSujeto[0];
    PonerPersonaAcepcion(e, v, ser, suya);
    PonerNumeroAcepcion(e, v, ser, suya == 3 ? 1 : 2);
    PonerGeneroAcepcion(e, v, ser, e->RanurasDeSujeto.GeneroDeSujeto[0]);
  } else {
    const int32_t cabeza = e->CabezaDeComplemento;
    if (l.Es(cabeza, 'H') || l.Es(cabeza, 'F')) {
      const int32_t sentidoCabeza = e->AcepcionEncontrada;
      const bool singular = ObtenerNumeroAcepcion(e, cabeza, sentidoCabeza) == 1;
      PonerPersonaAcepcion(e, v, ser, singular ? 3 : 6);
      PonerNumeroAcepcion(e, v, ser, singular ? 1 : 2);
      PonerGeneroAcepcion(e, v, ser, ObtenerGeneroAcepcion(e, cabeza, sentidoCabeza));
    }
  }
  e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel = {v, p};
  g.g = 1;
  MarcarAgente(g, v);
  int32_t fin = p + 1;
  if (g.numero >= 0 &&
      (l.Serie(p, g.numero) ||
       BuscarFinDeComplemento(g.c, e, true, fin, static_cast<uint8_t>(g.numero), 0))) {
    e->VerboCopulativo = -1;
    g.r = 1;
    return TPuntoDelGrupo::kCierre;
  }
  return TPuntoDelGrupo::kComplemento;
}

}  // namespace

TPuntoDelGrupo ReglasDeParticipios(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  if (!l.Forma(p, 'A', 20) && !l.Es(p, 'L')) return TPuntoDelGrupo::kGrado;
  const int32_t x = e->AcepcionEncontrada;
  {
    uint8_t indicador = 0;
    e->PalabraActual = p + 1;
    MedirExpresionDeSujeto(g.c, e, p, indicador);
    e->PalabraActual = p;
  }
  const int32_t v = g.V();

  // "keep" + adjective: "mantenerse" in the participle form.
  if (l.Es(p, 'K') && l.Texto(p, "keep")) {
    const int32_t hallada = e->AcepcionEncontrada;
    if (g.Adjetival(p + 1)) {
      const uint8_t mantenerse = BuscarAcepcionPorTraduccion(e, p, "mantenerse", 'K');
      // Without such a sense the verb keeps the reading the test found.
      const int32_t sentido = mantenerse != 255 ? mantenerse : hallada;
      l.Pendiente('K', sentido);
      PonerTiempoVerbalAcepcion(e, p, sentido, 20);
      ElegirSerOEstar(g.c, e, g.Copula(), 2);
      l.Confirmar();
      return g.DeNuevo(p);
    }
  }
  // A verb taking a that-clause before an adjective, tried as a participle once.
  if (g.w < 0 && l.Es(p, 'K') && EsVerboConOracionQue(e, p, e->AcepcionEncontrada)) {
    const int32_t sentido = e->AcepcionEncontrada;
    if (g.Adjetival(p + 1)) {
      g.w = p;
      g.sentidoDeW = sentido;
      g.formaDeW = ObtenerTiempoVerbalAcepcion(e, p, sentido);
      ConfirmarComoParticipio(g, sentido);
      return g.DeNuevo(p);
    }
  }
  if (e->ValorExpresionDeSujeto > 0) {
    if (!g.Confirmar('A', x)) return g.Fallo();
    g.r = 1;
    return TPuntoDelGrupo::kCierre;
  }
  // A verb taking a that-clause before a noun phrase. Not after a comma: the group reached it
  // past the predicate adjective, and there it is the verb of a reporting clause whose subject
  // follows it ("It is cold, said the man": "dijo", not "dicho").
  if (l.Es(p, 'K') && EsVerboConOracionQue(e, p, e->AcepcionEncontrada) &&
      !(p > 0 && l.Asignada(p - 1) == ',')) {
    const int32_t sentido = e->AcepcionEncontrada;
    int32_t fin = -1;
    if (l.Frase(p + 1, fin, 0, 0)) {
      ConfirmarComoParticipio(g, sentido);
      g.r = 1;
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e, fin, 0);
      return TPuntoDelGrupo::kFin;
    }
  }
  // A participle before an adverb.
  bool antesDeAdverbio = l.Es(p + 1, 'C') && !l.TextoElegido(v, "be") &&
                         ObtenerPalabrasExtraAcepcion(e, p + 1, e->AcepcionEncontrada) == 0 &&
                         !l.Es(p + 1, 'F');
  if (antesDeAdverbio) {
    antesDeAdverbio = !(l.Es(p + 1, 'G') && g.Complemento(p + 2, false, true)) &&
                      !(l.Es(p + 1, 'B', 2) && l.Sujeto(1, p + 2));
  }
  if (antesDeAdverbio) {
    if (!l.Es(p, 'L')) return TPuntoDelGrupo::kGrado;
    if (!ConfirmarComoParticipio(g, e->AcepcionEncontrada)) return g.Fallo();
    const int32_t q = g.P();
    if (EsPalabraIndeterminada(e, q, 'C')) {
      e->AcepcionPreseleccionada[q] = 250;
      e->LetraLexica[q] = 'C';
    }
    return TPuntoDelGrupo::kComplemento;
  }
  // "be" + participle: a passive with "ser".
  if (g.Valida(v) && l.TextoElegido(v, "be") && l.Es(p, 'L') &&
      EsAcepcionVerboConObjetoEInfinitivo(e, p, e->AcepcionEncontrada)) {
    const int32_t sentido = e->AcepcionEncontrada;
    if (e->NivelDeSujetoActual == 1 || g.ComplementoEnEstado(p + 1)) return PasivaConSer(g, sentido);
  }
  return TPuntoDelGrupo::kGrado;
}

}  // namespace parlino
