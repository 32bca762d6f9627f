/*
 * Decides whether a dictionary entry may be listed under a search's restrictions. ElegirFiltro
 * turns a filter type and a restrictions record into one of four functions with a common
 * signature, for the caller to run on its candidates. FiltrarWild tests grammar, level and phrase
 * shape, then ends in FiltroPorDefecto, which tests the wildcard parts and the technical
 * dictionaries. The record has to be filled beforehand, because the filters rely on the wildcard
 * length and flag that PonerWildCard derives.
 */
#include "wordbank32/Restricciones.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "common/Common_Products.h"
#include "wordbank32/Collation.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/Traducciones.h"

namespace parlino {
namespace {

constexpr std::uint8_t kPalabraDeAdjetivo = 0;
constexpr std::uint8_t kPalabraDeVerbo = 9;
// With WordStructure 1, this PhraseWords accepts phrases of any length.
constexpr std::int32_t kCualquierLongitudDeFrase = 5;
// Entries of this level and above belong to technical subject fields.
constexpr std::uint8_t kPrimerNivelTecnico = 3;

std::bitset<256> Campos(std::initializer_list<int> codigos) {
  std::bitset<256> campos;
  for (int codigo : codigos) campos.set(static_cast<std::size_t>(codigo));
  return campos;
}

// Rows are indexed by product number. A row the constructor does not assign stays empty, so that
// product covers no field.
struct TablaDeCamposTecnicos {
  TablaDeCamposTecnicos() {
    filas[20] = Campos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 32, 50, 72, 79, 87});
    filas[21] = Campos({8, 11});
    filas[22] = Campos({24, 25, 27, 33, 48, 56, 57, 58, 59, 60});
    // The union must follow the three rows it reads. A code added to any of them then reaches rows
    // 1 and 23 as well.
    filas[1] = filas[20] | filas[21] | filas[22];
    filas[23] = filas[1];
  }
  std::array<std::bitset<256>, 24> filas;
  std::bitset<256> vacia;
};

const TablaDeCamposTecnicos& Tabla() {
  static const TablaDeCamposTecnicos tabla;
  return tabla;
}

// A hyphen splits like a space, so "tic-tac" has one separator and counts as a phrase of two
// words.
bool EsSeparador(char c) { return c == ' ' || c == '-'; }

// The value the "Extra Part" restriction compares: the adjective and verb
// subcategories that come in pairs count as the first of their pair.
std::int32_t ValorDeSubcategoria(std::uint8_t parte, std::uint8_t subcategoria) {
  // ExtraParts must hold the first number of a pair: verb subcategory 9 is compared as 8, so a 9
  // there would not select it. An adjective's 9 stays 9.
  if (parte == kPalabraDeAdjetivo) {
    if (subcategoria == 5 || subcategoria == 6) return 5;
    if (subcategoria == 10 || subcategoria == 11) return 10;
  } else if (parte == kPalabraDeVerbo) {
    if (subcategoria == 1 || subcategoria == 2) return 1;
    if (subcategoria == 8 || subcategoria == 9) return 8;
  }
  return subcategoria;
}

bool HaySubcategorias(const TSearchOptions& r) {
  return std::any_of(std::begin(r.ExtraParts), std::end(r.ExtraParts),
                     [](std::int32_t v) { return v != 0; });
}

bool FiltrarWildSinCapturar(const TArchivosDiccionario& contexto, bool ingles,
                            TRegistroPalabra& registro, const TSearchOptions& r) {
  // Bit n of the mask admits part of speech n, so verbs need bit 9. Parts above 15 are refused
  // before the shift, but the default mask skips the whole test and lets them pass.
  if (r.PartsOfSpeech != kDefaultPartsOfSpeech &&
      (registro.ParteDeLaOracion > 15 || (r.PartsOfSpeech >> registro.ParteDeLaOracion & 1) == 0)) {
    return false;
  }
  // Only values above 0 restrict, so the -1 from PonerRestriccionesDefault acts like 0 here.
  if (!ingles && r.Gender > 0 && registro.Genero != r.Gender) return false;
  if (r.Number > 0 && (ingles ? registro.NumeroIngles : registro.Numero) != r.Number) return false;
  if (HaySubcategorias(r)) {
    if (ingles) {
      // An English entry is judged by the subcategory of its first Spanish translation. The value
      // goes into the caller's record and stays there even if a later test rejects the entry.
      const std::int32_t traduccion = ObtenerNumeroPrimeraTraduccion(
          contexto, ingles, registro.Posicion, r, kFiltroRestricciones);
      TRegistroPalabra espanol;
      LeerPosicion(contexto, false, traduccion, espanol);
      registro.Subcategoria = espanol.Subcategoria;
    }
    const std::int32_t valor =
        ValorDeSubcategoria(registro.ParteDeLaOracion, registro.Subcategoria);
    if (std::find(std::begin(r.ExtraParts), std::end(r.ExtraParts), valor) ==
        std::end(r.ExtraParts)) {
      return false;
    }
  }
  // Level n is bit n + 1 of the mask: level 3 reads bit 4. The test runs even with the default
  // mask, so levels above 14 are refused here.
  if (registro.Nivel > 14 || (r.WordLevels >> (registro.Nivel + 1) & 1) == 0) return false;
  if (r.WordStructure != 2) {
    const std::string_view palabra = TextoDePalabra(registro);
    const auto separadores = std::count_if(palabra.begin(), palabra.end(), EsSeparador);
    if (r.WordStructure == 0 && separadores > 0) return false;
    // PhraseWords is a ceiling: with 3, two separators make three words and pass, while three
    // separators make four and fail.
    if (r.WordStructure == 1) {
      if (separadores == 0) return false;
      if (r.PhraseWords != kCualquierLongitudDeFrase && separadores + 1 > r.PhraseWords)
        return false;
    }
  }
  return FiltroPorDefecto(contexto, ingles, registro, r);
}

}  // namespace

TSearchOptions RestriccionesPorDefecto() {
  // Made once: every lookup without restrictions of its own asks for them.
  static const TSearchOptions kPorDefecto = [] {
    TSearchOptions r;
    SetDefaultSearchOptions(r);
    return r;
  }();
  return kPorDefecto;
}

void PonerRestriccionesDefault(TSearchOptions& r) {
  // Saved first because SetDefaultSearchOptions may overwrite it.
  const std::int32_t palabrasDeFrase = r.PhraseWords;
  SetDefaultSearchOptions(r);
  r.Gender = -1;
  r.Number = -1;
  r.PhraseWords = palabrasDeFrase;
}

void PonerWildCard(std::string_view contiene, std::string_view terminaCon, TSearchOptions& r) {
  r.WildcardContain.Assign(contiene);
  r.WildcardFinishWith.Assign(terminaCon);
  // Measured on the stored parts, not the arguments, so the length agrees with what
  // FiltroPorDefecto compares even if Assign shortened a part.
  r.WildcardLength = static_cast<std::int32_t>(r.WildcardContain.View().size() +
                                               r.WildcardFinishWith.View().size());
  r.Wildcards = !r.WildcardContain.Empty() || !r.WildcardFinishWith.Empty() ? 1 : 0;
}

// A Gender of -1 counts as a restriction here, although FiltrarWild does not filter on it; it
// merely selects the fuller filter.
bool HayRestricciones(const TSearchOptions& r) {
  return !r.WildcardContain.Empty() || !r.WildcardFinishWith.Empty() ||
         r.PartsOfSpeech != kDefaultPartsOfSpeech || HaySubcategorias(r) || r.Gender != 0 ||
         r.WordStructure != 2 || r.WordLevels != kAllLevels || r.TranslationLevels != kAllLevels;
}

const std::bitset<256>& CamposTecnicos(std::int32_t producto) {
  const TablaDeCamposTecnicos& tabla = Tabla();
  if (producto < 0 || producto >= static_cast<std::int32_t>(tabla.filas.size())) return tabla.vacia;
  return tabla.filas[static_cast<std::size_t>(producto)];
}

bool CategoriaPermitidaEnDiccionariosInstalados(const TArchivosDiccionario& contexto,
                                                const TRegistroPalabra& registro) {
  if (registro.Nivel < kPrimerNivelTecnico) return true;
  for (std::int32_t i = 0; i < kTechnicalDictionaryCount; ++i) {
    if (contexto.TechnicalDictionaries[static_cast<std::size_t>(i)] == 0) continue;
    if (registro.CampoTematico == 0 ||
        CamposTecnicos(kFirstTechnicalDictionary + i).test(registro.CampoTematico)) {
      return true;
    }
  }
  return false;
}

bool FiltroPorDefecto(const TArchivosDiccionario& contexto, bool, TRegistroPalabra& registro,
                      const TSearchOptions& r) {
  if (r.Wildcards != 0) {
    const std::string_view palabra = TextoDePalabra(registro);
    // The parts may overlap in a short word: with "as" and "sa" the length is 4, so "asa" is
    // refused although it satisfies both tests below.
    if (static_cast<std::int64_t>(palabra.size()) < r.WildcardLength) return false;
    if (!r.WildcardContain.Empty() && !ContieneTexto(palabra, r.WildcardContain.View()))
      return false;
    if (!r.WildcardFinishWith.Empty() && !TerminaCon(palabra, r.WildcardFinishWith.View())) {
      return false;
    }
  }
  return CategoriaPermitidaEnDiccionariosInstalados(contexto, registro);
}

bool FiltroVerbos(const TArchivosDiccionario& contexto, bool, TRegistroPalabra& registro,
                  const TSearchOptions&) {
  return registro.ParteDeLaOracion == kPalabraDeVerbo &&
         CategoriaPermitidaEnDiccionariosInstalados(contexto, registro);
}

bool FiltroTodos(const TArchivosDiccionario&, bool, TRegistroPalabra&, const TSearchOptions&) {
  return true;
}

bool FiltrarWild(const TArchivosDiccionario& contexto, bool ingles, TRegistroPalabra& registro,
                 const TSearchOptions& r) {
  try {
    // A throw costs this one entry and lets the caller's listing go on; its Subcategoria may
    // already have been replaced by then.
    return FiltrarWildSinCapturar(contexto, ingles, registro, r);
  } catch (...) {
    return false;
  }
}

// The returned pointer carries no restrictions, so the filter has to be called with the same
// record that was used to choose it.
FiltroDeEntrada ElegirFiltro(std::int32_t tipoDeFiltro, const TSearchOptions& r) {
  switch (tipoDeFiltro) {
    case kFiltroRestricciones:
      return HayRestricciones(r) ? FiltrarWild : FiltroPorDefecto;
    case kFiltroVerbos:
      return FiltroVerbos;
    case kFiltroTodos:
      return FiltroTodos;
    default:
      return FiltroPorDefecto;
  }
}

}  // namespace parlino
