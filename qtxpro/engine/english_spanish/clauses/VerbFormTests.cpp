/*
 * Judges single readings of a word as verb forms and finds the verb that agrees with a subject. A
 * category test leaves the sense it matched in AcepcionEncontrada, and the following calls read
 * that shared field, so a search put in between would change which sense is judged.
 * BuscarVerboConcordante steps over adverbs and the links between them to a candidate verb, then
 * accepts it by number, by tense through EsTiempoFinito or by an exception. The remaining routines
 * edit the Spanish translation or read and write single fields of a sense.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"

#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Tense codes add up: the compound offset on top of the present gives the present perfect.
constexpr int32_t kPresentePerfecto = tiempo::kPresente + tiempo::kTiempoCompuesto;

bool EsPresenteOBase(int32_t t) {
  return t == tiempo::kInfinitivo || t == tiempo::kPresente || t == kPresentePerfecto;
}

// The checks shared by the present-form tests once the verb-form code is
// known: no third person saved, no construction code, person mode 0, and
// "be" only in the forms `beAdmitido` allows.
bool EsFormaPresente(TRegGlobalIng* estado, int32_t p, int32_t j, int32_t t, bool personaCero,
                     bool beEnPerfecto) {
  // `personaCero` sets how strict the person test is: when true only a saved person of 0 passes,
  // when false any but 3 does. A saved person of 1 is thus accepted by EsVerboEnPresente and
  // refused by the two tests that are given a sense.
  if (!EsPresenteOBase(t)) return false;
  const int32_t persona = ObtenerPersonaGuardadaAcepcion(estado, p, j);
  if (personaCero ? persona != 0 : persona == 3) return false;
  if (TieneCodigoDeConstruccionAcepcion(estado, p, j)) return false;
  if (ObtenerModoDePersonaAcepcion(estado, p, j) != 0) return false;
  if (EsTextoInglesAcepcion(estado, p, j, "be")) {
    // For "be" the simple present is refused in every case. The infinitive passes, and the perfect
    // passes only with `beEnPerfecto`.
    return t == tiempo::kInfinitivo || (beEnPerfecto && t == kPresentePerfecto);
  }
  return true;
}

// The subject person of a level is first or third person (0 not known yet).
bool PrimeraOTercera(uint8_t persona) { return persona == 0 || persona == 1 || persona == 3; }

// Gives an empty text when the sense has no record, so callers need no null test of their own.
std::string TextoTraduccion(TRegGlobalIng* estado, int32_t p, int32_t j) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, p, j);
  if (r == nullptr) return {};
  return TextoDe(r->Traduccion);
}

bool PuedeSerVerboConjuncionComaOAdverbio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t p) {
  return PuedeSerCategoria(contexto, estado, p, 'K', 0) ||
         PuedeSerCategoria(contexto, estado, p, 'B', 1) ||
         PuedeSerCategoria(contexto, estado, p, ',', 0) ||
         PuedeSerCategoria(contexto, estado, p, 'C', 0);
}

bool EsNot(TRegGlobalIng* estado, int32_t p) { return EsTextoInglesAcepcion(estado, p, 0, "not"); }

// "need" and "dare" agree with a singular subject when an adverb run ends on
// a present base form: "he need not go".
bool NeedODareConBase(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t q) {
  // `q` is the word before "need" or "dare". In "he need not go", with "he" at 0, "not" stands at
  // q + 2 = 2 and the series is asked from there; a length of 1 then puts the base form at 2 + 1 =
  // 3.
  int32_t desde = q + 1;
  if (EsNot(estado, q + 2)) desde = q + 2;
  uint8_t acepciones[12] = {};
  char patron[12] = {};
  int32_t forma = 0;
  if (!ReconocerSerieDeAdverbios(contexto, estado, desde, 2, 6, patron, acepciones, forma)) {
    return false;
  }
  const int32_t largo = estado->ValorAdverbiosYParticipio;
  // The length also indexes `acepciones`, which has 12 places, so it is checked before being used.
  // The sense of the last word of the series is at length - 1.
  if (largo < 1 || largo > 11) return false;
  return EsAcepcionVerboEnPresente(estado, desde + largo, acepciones[largo - 1]);
}

}  // namespace

bool EsVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra) {
  if (!PuedeSerCategoria(contexto, estado, palabra, 'K', 0)) return false;
  // The sense the category test settled on; the form checks apply to this one alone, even if the
  // word has other verb senses.
  const int32_t j = estado->AcepcionEncontrada;
  return EsFormaPresente(estado, palabra, j, ObtenerTiempoVerbalAcepcion(estado, palabra, j), false,
                         true);
}

bool EsAcepcionVerboEnPresente(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  if (!ExisteAcepcion(estado, palabra, acepcion)) return false;
  return EsFormaPresente(estado, palabra, acepcion,
                         ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion), true, false);
}

bool EsAcepcionVerboEnPresenteGuardado(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  if (!ExisteAcepcion(estado, palabra, acepcion)) return false;
  return EsFormaPresente(estado, palabra, acepcion,
                         ObtenerTiempoVerbalGuardadoAcepcion(estado, palabra, acepcion), true,
                         false);
}

// `modo` is the subject's number as BuscarVerboConcordante works it out. With 0, number unknown, a
// form counts as finite unless the "was" rule refuses it; with any other number the tense has to
// prove it.
bool EsTiempoFinito(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, uint8_t modo) {
  const int32_t t = ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion);
  bool finito = modo == 0;
  const bool noPersonal = t == tiempo::kParticipio || t == tiempo::kGerundio;
  // Participles and gerunds count only while AdmiteFormasNoFinitas is set.
  if ((t >= tiempo::kImperfecto && t <= 19) || (noPersonal && estado->AdmiteFormasNoFinitas != 0)) {
    finito = true;
    // "was" needs a first or third person subject, except while a subjunctive is pending. For
    // number 2 one fitting person in the first two slots is enough: persons 2 and 3 pass, 2 and 2
    // do not. For number 0 only the slot of the current subject level is asked, and for number 1
    // nothing more is checked.
    if (t == tiempo::kPreterito && estado->SubjuntivoPendiente == 0 &&
        EsTextoDeTokenPalabra(estado, palabra, "was")) {
      const auto& personas = estado->RanurasDeSujeto.PersonaDeSujeto;
      if (modo == 2 && !PrimeraOTercera(personas[0]) && !PrimeraOTercera(personas[1])) {
        finito = false;
      }
      if (modo == 0 && !PrimeraOTercera(personas[estado->NivelDeSujetoActual])) finito = false;
    }
  }
  return finito;
}

bool AdmiteFraseTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion) {
  // A participle that reads as an adjective keeps "that" a degree word ("not
  // that tired"), whatever its past reading.
  if (!PuedeSerCategoria(contexto, estado, posicion, 'K', 0) ||
      PuedeSerCategoriaConTiempoComparado(contexto, estado, posicion, 'A', tiempo::kParticipio, 0)) {
    return false;
  }
  // Any finite reading will do, not only the one the category test ranks
  // first ("came" may be a participle and a past).
  const int32_t acepciones = ContarAcepciones(estado, posicion);
  for (int32_t j = 0; j < acepciones; ++j) {
    const int32_t t = ObtenerTiempoVerbalAcepcion(estado, posicion, j);
    // Categories are stored as letters counted from 'A', so 'K' is 10. Both tense limits are
    // exclusive: infinitives and participles do not qualify.
    if (ObtenerCategoriaAcepcion(estado, posicion, j) == 'K' - 'A' && t > tiempo::kInfinitivo &&
        t < tiempo::kParticipio) {
      // Replaces the sense left by the category tests above, so that the caller goes on with the
      // finite one.
      estado->AcepcionEncontrada = j;
      return true;
    }
  }
  return false;
}

void ComprobarFormaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verbo) {
  if (verbo < 0 || verbo >= ContarPalabrasDeOracion(estado)) return;
  const uint8_t categoria = ObtenerCategoriaAcepcion(estado, verbo, estado->AcepcionElegida[verbo]);
  // A word already read as 'J' or 'K' keeps its chosen sense. Any other is switched to its 'K'
  // sense if it has one, and otherwise stays as it is.
  if (categoria == 'J' - 'A' || categoria == 'K' - 'A') return;
  if (PuedeSerCategoria(contexto, estado, verbo, 'K', 0)) {
    estado->AcepcionElegida[verbo] = static_cast<uint8_t>(estado->AcepcionEncontrada);
  }
}

bool PuedeSerImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra) {
  if (!PuedeSerCategoriaConTiempoComparado(contexto, estado, palabra, 'K', tiempo::kImperfecto, -1)) {
    return false;
  }
  const int32_t j = estado->AcepcionEncontrada;
  // "be" and the imperative mode are asked of the first sense, the person and the construction
  // code of the sense just found. A following "'s" rules the command out, as does a saved third
  // person.
  return !EsTextoInglesAcepcion(estado, palabra, 0, "be") && EsPalabraVerbal(estado, palabra) &&
         !EsTextoInglesAcepcion(estado, palabra + 1, 0, "'s") &&
         ObtenerPersonaAcepcion(estado, palabra, j) != 3 &&
         !TieneCodigoDeConstruccionAcepcion(estado, palabra, j) &&
         ObtenerModoImperativoPrimeraAcepcion(estado, palabra) != 2;
}

bool PuedeSerParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t acepcion, uint8_t modo) {
  int32_t companero1 = 0;
  int32_t companero2 = 0;
  const int32_t tener = ObtenerOpcionTenerPrimeraAcepcion(estado, palabra, companero1, companero2);
  // Only 0 and 255 go on. With 255 the sense must also have a tense code no lower than the present
  // perfect.
  if (tener != 0 && tener != 255) return false;
  if (tener == 255 && ObtenerTiempoVerbalAcepcion(estado, palabra, acepcion) < kPresentePerfecto) {
    return false;
  }
  const int32_t forma = ObtenerFormaVerbalAcepcion(estado, palabra, acepcion);
  // The test turns on whether participle and past look alike. "worked" serves as both and passes
  // in any mode; "gone" differs from "went" and passes only from mode 2 up, and then only if the
  // sense's English text is the participle. A sense without a verb form number is accepted without
  // this comparison.
  if (forma > 0) {
    std::string participio;
    std::string pasado;
    DemeParticipioYPasado(contexto, static_cast<uint16_t>(forma), participio, pasado);
    if (!IgualesSinMayusculas(participio.c_str(), pasado.c_str())) {
      return modo >= 2 && EsTextoInglesAcepcion(estado, palabra, acepcion, participio.c_str());
    }
  }
  return true;
}

bool BuscarVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t numero) {
  TRegGlobalIng& e = *estado;
  e.PasadaDeVerbo = 0;
  // When ValorComplementoVerbal is nonzero, "not" may be stepped over like an adverb; otherwise it
  // stops the walk.
  const bool negacion = e.ValorComplementoVerbal != 0;
  auto saltable = [&](int32_t k) {
    return !EsInversionConNegacion(contexto, estado, k) && (negacion || !EsNot(estado, k));
  };
  auto adverbio = [&](int32_t k) { return PuedeSerCategoriaSinTipo(contexto, estado, k, 'C', 1); };
  auto nexo = [&](int32_t k) {
    return PuedeSerCategoria(contexto, estado, k, ',', 0) ||
           PuedeSerCategoria(contexto, estado, k, 'B', 1);
  };

  // `q` is the last word passed over, so the word under test is q + 1. `visto` says that the
  // previous round ended on an adverb.
  int32_t q = posicion;
  bool visto = false;
  // Each round advances q, and positions past the sentence read nothing.
  while (q <= kUltimaPalabra) {
    // Steps over the link between two adverbs. In "often and gladly" at words 1 to 3, the first
    // round leaves q at 1, this line moves it to 2, and "gladly" at 3 is then tested like the
    // first. With a verb at 4 the walk ends with q at 3.
    if (visto && saltable(q + 2) && adverbio(q + 2) && nexo(q + 1)) ++q;
    visto = false;
    // `adverbio` comes after `saltable` because the text comparisons need the sense that it finds.
    // "some" is never stepped over, and "so" only when a comma or coordinator stands before it.
    if (saltable(q + 1) && adverbio(q + 1) &&
        !EsTextoInglesAcepcion(estado, q + 1, e.AcepcionEncontrada, "some") &&
        (!EsTextoInglesAcepcion(estado, q + 1, e.AcepcionEncontrada, "so") ||
         (q > 0 && nexo(q)))) {
      // A word that can be both adverb and verb is passed over only if an agreeing verb is found
      // further on. If not, the loop ends and this word itself is tried as the verb.
      if (PuedeSerCategoria(contexto, estado, q + 1, 'K', 0)) {
        const int32_t desde = nexo(q + 2) ? q + 2 : q + 1;
        if (!BuscarVerboConcordante(contexto, estado, desde, numero)) break;
      }
      if (PuedeSerVerboConjuncionComaOAdverbio(contexto, estado, q + 2)) {
        visto = true;
        ++q;
        continue;
      }
    }
    // Takes two adverbs in one step when the first has subclass 1 and cannot be a 'B'. What
    // follows them must still be able to lead on to a verb.
    if (!PuedeSerCategoria(contexto, estado, q + 1, 'B', 0) && (negacion || !EsNot(estado, q + 1)) &&
        PuedeSerCategoriaConSubclase(contexto, estado, q + 1, 'C', 1) &&
        PuedeSerCategoria(contexto, estado, q + 2, 'C', 0) &&
        PuedeSerVerboConjuncionComaOAdverbio(contexto, estado, q + 3)) {
      visto = true;
      q += 2;
      continue;
    }
    if ((visto && PuedeSerCategoria(contexto, estado, q + 1, ',', 0)) ||
        (PuedeSerCategoria(contexto, estado, q + 1, 'B', 1) &&
         PuedeSerCategoria(contexto, estado, q + 2, 'C', 0))) {
      ++q;
      continue;
    }
    break;
  }

  const int32_t v = q + 1;
  // Marked clause positions limit the search: the verb may not be the third conditional mark, nor
  // stand before the second reduced-clause mark unless it is the third.
  if (v == e.PosicionClausulaCondicional3 ||
      (v < e.PosicionClausulaReducida2 && v != e.PosicionClausulaReducida3)) {
    return false;
  }
  // The second pass repeats the search with a comparison against the present tense, which gives a
  // word whose first verb sense does not agree another chance.
  for (uint8_t pasada = 0; pasada < 2; ++pasada) {
    const bool verbo =
        pasada == 0 ? PuedeSerCategoria(contexto, estado, v, 'K', 0)
                    : PuedeSerCategoriaConTiempoComparado(contexto, estado, v, 'K',
                                                          tiempo::kPresente, 1);
    if (!verbo) continue;
    // The sources of the number rank from weakest to strongest: the subject's number, then a
    // plural subject, then the caller's. A caller's 1 therefore wins over SujetoPlural.
    int32_t n = e.NumeroDeSujeto;
    if (e.SujetoPlural != 0) n = 2;
    if (numero > 0) n = numero;
    // Kept in a local, since the agreement test makes further category searches. It is written
    // back once the verb is accepted.
    const int32_t t = e.AcepcionEncontrada;
    const uint8_t suNumero = ObtenerNumeroAcepcion(estado, v, t);
    const bool concuerda =
        (suNumero == 1 && n == 1) || (suNumero != 1 && n == 2) ||
        e.IndicadorVerboDeClausula4 != 0 || EsTiempoFinito(estado, v, t, static_cast<uint8_t>(n)) ||
        n == 3 || (numero == 0 && e.SujetoPluralSubordinado != 0) ||
        TieneCodigoDeConstruccionAcepcion(estado, v, t) ||
        (EsTextoInglesAcepcion(estado, v, t, "be") &&
         ObtenerTiempoVerbalAcepcion(estado, v, t) == tiempo::kInfinitivo &&
         !EsPreposicionTo(contexto, estado, q, -1)) ||
        (n == 1 &&
         (EsTextoInglesAcepcion(estado, v, t, "need") || EsTextoInglesAcepcion(estado, v, t, "dare")) &&
         NeedODareConBase(contexto, estado, q));
    if (!concuerda) continue;
    e.AcepcionEncontrada = t;
    // A word with the open letter that is marked as a proper name ends the search at once, without
    // the second pass.
    if (e.LetraLexica[v] == kLetraAbierta && ObtenerMarcaNombrePropioAcepcion(estado, v, t) == 1) {
      return false;
    }
    e.PasadaDeVerbo = pasada;
    return true;
  }
  return false;
}

// Person 3 is the singular and 6 the plural; any other leaves the text alone. Gender 0 gives "lo"
// in the singular but shares "los" with gender 1 in the plural.
void AgregarArticuloDefinido(uint8_t persona, uint8_t genero, TTira& texto) {
  const char* articulo = nullptr;
  if (persona == 3) {
    if (genero == 1) {
      // The contraction applies when the whole text is the preposition: "a" becomes "al", while
      // "hasta" becomes "hasta el". It replaces the text, and the other articles are appended with
      // their own blank.
      if (texto.CompareTextAnyApostrophe("a") == 0) {
        texto.AssignPChar("al");
        return;
      }
      if (texto.CompareTextAnyApostrophe("de") == 0) {
        texto.AssignPChar("del");
        return;
      }
      articulo = " el";
    } else if (genero == 2) {
      articulo = " la";
    } else if (genero == 0) {
      articulo = " lo";
    }
  } else if (persona == 6) {
    if (genero == 2) articulo = " las";
    if (genero == 0 || genero == 1) articulo = " los";
  }
  if (articulo != nullptr) texto.AppendPChar(articulo);
}

void QuitarSeReflexivo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  std::string t = TextoTraduccion(estado, palabra, acepcion);
  // Leaves a bare "se" alone, and guarantees the two characters that the comparison at the end of
  // the text reads.
  if (t.size() <= 2) return;
  const std::size_t blanco = t.find(' ');
  if (blanco == std::string::npos) {
    if (!IgualesSinMayusculas(t.c_str() + t.size() - 2, "se")) return;
    t.resize(t.size() - 2);
  } else {
    // In a longer translation the ending is looked for on the first word only: in "ponerse a" the
    // blank is at 7, two characters go from 5, and "poner a" is left.
    if (blanco < 2 || !IgualesSinMayusculas(t.substr(blanco - 2, 2).c_str(), "se")) return;
    t.erase(blanco - 2, 2);
  }
  PonerTraduccionAcepcion(estado, palabra, acepcion, t.c_str());
}

bool EsTraduccionDeVariasPalabras(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return ContarPalabras(TextoTraduccion(estado, palabra, acepcion).c_str(), 1) > 1;
}

int32_t ObtenerMarcaNumeroLibreAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaNumeroLibre; });
}

int32_t ObtenerTipoDeCompuestoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The value for a sense that cannot be read is 255 here, not 0 as in
  // ObtenerMarcaNumeroLibreAcepcion.
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 255,
                                      [](const TRegAcepcion& r) { return r.TipoDeCompuesto; });
}

int32_t ObtenerPrimerTokenOriginal(TRegGlobalIng* estado, int32_t palabra) {
  int32_t j = estado->AcepcionElegida[palabra];
  // A word without a chosen sense is read through its first one. The word index goes straight into
  // the array, so it has to be valid on entry.
  if (j == kSinAcepcion) j = 0;
  TPalabrasCubiertas cubiertas;
  ObtenerPalabrasCubiertasAcepcion(estado, palabra, j, cubiertas);
  return cubiertas[0];
}

void PonerPersonaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                          uint8_t persona) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [persona](TRegAcepcion& r) {
    // Person 7 is stored as 3, so a reader of the field does not get back every value that was
    // set. PonerRasgoVerbalAcepcion does the same.
    r.Persona = persona == 7 ? 3 : persona;
  });
}

void PonerRasgoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              uint8_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [valor](TRegAcepcion& r) { r.RasgoVerbal = valor == 7 ? 3 : valor; });
}

bool BuscarAcepcionVerboPronominal(TRegGlobalIng* estado, int32_t palabra) {
  // While the word is undetermined all its senses are searched and the first pronominal verb wins.
  // Otherwise only the preselected sense is asked, even if another one would fit.
  // AcepcionEncontrada is written only on success.
  if (EsPalabraIndeterminada(estado, palabra, '\0')) {
    const TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
    // A word without a sense list counts as having none, so the loop is skipped and the answer is
    // false.
    const int32_t cuantas = acepciones == nullptr ? 0 : acepciones->Count;
    for (int32_t j = 0; j < cuantas; ++j) {
      if (ObtenerCategoriaAcepcion(estado, palabra, j) == kCategoriaVerbo &&
          EsVerboPronominal(estado, palabra, j)) {
        estado->AcepcionEncontrada = j;
        return true;
      }
    }
    return false;
  }
  const int32_t s = estado->AcepcionPreseleccionada[palabra];
  if (!EsVerboPronominal(estado, palabra, s)) return false;
  estado->AcepcionEncontrada = s;
  return true;
}

}  // namespace parlino
