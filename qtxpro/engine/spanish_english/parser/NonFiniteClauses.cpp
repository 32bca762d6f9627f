#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"

#include <array>
#include <utility>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/ReadingsAddedDuringParsing.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseVerbChecks.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/ComplementGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

constexpr uint8_t kMemo = 10;
constexpr uint8_t kInfinitivo = 0;
constexpr uint8_t kParticipio = 20;
constexpr uint8_t kGerundio = 21;

bool EsInfinitivaLectura(const TLecturaEsp* l) {
  return l != nullptr && l->ParteDeOracion == 'J' - 'A' && l->TiempoVerbal == kInfinitivo;
}

// A one-word infinitive reading of a pronominal headword.
bool TieneInfinitivoPronominal(const TRegGlobalEsp* e, int32_t p) {
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  for (int32_t k = 0; lecturas != nullptr && k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (EsInfinitivaLectura(l) && l->EsPronominal != 0 && l->LongitudDeExpresion == 0) return true;
  }
  return false;
}

// One clause around a non-finite verb: the infinitive (kind 13), the gerund
// or the participle (kind 14), told apart by the tense of the verb.
class NoFinita {
 public:
  NoFinita(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, const TArgumentosDeInfinitiva& a, uint8_t tiempo)
      : ctx_(ctx), e_(e), pos_(p), a_(a), tiempo_(tiempo), sujeto_(a.Sujeto) {
    clase_ = a.Pasada == 1 ? 0 : static_cast<uint8_t>(ObtenerGrupoDeTipoDeClausula(a.TipoDeClausula));
    // A clause of type 14 has no object, and its reading choice takes an
    // intransitive reading, while its group lets in only a word with a
    // transitive one: a pronominal verb ("quedarse", "irse") then began it
    // only through a transitive twin ("sentar" beside "sentarse"), and
    // "prefiero quedarme" read "quedar" with an object "me". A pronominal
    // infinitive may begin it.
    if (clase_ != 0 && a.TipoDeClausula == 14 && TieneInfinitivoPronominal(e, p)) clase_ = 0;
    // The same refusal kept out every infinitive of both uses ("dormir",
    // "comer"): "intento dormir" lost its clause and read "intento" as the
    // noun. Right after its governing verb such an infinitive is that
    // verb's complement and may begin the clause; after a preposition ("por
    // abrir") it is still refused, and the phrase keeps its reading.
    if (clase_ == 2 && a.TipoDeClausula == 14 && a.VerboRector != nullptr &&
        p == a.VerboRector->PrimeraPalabra + 1) {
      clase_ = 1;
    }
    // An infinitive of any subcategory, the request says, also where no
    // introducer comes before it.
    if (a.CualquierInfinitivo) clase_ = 0;
  }

  // Weighed only once the clause can begin: most asks end at the entry test,
  // and the governing verb's reading it reads is one the entry test leaves
  // as it was.
  void DecidirSujeto() {
    const TNodoEsp* v = a_.VerboRector;
    // A governing verb that ends in a preposition of its own ("tratar de")
    // does not hand its subject down, unless that is "a" or "para".
    if (tiempo_ == kInfinitivo && v != nullptr &&
        LecturaTerminaEnPreposicion(e_, v->PrimeraPalabra, v->LecturaElegida) &&
        !TerminaFormaEspanolaDeLecturaEn(e_, v->PrimeraPalabra, v->LecturaElegida, 2, " a") &&
        !TerminaFormaEspanolaDeLecturaEn(e_, v->PrimeraPalabra, v->LecturaElegida, 5, " para")) {
      sujeto_ = nullptr;
    }
  }

  // Most asks come at words that have no reading of the letters tested (a
  // noun or an article after the verb): a category test there fails without
  // touching anything, so only the tests that can answer otherwise are run,
  // in their order. The letters are read again after each test that ran.
  bool PuedeEmpezar() {
    const int32_t p = pos_;
    uint32_t aqui = LetrasPosiblesDePalabra(e_, p);
    auto puede = [&](char letra) { return (aqui & LetraDeCategoria(letra)) != 0; };
    auto infinitivoTras = [&] { return PuedeResponderInfinitivo(e_, p + 1) && EsInfinitivo(p + 1); };
    if (a_.ObjetoConA && puede('G')) {
      if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'G', 0, {"a"})) return true;
      aqui = LetrasPosiblesDePalabra(e_, p);
    }
    if (puede('J') && PuedeResponderInfinitivo(e_, p)) {
      if (EsInfinitivoDelGrupo(p)) return true;
      aqui = LetrasPosiblesDePalabra(e_, p);
    }
    const TNodoEsp* v = a_.VerboRector;
    if (v != nullptr && v->PersonaVerbo != 0 &&
        ObtenerCliticosDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) / 20 == v->PersonaVerbo) {
      return true;
    }
    if (puede('B')) {
      if (PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'B', 2, {"que"}) && infinitivoTras()) return true;
      aqui = LetrasPosiblesDePalabra(e_, p);
    }
    return puede('G') && PalabraPuedeSerCategoria(ctx_, e_, p, 'G', 0) && infinitivoTras();
  }

  TLlamadaMemo Llamada() {
    bytes_ = {a_.TipoDeClausula, a_.ModoRelativo, a_.IndicadorDeReconocedor, a_.Pasada,
              static_cast<uint8_t>(a_.ObjetoConA), a_.PronombreImplicito, static_cast<uint8_t>(a_.Reflexivo),
              static_cast<uint8_t>(a_.CualquierInfinitivo), a_.TipoRector, a_.IndicadorA, a_.IndicadorB,
              a_.IndicadorRelativo, a_.LecturaRelativa, a_.RevisarCliticos, a_.SeleccionG, a_.SeleccionH};
    enteros_ = {a_.PalabraRelativa};
    nodos_ = {sujeto_, a_.Antecedente, a_.ContextoB};
    TLlamadaMemo l;
    l.Bytes = bytes_;
    l.Enteros = enteros_;
    l.Personales = nodos_;
    l.Resumido = a_.VerboRector;
    return l;
  }

  bool Construir(TNodoEsp*& salida) {
    salida = nullptr;
    const bool infinitiva = tiempo_ == kInfinitivo;
    TNodoPropio clausula(e_, CrearNodo(e_, infinitiva ? nodo::kClausulaInfinitiva : nodo::kClausulaDeInfinitivo, 0));
    TNodoEsp* c = clausula.get();
    c->PrimeraPalabra = pos_;
    c->TipoDePatron = a_.TipoDeClausula;
    TNodoEsp* conA = nullptr;
    if (a_.ObjetoConA && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a"})) {
      TArgumentosDeFraseNominal f;
      f.Nivel = a_.Nivel;
      if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, conA, f) && conA != nullptr) {
        conA->Tipo = nodo::kAConFraseNominal;
        pos_ += ContarPalabrasDeNodo(conA);
        AgregarHijoPartido(c, conA, nodo::kRelativaQuienComo);
      } else {
        conA = nullptr;
      }
    }
    const bool conImplicito = conA == nullptr && a_.PronombreImplicito != 0 && a_.VerboRector != nullptr;
    TNodoPropio implicito(e_, conImplicito ? CrearNodoSujetoImplicito(e_, a_.PronombreImplicito,
                                                                  a_.VerboRector->PrimeraPalabra, 255)
                                      : nullptr);
    TNodoEsp* contextoDeSujeto = conA;
    if (conImplicito) {
      contextoDeSujeto = implicito.get();
    } else if (conA == nullptr && a_.PronombreImplicito == 0 && a_.IndicadorDeReconocedor == 0) {
      contextoDeSujeto = a_.Antecedente;
    }
    const uint8_t q = a_.VerboRector != nullptr ? a_.VerboRector->CliticoPrimero : 0;
    // The governing verb's clitic is carried over to the infinitive only
    // when nothing introduces it.
    bool cliticoDelRector = a_.Reflexivo;
    if (infinitiva) {
      TomaDeCliticos(q);
      if (!PalabraPuedeSerCategoriaConTiempo(ctx_, e_, pos_, 'J', kInfinitivo, 0, clase_)) {
        if (!Introductor(c, conA != nullptr)) return false;
        cliticoDelRector = false;
        if (!EsInfinitivo(pos_)) return false;
      }
    } else {
      if (!EsDelTiempo(pos_)) return false;
      if (a_.Reflexivo) {
        TomarCliticoDelRector(ctx_, e_, pos_, a_.VerboRector, 0, e_->LecturaSeleccionada, false);
        if (!EsDelTiempo(pos_)) return false;
      }
    }
    const uint8_t lectura = e_->LecturaSeleccionada;
    TNodoEsp* verbo = nullptr;
    if (a_.Pasada == 1) {
      TArgumentosDeVerboDeExpresion x;
      x.PosicionDelVerbo = pos_;
      x.Continuacion = pos_ + 1;
      x.PalabraRelativa = a_.PalabraRelativa;
      x.LecturaRelativa = a_.LecturaRelativa;
      x.ModoRelativo = a_.ModoRelativo;
      x.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
      x.IndicadorRelativo = a_.IndicadorRelativo;
      x.Sujeto = sujeto_;
      x.ContextoB = a_.ContextoB;
      x.TipoDeClausula = a_.TipoDeClausula;
      x.Pasada = 1;
      x.IndicadorF = a_.PronombreImplicito;
      x.IndicadorSe = infinitiva && cliticoDelRector ? 1 : 0;
      x.TiempoPedido = infinitiva ? kInfinitivo : -1;
      x.Nivel = a_.Nivel;
      const int32_t inicio = pos_;
      const TColeccion* lecturas = LecturasDePalabra(e_, inicio);
      const int32_t antes = lecturas != nullptr ? lecturas->Count : 0;
      if (!ReconocerVerboDeExpresion(ctx_, e_, x, c, verbo, pos_)) {
        verbo = nullptr;
        pos_ = inicio;
      } else if (infinitiva && (cliticoDelRector || a_.SeleccionG != 0)) {
        // The expression readings just made read with the governing verb's
        // clitic, like the single-word ones.
        MarcarInfinitivasConClitico(inicio, antes, q);
        verbo->CliticoPrimero = q;
      }
    } else if (infinitiva) {
      TComprobacionDeVerbo cv;
      cv.Sujeto = sujeto_;
      cv.PalabraRelativa = a_.PalabraRelativa;
      cv.ModoRelativo = a_.ModoRelativo;
      cv.IndicadorRelativo = a_.IndicadorRelativo;
      cv.TipoDeClausula = a_.TipoDeClausula;
      cv.IndicadorF = a_.PronombreImplicito;
      cv.IndicadorG = a_.SeleccionG;
      cv.TiempoPedido = kInfinitivo;
      if (!ComprobarVerboDeClausula(e_, pos_, lectura, cv)) return false;
    }
    if (verbo == nullptr) {
      verbo = CrearNodoVerbo(e_, pos_, lectura, 0);
      AgregarHijo(c, verbo);
      ++pos_;
    }
    TContextoDeClausula cc;
    cc.Contexto = ctx_;
    cc.Estado = e_;
    cc.Pasada = a_.Pasada;
    cc.TipoDeClausula = a_.TipoDeClausula;
    cc.Sujeto = contextoDeSujeto;
    cc.Verbo = verbo;
    cc.IndicadorA = a_.IndicadorA != 0 || a_.TipoRector == 36 || a_.TipoRector == 37 ? 1 : 0;
    cc.IndicadorB = a_.IndicadorB;
    cc.ModoRelativo = a_.ModoRelativo;
    cc.IndicadorRelativo = a_.IndicadorRelativo;
    cc.PalabraRelativa = a_.PalabraRelativa;
    cc.Antecedente = a_.Antecedente;
    cc.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    cc.ContextoB = a_.ContextoB;
    cc.TipoRector = a_.TipoRector;
    cc.Nivel = a_.Nivel + 1;
    TNodoEsp* complemento = nullptr;
    bool hay = ReconocerGrupoDeComplementos(cc, pos_, complemento);
    if (!hay && infinitiva && a_.TipoDeClausula == 2) {
      cc.IndicadorF = 1;
      hay = ReconocerGrupoDeComplementos(cc, pos_, complemento);
    }
    if (!hay) {
      LiberarListaDeNodos(e_, complemento);
      return false;
    }
    if (complemento != nullptr && complemento->PrimeraPalabra < complemento->UltimaPalabra) {
      pos_ = complemento->UltimaPalabra;
      AgregarHijo(c, complemento);
    } else if (complemento != nullptr && complemento->Implicito != 0 &&
               complemento->UltimaPalabra < complemento->PrimeraPalabra) {
      AgregarHijo(c, complemento);
      c->Implicito = 1;
    } else {
      LiberarListaDeNodos(e_, complemento);
    }
    TEleccionDeVerbo el;
    el.Verbo = verbo;
    el.Sujeto = sujeto_;
    if (a_.ModoRelativo != 0 && a_.PalabraRelativa == -1 && a_.IndicadorRelativo == 0 &&
        EsTipoDeClausula5o8o9(a_.TipoDeClausula)) {
      el.Objeto = a_.Antecedente;
      el.ComplementoConA = BuscarComplementoConA(c);
    } else if (EsTipoDeClausula25a37(a_.TipoDeClausula)) {
      el.Subordinada = BuscarSubclausulaTipo13(e_, c);
    } else {
      el.ComplementoConA = BuscarComplementoConA(c);
      el.Objeto = BuscarFrasePronominalDeClausula(e_, c);
      if (el.Objeto == nullptr) el.Objeto = contextoDeSujeto;
    }
    el.TipoDeClausula = a_.TipoDeClausula;
    el.ModoRelativo = a_.ModoRelativo;
    el.IndicadorDeReconocedor = a_.IndicadorDeReconocedor;
    el.IndicadorVerbalB = 1;
    el.IndicadorVerbalC = 1;
    el.RevisarCliticos = a_.RevisarCliticos;
    el.Reflexivo = EsVerboConCliticoReflexivo(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    el.CliticoSimple = EsVerboTerceraPersonaConCliticoSimple(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    el.IndicadorG = infinitiva ? a_.SeleccionG : 0;
    el.IndicadorH = a_.SeleccionH;
    // A participle of a clause whose antecedent is its object is transitive.
    el.IndicadorF = tiempo_ == kParticipio && a_.TipoDeClausula == 2 && a_.Antecedente != nullptr ? 1 : 0;
    el.Pasada = a_.Pasada;
    el.Continuacion = verbo->PalabraReferencia;
    el.TiempoPedido = tiempo_ == kGerundio ? 255 : tiempo_;
    if (infinitiva && sujeto_ == nullptr && a_.VerboRector != nullptr) el.PersonaDelRector = a_.VerboRector->PersonaVerbo;
    const uint8_t t = a_.TipoDeClausula;
    const bool sinSeleccion = infinitiva && a_.SinSeleccion && (t == 1 || t == 5 || t == 8 || t == 13);
    if (!sinSeleccion && !ElegirLecturaVerbalPorTipo(ctx_, e_, el)) return false;
    c->PalabraNucleo = verbo->PrimeraPalabra;
    c->LecturaNucleo = verbo->LecturaElegida;
    c->UltimaPalabra = pos_;
    salida = clausula.Soltar();
    return true;
  }

 private:
  bool EsInfinitivo(int32_t p) { return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', kInfinitivo, 0, 0); }
  bool EsInfinitivoDelGrupo(int32_t p) {
    return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', kInfinitivo, 0, a_.CualquierInfinitivo ? 0 : clase_);
  }
  bool EsDelTiempo(int32_t p) { return PalabraPuedeSerCategoriaConTiempo(ctx_, e_, p, 'J', tiempo_, 0, clase_); }

  // The governing verb's clitic read on the infinitive ("me quiero ir"),
  // and its own-person clitic pair giving the infinitive its pronominal
  // readings.
  void TomaDeCliticos(uint8_t q) {
    const TNodoEsp* v = a_.VerboRector;
    if (a_.Reflexivo && EsInfinitivo(pos_)) TomarCliticoDelRector(ctx_, e_, pos_, v, q, e_->LecturaSeleccionada, true);
    if (v != nullptr && v->PersonaVerbo != 3 && v->PersonaVerbo != 0 &&
        ObtenerCliticosDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) / 20 == v->PersonaVerbo &&
        EsInfinitivo(pos_)) {
      TomarCliticoDelRector(ctx_, e_, pos_, v, 0, e_->LecturaSeleccionada, false);
    }
  }

  void MarcarInfinitivasConClitico(int32_t palabra, int32_t desde, uint8_t q) {
    const TColeccion* lecturas = LecturasDePalabra(e_, palabra);
    for (int32_t i = desde; lecturas != nullptr && i < lecturas->Count; ++i) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, i);
      if (EsInfinitivaLectura(l) && (l->Clitico1 == 0 || l->Clitico1 == q)) {
        l->Clitico1 = q;
        l->SePronominal = 1;
      }
    }
  }

  // "que" or a preposition before the infinitive; a preposition the
  // governing verb takes itself writes no English of its own.
  bool Introductor(TNodoEsp* c, bool conA) {
    TNodoEsp* n = nullptr;
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 2, {"que"}) && EsInfinitivo(pos_ + 1)) {
      PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 2, {"que"});
      n = CrearHojaDePalabra(e_, nodo::kConjuncion, pos_, e_->LecturaSeleccionada);
      n->Oculto = 1;
    } else if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a", "para", "de", "en", "por"}) &&
               EsInfinitivo(pos_ + 1)) {
      PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a", "para", "de", "en", "por"});
      const uint8_t lectura = e_->LecturaSeleccionada;
      n = CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, lectura);
      const TNodoEsp* v = a_.VerboRector;
      const auto codigo = static_cast<uint8_t>(ObtenerCodigoDePreposicionDeLectura(e_, pos_, lectura));
      if ((v != nullptr && PalabraPuedeSerCategoriaConRasgoDeSubcategoria(ctx_, e_, v->PrimeraPalabra, 'J', codigo)) ||
          LecturaTieneFormaEspanola(e_, pos_, lectura, "por")) {
        n->Oculto = 1;
      }
    } else {
      return false;
    }
    AgregarHijo(c, n);
    ++pos_;
    // The governing verb's clitic belongs to the infinitive only without an
    // introducer.
    return a_.VerboRector == nullptr || a_.VerboRector->CliticoPrimero == 0 || conA;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t pos_;
  const TArgumentosDeInfinitiva& a_;
  uint8_t tiempo_;
  TNodoEsp* sujeto_;
  uint8_t clase_ = 0;
  std::array<uint8_t, 16> bytes_{};
  std::array<int32_t, 1> enteros_{};
  std::array<const TNodoEsp*, 3> nodos_{};
};

bool NoFinitaSinMemo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, const TArgumentosDeInfinitiva& a,
                     uint8_t tiempo, TNodoEsp*& salida) {
  salida = nullptr;
  if (e == nullptr) return false;
  NoFinita c(ctx, e, posicion, a, tiempo);
  c.DecidirSujeto();
  return c.Construir(salida);
}

}  // namespace

void TomarCliticoDelRector(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion, const TNodoEsp* rector,
                           uint8_t clitico, uint8_t lectura, bool infinitivas) {
  if (e == nullptr) return;
  const uint8_t seleccionada = e->LecturaSeleccionada;
  if (!ElegirLecturaVerboPronominal(e, posicion)) {
    const uint8_t par = rector != nullptr ? ObtenerCliticosDeLectura(e, rector->PrimeraPalabra, rector->LecturaElegida) : 0;
    const uint8_t persona = rector != nullptr ? rector->PersonaVerbo : 0;
    AgregarLecturasPronominalesConSe(ctx, e, posicion, par, clitico, persona, lectura);
  }
  e->LecturaSeleccionada = seleccionada;
  if (!infinitivas) return;
  const TColeccion* lecturas = LecturasDePalabra(e, posicion);
  for (int32_t i = 0; lecturas != nullptr && i < lecturas->Count; ++i) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, i);
    if (EsInfinitivaLectura(l) && (l->Clitico1 == 0 || l->Clitico1 == clitico)) {
      l->Clitico1 = clitico;
      l->SePronominal = 1;
    }
  }
}

bool ReconocerClausulaDeInfinitivo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                   const TArgumentosDeInfinitiva& a, TNodoEsp*& salida) {
  salida = nullptr;
  if (e == nullptr) return false;
  NoFinita inf(ctx, e, posicion, a, kInfinitivo);
  if (!inf.PuedeEmpezar()) return false;
  inf.DecidirSujeto();
  const TLlamadaMemo llamada = inf.Llamada();
  TColeccion*& tabla = e->Memos[kMemo - 1];
  if (BuscarEnMemo10(e, tabla, posicion, llamada, nullptr, salida)) return salida != nullptr;
  TFirmaMemo* firma = CrearFirmaMemo(e, kMemo, posicion, llamada);
  const bool hecha = inf.Construir(salida);
  TNodoEsp* copia = nullptr;
  if (hecha) CopiarArbol(e, salida, copia, false, nullptr);
  GuardarEnMemo(e, tabla, posicion, firma, kMemo, copia);
  return hecha;
}

bool PuedeEmpezarClausulaDeInfinitivo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                      const TArgumentosDeInfinitiva& a) {
  if (e == nullptr) return false;
  TArgumentosDeInfinitiva cualquiera = a;
  cualquiera.CualquierInfinitivo = true;
  return NoFinita(ctx, e, posicion, cualquiera, kInfinitivo).PuedeEmpezar();
}

namespace {

// The request's arguments but the governing verb's reflexive clitic, which
// the entry test does not read.
TArgumentosDeInfinitiva ArgumentosSinReflexivo(const TContextoDeClausula& c, uint8_t tipo, uint8_t barrida) {
  TArgumentosDeInfinitiva a;
  a.VerboRector = c.Verbo;
  a.TipoDeClausula = tipo;
  a.ModoRelativo = c.ModoRelativo;
  a.Sujeto = c.Sujeto;
  a.IndicadorRelativo = c.IndicadorRelativo;
  a.PalabraRelativa = c.PalabraRelativa;
  a.Antecedente = c.Antecedente;
  a.IndicadorDeReconocedor = c.IndicadorDeReconocedor;
  a.ContextoB = c.ContextoB;
  a.Pasada = barrida;
  a.TipoRector = c.TipoDeClausula;
  a.Nivel = c.Nivel + 1;
  a.IndicadorA = c.IndicadorA;
  a.IndicadorB = c.IndicadorB;
  return a;
}

}  // namespace

TArgumentosDeInfinitiva ArgumentosDeSubordinada(const TContextoDeClausula& c, uint8_t tipo, uint8_t barrida) {
  TArgumentosDeInfinitiva a = ArgumentosSinReflexivo(c, tipo, barrida);
  const TNodoEsp* v = c.Verbo;
  a.Reflexivo = v != nullptr && EsVerboConCliticoReflexivo(c.Estado, v->PrimeraPalabra, v->LecturaElegida);
  return a;
}

TNodoEsp* ReconocerSubordinadaTrasVerbo(const TContextoDeClausula& c, int32_t posicion) {
  TRegGlobalEsp* e = c.Estado;
  if (e == nullptr || c.Verbo == nullptr) return nullptr;
  // The entry test of an infinitive of any subcategory admits every word
  // that one of the eight requests below can begin at: asked once, it spares
  // the collector the eight tests at every word after a verb.
  TArgumentosDeInfinitiva cualquiera = ArgumentosSinReflexivo(c, 2, 0);
  cualquiera.CualquierInfinitivo = true;
  if (!NoFinita(c.Contexto, e, posicion, cualquiera, kInfinitivo).PuedeEmpezar()) return nullptr;
  for (const uint8_t barrida : {uint8_t{1}, uint8_t{0}}) {
    TNodoPropio r2(e), r14(e), r16(e), r20(e);
    for (auto [tipo, ranura] : {std::pair{uint8_t{2}, &r2}, std::pair{uint8_t{14}, &r14},
                                std::pair{uint8_t{16}, &r16}, std::pair{uint8_t{20}, &r20}}) {
      TNodoEsp* n = nullptr;
      if (!ReconocerClausulaDeInfinitivo(c.Contexto, e, posicion, ArgumentosDeSubordinada(c, tipo, barrida), n)) {
        LiberarListaDeNodos(e, n);
        n = nullptr;
      }
      ranura->Reset(n);
    }
    if (r20.get() != nullptr) return r20.Soltar();
    if (r16.get() != nullptr) return r16.Soltar();
    if (r2.get() != nullptr && !(r14.get() != nullptr && r2.get()->Implicito != 0)) return r2.Soltar();
    if (r14.get() != nullptr) return r14.Soltar();
  }
  return nullptr;
}

bool ReconocerClausulaDeGerundio(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                 const TArgumentosDeInfinitiva& a, TNodoEsp*& salida) {
  return NoFinitaSinMemo(ctx, e, posicion, a, kGerundio, salida);
}

bool ReconocerClausulaDeParticipio(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                   const TArgumentosDeInfinitiva& a, TNodoEsp*& salida) {
  return NoFinitaSinMemo(ctx, e, posicion, a, kParticipio, salida);
}

}  // namespace parlino
