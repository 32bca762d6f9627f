/*
 * Works on the parser state at the cursor: it commits leading adverbs, then a run of place words,
 * then the verb group after them, and at last rewrites the committed verb as haber, estar or ser.
 * The helper type adds one value of its own, the position of the last place word; the rest of its
 * effect goes into the shared state. The order counts, because agreement is read from the phrase
 * at the cursor and the word before it ahead of the verb's resolution, and the rewriting needs the
 * sense chosen by then. Category tests leave their sense in AcepcionEncontrada, which the next
 * commit or text test takes up.
 */
#include "qtxpro/engine/english_spanish/parse/ThereIsHaber.h"

#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kClaseHaber = 56;

struct There : PasosDeRegla {
  // Position of the last word the "there" run committed, -1 before that; QuitarThere and Haber
  // test it before they use it.
  int32_t there = -1;

  // A negation-class adverb right in a verb group: no category, the verb
  // negated where only adverbs stand between.
  bool NegacionEnGrupoVerbal() const {
    const int32_t p = Cursor();
    // The caller takes this path only with a clause verb at 0 or above, so v can index the chosen
    // senses without a test.
    const int32_t v = e->VerboDeClausula;
    uint8_t sentidos[12] = {};
    char letras[12] = {};
    int32_t largo = 0;
    bool hecho = false;
    // An infinitive or participle group settles the adverb first, and the verb's person mode then
    // stays as it is. Only the second branch writes mode 1 on v.
    if ((e->IndicadorRelativoOInterrogativo2 != 0 &&
         ReconocerInfinitivoConTo(c, e, p, sentidos, letras, largo)) ||
        ReconocerAdverbiosYParticipio(c, e, p, nullptr, nullptr, 6)) {
      hecho = ConfirmarPalabraSinCategoria(c, e);
    } else if (SoloAdverbiosHastaVerbo(e, p, v)) {
      PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], 1);
      hecho = ConfirmarPalabraSinCategoria(c, e);
    } else {
      hecho = ConfirmarPalabraYAvanzar(c, e);
    }
    // Cursor() is read again after the commit, so the mark goes to the word where the cursor then
    // stands.
    if (hecho) PonerMarcaDeOrdenPrimeraAcepcion(e, Cursor(), 10);
    return hecho;
  }

  // The word at the cursor can be the existential or local "there".
  bool EsThere() const {
    const int32_t p = Cursor();
    const int32_t v = e->VerboDeClausula;
    // A preposition reading with a complement after it wins: the word then heads its own phrase
    // and is no "there".
    if (Puede(p, 'G') && ComplementoDesde(p + 1)) return false;
    if (v >= 0 && p == v + 1 && ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) <= 7 &&
        ComplementoDesde(p)) {
      return false;
    }
    if (Puede(p, 'H') && Texto(p + 1, 0, "'s")) return false;
    int32_t fin = 0;
    // FraseNominalEn must reach past p: a phrase made of this word alone does not rule out the
    // adverb reading.
    if (Puede(p, 'A') && FraseNominalEn(p, fin) && fin > p) return false;
    // The leading-adverb loop of TraducirThereIs stops at these same two subclasses, which is what
    // leaves the word for this test. The found sense is the one committed afterwards, so this test
    // has to come last.
    return Puede(p, 'C', 1) || Puede(p, 'C', 2);
  }

  // "we are all": "todos nosotros" on the pronoun, nothing for "all".
  void TodosNosotros() const {
    const int32_t v = e->VerboDeClausula;
    // The rule needs pronoun, "be" and "all" side by side. In "we are all here" v is 1, so word 0
    // must be the pronoun and word 2 the "all" committed as an adverb; v at 0 would leave no room
    // for the pronoun.
    if (v <= 0 || !TextoElegido(v, "be") || LetraDe(v + 1) != 'C' || !TextoElegido(v + 1, "all") ||
        LetraDe(v - 1) != 'F') {
      return;
    }
    const char* todos = nullptr;
    if (TextoElegido(v - 1, "we")) {
      todos = "todos nosotros";
    } else if (TextoElegido(v - 1, "you")) {
      todos = "todos ustedes";
    } else if (TextoElegido(v - 1, "they")) {
      todos = "todos ellos";
    }
    if (todos == nullptr) return;
    PonerTraduccionAcepcion(e, v + 1, e->AcepcionElegida[v + 1], "");
    PonerTraduccionAcepcion(e, v - 1, e->AcepcionElegida[v - 1], todos);
    const int32_t w = BuscarPalabraAnterior(e, Cursor(), 1);
    // A word of subclass 1 just before the cursor gives a place, so the copula is chosen with 1,
    // the same argument Haber uses for estar.
    if (w >= 0 && ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]) == 1) {
      e->PalabraFijada = -1;
      ElegirSerOEstar(c, e, v, 1);
    }
  }

  // "there" left open by the lexical analysis is taken back: haber has no
  // word for it.
  void QuitarThere() const {
    if (there >= 0 && e->LetraLexica[there] == kLetraAbierta) AnularCategoriaDePalabra(e, there);
  }

  // Writes both copies of the current level, so either one read later gives the same agreement.
  // The phrase class 2 set at the end lets ConcordanciaDeLaFrase overwrite this person; with
  // another class a person already present would stop it.
  void SujetoTerceraPersona(uint8_t persona, uint8_t rasgo) const {
    const int32_t n = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[n] = persona;
    r.PersonaDeSujetoAlterna[n] = persona;
    r.RasgoVerbalDeSujeto[n] = rasgo;
    r.RasgoVerbalDeSujetoAlterno[n] = rasgo;
    r.GeneroDeSujeto[n] = 1;
    r.GeneroDeSujetoAlterno[n] = 1;
    e->PosicionAuxiliarEliptico = Cursor() - 1;
    e->ClaseDeFraseNominal = 2;
  }

  // A verb expression that starts at the verb after "there"; 0 when none
  // applied.
  int32_t Expresion() const {
    const int32_t p = Cursor();
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c, e, p - 1, p);
    const int32_t largo = e->LongitudDeExpresionVerbal;
    if (largo <= 0) return 0;
    int32_t candidata = 0;
    // The first candidate as long as the expression found is taken. Index 0 is not a candidate,
    // and k stays at 30 or below whatever the count says.
    for (int32_t k = 1; k <= e->NumeroDeExpresiones && k < 31; ++k) {
      if (e->ExpresionesCandidatas[k].Longitud == largo) {
        candidata = k;
        break;
      }
    }
    if (candidata == 0) return 0;
    // Third person is set before the verb is resolved. If the expression then fails to apply,
    // these values stay only until ConcordanciaDeLaFrase reads the real noun phrase.
    SujetoTerceraPersona(3, 3);
    ResolverVerboDeClausula(c, e, 1);
    int32_t aplicada = 0;
    int32_t acepcion = 0;
    AplicarExpresionVerbal(c, e, candidata, 0, aplicada, acepcion, 0);
    if (aplicada == 0) return 0;
    QuitarThere();
    e->IndicadorAccionDeComplementoVerbal = 1;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    const int32_t q = Cursor();
    const int32_t n = SerieDesde(q, 2, 6, patron, sentidos);
    // The series is counted from the cursor, so its last word is q + n - 1: with q at 3 and n at
    // 2, word 4 must be the present verb. Without it the expression counts as simply handled, 4.
    if (ObtenerAtributo2InglesAcepcion(e, q - 1, acepcion) == 14 && n > 0 &&
        EsVerboEnPresente(c, e, q + n - 1)) {
      return 6;
    }
    return 4;
  }

  // The clause's person and number from the noun phrase after the verb.
  void ConcordanciaDeLaFrase() const {
    const int32_t n = e->NivelDeSujetoActual;
    // A person already recorded stands unless the phrase class is 2, the mark SujetoTerceraPersona
    // leaves.
    if (e->RanurasDeSujeto.PersonaDeSujeto[n] != 0 && e->ClaseDeFraseNominal != 2) return;
    const int32_t p = Cursor();
    int32_t numero = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    int32_t codigo = 0;
    // "much" gets the singular code 3 directly, without the phrase being measured, and is fixed as
    // a noun whose sense is still to be chosen.
    if (Puede(p, 'H') && TextoHallado(p, "much")) {
      codigo = 3;
      e->LetraLexica[p] = 'H';
      e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
    } else {
      codigo = ConcordanciaEn(Puede(p, 'M') ? p + 1 : p, numero, genero, nucleo);
    }
    if (codigo <= 0) return;
    // Codes up to 3 are singular and higher ones plural: 3 gives number 1, 6 gives number 2.
    const uint8_t numeroDeFrase = codigo <= 3 ? 1 : 2;
    const int32_t v = p - 1;
    const uint8_t j = e->AcepcionElegida[v];
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, j);
    // In these two tenses the verb's own number has a veto: a verb of number 1 before a phrase
    // with code 6 leaves the agreement untouched. Number 0 goes with either.
    if (tiempo == 1 || tiempo == 10) {
      const uint8_t numeroVerbal = ObtenerNumeroAcepcion(e, v, j);
      if (numeroVerbal != numeroDeFrase && numeroVerbal != 0) return;
    }
    // The class has to be tested before the next call, which sets it to 2 itself.
    if (e->ClaseDeFraseNominal == 2) QuitarThere();
    SujetoTerceraPersona(static_cast<uint8_t>(codigo), static_cast<uint8_t>(numero));
  }

  // "there is" / "there are" to haber on the verb word v.
  int32_t Haber(int32_t v) const {
    const int32_t p = Cursor();
    // Both flags come from the word as written, not from its sense: "are" gives the first, "were"
    // the second.
    const bool plural = EsTextoDeTokenPalabra(e, v, "are");
    const bool pasado = EsTextoDeTokenPalabra(e, v, "were");
    const uint8_t j = e->AcepcionElegida[v];
    int32_t salida = 0;
    // "there are no dogs": the "no" before the noun phrase is haber's own
    // negation ("no hay perros"), read below; the adjective group would take
    // it for a determiner before a plural and leave "there are" as ser.
    const bool negacion = Puede(p, 'A') && (Texto(p, 0, "no") || Texto(p, 0, "not"));
    if (TextoElegido(v, "be") && !negacion) {
      const int32_t persona = ObtenerPersonaAcepcion(e, v, j);
      if (persona == 3 || persona == 0) {
        // After "are" or "were", a rule that applied always ends here, with 4 for an unlisted
        // result. The switch below lets 0 go on to haber.
        const bool aplicada = AplicarReglasBothEnoughOwn(c, e, v, salida) != 0;
        if (aplicada && (plural || pasado)) {
          ElegirSerOEstar(c, e, v, 2);
          switch (salida) {
            case 1: return 3;
            case 3: return 1;
            case 4: return 2;
            default: return 4;
          }
        }
      }
    }
    switch (salida) {
      case 1: return 3;
      case 2: return 4;
      case 3: return 1;
      case 4: return 2;
      default: break;
    }
    if (Texto(p, 0, "the")) {
      // "there are the books": a place, estar.
      ElegirSerOEstar(c, e, v, 1);
      // Estar agrees with the thing placed, unlike haber, so senses 0 and 1 both take the third
      // person plural, as in "están los libros".
      if (plural || pasado) {
        PonerPersonaAcepcion(e, v, 0, 6);
        PonerPersonaAcepcion(e, v, 1, 6);
      }
      return 0;
    }
    QuitarThere();
    if (there >= 0 && there == e->PosicionRelativoOInterrogativo4) Insertar(there + 1, "que");
    // Another verb than "be" keeps its own translation; 0 lets the caller finish the clause as
    // existential all the same.
    if (!TextoElegido(v, "be") || !EsPalabraIndeterminada(e, v, 'K')) return 0;
    e->PosicionSerOEstar = v;
    ElegirSerOEstar(c, e, v, 2);
    if (Puede(p, 'A') && (Texto(p, 0, "no") || Texto(p, 0, "not"))) {
      PonerModoDePersonaAcepcion(e, v, j, 1);
      // The negative word is committed without a category, since person mode 1 on the verb already
      // carries the "no".
      if (!ConfirmarPalabraSinCategoria(c, e)) return 4;
      PonerMarcaDeOrdenPrimeraAcepcion(e, Cursor(), 10);
    } else if ((Puede(p, 'C') || Puede(p, 'F')) &&
               (TextoHallado(p, "nothing") || TextoHallado(p, "nobody") ||
                TextoHallado(p, "never") || EmpiezaConNothing(p))) {
      // Spanish negates twice here: "there is nothing" becomes "no hay nada". The verb is negated
      // while the word itself stays uncommitted for its own reading.
      PonerModoDePersonaAcepcion(e, v, j, 1);
    }
    ConvertirEnHaber(
        e, v, e->IndicadorClausulaConAdjetivo6 != 0 && e->NivelDeSujetoActual == 1 ? "que " : "",
        false);
    if (plural || pasado) {
      // "there were dogs" takes person 3, since haber stays singular: "había perros". For "are"
      // the present form has already been written out as a fixed text.
      PonerPersonaAcepcion(e, v, 0, plural ? 6 : 3);
      PonerPersonaAcepcion(e, v, 1, plural ? 6 : 3);
    }
    return 0;
  }

  // Reads the sense left by the last category test, so it must follow a successful test on the
  // same word. The space in the prefix limits it to expressions such as "nothing else"; the bare
  // word is compared separately.
  bool EmpiezaConNothing(int32_t p) const {
    TTira t(1, 1);
    ObtenerTextoInglesAcepcion(e, p, e->AcepcionEncontrada, t);
    return t.Data != nullptr && std::string(t.Data).rfind("nothing ", 0) == 0;
  }

  // An adverb at a clause opening that is none of the above.
  int32_t AdverbioSuelto() const {
    const int32_t p = Cursor();
    // A word with a competing reading is left alone with 0. The plain adverb test stands last
    // because ConfirmarHallada commits the sense the last test found.
    if (Puede(p, 'A') || Puede(p, 'F') || Puede(p, 'H') ||
        (Puede(p, 'G') && ComplementoDesde(p + 1)) || (Puede(p, 'C', 8) && Puede(p + 1, 'A')) ||
        !Puede(p, 'C')) {
      return 0;
    }
    if (ConfirmarHallada('C')) {
      // Right after the clause's copula an adverb that no adjective follows
      // is its complement, not a clause opening: "the man is here" is "está
      // aquí" (before an adjective, "highly complex", the adjective decides).
      if (!Puede(Cursor(), 'A')) ElegirSerOEstarTrasCopula(c, e);
      AbrirNivelDeClausula(c, e);
      if (Puede(Cursor(), ',')) ConfirmarHallada(',');
    }
    return 4;
  }
};

}  // namespace

void ConvertirEnHaber(TRegGlobalIng* estado, int32_t verbo, const char* prefijo,
                      bool olvidarNegacion) {
  TRegGlobalIng* e = estado;
  if (verbo < 0) return;
  const uint8_t j = e->AcepcionElegida[verbo];
  // Both senses are written alike; when the chosen one is 0, the second round only repeats the
  // first.
  for (const int32_t k : {static_cast<int32_t>(j), 0}) {
    PonerTraduccionAcepcion(e, verbo, k, "haber");
    PonerNumeroTraduccionAcepcion(e, verbo, k, kClaseHaber);
  }
  PonerMarcaDeClausula3Acepcion(e, verbo, j, 1);
  // Outside the present the translation stays "haber", to be conjugated, and a negation stays in
  // the person mode.
  if (ObtenerTiempoVerbalAcepcion(e, verbo, j) != tiempo::kPresente) return;
  // The present has its own form: "hay", "no hay".
  const TRegAcepcion* r = RegistroDeAcepcion(e, verbo, j);
  const bool negado = r != nullptr && r->ModoDePersona == 1;
  // The whole form goes in front of the verb as inserted text, so the translation is emptied on
  // both senses; left there, "haber" would come out beside "hay".
  PonerTraduccionAcepcion(e, verbo, j, "");
  PonerTraduccionAcepcion(e, verbo, 0, "");
  std::string texto = prefijo;
  texto += negado ? "no hay" : "hay";
  e->Salidas[verbo].ClaseDeInsercion = 1;
  e->Salidas[verbo].TextoInsertado.AssignString(texto);
  if (negado && olvidarNegacion) PonerModoDePersonaAcepcion(e, verbo, j, 0);
}

int32_t TraducirThereIs(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  There r{{contexto, estado}};
  TRegGlobalIng* e = estado;
  // Kept so that the state can be put back when adverbs have been committed but no "there" follows
  // them.
  const int32_t inicio = r.Cursor();
  const int32_t pases = e->PasesSinConfirmar;
  const char letraInicial = e->LetrasAsignadas[inicio];

  // A multiword adverb after a preposition.
  int32_t p = inicio;
  if (p > 0 && r.LetraDe(p - 1) == 'G' && r.Puede(p, 'C') &&
      ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionEncontrada) > 0) {
    if (r.Puede(p, 'H')) return 5;
    if (UnirExpresionDePalabraAbierta(contexto, e, p)) {
      if (r.FraseNominalEn(p) || r.Puede(p, 'F')) return 4;
      UnirExpresionDePalabra(contexto, e, p, 0);
    }
  }
  // Leading adverbs.
  for (;;) {
    p = r.Cursor();
    // The last test must be the plain adverb one, because the sense it leaves is the one committed
    // below.
    if (PuedeSerCategoriaEnRango(contexto, e, p, 'C', 1, 2) || r.Puede(p, 'C', 6) ||
        r.Puede(p, 'H') || !r.Puede(p, 'C')) {
      break;
    }
    const uint8_t j = e->AcepcionEncontrada;
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = j;
    // Subclass 9 goes to the negation rule only inside a verb group; after a conjunction or comma,
    // or before any clause verb, the adverb is committed like the others.
    if (e->VerboDeClausula < 0 || ObtenerSubcategoriaAcepcion(e, p, j) != 9 ||
        r.LetraDe(p - 1) == 'B' || r.LetraDe(p - 1) == ',') {
      if (!ConfirmarPalabraYAvanzar(contexto, e)) return 4;
    } else if (!r.NegacionEnGrupoVerbal()) {
      return 4;
    }
  }
  // The "there" run, over commas and "and".
  while (r.EsThere()) {
    // Each round overwrites the position: after "here and there" from word 0 it holds 2.
    r.there = r.Cursor();
    // After a noun subject this run commits the place adverb before the
    // get/go rule sees it: one goes "a casa", not "en casa".
    if (const int32_t destino = AcepcionDeDestinoTrasVerbo(e, e->VerboDeClausula, r.there);
        destino >= 0 && r.Puede(r.there, 'C', 1)) {
      e->AcepcionEncontrada = static_cast<uint8_t>(destino);
    }
    if (!r.ConfirmarHallada('C')) return 4;
    r.TodosNosotros();
    p = r.Cursor();
    if (r.Puede(p, ',')) {
      if (!r.ConfirmarHallada(',')) return 4;
    } else if (r.Puede(p, 'B', 1)) {
      if (!r.ConfirmarHallada('B')) return 4;
    } else {
      break;
    }
  }
  if (r.there < 0) {
    e->PalabraActual = inicio;
    e->LetrasAsignadas[inicio] = letraInicial;
    e->PasesSinConfirmar = pases;
    return r.AdverbioSuelto();
  }

  p = r.Cursor();
  const int32_t anterior = BuscarPalabraAnterior(e, p, 1);
  if (anterior >= 0 &&
      ObtenerSubcategoriaAcepcion(e, anterior, e->AcepcionElegida[anterior]) == 1) {
    if (r.Texto(p, 0, "'s") && EsPalabraIndeterminada(e, p, 'K')) {
      AgregarAcepcionesDeIsOHas(contexto, e, p, 1);
    }
    // Raised for the pattern search that follows and lowered again if no pattern matches.
    e->IndicadorVerboDeClausula4 = 1;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (r.SerieDesde(p, 0, 6, patron, sentidos) > 0) {
      if (!ConfirmarPatron(contexto, e, patron, sentidos)) return 4;
    } else {
      e->IndicadorVerboDeClausula4 = 0;
      // No verb group was matched, but a word that can still be a verb goes to the clause
      // classifier; otherwise the lone adverb rule gets its turn.
      if (r.Puede(p, 'K')) return 2;
      return r.AdverbioSuelto();
    }
  }
  if (const int32_t resultado = r.Expresion(); resultado != 0) return resultado;
  r.ConcordanciaDeLaFrase();

  ResolverVerboDeClausula(contexto, e, 1);
  if (e->PosicionRelativoOInterrogativo4 >= 0)
    r.Insertar(e->PosicionRelativoOInterrogativo4, "que");
  p = r.Cursor();
  // The verb the pattern committed; the clause verb once its resolution
  // has run.
  const int32_t v = BuscarPalabraAnterior(e, p, 1);
  if (v >= 0 && r.Puede(v, 'K', 6)) {
    // The test just made leaves the subclass 6 sense in AcepcionEncontrada. It has to become the
    // chosen one first, as Haber works from AcepcionElegida.
    e->AcepcionElegida[v] = e->AcepcionEncontrada;
    if (const int32_t resultado = r.Haber(v); resultado != 0) return resultado;
  }
  // Reached with or without a conversion to haber: Haber's 0 means that the ordinary existential
  // ending applies.
  e->IndicadorVerboDeClausula4 = 0;
  e->IndicadorClausulaConAdjetivo6 = 0;
  e->TipoDeClausula = 3;
  return 1;
}

}  // namespace parlino
