// Spanish word readings: one way of understanding one Spanish word (or a
// multi-word expression starting at it), their holders, their construction
// from the dictionary's word records, the readings the engine makes itself,
// re-typed copies, saving and restoring the attributes the rules change, and
// the readings that parse-tree nodes carry.
//
// A holder is a `TLecturaEsp*` that owns its record; a word's readings are a
// TColeccion of holders. A copy made with CopiarLectura owns its texts, so
// rules copy a reading out, change the copy and write it back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/MiTira.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Readings take the part-of-speech codes of the dictionary records
// (PartOfSpeech, qtxpro/base/GrammarTexts.h); the category letter is 'A' +
// code. An engine-made reading asked with this code gets its class from its
// maker (an unknown word token becomes a noun).
inline constexpr uint8_t kParteSinDecidir = 255;

inline constexpr int32_t kPalabrasAsociadas = 16;
inline constexpr int32_t kFinDeAsociadas = 255;
// Dictionary position of readings the engine made.
inline constexpr int32_t kPosicionHechaPorElMotor = -1;

// The attributes the transfer changes, saved when the lexical pass ends and
// given back before every re-run of the transfer.
struct TRasgosGuardados {
  uint8_t TiempoVerbal = 0;
  uint8_t NumeroYGeneroDeForma = 0;  // NumeroDeForma * 16 + GeneroDeForma
  uint8_t PersonaYNegada = 0;        // Persona * 4 + Negada
  uint8_t Subcategoria = 0;
  uint8_t NumeroDeTraduccion = 0;
  uint8_t ClaseDeTraduccion = 0;
  uint8_t Numero = 0;
  uint8_t Clitico1 = 0;
  uint8_t Clitico2 = 0;
  // The parse marks an infinitive that takes its governing verb's clitic;
  // a re-translation starts without that mark.
  uint8_t SePronominal = 0;
};

struct TLecturaEsp {
  TTira FormaEspanola{1, 1};  // the headword, or the token text
  TTira FormaInglesa{1, 1};   // the translation's headword; rules rewrite it
  TTira TextoDeFicha{1, 1};   // the text inside "[" ... "]" of a bracketed token
  TTira TextoOriginal{1, 1};  // symbols the lexical pass removed before the word
  int32_t PosicionEspanola = 0;  // -1 for readings the engine made
  int32_t PosicionInglesa = 0;   // -1 when there is no translation
  int32_t EnlaceDeCombinaciones = 0;
  uint8_t ParteDeOracion = 0;
  uint8_t ParteDeOracionOriginal = 0;
  uint8_t DatoDeCombinacion1 = 1;
  uint8_t DatoDeCombinacion2 = 1;
  std::vector<uint8_t> Combinacion1;  // its size is LongitudDeCombinacion1
  std::vector<uint8_t> Combinacion2;
  TTira TextoAuxiliar{1, 1};
  // An expression the multi-word lookup set aside (only written).
  uint8_t NotaDeExpresion = 0;
  int32_t PosicionDeNota = 0;
  uint8_t PalabrasDeNota = 0;
  uint8_t ParteDeNota = 0;
  uint8_t PluralDeNota = 0;
  uint8_t FemeninoDeNota = 0;
  uint8_t Nivel = 0;
  uint8_t Subcategoria = 0;
  uint8_t NumeroDeTraduccion = 0;
  uint8_t RasgoDeSubcategoria = 0;  // 3 marks time expressions
  uint8_t Genero = 0;               // 1 masculine, 2 feminine, 3 none, 4 both
  uint8_t ClaseDeTraduccion = 0;    // 13: a translation only "haberse" may take
  uint8_t PrimerRasgo = 0;
  uint8_t SegundoRasgo = 0;  // verb class
  std::array<uint8_t, 9> IndicadoresIngleses{};   // 1..8: bits 0..7 of the translation's flags
  std::array<uint8_t, 9> IndicadoresEspanoles{};  // 1..8: bits 0..7 of the record's flags
  uint8_t PrimerRasgoDeTraduccion = 0;
  uint8_t SegundoRasgoDeTraduccion = 0;
  uint8_t Numero = 0;  // 1 singular, 2 plural
  int16_t ConjugacionInglesa = 0;
  uint8_t IrregularidadInglesa = 0;
  uint8_t RasgoEspanol100 = 0;
  int32_t CampoTematico = 0;
  uint8_t GradoDiminutivo = 0;
  uint8_t RasgoDiminutivo = 0;  // the suffix analysis's second byte
  uint8_t MarcaDeTiempo = 0;    // 1 on the readings of a recognized date
  uint8_t GerundioForzado = 0;
  uint8_t Cliticos = 0;  // first enclitic person * 20 + second
  uint8_t Clitico1 = 0;
  uint8_t Clitico2 = 0;
  uint8_t MarcaDeRegla = 0;
  uint8_t SePronominal = 0;
  uint8_t SeNoPronominal = 0;
  uint8_t MarcaPasiva1 = 0;
  uint8_t MarcaPasiva2 = 0;  // impersonal "se" resolved by the transfer
  uint8_t EsPronominal = 0;
  uint8_t TiempoVerbal = 0;
  uint8_t TipoDeGrupoVerbal = 0;  // 1 haber, 2 estar, 3 poder, 4 deber, 5 soler; 6-8 VerbGroupTypes.h
  uint8_t EsFormaCompuesta = 0;
  uint8_t TieneGerundio = 0;
  uint8_t Persona = 0;
  uint8_t Negada = 0;
  uint8_t MarcaDeArticulo = 0;
  uint8_t DesplazamientoDelVerbo = 0;
  uint8_t PalabrasAntes = 0;
  uint8_t MarcaPlural = 0;
  uint8_t MarcaFemenina = 0;
  uint8_t GeneroDeForma = 0;  // 2 written feminine
  uint8_t NumeroDeForma = 0;  // 2 written plural
  uint8_t IndicePrefijo = 0;
  uint8_t MarcaMente = 0;
  uint8_t MarcaAgente = 0;
  uint8_t ConPalabrasPrevias = 0;
  uint8_t RasgoEspanol94 = 0;      // expression-start class of the record
  uint8_t LongitudDeExpresion = 0;  // words after the first the entry spans
  int32_t ValorEntero = -1;
  std::array<int32_t, kPalabrasAsociadas> PalabrasAsociadas = LlenoDeFin();
  int32_t IndiceElegido = 255;
  int32_t Contador = 0;
  uint8_t ClaseDeMayusculas = 0;
  uint8_t HechaPorElMotor = 0;
  uint8_t ExpresionDeshecha = 0;
  uint8_t VerboAcortado = 1;
  uint8_t ReglaAuxiliar = 0;
  uint8_t FormaInglesaRehecha = 0;
  TTira TextoDeRegla{1, 1};
  TRasgosGuardados Guardados;
  TTira FormaInglesaGuardada{1, 1};
  int32_t MarcaDeTramo = 0;  // quote level: 1 quoted, 2 quoted from a verb-group start
  char SignoDeApertura = 0;
  char SignoDeCierre = 0;
  uint8_t UnidaConGuion = 0;
  // The verb-group mark that the verb-form analysis sets on the readings it
  // builds; the category tests prefer such readings.
  uint8_t MarcaDeVerbo = 0;
  // The English subject-pronoun code (1-9) of a subject written in the
  // sentence, which the English verb group writes; 0 none.
  uint8_t SujetoEscrito = 0;

 private:
  static std::array<int32_t, kPalabrasAsociadas> LlenoDeFin() {
    std::array<int32_t, kPalabrasAsociadas> a{};
    a.fill(kFinDeAsociadas);
    return a;
  }
};

// Readings attached to a parse-tree node.
struct TLecturasAdjuntas {
  int32_t Palabra = 0;
  int32_t Palabra2 = 0;
  uint8_t Clase = 0;
  uint8_t Estado = 255;
  // 1: the holders are the record's own (a copy); 0: they stay in a word's
  // readings and only the record and its collection are freed.
  uint8_t PoseeLecturas = 1;
  TColeccion Lecturas{5, 2};
};

// ---------------------------------------------------------------------------
// Holders

// A new holder with the defaults of a fresh reading; null when no memory.
TLecturaEsp* CrearLectura();
// Frees the holder and everything it owns; nothing for null.
void LiberarLectura(TLecturaEsp* lectura);
// Frees every holder of a word's collection and empties it.
void LiberarLecturasDeColeccion(TColeccion* lecturas);
// The holder at `indice` of a word's collection; null out of range. Inline:
// the category tests ask it for every reading they weigh.
inline TLecturaEsp* LecturaDeColeccion(const TColeccion* lecturas, int32_t indice) {
  if (lecturas == nullptr || indice < 0 || indice >= lecturas->Count) return nullptr;
  return static_cast<TLecturaEsp*>(lecturas->ObtenerEn(static_cast<uint16_t>(indice)));
}

// Copies the reading out into `copia`; nothing for an empty holder.
void CopiarLectura(const TLecturaEsp* contenedor, TLecturaEsp& copia);
// Writes `copia` back over the holder's reading; nothing for an empty holder.
void GuardarLectura(TLecturaEsp* contenedor, const TLecturaEsp& copia);

// ---------------------------------------------------------------------------
// Construction

// The verb-group arguments of ConstruirLecturas, as the verb-form analysis
// passes them.
struct TGrupoVerbalDeLectura {
  uint8_t TipoDeGrupoVerbal = 0;
  uint8_t EsFormaCompuesta = 0;
  uint8_t TieneGerundio = 0;
  uint8_t Negada = 0;
  uint8_t ClaseDeMayusculas = 0;
  uint8_t PalabrasAntes = 0;
  uint8_t ConPalabrasPrevias = 0;
  uint8_t DesplazamientoDelVerbo = 0;
  uint8_t ParDeCliticos = 0;  // first person * 20 + second; 0 none
};

// Builds the readings of one word from dictionary word records (verb-centred:
// clitics, "se", person splitting, the negative imperative and the
// participle's adjective reading). `registros` is reordered by level. True
// when at least one reading was added to `destino`.
bool ConstruirLecturas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                       int32_t posicionDeTraduccion, bool multipalabra, bool sinFiltro,
                       int32_t palabra, std::vector<TRegistroPalabra>& registros,
                       TColeccion* destino, const TGrupoVerbalDeLectura& grupo);

// The first English translation's word record of the Spanish record at that
// position; false when there is none.
bool SacarPrimeraTraduccionDePosicion(TArchivosDiccionario* contexto, int32_t posicionEspanola,
                                      uint8_t agregadasPrimero, TRegistroPalabra& registro);

// The translation a reading of record `w` takes: with position -1 the
// record's first translation, else the English record at that position.
// False, with `v` cleared, when there is none.
bool LeerTraduccionDeRegistro(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicionDeTraduccion, const TRegistroPalabra& w,
                              TRegistroPalabra& v);

// Stable order by ascending level (record byte 68).
void OrdenarRegistrosPorNivel(std::vector<TRegistroPalabra>& registros);

// Fills the reading's combination fields from the record's combination link.
void LeerCombinaciones(TArchivosDiccionario* contexto, TLecturaEsp& lectura);

// The fields of the dictionary records that every dictionary reading takes
// (positions, classes, flags, level, subject field), from the Spanish record
// and its translation.
void TomarCamposDeRegistros(TLecturaEsp& lectura, const TRegistroPalabra& espanol,
                            const TRegistroPalabra& traduccion);

// The record's first word has at least three characters and ends in "se".
bool EsEncabezadoPronominal(const char* palabra);

// A new holder re-typed as `letra` with the given classes; the copy drops
// the combinations, the clitic pair, the rule and bracket marks and the
// verb-group mark.
TLecturaEsp* CrearLecturaComo(const TLecturaEsp* origen, char letra, uint8_t subcategoria,
                              uint8_t rasgoDeSubcategoria, uint8_t genero);
// A new holder that keeps the source's forms and part of speech, with the
// given classes.
TLecturaEsp* CrearLecturaDerivada(const TLecturaEsp* origen, uint8_t subcategoria, uint8_t genero,
                                  uint8_t rasgoDeSubcategoria);

// An engine-made reading of `texto` appended to `destino`. Mode 1 reads a
// number (English separators), 2 a date, 0 anything else; part of speech 255
// makes a word token an unknown noun.
void CrearLecturaLiteral(TRegGlobalEsp* estado, const char* texto, uint8_t tipoDeFicha,
                         uint8_t modo, uint8_t subcategoria, uint8_t parteDeOracion,
                         TColeccion* destino);

// A verb reading with the candidate's classes is already in the collection.
bool HayLecturaVerbalDuplicada(const TColeccion* destino, const TRegistroPalabra& espanol,
                               const TRegistroPalabra& traduccion);

// ---------------------------------------------------------------------------
// Saved attributes

void GuardarRasgosOriginalesDeLectura(TLecturaEsp& lectura);
// Every reading of every word of the current table from the position on gets
// its saved attributes and English form back; the rule marks are cleared.
void RestaurarRasgosOriginalesDeLecturas(TRegGlobalEsp* estado, int32_t primeraPalabra);
// Saves the attributes of every reading of the original table.
void GuardarRasgosDeTablaOriginal(TRegGlobalEsp* estado);

// ---------------------------------------------------------------------------
// Searches over the readings of word a of a word table (-1 when none or when
// a is outside the table)

int32_t BuscarLecturaEnMayusculas(const TColeccion* tabla, int32_t a);
// 'M' finds a verb reading in the gerund; subcategory 255 is any.
int32_t BuscarLecturaPorLetra(const TColeccion* tabla, int32_t a, char letra,
                              uint8_t subcategoria);
// "," also finds a comma-like punctuation reading.
int32_t BuscarLecturaPorForma(const TColeccion* tabla, int32_t a, const char* texto);
bool TieneLecturaDelDiccionario(const TColeccion* lecturas);
void MarcarDesconocidosComoPropios(TColeccion* lecturas);

// ---------------------------------------------------------------------------
// Attached readings

TLecturasAdjuntas* CrearLecturasAdjuntas(TRegGlobalEsp* estado, int32_t palabra,
                                         int32_t palabra2, uint8_t clase);
// A copy owning new holders; null for null.
TLecturasAdjuntas* CopiarLecturasAdjuntas(TRegGlobalEsp* estado, const TLecturasAdjuntas* origen);
// Frees the record and its collection and sets the variable to null. A copy
// (PoseeLecturas 1) frees its own holders with it; the expression finder's
// record (PoseeLecturas 0) names holders that stay in the word's readings.
void LiberarLecturasAdjuntas(TRegGlobalEsp* estado, TLecturasAdjuntas*& adjuntas);

}  // namespace parlino
