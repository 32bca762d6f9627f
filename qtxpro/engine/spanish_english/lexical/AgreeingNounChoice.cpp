/*
 * Picks which reading of a Spanish word fits a required number and gender, and a verb when one is
 * given. Agreement filters the readings first; those left are offered to the verb through a
 * temporary noun node, or ranked by semantic type and then by subject field. The two search
 * routines return whether a reading was found and leave its index in LecturaSeleccionada of the
 * sentence state, 255 when there is none. Helpers called on the way may use that same field, so
 * callers must read it straight after the search.
 */
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"

#include <cstring>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {
namespace {

// As a word's LecturaElegida, this means the category letter is settled but the reading within it
// is still open, so the searches go through the list instead of testing one index.
constexpr uint8_t kPendiente = 250;
constexpr uint8_t kGeneroFemeninoConEl = 5;
constexpr uint8_t kGeneroAmbos = 4;
constexpr uint8_t kCualquierGenero = 3;  // the agreement feature: any gender agrees
// Marks "no reading" both in the running choice and in LecturaSeleccionada.
constexpr uint8_t kNinguna = 255;

bool FormaEs(const TRegGlobalEsp* e, int32_t p, int32_t r, const char* texto) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe(texto) == 0;
}

bool EsPlural(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return ObtenerNumeroDeFormaDeLectura(e, p, r) == 2;
}

bool EsPersona(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return ObtenerTipoSemanticoDeLectura(e, p, r) == tipo_semantico::kPersona;
}

// The Spanish form of the reading has one written form for both genders.
bool EsFemeninoIgual(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr || l->FormaEspanola.Data == nullptr) return false;
  // The feminine is formed on a copy, so the form stored in the sentence's reading stays as it
  // was.
  TTira femenina(1, 1);
  femenina.AssignPChar(l->FormaEspanola.Data);
  FemenizarTira(femenina, 0, 0, PartOfSpeech::Noun, 0, 0, 1);
  return femenina.Data != nullptr && std::strcmp(femenina.Data, l->FormaEspanola.Data) == 0;
}

// A feminine noun that takes the masculine article ("el agua", "un hacha")
// is filed by its gender (5), not by the subcategory feature that the
// crossed-gender rule reads: it agrees as that rule says, so "el" finds it.
uint8_t RasgoDeConcordancia(const TRegGlobalEsp* e, int32_t p, int32_t r, char letra, uint8_t generoRequerido) {
  if (letra != 'H') return ObtenerRasgoDeSubcategoriaDeLectura(e, p, r);
  const uint8_t genero = ObtenerGeneroDeLectura(e, p, r);
  if (genero == kGeneroFemeninoConEl) return kGeneroFemeninoConEl;
  // A noun of both genders whose feminine is written as its masculine ("la
  // periodista", "la estudiante") is read in its masculine form: it agrees
  // with a feminine article as with any ("La periodista habl\xf3." left "la"
  // alone: "The the journalist spoke").
  if (genero == kGeneroAmbos && generoRequerido == 2 && ObtenerGeneroDeFormaDeLectura(e, p, r) != 2 &&
      EsFemeninoIgual(e, p, r)) {
    return kCualquierGenero;
  }
  return ObtenerRasgoDeSubcategoriaDeLectura(e, p, r);
}

bool Concuerda(const TRegGlobalEsp* e, int32_t p, int32_t r, char letra, int32_t numero,
               uint8_t genero) {
  // The required number and gender come first, then those of the reading's own form. The feature
  // depends on the required gender too, so it has to be worked out for each request.
  return CumpleConcordancia(static_cast<uint8_t>(numero), genero,
                            ObtenerNumeroDeFormaDeLectura(e, p, r),
                            ObtenerGeneroDeFormaDeLectura(e, p, r), letra,
                            RasgoDeConcordancia(e, p, r, letra, genero), 0);
}

bool EsNombreDesconocido(const TLecturaEsp& l) {
  // A noun reading with neither a Spanish nor an English position, both being -1. Its presence
  // lets HaySustCompatibleNumGen retry without number and gender.
  return l.ParteDeOracion == PartOfSpeech::Noun && l.PosicionEspanola == -1 &&
         l.PosicionInglesa == -1;
}

// "pero" after a word that cannot open a noun group is the conjunction.
bool PeroEsConjuncion(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p) {
  // Position 0 is refused because the test below looks at the word before. A word whose letter is
  // already chosen is left to that choice.
  if (p <= 0 || e->LetraElegida[p] != 'X') return false;
  if (!PalabraPuedeSerCategoria(contexto, e, p, 'B', 0)) return false;
  // The form compared is that of the reading in LecturaSeleccionada after the 'B' test, so no
  // other query may be placed between the two lines.
  if (!FormaEs(e, p, e->LecturaSeleccionada, "pero")) return false;
  return !PalabraPuedeSerCategoria(contexto, e, p - 1, 'I', 0) &&
         !PuedeSerAdjetivoDeterminativo(contexto, e, p - 1);
}

// A noun word that a caller must leave out of the verb test: a singular
// person of a personal class as the object of a verb other than "tener" or
// "contratar", where persons are disfavoured.
bool SaltaPruebaDeVerbo(const TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t tipo,
                        uint8_t personaEvitada, const TNodoEsp* nodo) {
  // The node is read without a null check, so callers must first make sure there is a verb. True
  // does not reject the noun: it skips the verb's direct acceptance and leaves the reading to the
  // ranking.
  return tipo == 2 && personaEvitada == 0 && ObtenerNumeroDeFormaDeLectura(e, p, r) == 1 &&
         EsPersona(e, p, r) && EsNombreDeClasePersonal(e, p, r) &&
         !EsTenerOContratar(e, nodo->PrimeraPalabra, nodo->LecturaElegida);
}

}  // namespace

bool EsNombreDeClasePersonal(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  if (ObtenerParteDeOracionDeLectura(e, p, r) != PartOfSpeech::Noun) return false;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, p, r);
  // Code 6 is not among these classes, so the test cannot be shortened to a range from 5 to 9.
  return sub == 5 || sub == 7 || sub == 8 || sub == 9;
}

bool EsTenerOContratar(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  return FormaEs(e, p, r, "tener") || FormaEs(e, p, r, "contratar");
}

// Tells whether candidate i should replace the current choice c. Semantic fit decides first and
// the subject field breaks ties; a full tie keeps c, so the earlier reading wins.
bool PreferirLecturaPorAjuste(const TRegGlobalEsp* e, int32_t p, int32_t i, int32_t c,
                              uint8_t restriccion, int32_t campo, uint8_t tipo,
                              uint8_t personaEvitada) {
  if (c == kNinguna) return true;
  bool cumpleActual = TipoSemanticoCumpleRestriccion(ObtenerTipoSemanticoDeLectura(e, p, c), restriccion);
  bool cumpleCandidata = TipoSemanticoCumpleRestriccion(ObtenerTipoSemanticoDeLectura(e, p, i), restriccion);
  // Persons are at a disadvantage as objects while personaEvitada is 0. If both readings fit and
  // just one is a person, the other wins. If a person is the only one that fits, its advantage is
  // cancelled and the subject field decides.
  if (tipo == 2 && personaEvitada == 0) {
    const bool personaActual = EsPersona(e, p, c);
    const bool personaCandidata = EsPersona(e, p, i);
    if (cumpleActual && cumpleCandidata) {
      if (personaActual && !personaCandidata) cumpleActual = false;
      if (personaCandidata && !personaActual) cumpleCandidata = false;
    } else if (cumpleActual && personaActual) {
      cumpleActual = false;
    } else if (cumpleCandidata && personaCandidata) {
      cumpleCandidata = false;
    }
  }
  if (cumpleActual != cumpleCandidata) return cumpleCandidata;

  const int32_t actual = CompararCodigosPorGrupo(ObtenerCampoTematicoDeLectura(e, p, c), campo);
  const int32_t candidata = CompararCodigosPorGrupo(ObtenerCampoTematicoDeLectura(e, p, i), campo);
  // Result 0 is the best match, 1 the next, and anything else the weakest. The candidate must be
  // strictly better: 1 against 1 keeps the current reading, while 1 against a weaker result
  // replaces it.
  if (actual == 0) return false;
  if (actual == 1) return candidata == 0;
  return candidata == 0 || candidata == 1;
}

// Asks the verb of the node whether it accepts reading r of word p, as the noun it agrees with
// (tipo 1) or as its object (tipo 2). Other values of tipo, or no node, give false before anything
// is created.
bool NodoAceptaLecturaNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* nodo,
                              uint8_t tipo, int32_t p, int32_t r, uint8_t indicador, uint8_t) {
  if (nodo == nullptr || (tipo != 1 && tipo != 2)) return false;
  TNodoEsp* nombre = CrearNodo(e, nodo::kSustantivo, 0);
  nombre->PrimeraPalabra = p;
  nombre->UltimaPalabra = p;
  nombre->TipoSemantico = ObtenerTipoSemanticoDeLectura(e, p, r);
  nombre->CampoTematico = ObtenerCampoTematicoDeLectura(e, p, r);
  // Nouns are third person: 6 stands for the plural and 3 for the singular.
  nombre->Persona = EsPlural(e, p, r) ? 6 : 3;
  nombre->Genero = ObtenerGeneroDeFormaDeLectura(e, p, r);
  nombre->LecturaElegida = static_cast<uint8_t>(r);

  // The verb tests fill these two, but the caller here needs just the yes or no, so their values
  // are dropped.
  uint8_t persona = 0;
  uint8_t marca = 0;
  bool acepta = false;
  if (tipo == 1) {
    const int32_t grupo = ObtenerGrupoDeTipoDeClausula(nodo->TipoDePatron);
    acepta = PuedeSerVerboConcordante(contexto, e, nodo->PrimeraPalabra, nombre,
                                      static_cast<uint8_t>(grupo), persona, marca, true, true,
                                      nodo->TipoDePatron, false, -1, false);
  } else {
    TPeticionDeVerbo peticion;
    peticion.Objeto = nombre;
    peticion.ModoDeObjeto = 1;
    peticion.TipoDeClausula = nodo->TipoDePatron;
    peticion.SubjuntivoPermitido = true;
    peticion.Multipalabra = indicador != 0;
    acepta = ElegirVerboConcordante(contexto, e, nodo->PrimeraPalabra, peticion, persona, marca);
  }
  // The noun node exists for this one question. Both branches must reach this line, so a return
  // added above it would leave the node unreleased.
  LiberarListaDeNodos(e, nombre);
  return acepta;
}

// Looks for a reading of word p with category letra that agrees in number and gender, and selects
// the best one. A t0 or f0 other than zero supplies the restriction and subject field for the
// ranking; with both zero they come from the verb in nodo, if there is one.
bool HaySustCompatibleNumGen(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                             char letra, int32_t numero, uint8_t genero, uint8_t t0, uint8_t f0,
                             TNodoEsp* nodo, uint8_t indicador, uint8_t tipo, uint8_t personaEvitada,
                             uint8_t valorDePaso) {
  if (e == nullptr) return false;
  bool resultado = false;
  uint8_t eleccion = kNinguna;
  if (letra != 'A' && letra != 'H') InformarErrorInterno(0, "mala utilizaci\xf3n de HaySustCompatibleNumGen");

  const TColeccion* lecturas = p >= 0 ? LecturasDePalabra(e, p) : nullptr;
  if (lecturas == nullptr) {
    // A negative position or a word without a reading list satisfies 'N', with 0 as the selection;
    // for other letters it is a failure with 255.
    if (letra == 'N') {
      resultado = true;
      eleccion = 0;
    }
    e->LecturaSeleccionada = eleccion;
    return resultado;
  }
  // The conjunction test calls other word queries that can change the selection, so the field is
  // written again on this exit as on those below.
  if (PeroEsConjuncion(contexto, e, p)) {
    e->LecturaSeleccionada = kNinguna;
    return false;
  }

  const char elegida = e->LetraElegida[p];
  const uint8_t r = e->LecturaElegida[p];
  if (elegida != 'X') {
    // A settled letter must be the one asked for, and its index must lie inside the list unless it
    // is the pending mark 250, which is no index at all.
    if (elegida != letra || (r >= lecturas->Count && r != kPendiente)) {
      e->LecturaSeleccionada = kNinguna;
      return false;
    }
    // With a settled reading no other is tried: if index 2 is chosen and fails to agree, the
    // answer is false even when reading 0 would agree. A pending one goes on to the full search.
    if (r != kPendiente) {
      resultado = Concuerda(e, p, r, letra, numero, genero);
      e->LecturaSeleccionada = resultado ? r : kNinguna;
      return resultado;
    }
  }

  const TReglaDeExpresion regla = ReglaDeExpresionDePalabra(e, p);
  const bool conVerbo = nodo != nullptr;
  // The caller's indicador reaches the verb test only when the verb's own reading has an
  // expression length above 0.
  const bool verboAmplio =
      conVerbo && ObtenerLongitudDeExpresion(e, nodo->PrimeraPalabra, nodo->LecturaElegida) > 0;
  // The first pass uses the requested number and gender. The second, with both set to 0, is
  // reached when nothing was chosen and an unknown noun was seen.
  for (int pasada = 0; pasada < 2; ++pasada) {
    eleccion = kNinguna;
    bool desconocido = false;
    bool aceptada = false;
    for (int32_t i = 0; i < lecturas->Count && !aceptada; ++i) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, i);
      if (l == nullptr) continue;
      // Noted before the agreement test, because the retry is meant for unknown nouns that fail
      // that very test.
      if (EsNombreDesconocido(*l)) desconocido = true;
      // Category codes count from 'A', so code 7 gives 'H', the noun letter.
      if (l->ParteDeOracion + 'A' != letra || !Concuerda(e, p, i, letra, numero, genero) ||
          !LecturaPasaReglaDeExpresion(regla, *l))
        continue;
      resultado = true;
      uint8_t restriccion = t0;
      int32_t campo = f0;
      // A restriction passed by the caller replaces the verb's: the acceptance test and the verb's
      // own values are used when both t0 and f0 are 0.
      if (t0 == 0 && f0 == 0) {
        if (conVerbo && tipo != 0 && tipo != 3 && tipo != 4 &&
            !SaltaPruebaDeVerbo(e, p, i, tipo, personaEvitada, nodo) &&
            NodoAceptaLecturaNominal(contexto, e, nodo, tipo, p, i,
                                     indicador != 0 && verboAmplio ? 1 : 0, valorDePaso)) {
          // Acceptance by the verb overrides any reading ranked earlier and, through the loop
          // condition, ends the search. A refusal is not final: the reading still competes in the
          // ranking below.
          eleccion = static_cast<uint8_t>(i);
          aceptada = true;
          continue;
        }
        if (conVerbo && tipo != 3) {
          // The value from ObtenerGeneroDeLectura serves here as the semantic restriction the verb
          // puts on the noun, not as a grammatical gender. For tipo 4 the first feature of the
          // verb takes that role.
          restriccion = tipo == 4 ? ObtenerPrimerRasgoDeLectura(e, nodo->PrimeraPalabra, nodo->LecturaElegida)
                                  : ObtenerGeneroDeLectura(e, nodo->PrimeraPalabra, nodo->LecturaElegida);
          campo = ObtenerCampoTematicoDeLectura(e, nodo->PrimeraPalabra, nodo->LecturaElegida);
        }
      }
      // Plural objects and the objects of "tener" or "contratar" may well be persons, so the
      // disadvantage is lifted. This must come before the comparison, which reads the flag; once
      // set, it stays on for the readings that follow.
      if (tipo == 2 && personaEvitada == 0 &&
          (EsPlural(e, p, i) || (conVerbo && EsTenerOContratar(e, nodo->PrimeraPalabra, nodo->LecturaElegida))))
        personaEvitada = 1;
      // The first agreeing reading gets in without comparison, since the current choice is still
      // 255. A true result therefore comes with a selected reading.
      if (PreferirLecturaPorAjuste(e, p, i, eleccion, restriccion, campo, tipo, personaEvitada))
        eleccion = static_cast<uint8_t>(i);
    }
    // The last condition avoids a useless repeat: if number and gender were already 0, a second
    // pass would ask the same question again.
    if (eleccion != kNinguna || !desconocido || (numero == 0 && genero == 0)) break;
    numero = 0;
    genero = 0;
  }
  e->LecturaSeleccionada = eleccion;
  return resultado;
}

// Selects a noun reading that the node's verb accepts as object. Unlike HaySustCompatibleNumGen it
// checks no agreement and ranks nothing: the first accepted reading in list order wins. Without a
// node the verb test refuses each reading and the selection becomes 255.
bool BuscarLecturaCompatibleConNodo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                    uint8_t valorDePaso, uint8_t indicador, TNodoEsp* nodo) {
  if (e == nullptr) return false;
  const TColeccion* lecturas = p >= 0 ? LecturasDePalabra(e, p) : nullptr;
  uint8_t eleccion = kNinguna;
  bool resultado = false;
  if (lecturas != nullptr) {
    const char elegida = e->LetraElegida[p];
    const uint8_t r = e->LecturaElegida[p];
    if (elegida == 'X' || r == kPendiente) {
      const TReglaDeExpresion regla = ReglaDeExpresionDePalabra(e, p);
      for (int32_t i = 0; i < lecturas->Count && !resultado; ++i) {
        const TLecturaEsp* l = LecturaDeColeccion(lecturas, i);
        if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Noun ||
            !LecturaPasaReglaDeExpresion(regla, *l))
          continue;
        resultado = NodoAceptaLecturaNominal(contexto, e, nodo, 2, p, i, indicador, valorDePaso);
        if (resultado) eleccion = static_cast<uint8_t>(i);
      }
    } else if (elegida == 'H' && r < lecturas->Count) {
      resultado = NodoAceptaLecturaNominal(contexto, e, nodo, 2, p, r, indicador, valorDePaso);
      if (resultado) eleccion = r;
    }
  }
  // Written on success and failure alike, so an earlier search's selection does not survive this
  // call.
  e->LecturaSeleccionada = eleccion;
  return resultado;
}

}  // namespace parlino
