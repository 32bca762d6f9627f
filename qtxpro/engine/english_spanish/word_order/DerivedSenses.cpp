/*
 * Gives a word of the sentence further senses while it is parsed, each built from one of its
 * existing senses with another letter, number, gender or translation. Every routine goes through
 * one helper, which appends the result to the end of the word's sense list, so the indices already
 * in use stay valid. Some routines return the new index, others leave it in AcepcionEncontrada.
 * The last one goes further: it commits the adjective as a noun, updates the noun and subject
 * state and reports what follows.
 */
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"

#include <cstring>
#include <memory>
#include <utility>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"

namespace parlino {
namespace {

constexpr int32_t kSinCambio = 255;

// Appends to word i a copy of its sense j with the letter and the three
// overrides, adjusted by `ajustar`; the new index, -1 when the word or the
// sense does not exist.
template <typename F>
int32_t Derivar(TRegGlobalIng* e, int32_t i, int32_t j, char letra, int32_t subcategoria,
                int32_t generoTraduccion, int32_t tipoPlural, F ajustar) {
  if (e == nullptr || i < 0) return -1;
  TColeccion* lista = AcepcionesDePalabra(e, i);
  const TAcepcion* origen = AcepcionDePalabra(e, i, j);
  // Nothing has been created yet at this point, so a missing word or sense leaves the list as it
  // was.
  if (lista == nullptr || origen == nullptr) return -1;
  std::unique_ptr<TAcepcion> nueva(
      CrearAcepcionDerivada(e, origen, letra, subcategoria, generoTraduccion, tipoPlural));
  // The record is read out, changed and written back. The snapshot comes after ajustar so that it
  // sees the changed fields, and before the move, after which r must not be used.
  TRegAcepcion r;
  nueva->Leer(r);
  ajustar(r);
  TomarInstantaneaAcepcion(r);
  nueva->Escribir(std::move(r));
  // Count before the append is the index the new sense will get: with 3 senses present it is 3.
  // Until release() hands it to the list, the unique_ptr owns the sense.
  const int32_t indice = lista->Count;
  lista->Agregar(nueva.release());
  return indice;
}

// A function word made for a construction: no dictionary entry behind it.
int32_t DerivarPalabraFuncional(TRegGlobalIng* e, int32_t a, char letra, const char* texto) {
  // Sense 0 is only the template, so the word needs at least one sense; otherwise the result is
  // -1.
  return Derivar(e, a, 0, letra, kSinCambio, kSinCambio, kSinCambio, [texto](TRegAcepcion& r) {
    r.PosicionInglesa = -1;
    r.PosicionTraduccion = -1;
    r.PosicionSinonimo = -1;
    r.CampoTematico = 0;
    r.Traduccion.AssignPChar(texto);
  });
}

}  // namespace

int32_t AgregarAcepcionEstando(TRegGlobalIng* estado, int32_t palabra) {
  return DerivarPalabraFuncional(estado, palabra, 'B', "estando");
}

int32_t AgregarAcepcionMientras(TRegGlobalIng* estado, int32_t palabra) {
  return DerivarPalabraFuncional(estado, palabra, 'I', "mientras");
}

int32_t AgregarAcepcionAl(TRegGlobalIng* estado, int32_t palabra) {
  return DerivarPalabraFuncional(estado, palabra, 'G', "al");
}

void AgregarAcepcionNominal(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                            int32_t numero) {
  Derivar(estado, palabra, acepcion, 'H', 1, 4, 8, [numero](TRegAcepcion& r) {
    r.PosicionInglesa = -1;
    r.PosicionTraduccion = -1;
    r.Numero = static_cast<uint8_t>(numero);
    r.NumeroConcordancia = static_cast<uint8_t>(numero);
  });
}

void AgregarAcepcionGerundioNominal(TRegGlobalIng* estado, int32_t acepcion) {
  if (estado == nullptr) return;
  // Works on the current word; if nothing could be derived, AcepcionEncontrada keeps its former
  // value.
  const int32_t nueva = Derivar(estado, estado->PalabraActual, acepcion, 'H', 0, 1, 2,
                                [](TRegAcepcion& r) {
                                  r.Tiempo = 21;
                                  r.Numero = 1;
                                  r.Genero = 1;
                                });
  if (nueva >= 0) estado->AcepcionEncontrada = nueva;
}

void AgregarLecturaAdverbio(TRegGlobalIng* estado, int32_t acepcion) {
  if (estado == nullptr) return;
  // The empty adjuster is deliberate: the letter and the three overrides are the whole change.
  const int32_t nueva =
      Derivar(estado, estado->PalabraActual, acepcion, 'C', 0, 0, 3, [](TRegAcepcion&) {});
  if (nueva >= 0) estado->AcepcionEncontrada = nueva;
}

int32_t AgregarAcepcionNombreLiteral(TRegGlobalIng* estado, int32_t palabra) {
  return Derivar(estado, palabra, 0, 'H', 0, 0, 5, [](TRegAcepcion& r) {
    // A missing text counts as empty, which skips the last-letter test and gives number 1. The
    // number rests on spelling alone: "Alps" gives 2, "Rome" gives 1.
    const char* ingles = r.TextoIngles.Data == nullptr ? "" : r.TextoIngles.Data;
    const std::size_t largo = std::strlen(ingles);
    r.Numero = largo > 0 && (ingles[largo - 1] == 's' || ingles[largo - 1] == 'S') ? 2 : 1;
    r.PosicionInglesa = -1;
    r.PosicionTraduccion = -1;
    r.PosicionSinonimo = -1;
    r.Traduccion.AssignPChar(ingles);
  });
}

// Returns 0 when no sense was added, 3 when a commit failed, 1 when a verb run follows and 2 when
// none does.
int32_t SustantivarAdjetivoAnteOne(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t acepcion, int32_t numero) {
  if (estado == nullptr) return 0;
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  int32_t n = numero;
  int32_t concordancia = numero;
  bool one = false;
  // The next word overrules `numero`: with numero 2, a singular "one" still gives 1, while "ones"
  // always gives 2.
  if (EsTextoInglesAcepcion(e, w + 1, 0, "one")) {
    one = true;
    n = concordancia = ObtenerNumeroAcepcion(e, w + 1, 0) == 2 ? 2 : 1;
  } else if (EsTextoInglesAcepcion(e, w + 1, 0, "ones")) {
    one = true;
    n = concordancia = 2;
  }
  const int32_t v = e->VerboDeClausula;
  const int32_t sentidoDelVerbo = v >= 0 ? e->AcepcionElegida[v] : 0;
  // With no number so far, it is borrowed from the clause verb, but only if no noun phrase starts
  // at the next word. Without a verb n stays 0 and the routine gives up below.
  if (n == 0 && v >= 0 && PuedeSerCategoria(contexto, e, w, 'A', 9) &&
      e->CuantificadorAntesDeNombre == 0) {
    int32_t fin = -1;
    if (!ReconocerFraseNominal(contexto, e, w + 1, w + 1, fin, 0, 0)) {
      n = ObtenerNumeroAcepcion(e, v, sentidoDelVerbo);
      concordancia = ObtenerNumeroConcordanciaAcepcion(e, v, sentidoDelVerbo);
    }
  }
  if (n <= 0) return 0;

  // The verb's gender is asked only when subject slot 0 has none; any value but 2 is treated as
  // not feminine.
  int32_t genero = e->RanurasDeSujeto.GeneroDeSujeto[0];
  if (genero == 0 && v >= 0) genero = ObtenerGeneroAcepcion(e, v, sentidoDelVerbo);
  const bool femenino = genero == 2;
  const bool trasThe = EsTextoInglesAcepcion(e, w - 1, 0, "the");
  const int32_t nueva = Derivar(e, w, acepcion, 'H', 1, 4, 8, [&](TRegAcepcion& r) {
    r.Numero = static_cast<uint8_t>(n);
    r.NumeroConcordancia = static_cast<uint8_t>(concordancia);
    r.Genero = femenino ? 2 : 0;
    if (!femenino && !trasThe) r.GeneroTraduccion = 1;
  });
  if (nueva < 0) return 0;

  // The pending pair has to be set before the commit. The calls after it use w, saved at the
  // start, because PalabraActual has moved on.
  e->LetraPendiente = 'H';
  e->AcepcionPendiente = nueva;
  if (!ConfirmarPalabraYAvanzar(contexto, e)) return 3;
  e->NumeroDeSustantivoPrincipal = n;
  e->NumeroConcordanciaDeNucleo = concordancia;
  e->GeneroDeSustantivoPrincipal = 1;
  AjustarSustantivoPartitivo(contexto, e, w, nueva, 1);
  if (AdmiteLecturaAnteTimes(contexto, e, w, 'H')) {
    DeterminarPersonaYNumeroDelSujeto(contexto, e, e->NivelDeSujetoActual, concordancia,
                                      static_cast<uint8_t>(femenino ? 2 : 1), n, w, nueva, -1, 0);
  }
  // "one" has already given its number to the noun, so it is passed over without a category, once
  // the adjective before it is committed.
  if (one && !ConfirmarPalabraSinCategoria(contexto, e)) return 3;
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
  int32_t forma = 0;
  // The probe looks at the words after the index it gets, so the current word minus 1 makes the
  // run start at the current word.
  const bool verbo = ReconocerSerieDeAdverbios(contexto, e, e->PalabraActual - 1,
                                               e->NumeroDeSujeto, 6, patron, sentidos, forma) &&
                     patron[0] != '\0';
  return verbo ? 1 : 2;
}

}  // namespace parlino
