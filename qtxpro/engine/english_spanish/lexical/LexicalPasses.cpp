/*
 * Adjusts the candidate readings of an English sentence through separate passes that work in place
 * on the sentence state. LecturasPorPalabra holds one inner list per word, and each inner list
 * holds that word's senses in order of preference. The passes insert a word, move words, reorder
 * senses, delete them or change their grammar fields. Those that insert or move words also change
 * token lists, so that the same index keeps meaning the same word. Each pass does nothing when the
 * state or its list is null, and none calls another, so the order is up to the caller.
 */
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/LexicalPasses.h"

#include <array>
#include <string>
#include <utility>

#include "common/DLLList.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CompoundJoining.h"
#include "qtxpro/engine/english_spanish/lexical/SentenceWordList.h"

namespace parlino {
namespace {

// An index outside the sentence gives null, which lets the passes ask for the word before the
// first or after the last and treat it as absent.
TColeccion* Lista(const TColeccion* listas, int32_t i) {
  return (listas == nullptr || i < 0 || i >= listas->Count)
             ? nullptr
             : static_cast<TColeccion*>(listas->ObtenerEn(static_cast<uint16_t>(i)));
}

// Returns a reference into the stored sense, so edits take effect in the list. The index is not
// checked, and the reference dies when Liberar removes that sense.
TRegAcepcion& Sentido(const TColeccion* lista, int32_t j) {
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// Frees the sense and closes its slot. Later senses move down one place, which is why loops that
// call this run from the end.
void Liberar(TColeccion* lista, int32_t j) {
  delete static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
  lista->BorrarEn(static_cast<uint16_t>(j));
}

bool TodoMayusculas(const TRegAcepcion& r) {
  return r.TextoIngles.Data != nullptr && ObtenerTipoDeMayusculas(r.TextoIngles.Data) == 2;
}

bool AlgunaEnMayusculas(const TColeccion* l) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    if (TodoMayusculas(Sentido(l, j))) return true;
  }
  return false;
}

TFicha* NuevaFicha(const char* texto, const TFicha* junto) {
  auto* f = new TFicha();
  f->Texto.AssignPChar(texto);
  f->Tipo = tipo_ficha::kPalabra;
  f->Longitud = 1;
  // Start and end both take the neighbour's end, so the new token has a place in the source order
  // but spans none of its text.
  if (junto != nullptr) f->Inicio = f->Fin = junto->Fin;
  return f;
}

}  // namespace

// Gives a figure written with "$" a separate noun after it, so "$100" is followed by a word
// "dollar" with its own reading.
void InsertarDolarTrasCifra(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  TColeccion* lecturas = estado->LecturasPorPalabra;
  // The last word too: "he has $100" keeps its dollars.
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    const TColeccion* l = Lista(lecturas, i);
    bool cifraConDolar = false;
    for (int32_t j = 0; j < l->Count && !cifraConDolar; ++j) {
      const TRegAcepcion& r = Sentido(l, j);
      cifraConDolar = r.Categoria == PartOfSpeech::Adjective && r.Subcategoria == 8 &&
                      r.TextoAnexo.Data != nullptr && std::string(r.TextoAnexo.Data) == "$";
    }
    // The per-word tables end at the last word slot: a full sentence keeps
    // its words as they are.
    if (!cifraConDolar || lecturas->Count >= kMaxPalabrasPorOracion) continue;
    int32_t posicion = -1;
    {
      ListaDeBusqueda entradas(BuscarPalabraLista(contexto, 1, "dollar", 0, 0,
                                                  estado->PalabrasDeUsuarioPrimero));
      AlgunRegistro(entradas.lista, [&](const TRegistroPalabra& r) {
        // The first entry found is enough. If there is none the position stays at -1 and the
        // sentence is left as it was.
        posicion = r.Posicion;
        return true;
      });
    }
    if (posicion < 0) continue;
    TRegAcepcion r;
    r.TextoIngles.AssignPChar("dollar");
    // This text remains as the translation when the dictionary entry yields no Spanish below.
    r.Traduccion.AssignPChar("dummy");
    r.Categoria = PartOfSpeech::Noun;
    r.ParteDeLaOracion = PartOfSpeech::Noun;
    r.Subcategoria = 1;
    // A position of zero or more is what EsDelDiccionario tests, so the inserted noun counts as a
    // dictionary word and not as a made-up one.
    r.PosicionInglesa = posicion;
    r.PosicionTraduccion = -1;
    r.PosicionSinonimo = -1;
    r.Numero = r.NumeroConcordancia = 1;
    {
      TRegistroPalabra t;
      if (SacarPrimeraTraduccionDeEntradaInglesa(contexto, posicion, PartOfSpeech::Noun, t, 1,
                                                 estado->PalabrasDeUsuarioPrimero)) {
        r.Traduccion.AssignPChar(t.Palabra);
        r.PosicionTraduccion = t.Posicion;
        r.GeneroTraduccion = r.Genero = t.Genero == 2 ? 2 : 1;
        const TRegAcepcion& cifra = Sentido(l, 0);
        const std::string texto = cifra.TextoIngles.Data != nullptr ? cifra.TextoIngles.Data : "";
        // The exact text "1" keeps the singular and any other figure takes the plural: "$1" stays
        // at 1, "$100" becomes 2.
        if (texto != "1") r.Numero = r.NumeroConcordancia = 2;
      }
    }
    TomarInstantaneaAcepcion(r);
    auto* nueva = new TColeccion(5, 2);
    auto* a = new TAcepcion();
    a->Escribir(std::move(r));
    nueva->Agregar(a);
    lecturas->InsertarEn(static_cast<uint16_t>(i + 1), nueva);
    // Both token lists get a placeholder at the same index as the new reading; without it the
    // words after the figure would be one place off from their tokens.
    for (TColeccion* fichas : {estado->ListaDeTokens2, estado->ListaDeTokens}) {
      if (fichas == nullptr || i >= fichas->Count) continue;
      const auto* junto = static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
      fichas->InsertarEn(static_cast<uint16_t>(i + 1), NuevaFicha("DUMMY", junto));
    }
    // Steps over the inserted noun, so the next turn looks at the word that followed the figure.
    ++i;
  }
}

// Moves a verb to the right past as many words as its OpcionDeFlexion3 says, one swap at a time.
// With a value of 2, the verb V in V A B ends up last, as A B V.
void AdelantarParticulasVerbales(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  TColeccion* lecturas = estado->LecturasPorPalabra;
  TColeccion* fuente = estado->ListaDeTokens;
  for (int32_t i = 0; i + 1 < lecturas->Count; ++i) {
    const TColeccion* l = Lista(lecturas, i);
    int32_t saltadas = 0;
    for (int32_t j = 0; j < l->Count; ++j) {
      if (Sentido(l, j).Categoria == kCategoriaVerbo) {
        // The first verb sense decides for the word; a value of 0 leaves the word where it is.
        saltadas = Sentido(l, j).OpcionDeFlexion3;
        break;
      }
    }
    // i advances together with k, so it keeps pointing at the verb after each swap, and the outer
    // loop resumes beyond the verb's new place without handling it twice.
    for (int32_t k = 0; k < saltadas && i + 1 < lecturas->Count; ++k, ++i) {
      // The pointers change places in both lists, so tokens and readings stay matched and no sense
      // is copied or freed.
      for (TColeccion* c : {fuente, lecturas}) {
        if (c == nullptr || i + 1 >= c->Count) continue;
        void* a = c->ObtenerEn(static_cast<uint16_t>(i));
        c->PonerEn(static_cast<uint16_t>(i), c->ObtenerEn(static_cast<uint16_t>(i + 1)));
        c->PonerEn(static_cast<uint16_t>(i + 1), a);
      }
      TColeccion* atras = Lista(lecturas, i);
      // The word just passed loses its senses except those of the kinds tested below. The count
      // test always leaves one: if none qualifies, the first sense survives because the loop runs
      // from the end.
      for (int32_t j = atras->Count - 1; j >= 0 && atras->Count > 1; --j) {
        const TRegAcepcion& r = Sentido(atras, j);
        if (r.Categoria == 2 || (r.Categoria == 1 && r.Subcategoria == 1) ||
            EsPuntuacionDeComa(r.TextoIngles)) {
          continue;
        }
        Liberar(atras, j);
      }
    }
  }
}

// In a run of neighbouring words that have an all-capitals sense, brings those senses to the front
// from the second word on. The first word of a run is not reordered, since the word before it does
// not qualify.
void OrdenarAcepcionesEnMayusculas(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  bool anterior = false;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    const bool esta = AlgunaEnMayusculas(l);
    if (esta && anterior) {
      int32_t destino = 0;
      // The move keeps the relative order in both groups: with capitals in B and D, the list a B c
      // D becomes B a c D and then B D a c. A sense moves only towards the front, so the positions
      // still to be visited are undisturbed.
      for (int32_t j = 0; j < l->Count; ++j) {
        if (!TodoMayusculas(Sentido(l, j))) continue;
        void* a = l->ObtenerEn(static_cast<uint16_t>(j));
        l->BorrarEn(static_cast<uint16_t>(j));
        l->InsertarEn(static_cast<uint16_t>(destino++), a);
      }
    }
    anterior = esta;
  }
}

namespace {

// A missing list, index or text reads as an empty string, so comparisons at the edges of the
// sentence simply fail.
std::string TextoIngles(const TColeccion* l, int32_t j) {
  return (l == nullptr || j < 0 || j >= l->Count || Sentido(l, j).TextoIngles.Data == nullptr)
             ? std::string()
             : std::string(Sentido(l, j).TextoIngles.Data);
}

// A negative subcategory accepts any, and a null list has no senses.
bool TieneSentido(const TColeccion* l, uint8_t categoria, int32_t subcategoria = -1) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    const TRegAcepcion& r = Sentido(l, j);
    if (r.Categoria == categoria && (subcategoria < 0 || r.Subcategoria == subcategoria)) return true;
  }
  return false;
}

constexpr int32_t kConjuncionCopulativa = 1;  // the subcategory of "and"
constexpr int32_t kConjuncionSubordinante = 2;  // "that", "if", "when"

// A negative position marks a sense that does not come from an entry, such as a name reading made
// from a capital letter.
bool EsDelDiccionario(const TRegAcepcion& r) { return r.PosicionInglesa >= 0; }

bool EsNombreDeLaPersona(const TRegAcepcion& r) {
  return r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 5;
}

// An article, a verb or a personal pronoun: words such as "Will" or "May"
// that only their capital makes look like names.
bool TieneLecturaComun(const TColeccion* l) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    const TRegAcepcion& r = Sentido(l, j);
    if (r.Categoria == PartOfSpeech::Article || r.Letra() == 'J' || r.Letra() == 'K' ||
        (r.Categoria == PartOfSpeech::Pronoun && r.Subcategoria == 1)) {
      return true;
    }
  }
  return false;
}

// The word's first sense reads `signo`, or the punctuation met before the
// word ends with it.
bool Sigue(const TColeccion* lecturas, int32_t i, char signo) {
  // For the first word the previous list is null and reads as empty, so just the word's own
  // attached punctuation can match.
  const std::string previa = TextoIngles(Lista(lecturas, i - 1), 0);
  if (previa.size() == 1 && previa[0] == signo) return true;
  const TColeccion* l = Lista(lecturas, i);
  const char* anexo = (l != nullptr && l->Count > 0) ? Sentido(l, 0).TextoAnexo.Data : nullptr;
  return anexo != nullptr && *anexo != '\0' && anexo[std::string(anexo).size() - 1] == signo;
}

// Moves sense j to the front or to the end of the list.
void MoverSentido(TColeccion* l, int32_t j, bool alFrente) {
  void* s = l->ObtenerEn(static_cast<uint16_t>(j));
  l->BorrarEn(static_cast<uint16_t>(j));
  // The sense is already out of the list here, so Count is the position just past the remaining
  // last sense.
  l->InsertarEn(static_cast<uint16_t>(alFrente ? 0 : l->Count), s);
}

}  // namespace

// Decides for each word with a name reading whether that reading stays and where it ranks. Names
// that rest on a meaningless capital are deleted; the others are moved before or after the
// ordinary readings. Words are settled from left to right, so a word sees its left neighbours
// already resolved and its right ones still untouched.
void ResolverNombresPropios(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  const bool propias = estado->PalabrasSonPropias != 0;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    const TColeccion* previa = Lista(lecturas, i - 1);
    const TColeccion* siguiente = Lista(lecturas, i + 1);
    if (TieneSentido(l, PartOfSpeech::Noun, 1) && !HayAcepcionDelDiccionario(l) &&
        (!HayAcepcionDelDiccionario(previa) || TextoIngles(previa, 0) == "," ||
         TieneSentido(previa, PartOfSpeech::Conjunction, kConjuncionCopulativa) ||
         !HayAcepcionDelDiccionario(siguiente))) {
      RecodificarPorcentaje(l);
    }
    if (!TieneSentido(l, PartOfSpeech::Noun, 5)) continue;
    // Where a capital says nothing: at the start of the sentence or of a
    // quotation, after a dash or an opening parenthesis.
    const bool trasComilla = Sigue(lecturas, i, '"');
    const bool alInicio = i == 0 || trasComilla || Sigue(lecturas, i, '-');
    const bool posicionSinValor = alInicio || Sigue(lecturas, i, '(');
    // "Bill's car": a possessive makes it a name all the same.
    const std::string palabra = TextoIngles(l, 0);
    const TColeccion* trasSiguiente = Lista(lecturas, i + 2);
    // Separates the possessive from the contraction of "is": in "Bill's car" a noun follows, while
    // in "Bill's a friend" an article follows and the test fails. "there's" is excluded by name.
    // With nothing after the "'s" the word counts as possessive.
    const bool posesivo = CompararConApostrofos(TextoIngles(siguiente, 0).c_str(), "'s") == 0 &&
                          CompararConApostrofos(palabra.c_str(), "there") != 0 &&
                          (TieneSentido(trasSiguiente, PartOfSpeech::Noun) ||
                           !(TieneSentido(trasSiguiente, PartOfSpeech::Article) ||
                             TieneSentido(trasSiguiente, PartOfSpeech::Adverb) ||
                             TieneSentido(trasSiguiente, PartOfSpeech::Adjective))) &&
                          !TieneLecturaComun(l);
    const bool soloPorPosicion = posicionSinValor && !propias && !posesivo;

    // Two different senses are looked for: the first person or place noun that comes from the
    // dictionary, and the first capitalized name that does not.
    int32_t personaOLugar = -1;
    int32_t nombreHecho = -1;
    for (int32_t j = 0; j < l->Count; ++j) {
      const TRegAcepcion& r = Sentido(l, j);
      if (personaOLugar < 0 && EsDelDiccionario(r) && r.Categoria == PartOfSpeech::Noun &&
          (r.Subcategoria == 5 || r.Subcategoria == 4)) {
        personaOLugar = j;
      }
      if (nombreHecho < 0 && !EsDelDiccionario(r) && EsNombreDeLaPersona(r) &&
          ObtenerTipoDeMayusculas(TextoIngles(l, j).c_str()) != 0) {
        nombreHecho = j;
      }
    }

    if (soloPorPosicion && personaOLugar < 0 && HayAcepcionDelDiccionario(l)) {
      // "Old John": the next name (past a conjunction or a comma) keeps a
      // word read as a name, unless the word is an article, a verb or a
      // personal pronoun, which a capital never makes a name ("Let John
      // decide").
      int32_t k = i + 1;
      if (TieneSentido(Lista(lecturas, k), PartOfSpeech::Conjunction) || TextoIngles(Lista(lecturas, k), 0) == ",") ++k;
      const bool otroNombre = TieneSentido(Lista(lecturas, k), PartOfSpeech::Noun, 5);
      if (!(otroNombre && !TieneLecturaComun(l))) {
        // At least one dictionary sense is present on this path, so deleting the made-up names
        // cannot empty the list.
        for (int32_t j = l->Count - 1; j >= 0; --j) {
          if (EsNombreDeLaPersona(Sentido(l, j)) && !EsDelDiccionario(Sentido(l, j))) Liberar(l, j);
        }
      }
      continue;
    }
    // The names go after the word's other readings in running text, before
    // them where a capital says nothing or names are asked for.
    const bool alFinal = !alInicio && estado->NombresPropiosLiterales == 0 && !propias;
    // Pointers are kept in place of the indexes, because moving the first sense shifts the
    // position of the second.
    void* persona = personaOLugar >= 0 ? l->ObtenerEn(static_cast<uint16_t>(personaOLugar)) : nullptr;
    void* hecho = nombreHecho >= 0 ? l->ObtenerEn(static_cast<uint16_t>(nombreHecho)) : nullptr;
    // Moved in this order, the person or place sense stays first of the two.
    const std::array<void*, 2> orden = alFinal ? std::array<void*, 2>{persona, hecho} : std::array<void*, 2>{hecho, persona};
    // Moving to the front, x hecho persona becomes hecho x persona and then persona hecho x.
    // Moving to the end, the reversed order leaves x persona hecho.
    for (void* s : orden) {
      if (s != nullptr) MoverSentido(l, l->BuscarIndice(s), !alFinal);
    }
    if (hecho == nullptr) continue;
    // A run of names before an adjective reads as a modifier too.
    int32_t fin = i + 1;
    while (fin < lecturas->Count && TieneSentido(Lista(lecturas, fin), PartOfSpeech::Noun, 5)) ++fin;
    // At least two names in a row are needed, and the last name of the run never gets the copy,
    // since for it fin equals i + 1. If the run reaches the end of the sentence, the lookup gives
    // null and nothing is added.
    if (fin > i + 1 && TieneSentido(Lista(lecturas, fin), PartOfSpeech::Adjective)) {
      TAcepcion* copia = CrearAcepcionDerivada(estado, static_cast<const TAcepcion*>(hecho), 'A', 11, 255, 255);
      copia->Registro().MarcaDerivada2 = 1;
      l->Agregar(copia);
    }
  }
}

// Records for each sense which word entries it spans: its own index first, then following entries
// until PalabrasExtra words are accounted for. At index 3 with two extra words, single-word
// neighbours give 3, 4, 5; if entry 4 itself counts for two words, the result is 3, 4.
void MarcarPalabrasCubiertas(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    for (int32_t j = 0; j < l->Count; ++j) {
      TRegAcepcion& r = Sentido(l, j);
      // Clears what an earlier run may have stored, so slots beyond the new span do not keep old
      // indexes.
      r.TokensCubiertos = TRegAcepcion::MakeTokensVacios();
      r.TokensCubiertos[0] = i;
      int32_t suma = 0;
      int32_t k = 1;
      while (suma < r.PalabrasExtra && i + k < lecturas->Count && k < kMaxTokensCubiertos) {
        // An entry counts for at least one word; a count of 0 would otherwise make the sense reach
        // one entry too far.
        suma += std::max(PalabrasDeLecturaSimple(Lista(lecturas, i + k)), 1);
        r.TokensCubiertos[static_cast<std::size_t>(k)] = i + k;
        ++k;
      }
    }
  }
}

// Turns the preterite into the imperfect where the translation is exactly "estar", so the past
// reads "estaba" and not "estuvo". It walks AcepcionesPorPalabra, not the list the other passes
// use.
void CorregirFormaDeEstar(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->AcepcionesPorPalabra == nullptr) return;
  const TColeccion* palabras = estado->AcepcionesPorPalabra;
  for (int32_t i = 0; i < palabras->Count; ++i) {
    TColeccion* l = Lista(palabras, i);
    for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
      TRegAcepcion& r = Sentido(l, j);
      if (r.Tiempo == tiempo::kPreterito && r.Traduccion.Data != nullptr &&
          std::string(r.Traduccion.Data) == "estar") {
        r.Tiempo = tiempo::kImperfecto;
      }
    }
  }
}

// Settles "while" in a word that has a conjunction sense: a coordinating sense becomes
// subordinating, and the noun is dropped unless a determiner may precede it, as in "a while".
void LeerWhileComoConjuncion(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    if (l == nullptr || !TieneSentido(l, PartOfSpeech::Conjunction)) continue;
    const TColeccion* previa = Lista(lecturas, i - 1);
    bool determinante = false;
    for (int32_t j = 0; previa != nullptr && j < previa->Count; ++j) {
      const TRegAcepcion& r = Sentido(previa, j);
      // One suitable sense of the previous word is enough, even if that word has other readings.
      // At the start of the sentence there is no previous word and the noun is not protected.
      determinante = determinante || r.Categoria == PartOfSpeech::Article ||
                     (r.Categoria == PartOfSpeech::Adjective && r.Subcategoria >= 2 &&
                      r.Subcategoria <= 5);
    }
    // Runs from the end because senses may be deleted on the way; r must not be used after
    // Liberar.
    for (int32_t j = l->Count - 1; j >= 0; --j) {
      TRegAcepcion& r = Sentido(l, j);
      if (TextoIngles(l, j) != "while") continue;
      if (r.Categoria == PartOfSpeech::Conjunction && r.Subcategoria == kConjuncionCopulativa) {
        r.Subcategoria = kConjuncionSubordinante;
      } else if (r.Categoria == PartOfSpeech::Noun && !determinante && l->Count > 1) {
        Liberar(l, j);
      }
    }
  }
}

// Treats a capitalized nationality with no determiner before it as the name of a language, which
// is masculine in Spanish: "speak Russian" is read this way, "the Russian" is not.
void LeerNacionalidadComoLengua(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    if (l == nullptr) continue;
    bool nacionalidad = false;
    for (int32_t j = 0; j < l->Count; ++j) {
      const TRegAcepcion& r = Sentido(l, j);
      nacionalidad = nacionalidad || (r.Categoria == PartOfSpeech::Adjective && r.Subcategoria == 11 &&
                                      r.TextoIngles.Data != nullptr && ObtenerTipoDeMayusculas(r.TextoIngles.Data) == 1);
    }
    if (!nacionalidad) continue;
    const TColeccion* previa = Lista(lecturas, i - 1);
    bool determinado = false;
    bool trasVerbo = false;
    for (int32_t j = 0; previa != nullptr && j < previa->Count; ++j) {
      const TRegAcepcion& r = Sentido(previa, j);
      // A single article, pronoun or adjective reading of the previous word blocks the change,
      // even when that word can also be a verb.
      determinado = determinado || r.Categoria == PartOfSpeech::Article || r.Categoria == PartOfSpeech::Pronoun ||
                    r.Categoria == PartOfSpeech::Adjective;
      trasVerbo = trasVerbo || r.ParteDeLaOracion == PartOfSpeech::Verb;
    }
    if (determinado) continue;
    for (int32_t j = 0; j < l->Count; ++j) {
      TRegAcepcion& r = Sentido(l, j);
      // Just the singular noun senses of this class change; the adjective that revealed the
      // nationality stays as it is. At the start of a sentence the gender is set but the class is
      // kept, because no verb precedes.
      if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 8 && r.Numero == 1) {
        // As an object it is a thing, with no personal "a"; elsewhere the
        // noun keeps the class whose article a subject takes ("el ruso es").
        if (trasVerbo) r.Subcategoria = 2;
        r.GeneroTraduccion = 1;
        r.Genero = 1;
      }
    }
  }
}

}  // namespace parlino
