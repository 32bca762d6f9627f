#include "qtxpro/engine/english_spanish/word_order/CopulaPredicateAgreement.h"

#include <cctype>
#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

constexpr uint16_t kClaseHaber = 56;  // conjugation class of "haber"

int32_t SubElegida(TRegGlobalIng* e, int32_t w) {
  return ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
}

bool EsMayuscula(char c) { return c >= 'A' && c <= 'Z'; }

// The participle of a passive "be" whose translation ends in a preposition
// moves before the subject with "se".
void PasivaConPreposicion(TRegGlobalIng* e, int32_t verbo, int32_t inicio) {
  const int32_t antes = verbo - 1;
  int32_t p = antes;
  const int32_t nivel = ObtenerNivelDeSujetoPrimeraAcepcion(e, antes);
  const bool mayuscula = EsMayuscula(e->FuncionDePalabra2[antes]);
  while (p >= 0) {
    const char papel = e->FuncionDePalabra[p];
    if (papel == 'P') break;
    if (papel == 's' && EsNexoCoordinante(e, p, e->AcepcionElegida[p])) break;
    if (ObtenerNivelDeSujetoPrimeraAcepcion(e, p) != nivel ||
        EsMayuscula(e->FuncionDePalabra2[p]) != mayuscula) {
      break;
    }
    --p;
  }
  int32_t lugar = p + 1;
  if ((e->FuncionDePalabra[lugar] == 's' && e->LetrasAsignadas[lugar] == 'B') ||
      e->LetrasAsignadas[lugar] == ',') {
    ++lugar;
  }
  MoverPalabraDestino(e, inicio, lugar);
  e->Salidas[lugar].TextoInsertado.AssignPChar("se");
  int32_t destino = lugar;
  for (int32_t k = inicio + 1; k < e->PalabraActual && e->LetrasAsignadas[k] == ' '; ++k) {
    MoverPalabraDestino(e, k, ++destino);
  }
}

// The demonstrative pronoun's forms by its neuter: masculine and feminine,
// singular then plural.
struct TDemostrativo {
  const char* neutro;
  const char* formas[4];
};
constexpr TDemostrativo kDemostrativos[] = {
    {"esto", {"este", "esta", "estos", "estas"}},
    {"eso", {"ese", "esa", "esos", "esas"}},
    {"aquello", {"aquel", "aquella", "aquellos", "aquellas"}},
};

// The demonstrative whose forms the translation of target word k is one of.
const TDemostrativo* Demostrativo(TRegGlobalIng* e, int32_t k) {
  TTira texto(1, 16);
  ObtenerTextoTraduccionAcepcion(e, OrigenDe(e, k), SentidoDe(e, k), texto);
  for (const TDemostrativo& d : kDemostrativos) {
    if (IgualesSinMayusculas(TextoDe(texto), d.neutro)) return &d;
    for (const char* f : d.formas) {
      if (IgualesSinMayusculas(TextoDe(texto), f)) return &d;
    }
  }
  return nullptr;
}

// Whether the predicate opens with "the" or a possessive: the demonstrative
// then points at a thing ("This is my house": "Ésta es mi casa"); before an
// indefinite or bare noun it mostly stands for a situation and stays neuter
// ("This is a problem": "Esto es un problema").
bool Identifica(TRegGlobalIng* e, int32_t k) {
  for (const char* d : {"the", "my", "your", "his", "her", "its", "our", "their"}) {
    if (InglesDe(e, k, d)) return true;
  }
  return false;
}

}  // namespace

void ConcordarDemostrativoConNombrePredicativo(TArchivosDiccionario*, TRegGlobalIng* e,
                                               int32_t inicio, int32_t fin) {
  // The predicate may stand in a clause level of its own after the verb.
  const int32_t ultima = ContarPalabrasDestino(e) - 1;
  for (int32_t s = inicio; s + 1 <= fin && s + 1 <= kUltimaPalabra; ++s) {
    if (LetraDe(e, s) != 'F' || e->FuncionDePalabra[OrigenDe(e, s)] != 'S' ||
        (s > 0 && LetraDe(e, s - 1) == 'G') || LetraDe(e, s + 1) != 'K' ||
        !InglesDe(e, s + 1, "be")) {
      continue;
    }
    const TDemostrativo* d = Demostrativo(e, s);
    if (d == nullptr || s + 2 > ultima || !Identifica(e, s + 2)) continue;
    for (int32_t i = s + 2; i <= ultima && i <= kUltimaPalabra; ++i) {
      const char letra = LetraDe(e, i);
      if (letra == 'H') {
        uint8_t numero = 1, genero = 1, masculino = 0;
        if (ObtenerGeneroNumeroDestino(e, i, numero, genero, masculino)) {
          const int32_t forma = (numero == 2 ? 2 : 0) + (genero == 2 ? 1 : 0);
          PonerTraduccionAcepcion(e, OrigenDe(e, s), SentidoDe(e, s), d->formas[forma]);
          PonerGeneroAcepcion(e, OrigenDe(e, s), SentidoDe(e, s), genero == 2 ? 2 : 1);
          PonerNumeroAcepcion(e, OrigenDe(e, s), SentidoDe(e, s), numero == 2 ? 2 : 1);
        }
        break;
      }
      if (letra != 'I' && letra != 'A' && letra != 'C') break;
    }
  }
}

bool EsAdjetivoPredicativo(TRegGlobalIng* e, int32_t palabra) {
  const CadenaDeLetras& l = e->LetrasAsignadas;
  int32_t i = palabra;
  for (;;) {
    if (l[i] == 'C') {
      ++i;
    } else if (l[i] == 'B' && l[i + 1] == 'C') {
      i += 2;
    } else {
      break;
    }
  }
  if (l[i] != 'A') return false;
  ++i;
  for (;;) {
    const int32_t sub = SubElegida(e, i);
    if (l[i] == 'A' && (sub == 1 || sub == 10 || sub == 11 || InglesElegido(e, i, "more"))) {
      ++i;
    } else if (l[i] == 'B' && l[i + 1] == 'A') {
      i += 2;
    } else {
      break;
    }
  }
  return l[i] != 'H';
}

void ConcordarPredicadoDeCopula(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula,
                                int32_t verbo, int32_t inicio) {
  const int32_t j = SentidoDe(e, verbo);
  // "haber" (there is) has no predicate: an adjective after its noun phrase ("hay dos manzanas
  // sobrantes") agrees with that phrase, and a second agreement here would inflect it twice.
  if (ObtenerNumeroTraduccionAcepcion(e, verbo, j) == kClaseHaber) return;
  int32_t persona = ObtenerPersonaAcepcion(e, verbo, j);
  if (persona == 255) persona = 0;
  uint8_t genero = ObtenerGeneroAcepcion(e, verbo, j);
  uint8_t numero = ObtenerNumeroAcepcion(e, verbo, j);
  const int32_t tiempoVerbal = ObtenerTiempoVerbalAcepcion(e, verbo, j);
  const std::string token = TextoDelPrimerToken(e, verbo);
  if ((IgualesSinMayusculas(token.c_str(), "are") || IgualesSinMayusculas(token.c_str(), "were")) &&
      numero != 0) {
    if (tiempoVerbal == 1 && (persona == 1 || persona == 3)) {
      persona += 3;
    } else if (tiempoVerbal > 1 && persona == 3) {
      persona = 6;
    }
    // "the books are new": a plural verb whose sense still holds the
    // singular of a subject read before its number was known; the predicate
    // follows the verb ("nuevos", not "nuevo").
    if (persona >= 4) numero = 2;
  }
  if (persona == 0 && tiempoVerbal == 0) {
    if (genero != 0 && numero != 0) {
      persona = numero == 2 ? 6 : 3;
    } else if (verbo > 1 && InglesDe(e, verbo - 1, "to") && LetraDe(e, verbo - 2) == 'K') {
      const int32_t j2 = SentidoDe(e, verbo - 2);
      persona = ObtenerPersonaAcepcion(e, OrigenDe(e, verbo - 2), j2);
      genero = ObtenerGeneroAcepcion(e, OrigenDe(e, verbo - 2), j2);
    }
  }
  uint8_t predicado = numero != 0 ? numero : (persona < 4 ? 1 : 2);
  // "La gente es feliz": the predicate agrees with the Spanish subject noun.
  const int32_t numeroEspanol = ObtenerNumeroDeSujetoEspanolAcepcion(e, verbo, j);
  if (numeroEspanol == 1 || numeroEspanol == 2) predicado = static_cast<uint8_t>(numeroEspanol);

  const TNivelDeClausula& nivel = e->NivelesDeClausula[clausula];
  const int32_t fin =
      nivel.FinDeClausula == kFinDeClausulaAbierta ? ContarPalabrasDestino(e) - 1 : nivel.FinDeClausula;
  bool adjetivoVisto = false;
  for (int32_t i = inicio; i <= fin && i <= kUltimaPalabra; ++i) {
    const char letra = LetraDe(e, i);
    const int32_t w = OrigenDe(e, i);
    if (letra == 'F') {
      // "one of" is one of the whole after "of", whose gender it already has ("Es una de las
      // ciudades"): made to agree with the subject it read "Era uno de las atracciones".
      const bool unoDe = InglesDe(e, i, "one") && w + 1 < ContarPalabrasDeOracion(e) &&
                         EsTextoInglesAcepcion(e, w + 1, e->AcepcionElegida[w + 1], "of");
      if (unoDe) {
        // Its gender is that of the whole's head noun, past its article, adjectives and adverbs.
        int32_t h = w + 2;
        const int32_t n = ContarPalabrasDeOracion(e);
        while (h < n && h < w + 8 && e->LetrasAsignadas[h] != 'H' && e->LetrasAsignadas[h] != 'G' &&
               e->LetrasAsignadas[h] != 'K' && e->LetrasAsignadas[h] != 'B' &&
               e->LetrasAsignadas[h] != ',') {
          ++h;
        }
        if (h < n && e->LetrasAsignadas[h] == 'H') {
          ConcordarPalabraDestino(contexto, e, i, 1, ObtenerGeneroAcepcion(e, h, e->AcepcionElegida[h]),
                                  0, 0);
        }
      } else if (!(adjetivoVisto && SubcategoriaDe(e, i) == 1)) {
        ConcordarPalabraDestino(contexto, e, i, predicado, genero, 0, 0);
      }
    } else if (letra == 'A') {
      e->FuncionDePalabra2[w] = 'D';
      // The copula is the main verb of the predicate, recorded where it
      // stands: the sentence context handed to the next sentence is read there.
      e->PosicionVerboPrincipal = verbo;
      e->VerboDeClausula = verbo;
      if (EsAdjetivoPredicativo(e, w)) {
        if (ObtenerClaseDeSegmentoPalabra(e, w) == 8) {
          const char* articulo = predicado == 1 ? (genero == 2 ? "una" : "un")
                                                : (genero == 2 ? "unas" : "unos");
          PonerTextoPrevioAcepcion(e, w, SentidoDe(e, i), articulo);
        }
        ConcordarPalabraDestino(contexto, e, i, predicado, genero, 0, 0);
        adjetivoVisto = true;
      }
    } else if (letra == 'I' && LetraDe(e, i + 1) == 'A' && SubcategoriaDe(e, i + 1) == 9) {
      ConcordarPalabraDestino(contexto, e, i, predicado, genero, 0, 0);
      e->GeneroForzado[w] = genero;
      e->NumeroForzado[w] = predicado;
    } else if (letra == 'G' && adjetivoVisto) {
      break;
    } else if (letra == 'B' || letra == ',') {
      e->FuncionDePalabra2[w] = 'D';
    }
  }

  const int32_t ji = SentidoDe(e, inicio);
  const int32_t guardado = ObtenerTiempoVerbalGuardadoAcepcion(e, inicio, ji);
  if (InglesDe(e, verbo, "be") && inicio < e->PalabraActual && e->LetrasAsignadas[inicio] == 'K' &&
      (guardado == 3 || guardado == 20) && TerminaTraduccionEnPreposicion(e, inicio, ji) &&
      verbo > 0) {
    PasivaConPreposicion(e, verbo, inicio);
  }
}

}  // namespace parlino
