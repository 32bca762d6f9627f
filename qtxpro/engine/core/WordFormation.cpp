/*
 * Traces English words back to dictionary entries and bends words for gender and number.
 * Comparatives, nouns in -ness and agent nouns are recognised by spelling: an ending is cut, the
 * remaining stem is written to the caller's string, and the stem is adjusted until a lookup or a
 * spelling rule accepts it. Conjugated forms take another path, through BuscarConDesconjugacion,
 * which asks the conjugation library by way of a per-thread memo and returns the records in a new
 * list; the first-word and last-word tests read that list. The feminine and plural functions copy
 * the text to a roomy buffer, let the dictionary library rewrite it there, and store the result
 * back.
 */
#include "qtxpro/engine/core/WordFormation.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {

namespace {

// Words this long are no verb form.
constexpr std::size_t kLargoMaximo = 100;
// Longer texts go to the library only as a single word with one trailing
// blank.
constexpr std::size_t kLargoConBlancos = 50;

TDLLList* ListaNueva() { return new TDLLList(0, true, false, false); }

// A dash cuts a word just as a blank does, so a hyphenated compound counts as several words for
// the first-word and last-word tests.
bool EsCorteDePalabra(char c) { return c == ' ' || EsGuion(c); }

// A null text, or one that starts with a blank or a dash, gives an empty string, so callers have
// to cope with an empty first word.
std::string PrimeraPalabra(const char* texto) {
  std::string t = texto == nullptr ? "" : texto;
  std::size_t fin = 0;
  while (fin < t.size() && !EsCorteDePalabra(t[fin])) ++fin;
  return t.substr(0, fin);
}

// Folds A to Z and leaves accented bytes as they are, whatever the locale.
char MinusculaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The ending in `fin` must be given in lower case, because just the characters of `t` are folded
// before the comparison.
bool TerminaEnSinMayusculas(const std::string& t, const char* fin) {
  const std::size_t n = std::strlen(fin);
  if (t.size() < n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (MinusculaAscii(t[t.size() - n + k]) != fin[k]) return false;
  }
  return true;
}

// With equal lengths, matching the ending means matching the whole word; `b` must be in lower case
// here too.
bool IgualSinMayusculas(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) && TerminaEnSinMayusculas(a, b);
}

// An empty stem counts as no entry and is not looked up, so callers may cut a word down to
// nothing. A `parte` of 0 accepts every part of speech.
bool EsEntrada(TArchivosDiccionario* contexto, const std::string& t, uint8_t parte,
               uint8_t agregadasPrimero) {
  uint8_t indicador = 0;
  return !t.empty() &&
         ExistePalabraEnDiccionario(contexto, t.c_str(), 1, parte, indicador, agregadasPrimero);
}

// A comparative's stem is an entry of any part of speech, but a lower-case
// stem is not a name: "richer" gives "riche", which the case-blind search
// finds as the name "Riche", and no further try then reached "rich".
bool EsRaizDeComparativo(TArchivosDiccionario* contexto, const std::string& raiz,
                         uint8_t agregadasPrimero) {
  if (raiz.empty()) return false;
  ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, raiz.c_str(), 0, 0, agregadasPrimero));
  const bool mayuscula = raiz[0] >= 'A' && raiz[0] <= 'Z';
  return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    return mayuscula || !(r.Palabra[0] >= 'A' && r.Palabra[0] <= 'Z');
  });
}

}  // namespace

// Turns a sign followed by a closing quote into the quote followed by the sign. `posicion` is the
// 1-based place of the quote: for the five characters Yes." with posicion 5 and lowerBound 1, the
// quote and the period change places and the text ends in the period. A run of signs before the
// quote is left alone, as is a quote less than two places after lowerBound.
void AdelantarComillaDeCierre(std::string& texto, int32_t lowerBound, int32_t posicion) {
  const auto n = static_cast<int32_t>(texto.size());
  // The sign before the quote and the character before the sign must both lie in the text.
  if (posicion < 3 || posicion > n || posicion - lowerBound <= 1) return;
  const auto q = static_cast<std::size_t>(posicion - 1);
  if (texto[q] != '"' || !EsSignoDeOracion(texto[q - 1]) || EsSignoDeOracion(texto[q - 2])) return;
  std::swap(texto[q - 1], texto[q]);
}

bool ContieneGuion(const char* texto) {
  for (const char* p = texto; p != nullptr && *p != '\0'; ++p) {
    if (EsGuion(*p)) return true;
  }
  return false;
}

// True means that the library found some record for the first word, not that it is a verb form:
// `forma` can still be 0, so callers need to look at both.
bool FormaVerbalDePrimeraPalabra(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& forma) {
  forma = 0;
  ListaDeBusqueda l(BuscarConDesconjugacion(contexto, PrimeraPalabra(texto).c_str(), 0));
  if (l.lista->Count() == 0) return false;
  AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    if (r.Flexion[0] >= 20) {
      forma = r.Flexion[0];
      return true;
    }
    return false;
  });
  // A second pass, so that a record with inflection 2 or 3 early in the list cannot win over a
  // later one that carries a code of 20 or more.
  if (forma == 0) {
    AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      if ((r.Flexion[0] == 2 || r.Flexion[0] == 3) && r.RasgoIngles1 == 0) forma = 20;
      return forma != 0;
    });
  }
  return true;
}

// A test of spelling alone, with no lookup: "red" passes as well as "walked", while "ed" by itself
// is too short.
bool TerminaEnEd(const char* texto) {
  const std::size_t n = texto == nullptr ? 0 : std::strlen(texto);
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

// Needs at least two words: a single word, or a text that ends in a blank or dash, gives false. In
// "pick up" the last cut is at index 4 and "up" is looked up. A last word of one letter gives
// false, since BuscarConDesconjugacion returns an empty list for it.
bool UltimaPalabraEnDiccionario(TArchivosDiccionario* contexto, const char* texto) {
  const std::string t = texto == nullptr ? "" : texto;
  std::size_t corte = std::string::npos;
  // Starting at 1 keeps a leading blank or dash from counting as a cut between two words.
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (EsCorteDePalabra(t[k])) corte = k;
  }
  if (corte == std::string::npos || corte + 1 >= t.size()) return false;
  ListaDeBusqueda l(BuscarConDesconjugacion(contexto, t.substr(corte + 1).c_str(), 0));
  return l.lista->Count() > 0;
}

namespace {

// The library writes the longer form in place: 20 bytes of room.
std::vector<char> BufferConHolgura(const TTira& texto) {
  const char* t = texto.Data == nullptr ? "" : texto.Data;
  // The extra byte beyond the room is for the terminator; the zero fill supplies it, as the copy
  // below leaves it out.
  std::vector<char> b(std::strlen(t) + 21, '\0');
  std::memcpy(b.data(), t, std::strlen(t));
  return b;
}

}  // namespace

void FemenizarTira(TTira& texto, uint8_t conservarUltima, uint8_t unaMas, uint8_t categoria,
                   uint8_t pararTrasCambio, uint8_t formaDeArticulo, uint8_t simple) {
  // When the library function is not loaded, the text stays as it was and the caller gets no sign
  // of it.
  if (DictionaryLibrary.Femenizar == nullptr) return;
  std::vector<char> b = BufferConHolgura(texto);
  DictionaryLibrary.Femenizar(b.data(), conservarUltima != 0, unaMas != 0, categoria,
                              pararTrasCambio != 0, formaDeArticulo, simple != 0);
  texto.AssignPChar(b.data());
}

// Works as FemenizarTira does, with `ingles` choosing the language: nonzero for English. The
// library edits the copy, never the string's own storage, which may have no room for a longer
// form.
void PluralizarTira(uint8_t ingles, TTira& texto, uint8_t categoria, uint8_t tipoPlural,
                    uint8_t unaMas, uint8_t pararTrasCambio, uint8_t formaDeArticulo,
                    uint8_t consonanteS) {
  if (DictionaryLibrary.Pluralizar == nullptr) return;
  std::vector<char> b = BufferConHolgura(texto);
  DictionaryLibrary.Pluralizar(ingles != 0, b.data(), categoria, tipoPlural, unaMas != 0,
                               pararTrasCambio != 0, formaDeArticulo, consonanteS != 0);
  texto.AssignPChar(b.data());
}

// Blanks outside the brackets are ignored, and a null or all-blank text gives false. Just the
// first and last characters that are not blanks are examined.
bool EstaEntreCorchetes(const char* texto) {
  const std::string t = texto == nullptr ? "" : texto;
  const std::size_t a = t.find_first_not_of(' ');
  const std::size_t b = t.find_last_not_of(' ');
  return a != std::string::npos && t[a] == '[' && t[b] == ']' && b > a;
}

void QuitarCorchetes(TTira& texto) {
  // This test also guarantees that Data is not null and that both brackets exist, which the
  // unguarded steps below rely on.
  if (!EstaEntreCorchetes(texto.Data)) return;
  std::string t = texto.Data;
  // For " [ casa ] " the steps leave " [ casa ]", then " [ casa ", then " [ casa"; the text after
  // the bracket and its blanks is "casa". Brackets with nothing but blanks between them give an
  // empty string.
  t.erase(t.find_last_not_of(' ') + 1);
  t.pop_back();  // "]"
  t.erase(t.find_last_not_of(' ') + 1);
  std::size_t a = t.find('[') + 1;
  while (a < t.size() && t[a] == ' ') ++a;
  texto.AssignString(t.substr(a));
}

// Sets `codigo` to 1 for -er, 2 for -est, 3 for -less and 4 for -er when the token just before is
// "less". Go by the return value: after a failed search `codigo` can still be nonzero and `raiz`
// holds the last stem tried. `indice` is the word's own place in `fichas`, which may be null.
bool BuscarRaizDeComparativo(TArchivosDiccionario* contexto, uint8_t agregadasPrimero,
                             const char* palabra, std::string& raiz, int32_t& codigo,
                             const TColeccion* fichas, int32_t indice) {
  codigo = 0;
  raiz = palabra == nullptr ? "" : palabra;
  const std::string w = raiz;
  if (w.size() >= 4 && TerminaEnSinMayusculas(w, "est")) {
    // Two letters of "est" are cut, and one of "er" below, so that the "e" stays for the first
    // try: "largest" and "larger" both give "large".
    raiz.resize(w.size() - 2);
    codigo = 2;
  } else if (w.size() > 2 && TerminaEnSinMayusculas(w, "er") && !IgualSinMayusculas(w, "ever")) {
    raiz.resize(w.size() - 1);
    codigo = 1;
    if (indice > 0 && fichas != nullptr) {
      const auto* f =
          static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(indice - 1)));
      if (f != nullptr && f->Texto.Data != nullptr && IgualSinMayusculas(f->Texto.Data, "less"))
        codigo = 4;
    }
  } else if (w.size() > 4 && TerminaEnSinMayusculas(w, "less")) {
    raiz.resize(w.size() - 4);
    codigo = 3;
  } else {
    return false;
  }
  if (EsRaizDeComparativo(contexto, raiz, agregadasPrimero)) return true;
  // "less" was cut whole, so what remains is already the plain word ("careless" gives "care") and
  // the spelling changes below do not apply.
  if (codigo == 3) return false;
  // Each try changes the stem further: bigger, bigge, bigg, big.
  if (raiz.size() >= 2 && MinusculaAscii(raiz.back()) == 'e') {
    raiz.pop_back();
    if (EsRaizDeComparativo(contexto, raiz, agregadasPrimero)) return true;
  }
  // Comes after the try without the "e", so a stem that really ends in a double letter is found
  // first: "taller" gives "talle", then "tall", before "tal" could be tried.
  if (raiz.size() > 2 &&
      MinusculaAscii(raiz[raiz.size() - 1]) == MinusculaAscii(raiz[raiz.size() - 2])) {
    raiz.pop_back();
    if (EsRaizDeComparativo(contexto, raiz, agregadasPrimero)) return true;
  }
  // Handles "happiest": "happie", then "happi", then "happy".
  if (raiz.size() >= 2 && MinusculaAscii(raiz.back()) == 'i') {
    raiz.back() = 'y';
    if (EsRaizDeComparativo(contexto, raiz, agregadasPrimero)) return true;
  }
  return false;
}

// `raiz` and `plural` are left untouched when the ending does not fit, but are already written
// when the ending fits and the lookup fails.
bool EsSustantivoEnNess(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                        uint8_t& plural, uint8_t agregadasPrimero) {
  const std::string w = palabra == nullptr ? "" : palabra;
  if (w.size() >= 7 && TerminaEnSinMayusculas(w, "nesses")) {
    plural = 1;
    raiz = w.substr(0, w.size() - 6);
  } else if (w.size() >= 5 && TerminaEnSinMayusculas(w, "ness")) {
    plural = 0;
    raiz = w.substr(0, w.size() - 4);
  } else {
    return false;
  }
  // Restores the "y" that the suffix changed: "happiness" is cut to "happi" and looked up as
  // "happy".
  if (!raiz.empty() && MinusculaAscii(raiz.back()) == 'i') raiz.back() = 'y';
  return EsEntrada(contexto, raiz, 0, agregadasPrimero);
}

// True does not always mean that `raiz` is an entry. The -tor branch and the stem in "e" are
// looked up as part 9, whereas the shortened stems further down are returned on spelling alone, so
// a caller that needs an entry has to look up `raiz` itself.
bool EsSustantivoAgente(TArchivosDiccionario* contexto, const char* palabra, std::string& raiz,
                        uint8_t& plural, uint8_t agregadasPrimero) {
  const std::string w = palabra == nullptr ? "" : palabra;
  raiz = w;
  if ((w.size() >= 4 && TerminaEnSinMayusculas(w, "tor")) ||
      (w.size() >= 5 && TerminaEnSinMayusculas(w, "tors"))) {
    plural = TerminaEnSinMayusculas(w, "s") ? 1 : 0;
    // "creator" loses two letters and "creators" three, which leaves "creat" for both; the added
    // "e" makes "create".
    raiz = w.substr(0, w.size() - (plural != 0 ? 3 : 2)) + "e";
    return EsEntrada(contexto, raiz, 9, agregadasPrimero);
  }
  if (w.size() > 2 && TerminaEnSinMayusculas(w, "rs")) {
    plural = 1;
    raiz = w.substr(0, w.size() - 2);
  } else if (w.size() > 1 && TerminaEnSinMayusculas(w, "r")) {
    plural = 0;
    raiz = w.substr(0, w.size() - 1);
  } else {
    return false;
  }
  // The stem with its "e" goes first because a lookup can confirm it: "writer" gives "write". When
  // that fails, as for "worke" from "worker", the "e" is dropped and "work" is returned.
  if (!raiz.empty() && MinusculaAscii(raiz.back()) == 'e' &&
      EsEntrada(contexto, raiz, 9, agregadasPrimero)) {
    return true;
  }
  if (raiz.size() > 1 && MinusculaAscii(raiz.back()) == 'e') {
    raiz.pop_back();
    return true;
  }
  if (raiz.size() > 1 && MinusculaAscii(raiz.back()) == 'i') {
    raiz.back() = 'y';
    return true;
  }
  if (raiz.size() >= 3 &&
      MinusculaAscii(raiz[raiz.size() - 1]) == MinusculaAscii(raiz[raiz.size() - 2])) {
    raiz.pop_back();
    return true;
  }
  return false;
}

// The last separator has to be a blank: "follow-up call" goes on to the lookup, "call follow-up"
// does not. The whole text is looked up, not its last word.
bool EsSustantivoCompuestoConEspacio(TArchivosDiccionario* contexto, const char* texto) {
  const std::string t = texto == nullptr ? "" : texto;
  const std::size_t corte = t.find_last_of(" -\x96\x97");
  if (corte == std::string::npos || t[corte] != ' ') return false;
  return EsEntrada(contexto, t, 7, 0);
}

namespace {

std::vector<TRegistroPalabra> DesconjugarAhora(TArchivosDiccionario* contexto,
                                               const std::string& palabra, bool agregadasPrimero) {
  TBloqueDeDesconjugacion bloque;
  // Marks every slot as unused before the call, so the loop below ends at the first slot that the
  // de-conjugation did not fill.
  for (TRegistroPalabra& r : bloque) r.Posicion = -1;
  DesconjugarIngles(contexto, palabra.c_str(), bloque, agregadasPrimero);
  std::vector<TRegistroPalabra> registros;
  for (const TRegistroPalabra& r : bloque) {
    if (r.Posicion == -1) break;
    registros.push_back(r);
  }
  return registros;
}

// Every word of a sentence is de-conjugated, many more than once (the word
// list, the verb groups, the expressions) and the commonest in every
// sentence, and the library's analysis costs some fifteen thousand
// instructions a word. A search refused while another runs on the context
// is no answer to keep.
std::vector<TRegistroPalabra> EntradasDesconjugadas(TArchivosDiccionario* contexto,
                                                    const std::string& palabra,
                                                    bool agregadasPrimero) {
  const auto desconjugar = reinterpret_cast<const void*>(ConjugationLibrary.DLLDesconjugarIngles);
  const auto buscar = reinterpret_cast<const void*>(DictionaryLibrary.BuscarPalabra);
  const auto leer = reinterpret_cast<const void*>(DictionaryLibrary.LeerPosicion);
  // In these cases the answer is worked out directly and not remembered; the test must come before
  // the memo is touched.
  if (contexto == nullptr || contexto->BusquedaEnCurso || desconjugar == nullptr)
    return DesconjugarAhora(contexto, palabra, agregadasPrimero);
  // One memo per thread, so threads share no entries and need no lock here.
  thread_local TRecuerdosDeDiccionario<std::string, std::vector<TRegistroPalabra>> recordadas(4096);
  // The search order is part of the key, since it can change the records: "went" is kept as
  // "0went" or "1went". A flag of fixed length in front cannot be confused with the word.
  std::string clave(1, agregadasPrimero ? '1' : '0');
  clave += palabra;
  return recordadas.Recordado(
      contexto, std::move(clave),
      [&] { return DesconjugarAhora(contexto, palabra, agregadasPrimero); },
      {desconjugar, buscar, leer});
}

}  // namespace

// Never returns null: a refused word gives an empty list, so callers can read Count at once. The
// list is newly made for each call, even when the records come from the memo, and belongs to the
// caller.
TDLLList* BuscarConDesconjugacion(TArchivosDiccionario* contexto, const char* palabra,
                                  uint8_t agregadasPrimero) {
  TDLLList* lista = ListaNueva();
  const std::size_t largo = palabra == nullptr ? 0 : std::strlen(palabra);
  if (largo < 2 || largo >= kLargoMaximo) return lista;
  std::string copia(palabra, largo);
  // Lower case before the lookup also lets "Went" and "went" share one remembered answer.
  for (char& c : copia) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  if (copia.size() >= kLargoConBlancos) {
    // Only a single word with one trailing blank; the blank is cut for the
    // call (the library takes no longer text).
    const std::size_t blanco = copia.find(' ');
    // The first blank must be the last character, so a long text with two trailing blanks is
    // refused as well. A long word without a blank passes unchanged.
    if (blanco != std::string::npos && blanco != copia.size() - 1) return lista;
    if (blanco != std::string::npos) copia.pop_back();
  }
  for (const TRegistroPalabra& r : EntradasDesconjugadas(contexto, copia, agregadasPrimero != 0))
    lista->Insert(r);
  return lista;
}

}  // namespace parlino
