#include "qtxpro/engine/spanish_out/ClauseOpeners.h"

#include <algorithm>

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/SubjectRecognizer.h"
#include "qtxpro/engine/english/VerbSenseChoice.h"
#include "qtxpro/engine/entry/Commit.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/ParseCheckpoints.h"
#include "qtxpro/engine/entry/PatternProbes.h"
#include "qtxpro/engine/spanish_out/DerivedSenses.h"

namespace parlino {

// TODO(AnalizarEitherNeither): not built yet; answers "nothing decided".
int32_t AnalizarEitherNeither(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*, int32_t) {
  return {};
}

// "when leaving the house": with no subject of its own after the conjunction, it reads as a
// preposition ("al") and the gerund after its adverbs becomes the infinitive.
int32_t IniciarClausulaIfWhen(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  const int32_t w = e->PalabraActual;
  if (w < 0 || w > kUltimaPalabra) return 0;
  auto Es = [&](int32_t p, char letra) { return PuedeSerCategoria(contexto, e, p, letra, 0); };
  auto Primera = [&](const char* t) { return EsTextoInglesAcepcion(e, w, 0, t); };
  auto Sujeto = [&](uint8_t modo) {
    int32_t fin = -1;
    uint8_t predicado = 0;
    return ReconocerSujeto(contexto, e, modo, 0, 0, fin, predicado, w + 1, 0, 0, 0);
  };
  const uint8_t modo = !Es(w, 'G') ? 1 : (Primera("for") ? 3 : 2);
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
  if (e->LetraLexica[w] == 'B' || !(Primera("while") || Primera("when") || Primera("if")) ||
      !ReconocerAdverbiosAntesDeVerbo(contexto, e, w, kMaxLetrasDePatronDeSondeo, patron,
                                      sentidos) ||
      (Sujeto(5) && Sujeto(modo))) {
    return 0;
  }
  e->PosicionDeConjuncion = w;
  GuardarPuntoDeControl(e, 3);
  int32_t sentido = -1;
  if (Es(w, 'G')) {
    const int32_t g = e->AcepcionEncontrada;
    for (const char* t : {"while", "when", "if"}) {
      if (EsTextoInglesAcepcion(e, w, g, t)) sentido = g;
    }
  }
  if (sentido < 0) sentido = AgregarAcepcionAl(e, w);
  if (sentido < 0 || sentido == kSinAcepcion) return 2;
  e->LetraPendiente = 'G';
  e->AcepcionPendiente = static_cast<uint8_t>(sentido);
  if (!ConfirmarPalabraYAvanzar(contexto, e)) return 2;
  if (e->DentroDeSubordinada == 0) e->SubordinadaInicial = 1;
  e->IndicadorClausulaIfWhen = 1;
  e->GerundioTrasNexo = 1;
  e->AdverbioAntesDeGerundio = 0;
  if (!ConfirmarPatron(contexto, e, patron, sentidos)) return 2;
  if (e->PalabraActual > 0) --e->PalabraActual;
  e->LetrasAsignadas[e->PalabraActual] = '\0';
  e->PreposicionAnteGerundio = -2;
  return 1;
}

// The first word before the current one committed as an adverb "rather" (1) or "better" (2).
int32_t BuscarRatherOBetter(TArchivosDiccionario*, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  for (int32_t p = std::min(e->PalabraActual, kUltimaPalabra + 1) - 1; p >= 0; --p) {
    if (e->LetrasAsignadas[p] != 'C') continue;
    if (EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "rather")) return 1;
    if (EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "better")) return 2;
  }
  return 0;
}

// TODO(ReconocerClausulaSinQue): not built yet; answers "nothing decided".
bool ReconocerClausulaSinQue(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&, uint8_t,
                             uint8_t) {
  return {};
}

// TODO(TraducirHowAdjetivo): not built yet; answers "nothing decided".
int32_t TraducirHowAdjetivo(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(TraducirHoweverQueSea): not built yet; answers "nothing decided".
bool TraducirHoweverQueSea(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(TraducirRatherThan): not built yet; answers "nothing decided".
int32_t TraducirRatherThan(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
