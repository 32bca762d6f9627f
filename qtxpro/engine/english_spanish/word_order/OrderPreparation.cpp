/*
 * Three separate passes walk the target order from left to right, reading the letter, source word
 * and sense of each slot, and change the shared sentence record in place. The question pass is the
 * one that moves words: it may move a visible "be", or it swaps the main verb into the slot of a
 * blank auxiliary. The adverb pass turns adverbs into additional text on the verb's output and
 * blanks their slots, asking the Spanish lexicon for a noun's gender when a degree word must
 * agree. The gender pass leaves the order alone and writes only the gender of noun senses.
 */
#include "qtxpro/engine/english_spanish/word_order/OrderPreparation.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

namespace parlino {

namespace {

constexpr uint8_t kParteSustantivo = 7;

// A blank "be" matches this list before the separate "be" test in AdelantarVerboEnInversion, so
// that test only meets a "be" that still has its letter.
constexpr std::array<const char*, 10> kAuxiliares = {"have", "be", "do", "will", "shall",
                                                     "can", "should", "must", "may", "might"};

bool EsAuxiliar(TRegGlobalIng* e, int32_t k) {
  for (const char* a : kAuxiliares) {
    if (InglesPrimeroDe(e, k, a)) return true;
  }
  return false;
}

// "be" whose sense spans further words and whose translation ends in a
// preposition goes to the second word its sense covers.
void AdelantarBeConPreposicion(TRegGlobalIng* e, int32_t p) {
  const int32_t w = OrigenDe(e, p);
  const uint8_t j = SentidoDe(e, p);
  const TRegAcepcion* r = RegistroDestino(e, p);
  if (r == nullptr || ObtenerPalabrasExtraAcepcion(e, w, j) <= 0) return;
  if (!TerminaEnPreposicion(r->Traduccion)) return;
  const int32_t destino = ObtenerPosicionSiguienteEnUnidades(e, w, j);
  if (EnOrdenDestino(e, destino)) MoverPalabraDestino(e, p, destino);
}

// The translation's second word (up to the next blank) ends in -ar, -er or
// -ir, and the translation up to there is longer than two characters.
bool SegundaPalabraEsInfinitivo(const std::string& t) {
  // In "dejar caer" the blank is at 5 and fin is 10, so the last two letters are "er" and the
  // answer is true. Anything after a second blank is ignored, and a single word fails.
  const size_t blanco = t.find(' ');
  if (blanco == std::string::npos) return false;
  const size_t fin = std::min(t.find(' ', blanco + 1), t.size());
  if (fin <= 2 || fin - blanco - 1 < 2) return false;
  const std::string final = t.substr(fin - 2, 2);
  return IgualesSinMayusculas(final.c_str(), "ar") || IgualesSinMayusculas(final.c_str(), "er") ||
         IgualesSinMayusculas(final.c_str(), "ir");
}

// For a translation of a verb and one noun ("hacer fr\xEDo", "tener hambre"),
// the form of the degree words that agrees with that noun: "mucho"/"demasiado"
// or "mucha"/"demasiada" by the noun's gender in the Spanish lexicon; nullptr
// when the translation is no verb and noun or there is no dictionary.
const char* TCuantificadorDeGrado::*GradoAnteNombre(TArchivosDiccionario* contexto,
                                                   const std::string& traduccion) {
  // Exactly one blank is accepted: "tener hambre" gives the noun "hambre", while one word or three
  // words give nullptr.
  const size_t blanco = traduccion.find(' ');
  if (contexto == nullptr || blanco == std::string::npos ||
      traduccion.find(' ', blanco + 1) != std::string::npos) {
    return nullptr;
  }
  const std::string nombre = traduccion.substr(blanco + 1);
  ListaDeBusqueda hallados(BuscarPalabraLista(contexto, 0, nombre.c_str(), 0, 0, 0));
  const char* TCuantificadorDeGrado::*grado = nullptr;
  // The first noun record with the same spelling, ignoring case, decides the form; returning false
  // passes over other parts of speech.
  AlgunRegistro(hallados.lista, [&](const TRegistroPalabra& r) {
    if (r.ParteDeLaOracion != kParteSustantivo || !IgualesSinMayusculas(r.Palabra, nombre.c_str())) {
      return false;
    }
    grado = (r.Genero == 2 || r.Genero == 5) ? &TCuantificadorDeGrado::Femenino
                                             : &TCuantificadorDeGrado::Masculino;
    return true;
  });
  return grado;
}

}  // namespace

void AdelantarVerboEnInversion(TRegGlobalIng* e) {
  const int32_t n = ContarPalabrasDestino(e);
  int32_t p = 0;
  // The first blank auxiliary is the slot to fill. Other blanks and ordinary words are passed
  // over, but a visible "be" met first ends the rule, as it is already the verb of the question.
  for (;; ++p) {
    if (p >= n) return;
    const char letra = LetraDe(e, p);
    if (letra == ' ') {
      if (EsAuxiliar(e, p)) break;
      continue;
    }
    if (InglesPrimeroDe(e, p, "be")) {
      AdelantarBeConPreposicion(e, p);
      return;
    }
  }
  bool nadie = false;
  int32_t verbo = -1;
  for (int32_t o = p + 1; o < n; ++o) {
    const char letra = LetraDe(e, o);
    if (letra == 'F' && InglesDe(e, o, "no one")) nadie = true;
    // A later blank auxiliary replaces the earlier one, so the verb goes to the nearest one before
    // it.
    if (letra == ' ' && EsAuxiliar(e, o)) p = o;
    if (letra != 'K') continue;
    if (SubcategoriaDe(e, o) == 7) return;
    // A verb without the clause mark is skipped and the search goes on, whereas subcategory 7
    // gives up the whole rule.
    if (ObtenerMarcaDeClausulaAcepcion(e, OrigenDe(e, o), SentidoDe(e, o)) == 0) continue;
    verbo = o;
    break;
  }
  if (verbo < 0 || nadie) return;
  if (ContarPalabras(TraduccionDe(e, verbo), 0) != 1) return;
  // In "does he eat", with "does" blank in slot 0, "eat" goes from slot 2 to slot 0 and slot 2
  // keeps the blank "does". The words between them do not shift, and each source word still has
  // one slot.
  std::swap(e->OrigenDeDestino[p], e->OrigenDeDestino[verbo]);
  std::swap(e->AcepcionesDestino[p], e->AcepcionesDestino[verbo]);
  e->LetrasDestino[p] = e->LetrasDestino[verbo];
  e->LetrasDestino[verbo] = ' ';
}

void TraducirAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t n = ContarPalabrasDestino(e);
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (LetraDe(e, i) != 'K' || LetraDe(e, i + 1) != 'C') continue;
    if (ObtenerPalabrasExtraAcepcion(e, OrigenDe(e, i), SentidoDe(e, i)) <= 0) continue;
    const std::string traduccion = TraduccionDe(e, i);
    // A one-word translation leaves the adverbs in their slots; only a "very" whose lexical letter
    // is still open gets a new translation.
    if (ContarPalabras(traduccion.c_str(), 0) == 1) {
      for (int32_t j = i + 1; j < n && LetraDe(e, j) == 'C'; ++j) {
        const int32_t w = OrigenDe(e, j);
        if (e->LetraLexica[w] == kLetraAbierta && InglesDe(e, j, "very")) {
          PonerTraduccionAcepcion(e, w, SentidoDe(e, j), "mucho");
        }
      }
      continue;
    }
    const bool infinitivo = SegundaPalabraEsInfinitivo(traduccion);
    // Before the noun of a verb and noun, "very" is a quantity of that noun
    // ("hace mucho fr\xEDo", "tengo mucha hambre"): "demasiado" would say "too".
    const auto grado = infinitivo ? nullptr : GradoAnteNombre(contexto, traduccion);
    std::string texto;
    // The last slot of the order is never folded, even when it holds an adverb.
    for (int32_t j = i + 1; j < n - 1 && LetraDe(e, j) == 'C'; ++j) {
      if (j > i + 1) texto += ' ';
      const auto& [muy, demasiado] = kCuantificadoresDeGrado;
      // Without a noun to agree with, "very", "much" and "too" all become "demasiado". After an
      // infinitive, "very" and "much" give "muy bien" and "too" adds no word.
      if (InglesDe(e, j, "very") || InglesDe(e, j, "much")) {
        texto += infinitivo ? "muy bien" : grado != nullptr ? muy.*grado : "demasiado";
      } else if (InglesDe(e, j, "too")) {
        if (!infinitivo) texto += grado != nullptr ? demasiado.*grado : "demasiado";
      } else {
        texto += TraduccionDe(e, j);
      }
      // The adverb's text has been taken by now, so its letter and sense can be cleared in both
      // the target and the source order; otherwise it would stand there as well as in the verb's
      // additional text.
      const int32_t w = OrigenDe(e, j);
      e->LetrasDestino[j] = ' ';
      e->LetrasAsignadas[w] = ' ';
      e->AcepcionesDestino[j] = 0;
      e->AcepcionElegida[w] = 0;
    }
    e->Salidas[i].TextoAdicional.AssignString(texto);
  }
}

void PropagarGeneroDeVerbo(TRegGlobalIng* e) {
  const int32_t n = ContarPalabrasDestino(e);
  // The gender being carried, with -1 for none. It survives from one slot to the next until a case
  // below clears it.
  int32_t genero = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t w = OrigenDe(e, i);
    const uint8_t j = SentidoDe(e, i);
    switch (LetraDe(e, i)) {
      case 'K':
        // Each verb starts afresh: one of subcategory 6 supplies its gender, and any other verb
        // drops the gender carried so far.
        genero = SubcategoriaDe(e, i) == 6 ? ObtenerGeneroAcepcion(e, w, j) : -1;
        break;
      case 'H':
        if (genero > 0 && ObtenerMarcaAdjuntoAcepcion(e, w, j) != 0) {
          // Only a translation of gender 4 takes the verb's gender; a noun with another gender
          // keeps its own.
          if (ObtenerGeneroTraduccionAcepcion(e, w, j) == 4) {
            PonerGeneroAcepcion(e, w, j, static_cast<uint8_t>(genero));
          }
          const char siguiente = i + 1 < n ? LetraDe(e, i + 1) : '\0';
          if (siguiente == 'I' || siguiente == 'H') genero = -1;
        }
        break;
      case 'G':
        genero = -1;
        break;
      case 'B':
        // A coordinating conjunction without the link mark lets the gender reach the next noun;
        // any other conjunction stops it.
        if (SubcategoriaDe(e, i) != 1 || ObtenerMarcaDeEnlaceAcepcion(e, w, j) == 1) genero = -1;
        break;
      case ',':
        if (ObtenerMarcaDeEnlaceAcepcion(e, w, j) == 1) genero = -1;
        break;
      default:
        break;
    }
  }
}

}  // namespace parlino
