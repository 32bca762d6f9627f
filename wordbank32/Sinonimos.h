// Synonyms are computed, not stored: the entries reached by translating an
// entry and translating the results back, ranked by how often each was
// reached. Also the thesaurus's wider search (the synonyms' translations,
// counted) and the best synonym kept in an entry's MejorSinonimo.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"
#include "wordbank32/Traducciones.h"

namespace parlino {

// The limits of the gatherings: the wide one (the best synonym, the
// thesaurus's large search) and the short one.
inline constexpr std::int32_t kLimiteGrande = 30000;
inline constexpr std::int32_t kLimiteCorto = 20;

// The synonyms of the entry at `posicion`: for each of its translations, in
// order, while fewer than `limite` entries have been gathered, the
// translations back into the entry's language are gathered by position,
// each entry once with a count of the further times it was reached (an
// entry with the headword of one gathered before counts as that one). Then
// they are ranked: most reached first, ties by position, one entry per
// headword; Spanish synonyms keep only the entry's part of speech. The entry
// itself may be among them. Empty when the entry has no translations.
// soloPrimera applies to the entry's own translations only.
std::vector<TRegistroPalabra> Sinonimos(const TArchivosDiccionario& contexto, bool ingles,
                                        std::int32_t posicion, std::int32_t limite,
                                        const OpcionesDeTraduccion& opciones,
                                        const TSearchOptions& restricciones);

// The thesaurus's search from an entry of the language `ingles`: the
// synonyms in that language (`limite` as in Sinonimos), and the other
// language's words reached from those synonyms of part of speech `parte`,
// counted as BuscarYContarEnLista counts them, until the count of repeated
// words or the number of words reaches the limit; ranked as the synonyms.
// The limit is kLimiteGrande when `grande`, else kLimiteCorto. Nothing when
// the entry cannot be read.
struct ResultadoDeMasSinonimos {
  std::vector<TRegistroPalabra> espanoles;
  std::vector<TRegistroPalabra> ingleses;
};
std::optional<ResultadoDeMasSinonimos> MasSinonimos(const TArchivosDiccionario& contexto,
                                                    bool ingles, std::int32_t posicion,
                                                    std::uint8_t parte, bool grande,
                                                    const OpcionesDeTraduccion& opciones,
                                                    const TSearchOptions& restricciones);

// The best synonym of the entry at `posicion`: of its synonyms (kLimiteGrande,
// every translation's level tested), the first, or the second when the first
// has the entry's very headword; 0 when fewer than two were found.
std::int32_t MejorSinonimo(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                           bool agregadasPrimero, const TSearchOptions& restricciones);
// Stores MejorSinonimo in the entry and writes it back (which a main entry's
// read-only file refuses). Failures are swallowed.
void BuscarYGuardarMejorSinonimo(const TArchivosDiccionario& contexto, bool ingles,
                                 std::int32_t posicion, bool agregadasPrimero,
                                 const TSearchOptions& restricciones);

// The index of the item with the record's Posicion (an integer list: the
// item equal to it), -1 when absent. With `contar` and the item found, its
// Repeticiones is raised, and `contador` too when that was 0 before.
std::int32_t BuscarYContarEnLista(TDLLList& lista, const TRegistroPalabra& registro, bool contar,
                                  std::int32_t& contador);

}  // namespace parlino
