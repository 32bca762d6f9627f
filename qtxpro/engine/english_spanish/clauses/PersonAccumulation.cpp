/*
 * Works out the person, gender and verb agreement of a coordinated subject, and looks for the end
 * of a coordinated series. The first job walks a range of words and folds each pronoun or noun
 * into running values that start at 0, meaning nothing seen yet; on request it also resets pronoun
 * senses and sets inserted text on the way. The second job is a recursive scan that steps over
 * conjunctions, infinitives and phrases until a subject is recognized. The two share the sentence
 * state but do not call each other.
 */
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"

#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Persons 1 to 3 are singular and 4 to 6 their plurals, so each pair differs by 3.
bool EsPrimeraOCuarta(uint8_t p) { return p == 1 || p == 4; }
bool EsTerceraOSexta(uint8_t p) { return p == 3 || p == 6; }

// A position outside the sentence gives '\0', which equals no category letter, so the result of a
// failed search can be passed in directly.
char Letra(const TRegGlobalIng* e, int32_t p) {
  return p < 0 || p > kUltimaPalabra ? '\0' : e->LetrasAsignadas[p];
}

int32_t SubcategoriaElegida(TRegGlobalIng* e, int32_t p) {
  return ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]);
}

// The object classes leave the subject forms out; a subject group of "you and I" or "he and she"
// is as much a group of persons as "you and me".
uint8_t ClaseDePronombreSujeto(TRegGlobalIng* e, int32_t p) {
  struct Forma {
    const char* texto;
    uint8_t clase;
  };
  // "she" has its own class, 7, so that its gender is not lost: CombinarPersonaYGenero turns it
  // into person 3 with gender 2.
  static constexpr std::array<Forma, 6> kSujetos{
      {{"I", 1}, {"he", 3}, {"she", 7}, {"we", 4}, {"they", 6}, {"one", 3}}};
  for (const Forma& f : kSujetos) {
    if (EsTextoInglesAcepcion(e, p, 0, f.texto)) return f.clase;
  }
  return 0;
}

}  // namespace

// For callers that want the text on each counted word: AcumularPersonaDeSujetos takes a null
// filter as a refusal.
bool AceptarTodo(TRegGlobalIng*, int32_t) { return true; }

// True when the word before "for" is no nominal and at least one word lies between "for" and
// `palabra`: with "for" at 4, word 6 passes and word 5 does not. Position 0 counts as no "for".
bool EsAntecedenteNoNominal(TRegGlobalIng* estado, int32_t palabra) {
  const int32_t f = estado->PosicionDeFor;
  const int32_t antes = BuscarPalabraAnterior(estado, f, 1);
  if (f == 0) return false;
  const char l = Letra(estado, antes);
  const bool nominal =
      l == 'H' || l == 'K' || (l == 'F' && SubcategoriaElegida(estado, antes) > 2);
  return !nominal && f + 1 < palabra;
}

uint8_t CombinarPersonas(uint8_t acumulada, uint8_t nueva) {
  if (acumulada == 0) return nueva;
  // The order of the tests is the priority: first person wins over second, and second over third.
  // "You and I" combines 2 and 1 into 4, "you and he" 2 and 3 into 5, "he and she" 3 and 3 into 6.
  // A lone subject has returned above, keeping its singular.
  if (EsPrimeraOCuarta(acumulada) || EsPrimeraOCuarta(nueva)) return 4;
  if (acumulada == 2 || acumulada == 5 || nueva == 2) return 5;
  if (nueva == 5) return 5;
  if (EsTerceraOSexta(acumulada) || EsTerceraOSexta(nueva)) return 6;
  return acumulada;
}

uint8_t CombinarGeneros(uint8_t acumulado, uint8_t nuevo) {
  // Feminine (2) survives only while each member is feminine. One masculine or unmarked member
  // gives 1, and later members cannot undo it.
  return nuevo != 0 && nuevo != 1 && acumulado != 1 ? 2 : 1;
}

void CombinarPersonaYGenero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                            int32_t numero, uint8_t genero, int32_t numeroConcordancia,
                            uint8_t& persona, uint8_t& generoAcumulado, uint8_t& concordancia) {
  uint8_t nuevo = genero;
  // A number of -1 marks a pronoun, whose person and gender come from its class; the number and
  // gender arguments are then ignored.
  if (numero == -1) {
    int32_t reflexivo = 0;
    uint8_t clase = ObtenerClasePronombreObjeto(contexto, estado, palabra, reflexivo);
    if (clase == 0) clase = ClaseDePronombreSujeto(estado, palabra);
    uint8_t p = clase;
    if (clase == 7 || clase == 8 || clase == 10) p = 3;
    if (clase == 9 || clase == 11) p = 6;
    nuevo = clase == 7 || clase == 9 ? 2 : 1;
    persona = CombinarPersonas(persona, p);
    concordancia = CombinarPersonas(concordancia, p);
  } else {
    persona = CombinarPersonas(persona, numero == 2 ? 6 : 3);
    concordancia = CombinarPersonas(concordancia, numeroConcordancia == 2 ? 6 : 3);
  }
  generoAcumulado = CombinarGeneros(generoAcumulado, nuevo);
}

void PonerPronombreEnNominativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra) {
  // Both cases count on the caller having chosen sense 0 beforehand: "yo" is written into that
  // sense, while "her" moves the choice to its personal pronoun sense. Resetting the choice
  // afterwards would undo the second.
  if (EsTextoInglesAcepcion(estado, palabra, 0, "me")) {
    PonerTraduccionAcepcion(estado, palabra, 0, "yo");
  } else if (EsTextoInglesAcepcion(estado, palabra, 0, "her") &&
             PuedeSerCategoria(contexto, estado, palabra, 'F', 2)) {
    estado->AcepcionElegida[palabra] = static_cast<uint8_t>(estado->AcepcionEncontrada);
  }
}

void AcumularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t primera, int32_t ultima, uint8_t& persona, uint8_t& genero,
                              uint8_t& concordancia, int32_t& primerTipo, int32_t& ultimoTipo,
                              uint8_t saltarSujetos, uint8_t pronombres, const char* texto,
                              FiltroDePalabra filtro) {
  // Cleared before the range test, so a null state or an empty range gives zeros and not the
  // caller's old values.
  persona = genero = concordancia = 0;
  primerTipo = ultimoTipo = 0;
  if (estado == nullptr || ultima < primera) return;
  const bool conTexto = texto != nullptr && texto[0] != '\0';
  auto acepta = [&](int32_t c) { return filtro != nullptr && filtro(estado, c); };
  auto anotarTipo = [&](int32_t c) {
    ultimoTipo = ObtenerTipoSemanticoDePalabra(contexto, estado, c);
    // Type 0 counts as not set, so a first word without a type leaves the place to the next one.
    if (primerTipo == 0) primerTipo = ultimoTipo;
  };
  const int32_t hasta = ultima < kUltimaPalabra ? ultima : kUltimaPalabra;
  for (int32_t c = primera < 0 ? 0 : primera; c <= hasta; ++c) {
    const char l = Letra(estado, c);
    // strchr also finds the terminating '\0' of its list, so a word with no function would be
    // skipped without the second test.
    if (saltarSujetos != 0 && std::strchr("abhs", estado->FuncionDePalabra2[c]) != nullptr &&
        estado->FuncionDePalabra2[c] != '\0') {
      continue;
    }
    const uint8_t elegida = estado->AcepcionElegida[c];
    // A word with no category assigned yet still counts if it can be a personal pronoun.
    const bool enBlancoPersonal = l == ' ' && PuedeSerCategoria(contexto, estado, c, 'F', 2);
    if ((l == 'F' && ObtenerSubcategoriaAcepcion(estado, c, elegida) < 3) || enBlancoPersonal) {
      anotarTipo(c);
      CombinarPersonaYGenero(contexto, estado, c, -1, 0, -1, persona, genero, concordancia);
      const bool abierto = EsPalabraIndeterminada(estado, c, 'F') &&
                           ObtenerSubcategoriaAcepcion(estado, c, estado->AcepcionElegida[c]) == 2;
      if (pronombres != 0 && (abierto || enBlancoPersonal)) {
        estado->AcepcionElegida[c] = 0;
        TSalidaDePalabra& salida = estado->Salidas[c];
        // Without a text the word's insertion is reset; with one, the filter decides, and a
        // refused word keeps the insertion it had.
        if (!conTexto) {
          salida.ClaseDeInsercion = -1;
          salida.TextoInsertado.AssignPChar("");
        } else if (acepta(c)) {
          salida.ClaseDeInsercion = 1;
          salida.TextoInsertado.AssignPChar(texto);
        }
        PonerPronombreEnNominativo(contexto, estado, c);
      }
    } else if ((l == 'H' && ObtenerMarcaAdjuntoAcepcion(estado, c, elegida) == 0) || l == 'F') {
      // A noun that only modifies the next one ("price" in "price rates") adds no person.
      anotarTipo(c);
      // Pronouns of subcategory 3 and up come here with the nouns, so their number and gender are
      // read from the chosen sense and not from a pronoun class.
      CombinarPersonaYGenero(contexto, estado, c, ObtenerNumeroAcepcion(estado, c, elegida),
                             ObtenerGeneroAcepcion(estado, c, elegida),
                             ObtenerNumeroConcordanciaAcepcion(estado, c, elegida), persona, genero,
                             concordancia);
      if (conTexto && acepta(c)) {
        estado->Salidas[c].ClaseDeInsercion = 1;
        estado->Salidas[c].TextoInsertado.AssignPChar(texto);
      }
    }
  }
}

namespace {

// The coordinated-series scan with its subject probe.
class ExploradorDeSerie {
 public:
  ExploradorDeSerie(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}

  // Each pass tries to step over one piece of the series and then probes for a subject right after
  // it, calling itself from there if the probe fails. True leaves the end in `fin`.
  bool Buscar(int32_t x, int32_t& fin) {
    fin = -1;
    for (;;) {
      if (x > kUltimaPalabra) break;
      const int32_t s = x;
      if (Es(x, ',')) ++x;
      int32_t v = -1;
      // A conjunction that opens a subject and its verb: the series goes on after that verb.
      if (PuedeSerCategoriaConSubcategoriaMayor(c_, e_, x, 'B', 1) && Sujeto(x + 1, 0, v)) {
        int32_t y = v + 1;
        if (Es(y, ',')) ++y;
        if (Sujeto(y, 0, fin) || Buscar(y, fin)) return true;
      }
      if (Es(x, 'G')) {
        std::array<uint8_t, 8> sentidos{};
        std::array<char, 8> letras{};
        int32_t largo = 0;
        if (ReconocerInfinitivoConTo(c_, e_, x - 1, sentidos, letras, largo) && largo > 0) {
          // Jumps past the infinitive: from x = 4 with a length of 2, the subject is tried at 6.
          // If neither a subject nor adverbs follow, the loop goes on from 6.
          x += largo;
          if (Sujeto(x, 1, fin)) return true;
          const int32_t n = SerieDeAdverbios(x - 1, 1);
          if (n > 0) {
            fin = x + n;
            return true;
          }
          continue;
        }
        uint8_t persona = 0;
        int32_t genero = 0;
        int32_t h = -1;
        if (ObtenerConcordanciaDeFraseNominal(c_, e_, x + 1, persona, 0, 0, 0, 0, 0, genero, h) > 0 &&
            h > x) {
          int32_t y = h + 1;
          if (Es(y, ',')) ++y;
          // When the word before the head can also be a noun, the head itself may open the next
          // subject: with h = 6 the search starts at 6 and not at 7.
          if (Es(h - 1, 'H')) y = h;
          if (Sujeto(y, 0, fin) || Buscar(y, fin)) return true;
        }
      }
      // z is the last word of a piece that can be stepped over, or -1 if there is none. Both
      // branches read AcepcionEncontrada straight after the category test that sets it, so the
      // order of the conditions matters.
      int32_t z = -1;
      if (Es(x, 'C') && ObtenerPalabrasExtraAcepcion(e_, x, e_->AcepcionEncontrada) > 0) {
        z = x;
        if (Es(z + 1, ',')) ++z;
      } else if (Es(x, 'I') || EsSub(x, 'A', 2) || EsSub(x, 'A', 5) || EsSub(x, 'A', 6)) {
        int32_t fz = -1;
        if (ReconocerFraseNominal(c_, e_, x + 1, x + 1, fz, 0, 0) && fz > x && Es(fz, 'H') &&
            ObtenerTipoPluralAcepcion(e_, fz, e_->AcepcionEncontrada) == 3) {
          z = fz;
        }
      }
      if (z >= 0 && (Sujeto(z + 1, 0, fin) || Buscar(z + 1, fin))) return true;
      // x differs from s only when a comma was stepped over, so the next pass starts on the
      // conjunction itself and does not repeat without end.
      if (x != s && (PuedeSerCategoriaConSubcategoriaMayor(c_, e_, x, 'B', 1) || Es(x, 'G'))) {
        continue;
      }
      if (Es(x, 'C')) {
        ++x;
        continue;
      }
      break;
    }
    fin = 0;
    return false;
  }

 private:
  bool Es(int32_t p, char letra) { return p >= 0 && PuedeSerCategoria(c_, e_, p, letra, 0); }
  bool EsSub(int32_t p, char letra, uint8_t sub) {
    return p >= 0 && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  // `fin` is written only on success, and a position past the sentence simply fails, so callers
  // can probe one word beyond the end.
  bool Sujeto(int32_t y, int32_t numero, int32_t& fin) {
    if (y < 0 || y > kUltimaPalabra) return false;
    int32_t f = -1;
    uint8_t marca = 0;
    if (!ReconocerSujeto(c_, e_, 5, 0, 1, f, marca, y, numero, 0, 0)) return false;
    fin = f;
    return true;
  }
  int32_t SerieDeAdverbios(int32_t desde, int32_t numero) {
    std::array<char, 8> patron{};
    std::array<uint8_t, 8> sentidos{};
    int32_t posterior = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, desde, numero, 6, patron.data(), sentidos.data(),
                                   posterior)) {
      return 0;
    }
    // The length of the pattern serves as the number of words the series covers, and 0 means no
    // series.
    return static_cast<int32_t>(std::strlen(patron.data()));
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
};

}  // namespace

// After a false answer `fin` is 0, which is also a valid word position, so test the answer before
// using it.
bool BuscarFinDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, int32_t& fin) {
  ExploradorDeSerie explorador(contexto, estado);
  return explorador.Buscar(posicion, fin);
}

}  // namespace parlino
