// The C-linkage entry points of libformbank32.so: they hand their arguments
// to the library's engine for the context (Contexto.h) and copy its answers
// into the callers' buffers within their sizes.
#include "formbank32/exports.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "formbank32/Codigos.h"
#include "formbank32/Contexto.h"
#include "formbank32/Ortografia.h"

using namespace parlino;
using namespace parlino::formbank;

namespace {

// Upper bound in bytes for an incoming text. A longer one is cut to its first 255 bytes, and
// ConcordanciaDe sizes its work buffer from the same number.
constexpr size_t kLargoMaximo = 255;
// Full size of the outputs that come without a capacity. Copiar and Vaciar count characters
// without the closing zero, so the calls below pass this minus 1, which is 255.
constexpr int kBytesDeSalidaFija = 256;

// Gives a view into the caller's own memory, with nothing copied, so the text must stay unchanged
// while the view is in use. Null becomes an empty view. strnlen stops after 255 bytes, so a text
// with no zero in that range is not read beyond it.
std::string_view Texto(const char* t) {
  if (!t) return {};
  return std::string_view(t, strnlen(t, kLargoMaximo));
}

// capacidad leaves out the closing zero, so up to capacidad + 1 bytes are written: with capacity
// 5, "hablando" becomes "habla" and a zero in byte 5. Capacity 0 still writes the zero. A negative
// capacity must be turned away before the cast, because -1 as size_t would be a huge limit.
void Copiar(char* destino, std::int32_t capacidad, std::string_view texto) {
  if (!destino || capacidad < 0) return;
  size_t n = std::min(texto.size(), static_cast<size_t>(capacidad));
  std::memcpy(destino, texto.data(), n);
  destino[n] = '\0';
}

// Follows Copiar's capacity rule, so 0 still has room for the zero. The entry points call it
// before their try block, which leaves the output an empty text on whichever path they leave
// early.
void Vaciar(char* destino, std::int32_t capacidad) {
  if (destino && capacidad >= 0) destino[0] = '\0';
}

// Lays the texts out at a fixed distance: with 51 bytes per text, text 2 starts at byte 102 and
// holds up to 50 characters. Passing {} as the texts makes eight empty strings and so blanks the
// table.
void EscribirTabla(char* formas, const std::array<std::string, 8>& textos) {
  if (!formas) return;
  // Clears the whole table first, since Copiar writes just the text and one zero; without this,
  // the tail of a longer earlier form would stay behind a shorter one.
  std::memset(formas, 0, kBytesTablaDeFormas);
  for (int i = 0; i < kFormasPorTabla; ++i) Copiar(formas + i * kBytesPorForma, kBytesPorForma - 1, textos[i]);
}

// Wraps the dictionary library's in-place routines as functions that change a std::string. A null
// routine leaves its member unset. The lambdas capture the routine pointers by value, so they do
// not depend on this call's locals.
Concordancia ConcordanciaDe(TFemenizar femenizar, TPluralizar pluralizar) {
  Concordancia c;
  // The dictionary library changes the text in place in a buffer with room
  // to spare.
  auto llamar = [](std::string& s, auto&& f) {
    // 512 zeroed bytes for at most 255 bytes of text: the copy below is already zero-terminated,
    // and the routine can lengthen the text by up to 256 characters.
    char buffer[2 * kLargoMaximo + 2] = {};
    std::string_view t = std::string_view(s).substr(0, kLargoMaximo);
    std::memcpy(buffer, t.data(), t.size());
    f(buffer);
    // Puts a zero in the last byte whatever the routine wrote, because the assignment that follows
    // reads up to the first zero.
    buffer[sizeof(buffer) - 1] = '\0';
    s = buffer;
  };
  if (femenizar) {
    c.femenino = [femenizar, llamar](std::string& s) {
      llamar(s, [&](char* b) { femenizar(b, false, false, 0, true, 0, false); });
    };
  }
  if (pluralizar) {
    c.plural = [pluralizar, llamar](std::string& s) {
      llamar(s, [&](char* b) { pluralizar(false, b, 0, 0, false, true, 0, false); });
    };
  }
  return c;
}

// The dictionary through the dictionary library's routines.
class DiccionarioDeRutinas final : public DiccionarioDeVerbos {
 public:
  // Keeps the context and routine pointers as given and owns none of them, so they must stay valid
  // as long as this object. The de-conjugation calls build it on the stack for a single analysis.
  DiccionarioDeRutinas(TArchivosDiccionario* contexto, TBuscarPalabra buscar, TTerminarBusqueda terminar,
                       TLeerPosicion leer, bool agregadasPrimero)
      : contexto_(contexto), buscar_(buscar), terminar_(terminar), leer_(leer), agregadasPrimero_(agregadasPrimero) {}

  // Copies the records out of the list the library returns, then gives the list back, so the
  // result does not depend on the library's memory. A missing routine, an empty word, a word over
  // kMaxCaracteresPalabra or a null list all give an empty result.
  std::vector<TRegistroPalabra> Buscar(bool ingles, std::string_view palabra) override {
    std::vector<TRegistroPalabra> r;
    if (!buscar_ || palabra.empty() || palabra.size() > kMaxCaracteresPalabra) return r;
    // The view need not end in a zero, and the routine takes a C string, hence the copy.
    std::string p(palabra);
    TDLLList* lista = buscar_(contexto_, ingles, p.c_str(), false, false, 3, agregadasPrimero_, false,
                              nullptr, nullptr, -1);
    if (!lista) return r;
    for (std::int32_t i = 0; i < lista->Count(); ++i) {
      TRegistroPalabra e;
      if (lista->GetRecord(i, e)) r.push_back(e);
    }
    // The list came from the dictionary library, so it goes back through that library's own
    // routine instead of being deleted here.
    if (terminar_) terminar_(&lista);
    return r;
  }

  // Positions start at 1, so 0 and negatives are refused without calling the routine. It reads
  // into a local record, and registro is assigned after success, so a failed read leaves the
  // caller's record as it was.
  bool Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro) override {
    if (!leer_ || posicion <= 0) return false;
    TRegistroPalabra e;
    TRegistroPalabra* p = &e;
    if (!leer_(contexto_, ingles, posicion, &p)) return false;
    registro = e;
    return true;
  }

 private:
  TArchivosDiccionario* contexto_;
  TBuscarPalabra buscar_;
  TTerminarBusqueda terminar_;
  TLeerPosicion leer_;
  bool agregadasPrimero_;
};

// What a de-conjugation depends on besides the context's files: the
// direction, the options, the dictionary routines and the word.
std::string ClaveDeDesconjugacion(char direccion, std::initializer_list<std::uint8_t> opciones,
                                  std::initializer_list<const void*> rutinas,
                                  std::string_view palabra) {
  // One byte for the direction, one per option, the raw routine addresses, then the word. With
  // 8-byte pointers, one option, three routines and "went" that is 1 + 1 + 24 + 4 = 30 bytes. The
  // parts before the word have a fixed length for each direction, so the word needs no separator.
  std::string clave(1 + opciones.size() + rutinas.size() * sizeof(const void*) + palabra.size(), '\0');
  char* p = clave.data();
  *p++ = direccion;
  // Reduces an option to zero or not zero, as the callers do, so option bytes 1 and 255 lead to
  // the same remembered answer.
  for (const std::uint8_t o : opciones) *p++ = o != 0 ? '1' : '0';
  for (const void* r : rutinas) {
    // Address bytes may be zero, so the key has to be handled by its length and not as a C string.
    // Addresses also tie the key to the running process.
    std::memcpy(p, &r, sizeof r);
    p += sizeof r;
  }
  std::memcpy(p, palabra.data(), palabra.size());
  return clave;
}

// Fills the caller's block from the first record and marks the end.
void EscribirBloque(TRegistroPalabra* registros, const std::vector<TRegistroPalabra>& encontrados) {
  // Writes at most a block's worth of records and ignores the rest. registros must not be null;
  // both callers check that first.
  size_t n = std::min(encontrados.size(), static_cast<size_t>(kRegistrosPorBloque));
  for (size_t i = 0; i < n; ++i) registros[i] = encontrados[i];
  // With 3 records the mark goes into registros[3], and with none into registros[0]. A full block
  // has no mark, so a reader must also stop at the block's size.
  if (n < static_cast<size_t>(kRegistrosPorBloque)) registros[n].Posicion = kFinDeBloque;
}

}  // namespace

extern "C" {

// Blanks the outputs, borrows the engine through UsoDelMotor, conjugates, and copies the answer
// out. A missing engine or an exception leaves the blanks in place. Since blanking comes before
// the verb is read, verbo and verboDeNuevo must not lie in one of the output buffers.
void DLLConjugar(TArchivosDiccionario* contexto, const char* verbo, std::uint8_t clase, std::uint8_t tiempo,
                 std::uint8_t rasgo7, std::uint8_t subcategoria, std::uint8_t, std::uint8_t genero,
                 char* formas, std::uint8_t, std::uint8_t formal, std::uint8_t interrogativo,
                 std::uint8_t negativo, std::uint8_t paraMostrar, std::uint8_t conOnes, std::uint8_t,
                 const char* verboDeNuevo, std::uint8_t, std::uint8_t atributo2, std::uint8_t, std::uint8_t,
                 char* gerundio, std::int32_t capacidadGerundio, char* participio,
                 std::int32_t capacidadParticipio, TFemenizar femenizar, TPluralizar pluralizar) {
  EscribirTabla(formas, {});
  Vaciar(gerundio, capacidadGerundio);
  Vaciar(participio, capacidadParticipio);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    std::string_view texto = Texto(verbo);
    // A null and an empty verbo both fall back to verboDeNuevo, as Texto turns null into an empty
    // view.
    if (texto.empty()) texto = Texto(verboDeNuevo);
    OpcionesDeConjugacion o;
    o.formal = formal != 0;
    o.interrogativo = interrogativo != 0;
    o.negativo = negativo != 0;
    o.paraMostrar = paraMostrar != 0;
    o.conOnes = conOnes != 0;
    // Just the value 2 selects the feminine; other values of genero leave the option false.
    o.femenino = genero == 2;
    o.hiato = rasgo7 != 0;
    o.subcategoria = subcategoria;
    o.atributo2 = atributo2;
    // The result is a reference to a table, so its texts are copied out below while uso is still
    // in scope. The two routines go in twice: as plain addresses and, wrapped by ConcordanciaDe,
    // as functions on a string.
    const TablaDeFormas& t = motor->ConjugarFrase(texto, clase, tiempo, o, reinterpret_cast<const void*>(femenizar),
                                                  reinterpret_cast<const void*>(pluralizar),
                                                  ConcordanciaDe(femenizar, pluralizar));
    EscribirTabla(formas, t.formas);
    Copiar(gerundio, capacidadGerundio, t.gerundio);
    Copiar(participio, capacidadParticipio, t.participio);
  } catch (...) {
  }
}

// Asks the phrase conjugator directly for the gerund tense with default options and takes the
// table's gerundio text. Without an engine, or after an exception, salida stays empty.
void DLLDemeGerundio(TArchivosDiccionario* contexto, const char* verbo, std::uint8_t clase, char* salida,
                     std::int32_t capacidad) {
  Vaciar(salida, capacidad);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    Copiar(salida, capacidad, motor->Frases().Conjugar(Texto(verbo), clase, kGerundio, {}).gerundio);
  } catch (...) {
  }
}

// Works as DLLDemeGerundio does, with the participle tense and the participio text.
void DLLDemeParticipio(TArchivosDiccionario* contexto, const char* verbo, std::uint8_t clase, char* salida,
                       std::int32_t capacidad) {
  Vaciar(salida, capacidad);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    Copiar(salida, capacidad, motor->Frases().Conjugar(Texto(verbo), clase, kParticipio, {}).participio);
  } catch (...) {
  }
}

// Follows the steps of DLLConjugar with the English conjugator. The unnamed parameters have no
// effect on the result but must keep their places, because callers bind this signature by name at
// run time.
void DLLConjugarIngles(TArchivosDiccionario* contexto, const char* verbo, std::int32_t, std::uint8_t tiempo,
                       std::uint16_t rasgoIngles1, std::uint8_t rasgoIngles3, std::uint8_t, char* formas,
                       std::uint8_t, const char*, std::uint8_t, std::uint8_t, std::uint8_t interrogativo,
                       std::uint8_t negativo, std::uint8_t, char* gerundio, std::int32_t capacidadGerundio,
                       char* participio, std::int32_t capacidadParticipio) {
  EscribirTabla(formas, {});
  Vaciar(gerundio, capacidadGerundio);
  Vaciar(participio, capacidadParticipio);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    ConjugadorIngles::Opciones o;
    o.interrogativo = interrogativo != 0;
    o.negativo = negativo != 0;
    // A nonzero rasgoIngles3 becomes true. The table is held by reference, so it is copied out
    // before uso goes out of scope.
    const TablaInglesa& t = motor->ConjugarIngles(Texto(verbo), rasgoIngles1, rasgoIngles3 != 0, tiempo, o);
    EscribirTabla(formas, t.formas);
    Copiar(gerundio, capacidadGerundio, t.gerundio);
    Copiar(participio, capacidadParticipio, t.participio);
  } catch (...) {
  }
}

// Conjugates in the gerund tense and copies that one text within the same expression, while the
// table it belongs to is still there.
void Gerundio(TArchivosDiccionario* contexto, const char* verbo, std::uint16_t rasgoIngles1,
              std::uint8_t rasgoIngles3, char* salida, std::int32_t capacidad) {
  Vaciar(salida, capacidad);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    Copiar(salida, capacidad,
           motor->Ingles().Conjugar(Texto(verbo), rasgoIngles1, rasgoIngles3 != 0, kGerundio, {}).gerundio);
  } catch (...) {
  }
}

// Makes the whole forms table, picks one form from it, and writes that form bare to salida2 and
// with its pronoun to salida1. trabajo1 and trabajo2 are set to empty texts and receive nothing
// more.
void DLLConjIng(TArchivosDiccionario* contexto, const char* verbo, std::uint8_t persona, std::uint8_t tiempo,
                std::uint16_t rasgoIngles1, std::int32_t, std::uint8_t rasgoIngles3, std::uint8_t,
                char* salida1, char* salida2, char* tablaDeTrabajo, std::uint8_t, const char*, std::uint8_t,
                char* trabajo1, std::int32_t capacidad1, char* trabajo2, std::int32_t capacidad2, std::uint8_t,
                std::uint8_t interrogativo, std::uint8_t negativo, std::uint8_t) {
  Vaciar(salida1, kBytesDeSalidaFija - 1);
  Vaciar(salida2, kBytesDeSalidaFija - 1);
  Vaciar(trabajo1, capacidad1);
  Vaciar(trabajo2, capacidad2);
  EscribirTabla(tablaDeTrabajo, {});
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return;
    ConjugadorIngles::Opciones o;
    o.interrogativo = interrogativo != 0;
    o.negativo = negativo != 0;
    TablaInglesa t = motor->Ingles().Conjugar(Texto(verbo), rasgoIngles1, rasgoIngles3 != 0, tiempo, o);
    EscribirTabla(tablaDeTrabajo, t.formas);
    // A person outside 1 to kPersonas counts as the third: 0 and 9 both give 3.
    int p = persona >= 1 && persona <= kPersonas ? persona : 3;
    bool finito = EsTiempoFinito(tiempo);
    // A non-finite tense has a single form, kept in text 1, so the person plays no part there.
    std::string forma = finito ? t.formas[p] : t.formas[1];
    std::string conSujeto = forma;
    // The pronoun goes in front for a finite, non-interrogative form other than the imperative.
    // The test for an empty form keeps salida1 empty too; without it, the output would be a
    // pronoun and a space with no verb. In the other cases both outputs get the same text.
    if (finito && !o.interrogativo && !forma.empty() && tiempo != kImperativo) {
      conSujeto = std::string(ConjugadorIngles::Pronombre(p)) + " " + forma;
    }
    Copiar(salida1, kBytesDeSalidaFija - 1, conSujeto);
    Copiar(salida2, kBytesDeSalidaFija - 1, forma);
  } catch (...) {
  }
}

// Finds the irregular verb by its code and derives the parts from its base. Code 0 stands for a
// regular verb, so it leaves both outputs empty, as does a code the tables do not hold.
void DemeParticipioYPasado(TArchivosDiccionario* contexto, std::uint16_t codigo, char* participio, char* pasado) {
  Vaciar(participio, kBytesDeSalidaFija - 1);
  Vaciar(pasado, kBytesDeSalidaFija - 1);
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor || codigo == 0) return;
    const IrregularIngles* v = motor->Tablas().IrregularPorCodigo(codigo);
    if (!v) return;
    PartesInglesas p = motor->Ingles().Partes(v->base, codigo, false);
    Copiar(participio, kBytesDeSalidaFija - 1, p.participio);
    Copiar(pasado, kBytesDeSalidaFija - 1, p.pasado);
  } catch (...) {
  }
}

// Looks for a remembered answer first, and otherwise analyses the word and remembers the outcome.
// Both paths write through escribir. With no engine, no record block, an empty word or a word on
// the list without conjugation, the pointers that are not null receive an empty block and zeros.
void DLLDesconjugarIngles(TArchivosDiccionario* contexto, const char* palabra, TRegistroPalabra* registros,
                          std::uint8_t* cuantos, std::uint8_t* primerTiempo, std::uint8_t* primeraPersona,
                          std::uint8_t* reservado, std::uint8_t* irregulares, std::uint8_t agregadasPrimero,
                          TBuscarPalabra buscarPalabra, TTerminarBusqueda terminarBusqueda,
                          TLeerPosicion leerPosicion) {
  // Writes the outputs that are wanted; a null pointer skips its own. It takes the records as a
  // parameter so that it can serve both the remembered list and the local one.
  const auto escribir = [&](const std::vector<TRegistroPalabra>& encontrados, int deTabla) {
    if (registros) EscribirBloque(registros, encontrados);
    if (cuantos) *cuantos = static_cast<std::uint8_t>(encontrados.size());
    if (primerTiempo) *primerTiempo = encontrados.empty() ? 0 : encontrados[0].Flexion[kFlexionTiempo];
    if (primeraPersona) *primeraPersona = encontrados.empty() ? 0 : encontrados[0].Flexion[kFlexionPersona];
    // Must come before irregulares is written: a caller may pass the same byte for both, and in
    // the other order this zero would wipe out the count.
    if (reservado) *reservado = 0;
    // Limited to 255 before the cast, since a count of 300 would otherwise wrap to 44.
    if (irregulares) *irregulares = static_cast<std::uint8_t>(std::min(deTabla, 255));
  };
  std::vector<TRegistroPalabra> encontrados;
  int deTabla = 0;
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    std::string_view w = Texto(palabra);
    if (motor && registros && !w.empty() && !EnListaSinConjugacion(contexto, w)) {
      // The routines' addresses belong to the key because another dictionary routine may answer
      // differently for the same word.
      const std::string clave = ClaveDeDesconjugacion(
          'I', {agregadasPrimero}, {reinterpret_cast<const void*>(buscarPalabra),
                                    reinterpret_cast<const void*>(terminarBusqueda),
                                    reinterpret_cast<const void*>(leerPosicion)}, w);
      if (const UsoDelMotor::Desconjugacion* r = uso.Recordada(contexto, clave)) {
        // Straight from what is remembered, which lasts while the engine is held.
        escribir(r->registros, r->deTabla);
        return;
      } else {
        DiccionarioDeRutinas d(contexto, buscarPalabra, terminarBusqueda, leerPosicion,
                               agregadasPrimero != 0);
        motor->AnalisisIngles().Analizar(w, uso.FormasIrregulares(contexto), d, encontrados,
                                         kRegistrosPorBloque);
        // Read right after Analizar, from the same analysis object, so that the number goes with
        // the records just found.
        deTabla = motor->AnalisisIngles().CoincidenciasIrregulares();
        // Stores a copy of the records, as the local vector is still needed for the final write
        // after the try block.
        uso.Recordar(contexto, clave, {encontrados, deTabla});
      }
    }
  } catch (...) {
    // Drops whatever the analysis had gathered before the exception, so the caller gets an empty
    // block and not a partial one.
    encontrados.clear();
  }
  escribir(encontrados, deTabla);
}

// Same course as the English call, but the records are the sole output. Its routine parameters
// come in another order, with leerPosicion first, while DiccionarioDeRutinas takes it last.
void DLLDesconjugarEspanol(TArchivosDiccionario* contexto, const char* palabra, TRegistroPalabra* registros,
                           std::uint8_t encliticos, std::uint8_t procliticos, std::uint8_t pronominales,
                           std::uint8_t sinTildes, std::uint8_t agregadasPrimero, std::uint8_t soloPrimero,
                           TLeerPosicion leerPosicion, TBuscarPalabra buscarPalabra,
                           TTerminarBusqueda terminarBusqueda) {
  std::vector<TRegistroPalabra> encontrados;
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    std::string_view w = Texto(palabra);
    if (motor && registros && !w.empty() && !EnListaSinConjugacion(contexto, w)) {
      OpcionesDeAnalisis o;
      o.encliticos = encliticos != 0;
      o.procliticos = procliticos != 0;
      o.pronominales = pronominales != 0;
      o.sinTildes = sinTildes != 0;
      o.agregadasPrimero = agregadasPrimero != 0;
      o.soloPrimero = soloPrimero != 0;
      // The direction letter 'E' keeps these keys apart from the English ones for the same word.
      // Each of the six options is in the key, since they are all handed to the analysis.
      const std::string clave = ClaveDeDesconjugacion(
          'E', {encliticos, procliticos, pronominales, sinTildes, agregadasPrimero, soloPrimero},
          {reinterpret_cast<const void*>(leerPosicion), reinterpret_cast<const void*>(buscarPalabra),
           reinterpret_cast<const void*>(terminarBusqueda)},
          w);
      if (const UsoDelMotor::Desconjugacion* r = uso.Recordada(contexto, clave)) {
        // Straight from what is remembered, which lasts while the engine is held.
        EscribirBloque(registros, r->registros);
        return;
      } else {
        DiccionarioDeRutinas d(contexto, buscarPalabra, terminarBusqueda, leerPosicion,
                               o.agregadasPrimero);
        // The candidates' entries hold while the context's files, the
        // lookups' option and the routines stay the same.
        const MemoriaDeEntradas memoria{uso.GeneracionDeRecuerdos(contexto), o.agregadasPrimero,
                                        reinterpret_cast<const void*>(buscarPalabra),
                                        reinterpret_cast<const void*>(terminarBusqueda)};
        motor->AnalisisEspanol().Analizar(w, o, d, encontrados, kRegistrosPorBloque, memoria);
        // The second value is the count of irregular forms, which the Spanish call does not
        // report, so it is stored as 0.
        uso.Recordar(contexto, clave, {encontrados, 0});
      }
    }
  } catch (...) {
    encontrados.clear();
  }
  // The engine has been let go by now; writing from the local vector does not need it.
  if (registros) EscribirBloque(registros, encontrados);
}

// A quick test that looks up no dictionary entries and remembers nothing itself. It consults the
// same list of words without conjugation as DLLDesconjugarEspanol, here with the word in lower
// case. An exception counts as no.
bool DLLDebeProbarDesconjugar(TArchivosDiccionario* contexto, const char* palabra) {
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    std::string w = Minusculas(Texto(palabra));
    if (!motor || w.empty() || EnListaSinConjugacion(contexto, w)) return false;
    return motor->AnalisisEspanol().PuedeSerFormaVerbal(w);
  } catch (...) {
    return false;
  }
}

bool DLLVerboDeLasTablas(TArchivosDiccionario* contexto, const char* infinitivo, std::uint8_t* clase) {
  try {
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    std::string w = Minusculas(Texto(infinitivo));
    if (!motor || w.empty()) return false;
    const auto& listados = motor->Tablas().ClasesDeVerbos();
    auto it = listados.find(w);
    // Tries the word as given first and removes "se" if that fails: "lavarse" is then looked up as
    // "lavar". The length test demands at least three bytes before the ending.
    if (it == listados.end() && w.size() > 4 && w.ends_with("se")) it = listados.find(w.substr(0, w.size() - 2));
    if (it == listados.end()) return false;
    // clase is written when the verb is found; on false it keeps the caller's value.
    if (clase != nullptr) *clase = static_cast<std::uint8_t>(it->second);
    return true;
  } catch (...) {
    return false;
  }
}

// Makes a new list that the caller owns. Without an engine the list comes back empty, while an
// exception gives null, so callers have to handle both.
TDLLList* DLLObtenerListaIrregularidadesIngles(TArchivosDiccionario* contexto) {
  try {
    auto* lista = new TDLLList(0, true, false, false);
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return lista;
    for (const IrregularIngles& v : motor->Tablas().Irregulares()) {
      TRegistroPalabra r;
      Copiar(r.Palabra, kMaxCaracteresPalabra, v.base);
      r.ParteDeLaOracion = kParteVerbo;
      r.RasgoIngles1 = v.codigo;
      lista->Insert(r);
    }
    return lista;
  } catch (...) {
    return nullptr;
  }
}

// Takes the address of the caller's pointer so that it can set it to null after the delete. A
// second call then deletes null, which does nothing, and still returns true. False means that the
// address itself was null.
bool DLLTerminarListaIrregularidadesIngles(TDLLList** lista) {
  if (!lista) return false;
  delete *lista;
  *lista = nullptr;
  return true;
}

// Turns each reading of the word into a record. The list pointer is declared outside the try block
// so that the handler and the final return can reach it.
TDLLList* DLLBuscarConjugacion(TArchivosDiccionario* contexto, const char* palabra) {
  TDLLList* lista = nullptr;
  try {
    lista = new TDLLList(0, true, false, false);
    UsoDelMotor uso(contexto);
    MotorDeConjugacion* motor = uso.Motor();
    if (!motor) return lista;
    for (const DatosConjugacion& d : motor->BuscarConjugacion(Texto(palabra))) {
      std::optional<std::int32_t> valor = CompactarDatosConjugacion(d);
      // A reading that cannot be packed into the 32-bit value is left out, and the others are
      // still returned.
      if (!valor) continue;
      TRegistroPalabra r;
      // A position with no verb in the tables still yields a record; its Palabra just keeps its
      // initial content.
      if (const std::string* verbo = motor->Tablas().VerboDePosicion(d.posicion)) {
        Copiar(r.Palabra, kMaxCaracteresPalabra, *verbo);
      }
      // This is the packed value, not a dictionary position, so it must not be passed to a routine
      // that reads entries by position. DescompactarDatosConjugacion takes it apart, pronoun codes
      // included.
      r.Posicion = *valor;
      r.ParteDeLaOracion = kParteVerbo;
      r.Flexion[kFlexionTiempo] = d.tiempo;
      r.Flexion[kFlexionPersona] = d.persona;
      r.Flexion[kFlexionPlural] = d.plural;
      r.Flexion[kFlexionFemenino] = d.femenino;
      lista->Insert(r);
    }
  } catch (...) {
    // Empties the list after an exception, so that a partly filled one is not taken for the full
    // answer.
    if (lista) lista->FreeItems();
  }
  return lista;
}

// Keeps the same contract as DLLTerminarListaIrregularidadesIngles: the caller's pointer ends up
// null, and a null address gives false.
bool DLLTerminarBuscarConjugacion(TDLLList** lista) {
  if (!lista) return false;
  delete *lista;
  *lista = nullptr;
  return true;
}

// Needs neither context nor engine, as the value carries all the parts. A caller passes null for
// the parts it does not want.
void DescompactarDatosConjugacion(std::int32_t valor, std::uint8_t* tiempo, std::uint8_t* persona,
                                  std::uint8_t* clitico1, std::uint8_t* clitico2, std::uint8_t* plural,
                                  std::uint8_t* femenino, std::int32_t* posicion) {
  DatosConjugacion d = DescompactarDatos(valor);
  if (tiempo) *tiempo = d.tiempo;
  if (persona) *persona = d.persona;
  if (clitico1) *clitico1 = d.clitico1;
  if (clitico2) *clitico2 = d.clitico2;
  if (plural) *plural = d.plural;
  if (femenino) *femenino = d.femenino;
  if (posicion) *posicion = d.posicion;
}

// Takes no context, so it is not limited to the answers of one. A word asked for again afterwards
// goes through the full analysis.
void OlvidarConjugacionesGuardadas() { OlvidarLoRecordado(); }

}  // extern "C"
