#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaVerbo = 10;

TAcepcion* PrimeraDeLista(TRegGlobalIng* e, int32_t lista) {
  auto* l = static_cast<TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(lista)));
  return l == nullptr ? nullptr : static_cast<TAcepcion*>(l->ObtenerEn(0));
}

// The word lists after i leave the sentence (the lists stay the lexical analysis's).
void Truncar(TRegGlobalIng* e, int32_t i, int32_t nueva) {
  TColeccion* palabras = e->AcepcionesPorPalabra;
  for (int32_t k = palabras->Count - 1; k > i; --k) palabras->BorrarEn(static_cast<uint16_t>(k));
  e->AcepcionElegida[i] = static_cast<uint8_t>(nueva);
}

// Every per-word table the switch keeps in step with the words.
template <typename F>
void ParaCadaTabla(TRegGlobalIng* e, F&& f) {
  f(e->AcepcionElegida, uint8_t{0});
  f(e->LetraLexica, kLetraAbierta);
  f(e->AcepcionPreseleccionada, kSinAcepcion);
  f(e->GeneroForzado, uint8_t{0});
  f(e->NumeroForzado, uint8_t{0});
  f(e->TiempoForzado, uint8_t{255});
  f(e->MarcaDeClausulaPalabra, uint8_t{0});
}

// Positions i + 1 + d ... 120 move down to i + 1; the tail that no word fills any more is opened.
template <typename Tabla, typename T>
void BajarTabla(Tabla& t, int32_t i, int32_t d, T abierto) {
  for (int32_t j = i + 1; j <= kUltimaPalabra; ++j) {
    t[j] = j + d <= kUltimaPalabra ? t[j + d] : abierto;
  }
}

// Positions i + 1 ... 120 - p move up by p; the p opened positions take the open values.
template <typename Tabla, typename T>
void SubirTabla(Tabla& t, int32_t i, int32_t p, T abierto) {
  for (int32_t j = kUltimaPalabra; j > i; --j) t[j] = j - p > i ? t[j - p] : abierto;
}

void Desplazar(TRegGlobalIng* e, int32_t i, int32_t d, int32_t sN, bool division) {
  if (d > 0) {
    if (e->FinDeObjetoRegistrado >= i) e->FinDeObjetoRegistrado -= sN;
    if (e->InicioDeConsecuente >= i + sN) e->InicioDeConsecuente -= sN;
    if (e->PalabraSeleccionada > i) e->PalabraSeleccionada -= d;
    const int32_t cuantas =
        std::clamp(e->NumeroDePosicionesDeClausula, 0, e->PosicionesDeClausula.Ultimo());
    for (int32_t k = 1; k <= cuantas; ++k) {
      int32_t& x = e->PosicionesDeClausula[k];
      if (x > i && x < i + d) x = -1;
    }
    BajarTabla(e->LetrasAsignadas, i, d, '\0');
    ParaCadaTabla(e, [&](auto& t, auto abierto) { BajarTabla(t, i, d, abierto); });
    if (e->PalabraActual > i + 1) e->PalabraActual = ContarCategoriasDesde(e->LetrasAsignadas, 0);
    return;
  }
  if (division) return;
  const int32_t p = -d;
  if (i < e->PalabraSeleccionada) e->PalabraSeleccionada += p;
  const int32_t confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  SubirTabla(e->LetrasAsignadas, i, p, '\0');
  // Opened positions inside the committed letters keep the string whole until their letters are
  // given back.
  for (int32_t j = i + 1; j <= std::min(i + p, kUltimaPalabra); ++j) {
    if (j < confirmadas) e->LetrasAsignadas[j] = ' ';
  }
  ParaCadaTabla(e, [&](auto& t, auto abierto) { SubirTabla(t, i, p, abierto); });
}

void QuitarVerbosMultipalabra(TRegGlobalIng* e, int32_t i) {
  TColeccion* lista = AcepcionesDePalabra(e, i);
  if (lista == nullptr) return;
  auto bajar = [](uint8_t& indice, int32_t quitada) {
    if (indice == kAcepcionPendiente || indice == kAcepcionDeVentana || indice == kSinAcepcion) return;
    if (indice > quitada) --indice;
  };
  for (int32_t j = lista->Count - 1; j >= 0; --j) {
    auto* a = static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
    const TRegAcepcion& r = a->Registro();
    const bool verbo = r.Categoria == kCategoriaVerbo || (r.Categoria == 0 && r.Tiempo == tiempo::kParticipio);
    if (!verbo || r.PalabrasExtra == 0 || j == 0) continue;
    lista->BorrarEn(static_cast<uint16_t>(j));
    delete a;
    bajar(e->AcepcionElegida[i], j);
    bajar(e->AcepcionPreseleccionada[i], j);
  }
}

// The switch has rebuilt the word list from i on. A checkpoint taken before it would give back
// chosen senses for the old list: word i's single-word sense beside a list that has lost the
// words its expression covers, so the next join eats one more word and a restart never settles.
// The saved choices from i on follow the list as it now stands.
void AlinearPuntosDeControl(TRegGlobalIng* e, int32_t i) {
  for (int32_t k = 0; k < kPuntosDeControl; ++k) {
    TPuntoDeControl& p = e->PuntosDeControl[k];
    if (p.PalabraActual < 0) continue;
    for (int32_t j = i; j <= kUltimaPalabra; ++j) p.AcepcionElegida[j] = e->AcepcionElegida[j];
  }
}

}  // namespace

bool CambiarAlcanceDeAcepcion(TArchivosDiccionario*, TRegGlobalIng* e, int32_t i, int32_t nueva,
                              int32_t vieja, uint8_t& division, uint8_t modo) {
  division = 0;
  if (e->PermitirExpresiones == 0 || e->AcepcionesPorPalabra == nullptr ||
      e->LecturasPorPalabra == nullptr || i < 0 || i >= ContarPalabrasDeOracion(e) || nueva < 0 ||
      AcepcionDePalabra(e, i, nueva) == nullptr) {
    return false;
  }
  const int32_t sN = std::max(ObtenerPalabrasExtraAcepcion(e, i, nueva), 0);
  const int32_t sO = std::max(ObtenerPalabrasExtraAcepcion(e, i, vieja), 0);
  if (sN == sO) return false;
  int32_t d = sN - sO;
  const char letra = i < ContarCategoriasDesde(e->LetrasAsignadas, 0) ? e->LetrasAsignadas[i] : '\0';

  if (sO > sN && sN == 0) {
    AcepcionDePalabra(e, i, 0)->Registro().MarcaDeDivision = modo != 0 ? 1 : 2;
    if (letra == 'K' || (letra == 'A' && ObtenerTiempoVerbalAcepcion(e, i, vieja) == tiempo::kParticipio)) {
      division = 1;
    }
  }
  const int32_t c = e->LecturasPorPalabra->BuscarIndice(AcepcionesDePalabra(e, i));
  if (c < 0) return false;
  const int32_t L = c + 1;
  const int32_t W = i + 1;

  if (letra == 'K') {
    Truncar(e, i, nueva);
    // The words coming back are read as the lexical analysis left them: the word after the verb
    // is the one rebuilt from the next lexical list, whatever its index.
    if (d < 0) {
      if (TAcepcion* siguiente = PrimeraDeLista(e, L);
          siguiente != nullptr && siguiente->Registro().ValorLiteral != 0) {
        siguiente->Registro().ValorLiteral = 0;
        siguiente->Registro().MarcaDeDivision = 0;
      }
    }
  } else if (d > 0) {
    int32_t m = d;
    for (int32_t k = 1; k < m; ++k) {
      const int32_t x = ObtenerPalabrasExtraAcepcion(e, i + k, e->AcepcionElegida[i + k]);
      if (x < 0) continue;
      m -= x;
      if (sN > 0) d -= x;
    }
    Truncar(e, i, nueva);
  } else {
    Truncar(e, i, nueva);
    int32_t cuenta = d;
    AgregarPalabrasDeTokens(e, L, W, cuenta, d);
    Truncar(e, i, nueva);
  }

  if (d != 0) Desplazar(e, i, d, sN, division != 0);

  if (letra != 'K') {
    const int32_t cuantas = std::min<int32_t>(e->NumeroDePosicionesDeExpresion,
                                              e->PosicionesDeExpresion.Ultimo());
    for (int32_t k = 1; k <= cuantas; ++k) {
      int32_t& x = e->PosicionesDeExpresion[k];
      if (x > i) x += sO - sN;
    }
    if (e->PosicionDeExpresionRegistrada > i) e->PosicionDeExpresionRegistrada += sO - sN;
  }
  if (sN > 0) PonerLecturaLiteralPrimeraAcepcion(e, i, 0);
  AgregarPalabrasDeTokensConEleccion(e, L, W, modo);

  if (sO > sN) {
    const int32_t confirmadas = ContarCategoriasDesde(e->LetrasAsignadas, 0);
    for (int32_t k = 1; k <= sO - sN && i + k < confirmadas; ++k) {
      const uint8_t categoria = ObtenerCategoriaAcepcion(e, i + k, 0);
      if (categoria != 255) e->LetrasAsignadas[i + k] = static_cast<char>('A' + categoria);
    }
  }
  if (division != 0) QuitarVerbosMultipalabra(e, i);
  AlinearPuntosDeControl(e, i);
  return true;
}

int32_t ObtenerUltimaPalabraDeAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, i, j);
  if (extra <= 0) return i;
  return extra + ObtenerPosicionSiguienteEnUnidades(e, i, j) - 1;
}

}  // namespace parlino
