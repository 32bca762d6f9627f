// The program's side of the conjugation library's contract: every call goes
// through the bound entry points (DllProcs.h), and the library receives the
// dictionary library's own routines as the callbacks it asks for
// (BuscarPalabra, TerminarBusqueda and LeerPosicion to de-conjugate,
// Femenizar and Pluralizar to make a verb phrase's words agree). The codes
// and option bytes are formbank32/README.md's.
//
// The library reports no errors: an empty output means nothing was found,
// and so it is when a library is not bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

// A de-conjugation block: the library fills records from the first and sets
// Posicion -1 in the one after the last it fills.
inline constexpr std::size_t kRegistrosDeDesconjugacion = 50;
using TBloqueDeDesconjugacion = std::array<TRegistroPalabra, kRegistrosDeDesconjugacion>;

// A forms table: 8 zero-terminated texts of 51 bytes; text p is the form of
// person p (1 to 6), a non-finite form is text 1.
inline constexpr std::size_t kFormasVerbales = 8;
inline constexpr std::size_t kBytesPorFormaVerbal = 51;
using TTablaDeFormas = std::array<char, kFormasVerbales * kBytesPorFormaVerbal>;
// Person `persona`'s text of a table; "" outside 0 to 7.
std::string FormaDeTabla(const TTablaDeFormas& tabla, std::size_t persona);

// What DLLDesconjugarIngles reports besides the records.
struct TResumenDesconjugacionInglesa {
  std::uint8_t Registros = 0;
  std::uint8_t PrimerTiempo = 0;
  std::uint8_t PrimeraPersona = 0;
  std::uint8_t FormasIrregulares = 0;
};

// The base entries of an English word, with tense and person in their
// Flexion bytes. Every Posicion of the block is -1 first; the result is the
// number of records filled.
std::size_t DesconjugarIngles(TArchivosDiccionario* contexto, const char* palabra,
                              TBloqueDeDesconjugacion& bloque, bool agregadasPrimero,
                              TResumenDesconjugacionInglesa* resumen = nullptr);

// The six option bytes of a Spanish de-conjugation, in the library's order.
struct TOpcionesDesconjugacionEspanola {
  bool Encliticos = false;
  bool Procliticos = false;
  bool Pronominales = false;
  bool SinTildes = false;
  bool AgregadasPrimero = false;
  bool SoloPrimera = false;
};
std::size_t DesconjugarEspanol(TArchivosDiccionario* contexto, const char* palabra,
                               TBloqueDeDesconjugacion& bloque,
                               const TOpcionesDesconjugacionEspanola& opciones);
// Whether de-conjugating the Spanish word is worth a try; false when the
// library is not bound.
bool DebeProbarDesconjugar(TArchivosDiccionario* contexto, const char* palabra);
// Whether the conjugation data lists the Spanish infinitive with its class
// (which `clase` receives); false when the library is not bound.
bool VerboDeLasTablas(TArchivosDiccionario* contexto, const char* infinitivo, std::uint8_t& clase);

// A Spanish conjugation: the verb or verb phrase and its entry's bytes, the
// tense, and how the forms are shown.
struct TPeticionDeConjugacion {
  const char* Verbo = "";
  std::uint8_t Clase = 0;
  std::uint8_t Tiempo = 0;
  std::uint8_t Rasgo7 = 0;
  std::uint8_t Subcategoria = 0;
  std::uint8_t Genero = 0;
  bool Formal = false;
  bool Interrogativo = false;
  bool Negativo = false;
  bool ParaMostrar = false;
  bool ConOnes = false;
  std::uint8_t ClaseDeComplemento = 0;
  const char* VerboDeNuevo = "";
  std::array<std::uint8_t, 4> Atributos{};
};

// The forms of a conjugation, with the gerund and participle as shown.
struct TFormasConjugadas {
  TTablaDeFormas Tabla{};
  std::string Gerundio;
  std::string Participio;
};

TFormasConjugadas Conjugar(TArchivosDiccionario* contexto, const TPeticionDeConjugacion& peticion);

// The request for a verb's entry in `tiempo`, without the options of the
// display (formal, interrogative, negative, ...): the entry's headword, its
// conjugation class and the bytes the library reads.
TPeticionDeConjugacion PeticionDeVerbo(const TRegistroPalabra& verbo, std::uint8_t tiempo);

// An English conjugation: the verb or verb phrase, its position, its
// irregular-verb code (RasgoIngles1) and doubling flag (RasgoIngles3).
struct TPeticionDeConjugacionInglesa {
  const char* Verbo = "";
  std::int32_t Posicion = 0;
  std::uint8_t Tiempo = 0;
  std::uint16_t RasgoIngles1 = 0;
  std::uint8_t RasgoIngles3 = 0;
  std::uint8_t Persona = 0;  // one form (ConjugarFormaInglesa): 1-6, 0 the third
  bool Formal = false;
  bool Interrogativo = false;
  bool Negativo = false;
  // The Spanish entry paired with the verb: its Subcategoria and headword.
  std::uint8_t SubcategoriaEspanola = 0;
  const char* TraduccionEspanola = "";
};

// The same for an English verb's entry.
TPeticionDeConjugacionInglesa PeticionDeVerboIngles(const TRegistroPalabra& verbo, std::uint8_t tiempo);
TFormasConjugadas ConjugarIngles(TArchivosDiccionario* contexto,
                                 const TPeticionDeConjugacionInglesa& peticion);

// One English form (DLLConjIng): the form, and the same with its subject
// pronoun in front.
struct TFormaInglesa {
  std::string ConSujeto;
  std::string Forma;
};
TFormaInglesa ConjugarFormaInglesa(TArchivosDiccionario* contexto,
                                   const TPeticionDeConjugacionInglesa& peticion);

// The participle and past of the irregular verb with that code; false (both
// empty) for code 0 or a code the library does not know.
bool DemeParticipioYPasado(TArchivosDiccionario* contexto, std::uint16_t codigo,
                           std::string& participio, std::string& pasado);

// The forms of the database's Spanish verbs that spell `palabra`, each with
// the verb in Palabra and the packed conjugation value in Posicion. The
// library's list is copied and handed back at once.
std::vector<TRegistroPalabra> BuscarConjugacion(TArchivosDiccionario* contexto,
                                                const char* palabra);

// One packed conjugation value unpacked.
struct TDatosDeConjugacion {
  std::uint8_t Tiempo = 0;
  std::uint8_t Persona = 0;
  std::uint8_t Clitico1 = 0;
  std::uint8_t Clitico2 = 0;
  std::uint8_t Plural = 0;
  std::uint8_t Femenino = 0;
  std::int32_t PosicionEspanola = 0;
};
TDatosDeConjugacion DescompactarDatosConjugacion(std::int32_t valor);

}  // namespace parlino
