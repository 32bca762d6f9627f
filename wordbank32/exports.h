// The C-linkage entry points of libwordbank32.so, which the program binds by
// name at run time. Every entry point reports failure through its result and
// lets no exception out. Texts are zero-terminated cp1252; Booleans are one
// byte; records cross by address.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/InformacionBaseDeDatos.h"
#include "common/RegistroPalabra.h"
#include "common/RutinasDeDiccionario.h"
#include "common/SearchOptions.h"

#define WORDBANK32_EXPORT __attribute__((visibility("default")))

extern "C" {

// Clears the caller's record: `registro` is the address of the caller's
// pointer to it. A null pointer (or a null address) is left as it is.
WORDBANK32_EXPORT void InicializarRegistroPalabra(parlino::TRegistroPalabra** registro);

// Unpack a 41-byte Spanish or 40-byte English packed record into the
// caller's record, reading the headword's continuation through the context's
// extend.dic. Posicion stays 0. False, with the record cleared, when the
// continuation record cannot be read or an argument is null.
WORDBANK32_EXPORT bool DLLDescomprimirRegistroEspanol(parlino::TArchivosDiccionario* contexto,
                                                      const std::uint8_t* empacado,
                                                      parlino::TRegistroPalabra* registro);
WORDBANK32_EXPORT bool DLLDescomprimirRegistroIngles(parlino::TArchivosDiccionario* contexto,
                                                     const std::uint8_t* empacado,
                                                     parlino::TRegistroPalabra* registro);

// --- Entries by position -------------------------------------------------
// Positions are 1-based: 1 to N the language's main file (N its records),
// above N its user file. `english` chooses the language. A record "by
// pointer reference" is the address of the caller's pointer to its record.

// The entry at `position`, with Posicion set; false with the record cleared
// for position 0, a position past the user file or a failed read.
WORDBANK32_EXPORT bool LeerPosicion(parlino::TArchivosDiccionario* contexto, bool english,
                                    std::int32_t position, parlino::TRegistroPalabra** record);
// Writes the entry at `position` as a user record (the record just past the
// user file's end appends); on a bundled entry only the marks of
// common/MarcasDeUsuario.h are recorded (wordbank32/Posiciones.h). False
// when nothing was written.
WORDBANK32_EXPORT bool GuardarPosicion(parlino::TArchivosDiccionario* contexto, bool english,
                                       std::int32_t position,
                                       const parlino::TRegistroPalabra* record);
// Reads up to `count` raw main records from `first` (-1, or a count above
// 1598 Spanish / 1638 English, reads that many) into a new block for
// ObtenerRegistroDePosiciones; returns the records read. 0 and a null block
// when none could be read. The block is freed by TerminarPosiciones.
WORDBANK32_EXPORT std::int32_t LeerPosiciones(parlino::TArchivosDiccionario* contexto, bool english,
                                              std::int32_t first, std::int32_t count,
                                              std::uint8_t** block);
WORDBANK32_EXPORT void TerminarPosiciones(std::uint8_t* block);
// Unpacks the record of `position` from a block that starts at `first` and
// holds `count` records; the record stays cleared when the position is not
// in the block.
WORDBANK32_EXPORT void ObtenerRegistroDePosiciones(parlino::TArchivosDiccionario* contexto,
                                                   bool english, const std::uint8_t* block,
                                                   std::int32_t position, std::int32_t first,
                                                   std::int32_t count,
                                                   parlino::TRegistroPalabra** record);
// The user entry named by record `n` (from 1) of the language's user index.
WORDBANK32_EXPORT bool LeerPosicionDeAgregadas(parlino::TArchivosDiccionario* contexto,
                                               bool english, std::int32_t n,
                                               parlino::TRegistroPalabra** record);
// The stretch of main positions that holds the entries of `word` (exact, or
// beginning with it when `prefix`); false, 1 and 1, when it cannot be found.
WORDBANK32_EXPORT bool Rango(parlino::TArchivosDiccionario* contexto, const char* word,
                             bool english, bool prefix, std::int32_t* first, std::int32_t* last);
// Record `n` of extra.dic into 41 bytes; false for n outside the file.
WORDBANK32_EXPORT bool ObtenerRegistroAuxiliar(parlino::TArchivosDiccionario* contexto,
                                               std::int32_t n, std::uint8_t* record41);

// --- Searches ----------------------------------------------------------------
// Result lists are created here and freed by TerminarBusqueda. Restrictions
// may be null (the library's defaults). A search started while another runs
// on the same context (from its progress callback) is refused and gives the
// failure result. "?" in a word matches any one character.

// The entries of `word` in the main and user files, merged (user entries
// first with `agregadasPrimero`); an empty word with a contain or
// finish-with part in the restrictions scans the whole main file. Never
// null.
WORDBANK32_EXPORT parlino::TDLLList* BuscarPalabra(parlino::TArchivosDiccionario* contexto,
                                                   bool english, const char* word, bool prefijo,
                                                   bool todasLasEntradas, std::int32_t tipoDeFiltro,
                                                   bool agregadasPrimero, bool binaria,
                                                   parlino::TControlDeBusqueda* control,
                                                   const parlino::TSearchOptions* restrictions,
                                                   std::int32_t maximo);
// The same search, neither answered from nor kept among the lookups the
// library remembers: for a caller that remembers its own (the conjugation
// library's candidate infinitives, mostly words the dictionary lacks).
WORDBANK32_EXPORT parlino::TDLLList* BuscarPalabraSinRecordar(
    parlino::TArchivosDiccionario* contexto, bool english, const char* word, bool prefijo,
    bool todasLasEntradas, std::int32_t tipoDeFiltro, bool agregadasPrimero, bool binaria,
    parlino::TControlDeBusqueda* control, const parlino::TSearchOptions* restrictions,
    std::int32_t maximo);
// The main-file entries of `word` between positions `first` and `last`.
// Never null.
WORDBANK32_EXPORT parlino::TDLLList* BuscBin(parlino::TArchivosDiccionario* contexto, bool english,
                                             const char* word, std::int32_t first,
                                             std::int32_t last, bool prefijo, bool todasLasEntradas,
                                             std::int32_t tipoDeFiltro, bool binaria,
                                             parlino::TControlDeBusqueda* control,
                                             const parlino::TSearchOptions* restrictions,
                                             std::int32_t maximo);
// Every entry of `word` from position `start` on, with the user's entries
// when asked; null for an empty word or on a failure.
WORDBANK32_EXPORT parlino::TDLLList* BuscBinDesde(parlino::TArchivosDiccionario* contexto,
                                                  bool english, const char* word,
                                                  std::int32_t start, bool prefijo,
                                                  std::int32_t tipoDeFiltro, bool withUserEntries,
                                                  bool binaria,
                                                  const parlino::TSearchOptions* restrictions);
// The first run of consecutive entries of `word` among `count` (at most one
// block) main records from `start`.
WORDBANK32_EXPORT parlino::TDLLList* BuscSeqDesde(parlino::TArchivosDiccionario* contexto,
                                                  bool english, const char* word,
                                                  std::int32_t start, std::int32_t count,
                                                  bool prefijo, std::int32_t tipoDeFiltro,
                                                  const parlino::TSearchOptions* restrictions);
// Whether `word` has an entry of part of speech `partOfSpeech` (255: any).
WORDBANK32_EXPORT bool ExistePalabra(parlino::TArchivosDiccionario* contexto, const char* word,
                                     bool english, std::uint8_t partOfSpeech, bool agregadasPrimero,
                                     const parlino::TSearchOptions* restrictions);
// The main-file entries whose headword contains any of `words`, in one scan
// of the whole file. Never null.
WORDBANK32_EXPORT parlino::TDLLList* BusquedaMultiple(parlino::TArchivosDiccionario* contexto,
                                                      bool english,
                                                      const std::vector<std::string>* words,
                                                      std::int32_t tipoDeFiltro,
                                                      parlino::TControlDeBusqueda* control,
                                                      const parlino::TSearchOptions* restrictions);
// The two words (buffers of 17 bytes) and two flags of combination record
// `n` of extra.dic; true when both words are non-empty.
WORDBANK32_EXPORT bool ObtenerCombosDePalabra(parlino::TArchivosDiccionario* contexto,
                                              std::int32_t n, char* word1, char* word2, bool* flagA,
                                              bool* flagB);

// --- Result lists ------------------------------------------------------------

// A new empty list (common/DLLList.h); null on failure.
WORDBANK32_EXPORT parlino::TDLLList* CrearListaDeBusqueda(std::uint8_t sortKey, bool noCount,
                                                          bool integerItems, bool noDuplicates);
// Sort key, sorting (only for key 1), counting and duplicates of a list.
WORDBANK32_EXPORT void ModificarListaDeBusqueda(parlino::TDLLList* list, std::uint8_t sortKey,
                                                bool noCount, bool noDuplicates);
// Frees a list of this library and sets the caller's pointer to null.
WORDBANK32_EXPORT bool TerminarBusqueda(parlino::TDLLList** list);

// --- Restrictions ------------------------------------------------------------

WORDBANK32_EXPORT void PonerRestriccionesDefault(parlino::TSearchOptions* restrictions);
WORDBANK32_EXPORT void PonerWildCard(const char* contain, const char* finishWith,
                                     parlino::TSearchOptions* restrictions);
WORDBANK32_EXPORT bool HayRestricciones(const parlino::TSearchOptions* restrictions);
WORDBANK32_EXPORT bool CategoriaPermitidaEnDiccionariosInstalados(
    bool english, const parlino::TRegistroPalabra* record,
    const parlino::TArchivosDiccionario* contexto);
// The restrictions filter; may change the record's Subcategoria (an English
// entry takes its first translation's).
WORDBANK32_EXPORT bool FiltrarWild(parlino::TArchivosDiccionario* contexto, bool english,
                                   parlino::TRegistroPalabra* record,
                                   const parlino::TSearchOptions* restrictions);

// --- Translations, synonyms and idioms ------------------------------------------
// An entry is named by its position, or, when a list is given, by item
// `index` of that list (its Posicion; a negative index names the first
// item). Translation lists are created here and freed by TerminarTraduccion
// (TerminarSinonimos, TerminarMasSinonimos for the synonym lists). `reserved`
// arguments have no effect. filterType 3 lists every translation; any other
// value keeps those whose level is among the restrictions' translation
// levels and that the enabled technical dictionaries allow (an entry whose
// translations all fail keeps its first one).

// The entries reached along the user's translation chain that starts at
// link `head`, into English with `toEnglish`. Never null.
WORDBANK32_EXPORT parlino::TDLLList* TraduccionesNuevas(
    parlino::TArchivosDiccionario* contexto, std::uint16_t head, bool toEnglish, bool reserved,
    bool firstOnly, const parlino::TSearchOptions* restrictions);
// The translations of an entry: the first one, then the others by level 0
// to 7 (with firstOnly, just the first). Never null.
WORDBANK32_EXPORT parlino::TDLLList* SacarTraducciones(parlino::TArchivosDiccionario* contexto,
                                                       bool english, const parlino::TDLLList* list,
                                                       std::int32_t index, bool reserved,
                                                       bool firstOnly, bool agregadasPrimero,
                                                       const parlino::TSearchOptions* restrictions,
                                                       std::int32_t filterType);
// Frees a translation or synonym list and sets the caller's pointer to null.
WORDBANK32_EXPORT bool TerminarTraduccion(parlino::TDLLList** list);
// The synonyms of an entry, most often reached first (wordbank32/Sinonimos.h);
// `limit` bounds the entries gathered. Never null.
WORDBANK32_EXPORT parlino::TDLLList* SacarSinonimos(
    parlino::TArchivosDiccionario* contexto, bool english, const parlino::TDLLList* list,
    std::int32_t index, std::uint16_t limit, bool reserved, bool firstOnly, bool agregadasPrimero,
    const parlino::TSearchOptions* restrictions, std::int32_t filterType);
WORDBANK32_EXPORT bool TerminarSinonimos(parlino::TDLLList** list);
// The thesaurus's lists for the entry at `position`: the synonyms in its
// language and the other language's words reached from the synonyms of
// `partOfSpeech`; both null for a position below 1 or on a failure.
WORDBANK32_EXPORT void SacarMasSinonimos(parlino::TArchivosDiccionario* contexto, bool english,
                                         std::int32_t position, std::uint8_t partOfSpeech,
                                         bool large, parlino::TDLLList** spanishList,
                                         parlino::TDLLList** englishList, bool agregadasPrimero,
                                         const parlino::TSearchOptions* restrictions,
                                         std::int32_t filterType);
// Frees both lists and sets both pointers to null.
WORDBANK32_EXPORT bool TerminarMasSinonimos(parlino::TDLLList** list1, parlino::TDLLList** list2);
// The idiomatic phrases of a single word, sorted by position; null for a
// position below 1, a headword with a blank or "-", or on a failure.
// `maximo` -1: no limit.
WORDBANK32_EXPORT parlino::TDLLList* ObtenerFrasesIdiomaticas(
    parlino::TArchivosDiccionario* contexto, bool english, std::int32_t position, bool filtered,
    parlino::TControlDeBusqueda* control, const parlino::TSearchOptions* restrictions,
    std::int32_t maximo);
// The headword of the entry's first translation ("" for none); the text
// stays valid until the next call of this entry point on the same thread.
WORDBANK32_EXPORT const char* ObtenerPrimeraTraduccion(parlino::TArchivosDiccionario* contexto,
                                                       bool english, std::int32_t position,
                                                       const parlino::TSearchOptions* restrictions,
                                                       std::int32_t filterType);
// The position of the entry's first translation, 0 for none.
WORDBANK32_EXPORT std::int32_t ObtenerNumeroPrimeraTraduccion(
    parlino::TArchivosDiccionario* contexto, bool english, std::int32_t position,
    const parlino::TSearchOptions* restrictions, std::int32_t filterType);
// Computes the entry's best synonym and stores it in its MejorSinonimo
// (user entries; the dictionary's own files are read only).
WORDBANK32_EXPORT void BuscarYGuardarMejorSinonimo(parlino::TArchivosDiccionario* contexto,
                                                   bool english, std::int32_t position,
                                                   bool agregadasPrimero,
                                                   const parlino::TSearchOptions* restrictions);

// --- The user's words and translations -----------------------------------------

// Add the caller's record as a new user entry, the meaning of main entry
// `mainPosition` (0: none); the new position, -1 when it could not be added
// (wordbank32/PalabrasDeUsuario.h), 0 for a null argument.
WORDBANK32_EXPORT std::int32_t MeterAcepEspanol(parlino::TArchivosDiccionario* contexto,
                                                parlino::TRegistroPalabra** record,
                                                std::int32_t mainPosition);
WORDBANK32_EXPORT std::int32_t MeterAcepIngles(parlino::TArchivosDiccionario* contexto,
                                               parlino::TRegistroPalabra** record,
                                               std::int32_t mainPosition);
// Adds a translation link between an English and a Spanish entry, main or
// user. The link lives in the user folder (urefer.dic) whatever the entries.
WORDBANK32_EXPORT bool MeteTradu(parlino::TArchivosDiccionario* contexto,
                                 std::int32_t englishPosition, std::int32_t spanishPosition);
// The user-index records matching `word` as cleared records whose Posicion
// is the record's number (for LeerPosicionDeAgregadas); null when none does.
WORDBANK32_EXPORT parlino::TDLLList* BuscarPalabraEnAgregados(
    parlino::TArchivosDiccionario* contexto, bool english, const char* word, bool prefix);
// Records of the user indexes (ubasese.dic, ubasesi.dic); both 0 on failure.
WORDBANK32_EXPORT void ObtenerTamanoArchivosAgregados(parlino::TArchivosDiccionario* contexto,
                                                      std::int32_t* spanishCount,
                                                      std::int32_t* englishCount);
// Records of the user files (uspanish.dic, uenglish.dic); both 0 on failure.
WORDBANK32_EXPORT void ObtenerTamanoArchivosAgregadosSinOrden(
    parlino::TArchivosDiccionario* contexto, std::int32_t* spanishCount,
    std::int32_t* englishCount);
// One record per user headword, in index order; null when there is none.
WORDBANK32_EXPORT parlino::TDLLList* ObtenerListaDePalabrasDeUsuario(
    parlino::TArchivosDiccionario* contexto, bool english);
// Insertions into a list of this library (the record is only read); -1 and 0
// are the failure results.
WORDBANK32_EXPORT std::int32_t InsertarRegistroEnLista(parlino::TDLLList** list,
                                                       parlino::TRegistroPalabra* record,
                                                       bool sorted, bool skipIfPresent);
WORDBANK32_EXPORT std::int32_t InsertarRegistroEnListaAt(parlino::TDLLList** list,
                                                         parlino::TRegistroPalabra* record,
                                                         std::int32_t index, bool skipIfPresent);
// Marks the user link that is translation `index` (from 0) of the entry as
// deleted; its number, 0 when nothing was marked.
WORDBANK32_EXPORT std::int32_t BorrarTraduccionDePalabra(parlino::TArchivosDiccionario* contexto,
                                                         bool english, std::int32_t position,
                                                         std::int32_t index);
// Sets the state of user link `linkNumber` (0 restores a deleted link).
WORDBANK32_EXPORT void RecuperarTraduccionBorrada(parlino::TArchivosDiccionario* contexto,
                                                  std::int32_t linkNumber, std::uint8_t state);
// Creates `folder` and an empty set of the five user files with names ending
// in `extension` (".dic"); existing ones are emptied.
WORDBANK32_EXPORT bool CrearArchivosAgregados(const char* folder, const char* extension);

// --- Plural and feminine forms --------------------------------------------------
// `text` is changed in place; its buffer holds 20 characters more than the
// text, and the form is cut to that room. articleForm 5 is the feminine noun
// with the masculine article (wordbank32/PluralesYFemeninos.h).

WORDBANK32_EXPORT void Pluralizar(bool english, char* text, std::uint8_t partOfSpeech,
                                  std::uint8_t pluralType, bool oneMore, bool stopAfterChange,
                                  std::uint8_t articleForm, bool consonantS);
WORDBANK32_EXPORT void Femenizar(char* text, bool keepLast, bool oneMore, std::uint8_t partOfSpeech,
                                 bool stopAfterChange, std::uint8_t articleForm, bool plain);
// The singular (masculine) headword behind a form into a buffer of 51 bytes;
// `singular` (`masculine`) may be `word` itself.
WORDBANK32_EXPORT bool Despluralizar(parlino::TArchivosDiccionario* contexto, const char* word,
                                     char* singular, bool english, bool agregadasPrimero,
                                     const parlino::TSearchOptions* restrictions);
WORDBANK32_EXPORT bool Desfemenizar(parlino::TArchivosDiccionario* contexto, const char* word,
                                    char* masculine, bool agregadasPrimero,
                                    const parlino::TSearchOptions* restrictions);

// --- Database information ----------------------------------------------------
// `folder` is the database folder (a trailing "/" is optional).

WORDBANK32_EXPORT void CrearArchivoInformacionBaseDeDatos(
    const char* folder, const parlino::TInformacionBaseDeDatos* info);
WORDBANK32_EXPORT bool ObtenerInformacionBaseDeDatos(const char* folder,
                                                     parlino::TInformacionBaseDeDatos* info);
WORDBANK32_EXPORT bool CheckSumsCoinciden(const char* folder,
                                          const parlino::TInformacionBaseDeDatos* info);
WORDBANK32_EXPORT void GetNumberOfEntriesFromDictionary(
    const parlino::TInformacionBaseDeDatos* info, std::int32_t product, std::int32_t* count2,
    std::int32_t* count1);
// Drops the lookups and translations the library remembers, for every open
// dictionary, and frees their memory; later lookups read the files again.
WORDBANK32_EXPORT void OlvidarBusquedasGuardadas();

}  // extern "C"

// The conjugation library calls these through the pointer types it is given.
static_assert(std::is_same_v<decltype(&BuscarPalabra), TBuscarPalabra>);
static_assert(std::is_same_v<decltype(&BuscarPalabraSinRecordar), TBuscarPalabra>);
static_assert(std::is_same_v<decltype(&TerminarBusqueda), TTerminarBusqueda>);
static_assert(std::is_same_v<decltype(&LeerPosicion), TLeerPosicion>);
static_assert(std::is_same_v<decltype(&Femenizar), TFemenizar>);
static_assert(std::is_same_v<decltype(&Pluralizar), TPluralizar>);
