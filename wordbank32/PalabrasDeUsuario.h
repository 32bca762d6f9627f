// The meanings and translation links the user adds. The dictionary's own
// files are never changed: an added entry is appended to the user file of its
// language (uspanish.dic, uenglish.dic; wordbank32/RegistroEmpacado.h), its
// headword is filed in the sorted user index (ubasese.dic, ubasesi.dic;
// wordbank32/IndiceDeAgregadas.h) or, when the index has it already, the
// entry is chained after the others of that headword (SiguienteDeUsuario);
// an added link is appended to urefer.dic and chained from the entries it
// joins (wordbank32/EnlacesDeTraduccion.h). Nothing is ever removed: a
// deleted translation is a link marked deleted, and can be restored.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"
#include "common/FlujoDeDatos.h"
#include "common/LimitesDeArchivos.h"
#include "common/RegistroPalabra.h"

namespace parlino {

// User entries are named by their record numbers in 16 bits (the chains of
// one headword), so a user file holds at most this many entries.
inline constexpr std::int32_t kMaxEntradasDeUsuario = kMaxRegistrosDeUsuario;

// Adds `registro` as a new user entry of the language `ingles` (its links
// and chain fields start empty) and returns its position (the main count +
// its record number), or -1 when nothing could be added: no headword, a
// headword over 50 characters, user files not open, a user file that holds
// kMaxEntradasDeUsuario entries already, or a failed write. A failure after the entry
// was written (its chain or index record) also gives -1.
std::int32_t AgregarAcepcion(const TArchivosDiccionario& contexto, bool ingles,
                             const TRegistroPalabra& registro);

// AgregarAcepcion for the meaning of main entry `posicionPrincipal` (0, or a
// value past the main file, for none): that entry's ConAgregadas is set
// before the addition, as far as its file allows, and taken back when the
// addition fails.
std::int32_t MeterAcepcion(const TArchivosDiccionario& contexto, bool ingles,
                           const TRegistroPalabra& registro, std::int32_t posicionPrincipal);

// Adds a translation link between the English entry and the Spanish entry
// (main or user) at these positions and chains it from both. False, with
// nothing written, when either entry cannot be read or urefer.dic is full
// (kMaxEnlacesDeUsuario); false also when a chain could not be extended.
bool MeteTradu(const TArchivosDiccionario& contexto, std::int32_t posicionInglesa,
               std::int32_t posicionEspanola);

// Files a headword in a user index, in dictionary order: before the first
// record that sorts after it, or at the end; a headword that sorts with the
// last record goes in front of it.
bool InsertarEnIndiceDeAgregadas(FlujoDeDatos* indice, std::string_view palabra,
                                 std::int32_t posicion);

// The user-index records that match `palabra`, as cleared records whose
// Posicion is the index record's number; null when none does.
std::unique_ptr<TDLLList> BuscarPalabraEnAgregados(const TArchivosDiccionario& contexto,
                                                   bool ingles, std::string_view palabra,
                                                   bool prefijo);
// One cleared record per user-index record, in index order, with its
// headword and the position of its first entry; null when the index is
// empty.
std::unique_ptr<TDLLList> ObtenerListaDePalabrasDeUsuario(const TArchivosDiccionario& contexto,
                                                          bool ingles);

// Records of the two user indexes, and of the two user files; false (both
// 0) when a file is not open.
bool ObtenerTamanoArchivosAgregados(const TArchivosDiccionario& contexto, std::int32_t& espanol,
                                    std::int32_t& ingles);
bool ObtenerTamanoArchivosAgregadosSinOrden(const TArchivosDiccionario& contexto,
                                            std::int32_t& espanol, std::int32_t& ingles);

// With `saltarSiEsta`, -1 when an item has the record's Posicion; otherwise
// the list's insertion with its Sorted flag set to `ordenada` for this one
// insertion (common/DLLList.h).
std::int32_t InsertarRegistroEnLista(TDLLList& lista, const TRegistroPalabra& registro,
                                     bool ordenada, bool saltarSiEsta);
// With `saltarSiEsta` and an item of the record's Posicion: that item's
// index. Otherwise the record goes into an empty list (0) or before item
// `indice` (refused by a sorted list), and `indice` is the answer.
std::int32_t InsertarRegistroEnListaAt(TDLLList& lista, const TRegistroPalabra& registro,
                                       std::int32_t indice, bool saltarSiEsta);

// Marks as deleted the user link that is translation `indice` (from 0) of
// the entry at `posicion`: its dictionary links come first (they are never
// marked), then its user links that are not deleted yet. The link's number,
// or 0 when nothing was marked.
std::int32_t BorrarTraduccionDePalabra(const TArchivosDiccionario& contexto, bool ingles,
                                       std::int32_t posicion, std::int32_t indice);
// Sets the Estado of link `numero` (0 restores a deleted link).
bool RecuperarTraduccionBorrada(const TArchivosDiccionario& contexto, std::int32_t numero,
                                std::uint8_t estado);

// Creates `carpeta` (with its missing parents) and an empty set of user
// files in it: urefer, uspanish, uenglish, ubasese and ubasesi followed by
// `extension`; existing ones are emptied. False when the folder cannot be
// made, the extension holds a path separator, or a file cannot be created.
bool CrearArchivosAgregados(std::string_view carpeta, std::string_view extension);

}  // namespace parlino
