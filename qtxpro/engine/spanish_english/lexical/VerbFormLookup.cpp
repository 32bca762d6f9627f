/*
 * Turns a Spanish text into its dictionary records, first by undoing conjugation and, if that
 * yields nothing, by trying it as a diminutive. Text is folded to lower case and screened before
 * any lookup, and results are remembered per thread. The other public routines go through
 * RegistrosDeFormaEspanola and differ in how they package, filter or test its records.
 */
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SuffixStripping.h"

namespace parlino {

namespace {

// cp1252 capitals with accents or tilde, folded like A to Z so that a
// sentence in capitals ("CANTÉ") is read like one in lower case.
char Plegada(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  switch (u) {
    case 0xC1: case 0xC9: case 0xCD: case 0xD1: case 0xD3: case 0xDA: case 0xDC:
      // The accented letters also sit 32 apart: 0xC9 (É) becomes 0xE9 (é).
      return static_cast<char>(u + 32);
    default:
      return c;
  }
}

bool EsLetraBuscable(char c) {
  const auto u = static_cast<unsigned char>(c);
  // A space passes, so a text of several words can be looked up; one digit or hyphen rejects the
  // whole text.
  if (u == ' ' || (u >= 'a' && u <= 'z')) return true;
  switch (u) {
    case 0xE1: case 0xE9: case 0xED: case 0xF1: case 0xF3: case 0xFA: case 0xFC:
      return true;
    default:
      return false;
  }
}

// The text in lower case, or empty when it is not looked up.
std::string TextoBuscable(const char* texto) {
  if (texto == nullptr) return {};
  const std::size_t largo = std::strlen(texto);
  // Lengths are in bytes, one per letter in cp1252, so a one-letter word such as "a" gives no
  // records.
  if (largo < 2 || largo > 99) return {};
  std::string t(texto, largo);
  for (char& c : t) {
    c = Plegada(c);
    if (!EsLetraBuscable(c)) return {};
  }
  return t;
}

std::vector<TRegistroPalabra> Desconjugados(TArchivosDiccionario* contexto, const std::string& t,
                                            bool restriccion, bool modoPronominal) {
  std::vector<TRegistroPalabra> registros;
  TBloqueDeDesconjugacion bloque;
  TOpcionesDesconjugacionEspanola o;
  o.Encliticos = true;
  o.Procliticos = modoPronominal;
  o.Pronominales = modoPronominal;
  o.SinTildes = modoPronominal;
  const std::size_t llenos = DesconjugarEspanol(contexto, t.c_str(), bloque, o);
  for (std::size_t k = 0; k < llenos && k < bloque.size() && bloque[k].Posicion != -1; ++k)
    registros.push_back(bloque[k]);
  // The diminutive reading is only a fallback, and the one place where restriccion has an effect.
  if (registros.empty()) {
    for (const TRegistroDeSufijo& r : AnalizarDiminutivo(contexto, t.c_str(), restriccion, true, 0))
      registros.push_back(r.Registro);
  }
  return registros;
}

}  // namespace

std::vector<TRegistroPalabra> RegistrosDeFormaEspanola(TArchivosDiccionario* contexto,
                                                       const char* texto, uint8_t restriccion,
                                                       uint8_t modoPronominal) {
  const std::string t = TextoBuscable(texto);
  if (t.empty() || contexto == nullptr) return {};
  const bool restringida = restriccion != 0;
  const bool pronominal = modoPronominal != 0;
  // Every verb form of every sentence is asked for. The key: the two
  // options as one character, then the text.
  thread_local TRecuerdosDeDiccionario<std::string, std::vector<TRegistroPalabra>> recordadas(4096);
  // The digit runs from '0' to '3': with both options set, "Canto" is kept under "3canto". Leaving
  // an option out would let one mode return the records of another.
  std::string clave(1, static_cast<char>('0' + (restringida ? 1 : 0) + (pronominal ? 2 : 0)));
  clave += t;
  // The lambda reads t because clave has been given away by the move.
  return recordadas.Recordado(contexto, std::move(clave),
                              [&] { return Desconjugados(contexto, t, restringida, pronominal); });
}

// The caller owns the returned list, which is empty, not null, when nothing is found.
TDLLList* BuscarFormaEspanola(TArchivosDiccionario* contexto, const char* texto,
                              uint8_t restriccion, uint8_t modoPronominal) {
  auto* lista = new TDLLList(0, true, false, false);
  lista->AllowDuplicates = true;
  for (const TRegistroPalabra& r : RegistrosDeFormaEspanola(contexto, texto, restriccion, modoPronominal))
    lista->Insert(r);
  return lista;
}

std::vector<TRegistroPalabra> BuscarFormaEspanolaSinTiempo(TArchivosDiccionario* contexto,
                                                           const char* texto) {
  std::vector<TRegistroPalabra> registros = RegistrosDeFormaEspanola(contexto, texto, 1, 0);
  // The filter works on this call's own copy, so the remembered records keep their tensed forms.
  std::erase_if(registros, [](const TRegistroPalabra& r) { return r.Flexion[flexion::kTiempo] != 0; });
  return registros;
}

// A leading space leaves the first word empty, which gives false, as does a one-letter first word.
bool PrimeraPalabraTieneFormas(TArchivosDiccionario* contexto, const char* texto) {
  if (texto == nullptr) return false;
  std::string primera;
  for (const char* c = texto; *c != '\0' && !EsEspacio(*c); ++c) primera.push_back(*c);
  return !RegistrosDeFormaEspanola(contexto, primera.c_str(), 0, 0).empty();
}

}  // namespace parlino
