#include "qtxpro/engine/english_spanish/phrases/NounPhraseRuleTree.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseEnd.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseExtent.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateAfterSubject.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectClose.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr TReglasDeFraseNominal kReglasReales{&BuscarFinDeFraseNominal, &RefinarFinDeFraseNominal};
const TReglasDeFraseNominal* gReglas = &kReglasReales;

constexpr uint8_t kClausulaPosesiva = 23;
constexpr uint8_t kClausulaDeAdjetivo = 10;
constexpr int32_t kDiagnosticoSinNombre = 21;
constexpr uint8_t kClaseHacer = 29;
constexpr int32_t kDiagnosticoSinSerie = 5;
constexpr int32_t kDiagnosticoSinParticipio = 22;
constexpr int32_t kMaxPatron = 6;

bool EsTexto(TRegGlobalIng* e, int32_t p, int32_t j, const char* texto) {
  return EsTextoInglesAcepcion(e, p, j, texto);
}

TMarcoDeClausula& MarcoActual(TRegGlobalIng* e) {
  return e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula;
}

bool Confirmar(TArchivosDiccionario* ctx, TRegGlobalIng* e, char letra, int32_t acepcion) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = acepcion;
  return ConfirmarPalabraYAvanzar(ctx, e);
}

class TArbol {
 public:
  TArbol(TArchivosDiccionario* ctx, TRegGlobalIng* e, TFraseNominal& f) : ctx_(ctx), e_(e), f_(f) {}
  int32_t Resolver();

 private:
  int32_t ConfirmarFrase();
  int32_t TrasLaFrase();
  // A subject starts at the current word and its verb follows it.
  bool SujetoConSuVerbo() {
    int32_t fin = -1;
    uint8_t marca = 0;
    return ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, marca, e_->PalabraActual, 0, 0, 0) &&
           fin > e_->PalabraActual;
  }
  int32_t PasoDeComplemento();
  int32_t PalabraDeClausula();
  int32_t PasoDePredicado();
  bool PredicadoCierraElSujeto();
  bool NombreSigueEnLaFrase();
  std::size_t NombreYVerboEn(int32_t posicion, char* patron, uint8_t* acepciones);
  void TomarGrupoVerbalDelPatron(const char* patron, const uint8_t* acepciones, std::size_t largo);
  int32_t ComplementoDelVerbo();
  bool AdverbiosAntesDelVerbo();
  int32_t AdverbiosYParticipio();
  int32_t VerboTrasLaFrase();
  bool PatronNombreVerboHastaElFin();
  int32_t SujetoCoordinadoSinVerbo();
  int32_t ParticipioTrasLaFrase();
  void AnotarConcordanciaDeRanuraPrevia();
  void PrepararNucleo(int32_t p, int32_t& pendiente);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  TFraseNominal& f_;
  bool titulo_ = false;
  bool regida_ = false;  // a preposition governs the phrase, inside the subject
};

void TArbol::PrepararNucleo(int32_t p, int32_t& pendiente) {
  if (e_->NumeroRequerido != 0) ElegirAcepcionNominalConNumero(e_, p, e_->NumeroRequerido, pendiente);
  e_->AcepcionPendiente = pendiente;
  e_->NumeroPendiente = ObtenerNumeroAcepcion(e_, p, pendiente);
  e_->NumeroConcordantePendiente = ObtenerNumeroConcordanciaAcepcion(e_, p, pendiente);
  e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, p, pendiente);
  AjustarSustantivoPartitivo(ctx_, e_, p, pendiente, 1);
  if (!regida_ && AdmiteLecturaAnteTimes(ctx_, e_, p, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual,
                                      e_->NumeroConcordantePendiente,
                                      static_cast<uint8_t>(e_->GeneroPendiente),
                                      e_->NumeroPendiente, p, pendiente, -1, 0);
  }
}

// Commits the words of the phrase; -1 when all went through.
int32_t TArbol::ConfirmarFrase() {
  const int32_t inicio = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  // "the number of cars is", "the book on the table is": the noun after the
  // preposition is no subject of the verb to come, and recorded as one the
  // verb and its predicate agreed with it.
  int32_t antes = inicio - 1;
  while (antes >= 0 && (e_->LetrasAsignadas[antes] == 'I' || e_->LetrasAsignadas[antes] == 'A')) --antes;
  // A later member of a coordinated series is governed by the preposition of the first when that
  // preposition opens the clause: "on the roads and bridges, the snow is deep". A comma ends the
  // walk: after a fronted phrase it opens the subject ("in the city, the cats and the dogs bark").
  // Inside the clause the series may head a relative clause that agrees with its last member
  // ("an array of galleries and museums that show").
  auto coordinante = [&](int32_t k) {
    return e_->LetrasAsignadas[k] == 'B' &&
           ObtenerSubcategoriaAcepcion(e_, k, e_->AcepcionElegida[k]) == 1;
  };
  if (antes > 0 && coordinante(antes) && e_->LetrasAsignadas[antes - 1] == 'H') {
    int32_t k = antes - 1;
    while (k >= 0 && (e_->LetrasAsignadas[k] == 'H' || e_->LetrasAsignadas[k] == 'I' ||
                      e_->LetrasAsignadas[k] == 'A' || coordinante(k))) {
      --k;
    }
    if (k >= 0 && e_->LetrasAsignadas[k] == 'G' && (k == 0 || k == e_->InicioDeClausulaActual)) {
      antes = k;
    }
  }
  regida_ = antes >= 0 && e_->LetrasAsignadas[antes] == 'G' &&
            (e_->VerboDeClausula < 0 || e_->VerboDeClausula > inicio);
  for (int32_t p = inicio; p <= fin; ++p) {
    if (EsTexto(e_, p, 0, "'s")) {
      if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 6;
      MarcoActual(e_).Tipo = kClausulaPosesiva;
      return 15;
    }
    if (!PuedeSerCategoria(ctx_, e_, p, 'H', 0)) {
      e_->CodigoDeDiagnostico = kDiagnosticoSinNombre;
      continue;
    }
    int32_t pendiente = e_->AcepcionEncontrada;
    // A title takes the person reading of the name after it.
    if (titulo_ && ObtenerSubcategoriaAcepcion(e_, p, pendiente) != 5 &&
        PuedeSerCategoria(ctx_, e_, p, 'H', 5)) {
      pendiente = e_->AcepcionEncontrada;
    }
    e_->LetraPendiente = 'H';
    e_->AcepcionPendiente = pendiente;
    if (fin > inicio && ObtenerPalabrasExtraAcepcion(e_, p, pendiente) > 0 &&
        ObtenerComplementoAcepcion(e_, p, pendiente) == 8 &&
        (EmpiezaAcepcionCon(e_, p, pendiente, "the ", 4) ||
         EmpiezaAcepcionCon(e_, p, pendiente, "a ", 2)) &&
        UnirExpresionDePalabraAbierta(ctx_, e_, p)) {
      RestaurarInicioDeAnalisis(ctx_, e_);
      return 6;
    }
    if (AdmiteExpresionEnPalabraAnterior(ctx_, e_) && RetrocederPalabra(ctx_, e_, 255)) {
      const int32_t w = e_->PalabraActual;
      RestaurarPuntoDeControl(ctx_, e_, 0);
      e_->ClaseDeContinuacion = 0;
      if (w < e_->PalabraActual) {
        e_->LetrasAsignadas[w] = '\0';
        while (e_->ProfundidadDeClausula >= 1 &&
               e_->PalabraActual < e_->NivelesDeClausula[e_->ProfundidadDeClausula].InicioDeClausula) {
          --e_->ProfundidadDeClausula;
        }
        e_->PalabraActual = w;
      }
      return 18;
    }
    // The extent scanner reads the words a multiword noun covers ("Nobel Prize") one by one;
    // committing the noun joins them, and every later word moves back by as many. A phrase
    // end or head that lay on a covered word is the noun itself.
    const int32_t junta = ObtenerPosicionSiguienteEnUnidades(e_, p, pendiente) == p + 1
                              ? ObtenerPalabrasExtraAcepcion(e_, p, pendiente)
                              : 0;
    const auto trasUnir = [p](int32_t q, int32_t unidas) {
      return q > p ? std::max(p, q - unidas) : q;
    };
    const bool esNucleo = p == trasUnir(f_.Nucleo, junta);
    if (p == trasUnir(fin, junta)) PonerMarcaAdjuntoAcepcion(e_, p, pendiente, 1);
    if (esNucleo) PrepararNucleo(p, pendiente);
    const int32_t palabras = ContarPalabrasDeOracion(e_);
    if (!Confirmar(ctx_, e_, 'H', pendiente)) return 6;
    const int32_t unidas = palabras - ContarPalabrasDeOracion(e_);
    if (unidas > 0) {
      fin = trasUnir(fin, unidas);
      f_.Nucleo = trasUnir(f_.Nucleo, unidas);
    }
    if (esNucleo) {
      if (MarcoActual(e_).Tipo == kClausulaPosesiva) AbrirNivelDeClausula(ctx_, e_);
      if (e_->DentroDeSubordinada != 0 && f_.Causativo != 0) {
        for (int32_t w = e_->VerboDeClausula + 1; w <= f_.Nucleo; ++w) {
          if (w >= 0 && e_->FuncionDePalabra[w] == 'P') e_->FuncionDePalabra[w] = 'S';
        }
      }
    }
  }
  return -1;
}

int32_t TArbol::PasoDeComplemento() {
  switch (AnalizarComplementoDeClausula(ctx_, e_)) {
    case 1: return 11;
    case 2: return 14;
    case 3: return 3;
    case 4: return 13;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 8: return 9;
    case 9: return 10;
    case 10: return 15;
    case 11: return 16;
    case 12: return 17;
    case 13: return 18;
    case 14: return 19;
    default: break;
  }
  // A phrase right after the pending span's start is the subject of a clause
  // of its own ("the man the woman loves"): the clause opens here. The
  // clause-subject flag is set after the subject level opens, since opening
  // it clears the flag.
  if (e_->InicioDeTramoPendiente >= 0 && e_->PalabraActual == e_->InicioDeTramoPendiente + 1) {
    AbrirNivelDeClausula(ctx_, e_);
    e_->SiguienteAlSujeto = e_->PalabraActual;
    AbrirNivelDeSujeto(ctx_, e_);
    e_->SujetoDeClausula = 1;
    return 14;
  }
  return 0;
}

// The predicate after the subject (like, please and the verb group), then the
// close of the subject by agreement.
int32_t TArbol::PasoDePredicado() {
  static constexpr std::array<int32_t, 20> kCodigos = {-1, 3,  5,  3,  7,  6,  9,  -1, 8,  10,
                                                       11, 13, 15, 16, 17, 19, 20, 18, 21, 2};
  int32_t verbo = -1;
  int32_t limite = -1;
  // Each extension of the phrase takes one committed word back: the words
  // of the sentence bound the loop.
  for (int32_t vuelta = 0;; ++vuelta) {
    const int32_t codigo = AnalizarPredicadoConLike(ctx_, e_, f_.NombreVerbo, verbo, limite,
                                                    f_.PosicionMejorRango, 7, f_.AcepcionesA,
                                                    f_.PatronA);
    if (codigo >= 1 && codigo <= 19 && kCodigos[static_cast<std::size_t>(codigo)] >= 0) {
      return kCodigos[static_cast<std::size_t>(codigo)];
    }
    if (e_->ClaseDeContinuacion != 0 || PredicadoCierraElSujeto()) break;
    if (vuelta >= ContarPalabrasDeOracion(e_) || !NombreSigueEnLaFrase()) return 3;
  }
  const int32_t cierre = CerrarSujetoPorConcordancia(ctx_, e_, 0, 0, verbo, limite, 7, f_.AcepcionesA,
                                                     f_.PatronA, f_.NombreVerbo, e_->PalabraActual);
  return cierre == 2 ? 7 : cierre == 3 ? 6 : 3;
}

// A noun after the position and the verb that agrees with it, short enough
// for pattern A: the pattern's length, 0 when there is none.
std::size_t TArbol::NombreYVerboEn(int32_t posicion, char* patron, uint8_t* acepciones) {
  int32_t posterior = 0;
  if (!ReconocerSustantivoYVerbo(ctx_, e_, posicion, 3, kMaxPatron, patron, acepciones, posterior)) {
    return 0;
  }
  const std::size_t largo = std::strlen(patron);
  return largo < 2 || largo > f_.PatronA.size() ? 0 : largo;
}

// Pattern A takes the verb group of a noun-verb pattern: all but its noun.
void TArbol::TomarGrupoVerbalDelPatron(const char* patron, const uint8_t* acepciones,
                                       std::size_t largo) {
  f_.PatronA.fill('\0');
  f_.AcepcionesA.fill(0);
  std::copy(patron + 1, patron + largo, f_.PatronA.begin());
  std::copy(acepciones + 1, acepciones + largo, f_.AcepcionesA.begin());
}

// After the predicate step: whether the subject is closed by agreement now
// (a pending subject, a verb with nothing after it, a predicate after it).
bool TArbol::PredicadoCierraElSujeto() {
  const int32_t v = e_->VerboDeClausula;
  int32_t anotada = -1;
  if (v >= 0 && v == e_->VerboCopulativo) {
    anotada = PuedeSerCategoria(ctx_, e_, v + 1, ',', 0) ? v + 1 : v;
  }
  e_->PalabraAnterior = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  if (e_->SujetoPendiente != 0 || e_->ObjetoEInfinitivo != 0 || e_->VerboPredicado >= 0) return true;
  if (v < 0) return true;
  if (v < e_->PosicionVerbalDeFrase) return true;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (v != e_->VerboCopulativo && PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, v, 'K')) {
    uint8_t dividido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    if (!BuscarComplemento(ctx_, e_, dividido, lista, cabeza, false, false, false, v + 1, false) ||
        ReconocerSerieDeAdverbios(ctx_, e_, v, 3, kMaxPatron, patron, acepciones, posterior)) {
      return true;
    }
  }
  const int32_t anterior = e_->PalabraAnterior;
  if (e_->PredicadoTrasFrase != 0 && anterior >= 0 && e_->LetrasAsignadas[anterior] == 'A') {
    return true;
  }
  int32_t finDePredicado = -1;
  if (BuscarFinDePredicado(ctx_, e_, v, finDePredicado) == 1) return true;
  if (anotada >= 0 &&
      ReconocerSerieDeAdverbios(ctx_, e_, anotada, 3, kMaxPatron, patron, acepciones, posterior)) {
    const int32_t tras = anotada + static_cast<int32_t>(std::strlen(patron));
    if (EsTextoInglesAcepcion(e_, tras, 0, "be")) return true;
  }
  return false;
}

// "the police | patrol stops": the word the predicate step took as the verb
// is the phrase's own noun when it and a verb after it agree. The word is
// taken back, committed as the phrase's last noun, and the verb after it is
// the predicate's.
bool TArbol::NombreSigueEnLaFrase() {
  const int32_t c = e_->PalabraActual;
  int32_t& fin = e_->FinDeFraseNominal;
  if (c < 2 || c != fin + 2 || EsTexto(e_, c - 1, 0, "'s")) return false;
  if (e_->LetrasAsignadas[c - 1] == 'K' &&
      EsVerboConOracionQue(e_, c - 1, e_->AcepcionElegida[c - 1])) {
    return false;
  }
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  const std::size_t largo = NombreYVerboEn(c - 2, patron, acepciones);
  if (largo == 0 ||
      PuedeSerCategoria(ctx_, e_, c - 2 + static_cast<int32_t>(largo) + 1, 'C', 0) ||
      !PuedeSerCategoria(ctx_, e_, c - 1, 'H', 0)) {
    return false;
  }
  int32_t acepcion = e_->AcepcionEncontrada;
  AjustarSustantivoPartitivo(ctx_, e_, fin, e_->AcepcionElegida[fin], 0);
  ++fin;
  ++e_->LongitudDeFraseNominal;
  if (e_->NumeroRequerido != 0) ElegirAcepcionNominalConNumero(e_, fin, e_->NumeroRequerido, acepcion);
  AjustarSustantivoPartitivo(ctx_, e_, fin, acepcion, 1);
  AnularCategoriaDePalabra(e_, c - 1);
  e_->PalabraActual = c - 1;
  if (!Confirmar(ctx_, e_, 'H', acepcion)) return false;
  TomarGrupoVerbalDelPatron(patron, acepciones, largo);
  return true;
}

int32_t TArbol::ComplementoDelVerbo() {
  if (e_->VerboCopulativo != e_->VerboDeClausula && e_->ComplementoCerrado == 0) {
    const int32_t codigo = ClasificarComplementoVerbal(ctx_, e_, 0);
    static constexpr int32_t kCodigos[] = {-1, 6, 7, 8, 9, 3, 10, 13, 16, 17, 11, 15, 18, 19};
    if (codigo >= 1 && codigo <= 13) return kCodigos[codigo];
    if (e_->ComplementoCerrado != 0) {
      e_->IndicadorVerboCausativo = 0;
      return 0;
    }
  }
  e_->OfertaDeParticipio = 0;
  e_->PosicionDePatronPendiente = -1;
  if (!ConfirmarPatron(ctx_, e_, f_.PatronB.data(), f_.AcepcionesB.data())) return 6;
  e_->PalabraAnterior = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  const int32_t principal = e_->VerboDeClausula;
  if (e_->ModoDeVerboAuxiliar == 0) {
    // A causative "have" still open is "hacer" (have the house painted).
    if (EsTexto(e_, principal, e_->AcepcionElegida[principal], "have") &&
        EsPalabraIndeterminada(e_, principal, 'K')) {
      const int32_t j = e_->AcepcionElegida[principal];
      PonerTraduccionAcepcion(e_, principal, j, "hacer");
      PonerNumeroTraduccionAcepcion(e_, principal, j, kClaseHacer);
    }
    FijarVerboActual(ctx_, e_, e_->PalabraAnterior);
  } else if (ContinuarClausulaRelativa(ctx_, e_) == 1) {
    return 6;
  }
  const int32_t v = e_->VerboDeClausula;
  if (ObtenerSubcategoriaAcepcion(e_, v, e_->AcepcionElegida[v]) < 6) AbrirNivelDeClausula(ctx_, e_);
  const int32_t causativo = e_->PosicionVerboAnterior;
  if (causativo >= 0) {
    e_->MarcaHelp = EsTexto(e_, causativo, e_->AcepcionElegida[causativo], "help") ? 1 : 0;
    TSalidaDePalabra& salida = e_->Salidas[v];
    if (e_->MarcaHelp != 0) {
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar("a");
    } else {
      salida.ClaseDeInsercion = -1;
      salida.TextoInsertado.AssignPChar("");
    }
  }
  ++f_.Exploracion;
  if (e_->FinDeClausulaRegistrado != e_->PalabraActual && e_->ComplementoPendiente != 0) {
    char patron[11] = {};
    uint8_t acepciones[11] = {};
    int32_t posterior = 0;
    if (ReconocerSerieDeAdverbios(ctx_, e_, e_->PalabraActual - 1, 0, 6, patron, acepciones,
                                  posterior)) {
      switch (CerrarClausulaCondicional(ctx_, e_, 0, 0, 0, acepciones)) {
        case 2: return 13;
        case 3: return 11;
        case 4: return 6;
        case 5: return 10;
        case 6: return 8;
        default: return 3;
      }
    }
  }
  e_->ProgresoDeClausula = f_.Causativo != 0 && e_->NivelDeSujetoActual == 1 ? 1 : 3;
  if (e_->ProgresoDeClausula == 1) e_->SujetoPendiente = 1;
  uint8_t persona = 0;
  uint8_t genero = 0;
  uint8_t concordancia = 0;
  int32_t primero = 0;
  int32_t ultimo = 0;
  AcumularPersonaDeSujetos(ctx_, e_, causativo + 1, v - 1, persona, genero, concordancia, primero,
                           ultimo, 0, 0, "", AceptarTodo);
  const int32_t ultima = e_->PalabraActual - 1;
  const int32_t j = e_->AcepcionElegida[ultima];
  if (persona >= 1 && persona <= 3) PonerNumeroAcepcion(e_, ultima, j, 1);
  if (persona >= 4 && persona <= 6) PonerNumeroAcepcion(e_, ultima, j, 2);
  if (persona >= 1 && persona <= 6) PonerGeneroAcepcion(e_, ultima, j, genero);
  return 17;
}

bool TArbol::AdverbiosAntesDelVerbo() {
  f_.PatronA.fill('\0');
  return ReconocerAdverbiosAntesDeVerbo(ctx_, e_, e_->PalabraActual - 1, kMaxPatron,
                                        f_.PatronA.data(), f_.AcepcionesA.data());
}

// "the letter, quickly written, ...": adverbs and a participle after the
// phrase are committed as a clause of adjective kind.
int32_t TArbol::AdverbiosYParticipio() {
  if (f_.AdverbiosYParticipio == 0) return -1;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx_, e_, e_->PalabraActual - 1, 0, kMaxPatron, patron,
                                 acepciones, posterior)) {
    e_->CodigoDeDiagnostico = kDiagnosticoSinSerie;
    return -1;
  }
  const std::size_t largo = std::strlen(patron);
  const int32_t tras = e_->PalabraActual + static_cast<int32_t>(largo);
  if (largo + 1 >= f_.PatronA.size() ||
      !PuedeSerCategoriaConTiempoComparado(ctx_, e_, tras, 'A', 20, 0)) {
    e_->CodigoDeDiagnostico = kDiagnosticoSinParticipio;
    return -1;
  }
  std::copy(patron, patron + largo, f_.PatronA.begin());
  std::copy(acepciones, acepciones + largo, f_.AcepcionesA.begin());
  f_.PatronA[largo] = 'A';
  f_.AcepcionesA[largo] = static_cast<uint8_t>(e_->AcepcionEncontrada);
  f_.PatronA[largo + 1] = '\0';
  if (!ConfirmarPatron(ctx_, e_, f_.PatronA.data(), f_.AcepcionesA.data())) return 6;
  MarcoActual(e_).Tipo = kClausulaDeAdjetivo;
  AbrirNivelDeClausula(ctx_, e_);
  return -1;
}

// The complement starter's code in the tree's codes.
int32_t CodigoDelIniciador(int32_t codigo) {
  static constexpr int32_t kCodigos[] = {-1, 9,  3,  7,  8,  6,  10, 11, 13,
                                         15, 16, 17, 19, 20, 18, 21, 2};
  if (codigo >= 1 && codigo <= 16) return kCodigos[codigo];
  return -1;
}

// What the words after the phrase make of it: a restart at the recorded
// word, an inversion after an adverb, or the verb of an inverted clause.
// -1 when none applies.
int32_t TArbol::VerboTrasLaFrase() {
  const int32_t c = e_->PalabraActual;
  const int32_t v = e_->VerboDeClausula;
  if (e_->IndicadorDeExpresion != 0 && e_->ProfundidadDeClausula == 1 &&
      e_->ProgresoDeClausula == 1 && e_->PredicadoTrasFrase != 0 &&
      PuedeSerCategoria(ctx_, e_, c, 'C', 0) && v >= 0) {
    e_->UltimaPosicionConExpresion = c;
    if (BuscarExpresionVerbal(ctx_, e_, v, c) > 0) return -1;
  }
  if (c == e_->PosicionDeReinicio) {
    ReiniciarAnalisis(ctx_, e_, 1);
    e_->PosicionDeReinicio = -1;
    e_->OrdenInvertido = 1;
    return 6;
  }
  if (e_->PredicadoTrasFrase != 0 && PatronNombreVerboHastaElFin()) {
    if (EsInversionConAdverbio(ctx_, e_)) {
      e_->DentroDeSubordinada = 0;
      e_->OrdenInvertido = 1;
      e_->ParticipioPendiente = 0;
      e_->ModoDeVerboAuxiliar = 0;
      e_->PosicionAuxiliarDeRelativo = -1;
      return 22;
    }
    return PasoDePredicado();
  }
  if (e_->ModoDeVerboAuxiliar == 2 && e_->OrdenInvertido != 0 && AdverbiosAntesDelVerbo()) {
    if (!ConfirmarPatron(ctx_, e_, f_.PatronA.data(), f_.AcepcionesA.data())) return 6;
    if (ContinuarClausulaRelativa(ctx_, e_) == 1) return 6;
    return CodigoDelIniciador(IniciarClasificacionDeComplemento(
        ctx_, e_, static_cast<uint8_t>(e_->ProfundidadDeClausula)));
  }
  const int32_t participio = ParticipioTrasLaFrase();
  if (participio != -1) return participio;
  return SujetoCoordinadoSinVerbo();
}

// Adverbs and a past participle after the phrase: in clause mode 3 they are
// the phrase's predicate ("the letter quickly written"); after an auxiliary
// of kind 1 they are its verb group ("has the man already gone"). -1 when
// neither applies.
int32_t TArbol::ParticipioTrasLaFrase() {
  const int32_t c = e_->PalabraActual;
  const int32_t fin = e_->FinDeFraseNominal;
  if (e_->ModoDeClausula == 3 && fin >= 0 && PuedeSerCategoria(ctx_, e_, fin, 'H', 0)) {
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> acepciones{};
    if (ReconocerAdverbiosYParticipio(ctx_, e_, fin, acepciones.data(), patron.data(), kMaxPatron)) {
      const std::size_t largo = std::strlen(patron.data());
      PonerSiCondicional(ctx_, e_, fin + static_cast<int32_t>(largo), acepciones[largo - 1]);
      e_->LetraPendiente = 0;
      AnotarConcordanciaDeRanuraPrevia();
      f_.PatronA = patron;
      f_.AcepcionesA = acepciones;
      return PasoDePredicado();
    }
  }
  if (e_->ModoDeVerboAuxiliar == 1 && c >= 1) {
    f_.PatronA.fill('\0');
    f_.AcepcionesA.fill(0);
    if (ReconocerAdverbiosYParticipio(ctx_, e_, c - 1, f_.AcepcionesA.data(), f_.PatronA.data(),
                                      kMaxPatron)) {
      if (!ConfirmarPatron(ctx_, e_, f_.PatronA.data(), f_.AcepcionesA.data())) return 6;
      uint8_t relativo = 0;
      if (ContinuarClausulaRelativa(ctx_, e_, &relativo) == 1) return 6;
      if (relativo != 0) {
        const int32_t codigo = CodigoDelIniciador(IniciarClasificacionDeComplemento(
            ctx_, e_, static_cast<uint8_t>(e_->ProfundidadDeClausula)));
        return codigo >= 0 ? codigo : PalabraDeClausula();
      }
    }
  }
  return -1;
}

// "John and the dogs | quickly ran ...": a coordinated subject that may
// still be reopened, before adverbs and a verb that heads no verb group of
// its own, is closed by agreement from the state saved at the coordination.
int32_t TArbol::SujetoCoordinadoSinVerbo() {
  const int32_t c = e_->PalabraActual;
  const int32_t inicio = e_->InicioDeRanuraDeSujeto[6];
  if (e_->BanderaDeSerie == 0 || e_->MarcaDeReapertura == 0 || inicio < 0 || c < 1) return -1;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(ctx_, e_, c - 1, 0, kMaxPatron, patron, acepciones, posterior)) {
    return -1;
  }
  int32_t verbo = c - 1 + static_cast<int32_t>(std::strlen(patron));
  if (EsTexto(e_, verbo, 0, "be")) {
    ++verbo;
    if (PuedeSerCategoria(ctx_, e_, verbo, ',', 0)) ++verbo;
  }
  if (e_->ClaseDeContinuacion != 0 || e_->SujetoPendiente != 0 ||
      ReconocerGrupoVerbal(ctx_, e_, 0, verbo, 3, 0)) {
    return -1;
  }
  e_->MarcaDeReapertura = 0;
  CopiarPuntoDeControl(e_, 6, 1);
  int32_t ranura = -1;
  int32_t limite = -1;
  switch (CerrarSujetoPorConcordancia(ctx_, e_, 1, 0, ranura, limite, 7, f_.AcepcionesA, f_.PatronA,
                                      f_.NombreVerbo, c)) {
    case 1: return 3;
    case 2: return 7;
    case 3: return 6;
    default: return -1;
  }
}

// The earlier-slot agreement holds under a coordination whose subject slot
// starts at or after the pending span (or with no span pending).
void TArbol::AnotarConcordanciaDeRanuraPrevia() {
  const int32_t inicioDeRanura = e_->InicioDeRanuraDeSujeto[6];
  e_->ConcordanciaDeRanuraPrevia =
      e_->BanderaDeSerie != 0 &&
              (inicioDeRanura >= e_->InicioDeTramoPendiente || e_->InicioDeTramoPendiente < 0)
          ? 1
          : 0;
}

// The phrase's last noun and the verb that agrees with it after the phrase
// ("the dog | sleeps"): pattern A takes the verb group that follows.
bool TArbol::PatronNombreVerboHastaElFin() {
  const int32_t fin = e_->FinDeFraseNominal;
  if (fin < 0) return false;
  char patron[11] = {};
  uint8_t acepciones[11] = {};
  const std::size_t largo = NombreYVerboEn(fin - 1, patron, acepciones);
  if (largo == 0) return false;
  const int32_t ultima = fin - 1 + static_cast<int32_t>(largo);
  PonerSiCondicional(ctx_, e_, ultima, acepciones[largo - 1]);
  e_->LetraPendiente = 0;
  AnotarConcordanciaDeRanuraPrevia();
  // The noun is committed with the phrase: the verb group starts after it.
  TomarGrupoVerbalDelPatron(patron, acepciones, largo);
  return true;
}

int32_t TArbol::TrasLaFrase() {
  const int32_t c = e_->PalabraActual;
  if (EsTexto(e_, c, 0, "'s") &&
      (PuedeSerCategoria(ctx_, e_, c + 1, 'B', 1) || PuedeSerCategoria(ctx_, e_, c + 1, ',', 0))) {
    if (!ConfirmarPalabraSinCategoria(ctx_, e_)) return 6;
    MarcoActual(e_).Tipo = kClausulaPosesiva;
  }
  // "how often does he come": the question's own clause begins after the
  // phrase, or after its auxiliary.
  if (e_->OrdenInvertido != 0 && f_.AdverbioHow >= 0) {
    int32_t fin = -1;
    bool clausula = ReconocerClausulaConSujeto(ctx_, e_, 0, c, fin, 0, 1) == 1;
    if (!clausula && PuedeSerCategoria(ctx_, e_, c, 'K', 0) &&
        ObtenerClaseAuxiliar(e_, c, static_cast<uint8_t>(e_->AcepcionEncontrada)) >= 0) {
      clausula = ReconocerClausulaConSujeto(ctx_, e_, 0, c + 1, fin, 0, 1) == 1;
      if (!clausula) {
        // "how many books do you have?": the clause recognizer wants a verb after the
        // predicate, which a question ending in its own verb has not.
        uint8_t predicado = 0;
        clausula = ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, predicado, c + 1, 0, 0, 0) && fin > c + 1;
      }
    }
    if (clausula) {
      AbrirNivelDeSujeto(ctx_, e_);
      e_->SujetoDeClausula = 1;
      e_->ClausulaHow = 1;
      return 6;
    }
  }
  if (e_->ClaseDeContinuacion == 1) {
    // The mark says this phrase ends before a subject of its own; once the
    // clause is started again here it is spent, or the next phrase of the
    // sentence would restart it once more and lose what the clause has
    // noted since (the verb awaiting a personal "a").
    e_->ClaseDeContinuacion = 0;
    // The restart empties the list of verbs awaiting their object's personal
    // "a"; this phrase is such an object ("I know the man the woman loves"),
    // so the verb before it is settled first, as at a relative pronoun.
    ResolverUnionesDeClausulas(ctx_, e_, 1);
    ReiniciarAnalisis(ctx_, e_, 0);
    if (PuedeSerCategoria(ctx_, e_, e_->PalabraActual, ',', 0)) {
      if (Confirmar(ctx_, e_, ',', e_->AcepcionEncontrada)) AbrirNivelDeClausula(ctx_, e_);
    } else if (ComprobarPredicadoTrasSujeto(ctx_, e_)) {
      e_->SiguienteAlSujeto = e_->PalabraActual;
      e_->PredicadoComprobado = 1;
      e_->SujetoDeClausula = 1;
      AbrirNivelDeSujeto(ctx_, e_);
      AbrirNivelDeClausula(ctx_, e_);
    } else if (const char* relativo = RelativoAdverbialOmitido(e_, e_->PalabraActual - 1);
               relativo != nullptr && SujetoConSuVerbo()) {
      // "the way the world works": the clause says how, where or when, and
      // its verb wants no object; the relative of that adjunct is written.
      TSalidaDePalabra& salida = e_->Salidas[e_->PalabraActual];
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar(relativo);
      e_->SujetoDeClausula = 1;
      AbrirNivelDeSujeto(ctx_, e_);
      AbrirNivelDeClausula(ctx_, e_);
    } else {
      AbrirNivelDeClausula(ctx_, e_);
    }
    return 6;
  }
  if ((e_->ClaseDeContinuacion == 2 || e_->ClaseDeContinuacion == 6) &&
      PuedeSerCategoria(ctx_, e_, e_->PalabraActual, ',', 0)) {
    if (!Confirmar(ctx_, e_, ',', e_->AcepcionEncontrada)) return 6;
  }
  f_.Exploracion = e_->PalabraActual;
  const int32_t participio = AdverbiosYParticipio();
  if (participio >= 0) return participio;
  if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2 && !AdverbiosAntesDelVerbo()) {
    switch (AnalizarVerboDeClausulaCoordinada(ctx_, e_)) {
      case 1: return 13;
      case 2: return 6;
      case 3: return 3;
      case 4: return 8;
      default: break;
    }
  }
  if (f_.Sobrante != 0) {
    // "left" after a clause whose subject follows its verb: "sobrante".
    if (PuedeSerCategoria(ctx_, e_, e_->PalabraActual, 'A', 0)) {
      // The dictionary's own "sobrante" sense, when there is one, brings the inflection of that
      // word: the text written over "izquierdo" would inflect as "izquierdo" does.
      const uint8_t propia = BuscarAcepcionPorTraduccion(e_, e_->PalabraActual, "sobrante", 'A');
      const int32_t j = propia != kSinAcepcion ? propia : e_->AcepcionEncontrada;
      if (propia == kSinAcepcion) PonerTraduccionAcepcion(e_, e_->PalabraActual, j, "sobrante");
      if (!Confirmar(ctx_, e_, 'A', j)) return 6;
      // "left" is taken: nothing stays pending for the word after it ("left on the table").
      e_->LetraPendiente = 0;
      MarcoActual(e_).Tipo = kClausulaDeAdjetivo;
      AbrirNivelDeClausula(ctx_, e_);
      return PasoDeComplemento();
    }
  }
  if (e_->PatronVerbalTrasFrase != 0) return ComplementoDelVerbo();
  // "is the room clean": an adjective right after the phrase of an inverted
  // clause is its predicate; after a causative it is the object's.
  const int32_t w = e_->PalabraActual;
  if (e_->PredicadoTrasFrase != 0 && e_->SujetoTrasVerbo != 0 &&
      (PuedeSerCategoria(ctx_, e_, w, 'A', 1) ||
       PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, w, 'A', 9)) &&
      f_.Causativo == 0 && e_->ProgresoDeClausula == 0 && f_.PosicionMejorRango < 0) {
    e_->SalidaDelVerbo = -1;
    const int32_t v = e_->VerboDeClausula;
    if (e_->IndicadorVerboCausativo != 0 ||
        (v >= 0 && EsTexto(e_, v, e_->AcepcionElegida[v], "make"))) {
      return PasoDeComplemento();
    }
  }
  if (e_->ModoDeClausula == 1 || e_->ModoDeClausula == 3) {
    if (PuedeSerCategoria(ctx_, e_, w, ',', 0) || PuedeSerCategoria(ctx_, e_, w, 'B', 1)) {
      return PasoDeComplemento();
    }
    if (e_->ModoDeClausula == 1) return 3;
  }
  const int32_t verbo = VerboTrasLaFrase();
  if (verbo >= 0) return verbo;
  return PalabraDeClausula();
}

// The words after the verb read as then, there, whose, a possessive or an adjective phrase.
int32_t TArbol::PalabraDeClausula() {
  int32_t claseVerbal = 0;
  const int32_t codigo =
      AnalizarThenThereWhose(ctx_, e_, f_.PatronA.data(), f_.AcepcionesA.data(), claseVerbal,
                             f_.PosicionMejorRango >= 0 ? 1 : 0);
  switch (codigo) {
    case 1: return PasoDePredicado();
    case 2: return ComplementoDelVerbo();
    case 3: return 3;
    case 5: return 15;
    case 6: return 9;
    case 7: return 7;
    case 8: return 8;
    case 9: return 6;
    case 10: return 10;
    case 11: return 11;
    case 12: return 13;
    case 13: return 16;
    case 14: return 17;
    case 15: return 19;
    case 17: return 18;
    case 19: return 20;
    case 20: return 4;
    case 21: return 21;
    case 22: return 14;
    case 23: return 2;
    default: return PasoDeComplemento();
  }
}

int32_t TArbol::Resolver() {
  const int32_t actual = e_->PalabraActual;
  for (int32_t w = actual - 1; w >= 0; --w) {
    if (e_->LetrasAsignadas[w] == 'C' &&
        ObtenerSubcategoriaAcepcion(e_, w, e_->AcepcionElegida[w]) == 5) {
      f_.AdverbioHow = w;
      break;
    }
  }
  const TReglasDeFraseNominal& reglas = ReglasDeFraseNominal();
  const int32_t explorado = reglas.Explorar(ctx_, e_, f_);
  TEntradaDeRefinado entrada = TEntradaDeRefinado::kBucle;
  switch (explorado) {
    case 1: entrada = TEntradaDeRefinado::kCierre; break;
    case 2: return 3;
    case 3: return 10;
    case 5: entrada = TEntradaDeRefinado::kFinAqui; break;
    case 6: return 6;
    default: break;
  }
  const int32_t refinado = reglas.Refinar(ctx_, e_, f_, entrada);
  if (refinado == kPasoDePredicado) return PasoDePredicado();
  if (refinado != kFraseCerrada) return refinado;
  if (f_.Nucleo < 0) f_.Nucleo = e_->FinDeFraseNominal;
  titulo_ = actual > 0 && e_->LetrasAsignadas[actual - 1] == 'A';
  if (titulo_) {
    const int32_t j = e_->AcepcionElegida[actual - 1];
    titulo_ = EsTexto(e_, actual - 1, j, "Mr.") || EsTexto(e_, actual - 1, j, "Mrs.") ||
              EsTexto(e_, actual - 1, j, "Ms.") || EsTexto(e_, actual - 1, j, "Miss");
  }
  const int32_t confirmada = ConfirmarFrase();
  if (confirmada >= 0) return confirmada;
  return TrasLaFrase();
}

}  // namespace

const TReglasDeFraseNominal& ReglasDeFraseNominal() { return *gReglas; }

void SustituirReglasDeFraseNominal(const TReglasDeFraseNominal* reglas) {
  gReglas = reglas != nullptr ? reglas : &kReglasReales;
}

bool EsPalabraDeNumero(TRegGlobalIng* e, int32_t p, int32_t j) {
  for (const char* t : {"number", "numeral", "size", "#", "No."}) {
    if (EsTextoInglesAcepcion(e, p, j, t)) return true;
  }
  return false;
}

int32_t RangoDeNombrePropio(TRegGlobalIng* e, int32_t p, int32_t acepcion) {
  switch (ObtenerSubcategoriaAcepcion(e, p, acepcion)) {
    case 5: return 3;
    case 4: return 2;
    default: return 1;
  }
}

void ElegirAcepcionNominalConNumero(TRegGlobalIng* e, int32_t p, int32_t n, int32_t& acepcion) {
  if (CoincidenValoresOAmbos(ObtenerNumeroConcordanciaAcepcion(e, p, acepcion), n)) {
    // A collective that agrees in the plural but is singular in Spanish cannot be counted
    // ("tres gente"): a plural sense of the same agreement is ("tres personas").
    if (n != 2 || ObtenerNumeroAcepcion(e, p, acepcion) != 1 || !EsPalabraIndeterminada(e, p, 'H'))
      return;
    const int32_t total = ContarAcepciones(e, p);
    for (int32_t j = 0; j < total; ++j) {
      if (ObtenerCategoriaAcepcion(e, p, j) == kCategoriaSustantivo &&
          ObtenerNumeroConcordanciaAcepcion(e, p, j) == 2 && ObtenerNumeroAcepcion(e, p, j) == 2) {
        acepcion = j;
        return;
      }
    }
    return;
  }
  if (!EsPalabraIndeterminada(e, p, 'H')) return;
  int32_t otra = -1;
  if (BuscarAcepcionSustantivoPorNumero(e, p, static_cast<uint8_t>(n), otra) && otra >= 0) {
    acepcion = otra;
  }
}

int32_t ResolverFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t acepcionPendiente, uint8_t& flagA, uint8_t flagB,
                             int32_t& mejorRango) {
  TFraseNominal f;
  f.Candidatas.fill(-1);
  f.AcepcionPendiente = acepcionPendiente;
  f.BanderaA = &flagA;
  f.BanderaB = flagB;
  f.MejorRango = &mejorRango;
  return TArbol(contexto, estado, f).Resolver();
}

}  // namespace parlino
