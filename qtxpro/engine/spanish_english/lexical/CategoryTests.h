// Spanish category tests and reading selection: can the word at position p
// be read with category letter L (and a further condition)? On yes, the index
// of the reading that passed is left in the state's LecturaSeleccionada,
// where the caller reads it right after the test.
//
// Letters: 'A' adjective, 'B' conjunction, 'C' adverb, 'D' interjection, 'F'
// pronoun, 'G' preposition, 'H' noun, 'I' article, 'J' verb; 'L' (past
// participle) and 'M' (gerund) are asked as 'J' with the form condition; ','
// asks for a punctuation reading; 'N' is true past the end of the sentence.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {

// The tests below once the quick answer has not settled them.
bool PalabraPuedeSerCategoriaCompleta(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t palabra, char letra, uint8_t subcategoria);
bool PalabraPuedeSerCategoriaConTiempoCompleta(TArchivosDiccionario* contexto,
                                               TRegGlobalEsp* estado, int32_t palabra, char letra,
                                               uint8_t tiempo, int32_t comparacion,
                                               uint8_t claseDeSubcategoria);
bool PalabraPuedeSerCategoriaConSubcategoriaEntreCompleta(TArchivosDiccionario* contexto,
                                                          TRegGlobalEsp* estado, int32_t palabra,
                                                          char letra, uint8_t bajo, uint8_t alto);

// No reading of an undecided word has the letter (a past participle asked
// with 'L' counts an adjective reading of tense 20 too; punctuation, a form
// "," or "..."), so a category test can only answer no. A decided word or a
// reading that may pass is left to the full test, which starts over.
[[gnu::always_inline]] inline bool SinLecturaDeLaLetra(const TRegGlobalEsp* estado,
                                                       const TColeccion* lecturas,
                                                       int32_t palabra, char letra) {
  if (estado->LetraElegida[palabra] != 'X' || lecturas->Items == nullptr) return false;
  const char buscada = letra == 'L' || letra == 'M' ? 'J' : letra;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const auto* l = static_cast<const TLecturaEsp*>(lecturas->Items[k]);
    if (l == nullptr) continue;
    if (letra == ',') {
      const char* forma = l->FormaEspanola.Data;
      if (forma != nullptr && (forma[0] == ',' || forma[0] == '.')) return false;
      continue;
    }
    if (l->ParteDeOracion + 'A' == buscada) return false;
    if (letra == 'L' && l->ParteDeOracion == PartOfSpeech::Adjective && l->TiempoVerbal == 20)
      return false;
  }
  return true;
}

// What every category test but the subject-field one answers before its
// own condition is weighed: 0 no, 1 yes (past the end of the sentence, 'N',
// the selection set to 0), -1 not settled.
[[gnu::always_inline]] inline int32_t RespuestaRapidaDeCategoria(TRegGlobalEsp* estado,
                                                                 int32_t palabra, char letra) {
  if (estado == nullptr) return 0;
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr) {
    if (letra != 'N') return 0;
    estado->LecturaSeleccionada = 0;
    return 1;
  }
  return SinLecturaDeLaLetra(estado, lecturas, palabra, letra) ? 0 : -1;
}

// Subcategory 0 is any; 16 with 'J' asks for "estar" or "lucir". Inline, as
// the two variants below: the parse asks them about 650,000 times a thousand
// sentences, and nine in ten meet an undecided word with no reading of the
// letter, answered here without a call.
[[gnu::always_inline]] inline bool PalabraPuedeSerCategoria(TArchivosDiccionario* contexto,
                                                            TRegGlobalEsp* estado, int32_t palabra,
                                                            char letra, uint8_t subcategoria) {
  const int32_t rapida = RespuestaRapidaDeCategoria(estado, palabra, letra);
  if (rapida >= 0) return rapida == 1;
  return PalabraPuedeSerCategoriaCompleta(contexto, estado, palabra, letra, subcategoria);
}
// Tense compared with `comparacion` (0 equal, 1 above, -1 below); subcategory
// kind 0 or 5 any, 1 up to 7, 2 up to 7 but not 5, 3 exactly 6, 4 a verb that
// takes a que-clause.
inline bool PalabraPuedeSerCategoriaConTiempo(TArchivosDiccionario* contexto,
                                              TRegGlobalEsp* estado, int32_t palabra, char letra,
                                              uint8_t tiempo, int32_t comparacion,
                                              uint8_t claseDeSubcategoria) {
  const int32_t rapida = RespuestaRapidaDeCategoria(estado, palabra, letra);
  if (rapida >= 0) return rapida == 1;
  return PalabraPuedeSerCategoriaConTiempoCompleta(contexto, estado, palabra, letra, tiempo,
                                                   comparacion, claseDeSubcategoria);
}
// Subcategory (0 any) and a translation byte 105 other than `valor`.
bool PalabraPuedeSerCategoriaConDatoDeTraduccion(TArchivosDiccionario* contexto,
                                                 TRegGlobalEsp* estado, int32_t palabra,
                                                 char letra, uint8_t subcategoria, uint8_t valor);
bool PalabraPuedeSerCategoriaConGenero(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       int32_t palabra, char letra, uint8_t genero);
bool PalabraPuedeSerCategoriaSinGenero(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       int32_t palabra, char letra, uint8_t genero);
// Flag n (1-8) of the Spanish record.
bool PalabraPuedeSerCategoriaConIndicador(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                          int32_t palabra, char letra, int32_t n);
// Second classification byte equal to the value (0 any).
bool PalabraPuedeSerCategoriaConSegundoRasgo(TArchivosDiccionario* contexto,
                                             TRegGlobalEsp* estado, int32_t palabra, char letra,
                                             uint8_t valor);
// The complement type (unless 0 or 5) meets the reading's complement
// restriction, and the subject type (unless 0 or 5) the restriction its
// subcategory chooses. (Also called PalabraPuedeSerCategoriaConTipos.)
bool PalabraPuedeSerCategoriaConRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            int32_t palabra, char letra,
                                            int32_t tipoDeComplemento, int32_t tipoDeSujeto);
// Gender `genero` (255 any); among the candidates the one whose subject field
// fits `campo` best is selected.
bool PalabraPuedeSerCategoriaPorCampo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t palabra, char letra, uint8_t genero, int32_t campo);
// Record-93 attribute equal to the value (255 any).
bool PalabraPuedeSerCategoriaConRasgoDeSubcategoria(TArchivosDiccionario* contexto,
                                                    TRegGlobalEsp* estado, int32_t palabra,
                                                    char letra, uint8_t valor);
// low <= subcategory <= high on a one-word reading, with no preference for
// expressions.
bool PalabraPuedeSerCategoriaSimpleConSubcategoriaEntre(TArchivosDiccionario* contexto,
                                                        TRegGlobalEsp* estado, int32_t palabra,
                                                        char letra, uint8_t bajo, uint8_t alto);
inline bool PalabraPuedeSerCategoriaConSubcategoriaEntre(TArchivosDiccionario* contexto,
                                                         TRegGlobalEsp* estado, int32_t palabra,
                                                         char letra, uint8_t bajo, uint8_t alto) {
  const int32_t rapida = RespuestaRapidaDeCategoria(estado, palabra, letra);
  if (rapida >= 0) return rapida == 1;
  return PalabraPuedeSerCategoriaConSubcategoriaEntreCompleta(contexto, estado, palabra, letra,
                                                              bajo, alto);
}
bool PalabraPuedeSerCategoriaConSubcategoriaMayorQue(TArchivosDiccionario* contexto,
                                                     TRegGlobalEsp* estado, int32_t palabra,
                                                     char letra, uint8_t valor);

// The word can be of the letter and the reading the test selected has one
// of the Spanish forms.
bool PalabraPuedeSerCategoriaConForma(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t palabra, char letra, uint8_t subcategoria,
                                      std::initializer_list<const char*> formas);

// The word can open a constituent / a noun phrase.
bool PalabraPuedeIniciarConstituyente(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t palabra);
bool PalabraPuedeIniciarSintagmaNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t palabra);

// The expression rule of the category tests for one word: while one of its
// readings counts as a multi-word entry only such readings (or those the
// verb-form analysis marked) pass; once its expression was undone, no
// multi-word reading passes.
struct TReglaDeExpresion {
  bool Preferencia = false;
  bool Deshecha = false;
};
TReglaDeExpresion ReglaDeExpresionDePalabra(const TRegGlobalEsp* estado, int32_t palabra);
bool LecturaPasaReglaDeExpresion(const TReglaDeExpresion& regla, const TLecturaEsp& lectura);

// The word (up to 120) is still undecided: letter 'X', or a pending choice
// (250) of the asked letter or of any when none is asked.
bool EsPalabraIndecisa(const TRegGlobalEsp* estado, int32_t palabra, char letra);
// A multi-word reading (or, with the flag, one the verb-form analysis
// marked) that is neither a verb nor a participle adjective.
bool EsLecturaValidaParaExpresion(const TLecturaEsp& lectura, bool conMarcaVerbal);
// The context veto of the category tests ("unir" before an agreeing noun
// group, "parar" still open as a verb), for a reading whose form starts with
// p or u.
bool LecturaVetadaPorContexto(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t palabra, const TLecturaEsp& lectura);
// The veto reaches only the readings of "parar" and "unir": any other first
// letter admits the reading without a call. Inline: the verb tests ask it of
// every verb reading they weigh.
inline bool LecturaAdmitidaPorContexto(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, char,
                                       int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  if (l == nullptr || l->FormaEspanola.Data == nullptr) return true;
  const char inicial = l->FormaEspanola.Data[0];
  if (inicial != 'p' && inicial != 'P' && inicial != 'u' && inicial != 'U') return true;
  return !LecturaVetadaPorContexto(contexto, estado, palabra, *l);
}

// Selectors: they set LecturaSeleccionada (255 first) and answer whether
// they selected.
bool ElegirPrimeraLecturaSimple(TRegGlobalEsp* estado, int32_t palabra);
// The longest multi-word reading that is neither a verb nor a participle
// adjective. (Also called PalabraTieneLecturaDeExpresion.)
bool ElegirLecturaDeExpresionMasLarga(TRegGlobalEsp* estado, int32_t palabra);
// Leaves the byte alone when it finds nothing.
bool ElegirLecturaVerboPronominal(TRegGlobalEsp* estado, int32_t palabra);
// A verb reading whose Spanish form is the text followed by "se".
bool ElegirLecturaVerboPronominalDe(TRegGlobalEsp* estado, int32_t palabra, const char* texto);
bool ElegirLecturaVerboRasgoMayorQue7(TRegGlobalEsp* estado, int32_t palabra);
// The last reading of the letter whose English form equals the text.
bool ElegirLecturaPorFormaInglesa(TRegGlobalEsp* estado, int32_t palabra, char letra,
                                  const char* texto);

bool EsLecturaSinIndicador8NiSe(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// A multi-word reading whose Spanish form ends in " que".
bool EsExpresionConQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
bool EsConLoQueOALoQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Dictionary tests (no word table).
// A Spanish entry of the text has the letter's part of speech and, unless
// 255, the subcategory.
bool ExistePalabraEspanolaConCategoria(TArchivosDiccionario* contexto, const char* texto,
                                       char letra, uint8_t subcategoria);
// An English entry of the text has the letter's part of speech and, unless
// 255, its first translation has the subcategory.
bool ExistePalabraConCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                               uint8_t agregadasPrimero, uint8_t subcategoria);
// The English entries of the text include an article (sets the article
// flag), a determiner adjective (first translation of subcategory 2 to 7 or
// 10); a noun entry sets the noun flag.
bool EsDeterminanteEnDiccionario(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& articulo, uint8_t& sustantivo);

// Words after the first spanned by the word's widest reading of the letter
// (0 without one); that reading in `lectura` (-1 without one).
int32_t BuscarLecturaMasLarga(TRegGlobalEsp* estado, int32_t palabra, char letra, int32_t& lectura);

}  // namespace parlino
