// Sense records: one reading of an English word under analysis, with
// everything the engine knows or decides about it. Every English rule of the
// engine reads and changes senses through these records.
//
// A rule copies a record out (`TAcepcion::Leer`), changes the copy and writes
// it back whole (`TAcepcion::Escribir`). The texts are `TTira` values, so a
// copy owns its own texts and never dangles after the stored record changes.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "common/MiTira.h"

namespace parlino {

// The tense and verb-form codes of `TRegAcepcion::Tiempo` and of every other
// tense byte of the engine (overrides, snapshots, the sentence context). One
// scale everywhere: a compound tense is its simple tense plus
// `kTiempoCompuesto`.
namespace tiempo {
inline constexpr uint8_t kInfinitivo = 0;
inline constexpr uint8_t kPresente = 1;
inline constexpr uint8_t kImperfecto = 2;
inline constexpr uint8_t kPreterito = 3;
inline constexpr uint8_t kFuturo = 4;
inline constexpr uint8_t kCondicional = 5;
inline constexpr uint8_t kPresenteSubjuntivo = 6;
inline constexpr uint8_t kImperfectoSubjuntivo = 7;   // -ra form
inline constexpr uint8_t kImperfectoSubjuntivo2 = 8;  // -se form
inline constexpr uint8_t kImperativo = 9;
inline constexpr uint8_t kTiempoCompuesto = 9;  // added to a simple tense
inline constexpr uint8_t kParticipio = 20;
inline constexpr uint8_t kGerundio = 21;
}  // namespace tiempo

// Number of source tokens a sense can list as covered.
inline constexpr int kMaxTokensCubiertos = 16;
// End mark of `TokensCubiertos` and "none" of the byte-wide choices.
inline constexpr int32_t kSinToken = 255;

// One sense. Values of 255 (or -1 for positions) mean "unset". Gender codes:
// 1 masculine, 2 feminine, 3 none, 4 both; number: 1 singular, 2 plural;
// person 1..6 in the order yo, tú, él, nosotros, vosotros, ellos. Fields
// marked "first sense" carry word-level data on sense 0 only.
struct TRegAcepcion {
  // Texts, each created with capacity 1 and growth 1.
  TTira TextoIngles{1, 1};          // English form: headword, expression or rule text
  TTira Traduccion{1, 1};           // Spanish translation as the rules inflect it
  TTira TextoAnexo{1, 1};           // appended to both forms when not empty
  TTira TextoAnexo2{1, 1};          // bracketed text read by the Spanish verb stage
  TTira TextoPrevio{1, 1};          // written before the translation ("de", "que", "un")
  TTira TextoAdicional{1, 1};       // attached by compound rules ("por ", "solo")
  TTira TextoComplementario{1, 1};  // second text shown by the word display

  // Dictionary positions. -1 (rule-made) and -113 (declared not from the
  // dictionary) both mean the sense has no English entry.
  int32_t PosicionInglesa = 0;
  int32_t PosicionTraduccion = 0;
  int32_t PosicionSinonimo = 0;
  uint8_t CampoTematico = 0;

  uint8_t OpcionDeFlexion1 = 0;
  uint8_t MarcaSingular = 0;
  uint8_t MarcaPlural = 0;
  uint8_t OpcionDeFlexion2 = 0;
  uint8_t MarcaPlural2 = 0;
  uint8_t ClaseConcordancia = 255;
  uint8_t MarcaDeEnlace = 0;
  uint8_t LecturaLiteral = 0;      // first sense: read word by word
  int32_t PosicionExpresion = -1;  // first sense: linked multiword expression
  uint8_t MarcaEspecial2 = 0;
  uint8_t DatoExpresion1 = 0;
  uint8_t DatoExpresion2 = 255;
  uint8_t DatoExpresion3 = 0;
  uint8_t NivelDeSujeto = 0;     // first sense: subject level at commit
  uint8_t MarcaSubordinada = 0;  // first sense
  int32_t PalabraEnlazada = -1;  // first sense
  uint8_t TipoDeEnlaceExpresion = 0;
  int32_t ValorAuxiliar = 255;  // first sense
  uint8_t MarcaAdjunto = 0;     // noun used as modifier of the next noun
  uint8_t MarcaEncierro = 0;    // 1 inside brackets or quotes
  uint8_t MarcaDerivada = 0;
  uint8_t MarcaDerivada2 = 0;
  uint8_t FormaDeSalida = 0;
  uint8_t ClaseDeComplemento1 = 0;
  uint8_t ClaseDeComplemento2 = 0;
  uint8_t ClaseDeComplemento3 = 0;
  uint8_t OpcionDeFlexion3 = 0;
  uint8_t NivelDeUso = 0;          // smaller = preferred reading
  uint8_t Categoria = 255;         // letter = 'A' + code; 255 none
  uint8_t ParteDeLaOracion = 255;  // of the English entry; 9 for verbs
  uint8_t Subcategoria = 0;
  uint8_t NumeroIngles = 0;
  uint8_t TipoPlural = 0;
  uint8_t GeneroTraduccion = 0;
  uint8_t Complemento = 0;
  uint8_t MarcaExistencia = 0;
  uint8_t AtributoTraduccion1 = 0;
  uint8_t AtributoTraduccion2 = 0;
  uint8_t AtributoTraduccion3 = 0;
  uint8_t AtributoTraduccion4 = 0;
  uint8_t AtributoIngles1 = 0;
  uint8_t AtributoIngles2 = 0;
  uint8_t AtributoIngles4 = 0;
  // Bits 0..7 of the entries' `Indicadores`, one per byte, numbered 1..8 as
  // the rules name them: element k holds bit k - 1; element 0 is unused.
  std::array<uint8_t, 9> IndicadoresTraduccion{};
  std::array<uint8_t, 9> IndicadoresIngles{};
  uint8_t TipoSemanticoDeSujeto = 0;
  uint8_t Tiempo = 0;  // scale of namespace `tiempo`
  uint8_t Persona = 0;
  uint8_t RasgoVerbal = 0;
  uint8_t Genero = 0;
  int32_t PalabraAsociada = -1;
  uint8_t NumeroConcordancia = 0;
  uint8_t Numero = 0;
  uint8_t AtributoIngles6 = 0;
  uint8_t OpcionDeFlexion4 = 0;
  uint8_t MarcaEspecial = 0;
  uint8_t OpcionDeFlexion5 = 0;
  uint8_t OpcionDeFlexion6 = 0;
  uint8_t OpcionDeFlexion7 = 0;
  uint8_t TipoDeCompuesto = 0;
  uint8_t MarcaDeVerbo = 0;
  uint8_t DeGerundio = 0;
  uint8_t MarcaCompuesto1 = 0;
  uint8_t MarcaCompuesto2 = 0;
  uint8_t PalabrasExtra = 0;  // further words a multiword sense spans
  uint8_t OpcionDeFlexion8 = 0;
  uint8_t MarcaDeOrden = 255;  // first sense
  int32_t ReferenciaDeOrden = -1;
  uint8_t OpcionImperativo = 0;           // first sense
  uint8_t ModoImperativo = 255;           // first sense
  uint8_t AdmiteNombreSinTraduccion = 1;  // first sense
  uint8_t NombrePropio = 0;
  uint8_t ModoDePersona = 0;
  uint8_t OpcionDeFlexion9 = 0;
  uint8_t CodigoDeConstruccion = 0;
  uint8_t MarcaDeClausula = 0;
  uint8_t MarcaDeClausula2 = 0;
  uint8_t SinDiccionario = 0;
  uint8_t MarcaDeSegmento = 0;
  uint8_t ClaseDeSegmento = 0;
  int32_t DatoDeSegmento = -1;
  uint8_t MarcaEspecial3 = 0;
  uint8_t NumeroTraduccion = 0;
  uint16_t FormaVerbal = 0;
  uint8_t AtributoTraduccion7 = 0;
  uint8_t MarcaDeClausula3 = 0;
  uint8_t MarcaDeParticipio = 0;
  uint8_t AtributoTrasladable = 0;  // travels with the translation number to another word
  uint8_t IndicadorReflexivo = 0;   // a verb that may take a reflexive object
  uint8_t MarcaObjetoReflexivo = 0;  // a causative verb whose object is its own subject
  // On a clause verb: the number (1, 2) of its Spanish subject noun where it
  // differs from the English one ("people", "gente"); 0 none.
  uint8_t NumeroDeSujetoEspanol = 0;
  uint8_t MarcaNumeroLibre = 0;     // a noun the phrase rules take with either number
  // Verb-group marks of the Spanish output.
  uint8_t NegarAuxiliar = 0;             // " no" after the auxiliary of a construction
  uint8_t ParticipioComoImperfecto = 0;  // a participle conjugated as preterite (se vendió)
  uint8_t OmitirLo = 0;                  // no "lo " before the auxiliary (codes 121..129)
  uint8_t ComplementoReflexivo = 0;      // the first object is rendered reflexive
  uint8_t MarcaOrdinal = 0;              // an ordinal written in figures (1st, 2nd; more, less)
  // Agreement data of the translation entry (0: agrees as usual).
  uint8_t ClaseFemenina = 0;               // passed to the feminine routine
  uint8_t AdicionalConcuerda = 0;          // TextoAdicional agrees with the word too
  uint8_t AdjetivoInvariable = 0;          // the adjective keeps its form ("verb" adjectives)
  uint8_t TipoDeConcordanciaAdjetiva = 0;  // 1, 2 or 3: the adjective agrees only in part
  uint8_t TipoDeArticulo = 0;              // 1: the article written before it is indefinite
  uint8_t MarcaDeModificador = 0;   // built from a multiword modifier (measures, ages, names)
  uint8_t MarcaEnfatico = 0;        // an emphatic "mismo"/"misma" was attached to this verb
  // Marks of the lexical analysis.
  uint8_t ExpresionNumerica = 0;     // a number joined with its noun ("five o'clock", "other two")
  uint8_t BloqueaUnionNumerica = 0;  // the word takes no hyphenated number before it as a modifier
  uint8_t MarcaAgente = 0;           // an agent noun made from a verb (worker: trabajador)
  uint8_t MarcaAble = 0;             // an -able adjective made from a verb (washable: lavable)

  // Snapshot taken by `TomarInstantaneaAcepcion`; a sense whose snapshot was
  // never taken holds zeros and empty texts here.
  uint8_t TiempoGuardado = 0;
  uint8_t NumeroGeneroGuardado = 0;  // Numero * 16 + Genero
  uint8_t PersonaGuardada = 0;       // Persona * 4 + ModoDePersona
  uint8_t CodigoDeConstruccionGuardado = 0;
  uint8_t SubcategoriaGuardada = 0;
  uint8_t NumeroInglesGuardado = 0;
  uint8_t ComplementoGuardado = 0;
  uint8_t NumeroTraduccionGuardado = 0;
  TTira TraduccionGuardada{1, 1};
  TTira TextoAdicionalGuardado{1, 1};

  int32_t Destino = -1;      // first sense: target of the word-order stage
  uint8_t ValorLiteral = 0;  // first sense
  uint8_t MarcaDeClitico = 0;
  uint8_t MarcaDePronombre = 0;
  uint8_t MarcaDeExpresion = 0;
  uint8_t OpcionDeBe = 255;
  uint8_t OpcionParticipio = 255;
  uint8_t OpcionTener = 255;
  int32_t PosicionTener = -1;
  uint8_t OpcionTener2 = 255;
  uint8_t OpcionTener3 = 255;
  uint8_t OpcionAdjetival = 255;
  uint8_t Pronominal = 0;
  uint8_t MarcaDeReinicio = 0;
  uint8_t MarcaDeDivision = 0;  // first sense: a multiword reading was split (1 by a rule, 2 by the user)
  uint8_t ConGuion = 0;
  uint8_t SignoApertura = 0;
  uint8_t SignoCierre = 0;
  // Source tokens the sense covers, in order; the first 255 ends the list.
  std::array<int32_t, kMaxTokensCubiertos> TokensCubiertos = MakeTokensVacios();
  // A word of compound kind 10: the noun class (1..5, 0 none) its phrase's head must reach for
  // "que" to follow it rather than "de".
  uint8_t ClaseDeNombreRequerida = 0;
  // The alternative meanings offered for the word are its verb entries only.
  uint8_t SoloAlternativasVerbales = 0;

  // The letter of the category ('A' + code), or 0 when the sense has none.
  char Letra() const { return Categoria == 255 ? '\0' : static_cast<char>('A' + Categoria); }

  static constexpr std::array<int32_t, kMaxTokensCubiertos> MakeTokensVacios() {
    std::array<int32_t, kMaxTokensCubiertos> t{};
    for (auto& x : t) x = kSinToken;
    return t;
  }
};

// The sense object held in a word's sense list. It owns its record; the list
// holding the object never frees it, its owner deletes it.
class TAcepcion {
 public:
  // Creates the record with every field at its default.
  TAcepcion() = default;

  // Copies the whole record into `copia`.
  void Leer(TRegAcepcion& copia) const { copia = registro_; }
  // Overwrites the whole stored record.
  void Escribir(const TRegAcepcion& registro) { registro_ = registro; }
  void Escribir(TRegAcepcion&& registro) { registro_ = std::move(registro); }

  // In-place access for the one-field accessors of the query layer, which
  // would otherwise copy nine texts for every byte they read or set. Rules
  // go through Leer and Escribir.
  const TRegAcepcion& Registro() const { return registro_; }
  TRegAcepcion& Registro() { return registro_; }

 private:
  TRegAcepcion registro_;
};

// Fills the snapshot fields and texts of `r` from its current values.
void TomarInstantaneaAcepcion(TRegAcepcion& r);

}  // namespace parlino
