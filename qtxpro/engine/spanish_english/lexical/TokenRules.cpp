/*
 * Answers the lexical pass's questions about one Spanish token or word, and rewrites the token
 * lists where signs or dates call for it. The list rules reach tokens through FichaEn, which turns
 * a missing neighbour into null, and delete them through one routine that works on both lists.
 * UnirFecha and TratarSimboloDeToken change the sentence; the word splitters at the end only
 * return pieces of text and leave the lists alone. Deleting moves later tokens down one index, so
 * a caller must look again at its index after a change.
 */
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {
namespace {

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// Parallel to kMesesIngleses: the same position in both tables is the same month, and position
// plus one is the month number. The thirteenth entry is the second spelling of September, so entry
// 13 of the English table repeats "September".
constexpr const char* kMesesEspanoles[] = {
    "enero", "febrero", "marzo",     "abril",   "mayo",      "junio",     "julio",
    "agosto", "septiembre", "octubre", "noviembre", "diciembre", "setiembre"};
constexpr const char* kMesesIngleses[] = {
    "January", "February", "March",    "April",    "May",      "June",     "July",
    "August",  "September", "October", "November", "December", "September"};

struct TPrefijo {
  const char* Texto;
  bool Unible;  // a token that is exactly the prefix may join the next token
};
// Order matters, because BuscarPrefijo stops at the first match and its result is the position
// plus one. A longer prefix stands before a shorter one that it begins with: "extra" before "ex",
// "retro" before "re", "uni" before "un", "mismo" before "mis". Inserting an entry renumbers those
// after it.
constexpr TPrefijo kPrefijos[] = {
    {"extra", true}, {"bi", true},    {"retro", true}, {"uni", true},   {"poco", false},
    {"pro", true},   {"pre", true},   {"sub", true},   {"tri", true},   {"anti", true},
    {"archi", true}, {"auto", true},  {"hipo", true},  {"meta", true},  {"mono", true},
    {"sobre", true}, {"poli", true},  {"post", true},  {"semi", true},  {"mismo", true},
    {"vice", true},  {"ex", true},    {"hiper", true}, {"infra", true}, {"inter", true},
    {"re", true},    {"super", true}, {"supra", true}, {"trans", true}, {"ultra", true},
    {"bajo", false}, {"contra", true}, {"multi", true}, {"mis", true},  {"un", true},
    {"maxi", true},  {"mini", true},  {"neo", true},   {"ciber", true},
    {"electr\xF3nico", true}};

// A whole number of at most eight digits, or -1.
int64_t NumeroEntero(const TFicha* f) {
  // A null token also gives -1, so callers pass the result of FichaEn straight in. The eight-digit
  // limit keeps the sum below at 99999999 or less; "05" gives 5.
  if (f == nullptr || f->Tipo != 1) return -1;
  const char* t = TextoDe(f->Texto);
  const std::size_t n = std::strlen(t);
  if (n == 0 || n > 8) return -1;
  int64_t valor = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    valor = valor * 10 + (t[i] - '0');
  }
  return valor;
}

// One or two characters, all of them dashes. TratarSimboloDeToken joins only these to the word
// before.
bool EsGuionCorto(const TFicha* f) {
  if (f == nullptr) return false;
  const char* t = TextoDe(f->Texto);
  const std::size_t n = std::strlen(t);
  if (n == 0 || n >= 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!EsGuion(t[i])) return false;
  }
  return true;
}

// Dashes of whatever length. The size test turns away an empty text, which the loop alone would
// accept.
bool EsGuionDeTexto(const TFicha* f) {
  if (f == nullptr || f->Texto.Size() <= 1) return false;
  for (const char* c = TextoDe(f->Texto); *c != '\0'; ++c) {
    if (!EsGuion(*c)) return false;
  }
  return true;
}

}  // namespace

// Negative indexes and a null list are accepted and give null, so callers can ask for `indice - 1`
// or `indice + 1` without checking the ends first.
TFicha* FichaEn(const TColeccion* fichas, int32_t indice) {
  if (fichas == nullptr || indice < 0 || indice >= fichas->Count) return nullptr;
  return static_cast<TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(indice)));
}

// Each list is checked by itself, so an index present in only one of them is still removed there.
// The lists must hold separate TFicha objects, since each is freed here. Pointers to the deleted
// tokens are dead afterwards, and the next token now stands at `indice`.
void BorrarFichaDeAmbasListas(TRegGlobalEsp* estado, int32_t indice) {
  if (estado == nullptr) return;
  for (TColeccion* lista : {estado->FichasDeTrabajo, estado->Fichas}) {
    if (TFicha* f = FichaEn(lista, indice)) {
      lista->BorrarEn(static_cast<uint16_t>(indice));
      delete f;
    }
  }
}

bool TokenTieneDigito(const TRegGlobalEsp* estado, int32_t indice) {
  const TFicha* f = estado == nullptr ? nullptr : FichaEn(estado->FichasDeTrabajo, indice);
  if (f == nullptr || f->Tipo != 1) return false;
  for (const char* c = TextoDe(f->Texto); *c != '\0'; ++c) {
    if (std::isdigit(static_cast<unsigned char>(*c))) return true;
  }
  return false;
}

// Only the kind of character is tested, not its place or grouping, so "1.999,50" passes.
bool TokenEsNumerico(const TRegGlobalEsp* estado, int32_t indice) {
  const TFicha* f = estado == nullptr ? nullptr : FichaEn(estado->FichasDeTrabajo, indice);
  if (f == nullptr || f->Tipo != 1 || f->Texto.Size() <= 1) return false;
  for (const char* c = TextoDe(f->Texto); *c != '\0'; ++c) {
    if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != ',' && *c != '.') return false;
  }
  return true;
}

int32_t NumeroDeMes(const char* texto) {
  if (texto == nullptr) return 0;
  // Asked for every word: a month whose first letter the word does not
  // share (either case; every month starts with a small a-z letter and none
  // holds an apostrophe) is passed without the comparison.
  static_assert([] {
    for (const char* mes : kMesesEspanoles) {
      if (mes[0] < 'a' || mes[0] > 'z') return false;
      for (const char* c = mes; *c != '\0'; ++c) {
        if (*c == '\'') return false;
      }
    }
    return true;
  }());
  // Setting bit 0x20 lowers an ASCII capital: "M" (0x4D) becomes "m" (0x6D). An empty text becomes
  // a blank, which begins no month, so it falls through to 0.
  const char inicial = static_cast<char>(texto[0] | 0x20);
  for (int32_t m = 0; m < 13; ++m) {
    if (inicial == kMesesEspanoles[m][0] && Igual(texto, kMesesEspanoles[m])) return m + 1;
  }
  return 0;
}

const char* NombreInglesDeMes(int32_t mes) { return mes >= 1 && mes <= 13 ? kMesesIngleses[mes - 1] : ""; }

// Walks `k` over an optional day, "de", the month, "de" or ",", and a year, and touches the lists
// only once the date is accepted. For "5 de mayo de 1999" at index 0, the day leaves k at 1, "de"
// at 2, the month at 3, "de" at 4, and the year sets fin to 5.
bool UnirFecha(TRegGlobalEsp* estado, int32_t a, std::string& textoIngles) {
  textoIngles.clear();
  if (estado == nullptr) return false;
  const TColeccion* fichas = estado->FichasDeTrabajo;
  int32_t k = a;
  int64_t dia = 0;
  int32_t mes = 0;
  int64_t anio = 0;
  const int64_t numero = NumeroEntero(FichaEn(fichas, k));
  // A number outside 1 to 31 leaves `k` on the same token, which then fails as a month, so no date
  // is found.
  if (numero >= 1 && numero <= 31) {
    dia = numero;
    ++k;
    if (const TFicha* f = FichaEn(fichas, k); f != nullptr && Igual(TextoDe(f->Texto), "de")) ++k;
  }
  if (const TFicha* f = FichaEn(fichas, k); f != nullptr && f->Tipo == 1) {
    mes = NumeroDeMes(TextoDe(f->Texto));
    if (mes != 0) {
      ++k;
      if (const TFicha* g = FichaEn(fichas, k);
          g != nullptr && (Igual(TextoDe(g->Texto), "de") || std::strcmp(TextoDe(g->Texto), ",") == 0)) {
        ++k;
      }
    }
  }
  bool conAnio = false;
  int32_t fin = k;  // one past the last token of the date
  if (mes != 0) {
    const int64_t posibleAnio = NumeroEntero(FichaEn(fichas, k));
    if (posibleAnio >= 0 && posibleAnio < 99999999) {
      anio = posibleAnio;
      conAnio = true;
      fin = k + 1;
    } else {
      // A "de" or "," skipped after the month belongs to the date only
      // before a year.
      fin = k;
      // In "5 de mayo, dijo" the comma moved k to 4, but no year follows: token 3 is not a month,
      // so fin drops to 3 and the comma stays in the sentence.
      const TFicha* ultima = FichaEn(fichas, fin - 1);
      if (ultima != nullptr && NumeroDeMes(TextoDe(ultima->Texto)) == 0) --fin;
    }
  }
  // A lone "mayo" spans one token and is refused here. The lists are still untouched at this
  // point, so false leaves the sentence as it was.
  if (fin - a <= 1 || mes == 0 || (dia == 0 && !conAnio)) return false;

  // The consumed tokens join the first in both lists, so that the date's
  // Spanish text and its place in the source stay whole.
  for (TColeccion* lista : {estado->FichasDeTrabajo, estado->Fichas}) {
    // Joining has to come before the deletion, which frees the tokens read here. Taking over `Fin`
    // stretches the first token's source span to the end of the date.
    TFicha* primera = FichaEn(lista, a);
    for (int32_t n = a + 1; primera != nullptr && n < fin; ++n) {
      if (const TFicha* f = FichaEn(lista, n)) {
        primera->Texto.AppendPChar(" ");
        primera->Texto.AppendPChar(TextoDe(f->Texto));
        primera->Fin = f->Fin;
      }
    }
  }
  // The index stays at a + 1 because each deletion brings the next token down to it; a five-token
  // date takes four rounds.
  for (int32_t n = a + 1; n < fin; ++n) BorrarFichaDeAmbasListas(estado, a + 1);
  textoIngles = NombreInglesDeMes(mes);
  textoIngles += ' ';
  if (dia > 0) {
    textoIngles += std::to_string(dia);
    if (anio > 0) textoIngles += ',';
  }
  if (anio > 0) textoIngles += ' ' + std::to_string(anio);
  return true;
}

bool TokenPuedeSerFormaVerbal(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado,
                              int32_t indice) {
  const TFicha* f = estado == nullptr ? nullptr : FichaEn(estado->FichasDeTrabajo, indice);
  if (f == nullptr || std::strcmp(TextoDe(f->Texto), ",") == 0) return false;
  return DebeProbarDesconjugar(contexto, TextoDe(f->Texto));
}

bool EsSaludoDeCarta(const char* texto) {
  if (texto == nullptr) return false;
  if (Igual(texto, "querido") || Igual(texto, "estimado") || Igual(texto, "hola")) return true;
  const std::size_t n = std::strlen(texto);
  // The test for n > 0 protects the index n - 1. The dot counts towards the four characters, so
  // "Sra." just fits.
  return n > 0 && n <= 4 && texto[n - 1] == '.';
}

// Tries the cases in order: "%", "&", a short dash after a word, then other signs. `indice` is
// never changed here; the return code tells the caller where to continue. After a deletion the
// same index holds the token that followed, if there was one.
int32_t TratarSimboloDeToken(TRegGlobalEsp* estado, int32_t& indice, TTira& textoRecogido) {
  if (estado == nullptr) return simbolo::kComoPalabra;
  TFicha* f = FichaEn(estado->FichasDeTrabajo, indice);
  if (f == nullptr) return simbolo::kComoPalabra;
  const char* texto = TextoDe(f->Texto);
  if (std::strcmp(texto, "%") == 0) {
    f->Tipo = tipo_ficha::kPalabra;
    return simbolo::kComoPalabra;
  }
  if (std::strcmp(texto, "&") == 0) {
    // The working list gets a word to translate while the source list gets "&&", so the two texts
    // differ on purpose but stay at the same index.
    f->Texto.AssignPChar("and");
    f->Tipo = tipo_ficha::kPalabra;
    if (TFicha* original = FichaEn(estado->Fichas, indice)) {
      original->Texto.AssignPChar("&&");
      original->Tipo = tipo_ficha::kPalabra;
    }
    return simbolo::kListaCambiada;
  }
  const TFicha* anterior = FichaEn(estado->FichasDeTrabajo, indice - 1);
  const bool dash = EsGuionDeTexto(f);
  // Joining needs a word just before and at least one entry in TablaOriginal, whose last entry
  // receives the hyphen mark on its readings. A dash that fails this goes on to the tests below
  // and stays as a word.
  if (EsGuionCorto(f) && anterior != nullptr && anterior->Tipo == tipo_ficha::kPalabra &&
      estado->TablaOriginal != nullptr && estado->TablaOriginal->Count > 0) {
    auto* ultima = static_cast<TColeccion*>(
        estado->TablaOriginal->ObtenerEn(static_cast<uint16_t>(estado->TablaOriginal->Count - 1)));
    for (int32_t r = 0; ultima != nullptr && r < ultima->Count; ++r) {
      if (TLecturaEsp* l = LecturaDeColeccion(ultima, r)) l->UnidaConGuion = 1;
    }
    // Only the source list's previous token gains the "-" and the longer span; the working text
    // keeps the bare word. This must precede the deletion, which frees the token whose `Fin` is
    // copied.
    if (TFicha* originalAnterior = FichaEn(estado->Fichas, indice - 1)) {
      if (const TFicha* original = FichaEn(estado->Fichas, indice))
        originalAnterior->Fin = original->Fin;
      originalAnterior->Texto.AppendPChar("-");
    }
    BorrarFichaDeAmbasListas(estado, indice);
    return simbolo::kUnidoALaAnterior;
  }
  // A sign at the end of the sentence has no next word to go with, so it stays in the list and is
  // read as a word.
  const bool hayOtra = FichaEn(estado->FichasDeTrabajo, indice + 1) != nullptr;
  // A run of dashes is a dash, which the parser reads; other signs go
  // with the next word.
  if (!dash && hayOtra) {
    // The blank goes in only between signs: the first one collected is added with nothing before
    // it.
    if (textoRecogido.Size() > 1) textoRecogido.AppendPChar(" ");
    textoRecogido.AppendPChar(texto);
    BorrarFichaDeAmbasListas(estado, indice);
    return FichaEn(estado->FichasDeTrabajo, indice) != nullptr ? simbolo::kListaCambiada
                                                               : simbolo::kComoPalabra;
  }
  return simbolo::kComoPalabra;
}

int32_t BuscarPrefijo(const char* texto) {
  if (texto == nullptr) return 0;
  // Asked for every word: the text and the prefixes are measured once, not
  // at every prefix, and a prefix whose first letter the text does not
  // share (either case; every prefix starts with a small a-z letter and
  // none holds an apostrophe) is passed without the comparison.
  static_assert([] {
    for (const TPrefijo& p : kPrefijos) {
      if (p.Texto[0] < 'a' || p.Texto[0] > 'z') return false;
      for (const char* c = p.Texto; *c != '\0'; ++c) {
        if (*c == '\'') return false;
      }
    }
    return true;
  }());
  // Lengths worked out at compile time, one for each entry of kPrefijos at the same position.
  static constexpr auto kLargos = [] {
    std::array<int32_t, std::size(kPrefijos)> largos{};
    for (std::size_t k = 0; k < largos.size(); ++k) {
      largos[k] = static_cast<int32_t>(std::char_traits<char>::length(kPrefijos[k].Texto));
    }
    return largos;
  }();
  const auto largo = static_cast<int32_t>(std::strlen(texto));
  const char inicial = static_cast<char>(texto[0] | 0x20);
  for (int32_t k = 0; k < static_cast<int32_t>(std::size(kPrefijos)); ++k) {
    const int32_t n = kLargos[static_cast<std::size_t>(k)];
    // Equal length is accepted, so a text that is exactly a prefix is found too; SepararPrefijo
    // depends on this for joining. "retrovisor" stops at "retro" and gives 3, before "re" is
    // reached.
    if (largo >= n && inicial == kPrefijos[k].Texto[0] &&
        CompararInicioConApostrofos(texto, kPrefijos[k].Texto, n) == 0) {
      return k + 1;
    }
  }
  return 0;
}

// "antivirus" gives 10 with the rest "virus"; the token "anti" followed by "virus" gives the same
// with `unir` set. The lists are not changed and the rest is not looked up, so joining the tokens
// and checking the word are left to the caller. On 0, `unir` is false and `resto` empty.
int32_t SepararPrefijo(const TRegGlobalEsp* estado, int32_t indice, const char* texto, bool& unir,
                       std::string& resto) {
  unir = false;
  resto.clear();
  const int32_t n = BuscarPrefijo(texto);
  if (n == 0) return 0;
  const TPrefijo& prefijo = kPrefijos[n - 1];
  const std::size_t largo = std::strlen(prefijo.Texto);
  if (std::strlen(texto) > largo) {
    resto = texto + largo;
    return n;
  }
  // These five are marked joinable in the table but are common Spanish words by themselves ("un
  // libro", "sobre la mesa"), so standing alone they never take the next token. Attached to a
  // longer word they were already split above.
  for (const char* aislado : {"un", "mis", "sobre", "mismo", "contra"}) {
    if (Igual(prefijo.Texto, aislado)) return 0;
  }
  const TFicha* siguiente = estado == nullptr ? nullptr : FichaEn(estado->FichasDeTrabajo, indice + 1);
  if (!prefijo.Unible || siguiente == nullptr) return 0;
  resto = TextoDe(siguiente->Texto);
  unir = true;
  return n;
}

bool QuitarMente(const char* texto, std::string& base) {
  base.clear();
  if (texto == nullptr) return false;
  const std::size_t n = std::strlen(texto);
  // Six characters leave at least one for the base, so "mente" itself is refused. "lentamente"
  // gives "lenta", the feminine form, not "lento".
  if (n < 6 || !Igual(texto + n - 5, "mente")) return false;
  base.assign(texto, n - 5);
  return true;
}

// "trabajadoras" has 12 characters; cutting the 5 of "doras" leaves "trabaja", and the added "r"
// makes "trabajar", feminine and plural. The theme vowel stays in the base, so "vendedor" gives
// "vender". Nothing checks that the result is a verb.
bool QuitarSufijoDor(const char* texto, bool& femenino, bool& plural, std::string& base) {
  femenino = false;
  plural = false;
  base.clear();
  if (texto == nullptr) return false;
  static constexpr struct {
    const char* Sufijo;
    bool Femenino;
    bool Plural;
  } kSufijos[] = {{"dor", false, false}, {"dores", false, true}, {"dora", true, false},
                  {"doras", true, true}};
  const std::size_t n = std::strlen(texto);
  for (const auto& s : kSufijos) {
    const std::size_t m = std::strlen(s.Sufijo);
    // No entry is an ending of another, so at most one can match and their order is free.
    // Requiring n > m keeps the base from being a bare "r".
    if (n > m && Igual(texto + n - m, s.Sufijo)) {
      base.assign(texto, n - m);
      base += 'r';
      femenino = s.Femenino;
      plural = s.Plural;
      return true;
    }
  }
  return false;
}

}  // namespace parlino
