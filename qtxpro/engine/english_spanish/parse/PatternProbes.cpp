/*
 * Looks ahead for word patterns without committing anything. A pattern is a string of category
 * letters with a parallel array of senses; where a recognizer takes `posicion`, that is the word
 * before the pattern, so letter i belongs to word posicion + 1 + i. The verb recognizers share one
 * walk over adverbs, commas and conjunctions, then test the next word as the verb; the
 * fixed-pattern probe checks letter by letter. The results also pass through the state:
 * AcepcionEncontrada holds the last sense found and ValorAdverbiosYParticipio the length of the
 * last pattern. The latter is overwritten by each probe, so a nested probe has to save it.
 */
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

using TContexto = TArchivosDiccionario;

// A pattern as it is built: room for one letter per word of a sentence.
struct TPatronEnCurso {
  std::array<char, kEntradasPorPalabra + 1> letras{};
  std::array<uint8_t, kEntradasPorPalabra + 1> acepciones{};
  int32_t n = 0;

  void Agregar(char letra, int32_t acepcion) {
    // Letters beyond the sentence limit are dropped silently, which keeps the index inside both
    // arrays.
    if (n >= kMaxPalabrasPorOracion) return;
    letras[static_cast<std::size_t>(n)] = letra;
    acepciones[static_cast<std::size_t>(n)] = static_cast<uint8_t>(acepcion);
    ++n;
  }
};

// Clears the letters and the length; the caller's senses are left alone and mean nothing once the
// pattern is empty.
void Vaciar(TRegGlobalIng* e, char* patron) {
  if (patron != nullptr) patron[0] = '\0';
  e->ValorAdverbiosYParticipio = 0;
}

// Hands the pattern over cut to the caller's maximum (and to the buffers'
// room) and records its length.
bool Entregar(TRegGlobalIng* e, const TPatronEnCurso& p, int32_t maximo, char* patron,
              uint8_t* acepciones) {
  // The cut can remove the verb: CCK with a maximum of 2 hands over CC and length 2. A negative
  // maximum keeps nothing, and the answer is still true, so a caller that needs the verb must
  // check the last letter.
  int32_t n = p.n;
  if (n > maximo) n = maximo < 0 ? 0 : maximo;
  if (n > kMaxLetrasDePatronDeSondeo) n = kMaxLetrasDePatronDeSondeo;
  for (int32_t i = 0; i < n; ++i) {
    if (patron != nullptr) patron[i] = p.letras[static_cast<std::size_t>(i)];
    if (acepciones != nullptr) acepciones[i] = p.acepciones[static_cast<std::size_t>(i)];
  }
  if (patron != nullptr) patron[n] = '\0';
  e->ValorAdverbiosYParticipio = n;
  return true;
}

// Compares sense 0, whatever sense a category test has just found.
bool EsEnPrimera(TRegGlobalIng* e, int32_t p, const char* texto) {
  return EsTextoInglesAcepcion(e, p, 0, texto);
}

// C*: an adverb whose Complemento is not 1.
bool EsAdverbioLibre(TContexto* c, TRegGlobalIng* e, int32_t p) {
  return PuedeSerCategoriaSinTipo(c, e, p, 'C', 1);
}
bool EsB1(TContexto* c, TRegGlobalIng* e, int32_t p) { return PuedeSerCategoria(c, e, p, 'B', 1); }
bool EsComa(TContexto* c, TRegGlobalIng* e, int32_t p) {
  return PuedeSerCategoria(c, e, p, ',', 0);
}
bool EsComa1(TContexto* c, TRegGlobalIng* e, int32_t p) {
  return PuedeSerCategoria(c, e, p, ',', 1);
}
bool PuedeSer(TContexto* c, TRegGlobalIng* e, int32_t p, char letra) {
  return PuedeSerCategoria(c, e, p, letra, 0);
}

// "neither" opening an inverted clause, or "not" where it is no ordinary
// adverb: neither starts or continues a run.
bool EsAdverbioExcluido(TContexto* c, TRegGlobalIng* e, int32_t p) {
  if (EsEnPrimera(e, p, "neither") && EsInversionConNegacion(c, e, p)) return true;
  return e->ValorComplementoVerbal == 0 && PuedeSerAdverbioConTexto(c, e, p, "not");
}

// What may follow an adverb that is taken.
bool SigueAlAdverbio(TContexto* c, TRegGlobalIng* e, int32_t p) {
  return PuedeSer(c, e, p, 'K') || EsB1(c, e, p) || EsComa(c, e, p) || PuedeSer(c, e, p, 'C');
}

// Which pattern is being read: adverbs then a verb, a noun first, or a run ending in an
// imperative. The kind changes which commas and adverbs the walk accepts.
enum class TSerie : uint8_t { kAdverbios, kSustantivo, kVerbos };

// The adverb loop; s is the last word consumed and moves on. Answers s.
int32_t RecorrerAdverbios(TContexto* c, TRegGlobalIng* e, int32_t s, int32_t numero, TSerie serie,
                          TPatronEnCurso& patron) {
  // `tomado` says that the previous pass consumed an adverb. Without one, a comma or conjunction
  // is not taken, except in a verb run that has already taken an adverb.
  bool tomado = false;
  bool tomadoAlgunaVez = false;
  const int32_t palabras = ContarPalabrasDeOracion(e);
  while (s + 1 < palabras) {
    // A joint is consumed only when a free adverb follows it. In "quickly and quietly ran" the
    // walk stands on "quickly", finds "quietly" two words on and adds B; the next pass adds C, so
    // the full pattern becomes CBCK. An adverb "then" or "but" after the joint blocks this.
    if (tomado || (serie == TSerie::kVerbos && tomadoAlgunaVez)) {
      const int32_t q = s + 2;
      if (EsAdverbioLibre(c, e, q) && !EsAdverbioExcluido(c, e, q) && !EsEnPrimera(e, q, "then") &&
          !EsEnPrimera(e, q, "but")) {
        // After a noun the comma is tested with subcategory 0, in the other runs with 1. The sense
        // recorded by each test goes into the pattern at once, before another test replaces it.
        if (serie == TSerie::kSustantivo) {
          if (EsComa(c, e, s + 1)) {
            patron.Agregar(',', e->AcepcionEncontrada);
            ++s;
          } else if (EsB1(c, e, s + 1)) {
            patron.Agregar('B', e->AcepcionEncontrada);
            ++s;
          }
        } else if (EsComa1(c, e, s + 1)) {
          patron.Agregar(',', e->AcepcionEncontrada);
          ++s;
        } else if (EsB1(c, e, s + 1)) {
          patron.Agregar('B', e->AcepcionEncontrada);
          ++s;
        }
      }
    }
    tomado = false;

    // One adverb.
    const int32_t a = s + 1;
    if (!EsAdverbioExcluido(c, e, a)) {
      bool adverbio = EsAdverbioLibre(c, e, a);
      int32_t t = e->AcepcionEncontrada;
      // After a possible noun or F word, adverbs of subcategory 1 and 2 are accepted as well,
      // unless the word can also be a preposition. Verb runs do not get this extension.
      if (!adverbio && serie != TSerie::kVerbos &&
          (PuedeSer(c, e, s, 'H') || PuedeSer(c, e, s, 'F')) &&
          PuedeSerCategoriaEnRango(c, e, a, 'C', 1, 2)) {
        t = e->AcepcionEncontrada;
        adverbio = !PuedeSer(c, e, a, 'G');
      }
      // "so" counts as an adverb only right after a comma or conjunction, and not in a noun run.
      // The s > 0 test means a joint at word 0 does not count.
      if (adverbio && EsTextoInglesAcepcion(e, a, t, "so")) {
        adverbio = serie != TSerie::kSustantivo && s > 0 && (EsComa(c, e, s) || EsB1(c, e, s));
      }
      // "some" is let through as an adverb only after a noun.
      if (adverbio && serie != TSerie::kSustantivo && EsTextoInglesAcepcion(e, a, t, "some")) {
        adverbio = false;
      }
      // The word could be the verb itself. It is taken as an adverb only if an agreeing verb can
      // be found further on; otherwise the walk stops at s, which leaves this word as the caller's
      // verb candidate. Across a comma or conjunction another free adverb must follow too.
      if (adverbio && serie != TSerie::kVerbos && PuedeSer(c, e, a, 'K')) {
        const bool concuerda = (EsB1(c, e, s + 2) || EsComa(c, e, s + 2))
                                   ? EsAdverbioLibre(c, e, s + 3) &&
                                         BuscarVerboConcordante(c, e, s + 2, numero)
                                   : BuscarVerboConcordante(c, e, s + 1, numero);
        if (!concuerda) return s;
      }
      if (adverbio) {
        // Before another free adverb, the sense of subclass 1 is preferred to the one found first.
        if (EsAdverbioLibre(c, e, s + 2) && PuedeSerCategoriaConSubclase(c, e, a, 'C', 1)) {
          t = e->AcepcionEncontrada;
        }
        // Consumed only if the next word can continue the run. Otherwise s stays where it was and
        // the word gets a second chance as the first of a pair.
        if (SigueAlAdverbio(c, e, s + 2)) {
          patron.Agregar('C', t);
          s = a;
          tomado = tomadoAlgunaVez = true;
          continue;
        }
      }
    }

    // Two adverbs.
    if (PuedeSer(c, e, a, 'B') || EsAdverbioExcluido(c, e, a)) return s;
    if (!PuedeSerCategoriaConSubclase(c, e, a, 'C', 1)) return s;
    const int32_t t1 = e->AcepcionEncontrada;
    if (!EsAdverbioLibre(c, e, s + 2)) return s;
    const int32_t t2 = e->AcepcionEncontrada;
    if (!SigueAlAdverbio(c, e, s + 3)) return s;
    patron.Agregar('C', t1);
    patron.Agregar('C', t2);
    s += 2;
    tomado = tomadoAlgunaVez = true;
  }
  // The verb candidate is the word after the returned one. If no adverb was taken, s comes back as
  // it was given.
  return s;
}

bool EsVerboNeedODare(TRegGlobalIng* e, int32_t v, int32_t t) {
  return EsTextoInglesAcepcion(e, v, t, "need") || EsTextoInglesAcepcion(e, v, t, "dare");
}

// "he need not go": a run from v ending on a present base form.
bool SigueFormaBase(TContexto* c, TRegGlobalIng* e, int32_t desde) {
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo] = {};
  int32_t forma = 0;
  // Asking for number 2 keeps AceptaVerbo out of its "need"/"dare" branch, which wants 1, so this
  // probe does not call itself again through it. With `desde` 4 and the pattern K, n is 1 and word
  // 5 is tested for the present.
  if (!ReconocerSerieDeAdverbios(c, e, desde, 2, 6, letras, acepciones, forma)) return false;
  const int32_t n = e->ValorAdverbiosYParticipio;
  return n >= 1 && EsAcepcionVerboEnPresente(e, desde + n, acepciones[n - 1]);
}

bool AceptaVerbo(TContexto* c, TRegGlobalIng* e, int32_t s, int32_t v, int32_t t, int32_t x,
                 int32_t numeroPedido, TSerie serie) {
  // Here x is the number wanted: 1 takes a verb sense of number 1, 2 takes one of another number,
  // and 3 takes any verb. The remaining tests let a verb through on its tense or construction when
  // the numbers do not settle it.
  const uint8_t numero = ObtenerNumeroAcepcion(e, v, t);
  if ((numero == 1 && x == 1) || (numero != 1 && x == 2) || e->IndicadorVerboDeClausula4 != 0) {
    return true;
  }
  if (serie == TSerie::kSustantivo) {
    const int32_t tiempoVerbal = ObtenerTiempoVerbalAcepcion(e, v, t);
    if (x == 0 || (tiempoVerbal >= 2 && tiempoVerbal <= 19)) return true;
  } else if (EsTiempoFinito(e, v, t, static_cast<uint8_t>(x))) {
    return true;
  }
  if (x == 3 || (numeroPedido == 0 && e->SujetoPluralSubordinado != 0) ||
      TieneCodigoDeConstruccionAcepcion(e, v, t)) {
    return true;
  }
  // The word before the verb is s, so a base form "be" is refused by this test after "to".
  if (EsTextoInglesAcepcion(e, v, t, "be") && ObtenerTiempoVerbalAcepcion(e, v, t) == 0 &&
      !EsPreposicionTo(c, e, s, 0)) {
    return true;
  }
  // "he need not go": "need" does not agree with a singular subject, so it is accepted only if a
  // base form follows.
  if (x == 1 && EsVerboNeedODare(e, v, t)) return SigueFormaBaseTrasVerbo(c, e, v);
  return false;
}

// A proper name still open is no verb once the parse has read a word of the
// clause.
bool NombrePropioRechazado(TRegGlobalIng* e, int32_t v, int32_t t) {
  if (e->LetraLexica[v] != kLetraAbierta || ObtenerMarcaNombrePropioAcepcion(e, v, t) != 1) {
    return false;
  }
  // Words from 1 to v are searched for an assigned letter A to N or a comma. If none is found, the
  // name may still be read as a verb.
  for (int32_t i = 1; i <= v && i <= kUltimaPalabra; ++i) {
    const char l = e->LetrasAsignadas[i];
    if ((l >= 'A' && l <= 'N') || l == ',') return true;
  }
  return false;
}

// "like" and "please" pass before the adverb tests, which might refuse them. A possible adverb of
// subcategory 1 or 2 is refused, one of 3 or more needs the subject's approval, and any other word
// passes.
bool FiltroDeVerboTrasSustantivo(TContexto* c, TRegGlobalIng* e, int32_t nombre, int32_t v) {
  if (EsEnPrimera(e, v, "like") || EsEnPrimera(e, v, "please")) return true;
  if (PuedeSerCategoriaEnRango(c, e, v, 'C', 1, 2)) return false;
  if (PuedeSerCategoriaEnRango(c, e, v, 'C', 3, 255)) return EsVerboParaSujeto(c, e, 0, v, nombre);
  return true;
}

bool ReconocerSerie(TContexto* c, TRegGlobalIng* e, int32_t posicion, int32_t numero,
                    int32_t maximo, char* patron, uint8_t* acepciones, int32_t& formaPosterior,
                    TSerie serie) {
  // The outputs are reset before the first test, so each false answer leaves an empty pattern,
  // length 0 and a formaPosterior of 0.
  formaPosterior = 0;
  Vaciar(e, patron);
  TPatronEnCurso enCurso;
  int32_t s = posicion;
  int32_t x = 0;
  int32_t nombre = -1;
  if (serie == TSerie::kSustantivo) {
    if (PuedeSer(c, e, s, 'K') && PuedeSer(c, e, s + 1, 'C')) return false;
    if (!PuedeSer(c, e, s + 1, 'H')) return false;
    nombre = s + 1;
    enCurso.Agregar('H', e->AcepcionEncontrada);
    // The noun's agreement gives the number wanted from the verb. It is read from the sense that
    // the 'H' test above recorded.
    x = ObtenerNumeroConcordanciaAcepcion(e, nombre, e->AcepcionEncontrada);
    s = nombre;
  } else {
    x = e->ModoDeClausulaPendiente;
  }
  // Later lines win: a singular noun gives 1, a plural-subject flag makes it 2, and a non-zero
  // number from the caller replaces both.
  if (e->SujetoPlural != 0) x = 2;
  if (numero != 0) x = numero;

  s = RecorrerAdverbios(c, e, s, numero, serie, enCurso);
  const int32_t v = s + 1;
  if (serie == TSerie::kSustantivo) {
    // A verb before the reduced-clause position is refused in both kinds of run. The adverb run
    // makes one exception, for the word at PosicionClausulaReducida3, and also refuses the word at
    // PosicionClausulaCondicional3.
    if (v < e->PosicionClausulaReducida2 || !FiltroDeVerboTrasSustantivo(c, e, nombre, v)) {
      return false;
    }
  } else if (v == e->PosicionClausulaCondicional3 ||
             (v < e->PosicionClausulaReducida2 && v != e->PosicionClausulaReducida3)) {
    return false;
  }
  int32_t t = -1;
  // The first verb sense is tried with the number rules. If there is none, or it is not accepted,
  // a second test by tense may find another sense; success that way is reported through
  // formaPosterior.
  if (PuedeSer(c, e, v, 'K') && AceptaVerbo(c, e, s, v, e->AcepcionEncontrada, x, numero, serie)) {
    t = e->AcepcionEncontrada;
  } else if (PuedeSerCategoriaConTiempoComparado(c, e, v, 'K', 1, 1)) {
    const int32_t segunda = e->AcepcionEncontrada;
    if (!AceptaVerbo(c, e, s, v, segunda, x, numero, serie)) return false;
    t = segunda;
    formaPosterior = 1;
  } else {
    return false;
  }
  // The list test needs the verb candidate right after `posicion`, so it has no effect once an
  // adverb has been consumed. formaPosterior is cleared because the second test may have set it.
  if (serie == TSerie::kAdverbios &&
      (NombrePropioRechazado(e, v, t) || EsMiembroDeListaDeNombres(c, e, posicion, v))) {
    formaPosterior = 0;
    return false;
  }
  enCurso.Agregar('K', t);
  return Entregar(e, enCurso, maximo, patron, acepciones);
}

}  // namespace

namespace {

int32_t VerboDeSerie(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     int32_t numero, int32_t maximo, TSerie serie) {
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo] = {};
  int32_t forma = 0;
  const int32_t letras = std::min(maximo, kMaxLetrasDePatronDeSondeo);
  if (!ReconocerSerie(contexto, estado, posicion, numero, letras, patron, acepciones, forma, serie)) {
    return -1;
  }
  // Counts the letters kept, which leads to the word of the last one: CK after word 4 gives 6. If
  // the maximum cut the verb off, the result is the last word kept, so the maximum must leave room
  // for it.
  int32_t largo = 0;
  while (largo < letras && patron[largo] != '\0') ++largo;
  return largo > 0 ? posicion + largo : -1;
}

}  // namespace

int32_t BuscarVerboTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t numero, int32_t maximo) {
  return VerboDeSerie(contexto, estado, posicion, numero, maximo, TSerie::kAdverbios);
}

int32_t BuscarVerboTrasSustantivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, int32_t numero, int32_t maximo) {
  return VerboDeSerie(contexto, estado, posicion, numero, maximo, TSerie::kSustantivo);
}

bool SigueFormaBaseTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion) {
  TRegGlobalIng* e = estado;
  // Saved and put back because this runs while another pattern is being tested, and the probes
  // overwrite the length. The second attempt starts after "not", which the adverb walk may refuse
  // to cross.
  const int32_t valor = e->ValorAdverbiosYParticipio;
  const bool base = SigueFormaBase(contexto, e, posicion) ||
                    (PuedeSerAdverbioConTexto(contexto, e, posicion + 1, "not") &&
                     SigueFormaBase(contexto, e, posicion + 1));
  e->ValorAdverbiosYParticipio = valor;
  return base;
}

uint8_t ObtenerClasePronombreObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion, int32_t& reflexivo) {
  // The class is the index plus 1, and the first match wins: "you" gives 2 and "them" gives 6,
  // although both appear twice. The plural class 5 is reached through "yourselves".
  static constexpr const char* kObjetos[] = {"me",  "you", "him", "us",     "you",   "them",
                                             "her", "it",  "them", "to him", "to them"};
  static constexpr const char* kReflexivos[] = {"myself",     "yourself",   "himself",
                                                "ourselves",  "yourselves", "themselves",
                                                "herself",    "itself",     "themselves"};
  for (uint8_t k = 1; k <= 11; ++k) {
    const bool objeto = EsTextoInglesAcepcion(estado, posicion, 0, kObjetos[k - 1]);
    // The bound of 9 keeps the index inside the shorter reflexive table; "to him" and "to them"
    // have no reflexive. `reflexivo` is set only here, so the caller must start it at 0.
    if (!objeto && k <= 9 && EsTextoInglesAcepcion(estado, posicion, 0, kReflexivos[k - 1])) {
      reflexivo = 1;
      return k;
    }
    if (!objeto) continue;
    // Only "it" and "them" stand for a feminine antecedent; their reflexives keep their class.
    if ((k == 8 || k == 6) && PuedeSerCategoria(contexto, estado, posicion, 'F', 2) &&
        ObtenerGeneroAcepcion(estado, posicion, estado->AcepcionEncontrada) == 2) {
      // With a feminine sense, "it" moves from 8 to 7, the class of "her", and "them" moves from 6
      // to 9, the second "them" of the table.
      return k == 8 ? 7 : 9;
    }
    return k;
  }
  return 0;
}

bool ProbarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              const char* letras, const char* digitos, int32_t maximo,
                              char* patron, uint8_t* acepciones) {
  // The word at the cursor is not tested; the pattern starts at the word after it.
  return ProbarPatronDeCategoriasDesde(contexto, estado, estado->PalabraActual, letras, digitos,
                                       maximo, patron, acepciones);
}

bool ProbarPatronDeCategoriasDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, const char* letras, const char* digitos,
                                   int32_t maximo, char* patron, uint8_t* acepciones) {
  Vaciar(estado, patron);
  if (letras == nullptr || letras[0] == '\0') return false;
  TPatronEnCurso enCurso;
  bool digitosVivos = digitos != nullptr;
  for (int32_t i = 0; letras[i] != '\0' && i < kMaxPalabrasPorOracion; ++i) {
    uint8_t subcategoria = 0;
    // The digits may be shorter than the letters. From their end on, subcategory 0 is used and the
    // string is not read any further: letters HK with digits "2" test H with 2 and K with 0. A
    // character that is no digit also gives 0.
    if (digitosVivos && digitos[i] == '\0') digitosVivos = false;
    if (digitosVivos && digitos[i] >= '0' && digitos[i] <= '9') {
      subcategoria = static_cast<uint8_t>(digitos[i] - '0');
    }
    if (!PuedeSerCategoria(contexto, estado, posicion + 1 + i, letras[i], subcategoria)) {
      Vaciar(estado, patron);
      return false;
    }
    // The sense is stored before the next letter is tested, because that test replaces it. One
    // failing letter empties the whole pattern.
    enCurso.Agregar(letras[i], estado->AcepcionEncontrada);
  }
  return Entregar(estado, enCurso, maximo, patron, acepciones);
}

bool ReconocerSerieDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maximo, char* patron,
                               uint8_t* acepciones, int32_t& formaPosterior) {
  return ReconocerSerie(contexto, estado, posicion, numero, maximo, patron, acepciones,
                        formaPosterior, TSerie::kAdverbios);
}

bool ReconocerSustantivoYVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero, int32_t maximo, char* patron,
                               uint8_t* acepciones, int32_t& formaPosterior) {
  return ReconocerSerie(contexto, estado, posicion, numero, maximo, patron, acepciones,
                        formaPosterior, TSerie::kSustantivo);
}

bool ReconocerAdverbiosYVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t inicio, char* patron, uint8_t* acepciones) {
  int32_t posterior = 0;
  // `inicio` is the first word of the pattern, hence the - 1. Number 3 accepts a verb of any
  // number, since only the present tense matters here.
  if (!ReconocerSerieDeAdverbios(contexto, estado, inicio - 1, 3, kMaxLetrasDePatronDeSondeo,
                                 patron, acepciones, posterior)) {
    return false;
  }
  const auto largo = static_cast<int32_t>(std::strlen(patron));
  // A pattern cut short would not end in K and is refused. With `inicio` 5 and CK the verb is word
  // 6, and its sense is replaced by the present one just found.
  if (largo > 0 && patron[largo - 1] == 'K' &&
      EsVerboEnPresente(contexto, estado, inicio + largo - 1)) {
    acepciones[largo - 1] = static_cast<uint8_t>(estado->AcepcionEncontrada);
    return true;
  }
  // The call above had already filled the pattern, so it has to be emptied again before answering
  // false.
  Vaciar(estado, patron);
  return false;
}

bool ReconocerSerieDeVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            int32_t maximo, char* patron, uint8_t* acepciones) {
  TRegGlobalIng* e = estado;
  Vaciar(e, patron);
  TPatronEnCurso enCurso;
  int32_t s = posicion;
  // An opening "but" or "so" becomes the letter B, and the adverb walk starts after it. A run such
  // as "but quickly, run" can give BC,K: conjunction, adverb, comma, imperative.
  if (PuedeSer(contexto, e, s + 1, 'B') &&
      (EsEnPrimera(e, s + 1, "but") || EsEnPrimera(e, s + 1, "so"))) {
    enCurso.Agregar('B', e->AcepcionEncontrada);
    ++s;
  }
  s = RecorrerAdverbios(contexto, e, s, 0, TSerie::kVerbos, enCurso);
  int32_t v = s + 1;
  if (v == e->PosicionClausulaCondicional3) return false;
  // The walk consumes a comma only when a further adverb follows, so a comma right before the
  // imperative is taken here.
  if (EsComa(contexto, e, v)) {
    enCurso.Agregar(',', e->AcepcionEncontrada);
    ++v;
  }
  if (!PuedeSerImperativo(contexto, e, v)) return false;
  enCurso.Agregar('K', e->AcepcionEncontrada);
  return Entregar(e, enCurso, maximo, patron, acepciones);
}

// Tells whether v, right after a comma or conjunction at `union_`, is one more noun of a list and
// not the clause's verb. A word already fixed as a verb is no member. AcepcionEncontrada is saved
// and put back, so asking does not disturb the caller's last test.
bool EsMiembroDeListaDeNombres(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t union_, int32_t v) {
  const int32_t palabras = ContarPalabrasDeOracion(e);
  if (union_ < 1 || v != union_ + 1 || v >= palabras || e->LetraLexica[v] == 'K') return false;
  const int32_t hallada = e->AcepcionEncontrada;
  const auto nexo = [&](int32_t p) {
    return EsB1(c, e, p) || (PuedeSerCategoria(c, e, p, 'B', 2) && EsEnPrimera(e, p, "or"));
  };
  bool miembro = false;
  const bool coma = EsComa(c, e, union_);
  if (coma || nexo(union_)) {
    // `antes` is the last word before the joint, and ", and" counts as one joint. It can become -1
    // when the comma is word 0, which is why it is tested before its use as an index below.
    int32_t antes = union_ - 1;
    bool enMarcha = coma;
    if (!coma && e->LetrasAsignadas[antes] == ',') {
      --antes;
      enMarcha = true;
    }
    // Nothing of its own after v: the sentence ends, or a comma or conjunction follows that does
    // not go on with a word that reads only as a verb ("milks and sleeps" is a list of verbs).
    const int32_t tras = v + 1;
    // A form of "be" right after v ("water, air and fire are ...") is the list's verb: v is its
    // last member.
    bool solo = tras >= palabras || EsEnPrimera(e, tras, "be");
    if (!solo && (EsComa(c, e, tras) || nexo(tras))) {
      // A comma followed by a conjunction is passed as one joint, so `sig` is the first word after
      // both.
      int32_t sig = tras + 1;
      if (EsComa(c, e, tras) && sig < palabras && nexo(sig)) ++sig;
      solo = sig >= palabras || !PuedeSer(c, e, sig, 'K');
      // A word that can be a verb but also something else does not rule the list out; one with
      // only the verb reading does.
      for (const char letra : {'H', 'A', 'F', 'I', 'C', 'G', 'B'}) {
        if (!solo) solo = PuedeSer(c, e, sig, letra);
      }
    }
    // "After lunch, rest.": a comma that ends the sentence's only member after a noun and no verb
    // before it opens a clause of its own, not a list.
    if (solo && coma && tras >= palabras) {
      bool verbo = false;
      for (int32_t k = 0; k < antes && !verbo; ++k) verbo = e->LetrasAsignadas[k] == 'K';
      solo = verbo;
    }
    if (antes >= 0 && e->LetrasAsignadas[antes] == 'H' && solo && PuedeSer(c, e, v, 'H')) {
      // Read before the tense test below, which may replace the sense that the 'H' test found.
      const uint8_t clase = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionEncontrada);
      if (!PuedeSerCategoriaConTiempoComparado(c, e, v, 'K', 1, 1)) {
        if (!enMarcha) {
          // Walks back over the previous member. In "water, air and fire" it passes "air" and
          // meets the comma, so a list is already running. In "bread and milk" there is no comma,
          // and the second noun counts only with subcategory 1 or 6.
          int32_t k = antes;
          while (k >= 0 && (e->LetrasAsignadas[k] == 'H' || e->LetrasAsignadas[k] == 'A' ||
                            e->LetrasAsignadas[k] == 'I')) {
            --k;
          }
          enMarcha = k >= 0 && e->LetrasAsignadas[k] == ',';
        }
        miembro = enMarcha || clase == 1 || clase == 6;
      }
    }
  }
  e->AcepcionEncontrada = hallada;
  return miembro;
}

}  // namespace parlino
