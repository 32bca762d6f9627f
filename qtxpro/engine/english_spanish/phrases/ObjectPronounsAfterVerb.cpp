/*
 * Turns the object pronouns listed after the clause verb into Spanish, either as clitics carried
 * by the verb or as strong forms that stay as words of their own. TraducirPronombresObjeto builds
 * one TPronombres per call. Its Traducir classifies the pronouns, deals with a verb translation
 * that ends in a preposition, re-chooses the verb's sense, tries the reflexive reading, and then
 * places and writes the words. The steps talk through the shared state, chiefly the pronoun list,
 * its count and IndicadorComplementoVerbal, so their order matters. AplicarPronombresMismo has to
 * run afterwards for an attribute-7 verb, whose list is kept for it.
 */
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounsAfterVerb.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/VerbEllipsis.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

namespace parlino {

namespace {

bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

// The Spanish pronouns by class (1 yo ... 11 ustedes).
constexpr const char* kPronombres[] = {"",     "yo",    "t\xfa",  "\xe9l",   "nosotros", "vosotros",
                                       "ellos", "ella", "ello", "ellas", "usted",    "ustedes"};

// Lives for one call: the flags below start clear and are set once by an earlier step for the
// later ones, while the pronoun list and the results stay in the shared state.
class TPronombres {
 public:
  TPronombres(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e), l_{c, e} {}
  int32_t Traducir();

 private:
  int32_t V() const { return e_->VerboDeClausula; }
  // The list counts from 1, so the stored count is capped at the last usable index and entry 0 is
  // not read by the loops.
  int32_t N() const { return std::min<int32_t>(e_->ValorTheySelfTanto, kEntradasPorPalabra - 1); }
  int32_t Pronombre(int32_t k) const { return e_->ListaDePosicionesA[k]; }
  uint8_t Elegida(int32_t w) const { return e_->AcepcionElegida[w]; }
  // Read afresh at every use, because several steps re-choose the verb's sense and a copy kept
  // across them could point at the old one.
  int32_t S() const { return Elegida(V()); }
  // Puts AcepcionEncontrada back after the query, so asking for a class does not disturb the sense
  // left there by an earlier word test.
  int32_t Clase(int32_t w, int32_t& reflexivo) const {
    const int32_t encontrada = e_->AcepcionEncontrada;
    reflexivo = 0;
    const int32_t clase = ObtenerClasePronombreObjeto(c_, e_, w, reflexivo);
    e_->AcepcionEncontrada = encontrada;
    return clase;
  }
  int32_t Clase(int32_t w) const {
    int32_t reflexivo = 0;
    return Clase(w, reflexivo);
  }
  // Looks at the committed letters, not at the dictionary, so it holds only where the separator
  // has been committed as a conjunction or comma.
  bool TrasSeparador(int32_t w) const {
    const char letra = w > 0 ? e_->LetrasAsignadas[w - 1] : '\0';
    return letra == 'B' || letra == ',';
  }
  void Anteponer(int32_t w, const char* texto) {
    e_->Salidas[w].ClaseDeInsercion = 1;
    e_->Salidas[w].TextoInsertado.AssignPChar(texto);
  }
  // Only an indirect object takes the dative forms ("le", "les"): "lo compro" but "les dije";
  // a verb of saying takes them whatever the number of pronouns, unless the indirect object is
  // a pronoun of its own after the object preposition: "it" in "explained it to us" is direct.
  void ClaseDesdePronombres(int32_t papel) {
    // indirecto_ is set only when there is a single pronoun; with two or more, only a verb of
    // saying can bring in the dative here.
    const bool dativo =
        indirecto_ || (EsVerboDeComunicacion(e_, V(), S()) && !SegundoTrasPreposicion());
    PonerClaseDeComplemento(c_, e_, V(), S(), papel, combinada_, 1, dativo ? 1 : 0);
  }
  // In "explained it to us", with the verb at 1, the preposition is 3 and the second pronoun 4,
  // which is 3 + 1. The count is tested first so that entry 2 is read only when it is filled.
  bool SegundoTrasPreposicion() const {
    const int32_t prep = e_->PosicionDePreposicion;
    return N() > 1 && prep > V() && Pronombre(2) == prep + 1;
  }
  void FormaFuerte(int32_t w);
  void FormasFuertes() {
    for (int32_t k = 1; k <= N(); ++k) FormaFuerte(Pronombre(k));
  }
  bool PreposicionFinal();
  void ElegirSentidoParaComplemento();
  bool Reflexivo(int32_t& resultado);
  bool Colocar();
  void Coordinar(int32_t& j);
  void Escribir(int32_t j);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t p_ = -1;  // the last word the verb's sense covers
  int32_t combinada_ = 0;
  // Set by Traducir before the other steps run; PreposicionFinal and ClaseDesdePronombres choose
  // the role or form from it.
  bool indirecto_ = false;
  bool mismo_ = false;  // a -self pronoun is in the list
  // Set when "por" introduces the -self pronoun: Colocar then leaves the pronouns as words and
  // Escribir puts no "a" before them.
  bool por_ = false;
  TTira sinPreposicion_{32, 16};
};

// Only "it" and "them" are rewritten, by the gender of the chosen sense: "it" gives "ella" for 2,
// "él" for 1 and "eso" otherwise. Other pronouns keep the translation they have. The accented
// letters are single bytes, not UTF-8.
void TPronombres::FormaFuerte(int32_t w) {
  const int32_t j = Elegida(w);
  const uint8_t genero = ObtenerGeneroAcepcion(e_, w, j);
  if (EsTextoInglesAcepcion(e_, w, j, "it")) {
    PonerTraduccionAcepcion(e_, w, j, genero == 2 ? "ella" : genero == 1 ? "\xe9l" : "eso");
  } else if (EsTextoInglesAcepcion(e_, w, j, "them")) {
    PonerTraduccionAcepcion(e_, w, j, genero == 2 ? "ellas" : "ellos");
  }
}

// The verb's translation ends in a preposition (or "que"); true when the pronouns were settled.
bool TPronombres::PreposicionFinal() {
  const int32_t v = V();
  TTira texto(64, 16);
  TTira final(16, 16);
  ObtenerTextoTraduccionAcepcion(e_, v, S(), texto);
  sinPreposicion_ = texto;
  // The first split looks for a preposition. When it fails, a text ending in "que" is loaded again
  // before the second split, so nothing the failed attempt did to the buffer is carried over.
  if (!SepararPalabraFinal(sinPreposicion_, final, 1)) {
    if (!TerminaEnQue(texto)) return false;
    sinPreposicion_ = texto;
    SepararPalabraFinal(sinPreposicion_, final, 0);
  }
  // What is left keeps no trailing blank.
  std::string resto(TextoDe(sinPreposicion_));
  while (!resto.empty() && resto.back() == ' ') resto.pop_back();
  sinPreposicion_.AssignPChar(resto.c_str());
  const std::string preposicion(TextoDe(final));
  // Recorded as soon as a final word was split off, so it is set even on the paths below that
  // return false.
  e_->VerboConPreposicion = v;

  const int32_t sub = ObtenerSubcategoriaAcepcion(e_, v, S());
  const int32_t n = N();
  // Strong forms are for a preposition other than "a", or for "a" when the verb's sense rules out
  // a clitic. "de" enters here under any subcategory; "a" with subcategory 2, no plural type 1 and
  // no pronominal verb goes past to the clitic handling.
  if (preposicion != "a" || sub > 7 || sub == 6 || ObtenerTipoPluralAcepcion(e_, v, S()) == 1 ||
      EsVerboPronominal(e_, v, S())) {
    if (preposicion == "con") {
      for (int32_t k = 1; k <= n; ++k) {
        const int32_t w = Pronombre(k);
        // The verb gives up its own preposition only when the first pronoun comes right after the
        // words its sense covers: verb at 3 with one extra word makes p_ 4, so the pronoun must be
        // at 5.
        if (k == 1 && w == p_ + 1) PonerTraduccionAcepcion(e_, v, S(), TextoDe(sinPreposicion_));
        e_->Salidas[w].ClaseDeInsercion = 1;
        const int32_t clase = Clase(w);
        // "conmigo" and "contigo" already contain the preposition, so they replace the
        // translation; classes above 2 take a separate "con" before the strong form.
        if (clase > 2) {
          e_->Salidas[w].TextoInsertado.AssignPChar("con");
          FormaFuerte(w);
        } else if (clase == 1) {
          PonerTraduccionAcepcion(e_, w, Elegida(w), "conmigo");
        } else if (clase == 2) {
          PonerTraduccionAcepcion(e_, w, Elegida(w),
                                  e_->TratamientoFormal != 0 ? "con usted" : "contigo");
        }
      }
      return true;
    }
    if (ObtenerMarcaTraduccionFijaPrimeraAcepcion(e_, v) != 0) return false;
    // With one pronoun the verb keeps its final preposition, so a translation like "depender de"
    // needs only the strong form after it.
    if (n == 1) {
      FormaFuerte(Pronombre(1));
      return true;
    }
    // With several pronouns the preposition is repeated before each one, and the verb drops its
    // own copy if the first pronoun is adjacent.
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t w = Pronombre(k);
      if (k == 1 && w == p_ + 1) PonerTraduccionAcepcion(e_, v, S(), TextoDe(sinPreposicion_));
      Anteponer(w, preposicion.c_str());
      FormaFuerte(w);
    }
    return true;
  }
  if (ObtenerPalabrasExtraAcepcion(e_, v, S()) > 0 && ObtenerNumeroInglesAcepcion(e_, v, S()) == 1) {
    if (n == 1 && !TrasSeparador(Pronombre(1))) {
      // The clamp keeps the index into the subject slots within 0 to 2.
      const int32_t nivel = std::clamp(e_->NivelDeSujetoActual, 0, 2);
      if (e_->RanurasDeSujeto.PersonaDeSujeto[nivel] == 3) {
        // Under a third-person subject the pronoun is taken off the list, so N() is 0 from here on
        // and the later steps find nothing to place or annul.
        e_->ValorTheySelfTanto = 0;
        e_->ListaDePosicionesA[1] = -1;
      } else {
        PonerClaseDeComplemento(c_, e_, v, S(), indirecto_ ? 2 : 1, 1, combinada_, 1);
        AnularCategoriaDePalabra(e_, Pronombre(1));
      }
    }
    return false;
  }
  // A final "a" is dropped because the pronoun may now become a clitic on the verb; a translation
  // marked as fixed keeps it.
  if (ObtenerMarcaTraduccionFijaPrimeraAcepcion(e_, v) == 0) {
    PonerTraduccionAcepcion(e_, v, S(), TextoDe(sinPreposicion_));
  }
  return false;
}

// The word right after the verb decides. Without "to" the sense is simply re-chosen for a
// complement. With "to", "seem" gets subcategory 6 and a pronoun class on the verb, as in "me
// parece"; other verbs are re-chosen only if one of the two verb tests allows it, and otherwise
// keep their sense.
void TPronombres::ElegirSentidoParaComplemento() {
  const int32_t v = V();
  if (!l_.PrimerTexto(v + 1, "to")) {
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 1, 1, ObtenerClaseDeConjugacion(e_, v));
    return;
  }
  const bool seem = EsTextoInglesAcepcion(e_, v, S(), "seem");
  if (seem) {
    AjustarSubcategoriaDePalabra(c_, e_, v, 6);
    e_->IndicadorComplementoVerbal = 1;
    if (!EsVerboPronominal(e_, v, S())) ClaseDesdePronombres(1);
  } else if (!l_.Comun(v, 'K') || PuedeSerCategoriaConSubcategoriaSinTipo(c_, e_, v, 'K', 11, 1)) {
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 1, 1, ObtenerClaseDeConjugacion(e_, v));
    e_->IndicadorComplementoVerbal = 1;
  }
}

// A -self pronoun of the subject's own person makes the verb reflexive; true when the operation
// ends here with `resultado`.
bool TPronombres::Reflexivo(int32_t& resultado) {
  const int32_t v = V();
  const int32_t t = ObtenerPersonaAcepcion(e_, v, S());
  const int32_t c2 = combinada_;
  // Equal persons match outright. A verb of person 3 also matches a combined person 8, and matches
  // 7 only when its sense has gender 2. Without a -self pronoun in the list the match counts for
  // nothing.
  const bool propio = t == c2 || (c2 == 8 && t == 3) ||
                      (c2 == 7 && t == 3 && ObtenerGeneroAcepcion(e_, v, S()) == 2);
  if (!propio || !mismo_) return false;
  e_->ValorExpresionesCandidatas = 0;
  if (e_->PalabraActual == v + 2 && e_->UltimaPosicionConExpresion < e_->PalabraActual) {
    const int32_t w = v + 1;
    TTira ingles(32, 16);
    ObtenerTextoInglesAcepcion(e_, w, Elegida(w), ingles);
    // The pronoun's English text is swapped for "oneself" during the search, so "myself" or
    // "herself" can match an expression listed with "oneself". Both ways out put the saved text
    // back; a new exit in between must do so too.
    PonerTextoInglesAcepcion(e_, w, Elegida(w), "oneself");
    const int32_t largo = BuscarExpresionVerbal(c_, e_, v, w);
    if (largo >= 2) {
      // Steps back onto the pronoun and clears its letter, so the expression is applied from
      // there: with the verb at 4 and the current word at 6, it starts from 5.
      e_->PalabraActual -= 1;
      e_->LetrasAsignadas[e_->PalabraActual] = '\0';
      e_->PosicionExpresionesCandidatas = e_->PalabraActual;
      int32_t aplicada = 0;
      int32_t acepcion = 255;
      AplicarExpresionVerbal(c_, e_, 0, 0, aplicada, acepcion, 0);
      // Applying the expression can leave 255 as the chosen sense, which is no entry to write to,
      // so the text then goes back to sense 0.
      PonerTextoInglesAcepcion(e_, w, Elegida(w) == 255 ? 0 : Elegida(w), TextoDe(ingles));
      char letras[kMaxLetrasDePatronDeSondeo + 8] = {};
      uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 8] = {};
      int32_t n = 0;
      // The result stays 0 unless a rule outcome of 2 makes it 1, an outcome of 4 makes it 2, or
      // an infinitive with "to" makes it 3. Every path in this block returns true, so Traducir
      // ends without placing or writing the pronouns.
      resultado = 0;
      if (!ReconocerInfinitivoConTo(c_, e_, e_->PalabraActual - 2, std::span<uint8_t>(sentidos),
                                    std::span<char>(letras), n)) {
        int32_t salida = 0;
        if (AplicarReglasBothEnoughOwn(c_, e_, v, salida) != 0) {
          AjustarSubcategoriaDePalabra(c_, e_, v, 6);
          if (salida == 2) resultado = 1;
          if (salida == 4) resultado = 2;
          return true;
        }
      }
      if (!EsVerboPronominal(e_, v, S())) ClaseDesdePronombres(1);
      if (ReconocerInfinitivoConTo(c_, e_, e_->PalabraActual - 2, std::span<uint8_t>(sentidos),
                                   std::span<char>(letras), n)) {
        resultado = 3;
      }
      return true;
    }
    PonerTextoInglesAcepcion(e_, w, Elegida(w), TextoDe(ingles));
  }
  e_->IndicadorComplementoVerbal = 1;
  // An offset of 2 starts the complement search just past a pronoun that directly follows the
  // verb: verb at 4, search from 6. The offset is cleared again below.
  if (e_->ValorExpresionesCandidatas < 1) e_->ValorExpresionesCandidatas = 2;
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  if (BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false,
                        v + e_->ValorExpresionesCandidatas, false)) {
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 1, 1, ObtenerClaseDeConjugacion(e_, v));
    const int32_t prep = e_->PosicionDePreposicion;
    // No "por" is added when a preposition already stands between the verb and the current word,
    // yet por_ is set in both cases.
    if (!(v < prep && prep < e_->PalabraActual)) Anteponer(v + 1, "por");
    por_ = true;
  }
  e_->ValorExpresionesCandidatas = 0;
  return false;
}

// Where the pronouns stand: false when the operation ends with 0 ("it" before a further
// complement after a coordinated object).
bool TPronombres::Colocar() {
  const int32_t v = V();
  const int32_t sub = ObtenerSubcategoriaAcepcion(e_, v, S());
  // These verbs take no clitic: the pronouns stay as words, and the second class moves up into the
  // first slot, leaving the second empty.
  if ((!mismo_ && sub > 5) || por_ || EsTextoInglesAcepcion(e_, v, S(), "come to")) {
    e_->IndicadorComplementoVerbal = 1;
    e_->ClasePrimerPronombre = e_->ClaseSegundoPronombre;
    e_->ClaseSegundoPronombre = 0;
    return true;
  }
  if (N() < 1) return true;
  const int32_t primero = Pronombre(1);
  // Steps back over words committed as 'C', so a pronoun at 4 after a 'C' word at 3 still counts
  // as adjacent to a verb at 2. If another word stops the walk, the pronoun stays a complement of
  // its own, unless "to" comes right before it and the subcategory is below 6.
  int32_t w = primero - 1;
  while (w > v && e_->LetrasAsignadas[w] == 'C') --w;
  const bool to = sub < 6 && l_.PrimerTexto(primero - 1, "to");
  if (w != v && !to) {
    e_->IndicadorComplementoVerbal = 1;
    return true;
  }
  const int32_t actual = e_->PalabraActual;
  const int32_t ultimo = Pronombre(N());
  if (ultimo == actual - 1 && (l_.Es(actual, 'B', 1) || l_.Es(actual, ','))) {
    // Tells whether the words after the separator may continue the object and not open a new
    // clause. Subject levels other than 0 and 1 leave it false, and the pronoun then becomes a
    // clitic.
    bool sigue = false;
    if (e_->NivelDeSujetoActual == 0) {
      uint8_t movido = 0;
      TPatronCoordinado patron;
      int32_t accion = 0;
      sigue = !l_.Sujeto(5, actual + 1) &&
              !AplicarReglasAlsoSelfPlease(c_, e_, movido, 0, patron, accion, 0, 0, actual, v);
    } else if (e_->NivelDeSujetoActual == 1) {
      int32_t fin = -1;
      sigue = EsVerboConObjetoEInfinitivo(c_, e_, v) && l_.Sujeto(5, actual + 1, fin, 3);
    }
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    if (sigue && BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false, actual + 1,
                                   false)) {
      if (EsTextoInglesAcepcion(e_, ultimo, Elegida(ultimo), "it")) return false;
      // A pronoun coordinated with a further complement, as in "him and the manager", stays a
      // word, since a clitic could not be joined to what follows.
      e_->IndicadorComplementoVerbal = 1;
      return true;
    }
  }
  ClaseDesdePronombres(1);
  if (EsVerboPronominal(e_, v, S()) && sub <= 2) QuitarSeReflexivo(e_, v, S());
  return true;
}

// Sets j for Escribir. "explained it to us" gives 1: "it" is annulled here, and the preposition
// and "us" later. "explained to us" gives 2, where Escribir annuls nothing. Everything else,
// including two pronouns joined by a conjunction or comma, gives 0.
void TPronombres::Coordinar(int32_t& j) {
  const int32_t prep = e_->PosicionDePreposicion;
  j = 0;
  if (SegundoTrasPreposicion()) {
    if (!TrasSeparador(Pronombre(1))) {
      // The class keeps its gender and number ("a ella", "a ellos"): the verb group makes the
      // clitic "se" before a direct "lo" and writes the doubling from it.
      PonerClaseDeComplemento(c_, e_, V(), S(), 2, e_->ClaseSegundoPronombre, 1, 0);
      AnularCategoriaDePalabra(e_, Pronombre(1));
      j = 1;
    }
  } else if (N() == 1 && prep > V() && Pronombre(1) == prep + 1 && e_->LetrasAsignadas[prep] == 'G') {
    j = 2;
  }
}

void TPronombres::Escribir(int32_t j) {
  const int32_t v = V();
  const int32_t prep = e_->PosicionDePreposicion;
  if (e_->IndicadorComplementoVerbal != 0) {
    FormasFuertes();
    // Above subcategory 5 the sentence's own preposition is translated as "a", so the method
    // returns before the loop that would insert another.
    if (ObtenerSubcategoriaAcepcion(e_, v, S()) > 5) {
      if (prep > v && l_.Es(prep, 'G')) {
        e_->LetraLexica[prep] = 'G';
        FijarAcepcionPorTraduccion(c_, e_, prep, "a");
      }
      return;
    }
    for (int32_t k = 1; k <= N(); ++k) {
      const int32_t w = Pronombre(k);
      int32_t reflexivo = 0;
      const int32_t clase = Clase(w, reflexivo);
      // No "a" goes before a -self pronoun of classes 4 to 6, after "por", or before a word whose
      // chosen sense has English position -1.
      if ((clase < 4 || clase > 6 || reflexivo == 0) && !por_ &&
          ObtenerPosicionInglesaAcepcion(e_, w, Elegida(w)) != -1) {
        Anteponer(w, "a");
      }
    }
    return;
  }
  // The verb now carries the pronouns, so their English words are annulled to keep them from being
  // written a second time.
  if (j == 1) {
    if (N() >= 2) AnularCategoriaDePalabra(e_, Pronombre(2));
    if (prep > v) AnularCategoriaDePalabra(e_, prep);
  } else if (j == 0 && N() >= 1) {
    AnularCategoriaDePalabra(e_, Pronombre(1));
  }
}

int32_t TPronombres::Traducir() {
  const int32_t v = V();
  if (N() < 1 || !EnOracion(v)) return 0;
  p_ = v + ObtenerPalabrasExtraAcepcion(e_, v, S());
  // Saved before the steps below, which can set the working count to 0.
  e_->ContadorDePronombresGuardado = N();
  combinada_ = CalcularPersonaDeSujetos(c_, e_);
  e_->ClasePrimerPronombre = static_cast<uint8_t>(Clase(Pronombre(1)));
  e_->ClaseSegundoPronombre = static_cast<uint8_t>(N() >= 2 ? Clase(Pronombre(2)) : 0);
  for (int32_t k = 1; k <= N(); ++k) {
    int32_t reflexivo = 0;
    Clase(Pronombre(k), reflexivo);
    if (reflexivo != 0) mismo_ = true;
  }

  if (N() == 1 && combinada_ >= 6 && combinada_ <= 8) {
    // The word after the pronoun: a complement there makes the pronoun the indirect object.
    // Adverbs the verb group left between the verb and the pronoun ("has never seen it") put it
    // further on than right after the verb's expression.
    const int32_t q = std::max(v + 2 + ObtenerPalabrasExtraAcepcion(e_, v, S()), Pronombre(1) + 1);
    int32_t propio = 0;
    Clase(q, propio);
    TTira texto(64, 16);
    ObtenerTextoTraduccionAcepcion(e_, v, S(), texto);
    TTira final(16, 16);
    const bool terminaEnA = SepararPalabraFinal(texto, final, 1) && std::strcmp(TextoDe(final), "a") == 0;
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    // A -self word at q is not taken as a complement, nor is a clause start there while a degree
    // construction is open; either would wrongly make the pronoun indirect.
    const bool complemento =
        BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false, q, false) &&
        propio == 0 && !(e_->ConstruccionDeGrado != 0 && l_.Sujeto(5, q));
    if ((ObtenerSubcategoriaAcepcion(e_, v, S()) == 2 && terminaEnA) ||
        EsVerboDeComunicacion(e_, v, S()) || complemento) {
      if (combinada_ == 7) e_->IndicadorComplementoVerbal = 1;
      indirecto_ = true;
    }
  }

  if (PreposicionFinal()) return 0;

  // Once the complement is closed, the verb's sense is left alone and the reflexive reading is not
  // tried.
  if (e_->ComplementoCerrado == 0) {
    ElegirSentidoParaComplemento();
    int32_t resultado = 0;
    if (Reflexivo(resultado)) return resultado;
  }
  if (!Colocar()) return 0;
  int32_t j = 0;
  Coordinar(j);
  Escribir(j);
  // An attribute-7 verb keeps its count because AplicarPronombresMismo still has to walk the list,
  // and clears it itself.
  if (v != e_->VerboConAtributo7) e_->ValorTheySelfTanto = 0;
  return 0;
}

}  // namespace

// Returns 0 for a null state, an empty list or a verb outside the sentence; the values 1 to 3 come
// only from the reflexive expression path.
int32_t TraducirPronombresObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  TPronombres pronombres(contexto, estado);
  return pronombres.Traducir();
}

// Rewrites the pronouns as Spanish subjects for verbs that turn the sentence round. It does
// nothing unless the clause verb is the recorded attribute-7 verb.
void AplicarPronombresMismo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return;
  const int32_t v = e->VerboDeClausula;
  if (!EnOracion(v) || e->VerboConAtributo7 != v) return;
  AjustarSubcategoriaDePalabra(contexto, e, v, 7);
  const TLector l{contexto, e};
  const int32_t n = std::min<int32_t>(e->ValorTheySelfTanto, kEntradasPorPalabra - 1);
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t w = e->ListaDePosicionesA[k];
    if (!EnOracion(w)) continue;
    // Removes any "a" or "por" put before the word earlier, since a subject takes no preposition.
    e->Salidas[w].ClaseDeInsercion = -1;
    e->Salidas[w].TextoInsertado.AssignPChar("");
    if (!l.Es(w, 'F')) continue;
    const int32_t j = e->AcepcionEncontrada;
    // The word may have been annulled as a clitic, so its sense and letter are set again before a
    // translation is written to that sense.
    e->AcepcionElegida[w] = static_cast<uint8_t>(j);
    e->LetrasAsignadas[w] = 'F';
    int32_t reflexivo = 0;
    const uint8_t clase = ObtenerClasePronombreObjeto(contexto, e, w, reflexivo);
    // What is liked is the Spanish subject, and a subject "ello" goes unsaid ("me gusta").
    const bool callado = clase == 8 && reflexivo == 0;
    // The range test keeps the index inside the table; with any other class the word's translation
    // stays as it is.
    if (clase >= 1 && clase <= 11) PonerTraduccionAcepcion(e, w, j, callado ? "" : kPronombres[clase]);
    if (reflexivo != 0) {
      e->Salidas[w].TextoDeSalida.AssignPChar(clase == 7 ? "misma" : "mismo");
      PonerMarcaEnfaticoPrimeraAcepcion(e, v, 1);
    }
  }
  // The thing liked governs the verb, so "them" just before the current word, or a series, makes
  // it plural: "me gustan" and not "me gusta".
  if (n > 0 && (l.PrimerTexto(e->PalabraActual - 1, "them") || e->BanderaDeSerie != 0)) {
    PonerNumeroAcepcion(e, v, e->AcepcionElegida[v], 2);
  }
  e->ValorTheySelfTanto = 0;
}

}  // namespace parlino
