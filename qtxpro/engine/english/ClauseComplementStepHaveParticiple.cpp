#include "qtxpro/engine/english/ClauseComplementStepHaveParticiple.h"

#include <algorithm>
#include <array>

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/entry/AttributeCategoryTests.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/PatternProbes.h"

namespace parlino {

// TODO(AgregarAcepcionVerbalDesdeDiccionario): not built yet; answers "nothing decided".
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario*, TRegGlobalIng*, int32_t,
                                              int32_t, int32_t, TTira&, uint8_t, uint8_t, uint8_t) {
  return -1;
}

// TODO(AnalizarComplementoDeClausula): not built yet; answers "nothing decided".
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ComprobarPredicadoTrasSujeto): not built yet; answers "nothing decided".
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ElegirHaberTenerOSer): not built yet; answers "nothing decided".
int32_t ElegirHaberTenerOSer(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

namespace {

struct TRecorridoDeAdverbios {
  TArchivosDiccionario* c;
  TRegGlobalIng* e;

  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c, e, p, letra, sub);
  }
  // An adverb whose complement code is not 1.
  bool AdverbioLibre(int32_t p) const { return PuedeSerCategoriaSinTipo(c, e, p, 'C', 1); }
  bool AdverbioDeClase1(int32_t p) const { return PuedeSerCategoriaConSubclase(c, e, p, 'C', 1); }
  bool Enlace(int32_t p) const { return Es(p, ',') || Es(p, 'B', 1); }
  // What may stand after an adverb of the run.
  bool Sigue(int32_t p) const { return Es(p, 'L') || Enlace(p) || Es(p, 'C'); }
};

}  // namespace

bool ReconocerAdverbiosYParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, uint8_t* acepciones, char* patron,
                                   int32_t maximo) {
  const TRecorridoDeAdverbios r{contexto, estado};
  // The run cannot be longer than the sentence, but the caller's buffers hold only a few items:
  // everything is gathered here and cut on the way out.
  std::array<char, kEntradasPorPalabra + 1> letras{};
  std::array<uint8_t, kEntradasPorPalabra + 1> sentidos{};
  int32_t n = 0;
  auto agregar = [&](char letra, int32_t sentido) {
    if (n >= kEntradasPorPalabra) return;
    letras[static_cast<std::size_t>(n)] = letra;
    sentidos[static_cast<std::size_t>(n)] = static_cast<uint8_t>(sentido);
    ++n;
  };

  const int32_t palabras = ContarPalabrasDeOracion(estado);
  int32_t s = posicion;  // the last word taken
  bool hayAdverbio = false;
  while (s + 1 < palabras) {
    if (hayAdverbio && r.Enlace(s + 1) && r.AdverbioLibre(s + 2)) {
      const char letra = r.Es(s + 1, ',') ? ',' : 'B';
      agregar(letra, estado->AcepcionEncontrada);
      ++s;
    }
    const int32_t a = s + 1;
    if (r.AdverbioLibre(a)) {
      int32_t sentido = estado->AcepcionEncontrada;
      if (r.Sigue(a + 1)) {
        if (r.AdverbioLibre(a + 1) && r.AdverbioDeClase1(a)) sentido = estado->AcepcionEncontrada;
        agregar('C', sentido);
        s = a;
        hayAdverbio = true;
        continue;
      }
    }
    if (!r.Es(a, 'B') && r.AdverbioDeClase1(a)) {
      const int32_t primero = estado->AcepcionEncontrada;
      if (r.AdverbioLibre(a + 1)) {
        const int32_t segundo = estado->AcepcionEncontrada;
        if (r.Sigue(a + 2)) {
          agregar('C', primero);
          agregar('C', segundo);
          s = a + 1;
          hayAdverbio = true;
          continue;
        }
      }
    }
    break;
  }

  if (!r.Es(s + 1, 'L')) {
    if (patron != nullptr) patron[0] = '\0';
    estado->ValorAdverbiosYParticipio = 0;
    return false;
  }
  agregar('K', estado->AcepcionEncontrada);
  const int32_t largo = std::clamp(std::min(n, maximo), 0, kMaxLetrasDePatronDeSondeo);
  for (int32_t i = 0; i < largo; ++i) {
    if (patron != nullptr) patron[i] = letras[static_cast<std::size_t>(i)];
    if (acepciones != nullptr) acepciones[i] = sentidos[static_cast<std::size_t>(i)];
  }
  if (patron != nullptr) patron[largo] = '\0';
  estado->ValorAdverbiosYParticipio = largo;
  return true;
}

}  // namespace parlino
