// The entry points the program binds by name in its three run-time
// libraries, in binding order, as data tables: X(name, function type). The
// bindings (DllProcs.h, ECI_Interface.h) expand them into their slots, the
// tests' stand-in libraries into symbols, and a check of a built library can
// compare them with its exported symbols.
//
// Expanding a table with only the names needs none of the types.
#pragma once

// libwordbank32.so, the dictionary library: every entry point is required.
#define PARLINO_DICTIONARY_ENTRY_POINTS(X)                                                         \
  X(CrearArchivosAgregados, bool(const char* folder, const char* extension))                       \
  X(LeerPosicion, bool(TArchivosDiccionario*, bool english, int32_t position,                      \
    TRegistroPalabra** record))                                                                    \
  X(GuardarPosicion, bool(TArchivosDiccionario*, bool english, int32_t position,                   \
    TRegistroPalabra* record))                                                                     \
  X(LeerPosicionDeAgregadas, bool(TArchivosDiccionario*, bool english, int32_t n,                  \
    TRegistroPalabra** record))                                                                    \
  X(LeerPosiciones, int32_t(TArchivosDiccionario*, bool english, int32_t first, int32_t count,     \
    uint8_t** block))                                                                              \
  X(TerminarPosiciones, void(uint8_t* block))                                                      \
  X(ObtenerRegistroDePosiciones, void(TArchivosDiccionario*, bool english, const uint8_t* block,   \
    int32_t position, int32_t first, int32_t count, TRegistroPalabra** record))                    \
  X(Rango, bool(TArchivosDiccionario*, const char* word, bool english, bool prefix,                \
    int32_t* first, int32_t* last))                                                                \
  X(BuscarPalabra, TDLLList*(TArchivosDiccionario*, bool english, const char* word, bool prefijo,  \
    bool todasLasEntradas, int32_t tipoDeFiltro, bool agregadasPrimero, bool binaria,              \
    TControlDeBusqueda* control, TSearchOptions* restrictions, int32_t maximo))                    \
  X(BuscarPalabraEnAgregados, TDLLList*(TArchivosDiccionario*, bool english, const char* word,     \
    bool prefix))                                                                                  \
  X(CrearListaDeBusqueda, TDLLList*(uint8_t sortKey, bool noCount, bool integerItems,              \
    bool noDuplicates))                                                                            \
  X(ModificarListaDeBusqueda, void(TDLLList* list, uint8_t sortKey, bool noCount,                  \
    bool noDuplicates))                                                                            \
  X(TerminarBusqueda, bool(TDLLList** list))                                                       \
  X(BuscBin, TDLLList*(TArchivosDiccionario*, bool english, const char* word, int32_t first,       \
    int32_t last, bool prefijo, bool todasLasEntradas, int32_t tipoDeFiltro, bool binaria,         \
    TControlDeBusqueda* control, TSearchOptions* restrictions, int32_t maximo))                    \
  X(BuscBinDesde, TDLLList*(TArchivosDiccionario*, bool english, const char* word, int32_t start,  \
    bool prefijo, int32_t tipoDeFiltro, bool withUserEntries, bool binaria,                        \
    TSearchOptions* restrictions))                                                                 \
  X(BuscSeqDesde, TDLLList*(TArchivosDiccionario*, bool english, const char* word, int32_t start,  \
    int32_t count, bool prefijo, int32_t tipoDeFiltro, TSearchOptions* restrictions))              \
  X(ExistePalabra, bool(TArchivosDiccionario*, const char* word, bool english,                     \
    uint8_t partOfSpeech, bool agregadasPrimero, TSearchOptions* restrictions))                    \
  X(FiltrarWild, bool(TArchivosDiccionario*, bool english, TRegistroPalabra* record,               \
    TSearchOptions* restrictions))                                                                 \
  X(CategoriaPermitidaEnDiccionariosInstalados, bool(bool english, TRegistroPalabra* record,       \
    TArchivosDiccionario*))                                                                        \
  X(BusquedaMultiple, TDLLList*(TArchivosDiccionario*, bool english,                               \
    const std::vector<std::string>* words, int32_t tipoDeFiltro, TControlDeBusqueda* control,      \
    TSearchOptions* restrictions))                                                                 \
  X(ObtenerRegistroAuxiliar, bool(TArchivosDiccionario*, int32_t n, uint8_t* record41))            \
  X(ObtenerCombosDePalabra, bool(TArchivosDiccionario*, int32_t n, char* word1, char* word2,       \
    bool* flagA, bool* flagB))                                                                     \
  X(TraduccionesNuevas, TDLLList*(TArchivosDiccionario*, uint16_t head, bool toEnglish,            \
    bool reserved, bool firstOnly, TSearchOptions* restrictions))                                  \
  X(SacarTraducciones, TDLLList*(TArchivosDiccionario*, bool english, TDLLList* list,              \
    int32_t index, bool reserved, bool firstOnly, bool agregadasPrimero,                           \
    TSearchOptions* restrictions, int32_t filterType))                                             \
  X(TerminarTraduccion, bool(TDLLList** list))                                                     \
  X(SacarSinonimos, TDLLList*(TArchivosDiccionario*, bool english, TDLLList* list, int32_t index,  \
    uint16_t limit, bool reserved, bool firstOnly, bool agregadasPrimero,                          \
    TSearchOptions* restrictions, int32_t filterType))                                             \
  X(TerminarSinonimos, bool(TDLLList** list))                                                      \
  X(SacarMasSinonimos, void(TArchivosDiccionario*, bool english, int32_t position,                 \
    uint8_t partOfSpeech, bool large, TDLLList** spanishList, TDLLList** englishList,              \
    bool agregadasPrimero, TSearchOptions* restrictions, int32_t filterType))                      \
  X(TerminarMasSinonimos, bool(TDLLList** list1, TDLLList** list2))                                \
  X(PonerRestriccionesDefault, void(TSearchOptions* restrictions))                                 \
  X(PonerWildCard, void(const char* contain, const char* finishWith,                               \
    TSearchOptions* restrictions))                                                                 \
  X(HayRestricciones, bool(const TSearchOptions* restrictions))                                    \
  X(ObtenerTamanoArchivosAgregados, void(TArchivosDiccionario*, int32_t* spanishCount,             \
    int32_t* englishCount))                                                                        \
  X(ObtenerTamanoArchivosAgregadosSinOrden, void(TArchivosDiccionario*, int32_t* spanishCount,     \
    int32_t* englishCount))                                                                        \
  X(ObtenerFrasesIdiomaticas, TDLLList*(TArchivosDiccionario*, bool english, int32_t position,     \
    bool filtered, TControlDeBusqueda* control, TSearchOptions* restrictions, int32_t maximo))     \
  X(ObtenerPrimeraTraduccion, const char*(TArchivosDiccionario*, bool english, int32_t position,   \
    TSearchOptions* restrictions, int32_t filterType))                                             \
  X(ObtenerNumeroPrimeraTraduccion, int32_t(TArchivosDiccionario*, bool english, int32_t position, \
    TSearchOptions* restrictions, int32_t filterType))                                             \
  X(InsertarRegistroEnLista, int32_t(TDLLList** list, TRegistroPalabra* record, bool sorted,       \
    bool skipIfPresent))                                                                           \
  X(InsertarRegistroEnListaAt, int32_t(TDLLList** list, TRegistroPalabra* record, int32_t index,   \
    bool skipIfPresent))                                                                           \
  X(ObtenerListaDePalabrasDeUsuario, TDLLList*(TArchivosDiccionario*, bool english))               \
  X(BuscarYGuardarMejorSinonimo, void(TArchivosDiccionario*, bool english, int32_t position,       \
    bool agregadasPrimero, TSearchOptions* restrictions))                                          \
  X(InicializarRegistroPalabra, decltype(::InicializarRegistroPalabra))                            \
  X(BorrarTraduccionDePalabra, int32_t(TArchivosDiccionario*, bool english, int32_t position,      \
    int32_t index))                                                                                \
  X(RecuperarTraduccionBorrada, void(TArchivosDiccionario*, int32_t linkNumber, uint8_t state))    \
  X(MeteTradu, bool(TArchivosDiccionario*, int32_t englishPosition, int32_t spanishPosition))      \
  X(MeterAcepEspanol, int32_t(TArchivosDiccionario*, TRegistroPalabra** record,                    \
    int32_t mainPosition))                                                                         \
  X(MeterAcepIngles, int32_t(TArchivosDiccionario*, TRegistroPalabra** record,                     \
    int32_t mainPosition))                                                                         \
  X(Pluralizar, void(bool english, char* text, uint8_t partOfSpeech, uint8_t pluralType,           \
    bool oneMore, bool stopAfterChange, bool articleForm, bool consonantS))                        \
  X(Femenizar, void(char* text, bool keepLast, bool oneMore, uint8_t partOfSpeech,                 \
    bool stopAfterChange, bool articleForm, bool plain))                                           \
  X(Despluralizar, bool(TArchivosDiccionario*, const char* word, char* singular, bool english,     \
    bool agregadasPrimero, TSearchOptions* restrictions))                                          \
  X(Desfemenizar, bool(TArchivosDiccionario*, const char* word, char* masculine,                   \
    bool agregadasPrimero, TSearchOptions* restrictions))                                          \
  X(CrearArchivoInformacionBaseDeDatos, void(const char* folder,                                   \
    const TInformacionBaseDeDatos* info))                                                          \
  X(ObtenerInformacionBaseDeDatos, bool(const char* folder, TInformacionBaseDeDatos* info))        \
  X(CheckSumsCoinciden, bool(const char* folder, const TInformacionBaseDeDatos* info))             \
  X(GetNumberOfEntriesFromDictionary, void(const TInformacionBaseDeDatos* info, int32_t product,   \
    int32_t* count2, int32_t* count1))                                                             \
  X(DLLDescomprimirRegistroEspanol, decltype(::DLLDescomprimirRegistroEspanol))                    \
  X(DLLDescomprimirRegistroIngles, decltype(::DLLDescomprimirRegistroIngles))

// libformbank32.so, the conjugation library: every entry point is required.
// The callbacks are the dictionary library's own entry points. Entries typed
// void() are bound and never called, or wait for the conjugation library's
// header for their arguments.
#define PARLINO_CONJUGATION_ENTRY_POINTS(X)                                                        \
  X(DLLConjugar, void()) /* TODO(conjugation library): arguments */                                \
  X(DLLDemeGerundio, void())                                                                       \
  X(DLLDemeParticipio, void())                                                                     \
  X(DLLConjugarIngles, void()) /* TODO(conjugation library): arguments */                          \
  X(Gerundio, void())                                                                              \
  X(DLLConjIng, void()) /* TODO(conjugation library): arguments */                                 \
  X(DLLDesconjugarEspanol, void(TArchivosDiccionario*, const char* word,                           \
    TRegistroPalabra* records50, uint8_t option1, uint8_t option2, uint8_t option3,                \
    uint8_t option4, uint8_t option5, uint8_t option6, PLeerPosicion, PBuscarPalabra,              \
    PTerminarBusqueda))                                                                            \
  X(DLLDebeProbarDesconjugar, bool(TArchivosDiccionario*, const char* word))                       \
  X(DLLDesconjugarIngles, void(TArchivosDiccionario*, const char* word,                            \
    TRegistroPalabra* records50, uint8_t* out1, uint8_t* out2, uint8_t* out3, uint8_t* out4,       \
    uint8_t* out5, uint8_t userWordsFirst, PBuscarPalabra, PTerminarBusqueda, PLeerPosicion))      \
  X(DemeParticipioYPasado, void(TArchivosDiccionario*, uint16_t verbNumber, char* participle,      \
    char* past))                                                                                   \
  X(DLLObtenerListaIrregularidadesIngles, void())                                                  \
  X(DLLTerminarListaIrregularidadesIngles, void())                                                 \
  X(DLLBuscarConjugacion, TDLLList*(TArchivosDiccionario*, const char* word))                      \
  X(DLLTerminarBuscarConjugacion, bool(TDLLList** list))                                           \
  X(DescompactarDatosConjugacion, void(int32_t packed, uint8_t* tense, uint8_t* person,            \
    uint8_t* code1, uint8_t* code2, uint8_t* code3, uint8_t* code4, int32_t* spanishPosition))

// libeci.so, the speech engine: optional, each entry point on its own.
#define PARLINO_SPEECH_ENTRY_POINTS(X)                                                             \
  X(eciNew, ECIHand())                                                                             \
  X(eciDelete, ECIHand(ECIHand))                                                                   \
  X(eciSetParam, int32_t(ECIHand, int32_t parameter, int32_t value))                               \
  X(eciSetVoiceParam, int32_t(ECIHand, int32_t voice, int32_t parameter, int32_t value))           \
  X(eciGetVoiceParam, int32_t(ECIHand, int32_t voice, int32_t parameter))                          \
  X(eciAddText, bool(ECIHand, const char* text))                                                   \
  X(eciSynthesize, bool(ECIHand))                                                                  \
  X(eciSynchronize, bool(ECIHand))                                                                 \
  X(eciSpeaking, bool(ECIHand))                                                                    \
  X(eciStop, bool(ECIHand))                                                                        \
  X(eciSetOutputFilename, bool(ECIHand, const char* fileName))
