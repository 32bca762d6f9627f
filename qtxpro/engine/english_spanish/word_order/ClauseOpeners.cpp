#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"

#include <algorithm>
#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ExclamativeHow.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeDispatcherSteps.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

// "either"/"neither": after a verb inside a clause it is an adverb or a conjunction; before a
// verb run with no subject of its own a pronoun ("neither came"); before an article or a
// determiner a conjunction ("either the red or ..."); otherwise an adjective ("either side").
int32_t AnalizarEitherNeither(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t,
                              uint8_t*, int32_t) {
  if (e == nullptr) return 0;
  TVueltaDeGrado v{contexto, e};
  const int32_t w = v.W();
  if (w < 0 || w > kUltimaPalabra) return 0;
  if (!v.Es(w, 'B') || !(v.Hallado(w, "either") || v.Hallado(w, "neither"))) return 0;
  const int32_t verbo = e->VerboDeClausula;
  if (e->DentroDeSubordinada != 0 || (e->PosicionDeReinicio > 0 && verbo >= 0)) {
    if (v.Es(w, 'C') && verbo >= 0 &&
        ObtenerModoDePersonaAcepcion(e, verbo, e->AcepcionElegida[verbo]) == 1) {
      v.PendienteHallada('C');
      const uint8_t pendiente = e->AcepcionPendiente;
      if (verbo == w - 1 && ObtenerSubcategoriaAcepcion(e, verbo, e->AcepcionElegida[verbo]) < 8 &&
          (v.Mayor(verbo, 'K', 7) || v.Es(verbo, 'K', 5))) {
        ElegirAcepcionDeVerboParaComplemento(contexto, e, verbo, 1, 0,
                                             ObtenerClaseDeConjugacion(e, verbo));
      }
      v.Pendiente('C', pendiente);
      v.Confirmar();
      return 1;
    }
    v.Es(w, 'B');
    v.ConfirmarComo('B');
    return 1;
  }
  if (v.Es(w, 'F') && v.Serie(w, 6, 1) && !v.Sujeto(1, w + 1, nullptr, 3) && v.Es(w, 'F')) {
    return v.ConfirmarComo('F') ? 2 : 1;
  }
  if (v.Es(w + 1, 'I') || PuedeSerCategoriaEnRango(contexto, e, w + 1, 'A', 2, 9) ||
      !v.Es(w, 'A')) {
    v.Es(w, 'B');
    v.ConfirmarComo('B');
    return 1;
  }
  v.Es(w, 'A');
  if (!v.ConfirmarComo('A')) return 1;
  e->PosicionDeEitherAdjetivo = w;
  const int32_t q = v.W();
  return v.Es(q, 'H') || v.Frase(q, 0, 1) ? 3 : 0;
}

// "when leaving the house": with no subject of its own after the conjunction, it reads as a
// preposition ("al") and the gerund after its adverbs becomes the infinitive.
int32_t IniciarClausulaIfWhen(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  const int32_t w = e->PalabraActual;
  if (w < 0 || w > kUltimaPalabra) return 0;
  auto Es = [&](int32_t p, char letra) { return PuedeSerCategoria(contexto, e, p, letra, 0); };
  auto Primera = [&](const char* t) { return EsTextoInglesAcepcion(e, w, 0, t); };
  auto Sujeto = [&](uint8_t modo) {
    int32_t fin = -1;
    uint8_t predicado = 0;
    return ReconocerSujeto(contexto, e, modo, 0, 0, fin, predicado, w + 1, 0, 0, 0);
  };
  const uint8_t modo = !Es(w, 'G') ? 1 : (Primera("for") ? 3 : 2);
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
  if (e->LetraLexica[w] == 'B' || !(Primera("while") || Primera("when") || Primera("if")) ||
      !ReconocerAdverbiosAntesDeVerbo(contexto, e, w, kMaxLetrasDePatronDeSondeo, patron,
                                      sentidos) ||
      (Sujeto(5) && Sujeto(modo))) {
    return 0;
  }
  e->PosicionDeConjuncion = w;
  GuardarPuntoDeControl(e, 3);
  int32_t sentido = -1;
  if (Es(w, 'G')) {
    const int32_t g = e->AcepcionEncontrada;
    for (const char* t : {"while", "when", "if"}) {
      if (EsTextoInglesAcepcion(e, w, g, t)) sentido = g;
    }
  }
  if (sentido < 0) sentido = AgregarAcepcionAl(e, w);
  if (sentido < 0 || sentido == kSinAcepcion) return 2;
  e->LetraPendiente = 'G';
  e->AcepcionPendiente = static_cast<uint8_t>(sentido);
  if (!ConfirmarPalabraYAvanzar(contexto, e)) return 2;
  if (e->DentroDeSubordinada == 0) e->SubordinadaInicial = 1;
  e->IndicadorClausulaIfWhen = 1;
  e->GerundioTrasNexo = 1;
  e->AdverbioAntesDeGerundio = 0;
  if (!ConfirmarPatron(contexto, e, patron, sentidos)) return 2;
  if (e->PalabraActual > 0) --e->PalabraActual;
  e->LetrasAsignadas[e->PalabraActual] = '\0';
  e->PreposicionAnteGerundio = -2;
  return 1;
}

namespace {

// The first word before the current one committed as an adverb "rather" (kind 1) or
// "better" (kind 2); -1 when none.
int32_t PosicionDeRatherOBetter(TRegGlobalIng* e, int32_t& tipo) {
  tipo = 0;
  for (int32_t p = std::min(e->PalabraActual, kUltimaPalabra + 1) - 1; p >= 0; --p) {
    if (e->LetrasAsignadas[p] != 'C') continue;
    if (EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "rather")) tipo = 1;
    else if (EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "better")) tipo = 2;
    if (tipo != 0) return p;
  }
  return -1;
}

}  // namespace

int32_t BuscarRatherOBetter(TArchivosDiccionario*, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  int32_t tipo = 0;
  PosicionDeRatherOBetter(e, tipo);
  return tipo;
}

// "I think he is here": a that-clause verb (or "point out") followed by a subject and a verb
// that agrees with it reads as a clause without "that".
bool ReconocerClausulaSinQue(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                             uint8_t sujetos, uint8_t consider, int32_t& fin) {
  if (e == nullptr || c < 1 || c > kUltimaPalabra) return false;
  TVueltaDeGrado v{contexto, e};
  int32_t n = 0;
  if (!v.Serie(c - 1, 6, 3, &n) || n < 1) return false;
  const int32_t verbo = c - 1 + n;
  const uint8_t s = v.sentidos[n - 1];
  int32_t tras = verbo + 1;
  if (EsTextoInglesAcepcion(e, verbo, s, "point") && v.Primera(verbo + 1, "out")) {
    ++tras;
  } else if (!EsVerboConOracionQue(e, verbo, s)) {
    return false;
  }
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (ObtenerConcordanciaDeFraseNominal(contexto, e, tras, persona, 0, 0, 0, 0, 0, genero,
                                        nucleo) == 0 ||
      nucleo < 0) {
    return false;
  }
  fin = nucleo;
  if (sujetos != 0 && !(v.Es(nucleo, 'H', 4) || v.Es(nucleo, 'H', 5))) {
    const bool nombre = nucleo >= tras && v.Mayor(nucleo, 'H', 5);
    const bool propio = v.Es(nucleo, 'H') &&
                        ObtenerMarcaNombrePropioAcepcion(e, nucleo, e->AcepcionEncontrada) == 1;
    if (!nombre && !propio) return false;
  }
  // The subject's own verb agrees with it.
  if (!v.Serie(nucleo, 6, persona == 3 ? 1 : 2)) return false;
  return !(consider != 0 && EsTextoInglesAcepcion(e, verbo, s, "consider") &&
           PuedeSerImperativo(contexto, e, verbo) && persona != 1);
}

namespace {

// "how tall is he", "how fast he runs": "how" reads "qu\xE9 tan" before an adjective or adverb
// phrase, "cómo" otherwise, and opens the clause that follows it.
class THowAdjetivo {
 public:
  THowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e) : v_{contexto, e}, e_(e) {}

  int32_t Leer() {
    verbo_ = e_->VerboDeClausula;
    auxiliar_ = e_->PosicionAuxiliarDeRelativo;
    e_->PosicionDeHow = -1;
    const int32_t r = Cuerpo();
    e_->VerboDeClausula = verbo_;
    e_->PosicionAuxiliarDeRelativo = auxiliar_;
    return r;
  }

 private:
  int32_t Cuerpo() {
    switch (TraducirQueAdjetivo(v_.c, e_)) {
      // 2: the phrase was read and a special sign follows; handled like 1.
      case 1:
      case 2: return 1;
      case 3: return 2;
      default: break;
    }
    if (e_->VerboEnSubordinada == 0 || e_->BloqueoDeQue != 0) {
      AbrirNivelDeSujeto(v_.c, e_);
      e_->SujetoSubordinado = 1;
      e_->NumeroDeSujeto = 1;
    }
    how_ = v_.W();
    if (how_ < 0 || how_ > kUltimaPalabra || !v_.Es(how_, 'C')) return 1;
    const bool abierta = v_.Abierta(how_, 'C');
    if (!v_.ConfirmarComo('C')) return 1;
    if (!abierta && e_->AcepcionElegida[how_] != 1) return 1;
    e_->FinDeClausulaAdverbial = -1;
    e_->PosicionDeQue = -1;
    if (e_->VerboDeClausula >= 0) {
      e_->VerboDeReferencia = e_->VerboDeClausula;
      e_->MarcaDeClausulaA = 5;
    }
    const uint8_t queTan = BuscarAcepcionPorTraduccion(e_, how_, "qu\xE9 tan", 'C');
    if (queTan != kSinAcepcion) e_->AcepcionElegida[how_] = queTan;
    e_->VerboEnSubordinada = 0;
    e_->VerboDeClausula = -1;
    e_->PosicionAuxiliarDeRelativo = -1;
    const int32_t a = v_.W();
    int32_t ha = -1;
    int32_t ga = -1;
    const bool h = ReconocerFraseAdjetival(v_.c, e_, -1, a, ha, false);
    const bool g = BuscarFinDeAdverbios(v_.c, e_, a, ga);
    int32_t s = -1;
    // The phrase read by the adjective group: "qué tan" + adjective + the inverted clause.
    auto Adjetivo = [&] {
      int32_t informe = 0;
      if (AplicarReglasBothEnoughOwn(v_.c, e_, verbo_, informe) != 0) {
        e_->OrdenInvertido = 1;
        e_->PosicionDeHow = a;
        if (v_.Sujeto(5, v_.W(), &s)) PasoS(s, false);
        return 1;
      }
      if (informe == 2) return 1;
      // "how tall is he": a one-word adjective before the inverted clause, which the group
      // leaves alone when no clause verb is open yet, reads as the bare adjective below.
      return AdjetivoSolo() ? 1 : PasoD();
    };
    if (h && (!g || ha >= ga)) return Adjetivo();
    if (g) {
      int32_t fallo = 0;
      if (!ConsumirAdverbios(v_.c, e_, fallo)) return Adjetivo();
      e_->OrdenInvertido = 1;
      if (v_.Sujeto(5, v_.W(), &s)) PasoS(s, true);
      return 1;
    }
    return AdjetivoSolo() ? 1 : PasoD();
  }

  // An adjective right before the inverted clause: "qu� tan" + adjective, its clause after it.
  bool AdjetivoSolo() {
    const int32_t a = v_.W();
    int32_t s = -1;
    if (!(v_.Es(a, 'A', 1) || v_.Mayor(a, 'A', 9))) return false;
    // "how big a house it is": the predicate noun the adjective is fronted with stands between
    // the adjective and the clause; the clause that opens at it takes it in.
    int32_t predicado = -1;
    const bool conPredicado = v_.Es(a + 1, 'I', 2) && v_.Frase(a + 1, 0, 0, &predicado) &&
                              predicado > a + 1 && v_.Sujeto(5, predicado + 1, &s);
    if (conPredicado || v_.Sujeto(5, a + 1, &s)) {
      e_->PosicionDeHow = a;
      v_.Es(a, 'A');
      if (v_.ConfirmarComo('A')) PasoS(s, false);
      return true;
    }
    // The question order: the verb, then its subject ("how tall is he?").
    int32_t fin = -1;
    if (!v_.Es(a + 1, 'K') || !(v_.Es(a + 2, 'F') || v_.Frase(a + 2, 0, 0, &fin))) return false;
    v_.Es(a, 'A');
    if (!v_.ConfirmarComo('A')) return true;
    e_->OrdenInvertido = 1;
    e_->PosicionDeHow = a;
    return true;
  }

  // The clause after the phrase: its verb at s.
  void PasoS(int32_t s, bool forzado) {
    const int32_t how = e_->PosicionDeHow;
    const bool c1 = v_.Complemento(s + 1);
    int32_t cabeza = -1;
    int32_t primera = -1;
    const bool c2 = s >= 0 && HayClausulaTrasExpresionVerbal(v_.c, e_, cabeza, primera, s, s + 1, 0, 0);
    if (s >= 0 && s <= kUltimaPalabra) {
      if (c2 || forzado) {
        e_->LetraLexica[s] = 'K';
        e_->AcepcionPreseleccionada[s] = kAcepcionPendiente;
      } else if (!c1 && v_.Abierta(s, 'K') && v_.Es(s, 'K', 6)) {
        e_->LetraLexica[s] = 'K';
        e_->AcepcionPreseleccionada[s] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      }
    }
    verbo_ = -1;
    auxiliar_ = -1;
    v_.AbrirNivel(0);
    const bool comun = PuedeSerCategoriaEnSubcategoriasComunes(v_.c, e_, s, 'K') && (c1 || c2);
    const bool enlace = (v_.Es(s + 1, 'B', 1) || v_.Es(s + 1, ',')) && v_.Serie(s + 1, 6, 3);
    if (e_->OrdenInvertido == 0 && !comun && !enlace) {
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 22;
    }
    e_->PosicionDeHow = how;
  }

  // "how" alone: "cómo".
  int32_t PasoD() {
    if (v_.Abierta(how_, 'C')) {
      const uint8_t como = BuscarAcepcionPorTraduccion(e_, how_, "c\xF3mo", 'C');
      if (como != kSinAcepcion) e_->AcepcionElegida[how_] = como;
    }
    v_.AbrirNivel(1);
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 24;
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 2> sentidos{};
    std::array<char, kMaxLetrasDePatronDeSondeo + 2> letras{};
    int32_t largo = 0;
    if ((e_->BloqueoDeQue == 0 && e_->PreposicionTrasSujeto != 0) ||
        (e_->DentroDeSubordinada != 0 &&
         !ReconocerInfinitivoConTo(v_.c, e_, v_.W() - 1, sentidos, letras, largo))) {
      ReiniciarAnalisis(v_.c, e_, 1);
      verbo_ = -1;
      auxiliar_ = -1;
    }
    e_->PreposicionTrasSujeto = 0;
    return 1;
  }

  TVueltaDeGrado v_;
  TRegGlobalIng* e_;
  int32_t verbo_ = -1;
  int32_t auxiliar_ = -1;
  int32_t how_ = -1;
};

}  // namespace

int32_t TraducirHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  return THowAdjetivo(contexto, e).Leer();
}

// "however difficult, ...": "por muy difícil que sea, ...".
bool TraducirHoweverQueSea(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return false;
  TVueltaDeGrado v{contexto, e};
  const int32_t w = v.W();
  if (w < 0 || w > kUltimaPalabra) return false;
  if (!v.Es(w, 'C') || !v.Hallado(w, "however")) return false;
  int32_t fin = -1;
  if (!ReconocerFraseAdjetival(contexto, e, -1, w + 1, fin, false) &&
      !BuscarFinDeAdverbios(contexto, e, w + 1, fin)) {
    return false;
  }
  if (fin < w + 1 || !(v.Es(fin + 1, ',') || v.Es(fin + 1, 'N'))) return false;
  v.Pendiente(',', 0);
  if (!v.Confirmar()) return true;
  PonerTraduccionAcepcion(e, w, 0, "por muy");
  int32_t valor = 0;
  if (AplicarReglasBothEnoughOwn(contexto, e, e->VerboDeClausula, valor) == 0) {
    int32_t fallo = 0;
    ConsumirAdverbios(contexto, e, fallo);
  }
  // After the phrase, also while the rules above leave its last word for a later step.
  e->Salidas[fin].ClaseDeInsercion = 2;
  e->Salidas[fin].TextoDeSalida.AssignPChar("que sea");
  if (v.Es(v.W(), ',')) {
    v.Pendiente(',', 0);
    v.Confirmar();
  }
  return true;
}

// "he stayed rather than go": "than" reads "antes que" and the verb after it stays in the
// infinitive; the clause it opens shares the first verb's subject.
int32_t TraducirRatherThan(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  TVueltaDeGrado v{contexto, e};
  const int32_t w = v.W();
  const int32_t verbo = e->VerboDeClausula;
  if (w < 0 || w > kUltimaPalabra || verbo < 0 || !v.Es(w, 'B', 2)) return 0;
  const bool than = v.Hallado(w, "than");
  if (!(v.Hallado(w, "rather than") || v.Hallado(w, "better than") ||
        (than && BuscarRatherOBetter(contexto, e) != 0))) {
    return 0;
  }
  const uint8_t sentido = static_cast<uint8_t>(e->AcepcionEncontrada);
  int32_t informe = 0;
  if (!v.AlsoSelfPlease(w, verbo, 0, informe)) return 0;
  v.Pendiente('B', sentido);
  if (!v.Confirmar()) return 1;
  if (!v.AlsoSelfPlease(w, verbo, 1, informe)) {
    e->AdmiteFormasNoFinitas = 0;
    return informe == 2 ? 1 : 0;
  }
  v.AbrirNivel(0);
  if (EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], "than")) {
    PonerTraduccionAcepcion(e, w, e->AcepcionElegida[w], "antes que");
    // "antes que" says "rather than" whole: the adverb before it goes unsaid
    // (it kept its degree reading, "bastante").
    int32_t tipo = 0;
    const int32_t rather = PosicionDeRatherOBetter(e, tipo);
    if (tipo == 1) PonerTraduccionAcepcion(e, rather, e->AcepcionElegida[rather], "");
  }
  if (v.patron[0] != '\0' && !ConfirmarPatron(contexto, e, v.patron, v.sentidos)) return 1;
  if (e->SubjuntivoPendiente != 0) LimpiarMarcaSegunTiempo(e, verbo);
  if (ResolverVerboDeClausula(contexto, e, 0) == 1) return 1;
  e->AdmiteFormasNoFinitas = 0;
  const int32_t nuevo = e->VerboDeClausula;
  if (nuevo >= 0) PonerTiempoVerbalAcepcion(e, nuevo, e->AcepcionElegida[nuevo], 0);
  e->PreposicionAntesDeSujeto = 0;
  e->OrdenInvertidoPendiente = 0;
  e->ContadorDeSujetos = 0;
  e->ContadorDeLexico = 0;
  if (informe == 1) return 2;
  if (e->EstadoDeVerbo == 1) return 3;
  e->EstadoDeVerbo = 0;
  return 4;
}

}  // namespace parlino
