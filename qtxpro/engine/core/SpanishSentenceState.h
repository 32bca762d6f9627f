// The Spanish sentence state TRegGlobalEsp: the one record that carries a
// Spanish sentence through lexical analysis, parsing, transfer and English
// output. The engine entry creates it, fills in the options and the token
// lists, and frees it with the sentence handle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"

namespace parlino {

struct TServiciosDelAnalizador;

inline constexpr int kMaxTramosEsp = 51;
inline constexpr int kTablasDeMemo = 10;

// One verb expression the expression search found at a verb: what the
// verb tests read of it (the expression's record codes and the verb
// reading's inflection).
struct TExpresionCandidataEsp {
  int32_t LecturaVerbal = 0;   // the verb word's reading being tried
  int32_t PosicionDeEntrada = -1;  // the expression's Spanish record
  int32_t Palabras = 0;        // words of the matched Spanish text
  uint8_t ClaseInglesa = 0;    // the translation's byte 105
  uint8_t Subcategoria = 0;
  uint8_t SegundaClaseInglesa = 0;
  std::array<uint8_t, 2> Rasgos{};  // the expression's first and second classification bytes
  std::array<uint8_t, 9> IndicadoresEspanoles{};  // flags 1..8; element 0 unused
  std::array<uint8_t, 9> IndicadoresIngleses{};
  uint8_t Pronominal = 0;  // the verb reading has a pronominal "se"
  uint8_t Numero = 0;
  int32_t Alcance = 0;  // sentence words covered after the verb
  TTira TextoEspanol{1, 1};
  TTira TextoIngles{1, 1};
  int32_t PalabraExtra = -1;
  int32_t LecturaExtra = 255;
  uint8_t MasculinoReducido = 0;
  uint8_t SingularReducido = 0;
  // The verb reading's person, tense, subcategory attribute and first clitic.
  uint8_t Persona = 0;
  uint8_t Tiempo = 0;
  uint8_t Atributo = 0;
  uint8_t Clitico = 0;
  uint8_t Genero = 0;  // the record's gender byte: a verb's object restriction
  // The English degree ("very", "too") of the quantifier passed over before
  // the expression's noun ("hace mucho calor"); nullptr for none.
  const char* Grado = nullptr;
};

// Created zero-filled by CrearRegGlobalEsp. Word positions are -1..120, as
// in the English state.
// A multi-word member that the prepositional-phrase test kept whole: its
// word, reading and level, and the word table it was tested on.
struct TExpresionConservadaEsp {
  int32_t Palabra = 0;
  uint8_t Lectura = 0;
  int32_t Nivel = 0;
  uint32_t Cambios = 0;
  uint32_t Lecturas = 0;
  uint8_t Seleccionada = 0;  // the selected reading the test left
};

// What a predicative list was asked during one parse (word, level, flags,
// what it reads of the verb, the selected reading it found) and the word
// table it was asked on (the count of expression changes and the readings
// from the word on): an answer kept under it is given again only to the
// same question on the same table.
struct TPreguntaDeListaDePredicativos {
  int32_t Palabra = 0;
  int32_t Nivel = 0;
  bool CompararNivel = false;
  bool AdjetivosPermitidos = false;
  uint8_t PersonaDeSer = 0;          // the verb's person when it is "ser", else 0
  int32_t PreposicionDelVerbo = -1;  // the verb's continuation word, -1 none
  uint8_t SeleccionadaAntes = 0;
  uint32_t Cambios = 0;
  uint32_t Lecturas = 0;

  bool operator==(const TPreguntaDeListaDePredicativos&) const = default;
};

// A predicative list asked during one parse: its question and its answer
// (the list, nil for none, and the selected reading it left).
struct TListaDePredicativosRecordada {
  TPreguntaDeListaDePredicativos Pregunta;
  uint8_t SeleccionadaDespues = 0;
  TNodoEsp* Lista = nullptr;  // owned
};

struct TRegGlobalEsp {
  uint8_t InicioDeOracion = 0;      // 1 while the word being read starts the sentence
  uint8_t MayusculasDeOracion = 0;  // 1 title case, 2 all capitals, 0 other
  TAdmMem* AdmMem = nullptr;
  uint8_t SustantivosSonPropios = 0;
  uint8_t PrimeraPalabraEsPropia = 0;
  uint8_t PreferirSustantivos = 0;
  uint8_t PropiosLiterales = 0;
  uint8_t PalabrasSonPropias = 0;
  uint8_t PalabrasDeUsuarioPrimero = 0;
  uint8_t CodigoDeError = 0;  // grammar-error code: 0 none, 50 or 51
  std::string MensajeDeError;
  int32_t PalabraDeError = -1;  // the article the grammar error names; -1 none
  uint8_t RevisarGramatica = 0;
  uint8_t AutorMasculino = 0;
  // The author's number (1 singular): the syntax window sets it, but no
  // rule of the Spanish analysis reads it.
  uint8_t AutorSingular = 0;
  uint8_t Pregunta = 0;  // 2 for a closing "?"
  char SignoFinal = 0;
  uint8_t Exclamacion = 0;
  uint8_t TraduccionesDeUsuarioPrimero = 0;
  uint8_t DosPuntos = 0;
  // The source token list (TColeccion of TFicha), freed by the entry.
  TColeccion* Fichas = nullptr;
  // Original word table: per word a TColeccion of reading holders; it owns
  // them. The current table shares the per-word collections.
  TColeccion* TablaOriginal = nullptr;
  TColeccion* TablaActual = nullptr;
  // The working token list the lexical pass edits; the entry frees it after
  // the pass.
  TColeccion* FichasDeTrabajo = nullptr;
  TablaPorPalabra<char> LetraElegida;
  TablaPorPalabra<uint8_t> LecturaElegida;
  uint8_t LecturaSeleccionada = 0;
  uint8_t LecturaGuardada = 0;
  int32_t PalabrasAnalizadas = 0;
  char LetraDeEnlace = 0;
  int32_t ContinuacionDeExpresiones = 0;
  int32_t LongitudDeCandidatas = 0;
  int32_t BusquedaConPalabraExtra = 0;
  uint8_t ExpresionEncontrada = 0;
  TablaAcotada<TExpresionCandidataEsp, kMaxExpresionesCandidatas, 1> Expresiones;
  int32_t NumeroDeExpresiones = 0;
  int32_t InicioDeExpresiones = 0;
  void* CacheDeFrases = nullptr;
  std::array<TColeccion*, kTablasDeMemo> Memos{};
  TNodoEsp* ArbolDeAnalisis = nullptr;
  TNodoEsp* ArbolDeTransferencia = nullptr;
  TRangosDeAlineacion* Alineacion = nullptr;
  int32_t PalabrasSinTramos = 0;
  uint8_t NumeroDeTramos = 0;
  uint8_t NumeroDeCitas = 0;
  TablaAcotada<int32_t, kMaxTramosEsp> Citas;
  TablaAcotada<int32_t, kMaxTramosEsp> Tramos;
  int32_t PalabrasRestantes = 0;
  uint8_t NumeroDeTramosColocados = 0;
  TablaAcotada<int32_t, kMaxTramosEsp> PosicionesDeTramos;
  // The caller's formatting list (not owned).
  TColeccion* ListaDePalabrasDelLlamador = nullptr;
  // The parser's and transfer walk's routine table (not owned); null: the defaults.
  const TServiciosDelAnalizador* Servicios = nullptr;
  // The clause builder's work in the sentence: its runs, and the complement
  // memos (kinds 4 and 6) answered from the table or computed.
  uint32_t ClausulasConstruidas = 0;
  uint32_t AciertosDeMemoDeClausula = 0;
  uint32_t FallosDeMemoDeClausula = 0;
  // The memo hits of the parse by kind (1-10), and the kinds this state's
  // parses keep no table for (bit k for kind k), whose recognizers then run
  // at every call: a memo must never change what a parse gives, and the
  // tests hold it to that by parsing with and without each kind.
  std::array<uint32_t, kTablasDeMemo + 1> AciertosDeMemo{};
  uint16_t TiposDeMemoSinTabla = 0;
  // Every expression undone or joined in the word table counts here, so that
  // an answer about the table can tell whether the table is still the one
  // it was given for.
  uint32_t CambiosDeExpresiones = 0;
  // The answers of the prepositional-phrase test that kept a member whole,
  // kept for the parse of the sentence (made and freed with the memo tables):
  // the adjective and adverb lists ask it again at every call.
  std::vector<TExpresionConservadaEsp> ExpresionesConservadas;
  // The predicative lists asked during the parse, kept like the above: every
  // clause type the clause builder tries asks the same list at the same word
  // again.
  std::vector<TListaDePredicativosRecordada> ListasDePredicativos;
  // Names the lists above: a number no other state or parse has had, given
  // whenever they are forgotten, so that an answer taken from them can be
  // known to still stand (0 until the first parse).
  uint64_t GeneracionDeListas = 0;
};

// The memory administrator: four lists of references (0 tree nodes, 2
// attached-reading records, 3 their collections; 1 unused). It records
// nothing in this engine: every node, record and collection is freed by its
// own release, and registration answers -1.
struct TAdmMem {
  std::array<TColeccion, 4> Listas;
  TAdmMem();
};

// A new administrator (its four lists made); null when no memory is left.
TAdmMem* CrearAdmMem();
// Frees the four lists (never what they point to) and the administrator.
void DestruirAdmMem(TAdmMem*& adm);
// Records nothing; answers -1, which every caller accepts as its handle.
int32_t RegistrarEnAdmMem(TAdmMem* adm, void* referencia, uint8_t lista);
// Nothing to release: the administrator holds no references.
void LiberarDeAdmMem(TAdmMem* adm, void* referencia, uint8_t lista);
// Removes (never frees) entry `indice` of the numbered list; nothing out of
// range.
void QuitarDeAdmMem(TAdmMem* adm, int32_t indice, uint8_t lista);

// Allocates the state zero-filled and stores the byte that the state hands to its dictionary
// lookups. Null when no memory is left.
TRegGlobalEsp* CrearRegGlobalEsp(uint8_t palabrasDeUsuarioPrimero);

// Makes the ten memo tables (CrearTablaMemo ten times) and stores their references.
void CrearTablasDeMemo(TRegGlobalEsp* estado);

// Frees the word tables with their readings (each holder once, although the
// current table shares the original table's collections), the expression
// texts, the two trees, the alignment list and the administrator.
void LiberarContenidoRegGlobalEsp(TRegGlobalEsp* estado);

// Frees the state (its contents first when the flag is set) and clears the variable; nothing
// for null. The token lists are the entry's to free. (Also called DestruirRegGlobalEsp.)
void LiberarRegGlobalEsp(TRegGlobalEsp*& estado, uint8_t liberarTextos);

// Frees the ten memo tables (LiberarTablaMemo) and the phrase cache, leaving all eleven
// references nil.
void LiberarTablasDeMemo(TRegGlobalEsp* estado);

// Always clears the grammar error, the analysed-word count, the transfer
// tree and the alignment list (not freeing them). Mode 0 (before the lexical
// pass) also makes a new administrator, fresh expression slots and leaves
// every word undecided; mode 1 (before a parse) clears the expression slots
// and drops pending choices (250 -> letter 'X', 245 -> 250).
void ReiniciarRegGlobalEsp(TRegGlobalEsp* estado, uint8_t modo);

// The English text of a number on every cardinal-adjective and numeral
// pronoun reading of a word; an unmarked written number becomes 1 for
// "one " and 2 otherwise.
void PonerNumeroEnLecturas(TColeccion* lecturas, const char* texto);
// The English date text on every reading of a word, which then reads as a
// singular masculine time expression.
void PonerFechaEnLecturas(TColeccion* lecturas, const char* texto);

}  // namespace parlino
