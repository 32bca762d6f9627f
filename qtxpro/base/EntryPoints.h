// The entry points the program binds by name in its three run-time
// libraries, in binding order, as data tables: X(name, function type). The
// bindings (DllProcs.h, ECI_Interface.h) expand them into their slots, the
// tests' stand-in libraries into symbols, and a check of a built library can
// compare them with its exported symbols.
//
// Expanding a table with only the names needs none of the types.
#pragma once

// libwordbank32.so, the dictionary library: every entry point is required.
// The function types are the library's own declarations (wordbank32/exports.h).
#define PARLINO_DICTIONARY_ENTRY_POINTS(X)                                                         \
  X(CrearArchivosAgregados, decltype(::CrearArchivosAgregados))                                    \
  X(LeerPosicion, decltype(::LeerPosicion))                                                        \
  X(GuardarPosicion, decltype(::GuardarPosicion))                                                  \
  X(LeerPosicionDeAgregadas, decltype(::LeerPosicionDeAgregadas))                                  \
  X(LeerPosiciones, decltype(::LeerPosiciones))                                                    \
  X(TerminarPosiciones, decltype(::TerminarPosiciones))                                            \
  X(ObtenerRegistroDePosiciones, decltype(::ObtenerRegistroDePosiciones))                          \
  X(Rango, decltype(::Rango))                                                                      \
  X(BuscarPalabra, decltype(::BuscarPalabra))                                                      \
  X(BuscarPalabraSinRecordar, decltype(::BuscarPalabraSinRecordar))                                \
  X(BuscarPalabraEnAgregados, decltype(::BuscarPalabraEnAgregados))                                \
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
  X(TraduccionesNuevas, decltype(::TraduccionesNuevas))                                            \
  X(SacarTraducciones, decltype(::SacarTraducciones))                                              \
  X(TerminarTraduccion, decltype(::TerminarTraduccion))                                            \
  X(SacarSinonimos, decltype(::SacarSinonimos))                                                    \
  X(TerminarSinonimos, decltype(::TerminarSinonimos))                                              \
  X(SacarMasSinonimos, decltype(::SacarMasSinonimos))                                              \
  X(TerminarMasSinonimos, decltype(::TerminarMasSinonimos))                                        \
  X(PonerRestriccionesDefault, decltype(::PonerRestriccionesDefault))                              \
  X(PonerWildCard, decltype(::PonerWildCard))                                                      \
  X(HayRestricciones, decltype(::HayRestricciones))                                                \
  X(ObtenerTamanoArchivosAgregados, decltype(::ObtenerTamanoArchivosAgregados))                    \
  X(ObtenerTamanoArchivosAgregadosSinOrden, decltype(::ObtenerTamanoArchivosAgregadosSinOrden))    \
  X(ObtenerFrasesIdiomaticas, decltype(::ObtenerFrasesIdiomaticas))                                \
  X(ObtenerPrimeraTraduccion, decltype(::ObtenerPrimeraTraduccion))                                \
  X(ObtenerNumeroPrimeraTraduccion, decltype(::ObtenerNumeroPrimeraTraduccion))                    \
  X(InsertarRegistroEnLista, decltype(::InsertarRegistroEnLista))                                  \
  X(InsertarRegistroEnListaAt, decltype(::InsertarRegistroEnListaAt))                              \
  X(ObtenerListaDePalabrasDeUsuario, decltype(::ObtenerListaDePalabrasDeUsuario))                  \
  X(BuscarYGuardarMejorSinonimo, decltype(::BuscarYGuardarMejorSinonimo))                          \
  X(InicializarRegistroPalabra, decltype(::InicializarRegistroPalabra))                            \
  X(BorrarTraduccionDePalabra, decltype(::BorrarTraduccionDePalabra))                              \
  X(RecuperarTraduccionBorrada, decltype(::RecuperarTraduccionBorrada))                            \
  X(MeteTradu, decltype(::MeteTradu))                                                              \
  X(MeterAcepEspanol, decltype(::MeterAcepEspanol))                                                \
  X(MeterAcepIngles, decltype(::MeterAcepIngles))                                                  \
  X(Pluralizar, decltype(::Pluralizar))                                                            \
  X(Femenizar, decltype(::Femenizar))                                                              \
  X(Despluralizar, decltype(::Despluralizar))                                                      \
  X(Desfemenizar, decltype(::Desfemenizar))                                                        \
  X(CrearArchivoInformacionBaseDeDatos, decltype(::CrearArchivoInformacionBaseDeDatos))            \
  X(ObtenerInformacionBaseDeDatos, decltype(::ObtenerInformacionBaseDeDatos))                      \
  X(CheckSumsCoinciden, decltype(::CheckSumsCoinciden))                                            \
  X(GetNumberOfEntriesFromDictionary, decltype(::GetNumberOfEntriesFromDictionary))                \
  X(DLLDescomprimirRegistroEspanol, decltype(::DLLDescomprimirRegistroEspanol))                    \
  X(DLLDescomprimirRegistroIngles, decltype(::DLLDescomprimirRegistroIngles))                      \
  X(OlvidarBusquedasGuardadas, decltype(::OlvidarBusquedasGuardadas))

// libformbank32.so, the conjugation library: every entry point is required.
// The types follow formbank32/exports.h; the callbacks it takes are the
// dictionary library's own entry points, through their pointer types here.
#define PARLINO_CONJUGATION_ENTRY_POINTS(X)                                                        \
  X(DLLConjugar, void(TArchivosDiccionario*, const char* verb, uint8_t verbClass, uint8_t tense,   \
    uint8_t rasgo7, uint8_t subcategory, uint8_t reserved7, uint8_t gender, char* forms,           \
    uint8_t reserved10, uint8_t formal, uint8_t interrogative, uint8_t negative, uint8_t display,  \
    uint8_t withOnes, uint8_t complementClass, const char* verbAgain, uint8_t attribute1,          \
    uint8_t attribute2, uint8_t attribute3, uint8_t attribute4, char* gerund,                      \
    int32_t gerundCapacity, char* participle, int32_t participleCapacity, PFemenizar,              \
    PPluralizar))                                                                                  \
  X(DLLDemeGerundio, void(TArchivosDiccionario*, const char* verb, uint8_t verbClass,              \
    char* gerund, int32_t capacity))                                                               \
  X(DLLDemeParticipio, void(TArchivosDiccionario*, const char* verb, uint8_t verbClass,            \
    char* participle, int32_t capacity))                                                           \
  X(DLLConjugarIngles, void(TArchivosDiccionario*, const char* verb, int32_t position,             \
    uint8_t tense, uint16_t rasgoIngles1, uint8_t rasgoIngles3, uint8_t spanishSubcategory,        \
    char* forms, uint8_t subcategoryAgain, const char* translation, uint8_t reserved11,            \
    uint8_t formal, uint8_t interrogative, uint8_t negative, uint8_t display, char* gerund,        \
    int32_t gerundCapacity, char* participle, int32_t participleCapacity))                         \
  X(Gerundio, void(TArchivosDiccionario*, const char* verb, uint16_t rasgoIngles1,                 \
    uint8_t rasgoIngles3, char* gerund, int32_t capacity))                                         \
  X(DLLConjIng, void(TArchivosDiccionario*, const char* verb, uint8_t person, uint8_t tense,       \
    uint16_t rasgoIngles1, int32_t position, uint8_t rasgoIngles3, uint8_t reserved8,              \
    char* withSubject, char* form, char* forms, uint8_t translationByte, const char* translation,  \
    uint8_t reserved14, char* work1, int32_t capacity1, char* work2, int32_t capacity2,            \
    uint8_t formal, uint8_t interrogative, uint8_t negative, uint8_t reserved22))                  \
  X(DLLDesconjugarEspanol, void(TArchivosDiccionario*, const char* word,                           \
    TRegistroPalabra* records50, uint8_t enclitics, uint8_t proclitics, uint8_t pronominal,        \
    uint8_t withoutAccents, uint8_t userWordsFirst, uint8_t firstOnly, PLeerPosicion,              \
    PBuscarPalabra, PTerminarBusqueda))                                                            \
  X(DLLDebeProbarDesconjugar, bool(TArchivosDiccionario*, const char* word))                       \
  X(DLLVerboDeLasTablas, bool(TArchivosDiccionario*, const char* infinitive, uint8_t* verbClass))  \
  X(DLLDesconjugarIngles, void(TArchivosDiccionario*, const char* word,                            \
    TRegistroPalabra* records50, uint8_t* count, uint8_t* firstTense, uint8_t* firstPerson,        \
    uint8_t* reserved, uint8_t* irregularForms, uint8_t userWordsFirst, PBuscarPalabra,            \
    PTerminarBusqueda, PLeerPosicion))                                                             \
  X(DemeParticipioYPasado, void(TArchivosDiccionario*, uint16_t verbNumber, char* participle,      \
    char* past))                                                                                   \
  X(DLLObtenerListaIrregularidadesIngles, TDLLList*(TArchivosDiccionario*))                        \
  X(DLLTerminarListaIrregularidadesIngles, bool(TDLLList** list))                                  \
  X(DLLBuscarConjugacion, TDLLList*(TArchivosDiccionario*, const char* word))                      \
  X(DLLTerminarBuscarConjugacion, bool(TDLLList** list))                                           \
  X(DescompactarDatosConjugacion, void(int32_t packed, uint8_t* tense, uint8_t* person,            \
    uint8_t* clitic1, uint8_t* clitic2, uint8_t* plural, uint8_t* feminine,                        \
    int32_t* spanishPosition))                                                                     \
  X(OlvidarConjugacionesGuardadas, void())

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
