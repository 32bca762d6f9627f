/*
 * Compares, searches and classifies cp1252 text, looks words up in the dictionary and changes the
 * case of output text. The functions that accept several apostrophes rest on ConApostrofos, which
 * varies only the second text: the straight apostrophe has to be there, and the order of arguments
 * matters. Comparisons built on CompararPlegado fold a-z only, while the headword and dash
 * comparisons use the Spanish case functions. The dictionary tests get a result list that they
 * must hand back through TerminarListaDeBusqueda.
 */
#include "qtxpro/engine/core/TextUtilities.h"

#include <cstring>
#include <string>

#include "common/CaracteresEspanoles.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"

namespace parlino {
namespace {

// Needed before comparing with codes above 127: where char is signed, '\xA0' is -96 and would not
// equal 160.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

unsigned char PlegarAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : Byte(c);
}

// Compares at most n characters (n < 0: the whole texts, terminators
// included), folding a-z.
int32_t CompararPlegado(const char* a, const char* b, int32_t n) {
  for (int32_t k = 0; n < 0 || k < n; ++k) {
    const unsigned char ca = PlegarAscii(a[k]);
    const unsigned char cb = PlegarAscii(b[k]);
    if (ca != cb) return static_cast<int32_t>(ca) - static_cast<int32_t>(cb);
    if (ca == 0) return 0;
  }
  return 0;
}

constexpr char kVariantesDeApostrofo[] = {'\x92', '\x91', '\x60', '\xB4'};

// Runs `comparar` on `b` and, while it does not answer 0, on copies of `b`
// whose first apostrophe is each of the typographic forms in turn.
template <typename F>
int32_t ConApostrofos(const char* b, F comparar) {
  int32_t r = comparar(b);
  if (r == 0) return 0;
  const char* apostrofo = std::strchr(b, '\'');
  if (apostrofo == nullptr) return r;
  std::string copia(b);
  const auto k = static_cast<std::size_t>(apostrofo - b);
  for (char variante : kVariantesDeApostrofo) {
    copia[k] = variante;
    r = comparar(copia.c_str());
    if (r == 0) return 0;
  }
  return r;
}

const char* Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

}  // namespace

bool NoEsComaEntreDigitos(const char* texto, int32_t p) {
  if (texto == nullptr || p <= 0) return true;
  const auto n = static_cast<int32_t>(std::strlen(texto));
  // The last character has no right neighbour. In "1,5" only p = 1 gets past both guards, and the
  // answer is false.
  if (p >= n - 1) return true;
  return !(texto[p] == ',' && EsDigito(texto[p - 1]) && EsDigito(texto[p + 1]));
}

bool EsPalabraDelDiccionario(TArchivosDiccionario* contexto, const char* palabra) {
  if (palabra == nullptr || *palabra == '\0') return false;
  TDLLList* lista = BuscarPalabraLista(contexto, 1, palabra, 0, 0, 1);
  bool hallada = false;
  // The loop ends through `hallada` and not by a return, so the list is always handed back below.
  for (int32_t k = 0; k < lista->Count() && !hallada; ++k) {
    TRegistroPalabra r;
    if (!lista->GetRecord(k, r)) continue;
    const std::string titulo(TextoDePalabra(r));
    // Equal lengths are required first; this also keeps palabra[i] inside the word in the loop
    // below.
    hallada = titulo.size() == std::strlen(palabra);
    for (std::size_t i = 0; hallada && i < titulo.size(); ++i) {
      hallada = MayusculaEspanol(titulo[i]) == MayusculaEspanol(palabra[i]);
    }
  }
  TerminarListaDeBusqueda(lista);
  return hallada;
}

bool TieneEntradaDeCategoria(TArchivosDiccionario* contexto, const char* palabra, char letra,
                             uint8_t sub, uint8_t indicador) {
  if (palabra == nullptr || *palabra == '\0') return false;
  const auto parte = static_cast<uint8_t>(letra - 'A');
  TDLLList* lista = BuscarPalabraLista(contexto, 1, palabra, 0, 0, indicador);
  bool hallada = false;
  for (int32_t k = 0; k < lista->Count() && !hallada; ++k) {
    TRegistroPalabra r;
    if (!lista->GetRecord(k, r) || r.ParteDeLaOracion != parte) continue;
    TRegistroPalabra traduccion;
    // With `sub` 255 the translation is not fetched at all; otherwise an entry whose fetch fails
    // does not count and the search goes on.
    hallada = sub == 255 || (SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, parte,
                                                                    traduccion, 1, indicador) &&
                             traduccion.Subcategoria == sub);
  }
  TerminarListaDeBusqueda(lista);
  return hallada;
}

bool TerminaEnTexto(const TTira& tira, const char* texto, int32_t n) {
  if (texto == nullptr || n < 0) return false;
  const char* t = Texto(tira);
  const auto largo = static_cast<int32_t>(std::strlen(t));
  // A buffer that is exactly the ending does not count: with n = 3, "going" ends in "ing" but
  // "ing" itself does not. The tail is compared with the whole of `texto`, so n has to be its
  // length.
  if (largo <= n) return false;
  return CompararConApostrofos(t + (largo - n), texto) == 0;
}

bool CoincidenMayusculas(const char* escrito, const char* entrada, bool alInicio) {
  if (escrito == nullptr || entrada == nullptr) return false;
  bool hayMinuscula = false;
  bool hayMayuscula = false;
  for (const char* p = entrada; *p != '\0'; ++p) {
    if (SpanishLowerCase(*p) != *p) hayMayuscula = true;
    if (SpanishUpCase(*p) != *p) hayMinuscula = true;
  }
  // Here only case is judged: the letters have not been compared, so the caller must already know
  // that the words match.
  if (!hayMayuscula || !hayMinuscula) return true;
  const bool inicialEscrita = SpanishLowerCase(escrito[0]) != escrito[0];
  for (std::size_t k = 0;; ++k) {
    const char e = escrito[k];
    const char h = entrada[k];
    // Texts of different length fail here, when one ends before the other.
    if (e == '\0' || h == '\0') return e == h;
    if (e == h) continue;
    const bool inicioDePalabra = k == 0 || entrada[k - 1] == ' ';
    const bool mayusculaPorMinuscula = SpanishLowerCase(e) == h && e != h;
    // For the headword "Roman numeral" the written "Roman Numeral" passes, since N starts a word
    // and the text has an initial capital; "Roman nUmeral" fails. A written lower-case letter
    // never stands for a capital.
    const bool permitido = (k == 0 && alInicio) || (inicioDePalabra && inicialEscrita);
    if (!(mayusculaPorMinuscula && permitido)) return false;
  }
}

bool CompararConGuionPorEspacio(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (;; ++a, ++b) {
    char ca = *a;
    // Works one way only: "well-known" as `a` matches "well known" as `b`, but not the reverse. A
    // dash facing the same dash is left alone and matches as itself.
    if ((ca == '-' || ca == '\x96' || ca == '\x97') && *b == ' ') ca = ' ';
    if (SpanishUpCase(ca) != SpanishUpCase(*b)) return false;
    if (ca == '\0') return true;
  }
}

int32_t BuscarConApostrofos(const char* texto, const char* parte) {
  if (texto == nullptr || parte == nullptr) return -1;
  int32_t posicion = -1;
  // The search is case-sensitive. The callback answers 1 to have the next form tried and 0 to
  // stop. A form is sought through the whole text before the next, so a straight apostrophe late
  // in the text wins over a typographic one earlier on. An empty `parte` is found at 0.
  ConApostrofos(parte, [&](const char* p) {
    const char* hallado = std::strstr(texto, p);
    if (hallado == nullptr) return 1;
    posicion = static_cast<int32_t>(hallado - texto);
    return 0;
  });
  return posicion;
}

namespace {

// CompararPlegado under ConApostrofos. A difference met before any
// apostrophe of `b` is met at the same place, with the same characters,
// by every form of the apostrophe, so that answer stands; only texts
// compared up to an apostrophe try its forms.
int32_t CompararPlegadoConApostrofos(const char* a, const char* b, int32_t n) {
  for (int32_t k = 0; n < 0 || k < n; ++k) {
    if (b[k] == '\'') {
      // Starts again from the first character, because each form is compared as a complete text:
      // "don\x92t" against "don't" fails with the straight form and gives 0 with the first
      // variant.
      return ConApostrofos(b, [&](const char* p) { return CompararPlegado(a, p, n); });
    }
    const unsigned char ca = PlegarAscii(a[k]);
    const unsigned char cb = PlegarAscii(b[k]);
    if (ca != cb) return static_cast<int32_t>(ca) - static_cast<int32_t>(cb);
    if (ca == 0) return 0;
  }
  return 0;
}

}  // namespace

int32_t CompararInicioConApostrofos(const char* a, const char* b, int32_t n) {
  // Two null pointers count as equal; a null against a text gives 1, which carries no order.
  if (a == nullptr || b == nullptr) return a == b ? 0 : 1;
  return CompararPlegadoConApostrofos(a, b, n);
}

int32_t CompararConApostrofosCompleto(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : 1;
  return CompararPlegadoConApostrofos(a, b, -1);
}

void UnirApostrofoPlural(TTira& tira) {
  if (tira.Data == nullptr) return;
  std::string t(tira.Data);
  // The bound is tested against the current size, since each erase shortens the text. Just one
  // blank is taken out: "dogs ' tail" becomes "dogs' tail", but with two blanks before the
  // apostrophe nothing changes.
  for (std::size_t k = 0; k + 2 < t.size(); ++k) {
    if (t[k] == 's' && (t[k + 1] == ' ' || t[k + 1] == '\xA0') && t[k + 2] == '\'') {
      t.erase(k + 1, 1);
    }
  }
  tira.AssignPChar(t.c_str());
}

bool EsTextoDeComa(const char* texto) {
  if (texto == nullptr) return false;
  for (const char* c : {",", "...", "?\",", "!\",", "!\" "}) {
    if (std::strcmp(texto, c) == 0) return true;
  }
  return false;
}

// Not interchangeable with EsTextoDeComa: a question mark, quotation mark and blank pass here but
// not there.
bool EsPuntuacionDeComa(const TTira& tira) {
  const char* t = Texto(tira);
  // Asked of every sense in the category tests: most texts fail on their
  // first character.
  if (t[0] != ',' && t[0] != '.' && t[0] != '?' && t[0] != '!') return false;
  for (const char* c : {",", "...", "?\" ", "?\",", "!\" ", "!\","}) {
    if (std::strcmp(t, c) == 0) return true;
  }
  return false;
}

void AnexarTexto(std::string& destino, const char* texto) {
  if (texto != nullptr) destino += texto;
}

int32_t ContarCategoriasDesde(const CadenaDeLetras& letras, int32_t pos) {
  // A negative position counts from the start; one above kUltimaPalabra gives 0 before the text is
  // touched.
  if (pos < 0) pos = 0;
  if (pos > kUltimaPalabra) return 0;
  return static_cast<int32_t>(std::strlen(letras.Texto() + pos));
}

bool EsEspacio(char c) { return c == ' ' || Byte(c) == 160; }

bool TieneLetraAntesDeEspacio(const char* texto) {
  if (texto == nullptr) return false;
  // Only blank 32 ends the scan; a no-break space is passed over. "123 abc" gives false, as the
  // letters come after the blank.
  for (const char* c = texto; *c != '\0' && *c != ' '; ++c) {
    const unsigned char u = Byte(*c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0) return true;
  }
  return false;
}

// The straight quotes 34 and 39 are in this set and in the closing one, so for them a true answer
// does not tell which side they stand on.
bool EsComillaDeApertura(char c) {
  switch (Byte(c)) {
    case 34:
    case 39:
    case 145:
    case 147:
    case 171:
    case 180:
      return true;
    default:
      return false;
  }
}

bool EsComillaDeCierre(char c) {
  switch (Byte(c)) {
    case 34:
    case 39:
    case 96:
    case 146:
    case 148:
    case 187:
      return true;
    default:
      return false;
  }
}

bool EsTextoComillaDeApertura(const TTira& tira) {
  const char* t = Texto(tira);
  // t[0] is tested before t[1] is read, so an empty text, or a null buffer read as one, is not
  // read past its end.
  return t[0] != '\0' && t[1] == '\0' && EsComillaDeApertura(t[0]);
}

bool EsTextoComillaDeCierre(const TTira& tira) {
  const char* t = Texto(tira);
  return t[0] != '\0' && t[1] == '\0' && EsComillaDeCierre(t[0]);
}

void CopiarEntradaDeSintagma(TExpresionCandidata& destino, const TExpresionCandidata& origen) {
  destino = origen;
}

void AplicarMayusculasATexto(uint8_t primeraSolo, TTira& tira, uint8_t tipo, uint8_t cadaPalabra) {
  if (tira.Data == nullptr || tipo == 0) return;
  std::string t(tira.Data);
  const bool todasLasPalabras = primeraSolo == 0 || cadaPalabra != 0;
  // A single word is the last one, the one that runs into what the caller writes next: the
  // text before a proper name ends in a blank ("de ") and keeps its case, a prefix written
  // straight before the name ("pre") takes the name's capital.
  std::size_t desde = 0;
  // With "de la" the change starts at 3 and kind 1 gives "de La"; with "de " it starts at the end
  // and nothing changes.
  if (!todasLasPalabras) {
    const std::size_t separador = t.find_last_of(" -");
    desde = separador == std::string::npos ? 0 : separador + 1;
  }
  // True at the outset because `desde` is the start of the text or the place right after a
  // separator.
  bool inicioDePalabra = true;
  for (std::size_t i = desde; i < t.size(); ++i) {
    char& c = t[i];
    const bool separador = c == ' ' || c == '-';
    if (tipo == 1) {
      // Kind 1 raises a-z only, so an initial é stays as it is; kind 2 goes through SpanishUpCase.
      if (inicioDePalabra && !separador && c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    } else if (tipo == 2) {
      c = SpanishUpCase(c);
    }
    inicioDePalabra = separador;
  }
  tira.AssignPChar(t.c_str());
}

}  // namespace parlino
