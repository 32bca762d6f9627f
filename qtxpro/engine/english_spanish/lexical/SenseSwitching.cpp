#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaDeVerbo = 10;

bool EsCambiable(TRegGlobalIng* e, int32_t p, char letra = 0) {
  return p >= 0 && p < e->PalabraActual && p != e->PalabraFijada &&
         EsPalabraIndeterminada(e, p, letra);
}

int32_t AlcanceElegido(TRegGlobalIng* e, int32_t p) {
  return ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionElegida[p]);
}

// The tense a new verb sense takes over from the old one.
bool TomaElTiempo(TRegGlobalIng* e, int32_t p, const TRegAcepcion& viejo,
                  const TRegAcepcion& nuevo, bool mantener) {
  if (mantener || SonTiemposCompatibles(viejo.Tiempo, nuevo.Tiempo, nuevo.TiempoGuardado)) {
    return true;
  }
  int32_t c1 = 0;
  int32_t c2 = 0;
  return viejo.Tiempo < 10 && nuevo.Tiempo >= 9 &&
         ObtenerOpcionTenerPrimeraAcepcion(e, p, c1, c2) == 0;
}

bool EnConjunto(uint8_t v, std::initializer_list<uint8_t> conjunto) {
  for (const uint8_t x : conjunto) {
    if (v == x) return true;
  }
  return false;
}

bool SubcategoriaParaComplemento(uint8_t sub, bool transitivo) {
  return transitivo ? EnConjunto(sub, {1, 2, 5}) : EnConjunto(sub, {5, 8, 9, 10, 11});
}

bool AdmiteComplemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t s,
                       int32_t tipo) {
  return ConcuerdaVerboConSujeto(c, e, p, s, tipo) != 0;
}

// Switches to the sense a category test found when it spans as the chosen
// one does.
bool CambiarSiMismoAlcance(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  const int32_t s = e->AcepcionEncontrada;
  if (ObtenerPalabrasExtraAcepcion(e, p, s) != AlcanceElegido(e, p)) return false;
  CambiarAcepcionElegida(c, e, p, s, 0);
  return true;
}

}  // namespace

bool SonTiemposCompatibles(int32_t a, int32_t b, int32_t s) {
  if (a == b) return true;
  if ((b == 2 || b == 3) && a >= 10 && a <= 14) return true;
  switch (b) {
    case 0:
      return a == 1 || a == 4 || a == 5 || a == 9 || a == 21 || (a == 6 && s == 21);
    case 1:
      return a == 0 || a == 4 || a == 5 || a == 6 || a == 9;
    case 2:
      return a == 7;
    case 3:
      return a == 8 || a == 20;
    case 20:
      return a == 3;
    case 21:
      return a == 0;
    case 5:
      return a == 2 || a == 3;
    default:
      return false;
  }
}

void CambiarAcepcionElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                            int32_t s, int32_t mantenerTiempo) {
  TRegGlobalIng* e = estado;
  if (p < 0 || p > kUltimaPalabra || s < 0 || s >= kSinAcepcion) return;
  const int32_t viejo = e->AcepcionElegida[p];
  TRegAcepcion* nuevo = RegistroDeAcepcionParaCambiar(e, p, s);
  const TRegAcepcion* anterior = RegistroDeAcepcion(e, p, viejo);
  if (e->LetrasAsignadas[p] == 'K' && nuevo != nullptr && anterior != nullptr) {
    const TRegAcepcion old = *anterior;
    if (TomaElTiempo(e, p, old, *nuevo, mantenerTiempo != 0)) nuevo->Tiempo = old.Tiempo;
    PonerPersonaAcepcion(e, p, s, old.Persona);
    nuevo->ModoDePersona = old.ModoDePersona;
    nuevo->OpcionDeFlexion9 = old.OpcionDeFlexion9;
    nuevo->Genero = old.Genero;
    nuevo->Numero = old.Numero;
    nuevo->NumeroConcordancia = old.NumeroConcordancia;
    nuevo->TipoSemanticoDeSujeto = old.TipoSemanticoDeSujeto;
    nuevo->MarcaDeClausula = old.MarcaDeClausula;
    nuevo->CodigoDeConstruccion = old.CodigoDeConstruccion;
    PonerClaseDeComplemento(contexto, e, p, s, 1, old.ClaseDeComplemento1, 0, 0);
    PonerClaseDeComplemento(contexto, e, p, s, 2, old.ClaseDeComplemento2, 0, 0);
  }
  e->AcepcionElegida[p] = static_cast<uint8_t>(s);
}

bool AjustarSubcategoriaDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t p, int32_t subcategoria) {
  TRegGlobalIng* e = estado;
  if (p < 0 || p > kUltimaPalabra) return false;
  const char letra = e->LetrasAsignadas[p];
  if (!EsCambiable(e, p, letra)) return false;
  if (ObtenerSubcategoriaAcepcion(e, p, e->AcepcionElegida[p]) == subcategoria) return true;
  if (subcategoria <= 0 || subcategoria > 255) return false;
  if (!PuedeSerCategoria(contexto, e, p, letra, static_cast<uint8_t>(subcategoria))) return false;
  return CambiarSiMismoAlcance(contexto, e, p);
}

bool CambiarAcepcionDeIgualAlcance(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t p, int32_t s) {
  TRegGlobalIng* e = estado;
  if (!EsCambiable(e, p) || RegistroDeAcepcion(e, p, s) == nullptr) return false;
  if (ObtenerPalabrasExtraAcepcion(e, p, s) != AlcanceElegido(e, p)) return false;
  CambiarAcepcionElegida(contexto, e, p, s, 0);
  return true;
}

void AjustarVerboPorModoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t p, int32_t transitivo, uint8_t modo) {
  TRegGlobalIng* e = estado;
  if (!EsCambiable(e, p)) return;
  const int32_t s = e->AcepcionElegida[p];
  const bool baja = TieneSubcategoriaBajaAcepcion(e, p, s);
  if (ObtenerAtributo2TraduccionAcepcion(e, p, s) == modo && (baja ? 1 : 0) == transitivo) return;
  if (PuedeSerVerboConModoYTransitividad(contexto, e, p, static_cast<uint8_t>(transitivo), modo)) {
    CambiarSiMismoAlcance(contexto, e, p);
  }
}

void AjustarSubclaseDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                              int32_t valor) {
  TRegGlobalIng* e = estado;
  if (!EsCambiable(e, p) || valor < 0 || valor > 255) return;
  if (ObtenerTipoPluralAcepcion(e, p, e->AcepcionElegida[p]) == valor) return;
  if (PuedeSerCategoriaConSubclase(contexto, e, p, e->LetrasAsignadas[p],
                                   static_cast<uint8_t>(valor))) {
    CambiarSiMismoAlcance(contexto, e, p);
  }
}

bool ElegirAcepcionDeVerboParaComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t p, int32_t transitivo, int32_t mantener,
                                          int32_t tipo) {
  TRegGlobalIng* e = estado;
  if (p < 0 || p >= e->PalabraActual || p > kUltimaPalabra) return false;
  const bool t = transitivo != 0;
  const uint8_t preseleccionada = e->AcepcionPreseleccionada[p];
  const bool preseleccionLarga =
      preseleccionada != kAcepcionPendiente && ObtenerPalabrasExtraAcepcion(e, p, preseleccionada) > 0;
  const bool abierta = EsPalabraIndeterminada(e, p, 'K') || EsPalabraIndeterminada(e, p, 'M') ||
                       preseleccionLarga;
  if (abierta && p != e->PalabraFijada) {
    const char letra = e->LetrasAsignadas[p];
    if (letra != 'K' && letra != 'M') return false;
    const int32_t elegida = e->AcepcionElegida[p];
    const uint8_t sub = ObtenerSubcategoriaAcepcion(e, p, elegida);
    // Subcategory 5, transitive and intransitive, fits either way: a word read
    // without an object keeps it as the senses it would be switched to do.
    const bool encaja = t ? EnConjunto(sub, {1, 2, 5, 7}) : EnConjunto(sub, {3, 5, 8, 9, 10, 11});
    if (encaja && AdmiteComplemento(contexto, e, p, elegida, tipo)) return true;
    const TRegAcepcion* viejo = RegistroDeAcepcion(e, p, elegida);
    const int32_t alcance = AlcanceElegido(e, p);
    for (int32_t j = 0; j < ContarAcepciones(e, p); ++j) {
      if (j == elegida) continue;
      const TRegAcepcion& r = *RegistroDeAcepcion(e, p, j);
      if (r.Categoria != kCategoriaDeVerbo || r.PalabrasExtra != alcance) continue;
      // A sense of a subject field waits for its object (ElegirAcepcionPorCampoDelObjeto).
      if (viejo != nullptr && r.CampoTematico != viejo->CampoTematico && r.CampoTematico != 0) continue;
      if (!SubcategoriaParaComplemento(r.Subcategoria, t)) continue;
      if (!AdmiteComplemento(contexto, e, p, j, tipo)) continue;
      if (e->IndicadorReglasAlsoSelfPlease != 0 &&
          (viejo == nullptr || !TomaElTiempo(e, p, *viejo, r, false))) {
        continue;
      }
      CambiarAcepcionElegida(contexto, e, p, j, mantener != 0 ? 0 : 1);
      return true;
    }
    return false;
  }
  const char lexica = e->LetraLexica[p];
  const int32_t s = (lexica == 'K' || lexica == 'M') && preseleccionLarga ? preseleccionada
                                                                           : e->AcepcionElegida[p];
  return SubcategoriaParaComplemento(ObtenerSubcategoriaAcepcion(e, p, s), t) &&
         AdmiteComplemento(contexto, e, p, s, tipo);
}

namespace {

// A predicate of the object ("left the room clean") or a receiver ("left the
// house to her son") at w: the object stays where the verb puts it, and the
// sense of its field, which takes the object alone, is not the verb's.
bool SegundoComplemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t w) {
  if (w > kUltimaPalabra || w >= ContarPalabrasDeOracion(e)) return false;
  const int32_t encontrada = e->AcepcionEncontrada;
  bool segundo = false;
  if (EsTextoInglesAcepcion(e, w, 0, "to")) {
    segundo = w + 1 <= kUltimaPalabra && w + 1 < ContarPalabrasDeOracion(e) &&
              !PuedeSerCategoria(c, e, w + 1, 'K', 0);
  } else {
    segundo = PuedeSerCategoria(c, e, w, 'A', 0) && !PuedeSerCategoria(c, e, w, 'C', 0);
  }
  e->AcepcionEncontrada = encontrada;
  return segundo;
}

}  // namespace

bool ElegirAcepcionPorCampoDelObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t p, int32_t objeto) {
  TRegGlobalIng* e = estado;
  if (p < 0 || p > kUltimaPalabra || objeto <= p || objeto > kUltimaPalabra ||
      p == e->PalabraFijada) {
    return false;
  }
  if (!EsPalabraIndeterminada(e, p, 'K') && !EsPalabraIndeterminada(e, p, 'M')) return false;
  const int32_t elegida = e->AcepcionElegida[p];
  const TRegAcepcion* viejo = RegistroDeAcepcion(e, p, elegida);
  if (viejo == nullptr || viejo->Categoria != kCategoriaDeVerbo) return false;
  // The object's noun reading: the committed one, else any it may take.
  auto delCampo = [&](uint8_t campo) {
    if (objeto < e->PalabraActual) {
      return e->LetrasAsignadas[objeto] == 'H' &&
             ObtenerCampoTematicoAcepcion(e, objeto, e->AcepcionElegida[objeto]) == campo;
    }
    const int32_t encontrada = e->AcepcionEncontrada;
    const bool puede = PuedeSerCategoriaConCampoTematico(contexto, e, objeto, 'H', campo);
    e->AcepcionEncontrada = encontrada;
    return puede;
  };
  for (int32_t j = 0; j < ContarAcepciones(e, p); ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(e, p, j);
    if (j == elegida || r.Categoria != kCategoriaDeVerbo || r.CampoTematico == 0 ||
        r.CampoTematico == viejo->CampoTematico || r.PalabrasExtra != viejo->PalabrasExtra ||
        r.TiempoGuardado != viejo->TiempoGuardado || !SubcategoriaParaComplemento(r.Subcategoria, true)) {
      continue;
    }
    if (!delCampo(r.CampoTematico) || SegundoComplemento(contexto, e, objeto + 1)) continue;
    CambiarAcepcionElegida(contexto, e, p, j, 1);
    return true;
  }
  return false;
}

void FijarAcepcionPorTraduccion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                                const char* texto) {
  TRegGlobalIng* e = estado;
  if (texto == nullptr || p < 0 || p >= e->PalabraActual || p == e->PalabraFijada ||
      !EsPalabraIndeterminada(e, p, 0)) {
    return;
  }
  for (int32_t j = 0; j < ContarAcepciones(e, p) && j < kSinAcepcion; ++j) {
    if (!IgualesSinMayusculas(TextoDe(RegistroDeAcepcion(e, p, j)->Traduccion), texto)) continue;
    e->PalabraFijada = p;
    CambiarAcepcionElegida(contexto, e, p, j, 0);
    return;
  }
}

namespace {

// `saltos` bounds the walk along the links, which a bad chain could close
// into a loop.
void PonerClaseEnCadena(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p, int32_t s,
                        int32_t papel, int32_t tipo, int32_t tipoDePronombre, int32_t saltos) {
  if (AcepcionesDePalabra(e, p) == nullptr) return;
  if (TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, p, s)) {
    (papel == 1 ? r->ClaseDeComplemento1 : r->ClaseDeComplemento2) = static_cast<uint8_t>(tipo);
    const int32_t g = ObtenerEnlacePrimeraAcepcion(e, p);
    if (saltos > 0 && g >= 0 && g != p && AcepcionesDePalabra(e, g) != nullptr) {
      const int32_t sg = e->AcepcionElegida[g];
      const int32_t extra = ObtenerPalabrasExtraAcepcion(e, g, sg);
      const int32_t desde =
          extra <= 0 ? g + 1 : extra + ObtenerPosicionSiguienteEnUnidades(e, g, sg);
      uint8_t division = 0;
      int32_t cabezaDeLista = -1;
      int32_t cabeza = -1;
      if (ObtenerSubcategoriaAcepcion(e, g, sg) < 8 &&
          ObtenerNivelDeSujetoPrimeraAcepcion(e, g) == 0 &&
          !BuscarComplemento(contexto, e, division, cabezaDeLista, cabeza, false, false, false,
                             desde, false)) {
        PonerClaseEnCadena(contexto, e, g, sg, papel, tipo, tipoDePronombre, saltos - 1);
      }
    }
  }
  if (tipoDePronombre == 1) PonerMarcaDeCliticoPrimeraAcepcion(e, p, 0);
  if (tipoDePronombre == 2) PonerMarcaDeCliticoPrimeraAcepcion(e, p, 1);
}

}  // namespace

void PonerClaseDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p,
                             int32_t s, int32_t papel, int32_t tipo, int32_t tipoDePronombre,
                             int32_t mapear) {
  if (mapear != 0) {
    if (tipo == 6) tipo = 11;
    if (tipo == 7 || tipo == 8) tipo = 3;
  }
  PonerClaseEnCadena(contexto, estado, p, s, papel, tipo, tipoDePronombre,
                     kMaxPalabrasPorOracion);
}

void PonerTercerComplementoAcepcion(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion,
                                    uint8_t valor) {
  CambiarCampoDeAcepcion(estado, posicion, acepcion,
                         [valor](TRegAcepcion& r) { r.ClaseDeComplemento3 = valor; });
}

}  // namespace parlino
