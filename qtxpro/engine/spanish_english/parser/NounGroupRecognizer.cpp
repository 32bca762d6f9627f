#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

constexpr uint8_t kMemoDeGrupo = 8;

TColeccion*& TablaDeGrupos(TRegGlobalEsp* e) { return e->Memos[kMemoDeGrupo - 1]; }

// Person, gender and semantic type of a head the text of a quantifier or
// article stands for ("todos los de Madrid", "el de la casa").
struct TNucleoPorTexto {
  const char* Texto;
  uint8_t Persona;
  uint8_t Genero;
};

constexpr std::array<TNucleoPorTexto, 5> kCuantificadores = {{
    {"todo el", 3, 1}, {"toda la", 3, 2}, {"todo lo", 3, 1}, {"todos los", 6, 1}, {"todas las", 6, 2}}};
constexpr std::array<TNucleoPorTexto, 9> kArticulos = {{{"el", 3, 1},
                                                        {"la", 3, 2},
                                                        {"lo", 3, 1},
                                                        {"los", 6, 1},
                                                        {"las", 6, 2},
                                                        {"uno", 3, 1},
                                                        {"una", 3, 2},
                                                        {"unos", 6, 1},
                                                        {"unas", 6, 2}}};

constexpr std::array<const char*, 5> kRelativosCual = {"la cual", "el cual", "lo cual",
                                                       "las cuales", "los cuales"};

const TNucleoPorTexto* NucleoDeLectura(const TRegGlobalEsp* e, int32_t p, uint8_t r,
                                       std::span<const TNucleoPorTexto> tabla) {
  for (const TNucleoPorTexto& t : tabla) {
    if (LecturaTieneFormaEspanola(e, p, r, t.Texto)) return &t;
  }
  return nullptr;
}

bool LecturaEsAlguna(const TRegGlobalEsp* e, int32_t p, uint8_t r,
                     std::initializer_list<const char*> formas) {
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, p, r, f)) return true;
  }
  return false;
}

bool PreposicionConRelativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion);

// How a word is admitted as a group's first word: as it stands, or only
// as the first word of its pronoun expression once that is split.
enum class Admision { Directa, PorExpresion };

thread_local uint64_t lecturasDeTipoDeGrupo = 0;

// The group's memo call, its arguments held in the arrays given (the last
// byte, whether the recognition read the clause type, is set on store).
TLlamadaMemo LlamadaDeGrupo(const TArgumentosDeGrupoNominal& a, std::array<uint8_t, 9>& bytes,
                            std::array<const TNodoEsp*, 3>& nodos) {
  static_assert(memo8::kTipoSinLeer == 8);
  bytes = {a.TipoDeClausula,
           a.ModoRelativo,
           a.SinDeterminantes,
           a.SoloNucleo,
           a.ComprobarVerbo,
           a.ComprobarVerboTrasGrupo,
           a.ElegirPorVerbo,
           a.Indicador,
           0};
  nodos = {a.NodoDeVerbo, a.ContextoDeClausula, a.ContextoPrevio};
  TLlamadaMemo l;
  l.Bytes = bytes;
  l.Personales = nodos;
  return l;
}

// "sobre" as a preposition or "tanto" as an adverb at the word, which open
// no group; the word's letters are read once for both while no test has run.
bool SobreOTanto(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p) {
  uint32_t letras = LetrasPosiblesDePalabra(e, p);
  if ((letras & LetraDeCategoria('G')) != 0) {
    if (PalabraPuedeSerCategoria(ctx, e, p, 'G', 0) &&
        LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, "sobre")) {
      return true;
    }
    letras = LetrasPosiblesDePalabra(e, p);
  }
  return (letras & LetraDeCategoria('C')) != 0 && PalabraPuedeSerCategoria(ctx, e, p, 'C', 0) &&
         LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, "tanto");
}

// What the memo answers for a call: nothing, a stored failure, or a group
// (with its copy when one is asked for).
enum class RespuestaDeMemo { Ninguna, Fracaso, Grupo };

RespuestaDeMemo PreguntarMemo(TRegGlobalEsp* e, int32_t p, const TArgumentosDeGrupoNominal& a,
                              TNodoEsp*& copia, TConcordanciaDeGrupo& c) {
  std::array<uint8_t, 9> bytes;
  std::array<const TNodoEsp*, 3> nodos;
  const TLlamadaMemo llamada = LlamadaDeGrupo(a, bytes, nodos);
  bool hallado = false;
  copia = nullptr;
  if (a.SoloPrueba) {
    if (!ConsultarMemo8(e, TablaDeGrupos(e), p, llamada, hallado, c.Persona, c.Genero, c.TipoSemantico,
                        c.CampoTematico)) {
      return RespuestaDeMemo::Ninguna;
    }
  } else {
    if (!BuscarEnMemo8(e, TablaDeGrupos(e), p, llamada, nullptr, copia, c.Persona, c.Genero, c.TipoSemantico,
                       c.CampoTematico)) {
      return RespuestaDeMemo::Ninguna;
    }
    hallado = copia != nullptr;
  }
  if (!hallado) {
    c = {};
    return RespuestaDeMemo::Fracaso;
  }
  return RespuestaDeMemo::Grupo;
}

// One recognition: the steps share the working state and the position.
class Reconocimiento {
 public:
  Reconocimiento(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                 const TArgumentosDeGrupoNominal& argumentos)
      : ctx_(contexto), e_(estado), s_(ServiciosDe(estado)), inicio_(posicion), pos_(posicion) {
    g_.Argumentos = argumentos;
  }
  ~Reconocimiento() {
    LiberarListaDeNodos(e_, g_.Grupo);
    // Most recognitions keep no alternative (every memo hit).
    if (g_.Alternativas != nullptr) LiberarCadenaDeMemo(e_, g_.Alternativas);
  }
  Reconocimiento(const Reconocimiento&) = delete;
  Reconocimiento& operator=(const Reconocimiento&) = delete;

  // `admision` is how the word was admitted (see ReconocerGrupoNominal);
  // with `memoPreguntada` the opening tests and the memo were asked already
  // and had no answer.
  bool Ejecutar(TNodoEsp*& resultado, TConcordanciaDeGrupo& concordancia, Admision admision,
                bool memoPreguntada) {
    resultado = nullptr;
    concordancia = {};
    const TArgumentosDeGrupoNominal& a = g_.Argumentos;
    if (memoPreguntada) return Recorrer(resultado, concordancia);
    if (admision == Admision::PorExpresion && !AdmitirPorExpresion()) return false;
    if (!a.SinDeterminantes && SobreOTanto(ctx_, e_, pos_)) {
      Restaurar();
      return false;
    }
    bool hallado = false;
    if (BuscarEnMemo(hallado)) {
      // A stored failure gives back the expression the admission split, as
      // the failure it stands for did.
      if (!hallado) {
        Restaurar();
        return false;
      }
      concordancia = g_.Concordancia;
      if (!a.SoloPrueba) resultado = Entregar();
      return true;
    }
    return Recorrer(resultado, concordancia);
  }

 private:
  // ---- word tests -------------------------------------------------------

  bool Puede(int32_t p, char letra, uint8_t sub = 0) {
    // A letter the word cannot answer to: the test would say no and change
    // nothing (the comma is no letter and is always asked).
    if (letra >= 'A' && letra <= 'Z' && !PalabraPuedeTenerLetra(e_, p, letra)) return false;
    return PalabraPuedeSerCategoria(ctx_, e_, p, letra, sub);
  }
  uint8_t Sel() const { return e_->LecturaSeleccionada; }
  bool Es(int32_t p, char letra, uint8_t sub, const char* forma) {
    return Puede(p, letra, sub) && LecturaTieneFormaEspanola(e_, p, Sel(), forma);
  }
  // The recognition proper, once the memo has no answer.
  bool Recorrer(TNodoEsp*& resultado, TConcordanciaDeGrupo& concordancia) {
    lecturasDeTipoAlEmpezar_ = lecturasDeTipoDeGrupo;
    const bool exito = Reconocer();
    exito ? Exito() : Fracaso();
    if (!exito) return false;
    concordancia = g_.Concordancia;
    if (!g_.Argumentos.SoloPrueba) resultado = Entregar();
    return true;
  }

  uint8_t NumeroDe(int32_t p, uint8_t r) const { return ObtenerNumeroDeFormaDeLectura(e_, p, r); }
  uint8_t GeneroDe(int32_t p, uint8_t r) const { return ObtenerGeneroDeFormaDeLectura(e_, p, r); }
  void Completar(int32_t p, uint8_t r) {
    CompletarNumeroYGenero(g_.NumeroRequerido, g_.GeneroRequerido, NumeroDe(p, r), GeneroDe(p, r));
  }
  bool Concuerda(int32_t p, uint8_t r, char letra, uint8_t rasgo) const {
    return CumpleConcordancia(g_.NumeroRequerido, g_.GeneroRequerido, NumeroDe(p, r),
                              GeneroDe(p, r), letra, rasgo, ObtenerNumeroDeLectura(e_, p, r));
  }
  bool Nombre(int32_t p) {
    return s_.HaySustantivoConcordante(ctx_, e_, p, g_.NumeroRequerido, g_.GeneroRequerido);
  }
  bool Coordinador(int32_t p) { return Puede(p, 'B', 1) || Puede(p, ','); }
  // The rest can still end in an agreeing noun: after a word whose form ends
  // in " de", a new noun phrase; else more adjectives and the noun.
  bool SigueNombre(int32_t p, uint8_t r, uint8_t numero, uint8_t genero) {
    if (FormaEspanolaTerminaEnDe(e_, p, r) && SigueSustantivoConcordante(ctx_, e_, p + 1, false, 0, 0)) {
      return true;
    }
    return SigueSustantivoConcordante(ctx_, e_, p + 1, true, numero, genero);
  }
  bool VerboConcordanteEn(int32_t p, uint8_t* marcaDeVerbo = nullptr) {
    uint8_t persona = 0;
    uint8_t marca = 0;
    const bool si = PuedeSerVerboConcordante(ctx_, e_, p, g_.Argumentos.NodoDeVerbo, 0, persona, marca,
                                             true, false, 0, false, -1, false);
    if (marcaDeVerbo != nullptr) *marcaDeVerbo = marca;
    return si;
  }

  // An agreeing verb whose reading carries the verb-form mark is the test's
  // special case: it counts as no verb after the group.
  bool VerboConcordanteSinMarcaEn(int32_t p) {
    uint8_t marca = 0;
    return VerboConcordanteEn(p, &marca) && marca == 0;
  }

  // ---- nodes ------------------------------------------------------------

  void Tomar(uint8_t tipo, uint8_t lectura, char letra) {
    AgregarHijo(g_.Grupo, CrearHojaDePalabra(e_, tipo, pos_, lectura));
    g_.UltimaLetra = letra;
    ++pos_;
    tomoEnPase_ = true;
    algoTomado_ = true;
  }
  // A head noun without a word of its own, at the word given.
  void NucleoImplicito(int32_t palabra, uint8_t persona, uint8_t genero, uint8_t tipo,
                       bool oculto) {
    TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kSustantivo, palabra, 255);
    n->Insertado = 1;
    n->Oculto = oculto ? 1 : 0;
    n->Persona = persona;
    n->Genero = genero;
    n->TipoSemantico = tipo;
    AgregarHijo(g_.Grupo, n);
  }

  // ---- steps ------------------------------------------------------------

  // A word that cannot open a noun phrase but can be a pronoun may still,
  // once its pronoun expression is split, open one with its first word (the
  // pronoun test just selected the reading read here).
  bool AdmitirPorExpresion() {
    const uint8_t r = Sel();
    if (ObtenerLongitudDeExpresion(e_, pos_, r) <= 0 || LecturaTieneFormaEspanola(e_, pos_, r, "lo que") ||
        EmpiezaFormaEspanolaDeLecturaCon(e_, pos_, r, 6, "todos ") ||
        EmpiezaFormaEspanolaDeLecturaCon(e_, pos_, r, 6, "todas ")) {
      return false;
    }
    if (!s_.DeshacerExpresionDePalabra(e_, pos_)) return false;
    deshecha_ = pos_;
    if (PalabraPuedeIniciarSintagmaNominal(ctx_, e_, pos_)) return true;
    Restaurar();
    return false;
  }

  void Restaurar() {
    if (deshecha_ < 0) return;
    AplicarExpresionMasLarga(e_, deshecha_);
    deshecha_ = -1;
  }

  TLlamadaMemo Llamada() { return LlamadaDeGrupo(g_.Argumentos, bytes_, nodos_); }

  // Whether the memo answers the call; `hallado`, whether it found a group.
  // A test takes no group, so it reads the stored one's agreement in place.
  bool BuscarEnMemo(bool& hallado) {
    TConcordanciaDeGrupo& c = g_.Concordancia;
    if (g_.Argumentos.SoloPrueba) {
      if (!ConsultarMemo8(e_, TablaDeGrupos(e_), pos_, Llamada(), hallado, c.Persona, c.Genero,
                          c.TipoSemantico, c.CampoTematico)) {
        return false;
      }
    } else {
      TNodoEsp* copia = nullptr;
      if (!BuscarEnMemo8(e_, TablaDeGrupos(e_), pos_, Llamada(), nullptr, copia, c.Persona,
                         c.Genero, c.TipoSemantico, c.CampoTematico)) {
        return false;
      }
      g_.Grupo = copia;
      hallado = copia != nullptr;
    }
    if (!hallado) c = {};
    return true;
  }

  void Guardar(TNodoEsp* copia) {
    TFirmaMemo* firma = nullptr;
    try {
      const TLlamadaMemo llamada = Llamada();
      bytes_[memo8::kTipoSinLeer] = lecturasDeTipoDeGrupo == lecturasDeTipoAlEmpezar_ ? 1 : 0;
      firma = CrearFirmaMemo(e_, kMemoDeGrupo, inicio_, llamada);
    } catch (...) {
      LiberarListaDeNodos(e_, copia);
      throw;
    }
    GuardarEnMemo(e_, TablaDeGrupos(e_), inicio_, firma, kMemoDeGrupo, copia);
  }

  TNodoEsp* Entregar() {
    TNodoEsp* n = g_.Grupo;
    g_.Grupo = nullptr;
    return n;
  }

  bool Reconocer() {
    g_.Grupo = CrearNodo(e_, nodo::kGrupoNominal, 0);
    g_.Grupo->PrimeraPalabra = pos_;
    if (s_.ReconocerRelativoConPreposicion(ctx_, e_, pos_, g_)) return true;
    if (g_.Argumentos.ModoRelativo != 0) {
      uint8_t tipoRelativo = 0;
      if (s_.ReconocerRelativoSustantivado(ctx_, e_, pos_, tipoRelativo, g_)) {
        g_.Grupo->MarcaDeFrase = tipoRelativo;
        return true;
      }
    }
    if (Es(pos_, 'B', 2, "que")) return false;
    switch (BuclePrincipal()) {
      case Fin::Exito:
        return true;
      case Fin::Fracaso:
        return false;
      case Fin::Nucleo:
        break;
    }
    return Nucleo();
  }

  enum class Fin { Exito, Fracaso, Nucleo };

  Fin BuclePrincipal() {
    bool trasCoordinador = false;
    for (;;) {
      tomoEnPase_ = false;
      const Fin fin = Pase();
      if (fin != Fin::Nucleo) return fin;
      if (nuevoPase_) {
        nuevoPase_ = false;
        trasCoordinador = false;
        continue;
      }
      if (trasCoordinador && !tomoEnPase_) return NucleoTrasArticulo() ? Fin::Exito : Fin::Fracaso;
      trasCoordinador = false;
      if (finDeBucle_ || g_.UltimaLetra == 'B' || g_.UltimaLetra == ',' || !algoTomado_) {
        return Fin::Nucleo;
      }
      if (Puede(pos_, 'B', 1)) {
        Tomar(nodo::kConjuncion, Sel(), 'B');
      } else if (Puede(pos_, ',')) {
        Tomar(nodo::kComa, Sel(), ',');
      } else {
        return Fin::Nucleo;
      }
      trasCoordinador = true;
    }
  }

  // One pass of the loop: quantifier, article, determiners, adverbs and
  // adjectives at the position. Ends the recognition (success or failure),
  // or answers Nucleo to go on.
  Fin Pase() {
    const bool conDeterminantes = !g_.Argumentos.SinDeterminantes;
    if (conDeterminantes) {
      Todo();
      if (const Fin f = CuantificadorConDe(); f != Fin::Nucleo) return f;
      if (const Fin f = ArticuloConDe(); f != Fin::Nucleo) return f;
      Articulo();
      // Nothing of the group can follow an article whose noun went into a
      // segment: a coordinator there joins another phrase ("el ((perro)) y
      // el (gato)").
      if (g_.PosicionDeArticulo == pos_ - 1 && TramoAntesDePalabra(e_, pos_) && !Nombre(pos_) &&
          !Puede(pos_, 'A') && NucleoApartado()) {
        return Fin::Exito;
      }
    } else if (!algoTomado_ && g_.Argumentos.ContextoDeClausula == nullptr &&
               PuedeSerAdjetivoDeterminativo(ctx_, e_, pos_) && Puede(pos_, 'H')) {
      return Fin::Fracaso;
    }
    if (EsLocucionDeLimite(ctx_, e_, pos_)) {
      const uint8_t r = Sel();
      if (PuedeSerAdjetivoDeterminativo(ctx_, e_, pos_ + 1) ||
          PuedeSerAdjetivoCalificativoConSer(ctx_, e_, pos_ + 1)) {
        Tomar(nodo::kAdverbio, r, 'C');
      }
    }
    if (conDeterminantes) Determinante();
    if (EsAdverbioDeAproximacion(ctx_, e_, pos_)) {
      const uint8_t r = Sel();
      if (PuedeSerAdjetivoCalificativoConSer(ctx_, e_, pos_ + 1) &&
          SigueNombre(pos_ + 1, Sel(), g_.NumeroRequerido, g_.GeneroRequerido)) {
        Tomar(nodo::kAdverbio, r, 'C');
      }
    }
    if (conDeterminantes) AdjetivoConSer();
    AdverbiosDeGrado();
    return Calificativo();
  }

  // "todo", "toda", "todos", "todas" before what agrees with them.
  void Todo() {
    if (!Puede(pos_, 'A') || !LecturaEsAlguna(e_, pos_, Sel(), {"todo", "toda", "todos", "todas"})) {
      return;
    }
    const uint8_t r = Sel();
    Completar(pos_, r);
    const int32_t p = pos_ + 1;
    bool concuerda = false;
    if (Puede(p, 'I')) {
      concuerda = Concuerda(p, Sel(), 'I', 0);
    } else if (PuedeSerAdjetivoDeterminativo(ctx_, e_, p)) {
      concuerda = Concuerda(p, Sel(), 'A', ObtenerRasgoDeSubcategoriaDeLectura(e_, p, Sel()));
    } else if (Nombre(p) && TieneMarcaDeArticuloLectura(e_, p, Sel())) {
      concuerda = Concuerda(p, Sel(), 'H', ObtenerGeneroDeLectura(e_, p, Sel()));
    }
    if (concuerda) Tomar(nodo::kAdjetivo, r, 'A');
  }

  // "todos los" read as one word before "de": the group is the quantifier
  // with a head that has no word of its own.
  Fin CuantificadorConDe() {
    if (!Puede(pos_, 'A')) return Fin::Nucleo;
    const uint8_t r = Sel();
    const TNucleoPorTexto* t = NucleoDeLectura(e_, pos_, r, kCuantificadores);
    if (t == nullptr) return Fin::Nucleo;
    Completar(pos_, r);
    const int32_t palabra = pos_;
    Tomar(nodo::kAdjetivo, r, 'A');
    if (!Es(pos_, 'G', 0, "de")) return Fin::Nucleo;
    NucleoImplicito(palabra, t->Persona, t->Genero, 5, false);
    return Fin::Exito;
  }

  Fin ArticuloConDe() {
    if (!Puede(pos_, 'I')) return Fin::Nucleo;
    const uint8_t r = Sel();
    const TNucleoPorTexto* t = NucleoDeLectura(e_, pos_, r, kArticulos);
    if (t == nullptr || !Es(pos_ + 1, 'G', 0, "de")) return Fin::Nucleo;
    const int32_t palabra = pos_;
    Tomar(nodo::kArticulo, r, 'I');
    NucleoImplicito(palabra, t->Persona, t->Genero, 5, false);
    return Fin::Exito;
  }

  void Articulo() {
    if (!Puede(pos_, 'I')) return;
    const uint8_t r = Sel();
    Completar(pos_, r);
    g_.TipoDeArticulo = LecturaTieneFormaEspanola(e_, pos_, r, "el")    ? kArticuloEl
                        : LecturaTieneFormaEspanola(e_, pos_, r, "una") ? kArticuloUna
                                                                        : kOtroArticulo;
    g_.PosicionDeArticulo = pos_;
    if (ObtenerSubcategoriaDeLectura(e_, pos_, r) == 1) g_.PosicionDeArticuloDefinido = pos_;
    CopiarFormaEspanolaDeLectura(e_, pos_, r, g_.TextoDeArticulo);
    Tomar(nodo::kArticulo, r, 'I');
    g_.UltimoDeterminante = UltimoHijo();
  }

  // Whether a word that could be a noun is still a modifier: it is when the
  // rest can end in an agreeing noun.
  bool EsModificador(int32_t p, uint8_t r, bool soloRequisito) {
    if (!Puede(p, 'H')) return true;
    if (!soloRequisito && FormaEspanolaTerminaEnDe(e_, p, r) &&
        SigueSustantivoConcordante(ctx_, e_, p + 1, false, 0, 0)) {
      return true;
    }
    return SigueSustantivoConcordante(ctx_, e_, p + 1, true, g_.NumeroRequerido,
                                      g_.GeneroRequerido);
  }

  void Determinante() {
    if (!PuedeSerAdjetivoDeterminativo(ctx_, e_, pos_)) return;
    const uint8_t r = Sel();
    if (!EsModificador(pos_, r, false)) return;
    const uint8_t numero = NumeroDe(pos_, r);
    // The determiner fixes the agreement this call answers, not the group
    // node's own: the node takes its person from the head noun when that is
    // appended, and a person already there would count the noun as a second
    // member ("mi madre" read as plural, so never the subject of "compra").
    TConcordanciaDeGrupo& salida = g_.Concordancia;
    if (ConcuerdaConNumeroYGenero(salida.Persona, salida.Genero, numero, GeneroDe(pos_, r))) {
      salida.Persona = numero == 2 ? 6 : 3;
    }
    GuardarAlternativaConNucleo(ctx_, e_, pos_, g_);
    Completar(pos_, r);
    if (g_.PosicionDeDeterminante < 0) g_.PosicionDeDeterminante = pos_;
    Tomar(nodo::kAdjetivo, r, 'A');
    g_.UltimoDeterminante = UltimoHijo();
  }

  void AdjetivoConSer() {
    if (!PuedeSerAdjetivoCalificativoConSer(ctx_, e_, pos_)) return;
    const uint8_t r = Sel();
    if (!EsModificador(pos_, r, false)) return;
    GuardarAlternativaConNucleo(ctx_, e_, pos_, g_);
    Completar(pos_, r);
    if (g_.PosicionDeAdjetivoConSer < 0) g_.PosicionDeAdjetivoConSer = pos_;
    Tomar(nodo::kAdjetivo, r, 'A');
  }

  void AdverbiosDeGrado() {
    while (PuedeSerAdverbioDeGrado(ctx_, e_, pos_)) {
      const uint8_t r = Sel();
      const int32_t p = pos_ + 1;
      const bool sigueAdverbio = PuedeSerAdverbioDeGrado(ctx_, e_, p);
      if (!sigueAdverbio && !PuedeSerAdjetivoCalificativo(ctx_, e_, p)) return;
      bool sigue = g_.PosicionDeArticuloDefinido >= 0;
      if (!sigue && !sigueAdverbio) {
        const uint8_t ra = Sel();
        sigue = (FormaEspanolaTerminaEnDe(e_, p, ra) &&
                 SigueSustantivoConcordante(ctx_, e_, p + 1, false, 0, 0)) ||
                SigueSustantivoConcordante(ctx_, e_, p + 1, true, g_.NumeroRequerido,
                                           g_.GeneroRequerido);
      } else if (!sigue) {
        sigue = SigueSustantivoConcordante(ctx_, e_, p + 1, true, g_.NumeroRequerido,
                                           g_.GeneroRequerido);
      }
      if (!sigue) return;
      GuardarAlternativaConNucleo(ctx_, e_, pos_, g_);
      Tomar(nodo::kAdverbio, r, 'C');
    }
  }

  // A noun followed by a reduced clause, or by a verb that neither a verb
  // nor a conjunction follows, reads the word better as the head.
  bool MejorComoNombreConVerbo() {
    if (!Puede(pos_, 'H')) return false;
    TNodoEsp* clausula = nullptr;
    const bool reducida =
        s_.ReconocerClausulaNoPersonal(ctx_, e_, pos_ + 1, nullptr, g_.Argumentos.Nivel + 1, clausula) &&
        clausula != nullptr;
    LiberarListaDeNodos(e_, clausula);
    if (reducida) return true;
    if (pos_ == ContarPalabrasDeTabla(e_) - 2) return false;
    return Puede(pos_ + 1, 'J') && !Puede(pos_ + 2, 'J') && !Puede(pos_ + 2, 'B');
  }

  bool SuperlativoAntesDelNombre() const {
    if (g_.PosicionDeArticuloDefinido >= 0) return true;
    const TNodoEsp* d = g_.UltimoDeterminante;
    return d != nullptr && d->Tipo == nodo::kAdjetivo &&
           ObtenerSubcategoriaDeLectura(e_, d->PrimeraPalabra, d->LecturaElegida) == 4;
  }

  Fin Calificativo() {
    // A word that is no candidate ends the pass; a coordinator may follow.
    if (!PuedeSerAdjetivoCalificativo(ctx_, e_, pos_)) return Fin::Nucleo;
    uint8_t r = Sel();
    const bool adelante =
        (FormaEspanolaTerminaEnDe(e_, pos_, r) &&
         SigueSustantivoConcordante(ctx_, e_, pos_ + 1, false, 0, 0)) ||
        SigueSustantivoConcordante(ctx_, e_, pos_ + 1, true, NumeroDe(pos_, r), GeneroDe(pos_, r));
    bool candidato = adelante && !MejorComoNombreConVerbo();
    if (!candidato && g_.PosicionDeArticuloDefinido >= 0) candidato = !Nombre(pos_);
    if (!candidato) return Fin::Nucleo;
    // The look-ahead and the noun tests selected other readings, some of
    // other words: the candidate's own adjective reading is chosen again.
    PuedeSerAdjetivoCalificativo(ctx_, e_, pos_);
    r = Sel();
    if (PalabraPuedeSerCategoriaConTiempo(ctx_, e_, pos_, 'A', 20, 0, 0) &&
        Concuerda(pos_, Sel(), 'A', ObtenerRasgoDeSubcategoriaDeLectura(e_, pos_, Sel()))) {
      r = Sel();
    }
    if (FormaEspanolaTerminaEnDe(e_, pos_, r)) {
      Tomar(nodo::kAdjetivo, r, 'A');
      g_.NumeroRequerido = 0;
      g_.GeneroRequerido = 0;
      nuevoPase_ = true;
      return Fin::Nucleo;
    }
    GuardarAlternativaConNucleo(ctx_, e_, pos_, g_);
    if (g_.UltimaLetra != 'C' && ObtenerSubcategoriaDeLectura(e_, pos_, r) != 10 && Nombre(pos_)) {
      const uint8_t nombre = Sel();
      const bool noConcuerda =
          !Concuerda(pos_, r, 'A', ObtenerRasgoDeSubcategoriaDeLectura(e_, pos_, r));
      const bool verboTras = g_.Argumentos.ComprobarVerbo && g_.Argumentos.NodoDeVerbo != nullptr &&
                             VerboConcordanteEn(pos_ + 1) && !VerboConcordanteEn(pos_ + 2);
      if (noConcuerda || verboTras ||
          ObtenerNivelDeLectura(e_, pos_, nombre) < ObtenerNivelDeLectura(e_, pos_, r)) {
        finDeBucle_ = true;
        return Fin::Nucleo;
      }
    }
    Completar(pos_, r);
    // A synthetic comparative before its noun, after "el" or a possessive,
    // singles the noun out: the English superlative ("el mejor libro", "mi
    // mejor amigo": the best book, my best friend; "el mayor productor": the
    // greatest producer); after "un" it compares ("un mejor libro": a better
    // book). Every adjective reading of the word says it: the head's kind
    // may later choose another one ("mayor" of persons, older).
    if (SuperlativoAntesDelNombre()) {
      for (const auto& [comparativo, superlativo] :
           {std::pair{"mejor", "best"}, std::pair{"peor", "worst"}, std::pair{"mayor", "greatest"},
            std::pair{"menor", "least"}}) {
        if (!LecturaTieneFormaEspanola(e_, pos_, r, comparativo)) continue;
        for (int32_t k = 0; k < ObtenerNumeroDeLecturas(e_, pos_); ++k) {
          const uint8_t lectura = static_cast<uint8_t>(k);
          if (ObtenerParteDeOracionDeLectura(e_, pos_, lectura) == PartOfSpeech::Adjective &&
              LecturaTieneFormaEspanola(e_, pos_, lectura, comparativo)) {
            PonerFormaInglesaDeLectura(e_, pos_, lectura, superlativo);
          }
        }
      }
    }
    Tomar(nodo::kAdjetivo, r, 'A');
    return Fin::Nucleo;
  }

  // A definite article two or more words back stands for a head of its
  // own: "el rojo".
  bool NucleoTrasArticulo() {
    if (g_.PosicionDeArticuloDefinido < 0 || pos_ - g_.PosicionDeArticuloDefinido < 2 ||
        deshecha_ >= 0) {
      return false;
    }
    NucleoImplicito(pos_ - 1, g_.NumeroRequerido == 2 ? 6 : 3, g_.GeneroRequerido, 2, true);
    return true;
  }

  // An article whose noun stood in a bracketed segment ("el ((perro))
  // come"): the segment went behind the sentence, so the article heads a
  // noun it no longer sees. It stands for that noun as "el de" does; the
  // head writes nothing, since the segment comes back before the next
  // word. Without it the article stood alone and the clause took a subject
  // pronoun of its own ("The ((dog)) he eats meat").
  bool NucleoApartado() {
    const int32_t articulo = pos_ - 1;
    if (g_.PosicionDeArticulo != articulo || deshecha_ >= 0 || !TramoAntesDePalabra(e_, pos_)) {
      return false;
    }
    const TNodoEsp* ultimo = UltimoHijo();
    if (ultimo == nullptr || ultimo->Tipo != nodo::kArticulo) return false;
    const TNucleoPorTexto* t = NucleoDeLectura(e_, articulo, ultimo->LecturaElegida, kArticulos);
    if (t == nullptr) return false;
    NucleoImplicito(articulo, t->Persona, t->Genero, 0, true);
    return true;
  }

  bool Nucleo() {
    if (Nombre(pos_)) {
      g_.TipoDeArticulo = 0;
      g_.PalabraNucleo = pos_;
      g_.LecturaNucleo = Sel();
      if (s_.ReconocerNucleoYModificadores(ctx_, e_, pos_, g_) == 0 && g_.Exito) {
        TNodoEsp* copia = nullptr;
        CopiarArbol(e_, g_.Grupo, copia, false, nullptr);
        copia->UltimaPalabra = pos_;
        AgregarEntradaMemo(g_.Alternativas, copia, 0, nullptr);
      }
      return g_.Exito;
    }
    return NucleoTrasArticulo() || NucleoApartado();
  }

  TNodoEsp* UltimoHijo() const {
    TNodoEsp* h = g_.Grupo->PrimerHijo;
    while (h != nullptr && h->Siguiente != nullptr) h = h->Siguiente;
    return h;
  }

  // ---- ends -------------------------------------------------------------

  void Exito() {
    TNodoEsp* grupo = g_.Grupo;
    grupo->UltimaPalabra = pos_;
    ElegirAlternativaPorVerbo();
    grupo = g_.Grupo;
    // The adjectives are read for the head noun's own reading; a head
    // without a word of its own has none (type and field 0).
    const TNodoEsp* nucleo = BuscarNucleo(grupo);
    const int32_t w = nucleo != nullptr ? nucleo->PrimeraPalabra : -1;
    const uint8_t r = nucleo != nullptr ? nucleo->LecturaElegida : 255;
    AjustarLecturasDeAdjetivos(ctx_, e_, grupo, ObtenerTipoSemanticoDeLectura(e_, w, r),
                               ObtenerCampoTematicoDeLectura(e_, w, r));
    g_.Concordancia = {grupo->Persona, grupo->Genero, grupo->TipoSemantico, grupo->CampoTematico};
    TNodoEsp* copia = nullptr;
    CopiarArbol(e_, grupo, copia, false, nullptr);
    Guardar(copia);
  }

  void Fracaso() {
    Restaurar();
    ErrorDeArticulo();
    LiberarListaDeNodos(e_, g_.Grupo);
    g_.Concordancia = {};
    Guardar(nullptr);
  }

  static TNodoEsp* BuscarNucleo(TNodoEsp* grupo) {
    for (TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kSustantivo) return h;
    }
    return nullptr;
  }

  // A group that failed after its article: the article does not agree with
  // what follows it, unless a verb follows the article or the group was
  // "a el ...".
  void ErrorDeArticulo() {
    if (e_->RevisarGramatica == 0 || g_.TipoDeArticulo == 0 || g_.TipoDeArticulo == kArticuloUna) {
      return;
    }
    const int32_t p = g_.PosicionDeArticulo;
    if (Puede(p + 1, 'J')) return;
    if (!Puede(p, 'I')) return;
    const uint8_t articulo = Sel();
    if (PalabraPuedeSerCategoriaConSubcategoriaMayorQue(ctx_, e_, p + 1, 'B', 1) &&
        LecturaTieneFormaEspanola(e_, p + 1, Sel(), "que")) {
      return;
    }
    const std::string texto = g_.TextoDeArticulo.Data != nullptr ? g_.TextoDeArticulo.Data : "";
    if (g_.TipoDeArticulo == kArticuloEl) {
      if (LecturaTieneFormaEspanola(e_, p, articulo, "el") && Es(p - 1, 'G', 0, "a")) return;
      e_->CodigoDeError = 51;
      e_->MensajeDeError =
          "Error gramatical de n\xfamero o g\xe9nero en el art\xed" "culo o falta tilde en pronombre \"" +
          texto + "\"";
    } else {
      e_->CodigoDeError = 50;
      e_->MensajeDeError = "Error gramatical de n\xfamero o g\xe9nero en el art\xed" "culo \"" + texto + "\"";
    }
    e_->PalabraDeError = p;
  }

  // When no agreeing verb follows the group, the newest alternative after
  // which one does replaces it.
  void ElegirAlternativaPorVerbo() {
    const TArgumentosDeGrupoNominal& a = g_.Argumentos;
    if (!(a.ComprobarVerbo || a.ComprobarVerboTrasGrupo) || !a.ElegirPorVerbo ||
        a.NodoDeVerbo == nullptr) {
      return;
    }
    if (VerboConcordanteSinMarcaEn(g_.Grupo->UltimaPalabra)) return;
    for (TEntradaMemo* alt = g_.Alternativas; alt != nullptr; alt = alt->Siguiente) {
      TNodoEsp* n = alt->Resultado;
      if (n == nullptr || n->PrimerHijo == nullptr || !VerboConcordanteSinMarcaEn(n->UltimaPalabra)) continue;
      alt->Resultado = nullptr;
      LiberarListaDeNodos(e_, g_.Grupo);
      g_.Grupo = n;
      pos_ = n->UltimaPalabra;
      return;
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  const TServiciosDelAnalizador& s_;
  const int32_t inicio_;
  int32_t pos_;
  TEstadoDeGrupoNominal g_;
  int32_t deshecha_ = -1;
  bool tomoEnPase_ = false;
  bool algoTomado_ = false;
  bool nuevoPase_ = false;
  bool finDeBucle_ = false;
  std::array<uint8_t, 9> bytes_{};
  uint64_t lecturasDeTipoAlEmpezar_ = 0;
  std::array<const TNodoEsp*, 3> nodos_{};
};

}  // namespace

void AnotarLecturaDeTipoDeGrupo() { ++lecturasDeTipoDeGrupo; }
uint64_t LecturasDeTipoDeGrupo() { return lecturasDeTipoDeGrupo; }

bool ReconocerGrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                           int32_t posicion, const TArgumentosDeGrupoNominal& argumentos,
                           TNodoEsp*& resultado, TConcordanciaDeGrupo& concordancia) {
  resultado = nullptr;
  concordancia = {};
  if (estado == nullptr) return false;
  // More than half the calls come at words that can open no group: they are
  // refused before a recognition's state is set up, by the tests the
  // recognition would ask first, in its order.
  // The first test changes nothing when it says no, so the word's letters
  // read after it serve the next two while no test of theirs runs.
  Admision admision = Admision::Directa;
  if (!PalabraPuedeIniciarSintagmaNominal(contexto, estado, posicion)) {
    uint32_t letras = LetrasPosiblesDePalabra(estado, posicion);
    bool relativo = false;
    if ((letras & LetraDeCategoria('G')) != 0) {
      relativo = PreposicionConRelativo(contexto, estado, posicion);
      if (!relativo) letras = LetrasPosiblesDePalabra(estado, posicion);
    }
    if (!relativo) {
      if ((letras & LetraDeCategoria('F')) == 0 || !PalabraPuedeSerCategoria(contexto, estado, posicion, 'F', 0)) {
        return false;
      }
      admision = Admision::PorExpresion;
    }
  }
  // A word admitted as it stands: the opening tests and the memo, which
  // answers most calls, are asked before a recognition is set up.
  if (admision == Admision::Directa) {
    if (!argumentos.SinDeterminantes && SobreOTanto(contexto, estado, posicion)) return false;
    TConcordanciaDeGrupo c;
    switch (PreguntarMemo(estado, posicion, argumentos, resultado, c)) {
      case RespuestaDeMemo::Fracaso:
        return false;
      case RespuestaDeMemo::Grupo:
        concordancia = c;
        return true;
      case RespuestaDeMemo::Ninguna:
        break;
    }
  }
  Reconocimiento r(contexto, estado, posicion, argumentos);
  return r.Ejecutar(resultado, concordancia, admision, admision == Admision::Directa);
}

bool GuardarAlternativaConNucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, TEstadoDeGrupoNominal& grupo) {
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  if (grupo.Grupo == nullptr ||
      !s.HaySustantivoConcordante(contexto, estado, posicion, grupo.NumeroRequerido,
                                  grupo.GeneroRequerido)) {
    return false;
  }
  // The trial runs on a copy with its own success flag and outputs.
  TEstadoDeGrupoNominal prueba;
  prueba.Argumentos = grupo.Argumentos;
  prueba.NumeroRequerido = grupo.NumeroRequerido;
  prueba.GeneroRequerido = grupo.GeneroRequerido;
  prueba.UltimaLetra = grupo.UltimaLetra;
  prueba.PosicionDeArticulo = grupo.PosicionDeArticulo;
  prueba.PosicionDeArticuloDefinido = grupo.PosicionDeArticuloDefinido;
  prueba.PosicionDeDeterminante = grupo.PosicionDeDeterminante;
  prueba.PalabraNucleo = posicion;
  prueba.LecturaNucleo = estado->LecturaSeleccionada;
  CopiarArbol(estado, grupo.Grupo, prueba.Grupo, false, nullptr);
  int32_t p = posicion;
  s.ReconocerNucleoYModificadores(contexto, estado, p, prueba);
  prueba.Grupo->UltimaPalabra = p;
  AgregarEntradaMemo(grupo.Alternativas, prueba.Grupo, 0, nullptr);
  prueba.Grupo = nullptr;
  LiberarCadenaDeMemo(estado, prueba.Alternativas);
  return true;
}

TNodoEsp* AjustarLecturasDeAdjetivos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     TNodoEsp* grupo, uint8_t tipoSemantico, int32_t campo) {
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return grupo;
  for (TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kAdjetivo &&
        PalabraPuedeSerCategoriaPorCampo(contexto, estado, h->PrimeraPalabra, 'A', tipoSemantico,
                                         campo)) {
      h->LecturaElegida = estado->LecturaSeleccionada;
    }
  }
  return grupo;
}

namespace {

// EsPreposicionConRelativo at a word that has a reading of a preposition.
bool PreposicionConRelativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion) {
  if (!PalabraPuedeSerCategoria(contexto, estado, posicion, 'G', 0)) return false;
  if (PalabraPuedeSerCategoria(contexto, estado, posicion + 1, 'F', 0)) {
    const uint8_t r = estado->LecturaSeleccionada;
    for (const char* f : kRelativosCual) {
      if (LecturaTieneFormaEspanola(estado, posicion + 1, r, f)) return true;
    }
  }
  return PalabraPuedeSerCategoria(contexto, estado, posicion + 1, 'I', 0) &&
         PalabraPuedeSerCategoria(contexto, estado, posicion + 2, 'B', 0) &&
         LecturaEsAlguna(estado, posicion + 2, estado->LecturaSeleccionada, {"cual", "que"});
}

}  // namespace

bool EsPreposicionConRelativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicion) {
  // Asked at every word a group may end before: most are no preposition.
  return PalabraPuedeTenerLetra(estado, posicion, 'G') && PreposicionConRelativo(contexto, estado, posicion);
}

bool EmpiezaClausulaSubordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion) {
  if (posicion > 0 && PalabraPuedeSerCategoria(contexto, estado, posicion - 1, ',', 0)) return false;
  auto conjuncion = [&](int32_t p) {
    return PalabraPuedeSerCategoriaConSubcategoriaEntre(contexto, estado, p, 'B', 2, 10);
  };
  if (conjuncion(posicion) || EsPreposicionConRelativo(contexto, estado, posicion)) return true;
  // "todos los que", "algo lo que": an article between a pronoun and "que".
  if (PalabraPuedeSerCategoria(contexto, estado, posicion, 'I', 0) && posicion > 0 &&
      PalabraPuedeSerCategoriaConSubcategoriaEntre(contexto, estado, posicion - 1, 'F', 3, 20) &&
      PalabraPuedeSerCategoriaConForma(contexto, estado, posicion + 1, 'B', 2, {"que"})) {
    return true;
  }
  return PalabraPuedeSerCategoria(contexto, estado, posicion, 'G', 0) && conjuncion(posicion + 1);
}

void ConfirmarErrorDeArticulo(TRegGlobalEsp* estado) {
  if (estado == nullptr || estado->CodigoDeError == 0 || estado->PalabraDeError < 0) return;
  const int32_t articulo = estado->PalabraDeError;
  // Preorder walk: is the article's word covered by a noun group?
  bool dentro = false;
  auto visitar = [&](auto&& self, TNodoEsp* n, bool enGrupo) -> void {
    for (; n != nullptr && !dentro; n = n->Siguiente) {
      const bool grupo = enGrupo || n->Tipo == nodo::kGrupoNominal;
      if (grupo && n->Tipo == nodo::kArticulo && n->PrimeraPalabra == articulo) dentro = true;
      self(self, n->PrimerHijo, grupo);
    }
  };
  visitar(visitar, estado->ArbolDeAnalisis, false);
  if (!dentro) return;
  estado->CodigoDeError = 0;
  estado->MensajeDeError.clear();
  estado->PalabraDeError = -1;
}

TNodoEsp* ReconocerGrupoConConcordancia(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t posicion, const TArgumentosDeGrupoNominal& argumentos) {
  TNodoEsp* grupo = nullptr;
  TConcordanciaDeGrupo c;
  if (!ReconocerGrupoNominal(contexto, estado, posicion, argumentos, grupo, c) || grupo == nullptr) {
    LiberarListaDeNodos(estado, grupo);
    return nullptr;
  }
  if (grupo->Persona == 0) {
    grupo->Persona = c.Persona;
    grupo->Genero = c.Genero;
    grupo->TipoSemantico = c.TipoSemantico;
    grupo->CampoTematico = c.CampoTematico;
  }
  return grupo;
}

}  // namespace parlino
