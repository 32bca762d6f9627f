/*
 * Answers whether a word of the sentence can be read with a given letter by a sense whose tense,
 * person, gender, flags or another field fits. Most tests here are a small predicate over the
 * sense record, handed with a rule set to ProbarCategoria, which tells the predicate whether the
 * word is already decided. The rest walk the word's sense list themselves, because they need
 * another choice of senses or return an index. The tests share estado->AcepcionEncontrada: the
 * next one may overwrite it, so a caller reads it straight after a true answer.
 */
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"

#include <string>
#include <string_view>

namespace parlino {

namespace {

// The twins' own rules: the noun guard of the plain test also refuses the
// senses declared not to come from the dictionary, and the twins count no
// query and have no participle fold.
constexpr TReglasDeCategoria kReglasDeGemelo{
    .contarConsulta = false,
    .guarda = TGuardaDeSustantivos::kSinEntradaNiDiccionario,
    .guardaConLetraPedida = false,
    .participioSobreAdjetivo = false,
    .signos = TLecturaDeSignos::kNinguna,
    .alcanceSinLetraLexica = false,
};

// A twin that answers the letter 'N' outside the sentence.
constexpr TReglasDeCategoria ConSignos(TReglasDeCategoria r) {
  // The rule set arrives by value, so the change is made on a copy and the constant it came from
  // keeps its own setting.
  r.signos = TLecturaDeSignos::kFueraDeOracion;
  return r;
}
// Drops the noun guard for tests that must see the noun senses it would refuse. Like ConSignos it
// changes one field of a copy, so the two can be nested in either order.
constexpr TReglasDeCategoria SinGuarda(TReglasDeCategoria r) {
  r.guarda = TGuardaDeSustantivos::kNinguna;
  return r;
}

constexpr TReglasDeCategoria kReglasConSignos = ConSignos(kReglasDeGemelo);
constexpr TReglasDeCategoria kReglasSinGuarda = ConSignos(SinGuarda(kReglasDeGemelo));

// Only the sign of comparacion counts. With t 3 and valor 2, any positive comparacion holds, while
// 0 and any negative one fail.
bool CompararTiempo(uint8_t t, uint8_t valor, int32_t comparacion) {
  if (comparacion > 0) return t > valor;
  if (comparacion < 0) return t < valor;
  return t == valor;
}

// Subcategory 5 passes both ways: it is within the 7 of the transitive range and is named again on
// the intransitive side. Subcategory 6 passes only for 1, and 8 only for 0. Any transitivo other
// than 1 is taken as intransitive.
bool EsTransitivoEnBusqueda(const TRegAcepcion& r, uint8_t transitivo) {
  if (r.Categoria != kCategoriaVerbo) return false;
  return transitivo == 1 ? r.Subcategoria <= 7 : (r.Subcategoria == 5 || r.Subcategoria >= 8);
}

// The transitivity of a verb reading: on a decided word the low-subcategory
// test, in the scan a verb sense of the transitive or intransitive range
// (subcategory 5 counts as both).
bool TieneTransitividad(const TRegAcepcion& r, bool decidido, uint8_t transitivo) {
  // The decided word has no double reading: subcategory 5 gives 1 here, so asking for 0 fails,
  // although the same sense fits 0 in the scan. The category is not checked on this path.
  if (decidido) return (r.Subcategoria < 8 ? 1 : 0) == transitivo;
  return EsTransitivoEnBusqueda(r, transitivo);
}

// Slot 0 of the array is never read. An index outside 1 to 8 gives 255, so a caller that compares
// with 1 gets a plain refusal instead of a read past the array.
uint8_t Indicador(const std::array<uint8_t, 9>& indicadores, int32_t k) {
  return k >= 1 && k <= 8 ? indicadores[static_cast<std::size_t>(k)] : 255;
}

}  // namespace

uint8_t BuscarAcepcionPorTraduccion(TRegGlobalIng* estado, int32_t posicion, const char* texto,
                                    char letra) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr) return kSinAcepcion;
  const char lexica = estado->LetraLexica[posicion];
  const uint8_t preseleccionada = estado->AcepcionPreseleccionada[posicion];
  // A word fixed to the letter is searched only while its sense is still pending. Once a sense has
  // been chosen the text is not compared at all, and the result comes from the last lines of the
  // function.
  if (texto != nullptr &&
      (lexica == kLetraAbierta || (lexica == letra && preseleccionada == kAcepcionPendiente))) {
    // The second bound keeps the index within the uint8_t result and apart from kSinAcepcion,
    // which would otherwise be a possible index in a very long list.
    for (int32_t j = 0; j < acepciones->Count && j < kSinAcepcion; ++j) {
      const TRegAcepcion& r = static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
      // The translation is read as the rules keep it: at most 99 characters.
      const std::string_view traduccion(TextoDe(r.Traduccion));
      // The cut applies to the translation only, so a requested text of 100 characters or more
      // never matches. The std::string copy gives the comparison a terminated text after the cut.
      if (!IgualesSinMayusculas(std::string(traduccion.substr(0, 99)).c_str(), texto)) continue;
      if (letra != 0 && r.Letra() != letra) continue;
      return static_cast<uint8_t>(j);
    }
  }
  // Reached without a search or after one that found nothing. A preselected sense returned below
  // therefore need not carry the requested translation, and the caller must not take it as proof
  // of a match.
  if (EsPalabraIndeterminada(estado, posicion, letra)) return kSinAcepcion;
  return preseleccionada;
}

// The answer 0 stands both for the first sense and for nothing found, so the index alone does not
// tell a caller which of the two happened.
int32_t BuscarAcepcionSinEntradaInglesa(TRegGlobalIng* estado, int32_t posicion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr || !EsPalabraIndeterminada(estado, posicion, 0)) return 0;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    if (ObtenerPosicionInglesaAcepcion(estado, posicion, j) == -1) return j;
  }
  return 0;
}

// The scan ignores LetraLexica and the preselected sense, so it can find a noun sense on a word
// already decided otherwise. On false, acepcion keeps the value the caller gave it.
bool BuscarAcepcionSustantivoPorNumero(TRegGlobalIng* estado, int32_t posicion, uint8_t valor,
                                       int32_t& acepcion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr) return false;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
    if (r.Categoria == kCategoriaSustantivo && (valor == 0 || r.NumeroConcordancia == valor)) {
      acepcion = j;
      return true;
    }
  }
  return false;
}

int32_t ContarAcepciones(TRegGlobalIng* estado, int32_t posicion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  return acepciones == nullptr ? 0 : acepciones->Count;
}

// The flag number becomes a code by adding 60, so flag 3 travels as 63 and is turned back into 3
// by the general test. A k of 0 or 9 gives 60 or 69, which that test refuses. The value goes
// before the code in the call, the reverse of the order here.
bool PuedeSerCategoriaConAtributoIndexado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, char letra, uint8_t k, uint8_t v) {
  return PuedeSerCategoriaConAtributo(contexto, estado, posicion, letra, v,
                                      static_cast<uint8_t>(k + 60), TLadoDeAtributo::kIngles);
}

bool PuedeSerCategoriaConAtributo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, char letra, uint8_t valor, uint8_t codigo,
                                  TLadoDeAtributo lado) {
  return ProbarCategoria(
      contexto, estado, posicion, letra, kReglasConSignos, [=](const TRegAcepcion& r, bool) {
        const bool ingles = lado == TLadoDeAtributo::kIngles;
        switch (codigo) {
          case 1:
            return (ingles ? r.AtributoIngles1 : r.AtributoTraduccion1) == valor;
          case 2:
            return (ingles ? r.AtributoIngles2 : r.AtributoTraduccion2) == valor;
          case 4:
            return (ingles ? r.AtributoIngles4 : r.AtributoTraduccion4) == valor;
          default:
            // Code 3 also ends here and is refused, like everything else outside 61 to 68. The
            // range check comes before Indicador so that its 255 for a bad index can never equal a
            // requested value.
            if (codigo < 61 || codigo > 68) return false;
            return Indicador(ingles ? r.IndicadoresIngles : r.IndicadoresTraduccion,
                             codigo - 60) == valor;
        }
      });
}

bool PuedeSerAdverbioDeSubclaseBasica(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion) {
  return ProbarCategoria(contexto, estado, posicion, 'C', kReglasDeGemelo,
                         [](const TRegAcepcion& r, bool) {
                           // The conditions are alternatives: an adverb of subcategory 8 fits
                           // whatever its TipoPlural, and one of plural type 1 or 2 fits whatever
                           // its subcategory.
                           return r.TipoPlural == 1 || r.TipoPlural == 2 || r.Subcategoria == 8;
                         });
}

bool PuedeSerCategoriaConClase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, char letra, uint8_t clase) {
  // There is no wildcard: class 0 asks for senses whose NumeroIngles is 0.
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasConSignos,
                         [clase](const TRegAcepcion& r, bool) { return r.NumeroIngles == clase; });
}

bool PuedeSerCategoriaConSubcategoriaMayor(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           int32_t posicion, char letra, uint8_t subcategoria) {
  const bool verbo = letra == 'K' || letra == 'L' || letra == 'M';
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasDeGemelo,
                         [&](const TRegAcepcion& r, bool) {
                           // The limit is exclusive: with 4, a sense of subcategory 4 fails and
                           // one of 5 passes. With 0 the limit is skipped, so even subcategory 0
                           // passes.
                           if (subcategoria != 0 && r.Subcategoria <= subcategoria) return false;
                           // The pronominal check asks about the word's first sense, not the one
                           // being tested, so every verb sense with attribute value 5 on the same
                           // word stands or falls together. Letters other than K, L and M skip the
                           // check.
                           return !verbo || r.AtributoTraduccion2 != 5 ||
                                  EsPronominalPrimeraAcepcion(estado, posicion) != 0;
                         });
}

bool PuedeSerCategoriaConSubcategoriaSinTipo(TArchivosDiccionario* contexto,
                                             TRegGlobalIng* estado, int32_t posicion, char letra,
                                             uint8_t subcategoria, uint8_t tipo) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasSinGuarda,
                         [=](const TRegAcepcion& r, bool) {
                           // Subcategory 0 is compared literally here, unlike in
                           // PuedeSerCategoria, where it accepts any.
                           return r.Subcategoria == subcategoria && r.Complemento != tipo;
                         });
}

bool PuedeSerCategoriaConSubcategoriaYGenero(TArchivosDiccionario* contexto,
                                             TRegGlobalIng* estado, int32_t posicion, char letra,
                                             uint8_t subcategoria, uint8_t genero) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasSinGuarda,
                         [=](const TRegAcepcion& r, bool) {
                           return r.Subcategoria == subcategoria && r.GeneroTraduccion == genero;
                         });
}

bool PuedeSerCategoriaConSubclase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, char letra, uint8_t clase) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasConSignos,
                         [=](const TRegAcepcion& r, bool decidido) {
                           // The wildcard holds only in the scan of an undecided word. On a
                           // decided word class 0 falls through to the comparison below and needs
                           // TipoPlural 0.
                           if (!decidido && clase == 0) return true;
                           if (r.TipoPlural == clase) return true;
                           // The widening goes one way: for 'C', class 1 accepts a TipoPlural of
                           // 2, but class 2 does not accept a TipoPlural of 1.
                           return letra == 'C' && clase == 1 && r.TipoPlural == 2;
                         });
}

bool PuedeSerCategoriaConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t valor,
                                         int32_t comparacion) {
  // PuedeLeerseParticipioSobreAdjetivo puts its question through this test, so the participle fold
  // stays off here and a word is judged by its own senses.
  constexpr TReglasDeCategoria kReglas{
      .contarConsulta = false,
      .guarda = TGuardaDeSustantivos::kNinguna,
      .guardaConLetraPedida = false,
      .participioSobreAdjetivo = false,
      .signos = TLecturaDeSignos::kNinguna,
      .alcanceSinLetraLexica = false,
  };
  const uint8_t forzado = estado->TiempoForzado[posicion];
  return ProbarCategoria(contexto, estado, posicion, letra, kReglas,
                         [=](const TRegAcepcion& r, bool decidido) {
                           // The forced tense belongs to the word, so it replaces the sense's own
                           // only once the word is decided; in the scan each sense answers for
                           // itself. With a forced 3, a sense of Tiempo 1 and an equality test for
                           // 3, a decided word fits and an undecided one does not.
                           const uint8_t t = decidido && forzado != 255 ? forzado : r.Tiempo;
                           return CompararTiempo(t, valor, comparacion);
                         });
}

bool PuedeSerCategoriaConTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasSinGuarda,
                         [tipo](const TRegAcepcion& r, bool) { return r.Complemento == tipo; });
}

bool PuedeSerCategoriaEnSubcategoriasComunes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                             int32_t posicion, char letra) {
  // The order decides which sense is left in AcepcionEncontrada: a word that passes for both 7 and
  // 3 ends with the sense found for 7, because 3 is tried last. Subcategory 4 is not tried.
  for (const uint8_t subcategoria : {1, 2, 5, 6, 7, 3}) {
    if (PuedeSerCategoria(contexto, estado, posicion, letra, subcategoria)) return true;
  }
  return false;
}

bool PuedeSerCategoriaEnTiempoYPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion, uint8_t personas, uint8_t tiempo) {
  // Complemento 0 belongs to all three sets, so such a sense fits every valid persona code. The
  // others overlap in part: 4 fits codes 2 and 3 but not 1, and 6 fits 1 and 2 but not 3.
  auto enConjunto = [personas](uint8_t c) {
    switch (personas) {
      case 1:
        return c == 0 || c == 1 || c == 5 || c == 6;
      case 2:
        return c == 0 || c == 2 || c == 4 || c == 6;
      case 3:
        return c == 0 || c == 1 || c == 3 || c == 4;
      default:
        return false;
    }
  };
  TReglasDeCategoria reglas = SinGuarda(kReglasDeGemelo);
  // Set on a local copy, so that the preference for the smallest rank stays with this test and
  // does not reach the others built on the same rules.
  reglas.menorNivelDeUso = true;
  return ProbarCategoria(contexto, estado, posicion, 'A', reglas,
                         [&](const TRegAcepcion& r, bool) {
                           return (tiempo == 255 || r.Tiempo == tiempo) &&
                                  enConjunto(r.Complemento);
                         });
}

bool PuedeSerCategoriaSimple(TRegGlobalIng* estado, int32_t posicion, char letra,
                             uint8_t subcategoria) {
  // Verb senses are compared under 'K', so a request for 'L' or 'M' must be folded first or it
  // would match nothing below.
  if (letra == 'L' || letra == 'M') letra = 'K';
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  // This true means only that nothing rules the reading out. AcepcionEncontrada still holds an
  // earlier result here and must not be used.
  if (acepciones == nullptr || estado->LetraLexica[posicion] == kLetraAbierta) return true;
  auto encaja = [&](int32_t j) {
    const TRegAcepcion& r = static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
    return r.Letra() == letra && (subcategoria == 0 || r.Subcategoria == subcategoria);
  };
  if (estado->LetraLexica[posicion] != letra) return false;
  const uint8_t s = estado->AcepcionPreseleccionada[posicion];
  // A fixed sense settles the answer: if it does not fit, no other sense is tried. An index past
  // the list is neither a sense nor, unless it equals kAcepcionPendiente, a pending mark, and is
  // refused further down.
  if (s < acepciones->Count) {
    if (!encaja(s)) return false;
    estado->AcepcionEncontrada = s;
    return true;
  }
  if (s != kAcepcionPendiente) return false;
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    if (encaja(j)) {
      estado->AcepcionEncontrada = j;
      return true;
    }
  }
  return false;
}

bool PuedeSerCategoriaSinTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasSinGuarda,
                         [tipo](const TRegAcepcion& r, bool) { return r.Complemento != tipo; });
}

bool PuedeSerVerboConCampoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t transitivo,
                                         uint8_t indicador) {
  return ProbarCategoria(contexto, estado, posicion, 'K', kReglasDeGemelo,
                         [=](const TRegAcepcion& r, bool decidido) {
                           return Indicador(r.IndicadoresIngles, indicador) == 1 &&
                                  TieneTransitividad(r, decidido, transitivo);
                         });
}

bool PuedeSerVerboConModoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t posicion, uint8_t transitivo, uint8_t modo) {
  return ProbarCategoria(contexto, estado, posicion, 'K', kReglasDeGemelo,
                         [=](const TRegAcepcion& r, bool decidido) {
                           return r.AtributoTraduccion2 == modo &&
                                  TieneTransitividad(r, decidido, transitivo);
                         });
}

bool PuedeSerVerboTransitivo(TRegGlobalIng* estado, int32_t posicion, uint8_t transitivo) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr) return false;
  // Clears the result of an earlier test, so that a refusal below does not leave an old sense
  // looking like the answer.
  estado->AcepcionEncontrada = -1;
  auto registro = [&](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
  };
  int32_t lectura = -1;
  if (estado->LetraLexica[posicion] == 'K' &&
      estado->AcepcionPreseleccionada[posicion] != kAcepcionPendiente) {
    const uint8_t s = estado->AcepcionPreseleccionada[posicion];
    if (s < acepciones->Count) lectura = s;
  } else {
    // Also runs for a word fixed to a letter other than 'K', so the answer covers its possible
    // verb reading and not only the one it was given.
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      const TRegAcepcion& r = registro(j);
      if (r.Categoria != kCategoriaVerbo || r.NivelDeUso >= 10) continue;
      // The strict comparison keeps the first sense on a tie: ranks 3, 1, 1 choose the second
      // sense, index 1.
      if (lectura < 0 || r.NivelDeUso < registro(lectura).NivelDeUso) lectura = j;
    }
  }
  if (lectura < 0) return false;
  const uint8_t sub = registro(lectura).Subcategoria;
  // Only the chosen reading is judged. If the best-ranked verb sense has subcategory 9, a request
  // for transitive fails even when a lower-ranked sense has 2. Subcategory 5 fits both requests
  // here, even on a decided word.
  const bool encaja = transitivo == 1 ? sub <= 7 : (sub == 5 || sub >= 8);
  if (!encaja) return false;
  estado->AcepcionEncontrada = lectura;
  return true;
}

bool TieneAcepcionConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion, char letra, uint8_t valor,
                                     int32_t comparacion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr) return false;
  // The letter as asked is kept because the admission check receives it, while the senses are
  // compared with the folded 'K'.
  const char pedida = letra;
  if (letra == 'L' || letra == 'M') letra = 'K';
  auto registro = [&](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
  };
  const bool expresiones =
      estado->PermitirExpresiones != 0 && !EsLecturaLiteral(estado, posicion);
  int32_t mejorAlcance = 0;
  if (expresiones) {
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      const TRegAcepcion& r = registro(j);
      // Finds the longest multiword reach over the senses of every letter, leaving out verbs and
      // participle adjectives, so that those do not set the length the others must have.
      if (r.PalabrasExtra <= mejorAlcance || r.Categoria == kCategoriaVerbo) continue;
      if (r.Categoria == kCategoriaAdjetivo && r.TiempoGuardado == tiempo::kParticipio) continue;
      mejorAlcance = r.PalabrasExtra;
    }
  }
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    const TRegAcepcion& r = registro(j);
    if (r.Letra() != letra) continue;
    // With a reach found, only senses of exactly that length remain, whatever their letter. If a
    // noun sense has PalabrasExtra 2, a verb sense with 0 is passed over. With expressions allowed
    // but no reach found, length does not matter.
    if (mejorAlcance > 0 && r.PalabrasExtra != mejorAlcance) continue;
    // With expressions off, or for a word read literally, only single-word senses count.
    if (!expresiones && r.PalabrasExtra != 0) continue;
    // The sense's own Tiempo is compared; unlike PuedeSerCategoriaConTiempoComparado, this lookup
    // does not consult TiempoForzado.
    if (!CompararTiempo(r.Tiempo, valor, comparacion)) continue;
    if (!EsAcepcionAdmitidaComoVerbo(contexto, estado, pedida, j, posicion)) continue;
    estado->AcepcionEncontrada = j;
    return true;
  }
  return false;
}

}  // namespace parlino
