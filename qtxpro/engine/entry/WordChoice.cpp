/*
 * Lets a user pick a word of a translated sentence, look at its grammar data, categories, meanings
 * and translations, and replace the choice the engine made. The session carries the selection from
 * step to step: the selected word feeds the category list, the chosen category feeds the meanings,
 * and the chosen meaning feeds the translations. Each list must therefore be rebuilt after the one
 * before it changes. A session holds either an English or a Spanish sentence state, and the two
 * are handled on separate branches. Applying a choice writes it into the sentence state and then
 * either analyses the sentence again or just rebuilds the output, after which the selected word
 * may have a different index.
 */
#include "qtxpro/engine/entry/WordChoice.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/DLLList.h"
#include "common/Textos.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/GrammarRecord.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SessionStates.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"

namespace parlino {
namespace {

constexpr char kLetraVerbo = 'K';
constexpr uint8_t kCategoriaVerbo = 9;  // the tab of both verb letters

// Narrows a text offset to 16 bits. An offset that is negative or above 32767 becomes -1, so 40000
// gives -1 and not a wrapped number that looks like a real position.
int16_t Desplazamiento16(int32_t valor) {
  return valor < 0 || valor > std::numeric_limits<int16_t>::max() ? int16_t{-1}
                                                                   : static_cast<int16_t>(valor);
}

// Cuts the text to the capacity, counted in bytes. A negative capacity counts as 0 and gives an
// empty text.
std::string Capado(std::string texto, int32_t capacidad) {
  if (capacidad < 0) capacidad = 0;
  if (texto.size() > static_cast<std::size_t>(capacidad)) texto.resize(capacidad);
  return texto;
}

// The word selected in an English handle, when it is a word of the sentence.
int32_t PalabraInglesaElegida(TSesionOracion* s, TRegGlobalIng*& e) {
  // The state is handed back through e even when the result is -1, and it may then be null, so
  // callers must test the index before they use e.
  e = EstadoIngles(s);
  if (e == nullptr || s->PalabraElegida < 0 || s->PalabraElegida >= ContarPalabrasDeOracion(e))
    return -1;
  return s->PalabraElegida;
}

bool ConPalabraYCategoria(const TSesionOracion* s) {
  // The order of the tests matters: the index is proved to lie inside Categorias before it is used
  // to read the slot. A slot holding -1 is unused and counts as no category.
  return s != nullptr && s->PalabraElegida >= 0 && s->CategoriaElegida >= 0 &&
         s->CategoriaElegida < static_cast<int32_t>(s->Categorias.size()) &&
         s->Categorias[static_cast<std::size_t>(s->CategoriaElegida)] >= 0;
}

uint8_t CodigoDeCategoria(char letra) {
  // Both verb letters must share one code, since plain subtraction would give 9 for 'J' but 10 for
  // 'K'. Other letters count from 'A', so 'C' gives 2. A blank or zero letter has no code here,
  // and the caller has to exclude it first.
  if (letra == kLetraVerbo || letra == 'J') return kCategoriaVerbo;
  return static_cast<uint8_t>(letra - 'A');
}

bool LeerEntrada(TArchivosDiccionario* contexto, bool ingles, int32_t posicion,
                 TRegistroPalabra& registro) {
  // The library procedure takes the address of a pointer to the record, hence the extra variable.
  // Negative positions, which mark senses without a dictionary entry, are refused before the call,
  // as is a library whose procedure was not loaded.
  TRegistroPalabra* destino = &registro;
  return contexto != nullptr && DictionaryLibrary.LeerPosicion != nullptr && posicion >= 0 &&
         DictionaryLibrary.LeerPosicion(contexto, ingles, posicion, &destino);
}

// Writes (inicio, fin) pairs into the two arrays, each holding at most its
// size - 1 entries before the closing -1.
class Escritor {
 public:
  Escritor(std::span<int16_t> inicios, std::span<int16_t> fines)
      : inicios_(inicios), fines_(fines) {
    // The shorter array sets the limit, with one entry kept back for the closing -1. Arrays of 10
    // and 8 entries take 7 pairs, and an empty array takes none.
    const std::size_t menor = std::min(inicios.size(), fines.size());
    cabida_ = menor == 0 ? 0 : menor - 1;
  }
  bool Lleno() const { return n_ >= cabida_; }
  // Pairs beyond the capacity are dropped without notice. If one end does not fit in 16 bits both
  // ends become -1, so (32760, 32770) is stored as (-1, -1) and no half-valid pair is left behind.
  void Agregar(int32_t inicio, int32_t fin) {
    if (Lleno()) return;
    int16_t a = Desplazamiento16(inicio);
    int16_t b = Desplazamiento16(fin);
    if (a < 0 || b < 0) a = b = -1;
    inicios_[n_] = a;
    fines_[n_] = b;
    ++n_;
  }
  void Cerrar() {
    // n_ does not pass cabida_, so the closing entry fits in any array that is not empty. The
    // tests guard empty arrays, where even index 0 would be out of bounds.
    if (n_ < inicios_.size()) inicios_[n_] = -1;
    if (n_ < fines_.size()) fines_[n_] = -1;
  }

 private:
  std::span<int16_t> inicios_;
  std::span<int16_t> fines_;
  std::size_t cabida_ = 0;
  std::size_t n_ = 0;
};

char LetraDeNodo(TRegGlobalEsp* e, int32_t p) {
  return static_cast<char>(ObtenerLetraDeNodoDePalabra(e, p));
}

}  // namespace

uint8_t AcepcionActualDePalabra(const TRegGlobalIng* e, int32_t w) {
  if (e == nullptr || w < 0 || w >= ContarPalabrasDeOracion(e)) return kSinAcepcion;
  // The preselected sense wins unless the word's lexical letter is still open or the preselection
  // is one of the two marks that stand for no real sense index. In those cases the sense chosen by
  // the analysis is the current one.
  const uint8_t pre = e->AcepcionPreseleccionada[w];
  if (e->LetraLexica[w] == kLetraAbierta || pre == kAcepcionDeVentana || pre == kAcepcionPendiente)
    return e->AcepcionElegida[w];
  return pre;
}

uint8_t AcepcionVerbalActualDePalabra(const TRegGlobalIng* e, int32_t w) {
  if (e == nullptr || w < 0 || w >= ContarPalabrasDeOracion(e)) return kSinAcepcion;
  // The letter assigned by the analysis decides. The lexical letter stands in when the assigned
  // one is blank or zero. A word that is not a verb by this test gives kSinAcepcion even if it has
  // a current sense.
  const char asignada = e->LetrasAsignadas[w];
  const char letra = asignada != ' ' && asignada != '\0' ? asignada : e->LetraLexica[w];
  return letra == kLetraVerbo ? AcepcionActualDePalabra(e, w) : kSinAcepcion;
}

// ---- Selection and navigation ----

void ElegirPalabraPorPosicionDeTexto(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                     uint32_t desplazamiento, uint8_t enFuente) {
  if (sesion == nullptr) return;
  // The top bit of the offset is a flag that asks for the first word whatever the position.
  // Without it, the first span whose last character is at or after the offset is taken. With spans
  // 0 to 4 and 6 to 9, offset 4 picks the first, and offset 5, in the gap, picks the second.
  const bool primera = (desplazamiento & 0x80000000u) != 0;
  TRegGlobalIng* e = EstadoIngles(sesion);
  TRegGlobalEsp* esp = EstadoEspanol(sesion);
  int32_t palabra = -1;
  bool hallada = false;
  if (enFuente != 0) {
    const std::vector<TLimitesEnTexto> tramos = TramosDeFichas(sesion);
    for (std::size_t i = 0; i < tramos.size(); ++i) {
      if (!primera && static_cast<uint32_t>(tramos[i].Fin + 1) <= desplazamiento) continue;
      const auto ficha = static_cast<int32_t>(i);
      // The spans here belong to source tokens, while the selection is a word index. Several
      // tokens can be covered by one word, so the token number has to be converted.
      palabra = e != nullptr ? BuscarPalabraDeTokenOriginal(e, ficha)
                             : BuscarPalabraQueCubrePosicion(esp, ficha);
      hallada = true;
      break;
    }
  } else {
    // The callback returns true to go on to the next unit and false to stop. It has to stop at the
    // first hit, or later units would overwrite the word found.
    RecorrerUnidadesDeTraduccion(contexto, sesion, [&](int32_t w, const TLimitesEnTexto& t) {
      if (!primera && static_cast<uint32_t>(t.Fin + 1) <= desplazamiento) return true;
      palabra = w;
      hallada = true;
      return false;
    });
  }
  if (e != nullptr) {
    // When nothing usable is found, an English sentence keeps its earlier selection, while a
    // Spanish one drops it and ends with -1.
    if (hallada && palabra >= 0 && palabra < ContarPalabrasDeOracion(e))
      sesion->PalabraElegida = palabra;
  } else {
    sesion->PalabraElegida = hallada && palabra >= 0 ? palabra : -1;
  }
}

void ElegirPalabra(TSesionOracion* sesion, int32_t posicion) {
  if (sesion == nullptr || posicion < 0) return;
  // An index past the last word is ignored and the earlier selection stays.
  if (posicion < ContarPalabrasDeSesion(sesion)) sesion->PalabraElegida = posicion;
}

int32_t ObtenerPalabraElegida(TSesionOracion* sesion) {
  return sesion == nullptr ? 0 : sesion->PalabraElegida;
}

int16_t ContarPalabrasDeSesion(TSesionOracion* sesion) {
  int32_t n = 0;
  // English words are counted from the assigned letters and Spanish ones from the word table. The
  // result is clamped to the 16-bit range, and a session with neither state gives 0.
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    n = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    n = ContarPalabrasDeTabla(esp);
  }
  return static_cast<int16_t>(std::clamp<int32_t>(n, 0, std::numeric_limits<int16_t>::max()));
}

int32_t BuscarPalabraSiguiente(TSesionOracion* sesion, uint8_t conservarVerbo) {
  if (sesion == nullptr) return 0;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    const int32_t n = ContarPalabrasDeOracion(e);
    // A negative selection counts as -1, so the search then starts at word 0.
    int32_t p = std::max(sesion->PalabraElegida, -1) + 1;
    int32_t verbo = -1;
    // Blank letters mark words absorbed by another word. Those absorbed by a verb are stepped over
    // and the verb is remembered, because the sentence may end inside its group.
    while (p < n && e->LetrasAsignadas[p] == ' ') {
      const int32_t c = BuscarPalabraDeTokenOriginal(e, p);
      if (c < 0 || e->LetrasAsignadas[c] != kLetraVerbo) break;
      verbo = c;
      ++p;
    }
    // The absorbed words ran to the end of the sentence. With a verb at 2 that covers 3 and 4 in a
    // sentence of 5 words, a search from 2 reaches 5 and returns 2 again when conservarVerbo is 0,
    // and -1 otherwise.
    if (p >= n) return verbo >= 0 && conservarVerbo == 0 ? verbo : -1;
    const char letra = e->LetrasAsignadas[p];
    // A word that is still blank here is not covered by a verb, and the search ends with -1
    // instead of looking further.
    return letra == ' ' || letra == '\0' ? -1 : p;
  }
  TRegGlobalEsp* esp = EstadoEspanol(sesion);
  const int32_t n = ContarPalabrasDeTabla(esp);
  for (int32_t p = std::max(sesion->PalabraElegida, -1) + 1; p < n; ++p) {
    if (LetraDeNodo(esp, p) != ' ') return p;
  }
  return -1;
}

int32_t BuscarPalabraPrevia(TSesionOracion* sesion) {
  if (sesion == nullptr) return 0;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    // The start is limited to the last word, so a selection of 10 in a sentence of 6 words begins
    // at word 5. A selection of 0 or less leaves nothing to search and gives -1.
    int32_t p = std::min(sesion->PalabraElegida, ContarPalabrasDeOracion(e)) - 1;
    while (p >= 0 && e->LetrasAsignadas[p] == ' ') {
      // A blank word that belongs to another word, not a verb, leads straight to that owner. One
      // that belongs to a verb is stepped over to the left, so the walk goes on until it meets a
      // word with a letter of its own.
      const int32_t c = BuscarPalabraDeTokenOriginal(e, p);
      if (c >= 0 && c != p && e->LetrasAsignadas[c] != kLetraVerbo) return c;
      --p;
    }
    return p < 0 ? -1 : p;
  }
  TRegGlobalEsp* esp = EstadoEspanol(sesion);
  for (int32_t p = std::min(sesion->PalabraElegida, ContarPalabrasDeTabla(esp)) - 1; p >= 0; --p) {
    if (LetraDeNodo(esp, p) != ' ') return p;
  }
  return -1;
}

void ObtenerPosicionesDePalabraEnTextos(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        int32_t palabra, std::span<int16_t> iniciosDeFichas,
                                        std::span<int16_t> finesDeFichas,
                                        std::span<int16_t> iniciosDeTraduccion,
                                        std::span<int16_t> finesDeTraduccion) {
  // Both writers are set up before any test and closed at the end, so the four arrays are properly
  // ended with -1 even for a null session or a negative word.
  Escritor fuente(iniciosDeFichas, finesDeFichas);
  Escritor destino(iniciosDeTraduccion, finesDeTraduccion);
  if (sesion != nullptr && palabra >= 0) {
    if (TRegGlobalIng* e = EstadoIngles(sesion)) {
      const std::vector<TLimitesEnTexto> tramos = TramosDeFichas(sesion);
      const int32_t fichas = ContarTokensCubiertos(e, palabra);
      int32_t halladas = 0;
      // The tokens of one word need not be neighbours, so each gets a pair of its own. Counting
      // them lets the loop stop once the last covered token has been found.
      for (std::size_t i = 0; i < tramos.size() && halladas < fichas; ++i) {
        if (BuscarPalabraDeTokenOriginal(e, static_cast<int32_t>(i)) != palabra) continue;
        fuente.Agregar(tramos[i].Inicio, tramos[i].Fin);
        ++halladas;
      }
      std::array<int16_t, kMaxAlineaciones> inicios{};
      std::array<int16_t, kMaxAlineaciones> finales{};
      // The alignment is made for the whole sentence and just this word's entry is used. The
      // arrays hold kMaxAlineaciones entries, so a higher word index must be tested before it is
      // used to read them.
      GenerarAlineacion(contexto, sesion, inicios, finales);
      if (palabra < kMaxAlineaciones && inicios[static_cast<std::size_t>(palabra)] >= 0) {
        destino.Agregar(inicios[static_cast<std::size_t>(palabra)],
                        finales[static_cast<std::size_t>(palabra)]);
      } else {
        destino.Agregar(-1, -1);  // no unit of its own: -1 in both entries
      }
    } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
      TTablaDeRangos a{};
      TTablaDeRangos b{};
      TTablaDeRangos c{};
      TTablaDeRangos d{};
      // The first two tables hold the starts and ends in the source, the last two those in the
      // translation. A start of -1 closes each list, and a word without ranges leaves both outputs
      // empty.
      if (ObtenerRangosDeAlineacion(esp->Alineacion, palabra, a, b, c, d)) {
        for (std::size_t i = 0; i < a.size() && a[i] != -1; ++i) fuente.Agregar(a[i], b[i]);
        for (std::size_t i = 0; i < c.size() && c[i] != -1; ++i) destino.Agregar(c[i], d[i]);
      }
    }
  }
  fuente.Cerrar();
  destino.Cerrar();
}

// ---- Grammar data ----

void ObtenerDatosGramaticalesDePalabra(TSesionOracion* sesion, int32_t palabra,
                                       TDatosGramaticales& datos) {
  // Cleared first, so a session without an English state hands back zeros and not the caller's old
  // data.
  datos.fill(0);
  // A Spanish sentence has no English analysis to show.
  if (TRegGlobalIng* e = EstadoIngles(sesion)) LlenarDatosGramaticales(e, palabra, datos);
}

void ObtenerFormasParaGramatica(TSesionOracion* sesion, uint8_t ingles, int32_t palabra,
                                std::string& singular, std::string& singularFemenino,
                                std::string& plural, std::string& pluralFemenino, uint8_t& numero,
                                uint8_t& genero) {
  // The outputs are cleared up front, so an early return leaves empty forms. The forms come from
  // the sense the analysis chose, not from the preselected one that AcepcionActualDePalabra may
  // prefer.
  singular.clear();
  singularFemenino.clear();
  plural.clear();
  pluralFemenino.clear();
  numero = 0;
  genero = 0;
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || palabra < 0 || palabra >= ContarPalabrasDeOracion(e)) return;
  const TRegAcepcion* r = RegistroDeAcepcion(e, palabra, e->AcepcionElegida[palabra]);
  if (r == nullptr) return;
  // Number and gender forced on the word in this sentence win over those of the dictionary sense.
  // A forced value of 0 means that nothing was forced.
  numero = e->NumeroForzado[palabra] != 0 ? e->NumeroForzado[palabra] : r->Numero;
  genero = e->GeneroForzado[palabra] != 0 ? e->GeneroForzado[palabra] : r->Genero;
  singular = TextoDe(ingles != 0 ? r->TextoIngles : r->TraduccionGuardada);
  // Proper names have no other forms.
  if (r->Subcategoria == 4 || r->Subcategoria == 5) return;
  constexpr uint8_t kSustantivo = 7;
  // A sense whose English number is 2 gets no plural, in either language.
  const bool conPlural = r->NumeroIngles != 2;
  const uint8_t consonanteS = r->IndicadoresTraduccion[1] == 1 ? 1 : 0;
  // The plural routine changes a TTira in place, so the text is copied into one and read back. The
  // original string stays as it was, which lets one singular serve for further forms.
  auto pluralDe = [&](const std::string& texto, uint8_t enIngles) {
    TTira t(static_cast<int32_t>(texto.size()) + 1, 1);
    t.AssignPChar(texto.c_str());
    PluralizarTira(enIngles, t, kSustantivo, 0, 0, 0, r->GeneroTraduccion, consonanteS);
    return std::string(TextoDe(t));
  };
  if (ingles != 0) {
    if (!singular.empty() && conPlural) plural = pluralDe(singular, 1);
    return;
  }
  // A translation of gender 4 has a feminine form of its own, derived here from the masculine one.
  // It must exist before the plurals are made, because the feminine plural is built from it.
  if (r->GeneroTraduccion == 4) {
    TTira t(static_cast<int32_t>(singular.size()) + 1, 1);
    t.AssignPChar(singular.c_str());
    FemenizarTira(t, 0, 0, r->Categoria, r->GeneroTraduccion, 0, 0);
    singularFemenino = TextoDe(t);
  }
  if (!singularFemenino.empty() && conPlural) pluralFemenino = pluralDe(singularFemenino, 0);
  if (!singular.empty() && conPlural) plural = pluralDe(singular, 0);
  // A feminine-only noun shows its forms in the feminine slots.
  if (singularFemenino.empty() && r->GeneroTraduccion == 2) {
    // This runs last because the forms are moved out of the ordinary slots. The two clears that
    // follow are needed, since a moved-from string has no guaranteed content.
    singularFemenino = std::move(singular);
    pluralFemenino = std::move(plural);
    singular.clear();
    plural.clear();
  }
}

void ObtenerFormasVerbalesParaGramatica(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                        uint8_t ingles, int32_t palabra, uint8_t& persona,
                                        uint8_t& tiempo, uint8_t& formaIrregular,
                                        uint8_t& impersonal, std::array<std::string, 8>& formas) {
  // Reads person and tense from the sense the analysis chose, then conjugates either the English
  // verb or its stored translation. The outputs are reset first, so a word without a sense gives
  // zeros and eight empty forms.
  persona = 0;
  tiempo = 0;
  formaIrregular = 0;
  impersonal = 0;
  for (std::string& f : formas) f.clear();
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || palabra < 0 || palabra >= ContarPalabrasDeOracion(e)) return;
  const TRegAcepcion* r = RegistroDeAcepcion(e, palabra, e->AcepcionElegida[palabra]);
  if (r == nullptr) return;
  persona = r->Persona;
  tiempo = r->Tiempo;
  // Subcategories 3 and 10 are the ones reported as impersonal.
  impersonal = r->Subcategoria == 3 || r->Subcategoria == 10 ? 1 : 0;
  TFormasConjugadas conjugadas;
  if (ingles != 0) {
    formaIrregular = r->FormaVerbal != 0 ? 1 : 0;
    // The request keeps a bare pointer into this string, so the string must live until the
    // conjugation call returns. The Spanish branch has the same constraint.
    const std::string verbo = TextoDe(r->TextoIngles);
    TPeticionDeConjugacionInglesa p;
    p.Verbo = verbo.c_str();
    p.Posicion = r->PosicionInglesa;
    p.Tiempo = r->Tiempo;
    p.RasgoIngles1 = r->FormaVerbal;
    conjugadas = ConjugarIngles(contexto, p);
  } else {
    // On the Spanish side one field does two jobs: a nonzero value marks the verb as irregular,
    // and the same value is passed on as its conjugation class.
    formaIrregular = r->NumeroTraduccion != 0 ? 1 : 0;
    const std::string verbo = TextoDe(r->TraduccionGuardada);
    TPeticionDeConjugacion p;
    p.Verbo = verbo.c_str();
    p.Clase = r->NumeroTraduccion;
    p.Tiempo = r->Tiempo;
    p.Atributos = {r->AtributoTraduccion1, r->AtributoTraduccion2, r->AtributoTraduccion3,
                   r->AtributoTraduccion4};
    conjugadas = Conjugar(contexto, p);
  }
  for (std::size_t i = 0; i < formas.size(); ++i) {
    formas[i] = FormaDeTabla(conjugadas.Tabla, i);
    // Longer forms are cut to the fixed length kLongitudDeFormaVerbal.
    if (formas[i].size() > kLongitudDeFormaVerbal) formas[i].resize(kLongitudDeFormaVerbal);
  }
}

// ---- Categories, meanings and translations ----

int32_t PrepararAlternativasDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                      std::span<int16_t> categorias) {
  // Fills the list of meanings for the selected word and derives from it the categories to offer.
  // The result is the index of the word's own category in that list, or -1. The caller's array is
  // closed at once, so an early return leaves it as a valid empty list.
  if (!categorias.empty()) categorias[0] = -1;
  if (sesion == nullptr || sesion->ListaDeAlternativas == nullptr) return -1;
  // The old categories are wiped before the list is refilled, so unused slots stay at -1, the
  // value that ConPalabraYCategoria and ElegirCategoriaDePalabra test for.
  sesion->Categorias.fill(-1);
  sesion->CategoriaElegida = -1;
  const int32_t w = sesion->PalabraElegida;
  char propia = ' ';
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    LlenarListaDeAlternativas(contexto, e, w, sesion->ListaDeAlternativas);
    if (w >= 0 && w < ContarPalabrasDeOracion(e)) {
      // The word's own letter is looked for in three steps: the one the analysis assigned, then
      // the lexical one, then the category of its first sense. The last step covers words whose
      // letter is still open. A sense of category 255 gives no letter.
      propia = e->LetrasAsignadas[w];
      if (propia == ' ' || propia == '\0') propia = e->LetraLexica[w];
      if (propia == ' ' || propia == '\0' || propia == kLetraAbierta) {
        const TRegAcepcion* r = RegistroDeAcepcion(e, w, 0);
        propia = r != nullptr && r->Categoria != 255
                     ? static_cast<char>('A' + CategoriaDeAlternativa(r->Categoria))
                     : ' ';
      }
    }
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    LlenarListaDeAlternativasEspanola(contexto, esp, w, sesion->ListaDeAlternativas);
    // As on the English side, the category the parse gave the word comes
    // first and the one the user fixed after it: without them the window
    // had no current category and showed no meaning of a Spanish word.
    if (w >= 0 && w < ContarPalabrasDeTabla(esp)) {
      propia = LetraDeNodo(esp, w);
      if (propia == ' ' || propia == '\0') propia = esp->LetraElegida[w];
    }
  }
  const auto& hay = sesion->ListaDeAlternativas->HayCategoria;
  const std::size_t cabida = categorias.empty() ? 0 : categorias.size() - 1;
  std::size_t n = 0;
  int32_t indice = -1;
  // Categories come out in ascending order of their code. If codes 0, 2 and 9 are present and the
  // word's letter is 'K', the list becomes 0, 2, 9, -1 and the index is 2.
  for (std::size_t c = 0; c < hay.size(); ++c) {
    if (hay[c] == 0) continue;
    // The last slot of the session's list is never filled here, so it still ends in -1 when there
    // are many categories.
    if (n < sesion->Categorias.size() - 1) sesion->Categorias[n] = static_cast<int32_t>(c);
    if (n < cabida) categorias[n] = static_cast<int16_t>(c);
    if (propia != ' ' && propia != '\0' && CodigoDeCategoria(propia) == c)
      indice = static_cast<int32_t>(n);
    ++n;
  }
  // The closing -1 goes after the last category copied. With an empty array the test fails and
  // nothing is written.
  if (std::min(n, cabida) < categorias.size()) categorias[std::min(n, cabida)] = -1;
  sesion->CategoriaElegida = indice;
  return indice;
}

// For an English word this is the letter the analysis assigned, for a Spanish one the letter the
// user fixed. The value 255 means no category. The verb letters are not merged here as in
// CodigoDeCategoria: 'K' gives 10 and 'J' gives 9.
uint8_t ObtenerCategoriaDePalabraElegida(TSesionOracion* sesion) {
  const int32_t w = sesion == nullptr ? -1 : sesion->PalabraElegida;
  char letra = ' ';
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    if (w >= 0 && w < ContarPalabrasDeOracion(e)) letra = e->LetrasAsignadas[w];
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    if (w >= 0 && w < ContarPalabrasDeTabla(esp)) letra = esp->LetraElegida[w];
  }
  return letra == ' ' || letra == '\0' ? 255 : static_cast<uint8_t>(letra - 'A');
}

namespace {

uint8_t UsuarioPrimero(TSesionOracion* s) {
  if (TRegGlobalIng* e = EstadoIngles(s)) return e->PalabrasDeUsuarioPrimero;
  if (TRegGlobalEsp* e = EstadoEspanol(s)) return e->PalabrasDeUsuarioPrimero;
  return 0;
}

}  // namespace

int32_t ConstruirAlternativasDeCategoria(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                         uint8_t mostrarSentido) {
  if (sesion == nullptr) return 0;
  // The old items are released and the count set to zero before the category is tested, so a
  // session without a valid category ends with an empty list and no leftovers from another word.
  for (TItemAlternativa*& item : sesion->Alternativas) LiberarItemAlternativa(item);
  sesion->NumeroDeAlternativas = 0;
  if (!ConPalabraYCategoria(sesion)) return 0;
  // Takes the items from the list that PrepararAlternativasDePalabra filled, limited to the chosen
  // category. That function must have run for the word now selected.
  const int32_t n = LlenarItemsDeAlternativas(
      contexto, sesion->ListaDeAlternativas,
      sesion->Categorias[static_cast<std::size_t>(sesion->CategoriaElegida)],
      sesion->Alternativas, mostrarSentido, UsuarioPrimero(sesion), sesion->Direccion);
  sesion->NumeroDeAlternativas = static_cast<uint8_t>(n);
  return n;
}

uint8_t ContarAlternativas(TSesionOracion* sesion) {
  return sesion == nullptr ? 0 : sesion->NumeroDeAlternativas;
}

void ObtenerTraduccionDeItem(TArchivosDiccionario* contexto, const TItemAlternativa* item,
                             std::string& texto, uint8_t ingles,
                             uint8_t palabrasDeUsuarioPrimero) {
  // An item without a dictionary position leaves the text untouched, so the caller can put a
  // fallback there first. Otherwise the text is cleared and stays empty when no translation is
  // found.
  if (item == nullptr || item->Registro.Posicion < 0) return;
  texto.clear();
  TRegistroPalabra primera;
  if (SacarPrimeraTraduccion(contexto, ingles, item->Registro.Posicion, 0, primera, 1,
                             palabrasDeUsuarioPrimero)) {
    texto = TextoDePalabra(primera);
  }
}

void ObtenerTextosDeAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                int32_t indice, uint8_t conTraduccion, uint8_t interfazInglesa,
                                std::string& texto, int32_t capacidad, uint8_t& actual,
                                uint8_t& marcaDeItem, const std::vector<std::string>& campos) {
  texto.clear();
  actual = 0;
  marcaDeItem = 0;
  // Besides giving the text, this finds out whether the alternative is the meaning the word has
  // now. When it is, AlternativaElegida is set, and that is the value
  // ConstruirTraduccionesDeAlternativa starts from.
  if (sesion == nullptr || indice < 0 || indice >= sesion->NumeroDeAlternativas) return;
  const TItemAlternativa* item = sesion->Alternativas[static_cast<std::size_t>(indice)];
  if (item == nullptr) return;
  const TRegistroPalabra& r = item->Registro;
  const bool ingles = sesion->Direccion == 1;
  std::string t = item->Texto;
  if (conTraduccion != 0) {
    TRegistroPalabra sinonimo;
    const std::string titulo(TextoDePalabra(r));
    // The label is chosen in this order: the best synonym, the headword when the synonym cannot be
    // read or the item has no position, the subject field in brackets for English, and last the
    // plain headword.
    if (r.MejorSinonimo >= 1 && r.Posicion >= 0 &&
        LeerEntrada(contexto, ingles, r.MejorSinonimo, sinonimo)) {
      t = TextoDePalabra(sinonimo);
    } else if (r.MejorSinonimo >= 1 || r.Posicion < 0) {
      // A meaning without a headword (the pronoun left out) keeps its own
      // text, "Null" or "Anulado": a tab must not be blank.
      t = titulo.empty() ? item->Texto : titulo;
    } else if (ingles && r.CampoTematico > 0 && r.CampoTematico <= campos.size()) {
      // Subject fields are numbered from 1 and the vector from 0, so field 3 shows campos[2]. The
      // value 0 means no field, and numbers past the end of the vector were excluded above.
      t.assign(1, '[');
      t += SelectLanguageText(interfazInglesa != 0, campos[r.CampoTematico - 1u]);
      t += ']';
    } else {
      t = titulo;
    }
  } else {
    // The item's own text is already in t and survives when the item has no dictionary position.
    ObtenerTraduccionDeItem(contexto, item, t, ingles ? 1 : 0, UsuarioPrimero(sesion));
  }
  texto = Capado(t, capacidad);
  marcaDeItem = item->VariasPalabras;

  // The smallest integer stands for no current sense. A value such as -1 would not do, because
  // negative positions occur in real senses and could match by accident.
  int32_t posicion = std::numeric_limits<int32_t>::min();
  std::string traduccion;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    if (const TRegAcepcion* a =
            RegistroDeAcepcion(e, sesion->PalabraElegida,
                               AcepcionActualDePalabra(e, sesion->PalabraElegida))) {
      posicion = a->PosicionInglesa;
      traduccion = TextoDe(a->Traduccion);
    }
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    const int32_t w = sesion->PalabraElegida;
    if (const TLecturaEsp* l = LecturaDePalabra(esp, w, esp->LecturaElegida[w])) {
      posicion = l->PosicionEspanola;
      traduccion = TextoDe(l->FormaInglesa);
    }
  }
  // Position -113 does not identify a meaning by itself, so there the translation has to match the
  // item's text too, ignoring case.
  if (posicion != std::numeric_limits<int32_t>::min() && r.Posicion == posicion &&
      (posicion != -113 || IgualesSinMayusculas(traduccion.c_str(), item->Texto.c_str()))) {
    actual = 1;
    sesion->AlternativaElegida = indice;
  }
}

int32_t ConstruirTraduccionesDeAlternativa(TArchivosDiccionario* contexto,
                                           TSesionOracion* sesion) {
  if (sesion == nullptr) return 0;
  // The old translations go first, so an invalid choice of meaning leaves an empty list. The new
  // ones are built for AlternativaElegida, which ObtenerTextosDeAlternativa or ElegirAlternativa
  // must have set.
  for (TItemTraduccion*& item : sesion->Traducciones) LiberarItemTraduccion(item);
  sesion->NumeroDeTraducciones = 0;
  const int32_t k = sesion->AlternativaElegida;
  if (k < 0 || k >= sesion->NumeroDeAlternativas) return 0;
  const TItemAlternativa* alternativa = sesion->Alternativas[static_cast<std::size_t>(k)];
  if (alternativa == nullptr) return 0;
  const int32_t n = LlenarItemsDeTraduccion(contexto, alternativa->Registro, sesion->Traducciones,
                                            sesion->Direccion, UsuarioPrimero(sesion));
  sesion->NumeroDeTraducciones = static_cast<uint8_t>(n);
  return n;
}

uint8_t ContarTraducciones(TSesionOracion* sesion) {
  return sesion == nullptr ? 0 : sesion->NumeroDeTraducciones;
}

void AgregarTraduccionEntreParentesis(TArchivosDiccionario* contexto,
                                      const TItemAlternativa* alternativa,
                                      const TItemTraduccion* traduccion, uint8_t /*sinUso*/,
                                      uint8_t mejorSinonimo, uint8_t direccion,
                                      std::string& texto, uint8_t palabrasDeUsuarioPrimero) {
  if (alternativa == nullptr || traduccion == nullptr) return;
  // Direction 1 has English as its source, so the translation is an English entry just when the
  // direction is 0. The flag decides which dictionary the position is looked up in.
  const bool ingles = direccion == 0;  // the translation's language
  TRegistroPalabra entrada;
  if (!LeerEntrada(contexto, ingles, traduccion->Posicion, entrada)) return;
  // In this mode the best synonym of the translation is the only thing that may be added. Without
  // one the text stays as it is, and the back translation is not tried instead.
  if (mejorSinonimo != 0) {
    TRegistroPalabra sinonimo;
    if (entrada.MejorSinonimo > 0 && LeerEntrada(contexto, ingles, entrada.MejorSinonimo, sinonimo))
      texto += " (" + std::string(TextoDePalabra(sinonimo)) + ")";
    return;
  }
  // Translates the translation back to show which meaning it carries. If the headword is "bank"
  // and the first back translation is "shore", " (shore)" is added. If it is "bank" again, nothing
  // is added, because it would tell the user nothing new.
  const std::vector<TRegistroPalabra> traducciones = SacarTodasLasTraducciones(
      contexto, ingles ? 1 : 0, traduccion->Posicion, entrada.ParteDeLaOracion,
      palabrasDeUsuarioPrimero);
  if (traducciones.empty()) return;
  const std::string primera(TextoDePalabra(traducciones.front()));
  const std::string titulo(TextoDePalabra(alternativa->Registro));
  if (!IgualesSinMayusculas(primera.c_str(), titulo.c_str())) texto += " (" + primera + ")";
}

void ObtenerTextoDeTraduccion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              int32_t indice, std::string& texto, int32_t capacidad,
                              uint8_t& usada, uint8_t descriptor, uint8_t mejorSinonimo) {
  texto.clear();
  usada = 0;
  // Both the chosen meaning and the index are checked against their counts, since the translations
  // belong to that one meaning.
  if (sesion == nullptr || sesion->AlternativaElegida < 0 ||
      sesion->AlternativaElegida >= sesion->NumeroDeAlternativas || indice < 0 ||
      indice >= sesion->NumeroDeTraducciones)
    return;
  const TItemTraduccion* item = sesion->Traducciones[static_cast<std::size_t>(indice)];
  if (item == nullptr) return;
  std::string t = item->Texto;
  if (descriptor != 0) {
    AgregarTraduccionEntreParentesis(
        contexto, sesion->Alternativas[static_cast<std::size_t>(sesion->AlternativaElegida)], item,
        0, mejorSinonimo, sesion->Direccion, t, UsuarioPrimero(sesion));
  }
  // The cut comes after the parenthesis was added, so the capacity covers the complete label and a
  // long one may lose its end.
  texto = Capado(t, capacidad);
  int32_t posicion = std::numeric_limits<int32_t>::min();
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    if (const TRegAcepcion* a =
            RegistroDeAcepcion(e, sesion->PalabraElegida,
                               AcepcionActualDePalabra(e, sesion->PalabraElegida)))
      posicion = a->PosicionTraduccion;
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    const int32_t w = sesion->PalabraElegida;
    if (const TLecturaEsp* l = LecturaDePalabra(esp, w, esp->LecturaElegida[w]))
      posicion = l->PosicionInglesa;
  }
  // A translation is the current one when its position equals that of the word's sense. Its index
  // is then kept in the session as the applied translation, so reading the texts also updates this
  // state.
  if (item->Posicion == posicion) {
    usada = 1;
    sesion->TraduccionAplicada = indice;
  }
}

uint8_t ObtenerDireccionDeSesion(TSesionOracion* sesion) {
  // A null session answers 1, the direction with English as its source.
  return sesion == nullptr ? 1 : sesion->Direccion;
}

uint8_t PuedeRetraducirSesion(TSesionOracion* sesion) {
  return sesion == nullptr ? 1 : sesion->Retraducir;
}

void PonerRetraducir(TSesionOracion* sesion, uint8_t valor) {
  // While this value is 0, AplicarTraduccionElegida leaves an English sentence as it is.
  // ElegirTraduccionAlternativa sets it to 0 after a change of category.
  if (sesion != nullptr) sesion->Retraducir = valor;
}

bool PalabraSinNombrePropio(TSesionOracion* sesion) {
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    // A Spanish word kept as written has a name reading of its own, as an
    // English one has a name sense: the window then offers no second one.
    const int32_t p = sesion->PalabraElegida;
    if (p < 0 || p >= ContarPalabrasDeTabla(esp)) return true;
    // Subcategories 4 and 5 are the proper names, and a target position of -1 means the word is
    // kept as written. Both must hold, so a name with a dictionary translation does not count.
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(esp, p); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(esp, p, r);
      if (l != nullptr && (l->Subcategoria == 4 || l->Subcategoria == 5) && l->PosicionInglesa == -1)
        return false;
    }
    return true;
  }
  TRegGlobalIng* e = nullptr;
  const int32_t w = PalabraInglesaElegida(sesion, e);
  // Without a valid selected word the answer is true, as on the Spanish side.
  if (w < 0) return true;
  const TColeccion* acepciones = AcepcionesDePalabra(e, w);
  for (int32_t j = 0; acepciones != nullptr && j < acepciones->Count; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(e, w, j);
    if (r != nullptr && (r->Subcategoria == 4 || r->Subcategoria == 5) &&
        r->PosicionTraduccion == -1)
      return false;
  }
  return true;
}

void ConservarAcepcionElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion) {
  TRegGlobalIng* e = nullptr;
  const int32_t w = PalabraInglesaElegida(sesion, e);
  if (w >= 0) {
    // The chosen sense is fixed as the preselected one only if the analysis kept the word's
    // lexical letter. If the letters differ, the sense number belongs to a different use of the
    // word.
    if (e->LetrasAsignadas[w] == e->LetraLexica[w]) {
      e->AcepcionPreseleccionada[w] = e->AcepcionElegida[w];
    } else if (e->LetrasAsignadas[w] == ' ' && e->LetraLexica[w] == 'C') {
      // A word absorbed by the verb before it has a blank assigned letter, so the test above
      // fails. Its sense is then the one the category test found. AcepcionEncontrada is shared
      // state, so it has to be read right after that test.
      const int32_t anterior = BuscarPalabraAnterior(e, w, 1);
      if (anterior >= 0 && e->LetrasAsignadas[anterior] == kLetraVerbo &&
          PuedeSerCategoria(contexto, e, w, 'C', 0)) {
        e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
      }
    }
    return;
  }
  if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    const int32_t p = sesion->PalabraElegida;
    // The same rule for Spanish: the letter the user fixed must agree with the one in the parse.
    // The value 255 stands for no reading and is not stored.
    if (p >= 0 && p < ContarPalabrasDeTabla(esp) && esp->LetraElegida[p] == LetraDeNodo(esp, p)) {
      const int32_t lectura = ObtenerLecturaElegidaDePalabra(esp, p);
      if (lectura != 255) esp->LecturaElegida[p] = static_cast<uint8_t>(lectura);
    }
  }
}

void RestaurarAcepcionGuardada(TSesionOracion* sesion) {
  // Puts back the sense that ElegirTraduccionAlternativa saved before a change of category, and a
  // negative value means nothing was saved. It goes to the word selected at this moment, so the
  // selection must still be the word the sense came from.
  if (sesion == nullptr || sesion->AcepcionGuardada < 0) return;
  TRegGlobalIng* e = nullptr;
  const int32_t w = PalabraInglesaElegida(sesion, e);
  if (w >= 0) {
    e->AcepcionElegida[w] = static_cast<uint8_t>(sesion->AcepcionGuardada);
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    const int32_t p = sesion->PalabraElegida;
    if (p >= 0 && p < ContarPalabrasDeTabla(esp))
      esp->LecturaElegida[p] = static_cast<uint8_t>(sesion->AcepcionGuardada);
  }
}

void LlenarListaDeAlternativasEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       int32_t palabra, TListaDeAlternativas* lista) {
  if (lista == nullptr) return;
  // The old record list is released and a new one made before the readings are looked at, so a
  // word without readings ends with an empty list and not with the last word's meanings.
  TerminarListaDeBusqueda(lista->Registros);
  lista->Registros = new TDLLList(0, true, false, false);
  lista->Entradas.fill(TEntradaDeAlternativa{});
  lista->ItemAEntrada = TListaDeAlternativas::SinItems();
  lista->HayCategoria.fill(0);
  const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr) return;
  int32_t n = 0;
  auto agregar = [&](const TLecturaEsp& l) {
    uint8_t categoria = l.ParteDeOracion;
    // Codes from 20 up are the same categories shifted by 20, and 11 and 12 are folded into the
    // verb. Code 31 thus becomes 11 and then 9. What still does not fit in the category table is
    // left out.
    if (categoria >= 20) categoria = static_cast<uint8_t>(categoria - 20);
    if (categoria == 11 || categoria == 12) categoria = kCategoriaVerbo;
    if (categoria >= lista->HayCategoria.size()) return;
    for (int32_t k = 0; k < n; ++k) {
      const TEntradaDeAlternativa& e = lista->Entradas[static_cast<std::size_t>(k)];
      // Two readings with the same entry and category would show as the same meaning, so the later
      // one is dropped. The one added first keeps its place.
      if (e.Posicion == l.PosicionEspanola && e.Categoria == categoria) return;
    }
    if (n >= kMaxAlternativas) return;
    TRegistroPalabra registro;
    if (!LeerEntrada(contexto, false, l.PosicionEspanola, registro)) {
      // A reading the engine made: its translation stands for the entry.
      registro = TRegistroPalabra{};
      const std::string titulo = std::string(TextoDe(l.FormaInglesa)).substr(0, 30);
      std::copy(titulo.begin(), titulo.end(), registro.Palabra);
      registro.ParteDeLaOracion = categoria;
    }
    registro.Posicion = l.PosicionEspanola;
    // Record and entry are added together, so the same index means the same meaning in both lists.
    // A change that adds to one must add to the other.
    lista->Registros->Insert(registro);
    lista->Entradas[static_cast<std::size_t>(n++)] = {l.PosicionEspanola, categoria};
    lista->HayCategoria[categoria] = 1;
  };
  // The reading the analysis took first, then the others.
  const int32_t elegida = ObtenerLecturaElegidaDePalabra(estado, palabra);
  // Putting the current reading first also decides which one survives when duplicates are dropped
  // or the limit of kMaxAlternativas is reached.
  if (const TLecturaEsp* l = LecturaDePalabra(estado, palabra, elegida)) agregar(*l);
  for (int32_t j = 0; j < lecturas->Count; ++j) {
    if (j == elegida) continue;
    if (const TLecturaEsp* l = LecturaDePalabra(estado, palabra, j)) agregar(*l);
  }
}

// ---- Applying a choice ----

void ElegirCategoriaDePalabra(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              int32_t indice, uint8_t mostrarSentido) {
  if (sesion == nullptr || sesion->PalabraElegida < 0 || indice < 0 ||
      indice >= static_cast<int32_t>(sesion->Categorias.size()) ||
      sesion->Categorias[static_cast<std::size_t>(indice)] < 0)
    return;
  // The category must be set before the list is built, because the builder reads it from the
  // session. A bad index changes nothing.
  sesion->CategoriaElegida = indice;
  ConstruirAlternativasDeCategoria(contexto, sesion, mostrarSentido);
}

void ElegirAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion, int32_t indice) {
  if (sesion == nullptr || indice < 0 || indice >= sesion->NumeroDeAlternativas ||
      sesion->Alternativas[static_cast<std::size_t>(indice)] == nullptr)
    return;
  // As with the category, the choice is stored first because the translation list is built from
  // it.
  sesion->AlternativaElegida = indice;
  ConstruirTraduccionesDeAlternativa(contexto, sesion);
}

void AplicarCategoriaElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                             int32_t& palabra, char letra, uint8_t& movida, uint8_t& alcance) {
  // Fixes a new category on an English word and analyses the sentence again. On return palabra
  // holds the word's index in the new analysis, movida tells whether it was joined into another
  // word, and alcance whether the sense now spans a different number of words.
  movida = 0;
  alcance = 0;
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || palabra < 0 || palabra >= ContarPalabrasDeOracion(e)) return;
  if (letra == 'J') letra = kLetraVerbo;
  const int32_t w = palabra;
  // A pending span that contains the word is dropped, since it was set up for the reading the user
  // has just replaced.
  if (e->PrimeraDeTramoPendiente >= 0 && e->PrimeraDeTramoPendiente <= w &&
      w <= e->UltimaDeTramoPendiente) {
    e->PrimeraDeTramoPendiente = -1;
    e->UltimaDeTramoPendiente = -1;
    e->EstadoDeTramoPendiente = 0;
  }
  e->LetraLexica[w] = letra;
  // This mark is not a sense index. It makes AcepcionActualDePalabra take the sense the analysis
  // chooses.
  e->AcepcionPreseleccionada[w] = kAcepcionDeVentana;
  const int32_t elegida = e->AcepcionElegida[w];
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, w, elegida);
  // The current sense covers more than one word. If the longest sense of the new category has a
  // different extent, the span must be changed before the analysis runs, or the sentence would
  // still be divided for the old reading.
  if (extra > 0) {
    int32_t mayor = -1;
    const int32_t extension = ObtenerMayorExtensionDeCategoria(e, w, letra, mayor);
    if (mayor >= 0 && extension != extra) {
      uint8_t verboDividido = 0;
      alcance = CambiarAlcanceDeAcepcion(contexto, e, w, mayor, elegida, verboDividido, 0) ? 1 : 0;
      if (letra != kLetraVerbo) PonerLecturaLiteralPrimeraAcepcion(e, w, extension == 0 ? 1 : 0);
    }
  }
  // Word indexes can shift in the new analysis, so the word is recognised by the address of its
  // sense list. The address has to be taken before the call.
  const TColeccion* propias = AcepcionesDePalabra(e, w);
  ReanalizarSesion(contexto, sesion, 0, 0, 0, 0, palabra);
  if (AcepcionesDePalabra(e, w) == propias) {
    palabra = w;
    return;
  }
  // The word was joined into another: follow it to the nearest earlier
  // lookup entry that is still a word of the sentence.
  movida = 1;
  // Word 0 is the answer when no earlier entry can be found.
  palabra = 0;
  TColeccion* lecturas = e->LecturasPorPalabra;
  if (lecturas == nullptr || e->AcepcionesPorPalabra == nullptr) return;
  int32_t propia = -1;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    if (lecturas->ObtenerEn(static_cast<uint16_t>(k)) == propias) propia = k;
  }
  // The search runs backwards from the entry before the word's own: if that is entry 4, entries 3,
  // 2, 1 and 0 are tried in turn. If the word has no entry, it starts from the last one.
  for (int32_t k = (propia < 0 ? lecturas->Count : propia) - 1; k >= 0; --k) {
    void* lista = lecturas->ObtenerEn(static_cast<uint16_t>(k));
    for (int32_t p = 0; p < e->AcepcionesPorPalabra->Count; ++p) {
      if (e->AcepcionesPorPalabra->ObtenerEn(static_cast<uint16_t>(p)) == lista) {
        palabra = p;
        return;
      }
    }
  }
}

void AplicarCategoriaElegidaEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t& palabra, char letra) {
  if (estado == nullptr || palabra < 0 || palabra >= ContarPalabrasDeTabla(estado)) return;
  // The letter and the mark must be in place before the analysis, and the English text has to be
  // generated after it, because it is built from the analysed sentence.
  estado->LetraElegida[palabra] = letra;
  estado->LecturaElegida[palabra] = kAcepcionDeVentana;
  AnalizarOracionEspanola(contexto, estado, true);
  TransferirYGenerarIngles(contexto, estado);
}

void AplicarTraduccionElegida(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                              const TRegistroPalabra& registro, int32_t& palabra,
                              int32_t indiceDeAlternativa, const char* texto, int32_t valor,
                              uint8_t& aplicada, uint8_t& segunda) {
  aplicada = 0;
  segunda = 0;
  TRegGlobalIng* e = EstadoIngles(sesion);
  if (e == nullptr || sesion->Retraducir == 0 || sesion->ListaDeAlternativas == nullptr) return;
  const TColeccion* acepciones = AcepcionesDePalabra(e, palabra);
  // The number of senses before the call is kept to tell afterwards whether a new one was
  // inserted.
  const int32_t antes = acepciones == nullptr ? 0 : acepciones->Count;
  const TResultadoDeAlternativa r =
      AplicarAlternativaElegida(contexto, e, *sesion->ListaDeAlternativas, false, valor, texto,
                                indiceDeAlternativa, palabra, registro);
  aplicada = r.Hallada;
  segunda = r.AlcanceCambiado;
  // A pick that matched no sense still gets a new sense made for it and
  // chosen: the translation must show it too.
  acepciones = AcepcionesDePalabra(e, palabra);
  const bool insertada = acepciones != nullptr && acepciones->Count > antes;
  // An inserted sense goes on to the output step, but aplicada still reports 0, so the caller can
  // tell it from a pick that matched.
  if (aplicada == 0 && !insertada) return;
  // Some choices alter the structure of the sentence and need a full new analysis. For the others
  // it is enough to arrange the target words again.
  if (r.Reiniciar != 0) {
    ReanalizarSesion(contexto, sesion, 0, 0, 0, 0, palabra);
  } else {
    OrdenarPalabrasDestino(contexto, e, 1, sesion->Modo);
  }
}

void AplicarTraduccionElegidaEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      TListaDeAlternativas* lista, const TTablaDeElementos& elementos,
                                      const TRegistroPalabra& registro, int32_t& palabra,
                                      int32_t indiceDeAlternativa, const char* texto,
                                      int32_t valor, uint8_t& aplicada, uint8_t& segunda) {
  aplicada = 0;
  segunda = 0;
  if (estado == nullptr || lista == nullptr) return;
  int32_t hallada = 0;
  uint8_t reiniciar = 0;
  AplicarSignificadoElegido(contexto, estado, elementos, registro, palabra,
                            indiceDeAlternativa, texto, valor, hallada, segunda, reiniciar);
  if (hallada == 0) return;
  aplicada = 1;
  if (reiniciar != 0) {
    // The list of readings identifies the word across the new analysis, which may move it to
    // another index. It must be fetched before the analysis runs.
    const TColeccion* lecturas = LecturasDePalabra(estado, palabra);
    // The readings get their original features back first, so that the new analysis does not start
    // from changes made by the last one.
    RestaurarRasgosOriginalesDeLecturas(estado, 0);
    AnalizarOracionEspanola(contexto, estado, true);
    for (int32_t p = 0; p < ContarPalabrasDeTabla(estado); ++p) {
      if (LecturasDePalabra(estado, p) == lecturas) palabra = p;
    }
  }
  TransferirYGenerarIngles(contexto, estado);
}

void ElegirTraduccionAlternativa(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                                 int32_t indice, uint8_t& primera, uint8_t& segunda) {
  primera = 0;
  segunda = 0;
  if (sesion == nullptr) return;
  // Applies either a category (kConservarAcepcion) or one translation from the list. In the
  // category case for English, primera tells whether the word moved and segunda whether its span
  // changed. When a translation is applied, primera reports the change of span and segunda stays
  // 0.
  sesion->AcepcionGuardada = -1;
  TRegGlobalIng* e = EstadoIngles(sesion);
  TRegGlobalEsp* esp = EstadoEspanol(sesion);
  int32_t w = sesion->PalabraElegida;
  if (indice == kConservarAcepcion && e != nullptr) {
    if (!ConPalabraYCategoria(sesion) || w >= ContarPalabrasDeOracion(e)) return;
    // Saved before anything is changed, so that RestaurarAcepcionGuardada can put it back.
    sesion->AcepcionGuardada = e->AcepcionElegida[w];
    const auto categoria =
        static_cast<uint8_t>(sesion->Categorias[static_cast<std::size_t>(sesion->CategoriaElegida)]);
    const char letra = categoria == kCategoriaVerbo ? kLetraVerbo : static_cast<char>('A' + categoria);
    // The word has no usable sense of the chosen category. Senses are then added from the listed
    // dictionary entries of that category, so that the new analysis has something to choose from.
    if (!PuedeSerCategoria(contexto, e, w, letra, 0)) {
      const TRegAcepcion* primeraAcepcion = RegistroDeAcepcion(e, w, 0);
      const uint8_t propio = primeraAcepcion == nullptr ? 0 : primeraAcepcion->NombrePropio;
      const TListaDeAlternativas& lista = *sesion->ListaDeAlternativas;
      for (int32_t k = 0; lista.Registros != nullptr && k < lista.Registros->Count() &&
                          k < kMaxAlternativas;
           ++k) {
        if (lista.Entradas[static_cast<std::size_t>(k)].Categoria != categoria) continue;
        TRegistroPalabra r;
        if (!lista.Registros->GetRecord(k, r)) continue;
        const std::string titulo(TextoDePalabra(r));
        // An entry whose headword has the same capitals as the word's first sense is not inserted.
        // If the word is being read literally, its expression is joined again and the loop ends;
        // otherwise the next entry is tried. Entries with feature value 13 skip this test.
        if (r.RasgoIngles2 != 13 && ObtenerTipoDeMayusculas(titulo.c_str()) == propio) {
          if (EsLecturaLiteral(e, w)) {
            UnirExpresionDePalabra(contexto, e, w, 1);
            break;
          }
          continue;
        }
        TRegistroPalabra traduccion;
        if (SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion,
                                                   traduccion, 1, 0)) {
          const std::string t(TextoDePalabra(traduccion));
          InsertarAcepcionElegida(contexto, e, AcepcionesDePalabra(e, w), 1, 0, t.c_str(),
                                  traduccion.Posicion, r, 0);
        }
      }
    }
    // w is passed by reference and may come back changed, so the selection and the list of
    // meanings are updated from it afterwards.
    AplicarCategoriaElegida(contexto, sesion, w, letra, primera, segunda);
    sesion->PalabraElegida = w;
    LlenarListaDeAlternativas(contexto, e, w, sesion->ListaDeAlternativas);
    // With the sentence already analysed for the new category, AplicarTraduccionElegida stays
    // blocked until PonerRetraducir sets the value again.
    sesion->Retraducir = 0;
    return;
  }
  if (indice == kConservarAcepcion && esp != nullptr) {
    if (w < 0 || w >= ContarPalabrasDeTabla(esp)) return;
    sesion->AcepcionGuardada = esp->LecturaElegida[w];
    if (ConPalabraYCategoria(sesion)) {
      const auto categoria = static_cast<uint8_t>(
          sesion->Categorias[static_cast<std::size_t>(sesion->CategoriaElegida)]);
      // The Spanish side writes the verb as 'J', where the English side uses 'K'. Both come from
      // the same category code 9.
      const char letra = categoria == kCategoriaVerbo ? 'J' : static_cast<char>('A' + categoria);
      int32_t larga = -1;
      const int32_t mayor = BuscarLecturaMasLarga(esp, w, letra, larga);
      // If the current reading does not have the longest extent this category offers, the first
      // translation in the list is applied through the ordinary path below. Otherwise, or with no
      // translation listed, the category alone is fixed and the sentence analysed again.
      if (sesion->Traducciones[0] != nullptr &&
          ObtenerLongitudDeExpresion(esp, w, esp->LecturaElegida[w]) != mayor) {
        indice = 0;
      } else {
        AplicarCategoriaElegidaEspanola(contexto, esp, w, letra);
        LlenarListaDeAlternativasEspanola(contexto, esp, w, sesion->ListaDeAlternativas);
        sesion->Retraducir = 0;
        return;
      }
    } else {
      return;
    }
  }
  // The checks come here because index 0 set above must pass them too. Choice, count and pointer
  // are tested before the items are read.
  if (!ConPalabraYCategoria(sesion) || indice < 0 || indice >= sesion->NumeroDeTraducciones ||
      sesion->Traducciones[static_cast<std::size_t>(indice)] == nullptr ||
      sesion->AlternativaElegida < 0 || sesion->AlternativaElegida >= sesion->NumeroDeAlternativas ||
      sesion->Alternativas[static_cast<std::size_t>(sesion->AlternativaElegida)] == nullptr)
    return;
  const TItemTraduccion* item = sesion->Traducciones[static_cast<std::size_t>(indice)];
  const std::string texto = Capado(item->Texto, static_cast<int32_t>(kMaxTextoDeItem));
  // This is a reference into the session's list of alternatives, so that list must not be rebuilt
  // until the call that uses it is over.
  const TRegistroPalabra& registro =
      sesion->Alternativas[static_cast<std::size_t>(sesion->AlternativaElegida)]->Registro;
  uint8_t aplicada = 0;
  if (e != nullptr) {
    AplicarTraduccionElegida(contexto, sesion, registro, w, sesion->AlternativaElegida,
                             texto.c_str(), item->Posicion, aplicada, primera);
  } else {
    // The meaning choice matches the word's readings against the shown
    // alternative's record in the tense of the reading the word has now.
    std::array<uint8_t, kMaxItemsDeVentana> ranuras{};
    std::array<TElementoDeSesion, kMaxItemsDeVentana> elementos{};
    // The value 255 stands for no reading. It fails the comparison below, and the tense is then
    // taken from reading 0.
    const uint8_t actual = w >= 0 && w < ContarPalabrasDeTabla(esp) ? esp->LecturaElegida[w] : 255;
    const uint8_t tiempo = ObtenerTiempoVerbalDeLectura(esp, w, actual < ObtenerNumeroDeLecturas(esp, w) ? actual
                                                                                                       : 0);
    const std::size_t n = std::min<std::size_t>(sesion->NumeroDeAlternativas, kMaxItemsDeVentana);
    for (std::size_t k = 0; k < n; ++k) {
      // The slots map one to one: slot 0 points to element 0, slot 1 to element 1. A missing
      // alternative leaves its element zeroed, so the later ones keep their index.
      ranuras[k] = static_cast<uint8_t>(k);
      if (const TItemAlternativa* a = sesion->Alternativas[k]) {
        elementos[k] = {a->Registro.Posicion, a->Registro.ParteDeLaOracion, tiempo};
      }
    }
    // The spans only look into the two local arrays, so the table must not be kept after this
    // call.
    const TTablaDeElementos tabla{std::span<const uint8_t>(ranuras.data(), n),
                                  std::span<const TElementoDeSesion>(elementos.data(), n)};
    AplicarTraduccionElegidaEspanola(contexto, esp, sesion->ListaDeAlternativas, tabla, registro, w,
                                     sesion->AlternativaElegida, texto.c_str(), item->Posicion,
                                     aplicada, primera);
  }
  // w may have been moved by the new analysis, so the selection is written back from it.
  sesion->PalabraElegida = w;
  sesion->TraduccionAplicada = indice;
}

}  // namespace parlino
