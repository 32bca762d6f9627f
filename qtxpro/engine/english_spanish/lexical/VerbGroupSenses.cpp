/*
 * Builds the readings of an English verb form from its dictionary entries and adds them to a
 * word's list. FlexionarTraduccion first pairs all entries with their translations, then filters
 * the pairs and writes a conjugated verb reading for each one that remains. Participles and
 * gerunds may add a second reading, derived from that verb, as an adjective or a noun. The outcome
 * also depends on the sentence state, through the readings of the previous word and the
 * sensitivity setting, and the function sets a flag there for "tell".
 */
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DLLList.h"
#include "common/MiTira.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"

namespace parlino {
namespace {

// The category written on each conjugated verb reading below, and the one looked for in the
// previous word.
constexpr uint8_t kLetraK = 10;
constexpr uint8_t kSinSubcategoria = 8;  // translations below it are full verbs

bool Igual(std::string_view a, const char* b) {
  // The compare goes byte by byte, an apostrophe variant for an apostrophe:
  // texts of other lengths differ.
  if (b != nullptr && a.find('\0') == std::string_view::npos && a.size() != std::strlen(b)) {
    return false;
  }
  // The view need not end in a null character, so it is copied into a temporary string before the
  // comparison.
  TTira t(1, 1);
  t.AssignString(std::string(a));
  return t.CompareTextAnyApostrophe(b) == 0;
}

// Accepts "be" alone or as a separate last word: "to be" ends in " be" and matches, while "maybe"
// does not.
bool EsBe(std::string_view titulo) {
  return Igual(titulo, "be") || (titulo.size() > 3 && Igual(titulo.substr(titulo.size() - 3), " be"));
}

// The previous word can be read as a conjugated verb of that subcategory.
bool AnteriorTieneVerboDeSubcategoria(const TRegGlobalIng* estado, uint8_t sub) {
  const TColeccion* anterior = ListaAnterior(estado);
  // Without a previous word there is nothing to support the reading.
  if (anterior == nullptr) return false;
  for (int32_t j = 0; j < anterior->Count; ++j) {
    const auto* a = static_cast<const TAcepcion*>(anterior->ObtenerEn(static_cast<uint16_t>(j)));
    if (a != nullptr && a->Registro().Categoria == kLetraK && a->Registro().Subcategoria == sub) {
      return true;
    }
  }
  return false;
}

// The past participle of the translation, as the conjugation library makes
// it.
std::string Participio(TArchivosDiccionario* contexto, const TRegistroPalabra& traduccion) {
  // A named string, because the request keeps only a pointer to the text and needs it until
  // Conjugar returns.
  const std::string verbo(TextoDePalabra(traduccion));
  TPeticionDeConjugacion p;
  p.Verbo = verbo.c_str();
  p.Clase = traduccion.Numero;
  p.Tiempo = tiempo::kParticipio;
  p.Rasgo7 = traduccion.Rasgo7;
  p.Subcategoria = traduccion.Subcategoria;
  p.Genero = traduccion.Genero;
  p.Atributos = {traduccion.Rasgo1, traduccion.Rasgo2, traduccion.Rasgo3, traduccion.Rasgo4};
  const TFormasConjugadas formas = Conjugar(contexto, p);
  // The table's form is preferred, and the separate participle field is used only when that form
  // is empty. The result is empty if both are.
  std::string forma = FormaDeTabla(formas.Tabla, 1);
  if (forma.empty()) forma = formas.Participio;
  return forma;
}

}  // namespace

// NumeroIngles 3 is enough by itself, the second group of verbs counts only with NumeroIngles 1,
// and the last group counts with any number: "regret" with 2 fails, "see" with 2 passes. The
// answer chooses between adjective subcategories 10 and 11 for participles.
bool EsVerboDeSentimientoODecir(const TRegistroPalabra& entrada) {
  const std::string_view t = TextoDePalabra(entrada);
  auto esUno = [&](std::initializer_list<const char*> palabras) {
    for (const char* p : palabras) {
      if (Igual(t, p)) return true;
    }
    return false;
  };
  if (entrada.NumeroIngles == 3 || Igual(t, "fear")) return true;
  if (entrada.NumeroIngles == 1 && esUno({"lament", "regret", "expect", "insinuate", "long",
                                          "plan", "despise", "justify", "condemn", "imagine"})) {
    return true;
  }
  return esUno({"see", "mean", "cry", "reply", "exclaim", "claim", "repeat", "answer"});
}

// Returns true when this call added at least one verb reading, whatever the list held before.
bool FlexionarTraduccion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                         TDLLList* entradas, TColeccion* lista, const TOpcionesDeFlexion& o) {
  if (lista == nullptr || (entradas == nullptr && o.EntradaFija == nullptr)) return false;
  OrdenarResultadosPorCategoria(entradas);
  const uint8_t agregadas = estado != nullptr ? estado->PalabrasDeUsuarioPrimero : 0;
  std::vector<TRegistroPalabra> registros;
  const int32_t cuantas = entradas != nullptr ? entradas->Count() : 1;
  for (int32_t k = 0; k < cuantas; ++k) {
    TRegistroPalabra r;
    if (o.EntradaFija != nullptr) {
      r = *o.EntradaFija;
    } else if (!entradas->GetRecord(k, r)) {
      // An entry that cannot be read is left out without stopping the others.
      continue;
    }
    registros.push_back(r);
  }
  // Each translation of each entry gives a sense, in the dictionary's order;
  // an untranslated entry gives none and hides no other.
  struct TPar {
    TRegistroPalabra entrada;
    TRegistroPalabra traduccion;
  };
  std::vector<TPar> pares;
  // Whether some entry has a full-verb translation decides the participle
  // readings of the others.
  bool algunaPlena = false;
  // All pairs are collected before any reading is built, because the participle test needs to know
  // whether any entry at all has a full-verb translation.
  for (const TRegistroPalabra& e : registros) {
    for (const TRegistroPalabra& tr :
         LeerTraduccionesDeEntrada(contexto, e, o.PosicionTraduccion, agregadas)) {
      pares.push_back({e, tr});
      if (tr.Subcategoria < kSinSubcategoria) algunaPlena = true;
    }
  }

  const int32_t tipoTexto = ObtenerTipoDeMayusculas(o.Texto);
  bool agregada = false;
  for (const TPar& par : pares) {
    // The limit counts readings that were in the list beforehand, so a nearly full list takes only
    // the first pairs.
    if (lista->Count >= kMaxAcepcionesPorPalabra) break;
    const TRegistroPalabra& e = par.entrada;
    // A copy, since the "haber" replacement below overwrites the translation and the collected
    // pair should stay as it was.
    TRegistroPalabra tr = par.traduccion;
    const std::string_view titulo = TextoDePalabra(e);
    const uint8_t t = e.Flexion[0];
    // For the text "is" read as "have", the translation "contener" gives way to the first "haber"
    // record whose Subcategoria is not 6.
    if (Igual(TextoDePalabra(tr), "contener") && Igual(titulo, "have") && Igual(o.Texto, "is")) {
      ListaDeBusqueda haber(BuscarPalabraLista(contexto, 0, "haber", 0, 0, agregadas));
      for (int32_t h = 0; haber.lista != nullptr && h < haber.lista->Count(); ++h) {
        if (haber.lista->GetRecord(h, tr) && tr.Subcategoria != 6) break;
      }
    }

    // Whether the entry is used.
    if (e.RasgoIngles2 == 13) continue;
    const bool gerundioTrasVerbo6 =
        t == tiempo::kGerundio && AnteriorTieneVerboDeSubcategoria(estado, 6);
    // Drops a translation with Rasgo2 5 only if nothing supports the verb: no person, no gerund
    // group, no gerund after a verb of subcategory 6, and a non-verbal reading is admitted for the
    // text.
    if (!(o.ConPersona != 0 || tr.Rasgo2 != 5 || o.GrupoEnGerundio != 0 || gerundioTrasVerbo6 ||
          !AdmiteLecturaNoVerbal(contexto, o.Texto, entradas, o.Absorbido))) {
      continue;
    }
    // "can" as "poder" needs AceptarPoder, or a matching pair of tense and modal code: infinitive
    // with 101, or past with 105.
    if (Igual(TextoDePalabra(tr), "poder") && Igual(titulo, "can") && o.AceptarPoder == 0 &&
        !(t == tiempo::kInfinitivo && o.CodigoModal == 101) &&
        !(t == tiempo::kPreterito && o.CodigoModal == 105)) {
      continue;
    }
    const std::string tituloTexto(titulo);
    // A headword of capitals type 2 requires a text written the same way; one-character headwords
    // and "OK" are exempt.
    if (ObtenerTipoDeMayusculas(tituloTexto.c_str()) == 2 && tipoTexto != 2 &&
        titulo.size() != 1 && !Igual(titulo, "OK")) {
      continue;
    }

    TRegAcepcion r;
    r.Categoria = kLetraK;
    r.ParteDeLaOracion = PartOfSpeech::Verb;
    r.TextoIngles.AssignString(tituloTexto);
    r.Traduccion.AssignString(std::string(TextoDePalabra(tr)));
    r.PosicionInglesa = e.Posicion;
    r.PosicionSinonimo = e.MejorSinonimo;
    r.PosicionTraduccion = tr.Posicion;
    r.CampoTematico = e.CampoTematico;
    r.NivelDeUso = e.Nivel;
    r.FormaVerbal = e.RasgoIngles1;
    r.NumeroIngles = e.NumeroIngles;
    r.AtributoIngles1 = e.Rasgo1;
    r.AtributoIngles2 = e.Rasgo2;
    r.AtributoIngles4 = e.Rasgo4;
    r.AtributoIngles6 = e.Rasgo6;
    CopiarIndicadores(r.IndicadoresIngles, e.Indicadores);
    // "be" gets subcategory 6 whatever its translation says. This is the value that the gerund
    // test above looks for in the previous word.
    r.Subcategoria = EsBe(titulo) ? 6 : tr.Subcategoria;
    r.GeneroTraduccion = tr.Genero;
    r.TipoPlural = tr.RasgoDeSubcategoria;
    r.NumeroTraduccion = tr.Numero;
    r.AtributoTraduccion1 = tr.Rasgo1;
    r.AtributoTraduccion2 = tr.Rasgo2;
    r.AtributoTraduccion3 = tr.Rasgo3;
    r.AtributoTraduccion4 = tr.Rasgo4;
    r.AtributoTraduccion7 = tr.Rasgo7;
    CopiarIndicadores(r.IndicadoresTraduccion, tr.Indicadores);
    // The bare form counts as present for every verb except "be", which keeps its infinitive.
    r.Tiempo = (t == tiempo::kInfinitivo && !Igual(titulo, "be")) ? tiempo::kPresente : t;
    const uint8_t persona = e.Flexion[1];
    // Third person is kept for any nonzero tense; other persons only when ConPersona asks for
    // them. Without it, person 3 stays 3 with Numero 1, while person 1 becomes 0 with Numero 0.
    r.Persona = (t != 0 && persona == 3) ? 3 : (o.ConPersona != 0 ? persona : 0);
    r.RasgoVerbal = r.Persona;
    r.Numero = r.Persona == 3 ? 1 : 0;
    r.DeGerundio = t == tiempo::kGerundio ? 1 : 0;
    r.MarcaDeVerbo = o.GrupoEnGerundio;
    if (o.GrupoEnGerundio != 0 && t != 0 && Igual(titulo, "be")) r.OpcionDeBe = 1;
    const uint8_t sensibilidad = estado != nullptr ? estado->Sensibilidad : 0;
    // At sensitivity 0 only values above 6 survive: 7 is kept and 4 becomes 0. A missing state
    // counts as sensitivity 0.
    r.Complemento = (sensibilidad != 0 || e.RasgoIngles2 > 6) ? e.RasgoIngles2 : 0;
    r.CodigoDeConstruccion = static_cast<uint8_t>(
        (o.CodigoModal == 129 && Igual(titulo, "have")) ? 0 : o.CodigoModal);
    r.ModoDePersona = o.Negado != 0 ? 1 : 0;
    r.OpcionDeFlexion1 = o.Absorbido;
    r.OpcionDeFlexion3 = o.DatoDeGrupo;
    r.OpcionDeFlexion4 = o.Prefijo;
    r.OpcionDeFlexion9 = o.NoSeparado;
    r.NombrePropio = o.TipoMayusculas;
    r.MarcaEncierro = o.EntreComillas != 0 ? 1 : 0;
    if (o.ContarPalabras != 0) {
      // PalabrasExtra counts the words after the first, so a headword of two words gives 1.
      r.PalabrasExtra = static_cast<uint8_t>(ContarPalabras(tituloTexto.c_str(), 1) - 1);
    }
    if (estado != nullptr && Igual(titulo, "tell")) estado->IndicadorTell = 1;
    // The list holds the verb from here on. The pointer is still used below as the source of the
    // derived readings.
    auto* verbo = new TAcepcion();
    verbo->Escribir(r);
    lista->Agregar(verbo);
    agregada = true;

    // Participle reading.
    const bool esParticipio =
        t == tiempo::kParticipio || (t == tiempo::kPreterito && e.RasgoIngles1 == 0);
    // Needs a plain form: not negated, nothing absorbed and no modal code. A translation that is
    // not a full verb qualifies only if a noun reading was requested or no entry has a full-verb
    // translation.
    if (o.Negado == 0 && o.Absorbido == 0 && o.CodigoModal < 1 && esParticipio &&
        !Igual(titulo, "be") && !Igual(titulo, "have") &&
        (o.ParticipioComoSustantivo != 0 || o.GerundioComoSustantivo != 0 ||
         tr.Subcategoria < kSinSubcategoria || !algunaPlena)) {
      const bool sustantivo = o.ParticipioComoSustantivo != 0;
      // Held by a unique_ptr so that the derived reading is freed if the list turns out to be
      // full.
      std::unique_ptr<TAcepcion> derivada(CrearAcepcionDerivada(
          estado, verbo, sustantivo ? 'H' : 'A',
          sustantivo ? 8 : (EsVerboDeSentimientoODecir(e) ? 10 : 11), 255, 255));
      TRegAcepcion d;
      derivada->Leer(d);
      d.TextoIngles.AssignString(tituloTexto);
      // The verb's translation is replaced by its Spanish participle, made from this pair's own
      // translation record.
      d.Traduccion.AssignString(Participio(contexto, tr));
      d.Tiempo = tiempo::kParticipio;
      d.GeneroTraduccion = tr.Genero;
      d.NumeroTraduccion = tr.Numero;
      d.TipoPlural = tr.RasgoDeSubcategoria;
      derivada->Escribir(std::move(d));
      if (lista->Count < kMaxAcepcionesPorPalabra) lista->Agregar(derivada.release());
      continue;
    }
    // Gerund read as a noun.
    if (o.GerundioComoSustantivo != 0 && t == tiempo::kGerundio && o.EsPreposicion == 0) {
      std::unique_ptr<TAcepcion> derivada(CrearAcepcionDerivada(estado, verbo, 'H', 2, 1, 0));
      TRegAcepcion d;
      derivada->Leer(d);
      d.TextoIngles.AssignString(tituloTexto);
      d.Tiempo = tiempo::kGerundio;
      d.Numero = 1;
      d.NumeroConcordancia = 1;
      d.Genero = 1;
      derivada->Escribir(std::move(d));
      if (lista->Count < kMaxAcepcionesPorPalabra) lista->Agregar(derivada.release());
    }
  }
  return agregada;
}

}  // namespace parlino
