#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"

#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"

namespace parlino {

bool ConsumirPronombresObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t& failed) {
  TRegGlobalIng* e = estado;
  failed = 0;
  if (e == nullptr) return false;
  const TLector l{contexto, e};
  const int32_t inicio = e->PalabraActual;
  const uint8_t marca = e->IndicadorPalabraAbierta;
  bool consumido = false;
  e->ObjetoTambienPersonal = 0;

  auto confirmar = [&](char letra, int32_t acepcion) {
    e->LetraPendiente = letra;
    e->AcepcionPendiente = acepcion;
    if (ConfirmarPalabraYAvanzar(contexto, e)) return true;
    failed = 1;
    return false;
  };

  // Each pass commits at least one word, so the run ends within the sentence.
  for (int32_t vuelta = 0; vuelta <= kUltimaPalabra; ++vuelta) {
    const int32_t c = e->PalabraActual;
    if (l.Es(c, 'F', 2)) {
      int32_t s = e->AcepcionEncontrada;
      // "her book": a possessive, not an object.
      if (l.Texto(c, "her") && l.Frase(c + 1, 0, 1)) break;
      // "as it was": "it" reads as a subject too, and with its verb right after it it opens a
      // clause rather than ending one.
      if (EsTextoInglesAcepcion(e, c, s, "it") && l.Es(c + 1, 'K') && l.Sujeto(5, c)) break;
      if (EsTextoInglesAcepcion(e, c, s, "it") && l.Es(c, 'F', 1)) s = e->AcepcionEncontrada;
      if (!confirmar('F', s)) break;
      consumido = true;
      e->ObjetoTambienPersonal = l.Es(c, 'F', 1) ? 1 : 0;
    } else if (l.Es(c, 'F', 1) && e->AnclaDePronombres == -1) {
      ++e->ContadorDePronombresPersonales;
    }

    int32_t q = e->PalabraActual;
    if (l.Es(q, ',') && l.Es(q + 1, 'B', 1)) {
      if (l.Texto(q + 1, "but")) break;
      l.Es(q, ',');
      if (!confirmar(',', e->AcepcionEncontrada)) break;
      q = e->PalabraActual;
    }
    char separador = 0;
    if (l.Es(q, 'B', 1)) {
      separador = 'B';
    } else if (l.Es(q, ',')) {
      separador = ',';
    } else {
      break;
    }
    const int32_t sentido = e->AcepcionEncontrada;
    if (l.Es(q + 1, 'F', 1)) {
      // "him and he said": a subject pronoun after the separator means the run was no object.
      if (!l.Es(q + 1, 'F', 2)) {
        consumido = false;
        break;
      }
      const bool clausula = l.Sujeto(1, q + 1);
      if (!confirmar(separador, sentido) || clausula) break;
    } else if (l.Es(q + 1, 'F', 2)) {
      if (!confirmar(separador, sentido)) break;
    } else {
      break;
    }
  }

  if (!consumido) {
    e->PalabraActual = inicio;
    e->IndicadorPalabraAbierta = marca;
    if (inicio >= 0 && inicio <= kUltimaPalabra) e->LetrasAsignadas[inicio] = '\0';
  }
  return consumido;
}

}  // namespace parlino
