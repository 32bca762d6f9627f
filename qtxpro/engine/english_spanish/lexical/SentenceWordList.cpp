/*
 * Rewrites three parallel lists in place (working tokens, source tokens, readings) and then
 * assembles the parser's word list from them. ConstruirListaDePalabras runs the passes in a fixed
 * order: quoted passages are marked and lose their quote words, bracketed passages and hyphen
 * compounds move to the tail, and the final walk skips words covered by a multiword reading. The
 * passes share the sentence state, where PalabrasPrincipales separates the main sentence from the
 * tail and InicioDeGrupo keeps where each group stood. AjustarCategoriasPorNivel is a separate
 * step that hides weaker readings in the state's own lists.
 */
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/SentenceWordList.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"

namespace parlino {
namespace {

// An offset instead of a deletion: a hidden reading stays in its list and no longer equals its
// category, but subtracting 20 gives the category back.
constexpr uint8_t kOcultar = 20;

// The list returned is still owned by `lecturas`. The index is narrowed to 16 bits, so a negative
// one would turn into a large position.
TColeccion* Lista(const TColeccion* lecturas, int32_t i) {
  return static_cast<TColeccion*>(lecturas->ObtenerEn(static_cast<uint16_t>(i)));
}

// Gives a reference into the stored reading, so assigning through it changes the list itself. Both
// the list and the entry must exist; nothing is checked here.
TRegAcepcion& Sentido(const TColeccion* lista, int32_t j) {
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// The first reading of word i, or null for a word without readings.
const TRegAcepcion* Primera(const TColeccion* lecturas, int32_t i) {
  const TColeccion* l = Lista(lecturas, i);
  return (l == nullptr || l->Count == 0) ? nullptr : &Sentido(l, 0);
}

TFicha* Ficha(const TColeccion* fichas, int32_t i) {
  return fichas == nullptr ? nullptr
                           : static_cast<TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

// Compares the whole text byte by byte. A word without readings, or a first reading without text,
// matches nothing.
bool TextoDePrimeraEs(const TColeccion* lecturas, int32_t i, const char* texto) {
  const TRegAcepcion* r = Primera(lecturas, i);
  return r != nullptr && r->TextoIngles.Data != nullptr &&
         std::string_view(r->TextoIngles.Data) == texto;
}

bool PrimeraEsGuion(const TColeccion* lecturas, int32_t i) {
  const TRegAcepcion* r = Primera(lecturas, i);
  return r != nullptr && EsTiraGuion(r->TextoIngles);
}

bool PrimeraConGuion(const TColeccion* lecturas, int32_t i) {
  const TRegAcepcion* r = Primera(lecturas, i);
  return r != nullptr && r->ConGuion != 0;
}

bool TieneLetra(const TColeccion* lecturas, int32_t i, char letra, uint8_t sub = 255) {
  return BuscarAcepcionDeCategoria(lecturas, i, letra, sub) >= 0;
}

// A missing token or a token without text gives an empty string, so callers can join and measure
// the result without testing for null.
std::string TextoDeFicha(const TColeccion* fichas, int32_t i) {
  const TFicha* f = Ficha(fichas, i);
  return f == nullptr || f->Texto.Data == nullptr ? "" : f->Texto.Data;
}

// Inserts before `i` (Count appends) a word of one reading, with a token of
// that text and kind in both token lists.
void InsertarPalabra(TColeccion* fichasDeTrabajo, TColeccion* fichasFuente, TColeccion* lecturas,
                     int32_t i, TRegAcepcion&& r, uint8_t tipo, int32_t inicio, int32_t fin,
                     TAcepcion* derivada = nullptr) {
  // The text is copied first because `r` is moved into the reading below and the tokens still need
  // it afterwards.
  const std::string texto = r.TextoIngles.Data == nullptr ? "" : r.TextoIngles.Data;
  auto* lista = new TColeccion(5, 2);
  auto* a = new TAcepcion();
  a->Escribir(std::move(r));
  lista->Agregar(a);
  // The derived reading goes second, so Primera keeps finding `r`. From here the list holds it,
  // and QuitarPalabra deletes it with the others.
  if (derivada != nullptr) lista->Agregar(derivada);
  lecturas->InsertarEn(static_cast<uint16_t>(i), lista);
  // Each token list gets a token of its own, since QuitarPalabra deletes the tokens of the two
  // lists separately.
  for (TColeccion* fichas : {fichasDeTrabajo, fichasFuente}) {
    if (fichas == nullptr) continue;
    auto* f = new TFicha();
    f->Texto.AssignString(texto);
    f->Tipo = tipo;
    f->Inicio = inicio;
    f->Fin = fin;
    f->Longitud = static_cast<uint16_t>(texto.size());
    // A token list shorter than the readings gets the token at its end instead of at a position it
    // does not have.
    fichas->InsertarEn(static_cast<uint16_t>(std::min<int32_t>(i, fichas->Count)), f);
  }
}

// Builds a word that comes from no dictionary entry: the same text on both sides and -1 in all
// three positions. The group number lets the opening and closing "|" of one compound be matched.
TRegAcepcion Marca(const char* texto, uint8_t clase, int32_t grupo) {
  TRegAcepcion r;
  r.TextoIngles.AssignPChar(texto);
  r.Traduccion.AssignPChar(texto);
  r.Categoria = 255;
  r.PosicionInglesa = r.PosicionTraduccion = r.PosicionSinonimo = -1;
  r.ClaseDeSegmento = clase;
  r.DatoDeSegmento = grupo;
  return r;
}

// Removes word i from the three parallel lists and frees it.
void QuitarPalabra(TColeccion* fichasDeTrabajo, TColeccion* fichasFuente, TColeccion* lecturas,
                   int32_t i) {
  for (TColeccion* fichas : {fichasDeTrabajo, fichasFuente}) {
    // Deleting the token and dropping its slot are two steps, because BorrarEn only takes the
    // pointer out of the list; MoverAlFinal depends on that.
    if (TFicha* f = Ficha(fichas, i)) {
      delete f;
      fichas->BorrarEn(static_cast<uint16_t>(i));
    }
  }
  if (TColeccion* l = Lista(lecturas, i)) {
    for (int32_t j = 0; j < l->Count; ++j) delete static_cast<TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(j)));
    delete l;
    lecturas->BorrarEn(static_cast<uint16_t>(i));
  }
}

// Moves word i, with its tokens, to the end of the three lists.
void MoverAlFinal(TColeccion* fichasDeTrabajo, TColeccion* fichasFuente, TColeccion* lecturas,
                  int32_t i) {
  // Only pointers move, so references to the readings stay good. Repeated calls with the same i
  // move a run in order: from a b c d, two calls with i = 1 give a c d b and then a d b c.
  for (TColeccion* c : {fichasDeTrabajo, fichasFuente, lecturas}) {
    if (c == nullptr || i >= c->Count) continue;
    void* x = c->ObtenerEn(static_cast<uint16_t>(i));
    c->BorrarEn(static_cast<uint16_t>(i));
    c->Agregar(x);
  }
}

// A passage starts at an opening quote token, or at a word whose first reading already has
// MarcaEncierro 1. The quote words are removed and the readings inside carry the signs instead, so
// the later passes see only real words.
void MarcarPasajesEntreComillas(TColeccion* fichasDeTrabajo, TColeccion* fichasFuente,
                                TColeccion* lecturas) {
  int32_t p = 0;
  while (p < lecturas->Count) {
    const TFicha* f = Ficha(fichasDeTrabajo, p);
    const bool comilla = f != nullptr && EsTextoComillaDeApertura(f->Texto);
    const TRegAcepcion* r = Primera(lecturas, p);
    if (!comilla && (r == nullptr || r->MarcaEncierro != 1)) {
      ++p;
      continue;
    }
    // A quote written twice ("««hello»»") is one quote: the passage holds
    // the words, never a passage of its own.
    const auto doble = [&](int32_t k) {
      const TFicha* a = Ficha(fichasDeTrabajo, k);
      const TFicha* b = Ficha(fichasDeTrabajo, k + 1);
      return comilla && a != nullptr && b != nullptr && a->Texto.Data != nullptr && b->Texto.Data != nullptr &&
             std::string_view(a->Texto.Data) == b->Texto.Data;
    };
    while (doble(p)) QuitarPalabra(fichasDeTrabajo, fichasFuente, lecturas, p + 1);
    const int32_t inicio = comilla ? p + 1 : p;
    int32_t cierre = -1;
    // Quotes of another kind opened inside close inside: the passage ends at
    // the quote that closes this one, never at an inner one.
    int32_t dentro = 0;
    for (int32_t k = inicio; k < lecturas->Count; ++k) {
      const TFicha* g = Ficha(fichasDeTrabajo, k);
      if (g == nullptr) continue;
      const bool abre = EsTextoComillaDeApertura(g->Texto);
      const bool cierra = EsTextoComillaDeCierre(g->Texto);
      // A sign that can both open and close is not counted as an inner opening; it falls through
      // to the closing tests below.
      if (comilla && abre && !cierra) {
        ++dentro;
        continue;
      }
      if (cierra && dentro > 0) {
        --dentro;
        continue;
      }
      // A closing sign that fails this test is passed over, and the search goes on to the next
      // one.
      if (cierra && NingunaExpresionLlegaA(lecturas, k, p)) {
        cierre = k;
        break;
      }
    }
    // Without a closing sign the whole pass ends here, and the words from p on get no marks.
    if (cierre < 0) return;
    while (doble(cierre)) QuitarPalabra(fichasDeTrabajo, fichasFuente, lecturas, cierre + 1);
    // Both signs are read now because QuitarPalabra frees their tokens further down. Only the
    // first byte of each is kept.
    const char apertura = Ficha(fichasDeTrabajo, p)->Texto.Data[0];
    const char signoCierre = Ficha(fichasDeTrabajo, cierre)->Texto.Data[0];
    uint8_t marca = 1;
    for (int32_t k = p + 1; k < cierre; ++k) {
      TColeccion* l = Lista(lecturas, k);
      // A NombrePropio of 1 on the first word after p is cleared and remembered as mark 2. This
      // happens before that word is marked, so all words up to the closing sign get the same mark.
      if (k == p + 1) {
        for (int32_t j = 0; j < l->Count; ++j) {
          if (Sentido(l, j).NombrePropio == 1) {
            Sentido(l, j).NombrePropio = 0;
            marca = 2;
          }
        }
      }
      for (int32_t j = 0; j < l->Count; ++j) {
        TRegAcepcion& s = Sentido(l, j);
        s.MarcaEncierro = marca;
        s.SignoApertura = static_cast<uint8_t>(apertura);
        s.SignoCierre = static_cast<uint8_t>(signoCierre);
      }
    }
    // The closing word goes first: removing the higher position leaves p valid for the opening
    // one.
    QuitarPalabra(fichasDeTrabajo, fichasFuente, lecturas, cierre);
    if (comilla) QuitarPalabra(fichasDeTrabajo, fichasFuente, lecturas, p);
    // Continues at the word after the passage. With the opening quote at 2 and the closing one at
    // 5, both removals leave the next word at 4, which is cierre - 1; without an opening quote
    // word only one removal happened and it is at 5. Going back inside would take the fresh marks
    // for new passages.
    p = comilla ? cierre - 1 : cierre;
  }
}

// The longest span of further words among the readings, and the first
// reading that has it.
int32_t MayorExtension(const TColeccion* l, int32_t& indice) {
  // The comparison is strict, so the first of several equal spans wins. A result of 0 also leaves
  // the index at 0, even for an empty list, so callers must check the span before using the index.
  int32_t m = 0;
  indice = 0;
  for (int32_t j = 0; j < l->Count; ++j) {
    if (Sentido(l, j).PalabrasExtra > m) {
      m = Sentido(l, j).PalabrasExtra;
      indice = j;
    }
  }
  return m;
}

// The words p..fin of a hyphen compound move after the main sentence
// between two "|" words (with a "DUMMY" word for some kinds), and one word
// for the whole compound takes their place. `compuesto` counts the compounds
// of the sentence from 1: the output finds a compound's segment as the
// compound-th pair of "|" words, and bracketed passages have none.
void HacerSegmento(TRegGlobalIng* e, TColeccion* fichasDeTrabajo, TColeccion* fichasFuente,
                   TColeccion* lecturas, int32_t p, int32_t fin, uint8_t segmento, bool dummy,
                   int32_t compuesto) {
  // The caller has already checked that the group table has room. The position stored is the one
  // the compound's replacement word will take.
  const int32_t grupo = e->NumeroDeGrupos;
  e->InicioDeGrupo[grupo] = p;
  ++e->NumeroDeGrupos;
  // The source offsets are taken before any word moves, because afterwards p and fin point to
  // other words. A missing last token makes the range empty.
  const TFicha* primera = Ficha(fichasFuente, p);
  const TFicha* ultima = Ficha(fichasFuente, fin);
  const int32_t inicio = primera != nullptr ? primera->Inicio : 0;
  const int32_t final = ultima != nullptr ? ultima->Fin : inicio;
  // The opening mark is appended before the words, so that the words moved next line up behind it.
  InsertarPalabra(fichasDeTrabajo, fichasFuente, lecturas, lecturas->Count, Marca("|", segmento, grupo),
                  tipo_ficha::kCorchete, inicio, inicio);
  std::string texto;
  const TColeccion* ultimaLista = Lista(lecturas, fin);
  int32_t nombreMayor = -1, nombre = -1;
  // Looks for two nouns in the last word: the first one of any kind, which feeds the derived
  // reading, and the first with a subcategory above 3, which can lend its features to the whole
  // compound.
  for (int32_t j = 0; j < ultimaLista->Count; ++j) {
    const TRegAcepcion& r = Sentido(ultimaLista, j);
    if (r.Categoria != PartOfSpeech::Noun) continue;
    if (nombre < 0) nombre = j;
    if (nombreMayor < 0 && r.Subcategoria > 3) nombreMayor = j;
  }
  TRegAcepcion base;
  const bool conNombreMayor = nombreMayor >= 0;
  if (conNombreMayor) CopiarAcepcion(base, Sentido(ultimaLista, nombreMayor));
  TAcepcion* derivada = nullptr;
  if (nombre >= 0) {
    derivada = CrearAcepcionDerivada(e, static_cast<const TAcepcion*>(ultimaLista->ObtenerEn(
                                              static_cast<uint16_t>(nombre))),
                                     'H', 255, 255, 255);
  }
  // Position p is used on every turn because each move pulls the next word of the chain into it.
  // The words are joined with hyphens on the way, and PalabrasPrincipales drops by one per word.
  for (int32_t k = p; k <= fin; ++k) {
    if (!texto.empty()) texto += "-";
    texto += TextoDeFicha(fichasDeTrabajo, p);
    if (TColeccion* l = Lista(lecturas, p); l != nullptr && l->Count > 0) {
      Sentido(l, 0).ClaseDeSegmento = segmento;
    }
    MoverAlFinal(fichasDeTrabajo, fichasFuente, lecturas, p);
    --e->PalabrasPrincipales;
  }
  // Here p is already the word after the chain. Without a noun of subcategory above 3, or when
  // "'s" follows, the compound becomes an adjective of subcategory 11 and any copied noun features
  // are dropped.
  if (!conNombreMayor || TextoDeFicha(fichasDeTrabajo, p) == "'s") {
    base = TRegAcepcion();
    base.Categoria = PartOfSpeech::Adjective;
    base.ParteDeLaOracion = PartOfSpeech::Adjective;
    base.Subcategoria = 11;
  }
  base.TextoIngles.AssignString(texto);
  base.Traduccion.AssignString(texto);
  base.PosicionInglesa = base.PosicionTraduccion = -1;
  base.MarcaDeSegmento = static_cast<uint8_t>(compuesto);
  base.ClaseDeSegmento = segmento;
  TomarInstantaneaAcepcion(base);
  if (derivada != nullptr) {
    // The derived noun takes the compound's spelling and loses its dictionary positions, since it
    // no longer stands for the last word alone.
    TRegAcepcion& d = derivada->Registro();
    d.TextoIngles.AssignString(texto);
    d.PosicionInglesa = d.PosicionTraduccion = -1;
  }
  InsertarPalabra(fichasDeTrabajo, fichasFuente, lecturas, p, std::move(base), tipo_ficha::kPalabra,
                  inicio, final, derivada);
  // The replacement counts as one main word: a chain of three in a sentence of eight leaves 8 - 3
  // + 1 = 6 main words.
  ++e->PalabrasPrincipales;
  if (dummy) {
    // The extra noun sits after the moved words and before the closing mark, with an empty source
    // range at the end of the compound.
    TRegAcepcion d = Marca("DUMMY", segmento, -1);
    d.Categoria = PartOfSpeech::Noun;
    d.Subcategoria = 1;
    TomarInstantaneaAcepcion(d);
    InsertarPalabra(fichasDeTrabajo, fichasFuente, lecturas, lecturas->Count, std::move(d),
                    tipo_ficha::kPalabra, final, final);
  }
  // The closing mark shares the group number with the opening one but has segment class 0, which
  // tells the two apart.
  InsertarPalabra(fichasDeTrabajo, fichasFuente, lecturas, lecturas->Count, Marca("|", 0, grupo),
                  tipo_ficha::kCorchete, final, final);
}

// The verb entries of a hyphenated verb written as a chain: the headword as
// written ("double-check"), with the last word's reading text, or without
// the ending of its form ("double-checked", "ice-skating").
TDLLList* BuscarVerboConGuion(TArchivosDiccionario* contexto, const std::string& conLectura,
                              const std::string& escrito, uint8_t agregadas) {
  // The order is a preference, as the first candidate with entries wins. The reading-based
  // spelling comes first because cutting an ending can lose a letter: "ice-skating" gives
  // "ice-skat".
  std::vector<std::string> candidatos{conLectura, escrito};
  for (const char* fin : {"ing", "ed", "d", "s"}) {
    const std::size_t n = std::string_view(fin).size();
    // At least three characters must remain after the cut. Several endings can apply at once:
    // "double-checked" yields both "double-check" and "double-checke".
    if (escrito.size() > n + 2 && escrito.compare(escrito.size() - n, n, fin) == 0) {
      candidatos.push_back(escrito.substr(0, escrito.size() - n));
    }
  }
  for (const std::string& c : candidatos) {
    TDLLList* l = BuscarPalabraLista(contexto, 1, c.c_str(), 0, kFiltroDeVerbos, agregadas);
    // A list with entries passes to the caller, which has to release it; an empty result is
    // released before the next candidate is tried.
    if (l != nullptr && l->Count() > 0) return l;
    TerminarListaDeBusqueda(l);
  }
  return nullptr;
}

// "double-checked": a hyphen chain p..fin whose last word is a conjugated
// verb and whose words spell a hyphenated verb becomes that verb, one word
// at p with the last word's tense and person. False when it is no such verb.
bool UnirVerboConGuion(TArchivosDiccionario* contexto, TRegGlobalIng* e, TColeccion* fichasDeTrabajo,
                       TColeccion* fichasFuente, TColeccion* lecturas, int32_t p, int32_t fin,
                       uint8_t patron) {
  const TColeccion* ultima = Lista(lecturas, fin);
  const TRegAcepcion* verbo = nullptr;
  for (int32_t j = 0; ultima != nullptr && j < ultima->Count && verbo == nullptr; ++j) {
    if (Sentido(ultima, j).Categoria == kCategoriaVerbo) verbo = &Sentido(ultima, j);
  }
  // All three returns of false come before any list is changed, so ApartarGrupos can go on to
  // treat the chain as a compound.
  if (contexto == nullptr || verbo == nullptr) return false;
  std::string unido;
  for (int32_t k = p; k <= fin; ++k) {
    if (k > p) unido += '-';
    unido += TextoDeFicha(fichasDeTrabajo, k);
  }
  // Cuts the last word off and keeps the hyphen: "double-checked" leaves "double-", and adding the
  // reading text "check" gives "double-check".
  const std::string inicio = unido.substr(0, unido.size() - TextoDeFicha(fichasDeTrabajo, fin).size());
  if (!EsInicioDeVerboConGuion(contexto, unido.data())) return false;
  ListaDeBusqueda entradas(BuscarVerboConGuion(
      contexto, inicio + (verbo->TextoIngles.Data != nullptr ? verbo->TextoIngles.Data : ""), unido,
      e->PalabrasDeUsuarioPrimero));
  if (entradas.lista == nullptr) return false;
  const uint8_t tiempoVerbal = verbo->Tiempo;
  const uint8_t persona = verbo->Persona;
  // The words after the first one, in the same unit as PalabrasExtra, so the two can be compared
  // and subtracted directly.
  const int32_t extra = fin - p;
  TColeccion* primera = Lista(lecturas, p);
  // Only the readings that reach past the chain stay.
  for (int32_t j = primera->Count - 1; j >= 0; --j) {
    // A reading that ends exactly on the last word stays as well. In a chain of three words, extra
    // is 2: a reading with PalabrasExtra 1 goes and one with 2 stays. The loop runs backwards so
    // that deletions do not shift the entries still to be checked.
    if (Sentido(primera, j).PalabrasExtra < extra) {
      delete static_cast<TAcepcion*>(primera->ObtenerEn(static_cast<uint16_t>(j)));
      primera->BorrarEn(static_cast<uint16_t>(j));
    }
  }
  TOpcionesDeAcepciones o;
  o.Texto = unido.c_str();
  o.Patron = patron;
  o.TipoMayusculas = primera->Count > 0 ? Sentido(primera, 0).NombrePropio : 0;
  uint8_t propio = 0;
  AgregarAcepcionesEspeciales(contexto, e, entradas.lista, primera, o, propio);
  // The count is fixed beforehand because the loop appends participle adjectives, which must not
  // be processed as verbs again.
  const int32_t cuenta = primera->Count;
  for (int32_t j = 0; j < cuenta; ++j) {
    TRegAcepcion& r = Sentido(primera, j);
    // The chain is about to become one word, so spans shrink by the words it absorbs: with extra
    // 2, a span of 3 becomes 1. Readings just added with a span of 0 are held at 0.
    r.PalabrasExtra = static_cast<uint8_t>(std::max(0, r.PalabrasExtra - extra));
    if (r.Categoria != PartOfSpeech::Verb) continue;
    r.Categoria = kCategoriaVerbo;
    r.Persona = persona;
    r.Tiempo = tiempoVerbal;
    r.Numero = persona == 3 ? 1 : 0;
    r.DeGerundio = tiempoVerbal == tiempo::kGerundio ? 1 : 0;
    TomarInstantaneaAcepcion(r);
    // Only past forms with a translation go on to get the adjective reading.
    if (tiempoVerbal != tiempo::kPreterito || r.Traduccion.Data == nullptr) continue;
    // A past form is a participle too: "a double-checked list".
    TPeticionDeConjugacion pedido;
    pedido.Verbo = r.Traduccion.Data;
    pedido.Clase = r.NumeroTraduccion;
    pedido.Tiempo = tiempo::kParticipio;
    pedido.Atributos = {r.AtributoTraduccion1, r.AtributoTraduccion2, r.AtributoTraduccion3,
                        r.AtributoTraduccion4};
    const std::string participio = FormaDeTabla(Conjugar(contexto, pedido).Tabla, 1);
    TAcepcion* adjetivo = CrearAcepcionDerivada(
        e, static_cast<const TAcepcion*>(primera->ObtenerEn(static_cast<uint16_t>(j))), 'A', 11, 0, 0);
    adjetivo->Registro().Traduccion.AssignString(participio);
    adjetivo->Registro().Tiempo = tiempo::kParticipio;
    primera->Agregar(adjetivo);
  }
  // The merged token takes the end offset of the last token, so this has to run before that token
  // is removed below.
  for (TColeccion* fichas : {fichasDeTrabajo, fichasFuente}) {
    TFicha* f = Ficha(fichas, p);
    const TFicha* ultimaFicha = Ficha(fichas, fin);
    if (f == nullptr) continue;
    f->Texto.AssignString(unido);
    if (ultimaFicha != nullptr) f->Fin = ultimaFicha->Fin;
  }
  // Removes the same position each time, since the following words close up after every removal.
  for (int32_t k = p + 1; k <= fin; ++k) QuitarPalabra(fichasDeTrabajo, fichasFuente, lecturas, p + 1);
  return true;
}

// Parenthesised, braced and dash-enclosed passages move after the main
// sentence; InicioDeGrupo keeps where each was taken out. A hyphen chain
// that spells a verb becomes that verb.
void ApartarGrupos(TArchivosDiccionario* contexto, TRegGlobalIng* e, TColeccion* fichasDeTrabajo,
                   TColeccion* fichasFuente, TColeccion* lecturas, uint8_t patron) {
  // Words at or beyond PalabrasPrincipales are the tail. Each move lowers this limit, which keeps
  // the loop from scanning passages it has already moved.
  e->PalabrasPrincipales = lecturas->Count;
  e->NumeroDeGrupos = 0;
  int32_t compuestos = 0;
  int32_t p = 0;
  while (p < e->PalabrasPrincipales) {
    int32_t clase = 0;
    // Classes 1 to 3 need a closing partner; class 4 is a hyphen chain and needs at least one more
    // main word after p.
    if (TextoDePrimeraEs(lecturas, p, "(")) clase = 1;
    else if (TextoDePrimeraEs(lecturas, p, "{")) clase = 2;
    else if (PrimeraEsGuion(lecturas, p)) clase = 3;
    else if (PrimeraConGuion(lecturas, p) && p + 1 < e->PalabrasPrincipales) clase = 4;
    if (clase == 0) {
      ++p;
      continue;
    }
    // Past the last group the table holds, passages and compounds stay in
    // place; a hyphenated verb makes no group and is still joined.
    const bool sinGrupos = e->NumeroDeGrupos >= TablaAcotada<int32_t, 51>::Ultimo() + 1;
    if (clase == 4) {
      // The chain ends at the first word without the hyphen mark, or at the
      // last word of the sentence.
      int32_t fin = p;
      while (fin + 1 < e->PalabrasPrincipales && PrimeraConGuion(lecturas, fin)) ++fin;
      // Such a pair keeps the whole chain as separate words and skips past it, without trying a
      // verb or a compound.
      if (TieneLetra(lecturas, p, 'A', 8) && TieneLetra(lecturas, p + 1, 'H')) {
        p = fin + 1;
        continue;
      }
      if (UnirVerboConGuion(contexto, e, fichasDeTrabajo, fichasFuente, lecturas, p, fin, patron)) {
        // UnirVerboConGuion shortens the lists but not this count, so the absorbed words are taken
        // off here.
        e->PalabrasPrincipales -= fin - p;
        ++p;
        continue;
      }
      int32_t indice = 0;
      const int32_t m = MayorExtension(Lista(lecturas, p), indice);
      // A multiword reading that covers the chain is preferred to a compound. With p = 3 and fin =
      // 5, a span of 2 reaches 5 and the scan resumes at 6; a span of 1 stops at 4 and the chain
      // is still classified.
      if (m > 0 && p + m >= fin) {
        p += m + 1;
        continue;
      }
      int32_t segmento = 0;
      // A class of 0 means that the chain is not moved out. The classes tested on the next line
      // also get the "DUMMY" word.
      ClasificarSegmento(lecturas, segmento, fin, p);
      const bool dummy = segmento == 1 || segmento == 2 || segmento == 5 || segmento == 8;
      // Three or four words are added: a sentence at the end of the tables
      // keeps its compound as it stands.
      if (segmento == 0 || sinGrupos || lecturas->Count + (dummy ? 4 : 3) > kMaxPalabrasPorOracion) {
        p = fin + 1;
        continue;
      }
      HacerSegmento(e, fichasDeTrabajo, fichasFuente, lecturas, p, fin, static_cast<uint8_t>(segmento), dummy,
                    ++compuestos);
      ++p;
      continue;
    }
    // A bracket closes the passage only at its own depth: "((The house))"
    // moves whole, not up to its first ")".
    int32_t fin = -1;
    // Starts at 1 for the bracket at p: "((The house))" counts 2, then 1, then 0 at the outer
    // bracket. Dashes do not nest, so the next dash closes at once.
    int32_t abiertos = 1;
    for (int32_t k = p + 1; k < e->PalabrasPrincipales && fin < 0; ++k) {
      if ((clase == 1 && TextoDePrimeraEs(lecturas, k, "(")) ||
          (clase == 2 && TextoDePrimeraEs(lecturas, k, "{"))) {
        ++abiertos;
      } else if ((clase == 1 && TextoDePrimeraEs(lecturas, k, ")")) ||
                 (clase == 2 && TextoDePrimeraEs(lecturas, k, "}")) ||
                 (clase == 3 && PrimeraEsGuion(lecturas, k))) {
        if (--abiertos == 0) fin = k;
      }
    }
    // An unclosed sign stays as an ordinary word, and the scan goes on inside it, where a complete
    // passage can still be found.
    if (fin < 0 || sinGrupos) {
      ++p;
      continue;
    }
    // The position is recorded before the move and counts only words still in the main sentence,
    // because earlier groups have already been taken out.
    e->InicioDeGrupo[e->NumeroDeGrupos] = p;
    ++e->NumeroDeGrupos;
    // Both enclosing signs move with their passage. Class 0 on the first reading sets these words
    // apart from the words of a hyphen compound, which carry a nonzero class.
    for (int32_t k = p; k <= fin; ++k) {
      if (TColeccion* l = Lista(lecturas, p); l != nullptr && l->Count > 0) {
        Sentido(l, 0).ClaseDeSegmento = 0;
      }
      MoverAlFinal(fichasDeTrabajo, fichasFuente, lecturas, p);
      --e->PalabrasPrincipales;
    }
    ++p;
  }
}

bool TieneVerboConjugado(const TColeccion* l) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    if (Sentido(l, j).Categoria == kCategoriaVerbo) return true;
  }
  return false;
}

// Walks the words and adds the reading list of each word that no earlier expression covers. The
// lists are shared, so a reading deleted here disappears from `lecturas` too.
void ArmarListaDePalabras(TRegGlobalIng* e, TColeccion* lecturas, TColeccion* acepciones) {
  e->NumeroDeSegmentos = 0;
  if (e->PermitirExpresiones == 0) {
    for (int32_t p = 0; p < lecturas->Count; ++p) acepciones->Agregar(Lista(lecturas, p));
    return;
  }
  e->InicioDeSegmentos = e->PalabrasPrincipales;
  int32_t p = 0;
  while (p < lecturas->Count) {
    // Translates group starts from word positions to positions in the new list. A group taken out
    // at word 5, after one word was absorbed by an expression, starts at entry 4.
    while (e->NumeroDeSegmentos < e->NumeroDeGrupos &&
           e->NumeroDeSegmentos < TablaAcotada<int32_t, 52>::Ultimo() + 1 &&
           e->InicioDeGrupo[e->NumeroDeSegmentos] == p) {
      e->InicioDeSegmento[e->NumeroDeSegmentos] = acepciones->Count;
      ++e->NumeroDeSegmentos;
    }
    TColeccion* l = Lista(lecturas, p);
    acepciones->Agregar(l);
    int32_t m = 0;
    for (;;) {
      int32_t indice = 0;
      m = MayorExtension(l, indice);
      bool todasMultipalabra = true;
      for (int32_t j = 0; j < l->Count; ++j) {
        if (Sentido(l, j).PalabrasExtra == 0) todasMultipalabra = false;
      }
      // Drops the longest reading when its Complemento is 5 and a conjugated verb follows its
      // span, provided the word also has a one-word reading. That condition keeps the list from
      // becoming empty, and the loop then tests the next longest.
      if (m >= 1 && !todasMultipalabra && Sentido(l, indice).Complemento == 5 &&
          p + m + 1 < lecturas->Count && TieneVerboConjugado(Lista(lecturas, p + m + 1))) {
        delete static_cast<TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(indice)));
        l->BorrarEn(static_cast<uint16_t>(indice));
        continue;
      }
      break;
    }
    if (m < 1) {
      ++p;
      continue;
    }
    int32_t suma = 0;
    int32_t j = 1;
    for (;; ++j) {
      if (p + j >= lecturas->Count) break;
      // A following word may count as more than one. For a span of 3, a word counting 2 and then
      // one counting 1 reach the sum at j = 2, so only two entries are skipped.
      suma += PalabrasDeLecturaSimple(Lista(lecturas, p + j));
      if (suma >= m) break;
    }
    // When the sentence ends before the span is used up, j is one past the last word; the minimum
    // keeps the subtraction to words that exist.
    const int32_t dejadas = std::min(j, lecturas->Count - 1 - p);
    p += j + 1;
    e->InicioDeSegmentos -= dejadas;
  }
}

}  // namespace

// Gives 0 for a null list, and also for a word that has only multiword readings.
int32_t PalabrasDeLecturaSimple(const TColeccion* lista) {
  int32_t mayor = 0;
  for (int32_t k = 0; lista != nullptr && k < lista->Count; ++k) {
    const TRegAcepcion& r = Sentido(lista, k);
    if (r.PalabrasExtra == 0 && r.TextoIngles.Data != nullptr) {
      mayor = std::max(mayor, ContarPalabras(r.TextoIngles.Data, 1));
    }
  }
  return mayor;
}

// A lower NivelDeUso is the better one, so the category with the higher minimum loses.
void AjustarCategoriasPorNivel(TRegGlobalIng* estado) {
  TColeccion* lecturas = estado == nullptr ? nullptr : estado->LecturasPorPalabra;
  if (lecturas == nullptr) return;
  bool trasArticulo = false;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    const bool esteArticulo = [&] {
      for (int32_t j = 0; j < l->Count; ++j) {
        if (Sentido(l, j).Categoria == PartOfSpeech::Article) return true;
      }
      return false;
    }();
    // The word after an article keeps all its readings, but whether it has an article reading
    // itself still decides about the word that follows.
    if (trasArticulo) {
      trasArticulo = esteArticulo;
      continue;
    }
    trasArticulo = esteArticulo;
    // 100 stands for a category without readings. The three minimums are taken before anything is
    // hidden, so the later comparisons all use the original levels.
    int32_t verbo = 100, sustantivo = 100, adjetivo = 100;
    bool adverbioRaro = false, todasAdverbio = l->Count > 0;
    for (int32_t j = 0; j < l->Count; ++j) {
      const TRegAcepcion& r = Sentido(l, j);
      if (r.Categoria == kCategoriaVerbo) verbo = std::min<int32_t>(verbo, r.NivelDeUso);
      if (r.Categoria == PartOfSpeech::Noun) sustantivo = std::min<int32_t>(sustantivo, r.NivelDeUso);
      if (r.Categoria == PartOfSpeech::Adjective) adjetivo = std::min<int32_t>(adjetivo, r.NivelDeUso);
      if (r.Categoria == PartOfSpeech::Adverb && r.NivelDeUso > 1) adverbioRaro = true;
      if (r.Categoria != PartOfSpeech::Adverb) todasAdverbio = false;
    }
    const auto ocultar = [&](uint8_t categoria, bool soloRaros) {
      for (int32_t j = 0; j < l->Count; ++j) {
        TRegAcepcion& r = Sentido(l, j);
        // Multiword readings are never hidden. A reading hidden earlier no longer matches its
        // category, so losing two comparisons does not add the offset twice.
        if (r.Categoria != categoria || r.PalabrasExtra != 0) continue;
        if (soloRaros && r.NivelDeUso <= 1) continue;
        r.Categoria = static_cast<uint8_t>(r.Categoria + kOcultar);
        r.ParteDeLaOracion = static_cast<uint8_t>(r.ParteDeLaOracion + kOcultar);
      }
    };
    // A word whose readings are all adverbs keeps its rare ones, as it would otherwise have
    // nothing visible left.
    if (!todasAdverbio && adverbioRaro) ocultar(PartOfSpeech::Adverb, true);
    const auto competir = [&](int32_t a, uint8_t ca, int32_t b, uint8_t cb) {
      // A missing category or equal levels hide nothing. With verb 1, adjective 2 and noun 3, the
      // verb beats both others; with verb and noun both at 2, both stay.
      if (a == 100 || b == 100 || a == b) return;
      ocultar(a > b ? ca : cb, false);
    };
    competir(verbo, kCategoriaVerbo, sustantivo, PartOfSpeech::Noun);
    competir(verbo, kCategoriaVerbo, adjetivo, PartOfSpeech::Adjective);
    competir(adjetivo, PartOfSpeech::Adjective, sustantivo, PartOfSpeech::Noun);
  }
}

void ConstruirListaDePalabras(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              TColeccion* fichasDeTrabajo, TColeccion* fichasFuente,
                              TColeccion* lecturas, TColeccion*& acepciones, uint8_t patron) {
  // On this return `acepciones` is left as the caller passed it.
  if (estado == nullptr || lecturas == nullptr) return;
  // Has to come first, because removing quote words shifts positions and would upset the group
  // starts and the main word count recorded by the next pass.
  MarcarPasajesEntreComillas(fichasDeTrabajo, fichasFuente, lecturas);
  ApartarGrupos(contexto, estado, fichasDeTrabajo, fichasFuente, lecturas, patron);
  acepciones = new TColeccion(20, 5);
  // Comes last because the new list points to the reading lists themselves, which the earlier
  // passes may still delete. The lists must therefore be freed through only one of the two owners.
  ArmarListaDePalabras(estado, lecturas, acepciones);
}

}  // namespace parlino
