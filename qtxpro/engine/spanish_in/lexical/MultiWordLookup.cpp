/*
 * Turns the dictionary entries found for one text into readings of a sentence word. The entries
 * are copied out of the lookup list, then filtered in memory: a suffix filter applies when the
 * text was reached by cutting a suffix, and an expression filter drops linking expressions and
 * sets some noun or adjective expressions aside. What survives goes to
 * ConstruirLecturasDeCategoria, which gets the caller's reading collection. That collection is
 * also an input: its earlier readings help decide whether an expression is wanted, and its first
 * reading carries the note about one set aside. The words already in the sentence state's
 * TablaOriginal supply the left context.
 */
#include "qtxpro/engine/spanish_in/lexical/MultiWordLookup.h"

#include <cstring>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/lexical/VerbFormLookup.h"

namespace parlino {
namespace {

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// Expression-mode entries that are relative or linking words, never one
// reading of the word they start at.
bool EsExpresionDeEnlace(const TRegistroPalabra& w) {
  const uint8_t parte = w.ParteDeLaOracion;
  const char* p = w.Palabra;
  auto es = [&](std::initializer_list<const char*> formas) {
    for (const char* f : formas) {
      if (Igual(p, f)) return true;
    }
    return false;
  };
  const bool pronombre = parte == PartOfSpeech::Pronoun;
  const bool adverbio = parte == PartOfSpeech::Adverb;
  const bool conjuncion = parte == PartOfSpeech::Conjunction;
  // The accented letters are written as single-byte codes, so these literals hold one byte per
  // character; retyping them as UTF-8 would change what is compared.
  if ((pronombre || adverbio) && es({"a qui\xE9n", "a qui\xE9nes", "a qu\xE9", "a d\xF3nde"}))
    return true;
  if (conjuncion && es({"a el que", "al que", "a la que", "a las que", "a los que"})) return true;
  if ((pronombre || conjuncion) && es({"el que", "la que", "lo que"})) return true;
  if (conjuncion && es({"con lo que", "a lo que", "con lo cual", "por lo cual", "todo el que",
                        "toda la que", "todo lo que", "todos los que", "todas las que"})) {
    return true;
  }
  // Only the first two characters are compared, so an adverb entry such as "y entonces" matches
  // whatever follows the blank.
  if (adverbio && CompararInicioConApostrofos(p, "y ", 2) == 0) return true;
  return parte == PartOfSpeech::Preposition && Igual(p, "para no");
}

// The filters of a text reached by cutting a suffix.
bool PasaFiltroDeSufijo(const TRegistroPalabra& w, uint8_t banderas) {
  const bool sustantivo = w.ParteDeLaOracion == PartOfSpeech::Noun;
  // Bit 0x04 keeps only nouns with Genero 3, bit 0x08 lets adverbs through and bit 0x10 keeps only
  // nouns.
  if ((banderas & 0x04) != 0 && !(sustantivo && w.Genero == 3)) return false;
  if ((banderas & 0x08) == 0 && w.ParteDeLaOracion == PartOfSpeech::Adverb) return false;
  if ((banderas & 0x10) != 0 && !sustantivo) return false;
  // The low two bits reject nouns of the opposite gender; 0 and 3 test nothing. With flags 0x12, a
  // noun of Genero 1 fails, while one of Genero 2 or 3 passes.
  const uint8_t genero = banderas & 0x03;
  if (sustantivo && genero == 1 && w.Genero == 2) return false;
  if (sustantivo && genero == 2 && w.Genero == 1) return false;
  return true;
}

bool EsSustantivoMasAdjetivoInicial(TArchivosDiccionario* contexto, const TRegGlobalEsp* e,
                                    const char* texto) {
  // Holds only while TablaOriginal has no entries, so the noun plus adjective exception stops
  // applying once a word has been stored.
  if (e->TablaOriginal != nullptr && e->TablaOriginal->Count > 0) return false;
  if (ContarPalabras(texto, 0) != 2 || contexto == nullptr ||
      DictionaryLibrary.ExistePalabra == nullptr) {
    return false;
  }
  std::string primera = texto;
  const std::size_t blanco = primera.find(' ');
  if (blanco == std::string::npos) return false;
  // The rest keeps its leading blank until the erase below: "casa blanca" gives "casa" and "
  // blanca", then "blanca".
  std::string resto = primera.substr(blanco);
  primera.resize(blanco);
  resto.erase(0, resto.find_first_not_of(' '));
  return DictionaryLibrary.ExistePalabra(contexto, primera.c_str(), false, PartOfSpeech::Noun,
                                         false, nullptr) &&
         DictionaryLibrary.ExistePalabra(contexto, resto.c_str(), false, PartOfSpeech::Adjective,
                                         false, nullptr);
}

// The context that asks for a noun or adjective expression although its
// first word stands alone: a verb with a clitic at the word, or an article
// or determiner before it.
bool ContextoPideExpresion(const TRegGlobalEsp* e, const TColeccion* lecturas) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->ParteDeOracion == PartOfSpeech::Verb && (l->Clitico1 != 0 || l->Cliticos != 0))
      return true;
  }
  const TColeccion* tabla = e->TablaOriginal;
  // The last stored entry is taken as the preceding word; without a table, or with an empty one,
  // the index is -1.
  const int32_t anterior = tabla == nullptr ? -1 : tabla->Count - 1;
  if (BuscarLecturaPorLetra(tabla, anterior, 'I', 255) != -1) return true;
  for (uint8_t sub = 2; sub <= 7; ++sub) {
    if (BuscarLecturaPorLetra(tabla, anterior, 'A', sub) != -1) return true;
  }
  return false;
}

void AnotarExpresionApartada(TColeccion* lecturas, const TRegistroPalabra& w,
                             const TOpcionesDeCategoria& o) {
  TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0);
  // With no reading to carry the note nothing is recorded, yet the caller still drops the
  // expression.
  if (primera == nullptr) return;
  primera->NotaDeExpresion = 1;
  primera->PosicionDeNota = w.Posicion;
  primera->PalabrasDeNota = static_cast<uint8_t>(ContarPalabras(w.Palabra, 0));
  primera->ParteDeNota = w.ParteDeLaOracion;
  primera->PluralDeNota = o.MarcaPlural ? 1 : 0;
  primera->FemeninoDeNota = o.MarcaFemenina ? 1 : 0;
}

}  // namespace

// TODO(BuscarExpresionMultipalabra): not built yet; answers "nothing decided".
bool BuscarExpresionMultipalabra(TArchivosDiccionario*, const char*, int32_t, int32_t,
                                 const TColeccion*, int32_t, std::string& expresion,
                                 int32_t& palabras, bool, uint8_t, bool&, bool&) {
  expresion.clear();
  palabras = 0;
  return false;
}

bool CrearLecturasDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              const char* texto, int32_t palabra, TColeccion* lecturas,
                              bool modoExpresion, uint8_t codigoDeSufijo, uint8_t banderasDeSufijo,
                              const TOpcionesDeCategoria& opciones) {
  if (contexto == nullptr || estado == nullptr || texto == nullptr || *texto == '\0') return false;
  TDLLList* lista = BuscarPalabraLista(contexto, 0, texto, 0, 0, estado->TraduccionesDeUsuarioPrimero);
  std::vector<TRegistroPalabra> registros;
  // Records are copied by value because the list is released before the filtering starts.
  for (int32_t k = 0; lista != nullptr && lista->RecordItems() && k < lista->Count(); ++k) {
    TRegistroPalabra w;
    if (lista->GetRecord(k, w)) registros.push_back(w);
  }
  TerminarListaDeBusqueda(lista);

  // Visited from the last entry to the first, as the entries are dropped.
  for (std::size_t k = registros.size(); k-- > 0;) {
    const TRegistroPalabra& w = registros[k];
    bool quitar = codigoDeSufijo > 0 && !PasaFiltroDeSufijo(w, banderasDeSufijo);
    if (!quitar && modoExpresion) {
      const bool nominal = w.ParteDeLaOracion == PartOfSpeech::Noun ||
                           w.ParteDeLaOracion == PartOfSpeech::Adjective;
      if (nominal && PrimeraPalabraTieneFormas(contexto, w.Palabra) &&
          !EsSustantivoMasAdjetivoInicial(contexto, estado, w.Palabra) &&
          !ContextoPideExpresion(estado, lecturas)) {
        // Each note overwrites the one before. As the walk runs backwards, if entries 0 and 2 are
        // both set aside, the note of entry 0 remains.
        AnotarExpresionApartada(lecturas, w, opciones);
        quitar = true;
      } else if (EsExpresionDeEnlace(w)) {
        quitar = true;
      }
    }
    // Must stay the last step of the pass, since erasing invalidates the reference w; entries with
    // lower indexes keep their places.
    if (quitar) registros.erase(registros.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // A false result can still leave a note on the first reading, when all the entries were set
  // aside or dropped.
  if (registros.empty()) return false;
  // The caller's options are constant, so a copy takes the suffix code and flags, replacing
  // whatever those two fields held.
  TOpcionesDeCategoria o = opciones;
  o.GradoDiminutivo = codigoDeSufijo;
  o.RasgoDiminutivo = banderasDeSufijo;
  return ConstruirLecturasDeCategoria(contexto, estado, texto, registros, lecturas, palabra, o);
}

}  // namespace parlino
