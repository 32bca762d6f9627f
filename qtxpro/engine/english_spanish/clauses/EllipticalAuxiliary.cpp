/*
 * Recognizes an auxiliary that follows the current word and has a subject after it, and rewrites
 * it as a Spanish verb with "lo". The English text of the auxiliary is turned into a tense code,
 * the following subject supplies agreement, and the word is then committed. After that the clause
 * verb and the verb before it decide which Spanish verb is written. The work happens on the shared
 * sentence state, so an attempt that moved the cursor and translated nothing puts the cursor and
 * the pending word back.
 */
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"

namespace parlino {

namespace {

// Lower-cases the text alone, and only A to Z, so the prefix must already be in lower case. A null
// text gives false. The callers pass "estar " and "ser " with the space, so "servir" does not
// match "ser ".
bool EmpiezaCon(const TTira& texto, const char* prefijo) {
  if (texto.Data == nullptr) return false;
  std::string t = texto.Data;
  std::transform(t.begin(), t.end(), t.begin(),
                 [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
  return t.rfind(prefijo, 0) == 0;
}

}  // namespace

bool TraducirAuxiliarEliptico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              char (&patron)[kMaxLetrasDePatronDeSondeo + 1], int32_t& salida,
                              const uint8_t (&acepciones)[kMaxLetrasDePatronDeSondeo + 1]) {
  salida = 0;
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const PasosDeRegla r{contexto, e};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1];
  std::copy(std::begin(acepciones), std::end(acepciones), std::begin(sentidos));
  patron[0] = '\0';

  // These four values are kept because the "so" branch below may commit the current word; the end
  // of the routine restores them if nothing was translated.
  const int32_t c0 = e->PalabraActual;
  const int32_t acepcionPendiente = e->AcepcionPendiente;
  const char letraPendiente = e->LetraPendiente;
  const int32_t reintentos = e->PasesSinConfirmar;
  bool resultado = false;

  // With "so" next, the current word is committed and "so" becomes the pending one, so the series
  // below starts after "so". Its sense is read before the commit.
  if (r.Puede(c0 + 1, 'C') && r.TextoHallado(c0 + 1, "so")) {
    const int32_t so = e->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(contexto, e)) {
      salida = 1;
      return false;
    }
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = so;
  }

  int32_t forma = 0;
  if (ReconocerSerieDeAdverbios(contexto, e, e->PalabraActual, 3, 6, patron, sentidos, forma) &&
      patron[0] != '\0') {
    // The last letter of the pattern belongs to the auxiliary. With the current word at 4 and a
    // pattern of one letter, v is 5 and its sense is sentidos[0].
    const int32_t largo = static_cast<int32_t>(std::strlen(patron));
    const int32_t v = e->PalabraActual + largo;
    const int32_t sv = sentidos[largo - 1];
    const TAcepcion* registro = AcepcionDePalabra(e, v, sv);
    const TTira ingles = registro != nullptr ? registro->Registro().TextoIngles : TTira(1, 1);
    int32_t k = ObtenerClaseModal(ingles);
    // A modal starts with tense 1; "will" and "would" replace it below with 4 and 5. A word that
    // matches no case keeps t at 0, which blocks the rewrite.
    int32_t t = k >= 1 ? 1 : 0;
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, sv);
    const bool have = r.Texto(v, sv, "have");
    if (r.Texto(v, sv, "be")) {
      t = tiempo;
    } else if (have) {
      // Shifts the tense of "have" to another range: 0 or 1 gives 10, 2 or 3 gives 11, and from 4
      // on 9 is added, so 4 gives 13.
      t = tiempo <= 1 ? 10 : tiempo <= 3 ? 11 : tiempo + 9;
    } else if (r.Texto(v, sv, "will")) {
      t = 4;
    } else if (r.Texto(v, sv, "would")) {
      t = 5;
    } else if (r.Texto(v, sv, "did")) {
      t = 2;
    } else if (r.Texto(v, sv, "do")) {
      t = r.Token(v) == "did" ? 2 : 1;
    } else if (k == 3 && r.SujetoEn(v + 1, 1)) {
      // "should" + subject: a question or condition for the caller.
      ConfirmarPalabraYAvanzar(contexto, e);
      salida = 1;
      return false;
    }
    int32_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    // Agreement is asked of the word after the auxiliary. A code of 0 means no usable subject, and
    // the auxiliary is left alone.
    const int32_t codigo = t > 0 ? r.ConcordanciaEn(v + 1, persona, genero, nucleo) : 0;
    uint8_t movido = 0;
    int32_t informe = 0;
    TPatronCoordinado coordinado;
    if (t > 0 && codigo > 0 && e->IndicadorClausulaCondicional == 0 &&
        !AplicarReglasAlsoSelfPlease(contexto, e, movido, 10, coordinado, informe, 0, 0,
                                     e->PalabraActual, e->VerboDeClausula)) {
      if (!ConfirmarPalabraYPatron(contexto, e, patron, sentidos)) {
        salida = 1;
        return false;
      }
      TRanurasDeSujeto& ranuras = e->RanurasDeSujeto;
      const int32_t lv = e->NivelDeSujetoActual;
      ranuras.PersonaDeSujeto[lv] = ranuras.PersonaDeSujetoAlterna[lv] = static_cast<uint8_t>(codigo);
      ranuras.RasgoVerbalDeSujeto[lv] = ranuras.RasgoVerbalDeSujetoAlterno[lv] =
          static_cast<uint8_t>(codigo);
      ranuras.GeneroDeSujeto[lv] = ranuras.GeneroDeSujetoAlterno[lv] = static_cast<uint8_t>(genero);
      ResolverVerboDeClausula(contexto, e, 1);
      const int32_t a = e->VerboDeClausula;
      const int32_t L = e->PosicionVerboAnterior;
      e->PosicionVerboSecundario = a;
      const int32_t sa = a >= 0 ? e->AcepcionElegida[a] : 0;
      const int32_t sl = L >= 0 ? e->AcepcionElegida[L] : 0;
      TTira deL(100, 1);
      if (L >= 0) ObtenerTextoTraduccionAcepcion(e, L, sl, deL);
      // Stays null when no "ser" or "estar" is to be copied. A null translation of "be" becomes an
      // empty text, so the block below still runs for it.
      const char* nueva = nullptr;
      int32_t numero = 0;
      if (L >= 0 && r.Texto(L, sl, "be")) {
        nueva = deL.Data == nullptr ? "" : deL.Data;
        numero = ObtenerNumeroTraduccionAcepcion(e, L, sl);
      } else if (L < 0 || ObtenerAtributo2TraduccionAcepcion(e, L, sl) != 5) {
        // have ... have: the auxiliary keeps its own verb.
        if (!(r.Texto(a, sa, "have") && (L < 0 || r.Texto(L, sl, "have")))) {
          PonerTraduccionAcepcion(e, a, sa, "hacer");
          PonerNumeroTraduccionAcepcion(e, a, sa, 29);
          PonerTiempoVerbalAcepcion(e, a, sa, static_cast<uint8_t>(t));
          e->LetraLexica[a] = 'K';
          e->AcepcionPreseleccionada[a] = static_cast<uint8_t>(sa);
        }
      } else if (EmpiezaCon(deL, "estar ")) {
        nueva = "estar";
        numero = 28;
      } else if (EmpiezaCon(deL, "ser ")) {
        nueva = "ser";
        numero = 25;
      }
      if (nueva != nullptr) {
        PonerTraduccionAcepcion(e, a, sa, nueva);
        PonerNumeroTraduccionAcepcion(e, a, sa, static_cast<uint8_t>(numero));
        PonerTiempoVerbalAcepcion(e, a, sa, static_cast<uint8_t>(t));
      }
      if (k > 0) PonerCodigoDeConstruccionAcepcion(e, a, sa, static_cast<uint8_t>(k));
      e->Salidas[a].ClaseDeInsercion = 1;
      e->Salidas[a].TextoInsertado.AssignPChar("lo");
      resultado = true;
      e->VerboFinito = 0;
    }
  }
  // Reached with a moved cursor when "so" was committed but no auxiliary followed. The letter
  // given to the first word is cleared so that it counts as uncommitted again.
  if (!resultado && e->PalabraActual != c0) {
    e->PalabraActual = c0;
    e->PasesSinConfirmar = reintentos;
    e->LetrasAsignadas[c0] = '\0';
    e->AcepcionPendiente = acepcionPendiente;
    e->LetraPendiente = letraPendiente;
  }
  return resultado;
}

}  // namespace parlino
