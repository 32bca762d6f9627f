#include "qtxpro/engine/english_spanish/word_order/ComparisonClauses.h"

#include <algorithm>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

namespace {

bool EsCalificativo(TRegGlobalIng* e, int32_t k) {
  const int32_t sub = SubcategoriaDe(e, k);
  return LetraDe(e, k) == 'A' && (sub == 1 || sub == 10 || sub == 11);
}

// A degree adverb: plural type 1 or subcategory 8.
bool EsAdverbioDeGrado(TRegGlobalIng* e, int32_t k) {
  return LetraDe(e, k) == 'C' &&
         (SubcategoriaDe(e, k) == 8 || ObtenerTipoPluralAcepcion(e, OrigenDe(e, k), SentidoDe(e, k)) == 1);
}

class Comparacion {
 public:
  Comparacion(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula, uint8_t rerun,
              uint8_t escribirDe, uint8_t registrarAdverbio)
      : contexto_(contexto), e_(e), clausula_(clausula), rerun_(rerun), escribirDe_(escribirDe),
        registrarAdverbio_(registrarAdverbio) {}

  void Aplicar() {
    const int32_t n = ContarPalabrasDestino(e_);
    s_ = e_->NivelesDeClausula[clausula_].InicioDeClausula;
    e_fin_ = FinDeClausulaDestino(e_, clausula_);
    if (e_fin_ < s_) return;
    if (!EnOrdenDestino(e_, e_fin_) && !EnOrdenDestino(e_, s_) &&
        !(clausula_ > 0 && e_fin_ > 0 && LetraDe(e_, e_fin_ - 1) == 'F')) {
      return;
    }
    // Every place the rule reads stays inside the target order.
    e_fin_ = std::min(e_fin_, n - 1);
    s_ = std::max(s_, 0);
    if (e_fin_ < s_) return;
    if (SoloConcordancia()) return;
    NucleoDeLaClausulaAnterior();

    int32_t desde = e_fin_;
    for (int32_t k = e_fin_; k >= s_; --k) {
      if (LetraDe(e_, k) == 'C' && InglesPrimeroDe(e_, k, "as") && (k == s_ || LetraDe(e_, k - 1) != ',')) {
        as_ = k;
        desde = k;
        break;
      }
    }
    for (int32_t p = desde; p >= s_; --p) Examinar(p);
    if (nucleo_ >= 0 && nucleo_ != pronombre_) Procesar(s_ - 1);
    EscribirConjunciones();
  }

 private:
  void Concordar(int32_t k, const TLecturaDestino& l) { ConcordarConLectura(contexto_, e_, k, l); }

  // The letter of target word k, past the words committed without a category, which print
  // nothing (the article dropped from "what a day").
  char LetraTrasBlancos(int32_t k) const {
    while (k < e_fin_ && LetraDe(e_, k) == ' ') ++k;
    return LetraDe(e_, k);
  }

  void TomarNucleo(int32_t k) {
    nucleo_ = k;
    pronombre_ = -1;
    lectura_ = LeerLecturaDestino(e_, k);
    leida_ = true;
  }

  // After a clause of kind 20, 21 or 3 the clause only agrees with the last
  // noun before it.
  bool SoloConcordancia() {
    if (clausula_ < 2) return false;
    const int32_t anterior = e_->NivelesDeClausula[clausula_ - 1].MarcoDeClausula.Tipo;
    if (anterior != 20 && anterior != 21 && anterior != 3) return false;
    int32_t w = std::min(s_, kUltimaPalabra);
    while (w >= 0 && e_->LetrasAsignadas[w] != 'H') --w;
    if (w < 0) return true;
    int32_t t = 0;
    while (t <= e_fin_ && OrigenDe(e_, t) != w) ++t;
    if (t > e_fin_) return true;
    const TLecturaDestino lectura = LeerLecturaDestino(e_, t);
    Concordar(e_fin_, lectura);
    for (int32_t k = s_; k <= e_fin_; ++k) {
      if (LetraDe(e_, k) == 'A') Concordar(k, lectura);
    }
    return true;
  }

  // Without a noun of its own the clause takes its head from the clause
  // before: the lower bound moves down to it.
  void NucleoDeLaClausulaAnterior() {
    for (int32_t k = e_fin_; k >= s_; --k) {
      if (LetraDe(e_, k) == 'H') return;
    }
    if (clausula_ <= 1) return;
    const int32_t inicio = std::max(e_->NivelesDeClausula[clausula_ - 1].InicioDeClausula, 0);
    const int32_t fin = std::min(FinDeClausulaDestino(e_, clausula_ - 1), e_fin_);
    for (int32_t k = fin; k >= inicio; --k) {
      if ((LetraDe(e_, k) == 'H' && TieneMarcaAdjuntoDe(e_, k)) || LetraDe(e_, k) == 'F') {
        s_ = k;
        nucleoFuera_ = true;
        return;
      }
    }
  }

  // The participles after the head reach only to the group the scan closed
  // before it: that group's determiner agrees with its own noun ("la playa
  // este fin de semana", not "esta fin de semana").
  void ConcordarParticipios(int32_t desde) {
    const int32_t sub = SubcategoriaDe(e_, nucleo_);
    const int32_t hasta = grupoCerrado_ >= 0 ? std::min(e_fin_, grupoCerrado_ - 1) : e_fin_;
    for (int32_t k = desde + 1; k <= hasta; ++k) {
      if (LetraDe(e_, k) != 'A') continue;
      Concordar(k, lectura_);
      PonerRelativoEnParticipio(contexto_, e_, k, k, lectura_.Numero == 2 ? 6 : 3, lectura_.Genero,
                                sub > 6 && sub != 255 ? 1 : 0);
    }
  }

  bool CierraAntes(int32_t p) {
    const char letra = LetraDe(e_, p);
    const int32_t sub = SubcategoriaDe(e_, p);
    if (letra == 'I') return true;
    if (letra != 'A') return false;
    if (sub != 1 && sub != 10 && sub != 11) return true;
    if (sub != 10) return false;
    if (p == 0) return true;
    const char antes = LetraDe(e_, p - 1);
    const bool excepcion =
        antes == ',' || EsConjuncionCoordinante(e_, p - 1) ||
        EsOrdinalEnCifrasAcepcion(e_, OrigenDe(e_, p - 1), SentidoDe(e_, p - 1)) ||
        EsAdverbioDeGrado(e_, p - 1) || (InglesDe(e_, p, "more") && (antes == 'A' || antes == 'I'));
    return !excepcion;
  }

  void Examinar(int32_t p) {
    const char letra = LetraDe(e_, p);
    if (letra == 'H' && !TieneMarcaAdjuntoDe(e_, p)) {
      if (nucleo_ < 0 && !nucleoFuera_ && rerun_ == 0) e_->CodigoDeDiagnostico = 15;
    } else if (letra == 'H') {
      const bool cierraGrupo = nucleo_ >= 0;
      if (cierraGrupo) Procesar(p);
      TomarNucleo(p);
      Concordar(p, lectura_);
      if (!cierraGrupo) ConcordarParticipios(as_ >= 0 ? as_ : p);
    } else if (letra == ',' && nucleo_ >= 0 && p + 1 == nucleo_ && nucleo_ != pronombre_ &&
               !GrupoAbiertoAntesDeComa(e_, s_, p)) {
      // A comma right before the head ends its group unless a determiner opened the group
      // before it ("a smooth, quite narrow, sole"): what stands before it is not the head's
      // ("Sadly, girls, ..."), and moving the head over it left the comma behind it doubled
      // ("Las chicas tristemente,, ...").
      Procesar(p);
      nucleo_ = -1;
      pronombre_ = -1;
    } else if (letra == 'C' && nucleo_ >= 0) {
      // stays in the group
    } else if (letra == 'F' && nucleo_ < 0) {
      TomarNucleo(p);
      pronombre_ = p;
      if (!(p > 0 && InglesPrimeroDe(e_, p, "all"))) {
        Concordar(p, lectura_);
        ConcordarParticipios(as_ >= 0 ? as_ : p);
      }
    } else if (CierraAntes(p)) {
      Concordar(p, lectura_);
      if (nucleo_ >= 0) {
        grupoCerrado_ = p;
        const int32_t h = Procesar(p - 1);
        if (cantidad_ >= 0 && mas_ >= 0 && cantidad_ != mas_) MoverPalabraDestino(e_, mas_, h);
        nucleo_ = -1;
        pronombre_ = -1;
      }
    } else if (letra == 'A') {
      // Before any head has been read the reading is only the starting one;
      // agreeing with it would write a participle's relative for a singular
      // head of no gender ("la mujer a lo que se refiere"). The head's
      // participle agreement reaches these adjectives.
      if (leida_ && (nucleo_ < 0 || nucleo_ != pronombre_)) Concordar(p, lectura_);
    } else {
      const bool nucleoPronombre = nucleo_ >= 0 && nucleo_ == pronombre_;
      if (EsPronombreNoPosesivo(e_, p, 0) && (!nucleoPronombre || p + 1 == pronombre_)) {
        Concordar(p, lectura_);
      }
      if (registrarAdverbio_ != 0 && letra == 'C' && SubcategoriaDe(e_, p) == 12) adverbio_ = p;
    }
  }

  // The group from p+1 to the head; answers the head's place afterwards.
  int32_t Procesar(int32_t p) {
    const int32_t h = nucleo_;
    if (adverbio_ >= 0) Concordar(adverbio_, lectura_);
    int32_t primerModificador = -1;
    cantidad_ = LetraDe(e_, p) == 'A' && (SubcategoriaDe(e_, p) == 5 || SubcategoriaDe(e_, p) == 8) ? p : -1;
    mas_ = -1;
    int32_t q = p + 1;
    for (; q < h; ++q) {
      const char letra = LetraDe(e_, q);
      const int32_t sub = SubcategoriaDe(e_, q);
      // The exclamative "qué" opens the group like a determiner: "¡qué chico lindo!".
      const bool exclamativo = letra == 'C' && sub == 5;
      if (primerModificador < 0 && !exclamativo && !(letra == 'C' && LetraTrasBlancos(q + 1) == 'H') &&
          (letra == 'A' || letra == 'C' || letra == 'H')) {
        primerModificador = q;
      }
      if (letra == 'A' && sub != 1 && sub != 9 && sub != 10 && sub != 11) {
        if ((sub == 5 || sub == 8) && cantidad_ < 0) {
          cantidad_ = q;
        } else if (InglesDe(e_, q, "more") && mas_ < 0) {
          mas_ = q;
        }
      }
      if (letra == 'A' && (sub == 1 || sub == 11)) {
        if (q + 1 < h && ContarPalabras(TraduccionDe(e_, q), 0) == 1 && LetraDe(e_, q + 1) == 'A') ++q;
        break;
      }
      if (letra == 'A' && sub == 10 && q + 1 < h &&
          (LetraDe(e_, q + 1) == ',' || EsConjuncionCoordinante(e_, q + 1))) {
        break;
      }
      if (EsAdverbioDeGrado(e_, q) && GradoSeguidoDeAdjetivo(q)) break;
      if (letra == 'C' && !exclamativo && LetraTrasBlancos(q + 1) != 'H') break;
      if (letra == 'H') break;
    }

    int32_t nuevo = h;
    if (q < h && !EsNombrePropioDe(e_, h) && h != pronombre_) {
      MoverPalabraDestino(e_, h, q);
      nuevo = q;
      InvertirAdjetivosApilados(e_, q, h);
      PonerNombresFinalesTras(contexto_, e_, q, h);
      for (int32_t j = q; j < h; ++j) {
        const TRegAcepcion* r = RegistroDestino(e_, j);
        if (EsNombrePropioDe(e_, j) || (r != nullptr && r->Tiempo == 21)) continue;
        PonerPreposicionAntesDeNombre(e_, j + 1, 0, 0);
      }
    } else {
      int32_t k = h - 1;
      while (k > q) {
        if (LetraDe(e_, k) != 'H') break;
        if (EsNombrePropioDe(e_, k)) {
          --k;
          continue;
        }
        const bool ambos = EsNombrePropioDe(e_, h) &&
                           ObtenerGeneroTraduccionAcepcion(e_, OrigenDe(e_, k), SentidoDe(e_, k)) == 4;
        Concordar(k, ambos ? lectura_ : LeerLecturaDestino(e_, k));
        MoverPalabraDestino(e_, k, q);
        ++q;
        if (escribirDe_ != 0) PonerPreposicionAntesDeNombre(e_, q, 0, 0);
      }
    }

    const int32_t subNucleo = SubcategoriaDe(e_, nuevo);
    for (int32_t k = p + 1; k <= h; ++k) {
      if (LetraDe(e_, k) != 'A') continue;
      int32_t adverbios = k;
      while (adverbios > p + 1 && LetraDe(e_, adverbios - 1) == 'C') --adverbios;
      PonerRelativoEnParticipio(contexto_, e_, k, adverbios, lectura_.Numero == 2 ? 6 : 3,
                                lectura_.Genero, subNucleo > 6 && subNucleo != 255 ? 1 : 0);
    }
    const int32_t fuente = OrigenDe(e_, nuevo);
    const int32_t lugar = primerModificador >= 0 ? primerModificador : nuevo;
    const uint8_t marca = ObtenerMarcaDeOrdenPrimeraAcepcion(e_, fuente);
    if (marca == 1 || marca == 11) FijarArticuloDePalabra(e_, lugar, lectura_.Numero, lectura_.Genero);
    const int32_t referencia = ObtenerReferenciaDeOrdenPrimeraAcepcion(e_, fuente);
    if (referencia >= 0) FijarDeterminanteDePalabra(e_, lugar, referencia, lectura_.Numero, lectura_.Genero);
    return nuevo;
  }

  // A degree adverb before a qualifying adjective, directly, after another
  // adverb, or after a conjunction or comma and an adverb.
  bool GradoSeguidoDeAdjetivo(int32_t q) {
    auto adjetivo = [this](int32_t k) {
      const int32_t sub = SubcategoriaDe(e_, k);
      return LetraDe(e_, k) == 'A' && (sub == 1 || (sub > 9 && sub != 255));
    };
    if (adjetivo(q + 1)) return true;
    if (LetraDe(e_, q + 1) == 'C' && adjetivo(q + 2)) return true;
    const char tras = LetraDe(e_, q + 1);
    return (tras == 'B' || tras == ',') && LetraDe(e_, q + 2) == 'C' && adjetivo(q + 3);
  }

  void EscribirConjunciones() {
    for (int32_t p = s_; p + 1 < e_fin_; ++p) {
      if (!EsCalificativo(e_, p) || !EsCalificativo(e_, p + 1) || SonModificadoresApilados(e_, p)) continue;
      const char inicial = TraduccionDe(e_, p + 1)[0];
      PonerPreposicionAntes(e_, p + 1, 1, inicial == 'i' || inicial == 'I' ? "e" : "y");
    }
  }

  TArchivosDiccionario* contexto_;
  TRegGlobalIng* e_;
  int32_t clausula_;
  uint8_t rerun_;
  uint8_t escribirDe_;
  uint8_t registrarAdverbio_;
  int32_t s_ = 0;
  int32_t e_fin_ = 0;
  int32_t nucleo_ = -1;
  int32_t pronombre_ = -1;
  TLecturaDestino lectura_;
  bool leida_ = false;  // a head has been read (the reading outlives a cleared head)
  int32_t as_ = -1;
  bool nucleoFuera_ = false;
  int32_t adverbio_ = -1;
  int32_t cantidad_ = -1;
  int32_t mas_ = -1;
  int32_t grupoCerrado_ = -1;  // the closing word of the last group closed early
};

}  // namespace

void ColocarAdjetivosDeComparacion(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                   int32_t clausula, uint8_t rerun, uint8_t escribirDe,
                                   uint8_t registrarAdverbio) {
  Comparacion(contexto, e, clausula, rerun, escribirDe, registrarAdverbio).Aplicar();
}

void ReordenarSeDiceQue(TRegGlobalIng* e, int32_t clausula) {
  if (clausula < 1) return;
  const int32_t s = e->NivelesDeClausula[clausula].InicioDeClausula;
  const int32_t p = e->NivelesDeClausula[clausula - 1].InicioDeClausula;
  if (!EnOrdenDestino(e, s)) return;
  if (clausula > 1 && p == 0 && s >= 1 && EnOrdenDestino(e, s + 1) && LetraDe(e, s - 1) == ' ' &&
      EsTextoInglesAcepcion(e, s - 1, 0, "be") && LetraDe(e, s + 1) == ' ' &&
      EsTextoInglesAcepcion(e, s + 1, 0, "to")) {
    MoverPalabraDestino(e, s - 1, p);
    MoverPalabraDestino(e, s, p + 1);
    e->Salidas[p + 1].TextoInsertado.AssignPChar("se");
    e->Salidas[p + 1].TextoDeSalida.AssignPChar("que");
    return;
  }
  e->Salidas[s].TextoInsertado.AssignPChar("- se");
  e->Salidas[s].TextoDeSalida.AssignPChar("-");
}

}  // namespace parlino
