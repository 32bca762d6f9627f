#include "qtxpro/engine/english_spanish/word_order/OfHowVerbFirst.h"

#include <utility>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

namespace parlino {

namespace {

// A demonstrative pronoun or a determiner-like adjective right after the
// noun ("how big a house this is").
bool EsDemostrativoTras(TRegGlobalIng* e, int32_t k) {
  return (LetraDe(e, k) == 'F' && SubcategoriaDe(e, k) == 4) ||
         (LetraDe(e, k) == 'A' && SubcategoriaDe(e, k) == 2);
}

// The word after the noun takes the article's place; the article's source
// word stays behind as a blank word.
void CambiarArticuloPorDemostrativo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t fin) {
  const int32_t antes = fin - 1;
  const int32_t despues = fin + 1;
  if (LetraDe(e, despues) == 'F' && PuedeSerCategoria(contexto, e, OrigenDe(e, despues), 'A', 0)) {
    e->LetrasDestino[despues] = 'A';
    e->AcepcionesDestino[despues] = e->AcepcionEncontrada;
  }
  std::swap(e->OrigenDeDestino[antes], e->OrigenDeDestino[despues]);
  e->LetrasDestino[antes] = e->LetrasDestino[despues];
  e->AcepcionesDestino[antes] = e->AcepcionesDestino[despues];
  e->LetrasDestino[despues] = ' ';
  e->AcepcionesDestino[despues] = 0;
}

// The words "how" passes over: adverbs and the adjectives it can grade.
bool GradoTrasHow(TRegGlobalIng* e, int32_t k) {
  const char letra = LetraDe(e, k);
  const int32_t sub = SubcategoriaDe(e, k);
  return letra == 'C' || (letra == 'A' && (sub == 1 || sub == 10 || sub == 11));
}

// "how big a house it is": the noun phrase the adjective is fronted with closes the words
// before the clause; its subject's verb goes before that phrase, right after the adjectives
// of "how" ("grande es una casa"). The phrase's article, or c when there is none.
int32_t PredicadoAntesDeClausula(TRegGlobalIng* e, int32_t c) {
  int32_t k = c - 1;
  if (k < 0 || LetraDe(e, k) != 'H') return c;
  while (k >= 0 && (LetraDe(e, k) == 'H' || LetraDe(e, k) == 'A')) --k;
  if (k < 0 || LetraDe(e, k) != 'I') return c;
  const int32_t articulo = k;
  for (--k; k >= 0 && !InglesElegido(e, k, "how") && GradoTrasHow(e, k); --k) {
  }
  return k >= 0 && k < articulo - 1 && InglesElegido(e, k, "how") ? articulo : c;
}

}  // namespace

void MoverFraseConOf(TRegGlobalIng* e, int32_t clausula) {
  const auto& nivel = e->NivelesDeClausula[clausula];
  const int32_t inicio = nivel.InicioDeClausula;
  const int32_t fin = FinDeClausulaDestino(e, clausula);
  if (!EnOrdenDestino(e, inicio) && !EnOrdenDestino(e, fin)) return;
  if (!EnOrdenDestino(e, inicio + 1) || inicio >= nivel.FinDeClausula) return;
  if (!InglesDe(e, inicio, "of") || LetraDe(e, inicio + 1) != 'H' || EsNombrePropioDe(e, inicio + 1)) {
    return;
  }
  int32_t tope = inicio - 1;
  for (; tope >= 0; --tope) {
    const char letra = LetraDe(e, tope);
    const bool trasNombre = tope == 0 || LetraDe(e, tope - 1) == 'H';
    if ((letra == ',' || EsConjuncionCoordinante(e, tope)) && trasNombre) break;
    if (letra == 'H' && TieneMarcaAdjuntoDe(e, tope)) break;
  }
  if (tope < 0) return;
  int32_t destino = tope + 1;
  for (int32_t q = inicio; q <= fin && LetraDe(e, q) != 'K'; ++q) {
    MoverPalabraDestino(e, q, destino++);
  }
}

void OrdenarHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula) {
  auto& nivel = e->NivelesDeClausula[clausula];
  const int32_t inicio = nivel.InicioDeClausula;
  const int32_t fin = nivel.FinDeClausula;
  // An open clause has no stored end to work from.
  if (!EnOrdenDestino(e, inicio) || fin < 1 || fin < inicio || !EnOrdenDestino(e, fin)) return;
  const int32_t n = ContarPalabrasDestino(e);
  int32_t i = PredicadoAntesDeClausula(e, inicio);
  if (InglesElegido(e, inicio, "how")) {
    for (i = inicio + 1; i < n && GradoTrasHow(e, i); ++i) {
    }
  }
  const bool demostrativoTras = fin + 1 < n && EsDemostrativoTras(e, fin + 1);
  if (LetraDe(e, fin) != 'H' || LetraDe(e, fin - 1) != 'I') {
    MoverPalabraDestino(e, fin, i);
    if (LetraDe(e, fin - 1) == 'I' && fin + 1 < n && EsDemostrativoTras(e, fin + 1)) {
      CambiarArticuloPorDemostrativo(contexto, e, fin);
    }
  } else if (demostrativoTras && fin + 2 < n && LetraDe(e, fin + 2) == 'K' &&
             EsTextoInglesAcepcion(e, OrigenDe(e, fin + 2), 0, "be")) {
    CambiarArticuloPorDemostrativo(contexto, e, fin);
    MoverPalabraDestino(e, fin + 2, i);
    nivel.FinDeClausula = fin + 1;
  } else {
    PonerTraduccionAcepcion(e, OrigenDe(e, inicio), SentidoDe(e, inicio), "tan");
    MoverPalabraDestino(e, fin, inicio);
    MoverPalabraDestino(e, fin, inicio);
  }
}

void AdelantarVerboDeClausula(TRegGlobalIng* e, int32_t clausula) {
  const auto& nivel = e->NivelesDeClausula[clausula];
  const int32_t inicio = nivel.InicioDeClausula;
  if (!ClausulaEnDestino(e, inicio, FinDeClausulaDestino(e, clausula))) return;
  int32_t verbo = inicio;
  while (verbo <= nivel.FinDeClausula && LetraDe(e, verbo) != 'K') ++verbo;
  if (verbo > nivel.FinDeClausula) return;
  const TRegAcepcion* r = RegistroDestino(e, verbo);
  if (r == nullptr || TerminaEnPreposicion(r->Traduccion) || SubcategoriaDe(e, verbo) == 7) return;
  MoverPalabraDestino(e, verbo, inicio);
}

void PosponerSujetoDeExclamacion(TRegGlobalIng* e) {
  if (e->TerminaEnExclamacion == 0 || LetraDe(e, 0) != 'C' || !InglesDe(e, 0, "how") ||
      !IgualesSinMayusculas(TraduccionDe(e, 0), "qu\xE9") || LetraDe(e, 1) != 'A') {
    return;
  }
  // An adjective right before a noun is the subject's own ("your mother", "young people").
  int32_t k = 2;
  while ((LetraDe(e, k) == 'A' && LetraDe(e, k + 1) != 'H') ||
         ((LetraDe(e, k) == ',' || EsConjuncionCoordinante(e, k)) && LetraDe(e, k + 1) == 'A' &&
          LetraDe(e, k + 2) != 'H')) {
    ++k;
  }
  // The subject: a pronoun, or a noun phrase (article, adjectives, noun) ending in its noun.
  int32_t fin = k;
  if (LetraDe(e, k) != 'F') {
    while (LetraDe(e, fin) == 'I' || LetraDe(e, fin) == 'A' || LetraDe(e, fin) == 'H') ++fin;
    if (fin == k || LetraDe(e, --fin) != 'H') return;
  }
  if (LetraDe(e, fin + 1) != 'K') return;
  int32_t verbo = fin + 1;
  while (LetraDe(e, verbo + 1) == 'K') ++verbo;
  for (int32_t m = k; m <= fin; ++m) MoverPalabraDestino(e, k, verbo);
}

}  // namespace parlino
