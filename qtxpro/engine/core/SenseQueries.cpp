/*
 * Reads and writes single fields of one sense of one word in the English sentence state, and
 * builds the searches and text tests of the sense layer on top of that. The field getters and
 * setters pass through Leer and Cambiar, which look the sense up by word i and sense j and fall
 * back to a neutral value or to no change. The searches walk a word's sense list and weigh
 * PalabrasExtra, the lexical letter and the literal marks against the choice already stored in
 * AcepcionPreseleccionada. QuitarVerbosCompuestos alters the list itself and therefore also
 * repairs the stored sense numbers, which are plain indexes into it.
 */
#include "qtxpro/engine/core/SenseQueries.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

// Turns a null Data into "", so that the std::string, strchr and pointer loops below can take the
// result without a test of their own.
const char* Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// T is named by the caller and not deduced, so the neutral value and the field are both converted
// to the getter's return type. `campo` runs only when the sense exists, so the lambdas need no
// null check.
template <typename T, typename F>
T Leer(TRegGlobalIng* estado, int32_t i, int32_t j, T fuera, F campo) {
  const TAcepcion* a = AcepcionDePalabra(estado, i, j);
  return a == nullptr ? fuera : static_cast<T>(campo(a->Registro()));
}

// The writing twin of Leer: without a sense the change is dropped silently and the caller gets no
// sign of it. Code that must know whether the write took place has to look the sense up itself.
template <typename F>
void Cambiar(TRegGlobalIng* estado, int32_t i, int32_t j, F cambio) {
  if (TAcepcion* a = AcepcionDePalabra(estado, i, j)) cambio(a->Registro());
}

// Plain ASCII ranges, independent of the locale: an accented letter, a hyphen or an apostrophe is
// not a letter here.
bool EsLetraAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsMinusculaAscii(char c) { return c >= 'a' && c <= 'z'; }

// A verb sense: 'K', or an adjective read as past participle.
bool EsVerbo(const TRegAcepcion& r) {
  return r.Letra() == 'K' || (r.Letra() == 'A' && r.Tiempo == 20);
}

// Letter `letra` fits the word's lexical letter ('X' fits every letter).
bool EncajaConLetraLexica(const TRegGlobalIng* estado, int32_t i, char letra) {
  const char lexica = estado->LetraLexica[i];
  return lexica == kLetraAbierta || lexica == letra;
}

// Only the last blank counts: "a causa de" gives "de", a text without blanks comes back whole, and
// a text that ends in a blank gives an empty string.
std::string UltimaPalabra(const std::string& t) {
  const std::size_t blanco = t.rfind(' ');
  return blanco == std::string::npos ? t : t.substr(blanco + 1);
}

}  // namespace

bool TieneSubcategoriaBajaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) { return r.Subcategoria < 8; });
}
uint8_t ObtenerMarcaEspecialAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 0, [](const TRegAcepcion& r) { return r.MarcaEspecial; });
}
uint8_t ObtenerCategoriaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 255, [](const TRegAcepcion& r) { return r.Categoria; });
}
uint8_t ObtenerOpcionDeFlexion8Acepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 0, [](const TRegAcepcion& r) { return r.OpcionDeFlexion8; });
}
// Reads LecturaLiteral, the field written by PonerHayLecturaLiteralPrimeraAcepcion.
// PonerLecturaLiteralPrimeraAcepcion, despite its similar name, writes ValorLiteral, a different
// field, so its effect does not show here.
uint8_t HayLecturaLiteralPrimeraAcepcion(TRegGlobalIng* e, int32_t i) {
  return Leer<uint8_t>(e, i, 0, 0, [](const TRegAcepcion& r) { return r.LecturaLiteral; });
}
uint16_t ObtenerNumeroTraduccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint16_t>(e, i, j, 65535, [](const TRegAcepcion& r) { return r.NumeroTraduccion; });
}
uint8_t ObtenerComplementoAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 255, [](const TRegAcepcion& r) { return r.Complemento; });
}
uint8_t ObtenerNumeroInglesAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 255, [](const TRegAcepcion& r) { return r.NumeroIngles; });
}
uint8_t ObtenerCodigoDeConstruccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 255, [](const TRegAcepcion& r) { return r.CodigoDeConstruccion; });
}
uint8_t ObtenerTipoPluralAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 255, [](const TRegAcepcion& r) { return r.TipoPlural; });
}
// Any selector other than 1 reads the second field, so 0 and 3 behave like 2. ClaseDeComplemento3
// has its own getter, with 0 and not 255 as its neutral value.
uint8_t ObtenerClaseDeComplemento(TRegGlobalIng* e, int32_t i, int32_t j, int32_t selector) {
  return Leer<uint8_t>(e, i, j, 255, [selector](const TRegAcepcion& r) {
    return selector == 1 ? r.ClaseDeComplemento1 : r.ClaseDeComplemento2;
  });
}
uint8_t ObtenerClaseDeComplemento3(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 0, [](const TRegAcepcion& r) { return r.ClaseDeComplemento3; });
}
uint8_t ObtenerMarcaDeOrdenPrimeraAcepcion(TRegGlobalIng* e, int32_t i) {
  return Leer<uint8_t>(e, i, 0, 255, [](const TRegAcepcion& r) { return r.MarcaDeOrden; });
}
int32_t ObtenerReferenciaDeOrdenPrimeraAcepcion(TRegGlobalIng* e, int32_t i) {
  return Leer<int32_t>(e, i, 0, -1, [](const TRegAcepcion& r) { return r.ReferenciaDeOrden; });
}
uint8_t ObtenerModoDePersonaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 0, [](const TRegAcepcion& r) { return r.ModoDePersona; });
}
uint8_t ObtenerOpcionDeFlexion9Acepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<uint8_t>(e, i, j, 0, [](const TRegAcepcion& r) { return r.OpcionDeFlexion9; });
}
void ObtenerPalabrasCubiertasAcepcion(TRegGlobalIng* e, int32_t i, int32_t j,
                                      TPalabrasCubiertas& c) {
  // Filled before the lookup, so a missing sense leaves an empty list and no values from an
  // earlier call remain in the caller's array.
  c.fill(255);
  if (const TAcepcion* a = AcepcionDePalabra(e, i, j)) {
    for (std::size_t k = 0; k < c.size(); ++k)
      c[k] = static_cast<uint8_t>(a->Registro().TokensCubiertos[k]);
  }
}

void PonerCodigoDeConstruccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.CodigoDeConstruccion = v; });
}
// Sets ValorLiteral, the mark that makes EsLecturaLiteral answer true and that
// BuscarAcepcionMasLargaDePalabra prefers when the sense has no extra words.
void PonerLecturaLiteralPrimeraAcepcion(TRegGlobalIng* e, int32_t i, uint8_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) { r.ValorLiteral = v; });
}
void PonerHayLecturaLiteralPrimeraAcepcion(TRegGlobalIng* e, int32_t i, uint8_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) { r.LecturaLiteral = v; });
}
void PonerSubcategoriaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.Subcategoria = v; });
}
void PonerGeneroAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.Genero = v; });
}
// Writes all 16 entries, including those behind the end mark, so the caller must hand over a
// complete list and not just its used part.
void PonerPalabrasCubiertasAcepcion(TRegGlobalIng* e, int32_t i, int32_t j,
                                    const TPalabrasCubiertas& c) {
  Cambiar(e, i, j, [&c](TRegAcepcion& r) {
    for (std::size_t k = 0; k < c.size(); ++k) r.TokensCubiertos[k] = c[k];
  });
}
void PonerModoDePersonaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.ModoDePersona = v; });
}
void PonerOpcionDeFlexion9Acepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.OpcionDeFlexion9 = v; });
}
// Setting 3 over a mark of 4 gives 3, but over 10 or 11 it changes nothing.
// PonerMarcaDeOrdenPrimeraAcepcion is the one that replaces those two as well.
void PonerMarcaDeOrdenLibrePrimeraAcepcion(TRegGlobalIng* e, int32_t i, uint8_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) {
    if (r.MarcaDeOrden != 10 && r.MarcaDeOrden != 11) r.MarcaDeOrden = v;
  });
}
void PonerMarcaDeOrdenPrimeraAcepcion(TRegGlobalIng* e, int32_t i, uint8_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) { r.MarcaDeOrden = v; });
}
void PonerReferenciaDeOrdenPrimeraAcepcion(TRegGlobalIng* e, int32_t i, int32_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) { r.ReferenciaDeOrden = v; });
}
void PonerMarcaDeClausula3Acepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.MarcaDeClausula3 = v; });
}
void PonerValorAuxiliarPrimeraAcepcion(TRegGlobalIng* e, int32_t i, int32_t v) {
  Cambiar(e, i, 0, [v](TRegAcepcion& r) { r.ValorAuxiliar = v; });
}
// The getter returns 16 bits but this takes a byte, so only 0 to 255 can be stored through it; the
// getter's neutral value 65535 cannot be.
void PonerNumeroTraduccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.NumeroTraduccion = v; });
}
void PonerNumeroAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.Numero = v; });
}
void PonerNumeroConcordanciaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.NumeroConcordancia = v; });
}
void PonerTiempoVerbalAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.Tiempo = v; });
}
void PonerClaseConcordanciaAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, uint8_t v) {
  Cambiar(e, i, j, [v](TRegAcepcion& r) { r.ClaseConcordancia = v; });
}
void PonerTextoInglesAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, const char* texto) {
  Cambiar(e, i, j, [texto](TRegAcepcion& r) { r.TextoIngles.AssignPChar(texto); });
}
void PonerTraduccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, const char* texto) {
  Cambiar(e, i, j, [texto](TRegAcepcion& r) { r.Traduccion.AssignPChar(texto); });
}

bool EsTraduccionAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, const char* texto) {
  return Leer<bool>(e, i, j, false, [texto](const TRegAcepcion& r) {
    return r.Traduccion.CompareTextAnyApostrophe(texto) == 0;
  });
}

bool EsFeatureOBeat(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) {
    return r.TextoIngles.CompareTextAnyApostrophe("feature") == 0 ||
           r.TextoIngles.CompareTextAnyApostrophe("beat") == 0;
  });
}

bool TerminaTextoInglesEn(TRegGlobalIng* e, int32_t i, int32_t j, const char* texto) {
  // Tested before the lookup because strlen must not receive a null pointer.
  if (texto == nullptr) return false;
  return Leer<bool>(e, i, j, false, [texto](const TRegAcepcion& r) {
    const std::string t(Texto(r.TextoIngles));
    const std::size_t n = std::strlen(texto);
    // The text must be strictly longer than the ending: "running" ends in "ing", while "ing" alone
    // does not. This also keeps the subtraction in the loop from going below zero.
    if (t.size() <= n) return false;
    for (std::size_t k = 0; k < n; ++k) {
      // For "running" and "ing" the loop compares positions 4, 5 and 6 of the text with 0, 1 and 2
      // of the ending, both in lower case, so capitals make no difference.
      if (SpanishLowerCase(t[t.size() - n + k]) != SpanishLowerCase(texto[k])) return false;
    }
    return true;
  });
}

bool TraduccionDeVariasPalabras(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) {
    return ContarPalabras(Texto(r.Traduccion), 1) > 1;
  });
}

bool TerminaTraduccionEnPreposicion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) {
    std::string t(Texto(r.Traduccion));
    // Only the first 99 characters count. In a longer translation the word tested is the last one
    // inside that cut, which may be a fragment of a word.
    if (t.size() > 99) t.resize(99);
    return EsPreposicionEspanola(UltimaPalabra(t).c_str());
  });
}

bool EmpiezaTraduccionConPreposicion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) {
    const std::string t(Texto(r.Traduccion));
    // Without a blank, find gives npos and substr takes the whole text, so a translation of one
    // word is tested as it is.
    return EsPreposicionEspanola(t.substr(0, t.find(' ')).c_str());
  });
}

bool TextoInglesSoloLetras(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, true, [](const TRegAcepcion& r) {
    // A PosicionInglesa other than -1 settles the answer without a look at the text. Otherwise
    // each character must be an ASCII letter, so "well-known" fails on its hyphen, while an empty
    // text passes.
    if (r.PosicionInglesa != -1) return true;
    for (const char* p = Texto(r.TextoIngles); *p != '\0'; ++p) {
      if (!EsLetraAscii(*p)) return false;
    }
    return true;
  });
}

bool EsAcepcionAlfabeticaSinTraduccion(TRegGlobalIng* e, int32_t i, int32_t j) {
  return Leer<bool>(e, i, j, false, [](const TRegAcepcion& r) {
    const char* p = Texto(r.TextoIngles);
    // Unlike TextoInglesSoloLetras, an empty text fails here; without this test the loop below
    // would find nothing wrong with it and answer true.
    if (r.PosicionTraduccion >= 0 || *p == '\0') return false;
    for (; *p != '\0'; ++p) {
      if (!EsLetraAscii(*p)) return false;
    }
    return true;
  });
}

bool TerminaEnPreposicion(const TTira& texto) {
  // The last word read in place, not copied: asked for the Spanish form of
  // readings again and again.
  const std::string_view t(Texto(texto));
  const std::size_t blanco = t.rfind(' ');
  return EsPreposicionEspanola(blanco == std::string_view::npos ? t : t.substr(blanco + 1));
}

// The last word must be "que" itself: "para que" passes, while "aunque" is one whole word and does
// not.
bool TerminaEnQue(const TTira& texto) {
  TTira ultima(1, 1);
  ultima.AssignString(UltimaPalabra(Texto(texto)));
  return ultima.CompareTextAnyApostrophe("que") == 0;
}

bool ContienePuntoPrimeraAcepcion(TRegGlobalIng* e, int32_t i) {
  return Leer<bool>(e, i, 0, false, [](const TRegAcepcion& r) {
    return std::strchr(Texto(r.TextoIngles), '.') != nullptr;
  });
}

bool PareceSiglaPrimeraAcepcion(TRegGlobalIng* e, int32_t i) {
  // A single letter counts as an abbreviation only in the last word of the sentence, so the
  // position is worked out before the sense is read.
  const bool ultima = i == ContarPalabrasDeOracion(e) - 1;
  return Leer<bool>(e, i, 0, false, [ultima](const TRegAcepcion& r) {
    const std::string t(Texto(r.TextoIngles));
    // The shapes accepted by these tests: "U.S." by its letter and period, a lone final letter,
    // "B12" by letter and digit with at least three characters, "5th" by digit and small letter,
    // and "25th" by two digits and a small letter. "B2" is too short, "5TH" has capitals and
    // "100th" has a third digit, so these three fail.
    if (t.size() >= 2 && EsLetraAscii(t[0]) && t[1] == '.') return true;
    if (t.size() == 1 && EsLetraAscii(t[0]) && ultima) return true;
    if (t.size() >= 3 && EsLetraAscii(t[0]) && EsDigito(t[1])) return true;
    if (t.size() >= 2 && EsDigito(t[0]) && EsMinusculaAscii(t[1])) return true;
    return t.size() >= 3 && EsDigito(t[0]) && EsDigito(t[1]) && EsMinusculaAscii(t[2]);
  });
}

// Returns the first sense with this letter that covers no further words. The answer 0 means either
// that sense 0 fits or that none does, so a caller who needs the difference must check the letter
// of sense 0.
uint8_t BuscarAcepcionSimpleDeCategoria(TRegGlobalIng* e, int32_t i, char letra) {
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return 0;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = AcepcionDePalabra(e, i, j)->Registro();
    if (r.PalabrasExtra == 0 && r.Letra() == letra) return static_cast<uint8_t>(j);
  }
  return 0;
}

int32_t ObtenerMayorExtensionDeCategoria(TRegGlobalIng* e, int32_t i, char letra, int32_t& indice) {
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return 0;
  // Starting at -1 lets a sense without extra words count as a find. The comparison is strict, so
  // the first of several equal ones wins: extents 0, 2, 2 give indice 1 and the result 2. With no
  // sense of the letter the result is 0 and indice keeps the caller's value.
  int32_t mayor = -1;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = AcepcionDePalabra(e, i, j)->Registro();
    if (r.Letra() == letra && r.PalabrasExtra > mayor) {
      mayor = r.PalabrasExtra;
      indice = j;
    }
  }
  return mayor < 0 ? 0 : mayor;
}

int32_t BuscarAcepcionMasLargaDePalabra(TRegGlobalIng* e, int32_t i, int32_t& longitud) {
  longitud = 0;
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return -1;
  // A word that is already decided returns its stored choice at once, and longitud stays 0
  // whatever that sense covers.
  if (!EsPalabraIndeterminada(e, i, 0)) return e->AcepcionPreseleccionada[i];
  int32_t mejor = 0;
  int32_t mayor = -1;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = AcepcionDePalabra(e, i, j)->Registro();
    if (!EncajaConLetraLexica(e, i, r.Letra())) continue;
    // A literal sense of a single word ends the search, even when a longer sense was found before
    // it.
    if (r.ValorLiteral != 0 && r.PalabrasExtra == 0) {
      longitud = 0;
      return j;
    }
    // Verb senses of several words do not compete here. With senses H of 0 extra words, K of 2 and
    // H of 1 in an open word, the K is passed over and the result is index 2 with longitud 1.
    if (EsVerbo(r) && r.PalabrasExtra != 0) continue;
    if (r.PalabrasExtra > mayor) {
      mayor = r.PalabrasExtra;
      mejor = j;
      longitud = r.PalabrasExtra;
    }
  }
  return mejor;
}

// Picks a sense and hands its token list to ObtenerPalabrasCubiertasAcepcion. For an open word the
// choice differs from BuscarAcepcionMasLargaDePalabra in that neither the lexical letter nor verbs
// are filtered: with H of 0 extra words, K of 2 and H of 1, the K at index 1 is taken.
void ObtenerPalabrasCubiertasDePalabra(TRegGlobalIng* e, int32_t i, TPalabrasCubiertas& c) {
  c.fill(255);
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return;
  int32_t elegida = 0;
  if (EsPalabraIndeterminada(e, i, 0)) {
    int32_t mayor = -1;
    bool literal = false;
    for (int32_t j = 0; j < acepciones->Count && !literal; ++j) {
      const TRegAcepcion& r = AcepcionDePalabra(e, i, j)->Registro();
      if (r.ValorLiteral != 0 && r.PalabrasExtra == 0) {
        elegida = j;
        literal = true;
      } else if (r.PalabrasExtra > mayor) {
        mayor = r.PalabrasExtra;
        elegida = j;
      }
    }
  } else {
    elegida = e->AcepcionPreseleccionada[i];
  }
  // If the stored choice names no sense of the word, the callee leaves the list all 255.
  ObtenerPalabrasCubiertasAcepcion(e, i, elegida, c);
}

uint8_t BuscarAdverbioCompuestoConPreposicion(TRegGlobalIng* e, int32_t i) {
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr || AcepcionDePalabra(e, i, 0)->Registro().LecturaLiteral != 0)
    return 255;
  int32_t adverbio = -1;
  bool preposicion = false;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = AcepcionDePalabra(e, i, j)->Registro();
    // The two conditions may be met in either order, and a later 'C' sense replaces an earlier one
    // until the 'G' sense turns up. With C, C, G the result is 1; with C, G, C the loop has
    // already returned 0 at the second sense.
    if (r.Letra() == 'C' && r.PalabrasExtra > 0) adverbio = j;
    if (r.Letra() == 'G' && r.PalabrasExtra == 0) preposicion = true;
    if (adverbio >= 0 && preposicion) return static_cast<uint8_t>(adverbio);
  }
  return 255;
}

bool CubrePalabraAcepcion(TRegGlobalIng* e, int32_t i, int32_t j, int32_t p) {
  return Leer<bool>(e, i, j, false, [p](const TRegAcepcion& r) {
    for (int32_t t : r.TokensCubiertos) {
      // Entries behind the end mark do not belong to the list and must not match, so the search
      // stops here.
      if (t == kSinToken) return false;
      if (t == p) return true;
    }
    return false;
  });
}

// Takes the second token covered by the sense and converts its position from words to units, in
// which a chosen sense of several words counts as one. With the second token at 5 and a chosen
// sense before it that has 2 extra words, the result is 3. Words with the assigned letter 'K' are
// not shortened. 255 means there is no sense or no second token.
int32_t ObtenerPosicionSiguienteEnUnidades(TRegGlobalIng* e, int32_t i, int32_t j) {
  const TAcepcion* a = AcepcionDePalabra(e, i, j);
  if (a == nullptr) return 255;
  const int32_t d = a->Registro().TokensCubiertos[1];
  if (d == kSinToken) return 255;
  int32_t resultado = d;
  for (int32_t k = 0; k < d && k <= kUltimaPalabra; ++k) {
    if (e->LetrasAsignadas[k] == 'K') continue;
    const TAcepcion* elegida = AcepcionDePalabra(e, k, e->AcepcionElegida[k]);
    // A word without a chosen sense yields no record and counts as one unit.
    if (elegida != nullptr) resultado -= elegida->Registro().PalabrasExtra;
  }
  return resultado;
}

void QuitarVerbosCompuestos(TRegGlobalIng* e, int32_t i) {
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return;
  // Runs from the end, because removing sense j moves the later ones down by one; those have been
  // visited already and the indexes still to come stay valid.
  for (int32_t j = acepciones->Count - 1; j >= 0; --j) {
    auto* a = static_cast<TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)));
    if (a == nullptr || !EsVerbo(a->Registro()) || a->Registro().PalabrasExtra == 0) continue;
    // The sense is first taken out of the list and then freed, so the list never holds a pointer
    // to a deleted object.
    acepciones->BorrarEn(static_cast<uint16_t>(j));
    delete a;
    // The chosen number follows the shift: with 3 chosen, removing sense 1 makes it 2. The mark
    // for no choice is not an index and must stay as it is.
    if (e->AcepcionElegida[i] != kSinAcepcion && e->AcepcionElegida[i] >= j) {
      e->AcepcionElegida[i] = static_cast<uint8_t>(e->AcepcionElegida[i] - 1);
    }
    const uint8_t pre = e->AcepcionPreseleccionada[i];
    // Three stored values are marks and not indexes, so lowering them would turn a state such as
    // pending into a sense number. Real indexes above j drop by one.
    if (pre > j && pre != kAcepcionPendiente && pre != kAcepcionDeVentana && pre != kSinAcepcion) {
      e->AcepcionPreseleccionada[i] = static_cast<uint8_t>(pre - 1);
    }
  }
}

// Works in three steps: settle a sense and its extent (respuesta, alcance), move j to a sense of
// that extent if it covers further words, then deliver the text. `j` is both the start of the
// search and its result; posicion and atributo are written only when the answer is true, whereas
// texto is emptied in any case.
bool ObtenerFormaParaExpresion(TRegGlobalIng* e, int32_t i, int32_t& j, TTira& texto,
                               uint8_t& atributo, int32_t& posicion, uint8_t buscarExtension,
                               uint8_t preferirToken, uint8_t soloPosteriores) {
  texto.AssignPChar("");
  TColeccion* acepciones = AcepcionesDePalabra(e, i);
  if (acepciones == nullptr) return false;
  const int32_t cuantas = acepciones->Count;
  if (const TAcepcion* a = AcepcionDePalabra(e, i, j)) {
    // A verb sense that itself covers several words does not supply a form, so the call ends
    // before any search.
    if (a->Registro().PalabrasExtra > 0 && EsVerbo(a->Registro())) return false;
  }
  int32_t respuesta = 0;
  int32_t alcance = 0;
  bool segundaVia = false;
  // True for a word of open letter, or for one fixed on 'K' whose sense is pending. A word pending
  // on another letter takes the other branch, with its stored choice.
  if (EsPalabraIndeterminada(e, i, 'K')) {
    bool literalVisto = false;
    int32_t mayor = -1;
    for (int32_t k = 0; k < cuantas; ++k) {
      const TRegAcepcion& r = AcepcionDePalabra(e, i, k)->Registro();
      if (r.ValorLiteral != 0) literalVisto = true;
      // From the first literal sense onward only a sense without extra words is accepted, and with
      // soloPosteriores it must also lie at j or later. If none follows, the longest non-verb
      // sense found before the literal one remains the answer.
      if (literalVisto) {
        if (r.PalabrasExtra == 0 && (soloPosteriores == 0 || k >= j)) {
          respuesta = k;
          alcance = 0;
          j = k;
          break;
        }
        continue;
      }
      if (!EsVerbo(r) && r.PalabrasExtra > mayor) {
        mayor = r.PalabrasExtra;
        respuesta = k;
        alcance = r.PalabrasExtra;
      }
    }
  } else {
    respuesta = e->AcepcionPreseleccionada[i];
    const TAcepcion* a = AcepcionDePalabra(e, i, respuesta);
    alcance = a == nullptr ? 0 : a->Registro().PalabrasExtra;
    segundaVia = true;
  }
  int32_t usada = respuesta;
  if (alcance > 0) {
    if (buscarExtension != 0) {
      int32_t k = j < 0 ? 0 : j;
      for (;; ++k) {
        if (k >= cuantas) return false;
        const TRegAcepcion& r = AcepcionDePalabra(e, i, k)->Registro();
        if (r.PalabrasExtra != alcance || (EsVerbo(r) && r.PalabrasExtra > 0)) continue;
        if (k == 0) break;
        bool distinto = EsVerbo(r);
        for (int32_t m = 0; m < k && distinto; ++m) {
          const TRegAcepcion& previa = AcepcionDePalabra(e, i, m)->Registro();
          if (previa.TextoIngles.CompareTextAnyApostrophe(Texto(r.TextoIngles)) == 0)
            distinto = false;
        }
        if (distinto) break;
      }
      j = k;
      usada = k;
    } else {
      // Looks from j onward for a sense of the same extent: with extents 0, 2, 2 and alcance 2, a
      // start at 0 gives 1 and a start at 2 gives 2. Past the last sense the call fails, so a
      // caller that raises j each time comes to an end.
      int32_t k = j < 0 ? 0 : j;
      while (k < cuantas && AcepcionDePalabra(e, i, k)->Registro().PalabrasExtra != alcance) ++k;
      if (k >= cuantas) return false;
      j = k;
      usada = k;
    }
  }
  const TAcepcion* a = AcepcionDePalabra(e, i, usada);
  if (a == nullptr) return false;
  const TRegAcepcion& r = a->Registro();
  const bool formaDelToken =
      preferirToken != 0 &&
      (EsVerbo(r) || (segundaVia && ((r.Letra() == 'A' && r.MarcaEspecial != 0) ||
                                     (r.Letra() == 'H' && r.PalabrasExtra == 0 && r.Numero == 2))));
  if (formaDelToken) {
    // The return value is not needed: without a token the text stays empty from the start of the
    // method, and the call still answers true.
    ObtenerTextoDeTokenPalabra(e, i, texto);
  } else {
    texto.Assign(r.TextoIngles);
    if (segundaVia && EsPalabraConGuion(e, i)) texto.AppendPChar("-");
  }
  posicion = r.PosicionInglesa;
  atributo = r.AtributoIngles6;
  return true;
}

// Steps back from the word before a over 'C' letters and looks at what stops it above c. Only a
// comma gives false: with c at 2 and a at 6, a 'C' at 5 and ',' at 4 fail, while another letter at
// 4 passes. A negative c is false at once.
bool SoloAdverbiosHastaVerbo(TRegGlobalIng* e, int32_t a, int32_t c) {
  if (c < 0) return false;
  int32_t k = a - 1;
  while (k > c && e->LetrasAsignadas[k] == 'C') --k;
  return !(k > c && e->LetrasAsignadas[k] == ',');
}

bool SinCategoriasHasta(TRegGlobalIng* e, int32_t n) {
  // Position 0 is not examined, so n below 1 gives true. Letters from 'O' on do not count as a
  // category here.
  for (int32_t k = n; k >= 1; --k) {
    const char l = e->LetrasAsignadas[k];
    if ((l >= 'A' && l <= 'N') || l == ',') return false;
  }
  return true;
}

int32_t ObtenerOrigenDeDestino(TRegGlobalIng* e, int32_t k) {
  // The length of LetrasDestino tells how many entries of OrigenDeDestino are in use; beyond it
  // the array must not be read as an answer.
  const auto largo = static_cast<int32_t>(std::strlen(e->LetrasDestino.Texto()));
  if (k < 0 || k >= largo) return -1;
  return e->OrigenDeDestino[k];
}

// The reverse of ObtenerOrigenDeDestino, by linear search: if several output positions come from
// p, the first is returned, and -1 if there is none.
int32_t BuscarDestinoDeOrigen(TRegGlobalIng* e, int32_t p) {
  const auto largo = static_cast<int32_t>(std::strlen(e->LetrasDestino.Texto()));
  for (int32_t k = 0; k < largo; ++k) {
    if (e->OrigenDeDestino[k] == p) return k;
  }
  return -1;
}

int32_t ClaseDeDeterminante(const TTira& texto, uint8_t clase, uint8_t modo) {
  if (clase != 255) return clase;
  struct Determinante {
    const char* texto;
    int32_t clase;
  };
  // The whole text is compared, not its beginning, so "all" and "all that" do not disturb each
  // other and the order of the entries does not matter.
  static constexpr Determinante kDeterminantes[] = {
      {"the", 0},         {"a", 1},         {"an", 1},          {"all", 2},      {"all that", 3},
      {"all it that", 6}, {"some", 7},      {"that", 8},        {"those", 8},    {"this", 9},
      {"these", 9},       {"all the", 11},  {"any", 12},        {"not any", 13}, {"no any", 13},
      {"no", 13},         {"none", 13},     {"one", 14},        {"who", 15},     {"this one", 16},
      {"these ones", 16}, {"that one", 17}, {"those ones", 17}, {"whom", 18}};
  for (const Determinante& d : kDeterminantes) {
    if (texto.CompareTextAnyApostrophe(d.texto) == 0) {
      // In mode 5 "this" and "these" take the class of "this one", 16 instead of 9; "that" and
      // "those" keep 8.
      if (d.clase == 9 && modo == 5) return 16;
      return d.clase;
    }
  }
  // These words have a class in mode 5 only: "his" gives 21 there and -1 in the other modes.
  if (modo == 5) {
    static constexpr Determinante kPosesivos[] = {{"mine", 19},  {"yours", 20}, {"his", 21},
                                                  {"hers", 22},  {"its", 23},   {"ours", 24},
                                                  {"theirs", 25}};
    for (const Determinante& d : kPosesivos) {
      if (texto.CompareTextAnyApostrophe(d.texto) == 0) return d.clase;
    }
  }
  return -1;
}

// The token text behind word i, or null.
const TTira* TextoDeToken(const TRegGlobalIng* estado, int32_t i) {
  const TColeccion* lista = AcepcionesDePalabra(estado, i);
  if (lista == nullptr || estado->LecturasPorPalabra == nullptr ||
      estado->ListaDeTokens == nullptr) {
    return nullptr;
  }
  // The word's number cannot serve as token number, since a word may have been merged into
  // another. The sense list is therefore found again by its pointer in LecturasPorPalabra, whose
  // indexes match ListaDeTokens: a list at index 4 there belongs to token 4, whatever the number
  // of the word.
  const int32_t indice = estado->LecturasPorPalabra->BuscarIndice(lista);
  if (indice < 0) return nullptr;
  const auto* ficha =
      static_cast<const TFicha*>(estado->ListaDeTokens->ObtenerEn(static_cast<uint16_t>(indice)));
  // Points into the token itself, so the result is valid only as long as that token exists.
  return ficha == nullptr ? nullptr : &ficha->Texto;
}

bool ObtenerTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, TTira& texto) {
  const TTira* token = TextoDeToken(estado, palabra);
  if (token == nullptr) return false;
  texto.Assign(*token);
  return true;
}

bool TieneSentidoNominal(const TRegGlobalIng* estado, int32_t posicion) {
  if (posicion < 0 || posicion > kUltimaPalabra) return false;
  const TColeccion* lista = AcepcionesDePalabra(estado, posicion);
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    const auto* r = static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
    if (r == nullptr) continue;
    const char letra = r->Registro().Letra();
    if (letra == 'H' || letra == 'A' || letra == 'I') return true;
  }
  return false;
}

bool EsPalabraIndeterminada(TRegGlobalIng* estado, int32_t posicion, char letra) {
  // Only the upper limit is tested; the caller must pass a position of 0 or more.
  if (posicion > kUltimaPalabra) return false;
  const char lexica = estado->LetraLexica[posicion];
  // An open letter answers true whatever letter was asked for; the letter matters only for a
  // pending word, where one fixed on 'H' is undecided for 'H' or 0 but not for 'K'.
  if (lexica == kLetraAbierta) return true;
  return estado->AcepcionPreseleccionada[posicion] == kAcepcionPendiente &&
         (letra == '\0' || letra == lexica);
}

bool EsLecturaLiteral(TRegGlobalIng* estado, int32_t posicion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr || acepciones->Count == 0) return false;
  auto registro = [acepciones](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
  };
  if (registro(0).ValorLiteral != 0) return true;
  const char lexica = estado->LetraLexica[posicion];
  // While the letter or the sense is still undecided, a sense of several words may yet be chosen,
  // so the word does not count as literal.
  if (lexica == kLetraAbierta || estado->AcepcionPreseleccionada[posicion] == kAcepcionPendiente) {
    return false;
  }
  // A word fixed on a letter reads word by word unless a reading of that
  // letter spans further words.
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    // Only the fixed letter matters: a word fixed on 'H' whose one sense of several words is a 'K'
    // still reads literally.
    if (registro(j).PalabrasExtra != 0 && registro(j).Letra() == lexica) return false;
  }
  return true;
}

}  // namespace parlino
