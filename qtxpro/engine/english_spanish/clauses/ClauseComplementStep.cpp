/*
 * Decides what follows a clause's verb, and supplies the verb readings and adverb scans that such
 * decisions need. The main analysis tries verb complements and causatives, then adjective
 * complements, then a subordinate clause with its own subject, and answers with the first action
 * code obtained or 0. Its outside rules come in a table, so each one's numbering is translated
 * before it is returned. The other routines add a verb sense from the dictionary, choose between
 * haber, tener and ser, and collect adverbs up to a participle. Many tests leave the matching
 * sense in the state's AcepcionEncontrada, so the order of tests matters wherever that field is
 * read afterwards.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"

#include <algorithm>

namespace parlino {

namespace {

constexpr uint8_t kVerbo = 9;
// An entry whose translation data says it is no plain verb reading.
constexpr uint8_t kEntradaSinLectura = 13;

// Maps a callee's answer through its table (entry k - 1 for answer k); 0 when not listed.
template <std::size_t N>
int32_t Traducir(int32_t codigo, const std::array<int32_t, N>& tabla) {
  // With the causative table below, answer 4 becomes 11, while 0 or 10 becomes 0, which callers
  // take as no decision.
  return codigo >= 1 && codigo <= static_cast<int32_t>(N) ? tabla[static_cast<std::size_t>(codigo - 1)] : 0;
}

// The range check lets callers probe p + 1 or l + 1 at the end of the sentence without testing the
// index themselves.
bool Es(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, char letra, uint8_t sub = 0) {
  return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c, e, p, letra, sub);
}

bool AdjetivoDeComplemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  return Es(c, e, p, 'A', 1) || Es(c, e, p, 'A', 11) || Es(c, e, p, 'A', 10);
}

// Keeps just the yes or no of the complement search; the list and head positions it reports are
// dropped.
bool HayComplementoDesde(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  return p >= 0 && p <= kUltimaPalabra &&
         BuscarComplemento(c, e, partido, lista, cabeza, false, false, false, p, false);
}

bool EsEntradaVerbal(const TRegistroPalabra& r) {
  return r.ParteDeLaOracion == kVerbo && r.RasgoIngles2 != kEntradaSinLectura;
}

}  // namespace

// Builds a 'K' sense for the word from a dictionary verb and its first translation, appends it to
// the word's senses and returns its index. Returns -1, leaving the list as it was, when the
// position is -1, the word or base sense is absent, or no verb entry or translation is found.
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t palabra, int32_t acepcion,
                                              int32_t dictionaryPosition, TTira& texto,
                                              uint8_t wordCount, uint8_t expression,
                                              uint8_t searchFlag) {
  TRegGlobalIng* e = estado;
  if (dictionaryPosition == -1 || e == nullptr) return -1;
  TColeccion* lista = AcepcionesDePalabra(e, palabra);
  const TAcepcion* base = AcepcionDePalabra(e, palabra, acepcion);
  if (lista == nullptr || base == nullptr) return -1;

  TRegistroPalabra entrada;
  bool hallada = LeerEntradaInglesa(contexto, dictionaryPosition, entrada) && EsEntradaVerbal(entrada);
  // The text search is a fallback for a position that can't be read or doesn't hold a usable verb
  // entry.
  if (!hallada && texto.Data != nullptr && texto.Data[0] != '\0' && contexto != nullptr) {
    TDLLList* encontradas = BuscarPalabraLista(contexto, 1, texto.Data, 0, 0, searchFlag);
    // Walks from the last record to the first, so among several usable verb entries the last one
    // listed wins.
    for (int32_t k = encontradas == nullptr ? -1 : encontradas->Count() - 1; k >= 0 && !hallada; --k) {
      TRegistroPalabra r;
      if (encontradas->GetRecord(k, r) && EsEntradaVerbal(r)) {
        entrada = r;
        hallada = true;
      }
    }
    TerminarListaDeBusqueda(encontradas);
  }
  if (!hallada) return -1;
  TRegistroPalabra traduccion;
  if (!SacarPrimeraTraduccionDeEntradaInglesa(contexto, entrada.Posicion, kVerbo, traduccion, 1,
                                              searchFlag)) {
    return -1;
  }

  // Person and tense come from the sense currently chosen for the word; the base sense stands in
  // when there is none.
  const TAcepcion* elegida = AcepcionDePalabra(e, palabra, e->AcepcionElegida[palabra]);
  const TRegAcepcion& propia = (elegida != nullptr ? elegida : base)->Registro();
  // The new sense is held by a unique_ptr until the list takes it over.
  std::unique_ptr<TAcepcion> verbo(CrearAcepcionDerivada(e, base, 'K', 255, 255, 255));
  TRegAcepcion r;
  verbo->Leer(r);
  r.PosicionInglesa = entrada.Posicion;
  r.AtributoIngles1 = entrada.Rasgo1;
  r.AtributoIngles2 = entrada.Rasgo2;
  r.AtributoIngles4 = entrada.Rasgo4;
  r.AtributoIngles6 = entrada.Rasgo6;
  CopiarIndicadores(r.IndicadoresIngles, entrada.Indicadores);
  r.FormaVerbal = entrada.RasgoIngles1;
  r.NumeroIngles = entrada.NumeroIngles;
  r.Complemento = entrada.RasgoIngles2;
  r.MarcaExistencia = entrada.RasgoIngles3;
  r.TextoIngles.AssignPChar(texto.Data == nullptr ? "" : texto.Data);
  r.PersonaGuardada = propia.PersonaGuardada;
  r.TiempoGuardado = propia.TiempoGuardado;
  // Counts the words beyond the first: 3 gives 2. A count of 0 stays 0, since subtracting one and
  // narrowing to a byte would give 255.
  r.PalabrasExtra = static_cast<uint8_t>(wordCount > 0 ? wordCount - 1 : 0);
  r.OpcionDeFlexion8 = expression;

  r.Traduccion.AssignPChar(traduccion.Palabra);
  r.PosicionTraduccion = traduccion.Posicion;
  r.NumeroTraduccion = traduccion.Numero;
  r.Subcategoria = traduccion.Subcategoria;
  r.GeneroTraduccion = traduccion.Genero;
  r.TipoPlural = traduccion.RasgoDeSubcategoria;
  r.AtributoTraduccion1 = traduccion.Rasgo1;
  r.AtributoTraduccion2 = traduccion.Rasgo2;
  r.AtributoTraduccion3 = traduccion.Rasgo3;
  r.AtributoTraduccion4 = traduccion.Rasgo4;
  CopiarIndicadores(r.IndicadoresTraduccion, traduccion.Indicadores);
  // The snapshot is taken once the translation fields are filled but before Persona is set, so it
  // is made while the record still has the derived sense's person.
  TomarInstantaneaAcepcion(r);
  r.Persona = propia.Persona;
  verbo->Escribir(std::move(r));
  // The count before appending is the index the new sense will have.
  const int32_t indice = lista->Count;
  lista->Agregar(verbo.release());
  return indice;
}

// The lambda only reorders arguments: the rule takes its any-verb flag last and as a bool.
const TReglasDeComplementoDeClausula& ReglasRealesDeComplementoDeClausula() {
  static const TReglasDeComplementoDeClausula reglas{
      ObtenerAccionDeComplementoVerbal, AnalizarVerboCausativo,
      [](TArchivosDiccionario* c, TRegGlobalIng* e, int32_t verbo, int32_t cualquierVerbo,
         uint8_t& resuelto) { return TraducirGetBecomeKeep(c, e, verbo, resuelto, cualquierVerbo != 0); },
      CerrarClausulaCondicional};
  return reglas;
}

int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return AnalizarComplementoDeClausula(contexto, estado, ReglasRealesDeComplementoDeClausula());
}

// Returns an action code for the driver, or 0 when no rule decides. The state must not be null.
// Even when the answer is 0, state fields may have changed, because the end of the clause is
// recorded first and the rules work on the same state.
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      const TReglasDeComplementoDeClausula& reglas) {
  TRegGlobalIng* e = estado;
  TArchivosDiccionario* c = contexto;
  const int32_t p = e->PalabraActual;
  // May be negative when the clause has no verb yet, hence the checks on v before it is used as an
  // index.
  const int32_t v = e->VerboDeClausula;
  e->FinDeClausulaRegistrado = p;
  const bool adjetivoPendiente =
      e->IndicadorAdjetivoSustantivado != 0 || e->IndicadorAdjetivoSustantivado3 != 0;
  // The number is not copied to the verb while a nominalized adjective is pending.
  if (!adjetivoPendiente) CopiarNumeroAlVerbo(c, e);

  if (e->IndicadorVerboCausativo == 0 && e->UltimaPosicionConExpresion < p) {
    const int32_t accion = reglas.ObtenerAccionDeComplementoVerbal(c, e);
    if (accion >= 1 && accion <= 14) return accion;
    // The flag was 0 on entering this block, so a nonzero value here means that the complement
    // rule has just set it.
    if (e->IndicadorVerboCausativo != 0 && v >= 0 &&
        ObtenerNumeroInglesAcepcion(e, v, e->AcepcionElegida[v]) == 1) {
      static constexpr std::array<int32_t, 9> kCausativo{6, 7, 8, 11, 5, 3, 10, 12, 14};
      const int32_t codigo = Traducir(reglas.AnalizarVerboCausativo(c, e, 1), kCausativo);
      if (codigo != 0) return codigo;
    }
  }

  // Accepts an adjective here, an adverb followed by one, or a word already assigned 'K' that can
  // also be 'L'.
  const bool complementoAdjetival =
      AdjetivoDeComplemento(c, e, p) || (Es(c, e, p, 'C') && AdjetivoDeComplemento(c, e, p + 1)) ||
      (e->LetrasAsignadas[p] == 'K' && Es(c, e, p, 'L'));
  if (complementoAdjetival && (e->ClausulaEsperada != 0 || e->TipoDeClausula == 1) &&
      e->IndicadorVerboCausativo == 0) {
    uint8_t indicador = 0;
    // The get/become/keep rule is skipped when the word can be 'G' and a complement follows it;
    // the flag then stays 0 and the block below is passed over as well.
    if (v >= 0 && (!Es(c, e, p, 'G') || !HayComplementoDesde(c, e, p + 1))) {
      static constexpr std::array<int32_t, 5> kGetBecomeKeep{3, 4, 5, 9, 7};
      const int32_t codigo = Traducir(reglas.TraducirGetBecomeKeep(c, e, v, 1, indicador), kGetBecomeKeep);
      if (codigo != 0) return codigo;
    }
    // The rule gave no listed code but raised its flag, so the answer is now 3 unless closing the
    // conditional clause yields a code of its own.
    if (indicador != 0) {
      e->IndicadorClausulaConAdjetivo = 0;
      std::array<char, 8> patron{};
      // Zero-filled, so the pattern's length can be measured with strlen.
      std::array<uint8_t, 8> sentidos{};
      int32_t posterior = 0;
      if (e->IndicadorComplementoDeClausula == 0 ||
          !ReconocerSerieDeAdverbios(c, e, p - 1, e->ClaseDeExploracionDeComplemento, 6,
                                     patron.data(), sentidos.data(), posterior)) {
        return 3;
      }
      // Answer 3 from the closing rule, for example, becomes action 1.
      static constexpr std::array<int32_t, 6> kCierre{3, 4, 1, 5, 9, 7};
      const auto largo = static_cast<int32_t>(std::strlen(patron.data()));
      const int32_t codigo =
          Traducir(reglas.CerrarClausulaCondicional(c, e, patron.data(), 0, largo, sentidos.data()),
                   kCierre);
      if (codigo != 0) return codigo;
      // Cleared only when the closing rule gave no listed code; a returned code leaves the flag as
      // it is.
      e->IndicadorComplementoDeClausula = 0;
      return 3;
    }
  }

  const int32_t inicio = e->PosicionInicioDeComplemento;
  // Last attempt: the verb can take a that-clause, and the word here can be the verb of a clause
  // whose subject begins right after the complement's start.
  if (e->IndicadorComplementoDeClausula != 0 && inicio >= 0 && v >= 0 && Es(c, e, p, 'K') &&
      EsVerboConOracionQue(e, v, e->AcepcionElegida[v])) {
    int32_t fin = -1;
    if (ReconocerClausulaConSujeto(c, e, 1, inicio + 1, fin, 1, 1) != 0) {
      RestaurarPuntoDeControl(c, e, 2);
      // Uses the cursor position read on entry, which the restored checkpoint cannot alter.
      e->PosicionDeQue = e->PosicionDeQue2 = p;
      // Tested before the field is set to 1 below, so a subject level already marked as new is not
      // opened twice.
      if (e->NuevoNivelDeSujeto == 0) {
        AbrirNivelDeSujeto(c, e);
        e->IndicadorAdjetivoSustantivado = 0;
        e->IndicadorAdjetivoSustantivado3 = 0;
      }
      e->NuevoNivelDeSujeto = 1;
      AbrirNivelDeClausula(c, e);
      return 2;
    }
  }
  return 0;
}

// True when a subject is recognized from the cursor and the verb test succeeds at the position it
// reports. fin starts at -1, so a recognizer that leaves it unset does not lead to a test at an
// invalid position.
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  int32_t fin = -1;
  uint8_t marca = 0;
  return ReconocerSujeto(contexto, estado, 5, 0, 0, fin, marca, estado->PalabraActual, 0, 0, 0) &&
         fin >= 0 && VerboConObjetoPendiente(contexto, estado, fin, 255, 1) != 0;
}

// Chooses the Spanish verb for the word at p, where l is the participle's position. A negative l
// keeps "haber". Otherwise "tener" is chosen if any of the tests below holds, and "ser" if none
// does; only "tener" raises IndicadorHaberTenerOSer.
void ElegirHaberTenerOSer(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                          int32_t l) {
  TRegGlobalIng* e = estado;
  TArchivosDiccionario* c = contexto;
  if (p < 0 || p > kUltimaPalabra) return;
  const char* verbo = "haber";
  if (l >= 0) {
    const bool participioComun = PuedeSerCategoriaEnSubcategoriasComunes(c, e, l, 'L');
    int32_t fin = -1;
    // "it's been a long day", "he's been here": the participle of "be" has
    // no passive, so its "'s" is "has" whatever follows it.
    const bool tener =
        !participioComun || EsTextoDeTokenPalabra(e, l, "been") ||
        HayComplementoDesde(c, e, l + 1) ||
        (Es(c, e, l, 'L', 6) &&
         (Es(c, e, l + 1, 'G') || ReconocerFraseAdjetival(c, e, 0, l + 1, fin, false)));
    verbo = tener ? "tener" : "ser";
    if (tener) e->IndicadorHaberTenerOSer = 1;
  }
  e->LetraLexica[p] = 'K';
  // Stays pending if the word has no 'K' sense with the chosen translation; otherwise the sense
  // found replaces it.
  e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  const uint8_t sentido = BuscarAcepcionPorTraduccion(e, p, verbo, 'K');
  if (sentido != kSinAcepcion) e->AcepcionPreseleccionada[p] = sentido;
}

namespace {

// Category tests for the adverb run, bound to one context and state. Unlike the file's own Es,
// these do not check the position's range.
struct TRecorridoDeAdverbios {
  TArchivosDiccionario* c;
  TRegGlobalIng* e;

  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c, e, p, letra, sub);
  }
  // An adverb whose complement code is not 1.
  bool AdverbioLibre(int32_t p) const { return PuedeSerCategoriaSinTipo(c, e, p, 'C', 1); }
  bool AdverbioDeClase1(int32_t p) const { return PuedeSerCategoriaConSubclase(c, e, p, 'C', 1); }
  bool Enlace(int32_t p) const { return Es(p, ',') || Es(p, 'B', 1); }
  // What may stand after an adverb of the run.
  bool Sigue(int32_t p) const { return Es(p, 'L') || Enlace(p) || Es(p, 'C'); }
};

}  // namespace

// Scans from the word after posicion and succeeds when the run, which may be empty, ends at a word
// that can be 'L'. With adverbs at 4 and 5, a participle at 6 that is no adverb, and posicion 3,
// the pattern is "CCK" and ValorAdverbiosYParticipio is 3, given enough room.
bool ReconocerAdverbiosYParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, uint8_t* acepciones, char* patron,
                                   int32_t maximo) {
  const TRecorridoDeAdverbios r{contexto, estado};
  // The run cannot be longer than the sentence, but the caller's buffers hold only a few items:
  // everything is gathered here and cut on the way out.
  std::array<char, kEntradasPorPalabra + 1> letras{};
  std::array<uint8_t, kEntradasPorPalabra + 1> sentidos{};
  int32_t n = 0;
  auto agregar = [&](char letra, int32_t sentido) {
    // Items beyond the arrays' capacity are dropped, while the scan itself goes on.
    if (n >= kEntradasPorPalabra) return;
    letras[static_cast<std::size_t>(n)] = letra;
    sentidos[static_cast<std::size_t>(n)] = static_cast<uint8_t>(sentido);
    ++n;
  };

  const int32_t palabras = ContarPalabrasDeOracion(estado);
  int32_t s = posicion;  // the last word taken
  bool hayAdverbio = false;
  while (s + 1 < palabras) {
    // A comma or linking word counts only between adverbs: one must already have been taken and
    // another must follow.
    if (hayAdverbio && r.Enlace(s + 1) && r.AdverbioLibre(s + 2)) {
      const char letra = r.Es(s + 1, ',') ? ',' : 'B';
      agregar(letra, estado->AcepcionEncontrada);
      ++s;
    }
    const int32_t a = s + 1;
    if (r.AdverbioLibre(a)) {
      int32_t sentido = estado->AcepcionEncontrada;
      if (r.Sigue(a + 1)) {
        // When another adverb follows, the class 1 sense of this one is preferred. Its test runs
        // second so that AcepcionEncontrada refers to word a and not to a + 1.
        if (r.AdverbioLibre(a + 1) && r.AdverbioDeClase1(a)) sentido = estado->AcepcionEncontrada;
        agregar('C', sentido);
        s = a;
        hayAdverbio = true;
        continue;
      }
    }
    // A class 1 adverb that the branch above did not take is accepted together with the next
    // adverb. Both are added in one step, and only if the word after the pair can continue the
    // run.
    if (!r.Es(a, 'B') && r.AdverbioDeClase1(a)) {
      // Saved before the next test replaces it with the second adverb's sense.
      const int32_t primero = estado->AcepcionEncontrada;
      if (r.AdverbioLibre(a + 1)) {
        const int32_t segundo = estado->AcepcionEncontrada;
        if (r.Sigue(a + 2)) {
          agregar('C', primero);
          agregar('C', segundo);
          s = a + 1;
          hayAdverbio = true;
          continue;
        }
      }
    }
    break;
  }

  // On failure the pattern is emptied and the length set to 0, but the caller's senses are left
  // untouched.
  if (!r.Es(s + 1, 'L')) {
    if (patron != nullptr) patron[0] = '\0';
    estado->ValorAdverbiosYParticipio = 0;
    return false;
  }
  // Tested as 'L' but recorded as 'K', the letter that closes the pattern.
  agregar('K', estado->AcepcionEncontrada);
  // Cutting removes items from the end, so the closing 'K' goes first: "CCK" with maximo 2 comes
  // out as "CC", and the answer is still true. A negative maximo gives length 0.
  const int32_t largo = std::clamp(std::min(n, maximo), 0, kMaxLetrasDePatronDeSondeo);
  for (int32_t i = 0; i < largo; ++i) {
    if (patron != nullptr) patron[i] = letras[static_cast<std::size_t>(i)];
    if (acepciones != nullptr) acepciones[i] = sentidos[static_cast<std::size_t>(i)];
  }
  // The terminator comes after the copied letters, so the pattern buffer needs one more place than
  // the letters it may receive.
  if (patron != nullptr) patron[largo] = '\0';
  estado->ValorAdverbiosYParticipio = largo;
  return true;
}

}  // namespace parlino
