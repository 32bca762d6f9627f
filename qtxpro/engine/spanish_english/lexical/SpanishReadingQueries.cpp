/*
 * Answers questions about the readings of the words in a sentence and changes single fields of
 * them. A reading is addressed by sentence state, word position and reading index. Most getters go
 * through Campo and most setters through Cambiar, and both look the reading up with
 * LecturaDePalabra, so an address that finds nothing gives a default value or changes nothing. The
 * text tests work on the Spanish or English form stored in the reading, and the English
 * preposition tests also ask the dictionary. Nothing is kept here between calls: the state lives
 * in the TRegGlobalEsp handed in, and marks that concern a whole word are stored on its reading 0.
 */
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

TColeccion* Lecturas(const TColeccion* tabla, int32_t palabra) {
  // The range is tested before the cast to uint16_t, because a negative position would wrap to a
  // large index (-1 becomes 65535).
  if (tabla == nullptr || palabra < 0 || palabra >= tabla->Count) return nullptr;
  return static_cast<TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(palabra)));
}

// One field of the addressed reading, or the default out of range.
template <typename R, typename F>
R Campo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, R fuera, F&& f) {
  // The result is cast to R, so a field wider than R loses its high bits. The default looks like a
  // stored value: a getter answering 0 may mean a field of 0 or no such reading.
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? fuera : static_cast<R>(f(*l));
}

// Runs the change on the addressed reading, in place. When there is no such reading the change is
// dropped silently, and the caller gets no sign of it.
template <typename F>
void Cambiar(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, F&& f) {
  if (TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura)) f(*l);
}

TLecturaEsp* PrimeraLectura(const TRegGlobalEsp* estado, int32_t palabra) {
  return LecturaDePalabra(estado, palabra, 0);
}

// Compares the last n bytes of the form with the whole of texto, so n has to be the length of
// texto for a match: "hablar" with n = 2 leaves "ar". An n longer than the form answers false
// before the pointer is moved, which keeps it from pointing before the start of the text.
bool TerminaEn(const TTira& forma, int32_t n, const char* texto) {
  const int32_t largo = static_cast<int32_t>(std::strlen(TextoDe(forma)));
  if (texto == nullptr || n < 0 || n > largo) return false;
  return CompararConApostrofos(TextoDe(forma) + (largo - n), texto) == 0;
}

bool EsPreposicionInglesa(TArchivosDiccionario* contexto, const char* palabra) {
  // The dictionary routine is reached through a function pointer that may be null, so it is tested
  // before the call. An empty word answers false here, which lets callers pass the text of a
  // missing reading without a test of their own.
  if (contexto == nullptr || DictionaryLibrary.ExistePalabra == nullptr || *palabra == '\0')
    return false;
  return DictionaryLibrary.ExistePalabra(contexto, palabra, true, 6, false, nullptr);
}

// Plain ASCII ranges, independent of the locale: an accented letter is not a letter for these
// tests.
bool EsLetraAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EsCifra(char c) { return c >= '0' && c <= '9'; }
bool EsMinusculaAscii(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

int32_t ContarPalabrasDeTabla(const TRegGlobalEsp* estado) {
  // A missing table counts as 0 words, so "count - 1" as the last position becomes -1 and matches
  // no word.
  return estado == nullptr || estado->TablaActual == nullptr ? 0 : estado->TablaActual->Count;
}

// ---- Field getters ----------------------------------------------------------

int32_t ObtenerNumeroDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<int32_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.Numero; });
}
uint8_t ObtenerGeneroDeFormaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.GeneroDeForma; });
}
uint8_t ObtenerNumeroDeFormaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.NumeroDeForma; });
}
uint8_t ObtenerNivelDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.Nivel; });
}
int32_t ObtenerCampoTematicoDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<int32_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.CampoTematico; });
}
uint8_t ObtenerRasgoDeSubcategoriaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.RasgoDeSubcategoria; });
}
uint8_t ObtenerPrimerRasgoDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.PrimerRasgo; });
}
uint8_t ObtenerSegundoRasgoDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.SegundoRasgo; });
}
uint8_t ObtenerSegundoRasgoDeTraduccionDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0,
                        [](const TLecturaEsp& l) { return l.SegundoRasgoDeTraduccion; });
}
uint8_t ObtenerNumeroDeTraduccionDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.NumeroDeTraduccion; });
}
bool TieneMarcaDeArticuloLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<bool>(e, p, r, false, [](const TLecturaEsp& l) { return l.MarcaDeArticulo != 0; });
}
uint8_t ObtenerGradoDiminutivoDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.GradoDiminutivo; });
}
uint8_t LlevaTerminacionLyLectura(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.MarcaMente; });
}
int32_t ObtenerValorEnteroDeLectura(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Campo<int32_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.ValorEntero; });
}
uint8_t ObtenerContadorDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  // Only the low byte of the counter is handed out: 300 comes back as 44.
  return Campo<uint8_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.Contador & 0xFF; });
}
int32_t ObtenerPosicionEspanolaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<int32_t>(e, p, r, 0, [](const TLecturaEsp& l) { return l.PosicionEspanola; });
}
int32_t ObtenerLongitudFormaInglesaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<int32_t>(e, p, r, 0, [](const TLecturaEsp& l) {
    // The length includes the terminating zero, so "house" gives 6 and an empty form gives 1,
    // while 0 is left for a missing reading. The result is the capacity
    // CopiarFormaInglesaDeLectura needs to copy the form uncut.
    return static_cast<int32_t>(std::strlen(TextoDe(l.FormaInglesa))) + 1;
  });
}
int32_t ContarPalabrasDeFormaInglesa(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Campo<int32_t>(e, p, r, 0,
                        [](const TLecturaEsp& l) { return ContarPalabras(TextoDe(l.FormaInglesa), 0); });
}

// Copies the two combination lists with their data bytes. The counts report the full size of the
// lists even when fewer elements were copied: with 5 elements and a capacity of 3, three are
// written and the count is 5. Passing null for a list asks for its count alone. The one capacity
// applies to both lists separately.
bool ObtenerCombinacionesDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t& dato1,
                                   uint8_t& dato2, int32_t& cuenta1, int32_t& cuenta2,
                                   uint8_t* lista1, uint8_t* lista2, int32_t capacidad) {
  // The outputs are cleared before the lookup, so a false answer leaves them at 0 and not at the
  // caller's old values.
  dato1 = 0;
  dato2 = 0;
  cuenta1 = 0;
  cuenta2 = 0;
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return false;
  auto copiar = [&](const std::vector<uint8_t>& origen, uint8_t* destino, int32_t& cuenta) {
    cuenta = static_cast<int32_t>(origen.size());
    if (destino == nullptr) return;
    // A negative capacity is raised to 0, since copy_n must not be given more elements than the
    // destination can hold.
    const int32_t n = std::min(cuenta, std::max(capacidad, 0));
    std::copy_n(origen.begin(), n, destino);
  };
  copiar(l->Combinacion1, lista1, cuenta1);
  copiar(l->Combinacion2, lista2, cuenta2);
  dato1 = l->DatoDeCombinacion1;
  dato2 = l->DatoDeCombinacion2;
  return true;
}

// ---- Flag tests -------------------------------------------------------------

bool EsNegadaLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  // The test is for exactly 1, while PonerNegadaEnLectura stores whatever byte it is given:
  // another nonzero value does not count as negated.
  return Campo<bool>(e, p, r, false, [](const TLecturaEsp& l) { return l.Negada == 1; });
}
bool TieneIndicadorInglesDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r, int32_t n) {
  // The flags are numbered from 1 to 8 and n is used as the index unchanged, without subtracting
  // one.
  if (n < 1 || n > 8) return false;
  return Campo<bool>(e, p, r, false, [&](const TLecturaEsp& l) {
    return l.IndicadoresIngleses[static_cast<std::size_t>(n)] == 1;
  });
}
bool EsSubjuntivoLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, p, r);
  // The subjunctive tenses lie in two separate runs of codes, 6 to 8 and 15 to 17: 7 and 16 answer
  // true, 9 and 14 false. A new tense code has to be checked against both runs.
  return (t >= 6 && t <= 8) || (t >= 15 && t <= 17);
}
bool EsLecturaCreadaSinTraduccion(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return Campo<bool>(e, p, r, false, [](const TLecturaEsp& l) {
    // Both conditions are needed: a reading made by the engine whose English position is not -1
    // answers false.
    return l.HechaPorElMotor == 1 && l.PosicionInglesa == -1;
  });
}
bool TieneRasgo7YCliticoOriginal(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<bool>(e, p, r, false, [](const TLecturaEsp& l) {
    // The clitic is taken from the saved copy in Guardados, not from the live Clitico1. A change
    // made with PonerCliticoDeLectura therefore does not affect this answer.
    return l.SegundoRasgo == 7 && l.Guardados.Clitico1 != 0;
  });
}

// ---- Text queries -----------------------------------------------------------

void CopiarFormaInglesaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r, char* destino,
                                 int32_t capacidad) {
  // The capacity counts the terminating zero, so at least one byte is needed even for an empty
  // text. A longer form is cut to fit: "houses" with a capacity of 6 is written as "house".
  if (destino == nullptr || capacidad <= 0) return;
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  const char* texto = l == nullptr ? "" : TextoDe(l->FormaInglesa);
  const std::size_t n = std::min(std::strlen(texto), static_cast<std::size_t>(capacidad - 1));
  std::memcpy(destino, texto, n);
  destino[n] = '\0';
}

void CopiarFormaInglesaEnTira(const TRegGlobalEsp* e, int32_t p, int32_t r, TTira& texto) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  // A missing reading empties the target, so no text from an earlier call stays in it.
  texto.AssignPChar(l == nullptr ? "" : TextoDe(l->FormaInglesa));
}

void CopiarTextoDeFichaDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r, TTira& texto) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  texto.AssignPChar(l == nullptr ? "" : TextoDe(l->TextoDeFicha));
}

void CopiarTextoOriginalDePalabra(const TRegGlobalEsp* e, int32_t p, TTira& texto) {
  // Reading 0 is enough, because the lexical pass writes the signs collected before a word to each
  // of its readings.
  const TLecturaEsp* l = PrimeraLectura(e, p);
  texto.AssignPChar(l == nullptr ? "" : TextoDe(l->TextoOriginal));
}

bool EmpiezaFormaEspanolaDeLecturaCon(const TRegGlobalEsp* e, int32_t p, int32_t r, int32_t n,
                                      const char* texto) {
  return Campo<bool>(e, p, r, false, [&](const TLecturaEsp& l) {
    const int32_t largo = static_cast<int32_t>(std::strlen(TextoDe(l.FormaEspanola)));
    // A form shorter than n is refused outright, so it cannot match by agreeing on its few
    // letters.
    if (texto == nullptr || n < 0 || n > largo) return false;
    return CompararInicioConApostrofos(TextoDe(l.FormaEspanola), texto, n) == 0;
  });
}

bool TerminaFormaEspanolaDeLecturaEn(const TRegGlobalEsp* e, int32_t p, int32_t r, int32_t n,
                                     const char* texto) {
  return Campo<bool>(e, p, r, false,
                     [&](const TLecturaEsp& l) { return TerminaEn(l.FormaEspanola, n, texto); });
}

bool TerminaFormaInglesaDeLecturaEn(const TRegGlobalEsp* e, int32_t p, int32_t r, int32_t n,
                                    const char* texto) {
  return Campo<bool>(e, p, r, false,
                     [&](const TLecturaEsp& l) { return TerminaEn(l.FormaInglesa, n, texto); });
}

bool FormaInglesaTieneOnes(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<bool>(e, p, r, false, [](const TLecturaEsp& l) {
    // A plain substring search: "one's" may stand anywhere in the form, but must be in lower case
    // with the straight apostrophe. QuitarOnesDeFormaInglesa looks for the same text.
    return std::strstr(TextoDe(l.FormaInglesa), "one's") != nullptr;
  });
}

bool LecturaTerminaEnPreposicion(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return Campo<bool>(e, p, r, false,
                     [](const TLecturaEsp& l) { return TerminaEnPreposicion(l.FormaEspanola); });
}

// Takes what follows the last blank, or the whole form when it has none, and asks the dictionary
// about it: "look after" is tested by "after".
bool FormaInglesaTerminaEnPreposicion(TArchivosDiccionario* contexto, const TRegGlobalEsp* e,
                                      int32_t p, int32_t r, bool sinParticulas) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return false;
  const std::string forma = TextoDe(l->FormaInglesa);
  const std::size_t blanco = forma.rfind(' ');
  const std::string ultima = blanco == std::string::npos ? forma : forma.substr(blanco + 1);
  // These four words are turned away before the dictionary is asked, so with sinParticulas set
  // "give up" answers false whatever the dictionary holds for "up".
  if (sinParticulas) {
    for (const char* particula : {"out", "up", "down", "in"}) {
      if (CompararConApostrofos(ultima.c_str(), particula) == 0) return false;
    }
  }
  return EsPreposicionInglesa(contexto, ultima.c_str());
}

bool FormaInglesaEmpiezaConPreposicion(TArchivosDiccionario* contexto, const TRegGlobalEsp* e,
                                       int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  std::string forma = l == nullptr ? "" : TextoDe(l->FormaInglesa);
  if (forma.size() > 99) forma.resize(99);
  const std::size_t blanco = forma.find(' ');
  // Keeps what stands before the first blank: "out of order" is tested by "out". A form without a
  // blank is tested whole, and a missing reading arrives as an empty text and answers false.
  if (blanco != std::string::npos) forma.resize(blanco);
  return EsPreposicionInglesa(contexto, forma.c_str());
}

int32_t ObtenerCodigoDePreposicionDeLectura(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  static constexpr struct {
    const char* Forma;
    int32_t Codigo;
  } kCodigos[] = {{"a", 1}, {"para", 2}, {"de", 3}, {"en", 5}, {"por", 6}, {"que", 7}};
  for (const auto& c : kCodigos) {
    if (LecturaTieneFormaEspanola(e, p, r, c.Forma)) return c.Codigo;
  }
  // The fallback is the same code as for "para", so an answer of 2 does not prove that the form
  // was "para": "con" gives 2 as well.
  return 2;
}

bool LecturaEsEstarOLucir(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return LecturaTieneFormaEspanola(e, p, r, "estar") || LecturaTieneFormaEspanola(e, p, r, "lucir");
}

bool LecturaEsLibraOKilo(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  return LecturaTieneFormaEspanola(e, p, r, "libra") || LecturaTieneFormaEspanola(e, p, r, "kilo");
}

bool EsVerboReciprocoLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  // The Spanish and the English form must match as a pair. "quererse" with a translation other
  // than "love each other" is not reciprocal here.
  return (LecturaTieneFormaEspanola(e, p, r, "quererse") &&
          LecturaTieneFormaInglesa(e, p, r, "love each other")) ||
         (LecturaTieneFormaEspanola(e, p, r, "hablarse") &&
          LecturaTieneFormaInglesa(e, p, r, "talk to each other"));
}

bool EsTodoLectura(const TRegGlobalEsp* e, int32_t p, uint8_t r) {
  for (const char* forma : {"todo", "toda", "todos", "todas"}) {
    if (LecturaTieneFormaEspanola(e, p, r, forma)) return true;
  }
  return false;
}

// Judges the shape of the Spanish form of the first reading, byte by byte. After the test for an
// empty form, s[1] can be read in any case, since it is at worst the terminating zero; the later
// tests check the length first.
bool EsCodigoAlfanumericoPalabra(const TRegGlobalEsp* e, int32_t p) {
  const TLecturaEsp* l = PrimeraLectura(e, p);
  if (l == nullptr) return false;
  const char* s = TextoDe(l->FormaEspanola);
  const std::size_t n = std::strlen(s);
  if (n == 0) return false;
  // A lone letter counts just at the end of the sentence, because elsewhere it may be an ordinary
  // word, such as the Spanish "a" or "y". With a point after it ("A.") the position does not
  // matter.
  const bool ultima = p == ContarPalabrasDeTabla(e) - 1;
  if (EsLetraAscii(s[0]) && (s[1] == '.' || (s[1] == '\0' && ultima))) return true;
  // Three characters are required here: "B12" passes, "B1" does not.
  if (n >= 3 && EsLetraAscii(s[0]) && EsCifra(s[1])) return true;
  // After digits only a lower-case letter counts: "5a" passes, "5A" does not. The next line
  // extends this to two digits, so "12b" passes, while "100a" fails because its third character is
  // a digit.
  if (n >= 2 && EsCifra(s[0]) && EsMinusculaAscii(s[1])) return true;
  return n >= 3 && EsCifra(s[0]) && EsCifra(s[1]) && EsMinusculaAscii(s[2]);
}

// ---- Plain text tests -------------------------------------------------------

bool TextoEsEstarOLucir(const TTira& texto) {
  return texto.CompareTextAnyApostrophe("estar") == 0 ||
         texto.CompareTextAnyApostrophe("lucir") == 0;
}

bool TextoPCharEsEstarOLucir(const char* texto) {
  // A C string may be null, and is then answered here before the comparison.
  if (texto == nullptr) return false;
  return CompararConApostrofos(texto, "estar") == 0 || CompararConApostrofos(texto, "lucir") == 0;
}

uint8_t PersonaVerbalDePronombre(uint8_t codigo) {
  // Folds pronoun codes above 6 onto 3 or 6: 8 gives 3 and 11 gives 6. Codes not listed, 0 among
  // them, come back unchanged.
  switch (codigo) {
    case 7: case 8: case 10: return 3;
    case 9: case 11: return 6;
    default: return codigo;
  }
}

// ---- Setters ----------------------------------------------------------------

void PonerFormaInglesaDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, const char* texto) {
  // A null text is stored as an empty form, so this call can also clear it.
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.FormaInglesa.AssignPChar(texto == nullptr ? "" : texto); });
}

// Puts "not" before the final "to" of a preposition's English form: "in order to" loses its last
// two letters and gains "not to", giving "in order not to". The result still ends in " to", so a
// second call would insert another "not"; call it once per reading.
void AgregarNotToAFormaInglesa(TRegGlobalEsp* e, int32_t p, int32_t r) {
  Cambiar(e, p, r, [](TLecturaEsp& l) {
    std::string forma = TextoDe(l.FormaInglesa);
    if (l.ParteDeOracion != PartOfSpeech::Preposition || forma.size() <= 3 ||
        CompararConApostrofos(forma.c_str() + forma.size() - 3, " to") != 0) {
      return;
    }
    forma.resize(forma.size() - 2);
    forma += "not to";
    l.FormaInglesa.AssignString(forma);
  });
}

void PonerTiempoVerbalDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t tiempo) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.TiempoVerbal = tiempo; });
}
void MarcarGerundioForzadoEnLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.GerundioForzado = valor; });
}
void PonerSePronominalEnLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.SePronominal = valor; });
}
void PonerCliticoDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t selector,
                           uint8_t codigo) {
  // Selector 1 writes Clitico1; any other value, not just 2, writes Clitico2.
  Cambiar(e, p, r, [&](TLecturaEsp& l) { (selector == 1 ? l.Clitico1 : l.Clitico2) = codigo; });
}
void PonerNegadaEnLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.Negada = valor; });
}
void MarcarFormaInglesaRehechaEnLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.FormaInglesaRehecha = valor; });
}
void MarcarSujetoResueltoEnLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  // The mark is kept in MarcaPasiva2, so code that reads or sets that field shares it with this
  // setter.
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.MarcaPasiva2 = valor; });
}
void PonerNumeroDeFormaDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t numero) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) { l.NumeroDeForma = numero; });
}

void RecortarFormaInglesaDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, int32_t n) {
  Cambiar(e, p, r, [&](TLecturaEsp& l) {
    std::string forma = TextoDe(l.FormaInglesa);
    // Cutting more than the form holds leaves it as it was instead of emptying it, while n equal
    // to the length does empty it. "look for" with n = 4 becomes "look".
    if (n < 0 || static_cast<std::size_t>(n) > forma.size()) return;
    forma.resize(forma.size() - static_cast<std::size_t>(n));
    l.FormaInglesa.AssignString(forma);
  });
}

void QuitarOnesDeFormaInglesa(TRegGlobalEsp* e, int32_t p, int32_t r) {
  Cambiar(e, p, r, [](TLecturaEsp& l) {
    std::string forma = TextoDe(l.FormaInglesa);
    const std::size_t k = forma.find("one's");
    if (k == std::string::npos) return;
    // Removes the first occurrence and just its five characters. The blanks around it stay in the
    // form.
    forma.erase(k, 5);
    l.FormaInglesa.AssignString(forma);
  });
}

// ---- Word-level marks -------------------------------------------------------

void MarcarExpresionDeshecha(TRegGlobalEsp* e, int32_t p, uint8_t valor) {
  // Marks of the whole word are written to reading 0 alone, so they have to be read from there
  // too; the other readings do not carry them.
  if (TLecturaEsp* l = PrimeraLectura(e, p)) l->ExpresionDeshecha = valor;
}

bool EsExpresionDeshechaOriginal(const TRegGlobalEsp* e, int32_t p) {
  if (e == nullptr) return false;
  // Goes to TablaOriginal directly instead of through LecturaDePalabra, so the position p has to
  // be one of the original table.
  const TLecturaEsp* l = LecturaDeColeccion(Lecturas(e->TablaOriginal, p), 0);
  return l != nullptr && l->ExpresionDeshecha != 0;
}

void PonerMarcaVerboAcortado(TRegGlobalEsp* e, int32_t p, uint8_t valor) {
  if (TLecturaEsp* l = PrimeraLectura(e, p)) l->VerboAcortado = valor;
}

void MarcarIndiceElegidoEnLectura(TRegGlobalEsp* e, int32_t p, int32_t indice) {
  if (TLecturaEsp* l = PrimeraLectura(e, p)) l->IndiceElegido = indice;
}

int32_t ObtenerIndiceElegidoDeLectura(const TRegGlobalEsp* e, int32_t p) {
  const TLecturaEsp* l = PrimeraLectura(e, p);
  // 255 is the answer for a word without a first reading, the same value with which the lexical
  // pass fills LecturaElegida before any choice is made.
  return l == nullptr ? 255 : l->IndiceElegido;
}

// ---- Node marks -------------------------------------------------------------

bool TieneMarcaInicialNodo(TNodoEsp* n) { return n != nullptr && n->MarcaInicial != 0; }

// Follows the first children down to the leftmost leaf and marks that leaf; a node without
// children is marked itself. The nodes passed on the way are not touched, so TieneMarcaInicialNodo
// has to be asked of the leaf, not of the node given here.
void PonerMarcaInicialEnPrimeraHoja(TNodoEsp* n, uint8_t valor) {
  if (n == nullptr) return;
  while (n->PrimerHijo != nullptr) n = n->PrimerHijo;
  n->MarcaInicial = valor;
}

}  // namespace parlino
