/*
 * Builds the list of other meanings a word could take, turns it into display items by category and
 * by translation, and makes the user's pick the word's chosen sense. LlenarListaDeAlternativas
 * collects dictionary records and, beside them by index, the position and category they came from.
 * LlenarItemsDeAlternativas then filters one category and notes which record stands behind each
 * item. AplicarAlternativaElegida reads that mapping to find the sense behind the pick; when none
 * has that translation, InsertarAcepcionElegida builds new senses that inherit the old one's
 * grammar. So the list is filled first, the items next, and the pick is applied last.
 */
#include "qtxpro/engine/english_spanish/word_order/AlternativeMeanings.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"

namespace parlino {
namespace {

// The callback lives in a function-local static, built on first use, so it can be set or read at
// any point of program start without depending on the order in which globals are initialised.
TInformeDeAlternativas& Informe() {
  static TInformeDeAlternativas informe;
  return informe;
}

// With no callback set the message is dropped; the callers still learn of the failure through
// their return value.
void Informar(const char* mensaje, const char* titulo) {
  if (Informe()) Informe()(mensaje, titulo);
}

constexpr const char* kTituloError = "Error";
constexpr const char* kSinParteDeOracion = "No encontr\xF3 la Parte de Oraci\xF3n correcta";
constexpr const char* kSinInsercion = "No pudo insertar la nueva acepci\xF3n";
constexpr const char* kTextoNoHallado = "Buscando palabra no diccionario en lista";
constexpr const char* kEntradaNoHallada = "Seleccion\xF3 una palabra que no est\xE1 en las acepciones";
constexpr const char* kSinMemoria = "Falta memoria 6";

// Shown for an alternative with empty text, and also tested for in AplicarAlternativaElegida, so
// that this label is not stored as a translation. Both uses must keep the same string.
constexpr const char* kAnulado = "Anulado";
constexpr std::size_t kLargoDeTextoLibre = 30;

// -1 (made by a rule) and -113 (declared not from the dictionary) are no
// dictionary entries.
bool EsEntrada(int32_t posicion) { return posicion != -1 && posicion != -113; }

// Category code less 20 when 20 or more: the part of speech of a record made
// from a sense.
uint8_t ParteDeOracionDeCategoria(uint8_t categoria) {
  // Codes from 20 up fold onto the plain ones, so 29 gives 9 and 30 gives 10. 255 is let through
  // unchanged: less 20 it would become 235 and no longer be recognised by the tests against 255.
  return (categoria >= 20 && categoria != 255) ? static_cast<uint8_t>(categoria - 20) : categoria;
}

// A null text becomes an empty string, so callers may pass on an optional pointer without testing
// it. The limit counts bytes.
std::string Recortado(const char* texto, std::size_t largo) {
  std::string t = texto == nullptr ? "" : texto;
  if (t.size() > largo) t.resize(largo);
  return t;
}

// The capacity counts a terminator, as for a C buffer: with 10, at most 9 characters are copied. A
// capacity of 1 or less, negatives included, leaves the destination empty, which also keeps the
// cast to an unsigned size from wrapping.
void CopiarCapado(const std::string& origen, std::string& destino, int32_t capacidad) {
  destino.clear();
  if (capacidad <= 1) return;
  destino.assign(origen, 0, std::min<std::size_t>(origen.size(), static_cast<std::size_t>(capacidad - 1)));
}

// The range is tested on the signed index before it is narrowed to 16 bits; otherwise -1 would
// turn into 65535. A missing list or an index outside it gives null, which lets a caller pass "no
// previous sense" as a negative number.
TAcepcion* AcepcionDeLista(TColeccion* lista, int32_t j) {
  if (lista == nullptr || j < 0 || j >= lista->Count) return nullptr;
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
}

// One fill of the alternatives list.
class Llenado {
 public:
  // Keeps a reference, so the list must outlive this object, and its Registros must already exist,
  // since the methods below use it without a test.
  Llenado(TListaDeAlternativas& lista) : l_(lista) {}

  // The flags tell which categories have something to offer. Codes beyond the table, such as 255
  // for no category, are ignored rather than written past its end.
  void MarcarCategoria(uint8_t categoria) {
    if (categoria < kCategoriasDeAlternativas) l_.HayCategoria[categoria] = 1;
  }
  // Two alternatives are the same when both the record's own position and its category agree; one
  // position may therefore appear under two categories. Record k is described by Entradas[k], so
  // the two are read with the same index.
  bool YaEsta(int32_t posicion, uint8_t categoria) const {
    for (int32_t k = 0; k < l_.Registros->Count() && k < kMaxAlternativas; ++k) {
      TRegistroPalabra r;
      if (l_.Registros->GetRecord(k, r) && r.Posicion == posicion &&
          l_.Entradas[static_cast<std::size_t>(k)].Categoria == categoria) {
        return true;
      }
    }
    return false;
  }
  // Appends an alternative; refused once the table is full.
  void Agregar(const TRegistroPalabra& registro, int32_t posicion, uint8_t categoria) {
    // The count before the insertion is the index the new record takes, and that same index is
    // used in Entradas. Inserting a record without writing its entry would shift every later pair.
    const int32_t k = l_.Registros->Count();
    if (k >= kMaxAlternativas) return;
    l_.Registros->Insert(registro);
    l_.Entradas[static_cast<std::size_t>(k)] = {posicion, categoria};
  }

 private:
  TListaDeAlternativas& l_;
};

// A sense built from text: its translation stands for the entry.
void AgregarAlternativaDeTexto(Llenado& llenado, const TRegAcepcion& r) {
  // The position copied is -1 or -113, since the caller sends only senses without a dictionary
  // entry here. AplicarAlternativaElegida later sees that value in the picked record and searches
  // by text instead of by entry.
  TRegistroPalabra registro;
  const std::string titulo = Recortado(TextoDe(r.Traduccion), kLargoDeTextoLibre);
  std::copy(titulo.begin(), titulo.end(), registro.Palabra);
  registro.Posicion = r.PosicionInglesa;
  registro.ParteDeLaOracion = ParteDeOracionDeCategoria(r.Categoria);
  const uint8_t categoria = CategoriaDeAlternativa(r.Categoria);
  llenado.MarcarCategoria(categoria);
  llenado.Agregar(registro, r.PosicionInglesa, categoria);
}

// The entries the sense's English form stands for.
void AgregarAlternativasDeEntrada(TArchivosDiccionario* contexto, const TRegGlobalIng* estado,
                                  Llenado& llenado, const TRegAcepcion& r, bool segundaPasada) {
  ListaDeBusqueda hallados(BuscarPalabraLista(contexto, 1, TextoDe(r.TextoIngles), 0, 0,
                                              estado->PalabrasDeUsuarioPrimero));
  if (hallados.lista == nullptr) return;
  // The category is compared raw as well as folded further down, so a sense of category 22 still
  // accepts entries whose part of speech is 2.
  const uint8_t c = r.Categoria;
  const bool soloVerbos = r.SoloAlternativasVerbales != 0;
  // Senses that admit entries of other parts of speech (second pass only).
  const bool admiteOtras = c != 9 && c != 10 && c != 29 && c != 30 &&
                           !(c == PartOfSpeech::Noun && r.Tiempo == tiempo::kParticipio) &&
                           !(c == PartOfSpeech::Adjective && r.Tiempo == tiempo::kParticipio);
  for (int32_t k = 0; k < hallados.lista->Count(); ++k) {
    TRegistroPalabra h;
    if (!hallados.lista->GetRecord(k, h)) continue;
    const bool esVerbo = h.ParteDeLaOracion == PartOfSpeech::Verb;
    // An entry is the sense's own when its part of speech is that of the sense, directly or after
    // taking off 20. Category 10 also counts as a verb here, though its number differs from the
    // verb's.
    bool propia = h.ParteDeLaOracion == c || h.ParteDeLaOracion == ParteDeOracionDeCategoria(c) ||
                  (esVerbo && c == 10);
    // A verb entry must also carry the verb form the sense was read with; the same spelling can be
    // the form of more than one verb entry. A verb that fails this is not offered by the other
    // branch either, which excludes verbs.
    if (propia && esVerbo && h.RasgoIngles1 != r.FormaVerbal) propia = false;
    if (soloVerbos && !esVerbo) continue;
    const uint8_t categoria = CategoriaDeAlternativa(h.ParteDeLaOracion);
    // An own entry is recorded under the sense's position, not its own, because that is what
    // AplicarAlternativaElegida compares with the word's senses to find the one to inherit from.
    // An entry of another part of speech has no such sense and keeps its own position. The
    // category is flagged even when the entry is a duplicate.
    if (propia) {
      llenado.MarcarCategoria(categoria);
      if (!llenado.YaEsta(h.Posicion, categoria)) llenado.Agregar(h, r.PosicionInglesa, categoria);
    } else if (segundaPasada && !esVerbo && admiteOtras) {
      llenado.MarcarCategoria(categoria);
      if (!llenado.YaEsta(h.Posicion, categoria)) llenado.Agregar(h, h.Posicion, categoria);
    }
  }
}

// The agent noun of a Spanish infinitive: trabajar -> trabajador,
// atender -> atendente; what follows the verb stays, less a final
// preposition.
std::string SustantivoAgente(const std::string& traduccion) {
  // The verb is the first word; with no blank the whole text is taken. "trabajar duro" splits into
  // "trabajar", which loses its r and gains "dor", and "duro", giving "trabajador duro".
  const std::size_t blanco = traduccion.find(' ');
  std::string verbo = traduccion.substr(0, blanco);
  // A reflexive loses its three last letters at once, so "lavarse" and "lavar" both leave "lava".
  // The size test keeps a bare "rse" from being cut to nothing.
  if (verbo.size() > 3 && verbo.ends_with("rse")) {
    verbo.resize(verbo.size() - 3);
  } else if (!verbo.empty()) {
    verbo.pop_back();
  }
  verbo += (!verbo.empty() && verbo.back() == 'e') ? "nte" : "dor";
  if (blanco == std::string::npos) return verbo;
  TTira resto(1, 1);
  resto.AssignString(traduccion.substr(blanco + 1));
  QuitarPreposicionFinal(resto);
  const std::string cola = TextoDe(resto);
  return cola.empty() ? verbo : verbo + " " + cola;
}

// The -ble adjective of a verb sense: lavar -> lavable, beber -> bebible;
// a translation of several words reads "capaz de ...".
void HacerAdjetivoEnBle(TRegAcepcion& r) {
  // The vowel left after the infinitive ending decides the suffix: "lavar" leaves "lava" and takes
  // "ble", while "escribir" leaves "escribi", drops that i and takes "ible". An empty translation
  // stays empty, but the sense is still marked as an adjective.
  std::string t = TextoDe(r.Traduccion);
  if (t.find(' ') != std::string::npos) {
    r.TextoPrevio.AssignPChar("capaz de");
    QuitarPreposicionFinal(r.Traduccion);
  } else if (!t.empty()) {
    if (t.size() > 3 && t.ends_with("rse")) {
      t.resize(t.size() - 3);
    } else {
      t.pop_back();
    }
    if (!t.empty() && t.back() == 'a') {
      t += "ble";
    } else {
      if (!t.empty()) t.pop_back();
      t += "ible";
    }
    r.Traduccion.AssignString(t);
  }
  r.Categoria = PartOfSpeech::Adjective;
  r.MarcaAble = 1;
}

// What a new sense takes over from the sense it replaces.
struct TLegado {
  TTira TextoPrevio{1, 1};
  TTira TraduccionGuardada{1, 1};
  TTira TextoAdicionalGuardado{1, 1};
  uint8_t Tiempo = 0;
  uint8_t Persona = 0;
  uint8_t TipoDeCompuesto = 0;
  uint8_t MarcaAgente = 0;
  uint8_t MarcaAble = 0;
  uint8_t Categoria = 255;
  uint8_t TipoSemanticoDeSujeto = 0;
  uint8_t MarcaDeClausula = 0;
  uint8_t MarcaDeClausula2 = 0;
  uint8_t MarcaDeClausula3 = 0;
  std::array<int32_t, kMaxTokensCubiertos> TokensCubiertos = TRegAcepcion::MakeTokensVacios();
  // Set when the old sense did not come from the dictionary; InsertarOtra then leaves the new
  // translation as built instead of putting the picked text over it.
  bool TraduccionFija = false;

  // Copies by value, because the old sense is read before new ones are added to the same list and
  // the copy must not depend on what happens to that list.
  static TLegado De(const TRegAcepcion& r) {
    TLegado l;
    l.TextoPrevio = r.TextoPrevio;
    l.TraduccionGuardada = r.TraduccionGuardada;
    l.TextoAdicionalGuardado = r.TextoAdicionalGuardado;
    l.Tiempo = r.Tiempo;
    l.Persona = r.Persona;
    l.TipoDeCompuesto = r.TipoDeCompuesto;
    l.MarcaAgente = r.MarcaAgente;
    l.MarcaAble = r.MarcaAble;
    l.Categoria = r.Categoria;
    l.TipoSemanticoDeSujeto = r.TipoSemanticoDeSujeto;
    l.MarcaDeClausula = r.MarcaDeClausula;
    l.MarcaDeClausula2 = r.MarcaDeClausula2;
    l.MarcaDeClausula3 = r.MarcaDeClausula3;
    l.TokensCubiertos = r.TokensCubiertos;
    l.TraduccionFija = r.SinDiccionario != 0;
    return l;
  }
  // Gives back just the fields that suit any part of speech. Tense, person, subject type, clause
  // marks and covered tokens are set by InsertarVerbo itself, and the category is used as a
  // filter, not restored.
  void Devolver(TRegAcepcion& r) const {
    r.TextoPrevio = TextoPrevio;
    r.TraduccionGuardada = TraduccionGuardada;
    r.TextoAdicionalGuardado = TextoAdicionalGuardado;
    r.TipoDeCompuesto = TipoDeCompuesto;
    r.MarcaAgente = MarcaAgente;
    r.MarcaAble = MarcaAble;
  }
};

// The pointer is fetched before the slot is removed, since afterwards the same index names the
// following sense. The index must be valid: the list is used without a null test.
void QuitarAcepcion(TColeccion* lista, int32_t j) {
  TAcepcion* a = AcepcionDeLista(lista, j);
  lista->BorrarEn(static_cast<uint16_t>(j));
  delete a;
}

// The new senses of a verb entry, conjugated as the old sense was.
bool InsertarVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* acepciones,
                   const TLegado& legado, TRegistroPalabra entrada, int32_t posicionTraduccion,
                   int32_t desde) {
  // Tense and person have to be on the record before it enters the list, as that list is what
  // FlexionarTraduccion receives to conjugate. The entry is taken by value, so the caller's record
  // keeps its own inflection.
  entrada.Flexion[0] = legado.Tiempo;
  entrada.Flexion[1] = legado.Persona;
  TDLLList lista(0, true, false, false);
  lista.Insert(entrada);
  const std::string titulo(TextoDePalabra(entrada));
  TOpcionesDeFlexion o;
  o.Texto = titulo.c_str();
  o.PosicionTraduccion = posicionTraduccion;
  o.ConPersona = 1;
  if (!FlexionarTraduccion(contexto, estado, &lista, acepciones, o)) return false;
  const uint8_t tipo = legado.TipoDeCompuesto;
  // Senses before desde belong to the word already and are not touched; those from desde on are
  // the ones just added.
  for (int32_t j = desde; j < acepciones->Count; ++j) {
    TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
    r.Tiempo = legado.Tiempo;
    r.Persona = legado.Persona;
    r.TipoSemanticoDeSujeto = legado.TipoSemanticoDeSujeto;
    r.MarcaDeClausula = legado.MarcaDeClausula;
    r.MarcaDeClausula2 = legado.MarcaDeClausula2;
    r.MarcaDeClausula3 = legado.MarcaDeClausula3;
    r.TokensCubiertos = legado.TokensCubiertos;
    legado.Devolver(r);
    // The compound type decides what the verb form works as. Types 2, 8 and 10 turn each new sense
    // into an adjective, and type 2 also takes the old saved translation. Types 6 and 9 just
    // adjust senses that already are adjectives, and the loop below then drops their verb senses.
    if (tipo == 2) {
      r.Traduccion = legado.TraduccionGuardada;
      r.Categoria = PartOfSpeech::Adjective;
      r.Subcategoria = 11;
    } else if ((tipo == 6 || tipo == 9) && r.Categoria == PartOfSpeech::Adjective) {
      r.Tiempo = tiempo::kParticipio;
      r.Subcategoria = 11;
    } else if (tipo == 8 || tipo == 10) {
      r.Categoria = PartOfSpeech::Adjective;
      r.Subcategoria = 11;
    }
  }
  // Only senses of the old sense's category stay.
  const uint8_t buscada = CategoriaDeAlternativa(legado.Categoria);
  // Runs from the end because a removal shifts the later senses down; going forward would skip the
  // one after each removal. An old category of 30 folds to 10 and then to the verb, so verb senses
  // stay, unless the compound type is 6 or 9.
  for (int32_t j = acepciones->Count - 1; j >= desde; --j) {
    const uint8_t c = AcepcionDeLista(acepciones, j)->Registro().Categoria;
    const bool verbo = c == PartOfSpeech::Verb || c == 10;
    if (CategoriaDeAlternativa(c) != buscada || ((tipo == 6 || tipo == 9) && verbo)) {
      QuitarAcepcion(acepciones, j);
    }
  }
  return true;
}

// The new senses of an entry of any other part of speech.
bool InsertarOtra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* acepciones,
                  const TLegado& legado, const TRegistroPalabra& entrada, const char* texto,
                  int32_t posicionTraduccion, bool comoAdjetivo, int32_t desde) {
  TDLLList lista(0, true, false, false);
  lista.Insert(entrada);
  const std::string titulo(TextoDePalabra(entrada));
  TOpcionesDeAcepciones o;
  o.Texto = titulo.c_str();
  o.Forzar = 1;
  o.PosicionTraduccion = posicionTraduccion;
  uint8_t usoNombrePropio = 0;
  if (!AgregarAcepcionesEspeciales(contexto, estado, &lista, acepciones, o, usoNombrePropio)) {
    return false;
  }
  for (int32_t j = desde; j < acepciones->Count; ++j) {
    TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
    // The picked text goes to the first new sense alone; any further ones keep their dictionary
    // translation. It is put in before the agent noun or the -ble adjective is formed, so those
    // are derived from the text the user chose.
    if (j == desde && !legado.TraduccionFija && texto != nullptr && *texto != '\0') {
      r.Traduccion.AssignPChar(texto);
    }
    // Must come before the switch and the derivations below: it overwrites TextoPrevio, which
    // would wipe out the "como" or "capaz de" they set.
    legado.Devolver(r);
    switch (legado.TipoDeCompuesto) {
      case 1:
        if (r.Categoria == PartOfSpeech::Adjective) {
          r.TextoPrevio.AssignPChar("como");
        } else if (r.Categoria == PartOfSpeech::Noun) {
          r.Categoria = PartOfSpeech::Adjective;
        }
        break;
      case 3:
        r.MarcaCompuesto1 = 1;
        break;
      default:
        break;
    }
    // The agent mark wins over the adjective: a sense with both becomes a noun. The category is
    // changed here because the dictionary translation being reworked is an infinitive.
    if (legado.MarcaAgente != 0) {
      r.Traduccion.AssignString(SustantivoAgente(TextoDe(r.Traduccion)));
      r.Categoria = PartOfSpeech::Noun;
    } else if (comoAdjetivo) {
      HacerAdjetivoEnBle(r);
    }
  }
  return true;
}

}  // namespace

// Brings together the codes that count as one kind of word in the list: 10, 11 and 12 are verbs,
// and so are 30, 31 and 32 once 20 is taken off. 255 stays 255. Both sides of a comparison must go
// through this function.
uint8_t CategoriaDeAlternativa(uint8_t categoria) {
  const uint8_t c = ParteDeOracionDeCategoria(categoria);
  return (c >= 10 && c <= 12) ? PartOfSpeech::Verb : c;
}

void PonerInformeDeAlternativas(TInformeDeAlternativas informe) { Informe() = std::move(informe); }

TItemAlternativa* CrearItemAlternativa() { return new TItemAlternativa(); }

// Takes the pointer by reference and clears it, so a second call on the same slot does nothing
// harmful and the slot can be refilled.
void LiberarItemAlternativa(TItemAlternativa*& item) {
  delete item;
  item = nullptr;
}

// Allocates without throwing and gives null after reporting the lack of memory, so the caller must
// test the result. The pointer is then owned by the caller until LiberarItemTraduccion.
TItemTraduccion* CrearItemTraduccion() {
  auto* item = new (std::nothrow) TItemTraduccion();
  if (item == nullptr) Informar(kSinMemoria, "error");
  return item;
}

void LiberarItemTraduccion(TItemTraduccion*& item) {
  delete item;
  item = nullptr;
}

// The setters and getters of both item kinds accept a null item and do nothing. Texts are cut to
// kMaxTextoDeItem on the way in.
void PonerTextoItemAlternativa(TItemAlternativa* item, const char* texto) {
  if (item != nullptr) item->Texto = Recortado(texto, kMaxTextoDeItem);
}
void PonerMarcaItemAlternativa(TItemAlternativa* item, uint8_t marca) {
  if (item != nullptr) item->VariasPalabras = marca;
}
void PonerRegistroItemAlternativa(TItemAlternativa* item, const TRegistroPalabra& registro) {
  if (item != nullptr) item->Registro = registro;
}
// With a null item the output keeps whatever it held, so a caller that needs a known value must
// set it beforehand.
void ObtenerTextoItemAlternativa(const TItemAlternativa* item, std::string& texto,
                                 int32_t capacidad) {
  if (item != nullptr) CopiarCapado(item->Texto, texto, capacidad);
}
void ObtenerMarcaItemAlternativa(const TItemAlternativa* item, uint8_t& marca) {
  if (item != nullptr) marca = item->VariasPalabras;
}
void ObtenerRegistroItemAlternativa(const TItemAlternativa* item, TRegistroPalabra& registro) {
  if (item != nullptr) registro = item->Registro;
}
void PonerTextoItemTraduccion(TItemTraduccion* item, const char* texto) {
  if (item != nullptr) item->Texto = Recortado(texto, kMaxTextoDeItem);
}
void PonerPosicionItemTraduccion(TItemTraduccion* item, int32_t posicion) {
  if (item != nullptr) item->Posicion = posicion;
}
void ObtenerTextoItemTraduccion(const TItemTraduccion* item, std::string& texto,
                                int32_t capacidad) {
  if (item != nullptr) CopiarCapado(item->Texto, texto, capacidad);
}
// Gives 0 for a null item, unlike the getters above, which leave their output alone.
int32_t ObtenerPosicionItemTraduccion(const TItemTraduccion* item) {
  return item == nullptr ? 0 : item->Posicion;
}

// Refilling discards the former records and resets the tables together, so no index from an
// earlier word survives. The new record list is made before the word's senses are looked up: a
// word without senses yields an empty list, not a null one.
void LlenarListaDeAlternativas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t palabra, TListaDeAlternativas* lista) {
  if (lista == nullptr) return;
  TerminarListaDeBusqueda(lista->Registros);
  lista->Registros = new TDLLList(0, true, false, false);
  lista->Entradas.fill(TEntradaDeAlternativa{});
  lista->ItemAEntrada.fill(kSinAlternativa);
  lista->HayCategoria.fill(0);
  TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
  if (acepciones == nullptr) return;
  Llenado llenado(*lista);
  // Senses that cover several words go first, so their entries come first in the list and are kept
  // when it fills up. Entries of other parts of speech are added in the single-word pass alone,
  // after the closer matches of the longer senses.
  for (const bool multipalabra : {true, false}) {
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      const TAcepcion* a = AcepcionDeLista(acepciones, j);
      if (a == nullptr) continue;
      const TRegAcepcion& r = a->Registro();
      if ((r.PalabrasExtra > 0) != multipalabra) continue;
      if (!EsEntrada(r.PosicionInglesa)) {
        AgregarAlternativaDeTexto(llenado, r);
      } else {
        AgregarAlternativasDeEntrada(contexto, estado, llenado, r, !multipalabra);
      }
    }
  }
}

// Returns how many items were made, at most the size of the span. The old items are released even
// when there is no list. ItemAEntrada is rewritten on each call, so an item index is good just for
// the latest category shown.
int32_t LlenarItemsDeAlternativas(TArchivosDiccionario* contexto, TListaDeAlternativas* lista,
                                  int32_t categoria, std::span<TItemAlternativa*> items,
                                  uint8_t mostrarSentido, uint8_t opcionDeDiccionario,
                                  uint8_t direccion) {
  for (TItemAlternativa*& item : items) LiberarItemAlternativa(item);
  if (lista == nullptr) return 0;
  lista->ItemAEntrada.fill(kSinAlternativa);
  if (lista->Registros == nullptr) return 0;
  std::size_t n = 0;
  for (int32_t k = 0; k < lista->Registros->Count() && k < kMaxAlternativas; ++k) {
    if (lista->Entradas[static_cast<std::size_t>(k)].Categoria != categoria) continue;
    if (n >= items.size()) break;
    TRegistroPalabra r;
    if (!lista->Registros->GetRecord(k, r)) continue;
    std::string texto(TextoDePalabra(r));
    // A record with position -1 and no text stands for a word left without translation, and needs
    // a label to be visible.
    if (r.Posicion == -1 && texto.empty()) {
      texto = mostrarSentido != 0 ? "Null" : kAnulado;
    } else if (mostrarSentido != 0) {
      // Shows the best synonym in place of the entry's own word. If there is none, or it cannot be
      // read or is empty, the entry's word stays as the text.
      TRegistroPalabra sinonimo;
      TRegistroPalabra* destino = &sinonimo;
      if (r.MejorSinonimo > 0 && r.Posicion > 0 && contexto != nullptr &&
          DictionaryLibrary.LeerPosicion != nullptr &&
          DictionaryLibrary.LeerPosicion(contexto, direccion != 0, r.MejorSinonimo, &destino) &&
          sinonimo.Palabra[0] != '\0') {
        texto = TextoDePalabra(sinonimo);
      }
    } else if (r.Posicion > 0) {
      // When no translation is found the entry's own word is shown, so the item is not left blank.
      TRegistroPalabra traduccion;
      if (SacarPrimeraTraduccion(contexto, direccion, r.Posicion, r.ParteDeLaOracion, traduccion,
                                 1, opcionDeDiccionario)) {
        texto = TextoDePalabra(traduccion);
      }
    }
    TItemAlternativa* item = CrearItemAlternativa();
    PonerTextoItemAlternativa(item, texto.c_str());
    PonerRegistroItemAlternativa(item, r);
    // Counts the words of the entry, not of the text shown: an entry of two words gets the mark
    // even if its translation is a single one.
    PonerMarcaItemAlternativa(
        item, ContarPalabras(std::string(TextoDePalabra(r)).c_str(), direccion) > 1 ? 1 : 0);
    // The item number and the record number drift apart as other categories are skipped. If
    // records 0, 2 and 5 match, items 0, 1 and 2 map to 0, 2 and 5.
    lista->ItemAEntrada[n] = static_cast<uint8_t>(k);
    items[n++] = item;
  }
  return static_cast<int32_t>(n);
}

// Returns the number of items made; 0 when the dictionary functions are not available or the entry
// cannot be read. Old items are released in every case.
int32_t LlenarItemsDeTraduccion(TArchivosDiccionario* contexto, const TRegistroPalabra& registro,
                                std::span<TItemTraduccion*> items, uint8_t direccion,
                                uint8_t opcionDeDiccionario) {
  for (TItemTraduccion*& item : items) LiberarItemTraduccion(item);
  std::size_t n = 0;
  // False once no further item fits or can be made.
  auto agregar = [&](const std::string& texto, int32_t posicion) {
    if (n >= items.size()) return false;
    TItemTraduccion* item = CrearItemTraduccion();
    if (item == nullptr) return false;
    PonerTextoItemTraduccion(item, texto.c_str());
    PonerPosicionItemTraduccion(item, posicion);
    items[n++] = item;
    return true;
  };
  // A record that is no dictionary entry has nothing to look up, so its own text is its one
  // translation, or the annulled label if it is empty.
  if (!EsEntrada(registro.Posicion)) {
    const std::string titulo(TextoDePalabra(registro));
    agregar(titulo.empty() ? kAnulado : titulo, registro.Posicion);
    return static_cast<int32_t>(n);
  }
  TRegistroPalabra entrada;
  TRegistroPalabra* destino = &entrada;
  if (contexto == nullptr || DictionaryLibrary.LeerPosicion == nullptr ||
      DictionaryLibrary.SacarTraducciones == nullptr ||
      DictionaryLibrary.TerminarTraduccion == nullptr ||
      !DictionaryLibrary.LeerPosicion(contexto, direccion != 0, registro.Posicion, &destino)) {
    return 0;
  }
  // The position is set again from the request, so the key handed to the translation search is
  // certain to carry it, whatever the read left there.
  entrada.Posicion = registro.Posicion;
  TDLLList clave(0, true, false, false);
  clave.Insert(entrada);
  TDLLList* traducciones = DictionaryLibrary.SacarTraducciones(
      contexto, direccion != 0, &clave, -1, false, false, opcionDeDiccionario != 0, nullptr, 0);
  if (traducciones == nullptr) return 0;
  bool nombrePropio = false;
  for (int32_t k = 0; traducciones->RecordItems() && k < traducciones->Count(); ++k) {
    TRegistroPalabra t;
    if (!traducciones->GetRecord(k, t)) continue;
    if (!agregar(std::string(TextoDePalabra(t)), t.Posicion)) break;
    // Direction 0 judges the entry looked up, any other the translation found. For a noun of
    // subcategory 5 the entry's own word is offered too, right after the translation that
    // triggered it and with the same position; the flag keeps it from being added twice.
    const TRegistroPalabra& juzgado = direccion == 0 ? entrada : t;
    if (!nombrePropio && juzgado.ParteDeLaOracion == PartOfSpeech::Noun &&
        juzgado.Subcategoria == 5) {
      nombrePropio = true;
      if (!agregar(std::string(TextoDePalabra(entrada)), t.Posicion)) break;
    }
  }
  // The loop leaves by break when the span is full or an item cannot be made, so this release is
  // reached on those paths as well.
  DictionaryLibrary.TerminarTraduccion(&traducciones);
  return static_cast<int32_t>(n);
}

// Returns the index of the new sense to use, or -1 after reporting why there is none. A previous
// sense outside the list is allowed: the new ones then inherit the defaults of an empty record.
int32_t InsertarAcepcionElegida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TColeccion* acepciones, uint8_t /*direccion*/,
                                uint8_t verboComoAdjetivo, const char* texto,
                                int32_t posicionTraduccion, const TRegistroPalabra& registro,
                                int32_t acepcionAnterior) {
  if (acepciones == nullptr) return -1;
  const TAcepcion* anterior = AcepcionDeLista(acepciones, acepcionAnterior);
  const TLegado legado = TLegado::De(anterior != nullptr ? anterior->Registro() : TRegAcepcion{});
  TRegistroPalabra entrada = registro;
  // A verb that served as an agent noun or a -ble adjective is looked up again as that part of
  // speech. This also steers the call below to InsertarOtra, where the derived form is built,
  // instead of to the conjugation.
  if (legado.MarcaAgente != 0) {
    entrada.ParteDeLaOracion = PartOfSpeech::Noun;
  } else if (legado.MarcaAble != 0) {
    entrada.ParteDeLaOracion = PartOfSpeech::Adjective;
  }
  // The count before inserting marks where the new senses start; everything from here on may be
  // adjusted or removed.
  const int32_t desde = acepciones->Count;
  const bool hecho =
      entrada.ParteDeLaOracion == PartOfSpeech::Verb
          ? InsertarVerbo(contexto, estado, acepciones, legado, entrada, posicionTraduccion, desde)
          : InsertarOtra(contexto, estado, acepciones, legado, entrada, texto, posicionTraduccion,
                         legado.MarcaAble != 0 || verboComoAdjetivo != 0, desde);
  if (!hecho) {
    Informar(kSinInsercion, kTituloError);
    return -1;
  }
  int32_t resultado = -1;
  const uint8_t buscada = CategoriaDeAlternativa(legado.Categoria);
  for (int32_t j = desde; j < acepciones->Count; ++j) {
    TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
    // The snapshot is taken after the insertion has finished changing the sense, so that it
    // reflects the inherited fields and the derived translation.
    TomarInstantaneaAcepcion(r);
    // The first new sense of the old category is chosen, while the loop goes on so that the rest
    // get their snapshot too.
    if (resultado < 0 && CategoriaDeAlternativa(r.Categoria) == buscada) resultado = j;
  }
  if (resultado < 0) {
    // Senses that can stand for no reading of the word would only linger.
    while (acepciones->Count > desde) QuitarAcepcion(acepciones, acepciones->Count - 1);
    Informar(kSinParteDeOracion, kTituloError);
  }
  return resultado;
}

// Finds the sense to choose in three ways: by text for a record without an entry, by entry and
// translation for the others, and by inserting a new sense when that fails. Changes to the word's
// state start after a sense is settled, so the early returns leave its letter and selection as
// they were.
TResultadoDeAlternativa AplicarAlternativaElegida(TArchivosDiccionario* contexto,
                                                  TRegGlobalIng* estado,
                                                  const TListaDeAlternativas& lista,
                                                  bool silencioso, int32_t posicionTraduccion,
                                                  const char* texto, int32_t indiceDeItem,
                                                  int32_t& palabra,
                                                  const TRegistroPalabra& registro) {
  TResultadoDeAlternativa res{1, 0, 1};
  TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
  if (acepciones == nullptr || acepciones->Count == 0) {
    res.Hallada = 0;
    return res;
  }
  const std::string titulo(TextoDePalabra(registro));
  const uint8_t parte = registro.ParteDeLaOracion;
  // Accepts a sense when the categories are equal, 20 apart, or of the same kind once folded. With
  // category 2, senses of 2 and 22 both pass; with 10, any verb code does.
  auto deLaCategoria = [](const TRegAcepcion& r, uint8_t categoria) {
    return r.Categoria == categoria || r.Categoria == categoria + 20 ||
           CategoriaDeAlternativa(r.Categoria) == CategoriaDeAlternativa(categoria);
  };
  int32_t elegida = -1;
  if (!EsEntrada(registro.Posicion)) {
    for (int32_t j = 0; j < acepciones->Count && elegida < 0; ++j) {
      const TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
      // Positions -1 and -113 are shared by many senses, so the saved translation, compared
      // without regard to case, tells them apart.
      if (r.PosicionInglesa == registro.Posicion && deLaCategoria(r, parte) &&
          IgualesSinMayusculas(TextoDe(r.TraduccionGuardada), titulo.c_str())) {
        elegida = j;
      }
    }
    if (elegida < 0) {
      res.Hallada = 0;
      if (!silencioso) Informar(kTextoNoHallado, kTituloError);
      return res;
    }
  } else {
    // The entry the item came from, as the list recorded it.
    TEntradaDeAlternativa origen{registro.Posicion, CategoriaDeAlternativa(parte)};
    // Without a usable item index the picked record itself serves as its origin. The second bound,
    // on the stored value, does the same for a slot that maps to no record.
    if (indiceDeItem >= 0 && indiceDeItem < kMaxAlternativas) {
      const uint8_t k = lista.ItemAEntrada[static_cast<std::size_t>(indiceDeItem)];
      if (k < kMaxAlternativas) origen = lista.Entradas[k];
    }
    // A simple past of category 10 that covers no extra words is preferred over any other sense
    // with the same entry and translation, which the general search below would otherwise take in
    // list order.
    if (parte == PartOfSpeech::Verb) {
      for (int32_t j = 0; j < acepciones->Count && elegida < 0; ++j) {
        const TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
        if (r.Tiempo == tiempo::kPreterito && r.Categoria == 10 && r.PalabrasExtra == 0 &&
            r.PosicionInglesa == registro.Posicion && r.PosicionTraduccion == posicionTraduccion) {
          elegida = j;
        }
      }
    }
    // The sense of this very entry and translation; else one the entry's
    // alternative came from, of its category, which gets the picked
    // translation as a new sense.
    int32_t delOrigen = -1;
    for (int32_t j = 0; j < acepciones->Count && elegida < 0; ++j) {
      const TRegAcepcion& r = AcepcionDeLista(acepciones, j)->Registro();
      if (r.PosicionInglesa == registro.Posicion && r.PosicionTraduccion == posicionTraduccion &&
          deLaCategoria(r, origen.Categoria)) {
        elegida = j;
      } else if (delOrigen < 0 && r.PosicionInglesa == origen.Posicion &&
                 deLaCategoria(r, origen.Categoria)) {
        delOrigen = j;
      }
    }
    if (elegida < 0) {
      int32_t anterior = delOrigen;
      // With no sense to inherit from, the first one serves as the model. The result is marked as
      // not found, yet the insertion goes ahead and the new sense is still applied. A record with
      // RasgoIngles2 equal to 13 gets no message.
      if (anterior < 0) {
        anterior = 0;
        res.Hallada = 0;
        if (!silencioso && registro.RasgoIngles2 != 13) Informar(kEntradaNoHallada, kTituloError);
      }
      elegida = InsertarAcepcionElegida(contexto, estado, acepciones, 1, 0, texto,
                                        posicionTraduccion, registro, anterior);
      if (elegida < 0) {
        res.Hallada = 0;
        return res;
      }
    }
  }

  TRegAcepcion& r = AcepcionDeLista(acepciones, elegida)->Registro();
  // The stored category loses its 20 for good, since the tests and the letter below work on the
  // plain code: 22 becomes 2, whose letter is C.
  if (r.Categoria >= 20 && r.Categoria != 255) r.Categoria = static_cast<uint8_t>(r.Categoria - 20);
  // A noun of subcategory 5 takes the picked text even when its sense already existed, as its own
  // word is also offered as a translation. The saved copy changes along with it so that both
  // agree.
  if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 5 && texto != nullptr &&
      std::string(texto) != kAnulado) {
    r.Traduccion.AssignPChar(texto);
    r.TraduccionGuardada.AssignPChar(texto);
  }
  const uint8_t j = static_cast<uint8_t>(elegida);
  // Read before the scope change below, so that the last step depends on the extra words the sense
  // had when it was chosen.
  const uint8_t extra = r.PalabrasExtra;
  // A verb covering several words gets the letter K and is set as both chosen and preselected; the
  // scope change of the other branch is not run for it.
  if (r.Categoria == PartOfSpeech::Verb && r.PalabrasExtra > 0) {
    estado->LetraLexica[palabra] = 'K';
    estado->AcepcionElegida[palabra] = j;
    estado->AcepcionPreseleccionada[palabra] = j;
  } else {
    // The letter follows the category, 0 giving A and 2 giving C; 255, no category, gives a comma.
    estado->LetraLexica[palabra] = r.Categoria == 255 ? ',' : static_cast<char>('A' + r.Categoria);
    // The former selection must be read before it is overwritten, as the scope change needs both.
    // It is skipped when nothing changed or when the old value is no index of this list.
    const uint8_t vieja = estado->AcepcionPreseleccionada[palabra];
    estado->AcepcionPreseleccionada[palabra] = j;
    if (vieja != j && vieja < acepciones->Count) {
      uint8_t verboDividido = 0;
      res.AlcanceCambiado =
          CambiarAlcanceDeAcepcion(contexto, estado, palabra, elegida, vieja, verboDividido, 0) ? 1
                                                                                              : 0;
    }
  }
  if (extra > 0) PonerValorAuxiliarPrimeraAcepcion(estado, palabra, elegida);
  return res;
}

}  // namespace parlino
