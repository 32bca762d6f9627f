/*
 * Answers spelling and dictionary questions about words in a sentence, and rewrites texts in place
 * for closing quotes, feminine forms and plurals. The tests that need a single word cut it at a
 * blank or dash, then hand that piece to the dictionary lookups. The feminine and plural routines
 * share one path: copy the text into a roomier buffer, let the bound library change it there, and
 * store the result back. No state is kept here between calls; what the answers depend on is the
 * dictionary context passed in and the binding of DictionaryLibrary.
 */
#include "qtxpro/engine/entry/WordFormationTestsSentenceWord.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/entry/CharacterTests.h"
#include "qtxpro/engine/entry/DictionaryWrappers.h"
#include "qtxpro/engine/entry/VerbGroups.h"
#include "qtxpro/engine/entry/WordUtilities.h"

namespace parlino {
namespace {

bool EsCorteDePalabra(char c) { return c == ' ' || EsGuion(c); }

// Null counts as an empty text. A text that opens with a blank or dash also gives an empty word,
// because the scan stops at index 0.
std::string PrimeraPalabra(const char* texto) {
  std::string t = texto == nullptr ? "" : texto;
  std::size_t fin = 0;
  while (fin < t.size() && !EsCorteDePalabra(t[fin])) ++fin;
  return t.substr(0, fin);
}

}  // namespace

void AdelantarComillaDeCierre(std::string& texto, int32_t lowerBound, int32_t posicion) {
  const auto n = static_cast<int32_t>(texto.size());
  // The sign before the quote and the character before the sign must both lie in the text.
  if (posicion < 3 || posicion > n || posicion - lowerBound <= 1) return;
  // The position is 1-based and the index 0-based, so with position >= 3 the smallest index read
  // below is q - 2 = 0.
  const auto q = static_cast<std::size_t>(posicion - 1);
  // For "end." plus a quote, position 5 gives q = 4: the quote is at 4, the sign at 3 and "d" at
  // 2, so 3 and 4 are swapped. Two signs in a row, as in an ellipsis, leave the text alone.
  if (texto[q] != '"' || !EsSignoDeOracion(texto[q - 1]) || EsSignoDeOracion(texto[q - 2])) return;
  std::swap(texto[q - 1], texto[q]);
}

bool ContieneGuion(const char* texto) {
  for (const char* p = texto; p != nullptr && *p != '\0'; ++p) {
    if (EsGuion(*p)) return true;
  }
  return false;
}

bool FormaVerbalDePrimeraPalabra(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& forma) {
  forma = 0;
  ListaDeBusqueda l(BuscarConDesconjugacion(contexto, PrimeraPalabra(texto).c_str(), 0));
  if (l.lista->Count() == 0) return false;
  // A form code of 20 or more outranks a plain past, whatever the order of the entries, so this
  // search runs over the list before the past forms are considered.
  AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    if (r.Flexion[0] >= 20) {
      forma = r.Flexion[0];
      return true;
    }
    return false;
  });
  // Codes 2 and 3 count as participle 20 when RasgoIngles1 is 0. If neither search matches, the
  // result is still true with forma 0: the word has entries but no form of interest.
  if (forma == 0) {
    AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      if ((r.Flexion[0] == 2 || r.Flexion[0] == 3) && r.RasgoIngles1 == 0) forma = 20;
      return forma != 0;
    });
  }
  return true;
}

bool TerminaEnEd(const char* texto) {
  const std::size_t n = texto == nullptr ? 0 : std::strlen(texto);
  // The length test comes first because it keeps n - 2 inside the text. It also rejects a bare
  // "ed", while "red" passes: this looks at spelling alone.
  return n >= 3 && (texto[n - 2] == 'e' || texto[n - 2] == 'E') &&
         (texto[n - 1] == 'd' || texto[n - 1] == 'D');
}

bool EmpiezaConPreposicion(TArchivosDiccionario* contexto, const char* texto,
                           uint8_t agregadasPrimero) {
  const std::string primera = PrimeraPalabra(texto);
  if (primera.empty()) return false;
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, primera.c_str(), 1, 6, indicador, agregadasPrimero);
}

bool UltimaPalabraEnDiccionario(TArchivosDiccionario* contexto, const char* texto) {
  const std::string t = texto == nullptr ? "" : texto;
  std::size_t corte = std::string::npos;
  // Starting at 1 keeps a leading dash or blank from counting as a cut. Each later cut replaces
  // the earlier one, so the last one remains.
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (EsCorteDePalabra(t[k])) corte = k;
  }
  // "well-known" has its cut at 4 and looks up "known"; "well-" has nothing after the cut and is
  // refused without a lookup.
  if (corte == std::string::npos || corte + 1 >= t.size()) return false;
  ListaDeBusqueda l(BuscarConDesconjugacion(contexto, t.substr(corte + 1).c_str(), 0));
  return l.lista->Count() > 0;
}

namespace {

// The library writes the longer form in place: 20 bytes of room.
std::vector<char> BufferConHolgura(const TTira& texto) {
  const char* t = texto.Data == nullptr ? "" : texto.Data;
  // The extra byte beyond the 20 holds the terminating zero: "casa" gets 4 + 21 = 25 bytes.
  // Filling with zeros also terminates the copy, since memcpy brings over the letters without
  // their end mark.
  std::vector<char> b(std::strlen(t) + 21, '\0');
  std::memcpy(b.data(), t, std::strlen(t));
  return b;
}

}  // namespace

void FemenizarTira(TTira& texto, uint8_t conservarUltima, uint8_t unaMas, uint8_t categoria,
                   uint8_t pararTrasCambio, uint8_t formaDeArticulo, uint8_t simple) {
  // This check must precede the call through the pointer, which is null while the library is not
  // bound.
  if (DictionaryLibrary.Femenizar == nullptr) return;
  std::vector<char> b = BufferConHolgura(texto);
  DictionaryLibrary.Femenizar(b.data(), conservarUltima != 0, unaMas != 0, categoria,
                              pararTrasCambio != 0, formaDeArticulo, simple != 0);
  texto.AssignPChar(b.data());
}

void PluralizarTira(uint8_t ingles, TTira& texto, uint8_t categoria, uint8_t tipoPlural,
                    uint8_t unaMas, uint8_t pararTrasCambio, uint8_t formaDeArticulo,
                    uint8_t consonanteS) {
  if (DictionaryLibrary.Pluralizar == nullptr) return;
  std::vector<char> b = BufferConHolgura(texto);
  // The yes/no arguments are reduced to bool here, so any nonzero value means yes; categoria,
  // tipoPlural and formaDeArticulo are codes and pass unchanged.
  DictionaryLibrary.Pluralizar(ingles != 0, b.data(), categoria, tipoPlural, unaMas != 0,
                               pararTrasCambio != 0, formaDeArticulo, consonanteS != 0);
  texto.AssignPChar(b.data());
}

// TODO(QuitarCorchetes): not built yet; answers "nothing decided".
void QuitarCorchetes(const char*&) {}

}  // namespace parlino
