/*
 * Appends the user's entries and translation links to the user files and keeps the chains and the
 * sorted index that lead to them. A new entry is written first and then either chained behind its
 * headword's earlier entries or filed in the index; a new link is written first and then hooked to
 * its Spanish and its English entry. Because the record precedes what names it, a failure half way
 * leaves a record nothing points to, not a pointer to a missing record. Deleting and restoring a
 * translation rewrite the Estado of its link and leave the chains as they are.
 */
#include "wordbank32/PalabrasDeUsuario.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "wordbank32/EnlacesDeTraduccion.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino {
namespace {

// Held in 64 bits so that a main count plus a record number can be compared with it before the sum
// is narrowed to a position.
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// Links the new user entry `numero` after the others of its headword: the
// chain starts at the entry the index record names; every entry of the
// headword learns that more follow (ConAgregadas) and the last one names the
// new entry.
bool EncadenarEntrada(const TArchivosDiccionario& contexto, bool ingles,
                      std::int32_t primeraPosicion, std::string_view palabra,
                      std::int32_t principales, std::int32_t numero) {
  // AgregarAcepcion has already written the new entry, so this count includes it. A chain without
  // a loop cannot have more entries than the file, which makes the count a sound limit for the
  // walk.
  const std::int32_t deUsuario =
      ContarRegistros(ArchivoDeUsuario(contexto, ingles), kBytesRegistroDeUsuario);
  TRegistroPalabra r;
  std::int64_t posicion = primeraPosicion;
  for (std::int32_t pasos = 0; pasos < deUsuario; ++pasos) {
    // Chain entries lie past the main file. A position at or below principales means a damaged
    // index record or link, and stopping here keeps the walk from writing into a main entry.
    if (posicion <= principales || posicion > kMaxInt32 ||
        !LeerPosicion(contexto, ingles, static_cast<std::int32_t>(posicion), r)) {
      return false;
    }
    // The flag is raised just on entries whose headword equals the new one under the collation;
    // others met on the way keep theirs.
    const bool cambia =
        r.ConAgregadas == 0 && CompareDictionaryText(TextoDePalabra(r), palabra, false) == 0;
    if (cambia) r.ConAgregadas = 1;
    const bool ultima = r.SiguienteDeUsuario == 0;
    if (ultima) r.SiguienteDeUsuario = static_cast<std::uint16_t>(numero);
    // An entry in the middle of the chain that already has its flag is not written again.
    if ((cambia || ultima) &&
        !GuardarPosicion(contexto, ingles, static_cast<std::int32_t>(posicion), r)) {
      return false;
    }
    if (ultima) return true;
    // The chain stores record numbers of the user file, not positions: with 1000 main entries, a
    // stored 7 leads to position 1007.
    posicion = std::int64_t{principales} + r.SiguienteDeUsuario;
  }
  return false;  // the chain goes round
}

// Appends link `numero` to the chain of side `ingles` that starts at
// `cabeza`.
bool AgregarAlFinalDeCadena(const TArchivosDiccionario& contexto, bool ingles, std::int32_t cabeza,
                            std::int32_t numero) {
  std::vector<EslabonDeCadena> cadena = RecorrerCadena(contexto, ingles, cabeza);
  if (cadena.empty()) return false;
  EslabonDeCadena& ultimo = cadena.back();
  // The new link is at the end already. Going on would make it name itself as its successor and
  // turn the chain into a loop.
  if (ultimo.numero == numero) return true;
  ultimo.enlace.PonerSiguiente(ingles, numero);
  return EscribirEnlaceDeUsuario(contexto, ultimo.numero, ultimo.enlace);
}

// One end of a link being added, as it stood before the link was written. PrepararLado fills it
// and EnlazarLado uses it afterwards.
struct LadoDelEnlace {
  TRegistroPalabra entrada;
  bool deUsuario = false;
  std::int32_t numero = 0;  // position, or record number in the user file
  std::int32_t cabeza = 0;  // a main entry's chain before the new link
};

bool PrepararLado(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                  LadoDelEnlace& lado) {
  const std::int32_t principales = RegistrosPrincipales(contexto, ingles);
  if (principales < 0 || !LeerPosicion(contexto, ingles, posicion, lado.entrada)) return false;
  lado.deUsuario = posicion > principales;
  // With 1000 main entries, position 1007 becomes user record 7, while position 900 stays 900 with
  // deUsuario false.
  lado.numero = lado.deUsuario ? posicion - principales : posicion;
  // This must be looked up before the new link reaches urefer.dic. The head is found by searching
  // that file, so a later search could return the new link itself as the start of the chain.
  if (!lado.deUsuario) lado.cabeza = CadenaDeUsuario(contexto, ingles, lado.entrada, principales);
  return true;
}

// Attaches link `numero` to one side's entry. A user entry keeps its first
// link in Traduccion and its second in TraduccionesDeUsuario, the rest in
// the chain from the second. A main entry's chain starts at its first user
// link, which is found in urefer.dic itself (CadenaDeUsuario), so nothing is
// written to the dictionary's files.
bool EnlazarLado(const TArchivosDiccionario& contexto, bool ingles, LadoDelEnlace& lado,
                 std::int32_t numero) {
  TRegistroPalabra& e = lado.entrada;
  if (!lado.deUsuario) {
    // With no earlier chain the new link is itself the head, and since the head is found by search
    // there is nothing to record.
    return lado.cabeza == 0 || AgregarAlFinalDeCadena(contexto, ingles, lado.cabeza, numero);
  }
  // Re-read: the other side may be this very entry's record, changed since.
  if (!LeerPosicion(contexto, ingles, e.Posicion, e)) return false;
  if (e.TraduccionesDeUsuario != 0) {
    return AgregarAlFinalDeCadena(contexto, ingles, e.TraduccionesDeUsuario, numero);
  }
  // Links 12, 15 and 20 added in turn to an empty user entry end up as Traduccion 12,
  // TraduccionesDeUsuario 15, and link 15 naming 20. The narrowing to 16 bits loses nothing
  // because MeteTradu refuses numbers above kMaxEnlacesDeUsuario.
  if (e.Traduccion != 0) {
    e.TraduccionesDeUsuario = static_cast<std::uint16_t>(numero);
  } else {
    e.Traduccion = numero;
  }
  return GuardarPosicion(contexto, ingles, e.Posicion, e);
}

// The user links of an entry that count as its translations, in list order.
std::vector<EslabonDeCadena> EnlacesDeUsuarioDeEntrada(const TArchivosDiccionario& contexto,
                                                       bool ingles, const TRegistroPalabra& entrada,
                                                       std::int32_t principales) {
  std::vector<EslabonDeCadena> enlaces;
  const bool deUsuario = entrada.Posicion > principales;
  // In a user entry Traduccion is the number of a user link; in a main entry it leads to the
  // dictionary's own links, which are counted elsewhere. The first user link stands outside the
  // chain that begins at TraduccionesDeUsuario, so it has to be collected separately and ahead of
  // it.
  if (deUsuario && entrada.Traduccion > 0) {
    enlaces = RecorrerCadena(contexto, ingles, entrada.Traduccion);
  }
  const std::int32_t cadena = CadenaDeUsuario(contexto, ingles, entrada, principales);
  if (cadena != 0) {
    for (const EslabonDeCadena& e : RecorrerCadena(contexto, ingles, cadena)) {
      enlaces.push_back(e);
    }
  }
  return enlaces;
}

// How many dictionary links of a main entry follow its Traduccion.
std::int32_t EnlacesDeReferenciaDeEntrada(const TArchivosDiccionario& contexto, bool ingles,
                                          const TRegistroPalabra& entrada,
                                          std::int32_t principales) {
  // A user entry has no dictionary links: its Traduccion numbers a link in urefer.dic and must not
  // be used to read the reference file.
  if (entrada.Posicion > principales || entrada.Traduccion < 1) return 0;
  std::int32_t n = 0;
  for (const EnlaceDeReferencia& e :
       LeerEnlacesDeReferencia(contexto, ingles, entrada.Traduccion, kMaxEnlacesPorEntrada)) {
    // The links of one entry are read as a consecutive run, so the first one whose side names
    // another entry ends the count.
    if (e.Lado(ingles) != entrada.Posicion) break;
    ++n;
  }
  return n;
}

// Meant for text that is appended to a file name: a separator would move the file to another
// folder, and a zero byte could cut the name short.
bool TieneSeparador(std::string_view texto) {
  return texto.find_first_of("/\\") != std::string_view::npos ||
         texto.find('\0') != std::string_view::npos;
}

}  // namespace

// The checks come before the first write, so a refusal there leaves the files untouched. With 1000
// main and 6 user entries the new one gets record number 7 and position 1007; the chain stores the
// 7, the index stores the 1007.
std::int32_t AgregarAcepcion(const TArchivosDiccionario& contexto, bool ingles,
                             const TRegistroPalabra& registro) {
  FlujoDeDatos* indice = IndiceDeUsuario(contexto, ingles);
  const std::string_view palabra = TextoDePalabra(registro);
  const std::int32_t principales = RegistrosPrincipales(contexto, ingles);
  const std::int32_t deUsuario =
      ContarRegistros(ArchivoDeUsuario(contexto, ingles), kBytesRegistroDeUsuario);
  if (palabra.empty() || palabra.size() > kMaxCaracteresPalabra || indice == nullptr ||
      principales < 0 || deUsuario < 0) {
    return -1;
  }
  // Entries are named by their record numbers in 16 bits (chains, and the
  // size the program accepts for a user file), so the file stops there; the
  // count is never near INT32_MAX then.
  if (deUsuario >= kMaxEntradasDeUsuario) return -1;
  const std::int32_t numero = deUsuario + 1;
  const std::int64_t posicion = std::int64_t{principales} + numero;
  if (posicion > kMaxInt32) return -1;
  const std::vector<std::int32_t> filed = BuscarEnIndiceDeAgregadas(indice, palabra, false);

  TRegistroPalabra nueva = registro;
  // The caller's record may be a copy of an existing entry. Its chain and link fields are cleared
  // so that the new entry does not take over another entry's followers or translations.
  nueva.ConAgregadas = 0;
  nueva.SiguienteDeUsuario = 0;
  nueva.Traduccion = 0;
  nueva.TraduccionesDeUsuario = 0;
  nueva.Posicion = static_cast<std::int32_t>(posicion);
  if (!GuardarPosicion(contexto, ingles, nueva.Posicion, nueva)) return -1;

  bool ok = false;
  // A headword already filed gets no second index record. Its entries hang from the first match,
  // and EncadenarEntrada walks from there to the end.
  if (!filed.empty()) {
    IndiceDeAgregadas entrada;
    ok = LeerIndiceDeAgregadas(indice, filed.front(), entrada) &&
         EncadenarEntrada(contexto, ingles, entrada.posicion, palabra, principales, numero);
  } else {
    ok = InsertarEnIndiceDeAgregadas(indice, palabra, nueva.Posicion);
  }
  return ok ? nueva.Posicion : -1;
}

std::int32_t MeterAcepcion(const TArchivosDiccionario& contexto, bool ingles,
                           const TRegistroPalabra& registro, std::int32_t posicionPrincipal) {
  const std::int32_t principales = RegistrosPrincipales(contexto, ingles);
  TRegistroPalabra principal;
  bool marcada = false;
  // An entry that already carries the flag is skipped, so marcada is true just when this call set
  // it, and the undo below cannot clear a flag that belongs to earlier additions.
  if (posicionPrincipal >= 1 && posicionPrincipal <= principales &&
      LeerPosicion(contexto, ingles, posicionPrincipal, principal) && principal.ConAgregadas == 0) {
    principal.ConAgregadas = 1;
    // The dictionary's files are opened read only: the flag is kept only
    // where the file takes it; the meaning is found through the user index.
    marcada = GuardarPosicion(contexto, ingles, posicionPrincipal, principal);
  }
  const std::int32_t posicion = AgregarAcepcion(contexto, ingles, registro);
  // Writing back the copy read earlier loses no other change, because AgregarAcepcion writes only
  // to positions past the main file.
  if (posicion < 0 && marcada) {
    principal.ConAgregadas = 0;
    GuardarPosicion(contexto, ingles, posicionPrincipal, principal);
  }
  return posicion;
}

bool MeteTradu(const TArchivosDiccionario& contexto, std::int32_t posicionInglesa,
               std::int32_t posicionEspanola) {
  LadoDelEnlace espanol;
  LadoDelEnlace ingles;
  // Both ends are read before anything is written, so a bad position on either side leaves no
  // half-made link behind.
  if (!PrepararLado(contexto, false, posicionEspanola, espanol) ||
      !PrepararLado(contexto, true, posicionInglesa, ingles)) {
    return false;
  }
  const std::int32_t enlaces = ContarEnlacesDeUsuario(contexto);
  // Chained link numbers are 16-bit: a link past that could never be
  // reached again.
  if (enlaces < 0 || enlaces >= kMaxEnlacesDeUsuario) return false;
  const std::int32_t numero = enlaces + 1;
  EnlaceDeUsuario enlace;
  // The numbers are counted within each entry's own file, and the two flags tell which file that
  // is: user record 7 and main entry 7 are both stored as 7.
  enlace.Espanol = espanol.numero;
  enlace.Ingles = ingles.numero;
  enlace.EspanolDeUsuario = espanol.deUsuario ? 1 : 0;
  enlace.InglesDeUsuario = ingles.deUsuario ? 1 : 0;
  if (!EscribirEnlaceDeUsuario(contexto, numero, enlace)) return false;
  // Both sides are tried before the results are combined. Joining the calls with && would leave
  // the English entry unlinked whenever the Spanish one failed.
  const bool espanolEnlazado = EnlazarLado(contexto, false, espanol, numero);
  const bool inglesEnlazado = EnlazarLado(contexto, true, ingles, numero);
  return espanolEnlazado && inglesEnlazado;
}

bool InsertarEnIndiceDeAgregadas(FlujoDeDatos* indice, std::string_view palabra,
                                 std::int32_t posicion) {
  const std::int32_t n = ContarRegistros(indice, kBytesIndiceDeAgregadas);
  // A headword of 54 bytes or more is refused here, so CodificarIndiceDeAgregadas never has to
  // shorten one and its closing zero always fits.
  if (n < 0 || palabra.empty() || palabra.size() >= kBytesPalabraDeIndice) return false;
  std::vector<std::uint8_t> todos(static_cast<std::size_t>(n) * kBytesIndiceDeAgregadas);
  if (n > 0 && !LeerExacto(*indice, 0, todos)) return false;
  // Appending is the default; the scan passes over smaller and equal headwords and stops at the
  // first greater one.
  std::int32_t lugar = n;  // from 0
  std::int32_t ultimaComparacion = -1;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::string_view titulo = PalabraDeIndice(RegistroDeIndice(
        todos.data() + static_cast<std::size_t>(i) * kBytesIndiceDeAgregadas,
        kBytesIndiceDeAgregadas));
    ultimaComparacion = CompareDictionaryText(titulo, palabra, false);
    if (ultimaComparacion > 0) {
      lugar = i;
      break;
    }
  }
  // Reaching the end means ultimaComparacion belongs to the last record. With three records and
  // the last one equal, lugar becomes 2: the new record takes that place and the old last one
  // moves to 3.
  if (lugar == n && n > 0 && ultimaComparacion == 0) lugar = n - 1;
  const auto desplazamiento = [](std::int32_t i) {
    return std::int64_t{i} * static_cast<std::int64_t>(kBytesIndiceDeAgregadas);
  };
  // The records from `lugar` on move one place up first, so a failure half
  // way loses no headword.
  const std::span<const std::uint8_t> cola(
      todos.data() + static_cast<std::size_t>(desplazamiento(lugar)),
      todos.size() - static_cast<std::size_t>(desplazamiento(lugar)));
  // The tail comes from the copy in memory, so the overlap of old and new places does no harm.
  // With three records and lugar 1, bytes 58 to 173 are written at 116, the file grows by 58
  // bytes, and the new record then goes to 58.
  if (!cola.empty() && !indice->EscribirEn(desplazamiento(lugar + 1), cola)) return false;
  return indice->EscribirEn(desplazamiento(lugar), CodificarIndiceDeAgregadas(palabra, posicion));
}

std::unique_ptr<TDLLList> BuscarPalabraEnAgregados(const TArchivosDiccionario& contexto,
                                                   bool ingles, std::string_view palabra,
                                                   bool prefijo) {
  const std::vector<std::int32_t> numeros =
      BuscarEnIndiceDeAgregadas(IndiceDeUsuario(contexto, ingles), palabra, prefijo);
  if (numeros.empty()) return nullptr;
  auto lista = std::make_unique<TDLLList>(1, /*noCount=*/true, /*integerItems=*/false,
                                          /*noDuplicates=*/true);
  for (std::int32_t numero : numeros) {
    TRegistroPalabra r;
    // This number is to be looked up with LeerIndiceDeAgregadas; taken for a dictionary position
    // it would name an unrelated entry.
    r.Posicion = numero;
    lista->Insert(r);
  }
  return lista;
}

std::unique_ptr<TDLLList> ObtenerListaDePalabrasDeUsuario(const TArchivosDiccionario& contexto,
                                                          bool ingles) {
  FlujoDeDatos* indice = IndiceDeUsuario(contexto, ingles);
  const std::int32_t n = ContarRegistros(indice, kBytesIndiceDeAgregadas);
  if (n <= 0) return nullptr;
  auto lista = std::make_unique<TDLLList>(0, /*noCount=*/true, /*integerItems=*/false,
                                          /*noDuplicates=*/true);
  IndiceDeAgregadas entrada;
  for (std::int32_t i = 1; i <= n; ++i) {
    // One unreadable record discards the whole list, so a caller does not mistake a partial list
    // for a complete one.
    if (!LeerIndiceDeAgregadas(indice, i, entrada)) return nullptr;
    TRegistroPalabra r;
    // The index field has room for more characters than Palabra accepts, hence the limit. A fresh
    // record is used on every turn so that no letters of a longer headword remain behind a shorter
    // one.
    std::memcpy(r.Palabra, entrada.palabra.data(),
                std::min(entrada.palabra.size(), kMaxCaracteresPalabra));
    r.Posicion = entrada.posicion;
    lista->Insert(r);
  }
  return lista;
}

bool ObtenerTamanoArchivosAgregados(const TArchivosDiccionario& contexto, std::int32_t& espanol,
                                    std::int32_t& ingles) {
  espanol = ContarRegistros(contexto.ubasese.get(), kBytesIndiceDeAgregadas);
  ingles = ContarRegistros(contexto.ubasesi.get(), kBytesIndiceDeAgregadas);
  // A negative count marks a file that is not open. An open but empty index gives 0 and true, so
  // the result, not the counts, tells the two cases apart.
  if (espanol >= 0 && ingles >= 0) return true;
  espanol = ingles = 0;
  return false;
}

bool ObtenerTamanoArchivosAgregadosSinOrden(const TArchivosDiccionario& contexto,
                                            std::int32_t& espanol, std::int32_t& ingles) {
  // These count entries rather than headwords: three added meanings of one headword make three
  // records here and a single one in the index.
  espanol = ContarRegistros(contexto.uspanish.get(), kBytesRegistroDeUsuario);
  ingles = ContarRegistros(contexto.uenglish.get(), kBytesRegistroDeUsuario);
  if (espanol >= 0 && ingles >= 0) return true;
  espanol = ingles = 0;
  return false;
}

std::int32_t InsertarRegistroEnLista(TDLLList& lista, const TRegistroPalabra& registro,
                                     bool ordenada, bool saltarSiEsta) {
  TRegistroPalabra item;
  if (saltarSiEsta) {
    for (std::int32_t i = 0; i < lista.Count(); ++i) {
      if (lista.GetRecord(i, item) && item.Posicion == registro.Posicion) return -1;
    }
  }
  // The list's own setting is put back after the insertion, so the caller's choice of order holds
  // for this record alone.
  const bool antes = lista.Sorted;
  lista.Sorted = ordenada;
  const std::int32_t resultado = lista.Insert(registro);
  lista.Sorted = antes;
  return resultado;
}

std::int32_t InsertarRegistroEnListaAt(TDLLList& lista, const TRegistroPalabra& registro,
                                       std::int32_t indice, bool saltarSiEsta) {
  TRegistroPalabra item;
  if (saltarSiEsta) {
    for (std::int32_t i = 0; i < lista.Count(); ++i) {
      if (lista.GetRecord(i, item) && item.Posicion == registro.Posicion) return i;
    }
  }
  // An empty list has no item to insert before, so indice is ignored: asking for place 5 stores
  // the record and answers 0.
  if (lista.Count() == 0) {
    lista.Insert(registro);
    return 0;
  }
  lista.InsertAt(indice, registro);
  return indice;
}

std::int32_t BorrarTraduccionDePalabra(const TArchivosDiccionario& contexto, bool ingles,
                                       std::int32_t posicion, std::int32_t indice) {
  const std::int32_t principales = RegistrosPrincipales(contexto, ingles);
  TRegistroPalabra entrada;
  if (indice < 0 || principales < 0 || !LeerPosicion(contexto, ingles, posicion, entrada)) {
    return 0;
  }
  // With three dictionary links, indice 4 leaves 1: one live user link is skipped and the second
  // is marked. Indice 2 leaves -1, which is a dictionary link and cannot be deleted.
  std::int32_t restantes =
      indice - EnlacesDeReferenciaDeEntrada(contexto, ingles, entrada, principales);
  if (restantes < 0) return 0;
  for (EslabonDeCadena& e : EnlacesDeUsuarioDeEntrada(contexto, ingles, entrada, principales)) {
    // Links deleted earlier do not use up the count, so after a deletion the same indice names the
    // translation that followed.
    if (e.enlace.Borrado()) continue;
    if (restantes-- > 0) continue;
    e.enlace.Estado = kEnlaceBorrado;
    // The whole link is written back with its successors intact, so the links behind it stay
    // reachable. The number returned is what RecuperarTraduccionBorrada needs to undo the
    // deletion.
    return EscribirEnlaceDeUsuario(contexto, e.numero, e.enlace) ? e.numero : 0;
  }
  return 0;
}

bool RecuperarTraduccionBorrada(const TArchivosDiccionario& contexto, std::int32_t numero,
                                std::uint8_t estado) {
  EnlaceDeUsuario enlace;
  // The link is read first because the write replaces the full record: its two ends and its chain
  // fields must be carried over.
  if (!LeerEnlaceDeUsuario(contexto, numero, enlace)) return false;
  enlace.Estado = estado;
  return EscribirEnlaceDeUsuario(contexto, numero, enlace);
}

bool CrearArchivosAgregados(std::string_view carpeta, std::string_view extension) {
  namespace fs = std::filesystem;
  // The extension is checked before the folder is made, so a refused call creates nothing. It is
  // appended as given and must bring its own dot: ".dic" gives "urefer.dic".
  if (carpeta.empty() || TieneSeparador(extension)) return false;
  const fs::path ruta{std::string(carpeta)};
  std::error_code error;
  fs::create_directories(ruta, error);
  if (error || !fs::is_directory(ruta, error)) return false;
  bool todos = true;
  // Emptied only when each is a regular file: a pipe in its place is refused
  // without waiting for a reader.
  for (const char* nombre : {"urefer", "uspanish", "uenglish", "ubasese", "ubasesi"}) {
    const bool vacio = FlujoDeArchivo::Abrir(ruta / (std::string(nombre) + std::string(extension)),
                                             FlujoDeArchivo::Modo::kVaciar) != nullptr;
    // A failure is remembered but does not end the loop, so the remaining files are still created
    // or emptied.
    todos = todos && vacio;
  }
  return todos;
}

}  // namespace parlino
