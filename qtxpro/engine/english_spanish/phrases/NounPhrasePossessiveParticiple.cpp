#include "qtxpro/engine/english_spanish/phrases/NounPhrasePossessiveParticiple.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr uint8_t kClausulaPosesiva = 23;
constexpr uint8_t kClausulaPosesivaDeCantidad = 25;
constexpr int32_t kAlCierrePosesivo = -10;
constexpr int32_t kAlVerbo = -11;

class TNucleo {
 public:
  TNucleo(TArchivosDiccionario* ctx, TRegGlobalIng* e) : ctx_(ctx), e_(e) {}
  int32_t Posesivo();
  int32_t Participio(uint8_t complemento);

 private:
  bool Puede(int32_t w, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, w, letra, sub);
  }
  bool Nombre(int32_t w, uint8_t sub = 0) { return Puede(w, 'H', sub); }
  bool DeSubcategoriaComun(int32_t w, char letra) {
    return PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, w, letra);
  }
  bool FraseEn(int32_t w, int32_t& fin) {
    fin = -1;
    return ReconocerFraseNominal(ctx_, e_, w, w, fin, 0, 0);
  }
  bool NombreYVerboTras(int32_t w) {
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
    int32_t posterior = 0;
    return ReconocerSustantivoYVerbo(ctx_, e_, w, 3, kMaxLetrasDePatronDeSondeo, patron.data(),
                                     acepciones.data(), posterior);
  }
  int32_t LargoDeSerie(int32_t w, int32_t numero) {
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(ctx_, e_, w, numero, kMaxLetrasDePatronDeSondeo, patron_.data(),
                                   acepciones_.data(), posterior)) {
      return -1;
    }
    return static_cast<int32_t>(strnlen(patron_.data(), patron_.size()));
  }
  bool SujetoEn(int32_t w, uint8_t serie = 0) {
    int32_t fin = -1;
    uint8_t predicado = 0;
    return ReconocerSujeto(ctx_, e_, 5, 0, 0, fin, predicado, w, 0, 0, serie);
  }
  bool Confirmar(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(ctx_, e_);
  }
  TMarcoDeClausula& Marco() {
    return e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula;
  }
  void CerrarFrase();
  // Commits the head and the "'s" after it; false when a commit failed.
  bool ConfirmarNucleoYPosesivo() {
    return ConfirmarPalabraYAvanzar(ctx_, e_) && ConfirmarPalabraSinCategoria(ctx_, e_);
  }
  int32_t Gerundio(int32_t c);
  int32_t SinGerundio(int32_t c);
  int32_t CierrePosesivo();
  int32_t ComoVerbo(int32_t c);
  int32_t GerundioTrasNombre(int32_t c);
  int32_t NombreYGerundio(int32_t c);
  int32_t GerundioDeCompuesto(const char* patron, const uint8_t* acepciones);
  int32_t GerundioRelativo(int32_t p, const char* patron, const uint8_t* acepciones, int32_t numero,
                           int32_t objeto, int32_t adverbios);
  int32_t AdverbiosYGerundio(char* patron, uint8_t* acepciones);

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron_{};
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones_{};
};

void TNucleo::CerrarFrase() {
  if (RetrocederPalabra(ctx_, e_, 2) && e_->ContadorDeSerie > 0) --e_->ContadorDeSerie;
  const int32_t c = e_->PalabraActual;
  const int32_t j = Nombre(c) ? e_->AcepcionEncontrada : e_->AcepcionElegida[c];
  e_->LetraPendiente = 'H';
  e_->AcepcionPendiente = j;
  PonerMarcaAdjuntoAcepcion(e_, c, j, 1);
}

// "'s" before a gerund: a possessive of the gerund's clause, the contracted
// "is", or "the one who".
int32_t TNucleo::Gerundio(int32_t c) {
  int32_t fin = -1;
  const bool frase = FraseEn(c + 3, fin);
  if ((Puede(c + 2, 'A') || Nombre(c + 2)) && frase && !Nombre(fin, 4) && !Nombre(fin, 5) &&
      NombreYVerboTras(fin - 1)) {
    Marco().Tipo = kClausulaPosesiva;
    CerrarFrase();
    return ConfirmarNucleoYPosesivo() ? 7 : 3;
  }
  if (NombreYVerboTras(c + 1)) {
    Marco().Tipo = kClausulaPosesiva;
    CerrarFrase();
    if (!ConfirmarNucleoYPosesivo()) return 3;
    return kEtapaReinicia;
  }
  const bool sujeto = (Puede(c + 3, 'G') && SujetoEn(c + 4)) ||
                      (!Puede(c + 3, 'F') && !PuedeSerCategoriaEnRango(ctx_, e_, c + 3, 'H', 4, 5) &&
                       SujetoEn(c + 3));
  uint8_t split = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  const bool verboConComplemento =
      fin >= 0 && DeSubcategoriaComun(fin, 'K') &&
      BuscarComplemento(ctx_, e_, split, lista, cabeza, false, false, false, fin + 1, false);
  if (sujeto && (verboConComplemento || fin < 0 || !Nombre(fin))) {
    // "Mary's singing pleased them": the one who sings.
    e_->Salidas[c].ClaseDeInsercion = 1;
    e_->Salidas[c].TextoInsertado.AssignPChar("el que");
    if (e_->SalidaDelVerbo == c) e_->SalidaDelVerbo = -1;
    const int32_t j = Nombre(c) ? e_->AcepcionEncontrada : e_->AcepcionElegida[c];
    e_->LetraPendiente = 'H';
    e_->AcepcionPendiente = j;
    AjustarSustantivoPartitivo(ctx_, e_, c, j, 1);
    if (!ConfirmarNucleoYPosesivo()) return 3;
    const int32_t g = e_->PalabraActual;
    e_->LetraLexica[g] = 'K';
    e_->AcepcionPreseleccionada[g] = kAcepcionPendiente;
    return 10;
  }
  if (e_->SujetoTrasVerbo != 0 || e_->NumeroConcordantePendiente == 2 ||
      e_->NumeroConcordantePendiente == 3 || (Nombre(c + 3) && !DeSubcategoriaComun(c + 2, 'M'))) {
    return kAlCierrePosesivo;
  }
  AgregarAcepcionesDeIsOHas(ctx_, e_, c + 1, 1);
  e_->ReferenciaDeConcordancia = -2;
  return 10;
}

int32_t TNucleo::SinGerundio(int32_t c) {
  int32_t fin = -1;
  if (!FraseEn(c + 2, fin)) {
    if (!Puede(c + 2, 'A')) return kAlVerbo;
    const int32_t a = e_->AcepcionEncontrada;
    if (ObtenerMarcaEspecialAcepcion(e_, c + 2, a) != 2 &&
        !EsTextoInglesAcepcion(e_, c + 2, a, "best") && !EsTextoInglesAcepcion(e_, c + 2, a, "worst")) {
      return kAlVerbo;
    }
    // "John's best": the adjective heads the phrase as a noun.
    const int32_t q = e_->PosicionDeCuantificador;
    const bool uno = q >= 0 && EsTextoInglesAcepcion(e_, q, e_->AcepcionElegida[q], "one");
    AgregarAcepcionNominal(e_, c + 2, a, uno ? 2 : 1);
    fin = c + 2;
  }
  if (SujetoEn(fin)) return kAlCierrePosesivo;
  if (e_->BanderaDeSerie != 0 && Nombre(fin) &&
      ObtenerNumeroConcordanciaAcepcion(e_, fin, e_->AcepcionEncontrada) != 2 && SujetoEn(fin, 1)) {
    return kAlCierrePosesivo;
  }
  const int32_t q = e_->PosicionDeCuantificador;
  if (q >= 0 && Nombre(fin) && ObtenerNumeroAcepcion(e_, fin, e_->AcepcionEncontrada) == 1 &&
      EsTextoInglesAcepcion(e_, q, 0, "some")) {
    const uint8_t parte = BuscarAcepcionPorTraduccion(e_, q, "una parte", 'F');
    if (parte != kSinAcepcion) e_->AcepcionElegida[q] = parte;
  }
  if (e_->SujetoTrasVerbo != 0 || e_->DentroDeSubordinada != 0) return kAlCierrePosesivo;
  if (fin == c + 2 && Nombre(c + 2) && ObtenerPosicionInglesaAcepcion(e_, c + 2, e_->AcepcionEncontrada) < 0) {
    const int32_t a = e_->AcepcionEncontrada;
    if (EsTextoInglesAcepcion(e_, c + 2, a, "best") || EsTextoInglesAcepcion(e_, c + 2, a, "worst") ||
        TerminaAcepcionEn(e_, c + 2, a, "est", 3)) {
      return kAlCierrePosesivo;
    }
  }
  if (PuedeSerCategoriaEnRango(ctx_, e_, c, 'H', 4, 255)) {
    if (Nombre(c, 5) && ObtenerPosicionInglesaAcepcion(e_, c, e_->AcepcionEncontrada) < 0 && Nombre(fin, 5) &&
        ObtenerPosicionInglesaAcepcion(e_, fin, e_->AcepcionEncontrada) < 0) {
      return kAlCierrePosesivo;
    }
    if (!Nombre(fin, 9) && PuedeSerCategoriaEnRango(ctx_, e_, fin, 'H', 4, 255)) {
      int32_t finAdjetivo = -1;
      const bool dos = ObtenerNumeroAcepcion(e_, fin, e_->AcepcionEncontrada) != 2;
      if ((dos && fin != c + 2) || ReconocerFraseAdjetival(ctx_, e_, 0, c + 2, finAdjetivo, false)) {
        return kAlVerbo;
      }
    }
  }
  return kAlCierrePosesivo;
}

int32_t TNucleo::CierrePosesivo() {
  uint8_t& tipo = Marco().Tipo;
  if (tipo == 0) {
    tipo = kClausulaPosesiva;
  } else if (tipo == 1) {
    tipo = kClausulaPosesivaDeCantidad;
  }
  CerrarFrase();
  const int32_t c = e_->PalabraActual;
  ConcordarAdjetivosPendientes(
      ctx_, e_, ObtenerTipoSemanticoAcepcion(ctx_, e_, c, e_->AcepcionPendiente));
  return ConfirmarNucleoYPosesivo() ? 7 : 3;
}

// "'s" read as "has" or "is".
int32_t TNucleo::ComoVerbo(int32_t c) {
  if (ReconocerAdverbiosYParticipio(ctx_, e_, c + 1, nullptr, nullptr, kMaxLetrasDePatronDeSondeo)) {
    AgregarAcepcionesDeIsOHas(ctx_, e_, c + 1, 2);
    AgregarAcepcionesDeIsOHas(ctx_, e_, c + 1, 1);
    ElegirHaberTenerOSer(ctx_, e_, c + 1, c + 1 + e_->ValorAdverbiosYParticipio);
    return kEtapaSigue;
  }
  int32_t fin = -1;
  if (ReconocerFraseAdjetival(ctx_, e_, 0, c + 2, fin, false)) {
    AgregarAcepcionesDeIsOHas(ctx_, e_, c + 1, 1);
    return kEtapaSigue;
  }
  uint8_t& split = e_->ResultadoDeComplemento;
  if (BuscarComplemento(ctx_, e_, split, e_->CabezaDeListaDeComplemento, e_->CabezaDeComplemento,
                        false, false, false, c + 2, false)) {
    if (e_->CabezaDeComplemento == c + 2) return CierrePosesivo();
    AgregarAcepcionesDeIsOHas(ctx_, e_, c + 1, 1);
    return kEtapaSigue;
  }
  int32_t rehusado = 0;
  if (InsertarDeODonde(ctx_, e_, rehusado) || rehusado == 1) return 3;
  return kEtapaSigue;
}

int32_t TNucleo::Posesivo() {
  const int32_t c = e_->PalabraActual;
  if (!EsTextoInglesAcepcion(e_, c + 1, 0, "'s") || Puede(c + 1, 'K') ||
      e_->LetraLexica[c + 1] != kLetraAbierta) {
    return kEtapaSigue;
  }
  int32_t fin = -1;
  int32_t paso = kEtapaSigue;
  if (Puede(c + 2, 'M') && (e_->ModoDeClausulaActivo == 0 || !FraseEn(c + 2, fin))) {
    paso = Gerundio(c);
  } else {
    paso = SinGerundio(c);
  }
  if (paso == kAlCierrePosesivo) return CierrePosesivo();
  if (paso == kAlVerbo) return ComoVerbo(c);
  return paso;
}

// After the head, a gerund whose clause says something about it ("children
// playing"): the head is plural and the gerund becomes the clause's verb.
int32_t TNucleo::GerundioTrasNombre(int32_t c) {
  if (!Puede(c + 1, 'M') || e_->ComplementoDeNombre != -1 || LargoDeSerie(c + 1, 1) < 0 ||
      Nombre(c + 2 + std::max(0, LargoDeSerie(c + 1, 1))) || e_->IndicadorDeMedida != 0 ||
      e_->SujetoGerundio != 0 || e_->NumeroRequerido != 0) {
    return kEtapaSigue;
  }
  PonerNumeroAcepcion(e_, c, e_->AcepcionPendiente, 2);
  if (!Confirmar('H', e_->AcepcionPendiente)) return 3;
  const int32_t g = e_->PalabraActual;
  int32_t j = -1;
  for (int32_t k = 0; k < ContarAcepciones(e_, g) && j < 0; ++k) {
    if (ObtenerCategoriaAcepcion(e_, g, k) == 'H' - 'A' && ObtenerTiempoVerbalAcepcion(e_, g, k) == 21) j = k;
  }
  if (j < 0 && Nombre(g)) {
    // The dictionary's own noun reading of the -ing word ("recording" is
    // "registro") is its noun; one made from the verb gave "el grabar".
    j = e_->AcepcionEncontrada;
  }
  if (j < 0) {
    if (!EsPalabraIndeterminada(e_, g, 0) || !Puede(g, 'M')) return kEtapaSigue;
    const int32_t sentidos = ContarAcepciones(e_, g);
    AgregarAcepcionGerundioNominal(e_, e_->AcepcionEncontrada);
    if (ContarAcepciones(e_, g) == sentidos) return kEtapaSigue;
    j = e_->AcepcionEncontrada;
  }
  e_->LetraPendiente = 'H';
  e_->AcepcionPendiente = j;
  e_->NumeroPendiente = 1;
  e_->NumeroConcordantePendiente = 1;
  e_->GeneroPendiente = 1;
  AjustarSustantivoPartitivo(ctx_, e_, g, j, 1);
  if (AdmiteLecturaAnteTimes(ctx_, e_, g, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(ctx_, e_, e_->NivelDeSujetoActual, 1, 1, 1, g, j, -1, 0);
  }
  if (LargoDeSerie(g, 1) >= 0) {
    if (!ConfirmarPalabraYPatron(ctx_, e_, patron_.data(), acepciones_.data())) return 3;
    if (ResolverVerboDeClausula(ctx_, e_, 0) == 1) return 3;
    e_->ProgresoDeClausula = 3;
    Marco().Tipo = 5;
    return 1;
  }
  e_->CodigoDeDiagnostico = 17;
  return kEtapaSigue;
}

// The verb reading of "floor cleaning robots": the noun phrase after the
// gerund is its subject and the nouns before it its object, "robots que
// limpian piso" (the verb-first order of "working people"). Answers the
// gerund's position, -1 when a commit failed.
int32_t TNucleo::GerundioDeCompuesto(const char* patron, const uint8_t* acepciones) {
  if (!ConfirmarPalabraYPatron(ctx_, e_, patron, acepciones)) return -1;
  const int32_t g = e_->PalabraActual - 1;
  const int32_t jg = e_->AcepcionElegida[g];
  e_->LetrasAsignadas[g] = 'K';
  PonerTiempoVerbalAcepcion(e_, g, jg, 1);
  PonerPersonaAcepcion(e_, g, jg, 3);
  PonerNumeroAcepcion(e_, g, jg, 1);
  ElegirAcepcionDeVerboParaComplemento(ctx_, e_, g, 1, 1, 0);
  if (ObtenerOpcionAdjetivalPrimeraAcepcion(e_, g) != 3) PonerOpcionAdjetivalPrimeraAcepcion(e_, g, 1);
  Marco().Tipo = 3;
  return g;
}

// "There are shops selling fresh bread": the noun before the gerund is the one
// the sentence asks for, so the gerund is the present verb of a relative
// clause about it, "tiendas que venden pan fresco". The noun closes its own
// level as a head; the clause opens at the gerund, so the noun phrase after
// it stays its object; the verb takes the noun's number. The verb-first order
// put that object before "que" as the subject ("Hay pan fresco que vende
// tiendas"). Answers the gerund's position, -1 when a commit failed.
int32_t TNucleo::GerundioRelativo(int32_t p, const char* patron, const uint8_t* acepciones,
                                  int32_t numero, int32_t objeto, int32_t adverbios) {
  // The adverbs between the noun and the gerund belong to the clause ("que salen
  // silenciosamente de la habitación").
  const std::size_t largo = strnlen(patron, kMaxLetrasDePatronDeSondeo);
  const std::size_t clausula = static_cast<std::size_t>(adverbios) + 1;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> delante{};
  std::copy_n(patron, largo - clausula, delante.data());
  if (!ConfirmarPalabraYPatron(ctx_, e_, delante.data(), acepciones)) return -1;
  const int32_t nombre = p - static_cast<int32_t>(clausula);
  PonerMarcaAdjuntoAcepcion(e_, nombre, e_->AcepcionElegida[nombre], 1);
  const uint8_t tipoDelNombre = Marco().Tipo;
  if (tipoDelNombre == 0) Marco().Tipo = 10;
  const bool nivelPropio = AbrirNivelDeClausula(ctx_, e_);
  Marco().Tipo = nivelPropio ? 0 : tipoDelNombre;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> gerundio{};
  std::copy_n(patron + largo - clausula, clausula, gerundio.data());
  if (!ConfirmarPatron(ctx_, e_, gerundio.data(), acepciones + largo - clausula)) return -1;
  const int32_t g = e_->PalabraActual - 1;
  e_->LetrasAsignadas[g] = 'K';
  ElegirAcepcionDeVerboParaComplemento(ctx_, e_, g, 1, 1, 0);
  ElegirAcepcionPorCampoDelObjeto(ctx_, e_, g, objeto);
  const int32_t jg = e_->AcepcionElegida[g];
  PonerTiempoVerbalAcepcion(e_, g, jg, 1);
  PonerPersonaAcepcion(e_, g, jg, numero == 2 ? 6 : 3);
  PonerNumeroAcepcion(e_, g, jg, numero == 2 ? 2 : 1);
  if (ObtenerOpcionAdjetivalPrimeraAcepcion(e_, g) != 3) PonerOpcionAdjetivalPrimeraAcepcion(e_, g, 1);
  if (nivelPropio) {
    // "que" opens the clause, before the adverbs that came with the gerund:
    // "que silenciosamente salen".
    e_->Salidas[g - adverbios].ClaseDeInsercion = 1;
    e_->Salidas[g - adverbios].TextoInsertado.AssignPChar("que");
  } else {
    // No level of its own: the written verb-first order stays.
    Marco().Tipo = 3;
  }
  return g;
}

// "The children quietly leaving the room": adverbs between a noun and a gerund
// that has a noun phrase after it. Answers how many (at most two), with the
// pattern of adverbs and gerund; 0 when there is none.
int32_t TNucleo::AdverbiosYGerundio(char* patron, uint8_t* acepciones) {
  if (ProbarPatronDeCategorias(ctx_, e_, "CM", "00", kMaxLetrasDePatronDeSondeo, patron, acepciones)) {
    return 1;
  }
  if (ProbarPatronDeCategorias(ctx_, e_, "CCM", "000", kMaxLetrasDePatronDeSondeo, patron, acepciones)) {
    return 2;
  }
  return 0;
}

// A noun followed by a gerund and another noun ("the children playing games",
// "a running engine"): the gerund is the verb of a clause about the noun or
// an adjective of the noun after it.
int32_t TNucleo::NombreYGerundio(int32_t c) {
  if (ObtenerTipoPluralAcepcion(e_, c, e_->AcepcionPendiente) == 3) return kEtapaSigue;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> patron{};
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
  bool hm = ProbarPatronDeCategorias(ctx_, e_, "HM", "00", kMaxLetrasDePatronDeSondeo, patron.data(),
                                     acepciones.data());
  if (hm) {
    bool libre = e_->DentroDeSubordinada != 0 || !NombreYVerboTras(c - 1);
    if (!libre) {
      std::array<char, kMaxLetrasDePatronDeSondeo + 1> p2{};
      std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> a2{};
      int32_t posterior = 0;
      ReconocerSustantivoYVerbo(ctx_, e_, c - 1, 3, kMaxLetrasDePatronDeSondeo, p2.data(), a2.data(),
                                posterior);
      libre = !ReconocerGrupoVerbal(ctx_, e_, 0, c - 1 + static_cast<int32_t>(strnlen(p2.data(), p2.size())),
                                    3, 0);
    }
    hm = libre && !EsTextoInglesAcepcion(e_, c + 1, 0, "'s");
  }
  int32_t adverbios = 0;
  if (!hm && !ProbarPatronDeCategorias(ctx_, e_, "M", "0", kMaxLetrasDePatronDeSondeo, patron.data(),
                                       acepciones.data())) {
    // Only before the clause's verb, where the noun is a subject: after a
    // verb of perception the gerund is that verb's ("I saw them quietly leaving").
    if (e_->VerboDeClausula >= 0) return kEtapaSigue;
    adverbios = AdverbiosYGerundio(patron.data(), acepciones.data());
    if (adverbios == 0) return kEtapaSigue;
  }
  const int32_t p = c + static_cast<int32_t>(strnlen(patron.data(), patron.size()));
  int32_t h = -1;
  if (!FraseEn(p + 1, h)) return kEtapaSigue;
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> hh{};
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> ahh{};
  if (ProbarPatronDeCategorias(ctx_, e_, "HH", "00", kMaxLetrasDePatronDeSondeo, hh.data(), ahh.data()) &&
      !TerminaAcepcionEn(e_, c + 1, ahh[0], "ng", 2)) {
    if (!ConfirmarPalabraYPatron(ctx_, e_, hh.data(), ahh.data())) return 3;
    return kEtapaReinicia;
  }
  if (!DeSubcategoriaComun(p, 'M') || EsVerboConOracionQue(e_, p, e_->AcepcionEncontrada)) {
    return kEtapaSigue;
  }
  const int32_t opcion = ObtenerOpcionAdjetivalPrimeraAcepcion(e_, p);
  int32_t lectura = 0;  // 1 verb, 2 adjective, 0 undecided
  bool relativa = false;  // the verb reading is about the noun before the gerund
  if (opcion == 3 || (opcion != 4 && EsPalabraConGuion(e_, p - 1))) lectura = 1;
  auto numero = [&](int32_t w) {
    return Nombre(w) ? ObtenerNumeroAcepcion(e_, w, e_->AcepcionEncontrada) : 0;
  };
  const int32_t antes = numero(p - 1 - adverbios);
  // An adverb after the noun ends its phrase: the gerund modifies no
  // compound, it is the verb of a clause about that noun.
  if (adverbios > 0) {
    if (antes == 0) return kEtapaSigue;
    lectura = 1;
    relativa = true;
  }
  const int32_t despues = numero(h);
  if (lectura == 0 && e_->NumeroRequerido != 0) {
    const bool a = CoincidenValoresOAmbos(antes, e_->NumeroRequerido);
    const bool b = CoincidenValoresOAmbos(despues, e_->NumeroRequerido);
    if (a && !b) {
      lectura = 1;
      relativa = true;
    }
    if (b && !a) lectura = 2;
  }
  if (lectura == 0 && antes != despues && e_->NumeroRequerido == 0 && e_->SujetoTrasVerbo == 0) {
    auto presente = [&](int32_t n) {
      const int32_t largo = LargoDeSerie(h, n);
      if (largo < 0) return false;
      const int32_t v = h + largo;
      const int32_t j = acepciones_[static_cast<std::size_t>(largo - 1)];
      if (EsTextoInglesAcepcion(e_, v, j, "be")) return EsTokenFormaDeBe(e_, v, n);
      return ObtenerTiempoVerbalAcepcion(e_, v, j) == 1;
    };
    if (presente(despues)) lectura = 1;
    else if (presente(antes)) {
      lectura = 1;
      relativa = true;
    }
  }
  // "The man selling fresh bread": with the numbers alike nothing above
  // decides, but a phrase after the gerund that opens with a word that
  // cannot be a noun ("fresh", "a") cannot be the head of a compound the
  // gerund modifies; it is the gerund's object, and the noun before it the
  // head of a relative clause. "The floor cleaning robot" keeps its compound.
  if (lectura == 0 && e_->NumeroRequerido == 0 && antes != 0 && antes == despues && h > p + 1 &&
      !Nombre(p + 1)) {
    lectura = 1;
    relativa = true;
  }
  if (lectura == 0 && Nombre(p - 1)) {
    const int32_t rangoAntes = ObtenerRangoDeSubcategoria(e_, p - 1, e_->AcepcionEncontrada);
    const int32_t rangoDespues = Nombre(h) ? ObtenerRangoDeSubcategoria(e_, h, e_->AcepcionEncontrada) : 0;
    if (rangoAntes != 0 && rangoDespues != 0 && rangoAntes < rangoDespues &&
        (Nombre(h, 5) || !Nombre(c + 1)) && e_->UltimaPosicionConExpresion != c + 2) {
      e_->UltimaPosicionConExpresion = c + 2;
      if (BuscarExpresionVerbal(ctx_, e_, p, c + 2) <= 1) lectura = 1;
    }
  }
  if (lectura == 1) {
    const int32_t g = relativa ? GerundioRelativo(p, patron.data(), acepciones.data(), antes, h, adverbios)
                               : GerundioDeCompuesto(patron.data(), acepciones.data());
    if (g < 0) return 3;
    if (h >= 0 && EsPalabraIndeterminada(e_, h, 'H')) {
      e_->LetraLexica[h] = 'H';
      e_->AcepcionPreseleccionada[h] = kAcepcionPendiente;
    }
    return 7;
  }
  if (lectura == 2) {
    if (numero(p - 1) == 2 && Puede(p, 'M')) PonerPersonaAcepcion(e_, p, e_->AcepcionEncontrada, 6);
    PonerOpcionAdjetivalPrimeraAcepcion(e_, p, 2);
    const int32_t rangoGerundio =
        Puede(p, 'M') ? ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada) : 0;
    if (EsPalabraIndeterminada(e_, c + 1, 'H') && Nombre(c + 1) &&
        ObtenerRangoAcepcion(e_, c + 1, e_->AcepcionEncontrada) >= rangoGerundio &&
        !Nombre(c, 5)) {
      e_->LetraLexica[c + 1] = 'H';
      e_->AcepcionPreseleccionada[c + 1] = kAcepcionPendiente;
    }
  }
  return kEtapaSigue;
}

int32_t TNucleo::Participio(uint8_t complemento) {
  const int32_t c = e_->PalabraActual;
  // "working people": a gerund before a noun of a person or thing reads as
  // the present verb of a clause about it.
  if (Marco().Tipo == 0 &&
      (c == 0 || (e_->LetrasAsignadas[c - 1] != 'A' && e_->LetrasAsignadas[c - 1] != 'H')) &&
      PuedeSerCategoriaEnRango(ctx_, e_, c + 1, 'H', 6, 255) && Puede(c, 'M') &&
      !EsVerboConOracionQue(e_, c, e_->AcepcionEncontrada)) {
    const int32_t g = e_->AcepcionEncontrada;
    const int32_t opcion = ObtenerOpcionAdjetivalPrimeraAcepcion(e_, c);
    if (opcion == 255 || opcion == 1 || opcion == 3) {
      PonerOpcionAdjetivalPrimeraAcepcion(e_, c, 1);
      Marco().Tipo = 3;
      PonerTiempoVerbalAcepcion(e_, c, g, 1);
      PonerPersonaAcepcion(e_, c, g, 3);
      PonerNumeroAcepcion(e_, c, g, 1);
      if (!Confirmar('K', g)) return 3;
      return kEtapaReinicia;
    }
    e_->CodigoDeDiagnostico = 16;
  }
  if (e_->ComplementoNominal == 0 || EsPalabraConGuion(e_, c)) {
    Nombre(c);
    const int32_t j = e_->AcepcionEncontrada;
    e_->AcepcionPendiente = j;
    e_->LetraPendiente = 'H';
    e_->GeneroPendiente = ObtenerGeneroAcepcion(e_, c, j);
    const bool concordante = !EsPalabraConGuion(e_, c) && !Nombre(c + 1, 5) &&
                             e_->LetraLexica[c + 1] != 'H' && e_->FinDeFraseNominal < c &&
                             (e_->NumeroRequerido == 0 ||
                              CoincidenValoresOAmbos(e_->NumeroRequerido,
                                                     e_->NumeroConcordantePendiente));
    if (complemento == 12 || (complemento == 11 && concordante)) {
      e_->ComplementoDeNombre = c;
      const int32_t largo = LargoDeSerie(c, e_->NumeroDeSujeto);
      const bool gerundio = Puede(c + 1, 'M');
      if ((largo < 0 && gerundio) ||
          (largo >= 0 && (e_->ComplementoPendiente == 0 || gerundio ||
                          ReconocerGrupoVerbal(ctx_, e_, -1, c + largo + 1,
                                               e_->NivelDeSujetoActual, 0)))) {
        const int32_t k = c + std::max(largo, 1) + 1;
        if ((e_->ComplementoPendiente != 0 || complemento == 12 || Puede(k, 'N') || Puede(k, ',') ||
             EsTextoInglesAcepcion(e_, k, 0, "when") || LargoDeSerie(k - 1, e_->NumeroDeSujeto) >= 0 ||
             (Puede(k, 'B', 2) && !Puede(k, 'G'))) &&
            e_->ObjetoEInfinitivo == 0 && e_->SujetoTrasVerbo == 0) {
          e_->ComplementoNominal = 1;
        }
      }
    }
  }
  const int32_t tras = GerundioTrasNombre(c);
  if (tras != kEtapaSigue) return tras;
  return NombreYGerundio(c);
}

}  // namespace

int32_t AnalizarPosesivoTrasNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return TNucleo(contexto, estado).Posesivo();
}

int32_t AnalizarParticipioJuntoAlNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t complementoDelNucleo) {
  return TNucleo(contexto, estado).Participio(complementoDelNucleo);
}

}  // namespace parlino
