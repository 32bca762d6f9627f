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
  X(LeerPosicion, decltype(::LeerPosicion))                                                        \
  X(GuardarPosicion, decltype(::GuardarPosicion))                                                  \
  X(LeerPosicionDeAgregadas, decltype(::LeerPosicionDeAgregadas))                                  \
  X(LeerPosiciones, decltype(::LeerPosiciones))                                                    \
  X(TerminarPosiciones, decltype(::TerminarPosiciones))                                            \
  X(ObtenerRegistroDePosiciones, decltype(::ObtenerRegistroDePosiciones))                          \
  X(Rango, decltype(::Rango))                                                                      \
  X(BuscarPalabra, decltype(::BuscarPalabra))                                                      \
  X(BuscarPalabraEnAgregados, TDLLList*(TArchivosDiccionario*, bool english, const char* word,     \
    bool prefix))                                                                                  \
  X(CrearListaDeBusqueda, decltype(::CrearListaDeBusqueda))                                        \
  X(ModificarListaDeBusqueda, decltype(::ModificarListaDeBusqueda))                                \
  X(TerminarBusqueda, decltype(::TerminarBusqueda))                                                \
  X(BuscBin, decltype(::BuscBin))                                                                  \
  X(BuscBinDesde, decltype(::BuscBinDesde))                                                        \
  X(BuscSeqDesde, decltype(::BuscSeqDesde))                                                        \
  X(ExistePalabra, decltype(::ExistePalabra))                                                      \
  X(FiltrarWild, decltype(::FiltrarWild))                                                          \
  X(CategoriaPermitidaEnDiccionariosInstalados,                                                    \
    decltype(::CategoriaPermitidaEnDiccionariosInstalados))                                        \
  X(BusquedaMultiple, decltype(::BusquedaMultiple))                                                \
  X(ObtenerRegistroAuxiliar, decltype(::ObtenerRegistroAuxiliar))                                  \
  X(ObtenerCombosDePalabra, decltype(::ObtenerCombosDePalabra))                                    \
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
  X(PonerRestriccionesDefault, decltype(::PonerRestriccionesDefault))                              \
  X(PonerWildCard, decltype(::PonerWildCard))                                                      \
  X(HayRestricciones, decltype(::HayRestricciones))                                                \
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
  X(CrearArchivoInformacionBaseDeDatos, decltype(::CrearArchivoInformacionBaseDeDatos))            \
  X(ObtenerInformacionBaseDeDatos, decltype(::ObtenerInformacionBaseDeDatos))                      \
  X(CheckSumsCoinciden, decltype(::CheckSumsCoinciden))                                            \
  X(GetNumberOfEntriesFromDictionary, decltype(::GetNumberOfEntriesFromDictionary))                \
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
