/*
 * Decides how a word that could be an adjective, an adverb of degree or a noun is read, and
 * commits the reading to the shared sentence state. The functions work by probing: a category test
 * leaves the sense it matched in AcepcionEncontrada, the code copies that sense into the pending
 * letter and sense, and a commit moves PalabraActual on. One path commits "that", "so" or "as" as
 * an adverb and takes it back when what follows does not fit, another turns "the rich" into a noun
 * with a newly built sense, and the series test only looks. Since later tests overwrite the sense
 * found, the order of the tests matters throughout.
 */
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"

#include <array>
#include <cstring>
#include <memory>

#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// A negative count in ValorAdjetivoSustantivado switches the list of postponed adjectives off:
// AnotarPospuesto then returns at once and adds nothing.
constexpr int32_t kListaDesactivada = -1;

// Thin reader over the shared sentence state; it holds the two pointers without owning them. Its
// methods are const, yet they work on that state: a successful Es leaves the matching sense in
// AcepcionEncontrada, so a caller has to use or copy it before the next test.
class Palabras {
 public:
  Palabras(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}

  // Both ends of the sentence are checked here, so callers can ask about p + 2 or c - 2 without a
  // range check of their own; a position outside simply has no category.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Participio(int32_t p) const {
    return p >= 0 && PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'A', tiempo::kParticipio, 0);
  }
  bool Texto(int32_t p, int32_t j, const char* texto) const {
    return p >= 0 && EsTextoInglesAcepcion(e_, p, j, texto);
  }
  // Compares against the sense the preceding test found, so it means something only right after a
  // successful Es on the same word.
  bool Hallada(int32_t p, const char* texto) const { return Texto(p, e_->AcepcionEncontrada, texto); }
  char Letra(int32_t p) const { return p < 0 || p > kUltimaPalabra ? '\0' : e_->LetrasAsignadas[p]; }
  // 255 stands for "no subcategory", so a position before the sentence never equals a real one
  // such as 1.
  int32_t SubElegida(int32_t p) const {
    return p < 0 ? 255 : ObtenerSubcategoriaAcepcion(e_, p, e_->AcepcionElegida[p]);
  }
  // A noun phrase starts at p; its end in `fin`.
  bool Frase(int32_t p, int32_t& fin) const {
    // Set to -1 first so that an end left by an earlier probe cannot be mistaken for this one's.
    fin = -1;
    return p >= 0 && p <= kUltimaPalabra && ReconocerFraseNominal(c_, e_, p, p, fin, 0, 0) && fin >= p;
  }
  bool Frase(int32_t p) const {
    int32_t fin = -1;
    return Frase(p, fin);
  }
  // The length of the adverb-and-verb run after p agreeing with the number; 0 none.
  int32_t Serie(int32_t p, int32_t numero) const {
    // The zero-filled pattern gets one letter per word of the run, so its string length is the
    // length of the run.
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, p, numero, 6, patron.data(), sentidos.data(), posterior)) {
      return 0;
    }
    return static_cast<int32_t>(std::strlen(patron.data()));
  }
  // Replaces whatever was pending. On success PalabraActual has moved on; on false the callers
  // stop and pass a code up.
  bool Confirmar(char letra, int32_t sentido) const {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = sentido;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  // Takes back every commit from p on and makes p current again.
  void Deshacer(int32_t p) const {
    // Clears only the assigned letters; the senses in AcepcionElegida stay, as they count only
    // together with a letter.
    for (int32_t w = p; w < e_->PalabraActual && w <= kUltimaPalabra; ++w) e_->LetrasAsignadas[w] = '\0';
    e_->PalabraActual = p;
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
};

}  // namespace

// Commits the adverb reading first and then looks at what follows, because ConsumirAdverbios works
// from the current word. If the words after it turn out to be a noun phrase, the commit is taken
// back; otherwise the clause verb decides between the adverb and a plain pronoun.
int32_t AnalizarThatAdverbial(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const Palabras l(contexto, e);
  const int32_t p = e->PalabraActual;
  if (!l.Es(p, 'C')) return 0;
  // Copied now because the tests below overwrite AcepcionEncontrada, and this sense is needed both
  // for the commit and for the final choice.
  const uint8_t adverbio = static_cast<uint8_t>(e->AcepcionEncontrada);
  const bool soOAs = l.Texto(p, 0, "so") || l.Texto(p, 0, "as");
  if (!soOAs) {
    // Es(p, 'F') has to come first: Hallada then compares the text of the pronoun sense it found.
    if (!l.Es(p, 'F') ||
        !(l.Hallada(p, "that") || l.Hallada(p, "this") || l.Hallada(p, "all that"))) {
      return 0;
    }
    // With "that man" at 3 and 4 the phrase ends at 4, past p, so the demonstrative belongs to the
    // noun and nothing is committed. A phrase ending at p itself does not stop the step.
    int32_t fin = -1;
    if (l.Es(p, 'A') && l.Frase(p, fin) && fin > p) return 0;
  }
  if (!l.Confirmar('C', adverbio)) return 1;
  int32_t fallo = 0;
  const int32_t tras = e->PalabraActual;
  // An empty run is no reason to undo: "that big" has no adverb after "that".
  if (!ConsumirAdverbios(contexto, e, fallo)) {
    if (fallo != 0) return 1;
    if (e->PalabraActual != tras) {
      l.Deshacer(p);
      return 0;
    }
  }
  if (l.Es(e->PalabraActual, ',') && !l.Confirmar(',', e->AcepcionEncontrada)) return 1;

  const int32_t actual = e->PalabraActual;
  if (!l.Texto(actual, 0, "that") && l.Frase(actual) && l.Es(p, 'A')) {
    // "that man": the demonstrative stays to be decided with its noun.
    l.Deshacer(p);
    e->LetraLexica[p] = 'A';
    e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
    return 2;
  }
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return 0;
  // Each rank is read straight after its own test, before the next test replaces the sense found.
  // 10 stands for a missing reading: with ranks 1 and 10 the comparison below fails and the
  // pronoun is considered, while with neither reading both are 10 and the adverb is kept.
  const int32_t comun = PuedeSerCategoriaEnSubcategoriasComunes(contexto, e, v, 'K')
                            ? ObtenerRangoAcepcion(e, v, e->AcepcionEncontrada)
                            : 10;
  const int32_t mayor = PuedeSerCategoriaConSubcategoriaMayor(contexto, e, v, 'K', 7)
                            ? ObtenerRangoAcepcion(e, v, e->AcepcionEncontrada)
                            : 10;
  const bool conjuncionThat = l.Es(actual, 'B', 2) && l.Hallada(actual, "that");
  if (comun >= mayor || conjuncionThat || soOAs) {
    // The word is already behind PalabraActual, so its letter and sense are written directly into
    // the tables instead of through another commit.
    e->LetrasAsignadas[p] = 'C';
    e->AcepcionElegida[p] = adverbio;
    // "so" before an adjective is "tan" in Spanish; when no adverb sense has that translation, the
    // one committed above stays.
    if (l.Texto(p, 0, "so") && EsPalabraIndeterminada(e, p, 'C')) {
      const uint8_t tan = BuscarAcepcionPorTraduccion(e, p, "tan", 'C');
      if (tan != kSinAcepcion) e->AcepcionElegida[p] = tan;
    }
    if (EsPalabraIndeterminada(e, v, 'K')) {
      ElegirAcepcionDeVerboParaComplemento(contexto, e, v, ObtenerClaseDeConjugacion(e, v), 1, 0);
    }
    int32_t rechazo = 0;
    if (AnalizarClausulaConThat(contexto, e, 0, 1, rechazo) || rechazo != 0) return 1;
    if (AnalizarRelativoThatWhich(contexto, e, rechazo) || rechazo != 0) return 3;
  } else if (l.Es(p, 'F')) {
    e->LetrasAsignadas[p] = 'F';
    e->AcepcionElegida[p] = static_cast<uint8_t>(e->AcepcionEncontrada);
    ElegirAcepcionDeVerboParaComplemento(contexto, e, v, ObtenerClaseDeConjugacion(e, v), 1, 1);
  }
  return 0;
}

// Ahead of the current word nothing is committed yet, so the neighbours are judged by the
// categories they could have. At or behind it, the words to the left are judged by the letters
// already assigned. In both cases the words to the right are only probed.
bool EsNombreDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c,
                               uint8_t strict) {
  TRegGlobalIng* e = estado;
  const Palabras l(contexto, e);
  if (c < 0 || c > kUltimaPalabra) return false;
  // A comma or "and" after c, then a noun phrase ending at fin.
  int32_t fin2 = -1;
  const bool sigue = (l.Es(c + 1, ',') || l.Es(c + 1, 'B', 1)) && l.Frase(c + 2, fin2);
  if (c > e->PalabraActual) {
    if (!l.Es(c, 'H')) return false;
    if (l.Es(c - 1, 'B', 1) && l.Es(c - 2, 'H')) return true;
    if (l.Es(c - 1, ',', 1) && l.Es(c - 2, 'H') && sigue) return true;
    return sigue;
  }
  if (!l.Es(c, 'H')) return false;
  // In "cats and dogs" at "dogs", a committed coordinating conjunction with a committed noun
  // before it is enough; after a comma the series must also go on to the right.
  if (l.Letra(c - 1) == 'B' && l.SubElegida(c - 1) == 1 && l.Letra(c - 2) == 'H') return true;
  if (l.Letra(c - 1) == ',' && l.Letra(c - 2) == 'H' && sigue) return true;
  if (!sigue) return false;
  if (!l.Es(c, 'A')) return true;
  int32_t fin1 = -1;
  // When both phrases end at the same word they are one phrase, not two members: in "old, rusty
  // gates" at 0 to 3, phrases from 0 and from 2 that both end at 3 give false.
  if (!l.Frase(c, fin1) || fin1 == fin2) return false;
  if (strict == 0) return true;
  // Strict mode also turns down a one-word member followed by a one-word member that could be an
  // adjective: c = 4, fin1 = 4, fin2 = 6, with word 6 able to be 'A'.
  return fin2 >= fin1 && !(fin1 == c && fin2 == fin1 + 2 && l.Es(c + 2, 'A'));
}

namespace {

// Handles one adjective. The position and the pending letter and sense are kept from construction
// on, so they remain available after a commit has moved PalabraActual or replaced what was
// pending.
class AdjetivoSustantivado {
 public:
  AdjetivoSustantivado(TArchivosDiccionario* c, TRegGlobalIng* e)
      : c_(c), e_(e), l_(c, e), p_(e->PalabraActual), letra0_(e->LetraPendiente),
        sentido0_(e->AcepcionPendiente) {}

  int32_t Traducir() {
    // The first test that passes leaves the adjective sense used by the steps below. If none
    // passes, adjetivo_ stays -1 and only the noun reading is tried.
    if (l_.Participio(p_) || l_.Es(p_, 'A', 1) || l_.Es(p_, 'A', 11) || l_.Es(p_, 'A', 10)) {
      adjetivo_ = e_->AcepcionEncontrada;
      e_->LetraPendiente = 'A';
      e_->AcepcionPendiente = adjetivo_;
      int32_t codigo = 0;
      // The steps run in this order and the first to return true ends the search with its code;
      // false lets the next one try.
      if (Pospuesto(codigo) || Participio(codigo) || Guion(codigo)) return codigo;
    }
    const int32_t codigo = ComoNombre();
    if (codigo != 0) return codigo;
    // Earlier steps may have put the adjective in the pending fields, so the caller's own letter
    // and sense go back before 0 is returned.
    e_->LetraPendiente = letra0_;
    e_->AcepcionPendiente = sentido0_;
    return 0;
  }

 private:
  bool ReducidaPorDelante() const {
    return e_->PosicionClausulaReducida >= 0 && p_ < e_->PosicionClausulaReducida;
  }

  // Keeps p in the list of adjectives standing after their noun; a full list stops the step.
  void AnotarPospuesto() {
    // A reference, so the assignments below change the count in the state. An adjective already in
    // the list is not added twice, and when no slot n is left the count becomes -1 instead of
    // writing past the table.
    int32_t& n = e_->ValorAdjetivoSustantivado;
    if (n < 0) return;
    for (int32_t k = 0; k < n; ++k) {
      if (e_->AdjetivosPospuestos[k] == p_) return;
    }
    if (n > e_->AdjetivosPospuestos.Ultimo()) {
      n = kListaDesactivada;
      return;
    }
    e_->AdjetivosPospuestos[n++] = p_;
  }

  bool Pospuesto(int32_t& codigo) {
    if (e_->IndicadorAdjetivoSustantivado2 != 0 || e_->ValorAdjetivoSustantivado2 != 0) return false;
    // An adjective stands after its noun only if the clause has no verb yet and no noun phrase
    // starts at the adjective itself.
    if (e_->VerboDeClausula >= 0 || l_.Frase(p_) || (l_.Es(p_, 'H') && l_.Es(p_, 'M'))) return false;
    const int32_t s = p_ + 1;
    const bool cierra = l_.Es(s, 'C') || l_.Es(s, 'G') || l_.Es(s, 'B') || l_.Es(s, ',') ||
                        l_.Es(s, 'F') || l_.Es(s, 'I');
    if (!cierra && !ReducidaPorDelante()) return false;
    if (e_->IndicadorAdjetivoSustantivado == 0 && e_->IndicadorAdjetivoSustantivado3 == 0 &&
        (l_.Es(s, ',') || l_.Es(s, 'B', 1))) {
      int32_t fin = -1;
      // With p at 3, a phrase from 5 that ends at 6, or a single word at 5 that cannot be an
      // adjective, shows that the comma or "and" leads to a noun. The list is then switched off,
      // which must happen before AnotarPospuesto so that p is not recorded.
      if ((l_.Frase(p_ + 2, fin) && fin > p_ + 2) || (fin == p_ + 2 && !l_.Es(p_ + 2, 'A'))) {
        e_->ValorAdjetivoSustantivado = kListaDesactivada;
      }
    }
    AnotarPospuesto();
    if (l_.Es(s, 'B', 2)) {
      int32_t fin = -1;
      uint8_t marca = 0;
      if (ReconocerSujeto(c_, e_, 1, 1, 1, fin, marca, p_ + 2, 0, 1, 0)) {
        if (!l_.Confirmar('A', adjetivo_)) {
          codigo = 4;
          return true;
        }
        codigo = 4;
        return true;
      }
    }
    if (l_.Es(s, 'G')) {
      // The level is checked against 0 to 2 before it indexes TipoDeSujeto; outside that range it
      // counts as a subject without a type. Either flag keeps a later adjective from switching the
      // list off.
      const int32_t nivel = e_->NivelDeSujetoActual;
      const bool sinTipo = nivel < 0 || nivel > 2 || e_->RanurasDeSujeto.TipoDeSujeto[nivel] == 0;
      (sinTipo ? e_->IndicadorAdjetivoSustantivado : e_->IndicadorAdjetivoSustantivado3) = 1;
    }
    // Recording the adjective does not consume it, so the participle, hyphen and noun steps still
    // get their turn.
    return false;
  }

  // A past participle after a noun that a verb expression of the noun takes in.
  bool Participio(int32_t& codigo) {
    if (!ReducidaPorDelante() || !l_.Es(p_, 'L')) return false;
    // The measuring routine works from the word after the participle, so PalabraActual is moved
    // for the call and put back afterwards; the letter at p is cleared so that p is undecided
    // again. The result comes back in ValorExpresionDeSujeto, where zero or less means no
    // expression.
    e_->PalabraActual = p_ + 1;
    uint8_t indicador = 0;
    MedirExpresionDeSujeto(c_, e_, p_, indicador);
    e_->PalabraActual = p_;
    e_->LetrasAsignadas[p_] = '\0';
    if (e_->ValorExpresionDeSujeto <= 0) return false;
    codigo = 4;
    if (!l_.Confirmar('A', adjetivo_)) return true;
    int32_t aplicado = 0;
    ConvertirVerboEnAdjetivo(c_, e_, p_, 0, aplicado, 0);
    if (aplicado != 0) {
      e_->IndicadorVerboCausativo = 1;
      return true;
    }
    return false;
  }

  // "a well-known ...": the adjective joined by a hyphen to a preposition-led word.
  bool Guion(int32_t& codigo) {
    if (!EsPalabraConGuion(e_, p_) || ObtenerPalabrasExtraAcepcion(e_, p_, adjetivo_) > 0 ||
        l_.Es(p_, 'H') || !l_.Es(p_ + 1, 'G')) {
      return false;
    }
    // Unless a clause is expected, the preposition must have a noun phrase after it.
    if (e_->ClausulaEsperada == 0 && !l_.Frase(p_ + 2)) return false;
    codigo = 4;
    if (!l_.Confirmar('A', adjetivo_)) return true;
    // The adjective's reading is used up. The blank letter keeps it from being applied to the next
    // word, which may be committed just below.
    e_->LetraPendiente = ' ';
    e_->AcepcionPendiente = 0;
    const int32_t w = e_->PalabraActual;
    e_->Salidas[w].ClaseDeInsercion = -1;
    // A comma or coordinating conjunction is left uncommitted for the caller, giving 2. Any other
    // word is committed too, giving 3, or the preset 4 if that is refused.
    if (l_.Es(w, ',') || l_.Es(w, 'B', 1)) {
      codigo = 2;
      return true;
    }
    if (ConfirmarPalabraYAvanzar(c_, e_)) codigo = 3;
    return true;
  }

  // A noun reading of P of its own. The fraction noun the lexical analysis derives from an
  // ordinal ("first" -> "primera parte") is the adjective itself and does not count: with it,
  // no ordinal could ever stand as a noun ("the first are here").
  bool TieneLecturaNominal() const {
    TColeccion* lista = AcepcionesDePalabra(e_, p_);
    if (lista == nullptr || !l_.Es(p_, 'H')) return false;
    for (int32_t j = 0; j < lista->Count; ++j) {
      const TAcepcion* a = AcepcionDePalabra(e_, p_, j);
      if (a == nullptr || a->Registro().Letra() != 'H') continue;
      if (a->Registro().MarcaDerivada2 == 0) return true;
    }
    return false;
  }

  // "the rich are", "the first is": a noun sense made from the adjective's.
  int32_t ComoNombre() {
    // Only an undecided word right after "the" and without a noun sense of its own can become a
    // noun.
    if (TieneLecturaNominal() || p_ <= 0 || !l_.Texto(p_ - 1, 0, "the") ||
        !EsPalabraIndeterminada(e_, p_, '\0')) {
      return 0;
    }
    uint8_t numero = 0;
    // Plural is tried first. A run of one word counts only if that word cannot be a noun or
    // adjective, since it might continue the phrase; a run of two or more counts regardless.
    // Singular is then accepted on a similar test, or when no noun phrase starts at p.
    const int32_t plural = l_.Serie(p_, 2);
    if (plural > 0 && (plural > 1 || (!l_.Es(p_ + 1, 'H') && !l_.Es(p_ + 1, 'A')))) {
      numero = 2;
    } else {
      const int32_t singular = l_.Serie(p_, 1);
      if ((singular > 0 && (singular > 1 || !l_.Es(p_ + 1, 'H'))) || !l_.Frase(p_)) numero = 1;
    }
    if (numero == 0) return 0;
    // In "the rich old man" the next two words could carry on a noun phrase, so "rich" stays an
    // adjective. A participle is exempt from this check.
    if (!(l_.Participio(p_) || !l_.Es(p_ + 1, 'A') || !(l_.Es(p_ + 2, 'A') || l_.Es(p_ + 2, 'H')))) {
      return 0;
    }
    // The caller's pending sense is the base if it exists, then the adjective sense found above,
    // then the first sense.
    const int32_t base = sentido0_ >= 0 && AcepcionDePalabra(e_, p_, sentido0_) != nullptr
                             ? sentido0_
                             : (adjetivo_ >= 0 ? adjetivo_ : 0);
    const TAcepcion* adjetivo = AcepcionDePalabra(e_, p_, base);
    TColeccion* lista = AcepcionesDePalabra(e_, p_);
    if (adjetivo == nullptr || lista == nullptr) return 0;
    std::unique_ptr<TAcepcion> nombre(CrearAcepcionDerivada(e_, adjetivo, 'H', 1, 4, 8));
    TRegAcepcion r;
    nombre->Leer(r);
    // "primer" is the short form used before a masculine noun; standing alone the word is
    // "primero".
    if (r.Traduccion.Data != nullptr && std::strcmp(r.Traduccion.Data, "primer") == 0) {
      r.Traduccion.AssignPChar("primero");
    }
    r.Numero = numero;
    r.NumeroConcordancia = numero;
    r.Genero = 0;
    TomarInstantaneaAcepcion(r);
    nombre->Escribir(std::move(r));
    // The count before the append is the index of the new sense, which the commit needs. release()
    // gives the sense to the list, so it must not be freed here.
    const int32_t indice = lista->Count;
    lista->Agregar(nombre.release());
    if (!l_.Confirmar('H', indice)) return 4;
    // The new noun becomes the main noun, and its number is what the following verb has to agree
    // with; the subject's person and number are worked out from these values below.
    e_->NumeroDeSustantivoPrincipal = numero;
    e_->ConcordanciaEsperada = numero;
    e_->GeneroDeSustantivoPrincipal = 1;
    AjustarSustantivoPartitivo(c_, e_, p_, indice, 1);
    if (AdmiteLecturaAnteTimes(c_, e_, p_, 'H')) {
      DeterminarPersonaYNumeroDelSujeto(c_, e_, e_->NivelDeSujetoActual, e_->NumeroDeSustantivoPrincipal, 0,
                                        e_->ConcordanciaEsperada, p_, indice, p_, 0);
    }
    return 1;
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  Palabras l_;
  int32_t p_;
  char letra0_;
  int32_t sentido0_;
  int32_t adjetivo_ = -1;
};

}  // namespace

int32_t TraducirAdjetivoSustantivado(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return AdjetivoSustantivado(contexto, estado).Traducir();
}

}  // namespace parlino
