/*
 * Answers questions about the dictionary senses listed for the words of a sentence. Most queries
 * take the word's list through Palabra and let PrimeraQue find the first sense that passes a test,
 * so the order of the senses decides which index comes back, and -1 means none. ClasificarSegmento
 * combines these queries into a code for the shape of a word run. Nothing is kept between calls;
 * only OrdenarResultadosPorCategoria changes a list, and that one holds word records instead of
 * senses.
 */
#include "qtxpro/engine/english_spanish/word_order/SenseListQueries.h"

#include <cstring>
#include <initializer_list>

#include "common/DLLList.h"
#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"

namespace parlino {
namespace {

// Null for a missing collection or an index out of range. PrimeraQue takes null as an empty list,
// so callers can pass unchecked word numbers.
const TColeccion* Palabra(const TColeccion* listas, int32_t a) {
  if (listas == nullptr || a < 0 || a >= listas->Count) return nullptr;
  return static_cast<const TColeccion*>(listas->ObtenerEn(static_cast<uint16_t>(a)));
}

const TRegAcepcion& Sentido(const TColeccion* lista, int32_t j) {
  return static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

// 'J' and 'M' are tested on the verb fields: 'M' is the gerund, 'J' a verb with both tense and
// person below 2. Other letters are compared with the record's own.
bool EsDeLetra(const TRegAcepcion& r, char letra) {
  if (letra == 'J') return r.Categoria == kCategoriaVerbo && r.Tiempo < 2 && r.Persona < 2;
  if (letra == 'M') return r.Categoria == kCategoriaVerbo && r.Tiempo == tiempo::kGerundio;
  return r.Letra() == letra;
}

template <typename F>
int32_t PrimeraQue(const TColeccion* lista, F&& f) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    if (f(Sentido(lista, j))) return j;
  }
  return -1;
}

bool EsUno(const TTira& t, std::initializer_list<const char*> textos) {
  for (const char* x : textos) {
    if (t.CompareTextAnyApostrophe(x) == 0) return true;
  }
  return false;
}

// Only the text is lowered, so the prefix must be in lower case. A text shorter than the prefix
// fails at its final '\0' and is not read further.
bool EmpiezaSinMayusculas(const char* texto, const char* prefijo) {
  for (; *prefijo != '\0'; ++texto, ++prefijo) {
    char c = *texto;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != *prefijo) return false;
  }
  return true;
}

}  // namespace

// Subcategory 255 accepts all of them.
int32_t BuscarAcepcionDeCategoria(const TColeccion* listas, int32_t palabra, char letra,
                                  uint8_t subcategoria) {
  return PrimeraQue(Palabra(listas, palabra), [&](const TRegAcepcion& r) {
    return EsDeLetra(r, letra) && (subcategoria == 255 || r.Subcategoria == subcategoria);
  });
}

// The bound itself is excluded: with cota 4, subcategory 5 is the lowest accepted.
int32_t BuscarAcepcionDeCategoriaMayor(const TColeccion* listas, int32_t palabra, char letra,
                                       uint8_t cota) {
  return PrimeraQue(Palabra(listas, palabra), [&](const TRegAcepcion& r) {
    return EsDeLetra(r, letra) && r.Subcategoria > cota;
  });
}

int32_t BuscarAcepcionEnMayusculas(const TColeccion* listas, int32_t palabra) {
  return PrimeraQue(Palabra(listas, palabra), [](const TRegAcepcion& r) {
    return r.TextoIngles.Data != nullptr && ObtenerTipoDeMayusculas(r.TextoIngles.Data) == 2;
  });
}

int32_t BuscarAcepcionPorTexto(const TColeccion* listas, int32_t palabra, const char* texto) {
  if (texto == nullptr) return -1;
  const bool coma = std::strcmp(texto, ",") == 0;
  return PrimeraQue(Palabra(listas, palabra), [&](const TRegAcepcion& r) {
    return coma ? EsPuntuacionDeComa(r.TextoIngles) : r.TextoIngles.CompareTextAnyApostrophe(texto) == 0;
  });
}

// Senses that span extra words are refused first. Plural type 3 is enough by itself, as are "see"
// and "mean"; type 1 also needs a verb of the list below.
int32_t BuscarAcepcionVerboDeOracion(const TColeccion* listas, int32_t palabra) {
  return PrimeraQue(Palabra(listas, palabra), [](const TRegAcepcion& r) {
    if (r.Categoria != kCategoriaVerbo || r.PalabrasExtra != 0) return false;
    if (r.TipoPlural == 3 || EsUno(r.TextoIngles, {"see", "mean"})) return true;
    return r.TipoPlural == 1 &&
           EsUno(r.TextoIngles, {"lament", "regret", "expect", "insinuate", "long", "plan",
                                 "despise", "justify", "condemn", "imagine"});
  });
}

// The last word comes before the first in the parameters. The shapes overlap and the first that
// fits wins, so moving a block changes the codes; 0 stays when none fits.
void ClasificarSegmento(const TColeccion* listas, int32_t& codigo, int32_t ultima,
                        int32_t primera) {
  codigo = 0;
  // Words outside primera..ultima never match, so the tests below may look past the end of a short
  // run.
  const auto es = [&](int32_t x, char letra) {
    return x >= primera && x <= ultima && BuscarAcepcionDeCategoria(listas, x, letra, 255) >= 0;
  };
  const auto texto = [&](int32_t x, const char* t) {
    return x >= primera && x <= ultima && BuscarAcepcionPorTexto(listas, x, t) >= 0;
  };
  const auto conjuncion = [&](int32_t x) { return texto(x, "and") || texto(x, "or"); };
  const int32_t n = ultima - primera + 1;
  if (n < 1 || Palabra(listas, primera) == nullptr || Palabra(listas, ultima) == nullptr) return;
  bool numeroYNombre = false;
  // A leading cardinal must have a noun after it, or the code stays 0. It also skips the block for
  // codes 3, 4 and 5, and leaves 7 if no other shape fits.
  if (BuscarAcepcionDeCategoria(listas, primera, 'A', 8) >= 0) {
    if (!es(primera + 1, 'H')) return;
    numeroYNombre = true;
  }
  if ((n == 3 || n == 4) && es(primera, 'A') && texto(primera + 1, "to") && es(primera + 2, 'J') &&
      (n == 3 || es(primera + 3, 'G') || es(primera + 3, 'C'))) {
    codigo = 1;
    return;
  }
  if (n == 2 && es(primera, 'H') && es(primera + 1, 'M')) {
    codigo = 8;
    return;
  }
  if (es(primera, 'C')) {
    int32_t j = primera;
    while (j <= ultima && es(j, 'C')) ++j;
    // At least one word must be left after the adverbs, and all of those left must have an
    // adjective sense.
    bool adjetivos = j <= ultima;
    for (int32_t k = j; k <= ultima && adjetivos; ++k) adjetivos = es(k, 'A');
    if (adjetivos) {
      codigo = 2;
      return;
    }
  }
  // Over an article, then nouns and adjectives, from `desde` up to `hasta`.
  const auto recorrer = [&](int32_t desde, int32_t hasta) {
    // Reaching `hasta` means that all the words before it fitted; `hasta` itself is left for the
    // caller to test. An article standing at `hasta` gives hasta + 1, which the callers refuse.
    int32_t k = desde;
    if (k <= hasta && es(k, 'I')) ++k;
    while (k < hasta && (es(k, 'H') || es(k, 'A'))) ++k;
    return k;
  };
  if (!numeroYNombre) {
    // With "state of the art" at 0..3, and "state" and "art" read as nouns, j stops at 1 on "of";
    // recorrer(2, 3) passes "the" and answers 3, so the code is 3.
    int32_t j = primera;
    while (j < ultima - 1 && es(j, 'H')) ++j;
    if (j + 1 < ultima && es(j, 'G') && es(ultima - 1, 'H') && es(ultima, 'M')) {
      if (recorrer(j + 1, ultima - 1) == ultima - 1) {
        codigo = 8;
        return;
      }
    } else if (es(j, 'G') && es(ultima, 'H') && recorrer(j + 1, ultima) == ultima) {
      codigo = 3;
      return;
    }
    // Adjectives only, or adjectives with "and" or "or" before the last: for "black and white" a
    // stops at 1, which is ultima - 1.
    int32_t a = primera;
    while (a <= ultima && es(a, 'A')) ++a;
    if (a > ultima || (a > primera && a == ultima - 1 && conjuncion(a) && es(ultima, 'A'))) {
      codigo = 5;
      return;
    }
    // A word that is both adjective and noun ends the adjectives and counts as a noun. The nouns
    // may run to the end or stop at a conjunction or 'G' word right before a last noun.
    int32_t k = primera;
    while (k <= ultima && es(k, 'A') && !es(k, 'H')) ++k;
    while (k <= ultima && es(k, 'H')) ++k;
    if ((k > ultima && es(ultima, 'H')) ||
        (k == ultima - 1 && (conjuncion(k) || es(k, 'G')) && es(ultima, 'H'))) {
      codigo = 4;
      return;
    }
  }
  if (texto(primera, "once") || texto(primera, "twice") || texto(primera, "thrice")) {
    int32_t k = primera + 1;
    if (es(k, 'G')) ++k;
    if (es(k, 'I')) ++k;
    while (k <= ultima && es(k, 'A') && !es(k, 'H')) ++k;
    // Marks where the nouns start, so that k > nombres asks for at least one: "twice a week"
    // passes the article, then the noun, and gives 6.
    const int32_t nombres = k;
    while (k <= ultima && es(k, 'H')) ++k;
    if (k > nombres && (k > ultima || (k == ultima - 1 && conjuncion(k) && es(ultima, 'H')))) {
      codigo = 6;
      return;
    }
  }
  if (numeroYNombre) codigo = 7;
}

// Only the first noun sense is read. No noun, or a number other than 1 and 2, answers true and
// number 2 false; number 1 depends on the next word: "than" or a verb sense other than "feel"
// accepts it, and an article sense leaves it to the dictionary.
bool ComprobarSustantivoAnteSiguiente(TArchivosDiccionario* contexto, const TColeccion* lista,
                                      const TColeccion* siguiente, uint8_t opcion,
                                      const char* textoSiguiente) {
  const int32_t n = PrimeraQue(lista, [](const TRegAcepcion& r) { return r.Categoria == PartOfSpeech::Noun; });
  if (n < 0) return true;
  const uint8_t numero = Sentido(lista, n).Numero;
  if (numero == 2) return false;
  if (numero != 1) return true;
  if (textoSiguiente != nullptr && CompararConApostrofos(textoSiguiente, "than") == 0) return true;
  if (siguiente == nullptr) return false;
  if (PrimeraQue(siguiente, [](const TRegAcepcion& r) {
        return r.Categoria == kCategoriaVerbo && r.TextoIngles.CompareTextAnyApostrophe("feel") != 0;
      }) >= 0) {
    return true;
  }
  if (textoSiguiente == nullptr ||
      PrimeraQue(siguiente, [](const TRegAcepcion& r) { return r.Categoria == PartOfSpeech::Article; }) < 0) {
    return false;
  }
  uint8_t indicador = 0;
  if (ExistePalabraEnDiccionario(contexto, textoSiguiente, 1, 5, indicador, opcion)) return true;
  return ExistePalabraEnDiccionario(contexto, textoSiguiente, 1, 0, indicador, opcion) &&
         !ExistePalabraEnDiccionario(contexto, textoSiguiente, 1, 7, indicador, opcion);
}

// Compares the whole text. Indexes start at 1, so 0 is free to mean no prefix or a null text.
int32_t IndicePrefijo(const char* texto) {
  if (texto == nullptr) return 0;
  for (int32_t k = 1; k <= kNumeroDePrefijos; ++k) {
    if (CompararConApostrofos(texto, PrefijosIngleses[static_cast<std::size_t>(k)]) == 0) return k;
  }
  return 0;
}

// The first entry in table order wins, even if a longer prefix comes later.
int32_t IndicePrefijoInicial(const char* texto) {
  if (texto == nullptr) return 0;
  for (int32_t k = 1; k <= kNumeroDePrefijos; ++k) {
    if (EmpiezaSinMayusculas(texto, PrefijosIngleses[static_cast<std::size_t>(k)])) return k;
  }
  return 0;
}

// One sense is enough to refuse: at word 2 with 3 extra words it reaches 5, which blocks a cierre
// of 5 but not of 6.
bool NingunaExpresionLlegaA(const TColeccion* listas, int32_t cierre, int32_t apertura) {
  if (PrimeraQue(Palabra(listas, apertura), [](const TRegAcepcion& r) {
        return EsUno(r.TextoIngles, {"'s", "'m", "'ll", "'d", "'re"});
      }) >= 0) {
    return false;
  }
  for (int32_t i = 0; i < cierre; ++i) {
    if (PrimeraQue(Palabra(listas, i), [&](const TRegAcepcion& r) {
          return r.PalabrasExtra > 0 && i + r.PalabrasExtra >= cierre;
        }) >= 0) {
      return false;
    }
  }
  return true;
}

bool TieneAcepcionAdjetivo(const TColeccion* lista) {
  return PrimeraQue(lista, [](const TRegAcepcion& r) { return r.Categoria == 0; }) >= 0;
}

bool TieneAcepcionAdverbio(const TColeccion* lista) {
  return PrimeraQue(lista, [](const TRegAcepcion& r) { return r.Categoria == 2; }) >= 0;
}

bool TieneAcepcionConGuion(const TColeccion* listas, int32_t palabra) {
  return PrimeraQue(Palabra(listas, palabra), [](const TRegAcepcion& r) { return r.ConGuion != 0; }) >= 0;
}

bool TieneAcepcionNombrePropio(const TColeccion* lista) {
  return PrimeraQue(lista, [](const TRegAcepcion& r) {
           return r.Categoria == PartOfSpeech::Noun && (r.Subcategoria == 4 || r.Subcategoria == 5);
         }) >= 0;
}

// Selection sort in place, lowest category first. The strict comparison picks the earliest of
// equal records, so these keep their order.
void OrdenarResultadosPorCategoria(TDLLList* lista) {
  if (lista == nullptr || !lista->RecordItems()) return;
  const int32_t n = lista->Count();
  for (int32_t i = 0; i + 1 < n; ++i) {
    int32_t menor = i;
    TRegistroPalabra r;
    lista->GetRecord(i, r);
    uint8_t mejor = r.ParteDeLaOracion;
    for (int32_t k = i + 1; k < n; ++k) {
      lista->GetRecord(k, r);
      if (r.ParteDeLaOracion < mejor) {
        mejor = r.ParteDeLaOracion;
        menor = k;
      }
    }
    if (menor == i) continue;
    // The record is read again because r holds the last one scanned, and before Delete takes it
    // off the list. menor is above i, so the deletion does not shift place i.
    lista->GetRecord(menor, r);
    lista->Delete(menor);
    lista->InsertAt(i, r);
  }
}

}  // namespace parlino
