/*
 * Edits the sense lists of an analysed English sentence in place through a chain of independent
 * passes over the shared state. Five passes work on LecturasPorPalabra, which holds one list of
 * senses per word, while the last one corrects AcepcionesPorPalabra. Two of them change word
 * positions, by inserting a word or by moving a verb to the right, and repeat the change in token
 * lists so that equal indexes keep meaning the same word. The pass that records covered words
 * stores those indexes, so it has to run after the position changes. Each pass does nothing when
 * the state or its list is null.
 */
#include "qtxpro/engine/english/CategoryTestSteps.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/entry/LexicalPasses.h"

#include <string>
#include <utility>

#include "common/DLLList.h"
#include "qtxpro/engine/english/CompoundJoining.h"
#include "qtxpro/engine/entry/Colecciones.h"
#include "qtxpro/engine/entry/DictionaryWrappers.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseRecords.h"
#include "qtxpro/engine/entry/SentenceWordList.h"
#include "qtxpro/engine/entry/TextUtilities.h"
#include "qtxpro/engine/entry/Tokenizer.h"
#include "qtxpro/engine/entry/WordUtilities.h"

namespace parlino {
namespace {

// An index outside the list gives null, so callers may ask for the neighbours i - 1 and i + 1 at
// the ends of a sentence.
TColeccion* Lista(const TColeccion* listas, int32_t i) {
  return (listas == nullptr || i < 0 || i >= listas->Count)
             ? nullptr
             : static_cast<TColeccion*>(listas->ObtenerEn(static_cast<uint16_t>(i)));
}

// The reference points into the stored sense itself, so writes through it change the sentence, and
// it dies once that sense is freed. Neither the list nor the index is checked.
TRegAcepcion& Sentido(const TColeccion* lista, int32_t j) {
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// Later senses move down one index after the removal, which is why the callers that delete walk
// from the end to the start.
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

// The new token gets an empty span at the end of its neighbour, since it matches no characters of
// the source text.
TFicha* NuevaFicha(const char* texto, const TFicha* junto) {
  auto* f = new TFicha();
  f->Texto.AssignPChar(texto);
  f->Tipo = tipo_ficha::kPalabra;
  f->Longitud = 1;
  if (junto != nullptr) f->Inicio = f->Fin = junto->Fin;
  return f;
}

}  // namespace

// Looks for a word with an adjective sense of subcategory 8 whose attached text is exactly "$",
// and inserts a noun "dollar" right after it. The last word is not examined, because the loop
// needs a following one.
void InsertarDolarTrasCifra(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i + 1 < lecturas->Count; ++i) {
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
        posicion = r.Posicion;
        return true;
      });
    }
    // Without a dictionary entry for "dollar" there is no position to give the new sense, so the
    // sentence stays unchanged.
    if (posicion < 0) continue;
    TRegAcepcion r;
    r.TextoIngles.AssignPChar("dollar");
    r.Traduccion.AssignPChar("dummy");
    r.Categoria = PartOfSpeech::Noun;
    r.ParteDeLaOracion = PartOfSpeech::Noun;
    r.Subcategoria = 1;
    r.PosicionInglesa = posicion;
    r.PosicionTraduccion = -1;
    r.PosicionSinonimo = -1;
    r.Numero = r.NumeroConcordancia = 1;
    // Must come after all the fields are set and before the record is moved into its sense.
    TomarInstantaneaAcepcion(r);
    auto* nueva = new TColeccion(5, 2);
    auto* a = new TAcepcion();
    a->Escribir(std::move(r));
    nueva->Agregar(a);
    lecturas->InsertarEn(static_cast<uint16_t>(i + 1), nueva);
    // Both token lists receive an entry at the same index as the new sense list; a list too short
    // to hold word i is left alone.
    for (TColeccion* fichas : {estado->ListaDeTokens2, estado->ListaDeTokens}) {
      if (fichas == nullptr || i >= fichas->Count) continue;
      const auto* junto = static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
      fichas->InsertarEn(static_cast<uint16_t>(i + 1), NuevaFicha("DUMMY", junto));
    }
    // Steps over the inserted word: with the figure at 0, "dollar" sits at 1 and the loop resumes
    // at 2.
    ++i;
  }
}

// The first verb sense of a word tells, in OpcionDeFlexion3, how many following words must pass in
// front of it. Each step swaps the verb with its right neighbour in the tokens and the senses.
// With a count of 2, V a b becomes a V b and then a b V.
void AdelantarParticulasVerbales(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  TColeccion* lecturas = estado->LecturasPorPalabra;
  TColeccion* fuente = estado->ListaDeTokens;
  for (int32_t i = 0; i + 1 < lecturas->Count; ++i) {
    const TColeccion* l = Lista(lecturas, i);
    int32_t saltadas = 0;
    for (int32_t j = 0; j < l->Count; ++j) {
      if (Sentido(l, j).Categoria == kCategoriaVerbo) {
        saltadas = Sentido(l, j).OpcionDeFlexion3;
        break;
      }
    }
    // Advancing i together with k keeps i on the verb as it moves, so the outer loop continues
    // after its final place and does not move it again.
    for (int32_t k = 0; k < saltadas && i + 1 < lecturas->Count; ++k, ++i) {
      for (TColeccion* c : {fuente, lecturas}) {
        if (c == nullptr || i + 1 >= c->Count) continue;
        void* a = c->ObtenerEn(static_cast<uint16_t>(i));
        c->PonerEn(static_cast<uint16_t>(i), c->ObtenerEn(static_cast<uint16_t>(i + 1)));
        c->PonerEn(static_cast<uint16_t>(i + 1), a);
      }
      TColeccion* atras = Lista(lecturas, i);
      // The word that passed in front keeps only its senses of category 2, of category 1 with
      // subcategory 1, or with comma text. If none qualifies, the first sense survives, so the
      // list is never emptied.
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

// In a word that follows another with an all-capitals sense, moves its own all-capitals senses to
// the front. The first word of such a run keeps its order.
void OrdenarAcepcionesEnMayusculas(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  bool anterior = false;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    const bool esta = AlgunaEnMayusculas(l);
    if (esta && anterior) {
      int32_t destino = 0;
      for (int32_t j = 0; j < l->Count; ++j) {
        if (!TodoMayusculas(Sentido(l, j))) continue;
        void* a = l->ObtenerEn(static_cast<uint16_t>(j));
        l->BorrarEn(static_cast<uint16_t>(j));
        // Inserting at destino, never beyond j, leaves the unvisited senses in place and preserves
        // relative order: a, B, c, D becomes B, D, a, c.
        l->InsertarEn(static_cast<uint16_t>(destino++), a);
      }
    }
    anterior = esta;
  }
}

void ResolverNombresPropios(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    bool sustantivo1 = false;
    for (int32_t j = 0; j < l->Count; ++j) {
      if (Sentido(l, j).Categoria == PartOfSpeech::Noun && Sentido(l, j).Subcategoria == 1) sustantivo1 = true;
    }
    // Recodes a noun unknown to the dictionary only if at least one neighbour has no dictionary
    // sense either. At the sentence ends the absent neighbour is passed as null.
    if (sustantivo1 && !HayAcepcionDelDiccionario(l) &&
        (!HayAcepcionDelDiccionario(Lista(lecturas, i - 1)) ||
         !HayAcepcionDelDiccionario(Lista(lecturas, i + 1)))) {
      RecodificarPorcentaje(l);
    }
    // A capitalised dictionary word at the start of the sentence is no name
    // of its own unless the user says words are names.
    const bool inicio = i == 0;
    if (!inicio || estado->PalabrasSonPropias != 0 || !HayAcepcionDelDiccionario(l)) continue;
    bool lugarOPersona = false;
    for (int32_t j = 0; j < l->Count; ++j) {
      const TRegAcepcion& r = Sentido(l, j);
      // A dictionary noun of subcategory 4 or 5 is enough to keep all the senses of the first
      // word; otherwise its subcategory 5 nouns with a negative dictionary position are deleted.
      if (r.Categoria == PartOfSpeech::Noun && (r.Subcategoria == 4 || r.Subcategoria == 5) &&
          r.PosicionInglesa >= 0) {
        lugarOPersona = true;
      }
    }
    if (lugarOPersona) continue;
    for (int32_t j = l->Count - 1; j >= 0; --j) {
      const TRegAcepcion& r = Sentido(l, j);
      if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 5 && r.PosicionInglesa < 0) Liberar(l, j);
    }
  }
}

// Lists, for each sense, the word indexes it spans, starting with its own. A sense at word 3 with
// PalabrasExtra 2 covers 3, 4 and 5 if the next words count one each, but only 3 and 4 if word 4
// already counts two.
void MarcarPalabrasCubiertas(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr) return;
  const TColeccion* lecturas = estado->LecturasPorPalabra;
  for (int32_t i = 0; i < lecturas->Count; ++i) {
    TColeccion* l = Lista(lecturas, i);
    for (int32_t j = 0; j < l->Count; ++j) {
      TRegAcepcion& r = Sentido(l, j);
      r.TokensCubiertos = TRegAcepcion::MakeTokensVacios();
      r.TokensCubiertos[0] = i;
      int32_t suma = 0;
      int32_t k = 1;
      while (suma < r.PalabrasExtra && i + k < lecturas->Count && k < kMaxTokensCubiertos) {
        // Counting at least one per entry makes the sum advance even when an entry reports zero
        // words.
        suma += std::max(PalabrasDeLecturaSimple(Lista(lecturas, i + k)), 1);
        r.TokensCubiertos[static_cast<std::size_t>(k)] = i + k;
        ++k;
      }
    }
  }
}

void CorregirFormaDeEstar(TRegGlobalIng* estado) {
  if (estado == nullptr || estado->AcepcionesPorPalabra == nullptr) return;
  const TColeccion* palabras = estado->AcepcionesPorPalabra;
  for (int32_t i = 0; i < palabras->Count; ++i) {
    TColeccion* l = Lista(palabras, i);
    for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
      TRegAcepcion& r = Sentido(l, j);
      // Only a translation that is exactly "estar" changes from preterite to imperfect; longer
      // phrases containing it keep their tense.
      if (r.Tiempo == tiempo::kPreterito && r.Traduccion.Data != nullptr &&
          std::string(r.Traduccion.Data) == "estar") {
        r.Tiempo = tiempo::kImperfecto;
      }
    }
  }
}

}  // namespace parlino
