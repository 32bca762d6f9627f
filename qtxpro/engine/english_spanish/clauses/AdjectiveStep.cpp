#include "qtxpro/engine/english_spanish/clauses/AdjectiveStep.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint32_t kRehusado = 6;
constexpr uint32_t kAble = 7;
constexpr uint8_t kTipoPluralIncontable = 2;

class TPasoDeAdjetivo : TLectorDeClausula {
 public:
  TPasoDeAdjetivo(TArchivosDiccionario* c, TRegGlobalIng* e, TPatronDeAdjetivo patron)
      : TLectorDeClausula{{c, e}}, patron_(patron) {}

  uint32_t Aplicar(int32_t& k) {
    const int32_t p = Actual();
    // A noun the caller holds as a modifier ("car door handle") is no
    // adjective: the step takes nothing.
    if (!Es(p, 'A')) return 0;
    if (ParticipioDelVerbo(p)) return 0;
    const uint32_t r = Reglas(k);
    UnPocoDe(p);
    return r;
  }

 private:
  TPatronDeAdjetivo patron_;
  int32_t fin_ = -1;   // end of the noun phrase the last test found
  bool unir_ = false;  // the word after the joiner was joined to its expression

  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e, p, j); }
  // A participle that can as well be the verb ("John, come here") is the
  // verb rules' to read, except after a conjunction read as "estando"
  // ("when finished": "estando terminado"), which leaves it no verb to be.
  bool ParticipioDelVerbo(int32_t p) const {
    const bool trasEstando = p > 0 && e->LetrasAsignadas[p - 1] == 'B' &&
                             EsTraduccionAcepcion(e, p - 1, e->AcepcionElegida[p - 1], "estando");
    return ObtenerTiempoVerbalAcepcion(e, p, e->AcepcionPendiente) == tiempo::kParticipio && Es(p, 'K') &&
           !trasEstando;
  }
  int32_t Tamano() const {
    return std::max<int32_t>(static_cast<int32_t>(std::min(patron_.Letras.size(), patron_.Acepciones.size())) - 1, 0);
  }
  bool Patron(const char* letras, const char* digitos, int32_t maximo) const {
    if (Tamano() < 1) return false;
    std::fill(patron_.Letras.begin(), patron_.Letras.end(), '\0');
    return ProbarPatronDeCategorias(c, e, letras, digitos, std::min(maximo, Tamano()),
                                    patron_.Letras.data(), patron_.Acepciones.data());
  }
  bool ConfirmarConPatron() const {
    return ConfirmarPalabraYPatron(c, e, patron_.Letras.data(), patron_.Acepciones.data());
  }
  // The word after the joiner keeps the multiword reading it was joined to.
  void Unir(int32_t p) const {
    if (unir_) UnirExpresionDePalabra(c, e, p, 0);
  }
  // The coordinated adjectives from p; their run's end.
  int32_t FinDeSerie(int32_t p) const {
    if (p >= e->InicioDeExploracionDeAdjetivos) {
      int32_t fin = -1;
      BuscarAdjetivosCoordinados(c, e, p, fin);
      e->FinDeAdjetivosCoordinados = fin;
    }
    return e->FinDeAdjetivosCoordinados;
  }

  // "big, and red houses": the first adjective goes, the comma stays pending.
  bool SerieConComa(int32_t p) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t largo = 0;
    if (ProbarPatronDeCategoriasDesde(c, e, p + 2, "A", "0", 1, letras, acepciones)) {
      largo = 1;
    } else if (ProbarPatronDeCategoriasDesde(c, e, p + 2, "CA", "00", 2, letras, acepciones)) {
      largo = 2;
    }
    return largo > 0 && Frase(p + 2 + largo, p + 4, fin_, 1, 0);
  }

  uint32_t Reglas(int32_t& k) {
    fin_ = -1;
    k = 0;
    int32_t p = Actual();
    if (Es(p + 2, 'B', 1) && Es(p + 1, ',') && SerieConComa(p)) {
      if (!Confirmar()) return kRehusado;
      p = Actual();
      if (Es(p, ',')) Pendiente(',', e->AcepcionEncontrada);
    }
    if (Patron(",A", "00", 1) || Patron("BA", "10", 1)) {
      k = 1;
    } else if (Patron(",C", "00", 1) || Patron("BC", "10", 1)) {
      k = 2;
    } else if (Patron(",", "0", 1) || Patron("B", "1", 1)) {
      k = 1;
    }
    unir_ = k > 0 && Es(p + k + 1, 'H') &&
            ObtenerPalabrasExtraAcepcion(e, p + k + 1, e->AcepcionEncontrada) > 0 &&
            UnirExpresionDePalabraAbierta(c, e, p + k + 1);
    if (k > 0 && (Es(p + k + 1, 'A', 1) || Es(p + k + 1, 'A', 6) || Mayor(p + k + 1, 'A', 9))) {
      int32_t fin = -1;
      if (e->VerboFinito != 0 && Sujeto(2, p + k + 1, fin, 0, 1, 1) && Es(p, 'H')) {
        Unir(p + k + 1);
        return 2;
      }
      if (const uint32_t r = SegundoAdjetivo(p, k); r != 0) return r;
    } else {
      Unir(p + k + 1);
    }
    if (const uint32_t r = Multipalabra(p); r != 0) return r;
    return Predicado(p, k);
  }

  // A second adjective after the joiner: the series goes with a noun and its
  // verb, or stands alone. 0 goes on with the multiword test.
  uint32_t SegundoAdjetivo(int32_t p, int32_t k) {
    const int32_t segundo = p + k + 1;
    bool verbo = false;
    TSerieVerbal s;
    bool aB = !Frase(p, segundo, fin_, 1, 0) ||
              (fin_ <= segundo && !Frase(p, p + k + 2, fin_, 1, 0));
    if (!aB) {
      if (Serie(fin_, 3, s) && GrupoVerbal(fin_ + s.Largo, 3)) {
        const int32_t v = fin_ + s.Largo;
        verbo = true;
        const int32_t n = Es(fin_, 'H') ? ObtenerNumeroAcepcion(e, fin_, e->AcepcionEncontrada) : 0;
        if (n == 1 && Es(p, 'H')) {
          const int32_t largo = static_cast<int32_t>(std::strlen(s.Letras));
          const int32_t sv = largo > 0 ? s.Acepciones[largo - 1] : 0;
          const bool be = EsTextoInglesAcepcion(e, v, sv, "be");
          if (be && ObtenerTiempoVerbalAcepcion(e, v, sv) < 3 && !EsTokenFormaDeBe(e, v, 1)) {
            aB = true;
          } else if (!be && ObtenerTiempoVerbalAcepcion(e, v, sv) == 1 &&
                     ObtenerNumeroAcepcion(e, v, sv) != n) {
            aB = fin_ + 1 < v || (Comun(v, 'K') && HayComplemento(v + 1)) || !Es(v, 'H') ||
                 RangosPrefierenVerbo(p, v);
          }
        }
      }
      if (!aB) return ConfirmarConPatron() ? 3 : kRehusado;
    }
    // B: "old, red cars run": the series belongs to a subject after it.
    const int32_t largo = static_cast<int32_t>(std::strlen(s.Letras));
    int32_t finSujeto = -1;
    if (verbo && segundo == fin_ && largo == 1 && (Es(fin_, 'A') || Es(fin_, 'H')) &&
        Es(fin_ + 1, 'H') && e->NivelDeSujetoActual == 0 && Sujeto(2, fin_ + 1, finSujeto, 0, 0, 1) &&
        GrupoVerbal(finSujeto, static_cast<uint8_t>(e->NivelDeSujetoActual))) {
      uint8_t igual = 0;
      const bool prefiere = PrefiereLecturaVerbal(c, e, 0, igual, fin_ + 1);
      if (igual != 0 || !prefiere || fin_ + 2 < finSujeto || !Es(finSujeto, 'H')) {
        if (!ConfirmarConPatron()) return kRehusado;
        unir_ = false;
      }
    }
    Unir(segundo);
    return 0;
  }

  // The noun reading of p and the verb reading of v against the adjective
  // and noun readings.
  bool RangosPrefierenVerbo(int32_t p, int32_t v) const {
    const int32_t nombreP = Es(p, 'H') ? ObtenerRangoAcepcion(e, p, e->AcepcionEncontrada) : 0;
    const int32_t verboV = Es(v, 'K') ? ObtenerRangoAcepcion(e, v, e->AcepcionEncontrada) : 0;
    const int32_t nombreV = Es(v, 'H') ? ObtenerRangoAcepcion(e, v, e->AcepcionEncontrada) : 0;
    const int32_t adjetivoP = ObtenerRangoAcepcion(e, p, e->AcepcionPendiente);
    return nombreP + verboV < nombreV + adjetivoP;
  }

  // An adjective whose sense spans further words.
  uint32_t Multipalabra(int32_t p) const {
    const int32_t s = e->AcepcionPendiente;
    if (ObtenerPalabrasExtraAcepcion(e, p, s) == 0 || Es(p, 'H')) return 0;
    if (ObtenerComplementoAcepcion(e, p, s) != 8 && Frase(p + 1, 1, 0)) {
      if (EmpiezaTraduccionConPreposicion(e, p, s) && !EsPalabraConGuion(e, p) &&
          UnirExpresionDePalabraAbierta(c, e, p)) {
        RestaurarInicioDeAnalisis(c, e);
        return kRehusado;
      }
      return Confirmar() ? 1 : kRehusado;
    }
    const int32_t antes = BuscarPalabraAnterior(e, p, 1);
    if ((antes == -1 || !Es(antes, 'H')) && Serie(p, 3) && UnirExpresionDePalabraAbierta(c, e, p)) {
      RestaurarInicioDeAnalisis(c, e);
      return kRehusado;
    }
    return 0;
  }

  bool UltimoRegistrado(int32_t p) const {
    // Only what the table holds, whatever the count says.
    const int32_t n = std::min<int32_t>(e->ValorAdjetivoSustantivado,
                                        decltype(e->AdjetivosPospuestos)::Ultimo() + 1);
    return n > 0 && e->AdjetivosPospuestos[n - 1] == p;
  }

  // The comma or conjunction after the committed adjective; a conjunction that closes a run of
  // coordinated adjectives marks the coordination (`serie`).
  bool ConfirmarUnion(bool conjuncionAntes, bool serie) const {
    const int32_t q = Actual();
    if (conjuncionAntes) return true;
    // A comma before a question tag ("you are tired, aren't you?") is left to
    // the clause's comma step, which reads the tag.
    if (Es(q, ',') && EmpiezaEtiquetaInterrogativa(c, e, q + 1)) return true;
    if (Es(q, ',')) {
      if (!Confirmar(',', e->AcepcionEncontrada)) return false;
      // "not rich, but poor": the joiner after the comma is the one of the two adjectives;
      // left open, it was read as the preposition ("excepto pobre"). An adjective that starts
      // a subject of its own ("Romanian, but Russian is used") is a clause's, not this one's.
      const int32_t y = Actual();
      return !(Es(y + 1, 'A') && !Sujeto(5, y + 1) && Es(y, 'B', 1)) || ConfirmarJuntor(y, false);
    }
    if (Es(q, 'B', 1)) return ConfirmarJuntor(q, serie);
    return true;
  }

  bool ConfirmarJuntor(int32_t q, bool serie) const {
    if (serie) e->BanderaDeSerie = 1;
    if (!Confirmar('B', e->AcepcionEncontrada)) return false;
    // "not rich but poor": the joiner of two predicate adjectives reads "sino" after a
    // negated verb, as it does inside an adjective group.
    ElegirSinoOPero(e, q, e->VerboDeClausula);
    return true;
  }

  uint32_t Predicado(int32_t p, int32_t k) {
    if (!(!Es(p, 'H') || Es(p, 'A', 8) || (k > 0 && UltimoRegistrado(p) && p >= fin_) ||
          AtributoDeLaCopula(p))) {
      return Atributivo(p);
    }
    if (Es(p + 1, ',') || Es(p + 1, 'B', 1)) {
      const bool conjuncionAntes = p > 0 && Es(p - 1, 'B', 1);
      const int32_t fin = FinDeSerie(p);
      if (fin >= p) {
        if (!Confirmar()) return kRehusado;
        RegistrarPredicado();
        if (!ConfirmarUnion(conjuncionAntes, true)) return kRehusado;
        const bool participio = Forma(fin, 'A', tiempo::kParticipio);
        bool ed = false;
        if (e->LetraLexica[fin] == 'A') {
          const TTira ingles = ObtenerTextoInglesAcepcionTira(fin);
          const std::size_t n = ingles.Data != nullptr ? std::strlen(ingles.Data) : 0;
          ed = n >= 2 && std::strcmp(ingles.Data + n - 2, "ed") == 0;
        }
        return participio || ed ? kRehusado : 4;
      }
      if (p >= fin_) {
        if (!Confirmar()) return kRehusado;
        RegistrarPredicado();
        return ConfirmarUnion(conjuncionAntes, false) ? 3 : kRehusado;
      }
    }
    if (!Confirmar()) return kRehusado;
    const int32_t q = Actual();
    const int32_t a = q - 1;
    ElegirSerOEstarTrasAdjetivo(c, e, a);
    RegistrarPredicado();
    if (TerminaAcepcionEn(e, a, Elegida(a), "able", 4)) {
      // "capable of".
      if (Es(q, 'G')) return kAble;
      if (UnirExpresionDePalabraAbierta(c, e, q)) {
        if (Es(q, 'G')) return kAble;
        UnirExpresionDePalabra(c, e, q, 0);
      }
      return 1;
    }
    if (Es(q, 'C') && PrimerTexto(q, "enough") && Frase(q + 1, 1, 0)) {
      // "old enough people": "bastante viejo".
      PonerTextoPrevioAcepcion(e, a, Elegida(a), "bastante");
      return ConfirmarPalabraSinCategoria(c, e) ? 1 : kRehusado;
    }
    return EsPalabraConGuion(e, a) && Es(q, 'H') && Es(q + 1, 'H') ? 2 : 1;
  }

  // "the milk is cold", "the house is big and red": a word that could be a
  // noun but ends the linking verb's attribute, with only adverbs or a
  // series of adjectives between, is that attribute. Read as a noun it
  // became "la leche es frío".
  bool AtributoDeLaCopula(int32_t p) const {
    const int32_t v = e->VerboCopulativo;
    if (v < 0 || v >= p || v != Verbo() || Asignada(v) != 'K' ||
        ObtenerSubcategoriaAcepcion(e, v, Elegida(v)) != 6) {
      return false;
    }
    for (int32_t w = v + 1; w < p; ++w) {
      const char letra = Asignada(w);
      if (letra != 'C' && letra != 'A' && letra != ',' && letra != 'B') return false;
    }
    if (Es(p + 1, 'H')) return false;
    uint8_t igual = 0;
    return PrefiereAdjetivoANombre(c, e, p, igual) || igual != 0;
  }

  // A predicate adjective of the clause's linking verb ("the house is
  // small"): the verb and its predicate are recorded as the clause's copula
  // pair, so that the Spanish adjective takes the subject's gender and
  // number, as the adjective group records it for the predicates it reads.
  void RegistrarPredicado() const {
    const int32_t v = e->VerboCopulativo;
    const int32_t d = e->ProfundidadDeClausula;
    if (v < 0 || v != e->VerboDeClausula || d < 0 || d > kMaxProfundidadDeClausula) return;
    auto& par = e->NivelesDeClausula[d].PosicionesDeNivel;
    if (par[0] < 0 && par[1] < 0) par = {v, v};
  }

  TTira ObtenerTextoInglesAcepcionTira(int32_t w) const {
    TTira texto(1, 1);
    const uint8_t s = e->AcepcionPreseleccionada[w];
    ObtenerTextoInglesAcepcion(e, w, s, texto);
    return texto;
  }

  // p reads as a noun: the adjective qualifies it or a noun and its verb.
  uint32_t Atributivo(int32_t p) {
    const int32_t nivel = e->NivelDeSujetoActual;
    const int32_t copula = e->VerboCopulativo;
    if (copula == Verbo() && copula > 0 && ObtenerNivelDeSujetoPrimeraAcepcion(e, copula) == nivel) {
      bool preposicion = false;
      for (int32_t w = copula; w < p; ++w) preposicion = preposicion || Asignada(w) == 'G';
      if (!preposicion) e->NumeroDeDeterminante = ObtenerNumeroAcepcion(e, copula, Elegida(copula));
    }
    const int32_t determinante = e->NumeroDeDeterminante;
    const int32_t esperado = e->ModoDeClausula >= 1 && nivel == 0 ? e->ModoDeClausula
                                                                   : std::max(determinante, 0);
    int32_t largo = 0;
    const bool nombreYVerbo = SustantivoYVerbo(p - 1, esperado, largo);
    const int32_t verbo = p - 1 + largo;
    const bool grupo = nombreYVerbo && GrupoVerbal(verbo, static_cast<uint8_t>(nivel));
    const bool numeroDistinto =
        determinante != 0 &&
        (determinante < 1 || !Es(p, 'H') ||
         !CoincidenValoresOAmbos(ObtenerNumeroAcepcion(e, p, e->AcepcionEncontrada), determinante));
    const bool f =
        e->VerboFinito != 0 ||
        (p == 0 && Es(p, 'A') && Texto(p, "dear") && Frase(p, p + 1, fin_, 1, 0)) || !nombreYVerbo ||
        ((nivel != 0 || !grupo || numeroDistinto) &&
         (nivel != 1 || VerboConObjetoPendiente(c, e, verbo, 0, esperado) != 1));
    if (f) return ConNombre(p);
    int32_t propio = 0;
    if (!SustantivoYVerbo(p, esperado, propio)) return 2;
    const int32_t v = p + propio;
    const bool distinto = determinante != 0 &&
                          (determinante < 1 || !Es(p + 1, 'H') ||
                           !CoincidenValoresOAmbos(
                               ObtenerNumeroAcepcion(e, p + 1, e->AcepcionEncontrada), determinante));
    if (nivel != 0 || !GrupoVerbal(v, static_cast<uint8_t>(nivel)) || distinto) {
      if (!(nivel == 1 && VerboConObjetoPendiente(c, e, v, 0, esperado) == 1)) return 2;
    }
    uint8_t igual = 0;
    if (PrefiereAdjetivoANombre(c, e, p, igual) || igual != 0) {
      if (EnRango(p, 'A', 2, 9) || !ReconocerGrupoVerbal(c, e, -1, verbo, 3, 1) ||
          ReconocerGrupoVerbal(c, e, -1, v, 3, 1)) {
        return Confirmar() ? 2 : kRehusado;
      }
    }
    return 2;
  }

  uint32_t ConNombre(int32_t p) {
    const int32_t determinante = e->NumeroDeDeterminante;
    if ((Es(p + 1, ',') || Es(p + 1, 'B', 1)) && FinDeSerie(p) >= p) {
      if (!Confirmar()) return kRehusado;
      const int32_t q = Actual();
      if (Es(q, ',')) {
        Pendiente(',', e->AcepcionEncontrada);
      } else if (Es(q, 'B', 1)) {
        e->BanderaDeSerie = 1;
        Pendiente('B', e->AcepcionEncontrada);
      } else {
        Pendiente(' ', e->AcepcionEncontrada);
      }
      return Confirmar() ? 3 : kRehusado;
    }
    const bool invertido = e->OrdenInvertido != 0 && (Es(p, 'H', 4) || Es(p, 'H', 5));
    int32_t fin = -1;
    if (!invertido && Frase(p + 1, fin, 1, static_cast<uint8_t>(std::max(determinante, 0))) &&
        (p + 1 != fin || e->IndicadorComplementoVerbal == 0 || !Es(fin, 'C') ||
         (Es(fin, 'A') && Frase(fin + 1, 1, static_cast<uint8_t>(std::max(determinante, 0)))))) {
      return Confirmar() ? 1 : kRehusado;
    }
    // "Dear John", "mr. Smith".
    if (!Es(p, 'A')) return 0;
    if (ParticipioDelVerbo(p)) return 0;
    if (!Texto(p, "dear") && !Texto(p, "mr.") && !Texto(p, "mrs.")) return 0;
    if (!EnRango(p + 1, 'H', 4, 5)) return 0;
    return Confirmar() ? 1 : kRehusado;
  }

  // "some cold water": "un poco de", whatever the rules above decided.
  void UnPocoDe(int32_t p) const {
    if (p <= 0 || !TextoDeToken(p - 1, "some") || !EsPalabraIndeterminada(e, p - 1, 'A')) return;
    const uint8_t s = AcepcionUnPocoDe(c, e, p - 1, p, 1);
    if (s != kSinAcepcion) e->AcepcionElegida[p - 1] = s;
  }
  bool TextoDeToken(int32_t w, const char* texto) const {
    return EsTextoInglesAcepcion(e, w, Elegida(w) == kSinAcepcion ? 0 : Elegida(w), texto);
  }
};

}  // namespace

uint8_t AcepcionUnPocoDe(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t some,
                         int32_t inicio, uint8_t determinante) {
  const TLectorDeClausula l{{contexto, estado}};
  int32_t fin = -1;
  if (!l.Frase(inicio, fin, determinante, 0) || !l.Es(fin, 'H') ||
      ObtenerTipoPluralAcepcion(estado, fin, estado->AcepcionEncontrada) != kTipoPluralIncontable) {
    return kSinAcepcion;
  }
  return BuscarAcepcionPorTraduccion(estado, some, "un poco de", 'A');
}

uint32_t AplicarReglasAbleEnough(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t& k, TPatronDeAdjetivo patron) {
  k = 0;
  if (estado->PalabraActual < 0 || estado->PalabraActual > kUltimaPalabra) return 0;
  return TPasoDeAdjetivo(contexto, estado, patron).Aplicar(k);
}

}  // namespace parlino
