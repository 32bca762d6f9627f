/*
 * Adds readings to a word that already has some, using one existing reading as the model. Both
 * functions look a form up in a dictionary, carry fields of the model over to what they build, and
 * append the result to the word's list, so indices of earlier readings stay valid. New readings
 * also have their original traits saved before control returns to the caller.
 */
#include "qtxpro/engine/spanish_english/lexical/ReadingsAddedDuringParsing.h"

#include <string>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {
namespace {

// Releases a dictionary list on every path out of the caller.
struct ListaEncontrada {
  TDLLList* lista = nullptr;
  ~ListaEncontrada() { TerminarListaDeBusqueda(lista); }
};

constexpr const char* kBeAboutTo = "be about to";

}  // namespace

bool AgregarLecturasPronominalesConSe(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                      int32_t palabra, uint8_t parDeCliticos,
                                      uint8_t codigoClitico, uint8_t persona, uint8_t lectura) {
  const TLecturaEsp* origen = LecturaDePalabra(e, palabra, lectura);
  TColeccion* destino = LecturasDePalabra(e, palabra);
  if (origen == nullptr || destino == nullptr) return false;
  // Plain joining, as in "ir" giving "irse"; no accent or spelling is adjusted before the lookup.
  const std::string texto = std::string(TextoDe(origen->FormaEspanola)) + "se";

  ListaEncontrada encontrados;
  encontrados.lista =
      BuscarPalabraLista(contexto, 0, texto.c_str(), 0, 0, e->TraduccionesDeUsuarioPrimero);
  if (encontrados.lista == nullptr || encontrados.lista->Count() == 0) return false;
  std::vector<TRegistroPalabra> registros;
  for (int32_t k = 0; k < encontrados.lista->Count(); ++k) {
    TRegistroPalabra r;
    if (!encontrados.lista->GetRecord(k, r)) continue;
    r.Flexion[1] = persona;
    // Clitic code 3 is stored as 23, while code 0 leaves the value the dictionary record brought.
    if (codigoClitico != 0) r.Flexion[2] = static_cast<uint8_t>(codigoClitico + 20);
    registros.push_back(r);
  }

  TGrupoVerbalDeLectura grupo;
  grupo.TipoDeGrupoVerbal = origen->TipoDeGrupoVerbal;
  grupo.EsFormaCompuesta = origen->EsFormaCompuesta;
  grupo.TieneGerundio = origen->TieneGerundio;
  grupo.ClaseDeMayusculas = origen->ClaseDeMayusculas;
  grupo.PalabrasAntes = origen->PalabrasAntes;
  grupo.DesplazamientoDelVerbo = origen->DesplazamientoDelVerbo;
  // From here on the fields are set for the pronominal form and not inherited from the model.
  grupo.ConPalabrasPrevias = 1;
  grupo.Negada = 0;
  grupo.ParDeCliticos = parDeCliticos;
  // Marks where the new readings start: with 4 before and 6 after, only indices 4 and 5 get their
  // traits saved, and the older readings keep theirs.
  const int32_t antes = destino->Count;
  // `origen` points into the collection the construction appends to.
  const bool hechas =
      ConstruirLecturas(contexto, e, -1, false, false, palabra, registros, destino, grupo);
  for (int32_t r = antes; r < destino->Count; ++r) {
    if (TLecturaEsp* l = LecturaDeColeccion(destino, r)) GuardarRasgosOriginalesDeLectura(*l);
  }
  return hechas;
}

uint8_t AsegurarLecturaBeAboutTo(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                 int32_t palabra, uint8_t lectura) {
  if (e == nullptr) return 255;
  // Reusing a reading that already has this English form keeps repeated calls from adding
  // duplicates.
  if (ElegirLecturaPorFormaInglesa(e, palabra, 'J', kBeAboutTo)) return e->LecturaSeleccionada;
  TColeccion* lecturas = LecturasDePalabra(e, palabra);
  const TLecturaEsp* origen = LecturaDeColeccion(lecturas, lectura);
  if (origen == nullptr) return 255;

  ListaEncontrada encontrados;
  encontrados.lista = BuscarPalabraLista(contexto, 1, kBeAboutTo, 0, 0, e->TraduccionesDeUsuarioPrimero);
  TRegistroPalabra ingles;
  if (encontrados.lista == nullptr || !encontrados.lista->GetRecord(0, ingles)) return 255;
  // With 254 readings the new one gets index 254, the last usable value; with 255 it would get
  // 255, which callers take as failure. Testing before the reading is created means there is
  // nothing to release on this path.
  if (lecturas->Count >= 255) return 255;  // the index must stay below "none"

  TLecturaEsp* nueva = CrearLecturaComo(origen, 'J', origen->Subcategoria,
                                        origen->RasgoDeSubcategoria, origen->Genero);
  if (nueva == nullptr) return 255;
  // Only the English side is replaced; subcategory and gender stay those of the model reading.
  nueva->FormaInglesa.AssignPChar(ingles.Palabra);
  nueva->PosicionInglesa = ingles.Posicion;
  nueva->ConjugacionInglesa = static_cast<int16_t>(ingles.RasgoIngles1);
  GuardarRasgosOriginalesDeLectura(*nueva);
  lecturas->Agregar(nueva);
  return static_cast<uint8_t>(lecturas->Count - 1);
}

}  // namespace parlino
