// TRegGlobalIng: the working record of one English sentence while the engine
// analyses it and translates it into Spanish. Every English-side rule reads
// and writes its fields directly; the record has no behaviour of its own
// beyond creation and release.
//
// Word positions are 0-based; every per-word table covers the positions -1
// to 120, so a sentence holds at most 121 words (the engine entry cuts longer
// ones into pieces). Every table is bounded: an index outside it reads a
// neutral 0 and a write to it is dropped, so no input can write past the
// record.
#pragma once

#include <array>
#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SentenceContext.h"

namespace parlino {

// Last word position of a sentence (positions 0..120).
inline constexpr int32_t kUltimaPalabra = 120;
inline constexpr int32_t kMaxPalabrasPorOracion = kUltimaPalabra + 1;
// Entries of a per-word table: positions -1..120.
inline constexpr int kEntradasPorPalabra = kMaxPalabrasPorOracion + 1;
inline constexpr int32_t kMaxProfundidadDeClausula = 100;
// FinDeClausula of a level still open.
inline constexpr int32_t kFinDeClausulaAbierta = -255;
inline constexpr int kPuntosDeControl = 9;
inline constexpr int kMaxExpresionesCandidatas = 30;
// Words one expression search may switch to their multiword reading.
inline constexpr int kMaxPalabrasUnidas = 15;
// The cycle guards: more category tests since the last commit, or more
// commits, restarts and restores in one sentence, raise ExcepcionDeCiclado.
inline constexpr int32_t kMaxConsultas = 20000;
inline constexpr int32_t kMaxConfirmaciones = 5000;

// Sense index bytes: none, and no sense chosen yet; 245 marks a sense chosen
// in the interactive windows.
inline constexpr uint8_t kSinAcepcion = 255;
inline constexpr uint8_t kAcepcionPendiente = 250;
inline constexpr uint8_t kAcepcionDeVentana = 245;
// The lexical letter of a word still open.
inline constexpr char kLetraAbierta = 'X';

// A fixed table of N entries indexed from `Base`. Indexes outside it never
// touch the record: a read gives a zeroed spare entry and a write lands in
// that spare entry, which the next stray access zeroes again.
template <typename T, int N, int Base = 0>
struct TablaAcotada {
  std::array<T, N> v{};

  T& operator[](int32_t i) {
    const int32_t k = i - Base;
    if (k < 0 || k >= N) return Sobrante();
    return v[static_cast<std::size_t>(k)];
  }
  const T& operator[](int32_t i) const {
    const int32_t k = i - Base;
    if (k < 0 || k >= N) return Sobrante() = T{};
    return v[static_cast<std::size_t>(k)];
  }
  static constexpr int32_t Primero() { return Base; }
  static constexpr int32_t Ultimo() { return Base + N - 1; }
  void Llenar(const T& valor) { v.fill(valor); }

 private:
  static T& Sobrante() {
    static thread_local T sobrante{};
    sobrante = T{};
    return sobrante;
  }
};

// A per-word table: positions -1..120.
template <typename T>
using TablaPorPalabra = TablaAcotada<T, kEntradasPorPalabra, -1>;

// A per-word letter string (positions -1..120) that reads as a zero-terminated
// text from position 0: one more byte after position 120 is never written.
struct CadenaDeLetras {
  TablaAcotada<char, kEntradasPorPalabra + 1, -1> t;
  char& operator[](int32_t i) { return i > kUltimaPalabra ? Sobrante() : t[i]; }
  char operator[](int32_t i) const { return i > kUltimaPalabra ? '\0' : t[i]; }
  // The text from position 0 (zero-terminated).
  const char* Texto() const { return &t.v[1]; }
  void Llenar(char c) {
    t.v.fill(c);
    t.v.back() = '\0';
  }

 private:
  static char& Sobrante() {
    static thread_local char sobrante;
    sobrante = '\0';
    return sobrante;
  }
};

// One candidate verb expression: a dictionary expression that starts at the
// clause's verb. Entries 1..30 are used.
struct TExpresionCandidata {
  int32_t AcepcionVerbal = 0;     // index of the verb's sense that began it
  int32_t PosicionDeEntrada = 0;  // dictionary position of the expression
  int32_t PalabrasDeEntrada = 0;  // words of the matched English text
  uint8_t RestriccionDeComplemento = 0;
  uint8_t SubcategoriaTraduccion = 0;
  uint8_t TipoDeConstruccion = 0;
  uint8_t Atributo1 = 0;
  uint8_t Atributo2 = 0;
  std::array<uint8_t, 9> IndicadoresDeEntrada{};  // flags 1..8; element 0 unused
  uint8_t NumeroTraduccion = 0;
  uint8_t RangoDeEntrada = 0;
  int32_t Longitud = 0;  // words the expression spans, the verb included
  TTira TextoIngles{1, 1};
  TTira TextoEspanol{1, 1};
  int32_t PalabraDeInicio = -1;  // the verb the expression starts at
};

// The output slot of one word: what the word-order stage and the insertion
// rules write around its translation.
struct TSalidaDePalabra {
  uint8_t Marca = 0;
  int32_t ClaseDeInsercion = 0;  // 1 inserted function word; -1 no replacement
  TTira TextoDeSalida{1, 1};     // replaces or extends the translation
  TTira TextoInsertado{1, 1};    // function word written before the word
  TTira TextoAdicional{1, 1};
};

// The frame of one clause level.
struct TMarcoDeClausula {
  uint8_t Tipo = 0;             // kind of clause (1, 3, 10, 20, 21, 23, 24 tested)
  uint8_t MarcaDeArticulo = 0;  // 1: an article was written before the relative clause
  uint8_t Dato2 = 0;
  int32_t Posicion = 0;
  uint8_t Dato3 = 0;
  uint8_t ContextoDeApertura = 0;  // IndicadorDeContexto1 when the level opened
  uint8_t Dato5 = 0;
  int32_t Posicion2 = 0;
  uint8_t Dato6 = 0;
  uint8_t Dato7 = 0;
  uint8_t Dato8 = 0;
  int32_t AdverbiosTrasVerbo = 0;  // adverbs the construction rules committed after the verb
};

// One level 0..100 of the clause stack.
struct TNivelDeClausula {
  int32_t InicioDeClausula = 0;
  int32_t FinDeClausula = 0;  // -255 while the level is open
  TMarcoDeClausula MarcoDeClausula;
  uint8_t MarcaDeNivel = 0;
  TTira TextoDeNivel{1, 1};
  std::array<int32_t, 2> PosicionesDeNivel{};
};

// The three subject slots, indexed by subject level 0..2.
struct TRanurasDeSujeto {
  TablaAcotada<uint8_t, 3> TipoDeSujeto;
  TablaAcotada<uint8_t, 3> RasgoVerbalDeSujeto;
  TablaAcotada<uint8_t, 3> PersonaDeSujeto;
  TablaAcotada<uint8_t, 3> GeneroDeSujeto;
  TablaAcotada<uint8_t, 3> RasgoVerbalDeSujetoAlterno;
  TablaAcotada<uint8_t, 3> PersonaDeSujetoAlterna;
  TablaAcotada<uint8_t, 3> GeneroDeSujetoAlterno;
  TablaAcotada<int32_t, 3> PosicionDeSujeto;
};

// One entry of the undo list of the verb complement rules.
struct TRegistroDeComplemento {
  int32_t Posicion = 0;
  uint8_t AcepcionElegidaAnterior = 0;
  char LetraLexicaAnterior = 0;
  uint8_t AcepcionPreseleccionadaAnterior = 0;
  uint8_t AcepcionNueva = 0;
};

// The working fields that checkpoints save and restore.
#define PARLINO_CAMPOS_DE_TRABAJO_GUARDADOS(X) \
  X(int32_t, PosicionClausulaConAdjetivo2)     \
  X(uint8_t, IndicadorAdjetivoSustantivado)    \
  X(uint8_t, IndicadorClausulaConAdjetivo2)    \
  X(int32_t, PosicionComplementoVerbal)        \
  X(int32_t, ValorAdjetivoSustantivado)        \
  X(int32_t, ValorComplementoVerbal)           \
  X(int32_t, PosicionComplementoVerbal2)       \
  X(int32_t, PosicionVerboDeClausula6)         \
  X(int32_t, PosicionVerboDeClausula8)         \
  X(int32_t, ValorThen)                        \
  X(uint8_t, IndicadorVerboDeClausula5)        \
  X(uint8_t, IndicadorRelativoOInterrogativo2) \
  X(uint8_t, IndicadorClausulaCondicional)     \
  X(uint8_t, IndicadorSoSuchThat)              \
  X(uint8_t, IndicadorThen2)                   \
  X(uint8_t, IndicadorVerboDeClausula6)        \
  X(uint8_t, IndicadorClausula7)               \
  X(int32_t, ValorThenMaybeNeither4)           \
  X(uint8_t, IndicadorClausulaConAdjetivo6)    \
  X(uint8_t, IndicadorComplementoDeClausula3)  \
  X(int32_t, PosicionRelativoOInterrogativo3)  \
  X(int32_t, PosicionRelativoOInterrogativo4)  \
  X(int32_t, ValorThenMaybeNeither5)

// One parse checkpoint: what a rule needs to try a reading and go back. The
// slot is empty while its PalabraActual is negative.
struct TPuntoDeControl {
  int32_t PalabraActual = -1;
  int32_t NivelDeSujetoActual = 0;
  TRanurasDeSujeto RanurasDeSujeto;
  int32_t PalabraFijada = 0;
  int32_t VerboDeClausula = 0;
  int32_t PosicionVerboAnterior = 0;
  int32_t PosicionVerboPrincipal = 0;
  int32_t ModoDeClausula = 0;
  int32_t ModoDeClausulaGuardado = 0;
  uint8_t IndicadorDeContexto1 = 0;
  uint8_t IndicadorDeContexto2 = 0;
  uint8_t OrdenInvertido = 0;
  int32_t NumeroDePreposicionesPendientes = 0;
  TablaAcotada<int32_t, 11> PreposicionesPendientes;
  std::array<int32_t, 6> ListaDePosicionesB{};
  int32_t VerboCopulativo = 0;
  int32_t PasesSinConfirmar = 0;
  int32_t UltimaPosicionConExpresion = 0;
  int32_t TipoDeClausula = 0;
#define PARLINO_DECLARAR_CAMPO(tipo, nombre) tipo nombre = 0;
  PARLINO_CAMPOS_DE_TRABAJO_GUARDADOS(PARLINO_DECLARAR_CAMPO)
#undef PARLINO_DECLARAR_CAMPO
  int32_t ProfundidadDeClausula = 0;
  int32_t InicioDeClausula = 0;
  int32_t FinDeClausula = 0;
  TMarcoDeClausula MarcoDeClausula;
  CadenaDeLetras LetrasAsignadas;
  TablaPorPalabra<uint8_t> AcepcionElegida;
};

// Noun senses recorded before a clause's verb: where they stood and how they
// were read, so that a complement reading that starts again can put them back.
struct TNominalesRegistrados {
  static constexpr int32_t kCapacidad = 16;
  struct TEntrada {
    int32_t Posicion = -1;
    uint8_t Acepcion = 0;
    char LetraLexica = kLetraAbierta;
    uint8_t Preseleccionada = 0;
  };
  std::array<TEntrada, kCapacidad> Entradas{};
  int32_t Numero = 0;
};

// The English sentence state. Created zero-filled by CrearRegGlobalIng;
// every field not set there starts at 0 (the per-sentence reset and the
// restart reset give the working values).
struct TRegGlobalIng {
  // Options and author data, set once per sentence.
  uint8_t SustantivosSonPropios = 0;
  uint8_t PrimeraPalabraEsPropia = 0;
  uint8_t AjustarPorNivelDeUso = 0;
  uint8_t PreferirSustantivos = 0;
  uint8_t NombresPropiosLiterales = 0;
  uint8_t PalabrasSonPropias = 0;
  uint8_t PalabrasDeUsuarioPrimero = 0;
  uint8_t ModoTraduccion = 0;  // 1 translation, 0 interpretation
  int32_t PalabraSeleccionada = 0;
  uint8_t EstiloDeAutor = 0;
  uint8_t AutorSingular = 0;
  uint8_t AutorMasculino = 0;
  uint8_t TratamientoFormal = 0;
  int32_t EstiloNoticias = 0;
  uint8_t Sensibilidad = 0;
  uint8_t OpcionDeConstruccion = 0;
  uint8_t OpcionDeReanalisis1 = 0;
  uint8_t OpcionDeReanalisis2 = 0;
  uint8_t OpcionDeReanalisis3 = 0;
  uint8_t OpcionDeReanalisis4 = 0;
  TContextoOracion ContextoAnterior;  // of the previous sentence
  uint8_t ModoDeCreacion = 0;

  // Cycle guards.
  int32_t ContadorDeConsultas = 0;
  int32_t ContadorDeConfirmaciones = 0;

  // Parse position.
  int32_t PalabraActual = 0;
  char LetraPendiente = 0;
  int32_t AcepcionPendiente = 0;
  int32_t AcepcionEncontrada = 0;
  int32_t PalabraFijada = 0;
  int32_t PalabraAnterior = 0;
  int32_t PosicionDeReinicio = 0;
  int32_t PosicionDeReinicioPendiente = 0;
  int32_t InicioDeClausulaActual = 0;
  int32_t PasesSinConfirmar = 0;
  uint8_t AlInicioDeOracion = 0;
  int32_t UltimaPosicionConExpresion = 0;

  // Subject slots.
  int32_t NivelDeSujetoActual = 0;
  TRanurasDeSujeto RanurasDeSujeto;
  uint8_t SujetoPlural = 0;
  uint8_t SujetoPluralSubordinado = 0;
  TablaAcotada<int32_t, kEntradasPorPalabra> PalabrasDeSujeto;
  int32_t NumeroDePalabrasDeSujeto = 0;

  // Verbs of the clause.
  int32_t VerboDeClausula = 0;
  int32_t PosicionVerboAnterior = 0;
  int32_t PosicionVerboPrincipal = 0;
  TablaAcotada<int32_t, 4> VerbosActuales;
  TablaAcotada<int32_t, 4> VerbosPrevios;
  int32_t VerboCopulativo = 0;
  int32_t LongitudDeExpresionVerbal = 0;
  int32_t ModoDeClausula = 0;
  int32_t ModoDeClausulaPendiente = 0;
  int32_t ModoDeClausulaGuardado = 0;
  int32_t TipoDeClausula = 0;
  uint8_t IndicadorDeContexto1 = 0;
  uint8_t IndicadorDeContexto2 = 0;

  // Per-word tables (positions -1..120).
  TablaPorPalabra<char> FuncionDePalabra;
  TablaPorPalabra<char> FuncionDePalabra2;
  TablaPorPalabra<char> LetraLexica;
  TablaPorPalabra<uint8_t> AcepcionPreseleccionada;
  TablaPorPalabra<uint8_t> GeneroForzado;
  TablaPorPalabra<uint8_t> NumeroForzado;
  TablaPorPalabra<uint8_t> TiempoForzado;
  CadenaDeLetras LetrasAsignadas;
  TablaPorPalabra<uint8_t> AcepcionElegida;
  CadenaDeLetras LetrasDestino;
  TablaPorPalabra<uint8_t> AcepcionesDestino;
  TablaPorPalabra<int32_t> OrigenDeDestino;
  TablaPorPalabra<uint8_t> ReintentoDeExpresion;
  TablaPorPalabra<uint8_t> MarcaDeCoordinacion;
  TablaPorPalabra<uint8_t> MarcaDeCausativo;
  TablaPorPalabra<uint8_t> MarcaDeClausulaPalabra;
  TablaPorPalabra<uint8_t> MarcaDeConstruccion;
  TablaPorPalabra<uint8_t> MarcasDeDestino1;
  TablaPorPalabra<uint8_t> MarcasDeDestino2;
  TablaPorPalabra<uint8_t> MarcasDeDestino3;
  TablaPorPalabra<uint8_t> MarcasDeDestino4;
  TablaPorPalabra<int32_t> ValorDeDestino;
  TablaAcotada<int32_t, kEntradasPorPalabra> ListaDePosicionesA;
  TablaAcotada<int32_t, kEntradasPorPalabra> ListaDePosicionesB;
  TablaAcotada<TRegistroDeComplemento, kMaxPalabrasPorOracion> RegistroDeComplemento;
  TablaPorPalabra<TSalidaDePalabra> Salidas;

  // Clause stack, levels 0..100.
  int32_t ProfundidadDeClausula = 0;
  TablaAcotada<TNivelDeClausula, kMaxProfundidadDeClausula + 1> NivelesDeClausula;

  // Candidate verb expressions, entries 1..30, and the copy that
  // GuardarExpresionesCandidatas keeps.
  TablaAcotada<TExpresionCandidata, kMaxExpresionesCandidatas, 1> ExpresionesCandidatas;
  int32_t NumeroDeExpresiones = 0;
  TablaAcotada<TExpresionCandidata, kMaxExpresionesCandidatas, 1> ExpresionesCandidatasGuardadas;
  std::array<int32_t, 4> ContadoresDeExpresionesGuardados{};

  // Parse checkpoints, slots 0..8.
  TablaAcotada<TPuntoDeControl, kPuntosDeControl> PuntosDeControl;

  // Marks of the sentence text.
  char SignoFinal = 0;
  uint8_t EsPregunta = 0;
  uint8_t TerminaEnDosPuntos = 0;
  uint8_t TerminaEnExclamacion = 0;
  uint8_t OrdenInvertido = 0;
  uint8_t PatronDeMayusculas = 0;

  // Texts, lists and the rest.
  TTira TraduccionDePreposicion{1, 1};
  int32_t PosicionDePreposicion = 0;
  TTira SimboloInicial{1, 1};
  std::array<std::array<char, 11>, 3> PatronesDeTrabajo{};
  uint8_t ResultadoDeComplemento = 0;
  uint8_t PermitirExpresiones = 0;
  TablaAcotada<int32_t, 11> PreposicionesPendientes;
  int32_t NumeroDePreposicionesPendientes = 0;
  TablaAcotada<int32_t, 21> PalabrasPendientes;
  int32_t UltimaPalabraPendiente = 0;
  int32_t PalabrasPrincipales = 0;
  uint8_t NumeroDeGrupos = 0;
  TablaAcotada<int32_t, 51> InicioDeGrupo;
  int32_t InicioDeSegmentos = 0;
  uint8_t NumeroDeSegmentos = 0;
  TablaAcotada<int32_t, 52> InicioDeSegmento;
  // The token lists (TColeccion of TFicha): the entry owns and frees them.
  TColeccion* ListaDeTokens = nullptr;
  TColeccion* ListaDeTokens2 = nullptr;
  // Per-word sense lists as lexical analysis builds them, and the sentence's
  // word list: item i is the TColeccion of TAcepcion of word i. The inner
  // lists are shared between the two and owned through LecturasPorPalabra.
  TColeccion* LecturasPorPalabra = nullptr;
  TColeccion* AcepcionesPorPalabra = nullptr;
  TColeccion* ListaDelLlamador = nullptr;  // not owned
  // Formatting list of the sentence's rich text, read by the word-order
  // stage (not owned).
  TColeccion* ListaDeFormatos = nullptr;

  // Working fields of the rules.
  uint8_t IndicadorClausulaIfWhen = 0;
  int32_t PosicionReglasDeVerbo = 0;
  int32_t TipoDeUltimoSujeto = 0;
  uint8_t IndicadorClausula = 0;
  uint8_t IndicadorTheySelfTanto = 0;
  uint8_t IndicadorDePasada1 = 0;
  uint8_t IndicadorDePasada2 = 0;
  uint8_t IndicadorDePasada3 = 0;
  int32_t PosicionClausula = 0;
  int32_t PosicionComplementoDeClausula = 0;
  int32_t PosicionClausulaCondicional = 0;
  uint8_t IndicadorVerboCausativo = 0;
  uint8_t IndicadorReglasAlsoSelfPlease = 0;
  int32_t ContadorDePronombresObjeto = 0;
  uint8_t IndicadorSujeto = 0;
  int32_t ValorSujeto2 = 0;
  int32_t PosicionComplementoInfinitivo = 0;
  int32_t PosicionThenMaybeNeither = 0;
  TablaAcotada<int32_t, 11> VerbosDeObjeto;
  TablaAcotada<uint8_t, 11> PersonasDeObjeto;
  int32_t TipoDeSujetoSubordinado = 0;
  int32_t TipoDeSustantivoPrincipal = 0;
  int32_t GeneroDeSustantivoPrincipal = 0;
  int32_t NumeroDeSustantivoPrincipal = 0;
  uint8_t IndicadorTell = 0;
  uint8_t IndicadorPalabraAbierta = 0;
  uint8_t IndicadorReintentoDeExpresion = 0;
  uint8_t IndicadorComplementoDeClausula4 = 0;
  int32_t FinDeClausulaIncrustada = 0;
  int32_t PosicionClausulaConAdjetivo2 = 0;
  uint8_t IndicadorClausulaConAdjetivo = 0;
  int32_t ValorTextoDeSalidaPalabra = 0;
  int32_t PosicionThen = 0;
  int32_t PosicionClausulaReducida = 0;
  int32_t PosicionDeThen = 0;
  int32_t PosicionExpresionDeSujeto = 0;
  int32_t PosicionRelativoOInterrogativo = 0;
  int32_t PosicionCadenaDePredicados = 0;
  int32_t PosicionDeFrase1 = 0;
  int32_t PosicionClausulaConAdjetivo = 0;
  int32_t PosicionDeFrase2 = 0;
  int32_t PosicionVerboDeClausula = 0;
  int32_t PosicionThenMaybeNeither2 = 0;
  int32_t PosicionEitherNeither = 0;
  int32_t PosicionVerboDeClausula2 = 0;
  int32_t PosicionReglasAlsoSelfPlease = 0;
  int32_t PosicionPredicadoConSujeto = 0;
  int32_t ValorVerboCausativo = 0;
  uint8_t IndicadorAdjetivoSustantivado = 0;
  uint8_t IndicadorReglasAlsoSelfPlease2 = 0;
  uint8_t IndicadorClausulaConAdjetivo2 = 0;
  uint8_t IndicadorClausulaConAdjetivo3 = 0;
  uint8_t IndicadorComplementoDeClausula = 0;
  uint8_t IndicadorHaberTenerOSer = 0;
  uint8_t IndicadorVerboCausativo2 = 0;
  int32_t PosicionClausula3 = 0;
  int32_t PosicionVerboDeClausula3 = 0;
  int32_t PosicionComplementoVerbal = 0;
  int32_t ValorThenMaybeNeither = 0;
  int32_t ValorWhoseSelf = 0;
  int32_t PosicionAuxiliarEliptico = 0;
  int32_t ValorComplementoInfinitivo = 0;
  int32_t PosicionVerboDeClausula4 = 0;
  int32_t PosicionPronombreRelativo = 0;
  int32_t PosicionPronombreRelativo2 = 0;
  int32_t PosicionClausula4 = 0;
  uint8_t IndicadorWhoseSelf = 0;
  uint8_t IndicadorRelativoOInterrogativo = 0;
  uint8_t IndicadorFraseNominal = 0;
  uint8_t IndicadorDeConstruccion2 = 0;
  uint8_t IndicadorAdjetivoSustantivado2 = 0;
  uint8_t IndicadorAccionDeComplementoVerbal = 0;
  uint8_t IndicadorComplementoVerbal = 0;
  int32_t PosicionDeFrase3 = 0;
  int32_t PosicionVerboCausativo = 0;
  int32_t PosicionComplementoDeClausula2 = 0;
  int32_t ValorConcordanciaVerbal = 0;
  int32_t PosicionElipsisDeVerboPrevio = 0;
  int32_t ValorAdjetivoSustantivado = 0;
  int32_t ValorTheySelfTanto = 0;
  uint8_t IndicadorVerboDeClausula2 = 0;
  int32_t ValorThenMaybeNeither2 = 0;
  int32_t PosicionReglasAlsoSelfPlease2 = 0;
  int32_t ValorClausulaCondicional = 0;
  uint8_t IndicadorClausula4 = 0;
  uint8_t IndicadorVerboDeClausula3 = 0;
  uint8_t IndicadorClausulaConAdjetivo4 = 0;
  int32_t ValorComplementoVerbal = 0;
  int32_t PosicionFraseNominal = 0;
  int32_t ValorVerboCausativo2 = 0;
  int32_t ValorVerboCausativo3 = 0;
  int32_t PosicionComplementoVerbal2 = 0;
  int32_t PosicionExpresionesCandidatas = 0;
  int32_t ValorExpresionVerbal = 0;
  int32_t ValorExpresionesCandidatas = 0;
  int32_t PosicionNeitherEitherThen = 0;
  int32_t PosicionComplementoVerbal3 = 0;
  int32_t PosicionComplementoDeClausula3 = 0;
  int32_t PosicionVerboDeClausula6 = 0;
  int32_t PosicionDeHace = 0;
  int32_t PosicionDeRegla = 0;
  int32_t PosicionClausulaReducida2 = 0;
  int32_t PosicionVerboDeClausula8 = 0;
  int32_t PosicionReglasAlsoSelfPlease4 = 0;
  int32_t PosicionSerOEstar = 0;
  int32_t PosicionClausulaCondicional3 = 0;
  int32_t PosicionClausulaReducida3 = 0;
  int32_t PosicionVerboCausativo2 = 0;
  int32_t PosicionClausulaCondicional4 = 0;
  int32_t ValorVerboDeClausula2 = 0;
  int32_t PosicionVerboDeClausula11 = 0;
  int32_t PosicionVerboDeClausula12 = 0;
  int32_t ValorThen = 0;
  int32_t ValorExpresionDeSujeto = 0;
  int32_t PosicionVerboEnAdjetivo = 0;
  int32_t ValorExpresionDeSujeto2 = 0;
  int32_t ValorDeOrden = 0;
  uint8_t IndicadorConstruccionEnPalabra = 0;
  uint8_t IndicadorVerboDeClausula4 = 0;
  uint8_t IndicadorVerboDeClausula5 = 0;
  uint8_t IndicadorRelativoOInterrogativo2 = 0;
  uint8_t IndicadorComplementoInfinitivo = 0;
  uint8_t IndicadorClausula5 = 0;
  uint8_t IndicadorClausulaCondicional = 0;
  uint8_t IndicadorSoSuchThat = 0;
  int32_t ValorExpresionEnPalabraAnterior = 0;
  int32_t PosicionDeFrase4 = 0;
  int32_t PosicionDeFrase5 = 0;
  uint8_t IndicadorTextoDeSalidaPalabra2 = 0;
  uint8_t IndicadorThen = 0;
  uint8_t IndicadorThen2 = 0;
  uint8_t IndicadorThen3 = 0;
  uint8_t IndicadorReglasThatWhichEverything = 0;
  uint8_t IndicadorClausulaConAdjetivo5 = 0;
  uint8_t IndicadorRelativoOInterrogativo5 = 0;
  int32_t ValorThenMaybeNeither3 = 0;
  int32_t ValorClausula2 = 0;
  int32_t PosicionNeitherEitherThen2 = 0;
  uint8_t IndicadorComplementoVerbal2 = 0;
  uint8_t IndicadorVerboDeClausula6 = 0;
  uint8_t IndicadorHaveLeft = 0;
  uint8_t IndicadorUnoComparativo = 0;
  uint8_t IndicadorFraseNominal2 = 0;
  uint8_t IndicadorComplementoVerbal3 = 0;
  uint8_t IndicadorClausula6 = 0;
  uint8_t IndicadorClausula7 = 0;
  uint8_t IndicadorComplementoDeClausula2 = 0;
  uint8_t IndicadorClausula8 = 0;
  int32_t ValorSustantivoPartitivo = 0;
  int32_t PosicionFraseNominal2 = 0;
  int32_t ValorThenMaybeNeither4 = 0;
  int32_t ValorDeFrase = 0;
  int32_t ClaseDeFraseNominal = 0;
  int32_t ValorVerboDeClausula3 = 0;
  int32_t PosicionAdverbiosDeGrado = 0;
  int32_t PosicionFinDePredicado = 0;
  uint8_t IndicadorComplementoInfinitivo2 = 0;
  uint8_t IndicadorAdjetivoSustantivado3 = 0;
  uint8_t IndicadorClausulaConAdjetivo6 = 0;
  uint8_t IndicadorVerboDeClausula7 = 0;
  uint8_t IndicadorThenMaybeNeither2 = 0;
  uint8_t IndicadorComplementoVerbal4 = 0;
  uint8_t IndicadorClausulaCondicional2 = 0;
  uint8_t IndicadorClausula9 = 0;
  uint8_t IndicadorComplementoDeClausula3 = 0;
  uint8_t IndicadorComplementoVerbal5 = 0;
  int32_t ValorAdjetivoSustantivado2 = 0;
  int32_t ValorFinDeComplemento2 = 0;
  int32_t ValorAdverbiosYParticipio = 0;
  int32_t PosicionReglasDeVerbo2 = 0;
  int32_t ValorFraseNominal2 = 0;
  int32_t PosicionRelativoOInterrogativo3 = 0;
  int32_t PosicionRelativoOInterrogativo4 = 0;
  int32_t ValorComplementoVerbal2 = 0;
  int32_t ValorThenMaybeNeither5 = 0;
  int32_t PosicionTheySelfTanto = 0;

  // Fields that the clause rules name and that the layout above has no
  // counterpart for (the engine README maps every other name they use).
  uint8_t AdmiteFormasNoFinitas = 0;  // verb letter K also takes -ing and participle senses
  int32_t ConcordanciaEsperada = 0;   // agreement number a following verb must show
  int32_t NumeroDeClausula = 0;       // clause number taken from ModoDeClausulaPendiente
  int32_t NumeroDeSujeto = 0;         // number of the current subject, 0..3
  int32_t ClaseDeClausula = 0;        // 1 after an interrogative adverb, 3 at a verb expression
  uint8_t BanderaDeSerie = 0;         // coordination flag
  int32_t ContadorDeSerie = 0;        // coordinated items; above 2 they force plural agreement
  int32_t PosicionVerboCoordinado = 0;
  int32_t PosicionVerbalEsperada = 0;
  int32_t InicioDeExpresionVerbal = 0;  // where the applied expression's object starts
  int32_t ExpresionPendiente = 0;       // an expression waits while these two are equal
  int32_t ExpresionPendienteRegistrada = 0;
  uint8_t ExpresionConSujetoPrincipal = 0;
  int32_t PosicionDeNucleo = 0;  // head of the noun phrase
  int32_t FinDeAdverbialAnticipado = 0;
  int32_t PalabraMarcada = -1;  // predicate word waiting for its subject
  int32_t PalabraPredicativaPendiente = -1;
  int32_t PalabraConcordanteMarcada = -1;
  int32_t PalabraAdjetivaPendiente = -1;  // a word that may still turn out to be an adjective
  int32_t PalabraQueConcuerda = 0;
  int32_t LongitudDePatron = 0;  // length of the last letter pattern built
  int32_t InicioDeRangoVerbal = 0;
  uint8_t SubjuntivoPendiente = 0;  // the verb being resolved takes the subjunctive
  // The syntax window's first adjectival choice: whether the parse offers it
  // for this sentence, and the value the handle takes over when it does.
  uint8_t OfreceAdjetival1 = 0;
  // The syntax window may offer the news format and the move of a "that"
  // phrase; no rule sets them yet, so neither is offered.
  uint8_t OfreceFormatoDeNoticias = 0;
  uint8_t OfreceMoverFrase = 0;
  uint8_t ValorAdjetival1 = 0;
  uint8_t PasadaDeVerbo = 0;  // pass (0 or 1) in which BuscarVerboConcordante found the verb
  // Target order and output text.
  uint8_t AnalisisIniciado = 0;          // the parse driver started on this sentence
  int32_t IndiceDeClausulaRelativa = 0;  // clause whose pending relative text is being settled
  int32_t CodigoDeDiagnostico = 0;       // an inconsistency a rule met (15: a noun without head)
  // Clause flags and positions of the sense tests and the complement rules.
  uint8_t DentroDeSubordinada = 0;    // the analysis is inside a subordinate clause
  uint8_t VerboEnSubordinada = 0;     // the clause verb belongs to a subordinate clause
  uint8_t SujetoSubordinado = 0;      // the next subject opens a subordinate clause
  uint8_t RelativoPorResolver = 0;    // a relative pronoun waits for its clause verb
  uint8_t ThatIntroduceClausula = 0;  // "that" was read as the conjunction of a clause
  uint8_t ThatEnNivelNuevo = 0;       // ... and that clause opened a subject level
  uint8_t RolInicialDeComplemento = 0;  // below 3: verb complement checks start at role 2
  int32_t EstadoDeVerbo = 0;  // 0 no verb yet, 1 verb committed, 3 clause classified
  int32_t GerundioDeReferencia = -1;    // gerund that keeps its tense as clause verb
  int32_t VerboDeReferencia = -1;       // verb whose tense the clause follows
  int32_t PosicionDeNucleoPrevio = -1;  // head of the noun phrase before the current one
  // Degree words recorded by the comparative rules: count, entries from 1.
  int32_t NumeroDePalabrasDeGrado = 0;
  TablaAcotada<int32_t, kEntradasPorPalabra> PalabrasDeGrado;
  // What the clause rules leave for the complement dispatcher.
  uint8_t SujetoDeSubordinada = 0;       // the clause being analysed is a subordinate one
  uint8_t SubordinadaInicial = 0;        // the sentence opens with a subordinate clause
  uint8_t DecidirSubjuntivo = 0;         // the mood of the clause verb is still to be decided
  uint8_t PreposicionAntesDeSujeto = 0;  // a preposition stands before the subject
  uint8_t ConservarFinDeClausula = 0;    // the clause end found before stays
  uint8_t VerboSecundarioPendiente = 0;  // a second verb waits for the clause verb
  uint8_t VerboSecundarioCopiado = 0;    // ... and its translation was copied
  uint8_t ParticipioPendiente = 0;       // a participle after adverbs may follow
  uint8_t BloqueoDeQue = 0;              // no "que" clause may follow the verb
  uint8_t ComplementoCerrado = 0;        // the verb's complement is complete
  uint8_t ExpresionTipo1EnTo = 0;        // a type-1 expression took the "to" before a pronoun
  uint8_t TenerBloqueado = 0;            // no "tener" + object + participle reading
  uint8_t TenerConParticipio = 0;        // ... and the reading was made
  uint8_t RelativoPendiente = 0;         // a relative clause continues after the verb
  uint8_t OrdenInvertidoPendiente = 0;   // inverted order waits for its verb
  uint8_t OrdenInvertidoPrevio = 0;
  uint8_t NuevoNivelDeSujeto = 0;  // a new subject level was opened for the clause
  uint8_t NivelDeSujetoFijo = 0;   // the subject level may not change
  uint8_t NumeroDeCierre = 0;      // number option of the run after ComaDeCierre
  int32_t ComaDeCierre = -1;       // comma that ends a fronted clause
  int32_t PosicionDeQue = -1;      // word before which "que" is written
  int32_t FinDeVerbo = -1;         // last word of the verb group
  int32_t FinDeClausulaAdverbial = -1;
  int32_t DestinoPendiente = -1;  // output position the clause verb takes
  int32_t PosicionDeTodo = -1;    // an "everything" already written "todo lo"
  int32_t PosicionDeSujetoRelativo = -1;
  int32_t PosicionDeAntecedente = -1;
  int32_t PosicionAuxiliarDeRelativo = -1;  // auxiliary whose relative clause continues
  int32_t ModoDeVerboAuxiliar = 0;          // 1 participle, 3 "do" + verb
  // What the clause joins keep from one coordinated part to the next.
  int32_t FuenteDeGenero2 = -1;         // second word whose translation gender is 4
  int32_t ContadorDeCoordinaciones = 0;  // coordinations seen in the clause
  uint8_t IndicadorOr = 0;              // the last coordination was "or"
  uint8_t NumeroDeSujetoFijo = 0;       // the subject's number may not change
  uint8_t RespuestaDeInversion = 0;     // what the inversion test answered last
  uint8_t RepetirUnion = 0;             // the join is to be tried again
  uint8_t MarcaDeGrupoDeReglas = 0;     // the also/self/please group ran at the join
  int32_t PosicionDeUnion = -1;         // the join the clause opening is settling
  int32_t VerboCompuestoPendiente = 0;
  int32_t MarcaDeClausulaA = 0;
  int32_t MarcaDeClausulaB = 0;
  int32_t ContadorDeEnlaces = 0;
  int32_t ContadorDeSujetos = 0;  // subject levels the dispatcher opened (above 10: many)
  int32_t NumeroNominalPrevio = 0;  // number and gender of a noun phrase before the verb
  int32_t GeneroNominalPrevio = 0;
  int32_t ClaseDeSujeto = 0;
  // What the verb-group recognizer records, and the clause marks and
  // positions that the phrase recognizers and the complement scanner read.
  uint8_t TipoDeGrupoVerbal = 0;  // 0 none, 1 with complement, 2 without, 3 with adjective phrase
  int32_t FinDeGrupoVerbal = -1;  // head of its complement or end of its adjective phrase
  uint8_t SujetoDeClausula = 0;   // the clause's subject has been recognised
  uint8_t SujetoPendiente = 0;    // the subject waits for its verb
  uint8_t SujetoTrasVerbo = 0;    // the subject follows the verb: the complement stays open
  int32_t ProgresoDeClausula = 0;  // 0, 1 (subject settled with the clause) or 3
  int32_t CabezaDeListaDeComplemento = -1;  // heads the common complement scan leaves
  int32_t CabezaDeComplemento = -1;
  int32_t PosicionDeLet = -1;           // the "let" of a let-imperative
  int32_t InicioDeTramoPendiente = -1;  // span the number rules keep out of noun compounds
  int32_t FinDeFraseNominal = -1;       // last word of the noun phrase last closed
  int32_t NumeroDeDeterminante = 0;     // number asked of the noun phrase after a determiner
  uint8_t VerboFinito = 0;              // the clause has its finite verb
  uint8_t PersonaDelVerbo = 0;          // the person comes from the verb itself
  // Subject recognition and antecedents.
  uint8_t AntecedenteDetenido = 0;   // "it"/"they" look no further back than the clause
  uint8_t ClausulaEsperada = 0;      // a clause ended on a verb that still expects a clause
  uint8_t SujetoRelativo = 0;        // the relative pronoun is the subject of its clause
  uint8_t ClaseDeComplementoMarcada = 0;  // 2: a subject's predicate took a "to" infinitive
  // Verb expressions: the words the last search switched to their multiword
  // reading (entries 0..14) and their count; the "be" of a there-is or
  // question clause, which never starts an expression.
  TablaAcotada<int32_t, kMaxPalabrasUnidas> PalabrasUnidas;
  int32_t NumeroDePalabrasUnidas = 0;
  int32_t BeSinExpresion = -1;
  // What applying an expression leaves for the clause rules.
  int32_t PalabraDiferida = -1;            // a word whose decision waits
  int32_t PalabraDeTextoPendiente = -1;    // word whose clause text is still to be written
  int32_t RanuraDeTextoPendiente = 0;      // ... and the clause level holding that text
  int32_t VerboDeExpresionPendiente = -1;  // verb whose expression waits to be applied
  int32_t VerboConAtributo7 = -1;          // verb whose new sense has translation attribute 2 = 7
  int32_t ForFinalDeExpresion = -1;        // a "for" that ends an applied expression
  int32_t SalidaDelVerbo = -1;             // output-slot link of the verb
  int32_t TipoDeObjeto = 0;                // object noun: semantic type, gender, number
  int32_t GeneroDeObjeto = 0;
  int32_t NumeroDeObjeto = 0;
  int32_t ElipsisPendiente = -1;  // verb ellipsis left by the infinitive-complement step
  int32_t AnclaDeExpresion = -1;  // set when the expression choice keeps an expression open
  // The noun phrase being closed and what its rules read of the clause.
  int32_t LongitudDeFraseNominal = 0;
  int32_t InicioDeFraseNominal = -1;
  int32_t InicioDeCoordinacion = -1;
  int32_t NumeroRequerido = 0;  // number the phrase must agree with; 0 none, 3 both
  int32_t NumeroPendiente = 0;  // of the pending noun, before its commit
  int32_t NumeroConcordantePendiente = 0;
  int32_t GeneroPendiente = 0;
  int32_t ClaseDeContinuacion = 0;  // 1 subject settled with the clause, 2 and 6 agreeing phrase
  int32_t LimiteDeSujeto = 0;       // word from which a coordinated subject may be closed
  int32_t VerboPredicado = -1;      // predicate verb position
  int32_t NumeroDeFrasesNominales = 0;
  int32_t ComplementoDeNombre = -1;  // first complement-11 position
  int32_t FinDeAdjetivosCoordinados = -1;
  int32_t FuenteDeGenero = -1;  // word whose translation gender is 4
  int32_t PosicionDePatronPendiente = -1;
  int32_t FinDeClausulaRegistrado = -1;
  int32_t InicioDeConsecuente = -1;
  int32_t ReferenciaDeConcordancia = -1;  // degree-extra position
  int32_t SiguienteAlSujeto = -1;         // current word recorded when a subject was committed
  uint8_t MarcaHelp = 0;                  // 1: the causative verb is "help"
  uint8_t SujetoEsperado = 0;
  uint8_t ComplementoPendiente = 0;
  uint8_t ClausulaModal = 0;
  uint8_t ConstruccionDeGrado = 0;
  uint8_t ClausulaDeAdjetivo = 0;
  uint8_t SujetoVisto = 0;
  uint8_t IndicadorDeMedida = 0;  // also the proper-noun-subject flag
  uint8_t ObjetoEInfinitivo = 0;
  uint8_t ObjetoEInfinitivoHecho = 0;
  uint8_t PredicadoTrasFrase = 0;  // predicate-verb flag
  uint8_t PatronVerbalTrasFrase = 0;  // verb-pattern flag
  uint8_t AdjetivoAnteNombre = 0;
  uint8_t ComplementoNominal = 0;  // noun-complement flag
  uint8_t OfertaDeParticipio = 0;
  uint8_t ClausulaHow = 0;
  uint8_t PredicadoComprobado = 0;
  // A pending antecedent the clause rules leave for a later clause (kind 0
  // none, 2..5), with its gender and number; cleared at the start of a parse.
  int32_t TipoDeAntecedentePendiente = 0;
  int32_t GeneroDeAntecedentePendiente = 0;
  int32_t NumeroDeAntecedentePendiente = 0;
  // IndicadorComplementoVerbal3 of the clause before, kept when a clause ends.
  uint8_t ComplementoVerbal3Previo = 0;
  // The clause classifier, the pronoun-led clause and the clause verb's
  // settling (positions -1 none).
  uint8_t ComplementoIniciado = 0;      // the clause is inside its verb's complement
  uint8_t OracionImperativa = 0;        // the clause is an imperative
  uint8_t SujetoPronominal = 0;         // a pronoun of subcategory 7 or above opened it
  uint8_t SujetoGerundio = 0;           // the subject is an -ing pronoun
  uint8_t PreposicionTrasSujeto = 0;    // a preposition follows the subject
  uint8_t ClausulaDeGerundioActiva = 0;
  uint8_t IndicadorDemostrativo = 0;
  uint8_t IndicadorDeExpresion = 0;     // a verb expression may start at the expression start
  uint8_t VerboPrincipalFijado = 0;
  uint8_t ReglaButAplicada = 0;
  uint8_t ResolucionDeVerbo = 0;        // the clause verb is being settled
  uint8_t IndicadorCopulativo = 0;
  uint8_t SubjuntivoSecundario = 0;
  uint8_t ComprobacionPasiva = 0;
  uint8_t ConcordanciaForzada = 0;
  uint8_t MarcaDeSerie = 0;             // the coordination's first and last positions are kept
  int32_t TipoDeSujetoPrincipal = 0;
  int32_t GeneroDeSujetoPrincipal = 0;
  int32_t TipoPluralDeVerbo = 0;
  int32_t TipoPluralDeVerbo2 = 0;
  int32_t PosicionDeDemostrativo = -1;
  int32_t PosicionDeWho = -1;
  int32_t PosicionDeWhom = -1;
  int32_t PosicionDeCuantificador = -1;
  int32_t PosicionDeOf = -1;
  int32_t PersonaPendienteEn = -1;      // a "be" whose person a later plural subject fixes
  int32_t PosicionVerboSecundario = -1;
  int32_t PosicionDeNegacion = -1;
  int32_t InicioDeExploracionVerbal = -1;
  int32_t AdverbioPendiente = -1;
  int32_t AcepcionVerboDeClausula = -1;
  int32_t VerboCopulativoPrevio = -1;
  int32_t PrimeraDeSerie = -1;
  int32_t UltimaDeSerie = -1;
  // Clause joins: the verb and the person that an object like "us all" gives it.
  static constexpr int32_t kMaxUnionesDeClausula = 10;
  int32_t NumeroDeUnionesDeClausula = 0;
  TablaAcotada<int32_t, kMaxUnionesDeClausula, 1> VerbosDeUnion;
  TablaAcotada<uint8_t, kMaxUnionesDeClausula, 1> PersonasDeUnion;
  // Word positions that rules keep across a change of a word's span; the span switch moves them
  // with the words (-1 none).
  int32_t FinDeObjetoRegistrado = -1;
  int32_t NumeroDePosicionesDeClausula = 0;
  TablaAcotada<int32_t, kEntradasPorPalabra, 1> PosicionesDeClausula;
  uint8_t NumeroDePosicionesDeExpresion = 0;
  TablaAcotada<int32_t, 59, 1> PosicionesDeExpresion;
  int32_t PosicionDeExpresionRegistrada = -1;
  // Set by the verb-ellipsis step when the elided clause's subject sits at the first level.
  uint8_t SujetoDeElipsis = 0;
  // The participle the reduced-clause and predicate-chain rules keep (-1 none), and the last
  // word of the first member of the last predicate chain (-1 none).
  int32_t VerboParticipio = -1;
  int32_t FinDeParticipio = -1;
  // The candidate verb expression (1..count, 0 none) that the subject-fitting measure matched
  // for the verb; applied when the verb is read as an adjective.
  int32_t ExpresionCandidataElegida = 0;
  // The subject the classifier and the link steps open and measure (-1 none), the
  // subject-restarted mark, the "for" position and the clause verb's settled mark.
  int32_t InicioDeSujeto = -1;
  int32_t FinDeSujeto = -1;
  uint8_t SujetoReiniciado = 0;
  int32_t PosicionDeFor = -1;
  uint8_t VerboResuelto = 0;
  // The relative, interrogative and link steps: how far the subject's agreement
  // reaches (-1 none), and the clause marks they keep with it (the subject's
  // start and end, the complement-start, imperative and subject-restarted flags
  // and the "for" position are the classifier's fields above).
  int32_t FinDeConcordancia = -1;  // last word the subject's agreement reaches
  int32_t SegundoSujeto = -1;      // a second subject of the clause (also the second pending mark)
  uint8_t InformeDeClausula = 0;   // the clause still reports (also the first pending mark)
  uint8_t ClausulaRelativa = 0;    // the clause was opened by a relative pronoun
  // The relative-pronoun code the relative rules keep beside that flag; no rule writes it yet.
  int32_t CodigoDeRelativo = 0;
  uint8_t PatronRelativo = 0;      // the relative clause's verb pattern is still to be read
  uint8_t ComplementoTrasSujeto = 0;
  uint8_t ComplementoPreposicional = 0;
  uint8_t ObjetoDePreposicion = 0;
  uint8_t ClausulaAdverbial = 0;   // a where/when/why clause with its own subject
  uint8_t ClausulaConBut = 0;      // the clause was opened by "but"
  uint8_t ArticuloEnFrase = 0;     // an article was committed in the current noun phrase
  int32_t PreposicionAnteGerundio = -1;
  int32_t ClaseDeApertura = 0;     // kind of the word that opened the clause
  // Clause marks of the sub-classifier, the subordinate conjunctions and the auxiliary rules.
  uint8_t ReglasDeVerbo = 0;             // the clause verb may take an expression at an adverb
  uint8_t ModoDeClausulaActivo = 0;      // the clause mode was activated for this clause
  uint8_t ModoDeClausulaDeNivel = 0;     // ... for the subject's own level
  uint8_t IndicadorGerundio = 0;         // the clause verb is a gerund after adverbs
  uint8_t PreguntaDeGerundio = 0;        // the subordinate verb waits for its mood
  uint8_t ComprobarConcordancia = 0;     // companion of PreguntaDeGerundio
  int32_t ConcordanciasDeSujeto = 0;     // subject agreements counted (10 added when closed)
  uint8_t GetHavePendiente = 0;          // a get/have construction waits for its object
  uint8_t ClausulaDeParticipio = 0;      // the clause opened on a participle
  uint8_t CierreDeFrase = 0;             // the phrase closes with the clause
  uint8_t PreguntaDeClausula = 0;        // the clause is a question still to settle
  uint8_t PreguntaDeVerbo = 0;           // the verb of a question is still open
  uint8_t ContinuacionDePregunta = 0;    // a question goes on after its verb
  uint8_t SegundaPregunta = 0;
  uint8_t PreguntaDeCoordinacion = 0;    // a coordinated subordinate clause may follow
  uint8_t MarcaDeCierreDeClausula = 0;   // the clause was closed by its conjunction
  uint8_t PistaDeGenero = 0;
  int32_t UltimoVerboFijado = -1;
  int32_t VerboDeRelativo = -1;          // verb of the relative clause under way
  int32_t PosicionInicioDeComplemento = -1;  // where the clause's complement starts
  int32_t PosicionDeExpresionAbierta = -1;  // an expression left open before its complement
  int32_t PosicionRelativoPendiente = -1;   // where a "que" of a subordinate clause goes
  int32_t ConjuncionPendiente = -1;      // a conjunction whose clause is still open
  int32_t SegundoComparativo = -1;       // the "the" of a second comparative
  // What the complement step keeps between its calls and shares with the clause rules.
  int32_t ClaseAuxiliarAntepuesta = 0;         // class of an auxiliary before its subject
  uint8_t ClausulaSinVerbo = 0;                // the infinitive has no clause verb before it
  uint8_t InfinitivoEnNivelCero = 0;           // an infinitive at subject level 0, no noun before
  uint8_t InfinitivoEnNivelCeroDelAnalisis = 0;  // the driver's copy of it
  int32_t TipoDeInfinitivo = -1;               // 0..7: what a following "to" becomes
  int32_t TipoDeInfinitivoCopia = -1;
  uint8_t ClausulaSubjuntiva = 0;              // the next clause verb goes to the subjunctive
  uint8_t InfinitivoConSujeto = 0;             // a word before the infinitive is its subject
  int32_t SustantivoTrasExpresion = -1;
  int32_t UmbralDeSerie = 0;                   // coordination threshold
  int32_t UltimoVerbo = -1;
  // What the personal-pronoun subject rule keeps for the clause rules after it.
  int32_t PosicionItTheyWe = -1;           // the last it, they or we read as a subject
  int32_t PosicionDeYou = -1;              // the last "you" read as a subject
  int32_t NucleoDeSujeto = -1;             // head of the subject phrase after a pronoun
  uint8_t OracionComparativa = 0;          // the sentence compares (nothing sets it yet)
  TablaAcotada<int32_t, 16> AdjetivosComodin;  // wildcard adjectives waiting for agreement
  int32_t NumeroDeAdjetivosComodin = 0;
  TablaAcotada<int32_t, 16> CategoriasPendientes;  // words whose category is cleared at the verb
  int32_t NumeroDeCategoriasPendientes = 0;
  // The verb-expression probes and the complement step's action: the causative rules already
  // ran for the clause; the marked position of the clause rules and its companion (-1 none);
  // how many objects end at FinDeObjetoRegistrado.
  uint8_t CausativoResuelto = 0;
  int32_t PosicionMarcadaDeClausula = -1;
  int32_t PosicionMarcadaCompanera = -1;
  int32_t NumeroDeObjetosRegistrados = 0;
  // What the gerund step and the causative rules keep for the words after them.
  uint8_t GerundioRequerido = 0;  // the -ing word after "by" must stay a gerund
  uint8_t PersonaCausativa = 0;   // a causative verb gave its object the infinitive's person
  int32_t AnclaDeConjuncion = -1;  // the word before a subordinating conjunction
  uint8_t CandidataDeUnion = 0;    // a join may start a coordinated clause here
  uint8_t AdverbioDePlease = 0;    // the word before "please" was taken as its adverb
  // What the complement classification of a verb expression reads.
  uint8_t TransferenciaDeComplemento = 0;  // the complement goes over as the verb's object
  uint8_t PronombreRelativoAbierto = 0;    // a relative pronoun's clause is being read
  int32_t VerboComparativo = -1;           // the verb of a comparative clause
  int32_t VerboDeReglasAlsoSelfPlease = -1;  // the verb the also/self/please rules recorded
  uint8_t VerboTransitivo = 0;  // the clause's verb takes an object ("let" + noun phrase)
  // The English rules' bookkeeping: a pronoun opened the clause and how it was read; the words
  // left as a pronoun on their own; the coordinated-adjective series and the decision whether
  // its members are of one kind.
  uint8_t ClausulaDePronombre = 0;
  int32_t MarcaDePronombreInicial = 0;
  TablaPorPalabra<uint8_t> PronombreAislado;
  uint8_t HayPronombreAislado = 0;
  uint8_t AdjetivosCoordinados = 0;
  uint8_t SerieCoordinada = 0;
  uint8_t MiembrosIguales = 0;
  // The "that" and clause-closing rules: the first of two "that" kept as a conjunction until
  // the second decides; where an inverted main clause starts; where the main clause after a
  // fronted subordinate one starts; the verb whose complement is chosen again at the close and
  // the class of that choice; the verb limit; the word before the predicate; the participle to
  // try as an adjective; why a rule could not read a word (2, 3); the subject number taken over
  // for the close; the conjunction that opened each clause level; the fronted conjunction was
  // "if"; the adjective after "either"; the lexical analysis' counter; the conjunction the
  // degree steps recorded.
  int32_t PosicionDeThatPendiente = -1;
  int32_t InicioDeClausulaInvertida = -1;
  int32_t FinDeSubordinadaInicial = -1;
  int32_t VerboDeSubordinadaPendiente = -1;
  int32_t ClaseDeVerboPendiente = 0;
  int32_t LimiteDeVerbo = -1;
  int32_t InicioDePredicado = -1;
  uint8_t ParticipioComoAdjetivo = 0;
  int32_t MotivoDeFallo = 0;
  int32_t ModoDeSujetoPrevio = 0;
  TablaAcotada<int32_t, kMaxProfundidadDeClausula + 1> NexoDeNivel;
  uint8_t ConjuncionEsIf = 0;
  int32_t PosicionDeEitherAdjetivo = -1;
  int32_t ContadorDeLexico = 0;
  int32_t PosicionDeConjuncion = -1;
  // Derived senses and coordinated subjects: a quantifier stands before the noun; the agreement
  // number of the subject's head noun; the classes of a coordination's members (the first at
  // entry 2) with their count; the other rules' overrides of the members-equal decision; the
  // subject is a coordination with "and".
  uint8_t CuantificadorAntesDeNombre = 0;
  int32_t NumeroConcordanciaDeNucleo = 0;
  TablaAcotada<uint8_t, 32> ClasesDeMiembros;
  int32_t NumeroDeMiembros = 0;
  uint8_t ForzarIguales = 0;
  uint8_t ForzarDistintos = 0;
  uint8_t SujetoCompuesto = 0;
  // What the purpose clause ("for him to win") leaves: the person of the words between "for" and
  // "to"; the verb that the words before it are the subject of (-1 none); the mark of a verb
  // waiting for a condition, which a purpose clause ends.
  uint8_t PersonaDeSujetoDeFor = 0;
  int32_t PosicionSujetoDeInfinitivo = -1;
  uint8_t MarcaDeVerboCondicional = 0;
  // What the that-clause and adjective rules keep: the gender carried from a main clause into its
  // that-clause (-1 none); the number a verb after a complement must agree with in the extent
  // scans (0 to 3); the adjectives placed after their noun (their count is
  // ValorAdjetivoSustantivado, -1 when the list is off).
  int32_t GeneroLlevado = -1;
  int32_t ClaseDeExploracionDeComplemento = 0;
  TablaAcotada<int32_t, 16> AdjetivosPospuestos;
  // The second word before which a that-clause after its verb writes "que" (-1 none); the mark
  // that "el que" was written before a pronoun with "'s" ("what's").
  int32_t PosicionDeQue2 = -1;
  uint8_t MarcaDeElQue = 0;
  // The condition rules: the consequent of a condition has begun in this sentence.
  uint8_t ConsecuenteIniciado = 0;
  // What the construction rules keep of the expression they settled on.
  uint8_t RestriccionDeExpresion = 0;    // complement restriction of the expression's entry
  uint8_t ConstruccionDeExpresion = 0;   // construction type of the expression's entry
  uint8_t SujetoAbstracto = 0;           // the clause's subject is abstract (nothing sets it yet)
  // What the measure, subject-close and predicate rules of the noun phrase keep.
  int32_t NumeroDeMedida = 0;        // number of the first measure committed (1, 2)
  int32_t PosicionDeNumero = -1;     // the number word a measure starts at
  int32_t MarcaDeDeterminante = -1;  // a determiner whose noun takes the measure's number
  uint8_t MedidaOfrecida = 0;        // the syntax window may offer the measure reading
  uint8_t MedidaForzada = 0;         // the user chose the measure reading
  uint8_t MedidaRehusada = 0;        // the user refused it
  uint8_t OpcionDeNumero = 0;        // a number is left to the caller's own rules
  int32_t NumeroDeFrase = 0;         // agreement number of the phrase: 1, 2, 3 (0 unset)
  int32_t NumeroDeFraseCalculado = 0;      // the phrase number the subject close computed
  int32_t PosicionVerbalDeFrase = -1;      // the verb after the subject the close found
  TablaAcotada<int32_t, 8> InicioDeRanuraDeSujeto{{-1, -1, -1, -1, -1, -1, -1, -1}};  // slot k start
  TablaAcotada<int32_t, 8> NivelDeRanuraDeSujeto{};   // clause level of subject slot k
  int32_t MarcaDeReapertura = 0;           // the subject may be reopened by a coordination
  int32_t FinExtraPendiente = -1;          // last noun of the pending span
  int32_t PrimeraDeTramoPendiente = -1;    // first and last word of the pending span
  int32_t UltimaDeTramoPendiente = -1;
  uint8_t EstadoDeTramoPendiente = 0;
  // An earlier phrase left the span to the next one: the first flag starts it
  // at the next phrase, the second moves it back by one word.
  uint8_t PrimeraBanderaDeTramo = 0;
  uint8_t SegundaBanderaDeTramo = 0;
  uint8_t FraseConComplemento = 0;       // the phrase just closed may take a complement
  uint8_t ConcordanciaDeRanuraPrevia = 0;  // the number came from the earlier subject slot
  uint8_t ReinicioDeClausula = 0;          // the subject close restarted the clause
  int32_t MarcaDeReinicioDeConcordancia = 0;
  int32_t ConcordanciaAbierta = 0;         // 10 while a subject agreed with is reopened
  std::array<uint8_t, 4> ConcordanciasDeClausula{};  // per-subject agreement bytes a join clears
  std::array<uint8_t, 6> ConcordanciaDeReserva{};  // a level's agreement slots before they opened
  int32_t LongitudDeCoordinacion = 0;      // coordinated subjects waiting for their verb
  // What the choice of a verb expression by its complement reads and leaves.
  int32_t AnclaDeComplemento = -1;        // the complement's anchor word (-1 none)
  uint8_t MarcaDeReglasDeVerbo = 0;       // the verb rules took the clause verb
  uint8_t ClaseDeFinDeFrase = 0;          // how the last phrase ended (6: at a complement)
  uint8_t TipoDeSujetoPreferido1 = 0;     // the subject types the clause rules prefer
  uint8_t TipoDeSujetoPreferido2 = 0;
  int32_t VerboMarcadoDeClausula = -1;    // the verb whose that-expression took its clause
  int32_t MarcaExpresionPreposicional = 0;  // -2: the expression took a prepositional object
  uint8_t ExpresionQueCompleta = 0;       // a that-expression has its clause
  uint8_t ComplementoAbiertoCompanero = 0;  // a restricted expression still waits for its object
  int32_t ObjetosPorConvertir = 0;        // coordinated objects the agreeing verb counts
  // The object-pronoun run after a verb.
  uint8_t ObjetoTambienPersonal = 0;      // the last object pronoun can be a subject pronoun too
  int32_t AnclaDePronombres = -1;         // where a counted pronoun run is anchored (-1 none)
  int32_t ContadorDePronombresPersonales = 0;  // subject pronouns met where an object could stand
  // The object pronouns after the verb as the Spanish verb takes them.
  int32_t VerboConPreposicion = -1;       // the verb whose translation's last preposition went
  int32_t ContadorDePronombresGuardado = 0;  // the object-pronoun count before it was emptied
  uint8_t ClasePrimerPronombre = 0;       // the Spanish classes of the first two objects
  uint8_t ClaseSegundoPronombre = 0;
  // The object read as the subject of a que-clause after a causative or volitive verb.
  uint8_t ParticipioEnEspera = 0;         // a participle may still read as the object's verb
  uint8_t MarcaHelp2 = 0;                 // the second help mark
  uint8_t EleccionDeQue = 0;              // 1, 2: the que-clause choice made; 4: either
  int32_t PersonaDeClausulaQue = 0;       // the pronoun class of the que-clause's subject
  uint8_t NotaObjetoEInfinitivo = 0;      // an object and infinitive was noted at the checkpoint
  uint8_t MarcaDeAnalisisCausativo = 0;   // the object stayed an object
  int32_t PronombrePendienteRegistrado = -1;  // an object pronoun whose list was emptied
  // What the adjective step keeps for the rules after it.
  uint8_t IndicadorPosesivo = 0;      // a possessive or demonstrative adjective was read
  uint8_t IndicadorTheMore = 0;       // "the more ..., the more ..." was read
  // The adjective and adverb rule group: the words it read as adjectives since its last closing
  // (one entry per word at most), whose senses the closing settles.
  TablaAcotada<int32_t, kEntradasPorPalabra> AdjetivosDelGrupo;
  int32_t NumeroDeAdjetivosDelGrupo = 0;
  // The construction stages after the verb.
  uint8_t ObjetosComoPronombres = 0;  // the verb's coordinated objects go over as object pronouns
  // "All" before a relative or demonstrative: the words at which it opened a subject clause.
  TablaPorPalabra<uint8_t> MarcaDeClausulaAll;
  // The adjective step: coordinated adjectives are looked for again only from here on (-1).
  int32_t InicioDeExploracionDeAdjetivos = -1;
  // The clause link step's restart and "to" rules: the clause-pattern mark; the adverbs to read
  // again (flag and marks per word); the "to" + infinitive mark (-2 set); the clause already
  // closed (-1 none); the subject level kept across the restart; a quantifier rule applied.
  int32_t MarcaDePatronDeClausula = 0;
  uint8_t RelecturaDeAdverbios = 0;
  TablaPorPalabra<uint8_t> MarcaDeRelectura;
  int32_t MarcaDeInfinitivoConTo = 0;
  int32_t PosicionDeClausulaCerrada = -1;
  uint8_t NivelDeSujetoConservado = 0;
  uint8_t ReglaDeCuantificador = 0;
  // Degree words and clause openers: a gerund follows the conjunction or preposition just
  // committed; an adverb stands between a preposition and its gerund; the conjunction that opens
  // its own clause after a comparative; the word after "how" while its clause is read; the word
  // before a degree phrase is left to a later step.
  uint8_t GerundioTrasNexo = 0;
  uint8_t AdverbioAntesDeGerundio = 0;
  int32_t PosicionDeComparativo = -1;
  int32_t PosicionDeHow = -1;
  uint8_t AdjetivoTrasGrado = 0;
  // Coordinated verbs: the participle that took a subordinator's tense ("when called"), -1 none.
  int32_t PosicionParticipioCoordinado = -1;
  // The predicate step's complement reading: the noun senses recorded before the verb (the
  // first recording, and the one a restart of the reading puts back).
  TNominalesRegistrados NominalesAntesDelVerbo;
  TNominalesRegistrados NominalesParaReinicio;
  // The retry counter of the current word when the complement reading began; a restart of the
  // reading gives it back.
  int32_t PasesDeLecturaDeComplemento = 0;
};

// Calls `f` on every text the state holds (TTira&).
template <typename F>
void ParaCadaTextoDeRegGlobalIng(TRegGlobalIng& estado, F&& f) {
  for (auto& salida : estado.Salidas.v) {
    f(salida.TextoDeSalida);
    f(salida.TextoInsertado);
    f(salida.TextoAdicional);
  }
  for (auto& nivel : estado.NivelesDeClausula.v) f(nivel.TextoDeNivel);
  for (auto* tabla : {&estado.ExpresionesCandidatas, &estado.ExpresionesCandidatasGuardadas}) {
    for (auto& expresion : tabla->v) {
      f(expresion.TextoIngles);
      f(expresion.TextoEspanol);
    }
  }
  f(estado.SimboloInicial);
  f(estado.TraduccionDePreposicion);
}

// A new zero-filled state with the creation data stored: `ModoDeCreacion`,
// the previous sentence's context and the user-words option. When no memory
// is left `error` gets 1 and the answer is null. The state a thread destroyed
// last is handed out again, reset to read exactly as a new one: building one
// costs some six hundred texts, which a reset keeps.
TRegGlobalIng* CrearRegGlobalIng(uint8_t modo, const TContextoOracion& contexto,
                                 uint8_t palabrasDeUsuarioPrimero, int32_t& error);
// Frees what the state owns besides itself: the word lists with their
// senses and every text. The token lists are the entry's to free.
void LiberarTextosRegGlobalIng(TRegGlobalIng* estado);
// Frees the word lists, then the state with its texts (or keeps it for the
// thread's next sentence), and sets the variable to null. `liberarTextos`
// is the caller's word that the texts were filled; they go with the state
// either way.
void DestruirRegGlobalIng(TRegGlobalIng*& estado, uint8_t liberarTextos);

// These three are asked hundreds of thousands of times per page of text, by
// nearly every rule: defined here so that they are inlined.

// Number of words of the sentence (items of AcepcionesPorPalabra).
inline int32_t ContarPalabrasDeOracion(const TRegGlobalIng* estado) {
  if (estado == nullptr || estado->AcepcionesPorPalabra == nullptr) return 0;
  return estado->AcepcionesPorPalabra->Count;
}
// The sense list of word i, or null outside the sentence.
// A list's Count never exceeds its 16-bit Limit, so an index below Count is
// read from the array directly, without the list's own range check again.
inline TColeccion* AcepcionesDePalabra(const TRegGlobalIng* estado, int32_t i) {
  if (estado == nullptr) return nullptr;
  const TColeccion* palabras = estado->AcepcionesPorPalabra;
  if (palabras == nullptr || i < 0 || i >= palabras->Count) return nullptr;
  return static_cast<TColeccion*>(palabras->Items[i]);
}
// Sense j of word i, or null when either is out of range.
inline TAcepcion* AcepcionDePalabra(const TRegGlobalIng* estado, int32_t i, int32_t j) {
  TColeccion* acepciones = AcepcionesDePalabra(estado, i);
  if (acepciones == nullptr || j < 0 || j >= acepciones->Count) return nullptr;
  return static_cast<TAcepcion*>(acepciones->Items[j]);
}

}  // namespace parlino
